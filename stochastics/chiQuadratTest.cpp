/*
 * Computes the chi-square statistic for a table of counts, either for the independence of rows and
 * columns or for the fit to given probabilities, and turns a statistic into the texts of a
 * decision. The table is first read from the grid into a matrix; a statistic function then checks
 * it, forms the expected counts and returns the test value with its degrees of freedom. Failed
 * checks are reported through meldung and end the computation before ok is set, so callers must
 * look at ok before using the numbers. The decision step takes the value and the degree as plain
 * arguments and compares them with the critical value for the typed significance level. The
 * functions share no state: a demonstration receives its steps as lists of grid cells and text
 * lines.
 */
#include "stochastics/chiQuadratTest.h"

#include "core/Utils.h"
#include "linalg2d/MatrixUnit.h"
#include "linalg2d/exakteMatrix.h"
#include "stochastics/getippteZahl.h"
#include "stochastics/gitterLesen.h"
#include "stochastics/statistikAufgaben.h"
#include "stochastics/stetigeVerteilungen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace {

using B = TBerechnungStatistik;

std::string zahl(long double x)
{
    return floatToDezimalStr(x);
}

// Counts and sums are shown truncated to whole numbers.
std::string ganz(long double x)
{
    // The goodness-of-fit demonstration shows its first step even after a failed check, so a cell
    // such as 2,7 can arrive here and appears as 2.
    return floatToDezimalStr(std::trunc(x));
}

std::string anzahl(std::size_t n)
{
    return floatToDezimalStr(static_cast<long double>(n));
}

// The 1-based number of the index i.
std::string nummer(std::size_t i)
{
    return anzahl(i + 1);
}

// The finite check has to be there because infinity equals its own rounding and would otherwise
// pass as a count.
bool nichtNegativGanz(long double x)
{
    return std::isfinite(x) && x == std::round(x) && x >= 0;
}

// Element j of a table row is a count: on its exact value where the row
// carries one, so that 5 + 10^(-30), whose 80-bit value is 5, is none.
bool nichtNegativGanz(const TVektorRN& zeile, std::size_t j)
{
    // The denominator test relies on the fraction being in lowest terms: 4/2 counts as whole when
    // it is stored as 2/1.
    if (const std::optional<mpq_class> q = exakteMatrix::wert(zeile, j))
        return sgn(*q) >= 0 && q->get_den() == 1;
    return nichtNegativGanz(zeile[j]);
}

// A class without data: its count is a whole number, 0 exactly.
bool leer(long double anzahl)
{
    return anzahl == 0;
}

// An expected count n*p is 0 exactly when n or p is; both are refused
// before (n > 0, 0 < p < 1), so an expected count of 10^(-19) is a count
// and its class adds its term (1 observed against 1,1*10^(-19) expected
// rejects the distribution). Only a product that fell below the range of
// the 80-bit numbers is 0 here; its term cannot be divided by.
bool erwartungLeer(long double erwartet)
{
    return erwartet == 0;
}

// The heads of a demonstration grid: the given head row, numbered rows
// 1 .. zeilen-2, "Summe" in column 0 of the last row, every other cell
// empty.
std::vector<TDemoZelle> demoKopf(int spalten, int zeilen, const std::vector<std::string>& kopfZeile)
{
    std::vector<TDemoZelle> z;
    // Cells are given as column, row, text. A head row shorter than the grid leaves the remaining
    // columns without a head cell, and a longer one is cut off.
    for (int s = 0; s < spalten && s < static_cast<int>(kopfZeile.size()); ++s)
        z.push_back({s, 0, kopfZeile[static_cast<std::size_t>(s)]});
    // With zeilen = 5 the rows 1 to 3 get their numbers and row 4 becomes the sum row.
    for (int r = 1; r < zeilen - 1; ++r)
        z.push_back({0, r, floatToDezimalStr(static_cast<long double>(r))});
    if (zeilen > 1)
        z.push_back({0, zeilen - 1, "Summe"});
    // Starts at column 1 and row 1 so that the heads set above are not overwritten by the blanks.
    for (int s = 1; s < spalten; ++s)
        for (int r = 1; r < zeilen; ++r)
            z.push_back({s, r, ""});
    return z;
}

