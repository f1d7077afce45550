// Tab Stochastik II: the chi-square tests of independence and of goodness
// of fit. Their group with the two input tables, the set-ups, the heads,
// sizes, clearing and files of the tables, and the step-by-step
// demonstration that the chi-square and normality tests share.

#include "stochastics/ui/statistikTab.h"

#include "core/Utils.h"
#include "core/datenDateien.h"
#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/memoZeilen.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/steuerelemente.h"
#include "platform/ui/stringgrid.h"
#include "platform/valuestream.h"
#include "calculus/analysisUnit.h"
#include "stochastics/chiQuadratTest.h"
#include "stochastics/ui/calcUnit1_statistik.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using steuerelemente::beschriftung;
using steuerelemente::benannt;
using steuerelemente::gruppe;
using steuerelemente::knopf;
using steuerelemente::spin;

namespace {

using B = TBerechnungStatistik;

// The calculation code delivers std::string while the widgets take QString. fromStdString reads
// the bytes as UTF-8, so umlauts in texts passed through here must be encoded that way.
QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Whole numbers pass through the same formatter as the test statistic, so row numbers and degrees
// of freedom are written in the same style as the results.
QString ganz(int n)
{
    return q(floatToDezimalStr(static_cast<long double>(n)));
}

// Writes only the cells in the list; all others keep their text. A step of the demonstration can
// therefore add to what earlier steps have left in the grid.
void zellenSchreiben(TStringGrid* g, const std::vector<TDemoZelle>& zellen)
{
    for (const TDemoZelle& z : zellen)
        g->setCells(z.spalte, z.zeile, q(z.text));
}

// Appends to the memo without clearing it, so a caller that wants only the new text has to empty
// the memo first. The literals are decoded as UTF-8 because they contain umlauts.
void memoZeilen(QPlainTextEdit* memo, std::initializer_list<const char*> zeilen)
{
    for (const char* z : zeilen)
        memoZeileAnhaengen(memo, QString::fromUtf8(z));
}

// The spin edit's text as a whole number within its range; false
// otherwise (the grid then keeps its size).
bool spinWert(const TSpinEdit* s, int& v)
{
    return s->textIstGanzeZahl(v);
}

// An input panel: the size controls in the first row, the grid, the
// three file buttons below.
struct TTabellenPanel {
    // The panel and its layout are returned together so that the caller can unpack both with one
    // structured binding. The layout belongs to the panel and must not be deleted separately.
    QWidget* panel;
    QGridLayout* raster;
};

TTabellenPanel tabellenPanel(QWidget* parent, const char* name)
{
    auto* p = benannt(new QWidget(parent), name);
    auto* g = new QGridLayout(p);
    g->setContentsMargins(0, 0, 0, 0);
    return {p, g};
}

// The heads are shown whole, and a typed count or probability fits its
// cell.
void spaltenAnpassen(TStringGrid* g)
{
    // The fit to the contents has to come first, since it would undo a minimum width set before
    // it. A column whose head needs 60 pixels ends at 80, one that needs 95 keeps 95. Column 0
    // with the row heads is left out of the minimum and stays as narrow as its text allows.
    g->resizeColumnsToContents();
    for (int s = 1; s < g->colCount(); ++s)
        g->setColumnWidth(s, std::max(g->columnWidth(s), 80));
}

} // namespace

