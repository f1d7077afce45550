// Which solver serves which combination of three given quantities.
//
// The table lists, per routine, every combination (the symbols of the
// three quantities in enumeration order) that reaches it; the routine gets
// the combination's quantities eins, zwei, drei and arranges the arguments.
// A combination that no row names has no method: keinVerfahrenMelden.

#include "planimetry/dreieckunit.h"

#include <cmath>
#include <map>
#include <string_view>

#include "core/toleranz.h"

namespace {

using G = TDreiecksGroesse;

// The key of a combination e1 < e2 < e3.
int schluessel(G e1, G e2, G e3)
{
    return (static_cast<int>(e1) * dreiecksGroessenAnzahl + static_cast<int>(e2)) *
               dreiecksGroessenAnzahl +
           static_cast<int>(e3);
}

// The quantity with the symbol, or false.
bool symbolGroesse(std::string_view symbol, G& q)
{
    for (int i = 0; i < dreiecksGroessenAnzahl; ++i)
        if (TDreiecksMethoden::groessenName(dreiecksGroesse(i)) == symbol) {
            q = dreiecksGroesse(i);
            return true;
        }
    return false;
}

// Calls f(e1, e2, e3) for every combination in "a b c; a b alpha; ...".
template <typename F>
void kombinationen(std::string_view liste, F f)
{
    while (!liste.empty()) {
        const std::size_t ende = liste.find(';');
        std::string_view kombination = liste.substr(0, ende);
        liste = ende == std::string_view::npos ? std::string_view{} : liste.substr(ende + 1);
        G q[3] = {};
        int n = 0;
        while (!kombination.empty()) {
            const std::size_t anfang = kombination.find_first_not_of(' ');
            if (anfang == std::string_view::npos)
                break;
            kombination.remove_prefix(anfang);
            const std::size_t luecke = kombination.find(' ');
            const std::string_view symbol = kombination.substr(0, luecke);
            kombination.remove_prefix(luecke == std::string_view::npos ? kombination.size()
                                                                        : luecke);
            G g{};
            if (n < 3 && symbolGroesse(symbol, g))
                q[n] = g;
            ++n;
        }
        if (n == 3)
            f(q[0], q[1], q[2]);
    }
}

}  // namespace

