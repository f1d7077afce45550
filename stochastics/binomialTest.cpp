// The binomial significance tests and the sign test of the statistics
// object: rejection bounds, the region texts with the type-1 error, the
// type-2 error table and the explanation of the sign test.

#include "stochastics/statistikUnit.h"

#include "core/Utils.h"
#include "stochastics/stochastikUnit.h"

namespace {

std::string ganz(int n)
{
    return floatToDezimalStr(static_cast<long double>(n));
}

std::string bereich(int a, int b)
{
    return "[" + ganz(a) + ";" + ganz(b) + "]";
}

// All outcomes 0 to n are accepted, so a true hypothesis cannot be rejected and the type-1 error
// is 0.
TTestBereiche keinAblehnungsbereich(int n)
{
    return {"Es existiert kein Ablehnungsbereich", "Annahmebereich: " + bereich(0, n), "0", false};
}

// The counterpart: every outcome leads to rejection, so the type-1 error is 1.
TTestBereiche keinAnnahmebereich(int n)
{
    return {"Ablehnungsbereich: " + bereich(0, n), "Es existiert kein Annahmebereich", "1", false};
}

} // namespace

// Splits the level evenly between the two tails, so 0,05 leaves 0,025 for each side. The bounds go
// to the caller's variables; binomialTest passes the members signifikanzLinks and
// signifikanzRechts.
void TStatistikMethoden::ablehnungsbereichBinomial(const TStochastikMethoden& v, int n, long double p,
                                                   long double niveau, int& linkeGrenze,
                                                   int& rechteGrenze) const
{
    linkeGrenze = v.grenzeLinkerBereichBinomial(n, p, niveau / 2);
    rechteGrenze = v.grenzeRechterBereichBinomial(n, p, niveau / 2);
}

// Returns the region texts and sets l and r to the ends of the acceptance region.
// signifikanzRechts is the first value of the right rejection region and signifikanzLinks the last
// of the left one: for n=10 a right bound of 9 rejects [9;10] and accepts [0;8]. A one-sided test
// leaves the other bound as it was. The display methods clear ablehnungVorhanden and
// annahmeVorhanden but do not set them, so both have to be true beforehand.
TTestBereiche TStatistikMethoden::binomialTest(const TStochastikMethoden& v, TTestSeite seite, int n,
                                               long double p, long double niveau, int& l, int& r)
{
    switch (seite) {
    case TTestSeite::rechts:
        signifikanzRechts = v.grenzeRechterBereichBinomial(n, p, niveau);
        l = 0;
        r = signifikanzRechts - 1;
        return binomialTestAnzeigeRechts(v, n, r, p);
    case TTestSeite::links:
        signifikanzLinks = v.grenzeLinkerBereichBinomial(n, p, niveau);
        l = signifikanzLinks + 1;
        r = n;
        return binomialTestAnzeigeLinks(v, n, l, p);
    case TTestSeite::zweiseitig:
        ablehnungsbereichBinomial(v, n, p, niveau, signifikanzLinks, signifikanzRechts);
        l = signifikanzLinks + 1;
        r = signifikanzRechts - 1;
        return binomialTestAnzeigeMittig(v, n, l, r, p);
    }
    return {};
}

// The bound n+1 stands for an empty rejection region and 0 for one that covers everything. Both
// are caught first, since bereich would otherwise print an interval such as [11;10] for n=10.
TTestBereiche TStatistikMethoden::binomialTestAnzeigeRechts(const TStochastikMethoden& v, int n, int r,
                                                            long double p)
{
    const int R = signifikanzRechts;
    if (R == n + 1) {
        ablehnungVorhanden = false;
        return keinAblehnungsbereich(n);
    }
    if (R == 0) {
        annahmeVorhanden = false;
        return keinAnnahmebereich(n);
    }
    // The type-1 error is the probability of R to n hits under the hypothesis p, which can lie
    // below the requested level because the hits are whole numbers.
    return {"Ablehnungsbereich: " + bereich(R, n), "Annahmebereich: " + bereich(0, r),
            floatToDezimalStr(v.binomialBereichsWahrscheinlichkeit(n, R, n, p)), false};
}

// Mirror image of the right-sided case: here -1 stands for an empty rejection region and n for one
// that covers everything.
TTestBereiche TStatistikMethoden::binomialTestAnzeigeLinks(const TStochastikMethoden& v, int n, int l,
                                                           long double p)
{
    const int L = signifikanzLinks;
    if (L == -1) {
        ablehnungVorhanden = false;
        return keinAblehnungsbereich(n);
    }
    if (L == n) {
        annahmeVorhanden = false;
        return keinAnnahmebereich(n);
    }
    return {"Ablehnungsbereich: " + bereich(0, L), "Annahmebereich: " + bereich(l, n),
            floatToDezimalStr(v.binomialBereichsWahrscheinlichkeit(n, 0, L, p)), false};
}

