// The matrix tab's tasks as the tab runs them: the menu item chosen, a 6x6
// or 9x9 matrix (and a vector) typed into the grids, "Berechne" pressed; one
// press is timed, reading the cells, the engine's verdicts and writing the
// results included. Tasks: rank (Gaussverfahren für A), determinant with
// rank, regularity (Cramer's rule, which asks whether A is regular first),
// inverse, the solution by the inverse and by Gauss. Kinds of typed data:
// decimals with 15, 18 and 30 significant digits (30 also at 9x9),
// fractions with denominators up to 1000, root terms (sqrt, pi) at 6x6,
// and fractions of 15-digit numerators and denominators at 6x6 and 9x9;
// each regular and singular (the last row the sum of the first two, and so
// the last component of the vector: a consistent system with one free
// unknown).
//
// Before timing, every case is computed once and checked: the tab's
// verdict (rank, "Keine eindeutige Lösung", the missing inverse, the free
// unknown), and, for typed decimals and fractions, the values shown
// (determinant, inverse, the solution of a regular system) against the
// exact values of a reference computed here apart from the engine, each
// rounded once and written as the tab writes numbers. The run stops when
// one is wrong. The texts the tab shows for each case are recorded then,
// and every timed press must show them again. Every benchmark presses the
// button once per case and iteration and reports the mean and the largest
// time of a single press in ms, wall and processor time (the budget of a
// menu task: typically under 5 ms, never over 100 ms). With --texte the
// recorded texts are printed instead, to compare two builds.
// Run: QT_QPA_PLATFORM=offscreen build/bench/linalg2d/matrixTabBench

#include "bench/benchStart.h"
#include "bench/linalg2d/matrixTabAufbau.h"
#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "core/ui/tabUmgebung.h"
#include "linalg2d/ui/calcUnit2_matrix.h"
#include "linalg2d/ui/matrixTab.h"
#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int faelleJeArt = 6;

// (dezimal30 last, so that the other kinds keep their seeds.)
enum Art { dezimal15, dezimal18, bruch, wurzel, bruch15, dezimal30, artAnzahl };
constexpr const char* artNamen[] = {"dezimal15", "dezimal18", "bruch", "wurzel", "bruch15", "dezimal30"};

// The kinds of data with the sizes they are timed at.
struct Sorte {
    Art art;
    int n;
};
const std::vector<Sorte> sorten = {{dezimal15, 6}, {dezimal18, 6}, {dezimal30, 6}, {dezimal30, 9}, {bruch, 6},
                                   {wurzel, 6},    {bruch15, 6},   {bruch15, 9}};

std::string sortenName(const Sorte& s)
{
    return std::string(artNamen[s.art]) + (s.n == 6 ? "" : "_" + std::to_string(s.n) + "x" + std::to_string(s.n));
}

using TTexte = std::vector<std::vector<std::string>>;

using TBrueche = std::vector<std::vector<mpq_class>>;

struct Fall {
    TTexte a; // n x n
    std::vector<std::string> v;
    bool singulaer = false;
    int n = 6;
    // The exact values typed, n rows of n + 1 (the vector last); none for
    // root terms.
    std::optional<TBrueche> exakt;
};

// A decimal with `stellen` significant digits, three of them before the
// comma: the whole number m / 10^(stellen - 3) written with a comma.
std::string dezimalText(const mpz_class& m, int stellen)
{
    const int nachKomma = stellen - 3;
    std::string ziffern = mpz_class(abs(m)).get_str();
    if (static_cast<int>(ziffern.size()) <= nachKomma)
        ziffern.insert(0, static_cast<std::size_t>(nachKomma + 1) - ziffern.size(), '0');
    ziffern.insert(ziffern.size() - static_cast<std::size_t>(nachKomma), 1, ',');
    return (m < 0 ? "-" : "") + ziffern;
}

mpz_class zehnHoch(int k)
{
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(k));
    return p;
}

std::string bruchText(const mpq_class& q)
{
    return q.get_den() == 1 ? q.get_num().get_str() : q.get_num().get_str() + "/" + q.get_den().get_str();
}

