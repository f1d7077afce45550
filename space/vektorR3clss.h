#pragma once

// TEuklidGeoR3: the engine of analytic geometry in space. It takes and
// returns the records of space/figurRecordsR3.h, reports positions with the
// enumerations of space/lageR3.h and linalg2d/lage.h, and writes its worked
// solution into geoListe (see TEuklidGeo for the step-list conventions: a
// section starts with naechster(heading); an operation that does not want
// the text of an operation it calls cuts it back with deleteAllN).
//
// Errors: an operation that finds invalid input raises its numbered error
// through fehlerAnzeigen: errorText receives the German text (fehlerText)
// and, when anzeigen is on, the message box shows it at once. An operation
// that validates its input first returns the null record (zero-filled) when
// the validator fails; a construction that validates what it has built
// raises the error and still returns the value. errorText is cleared only
// by the constructor and by the validators that say so; callers clear it
// before a task and test it afterwards.
//
// Verdicts: on typed numbers (carried by the records) the positions of
// points, lines, rays, segments, planes, circles and spheres, the
// validity and rightness of figures and solids, right and straight angles,
// cone sections and traces are decided with exact rationals
// (space/exaktR3.h); on other data by the relative rule of
// core/nullRegel.h against the sizes of what a value is made of.
// Steps that only choose a way of computing (a divisor, the variable set
// free) choose on the exact values as well where the data have them, so
// that a number far below the 80-bit range is never a divisor of 0.
// Coefficients and components as a
// record holds them (a plane's a, b, c; the classifications of lines and
// planes) are zero only when they are 0 (core/nullRegel.h against their own
// size); the text forms compare coefficients with 0, 1 and -1 exactly.
//
// Implementation files by concern: vektorR3clss.cpp (creation, errors,
// validators, helpers, text forms), vektorR3clss_vektoralgebra.cpp,
// vektorR3clss_formen.cpp (plane and sphere form conversions),
// vektorR3clss_geradenEbenen.cpp (constructions and classifications of
// lines and planes), vektorR3clss_lage.cpp and vektorR3clss_punktLagen.cpp
// (positions of points and spheres), vektorR3clss_abstaende.cpp and
// vektorR3clss_abstaendeGeradenEbenen.cpp (distances),
// vektorR3clss_schnittGeraden.cpp, vektorR3clss_schnittHalbgeraden.cpp and
// vektorR3clss_schnittStrecken.cpp (lines, rays and segments against each
// other), vektorR3clss_schnittGeradeEbene.cpp (lines, rays and segments
// against planes), vektorR3clss_schnittEbenen.cpp and
// vektorR3clss_schnittEbenenParameter.cpp (two and three planes),
// vektorR3clss_lote.cpp (perpendiculars), vektorR3clss_figurPruefung.cpp
// (validators of figures), vektorR3clss_kreise.cpp (midpoints, circles,
// polygons), vektorR3clss_spuren.cpp (traces),
// vektorR3clss_ebenenAusGeraden.cpp (planes from lines, the canonical
// plane), vektorR3clss_abbildungen.cpp (rotations, matrices, reflection,
// projections), vektorR3clss_schnittKugeln.cpp (spheres against spheres,
// lines, rays, segments and planes), vektorR3clss_schnittKreisGerade.cpp
// (a circle against lines, rays and segments), vektorR3clss_schnittKreise.cpp
// (a circle against planes, circles and spheres),
// vektorR3clss_abstandsStrecken.cpp (shortest-distance segments),
// vektorR3clss_winkel.cpp (angles and bisectors),
// vektorR3clss_platon.cpp (platonic solid wireframes),
// vektorR3clss_figurMasse.cpp (measures and centres of plane figures),
// vektorR3clss_koerperPruefung.cpp (validators of solids and right solids),
// vektorR3clss_koerper.cpp (spheres and solids), vektorR3clss_koerperMasse.cpp
// (measures of solids), vektorR3clss_kugelTeile.cpp (sphere segment, sector
// and zone), vektorR3clss_kegelSchnitt.cpp (plane sections of a cone).

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "linalg2d/euklidGeo.h"
#include "linalg2d/figurRecordsR2.h"
#include "linalg2d/lage.h"
#include "linalg2d/matrixclss.h"
#include "linalg2d/vektorRecords.h"
#include "core/exakteZahl.h"
#include "space/exaktR3.h"
#include "space/figurRecordsR3.h"
#include "space/lageR3.h"

class TEuklidGeoR3 : public TEuklidGeo {
public:
    // zeigen: whether the engine shows its errors in the message box.
    explicit TEuklidGeoR3(bool zeigen);

    // The text of the last error raised; empty when none was raised since it
    // was last cleared.
    std::string errorText;
    // The linear-algebra object for the systems of equations (owned).
    TMatrizenRechnung matrizenRechnung;
    // Show each raised error at once in the message box.
    bool anzeigen = false;

    // ---- exact values ------------------------------------------------------------
    // Records carry the exact values of their numbers (core/exaktAnteil.h):
    // the tab attaches those of what was typed, and the operations attach
    // the exact values of what they compute from such numbers (differences,
    // sums, multiples, scalar and cross products, planes, intersection
    // points and feet), each rounded once. A verdict whose numbers all have
    // exact values is decided with rational arithmetic; everything else is
    // judged by core/nullRegel.h. No exact value is ever looked up by its
    // rounded value.
    std::optional<TExakterVektorR3> exakt(const TVektorR3& p) const;
    // The exact normal (a; b; c) and right-hand side d of a plane, the exact
    // radius of a sphere or circle, where the record carries them.
    static std::optional<TExakterVektorR3> exakteNormale(const TEbeneInKoordinaten& e);
    static std::optional<mpq_class> exaktesD(const TEbeneInKoordinaten& e);
    static std::optional<mpq_class> exakterRadius(const TKugel& k);
    static std::optional<mpq_class> exakterRadius(const TKreisR3& k);
    // The exact square of a circle's radius: of its exact radius, or the
    // one a circle through exact points carries (its radius is a root).
    static std::optional<mpq_class> exaktesRadiusQuadrat(const TKreisR3& k);
    // The same for a sphere: of its exact radius, or the one a sphere
    // through exact points carries.
    static std::optional<mpq_class> exaktesRadiusQuadrat(const TKugel& k);
    // The vector q rounded once, carrying q.
    static TVektorR3 exakterVektor(const TExakterVektorR3& q);
    // The plane n*x = d rounded once, carrying n and d.
    static TEbeneInKoordinaten exakteEbene(const TExakterVektorR3& n, const mpq_class& d);
    // A copy of the record carrying the exact radius q (nullopt: none).
    static TKugel mitRadius(TKugel k, const std::optional<mpq_class>& q);
    static TKreisR3 mitRadius(TKreisR3 k, const std::optional<mpq_class>& q);
    // A copy of the circle with the radius rounded once from the exact
    // square q2 and carrying q2 (nullopt: the record unchanged).
    static TKreisR3 mitRadiusQuadrat(TKreisR3 k, const std::optional<mpq_class>& q2);
    // A copy of the sphere with the radius rounded once from the exact
    // square q2, carrying q2, and the exact radius where q2 is the square
    // of a rational (nullopt: the record unchanged).
    static TKugel mitRadiusQuadrat(TKugel k, const std::optional<mpq_class>& q2);
    // |p - m|^2 for exact m and p.
    std::optional<mpq_class> radiusQuadrat(const TVektorR3& m, const TVektorR3& p) const;
    // a / b rounded once from the exact quotient for exact a and b (b not 0).
    static long double quotient(long double a, const std::optional<mpq_class>& qa, long double b,
                                const std::optional<mpq_class>& qb);
    // The null vector, exact.
    TVektorR3 erzeugeNullVektorR3() const { return exakterVektor({0, 0, 0}); }
    // The plane n*X = n*o (exact where n and o are).
    TEbeneInKoordinaten ebeneAusNormale(const TVektorR3& n, const TVektorR3& o) const;
    // The coefficients a, b, c, d of the plane with their exact values.
    static std::array<exaktR3::TZahlR3, 4> koeffizienten(const TEbeneInKoordinaten& e);
    // The vector (x; y; z): exact when all three numbers are, else built by
    // erzeugeVektor.
    TVektorR3 vektorAus(const exaktR3::TZahlR3& x, const exaktR3::TZahlR3& y,
                        const exaktR3::TZahlR3& z) const;

    // ---- errors ----------------------------------------------------------------

    // The German text of an error number; empty for a number without a text.
    static std::string fehlerText(int fehlerNummer);
    // errorText := the text of the number (and the message box shows it when
    // anzeigen is on); a number without a text changes nothing.
    void fehlerAnzeigen(int fehlerNummer);

    // ---- validators ------------------------------------------------------------
    // Each raises its error when the answer is false.

    // The direction is not the null vector (error 3).
    bool istGerade(const TGeradeR3& gerade);
    // Not all of a, b, c zero (error 2).
    bool istEbene(const TEbeneInKoordinaten& ebene);
    // The two directions are linearly independent, a null vector counting as
    // dependent (error 4).
    bool istEbene(const TEbeneR3& ebene);
    // The normal is not the null vector (error 6).
    bool istEbeneInHesseForm(const TEbeneInHesseForm& ebene);

    // Validators of figures: they leave no text. Those of triangles,
    // parallelograms and kites clear errorText first.
    // Three distinct points not on one line (error 23).
    bool istDreieck(const TDreieckR3& dreieck);
    // Four distinct points, no three on one line (error 23), and punkt2 -
    // punkt1 = punkt3 - punkt4 (error 29).
    bool istParallelogramm(const TViereckR3& viereck);
    // Four distinct points, none of the triples 1-2-3, 1-3-4, 2-3-4 on one
    // line (error 23), and |P4P1| = |P1P2|, |P3P4| = |P2P3| (default rule):
    // the axis runs through punkt1 and punkt3 (error 31).
    bool istDrachen(const TViereckR3& viereck);
    // A valid base circle (error 7 after its own) and the apex outside its
    // plane (error 10).
    bool istKegel(const TKegel& kegel);

    // ---- helpers of the engine's operations -----------------------------------
    // Exact for exact vectors, else as in TEuklidGeo.

