#pragma once

// The triangle calculator: a triangle from exactly three of its nineteen
// quantities (sides, angles, heights, angle bisectors, medians, circumradius,
// inradius, area, perimeter), with a numbered worked solution and, where the
// data admit two triangles, the second one.
//
// A computation runs: tryStringGridEingabeToGroessenArray (reads the input
// grid into start and ziel), schritt := 0 and regelListe emptied, loesen
// (counts the givens, runs the pre-checks and hands the combination to the
// dispatch, whose solver completes ziel and maybe ziel2), then
// ausgabeGroessenArray and, for the second triangle, ausgabeGroessenArrayImMemo.
// The sketch reads ziel, ziel2 and zweiteLoesung.
//
// The implementation is split by concern: dreieckunit.cpp (quantities, input,
// output), dreieckunit_schritte.cpp (step writers and dependency texts),
// dreieckunit_formeln.cpp (formula writers, equation solvers, messages and
// the final check), dreieckunit_loeser.cpp (the basic solvers),
// dreieckunit_loesen.cpp (the solving frame), dreieckunit_dispatch.cpp
// (which solver serves which combination), and the leaf solvers by what
// they are given: dreieckunit_hoehen.cpp (sides and heights),
// dreieckunit_winkelHoehen.cpp (angles and heights), dreieckunit_flaeche.cpp
// (the inradius or the area; an angle, a line from its vertex and the area),
// dreieckunit_umfang.cpp (the perimeter), dreieckunit_gleichschenklig.cpp
// (a given line that is a symmetry axis), dreieckunit_seitenhalbierende.cpp
// (sides and medians), dreieckunit_seitenhalbierendeWinkel.cpp (medians
// with angles), dreieckunit_umkreis.cpp (the circumradius),
// dreieckunit_seitenhalbierendeHoehe.cpp (a height with a median),
// dreieckunit_umfangLinie.cpp (a median or bisector with the perimeter) and
// dreieckunit_winkelhalbierende.cpp (bisectors).

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "planimetry/planimetrieUnit.h"

// The nineteen quantities in the order of the grid rows. Symbols in step
// texts: a b c alpha beta gamma ha hb hc wa wb wc sa sb sc r i A U.
enum class TDreiecksGroesse {
    seiteA, seiteB, seiteC,
    winkelA, winkelB, winkelC,
    hoeheA, hoeheB, hoeheC,
    winkelHalbierendeA, winkelhalbierendeB, winkelhalbierendeC,
    seitenhalbierendeA, seitenHalbierendeB, seitenHalbierendeC,
    radiusUmkreis, radiusInkreis, flaecheDreieck, umfangDreieck
};

inline constexpr int dreiecksGroessenAnzahl = 19;

// The quantity with the ordinal i (0 .. 18).
inline constexpr TDreiecksGroesse dreiecksGroesse(int i)
{
    return static_cast<TDreiecksGroesse>(i);
}

// One value per quantity; 0 means not given or not yet known. Angles in
// degrees.
struct TDreiecksGroessenArray {
    std::array<long double, dreiecksGroessenAnzahl> werte{};

    long double& operator[](TDreiecksGroesse q) { return werte[static_cast<std::size_t>(q)]; }
    long double operator[](TDreiecksGroesse q) const
    {
        return werte[static_cast<std::size_t>(q)];
    }
    bool operator==(const TDreiecksGroessenArray&) const = default;
};

class TDreiecksMethoden : public TPlanimetrieMethoden {
public:
    using G = TDreiecksGroesse;

    // The given values exactly as read; 0 elsewhere.
    TDreiecksGroessenArray start;
    // The given values, then every computed value of the (first) triangle.
    TDreiecksGroessenArray ziel;
    // The second triangle, valid when zweiteLoesung.
    TDreiecksGroessenArray ziel2;
    // The three given quantities in enumeration order.
    G eins = G::seiteA;
    G zwei = G::seiteB;
    G drei = G::seiteC;
    // ziel2 holds a valid second triangle.
    bool zweiteLoesung = false;
    // The texts typed for the quantities, by ordinal; empty for a quantity
    // not given.
    std::array<std::string, dreiecksGroessenAnzahl> eingabeText;