// Builds one group with two panels, one table for each test; chiTestAktivieren later sets the
// title and shows the panel of the chosen test. The group is stored in the member and also
// returned, so that aufbauen can place it.
QGroupBox* TStatistikTab::chiGruppeAufbauen(QWidget* inhalt)
{
    GroupBoxChiQuadratTest = gruppe(inhalt, "GroupBoxChiQuadratTest", QStringLiteral("Chi-Quadrat-Unabhängigkeitstest"));
    auto* spalte = new QVBoxLayout(GroupBoxChiQuadratTest);

    auto [chi, chiRaster] = tabellenPanel(GroupBoxChiQuadratTest, "PanelChiDaten");
    PanelChiDaten = chi;
    chiRaster->addWidget(LabelChiZeilen = beschriftung(chi, "LabelChiZeilen", QStringLiteral("Zeilen (2 - 25)")), 0, 0);
    // The start values 5 and 2 have to agree with the grid of 3 columns and 6 rows below, which
    // counts one head row and one head column more. The change handlers are attached only later in
    // chiAnschliessen, so nothing adjusts the grid at this point.
    chiRaster->addWidget(SpinEditChiZeilen = spin(chi, "SpinEditChiZeilen", 2, 25, 5), 0, 1);
    chiRaster->addWidget(LabelChiSpalten = beschriftung(chi, "LabelChiSpalten", QStringLiteral("Spalten (2 - 5)")), 0, 2);
    chiRaster->addWidget(SpinEditChiSpalten = spin(chi, "SpinEditChiSpalten", 2, 5, 2), 0, 3);
    chiRaster->addWidget(StringGridChi = gitter(chi, "StringGridChi", 3, 6), 1, 0, 1, 4);
    chiRaster->addWidget(BitBtnChiUnabhaengigLoeschen = knopf(chi, "BitBtnChiUnabhaengigLoeschen", QStringLiteral("Löschen")), 2, 0);
    chiRaster->addWidget(BitBtnChiUnabhaengigSpeichern = knopf(chi, "BitBtnChiUnabhaengigSpeichern", QStringLiteral("Speichern")), 2, 1);
    chiRaster->addWidget(BitBtnChiUnabhaengigOeffnen = knopf(chi, "BitBtnChiUnabhaengigOeffnen", QStringLiteral("Öffnen")), 2, 2);
    spalte->addWidget(PanelChiDaten);

    auto [anpassung, anpassungRaster] = tabellenPanel(GroupBoxChiQuadratTest, "PanelChiAnpassungDaten");
    PanelChiAnpassungDaten = anpassung;
    anpassungRaster->addWidget(LabelChiAnpassungZeilen = beschriftung(anpassung, "LabelChiAnpassungZeilen",
                                                                      QStringLiteral("Zeilen 2 bis 25")),
                               0, 0);
    anpassungRaster->addWidget(SpinEditChiAnpassungZeilen = spin(anpassung, "SpinEditChiAnpassungZeilen", 2, 25, 5), 0, 1);
    // This table has a size field for the rows only. Its columns are fixed: the feature number,
    // the frequency and the expected probability.
    anpassungRaster->addWidget(StringGridChiAnpassung = gitter(anpassung, "StringGridChiAnpassung", 3, 6), 1, 0, 1, 3);
    anpassungRaster->addWidget(BitBtnChiAnpassungLoeschen = knopf(anpassung, "BitBtnChiAnpassungLoeschen", QStringLiteral("Löschen")), 2, 0);
    anpassungRaster->addWidget(BitBtnChiAnpassungSpeichern = knopf(anpassung, "BitBtnChiAnpassungSpeichern", QStringLiteral("Speichern")), 2, 1);
    anpassungRaster->addWidget(BitBtnChiAnpassungOeffnen = knopf(anpassung, "BitBtnChiAnpassungOeffnen", QStringLiteral("Öffnen")), 2, 2);
    spalte->addWidget(PanelChiAnpassungDaten);
    return GroupBoxChiQuadratTest;
}