    // x = 0 for a number as it was given: exactly on q where it has one
    // (its exact value), else only 0 is 0.
    static bool istNullZahl(long double x, const std::optional<mpq_class>& q) { return q ? sgn(*q) == 0 : x == 0; }
    bool istNullZahl(long double x) const { return x == 0; }
    using TEuklidGeo::istNullVektor;
    using TEuklidGeo::sindIdentisch;
    using TEuklidGeo::vektorDifferenz;
    bool istNullVektor(const TVektorR3& p) const;
    bool sindIdentisch(const TVektorR3& p1, const TVektorR3& p2) const;
    TVektorR3 vektorDifferenz(const TVektorR3& p1, const TVektorR3& p2) const;
    // p1 = skalar*p2 (the null vector counts as dependent, skalar 0).
    bool linearUnabhaengig(const TVektorR3& p1, const TVektorR3& p2, long double& skalar) const;
    // The scalar product s = u*v is zero: exactly for exact vectors, else
    // within the rounding its terms carry (core/nullRegel.h).
    bool skalarNull(long double s, const TVektorR3& u, const TVektorR3& v) const;
    // n*p = d: exactly for exact data, else by core/nullRegel.h against the
    // terms of n*p and d.
    bool erfuelltGleichung(const TVektorR3& n, const TVektorR3& p, long double d,
                           const std::optional<mpq_class>& dExakt) const;
    // p lies in the plane (exactly where the plane and p carry exact values).
    bool erfuelltGleichung(const TEbeneInKoordinaten& ebene, const TVektorR3& p) const;
    // The sign of |p - q| - r (r >= 0, rExakt its exact value where known):
    // exactly when p, q and r are exact, else 0 within core/nullRegel.h's
    // bound for the sizes of p, q and r.
    int vergleicheAbstand(const TVektorR3& p, const TVektorR3& q, long double r,
                          const std::optional<mpq_class>& rExakt) const;
    // r without an exact value.
    int vergleicheAbstand(const TVektorR3& p, const TVektorR3& q, long double r) const;
    // The sign of |p - q| - r for the radius r of a circle: exactly where
    // the circle carries its exact radius or its square.
    int vergleicheAbstand(const TVektorR3& p, const TVektorR3& q, const TKreisR3& kreis) const;
    // The sign of |p - q| - r for the radius r of a sphere (the same rule).
    int vergleicheAbstand(const TVektorR3& p, const TVektorR3& q, const TKugel& kugel) const;
    // The sign of a - b: exactly for exact numbers (qa, qb), else 0 within
    // core/nullRegel.h's bound for their sizes.
    int vergleicheZahlen(long double a, const std::optional<mpq_class>& qa, long double b,
                         const std::optional<mpq_class>& qb) const;
    int vergleicheZahlen(long double a, long double b) const
    {
        return vergleicheZahlen(a, std::nullopt, b, std::nullopt);
    }
    // Two circles or spheres: the distance of the centres against 0, the
    // difference and the sum of the radii (signs as vergleicheAbstand), and
    // whether the radii are equal.
    struct TRadienVergleich {
        bool gleicheMitte = false;
        bool gleicheRadien = false;
        int zurDifferenz = 0;
        int zurSumme = 0;
    };
    TRadienVergleich vergleicheRadien(const TVektorR3& m1, long double r1,
                                      const std::optional<mpq_class>& q1, const TVektorR3& m2,
                                      long double r2, const std::optional<mpq_class>& q2) const;
    // The same for radii known by their exact squares rr1, rr2 (roots of
    // rationals) around exact centres; none for inexact data.
    std::optional<TRadienVergleich> vergleicheRadienQuadrate(const TVektorR3& m1,
                                                             const std::optional<mpq_class>& rr1,
                                                             const TVektorR3& m2,
                                                             const std::optional<mpq_class>& rr2) const;

    // The sign of |a1 - b1| - |a2 - b2|: exactly for exact points, else 0
    // within core/nullRegel.h's bound for the rounding of the differences
    // and their squares.
    int vergleicheStrecken(const TVektorR3& a1, const TVektorR3& b1, const TVektorR3& a2,
                           const TVektorR3& b2) const;
    // The angle at b between a - b and c - b is a right angle (the same
    // rules).
    bool rechterWinkel(const TVektorR3& a, const TVektorR3& b, const TVektorR3& c) const;
    // The angle at b between a - b and c - b is a straight angle: a lies on
    // the line through b and c, behind b (lageAufTraeger).
    bool gestreckterWinkel(const TVektorR3& a, const TVektorR3& b, const TVektorR3& c) const;

    // p coincides with an end point of the segment.
    bool istEckpunkt(const TVektorR3& p, const TPunktePaarR3& strecke) const;
    // u = t*w with t > 0 (a null vector gives false).
    bool gleicheRichtung(const TVektorR3& u, const TVektorR3& w) const;
    // p := strecke1.punkt1 when it is an end point of strecke2, else
    // strecke1.punkt2 when it is one; false (p unchanged) otherwise. No text.
    bool habenGemeinsamenEckpunkt(const TPunktePaarR3& strecke1, const TPunktePaarR3& strecke2,
                                  TVektorR3& p) const;
    // Where p lies with respect to the line a + t*u (u not the null vector):
    // on it or not, and its parameter t. Exact data are decided exactly
    // (t too); otherwise p lies on the line when (p - a) x u is zero within
    // the rounding it carries (core/nullRegel.h), and spiel is the rounding
    // t carries: a parameter within spiel of the end of its range is at
    // that end.
    struct TLageAufTraeger {
        bool aufGerade = false;
        long double t = 0;
        long double spiel = 0;
        std::optional<mpq_class> tExakt;
        // t >= 0, t <= 1 (within spiel for inexact data).
        bool abAnfang() const { return tExakt ? sgn(*tExakt) >= 0 : t >= -spiel; }
        bool bisEnde() const { return tExakt ? *tExakt <= 1 : t <= 1 + spiel; }
    };
    TLageAufTraeger lageAufTraeger(const TVektorR3& a, const TVektorR3& u, const TVektorR3& p) const;
    // The same for a direction u that carries the rounding uf, more than
    // that of its own size: the difference of two positions carries theirs.
    // pf, where given, is p as a constructed point with the rounding of its
    // construction (schnittPunktF); the verdict and t are then taken from it.
    TLageAufTraeger lageAufTraeger(const TVektorR3& a, const TVektorR3& u, const fehlerR3::TVektorF& uf,
                                   const TVektorR3& p, const fehlerR3::TVektorF* pf = nullptr) const;
    // On the segment from a to b (lageAufTraeger along b - a, which carries
    // the rounding of a and b).
    TLageAufTraeger lageAufStrecke(const TVektorR3& a, const TVektorR3& b, const TVektorR3& p,
                                   const fehlerR3::TVektorF* pf = nullptr) const;
    // The point where the lines a + r*u and b + t*v meet (they meet: decided
    // before), built from the data as a + r*u with r = ((b - a) x v)*n / n*n,
    // n = u x v, carrying the rounding of a, b, u (uf) and v (vf) through
    // every step: a point found by solving two of the three equations may
    // lie off the other line by more than the rounding of its coordinates.
    static fehlerR3::TVektorF schnittPunktF(const TVektorR3& a, const fehlerR3::TVektorF& uf, const TVektorR3& b,
                                            const fehlerR3::TVektorF& vf);
    // The direction of a line with the rounding it carries: a segment's is
    // the difference of its ends.
    static fehlerR3::TVektorF richtungF(const TPunktePaarR3& strecke)
    {
        return fehlerR3::differenz(strecke.punkt2, strecke.punkt1);
    }
    static fehlerR3::TVektorF richtungF(const TGeradeR3& gerade) { return fehlerR3::gerundet(gerade.richtungsVektor); }
    // liegtAuf or liegtNichtAuf, with worked text (no heading) that calls the
    // points by the names given. A segment whose ends coincide holds only
    // that point. On the segment: on its line (lageAufTraeger) with t from
    // -spiel to 1 + spiel.
    TPunktLage lagePunktStrecke(const TVektorR3& p, const std::string& pName,
                                const TPunktePaarR3& strecke, const std::string& punktName1,
                                const std::string& punktName2);
    // A point of the plane, with worked text: (d/a; 0; 0) when a is not 0,
    // else (0; d/b; 0) when b is not 0, else (0; 0; d/c). An invalid plane
    // raises error 2 and gives the null vector without text.
    TVektorR3 ortsVektorDerEbene(const TEbeneInKoordinaten& ebene);

    // ---- text forms (append nothing to geoListe) ------------------------------
    // Numbers in the general format, or with nachkomma decimals where given.

    // "(x;y;z)=" + ortsVektor + "+" + r + "*" + richtungsVektor
    std::string geradeToStr(const TGeradeR3& g, char r) const;
    std::string geradeToStr(const TGeradeR3& g, char r, int nachkomma) const;
    // "(x;y;z)=" + ortsVektor + "+" + r + "*" + richtung1 + "+" + s + "*" + richtung2
    std::string ebeneToStr(const TEbeneR3& e, char r, char s) const;
    std::string ebeneToStr(const TEbeneR3& e, char r, char s, int nachkomma) const;
    // "2*x -y = 4"; with nachkomma a, b, c rounded, d in the general format.
    std::string ebeneToStr(const TEbeneInKoordinaten& e) const;
    std::string ebeneToStr(const TEbeneInKoordinaten& e, int nachkomma) const;
    // normalenVektor + "*(x-" + ortsVektor + ")=0"
    std::string ebeneToStr(const TEbeneInHesseForm& e, int nachKomma) const;
    // "Kreismittelpunkt: ...; Kreisradius: ...; Kreisebene: ..."
    std::string kreisToStr(const TKreisR3& k, char r, char s, int nachKomma) const;
    // "Kugelmittelpunkt: ...; Kugelradius: ..."
    std::string kugelToStr(const TKugel& k, int nachKomma) const;
    // "x^2+y^2+z^2 -2*x +4*z = 5"; a .. d rounded, e in the general format.
    std::string kugelToStr(const TKugelInKoordinaten& k, int nachKomma) const;
    // "[" + punkt1 + ";" + punkt2 + "]"
    std::string streckeToStr(const TPunktePaarR3& strecke, int nachKomma) const;

    // ---- vector algebra --------------------------------------------------------
    // Every vector result goes through erzeugeVektor (tiny components become
    // exactly 0), except those of the perpendicular vectors.

    // skalar without an exact value; the second form with its exact value k.
    TVektorR3 skalarMultiplikation(long double skalar, const TVektorR3& p) const;
    TVektorR3 skalarMultiplikation(long double skalar, const std::optional<mpq_class>& k,
                                   const TVektorR3& p) const;
    // The exact scalar product where both vectors carry exact values.
    std::optional<mpq_class> exaktesSkalarProdukt(const TVektorR3& p1, const TVektorR3& p2) const;
    TVektorR3 vektorSumme(const TVektorR3& p1, const TVektorR3& p2) const;
    long double skalarProdukt(const TVektorR3& p1, const TVektorR3& p2) const;
    long double betrag(const TVektorR3& p) const;
    // The unit vector; the null vector comes back as it is.
    TVektorR3 normiert(const TVektorR3& p) const;
    // The cross product p1 x p2.
    TVektorR3 vektorProdukt(const TVektorR3& p1, const TVektorR3& p2) const;
    // (p1 x p2) * p3, signed, with worked text.
    long double spatProdukt(const TVektorR3& p1, const TVektorR3& p2, const TVektorR3& p3);
    // A vector perpendicular to p in the coordinate plane x_y, x_z or y_z;
    // any other eTyp gives the null vector without an error. A null p raises
    // error 9 (null vector).
    TVektorR3 senkrechterVektor(const TVektorR3& p, TEbenenArt eTyp);
    // Two independent vectors perpendicular to p; a null p raises error 9
    // (null record).
    TPunktePaarR3 senkrechteVektoren(const TVektorR3& p);
    // One vector perpendicular to p; a null p raises error 9 (null vector).
    TVektorR3 senkrechterVektor1(const TVektorR3& p);
    // richtungsVektor1 x richtungsVektor2, not normalised.
    TVektorR3 normalenVektor(const TEbeneR3& ebene) const;
    // (a; b; c)
    TVektorR3 normalenVektor(const TEbeneInKoordinaten& ebene) const;
    using TEuklidGeo::linearUnabhaengig;
    // The triple product is not zero. No text.
    bool linearUnabhaengig(const TVektorR3& p1, const TVektorR3& p2, const TVektorR3& p3);
    // The triple product of p1, p2, p3 is zero: exactly for exact vectors,
    // else within the rounding the formula (p1 x p2)*p3 carries on them
    // (core/nullRegel.h). s is the caller's value of it; the verdict is the
    // formula's, whatever way s was computed (an elimination rounds more).
    bool spatNull(long double s, const TVektorR3& p1, const TVektorR3& p2, const TVektorR3& p3) const;
    // 2 vectors: not multiples of each other; 3: triple product not zero;
    // 4 or more: false. Fewer than 2 raise error 200 (false). No text.
    bool linearUnabhaengig(const TVektorR3Feld& feld);
    // The distance of the two points, with worked text.
    long double abstandZweiPunkte(const TVektorR3& p1, const TVektorR3& p2);
    // Coefficients (a; b; c) with a*p1 + b*p2 + c*p3 = 0: the null vector
    // (frei 0) for independent vectors, otherwise one non-trivial solution
    // with frei = 3 - rank free unknowns; nichtErmittelt when none could be
    // formed. No text.
    TVektorR3 linKompNullvektor(const TVektorR3& p1, const TVektorR3& p2, const TVektorR3& p3,
                                int& frei, bool& nichtErmittelt);