// One case: the rows with n + 1 columns (the vector last) are drawn, the
// last one of a singular case is the sum of the first two, typed as a
// pupil would (decimal, fraction, or the two terms added).
Fall erzeugeFall(Art art, int n, bool singulaer, std::mt19937_64& zufall)
{
    std::uniform_int_distribution<long long> zaehler15(-999999999999999LL, 999999999999999LL);
    std::uniform_int_distribution<long long> nenner15(1, 999999999999999LL);
    const int stellen = art == dezimal15 ? 15 : art == dezimal18 ? 18 : 30;
    // Below half of the largest mantissa, so that the sum of two keeps the
    // digits; 30 digits are drawn in two halves of 15.
    const long long grenze = art == dezimal15 ? 499999999999999LL
                             : art == dezimal18 ? 499999999999999999LL
                                                : 499999999999999LL;
    std::uniform_int_distribution<long long> mantisse(-grenze, grenze);
    std::uniform_int_distribution<long long> haelfte(0, 999999999999999LL);
    std::uniform_int_distribution<int> zaehler(-1000, 1000);
    std::uniform_int_distribution<int> nenner(1, 1000);
    std::uniform_int_distribution<int> faktor(1, 9);
    std::uniform_int_distribution<int> vorzeichen(0, 1);
    std::uniform_int_distribution<int> wahl(0, 4);
    static const char* radikanden[] = {"2", "3", "5", "6", "7"};
    auto wurzelTerm = [&]() -> std::string {
        const std::string k = std::to_string(faktor(zufall));
        const std::string s = vorzeichen(zufall) != 0 ? "-" : "";
        switch (wahl(zufall)) {
        case 0: return s + k + "*sqrt(" + radikanden[wahl(zufall)] + ")";
        case 1: return s + "sqrt(" + radikanden[wahl(zufall)] + ")/" + k;
        case 2: return s + k + "*pi/" + std::to_string(faktor(zufall));
        case 3: return s + k + "+sqrt(" + radikanden[wahl(zufall)] + ")";
        default: return s + k;
        }
    };
    auto dezimalMantisse = [&]() -> mpz_class {
        if (art != dezimal30)
            return mpz_class(std::to_string(mantisse(zufall)));
        const mpz_class hoch(std::to_string(mantisse(zufall)));
        const mpz_class tief(std::to_string(haelfte(zufall)));
        return hoch * zehnHoch(15) + (hoch < 0 ? mpz_class(-tief) : tief);
    };

    Fall f;
    f.singulaer = singulaer;
    f.n = n;
    TTexte zeilen(n, std::vector<std::string>(n + 1));
    std::vector<std::vector<mpz_class>> ganz(n, std::vector<mpz_class>(n + 1));
    TBrueche brueche(n, std::vector<mpq_class>(n + 1));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= n; ++j) {
            const auto si = static_cast<std::size_t>(i);
            const auto sj = static_cast<std::size_t>(j);
            const bool summe = singulaer && i == n - 1;
            switch (art) {
            case dezimal15:
            case dezimal18:
            case dezimal30:
                ganz[si][sj] = summe ? mpz_class(ganz[0][sj] + ganz[1][sj]) : dezimalMantisse();
                zeilen[si][sj] = dezimalText(ganz[si][sj], stellen);
                brueche[si][sj] = mpq_class(ganz[si][sj], zehnHoch(stellen - 3));
                brueche[si][sj].canonicalize();
                break;
            case bruch:
                brueche[si][sj] = summe ? mpq_class(brueche[0][sj] + brueche[1][sj])
                                        : mpq_class(mpz_class(zaehler(zufall)), mpz_class(nenner(zufall)));
                brueche[si][sj].canonicalize();
                zeilen[si][sj] = bruchText(brueche[si][sj]);
                break;
            case bruch15:
                brueche[si][sj] = summe ? mpq_class(brueche[0][sj] + brueche[1][sj])
                                        : mpq_class(mpz_class(std::to_string(zaehler15(zufall))),
                                                    mpz_class(std::to_string(nenner15(zufall))));
                brueche[si][sj].canonicalize();
                zeilen[si][sj] = bruchText(brueche[si][sj]);
                break;
            default:
                zeilen[si][sj] = summe ? "(" + zeilen[0][sj] + ")+(" + zeilen[1][sj] + ")" : wurzelTerm();
                break;
            }
        }
    for (auto& z : zeilen) {
        f.v.push_back(z.back());
        z.pop_back();
    }
    f.a = std::move(zeilen);
    if (art != wurzel)
        f.exakt = std::move(brueche);
    return f;
}

// --- the exact reference, written apart from the engine ---

// (a | b) reduced by Gauss-Jordan on rationals, a the first n columns; the
// columns after them then hold a^-1 * b. False when a is singular.
bool gaussJordan(TBrueche& m, std::size_t n)
{
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t p = k;
        while (p < n && m[p][k] == 0)
            ++p;
        if (p == n)
            return false;
        std::swap(m[p], m[k]);
        const mpq_class pivot = m[k][k];
        for (mpq_class& x : m[k])
            x /= pivot;
        for (std::size_t i = 0; i < n; ++i) {
            if (i == k || m[i][k] == 0)
                continue;
            const mpq_class f = m[i][k];
            for (std::size_t j = 0; j < m[i].size(); ++j)
                m[i][j] -= f * m[k][j];
        }
    }
    return true;
}

