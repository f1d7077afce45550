// Analysis tasks on typed polynomials of degree 100 to 4000, sparse and
// dense, the way the tab runs them after "Berechne": the term is built
// (aufbauen), refused beyond 100 elements as the tab refuses it, and the
// task's method of the calculator runs with every worked line. Each task
// must end within about a second, with an answer or with a message; the
// benchmark measures the whole click per task and polynomial.
//
//   grossePolynomeBench --zeiten          runs every task on every
//                                         polynomial once and prints its
//                                         time and its first result line or
//                                         message (a table for the notes)
//   grossePolynomeBench --einmal A TERM [LINKS RECHTS]
//                                         runs task A (its name as in the
//                                         table) on TERM once, in the
//                                         interval [LINKS; RECHTS] (default
//                                         [0; 1]), and prints every line

#include "calculus/analysisUnit.h"
#include "calculus/calcUnit.h"

#include "platform/random.h"
#include "symbolic/Inttermclss.h"

#include "bench/benchStart.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using B = TBerechnungAnalysis;

// Dense sums are typed as powers of a linear term (the reader multiplies
// them out), sparse ones as sums of a few powers.
const char* const polynome[] = {
    // dense
    "(x-0,7)^100+x",
    "(x-0,7)^500+x",
    "(x-0,7)^1000-x",
    "(x-0,7)^2000+x",
    "(x-0,7)^2000-3",
    "(x-0,7)^4000+x",
    "(x-0,7)^1000*(x+0,3)^1000-x",
    // sparse
    "x^10-200000000*x^2+40000*x-2",
    "3*x^2000-2*x^1500+x^7-5",
    "7*x^2000+2*x^1050-8*x^863-3*x^41-7",
    "9*x^2000+9*x^1893-3*x^1774-4*x^1755+7*x^1600+6*x^1147-4*x^954-6*x^927+5*x^926-7",
    "9*x^500+9*x^493-3*x^474-4*x^455+7*x^400+6*x^247-4*x^154-6*x^127+5*x^126-7",
    "9*x^700+9*x^693-3*x^674-4*x^655+7*x^600+6*x^347-4*x^254-6*x^227+5*x^226-7",
    "9*x^4000+9*x^3893-3*x^3774-4*x^3755+7*x^3600+6*x^2147-4*x^1954-6*x^1927+5*x^1926-7",
    "x^4000-3*x^2+0,1",
    "0,123456789*x^3000-9,87654321*x^2999+1,5*x^100-0,7",
};

// Other terms the curve sketch must answer within a second: sums of cube
// roots (an abs/sign case split of f''), polynomials times exponentials, a
// dense polynomial under a root and to a power.
// --zeiten sketches them exactly and numerically in [-10; 10].
const char* const kurven[] = {
    "sqrt3((x-5)^2)+sqrt3((x+3)^2)",
    "sqrt3((x-5)^2)+sqrt3((x+3)^2)+sqrt3((x-1)^2)",
    "(x-0,3)^3*e^x",
    "(x-0,3)^3*e^(x^2)",
    "(x-0,5)^2*e^(-x^2/2)",
    "x^2*2^(-x^2)",
    "sqrt3((x-0,7)^1000*(x+0,2)-x)",
    "((x-0,7)^1000*(x+0,2)-x)^3",
};

struct TAufgabe {
    const char* name;
    B b;
};

const TAufgabe aufgaben[] = {
    {"Untersuchung", B::berechneUntersuchung},
    {"Extremwerte", B::berechneExtremwerte},
    {"Wendetangenten", B::berechneWendetangenten},
    {"Nullstellen", B::berechneNullstellen},
    {"Stammfunktion", B::berechneStammfunktion},
    {"BestimmtesIntegral", B::berechneBestimmtesIntegral},
    {"FlaecheMitAchse", B::berechneFlaecheZwischenGraphUndAchse},
    {"FlaecheImIntervall", B::berechneFlaecheImIntervall},
    {"UntersuchungNumerisch", B::berechneUntersuchungNumerisch},
    {"NullstellenNumerisch", B::berechneNullstellenNumerisch},
    {"ExtremwerteNumerisch", B::berechneExtremwerteNumerisch},
    {"WendetangentenNumerisch", B::berechneWendetangentenNumerisch},
};

