// The plotter's side of the analysis page's demonstrations: the panel texts
// it keeps for the window, the family bars, the slope triangle of a secant,
// and the partner defaults for the family, Newton and secant steps.

#include "plotter/plotterGraphen.h"

#include "core/Utils.h"
#include "linalg2d/punktRecords.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>

// The default ignores the new value, so a partner without a family of curves need not override it.
void TPlotterPartner::scharWertSetzen(TPlotterGraphen& p, int nummer, long double wert)
{
    (void)p, (void)nummer, (void)wert;
}

void TPlotterPartner::newtonWeiter(TPlotterGraphen& p)
{
    (void)p;
}

// The default leaves y exactly as the caller passed it, so after a false result y carries no new
// function value.
bool TPlotterPartner::sekanteVerschieben(TPlotterGraphen& p, long double fest, long double x, long double& y)
{
    (void)p, (void)fest, (void)x, (void)y;
    return false;
}

void TPlotterGraphen::feldSetzen(TPlotterFeld f, const std::string& text)
{
    // The enum value is used directly as the index, so each TPlotterFeld needs its slot in felder.
    // The text is stored before feldZeigen runs, so code reached from there already reads the new
    // one.
    felder[static_cast<std::size_t>(f)] = text;
    feldZeigen(f, text);
}

void TPlotterGraphen::scharLeisteEinrichten(int nummer, int schritte, const std::string& wert)
{
    scharLeisteZeigen(nummer, schritte, wert);
}

// Points 0 and 1 are the ends of the secant and point 2 is the corner where the two legs meet. For
// p0 = (1, 1) and p1 = (3, 5) the labels show the differences 2 and 4, and the message gives the
// slope 4 / 2 = 2.
void TPlotterGraphen::zeichneSteigungsdreieck(TListe& pl, TColor f)
{
    if (pl.count() < 3)
        return;
    // The cast is unchecked, so the first three elements must be TTPunkt objects.
    const auto punkt = [&pl](int i) { return static_cast<const TTPunkt*>(pl.getElemN(i))->punkt.v; };
    const TVektorR2 p0 = punkt(0);
    const TVektorR2 p1 = punkt(1);
    const TVektorR2 p2 = punkt(2);
    const auto pixel = [this](const TVektorR2& v) {
        return TPoint{termTree.xKoordinateToXPixel(v.x), termTree.yKoordinateToYPixel(v.y)};
    };
    const TPoint a = pixel(p0);
    const TPoint b = pixel(p1);
    const TPoint e = pixel(p2);
    TCanvas& c = zeichenflaeche.canvas;
    // The canvas is shared with the other drawing methods, so the pen is set completely instead of
    // relying on what the last one left.
    c.pen.color = f;
    c.pen.width = 1;
    c.pen.style = TPenStyle::psSolid;
    c.pen.mode = TPenMode::pmCopy;
    // The path runs from a over the corner e to b, which gives both legs in one stroke and leaves
    // out the secant itself.
    c.moveTo(a.x, a.y);
    c.lineTo(e.x, e.y);
    c.lineTo(b.x, b.y);
    c.brush.style = TBrushStyle::bsSolid;
    c.brush.color = clYellow;
    // Pixels of points far outside the view sit at the bounds of int: the
    // label positions are formed in 64 bits and kept within int.
    const auto pixelSumme = [](std::int64_t v) {
        // With a.y = 2147483647, adding 5 gives 2147483652 in 64 bits, which is cut back to
        // 2147483647 instead of overflowing.
        return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max()));
    };
    c.textOut(a.x, pixelSumme(std::int64_t{a.y} + 5), "x1-x2 = " + floatToDezimalStr(p1.x - p0.x));
    // The height is the middle of the vertical leg: a.y = 300 and b.y = 100 put the label at 200.
    // The labels assume a corner below or above b, at the height of a.
    c.textOut(pixelSumme(std::int64_t{b.x} + 5), pixelSumme((std::int64_t{a.y} + b.y) / 2),
              "y1-y2 = " + floatToDezimalStr(p1.y - p0.y));
    meldungAnzeigen("Steigung der Sekante = (y1-y2)/(x1-x2) = " + floatToDezimalStr((p1.y - p0.y) / (p1.x - p0.x)));
}