    // ---- conversions of plane and sphere forms --------------------------------
    // Each with its worked text. Each validates its input form first (errors
    // 2, 4, 6) and then returns the null record without text.

    TEbeneR3 ebeneInKoordinatenToEbeneR3(const TEbeneInKoordinaten& ebene);
    TEbeneInKoordinaten ebeneR3ToEbeneInKoordinaten(const TEbeneR3& ebene);
    TEbeneInKoordinaten ebeneInHesseFormToEbeneInKoordinaten(const TEbeneInHesseForm& ebene);
    TEbeneR3 ebeneInHesseFormToEbeneR3(const TEbeneInHesseForm& ebene);
    TEbeneInHesseForm ebeneR3ToEbeneInHesseForm(const TEbeneR3& ebene);
    TEbeneInHesseForm ebeneInKoordinatenToEbeneInHesseForm(const TEbeneInKoordinaten& ebene);
    TKugelInKoordinaten kugelToKugelInKoordinaten(const TKugel& kugel);
    // a = 0 or a right-hand side that is not positive raise error 60 (null
    // record).
    TKugel kugelInKoordinatenToKugel(const TKugelInKoordinaten& kugel);

    // ---- lines and planes: construction and classification --------------------

    // The line through p1 and p2 (direction p2 - p1); equal points raise
    // error 3. The record is returned in every case. No text.
    TGeradeR3 erzeugeGerade(const TVektorR3& p1, const TVektorR3& p2);
    // The sentence that places the line in the coordinate system (with its
    // reason in geoListe); istAchse when it is a coordinate axis. A null
    // direction raises error 3 and gives the empty text.
    std::string geradenArt(const TGeradeR3& g, bool& istAchse);
    // The coordinate form with these coefficients; no validation, no text.
    TEbeneInKoordinaten erzeugeEbene(long double a, long double b, long double c,
                                     long double d) const;
    // The plane through three points, with text; points on one line raise
    // error 4. The record is returned in every case.
    TEbeneR3 erzeugeEbene(const TVektorR3& p1, const TVektorR3& p2, const TVektorR3& p3);
    // The Hesse form with normal n through p; a null n raises error 6. The
    // record is returned in every case. No text.
    TEbeneInHesseForm erzeugeEbene(const TVektorR3& n, const TVektorR3& p);
    // The plane (X - M)*(p - M) = r^2: the tangent plane for p on the sphere,
    // the polar plane for p outside. With text. p at the centre gives no
    // plane (a = b = c = 0) and raises error 2.
    TEbeneInKoordinaten erzeugeTangentialPolarEbene(const TVektorR3& p, const TKugel& kugel);
    // The position of the plane in the coordinate system; info receives the
    // sentence, geoListe the sentence with its reason. An invalid plane
    // raises its error (2, or 4 for the parameter form) and gives no answer
    // (nullopt, info empty, no text).
    std::optional<TEbenenArt> ebenenArt(const TEbeneInKoordinaten& ebene, std::string& info);
    std::optional<TEbenenArt> ebenenArt(const TEbeneR3& ebene, std::string& info);

    // ---- rotations and 3 x 3 matrices (no text) ---------------------------------
    // Angles in radians. matrixMalVektor(m, p): component k is
    // m[0][k]*p.x + m[1][k]*p.y + m[2][k]*p.z; the rotation matrices are
    // stored for this convention. The axis matrices turn by +grad in the
    // right-hand sense; drehMatrixAchse turns by -grad about its (normalised)
    // axis, so drehenUmAchseDurchNull and drehenUmAchse turn clockwise when
    // looking from the tip of the axis towards the origin.

    TMatrix3x3 drehMatrixXAchse(long double grad) const;
    TMatrix3x3 drehMatrixYAchse(long double grad) const;
    TMatrix3x3 drehMatrixZAchse(long double grad) const;
    TMatrix3x3 drehMatrixAchse(const TVektorR3& achse, long double grad) const;
    TVektorR3 matrixMalVektor(const TMatrix3x3& m, const TVektorR3& p) const;
    TVektorR3 drehenUmXAchse(const TVektorR3& p, long double grad) const;
    TVektorR3 drehenUmYAchse(const TVektorR3& p, long double grad) const;
    TVektorR3 drehenUmZAchse(const TVektorR3& p, long double grad) const;
    TVektorR3 drehenUmAchseDurchNull(const TVektorR3& p, const TVektorR3& achse,
                                     long double grad) const;
    // About the line drehAchse (shift by its position vector, turn, shift back).
    TVektorR3 drehenUmAchse(const TVektorR3& p, const TGeradeR3& drehAchse, long double grad) const;
    // The product acting as m2 first, then m1: matrixMalVektor of it equals
    // matrixMalVektor(m1, matrixMalVektor(m2, p)).
    TMatrix3x3 matrixMalMatrix(const TMatrix3x3& m1, const TMatrix3x3& m2) const;
    // By the rule of Sarrus.
    long double determinante(const TMatrix3x3& m) const;
    // The mirror image of p in the line: p itself on the line, else
    // 2*F - p with F the foot of the perpendicular (the texts of the
    // position test and of lotStrecke stay).
    TVektorR3 spiegelnAnAchse(const TVektorR3& p, const TGeradeR3& gerade);

    // ---- image plane and projections (no text) ---------------------------------
    // The plane through the origin perpendicular to the eye point z: its
    // first direction u points right, its second v up (u = (1;0;0) when the
    // eye stands on the z axis).
    TEbeneR3 projektionEbene(const TVektorR3& z) const;
    // (p*u; p*v)
    TVektorR2 parallelProjektion(const TVektorR3& p, const TVektorR3& z) const;
    // (k*(p*u); k*(p*v)) with k = |z| / (|z| - p*unit(z)); the caller keeps
    // the points in front of the eye.
    TVektorR2 zentralProjektion(const TVektorR3& p, const TVektorR3& z) const;

    // ---- positions of points ---------------------------------------------------
    // Each with its worked text (heading and reasoning); liegtAuf or
    // liegtNichtAuf. Nothing is validated: a null direction makes every
    // point lie on the line.

    // n*p equals d (erfuelltGleichung).
    TPunktLage lagePunktEbene(const TVektorR3& p, const TEbeneInKoordinaten& ebene);
    // The coordinate equations o + r*u + s*v = p: two of them solved by
    // Cramer's rule, the third checked (exactly: p - o perpendicular to
    // u x v; else by core/nullRegel.h).
    TPunktLage lagePunktEbene(const TVektorR3& p, const TEbeneR3& ebene);
    // n*(p - ortsVektor) is zero (exactly, or by core/nullRegel.h against
    // the sizes of n, p and ortsVektor).
    TPunktLage lagePunktEbene(const TVektorR3& p, const TEbeneInHesseForm& ebene);
    // p - ortsVektor is a multiple of the direction (aufGerade), with text.
    TPunktLage lagePunktGerade(const TVektorR3& p, const TGeradeR3& gerade);
    // (p - ortsVektor) x direction is the null vector: exactly on exact
    // data, otherwise within the rounding each coordinate carries of its own
    // size (core/nullRegel.h), so that a tiny coordinate beside large ones
    // counts.
    bool aufGerade(const TVektorR3& p, const TGeradeR3& gerade) const;
    // liegtAuf at the start point or in the ray's direction, liegtVor on
    // the line behind the start, liegtNichtAuf off the line (lageAufTraeger:
    // a parameter down to -spiel counts as the start).
    // pf: see lageAufTraeger (a point constructed as the meeting point of
    // two lines).
    TPunktLage lagePunktHalbgerade(const TVektorR3& p, const TGeradeR3& halbGerade,
                                   const fehlerR3::TVektorF* pf = nullptr);
    // With its own heading; an end point, or p - punkt1 = t*(punkt2 -
    // punkt1) with t from 0 to 1, lies on the segment (lageAufTraeger: on
    // the line and t from -spiel to 1 + spiel).
    TPunktLage lagePunktStrecke(const TVektorR3& p, const TPunktePaarR3& strecke,
                                const fehlerR3::TVektorF* pf = nullptr);
    // By the distance from the centre (with its text) against the radius
    // (vergleicheAbstand): on the sphere, inside or outside.
    TPunktLage lagePunktKugel(const TVektorR3& p, const TKugel& kugel);
    // konzentrisch, identisch, beruehrenSichInnen, liegenIneinander,
    // beruehrenSichAussen, kreiseSchneidenSich or liegenAuseinander, by the
    // distance of the centres against the sum and the difference of the
    // radii (vergleicheAbstand).
    TLageZweiKreise lageKugeln(const TKugel& kugel1, const TKugel& kugel2);
    // p1 = p2, or p3 on the line through p1 and p2.
    bool liegenAufEinerGeraden(const TVektorR3& p1, const TVektorR3& p2, const TVektorR3& p3);
    // p4 lies in the plane of p1, p2, p3. Points on one line raise error 4
    // twice and then 14; p4 equal to one of them raises 14 (false).
    bool liegenInEinerEbene(const TVektorR3& p1, const TVektorR3& p2, const TVektorR3& p3,
                            const TVektorR3& p4);

    // ---- distances --------------------------------------------------------------
    // Each with its worked text; nothing is validated.

