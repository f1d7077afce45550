/*
 * Carries out a one-sided exact test on a 2x2 table of counts and builds the German texts for the
 * result, the rejection region and the worked solution. fisherEingabePruefen checks and converts
 * the input; fisherBerechnen then takes it together with a case number from 1 to 8. fisherFall
 * turns that number into the observed count, its row and column sums and the tail, and the later
 * steps derive the same case again from the same number. Probabilities are summed in long double,
 * but comparisons with the level go through summeUeber, so that verdict and rejection region
 * follow one rule.
 */
#include "stochastics/fisherTest.h"

#include "core/Utils.h"
#include "core/nullRegel.h"
#include "stochastics/getippteZahl.h"
#include "stochastics/stochastikUnit.h"

#include <algorithm>
#include <cmath>

namespace {

std::string z(long long n)
{
    return floatToDezimalStr(static_cast<long double>(n));
}

// The sum passes alpha beyond its rounding: the sum of k + 1 terms, each
// reached from the mode by up to n ratios of a few operations, is good to
// about 3 (n + 1) roundings of its size. A sum within that is taken as equal
// to the level (a sum that is alpha exactly does not pass it).
bool ueber(long double s, long double alpha, int n)
{
    // For n = 9 this allows 3 * 10 + 2 = 32 roundings, measured against the larger of sum and
    // level.
    const long double schritte = 3 * (static_cast<long double>(n) + 1) + 2;
    return s > alpha && !nullRegel::istNull(s - alpha, std::max(s, alpha), schritte);
}

// The sign of P(von <= X <= bis) - alpha for the hypergeometric X of N
// persons, K with the feature, n drawn, exactly: the sum of
// C(K,k) C(N-K,n-k) against alpha C(N,n). Each term comes from the one
// before by whole-number factors, so the sum costs n steps on numbers of
// some thousand digits.
int summeGegenNiveau(int N, int K, int n, int von, int bis, const mpq_class& alpha)
{
    // Clipping to the support keeps the unsigned arguments below from going negative: k cannot be
    // less than n - (N - K), because only N - K persons lack the feature, nor more than n or K. An
    // empty range leaves the sum at 0.
    const int unten = std::max({von, 0, n - (N - K)});
    const int oben = std::min({bis, n, K});
    mpz_class summe = 0;
    if (unten <= oben) {
        mpz_class a, b;
        mpz_bin_uiui(a.get_mpz_t(), static_cast<unsigned long>(K), static_cast<unsigned long>(unten));
        mpz_bin_uiui(b.get_mpz_t(), static_cast<unsigned long>(N - K), static_cast<unsigned long>(n - unten));
        mpz_class t = a * b;
        for (int k = unten;; ++k) {
            summe += t;
            // Leaves before the step to k + 1, so that no term beyond the range is formed.
            if (k == oben)
                break;
            // C(K,k+1) C(N-K,n-k-1) is the current term times (K-k)(n-k) over (k+1)(N-K-n+k+1).
            // Both multiplications must come before the division: only the full product is sure to
            // be divisible, and mpz_divexact_ui gives a correct result only without a remainder.
            // The divisor is at least 1 because k starts at n - (N - K) or above.
            t *= static_cast<unsigned long>(K - k);
            t *= static_cast<unsigned long>(n - k);
            mpz_divexact_ui(t.get_mpz_t(), t.get_mpz_t(),
                            static_cast<unsigned long>(k + 1) * static_cast<unsigned long>(N - K - n + k + 1));
        }
    }
    mpz_class gesamt;
    mpz_bin_uiui(gesamt.get_mpz_t(), static_cast<unsigned long>(N), static_cast<unsigned long>(n));
    // Cross-multiplied so that no division is needed. With N = 4, K = 2, n = 2 and the range 0 to
    // 0 the sum is 1 and the total 6; for alpha = 1/20 this compares 1 * 20 with 1 * 6 and gives a
    // positive sign.
    return cmp(mpz_class(summe * alpha.get_den()), mpz_class(alpha.get_num() * gesamt));
}

// The sum s = P(von <= X <= bis) passes the level: exactly when the level
// has an exact value and s meets it within a hair (far beyond the sum's
// rounding), else within the sum's rounding.
bool summeUeber(const TFisherFall& f, int von, int bis, long double s, long double alpha,
                const std::optional<mpq_class>& alphaExakt)
{
    // The costly whole-number sum runs only for near ties: around a level of 0.05 the window is
    // about 5e-11 wide on either side. von and bis must describe the very range that s was summed
    // over, because the exact branch adds it up afresh.
    if (alphaExakt && std::fabs(s - alpha) <= 1e-9L * std::max(s, alpha))
        return summeGegenNiveau(f.gesamt, f.spaltenSumme, f.zeilenSumme, von, bis, *alphaExakt) > 0;
    return ueber(s, alpha, f.zeilenSumme);
}

// The range of the p-value of the case: P(X <= x) or P(X >= x).
int pVon(const TFisherFall& f)
{
    return f.links ? 0 : f.x;
}
int pBis(const TFisherFall& f)
{
    // The upper end has to match max in fisherTestWahrscheinlichkeit, where the right tail starts.
    return f.links ? f.x : std::min(f.zeilenSumme, f.spaltenSumme);
}

// P(X = k) for every k from 0 to n, from the probability at the mode by
// the ratios of neighbours (0 outside the support).
std::vector<long double> hypergeometrischeWerte(const TStochastikMethoden& v, int N, int K, int n)
{
    // One entry for each k up to n, even where k exceeds K, so callers can index by any count from
    // 0 to n. Entries not reached below stay 0.
    std::vector<long double> h(static_cast<std::size_t>(n) + 1, 0.0L);
    const int unten = std::max(0, n - (N - K));
    const int oben = std::min(n, K);
    if (unten > oben)
        return h;
    // The most probable count: N = 10, K = 4, n = 5 gives 6 * 5 / 12 = 2 after truncation.
    // Starting here matters for large tables, where a probability at the edge can underflow to 0
    // and the ratios could never lead away from 0 again.
    int modus = static_cast<int>((static_cast<long long>(n) + 1) * (K + 1) / (N + 2));
    modus = std::clamp(modus, unten, oben);
    const long double g = v.hypergeometrischeWahrscheinlichkeit(N, K, n, modus);
    h[static_cast<std::size_t>(modus)] = g;
    long double w = g;
    // Terms shrink away from the mode, so once w has underflowed to 0 the remaining ones stay 0
    // and the loop can stop.
    for (int k = modus; k < oben && w > 0; ++k) {
        w *= static_cast<long double>(K - k) * (n - k) / (static_cast<long double>(k + 1) * (N - K - n + k + 1));
        h[static_cast<std::size_t>(k) + 1] = w;
    }
    // The downward walk starts again from the mode; w still holds the last value of the upward
    // walk.
    w = g;
    for (int k = modus; k > unten && w > 0; --k) {
        w *= static_cast<long double>(k) * (N - K - n + k) / (static_cast<long double>(K - k + 1) * (n - k + 1));
        h[static_cast<std::size_t>(k) - 1] = w;
    }
    return h;
}

// Selects the row the test looks at: a1 and a2 for these cases, b1 and b2 for the others.
bool methodeA(int fall)
{
    return fall == 1 || fall == 2 || fall == 5 || fall == 6;
}

// Selects the column: a1 and b1 up to case 4, a2 and b2 from case 5 on.
bool merkmal1(int fall)
{
    return fall <= 4;
}

} // namespace

