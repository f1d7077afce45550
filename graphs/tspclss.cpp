/*
 * Computes short round trips over a graph's node values by cheapest insertion, by random changes
 * to a complete tour, and by ants guided by a pheromone matrix. The heuristics start with
 * tourBeginnen, keep their current or best tour in bestListe and clear it at the end, so the
 * outcome remains in bestLaenge and in what wegAusgabe has shown. Insertion methods move cities
 * from an open list into the tour through billigstEinfuegen, and ruinRecreate repeats this after
 * zerstoeren has taken cities out. The ant colony shares its state through members: stadtListe
 * fixes the matrix rows, aktListe holds the cities still to visit, aktStadt is the ant's position
 * and wegListe its path.
 */
#include "graphs/tspclss.h"

#include "platform/random.h"
#include "platform/services.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

// ---------------------------------------------------------------------------
// TWahrscheinlichkeit

TWahrscheinlichkeit::~TWahrscheinlichkeit()
{
    delete stadt_;
}

// The signs are reversed against the usual order so that an ascending sorted list begins with the
// largest probability. An object of another type gives 2, which keeps it distinct from a real
// comparison result.
int TWahrscheinlichkeit::compare(const TBase* tb) const
{
    const auto* w = dynamic_cast<const TWahrscheinlichkeit*>(tb);
    if (w == nullptr)
        return 2;
    if (ws_ > w->ws_)
        return -1;
    return ws_ == w->ws_ ? 0 : 1;
}

TWahrscheinlichkeit* TWahrscheinlichkeit::copy() const
{
    // The city is duplicated because the destructor deletes it; sharing the pointer would free it
    // twice.
    return new TWahrscheinlichkeit(wertKopie(stadt_), ws_);
}

// ---------------------------------------------------------------------------
// TTsp: construction and building blocks

TTsp::TTsp() : wrListe(new TSortListe()), stadtListe(new TListe()), wegListe(new TListe()) {}

TTsp::~TTsp()
{
    delete wrListe;
    delete aktStadt;
    delete stadtListe;
    delete wegListe;
}

TGraph* TTsp::leererGraph() const
{
    return new TTsp();
}

TTsp* TTsp::copy() const
{
    // The cast is unchecked, so it holds only while the base copy returns a TTsp; leererGraph is
    // overridden to supply an empty one.
    return static_cast<TTsp*>(TSpannGraph::copy());
}

// Being virtual, this lets a derived class replace the clock seed, for instance to get repeatable
// draws.
void TTsp::zufallStarten()
{
    Randomize();
}

bool TTsp::tourBeginnen()
{
    zufallStarten();
    bestListe->clear();
    if (count() >= 2)
        return true;
    bestLaenge = 0;
    return false;
}

double TTsp::abstand(const TBase* a, const TBase* b)
{
    // The object returned by computeQuality is owned here and released on return, which matters
    // because this runs many times per tour.
    const std::unique_ptr<TBase> q(computeQuality(a, b));
    long double wert = 0;
    qualitaetsWert(q.get(), wert);
    return static_cast<double>(wert);
}

// The caller owns the returned list. The first and last entries are separate copies of city a, so
// later insertions between them leave the tour closed.
TListe* TTsp::startTour(int a, int b)
{
    auto* tour = new TListe();
    tour->insertLast(knotenAn(a)->node->copy());
    tour->insertLast(knotenAn(b)->node->copy());
    tour->insertLast(knotenAn(a)->node->copy());
    tour->reset();
    return tour;
}

void TTsp::billigstEinfuegen(TBase* city, TListe& tour)
{
    int stelle = 0;
    if (tour.count() >= 2) {
        double schranke = keinWeg;
        for (int i = 0; i + 1 < tour.count(); ++i) {
            const TBase* u = tour.getElemN(i);
            const TBase* v = tour.getElemN(i + 1);
            // Extra length when city goes between u and v: the two new legs minus the leg they
            // replace. With distances 3 and 4 to the city and 5 between u and v, the cost is 3 + 4
            // - 5 = 2.
            const double kosten = abstand(u, city) + abstand(v, city) - abstand(u, v);
            if (kosten < schranke) {
                schranke = kosten;
                // The new city takes the position of v, so the result lies between 1 and the last
                // index and the two end entries stay at the ends.
                stelle = i + 1;
            }
        }
    }
    tour.insertN(stelle, city);
}