    // The signed distance of p from the plane, with worked text: the unit
    // normal is turned towards the plane as seen from the origin, so a point
    // beyond the plane gives a positive, one on the origin's side a negative
    // value; for a plane through the origin the value is never negative.
    // A point in the plane (lagePunktEbene) has the distance 0. Not validated: the coordinate form needs
    // a, b, c not all zero, the parameter form independent directions, the
    // Hesse form a normal that is not null. Callers that show it as a length
    // show its absolute value; the sign tells the half-space.
    long double abstandPunktEbene(const TVektorR3& p, const TEbeneInKoordinaten& ebene);
    long double abstandPunktEbene(const TVektorR3& p, const TEbeneR3& ebene);
    long double abstandPunktEbene(const TVektorR3& p, const TEbeneInHesseForm& ebene);
    // The distance from the line (0 on it): through the foot in the plane
    // through p perpendicular to the line.
    long double abstandPunktGerade(const TVektorR3& p, const TGeradeR3& gerade);
    // The distance from the line through the segment's end points.
    long double abstandPunktStrecke(const TVektorR3& p, const TPunktePaarR3& strecke);
    // The caller states the position: windschief true gives the distance of
    // skew lines (never negative), false that of echt parallel lines.
    long double abstandGeradeGerade(const TGeradeR3& gerade1, const TGeradeR3& gerade2,
                                    bool windschief);
    // The position is found first; identical and intersecting lines give 0.
    long double abstandGeradeGerade(const TGeradeR3& gerade1, const TGeradeR3& gerade2,
                                    TLageZweiGeraden& lageZweiGeraden);
    // A line that cuts the plane gives 0; else the signed distance of its
    // position vector (as abstandPunktEbene).
    long double abstandGeradeEbene(const TGeradeR3& gerade, const TEbeneInKoordinaten& ebene,
                                   TLageGeradeEbene& lageGeradeEbene);
    long double abstandGeradeEbene(const TGeradeR3& gerade, const TEbeneR3& ebene,
                                   TLageGeradeEbene& lageGeradeEbene);
    // A line known to be echt parallel: the signed distance of its position
    // vector.
    long double abstandGeradeEbene(const TGeradeR3& gerade, const TEbeneInKoordinaten& ebene);
    long double abstandGeradeEbene(const TGeradeR3& gerade, const TEbeneR3& ebene);
    // Two planes, never negative. With the position: 0 for planes that
    // meet. Without: the planes are known to be echt parallel.
    long double abstandEbeneEbene(const TEbeneInKoordinaten& ebene1,
                                  const TEbeneInKoordinaten& ebene2, TLageZweiEbenen& lageZweiEbenen);
    long double abstandEbeneEbene(const TEbeneR3& ebene1, const TEbeneR3& ebene2,
                                  TLageZweiEbenen& lageZweiEbenen);
    long double abstandEbeneEbene(const TEbeneInKoordinaten& e1, const TEbeneR3& ebene2,
                                  TLageZweiEbenen& lageZweiEbenen);
    long double abstandEbeneEbene(const TEbeneInKoordinaten& ebene1,
                                  const TEbeneInKoordinaten& ebene2);
    long double abstandEbeneEbene(const TEbeneR3& ebene1, const TEbeneR3& ebene2);
    long double abstandEbeneEbene(const TEbeneInKoordinaten& e1, const TEbeneR3& ebene2);
    long double abstandEbeneEbene(const TEbeneInHesseForm& ebene1, const TEbeneInHesseForm& ebene2);
    long double abstandEbeneEbene(const TEbeneInKoordinaten& ebene1,
                                  const TEbeneInHesseForm& ebene2);
    long double abstandEbeneEbene(const TEbeneInHesseForm& ebene1, const TEbeneR3& ebene2);

    // ---- perpendiculars -----------------------------------------------------------
    // Each with its worked text; nothing is validated.

    // The common perpendicular RS of two skew lines (R on gerade1); the
    // null record for parallel lines.
    TPunktePaarR3 lotStrecke(const TGeradeR3& gerade1, const TGeradeR3& gerade2);
    // (p, the foot); (p, p) for p on the line or in the plane.
    TPunktePaarR3 lotStrecke(const TVektorR3& p, const TGeradeR3& gerade);
    TPunktePaarR3 lotStrecke(const TVektorR3& p, const TEbeneR3& ebene);
    TPunktePaarR3 lotStrecke(const TVektorR3& p, const TEbeneInKoordinaten& ebene);
    TPunktePaarR3 lotStrecke(const TVektorR3& p, const TEbeneInHesseForm& ebene);
    // (foot, p - foot); p on the line raises error 40 (null record).
    TGeradeR3 lotGerade(const TVektorR3& p, const TGeradeR3& gerade);
    // (foot, a normal of the plane).
    TGeradeR3 lotGerade(const TVektorR3& p, const TEbeneInKoordinaten& ebene);
    TGeradeR3 lotGerade(const TVektorR3& p, const TEbeneR3& ebene);

    // ---- intersections of lines --------------------------------------------------

    // How two lines lie (identical, echt parallel, skew, intersecting), with
    // worked text; the intersection point for intersecting lines, the null
    // vector otherwise.
    TVektorR3 schnittZweiGeraden(const TGeradeR3& g1, const TGeradeR3& g2,
                                 TLageZweiGeraden& lageZweiGeraden);
    // The intersection point of two lines known to intersect, with worked
    // text. Two coordinate equations with independent rows are solved by
    // Cramer's rule; when none has a unique solution error 210 is raised
    // and the null vector returned.
    TVektorR3 schnittZweiGeraden(const TGeradeR3& gerade1, const TGeradeR3& gerade2);

    // ---- intersections of planes -------------------------------------------------
    // nummer1, nummer2: the numbers under which the caller shows the planes
    // (they appear only in the worked text). The planes are not validated
    // (a, b, c not all zero, independent directions: the caller checks with
    // istEbene). The line is the null record where the planes do not meet
    // in one.

    // A common point (ortsVektor) of two planes that meet, found by Gauss
    // elimination with one coordinate chosen, and a direction of their line
    // (richtungsVektor). Planes that do not meet divide by zero.
    TGeradeR3 schnittZweiEbenen(const TEbeneInKoordinaten& ebene1, const TEbeneInKoordinaten& ebene2,
                                int nummer1, int nummer2);
    // Two parameter forms: the system o1 + k*u1 + l*w1 = o2 + r*u2 + s*w2
    // eliminated; its last row decides (zero judged against the size of
    // the rows' entries).
    TGeradeR3 schnittZweiEbenen(const TEbeneR3& ebene1, const TEbeneR3& ebene2, int nummer1,
                                int nummer2, TLageZweiEbenen& lageZweiEbenen);
    // A plane in Hesse form is converted to the coordinate form (with its
    // text) and the pair handed on.
    TGeradeR3 schnittZweiEbenen(const TEbeneInHesseForm& ebene1, const TEbeneInHesseForm& ebene2,
                                int nummer1, int nummer2, TLageZweiEbenen& lageZweiEbenen);
    TGeradeR3 schnittZweiEbenen(const TEbeneInKoordinaten& ebene1, const TEbeneInHesseForm& ebene2,
                                int nummer1, int nummer2, TLageZweiEbenen& lageZweiEbenen);
    TGeradeR3 schnittZweiEbenen(const TEbeneInHesseForm& ebene1, const TEbeneR3& ebene2,
                                int nummer1, int nummer2, TLageZweiEbenen& lageZweiEbenen);
    // The position by the normals: independent normals meet in the line
    // with direction n1 x n2; dependent ones are identical when d1 and d2
    // are the same multiple (default rule), echt parallel otherwise.
    TGeradeR3 schnittZweiEbenen(const TEbeneInKoordinaten& ebene1, const TEbeneInKoordinaten& ebene2,
                                int nummer1, int nummer2, TLageZweiEbenen& lageZweiEbenen);
    // The parameter form substituted into the coordinate form:
    // A*r + B*s = D.
    TGeradeR3 schnittZweiEbenen(const TEbeneInKoordinaten& ebene1, const TEbeneR3& ebene2,
                                int nummer1, int nummer2, TLageZweiEbenen& lageZweiEbenen);
    // Planes 1, 2 in coordinate form, plane 3 in parameter form, examined
    // pair by pair (1-2, then 1-3, then 2-3 and the two lines where
    // needed). The common line where the three planes share one; the
    // details (coinciding planes, the common point, the distances of echt
    // parallel pairs, never negative, and the lines of the pairs that meet)
    // in dreiEbenenInfo, whose p and distances keep their values where the
    // outcome does not set them.
    TGeradeR3 schnittDreiEbenen(const TEbeneInKoordinaten& ebene1, const TEbeneInKoordinaten& ebene2,
                                const TEbeneR3& ebene3, TLageDreiEbenen& lageDreiEbenen,
                                TDreiEbenenInfo& dreiEbenenInfo);

    // ---- midpoints, circles, regular polygons, sphere-part circles ---------------
    // Vectors in the worked text with 2 decimals.

    // (p1 + p2)/2. No text.
    TVektorR3 erzeugeMitte(const TVektorR3& p1, const TVektorR3& p2) const;
    // The circumcentre of the triangle of the first three points (further
    // points are ignored), with the texts of both bisectors and of their
    // intersection. Fewer than three points raise error 201, points on one
    // line error 4; both give the null vector.
    TVektorR3 erzeugeMitte(const TVektorR3Feld& feld);
    // The perpendicular bisector of P1P2 in the plane of P1P2P3, with text;
    // points on one line raise error 4 (twice) and give the null record.
    TGeradeR3 erzeugeMittelSenkrechte(const TVektorR3& p1, const TVektorR3& p2,
                                      const TVektorR3& p3);
    // The circle through three points, with text; its plane is the one
    // through the points (ortsVektor p1). Stops with the null record when
    // errorText is not empty after the plane is built (points on one line:
    // error 4).
    TKreisR3 erzeugeKreis(const TVektorR3& p1, const TVektorR3& p2, const TVektorR3& p3);
    TKreisR3 erzeugeKreis(const TDreieckR3& dreieck);
    // Centre m, normal n, radius r (not validated); the plane's directions
    // are senkrechteVektoren(n) (error 9 for a null n). Text, no heading.
    TKreisR3 erzeugeKreis(const TVektorR3& m, const TVektorR3& n, long double r);
    // Centre m, the plane (m; r1, p - m), radius |p - m|. Text, no heading.
    TKreisR3 erzeugeKreis1(const TVektorR3& m, const TVektorR3& p, const TVektorR3& r1);
    // The regular polygon of anz corners and side sl around m in the plane
    // perpendicular to normal. Not validated. Text, no heading.
    TNeckR3 erzeugeVieleck(const TVektorR3& m, const TVektorR3& normal, long double sl, int anz);
    // The regular polygon of anz corners around m with the corner p, in the
    // plane (m; r1, p - m): side 2*|p - m|*sin(pi/anz). Text, no heading.
    // anz <= 0 raises error 202 (null record, no text).
    TNeckR3 erzeugeVieleck(const TVektorR3& m, const TVektorR3& p, const TVektorR3& r1, int anz);
    // The base circle of a spherical segment (centre Punkt, plane
    // perpendicular to Punkt - M). Punkt at the centre or not strictly
    // inside raises error 220 (null record). No text.
    TKreisR3 kreisEinesKugelSegments(const TKugelSegment& k);
    // The top circle (at punkt) and the base circle (hoehe further towards
    // the centre; the great circle when that is the centre) of a zone. When
    // errorText is not empty after the first circle, kreis2 is not written;
    // a base point not strictly inside raises error 220 and leaves kreis2
    // unwritten. No text.
    void kreiseEinerKugelzone(const TKugelZone& k, TKreisR3& kreis1, TKreisR3& kreis2);

    // ---- a line, a ray, a segment and a plane --------------------------------------
    // Each with its worked text; nothing is validated. The point is the
    // intersection where the figure cuts the plane, the null vector
    // otherwise. The overloads without a position assume a cut.