mpq_class determinante(TBrueche m, std::size_t n)
{
    mpq_class d = 1;
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t p = k;
        while (p < n && m[p][k] == 0)
            ++p;
        if (p == n)
            return 0;
        if (p != k) {
            std::swap(m[p], m[k]);
            d = -d;
        }
        d *= m[k][k];
        for (std::size_t i = k + 1; i < n; ++i) {
            const mpq_class f = m[i][k] / m[k][k];
            for (std::size_t j = k; j < n; ++j)
                m[i][j] -= f * m[k][j];
        }
    }
    return d;
}

// A value as the tab shows it: rounded once, in the number text.
std::string gezeigt(const mpq_class& q)
{
    return floatToDezimalStr(gerundet(q));
}

// The texts the tab must show for the case: the determinant, the inverse
// (row by row) and the solution of the system; empty where the case is
// singular.
struct TReferenz {
    std::string determinante;
    std::vector<std::string> inverse;
    std::vector<std::string> loesung;
};

TReferenz referenz(const Fall& f)
{
    const std::size_t n = static_cast<std::size_t>(f.n);
    TReferenz r;
    TBrueche a = *f.exakt;
    r.determinante = gezeigt(determinante(a, n));
    TBrueche mitE = a;
    for (std::size_t i = 0; i < n; ++i) {
        mitE[i].pop_back();
        for (std::size_t j = 0; j < n; ++j)
            mitE[i].push_back(mpq_class(i == j ? 1 : 0));
    }
    if (gaussJordan(mitE, n))
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j)
                r.inverse.push_back(gezeigt(mitE[i][n + j]));
    if (gaussJordan(a, n))
        for (std::size_t i = 0; i < n; ++i)
            r.loesung.push_back(gezeigt(a[i][n]));
    return r;
}

// The cases of sorten[sorte].
const std::vector<Fall>& faelle(std::size_t sorte, bool singulaer)
{
    static const std::vector<std::vector<Fall>> alle = [] {
        std::vector<std::vector<Fall>> v;
        for (const Sorte& so : sorten)
            for (bool s : {false, true}) {
                std::mt19937_64 zufall(static_cast<unsigned>(7 + 10 * so.art + (s ? 1 : 0) + 100 * (so.n - 6)));
                std::vector<Fall> liste;
                for (int k = 0; k < faelleJeArt; ++k)
                    liste.push_back(erzeugeFall(so.art, so.n, s, zufall));
                v.push_back(std::move(liste));
            }
        return v;
    }();
    return alle[2 * sorte + (singulaer ? 1 : 0)];
}

// The rank of the case as the tab writes it.
const char* rangText(const Fall& f)
{
    static const char* texte[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    return texte[f.singulaer ? f.n - 1 : f.n];
}

using matrixTabAufbau::aufbau;
using matrixTabAufbau::TTabAufbau;

// The values a task shows that the reference gives for a regular case.
enum class TWerte { keine, determinante, inverse, loesung };

struct Aufgabe {
    const char* name;
    QAction* TMatrixTab::*menuePunkt;
    bool mitVektor;
    // The verdict the tab shows is the right one for the case.
    std::function<bool(const TMatrixTab&, const TDiensteRecorder&, const Fall&)> richtig;
    TWerte werte;
};

bool meldungIst(const TDiensteRecorder& r, const std::string& text)
{
    return !r.meldungen.empty() && r.meldungen.back() == text;
}

bool textIst(const TLabeledEdit* e, const char* text)
{
    return e->text() == QString::fromUtf8(text);
}

bool textIst(const QLineEdit* e, const char* text)
{
    return e->text() == QString::fromUtf8(text);
}

const std::vector<Aufgabe>& aufgabenListe()
{
    static const std::vector<Aufgabe> liste = {
        {"Rang", &TMatrixTab::GaussverfahrenfuerA, false,
         [](const TMatrixTab& t, const TDiensteRecorder&, const Fall& f) {
             return textIst(t.LabeledEditRang2, rangText(f));
         },
         TWerte::keine},
        {"Determinante", &TMatrixTab::DeterminantevonA, false,
         [](const TMatrixTab& t, const TDiensteRecorder&, const Fall& f) {
             return textIst(t.LabeledEditRang, rangText(f)) &&
                    textIst(t.LabeledEditDeterminante, "0") == f.singulaer;
         },
         TWerte::determinante},
        {"Regularitaet", &TMatrixTab::LoesungvonAxvCramer, true,
         [](const TMatrixTab& t, const TDiensteRecorder&, const Fall& f) {
             return textIst(t.EditMatrixErgebnis, "Keine eindeutige Lösung") == f.singulaer;
         },
         TWerte::loesung},
        {"Inverse", &TMatrixTab::InversevonA, false,
         [](const TMatrixTab&, const TDiensteRecorder& r, const Fall& f) {
             return meldungIst(r, "Es existiert keine inverse Matrix, weil die Determinante den Wert 0 hat") ==
                    f.singulaer;
         },
         TWerte::inverse},
        {"LoesungInvers", &TMatrixTab::LoesungxvonAxvInvers, true,
         [](const TMatrixTab& t, const TDiensteRecorder&, const Fall& f) {
             return textIst(t.EditMatrixErgebnis, "Keine eindeutige Lösung") == f.singulaer;
         },
         TWerte::loesung},
        {"LoesungGauss", &TMatrixTab::LoesungvonAxvGauss, true,
         [](const TMatrixTab& t, const TDiensteRecorder&, const Fall& f) {
             return textIst(t.EditMatrixErgebnis, f.singulaer ? "Eine Variable frei wählbar" : "");
         },
         TWerte::loesung},
    };
    return liste;
}

// The texts of a grid's cells (1 to n, 1 to spalten), row by row.
std::vector<std::string> gitterTexte(const TStringGrid* g, int n, int spalten)
{
    std::vector<std::string> texte;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= spalten; ++j)
            texte.push_back(g->cells(j, i).toStdString());
    return texte;
}

