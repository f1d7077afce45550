#pragma once

// TEuklidGeoR2: the plane geometry engine. It takes and returns the records
// of linalg2d/figurRecordsR2.h, reports mutual positions with the
// enumerations of linalg2d/lage.h and writes its worked solution into
// geoListe (see TEuklidGeo). Angles are radians.
//
// Errors: an operation that finds invalid input sets errorText to the text
// of its numbered error (fehlerText) and, when anzeigen is on, shows it at
// once in the standard message box. errorText is cleared only by the
// constructor and by istDreieck, istParallelogramm and istDrachen; a caller
// clears it before a sequence of calls and tests it afterwards.

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/exakteZahl.h"
#include "core/listClss.h"
#include "core/wurzelZahl.h"
#include "linalg2d/euklidGeo.h"
#include "linalg2d/figurRecordsR2.h"
#include "linalg2d/lage.h"
#include "linalg2d/vektorR2Element.h"
#include "linalg2d/vektorRecords.h"

// A number with its exact value where it has one (a radius, a coordinate,
// a coefficient taken from a record).
struct TZahlExakt {
    long double x = 0;
    std::optional<mpq_class> q;
    TZahlExakt() : q(mpq_class(0)) {}
    // A bare number: exact only when it is 0.
    TZahlExakt(long double wert);  // NOLINT(google-explicit-constructor)
    TZahlExakt(long double wert, std::optional<mpq_class> exakt) : x(wert), q(std::move(exakt)) {}
    // The exact square of a length, also where its exact value is a root
    // (a radius through a point); radiusZahl sets it.
    std::optional<mpq_class> quadrat;
};

class TEuklidGeoR2 : public TEuklidGeo {
public:
    explicit TEuklidGeoR2(bool zeigen);

    // The text of the last error raised; empty when none was raised since it
    // was last cleared.
    std::string errorText;
    // Show each raised error at once in the message box.
    bool anzeigen = false;

    // ---- exact verdicts ------------------------------------------------------
    // The records carry the exact values of their numbers (core/exaktAnteil.h):
    // the tab attaches them to what was typed, and the engine attaches them to
    // what it constructs exactly from such data (differences, intersections,
    // feet of perpendiculars, the converted forms of a line or a circle). A
    // verdict whose values all have exact values (on or beside a line,
    // parallel, identical, inside, on or outside a circle, ...) is decided on
    // those rationals; otherwise by the relative zero rule of
    // core/nullRegel.h. A number whose 80-bit value is 0 counts as exactly 0.

    using TZahl = TZahlExakt;
    // The exact value of the record's number i (with its 80-bit value x);
    // 0 always.
    static std::optional<mpq_class> zahlExakt(const TExakt& e, std::size_t i, long double x);
    // The exact values of the record's numbers werte (in declared order);
    // nullopt unless each has one.
    static std::optional<std::vector<mpq_class>> zahlenExakt(const TExakt& e,
                                                            std::initializer_list<long double> werte);
    static TZahl radiusZahl(const TKreisR2& kreis);
    // The exact square of the radius: of its exact value, or the one a
    // circle whose radius is the root of a rational carries (kreisDurchPunkt).
    static std::optional<mpq_class> radiusQuadrat(const TKreisR2& kreis);
    // The exact square of semi-axis i (0: a, 1: b) of the ellipse: of its
    // exact value, or the one an ellipse whose axes are roots carries.
    static std::optional<mpq_class> halbachsenQuadrat(const TEllipseR2& ellipse, std::size_t i);
    // Whether the ellipse is a circle: its semi-axes equal, exactly on exact
    // data.
    static bool achsenGleich(const TEllipseR2& ellipse);
    // The circle about m through p: its radius |p - m| rounded once, and on
    // exact points the exact square of it (and the exact radius where that
    // is rational), so that verdicts on the circle are decided exactly.
    TKreisR2 kreisDurchPunkt(const TVektorR2& m, const TVektorR2& p) const;
    // Records with exact values attached: the rationals rounded once.
    static TVektorR2 punktGerundet(const mpq_class& x, const mpq_class& y);
    static TGeradeInKoordinaten geradeGerundet(const mpq_class& a, const mpq_class& b,
                                               const mpq_class& c);
    // The square root of q >= 0 rounded once, and its exact value when it is
    // rational.
    static TZahl wurzelGerundet(const mpq_class& q);
    // v with the exact values q of its coordinates attached (v holds the
    // values they belong to).
    static TVektorR2 mitExakt(TVektorR2 v, const std::optional<mpq_class>& qx,
                              const std::optional<mpq_class>& qy);