// Connects the controls of the two chi-square tables and the demonstration button. It needs the
// widgets from aufbauen. Assigning onChange replaces the handler of a spin edit, whereas connect
// adds one more, so a second call would make each button click run twice.
void TStatistikTab::chiAnschliessen()
{
    connect(BitBtnStatistikDemo, &QPushButton::clicked, this, &TStatistikTab::BitBtnStatistikDemoClick);
    SpinEditChiZeilen->onChange = [this] { SpinEditChiZeilenChange(); };
    SpinEditChiSpalten->onChange = [this] { SpinEditChiSpaltenChange(); };
    SpinEditChiAnpassungZeilen->onChange = [this] { SpinEditChiAnpassungZeilenChange(); };
    connect(BitBtnChiUnabhaengigLoeschen, &QPushButton::clicked, this, &TStatistikTab::BitBtnChiUnabhaengigLoeschenClick);
    connect(BitBtnChiAnpassungLoeschen, &QPushButton::clicked, this, &TStatistikTab::BitBtnChiAnpassungLoeschenClick);
    // Saving and opening are shared by both tables; false stands for the independence table, true
    // for the goodness-of-fit table.
    connect(BitBtnChiUnabhaengigSpeichern, &QPushButton::clicked, this, [this] { chiTabelleSpeichern(false); });
    connect(BitBtnChiAnpassungSpeichern, &QPushButton::clicked, this, [this] { chiTabelleSpeichern(true); });
    connect(BitBtnChiUnabhaengigOeffnen, &QPushButton::clicked, this, [this] { chiTabelleOeffnen(false); });
    connect(BitBtnChiAnpassungOeffnen, &QPushButton::clicked, this, [this] { chiTabelleOeffnen(true); });
    // The handlers write the heads only after a change of size, so the heads of the start size are
    // written here.
    stringGridChiInit();
    stringGridChiAnpassungInit();
}

// ---- set-ups ---------------------------------------------------------------------

// The set-up the two tests share: the group with the test's table panel,
// the level, the results and the demonstration button, and the task's
// description.
void TStatistikTab::chiTestAktivieren(const QString& titel, QWidget* panel, std::initializer_list<const char*> beschreibung)
{
    // The group box serves both tests, so its title is set anew each time. The lines here only
    // switch widgets on. The panel of the other test must be hidden by then, or both tables would
    // stand in the group.
    GroupBoxChiQuadratTest->setTitle(titel);
    GroupBoxChiQuadratTest->setVisible(true);
    PanelSignifikanzNiveauTest->setVisible(true);
    testergebnisseAnzeigen();
    // The list type is written out because the elements are pointers to different widget classes,
    // from which the compiler could not deduce a common type.
    for (QWidget* w : std::initializer_list<QWidget*>{MemoTestErlaeuterung, LabeledEditChiQuadratTestGroesse,
                                                      LabeledEditChiQuadratFreiheitsgrad, panel, BitBtnStatistikDemo})
        w->setVisible(true);
    // Visible and enabled are separate states in Qt: a button that was disabled earlier would
    // appear greyed out without this line.
    BitBtnStatistikDemo->setEnabled(true);
    memoZeilen(MemoTestErlaeuterung, beschreibung);
}

void TStatistikTab::chiUnabhaengigkeitsTestAktivieren()
{
    // The heads are written before the group is shown. With the start table of 2 groups and 5
    // features the formula in the description gives (2-1)*(5-1) = 4 degrees of freedom.
    stringGridChiInit();
    chiTestAktivieren(QStringLiteral("Chi-Quadrat-Unabhängigkeitstest"), PanelChiDaten,
                      {"In zwei/mehreren Gruppen gibt es die Merkmale 1 bis n.",
                       "Die Merkmale treten mit (absoluten) Häufigkeiten auf",
                       "Es wird getestet, ob die Verteilung der Merkmale von der Gruppenzugehörigkeit abhängt.",
                       "Die Testgröße t, deren Berechnung in der Hilfe nachzulesen ist (siehe Menü: Info - Hilfe), ist "
                       "chi-quadrat-verteilt mit (Gruppenanzahl-1)*(n-1) Freiheitsgraden."});
}

void TStatistikTab::chiAnpassungsTestAktivieren()
{
    // Here the number of rows alone decides the degrees of freedom: the 5 features of the start
    // table give 5-1 = 4.
    stringGridChiAnpassungInit();
    chiTestAktivieren(QStringLiteral("Chi-Quadrat-Anpassungstest"), PanelChiAnpassungDaten,
                      {"Die Merkmale 1 bis n treten mit absoluten Häufigkeiten auf.",
                       "Es wird getestet, ob die Verteilung der Merkmale erwarteten/theoretischen Wahrscheinlichkeiten p "
                       "entspricht.",
                       "Die Testgröße t, deren Berechnung in der Hilfe nachzulesen ist (siehe Menü: Info - Hilfe), ist "
                       "chi-quadrat-verteilt mit (n-1) Freiheitsgraden."});
}

