/*
 * Computes spirals, Bezier curves and clothoids and draws them as short straight lines on the
 * plotter's canvas. The spiral calculations check their input, fill a result record with finished
 * texts and return an error text that is empty on success. The drawing functions convert plane
 * points to pixels and continue from the canvas's current pen position, so a move to the start
 * must come before the lines. Clothoids have one path for everything: the derivative of a branch
 * is chosen first, then a walker integrates it step by step for point lists, for the search of the
 * loop end and for drawing. The cloverleaf also adds its connecting lanes to the plotter as
 * graphs, once per caller-held state.
 */
#include "plotter/bestimmen/bestimmenKurven.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "core/nullRegel.h"
#include "linalg2d/Koordinatenclss.h"
#include "linalg2d/punktRecords.h"
#include "platform/numbertext.h"
#include "plotter/bestimmen/bestimmenRechnung.h"
#include "plotter/plotterGraphen.h"
#include "stochastics/stochastikUnit.h"
#include "symbolic/Inttermclss.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bestimmenKurven {

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

std::string z4(long double x)
{
    return floatToStrStellen(4, x);
}

TPoint pixel(const TDrawTermtree& t, const TVektorR2& v)
{
    return {t.xKoordinateToXPixel(v.x), t.yKoordinateToYPixel(v.y)};
}

// Sets colour, width, style and mode together, so that a curve does not depend on what was drawn
// before it.
void stift(TDrawTermtree& t, TColor farbe)
{
    TCanvas& c = t.image2D->canvas;
    c.pen.color = farbe;
    c.pen.width = 1;
    c.pen.style = TPenStyle::psSolid;
    c.pen.mode = TPenMode::pmCopy;
}

void linieZu(TDrawTermtree& t, const TVektorR2& v)
{
    const TPoint p = pixel(t, v);
    t.image2D->canvas.lineTo(p.x, p.y);
}

void bewegeZu(TDrawTermtree& t, const TVektorR2& v)
{
    const TPoint p = pixel(t, v);
    t.image2D->canvas.moveTo(p.x, p.y);
}

// v and d, with their messages.
std::string faktorUndDrehungen(const TSpirale& sp)
{
    // Written as a negated range, so that NaN, for which every comparison is false, is refused as
    // well; the calculations may then divide by values derived from the factor.
    if (!(sp.faktor > 0 && sp.faktor <= 10))
        return "Der Faktor muss eine positive Zahl und nicht größer als 10 sein";
    if (!(sp.drehungen > 0 && sp.drehungen <= 50))
        return "Die Drehungszahl muss positiv sein und darf höchstens 50 betragen";
    return {};
}

// The number of turns is whole: on its typed value, else within the
// rounding of the term's value.
bool ganzeDrehungen(long double d, const TSpiralExakt& exakt)
{
    // A fraction in lowest terms is whole exactly when its denominator is 1: 3 has 1, 5/2 has 2.
    if (exakt.drehungen)
        return exakt.drehungen->get_den() == 1;
    return nullRegel::istNull(d - std::round(d), std::fabs(d), 8);
}

} // namespace

// ---- spirals --------------------------------------------------------------------------------