// Odd cases test the left tail (at most x), even ones the right tail (at least x). Case 7, for
// example, takes x = b2 with column sum a2 + b2, row sum b1 + b2 and the left tail.
TFisherFall fisherFall(int fall, int a1, int a2, int b1, int b2)
{
    TFisherFall f;
    f.gesamt = a1 + a2 + b1 + b2;
    f.links = fall % 2 == 1;
    // The order of this list has to agree with methodeA and merkmal1, otherwise x would not lie in
    // the row and column whose sums are used. The clamp keeps the index inside the list.
    const int x[] = {a1, a1, b1, b1, a2, a2, b2, b2};
    f.x = x[std::clamp(fall, 1, 8) - 1];
    f.spaltenSumme = merkmal1(fall) ? a1 + b1 : a2 + b2;
    f.zeilenSumme = methodeA(fall) ? a1 + a2 : b1 + b2;
    return f;
}

// Reports through meldung and returns false on failure. Each bad cell gets its own message, while
// the zero-sum checks run only as long as nothing has failed. Accepted tables have no empty row or
// column, so both row sums and both column sums are positive.
bool fisherMatrixOk(const TMatrix& m)
{
    bool ok = true;
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            const long double x = m[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            // The first comparison also catches NaN, which is unequal to itself.
            if (x != std::trunc(x) || x < 0) {
                meldung("Es dürfen nur nicht negative ganze Zahlen eingegeben werden");
                ok = false;
            }
        }
        if (ok && m[static_cast<std::size_t>(i)][0] + m[static_cast<std::size_t>(i)][1] == 0) {
            meldung("Es darf keine Nullzeile vorkommen");
            ok = false;
        }
    }
    if (ok && (m[0][0] + m[1][0] == 0 || m[0][1] + m[1][1] == 0)) {
        meldung("Es darf keine Nullspalte vorkommen");
        ok = false;
    }
    return ok;
}

