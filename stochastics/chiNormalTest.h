#pragma once

// The two tests of data for normality on tab Stochastik II, without the
// controls.
//
// The chi-square test divides the data (frequency table: value in column
// 0, frequency in column 1) into closed classes with an open class below
// and above (the class vector of the data series), takes the normal
// distribution with the sample's mean and corrected deviation, and sums
// (observed - expected)^2 / expected over the classes. Two parameters are
// estimated from the data, so the statistic has k - 3 degrees of freedom
// for k classes.
//
// The graphical test divides the data into classes closed on the right
// (class 0 holds the values equal to the minimum, the last class the rest
// with the maximum), turns the cumulative relative frequencies h into the
// standard-normal quantiles z with phi(z) = h and hands the points
// (class bound; z) to the probability paper, whose regression line and
// correlation decide.
//
// A demonstration shows its steps through a callback (TChiDemo of the
// chi-square tests), which also waits for "Weiter"; without one nothing is
// shown and nothing waits. A hint in the middle of the computation goes
// through meldung.

#include "stochastics/chiQuadratTest.h"
#include "stochastics/datenReihe.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The message for values outside the Int64 range.
std::string normalTestZahlenBereichMeldung();

// The class division of the two tests for n data with the range s. For
// the chi-square test anzIntervalle is the number of closed classes, for
// the graphical test the number of all its classes; laenge the width.
// sExakt is the exact range where the data have exact values (see
// klassenEinteilung). Refused: data all equal (range 0), the checks of the
// mode, and a chi-square division into fewer than 4 classes.
TKlassenEinteilung klassenEingabeNormalTest(bool graphisch, const TKlassenWahl& wahl, int n, long double s,
                                            const std::optional<mpq_class>& sExakt = std::nullopt);

struct TChiNormalErgebnis {
    // The message of the first failing check; empty when the test ran.
    std::string fehler;
    long double test = 0;
    int grad = 0;
    // The sample's mean and corrected standard deviation.
    long double erwartung = 0;
    long double abweichung = 0;
    // The class division: minimum, width, the counts of the k classes
    // (open class below, closed ones, open class above), their normal
    // probabilities and expected counts; n the number of data.
    long double minimum = 0;
    long double laenge = 0;
    int n = 0;
    TVektorRN intervalle;
    TVektorRN p;
    TVektorRN erwartet;
    // The data histogram (left class edges at the density height).
    std::vector<std::pair<long double, long double>> histogramm;
};

// The chi-square normality test of the frequency table m with gesamtAnz
// data (four demonstration steps).
TChiNormalErgebnis chiNormalTestGroesse(const TMatrix& m, int gesamtAnz, const TKlassenWahl& wahl,
                                        const TChiDemo& demo = {});

struct TNormalGraphischErgebnis {
    std::string fehler;
    long double minimum = 0;
    long double laenge = 0;
    // The counts of the k classes, their cumulative relative frequencies
    // (the last is 1) and quantiles (the last stays 0).
    TVektorRN klassen;
    TVektorRN h;
    TVektorRN z;
    // The k - 1 points (class bound; z) for the paper.
    std::vector<std::pair<long double, long double>> punkte;
    // Some z lies beyond -3,5 ... 3,5.
    bool ausserhalb = false;
    // The paper's range of values.
    long double minwert = 0;
    long double maxwert = 0;
};

// The class counts of the graphical test (k = anzahl classes); false when
// a value lies outside the Int64 range.
bool bisKlassenUndHaeufigkeiten(const TMatrix& m, int gesamtAnz, TVektorRN& klassen, long double& minimum,
                                long double laenge, int anzahl);

// The graphical normality test up to the points (three demonstration
// steps).
TNormalGraphischErgebnis normalVerteilungGraphischTesten(const TMatrix& m, int gesamtAnz, const TKlassenWahl& wahl,
                                                         const TChiDemo& demo = {});

inline constexpr const char* normalGraphischAusserhalbMeldung =
    "Nicht alle Punkte liegen im z-Zeichenbereich von -3,5 bis 3,5";

// The texts of EditBereich1 and EditBereich2 after the paper has fitted
// its line z = steigung x + abschnitt to the points. A slope within the
// rounding of the fit through the points (core/nullRegel.h, relative to
// the sum of |x - mean x| |z - mean z| against that of (x - mean x)^2) is
// horizontal: no mean and deviation are read from it.
std::pair<std::string, std::string> normalGraphischEntscheidung(
    const std::vector<std::pair<long double, long double>>& punkte, long double steigung, long double abschnitt,
    long double korrelation);
// The same without the points: a horizontal line has the slope 0.
std::pair<std::string, std::string> normalGraphischEntscheidung(std::size_t anzPunkte, long double steigung,
                                                                long double abschnitt, long double korrelation);
