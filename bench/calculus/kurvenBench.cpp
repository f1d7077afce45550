// Sketching the thirty school functions of kurven.txt the way the analysis
// tab's curve-sketching item does: each term is built and prepared for the
// task once (definition gaps, factorised form), and every iteration
// investigates a fresh copy of it completely (zeros, y-axis point, three
// derivatives, the zeros of the first and second derivative and their
// classification, with every worked line). A line with "|a;b" is sketched
// numerically in [a; b]. kurvenBench.py runs this benchmark and
// SymPy (solveset of f, f' and f'', classification by the derivatives) on
// the same functions, round by round in turn, checks that both find the
// same points and prints the times per function and their ratios.
//
// BM_kurvendiskussionGrad20 sketches polynomials of degree 20 with decimal
// coefficients and multiple zeros, typed multiplied out and factored, the
// same way (they are worked on with their exact coefficients);
// BM_kurvendiskussionHoheExponenten products of powers beyond degree 2000;
// BM_kurvendiskussionHoheSummen sums beyond degree 100, multiplied out, and
// BM_kurvendiskussionHoheSummenGerundet the same on rounded coefficients.
//
//   kurvenBench --punkte   prints the points of every function (one line
//                          each, "KONSTANT" for a constant function)
//                          instead of measuring.

#include "calculus/diffUnit.h"

#include "platform/random.h"
#include "symbolic/Inttermclss.h"

#include "bench/benchStart.h"
#include "bench/listenDatei.h"

#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TBenchFunktion {
    std::string term;
    bool numerisch = false;
    std::string links;
    std::string rechts;
};

// Degree 20: (x^4-1,21)^5, (x^5-0,3)^4 and (x^2-0,49)^5*(x^2-2,25)^5
// multiplied out, and three products of powers.
const char* const grad20[] = {
    "x^20-6,05*x^16+14,641*x^12-17,71561*x^8+10,71794405*x^4-2,5937424601",
    "x^20-1,2*x^15+0,54*x^10-0,108*x^5+0,0081",
    "x^20-13,7*x^18+80,5885*x^16-266,12524*x^14+542,2892213*x^12-707,9388012124*x^10+"
    "597,87386648325*x^8-323,47689250275*x^6+107,9962975345078125*x^4-20,24113957991015625*x^2+"
    "1,62889462677744140625",
    "(x-0,7)^5*(x+1,2)^5*(x-2,5)^10",
    "(x-2001)^6*(x-2004)^4*(x-2002,5)^10",
    "0,5*(x-0,7)^8*(x+1,2)^12",
};

// Products of powers with exponents beyond 2000, worked on exactly with
// their exponents as numbers.
const char* const hoheExponenten[] = {
    "(x-0,7)^2001*(x+1,2)^2",
    "(x-0,7)^2001*(x-0,2)^3*(x+1,2)^2",
    "(x-2001)^3000*(x-2004)^3",
    "(x-0,7)^1000000*(x+1,2)^3*(x-2)^5",
};

// Sums beyond degree 100, multiplied out by the reader: sums of powers of
// one linear term, sparse sums ((x^300-1)^2*(x-0,5) typed multiplied out)
// and a power of a year typed multiplied out (ausmultipliziertePotenz
// builds its text). All of them are worked on exactly, beyond degree 500
// as far as their size and the work a click may cost allow:
// (x-0,7)^1000-x and x^3000-3*x^2+0,1, which took a few seconds, are
// refused within about a second (counter abgelehnt).
const char* const hoheSummen[] = {
    "(x+0,3)^120-(x+0,3)^2",
    "x^150-3*x^2+0,1",
    "x^300-3*x^2+0,1",
    "(x-0,7)^500-x",
    "x^1000-2*x^500+0,5",
    "x^2000-3*x^2+0,1",
    "(x-0,7)^150-x",
    "(x-0,7)^200-x",
    "(x-0,7)^300-x",
    "x^601-0,5*x^600-2*x^301+x^300+x-0,5",
    "(x-0,7)^600-x",
    "(x-0,7)^1000-x",
    "x^3000-3*x^2+0,1",
};

