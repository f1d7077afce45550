#pragma once

// TDeskriptivMethoden: the descriptive side of the stochastics tab.
//
// The random experiment: a device (coin, drawing pin, dice, digits, cuboid
// die or one with typed-in probabilities) thrown many times, counted in one
// of five modes. wuerfeln runs one series and returns the result rows and
// memo lines; the object keeps what the demonstration window's diagrams
// read (zufallsListe, absoluteHaeufigkeit, absolutVersuche).
//
// The data series: class division, counting, the class table, the points
// of the plotter's histogram and the key figures of x and xy series
// (stochastics/datenReihe.h).
//
// All random numbers come from the program's generator (platform/random.h).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum class TZufallsGeraet : std::uint8_t {
    muenze, zwecke, tetraeder, hexaeder, oktaeder, ziffern, quader, selbstdefiniert
};

// What a series counts.
enum class TZufallsModus {
    alleAusfaelle,  // every outcome, anz throws
    geometrisch,    // throws until the first outcome appears
    vollstaendig,   // throws until every outcome has appeared
    erfolge,        // throws until the first outcome appears x times
    binomial        // successes in samples of n throws
};

// The frequencies behind a histogram: the device that produced them and
// one relative frequency per row of the result.
struct TZufallsListe {
    TZufallsGeraet geraet = TZufallsGeraet::hexaeder;
    std::vector<long double> werte;
    bool operator==(const TZufallsListe&) const = default;
};

// The result grid's layout before a run: three headings and the labels of
// the rows below them.
struct TZufallsTabelle {
    std::array<std::string, 3> kopf;
    std::vector<std::string> zeilen;
};

// One series: the rows (absolute and relative frequency each, in the order
// of the layout's rows) and the memo lines. ok false: nothing ran, meldung
// says why (empty when nothing need be said).
struct TZufallsErgebnis {
    bool ok = false;
    std::vector<long long> absolut;
    std::vector<long double> relativ;
    std::vector<std::string> memo;
    std::string meldung;
};

// The typed-in probabilities of the self-defined device.
struct TWahrscheinlichkeitsEingabe {
    bool ok = false;
    std::vector<long double> p;
    std::string meldung;
    // The one empty cell (0-based row of the outcome) that received 1 - s,
    // -1 when none; its new text.
    int ergaenzteZeile = -1;
    std::string ergaenzterText;
};

class TDeskriptivMethoden {
public:
    // Checkpoints: up to 10 outcomes, 100 steps each.
    static constexpr int maxAusfaelle = 10;
    static constexpr int maxZwischenstaende = 100;
    // A series that needs more throws than this (the self-defined device
    // with a very unlikely outcome) is stopped.
    static constexpr long long maxWuerfe = 5000000;
    // The throws listed in the memo line of a waiting-time or complete
    // series; the counts and the average take every throw. As many as the
    // longest all-outcomes series: a line of millions of throws takes the
    // memo seconds to lay out.
    static constexpr long long maxAngezeigteWuerfe = 100000;

    TZufallsGeraet zufallsGeraet = TZufallsGeraet::hexaeder;
    // After an all-outcomes or binomial series; other modes keep it.
    TZufallsListe zufallsListe;
    // Entry i: experiments that ended with throw i + 1; entry 90: 91 or more.
    std::array<int, 91> absolutVersuche{};
    // [outcome 0..9][checkpoint 0..99]: counts after the checkpoint's throw.
    std::array<std::array<int, maxZwischenstaende>, maxAusfaelle> absoluteHaeufigkeit{};

    // The number of outcomes (selbstAnz for the self-defined device).
    static int ausfallAnzahl(TZufallsGeraet g, int selbstAnz);
    // The result grid for the device and mode (n: throws per sample of the
    // binomial mode, selbstAnz: outcomes of the self-defined device).
    static TZufallsTabelle ausgabeTabelle(TZufallsGeraet g, TZufallsModus modus, int n, int selbstAnz);
    // Reads the probability cells of the self-defined device.
    static TWahrscheinlichkeitsEingabe selbstDefinierteWahrscheinlichkeiten(const std::vector<std::string>& zellen);
    // Whether a series of anz can be drawn (linie: the line diagram chosen).
    static bool relativZeichnenMoeglich(TZufallsModus modus, bool linie, int anz);

    // Runs one series of device g: anz throws or experiments; erfolge_umfang
    // is x of the x-th occurrence or n of the binomial mode; p holds the
    // self-defined probabilities (checked already).
    TZufallsErgebnis wuerfeln(TZufallsGeraet g, TZufallsModus modus, int anz, int erfolge_umfang,
                              const std::vector<long double>& p = {});

private:
    void zwischenstandSpeichern(int k, int anz, const std::vector<long long>& counts, int s);
};

// The long-lived instances, created by the main window at start-up.
extern TDeskriptivMethoden* deskriptivMethoden;
