#include "core/ansichtsModell.h"

#include "core/Utils.h"
#include "core/einheitGerundet.h"
#include "core/exakteZahl.h"
#include "platform/canvas.h"

#include <gmpxx.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

TAnsichtsModell::TAnsichtsModell(TDrawTermtree& ansicht, const TAnsichtsRegeln& pRegeln)
    : termTree(ansicht), regeln(pRegeln)
{
}

int TAnsichtsModell::bildBreite() const
{
    return termTree.image2D != nullptr ? termTree.image2D->width() : 0;
}

int TAnsichtsModell::bildHoehe() const
{
    return termTree.image2D != nullptr ? termTree.image2D->height() : 0;
}

TAnsicht TAnsichtsModell::aktuelleAnsicht() const
{
    return TAnsicht{termTree.x0, termTree.y0, termTree.xLaenge, termTree.yLaenge};
}

bool TAnsichtsModell::istStandardAnsicht() const
{
    return termTree.xLaenge == 1 && termTree.yLaenge == 1 && termTree.x0 == bildBreite() / 2 &&
           termTree.y0 == bildHoehe() / 2;
}

TAusschnittsEcken TAnsichtsModell::sichtbareEcken() const
{
    return TAusschnittsEcken{termTree.xPixelToXKoordinate(0), termTree.yPixelToYKoordinate(0),
                             termTree.xPixelToXKoordinate(bildBreite()),
                             termTree.yPixelToYKoordinate(bildHoehe())};
}

// ---- zoom ------------------------------------------------------------------------------

namespace {

// The unit an 80-bit unit stands for: the decimal with the fewest digits
// whose nearest 80-bit number it is (0,1 for 0.1L, 0,25 for 0.25L), so that
// a zoom step from a tidy unit lands on the tidy unit the step means and
// never drifts by its last bits. laenge must be finite and above 0.
mpq_class gemeinteEinheit(long double laenge)
{
    char text[64];
    for (int stellen = 1; stellen <= 21; ++stellen) {
        // d.ddd...e+XX: the digits and the power of ten of the first
        std::snprintf(text, sizeof text, "%.*Le", stellen - 1, laenge);
        std::string ziffern;
        const char* c = text;
        for (; *c != '\0' && *c != 'e'; ++c)
            if (*c >= '0' && *c <= '9')
                ziffern += *c;
        if (*c != 'e')
            break;
        const long exponent = std::strtol(c + 1, nullptr, 10) - (stellen - 1);
        const mpq_class q = dezimalWert(ziffern, exponent, false);
        if (gerundet(q) == laenge)
            return q;
    }
    return binaerwert(laenge);
}

// The exact unit one zoom step from laenge leads to: the meant unit divided
// (in) or multiplied (out) by the view object's tidy factor, 2, 2,5, 5 or
// 10, all exact in binary.
mpq_class gezoomteEinheit(long double laenge, TZoomRichtung richtung)
{
    const mpq_class einheit = gemeinteEinheit(laenge);
    if (richtung == TZoomRichtung::hinein)
        return einheit / binaerwert(TDrawTermtree::neuerFaktorHinein(laenge));
    return einheit * binaerwert(TDrawTermtree::neuerFaktorHinaus(laenge));
}

// q rounded half away from zero to a whole number.
mpz_class ganzGerundet(const mpq_class& q)
{
    const mpz_class betrag = (2 * abs(q.get_num()) + q.get_den()) / (2 * q.get_den());
    return sgn(q) < 0 ? mpz_class(-betrag) : betrag;
}

// The limits of a unit and of an origin pixel, exact.
const mpq_class kleinsteEinheit(1, 5000000000UL);  // 2e-10
const mpq_class groessteEinheit(5000000000UL);
const mpq_class groessterPixel(2147483647);

}  // namespace

bool TAnsichtsModell::achseZoomen(TAchse achse, TZoomRichtung richtung)
{
    long double& laenge = achse == TAchse::x ? termTree.xLaenge : termTree.yLaenge;
    if (regeln.achsenZoomInStufen) {
        switch (richtung) {
        case TZoomRichtung::hinein:
            if (laenge <= kleinsteLaenge)
                return false;
            break;
        case TZoomRichtung::hinaus:
            if (laenge >= groessteLaenge)
                return false;
            break;
        }
        // a unit that is no length gives no step
        if (!std::isfinite(laenge) || !(laenge > 0))
            return false;
        rueckSchrittMerken(false);
        laenge = gerundet(gezoomteEinheit(laenge, richtung));
        return true;
    }
    rueckSchrittMerken(false);
    switch (richtung) {
    case TZoomRichtung::hinein:
        if (laenge <= kleinsteLaenge)
            return false;
        laenge *= 0.5L;
        return true;
    case TZoomRichtung::hinaus:
        if (laenge >= groessteLaenge)
            return false;
        laenge *= 2;
        return true;
    }
    return false;
}

