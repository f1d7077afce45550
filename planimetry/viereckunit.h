#pragma once

// The quadrilateral calculator: a square, rectangle, rhombus,
// parallelogram, convex kite or isosceles trapezoid from the few quantities
// typed into the quadrilateral input grid, solved with school methods only
// and a numbered worked solution in regelListe.
//
// A computation runs: tryStringGridEingabeToGroessenArray (reads the grid
// into ziel; -1 marks a quantity the kind does not have, 0 an unknown one),
// schritt := 0 and regelListe emptied, loesen (counts the givens and hands
// the combination to the kind's solver, then runs the kind's closing
// steps), ausgabeGroessenArray. The special-case remarks of a run are
// collected in sonderfaelle for the tab's memo.
//
// The implementation is split by concern: viereckunit.cpp (quantities,
// input, the roots and their closing steps, output), viereckunit_schritte.cpp
// (the derivation steps shared by all kinds), viereckunit_regelmaessig.cpp
// (square, rectangle, rhombus), viereckunit_parallelogramm.cpp
// (parallelograms with a given side, and the check of every solved one),
// viereckunit_parallelogrammOhneSeite.cpp (parallelograms without a given
// side) and viereckunit_konstruktion.cpp (the vertices of the figure and
// the constructions on them), viereckunit_drachen.cpp and
// viereckunit_drachenOhneSeite.cpp (kites), viereckunit_trapez.cpp,
// viereckunit_trapezSeite.cpp and viereckunit_trapezWinkelFlaeche.cpp
// (isosceles trapezoids).

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "linalg2d/vektorRecords.h"
#include "planimetry/planimetrieUnit.h"

// The fifteen quantities of a quadrilateral. Symbols in step texts:
// a b c e f ha hb alpha beta gamma r i A U epsilon.
enum class TVierecksGroesse {
    seiteA, seiteB, seiteC,
    diagonaleE, diagonaleF,
    hoeheA, hoeheB,
    winkelA, winkelB, winkelC,
    radiusUmkreisViereck, radiusInkreisViereck,
    flaecheViereck, umfangViereck,
    diagonalWinkel
};

inline constexpr int vierecksGroessenAnzahl = 15;

// The answer to a combination of givens no school method solves.
inline constexpr const char* keinLoesungsverfahrenText =
    "Für diese Kombination liegt (noch) kein Lösungsverfahren vor";

// One value per quantity: -1 not a quantity of the kind, 0 unknown, a
// positive value known. Angles in degrees.
//
// Beside its value a quantity may carry its exact value (a typed number, or
// an angle the angle sum or a supplement leaves exactly from typed ones).
// The exact value belongs to the 80-bit value it was set with: a write of
// another value through operator[] drops it, so it never stands for a
// value computed since.
struct TVierecksGroessenArray {
    std::array<long double, vierecksGroessenAnzahl> werte{};

    long double& operator[](TVierecksGroesse q) { return werte[static_cast<std::size_t>(q)]; }
    long double operator[](TVierecksGroesse q) const { return werte[static_cast<std::size_t>(q)]; }

    // The exact value of q while q still holds the value it came with.
    std::optional<mpq_class> exakt(TVierecksGroesse q) const
    {
        const auto i = static_cast<std::size_t>(q);
        if (!exakte[i] || exakte[i]->gerundet != werte[i])
            return std::nullopt;
        return exakte[i]->wert;
    }
    // The same values with the same exact values (90° - 10^(-20)° and
    // 90° - 2*10^(-20)° are different givens, though one 80-bit value).
    bool gleicheWerte(const TVierecksGroessenArray& o) const
    {
        for (std::size_t i = 0; i < werte.size(); ++i) {
            const auto q = static_cast<TVierecksGroesse>(i);
            if (werte[i] != o.werte[i] || exakt(q) != o.exakt(q))
                return false;
        }
        return true;
    }
    // q := wert with the exact value e (none: nullopt).
    void setzen(TVierecksGroesse q, long double wert, const std::optional<mpq_class>& e)
    {
        const auto i = static_cast<std::size_t>(q);
        werte[i] = wert;
        if (e)
            exakte[i] = TExakt{*e, wert};
        else
            exakte[i].reset();
    }

private:
    struct TExakt {
        mpq_class wert;
        long double gerundet;
    };
    std::array<std::optional<TExakt>, vierecksGroessenAnzahl> exakte;
};

