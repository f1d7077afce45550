// The wireframes of points, segments, arrows, axes, polygons, planes, lines,
// circles, arcs, regular polygons and the solids with flat faces.
// Spheres, cones and tubes are in DreiDclss_runde.cpp; surfaces, solids of
// revolution and conic sections in DreiDclss_flaechen.cpp.

#include "view3d/DreiDclss.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Utils.h"
#include "space/vektorR3Element.h"
#include "view3d/drahtPunkt.h"

namespace {
constexpr long double pi = std::numbers::pi_v<long double>;

struct TKosSin {
    long double c;
    long double s;
};

// cos and sin of k * 2pi/ecken for k = 0..ecken (the last exactly 1 and 0).
// A redraw turns hundreds of circles with the same corner count, so the
// last few tables are kept; the values are those of computing them afresh.
const std::vector<TKosSin>& eckenTabelle(int ecken)
{
    struct TEintrag {
        int ecken;
        std::vector<TKosSin> werte;
    };
    static thread_local std::vector<TEintrag> tabellen;
    for (std::size_t i = 0; i < tabellen.size(); ++i) {
        if (tabellen[i].ecken == ecken) {
            if (i != 0)
                std::swap(tabellen[i], tabellen[0]);
            return tabellen[0].werte;
        }
    }
    constexpr std::size_t behalten = 8;
    if (tabellen.size() == behalten)
        tabellen.pop_back();
    std::vector<TKosSin> werte(static_cast<std::size_t>(ecken) + 1);
    const long double schritt = 2 * pi / ecken;
    for (int i = 0; i < ecken; ++i)
        werte[static_cast<std::size_t>(i)] = {std::cos(i * schritt), std::sin(i * schritt)};
    werte[static_cast<std::size_t>(ecken)] = {1, 0};
    tabellen.insert(tabellen.begin(), TEintrag{ecken, std::move(werte)});
    return tabellen[0].werte;
}

// The values of a few long doubles, compared and hashed by their bits (the
// ten bytes of value each, not the padding): equal keys give bit for bit
// equal results of the same computation.
template <std::size_t N>
struct TBitSchluessel {
    std::array<long double, N> werte;
    bool zusatz = false;

    static constexpr std::size_t wertBytes = 10;
    static_assert(sizeof(long double) >= wertBytes);

    bool operator==(const TBitSchluessel& b) const
    {
        if (zusatz != b.zusatz)
            return false;
        for (std::size_t i = 0; i < N; ++i)
            if (std::memcmp(&werte[i], &b.werte[i], wertBytes) != 0)
                return false;
        return true;
    }
    struct THash {
        std::size_t operator()(const TBitSchluessel& k) const
        {
            std::array<char, N * wertBytes + 1> bytes{};
            for (std::size_t i = 0; i < N; ++i)
                std::memcpy(bytes.data() + i * wertBytes, &k.werte[i], wertBytes);
            bytes[N * wertBytes] = k.zusatz ? 1 : 0;
            return std::hash<std::string_view>{}(std::string_view(bytes.data(), bytes.size()));
        }
    };
};

// The results of a pure computation by their arguments, kept across
// redraws: a change of the viewer's distance changes the corner counts of
// the circles and arcs but not their centres, radii and directions, and the
// cross products of those (exact to the last bit, and slow) need not be
// done again. Bounded: when full, it starts afresh.
template <std::size_t N, class W>
class TRahmenSpeicher {
public:
    template <class B>
    const W& holen(const TBitSchluessel<N>& k, B berechnen)
    {
        if (const auto it = eintraege.find(k); it != eintraege.end())
            return it->second;
        if (eintraege.size() >= hoechstens)
            eintraege.clear();
        return eintraege.emplace(k, berechnen()).first->second;
    }

private:
    static constexpr std::size_t hoechstens = 4096;
    std::unordered_map<TBitSchluessel<N>, W, typename TBitSchluessel<N>::THash> eintraege;
};

// A circle's start vector (radius times the unit of the plane's first
// direction) and that vector turned by 90 degrees in the plane (unit normal
// times it).
struct TKreisRahmen {
    TVektorR3 s;
    TVektorR3 q;
};

// An arc's unit axis a, the start's offset v from the centre, a x v and a*v.
struct TBogenRahmen {
    TVektorR3 a;
    TVektorR3 v;
    TVektorR3 q;
    long double av;
};

}  // namespace

T3DObjekt::T3DObjekt() : euklidGeoR3(std::make_unique<TEuklidGeoR3>(false)) {}

T3DObjekt::~T3DObjekt() = default;

