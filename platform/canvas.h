#pragma once

#include "platform/color.h"

#include <QImage>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPainter;

// The drawing surface that engines draw on: a QImage with a small
// canvas state (pen, brush, font, pen position). It adapts QPainter: an
// operation opens a painter on the image, draws and closes it again, unless
// a TCanvas::TMalSitzung keeps one painter open for a whole redraw.
// Drawing is aliased, so that pixel positions are exact. Text operations (textOut, textWidth, textHeight) need a
// QGuiApplication (tests run it on the offscreen platform).

// Resolves a colour to its plain RGB value (0x00BBGGRR). Non-negative
// values keep their low 24 bits; a negative value is a system colour whose
// low byte selects the entry (button face, window, highlight, ...), answered
// with the usual light desktop defaults.
TColor farbeAlsRgb(TColor farbe);

struct TPoint {
    int x = 0;
    int y = 0;
    bool operator==(const TPoint&) const = default;
};

// Clips the segment a-b to the rectangle [links, rechts] x [oben, unten]
// (ends included; Liang-Barsky); false when nothing of it lies inside.
// Moved ends are rounded to whole pixels inside the rectangle.
bool streckeKappen(TPoint& a, TPoint& b, int links, int oben, int rechts, int unten);

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
// pmCopy paints the pen colour; pmNot inverts what lies under the pen, so
// drawing the same figure twice restores the picture (rubber bands).
enum class TPenMode { pmCopy, pmNot };
enum class TBrushStyle {
    bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross
};

struct TPen {
    TColor color = clBlack;
    int width = 1;
    TPenStyle style = TPenStyle::psSolid;
    TPenMode mode = TPenMode::pmCopy;
};

struct TBrush {
    TColor color = clWhite;
    TBrushStyle style = TBrushStyle::bsSolid;
};

struct TFont {
    // A family that the system lacks (e.g. "MS Sans Serif") is drawn with
    // the application's default sans-serif font.
    std::string name = "MS Sans Serif";
    int size = 8;  // points at 96 dots per inch
    TColor color = clBlack;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

class TImage;

// The canvas of one TImage. Coordinates are pixels, (0, 0) top left.
// Rectangles are half-open: (x1, y1, x2, y2) covers the pixels from
// x1 to x2 - 1 and y1 to y2 - 1.
class TCanvas {
public:
    // Keeps one painter open on the picture while it lives, so that the
    // operations of a redraw share it instead of opening one each (which
    // costs more than drawing a small figure). The picture is the same as
    // without it. Scopes may nest; the outermost one closes the painter.
    // A copy taken of the picture meanwhile stays as it was.
    class TMalSitzung {
    public:
        explicit TMalSitzung(TCanvas& c) : canvas(c) { ++canvas.sitzungen; }
        ~TMalSitzung();
        TMalSitzung(const TMalSitzung&) = delete;
        TMalSitzung& operator=(const TMalSitzung&) = delete;

    private:
        TCanvas& canvas;
    };

    TPen pen;
    TBrush brush;
    TFont font;

    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    ~TCanvas();

    TPoint penPos() const { return stift; }
    void moveTo(int x, int y);
    // A line from the pen position to (x, y); the pen moves there.
    void lineTo(int x, int y);
    // Lines through all points in order (nothing for fewer than two). With
    // a solid copying pen one pixel wide (curves of plots, thousands of
    // points) the pixels are set directly, which is many times faster than
    // the painter; the lines are the same to within a pixel at the ends.
    void polyline(const std::vector<TPoint>& punkte);
    // A closed polygon outlined with the pen and filled with the brush.
    void polygon(const std::vector<TPoint>& punkte);
    // Outline with the pen, inside with the brush.
    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    // Part of the outline of ellipse(x1, y1, x2, y2), in the pen: it runs
    // counter-clockwise as seen on the screen from the ray that leaves the
    // centre through (x3, y3) to the ray through (x4, y4). Equal rays give
    // the whole outline.
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // Fills with the brush, no outline.
    void fillRect(int x1, int y1, int x2, int y2);
    // Text with its top-left corner at (x, y) in the font's colour; with a
    // solid brush the text cell is filled with the brush colour first.
    void textOut(int x, int y, const std::string& text);
    int textWidth(const std::string& text);
    int textHeight(const std::string& text);
    // The RGB colour of a pixel; -1 outside the picture.
    TColor pixel(int x, int y) const;
    // Sets one pixel; ignored outside the picture.
    void setPixel(int x, int y, TColor farbe);

private:
    friend class TImage;
    explicit TCanvas(TImage& bild);

    // The painter for one operation, its state set from pen and brush;
    // draw(p) paints with it. Without a scope it is closed afterwards.
    template <class Malen>
    void malen(bool mitStift, bool mitPinsel, Malen draw);
    QPainter& maler();
    void malerSchliessen();
    void beginnen(QPainter& p, bool mitStift, bool mitPinsel);
    QFont qFont();

    TImage& image;
    TPoint stift;
    int sitzungen = 0;                  // open scopes
    std::unique_ptr<QPainter> offen;    // the painter they share
    const uchar* offenPuffer = nullptr; // the pixels it paints on
    std::string geprueftName;    // last font name looked up
    std::string aufgeloesteFamilie;  // and the family drawn for it
};

// A picture with its canvas. Not copyable: engines keep a reference to the
// image a window shows.
class TImage {
public:
    TCanvas canvas{*this};
    // Called after every drawing operation and size change, so that a
    // widget showing the picture can schedule a repaint.
    std::function<void()> onChange;

    TImage() : TImage(0, 0) {}
    TImage(int breite, int hoehe);
    TImage(const TImage&) = delete;
    TImage& operator=(const TImage&) = delete;
    ~TImage();

    int width() const { return bild.width(); }
    int height() const { return bild.height(); }
    // New size; the old content stays at the top left, new parts are white.
    void setSize(int breite, int hoehe);
    // The whole picture in one colour.
    void clear(TColor farbe = clWhite);

    const QImage& picture() const { return bild; }
    // Replaces the picture (for loading or pasting); the size follows it.
    void setPicture(const QImage& neu);

private:
    friend class TCanvas;
    void geaendert();

    QImage bild;
};
