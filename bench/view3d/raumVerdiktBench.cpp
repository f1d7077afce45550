// The verdicts of the space engine on 15- and 30-digit coordinates, as one click of
// "Berechne" runs them (with the worked steps): a point against a segment
// (position and distance), two segments, a segment against a plane in
// coordinate form, three planes, a prism and a pyramid with their
// rightness, and a cone cut by a plane. Each with records that carry the
// exact values of the typed numbers, so that the verdict is exact ("Exakt"),
// and with records without them, where the rule for inexact data decides
// ("Gerundet", the way every verdict was decided before the exact one).

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "bench/benchStart.h"
#include "core/Utils.h"
#include "space/vektorR3clss.h"

namespace {

// Turns the typed texts of a case into the records the engine works on. The two switches must be
// set before the first text is read: text(), z() and q() look at them at the moment of the call,
// and v() and e() build on those three. A record made earlier keeps the form it was given.
struct TDaten {
    TEuklidGeoR3 geo{false};
    // Whether the records carry the exact values of the typed numbers.
    bool exakt = false;
    // Whether each decimal is typed with 15 more digits (30 significant).
    bool lang = false;

    // The additional digits go only behind a decimal comma; behind "0" or "1" they would turn the
    // value into a huge whole number. They change the value too: "0,3" becomes
    // "0,3987654321098765". Texts with equally many decimals and the same sign are shifted by the
    // same amount, so differences between such coordinates stay as they were.
    std::string text(const char* t) const
    {
        std::string s = t;
        if (lang && s.find(',') != std::string::npos)
            s += "987654321098765";
        return s;
    }
    long double z(const char* t)
    {
        long double x = 0;
        strToFloatOderTerm(text(t), x);
        return x;
    }
    // An empty result stands for "no exact value known"; that is how the "Gerundet" runs get
    // records without fractions.
    std::optional<mpq_class> q(const char* t) const
    {
        return exakt ? exakterBruch(text(t)) : std::nullopt;
    }
    // The same three texts are read twice, once rounded and once as fractions. exaktAnteil
    // receives the rounded fields after they are stored, together with the fractions, so both must
    // come from the same text in the same order x, y, z.
    TVektorR3 v(const char* x, const char* y, const char* z3)
    {
        TVektorR3 p{z(x), z(y), z(z3)};
        p.exakt = exaktAnteil({p.x, p.y, p.z}, {q(x), q(y), q(z3)});
        return p;
    }
    TEbeneInKoordinaten e(const char* a, const char* b, const char* c, const char* d)
    {
        TEbeneInKoordinaten k{z(a), z(b), z(c), z(d)};
        k.exakt = exaktAnteil({k.a, k.b, k.c, k.d}, {q(a), q(b), q(c), q(d)});
        return k;
    }
};

// aufgabe runs once, outside the timing, and builds the records from d; the callable it returns is
// what the loop measures. That callable holds a reference to d, which works because d lives in
// this function until the loop is over.
template <class TAufgabe>
void messen(benchmark::State& state, TAufgabe aufgabe)
{
    TDaten d;
    d.exakt = state.range(0) != 0;
    d.lang = state.range(1) != 0;
    auto lauf = aufgabe(d);
    for (auto _ : state) {
        // The engine object survives from one iteration to the next, so whatever a run appends to
        // geoListe would pile up and later iterations would work with a longer list. The clearing
        // is part of the measured time.
        d.geo.geoListe.clear();
        lauf();
    }
    state.SetLabel(std::string(d.exakt ? "Exakt" : "Gerundet") + (d.lang ? ", 30 Stellen" : ", 15 Stellen"));
}

void PunktStrecke(benchmark::State& state)
{
    messen(state, [](TDaten& d) {
        // The point is the midpoint of the segment: in units of the ninth decimal it lies (5, 6,
        // 7) from the first end, and the second end lies (10, 12, 14) from it. All coordinates
        // have nine decimals, so the long form keeps this.
        const TVektorR3 p = d.v("123456,789012345", "234567,890123456", "345678,901234567");
        const TPunktePaarR3 s{d.v("123456,789012340", "234567,890123450", "345678,901234560"),
                              d.v("123456,789012350", "234567,890123462", "345678,901234574")};
        return [&d, p, s] {
            TPunktLage lage = TPunktLage::liegtNichtAuf;
            long double abstand = 0;
            benchmark::DoNotOptimize(d.geo.lagePunktStrecke(p, s));
            benchmark::DoNotOptimize(d.geo.abstandStrecke(p, s, lage, abstand));
        };
    });
}

void ZweiStrecken(benchmark::State& state)
{
    messen(state, [](TDaten& d) {
        const TPunktePaarR3 s1{d.v("123456,789012345", "234567,890123456", "345678,901234567"),
                               d.v("123457,789012345", "234569,890123456", "345681,901234567")};
        // Both segments lie on one line and overlap. With A as the start of s1 and (1, 2, 3) as
        // direction, s1 runs from 0 to 1, and s2 from 2 back to 0.2, so they share the stretch
        // from 0.2 to 1.
        const TPunktePaarR3 s2{d.v("123458,789012345", "234571,890123456", "345684,901234567"),
                               d.v("123456,989012345", "234568,290123456", "345679,501234567")};
        return [&d, s1, s2] {
            TLageStreckeStrecke lage = TLageStreckeStrecke::strSchraeg;
            benchmark::DoNotOptimize(d.geo.schnittZweiStrecken(s1, s2, lage));
        };
    });
}

void StreckeEbene(benchmark::State& state)
{
    messen(state, [](TDaten& d) {
        const TEbeneInKoordinaten e =
            d.e("2,12345678901234", "-2,98765432109876", "1,45678901234567", "-1000014,43210987654");
        // The ends differ by (0.1, -0.1, 0.05), a length of 0.15, beside coordinates near a
        // million. The leading digits cancel in the direction vector, which is hard on rounded
        // numbers.
        const TPunktePaarR3 s{d.v("-1000005,99012345", "-999995,940123456", "-999994,780123456"),
                              d.v("-1000005,89012345", "-999996,040123456", "-999994,730123456")};
        return [&d, e, s] {
            TLageStreckeEbene lage = TLageStreckeEbene::streckeSchneidetEbene;
            benchmark::DoNotOptimize(d.geo.schnittStreckeEbene(s, e, lage));
        };
    });
}

void DreiEbenen(benchmark::State& state)
{
    messen(state, [](TDaten& d) {
        const TEbeneInKoordinaten e1 =
            d.e("1,23456789012345", "2,34567890123456", "-3,45678901234567", "123456,789012345");
        const TEbeneInKoordinaten e2 =
            d.e("-2,34567890123456", "1,23456789012345", "4,56789012345678", "-234567,890123456");
        // This plane is given by three vectors, the other two by four coefficients, so the call
        // has to deal with both forms at once.
        const TEbeneR3 e3{d.v("123456,789012345", "234567,890123456", "345678,901234567"),
                          d.v("1,11111111111111", "0,222222222222222", "-3,33333333333333"),
                          d.v("-0,444444444444444", "5,55555555555555", "0,666666666666666")};
        return [&d, e1, e2, e3] {
            TLageDreiEbenen lage = TLageDreiEbenen::alleIdentisch;
            TDreiEbenenInfo info;
            benchmark::DoNotOptimize(d.geo.schnittDreiEbenen(e1, e2, e3, lage, info));
        };
    });
}

void PrismaUndPyramide(benchmark::State& state)
{
    messen(state, [](TDaten& d) {
        const TVektorR3 ort = d.v("123456,789012345", "234567,890123456", "345678,901234567");
        const TVektorR3 s1 = d.v("0,3", "0,4", "0");
        const TVektorR3 s2 = d.v("-0,4", "0,3", "0,5");
        // With the short texts v is perpendicular to both s1 and s2: 0.24 - 0.24 + 0 = 0 and -0.32
        // - 0.18 + 0.5 = 0. The longer texts change the decimals but not "0" and "1", and these
        // products are then no longer zero.
        const TVektorR3 v = d.v("0,8", "-0,6", "1");
        const TVektorR3 spitze = d.v("123456,739012345", "234568,540123456", "345679,651234567");
        return [&d, ort, s1, s2, v, spitze] {
            const TPrisma prisma = d.geo.erzeugePrisma(ort, s1, s2, v, false);
            benchmark::DoNotOptimize(d.geo.istGeraderKoerper(prisma));
            const TPyramide pyramide = d.geo.erzeugePyramide(ort, s1, s2, spitze, false);
            benchmark::DoNotOptimize(d.geo.istGeraderKoerper(pyramide));
        };
    });
}

void Kegelschnitt(benchmark::State& state)
{
    messen(state, [](TDaten& d) {
        const TVektorR3 m = d.v("123456,789012345", "234567,890123456", "345678,901234567");
        const long double r = d.z("0,712345678901234");
        const long double h = d.z("1,31234567890123");
        // Radius and height are plain numbers without room for a fraction, so their exact values
        // travel separately to erzeugeKegel.
        const auto qr = d.q("0,712345678901234");
        const auto qh = d.q("1,31234567890123");
        // The normal (h, 0, r) uses the very texts of height and radius. Its product with (-r, 0,
        // h), a line from rim to apex if the axis runs in z direction, is -hr + rh = 0, so the
        // plane is parallel to that line: the borderline between ellipse and hyperbola, in both
        // text lengths.
        const TEbeneInKoordinaten e = d.e("1,31234567890123", "0", "0,712345678901234", "408261,322595029");
        return [&d, m, r, h, qr, qh, e] {
            // The cone is built inside the measured part, as are the prism and the pyramid above,
            // so their times include the construction.
            const TKegel kegel = d.geo.erzeugeKegel(m, r, h, qr, qh);
            long double neigung = 0, oeffnung = 0;
            TKegelschnitt zusatz = TKegelschnitt::keinSchnitt;
            bool kreis = false;
            TPunktePaarR3 paar;
            benchmark::DoNotOptimize(d.geo.schnittKegelEbene(kegel, e, neigung, oeffnung, zusatz, kreis, paar));
        };
    });
}

}  // namespace

// The first argument switches the exact values on, the second the longer texts; {1, 0} is
// therefore labelled "Exakt, 15 Stellen". The same four combinations are registered for every case
// below.
BENCHMARK(PunktStrecke)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(ZweiStrecken)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(StreckeEbene)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(DreiEbenen)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(PrismaUndPyramide)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(Kegelschnitt)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return benchmarksLaufen(argc, argv);
}