// A set of quantities, indexed by their ordinal.
using TVierecksGroessenMenge = std::bitset<vierecksGroessenAnzahl>;

// The four vertices of the figure, counter-clockwise from A, AB horizontal
// at the bottom.
struct TVierecksEcken {
    TVektorR2 A, B, C, D;
};

class TVierecksMethoden : public TPlanimetrieMethoden {
public:
    using G = TVierecksGroesse;

    TVierecksMethoden() = default;

    // The kind chosen by the tab's radio buttons; it decides the grid rows.
    TVierecksArt vierecksArt = TVierecksArt::quadrat;
    // Where a derivation meets two admissible values (two positive roots,
    // the two arcsin angles, the two trapezoids from b, c and ha), the
    // toggle says which is taken this time; it is inverted after the
    // choice, so that the next run shows the other one.
    bool ersterDurchlaufQuadratGleichung = true;
    bool ersterDurchlaufArcsin = true;
    bool ersterDurchlaufAC = true;
    // loesen tries every way through these choices and keeps the figures
    // that agree with the givens; a run shows the figure with this number
    // (modulo their count), so that repeated runs go through all of them;
    // other givens or another kind start again at 0.
    int durchlauf = 0;
    // The given quantities of the current run.
    TVierecksGroessenMenge vorgabeMenge;
    // The special-case remarks of the last run, for MemoplanimetrieAusgabe.
    std::vector<std::string> sonderfaelle;

    // The hint lines of the quadrilateral input (MemoVierecksEingabe) for
    // vierecksArt.
    std::vector<std::string> memoViereckInit() const;
    // The quantities vierecksArt allows as input, in grid order.
    TVierecksGroessenMenge erlaubteGroessen() const;
    // Reads the input grid into ziel; the empty string when the input is
    // acceptable, else the message to show.
    std::string tryStringGridEingabeToGroessenArray(const TPlanimetrieGitter& eingabe);
    // Solves for the values in ziel; true when a figure was derived.
    bool loesen();
    // Writes the values into column 1 of the output grid, each beside its
    // caption.
    void ausgabeGroessenArray(TPlanimetrieGitter& ausgabe) const;
    // Editing a cell or "Löschen": the next run takes the first choices.
    void umschalterZuruecksetzen();

    // The working values (the sketch reads them).
    const TVierecksGroessenArray& groessen() const { return ziel; }
    // Sets the working values, as a solved run would leave them.
    void groessenSetzen(const TVierecksGroessenArray& werte) { ziel = werte; }
    // The vertices of the figure in ziel.
    TVierecksEcken eckpunkteBerechnen() const;
    // The incircle of a kite by construction (a new step); vorhanden false
    // for a kite whose diagonals do not meet.
    long double drachenInkreisradius(bool& vorhanden);
    // The circumcircle of an isosceles trapezoid by construction.
    long double trapezUmkreisradius();
    // The incircle of an isosceles trapezoid, or 0 when it has none.
    long double trapezInkreisradius();
    // The centre and radius of that incircle; false when there is none.
    bool trapezInkreisMittelpunkt(TVektorR2& mittelpunkt, long double& radius) const;