bool TDreiecksMethoden::kombinationLoesen()
{
    using Loeser = bool (*)(TDreiecksMethoden&, G, G, G);
    struct Zeile {
        const char* kombinationen;
        Loeser loese;
    };
    static const Zeile zeilen[] = {
        {"a b c",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteSeiteSeite(m.ziel, e1, e2, e3);
         }},
        // The side opposite the angle first, then the other side.
        {"a b alpha; a b beta; a c alpha; a c gamma; b c beta; b c gamma",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             const G s = gegenseite(e3);
             return m.loeseSeiteSeiteGegenwinkel(m.ziel, s, s == e1 ? e2 : e1, e3);
         }},
        {"a b gamma; a c beta; b c alpha",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteWinkelSeite(m.ziel, e1, e3, e2);
         }},
        {"a alpha beta; a alpha gamma; a beta gamma; b alpha beta; b alpha gamma; "
         "b beta gamma; c alpha beta; c alpha gamma; c beta gamma",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteWinkelWinkel(m.ziel, e2, e1, e3, true);
         }},
        {"a alpha r; b beta r; c gamma r",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             std::string text;
             m.abhaengigkeitSinusDoppelt(e1, e3, e2, text);
             return false;
         }},
        {"a beta hc; a gamma hb; b alpha hc; b gamma ha; c alpha hb; c beta ha",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             std::string text;
             m.abhaengigkeitSinus(e3, e1, e2, text);
             return false;
         }},
        {"a ha A; b hb A; c hc A",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             std::string text;
             m.abhaengigkeitProdukt(e3, e1, e2, text);
             return false;
         }},
        {"wa wb wc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             if (toleranz::gleich(m.ziel[e1], m.ziel[e2], toleranz::aufloesung) &&
                 toleranz::gleich(m.ziel[e1], m.ziel[e3], toleranz::aufloesung))
                 return m.loeseGleichseitigesDreieck(m.ziel, e1, true);
             m.loesbarWennGleichseitigMelden(e1, e2, e3);
             return false;
         }},
        {"alpha beta gamma",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             if (toleranz::gleich(m.ziel[e1] + m.ziel[e2] + m.ziel[e3], 180, toleranz::aufloesung))
                 m.melden("Es gibt unendlich viele Lösungen");
             else
                 m.melden("Da die Winkelsumme nicht 180° beträgt, gibt es keine Lösung");
             return false;
         }},
        // --- sides and heights ---
        // The side that carries the height first.
        {"a b ha; a b hb; a c ha; a c hc; b c hb; b c hc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             const G s = seiteUnter(e3);
             return m.loeseSeiteSeiteHoehe(s, s == e1 ? e2 : e1, e3);
         }},
        {"a b hc; a c hb; b c ha",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteSeiteDritteHoehe(e1, e3, e2);
         }},
        // The height on the given side, the side, the other height.
        {"a ha hb; a ha hc; b ha hb; b hb hc; c ha hc; c hb hc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             const G hs = hoeheAuf(e1);
             return m.loeseSeiteHoeheAndereHoehe(hs, e1, hs == e2 ? e3 : e2);
         }},
        {"a hb hc; b ha hc; c ha hb",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteZweiAndereHoehen(e1, e2, e3);
         }},
        {"ha hb hc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) { return m.loeseDreiHoehen(e1, e2, e3); }},
        // --- angles and heights ---
        {"a alpha ha; b beta hb; c gamma hc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteGegenwinkelHoehe(e3, e1, e2);
         }},
        {"a alpha hb; a alpha hc; b beta ha; b beta hc; c gamma ha; c gamma hb",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteGegenwinkelAndereHoehe(m.ziel, e1, e2, e3);
         }},
        {"a beta ha; a gamma ha; b alpha hb; b gamma hb; c alpha hc; c beta hc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteAnliegenderWinkelHoehe(e1, e3, e2);
         }},
        {"a beta hb; a gamma hc; b alpha ha; b gamma hc; c alpha ha; c beta hb",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteAnliegenderWinkelHoeheAusScheitel(e3, e2, e1);
         }},
        {"alpha beta ha; alpha beta hb; alpha beta hc; alpha gamma ha; alpha gamma hb; "
         "alpha gamma hc; beta gamma ha; beta gamma hb; beta gamma hc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseWinkelWinkelHoehe(e3, e1, e2);
         }},
        // The height from the angle's vertex, the other height, the angle.
        {"alpha ha hb; alpha ha hc; beta ha hb; beta hb hc; gamma ha hc; gamma hb hc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             const G eigene = hoeheAuf(gegenseite(e1));
             return m.loeseWinkelHoeheAndereHoehe(eigene, eigene == e2 ? e3 : e2, e1);
         }},
        {"alpha hb hc; beta ha hc; gamma ha hb",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseWinkelZweiAndereHoehen(e2, e1, e3);
         }},
        // --- the inradius or the area ---
        {"a beta i; a gamma i; b alpha i; b gamma i; c alpha i; c beta i",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteAnliegenderWinkelInkreisradius(e3, e1, e2);
         }},
        {"alpha beta i; alpha gamma i; beta gamma i",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseWinkelWinkelInkreisradius(e3, e1, e2);
         }},
        {"a b A; a c A; b c A",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteSeiteFlaeche(e3, e1, e2);
         }},
        {"a alpha A; a beta A; a gamma A; b alpha A; b beta A; b gamma A; c alpha A; c beta A; "
         "c gamma A",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteWinkelFlaeche(e3, e1, e2);
         }},
        {"alpha beta A; alpha gamma A; beta gamma A",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseWinkelWinkelFlaeche(e3, e1, e2);
         }},
        {"a hb A; a hc A; b ha A; b hc A; c ha A; c hb A",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteHoeheFlaeche(e3, e1, e2);
         }},
        {"alpha ha A; alpha hb A; alpha hc A; beta ha A; beta hb A; beta hc A; gamma ha A; "
         "gamma hb A; gamma hc A",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseWinkelHoeheFlaeche(e3, e1, e2);
         }},
        {"ha hb A; ha hc A; hb hc A",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseHoeheHoeheFlaeche(e3, e1, e2);
         }},
        // --- an angle, a line from its vertex and the area ---
        {"alpha wa A; beta wb A; gamma wc A",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseWinkelWinkelhalbierendeFlaeche(e3, e1, e2);
         }},
        {"alpha sa A; beta sb A; gamma sc A",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseWinkelSeitenhalbierendeFlaeche(e3, e1, e2);
         }},
        // --- the perimeter ---
        {"a b U; a c U; b c U",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteSeiteUmfang(m.ziel, e3, e1, e2);
         }},
        {"alpha beta U; alpha gamma U; beta gamma U",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseWinkelWinkelUmfang(e3, e1, e2);
         }},
        {"a beta U; a gamma U; b alpha U; b gamma U; c alpha U; c beta U",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteAnliegenderWinkelUmfang(e3, e1, e2);
         }},
        {"a alpha U; b beta U; c gamma U",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteGegenwinkelUmfang(e3, e1, e2);
         }},
        {"a hb U; a hc U; b ha U; b hc U; c ha U; c hb U",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteHoeheUmfang(e3, e1, e2);
         }},
        // The flag: the height on the given side rather than the area.
        {"a ha U; a A U; b hb U; b A U; c hc U; c A U",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteFlaecheUmfang(e3, e1, e2, e2 != G::flaecheDreieck);
         }},
        {"alpha hb U; alpha hc U; beta ha U; beta hc U; gamma ha U; gamma hb U",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseWinkelHoeheUmfang(e3, e1, e2);
         }},
        {"a i U; b i U; c i U",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteInkreisradiusUmfang(e3, e1, e2);
         }},
        // Three lines with a method of their own that is not built yet: the
        // plain answer, not the condition of the equilateral triangle.
        {"sa sb sc; "
         "ha wa sb; ha wa sc; hb wb sa; hb wb sc; hc wc sa; hc wc sb; "
         "ha sa sb; ha sa sc; hb sa sb; hb sb sc; hc sa sc; hc sb sc; "
         "wa sa sb; wa sa sc; wb sa sb; wb sb sc; wc sa sc; wc sb sc; "
         "ha sb sc; hb sa sc; hc sa sb; wa sb sc; wb sa sc; wc sa sb",
         [](TDreiecksMethoden& m, G, G, G) {
             m.melden("Für diese Kombination liegt (noch) kein Lösungsverfahren vor");
             return false;
         }},
    };
    static const std::map<int, Loeser> tabelle = [] {
        std::map<int, Loeser> t;
        for (const Zeile& z : zeilen)
            kombinationen(z.kombinationen,
                          [&](G e1, G e2, G e3) { t[schluessel(e1, e2, e3)] = z.loese; });
        return t;
    }();

    const auto treffer = tabelle.find(schluessel(eins, zwei, drei));
    if (treffer == tabelle.end()) {
        keinVerfahrenMelden();
        return false;
    }
    return treffer->second(*this, eins, zwei, drei);
}
