#include "planimetry/ui/erklaerBilder.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

// Every picture is laid out on a sheet of 300 x 220 units, y downwards;
// erklaerBildMalen scales the sheet to the size asked for. Colours follow
// the drawing sheet: the figure dark red, the quantities blue, the whole
// circle of a circle part magenta.

namespace {

constexpr QRgb figurFarbe = qRgb(0x80, 0x00, 0x00);
constexpr QRgb flaechenFarbe = qRgb(0xF6, 0xE2, 0xE2);
constexpr QRgb groessenFarbe = qRgb(0x00, 0x00, 0xFF);
constexpr QRgb kreisFarbe = qRgb(0xFF, 0x00, 0xFF);
constexpr QRgb schriftFarbe = qRgb(0x00, 0x00, 0x00);

constexpr qreal figurBreite = 2.0;
constexpr qreal linienBreite = 1.3;

constexpr int namenPixel = 12;   // point names
constexpr int groessenPixel = 15; // quantity symbols
constexpr int legendenPixel = 13; // the perimeter's formula below the figure
constexpr qreal legendenZeile = 207;

constexpr QChar pi(0x03C0);

// A point on the circle about m with radius r at the angle grad (degrees,
// counter-clockwise from the right, as seen on the screen).
QPointF polar(QPointF m, qreal r, qreal grad)
{
    const qreal w = grad * std::numbers::pi / 180;
    return {m.x() + r * std::cos(w), m.y() - r * std::sin(w)};
}

QRectF kreisRechteck(QPointF m, qreal r)
{
    return {m.x() - r, m.y() - r, 2 * r, 2 * r};
}

void stift(QPainter& p, QRgb farbe, qreal breite, Qt::PenStyle art = Qt::SolidLine)
{
    QPen s{QColor(farbe), breite, art, Qt::RoundCap, Qt::RoundJoin};
    if (art == Qt::DashLine)
        s.setDashPattern({5, 3});
    p.setPen(s);
    p.setBrush(Qt::NoBrush);
}

void linie(QPainter& p, QPointF a, QPointF b, QRgb farbe, qreal breite = linienBreite,
           Qt::PenStyle art = Qt::SolidLine)
{
    stift(p, farbe, breite, art);
    p.drawLine(a, b);
}

// An arc about m from the angle von through the angle weite (degrees,
// counter-clockwise).
void bogen(QPainter& p, QPointF m, qreal r, qreal von, qreal weite, QRgb farbe, qreal breite,
           Qt::PenStyle art = Qt::SolidLine)
{
    stift(p, farbe, breite, art);
    QPainterPath pfad;
    pfad.arcMoveTo(kreisRechteck(m, r), von);
    pfad.arcTo(kreisRechteck(m, r), von, weite);
    p.drawPath(pfad);
}

void flaeche(QPainter& p, const QPainterPath& pfad)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(flaechenFarbe));
    p.drawPath(pfad);
}

// A point as the drawing sheet marks it: a small disc with a black rim.
void punkt(QPainter& p, QPointF v, QRgb farbe = figurFarbe)
{
    p.setPen(QPen(QColor(schriftFarbe), 1));
    p.setBrush(QColor(farbe));
    p.drawEllipse(v, 3.2, 3.2);
}

// Writes text centred on mitte. Letters are italic when kursiv (symbols of
// quantities), pi stays upright, and digits right after a letter are set
// as subscripts (s1, h2, H1).
void text(QPainter& p, QPointF mitte, const QString& inhalt, QRgb farbe, int pixel, bool kursiv)
{
    enum class Art { normal, kursiv, index };
    struct Stueck {
        QString text;
        Art art;
    };
    std::vector<Stueck> stuecke;
    for (qsizetype i = 0; i < inhalt.size(); ++i) {
        const QChar c = inhalt[i];
        Art art = Art::normal;
        if (c.isDigit() && i > 0 && inhalt[i - 1].isLetter())
            art = Art::index;
        else if (kursiv && c.isLetter() && c != pi)
            art = Art::kursiv;
        if (!stuecke.empty() && stuecke.back().art == art)
            stuecke.back().text += c;
        else
            stuecke.push_back({QString(c), art});
    }

    QFont grund;
    grund.setStyleHint(QFont::SansSerif);
    grund.setPixelSize(pixel);
    const auto schrift = [&](Art art) {
        QFont f = grund;
        if (art == Art::kursiv)
            f.setItalic(true);
        if (art == Art::index)
            f.setPixelSize(pixel * 3 / 4);
        return f;
    };
    qreal breite = 0;
    for (const Stueck& s : stuecke)
        breite += QFontMetricsF(schrift(s.art)).horizontalAdvance(s.text);
    // The middle of a capital letter's height lies on mitte.
    const QFontMetricsF grundMass(grund);
    const qreal grundlinie = mitte.y() + grundMass.capHeight() / 2;
    qreal x = mitte.x() - breite / 2;
    p.setPen(QColor(farbe));
    for (const Stueck& s : stuecke) {
        const QFont f = schrift(s.art);
        p.setFont(f);
        const qreal tief = s.art == Art::index ? pixel * 0.3 : 0;
        p.drawText(QPointF(x, grundlinie + tief), s.text);
        x += QFontMetricsF(f).horizontalAdvance(s.text);
    }
}