std::string logSpiraleBerechnen(const TSpirale& sp, TSpiralErgebnis& e, const TSpiralExakt& exakt)
{
    // Cleared before the checks, so that a return with an error text leaves no figures of an
    // earlier calculation.
    e = {};
    const TPolarkoordinaten polar = TKoordinatenWandlerR2().cartToPolar(sp.start);
    const long double a = polar.radius;
    const long double w1 = polar.alpha;
    if (!(a >= 0.1L && a <= 50))
        return "Die Entfernung des Startpunktes vom Ursprung muss mindestens 0,1 und höchstens 50 sein";
    if (std::string f = faktorUndDrehungen(sp); !f.empty())
        return f;
    const long double v = sp.faktor, d = sp.drehungen;
    // v - 1 from the typed factor, rounded once: ln(v) = log1p(v - 1) keeps
    // a factor near 1 (1 + 10^(-20)) apart from 1.
    const long double vMinusEins = exakt.faktor ? gerundet(mpq_class(*exakt.faktor - 1)) : v - 1;
    // The typed factor decides when there is one: 1 + 10^(-30) is a spiral there, although its
    // long double value equals 1.
    const bool kreis = exakt.faktor ? *exakt.faktor == 1 : v == 1;
    if (kreis) {
        // Sign of d - 1, from the typed value if present. The messages then run in order: d = 0.5
        // is a segment, 1 a circle, 1.5 a circle with an overlapping segment, 3 whole circles, 2.5
        // circles and a segment.
        const int gegenEins = exakt.drehungen ? cmp(*exakt.drehungen, 1) : (d < 1 ? -1 : d == 1 ? 0 : 1);
        const bool unterZwei = exakt.drehungen ? *exakt.drehungen < 2 : d < 2;
        meldung(gegenEins < 0    ? "Die Spirale ist ein Kreissegment"
                : gegenEins == 0 ? "Die Spirale ist ein Kreis"
                : unterZwei      ? "Die Spirale ist ein Kreis mit einem überlappenden Kreissegment"
                : ganzeDrehungen(d, exakt) ? "Die Spirale besteht aus sich überlappenden Kreisen"
                                           : "Die Spirale besteht aus sich überlappenden Kreisen und einem Kreissegment");
    }
    // (far from 1 the factor itself: 1 - 10^(-4000) rounds to 1 - 1 = 0)
    const long double lnV = std::fabs(vMinusEins) < 0.5L ? std::log1p(vMinusEins) : std::log(v);
    // Growth per radian: r = a*e^(k*w) multiplies the radius by v over one turn of 2*pi. For v =
    // 2, k = 0.6931/6.2832 = 0.1103.
    const long double k = lnV / (2 * pi);
    e.k = z4(k);
    // The formulas further down divide by k, so k = 0 must leave here even if the typed factor is
    // not exactly 1. Arc and area count overlapping turns again; the outer length is at most one
    // circumference.
    if (kreis || k == 0) {
        e.gleichung1 = e.gleichung2 = "r(w)=" + z4(a);
        e.winkel = "90";
        e.bogen = z4(2 * pi * a * d);
        e.inhalt = z4(pi * a * a * d);
        e.aussen = z4(d >= 1 ? 2 * pi * a : 2 * pi * a * d);
        return {};
    }
    // The first equation takes w in degrees, the second in radians, hence both forms of the start
    // angle.
    const long double w1Grad = w1 * 180 / pi;
    std::string exponent1, exponent2;
    if (w1 == 0) {
        exponent1 = "(w/360), w>=0";
        exponent2 = "*w), w>=0";
    } else if (sp.links) {
        // The negated angle brings its own minus sign: a start at 45 degrees gives "((w-45)/360),
        // w>=45". The second exponent also closes the bracket that "*e^(" opens below.
        exponent1 = "((w" + z4(-w1Grad) + ")/360), w>=" + z4(w1Grad);
        exponent2 = "*(w" + z4(-w1) + ")), w>=" + z4(w1);
    } else {
        exponent1 = "((" + z4(w1Grad) + "-w)/360), w<=" + z4(w1Grad);
        exponent2 = "*(" + z4(w1) + "-w)), w<=" + z4(w1);
    }
    e.gleichung1 = "r(w)=" + z4(a) + "*" + z4(v) + "^" + exponent1;
    e.gleichung2 = "r(w)=" + z4(a) + "*e^(" + z4(k) + exponent2;
    // Angle between radius and tangent: its tangent is r/(dr/dw) = 1/|k|. For v = 2 this is
    // atan(9.065), about 83.7 degrees.
    e.winkel = z4(std::atan(1 / std::fabs(k)) * 180 / pi);
    // The arc element is sqrt(r^2 + r'^2) dw = r*sqrt(1 + k^2) dw, so a length is this root times
    // the difference of the two radii, divided by |k|.
    const long double wurzel = std::sqrt(1 + k * k);
    // a - a*v^d, r1^2 - r2^2 and r1 - r2 (r2 = r1*v) by expm1 of the
    // logarithm, which does not cancel for a factor near 1.
    e.bogen = z4(wurzel * std::fabs(a * std::expm1(d * lnV)) / std::fabs(k));
    // Radius at which the outermost turn begins: the last turn for a growing spiral, the first for
    // a shrinking one. With a = 1, v = 2, d = 3 it is 4, and that turn ends at 8.
    const long double r1 = v >= 1 ? a * std::exp((d - 1) * lnV) : a;
    // Half the integral of r^2 over that single turn, (r2^2 - r1^2)/(4k). For a = 1, v = 2, d = 1
    // this is 3/0.4413, about 6.8.
    e.inhalt = z4(std::fabs(r1 * r1 * std::expm1(2 * lnV) / (4 * k)));
    e.aussen = z4(wurzel * std::fabs(r1 * vMinusEins) / std::fabs(k));
    return {};
}

