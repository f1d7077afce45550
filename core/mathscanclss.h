#pragma once

// The term scanner: turns the text of a term, an equation or an inequality,
// as a pupil types it, into tokens for the parser of the term tree.
//
// The scanner prepares the text once (lower case, trimmed, "-x" becomes
// "-1*x") and then hands out one token per readNextToken. It decides what
// needs the previous token: a minus as sign or operator, a left-out
// multiplication sign ("2x", "(x-1)(x+1)"), whether a relation sign may stand
// here. The first lexical error stops it; it keeps its number and position
// for the life of the scanner.

#include <cstdint>
#include <string>

// Kind of a token, in this order (other units rely on the ordinals).
enum class TKindOfToken {
    ganzeZahl,
    kommaZahl,
    variable,
    plus,
    minus,
    mal,
    geteilt,
    hoch,
    klammerauf,
    klammerzu,
    funktion,
    gleich,
    kleiner,
    groesser,
    kleinergleich,
    groessergleich,
    ungleich,
    anfang,
    konstante,
    ende
};

// One of the six relation kinds (gleich .. ungleich).
constexpr bool istRelationsArt(TKindOfToken k)
{
    return k >= TKindOfToken::gleich && k <= TKindOfToken::ungleich;
}

// Error of one level of the term-tree chain: number 0 means none; pos is the
// 1-based character position in the prepared text (0 where none applies).
struct TError {
    int number = 0;
    int pos = 0;
};

// A set of variable letters 'a'..'z'.
class TVarSet {
public:
    void clear() { bits_ = 0; }
    bool empty() const { return bits_ == 0; }
    // Letters outside 'a'..'z' are never members and are not added.
    void include(char letter)
    {
        if (letter >= 'a' && letter <= 'z')
            bits_ |= std::uint32_t{1} << (letter - 'a');
    }
    bool contains(char letter) const
    {
        return letter >= 'a' && letter <= 'z' && ((bits_ >> (letter - 'a')) & 1u) != 0;
    }
    int count() const;
    bool operator==(const TVarSet&) const = default;

private:
    std::uint32_t bits_ = 0;
};

class TMathScan {
public:
    // Prepares the text s: lower case, leading and trailing characters with
    // codes 0..32 removed (anzLeer counts the leading ones), and "1*" inserted
    // after a leading minus that is followed by a letter.
    explicit TMathScan(const std::string& s);
    TMathScan(const TMathScan&) = delete;
    TMathScan& operator=(const TMathScan&) = delete;

    // Kind of the token read last; anfang before the first call, ende once
    // the parser has met the end of the text (the parser sets it).
    TKindOfToken kindOfToken = TKindOfToken::anfang;
    // Number of leading blank and control characters removed from the input.
    int anzLeer = 0;
    // A number whose value is not 0 but lies below the range of long double
    // (1E-5000) has no 80-bit value: the scanner refuses it with error 1, as
    // one beyond the range above, so that it is never taken for 0. A reader
    // of exact values, which takes every number as it was typed (see
    // zahlText), sets this before the first token: such a number is read
    // then, with the token 0, and only a number above the range is refused.
    bool winzigeZahlenLesen = false;

    // The text of the next token; sets kindOfToken and the negativ flag. On a
    // lexical error it sets the scanner's error and returns the empty text.
    std::string readNextToken();

    int getPosition() const { return position_; }
    // True when the token just returned was preceded by a sign minus.
    bool getNegativ() const { return negativ_; }
    std::string getErrorText() const;
    int getErrorPosition() const { return mathScanError_.pos; }
    bool noError() const { return mathScanError_.number == 0; }
    bool finished() const { return position_ > static_cast<int>(termString_.size()); }

    // The number of the last number token as it was typed (digits, decimal
    // comma, exponent "E" with its sign, a closing "!"), without a sign in
    // front; the token itself is the number's general text, rounded to 15
    // significant digits.
    const std::string& zahlText() const { return zahlText_; }

    // The prepared text that is scanned.
    const std::string& termString() const { return termString_; }

    // The message of a scanner error number; empty for 0 and unknown numbers.
    static std::string errorText(int number);

    // The first run of two or more letters right before a "(" that is
    // neither a function name nor a constant ("lg" in lg(x)); the scanner
    // reads such a run as a product of variables. Empty when there is none.
    std::string unbekannteFunktion() const;
    // The message that names such a run as an unknown function.
    static std::string unbekannteFunktionText(const std::string& name);

private:
    char zeichen(int pos) const;
    char aktuellesZeichen() const { return zeichen(position_); }
    void fehler(int number);
    bool nachWert() const;
    bool anVorzeichenStelle() const;
    std::string tokenOhneVorschub(TKindOfToken k, const char* text);
    std::string tokenMitVorschub(TKindOfToken k, std::string text, int laenge);

    std::string behandleKlammerAuf();
    std::string behandleKlammerZu();
    std::string behandleRechenzeichen();
    std::string behandlePlus();
    std::string behandleMinus();
    std::string behandleVorzeichen(int fehlerNummer);
    std::string behandleZiffer();
    std::string behandleRelationszeichen();
    std::string behandleBuchstabe();
    std::string zahlToken();

    bool leseZahl();
    bool leseFunktion();
    bool leseKonstante();
    // A function name or a constant at the current position; kindOfToken
    // tells which.
    bool leseFunktionOderKonstante();
    bool passtAnPosition(const char* wort) const;

    TError mathScanError_;
    std::string termString_;
    std::string bezeichnerString_;
    std::string zahlText_;
    int position_ = 1;
    bool negativ_ = false;
};
