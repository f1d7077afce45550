/*
 * Checks typed input and runs the binomial test, the sign test and the Bayes task on the shared
 * statistics object. Both tests take one path: they set the two region flags, let binomialTest
 * find the bounds in long double, and have grenzenExakt correct them in rational arithmetic from
 * the typed text. Decisions, tables and texts come only after that, because they depend on the
 * bounds and flags left in st. The Bayes task chains a check that loads st with the computation
 * that uses it.
 */
#include "stochastics/statistikAufgaben.h"

#include "core/Utils.h"
#include "stochastics/diskreteAufgaben.h"
#include "stochastics/getippteZahl.h"
#include "stochastics/stochastikUnit.h"

#include <cmath>

namespace {

std::string ganz(int n)
{
    return floatToDezimalStr(static_cast<long double>(n));
}

const char* const niveauFehler = "Das Signifikanzniveau muss größer als 0 und höchstens 0,5 sein";

// The bounds of the rejection region that binomialTest found in 80 bits,
// moved to where the exact p and level put them, with the displays of the
// moved bounds. False when a comparison is open.
bool grenzenExakt(TStatistikMethoden& st, const TStochastikMethoden& v, TTestSeite seite, int n, long double p,
                  const mpq_class& pExakt, const mpq_class& niveau, TTestBereiche& bereiche, int& l, int& r)
{
    // A two-sided test gives each tail half the level, so a typed 0,05 becomes exactly 1/40. The
    // explicit mpq_class gives both branches of the conditional one type.
    const mpq_class stufe = seite == TTestSeite::zweiseitig ? mpq_class(niveau / 2) : niveau;
    // The stored bounds are the starting points of the exact search. The bound of an untested side
    // keeps this value, so the comparison below reacts only to the tested side.
    int links = st.signifikanzLinks;
    int rechts = st.signifikanzRechts;
    if (seite != TTestSeite::rechts) {
        // An empty result leaves before anything in st, bereiche, l or r is changed.
        const std::optional<int> g = linkeBinomialGrenzeExakt(n, pExakt, stufe, links);
        if (!g)
            return false;
        links = *g;
    }
    if (seite != TTestSeite::links) {
        const std::optional<int> g = rechteBinomialGrenzeExakt(n, pExakt, stufe, rechts);
        if (!g)
            return false;
        rechts = *g;
    }
    // Nothing moved, so the displays, flags and l, r from binomialTest still hold.
    if (links == st.signifikanzLinks && rechts == st.signifikanzRechts)
        return true;
    st.signifikanzLinks = links;
    st.signifikanzRechts = rechts;
    // The flags may have been cleared for the old bounds. Without this reset, a region that exists
    // only with the moved bounds would stay marked as absent.
    st.ablehnungVorhanden = true;
    st.annahmeVorhanden = true;
    switch (seite) {
    case TTestSeite::rechts:
        l = 0;
        r = rechts - 1;
        bereiche = st.binomialTestAnzeigeRechts(v, n, r, p);
        break;
    case TTestSeite::links:
        l = links + 1;
        r = n;
        bereiche = st.binomialTestAnzeigeLinks(v, n, l, p);
        break;
    // The acceptance region is what lies strictly between the bounds: links = 1 and rechts = 9
    // give [2; 8]. With n = 10 and no rejection region, -1 and 11 give [0; 10].
    case TTestSeite::zweiseitig:
        l = links + 1;
        r = rechts - 1;
        bereiche = st.binomialTestAnzeigeMittig(v, n, l, r, p);
        break;
    }
    return true;
}

const char* const grenzeOffen =
    "Der Ablehnungsbereich ist nicht entscheidbar: P(X<=k) liegt für ein k zu nah beim Signifikanzniveau";

} // namespace

bool signifikanzNiveauLesen(const std::string& text, long double& niveau)
{
    // Decided on the typed value: 0,5+10^(-20) is above 0,5, 10^(-20) above 0.
    TGetippteZahl x;
    // The last condition looks at the rounded value: a positive term can still become 0 in long
    // double, and the numerics work with that value.
    if (!getipptLesen(text, x) || !getipptZwischen(x, 0, false, mpq_class(1, 2), true) || !(x.wert > 0))
        return false;
    niveau = x.wert;
    return true;
}