void zeigen(const TChiDemo& demo, const TChiDemoSchritt& schritt)
{
    if (demo)
        demo(schritt);
}

} // namespace

std::vector<TDemoZelle> chiDemoKopf(int spalten, int zeilen)
{
    std::vector<std::string> kopf{"Merkmal"};
    // The character code 64 + s gives A for s = 1, so a table with three data columns (spalten =
    // 5) gets the heads Abs.H. A, Abs.H. B and Abs.H. C between Merkmal and Summe.
    for (int s = 1; s < spalten - 1; ++s)
        kopf.push_back(std::string("Abs.H. ") + static_cast<char>(64 + s));
    kopf.push_back("Summe");
    return demoKopf(spalten, zeilen, kopf);
}

// The goodness-of-fit test and the two normality tests share this four-column layout and differ in
// the head texts; a task without its own case gets the goodness-of-fit heads.
std::vector<TDemoZelle> chiAnpassungDemoKopf(TBerechnungStatistik aufgabe, int spalten, int zeilen)
{
    std::vector<std::string> kopf;
    switch (aufgabe) {
    case B::berechneTestAufNormalverteilung: kopf = {"Klasse", "Anzahl", "Theor. p", "p*Datenanzahl"}; break;
    case B::berechneTestAufNormalverteilungGraphisch: kopf = {"Klasse", "Anzahl", "Kumul. h", "z=inv(phi(h))"}; break;
    default: kopf = {"Merkmal", "Abs. Häuf.", "Theor. p", "Th. Häuf."}; break;
    }
    return demoKopf(spalten, zeilen, kopf);
}

// ---- reading the table ---------------------------------------------------------------

bool chiTafelLesen(TMatrixGitter& g, TChiQuadratTestArt art, TMatrix& m)
{
    // Goodness of fit uses columns 0 (observed count) and 1 (probability); the other kinds pass
    // the index of the last column, which max keeps from becoming -1 on a grid without columns.
    return gitterLesen(g, 0, art == TChiQuadratTestArt::anpassung ? 1 : std::max(g.colCount() - 1, 0), m);
}

// ---- independence ------------------------------------------------------------------