// Passing the same position twice leaves out just one city, which is how the ant colony calls it.
// The caller owns the list.
TListe* TTsp::andereStaedte(int a, int b)
{
    auto* offen = new TListe();
    for (int i = 0; i < count(); ++i)
        if (i != a && i != b)
            offen->insertLast(knotenAn(i)->node->copy());
    return offen;
}

void TTsp::zufallEinfuegen(TListe& offen, TListe& tour)
{
    while (!offen.empty()) {
        const int k = Random(offen.count());
        // billigstEinfuegen takes ownership, so it gets a copy while the entry in offen is removed
        // separately.
        billigstEinfuegen(offen.getElemN(k)->copy(), tour);
        offen.deleteN(static_cast<TListe::Word>(k));
    }
}

int TTsp::zerstoerungsAnzahl()
{
    const int n = count();
    // With the factor 0.5, five cities give 2.5 and so 2, while seven give 3.5 and so 4.
    int m = static_cast<int>(std::rint(n * zerstoerungsFaktor));
    if (m == 0)
        m = 1;
    // For two cities the upper bound is 0, which overrides the minimum of 1 set above, so nothing
    // is removed.
    return std::max(0, std::min(m, n - 2));
}

TTsp::TSchwellenGrenzen TTsp::schwellenGrenzen(int n)
{
    // Small graphs get more tries per city: 9 cities give 90 and 900, 10 give 30 and 300, 30 give
    // 60 and 600.
    const int innen = n <= 9 ? 10 * n : (n <= 29 ? 3 * n : 2 * n);
    return {innen, 10 * innen};
}

void TTsp::zerstoeren(TListe& tour, TListe& offen)
{
    for (int m = zerstoerungsAnzahl(); m > 0; --m) {
        // The draw covers inner positions only, hence the offset of 1 below; removing an end entry
        // would open the tour. Since at most n - 2 of the n - 1 inner cities go, Random is never
        // called with 0 here.
        const int k = Random(tour.count() - 2);
        offen.insertLast(tour.getElemN(k + 1)->copy());
        tour.deleteN(static_cast<TListe::Word>(k + 1));
    }
}

TListe* TTsp::listenTour()
{
    auto* tour = new TListe();
    for (int i = 0; i < count(); ++i)
        tour->insertLast(knotenAn(i)->node->copy());
    tour->insertLast(knotenAn(0)->node->copy());
    tour->reset();
    return tour;
}

void TTsp::teilTourUmkehren(TListe& tour)
{
    const int n = count();
    // Both kinds of move need at least five cities; with fewer the draw
    // below would never end.
    if (n < 5)
        return;
    int a = 0;
    int b = 0;
    do {
        // a and b are positions from 1 to n. The loop condition accepts either an inner stretch a
        // to b - 1 or, with b < a, a stretch that runs across the start city.
        a = Random(n) + 1;
        b = Random(n) + 1;
    } while (!((b - a >= 2 && b - a < n - 2) || (b < a && b >= 2 && a < n && a - b >= 2)));
    auto tauschen = [&tour](int i, int j) {
        tour.exchange(static_cast<TListe::Word>(i), static_cast<TListe::Word>(j));
    };
    if (a < b) {
        // Reverses positions a to b - 1 by swapping from both ends inwards. For a = 2 and b = 5
        // the single swap is 2 with 4, and position 3 stays.
        for (int d = 1; d <= (b - a) / 2; ++d)
            tauschen(a + d - 1, b - d);
    } else {
        // Reverses a stretch around the start city by mirroring positions d and n - d, so entries
        // 0 and n need no change. For n = 6, a = 5, b = 3, m is 1 and the tour 0 1 2 3 4 5 0
        // becomes 0 5 2 3 4 1 0.
        const int m = std::min(n - a, b - 1);
        for (int d = 1; d <= m; ++d)
            tauschen(d, n - d);
    }
}

void TTsp::zweiStaedteTauschen(TListe& tour)
{
    const int innere = tour.count() - 2;
    // Two different inner cities need a tour of at least three cities.
    if (innere < 2)
        return;
    int c = 0;
    int b = 0;
    do {
        c = Random(innere);
        b = Random(innere);
    } while (c == b);
    // The draws count from 0 over the inner cities; adding 1 skips the start entry, and the
    // closing entry is out of reach.
    tour.exchange(static_cast<TListe::Word>(c + 1), static_cast<TListe::Word>(b + 1));
}