void T3DObjekt::punktAnfuegen(TListe& l, const TVektorR3& p)
{
    l.insertLast(new TDrahtPunkt(p));
}

TListe* T3DObjekt::strecke(const TVektorR3& p1, const TVektorR3& p2)
{
    auto* l = new TListe();
    punktAnfuegen(*l, p1);
    punktAnfuegen(*l, p2);
    return l;
}

TKreisR3 T3DObjekt::kreis(const TVektorR3& mitte, long double radius, const TVektorR3& r1,
                          const TVektorR3& r2)
{
    TKreisR3 k;
    k.ebene = {mitte, r1, r2};
    k.mittelpunkt = mitte;
    k.radius = radius;
    return k;
}

TListe* T3DObjekt::kreisPolylinie(const TKreisR3& k, int eckenAnz)
{
    // The start vector s turned about the unit normal n by -k*step (the
    // engine's sense of drehenUmAchseDurchNull): cos*s - sin*(n x s), one
    // sine and cosine per corner instead of a rotation matrix.
    TEuklidGeoR3& g = geo();
    const TVektorR3& r1 = k.ebene.richtungsVektor1;
    const TVektorR3& r2 = k.ebene.richtungsVektor2;
    thread_local TRahmenSpeicher<7, TKreisRahmen> rahmen;
    const TKreisRahmen& f =
        rahmen.holen({{r1.x, r1.y, r1.z, r2.x, r2.y, r2.z, k.radius}}, [&] {
            const TVektorR3 n = g.normiert(g.vektorProdukt(r1, r2));
            const TVektorR3 s = g.skalarMultiplikation(k.radius, g.normiert(r1));
            return TKreisRahmen{s, g.vektorProdukt(n, s)};
        });
    const TVektorR3 s = f.s;
    const TVektorR3 q = f.q;
    const int ecken = eckenAnz <= 0 ? 2 : std::min(eckenAnz, maxKreisEcken);
    const TVektorR3& m = k.mittelpunkt;
    auto* l = new TListe();
    for (const TKosSin& w : eckenTabelle(ecken)) {
        const long double c = w.c;
        const long double si = w.s;
        punktAnfuegen(*l, g.erzeugeVektor(m.x + c * s.x - si * q.x, m.y + c * s.y - si * q.y,
                                          m.z + c * s.z - si * q.z));
    }
    return l;
}

T3DPunkt::T3DPunkt(const TVektorR3& p)
{
    bezeichnung = TBezeichnung::punkt;
    punktAnfuegen(liste, p);
}

T3DStrecke::T3DStrecke(const TPunktePaarR3& streckeR3)
{
    bezeichnung = TBezeichnung::strecke;
    punktAnfuegen(liste, streckeR3.punkt1);
    punktAnfuegen(liste, streckeR3.punkt2);
}

T3DPfeil::T3DPfeil(const TPunktePaarR3& streckeR3)
{
    bezeichnung = TBezeichnung::pfeil;
    TEuklidGeoR3& g = geo();
    const TVektorR3& p1 = streckeR3.punkt1;
    const TVektorR3& p2 = streckeR3.punkt2;
    const TVektorR3 d = g.vektorDifferenz(p2, p1);
    TKegel kopf;
    kopf.spitze = p2;
    if (g.istNullVektor(d)) {
        kopf.grundkreis = kreis(p2, 0, {0, 1, 0}, {0, 0, 1});
    } else {
        const TVektorR3 c = g.vektorSumme(p1, g.skalarMultiplikation(0.97L, d));
        const TPunktePaarR3 w = g.senkrechteVektoren(d);
        kopf.grundkreis = kreis(c, g.betrag(g.vektorDifferenz(c, p2)) / 3, w.punkt1, w.punkt2);
    }
    liste.insertLast(strecke(p1, p2));
    T3DKegel kegel(kopf, 10, 10, 20);
    liste.insertLast(kegel.liste.copy());
}

long double T3DKoordinatenSystem::tickWert(long double radius)
{
    struct Stufe {
        long double unter;
        long double wert;
    };
    static constexpr Stufe stufen[] = {{0.1L, 0.001L}, {0.5L, 0.005L}, {1, 0.01L}, {2, 0.05L},
                                       {4, 0.1L},      {10, 0.5L},     {240, 1},   {600, 5},
                                       {2000, 10},     {5000, 50},     {10000, 100}};
    for (const Stufe& s : stufen)
        if (radius < s.unter)
            return s.wert;
    return 500;
}