    TVektorR3 schnittGeradeEbene(const TGeradeR3& gerade, const TEbeneInKoordinaten& ebene,
                                 TLageGeradeEbene& lageGeradeEbene);
    TVektorR3 schnittGeradeEbene(const TGeradeR3& gerade, const TEbeneR3& ebene,
                                 TLageGeradeEbene& lageGeradeEbene);
    TVektorR3 schnittGeradeEbene(const TGeradeR3& gerade, const TEbeneInHesseForm& ebene,
                                 TLageGeradeEbene& lageGeradeEbene);
    TVektorR3 schnittGeradeEbene(const TGeradeR3& gerade, const TEbeneInKoordinaten& ebene);
    TVektorR3 schnittGeradeEbene(const TGeradeR3& gerade, const TEbeneR3& ebene);
    TVektorR3 schnittGeradeEbene(const TGeradeR3& gerade, const TEbeneInHesseForm& ebene);
    // The ray's position from its carrier line's position and cut point,
    // with one line of text.
    TLageHalbgeradeEbene lageArtHalbGeradeEbene(const TVektorR3& schnittPunkt,
                                                const TGeradeR3& halbGerade,
                                                TLageGeradeEbene lageGeradeEbene);
    // The point where the carrier line cuts the plane, also when the ray
    // misses it (halbGeradeSchneidetEbeneNicht).
    TVektorR3 schnittHalbGeradeEbene(const TGeradeR3& halbGerade, const TEbeneInKoordinaten& ebene,
                                     TLageHalbgeradeEbene& lageHalbGeradeEbene);
    TVektorR3 schnittHalbGeradeEbene(const TGeradeR3& halbGerade, const TEbeneR3& ebene,
                                     TLageHalbgeradeEbene& lageHalbGeradeEbene);
    TVektorR3 schnittHalbGeradeEbene(const TGeradeR3& halbGerade, const TEbeneInHesseForm& ebene,
                                     TLageHalbgeradeEbene& lageHalbGeradeEbene);
    // The segment's position from its carrier line's position and cut point
    // p, with text.
    TLageStreckeEbene streckeEbene(const TVektorR3& p, const TPunktePaarR3& strecke,
                                   TLageGeradeEbene lageGeradeEbene);
    // A segment whose ends coincide raises error 3 and goes on.
    TVektorR3 schnittStreckeEbene(const TPunktePaarR3& strecke, const TEbeneInKoordinaten& ebene,
                                  TLageStreckeEbene& lageStreckeEbene);
    TVektorR3 schnittStreckeEbene(const TPunktePaarR3& strecke, const TEbeneR3& ebene,
                                  TLageStreckeEbene& lageStreckeEbene);
    TVektorR3 schnittStreckeEbene(const TPunktePaarR3& strecke, const TEbeneInHesseForm& ebene,
                                  TLageStreckeEbene& lageStreckeEbene);

    // ---- rays and segments ---------------------------------------------------------
    // Each with its worked text. The point is the intersection of the
    // carrier lines where they meet (for rays also when it misses a ray),
    // the null vector otherwise; for segments it is written only where the
    // segments meet.

    TVektorR3 schnittHalbGeradeGerade(const TGeradeR3& halbgerade, const TGeradeR3& gerade,
                                      TLageZweiHalbgeraden& lageHalbGeradegerade);
    TVektorR3 schnittZweiHalbGeraden(const TGeradeR3& halbgerade1, const TGeradeR3& halbgerade2,
                                     TLageZweiHalbgeraden& lageZweiHalbGeraden);
    TVektorR3 schnittStreckeGerade(const TPunktePaarR3& strecke, const TGeradeR3& gerade,
                                   TLageStreckeHalbGerade& lageStreckeGerade);
    TVektorR3 schnittStreckeHalbGerade(const TPunktePaarR3& strecke, const TGeradeR3& halbGerade,
                                       TLageStreckeHalbGerade& lageStreckeHalbGerade);
    // Two segments on one line: the common end point when they share one.
    TVektorR3 schnittZweiStreckenAufderselbenGeraden(const TPunktePaarR3& strecke1,
                                                     const TPunktePaarR3& strecke2,
                                                     TLageStreckeStrecke& lageStreckeStrecke);
    TVektorR3 schnittZweiStrecken(const TPunktePaarR3& strecke1, const TPunktePaarR3& strecke2,
                                  TLageStreckeStrecke& lageStreckeStrecke);

    // ---- traces ----------------------------------------------------------------------
    // Each with its worked text.

    // The cuts of the plane with the x, y and z axis, in this order (the
    // origin alone for a plane through it).
    TVektorR3Feld spurPunkte(const TEbeneInKoordinaten& ebene);
    // Only the ortsVektor decides whether the plane runs through the origin.
    TVektorR3Feld spurPunkte(const TEbeneR3& ebene);
    TVektorR3Feld spurPunkte(const TEbeneInHesseForm& ebene);
    // The cuts of the line with the x-y, x-z and y-z plane: per cut a
    // TVektorR3Class with the point and a TString with "xy", "xz" or "yz".
    // A new list; the caller owns it.
    std::unique_ptr<TListe> spurpunkte(const TGeradeR3& gerade);
    // The lines in the x-y, x-z and y-z plane, always three; the null
    // record for a coordinate plane that the plane does not cut.
    TGeradenFeldR3 spurGeraden(const TEbeneInKoordinaten& ebene);
    TGeradenFeldR3 spurGeraden(const TEbeneR3& ebene);
    TGeradenFeldR3 spurGeraden(const TEbeneInHesseForm& ebene);

    // ---- planes from lines -----------------------------------------------------------
    // With worked text.

    // The plane of two lines that meet (position of gerade1, both
    // directions) or are echt parallel (second direction the difference of
    // the position vectors). Identical lines raise error 51, skew ones 50
    // (null record).
    TEbeneR3 erzeugeEbene(const TGeradeR3& gerade1, const TGeradeR3& gerade2);
    // The plane (p; direction, p - ortsVektor); p on the line raises error
    // 52 (null record).
    TEbeneR3 erzeugeEbene(const TVektorR3& p, const TGeradeR3& gerade);
    // The cross product of the directions, turned towards p's half-space
    // (gleicheSeite) or away from it; p in the plane raises error 12 (null
    // vector). The position test's text stays.
    TVektorR3 normalenVektor(const TEbeneR3& ebene, const TVektorR3& p, bool gleicheSeite);
    // The canonical form: the foot of the perpendicular from the origin and
    // two unit directions chosen by the plane's position in the coordinate
    // system (the texts of both stay).
    TEbeneR3 normiert(const TEbeneR3& ebene);

    // ---- spheres against spheres, lines, rays, segments and planes ---------------
    // Each with its worked text. A pair with only one point holds it twice;
    // where the steps write no result the record comes back zero-filled and
    // an out-parameter not written keeps its value.

    // The radical plane of two spheres; equal centres raise error 90 (null
    // record, no text).
    TEbeneInKoordinaten schnittEbeneVonKugeln(const TKugel& kugel1, const TKugel& kugel2);
    // The circle of intersection (a touching point is a circle of radius 0)
    // for beruehrenSichInnen, kreiseSchneidenSich and beruehrenSichAussen.
    TKreisR3 schnittZweiKugeln(const TKugel& kugel1, const TKugel& kugel2,
                               TLageZweiKreise& lageZweiKugeln);
    // The sign of the discriminant decides (exactly for exact data, then
    // the touching point is exact; else a discriminant that is zero by
    // core/nullRegel.h counts as 0: tangente); a null direction gives
    // passante.
    TPunktePaarR3 schnittGeradeKugel(const TGeradeR3& gerade, const TKugel& kugel,
                                     TLageGeradeKreis& lageGeradeKugel);
    // The pair of the carrier line, narrowed to the crossing on the ray;
    // for schneidetKugelEinmalUndBeruehrt punkt2 is the start point.
    TPunktePaarR3 schnittHalbGeradeKugel(const TGeradeR3& halbgerade, const TKugel& kugel,
                                         TLageKugelHalbgerade& lageKugelHalbgerade);
    // By the positions of the end points; a segment whose ends coincide
    // raises error 3 where the carrier line is needed.
    TPunktePaarR3 schnittStreckeKugel(const TPunktePaarR3& strecke, const TKugel& kugel,
                                      TLageStreckeKreis& lageStreckeKugel);
    // The circle in the given plane (radius 0 when the plane touches or
    // misses the sphere: then its centre is the foot of the perpendicular
    // from the sphere's centre). The coordinate and Hesse forms are
    // converted to the parameter form; an invalid one raises its error (2,
    // 6) and gives the null record without text.
    TKreisR3 schnittEbeneKugel(const TEbeneR3& ebene, const TKugel& kugel,
                               TLageEbeneKugel& lageEbeneKugel);
    TKreisR3 schnittEbeneKugel(const TEbeneInKoordinaten& ebene, const TKugel& kugel,
                               TLageEbeneKugel& lageEbeneKugel);
    TKreisR3 schnittEbeneKugel(const TEbeneInHesseForm& ebene, const TKugel& kugel,
                               TLageEbeneKugel& lageEbeneKugel);

    // ---- a circle against a line, a ray and a segment ------------------------------
    // Each with its worked text, the same conventions for the result pair.

    // The chord that the line o + t*u cuts from a circle of its plane, for
    // exact data (the centre, the squared radius and the line are exact):
    // the line parameters t = tFuss +- sqrt(q) of its ends (q > 0), and the
    // ends o + t*u, each coordinate computed from its exact parts without
    // cancellation and rounded once (punkt1 for +, punkt2 for -). None for
    // inexact data or when the line misses or touches the circle.
    struct TExakteSehne {
        mpq_class tFuss, q;
        TPunktePaarR3 punkte;
    };
    std::optional<TExakteSehne> exakteSehne(const TVektorR3& mittelpunkt,
                                            const std::optional<mpq_class>& radiusQuadrat,
                                            const TGeradeR3& gerade) const;
    // The sign of a + vorzeichen*sqrt(q) for rationals a, q >= 0.
    static int vorzeichenMitWurzel(const mpq_class& a, int vorzeichen, const mpq_class& q);
    // The sign of a + v1*sqrt(q1) + v2*sqrt(q2) for rationals a, q1, q2 >= 0
    // and signs v1, v2.
    static int vorzeichenMitZweiWurzeln(const mpq_class& a, int v1, const mpq_class& q1, int v2,
                                        const mpq_class& q2);
    // Whether the end of a chord with parameter tFuss + vorzeichen*sqrt(q)
    // lies on the ray (t >= 0) or, with bisEins, on the segment (0 <= t <= 1).
    static bool sehnenEndeAuf(const TExakteSehne& s, int vorzeichen, bool bisEins);
    // A pair of points is one point: exactly equal where both carry exact
    // values, else equal in every coordinate (a pair built from one point).
    bool einPunkt(const TPunktePaarR3& paar) const;

    // A line known to lie in the circle's plane: by the length of the
    // perpendicular from the centre.
    TPunktePaarR3 schnittKreisGeradeInSelberEbene(const TKreisR3& kreis, const TGeradeR3& gerade,
                                                  TLageKreisGeradeR3& lageKreisGeradeR3);
    // A line that cuts the plane gives the cut point twice, whatever the
    // position; one in the plane goes on as above.
    TPunktePaarR3 schnittKreisGerade(const TKreisR3& kreis, const TGeradeR3& gerade,
                                     TLageKreisGeradeR3& lageKreisGeradeR3);
    // The pair of the carrier line, narrowed to the one point on the ray
    // where only one of two lies on it.
    TPunktePaarR3 schnittKreisHalbgerade(const TKreisR3& kreis, const TGeradeR3& halbgerade,
                                         TLageStrHgKreisR3& lageStrHgKreisR3);
    // Points only where the segment meets the circle itself; a segment
    // whose ends coincide raises error 3.
    TPunktePaarR3 schnittStreckeKreis(const TPunktePaarR3& strecke, const TKreisR3& kreis,
                                      TLageStrHgKreisR3& lageStreckeKreisR3);

    // ---- a circle against a plane, a circle and a sphere ----------------------------
    // Each with its worked text, the same conventions for the result pair.