// ---- the input tables --------------------------------------------------------------

void TStatistikTab::stringGridChiInit()
{
    // Writes the head row and the head column for the current size and leaves the data cells
    // alone. It has to run again after each change of size, since new rows and columns come
    // without heads.
    TStringGrid* g = StringGridChi;
    g->setCells(0, 0, QStringLiteral("Merkmal"));
    // 64 + s turns the column number into a letter: 1 gives A, and the largest allowed number 5
    // gives E.
    for (int s = 1; s < g->colCount(); ++s)
        g->setCells(s, 0, QStringLiteral("Abs.H. ") + QChar(64 + s));
    for (int z = 1; z < g->rowCount(); ++z)
        g->setCells(0, z, ganz(z));
    spaltenAnpassen(g);
}

void TStatistikTab::stringGridChiAnpassungInit()
{
    // The heads of columns 1 and 2 are written without a look at the column count. This relies on
    // the table keeping its three columns, which chiTabelleOeffnen ensures by accepting exactly
    // two data columns.
    TStringGrid* g = StringGridChiAnpassung;
    g->setCells(0, 0, QStringLiteral("Merkmal"));
    g->setCells(1, 0, QStringLiteral("Abs. Häuf."));
    g->setCells(2, 0, QStringLiteral("Theor. p"));
    for (int z = 1; z < g->rowCount(); ++z)
        g->setCells(0, z, ganz(z));
    spaltenAnpassen(g);
}

void TStatistikTab::stringGridChiDemoInit()
{
    // The heads depend on the size the demonstration grid has at this moment, so a later change of
    // size does not bring new heads by itself.
    zellenSchreiben(StringGridChiNormalDemo,
                    chiDemoKopf(StringGridChiNormalDemo->colCount(), StringGridChiNormalDemo->rowCount()));
}

void TStatistikTab::stringGridChiAnpassungDemoInit()
{
    // The chosen test is passed along because BitBtnStatistikDemoClick uses these heads for the
    // goodness-of-fit test and for both normality tests.
    zellenSchreiben(StringGridChiNormalDemo, chiAnpassungDemoKopf(berechnungStatistik, StringGridChiNormalDemo->colCount(),
                                                                  StringGridChiNormalDemo->rowCount()));
}

void TStatistikTab::SpinEditChiZeilenChange()
{
    int v = 0;
    if (!spinWert(SpinEditChiZeilen, v))
        return;
    // The spin edit counts data rows, the grid also its head row: an entry of 8 gives 9 rows. The
    // heads are rewritten afterwards so that the added rows get their numbers.
    StringGridChi->setRowCount(v + 1);
    stringGridChiInit();
}

void TStatistikTab::SpinEditChiSpaltenChange()
{
    int v = 0;
    if (!spinWert(SpinEditChiSpalten, v))
        return;
    // As with the rows, one column is added for the head. Going from 2 to 3 gives a grid of 4
    // columns, and the new one is headed with the letter C.
    StringGridChi->setColCount(v + 1);
    stringGridChiInit();
}

void TStatistikTab::SpinEditChiAnpassungZeilenChange()
{
    int v = 0;
    if (!spinWert(SpinEditChiAnpassungZeilen, v))
        return;
    StringGridChiAnpassung->setRowCount(v + 1);
    stringGridChiAnpassungInit();
}

void TStatistikTab::BitBtnChiUnabhaengigLoeschenClick()
{
    // Clears the input cells only; the heads and the chosen size remain. The demonstration grid is
    // separate and just gets its heads written again.
    datenZellenLeeren(StringGridChi);
    stringGridChiDemoInit();
}

