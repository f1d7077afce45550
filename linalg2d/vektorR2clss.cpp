// TEuklidGeoR2: creation, errors, validators and the text forms of figures.

#include "linalg2d/vektorR2clss.h"

#include <array>
#include <cmath>
#include <optional>

#include "core/Utils.h"
#include "core/nullRegel.h"

using namespace std::string_literals;

namespace {

// Error texts by number; an empty entry has no text.
constexpr std::array<const char*, 33> fehlerTexte = {
    "",
    "Kreise müssen positive Radien haben",
    "Nicht alle Koeffizienten der linken Seite einer Geradengleichung dürfen 0 sein",
    "Der Richtungsvektor einer Geraden darf nicht der Nullvektor sein bzw. die Punkte, welche die "
    "Gerade festlegen, müssen verschieden sein",
    "Der Normalenvektor hat nicht die Länge 1",
    "Nullvektor nicht erlaubt",
    "Für eine Strecke werden zwei verschiedene Punkte benötigt",
    "Die angegebenen Punkte erzeugen keinen eindeutigen Kreis",
    "Es dürfen keine identischen Punkte vorkommen",
    "Die angegebenen Punkte/Vektoren erzeugen kein Dreieck",
    "Der Richtungsvektor einer Halbgeraden darf nicht der Nullvektor sein bzw. die Punkte, welche "
    "die Halbgerade festlegen, müssen verschieden sein",
    "Die Liste muss mehr als einen Punkt enthalten",
    "Die Liste muss mindestens zwei verschiedene Punkte enthalten",
    "Die Punkte dürfen nicht alle auf einer Geraden liegen",
    "Die Punkte müssen alle verschieden sein",
    "Die verbindenden Kanten sind nicht überschneidungsfrei",
    "Ein Polygon hat mindestens 3 Ecken",
    "Die beiden Punkte definieren kein Rechteck",
    "",
    "Achsenlängen müssen positiv sein",
    "Die Punkte definieren keine Ellipse",
    "Die angegebenen Koeffizienten definieren keine Ellipse",
    "Die angegebenen Koeffizienten definieren keinen Kreis",
    "Die Brennpunkte müssen in einer Koordinate übereinstimmen und in einer Koordinate verschieden "
    "sein",
    "Die Hauptachse muss länger als der halbe Abstand zwischen den Brennpunkten sein",
    "Es existiert keine Winkelhalbierende, da die Geraden echt parallel oder identisch sind",
    "Bei einer Ellipse müssen die Koeffizienten a und b beide positiv oder beide negativ sein",
    "Ein Punkt, der Tangentenberührpunkt sein soll, muss auf dem Kreis liegen",
    "Ein Punkt, der Tangentenberührpunkt sein soll, muss auf der Ellipse liegen",
    "Die angegebenen Punkte/Vektoren erzeugen kein Parallelogramm",
    "Die angegebenen Punkte/Vektoren erzeugen keinen Drachen",
    "Die Kreismittelpunkte müssen verschieden sein",
    "Der Radius muss größer als die halbe Sehnenlänge sein",
};

// A number in the general format, or with the given number of decimals. A
// coefficient that the decimals would show as 0 keeps its significant
// digits (the constant 2,5*10^(-17) of a circle of radius 5*10^(-9) read
// "0"): a converted equation carries no rounding residue, its constant is
// made 0 where it is rounding against its terms.
std::string zahl(long double x, std::optional<int> nachKomma)
{
    if (!nachKomma)
        return floatToDezimalStr(x);
    const std::string text = floatToStrGerundet(*nachKomma, x);
    // A text without a digit from 1 to 9 shows a zero, as 0.001 does with two decimals. A true 0
    // is rightly shown that way, and infinity or NaN has no digits to rescue, so both keep this
    // text.
    if (text.find_first_of("123456789") != std::string::npos || x == 0 || !std::isfinite(x))
        return text;
    return floatToStrStellenOderPotenz(*nachKomma, x);
}

// a*x^2 + b*y^2 + c*x + d*y = e; every comparison exact.
std::string ellipsenGleichung(const TEllipseInKoordinaten& e, std::optional<int> n)
{
    std::string text;
    // The x^2 and y^2 terms are written even when their coefficient is 0; only the linear terms
    // drop out. The coefficients 1, 1, -4, 0, 5 give "x^2 +y^2 -4*x = 5".
    if (e.a == 1)
        text = "x^2";
    else if (e.a == -1)
        text = "-x^2";
    else
        text = zahl(e.a, n) + "*x^2";

    if (e.b >= 0)
        text += e.b == 1 ? " +y^2" : " +"s + zahl(e.b, n) + "*y^2";
    else
        text += e.b == -1 ? " -y^2" : "  "s + zahl(e.b, n) + "*y^2";

    // Appends to text through the captured reference, so the order of the calls is the order of
    // the terms. A negative number brings its own minus sign, so only a blank goes before it.
    const auto linearerTerm = [&](long double k, const char* variable) {
        if (k > 0)
            text += k == 1 ? " +"s + variable : " +"s + zahl(k, n) + "*" + variable;
        else if (k < 0)
            text += k == -1 ? " -"s + variable : " "s + zahl(k, n) + "*" + variable;
    };
    linearerTerm(e.c, "x");
    linearerTerm(e.d, "y");

    return text + " = " + zahl(e.e, n);
}

}  // namespace

