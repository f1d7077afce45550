#include "platform/canvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

// Light desktop defaults of the system colours, by index, as RGB.
constexpr int systemFarben[] = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0,
};

QColor qFarbe(TColor farbe)
{
    const TColor c = farbeAlsRgb(farbe);
    return QColor(farbeRot(c), farbeGruen(c), farbeBlau(c));
}

TColor ausQRgb(QRgb rgb)
{
    return rgbFarbe(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

Qt::PenStyle qStiftArt(TPenStyle art)
{
    switch (art) {
    case TPenStyle::psSolid: return Qt::SolidLine;
    case TPenStyle::psDash: return Qt::DashLine;
    case TPenStyle::psDot: return Qt::DotLine;
    case TPenStyle::psDashDot: return Qt::DashDotLine;
    case TPenStyle::psDashDotDot: return Qt::DashDotDotLine;
    case TPenStyle::psClear: return Qt::NoPen;
    }
    return Qt::SolidLine;
}

Qt::BrushStyle qPinselArt(TBrushStyle art)
{
    switch (art) {
    case TBrushStyle::bsSolid: return Qt::SolidPattern;
    case TBrushStyle::bsClear: return Qt::NoBrush;
    case TBrushStyle::bsHorizontal: return Qt::HorPattern;
    case TBrushStyle::bsVertical: return Qt::VerPattern;
    case TBrushStyle::bsFDiagonal: return Qt::FDiagPattern;
    case TBrushStyle::bsBDiagonal: return Qt::BDiagPattern;
    case TBrushStyle::bsCross: return Qt::CrossPattern;
    case TBrushStyle::bsDiagCross: return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

// The outline rectangle of (x1, y1, x2, y2) without its right and bottom
// edge, as QPainter strokes it with a one-pixel pen.
QRect umriss(int x1, int y1, int x2, int y2)
{
    const int l = std::min(x1, x2);
    const int r = std::max(x1, x2);
    const int o = std::min(y1, y2);
    const int u = std::max(y1, y2);
    return QRect(l, o, std::max(r - l - 1, 0), std::max(u - o - 1, 0));
}

// The pixels of an RGB32 picture, for setting them directly.
struct TPixelFeld {
    QRgb* bits;
    qsizetype zeile;  // pixels per line
    int breite;
    int hoehe;
};

// A line one pixel wide from a to b (both included), the pixels set
// directly (Bresenham).
void linieSetzen(const TPixelFeld& feld, TPoint a, TPoint b, QRgb farbe)
{
    const bool drinnen = a.x >= 0 && a.x < feld.breite && a.y >= 0 && a.y < feld.hoehe &&
                         b.x >= 0 && b.x < feld.breite && b.y >= 0 && b.y < feld.hoehe;
    if (!drinnen && !streckeKappen(a, b, 0, 0, feld.breite - 1, feld.hoehe - 1))
        return;
    const int dx = std::abs(b.x - a.x);
    const int dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1;
    const int sy = a.y < b.y ? 1 : -1;
    int fehler = dx + dy;
    int x = a.x;
    int y = a.y;
    for (;;) {
        feld.bits[y * feld.zeile + x] = farbe;
        if (x == b.x && y == b.y)
            break;
        const int doppelt = 2 * fehler;
        if (doppelt >= dy) {
            fehler += dy;
            x += sx;
        }
        if (doppelt <= dx) {
            fehler += dx;
            y += sy;
        }
    }
}

// The metrics of the font last asked for (the labels of a picture use one
// font, and making the metrics anew for each of them is most of their
// cost).
const QFontMetrics& schriftMasse(const QFont& f)
{
    thread_local QFont zuletzt;
    thread_local std::optional<QFontMetrics> masse;
    if (!masse || !(f == zuletzt)) {
        zuletzt = f;
        masse.emplace(f);
    }
    return *masse;
}

}  // namespace

TColor farbeAlsRgb(TColor farbe)
{
    if (farbe >= 0)
        return farbe & 0xFFFFFF;
    const int index = farbe & 0xFF;
    if (index < static_cast<int>(std::size(systemFarben))) {
        const int rgb = systemFarben[index];
        return rgbFarbe((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
    return clBlack;
}

// --- TCanvas -------------------------------------------------------------

TCanvas::TCanvas(TImage& bild) : image(bild) {}

TCanvas::~TCanvas() = default;

TCanvas::TMalSitzung::~TMalSitzung()
{
    if (--canvas.sitzungen == 0)
        canvas.malerSchliessen();
}

QPainter& TCanvas::maler()
{
    // A painter left open paints on the pixels it began on: when the picture
    // was copied since (so that painting would change the copy too) or got
    // other pixels (resized, replaced, detached by a copy), it opens anew.
    if (offen && (!image.bild.isDetached() || image.bild.constBits() != offenPuffer))
        malerSchliessen();
    if (!offen) {
        offen = std::make_unique<QPainter>(&image.bild);
        offenPuffer = image.bild.constBits();
        offen->setRenderHint(QPainter::Antialiasing, false);
    }
    return *offen;
}

void TCanvas::malerSchliessen()
{
    offen.reset();
    offenPuffer = nullptr;
}

template <class Malen>
void TCanvas::malen(bool mitStift, bool mitPinsel, Malen draw)
{
    QPainter& p = maler();
    beginnen(p, mitStift, mitPinsel);
    draw(p);
    if (sitzungen == 0)
        malerSchliessen();
    image.geaendert();
}

// Sets every part of the painter's state that an operation uses, so that a
// painter shared by several operations paints as a fresh one would.
void TCanvas::beginnen(QPainter& p, bool mitStift, bool mitPinsel)
{
    p.setCompositionMode(pen.mode == TPenMode::pmNot ? QPainter::RasterOp_NotDestination
                                                     : QPainter::CompositionMode_SourceOver);
    if (mitStift && pen.style != TPenStyle::psClear) {
        QPen q(qFarbe(pen.color));
        q.setWidth(pen.width > 1 ? pen.width : 1);
        q.setStyle(qStiftArt(pen.style));
        q.setCapStyle(Qt::FlatCap);
        q.setJoinStyle(Qt::MiterJoin);
        p.setPen(q);
    } else {
        p.setPen(Qt::NoPen);
    }
    if (mitPinsel)
        p.setBrush(QBrush(qFarbe(brush.color), qPinselArt(brush.style)));
    else
        p.setBrush(Qt::NoBrush);
}

QFont TCanvas::qFont()
{
    if (font.name != geprueftName || aufgeloesteFamilie.empty()) {
        geprueftName = font.name;
        const QString gewuenscht = QString::fromStdString(font.name);
        if (QFontDatabase::families().contains(gewuenscht, Qt::CaseInsensitive))
            aufgeloesteFamilie = font.name;
        else
            aufgeloesteFamilie = QGuiApplication::font().family().toStdString();
    }
    QFont f(QString::fromStdString(aufgeloesteFamilie));
    // Points at 96 dots per inch, whatever the screen says.
    f.setPixelSize(std::max(1, (font.size * 96 + 36) / 72));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

void TCanvas::moveTo(int x, int y)
{
    stift = {x, y};
}

void TCanvas::lineTo(int x, int y)
{
    if (image.bild.isNull()) {
        stift = {x, y};
        return;
    }
    if (pen.style == TPenStyle::psSolid && pen.width <= 1 && pen.mode == TPenMode::pmCopy &&
        image.bild.format() == QImage::Format_RGB32) {
        // As the polyline: the pixels set directly, without a painter for
        // each line (the grid and the axes are many short lines).
        const TPixelFeld feld{reinterpret_cast<QRgb*>(image.bild.bits()),
                              image.bild.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)),
                              image.bild.width(), image.bild.height()};
        linieSetzen(feld, stift, TPoint{x, y}, qFarbe(pen.color).rgb());
        stift = {x, y};
        image.geaendert();
    } else {
        const TPoint von = stift;
        stift = {x, y};
        malen(true, false, [&](QPainter& p) { p.drawLine(von.x, von.y, x, y); });
    }
}

void TCanvas::polyline(const std::vector<TPoint>& punkte)
{
    if (image.bild.isNull())
        return;
    if (punkte.size() < 2)
        return;
    if (pen.style == TPenStyle::psSolid && pen.width <= 1 && pen.mode == TPenMode::pmCopy &&
        image.bild.format() == QImage::Format_RGB32) {
        const QRgb farbe = qFarbe(pen.color).rgb();
        const TPixelFeld feld{reinterpret_cast<QRgb*>(image.bild.bits()),
                              image.bild.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)),
                              image.bild.width(), image.bild.height()};
        for (std::size_t i = 1; i < punkte.size(); ++i) {
            const TPoint a = punkte[i - 1];
            const TPoint b = punkte[i];
            // A step to a neighbouring pixel inside the picture (the most
            // frequent piece of a curve) sets just its two ends, as the
            // line would.
            // (both ends are tested inside first: the distance of two far
            // ends does not fit an int)
            if (a.x >= 0 && a.x < feld.breite && a.y >= 0 && a.y < feld.hoehe && b.x >= 0 &&
                b.x < feld.breite && b.y >= 0 && b.y < feld.hoehe && std::abs(b.x - a.x) <= 1 &&
                std::abs(b.y - a.y) <= 1) {
                feld.bits[a.y * feld.zeile + a.x] = farbe;
                feld.bits[b.y * feld.zeile + b.x] = farbe;
                continue;
            }
            linieSetzen(feld, a, b, farbe);
        }
        stift = punkte.back();
        image.geaendert();
        return;
    }
    QPolygon linie;
    for (const TPoint& q : punkte)
        linie << QPoint(q.x, q.y);
    stift = punkte.back();
    malen(true, false, [&](QPainter& p) { p.drawPolyline(linie); });
}

void TCanvas::polygon(const std::vector<TPoint>& punkte)
{
    if (image.bild.isNull())
        return;
    if (punkte.empty())
        return;
    QPolygon flaeche;
    for (const TPoint& q : punkte)
        flaeche << QPoint(q.x, q.y);
    malen(true, true, [&](QPainter& p) { p.drawPolygon(flaeche); });
}

void TCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (image.bild.isNull())
        return;
    malen(true, true, [&](QPainter& p) { p.drawRect(umriss(x1, y1, x2, y2)); });
}

void TCanvas::ellipse(int x1, int y1, int x2, int y2)
{
    if (image.bild.isNull())
        return;
    malen(true, true, [&](QPainter& p) { p.drawEllipse(umriss(x1, y1, x2, y2)); });
}

void TCanvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (image.bild.isNull())
        return;
    const QRectF r(umriss(x1, y1, x2, y2));
    const QPointF mitte = r.center();
    // Angles in degrees, counter-clockwise on the screen (rows grow
    // downwards), 0 towards the right.
    auto winkel = [&](int x, int y) {
        return std::atan2(mitte.y() - y, x - mitte.x()) * 180.0 / 3.14159265358979323846;
    };
    const double anfang = winkel(x3, y3);
    double spanne = winkel(x4, y4) - anfang;
    while (spanne <= 0)
        spanne += 360;
    while (spanne > 360)
        spanne -= 360;
    // The outline of the ellipse itself, clipped to the sector between the
    // two rays, so that an arc lies on the pixels of its ellipse.
    const QRectF weit = r.adjusted(-2, -2, 2, 2);
    QPainterPath sektor(mitte);
    sektor.arcTo(weit, anfang, spanne);
    sektor.closeSubpath();
    malen(true, false, [&](QPainter& p) {
        if (spanne < 360) {
            p.setClipPath(sektor);
            p.drawEllipse(umriss(x1, y1, x2, y2));
            p.setClipping(false);
        } else {
            p.drawEllipse(umriss(x1, y1, x2, y2));
        }
    });
}

void TCanvas::fillRect(int x1, int y1, int x2, int y2)
{
    if (image.bild.isNull())
        return;
    const QRect r = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                          QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    if (r.isEmpty())
        return;
    malen(false, true, [&](QPainter& p) {
        // Filling ignores the pen mode.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.fillRect(r, p.brush());
    });
}

void TCanvas::textOut(int x, int y, const std::string& text)
{
    if (image.bild.isNull())
        return;
    const QString t = QString::fromStdString(text);
    const QFont f = qFont();
    const QFontMetrics& m = schriftMasse(f);
    const int breite = m.horizontalAdvance(t);
    // The pen moves past the text; a position far outside stays at the
    // bounds of int.
    const std::int64_t rechts = std::int64_t{x} + breite;
    stift = {static_cast<int>(std::min<std::int64_t>(rechts, std::numeric_limits<int>::max())), y};
    // A text wholly outside the picture draws nothing (and its cell could
    // not even be formed near the bounds of int).
    if (x >= image.bild.width() || y >= image.bild.height() || rechts <= 0 ||
        std::int64_t{y} + m.height() <= 0)
        return;
    const QRect zelle(x, y, breite, m.height());
    malen(false, true, [&](QPainter& p) {
        if (brush.style == TBrushStyle::bsSolid)
            p.fillRect(zelle, qFarbe(brush.color));
        p.setFont(f);
        p.setPen(qFarbe(font.color));
        p.drawText(QPoint(x, y + m.ascent()), t);
    });
}

int TCanvas::textWidth(const std::string& text)
{
    return schriftMasse(qFont()).horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::textHeight(const std::string&)
{
    return schriftMasse(qFont()).height();
}

TColor TCanvas::pixel(int x, int y) const
{
    if (!image.bild.valid(x, y))
        return -1;
    return ausQRgb(image.bild.pixel(x, y));
}

void TCanvas::setPixel(int x, int y, TColor farbe)
{
    if (!image.bild.valid(x, y))
        return;
    const QColor c = qFarbe(farbe);
    image.bild.setPixel(x, y, c.rgb());
    image.geaendert();
}

// --- TImage --------------------------------------------------------------

TImage::TImage(int breite, int hoehe)
    : bild(std::max(breite, 0), std::max(hoehe, 0), QImage::Format_RGB32)
{
    bild.fill(Qt::white);
}

TImage::~TImage()
{
    canvas.malerSchliessen();
}

void TImage::setSize(int breite, int hoehe)
{
    breite = std::max(breite, 0);
    hoehe = std::max(hoehe, 0);
    if (breite == bild.width() && hoehe == bild.height())
        return;
    canvas.malerSchliessen();
    QImage neu(breite, hoehe, QImage::Format_RGB32);
    neu.fill(Qt::white);
    if (!bild.isNull() && !neu.isNull()) {
        QPainter p(&neu);
        p.drawImage(0, 0, bild);
    }
    bild = std::move(neu);
    geaendert();
}

void TImage::clear(TColor farbe)
{
    bild.fill(qFarbe(farbe));
    geaendert();
}

void TImage::setPicture(const QImage& neu)
{
    canvas.malerSchliessen();
    bild = neu.convertToFormat(QImage::Format_RGB32);
    geaendert();
}

void TImage::geaendert()
{
    if (onChange)
        onChange();
}

bool streckeKappen(TPoint& a, TPoint& b, int links, int oben, int rechts, int unten)
{
    const double ax = a.x;
    const double ay = a.y;
    const double dx = static_cast<double>(b.x) - ax;
    const double dy = static_cast<double>(b.y) - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - links, rechts - ax, ay - oben, unten - ay};
    double t0 = 0;
    double t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
    }
    auto runden = [](double v, int von, int bis) {
        return std::clamp(static_cast<int>(std::lround(v)), von, bis);
    };
    if (t1 < 1)
        b = {runden(ax + t1 * dx, links, rechts), runden(ay + t1 * dy, oben, unten)};
    if (t0 > 0)
        a = {runden(ax + t0 * dx, links, rechts), runden(ay + t0 * dy, oben, unten)};
    return true;
}