void TStatistikTab::BitBtnChiAnpassungLoeschenClick()
{
    datenZellenLeeren(StringGridChiAnpassung);
    stringGridChiAnpassungDemoInit();
}

void TStatistikTab::chiTabelleSpeichern(bool anpassung)
{
    // Without a file dialog in dateiWahl the result is the same as a cancelled choice: nothing
    // happens and no message appears. The first argument is true for saving and false for opening.
    const std::optional<std::string> datei =
        dateiWahl ? dateiWahl(true, anpassung ? TStatistikDatei::chiAnpassung : TStatistikDatei::chi) : std::nullopt;
    if (!datei)
        return;
    TStringGrid* g = anpassung ? StringGridChiAnpassung : StringGridChi;
    // Column 0 is left out because it holds only the row numbers, which stringGridChiInit or
    // stringGridChiAnpassungInit writes again after loading.
    const TTextZeilen tabelle = gitterTexte(g, 1, g->colCount() - 1);
    std::string fehlerText;
    if (!dateiSpeichern(*datei, fehlerText, [&](TWriter& w) { chiTabelleSchreiben(w, tabelle); }))
        meldung(fehlerText);
}

// The table takes the file's size (2 to 25 rows; 2 to 5 columns, or the
// two columns of the goodness-of-fit table); a file that does not fit
// changes nothing.
void TStatistikTab::chiTabelleOeffnen(bool anpassung)
{
    const std::optional<std::string> datei =
        dateiWahl ? dateiWahl(false, anpassung ? TStatistikDatei::chiAnpassung : TStatistikDatei::chi) : std::nullopt;
    if (!datei)
        return;
    const TAnzahlGrenzen zeilenGrenzen{2, 25};
    // The limits repeat the ranges of the spin edits in chiGruppeAufbauen and have to change with
    // them, so that a loaded size can also be shown there.
    const TAnzahlGrenzen spaltenGrenzen = anpassung ? TAnzahlGrenzen{2, 2} : TAnzahlGrenzen{2, 5};
    TTextZeilen tabelle;
    TDateiLesefehler fehler = TDateiLesefehler::keiner;
    std::string fehlerText;
    // There are two kinds of failure. If dateiLaden returns false, its own text is shown. If the
    // file could be loaded but its content does not fit, chiTabelleLesen reports that through
    // fehler. The values go into a local table, so both exits leave the grid untouched.
    if (!dateiLaden(*datei, fehlerText,
                    [&](TReader& r) { fehler = chiTabelleLesen(r, zeilenGrenzen, spaltenGrenzen, tabelle); })) {
        meldung(fehlerText);
        return;
    }
    if (fehler != TDateiLesefehler::keiner) {
        meldung(dateiLesefehlerText(fehler));
        return;
    }
    TStringGrid* g = anpassung ? StringGridChiAnpassung : StringGridChi;
    // The old values are cleared before the resize, while the loop over the current size still
    // reaches all of them. Cells that the new table does not cover could otherwise keep old text.
    datenZellenLeeren(g);
    g->setRowCount(static_cast<int>(tabelle.size()) + 1);
    // front() needs at least one row; the lower limit of 2 rows given to chiTabelleLesen provides
    // for that.
    g->setColCount(static_cast<int>(tabelle.front().size()) + 1);
    for (std::size_t r = 0; r < tabelle.size(); ++r)
        for (std::size_t c = 0; c < tabelle[r].size(); ++c)
            g->setCells(static_cast<int>(c) + 1, static_cast<int>(r) + 1, q(tabelle[r][c]));
    // The size fields follow the grid. Should setValue trigger onChange, the handler sets the size
    // the grid already has: 8 loaded rows make 9 grid rows, the field gets 8, and the handler sets
    // 9 again. The heads come last because the new rows have none yet.
    if (anpassung) {
        SpinEditChiAnpassungZeilen->setValue(g->rowCount() - 1);
        stringGridChiAnpassungInit();
    } else {
        SpinEditChiZeilen->setValue(g->rowCount() - 1);
        SpinEditChiSpalten->setValue(g->colCount() - 1);
        stringGridChiInit();
    }
}

