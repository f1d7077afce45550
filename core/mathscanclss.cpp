/*
 * Splits a typed formula into tokens, one for each call of readNextToken(), which picks a handler
 * by the current character. The handlers judge that character by kindOfToken, which still
 * describes the previous token, and then overwrite it, so tokens must be read strictly in
 * sequence. Where a factor follows a value directly, a "*" is returned without consuming input.
 * The position counts from 1 in the cleaned-up string built by the constructor. The first error is
 * kept with its position, and from then on reading returns empty strings.
 */
#include "core/mathscanclss.h"

#include "core/Utils.h"
#include "platform/numbertext.h"

#include <array>
#include <bit>
#include <cmath>

int TVarSet::count() const
{
    return std::popcount(bits_);
}

namespace {

bool istZiffer(char c)
{
    return c >= '0' && c <= '9';
}

// Lower case is enough, because the constructor has already converted A to Z.
bool istBuchstabe(char c)
{
    return c >= 'a' && c <= 'z';
}

// Function keywords by first letter; longer keywords come before their
// prefixes, so "sinh" is found before "sin" and "sqrt3" before "sqrt".
constexpr std::array keywordsA{"arccos", "arcsin", "arctan", "arccot", "arcsec", "arccsc", "arsinh",
                               "arcosh", "artanh", "arcoth", "arsech", "arcsch", "abs"};
constexpr std::array keywordsCst{"sqrt3", "sqrt", "sinh", "cosh", "tanh", "coth", "sign", "sech",
                                 "csch",  "sin",  "cos",  "tan",  "cot",  "sec",  "csc"};
// A bare "log" matches nothing here and is therefore read as l*o*g.
constexpr std::array keywordsL{"ln", "log2", "log10"};
// "exp" is read as one keyword (the parser turns exp(u) into e^(u)) instead of
// the product e*x*p that a pupil never means by it.
constexpr std::array keywordsE{"exp"};

} // namespace

TMathScan::TMathScan(const std::string& s)
{
    std::string t = s;
    for (char& c : t)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    // The cast keeps bytes from 128 up, such as those of UTF-8 letters, from counting as negative
    // and being trimmed as blanks.
    auto leer = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t anfang = 0;
    while (anfang < t.size() && leer(t[anfang]))
        ++anfang;
    std::size_t ende = t.size();
    while (ende > anfang && leer(t[ende - 1]))
        --ende;
    // Keeps the number of characters cut off at the front, by which positions in termString_
    // differ from those in the input.
    anzLeer = static_cast<int>(anfang);
    termString_ = t.substr(anfang, ende - anfang);
    // "-x^2" becomes "-1*x^2", so that the sign belongs to the number 1 and not to the letter.
    // Positions behind the sign are then two higher than in the trimmed input.
    if (termString_.size() >= 2 && termString_[0] == '-' && istBuchstabe(termString_[1]))
        termString_.insert(1, "1*");
}

// Positions outside the string give '\0', which is neither digit, letter nor operator. Handlers
// can therefore look ahead at the end of the term without a check of their own.
char TMathScan::zeichen(int pos) const
{
    if (pos < 1 || pos > static_cast<int>(termString_.size()))
        return '\0';
    return termString_[static_cast<std::size_t>(pos - 1)];
}

// Only the first error is stored. Callers may report a general error after a more precise one
// without overwriting it.
void TMathScan::fehler(int number)
{
    if (mathScanError_.number == 0)
        mathScanError_ = TError{number, position_};
}

