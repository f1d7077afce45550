#pragma once

// The drawings of the stochastics demonstration window on its picture:
// the probability scale of the vertical axis (five levels), the common
// axes, the histograms of the discrete distributions with the curves drawn
// over two of them (normal approximation, exponential density), the
// region texts and bar range of a binomial test, and the probability paper
// of the graphical normality test.
//
// Coordinates: W and H are the picture's current width and height; the
// base line (probability 0, horizontal axis) lies at y = H - 21, the top of
// the scale at y = 5, so h = H - 26 pixels carry the scale; horizontal
// positions start 30 pixels from the left edge.
//
// The parameters are read from the stochastics object at every drawing;
// the object keeps maxp (the largest probability shown), which the
// histograms set. The level the user chose is asked through maximaleWr
// (0: no choice, each histogram scales to its own largest probability).
//
// Ownership: the drawing owns its curve term (stochastikTermTree); the
// picture and the stochastics object stay the caller's.

#include "stochastics/statistikUnit.h"
#include "stochastics/stochastikUnit.h"

#include "platform/canvas.h"
#include "platform/color.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TImage;
class TIntTermTree;

// Which vertical axes the probability paper shows.
enum class TAchsentyp { zAchse, pAchse, beideAchsen };

// The button face, the background of the drawing and of uncoloured bars.
inline constexpr TColor stochastikFlaechenFarbe = static_cast<TColor>(0x8000000Fu);
// The heading cells of the type-2 error table.
inline constexpr TColor stochastikGeldGruen = rgbFarbe(192, 220, 192);

// One measured point of the normality test: its value x, its z value y and
// its colour.
struct TPapierPunkt {
    long double x = 0;
    long double y = 0;
    TColor farbe = clBlack;
};

// The regression line of the points on the probability paper.
struct TPapierGerade {
    long double steigung = 0;
    long double abschnitt = 0;
    long double korrelation = 0;
    // "Ausgleichsgerade: y=..." for the information line.
    std::string info;
};

// The three texts of a binomial test's regions and which region is missing.
struct TBinTestTexte {
    std::string ablehnung;
    std::string annahme;
    std::string fehlerArt1;
    bool keinAblehnungsbereich = false;
    bool keinAnnahmebereich = false;
};

class TStochastikZeichnung {
public:
    explicit TStochastikZeichnung(TImage& bild, TStochastikMethoden* stochastik = nullptr);
    ~TStochastikZeichnung();
    TStochastikZeichnung(const TStochastikZeichnung&) = delete;
    TStochastikZeichnung& operator=(const TStochastikZeichnung&) = delete;

    TImage& bild;
    // The parameters; nothing is drawn without it.
    TStochastikMethoden* stochastik = nullptr;
    // The level chosen by the user (1; 0,75; 0,5; 0,25; 0,1), 0 for none.
    std::function<long double()> maximaleWr;

    // Column of the (z) axis and of the p axis of the probability paper.
    int achsenStelle = 1;
    int wrAchsenstelle = 0;
    // Set while a binomial task is shown: the horizontal axis labels every
    // (n div 25)-th value.
    bool binomialVerteilung = false;
    TAchsentyp achsenTyp = TAchsentyp::zAchse;
    // The scale of the last axes, for curves over a histogram: the pixel of
    // value 0 and of probability 0, and the units per 40 pixels.
    int binomGeox0 = 0;
    int binomGeoy0 = 0;
    long double binomGeoxLaenge = 1;
    long double binomGeoyLaenge = 1;
    // The 23 rows (p, pixel row of p on the p axis) of the probability paper.
    TStochastikMatrix wrPapierBezeichnung;

    // ---- picture and probability scale ----
    // Black pen, button-face brush, one rectangle over the whole picture.
    void zeichenFlaecheLoeschen();
    // The height above the base line of a probability, and back, by the
    // level of maxp.
    int wahrscheinlichkeitToAnzYPixel(long double p) const;
    long double anzYPixelToWahrscheinlichkeit(int y) const;
    // The level (0,1; 0,25; 0,5; 0,75; 1) that shows maxp: the smallest
    // that is >= maxp.
    static long double skalenStufe(long double maxp);
    // Both axes with positions 0 ... n (0 only mitNull), with grid lines
    // when asked.
    void achsenZeichnen(int n, bool mitNull, bool mitGitter);

