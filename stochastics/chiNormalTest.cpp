/*
 * Tests whether a data series is normally distributed, either by a chi-square statistic or
 * graphically by the normal quantiles of its cumulated frequencies. Both tests first obtain a
 * class division and return early with a text in fehler if that fails. Class counts then lead to
 * expected counts and a test value in one case, and to points of z-values over class bounds in the
 * other. If a demo callback is given, it receives table cells and explanations step by step.
 * normalGraphischEntscheidung takes slope, intercept and correlation of the line through the
 * points and words the decision.
 */
#include "stochastics/chiNormalTest.h"

#include "core/Utils.h"
#include "core/nullRegel.h"
#include "linalg2d/matrixclss.h"
#include "stochastics/stochastikNumerik.h"
#include "stochastics/stochastikUnit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

std::string zahl(long double x)
{
    return floatToDezimalStr(x);
}

// Meant for counts, which are whole numbers kept as long double; a fraction would be cut off.
std::string ganz(long double x)
{
    return std::to_string(static_cast<long long>(x));
}

TKlassenEinteilung klassenFehler(TKlassenFehler f, std::string text)
{
    TKlassenEinteilung e;
    e.fehler = f;
    e.meldung = std::move(text);
    return e;
}

// Reads the table: the range of values, and the class division.
template <class Ergebnis>
bool klassenBilden(bool graphisch, const TMatrix& m, int n, const TKlassenWahl& wahl, Ergebnis& e,
                   TKlassenEinteilung& k)
{
    TMatrizenRechnung r;
    // Passes the range twice, as a rounded number and as an exact value where there is one, so
    // that the division can be decided without rounding.
    k = klassenEingabeNormalTest(graphisch, wahl, n, r.spannweite(m), spannweiteExakt(m));
    if (k.fehler != TKlassenFehler::keiner) {
        e.fehler = k.meldung;
        return false;
    }
    e.laenge = k.laenge;
    return true;
}

// An empty callback is skipped. The steps are built by the callers all the same, so nothing a
// result needs may depend on the callback running.
void schrittZeigen(const TChiDemo& demo, const TChiDemoSchritt& s)
{
    if (demo)
        demo(s);
}

} // namespace

std::string normalTestZahlenBereichMeldung()
{
    return "Die Werte liegen nicht im zulässigen Zahlenbereich von " +
           std::to_string(std::numeric_limits<std::int64_t>::min()) + " bis " +
           std::to_string(std::numeric_limits<std::int64_t>::max());
}

TKlassenEinteilung klassenEingabeNormalTest(bool graphisch, const TKlassenWahl& wahl, int n, long double s,
                                            const std::optional<mpq_class>& sExakt)
{
    // Equal data leave nothing to divide; checked first, so that no mode
    // asks the user for something he cannot give.
    if (sExakt ? sgn(*sExakt) <= 0 : !(s > 0))
        return klassenFehler(TKlassenFehler::alleGleich, alleDatenGleichMeldung);
    // The graphical test has one class more than the chi-square test has
    // closed classes; with a given number of classes v its width is s / (v - 1),
    // the division of v + 1 classes of the data series.
    const int v = graphisch && wahl.modus == TKlassenModus::klassenAnzahl ? wahl.wert + 1 : wahl.wert;
    TKlassenEinteilung k = klassenEinteilung(wahl.modus, n, s, v, wahl.breite, sExakt, wahl.breiteExakt);
    if (k.fehler != TKlassenFehler::keiner)
        return k;
    // The graphical test counts one class more, the one holding the minimum alone. The chi-square
    // test adds two end classes to anzIntervalle: 1+2=3 is refused, 2+2=4 is accepted and leaves
    // 4-3=1 degree of freedom.
    if (graphisch)
        ++k.anzIntervalle;
    else if (k.anzIntervalle + 2 < 4)
        return klassenFehler(TKlassenFehler::zuWenigKlassen, "Für den Test sind mindestens 4 Klassen nötig");
    return k;
}

// ---- chi-square test ----

