/*
 * Turns the text of a term into a binary tree by recursive descent and supplies the copying, error
 * texts and node classification around it. build reads the first token and goes down through
 * summe, produkt, potenz and faktor; brackets and function calls lead back up to summe. The
 * methods share one token read ahead: its kind stands in mathScan.kindOfToken, its text in value.
 * A parse method starts with the first token of its part already read and, on success, ends with
 * the token after that part read. An error or cancel stops them through gestoppt, leaving a
 * partial tree. Their int results are subtree depths.
 */
#include "core/termclss.h"
#include "core/winkelKonstante.h"

#include "core/knotenvorrat.h"

#include "core/baseClss.h"
#include "core/eingabeZahl.h"
#include "core/termclss_intern.h"
#include "platform/numbertext.h"

#include <algorithm>
#include <memory>

// ---------------------------------------------------------------------------
// Construction, copy, errors
// ---------------------------------------------------------------------------

TTermTree::TTermTree(const std::string& s) : mathScan(s)
{
    varSetInitialisieren();
}

TTermTree::~TTermTree()
{
    delete value;
    // The nodes still in the tree (and any elsewhere) give their blocks back
    // later; the store goes with the last one.
    if (vorrat_ != nullptr)
        vorrat_->verlassen();
}

TKnotenVorrat* TTermTree::knotenVorrat()
{
    if (vorrat_ == nullptr)
        vorrat_ = new TKnotenVorrat(sizeof(TBinTreeNode));
    return vorrat_;
}

// The nodes are copied, not parsed again; the text written back from the tree only feeds the new
// scanner. ziffernBehalten and getippteZahlen are not carried over and have their defaults in the
// copy, which the caller owns.
TTermTree* TTermTree::copy() const
{
    auto* kopie = new TTermTree(gettermstring(TZahlDarstellung::alsDezimalZahl));
    if (root != nullptr)
        kopie->root = root->copy();
    kopie->varSetRecord = varSetRecord;
    return kopie;
}

void TTermTree::varSetInitialisieren()
{
    // A fresh record drops the values entered for other letters before e is set again.
    varSetRecord = TVarSetRecord{};
    varSetRecord['e'] = TVarSetRecordEintrag{true, termintern::eulerZahl};
}

// ebenenFehlerText takes an empty result to mean that this level has no error, so a new error
// number needs a case here or its message stays blank.
std::string TTermTree::errorText(int number)
{
    switch (number) {
    case 1: return "Unerwartetes Ende bzw. unzulässiger Abschluss";
    case 2: return "Kein Term vorhanden";
    case 3: return "Zahl, Variable, ( oder Funktion erwartet";
    case 4: return ") erwartet";
    case 5: return "( erwartet";
    case 6: return "Division durch 0 oder durch eine Zahl nahe bei 0";
    case 7:
        return "Die Wurzel ist nicht im gesamten Zeichenbereich definiert bzw. die Wurzel ist an der "
               "errechneten Stelle nicht definiert";
    case 8: return "0^0 ist nicht definiert";
    case 9:
        return "Der Logarithmus ist nicht im gesamten Zeichenbereich definiert bzw. der Logarithmus "
               "ist an der errechneten Stelle nicht definiert";
    case 10: return "Gleichheitszeichen nicht zulässig";
    case 11:
        return "Die Funktion ist nicht im gesamten Zeichenbereich definiert bzw. die Funktion ist an "
               "der errechneten Stelle nicht definiert";
    case 12: return "Die Funktionswerte liegen überwiegend außerhalb des Zeichenbereichs";
    case 13: return "Unzulässige negative Basis bzw. unzulässiger negativer Radikand";
    case 20:
        return "Der tangens ist nicht im gesamten Zeichenbereich definiert bzw. der tangens ist an der "
               "errechneten Stelle nicht definiert";
    case 21:
        return "Der cotangens ist nicht im gesamten Zeichenbereich definiert bzw. der cotangens ist an "
               "der errechneten Stelle nicht definiert";
    case 22:
        return "Der arcsinus ist nicht im gesamten Zeichenbereich definiert bzw. der arcsinus ist an "
               "der errechneten Stelle nicht definiert";
    case 23:
        return "Der arccosinus ist nicht im gesamten Zeichenbereich definiert bzw. der arccosinus ist "
               "an der errechneten Stelle nicht definiert";
    case 31:
        return "Der cotangens hyperbolicus ist nicht im gesamten Zeichenbereich definiert bzw. der "
               "cotangens hyperbolicus ist an der errechneten Stelle nicht definiert";
    case 32:
        return "Der arccosinus hyperbolicus ist nicht im gesamten Zeichenbereich definiert bzw. der "
               "arccosinus hyperbolicus ist an der errechneten Stelle nicht definiert";
    case 33:
        return "Der arctangens hyperbolicus ist nicht im gesamten Zeichenbereich definiert bzw. der "
               "arctangens hyperbolicus ist an der errechneten Stelle nicht definiert";
    case 34:
        return "Der arccotangens hyperbolicus ist nicht im gesamten Zeichenbereich definiert bzw. der "
               "arccotangens hyperbolicus ist an der errechneten Stelle nicht definiert";
    case 50: return "Zahlbereichsüberschreitung";
    case fehlerWinkelArgument:
        return "Das Argument einer Winkelfunktion ist so groß, dass sein Wert nicht genau genug bekannt ist, "
               "um den Funktionswert zu berechnen";
    case termintern::fehlerZuKlein:
        return "Zahlbereichsunterschreitung (ein Wert ist zu klein, um damit zu rechnen)";
    case termintern::fehlerZuVieleZiffern: return zahlStellenMeldung;
    case termintern::fehlerZuTief:
        return "Der Term ist zu lang oder zu tief verschachtelt (höchstens 1000 Ebenen)";
    default: return {};
    }
}