    // Reads column 1 of the input grid (row r is the quantity with ordinal
    // r; empty cells are skipped; a cell is a number or a constant term).
    // Returns the German error text, empty when the input is valid.
    std::string tryStringGridEingabeToGroessenArray(const TPlanimetrieGitter& eingabe);
    // Solves the triangle; true when ziel holds a complete triangle. Given
    // values outside dreieckEingabeMinimum .. dreieckEingabeMaximum are
    // refused first. A failure that was shown in a message box sets
    // gemeldet; otherwise the reason stands in regelListe.
    bool loesen();
    // Column 1 of the output grid's 19 rows := the values of ziel.
    void ausgabeGroessenArray(TPlanimetrieGitter& ausgabe) const;
    // The 19 lines of an array for MemoplanimetrieAusgabe ("Seite a:" and
    // tabs, then the value).
    std::vector<std::string> ausgabeGroessenArrayImMemo(const TDreiecksGroessenArray& gr) const;

    // The symbol of a quantity in step texts ("a", "alpha", "ha", ...).
    static std::string groessenName(G q);

protected:
    // The routines below are shared by the dispatch and the solvers; they
    // are protected so that tests can reach them through a derived class.

    // --- pre-checks of loesen ---
    bool gleichseitigPruefen();
    bool winkelsummePruefen();
    bool umfangPruefen();

    // --- dispatch ---
    // Routes the combination eins, zwei, drei to its solver.
    bool kombinationLoesen();

    // --- step writers: each opens a step, stores gr[t] and writes its lines ---
    long double winkelsummensatz(TDreiecksGroessenArray& gr, G w1, G w2, G t);
    long double katheteMitPythagoras(TDreiecksGroessenArray& gr, G hyp, G kath,
                                     const std::string& ergebnis);
    // False (nothing stored) when kath/hyp exceeds 1; bogen gets the angle in
    // radians.
    bool winkelMitSinusdefinition(TDreiecksGroessenArray& gr, G kath, G hyp, G t,
                                  long double& bogen);
    long double katheteMitSinusdefinition(TDreiecksGroessenArray& gr, G hyp, G winkel, G t);
    long double hypotenuseMitSinusdefinition(TDreiecksGroessenArray& gr, G kath, G winkel, G t);
    long double seiteMitSinussatz(TDreiecksGroessenArray& gr, G nennerWinkel, G zaehlerWinkel,
                                  G seite, G t);
    // The three angle writers return the angle in radians. Their callers
    // keep the arcsin or arccos argument within [-1, 1]; an argument that
    // leaves it only by rounding is taken as -1 or 1. One clearly outside
    // stores 0, explains itself in a line and clears *definiert (when given).
    long double winkelMitSinussatz(TDreiecksGroessenArray& gr, G winkel, G nennerSeite,
                                   G zaehlerSeite, G t, bool* definiert = nullptr);
    // The step of winkelMitSinussatz for a base angle of an isosceles
    // triangle, whose value grad (degrees) is known: the arcsin, unless
    // rounding near 90° took it away from grad, then grad. Returns the
    // angle in radians.
    long double basiswinkelMitSinussatz(TDreiecksGroessenArray& gr, G winkel, G nennerSeite,
                                        G zaehlerSeite, G t, long double grad);
    long double winkelMitCosinussatz(TDreiecksGroessenArray& gr, G gegenseite, G seite1,
                                     G seite2, G t, bool* definiert = nullptr);
    long double seiteMitCosinussatz(TDreiecksGroessenArray& gr, G seite1, G seite2, G winkel,
                                    G t);
    long double winkelAusUmkreisradius(TDreiecksGroessenArray& gr, G radius, G seite, G t,
                                       bool* definiert = nullptr);
    long double seiteAusUmkreisradius(TDreiecksGroessenArray& gr, G radius, G winkel, G t);
    long double laengeAusFlaeche(TDreiecksGroessenArray& gr, G flaeche, G laenge, G t);

