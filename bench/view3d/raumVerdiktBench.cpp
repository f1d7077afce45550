// The verdicts of the space engine on 15-digit coordinates, as one click of
// "Berechne" runs them (with the worked steps): a point against a segment
// (position and distance), two segments, a segment against a plane in
// coordinate form, three planes, a prism and a pyramid with their
// rightness, and a cone cut by a plane. Each with the typed numbers noted, so
// that the verdict is exact ("Exakt"), and with an empty table, where the
// rule for inexact data decides ("Gerundet", the way every verdict was
// decided before the exact one).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/benchStart.h"
#include "core/Utils.h"
#include "space/vektorR3clss.h"

namespace {

struct TDaten {
    TEuklidGeoR3 geo{false};
    std::vector<std::pair<std::string, long double>> zahlen;

    long double z(const char* text)
    {
        long double x = 0;
        strToFloatOderTerm(text, x);
        zahlen.emplace_back(text, x);
        return x;
    }
    TVektorR3 v(const char* x, const char* y, const char* z3) { return {z(x), z(y), z(z3)}; }
    // The tab's start of a task: the table cleared and every number noted.
    void beginnen(bool exakt)
    {
        geo.geoListe.clear();
        geo.exakteEingaben.leeren();
        if (exakt)
            for (const auto& [text, wert] : zahlen)
                geo.exakteEingaben.merkenText(wert, text);
    }
};

template <class TAufgabe>
void messen(benchmark::State& state, TAufgabe aufgabe)
{
    TDaten d;
    auto lauf = aufgabe(d);
    const bool exakt = state.range(0) != 0;
    for (auto _ : state) {
        d.beginnen(exakt);
        lauf();
    }
    state.SetLabel(exakt ? "Exakt" : "Gerundet");
}

void PunktStrecke(benchmark::State& state)
{
    messen(state, [](TDaten& d) {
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
        const TEbeneInKoordinaten e{d.z("2,12345678901234"), d.z("-2,98765432109876"),
                                    d.z("1,45678901234567"), d.z("-1000014,43210987654")};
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
        const TEbeneInKoordinaten e1{d.z("1,23456789012345"), d.z("2,34567890123456"),
                                     d.z("-3,45678901234567"), d.z("123456,789012345")};
        const TEbeneInKoordinaten e2{d.z("-2,34567890123456"), d.z("1,23456789012345"),
                                     d.z("4,56789012345678"), d.z("-234567,890123456")};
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
        const TEbeneInKoordinaten e{d.z("1,31234567890123"), d.z("0"), d.z("0,712345678901234"),
                                    d.z("408261,322595029")};
        return [&d, m, r, h, e] {
            const TKegel kegel = d.geo.erzeugeKegel(m, r, h);
            long double neigung = 0, oeffnung = 0;
            TKegelschnitt zusatz = TKegelschnitt::keinSchnitt;
            bool kreis = false;
            TPunktePaarR3 paar;
            benchmark::DoNotOptimize(d.geo.schnittKegelEbene(kegel, e, neigung, oeffnung, zusatz, kreis, paar));
        };
    });
}

}  // namespace

BENCHMARK(PunktStrecke)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ZweiStrecken)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(StreckeEbene)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(DreiEbenen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(PrismaUndPyramide)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(Kegelschnitt)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return benchmarksLaufen(argc, argv);
}