// Everything the tab shows for the case after a press, in one text.
std::string ausgabe(const Fall& f)
{
    const TMatrixTab& t = aufbau().tab;
    std::string text;
    for (const std::string& z : gitterTexte(t.StringGridErgebnisMatrix, f.n, f.n))
        text += z + ";";
    for (const std::string& z : gitterTexte(t.StringGridErgebnisVektorRN, f.n, 1))
        text += z + ";";
    for (const QString& z : {t.EditMatrixErgebnis->text(), t.LabeledEditRang->text(), t.LabeledEditRang2->text(),
                             t.LabeledEditDeterminante->text()})
        text += z.toStdString() + ";";
    const auto& meldungen = aufbau().recorder.meldungen;
    return text + (meldungen.empty() ? std::string() : meldungen.back());
}

// The values shown agree with the reference's (regular cases of typed
// decimals and fractions).
bool werteRichtig(const Aufgabe& aufgabe, const Fall& f)
{
    if (!f.exakt || f.singulaer || aufgabe.werte == TWerte::keine)
        return true;
    const TReferenz r = referenz(f);
    const TMatrixTab& t = aufbau().tab;
    switch (aufgabe.werte) {
    case TWerte::determinante: return t.LabeledEditDeterminante->text().toStdString() == r.determinante;
    case TWerte::inverse: return gitterTexte(t.StringGridErgebnisMatrix, f.n, f.n) == r.inverse;
    case TWerte::loesung: return gitterTexte(t.StringGridErgebnisVektorRN, f.n, 1) == r.loesung;
    case TWerte::keine: break;
    }
    return true;
}

// Chooses the task, sizes the grids to the case and types it; the results
// of the press before are cleared.
void eingeben(const Aufgabe& aufgabe, const Fall& f)
{
    TMatrixTab& tab = aufbau().tab;
    const int n = f.n;
    (tab.*aufgabe.menuePunkt)->trigger();
    tab.SpinEditMatrix1Zeilen->setValue(n);
    tab.SpinEditMatrix1Spalten->setValue(n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            tab.StringGridMatrix1->setCells(j + 1, i + 1,
                                            QString::fromStdString(f.a[std::size_t(i)][std::size_t(j)]));
            tab.StringGridErgebnisMatrix->setCells(j + 1, i + 1, QString());
        }
        if (aufgabe.mitVektor)
            tab.StringGridEingabeVektorRN->setCells(1, i + 1, QString::fromStdString(f.v[std::size_t(i)]));
        tab.StringGridErgebnisVektorRN->setCells(1, i + 1, QString());
    }
    aufbau().recorder.meldungen.clear();
    tab.EditMatrixErgebnis->clear();
    for (TLabeledEdit* e : {tab.LabeledEditRang, tab.LabeledEditRang2, tab.LabeledEditDeterminante})
        e->setText(QString());
}

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return 1e3 * double(t.tv_sec) + 1e-6 * double(t.tv_nsec);
}

struct TDauer {
    double wand = 0; // ms of wall time
    double cpu = 0;  // ms of the thread's processor time
};

