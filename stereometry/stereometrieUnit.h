#pragma once

// The base of the solid calculators of the stereometry tab, and the cube.
//
// Every solid (cube, cuboid, prism, pyramids and frusta, cylinder, cone,
// sphere and its parts, platonic solids) has one calculator derived from
// TStereometrieMethoden, created once by the main window. A calculator reads
// the given quantities from the input grid (each row found by its caption),
// derives all others with a numbered worked solution in regelListe, writes
// them into the output grid and sketches the solid in the 3D window's scene.
//
// The engine knows no widgets: the grids reach it through the small
// interface TStereometrieGitter, the 3D window through TStereometrieZeichnung,
// messages go through meldung (core/Utils.h), and the tab's arrangement for a
// solid is handed back as a record (TStereometrieAnordnung) that the tab
// applies.
//
// Worked solutions: a step is an empty line followed by "<n>. Schritt:"
// (naechsterSchritt); numbers are written with 6 decimals, an integral value
// as an integer (floatToStrGerundet). Angles are in degrees.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "core/listClss.h"
#include "linalg2d/vektorRecords.h"

class T3DGeometrie;
enum class TZeichnenR3;
struct TFarbPolygonR3;
struct TKreisR3;

// The solid chosen on the stereometry tab; keineBerechnungStereometrie
// until a menu item has chosen one.
enum class TBerechnungStereometrie {
    berechneWuerfelGroessen, berechneQuaderGroessen, berechnePrismenGroessen,
    berechnePyramidenGroessen, berechneRPyramidenGroessen, berechnePyramidenStumpfGroessen,
    berechneRStumpfGroessen, berechneZylinderGroessen, berechneKegelGroessen,
    berechneKegelstumpfGroessen, berechneKugelGroessen, berechneKugelsegmentGroessen,
    berechneKugelSektorGroessen, berechneKugelZonenGroessen, berechnePlatonGroessen,
    keineBerechnungStereometrie
};

// A grid of text cells as the calculators see it: column 0 holds the row
// captions, column 1 the values, row 0 is the first quantity. The tab adapts
// its string grids to it. The engine calls setCells only for rows below
// rowCount().
class TStereometrieGitter {
public:
    virtual ~TStereometrieGitter() = default;
    virtual int rowCount() const = 0;
    virtual void setRowCount(int n) = 0;
    virtual std::string cells(int col, int row) const = 0;
    virtual void setCells(int col, int row, const std::string& text) = 0;
};

// The 3D window as a solid's drawing sees it: the scene with its slots, the
// two command lists (always drawn; input objects such as the vertices), the
// window's vertex option group, and the start of the drawing.
class TStereometrieZeichnung {
public:
    virtual ~TStereometrieZeichnung() = default;
    virtual T3DGeometrie& szene() = 0;
    virtual TListe& ausgabeListe() = 0;
    virtual TListe& eingabeListe() = 0;
    // Shows the window's group "Eckpunkte".
    virtual void eckpunkteZeigen() = 0;
    // Shows the window's group of grid lines (round solids).
    virtual void gitterlinienZeigen() = 0;
    // Draws the queued commands (TForm3D::starte).
    virtual void starte() = 0;
};

// How the tab is arranged for a solid, after every solid-specific control
// has been hidden and the outputs emptied: the tab enables its four task
// buttons, shows the input and output groups with these captions, fills the
// hint memo, shows the option box named auswahlGruppe (an object name), the
// side-count edit and the platonic kinds where asked, and writes the row
// captions (alleStringGridStereometrieInit).
struct TStereometrieAnordnung {
    std::string eingabeTitel;
    std::string ausgabeTitel;
    // The lines of MemoStereometrieEingabe, the closing "Muster" hint
    // included; an empty text is an empty line.
    std::vector<std::string> hinweise;
    std::string auswahlGruppe;
    // SpinEditStereometrieAnzSeiten and LabelStereometrieAnzSeiten.
    bool anzahlSeiten = false;
    // GroupBoxStereometriePlatonTyp.
    bool platonTyp = false;
    bool operator==(const TStereometrieAnordnung&) const = default;
};

