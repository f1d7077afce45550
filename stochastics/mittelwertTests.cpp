/*
 * Runs hypothesis tests on means and rank sums, from typed field texts to a result ready for
 * display and drawing. Each task function first checks its texts in a fixed order and returns at
 * the first bad one, so the shared stochastics object is written only after the checks have
 * passed. It then turns the level into one or two critical bounds, stores them in von and bis,
 * compares the unrounded bounds with the statistic and writes the region and decision texts. The
 * normal and rank-sum tests take bounds and areas from the normal distribution, the t-tests from t
 * quantiles. Last come the density term and the hatching, which have to match the bounds just
 * stored.
 */
#include "stochastics/mittelwertTests.h"

#include "core/Utils.h"
#include "plotter/dichteTerme.h"
#include "stochastics/getippteZahl.h"
#include "stochastics/stetigeVerteilungen.h"
#include "stochastics/stochastikUnit.h"

#include <cmath>

using A = TAlgorithmenArt;
using B = TBerechnungStatistik;
using S = TTestSeite;

namespace {

// Formats typed and computed values for the texts. A parameter or local variable named d hides
// this function in tTestDichte and rangsummeOk, so it cannot be called there.
std::string d(long double x)
{
    return floatToDezimalStr(x);
}

// Used for the bounds in the region texts only. Decisions compare the unrounded bound, so a
// statistic that looks equal to the printed bound may still fall on either side of it.
std::string g(long double x)
{
    return floatToStrGerundet(6, x);
}

// Wraps a message in an otherwise default result: no density, zero degrees of freedom and normal
// hatching. Callers return it before they write to the stochastics object, so the values of an
// earlier test stay there after a failed check.
TMittelwertTestErgebnis fehler(const std::string& text)
{
    TMittelwertTestErgebnis e;
    e.test.fehler = text;
    return e;
}

// The hatching of a test's drawing: the rejection region lies left,
// right or outside, the acceptance region on the other side or between.
A schraffur(S seite, bool ablehnung)
{
    switch (seite) {
    case S::links: return ablehnung ? A::schraffiereLinks : A::schraffiereRechts;
    case S::rechts: return ablehnung ? A::schraffiereRechts : A::schraffiereLinks;
    case S::zweiseitig: return ablehnung ? A::schraffiereAussen : A::schraffiereMittig;
    }
    // Reached only when seite holds none of the three values handled above.
    return A::normal;
}

// vorne is set directly before the noun, so it must bring its own trailing space: "1. " gives "Die
// 1. Standardabweichung", and an empty text gives "Die Standardabweichung".
std::string abweichungsText(const std::string& vorne, long double grenze)
{
    return "Die " + vorne + "Standardabweichung muss eine positive Zahl kleiner oder gleich " + d(grenze) + " sein";
}

// The mean, the deviation (0 < s <= grenze) and the level, with the first
// failing check's message.
std::string mittelwertAbweichungNiveauLesen(const std::string& mittel, const std::string& abweichung,
                                            long double grenze, const std::string& niveauText, long double& m,
                                            long double& s, long double& niveau)
{
    if (!strToFloatOderTerm(mittel, m))
        return feldMeldung(mittel, "Ungültige Eingabe beim Mittelwert");
    // The range is written as a negated condition, so that a NaN, for which every comparison is
    // false, is rejected too. The upper limit itself is allowed.
    if (!strToFloatOderTerm(abweichung, s) || !(s > 0 && s <= grenze))
        return feldMeldung(abweichung, abweichungsText("", grenze));
    if (!signifikanzNiveauLesen(niveauText, niveau))
        return feldMeldung(niveauText, "Das Signifikanzniveau muss größer als 0 und höchstens 0,5 sein");
    // The empty text means success. The callers test only for that, and m, s and niveau may be
    // used only in this case.
    return {};
}

// The sample size of a t-test: a whole number from 2 to 1000.
bool umfangLesen(const std::string& text, long double& n)
{
    // At least 2 values are needed because the one-sample test works with n - 1 degrees of
    // freedom, which must not drop to 0.
    return ganzeZahlLesen(text, n) && n >= 2 && n <= 1000;
}

// The decision and aim lines of the one-sample mean tests.
void einStichprobenText(TTestErgebnis& t, S seite, bool abgelehnt, const std::string& P, const std::string& Q,
                        const std::string& T)
{
    // P is the full subject of the sentence, while Q must come without an article, since the verb
    // parts already end in "als der " or "vom ".
    std::string satz;
    std::string ziel;
    switch (seite) {
    case S::links:
        satz = P + (abgelehnt ? " ist signifikant kleiner als der " : " ist nicht (signifikant) kleiner als der ") + Q;
        ziel = "Es wird getestet, ob der Mittelwert M einer Stichprobe signifikant kleiner ist als der bekannte "
               "Mittelwert E der Grundgesamtheit.";
        break;
    case S::rechts:
        satz = P + (abgelehnt ? " ist signifikant größer als der " : " ist nicht (signifikant) größer als der ") + Q;
        ziel = "Es wird getestet, ob der Mittelwert M einer Stichprobe signifikant größer ist als der bekannte "
               "Mittelwert E der Grundgesamtheit.";
        break;
    case S::zweiseitig:
        satz = P + (abgelehnt ? " unterscheidet sich signifikant vom " : " unterscheidet sich nicht (signifikant) vom ") +
               Q;
        ziel = "Es wird getestet, ob sich der Mittelwert M einer Stichprobe signifikant vom bekannten Mittelwert E "
               "der Grundgesamtheit unterscheidet.";
        break;
    }
    // The lines are appended, so the caller must have pushed its "x = ..." line before. The order
    // is decision, blank line, when the test applies, aim.
    t.testergebnis.push_back(satz);
    t.testergebnis.emplace_back();
    t.testergebnis.push_back(T);
    t.testergebnis.push_back(ziel);
}

} // namespace

