#pragma once

#include <QImage>
#include <QSize>

#include <array>
#include <string>

class QPainter;
class QString;

// The explanation pictures of the circle parts that the planimetry tab
// shows beside the input grid: each figure with its points and the
// quantities of its grid, named as the grid's row labels name them.
enum class TErklaerBild { kreisring, kreissektor, kreissegment, kreiszone };

inline constexpr std::array<TErklaerBild, 4> alleErklaerBilder{
    TErklaerBild::kreisring, TErklaerBild::kreissektor, TErklaerBild::kreissegment,
    TErklaerBild::kreiszone};

// The size the pictures are drawn for and shipped in.
inline constexpr QSize erklaerBildGroesse{300, 220};

// The file the program loads the picture from ("ring.jpg", ...).
const char* erklaerBildDatei(TErklaerBild bild);

// Paints the picture onto the painter's rectangle (0, 0) to groesse, white
// background included; the drawing keeps its proportions and is centred.
// Text needs a QGuiApplication (offscreen will do).
void erklaerBildMalen(QPainter& p, TErklaerBild bild, QSize groesse = erklaerBildGroesse);

// The picture as an image of the given size.
QImage erklaerBild(TErklaerBild bild, QSize groesse = erklaerBildGroesse);

// Writes all four pictures as JPEG files into the folder, which is created
// when missing. False with the reason in fehler when a file cannot be
// written.
bool erklaerBilderSchreiben(const QString& ordner, std::string& fehler);