// The row captions of a solid: the input grid shows what can be given, the
// output grid everything that is computed; the second output grid, where a
// solid has a second solution, repeats the output captions. The captions
// are the keys by which the readers find the quantity of a row.
struct TStereometrieZeilen {
    std::vector<std::string> eingabe;
    std::vector<std::string> ausgabe;
    bool zweiteAusgabe = false;
    bool operator==(const TStereometrieZeilen&) const = default;
};

// One accepted row of the input grid: its caption and its value.
struct TStereometrieEingabe {
    std::string caption;
    long double wert = 0;
    // The exact value of a typed number; nullopt for a constant term.
    std::optional<mpq_class> exakt;
};

class TStereometrieMethoden;

// The fifteen solid calculators in the order of TBerechnungStereometrie (not
// owned; a missing one is nullptr).
using TStereometrieRechner = std::array<TStereometrieMethoden*, 15>;

class TStereometrieMethoden {
public:
    TStereometrieMethoden();
    virtual ~TStereometrieMethoden();
    TStereometrieMethoden(const TStereometrieMethoden&) = delete;
    TStereometrieMethoden& operator=(const TStereometrieMethoden&) = delete;

    // The last computation of this solid succeeded and can be drawn.
    bool zeichnenMoeglich = false;
    // A step routine used the area formula of the regular n-gon and wrote
    // "siehe unten"; the solid appends the explanation (flaecheNEck) at the end.
    bool flaechenErklaerung = false;
    // The worked solution, one TString per line (owns its lines).
    TListe regelListe;
    // The number of the last step heading written; 0 before the first.
    int schritt = 0;
    // The point around which the solid is drawn (the centre of its base).
    TVektorR3 mittlererPunkt{0, 0, -3};
    // The next drawing shows the sample solid with fixed sizes; the
    // drawing resets it.
    bool muster = false;
    // The last loesen failed with a message that ends in "siehe
    // Lösungsweg": the task shows the steps written so far in the solution
    // memo at once.
    bool loesungswegInsMemo = false;

    // --- tab-wide operations (they do not depend on the instance) ---

    // The arrangement of the tab for the solid.
    static TStereometrieAnordnung aktivierenStereometrie(TBerechnungStereometrie koerper);
    // The row captions of the solid's grids.
    static TStereometrieZeilen zeilenNamen(TBerechnungStereometrie koerper);
    // Sets the row counts of the grids and writes the captions in column 0
    // (column 1 is not touched); ausgabe2 may be nullptr and is written only
    // for the solids with a second solution.
    static void alleStringGridStereometrieInit(TBerechnungStereometrie koerper,
                                               TStereometrieGitter& eingabe,
                                               TStereometrieGitter& ausgabe,
                                               TStereometrieGitter* ausgabe2);
    // Empties column 1 of every row of the output grids. The tab empties
    // the solution memo and calls the main window's alleRegelListenLoeschen.
    static void objekteStereometrieLoeschen(TStereometrieGitter& ausgabe,
                                            TStereometrieGitter* ausgabe2);
    // Empties the worked solutions of the solid calculators.
    static void alleRegelListenLoeschen(const TStereometrieRechner& rechner);

    // The reading frame of every solid: every filled row of column 1 is
    // read as a number or constant term and must be positive; rows are
    // taken in grid order. The result is empty when exactly anzahl rows
    // were filled (they are in zeilen), otherwise the message to show.
    static std::string eingabeLesen(const TStereometrieGitter& gitter, int anzahl,
                                    std::vector<TStereometrieEingabe>& zeilen);

    // Every value is a finite number: huge given values can make a derived
    // one overflow (the cube's volume from a side of 1e2000), and such a
    // solid is refused instead of showing "INF".
    static bool alleEndlich(std::span<const long double> werte);
    // The message for a solid refused by alleEndlich.
    static const std::string zahlbereichMeldung;

