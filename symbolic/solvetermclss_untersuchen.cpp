// The dispatcher of the solver: splits products, quotients and powers into
// the equations of their factors, lets the transforming solvers work on
// the rest and hands it to the closed solver of its term kind.

#include "symbolic/solvetermclss.h"
#include "symbolic/solvetermclss_regel.h"

#include "core/baseClss.h"
#include "platform/random.h"

#include <cstdint>
#include <memory>

namespace {

using K = TKindOfToken;

long double extendedWert(TListe& liste, int i)
{
    const auto* x = dynamic_cast<const TExtended*>(liste.getElemN(i));
    return x != nullptr ? x->getValue() : 0;
}

bool stopptWeitereFaktoren(int fehler)
{
    return fehler == TSolveTermTree::fehlerKeineZerlegung;
}

} // namespace

void TSolveTermTree::untersucheGleichung(TBinTreeNode*& t, bool loesen)
{
    erledigt = false;
    resetError();
    if (t == nullptr)
        return;
    if (gleichungsGrenzeErreicht || ++untersuchteGleichungen > maxUntersuchteGleichungen) {
        gleichungsGrenzeErreicht = true;
        simpFehlerSetzen(fehlerArbeitsGrenze);
        return;
    }
    const TTiefe tiefe(*this);
    if (tiefe.zuTief()) {
        // (the searches nested in the solve clear the errors of what they
        // try: a work limit reached is kept apart)
        if (simpTermTreeError.number == fehlerArbeitsGrenze)
            gleichungsGrenzeErreicht = true;
        return;
    }
    auto gleichungText = [this](const TBinTreeNode* b) {
        return getterm(b, false, zahlDarstellung) + "=0";
    };

    switch (kind(t)) {
    case K::mal: {
        zeile("Der Term der linken Gleichungsseite ist ein Produkt bzw. konnte durch "
              "Umformung/Ausklammern ");
        zeile("in ein Produkt verwandelt werden: " + getterm(t, false, zahlDarstellung));
        zeile("Ein Produkt hat den Wert 0, wenn mindestens ein Faktor den Wert 0 hat");
        if (varCount(t->left) == 0) {
            zeile("Da ein Faktor keine Variable enthält, wird nur der andere Faktor untersucht");
            zeile("Untersuchung der Gleichung:");
            zeile(gleichungText(t->right));
            if (!stopptWeitereFaktoren(solveTermTreeError.number))
                untersucheGleichung(t->right, loesen);
        } else if (varCount(t->right) > 0) {
            zeile("Untersuchung der Gleichung:");
            zeile(gleichungText(t->left));
            untersucheGleichung(t->left, loesen);
            zeile("Untersuchung der Gleichung:");
            zeile(gleichungText(t->right));
            if (!stopptWeitereFaktoren(solveTermTreeError.number))
                untersucheGleichung(t->right, loesen);
        } else {
            zeile("Da ein Faktor keine Variable enthält, wird nur der andere Faktor untersucht");
            zeile("Untersuchung der Gleichung:");
            zeile(gleichungText(t->left));
            if (!stopptWeitereFaktoren(solveTermTreeError.number))
                untersucheGleichung(t->left, loesen);
        }
        return;
    }
    case K::geteilt:
        if (loesen) {
            zeile("Ein Quotient hat nur dann den Wert 0, wenn der Zähler den Wert 0 hat: " +
                  gleichungText(t->left));
            untersucheGleichung(t->left, true);
        } else {
            untersucheGleichung(t->left, false);
            if (!stopptWeitereFaktoren(solveTermTreeError.number))
                untersucheGleichung(t->right, false);
        }
        return;
    case K::hoch:
        potenzUntersuchen(t, loesen);
        return;
    default:
        break;
    }

    // (read before any transformation: multiplied out, such a product
    // has a degree no method below reaches)
    if (loesen && potenzProduktGleichungLoesen(t))
        return;
    if (loesen)
        gleichungUmformen(t);
    switch (solveTermTreeError.number) {
    case 150:
    case 160:
    case 170:
    case 190:
    case 200:
    case 250:
        return;
    default:
        loeseNachTermArt(t, loesen);
    }
}