std::string TTermTree::getErrorText() const
{
    // An empty text goes back unchanged: ablehnungsText would otherwise turn a term without an
    // error into a refusal whenever the scanner has noted an unknown function name.
    const std::string text = ebenenFehlerText();
    return text.empty() ? text : ablehnungsText(text);
}

std::string TTermTree::ablehnungsText(const std::string& text) const
{
    const std::string name = mathScan.unbekannteFunktion();
    return name.empty() ? text : TMathScan::unbekannteFunktionText(name);
}

std::string TTermTree::ebenenFehlerText() const
{
    std::string text = mathScan.getErrorText();
    if (!text.empty())
        return text;
    // Cancelling records no error number, so its text is used only when no recorded error explains
    // the stop.
    text = errorText(termTreeError.number);
    if (text.empty() && cancel)
        return termintern::abbruchText;
    return text;
}

int TTermTree::getErrorPosition() const
{
    // Position 0 from the scanner counts as no position, and the one recorded by the parser is
    // used instead.
    if (mathScan.getErrorPosition() != 0)
        return mathScan.getErrorPosition();
    return termTreeError.pos;
}

void TTermTree::resetError()
{
    // cancel is left as it is, so noError can stay false after a reset.
    termTreeError = TError{};
}

// Empty on this level. An override runs in the middle of parsing and sees an unfinished tree, in
// which a right operand may still be null; if it sets cancel, schritt returns false and the parser
// stops.
void TTermTree::oneStepBuild()
{
}

// ---------------------------------------------------------------------------
// Classification of node texts
// ---------------------------------------------------------------------------

std::uint8_t TTermTree::prioritaet(const TBinTreeNode* b) const
{
    if (b == nullptr)
        return 255;
    const std::string& t = knotenText(b);
    // A number with an exponent, such as 1,5E20, ranks with the products because it stands for
    // 1,5*10^20. The length test keeps the constant e out, which gets 200 below.
    if (t.size() >= 2 && t.find_first_of("Ee") != std::string::npos)
        return 4;
    if (t.empty())
        return 200;
    // The first character decides, so the leaf -4 ranks 2 like the operator minus, while the leaf
    // 4 gets 200. The test for an empty text has to come before this access.
    switch (t[0]) {
    case '*':
    case '/': return 4;
    case '+':
    case '-': return 2;
    case '^': return 6;
    default: break;
    }
    if (t == "=")
        return 0;
    return 200;
}