TAnsichtsErgebnis TAnsichtsModell::zentrischZoomen(TZoomRichtung richtung, TZoomZentrum zentrum)
{
    const bool hinein = richtung == TZoomRichtung::hinein;
    if (hinein && (termTree.xLaenge <= kleinsteLaenge || termTree.yLaenge <= kleinsteLaenge))
        return {};
    if (!hinein && (termTree.xLaenge >= groessteLaenge || termTree.yLaenge >= groessteLaenge))
        return {};
    // a unit that is no length gives no step
    const auto laenge = [](long double l) { return std::isfinite(l) && l > 0; };
    if (!laenge(termTree.xLaenge) || !laenge(termTree.yLaenge))
        return {};
    // Each unit one tidy step on from the unit it stands for, rounded once.
    const mpq_class xAlt = gemeinteEinheit(termTree.xLaenge);
    const mpq_class yAlt = gemeinteEinheit(termTree.yLaenge);
    const mpq_class xNeu = gezoomteEinheit(termTree.xLaenge, richtung);
    const mpq_class yNeu = gezoomteEinheit(termTree.yLaenge, richtung);
    if (zentrum == TZoomZentrum::ursprung) {
        rueckSchrittMerken(false);
        termTree.xLaenge = gerundet(xNeu);
        termTree.yLaenge = gerundet(yNeu);
        return {true, {}};
    }
    // About the picture's centre: the middle pixel keeps the coordinates it
    // shows, so the origin's distance from it in pixels scales by the
    // ratio of the units, found exactly and rounded once. A step that the
    // limits of a window refuse (a unit below 2e-10 or above 5e9, or an
    // origin pixel beyond 32 bits, which a narrow view far from the origin
    // reaches) leaves the view and its history as they are.
    const int mx = bildBreite() / 2;
    const int my = bildHoehe() / 2;
    const mpq_class x0 = mx - mpq_class(static_cast<long>(mx) - termTree.x0) * xAlt / xNeu;
    const mpq_class y0 = my - mpq_class(static_cast<long>(my) - termTree.y0) * yAlt / yNeu;
    int fehler = 0;
    if (xNeu < kleinsteEinheit || yNeu < kleinsteEinheit)
        fehler = 8;
    else if (xNeu > groessteEinheit || yNeu > groessteEinheit)
        fehler = 9;
    else if (!(abs(x0) < groessterPixel) || !(abs(y0) < groessterPixel))
        fehler = 8;
    if (fehler != 0)
        return {false, TDrawTermtree::drawErrorText(fehler)};
    rueckSchrittMerken(false);
    const TAnsicht neu{static_cast<int>(ganzGerundet(x0).get_si()),
                       static_cast<int>(ganzGerundet(y0).get_si()), gerundet(xNeu), gerundet(yNeu)};
    return ansichtSetzen(0, neu, regeln.zentrischZweiSchritte);
}

bool TAnsichtsModell::ruecksetzen()
{
    if (istStandardAnsicht())
        return false;
    rueckSchrittMerken(false);
    termTree.zurueckSetzen();
    return true;
}

// ---- pan -------------------------------------------------------------------------------

void TAnsichtsModell::verschiebeNachOben()
{
    termTree.y0 -= schrittPixel;
}

void TAnsichtsModell::verschiebeNachLinks()
{
    termTree.x0 -= schrittPixel;
}

void TAnsichtsModell::verschiebeNachUnten()
{
    termTree.y0 += schrittPixel;
}

void TAnsichtsModell::verschiebeNachRechts()
{
    termTree.x0 += schrittPixel;
}

void TAnsichtsModell::verschieben(TVerschiebeRichtung richtung)
{
    switch (richtung) {
    case TVerschiebeRichtung::oben: verschiebeNachOben(); break;
    case TVerschiebeRichtung::rechts: verschiebeNachRechts(); break;
    case TVerschiebeRichtung::unten: verschiebeNachUnten(); break;
    case TVerschiebeRichtung::links: verschiebeNachLinks(); break;
    }
}