    // The symbol of q; a value outside the fifteen leaves name alone.
    static void groessenName(TVierecksGroesse q, std::string& name);

private:
    TVierecksGroessenArray ziel;
    G eins = G::seiteA;
    G zwei = G::seiteA;
    G drei = G::seiteA;
    bool quadratGemeldet = false;
    // While loesen tries the ways through the choices: bit k of wahlMaske
    // says which value the k-th choice of the run takes (0 the first),
    // wahlAnzahl counts the choices made so far.
    TVierecksGroessenArray letzteVorgaben;
    TVierecksArt letzteArt = TVierecksArt::quadrat;
    bool wahlAktiv = false;
    unsigned wahlMaske = 0;
    int wahlAnzahl = 0;
    // True when this choice takes the first of its two values: from
    // wahlMaske while loesen tries the ways, otherwise from umschalter,
    // which is then inverted.
    bool ersteWahl(bool& umschalter);
    // The solver of the given combination and the kind's closing steps.
    bool loesenNachArt();
    // loesenNachArt for every way through the choices; shows one figure.
    bool loesenMitAllenWahlen();
    // The figure in ziel is one figure of the kind: every value in ziel
    // is the one its sides and angle give.
    bool figurStimmig() const;

    // The exact value q carries in ziel (typed, or an angle left exactly
    // by typed ones); nullopt for a value computed otherwise.
    std::optional<mpq_class> exakt(G q) const { return ziel.exakt(q); }
    // The angle q of ziel with its exact value, and q := w with w's.
    TWinkelWert winkel(G q) const { return TWinkelWert(z(q), exakt(q)); }
    void winkelSetzen(G q, const TWinkelWert& w) { ziel.setzen(q, w.wert, w.exakt); }
    // w is 180° within its rounding and not an exact angle below 180°: a
    // kite with such an alpha is a triangle.
    bool winkelGestreckt(const TWinkelWert& w) const;
    // The angle w against 90° (-1, 0, 1) and whether it is a right angle:
    // an exact angle by its exact value, so that 90° - 10^(-25)° is acute
    // and no right angle though it is 90 in 80 bits; any other value within
    // its rounding (rechterWinkel, gegen90), as the dependency checks allow
    // (rechterWinkelErfuellt) or exactly (genau90, gegen90 with streng).
    int gegen90(const TWinkelWert& w, bool streng = false) const;
    bool rechterWinkel(const TWinkelWert& w) const;
    bool rechterWinkelErfuellt(const TWinkelWert& w) const;
    bool genau90(const TWinkelWert& w) const;

    static std::string n(G q);
    long double& z(G q) { return ziel[q]; }
    long double z(G q) const { return ziel[q]; }
    void notiz(const std::string& s) { sonderfaelle.push_back(s); }
    // melden when nothing is written yet, else a line under a new step.
    void meldenOderZeile(const std::string& s, bool neuerSchritt);

    // --- roots ---
    bool loesenRechteck();
    bool loesenRaute();
    bool loesenParallelogramm();
    bool loesenDrachen();
    bool loesenTrapez();

    // --- square, rectangle, rhombus ---
    bool loesenQuadrat(G g);
    // diagonaleUeberSeite: e - s where the caller knows it without the
    // rounding of e and s (s a root of typed data); else it is taken from
    // the exact values where both are typed, else from the 80-bit ones.
    bool rechteckAusSeite(G s, G x, std::optional<long double> diagonaleUeberSeite = std::nullopt);
    bool rechteckAusDiagonale(G x);
    bool rechteckAusUmkreisradius(G x);
    bool rechteckAusFlaecheUmfang();
    bool rauteAusSeite(G x);
    bool rauteAusDiagonale(G d, G x);
    bool rauteAusHoehe(G x);
    bool rauteAusWinkel(G x);
    bool rauteAusInkreisradius(G x);
    bool rauteAusFlaecheUmfang();

