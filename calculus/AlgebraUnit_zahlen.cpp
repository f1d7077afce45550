// The number-theory routines of the algebra controller: prime factors,
// the sieve of Eratosthenes, divisors and the gcd, with their
// demonstrations.

#include "calculus/AlgebraUnit.h"

#include "core/baseClss.h"
#include "platform/numbertext.h"
#include "platform/services.h"

#include <cmath>

std::string ganzeZahlText(std::int64_t n)
{
    return std::to_string(n);
}

namespace {

std::string z(std::int64_t n)
{
    return ganzeZahlText(n);
}

std::string faktorText(std::int64_t basis, std::int64_t exponent)
{
    // An exponent of 1 is left out: (2, 3) gives "2^3", (7, 1) gives just "7".
    return exponent == 1 ? z(basis) : z(basis) + "^" + z(exponent);
}

} // namespace

// Holds a demonstration between two steps; outside a demonstration it returns at once, so the
// calculations can call it without a condition of their own.
void TAlgebraMethoden::warteAufWeiter()
{
    if (!demo)
        return;
    // demo is tested again inside the wait, so switching the demonstration off also releases a
    // step that is already waiting.
    dienste().warten([this] { return weiter || !demo; });
    // Uses up the signal; without this the next step would run through without waiting.
    weiter = false;
}

// Trial division, first by 2 and then by odd numbers. prim stays true as long as nothing was
// divided out, and the returned text is then empty. 84 gives 2^2 with 21 left, then 3 with 7 left,
// and the remainder 7 completes "2^2*3*7".
std::string TAlgebraMethoden::primfaktorzerlegung(std::int64_t zahl, bool& prim)
{
    std::string ergebnisText;
    prim = true;
    // Division by 2 while the quotient is whole; the chain ends at 1.
    std::int64_t c = zahl;
    std::int64_t i = 0;
    while (c > 1 && c % 2 == 0) {
        c /= 2;
        ++i;
    }
    if (i > 0) {
        ergebnisText = faktorText(2, i);
        prim = false;
        if (demo) {
            ergebnis(z(zahl) + " kann " + z(i) + "-mal ganzzahlig durch 2 dividiert werden.");
            ergebnis("Also enthält " + z(zahl) + " den Faktor " + ergebnisText);
            ergebnis(z(zahl) + " wird durch " + ergebnisText + " geteilt. Man erhält: " + z(c));
            warteAufWeiter();
        }
    }
    // Kept for the closing message, because c shrinks in the loop while the bound r stays the root
    // of this value.
    const std::int64_t cWurzel = c;
    const long double r = std::sqrt(static_cast<long double>(c));
    if (demo)
        ergebnis("Es werden nun nacheinander alle ungeraden Zahlen bis maximal zur Zahl sqrt(" + z(c) + ")=" +
                 allgemeinerZahlText(r) + " als Teiler ausprobiert.");
    std::int64_t g = 3;
    // g need not be tested for being prime: a composite g such as 9 finds no factor, since its
    // prime factors were divided out of c before.
    for (; static_cast<long double>(g) <= r && c > 1; g += 2) {
        std::int64_t j = 0;
        std::int64_t m = c;
        while (m > 1 && m % g == 0) {
            m /= g;
            ++j;
        }
        if (j == 0)
            continue;
        const std::string f = faktorText(g, j);
        prim = false;
        ergebnisText += (ergebnisText.empty() ? "" : "*") + f;
        if (demo) {
            ergebnis(z(c) + " kann " + z(j) + "-mal ganzzahlig durch " + z(g) + " dividiert werden.");
            ergebnis("Also enthält " + z(c) + " den Faktor " + f);
            ergebnis(z(c) + " wird durch " + f + " geteilt. Man erhält: " + z(m));
            warteAufWeiter();
        }
        c = m;
    }
    if (demo) {
        // A g still within the bound means that the loop ended because c reached 1. For 81 the
        // bound is 9 and c is 1 after g = 3, so g stops at 5.
        if (static_cast<long double>(g) <= r)
            ergebnis("Das Verfahren wird abgebrochen, da die Divisionskette den Wert 1 ergibt.");
        else
            ergebnis("Das Verfahren wird beendet, da die auszuprobierenden Teiler die Grenze von sqrt(" +
                     z(cWurzel) + ")=" + allgemeinerZahlText(r) + " überschritten haben.");
        warteAufWeiter();
    }
    // What is left above 1 has no divisor up to the bound and is itself prime. With prim false the
    // text already holds a factor, so the "*" has a left operand.
    if (c > 1 && !prim)
        ergebnisText += "*" + z(c);
    return ergebnisText;
}