    // Through the line where the given plane (number 1) meets the circle's
    // plane (number 2): the circle's points on it. The coordinate and Hesse
    // forms are converted first; an invalid one raises its error (2, 6) and
    // gives the null record without text.
    TPunktePaarR3 schnittKreisEbene(const TKreisR3& kreis, const TEbeneR3& ebene,
                                    TLageKreisEbene& lageKreisEbene);
    TPunktePaarR3 schnittKreisEbene(const TKreisR3& kreis, const TEbeneInKoordinaten& ebene,
                                    TLageKreisEbene& lageKreisEbene);
    TPunktePaarR3 schnittKreisEbene(const TKreisR3& kreis, const TEbeneInHesseForm& ebene,
                                    TLageKreisEbene& lageKreisEbene);
    // Two circles known to lie in one plane, by the distance of the centres
    // and the radii.
    TLageZweiKreise lageZweiKreiseInSelberEbene(const TKreisR3& kreis1, const TKreisR3& kreis2);
    // In one plane by lageZweiKreiseInSelberEbene; in planes that meet by
    // the chords of both circles on the common line (chords one behind the
    // other: liegenAuseinander). nummer names the circle that touches or
    // penetrates the other, where the position says so.
    TPunktePaarR3 schnittZweiKreise(const TKreisR3& kreis1, const TKreisR3& kreis2,
                                    TLageZweiKreise& lageZweiKreise, TLageZweiEbenen& lageZweiEbenen,
                                    int& nummer);
    // The circle's plane cut with the sphere, then the section circle
    // against the given circle in that plane: one of the twelve positions.
    TPunktePaarR3 schnittKugelKreis(const TKreisR3& kreis, const TKugel& kugel,
                                    TLageKugelKreis& lageKugelKreis);

    // ---- shortest-distance segments --------------------------------------------------
    // Each with its worked text. punkt1 is the given point (the foot on the
    // line or in the plane for the sphere overloads), punkt2 the nearest
    // point of the other object; abstand receives the distance. A punkt2
    // the steps do not write comes back zero-filled; abstand and the
    // position keep their values where they are not written.

    // liegtAuf or liegtNichtAuf. A segment whose ends coincide counts as
    // that point.
    TPunktePaarR3 abstandStrecke(const TVektorR3& p, const TPunktePaarR3& strecke,
                                 TPunktLage& punktLage, long double& abstand);
    // liegtAuf, liegtNichtAuf, or liegtVor (on the line behind the start:
    // the segment ends at the start point).
    TPunktePaarR3 abstandStreckePunktHalbGerade(const TVektorR3& p, const TGeradeR3& halbgerade,
                                                TPunktLage& punktLage, long double& abstand);
    // The perpendicular segment; liegtAuf or liegtNichtAuf.
    TPunktePaarR3 abstandStrecke(const TVektorR3& p, const TGeradeR3& gerade, TPunktLage& punktLage,
                                 long double& abstand);
    // liegtAuf, liegtInnen, liegtAussen (in the circle's plane) or
    // liegtNichtAuf; from the centre (or a foot at the centre) any circle
    // point M + r*unit(u + v).
    TPunktePaarR3 abstandStrecke(const TVektorR3& p, const TKreisR3& kreis, TPunktLage& punktLage,
                                 long double& abstand);
    // liegtAuf (vergleicheAbstand), liegtInnen or liegtAussen; from the centre
    // the point M + (r; 0; 0).
    TPunktePaarR3 abstandStrecke(const TVektorR3& p, const TKugel& kugel, TPunktLage& punktLage,
                                 long double& abstand);
    // The position of the cut. A line or plane that misses the sphere gives
    // the segment from the foot of the perpendicular from the centre to the
    // sphere; one that cuts or touches it gives abstand 0 and that foot as
    // both ends (without text).
    TPunktePaarR3 abstandStrecke(const TGeradeR3& gerade, const TKugel& kugel,
                                 TLageGeradeKreis& lageGeradeKugel, long double& abstand);
    TPunktePaarR3 abstandStrecke(const TEbeneR3& ebene, const TKugel& kugel,
                                 TLageEbeneKugel& lageEbeneKugel, long double& abstand);

    // ---- angles, bisecting lines and bisecting planes -------------------------------
    // Radians; the worked text shows degrees.

    // In [0, pi], from the cross and the scalar product (which keeps small
    // angles and angles near pi to their last digits); exact vectors give 0,
    // pi/2 and pi exactly. A null vector raises error 9 and gives 0.
    long double winkel(const TVektorR3& p1, const TVektorR3& p2);
    // The angle of intersection of two lines (objekte "Geraden") or planes
    // (normals, objekte "Ebenen"): the smaller of the two angles they form,
    // in [0, pi/2], with the worked text of winkel and the sentence that
    // says so.
    long double schnittWinkel(const TVektorR3& u1, const TVektorR3& u2, const std::string& objekte);
    // In [0, pi/2]: 0 for a line in or echt parallel to the plane.
    long double winkel(const TGeradeR3& gerade, const TEbeneInKoordinaten& ebene,
                       TLageGeradeEbene& lageGeradeEbene);
    long double winkel(const TGeradeR3& gerade, const TEbeneR3& ebene,
                       TLageGeradeEbene& lageGeradeEbene);
    // In [0, pi/2], the smaller angle of the normals: 0 for identical or
    // echt parallel planes. Without the position the planes are known to
    // meet.
    long double winkel(const TEbeneInKoordinaten& ebene1, const TEbeneInKoordinaten& ebene2,
                       TLageZweiEbenen& lageZweiEbenen);
    long double winkel(const TEbeneInKoordinaten& ebene1, const TEbeneInKoordinaten& ebene2);
    // Through the intersection, direction unit(u1) + unit(u2) (1) or
    // unit(u1) - unit(u2) (2). Lines that do not intersect raise error 70
    // (null record).
    TGeradeR3 winkelHalbierende1(const TGeradeR3& gerade1, const TGeradeR3& gerade2,
                                 TLageZweiGeraden& lageZweiGeraden);
    TGeradeR3 winkelHalbierende2(const TGeradeR3& gerade1, const TGeradeR3& gerade2,
                                 TLageZweiGeraden& lageZweiGeraden);
    // Normal unit(n1) + unit(n2) (1) or unit(n1) - unit(n2) (2) through the
    // common line. Planes that do not meet raise error 80 (null record).
    TEbeneInKoordinaten winkelhalbierendeEbene1(const TEbeneR3& ebene1, const TEbeneR3& ebene2,
                                                TLageZweiEbenen& lageZweiEbenen);
    TEbeneInKoordinaten winkelhalbierendeEbene2(const TEbeneR3& ebene1, const TEbeneR3& ebene2,
                                                TLageZweiEbenen& lageZweiEbenen);

    // ---- platonic solid wireframes (no text, no errors, not validated) ----------
    // The vertices, shifted by the centre unless it is the null vector, are
    // appended to pListe (what it held stays in front) in the order of the
    // solid's table; the edges come back as a new list with two new points
    // per edge. The caller owns both lists and their elements. platonArt is
    // not read.

    std::unique_ptr<TListe> erzeugeTetraederListe(const TPlatonKoerper& pl, TListe& pliste) const;
    std::unique_ptr<TListe> erzeugeHexaederListe(const TPlatonKoerper& pl, TListe& pListe) const;
    std::unique_ptr<TListe> erzeugeOktaederListe(const TPlatonKoerper& pl, TListe& pListe) const;
    std::unique_ptr<TListe> erzeugeDodekaederListe(const TPlatonKoerper& pl, TListe& pListe) const;
    std::unique_ptr<TListe> erzeugeIkosaederListe(const TPlatonKoerper& pl, TListe& pListe) const;

    // ---- measures of plane figures, centres and circles of triangles and
    // quadrilaterals -----------------------------------------------------------------
    // Each writes its worked text (points with 2 decimals); an operation
    // that needs another only for its number cuts that one's text back.

    // Regular n-gon (n and seite are read; n >= 3 is the caller's).
    long double umfang(const TNeckR3& nEck);
    long double winkel(const TNeckR3& nEck);
    long double mittelPunktsWinkel(const TNeckR3& nEck);
    long double radiusInkreis(const TNeckR3& nEck);
    long double radiusUmkreis(const TNeckR3& nEck);
    long double flaechenInhalt(const TNeckR3& nEck);
    long double umfang(const TKreisR3& kreis);
    long double flaecheninhalt(const TKreisR3& kreis);
    long double umfang(const TDreieckR3& dreieck);
    long double umfang(const TViereckR3& viereck);
    // A triangle (3 points) or a trapezium (4 points, P1P2 and P3P4 the
    // parallel sides); any other count gives 0 (fewer than 3 points without
    // the derivation).
    long double flaechenInhalt(const TVektorR3Feld& flaeche);
    long double flaechenInhalt(const TDreieckR3& dreieck);
    long double flaechenInhalt(const TViereckR3& trapez);
    // Half the product of the diagonals, no heading of its own.
    long double flaechenInhaltDrachen(const TViereckR3& viereck);
    // The line from p to the midpoint of the segment; a segment whose ends
    // coincide raises error 8 (null record, no text). No text.
    TGeradeR3 seitenHalbierende(const TPunktePaarR3& strecke, const TVektorR3& p);
    // The altitude from p onto the segment's line (error 8 as above).
    TGeradeR3 hoehenLinie(const TPunktePaarR3& strecke, const TVektorR3& p);
    TVektorR3 hoehenSchnittPunkt(const TDreieckR3& dreieck);
    // Not a triangle: error 23 and the null vector. No text.
    TVektorR3 schwerpunkt(const TDreieckR3& dreieck);
    // The angles at punkt1, punkt2, punkt3 (the third pi minus the others);
    // not a triangle: error 23 and zeros.
    TDreiecksWinkel dreiecksWinkel(const TDreieckR3& dreieck);
    // The incircle in the plane through the vertices (ortsVektor punkt1);
    // not a triangle: error 23 and the null record.
    TKreisR3 dreieckInkreis(const TDreieckR3& dreieck);
    // Centre the midpoint of punkt1-punkt3, through punkt1, in the plane of
    // punkt1, punkt2, punkt3. The shape is not tested.
    TKreisR3 rechtEckUmkreis(const TViereckR3& rechteck);
    // As rechtEckUmkreis, but only for a kite whose angles at punkt2 and
    // punkt4 are right; otherwise error 30 and the null record (no text).
    TKreisR3 drachenUmkreis(const TViereckR3& drachen);
    TKreisR3 rauteInkreis(const TViereckR3& raute);
    TKreisR3 drachenInKreis(const TViereckR3& drachen);

    // ---- spheres and solids: construction ------------------------------------------
    // With worked text. A solid is validated after it is built: the
    // validator's error is raised and the built value returned all the same.
    // The constructions from three base points stop (null record) when
    // errorText is not empty after the base circle.