// (x-c)^n multiplied out, as a pupil would type it.
std::string ausmultipliziertePotenz(long c, unsigned long n)
{
    std::string text;
    mpz_class b;
    for (unsigned long k = n + 1; k-- > 0;) {
        // binomial(n, k) * (-c)^(n-k) * x^k
        mpz_bin_uiui(b.get_mpz_t(), n, k);
        mpz_class p;
        mpz_ui_pow_ui(p.get_mpz_t(), static_cast<unsigned long>(c), n - k);
        b *= p;
        const bool minus = (n - k) % 2 == 1;
        text += minus ? "-" : (text.empty() ? "" : "+");
        const std::string potenz = k == 0 ? "" : k == 1 ? "x" : "x^" + std::to_string(k);
        if (k == 0)
            text += b.get_str();
        else
            text += b == 1 ? potenz : b.get_str() + "*" + potenz;
    }
    return text;
}

std::vector<TBenchFunktion> benchFunktionen()
{
    std::vector<TBenchFunktion> funktionen;
    for (const std::string& zeile : listenZeilen(QUADRIVO_KURVEN)) {
        const TListenFall fall = listenFall(zeile);
        funktionen.push_back({fall.term, fall.intervall, fall.links, fall.rechts});
    }
    return funktionen;
}

// The tab as the engine sees it: the interval edits, nothing shown.
struct TStilleAnzeige : TAnalysisAnzeige {
    std::string links;
    std::string rechts;
    void loesungswegZeile(const std::string&) override {}
    void ergebnisZeile(const std::string&) override {}
    void meldung(const std::string&) override {}
    std::string text(const std::string& name) const override
    {
        if (name == "LabeledEditLinkeGrenze")
            return links;
        if (name == "LabeledEditRechteGrenze")
            return rechts;
        return {};
    }
};

// A function as the tab has it when the sketch starts: the term built and
// prepared for the task, with its definition gaps and interval.
struct TVorbereitet {
    // the text as typed, which the sketch reads a polynomial from
    std::string eingabe;
    bool numerisch = false;
    long double links = 0;
    long double rechts = 0;
    std::unique_ptr<TIntTermTree> baum;
    std::unique_ptr<TSortListe> luecken;
};

TVorbereitet vorbereiten(const TBenchFunktion& f)
{
    TStilleAnzeige anzeige;
    anzeige.links = f.links;
    anzeige.rechts = f.rechts;
    TDiffMethoden m;
    m.anzeige = &anzeige;
    m.berechnungAnalysis = f.numerisch ? TBerechnungAnalysis::berechneUntersuchungNumerisch
                                       : TBerechnungAnalysis::berechneUntersuchung;
    TVorbereitet v;
    v.eingabe = f.term;
    v.numerisch = f.numerisch;
    if (m.aufbauen(f.term, "", "x", 0, "LabeledEditFunktion", m.funktionsTermtree).empty())
        return v;
    v.links = m.grlinks;
    v.rechts = m.grrechts;
    v.baum = std::move(m.funktionsTermtree);
    v.luecken.reset(m.listeVonLuecken.copy());
    return v;
}

std::vector<TVorbereitet> vorbereiteteFunktionen()
{
    std::vector<TVorbereitet> alle;
    for (const TBenchFunktion& f : benchFunktionen())
        alle.push_back(vorbereiten(f));
    return alle;
}

// The analysis object with the typed text set as aufbauen sets it.
struct TBenchMethoden : TDiffMethoden {
    void eingabeSetzen(const std::string& text) { funktionsEingabe = text; }
};

struct TSkizze {
    bool gelungen = false;
    bool konstante = false;
    std::unique_ptr<TSortListe> punkte;
};