    // The sign (-1, 0, 1) of the vector product (b - a) x (q - p).
    int kreuzVorzeichen(const TVektorR2& a, const TVektorR2& b, const TVektorR2& p,
                        const TVektorR2& q) const;
    // (b - a) x (q - p) rounded once from its exact value when all points
    // are exact, otherwise as computed.
    long double kreuzWert(const TVektorR2& a, const TVektorR2& b, const TVektorR2& p,
                          const TVektorR2& q) const;
    // The sign of u x v.
    int kreuzVorzeichen(const TVektorR2& u, const TVektorR2& v) const;
    // The sign of the scalar product (b - a) * (q - p).
    int skalarVorzeichen(const TVektorR2& a, const TVektorR2& b, const TVektorR2& p,
                         const TVektorR2& q) const;
    // The sign of a + b * sqrt(p) for rationals a, b and p >= 0.
    static int vorzeichenMitWurzel(const mpq_class& a, const mpq_class& b, const mpq_class& p);
    // a + b * sqrt(p) (p >= 0) with 256 bits, formed so that it does not
    // cancel: for opposite signs as (a^2 - b^2 p) / (a - b sqrt(p)).
    static mpf_class summeMitWurzel(const mpq_class& a, const mpq_class& b, const mpq_class& p);
    // The centre of a circle as (ax + bx sqrt(t); ay + by sqrt(t)) with
    // rationals: a circle on a chord with a given radius has such a centre,
    // the chord's midpoint moved along the chord's normal by a root; a
    // circle whose centre is exact has bx = by = t = 0. nullopt when the
    // centre or the square of the radius has no exact value.
    struct TWurzelKreis {
        mpq_class ax, bx, ay, by, t, r2;
    };
    std::optional<TWurzelKreis> wurzelKreis(const TKreisR2& kreis) const;
    // For a circle whose centre has a root in it (a circle on a chord with
    // a radius), from the exact parts, each number rounded once; nullopt for
    // other circles (and for a point or line without exact values):
    //   radienZuSchnittpunkten  the vectors from the centre to the common
    //                           points with the line, in the order of
    //                           schnittGeradeKreis (also for a circle with
    //                           an exact centre and square of the radius)
    //   differenzZumMittelpunkt p - m
    //   polareMitWurzel         the polar of p
    //   koordinatenFormMitWurzel the coordinate form (its exact values
    //                           attached where all its coefficients are
    //                           rational)
    std::optional<TPunktePaarR2> radienZuSchnittpunkten(const TGeradeR2& gerade, const TKreisR2& kreis) const;
    std::optional<TVektorR2> differenzZumMittelpunkt(const TVektorR2& p, const TKreisR2& kreis) const;
    std::optional<TGeradeInKoordinaten> polareMitWurzel(const TVektorR2& p, const TKreisR2& kreis) const;
    std::optional<TKreisInKoordinaten> koordinatenFormMitWurzel(const TKreisR2& kreis) const;
    // The points where the tangents from p outside such a circle, or a
    // circle with a rational centre and square of the radius, touch it (the
    // polar's common points with it), in the order nearest the given pair,
    // and the vectors from them to p in the same order.
    struct TBeruehrungMitWurzel {
        TPunktePaarR2 punkte, zuP;
    };
    std::optional<TBeruehrungMitWurzel> polarenPunkteMitWurzel(const TVektorR2& p, const TKreisR2& kreis,
                                                               const TPunktePaarR2& naeherung) const;
    // The Thales circle over p and the centre of such a circle, its centre
    // and radius each rounded once.
    std::optional<TKreisR2> thalesKreisMitWurzel(const TVektorR2& p, const TKreisR2& kreis) const;
    // The sign of |p - m| - r for the point p and the circle (m, r): -1
    // inside, 0 on the circle, 1 outside; exact on exact data, also for a
    // centre with a root in it.
    int punktKreisVergleich(const TVektorR2& p, const TKreisR2& kreis) const;
    // The sign of |p - m| - |r1 + vorzeichen * r2|: a distance against a
    // radius, or against the sum (vorzeichen 1) or difference (-1) of two,
    // exact also where a radius is the root of a rational.
    int abstandVergleich(const TVektorR2& p, const TVektorR2& m, const TZahl& r1,
                         const TZahl& r2 = TZahl(), int vorzeichen = 0) const;
    // The sign of r^2 |d|^2 - (d x (m - o))^2 for the line o + t*d and the
    // circle (m, r): 1 for a secant, 0 for a tangent, -1 for a line that
    // misses the circle.
    int geradeKreisVorzeichen(const TGeradeR2& gerade, const TKreisR2& kreis) const;
    // The sign of x - y.
    int vergleiche(const TZahl& x, const TZahl& y) const;
    // The sign of |b - a|^2 - |d - c|^2: two distances compared.
    int laengenVergleich(const TVektorR2& a, const TVektorR2& b, const TVektorR2& c,
                         const TVektorR2& d) const;
    // The sign of n^2 (x - mx)^2 + h^2 (y - my)^2 - h^2 n^2 for p = (x; y)
    // and the ellipse with centre (mx; my) and semi-axes h, n: -1 inside, 0
    // on the ellipse, 1 outside.
    int ellipsenVorzeichen(const TVektorR2& p, const TEllipseR2& ellipse) const;
    // The sign of |p - f1| + |p - f2| - 2a (the gardener's test).
    int brennpunktVorzeichen(const TVektorR2& p, const TEllipseInBrennpunktForm& eb) const;
    // The sign of the discriminant of the line with the ellipse: 1 for a
    // secant, 0 for a tangent, -1 for a line that misses it.
    int geradeEllipseVorzeichen(const TGeradeInKoordinaten& gerade, const TEllipseR2& ellipse) const;
    int geradeEllipseVorzeichen(const TGeradeR2& gerade, const TEllipseInKoordinaten& ellipse) const;
    // The touching point of a tangent, rounded once from its exact value;
    // nullopt unless line and ellipse are exact.
    std::optional<TVektorR2> beruehrpunktExakt(const TGeradeInKoordinaten& gerade,
                                               const TEllipseR2& ellipse) const;
    std::optional<TVektorR2> beruehrpunktExakt(const TGeradeR2& gerade,
                                               const TEllipseInKoordinaten& ellipse) const;

    // The exact coefficients (M, P, Q) of f(t) = M t^2 + P t + Q, the
    // curve's equation on the line o + t*d, scaled so that M > 0 (f is then
    // negative inside the curve); nullopt unless line and curve are exact.
    using TKurvenPolynom = std::array<mpq_class, 3>;
    std::optional<TKurvenPolynom> kurvenPolynom(const TVektorR2& o, const TVektorR2& d,
                                                const TKreisR2& kreis) const;
    std::optional<TKurvenPolynom> kurvenPolynom(const TVektorR2& o, const TVektorR2& d,
                                                const TEllipseR2& ellipse) const;
    std::optional<TKurvenPolynom> kurvenPolynom(const TGeradeR2& gerade,
                                                const TEllipseInKoordinaten& ellipse) const;
    // Which roots t1 >= t2 of f (as above, with real roots) lie in the
    // parameter range [0; ende] (ende 1 for a segment, none for a ray).
    struct TWurzelLage {
        bool t1 = false;
        bool t2 = false;
    };
    static TWurzelLage wurzelnImBereich(const TKurvenPolynom& f, bool bisEins);
    // What wurzelnImBereich needs of f = M t^2 + P t + Q (M > 0): the signs
    // of P, Q, of -(2M + P) and of M + P + Q (f(1 - s) in s).
    struct TKurvenVorzeichen {
        int p = 0, q = 0, p1 = 0, q1 = 0;
    };
    static TKurvenVorzeichen kurvenVorzeichen(const TKurvenPolynom& f);
    static std::optional<TKurvenVorzeichen> kurvenVorzeichen(const std::optional<TKurvenPolynom>& f);
    // The signs of the circle's polynomial on the line o + t*d, exact also
    // for a centre with a root in it (wurzelKreis); nullopt unless the line
    // and the circle are exact.
    std::optional<TKurvenVorzeichen> kurvenVorzeichen(const TVektorR2& o, const TVektorR2& d,
                                                      const TKreisR2& kreis) const;
    static TWurzelLage wurzelnImBereich(const TKurvenVorzeichen& f, bool bisEins);

    // A line, a ray or a segment, for the test where two of them meet.
    struct TLinienStueck {
        enum class TArt { gerade, halbgerade, strecke };
        TArt art = TArt::gerade;
        TVektorR2 anfang;  // the position vector, the start, the first end
        TVektorR2 weiter;  // the direction vector, or the second end of a segment
    };
    static TLinienStueck alsGerade(const TGeradeR2& g);
    static TLinienStueck alsHalbgerade(const TGeradeR2& g);
    static TLinienStueck alsStrecke(const TPunktePaarR2& s);
    // Whether the meet of the carrier lines lies on both figures: decided
    // from their end points, start points and directions (on which side of
    // the other carrier each end lies), exactly on exact data. nullopt when
    // the carriers are parallel by this test.
    std::optional<bool> treffenSich(const TLinienStueck& f1, const TLinienStueck& f2) const;
    // A point with its exact coordinates.
    struct TPunktExakt {
        mpq_class x;
        mpq_class y;
    };
    // The exact value of p from the values it carries; nullopt unless both
    // coordinates have one.
    std::optional<TPunktExakt> punktExakt(const TVektorR2& p) const;
    // Both components 0: exactly when p is exact, otherwise istNullVektor.
    bool istNullVektorExakt(const TVektorR2& p) const;
    // ---- errors and validators ---------------------------------------------

    // The German text of error 1 to 32; empty for a number without a text.
    static std::string fehlerText(int fehlerNummer);
    // errorText := the text of the number (and the message box shows it when
    // anzeigen is on); a number without a text changes nothing.
    void fehlerAnzeigen(int fehlerNummer);

    // a and b not both exactly 0 (error 2).
    bool istGerade(const TGeradeInKoordinaten& gerade);
    // Direction not exactly (0; 0) (error 3).
    bool istGerade(const TGeradeR2& gerade);
    // Three distinct points not on one line (errors 8, 9). Clears errorText
    // first; leaves geoListe as it was.
    bool istDreieck(const TDreieckR2& dreieck);
    // punkt1 - punkt2 = punkt4 - punkt3 and the first three points not on one
    // line (errors 8, 29). Clears errorText first; leaves geoListe as it was.
    bool istParallelogramm(const TViereckR2& para);
    // |P4P1| = |P1P2| and |P3P4| = |P2P3|, the first three points not on one
    // line (errors 8, 30). Clears errorText first; leaves geoListe as it was.
    bool istDrachen(const TViereckR2& viereck);

