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
struct TVierecksGroessenArray {
    std::array<long double, vierecksGroessenAnzahl> werte{};

    long double& operator[](TVierecksGroesse q) { return werte[static_cast<std::size_t>(q)]; }
    long double operator[](TVierecksGroesse q) const { return werte[static_cast<std::size_t>(q)]; }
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

    // The angles typed in this run, and those the kite's angle sum leaves
    // exactly from two typed ones: their values as read (or rounded once)
    // and their exact values. A typed angle of 180° - 10^(-25)° is 180 in
    // 80 bits; its sine, cosine and supplement come from the exact value
    // (getippterWinkel).
    struct TGetippterWinkel {
        long double wert;
        mpq_class exakt;
    };
    std::vector<TGetippterWinkel> getippteWinkel;
    // Every quantity typed in this run: its value as read and its exact
    // value (nullopt where none was typed or the text has none).
    std::array<std::optional<mpq_class>, vierecksGroessenAnzahl> getippteExakt;
    std::array<long double, vierecksGroessenAnzahl> getippteWerte{};
    // The exact value of q while ziel still holds it as typed; nullopt for
    // a value computed.
    std::optional<mpq_class> getippt(G q) const;
    // The exact angle (degrees) behind the value w: a typed angle or the
    // supplement of one, when w is its 80-bit value and no other typed
    // angle of another exact value shares it; nullopt otherwise.
    std::optional<mpq_class> getippterWinkel(long double w) const;
    // w is 180° within its rounding and not a typed angle below 180°: a
    // kite with such an alpha is a triangle.
    bool winkelGestreckt(long double w) const;
    // The angle w against 90° (-1, 0, 1) and whether it is a right angle:
    // a typed angle (or its supplement) by its exact value, so that
    // 90° - 10^(-25)° is acute and no right angle though it is 90 in 80
    // bits; any other value within its rounding (rechterWinkel, gegen90),
    // as the dependency checks allow (rechterWinkelErfuellt) or exactly
    // (genau90, gegen90 with streng).
    int gegen90(long double w, bool streng = false) const;
    bool rechterWinkel(long double w) const;
    bool rechterWinkelErfuellt(long double w) const;
    bool genau90(long double w) const;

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
    bool rechteckAusSeite(G s, G x);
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
    bool trapezAusAB(G x);
    bool trapezAbschluss();
    bool trapezRechteck();
    bool trapezAusAC(G x);
    bool trapezAusACVerschieden(G x);
    bool trapezAusBC(G x);
    bool trapezAusSeiteE(G s, G x);
    bool trapezAusSeiteEAlpha(G s);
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
    // degrees. A typed angle (or its supplement) goes in by its exact
    // distance from 0°, 90° or 180°, rounded once, so that its sine keeps
    // its digits near 180° and near 0°; any other value by its 80-bit value.
    long double sinusGrad(long double w) const;
    long double cosinusGrad(long double w) const;
    long double halbSinusGrad(long double w) const;
    long double halbCosinusGrad(long double w) const;
    long double ergaenzung(long double w) const;

protected:
    bool bekannterSinus(long double w, long double& s) const override;

public:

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
    // exakt: the angle's exact value where it is known (its 80-bit value
    // may be 90 and may stand for another angle too).
    long double cosinusHypotenuse(const std::string& ergebnis, const std::string& ankathete,
                                  const std::string& winkel, long double winkelWert,
                                  long double ankatheteWert, bool& fehler,
                                  const std::optional<mpq_class>& exakt = std::nullopt);
    long double cosinusKathete(const std::string& ergebnis, const std::string& hypotenuse,
                               const std::string& winkel, long double winkelWert,
                               long double hypotenuseWert, bool& fehler);
    long double cosinusWinkel(const std::string& ergebnis, const std::string& hypotenuse,
                              const std::string& ankathete, long double ankatheteWert,
                              long double hypotenuseWert, bool& fehler);
    void kosinusSatzText(const std::string& gegenseite, const std::string& seite1,
                         const std::string& seite2, const std::string& winkel, bool neuerSchritt);
    long double kosinusSatzSeite(const std::string& ergebnis, const std::string& seite1,
                                 const std::string& seite2, const std::string& winkel,
                                 long double winkelWert, long double seite1Wert,
                                 long double seite2Wert);
    long double kosinusSatzNebenseite(const std::string& gegenseite, const std::string& ergebnis,
                                      const std::string& seite2, const std::string& winkel,
                                      long double winkelWert, long double seite2Wert,
                                      long double gegenseiteWert, bool& fehler);
    long double kosinusSatzWinkel(const std::string& gegenseite, const std::string& seite1,
                                  const std::string& seite2, const std::string& winkel,
                                  long double gegenseiteWert, long double seite1Wert,
                                  long double seite2Wert, bool& fehler);
    long double quadratischeGleichungLoesen(const std::string& variable, long double p,
                                            long double q, int& anzahl);
    long double biquadratischeGleichungLoesen(const std::string& variable, long double p,
                                              long double q, bool& fehler);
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
    long double sinusSatzWinkel(G d, G s, long double w0, const std::string& gesucht,
                                const std::string& bekannt, bool zweiWerte = true);
    long double sinusSatzSeite(G x, G y, long double wx, long double wy, const std::string& nx,
                               const std::string& ny);
    // genau: the side's value from a form that keeps its digits, shown in
    // place of U/2 - gegeben (the two agree but for rounding).
    long double seiteAusUmfang(G gegeben, bool& fehler, std::optional<long double> genau = std::nullopt);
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