    // Four points in one plane raise error 13 (null record).
    TKugel erzeugeKugel(const TVektorR3& p1, const TVektorR3& p2, const TVektorR3& p3,
                        const TVektorR3& p4);
    TKugel erzeugeKugel(const TVektorR3& m, long double r) const;
    TKugel erzeugeKugel(const TVektorR3& m, const TVektorR3& p);
    TKegel erzeugeKegel(const TVektorR3& p1, const TVektorR3& p2, const TVektorR3& p3,
                        const TVektorR3& spitze);
    // A right cone on a base parallel to the x-y plane; not validated.
    // qRadius, qHoehe: the exact values of radius and height where known.
    TKegel erzeugeKegel(const TVektorR3& m, long double radius, long double hoehe,
                        const std::optional<mpq_class>& qRadius = std::nullopt,
                        const std::optional<mpq_class>& qHoehe = std::nullopt);
    // faktor: the share of the way from the base to the apex at which the
    // top lies.
    TKegelStumpf erzeugeKegelstumpf(const TVektorR3& p1, const TVektorR3& p2, const TVektorR3& p3,
                                    const TVektorR3& spitze, long double faktor);
    TKegelStumpf erzeugeKegelstumpf(const TKreisR3& kreis, const TVektorR3& spitze,
                                    long double faktor);
    TZylinder erzeugeZylinder(const TVektorR3& p1, const TVektorR3& p2, const TVektorR3& p3,
                              const TVektorR3& v);
    TZylinder erzeugeZylinder(const TKreisR3& kreis, const TVektorR3& v);
    TPrisma erzeugePrisma(const TVektorR3Feld& grund, const TVektorR3& v);
    // dreieck: the base A, A + spann1, A + spann2; else the parallelogram
    // A, A + spann1, A + spann1 + spann2, A + spann2.
    TPrisma erzeugePrisma(const TVektorR3& ort, const TVektorR3& spann1, const TVektorR3& spann2,
                          const TVektorR3& verschiebung, bool dreieck);
    TPyramide erzeugePyramide(const TVektorR3Feld& grund, const TVektorR3& spitze);
    TPyramide erzeugePyramide(const TVektorR3& ort, const TVektorR3& spann1, const TVektorR3& spann2,
                              const TVektorR3& spitze, bool dreieck);
    TPyramidenStumpf erzeugePyramidenStumpf(const TVektorR3Feld& grund, const TVektorR3& spitze,
                                            long double faktor);
    TPyramidenStumpf erzeugePyramidenStumpf(const TVektorR3& ort, const TVektorR3& spann1,
                                            const TVektorR3& spann2, const TVektorR3& spitze,
                                            long double faktor, bool dreieck);

    // ---- measures of solids ------------------------------------------------------------
    // With worked text; nothing is validated. Heights are distances, so the
    // solids may lie anywhere.

    long double volumen(const TPlatonKoerper& pl);
    long double oberflaeche(const TPlatonKoerper& pl);
    long double radiusUmKugel(const TPlatonKoerper& pl);
    long double radiusInKugel(const TPlatonKoerper& pl);
    long double volumen(const TKugel& kugel);
    long double oberflaeche(const TKugel& kugel);

    long double hoehe(const TKegel& kegel);
    long double volumen(const TKegel& kegel);
    long double seitenKante(const TKegel& kegel);
    // 2*arctan(r/h); pi for the height 0.
    long double oeffnungsWinkel(const TKegel& kegel);
    long double basisWinkel(const TKegel& kegel);
    long double mantel(const TKegel& kegel);
    long double oberflaeche(const TKegel& kegel);

    long double hoehe(const TZylinder& zylinder);
    long double volumen(const TZylinder& zylinder);
    long double mantel(const TZylinder& zylinder);
    long double oberflaeche(const TZylinder& zylinder);
    long double seitenKante(const TZylinder& zylinder);
    // The angle between the axis and the base plane (pi/2 when right).
    long double basisWinkel(const TZylinder& zylinder);

    long double hoehe(const TKegelStumpf& kegelStumpf);
    long double volumen(const TKegelStumpf& kegelStumpf);
    long double seitenKante(const TKegelStumpf& kegelStumpf);
    // arcsin(h/s); 0 for the side edge 0.
    long double basisWinkel(const TKegelStumpf& kegelStumpf);
    long double mantel(const TKegelStumpf& kegelStumpf);
    long double oberflaeche(const TKegelStumpf& kegelStumpf);

    long double hoehe(const TPyramide& pyramide);
    long double volumen(const TPyramide& pyramide);
    long double seitenKante(const TPyramide& pyramide);
    long double basisWinkel(const TPyramide& pyramide);
    long double oeffnungsWinkel(const TPyramide& pyramide);
    long double mantel(const TPyramide& pyramide);
    long double oberflaeche(const TPyramide& pyramide);

    long double hoehe(const TPyramidenStumpf& pyramidenStumpf);
    long double volumen(const TPyramidenStumpf& pyramidenStumpf);
    long double seitenKante(const TPyramidenStumpf& pyramidenStumpf);
    long double basisWinkel(const TPyramidenStumpf& pyramidenStumpf);
    long double mantel(const TPyramidenStumpf& pyramidenStumpf);
    long double oberflaeche(const TPyramidenStumpf& pyramidenStumpf);

    long double hoehe(const TPrisma& prisma);
    long double volumen(const TPrisma& prisma);
    long double mantel(const TPrisma& prisma);
    long double oberflaeche(const TPrisma& prisma);
    long double seitenKante(const TPrisma& prisma);

    // ---- measures of sphere segment, sector and zone ---------------------------------
    // With worked text; M the sphere's centre, P the given point. A radius
    // whose point lies outside the sphere is 0 with error 220; the base
    // radius of a zone whose base plane misses the sphere is 0.

    long double segmentHoehe(const TKugelSegment& segment);
    long double segmentRadius(const TKugelSegment& segment);
    long double segmentGrundflaeche(const TKugelSegment& segment);
    long double segmentMantel(const TKugelSegment& segment);
    long double segmentVolumen(const TKugelSegment& segment);
    long double segmentOberflaeche(const TKugelSegment& segment);
    long double segmentMittelpunktswinkel(const TKugelSegment& segment);
    long double sektorHoehe(const TKugelSegment& sektor);
    long double sektorRadius(const TKugelSegment& sektor);
    long double sektorGrundflaeche(const TKugelSegment& sektor);
    long double sektormittelpunktswinkel(const TKugelSegment& sektor);
    long double sektorKappe(const TKugelSegment& sektor);
    long double sektorMantel(const TKugelSegment& sektor);
    long double sektorOberflaeche(const TKugelSegment& sektor);
    long double sektorVolumen(const TKugelSegment& sektor);
    long double zonenMantel(const TKugelZone& zone);
    long double zonenDeckradius(const TKugelZone& zone);
    long double zonenGrundRadius(const TKugelZone& zone);
    long double zonenDeckflaeche(const TKugelZone& zone);
    long double zonenGrundFlaeche(const TKugelZone& zone);
    long double zonenVolumen(const TKugelZone& zone);
    long double zonenOberflaeche(const TKugelZone& zone);
    // P + hoehe*unit(M - P), (0; 0; -1) as the direction when P = M. No text.
    TVektorR3 zonenGrundflaecheMitte(const TKugelZone& zone) const;

    // ---- right solids (no text, no error) -------------------------------------------

    bool istGeraderKoerper(const TKegel& kegel);
    bool istGeraderKoerper(const TKegelStumpf& kegelStumpf);
    bool istGeraderKoerper(const TZylinder& zylinder);
    bool istGeraderKoerper(const TPrisma& prisma);
    bool istGeraderKoerper(const TPyramide& pyramide);
    bool istGeraderKoerper(const TPyramidenStumpf& pyramidenStumpf);

    // ---- plane sections of a cone ------------------------------------------------------
    // The conic that the plane cuts from the right cone, with worked text.
    // neigung: the angle between axis and plane; oeffnung: half the opening
    // angle; zusatzInfo (written only for keinSchnitt): what the infinite
    // double cone would give; ebeneSchneidetkreis: the plane contains or
    // cuts the base circle; punktePaar: the base circle cut with the plane
    // (the centre of a circular section twice). A cone that is not right
    // raises error 100 and gives keinSchnitt without writing anything else.

    TKegelschnitt schnittKegelEbene(const TKegel& kegel, const TEbeneR3& ebene, long double& neigung,
                                    long double& oeffnung, TKegelschnitt& zusatzInfo,
                                    bool& ebeneSchneidetkreis, TPunktePaarR3& punktePaar);
    TKegelschnitt schnittKegelEbene(const TKegel& kegel, const TEbeneInKoordinaten& ebene,
                                    long double& neigung, long double& oeffnung,
                                    TKegelschnitt& zusatzInfo, bool& ebeneSchneidetkreis,
                                    TPunktePaarR3& punktePaar);
    TKegelschnitt schnittKegelEbene(const TKegel& kegel, const TEbeneInHesseForm& ebene,
                                    long double& neigung, long double& oeffnung,
                                    TKegelschnitt& zusatzInfo, bool& ebeneSchneidetkreis,
                                    TPunktePaarR3& punktePaar);

private:
    // ---- shared steps of the operations above ----------------------------------------

    // The exact equation n*X = d of a plane whose numbers are exact.
    struct TExakteGleichung {
        TExakterVektorR3 n;
        mpq_class d;
    };
    std::optional<TExakteGleichung> exakteGleichung(const TEbeneInKoordinaten& ebene) const;
    std::optional<TExakteGleichung> exakteGleichung(const TEbeneR3& ebene) const;
    std::optional<TExakteGleichung> exakteGleichung(const TEbeneInHesseForm& ebene) const;
    // How two planes lie, for exact data; nullopt otherwise.
    static std::optional<TLageZweiEbenen> exakteLage(const std::optional<TExakteGleichung>& e1,
                                                     const std::optional<TExakteGleichung>& e2);
    // Where a line that is known to meet the plane e meets it, for exact
    // data: the parameter r and the point, each rounded once from its
    // exact value, the point carrying its exact coordinates. nullopt for
    // inexact data.
    std::optional<TVektorR3> exakterSchnitt(const TGeradeR3& g,
                                            const std::optional<TExakteGleichung>& e,
                                            long double& r) const;

