#pragma once

// The data series of the descriptive statistics: the class division of an
// x series (frequency table: value in column 0, frequency in column 1),
// the counting into classes, the class table, the points of the plotter's
// histogram, and the key-figure lines of x and xy series.
//
// The class vector has anzIntervalle + 2 entries: entry 0 the open class
// below the minimum, entries 1 .. anzIntervalle the closed classes
// [minimum + (i-1) laenge; minimum + i laenge), the last entry the open
// class above.

#include "linalg2d/matrixclss.h"

#include <gmpxx.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// How the classes are chosen.
enum class TKlassenModus { durchschnitt, klassenAnzahl, klassenBreite };

// The class controls as the user set them.
struct TKlassenWahl {
    TKlassenModus modus = TKlassenModus::durchschnitt;
    // The spin edit: data per class on average, or the number of classes.
    int wert = 5;
    // The class width typed (mode klassenBreite), and the typed text's
    // exact value where it has one.
    long double breite = 0;
    std::optional<mpq_class> breiteExakt;
};

enum class TKlassenFehler {
    keiner,
    zuWenigDaten,       // fewer than 3 classes on average
    zuVieleDaten,       // more than 50 classes on average
    breiteNichtPositiv,
    breiteZuGross,      // fewer than 3 classes
    breiteZuKlein,      // more than 50 classes
    alleGleich,         // range 0: no division possible
    zuWenigKlassen,     // a normality test needs more classes
    zahlenBereich       // a value outside the Int64 range
};

struct TKlassenEinteilung {
    TKlassenFehler fehler = TKlassenFehler::keiner;
    int anzIntervalle = 0;
    long double laenge = 0;
    // The message for fehler (empty for keiner).
    std::string meldung;
};

// One row of the class table.
struct TKlassenZeile {
    std::string klasse;
    std::string anzahl;
    std::string relativ;  // empty when the table has no relative column
};

// The check boxes of an x series, in the order of their lines.
struct TXKenngroessen {
    bool mittelwert = true, varianz = true, korrigierteVarianz = false, standardabweichung = true,
         korrigierteStandardabweichung = false, median = false, spannweite = false;
};
struct TXYKenngroessen {
    bool mittelpunkt = true, varianzX = false, abweichungX = false, varianzY = false, abweichungY = false,
         kovarianz = true, korrigierteKovarianz = false, korrelation = false;
};

// The refusal of data without range.
inline constexpr const char* alleDatenGleichMeldung = "Alle Daten sind gleich - eine Klasseneinteilung ist nicht möglich";

// The class division for n data with range s: v is the spin edit's value
// (average per class, or number of classes), w the typed class width.
// With a width the number of classes is Trunc(s / w + 0,5), 3 to 50; it
// is decided on sExakt and wExakt, the exact range and width, where they
// are given, else on the exact values of s and w as they stand, so that a
// width on a boundary gets the verdict of the exact quotient. A width is
// refused with the bound that decides: at most s / 2,5 for 3 classes, more
// than s / 50,5 for at most 50, each written with 15 significant digits
// and rounded toward the widths that are accepted, so that every width
// that obeys the message is taken. Data without range are refused with
// alleDatenGleichMeldung in every mode.
TKlassenEinteilung klassenEinteilung(TKlassenModus modus, int n, long double s, int v, long double w,
                                     const std::optional<mpq_class>& sExakt = std::nullopt,
                                     const std::optional<mpq_class>& wExakt = std::nullopt);
// The exact range of the values in column 0 of m; nullopt when m is empty
// or a value has no exact value.
std::optional<mpq_class> spannweiteExakt(const TMatrix& m);
// The data of the frequency table sorted by value, each with its whole
// frequency.
std::vector<std::pair<long double, long double>> sortierteHaeufigkeiten(const TMatrix& m);
// x lies in the Int64 range, where classes can be counted.
bool imInt64Bereich(long double x);
// The class counts of the frequency table m; false (nothing counted) when
// a value lies outside the Int64 range. Every datum lands in one entry.
bool intervalleUndHaeufigkeiten(const TMatrix& m, int anzIntervalle, long double laenge, long double& minimum,
                                TVektorRN& intervalle);
// The message when a value lies outside the Int64 range.
std::string zahlenBereichMeldung();
// The class table with its closing "Summe" row; mitRelativ adds the
// relative frequencies.
std::vector<TKlassenZeile> intervalleUebertragen(long double minimum, long double laenge, const TVektorRN& intervalle,
                                                 bool mitRelativ);
// The histogram points (left class edges at the density height, and the
// closing point at height 0).
std::vector<std::pair<long double, long double>> erzeugeHistogrammDaten(long double min, long double laenge,
                                                                        int gesamt, const TVektorRN& intervalle);
// The memo lines of an x series (frequency table) and of an xy series.
std::vector<std::string> kenngroessenX(const TMatrix& m, int gesamtAnz, const TXKenngroessen& a);
std::vector<std::string> kenngroessenXY(const TMatrix& m, const TXYKenngroessen& a);