    // --- dependency texts: one line in regelListe, also handed back. When
    // the given values in ziel satisfy the dependency, infinitely many
    // triangles fit them, and the writer says so with melden; otherwise
    // the line explains why none does. ---
    void abhaengigkeitSinus(G x, G y, G w, std::string& text);
    void abhaengigkeitSinusDoppelt(G x, G y, G w, std::string& text);
    void abhaengigkeitProdukt(G x, G y, G z, std::string& text);
    void abhaengigkeitGleichschenklig(G x, G y, G z, std::string& text);
    void abhaengigkeitThaleskreis(G winkel, G seite, G linie, std::string& text);
    void abhaengigkeitRechterWinkel(G x, G winkel, G y, std::string& text);
    // i, A and U: true when they give the equilateral triangle (the least
    // perimeter for the inradius), which is then solved in ziel.
    bool abhaengigkeitInkreisFlaecheUmfang(std::string& text);
    bool rechterWinkelGleicheLaengen(const TDreiecksGroessenArray& gr, G winkel, G seite,
                                     G hoehe);

    // --- formula writers: each opens a step, stores gr[t] and returns it ---
    long double winkelhalbierendeBerechnen(TDreiecksGroessenArray& gr, G s0, G s1, G s2, G t);
    long double seitenhalbierendeBerechnen(TDreiecksGroessenArray& gr, G s0, G s1, G s2, G t);
    // The value of q (a length, the area, the perimeter, or an angle in
    // degrees) from the three sides of gr, by a form that does not cancel:
    // from the exact values of the sides while gr holds them as typed,
    // rounded once; else by Kahan's forms.
    long double ausSeiten(const TDreiecksGroessenArray& gr, G q) const;
    // The exact values of the three sides while gr holds all three as they
    // were typed, or one of them as the typed perimeter less the two other
    // typed sides gives it (rounded once); nullopt when a side is computed
    // otherwise or a constant term.
    // Verdicts on such sides (a triangle, equal sides, a right angle) are
    // decided on these values, not on their 80-bit roundings.
    std::optional<std::array<mpq_class, 3>> getippteSeiten(const TDreiecksGroessenArray& gr) const;
    // The exact value of the given quantity q while gr holds it as typed;
    // nullopt for a value computed, not given or typed as a constant term.
    std::optional<mpq_class> getippt(const TDreiecksGroessenArray& gr, G q) const;
    // The exact value of the angle w while gr holds it as typed or as the
    // angle sum gives it from two typed angles (rounded once); nullopt
    // otherwise.
    std::optional<mpq_class> exakterWinkel(const TDreiecksGroessenArray& gr, G w) const;
    // The three angles of gr while each is known exactly (two typed, the
    // third as exakterWinkel gives it), and the vertex (0, 1, 2) of the
    // largest; nullopt otherwise.
    struct TExakteWinkel {
        std::array<mpq_class, 3> winkel;
        int groesster = 0;
    };
    std::optional<TExakteWinkel> dreiExakteWinkel(const TDreiecksGroessenArray& gr) const;
    // sin(w), cos(w), sin(w/2) and cos(w/2) of the angle w of gr. An exact
    // angle goes in by its exact distance from 0°, 90° or 180°, so that an
    // angle typed as 180° - 10^(-25)°, whose 80-bit value is 180, keeps its
    // sine; a computed one by its 80-bit value (an obtuse one through its
    // supplement).
    long double sinusVon(const TDreiecksGroessenArray& gr, G w) const;
    long double cosinusVon(const TDreiecksGroessenArray& gr, G w) const;
    long double halbSinusVon(const TDreiecksGroessenArray& gr, G w) const;
    long double halbCosinusVon(const TDreiecksGroessenArray& gr, G w) const;
    // The angle w is grad, the sides s1 and s2 are equal: by their exact
    // values where they are known exactly, else relative to their size.
    bool winkelGleich(const TDreiecksGroessenArray& gr, G w, int grad) const;
    bool gleicheLaengen(const TDreiecksGroessenArray& gr, G s1, G s2) const;
    // The computed angle v and the angle w add up to less than 180°: by
    // their 80-bit sum, or, with w known exactly, by v against w's exact
    // supplement, rounded once (180° - 10^(-20)° is 180 in 80 bits and
    // leaves room for an angle of 10^(-21)°).
    bool winkelsummeUnter180(const TDreiecksGroessenArray& gr, G v, G w) const;
    // 180° - w: from w's exact value, rounded once, while it is known
    // exactly (180° - 10^(-25)° leaves 10^(-25)°, not 0), else in 80 bits.
    long double ergaenzung(const TDreiecksGroessenArray& gr, G w) const;
    // The height t on its side, with the line of the sine definition in the
    // right triangle of the side hyp and the angle winkel.
    long double hoeheBerechnen(TDreiecksGroessenArray& gr, G hyp, G winkel, G t);
    long double umkreisradiusBerechnen(TDreiecksGroessenArray& gr, G s, G w, G t);
    long double inkreisradiusBerechnen(TDreiecksGroessenArray& gr, G s0, G s1, G s2, G t);
    long double umfangBerechnen(TDreiecksGroessenArray& gr, G s0, G s1, G s2, G t);
    long double flaecheBerechnen(TDreiecksGroessenArray& gr, G s, G h, G t);

