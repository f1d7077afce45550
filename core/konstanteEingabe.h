#pragma once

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
// "Die Eingabe bei " + feld + " darf keine Variable enthalten", or the term
// reader's message where the letters stand before a bracket and name no
// function ("lg(2)"); a value that
// cannot be computed or is not finite gives the engine's text + " bei " +
// feld.
TKonstantenEingabe konstanteLesen(const std::string& text, const std::string& feld);

// The term reader's message for text when it holds letters before a bracket
// that name no function ("lg(2)"); empty otherwise.
std::string unbekannteFunktionIn(const std::string& text);
// The message for a field whose text could not be read: the term reader's
// message where the text names an unknown function, otherwise meldung.
std::string eingabeFehlerText(const std::string& text, const std::string& meldung);
