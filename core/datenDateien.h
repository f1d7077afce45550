#pragma once

// The data files of the main window: terms (.trm), piecewise functions
// (.abs), value pairs (.wrt), function conditions (.ste), matrices (.mtr),
// chi-square tables (.chi, .cha), samples (.sti) and four-field tables
// (.vie). Each is a plain sequence of values in the binary value stream;
// all but .trm and .abs begin with a header string.
//
// Writers append to a TWriter. Readers read from a TReader, check every
// count against the caller's limits before they take anything, and fill
// their out-parameters only after the whole file has been read; on a
// failure the out-parameters are untouched and the result names the cause.
// One implementation file per format: dateiTerm.cpp, dateiAbschnitte.cpp,
// dateiWertepaare.cpp, dateiBedingungen.cpp, dateiMatrizen.cpp,
// dateiChiTabelle.cpp, dateiStichprobe.cpp, dateiVierfeldertafel.cpp.

#include <functional>
#include <string>
#include <vector>

class TReader;
class TWriter;

// Cell texts of a grid's data area, row by row.
using TTextZeilen = std::vector<std::vector<std::string>>;

enum class TDateiLesefehler {
    keiner,
    falscheVersion,   // no header string, or another one
    ungueltigeAnzahl, // a size or count outside the target's limits
    lesefehler,       // the file ends early or holds a value of the wrong kind
};

// The German message of a reader's failure; empty for keiner.
std::string dateiLesefehlerText(TDateiLesefehler fehler);

// An inclusive range of allowed counts.
struct TAnzahlGrenzen {
    int min = 1;
    int max = 1;
    bool enthaelt(long long n) const { return n >= min && n <= max; }
    bool operator==(const TAnzahlGrenzen&) const = default;
};

// Header strings.
inline constexpr const char* dateiKopfVersion19 = "Version 19";
inline constexpr const char* dateiKopfNeuesFormat = "Neues Format";
inline constexpr const char* dateiKopfVierfeldertafel = "Vierfeldertafel";

// .trm: the term exactly as typed; no header.
void termSchreiben(TWriter& w, const std::string& term);
TDateiLesefehler termLesen(TReader& r, std::string& term);

// .abs: the pieces of a piecewise function, each (term, left bound, right
// bound); no header. At least one piece; of more than maxZeilen pieces the
// first maxZeilen are taken.
void abschnitteSchreiben(TWriter& w, const TTextZeilen& abschnitte);
TDateiLesefehler abschnitteLesen(TReader& r, int maxZeilen, TTextZeilen& abschnitte);

// .wrt: value pairs (two texts per row). At least one row; of more than
// maxZeilen rows the first maxZeilen are taken.
void wertepaareSchreiben(TWriter& w, const TTextZeilen& paare);
TDateiLesefehler wertepaareLesen(TReader& r, int maxZeilen, TTextZeilen& paare);

// .ste: the conditions of a function determination.
struct TFunktionsBedingung {
    int ableitung = 0; // derivative order 0, 1 or 2
    std::string links;
    std::string rechts;
    bool operator==(const TFunktionsBedingung&) const = default;
};
struct TFunktionsBedingungen {
    int grad = 0;
    std::vector<TFunktionsBedingung> zeilen;
    bool operator==(const TFunktionsBedingungen&) const = default;
};
void bedingungenSchreiben(TWriter& w, const TFunktionsBedingungen& b);
// The degree must lie in grad, the derivative orders in 0..2; at least one
// condition, of more than maxZeilen the first maxZeilen are taken.
TDateiLesefehler bedingungenLesen(TReader& r, int maxZeilen, TAnzahlGrenzen grad,
                                  TFunktionsBedingungen& b);

// .mtr: two matrices (each rows x columns of texts). Both sizes must lie
// within the limits.
void matrizenSchreiben(TWriter& w, const TTextZeilen& matrix1, const TTextZeilen& matrix2);
TDateiLesefehler matrizenLesen(TReader& r, TAnzahlGrenzen zeilen, TAnzahlGrenzen spalten,
                               TTextZeilen& matrix1, TTextZeilen& matrix2);

// .chi and .cha: one table in the matrix block of .mtr.
void chiTabelleSchreiben(TWriter& w, const TTextZeilen& tabelle);
TDateiLesefehler chiTabelleLesen(TReader& r, TAnzahlGrenzen zeilen, TAnzahlGrenzen spalten,
                                 TTextZeilen& tabelle);

// .sti: the values of a sample. At least one; of more than maxZeilen the
// first maxZeilen are taken.
void stichprobeSchreiben(TWriter& w, const std::vector<std::string>& werte);
TDateiLesefehler stichprobeLesen(TReader& r, int maxZeilen, std::vector<std::string>& werte);

// .vie: the 3 x 3 cells of a four-field table (with its sums).
void vierfeldertafelSchreiben(TWriter& w, const TTextZeilen& tafel);
TDateiLesefehler vierfeldertafelLesen(TReader& r, TTextZeilen& tafel);

// Shared by the readers and writers of the formats.
namespace datenDateiIntern {
// Reads the first value as the header; false when it is no string or
// another text (then nothing else is read).
bool kopfPasst(TReader& r, const char* kopf);
// Reads a block: its row and column counts, then the texts row by row;
// false when a count lies outside its limits.
bool blockLesen(TReader& r, TAnzahlGrenzen zeilen, TAnzahlGrenzen spalten, TTextZeilen& block);
void blockSchreiben(TWriter& w, const TTextZeilen& block);
// Runs lesen and turns a read error of the stream into lesefehler.
TDateiLesefehler lesenAbfangen(const std::function<TDateiLesefehler()>& lesen);
} // namespace datenDateiIntern