// One press of "Berechne" on the case typed before. On a busy machine the
// wall time includes the waits for a processor; the processor time is
// what the press costs.
TDauer druecken()
{
    TTabAufbau& a = aufbau();
    const double cpuStart = cpuMs();
    const auto start = std::chrono::steady_clock::now();
    a.tab.BitBtnMatrixBerechne->click();
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
            cpuMs() - cpuStart};
}

// What the tab showed for each case when it was checked: (task, kind,
// singular, case) -> ausgabe.
std::map<std::tuple<std::size_t, std::size_t, bool, std::size_t>, std::string>& aufgezeichnet()
{
    static std::map<std::tuple<std::size_t, std::size_t, bool, std::size_t>, std::string> m;
    return m;
}

void pruefen()
{
    int falsch = 0;
    for (std::size_t k = 0; k < aufgabenListe().size(); ++k) {
        const Aufgabe& aufgabe = aufgabenListe()[k];
        for (std::size_t sorte = 0; sorte < sorten.size(); ++sorte)
            for (bool s : {false, true})
                for (std::size_t i = 0; i < faelle(sorte, s).size(); ++i) {
                    const Fall& f = faelle(sorte, s)[i];
                    eingeben(aufgabe, f);
                    druecken();
                    const bool verdikt = aufgabe.richtig(aufbau().tab, aufbau().recorder, f);
                    if (!verdikt || !werteRichtig(aufgabe, f)) {
                        ++falsch;
                        std::fprintf(stderr, "wrong %s: %s, %s, %s\n", verdikt ? "values" : "verdict", aufgabe.name,
                                     sortenName(sorten[sorte]).c_str(), s ? "singular" : "regular");
                    }
                    aufgezeichnet()[{k, sorte, s, i}] = ausgabe(f);
                }
    }
    if (falsch > 0)
        std::exit(1);
    std::printf("every verdict and every value checked right (%d cases per kind)\n", faelleJeArt);
}

void BM_Aufgabe(benchmark::State& state)
{
    const std::size_t k = std::size_t(state.range(0));
    const std::size_t sorte = std::size_t(state.range(1));
    const bool singulaer = state.range(2) != 0;
    const Aufgabe& aufgabe = aufgabenListe()[k];
    const auto& liste = faelle(sorte, singulaer);
    TDauer summe;
    TDauer groesste;
    long long druecke = 0;
    int abweichungen = 0;
    for (auto _ : state)
        for (std::size_t i = 0; i < liste.size(); ++i) {
            state.PauseTiming();
            eingeben(aufgabe, liste[i]);
            state.ResumeTiming();
            const TDauer d = druecken();
            state.PauseTiming();
            if (ausgabe(liste[i]) != aufgezeichnet()[{k, sorte, singulaer, i}])
                ++abweichungen;
            state.ResumeTiming();
            summe.wand += d.wand;
            summe.cpu += d.cpu;
            groesste.wand = std::max(groesste.wand, d.wand);
            groesste.cpu = std::max(groesste.cpu, d.cpu);
            ++druecke;
        }
    if (abweichungen > 0)
        state.SkipWithError("the tab showed other texts than when the case was checked");
    const double anzahl = double(std::max(druecke, 1LL));
    state.counters["mittel_ms"] = summe.wand / anzahl;
    state.counters["max_ms"] = groesste.wand;
    state.counters["cpu_mittel_ms"] = summe.cpu / anzahl;
    state.counters["cpu_max_ms"] = groesste.cpu;
}

void registriere()
{
    for (std::size_t k = 0; k < aufgabenListe().size(); ++k)
        for (std::size_t sorte = 0; sorte < sorten.size(); ++sorte)
            for (int s : {0, 1})
                benchmark::RegisterBenchmark((std::string(aufgabenListe()[k].name) + "/" + sortenName(sorten[sorte]) +
                                              (s != 0 ? "/singulaer" : "/regulaer"))
                                                 .c_str(),
                                             BM_Aufgabe)
                    ->Args({static_cast<std::int64_t>(k), static_cast<std::int64_t>(sorte), s})
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(20);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    pruefen();
    registriere();
    // --texte: what the tab showed for every case, to compare two builds.
    return benchmarksOderAusgabe(argc, argv, "--texte", [] {
        for (const auto& [schluessel, text] : aufgezeichnet()) {
            const auto& [k, sorte, s, i] = schluessel;
            std::printf("%s/%s/%s/%zu: %s\n", aufgabenListe()[k].name, sortenName(sorten[sorte]).c_str(),
                        s ? "singulaer" : "regulaer", i, text.c_str());
        }
        return 0;
    });
}