    // ---- text forms ----------------------------------------------------------
    // Numbers in the general format, or with nachkomma decimals where given.

    // "2*x -3*y = 5"
    std::string geradeToStr(const TGeradeInKoordinaten& g) const;
    // "(x;y)=" + ortsVektor + "+" + r + "*" + richtungsVektor
    std::string geradeToStr(const TGeradeR2& g, char r) const;
    std::string geradeToStr(const TGeradeR2& g, char r, int nachkomma) const;
    // "((x;y)-" + mittelpunkt + ")^2=" + radius + "^2"; nachKomma applies to
    // the centre only.
    std::string kreisToStr(const TKreisR2& k) const;
    std::string kreisToStr(const TKreisR2& k, int nachKomma) const;
    // The circle written as the ellipse (a, a, b, c, d).
    std::string kreisToStr(const TKreisInKoordinaten& k) const;
    std::string kreisToStr(const TKreisInKoordinaten& k, int nachKomma) const;
    // "x^2 -y^2 -y = 3"
    std::string ellipseToStr(const TEllipseInKoordinaten& e) const;
    std::string ellipseToStr(const TEllipseInKoordinaten& e, int nachKomma) const;
    // "Ellipse mit dem Mittelpunkt ..."; nachKomma applies to the centre only.
    std::string ellipseToStr(const TEllipseR2& e) const;
    std::string ellipseToStr(const TEllipseR2& e, int nachKomma) const;
    // "[" + punkt1 + ";" + punkt2 + "]"
    std::string streckeToStr(const TPunktePaarR2& s, int nachKomma) const;

    // Linearly dependent (default tolerance) with a positive factor.
    bool sindGleichgerichtet(const TVektorR2& p1, const TVektorR2& p2) const;

    // ---- vector algebra (no text, no errors) ---------------------------------

    // p1 - p2 (tiny components 0, see TEuklidGeo); rounded once from the
    // exact difference, which it carries, when both points are exact.
    using TEuklidGeo::vektorDifferenz;
    TVektorR2 vektorDifferenz(const TVektorR2& p1, const TVektorR2& p2) const;

    TVektorR2 skalarMultiplikation(long double skalar, const TVektorR2& p) const;
    TVektorR2 vektorSumme(const TVektorR2& p1, const TVektorR2& p2) const;
    long double skalarProdukt(const TVektorR2& p1, const TVektorR2& p2) const;
    long double betrag(const TVektorR2& p) const;
    // The unit vector of p; a null vector gives the null vector.
    TVektorR2 normiert(const TVektorR2& p) const;
    // (y; -x), p turned to the right.
    TVektorR2 orthogonalerVektor(const TVektorR2& p) const;
    // rechts: (y; -x); otherwise (-y; x), turned to the left.
    TVektorR2 orthogonalerVektor(const TVektorR2& p, bool rechts) const;
    // (a; b)
    TVektorR2 normalenVektor(const TGeradeInKoordinaten& gerade) const;
    // The direction turned to the right.
    TVektorR2 normalenVektor(const TGeradeR2& gerade) const;
    // False when either is a null vector; otherwise whether their vector
    // product is not 0 (kreuzVorzeichen). The three-argument form decides
    // the same way; skalar := the factor with p1 = skalar * p2 from the
    // larger component of p2 when they are dependent.
    bool linearUnabhaengig(const TVektorR2& p1, const TVektorR2& p2) const;
    bool linearUnabhaengig(const TVektorR2& p1, const TVektorR2& p2, long double& skalar) const;
    using TEuklidGeo::linearUnabhaengig;
    // m11*m22 - m12*m21
    long double determinante(const TMatrix2x2& m) const;
    // (m11*x + m21*y; m12*x + m22*y)
    TVektorR2 matrixMalVektor(const TMatrix2x2& m, const TVektorR2& p) const;

    // ---- constructions -------------------------------------------------------

    // The line through p1 and p2 (direction p2 - p1); equal points raise
    // error 3. The record is returned in every case.
    TGeradeR2 erzeugeGerade(const TVektorR2& p1, const TVektorR2& p2);

    // ---- lines, polars, midpoints; circles, arcs, ellipses, tangents;
    //      form conversions, rotations and reflections ----------------------
    // Operations with worked text start their own section in geoListe; the
    // simple constructors validate and return the record they built in any
    // case.

    // The coordinate form a*x + b*y = c; a and b both exactly 0 raise error 2.
    TGeradeInKoordinaten erzeugeGerade(long double a, long double b, long double c);
    // The ray from p1 through p2; equal points raise error 10.
    TGeradeR2 erzeugeHalbGerade(const TVektorR2& p1, const TVektorR2& p2);
    // obenLinks := p1, untenRechts := p2 as given; corners sharing an x or a
    // y value raise error 17.
    TRechteckR2 erzeugeRechteck(const TVektorR2& p1, const TVektorR2& p2);
    // The parallel to g at distance a, on the right of its direction when
    // rechts (a negative a shifts to the other side). With text.
    TGeradeR2 erzeugeParallele(const TGeradeR2& g, long double a, bool rechts);
    // The polar of p (for p on the curve the tangent) as a coordinate form,
    // with text. p is not validated: p at the centre gives a = b = 0.
    TGeradeInKoordinaten erzeugePolare(const TVektorR2& p, const TKreisR2& kreis);
    TGeradeInKoordinaten erzeugePolare(const TVektorR2& p, const TEllipseR2& ellipse);
    // The kind of a line ("Die Gerade ist die x-Achse", ...) with its reason
    // as text; paar receives the axis intercepts.
    std::string geradenArt(const TGeradeInKoordinaten& gerade, TPunktePaarR2& paar);
    // punkt1 on the y-axis and punkt2 on the x-axis; where the line meets
    // only one axis both hold that point. The line must be valid.
    TPunktePaarR2 achsenSchnittpunkte(const TGeradeInKoordinaten& gerade) const;
    // The midpoint, computed directly (no zeroing of tiny components);
    // rounded once from its exact value when both points are exact.
    TVektorR2 erzeugeMitte(const TPunktePaarR2& strecke) const;
    TVektorR2 erzeugeMitte(const TVektorR2& p1, const TVektorR2& p2) const;
    // The perpendicular bisector: through the midpoint, direction
    // (punkt1 - punkt2) turned to the right. With text; equal ends give a
    // null direction and no error.
    TGeradeR2 erzeugeMittelSenkrechte(const TPunktePaarR2& strecke);
    TGeradeR2 erzeugeMittelSenkrechte(const TVektorR2& p1, const TVektorR2& p2);
    // The point of the arc at the fraction faktor of its chord: the chord
    // point projected from the centre onto the circle; for a chord that is a
    // diameter the point where the perpendicular to its left meets the
    // circle (with the text of that intersection).
    TVektorR2 erzeugeTeilpunkt(const TKreisBogenR2& bogen, long double faktor);
    // erzeugeTeilpunkt(bogen, 0.5)
    TVektorR2 erzeugeMitte(const TKreisBogenR2& bogen);