TChiStatistik chiTestGroesse(const TMatrix& alt, const TChiDemo& demo)
{
    TChiStatistik e;
    const std::size_t r = alt.size();
    // The first row sets the column count for the whole computation, so the rows must all be at
    // least that long.
    const std::size_t c = r > 0 ? alt[0].size() : 0;
    // An empty table returns without a message; the caller can tell from ok alone.
    if (r == 0 || c == 0)
        return e;
    // The demonstration grid has a head and a sum in each direction, hence two extra columns and
    // rows; data cell (i, j) is shown at column j + 1, row i + 1.
    const int spalten = static_cast<int>(c) + 2;
    const int zeilen = static_cast<int>(r) + 2;

    // Row sums; the first invalid cell or zero row ends the checks.
    bool fehler = false;
    TVektorRN zeilenSumme(r, 0);
    // Counts the rows that passed completely, so the demonstration shows no partial sum of a row
    // in which a check failed.
    std::size_t geprueft = 0;
    long double n = 0;
    for (std::size_t i = 0; i < r && !fehler; ++i) {
        for (std::size_t j = 0; j < c; ++j) {
            if (!nichtNegativGanz(alt[i], j)) {
                meldung("Fehler in der " + nummer(i) + ". Zeile und " + nummer(j) +
                        ". Spalte: Die Zelle muss eine nicht negative ganze Zahl enthalten");
                fehler = true;
                break;
            }
            zeilenSumme[i] += alt[i][j];
        }
        if (fehler)
            break;
        // A zero row would make its expected counts 0, and the statistic divides by them.
        if (zeilenSumme[i] == 0) {
            meldung("Fehler in der " + nummer(i) + ". Zeile: Eine Zeile mit nur Nullen ist nicht erlaubt");
            fehler = true;
            break;
        }
        n += std::trunc(zeilenSumme[i]);
        geprueft = i + 1;
    }
    // Shown before the return on failure, so the user still sees the sums of the rows before the
    // faulty one. The texts and cells are built only when there is a callback.
    if (demo) {
        TChiDemoSchritt s{spalten, zeilen, chiDemoKopf(spalten, zeilen), {"Es wird für jede Zeile die Summe gebildet"}};
        for (std::size_t i = 0; i < geprueft; ++i)
            s.zellen.push_back({spalten - 1, static_cast<int>(i) + 1, ganz(zeilenSumme[i])});
        zeigen(demo, s);
    }
    if (fehler)
        return e;

    TVektorRN spaltenSumme(c, 0);
    for (std::size_t j = 0; j < c && !fehler; ++j) {
        for (std::size_t i = 0; i < r; ++i)
            spaltenSumme[j] += alt[i][j];
        // A zero column would likewise give expected counts of 0, so it has to be refused before
        // the new table is formed.
        if (spaltenSumme[j] == 0) {
            meldung("Fehler in der " + nummer(j) + ". Spalte: Eine Spalte mit nur Nullen ist nicht erlaubt");
            fehler = true;
        }
    }
    if (demo) {
        // Only the first step carries the grid size and the heads; later steps pass 0, 0 and no
        // heads and add their cells to the grid already set up.
        TChiDemoSchritt s{0, 0, {}, {"Es wird für jede Spalte die Summe gebildet"}};
        for (std::size_t j = 0; j < c; ++j)
            s.zellen.push_back({static_cast<int>(j) + 1, zeilen - 1, ganz(spaltenSumme[j])});
        s.zellen.push_back({spalten - 1, zeilen - 1, ganz(n)});
        zeigen(demo, s);
    }
    if (fehler)
        return e;

    // Expected counts under independence. For the rows 10, 20 and 30, 40 the row sums are 30 and
    // 70, the column sums 40 and 60 and n is 100, which gives 12, 18 and 28, 42. The checks above
    // make all sums positive, so neither this division nor the one in the statistic meets a 0.
    TMatrix neu(r, TVektorRN(c, 0));
    for (std::size_t i = 0; i < r; ++i)
        for (std::size_t j = 0; j < c; ++j)
            neu[i][j] = zeilenSumme[i] * spaltenSumme[j] / n;
    if (demo) {
        TChiDemoSchritt s{0, 0, {},
                          {"Es wird eine neue Zahlentafel gebildet,", "indem für jedes Feld die zugehörige Zeilensumme",
                           "mit der zugehörigen Spaltensumme multipliziert und",
                           "durch die Gesamtsumme " + ganz(n) + " dividiert wird.",
                           "Beispiel (oben links): " + ganz(zeilenSumme[0]) + "*" + ganz(spaltenSumme[0]) + "/" +
                               ganz(n) + "=" + zahl(neu[0][0])}};
        for (std::size_t i = 0; i < r; ++i)
            for (std::size_t j = 0; j < c; ++j)
                s.zellen.push_back({static_cast<int>(j) + 1, static_cast<int>(i) + 1, zahl(neu[i][j])});
        zeigen(demo, s);
    }

    long double t = 0;
    bool kleinerVier = false;
    bool kleinerEins = false;
    for (std::size_t i = 0; i < r; ++i)
        for (std::size_t j = 0; j < c; ++j) {
            // In the example above each difference is 2 or -2, so the sum is 4/12 + 4/18 + 4/28 +
            // 4/42, about 0,794, with one degree of freedom.
            const long double d = alt[i][j] - neu[i][j];
            t += d * d / neu[i][j];
            // The two flags do not affect the statistic; they choose the hint at the end.
            kleinerVier = kleinerVier || neu[i][j] < 4;
            kleinerEins = kleinerEins || neu[i][j] < 1;
        }
    // A table with a single row or column gives degree 0, for which chiQuadratEntscheidung finds
    // no critical value.
    const int grad = static_cast<int>((r - 1) * (c - 1));
    if (demo) {
        const auto term = [&](std::size_t i, std::size_t j) {
            return "(" + ganz(alt[i][j]) + "-" + zahl(neu[i][j]) + ")^2/" + zahl(neu[i][j]);
        };
        zeigen(demo, {0, 0, {},
                      {"Seien alt[i,j] und neu[i,j] die Elemente der gegebenen", "und der neuen Zahlentafel.",
                       "Die Summe aller Terme (alt[i,j]-neu[i,j])^2/neu[i,j]", "ergibt die Testgröße.",
                       "T=" + term(0, 0) + "+...+" + term(r - 1, c - 1) + "=" + zahl(t),
                       "Der Freiheitsgrad ist: (zeilenanzahl-1)*(spaltenanzahl-1) = " + anzahl(r - 1) + "*" +
                           anzahl(c - 1) + " = " + anzahl(static_cast<std::size_t>(grad))}});
    }
    e.ok = true;
    e.test = t;
    e.grad = grad;
    // Degree 1 occurs only for a 2 by 2 table. The order matters: such a table with n of at least
    // 30 goes on to the next condition and can still get the hint about expected counts below 4. A
    // hint leaves ok and the result unchanged.
    if (grad == 1 && n < 30) {
        e.hinweise = {"Um gesicherte Aussagen zu erhalten, sollte bei einer Vierfeldertafel",
                      "die Summe der absoluten Häufigkeiten mindestens 30 betragen."};
    } else if (grad < 6 && kleinerVier) {
        e.hinweise = {"Um gesicherte Aussagen zu erhalten, sollte bei einem Freiheitsgrad",
                      "kleiner als 6 die Idealwerte mindestens 4 betragen.",
                      "Die Idealwerte können bei einer Demonstration eingesehen werden."};
    } else if (grad >= 6 && kleinerEins) {
        e.hinweise = {"Um gesicherte Aussagen zu erhalten, sollten bei einem Freiheitsgrad",
                      "größer als 5 die Idealwerte mindestens 1 betragen.",
                      "Die Idealwerte können bei einer Demonstration eingesehen werden."};
    }
    return e;
}

