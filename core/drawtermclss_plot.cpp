// Curve plotting: the graph of the term as a function of one variable in the
// coordinate system of image2D, one sample per pixel column, and the search
// for a point of the graph in an interval.
#include "core/drawtermclss.h"

#include "core/baseClss.h"
#include "core/drawtermclss_intern.h"
#include "core/listClss.h"
#include "core/toleranz.h"
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

namespace {

// The lines of one curve, collected and then drawn with few painter calls.
// Segments are clipped to the picture with a small margin before they are
// rounded, so that the painter never gets the huge coordinates of values far
// outside the picture (which it may misdraw); what shows is unchanged.
class TKurvenZug {
public:
    TKurvenZug(TCanvas& canvas, int breite, int hoehe, TColor kurvenFarbe)
        : c(canvas), farbe(kurvenFarbe), links(-randBreite), oben(-randBreite),
          rechts(breite + randBreite), unten(hoehe + randBreite),
          puffer(static_cast<std::size_t>(breite < 0 ? 0 : breite) + 2)
    {
        c.pen.color = farbe;
        c.pen.width = 1;
        c.pen.style = TPenStyle::psSolid;
        c.pen.mode = TPenMode::pmCopy;
    }
    TKurvenZug(const TKurvenZug&) = delete;
    TKurvenZug& operator=(const TKurvenZug&) = delete;
    ~TKurvenZug() { zeichnen(); }

    // The next line starts at (x, y).
    void bewegen(int x, int y)
    {
        abschliessen();
        stift = {x, y};
    }
    // A line from the current point to (x, y). The usual case (both ends
    // inside, the line going on from the last one) inline, the rest apart.
    void linie(int x, int y)
    {
        const TPoint b{x, y};
        if (weiter && innen(b) && laenge < puffer.size()) [[likely]] {
            puffer[laenge++] = b;
            stift = b;
            return;
        }
        linieAllgemein(b);
    }
    // A single pixel in the curve's colour; the next line starts there.
    void punkt(int x, int y)
    {
        c.setPixel(x, y, farbe);
        bewegen(x, y);
    }
    void zeichnen()
    {
        abschliessen();
        for (const std::vector<TPoint>& z : fertig)
            c.polyline(z);
        fertig.clear();
    }

private:
    static constexpr int randBreite = 16;

    bool innen(TPoint q) const
    {
        return q.x >= links && q.x <= rechts && q.y >= oben && q.y <= unten;
    }

    [[gnu::noinline]] void linieAllgemein(TPoint b)
    {
        TPoint a = stift;
        stift = b;
        weiter = false;
        if (!(innen(a) && innen(b)) && !streckeKappen(a, b, links, oben, rechts, unten)) {
            abschliessen();
            return;
        }
        if (laenge == 0 || puffer[laenge - 1] != a) {
            abschliessen();
            anhaengen(a);
        }
        anhaengen(b);
        weiter = puffer[laenge - 1] == stift && innen(stift);
    }

    void anhaengen(TPoint q)
    {
        if (laenge == puffer.size())
            puffer.resize(2 * laenge + 2);
        puffer[laenge++] = q;
    }

    void abschliessen()
    {
        if (laenge >= 2)
            fertig.emplace_back(puffer.begin(),
                                puffer.begin() + static_cast<std::ptrdiff_t>(laenge));
        laenge = 0;
        weiter = false;
    }