TEuklidGeoR2::TEuklidGeoR2(bool zeigen) : anzeigen(zeigen) {}

// ---- errors -----------------------------------------------------------------

std::string TEuklidGeoR2::fehlerText(int fehlerNummer)
{
    // The upper bound is tested before the cast to an unsigned index. Number 18 passes this test
    // and still gives an empty text, because its entry is empty.
    if (fehlerNummer < 1 || fehlerNummer >= static_cast<int>(fehlerTexte.size()))
        return "";
    return fehlerTexte[static_cast<std::size_t>(fehlerNummer)];
}

void TEuklidGeoR2::fehlerAnzeigen(int fehlerNummer)
{
    const std::string text = fehlerText(fehlerNummer);
    // A number without a text leaves errorText as it was, so an earlier message can still stand
    // there.
    if (text.empty())
        return;
    errorText = text;
    // errorText is set in either case; anzeigen only decides whether the message is reported as
    // well.
    if (anzeigen)
        meldung(errorText);
}

// ---- validators -------------------------------------------------------------

bool TEuklidGeoR2::istKreis(const TKreisR2& kreis)
{
    // Written as "greater than 0", so a NaN radius is refused along with 0 and negative values.
    // Success does not touch errorText.
    if (kreis.radius > 0)
        return true;
    fehlerAnzeigen(1);
    return false;
}

bool TEuklidGeoR2::istGerade(const TGeradeInKoordinaten& gerade)
{
    if (gerade.a != 0 || gerade.b != 0)
        return true;
    fehlerAnzeigen(2);
    return false;
}

bool TEuklidGeoR2::istGerade(const TGeradeR2& gerade)
{
    if (gerade.richtungsVektor.x != 0 || gerade.richtungsVektor.y != 0)
        return true;
    fehlerAnzeigen(3);
    return false;
}

// The length is 1 exactly on exact data, otherwise within the rounding: a
// unit normal such as (sqrt(0.5); sqrt(0.5)) misses 1 by a rounding error.
bool TEuklidGeoR2::istHesseNormalenForm(const THesseNormalenFormR2& hesse)
{
    const TVektorR2& n = hesse.normalenVektor;
    const auto e = punktExakt(n);
    const long double q = n.x * n.x + n.y * n.y;
    // The squared length is tested, which needs no root, since it is 1 exactly when the length is
    // 1. If punktExakt delivers a value, the comparison is exact; otherwise q - 1 is judged by
    // nullRegel::istNull with q + 1, the sum of the same terms, beside it.
    if (e ? e->x * e->x + e->y * e->y == 1 : nullRegel::istNull(q - 1, q + 1, 4))
        return true;
    fehlerAnzeigen(4);
    return false;
}

bool TEuklidGeoR2::istStrecke(const TPunktePaarR2& strecke)
{
    if (!sindIdentisch(strecke.punkt1, strecke.punkt2))
        return true;
    fehlerAnzeigen(6);
    return false;
}

bool TEuklidGeoR2::istHalbGerade(const TGeradeR2& halbGerade)
{
    // The same condition as in istGerade for this type; only the error number differs, so that the
    // message speaks of a half-line.
    if (halbGerade.richtungsVektor.x != 0 || halbGerade.richtungsVektor.y != 0)
        return true;
    fehlerAnzeigen(10);
    return false;
}

bool TEuklidGeoR2::istRechteck(const TRechteckR2& rechteck)
{
    // Both coordinates must differ, otherwise the rectangle shrinks to a segment or a point. Only
    // the difference counts: (0;2) with (3;0) passes, and so does the same pair swapped.
    if (rechteck.obenLinks.x != rechteck.untenRechts.x &&
        rechteck.obenLinks.y != rechteck.untenRechts.y)
        return true;
    fehlerAnzeigen(17);
    return false;
}

bool TEuklidGeoR2::istEllipse(const TEllipseR2& ellipse)
{
    // The two axes are not compared with each other, so a circle with a equal to b passes too.
    if (ellipse.a > 0 && ellipse.b > 0)
        return true;
    fehlerAnzeigen(19);
    return false;
}

