#include "core/ansichtsModell.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "platform/canvas.h"

#include <gmpxx.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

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

bool TAnsichtsModell::achseZoomen(TAchse achse, TZoomRichtung richtung)
{
    long double& laenge = achse == TAchse::x ? termTree.xLaenge : termTree.yLaenge;
    if (regeln.achsenZoomInStufen) {
        switch (richtung) {
        case TZoomRichtung::hinein:
            if (laenge <= kleinsteLaenge)
                return false;
            rueckSchrittMerken(false);
            laenge /= TDrawTermtree::neuerFaktorHinein(laenge);
            return true;
        case TZoomRichtung::hinaus:
            if (laenge >= groessteLaenge)
                return false;
            rueckSchrittMerken(false);
            laenge *= TDrawTermtree::neuerFaktorHinaus(laenge);
            return true;
        }
        return false;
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
    rueckSchrittMerken(false);
    const long double fx = hinein ? TDrawTermtree::neuerFaktorHinein(termTree.xLaenge)
                                  : TDrawTermtree::neuerFaktorHinaus(termTree.xLaenge);
    const long double fy = hinein ? TDrawTermtree::neuerFaktorHinein(termTree.yLaenge)
                                  : TDrawTermtree::neuerFaktorHinaus(termTree.yLaenge);
    if (zentrum == TZoomZentrum::ursprung) {
        if (hinein) {
            termTree.xLaenge /= fx;
            termTree.yLaenge /= fy;
        } else {
            termTree.xLaenge *= fx;
            termTree.yLaenge *= fy;
        }
        return {true, {}};
    }
    // The window of the new units around the picture's centre, as many
    // grid steps wide and high as the picture; the step is recorded above.
    const int w = bildBreite();
    const int h = bildHoehe();
    const long double cx = termTree.xPixelToXKoordinate(w / 2);
    const long double cy = termTree.yPixelToYKoordinate(h / 2);
    const long double hx = hinein ? termTree.xLaenge / fx * ((w / schrittPixel) / 2)
                                  : termTree.xLaenge * fx * ((w / schrittPixel) / 2);
    const long double hy = hinein ? termTree.yLaenge / fy * ((h / schrittPixel) / 2)
                                  : termTree.yLaenge * fy * ((h / schrittPixel) / 2);
    return ausschnittSetzen({cx - hx, cy + hy, cx + hx, cy - hy}, regeln.zentrischZweiSchritte);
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

TAnsichtsErgebnis TAnsichtsModell::ausschnittSetzen(const TAusschnittsEcken& ecken,
                                                    bool mitRueckschritt)
{
    int x0Hilf = 0;
    int y0Hilf = 0;
    long double xLaengeHilf = 0;
    long double yLaengeHilf = 0;
    if (!termTree.neueKoordinatenWerteBerechnet(ecken.olx, ecken.oly, ecken.urx, ecken.ury, x0Hilf,
                                                y0Hilf, xLaengeHilf, yLaengeHilf)) {
        std::string text = TDrawTermtree::drawErrorText(termTree.drawTermTreeError.number);
        termTree.drawTermTreeError = TError{};
        return {false, std::move(text)};
    }
    if (mitRueckschritt)
        rueckSchrittMerken(false);
    termTree.setKoordinatenWerte(x0Hilf, y0Hilf, TDrawTermtree::aufzehnerPotenzGerundet(xLaengeHilf),
                                 TDrawTermtree::aufzehnerPotenzGerundet(yLaengeHilf));
    return {true, {}};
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
    // The reason for a refusal is found on the typed values: 1 and
    // 1,00000000000000000001 are two edges, though their 80-bit values are
    // one, and span a window too narrow to be drawn. A term without an
    // exact value (pi) is taken as the term reader gives it.
    const auto exakt = [](const std::string& text, long double wert) {
        const std::optional<mpq_class> q = exakterBruch(text);
        return q ? *q : binaerwert(wert);
    };
    const mpq_class links = exakt(olx, ecken.olx), oben = exakt(oly, ecken.oly);
    const mpq_class rechts = exakt(urx, ecken.urx), unten = exakt(ury, ecken.ury);
    const auto fehler = [](int nummer) { return TAnsichtsErgebnis{false, TDrawTermtree::drawErrorText(nummer)}; };
    if (!(links < rechts && unten < oben))
        return fehler(7);
    // The units the typed edges ask for (one grid step of 40 pixels),
    // against the limits of the view object in its order.
    const int w = bildBreite();
    const int h = bildHoehe();
    if (w > 0 && h > 0) {
        const mpq_class xLaenge = (rechts - links) * 40 / w;
        const mpq_class yLaenge = (oben - unten) * 40 / h;
        const mpq_class kleinste("1/5000000000");  // 2e-10
        const mpq_class groesste("5000000000");
        if (xLaenge < kleinste || yLaenge < kleinste)
            return fehler(8);
        if (xLaenge > groesste || yLaenge > groesste)
            return fehler(9);
    }
    // Edges the 80-bit numbers cannot tell apart cannot be drawn apart.
    if (!(ecken.olx < ecken.urx && ecken.ury < ecken.oly))
        return fehler(8);
    return ausschnittSetzen(ecken);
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