    TCanvas& c;
    TColor farbe;
    int links, oben, rechts, unten;
    TPoint stift;
    // the open line: its points puffer[0 .. laenge); weiter while it ends
    // at stift and stift is inside (a line from stift just adds its end)
    std::vector<TPoint> puffer;
    std::size_t laenge = 0;
    bool weiter = false;
    std::vector<std::vector<TPoint>> fertig;
};

// n values left uninitialised: every place is written before it is read.
template <class T>
class TFeld {
public:
    void anlegen(std::size_t n)
    {
        daten_.reset(new T[n]);
        groesse_ = n;
    }
    // only ever shorter
    void kuerzen(std::size_t n) { groesse_ = std::min(n, groesse_); }
    std::size_t size() const { return groesse_; }
    T* data() { return daten_.get(); }
    const T* data() const { return daten_.get(); }
    T& operator[](std::size_t i) { return daten_[i]; }
    const T& operator[](std::size_t i) const { return daten_[i]; }
    std::span<T> span() { return {daten_.get(), groesse_}; }

private:
    std::unique_ptr<T[]> daten_;
    std::size_t groesse_ = 0;
};

// The samples of a curve: the columns inside the interval with their x,
// value and error number (0: valid), evaluated at once.
struct TAbtastung {
    TFeld<int> spalten;
    TFeld<long double> xs;
    TFeld<long double> werte;
    TFeld<int> fehler;
    TFeld<int> zeilen;  // the pixel row of each valid value

    // The values and errors of every x. A value below the smallest normal
    // number (error 51) is drawn at y = 0: it differs from 0 by far less
    // than a pixel at any scale the plotter can show, so the curve is
    // neither broken there nor reported.
    void auswerten(TTermTree& baum)
    {
        baum.treeValues(xs.span(), werte.span(), fehler.span());
        for (std::size_t i = 0; i < fehler.size(); ++i)
            if (fehler[i] == 51) {
                fehler[i] = 0;
                werte[i] = 0;
            }
    }