    // --- parallelogram ---
    bool parallelogrammPruefen();
    bool parallelogrammAusAB(G x);
    bool parallelogrammAusZweiSeiten(G x);
    long double parallelogrammSeiteAusDiagonaleHoehe(int variante, G d, G h, G s, G o,
                                                     bool& fehler);
    bool parallelogrammAusSeiteDiagonale(G s, G d, G x);
    bool parallelogrammAusSeiteHoehe(G s, G h, G x);
    bool parallelogrammAusSeiteWinkel(G s, G x);
    bool parallelogrammAusSeiteFlaecheUmfang(G s);
    bool parallelogrammAusEF(G x);
    bool parallelogrammAlsRechteck(G x);
    bool parallelogrammAusEFAlpha();
    void kosinusSaetzeDiagonalenText();
    bool parallelogrammAusDiagonaleHoeheUmfang(G d, G h);
    bool parallelogrammAusDiagonaleHoehe(G d, G h, G x);
    bool parallelogrammAusDiagonaleWinkel(G d, G x);
    bool parallelogrammAusDiagonaleFlaecheUmfang(G d);
    bool parallelogrammAusHoehen(G x);
    bool parallelogrammAusHoeheWinkel(G h, G x);
    bool parallelogrammAusHoeheFlaecheUmfang(G h);
    bool parallelogrammAusWinkelFlaecheUmfang();

    // --- kite (a = |AB| = |AD|, b = |BC| = |CD|, e the symmetry diagonal) ---
    // The kite is a rhombus (a = b): by the exact sides where both are
    // known, else by two exact angles (a = b just when alpha = gamma:
    // 180° - 2*10^(-20)° and 180° - 10^(-20)° leave sides equal in 80
    // bits, yet e is not that of a rhombus), else within the rounding of
    // a and b.
    bool drachenIstRaute() const;
    bool drachenAusAB(G x);
    bool drachenAusZweiSeiten(G x);
    // seite - f/2 = seite*(1 - sin(w/2)) = 2*seite*sin((180°-w)/4)^2 for the
    // angle w between the two sides of that length, while w is known
    // exactly: w = 180° - 10^(-20)° leaves f/2 = seite in 80 bits. nullopt
    // otherwise.
    std::optional<long double> seiteUeberHalbF(G seite, G winkel) const;
    long double drachenDiagonaleEAusTeilen(bool& fehler);
    bool drachenAusSeiteEF(G s);
    bool drachenAusSeiteE(G s, G x);
    bool drachenAusSeiteF(G s, G x);
    bool drachenAusSeiteWinkelUmfang(G s, G w);
    bool drachenAusSeiteFlaecheUmfang(G s);
    bool drachenAusAWinkel(G w, G x);
    bool drachenAusBWinkel(G w, G x);
    bool drachenAusSeiteWinkelFlaeche(G s, G w);
    long double drachenFAusSeiteWinkel(G s, G w);
    bool drachenAusEF(G x);
    bool drachenAusEFBeta();
    bool drachenAusEWinkel(G w, G x);
    bool drachenAusEWinkelUmfang(G w);
    bool drachenAusFWinkel(G w, G x);
    bool drachenAusDiagonaleFlaecheUmfang(G d);
    bool drachenDiagonalenAusAlphaGammaFlaeche();
    long double drachenSeiteAusAlphaGammaUmfang(bool& fehler);
    bool drachenAusZweiWinkeln(G w1, G w2, G x);
    bool drachenAusWinkelFlaecheUmfang(G w);