void TSolveTermTree::potenzUntersuchen(TBinTreeNode*& t, bool loesen)
{
    TBinTreeNode*& B = t->left;
    const TBinTreeNode* E = t->right;
    long double w = 0;
    std::int64_t n = 0;
    if (istNegativeZahl(E, w)) {
        zeile("Da der Exponent negativ ist, kann die Potenz nicht den Wert 0 haben");
    } else if (knotenText(E) == "0") {
        zeile("Da der Exponent 0 ist, kann die Potenz nicht den Wert 0 haben");
    } else if (istPositiveGanzeZahl(E, n)) {
        const std::string basis = getterm(B, false, zahlDarstellung);
        zeile("Die Potenz hat den Wert 0, wenn die Basis " + basis + " den Wert 0 hat: " + basis +
              "=0");
        // The solutions of B = 0 are counted apart: a solution found i times
        // is one of multiplicity i*n.
        const std::unique_ptr<TListe> beiseite(loesungsListe.copy());
        loesungsListe.clear();
        untersucheGleichung(B, loesen);
        const int anzahl = loesungsListe.count();
        for (int i = 0; i < anzahl;) {
            const long double erster = extendedWert(loesungsListe, i);
            int laenge = 1;
            while (i + laenge < anzahl &&
                   loeserRegel::gleicheLoesung(erster, extendedWert(loesungsListe, i + laenge)))
                ++laenge;
            auto* extra = new TLoesungMitOrdnung(erster, loesungsToleranz,
                                                 static_cast<std::int64_t>(laenge) * n - laenge);
            if (!hilfOrdnungsliste.insert(extra))
                delete extra;
            i += laenge;
        }
        for (int i = 0; i < beiseite->count(); ++i) {
            TBase* k = beiseite->getElemN(i)->copy();
            if (!loesungsListe.insert(k))
                delete k;
        }
    } else if (istPositiveZahlOderKonstante(E, w)) {
        zeile("Die Potenz hat den Wert 0, wenn die Basis " + getterm(B, false, zahlDarstellung) +
              " den Wert 0 hat");
        untersucheGleichung(B, loesen);
    } else if (knotenText(B) == "0") {
        zeile("Die Gleichung ist für alle natürlichen Exponenten erfüllt");
        sonderFall = TSonderfall::allgemeinGueltigfuerNatuerlich;
    } else {
        zeile("Keine Lösung, da die Basis von 0 verschieden ist und daher der Potenzwert nicht 0 "
              "sein kann");
    }
}

void TSolveTermTree::gleichungUmformen(TBinTreeNode*& t)
{
    erledigt = false;
    if (t == nullptr)
        return;
    TBinTreeNode* e = knotenBauen(t->copy(), "=", blattBauen("0"));
    const int p = solveRegelliste.count();
    // A text whose making drew nothing, read no direction and took no
    // unreine step is made again the same for the same tree in the same
    // state, with no effect: it is not made again while e stands as it
    // was.
    TReinheitsStand vorher = reinheitsStand();
    std::uint64_t gezogen = RandomErzeugt();
    // The text of a sum of plain monomials draws nothing and depends on the
    // tree alone: it is made where it is compared, from t, which stays as e
    // was (not at all when the shortcut below ends the work).
    bool s0Offen = umformungenAbkuerzen && vielleichtSummenGleichung(e) && anzeigeOhneZuege(t);
    std::string s0;
    bool textRein = true;
    if (!s0Offen) {
        s0 = gleichungsText(e, TZahlDarstellung::alsDezimalZahl);
        textRein = reinheitsStand() == vorher && RandomErzeugt() == gezogen;
    }
    std::string s2 = s0;
    auto s0Machen = [&] {
        if (!s0Offen)
            return;
        s0 = getterm(t, TZahlDarstellung::alsDezimalZahl) + "=0";
        s2 = s0;
        s0Offen = false;
    };
    // The shortcut below found e's left side equal to t: t stays.
    bool tBleibt = false;
    for (int runde = 1; runde <= 3; ++runde) {
        // (s1 stands for s2 as it is now; while s0 is open that is s0)
        const bool s1OffenWieS0 = s0Offen && umformungenAbkuerzen && textRein;
        const std::string s1 = umformungenAbkuerzen && textRein
                                   ? s2
                                   : gleichungsText(e, TZahlDarstellung::alsDezimalZahl);
        inQuotientenUmwandeln(e, TExponentenTyp::negativGanz);
        if (!erledigt)
            nennerBeseitigen(e);
        if (!erledigt) {
            // c + a*x^n without a solution (x^2+1, x^4+16): the solvers
            // below only bring the unchanged equation to the form T = 0
            // again and again, write lines that are removed at the end, and
            // test the exponent for a root. Their draws are made, the rest
            // is left out, once the first of those steps has shown that it
            // changes nothing and depends on nothing but its tree.
            const bool ohneLoesung = umformungenAbkuerzen && runde == 1 && textRein &&
                                     noError() &&
                                     istBlattNull(e->right) && potenzOhneLoesung(e->left);
            vorher = reinheitsStand();
            gezogen = RandomErzeugt();
            aufNullUmformenUndVereinfachen(e, false);
            const TReinheitsStand nachher = reinheitsStand();
            const std::uint64_t d = nachher.zuege - vorher.zuege;
            if (ohneLoesung && noError() && nachher.unrein == vorher.unrein &&
                nachher.richtung == vorher.richtung && RandomErzeugt() - gezogen == d &&
                istBlattNull(e->right) && t->compare(e->left) == 0) {
                // exponentialgleichungLoesen: two, wurzelgleichungLoesen:
                // one, funktionsgleichungLoesen: one such step; the root
                // test of the exponent one draw.
                nachziehen(4 * d + 1);
                tBleibt = true;
                break;
            }
            potenzgleichungUmgeformtLoesen(e);
        }
        if (!erledigt)
            exponentialgleichungLoesen(e);
        if (!erledigt)
            wurzelgleichungLoesen(e);
        if (!erledigt)
            funktionsgleichungLoesen(e);
        s0Machen();
        vorher = reinheitsStand();
        gezogen = RandomErzeugt();
        s2 = gleichungsText(e, TZahlDarstellung::alsDezimalZahl);
        textRein = reinheitsStand() == vorher && RandomErzeugt() == gezogen;
        if (erledigt || (s1OffenWieS0 ? s0 : s1) == s2)
            break;
    }
    // (an open s0 is s2: the shortcut ended the first round)
    if ((s0Offen || s2 == s0) && !erledigt)
        solveRegelliste.deleteAllN(static_cast<TListe::Word>(p));
    if (tBleibt) {
        delete e;
        return;
    }
    delete t;
    if (istBlattNull(e->right))
        t = teilbaumKopie(e->left);
    else
        t = knotenBauen(teilbaumKopie(e->left), "-", teilbaumKopie(e->right));
    delete e;
}