    // The pixel rows of the valid values (in a loop of their own, which the
    // processor can overlap).
    void zeilenBerechnen(int y0, long double yLaenge)
    {
        const long double fy = 40 / yLaenge;
        zeilen.anlegen(werte.size());
        for (std::size_t i = 0; i < werte.size(); ++i)
            zeilen[i] = fehler[i] == 0 ? drawintern::koordinateZuPixel(y0, -1, werte[i], fy) : 0;
    }
    // The pixels of the valid samples mirrored at y = x: the value gives the
    // column and x the row.
    void gespiegeltBerechnen(int x0, long double xLaenge, int y0, long double yLaenge)
    {
        const long double fx = 40 / xLaenge;
        const long double fy = 40 / yLaenge;
        zeilen.anlegen(werte.size());
        for (std::size_t i = 0; i < werte.size(); ++i) {
            if (fehler[i] != 0)
                continue;
            spalten[i] = drawintern::koordinateZuPixel(x0, 1, werte[i], fx);
            zeilen[i] = drawintern::koordinateZuPixel(y0, -1, xs[i], fy);
        }
    }
};

// The interval test of liegtImIntervall, inline for the column loops.
inline bool imIntervall(long double x, const TIntervall& intervall)
{
    if (intervall.minusUnendlich && intervall.plusUnendlich)
        return true;
    if (intervall.minusUnendlich)
        return x <= intervall.rechts;
    if (intervall.plusUnendlich)
        return x >= intervall.links;
    return intervall.links <= x && x <= intervall.rechts;
}

// Every column moved half a pixel to the right whose x is within 1e-100 of
// the first gap (sorted) that it has not passed (x - g > 1e-100), for the
// columns xs[0 .. anzahl) of a growing x (faktor > 0): gap by gap, the
// columns that have not passed it end at a partition point, and those just
// before it are the ones within reach (x grows with the column). The
// same columns as when every column is tested against its next gap.
void lueckenSpaltenVerschieben(const std::vector<long double>& luecken, long double x0,
                               long double faktor, long double* xs, std::size_t anzahl)
{
    std::size_t anfang = 0;
    for (std::size_t k = 0; k < luecken.size() && anfang < anzahl; ++k) {
        const long double g = luecken[k];
        const std::size_t vorbei = static_cast<std::size_t>(
            std::partition_point(xs + anfang, xs + anzahl,
                                 [g](long double x) { return !(x - g > 1e-100L); }) -
            xs);
        for (std::size_t p = vorbei; p-- > anfang;) {
            if (!(std::fabs(xs[p] - g) <= 1e-100L))
                break;
            xs[p] = (xs[p] + (static_cast<long double>(p) + 1 - x0) / faktor) / 2;
        }
        anfang = vorbei;
    }
}

// Columns 0 .. W inside the interval with their x; with gaps (sorted), a
// column whose x is a gap is moved half a pixel to the right.
void spaltenWaehlen(const TDrawTermtree& t, int breite, const TIntervall& intervall,
                    const std::vector<long double>* luecken, TAbtastung& a)
{
    const long double faktor = 40 / t.xLaenge;
    const long double x0 = t.x0;
    const std::size_t anzahl = static_cast<std::size_t>(breite < 0 ? 0 : breite) + 1;
    a.spalten.anlegen(anzahl);
    a.xs.anlegen(anzahl);
    int* const spalten = a.spalten.data();
    long double* const xs = a.xs.data();
    const bool mitLuecken = luecken != nullptr && !luecken->empty();
    // the divisions in a loop of their own, which the processor can overlap
    for (std::size_t p = 0; p < anzahl; ++p)
        xs[p] = (static_cast<long double>(p) - x0) / faktor;
    if (intervall.minusUnendlich && intervall.plusUnendlich && (!mitLuecken || faktor > 0)) {
        for (std::size_t p = 0; p < anzahl; ++p)
            spalten[p] = static_cast<int>(p);
        if (mitLuecken)
            lueckenSpaltenVerschieben(*luecken, x0, faktor, xs, anzahl);
        a.werte.anlegen(anzahl);
        a.fehler.anlegen(anzahl);
        return;
    }
    // the columns kept move to the front (never behind the one read); the
    // gaps are sorted and x grows, so the gaps left behind (x - g > 1e-100)
    // stay behind, and only the next one can be within 1e-100 of x
    std::size_t n = 0;
    std::size_t naechsteLuecke = 0;
    for (int p = 0; p <= breite; ++p) {
        long double x = xs[p];
        if (!imIntervall(x, intervall))
            continue;
        if (mitLuecken) {
            const std::vector<long double>& g = *luecken;
            while (naechsteLuecke < g.size() && x - g[naechsteLuecke] > 1e-100L)
                ++naechsteLuecke;
            if (naechsteLuecke < g.size() && std::fabs(x - g[naechsteLuecke]) <= 1e-100L)
                x = (x + (static_cast<long double>(p) + 1 - x0) / faktor) / 2;
        }
        spalten[n] = p;
        xs[n] = x;
        ++n;
    }
    a.spalten.kuerzen(n);
    a.xs.kuerzen(n);
    a.werte.anlegen(n);
    a.fehler.anlegen(n);
}

// The errors met while sampling. A failed sample is one with an error
// number, or any sample of a tree that cannot be evaluated at all (a
// scanner error, or cancelled). The last failure is reported (its text
// made once, at the end), and the tree is left with the error of the last
// evaluation, as after evaluating point by point.
class TFehlerBericht {
public:
    explicit TFehlerBericht(TDrawTermtree& baum)
        : t(baum), immerFehler(!baum.mathScan.noError() || baum.cancel)
    {
    }

    // Whether the sample with this error number failed.
    bool fehlgeschlagen(int fehler) const { return fehler != 0 || immerFehler; }
    // An evaluation outside the samples, made while joining sample i, that
    // left this error number.
    void nachAuswertung(int fehler, std::size_t i)
    {
        nachFehler = fehler;
        nachIndex = i;
        nachGesehen = true;
    }
    // After every sample has been seen: the last failed one is reported,
    // and the last evaluation (the last sample, or one made while joining
    // it) is the one the tree keeps.
    void abtastungenGesehen(const int* fehler, std::size_t n)
    {
        // a cancelled evaluation leaves no number
        auto nummer = [](int f) { return f > 0 ? f : 0; };
        for (std::size_t i = n; i-- > 0;) {
            if (fehlgeschlagen(fehler[i])) {
                gemeldet = true;
                gemeldeteNummer = nummer(fehler[i]);
                break;
            }
        }
        if (n > 0)
            letzte = nachGesehen && nachIndex == n - 1 ? nachFehler : nummer(fehler[n - 1]);
    }

