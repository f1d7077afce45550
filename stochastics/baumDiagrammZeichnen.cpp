// The two-stage tree diagram on a picture; every position follows from the
// picture's width W and height H, so one routine serves every size.

#include "stochastics/baumTafel.h"

#include "core/Utils.h"
#include "platform/canvas.h"
#include "stochastics/stochastikZeichnung.h"

#include <algorithm>

namespace {

struct TEnde {
    int y;
    int name;  // index of the node name
};

struct TErsterAst {
    int y;
    int name;
    std::vector<TEnde> enden;
};

struct TPunkt {
    int x;
    int y;
};

// The layout of one kind: the branches, then where the first-stage and
// the second-stage labels go, and the heights of the path ends.
struct TBaumLayout {
    std::vector<TErsterAst> aeste;
    std::vector<TPunkt> erste;
    std::vector<int> bedingteY;
    std::vector<int> pfadY;
};

TBaumLayout layout(TBaumArt art, int W, int H)
{
    const int a = H / 8;
    const int z = H / 10;
    switch (art) {
    case TBaumArt::zweiMalZwei:
    case TBaumArt::zweiMalzweiDual:
        return {{{H / 4, 0, {{a, 2}, {3 * a, 3}}}, {3 * (H / 4), 1, {{5 * a, 2}, {7 * a, 3}}}},
                {{W / 4, H / 4}, {W / 4, 3 * (H / 4) - 10}},
                {a - 10, 3 * a, 5 * a - 10, 7 * a},
                {a, 3 * a, 5 * a, 7 * a}};
    case TBaumArt::dreiMalZwei:
        return {{{H / 4, 0, {{z, 3}, {3 * z, 4}}},
                 {H / 2, 1, {{4 * z, 3}, {6 * z, 4}}},
                 {3 * (H / 4), 2, {{7 * z, 3}, {9 * z, 4}}}},
                {{W / 4, H / 3}, {W / 4, H / 2}, {W / 4, 2 * (H / 3)}},
                {z - 10, 2 * z, 4 * z - 10, 5 * z, 7 * z - 10, 8 * z},
                {z, 3 * z, 4 * z, 6 * z, 7 * z, 9 * z}};
    case TBaumArt::zweiMalDrei:
        return {{{H / 4, 0, {{a, 2}, {H / 4, 3}, {3 * a, 4}}},
                 {3 * (H / 4), 1, {{5 * a, 2}, {3 * (H / 4), 3}, {7 * a, 4}}}},
                {{W / 4, H / 4}, {W / 4, 3 * (H / 4) - 10}},
                {a - 10, 2 * a - 5, 3 * a, 5 * a - 10, 6 * a - 5, 7 * a},
                {a, 2 * a, 3 * a, 5 * a, 6 * a, 7 * a}};
    }
    return {};
}

std::vector<std::string> knotenNamen(TBaumArt art)
{
    switch (art) {
    case TBaumArt::zweiMalZwei: return {"A", "A*", "B", "B*", ""};
    case TBaumArt::zweiMalzweiDual: return {"B", "B*", "A", "A*", ""};
    case TBaumArt::zweiMalDrei: return {"D", "D*", "A", "B", "C"};
    case TBaumArt::dreiMalZwei: return {"A", "B", "C", "D", "D*"};
    }
    return {};
}

// Writes a label at (x, y), moved inwards where it would cross the frame
// of the picture: every label stays whole inside.
void textImBild(TCanvas& c, int W, int H, int x, int y, const std::string& text)
{
    if (text.empty())
        return;
    const int rechts = std::max(W - c.textWidth(text) - 1, 1);
    const int unten = std::max(H - c.textHeight(text) - 1, 1);
    c.textOut(std::clamp(x, 1, rechts), std::clamp(y, 1, unten), text);
}

} // namespace

void zeichneBaumDiagramm(TImage& im, TBaumArt art, bool bedeutung, bool bedingteWr, bool geschnitteneWr,
                         const TVektorRN& v)
{
    TCanvas& c = im.canvas;
    const int W = im.width();
    const int H = im.height();
    c.pen.color = clBlack;
    c.pen.width = 1;
    c.brush.style = TBrushStyle::bsSolid;
    c.brush.color = stochastikFlaechenFarbe;
    c.rectangle(0, 0, W, H);

    std::vector<std::string> knoten(5);
    std::vector<std::string> L;
    if (bedeutung)
        L = baumNamen(art);
    else {
        for (long double x : baumVollstaendig(v, art))
            L.push_back(floatToDezimalStr(x));
        knoten = knotenNamen(art);
    }
    int rand = 0;
    for (std::size_t i = 6; i < L.size(); ++i)
        rand = std::max(rand, c.textWidth(L[i]));
    rand += 5;

    const TBaumLayout b = layout(art, W, H);
    for (const TErsterAst& ast : b.aeste) {
        c.moveTo(2, H / 2);
        c.lineTo(W / 2 - 10, ast.y);
        // The first branch of the second stage goes on from behind the name.
        textImBild(c, W, H, c.penPos().x, c.penPos().y, knoten[static_cast<std::size_t>(ast.name)]);
        bool erstes = true;
        for (const TEnde& e : ast.enden) {
            if (!erstes)
                c.moveTo(W / 2, ast.y);
            erstes = false;
            c.lineTo(W - 55, e.y);
            textImBild(c, W, H, W - 55, e.y, knoten[static_cast<std::size_t>(e.name)]);
        }
    }
    std::size_t i = 0;
    const auto label = [&](int x, int y) {
        if (i < L.size())
            textImBild(c, W, H, x, y, L[i]);
        ++i;
    };
    for (const TPunkt& p : b.erste)
        label(p.x, p.y);
    if (!bedingteWr)
        i += b.bedingteY.size();
    else
        for (int y : b.bedingteY)
            label(3 * (W / 4) - 15, y);
    if (geschnitteneWr)
        for (int y : b.pfadY)
            label(W - rand, y - 5);
}