// The tab as the engine sees it: the interval edits hold 0 and 1, the
// lines are kept.
struct TAnzeige : TAnalysisAnzeige {
    std::vector<std::string> loesungsweg, ergebnisse, meldungen;
    std::map<std::string, std::string> texte{{"LabeledEditLinkeGrenze", "0"}, {"LabeledEditRechteGrenze", "1"}};
    void loesungswegZeile(const std::string& t) override { loesungsweg.push_back(t); }
    void ergebnisZeile(const std::string& t) override { ergebnisse.push_back(t); }
    void meldung(const std::string& t) override { meldungen.push_back(t); }
    std::string text(const std::string& n) const override
    {
        const auto i = texte.find(n);
        return i != texte.end() ? i->second : std::string();
    }
    void textSetzen(const std::string& n, const std::string& t) override { texte[n] = t; }
};

struct TKlick {
    TKlick() = default;
    TKlick(const std::string& links, const std::string& rechts)
    {
        anzeige.texte["LabeledEditLinkeGrenze"] = links;
        anzeige.texte["LabeledEditRechteGrenze"] = rechts;
    }
    TAnzeige anzeige;
    std::vector<std::string> regeln;
};

// One click on "Berechne" for task b with the function text term.
void klicken(B b, const std::string& term, TKlick& k)
{
    TAnalysisMethoden m;
    TCalculator c;
    m.anzeige = &k.anzeige;
    m.berechnungAnalysis = b;
    k.anzeige.texte["LabeledEditFunktion"] = term;
    if (m.aufbauen(term, "Eingabe Funktionsterm", "", 0, "LabeledEditFunktion", m.funktionsTermtree).empty() ||
        m.funktionsTermtree == nullptr)
        return;
    if (m.funktionsTermtree->count() > 100) {
        k.anzeige.meldungen.push_back("Der Term darf höchstens 100 Elemente (ohne Klammern) enthalten ");
        return;
    }
    if (b == B::berechneFlaecheZwischenGraphUndAchse)
        m.aufbauen("0", "", "", 0, "", m.weitererFunktionstermTree);
    switch (b) {
    case B::berechneUntersuchung: c.calcUntersuchung(m, TDiskussion::vollstaendig, false); break;
    case B::berechneExtremwerte: c.calcUntersuchung(m, TDiskussion::nurExtremwerte, false); break;
    case B::berechneWendetangenten: c.calcUntersuchung(m, TDiskussion::nurWendepunkte, false); break;
    case B::berechneUntersuchungNumerisch: c.calcUntersuchung(m, TDiskussion::vollstaendig, true); break;
    case B::berechneExtremwerteNumerisch: c.calcUntersuchung(m, TDiskussion::nurExtremwerte, true); break;
    case B::berechneWendetangentenNumerisch: c.calcUntersuchung(m, TDiskussion::nurWendepunkte, true); break;
    case B::berechneNullstellen: c.calcNullstellen(m); break;
    case B::berechneNullstellenNumerisch: c.calcNullstellenNumerisch(m); break;
    case B::berechneStammfunktion: c.calcStammfunktion(m); break;
    case B::berechneBestimmtesIntegral: c.calcBestimmtesIntegral(m); break;
    case B::berechneFlaecheZwischenGraphUndAchse: c.calcZwischenFlaeche(m, true); break;
    case B::berechneFlaecheImIntervall: c.calcFlaecheImIntervall(m); break;
    default: break;
    }
    for (int i = 0; i < m.regelliste.count(); ++i)
        k.regeln.push_back(static_cast<const TString*>(m.regelliste.getElemN(i))->getValue());
}