bool vorzeichenAnzahlLesen(const std::string& text, int& n)
{
    long double x = 0;
    // The range is checked before the cast, so the conversion to int cannot overflow; on failure n
    // stays untouched.
    if (!ganzeZahlLesen(text, x) || x <= 0 || x > vorzeichenTestGrenze)
        return false;
    n = static_cast<int>(x);
    return true;
}

TTestErgebnis binomialTestAufgabe(TStatistikMethoden& st, const TStochastikMethoden& v, TTestSeite seite,
                                  int n, const std::string& pText, const std::string& niveauText)
{
    TTestErgebnis e;
    if (constexpr int maxVersuche = 100000; n < 1 || n > maxVersuche) {
        e.fehler = anzahlFehler("n Versuche", 1, maxVersuche);
        return e;
    }
    // p in (0; 1) on the typed value.
    TGetippteZahl pZahl;
    // The rounded value must lie inside (0; 1) too: 1 - 10^(-30) passes the exact check but is 1
    // in 80 bits.
    if (!getipptLesen(pText, pZahl) || !getipptZwischen(pZahl, 0, false, 1, false) || !(pZahl.wert > 0 && pZahl.wert < 1)) {
        e.fehler = feldMeldung(pText, "Die Erfolgswahrscheinlichkeit muss eine Zahl zwischen 0 bis 1 sein");
        return e;
    }
    const long double p = pZahl.wert;
    long double niveau = 0;
    if (!signifikanzNiveauLesen(niveauText, niveau)) {
        e.fehler = feldMeldung(niveauText, niveauFehler);
        return e;
    }
    e.balkenErfolg = rundeInteger(p * 100);
    e.balkenNiveau = rundeInteger(niveau * 100);
    // Both flags must be set before binomialTest, which only clears them; a leftover false from an
    // earlier test would otherwise survive.
    st.ablehnungVorhanden = true;
    st.annahmeVorhanden = true;
    int l = 0;
    int r = 0;
    e.bereiche = st.binomialTest(v, seite, n, p, niveau, l, r);
    // The bounds on the typed p and level.
    const std::optional<mpq_class> niveauExakt = getipptExakt(niveauText);
    // Exact correction needs both p and the level as rationals. If either has none, the long
    // double bounds stand.
    if (pZahl.exakt && niveauExakt &&
        !grenzenExakt(st, v, seite, n, p, *pZahl.exakt, *niveauExakt, e.bereiche, l, r)) {
        // Drops the slider positions and regions already filled in, so that the message is
        // returned alone.
        e = TTestErgebnis{};
        e.fehler = grenzeOffen;
        return e;
    }
    // Uses l and r after a possible correction; without an acceptance region the table stays
    // empty.
    if (st.annahmeVorhanden)
        e.fehlerArt2 = st.fehlerArt2Signifikanz(v, n, l, r);
    e.zeichnenMoeglich = n <= 500;
    return e;
}