// Maps a task to its side only; which kind of test it belongs to is not reported. For any other
// task seite keeps its old value, so the caller must look at the return value first.
bool mittelwertTestSeite(B aufgabe, S& seite)
{
    switch (aufgabe) {
    case B::berechneNormalEinseitigLinks:
    case B::berechneStudentTestEinseitigLinks:
    case B::berechneStudenttestzweiStichprobenEinseitigLinks:
    case B::berechneWilcoxonEinseitigLinks:
        seite = S::links;
        return true;
    case B::berechneNormalEinseitigRechts:
    case B::berechneStudentTestEinseitigRechts:
    case B::berechneStudenttestzweiStichprobenEinseitigRechts:
    case B::berechneWilcoxonEinseitigRechts:
        seite = S::rechts;
        return true;
    case B::berechneNormalZweiseitig:
    case B::berechneStudentTestZweiseitig:
    case B::berechneStudentTestZweiStichprobenZweiseitig:
    case B::berechneWilcoxonZweiseitig:
        seite = S::zweiseitig;
        return true;
    default:
        return false;
    }
}

TFehlerArt2Tabelle fehlerArt2MittelWert(const TStochastikMethoden& st, long double erw, long double standard,
                                        long double grenze, S seite)
{
    TFehlerArt2Tabelle t;
    t.push_back({"Tatsächlicher Erwartungswert", "Fehler 2. Art"});
    for (int i = 0; i <= 10; ++i) {
        // Eleven true means in steps of one deviation, centred on the hypothesis. With erw = 100
        // and standard = 2 they run from 90 (i = 0) over 100 (i = 5) to 110 (i = 10).
        const long double m = erw - 5 * standard + static_cast<long double>(i) * standard;
        long double beta = 0;
        switch (seite) {
        case S::links:
            // The area to the right of grenze under the curve around m, built from the half 0.5
            // and the piece between grenze and m. With grenze = 96.71, m = 94 and standard = 2 the
            // piece is about 0.412, so beta is about 0.088. The inhalt function returns a size
            // without sign, hence the two cases.
            beta = grenze < m ? 0.5L + st.glockenKurvenInhalt(m, standard, grenze, m)
                              : 0.5L - st.glockenKurvenInhalt(m, standard, m, grenze);
            break;
        case S::rechts:
            // Mirror image of the left case: the acceptance region is everything up to grenze. If
            // grenze equals m, both branches give 0.5.
            beta = grenze <= m ? 0.5L - st.glockenKurvenInhalt(m, standard, grenze, m)
                               : 0.5L + st.glockenKurvenInhalt(m, standard, m, grenze);
            break;
        case S::zweiseitig:
            // grenze is the lower bound here, and the upper one is its mirror image about erw, not
            // about the true mean m. For m = erw the result is 1 - alpha.
            beta = st.glockenKurvenInhalt(m, standard, grenze, 2 * erw - grenze);
            break;
        }
        t.push_back({d(m), d(beta)});
    }
    return t;
}

