// The wireframes of surfaces z = f(x;y), solids of revolution and conic
// sections.

#include "view3d/DreiDclss.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/Utils.h"
#include "core/simptermclss.h"
#include "space/vektorR3Element.h"

namespace {

// Builds wireframes as polylines in the member liste: the cut of a plane with a cone, a grid of
// lines over z = f(x;y), and circles plus profile curves of a rotated function. Each constructor
// sets bezeichnung and fills liste; the cone cut puts its points straight into liste, whereas the
// other two insert one sub-list per line. Geometry comes from the shared engine geo(), and
// function values come from the term tree, whose noError() is asked after each treeValue. A value
// that fails or is not finite adds no point.
constexpr long double pi = std::numbers::pi_v<long double>;

// The samples from a to b at the step s, the last one b itself (taken once);
// with more than maxFlaechenStuetzstellen steps the step grows to fit.
std::vector<long double> stuetzstellen(long double a, long double b, long double s)
{
    std::vector<long double> werte;
    // With b <= a the loop ends at once and the result is b alone. For a = 0, b = 1, s = 0.25 it
    // is 0, 0.25, 0.5, 0.75 and then 1.
    if (b - a > s * maxFlaechenStuetzstellen)
        s = (b - a) / maxFlaechenStuetzstellen;
    for (int i = 0;; ++i) {
        // Computed from the index instead of by repeated addition, so that rounding errors do not
        // pile up over many steps.
        const long double v = a + i * s;
        if (v >= b)
            break;
        werte.push_back(v);
    }
    werte.push_back(b);
    return werte;
}

}  // namespace

T3DKegelschnitt::T3DKegelschnitt(const TKegel& kegel, const TEbeneR3& ebene, int eckenAnz)
{
    bezeichnung = TBezeichnung::kegelSchnitt;
    TEuklidGeoR3& g = geo();
    const TVektorR3& a = kegel.spitze;
    // A plane through the apex gives straight edges instead of a curve. The list then starts with
    // the marker string "Dreieck", followed by the apex and up to two points of the base circle,
    // so a reader has to check the first element's type.
    if (ohneSchritte(g, [&] { return g.lagePunktEbene(a, ebene); }) == TPunktLage::liegtAuf) {
        liste.insertLast(new TString("Dreieck"));
        punktAnfuegen(liste, a);
        TLageKreisEbene lage = TLageKreisEbene::kreisSchraegZurEbene;
        const TPunktePaarR3 punkte =
            ohneSchritte(g, [&] { return g.schnittKreisEbene(kegel.grundkreis, ebene, lage); });
        if (lage == TLageKreisEbene::kreisSchneidetEbene) {
            punktAnfuegen(liste, punkte.punkt1);
            // Coinciding cut points are stored once, which leaves the apex and a single rim point.
            if (!g.sindIdentisch(punkte.punkt1, punkte.punkt2))
                punktAnfuegen(liste, punkte.punkt2);
        }
        return;
    }
    // The rim polyline only supplies the segment ends and never enters liste, so it is released
    // when the constructor ends.
    std::unique_ptr<TListe> rand(kreisPolylinie(kegel.grundkreis, eckenAnz));
    // The engine's cut of the segment from the apex to each corner of the
    // base circle, or a gap where it finds none.
    for (rand->reset(); TBase* e = rand->getElem(); rand->advance()) {
        const TVektorR3& p = static_cast<TVektorR3Class*>(e)->vektorR3;
        TLageStreckeEbene lage = TLageStreckeEbene::streckeEchtParallelZurEbene;
        const TVektorR3 s = ohneSchritte(g, [&] { return g.schnittStreckeEbene({a, p}, ebene, lage); });
        // The gap entry keeps the points before and after it from becoming neighbours in the list,
        // which would suggest an edge where the plane misses the cone.
        if (lage == TLageStreckeEbene::streckeSchneidetEbene)
            punktAnfuegen(liste, s);
        else
            liste.insertLast(new TBoolean(false));
    }
}