// Here the factor is the distance the radius gains per turn, not a ratio, and the x value of the
// start is the starting radius.
std::string archimedesSpiraleBerechnen(const TSpirale& sp, TSpiralErgebnis& e, const TSpiralExakt& exakt)
{
    e = {};
    const long double s = sp.start.x;
    if (!(s >= 0 && s <= 50))
        return "Der Startwert muss positiv und nicht größer als 50 sein";
    if (std::string f = faktorUndDrehungen(sp); !f.empty())
        return f;
    const long double v = sp.faktor, d = sp.drehungen;
    // Empty for s = 0, so that the equations do not end in "+0".
    const std::string plus = s == 0 ? std::string() : "+" + z4(s);
    // Radius gained per radian. The check above guarantees v > 0, so c is positive and can be
    // divided by.
    const long double c = v / (2 * pi);
    e.gleichung1 = "r(w)=" + z4(v) + "*(w/360)" + plus;
    e.gleichung2 = "r(w)=" + z4(c) + "*w" + plus;
    // End radius divided by the whole angle turned; it equals c when s = 0.
    e.k = z4((v * d + s) / (2 * pi * d));
    // r = s + c*w: with u = r the arc is the integral of sqrt(u^2+c^2)/c
    // and the area half the integral of u^2/c, both between the radii.
    const auto bogen = [c](long double u) {
        const long double w = std::sqrt(u * u + c * c);
        // An antiderivative, useful only as a difference between two radii. The logarithm is
        // defined even at u = 0, because w is then c > 0.
        return (u * w + c * c * std::log(u + w)) / (2 * c);
    };
    const long double rEnde = s + v * d;
    // Radius where the last turn begins, or the start if there is no more than one turn. With s =
    // 1, v = 2, d = 3 the end radius is 7 and this is 5.
    const long double rLetzte = d > 1 ? s + v * (d - 1) : s;
    e.bogen = z4(bogen(rEnde) - bogen(s));
    e.aussen = z4(bogen(rEnde) - bogen(rLetzte));
    // The area is that of the last full turn, between the last two radii. For the radii 7 and 5
    // with v = 2 it is (343 - 125)/1.9099, about 114.1.
    if (!ganzeDrehungen(d, exakt))
        e.inhalt = "Nur für ganze Drehungen";
    else
        e.inhalt = z4((rEnde * rEnde * rEnde - rLetzte * rLetzte * rLetzte) / (6 * c));
    return {};
}

// Draws one line per degree. The radius comes from the step number, not from the previous radius,
// so rounding does not build up over many turns.
void logSpiraleZeichnen(TDrawTermtree& t, const TSpirale& sp, const std::function<void()>& nachJedemGrad)
{
    stift(t, sp.farbe);
    bewegeZu(t, sp.start);
    const TPolarkoordinaten polar = TKoordinatenWandlerR2().cartToPolar(sp.start);
    // The steps run on whole degrees: a start at 45.3 degrees is followed by points at 46, 47 and
    // so on when turning left.
    const long double g = std::round(polar.alpha * 180 / pi);
    const long n = std::lround(360 * sp.drehungen);
    for (long i = 1; i <= n; ++i) {
        const long double w = (sp.links ? g + i : g - i) * pi / 180;
        // After 360 steps the exponent is 1 and the radius has been multiplied by the factor
        // exactly once.
        const long double r = polar.radius * std::pow(sp.faktor, static_cast<long double>(i) / 360);
        linieZu(t, {r * std::cos(w), r * std::sin(w)});
        // The callback is optional; calling an empty std::function would throw.
        if (nachJedemGrad)
            nachJedemGrad();
    }
}