bool TSolveTermTree::potenzOhneLoesung(const TBinTreeNode* t)
{
    auto blatt = [](const TBinTreeNode* n) {
        return n != nullptr && n->left == nullptr && n->right == nullptr;
    };
    long double w = 0;
    if (t == nullptr || (kind(t) != K::plus && kind(t) != K::minus) || !blatt(t->left) ||
        !istZahlOderKonstante(t->left, w))
        return false;
    const TBinTreeNode* potenz = t->right;
    if (potenz != nullptr && kind(potenz) == K::mal) {
        if (!blatt(potenz->left) || !istZahlOderKonstante(potenz->left, w))
            return false;
        potenz = potenz->right;
    }
    std::int64_t n = 0;
    if (potenz == nullptr || kind(potenz) != K::hoch || !blatt(potenz->left) ||
        !blatt(potenz->right) || kind(potenz->left) != K::variable ||
        knotenText(potenz->left) != std::string(1, loesungsVariable) ||
        !istPositiveGanzeZahl(potenz->right, n) || n % 2 != 0)
        return false;
    // What potenzgleichungLoesen reads, and its answer "no solution".
    long double c = 0, a = 0, e = 0, r = 0;
    bool negativ = false;
    std::unique_ptr<TBinTreeNode> U;
    return potenzTermErkennen(t, c, a, e, U) == 0 && !potenzWurzelWert(e, c, a, w, r, negativ) &&
           noError();
}

void TSolveTermTree::loeseNachTermArt(TBinTreeNode*& t, bool loesen)
{
    const TOption gespeichert = option;
    const bool modus = faktorenModus;
    faktorenModus = !loesen;
    TBinTreeNode* F = nullptr;
    TBinTreeNode* R = nullptr;
    if (!erledigt && t != nullptr) {
        bool weiter = false;
        int pass = 1;
        do {
            option.binomAufloesen = pass > 1;
            resetError();
            option.ergebnisTeilFaktorisieren = false;
            // The second pass also multiplies products out: factoring out
            // common factors leaves a polynomial as x*(4-2*x^2)+1, which no
            // polynomial kind reads. And it turns quotients into products:
            // a caller whose switches keep them leaves -2+x/4 or
            // -3+ln(x)/2,30258509299405, which no kind reads either, while
            // 0,25*x-2 is linear.
            if (pass > 1) {
                option.ausmultiplizieren = true;
                option.quotientInProduktVerwandeln = true;
            }
            const std::string vorher = text(t);
            simplify(t);
            if (t == nullptr)
                break;
            const std::string nachher = text(t);
            if (nachher != vorher) {
                zeile("Umformung der Gleichung:");
                zeile(nachher + "=0");
            }
            if (noError() && !cancel) {
                TArtTeile teile;
                TBinTreeNode* node = nullptr;
                teile.art = termArt(t, node, teile.a, teile.b, teile.c, teile.exponent,
                                    teile.sorte);
                teile.node.reset(node);
                loeserAufrufen(teile, t, loesen, pass, F, R, weiter);
            }
            ++pass;
        } while (weiter && pass == 2);
    }
    delete F;
    delete R;
    if (!loesen && !faktorenErmittelt)
        solveFehlerSetzen(fehlerKeineZerlegung);
    option = gespeichert;
    faktorenModus = modus;
}