// Switches the save, open and delete buttons of the current test's table, so that the data cannot
// be exchanged while a demonstration is working on them. For any other test the list stays empty
// and nothing changes.
void TStatistikTab::tabellenButtonsAktivieren(bool aktiv)
{
    std::vector<QPushButton*> knoepfe;
    switch (berechnungStatistik) {
    case B::berechneChiQuadratUnabhaengigkeitsTest:
        knoepfe = {BitBtnChiUnabhaengigSpeichern, BitBtnChiUnabhaengigOeffnen, BitBtnChiUnabhaengigLoeschen};
        break;
    case B::berechneChiQuadratAnpassungstest:
        knoepfe = {BitBtnChiAnpassungSpeichern, BitBtnChiAnpassungOeffnen, BitBtnChiAnpassungLoeschen};
        break;
    case B::berechneTestAufNormalverteilung:
    case B::berechneTestAufNormalverteilungGraphisch:
        // The normality tests read the value table.
        knoepfe = {BitBtnStichprobexySpeichern, BitBtnStichprobexyOeffnen, BitBtnStichprobexyLoeschen};
        break;
    default: break;
    }
    for (QPushButton* k : knoepfe)
        k->setEnabled(aktiv);
}

// ---- the demonstration -------------------------------------------------------------

void TStatistikTab::demonstrationPause()
{
    // Outside a demonstration the method returns at once, so a calculation can call it at each
    // step without asking first.
    if (!statistik || !statistik->demo)
        return;
    // The click on "Weiter" that sets the flag arrives while this call is still waiting, so warten
    // has to let events through. The flag is reset afterwards so that one click releases one step;
    // otherwise the next pause would end immediately.
    dienste().warten([this] { return statistik->weiter; });
    statistik->weiter = false;
}

void TStatistikTab::chiDemoSchrittZeigen(const TChiDemoSchritt& schritt)
{
    if (!statistik || !statistik->demo)
        return;
    TStringGrid* g = StringGridChiNormalDemo;
    // A size of 0 means that the step keeps the present size of the grid. The size is set before
    // the cells are written, so that they fall into existing rows and columns.
    if (schritt.spalten > 0)
        g->setColCount(schritt.spalten);
    if (schritt.zeilen > 0)
        g->setRowCount(schritt.zeilen);
    zellenSchreiben(g, schritt.zellen);
    // Every number of the step is shown whole.
    g->resizeColumnsToContents();
    g->setVisible(true);
    // The explanation is replaced with each step, whereas the grid keeps the cells that the step
    // does not mention.
    MemoTestErlaeuterung->clear();
    for (const std::string& z : schritt.erlaeuterung)
        memoZeileAnhaengen(MemoTestErlaeuterung, q(z));
    // repaint draws immediately instead of waiting for the event loop, so the step is on the
    // screen before the pause begins.
    g->repaint();
    MemoTestErlaeuterung->repaint();
    demonstrationPause();
}