TVerschiebeRichtung TAnsichtsModell::verschiebeRichtung(int dx, int dy)
{
    const long long waagerecht = std::llabs(dx);
    const long long senkrecht = std::llabs(dy);
    if (dx > 0 && waagerecht > senkrecht)
        return TVerschiebeRichtung::rechts;
    if (dx < 0 && waagerecht > senkrecht)
        return TVerschiebeRichtung::links;
    return dy <= 0 ? TVerschiebeRichtung::oben : TVerschiebeRichtung::unten;
}

bool TAnsichtsModell::zugWeitGenug(int dx, int dy)
{
    const std::int64_t x = dx;
    const std::int64_t y = dy;
    return x * x + y * y > std::int64_t{zugSchwelle} * zugSchwelle;
}

// ---- window from corners -------------------------------------------------------------------

namespace {

// The view that shows the window with the exact corners (olx; oly) and
// (urx; ury) on a picture of w x h pixels, or the number of the view
// object's message that refuses it: 7 no window, 8 a unit below 2e-10 or
// an origin pixel beyond 32 bits, 9 a unit above 5e9 (or no picture), 10
// the window asks for the units and origin shown now. Every verdict and
// every pixel is found on the exact values and rounded once.
struct TNeueAnsicht {
    int fehler = 0;
    TAnsicht ansicht;
};

TNeueAnsicht neueAnsicht(const mpq_class& olx, const mpq_class& oly, const mpq_class& urx,
                         const mpq_class& ury, int w, int h, const TAnsicht& jetzt)
{
    if (!(olx < urx && ury < oly))
        return {7, {}};
    // a picture without width or height shows no window
    if (w <= 0 || h <= 0)
        return {9, {}};
    // The units the window asks for, one grid step of 40 pixels each.
    const mpq_class xLaenge = (urx - olx) * TAnsichtsModell::schrittPixel / w;
    const mpq_class yLaenge = (oly - ury) * TAnsichtsModell::schrittPixel / h;
    if (xLaenge < kleinsteEinheit || yLaenge < kleinsteEinheit)
        return {8, {}};
    if (xLaenge > groessteEinheit || yLaenge > groessteEinheit)
        return {9, {}};
    const long double xTidy = aufzehnerPotenzGerundetExakt(xLaenge);
    const long double yTidy = aufzehnerPotenzGerundetExakt(yLaenge);
    // The units are rounded about the origin where the window holds it:
    // the origin keeps the pixel the window gives it. A window beside the
    // origin is rounded about its upper-left corner, which stays at the
    // picture's edge; rounded about an origin far off, it would leave the
    // picture. Each pixel is the exact offset from there in the tidy unit.
    const mpq_class x0 = olx <= 0 && 0 <= urx ? mpq_class(w * olx / (olx - urx))
                                              : mpq_class(-olx * TAnsichtsModell::schrittPixel /
                                                          binaerwert(xTidy));
    const mpq_class y0 = ury <= 0 && 0 <= oly ? mpq_class(h * oly / (oly - ury))
                                              : mpq_class(oly * TAnsichtsModell::schrittPixel /
                                                          binaerwert(yTidy));
    // A window narrow against its distance from the origin puts the
    // origin's pixel beyond the 32-bit range; the saturated pixel would
    // show another window.
    if (!(abs(x0) < groessterPixel) || !(abs(y0) < groessterPixel))
        return {8, {}};
    const TAnsicht neu{static_cast<int>(ganzGerundet(x0).get_si()),
                       static_cast<int>(ganzGerundet(y0).get_si()), xTidy, yTidy};
    const bool gleicheEinheiten = std::isfinite(jetzt.xLaenge) && std::isfinite(jetzt.yLaenge) &&
                                  xLaenge == binaerwert(jetzt.xLaenge) &&
                                  yLaenge == binaerwert(jetzt.yLaenge);
    if (gleicheEinheiten && neu.x0 == jetzt.x0 && neu.y0 == jetzt.y0)
        return {10, {}};
    return {0, neu};
}

}  // namespace

TAnsichtsErgebnis TAnsichtsModell::ansichtSetzen(int fehler, const TAnsicht& neu,
                                                 bool mitRueckschritt)
{
    if (fehler != 0)
        return {false, TDrawTermtree::drawErrorText(fehler)};
    if (mitRueckschritt)
        rueckSchrittMerken(false);
    termTree.setKoordinatenWerte(neu.x0, neu.y0, neu.xLaenge, neu.yLaenge);
    return {true, {}};
}