    // --- worked-solution writers ---

    // schritt + 1; an empty line and "<schritt>. Schritt:".
    void naechsterSchritt();

    // Pythagoras in a right triangle and in a cuboid.
    void pythagorasText(const std::string& hyp, const std::string& kath1,
                        const std::string& kath2, bool schrittAngabe);
    // The leg of an isosceles right triangle (a square's side from its
    // diagonal).
    long double pythagorasKathete(const std::string& ergebnis, const std::string& hyp,
                                  long double hypwert);
    // hypExakt and kathQuadrat, when both are given, are the exact value of
    // the hypotenuse and the exact square of the leg (made of typed lengths:
    // a length, a difference, a half, a base's circumradius); the leg asked
    // for is then decided and computed on them, rounded once.
    long double pythagorasKathete(const std::string& ergebnis, const std::string& hyp,
                                  const std::string& kath, long double werthyp,
                                  long double wertKath, bool& fehler,
                                  const std::optional<mpq_class>& hypExakt = std::nullopt,
                                  const std::optional<mpq_class>& kathQuadrat = std::nullopt);
    long double pythagorasHypotenuse(const std::string& ergebnis, const std::string& kath1,
                                     const std::string& kath2, long double wertKath1,
                                     long double wertKath2);
    // A space diagonal over the face diagonal f.
    long double pythagorasRaumDiagonale(const std::string& ergebnis, const std::string& kath1,
                                        const std::string& kath2, const std::string& kath3,
                                        long double wertKath1, long double wertKath2,
                                        long double wertkath3);
    // An edge ergebnis from the space diagonal hyp and the two other edges.
    // The exact values of the three lengths, when all are given, decide.
    long double pythagorasRaumKathete(const std::string& ergebnis, const std::string& hyp,
                                      const std::string& kath1, const std::string& kath2,
                                      long double werthyp, long double wertKath1,
                                      long double wertKath2, bool& fehler,
                                      const std::optional<mpq_class>& hypExakt = std::nullopt,
                                      const std::optional<mpq_class>& kath1Exakt = std::nullopt,
                                      const std::optional<mpq_class>& kath2Exakt = std::nullopt);

    // Right-triangle trigonometry; angles in degrees. winkelExakt is the
    // exact value of the angle where it is known (typed, or simply derived
    // from a typed one): an angle typed as 90° - 10^(-20)° is 90 in 80
    // bits, and its tangent, sine and cosine come from its exact
    // complement then (tan(90° - d) = 1/tan(d)).
    long double tanWinkel(const std::string& ergebnis, const std::string& ankath,
                          const std::string& gegenkath, long double wertAnKath,
                          long double wertGegenkath);
    long double tanGegenKathete(const std::string& ergebnis, const std::string& winkel,
                                const std::string& Ankath, long double wertWinkel,
                                long double wertAnKath,
                                const std::optional<mpq_class>& winkelExakt = std::nullopt);
    long double tanAnKathete(const std::string& ergebnis, const std::string& winkel,
                             const std::string& gegenkath, long double wertWinkel,
                             long double wertgegenKath,
                             const std::optional<mpq_class>& winkelExakt = std::nullopt);
    long double sinusKathete(const std::string& ergebnis, const std::string& winkel,
                             const std::string& hyp, long double wertWinkel, long double wertHyp,
                             const std::optional<mpq_class>& winkelExakt = std::nullopt);
    long double sinusHypotenuse(const std::string& ergebnis, const std::string& winkel,
                                const std::string& gegenkath, long double wertWinkel,
                                long double wertGegenKath,
                                const std::optional<mpq_class>& winkelExakt = std::nullopt);
    long double sinusWinkel(const std::string& ergebnis, const std::string& hyp,
                            const std::string& gegenkath, long double wertHyp,
                            long double wertGegenKath, bool& fehler);
    long double cosinusKathete(const std::string& ergebnis, const std::string& winkel,
                               const std::string& hyp, long double wertWinkel,
                               long double wertHyp,
                               const std::optional<mpq_class>& winkelExakt = std::nullopt);
    // tan, sin and cos of the angle w (degrees) with its exact value where
    // known: by the exact complement 90° - w, rounded once, where 90 - w in
    // 80 bits has lost it; else of w itself, as before.
    static long double tanGrad(long double w, const std::optional<mpq_class>& exakt = std::nullopt);
    static long double sinGrad(long double w, const std::optional<mpq_class>& exakt = std::nullopt);
    static long double cosGrad(long double w, const std::optional<mpq_class>& exakt = std::nullopt);
    static long double bogenToGrad(long double w);
    // 1-cos(w) for w in degrees, as 2*sin(w/2)^2: it keeps its digits for
    // small angles, where 1 and cos(w) nearly cancel.
    static long double einsMinusCosinus(long double w);
    static long double gradToBogen(long double w);

