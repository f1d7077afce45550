#pragma once

// The Galton board: a triangle of pins (stufen rows), one bin more below,
// and balls that fall one after another, going right at each row with the
// probability p, and pile up in the bins as red bars. Under each bin stand
// its count, its percentage of all balls, and the binomial percentage.
//
// TGaltonBrett holds the board's state and draws on the picture it is
// given (the demonstration window's). The run is driven step by step: the
// caller's warten runs after each step of a falling ball (the window waits
// there and lets the user's clicks through, which set abbruch or stop).
//
// Geometry, with W the picture's width: pin j of row i at
// (W div 2 - 16 (i-1) + 32 (j-1), 18 (i-1) + 20); bin k from
// L(k) = W div 2 - 32 - 16 (stufen-1) + 32 k, 32 wide, its top at
// 18 stufen + 20 and 75 deep; 75 pixels of bar stand for all balls.
//
// Under the bins stand three rows of labels (the count, the percentage and
// the binomial percentage of each bin) and the caption of the last. Each
// label is centred under its bin in a field of its own. A percentage such
// as "31,3%" is about as wide as a bin, so when the widest label a row can
// hold does not fit a bin with room to spare, the rows are staggered: the
// labels of the odd bins go one line lower, and each label has the width
// of two bins.

#include <array>
#include <functional>
#include <string>

class TImage;

class TGaltonBrett {
public:
    explicit TGaltonBrett(TImage& bild) : bild(bild) {}

    int stufenAnz = 5;
    int kugelAnz = 1001;
    // The ball that falls or falls next (1-based).
    int kugelNummer = 1;
    long double wahrscheinlichkeit = 0.5L;
    std::array<int, 21> behaelter{};
    // Set from outside during a run (through warten): abbruch ends it at the
    // next step, stop after the current ball.
    bool abbruch = false;
    bool stop = false;
    // True while a run (or a paused run) is under way.
    bool laeuft = false;

    // Runs after every step of a ball; the window waits its delay here.
    std::function<void()> warten;
    // Runs before each ball with its number.
    std::function<void(int)> kugelAnzeigen;

    // ---- geometry ----
    int stiftX(int zeile, int j) const;
    static int stiftY(int zeile) { return 18 * (zeile - 1) + 20; }
    int behaelterLinks(int k) const;
    int behaelterOben() const { return 18 * stufenAnz + 20; }
    // The bar height of bin k: 75 / kugelAnz · count, at least 1.
    int balkenHoehe(int k) const;
    // "49,0%": the binomial percentage of bin k.
    std::string theoretischerText(int k) const;

    // ---- the labels ----
    enum class TZeile { anzahl, prozent, theorie };
    struct TFeld {
        int links = 0;
        int oben = 0;
        int breite = 0;
        int hoehe = 0;
    };
    // The field the label of bin k in a row is drawn in (after
    // beschriftungAnordnen, which brettZeichnen calls).
    TFeld beschriftungsFeld(TZeile zeile, int k) const;
    // The top of the caption line under the binomial percentages.
    int legendeOben() const;
    // Measures the labels in their font and decides whether the rows are
    // staggered.
    void beschriftungAnordnen();
    bool versetzt() const { return versetzteZeilen; }

    // ---- drawing ----
    void brettZeichnen();
    void behaelterZeichnen(int k);

    // Starts a run (stop clear) or resumes a paused one (stop set): balls
    // fall until the last has landed, abbruch is set or stop is set. True
    // when the run ended (finished or cancelled), false when paused.
    bool simulation();
    // One ball: its bin.
    int kugelFallen();

private:
    void kugel(int x, int y, bool zeigen);
    void schriftSetzen();
    void text(int x, int y, const std::string& s);
    // Clears the label's field and writes the text centred in it.
    void beschriften(TZeile zeile, int k, const std::string& s);
    int zeilenOben() const { return 18 * stufenAnz + 99; }

    TImage& bild;
    bool versetzteZeilen = true;
    int zeilenHoehe = 14;
};