    void abschliessen(int& errorNumber, std::string& error)
    {
        if (gemeldet) {
            t.termTreeError = TError{gemeldeteNummer, 0};
            errorNumber = t.termTreeError.number;
            error = t.getErrorText();
        }
        t.termTreeError = TError{letzte, 0};
    }

private:
    TDrawTermtree& t;
    bool immerFehler;
    bool gemeldet = false;
    int gemeldeteNummer = 0;
    int letzte = 0;
    bool nachGesehen = false;
    std::size_t nachIndex = 0;
    int nachFehler = 0;
};

// Common to the samplers: a failed sample breaks the line (and is
// reported), the next valid one starts a new line at its pixel (p, py), and
// every other valid sample i is joined by verbinden(i, vorher, p, py);
// vorher is the valid sample before it (i - 1).
template <class Verbinden>
void linienZiehen(const TAbtastung& a, TFehlerBericht& bericht, TKurvenZug& zug,
                  Verbinden verbinden)
{
    const std::size_t n = a.xs.size();
    const int* const fehler = a.fehler.data();
    const int* const spalten = a.spalten.data();
    const int* const zeilen = a.zeilen.data();
    bool neueLinie = true;
    std::size_t vorher = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (bericht.fehlgeschlagen(fehler[i])) {
            neueLinie = true;
            continue;
        }
        const int p = spalten[i];
        const int py = zeilen[i];
        if (neueLinie) {
            zug.bewegen(p, py);
            neueLinie = false;
        } else {
            verbinden(i, vorher, p, py);
        }
        vorher = i;
    }
    bericht.abtastungenGesehen(fehler, n);
}

}  // namespace

// ---------------------------------------------------------------------------

bool TDrawTermtree::liegtImIntervall(long double x, const TIntervall& intervall)
{
    return imIntervall(x, intervall);
}

void TDrawTermtree::plot2D(TColor farbe, const TIntervall& intervall, TKurvenArt kurvenArt,
                           const TSortListe* luecken, int& errorNumber, std::string& error)
{
    if (!(xLaenge > 0) || !(yLaenge > 0)) {
        drawTermTreeError = TError{1, 0};
        return;
    }
    if (varCount() >= 2) {
        drawTermTreeError = TError{2, 0};
        return;
    }
    if (root == nullptr) {
        drawTermTreeError = TError{3, 0};
        return;
    }
    if (knotenText(root) == "=") {
        drawTermTreeError = TError{4, 0};
        return;
    }
    switch (kurvenArt) {
    case TKurvenArt::polynomKurve:
        polynomZeichnen(false, intervall, farbe, errorNumber, error);
        break;
    case TKurvenArt::gespiegeltePolynomKurve:
        polynomZeichnen(true, intervall, farbe, errorNumber, error);
        break;
    case TKurvenArt::rationaleKurve:
        rationaleKurveZeichnen(intervall, farbe, luecken, errorNumber, error);
        break;
    case TKurvenArt::sonstigeKurve:
        sonstigeKurveZeichnen(intervall, farbe, errorNumber, error);
        break;
    }
}

// Common to the samplers: every column is evaluated (all at once, which
// gives the values and errors of single evaluations); a failed one breaks
// the line and is reported; afterwards the tree holds the error of the
// last evaluation, as after evaluating point by point.
void TDrawTermtree::polynomZeichnen(bool gespiegelt, const TIntervall& intervall, TColor farbe,
                                    int& errorNumber, std::string& error)
{
    errorNumber = 0;
    if (image2D == nullptr)
        return;
    TAbtastung a;
    spaltenWaehlen(*this, bildBreite(), intervall, nullptr, a);
    a.auswerten(*this);
    if (gespiegelt)
        a.gespiegeltBerechnen(x0, xLaenge, y0, yLaenge);
    else
        a.zeilenBerechnen(y0, yLaenge);
    TFehlerBericht bericht(*this);
    TKurvenZug zug(image2D->canvas, bildBreite(), bildHoehe(), farbe);
    linienZiehen(a, bericht, zug,
                 [&](std::size_t, std::size_t, int p, int py) { zug.linie(p, py); });
    bericht.abschliessen(errorNumber, error);
}