    // Circles, arcs, zones, ellipses and tangents, each with its worked text
    // (except erzeugeEllipse). After an error the result is the null record.
    // The circle through three points; no unique circle raises error 7.
    TKreisR2 erzeugeKreis(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3);
    // The circumcircle: the three-point circle of the vertices.
    TKreisR2 erzeugeKreis(const TDreieckR2& d);
    // The circle on the chord p1p2 with the central angle winkel in degrees;
    // its centre lies to the left of the way from p1 to p2. Equal points
    // raise error 8, an angle outside 0 ... 360 error 7.
    TKreisR2 erzeugeKreis(const TVektorR2& p1, const TVektorR2& p2, long double winkel);
    // The circle of the given radius through both ends of the chord st, its
    // centre to the left of the way from punkt1 to punkt2. Equal ends raise
    // error 8, a radius below half the chord error 32.
    TKreisR2 erzeugeKreis(const TPunktePaarR2& st, const TZahl& radius);
    TKreisR2 erzeugeThalesKreis(const TVektorR2& p1, const TVektorR2& p2);
    // The Thales circle over p and the centre of the circle kreis (for a
    // circle on a chord from the exact parts of its centre).
    TKreisR2 erzeugeThalesKreisZumKreis(const TVektorR2& p, const TKreisR2& kreis);
    // The arc cut off by the chord whose midpoint is p (p inside the circle);
    // anfang is the chord end on the right when looking from the centre to
    // p. p at the centre gives the half circle from (mx + r; my) to
    // (mx - r; my).
    TKreisBogenR2 erzeugeKreisBogen(const TKreisR2& k, const TVektorR2& p);
    // The arc of height h over the chord p1p2: centre = chord midpoint +
    // (r - h) times the unit normal on the side that mittelPunktRechts names
    // (right when true); anfang, ende = p1, p2 when true, else p2, p1. No
    // heading of its own (only the distance of p1 and p2 is written).
    TKreisBogenR2 erzeugeKreisBogen(const TVektorR2& p1, const TVektorR2& p2, long double h,
                                    bool mittelPunktRechts);
    // The zone between the chord with midpoint p (or the chord p1p2) and its
    // parallel at distance h nearer the centre.
    TKreisZoneR2 erzeugeKreisZone(const TKreisR2& k, const TVektorR2& p, long double h);
    TKreisZoneR2 erzeugeKreisZone(const TKreisR2& k, const TVektorR2& p1, const TVektorR2& p2,
                                  long double h);
    // The arc of k from p1 to p2 (not checked to lie on k).
    TKreisBogenR2 erzeugeKreisBogen(const TKreisR2& k, const TVektorR2& p1, const TVektorR2& p2);
    // f1 := p1, f2 := p2, a := a; validated (errors 23, 24) and returned in
    // any case; no text.
    TEllipseInBrennpunktForm erzeugeEllipse(const TVektorR2& p1, const TVektorR2& p2, long double a);
    // The tangent at p: through p, direction (p - centre) turned right. p
    // is not checked to lie on the circle.
    // radius, where given, is the vector from the centre to p, which the
    // tangent's direction is perpendicular to (built from exact parts).
    TGeradeR2 erzeugeTangente(const TVektorR2& p, const TKreisR2& kreis,
                              const std::optional<TVektorR2>& radius = std::nullopt);
    // The tangent at p of the axis-parallel ellipse, found in coordinate
    // form and returned in parameter form; p at the centre raises error 2.
    // genau, where given, is that tangent built from exact parts (its
    // coordinate form is shown, its parameter form returned).
    struct TTangenteMitWurzel {
        TGeradeInKoordinaten koordinaten;
        TGeradeR2 gerade;
    };
    TGeradeR2 erzeugeTangente(const TVektorR2& p, const TEllipseR2& ellipse,
                              const std::optional<TTangenteMitWurzel>& genau = std::nullopt);
    // The tangents of the ellipse at its common points with the exact line
    // g, in the order of schnittGeradeEllipse (the point further along g's
    // direction first), each from the exact point: the coordinate form
    // (x-m1)(p1-m1)/a^2 + (y-m2)(p2-m2)/b^2 = 1 and its parameter form (as
    // the conversion from the coordinate form chooses them), every number
    // rounded once. nullopt unless line and ellipse are exact and meet.
    std::optional<std::pair<TTangenteMitWurzel, TTangenteMitWurzel>>
    tangentenAnSchnittpunkten(const TGeradeR2& g, const TEllipseR2& ellipse) const;
    // The points where the tangents from the exact point p outside the
    // exact ellipse touch it (the polar's common points with it), in the
    // order nearest the given pair, and the vectors from them to p in the
    // same order, each number rounded once; nullopt otherwise.
    std::optional<TBeruehrungMitWurzel> polarenPunkteEllipse(const TVektorR2& p, const TEllipseR2& ellipse,
                                                             const TPunktePaarR2& naeherung) const;
    // The tangents from p on or outside the circle, each from its touching
    // point towards p; for p on the circle both are the tangent at p. For p
    // inside the circle there is none: the position test's text stays and
    // both lines are the null record.
    TGeradenPaarR2 erzeugeTangenten(const TVektorR2& p, const TKreisR2& kreis);
    // liegtAuf, liegtInnen or liegtAussen, by the distance from the centre.
    TPunktLage lagePunktKreis(const TVektorR2& p, const TKreisR2& kreis);

    // Form conversions. Each runs the validator of its input form first and,
    // when that fails, returns the null record without a heading (errors 1,
    // 2, 3, 4, 19, 23, 24); errors 21, 22 and 26 are their own.
    // Coordinate form to parameter form, with text.
    TGeradeR2 geradeInKoordinatenToGeradeR2(const TGeradeInKoordinaten& g);
    // a = -r.y, b = r.x, c = a*o.x + b*o.y; no text.
    TGeradeInKoordinaten geradeR2ToGeradeInKoordinaten(const TGeradeR2& g);
    // No text.
    TGeradeInKoordinaten geradeInHesseNormalenFormToGeradeInKoordinaten(
        const THesseNormalenFormR2& gerade);
    // With the text of the parameter-form conversion; the normal (a; b) is
    // normalised, not re-oriented.
    THesseNormalenFormR2 geradeInKoordinatenToGeradeInHesseNormalenForm(
        const TGeradeInKoordinaten& gerade);
    TKreisInKoordinaten kreisR2ToKreisInKoordinaten(const TKreisR2& kreis);
    TKreisR2 kreisInKoordinatenToKreisR2(const TKreisInKoordinaten& kreis);
    TEllipseInKoordinaten ellipseR2ToEllipseInKoordinaten(const TEllipseR2& ellipse);
    TEllipseR2 ellipseInKoordinatenToEllipseR2(const TEllipseInKoordinaten& ellipse);
    TEllipseInBrennpunktForm ellipseR2ToEllipseInBrennpunktForm(const TEllipseR2& ellipse);
    TEllipseR2 ellipseInBrennpunktformToEllipseR2(const TEllipseInBrennpunktForm& ellipse);

    // Rotations (counter-clockwise; the angle is in radians although the
    // parameter is called grad) and reflections. No text of their own.
    TMatrix2x2 drehMatrixUmNullpunkt(long double grad) const;
    TVektorR2 drehenUmNullpunkt(const TVektorR2& p, long double grad) const;
    TVektorR2 drehenUmPunkt(const TVektorR2& p, const TVektorR2& zentrum, long double grad) const;
    TVektorR2 spiegelnAnPunkt(const TVektorR2& p, const TVektorR2& zentrum) const;
    // The mirror image of p in the line, with the text of the position test
    // and of the perpendicular.
    TVektorR2 spiegelnAnAchse(const TVektorR2& p, const TGeradeR2& gerade);

    // ---- position tests ------------------------------------------------------

