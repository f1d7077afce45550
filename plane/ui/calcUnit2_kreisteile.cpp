// The circle parts and the vector tasks of the plane-geometry tab: circular
// segment, sector and zone cut from a given circle; the normal vector of a
// line; the linear combination of two vectors; lengths, dot product and
// angle of two vectors.

#include "plane/ui/calcUnit2_ebene.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "linalg2d/matrixclss.h"
#include "linalg2d/vektorR2clss.h"
#include "plane/ui/calcUnit2_protokoll.h"
#include "plane/ui/r2Tab.h"
#include "plane/zeichenblatt.h"
#include "platform/numbertext.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/stringgrid.h"

#include <QGroupBox>
#include <QRadioButton>

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace {

// The colour of a circle part.
constexpr TColor kreisteilFarbe = clMaroon;

const char* const sektorSehneFehler = "Der Mittelpunkt der Sektorsehne muss innerhalb des Kreises liegen";

// x (not 0: a radius, a bound) with n decimals; where they would show 0,
// with its significant digits ("5*10^(-9)", not "0,000").
std::string stellenText(int n, long double x)
{
    const std::string text = floatToStrGerundet(n, x);
    if (text.find_first_of("123456789") != std::string::npos || x == 0 || !std::isfinite(x))
        return text;
    return floatToStrStellenOderPotenz(n, x);
}

// The chord midpoint comes from the point grid unless the circle was given
// through a chord and the user keeps that chord.
bool sehneAusGitter(TR2Tab& tab)
{
    return tab.GroupBoxR2Sehne->isHidden() || tab.RadioButtonR2AndereSehne->isChecked();
}

// Reads P from the point grid into point slot 1; d its distance from the
// centre (steps cut). An empty text when P lies inside the circle, else
// fehlerText (or the reader's text).
std::string sehnenMitteLesen(TR2Tab& tab, const TKreisR2& k, const char* fehlerText, long double& d)
{
    const std::string fehler = punkteLesen(tab);
    if (!fehler.empty())
        return fehler;
    const int n = schrittZahl(tab);
    d = tab.geo().abstandZweiPunkte(tab.blatt().punktFeldR2[0].v, k.mittelpunkt);
    schritteAbschneiden(tab, n);
    return tab.geo().punktKreisVergleich(tab.blatt().punktFeldR2[0].v, k) < 0
               ? std::string()
               : std::string(fehlerText);
}

// The midpoint of the circle's own chord K1K2 into point slot 1 and into the
// first row of the point grid, so that the grid shows the midpoint used.
TVektorR2 sehnenMitteEintragen(TR2Tab& tab, const TKreisDaten& slot)
{
    const TVektorR2 m = tab.geo().erzeugeMitte(slot.k1.v, slot.k2.v);
    tab.blatt().punktFeldR2[0].v = m;
    tab.StringGridR2Punkte->setCells(1, 1, QString::fromStdString(floatToDezimalStr(m.x)));
    tab.StringGridR2Punkte->setCells(2, 1, QString::fromStdString(floatToDezimalStr(m.y)));
    return m;
}

// The squared distance |H - C|^2 = a + b sqrt(t) of the exact chord
// midpoint H from the centre C of a circle with exact parts (a centre with
// a root in it, on a chord with a radius, has t != 0).
struct TSehnenMitte {
    TEuklidGeoR2::TWurzelKreis k;
    mpq_class a, b;
};

std::optional<TSehnenMitte> sehnenMitte(const TEuklidGeoR2& geo, const TKreisR2& kreis, const TVektorR2& h)
{
    const auto ph = geo.punktExakt(h);
    auto k = ph ? geo.wurzelKreis(kreis) : std::nullopt;
    if (!k)
        return std::nullopt;
    const mpq_class dx = ph->x - k->ax, dy = ph->y - k->ay;
    TSehnenMitte m{std::move(*k), 0, 0};
    m.a = dx * dx + dy * dy + m.k.t * (m.k.bx * m.k.bx + m.k.by * m.k.by);
    m.b = -2 * (dx * m.k.bx + dy * m.k.by);
    return m;
}

// a - sin(a) for 0 <= a <= pi, by its series a^3/3! - a^5/5! + ... for a
// small angle, where the difference would cancel.
long double winkelMinusSinus(long double a)
{
    if (a >= 1)
        return a - std::sin(a);
    const long double a2 = a * a;
    long double glied = a2 * a / 6, summe = 0;
    for (int n = 3; glied != 0 && std::fabs(glied) > summe * 1e-21L; n += 2) {
        summe += glied;
        glied *= -a2 / static_cast<long double>((n + 1) * (n + 2));
    }
    return summe;
}

// The measures of a segment (or sector) whose circle and chord midpoint H
// carry exact values, from r, d = |HC| and the half chord w with
// w^2 = r^2 - d^2 formed so that nothing cancels however near the rim the
// chord lies: the height w^2/(r + d), the central angle 2 atan2(w, d) and,
// for the segment, r^2/2 (a - sin(a)).
struct TKreisteilMasse {
    long double hoehe = 0, sehne = 0, bogen = 0, umfang = 0, flaeche = 0, winkel = 0;
};

std::optional<TKreisteilMasse> exakteMasse(const TEuklidGeoR2& geo, const TKreisR2& k, const TVektorR2& h, bool segment)
{
    const auto m = sehnenMitte(geo, k, h);
    if (!m || TEuklidGeoR2::vorzeichenMitWurzel(m->k.r2 - m->a, -m->b, m->k.t) <= 0)
        return std::nullopt;
    const long double r = wurzelGerundet(m->k.r2);
    long double d = 0, w = 0, q = 0;
    if (sgn(m->b) == 0) {
        const mpq_class w2 = m->k.r2 - m->a;
        d = wurzelGerundet(m->a);
        w = wurzelGerundet(w2);
        q = gerundet(w2);
    } else {
        const mpf_class d2 = TEuklidGeoR2::summeMitWurzel(m->a, m->b, m->k.t);
        const mpf_class w2 = TEuklidGeoR2::summeMitWurzel(m->k.r2 - m->a, -m->b, m->k.t);
        d = gerundet(mpq_class(mpf_class(sqrt(d2))));
        w = gerundet(mpq_class(mpf_class(sqrt(w2))));
        q = gerundet(mpq_class(w2));
    }
    TKreisteilMasse masse;
    masse.hoehe = q / (r + d);
    masse.sehne = 2 * w;
    masse.winkel = 2 * std::atan2(w, d);
    masse.bogen = r * masse.winkel;
    masse.umfang = segment ? masse.bogen + masse.sehne : masse.bogen + 2 * r;
    masse.flaeche = segment ? r * r * winkelMinusSinus(masse.winkel) / 2 : r * r * masse.winkel / 2;
    return masse;
}

// The measures of a circle part into the value grid, from its first column
// on, the central angles into the angle columns, and the circle's radius in
// the memo.
void masseZeigen(TR2Tab& tab, std::initializer_list<std::pair<long double, QString>> werte,
                 std::initializer_list<long double> winkel, const std::string& kreisName, long double radius)
{
    int spalte = 0;
    for (const auto& [wert, kopf] : werte)
        tab.ausgabeR2(spalte++, wert, kopf);
    const long double* w = winkel.begin();
    if (w != winkel.end())
        tab.winkelausgabe1R2(*w++);
    if (w != winkel.end())
        tab.winkelausgabe2R2(*w);
    tab.ergebnisZeile("Der Radius des " + kreisName + " beträgt r=" + stellenText(3, radius));
}

// The circular segment (segment) or sector.
void kreisteil(TR2Tab& tab, bool segment)
{
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    std::string fehler = ersterKreisLesen(tab, true);
    const TKreisDaten& kreis = blatt.kreisFeldR2[0];
    TKreisBogenR2 bogen;
    std::string anfang = "A";
    std::string ende = "B";
    if (fehler.empty()) {
        if (sehneAusGitter(tab)) {
            long double d = 0;
            fehler = sehnenMitteLesen(tab, kreis.kr,
                                      segment ? "Der Mittelpunkt der Segmentsehne muss innerhalb des Kreises liegen"
                                              : sektorSehneFehler,
                                      d);
            if (fehler.empty())
                bogen = geo.erzeugeKreisBogen(kreis.kr, blatt.punktFeldR2[0].v);
        } else {
            sehnenMitteEintragen(tab, kreis);
            bogen = geo.erzeugeKreisBogen(kreis.kr, kreis.k1.v, kreis.k2.v);
            anfang = kreis.k1.punktname;
            ende = kreis.k2.punktname;
        }
    }
    if (fehler.empty()) {
        TKreisSegmentDaten& teil = segment ? blatt.kreisSegmentR2 : blatt.kreisSektorR2;
        teil.kb = bogen;
        teil.anfName = anfang;
        teil.endName = ende;
        teil.mitteName = "M";
        teil.farbe = kreisteilFarbe;
        // (each call also writes its worked step)
        TKreisteilMasse m;
        m.hoehe = geo.hoehe(bogen);
        m.sehne = geo.sehne(bogen);
        m.bogen = geo.bogen(bogen);
        m.umfang = geo.umfang(bogen, segment);
        m.flaeche = geo.flaechenInhalt(bogen, segment);
        m.winkel = geo.mittelpunktswinkel(bogen);
        // the chord midpoint, typed or that of the circle's own chord K1K2
        if (const auto exakt = exakteMasse(geo, kreis.kr, blatt.punktFeldR2[0].v, segment))
            m = *exakt;
        masseZeigen(tab,
                    {{m.hoehe, QStringLiteral("Höhe")},
                     {m.sehne, QStringLiteral("Sehne")},
                     {m.bogen, QStringLiteral("Bogen")},
                     {m.umfang, QStringLiteral("Umfang")},
                     {m.flaeche, QStringLiteral("Fläche")}},
                    {m.winkel}, "Segmentkreises", kreis.kr.radius);
    }
    aufgabeAbschliessen(tab, fehler, false);
}

// The zone height h: positive and less than p + r, p the distance of the
// chord midpoint from the centre; decided on the exact values where h, p^2
// (d2) and r^2 (r2) have them, so also for a radius that is only the root of
// a rational: h < p + r when h^2 - d2 - r2 < 0 or its square is less than
// 4 d2 r2.
std::string zonenHoeheLesen(TR2Tab& tab, long double grenze, long double& h, std::optional<mpq_class>& hq,
                            const std::optional<TWurzelZahl>& d2, const std::optional<mpq_class>& r2)
{
    if (!tab.zahlLesen(tab.LabeledEditR2KreiszonenHoehe->text().toStdString(), h, hq))
        return tab.lesefehler("Ungültige Eingabe bei der Zonenhöhe");
    bool gut = h > 0 && h < grenze;
    if (hq && d2 && r2) {
        const TWurzelZahl a = *d2 * mpq_class(-1) + (*hq * *hq - *r2);
        gut = sgn(*hq) > 0 && (a.vorzeichen() < 0 || (a * a - *d2 * mpq_class(4 * *r2)).vorzeichen() < 0);
    }
    if (!gut)
        return "Die Zonenhöhe muss positiv und kleiner als " + stellenText(6, grenze) + " sein";
    return {};
}

// The measures of a zone whose circle (of exact radius r, or of a radius
// known only by its exact square r2), near chord midpoint H (at the
// distance d = sqrt(d2) from the centre, which may have the root of the
// circle's centre in it) and height h are exact; the far
// chord lies at the signed distance s = d - h. The half chords
// w1 = sqrt(r^2 - d2) and w2 = sqrt((r - s)(r + s)), the central angles
// 2 t1 and 2 t2 (t1 = atan2(w1, d), t2 = atan2(w2, s)) and the angle
// D = t2 - t1 between the chords' ends are built so that they do not
// cancel near the rim nor for a thin zone:
//   r^2 sin D = w2 d - w1 s = r^2 h (d + s) / (w2 d + w1 s)   (s > 0),
//   r^2 cos D = s d + w1 w2,
// the arc r D and the area r^2 (D - sin D) + r^2 (1 - cos(t1 + t2)) sin D,
// a sum of two terms that are not negative.
struct TZonenMasse {
    long double hoehe = 0, sehne1 = 0, sehne2 = 0, bogen = 0, umfang = 0, flaeche = 0, winkel1 = 0, winkel2 = 0;
};

std::optional<TZonenMasse> exakteZonenMasse(const std::optional<mpq_class>& rq, const mpq_class& r2,
                                            const TWurzelZahl& d2, const mpq_class& hq)
{
    const TWurzelZahl q1 = d2 * mpq_class(-1) + r2;
    // without a rational radius only a rational d2 (see below)
    if (q1.vorzeichen() <= 0 || (!rq && !d2.istRational()))
        return std::nullopt;
    const auto wurzel = [](const TWurzelZahl& x) {
        return gerundet(mpq_class(mpf_class(sqrt(x.wert(512)))));
    };
    const long double r = rq ? gerundet(*rq) : wurzelGerundet(r2), d = wurzel(d2), h = gerundet(hq);
    const long double w1 = wurzel(q1);
    // r - s = (r - d) + h with r - d = q1 / (r + d)
    const long double rMinusS = q1.gerundet() / (r + d) + h;
    long double rPlusS = 0;
    if (rq) {
        // r + s = (r - h) + d, for h > r as (d2 - (h - r)^2) / (d + h - r)
        const mpq_class u = hq - *rq;
        rPlusS = sgn(u) <= 0 ? gerundet(-u) + d : (d2 - u * u).gerundet() / (d + gerundet(u));
    } else {
        // r + s = ((r + d)^2 - h^2) / (r + d + h) with (r + d)^2 - h^2 =
        // a + 2 sqrt(r2 d2), a = r2 + d2 - h^2; for a < 0 that sum is
        // (a^2 - 4 r2 d2) / (a - 2 sqrt(r2 d2)), which does not cancel
        const mpq_class a = r2 + d2.koeffizient(0) - hq * hq, p = r2 * d2.koeffizient(0);
        const long double zaehler = sgn(a) >= 0
                                        ? gerundet(a) + 2 * wurzelGerundet(p)
                                        : gerundet(mpq_class(a * a - 4 * p)) / (gerundet(a) - 2 * wurzelGerundet(p));
        rPlusS = zaehler / (r + d + h);
    }
    const long double w2 = std::sqrt(rMinusS * rPlusS);
    // s = d - h = (d2 - h^2) / (d + h)
    const long double sv = (d2 - hq * hq).gerundet() / (d + h);
    const long double theta1 = std::atan2(w1, d), theta2 = std::atan2(w2, sv);
    // d + s = 2d - h, for s > 0 a sum of positive terms
    const long double sinusR2 = sv > 0 ? r * r * h * (d + sv) / (w2 * d + w1 * sv) : w2 * d - w1 * sv;
    const long double cosinusR2 = sv * d + w1 * w2;
    const long double zwischen = std::atan2(sinusR2, cosinusR2);
    const long double halbeSumme = std::sin((theta1 + theta2) / 2);
    TZonenMasse m;
    m.hoehe = h;
    m.sehne1 = 2 * w1;
    m.sehne2 = 2 * w2;
    m.winkel1 = 2 * theta1;
    m.winkel2 = 2 * std::atan2(w2, std::fabs(sv));
    m.bogen = r * zwischen;
    m.umfang = m.sehne1 + m.sehne2 + 2 * m.bogen;
    m.flaeche = r * r * winkelMinusSinus(zwischen) + 2 * halbeSumme * halbeSumme * sinusR2;
    return m;
}

// The factor f with v3 = f*v, taken from the larger component of v (on
// typed vectors exact, rounded once).
long double faktor(const TEuklidGeoR2& geo, const TVektorR2& v3, const TVektorR2& v)
{
    long double f = 0;
    geo.linearUnabhaengig(v3, v, f);
    return f;
}

// The arrow from the origin to v in segment slot k.
void pfeilSetzen(TR2Tab& tab, int k, const TVektorR2& v, TColor farbe)
{
    TStreckenDatenR2& s = tab.blatt().streckenFeldR2[static_cast<std::size_t>(k - 1)];
    s.strecke = {tab.geo().erzeugeNullVektorR2(), v};
    s.streckenFarbe = farbe;
}

// Reads the vectors of StringGridR2Vektoren (v1, v2, ...) into the point
// slots; a reading error is shown at once.
bool vektorenLesen(TR2Tab& tab)
{
    const std::string fehler = tab.tryStringGridR2VektorenToVektorFeldR2(tab.StringGridR2Vektoren, 'v');
    if (!fehler.empty())
        meldung(fehler);
    return fehler.empty();
}

} // namespace