void name(QPainter& p, QPointF mitte, const QString& inhalt)
{
    text(p, mitte, inhalt, schriftFarbe, namenPixel, false);
}

void groesse(QPainter& p, QPointF mitte, const QString& symbol)
{
    text(p, mitte, symbol, groessenFarbe, groessenPixel, true);
}

// The area's symbol inside the shaded figure.
void flaechenName(QPainter& p, QPointF mitte)
{
    text(p, mitte, QStringLiteral("A"), figurFarbe, groessenPixel + 1, true);
}

void legende(QPainter& p, const QString& formel)
{
    text(p, {150, legendenZeile}, formel, schriftFarbe, legendenPixel, true);
}

// A dimension line from a to b with an arrow head at both ends.
void masslinie(QPainter& p, QPointF a, QPointF b, QRgb farbe)
{
    linie(p, a, b, farbe, 1.0);
    const QLineF l(a, b);
    const QPointF richtung = (b - a) / l.length();
    const QPointF quer(-richtung.y(), richtung.x());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(farbe));
    for (const auto& [spitze, nach] : {std::pair{a, -richtung}, std::pair{b, richtung}}) {
        const QPointF fuss = spitze - nach * 7;
        const QPointF dreieck[3] = {spitze, fuss + quer * 2.6, fuss - quer * 2.6};
        p.drawPolygon(dreieck, 3);
    }
}

// The annulus: outer circle R = MA, inner circle r = MB.
void kreisringMalen(QPainter& p)
{
    const QPointF m(150, 98);
    const qreal gross = 82;
    const qreal klein = 42;
    const QPointF a = m + QPointF(gross, 0);
    const QPointF b = m - QPointF(0, klein);

    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(kreisRechteck(m, gross));
    ring.addEllipse(kreisRechteck(m, klein));
    flaeche(p, ring);
    stift(p, figurFarbe, figurBreite);
    p.drawEllipse(kreisRechteck(m, gross));
    stift(p, kreisFarbe, figurBreite);
    p.drawEllipse(kreisRechteck(m, klein));

    linie(p, m, a, groessenFarbe);
    linie(p, m, b, groessenFarbe);
    groesse(p, {m.x() + (klein + gross) / 2, m.y() - 10}, QStringLiteral("R"));
    groesse(p, {m.x() - 9, m.y() - klein / 2}, QStringLiteral("r"));
    flaechenName(p, polar(m, (klein + gross) / 2, 225));

    punkt(p, m);
    punkt(p, a);
    punkt(p, b, kreisFarbe);
    name(p, m + QPointF(-8, 11), QStringLiteral("M"));
    name(p, a + QPointF(11, 0), QStringLiteral("A"));
    name(p, b + QPointF(-9, -9), QStringLiteral("B"));

    legende(p, QStringLiteral("U = 2·") + pi + QStringLiteral("·R + 2·") + pi + QStringLiteral("·r"));
}

// Sector and segment share their circle: centre M, radius r, the arc AKB
// with its midpoint K on top, the chord AB with its midpoint H.
struct TKreisteil {
    QPointF m{150, 170};
    qreal r = 130;
    qreal halberWinkel = 55;
    qreal anfangsWinkel() const { return 90 - halberWinkel; }
    QPointF a() const { return polar(m, r, 90 - halberWinkel); }
    QPointF b() const { return polar(m, r, 90 + halberWinkel); }
    QPointF k() const { return polar(m, r, 90); }
    QPointF h() const { return {m.x(), a().y()}; }
};