    // --- formula texts ---
    static std::string winkelhalbierendeSeitenText(G s0, G s1, G s2);
    static std::string winkelhalbierendeCosinusText(G w, G s1, G s2);
    static std::string winkelhalbierendeSinusText(G w, G o);
    static std::string seitenhalbierendeCosinusText(G s1, G s2, G w);
    static std::string seitenhalbierendeSeitenText(G s0, G s1, G s2);
    static std::string umkreisradiusUmfangText();
    static std::string flaecheSinusText(G w);
    static std::string flaecheHeronText();
    static std::string cosinussatzText(G s, G k1, G k2, G w);

    // --- index and copy helpers ---
    static G dritterWinkel(G w1, G w2);
    static G dritteSeite(G s1, G s2);
    // The side opposite an angle and the angle opposite a side.
    static G gegenseite(G winkel);
    static G gegenwinkel(G seite);
    // The height on a side and the side under a height.
    static G hoeheAuf(G seite);
    static G seiteUnter(G hoehe);
    // The angle enclosed by two different sides.
    static G winkelZwischen(G s1, G s2);
    void gegebeneNachZiel2Kopieren(G g1, G g2, G g3);
    // The larger side faces the larger angle and equal sides face equal
    // angles, up to the rounding of arcsin and arccos; a pair that clearly
    // contradicts it writes its line.
    bool seitenWinkelOrdnungPruefen(TDreiecksGroessenArray& gr);

    // --- equation solvers (only positive roots are admissible) ---
    void quadratischeGleichungLoesen(G x, const std::string& pText, long double p, long double q,
                                     const std::string& qText, long double& w1, long double& w2,
                                     bool& loesbar, bool& zweiLoesungen);
    void biquadratischeGleichungLoesen(G x, const std::string& pText, long double p,
                                       long double q, const std::string& qText, long double& w1,
                                       long double& w2, bool& loesbar, bool& zweiLoesungen);

    // --- messages for combinations without a method (set gemeldet) ---
    void loesbarWennGleichMelden(G g1, G g2);
    void loesbarWennGleichseitigMelden(G g1, G g2, G g3);
    void keinVerfahrenMelden();

    // --- the final check of a completed set of sides and angles ---
    bool probe(TDreiecksGroessenArray& gr);
    // The givens eins, zwei, drei are typed numbers that make a triangle by
    // their exact values alone: three sides that meet the triangle
    // inequality, a side and two angles whose sum is below 180°, or two
    // sides and the angle between them or opposite the longer of them (an
    // acute one opposite one of two equal sides).
    bool exaktEinDreieck(const TDreiecksGroessenArray& gr) const;

    // --- the basic solvers: true when gr holds a complete triangle ---
    bool loeseSeiteSeiteSeite(TDreiecksGroessenArray& gr, G x, G y, G z);
    bool pythagorasUmkehrung(TDreiecksGroessenArray& gr);
    bool loeseSeiteWinkelSeite(TDreiecksGroessenArray& gr, G s1, G w, G s2);
    bool loeseSeiteWinkelWinkel(TDreiecksGroessenArray& gr, G w1, G s, G w2,
                                bool winkelsummeSchreiben);
    bool loeseSeiteSeiteGegenwinkel(TDreiecksGroessenArray& gr, G s, G t, G w);
    // g is the given side (hoeheGegeben false) or the given height, bisector
    // or median (true); the triangle is completed in gr.
    bool loeseGleichseitigesDreieck(TDreiecksGroessenArray& gr, G g, bool hoeheGegeben);

