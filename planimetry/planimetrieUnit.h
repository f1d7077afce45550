#pragma once

// The base of the plane-figure calculators of the planimetry tab.
//
// Every figure (triangle, quadrilateral, regular n-gon, circle, annulus,
// sector, segment, zone, ellipse) has one calculator derived from
// TPlanimetrieMethoden, created once by the main window. A calculator reads
// the figure's input grid into its quantity array, solves it with a numbered
// worked solution in regelListe and writes the array into the output grid.
//
// The engine knows no widgets: the grids reach it through the small
// interface TPlanimetrieGitter, messages go through meldung (core/Utils.h),
// and the tab's arrangement for a figure is handed back as a record
// (TPlanimetrieAnordnung) that the tab's controller applies.
//
// Worked solutions: a step is an empty line followed by the line "<n>. Schritt:"
// (naechsterSchritt); numbers are written with 6 decimals, an integral value
// as an integer (floatToStrGerundet). Angles are in degrees.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/eingabeZahl.h"
#include "core/exakteZahl.h"
#include "core/listClss.h"
#include "core/nullRegel.h"
#include "linalg2d/vektorRecords.h"
#include "platform/numbertext.h"

// The figure chosen on the planimetry tab; keineBerechnungPlanimetrie until
// a menu item has chosen one.
enum class TBerechnungPlanimetrie {
    berechneDreiecksGroessen, berechneVierecksGroessen, berechneNEcksGroessen,
    berechneKreisGroessen, berechneKreisringGroessen, berechneKreisSektorGroessen,
    berechneKreisSegmentGroessen, berechneKreisZonenGroessen, berechneEllipsenGroessen,
    keineBerechnungPlanimetrie
};

// The kind of quadrilateral, chosen by the tab's radio buttons.
enum class TVierecksArt { quadrat, rechteck, raute, parallelogramm, drachen, trapez };

// How many real solutions quadratischeGleichung found.
enum class TQuadratGleichung { keineqLoesung, eineqLoesung, zweiqLoesungen };

// The texts the triangle, quadrilateral and n-gon tasks show after a solve.
inline constexpr const char* keineLoesungMeldungText = "Es existiert keine Lösung - siehe Lösungsweg";
inline constexpr const char* keineZweiteLoesungText =
    "2. Lösung existiert nicht bzw. konnte nicht gefunden werden";
inline constexpr const char* zweiteLoesungKopfText = "2. Lösung:";
// A result beyond the number range.
inline constexpr const char* zahlbereichMeldungText = zahlbereichsUeberschreitungText;
// The range of a given triangle value: an amount from 10^(-300) to 10^300,
// the range of every tab (the comparisons below are relative, so a figure
// of size 10^(-9) is solved as its copy of size 1).
inline constexpr long double dreieckEingabeMinimum = kleinsterEingabeBetrag;
inline constexpr long double dreieckEingabeMaximum = groessterEingabeBetrag;
inline constexpr const char* eingabeBereichMeldungText = zahlBereichMeldung;

// How the calculators of this folder compare their values. Lengths, areas
// and angles are compared relative to their own size, never against an
// absolute bound, so that a figure answers alike at every size:
//   gleich      |x - y| <= aufloesung * max(|x|, |y|)
//   vergleiche  -1, 0 (gleich) or 1
// A value compared with 0 is therefore 0 only when it is 0; a computed
// difference that should vanish is compared as the two values it is the
// difference of, or judged against the size it is made of (nullRegel). A
// ratio of lengths (a sine, a cosine) has the size 1.
namespace planimetrieRegel {

inline constexpr long double aufloesung = 1e-16L;

// x - y is 0 by the rule of core/nullRegel.h, carrying the rounding of
// the larger of the two values: aufloesung of its size (x - y itself is
// exact wherever the two lie close).
inline bool gleich(long double x, long double y)
{
    const long double ax = x < 0 ? -x : x;
    const long double ay = y < 0 ? -y : y;
    return nullRegel::istNull(nullRegel::TFehler{x - y, aufloesung * (ax > ay ? ax : ay)});
}

inline int vergleiche(long double x, long double y)
{
    if (gleich(x, y))
        return 0;
    return x < y ? -1 : 1;
}

// Whether given values meet a dependency between them (A = a*ha/2,
// U = 2*(a+b), ...): within the digits a teacher types (a value typed with
// 14 significant digits meets it to about 10^(-14) of its size), relative
// to the size of the values.
inline bool erfuellt(long double x, long double y)
{
    const long double d = x > y ? x - y : y - x;
    const long double ax = x < 0 ? -x : x;
    const long double ay = y < 0 ? -y : y;
    return d <= 1e-12L * (ax > ay ? ax : ay);
}

}  // namespace planimetrieRegel

// An angle in degrees: its 80-bit value and, where it is known exactly (a
// typed angle, or one typed angles leave by exact sums), its exact value.
// The exact value travels with the angle: 90° - 10^(-20)° and
// 90° - 2*10^(-20)° are both 90 in 80 bits, and each keeps its own sine,
// cosine and supplement. A value computed otherwise has none.
struct TWinkelWert {
    long double wert = 0;
    std::optional<mpq_class> exakt;