    // geradeToStr(g, 'r', 2)
    std::string geradenText(const TGeradeR3& g) const;
    // Three decimals for the steps of an elimination; a value they would
    // show as 0 (a divisor of 10^(-20)) with its own digits.
    static std::string zahl3(long double x);
    // ortsVektor + r*richtungsVektor
    TVektorR3 punktAufGerade(const TGeradeR3& g, long double r) const;
    // The two lines of substituting the line into a plane equation.
    void einsetzZeilen(const TGeradeR3& g, long double r, const TVektorR3& s, const char* worte);
    // n*u = 0: exactly for exact vectors, else with the rounding carried by
    // nFehler (n with the bound of the rounding it holds: a typed normal, or
    // u1 x u2 carried from the directions of a parameter form) and by u.
    bool senkrechtZurNormalen(const TVektorR3& n, const fehlerR3::TVektorF& nFehler, const TVektorR3& u) const;
    // The line against a plane with normal n (Hesse and parameter form);
    // nFehler as for senkrechtZurNormalen.
    TVektorR3 schnittGeradeEbeneMitNormale(const TGeradeR3& gerade, const TVektorR3& n,
                                           const fehlerR3::TVektorF& nFehler, TLageGeradeEbene& lageGeradeEbene,
                                           const std::function<TVektorR3()>& schnitt,
                                           const std::function<TPunktLage()>& ortsLage);
    TVektorR3 schnittHalbGeradeEbeneMit(const char* form, const TGeradeR3& halbGerade,
                                        TLageHalbgeradeEbene& lageHalbGeradeEbene,
                                        const std::function<TVektorR3(TLageGeradeEbene&)>& schnitt);
    TVektorR3 schnittStreckeEbeneMit(
        const char* form, const TPunktePaarR3& strecke, TLageStreckeEbene& lageStreckeEbene,
        const std::function<TVektorR3(const TGeradeR3&, TLageGeradeEbene&)>& schnitt,
        const std::function<bool(const TVektorR3&)>& senkrecht, const char* senkrechtText);
    // Whether the plane holds p; leaves no text.
    template <class TEbene>
    bool punktInEbene(const TVektorR3& p, const TEbene& ebene);
    // The distance of skew lines through the plane of gerade1 parallel to
    // gerade2.
    long double abstandWindschieferGeraden(const TGeradeR3& gerade1, const TGeradeR3& gerade2);
    // Whether k (not null) gives k.x*p1 + k.y*p2 + k.z*p3 = 0: exactly for
    // exact vectors (k as it is), else up to the rounding of an elimination
    // (core/nullRegel.h).
    bool istNullKombination(const TVektorR3& k, const TVektorR3& p1, const TVektorR3& p2,
                            const TVektorR3& p3) const;
    // The rank of the matrix (p1 p2 p3), decided exactly for exact vectors;
    // rang (the elimination's) otherwise.
    int exakterRang(const TVektorR3& p1, const TVektorR3& p2, const TVektorR3& p3, int rang) const;
    // Coefficients of a vanishing combination of three vectors of rank 2
    // (the last free one 1) and of rank 1 (two of them 1).
    TVektorR3 nullKombinationRang2(const TVektorR3& p1, const TVektorR3& p2, const TVektorR3& p3) const;
    TVektorR3 nullKombinationRang1(const TVektorR3& p1, const TVektorR3& p2, const TVektorR3& p3) const;
    // Three planes that cut each other in pairs, with the line g13 of the
    // pair 1-3: one point, one line or no common point.
    TGeradeR3 dreiSchneidendeEbenen(const TEbeneInKoordinaten& ebene1, const TEbeneInKoordinaten& ebene2,
                                    const TEbeneR3& ebene3, const TGeradeR3& g13,
                                    TLageDreiEbenen& lageDreiEbenen, TDreiEbenenInfo& info);
    // nFehler as for senkrechtZurNormalen.
    long double abstandGeradeEbeneMit(const char* form, const TGeradeR3& gerade, const TVektorR3& n,
                                      const fehlerR3::TVektorF& nFehler, TLageGeradeEbene& lageGeradeEbene,
                                      const std::function<long double()>& ortsAbstand);
    // A plane's normal with the sentence that explains where it comes from.
    struct TEbenenNormale {
        const char* erklaerung;
        TVektorR3 n;
    };
    void ortsVektorGewaehlt(const TEbeneR3& ebene);
    void ortsVektorGewaehlt(const TEbeneInHesseForm& ebene);
    long double abstandEbenenMitLage(const char* ueberschrift, const TEbenenNormale& normale1,
                                     const TEbenenNormale& normale2,
                                     TLageZweiEbenen& lageZweiEbenen,
                                     const std::function<long double()>& punktAbstand);
    long double abstandParallelerEbenen(const char* ueberschrift, const char* ersteZeile,
                                        const std::function<long double()>& punktAbstand);
    TPunktePaarR3 lotStreckeMit(const char* form, const char* normalenZeile, const TVektorR3& p,
                                const TVektorR3& n,
                                const std::function<TVektorR3(const TGeradeR3&)>& schnitt);
    TGeradeR3 lotGeradeMit(const char* form, const TVektorR3& p, const TVektorR3& n,
                           const std::string& richtungsZeile,
                           const std::function<TVektorR3(const TGeradeR3&)>& schnitt);
    // abstandZweiPunkte without its text.
    long double abstandOhneText(const TVektorR3& p1, const TVektorR3& p2);
    // s = k + t*unit(nach - von), with the lines that explain it (erster,
    // "Der Berührvektor ...", seiD, formel, "Ergebnis:=" s).
    TVektorR3 beruehrVektor(const TVektorR3& k, long double t, const TVektorR3& von,
                            const TVektorR3& nach, const char* erster, const char* seiD,
                            const char* formel, const std::optional<mpq_class>& tQuadrat = std::nullopt);
    // k + t*(nach - von)/|nach - von| from the exact points and the exact
    // square of t, each coordinate rounded once; none for inexact data.
    std::optional<TVektorR3> exakterBeruehrpunkt(const TVektorR3& k, const std::optional<mpq_class>& tQuadrat,
                                                 const TVektorR3& von, const TVektorR3& nach) const;
    // Two circles whose planes meet, both cut by the common line in the
    // chords q and r.
    // Where both carry their exact chords (exakteSehne on that line), the
    // ends are compared exactly.
    TPunktePaarR3 beideSehnen(const TPunktePaarR3& q, const TPunktePaarR3& r,
                              TLageZweiKreise& lageZweiKreise, int& nummer,
                              const std::optional<TExakteSehne>& sehne1,
                              const std::optional<TExakteSehne>& sehne2);
    // M + r*unit(u + v) of the circle, with ersteZeile and the lines that
    // explain it.
    TVektorR3 beliebigerKreisPunkt(const TKreisR3& kreis, const char* ersteZeile);
    // The shortest segment from a line or plane ("Gerade", "Ebene") to a
    // sphere, once its position is known.
    TPunktePaarR3 abstandsStreckeZurKugel(const char* objekt, bool verfehlt, const TKugel& kugel,
                                          long double& abstand,
                                          const std::function<TGeradeR3()>& lotGeradeVomMittelpunkt,
                                          const std::function<TVektorR3()>& lotFussVomMittelpunkt);
    // The angle of a line with a plane once their position is known;
    // normale writes the lines that introduce the normal.
    long double winkelGeradeEbeneMit(const TGeradeR3& gerade, TLageGeradeEbene lage,
                                     const std::function<TVektorR3()>& normale);
    long double winkelZwischenNormalen(const TEbeneInKoordinaten& ebene1,
                                       const TEbeneInKoordinaten& ebene2);
    // The angle of u and v in [0, pi/2]: of the lines they span (quer =
    // false) or the complement, the angle of a line u with a plane of
    // normal v (quer = true); exact vectors give 0 and pi/2 exactly.
    long double spitzerWinkel(const TVektorR3& u, const TVektorR3& v, bool quer) const;
    TGeradeR3 winkelHalbierende(int nummer, const TGeradeR3& gerade1, const TGeradeR3& gerade2,
                                TLageZweiGeraden& lageZweiGeraden);
    TEbeneInKoordinaten winkelhalbierendeEbene(bool erste, const TEbeneR3& ebene1,
                                               const TEbeneR3& ebene2,
                                               TLageZweiEbenen& lageZweiEbenen);
    // Runs pruefung and cuts back the text it wrote.
    template <class TPruefung>
    auto ohneText(TPruefung pruefung)
    {
        const TListe::Word zeilen = geoListe.count();
        auto ergebnis = pruefung();
        geoListe.deleteAllN(zeilen);
        return ergebnis;
    }
    // The end points do not coincide (error 8): exactly for exact points,
    // else by core/nullRegel.h against the sizes of the points.
    bool istStrecke(const TPunktePaarR3& strecke);
    // p lies on the perpendicular through fuss to a plane with normal n
    // (lageAufTraeger).
    bool aufLot(const TVektorR3& fuss, const TVektorR3& n, const TVektorR3& p) const;
    // The sign of the angle between the cone's axis and the plane minus half
    // the cone's opening angle (0: the plane is parallel to a generator):
    // exactly for exact data, else 0 within core/nullRegel.h's bound.
    int vergleicheNeigung(const TKegel& kegel, const TEbeneR3& ebene) const;
    // A valid plane (error 4), the centre in it, radius > 0 (error 7).
    bool istKreis(const TKreisR3& kreis);
    // The base circle of the segment of kugel at q; nothing (error 220)
    // when q is the centre or not strictly inside.
    std::optional<TKreisR3> segmentKreis(const TKugel& kugel, const TVektorR3& q);
    // ---- validators of solids and base polygons (no text) -----------------------------
    // Both circles valid (7), the top centre off the base plane (25).
    bool istKegelStumpf(const TKegelStumpf& kegelStumpf);
    // As istKegelStumpf, and both circles of the same area (26).
    bool istZylinder(const TZylinder& zylinder);
    // 3 or 4 points (22), the first three a plane (23), 4 points a
    // parallelogram in order (24).
    bool istGrundflaeche(const TVektorR3Feld& feld);
    // Both lists of one length (19), valid base and top, the first top
    // point off the base plane (25).
    bool istPrisma(const TPrisma& prisma);
    bool istPyramidenStumpf(const TPyramidenStumpf& pyramidenStumpf);
    // A valid base, the apex off its plane (18).
    bool istPyramide(const TPyramide& pyramide);
    // Equilateral triangle or rectangle.
    bool hatRegelmaessigeGrundflaeche(const TVektorR3Feld& feld);
    // The centroid of a triangle, else the middle of the diagonal 0-2.
    TVektorR3 grundflaechenMitte(const TVektorR3Feld& feld) const;
    // Shared steps of the solid constructions and measures.
    // Point i of a point list; the null vector past its end (the measures
    // do not validate, so a short list must not be read beyond its end).
    static TVektorR3 ecke(const TVektorR3Feld& feld, std::size_t i);
    // The base A, B = A + spann1, C = A + spann2 (dreieck) or the
    // parallelogram A, A + spann1, A + spann1 + spann2, A + spann2, with its
    // two lines of text.
    TVektorR3Feld basisAusSpannVektoren(const TVektorR3& ort, const TVektorR3& spann1,
                                        const TVektorR3& spann2, bool dreieck);
    long double seitenFlaechenSumme(const char* ueberschrift, const char* zeile,
                                    const char* flaechenArt, const TVektorR3Feld& grund,
                                    const std::function<TVektorR3Feld(std::size_t)>& flaeche,
                                    bool ersteMitHerleitung);
    long double abstandZurGrundebene(const TVektorR3Feld& grund, const TVektorR3& p);
    // p lies in the plane through the first three points of grund (no
    // text).
    bool inGrundebene(const TVektorR3Feld& grund, const TVektorR3& p);
    // (grund[1] - grund[0]) x (grund[2] - grund[0])
    TVektorR3 grundNormale(const TVektorR3Feld& grund) const;
    long double platonMass(const char* ueberschrift, const TPlatonKoerper& pl,
                           const std::array<long double, 5>& werte,
                           const std::array<const char*, 5>& zeilen);
    // r1 of a sphere part from the distance a of its point p from the
    // centre: 0 with error 220 for a point outside the sphere.
    long double kugelTeilRadius(const TKugel& kugel, const TVektorR3& p, long double a);
    TKegelschnitt kegelSchnittInParameterform(const TKegel& kegel, const TEbeneR3& ebene,
                                              long double& neigung, long double& oeffnung,
                                              TKegelschnitt& zusatzInfo, bool& ebeneSchneidetkreis,
                                              TPunktePaarR3& punktePaar);
    // No two points identical, none of the given triples on one line.
    bool keineDoppeltenOderKollinearenPunkte(const TVektorR3Feld& punkte,
                                             std::initializer_list<std::array<int, 3>> tripel);
    TGeradenFeldR3 spurGeradenMit(
        const char* ueberschrift, const char* const (&keineGerade)[3],
        const std::function<TGeradeR3(const TEbeneR3&, int, TLageZweiEbenen&)>& schnitt);
};

// The long-lived instances, created by the main window at start-up.
extern TEuklidGeoR3* euklidGeoR3Global;