void TCalculator2Ebene::calcKreissegmentR2(TR2Tab& tab)
{
    kreisteil(tab, true);
}

void TCalculator2Ebene::calcKreissektorR2(TR2Tab& tab)
{
    kreisteil(tab, false);
}

void TCalculator2Ebene::calcKreisZoneR2(TR2Tab& tab)
{
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    std::string fehler = ersterKreisLesen(tab, true);
    const TKreisDaten& kreis = blatt.kreisFeldR2[0];
    TKreisZonenDaten& zone = blatt.kreisZoneR2;
    TKreisZoneR2 kz;
    const bool gitter = sehneAusGitter(tab);
    // the exact radius (where it is rational), its square, the squared
    // distance of the chord midpoint (where it is rational) and the height
    std::optional<mpq_class> rq, r2, hq;
    std::optional<TWurzelZahl> d2;
    if (fehler.empty()) {
        long double p = 0;
        long double h = 0;
        if (gitter) {
            fehler = sehnenMitteLesen(tab, kreis.kr, sektorSehneFehler, p);
        } else {
            const TVektorR2 m = geo.erzeugeMitte(kreis.k1.v, kreis.k2.v);
            const int n = schrittZahl(tab);
            p = geo.abstandZweiPunkte(m, kreis.kr.mittelpunkt);
            schritteAbschneiden(tab, n);
            sehnenMitteEintragen(tab, kreis);
        }
        if (fehler.empty()) {
            if (const auto m = sehnenMitte(geo, kreis.kr, blatt.punktFeldR2[0].v)) {
                rq = TEuklidGeoR2::zahlExakt(kreis.kr.exakt, 0, kreis.kr.radius);
                r2 = m->k.r2;
                // a centre with a root in it (a circle on a chord) puts it
                // into d2 = a + b sqrt(t)
                d2 = TWurzelZahl({m->k.t}, m->a);
                d2->koeffizient(1) = m->b;
            }
            fehler = zonenHoeheLesen(tab, p + kreis.kr.radius, h, hq, d2, r2);
        }
        if (fehler.empty() && gitter) {
            kz = geo.erzeugeKreisZone(kreis.kr, blatt.punktFeldR2[0].v, h);
            zone.anf1Name = "A";
            zone.end1Name = "C";
            zone.anf2Name = "D";
            zone.end2Name = "B";
        } else if (fehler.empty()) {
            kz = geo.erzeugeKreisZone(kreis.kr, kreis.k1.v, kreis.k2.v, h);
            // the arcs run from the chord end the engine chose
            const bool vertauscht = kz.bogen1.anfang == kreis.k2.v && !(kz.bogen1.anfang == kreis.k1.v);
            zone.anf1Name = vertauscht ? kreis.k2.punktname : kreis.k1.punktname;
            zone.end1Name = "A";
            zone.anf2Name = "B";
            zone.end2Name = vertauscht ? kreis.k1.punktname : kreis.k2.punktname;
        }
    }
    if (fehler.empty()) {
        zone.kz = kz;
        zone.mitteName = "M";
        zone.farbe = kreisteilFarbe;
        // (each call also writes its worked step)
        TZonenMasse m;
        m.hoehe = geo.hoehe(kz);
        m.sehne1 = geo.sehne1(kz);
        m.sehne2 = geo.sehne2(kz);
        m.bogen = geo.bogen(kz);
        m.umfang = geo.umfang(kz);
        m.flaeche = geo.flaechenInhalt(kz);
        m.winkel1 = geo.mittelpunktswinkel1(kz);
        m.winkel2 = geo.mittelpunktswinkel2(kz);
        if (r2 && d2 && hq)
            if (const auto exakt = exakteZonenMasse(rq, *r2, *d2, *hq)) {
                m = *exakt;
                // on the chord K1K2 the first chord is the parallel one
                if (!gitter) {
                    std::swap(m.sehne1, m.sehne2);
                    std::swap(m.winkel1, m.winkel2);
                }
            }
        masseZeigen(tab,
                    {{m.hoehe, QStringLiteral("Höhe")},
                     {m.sehne1, QStringLiteral("1. Sehne")},
                     {m.sehne2, QStringLiteral("2. Sehne")},
                     {m.bogen, QStringLiteral("Bogen")},
                     {m.umfang, QStringLiteral("Umfang")},
                     {m.flaeche, QStringLiteral("Fläche")}},
                    {m.winkel1, m.winkel2}, "Zonenkreises", kreis.kr.radius);
    }
    aufgabeAbschliessen(tab, fehler, false);
}