TChiNormalErgebnis chiNormalTestGroesse(const TMatrix& m, int gesamtAnz, const TKlassenWahl& wahl,
                                        const TChiDemo& demo)
{
    // Every return hands back this object; after an early one fehler holds the text and the
    // remaining fields are not all filled.
    TChiNormalErgebnis e;
    TKlassenEinteilung k;
    if (!klassenBilden(false, m, gesamtAnz, wahl, e, k))
        return e;
    if (!intervalleUndHaeufigkeiten(m, k.anzIntervalle, k.laenge, e.minimum, e.intervalle)) {
        e.fehler = normalTestZahlenBereichMeldung();
        return e;
    }
    const int n = gesamtAnz;
    e.n = n;
    const std::size_t anz = e.intervalle.size();
    const int klassen = static_cast<int>(anz);
    e.p.assign(anz, 0);
    e.erwartet.assign(anz, 0);

    // Step 1: the class table.
    {
        TChiDemoSchritt s;
        s.spalten = 4;
        // Row 0 is the heading, rows 1 to klassen hold the classes and the last row the sums, so
        // class i stands in row i+1 in the steps below.
        s.zeilen = klassen + 2;
        int zeile = 1;
        for (const TKlassenZeile& z : intervalleUebertragen(e.minimum, e.laenge, e.intervalle, false)) {
            s.zellen.push_back({0, zeile, z.klasse});
            s.zellen.push_back({1, zeile, z.anzahl});
            ++zeile;
        }
        s.zellen.push_back({3, 0, "p*" + std::to_string(n)});
        s.erlaeuterung = {"Die gegebenen Daten werden in Klassen eingeteilt und es wird angegeben, wie viele Daten zu "
                          "jeder Klasse gehören."};
        schrittZeigen(demo, s);
    }

    TMatrizenRechnung r;
    const long double E = r.mittelwert(m);
    const long double S = r.ksx(m);
    e.erwartung = E;
    e.abweichung = S;
    const TStochastikMethoden phi;
    const auto flaeche = [&](long double a, long double b) { return phi.glockenKurvenInhalt(E, S, a, b); };
    // Contribution of one class to the statistic: 8 observed against 10 expected give 4/10=0,4. It
    // divides by the expected count, so callers must rule out 0 beforehand.
    const auto beitrag = [&](std::size_t i) {
        const long double d = e.intervalle[i] - e.erwartet[i];
        return d * d / e.erwartet[i];
    };

    // A class probability is a difference of areas no larger than 1, and
    // an expected count n times it: they are 0 within the rounding of those
    // sizes (core/nullRegel.h), with room for the steps of the area.
    constexpr long double flaechenSchritte = 128;
    const auto wahrscheinlichkeitNull = [](long double p) { return nullRegel::istNull(p, 1, flaechenSchritte); };
    const auto erwartungNull = [n](long double w) { return nullRegel::istNull(w, n, flaechenSchritte); };
    long double T = 0;
    // The first class is open below and ends at the minimum. The minimum cannot exceed the mean,
    // so the tail is one half less the area between them.
    e.p[0] = 0.5L - flaeche(e.minimum, E);
    e.erwartet[0] = n * e.p[0];
    // Skips the class if its probability is 0 within rounding, since the quotient would then be
    // rounding noise or a division by 0.
    if (!wahrscheinlichkeitNull(e.p[0]))
        T = beitrag(0);
    std::string hinweis;
    long double a = e.minimum;
    // Covers the classes of width laenge between the two open ones; a is the lower bound of class
    // i at the start of each pass. An empty class contributes (0-w)^2/w=w, which is added directly
    // and needs no division. A filled class with an expected count of practically 0 is left out of
    // T and reported instead.
    for (std::size_t i = 1; i + 1 < anz; ++i) {
        const long double b = a + e.laenge;
        e.p[i] = flaeche(a, b);
        e.erwartet[i] = n * e.p[i];
        // A class count is a whole number.
        if (e.intervalle[i] == 0)
            T += e.erwartet[i];
        else if (erwartungNull(e.erwartet[i]))
            hinweis = "Die erwartete Häufigkeit ist im " + std::to_string(i) +
                      ". Intervall für ein sinnvolles Testergebnis zu klein. Ändern Sie die Klasseneinteilung ab - "
                      "ggf. sind die Daten unbrauchbar.";
        else
            T += beitrag(i);
        a = b;
    }
    // The open class above the last bound u: its probability is the area
    // beyond u, which is less than one half when u lies above the mean and
    // more when it lies below.
    const long double u = a;
    const std::size_t o = anz - 1;
    // With u one deviation above the mean the probability is about 0,5-0,3413=0,1587, with u one
    // deviation below it about 0,5+0,3413=0,8413.
    e.p[o] = u >= E ? 0.5L - flaeche(E, u) : 0.5L + flaeche(u, E);
    e.erwartet[o] = n * e.p[o];
    if (!wahrscheinlichkeitNull(e.p[o]))
        T += beitrag(o);
    e.test = T;
    // Shown once after the loop and naming the last class concerned, so that several such classes
    // do not cause several messages. The test still returns its value.
    if (!hinweis.empty())
        meldung(hinweis);
    e.histogramm = erzeugeHistogrammDaten(e.minimum, e.laenge, n, e.intervalle);

    // Steps 2 and 3: the probabilities, the expected counts.
    {
        TChiDemoSchritt s;
        for (std::size_t i = 0; i < anz; ++i)
            s.zellen.push_back({2, static_cast<int>(i) + 1, zahl(e.p[i])});
        s.zellen.push_back({2, klassen + 1, "1"});
        s.erlaeuterung = {"Aus der Stichprobe wird der Mittelwert " + zahl(E) + " und die korrigierte Standardabweichung " +
                              zahl(S) + " berechnet.",
                          "Die zugehörige Normalverteilung liefert die theoretischen Wahrscheinlichkeiten p für die "
                          "einzelnen Intervalle."};
        schrittZeigen(demo, s);
    }
    {
        TChiDemoSchritt s;
        for (std::size_t i = 0; i < anz; ++i)
            s.zellen.push_back({3, static_cast<int>(i) + 1, zahl(e.erwartet[i])});
        s.zellen.push_back({3, klassen + 1, std::to_string(n)});
        s.erlaeuterung = {"Die erwarteten Häufigkeiten ergeben sich als Produkt aus den theoretischen "
                          "Wahrscheinlichkeiten und den beobachteten Klassenhäufigkeiten."};
        schrittZeigen(demo, s);
    }
    // Mean and deviation are estimated from the data: two degrees of
    // freedom fewer than the goodness-of-fit test with given probabilities.
    e.grad = klassen - 3;
    {
        TChiDemoSchritt s;
        s.erlaeuterung = {
            "Seien beobachtet[i] und erwartet[i] die beobachteten bzw. erwarteten absoluten Häufigkeiten.",
            "Die Summe aller Terme (beobachtet[i]-erwartet[i])^2/erwartet[i]",
            "ergibt die Testgröße.",
            "T=(" + ganz(e.intervalle[0]) + "-" + zahl(e.erwartet[0]) + ")^2/" + zahl(e.erwartet[0]) + "+...+(" +
                ganz(e.intervalle[o]) + "-" + zahl(e.erwartet[o]) + ")^2/" + zahl(e.erwartet[o]) + "=" + zahl(T),
            "Der Freiheitsgrad ist: Anzahl der Klassen - 3 = " + std::to_string(e.grad) + "."};
        schrittZeigen(demo, s);
    }
    return e;
}

