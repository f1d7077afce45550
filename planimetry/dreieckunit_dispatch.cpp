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
        // Three lines with a method of their own that is not built yet: the
        // plain answer, not the condition of the equilateral triangle.
        {"ha hb hc; sa sb sc; "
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