// ---------------------------------------------------------------------------
// Insertion heuristics

void TTsp::bestInsertion()
{
    if (!tourBeginnen())
        return;
    // tourBeginnen has only emptied the list, so the object itself must be freed before
    // startTour's new one takes its place.
    delete bestListe;
    bestListe = startTour(0, 1);
    const std::unique_ptr<TListe> offen(andereStaedte(0, 1));
    while (!offen->empty() && !stop) {
        const int k = Random(offen->count());
        billigstEinfuegen(offen->getElemN(k)->copy(), *bestListe);
        offen->deleteN(static_cast<TListe::Word>(k));
        if (demo) {
            wegAusgabe(*bestListe);
            // Once alles is set, step display is switched off and the remaining cities are
            // inserted without intermediate output.
            if (alles) {
                demo = false;
                alles = false;
            }
        }
    }
    if (!stop) {
        bestLaenge = wegLaenge(*bestListe);
        wegAusgabe(*bestListe);
    }
    bestListe->clear();
}

void TTsp::modInsertion()
{
    if (!tourBeginnen())
        return;
    const int n = count();
    bestLaenge = keinWeg;
    for (int i = 0; i < n && !stop; ++i)
        for (int j = i + 1; j < n && !stop; ++j) {
            const std::unique_ptr<TListe> tour(startTour(i, j));
            const std::unique_ptr<TListe> offen(andereStaedte(i, j));
            zufallEinfuegen(*offen, *tour);
            // Lengths are compared as whole numbers, so 100.4 and 99.6 both count as 100 and the
            // earlier tour is kept.
            const double laenge = std::rint(wegLaenge(*tour));
            if (laenge < bestLaenge) {
                bestLaenge = laenge;
                listeKopieren(*tour, *bestListe);
                if (!alles)
                    wegAusgabe(*bestListe);
            }
            // For i = n - 2 the only j is n - 1, so this is the last start pair. With alles set
            // the intermediate tours were not shown, and the best one appears here.
            if (alles && i == n - 2) {
                wegAusgabe(*bestListe);
                alles = false;
            }
        }
    bestListe->clear();
}

void TTsp::ruinRecreate()
{
    if (!tourBeginnen())
        return;
    delete bestListe;
    bestListe = startTour(0, 1);
    {
        const std::unique_ptr<TListe> offen(andereStaedte(0, 1));
        zufallEinfuegen(*offen, *bestListe);
    }
    bestLaenge = wegLaenge(*bestListe);
    wegAusgabe(*bestListe);
    for (int durchgang = 1; durchgang <= wiederholung && !stop; ++durchgang) {
        // The tour is destroyed in place, so this copy is what a failed rebuild returns to.
        const std::unique_ptr<TListe> alt(bestListe->copy());
        TListe offen;
        zerstoeren(*bestListe, offen);
        zufallEinfuegen(offen, *bestListe);
        // A strict comparison: a rebuilt tour of equal length is discarded and the old one
        // restored.
        const bool besser = wegLaenge(*bestListe) < wegLaenge(*alt);
        if (!besser)
            listeKopieren(*alt, *bestListe);
        // Without alles, each improvement is shown; with it, output waits for the last pass,
        // whether or not that pass improved the tour.
        if ((besser && !alles) || (alles && durchgang == wiederholung)) {
            bestLaenge = wegLaenge(*bestListe);
            alles = false;
            wegAusgabe(*bestListe);
        }
    }
    bestListe->clear();
}

// ---------------------------------------------------------------------------
// Local searches