// Numbers without a text, including 0 for no error, give an empty string.
std::string TMathScan::errorText(int number)
{
    switch (number) {
    case 1: return "Zahlbereichsüber- oder unterschreitung";
    case 2: return "Unzulässiges Zeichen";
    case 3: return ") an dieser Stelle unzulässig";
    case 4: return "Keine zwei Rechenzeichen hintereinander";
    case 5: return "Rechenzeichen erwartet (nach einer Konstanten, Variablen oder schließenden Klammer)";
    case 6: return "Der Term darf nicht mit =,< oder > beginnen";
    case 7: return "Nach + wird eine Zahl, eine Variable, eine Funktion oder ( erwartet";
    case 8: return "Nach - wird eine Zahl, eine Variable, eine Funktion oder ( erwartet";
    case 9: return "Unzulässiges Zeichen am Anfang oder nach (";
    case 10: return "Unzulässiges Zeichen vor =,< oder >";
    case 11: return "Nach einem Komma wird eine Ziffer erwartet";
    case 12: return "Die Fakultät kann nur von nicht negativen Zahlen kleiner 1755 berechnet werden";
    case 13: return "Es sind nur folgende Ungleichheitskombinationen erlaubt: <=, >= und <>";
    default: return {};
    }
}

std::string TMathScan::getErrorText() const
{
    return errorText(mathScanError_.number);
}

// Returns the first run of at least two letters before a "(" that does not end in a known
// function, or an empty string. Keywords that end in a digit, such as log2, leave no letters
// directly before the bracket and are skipped.
std::string TMathScan::unbekannteFunktion() const
{
    for (std::size_t klammer = termString_.find('('); klammer != std::string::npos;
         klammer = termString_.find('(', klammer + 1)) {
        std::size_t anfang = klammer;
        while (anfang > 0 && istBuchstabe(termString_[anfang - 1]))
            --anfang;
        if (klammer - anfang < 2)
            continue;
        // Read the run as the scanner does: "xsin" is x times the function
        // sin and "pi" the constant, but "lg" is l times g.
        const std::string lauf = termString_.substr(anfang, klammer - anfang);
        TMathScan leser(lauf);
        // Counts the tokens other than the implied "*". "lg" gives l and g, so two words with a
        // variable last, and is reported; "xsin" ends in a function and "pi" is a single word, so
        // both pass.
        int woerter = 0;
        while (!leser.finished() && leser.noError()) {
            leser.readNextToken();
            if (leser.kindOfToken != TKindOfToken::mal)
                ++woerter;
        }
        if (woerter >= 2 && leser.kindOfToken != TKindOfToken::funktion)
            return lauf;
    }
    return {};
}

std::string TMathScan::unbekannteFunktionText(const std::string& name)
{
    // A name that looks like a logarithm gets the logarithms the reader
    // knows; any other name gets the functions it knows.
    const bool logarithmus = name == "lg" || name == "lb" || name == "ld" ||
                             name.starts_with("ln") || name.starts_with("log");
    if (logarithmus)
        return "Unbekannte Funktion " + name +
               " - als Logarithmen sind nur ln, log2 und log10 erlaubt";
    return "Unbekannte Funktion " + name +
           " - bekannte Funktionen: sin, cos, tan, cot, sec, csc, arcsin, arccos, arctan, "
           "arccot, arcsec, arccsc, sinh, cosh, tanh, coth, sech, csch, arsinh, arcosh, "
           "artanh, arcoth, arsech, arcsch, abs, sign, sqrt, sqrt3, exp, ln, log2, log10";
}

// True after a token that completes a value, where a following letter or "(" means multiplication.
// A function name is not among them, since its argument is still to come.
bool TMathScan::nachWert() const
{
    switch (kindOfToken) {
    case TKindOfToken::ganzeZahl:
    case TKindOfToken::kommaZahl:
    case TKindOfToken::variable:
    case TKindOfToken::klammerzu:
    case TKindOfToken::konstante:
        return true;
    default:
        return false;
    }
}

// A plus or minus is a sign only at the start, after "(" or after a relation; anywhere else it is
// returned as an operator.
bool TMathScan::anVorzeichenStelle() const
{
    return kindOfToken == TKindOfToken::klammerauf || kindOfToken == TKindOfToken::anfang ||
           istRelationsArt(kindOfToken);
}

// The position stays put, so the next call sees the same character again, now with kindOfToken
// changed. For "2(" the calls return "2", "*" and "(".
std::string TMathScan::tokenOhneVorschub(TKindOfToken k, const char* text)
{
    kindOfToken = k;
    return text;
}