    // The regular n-gon base.
    void flaecheNEck(int n);
    // The names are the ones the worked lines use: the frustum's faces are
    // G1 and G2 over the sides a1 and a2.
    long double FlaechenInhaltNEck(int n, long double seite, const std::string& name,
                                   const std::string& seitenName = "a");
    long double seiteAusUmfang(long double u, int n, const std::string& umfangName = "U",
                               const std::string& seitenName = "a");
    long double seiteAusflaeche(long double g, int n, const std::string& flaechenName = "G",
                                const std::string& seitenName = "a");

    // --- drawing helpers (point slots are numbered from 1) ---

    // The regular n-gon of side seite around mittlererPunkt in its z plane,
    // counter-clockwise, the last vertex on the positive x direction.
    void flaecheNEckErstellen(TVektorR3Feld& flaeche, int n, long double seite) const;
    // The rectangle a (along x) by b (along y) centred on mittlererPunkt.
    void rechtEckErstellen(TVektorR3Feld& flaeche, long double a, long double b) const;
    // The positions of the point slots start .. start+anz-1.
    static void initEckpunkte(T3DGeometrie& szene, const TVektorR3Feld& feld, int start, int anz);
    // Names "A", "B", ... (followed by nummer when it is not 0) and lime for
    // the point slots start .. start+anz-1.
    static void initEckpunkteNamen(T3DGeometrie& szene, int start, int anz, int nummer);
    // Appends the closed triangle p1 p2 p3, each point followed by its name,
    // to the polygon; silver; the scene draws polygons with their names.
    static void dreieckZeichnenInit(T3DGeometrie& szene, TFarbPolygonR3& l, const TVektorR3& p1,
                                    const TVektorR3& p2, const TVektorR3& p3,
                                    const std::string& name1, const std::string& name2,
                                    const std::string& name3);

protected:
    // The reading frame for a solid whose quantities have the captions
    // given, in the order of its enumeration (a caption equal to none is the
    // last quantity): ziel is emptied, each of the anzahl rows read stores
    // its value, and gegeben receives their quantities in row order.
    // It keeps the exact values of the typed numbers (getippt).
    std::string groessenLesen(const TStereometrieGitter& gitter, int anzahl,
                              std::span<const char* const> captions, std::span<long double> ziel,
                              std::vector<std::size_t>& gegeben);
    // Column 1 of the output grid, one row per quantity.
    static void groessenAusgeben(TStereometrieGitter& ausgabe, std::span<const long double> ziel);
    // A refusal: the message in the box; false for loesen to return.
    static bool abbruch(const std::string& text);
    // A refusal whose steps the memo shows at once ("siehe Lösungsweg").
    bool abbruchMitLoesungsweg(const std::string& text);
    // The end of a successful derivation: false with a closing line and
    // the message when a derived value left the number range.
    bool imZahlbereich(std::span<const long double> ziel);