bool TTermTree::istRelationszeichen(const TBinTreeNode* b) const
{
    return b != nullptr && istRelationsArt(kind(b));
}

bool TTermTree::istRelationszeichen(TKindOfToken token)
{
    return istRelationsArt(token);
}

// ---------------------------------------------------------------------------
// Parser
// ---------------------------------------------------------------------------

void TTermTree::leseToken()
{
    // value owns the text of the current token and is replaced by each read, so a text that is
    // still needed must have gone into a node before.
    std::string text = mathScan.readNextToken();
    delete value;
    value = new TString(std::move(text));
}

void TTermTree::setzeFehler(int number, int pos)
{
    // The first error stands; later ones are mostly consequences of it and would point to the
    // wrong place.
    if (termTreeError.number == 0)
        termTreeError = TError{number, pos};
}

bool TTermTree::gestoppt() const
{
    // noError is virtual, so an error recorded by a derived level stops the parser as well.
    return cancel || !noError();
}

// Announces a finished change of the tree. Only cancel makes the result false; an error does not,
// so callers that must stop on errors also test gestoppt.
bool TTermTree::schritt()
{
    oneStepBuild();
    return !cancel;
}

bool TTermTree::erwartetesTokenLesen()
{
    if (mathScan.finished()) {
        // No token is read here and kindOfToken keeps its old value, so it is the recorded error
        // that ends the loops of the callers.
        setzeFehler(1, mathScan.getPosition());
        return false;
    }
    leseToken();
    return !gestoppt();
}

void TTermTree::tokenOderEndeLesen()
{
    // Without the kind ende the kind of the last operand would remain, and build would take a
    // complete term for one with something left over.
    if (mathScan.finished())
        mathScan.kindOfToken = TKindOfToken::ende;
    else
        leseToken();
}

bool TTermTree::tiefePruefen(int tiefe)
{
    // A depth of 1000 passes and 1001 is refused. The limit serves both the nesting of brackets
    // during parsing and the depth of the finished tree, which later walks descend.
    if (tiefe <= maxTermTiefe)
        return true;
    setzeFehler(termintern::fehlerZuTief, mathScan.getPosition());
    return false;
}

TBinTreeNode* TTermTree::neuerKnoten(TBinTreeNode* l, const std::string& text, TBinTreeNode* r)
{
    return TBinTreeNode::neu(knotenVorrat(), l, text, r);
}

TBinTreeNode* TTermTree::knotenAusValue(TBinTreeNode* l, TBinTreeNode* r)
{
    // The text moves into the node and value becomes null, so one token cannot end up in two
    // nodes. With no token at hand the node gets an empty text.
    std::string text = value != nullptr ? value->getValue() : std::string();
    delete value;
    value = nullptr;
    return TBinTreeNode::neu(knotenVorrat(), l, std::move(text), r);
}

void TTermTree::build()
{
    // A text with nothing to read is error 2 at position 0, and root stays as it was.
    if (mathScan.finished()) {
        setzeFehler(2, 0);
        return;
    }
    leseToken();
    if (!gestoppt())
        summe(root, 0);
    if (!cancel && istRelationsArt(mathScan.kindOfToken) && !gestoppt()) {
        // The relation takes the finished left side as its left child and becomes the root; the
        // right side is then parsed straight into root->right.
        root = knotenAusValue(root, nullptr);
        if (!schritt())
            return;
        leseToken();
        if (!gestoppt()) {
            summe(root->right, 0);
            if (mathScan.kindOfToken != TKindOfToken::ende && !cancel)
                schritt();
        }
    }
    // A token left over here fits no rule: the closing bracket in 2+3) or the second sign in
    // x=1=2. It becomes error 1, unless an earlier error or cancel already stopped the parse.
    if (mathScan.kindOfToken != TKindOfToken::ende && !gestoppt())
        setzeFehler(1, mathScan.getPosition());
    delete value;
    value = nullptr;
}