std::string TMathScan::tokenMitVorschub(TKindOfToken k, std::string text, int laenge)
{
    kindOfToken = k;
    position_ += laenge;
    return text;
}

// Callers need to test finished() first, as unbekannteFunktion() does: at the end of the term the
// current character is '\0', which ends in error 2.
std::string TMathScan::readNextToken()
{
    // The sign flag applies to the latest token only, so it is cleared before each new one.
    negativ_ = false;
    if (mathScanError_.number != 0)
        return {};
    while (aktuellesZeichen() == ' ')
        ++position_;
    const char c = aktuellesZeichen();
    switch (c) {
    case '(': return behandleKlammerAuf();
    case ')': return behandleKlammerZu();
    case '*':
    case '/':
    case '^': return behandleRechenzeichen();
    case '+': return behandlePlus();
    case '-': return behandleMinus();
    case '<':
    case '=':
    case '>': return behandleRelationszeichen();
    default: break;
    }
    if (istZiffer(c))
        return behandleZiffer();
    if (istBuchstabe(c))
        return behandleBuchstabe();
    fehler(2);
    return {};
}

std::string TMathScan::behandleKlammerAuf()
{
    if (nachWert())
        return tokenOhneVorschub(TKindOfToken::mal, "*");
    return tokenMitVorschub(TKindOfToken::klammerauf, "(", 1);
}

// "()" gives error 3, and a term that begins with ")" gives error 9.
std::string TMathScan::behandleKlammerZu()
{
    if (kindOfToken == TKindOfToken::klammerauf) {
        fehler(3);
        return {};
    }
    if (kindOfToken == TKindOfToken::anfang) {
        fehler(9);
        return {};
    }
    return tokenMitVorschub(TKindOfToken::klammerzu, ")", 1);
}

std::string TMathScan::behandleRechenzeichen()
{
    switch (kindOfToken) {
    case TKindOfToken::plus:
    case TKindOfToken::minus:
    case TKindOfToken::mal:
    case TKindOfToken::geteilt:
    case TKindOfToken::hoch:
        fehler(4);
        return {};
    case TKindOfToken::klammerauf:
    case TKindOfToken::anfang:
        fehler(9);
        return {};
    default:
        break;
    }
    const char c = aktuellesZeichen();
    const TKindOfToken k =
        c == '*' ? TKindOfToken::mal : (c == '/' ? TKindOfToken::geteilt : TKindOfToken::hoch);
    return tokenMitVorschub(k, std::string(1, c), 1);
}

// The kind is decided by the text that leseZahl() has rewritten, not by the digits as typed. dummy
// only receives the parsed value, which is not needed here.
std::string TMathScan::zahlToken()
{
    std::int64_t dummy = 0;
    const TKindOfToken k = ganzzahlAusText(bezeichnerString_, dummy) ? TKindOfToken::ganzeZahl
                                                                    : TKindOfToken::kommaZahl;
    kindOfToken = k;
    return bezeichnerString_;
}

// A number may stand before a variable but not after it: "2x" is a product, "x2" is error 5.
std::string TMathScan::behandleZiffer()
{
    if (kindOfToken == TKindOfToken::variable || kindOfToken == TKindOfToken::klammerzu ||
        kindOfToken == TKindOfToken::konstante) {
        fehler(5);
        return {};
    }
    if (!leseZahl())
        return {};
    return zahlToken();
}

// Keywords and constants are tried before single letters, otherwise "sin" would become s*i*n. Each
// remaining letter is a variable of its own, so "xy" gives x, * and y.
std::string TMathScan::behandleBuchstabe()
{
    if (nachWert())
        return tokenOhneVorschub(TKindOfToken::mal, "*");
    if (leseFunktionOderKonstante())
        return bezeichnerString_;
    return tokenMitVorschub(TKindOfToken::variable, std::string(1, aktuellesZeichen()), 1);
}