T3DKoordinatenSystem::T3DKoordinatenSystem(long double hoch, long double breit, long double radius)
{
    bezeichnung = TBezeichnung::koordinatensystem;
    auto achse = [&](const TVektorR3& von, const TVektorR3& bis, const TVektorR3& beschriftung) {
        T3DPfeil pfeil({von, bis});
        liste.insertLast(pfeil.liste.copy());
        punktAnfuegen(liste, beschriftung);
    };
    achse({-breit, 0, 0}, {breit, 0, 0}, {1.02L * breit, 0, 0});
    achse({0, -hoch, 0}, {0, hoch, 0}, {0, 1.02L * hoch, 0});
    achse({0, 0, -hoch}, {0, 0, hoch}, {0, 0, 1.1L * hoch});
    const long double c = tickWert(radius);
    liste.insertLast(strecke({-0.03L * breit, 0, c}, {0.03L * breit, 0, c}));
    punktAnfuegen(liste, {0.04L * breit, 0, 1.1L * c});
    liste.insertLast(new TString(floatToDezimalStr(c)));
}

T3DPolygon::T3DPolygon(TListe& l, bool mitBezeichnung, bool mitPunkten)
{
    bezeichnung = mitBezeichnung ? TBezeichnung::polygonMitBezeichnung : TBezeichnung::polygon;
    polygonMitPunkte = mitPunkten;
    liste.concatCopy(l);
    if (l.empty())
        return;
    liste.insertLast(l.getElemFirst()->copy());
    if (mitBezeichnung && l.count() > 1)
        liste.insertLast(l.getElemN(1)->copy());
}

T3DPlaton::T3DPlaton(TListe& platon)
{
    bezeichnung = TBezeichnung::platonisch;
    liste.concatCopy(platon);
}

T3DEbene::T3DEbene(const TEbeneR3& e)
{
    bezeichnung = TBezeichnung::ebene;
    TEuklidGeoR3& g = geo();
    const TVektorR3& o = e.ortsVektor;
    const TVektorR3& r1 = e.richtungsVektor1;
    const TVektorR3& r2 = e.richtungsVektor2;
    punktAnfuegen(liste, g.vektorDifferenz(g.vektorDifferenz(o, r1), r2));
    punktAnfuegen(liste, g.vektorDifferenz(g.vektorSumme(o, r1), r2));
    punktAnfuegen(liste, g.vektorSumme(g.vektorSumme(o, r1), r2));
    punktAnfuegen(liste, g.vektorSumme(g.vektorDifferenz(o, r1), r2));
}

T3DGerade::T3DGerade(const TGeradeR3& gerade)
{
    bezeichnung = TBezeichnung::gerade;
    TEuklidGeoR3& g = geo();
    punktAnfuegen(liste, gerade.ortsVektor);
    punktAnfuegen(liste, g.vektorSumme(gerade.ortsVektor, gerade.richtungsVektor));
    punktAnfuegen(liste, g.vektorDifferenz(gerade.ortsVektor, gerade.richtungsVektor));
}

T3DHalbGerade::T3DHalbGerade(const TGeradeR3& gerade)
{
    bezeichnung = TBezeichnung::halbgerade;
    punktAnfuegen(liste, gerade.ortsVektor);
    punktAnfuegen(liste, geo().vektorSumme(gerade.ortsVektor, gerade.richtungsVektor));
}

T3DKreis::T3DKreis(const TKreisR3& kreisR3, int eckenAnz)
{
    bezeichnung = TBezeichnung::kreis;
    TListe* l = kreisPolylinie(kreisR3, eckenAnz);
    liste.concat(l);
}

T3DNeck::T3DNeck(const TNeckR3& nEckR3)
{
    const long double umkreis = nEckR3.seite / (2 * std::sin(pi / nEckR3.n));
    aufbauen(nEckR3, geo().vektorSumme(nEckR3.mittelpunkt,
                                       geo().skalarMultiplikation(
                                           umkreis, geo().normiert(nEckR3.ebene.richtungsVektor1))));
}

T3DNeck::T3DNeck(const TNeckR3& nEckR3, const TVektorR3& ecke)
{
    aufbauen(nEckR3, ecke);
}

void T3DNeck::aufbauen(const TNeckR3& nEckR3, const TVektorR3& ersteEcke)
{
    bezeichnung = TBezeichnung::neck;
    TEuklidGeoR3& g = geo();
    const TGeradeR3 achse{
        nEckR3.mittelpunkt,
        g.normiert(g.vektorProdukt(nEckR3.ebene.richtungsVektor1, nEckR3.ebene.richtungsVektor2))};
    const int n = std::max(nEckR3.n, 1);
    for (int k = 0; k <= n; ++k)
        punktAnfuegen(liste, g.drehenUmAchse(ersteEcke, achse, k * 2 * pi / n));
}