int TTermTree::summe(TBinTreeNode*& ziel, int verschachtelung)
{
    // The operands are whole products, so 2+3*4 becomes a plus with the leaf 2 on the left and the
    // product 3*4 on the right.
    return linkeKette(ziel, verschachtelung, TKindOfToken::plus, TKindOfToken::minus,
                      &TTermTree::produkt);
}

int TTermTree::produkt(TBinTreeNode*& ziel, int verschachtelung)
{
    // The operands are whole powers, so in 2*x^3 the power is complete before the product takes it
    // as its right side.
    return linkeKette(ziel, verschachtelung, TKindOfToken::mal, TKindOfToken::geteilt,
                      &TTermTree::potenz);
}

int TTermTree::linkeKette(TBinTreeNode*& ziel, int verschachtelung, TKindOfToken op1,
                          TKindOfToken op2, int (TTermTree::*operand)(TBinTreeNode*&, int))
{
    // ziel refers to the slot in the parent, so the growing chain stays linked into the tree at
    // each step. For 1-2-3 it holds the leaf 1, then 1-2, then a minus with 1-2 on the left and 3
    // on the right; the depth goes 1, 2, 3.
    int tiefe = (this->*operand)(ziel, verschachtelung);
    while ((mathScan.kindOfToken == op1 || mathScan.kindOfToken == op2) && !gestoppt()) {
        ziel = knotenAusValue(ziel, nullptr);
        // The loop needs no recursion for a long chain, but each operator pushes the earlier ones
        // one level down. This count is what refuses a sum of thousands of terms.
        ++tiefe;
        if (!tiefePruefen(tiefe) || !schritt())
            return tiefe;
        // The right operand lies one level below the operator, hence the + 1; the left part is
        // already counted, and the deeper side wins.
        if (erwartetesTokenLesen())
            tiefe = std::max(tiefe, (this->*operand)(ziel->right, verschachtelung) + 1);
        if (!tiefePruefen(tiefe))
            return tiefe;
    }
    return tiefe;
}

int TTermTree::potenz(TBinTreeNode*& ziel, int verschachtelung)
{
    // The sign has to be fetched before the chain reads further tokens. It is applied to the
    // finished power, so -2^2 becomes -1*(2^2), that is -4, whereas in (-2)^2 the bracket makes -2
    // the base.
    const bool negativ = mathScan.getNegativ();
    // a^b^c is built to the left as well, (a^b)^c; a chain that stopped
    // early leaves the tree stopped, so the sign below is not applied.
    int tiefe = linkeKette(ziel, verschachtelung, TKindOfToken::hoch, TKindOfToken::hoch,
                           &TTermTree::faktor);
    if (negativ && !gestoppt() && ziel != nullptr) {
        long double zahl = 0;
        if (zahlAusText(knotenText(ziel), zahl)) {
            zahl = -zahl;
            if (zahl == 0)
                zahl = 0; // no leaf "-0"
            std::string getippt;
            if (getippteZahlen != nullptr) {
                if (const auto it = getippteZahlen->find(ziel); it != getippteZahlen->end()) {
                    // The typed text changes its sign as well: 0,5 becomes -0,5, and for -(-3) the
                    // noted -3 becomes 3.
                    getippt = it->second[0] == '-' ? it->second.substr(1) : "-" + it->second;
                    // The map is keyed by the node's address, so the entry must go before the node
                    // is deleted; the new leaf gets its own entry below.
                    getippteZahlen->erase(it);
                }
            }
            // a leaf that keeps all its digits keeps them with the sign
            std::string text = ziffernBehalten && langeZahl(knotenText(ziel))
                                   ? zahlTextNormal(knotenText(ziel), true)
                                   : allgemeinerZahlText(zahl);
            // The new text was made from this leaf's text above, so the leaf can go only now.
            delete ziel;
            ziel = neuerKnoten(nullptr, std::move(text), nullptr);
            if (!getippt.empty())
                (*getippteZahlen)[ziel] = std::move(getippt);
        } else {
            ziel = neuerKnoten(neuerKnoten(nullptr, "-1", nullptr), "*", ziel);
            ++tiefe;
            if (!tiefePruefen(tiefe))
                return tiefe;
        }
        schritt();
    }
    return tiefe;
}