// ---- goodness of fit -----------------------------------------------------------------

TChiStatistik chiAnpassungTestGroesse(const TMatrix& tabelle, const TChiDemo& demo)
{
    TChiStatistik e;
    const std::size_t k = tabelle.size();
    if (k == 0 || tabelle[0].size() < 2)
        return e;
    const int zeilen = static_cast<int>(k) + 2;
    TVektorRN beobachtet(k);
    TVektorRN p(k);
    for (std::size_t i = 0; i < k; ++i) {
        beobachtet[i] = tabelle[i][0];
        p[i] = tabelle[i][1];
    }

    bool fehler = false;
    long double n = 0;
    for (std::size_t i = 0; i < k; ++i) {
        if (!nichtNegativGanz(tabelle[i], 0)) {
            meldung("Fehler in der " + nummer(i) +
                    ". Zeile und 1. Spalte: Die Zelle muss eine nicht negative ganze Zahl enthalten");
            fehler = true;
            break;
        }
        n += std::trunc(beobachtet[i]);
    }
    // The test of fehler prevents a second message when an invalid cell stopped the sum while it
    // was still 0. With n = 0 all expected counts would be 0.
    if (!fehler && n == 0) {
        meldung("Fehler in der 1. Spalte: Eine Spalte mit nur Nullen ist nicht erlaubt");
        fehler = true;
    }
    if (demo) {
        TChiDemoSchritt s{4, zeilen, chiAnpassungDemoKopf(B::berechneChiQuadratAnpassungstest, 4, zeilen),
                          {"Es wird die Gesamtsumme der absoluten Häufigkeiten gebildet.",
                           "Die Summe der theoretischen/erwarteten Wahrscheinlichkeiten p ist 1."}};
        for (std::size_t i = 0; i < k; ++i) {
            s.zellen.push_back({1, static_cast<int>(i) + 1, ganz(beobachtet[i])});
            s.zellen.push_back({2, static_cast<int>(i) + 1, zahl(p[i])});
        }
        s.zellen.push_back({1, zeilen - 1, ganz(n)});
        s.zellen.push_back({2, zeilen - 1, "1"});
        zeigen(demo, s);
    }
    if (fehler)
        return e;

    TVektorRN erwartet(k, 0);
    long double summe = 0;
    for (std::size_t i = 0; i < k; ++i) {
        // NaN is false in both comparisons, so it needs the finite check. The probabilities are
        // checked after the first demonstration step, which therefore shows them as typed.
        if (!std::isfinite(p[i]) || p[i] <= 0 || p[i] >= 1) {
            meldung("Fehler in der " + nummer(i) +
                    ". Zeile und 2. Spalte: Die Zelle muss eine Zahl zwischen 0 und 1 enthalten");
            return e;
        }
        erwartet[i] = n * p[i];
        summe += p[i];
    }
    // The tolerance allows for rounded input: three times 0,33333 sums to 0,99999 and passes,
    // three times 0,333 sums to 0,999 and is refused. The probabilities are not rescaled
    // afterwards.
    if (std::fabs(summe - 1) > 0.0001L) {
        meldung("Fehler in der 2. Spalte: Die Summe der relativen Anteile/Wahrscheinlichkeiten beträgt " +
                zahl(summe) + " - sie muss 1 betragen.");
        return e;
    }
    if (demo) {
        TChiDemoSchritt s{0, 0, {},
                          {"Es werden die theoretisch erwarteten absoluten Häufigkeiten berechnet,",
                           "indem jeweils die Gesamtsumme mit der theoretischen Wahrscheinlichkeit multipliziert wird.",
                           "Beispiel für den 1. Wert: " + ganz(n) + "*" + zahl(p[0]) + "=" + zahl(erwartet[0])}};
        for (std::size_t i = 0; i < k; ++i)
            s.zellen.push_back({3, static_cast<int>(i) + 1, zahl(erwartet[i])});
        s.zellen.push_back({3, zeilen - 1, ganz(n)});
        zeigen(demo, s);
    }

    // Example: the counts 18, 22, 20 with p = 0,25, 0,5, 0,25 have n = 60 and the expected counts
    // 15, 30, 15, so t = 9/15 + 64/30 + 25/15 = 4,4 with two degrees of freedom.
    long double t = 0;
    std::string zuKlein;
    for (std::size_t i = 0; i < k; ++i) {
        // For an observed 0 the term (0 - e)^2 / e is simply e, so it is added without a division
        // and also holds when e itself is 0.
        if (leer(beobachtet[i])) {
            t += erwartet[i];
        } else if (erwartungLeer(erwartet[i])) {
            zuKlein = "Die erwartete Häufigkeit ist im " + nummer(i) +
                      ". Intervall für ein sinnvolles Testergebnis zu klein. "
                      "Ändern Sie die Klasseneinteilung ab - ggf. sind die Daten unbrauchbar.";
        } else {
            const long double d = beobachtet[i] - erwartet[i];
            t += d * d / erwartet[i];
        }
    }
    // One message after the loop instead of one per class; a later class overwrites the text, so
    // the last one is named. The term of such a class is left out of t.
    if (!zuKlein.empty())
        meldung(zuKlein);
    // One degree is lost because the counts must add up to n; the probabilities are given, so none
    // is lost to estimated parameters.
    const int grad = static_cast<int>(k) - 1;
    if (demo) {
        const auto term = [&](std::size_t i) {
            return "(" + ganz(beobachtet[i]) + "-" + zahl(erwartet[i]) + ")^2/" + zahl(erwartet[i]);
        };
        zeigen(demo, {0, 0, {},
                      {"Seien beobachtet[i] und erwartet[i] die beobachteten bzw. erwarteten absoluten Häufigkeiten.",
                       "Die Summe aller Terme (beobachtet[i]-erwartet[i])^2/erwartet[i]", "ergibt die Testgröße.",
                       "T=" + term(0) + "+...+" + term(k - 1) + "=" + zahl(t),
                       "Der Freiheitsgrad ist: Anzahl der absoluten Häufigkeiten - 1 = " + anzahl(k - 1)}});
    }
    e.ok = true;
    e.test = t;
    e.grad = grad;
    return e;
}