    TWinkelWert() = default;
    explicit TWinkelWert(long double w) : wert(w) {}
    TWinkelWert(long double w, std::optional<mpq_class> e) : wert(w), exakt(std::move(e)) {}
    // The exact angle e, rounded once.
    static TWinkelWert genau(const mpq_class& e) { return TWinkelWert(gerundet(e), e); }

    // sin(w), cos(w), sin(w/2), cos(w/2): an exact angle goes in by its
    // exact distance from 0°, 90° or 180°, rounded once, so that an angle
    // of 180° - 10^(-25)° (180 in 80 bits) keeps its sine; any other by its
    // 80-bit value.
    long double sinus() const;
    long double cosinus() const;
    long double halbSinus() const;
    long double halbCosinus() const;
    // 180° - w and w/2, exact where w is.
    TWinkelWert ergaenzung() const;
    TWinkelWert halb() const;
    // w against 90° (-1, 0, 1) by the exact value; nullopt without one.
    std::optional<int> exaktGegen90() const;
};

// A grid of text cells as the calculators see it: column 0 holds the row
// labels, column 1 the values, row 0 is the first quantity. The tab's
// controller adapts its string grids to it. The engine calls setCells only
// for rows below rowCount().
class TPlanimetrieGitter {
public:
    virtual ~TPlanimetrieGitter() = default;
    virtual int rowCount() const = 0;
    virtual void setRowCount(int n) = 0;
    virtual std::string cells(int col, int row) const = 0;
    virtual void setCells(int col, int row, const std::string& text) = 0;
};

// The grids of the planimetry tab (not owned; a figure whose grid is
// missing is skipped).
struct TPlanimetrieGitterSatz {
    TPlanimetrieGitter* dreiecksEingabe = nullptr;      // stringgridDreiecksEingabe
    TPlanimetrieGitter* vierecksEingabe = nullptr;      // StringGridVierecksEingabe
    TPlanimetrieGitter* nEcksEingabe = nullptr;         // StringGridNEcksEingabe
    TPlanimetrieGitter* kreisEllipseEingabe = nullptr;  // StringGridKreisEllipseEingabe
    TPlanimetrieGitter* ausgabe = nullptr;              // StringGridplanimetrieAusgabe
};

// How the tab is arranged for a figure, after every figure group has been
// hidden and the outputs emptied: the controller shows the groups named in
// gezeigteGruppen (object names), sets the captions, adds the hint lines and
// shows LabelplanimetrieAusgabe and MemoplanimetrieAusgabe when
// zweiteAusgabeZeigen. It also enables the three buttons, shows
// GroupBoxPlanimetrieAusgabe and StringGridplanimetrieAusgabe, writes the
// row labels (StringGridplanimetrieInit) and empties MemoKreisteileEingabe.
struct TPlanimetrieAnordnung {
    std::vector<std::string> gezeigteGruppen;
    // Caption of GroupBoxKreisEllipseEingabe; empty: left as it is.
    std::string kreisEllipseEingabeTitel;
    // Caption of GroupBoxPlanimetrieAusgabe; empty for no figure.
    std::string ausgabeTitel;
    // Lines added to MemoKreisteileEingabe.
    std::vector<std::string> kreisteileHinweise;
    // The quadrilateral's hint lines are to be written (memoViereckInit).
    bool viereckHinweise = false;
    // The lines that replace the content of MemoNEcksEingabe (memoNEckInit);
    // empty for every other figure.
    std::vector<std::string> nEckHinweise;
    // LabelplanimetrieAusgabe (with this caption) and MemoplanimetrieAusgabe.
    bool zweiteAusgabeZeigen = false;
    std::string zweiteAusgabeTitel;
    bool operator==(const TPlanimetrieAnordnung&) const = default;
};

class TPlanimetrieMethoden;

// The nine figure calculators in the order of TBerechnungPlanimetrie (not
// owned; a missing one is nullptr).
using TPlanimetrieRechner = std::array<TPlanimetrieMethoden*, 9>;

class TPlanimetrieMethoden {
public:
    TPlanimetrieMethoden();
    virtual ~TPlanimetrieMethoden();
    TPlanimetrieMethoden(const TPlanimetrieMethoden&) = delete;
    TPlanimetrieMethoden& operator=(const TPlanimetrieMethoden&) = delete;

    // The last computation succeeded, so the figure may be sketched.
    bool zeichnenMoeglich = false;
    // A message box has already told the user why the computation failed.
    bool gemeldet = false;
    // The worked solution, one TString per line (owns its lines).
    TListe regelListe;
    // The number of the last step header written; 0 before the first.
    int schritt = 0;
    // Where the circle-family sketches put the centre of their figure.
    TVektorR2 kreisMittelpunkt{5, 5};

    // --- tab-wide operations (they do not depend on the instance) ---

