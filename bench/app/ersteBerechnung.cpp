// The first and the second computation of each tab's typical task, side by
// side (two tasks on the algebra and the matrix tab: a plain one and one
// that can be demonstrated, whose end also frees the stop buttons of the
// other demonstrating tabs). What a first call builds is built once per
// process, so every run is a fresh process: it starts the program as main
// does, chooses the task by its menu item, types the input and presses
// "Berechne" twice, timing each press and comparing what the tab shows
// after each. Started without arguments, the program runs itself `runs`
// times per task, task after task within each round, and prints the
// medians, whether every run's two results were the same, and, for
// comparison, the time of the menu item and the typing before (which
// builds the tab when it was never shown).
//
//   bench_erste_berechnung [runs]        (default 9; offscreen or Xvfb)
//   bench_erste_berechnung --tab NAME    one run of one tab

#include "app/Main.h"
#include "app/Programm.h"
#include "plane/ui/r2Tab.h"
#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "plotter/bestimmen/ui/bestimmenTab.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program. Passing it on gives each child the same
// environment, including its display settings.
extern char** environ;

namespace {

// One task of the benchmark. The tab text is the key that --tab is compared with and the label in
// the table, so it must be unique; it need not be a tab's name, as "Primfaktoren" on the algebra
// tab shows. eingeben triggers the menu item and fills in the input but leaves the compute button
// alone.
struct TAufgabe {
    const char* tab;
    const char* knopf; // the compute button
    std::function<void(TForm1&)> eingeben;
};

// Searches all descendants by type and object name. A missing widget ends the process with status
// 2, so a renamed one makes the run fail instead of giving a wrong time.
template <class T>
T* finde(TForm1& f, const char* name)
{
    T* w = f.findChild<T*>(QLatin1String(name));
    if (w == nullptr) {
        std::fprintf(stderr, "%s fehlt\n", name);
        std::exit(2);
    }
    return w;
}

void menue(TForm1& f, const char* name) { finde<QAction>(f, name)->trigger(); }
void text(TForm1& f, const char* name, const char* t) { finde<TLabeledEdit>(f, name)->setText(QString::fromUtf8(t)); }
void zelle(TForm1& f, const char* grid, int c, int r, const char* t)
{
    finde<TStringGrid>(f, grid)->setCells(c, r, QString::fromUtf8(t));
}

// Parent and child processes both read this list: the parent for the order of runs and of table
// rows, the child to find its task. Each entry triggers its menu item first, because that may be
// what builds the fields filled in afterwards.
const std::vector<TAufgabe>& aufgaben()
{
    static const std::vector<TAufgabe> liste = {
        {"Algebra", "BitBtnAlgebraBerechne",
         [](TForm1& f) {
             menue(f, "Gleichungloesen");
             // The solutions are 2 and 3.
             text(f, "LabeledEditAlgebraEingabeTerm1", "x^2-5*x+6=0");
         }},
        {"Primfaktoren", "BitBtnAlgebraBerechne",
         [](TForm1& f) {
             menue(f, "Primfaktorzerlegung");
             text(f, "LabeledEditAlgebraEingabeTerm1", "360");
         }},
        {"Analysis", "BitBtnAnalysisBerechne",
         [](TForm1& f) {
             menue(f, "Funktionsuntersuchung");
             // The zeros are -1, 1 and 2, as the term equals (x^2-1)*(x-2).
             text(f, "LabeledEditFunktion", "x^3-2*x^2-x+2");
         }},
        {"TermeBestimmen", "BitBtnTermeBestimmenBerechne",
         [](TForm1& f) {
             menue(f, "Ortslinie");
             TBestimmenTab& t = *f.TabSheetTermeBestimmen;
             // click() also emits the clicked signal, which setChecked() would not.
             t.element<QRadioButton>("RadioButtonExtrempunkte")->click();
             // The extreme point lies at (k, -k^2), so the locus is y = -x^2.
             t.element<TLabeledEdit>("LabeledEditEingabeParameterFunktion")->setText(QStringLiteral("x^2-2*k*x"));
         }},
        {"Ebene", "BitBtnR2Berechne",
         [](TForm1& f) {
             menue(f, "BerechnungVonZweiGeradenR2");
             TR2Tab& t = *f.TabSheetR2;
             const char* werte[2][3] = {{"1", "1", "3"}, {"1", "-1", "1"}};
             for (int g = 0; g < 2; ++g) {
                 t.gerade[g].koordinaten->click();
                 for (int c = 0; c < 3; ++c)
                     t.gerade[g].koordinatenGrid->setCells(c, 1, QString::fromLatin1(werte[g][c]));
             }
         }},
        {"Raum", "BitBtnR3Berechne",
         [](TForm1& f) {
             menue(f, "zweiPunkteR3");
             const char* werte[2][3] = {{"3", "4", "0"}, {"0", "0", "1"}};
             for (int r = 0; r < 2; ++r)
                 for (int c = 0; c < 3; ++c)
                     zelle(f, "StringGridR3Punkte", c + 1, r + 1, werte[r][c]);
         }},
        {"Matrizen", "BitBtnMatrixBerechne",
         [](TForm1& f) {
             menue(f, "DeterminantevonA");
             // The determinant is 2*(3*2-2*1) + 1*(1*1-3*1) = 6.
             const char* werte[3][3] = {{"2", "0", "1"}, {"1", "3", "2"}, {"1", "1", "2"}};
             for (int r = 0; r < 3; ++r)
                 for (int c = 0; c < 3; ++c)
                     zelle(f, "StringGridMatrix1", c + 1, r + 1, werte[r][c]);
         }},
        {"Matrixprodukt", "BitBtnMatrixBerechne",
         [](TForm1& f) {
             menue(f, "MultiplikationAB");
             // The first row of the product AB is 5, 4, 1.
             const char* a[3][3] = {{"2", "0", "1"}, {"1", "3", "2"}, {"1", "1", "2"}};
             const char* b[3][3] = {{"1", "2", "0"}, {"0", "1", "4"}, {"3", "0", "1"}};
             for (int r = 0; r < 3; ++r)
                 for (int c = 0; c < 3; ++c) {
                     zelle(f, "StringGridMatrix1", c + 1, r + 1, a[r][c]);
                     zelle(f, "StringGridMatrix2", c + 1, r + 1, b[r][c]);
                 }
         }},
        {"StochastikEins", "BitBtnStochastikBerechne",
         [](TForm1& f) {
             menue(f, "Binomialverteilung");
             finde<TSpinEdit>(f, "SpinEditBinomialAnzVersuche")->setValue(10);
             finde<TSpinEdit>(f, "SpinEditBinomialK1")->setValue(5);
             finde<TSpinEdit>(f, "SpinEditBinomialK2")->setValue(5);
             text(f, "LabeledEditBinomialWahrscheinlichkeit", "0,5");
         }},
        {"StochastikZwei", "BitBtnStatistikBerechne",
         [](TForm1& f) {
             menue(f, "LinkseinseitigVorzeichen");
             text(f, "LabeledEditVorzeichen", "20");
             text(f, "LabeledEditVorzeichenPlus", "4");
             text(f, "LabeledEditSignifikanzNiveauTest", "0,1");
         }},
        {"Planimetrie", "BitBtnPlanimetrieBerechne",
         [](TForm1& f) {
             menue(f, "Dreiecksgroessen");
             zelle(f, "stringgridDreiecksEingabe", 1, 0, "3");
             zelle(f, "stringgridDreiecksEingabe", 1, 1, "4");
             zelle(f, "stringgridDreiecksEingabe", 1, 2, "5");
         }},
        {"Stereometrie", "BitBtnStereometrieBerechne",
         [](TForm1& f) {
             menue(f, "StWuerfel");
             zelle(f, "StringGridStereometrieEingabe", 1, 2, "sqrt(12)");
         }},
    };
    return liste;
}

// Everything the current tab shows as text: edits, memos and grid cells.
std::string anzeige(TForm1& f)
{
    QWidget* seite = f.PageControl->currentWidget();
    std::string s;
    // Both readings visit the widgets in the same order as long as the press leaves the widget
    // tree alone. Results shown only in labels or drawings are not compared.
    for (QWidget* w : seite->findChildren<QWidget*>()) {
        // The newline and tab after each text keep neighbours apart; without them "1", "23" and
        // "12", "3" would count as equal.
        if (auto* e = qobject_cast<QLineEdit*>(w))
            s += e->text().toStdString() + '\n';
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            s += m->toPlainText().toStdString() + '\n';
        else if (auto* r = qobject_cast<QTextEdit*>(w))
            s += r->toPlainText().toStdString() + '\n';
        else if (auto* g = dynamic_cast<TStringGrid*>(w))
            for (int r2 = 0; r2 < g->rowCount(); ++r2)
                for (int c = 0; c < g->colCount(); ++c)
                    s += g->cells(c, r2).toStdString() + '\t';
    }
    return s;
}

// One run: prints "first_ms second_ms same".
int einLauf(int argc, char** argv, const char* tab)
{
    QApplication app(argc, argv);
    // Stands in for the Qt services, so messages are recorded; a run that produced one is reported
    // as not the same below.
    TDiensteRecorder recorder;
    installiereDienste(&recorder);
    programmKlassenRegistrieren();
    TProgrammFenster fenster;
    TForm1& f = fenster.hauptfenster();
    f.show();
    // Handles the events of showing the window first, so that they do not count towards the menu
    // item's time.
    QApplication::processEvents();
    for (const TAufgabe& a : aufgaben()) {
        if (std::strcmp(a.tab, tab) != 0)
            continue;
        QElapsedTimer menueUhr;
        menueUhr.start();
        a.eingeben(f);
        // Events left over from the input are handled here, inside the menu item's time, and so do
        // not burden the first press.
        QApplication::processEvents();
        const double menueMs = static_cast<double>(menueUhr.nsecsElapsed()) / 1e6;
        QPushButton* knopf = finde<QPushButton>(f, a.knopf);
        double ms[2] = {0, 0};
        std::string ergebnis[2];
        for (int i = 0; i < 2; ++i) {
            QElapsedTimer uhr;
            uhr.start();
            // click() runs the connected handlers before it returns, so the time covers their work
            // but not events they leave queued.
            knopf->click();
            ms[i] = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
            ergebnis[i] = anzeige(f);
        }
        const bool gleich = ergebnis[0] == ergebnis[1] && recorder.meldungen.empty();
        std::printf("%.3f %.3f %d %.3f\n", ms[0], ms[1], gleich ? 1 : 0, menueMs);
        // _Exit does not flush stdio, and output to a pipe is buffered; without this the parent
        // would read nothing.
        std::fflush(stdout);
        std::_Exit(0);
    }
    // Reached only when no task has the given name; a matching one ends the process inside the
    // loop.
    return 2;
}

// Runs one task in a child process and reads its line of results through a pipe. On false the
// output arguments may be partly written and must not be used.
bool starte(const std::string& programm, const char* tab, double& erste, double& zweite, bool& gleich,
            double& menueMs)
{
    int rohr[2];
    if (pipe(rohr) != 0)
        return false;
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    // The child's standard output becomes the pipe's write end, while its error output still goes
    // where the parent's goes.
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], 1);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    char* argv[] = {const_cast<char*>(programm.c_str()), const_cast<char*>("--tab"), const_cast<char*>(tab), nullptr};
    pid_t pid = 0;
    const bool ok = posix_spawn(&pid, programm.c_str(), &aktionen, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&aktionen);
    // The parent must give up its own write end, or read() would never report the end of the
    // output and the loop would hang.
    close(rohr[1]);
    std::string aus;
    char puffer[256];
    ssize_t n = 0;
    // Read to the end before waiting, so that the child cannot block on a full pipe while the
    // parent waits for it.
    while ((n = read(rohr[0], puffer, sizeof puffer)) > 0)
        aus.append(puffer, static_cast<std::size_t>(n));
    close(rohr[0]);
    // Checked only after both pipe ends are closed, so a failed start leaves no descriptor open;
    // there is no child to wait for then.
    if (!ok)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    int g = 0;
    if (std::sscanf(aus.c_str(), "%lf %lf %d %lf", &erste, &zweite, &g, &menueMs) != 4)
        return false;
    gleich = g == 1;
    // A child killed by a signal counts as failed even if its line arrived complete.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Takes a copy, so the caller's samples keep their order. Nine values give the fifth smallest; an