// Sorts out the degenerate pairs of bounds before the general text with two rejection regions. The
// tests build on one another: once both special pairs with L=-1 are gone, L=-1 means that just the
// right region exists, and R=n+1 after that means just the left one.
TTestBereiche TStatistikMethoden::binomialTestAnzeigeMittig(const TStochastikMethoden& v, int n, int l,
                                                            int r, long double p)
{
    const int L = signifikanzLinks;
    const int R = signifikanzRechts;
    if (L == n) {
        annahmeVorhanden = false;
        return keinAnnahmebereich(n);
    }
    if (L == -1 && R == n + 1) {
        ablehnungVorhanden = false;
        TTestBereiche b = keinAblehnungsbereich(n);
        // The two-sided test alone locks the button here; the one-sided tests return the same
        // texts with it unlocked.
        b.ablehnungsKnopfSperren = true;
        return b;
    }
    if (L == -1 && R == 0) {
        annahmeVorhanden = false;
        return keinAnnahmebereich(n);
    }
    if (L == -1)
        return {"Ablehnungsbereich: " + bereich(R, n), "Annahmebereich: " + bereich(0, r),
                floatToDezimalStr(v.binomialBereichsWahrscheinlichkeit(n, R, n, p)), false};
    if (R == n + 1)
        return {"Ablehnungsbereich: " + bereich(0, L), "Annahmebereich: " + bereich(L + 1, n),
                floatToDezimalStr(v.binomialBereichsWahrscheinlichkeit(n, 0, L, p)), false};
    // The left region ends at L and the right one starts at R, so with L=4 and R=5 no value is
    // left between them to accept.
    if (R == 0 || R == L || R == L + 1) {
        annahmeVorhanden = false;
        return keinAnnahmebereich(n);
    }
    // For n=10, L=1 and R=9 the text names [0;1] and [9;10] as rejection regions and [2;8] as
    // acceptance region. The two tails do not overlap, so their probabilities may be added.
    return {"Ablehnungsbereich: " + bereich(0, L) + " und " + bereich(R, n), "Annahmebereich: " + bereich(l, r),
            floatToDezimalStr(v.binomialBereichsWahrscheinlichkeit(n, 0, L, p) +
                              v.binomialBereichsWahrscheinlichkeit(n, R, n, p)),
            false};
}

// Lists the probability that the number of hits falls into the acceptance region l to r if the
// true probability is p. Expects l and r as binomialTest set them; the result has a heading and
// eleven rows.
TFehlerArt2Tabelle TStatistikMethoden::fehlerArt2Signifikanz(const TStochastikMethoden& v, int n, int l,
                                                             int r) const
{
    TFehlerArt2Tabelle t;
    t.push_back({"Tatsächliches p", "Fehler 2. Art"});
    for (int i = 0; i <= 10; ++i) {
        // Dividing the counter avoids the rounding that repeated adding of 0.1 would pile up, so
        // the last row is exactly 1.
        const long double p = static_cast<long double>(i) / 10;
        t.push_back({floatToDezimalStr(p), floatToDezimalStr(v.binomialBereichsWahrscheinlichkeit(n, l, r, p))});
    }
    return t;
}

// Words the sign test after binomialTest has run, because it reads ablehnungVorhanden. anz is the
// number of persons without ties and serves as n of the binomial distribution.
std::vector<std::string> TStatistikMethoden::vorzeichenText(TTestSeite seite, int anz, int positiv,
                                                            const std::string& eingefuegt) const
{
    std::vector<std::string> z = {
        "Beispielgebundene Erläuterung:",
        "Eine Anzahl Personen bearbeitet einen 1. Test und danach einen 2. Test.",
        "Die erzielten Punkte werden für jede Person als Wertepaare (1. Wert;2. Wert) angegeben.",
        "Im vorliegenden Fall hat/haben " + ganz(positiv) + " Person/en beim 2. Test mehr Punkte erzielt als beim 1. Test.",
        "Personen, die in beiden Tests dieselbe Punktzahl erzielt haben, werden nicht gezählt, so dass von " +
            ganz(anz) + " Personen ausgegangen wird.",
        "Es wird die Hypothese aufgestellt, dass es zwischen den beiden Tests für eine Person keinen Unterschied "
        "in den erzielten Punkten gibt - bzw. dass die Tests gleich schwer sind.",
        "Sei X die Anzahl der Personen, die im 2. Test eine höhere Punktzahl erzielen.",
        "X ist binomialverteilt mit n=" + ganz(anz) + " und p=0,5",
    };
    // eingefuegt carries the decision: empty means rejected, any other text is the negation. It is
    // placed directly before "abzulehnen" and "signifikant", so it must bring its own trailing
    // space.
    const bool angenommen = !eingefuegt.empty();
    const std::string d = angenommen ? "Da die Anzahl der positiven Vorzeichen im Annahmebereich liegt,"
                                     : "Da die Anzahl der positiven Vorzeichen im Ablehnungsbereich liegt,";
    const std::string a = "Die Hypothese ist also " + eingefuegt + "abzulehnen";
    std::string entscheidung;
    switch (seite) {
    case TTestSeite::zweiseitig:
        z.push_back("Die Gegenhypothese lautet dann: Es gibt einen Unterschied in den erzielten Punkten.");
        entscheidung = d + " gibt es " + (angenommen ? "keinen" : "einen") +
                       " signifikanten Unterschied zwischen den in den beiden Tests erzielten Punkten.";
        break;
    case TTestSeite::links:
        z.push_back("Die Gegenhypothese lautet dann: Im 1. Test können mehr Punkte erzielt werden.");
        entscheidung = d + " sind die Punktwerte aus dem 1. Test " + eingefuegt +
                       "signifikant größer als die Punktwerte aus dem 2. Test.";
        break;
    case TTestSeite::rechts:
        z.push_back("Die Gegenhypothese lautet dann: Im 2. Test können mehr Punkte erzielt werden.");
        entscheidung = d + " sind die Punktwerte aus dem 2. Test " + eingefuegt +
                       "signifikant größer als die Punktwerte aus dem 1. Test.";
        break;
    }
    // Without a rejection region the prepared decision is dropped, since its sentence about the
    // position in a region would make no sense.
    if (ablehnungVorhanden) {
        z.push_back(entscheidung);
        z.push_back(a);
    } else {
        z.push_back("Die Hypothese - s.o. - ist auf dem angegebenen Niveau nicht abzulehnen, da es keinen "
                    "Ablehnungsbereich gibt.");
    }
    return z;
}