// What sector and segment draw alike on top of their shaded area: the
// arc, height, angle, points and the labels r, s, b, h, alpha and A.
void kreisteilBeschriften(QPainter& p, const TKreisteil& t)
{
    bogen(p, t.m, t.r, t.anfangsWinkel(), 2 * t.halberWinkel, figurFarbe, figurBreite);
    linie(p, t.h(), t.k(), groessenFarbe);
    bogen(p, t.m, 24, t.anfangsWinkel(), 2 * t.halberWinkel, groessenFarbe, 1.0);

    const QPointF mitteMB = (t.m + t.b()) / 2;
    const QPointF aussen = polar({0, 0}, 12, 180 + t.halberWinkel);  // away from the figure
    groesse(p, mitteMB + aussen, QStringLiteral("r"));
    groesse(p, {t.m.x() + 50, t.h().y() + 12}, QStringLiteral("s"));
    groesse(p, polar(t.m, t.r + 14, 62), QStringLiteral("b"));
    groesse(p, {t.m.x() + 10, (t.h().y() + t.k().y()) / 2}, QStringLiteral("h"));
    groesse(p, polar(t.m, 37, 90), QString(QChar(0x03B1)));
    flaechenName(p, {t.m.x() - 45, (t.h().y() + polar(t.m, t.r, 110).y()) / 2});

    for (const QPointF& v : {t.m, t.a(), t.b()})
        punkt(p, v);
    punkt(p, t.h(), groessenFarbe);
    punkt(p, t.k(), groessenFarbe);
    name(p, t.m + QPointF(0, 14), QStringLiteral("M"));
    name(p, t.a() + QPointF(11, 2), QStringLiteral("A"));
    name(p, t.b() + QPointF(-11, 2), QStringLiteral("B"));
    name(p, t.k() + QPointF(0, -12), QStringLiteral("K"));
    name(p, t.h() + QPointF(-10, 11), QStringLiteral("H"));
}

// The sector MAKB: radii MA and MB, the arc AKB; the chord AB and the
// height HK as quantities.
void kreissektorMalen(QPainter& p)
{
    const TKreisteil t;
    QPainterPath sektor(t.m);
    sektor.arcTo(kreisRechteck(t.m, t.r), t.anfangsWinkel(), 2 * t.halberWinkel);
    sektor.closeSubpath();
    flaeche(p, sektor);
    linie(p, t.a(), t.b(), groessenFarbe);
    linie(p, t.m, t.a(), figurFarbe, figurBreite);
    linie(p, t.m, t.b(), figurFarbe, figurBreite);
    kreisteilBeschriften(p, t);
    legende(p, QStringLiteral("U = b + 2·r"));
}

// The segment between the chord AB and the arc AKB; the radii MA and MB
// only as construction lines.
void kreissegmentMalen(QPainter& p)
{
    const TKreisteil t;
    QPainterPath segment;
    segment.arcMoveTo(kreisRechteck(t.m, t.r), t.anfangsWinkel());
    segment.arcTo(kreisRechteck(t.m, t.r), t.anfangsWinkel(), 2 * t.halberWinkel);
    segment.closeSubpath();
    flaeche(p, segment);
    linie(p, t.m, t.a(), groessenFarbe, 1.0, Qt::DashLine);
    linie(p, t.m, t.b(), groessenFarbe, 1.0, Qt::DashLine);
    linie(p, t.a(), t.b(), figurFarbe, figurBreite);
    kreisteilBeschriften(p, t);
    legende(p, QStringLiteral("U = b + s"));
}