// Returns the p-value of the observed count and sets l and r to the ends of the rejection region;
// erste receives the probability of the outermost count, used when the region is empty. Terms are
// added from the outer end inwards, and the first k whose sum passes alpha is the first count
// outside the region. For the table 1, 4, 4, 1 in case 1 at alpha = 0.05, P(X=0) = 1/252 stays
// below and 26/252 = 0.103 passes, so r = 0 and p = 0.103.
long double fisherTestWahrscheinlichkeit(const TStochastikMethoden& v, int fall, int a1, int a2, int b1, int b2,
                                         long double alpha, int& l, int& r, long double& erste,
                                         const std::optional<mpq_class>& alphaExakt)
{
    const TFisherFall f = fisherFall(fall, a1, a2, b1, b2);
    const int n = f.zeilenSumme;
    const std::vector<long double> h = hypergeometrischeWerte(v, f.gesamt, f.spaltenSumme, n);
    const auto hk = [&h](int k) { return h[static_cast<std::size_t>(k)]; };
    long double s = 0;
    bool gefunden = false;
    long double p = 0;
    if (f.links) {
        l = 0;
        r = n;
        erste = hk(0);
        for (int k = 0; k <= n; ++k) {
            s += hk(k);
            if (!gefunden && summeUeber(f, 0, k, s, alpha, alphaExakt)) {
                // Becomes -1 when P(X=0) alone passes the level, which
                // linkerAblehnungsBereichFisher reads as an empty region.
                r = k - 1;
                gefunden = true;
            }
            if (k == f.x)
                p = s;
            // Both results are needed before stopping: the sum must have passed the level and must
            // also have reached x, in whichever order that happens.
            if (gefunden && k >= f.x)
                break;
        }
        return p;
    }
    const int max = std::min(n, f.spaltenSumme);
    r = max;
    l = 0;
    erste = hk(max);
    for (int k = max; k >= 0; --k) {
        s += hk(k);
        if (!gefunden && summeUeber(f, k, max, s, alpha, alphaExakt)) {
            // Becomes max + 1 when P(X=max) alone passes the level; rechterAblehnungsBereichFisher
            // tests for exactly that value.
            l = k + 1;
            gefunden = true;
        }
        if (k == f.x)
            p = s;
        if (gefunden && k <= f.x)
            break;
    }
    return p;
}