// ---- graphical test ----

bool bisKlassenUndHaeufigkeiten(const TMatrix& m, int gesamtAnz, TVektorRN& klassen, long double& minimum,
                                long double laenge, int anzahl)
{
    // Pairs of value and count in ascending order; the single pass below with the index i relies
    // on that order.
    const auto daten = sortierteHaeufigkeiten(m);
    // At least two classes are needed, because the first and the last are filled separately from
    // the loop.
    if (daten.empty() || anzahl < 2)
        return false;
    minimum = daten.front().first;
    const long double maximum = daten.back().first;
    if (!imInt64Bereich(minimum) || !imInt64Bereich(maximum))
        return false;
    const std::size_t k = static_cast<std::size_t>(anzahl);
    klassen.assign(k, 0);
    std::size_t i = 0;
    // Class 0 takes just the data equal to the minimum, so its cumulated frequency is above 0 and
    // has a finite quantile.
    while (i < daten.size() && daten[i].first == minimum)
        klassen[0] += daten[i++].second;
    long double summe = klassen[0];
    // Classes 1 ... k-2 end at their bound (included), never with the
    // maximum; the last class takes the rest. The loop ends with the
    // classes, even where the bounds stop advancing.
    long double grenze = minimum + laenge;
    for (std::size_t slot = 1; slot + 1 < k && i < daten.size(); ++slot) {
        long double anz = 0;
        // Holding back the maximum keeps the last class filled. For the values 1 to 5, once each,
        // with laenge 4 and 3 classes, the counts are 1, 3 and 1: the 5 lies on the bound but
        // still goes to the last class.
        while (i < daten.size() && daten[i].first <= grenze && daten[i].first < maximum)
            anz += daten[i++].second;
        klassen[slot] = anz;
        summe += anz;
        grenze += laenge;
    }
    // Taken as the remainder, so the counts add up to gesamtAnz by construction; gesamtAnz must
    // therefore be the total of the counts in m.
    klassen[k - 1] = gesamtAnz - summe;
    return true;
}

