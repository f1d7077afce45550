// Partial fractions of a fractional rational term whose denominator has
// degree 2: a polynomial part by division, then the remainder fraction
// split over the linear factors of the denominator.

#include "symbolic/solvetermclss.h"
#include "symbolic/solvetermclss_regel.h"

#include "platform/numbertext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace {

using K = TKindOfToken;

} // namespace

void TSolveTermTree::partialBruchZerlegung()
{
    delete ganzRationalerAnteil;
    ganzRationalerAnteil = nullptr;
    if (varCount(root) != 1) {
        solveFehlerSetzen(fehlerZuVieleVariablen);
        return;
    }
    if (!gebrochenRationalerTerm(root)) {
        solveFehlerSetzen(8);
        return;
    }
    TBinTreeNode* summand1 = nullptr;
    TBinTreeNode* summand2 = nullptr;
    TZerlegungsArt art = TZerlegungsArt::zaehlerKonstantNennerKeine;
    partialBruchZerlegung(root, ganzRationalerAnteil, summand1, summand2, art);
    delete gebrochenRationalerAnteil;
    gebrochenRationalerAnteil = summand1;
    if (summand1 != nullptr && summand2 != nullptr) {
        gebrochenRationalerAnteil = knotenBauen(summand1, "+", summand2);
        const TOption gespeichert = option;
        option.binomAufloesen = false;
        vereinfachen(gebrochenRationalerAnteil);
        option = gespeichert;
        inQuotientenUmwandeln(gebrochenRationalerAnteil, TExponentenTyp::negativbeliebig);
    } else {
        delete summand2;
    }
}