void TDrawTermtree::rationaleKurveZeichnen(const TIntervall& intervall, TColor farbe,
                                           const TSortListe* luecken, int& errorNumber,
                                           std::string& error)
{
    errorNumber = 0;
    if (image2D == nullptr)
        return;
    // the gaps from the left edge of the picture on (the caller's list stays
    // as it is)
    std::vector<long double> gaps;
    if (luecken != nullptr) {
        std::unique_ptr<TSortListe> kopie(luecken->copy());
        for (kopie->reset(); !kopie->endpos(); kopie->advance())
            if (const auto* e = dynamic_cast<const TExtended*>(kopie->getElem()))
                gaps.push_back(e->getValue());
    }
    const long double linkerRand = xPixelToXKoordinate(0);
    std::size_t vorne = 0;
    while (vorne < gaps.size() && gaps[vorne] < linkerRand)
        ++vorne;
    gaps.erase(gaps.begin(), gaps.begin() + static_cast<std::ptrdiff_t>(vorne));

    TAbtastung a;
    spaltenWaehlen(*this, bildBreite(), intervall, &gaps, a);
    a.auswerten(*this);
    a.zeilenBerechnen(y0, yLaenge);
    TFehlerBericht bericht(*this);
    const long double fy = 40 / yLaenge;
    // half the visible height in coordinates: a larger step is a jump
    const long double halbeHoehe = bildHoehe() / (2 * fy);

    // Whether each sample continues the line from the one before (for a
    // sample that is not the first of a line, the one before is its
    // predecessor in the list): no jump, |dy/dx| < 10000 (dx > 0) and |dy|
    // below half the visible height.
    std::vector<unsigned char> stetig(a.xs.size(), 0);
    for (std::size_t i = 1; i < a.xs.size(); ++i) {
        const long double dy = std::fabs(a.werte[i] - a.werte[i - 1]);
        stetig[i] = dy < 10000 * (a.xs[i] - a.xs[i - 1]) && dy < halbeHoehe;
    }

    TKurvenZug zug(image2D->canvas, bildBreite(), bildHoehe(), farbe);
    std::size_t naechsteLuecke = 0;
    linienZiehen(a, bericht, zug, [&](std::size_t i, std::size_t, int p, int py) {
        bool anLueckeGezeichnet = false;
        if (naechsteLuecke < gaps.size()) {
            const long double xa = a.xs[i - 1];
            const long double x = a.xs[i];
            // Gaps left of the previous sample were passed while the line
            // was broken (or outside the interval); they are done with.
            while (naechsteLuecke < gaps.size() && gaps[naechsteLuecke] < xa)
                ++naechsteLuecke;
            if (naechsteLuecke < gaps.size() && gaps[naechsteLuecke] <= x) {
                const long double g = gaps[naechsteLuecke++];
                const long double d = (g - xa) / 1000;
                const long double yl = treeValue(g - d);
                const bool linksDefiniert = noError();
                const long double yr = treeValue(g + d);
                const bool rechtsDefiniert = noError();
                bericht.nachAuswertung(termTreeError.number, i);
                if (linksDefiniert && rechtsDefiniert) {
                    zug.linie(p - 1, drawintern::koordinateZuPixel(y0, -1, yl, fy));
                    zug.bewegen(p, drawintern::koordinateZuPixel(y0, -1, yr, fy));
                    zug.linie(p, py);
                    anLueckeGezeichnet = true;
                }
            }
        }
        if (!anLueckeGezeichnet) {
            if (stetig[i])
                zug.linie(p, py);
            else
                zug.punkt(p, py);
        }
    });
    bericht.abschliessen(errorNumber, error);
}

