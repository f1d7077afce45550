#pragma once

// The parametric curves of the function determination: logarithmic and
// Archimedean spirals, Bezier curves, clothoids and the motorway cloverleaf.
// Their measures are computed without a window; their drawings go onto the
// plotter's picture with its coordinate mapping. TBestimmenPlotterPartner
// (bestimmenPlotterPartner.h) hands them to the plotter's redraw.

#include "linalg2d/matrixclss.h"
#include "plotter/graphElemente.h"

#include <gmpxx.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class TDrawTermtree;
class TPlotterGraphen;

namespace bestimmenKurven {

// ---- spirals ----
// The results of a spiral, as the tab shows them (numbers with 4 decimals).
struct TSpiralErgebnis {
    std::string gleichung1, gleichung2, k, winkel, bogen, aussen, inhalt;
};
// The logarithmic spiral through sp.start, growing by sp.faktor per turn,
// over sp.drehungen turns; sp.links chooses the sense. The answer is the
// error text of a value out of range, empty on success; a factor of 1
// shows what circle the spiral is.
// The exact values of the typed factor and number of turns, where the texts
// have one: a factor of 1 and a whole number of turns are decided on them
// (1 + 10^(-20) is no circle, 2 + 10^(-20) turns are not whole); without
// them on the 80-bit values.
struct TSpiralExakt {
    std::optional<mpq_class> faktor;
    std::optional<mpq_class> drehungen;
};
std::string logSpiraleBerechnen(const TSpirale& sp, TSpiralErgebnis& e, const TSpiralExakt& exakt = {});
// The Archimedean spiral r = s + v/(2*pi)*w with s = sp.start.x. Arc,
// outer arc (the last turn) and area (inside the last whole turn) are those
// of this spiral.
std::string archimedesSpiraleBerechnen(const TSpirale& sp, TSpiralErgebnis& e, const TSpiralExakt& exakt = {});
// Draws the spiral degree by degree on the view's picture; nachJedemGrad
// (may be empty) runs after every degree (the demonstration's pause).
void logSpiraleZeichnen(TDrawTermtree& t, const TSpirale& sp, const std::function<void()>& nachJedemGrad);
void archimedesSpiraleZeichnen(TDrawTermtree& t, const TSpirale& sp, const std::function<void()>& nachJedemGrad);

// ---- Bezier curves ----
// The point of the Bezier curve at p in [0; 1] with Bernstein weights
// (binomial probabilities of k successes in n - 1 trials).
TVektorR2 bezierPunkt(const std::vector<TVektorR2>& punkte, long double p);
// Draws the curve of the control points (TTPunkt, in the order given),
// sampled by the pixel columns of their x extent; false after the message
// when their x values do not span two columns.
bool bezierKurveZeichnen(TPlotterGraphen& plotter, TListe& l, TColor f);

// ---- clothoids ----
// The derivative terms x'(t), y'(t) of a branch (quadrant 1 to 4).
void klothoidenTerme(long double a, int quadrant, TKlothoidenDarstellung d, std::string& xTerm, std::string& yTerm);
// The points of a branch at the parameters ts (ascending, from 0): the
// Simpson sums of x' and y'.
std::vector<TVektorR2> klothoidenZweig(long double a, int quadrant, TKlothoidenDarstellung d,
                                       const std::vector<long double>& ts);
// The parameters of a branch of length laenge for the view: each pixel
// column of the range split into 1 to 128 steps (at most 640 in all while
// the range spans fewer than 320 columns), and at most maxSchritte steps
// however far the view is zoomed in.
inline constexpr int maxSchritte = 640;
std::vector<long double> klothoidenSchritte(const TDrawTermtree& t, long double a, long double laenge);
// The chord from a to b ends a cloverleaf loop: its slope is -1 in
// quadrants 1 and 3, 1 in quadrants 2 and 4 (within 0,1).
bool klothoidenEndeErreicht(int quadrant, const TVektorR2& a, const TVektorR2& b);
// End point, length and end curvature of a left-curved loop branch of the
// cloverleaf in the first quadrant.
bool klothoidenDaten(long double a, TVektorR2& v, long double& laenge, long double& kruemmung);
// The overpass polynomial of degree 5: p(0)=sqrt(2)*radius, p'(0)=1,
// p''(0)=-sqrt(8)/radius, p(e)=p'(e)=p''(e)=0; its coefficients (falling
// powers). False after the message when the system has no unique solution.
bool ueberwurfPolynom(long double radius, long double einfaedelung, TVektorRN& koeffizienten);

// The state of the cloverleaf drawing: the quarter circles, the semicircle
// and the overpass are graphs of their own and are added once.
struct TKleeblattZustand {
    bool gezeichnet = false;
};
// Draws a clothoid, or the whole cloverleaf with (the first time) its
// lanes; false when a step failed.
bool klothoideZeichnen(TPlotterGraphen& plotter, const TKlothoide& kl, TKleeblattZustand& zustand);

} // namespace bestimmenKurven