TListe* T3DObjekt::bogenPolylinie(const TKreisBogenR3& bogen, int eckenAnz, bool segment)
{
    // drehenUmAchse turns by -w about the unit axis a: with v = start - M,
    // M + cos w * v - sin w * (a x v) + (1 - cos w) * (a * v) * a. The
    // cosine and sine of k*schritt follow from those of schritt by the
    // addition theorems (the drift over maxKreisEcken steps stays far below
    // a pixel), so an arc needs neither a rotation matrix nor a sine per
    // corner.
    TEuklidGeoR3& g = geo();
    const int e = eckenAnz <= 0 ? 2 : std::min(eckenAnz, maxKreisEcken);
    const long double schritt = bogen.mittelpunktsWinkel / e;
    const TVektorR3& r1 = bogen.kreis.ebene.richtungsVektor1;
    const TVektorR3& r2 = bogen.kreis.ebene.richtungsVektor2;
    const TVektorR3& m = bogen.kreis.mittelpunkt;
    const TVektorR3& p = bogen.start;
    thread_local TRahmenSpeicher<12, TBogenRahmen> rahmen;
    const TBogenRahmen& f = rahmen.holen(
        {{r1.x, r1.y, r1.z, r2.x, r2.y, r2.z, m.x, m.y, m.z, p.x, p.y, p.z}, segment}, [&] {
            const TVektorR3 a =
                g.normiert(segment ? g.vektorProdukt(r2, r1) : g.vektorProdukt(r1, r2));
            const TVektorR3 v = g.vektorDifferenz(p, m);
            return TBogenRahmen{a, v, g.vektorProdukt(a, v), g.skalarProdukt(a, v)};
        });
    const TVektorR3 a = f.a;
    const TVektorR3 v = f.v;
    const TVektorR3 q = f.q;
    const long double av = f.av;
    const long double cSchritt = std::cos(schritt);
    const long double sSchritt = std::sin(schritt);
    long double c = 1;
    long double si = 0;
    auto* l = new TListe();
    for (int k = 0; k <= e; ++k) {
        if (k > 0) {
            const long double cVorher = c;
            c = cVorher * cSchritt - si * sSchritt;
            si = si * cSchritt + cVorher * sSchritt;
        }
        const long double t = (1 - c) * av;
        punktAnfuegen(*l, g.erzeugeVektor(m.x + c * v.x - si * q.x + t * a.x,
                                          m.y + c * v.y - si * q.y + t * a.y,
                                          m.z + c * v.z - si * q.z + t * a.z));
    }
    return l;
}

T3DKreisBogen::T3DKreisBogen(const TKreisBogenR3& bogen, int eckenAnz, bool segment)
{
    bezeichnung = TBezeichnung::kreisbogen;
    std::unique_ptr<TListe> punkte(bogenPolylinie(bogen, eckenAnz, segment));
    for (punkte->reset(); TBase* e = punkte->getElem(); punkte->advance())
        punktAnfuegen(liste, static_cast<TVektorR3Class*>(e)->vektorR3);
}

T3DRinne::T3DRinne(const TRinne& rinne)
{
    bezeichnung = TBezeichnung::rinne;
    auto* grund = new TListe();
    auto* deck = new TListe();
    for (const TVektorR3& p : rinne.grundFlaeche)
        punktAnfuegen(*grund, p);
    for (const TVektorR3& p : rinne.deckFlaeche)
        punktAnfuegen(*deck, p);
    if (!rinne.grundFlaeche.empty())
        punktAnfuegen(*grund, rinne.grundFlaeche.front());
    if (!rinne.deckFlaeche.empty())
        punktAnfuegen(*deck, rinne.deckFlaeche.front());
    liste.insertLast(grund);
    const std::size_t n = std::min(rinne.grundFlaeche.size(), rinne.deckFlaeche.size());
    for (std::size_t i = 0; i < n; ++i)
        liste.insertLast(strecke(rinne.grundFlaeche[i], rinne.deckFlaeche[i]));
    liste.insertLast(deck);
}

T3DPyramide::T3DPyramide(const TPyramide& pyramide)
{
    bezeichnung = TBezeichnung::pyramide;
    auto* grund = new TListe();
    for (const TVektorR3& p : pyramide.grundFlaeche)
        punktAnfuegen(*grund, p);
    if (!pyramide.grundFlaeche.empty())
        punktAnfuegen(*grund, pyramide.grundFlaeche.front());
    liste.insertLast(grund);
    for (const TVektorR3& p : pyramide.grundFlaeche)
        liste.insertLast(strecke(p, pyramide.spitze));
}