    // --- the second triangle of the leaf solvers ---
    // The announcement of the second root w2 of x, found in step n: an
    // empty line and eroeffnung step(n) ". Schritt: " sym(x) "=" num(w2).
    void zweiteLoesungAnkuendigen(const std::string& eroeffnung, int n, G x, long double w2);
    // zweiteLoesung := zweites; when only the second triangle stands, it
    // becomes the first (ziel := ziel2) and stands alone. Returns whether
    // ziel holds a triangle.
    bool zweiteLoesungEinordnen(bool ergebnis, bool zweites);

    // --- sides and heights (all on ziel, the second triangle in ziel2) ---
    // h is the height on the side that is neither s1 nor s2.
    bool loeseSeiteSeiteDritteHoehe(G s1, G h, G s2);
    // h stands on s; t is the other side.
    bool loeseSeiteSeiteHoehe(G s, G t, G h);
    // h1 and h2 stand on the two sides other than s.
    bool loeseSeiteZweiAndereHoehen(G s, G h1, G h2);
    // hs stands on s, h2 on another side.
    bool loeseSeiteHoeheAndereHoehe(G hs, G s, G h2);
    bool loeseDreiHoehen(G ha, G hb, G hc);

    // --- angles and heights ---
    // h stands on s, w lies at one end of s.
    bool loeseSeiteAnliegenderWinkelHoehe(G s, G h, G w);
    // w lies opposite s, h stands on another side; solved in gr.
    bool loeseSeiteGegenwinkelAndereHoehe(TDreiecksGroessenArray& gr, G s, G w, G h);
    // w lies at one end of s, h starts at w's vertex.
    bool loeseSeiteAnliegenderWinkelHoeheAusScheitel(G h, G w, G s);
    // w lies opposite s, h stands on s.
    bool loeseSeiteGegenwinkelHoehe(G h, G s, G w);
    // Two angles in the order alpha, beta, gamma and one height.
    bool loeseWinkelWinkelHoehe(G h, G w1, G w2);
    // h1 starts at w's vertex, h2 at another vertex.
    bool loeseWinkelHoeheAndereHoehe(G h1, G h2, G w);
    // h1 and h2 start at the two vertices other than w's.
    bool loeseWinkelZweiAndereHoehen(G h1, G w, G h2);

    // --- the inradius or the area ---
    // w lies at one end of s.
    bool loeseSeiteAnliegenderWinkelInkreisradius(G i, G s, G w);
    bool loeseWinkelWinkelInkreisradius(G i, G w1, G w2);
    bool loeseSeiteSeiteFlaeche(G A, G s1, G s2);
    bool loeseSeiteWinkelFlaeche(G A, G s, G w);
    bool loeseWinkelWinkelFlaeche(G A, G w1, G w2);
    // h stands on a side other than s.
    bool loeseSeiteHoeheFlaeche(G A, G s, G h);
    bool loeseWinkelHoeheFlaeche(G A, G w, G h);
    bool loeseHoeheHoeheFlaeche(G A, G h1, G h2);

    // --- an angle, a line from its vertex and the area ---
    bool loeseWinkelWinkelhalbierendeFlaeche(G flaeche, G winkel, G linie);
    bool loeseWinkelSeitenhalbierendeFlaeche(G flaeche, G winkel, G linie);

    // --- the perimeter ---
    // Two different sides; solved in gr.
    bool loeseSeiteSeiteUmfang(TDreiecksGroessenArray& gr, G umfang, G seite1, G seite2);
    bool loeseWinkelWinkelUmfang(G umfang, G winkel1, G winkel2);
    // winkel lies at one end of seite.
    bool loeseSeiteAnliegenderWinkelUmfang(G umfang, G seite, G winkel);
    // winkel lies opposite seite.
    bool loeseSeiteGegenwinkelUmfang(G umfang, G seite, G winkel);
    // hoehe stands on a side other than seite.
    bool loeseSeiteHoeheUmfang(G umfang, G seite, G hoehe);
    // mitHoehe: the height on seite is given (the area follows from it);
    // otherwise the area is given. groesse is that second given quantity.
    bool loeseSeiteFlaecheUmfang(G umfang, G seite, G groesse, bool mitHoehe);
    // hoehe starts at a vertex other than winkel's.
    bool loeseWinkelHoeheUmfang(G umfang, G winkel, G hoehe);
    bool loeseSeiteInkreisradiusUmfang(G umfang, G seite, G radius);