// With a call of "sign" in the term, two neighbouring samples are joined
// only when the sign's argument has the same sign at both (the argument
// evaluated with every variable at x, like the term); so the graph breaks
// where the sign jumps and stays a line elsewhere.
void TDrawTermtree::sonstigeKurveZeichnen(const TIntervall& intervall, TColor farbe,
                                          int& errorNumber, std::string& error)
{
    errorNumber = 0;
    if (image2D == nullptr)
        return;
    TAbtastung a;
    spaltenWaehlen(*this, bildBreite(), intervall, nullptr, a);

    // the sign of the argument at each sample; 2 where it is undefined
    std::vector<signed char> argumentVorzeichen;
    if (istVorhanden(TKindOfFunction::signum)) {
        TTermTree argument("");
        argument.root = funktionsArgument(root, TKindOfFunction::signum);
        if (argument.root != nullptr) {
            std::vector<long double> werte(a.xs.size());
            std::vector<int> fehler(a.xs.size());
            argument.treeValues(std::span<const long double>(a.xs.data(), a.xs.size()), werte,
                                fehler);
            argumentVorzeichen.resize(a.xs.size());
            for (std::size_t i = 0; i < werte.size(); ++i) {
                const long double v = werte[i];
                argumentVorzeichen[i] = static_cast<signed char>(
                    fehler[i] != 0 ? 2 : (toleranz::istNull(v) ? 0 : (v < 0 ? -1 : 1)));
            }
        }
    }

    a.auswerten(*this);
    a.zeilenBerechnen(y0, yLaenge);
    TFehlerBericht bericht(*this);
    TKurvenZug zug(image2D->canvas, bildBreite(), bildHoehe(), farbe);
    if (argumentVorzeichen.empty()) {
        linienZiehen(a, bericht, zug,
                     [&zug](std::size_t, std::size_t, int p, int py) { zug.linie(p, py); });
    } else {
        linienZiehen(a, bericht, zug, [&](std::size_t i, std::size_t vorher, int p, int py) {
            if (argumentVorzeichen[i] != 2 && argumentVorzeichen[i] == argumentVorzeichen[vorher])
                zug.linie(p, py);
            else
                zug.punkt(p, py);
        });
    }
    bericht.abschliessen(errorNumber, error);
}

// ---------------------------------------------------------------------------

void TDrawTermtree::grenze(const TIntervall& intervall, bool& definiert, long double& abszisse,
                           long double& ordinate)
{
    definiert = false;
    abszisse = 0;
    ordinate = 0;
    // the visible part of the interval
    const long double l = xPixelToXKoordinate(0);
    const long double r = xPixelToXKoordinate(bildBreite());
    long double a = l;
    long double b = r;
    if (intervall.minusUnendlich && intervall.plusUnendlich) {
    } else if (intervall.minusUnendlich) {
        if (!(r <= intervall.rechts)) {
            a = intervall.rechts - (r - l);
            b = intervall.rechts;
        }
    } else if (intervall.plusUnendlich) {
        if (!(l >= intervall.links)) {
            a = intervall.links;
            b = intervall.links + (r - l);
        }
    } else if (!(l >= intervall.links && r <= intervall.rechts)) {
        a = intervall.links;
        b = intervall.rechts;
    }
    long double lo = a;
    long double hi = b;
    if (!(b - a <= 20000)) {
        lo = (a + b) / 2 - 10000;
        hi = (a + b) / 2 + 10000;
    }
    const long double s = (hi - lo) / 51;
    const long double m = (lo + hi) / 2;

    // m, m + s, m - s, m + 2s, m - 2s, ... up to 25 steps to each side
    int gefunden = 0;
    long double besterWert = 0;
    for (int k = 0; k <= 50 && gefunden < 5; ++k) {
        const int schritte = (k + 1) / 2;
        const long double x = k % 2 == 1 ? m + schritte * s : m - schritte * s;
        if (!(lo <= x && x <= hi))
            break;
        const long double y = treeValue(x);
        if (!noError())
            continue;
        ++gefunden;
        if (!definiert || std::fabs(y) > std::fabs(besterWert)) {
            definiert = true;
            abszisse = x;
            ordinate = y;
            besterWert = y;
        }
    }
    if (!definiert)
        meldung("Im Prüfintervall [" + zahlToStr(TZahlDarstellung::alsDezimalZahl, lo) + ";" +
                zahlToStr(TZahlDarstellung::alsDezimalZahl, hi) + "] ist " +
                gettermstring(TZahlDarstellung::alsDezimalZahl) +
                " wahrscheinlich nirgends definiert");
}