    // liegtAuf or liegtNichtAuf, with worked text.
    TPunktLage lagePunktGerade(const TVektorR2& p, const TGeradeR2& gerade);
    // The line is converted to parameter form first (with that text); a line
    // with a = b = 0 raises error 2 and gives liegtNichtAuf.
    TPunktLage lagePunktGerade(const TVektorR2& p, const TGeradeInKoordinaten& gerade);
    // Whether p3 lies on the line through p1 and p2 (gerade), with the text
    // of lagePunktGerade; two coinciding points raise error 8 and give false.
    bool liegenAufEinerGeraden(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3,
                               TGeradeR2& gerade);
    // Whether all points of the list (TTVektorR2) lie on one line; gerade :=
    // the line through the first point and the first point after it that
    // differs from it. Fewer than two points raise error 11, no two
    // different points error 12 (false in both cases).
    bool liegenAufEinerGeraden(TListe& vektorListe, TGeradeR2& gerade);
    // By the gardener's construction: the sum of the distances from the foci
    // against 2a. The lines of the conversion to the focal form stay only
    // when umwandlungAngeben. An invalid ellipse raises error 19 (or 23, 24)
    // and gives liegtNichtAuf.
    TPunktLage lagePunktEllipse(const TVektorR2& p, const TEllipseR2& ellipse,
                                bool umwandlungAngeben);
    TPunktLage lagePunktEllipse(const TVektorR2& p, const TEllipseInBrennpunktForm& eb);
    // liegtInnen, liegtAussen or liegtAuf, by the oriented tests (with text)
    // against the sides P2->P3, P3->P1, P1->P2. On a side: seite := that
    // side, ecke := the opposite vertex; otherwise both are left unchanged.
    TPunktLage lagePunktDreieck(const TVektorR2& p, const TDreieckR2& dreieck, TPunktePaarR2& seite,
                                TVektorR2& ecke);

    // ---- intersections, distances, perpendiculars, triangle centres --------
    // (with the point, vertex and angle tests that they rest on)
    //
    // Each writes its worked solution to geoListe unless said otherwise. A
    // result that the position answer does not define is the null record.

    // Point tests. The oriented test of p against the segment punkt1 ->
    // punkt2: liegtRechts/liegtLinks beside the carrier line, otherwise
    // liegtVor (before punkt1), liegtHinter (beyond punkt2) or liegtAuf.
    TPunktLage lagePunktOrientierteStrecke(const TVektorR2& p, const TPunktePaarR2& strecke);
    TPunktLage lagePunktOrientierteStreckeOhne(const TVektorR2& p,
                                               const TPunktePaarR2& strecke) const;
    // liegtAuf, liegtRechts or liegtLinks (text of the oriented test).
    TPunktLage lagePunktOrientierteGerade(const TVektorR2& p, const TGeradeR2& gerade);
    // liegtAuf, liegtVor, liegtRechts or liegtLinks (text of the oriented
    // test); a null direction raises error 10 (answer liegtNichtAuf).
    TPunktLage lagePunktHalbgerade(const TVektorR2& p, const TGeradeR2& halbGerade);
    // liegtAuf or liegtNichtAuf; the texts call the points by the names given.
    TPunktLage lagePunktStrecke(const TVektorR2& p, const std::string& pName,
                                const TPunktePaarR2& strecke, const std::string& punktName1,
                                const std::string& punktName2);
    TPunktLage lagePunktStrecke(const TVektorR2& p, const TPunktePaarR2& strecke) const;
    // The shortest connection from p (punkt1) to the segment (punkt2 its
    // nearest point); punktLage as the oriented test gives it, abstand its
    // length. A segment whose ends coincide raises error 6; its nearest
    // point is then its one point and punktLage liegtNichtAuf.
    TPunktePaarR2 abstandStrecke(const TVektorR2& p, const TPunktePaarR2& strecke,
                                 TPunktLage& punktLage, long double& abstand);
    TLageZweiKreise lageKreisKreis(const TKreisR2& kreis1, const TKreisR2& kreis2);

    // ---- identity, vertices, edges and polygons --------------------------
    // A polygon is a TListe of TTVektorR2, the vertices in boundary order,
    // the closing edge implied; elements of other classes are not vertices.
    // The polygon lists come back unchanged (the cursor may move). Two
    // records' points are compared by sindIdentisch, a point is searched in
    // a list exactly. No heading of their own: the intersection and position
    // tests they run leave their worked text.

    using TEuklidGeo::sindIdentisch;
    // The points coincide: exactly when both are exact, otherwise within
    // the rounding of their coordinates.
    bool sindIdentisch(const TVektorR2& p1, const TVektorR2& p2) const;
    // The same end points in either order.
    bool sindIdentisch(const TPunktePaarR2& strecke1, const TPunktePaarR2& strecke2) const;
    // Each vertex of dreieck1 is a vertex of dreieck2.
    bool sindIdentisch(const TDreieckR2& dreieck1, const TDreieckR2& dreieck2) const;
    // The same vertices exactly, in the same order, from the same first one.
    bool sindIdentisch(TListe& polygon1, TListe& polygon2) const;
    // p is an end point of the segment / a vertex.
    bool istEckpunkt(const TVektorR2& p, const TPunktePaarR2& strecke) const;
    bool istEckpunkt(const TVektorR2& p, const TDreieckR2& dreieck) const;
    bool istEckpunkt(const TVektorR2& p, TListe& polygon) const;
    // The segment is an edge of the closed polygon, in either orientation.
    bool istKante(const TPunktePaarR2& strecke, TListe& polygon) const;
    // An edge of the triangle; ecke := the opposite vertex (unchanged when
    // false).
    bool istKante(const TPunktePaarR2& strecke, const TDreieckR2& dreieck, TVektorR2& ecke) const;
    // p := the first end point of strecke1 that is an end point of strecke2;
    // false (p unchanged) when there is none.
    bool habenGemeinsamenEckpunkt(const TPunktePaarR2& strecke1, const TPunktePaarR2& strecke2,
                                  TVektorR2& p) const;
    // p := the first vertex of dreieck1 (punkt1, punkt2, punkt3) that is one
    // of dreieck2; unchanged when false.
    bool habenGemeinsamenEckpunkt(const TDreieckR2& dreieck1, const TDreieckR2& dreieck2,
                                  TVektorR2& p) const;
    // p := the first vertex of polygon1 that polygon2 holds; after false p
    // holds the last vertex of polygon1.
    bool habenGemeinsamenEckpunkt(TListe& polygon1, TListe& polygon2, TVektorR2& p) const;
    // strecke := the first edge of polygon1 that is an edge of polygon2;
    // after false it holds the last edge tried.
    bool habenGemeinsameKante(TListe& polygon1, TListe& polygon2, TPunktePaarR2& strecke) const;
    // The sides (punkt1, punkt2), (punkt1, punkt3), (punkt2, punkt3) of
    // dreieck1 against dreieck2: at the first common one strecke := it,
    // ecke1, ecke2 := the vertex opposite it in either triangle.
    bool habenGemeinsameKante(const TDreieckR2& dreieck1, const TDreieckR2& dreieck2,
                              TPunktePaarR2& strecke, TVektorR2& ecke1, TVektorR2& ecke2) const;
    // Ray casting from p along +x, a vertex that the boundary crosses counted
    // once; liegtAuf on an edge, otherwise liegtInnen or liegtAussen.
    TPunktLage lagePunktPolygon(const TVektorR2& p, TListe& polygon);
    TPunktLage lagePunktRechteck(const TVektorR2& p, const TRechteckR2& rechtEck);
    // The points the segment shares with the polygon's edges, and its
    // position: an edge (istEineKante), a diagonal (inner, outer or other),
    // crossing the boundary, or wholly inside or outside.
    std::unique_ptr<TListe> schnittStreckePolygon(const TPunktePaarR2& strecke, TListe& polygon,
                                                  TLageStreckePolygon& lageStreckePolygon);
    // The same against the rectangle's corner polygon; an invalid segment
    // (error 6) or rectangle (error 17) gives no list (nullptr) and leaves
    // the position. An outer or other diagonal leaves it too.
    std::unique_ptr<TListe> schnittStreckeRechteck(const TPunktePaarR2& strecke,
                                                   const TRechteckR2& rechtEck,
                                                   TLageStreckeRechteck& lageStreckeRechteck);
    // Both ends are vertices that are not neighbours on the boundary.
    bool istDiagonale(const TPunktePaarR2& strecke, TListe& polygon) const;
    // The open polyline V0 ... Vn-1 has no two segments that cross away
    // from a common end point (the closing edge is not tested).
    bool ueberschneidungsfrei(TListe& vektorListe);
    // An inner diagonal that cuts the polygon into two parts of area greater
    // than 50 each, else the last inner diagonal found; for a triangle the
    // segment from the midpoint of V0V1 to V2. Without an inner diagonal the
    // null record.
    TPunktePaarR2 innereStrecke(TListe& polygon);
    // An edge of polygon1 is an inner diagonal of polygon2.
    bool eineKanteIstInnereDiagonale(TListe& polygon1, TListe& polygon2);
    // A vertex of polygon1 that is not one of polygon2 lies inside polygon2.
    bool eineEckeLiegtImInneren(TListe& polygon1, TListe& polygon2);

