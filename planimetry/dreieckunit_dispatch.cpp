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

#include "planimetry/dreieckunit_intern.h"

namespace {

using G = TDreiecksGroesse;
using dreieckIntern::ecke;
using dreieckIntern::gleich;
using dreieckIntern::seiteAn;
using dreieckIntern::seitenhalbierendeAn;

// The key of a combination e1 < e2 < e3.
int schluessel(G e1, G e2, G e3)
{
    // The three indices are the digits of a number to base dreiecksGroessenAnzahl, so two
    // different triples of indices below that base cannot share a key. With N quantities the
    // indices 2, 5, 7 give 2N² + 5N + 7. The order counts: the same three in another order give
    // another key, so the table and the lookup must both use ascending order.
    return (static_cast<int>(e1) * dreiecksGroessenAnzahl + static_cast<int>(e2)) *
               dreiecksGroessenAnzahl +
           static_cast<int>(e3);
}

// The quantity with the symbol, or false.
bool symbolGroesse(std::string_view symbol, G& q)
{
    // The comparison is case-sensitive and must be: "a" is a side and "A" the area. The linear
    // search costs little, as it runs only while the table is built.
    for (int i = 0; i < dreiecksGroessenAnzahl; ++i)
        if (TDreiecksMethoden::groessenName(dreiecksGroesse(i)) == symbol) {
            // q is written only on a match; after false it still holds what the caller put there.
            q = dreiecksGroesse(i);
            return true;
        }
    return false;
}

// Calls f(e1, e2, e3) for every combination in "a b c; a b alpha; ...".
template <typename F>
void kombinationen(std::string_view liste, F f)
{
    // Each pass cuts one combination off the front: "a b c; a b alpha" yields "a b c" and leaves "
    // a b alpha". Without a further ';', substr(0, npos) takes the whole rest.
    while (!liste.empty()) {
        const std::size_t ende = liste.find(';');
        std::string_view kombination = liste.substr(0, ende);
        // The npos case needs its own branch: npos + 1 wraps to 0, so substr would return the same
        // list again and the loop would never end.
        liste = ende == std::string_view::npos ? std::string_view{} : liste.substr(ende + 1);
        G q[3] = {};
        int n = 0;
        while (!kombination.empty()) {
            // Skips the blank that follows each ';' as well as repeated blanks. If only blanks
            // remain, the combination is finished.
            const std::size_t anfang = kombination.find_first_not_of(' ');
            if (anfang == std::string_view::npos)
                break;
            kombination.remove_prefix(anfang);
            const std::size_t luecke = kombination.find(' ');
            const std::string_view symbol = kombination.substr(0, luecke);
            // The last symbol has no blank after it, and remove_prefix must not be asked for more
            // than the view holds, hence size() in place of npos.
            kombination.remove_prefix(luecke == std::string_view::npos ? kombination.size()
                                                                        : luecke);
            G g{};
            // n < 3 is tested first because it guards the array. n goes on counting past three, so
            // an entry with four symbols is dropped below instead of being cut to its first three.
            if (n < 3 && symbolGroesse(symbol, g))
                q[n] = g;
            ++n;
        }
        if (n == 3)
            f(q[0], q[1], q[2]);
    }
}

}  // namespace