// The zone between the small chord BC and the large chord AD above the
// centre M; H is the top of the circle, H1 and H2 the chords' midpoints.
void kreiszoneMalen(QPainter& p)
{
    const QPointF m(150, 158);
    const qreal r = 112;
    const qreal h1 = 34;
    const qreal h2 = 80;
    const QPointF h = m - QPointF(0, r);
    const QPointF hEins = h + QPointF(0, h1);
    const QPointF hZwei = h + QPointF(0, h2);
    const qreal winkelB = std::asin((r - h1) / r) * 180 / std::numbers::pi;
    const qreal winkelA = std::asin((r - h2) / r) * 180 / std::numbers::pi;
    const QPointF a = polar(m, r, winkelA);
    const QPointF b = polar(m, r, winkelB);
    const QPointF c = polar(m, r, 180 - winkelB);
    const QPointF d = polar(m, r, 180 - winkelA);
    const QRectF kreis = kreisRechteck(m, r);

    QPainterPath zone;
    zone.arcMoveTo(kreis, winkelA);
    zone.arcTo(kreis, winkelA, winkelB - winkelA);
    zone.lineTo(c);
    zone.arcTo(kreis, 180 - winkelB, winkelB - winkelA);
    zone.closeSubpath();
    flaeche(p, zone);

    // The circle the zone is cut from, as far as the picture shows it.
    bogen(p, m, r, -10, 200, kreisFarbe, 1.0, Qt::DashLine);
    stift(p, figurFarbe, figurBreite);
    p.drawPath(zone);

    linie(p, m, a, groessenFarbe);
    linie(p, m, d, groessenFarbe, 1.0, Qt::DashLine);
    linie(p, hZwei, m, groessenFarbe, 1.0, Qt::DashLine);
    linie(p, h, hZwei, groessenFarbe);
    const qreal neben = 16;  // the dimension line of h2 beside the axis
    linie(p, h, h + QPointF(neben + 4, 0), groessenFarbe, 0.8, Qt::DashLine);
    masslinie(p, h + QPointF(neben, 0), hZwei + QPointF(neben, 0), groessenFarbe);

    groesse(p, {h.x() - 10, (h.y() + hEins.y()) / 2 + 1}, QStringLiteral("h1"));
    groesse(p, {h.x() - 9, (hEins.y() + hZwei.y()) / 2 + 6}, QStringLiteral("h"));
    groesse(p, {h.x() + neben + 13, (h.y() + hZwei.y()) / 2 + 6}, QStringLiteral("h2"));
    // s1 below its chord and s2 above its own, both inside the zone.
    groesse(p, {b.x() - 15, b.y() + 11}, QStringLiteral("s1"));
    groesse(p, {a.x() - 40, a.y() - 10}, QStringLiteral("s2"));
    const QPointF mitteMA = (m + a) / 2;
    const QLineF ma(m, a);
    groesse(p, mitteMA + QPointF(-(a.y() - m.y()), a.x() - m.x()) / ma.length() * 11,
            QStringLiteral("r"));
    const qreal seitenMitte = (winkelA + winkelB) / 2;
    groesse(p, polar(m, r + 13, seitenMitte), QStringLiteral("b"));
    groesse(p, polar(m, r + 13, 180 - seitenMitte), QStringLiteral("b"));
    flaechenName(p, {m.x() - 52, (hEins.y() + hZwei.y()) / 2});

    for (const QPointF& v : {m, a, b, c, d})
        punkt(p, v);
    for (const QPointF& v : {h, hEins, hZwei})
        punkt(p, v, groessenFarbe);
    name(p, m + QPointF(0, 14), QStringLiteral("M"));
    name(p, a + QPointF(11, 2), QStringLiteral("A"));
    name(p, d + QPointF(-11, 2), QStringLiteral("D"));
    name(p, polar(m, r + 12, winkelB + 3), QStringLiteral("B"));
    name(p, polar(m, r + 12, 180 - winkelB - 3), QStringLiteral("C"));
    name(p, h + QPointF(0, -12), QStringLiteral("H"));
    name(p, hEins + QPointF(-14, 9), QStringLiteral("H1"));
    name(p, hZwei + QPointF(-14, 9), QStringLiteral("H2"));

    legende(p, QStringLiteral("U = 2·b + s1 + s2"));
}

}  // namespace

const char* erklaerBildDatei(TErklaerBild bild)
{
    switch (bild) {
    case TErklaerBild::kreisring: return "ring.jpg";
    case TErklaerBild::kreissektor: return "sektor.jpg";
    case TErklaerBild::kreissegment: return "segment.jpg";
    case TErklaerBild::kreiszone: return "zone.jpg";
    }
    return "";
}

void erklaerBildMalen(QPainter& p, TErklaerBild bild, QSize groesse)
{
    p.save();
    p.fillRect(QRect(QPoint(0, 0), groesse), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal massstab = std::min(groesse.width() / qreal(erklaerBildGroesse.width()),
                                    groesse.height() / qreal(erklaerBildGroesse.height()));
    p.translate((groesse.width() - erklaerBildGroesse.width() * massstab) / 2,
                (groesse.height() - erklaerBildGroesse.height() * massstab) / 2);
    p.scale(massstab, massstab);
    switch (bild) {
    case TErklaerBild::kreisring: kreisringMalen(p); break;
    case TErklaerBild::kreissektor: kreissektorMalen(p); break;
    case TErklaerBild::kreissegment: kreissegmentMalen(p); break;
    case TErklaerBild::kreiszone: kreiszoneMalen(p); break;
    }
    p.restore();
}

QImage erklaerBild(TErklaerBild bild, QSize groesse)
{
    QImage b(groesse, QImage::Format_RGB32);
    QPainter p(&b);
    erklaerBildMalen(p, bild, groesse);
    return b;
}

bool erklaerBilderSchreiben(const QString& ordner, std::string& fehler)
{
    if (!QDir().mkpath(ordner)) {
        fehler = "Der Ordner " + ordner.toStdString() + " kann nicht angelegt werden";
        return false;
    }
    for (TErklaerBild bild : alleErklaerBilder) {
        const QString datei = QDir(ordner).filePath(QString::fromLatin1(erklaerBildDatei(bild)));
        QImageWriter schreiber(datei, "jpg");
        schreiber.setQuality(95);
        if (!schreiber.write(erklaerBild(bild))) {
            fehler = datei.toStdString() + ": " + schreiber.errorString().toStdString();
            return false;
        }
    }
    return true;
}
