#pragma once

// Short round trips through all nodes of a graph (travelling-salesman
// heuristics): best insertion, modified best insertion (all start pairs),
// ruin and recreate, threshold accepting, great deluge and an ant colony.
//
// A tour is a list of copies of node values that starts and ends with the
// same node (n + 1 values for n nodes); it may use any pair of nodes, joined
// by an edge or not, and its length is wegLaenge (computeQuality). Each
// heuristic seeds the random generator (zufallStarten), shows its tour with
// wegAusgabe, leaves its length in bestLaenge and empties bestListe at the
// end. A graph of fewer than two nodes has no tour: nothing is shown.

#include "graphs/spannclss.h"

#include <array>

class TSortListe;

// A city with the probability that the current ant goes there next.
class TWahrscheinlichkeit : public TBase {
public:
    // Takes over stadt.
    TWahrscheinlichkeit(TBase* stadt, double ws) : stadt_(stadt), ws_(ws) {}
    ~TWahrscheinlichkeit() override;
    TWahrscheinlichkeit(const TWahrscheinlichkeit&) = delete;
    TWahrscheinlichkeit& operator=(const TWahrscheinlichkeit&) = delete;

    const char* className() const override { return "TWahrscheinlichkeit"; }
    // -1 when this probability is greater than tb's, 0 when equal, 1 when
    // smaller (a sorted list runs from the most probable city down).
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TWahrscheinlichkeit* copy() const override;

    TBase* getStadt() const { return stadt_; }
    double getWahrscheinlichkeit() const { return ws_; }

private:
    TBase* stadt_;
    double ws_;
};

class TTsp : public TSpannGraph {
public:
    // The pheromone matrices fix the greatest number of cities of the ant
    // colony.
    static constexpr int maxStaedte = 50;
    using TPheromenMatrix = std::array<std::array<double, maxStaedte>, maxStaedte>;

    struct TSchwellenGrenzen {
        int innen;  // failed moves in a row before the threshold is lowered
        int aussen; // failed moves in a row that end the search
        bool operator==(const TSchwellenGrenzen&) const = default;
    };

    TTsp();
    ~TTsp() override;

    const char* className() const override { return "TTsp"; }
    // Copies of all nodes, the default parameters.
    TTsp* copy() const override;

    void bestInsertion();
    void modInsertion();
    void ruinRecreate();
    void thresholdAccepting();
    void greatDeluge();
    // At most maxStaedte cities; with more nothing is computed.
    void AmeisenAlgorithmus();

    // Building blocks.
    // The tour (node a, node b, node a).
    TListe* startTour(int a, int b);
    // Takes over city and inserts it between the consecutive pair of the
    // tour where it adds least (the first among equal costs); at position 0
    // in a tour of fewer than two values.
    void billigstEinfuegen(TBase* city, TListe& tour);
    // The number of cities a ruin step removes: node count times
    // zerstoerungsFaktor rounded half to even, at least 1, at most
    // node count - 2.
    int zerstoerungsAnzahl();
    static TSchwellenGrenzen schwellenGrenzen(int n);
    // Reverses a random stretch of the tour (the start city stays in
    // place). A tour through fewer than five cities has no such move and
    // stays as it is.
    void teilTourUmkehren(TListe& tour);

    bool alles = false;
    double zerstoerungsFaktor = 0.5;
    int wiederholung = 100;
    double verminderungsFaktor = 0.7;
    double verminderung = 0.5;
    int akzeptanz = 100;
    int maxErfolglos = 500;
    int anzAmeisen = 30;
    int ameisenWiederholung = 50;
    double verwitterungsFaktor = 0.5;
    TPheromenMatrix pheromenMatrix{};
    TPheromenMatrix pheromenHilfMatrix{};
    TSortListe* wrListe;          // owned
    TBase* aktStadt = nullptr;    // owned
    TListe* stadtListe;           // owned
    TListe* wegListe;             // owned
    double aktWegListenLaenge = 0;

protected:
    TGraph* leererGraph() const override;
    // Seeds the random generator from the clock (Randomize).
    virtual void zufallStarten();

private:
    // The start of every heuristic: the generator seeded, bestListe
    // emptied; false (bestLaenge 0) for fewer than two cities.
    bool tourBeginnen();
    double abstand(const TBase* a, const TBase* b);
    // Copies of all node values except those at positions a and b.
    TListe* andereStaedte(int a, int b);
    // Inserts the cities of offen into the tour in random order; offen ends
    // empty.
    void zufallEinfuegen(TListe& offen, TListe& tour);
    // Removes zerstoerungsAnzahl random inner cities into offen.
    void zerstoeren(TListe& tour, TListe& offen);
    // The tour of all cities in node-list order, closed.
    TListe* listenTour();
    // Exchanges two different random inner cities of the tour.
    void zweiStaedteTauschen(TListe& tour);
    void pheromonInit();
    int stadtIndex(const TBase* stadt);
    void ameisenTour();
    void wahrscheinlichkeitenBerechnen();
    // The chosen city (a copy; removed from aktListe).
    TBase* naechsteStadtWaehlen();
    void pheromonAuftragen();
    void pheromonAktualisieren();
};