    // --- isosceles trapezoid (a, c parallel, b the legs, a1 = |a-c|/2) ---
    // a against c (-1, 0, 1) where exact data decide it: two typed sides by
    // their exact values (1 and 1,00000000000000000002 are one 80-bit
    // number), else an exact alpha (a > c just when alpha < 90°); nullopt
    // where only the 80-bit values are known. trapezAGegenC falls back to
    // those, within their rounding.
    std::optional<int> trapezAGegenCExakt() const;
    int trapezAGegenC() const;
    // a against c as a derivation decided it on the typed data where a or c
    // is no exact number (b > ha typed, e^2-ha^2 against a^2, a root
    // against a typed base): the 80-bit a and c may be one number though
    // the trapezoid is none of a rectangle. trapezAGegenCExakt takes it
    // where the sides and alpha leave it open; each way starts without it.
    std::optional<int> trapezAGegenCBekannt;
    // b - ha where b or ha is a root of typed data (e, U and b; e, A and
    // b; e, ha and U), computed without the rounding of b and ha, with the
    // 80-bit b and ha it belongs to; each way starts without it.
    struct TSchenkelUeberHoehe {
        long double differenz;
        long double schenkel;
        long double hoehe;
    };
    std::optional<TSchenkelUeberHoehe> trapezSchenkelDifferenz;
    // (a+c)/2 and the signed (a-c)/2 where e, ha and b gave them without
    // cancellation, with the 80-bit a and b they belong to: the law of
    // cosines in e, a and b takes its cosine (a-c)/(2*b) and the equation
    // for c from them, where a^2+b^2-e^2 and b^2-e^2 cancel (e and b one
    // 80-bit value); each way starts without it.
    struct TTrapezHalbe {
        long double mitte;
        long double projektion;
        long double a;
        long double b;
    };
    std::optional<TTrapezHalbe> trapezHalbe;
    // x - y rounded once where both are exact numbers (a hypotenuse typed
    // one unit above its leg is longer though both are one 80-bit value).
    std::optional<long double> exakteDifferenz(G x, G y) const;
    // q := w, rounded once, with its exact value.
    void exaktSetzen(G q, const mpq_class& w);
    // Which root of two quadratischeGleichungLoesen took last: the larger
    // (also where there was one).
    bool groessereWurzel = true;
    // The sign of x - t for the root x of x^2 + p*x + q = 0 (the larger
    // one with groessere), decided on the exact p, q and t.
    static int wurzelGegen(const mpq_class& p, const mpq_class& q, bool groessere,
                           const mpq_class& t);
    // x - t for that root, from the shifted equation whose constant term
    // is exact, without the cancellation of x - t.
    static long double wurzelAbstand(const mpq_class& p, const mpq_class& q, bool groessere,
                                     const mpq_class& t);
    // a1 = |a-c|/2: from the exact sides where both are typed, rounded
    // once; from the legs' projection b*|cos(alpha)| or ha*|cot(alpha)|
    // where alpha is exact (alpha = 90° + 10^(-20)° leaves a = c in 80
    // bits, though a1 is 10^(-22)*b); else from the 80-bit a and c.
    long double trapezA1() const;
    // b - ha without the rounding of b and ha: 2*b*sin((90°-alpha)/2)^2
    // from an exact alpha, or the exact difference of a typed b and ha;
    // nullopt otherwise. trapezHoeheIstSchenkel: ha = b (a rectangle), by
    // that difference where there is one.
    std::optional<long double> trapezSchenkelUeberHoehe() const;
    bool trapezHoeheIstSchenkel() const;
    bool trapezAusAB(G x);
    bool trapezAbschluss();
    bool trapezRechteck();
    bool trapezAusAC(G x);
    bool trapezAusACVerschieden(G x);
    bool trapezAusBC(G x);
    bool trapezAusSeiteE(G s, G x);
    bool trapezAusSeiteEAlpha(G s);
    void trapezHoeheGegenSeiteE(G s);
    // e - ha where both are typed, or ha comes from typed e and A; nullopt
    // otherwise.
    std::optional<long double> trapezDiagonaleUeberHoehe() const;
    bool trapezAusSeiteEHoehe(G s);
    bool trapezAusBEHoehe();
    bool trapezAusBasisEUmfang(G s);
    bool trapezAusSeiteHoehe(G s, G x);
    bool trapezAusSeiteHoeheAlpha(G s);
    bool trapezAusBasisHoeheUmfang(G s);
    bool trapezAusBHoeheFlaecheOderUmfang(G x);
    bool trapezAusSeiteAlpha(G s, G x);
    bool trapezAusBAlpha(G x);
    bool trapezAusBasisAlphaFlaeche(G s);
    bool trapezAusBasisAlphaUmfang(G s);
    bool trapezAusSeiteFlaecheUmfang(G s);
    bool trapezAusEHoehe(G x);
    bool trapezAusEAlpha(G x);
    bool trapezAusEFlaecheUmfang();
    bool trapezAusHoeheAlpha(G x);
    bool trapezAusHoeheFlaecheUmfang();
    bool trapezAusAlphaFlaecheUmfang();
    // A side a reduction derived is positive; otherwise the line that says
    // so and false.
    bool seitePositiv(G s);

public:
    // A kite found degenerate (entartet: alpha = 180) or not convex: the
    // angles, computed for a convex kite, are checked and recomputed.
    void drachenWinkelPruefen(bool entartet);