void archimedesSpiraleZeichnen(TDrawTermtree& t, const TSpirale& sp, const std::function<void()>& nachJedemGrad)
{
    stift(t, sp.farbe);
    bewegeZu(t, sp.start);
    const long double k = sp.faktor / (2 * pi);
    const long n = std::lround(360 * sp.drehungen);
    for (long i = 1; i <= n; ++i) {
        const long double w = (sp.links ? i : -i) * pi / 180;
        // The absolute angle makes the radius grow in both directions of turning; the sign of w
        // only mirrors the curve at the x axis.
        const long double r = sp.start.x + k * std::fabs(w);
        linieZu(t, {r * std::cos(w), r * std::sin(w)});
        if (nachJedemGrad)
            nachJedemGrad();
    }
}

// ---- Bezier curves --------------------------------------------------------------------------

TVektorR2 bezierPunkt(const std::vector<TVektorR2>& punkte, long double p)
{
    // Shared by all calls, since a curve asks for a point at nearly every pixel column.
    static const TStochastikMethoden stochastik;
    const int n = static_cast<int>(punkte.size());
    TVektorR2 q{0, 0};
    for (int k = 0; k < n; ++k) {
        // The weight of point k is the Bernstein polynomial C(n-1,k)*p^k*(1-p)^(n-1-k), which is
        // the binomial probability of exactly k hits in n - 1 trials. Three points at p = 0.5 are
        // weighted 0.25, 0.5 and 0.25.
        const long double b = stochastik.binomialBereichsWahrscheinlichkeit(n - 1, k, k, p);
        q.x += b * punkte[static_cast<std::size_t>(k)].x;
        q.y += b * punkte[static_cast<std::size_t>(k)].y;
    }
    return q;
}

// Returns false when nothing was drawn: silently if the list holds no points, with a message if
// the points are too narrow on the screen.
bool bezierKurveZeichnen(TPlotterGraphen& plotter, TListe& l, TColor f)
{
    std::vector<TVektorR2> punkte;
    for (int i = 0; i < l.count(); ++i)
        if (const auto* p = dynamic_cast<const TTPunkt*>(l.getElemN(i)))
            punkte.push_back(p->punkt.v);
    // Must come before the search for the extremes, whose iterators may not be dereferenced for an
    // empty list.
    if (punkte.empty())
        return false;
    // The steps follow the x extent of all points; the curve takes them in
    // the order given.
    const auto [links, rechts] = std::minmax_element(punkte.begin(), punkte.end(),
                                                     [](const TVektorR2& a, const TVektorR2& b) { return a.x < b.x; });
    TDrawTermtree& t = plotter.ansicht();
    const int c1 = t.xKoordinateToXPixel(links->x);
    const int c2 = t.xKoordinateToXPixel(rechts->x);
    if (c1 == c2) {
        meldung("Es dürfen nicht alle x-Werte der Punkte identisch sein");
        return false;
    }
    // A distance of one column would leave zero steps. Columns 100 and 200 give 99 steps, so 98
    // computed points lie between the two end points.
    if (c2 - c1 - 1 == 0) {
        meldung("Die x-Werte der Punkte liegen zu nah beieinander");
        return false;
    }
    stift(t, f);
    bewegeZu(t, punkte.front());
    const int schritte = c2 - c1 - 1;
    for (int i = 1; i < schritte; ++i)
        linieZu(t, bezierPunkt(punkte, static_cast<long double>(i) / schritte));
    // The last point is taken as given, not computed at p = 1, so the curve ends exactly there.
    // The points are drawn afterwards and lie on top of the curve.
    linieZu(t, punkte.back());
    plotter.zeichnePunkte(l);
    return true;
}