void TStatistikTab::BitBtnStatistikDemoClick()
{
    if (!statistik)
        return;
    // The first click stays in this method until the whole demonstration has run. Each later click
    // enters it a second time, from within the waiting in demonstrationPause, finds the text
    // "Weiter", sets the flag and returns, after which the first call goes on.
    if (BitBtnStatistikDemo->text() != QStringLiteral("Demonstration")) {
        // "Weiter": the waiting step goes on.
        statistik->weiter = true;
        BitBtnStatistikZeichne->setEnabled(true);
        BitBtnStatistikZeichne->setText(QStringLiteral("Beenden"));
        BitBtnStatistikZeichne->setToolTip(QStringLiteral("Demonstration beenden"));
        return;
    }
    BitBtnStatistikDemo->setText(QStringLiteral("Weiter"));
    // The flag is cleared before the demonstration starts, so that a click left over from an
    // earlier run does not skip the first pause.
    statistik->weiter = false;
    statistik->demo = true;
    umgebung.menueEnable(false, true);
    // The local copy selects the calculation below, but tabellenButtonsAktivieren and
    // stringGridChiAnpassungDemoInit read the member itself. The choice of test must therefore not
    // change before this method ends.
    const B a = berechnungStatistik;
    // chi covers the three tests that yield a test statistic and degrees of freedom. The graphical
    // normality test shares the locking and clearing but has no such numbers to show.
    const bool chi = a == B::berechneChiQuadratUnabhaengigkeitsTest || a == B::berechneChiQuadratAnpassungstest ||
                     a == B::berechneTestAufNormalverteilung;
    if ((chi || a == B::berechneTestAufNormalverteilungGraphisch) && aufgaben) {
        tabellenButtonsAktivieren(false);
        BitBtnStatistikZeichne->setEnabled(true);
        BitBtnStatistikZeichne->setText(QStringLiteral("Beenden"));
        BitBtnStatistikZeichne->setToolTip(QStringLiteral("Demonstration beenden"));
        BitBtnStatistikBerechne->setEnabled(false);
        MemoTestErlaeuterung->clear();
        MemoTestergebnis->clear();
        for (TLabeledEdit* e : {LabeledEditChiQuadratTestGroesse, LabeledEditChiQuadratFreiheitsgrad})
            e->setText(QString());
        EditBereich1->clear();
        EditBereich2->clear();
        long double t = 0;
        int grad = 0;
        bool ok = false;
        // Each calculation gets the tab itself and runs with statistik->demo set, so
        // chiDemoSchrittZeigen displays its steps and pauses after each one. t and grad count only
        // if the result is true.
        if (a == B::berechneChiQuadratUnabhaengigkeitsTest) {
            stringGridChiDemoInit();
            ok = aufgaben->chiTestGroesse(*this, t, grad);
        } else {
            stringGridChiAnpassungDemoInit();
            if (a == B::berechneChiQuadratAnpassungstest)
                ok = aufgaben->chiAnpassungTestGroesse(*this, t, grad);
            else if (a == B::berechneTestAufNormalverteilung)
                ok = aufgaben->chiNormalTestGroesse(*this, t, grad);
            else
                ok = aufgaben->normalVerteilungGraphischTesten(*this);
        }
        if (a == B::berechneTestAufNormalverteilungGraphisch)
            BitBtnStatistikDemo->setEnabled(true);
        if (ok && chi) {
            LabeledEditChiQuadratTestGroesse->setText(q(floatToDezimalStr(t)));
            LabeledEditChiQuadratFreiheitsgrad->setText(ganz(grad));
            // The degrees of freedom are handed to analysis before BitBtnStatistikBerechneClick is
            // called further down, so the value of this run is already in place there.
            if (analysis)
                analysis->freiheitsgrad = grad;
        }
        // After a failure the demonstration ends here and the locked buttons are released. After a
        // success of a chi-square test the normal calculation follows; it is entered with
        // statistik->demo still true.
        if (!ok) {
            BitBtnStatistikBerechne->setEnabled(true);
            tabellenButtonsAktivieren(true);
            statistik->demo = false;
        } else if (chi) {
            BitBtnStatistikBerechneClick();
        }
    }
    umgebung.menueEnable(true, true);
    // This line is reached on success, on failure and when no calculation was started. The text
    // must be exactly "Demonstration", since the next click is judged by it.
    BitBtnStatistikDemo->setText(QStringLiteral("Demonstration"));
    BitBtnStatistikZeichne->setText(QStringLiteral("Berechne-Zeichne"));
    BitBtnStatistikZeichne->setToolTip(QStringLiteral("Neu berechnen und zeichnen"));
}

// Both loops start at 1, so the head row and the head column survive. In a grid of 3 columns and 6
// rows 2 * 5 = 10 cells are emptied; the size itself does not change.
void TStatistikTab::datenZellenLeeren(TStringGrid* g)
{
    for (int s = 1; s < g->colCount(); ++s)
        for (int z = 1; z < g->rowCount(); ++z)
            g->setCells(s, z, QString());
}