int TTermTree::faktor(TBinTreeNode*& ziel, int verschachtelung)
{
    switch (mathScan.kindOfToken) {
    case TKindOfToken::ganzeZahl:
    case TKindOfToken::kommaZahl:
    case TKindOfToken::variable:
    case TKindOfToken::konstante: {
        const bool zahl = mathScan.kindOfToken == TKindOfToken::ganzeZahl ||
                          mathScan.kindOfToken == TKindOfToken::kommaZahl;
        ziel = knotenAusValue(nullptr, nullptr);
        // value brought the number rounded to 15 digits into the leaf; the scanner's zahlText
        // still has the digits as typed, and from the 16th significant digit on they replace the
        // leaf's text.
        if (zahl && ziffernBehalten && langeZahl(mathScan.zahlText())) {
            if (zuVieleZiffern(mathScan.zahlText())) {
                setzeFehler(termintern::fehlerZuVieleZiffern, mathScan.getPosition());
                return 1;
            }
            ziel->update(zahlTextNormal(mathScan.zahlText()));
        }
        // The note must be taken before the next token is read, since zahlText belongs to the
        // current one. It has no sign yet; potenz adds it.
        if (zahl && getippteZahlen != nullptr)
            (*getippteZahlen)[ziel] = mathScan.zahlText();
        if (!schritt())
            return 1;
        tokenOderEndeLesen();
        return 1;
    }
    case TKindOfToken::klammerauf:
        return klammerAusdruck(ziel, verschachtelung);
    case TKindOfToken::funktion:
        return funktionsAufruf(ziel, verschachtelung);
    default:
        // An operand was due but something else came, such as the * in 2+*3.
        setzeFehler(3, mathScan.getPosition());
        delete value;
        value = nullptr;
        return 0;
    }
}

int TTermTree::klammerAusdruck(TBinTreeNode*& ziel, int verschachtelung)
{
    delete value;
    value = nullptr;
    // Brackets leave no node behind, so a long run of them would not show in the tree depth
    // although each one makes the parser recurse. The nesting is therefore checked on its own,
    // before going deeper: 1000 open brackets pass, the next is refused.
    if (!tiefePruefen(verschachtelung + 1))
        return 0;
    int tiefe = 0;
    if (erwartetesTokenLesen())
        tiefe = summe(ziel, verschachtelung + 1);
    if (!gestoppt()) {
        if (mathScan.kindOfToken == TKindOfToken::klammerzu) {
            delete value;
            value = nullptr;
            tokenOderEndeLesen();
        } else {
            // This also covers the end of the text: in (2+3 the kind is ende after the 3, which
            // gives error 4.
            setzeFehler(4, mathScan.getPosition());
        }
    }
    return tiefe;
}

int TTermTree::funktionsAufruf(TBinTreeNode*& ziel, int verschachtelung)
{
    if (!tiefePruefen(verschachtelung + 1))
        return 0;
    ziel = knotenAusValue(nullptr, nullptr);
    if (!schritt())
        return 1;
    // Both facts are taken while ziel is still the name leaf; in the next statement it becomes the
    // call node. exp has no function kind of its own and is recognised by its text.
    const TKindOfFunction k = kindOfFunction(ziel);
    const bool istExp = knotenText(ziel) == "exp";
    ziel = neuerKnoten(ziel, "(", nullptr);
    if (!schritt() || !erwartetesTokenLesen())
        return 2;
    // The text of the bracket is not needed, because the call node was already made with its own.
    delete value;
    value = nullptr;
    if (mathScan.kindOfToken != TKindOfToken::klammerauf) {
        setzeFehler(5, mathScan.getPosition());
        return 2;
    }
    int tiefe = 2;
    if (erwartetesTokenLesen())
        tiefe = std::max(tiefe, summe(ziel->right, verschachtelung + 1) + 1);
    if (gestoppt() || !tiefePruefen(tiefe))
        return tiefe;
    if (mathScan.kindOfToken != TKindOfToken::klammerzu) {
        setzeFehler(4, mathScan.getPosition());
        return tiefe;
    }
    delete value;
    value = nullptr;
    // The rewriting waits until the argument is complete, since some of the rules move the
    // argument under a new node. It comes before the next token is read, so that a stop in it ends
    // the parse here.
    switch (k) {
    case TKindOfFunction::secans:
    case TKindOfFunction::cosecans:
    case TKindOfFunction::arcsecans:
    case TKindOfFunction::arccosecans:
    case TKindOfFunction::secansh:
    case TKindOfFunction::cosecansh:
    case TKindOfFunction::arsecansh:
    case TKindOfFunction::arcosecansh:
    case TKindOfFunction::lg2:
    case TKindOfFunction::lg10:
        tiefe = funktionErsetzen(ziel, k, false, tiefe);
        break;
    default:
        if (istExp)
            tiefe = funktionErsetzen(ziel, k, true, tiefe);
        break;
    }
    if (gestoppt())
        return tiefe;
    tokenOderEndeLesen();
    return tiefe;
}