    // Drawing: a silver auxiliary segment in the segment slot nummer.
    static void hilfsStrecke(T3DGeometrie& szene, int nummer, const TVektorR3& p1,
                             const TVektorR3& p2, const std::string& name1,
                             const std::string& name2);
    // Queues the segment slots in the order given.
    static void streckenZeichnen(TStereometrieZeichnung& zeichnung, const std::vector<int>& nummern);
    // The auxiliary segments of one drawing: a segment the tab asks for,
    // or every one in sample mode, goes into its slot; zeichnen queues them
    // in the order given.
    class THilfsStrecken {
    public:
        THilfsStrecken(T3DGeometrie& szene, bool alle) : szene(szene), alle(alle) {}
        void strecke(bool gewaehlt, int nummer, const TVektorR3& p1, const TVektorR3& p2,
                     const std::string& name1, const std::string& name2);
        void zeichnen(TStereometrieZeichnung& zeichnung) const { streckenZeichnen(zeichnung, nummern); }

    private:
        T3DGeometrie& szene;
        bool alle;
        std::vector<int> nummern;
    };
    // The start of a round solid's drawing: queues the solid as art and
    // shows the grid lines; in sample mode r and h become 7.5 and 20 with
    // the base centre at (0, 0, -10). Returns the centre that
    // zeichnungAbschliessen puts back.
    TVektorR3 rundeZeichnungBeginnen(TStereometrieZeichnung& zeichnung, TZeichnenR3 art, long double& r,
                                     long double& h);
    // The corner count to draw for a solid over a regular n-gon: n, or in
    // sample mode 5 with side a 15 and height h 20, the base centre at
    // (0, 0, -10).
    int nEckZeichnungBeginnen(int n, long double& a, long double& h);
    // The circle of radius r around m in the horizontal plane through m.
    static TKreisR3 waagerechterKreis(const TVektorR3& m, long double r);
    // The corners A, B, C, D (base) and E, F, G, H (above them) of the box
    // a (along x) by b (along y) by c (up) with A on mittlererPunkt.
    TVektorR3Feld quaderEcken(long double a, long double b, long double c) const;
    // The box of the eight corners as the scene's trough, with the corners
    // as named input points A to H.
    static void quaderVorbereiten(TStereometrieZeichnung& zeichnung, const TVektorR3Feld& ecken);
    // Starts the drawing, puts the centre back and ends the sample mode.
    void zeichnungAbschliessen(TStereometrieZeichnung& zeichnung, const TVektorR3& gemerkt);

    // The one comparison rule of the solids, the rule of core/nullRegel.h:
    // a greater than b beyond the rounding of the two after rechenSchritte
    // steps, relative to their size and never by a fixed bound (against 0:
    // positive). A difference of two values is not compared with 0; its
    // terms are compared with each other.
    static bool groesser(long double a, long double b);
    // a and b are one within that rounding (vorzeichenDifferenz is 0).
    static bool gleich(long double a, long double b);
    // The sign of x - y, 0 when the difference lies within the rounding of
    // x and y after rechenSchritte steps (core/nullRegel.h; a discriminant
    // is such a difference; its terms scale with a power of the lengths, so
    // no fixed bound would do).
    static int vorzeichenDifferenz(long double x, long double y);
    // The exact value of the quantity g (its ordinal) while wert is still
    // the value typed for it in the last reading (groessenLesen); nullopt
    // for a value computed, not given or typed as a constant term. Verdicts
    // on typed lengths (a hypotenuse longer than a leg, two equal lengths)
    // are decided on these values: 1+1E-20 and 1 are one number in 80 bits.
    template <class E>
    std::optional<mpq_class> getippt(E g, long double wert) const
    {
        return getipptNach(static_cast<std::size_t>(g), wert);
    }
    std::optional<mpq_class> getipptNach(std::size_t g, long double wert) const;
    // x*x, (x - y)^2 and x^2*faktor of exact values; nullopt when one is
    // missing.
    static std::optional<mpq_class> quadrat(const std::optional<mpq_class>& x);
    static std::optional<mpq_class> differenzQuadrat(const std::optional<mpq_class>& x,
                                                     const std::optional<mpq_class>& y);
    static std::optional<mpq_class> quadratMal(const std::optional<mpq_class>& x, const mpq_class& faktor);
    // The exact values by quantity and the values read, of the last reading.
    std::vector<std::optional<mpq_class>> exakteEingaben;
    std::vector<long double> geleseneWerte;
    // x is positive beside a value of the size groesse: greater than its
    // rounding after rechenSchritte steps (the smaller root of an equation
    // whose constant term is a difference may come out as a tiny positive
    // value instead of 0).
    static bool positivNeben(long double x, long double groesse);
    // The rounding steps of the formulas whose results the two functions
    // above judge (a few powers, products and quotients of the data).
    static constexpr long double rechenSchritte = 12;
    // The roots of x^2+p*x+q=0 with the discriminant D=(p/2)^2-q >= 0,
    // groessere >= kleinere: the root of the larger amount by the formula,
    // the other from the product q of the two, so that neither loses its
    // digits to the cancellation of -p/2 and sqrt(D).
    static void wurzelnOhneAusloeschung(long double p, long double q, long double D, long double& groessere,
                                        long double& kleinere);