    // The arrangement of the tab for the figure.
    static TPlanimetrieAnordnung aktivierenplanimetrie(TBerechnungPlanimetrie figur);
    // The row labels of the figure's input grid and of the output grid; the
    // quadrilateral's rows follow the chosen kind.
    static void StringGridplanimetrieInit(TBerechnungPlanimetrie figur,
                                          const TPlanimetrieGitterSatz& gitter,
                                          TVierecksArt vierecksArt);
    // Empties column 1 of every row of the output grid. The controller
    // empties the two output memos and calls the main window's
    // alleRegelListenLoeschen.
    static void objekteplanimetrieLoeschen(TPlanimetrieGitter& ausgabe);
    // Empties the worked solutions of the figure calculators.
    static void alleRegellistenLoeschen(const TPlanimetrieRechner& rechner);

    // --- worked-solution writers ---

    // schritt + 1; an empty line and "<schritt>. Schritt:".
    void naechsterSchritt();
    // Shows s in the message box and sets gemeldet; while meldungsPuffer
    // is set, s is kept there instead (a trial run that may be discarded).
    void melden(const std::string& s);
    std::vector<std::string>* meldungsPuffer = nullptr;
    // Given values that depend on each other: the message box says
    // "Es gibt unendlich viele Lösungen" when they satisfy the dependency
    // (passt); otherwise, given the dependency's line, that line and that
    // the values do not satisfy it, so the box gives the reason the worked
    // solution gives.
    void unendlichVieleLoesungenMelden(bool passt, const std::string& abhaengigkeit = "");
    // The dependency as a line of the worked solution, then the message box
    // as above.
    void abhaengigkeitMelden(const std::string& abhaengigkeit, bool passt);
    void pythagorasText(const std::string& hyp, const std::string& kath1,
                        const std::string& kath2, bool schrittAngabe);
    // sqrt(werthyp^2 - wertKath^2) with its lines; differenz, when given, is
    // werthyp - wertKath known without the rounding of wertKath (h for r and
    // r - h), so that a short leg keeps its digits; its sign then decides
    // whether the hypotenuse is the longer.
    long double pythagorasKathete(const std::string& ergebnis, const std::string& hyp,
                                  const std::string& kath, long double werthyp,
                                  long double wertKath, bool& fehler,
                                  std::optional<long double> differenz = std::nullopt);
    long double pythagorasHypotenuse(const std::string& ergebnis, const std::string& kath1,
                                     const std::string& kath2, long double wertKath1,
                                     long double wertKath2);
    // exakt: the angle's exact value where it is known; its sine is taken
    // of that (TWinkelWert::sinus).
    long double sinusKathete(const std::string& ergebnis, const std::string& hyp,
                             const std::string& winkel, long double werthyp,
                             long double wertWinkel,
                             const std::optional<mpq_class>& exakt = std::nullopt);
    long double sinusHypotenuse(const std::string& ergebnis, const std::string& gegenkath,
                                const std::string& winkel, long double wertgegenKath,
                                long double wertwinkel,
                                const std::optional<mpq_class>& exakt = std::nullopt);
    // fehler is only ever set, never cleared: the caller presets it.
    long double sinusWinkel(const std::string& ergebnis, const std::string& hyp,
                            const std::string& gegenkath, long double wertHyp,
                            long double wertGegenKath, bool& fehler);
    // variable^2 + p*variable + q = 0; w1 is the larger root. diskriminante:
    // p^2/4 - q exactly, where p and q come from typed data by rational
    // steps; its sign and root then stand for the 80-bit difference, which
    // may have lost every digit.
    void quadratischeGleichung(const std::string& variable, long double p, long double q,
                               TQuadratGleichung& l, long double& w1, long double& w2,
                               const std::optional<mpq_class>& diskriminante = std::nullopt);

    // --- numeric helpers ---

    // w rounded to 6 decimals.
    static long double wertGerundet(long double w);
    static long double bogenToGrad(long double w);
    static long double gradToBogen(long double w);
    // Each length strictly less than the sum of the other two.
    static bool istDreieck(long double a, long double b, long double c);
    // x - y vanishes beside x and y (within the resolution, relatively): a
    // computed difference is tested against the sizes it is made of, which
    // scale with the figure.
    static bool differenzNull(long double x, long double y);
    // No text of the output grid's column 1 and no line is a value beyond
    // the number range (the number texts write such a value as INF, -INF
    // or NAN).
    static bool imZahlbereich(const TPlanimetrieGitter& ausgabe,
                              const std::vector<std::string>& zeilen = {});

protected:
    // Appends one line to regelListe.
    void zeile(const std::string& text);
    // A name longer than two characters in parentheses, for formula lines.
    static std::string klammern(const std::string& name);
    // num(v): 6 decimals, an integral value as an integer; a value other
    // than 0 too small for six decimals in the power-of-ten form.
    static std::string zahl(long double v);
    // An integer in decimal digits (step and row numbers).
    static std::string ganzeZahl(int n);

private:
    // The line that ergebnis cannot be computed because hyp is not longer
    // than the leg kath; sets fehler and returns 0.
    long double hypotenuseZuKurz(const std::string& ergebnis, const std::string& hyp,
                                 const std::string& kath, long double wertKath, bool& fehler);
};

// pi as the 80-bit constant the calculators use.
inline constexpr long double planimetriePi = 3.1415926535897932385L;