bool TEuklidGeoR2::istEllipseInBrennpunktForm(const TEllipseInBrennpunktForm& eb)
{
    // Exactly one coordinate may differ, which puts the foci on a line parallel to an axis.
    // Coinciding foci and foci on a slanted line both end in error 23.
    const bool senkrecht = eb.f1.x == eb.f2.x && eb.f1.y != eb.f2.y;
    const bool waagerecht = eb.f1.x != eb.f2.x && eb.f1.y == eb.f2.y;
    if (!senkrecht && !waagerecht) {
        fehlerAnzeigen(23);
        return false;
    }
    const long double halberAbstand =
        senkrecht ? std::fabs(eb.f2.y - eb.f1.y) / 2 : std::fabs(eb.f2.x - eb.f1.x) / 2;
    // Strictly greater: foci (-3;0) and (3;0) give half a distance of 3, so a = 5 passes, while a
    // = 3 would flatten the ellipse to the segment between the foci and gets error 24.
    if (eb.a > halberAbstand)
        return true;
    fehlerAnzeigen(24);
    return false;
}

bool TEuklidGeoR2::dreiPunkteOhneFehler(const TVektorR2& p1, const TVektorR2& p2,
                                        const TVektorR2& p3, bool& aufEinerGeraden)
{
    // errorText is the only error signal read below, so a message left from an earlier call must
    // go first, or it would be taken for a failure of this one. Callers therefore lose the
    // previous message even on success.
    errorText.clear();
    // The count has to be read before the line test, because deleteAllN needs the state of
    // geoListe from before that call.
    const TListe::Word zeilen = geoListe.count();
    TGeradeR2 gerade;
    aufEinerGeraden = liegenAufEinerGeraden(p1, p2, p3, gerade);
    geoListe.deleteAllN(zeilen);
    return errorText.empty();
}

bool TEuklidGeoR2::istDreieck(const TDreieckR2& dreieck)
{
    bool aufEinerGeraden = false;
    // On failure the line test has already left its message in errorText; returning here keeps
    // error 9 from overwriting it.
    if (!dreiPunkteOhneFehler(dreieck.punkt1, dreieck.punkt2, dreieck.punkt3, aufEinerGeraden))
        return false;
    if (aufEinerGeraden) {
        fehlerAnzeigen(9);
        return false;
    }
    return true;
}

bool TEuklidGeoR2::istParallelogramm(const TViereckR2& para)
{
    bool aufEinerGeraden = false;
    if (!dreiPunkteOhneFehler(para.punkt1, para.punkt2, para.punkt3, aufEinerGeraden))
        return false;
    // One pair of opposite sides that are equal as vectors is enough once the first three points
    // are not on a line. For (0;0), (4;0), (5;2), (1;2) both differences agree; with the last two
    // points swapped they have opposite signs and the test fails, so the corners must come in
    // boundary order.
    if (!aufEinerGeraden && sindIdentisch(vektorDifferenz(para.punkt1, para.punkt2),
                                          vektorDifferenz(para.punkt4, para.punkt3)))
        return true;
    fehlerAnzeigen(29);
    return false;
}

bool TEuklidGeoR2::istDrachen(const TViereckR2& viereck)
{
    bool aufEinerGeraden = false;
    if (!dreiPunkteOhneFehler(viereck.punkt1, viereck.punkt2, viereck.punkt3, aufEinerGeraden))
        return false;
    if (!aufEinerGeraden) {
        const TVektorR2 &p1 = viereck.punkt1, &p2 = viereck.punkt2;
        const TVektorR2 &p3 = viereck.punkt3, &p4 = viereck.punkt4;
        // The axis of symmetry has to run through p1 and p3: the two sides meeting at p1 are
        // equal, and so are the two at p3. For (0;3), (1;2), (0;0), (-1;2) the squared lengths are
        // 2 and 2, then 5 and 5.
        if (laengenVergleich(p4, p1, p1, p2) == 0 && laengenVergleich(p3, p4, p2, p3) == 0)
            return true;
    }
    fehlerAnzeigen(30);
    return false;
}

std::unique_ptr<TListe> TEuklidGeoR2::rechteckToPolygon(const TRechteckR2& rechteck) const
{
    auto polygon = std::make_unique<TListe>();
    // The corners follow the boundary, with neighbours sharing one coordinate: (0;2) and (3;0)
    // give (0;2), (3;2), (3;0), (0;0). Nothing is validated here, so a rectangle that istRechteck
    // refuses yields coinciding corners.
    const TVektorR2 ecken[] = {
        rechteck.obenLinks,
        {rechteck.untenRechts.x, rechteck.obenLinks.y},
        rechteck.untenRechts,
        {rechteck.obenLinks.x, rechteck.untenRechts.y},
    };
    for (const TVektorR2& ecke : ecken)
        polygon->insertLast(new TTVektorR2(ecke));
    return polygon;
}