TNormalGraphischErgebnis normalVerteilungGraphischTesten(const TMatrix& m, int gesamtAnz, const TKlassenWahl& wahl,
                                                         const TChiDemo& demo)
{
    TNormalGraphischErgebnis e;
    TKlassenEinteilung k;
    if (!klassenBilden(true, m, gesamtAnz, wahl, e, k))
        return e;
    const int anzahl = k.anzIntervalle;
    if (!bisKlassenUndHaeufigkeiten(m, gesamtAnz, e.klassen, e.minimum, e.laenge, anzahl)) {
        e.fehler = normalTestZahlenBereichMeldung();
        return e;
    }
    const std::size_t kk = e.klassen.size();
    const long double n = gesamtAnz;
    e.h.assign(kk, 0);
    e.z.assign(kk, 0);
    e.h[0] = e.klassen[0] / n;
    for (std::size_t i = 1; i + 1 < kk; ++i)
        e.h[i] = e.h[i - 1] + e.klassen[i] / n;
    // Set directly instead of summed, so that the last cumulated frequency is exactly 1 and free
    // of rounding.
    e.h[kk - 1] = 1;

    const int summenZeile = anzahl + 1;
    {
        TChiDemoSchritt s;
        s.spalten = 4;
        s.zeilen = anzahl + 2;
        long double grenze = e.minimum;
        for (std::size_t i = 0; i < kk; ++i) {
            const int zeile = static_cast<int>(i) + 1;
            // At the last class grenze has already moved one step past the last bound, hence the
            // subtraction. With minimum 1, laenge 2 and three classes the labels are "bis 1", "bis
            // 3" and "über 3".
            s.zellen.push_back({0, zeile, i + 1 < kk ? "bis " + zahl(grenze) : "über " + zahl(grenze - e.laenge)});
            s.zellen.push_back({1, zeile, ganz(e.klassen[i])});
            s.zellen.push_back({2, zeile, zahl(e.h[i])});
            grenze += e.laenge;
        }
        s.zellen.push_back({0, summenZeile, "Summe"});
        s.zellen.push_back({1, summenZeile, std::to_string(gesamtAnz)});
        s.zellen.push_back({2, summenZeile, "1"});
        s.erlaeuterung = {"Die gegebenen Daten werden in Klassen eingeteilt und es wird angegeben, wie viele Daten zu "
                          "jeder Klasse gehören.",
                          "In der 3. Spalte werden die kumulierten Häufigkeiten angegeben"};
        schrittZeigen(demo, s);
    }

    // The quantiles, decided on the counts: a first class of half the data
    // has the quantile 0, an empty class repeats the previous one.
    e.z[0] = 2 * e.klassen[0] == n ? 0 : stochastikNumerik::normalQuantil(e.h[0]);
    // Stops before the last class, whose cumulated frequency 1 has no finite quantile; the table
    // shows "k.A." there. The inner values stay below 1 because the maximum is counted in the last
    // class.
    for (std::size_t i = 1; i + 1 < kk; ++i)
        e.z[i] = e.klassen[i] == 0 ? e.z[i - 1] : stochastikNumerik::normalQuantil(e.h[i]);
    {
        TChiDemoSchritt s;
        for (std::size_t i = 0; i + 1 < kk; ++i)
            s.zellen.push_back({3, static_cast<int>(i) + 1, zahl(e.z[i])});
        s.zellen.push_back({3, anzahl, "k.A."});
        s.zellen.push_back({3, summenZeile, "k.A."});
        s.erlaeuterung = {"Die kumulierten Häufigkeiten h werden als Wahrscheinlichkeiten interpretiert.",
                          "Die letzte Spalte enthält die z-Werte, für die gilt phi(z)=h, wobei phi die Gaußsche "
                          "Integralfunktion ist, d.h",
                          "P(X<=z)=h, X normalverteilt nach N(0;1)",
                          "Beispiel für den ersten Wert: phi(" + zahl(e.z[0]) + ")=" + zahl(e.h[0])};
        schrittZeigen(demo, s);
    }

    for (std::size_t i = 0; i + 1 < kk; ++i) {
        // One point for each class but the last, at the upper bound of the class. The bound is
        // multiplied out rather than summed, so rounding does not grow with i.
        e.punkte.emplace_back(e.minimum + static_cast<long double>(i) * e.laenge, e.z[i]);
        // Marks results with a z-value beyond 3,5 in size; the point itself is kept in the list.
        if (e.z[i] < -3.5L || e.z[i] > 3.5L)
            e.ausserhalb = true;
    }
    {
        TChiDemoSchritt s;
        s.erlaeuterung = {"Die Punkte, deren x-Koordinate die jeweilige Klassengrenze und deren y-Koordinate der "
                          "zugehörige z-Wert ist, werden in ein Koordinatensystem gezeichnet.",
                          "Beispiel für den ersten Punkt: (" + zahl(e.minimum) + ";" + zahl(e.z[0]) + ")",
                          "Ebenso wird die zu dieser Punktmenge gehörende Ausgleichsgerade in das Koordinatensystem "
                          "gezeichnet und geprüft, ob die Punkte in etwa auf dieser Geraden liegen."};
        // A line fits two points perfectly whatever the data, so the step says that the test has
        // no meaning.
        if (e.punkte.size() == 2)
            s.erlaeuterung.push_back("Da nur zwei Punkte vorhanden sind, ist der Test sinnlos");
        schrittZeigen(demo, s);
    }
    e.minwert = e.minimum;
    // Lies one class width beyond the last point: with minimum 1, laenge 2 and three classes the
    // points are at 1 and 3, and maxwert is 5.
    e.maxwert = e.minimum + static_cast<long double>(anzahl - 1) * e.laenge;
    return e;
}