// Consumes the sign and returns the operand behind it as the token. Blanks are not skipped here,
// so "- 3" at the start of a term is an error, as is a second sign.
std::string TMathScan::behandleVorzeichen(int fehlerNummer)
{
    ++position_;
    const char c = aktuellesZeichen();
    if (istZiffer(c)) {
        if (leseZahl())
            return zahlToken();
    } else if (leseFunktionOderKonstante()) {
        return bezeichnerString_;
    } else if (istBuchstabe(c) && c != 'e') {
        return tokenMitVorschub(TKindOfToken::variable, std::string(1, c), 1);
    } else if (c == '(') {
        return tokenMitVorschub(TKindOfToken::klammerauf, "(", 1);
    }
    // If leseZahl() failed, its own error is already stored and this one has no effect.
    fehler(fehlerNummer);
    return {};
}

std::string TMathScan::behandlePlus()
{
    if (anVorzeichenStelle())
        return behandleVorzeichen(7);
    return tokenMitVorschub(TKindOfToken::plus, "+", 1);
}

std::string TMathScan::behandleMinus()
{
    if (anVorzeichenStelle()) {
        std::string token = behandleVorzeichen(8);
        // The token text carries no sign: "-3" at the start returns "3" with negativ_ set. The
        // flag has to be set after the call, once it is known that an operand followed.
        negativ_ = noError();
        return token;
    }
    return tokenMitVorschub(TKindOfToken::minus, "-", 1);
}

// A relation needs a left side, so operators and "(" before it give error 10 and the start of the
// term gives error 6. "=<" gives error 13, because "=" is already complete when "<" is read.
std::string TMathScan::behandleRelationszeichen()
{
    switch (kindOfToken) {
    case TKindOfToken::plus:
    case TKindOfToken::minus:
    case TKindOfToken::mal:
    case TKindOfToken::geteilt:
    case TKindOfToken::hoch:
    case TKindOfToken::klammerauf:
        fehler(10);
        return {};
    case TKindOfToken::gleich:
    case TKindOfToken::kleinergleich:
    case TKindOfToken::groessergleich:
        fehler(13);
        return {};
    case TKindOfToken::anfang:
        fehler(6);
        return {};
    default:
        break;
    }
    const char c = aktuellesZeichen();
    // The two-character relations are tested first; otherwise "<=" would fall apart into "<" and
    // "=".
    const char n = zeichen(position_ + 1);
    if (c == '<') {
        if (n == '=')
            return tokenMitVorschub(TKindOfToken::kleinergleich, "<=", 2);
        if (n == '>')
            return tokenMitVorschub(TKindOfToken::ungleich, "<>", 2);
        return tokenMitVorschub(TKindOfToken::kleiner, "<", 1);
    }
    if (c == '=')
        return tokenMitVorschub(TKindOfToken::gleich, "=", 1);
    if (n == '=')
        return tokenMitVorschub(TKindOfToken::groessergleich, ">=", 2);
    return tokenMitVorschub(TKindOfToken::groesser, ">", 1);
}