int TTermTree::funktionErsetzen(TBinTreeNode*& ziel, TKindOfFunction k, bool istExp, int tiefe)
{
    using F = TKindOfFunction;
    // The rules without exp keep this leaf and only change its text, so the pointer stays valid
    // while ziel itself is replaced.
    TBinTreeNode* name = ziel->left;
    auto nameSetzen = [name](const char* neu) { name->update(new TString(neu)); };

    if (istExp) {
        // exp(u) is e^(u): the argument moves under a power of e.
        TBinTreeNode* argument = ziel->right;
        // The argument is detached first so that deleting the call node does not take it along.
        // The depth stays the same: u lies one level below the call in exp(u) and one level below
        // the power in e^u.
        ziel->right = nullptr;
        delete ziel;
        ziel = neuerKnoten(neuerKnoten(nullptr, "e", nullptr), "^", argument);
        schritt();
        return tiefe;
    }
    switch (k) {
    case F::secans:
    case F::cosecans:
    case F::secansh:
    case F::cosecansh:
        // The reciprocal stands outside the call: sec(u) becomes 1/cos(u) and csch(u) becomes
        // 1/sinh(u). Between the two steps the tree holds the bare cos(u), so a cancel there
        // leaves a different term, which noError marks as not usable.
        nameSetzen(k == F::secans ? "cos" : k == F::cosecans ? "sin" : k == F::secansh ? "cosh" : "sinh");
        if (!schritt())
            return tiefe;
        ziel = neuerKnoten(neuerKnoten(nullptr, "1", nullptr), "/", ziel);
        ++tiefe;
        if (tiefePruefen(tiefe))
            schritt();
        return tiefe;
    case F::arcsecans:
    case F::arccosecans:
    case F::arsecansh:
    case F::arcosecansh:
        // For the inverse functions the reciprocal goes inside: arcsec(u) is arccos(1/u), so
        // arcsec(2) becomes arccos(1/2). The call node stays and only its argument moves down a
        // level.
        nameSetzen(k == F::arcsecans     ? "arccos"
                   : k == F::arccosecans ? "arcsin"
                   : k == F::arsecansh   ? "arcosh"
                                         : "arsinh");
        if (!schritt())
            return tiefe;
        ziel->right = neuerKnoten(neuerKnoten(nullptr, "1", nullptr), "/", ziel->right);
        ++tiefe;
        if (tiefePruefen(tiefe))
            schritt();
        return tiefe;
    case F::lg2:
    case F::lg10: {
        nameSetzen("ln");
        if (!schritt())
            return tiefe;
        // Change of base: log2(8) becomes ln(8)/ln(2), which is 3. The denominator is two levels
        // deep and the call at least as deep, so adding one to the depth of the call covers both
        // sides of the division.
        TBinTreeNode* nenner = neuerKnoten(neuerKnoten(nullptr, "ln", nullptr), "(",
                                           neuerKnoten(nullptr, k == F::lg2 ? "2" : "10", nullptr));
        ziel = neuerKnoten(ziel, "/", nenner);
        ++tiefe;
        if (tiefePruefen(tiefe))
            schritt();
        return tiefe;
    }
    default:
        return tiefe;
    }
}