TMittelwertTestErgebnis normalTestAufgabe(TStochastikMethoden& st, S seite, const std::string& erwartungText,
                                          const std::string& abweichungText, const std::string& niveauText,
                                          const std::string& mittelwertText, bool ablehnung)
{
    long double E = 0, S0 = 0, alpha = 0, M = 0;
    const std::string f =
        mittelwertAbweichungNiveauLesen(erwartungText, abweichungText, 50, niveauText, E, S0, alpha);
    if (!f.empty())
        return fehler(f);
    if (!strToFloatOderTerm(mittelwertText, M))
        return fehler(feldMeldung(mittelwertText, "Ungültige Eingabe beim Stichprobenmittelwert"));
    // The drawings read these fields, so they are set only now that every input has been accepted.
    st.erwartungswert = E;
    st.stAbweichung = S0;
    TMittelwertTestErgebnis r;
    TTestErgebnis& t = r.test;
    // The level as a whole percentage, 0.05 giving 5. The bounds below are computed from the
    // unrounded alpha.
    t.balkenNiveau = rundeInteger(alpha * 100);
    r.dichte = normalDichteTerm(E, S0);
    t.testergebnis.push_back("x = Mittelwert der Stichprobe");
    const std::string P = "Der Stichprobenmittelwert " + d(M);
    const std::string Q = "Erwartungswert " + d(E) + " der Grundgesamtheit";
    const std::string T = "Der Test wird eingesetzt, wenn ein Merkmal normalverteilt ist (bei bekanntem Erwartungswert E "
                          "und bekannter Standardabweichung S).";
    bool abgelehnt = false;
    long double grenze = 0;
    switch (seite) {
    case S::links:
        // The area alpha lies left of this bound. For E = 100, S0 = 2 and alpha = 0.05 it is about
        // 100 - 1.645 * 2 = 96.71. A one-sided test stores just the one bound it uses.
        st.von = st.integralGrenzeGlockenKurve(E, S0, alpha);
        t.bereiche.bereich2 = "Annahmebereich: [" + g(st.von) + " ; unendlich[";
        t.bereiche.bereich1 = "Ablehnungsbereich: x < " + g(st.von);
        // Computed back from the bound instead of copying alpha: the left half of the curve less
        // the part between the bound and E. With alpha = 0.5 the bound is E itself and the result
        // 0.5.
        t.bereiche.fehlerArt1 = d(0.5L - st.glockenKurvenInhalt(E, S0, st.von, E));
        // The comparison is strict, so a mean exactly on the bound belongs to the acceptance
        // region, in agreement with the closed bracket in the text above.
        abgelehnt = M < st.von;
        grenze = st.von;
        break;
    case S::rechts:
        // The area left of the bound is 1 - alpha, which leaves alpha on the right. As alpha is at
        // most 0.5, the bound never lies left of E.
        st.bis = st.integralGrenzeGlockenKurve(E, S0, 1 - alpha);
        t.bereiche.bereich2 = "Annahmebereich: ]-unendlich ; " + g(st.bis) + "]";
        t.bereiche.bereich1 = "Ablehnungsbereich: x > " + g(st.bis);
        t.bereiche.fehlerArt1 = d(0.5L - st.glockenKurvenInhalt(E, S0, E, st.bis));
        abgelehnt = M > st.bis;
        grenze = st.bis;
        break;
    case S::zweiseitig:
        st.von = st.integralGrenzeGlockenKurve(E, S0, alpha / 2);
        // By the symmetry of the curve the upper bound is the lower one mirrored at E, so each
        // tail holds alpha / 2. With E = 100, S0 = 2 and alpha = 0.05 the bounds are about 96.08
        // and 103.92.
        st.bis = 2 * E - st.von;
        t.bereiche.bereich2 = "Annahmebereich: [" + g(st.von) + " ; " + g(st.bis) + "]";
        t.bereiche.bereich1 = "Ablehnungsbereich: x < " + g(st.von) + " oder x > " + g(st.bis);
        t.bereiche.fehlerArt1 = d(1 - st.glockenKurvenInhalt(E, S0, st.von, st.bis));
        abgelehnt = M < st.von || M > st.bis;
        // The lower bound is enough, because fehlerArt2MittelWert mirrors it about E in the same
        // way as done here for st.bis.
        grenze = st.von;
        break;
    }
    einStichprobenText(t, seite, abgelehnt, P, Q, T);
    t.fehlerArt2 = fehlerArt2MittelWert(st, E, S0, grenze, seite);
    r.art = schraffur(seite, ablehnung);
    t.zeichnenMoeglich = true;
    return r;
}