    // Appends one line to regelListe.
    void zeile(const std::string& text);
    // A name longer than two characters in parentheses, for formula lines.
    static std::string klammern(const std::string& name);
    // A name that is a sum or difference in parentheses, for a factor of a
    // product or a dividend.
    static std::string faktor(const std::string& name);
    // 6 decimals, an integral value as an integer.
    static std::string zahl(long double v);
    // An integer in decimal digits.
    static std::string ganzeZahl(int n);
};

// pi as the 80-bit constant the calculators use.
inline constexpr long double stereometriePi = 3.1415926535897932385L;

// The cube's quantities, in the order of its grid rows.
enum class TWuerfelGroesse { wseite, wdiagonale, wraumdiagonale, woberflaeche, wVolumen };
using TWuerfelGroessenArray = std::array<long double, 5>;

// The cube's drawing options as ticked on the tab.
struct TWuerfelZeichenAuswahl {
    bool diagonale = false;      // CheckBoxWuerfelDiagonale: face diagonal AC
    bool raumDiagonale = false;  // CheckBoxWuerfelRaumDiagonale: space diagonal AG
};

// The cube from any one of its five quantities.
class TWuerfelMethoden : public TStereometrieMethoden {
public:
    // The values of the current task, indexed by TWuerfelGroesse; 0 = not
    // yet known.
    TWuerfelGroessenArray ziel{};
    // The given quantity.
    TWuerfelGroesse eins = TWuerfelGroesse::wseite;

    // Empty when the grid holds exactly one valid quantity, otherwise the
    // message to show.
    std::string tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe);
    // Derives the side and from it every quantity still 0; false (with a
    // closing line in regelListe and the message) when a value left the
    // number range.
    bool loesen();
    // Column 1 of the output grid, in the order of the quantities.
    void ausgabeGroessenArray(TStereometrieGitter& ausgabe) const;
    // The cube with its vertices A to H (input objects) and the diagonals
    // asked for; in sample mode a cube of side 10 with both diagonals.
    void GroessenZeichnenInit(TStereometrieZeichnung& zeichnung, const TWuerfelZeichenAuswahl& auswahl);

    long double& wert(TWuerfelGroesse g) { return ziel[static_cast<std::size_t>(g)]; }

private:
    static TWuerfelGroesse zeilenNameToGroesse(const std::string& caption);
};

class TQuaderMethoden;   // stereometry/quaderUnit.h
class TPrismenMethoden;  // stereometry/prismenUnit.h

// The long-lived instances, created by the main window at start-up.
extern TWuerfelMethoden* wuerfelMethoden;
extern TQuaderMethoden* quaderMethoden;
extern TPrismenMethoden* prismenMethoden;