// The explanation goes to the rule list of vereinfachterTermTree, so that tree must exist before
// the call.
std::vector<std::int64_t> TAlgebraMethoden::sieb(std::int64_t von, std::int64_t bis)
{
    vereinfachterTermTree->solveRegelliste.clear();
    regelZeile("Die Primzahlen werden nach dem Verfahren \"Sieb des Eratosthenes\" bestimmt.");
    regelZeile("Betrachtet wird der Zahlbereich von " + z(von) + " bis " + z(bis));
    // The index is the number itself, hence bis + 1 entries, and at least two for a small bis.
    std::vector<bool> markiert(static_cast<std::size_t>(std::max<std::int64_t>(bis, 1) + 1), false);
    for (std::int64_t n = 4; n <= bis; n += 2)
        markiert[static_cast<std::size_t>(n)] = true;
    regelZeile("Zunächst werden alle geraden Zahlen markiert.");
    const long double wurzel = std::sqrt(static_cast<long double>(bis));
    regelZeile("Nun werden nacheinander die ungeraden Teiler 3,5,7,9,..., die nicht größer als sqrt(" + z(bis) +
               ")=" + allgemeinerZahlText(wurzel) + " sind, betrachtet.");
    regelZeile("Alle Zahlen des Zahlbereichs, die Vielfache dieser Teiler sind, werden markiert.");
    regelZeile("Die nicht markierten Zahlen sind die gesuchten Primzahlen.");
    for (std::int64_t k = 3; static_cast<long double>(k) <= wurzel;) {
        std::int64_t p = k;
        // Moves on to the next unmarked number. Even numbers are already marked, so p stops at an
        // odd prime: for bis = 100, k = 9 passes 9 and 10 and reaches 11, which exceeds the root
        // 10 and ends the sieve.
        while (p <= bis && markiert[static_cast<std::size_t>(p)])
            ++p;
        if (wurzel < static_cast<long double>(p))
            break;
        // Smaller multiples of p have a smaller prime factor and are marked already, so marking
        // can begin at the square.
        for (std::int64_t v = p * p; v <= bis; v += p)
            markiert[static_cast<std::size_t>(v)] = true;
        k = p + 2;
    }
    std::vector<std::int64_t> primzahlen;
    // 0 and 1 were never marked, so the collection must not start below 2.
    for (std::int64_t n = std::max<std::int64_t>(von, 2); n <= bis; ++n)
        if (!markiert[static_cast<std::size_t>(n)])
            primzahlen.push_back(n);
    return primzahlen;
}

// Lists the divisors in ascending order without 1 and zahl itself; for a prime the list is empty.
// 36 has the root 6, which gives 2, 3, 4, 6 and the complements 18, 12, 9, together 2, 3, 4, 6, 9,
// 12, 18.
std::vector<std::int64_t> TAlgebraMethoden::teilerListe(std::int64_t zahl)
{
    const auto r = static_cast<std::int64_t>(std::sqrt(static_cast<long double>(zahl)));
    vereinfachterTermTree->solveRegelliste.clear();
    regelZeile("Es wird nacheinander geprüft, ob " + z(zahl) + " durch 2, 3, 4, 5,... ohne Rest teilbar ist:");
    regelZeile("Die Prüfung wird beendet, wenn der Teiler größer als " + z(r) + " ist.");
    regelZeile(z(r) + " ist der ganzzahlige Anteil von sqrt(" + z(zahl) + ")");
    regelZeile("Hat man einen Teiler t gefunden, so erhält man automatisch den sog. Ergänzungsteiler " + z(zahl) +
               "/t");
    std::vector<std::int64_t> klein;
    std::vector<std::int64_t> gross;
    for (std::int64_t i = 2; i <= r; ++i)
        if (zahl % i == 0) {
            klein.push_back(i);
            // For a square the root is its own complement and would otherwise be listed twice.
            if (i * i != zahl)
                gross.push_back(zahl / i);
        }
    // The complements were found in descending order, so they are appended backwards.
    klein.insert(klein.end(), gross.rbegin(), gross.rend());
    return klein;
}

// Euclid's algorithm; b must not be 0, because the first step already divides by it. The order of
// the arguments does not matter: 12 and 18 leave the rest 12, which merely swaps them, then 18 and
// 12 leave 6, then 12 and 6 leave 0, and the result is 6.
std::int64_t TAlgebraMethoden::ggt(std::int64_t a, std::int64_t b)
{
    std::int64_t rest = 0;
    do {
        rest = a % b;
        if (demo) {
            ergebnis("Es wird der Rest bei der ganzzahligen Division von " + z(a) + " und " + z(b) + " bestimmt.");
            if (rest != 0)
                ergebnis("Da der Rest " + z(rest) + " ist, wird das Verfahren mit " + z(b) + " und " + z(rest) +
                         " fortgesetzt.");
            else
                ergebnis("Da der Rest 0 ist, ist der gesuchte größte gemeinsame Teiler: " + z(b));
            warteAufWeiter();
        }
        // After the shift the last divisor is in a, which is why a is returned and not b.
        a = b;
        b = rest;
    } while (rest != 0);
    return a;
}