void TCalculator2Ebene::calcNormalenVektorR2(TR2Tab& tab)
{
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    TGeradenDatenR2& slot = blatt.geradenFeldR2[0];
    const bool koordinaten = tab.gerade[0].koordinaten->isChecked();
    TGeradeR2 g;
    const int n = schrittZahl(tab);
    std::string fehler = tab.eingabeGeradeR2Ok(1, true, slot, g);
    if (koordinaten || tab.gerade[0].vektoren->isChecked())
        schritteAbschneiden(tab, n);
    if (fehler.empty()) {
        long double laenge = 0;
        if (!tab.tryEditEingabe(tab.LabeledEditNormalenvektorR2, "Länge des Normalenvektors", laenge))
            return;
        if (!(laenge > 0))
            fehler = "Die Länge muss positiv sein";
        if (fehler.empty()) {
            TVektorR2 v;
            if (koordinaten) {
                v = geo.normalenVektor(slot.gerade);
                schritt(tab, "Ist ax+by=c die Koordinatendarstellung der Gerade, so ist (a;b) ein Normalenvektor der Gerade.");
            } else {
                v = geo.orthogonalerVektor(g.richtungsVektor, false);
                schritt(tab, "Ist (x;y) der Richtungsvektor der Geraden, so ist n=(-y;x) ein Normalenvektor, da das "
                             "Skalarprodukt aus (x,y) und (-y;x) 0 ist.");
            }
            schritt(tab, "Ergebnis: " + geo.vektorToStr(v));
            v = geo.normiert(v);
            schritt(tab, "Dividiert man jede Komponente des Vektors durch die Vektorlänge, so erhält man einen Vektor "
                         "der Länge 1.");
            schritt(tab, "Ergebnis: " + geo.vektorToStr(v));
            v = geo.skalarMultiplikation(laenge, v);
            schritt(tab, "Multipliziert man jede Komponente dieses Vektors mit der vorgegebenen Länge, so erhält man "
                         "einen Normalenvektor der gewünschten Länge: " +
                             geo.vektorToStr(v));
            blatt.streckenFeldR2[0].strecke = {g.ortsVektor, geo.vektorSumme(g.ortsVektor, v)};
            tab.ergebnisZeile("Der Normalenvektor ist " + geo.vektorToStr(v));
            tab.ergebnisZeile("Eine weitere Lösung ist der Gegenvektor");
        }
    }
    aufgabeAbschliessen(tab, fehler, true);
}