namespace {

// A size of the Wilcoxon test: a whole number greater than 3, on the
// typed value (4 - 10^(-20) is not whole, though its 80-bit value is).
bool wilcoxonUmfang(const std::string& text, long double& n)
{
    TGetippteZahl z;
    if (!getipptLesen(text, z) || getipptVergleich(z, 3) <= 0 || !getipptGanz(z))
        return false;
    // An exact value has just been found to be whole, so rounding only removes a fraction left in
    // its floating-point form. Without an exact value the number is taken as it is.
    n = z.exakt ? std::round(z.wert) : z.wert;
    return true;
}

// A rank sum: greater than 1, whole or a whole number plus one half, on
// the typed value.
bool rangsummeOk(const std::string& text, long double& x)
{
    TGetippteZahl z;
    if (!getipptLesen(text, z) || getipptVergleich(z, 1) <= 0)
        return false;
    x = z.wert;
    if (z.exakt) {
        // Doubling turns a half into a whole number, and a reduced fraction is whole exactly when
        // its denominator is 1: 7/2 becomes 7 and passes, 10/3 becomes 20/3 and fails.
        const mpq_class doppelt = 2 * *z.exakt;
        return doppelt.get_den() == 1;
    }
    // Without an exact fraction, ten times the value must be whole and divisible by 5: 7.5 gives
    // 75 and passes, 7.3 gives 73 and fails, 7.25 gives 72.5 and fails.
    const long double d = 10 * x;
    return d == std::trunc(d) && std::fmod(d, 5.0L) == 0;
}

} // namespace