TTestErgebnis vorzeichenTestAufgabe(TStatistikMethoden& st, const TStochastikMethoden& v, TTestSeite seite,
                                    const std::string& niveauText, const std::string& nText,
                                    const std::string& kText)
{
    TTestErgebnis e;
    long double niveau = 0;
    if (!signifikanzNiveauLesen(niveauText, niveau)) {
        e.fehler = feldMeldung(niveauText, niveauFehler);
        return e;
    }
    long double x = 0;
    if (!ganzeZahlLesen(nText, x) || x <= 0) {
        e.fehler = feldMeldung(nText, "n muss eine natürliche Zahl sein");
        return e;
    }
    // Larger n would overflow the counts and make the walks long.
    if (x > vorzeichenTestGrenze) {
        e.fehler = "n darf höchstens " + ganz(vorzeichenTestGrenze) + " sein";
        return e;
    }
    const int n = static_cast<int>(x);
    long double y = 0;
    // Comparing with x, already limited above, keeps k within 0 to n and makes the cast below fit.
    if (!ganzeZahlLesen(kText, y) || y < 0 || y > x) {
        e.fehler =
            feldMeldung(kText, "Die Anzahl der positiven Vorzeichen muss eine nicht negative ganze Zahl <= n sein");
        return e;
    }
    const int k = static_cast<int>(y);
    e.balkenNiveau = rundeInteger(niveau * 100);
    st.annahmeVorhanden = true;
    st.ablehnungVorhanden = true;
    int l = 0;
    int r = 0;
    // Under the null hypothesis a positive and a negative sign are equally likely, so the number
    // of positive signs follows B(n; 1/2).
    e.bereiche = st.binomialTest(v, seite, n, 0.5L, niveau, l, r);
    // The bounds on the typed level.
    if (const std::optional<mpq_class> niveauExakt = getipptExakt(niveauText);
        niveauExakt && !grenzenExakt(st, v, seite, n, 0.5L, mpq_class(1, 2), *niveauExakt, e.bereiche, l, r)) {
        e = TTestErgebnis{};
        e.fehler = grenzeOffen;
        return e;
    }
    e.testergebnis.push_back("Sollten die Daten aus Stichproben stammen, dann gilt: In der 2. Stichprobe sind " +
                             ganz(k) + " Wert/e größer und " + ganz(n - k) +
                             " Wert/e kleiner als in der 1. Stichprobe.");
    bool abgelehnt = false;
    std::string hypothese;
    switch (seite) {
    case TTestSeite::zweiseitig:
        // Both bounds belong to the rejection region. For n = 10 and level 0,05, P(X<=1) = 11/1024
        // is below 0,025 and P(X<=2) = 56/1024 above it, so the bounds are 1 and 9, and k = 9
        // rejects. Absent regions have the bounds -1 and n + 1, which no k reaches.
        abgelehnt = k <= st.signifikanzLinks || k >= st.signifikanzRechts;
        hypothese = "Die Hypothese, dass es keinen Unterschied zwischen den Stichprobenwerten gibt,";
        break;
    case TTestSeite::links:
        // A one-sided test may read only its own bound; the other can still come from an earlier
        // test.
        abgelehnt = k <= st.signifikanzLinks;
        hypothese = "Die Hypothese, dass die Werte der 1. Stichprobe nicht größer als die Werte der 2. Stichprobe sind,";
        break;
    case TTestSeite::rechts:
        abgelehnt = k >= st.signifikanzRechts;
        hypothese = "Die Hypothese, dass die Werte der 2. Stichprobe nicht größer als die Werte der 1. Stichprobe sind,";
        break;
    }
    const std::string nicht = abgelehnt ? "" : "nicht ";
    // Read only now, since grenzenExakt may have set the flag anew.
    if (st.ablehnungVorhanden)
        e.testergebnis.push_back(hypothese + " ist auf dem angegebenen Niveau " + nicht +
                                 "abzulehnen, da die Anzahl " + ganz(k) + " der positiven Vorzeichen " + nicht +
                                 "im Ablehnungsbereich liegt.");
    else
        e.testergebnis.push_back(hypothese +
                                 " ist auf dem angegebenen Niveau nicht abzulehnen, da es keinen Ablehnungsbereich gibt.");
    e.zeichnenMoeglich = n <= 100;
    e.erlaeuterung = st.vorzeichenText(seite, n, k, nicht);
    return e;
}

TBayesErgebnis bayesAufgabe(TStatistikMethoden& st, int n, int k, int i, const TBayesZeilen& zeilen)
{
    TBayesErgebnis e;
    // Must run first: it loads the inputs and the grid into st, from which bayesWahrscheinlichkeit
    // computes.
    e.fehler = st.bayesDatenOk(n, k, i, zeilen);
    if (!e.fehler.empty())
        return e;
    long double wert = 0;
    // On failure the message is already in e.fehler and ergebnis stays empty.
    if (!st.bayesWahrscheinlichkeit(wert, e.fehler))
        return e;
    e.ergebnis = floatToDezimalStr(wert);
    return e;
}