    // ---- measures --------------------------------------------------------
    // Radians throughout; only texts show degrees.

    // The angle between two vectors, 0 ... pi; a null vector raises error 5
    // and gives 0. No text.
    long double winkel(const TVektorR2& p1, const TVektorR2& p2);
    // The angle between two lines, 0 ... pi/2 (0 for parallel lines), with
    // text; lageZweiGeraden receives their position.
    long double winkel(const TGeradeR2& gerade1, const TGeradeR2& gerade2,
                       TLageZweiGeraden& lageZweiGeraden);
    TDreiecksWinkel dreiecksWinkel(const TDreieckR2& dreieck);
    // The area by the shoelace formula; no text. The cursor ends at the end.
    long double flaechenInhalt(TListe& polygon);
    // The area of the part polygon of the vertices i ... j (0-based); i > j
    // gives 0.
    long double flaechenInhalt(TListe& polygon, int i, int j);
    // The perimeter of the closed polygon, with the text of each distance.
    long double umfang(TListe& polygon);
    // |AB| * |distance of C from AB| / 2 and |AB| + |BC| + |CA|, with the
    // texts of the distances.
    long double flaecheninhalt(const TDreieckR2& dreieck);
    long double umfang(const TDreieckR2& dreieck);
    // pi*r^2, 2*pi*r, pi*a*b; no text.
    long double flaechenInhalt(const TKreisR2& kreis) const;
    long double umfang(const TKreisR2& kreis) const;
    long double flaechenInhalt(const TEllipseR2& ellipse) const;

    // Circle parts. An arc describes a segment (arc and chord) and a sector
    // (arc and two radii); its central angle is that of the short side of
    // the chord, 0 ... pi. A chord longer than the diameter raises error 32
    // (the angle is then pi).
    long double flaechenInhalt(const TKreisBogenR2& segment, bool istSegment);
    long double umfang(const TKreisBogenR2& segment, bool istSegment);
    long double mittelpunktswinkel(const TKreisBogenR2& segment);
    long double hoehe(const TKreisBogenR2& segment);
    long double sehne(const TKreisBogenR2& segment);
    long double bogen(const TKreisBogenR2& segment);
    // True when the centre lies strictly between the two chord lines, that
    // is inside the zone (the name says the opposite; the zone formulas rest
    // on this sense). b1 := the arc over chord 1, b2 := the arc over chord 2
    // as the formulas need it.
    bool kreiMittelpunktLiegtAussen(const TKreisZoneR2& zone, TKreisBogenR2& b1,
                                    TKreisBogenR2& b2);
    long double flaechenInhalt(const TKreisZoneR2& zone);
    long double umfang(const TKreisZoneR2& zone);
    // Chord 1 joins bogen1.ende and bogen2.anfang, chord 2 bogen1.anfang and
    // bogen2.ende.
    long double mittelpunktswinkel1(const TKreisZoneR2& zone);
    long double mittelpunktswinkel2(const TKreisZoneR2& zone);
    long double hoehe(const TKreisZoneR2& zone);
    long double sehne1(const TKreisZoneR2& zone);
    long double sehne2(const TKreisZoneR2& zone) const;
    // The length of one of the two bounding arcs.
    long double bogen(const TKreisZoneR2& zone);
    // punkt1 = (smallest x; smallest y), punkt2 = (largest x; largest y);
    // the null record for an empty list.
    TPunktePaarR2 minRechtEck(TListe& polygon) const;

    // Intersections of lines, rays and segments.
    TVektorR2 schnittZweiGeraden(const TGeradeInKoordinaten& gerade1,
                                 const TGeradeInKoordinaten& gerade2,
                                 TLageZweiGeraden& lageZweiGeraden);
    TVektorR2 schnittZweiGeraden(const TGeradeR2& gerade1, const TGeradeR2& gerade2,
                                 TLageZweiGeraden& lageZweiGeraden);
    TVektorR2 schnittHalbgeradeGerade(const TGeradeR2& halbGerade, const TGeradeR2& gerade,
                                      TLageZweiHalbgeraden& lageHalbgeradeGerade);
    TVektorR2 schnittZweiHalbGeraden(const TGeradeR2& halbgerade1, const TGeradeR2& halbgerade2,
                                     TLageZweiHalbgeraden& lageZweiHalbGeraden);
    TVektorR2 schnittZweiStrecken(const TPunktePaarR2& strecke1, const TPunktePaarR2& strecke2,
                                  TLageStreckeStrecke& lageStreckeStrecke);
    TVektorR2 schnittZweiStreckenAufderselbenGeraden(const TPunktePaarR2& strecke1,
                                                     const TPunktePaarR2& strecke2,
                                                     TLageStreckeStrecke& lageStreckeStrecke);
    TVektorR2 schnittStreckeHalbGerade(const TGeradeR2& halbGerade, const TPunktePaarR2& strecke,
                                       TLageStreckeHalbGerade& lageStreckeHalbgerade);
    TVektorR2 schnittStreckeGerade(const TPunktePaarR2& strecke, const TGeradeR2& gerade,
                                   TLageStreckeHalbGerade& lageStreckeGerade);