TMittelwertTestErgebnis wilcoxonAufgabe(TStochastikMethoden& st, S seite, const std::string& rangsumme1,
                                        const std::string& umfang1, const std::string& rangsumme2,
                                        const std::string& umfang2, const std::string& niveauText, bool ablehnung)
{
    long double n1 = 0, n2 = 0, s1 = 0, s2 = 0, alpha = 0;
    if (!wilcoxonUmfang(umfang1, n1))
        return fehler(feldMeldung(umfang1, "Umfang n1 muss eine natürliche Zahl größer als 3 sein"));
    if (!wilcoxonUmfang(umfang2, n2))
        return fehler(feldMeldung(umfang2, "Umfang n2 muss eine natürliche Zahl größer als 3 sein"));
    const std::string form = " muss eine natürliche Zahl oder von der Form 1,5 oder 2,5 oder 3,5 oder ... sein";
    if (!rangsummeOk(rangsumme1, s1))
        return fehler(feldMeldung(rangsumme1, "Rangsumme s1" + form));
    if (!rangsummeOk(rangsumme2, s2))
        return fehler(feldMeldung(rangsumme2, "Rangsumme s2" + form));
    if (!signifikanzNiveauLesen(niveauText, alpha))
        return fehler(feldMeldung(niveauText, "Das Signifikanzniveau muss größer 0 und höchstens 0,5 sein"));
    const long double N = n1 + n2;
    // Both rank sums together must be the sum of the ranks 1 to N, for instance 210 for two
    // samples of 10. That total is whole, so a sum ending in one half needs a partner that does
    // too. Halves have an exact binary form, which is why a direct comparison is used.
    if (s1 + s2 != (N + 1) * N / 2)
        return fehler("Die Angaben widersprechen sich. Es muss gelten: (n1+n2+1)*(n1+n2)/2=s1+s2");
    TMittelwertTestErgebnis r;
    TTestErgebnis& t = r.test;
    t.balkenNiveau = rundeInteger(alpha * 100);
    // Mean and variance of the first rank sum if the samples do not differ. For n1 = n2 = 10 they
    // are 105 and 175, a deviation of about 13.23.
    const long double E = (N + 1) * n1 / 2;
    const long double V = n1 * n2 * (N + 1) / 12;
    const long double S0 = std::sqrt(V);
    st.erwartungswert = E;
    st.stAbweichung = S0;
    r.dichte = normalDichteTerm(E, S0);
    const std::string kopf = "Annahmebereich für die 1. Rangsumme: ";
    const std::string ablehnungsKopf = "Ablehnungsbereich für die 1. Rangsumme: ";
    bool abgelehnt = false;
    std::string behauptung;
    switch (seite) {
    case S::zweiseitig:
        st.von = st.integralGrenzeGlockenKurve(E, S0, alpha / 2);
        st.bis = 2 * E - st.von;
        t.bereiche.bereich2 = kopf + "[" + g(st.von) + " ; " + g(st.bis) + "]";
        t.bereiche.bereich1 = ablehnungsKopf + "x < " + g(st.von) + " oder x > " + g(st.bis);
        t.bereiche.fehlerArt1 = d(1 - st.glockenKurvenInhalt(E, S0, st.von, st.bis));
        // Only the first rank sum is compared with the bounds. The second is tied to it by the
        // total checked above and adds nothing to the decision.
        abgelehnt = s1 < st.von || s1 > st.bis;
        behauptung = "Die Behauptung, es gibt keinen Unterschied in den Stichproben/in den Rangsummen, kann ";
        break;
    case S::links:
        st.von = st.integralGrenzeGlockenKurve(E, S0, alpha);
        t.bereiche.bereich2 = kopf + "[" + g(st.von) + " ; unendlich[";
        t.bereiche.bereich1 = ablehnungsKopf + "x < " + g(st.von);
        t.bereiche.fehlerArt1 = d(0.5L - st.glockenKurvenInhalt(E, S0, st.von, E));
        abgelehnt = s1 < st.von;
        behauptung = "Die Behauptung, die 1. Rangsumme sei nicht kleiner, kann ";
        break;
    case S::rechts:
        st.bis = st.integralGrenzeGlockenKurve(E, S0, 1 - alpha);
        t.bereiche.bereich2 = kopf + "]-unendlich ; " + g(st.bis) + "]";
        t.bereiche.bereich1 = ablehnungsKopf + "s1 > " + g(st.bis);
        t.bereiche.fehlerArt1 = d(0.5L - st.glockenKurvenInhalt(E, S0, E, st.bis));
        abgelehnt = s1 > st.bis;
        behauptung = "Die Behauptung, die 1. Rangsumme sei nicht größer, kann ";
        break;
    }
    // behauptung states the hypothesis of no difference, or of none in the tested direction, and
    // ends in "kann ". A rejection therefore leaves out "nicht ", the reverse of what one expects
    // from the one-sample sentences.
    t.testergebnis.push_back(behauptung + (abgelehnt ? "" : "nicht ") + "signifikant abgelehnt werden.");
    t.testergebnis.push_back("Die 1. Rangsumme ist annähernd normalverteilt mit dem Erwartungswert "
                             "n1*(n1+n2+1)/2=" + d(E));
    t.testergebnis.push_back("und der Varianz n1*n2*(n1+n2+1)/12=" + d(V) + ",");
    t.testergebnis.push_back("falls die Stichprobenumfänge jeweils mindestens 10 betragen.");
    // Small samples only add this remark; the bounds and the decision above stay as computed from
    // the normal approximation.
    if (n1 < 10 || n2 < 10)
        t.erlaeuterung.push_back(
            "Das Testergebnis ist nicht solide, da die Bedingung für die Stichprobenumfänge nicht erfüllt ist");
    t.erlaeuterung.emplace_back();
    t.erlaeuterung.push_back("Der Test wird eingesetzt, wenn die Verteilungsfunktionen zweier Merkmale sich nur um eine "
                             "Verschiebung unterscheiden und die beiden Stichproben unabhängig voneinander sind.");
    t.erlaeuterung.emplace_back();
    t.erlaeuterung.push_back("Zur Rangsummenbildung siehe Menüpunkt: Info - Hilfe.");
    r.art = schraffur(seite, ablehnung);
    t.zeichnenMoeglich = true;
    return r;
}