void TCalculator2Ebene::calcLinearKombinationR2(TR2Tab& tab)
{
    if (!vektorenLesen(tab))
        return;
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    TR2Methoden& m = tab.methoden();
    const TVektorR2 v1 = blatt.punktFeldR2[0].v;
    const TVektorR2 v2 = blatt.punktFeldR2[1].v;
    const TVektorR2 v3 = blatt.punktFeldR2[2].v;
    schritt(tab, "Es ist das Gleichungssystem a*v1 + b*v2  = v3 zu lösen - a, b sind unbekannte Skalare; v1, v2 "
                 "und v3 die gegebenen Vektoren.");
    schritt(tab, "Dazu werden eine Matrix M, deren Spaltenvektoren die Vektoren v1 und v2 sind, sowie ein Vektor x "
                 "mit den unbekannten Komponenten a und b gebildet.");
    schritt(tab, "Es ist dann das System M*x = v3 zu lösen.");

    TMatrizenRechnung eigene;
    TMatrizenRechnung& mr = matrizenRechnungGlobal ? *matrizenRechnungGlobal : eigene;
    int loesungsdim = -1;
    bool nichtErmittelt = true;
    const TVektorRN x =
        mr.xVektorGauss(mr.vektorenR2ToMatrix(v1, v2), mr.vektorR2ToVektorRN(v3), loesungsdim, nichtErmittelt);
    if (!mr.errortext.empty()) {
        meldung(zahlbereichsUeberschreitungText);
    } else {
        const TVektorR2 ab = x.size() >= 2 ? mr.vektorRNToVektorR2(x) : geo.erzeugeNullVektorR2();
        const bool v1Null = geo.istNullVektorExakt(v1);
        const bool v2Null = geo.istNullVektorExakt(v2);
        const bool v3Null = geo.istNullVektorExakt(v3);
        const auto geradeDurchNull = [&](const TVektorR2& richtung) {
            blatt.geradenFeldR2[0].gerade =
                geo.geradeR2ToGeradeInKoordinaten(TGeradeR2{geo.erzeugeNullVektorR2(), richtung});
            m.lageKombination = TLageKombination::geradedurchNull;
        };
        const auto mehrereLoesungen = [&] {
            schritt(tab, "");
            if (!nichtErmittelt) {
                tab.ergebnisZeile("Es existieren mehrere Lösungen - eine Lösung s.o.");
                schritt(tab, "Das System hat mehrere Lösungen - eine Lösung (s.o.)");
                schritt(tab, "v3 lässt sich z.B. mit den Skalaren a=" + zahlText(ab.x) + " und b=" + zahlText(ab.y) +
                                 " darstellen: v3 = a*v1 + b*v2.");
            }
            schritt(tab, "Ergänzung:");
        };
        switch (loesungsdim) {
        case -1:
            tab.ergebnisZeile("Es existiert keine Lösung");
            schritt(tab, "");
            schritt(tab, "Das System hat keine Lösung - v3 lässt sich nicht als Linearkombination von v1 und v2 "
                         "darstellen.");
            schritt(tab, "Ergänzung:");
            if (v1Null && v2Null) {
                schritt(tab, "v1 und v2 sind Nullvektoren, v3 jedoch nicht. Daher hat das System keine Lösung.");
                m.lageKombination = TLageKombination::nullpunkt;
                break;
            }
            if (v1Null)
                schritt(tab, "v1 ist Nullvektor. Da v3 kein Vielfaches von v2 ist, hat das System keine Lösung.");
            else if (v2Null)
                schritt(tab, "v2 ist Nullvektor. Da v3 kein Vielfaches von v1 ist, hat das System keine Lösung.");
            else
                schritt(tab, "v1 und v2 sind Vielfache voneinander. Da v3 kein Vielfaches von v1 bzw. v2 ist, hat "
                             "das System keine Lösung.");
            schritt(tab, "Alle Linearkombinationen von v1 und v2 ergeben eine Gerade durch den Nullpunkt. v3 führt zu "
                         "keinem Punkt dieser Geraden.");
            geradeDurchNull(v2Null ? v1 : v2);
            break;
        case 0:
            tab.vektorAusgabeR2(ab);
            tab.ergebnisZeile("Es existiert eine eindeutige Lösung (s.o.)");
            schritt(tab, "");
            schritt(tab, "Das System hat nur eine Lösung (s.o.)");
            schritt(tab, "v3 lässt sich eindeutig mit den Skalaren a=" + zahlText(ab.x) + ", b=" + zahlText(ab.y) +
                             " darstellen: v3 = a*v1 + b*v2.");
            schritt(tab, "Ergänzung:");
            schritt(tab, "v1 und v2 haben verschiedene Richtungen (sie sind linear unabhängig) und spannen daher die "
                         "gesamte Ebene auf.");
            m.lageKombination = TLageKombination::gesamteEbene;
            break;
        case 1: {
            tab.vektorAusgabeR2(ab);
            mehrereLoesungen();
            if (v1Null) {
                schritt(tab, "Da v1 Nullvektor und v3 ein Vielfaches von v2 ist, hat das System mehrere Lösungen - a "
                             "ist frei wählbar.");
                geradeDurchNull(v2);
            } else if (v2Null) {
                schritt(tab, "Da v2 Nullvektor und v3 ein Vielfaches von v1 ist, hat das System mehrere Lösungen - b "
                             "ist frei wählbar.");
                geradeDurchNull(v1);
            } else if (v3Null) {
                schritt(tab, "v3 ist Nullvektor. Das System hat mehrere Lösungen - ein Koeffizient ist frei wählbar.");
                geradeDurchNull(v1);
            } else {
                schritt(tab, "Da v3 Vielfaches von v1 und v2 ist, hat das System mehrere Lösungen - ein Koeffizient "
                             "ist frei wählbar.");
                geradeDurchNull(v1);
            }
            schritt(tab, "Alle Linearkombinationen von v1 und v2 ergeben eine Gerade durch den Nullpunkt. v3 führt zu "
                         "einem Punkt dieser Geraden.");
            if (!v3Null) {
                TVektorR2 eine;
                if (v1Null) {
                    eine.y = faktor(geo, v3, v2);
                    schritt(tab, "Es gilt auch v3=" + zahlText(eine.y) + "*v2");
                } else {
                    eine.x = faktor(geo, v3, v1);
                    schritt(tab, "Es gilt auch v3=" + zahlText(eine.x) + "*v1");
                }
                if (nichtErmittelt)
                    tab.vektorAusgabeR2(eine);
            }
            break;
        }
        default:
            tab.vektorAusgabeR2(ab);
            mehrereLoesungen();
            schritt(tab, "v1 und v2 sind Nullvektoren. Da v3 ebenfalls Nullvektor ist, lässt sich v3 als "
                         "Linearkombination von v1 und v2 darstellen. Dabei sind a und b frei wählbar.");
            m.lageKombination = TLageKombination::nullpunkt;
            break;
        }
    }
    pfeilSetzen(tab, 1, v1, clRed);
    pfeilSetzen(tab, 2, v2, clRed);
    pfeilSetzen(tab, 3, v3, clLime);
    m.zeichnenMoeglich = true;
}