// The sketch itself, on fresh copies of the prepared term and its gaps;
// mitUnendlich adds the behaviour at infinity that the task writes after
// the points.
TSkizze skizzieren(const TVorbereitet& v, bool mitUnendlich = false, bool gerundet = false)
{
    TSkizze s;
    if (v.baum == nullptr)
        return s;
    TStilleAnzeige anzeige;
    TBenchMethoden m;
    m.anzeige = &anzeige;
    // without the typed text the sketch knows no exact polynomial and
    // searches on the rounded coefficients of the term
    if (!gerundet)
        m.eingabeSetzen(v.eingabe);
    m.berechnungAnalysis = v.numerisch ? TBerechnungAnalysis::berechneUntersuchungNumerisch
                                       : TBerechnungAnalysis::berechneUntersuchung;
    m.grlinks = v.links;
    m.grrechts = v.rechts;
    m.funktionsTermtree.reset(v.baum->copy());
    TSortListe* luecken = v.luecken->copy();
    m.listeVonLuecken.merge(luecken);
    delete luecken;
    std::string erste, zweite, dritte;
    bool anwendbar = false;
    s.gelungen = m.kurvendiskussion(*m.funktionsTermtree, TDiskussion::vollstaendig, v.numerisch,
                                    m.grlinks, m.grrechts, erste, zweite, dritte, s.punkte,
                                    anwendbar, s.konstante);
    if (mitUnendlich)
        m.grenzWertBestimmungDiskussion();
    return s;
}

// One function by its number (0 to 29).
void BM_kurvendiskussionEinzeln(benchmark::State& state)
{
    RandomSeed(1);
    const auto funktionen = vorbereiteteFunktionen();
    const auto i = static_cast<std::size_t>(state.range(0));
    if (i >= funktionen.size()) {
        state.SkipWithError("no such function");
        return;
    }
    state.SetLabel(funktionen[i].baum != nullptr
                       ? funktionen[i].baum->gettermstring(TZahlDarstellung::alsDezimalZahl)
                       : std::string("refused"));
    for (auto _ : state) {
        TSkizze s = skizzieren(funktionen[i]);
        benchmark::DoNotOptimize(s.punkte);
    }
}

