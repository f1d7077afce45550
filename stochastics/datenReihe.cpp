/*
 * Divides a data series into classes, counts it into them and prepares the results as table rows,
 * histogram points and text lines. The number and width of the classes from klassenEinteilung feed
 * intervalleUndHaeufigkeiten, whose minimum and class vector in turn feed intervalleUebertragen
 * and erzeugeHistogrammDaten. The number of classes for a typed width is decided on GMP fractions,
 * while the counting works with long double bounds. The key-figure functions stand apart from this
 * path and leave the arithmetic to TMatrizenRechnung. Nothing is kept between calls.
 */
#include "stochastics/datenReihe.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "linalg2d/exakteMatrix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace {

std::string ganz(long long n)
{
    return std::to_string(n);
}

std::string zahl(long double x)
{
    return floatToDezimalStr(x);
}

// Leaves anzIntervalle and laenge at 0, so a refused division carries no half-finished result.
TKlassenEinteilung fehler(TKlassenFehler f, std::string text)
{
    TKlassenEinteilung e;
    e.fehler = f;
    e.meldung = std::move(text);
    return e;
}

// The positive q rounded once to 15 significant digits, up or down: the
// digits the program shows of a number, exact where q has no more.
mpq_class aufFuenfzehnStellen(const mpq_class& q, bool aufwaerts)
{
    // A negative k gives the fraction 1 / 10^|k|, so that scaling down stays exact as well.
    const auto zehnHoch = [](long k) {
        mpz_class p;
        mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(k < 0 ? -k : k));
        return k < 0 ? mpq_class(mpz_class(1), p) : mpq_class(p);
    };
    // q * 10^k lies in [10^14; 10^15); the digit counts give k to within
    // one, the loops settle it
    long k = 15 - static_cast<long>(mpz_sizeinbase(q.get_num_mpz_t(), 10)) +
             static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), 10));
    const mpq_class unten = zehnHoch(14);
    const mpq_class oben = zehnHoch(15);
    // For q = 2/101 the digit counts 1 and 3 give k = 17 and m = 1,98... * 10^15, which is too
    // large; one step down settles at k = 16 with m = 1,98... * 10^14. Each step starts again from
    // q. A q of 0 would never leave the second loop, hence the precondition that q is positive.
    mpq_class m = q * zehnHoch(k);
    while (m >= oben)
        m = q * zehnHoch(--k);
    while (m < unten)
        m = q * zehnHoch(++k);
    mpz_class ganz;
    if (aufwaerts)
        mpz_cdiv_q(ganz.get_mpz_t(), m.get_num_mpz_t(), m.get_den_mpz_t());
    else
        mpz_fdiv_q(ganz.get_mpz_t(), m.get_num_mpz_t(), m.get_den_mpz_t());
    // Undoes the scaling. Rounding up may reach 10^15 itself, which is still a number of few
    // significant digits.
    mpq_class r = mpq_class(ganz) / zehnHoch(k);
    r.canonicalize();
    return r;
}

// A bound of the class width as the messages write it: 15 digits at most,
// rounded toward the widths that are accepted. Such a value is an 80-bit
// number's text to its 15 digits, so the general text writes it unchanged.
std::string breitenGrenze(const mpq_class& grenze, bool aufwaerts)
{
    return zahl(gerundet(aufFuenfzehnStellen(grenze, aufwaerts)));
}

} // namespace