    // --- isosceles triangles whose symmetry axis is a given line ---
    // g a side or an angle; achse the height or bisector of the apex.
    bool loeseGleichschenkligMitBasishoehe(G g, G achse);
    // s the median of the apex, t another median.
    bool loeseGleichschenkligMitSeitenhalbierenden(G s, G t);
    // w a bisector as long as the median of its vertex, t another median.
    bool winkelhalbierendeIstSymmetrieachse(G w, G t);
    // s1 = s2; g the height or bisector of the third vertex.
    bool zweiGleicheSeitenhalbierende(G g, G s1, G s2);

    // --- sides and medians ---
    // linie is the median to the side that is neither seite1 nor seite2.
    bool loeseSeiteSeiteDritteSeitenhalbierende(G seite1, G seite2, G linie);
    // linie is the median to seite.
    bool loeseSeiteSeiteSeitenhalbierende(G seite, G andereSeite, G linie);
    bool loeseDreiSeitenhalbierende(G linie1, G linie2, G linie3);
    // The medians to the two other sides, in either order.
    bool loeseSeiteAndereSeitenhalbierende(G seite, G linie1, G linie2);
    // eigene is the median to seite, andere another median.
    bool loeseSeiteEigeneUndAndereSeitenhalbierende(G seite, G eigene, G andere);

    // --- medians with angles ---
    // winkel lies at one end of seite; linie is the median to its other arm.
    bool loeseSeiteAnliegenderWinkelSeitenhalbierende(G seite, G winkel, G linie);
    // winkel lies opposite seite; linie is the median to seite.
    bool loeseSeiteGegenwinkelSeitenhalbierende(G seite, G linie, G winkel);
    // linie is the median to seite; winkel lies at one end of seite.
    bool loeseSeiteSeitenhalbierendeAnliegenderWinkel(G seite, G linie, G winkel);
    bool loeseWinkelWinkelSeitenhalbierende(G winkel1, G linie, G winkel2);
    // sh is the median from winkel's vertex, seite one arm of winkel.
    bool loeseSeiteAnliegenderWinkelSeitenhalbierendeAusScheitel(G winkel, G sh, G seite);
    // hoehe stands on one arm of winkel, sh is the median to the other.
    bool loeseWinkelHoeheSeitenhalbierendeAndererSeite(G winkel, G hoehe, G sh);
    // The median formula solved for the arm k of winkel, whose other arm
    // seite is known, and the triangle (or two) completed. Opens no step;
    // ziel2 must hold winkel and sh.
    bool seitenhalbierendenFormelAufloesen(G winkel, G sh, G seite, G k);

    // --- the circumradius (the first argument is always r) ---
    bool loeseSeiteSeiteUmkreisradius(G r, G s1, G s2);
    // w lies at one end of s.
    bool loeseSeiteAnliegenderWinkelUmkreisradius(G r, G s, G w);
    bool loeseWinkelWinkelUmkreisradius(G r, G w1, G w2);
    bool loeseSeiteHoeheUmkreisradius(G r, G s, G h);
    bool loeseWinkelHoeheUmkreisradius(G r, G w, G h);
    bool loeseSeiteUmkreisradiusFlaeche(G r, G A, G s);
    bool loeseWinkelUmkreisradiusFlaeche(G r, G A, G w);
    bool loeseHoeheUmkreisradiusFlaeche(G r, G A, G h);
    // m is the median to s.
    bool loeseSeiteSeitenhalbierendeUmkreisradius(G r, G s, G m);
    // m is the median from w's vertex.
    bool loeseWinkelSeitenhalbierendeUmkreisradius(G r, G w, G m);

    // --- a side or an angle with a height and a median ---
    // hoehe stands on another side than seite, linie bisects that side.
    bool loeseSeiteHoeheSeitenhalbierendeGleicherSeite(G seite, G hoehe, G linie);
    // linie bisects the side that is neither seite nor hoehe's side.
    bool loeseSeiteHoeheSeitenhalbierendeDritterSeite(G seite, G hoehe, G linie);
    // linie bisects seite, hoehe stands on another side.
    bool loeseSeiteHoeheSeitenhalbierendeDerSeite(G seite, G linie, G hoehe);
    // hoehe stands on an arm of winkel, linie bisects that arm.
    bool loeseWinkelHoeheSeitenhalbierendeGleicherSeite(G winkel, G hoehe, G linie);
    // hoehe stands on an arm of winkel, linie starts at winkel's vertex.
    bool loeseWinkelHoeheGegenseitenhalbierende(G winkel, G hoehe, G linie);

