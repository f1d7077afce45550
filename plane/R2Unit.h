#pragma once

// The plane-geometry tab's controller state on the engine side: the task
// chosen on the tab, the flags through which a task tells the drawing
// routines what can be drawn, the zoom point of a drawing, the number texts
// of the tab's value table and the explanation texts of the line readers.
// The tab itself (plane/ui/r2Tab.h) reads and arranges its controls.

#include "linalg2d/figurRecordsR2.h"
#include "linalg2d/vektorRecords.h"

#include <gmpxx.h>

#include <optional>
#include <string>

class TEuklidGeoR2;

// The task chosen on the plane-geometry tab; keineBerechnungR2 until a menu
// item has chosen one.
enum class TBerechnungR2 {
    geradeAngebenR2, kreisAngebenR2, ellipseAngebenR2, berechneThaleskreisR2,
    berechneKreissegmentR2, berechneKreisSektorR2, berechneKreisZoneR2, berechneZweiGeradenR2,
    berechneZweiKreiseR2, berechneGeradeKreisR2, berechneStreckeKreisR2,
    berechneStreckeGeradeR2, berechneGeradeEllipseR2, berechneStreckeEllipseR2,
    berechnePunktPunktR2, berechnePunktStreckeR2, berechnePunktGeradeR2, berechnePunktEllipseR2,
    berechnePunktHalbGeradeR2, berechneMittelSenkrechteR2, berechneZweiStreckenR2,
    berechneStreckeHalbGeradeR2, berechnePunktKreisR2, berechneHalbGeradeKreisR2,
    berechneHalbGeradeEllipseR2, berechnePolareKreisR2, berechneTangenteKreisR2,
    berechnePolareEllipseR2, berechneTangenteEllipseR2, berechneTangentenThalesR2,
    berechneZweiHalbgeradenR2, berechneHalbGeradeGeradeR2, berechneDreieckR2,
    berechneParallelogrammR2, berechneDrachenR2, berechneVektorenR2, berechneNormalenVektorR2,
    berechneLinearKombinationR2, keineBerechnungR2
};

// What the vectors v1, v2 of the linear-combination task span.
enum class TLageKombination { nullpunkt, geradedurchNull, gesamteEbene };

// Which conversions a circle or ellipse reader explains in the worked
// solution.
enum class TTextAusgabe { nurMittelPunktsForm, nurKoordinatenForm, alleFormen };

class TR2Methoden {
public:
    // The last task produced something to draw.
    bool zeichnenMoeglich = false;
    // An error of the last task was already shown.
    bool fehlerGemeldet = false;
    // Point and line (or ray): a perpendicular foot exists.
    bool lotVorhanden = false;
    // The last task found an intersection point.
    bool schnittVorhanden = false;
    // The quadrilateral has an incircle, a circumcircle, mid-parallels,
    // diagonals.
    bool inkreisVorhanden = false;
    bool umkreisVorhanden = false;
    bool mittellinieVorhanden = false;
    bool diagonalenVorhanden = false;
    // The three triangle points form a proper triangle.
    bool allesZeichnen = false;
    // The two given objects coincide.
    bool identisch = false;
    // The reader of line 1 (or circle 1) has shown the drawing sheet's
    // input-quantities box for this task.
    bool groupboxEingabegroessenSichtbar = false;
    TLageKombination lageKombination = TLageKombination::nullpunkt;

    // The zoom point of a drawing: the largest |x| and the largest |y| over
    // the points (a segment counts with both end points). A circle enters
    // only with its centre.
    TVektorR2 maximum(const TVektorR2& p1, const TVektorR2& p2) const;
    TVektorR2 maximum(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3) const;
    TVektorR2 maximum(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3,
                      const TVektorR2& p4) const;
    TVektorR2 maximum(const TPunktePaarR2& s1, const TPunktePaarR2& s2) const;
    TVektorR2 maximum(const TPunktePaarR2& s1, const TPunktePaarR2& s2,
                      const TPunktePaarR2& s3) const;

    // The value-table text of a number: rounded to two decimals, in the
    // general number text ("3" for 2.999, "12,57" for 4*pi); a value that two
    // decimals would show as 0 keeps its significant digits ("0,001",
    // "3,14*10^(-6)"), and one from 10^15 on is written as a power of ten
    // ("3,14159265358979*10^16"). The rounding is decimal: a value whose binary form
    // lies a hair below its decimal form (0.29 as 0.28999...) keeps its
    // decimals.
    static std::string zweiStellenText(long double wert);
    // wert cut (not rounded) to two decimals ("2,99" for 2.999), as the
    // quadrilateral reports write their numbers. With its exact value the
    // cut is exact; without, a value within its rounding of a whole number
    // of hundredths counts as that number (0,29 stored as 0,28999... gives
    // "0,29"). A value from 10^15 on is written as a power of ten
    // ("2*10^24").
    static std::string zweiStellenAbgeschnitten(long double wert, const std::optional<mpq_class>& exakt = std::nullopt);
    // zweiStellenAbgeschnitten, except that a wert it shows as 0 keeps its
    // first three significant digits, cut as well ("2,23*10^(-9)" for
    // sqrt(5)*10^(-9)); whether wert is 0 is decided as in
    // zweiStellenOderZiffern, against a figure of size groesse.
    static std::string zweiStellenAbgeschnittenOderZiffern(long double wert, long double groesse,
                                                          const std::optional<mpq_class>& exakt = std::nullopt);
    // An angle in radians as degrees rounded to two decimals, followed by "°".
    static std::string winkelText(long double bogen);

    // text, the value wert with two decimals; where it shows 0 for a wert
    // that is not 0, wert with its significant digits instead
    // ("1,23*10^(-9)"). Whether wert is 0 is decided on its exact value where
    // it has one, else within the rounding of a value of size groesse
    // (core/nullRegel.h).
    static std::string zweiStellenOderZiffern(const std::string& text, long double wert, long double groesse,
                                              const std::optional<mpq_class>& exakt = std::nullopt);

    // The explicit equation of a line, slope and intercept cut to two
    // decimals: "x=2,5" for a vertical line, else "y=..." ("y=-0,33x+2").
    // A number that the cut makes 0 but is not 0 keeps its digits
    // ("x=10^(-16)"); groesse is the size of the figure the line belongs to,
    // within whose rounding a number without an exact value is 0 (without
    // it, every number is cut).
    static std::string geradenGleichung(const TGeradeInKoordinaten& gerade, long double groesse = 0);

    // Appends the five lines that turn the parameter form geradeR2 into
    // the coordinate form g (the one geradeR2ToGeradeInKoordinaten made).
    static void umwandlungstextGerade(TEuklidGeoR2& geo, const TGeradeR2& geradeR2,
                                      const TGeradeInKoordinaten& g);
};

// The long-lived instances, created by the main window at start-up.
extern TR2Methoden* r2Methoden;