std::string ersteZeile(const TKlick& k)
{
    if (!k.anzeige.meldungen.empty())
        return "Meldung: " + k.anzeige.meldungen.front();
    for (const std::string& z : k.anzeige.ergebnisse)
        if (!z.empty())
            return z;
    // a sketch whose limits gave no result line: its points
    std::string punkte;
    for (const std::string& z : k.anzeige.loesungsweg)
        if (!z.empty() && z[0] == '(')
            punkte += (punkte.empty() ? "" : " | ") + z;
    return punkte.empty() ? "(keine Zeile)" : punkte;
}

double sekunden(B b, const std::string& term, TKlick& k)
{
    const auto start = std::chrono::steady_clock::now();
    klicken(b, term, k);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int zeitenAusgeben()
{
    RandomSeed(1);
    for (const TAufgabe& a : aufgaben)
        for (const char* p : polynome) {
            TKlick k;
            const double s = sekunden(a.b, p, k);
            std::printf("%-22s %8.3f s  %s\n    %s\n", a.name, s, p, ersteZeile(k).c_str());
            std::fflush(stdout);
        }
    for (const B b : {B::berechneUntersuchung, B::berechneUntersuchungNumerisch})
        for (const char* t : kurven) {
            TKlick k("-10", "10");
            const double s = sekunden(b, t, k);
            std::printf("%-22s %8.3f s  %s  [-10; 10]\n    %s\n",
                        b == B::berechneUntersuchung ? "Untersuchung" : "UntersuchungNumerisch", s, t,
                        ersteZeile(k).c_str());
            std::fflush(stdout);
        }
    return 0;
}

int einmal(const char* name, const char* term, const char* links, const char* rechts)
{
    RandomSeed(1);
    for (const TAufgabe& a : aufgaben)
        if (std::strcmp(a.name, name) == 0) {
            TKlick k(links, rechts);
            // the processor time too: on a busy machine the wall time
            // stretches, the work of the click does not
            timespec c0{};
            timespec c1{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c0);
            const double s = sekunden(a.b, term, k);
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c1);
            const double rechenzeit =
                static_cast<double>(c1.tv_sec - c0.tv_sec) + static_cast<double>(c1.tv_nsec - c0.tv_nsec) * 1e-9;
            for (const std::string& z : k.anzeige.meldungen)
                std::printf("Meldung: %s\n", z.c_str());
            for (const std::string& z : k.anzeige.ergebnisse)
                std::printf("E: %s\n", z.c_str());
            for (const std::string& z : k.anzeige.loesungsweg)
                std::printf("L: %s\n", z.c_str());
            for (const std::string& z : k.regeln)
                std::printf("R: %s\n", z.c_str());
            for (const auto& [n, t] : k.anzeige.texte)
                std::printf("T: %s = %s\n", n.c_str(), t.c_str());
            std::printf("%.3f s (processor time %.3f s)\n", s, rechenzeit);
            return 0;
        }
    std::fprintf(stderr, "unknown task %s\n", name);
    return 1;
}

// Task range(0) on polynomial range(1): one click per iteration.
void BM_klick(benchmark::State& state)
{
    RandomSeed(1);
    const TAufgabe& a = aufgaben[state.range(0)];
    const char* p = polynome[state.range(1)];
    state.SetLabel(std::string(a.name) + " " + p);
    for (auto _ : state) {
        TKlick k;
        klicken(a.b, p, k);
        benchmark::DoNotOptimize(k.anzeige.ergebnisse);
    }
}

}  // namespace

BENCHMARK(BM_klick)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(aufgaben)) - 1, 1),
                   benchmark::CreateDenseRange(0, static_cast<int>(std::size(polynome)) - 1, 1)})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--einmal") == 0 && i + 4 < argc)
            return einmal(argv[i + 1], argv[i + 2], argv[i + 3], argv[i + 4]);
        if (std::strcmp(argv[i], "--einmal") == 0 && i + 2 < argc)
            return einmal(argv[i + 1], argv[i + 2], "0", "1");
    }
    return benchmarksOderAusgabe(argc, argv, "--zeiten", zeitenAusgeben);
}