// ---- clothoids ------------------------------------------------------------------------------

namespace {

// x'(t) = cx*cos(pi/2*t^2) + sx*sin(pi/2*t^2), y'(t) likewise.
struct TZweigAbleitung {
    // For a left or right curved branch one weight in each coordinate is nonzero; for the
    // cloverleaf, which is no branch itself, all four stay 0.
    long double cx = 0, sx = 0, cy = 0, sy = 0;
};

TZweigAbleitung zweigAbleitung(long double a, int quadrant, TKlothoidenDarstellung d)
{
    // The derivative vector has length 2a at every t, so the arc length up to t is 2a*t. The step
    // and curvature calculations below rely on this.
    const long double p = 2 * a;
    const long double X = (quadrant == 2 || quadrant == 3 ? -p : p);
    const long double Y = (quadrant == 3 || quadrant == 4 ? -p : p);
    TZweigAbleitung z;
    if (d == TKlothoidenDarstellung::linksGekruemmt) {
        z.cx = X;
        z.sy = Y;
    } else if (d == TKlothoidenDarstellung::rechtsgekruemmt) {
        // With this sign sx equals X and cy equals Y, so the branch stays in its quadrant while
        // sine and cosine change places. In quadrant 2, s = -1 gives sx = -2a and cy = 2a.
        const long double s = quadrant == 1 || quadrant == 3 ? 1 : -1;
        z.sx = s * Y;
        z.cy = s * X;
    }
    return z;
}

// Walks along a branch: each step adds the Simpson integrals of x' and y'
// over [t, t1].
class TZweigLaeufer {
public:
    explicit TZweigLaeufer(const TZweigAbleitung& z) : z(z) {}
    TVektorR2 punkt{0, 0};
    // t1 is the parameter to reach, not an increment. The walker keeps point and parameter between
    // calls, so a long branch is not integrated again from 0 for each point.
    void schritt(long double t1)
    {
        // Simpson's rule needs an even number of intervals, so an odd count is raised by one: a
        // tiny step gets 6, a step of 0.35 gets 8 and a step of 1 gets 20.
        int n = std::max(5, static_cast<int>(std::lround((t1 - t) * 20)));
        n += n % 2;
        const long double h = (t1 - t) / n;
        long double sx = 0, sy = 0;
        for (int i = 0; i <= n; ++i) {
            const long double s = t + i * h;
            const long double u = pi / 2 * s * s;
            const long double c = std::cos(u), si = std::sin(u);
            // Simpson weights 1, 4, 2, ..., 4, 1; the common factor h/3 follows after the loop.
            const long double g = i == 0 || i == n ? 1 : i % 2 != 0 ? 4 : 2;
            sx += g * (z.cx * c + z.sx * si);
            sy += g * (z.cy * c + z.sy * si);
        }
        punkt.x += sx * h / 3;
        punkt.y += sy * h / 3;
        t = t1;
    }

private:
    TZweigAbleitung z;
    long double t = 0;
};

} // namespace

// Gives the integrands x'(t) and y'(t) as text, not the coordinates. For a = 1 in quadrant 2, left
// curved, they are -2*cos(pi/2*t^2) and 2*sin(pi/2*t^2). For the cloverleaf both strings keep
// their old content.
void klothoidenTerme(long double a, int quadrant, TKlothoidenDarstellung d, std::string& xTerm, std::string& yTerm)
{
    if (d == TKlothoidenDarstellung::kleeblatt)
        return;
    const TZweigAbleitung z = zweigAbleitung(a, quadrant, d);
    const auto term = [](long double c, long double s) {
        return c != 0 ? termZahlText(c) + "*cos(pi/2*t^2)" : termZahlText(s) + "*sin(pi/2*t^2)";
    };
    xTerm = term(z.cx, z.sx);
    yTerm = term(z.cy, z.sy);
}

