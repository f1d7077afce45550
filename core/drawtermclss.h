#pragma once

// The drawing level of the term tree: a term tree tied to two pictures of
// the user interface. On `imageTree` the tree itself is drawn as a diagram
// of nodes and edges (also step by step while it is parsed); on `image2D`
// the term is plotted as the graph of a function of one variable in a
// Cartesian coordinate system with grid, labelled axes, tidy 1-2-5 zoom
// steps and a rubber-band selection.
//
// The coordinate system: (x0, y0) is the pixel of the origin in image2D
// (pixel rows grow downwards, coordinates upwards); xLaenge and yLaenge are
// the coordinate lengths that 40 pixels represent on each axis.
//
// Errors: drawTermTreeError is this level's error in the chain of the term
// trees (see core/termclss.h); getErrorText reports it only when the levels
// below report nothing.

#include "core/termclss.h"
#include "platform/color.h"

#include <string>

class TImage;
class TSortListe;

// The rubber-band rectangle dragged with the mouse, in pixels of image2D:
// (x1, y1) is the corner where the drag started, (x2, y2) the moving one.
// gezeichnet: a band is currently shown on the picture.
struct TAusschnitt {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool gezeichnet = false;
    bool operator==(const TAusschnitt&) const = default;
};

// The interval in which a graph is wanted. An end whose flag is set is
// open towards infinity; links and rechts are read only where the matching
// flag is false.
struct TIntervall {
    bool minusUnendlich = true;
    bool plusUnendlich = true;
    long double links = 0;
    long double rechts = 0;
    bool operator==(const TIntervall&) const = default;
};

// How a curve is sampled: joined from column to column (polynomial, also
// mirrored at y = x), broken at known gaps and at jumps (rational), or
// joined with a rule of its own for terms with a sign call (other).
enum class TKurvenArt { polynomKurve, gespiegeltePolynomKurve, rationaleKurve, sonstigeKurve };

class TDrawTermtree : public TTermTree {
public:
    // An empty tree for the text s (build parses it) with the two pictures,
    // which stay the caller's (either may be nullptr when never drawn). The
    // origin is the middle of pImageGraph2D, both units are 1.
    TDrawTermtree(const std::string& s, TImage* pImageTree, TImage* pImageGraph2D);
    ~TDrawTermtree() override;
    TDrawTermtree(const TDrawTermtree&) = delete;
    TDrawTermtree& operator=(const TDrawTermtree&) = delete;

    const char* className() const override { return "TDrawTermtree"; }

    // Set by the user interface to release the next step of a step-wise
    // build, and to let it run to its end without further stops.
    bool stepBuild = false;
    bool stepBuildFinished = false;
    // Not owned.
    TImage* imageTree = nullptr;
    TImage* image2D = nullptr;
    TError drawTermTreeError;
    long double xLaenge = 1;
    long double yLaenge = 1;
    int x0 = 0;
    int y0 = 0;
    TAusschnitt ausschnitt;

    // A new tree of the same text, nodes and variable values with the same
    // two pictures; origin, units and selection start as after construction.
    TDrawTermtree* copy() const override;

    std::string ebenenFehlerText() const override;
    bool noError() const override { return TTermTree::noError() && drawTermTreeError.number == 0; }
    void resetError() override;
    // The message of a drawTermTreeError number; empty for 0 and unknown
    // numbers.
    static std::string drawErrorText(int number);

    // --- tree picture -----------------------------------------------------
    // Fills the whole picture with farbe (silver outline); nothing for
    // nullptr.
    void imageClear(TImage* pImage, TColor farbe);
    // Draws the tree on imageTree: inner nodes as ellipses, leaves as
    // rectangles, levels 60 pixels apart.
    void draw();
    // The step of the step-wise build, called by the parser after every
    // change of the tree: while stepBuild is set, draws the tree and waits
    // until the user releases the next step, finishes or cancels.
    void oneStepBuild() override;

    // --- coordinate system --------------------------------------------------
    long double xPixelToXKoordinate(int xpixel) const;
    long double yPixelToYKoordinate(int ypixel) const;
    // Rounded half away from zero; saturate at the bounds of int.
    int xKoordinateToXPixel(long double x) const;
    int yKoordinateToYPixel(long double y) const;

    void setKoordinatenWerte(int px0, int py0, long double pxLaenge, long double pyLaenge);
    // Units 1, origin in the middle of image2D.
    void zurueckSetzen();
    // New units (in 1-2-5 steps) so that the point (x, y) fits the picture;
    // call zurueckSetzen first. Without verzerrungErlaubt both units become
    // the larger one; hineinErlaubt lets the y unit shrink for small y.
    void zoomen(long double x, long double y, bool verzerrungErlaubt, bool hineinErlaubt);
    // The factor by which a unit grows when zooming out (1 -> 2 -> 5 -> 10),
    // and the one by which it is divided when zooming in.
    static long double neuerFaktorHinaus(long double laenge);
    static long double neuerFaktorHinein(long double laenge);
    // laenge rounded to a tidy value (1, 2, 5 times a power of ten; the
    // sign kept).
    static long double aufzehnerPotenzGerundet(long double laenge);
    // Clears image2D to white and draws the grid and the axes with labelled
    // ticks as asked.
    void zeichneKoordinatenSystem2D(bool mitGitter, bool mitAchsen);
    // True when an axis lies within the picture.
    bool koordinatenAchseImZeichenFeld() const;

    // --- selection (rubber band; x, y are mouse positions in pixels) --------
    void ausschnittInit(int x, int y);
    // With verhaeltnis the band keeps the picture's aspect ratio.
    void ausschnittAendern(bool verhaeltnis, int x, int y);
    void ausschnittBeenden(bool verhaeltnis, int x, int y);

    // --- curve plotting -----------------------------------------------------
    static bool liegtImIntervall(long double x, const TIntervall& intervall);
    // Plots the term in farbe on image2D within intervall. luecken (ascending
    // TExtended x positions of poles and gaps, read only, may be nullptr) is
    // used by rationaleKurve. errorNumber and error receive the last
    // evaluation error met while sampling (0 and unchanged when none).
    // Sets drawTermTreeError 1 to 4 and draws nothing when the term cannot
    // be plotted.
    void plot2D(TColor farbe, const TIntervall& intervall, TKurvenArt kurvenArt,
                const TSortListe* luecken, int& errorNumber, std::string& error);
    // The sampler of polynomKurve (gespiegelt false) and of
    // gespiegeltePolynomKurve (gespiegelt true, the mirror image at y = x).
    void polynomZeichnen(bool gespiegelt, const TIntervall& intervall, TColor farbe,
                         int& errorNumber, std::string& error);
    // A point of the graph in the visible part of intervall (the one with
    // the largest absolute value among the first five found). When there is
    // none, definiert is false, the point is (0; 0) and the user is told.
    void grenze(const TIntervall& intervall, bool& definiert, long double& abszisse,
                long double& ordinate);

    // The vertical distance of the levels of the tree picture.
    static constexpr int ebenenAbstand = 60;

private:
    void teilbaumZeichnen(int x, int y, int d, const TBinTreeNode* b, int tiefe);
    void rationaleKurveZeichnen(const TIntervall& intervall, TColor farbe,
                                const TSortListe* luecken, int& errorNumber, std::string& error);
    void sonstigeKurveZeichnen(const TIntervall& intervall, TColor farbe, int& errorNumber,
                               std::string& error);
    int bildBreite() const;
    int bildHoehe() const;

    // Inside the wait of the step-wise build.
    bool wartet_ = false;
};