TAnsichtsErgebnis TAnsichtsModell::ausschnittSetzen(const TAusschnittsEcken& ecken,
                                                    bool mitRueckschritt)
{
    if (!(ecken.olx < ecken.urx && ecken.ury < ecken.oly))
        return ansichtSetzen(7, {}, mitRueckschritt);
    // corners without end span a window too large
    if (!std::isfinite(ecken.olx) || !std::isfinite(ecken.oly) || !std::isfinite(ecken.urx) ||
        !std::isfinite(ecken.ury))
        return ansichtSetzen(9, {}, mitRueckschritt);
    const TNeueAnsicht n =
        neueAnsicht(binaerwert(ecken.olx), binaerwert(ecken.oly), binaerwert(ecken.urx),
                    binaerwert(ecken.ury), bildBreite(), bildHoehe(), aktuelleAnsicht());
    return ansichtSetzen(n.fehler, n.ansicht, mitRueckschritt);
}

TAnsichtsErgebnis TAnsichtsModell::ausschnittAusPixeln(int x1, int y1, int x2, int y2)
{
    return ausschnittSetzen({termTree.xPixelToXKoordinate(x1), termTree.yPixelToYKoordinate(y1),
                             termTree.xPixelToXKoordinate(x2), termTree.yPixelToYKoordinate(y2)});
}

TAnsichtsErgebnis TAnsichtsModell::ausschnittAusTexten(const std::string& olx,
                                                       const std::string& oly,
                                                       const std::string& urx,
                                                       const std::string& ury)
{
    TAusschnittsEcken ecken;
    if (!strToFloatOderTerm(olx, ecken.olx) || !strToFloatOderTerm(oly, ecken.oly) ||
        !strToFloatOderTerm(urx, ecken.urx) || !strToFloatOderTerm(ury, ecken.ury))
        return {false, "Keine gültigen Eingaben"};
    // The window is found on the typed values: 1 and
    // 1,00000000000000000001 are two edges, though their 80-bit values are
    // one. A term without an exact value (pi) is taken as the term reader
    // gives it.
    const auto exakt = [](const std::string& text, long double wert) -> std::optional<mpq_class> {
        if (std::optional<mpq_class> q = exakterBruch(text))
            return q;
        if (std::isfinite(wert))
            return binaerwert(wert);
        return std::nullopt;
    };
    const std::optional<mpq_class> links = exakt(olx, ecken.olx), oben = exakt(oly, ecken.oly);
    const std::optional<mpq_class> rechts = exakt(urx, ecken.urx), unten = exakt(ury, ecken.ury);
    if (!links || !oben || !rechts || !unten)
        return ausschnittSetzen(ecken);
    const TNeueAnsicht n =
        neueAnsicht(*links, *oben, *rechts, *unten, bildBreite(), bildHoehe(), aktuelleAnsicht());
    return ansichtSetzen(n.fehler, n.ansicht, true);
}

// ---- history ---------------------------------------------------------------------------

void TAnsichtsModell::schrittMerken(std::deque<TSchritt>& liste)
{
    if (static_cast<int>(liste.size()) >= maxSchritte)
        liste.pop_back();
    liste.push_front(TSchritt{aktuelleAnsicht(),
                              zusatzQuelle != nullptr ? zusatzQuelle->zusatzMerken() : nullptr});
}

void TAnsichtsModell::schrittWiederherstellen(std::deque<TSchritt>& liste)
{
    TSchritt s = std::move(liste.front());
    liste.pop_front();
    const TAnsicht& a = s.ansicht;
    termTree.setKoordinatenWerte(a.x0, a.y0, a.xLaenge, a.yLaenge);
    if (s.zusatz != nullptr && zusatzQuelle != nullptr)
        zusatzQuelle->zusatzWiederherstellen(*s.zusatz);
}

void TAnsichtsModell::rueckSchrittMerken(bool vorBehalten)
{
    schrittMerken(rueckliste);
    if (!vorBehalten)
        vorListe.clear();
}

bool TAnsichtsModell::zurueck()
{
    if (rueckliste.empty())
        return false;
    schrittMerken(vorListe);
    schrittWiederherstellen(rueckliste);
    return true;
}

bool TAnsichtsModell::vor()
{
    if (vorListe.empty())
        return false;
    rueckSchrittMerken(true);
    schrittWiederherstellen(vorListe);
    return true;
}

void TAnsichtsModell::rueckSchritteVergessen()
{
    rueckliste.clear();
}

void TAnsichtsModell::alleSchritteVergessen()
{
    rueckliste.clear();
    vorListe.clear();
}