// even number gives the upper of the two middle ones, so 1, 2, 3, 4 gives 3.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the count of rounds is read: otherwise a child would take "--tab" as a
    // number, get one round and start children of its own.
    if (argc >= 3 && std::strcmp(argv[1], "--tab") == 0)
        return einLauf(argc, argv, argv[2]);
    // atoi yields 0 for text that is not a number, which max raises to one round.
    const int runden = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 9;
    std::map<std::string, std::vector<double>> erste, zweite, menues;
    std::map<std::string, bool> gleich;
    for (int r = 0; r < runden; ++r)
        for (const TAufgabe& a : aufgaben()) {
            double e = 0, z = 0, m = 0;
            bool g = false;
            // posix_spawn does not search PATH, so argv[0] has to be a path that leads to the
            // program.
            if (!starte(argv[0], a.tab, e, z, g, m)) {
                std::fprintf(stderr, "Lauf für %s gescheitert\n", a.tab);
                return 1;
            }
            erste[a.tab].push_back(e);
            zweite[a.tab].push_back(z);
            menues[a.tab].push_back(m);
            // The entry starts as true only when the task is first seen; after that a single
            // differing run keeps it false. Plain indexing would start at false and stay there.
            gleich.try_emplace(a.tab, true).first->second &= g;
        }
    std::printf("%-16s %12s %12s  %-11s %s\n", "tab", "first ms", "second ms", "same result",
                "menu item and input ms");
    // Goes through the task list again because the maps are sorted by name, not in the order of
    // the tasks.
    for (const TAufgabe& a : aufgaben())
        std::printf("%-16s %12.2f %12.2f  %-11s %.2f\n", a.tab, median(erste[a.tab]), median(zweite[a.tab]),
                    gleich[a.tab] ? "yes" : "NO", median(menues[a.tab]));
    return 0;
}