void TSolveTermTree::partialBruchZerlegung(TBinTreeNode*& b, TBinTreeNode*& ganzRational,
                                           TBinTreeNode*& summand1, TBinTreeNode*& summand2,
                                           TZerlegungsArt& zerlegungsArt)
{
    summand1 = nullptr;
    summand2 = nullptr;
    ganzRational = nullptr;
    if (b == nullptr || b->left == nullptr || b->right == nullptr)
        return;
    const std::string buchstabe = onlyExistingVar(b);
    const bool vorV = buchstabe < "v";
    const std::string V = vorV ? "v" : "a";
    const std::string W = vorV ? "w" : "b";

    std::int64_t zaehlerGrad = 0;
    std::int64_t nennerGrad = 0;
    gebrochenRationalerTerm(b, zaehlerGrad, nennerGrad);
    std::unique_ptr<TBinTreeNode> N2(teilbaumKopie(b->right));
    delete gebrochenRationalerAnteil;
    gebrochenRationalerAnteil = nullptr;

    if (zaehlerGrad < nennerGrad) {
        gebrochenRationalerAnteil = teilbaumKopie(b);
    } else {
        zeile("Da der Zähler nicht linear ist, wird eine Polynomdivision durchgeführt.");
        zeile("Die Lösungsschritte einer Polynomdivision werden nur bei Wahl des entsprechenden "
              "Menüpunktes angezeigt.");
        polynomDivision(b, ganzRational, gebrochenRationalerAnteil, false);
        zeile("Ergebnis: " + text(ganzRational) + "+(" + text(gebrochenRationalerAnteil) + ")");
    }
    const TBinTreeNode* bruch = gebrochenRationalerAnteil;
    if (bruch == nullptr || bruch->left == nullptr)
        return;
    const std::string B = text(bruch);

    std::unique_ptr<TBinTreeNode> Z(teilbaumKopie(bruch->left));
    {
        const TOption gespeichert = option;
        option.binomAufloesen = true;
        option.ergebnisTeilFaktorisieren = false;
        // The numerator and the denominator are read multiplied out.
        option.ausmultiplizieren = true;
        TBinTreeNode* z = Z.release();
        simplify(z);
        Z.reset(z);
        TBinTreeNode* n = N2.release();
        simplify(n);
        N2.reset(n);
        option = gespeichert;
    }
    long double m = 0;
    long double n = 0;
    const bool zaehlerLesbar = istZahlOderKonstante(Z.get(), n) || linearErkennen(Z.get(), m, n);

    zeile("Der Nenner wird ggf. in Linearfaktoren zerlegt.");
    {
        TBinTreeNode* nenner = N2.release();
        untersucheGleichung(nenner, false);
        N2.reset(nenner);
    }

    // The two linear factors s*(x+z1)*(x+z2) of the denominator.
    long double s = 1;
    const TBinTreeNode* F1 = nullptr;
    const TBinTreeNode* F2 = nullptr;
    long double z1 = 0;
    long double z2 = 0;
    bool zerlegt = false;
    if (zaehlerLesbar && N2 != nullptr && kind(N2.get()) == K::mal) {
        const TBinTreeNode* faktoren = N2.get();
        long double zahl = 0;
        if (istZahl(faktoren->left, zahl) && faktoren->right != nullptr &&
            kind(faktoren->right) == K::mal) {
            s = zahl;
            faktoren = faktoren->right;
        }
        F1 = faktoren->left;
        F2 = faktoren->right;
        long double k1 = 0;
        long double k2 = 0;
        zerlegt = linearErkennen(F1, k1, z1) && linearErkennen(F2, k2, z2) &&
                  loeserRegel::gleich(k1, 1) && loeserRegel::gleich(k2, 1) && s != 0;
    }
    if (!zerlegt) {
        resetError();
        summand1 = teilbaumKopie(bruch);
        zerlegungsArt = m == 0 ? TZerlegungsArt::zaehlerKonstantNennerKeine
                               : TZerlegungsArt::zaehlerLinearNennerkeine;
        return;
    }
    const std::string S = termZahlText(s, true);
    const std::string f1 = text(F1);
    const std::string f2 = text(F2);
    const std::string z = text(Z.get());
    auto bruchKnoten = [this](long double zaehler, TBinTreeNode* nenner) {
        return knotenBauen(extendKnoten(zaehler), "/", nenner);
    };

    if (loeserRegel::gleich(z1, z2)) {
        if (m == 0) {
            summand1 = knotenBauen(extendKnoten(n / s), "*",
                                   knotenBauen(teilbaumKopie(F1), "^", blattBauen("-2")));
            zeile("Da der Zähler konstant ist, lautet die Partialbruchzerlegung: " +
                  text(summand1));
            zerlegungsArt = TZerlegungsArt::zaehlerKonstantNennerEine;
            return;
        }
        zeile("Es wird folgender Ansatz gemacht:");
        if (s != 1)
            zeile(B + "=" + V + "/(" + S + "*(" + f1 + "))+" + W + "/(" + S + "*(" + f2 + ")^2)");
        else
            zeile(B + "=" + V + "/(" + f1 + ")+" + W + "/(" + f2 + ")^2");
        zeile("Multiplikation mit dem Hauptnenner ergibt:");
        zeile(z + "=" + V + "*(" + f2 + ")+" + W);
        long double w = n - m * z1;
        long double v = m;
        zeile("Setzt man in diese Gleichung " + zahlText(-z1) + " ein, so folgt: " + W + "=" +
              zahlText(w));
        zeile("Setzt man in diese Gleichung " + zahlText(z1) + " und den Wert für " + W +
              " ein, so folgt: " + V + "=" + zahlText(v));
        v /= s;
        w /= s;
        summand1 = bruchKnoten(v, teilbaumKopie(F1));
        // w = n - m*z1: 0 exactly for typed values, within the rounding of
        // its two terms otherwise
        summand2 = loeserRegel::istNull(w, std::max(std::fabs(n), std::fabs(m * z1))) ? blattBauen("0")
                             : bruchKnoten(w, knotenBauen(teilbaumKopie(F2), "^", blattBauen("2")));
        zerlegungsArt = TZerlegungsArt::zaehlerLinearNennerEine;
        return;
    }
    zeile("Es wird folgender Ansatz gemacht:");
    if (s != 1)
        zeile(B + "=" + V + "/(" + S + "*(" + f1 + "))+" + W + "/(" + S + "*(" + f2 + "))");
    else
        zeile(B + "=" + V + "/(" + f1 + ")+" + W + "/(" + f2 + ")");
    zeile("Multiplikation mit dem Hauptnenner ergibt:");
    zeile(z + "=" + V + "*(" + f2 + ")+" + W + "*(" + f1 + ")");
    long double v = (n - m * z1) / (z2 - z1);
    long double w = (n - m * z2) / (z1 - z2);
    zeile("Setzt man in diese Gleichung " + zahlText(-z1) + " ein, so folgt: " + V + "=" +
          zahlText(v));
    zeile("Setzt man in diese Gleichung " + zahlText(-z2) + " ein, so folgt: " + W + "=" +
          zahlText(w));
    v /= s;
    w /= s;
    summand1 = bruchKnoten(v, teilbaumKopie(F1));
    summand2 = bruchKnoten(w, teilbaumKopie(F2));
    zerlegungsArt = m == 0 ? TZerlegungsArt::zaehlerKonstantNennerZwei
                           : TZerlegungsArt::zaehlerLinearNennerZwei;
}