    // Intersections with circles and ellipses. The pair holds the same point
    // twice when there is only one.
    // The radical line; equal centres raise error 31 (null record, no text).
    TGeradeInKoordinaten schnittGeradeVonKreisen(const TKreisR2& kreis1, const TKreisR2& kreis2);
    // The pair is meaningful for kreiseSchneidenSich, beruehrenSichInnen and
    // beruehrenSichAussen only.
    TPunktePaarR2 schnittZweiKreise(const TKreisR2& kreis1, const TKreisR2& kreis2,
                                    TLageZweiKreise& lageZweiKreise);
    TPunktePaarR2 schnittGeradeKreis(const TGeradeR2& gerade, const TKreisR2& kreis,
                                     TLageGeradeKreis& lageGeradeKreis);
    TPunktePaarR2 schnittGeradeKreis(const TGeradeInKoordinaten& gerade, const TKreisR2& kreis,
                                     TLageGeradeKreis& lageGeradeKreis);
    TPunktePaarR2 schnittGeradeKreis(const TGeradeR2& gerade, const TKreisInKoordinaten& kreis,
                                     TLageGeradeKreis& lageGeradeKreis);
    TPunktePaarR2 schnittHalbGeradeKreis(const TGeradeR2& halbgerade, const TKreisR2& kreis,
                                         TLageHalbGeradeKreis& lageHalbGeradeKreis);
    TPunktePaarR2 schnittGeradeEllipse(const TGeradeInKoordinaten& gerade,
                                       const TEllipseR2& ellipse,
                                       TLageGeradeKreis& lageGeradeEllipse);
    TPunktePaarR2 schnittGeradeEllipse(const TGeradeR2& gerade,
                                       const TEllipseInKoordinaten& ellipse,
                                       TLageGeradeKreis& lageGeradeEllipse);
    TPunktePaarR2 schnittHalbGeradeEllipse(const TGeradeR2& halbgerade,
                                           const TEllipseInKoordinaten& ellipse,
                                           TLageHalbGeradeKreis& lageHalbGeradeEllipse);
    // Segments with circles and axis-parallel ellipses: the end points'
    // positions decide alone where they can, otherwise the carrier line is
    // intersected with the curve. The pair holds the points the segment
    // shares with the curve (the same point twice when there is one); it is
    // the null record when there is none. A segment whose ends coincide
    // outside the curve raises error 3 and lies ausserhalb.
    TPunktePaarR2 schnittStreckeKreis(const TPunktePaarR2& strecke, const TKreisR2& kreis,
                                      TLageStreckeKreis& lageStreckeKreis);
    // The lines of the conversion to coordinate form stay only when
    // koordinatenFormAngeben. An invalid ellipse raises error 19 and gives
    // the null record, the position unchanged.
    TPunktePaarR2 schnittStreckeEllipse(const TPunktePaarR2& strecke, const TEllipseR2& ellipse,
                                        TLageStreckeKreis& lageStreckeEllipse,
                                        bool koordinatenFormAngeben);

    // Distances and perpendiculars.
    long double abstandZweiPunkte(const TVektorR2& p1, const TVektorR2& p2);
    // Signed: negative when p lies on the origin's side of the line; never
    // negative for a line through the origin.
    long double abstandPunktGerade(const TVektorR2& p, const TGeradeR2& gerade);
    long double abstandPunktGerade(const TVektorR2& p, const TGeradeInKoordinaten& gerade);
    long double abstandPunktKreisBogen(const TVektorR2& p, const TKreisBogenR2& bogen);
    // Shortest segments. The segment is not set for identical and for
    // intersecting circles.
    TPunktePaarR2 abstandStrecke(const TKreisR2& kreis1, const TKreisR2& kreis2,
                                 TLageZweiKreise& lageZweiKreise, long double& abstand);
    TPunktePaarR2 abstandStrecke(const TVektorR2& p, const TKreisR2& kreis, TPunktLage& punktLage,
                                 long double& abstand);
    TPunktePaarR2 abstandStrecke(const TGeradeR2& gerade, const TKreisR2& kreis,
                                 TLageGeradeKreis& lageGeradeKreis, long double& abstand);
    // For a ray that does not meet the circle.
    TPunktePaarR2 abstandStreckeKreisHalbGerade(const TGeradeR2& halbgerade, const TKreisR2& kreis,
                                                long double& abstand);
    TPunktePaarR2 abstandStreckePunktHalbGerade(const TVektorR2& p, const TGeradeR2& halbgerade,
                                                TPunktLage& punktLage, long double& abstand);
    // Signed distance from the segment's carrier line.
    long double abstandPunktStrecke(const TVektorR2& p, const TPunktePaarR2& strecke);
    long double abstandGeradeGerade(const TGeradeR2& gerade1, const TGeradeR2& gerade2,
                                    TLageZweiGeraden& lageZweiGeraden);
    // punkt1 = p, punkt2 = the foot on the line.
    TPunktePaarR2 lotStrecke(const TVektorR2& p, const TGeradeR2& gerade);
    // The perpendicular through p; no text.
    TGeradeR2 lotGerade(const TVektorR2& p, const TGeradeR2& gerade) const;

    // Special lines, points and circles of triangles (A, B, C = punkt1 ...
    // punkt3) and quadrilaterals. The triangle is not validated: callers
    // check it with istDreieck first.
    // Parallel or identical lines raise error 25 (null record).
    TGeradeR2 winkelhalbierende1(const TGeradeR2& gerade1, const TGeradeR2& gerade2,
                                 TLageZweiGeraden& lageZweiGeraden);
    TGeradeR2 winkelhalbierende2(const TGeradeR2& gerade1, const TGeradeR2& gerade2,
                                 TLageZweiGeraden& lageZweiGeraden);
    // Equal end points raise error 6 (null record). No text.
    TGeradeR2 seitenHalbierende(const TPunktePaarR2& strecke, const TVektorR2& p);
    TGeradeR2 hoehenLinie(const TPunktePaarR2& strecke, const TVektorR2& p);
    TGeradeR2 winkelHalbierendeInnen1(const TDreieckR2& dreieck);
    TGeradeR2 winkelHalbierendeInnen2(const TDreieckR2& dreieck);
    TGeradeR2 winkelHalbierendeInnen3(const TDreieckR2& dreieck);
    TGeradeR2 winkelHalbierendeAussen1(const TDreieckR2& dreieck);
    TGeradeR2 winkelHalbierendeAussen2(const TDreieckR2& dreieck);
    TGeradeR2 winkelHalbierendeAussen3(const TDreieckR2& dreieck);
    TKreisR2 dreiecksUmkreis(const TDreieckR2& dreieck);
    TKreisR2 dreiecksUmkreis1(const TDreieckR2& dreieck);
    TKreisR2 dreiecksInkreis(const TDreieckR2& dreieck);
    TKreisR2 dreiecksAnkreis1(const TDreieckR2& dreieck);
    TKreisR2 dreiecksAnkreis2(const TDreieckR2& dreieck);
    TKreisR2 dreiecksAnkreis3(const TDreieckR2& dreieck);
    TVektorR2 schwerpunkt(const TDreieckR2& dreieck) const;
    TVektorR2 hoehenSchnittPunkt(const TDreieckR2& dreieck);
    TKreisR2 feuerbachKreis(const TDreieckR2& dreieck);
    TGeradeR2 eulerGerade(const TDreieckR2& dreieck);
    // l1, l2, l3: the incircle's touch points on the sides a, b, c.
    TVektorR2 gergonnePunkt(const TDreieckR2& dreieck, TVektorR2& l1, TVektorR2& l2,
                            TVektorR2& l3);
    // nummer 1: through A, 2: through B, any other: through C.
    TGeradeR2 gergonneLinie(const TDreieckR2& dreieck, int nummer);
    // a1, b1, c1: the apexes of the outer equilateral triangles over BC, CA,
    // AB; g1, g2, g3: the lines A a1, B b1, C c1.
    TVektorR2 fermatPunkt(const TDreieckR2& dreieck, TVektorR2& a1, TVektorR2& b1, TVektorR2& c1,
                          TGeradeR2& g1, TGeradeR2& g2, TGeradeR2& g3);
    TKreisR2 rechtecksUmkreis(const TViereckR2& recht);
    TKreisR2 rauteInkreis(const TViereckR2& raute);
    // A kite with the symmetry diagonal punkt1 punkt3.
    TKreisR2 drachenInkreis(const TViereckR2& drachen);

protected:
    // Validators of the engine's own operations (each raises the error named).
    bool istKreis(const TKreisR2& kreis);                                  // radius > 0 (1)
    bool istHesseNormalenForm(const THesseNormalenFormR2& hesse);          // |n| = 1 (4)
    bool istStrecke(const TPunktePaarR2& strecke);                         // distinct ends (6)
    bool istHalbGerade(const TGeradeR2& halbGerade);                       // direction not (0; 0) (10)
    bool istRechteck(const TRechteckR2& rechteck);                         // corners differ in x and y (17)
    bool istEllipse(const TEllipseR2& ellipse);                            // a > 0 and b > 0 (19)
    bool istEllipseInBrennpunktForm(const TEllipseInBrennpunktForm& eb);  // (23, 24)