// One point per parameter in ts, in the same order; the origin, where the walk begins, is not
// included.
std::vector<TVektorR2> klothoidenZweig(long double a, int quadrant, TKlothoidenDarstellung d,
                                       const std::vector<long double>& ts)
{
    TZweigLaeufer laeufer(zweigAbleitung(a, quadrant, d));
    std::vector<TVektorR2> punkte;
    punkte.reserve(ts.size());
    for (long double t : ts) {
        laeufer.schritt(t);
        punkte.push_back(laeufer.punkt);
    }
    return punkte;
}

// Parameters for drawing a branch, ascending and without 0. a must not be 0; the drawing function
// checks that first.
std::vector<long double> klothoidenSchritte(const TDrawTermtree& t, long double a, long double laenge)
{
    const long double tEnde = laenge / (2 * a);
    const int c0 = t.xKoordinateToXPixel(0);
    int spalten = t.xKoordinateToXPixel(tEnde) - c0;
    if (spalten <= 0)
        spalten = 1;
    // Few columns get many steps each, because t is no screen coordinate and the curve would look
    // angular: 4 columns give 512 steps, 5 give 320, 319 give 638. From 320 columns on, one step
    // per column is enough.
    const int c = spalten <= 4 ? 128 : spalten <= 9 ? 64 : spalten < 20 ? 32 : spalten < 40 ? 16
                  : spalten < 80 ? 8 : spalten < 160 ? 4 : spalten < 320 ? 2 : 1;
    // The range of the pixel columns, split into steps; a deep zoom makes
    // the columns many, so their number is capped.
    const long double tSpalten = t.xPixelToXKoordinate(c0 + spalten) - t.xPixelToXKoordinate(c0);
    // Multiplied in 64 bits, so that the product cannot overflow before the cap applies.
    const long long anzahl = std::min<long long>(static_cast<long long>(spalten) * c, maxSchritte);
    std::vector<long double> ts;
    ts.reserve(static_cast<std::size_t>(anzahl));
    for (long long i = 1; i <= anzahl; ++i)
        ts.push_back(tSpalten * i / anzahl);
    return ts;
}

// Only stops the drawing: the slope of the last step against the diagonal.
// A step without width has no slope; one of any width has, at every scale
// of the clothoid.
bool klothoidenEndeErreicht(int quadrant, const TVektorR2& a, const TVektorR2& b)
{
    if (b.x == a.x)
        return false;
    // In quadrants 1 and 3 the loop ends across the falling diagonal, slope -1, in 2 and 4 across
    // the rising one, slope 1. A slope of -1.05 already counts as reached in quadrant 1.
    const long double s = (b.y - a.y) / (b.x - a.x);
    return quadrant == 1 || quadrant == 3 ? std::fabs(s + 1) < 0.1L : std::fabs(s - 1) < 0.1L;
}

// Finds the loop end by walking in small steps; a must be positive, since the step is a fraction
// of it. On false, v and the curvature are unchanged, while the length holds the distance walked.
bool klothoidenDaten(long double a, TVektorR2& v, long double& laenge, long double& kruemmung)
{
    TZweigLaeufer laeufer(zweigAbleitung(a, 1, TKlothoidenDarstellung::linksGekruemmt));
    laenge = 0;
    const long double schritt = a / 100000;
    // The tangent turns by 135 degrees at t = sqrt(1,5); the whole
    // clothoid (t up to 5) bounds the search.
    for (long b = 1; schritt * b <= 5; ++b) {
        // A copy is needed, because the step changes the walker's point in place.
        const TVektorR2 alt = laeufer.punkt;
        laeufer.schritt(schritt * b);
        const TVektorR2 neu = laeufer.punkt;
        laenge += std::hypot(neu.x - alt.x, neu.y - alt.y);
        // (the search stops where a step's slope comes near -1; a step
        // without width has none, one of any width has, at every scale)
        if (neu.x != alt.x && std::fabs((neu.y - alt.y) / (neu.x - alt.x) + 1) < 0.1L) {
            v = {(alt.x + neu.x) / 2, (alt.y + neu.y) / 2};
            // Curvature at arc length L is pi*L/(4a^2). The slope comes within 0.1 of -1 slightly
            // before 135 degrees, so a = 1 gives a length of about 2.42 and a curvature of about
            // 1.90.
            kruemmung = laenge * pi / (4 * a * a);
            return true;
        }
    }
    return false;
}