void TTsp::thresholdAccepting()
{
    if (!tourBeginnen())
        return;
    const int n = count();
    delete bestListe;
    bestListe = listenTour();
    // The allowed worsening starts at the square root of the city count and shrinks by
    // verminderungsFaktor: for 16 cities and 0.7 it runs 4, 2.8, 1.96.
    double schwelle = std::sqrt(static_cast<double>(n));
    const TSchwellenGrenzen grenzen = schwellenGrenzen(n);
    double laenge = wegLaenge(*bestListe);
    std::unique_ptr<TListe> versuch(bestListe->copy());
    int erfolglos = 0;
    do {
        int innen = 0;
        do {
            teilTourUmkehren(*versuch);
            const double neu = wegLaenge(*versuch);
            // Accepts longer tours too, as long as the increase stays below schwelle. A change of
            // at most 0.001 counts as a failure; otherwise moves that leave the length as it is
            // would keep resetting the counters and the search might not end.
            if (std::fabs(neu - laenge) > 0.001 && neu < laenge + schwelle) {
                listeKopieren(*versuch, *bestListe);
                laenge = neu;
                erfolglos = 0;
                innen = 0;
            } else {
                // versuch must equal the accepted tour again before the next move, because moves
                // are applied to it in place.
                listeKopieren(*bestListe, *versuch);
                ++erfolglos;
                ++innen;
            }
        } while (innen < grenzen.innen && erfolglos < grenzen.aussen);
        // innen restarts for each threshold but erfolglos runs on, so the search ends after ten
        // full inner rounds without an accepted move.
        schwelle *= verminderungsFaktor;
    } while (erfolglos < grenzen.aussen);
    bestLaenge = wegLaenge(*bestListe);
    wegAusgabe(*bestListe);
    bestListe->clear();
}

void TTsp::greatDeluge()
{
    if (!tourBeginnen())
        return;
    delete bestListe;
    bestListe = listenTour();
    // The level starts at the length of the first tour, so the first accepted move has to shorten
    // it.
    double pegel = wegLaenge(*bestListe);
    int erfolglos = 0;
    do {
        dienste().nachrichtenVerarbeiten();
        const std::unique_ptr<TListe> versuch(bestListe->copy());
        // During the search bestLaenge holds the length of the current tour, against which the
        // size of the change is measured below.
        bestLaenge = wegLaenge(*bestListe);
        zweiStaedteTauschen(*versuch);
        const double neu = wegLaenge(*versuch);
        // The new tour may be longer than the current one if it stays under the level. With level
        // 200, current length 195 and akzeptanz 100, a tour of 199 is accepted and the level drops
        // by 0.5 to 199.5.
        if (neu < pegel && std::fabs(neu - bestLaenge) < akzeptanz) {
            listeKopieren(*versuch, *bestListe);
            erfolglos = 0;
            pegel -= verminderung;
        } else {
            ++erfolglos;
        }
    } while (erfolglos < maxErfolglos && !stop);
    bestLaenge = wegLaenge(*bestListe);
    if (!stop)
        wegAusgabe(*bestListe);
    bestListe->clear();
}

// ---------------------------------------------------------------------------
// Ant colony

void TTsp::pheromonInit()
{
    // Equal positive start values let distance alone decide the first choices; with zeros every
    // weight would be 0 and the later division by their sum undefined.
    for (auto& zeile : pheromenMatrix)
        zeile.fill(0.00005);
    for (auto& zeile : pheromenHilfMatrix)
        zeile.fill(0.0);
}

int TTsp::stadtIndex(const TBase* stadt)
{
    // The position in stadtListe serves as matrix row and column, so that list must keep its order
    // during a run. The cap prevents an index beyond the last row.
    return std::min<int>(stadtListe->elemPos(stadt), maxStaedte - 1);
}

void TTsp::wahrscheinlichkeitenBerechnen()
{
    wrListe->clear();
    const auto r = static_cast<std::size_t>(stadtIndex(aktStadt));
    std::vector<double> gewichte;
    double summe = 0;
    for (int i = 0; i < aktListe->count(); ++i) {
        const TBase* c = aktListe->getElemN(i);
        const auto s = static_cast<std::size_t>(stadtIndex(c));
        // The fifth power strongly favours near cities: with equal pheromone, distances 1 and 2
        // give weights in the ratio 32 to 1, so probabilities of about 0.97 and 0.03.
        const double w = pheromenMatrix[r][s] / std::pow(abstand(aktStadt, c), 5);
        gewichte.push_back(w);
        summe += w;
    }
    // A second loop is needed because the weights can be scaled to probabilities only when their
    // full sum is known.
    for (int i = 0; i < aktListe->count(); ++i)
        wrListe->insert(new TWahrscheinlichkeit(aktListe->getElemN(i)->copy(),
                                                gewichte[static_cast<std::size_t>(i)] / summe));
}