// Takes the finished scale of the statistic, not the deviation of the sample. With d = 24 and
// skala = 2 it hands on 2 * 5 = 10, which the term divides by 5 again.
std::string tTestDichte(int d, long double mittelwert, long double skala)
{
    // The term scales by its deviation / sqrt(d + 1): handing it
    // skala * sqrt(d + 1) gives the scale skala itself, so that the bounds
    // mittelwert -+ skala * t_q lie on the curve's quantiles.
    return tDichteTerm(d, mittelwert, skala * std::sqrt(static_cast<long double>(d) + 1));
}

TMittelwertTestErgebnis studentTestAufgabe(TStochastikMethoden& st, S seite, const std::string& umfang,
                                           const std::string& mittelwert, const std::string& abweichung,
                                           const std::string& niveauText, const std::string& erwartung,
                                           bool ablehnung)
{
    long double n = 0, M = 0, S0 = 0, alpha = 0, E = 0;
    if (!umfangLesen(umfang, n))
        return fehler(feldMeldung(umfang, "Der Stichprobenumfang muss eine natürliche Zahl von 2 bis 1000 sein"));
    const std::string f = mittelwertAbweichungNiveauLesen(mittelwert, abweichung, 1000, niveauText, M, S0, alpha);
    if (!f.empty())
        return fehler(f);
    if (!strToFloatOderTerm(erwartung, E))
        return fehler(feldMeldung(erwartung, "Ungültige Eingabe beim Erwartungswert der Grundgesamtheit"));
    st.erwartungswert = E;
    TMittelwertTestErgebnis r;
    TTestErgebnis& t = r.test;
    t.balkenNiveau = rundeInteger(alpha * 100);
    r.freiheitsgrad = rundeInteger(n) - 1;
    // The degrees of freedom plus 1 are the sample size again, so this is S0 / sqrt(n): 10 / 5 = 2
    // for n = 25 and S0 = 10.
    const long double se = S0 / std::sqrt(static_cast<long double>(r.freiheitsgrad) + 1);
    // A two-sided test splits alpha between the tails, so alpha = 0.05 asks for the quantile at
    // 0.975 instead of 0.95. Since alpha is at most 0.5, the quantile is not negative, and the
    // sides below choose the sign.
    const long double tq =
        stetigeVerteilungen::tQuantil(1 - (seite == S::zweiseitig ? alpha / 2 : alpha), r.freiheitsgrad);
    t.testergebnis.push_back("x = Mittelwert der Stichprobe");
    bool abgelehnt = false;
    switch (seite) {
    case S::links:
        // With E = 100, se = 2, 24 degrees of freedom and alpha = 0.05 the quantile is about 1.711
        // and the bound about 96.58.
        st.von = E - tq * se;
        t.bereiche.bereich2 = "Annahmebereich: x >= " + g(st.von);
        t.bereiche.bereich1 = "Ablehnungsbereich: x < " + g(st.von);
        abgelehnt = M < st.von;
        break;
    case S::rechts:
        st.bis = E + tq * se;
        t.bereiche.bereich2 = "Annahmebereich: x <= " + g(st.bis);
        t.bereiche.bereich1 = "Ablehnungsbereich: x > " + g(st.bis);
        abgelehnt = M > st.bis;
        break;
    case S::zweiseitig:
        st.bis = E + tq * se;
        st.von = E - tq * se;
        t.bereiche.bereich2 = "Annahmebereich: [" + g(st.von) + " ; " + g(st.bis) + "]";
        t.bereiche.bereich1 = "Ablehnungsbereich: x < " + g(st.von) + " oder x > " + g(st.bis);
        abgelehnt = M < st.von || M > st.bis;
        break;
    }
    einStichprobenText(t, seite, abgelehnt, "Der Stichprobenmittelwert " + d(M),
                       "Erwartungswert " + d(E) + " der Grundgesamtheit",
                       "Der t-Test wird eingesetzt, wenn ein Merkmal normalverteilt ist, wobei der Erwartungswert E "
                       "bekannt, die Standardabweichung jedoch unbekannt ist.");
    st.stAbweichung = S0;
    // Centre and scale must be the E and se used for the bounds; otherwise the hatched area would
    // no longer match the level.
    r.dichte = tTestDichte(r.freiheitsgrad, E, se);
    r.art = schraffur(seite, ablehnung);
    t.zeichnenMoeglich = true;
    return r;
}