bool ueberwurfPolynom(long double radius, long double einfaedelung, TVektorRN& koeffizienten)
{
    using R = TBestimmenRechnung;
    // Pairs of x and required value, matched by index with the derivative orders below. At x = 0
    // height, slope and curvature are those of the arc in ueberwurfHalbkreis; for radius 1 they
    // are 1.4142, 1 and -2.8284. At the other end the lane runs into the x axis without slope or
    // curvature. Six conditions fix the six coefficients of degree 5.
    const TMatrix bedingungen = {{0, std::sqrt(0.5L) * 2 * radius}, {0, 1}, {0, -std::sqrt(8.0L) / radius},
                                 {einfaedelung, 0}, {einfaedelung, 0}, {einfaedelung, 0}};
    const TVektorRN ordnungen = {0, 1, 2, 0, 1, 2};
    TMatrix m;
    TVektorRN v;
    R::bedingungsSystemErzeugen(5, false, v, m, ordnungen, bedingungen);
    const R::TLgsLoesung l = R::loesen(m, v);
    if (l.ueberlauf) {
        meldung(zahlbereichsUeberschreitungText);
        return false;
    }
    // The solver reports uniqueness in two ways: by the kind of solution if it used Cramer's rule,
    // otherwise by a solution space of dimension 0. The output is written only after both checks.
    if ((l.cramer && l.cramerLoesung == TLoesung::keineOderUnendlichViele) || (!l.cramer && l.loesungsdim != 0)) {
        meldung("Keine oder unendlich viele Lösungen");
        return false;
    }
    koeffizienten = l.x;
    return true;
}

namespace {

void graphHinzufuegen(TPlotterGraphen& plotter, const std::string& term, long double links, long double rechts,
                      TColor f, TKurvenArt art = TKurvenArt::sonstigeKurve)
{
    TIntTermTree t(term, "x");
    t.build();
    // A term that cannot be built adds no graph and gives no message.
    if (!t.noError())
        return;
    TIntervall iv;
    iv.minusUnendlich = false;
    iv.plusUnendlich = false;
    iv.links = links;
    iv.rechts = rechts;
    TListe strecken, punkte;
    plotter.zeichneNeuenGraph(t, true, &strecken, &punkte, iv, f, TAlgorithmenArt::klothoide, art);
}

void viertelKreis(TPlotterGraphen& plotter, long double z, int quadrant, TColor f)
{
    // Radius of the circle that touches both axes and passes through the diagonal point at
    // distance |z| from each: r - r/sqrt(2) = |z| gives r = |z|*(2 + sqrt(2)), so z = 1 gives
    // 3.4142. z may be negative, as in quadrants 2 and 3.
    const long double r = std::sqrt(2 * z * z) + 2 * std::fabs(z);
    const std::string r2 = termZahlText(2 * r), rt = termZahlText(r);
    switch (quadrant) {
    case 1: graphHinzufuegen(plotter, "-sqrt(-x^2+" + r2 + "*x)+" + rt, 0, r, f); break;
    case 2: graphHinzufuegen(plotter, "-sqrt(-x^2-" + r2 + "*x)+" + rt, -r, 0, f); break;
    case 3: graphHinzufuegen(plotter, "sqrt(-x^2-" + r2 + "*x)-" + rt, -r, 0, f); break;
    default: graphHinzufuegen(plotter, "sqrt(-x^2+" + r2 + "*x)-" + rt, 0, r, f); break;
    }
}

void ueberwurfHalbkreis(TPlotterGraphen& plotter, long double radius, TColor f)
{
    // The centre (a, a) lies at distance radius from the origin. The upper graph starts at (0,
    // 2a), the lower one ends at (2a, 0), and they meet at x = radius + a. The leading minus turns
    // only the root around, not the added a.
    const long double a = radius * std::sqrt(0.5L);
    const std::string term = "sqrt(" + termZahlText(radius * radius) + "-(x-" + termZahlText(a) + ")^2)+" +
                             termZahlText(a);
    graphHinzufuegen(plotter, term, 0, radius + a, f);
    graphHinzufuegen(plotter, "-" + term, 2 * a, radius + a, f);
}

// Draws one branch; with ende the branch stops where a cloverleaf loop
// ends (true then). letzter receives the last point drawn.
bool zweigZeichnen(TDrawTermtree& t, const TKlothoide& kl, int quadrant, TKlothoidenDarstellung d, bool ende,
                   TVektorR2& letzter)
{
    TZweigLaeufer laeufer(zweigAbleitung(kl.a, quadrant, d));
    bewegeZu(t, {0, 0});
    letzter = {0, 0};
    for (long double s : klothoidenSchritte(t, kl.a, kl.laenge)) {
        laeufer.schritt(s);
        // Tested before drawing, so the point that meets the condition is left out and letzter
        // stays the last point on the canvas.
        if (ende && klothoidenEndeErreicht(quadrant, letzter, laeufer.punkt))
            return true;
        linieZu(t, laeufer.punkt);
        letzter = laeufer.punkt;
    }
    return false;
}

} // namespace