    // sin(w), cos(w), sin(w/2), cos(w/2) and 180° - w of an angle w in
    // degrees (TWinkelWert): an exact angle by its exact value, any other by
    // its 80-bit value.
    static long double sinusGrad(const TWinkelWert& w) { return w.sinus(); }
    static long double cosinusGrad(const TWinkelWert& w) { return w.cosinus(); }
    static long double halbSinusGrad(const TWinkelWert& w) { return w.halbSinus(); }
    static long double halbCosinusGrad(const TWinkelWert& w) { return w.halbCosinus(); }
    static TWinkelWert ergaenzung(const TWinkelWert& w) { return w.ergaenzung(); }


    // --- derivation steps (public for their tests) ---
    long double katheteBerechnen(G ergebnis, G hypotenuse, G kathete, bool& fehler);
    long double katheteGleichschenklig(G ergebnis, G hypotenuse);
    long double hypotenuseBerechnen(G ergebnis, G kathete1, G kathete2);
    long double sinusKatheteBerechnen(G ergebnis, G hypotenuse, G winkel);
    long double sinusHypotenuseBerechnen(G ergebnis, G gegenkathete, G winkel);
    long double winkelArcsinParallelogramm(G ergebnis, G hypotenuse, G gegenkathete, bool& fehler);
    long double winkelArcsin(const std::string& ergebnis, G hypotenuse, G gegenkathete,
                             bool zweiLoesungen, bool& fehler);
    int alphaSpitzOderStumpf();
    // The angles go in with their exact values where they are known (an
    // 80-bit value of 90 may be an acute angle).
    long double cosinusHypotenuse(const std::string& ergebnis, const std::string& ankathete,
                                  const std::string& winkel, const TWinkelWert& winkelWert,
                                  long double ankatheteWert, bool& fehler);
    long double cosinusKathete(const std::string& ergebnis, const std::string& hypotenuse,
                               const std::string& winkel, const TWinkelWert& winkelWert,
                               long double hypotenuseWert, bool& fehler);
    long double cosinusWinkel(const std::string& ergebnis, const std::string& hypotenuse,
                              const std::string& ankathete, long double ankatheteWert,
                              long double hypotenuseWert, bool& fehler);
    void kosinusSatzText(const std::string& gegenseite, const std::string& seite1,
                         const std::string& seite2, const std::string& winkel, bool neuerSchritt);
    long double kosinusSatzSeite(const std::string& ergebnis, const std::string& seite1,
                                 const std::string& seite2, const std::string& winkel,
                                 const TWinkelWert& winkelWert, long double seite1Wert,
                                 long double seite2Wert);
    // pq: p and q of the quadratic where the caller knows them without the
    // cancellation of s2^2 - g^2 (and of the rounded cosine).
    struct TGenauePQ {
        long double p;
        long double q;
    };
    long double kosinusSatzNebenseite(const std::string& gegenseite, const std::string& ergebnis,
                                      const std::string& seite2, const std::string& winkel,
                                      const TWinkelWert& winkelWert, long double seite2Wert,
                                      long double gegenseiteWert, bool& fehler,
                                      bool kleinereZuerst = false,
                                      std::optional<TGenauePQ> pq = std::nullopt);
    // argumentGenau: the cosine where the caller knows it without the
    // cancellation of s1^2 + s2^2 - g^2.
    long double kosinusSatzWinkel(const std::string& gegenseite, const std::string& seite1,
                                  const std::string& seite2, const std::string& winkel,
                                  long double gegenseiteWert, long double seite1Wert,
                                  long double seite2Wert, bool& fehler,
                                  std::optional<long double> argumentGenau = std::nullopt);
    // Two positive roots are a choice: the first way takes the larger one,
    // or the smaller one with kleinereZuerst.
    long double quadratischeGleichungLoesen(
        const std::string& variable, long double p, long double q, int& anzahl,
        bool kleinereZuerst = false,
        const std::optional<mpq_class>& diskriminante = std::nullopt);
    long double biquadratischeGleichungLoesen(
        const std::string& variable, long double p, long double q, bool& fehler,
        bool kleinereZuerst = false,
        const std::optional<mpq_class>& diskriminante = std::nullopt);
    long double diagonalWinkelBerechnen(G seite, bool gleicheDiagonalen, bool& fehler, bool& stumpf);
    // The acute angle between the diagonals from the triangle of a side and
    // the two diagonal pieces at it: the cosine rule gives the angle facing
    // the side, and an obtuse one is turned into its supplement.
    long double spitzerDiagonalWinkel(const std::string& gegenseite, const std::string& seite1,
                                      const std::string& seite2, long double gegenseiteWert,
                                      long double seite1Wert, long double seite2Wert, bool& fehler,
                                      bool& stumpf);
    long double rauteWinkelAusHoehe(G diagonale);
    long double winkelAusFlaeche(bool& fehler);
    bool drachenWinkelsumme(G winkel1, G winkel2);
    long double trapezDiagonalWinkel(bool& fehler);
    // zweiWerte false: the side d is not longer than s, so only the acute
    // angle fits and no choice is offered.
    long double sinusSatzWinkel(G d, G s, const TWinkelWert& w0, const std::string& gesucht,
                                const std::string& bekannt, bool zweiWerte = true);
    long double sinusSatzSeite(G x, G y, const TWinkelWert& wx, const TWinkelWert& wy, const std::string& nx,
                               const std::string& ny);
    // genau: the side's value from a form that keeps its digits, shown in
    // place of U/2 - gegeben (the two agree but for rounding).
    long double seiteAusUmfang(G gegeben, bool& fehler, std::optional<long double> genau = std::nullopt);
    // ha from e and A: of the two roots (ha and (a+c)/2 exchanged) the
    // smaller comes first, the larger on the next run.
    long double trapezHoeheAusFlaecheUndDiagonale(bool& fehler);
    long double trapezSeiteAusUmfang(G ergebnis, bool& fehler);