namespace {

// Returns the parameters of the distribution first and the decision second. With at most two
// points the first text explains why there is no decision and the second stays empty.
std::pair<std::string, std::string> entscheidung(std::size_t anzPunkte, bool waagerecht, long double steigung,
                                                 long double abschnitt, long double korrelation)
{
    if (anzPunkte <= 2)
        return {"Der Test ist sinnlos, da zu wenig Klassen vorhanden sind.", ""};
    // Points all at one height (data only at the two ends) have no
    // correlation and a horizontal line, from which no mean and deviation
    // can be read; that speaks against a normal distribution.
    const bool dafuer = korrelation >= 0.99L;
    // For normal data z=(x-mean)/deviation, so the slope is 1/deviation and the intercept
    // -mean/deviation. Slope 0,5 and intercept -5 give mean 10 and deviation 2. A horizontal line
    // would mean dividing by 0, so it yields an empty text.
    const std::string kennwerte =
        waagerecht
            ? ""
            : "Mittelwert: " + zahl(-abschnitt / steigung) + "; Standardabweichung: " + zahl(1 / steigung);
    return {kennwerte, "Korrelation: " + zahl(korrelation) +
                (dafuer ? ", deshalb Entscheidung für Normalverteilung (ab 0,99)"
                        : ", deshalb Entscheidung gegen Normalverteilung (unter 0,99)")};
}

} // namespace

// Judges from the points whether the slope is 0 within rounding, because a slope that should be 0
// can come out as a tiny number and would then produce an absurd mean and deviation.
std::pair<std::string, std::string> normalGraphischEntscheidung(
    const std::vector<std::pair<long double, long double>>& punkte, long double steigung, long double abschnitt,
    long double korrelation)
{
    long double mx = 0, mz = 0;
    for (const auto& [x, z] : punkte) {
        mx += x;
        mz += z;
    }
    // At least 1, so that an empty list does not divide by 0.
    const auto anzahl = static_cast<long double>(std::max<std::size_t>(punkte.size(), 1));
    mx /= anzahl;
    mz /= anzahl;
    long double produkte = 0, quadrate = 0;
    for (const auto& [x, z] : punkte) {
        // Sums the sizes of the products without their signs. The points (0;1), (1;0) and (2;1)
        // have slope 0 because their products cancel, but the sizes give 2/3, over the squares 2 a
        // groesse of 1/3, against which a leftover slope is measured.
        produkte += std::fabs(x - mx) * std::fabs(z - mz);
        quadrate += (x - mx) * (x - mx);
    }
    // The slope's numerator rounds in about 2 n steps of the products'
    // sizes; divided by the sum of squares.
    const long double groesse = quadrate > 0 ? produkte / quadrate : 0;
    const bool waagerecht = steigung == 0 || nullRegel::istNull(steigung, groesse, 2 * anzahl + 4);
    return entscheidung(punkte.size(), waagerecht, steigung, abschnitt, korrelation);
}

// Variant for callers without the points: it has no scale for rounding, so just a slope of exactly
// 0 counts as horizontal.
std::pair<std::string, std::string> normalGraphischEntscheidung(std::size_t anzPunkte, long double steigung,
                                                                long double abschnitt, long double korrelation)
{
    return entscheidung(anzPunkte, steigung == 0, steigung, abschnitt, korrelation);
}