bool klothoideZeichnen(TPlotterGraphen& plotter, const TKlothoide& kl, TKleeblattZustand& zustand)
{
    // Both values must be positive, because the step calculation divides by a; NaN is refused too.
    if (!(kl.a > 0) || !(kl.laenge > 0))
        return false;
    TDrawTermtree& t = plotter.ansicht();
    stift(t, kl.farbe);
    TVektorR2 letzter;
    if (kl.darstellung != TKlothoidenDarstellung::kleeblatt) {
        for (int q = 1; q <= 4; ++q)
            if (kl.menge.contains(q))
                zweigZeichnen(t, kl, q, kl.darstellung, false, letzter);
        return true;
    }
    const bool ersteZeichnung = !zustand.gezeichnet;
    zustand.gezeichnet = true;
    for (int q = 1; q <= 4; ++q) {
        stift(t, kl.farbe);
        TVektorR2 e1, e2;
        const bool ende1 = zweigZeichnen(t, kl, q, TKlothoidenDarstellung::linksGekruemmt, true, e1);
        const bool ende2 = zweigZeichnen(t, kl, q, TKlothoidenDarstellung::rechtsgekruemmt, true, e2);
        // A length too short for the loop leaves its branches visible but gets no connecting line
        // and no lane.
        if (!ende1 || !ende2)
            continue;
        // The pen still stands at the end of the second branch, so this line joins the two loop
        // ends.
        linieZu(t, e1);
        if (!ersteZeichnung)
            continue;
        // The lanes are graphs of their own: added once, they are drawn by
        // every later redraw.
        const bool merke = plotter.ausschnittAenderung;
        // Switched off while the lanes are added and put back afterwards, so the caller's value
        // survives.
        plotter.ausschnittAenderung = false;
        // Quadrant 4 gets the flyover in place of a quarter circle. If its polynomial cannot be
        // determined, the arc remains without it.
        if (q == 4) {
            ueberwurfHalbkreis(plotter, kl.radius, kl.farbe);
            TVektorRN k;
            if (ueberwurfPolynom(kl.radius, kl.einfaedelung, k)) {
                const std::string p = TBestimmenRechnung::koeffizientenVektorToStr(5, k);
                graphHinzufuegen(plotter, p, kl.einfaedelung, 0, kl.farbe, TKurvenArt::polynomKurve);
                graphHinzufuegen(plotter, p, kl.einfaedelung, 0, kl.farbe, TKurvenArt::gespiegeltePolynomKurve);
            }
        } else {
            // The two branches mirror each other at the quadrant's diagonal, so the mean of their
            // end x values gives the diagonal point the quarter circle passes through.
            viertelKreis(plotter, (e1.x + e2.x) / 2, q, kl.farbe);
        }
        plotter.ausschnittAenderung = merke;
        // Adding a graph moves the pen; the next branch starts afresh.
        stift(t, kl.farbe);
    }
    return true;
}

} // namespace bestimmenKurven