// Returns the result as separate text lines; fisherBerechnen appends the rejection region as the
// last one.
std::vector<std::string> fisherErgebnisse(int fall, int a1, int a2, int b1, int b2, long double p,
                                          long double niveau, const std::optional<mpq_class>& niveauExakt)
{
    const TFisherFall f = fisherFall(fall, a1, a2, b1, b2);
    const std::string methode = methodeA(fall) ? "A" : "B";
    const std::string andere = methodeA(fall) ? "B" : "A";
    const std::string merkmal = merkmal1(fall) ? "1" : "2";
    std::vector<std::string> z1{
        "Unter der Hypothese, dass kein Unterschied zwischen den Methoden besteht,",
        "beträgt die Wahrscheinlichkeit, dass von " + z(f.zeilenSumme) + " mit der Methode " + methode,
        std::string(f.links ? "behandelten Personen höchstens " : "behandelten Personen mindestens ") + z(f.x) +
            " das Merkmal " + merkmal + " aufweisen, " + floatToDezimalStr(p) + "."};
    // A p-value equal to the level still counts as rejection. The test uses the same comparison as
    // the search for the region, so a borderline x is not judged differently in the two texts.
    const bool abgelehnt = !summeUeber(f, pVon(f), pBis(f), p, niveau, niveauExakt);
    z1.push_back(abgelehnt ? "Da diese Wahrscheinlichkeit nicht größer als das Signifikanzniveau ist, kann die "
                             "Hypothese signifikant abgelehnt werden."
                           : "Da diese Wahrscheinlichkeit größer als das Signifikanzniveau ist, kann die Hypothese "
                             "nicht signifikant abgelehnt werden.");
    // The appended n turns "kleinere" into "kleineren", the ending needed after "keine".
    z1.push_back("Die Methode " + methode + " liefert bzgl. Merkmal " + merkmal + (abgelehnt ? " " : " keine ") +
                 "signifikant " + (f.links ? "kleinere" : "größere") + (abgelehnt ? "" : "n") +
                 " Zahlen als die Methode " + andere + ".");
    return z1;
}

// r is the last count inside the region and may be -1. Up to three elements are listed in full;
// from r = 3 on the set is shortened with dots.
std::string linkerAblehnungsBereichFisher(int r, long double erste)
{
    switch (r) {
    case -1: return "Es existiert kein Ablehnungsbereich, da P(X=0)=" + floatToDezimalStr(erste);
    case 0: return "Ablehnungsbereich = {0}";
    case 1: return "Ablehnungsbereich = {0,1}";
    case 2: return "Ablehnungsbereich = {0,1,2}";
    default: return "Ablehnungsbereich = {0,...," + z(r) + "}";
    }
}

// Expects l and r from a right-tail run, where r equals max. The short forms count back from r:
// with max = 5 and l = 4 the text is {4,5}.
std::string rechterAblehnungsBereichFisher(int fall, int l, int r, int a1, int a2, int b1, int b2,
                                           long double erste)
{
    const TFisherFall f = fisherFall(fall, a1, a2, b1, b2);
    const int max = std::min(f.zeilenSumme, f.spaltenSumme);
    if (l == max + 1)
        return "Es existiert kein Ablehnungsbereich, da P(X=" + z(max) + ")=" + floatToDezimalStr(erste);
    if (l == max)
        return "Ablehnungsbereich = {" + z(r) + "}";
    if (l == max - 1)
        return "Ablehnungsbereich = {" + z(r - 1) + "," + z(r) + "}";
    if (l == max - 2)
        return "Ablehnungsbereich = {" + z(r - 2) + "," + z(r - 1) + "," + z(r) + "}";
    return "Ablehnungsbereich = {" + z(l) + ",...," + z(r) + "}";
}