    // The rectangle as a polygon: obenLinks, (untenRechts.x; obenLinks.y),
    // untenRechts, (obenLinks.x; untenRechts.y).
    std::unique_ptr<TListe> rechteckToPolygon(const TRechteckR2& rechteck) const;

private:
    // The steps of the Thales circle over p1 and p2; genau: its centre and
    // radius from exact parts, shown and returned instead of the ones
    // computed from p1 and p2.
    TKreisR2 thalesKreisMitSchritten(const TVektorR2& p1, const TVektorR2& p2, const std::optional<TKreisR2>& genau);
    // The lines of the distance of p1 and p2, whose value is abstand.
    void abstandZweiPunkteZeigen(const TVektorR2& p1, const TVektorR2& p2, long double abstand);
    // For an exact point p and a circle whose centre has a root in it
    // (wurzelKreis with t != 0): the distance of p from the circle and the
    // segment from the circle's point towards p to p, each rounded once;
    // nullopt otherwise.
    std::optional<TPunktePaarR2> punktKreisMitWurzel(const TVektorR2& p, const TKreisR2& kreis,
                                                     long double& abstand) const;
    // An exact line against such a circle: the sign of the discriminant
    // (1 secant, 0 tangent, -1 no common point), the foot of the
    // perpendicular from the centre and, for a line that misses the circle,
    // the gap and the circle's point nearest the line.
    // For a line that meets the circle, schnitt holds its common points,
    // punkt1 the one further along the line's direction.
    struct TGeradeKreisMitWurzel {
        int vorzeichen = 0;
        TVektorR2 fusspunkt, kreisPunkt;
        long double abstand = 0;
        TPunktePaarR2 schnitt;
        // for a secant or tangent: the vectors from the centre to the
        // common points, in the order of schnitt
        TPunktePaarR2 radien;
    };
    std::optional<TGeradeKreisMitWurzel> geradeKreisMitWurzel(const TGeradeR2& gerade,
                                                              const TKreisR2& kreis) const;
    // Two circles with exact parts of which at least one has a root in its
    // centre (wurzelKreis with t != 0), as numbers with the radicands t1,
    // t2, r1^2 and r2^2: the centres, the radii, the centre difference
    // m2 - m1 and its square d2. nullopt otherwise.
    struct TZweiWurzelKreise {
        TWurzelZahl m1x, m1y, m2x, m2y, r1, r2, dx, dy, d2;
        mpq_class q1, q2;
        // the signs of d^2 - (r1 - r2)^2 and of d^2 - (r1 + r2)^2
        int zumUnterschied = 0, zurSumme = 0;
    };
    std::optional<TZweiWurzelKreise> zweiWurzelKreise(const TKreisR2& kreis1, const TKreisR2& kreis2) const;
    // The points of the distance segment of two such circles (or their
    // contact point twice) and its length, each rounded once; for cutting
    // circles their intersection points, in the order nearest the given
    // pair.
    static TPunktePaarR2 wurzelKreisPunkte(const TZweiWurzelKreise& w, TLageZweiKreise lage, long double& abstand);
    static TPunktePaarR2 wurzelKreisSchnitt(const TZweiWurzelKreise& w, const TPunktePaarR2& naeherung);
    // abstandStrecke of two circles, its verdicts taken from w where given.
    TPunktePaarR2 abstandStreckeKreise(const TKreisR2& kreis1, const TKreisR2& kreis2,
                                       const std::optional<TZweiWurzelKreise>& w,
                                       TLageZweiKreise& lageZweiKreise, long double& abstand);
    // The common points o + (s +- sqrt(R)) d of the exact line o + t*d with
    // a curve whose polynomial along it is f (kurvenPolynom), as numbers
    // with the one radicand R (0 where R is the square of a rational): the
    // one with + first. nullopt when they do not meet.
    struct TWurzelPunkt {
        TWurzelZahl x, y;
    };
    static std::optional<std::pair<TWurzelPunkt, TWurzelPunkt>>
    wurzelSchnittpunkte(const TPunktExakt& o, const TPunktExakt& d, const TKurvenPolynom& f);
    // The circle through three exact points, with its worked steps.
    TKreisR2 kreisExakt(const TPunktExakt& p1, const TPunktExakt& p2, const TPunktExakt& p3);
    // The last worked lines of the circle through three points: the system's
    // solution a, b, c and the circle; and the lines and error when there is
    // no such circle (returns the empty circle).
    void kreisLoesungAnfuegen(long double a, long double b, long double c, const TKreisR2& kreis);
    TKreisR2 keinKreisDurchDreiPunkte();
    // The intersection of two lines with independent directions, rounded
    // once from its exact value; nullopt unless both lines are exact.
    std::optional<TVektorR2> schnittpunkt(const TGeradeR2& gerade1, const TGeradeR2& gerade2) const;
    // The collinearity test of the polygon validators: clears errorText, runs
    // liegenAufEinerGeraden and removes its lines again; true when it raised
    // no error.
    bool dreiPunkteOhneFehler(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3,
                              bool& aufEinerGeraden);
    // The gardener's test of lagePunktEllipse: the sum of the distances of
    // p from the foci against 2a, with its lines; v is the sign of that
    // difference as decided (ellipsenVorzeichen, brennpunktVorzeichen).
    TPunktLage lageNachGaertner(const TVektorR2& p, const TEllipseInBrennpunktForm& eb, int v);
    // The common end of the segment intersections with a circle or an
    // ellipse, once both end points are placed and the carrier line is cut
    // with the curve (lageGerade, s1, s2); ellipse chooses the texts.
    // f: the signs of the curve's polynomial on punkt1 + t*(punkt2 - punkt1)
    // when exact (kurvenVorzeichen); they then decide which of s1, s2 lie on
    // the segment.
    TPunktePaarR2 schnittStreckeAuswerten(TPunktLage l1, TPunktLage l2, TLageGeradeKreis lageGerade,
                                          const TVektorR2& s1, const TVektorR2& s2,
                                          const TPunktePaarR2& strecke, bool ellipse,
                                          TLageStreckeKreis& lageStreckeKreis,
                                          const std::optional<TKurvenVorzeichen>& f = std::nullopt);
    // winkelhalbierende1 (summe: the direction is the sum of the unit
    // directions) and winkelhalbierende2 (their difference).
    TGeradeR2 winkelhalbierende(const TGeradeR2& gerade1, const TGeradeR2& gerade2,
                                TLageZweiGeraden& lageZweiGeraden, bool summe);
};

// The long-lived plane engine, created by the main window at start-up.
extern TEuklidGeoR2* euklidGeoR2;