// ---- context refresh -----------------------------------------------------------------------------

TKontextZustand TPlotterGraphen::kontextBestimmen()
{
    using A = TAlgorithmenArt;
    // the kinds present, and what else the refresh counts
    std::array<bool, static_cast<std::size_t>(A::numerisch) + 1> da{};
    // One pass over graphListe fills da and the counters, and the button state is then derived
    // from them. The array ends at numerisch, so a kind declared after it would index past the
    // end.
    const auto hat = [&da](A a) { return da[static_cast<std::size_t>(a)]; };
    bool gerade = false;
    int klothoiden = 0;
    int zwischen = 0;
    TTermTreeGraph* sekante = nullptr;
    // Newton's "Weiter" goes on with the demonstration only while it is the
    // latest drawing: its curve and tangent with nothing drawn after them.
    bool newtonZuletzt = false;
    // The class name decides which cast is valid, so the compared strings must match klassenName
    // exactly.
    for (int i = 0; i < graphListe.count(); ++i) {
        TBase& e = *graphListe.getElemN(i);
        const std::string name = klassenName(e);
        // A Newton curve followed by its tangent keeps the flag, because the tangent is a list
        // that demoGerade accepts. Another element after them clears it; a term graph then sets it
        // again if it is itself a Newton curve.
        if (name != "TLISTE" || !demoGerade(static_cast<TListe&>(e), A::newtonDemo))
            newtonZuletzt = false;
        if (name == "TTERMTREEGRAPH") {
            auto& g = static_cast<TTermTreeGraph&>(e);
            da[static_cast<std::size_t>(g.algorithmenArt)] = true;
            newtonZuletzt = g.algorithmenArt == A::newtonDemo;
            if (g.algorithmenArt == A::klothoide && g.kurvenArt != TKurvenArt::gespiegeltePolynomKurve)
                ++klothoiden;
            if (inNumMengeZwischen(g.algorithmenArt))
                ++zwischen;
            if (g.algorithmenArt == A::sekanteZiehen)
                sekante = &g;
        } else if (name == "TBEZIER") {
            // These classes are not term graphs, so their presence is entered under a fixed kind
            // for the set tests below.
            da[static_cast<std::size_t>(A::bezier)] = true;
        } else if (name == "TTKLOTHOIDE") {
            da[static_cast<std::size_t>(A::klothoide)] = true;
        } else if (name == "TTSPIRALE") {
            da[static_cast<std::size_t>(A::spirale)] = true;
        } else if (name == "TSORTLISTE") {
            da[static_cast<std::size_t>(A::fehlerart2)] = true;
        } else if (name == "TNUMERISCHEKURVE") {
            da[static_cast<std::size_t>(A::numerisch)] = true;
        } else if (name == "TLISTE") {
            gerade = true;
        }
    }
    // a kind outside the given ones is present
    const auto andereArt = [&](std::initializer_list<A> ausser) {
        // With schar and bezier present and only bezier given, schar is left over and the result
        // is true.
        for (std::size_t i = 0; i < da.size(); ++i)
            if (da[i] && std::find(ausser.begin(), ausser.end(), static_cast<A>(i)) == ausser.end())
                return true;
        return false;
    };
    const bool leer = graphListe.empty();

    TKontextZustand k;
    k.leer = leer;
    k.loeschenKnoepfe = !leer;
    // Klothoide is among the excluded kinds, so unmirrored term graphs of that kind are brought
    // back through their counter, and straight lines through gerade.
    k.auswahl = (!leer && andereArt({A::bezier, A::klothoide, A::spirale, A::fehlerart2, A::numerisch})) ||
                klothoiden > 0 || gerade;
    // The stricter list also excludes the demonstration kinds: a lone sekanteZiehen graph allows
    // the selection but no tangent or normal.
    k.tangenteNormale = (!leer && andereArt({A::schar, A::newtonDemo, A::sekanteZiehen, A::anpassen, A::bezier,
                                             A::klothoide, A::spirale, A::fehlerart2, A::numerisch})) ||
                        klothoiden > 0 || gerade;
    k.sekante = hat(A::sekanteZiehen);

    bool numerisch = false;
    bool zwischenDa = false;
    for (std::size_t i = 0; i < da.size(); ++i) {
        numerisch = numerisch || (da[i] && inNumMenge(static_cast<A>(i)));
        zwischenDa = zwischenDa || (da[i] && inNumMengeZwischen(static_cast<A>(i)));
    }
    const bool abschnitt = hat(A::abschnittIntegralTrapeze) || hat(A::abschnittFlaechenTrapeze);
    // The intermediate kinds need exactly two graphs; one or three of them do not enable the
    // subintervals on their own.
    k.teilintervalle = numerisch || abschnitt || (zwischenDa && zwischen == 2);
    // The caption names what the next click will do, so it is the opposite of the current state.
    const std::string faerbenKnopf = flaecheGefaerbt ? "Einfärbung entfernen" : "Fläche(n) einfärben";
    if (k.teilintervalle) {
        // The two Simpson kinds get no colouring here, but fall through to the hatching group
        // below.
        if (!hat(A::integralSimpson) && !hat(A::flaechenSimpson) && !hat(A::bogenlaengeSehnen)) {
            k.schraffurGruppe = true;
            k.schraffurGruppeTitel = "Einfärben";
            k.schraffurKnopfTitel = faerbenKnopf;
            k.teilintervalleTitel = abschnitt ? "Anzahl Teilintervalle pro Abschnitt" : "Anzahl Teilintervalle";
        }
    } else if (hat(A::rechteGrenzeTrapeze) || hat(A::linkeGrenzeTrapeze)) {
        k.schraffurGruppe = true;
        k.schraffurGruppeTitel = "Einfärben";
        k.schraffurKnopfTitel = faerbenKnopf;
    }
    // Colouring and hatching share one group, so hatching is considered only if colouring has not
    // claimed it.
    if (!k.schraffurGruppe) {
        bool schraffur = hat(A::abschnittIntegral) || hat(A::bestimmtesInt) || hat(A::flaeche) ||
                         hat(A::integralSimpson) || hat(A::flaechenSimpson);
        for (std::size_t i = 0; i < da.size(); ++i)
            schraffur = schraffur || (da[i] && inSchraffiermenge(static_cast<A>(i)));
        if (schraffur || (hat(A::zwischenFlaeche) && graphListe.count() > 1)) {
            k.schraffurGruppe = true;
            k.schraffurGruppeTitel = "Schraffieren";
            k.schraffurKnopfTitel = schraffiert ? "Schraffur entfernen" : "Fläche(n) schraffieren";
        }
    }
    if (!k.schraffurGruppe) {
        // Without the group there is no button to switch the areas off, so both flags are cleared.
        // Determining the context therefore changes the plotter's state.
        schraffiert = false;
        flaecheGefaerbt = false;
    } else {
        schraffurKnopf = k.schraffurKnopfTitel;
    }
    k.newton = newtonZuletzt;
    k.schar = hat(A::schar);
    k.normalDynamisch = hat(A::schraffiereLinksDynamisch) || hat(A::schraffiereRechtsDynamisch) ||
                        hat(A::schraffiereMittigDynamisch) || hat(A::schraffiereAllesDynamisch);
    letzterKontext = k;
    if (sekante != nullptr) {
        // The triangle is drawn from an owned copy, so drawing does not walk the graph's own point
        // list.
        std::unique_ptr<TListe> punkte(sekante->punktListe->copy());
        zeichneSteigungsdreieck(*punkte, sekante->farbe);
    }
    return k;
}