    // ---- histograms (each clears the picture first) ----
    void zeichneBinomialHistogramm(int n, int k1, int k2, long double p, bool annahme, TColor farbe);
    void zeichneHypergeometrischHistogramm(int m, int s, int n, int k1, int k2, int maxk);
    void zeichneGeometrischHistogramm(long double p, int k1, int k2);
    void zeichneNegativBinomialHistogramm(long double p, int k1, int k2, int erfolge);
    void zeichneVollstaendigHistogramm(TVollstaendigeSerie typ, int anz, int t, int k1, int k2);
    void zeichnePoissonHistogramm(long double mue, int k1, int k2);

    // ---- curves over the last histogram; each returns the density text ----
    // The density of N(n p; sqrt(n p (1-p))) over [-1; n + 1].
    std::string normalAnnaeherungZeichnen(int n, long double p);
    // The exponential density with P(X > x) = (1-p)^x over [0; k2 + 6]
    // (up to 101).
    std::string exponentialDichteZeichnen(long double p, int k2);

    // "P(X <= k) <= w und P(X <= k+1) >= w".
    static std::string inversText(int k, long double w);
    // The same for a bound given by the texts of k and of k + 1.
    static std::string inversText(const std::string& k, const std::string& kPlusEins, long double w);

    // ---- binomial test ----
    // The bar range that colours exactly the region asked for (ablehnung:
    // the rejection region, else the acceptance region) of the test
    // aufgabe with the limits L, R and n trials; other tasks leave k1 and
    // k2 as they are.
    static void histogrammGrenzenBestimmen(TBerechnungStatistik aufgabe, bool ablehnung, int links,
                                           int rechts, int n, int& k1, int& k2);
    // The region texts of a right-sided test (rejection region R ... n,
    // acceptance region 0 ... r), a left-sided one (0 ... L and l ... n)
    // and a two-sided one.
    TBinTestTexte binTestAnzeigeRechts(int n, int rechts, int r, long double p) const;
    TBinTestTexte binTestAnzeigeLinks(int n, int links, int l, long double p) const;
    TBinTestTexte binTestAnzeigeMittig(int n, int links, int rechts, int l, int r, long double p) const;

    // ---- random experiments (stochastikZeichnung_zufall.cpp) ----
    // The relative frequencies werte as bars at 0 ... (ab0) or 1 ...; the
    // axis gets positions up to werte.size().
    void zeichneZufallsHistogramm(const std::vector<long double>& werte, bool ab0);
    // The relative frequency count[j] / (j m) of one outcome over the
    // checkpoints of a series of n trials (n <= 100 or 500, 1000, 10000;
    // anything else draws the axes only); the line's points are returned.
    std::vector<TPoint> zeichneRelativeHaeufigkeitsDiagramm(int n, const int* counts);
    // The 91 waiting-time bars of absolutVersuche / n.
    void zeichneEintretenDiagramm(int n, const int* absolutVersuche);

    // ---- probability paper ----
    int zWertToYPixel(long double z) const;
    long double yPixelToZWert(int y) const;
    int messwertToXPixel(long double minWert, long double maxWert, long double wert) const;
    long double xPixelToMesswert(int x, long double minWert, long double maxWert) const;
    // Builds wrPapierBezeichnung for the picture's present height.
    void wrPapierBezeichnungErzeugen();
    void achsenZeichnenNormalTest(bool mitBezeichnungen, long double minMesswert, long double maxMesswert);
    // The paper with the points and their regression line.
    TPapierGerade zeichneNormalTestGraphisch(const std::vector<TPapierPunkt>& punkte, long double minwert,
                                             long double maxwert);

private:
    // maxp := the user's level, or the fallback when there is none.
    void skalaSetzen(long double ersatz);
    // The bar of value k among positions 0 ... N.
    void balken(int k, int anzahl, long double wahrscheinlichkeit);
    // Replaces the curve term by s (variable x) and plots it in black.
    void kurveZeichnen(const std::string& s, long double von, long double bis);
    long double pixelProWahrscheinlichkeit() const;
    // Draws the gathered narrow bars.
    void schmaleBalkenZeichnen();

    std::unique_ptr<TIntTermTree> stochastikTermTree;
    std::vector<TPoint> schmaleBalken;
    TColor schmaleFarbe = clBlack;
};