// All thirty, one after the other; proFunktion is the time per function.
void BM_kurvendiskussionAlle(benchmark::State& state)
{
    RandomSeed(1);
    const auto funktionen = vorbereiteteFunktionen();
    if (funktionen.empty()) {
        state.SkipWithError("the function list was not found or is empty");
        return;
    }
    for (auto _ : state)
        for (const auto& f : funktionen) {
            TSkizze s = skizzieren(f);
            benchmark::DoNotOptimize(s.punkte);
        }
    state.counters["proFunktion"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(funktionen.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One polynomial of degree 20 by its number (0 to 5).
void BM_kurvendiskussionGrad20(benchmark::State& state)
{
    RandomSeed(1);
    const auto i = static_cast<std::size_t>(state.range(0));
    const TVorbereitet v = vorbereiten({grad20[i], false, "", ""});
    state.SetLabel(grad20[i]);
    if (v.baum == nullptr) {
        state.SkipWithError("refused");
        return;
    }
    for (auto _ : state) {
        TSkizze s = skizzieren(v);
        if (!s.gelungen || s.punkte == nullptr || s.punkte->empty()) {
            state.SkipWithError("no points");
            return;
        }
        benchmark::DoNotOptimize(s.punkte);
    }
}

// Times whole sketches of v with the behaviour at infinity; a refused term
// or a sketch without points is an error, except a sketch refused for its
// work where that may happen (ablehnungMoeglich).
void skizzeMessen(benchmark::State& state, const TVorbereitet& v, bool gerundet = false,
                  bool ablehnungMoeglich = false)
{
    if (v.baum == nullptr) {
        state.SkipWithError("refused");
        return;
    }
    for (auto _ : state) {
        TSkizze s = skizzieren(v, true, gerundet);
        if (!s.gelungen && ablehnungMoeglich) {
            state.counters["abgelehnt"] = 1;
            continue;
        }
        if (!s.gelungen || s.punkte == nullptr || s.punkte->empty()) {
            state.SkipWithError("no points");
            return;
        }
        benchmark::DoNotOptimize(s.punkte);
    }
}

// One product of high powers by its number (0 to 3), the behaviour at
// infinity included.
void BM_kurvendiskussionHoheExponenten(benchmark::State& state)
{
    RandomSeed(1);
    const auto i = static_cast<std::size_t>(state.range(0));
    const TVorbereitet v = vorbereiten({hoheExponenten[i], false, "", ""});
    state.SetLabel(hoheExponenten[i]);
    skizzeMessen(state, v);
}

// One sum beyond degree 100 by its number (0 to 12; 13 is (x-2001)^101
// multiplied out, which the sketch refuses: its first derivative is a term
// of more than 100 elements), the behaviour at infinity included; gerundet
// searches on rounded coefficients, as the sketch does beyond the size of
// the exact path (and did beyond degree 500), for the figures to set
// beside those of the exact path.
void hoheSummeMessen(benchmark::State& state, bool gerundet)
{
    RandomSeed(1);
    const auto i = static_cast<std::size_t>(state.range(0));
    const std::string text = i < std::size(hoheSummen) ? std::string(hoheSummen[i]) : ausmultipliziertePotenz(2001, 101);
    const TVorbereitet v = vorbereiten({text, false, "", ""});
    state.SetLabel(i < std::size(hoheSummen) ? text : "(x-2001)^101 multiplied out");
    skizzeMessen(state, v, gerundet, true);
}

void BM_kurvendiskussionHoheSummen(benchmark::State& state)
{
    hoheSummeMessen(state, false);
}

void BM_kurvendiskussionHoheSummenGerundet(benchmark::State& state)
{
    hoheSummeMessen(state, true);
}

char kuerzel(TPunktArt art)
{
    switch (art) {
    case TPunktArt::SchnittpunktXAchse:
        return 'N';
    case TPunktArt::SchnittpunktYAchse:
        return 'Y';
    case TPunktArt::Hochpunkt:
        return 'H';
    case TPunktArt::Tiefpunkt:
        return 'T';
    case TPunktArt::Sattelpunkt:
    case TPunktArt::SattelpunktRL:
    case TPunktArt::SattelpunktLR:
        return 'S';
    case TPunktArt::Wendepunkt:
    case TPunktArt::WendepunktRL:
    case TPunktArt::WendepunktLR:
        return 'W';
    case TPunktArt::SonstigerPunkt:
    case TPunktArt::UnsichtbarerPunkt:
    case TPunktArt::Schnittpunkt:
    case TPunktArt::PunktErsteNull:
    case TPunktArt::PunktZweiteNull:
    case TPunktArt::Randminimum:
    case TPunktArt::Randmaximum:
        break;
    }
    return '?';
}

// The points of every function, for the comparison with SymPy (machine
// text with a decimal point, not shown to a user): kind:x:y per point.
int punkteAusgeben()
{
    RandomSeed(1);
    for (const auto& v : vorbereiteteFunktionen()) {
        const TSkizze s = skizzieren(v);
        if (s.konstante) {
            std::printf("KONSTANT\n");
            continue;
        }
        if (!s.gelungen) {
            std::printf("FEHLER\n");
            continue;
        }
        std::string zeile;
        for (int i = 0; i < s.punkte->count(); ++i) {
            const TPunkt& p = static_cast<const TTPunkt*>(s.punkte->getElemN(i))->punkt;
            char text[96];
            std::snprintf(text, sizeof text, "%c:%.17Lg:%.17Lg", kuerzel(p.art), p.v.x, p.v.y);
            zeile += (zeile.empty() ? "" : " ") + std::string(text);
        }
        std::printf("%s\n", zeile.c_str());
    }
    return 0;
}

}  // namespace

BENCHMARK(BM_kurvendiskussionAlle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_kurvendiskussionEinzeln)->DenseRange(0, 29)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_kurvendiskussionGrad20)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_kurvendiskussionHoheExponenten)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_kurvendiskussionHoheSummen)->DenseRange(0, 13)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_kurvendiskussionHoheSummenGerundet)->DenseRange(0, 13)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return benchmarksOderAusgabe(argc, argv, "--punkte", punkteAusgeben);
}