void TCalculator2Ebene::calcVektorenR2(TR2Tab& tab)
{
    if (!vektorenLesen(tab))
        return;
    TEuklidGeoR2& geo = tab.geo();
    const TVektorR2 v1 = tab.blatt().punktFeldR2[0].v;
    const TVektorR2 v2 = tab.blatt().punktFeldR2[1].v;
    const long double l1 = geo.betrag(v1);
    tab.ergebnisZeile("Länge des 1. Vektors: " + zahlText(l1));
    schritt(tab, "Die Länge l eines Vektors v=(x;y) berechnet sich mithilfe des Satzes von Pythagoras: l=sqrt(x^2 + "
                 "y^2)");
    schritt(tab, "Länge l1 des 1. Vektors l1=sqrt(" + zahlText(v1.x) + "^2 + " + zahlText(v1.y) + "^2)=" +
                     zahlText(l1));
    const long double l2 = geo.betrag(v2);
    tab.ergebnisZeile("Länge des 2. Vektors: " + zahlText(l2));
    schritt(tab, "Länge l2 des 2. Vektors l2=sqrt(" + zahlText(v2.x) + "^2 + " + zahlText(v2.y) + "^2)=" +
                     zahlText(l2));
    const long double s = geo.skalarProdukt(v1, v2);
    tab.ergebnisZeile("Skalarprodukt zwischen v1 und v2: " + zahlText(s));
    schritt(tab, "Das Skalarprodukt s zwischen zwei Vektoren v1=(x1;y1) und v2=(x2;y2) berechnet sich wie folgt: "
                 "s=x1*x2 + y1*y2=" +
                     zahlText(s));
    geo.errorText.clear();
    const long double w = geo.winkel(v1, v2);
    if (!geo.errorText.empty()) {
        tab.ergebnisZeile("Winkelberechnung mit einem Nullvektor ist nicht definiert");
    } else {
        const long double grad = w * 180 / std::numbers::pi_v<long double>;
        tab.ergebnisZeile("Winkel zwischen v1 und v2: " + zahlText(grad) + "°");
        schritt(tab, "Der Winkel w zwischen zwei Vektoren v1 und v2 berechnet sich wie folgt: w:=arccos(s/(l1*l2)) = "
                     "arccos(" +
                         zahlText(s / (l1 * l2)) + ") = " + zahlText(grad) + "°");
    }
    pfeilSetzen(tab, 1, v1, clRed);
    pfeilSetzen(tab, 2, v2, clRed);
    tab.methoden().zeichnenMoeglich = true;
}
