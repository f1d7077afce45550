// The plane engine's position tasks as one button click runs them: the
// typed numbers read with the exact values the records carry, then the task
// with its worked text. Coordinates with 15 digits (12345,6789012345 ...), and
// the same tasks without exact values (the 80-bit path) beside them.

#include "linalg2d/vektorR2clss.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Typed texts of the points P1 ... P4 (x, y each).
const std::vector<std::string> texte = {
    "12345,6789012345", "2345,67890123456", "12345,8789012345", "2346,07890123456",
    "12345,7789012345", "2345,87890123456", "12345,9789012345", "2346,27890123456",
};

struct TEingaben {
    TVektorR2 p[4];
};

// Reads the texts as the tab does: the value, and the exact value the
// point carries when mitExakt.
TEingaben lesen(TEuklidGeoR2& geo, bool mitExakt)
{
    geo.geoListe.clear();
    long double w[8];
    std::optional<mpq_class> q[8];
    for (std::size_t i = 0; i < texte.size(); ++i) {
        std::string t = texte[i];
        for (char& c : t)
            if (c == ',')
                c = '.';
        w[i] = std::strtold(t.c_str(), nullptr);
        if (mitExakt)
            q[i] = exakterBruch(texte[i]);
    }
    TEingaben e;
    for (std::size_t i = 0; i < 4; ++i)
        e.p[i] = TEuklidGeoR2::mitExakt({w[2 * i], w[2 * i + 1]}, q[2 * i], q[2 * i + 1]);
    return e;
}

// A number made from a typed coordinate less 2345, exact with it.
TZahlExakt weniger2345(const TEuklidGeoR2& geo, long double x, const TExakt& e, std::size_t i)
{
    const auto q = geo.zahlExakt(e, i, x);
    return {x - 2345, q ? std::optional<mpq_class>(*q - 2345) : std::nullopt};
}

// The point (a.x; b.y) with the exact values of these coordinates.
TVektorR2 ecke(const TEuklidGeoR2& geo, const TVektorR2& a, const TVektorR2& b)
{
    return TEuklidGeoR2::mitExakt({a.x, b.y}, geo.zahlExakt(a.exakt, 0, a.x), geo.zahlExakt(b.exakt, 1, b.y));
}

TKreisR2 kreis(const TEuklidGeoR2& geo, const TVektorR2& m, const TVektorR2& r)
{
    const TZahlExakt z = weniger2345(geo, r.x, r.exakt, 0);
    return {m, z.x, exaktAnteil({z.x}, {z.q})};
}

TEllipseR2 ellipse(const TEuklidGeoR2& geo, const TVektorR2& m, const TVektorR2& a, const TVektorR2& b)
{
    const TZahlExakt h = weniger2345(geo, a.x, a.exakt, 0), n = weniger2345(geo, b.y, b.exakt, 1);
    return {m, h.x, n.x, exaktAnteil({h.x, n.x}, {h.q, n.q})};
}

// Runs aufgabe on freshly read inputs in every round; argument 1 notes
// their exact values, 0 does not.
template <class Aufgabe>
void messen(benchmark::State& state, Aufgabe aufgabe)
{
    TEuklidGeoR2 geo(false);
    for (auto _ : state)
        aufgabe(geo, lesen(geo, state.range(0) != 0));
}

void zweiStrecken(benchmark::State& state)
{
    messen(state, [](TEuklidGeoR2& geo, const TEingaben& e) {
        TLageStreckeStrecke lage = TLageStreckeStrecke::strWindschief;
        benchmark::DoNotOptimize(geo.schnittZweiStrecken({e.p[0], e.p[1]}, {e.p[2], e.p[3]}, lage));
    });
}

void zweiGeraden(benchmark::State& state)
{
    messen(state, [](TEuklidGeoR2& geo, const TEingaben& e) {
        TLageZweiGeraden lage = TLageZweiGeraden::windschiefeGeraden;
        benchmark::DoNotOptimize(
            geo.schnittZweiGeraden(geo.erzeugeGerade(e.p[0], e.p[1]), geo.erzeugeGerade(e.p[2], e.p[3]), lage));
    });
}

void punktStrecke(benchmark::State& state)
{
    messen(state, [](TEuklidGeoR2& geo, const TEingaben& e) {
        TPunktLage lage = TPunktLage::liegtAuf;
        long double d = 0;
        benchmark::DoNotOptimize(geo.abstandStrecke(e.p[2], {e.p[0], e.p[1]}, lage, d));
    });
}

void zweiKreise(benchmark::State& state)
{
    messen(state, [](TEuklidGeoR2& geo, const TEingaben& e) {
        TLageZweiKreise lage = TLageZweiKreise::identisch;
        long double d = 0;
        const TKreisR2 k1 = kreis(geo, e.p[0], e.p[1]);
        const TKreisR2 k2 = kreis(geo, e.p[2], e.p[3]);
        benchmark::DoNotOptimize(geo.abstandStrecke(k1, k2, lage, d));
        benchmark::DoNotOptimize(geo.schnittZweiKreise(k1, k2, lage));
    });
}

void streckeHalbgerade(benchmark::State& state)
{
    messen(state, [](TEuklidGeoR2& geo, const TEingaben& e) {
        TLageStreckeHalbGerade lage = TLageStreckeHalbGerade::liegenWindSchief;
        const TGeradeR2 strahl{e.p[2], geo.vektorDifferenz(ecke(geo, e.p[3], e.p[0]), ecke(geo, e.p[2], e.p[3]))};
        benchmark::DoNotOptimize(geo.schnittStreckeHalbGerade(strahl, {e.p[0], e.p[1]}, lage));
    });
}

// A point against the ellipse in centre form and in the focal form
// converted from it.
void punktEllipse(benchmark::State& state)
{
    messen(state, [](TEuklidGeoR2& geo, const TEingaben& e) {
        const TEllipseR2 ellipse = ::ellipse(geo, e.p[0], e.p[1], e.p[3]);
        benchmark::DoNotOptimize(geo.lagePunktEllipse(e.p[2], ellipse, true));
        benchmark::DoNotOptimize(geo.lagePunktEllipse(e.p[2], geo.ellipseR2ToEllipseInBrennpunktForm(ellipse)));
    });
}

// A line in parameter form against the ellipse's coordinate form.
void geradeEllipse(benchmark::State& state)
{
    messen(state, [](TEuklidGeoR2& geo, const TEingaben& e) {
        const TEllipseR2 ellipse = ::ellipse(geo, e.p[0], e.p[1], e.p[3]);
        const TEllipseInKoordinaten k = geo.ellipseR2ToEllipseInKoordinaten(ellipse);
        TLageGeradeKreis lage = TLageGeradeKreis::passante;
        benchmark::DoNotOptimize(geo.schnittGeradeEllipse(geo.erzeugeGerade(e.p[2], e.p[3]), k, lage));
    });
}

// Argument 1: with the exact values carried; 0: without.
BENCHMARK(zweiStrecken)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(zweiGeraden)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(punktStrecke)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(zweiKreise)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(streckeHalbgerade)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(punktEllipse)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(geradeEllipse)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
