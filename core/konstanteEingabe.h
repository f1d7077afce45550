#pragma once

#include <optional>
#include <string>

// A typed constant as an edit's reader sees it: the value, or the message
// naming the field and the part of the text to select.
struct TKonstantenEingabe {
    bool ok = false;
    long double wert = 0;
    // The message for the user when not ok.
    std::string meldung;
    // The characters to select in the edit (counted from 0) when not ok.
    int auswahlStart = 0;
    int auswahlLaenge = 0;
};

// Reads text as a number or a term without variables. feld names the input
// in the messages: a parse error gives the term engine's text + " bei " +
// feld and selects three characters around the error; a variable gives
// "Die Eingabe bei " + feld + " darf keine Variable enthalten"; a value that
// cannot be computed or is not finite gives the engine's text + " bei " +
// feld.
TKonstantenEingabe konstanteLesen(const std::string& text, const std::string& feld);

// A constant term's value as an exact fraction zaehler / nenner (nenner > 0,
// lowest terms), for inputs that must be whole numbers: the reader above
// goes through the simplifier, whose numbers keep 15 digits.
struct TExakterWert {
    __int128 zaehler = 0;
    __int128 nenner = 1;
    bool ganz() const { return nenner == 1; }
};

// The exact value of text when it is a plain run of digits or a term of
// integers and decimal numbers with + - * / ^ (whole exponents) and
// brackets; nullopt for anything else (functions, pi, a variable, a
// division by zero, a parse error, numbers beyond 120 bits).
std::optional<TExakterWert> exakterWert(const std::string& text);