    // One-line relations (a new step, one line, the value returned).
    long double quadratSeiteAusUmfang();
    long double quadratUmfang();
    long double hoeheAusInkreisradius();
    long double inkreisradiusAusHoehe();
    long double seiteAusFlaecheUndHoehe(G g);
    long double seiteAusFlaecheUndWinkel(G g);
    long double seiteAusFlaecheUndSeite(G g);
    long double hoeheAusFlaeche(G g);
    long double diagonaleAusFlaeche(G g);
    long double flaecheAlsProdukt(G g1, G g2);
    long double flaecheAusDiagonalen();
    long double flaecheAusDiagonalenFormel();
    long double umfangParallelogramm();
    long double umfangTrapez();
    long double flaecheTrapez();
    long double trapezSeiteAusFlaeche(G g);

    // Formula texts.
    static std::string umfangFormelParallelogramm();
    static std::string umfangFormelTrapez();
    static std::string flaechenFormelTrapez();
    static std::string flaechenFormelDiagonalen();
    static std::string flaechenFormelSinusBeta();
    static std::string flaechenFormelSinusAlpha();
    static std::string pythagorasFormelRechteck();
    static std::string flaechenFormelRechteck();
    static std::string heronFormelText(const std::string& u, G g1, G g2, G g3);
};

// The long-lived instances, created by the main window at start-up.
extern TVierecksMethoden* vierecksMethoden;