TMittelwertTestErgebnis studentTestZweiAufgabe(TStochastikMethoden& st, S seite, const TStichprobenKennwerte& a,
                                               const TStichprobenKennwerte& b, const std::string& niveauText,
                                               bool ablehnung)
{
    long double n[2] = {}, m[2] = {}, s[2] = {};
    const TStichprobenKennwerte* proben[2] = {&a, &b};
    // The first sample is checked completely, in the order size, mean, deviation, before the
    // second one, and the level comes last. This order decides which message appears when several
    // fields are wrong.
    for (int i = 0; i < 2; ++i) {
        const std::string nr = i == 0 ? "1. " : "2. ";
        if (!umfangLesen(proben[i]->umfang, n[i]))
            return fehler(feldMeldung(proben[i]->umfang,
                                      "Der " + nr + "Stichprobenumfang muss eine natürliche Zahl von 2 bis 1000 sein"));
        if (!strToFloatOderTerm(proben[i]->mittelwert, m[i]))
            return fehler(feldMeldung(proben[i]->mittelwert, "Ungültige Eingabe beim " + nr + "Mittelwert"));
        if (!strToFloatOderTerm(proben[i]->abweichung, s[i]) || !(s[i] > 0 && s[i] <= 1000))
            return fehler(feldMeldung(proben[i]->abweichung, abweichungsText(nr, 1000)));
    }
    long double alpha = 0;
    if (!signifikanzNiveauLesen(niveauText, alpha))
        return fehler(feldMeldung(niveauText, "Das Signifikanzniveau muss größer als 0 und höchstens 0,5 sein"));
    TMittelwertTestErgebnis r;
    TTestErgebnis& t = r.test;
    t.balkenNiveau = rundeInteger(alpha * 100);
    // Kept as floating-point numbers so that N1 * N2 / (N1 + N2) below is not cut off by an
    // integer division.
    const long double N1 = rundeInteger(n[0]);
    const long double N2 = rundeInteger(n[1]);
    r.freiheitsgrad = static_cast<int>(N1 + N2) - 2;
    const long double fg = r.freiheitsgrad;
    // The pooled deviation: both variances weighted by their own degrees of freedom. The next line
    // scales it to the deviation of the difference of means. With sizes 10 and 10 and deviations 3
    // and 4, sp is sqrt(225 / 18), about 3.536, and f about 1.581.
    const long double sp = std::sqrt(((N1 - 1) * s[0] * s[0] + (N2 - 1) * s[1] * s[1]) / fg);
    const long double f = sp / std::sqrt(N1 * N2 / (N1 + N2));
    st.erwartungswert = 0;
    // The statistic is always a minus b, so swapping the samples swaps the meaning of left and
    // right. The hypothesis of equal means puts its centre at 0, which is why the bounds below
    // have no mean added.
    const long double x = m[0] - m[1];
    t.testergebnis.push_back("x = Mittelwert Stichprobe A - Mittelwert Stichprobe B = " + d(x));
    const std::string A0 = "Der Mittelwert der Stichprobe A";
    const std::string B0 = "Mittelwert der Stichprobe B";
    const long double tq =
        stetigeVerteilungen::tQuantil(1 - (seite == S::zweiseitig ? alpha / 2 : alpha), r.freiheitsgrad);
    std::string satz;
    std::string ziel;
    switch (seite) {
    // Each case has its own braces because it initialises a local constant, and C++ does not allow
    // a jump to a later case label past such an initialisation.
    case S::zweiseitig: {
        // Continuing with f = 1.581 and 18 degrees of freedom, alpha = 0.05 gives a quantile of
        // about 2.101 and bounds of about -3.32 and 3.32.
        st.bis = f * tq;
        st.von = -f * tq;
        t.bereiche.bereich2 = "Annahmebereich: [" + g(st.von) + " ; " + g(st.bis) + "]";
        t.bereiche.bereich1 = "Ablehnungsbereich: x < " + g(st.von) + " oder x > " + g(st.bis);
        const bool ab = x < st.von || x > st.bis;
        satz = A0 + (ab ? " unterscheidet sich signifikant vom " : " unterscheidet sich nicht (signifikant) vom ") + B0;
        ziel = "Es wird getestet, ob sich die Mittelwerte zweier Stichproben (aus unterschiedlichen Grundgesamtheiten) "
               "signifikant unterscheiden.";
        break;
    }
    case S::links: {
        st.von = -f * tq;
        t.bereiche.bereich2 = "Annahmebereich: x >= " + g(st.von);
        t.bereiche.bereich1 = "Ablehnungsbereich: x < " + g(st.von);
        // The left side rejects only when the mean of sample A lies far enough below that of B,
        // that is for a sufficiently negative x.
        const bool ab = x < st.von;
        satz = A0 + (ab ? " ist signifikant kleiner als der " : " ist nicht (signifikant) kleiner als der ") + B0;
        ziel = "Es wird getestet, ob der Mittelwert einer Stichprobe der ersten Grundgesamtheit signifikant kleiner ist "
               "als der Mittelwert einer Stichprobe aus der zweiten Grundgesamtheit.";
        break;
    }
    case S::rechts: {
        st.bis = f * tq;
        t.bereiche.bereich2 = "Annahmebereich x <= " + g(st.bis);
        t.bereiche.bereich1 = "Ablehnungsbereich: x > " + g(st.bis);
        const bool ab = x > st.bis;
        satz = A0 + (ab ? " ist signifikant größer als der " : " ist nicht (signifikant) größer als der ") + B0;
        ziel = "Es wird getestet, ob der Mittelwert einer Stichprobe der ersten Grundgesamtheit signifikant größer ist "
               "als der Mittelwert einer Stichprobe aus der zweiten Grundgesamtheit.";
        break;
    }
    }
    t.testergebnis.push_back(satz);
    t.testergebnis.emplace_back();
    t.testergebnis.push_back("Der Zwei-Stichproben t-Test wird eingesetzt, wenn ein Merkmal in zwei Grundgesamtheiten "
                             "normalverteilt ist, bei unbekannter, jedoch gleicher Standardabweichung.");
    t.testergebnis.push_back(ziel);
    st.stAbweichung = f;
    // Drawn around 0 with the same scale f as the bounds, so that these cut off the level on the
    // curve.
    r.dichte = tTestDichte(r.freiheitsgrad, 0, f);
    r.art = schraffur(seite, ablehnung);
    t.zeichnenMoeglich = true;
    return r;
}