// ---- critical value and decision -----------------------------------------------------

long double chiKritischerWert(long double niveau, int grad)
{
    // The test rejects large values only, so the whole level lies in the upper tail: level 0,05
    // asks for the 0,95 quantile, about 3,84 for one degree of freedom.
    return stetigeVerteilungen::chiQuadratQuantil(1 - niveau, grad);
}

// Reads the level, finds the critical value and then words the result for the kind of test. An
// unreadable level fills fehler and returns at once; normal is read only for the normality test.
TChiEntscheidung chiQuadratEntscheidung(TChiQuadratTestArt art, long double test, int grad,
                                        const std::string& niveauText, const TChiNormalAnnahme& normal)
{
    TChiEntscheidung e;
    long double niveau = 0;
    if (!signifikanzNiveauLesen(niveauText, niveau)) {
        e.fehler = feldMeldung(niveauText, "Das Signifikanzniveau muss größer 0 und höchstens 0,5 sein");
        return e;
    }
    // The level as a whole percentage, 5 for 0,05.
    e.balkenNiveau = rundeInteger(niveau * 100);
    // A degree below 1 skips the quantile and gives 0, which the next check turns into the text
    // that the ranges could not be determined; kritischGefunden is then not set and fehler stays
    // untouched.
    const long double c = grad >= 1 ? chiKritischerWert(niveau, grad) : 0;
    if (!std::isfinite(c) || c <= 0) {
        e.bereich1 = "Die Bereiche konnten nicht bestimmt werden";
        return e;
    }
    e.kritisch = c;
    e.kritischGefunden = true;
    // Rounded for display only; the comparison below uses the full value, so a statistic very
    // close to the limit is judged by digits the text does not show.
    const std::string grenze = floatToStrGerundet(6, c);
    e.bereich1 = "Ablehnungsbereich: Testgröße > " + grenze;
    e.bereich2 = "Annahmebereich: Testgröße <= " + grenze;
    // Equality counts as acceptance, matching the <= in the text of the acceptance range.
    const bool angenommen = test <= c;
    switch (art) {
    case TChiQuadratTestArt::unabhaengig:
        if (angenommen)
            e.testergebnis = {"Die Hypothese, dass Gruppenzugehörigkeit und Merkmale unabhängig voneinander sind, ist "
                              "auf dem angegebenen Signifikanzniveau nicht zu verwerfen, da die Testgröße im "
                              "Annahmebereich liegt.",
                              "Die Merkmalsverteilung unterscheidet sich in den Gruppen nicht signifikant."};
        else
            e.testergebnis = {"Die Hypothese, dass Gruppenzugehörigkeit und Merkmale unabhängig voneinander sind, ist "
                              "auf dem angegebenen Signifikanzniveau zu verwerfen, da die Testgröße im "
                              "Ablehnungsbereich liegt.",
                              "Die Merkmalsverteilung unterscheidet sich in den Gruppen signifikant."};
        break;
    case TChiQuadratTestArt::anpassung:
        e.testergebnis = {std::string("Die Hypothese, dass die empirischen Häufigkeiten zu den theoretischen "
                                      "Wahrscheinlichkeiten passen, ist auf dem angegebenen Signifikanzniveau ") +
                              (angenommen ? "nicht zu verwerfen, da die Testgröße im Annahmebereich liegt."
                                          : "zu verwerfen, da die Testgröße im Ablehnungsbereich liegt."),
                          "Zwischen den empirischen Häufigkeiten und den theoretischen Wahrscheinlichkeiten",
                          angenommen ? "gibt es keinen signifikanten Unterschied."
                                     : "gibt es einen signifikanten Unterschied."};
        break;
    case TChiQuadratTestArt::normalverteilt:
        // Replaces the acceptance range written above, so this test shows the rejection range
        // together with the density of the tested distribution.
        e.bereich2 = "Getestete Verteilung: " + normal.dichte;
        // Mean and deviation are named only on acceptance; the rejection text speaks of normally
        // distributed data in general.
        if (angenommen)
            e.testergebnis = {"Die Hypothese, dass die eingegebenen Daten normalverteilt mit dem Erwartungswert " +
                              zahl(normal.erwartungswert) + " und der Standardabweichung " + zahl(normal.abweichung) +
                              " sind, ist auf dem angegebenen Signifikanzniveau nicht zu verwerfen, da die "
                              "Testgröße im Annahmebereich liegt."};
        else
            e.testergebnis = {"Die Hypothese, dass die eingegebenen Daten normalverteilt sind, ist auf dem "
                              "angegebenen Signifikanzniveau zu verwerfen, da die Testgröße im Ablehnungsbereich "
                              "liegt."};
        break;
    }
    return e;
}