    // --- a side, a median or bisector and the perimeter ---
    // eigene: the line starts at the vertex opposite seite.
    bool loeseSeiteSeitenhalbierendeUmfang(G umfang, G seite, G sh, bool eigene);
    bool loeseSeiteWinkelhalbierendeUmfang(G umfang, G seite, G w, bool eigene);
    // y := U - s - x for ziel[x] (and x2, the second root found in step n,
    // when zweiLoesungen), then the three sides.
    bool dritteSeiteAusUmfang(G s, G x, G y, bool zweiLoesungen, long double x2, int n);

    // --- bisectors ---
    // wh bisects the angle between s1 and s2.
    bool loeseSeiteSeiteWinkelhalbierende(G s1, G s2, G wh);
    bool loeseWinkelWinkelWinkelhalbierende(G w1, G w2, G wh);
    // winkel lies at one end of seite and wh bisects it.
    bool loeseSeiteAnliegenderWinkelWinkelhalbierende(G winkel, G wh, G seite);
    // winkel lies at one end of seite, wh starts at the other end.
    bool loeseSeiteAnliegenderWinkelAndereWinkelhalbierende(G seite, G winkel, G wh);
    // wh bisects winkel, hoehe stands on an arm of it.
    bool loeseWinkelWinkelhalbierendeHoehe(G winkel, G hoehe, G wh);
    // hoehe and wh start at the same vertex other than winkel's.
    bool loeseWinkelHoeheWinkelhalbierendeAndereEcke(G winkel, G hoehe, G wh);
    // hoehe and wh start at the same end of seite.
    bool loeseSeiteHoeheWinkelhalbierendeGleicheEcke(G seite, G hoehe, G wh);
    // hoehe starts at one end of seite, wh at the other.
    bool loeseSeiteHoeheWinkelhalbierendeAndereEcke(G seite, G hoehe, G wh);

private:
    // The outcome of a solver that completed the triangle once with an
    // acute angle (ergebnis1; erstes is that triangle) and once more with
    // its supplement (ergebnis2, in ziel; its completion may have left an
    // alternative in ziel2). Returns whether ziel holds a triangle.
    bool zweiVersucheEinordnen(bool ergebnis1, const TDreiecksGroessenArray& erstes,
                               bool ergebnis2);

    // The second triangle with the supplement of the angle o, whose arcsin
    // phi (radians) was found in step n: the announcing lines, then loese
    // completes ziel, which holds basis and o := 180° - phi. A triangle
    // found so becomes the second one (or the only one when the first
    // failed); otherwise the first triangle and any second one it brought
    // stay as they were. Returns whether ziel holds a triangle.
    template <typename Loeser>
    bool mitErgaenzungswinkel(bool ergebnis, const TDreiecksGroessenArray& basis, G o,
                              long double phi, int n, Loeser loese);

    // Whether x, the value of the term ausdruck, may go into arcus ("arcsin"
    // or "arccos"); x is moved onto -1 or 1 when it left [-1, 1] only by
    // rounding. Otherwise a line says why gr[t] is not defined, gr[t] := 0
    // and *definiert (when given) := false.
    bool arcusDefiniert(TDreiecksGroessenArray& gr, G t, const char* arcus,
                        const std::string& ausdruck, long double& x, bool* definiert);
    // The same for an intermediate angle called name, which is not stored.
    bool arcusDefiniert(const std::string& name, const char* arcus, const std::string& ausdruck,
                        long double& x);

    // The lines that set up v^2+p*v+q=0: p and q (with their terms pText
    // and qText, unless pText is empty) and the discriminant, returned.
    long double pqGleichungSchreiben(const std::string& v, const std::string& pText,
                                     long double p, long double q, const std::string& qText);

    // The givens are three lines that would determine an equilateral
    // triangle if they were equal.
    bool gleichseitigHinweis = false;
};

// The long-lived instance, created by the main window at start-up.
extern TDreiecksMethoden* dreiecksMethoden;