// Looks up the key of eins, zwei, drei in a table built from the rows below and hands the three to
// the routine found, whose result it returns. The three must stand in ascending enumeration order,
// or the key misses. Rows that only report a dependency or a condition return false, as does a
// combination without a row.
bool TDreiecksMethoden::kombinationLoesen()
{
    using Loeser = bool (*)(TDreiecksMethoden&, G, G, G);
    // The lambdas capture nothing, so they convert to plain function pointers; the object
    // therefore comes in as the parameter m. Being written inside this method, they have the same
    // access to the class as the method itself.
    struct Zeile {
        const char* kombinationen;
        Loeser loese;
    };
    // Within a row the symbols must follow the enumeration order; an entry "b a c" would be stored
    // under a key that no ordered lookup asks for. The lambda gets them in that same order, so the
    // position tells it the kind: in "a b alpha" e3 is the angle.
    static const Zeile zeilen[] = {
        {"a b c",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteSeiteSeite(m.ziel, e1, e2, e3);
         }},
        // The side opposite the angle first, then the other side.
        {"a b alpha; a b beta; a c alpha; a c gamma; b c beta; b c gamma",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // For "a b alpha" s is a, which is e1, so the other side is e2 = b. For "a b beta" s
             // is b, so the other side is e1 = a.
             const G s = gegenseite(e3);
             return m.loeseSeiteSeiteGegenwinkel(m.ziel, s, s == e1 ? e2 : e1, e3);
         }},
        {"a b gamma; a c beta; b c alpha",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // The angle lies between the two given sides and is passed between them: a, gamma, b.
             return m.loeseSeiteWinkelSeite(m.ziel, e1, e3, e2);
         }},
        {"a alpha beta; a alpha gamma; a beta gamma; b alpha beta; b alpha gamma; "
         "b beta gamma; c alpha beta; c alpha gamma; c beta gamma",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // The side goes between the two angles. The row holds both cases: in "a beta gamma"
             // both angles touch the side, in "a alpha beta" one of them lies opposite it.
             return m.loeseSeiteWinkelWinkel(m.ziel, e2, e1, e3, true);
         }},
        {"a alpha r; b beta r; c gamma r",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             std::string text;
             // a = 2r*sin(alpha) ties the three together, so they cannot fix a triangle: with r =
             // 5 and alpha = 30° the side is 5 wherever the vertex A lies on its arc. The row
             // therefore reports the dependency and returns false.
             m.abhaengigkeitSinusDoppelt(e1, e3, e2, text);
             return false;
         }},
        {"a beta hc; a gamma hb; b alpha hc; b gamma ha; c alpha hb; c beta ha",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // Here hc = a*sin(beta) holds whatever the length of c: a = 10 and beta = 30° give hc
             // = 5. The third quantity adds nothing, so there is no single triangle to compute.
             std::string text;
             m.abhaengigkeitSinus(e3, e1, e2, text);
             return false;
         }},
        {"a ha A; b hb A; c hc A",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // The area is a*ha/2, for instance 12 for a = 6 and ha = 4, and the vertex A may
             // slide parallel to a without changing any of the three.
             std::string text;
             m.abhaengigkeitProdukt(e3, e1, e2, text);
             return false;
         }},
        {"wa wb wc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // Equal bisectors belong to equal sides, so three equal ones mean an equilateral
             // triangle, which one length fixes. Comparing the first with both others is enough
             // for that.
             if (gleich(m.ziel[e1], m.ziel[e2]) && gleich(m.ziel[e1], m.ziel[e3]))
                 return m.loeseGleichseitigesDreieck(m.ziel, e1, true);
             m.loesbarWennGleichseitigMelden(e1, e2, e3);
             return false;
         }},
        {"alpha beta gamma",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // Three angles fix the shape but not the size, so this row returns false in both
             // cases: 50°, 60°, 70° fit every scaled copy, while 50°, 60°, 80° add up to 190° and
             // fit no triangle.
             const bool summe180 =
                 planimetrieRegel::gleich(m.ziel[e1] + m.ziel[e2] + m.ziel[e3], 180);
             m.unendlichVieleLoesungenMelden(summe180);
             if (!summe180)
                 m.melden("Da die Winkelsumme nicht 180° beträgt, gibt es keine Lösung");
             return false;
         }},
        // --- sides and heights ---
        // The side that carries the height first.
        {"a b ha; a b hb; a c ha; a c hc; b c hb; b c hc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // In "a b hb" the height stands on b, so s = b and the other side is e1 = a; in "a b
             // ha" s = a and the other is e2 = b.
             const G s = seiteUnter(e3);
             return m.loeseSeiteSeiteHoehe(s, s == e1 ? e2 : e1, e3);
         }},
        {"a b hc; a c hb; b c ha",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // The height falls from the vertex where the two given sides meet onto the side that
             // is not given; it is passed between them.
             return m.loeseSeiteSeiteDritteHoehe(e1, e3, e2);
         }},
        // The height on the given side, the side, the other height.
        {"a ha hb; a ha hc; b ha hb; b hb hc; c ha hc; c hb hc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // The height on the given side can be either of the two: for "a ha hb" it is e2, for
             // "b ha hb" it is e3, and the remaining one goes last.
             const G hs = hoeheAuf(e1);
             return m.loeseSeiteHoeheAndereHoehe(hs, e1, hs == e2 ? e3 : e2);
         }},
        {"a hb hc; b ha hc; c ha hb",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // The two heights start at the ends of the given side: hb = a*sin(gamma) and hc =
             // a*sin(beta). Each sine leaves an acute and an obtuse angle open.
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
             // The height leads to a second angle, since hb = a*sin(gamma) and hc = a*sin(beta).
             return m.loeseSeiteGegenwinkelAndereHoehe(m.ziel, e1, e2, e3);
         }},
        {"a beta ha; a gamma ha; b alpha hb; b gamma hb; c alpha hc; c beta hc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // The height on the side and the angle at its end give the other arm of that angle:
             // ha = 4 and beta = 30° give c = 4/sin(30°) = 8. The arguments are side, height,
             // angle, not the order of the symbols.
             return m.loeseSeiteAnliegenderWinkelHoehe(e1, e3, e2);
         }},
        {"a beta hb; a gamma hc; b alpha ha; b gamma hc; c alpha ha; c beta hb",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // The height starts at the vertex of the given angle. The similar "a beta hc", whose
             // height starts at the other end of the side, is not here because it is a dependency
             // (see above).
             return m.loeseSeiteAnliegenderWinkelHoeheAusScheitel(e3, e2, e1);
         }},
        {"alpha beta ha; alpha beta hb; alpha beta hc; alpha gamma ha; alpha gamma hb; "
         "alpha gamma hc; beta gamma ha; beta gamma hb; beta gamma hc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // Two angles fix the shape and any one height the scale, so all nine combinations can
             // share a routine.
             return m.loeseWinkelWinkelHoehe(e3, e1, e2);
         }},
        // The height from the angle's vertex, the other height, the angle.
        {"alpha ha hb; alpha ha hc; beta ha hb; beta hb hc; gamma ha hc; gamma hb hc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // The angle leads to its opposite side and from there to the height from its own
             // vertex: alpha, a, ha. For "gamma ha hc" this is hc = e3, so ha = e2 is the other
             // one.
             const G eigene = hoeheAuf(gegenseite(e1));
             return m.loeseWinkelHoeheAndereHoehe(eigene, eigene == e2 ? e3 : e2, e1);
         }},
        {"alpha hb hc; beta ha hc; gamma ha hb",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // Both heights lead to the arms of the angle: hb = c*sin(alpha) and hc =
             // b*sin(alpha), so alpha = 30° and hb = 3 give c = 6.
             return m.loeseWinkelZweiAndereHoehen(e2, e1, e3);
         }},
        // --- the inradius or the area ---
        {"a beta i; a gamma i; b alpha i; b gamma i; c alpha i; c beta i",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // Only angles at an end of the side are listed. A side with its opposite angle and i,
             // such as "a alpha i", is in no row and ends in keinVerfahrenMelden.
             return m.loeseSeiteAnliegenderWinkelInkreisradius(e3, e1, e2);
         }},
        {"alpha beta i; alpha gamma i; beta gamma i",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseWinkelWinkelInkreisradius(e3, e1, e2);
         }},
        {"a b A; a c A; b c A",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // The area gives the sine of the angle between the sides, 2A/(a*b). With a = 4, b = 5
             // and A = 5 it is 0.5, which fits both 30° and 150°.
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
             // The height belongs to a side that is not given, and the area yields that side: A =
             // 12 and hb = 4 give b = 6. With the height on the given side the three would depend
             // on each other, as in "a ha A" above.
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
             // The perimeter leaves the third side: U = 12 with a = 3 and b = 4 gives c = 5.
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
             // Height and area can share a routine because either follows from the other with the
             // side, A = a*ha/2. Testing for "not the area" suffices, as the row has only heights
             // and the area in second place.
             return m.loeseSeiteFlaecheUmfang(e3, e1, e2, e2 != G::flaecheDreieck);
         }},
        {"alpha hb U; alpha hc U; beta ha U; beta hc U; gamma ha U; gamma hb U",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseWinkelHoeheUmfang(e3, e1, e2);
         }},
        {"a i U; b i U; c i U",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // The area follows from i*U/2, for instance 6 for i = 1 and U = 12.
             return m.loeseSeiteInkreisradiusUmfang(e3, e1, e2);
         }},
        // --- sides and medians ---
        // The side that carries the median first.
        {"a b sa; a b sb; a c sa; a c sc; b c sb; b c sc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             const G s = seiteAn(ecke(e3));
             return m.loeseSeiteSeiteSeitenhalbierende(s, s == e1 ? e2 : e1, e3);
         }},
        {"a b sc; a c sb; b c sa",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // The median starts where the two sides meet, and 4*sc² = 2a² + 2b² - c² gives the
             // third side: a = 3, b = 4, sc = 2.5 leave c² = 25.
             return m.loeseSeiteSeiteDritteSeitenhalbierende(e1, e2, e3);
         }},
        // The side, the median to it, the other median.
        {"a sa sb; a sa sc; b sa sb; b sb sc; c sa sc; c sb sc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // For "b sa sb" the median to the given side is sb = e3, so sa = e2 goes last; for "a
             // sa sb" it is the other way round.
             const G eigene = seitenhalbierendeAn(ecke(e1));
             return m.loeseSeiteEigeneUndAndereSeitenhalbierende(e1, eigene,
                                                                 eigene == e2 ? e3 : e2);
         }},
        {"a sb sc; b sa sc; c sa sb",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // The medians divide each other 2:1 from the vertex, so a, 2/3*sb and 2/3*sc are the
             // sides of a triangle of their own.
             return m.loeseSeiteAndereSeitenhalbierende(e1, e2, e3);
         }},
        {"sa sb sc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseDreiSeitenhalbierende(e1, e2, e3);
         }},
        // --- medians with angles ---
        {"a alpha sa; b beta sb; c gamma sc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteGegenwinkelSeitenhalbierende(e1, e3, e2);
         }},
        {"a beta sa; a gamma sa; b alpha sb; b gamma sb; c alpha sc; c beta sc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // Half the side, the angle and the median form a triangle in which the median lies
             // opposite the angle, so two solutions are possible.
             return m.loeseSeiteSeitenhalbierendeAnliegenderWinkel(e1, e3, e2);
         }},
        {"a beta sb; a gamma sc; b alpha sa; b gamma sc; c alpha sa; c beta sb",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteAnliegenderWinkelSeitenhalbierendeAusScheitel(e2, e3, e1);
         }},
        {"a beta sc; a gamma sb; b alpha sc; b gamma sa; c alpha sb; c beta sa",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteAnliegenderWinkelSeitenhalbierende(e1, e2, e3);
         }},
        {"alpha beta sa; alpha beta sb; alpha beta sc; alpha gamma sa; alpha gamma sb; "
         "alpha gamma sc; beta gamma sa; beta gamma sb; beta gamma sc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseWinkelWinkelSeitenhalbierende(e1, e3, e2);
         }},
        {"alpha hb sc; alpha hc sb; beta ha sc; beta hc sa; gamma ha sb; gamma hb sa",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // Height and angle give the very side that the median halves: alpha = 30° and hb = 3
             // give c = 6, and sc ends at the middle of c.
             return m.loeseWinkelHoeheSeitenhalbierendeAndererSeite(e1, e2, e3);
         }},
        // --- the circumradius ---
        {"a b r; a c r; b c r",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // Each side gives only the sine of its opposite angle, a/(2r): a = 5 and r = 5 fit
             // 30° as well as 150°.
             return m.loeseSeiteSeiteUmkreisradius(e3, e1, e2);
         }},
        {"a beta r; a gamma r; b alpha r; b gamma r; c alpha r; c beta r",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteAnliegenderWinkelUmkreisradius(e3, e1, e2);
         }},
        {"alpha beta r; alpha gamma r; beta gamma r",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseWinkelWinkelUmkreisradius(e3, e1, e2);
         }},
        {"a ha r; a hb r; a hc r; b ha r; b hb r; b hc r; c ha r; c hb r; c hc r",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteHoeheUmkreisradius(e3, e1, e2);
         }},
        {"alpha ha r; alpha hb r; alpha hc r; beta ha r; beta hb r; beta hc r; gamma ha r; "
         "gamma hb r; gamma hc r",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseWinkelHoeheUmkreisradius(e3, e1, e2);
         }},
        {"a sa r; b sb r; c sc r",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteSeitenhalbierendeUmkreisradius(e3, e1, e2);
         }},
        {"alpha sa r; beta sb r; gamma sc r",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseWinkelSeitenhalbierendeUmkreisradius(e3, e1, e2);
         }},
        {"a r A; b r A; c r A",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // r and A come after the side in enumeration order, but the routine takes them first:
             // r, A, then the side. The two rows below do the same with an angle and a height.
             return m.loeseSeiteUmkreisradiusFlaeche(e2, e3, e1);
         }},
        {"alpha r A; beta r A; gamma r A",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseWinkelUmkreisradiusFlaeche(e2, e3, e1);
         }},
        {"ha r A; hb r A; hc r A",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseHoeheUmkreisradiusFlaeche(e2, e3, e1);
         }},
        // --- a side or an angle with a height and a median ---
        {"a hb sb; a hc sc; b ha sa; b hc sc; c ha sa; c hb sb",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // Height and median start at one vertex and end on the same side, so their feet are
             // sqrt(sb² - hb²) apart: hb = 3 and sb = 5 give 4. The median cannot be shorter than
             // the height.
             return m.loeseSeiteHoeheSeitenhalbierendeGleicherSeite(e1, e2, e3);
         }},
        {"a hb sc; a hc sb; b ha sc; b hc sa; c ha sb; c hb sa",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // Side, height and median here belong to three different sides: in "a hb sc" the
             // height stands on b and the median halves c.
             return m.loeseSeiteHoeheSeitenhalbierendeDritterSeite(e1, e2, e3);
         }},
        {"a hb sa; a hc sa; b ha sb; b hc sb; c ha sc; c hb sc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteHoeheSeitenhalbierendeDerSeite(e1, e3, e2);
         }},
        {"alpha hb sb; alpha hc sc; beta ha sa; beta hc sc; gamma ha sa; gamma hb sb",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseWinkelHoeheSeitenhalbierendeGleicherSeite(e1, e2, e3);
         }},
        {"alpha hb sa; alpha hc sa; beta ha sb; beta hc sb; gamma ha sc; gamma hb sc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseWinkelHoeheGegenseitenhalbierende(e1, e2, e3);
         }},
        // --- a side, a median or bisector and the perimeter ---
        // The flag: the line starts at the vertex opposite the side.
        {"a sa U; a sb U; a sc U; b sa U; b sb U; b sc U; c sa U; c sb U; c sc U",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // "a sa U" passes true, "a sb U" false, because sb starts at an end of a.
             return m.loeseSeiteSeitenhalbierendeUmfang(e3, e1, e2, ecke(e2) == ecke(e1));
         }},
        {"a wa U; a wb U; a wc U; b wa U; b wb U; b wc U; c wa U; c wb U; c wc U",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteWinkelhalbierendeUmfang(e3, e1, e2, ecke(e2) == ecke(e1));
         }},
        // --- bisectors ---
        {"a b wc; a c wb; b c wa",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // wc = 2ab*cos(gamma/2)/(a+b) gives the angle between the sides: a = b = 2 and wc = 1
             // lead to cos(gamma/2) = 0.5, so gamma = 120°.
             return m.loeseSeiteSeiteWinkelhalbierende(e1, e2, e3);
         }},
        {"alpha beta wa; alpha beta wb; alpha beta wc; alpha gamma wa; alpha gamma wb; "
         "alpha gamma wc; beta gamma wa; beta gamma wb; beta gamma wc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseWinkelWinkelWinkelhalbierende(e1, e2, e3);
         }},
        {"a beta wb; a gamma wc; b alpha wa; b gamma wc; c alpha wa; c beta wb",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // The bisector leaves the vertex of the given angle and makes half of it with the
             // side, so two sides and the angle between them are known.
             return m.loeseSeiteAnliegenderWinkelWinkelhalbierende(e2, e3, e1);
         }},
        {"a beta wc; a gamma wb; b alpha wc; b gamma wa; c alpha wb; c beta wa",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteAnliegenderWinkelAndereWinkelhalbierende(e1, e2, e3);
         }},
        {"alpha hb wa; alpha hc wa; beta ha wb; beta hc wb; gamma ha wc; gamma hb wc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseWinkelWinkelhalbierendeHoehe(e1, e2, e3);
         }},
        {"alpha hb wb; alpha hc wc; beta ha wa; beta hc wc; gamma ha wa; gamma hb wb",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // Height and bisector of one vertex enclose half the difference of the two other
             // angles, and the cosine of that is hb/wb.
             return m.loeseWinkelHoeheWinkelhalbierendeAndereEcke(e1, e2, e3);
         }},
        {"a hb wb; a hc wc; b ha wa; b hc wc; c ha wa; c hb wb",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             return m.loeseSeiteHoeheWinkelhalbierendeGleicheEcke(e1, e2, e3);
         }},
        {"a hb wc; a hc wb; b ha wc; b hc wa; c ha wb; c hb wa",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // The height gives the angle that the bisector halves: in "a hb wc" hb =
             // a*sin(gamma), and wc starts at C.
             return m.loeseSeiteHoeheWinkelhalbierendeAndereEcke(e1, e2, e3);
         }},
        // --- decided by two equal lines, which make the triangle isosceles ---
        // A side or an angle with two lines of one vertex: the first line is
        // the symmetry axis.
        {"a ha wa; a ha sa; a wa sa; a wb sb; a wc sc; "
         "b hb wb; b hb sb; b wa sa; b wb sb; b wc sc; "
         "c hc wc; c hc sc; c wa sa; c wb sb; c wc sc; "
         "alpha ha wa; alpha ha sa; alpha wa sa; alpha wb sb; alpha wc sc; "
         "beta hb wb; beta hb sb; beta wa sa; beta wb sb; beta wc sc; "
         "gamma hc wc; gamma hc sc; gamma wa sa; gamma wb sb; gamma wc sc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // Two different lines from one vertex are equally long only if they coincide, which
             // makes the triangle symmetric about them. The given side may be the base ("a ha wa")
             // or a leg ("a wb sb"), so the routine gets e1 together with the axis e2.
             if (gleich(m.ziel[e2], m.ziel[e3]))
                 return m.loeseGleichschenkligMitBasishoehe(e1, e2);
             m.loesbarWennGleichMelden(e2, e3);
             return false;
         }},
        // The three lines of one vertex: two equal ones fix the third.
        {"ha wa sa; hb wb sb; hc wc sc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // Equality of the first two already forces the median to the same length, and one
             // length does not fix an isosceles triangle. Both branches therefore only report and
             // return false.
             if (gleich(m.ziel[e1], m.ziel[e2])) {
                 std::string text;
                 m.abhaengigkeitGleichschenklig(e1, e2, e3, text);
             } else {
                 m.keinVerfahrenMelden();
             }
             return false;
         }},
        {"ha wa sb; ha wa sc; hb wb sa; hb wb sc; hc wc sa; hc wc sb",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // Equal height and bisector make the line from that vertex the symmetry axis; the
             // median from another vertex then supplies the second length.
             if (gleich(m.ziel[e1], m.ziel[e2]))
                 return m.winkelhalbierendeIstSymmetrieachse(e2, e3);
             m.loesbarWennGleichMelden(e1, e2);
             return false;
         }},
        // A height or bisector, the median of its vertex and another median.
        {"ha sa sb; ha sa sc; hb sa sb; hb sb sc; hc sa sc; hc sb sc; "
         "wa sa sb; wa sa sc; wb sa sb; wb sb sc; wc sa sc; wc sb sc",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // ecke(e1) serves heights and bisectors alike. For "hb sa sb" sX is sb = e3, so the
             // other median is sa = e2; for "hb sb sc" sX is e2 and the other is e3.
             const G sX = seitenhalbierendeAn(ecke(e1));
             if (gleich(m.ziel[e1], m.ziel[sX]))
                 return m.loeseGleichschenkligMitSeitenhalbierenden(sX, sX == e2 ? e3 : e2);
             m.loesbarWennGleichMelden(e1, sX);
             return false;
         }},
        // A height or bisector with the medians of the two other vertices.
        {"ha sb sc; hb sa sc; hc sa sb; wa sb sc; wb sa sc; wc sa sb",
         [](TDreiecksMethoden& m, G e1, G e2, G e3) {
             // Equal medians mean equal sides: subtracting 4*sc² = 2a² + 2b² - c² from 4*sb² = 2a²
             // + 2c² - b² leaves 3(c² - b²) = 0. The line from the third vertex is then the axis.
             if (gleich(m.ziel[e2], m.ziel[e3]))
                 return m.zweiGleicheSeitenhalbierende(e1, e2, e3);
             m.loesbarWennGleichMelden(e2, e3);
             return false;
         }},
    };
    // Built once, on the first call, after zeilen is initialised. If two rows named the same
    // combination, the later one would replace the earlier silently, so a new row must not repeat
    // an entry.
    static const std::map<int, Loeser> tabelle = [] {
        std::map<int, Loeser> t;
        for (const Zeile& z : zeilen)
            kombinationen(z.kombinationen,
                          [&](G e1, G e2, G e3) { t[schluessel(e1, e2, e3)] = z.loese; });
        return t;
    }();

    // find leaves the table unchanged on a miss, so an unlisted combination can be told apart from
    // a listed one and is reported.
    const auto treffer = tabelle.find(schluessel(eins, zwei, drei));
    if (treffer == tabelle.end()) {
        keinVerfahrenMelden();
        return false;
    }
    return treffer->second(*this, eins, zwei, drei);
}