// Reads a number with optional decimal comma, exponent or factorial. It leaves the rewritten value
// in bezeichnerString_ and the number as read in zahlText_. False comes with a stored error,
// except when there is no digit at the position.
bool TMathScan::leseZahl()
{
    bezeichnerString_.clear();
    const int laenge = static_cast<int>(termString_.size());
    while (position_ <= laenge && istZiffer(aktuellesZeichen())) {
        bezeichnerString_ += aktuellesZeichen();
        ++position_;
    }
    if (bezeichnerString_.empty())
        return false;
    bool fakultaet = false;
    bool komma = false;
    if (aktuellesZeichen() == ',') {
        komma = true;
        bezeichnerString_ += ',';
        ++position_;
        if (!istZiffer(aktuellesZeichen())) {
            fehler(11);
            return false;
        }
        while (position_ <= laenge && istZiffer(aktuellesZeichen())) {
            bezeichnerString_ += aktuellesZeichen();
            ++position_;
        }
    }
    // An exponent of ten right after the digits ("1,5e-3", "2e8") belongs
    // to the number; an e that no digit follows (2e, 2e^x, 2ex) is
    // Euler's number, taken as a factor.
    int exponentEnde = position_ + 1;
    if (zeichen(exponentEnde) == '+' || zeichen(exponentEnde) == '-')
        ++exponentEnde;
    const bool exponent = aktuellesZeichen() == 'e' && istZiffer(zeichen(exponentEnde));
    if (exponent) {
        bezeichnerString_ += 'E';
        if (exponentEnde > position_ + 1)
            bezeichnerString_ += zeichen(position_ + 1);
        position_ = exponentEnde;
        while (position_ <= laenge && istZiffer(aktuellesZeichen())) {
            bezeichnerString_ += aktuellesZeichen();
            ++position_;
        }
    } else if (!komma && aktuellesZeichen() == '!') {
        ++position_;
        fakultaet = true;
    }
    zahlText_ = fakultaet ? bezeichnerString_ + "!" : bezeichnerString_;
    long double wert = 0;
    const TZahlLesung lesung = zahlAusTextPruefen(bezeichnerString_, wert);
    // With winzigeZahlenLesen set, a number too small to represent becomes 0 instead of error 1.
    if (lesung == TZahlLesung::zuKlein && winzigeZahlenLesen) {
        wert = 0;
    } else if (lesung != TZahlLesung::gelesen) {
        fehler(1);
        return false;
    }
    // The factorial is worked out here, so the scanner hands on "5!" as an ordinary number while
    // zahlText_ still says "5!". 1754! is the largest accepted; from 1755 on, error 12 is stored.
    if (fakultaet) {
        if (wert >= 1755) {
            fehler(12);
            return false;
        }
        bezeichnerString_ = fakultaetAlsText(rundeInteger(wert));
    } else {
        bezeichnerString_ = allgemeinerZahlText(wert);
    }
    return true;
}

// compare() cuts the range off at the end of the string, so a keyword longer than the rest of the
// term simply does not match. The position must not lie more than one past the end, or compare()
// throws.
bool TMathScan::passtAnPosition(const char* wort) const
{
    const std::size_t start = static_cast<std::size_t>(position_ - 1);
    return termString_.compare(start, std::char_traits<char>::length(wort), wort) == 0;
}

// The first match in the list wins, and only a match moves the position. What follows the keyword
// is not checked, so "sinx" gives sin and then x.
bool TMathScan::leseFunktion()
{
    auto suche = [this](const auto& woerter) {
        for (const char* wort : woerter) {
            if (passtAnPosition(wort)) {
                bezeichnerString_ = wort;
                position_ += static_cast<int>(bezeichnerString_.size());
                return true;
            }
        }
        return false;
    };
    switch (aktuellesZeichen()) {
    case 'a': return suche(keywordsA);
    case 'c':
    case 's':
    case 't': return suche(keywordsCst);
    case 'l': return suche(keywordsL);
    case 'e': return suche(keywordsE);
    default: return false;
    }
}

// Functions must come first: otherwise "exp" would be taken for the constant e followed by x and
// p. If neither fits, position and kindOfToken are unchanged and the caller can try a variable.
bool TMathScan::leseFunktionOderKonstante()
{
    if (leseFunktion()) {
        kindOfToken = TKindOfToken::funktion;
        return true;
    }
    if (leseKonstante()) {
        kindOfToken = TKindOfToken::konstante;
        return true;
    }
    return false;
}

// A p without an i behind it is not consumed and ends up as a variable.
bool TMathScan::leseKonstante()
{
    if (aktuellesZeichen() == 'e') {
        bezeichnerString_.assign(1, 'e');
        ++position_;
        return true;
    }
    if (aktuellesZeichen() == 'p' && zeichen(position_ + 1) == 'i') {
        bezeichnerString_.assign("pi", 2);
        position_ += 2;
        return true;
    }
    return false;
}