// obereGrenze is read only for the right tail and must then be the largest possible count, which
// the test leaves in r. For the left tail r holds the critical value instead, and the sum is
// written from 0 up to x.
std::vector<std::string> fisherLoesungsweg(int fall, int a1, int a2, int b1, int b2, int obereGrenze,
                                           long double p, long double niveau,
                                           const std::optional<mpq_class>& niveauExakt)
{
    const TFisherFall f = fisherFall(fall, a1, a2, b1, b2);
    const int n = f.zeilenSumme;
    const int x = f.x;
    const int s1 = a1 + b1;
    const int s2 = a2 + b2;
    const std::string M = methodeA(fall) ? "die Methode A " : "die Methode B ";
    const std::string W = methodeA(fall) ? "auf die Methode A angewandt wurde" : "auf die Methode B angewandt wurde";
    const std::string F = merkmal1(fall) ? "bzgl. des Merkmals 1 " : "bzgl. des Merkmals 2 ";
    const std::string G = merkmal1(fall) ? " das Merkmal 1 aufweisen" : " das Merkmal 2 aufweisen";
    const std::string H = f.links ? "signifikant kleinere Zahlen" : "signifikant größere Zahlen";
    const std::string keineH = f.links ? "keine signifikant kleineren Zahlen" : "keine signifikant größeren Zahlen";
    // mit and ohne are the column totals with and without the tested feature, the K and N - K of
    // the formula printed below.
    const int mit = merkmal1(fall) ? s1 : s2;
    const int ohne = merkmal1(fall) ? s2 : s1;
    const std::string mitNr = merkmal1(fall) ? "1" : "2";
    const std::string ohneNr = merkmal1(fall) ? "2" : "1";
    std::string summe;
    if (f.links) {
        if (x == 0)
            summe = "P(X=0)";
        else if (x == 1)
            summe = "P(X=0) + P(X=1)";
        else if (x == 2)
            summe = "P(X=0) + P(X=1)+P(X=2)";
        else
            summe = "P(X=0) + P(X=1)+..+P(X=" + z(x) + ")";
    } else {
        // Ranges of up to three terms are written out. With x = 3 and an upper limit of 5 that
        // gives P(X=3)+P(X=4)+P(X=5); longer ones show two terms, dots and the last.
        const int o = obereGrenze;
        if (o == x)
            summe = "P(X=" + z(x) + ")";
        else if (o == x + 1)
            summe = "P(X=" + z(x) + ")+P(X=" + z(x + 1) + ")";
        else if (o == x + 2)
            summe = "P(X=" + z(x) + ")+P(X=" + z(x + 1) + ")+P(X=" + z(x + 2) + ")";
        else
            summe = "P(X=" + z(x) + ") + P(X=" + z(x + 1) + ")+..+P(X=" + z(o) + ")";
    }
    const std::string N = z(f.gesamt);
    return {
        "Die Zahlen in der Vierfeldertafel seien Personenanzahlen.",
        "Die Gesamtzahl der Personen beträgt dann " + N + ".",
        "Es soll getestet werden, ob " + M + F + H + " liefert.",
        "Gibt es keinen Unterschied zwischen den beiden Methoden, so sind die Merkmalsanzahlen unabhängig von der "
        "angewandten Methode.",
        "Sei X die Anzahl der Personen, " + W + " und " + G + ".",
        "Dann gilt P(X=k) = (" + z(mit) + " über k)*(" + z(ohne) + " über " + z(n) + "-k)/(" + N + " über " + z(n) +
            ")",
        "(k>=" + z(n - ohne) + ")",
        "Begründung:",
        "Die Gesamtzahl der Möglichkeiten beträgt (" + N + " über " + z(n) + "), da aus " + N + " Personen " + z(n) +
            " ausgewählt wurden, auf " + M + " angewandt wurde.",
        "Die Anzahl der günstigen Möglichkeiten berechnet sich wie folgt:",
        "Von den " + z(mit) + " Personen mit Merkmal " + mitNr + " müssen k und von den " + z(ohne) +
            " Personen mit Merkmal " + ohneNr + " " + z(n) + "-k ausgewählt werden.",
        "Die Wahrscheinlichkeit, dass von " + z(n) + " für " + M + " ausgewählten Personen " +
            (f.links ? "höchstens " : "mindestens ") + z(x) + " Person/en " + G + ", beträgt dann " + summe + " =" +
            floatToDezimalStr(p),
        !summeUeber(f, pVon(f), pBis(f), p, niveau, niveauExakt) ? "Diese Wahrscheinlichkeit ist nicht größer als das Signifikanzniveau, so dass " + M + F + H +
                          " liefert."
                    : "Diese Wahrscheinlichkeit ist größer als das Signifikanzniveau, so dass " + M + F + keineH +
                          " liefert."};
}