// ---- text forms -------------------------------------------------------------

std::string TEuklidGeoR2::geradeToStr(const TGeradeInKoordinaten& g) const
{
    std::string text;
    // A term with coefficient 0 is left out, and the plus sign appears only after an x term: 0, 2,
    // 4 gives "2*y = 4". Unlike in the ellipse equation, a coefficient of 1 is written out, as in
    // "1*x".
    if (g.a != 0)
        text = floatToDezimalStr(g.a) + "*x";
    if (g.b < 0)
        text += " "s + floatToDezimalStr(g.b) + "*y";
    else if (g.b > 0)
        text += (text.empty() ? ""s : " +"s) + floatToDezimalStr(g.b) + "*y";
    return text + " = " + floatToDezimalStr(g.c);
}

std::string TEuklidGeoR2::geradeToStr(const TGeradeR2& g, char r) const
{
    // r is the letter printed for the line's parameter, so a caller can give two lines different
    // letters.
    return "(x;y)="s + vektorToStr(g.ortsVektor) + "+" + r + "*" + vektorToStr(g.richtungsVektor);
}

std::string TEuklidGeoR2::geradeToStr(const TGeradeR2& g, char r, int nachkomma) const
{
    return "(x;y)="s + vektorToStr(g.ortsVektor, nachkomma) + "+" + r + "*" +
           vektorToStr(g.richtungsVektor, nachkomma);
}

std::string TEuklidGeoR2::kreisToStr(const TKreisR2& k) const
{
    return "((x;y)-"s + vektorToStr(k.mittelpunkt) + ")^2=" + floatToDezimalStr(k.radius) + "^2";
}

std::string TEuklidGeoR2::kreisToStr(const TKreisR2& k, int nachKomma) const
{
    // nachKomma applies to the centre only; the radius keeps the general format.
    return "((x;y)-"s + vektorToStr(k.mittelpunkt, nachKomma) + ")^2=" +
           floatToDezimalStr(k.radius) + "^2";
}

std::string TEuklidGeoR2::kreisToStr(const TKreisInKoordinaten& k) const
{
    // A circle has one coefficient for both squares, so k.a is passed twice; k.b and k.c become
    // the linear terms and k.d the right-hand side.
    return ellipseToStr(TEllipseInKoordinaten{k.a, k.a, k.b, k.c, k.d});
}

std::string TEuklidGeoR2::kreisToStr(const TKreisInKoordinaten& k, int nachKomma) const
{
    return ellipseToStr(TEllipseInKoordinaten{k.a, k.a, k.b, k.c, k.d}, nachKomma);
}

std::string TEuklidGeoR2::ellipseToStr(const TEllipseInKoordinaten& e) const
{
    return ellipsenGleichung(e, std::nullopt);
}

std::string TEuklidGeoR2::ellipseToStr(const TEllipseInKoordinaten& e, int nachKomma) const
{
    return ellipsenGleichung(e, nachKomma);
}

std::string TEuklidGeoR2::ellipseToStr(const TEllipseR2& e) const
{
    return "Ellipse mit dem Mittelpunkt "s + vektorToStr(e.mittelpunkt) + ", der Hauptachse " +
           floatToDezimalStr(e.a) + " und der Nebenachse " + floatToDezimalStr(e.b);
}

std::string TEuklidGeoR2::ellipseToStr(const TEllipseR2& e, int nachKomma) const
{
    // As with the circle, only the centre is rounded to nachKomma, not the axis lengths.
    return "Ellipse mit dem Mittelpunkt "s + vektorToStr(e.mittelpunkt, nachKomma) +
           ", der Hauptachse " + floatToDezimalStr(e.a) + " und der Nebenachse " +
           floatToDezimalStr(e.b);
}

std::string TEuklidGeoR2::streckeToStr(const TPunktePaarR2& s, int nachKomma) const
{
    std::string text = "[";
    text += vektorToStr(s.punkt1, nachKomma);
    text += ";";
    text += vektorToStr(s.punkt2, nachKomma);
    return text + "]";
}

bool TEuklidGeoR2::sindGleichgerichtet(const TVektorR2& p1, const TVektorR2& p2) const
{
    long double skalar = 0;
    // The order matters: skalar is read only after linearUnabhaengig has found the vectors
    // dependent. For (1;2) and (2;4) the factor between them is positive, for (1;2) and (-1;-2)
    // negative. The starting value 0 counts as not in the same direction.
    return !linearUnabhaengig(p1, p2, skalar) && skalar > 0;
}

// Starts as null, so it must be set before anything is called through it.
TEuklidGeoR2* euklidGeoR2 = nullptr;