void TSolveTermTree::loeserAufrufen(TArtTeile& k, TBinTreeNode*& t, bool loesen, int pass,
                                    TBinTreeNode*& F, TBinTreeNode*& R, bool& weiter)
{
    long double w = 0;
    switch (k.art) {
    case TTermArt::linear:
        loeseLineareGleichung(t, F, R, k.b, k.c);
        faktorenEinsetzen(t, loesen, F, R);
        break;
    case TTermArt::potenzMitBezeichner:
        if (loesen) {
            loesePotenzgleichung(t, F, false, R, k.exponent, k.c, k.a);
        } else if (loesePotenzgleichung(t, F, true, R, k.exponent, k.c, k.a)) {
            if (k.c != 0) {
                faktorenEinsetzen(t, loesen, F, R);
            } else {
                delete F;
                delete R;
                F = R = nullptr;
            }
        }
        break;
    case TTermArt::potenzMitTerm:
        if (loesen)
            loesePotenzgleichungMitTerm(t, k.node.get(), k.exponent, k.c, k.a);
        break;
    case TTermArt::quadratischMitBezeichner:
        if (loeseQuadratischeGleichung(t, F, loesen, R, k.c, k.b, k.a))
            faktorenEinsetzen(t, loesen, F, R);
        break;
    case TTermArt::quadratischMitTerm:
        if (loesen)
            loeseQuadratischMitSubstitution(t, k.node.get(), k.c, k.b, k.a);
        break;
    case TTermArt::biquadratischMitBezeichner:
        if (loeseBiquadratischeGleichung(t, F, !loesen, R, k.exponent, k.c, k.b, k.a) && !loesen)
            faktorenEinsetzen(t, loesen, F, R);
        break;
    case TTermArt::biquadratischMitTerm:
        if (loesen)
            loeseBiquadratischMitTerm(t, k.node.get(), k.exponent, k.c, k.b, k.a);
        break;
    case TTermArt::exponentialMitTerm:
        if (loesen) {
            exponentialgleichungLoesen(t);
            weiter = true;
            // Nothing settled the equation in the second pass either.
            if (pass == 2 && !erledigt && noError())
                loeserFehlt();
        }
        break;
    case TTermArt::sonstigesPolynom:
        if (varCount(t) > 0) {
            if (nullstelleDurchProbieren(t, F, R))
                faktorenEinsetzen(t, loesen, F, R);
            break;
        }
        // A number or constant is no polynomial to search roots of.
        [[fallthrough]];
    case TTermArt::sonstig:
        weiter = true;
        if (!loesen)
            break;
        if (knotenText(t) == "0" && t->left == nullptr) {
            solveFehlerSetzen(fehlerAllgemeingueltig);
            weiter = false;
        } else if (istZahlOderKonstante(t, w)) {
            solveFehlerSetzen(fehlerNichtLoesbar);
            zeile("Nicht lösbar");
            weiter = false;
        } else if (pass == 2 && loesungsListe.empty()) {
            solveFehlerSetzen(fehlerUnzulaessigerTermtyp);
        }
        break;
    case TTermArt::exponentialMitBezeichner:
    case TTermArt::logarithmusMitBezeichner:
    case TTermArt::logarithmusMitTerm:
    case TTermArt::funktionMitBezeichner:
    case TTermArt::funktionMitTerm:
        // The shape came out of this pass's simplification (ln(2*x) as
        // ln(2)+ln(x)): the transforming solvers take it now, and what they
        // leave (X - v) is solved as an equation of its own.
        if (loesen) {
            const std::string vorher = formText(t);
            gleichungUmformen(t);
            if (!erledigt && noError()) {
                if (formText(t) != vorher)
                    untersucheGleichung(t, true);
                else
                    loeserFehlt();
            }
        }
        break;
    case TTermArt::wurzelMitTerm:
    case TTermArt::absMitBezeichner:
    case TTermArt::absMitTerm:
        // These kinds are settled by the transforming solvers before; one
        // that is still open here has not been solved.
        loeserFehlt();
        break;
    }
}

void TSolveTermTree::faktorenEinsetzen(TBinTreeNode*& t, bool loesen, TBinTreeNode*& F,
                                       TBinTreeNode*& R)
{
    if (loesen || F == nullptr) {
        delete F;
        delete R;
        F = R = nullptr;
        return;
    }
    delete t;
    long double w = 0;
    if (R != nullptr && knotenText(R) != "1") {
        t = istZahlOderKonstante(R, w) ? knotenBauen(R, "*", F) : knotenBauen(F, "*", R);
    } else {
        t = F;
        delete R;
    }
    F = R = nullptr;
    faktorenErmittelt = true;
}

void TSolveTermTree::loeserFehlt()
{
    if (!faktorenModus)
        solveFehlerSetzen(fehlerUnzulaessigerTermtyp);
}