// Roulette choice: the probabilities are added up until they reach the random number u. With 0.6,
// 0.3, 0.1 and u = 0.75 the sums are 0.6 and 0.9, so the second city is taken. wrListe must not be
// empty.
TBase* TTsp::naechsteStadtWaehlen()
{
    const long double u = Random();
    long double summe = 0;
    const TWahrscheinlichkeit* gewaehlt = nullptr;
    for (int i = 0; i < wrListe->count() && gewaehlt == nullptr; ++i) {
        const auto* w = static_cast<const TWahrscheinlichkeit*>(wrListe->getElemN(i));
        summe += w->getWahrscheinlichkeit();
        if (summe >= u)
            gewaehlt = w;
    }
    // Rounding can leave the sum of all probabilities just below u: then
    // the last city is taken.
    if (gewaehlt == nullptr)
        gewaehlt = static_cast<const TWahrscheinlichkeit*>(wrListe->getElemLast());
    // The copy serves to find and remove the equal entry in aktListe and then passes to the
    // caller, who has to delete it.
    TBase* stadt = gewaehlt->getStadt()->copy();
    aktListe->deleteElem(stadt);
    return stadt;
}

void TTsp::ameisenTour()
{
    while (!aktListe->empty()) {
        wahrscheinlichkeitenBerechnen();
        TBase* naechste = naechsteStadtWaehlen();
        // The old city may be freed only now, since the probabilities were computed from it.
        delete aktStadt;
        aktStadt = naechste;
        // Inserts before the closing start city, so wegListe is a closed tour after every step.
        wegListe->insertN(wegListe->count() - 1, naechste->copy());
    }
}

void TTsp::pheromonAuftragen()
{
    for (int i = 0; i + 1 < wegListe->count(); ++i) {
        const auto r = static_cast<std::size_t>(stadtIndex(wegListe->getElemN(i)));
        const auto s = static_cast<std::size_t>(stadtIndex(wegListe->getElemN(i + 1)));
        // Shorter tours leave more: a length of 50 adds 0.02 per leg, a length of 100 adds 0.01.
        // aktWegListenLaenge must therefore be set before the call.
        pheromenHilfMatrix[r][s] += 1 / aktWegListenLaenge;
        // Mirrored because a leg counts the same in both directions.
        pheromenHilfMatrix[s][r] = pheromenHilfMatrix[r][s];
    }
}

// Runs after all ants of a pass, so ants within one pass choose from the same pheromone values.
void TTsp::pheromonAktualisieren()
{
    for (std::size_t r = 0; r < maxStaedte; ++r)
        for (std::size_t s = 0; s < maxStaedte; ++s)
            pheromenMatrix[r][s] = (1 - verwitterungsFaktor) * pheromenMatrix[r][s] + pheromenHilfMatrix[r][s];
}

void TTsp::AmeisenAlgorithmus()
{
    if (!tourBeginnen())
        return;
    const int n = count();
    // More cities than matrix rows would share an index, so the method ends before touching the
    // matrices.
    if (n > maxStaedte) {
        bestLaenge = 0;
        return;
    }
    pheromonInit();
    stadtListe->clear();
    for (int i = 0; i < n; ++i)
        stadtListe->insertLast(knotenAn(i)->node->copy());
    wegListe->clear();
    bestLaenge = keinWeg;
    wrListe->clear();
    for (int durchgang = 1; durchgang <= wiederholung && !stop; ++durchgang) {
        dienste().nachrichtenVerarbeiten();
        for (int j = 1; j <= anzAmeisen && !stop; ++j) {
            dienste().nachrichtenVerarbeiten();
            // Start cities rotate through the list: with 12 cities, ant 13 starts at position 0
            // again.
            const int s = (j - 1) % n;
            delete aktStadt;
            aktStadt = stadtListe->getElemN(s)->copy();
            delete aktListe;
            aktListe = andereStaedte(s, s);
            wegListe->clear();
            // Two copies of the start city form the closed frame into which ameisenTour inserts
            // the others.
            wegListe->insertLast(aktStadt->copy());
            wegListe->insertLast(aktStadt->copy());
            ameisenTour();
            aktWegListenLaenge = wegLaenge(*wegListe);
            pheromonAuftragen();
            if (aktWegListenLaenge < bestLaenge) {
                bestLaenge = aktWegListenLaenge;
                // A copy is needed because wegListe is emptied for the next ant.
                listeKopieren(*wegListe, *bestListe);
            }
            wegListe->clear();
        }
        pheromonAktualisieren();
    }
    if (!stop)
        wegAusgabe(*bestListe);
    bestListe->clear();
    delete aktListe;
    aktListe = nullptr;
}