// Table errors have already been shown by fisherMatrixOk, so that path returns without setting
// fehler; the later checks put their text there. ok is set to true only after all checks have
// passed.
TFisherEingabe fisherEingabePruefen(const TMatrix& m, const std::string& alphaText)
{
    TFisherEingabe e;
    if (!fisherMatrixOk(m))
        return e;
    // Decided on the typed value: 0,5+10^(-20) is above 0,5, 10^(-20) above 0.
    TGetippteZahl alpha;
    // Reading comes first, since the range check needs the parsed value. The last condition also
    // refuses a level whose long double value is 0 although the typed number is positive, because
    // the sums are compared with that value.
    if (!getipptLesen(alphaText, alpha) || !getipptZwischen(alpha, 0, false, mpq_class(1, 2), true) ||
        !(alpha.wert > 0)) {
        e.fehler = feldMeldung(alphaText, "Das Signifikanzniveau muss größer 0 und höchstens 0,5 sein");
        return e;
    }
    const auto zahl = [&m](int i, int j) {
        return static_cast<long long>(m[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
    };
    // Added up in long double and checked before the conversions below. As no cell is negative,
    // the limit on the total bounds each cell too; converting an unbounded value to an integer
    // type would be undefined.
    if (m[0][0] + m[0][1] + m[1][0] + m[1][1] > fisherGesamtGrenze) {
        e.fehler = "Die Gesamtsumme darf nicht größer als 20000 sein";
        return e;
    }
    e.a1 = static_cast<int>(zahl(0, 0));
    e.a2 = static_cast<int>(zahl(0, 1));
    e.b1 = static_cast<int>(zahl(1, 0));
    e.b2 = static_cast<int>(zahl(1, 1));
    e.alpha = alpha.wert;
    e.alphaExakt = alpha.exakt;
    e.ok = true;
    return e;
}

// The test has to run first: it fills r.l, r.r and erste, which the text functions then take as
// input.
TFisherErgebnis fisherBerechnen(const TStochastikMethoden& v, int fall, const TFisherEingabe& e)
{
    TFisherErgebnis r;
    long double erste = 0;
    r.p = fisherTestWahrscheinlichkeit(v, fall, e.a1, e.a2, e.b1, e.b2, e.alpha, r.l, r.r, erste, e.alphaExakt);
    r.ergebnisse = fisherErgebnisse(fall, e.a1, e.a2, e.b1, e.b2, r.p, e.alpha, e.alphaExakt);
    r.ergebnisse.push_back(fall % 2 == 1 ? linkerAblehnungsBereichFisher(r.r, erste)
                                         : rechterAblehnungsBereichFisher(fall, r.l, r.r, e.a1, e.a2, e.b1, e.b2,
                                                                          erste));
    // r.r serves as the upper summation limit here, which is meaningful in the right-tail cases,
    // the only ones that read it.
    r.loesungsweg = fisherLoesungsweg(fall, e.a1, e.a2, e.b1, e.b2, r.r, r.p, e.alpha, e.alphaExakt);
    return r;
}