// The first two modes fix just the number of classes and share the end of the function, which
// derives the width from s. The mode klassenBreite works the other way round: it derives the
// number from the width and returns from within its case.
TKlassenEinteilung klassenEinteilung(TKlassenModus modus, int n, long double s, int v, long double w,
                                     const std::optional<mpq_class>& sExakt, const std::optional<mpq_class>& wExakt)
{
    TKlassenEinteilung e;
    switch (modus) {
    case TKlassenModus::durchschnitt:
        if (n < 3 * v)
            return fehler(TKlassenFehler::zuWenigDaten,
                          "Die Anzahl der Daten beträgt " + ganz(n) + ", sie muss mindestens " + ganz(3 * v) +
                              " betragen, damit mindestens 3 Klassen gebildet werden können (oder ändern Sie die "
                              "durchschnittliche Anzahl von Daten pro Klasse ab).");
        if (n > 50 * v)
            return fehler(TKlassenFehler::zuVieleDaten,
                          "Die Anzahl der Daten beträgt " + ganz(n) + ", sie darf höchstens " + ganz(50 * v) +
                              " betragen, damit nicht mehr als 50 Klassen gebildet werden müssen (oder ändern Sie "
                              "die durchschnittliche Anzahl von Daten pro Klasse ab).");
        // The remainder is dropped: 17 data at 5 per class give 3 classes. The two checks above
        // keep the result within 3 to 50, for 5 per class from 15 to 250 data.
        e.anzIntervalle = n / v;
        break;
    case TKlassenModus::klassenAnzahl:
        // v includes the two open classes, which the class vector adds again: v = 7 gives 5 closed
        // classes and a vector of 7 entries. A v below 3 leaves no closed class and is refused
        // after the switch.
        e.anzIntervalle = v - 2;
        break;
    case TKlassenModus::klassenBreite: {
        // The exact values decide; a value without one is taken as it stands.
        const mpq_class breite = wExakt ? *wExakt : std::isfinite(w) ? binaerwert(w) : mpq_class(0);
        // Must come before the division by breite. An infinite or NaN width without an exact value
        // was replaced by 0 and is refused here too.
        if (sgn(breite) <= 0)
            return fehler(TKlassenFehler::breiteNichtPositiv, "Die Klassenbreite muss eine positive Zahl sein");
        // Without an exact range s itself is turned into a fraction below, which needs a finite
        // number.
        if (!sExakt && !std::isfinite(s))
            return fehler(TKlassenFehler::zahlenBereich, zahlenBereichMeldung());
        const mpq_class spanne = sExakt ? *sExakt : binaerwert(s);
        // A width obeys no bound here: there is nothing to divide.
        if (sgn(spanne) <= 0)
            return fehler(TKlassenFehler::alleGleich, alleDatenGleichMeldung);
        // k = Trunc(s / w + 1/2) = floor((2s + w) / 2w) for s, w > 0:
        // k >= 3 exactly when w <= s / 2,5, and k <= 50 exactly when
        // w > s / 50,5.
        const mpq_class q = spanne / breite + mpq_class(1, 2);
        // k stays a big integer until its bounds are checked, as a tiny width can give a quotient
        // beyond int. With s = 10 a width of 4 gives 2,5 + 0,5 = 3 and is accepted; 4,01 gives
        // 2,99... and so k = 2, too few.
        mpz_class k;
        mpz_fdiv_q(k.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
        if (k < 3)
            return fehler(TKlassenFehler::breiteZuGross,
                          "Die angegebene Klassenbreite darf höchstens " +
                              breitenGrenze(mpq_class(spanne * mpq_class(2, 5)), false) +
                              " sein, damit mindestens 3 Klassen gebildet werden können.");
        if (k > 50)
            return fehler(TKlassenFehler::breiteZuKlein,
                          "Die angegebene Klassenbreite muss größer als " +
                              breitenGrenze(mpq_class(spanne * mpq_class(2, 101)), true) +
                              " sein, damit nicht mehr als 50 Klassen gebildet werden müssen.");
        // k lies in 3 to 50 here, so the conversion loses nothing.
        e.anzIntervalle = static_cast<int>(k.get_si());
        // The typed width is kept as it is, so the closed classes need not end at the maximum:
        // range 10 and width 3 give 3 classes that cover 9, and what lies above goes to the open
        // class.
        e.laenge = w;
        return e;
    }
    }
    // Equal data give the width 0, with which no class could be passed.
    if (!(s > 0) || e.anzIntervalle < 1)
        return fehler(TKlassenFehler::alleGleich, alleDatenGleichMeldung);
    // The closed classes span the whole range, so the maximum falls on the upper end of the last
    // one, apart from rounding; intervalleUndHaeufigkeiten treats that end specially.
    e.laenge = s / e.anzIntervalle;
    return e;
}

// One pass over column 0. The frequencies play no part, so a value with frequency 0 still widens
// the range. A single value without an exact form gives up the whole result, since a range from
// the remaining values could be too small.
std::optional<mpq_class> spannweiteExakt(const TMatrix& m)
{
    std::optional<mpq_class> kleinster, groesster;
    for (const TVektorRN& zeile : m) {
        if (zeile.empty())
            continue;
        const std::optional<mpq_class> x = exakteMatrix::wert(zeile, 0);
        if (!x)
            return std::nullopt;
        if (!kleinster || *x < *kleinster)
            kleinster = *x;
        if (!groesster || *x > *groesster)
            groesster = *x;
    }
    if (!kleinster)
        return std::nullopt;
    return mpq_class(*groesster - *kleinster);
}

std::string zahlenBereichMeldung()
{
    return "Bei einer Klasseneinteilung müssen die Daten im zulässigen Zahlenbereich von " +
           std::to_string(std::numeric_limits<std::int64_t>::min()) + " bis " +
           std::to_string(std::numeric_limits<std::int64_t>::max()) + " liegen.";
}

// Rows with fewer than two cells are left out, and a frequency loses its fraction: 2,7 counts as
// 2. Equal values stay separate entries in table order. intervalleUndHaeufigkeiten relies on the
// ascending order.
std::vector<std::pair<long double, long double>> sortierteHaeufigkeiten(const TMatrix& m)
{
    std::vector<std::pair<long double, long double>> daten;
    for (const TVektorRN& zeile : m)
        if (zeile.size() >= 2)
            daten.emplace_back(zeile[0], std::trunc(zeile[1]));
    std::stable_sort(daten.begin(), daten.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return daten;
}

bool imInt64Bereich(long double x)
{
    // Both bounds are exact in an 80-bit long double; a 64-bit double would round the upper one to
    // 2^63. NaN fails both comparisons and counts as outside.
    return x >= -9.223372036854775808e18L && x <= 9223372036854775807.0L;
}

// Walks once through the sorted data with index i while the class bounds move up beside it. On
// false intervalle is untouched, though minimum may already be set.
bool intervalleUndHaeufigkeiten(const TMatrix& m, int anzIntervalle, long double laenge, long double& minimum,
                                TVektorRN& intervalle)
{
    const auto daten = sortierteHaeufigkeiten(m);
    if (daten.empty() || anzIntervalle < 1)
        return false;
    minimum = daten.front().first;
    // The data are sorted, so checking the first and the last value covers those between them.
    if (!imInt64Bereich(minimum) || !imInt64Bereich(daten.back().first))
        return false;
    // Index of the open class above. Entry 0 stays 0, since no datum lies below the minimum.
    const std::size_t letzte = static_cast<std::size_t>(anzIntervalle) + 1;
    intervalle.assign(letzte + 1, 0);
    long double unten = minimum;
    long double oben = unten + laenge;
    std::size_t i = 0;
    // Bounds accumulate by repeated addition; the last entry takes whatever
    // lies above, so no count goes past the vector even when the bounds
    // stop advancing.
    for (std::size_t slot = 1; i < daten.size() && slot <= letzte; ++slot) {
        long double anzahl = 0;
        // Ends as the largest value of the slot, because the data ascend. If it equals unten in
        // the last slot, so do the others there, and the group moves down one entry. With minimum
        // 0, width 2 and 5 classes, a maximum of 10 reaches slot 6 with unten = 10 and is added to
        // entry 5.
        long double letzterWert = unten;
        while (i < daten.size() && daten[i].first >= unten && (daten[i].first < oben || slot == letzte)) {
            anzahl += daten[i].second;
            letzterWert = daten[i].first;
            ++i;
        }
        // Values exactly on the upper end of the last closed class belong to it.
        if (slot == letzte && anzahl > 0 && letzterWert == unten)
            intervalle[letzte - 1] += anzahl;
        else
            intervalle[slot] += anzahl;
        // The next class starts at the very value where this one ended, so rounding opens no gap
        // between them.
        unten = oben;
        oben = unten + laenge;
    }
    return true;
}

std::vector<TKlassenZeile> intervalleUebertragen(long double minimum, long double laenge, const TVektorRN& intervalle,
                                                 bool mitRelativ)
{
    std::vector<TKlassenZeile> t;
    long double b = minimum;
    long long summe = 0;
    const std::size_t n = intervalle.size();
    for (std::size_t r = 0; r < n; ++r) {
        // b is the upper end of the class. For minimum 0, width 2 and 3 closed classes the rows
        // read "unter 0", "unter 2", "unter 4", "bis 6", "über 6". The "bis" matches the counting,
        // which puts the upper end into the last closed class; the last row steps back one width
        // to name its lower end.
        TKlassenZeile z;
        if (r + 2 < n)
            z.klasse = "unter " + zahl(b);
        else if (r + 2 == n)
            z.klasse = "bis " + zahl(b);
        else
            z.klasse = "über " + zahl(b - laenge);
        const long long a = static_cast<long long>(intervalle[r]);
        z.anzahl = ganz(a);
        summe += a;
        t.push_back(z);
        b += laenge;
    }
    // Needs a second pass because the total is known only now. A total of 0 writes 0 instead of
    // dividing by it.
    if (mitRelativ)
        for (std::size_t r = 0; r < n; ++r)
            t[r].relativ = summe != 0 ? zahl(static_cast<long long>(intervalle[r]) / static_cast<long double>(summe))
                                      : zahl(0);
    t.push_back({"Summe", ganz(summe), mitRelativ ? "1" : ""});
    return t;
}

// The height is a density, so that the area of a bar is its relative frequency: 3 of 10 data in a
// class of width 2 give 0,15. gesamt and laenge must not be 0. The two open classes are not drawn.
std::vector<std::pair<long double, long double>> erzeugeHistogrammDaten(long double min, long double laenge,
                                                                        int gesamt, const TVektorRN& intervalle)
{
    std::vector<std::pair<long double, long double>> punkte;
    const int anz = static_cast<int>(intervalle.size()) - 2;
    for (int i = 1; i <= anz; ++i)
        punkte.emplace_back(min + (i - 1) * laenge, intervalle[static_cast<std::size_t>(i)] / gesamt / laenge);
    // The right edge of the last closed class, where the outline drops to 0.
    punkte.emplace_back(min + anz * laenge, 0);
    return punkte;
}

std::vector<std::string> kenngroessenX(const TMatrix& m, int gesamtAnz, const TXKenngroessen& a)
{
    TMatrizenRechnung r;
    std::vector<std::string> z{"Anzahl der Daten:\t\t" + ganz(gesamtAnz)};
    // Takes the figure as a callable, so that one whose box is off is not computed at all.
    const auto zeile = [&z](bool an, const char* text, auto wert) {
        if (an)
            z.push_back(text + zahl(wert()));
    };
    zeile(a.mittelwert, "Mittelwert:\t\t", [&] { return r.mittelwert(m); });
    zeile(a.varianz, "Varianz:\t\t\t", [&] { return r.sxx(m); });
    zeile(a.korrigierteVarianz, "Korrig. Varianz:\t\t", [&] { return r.ksxx(m); });
    zeile(a.standardabweichung, "Standardabweichung:\t", [&] { return r.sx(m); });
    zeile(a.korrigierteStandardabweichung, "Korrig. Standardabweichung:\t", [&] { return r.ksx(m); });
    zeile(a.median, "Median:\t\t\t", [&] { return r.median(m); });
    zeile(a.spannweite, "Spannweite:\t\t", [&] { return r.spannweite(m); });
    return z;
}

std::vector<std::string> kenngroessenXY(const TMatrix& m, const TXYKenngroessen& a)
{
    TMatrizenRechnung r;
    // The columns keep the exact values the rows carry, so that typed data
    // reach the exact statistics.
    TVektorRN x, y;
    std::vector<std::optional<mpq_class>> qx, qy;
    for (const TVektorRN& zeile : m) {
        // A missing cell counts as 0, both as number and as exact value, so x and y keep equal
        // length and their pairs stay aligned.
        x.push_back(zeile.size() > 0 ? zeile[0] : 0);
        y.push_back(zeile.size() > 1 ? zeile[1] : 0);
        qx.push_back(zeile.size() > 0 ? exakteMatrix::wert(zeile, 0) : std::optional<mpq_class>(0));
        qy.push_back(zeile.size() > 1 ? exakteMatrix::wert(zeile, 1) : std::optional<mpq_class>(0));
    }
    // Appended only after the columns are filled, one exact value per element in the same order.
    exakteMatrix::anhaengen(x, std::move(qx));
    exakteMatrix::anhaengen(y, std::move(qy));
    std::vector<std::string> z;
    const auto zeile = [&z](bool an, const char* text, auto wert) {
        if (an)
            z.push_back(text + zahl(wert()));
    };
    if (a.mittelpunkt) {
        z.push_back("Mittelpunkt:\t\tx=" + zahl(r.mittelwert(x)));
        z.push_back("\t\t\ty=" + zahl(r.mittelwert(y)));
    }
    // sxx and sx take a single column, so y goes through the same calls as x.
    zeile(a.varianzX, "Varianz x:\t\t\t", [&] { return r.sxx(x); });
    zeile(a.abweichungX, "Standardabweichung x:\t", [&] { return r.sx(x); });
    zeile(a.varianzY, "Varianz y:\t\t\t", [&] { return r.sxx(y); });
    zeile(a.abweichungY, "Standardabweichung y:\t", [&] { return r.sx(y); });
    zeile(a.kovarianz, "Kovarianz:\t\t", [&] { return r.sxy(x, y); });
    zeile(a.korrigierteKovarianz, "Korrig. Kovarianz:\t\t", [&] { return r.ksxy(x, y); });
    zeile(a.korrelation, "Korrelationskoeffizient:\t", [&] { return r.rxy(x, y); });
    return z;
}