T3DGraphXY::T3DGraphXY(TSimpTermTree& t, const TVektorR2& lu, const TVektorR2& ro, int dichte)
{
    bezeichnung = TBezeichnung::graphXY;
    // A larger dichte means a coarser grid: 1 gives the step 0.25, 4 gives 1. Zero and negative
    // values count as 1, which keeps the step positive.
    const long double schritt = std::max(dichte, 1) / 4.0L;
    const std::vector<long double> xs = stuetzstellen(rundeInteger(lu.x), rundeInteger(ro.x), schritt);
    const std::vector<long double> ys = stuetzstellen(rundeInteger(lu.y), rundeInteger(ro.y), schritt);
    // Runs along one grid line, with x held at fest if xFest is set and y otherwise. Failing
    // points are left out without a gap mark, so the points on either side follow each other
    // directly.
    auto linie = [&](bool xFest, long double fest, const std::vector<long double>& laeufe) {
        auto* l = new TListe();
        for (long double v : laeufe) {
            const long double x = xFest ? fest : v;
            const long double y = xFest ? v : fest;
            const long double z = t.treeValue(x, y);
            if (t.noError() && std::isfinite(z))
                punktAnfuegen(*l, {x, y, z});
        }
        // A line without a single valid point is not handed to liste and must be freed here.
        if (l->empty())
            delete l;
        else
            liste.insertLast(l);
    };
    for (long double x : xs)
        linie(true, x, ys);
    for (long double y : ys)
        linie(false, y, xs);
}

int T3DRotationsKoerper::profilSchritte(long double laenge)
{
    // The step count grows with the square of the length, within 100 to 1000: length 3 gives 90,
    // raised to 100, length 5 gives 250, and from length 10 on it stays 1000.
    const long double n = 10 * laenge * laenge;
    return static_cast<int>(std::clamp(n, 100.0L, 1000.0L));
}

T3DRotationsKoerper::T3DRotationsKoerper(TSimpTermTree& t, long double linkeGrenze,
                                         long double rechteGrenze, int faktor, int anzKreise)
{
    bezeichnung = TBezeichnung::rotationskoerper;
    erzeugen(t, linkeGrenze, rechteGrenze, faktor, anzKreise);
}

T3DRotationsKoerper::T3DRotationsKoerper(TListe& abschnitte, int faktor, int anzKreise)
{
    bezeichnung = TBezeichnung::rotationskoerper;
    // The list is read in triples of term, left bound and right bound. An incomplete rest is
    // ignored and a triple with a wrong type is skipped; each valid triple adds its own circles
    // and four curves.
    for (int i = 0; i + 2 < abschnitte.count(); i += 3) {
        auto* t = dynamic_cast<TSimpTermTree*>(abschnitte.getElemN(i));
        auto* links = dynamic_cast<TExtended*>(abschnitte.getElemN(i + 1));
        auto* rechts = dynamic_cast<TExtended*>(abschnitte.getElemN(i + 2));
        if (t && links && rechts)
            erzeugen(*t, links->getValue(), rechts->getValue(), faktor, anzKreise);
    }
}

void T3DRotationsKoerper::erzeugen(TSimpTermTree& t, long double a, long double b, int faktor,
                                   int anzKreise)
{
    TEuklidGeoR3& g = geo();
    // At least two circles, so that n - 1 below is never zero and both ends of the interval get a
    // sample.
    const int n = std::max(anzKreise, 2);
    for (int k = 0; k < n; ++k) {
        const long double x = a + (b - a) * k / (n - 1);
        const long double y = t.treeValue(x);
        if (!t.noError() || !std::isfinite(y))
            continue;
        // Bounded before rounding: the rounding saturates a huge negative
        // radius at the smallest int, whose absolute value does not exist.
        const int m = rundeInteger(std::min(std::fabs(faktor * y), static_cast<long double>(maxKreisEcken)));
        // A radius near zero rounds to no corners; skipping it also avoids the division by m
        // below.
        if (m == 0)
            continue;
        auto* kreis = new TListe();
        // Runs to m inclusive, so the last point returns to the first and closes the polygon: m =
        // 4 gives 0, 90, 180, 270 and 360 degrees.
        for (int c = 0; c <= m; ++c)
            punktAnfuegen(*kreis, g.drehenUmXAchse({x, y, 0}, 2 * pi / m * c));
        liste.insertLast(kreis);
    }
    // The profile and its copies turned by 90, 180 and 270 degrees. All four lists are inserted at
    // the end, even when they stay empty because b <= a.
    TListe* kurven[4] = {new TListe(), new TListe(), new TListe(), new TListe()};
    // Samples from a to b at equal steps, b itself the last.
    const int schritte = profilSchritte(b - a);
    if (b > a) {
        for (int i = 0; i <= schritte; ++i) {
            // The last sample is b itself, since a rounded value could land just outside the
            // term's domain.
            const long double x = i == schritte ? b : a + (b - a) * i / schritte;
            const long double y = t.treeValue(x);
            if (!t.noError() || !std::isfinite(y))
                continue;
            const TVektorR3 p{x, y, 0};
            punktAnfuegen(*kurven[0], p);
            for (int q = 1; q < 4; ++q)
                punktAnfuegen(*kurven[q], g.drehenUmXAchse(p, q * pi / 2));
        }
    }
    for (TListe* k : kurven)
        liste.insertLast(k);
}
