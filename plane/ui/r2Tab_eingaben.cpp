// Lines, circles and the ellipse from the tab's inputs: each input form is
// read and checked, turned into the engine's records and the drawing
// sheet's record, explained in the plane engine's step list, and its
// converted forms are written into the result grids.

#include "plane/ui/r2Tab.h"

#include "core/Utils.h"
#include "core/listClss.h"
#include "linalg2d/vektorR2clss.h"
#include "plane/zeichenblatt.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/stringgrid.h"

#include <QRadioButton>

namespace {

using B = TBerechnungR2;

// Hands a newly allocated TString to the step list. Nothing here frees it or keeps the pointer, so
// after the call only the list can reach it.
void zeile(TEuklidGeoR2& geo, const std::string& s)
{
    geo.geoListe.insertLast(new TString(s));
}

// Keeps the first n lines of the step list.
void schritteKuerzen(TEuklidGeoR2& geo, int n)
{
    // n is a count() taken from the same list before further steps were added, so it is never
    // negative and the conversion to the list's unsigned-style index type keeps its meaning.
    // Callers use the pair to drop the steps of a conversion whose result they still need.
    geo.geoListe.deleteAllN(static_cast<TListe::Word>(n));
}

std::string nr(int nummer)
{
    return std::to_string(nummer);
}

} // namespace

// Reads row 1 of the grid, columns 0 to anzahl-1; werte must have room for anzahl numbers. It
// stops at the first unreadable cell and returns false. The values read before that cell are then
// already in werte, while exakt is left as the caller passed it.
bool TR2Tab::koeffizientenLesen(TStringGrid* sGrid, int anzahl, long double* werte, TExakt& exakt)
{
    std::vector<long double> w;
    std::vector<std::optional<mpq_class>> q;
    for (int i = 0; i < anzahl; ++i) {
        // Declared inside the loop so that each cell starts without an exact value and cannot take
        // over the fraction of the cell before it.
        std::optional<mpq_class> e;
        if (!zahlLesen(sGrid->cells(i, 1).toStdString(), werte[i], e))
            return false;
        // Both vectors grow together, once per cell, so index i means the same coefficient in
        // either of them when exaktAnteil pairs the values with their fractions.
        w.push_back(werte[i]);
        q.push_back(std::move(e));
    }
    exakt = exaktAnteil(std::move(w), std::move(q));
    return true;
}

void TR2Tab::umwandlungstextGerade(const TGeradeR2& geradeR2, const TGeradeInKoordinaten& g)
{
    TR2Methoden::umwandlungstextGerade(geo(), geradeR2, g);
}

// ---- Lines ----

std::string TR2Tab::eingabeGeradeR2Ok(int nummer, bool eine, TGeradenDatenR2& g, TGeradeR2& g2)
{
    const TGeradenEingabe& e = gerade[nummer - 1];
    // Exactly one reader runs. The buttons are asked in a fixed order, and slope with intercept is
    // the form left over when none of the other four is checked. An empty string means success,
    // any other text is the error to show.
    std::string fehler;
    if (e.koordinaten->isChecked())
        fehler = eingabeGeradeKoordinatenOk(nummer, eine, g, g2);
    else if (e.vektoren->isChecked())
        fehler = eingabeGeradeVektorenOk(nummer, eine, g, g2);
    else if (e.punkte->isChecked())
        fehler = eingabeGeradePunkteOk(nummer, eine, g, g2);
    else if (e.punktSteigung->isChecked())
        fehler = eingabeGeradePunktSteigungOk(nummer, eine, g, g2);
    else
        fehler = eingabeGeradeSteigungAbschnittOk(nummer, eine, g, g2);
    if (nummer == 1)
        methoden().groupboxEingabegroessenSichtbar = true;
    groupBoxEingabegroessenZeigen(true);
    return fehler;
}

// Here the coordinate form ax+by=c is the typed one and the parametric form g2 is derived from it,
// the reverse of the vector and point forms. The kind and the colour are recorded before the
// result of reading is examined, so they are set in g even when an error is returned.
std::string TR2Tab::eingabeGeradeKoordinatenOk(int nummer, bool eine, TGeradenDatenR2& g, TGeradeR2& g2)
{
    long double w[3] = {};
    TExakt exakt;
    const bool gelesen = koeffizientenLesen(gerade[nummer - 1].koordinatenGrid, 3, w, exakt);
    // Sets the flag in both directions: an unreadable cell raises it, and a readable row clears it
    // again.
    eingabeFehlerSetzen(!gelesen);
    g.art = TEingabeArt::koord;
    g.farbe = nummer == 1 ? clBlack : clGreen;
    if (!gelesen)
        return lesefehler("Ungültige Eingabe bei den Koeffizienten der " + (eine ? std::string("Geraden") : nr(nummer) + ". Geraden"));
    g.gerade = {w[0], w[1], w[2], exakt};
    TEuklidGeoR2& geo = this->geo();
    // The engine leaves its reason in errorText. With two lines the prefix tells which one is
    // meant, so a rejected second line yields "2. Gerade: " followed by the reason; a single line
    // gets the bare reason.
    if (!geo.istGerade(g.gerade))
        return (eine ? std::string() : nr(nummer) + ". Gerade: ") + geo.errorText;
    // The heading goes in before the conversion, so that steps the engine adds to the list stand
    // below the line they belong to.
    if (!eine)
        zeile(geo, nr(nummer) + ". Gerade:");
    g2 = geo.geradeInKoordinatenToGeradeR2(g.gerade);
    zeile(geo, "Ergebnis: " + geo.geradeToStr(g2, nummer == 1 ? 'r' : 't'));
    if (koordinatenAusgabeAufgabe())
        geradenAusgabeR2(g2, StringGridR2ErgebnisVektoren1);
    return {};
}

// Column 1 holds the position vector and column 2 the direction vector, with x in row 1 and y in
// row 2; column 0 is not read. The values pass through the sheet's shared punktFeldR2, so whatever
// an earlier reader left in those slots is overwritten.
std::string TR2Tab::eingabeGeradeVektorenOk(int nummer, bool eine, TGeradenDatenR2& g, TGeradeR2& g2)
{
    const std::string suffix = eine ? " der Geraden" : " der " + nr(nummer) + ". Geraden";
    TStringGrid* grid = gerade[nummer - 1].vektorenGrid;
    TPunktFeldR2& feld = blatt().punktFeldR2;
    for (int c = 1; c < grid->colCount(); ++c) {
        long double x = 0;
        long double y = 0;
        std::optional<mpq_class> qx, qy;
        if (!zahlLesen(grid->cells(c, 1).toStdString(), x, qx) ||
            !zahlLesen(grid->cells(c, 2).toStdString(), y, qy)) {
            // The slots of the columns read so far have already changed at this point, but g and
            // g2 have not, since both are filled only after the loop.
            eingabeFehlerSetzen(true);
            return lesefehler((c == 1 ? "Ungültige Eingabe beim Ortsvektor" : "Ungültige Eingabe beim Richtungsvektor") +
                              suffix);
        }
        // Grid column c goes to slot c-1, so the position vector lands in slot 0 and the direction
        // in slot 1. mitExakt joins the floating-point pair with the fractions of the typed text,
        // if there are any.
        feld[static_cast<std::size_t>(c - 1)].v = TEuklidGeoR2::mitExakt({x, y}, qx, qy);
    }
    g2 = {feld[0].v, feld[1].v};
    TEuklidGeoR2& geo = this->geo();
    if (!geo.istGerade(g2))
        return (eine ? std::string() : nr(nummer) + ". Gerade: ") + geo.errorText;
    g.gerade = geo.geradeR2ToGeradeInKoordinaten(g2);
    g.art = TEingabeArt::vektoren;
    g.p1.v = g2.ortsVektor;
    // For the kind vektoren p2 carries the direction vector, not a second point on the line; for
    // the kind punkte it is a real point. Code that uses p2 has to look at art first. Accordingly
    // only p1 gets a name and a colour here.
    g.p2.v = g2.richtungsVektor;
    g.farbe = nummer == 1 ? clBlack : clGreen;
    g.p1.punktname = nummer == 1 ? "G" : "H";
    g.p1.farbe = clRed;
    umwandlungstextGerade(g2, g.gerade);
    if (koordinatenAusgabeAufgabe())
        geradenAusgabeR2(g.gerade);
    geradenAusgabeR2(g2, StringGridR2ErgebnisVektoren1);
    return {};
}

namespace {

// The explanation lines of the forms through points or with a slope.
std::string erste(bool eine, int nummer)
{
    return eine ? "Es wird zunächst die Parameterform der Geraden bestimmt."
                : "Es wird zunächst die Parameterform der " + nr(nummer) + ". Geraden bestimmt.";
}

// Returns only the beginning of a sentence; the callers add the point that was chosen and the
// closing verb.
std::string ortDerGeraden(bool eine, int nummer)
{
    return eine ? "Als Ortsvektor der Geraden" : "Als Ortsvektor der " + nr(nummer) + ". Geraden";
}

std::string richtungZweiPunkte(bool eine, int nummer, const std::string& r)
{
    return (eine ? std::string("Als Richtungsvektor der Geraden")
                 : "Als Richtungsvektor der " + nr(nummer) + ". Geraden") +
           " wird die Differenz zwischen den Ortsvektoren der beiden Punkte gewählt: " + r + ".";
}

// A line of slope m rises by m for every step of 1 to the right, so (1; m) is a direction of it:
// m=2 gives (1; 2).
std::string richtungSteigung(bool eine, int nummer, long double m)
{
    return (eine ? std::string("Als x-Koordinate des Richtungsvektors der Geraden")
                 : "Als x-Koordinate des Richtungsvektors der " + nr(nummer) + ". Geraden") +
           " wird 1 und als y-Koordinate die gegebene Steigung m=" + floatToDezimalStr(m) + " gewählt.";
}

} // namespace

// Turns two points into the parametric form by taking the first as position vector and the
// difference as direction: (1; 2) and (4; 8) give (1; 2) and (3; 6). The coordinate form is then
// converted from that.
std::string TR2Tab::eingabeGeradePunkteOk(int nummer, bool eine, TGeradenDatenR2& g, TGeradeR2& g2)
{
    const std::string suffix = eine ? " der Geraden" : " der " + nr(nummer) + ". Geraden";
    const char buchstabe = nummer == 1 ? 'G' : 'H';
    // The reader returns an empty string on success and otherwise a message, to which the suffix
    // adds the line concerned. The points themselves arrive in the sheet's punktFeldR2.
    const std::string lesen = tryStringGridR2PunkteToPunktFeldR2(gerade[nummer - 1].punkteGrid, buchstabe);
    if (!lesen.empty())
        return lesefehler(lesen + suffix);
    TEuklidGeoR2& geo = this->geo();
    const TVektorR2 p1 = blatt().punktFeldR2[0].v;
    const TVektorR2 p2 = blatt().punktFeldR2[1].v;
    g2.ortsVektor = p1;
    // The order of the arguments matters: second minus first, so the direction leads from the
    // first point to the second.
    g2.richtungsVektor = geo.vektorDifferenz(p2, p1);
    zeile(geo, erste(eine, nummer));
    zeile(geo, ortDerGeraden(eine, nummer) + " wird der Ortsvektor des Punktes " + geo.vektorToStr(g2.ortsVektor) +
                   " gewählt.");
    zeile(geo, richtungZweiPunkte(eine, nummer, geo.vektorToStr(g2.richtungsVektor)));
    zeile(geo, "Ergebnis: " + geo.geradeToStr(g2, 'r'));
    // The check comes after the explanation has been written, so the steps stay in the list even
    // when the engine rejects the line. Two equal points, for example, give the direction (0; 0)
    // and are still explained up to here.
    if (!geo.istGerade(g2))
        return (eine ? std::string() : nr(nummer) + ". Gerade: ") + geo.errorText;
    g.art = TEingabeArt::punkte;
    g.p1.v = p1;
    g.p2.v = p2;
    g.farbe = nummer == 1 ? clBlack : clGreen;
    g.p1.punktname = std::string(1, buchstabe) + "1";
    g.p2.punktname = std::string(1, buchstabe) + "2";
    g.p1.farbe = clRed;
    g.p2.farbe = clRed;
    g.gerade = geo.geradeR2ToGeradeInKoordinaten(g2);
    // Only the listed tasks show the converted forms of a line given by two points; for the others
    // the record g is filled but the result grids are left alone. The conversion is explained step
    // by step for geradeAngebenR2 alone. A new task that should show these forms has to be added
    // as a case.
    switch (berechnungR2) {
    case B::geradeAngebenR2:
    case B::berechneGeradeKreisR2:
    case B::berechneStreckeGeradeR2:
    case B::berechneGeradeEllipseR2:
    case B::berechnePunktGeradeR2:
    case B::berechnePunktHalbGeradeR2:
    case B::berechneStreckeHalbGeradeR2:
    case B::berechneHalbGeradeKreisR2:
    case B::berechneHalbGeradeEllipseR2:
        if (berechnungR2 == B::geradeAngebenR2)
            umwandlungstextGerade(g2, g.gerade);
        if (koordinatenAusgabeAufgabe())
            geradenAusgabeR2(g.gerade);
        geradenAusgabeR2(g2, StringGridR2ErgebnisVektoren1);
        break;
    default:
        break;
    }
    return {};
}

std::string TR2Tab::eingabeGeradeSteigungAbschnittOk(int nummer, bool eine, TGeradenDatenR2& g, TGeradeR2& g2)
{
    const std::string suffix = eine ? " der Geraden" : " der " + nr(nummer) + ". Geraden";
    const TGeradenEingabe& e = gerade[nummer - 1];
    long double m = 0;
    long double n = 0;
    std::optional<mpq_class> qm, qn;
    // The second field is read only if the first succeeded, so one run reports at most one of the
    // two. The field's name goes to tryEditEingabe as text, and the caller gets just the word
    // "Fehler" together with the flag fehlerGemeldet.
    if (!tryEditEingabe(e.steigung, "Steigung" + suffix, m, qm) ||
        !tryEditEingabe(e.abschnittEdit, "Achsenabschnitt" + suffix, n, qn)) {
        methoden().fehlerGemeldet = true;
        return "Fehler";
    }
    TEuklidGeoR2& geo = this->geo();
    // The slope and the intercept carry their exact values into the line.
    g2 = {TEuklidGeoR2::mitExakt({0, n}, mpq_class(0), qn), TEuklidGeoR2::mitExakt({1, m}, mpq_class(1), qm)};
    // The position and the direction are also put into the shared slots, as the vector form does,
    // here together with their colour.
    TPunktFeldR2& feld = blatt().punktFeldR2;
    feld[0].v = g2.ortsVektor;
    feld[0].farbe = clRed;
    feld[1].v = g2.richtungsVektor;
    feld[1].farbe = clRed;
    zeile(geo, erste(eine, nummer));
    zeile(geo, ortDerGeraden(eine, nummer) + " wird der Ortsvektor des Punktes (0; n)=" +
                   geo.vektorToStr(g2.ortsVektor) + " gewählt.");
    zeile(geo, richtungSteigung(eine, nummer, m));
    zeile(geo, "Ergebnis: " + geo.geradeToStr(g2, 'r'));
    // The coordinate form is built straight from the inputs instead of being converted from g2.
    // From y=mx+n follows -mx+y=n: m=2 and n=3 give {-2, 1, 3}, and the point (1; 5) fulfils it
    // with -2+5=3.
    g.gerade = {-m, 1, n};
    // The fraction of m is negated only if there is one; otherwise that entry stays empty while
    // the coefficient 1 is still exact. The order must match the values, a, b, c.
    g.gerade.exakt = exaktAnteil({-m, 1, n}, {qm ? std::optional<mpq_class>(-*qm) : std::nullopt, mpq_class(1), qn});
    zeile(geo, "Aus Steigung m und Achsenabschnitt n ergibt sich die Koordinatenform ax+by=c mit a=-m, b=1 und c=n");
    // Recorded as vektoren because p2 receives the direction (1; m). Its x-coordinate is 1, so it
    // can never be the zero vector, whatever slope was typed.
    g.art = TEingabeArt::vektoren;
    g.p1.v = g2.ortsVektor;
    g.p2.v = g2.richtungsVektor;
    g.farbe = nummer == 1 ? clBlack : clGreen;
    g.p1.punktname = nummer == 1 ? "G" : "H";
    g.p1.farbe = clRed;
    if (koordinatenAusgabeAufgabe())
        geradenAusgabeR2(g.gerade);
    geradenAusgabeR2(g2, StringGridR2ErgebnisVektoren1);
    return {};
}

std::string TR2Tab::eingabeGeradePunktSteigungOk(int nummer, bool eine, TGeradenDatenR2& g, TGeradeR2& g2)
{
    const std::string suffix = eine ? " der Geraden" : " der " + nr(nummer) + ". Geraden";
    const TGeradenEingabe& e = gerade[nummer - 1];
    long double m = 0;
    std::optional<mpq_class> qm;
    if (!tryEditEingabe(e.steigung, "Steigung" + suffix, m, qm)) {
        methoden().fehlerGemeldet = true;
        return "Fehler";
    }
    const char buchstabe = nummer == 1 ? 'G' : 'H';
    const std::string lesen = tryStringGridR2PunkteToPunktFeldR2(e.punkteGrid, buchstabe);
    if (!lesen.empty())
        return lesefehler(lesen + suffix);
    TEuklidGeoR2& geo = this->geo();
    TPunktFeldR2& feld = blatt().punktFeldR2;
    // Only slot 0 is used as input. It is copied by value, and slot 1 is overwritten further down
    // with the direction, so that the slots hold the same pair as after the other vector-based
    // forms.
    const TVektorR2 p = feld[0].v;
    g2.ortsVektor = p;
    feld[0].farbe = clRed;
    zeile(geo, erste(eine, nummer));
    zeile(geo, ortDerGeraden(eine, nummer) + " wird der Ortsvektor des Punktes " + geo.vektorToStr(p) + " gewählt.");
    // The x-coordinate is fixed at 1 and exact, the y-coordinate is the slope with its fraction if
    // it has one. A line parallel to the y-axis therefore cannot be described in this form.
    g2.richtungsVektor = TEuklidGeoR2::mitExakt({1, m}, mpq_class(1), qm);
    feld[1].v = g2.richtungsVektor;
    feld[1].farbe = clRed;
    zeile(geo, richtungSteigung(eine, nummer, m));
    zeile(geo, "Ergebnis: " + geo.geradeToStr(g2, 'r'));
    g.art = TEingabeArt::vektoren;
    g.p1.v = p;
    g.p2.v = g2.richtungsVektor;
    g.farbe = nummer == 1 ? clBlack : clGreen;
    g.p1.punktname = std::string(1, buchstabe);
    g.p1.farbe = clRed;
    g.gerade = geo.geradeR2ToGeradeInKoordinaten(g2);
    if (koordinatenAusgabeAufgabe())
        geradenAusgabeR2(g.gerade);
    geradenAusgabeR2(g2, StringGridR2ErgebnisVektoren1);
    return {};
}

// ---- Circles ----

void TR2Tab::kreisNameUndFarbe(int nummer, TKreisDaten& k) const
{
    k.kreisname = nummer == 1 ? "M" : "M2";
    k.farbe = nummer == 1 ? clMaroon : clFuchsia;
}

// Runs the reader of the checked form and then settles whether the group box is shown. Three
// points are the form used when no other button is checked. loesungsText reaches only the chord
// and three-point forms, which can cut the conversion steps from the list.
std::string TR2Tab::eingabeKreisR2OK(int nummer, bool einer, TKreisInKoordinaten& kreisK, TKreisDaten& k,
                                     TTextAusgabe loesungsText)
{
    const TKreisEingabeFelder& e = kreis[nummer - 1];
    std::string fehler;
    // Starts as true and is cleared by the two forms that read no point on the circle, centre with
    // radius and coordinates.
    bool punktForm = true;
    if (e.mittelpunktsform->isChecked()) {
        fehler = eingabeKreisMitteRadiusOk(nummer, einer, kreisK, k);
        punktForm = false;
    } else if (e.koordinatenform->isChecked()) {
        fehler = eingabeKreisKoordinatenOk(nummer, einer, kreisK, k);
        punktForm = false;
    } else if (e.mittelpunktPunkt->isChecked()) {
        fehler = eingabeKreisMittePunktOk(nummer, einer, kreisK, k);
    } else if (e.sehneWinkel->isChecked()) {
        fehler = eingabeKreisSehneWinkelOk(nummer, einer, kreisK, k, loesungsText);
    } else if (e.sehneRadius->isChecked()) {
        fehler = eingabeKreisSehneRadiusOk(nummer, einer, kreisK, k, loesungsText);
    } else {
        fehler = eingabeKreisDreiPunkteOk(nummer, einer, kreisK, k, loesungsText);
    }
    if (punktForm) {
        groupBoxEingabegroessenZeigen(true);
        if (nummer == 1)
            methoden().groupboxEingabegroessenSichtbar = true;
    } else if (nummer == 1 || !methoden().groupboxEingabegroessenSichtbar) {
        // Circle 1 may always hide the box, circle 2 only if the flag is not set. With circle 1
        // given by three points and circle 2 by centre and radius the box therefore stays visible.
        // This relies on object 1 being read before object 2.
        groupBoxEingabegroessenZeigen(false);
    }
    return fehler;
}

std::string TR2Tab::eingabeKreisMitteRadiusOk(int nummer, bool einer, TKreisInKoordinaten& kreisK, TKreisDaten& k)
{
    const TKreisEingabeFelder& e = kreis[nummer - 1];
    const std::string kreisText = einer ? std::string("Kreises") : nr(nummer) + ". Kreises";
    if (!tryStringGridR2MittelpunktToVektorR2(e.mittelpunktGrid))
        return lesefehler("Ungültige Eingabe beim Mittelpunkt des " + kreisText);
    long double r = 0;
    std::optional<mpq_class> qr;
    // Written as !(r > 0) so that a value that is not a number is rejected along with zero and
    // negative radii; r <= 0 would let it through.
    if (!zahlLesen(e.radius->text().toStdString(), r, qr) || !(r > 0)) {
        eingabeFehlerSetzen(true);
        return lesefehler("Ungültige Eingabe beim Radius des " + kreisText);
    }
    k.kr = {blatt().punktFeldR2[0].v, r, exaktAnteil({r}, {qr})};
    k.art = TKreisEingabe::krMitteRadius;
    kreisNameUndFarbe(nummer, k);
    kreisK = geo().kreisR2ToKreisInKoordinaten(k.kr);
    // The output call carries no circle number, so two circles could not be told apart in it; the
    // two-circle task skips it here.
    if (berechnungR2 != B::berechneZweiKreiseR2)
        kreisAusgabeR2(kreisK);
    return {};
}

std::string TR2Tab::eingabeKreisKoordinatenOk(int nummer, bool einer, TKreisInKoordinaten& kreisK, TKreisDaten& k)
{
    long double w[4] = {};
    TExakt exakt;
    const bool gelesen = koeffizientenLesen(kreis[nummer - 1].koordinatenGrid, 4, w, exakt);
    eingabeFehlerSetzen(!gelesen);
    if (!gelesen)
        return lesefehler("Ungültige Eingabe bei den Koeffizienten des " +
               (einer ? std::string("Kreises") : nr(nummer) + ". Kreises"));
    kreisK = {w[0], w[1], w[2], w[3], exakt};
    TEuklidGeoR2& geo = this->geo();
    // The conversion is also the check: coefficients that describe no circle show up only in
    // errorText. That works because the text is cleared at the start of each computation. k.kr has
    // been assigned by then, so after an error it must not be used.
    k.kr = geo.kreisInKoordinatenToKreisR2(kreisK);
    if (!geo.errorText.empty())
        return einer ? geo.errorText : "Fehler beim " + nr(nummer) + ". Kreis: " + geo.errorText;
    k.art = TKreisEingabe::krKoeff;
    kreisNameUndFarbe(nummer, k);
    if (berechnungR2 != B::berechneZweiKreiseR2)
        kreisAusgabeR2(k.kr);
    return {};
}

// Common ending of the three-point and chord forms. It expects k.kr to be computed already and the
// points still to be in punktFeldR2, so no other reader may run in between. anzahl is at most 3,
// the number of points listed in the array.
void TR2Tab::kreisAusPunktenAbschliessen(int nummer, int anzahl, TKreisEingabe art, TKreisInKoordinaten& kreisK,
                                         TKreisDaten& k, TTextAusgabe loesungsText)
{
    const TPunktFeldR2& feld = blatt().punktFeldR2;
    TPunkt* punkte[] = {&k.k1, &k.k2, &k.k3};
    for (int i = 0; i < anzahl; ++i) {
        *punkte[i] = feld[static_cast<std::size_t>(i)];
        punkte[i]->farbe = clRed;
        punkte[i]->punktname = (nummer == 1 ? "K" : "L") + nr(i + 1);
    }
    k.art = art;
    kreisNameUndFarbe(nummer, k);
    TEuklidGeoR2& geo = this->geo();
    // Remembers the length of the list before the conversion. If it is 5 and the conversion adds 4
    // steps, nurMittelPunktsForm cuts the list back to 5, while kreisK keeps the computed result.
    const int n = geo.geoListe.count();
    kreisK = geo.kreisR2ToKreisInKoordinaten(k.kr);
    if (loesungsText == TTextAusgabe::nurMittelPunktsForm)
        schritteKuerzen(geo, n);
    if (berechnungR2 != B::berechneZweiKreiseR2) {
        kreisAusgabeR2(kreisK);
        kreisAusgabeR2(k.kr);
    }
}

std::string TR2Tab::eingabeKreisDreiPunkteOk(int nummer, bool einer, TKreisInKoordinaten& kreisK, TKreisDaten& k,
                                             TTextAusgabe loesungsText)
{
    const std::string suffix = einer ? " des Kreises" : " des " + nr(nummer) + ". Kreises";
    const char buchstabe = nummer == 1 ? 'K' : 'L';
    const std::string lesen = tryStringGridR2PunkteToPunktFeldR2(kreis[nummer - 1].punkteGrid, buchstabe);
    if (!lesen.empty())
        return lesefehler(lesen + suffix);
    TEuklidGeoR2& geo = this->geo();
    // Written only after the points were read, so unreadable input leaves no heading in the list
    // without steps under it.
    if (!einer)
        zeile(geo, nr(nummer) + ". Kreis:");
    TPunktFeldR2& feld = blatt().punktFeldR2;
    k.kr = geo.erzeugeKreis(feld[0].v, feld[1].v, feld[2].v);
    if (!geo.errorText.empty())
        return (einer ? std::string() : nr(nummer) + ". Kreis: ") + geo.errorText;
    kreisAusPunktenAbschliessen(nummer, 3, TKreisEingabe::krDreiPunkte, kreisK, k, loesungsText);
    return {};
}

std::string TR2Tab::eingabeKreisMittePunktOk(int nummer, bool einer, TKreisInKoordinaten& kreisK, TKreisDaten& k)
{
    const TKreisEingabeFelder& e = kreis[nummer - 1];
    const std::string suffix = einer ? " des Kreises" : " des " + nr(nummer) + ". Kreises";
    if (!tryStringGridR2MittelpunktToVektorR2(e.mittelpunktGrid))
        return lesefehler("Ungültige Eingabe beim Mittelpunkt " + suffix);
    // Has to be a copy. The next reader uses the same slot, and through a reference m and p would
    // both be the circle point, so the test for different points would reject every input.
    const TVektorR2 m = blatt().punktFeldR2[0].v;
    const char buchstabe = nummer == 1 ? 'K' : 'L';
    const std::string lesen = tryStringGridR2PunkteToPunktFeldR2(e.punkteGrid, buchstabe);
    if (!lesen.empty())
        return lesefehler(lesen + suffix);
    // The reader has put the circle point into slot 1, over the centre.
    const TVektorR2 p = blatt().punktFeldR2[0].v;
    TEuklidGeoR2& geo = this->geo();
    if (geo.sindIdentisch(m, p))
        return "Mittelpunkt und Punkt des " +
               (einer ? std::string("Kreises müssen verschieden sein")
                      : nr(nummer) + ". Kreises müssen verschieden sein");
    // The returned distance is not needed; the call is made for the steps it writes to the list,
    // which explain the radius.
    geo.abstandZweiPunkte(m, p);
    k.kr = geo.kreisDurchPunkt(m, p);
    k.k.v = p;
    k.k.farbe = clRed;
    k.k.punktname = std::string(1, buchstabe);
    k.art = TKreisEingabe::krMittePunkt;
    kreisNameUndFarbe(nummer, k);
    kreisK = geo.kreisR2ToKreisInKoordinaten(k.kr);
    if (berechnungR2 != B::berechneZweiKreiseR2)
        kreisAusgabeR2(kreisK);
    return {};
}

// Takes a chord and its central angle. Geometrically the radius is half the chord divided by the
// sine of half the angle: a chord of length 6 gives radius 6 for 60 degrees and radius 3 for 180
// degrees.
std::string TR2Tab::eingabeKreisSehneWinkelOk(int nummer, bool einer, TKreisInKoordinaten& kreisK, TKreisDaten& k,
                                              TTextAusgabe loesungsText)
{
    const TKreisEingabeFelder& e = kreis[nummer - 1];
    const std::string suffix = einer ? " des Kreises" : " des " + nr(nummer) + ". Kreises";
    long double w = 0;
    // Angles above 0 and up to 180 degrees are accepted; at 180 the chord is a diameter. The angle
    // is read without an exact fraction, unlike the radius in the other forms.
    if (!zahlLesen(e.winkel->text().toStdString(), w) || !(w > 0) || w > 180) {
        eingabeFehlerSetzen(true);
        return lesefehler("Ungültige Eingabe beim Mittenwinkel " + suffix);
    }
    const char buchstabe = nummer == 1 ? 'K' : 'L';
    const std::string lesen = tryStringGridR2PunkteToPunktFeldR2(e.punkteGrid, buchstabe);
    if (!lesen.empty())
        return lesefehler(lesen + suffix);
    TEuklidGeoR2& geo = this->geo();
    if (!einer)
        zeile(geo, nr(nummer) + ". Kreis:");
    TPunktFeldR2& feld = blatt().punktFeldR2;
    // Two vectors and a plain number select the overload for the central angle. The radius variant
    // takes a point pair and a TZahlExakt instead, so changing the argument types here changes the
    // meaning of the number.
    k.kr = geo.erzeugeKreis(feld[0].v, feld[1].v, w);
    if (!geo.errorText.empty())
        return (einer ? std::string() : nr(nummer) + ". Kreis: ") + geo.errorText;
    kreisAusPunktenAbschliessen(nummer, 2, TKreisEingabe::krSehneWinkel, kreisK, k, loesungsText);
    return {};
}

std::string TR2Tab::eingabeKreisSehneRadiusOk(int nummer, bool einer, TKreisInKoordinaten& kreisK, TKreisDaten& k,
                                              TTextAusgabe loesungsText)
{
    const TKreisEingabeFelder& e = kreis[nummer - 1];
    const std::string suffix = einer ? " des Kreises" : " des " + nr(nummer) + ". Kreises";
    long double r = 0;
    std::optional<mpq_class> qr;
    if (!zahlLesen(e.radius->text().toStdString(), r, qr) || !(r > 0)) {
        eingabeFehlerSetzen(true);
        return lesefehler("Ungültige Eingabe beim Radius " + suffix);
    }
    const TZahlExakt radius{r, qr};
    const char buchstabe = nummer == 1 ? 'K' : 'L';
    const std::string lesen = tryStringGridR2PunkteToPunktFeldR2(e.punkteGrid, buchstabe);
    if (!lesen.empty())
        return lesefehler(lesen + suffix);
    TEuklidGeoR2& geo = this->geo();
    TPunktFeldR2& feld = blatt().punktFeldR2;
    // The distance serves only the text of a possible error, but computing it adds steps to the
    // list. They are removed straight away so that they do not appear in the explanation.
    const int vorher = geo.geoListe.count();
    const long double s = geo.abstandZweiPunkte(feld[0].v, feld[1].v) / 2;
    schritteKuerzen(geo, vorher);
    std::string text;
    // Half the chord against the radius, decided on the typed points.
    if (geo.abstandVergleich(feld[0].v, feld[1].v, radius, radius, 1) > 0) {
        text = "Der Radius muss mindestens " + floatToDezimalStr(s) + " groß sein";
    } else {
        if (!einer)
            zeile(geo, nr(nummer) + ". Kreis:");
        k.kr = geo.erzeugeKreis(TPunktePaarR2{feld[0].v, feld[1].v}, radius);
        text = geo.errorText;
    }
    // Both failures, a radius that is too small and an error of the engine, end here and get the
    // same prefix.
    if (!text.empty())
        return (einer ? std::string() : nr(nummer) + ". Kreis: ") + text;
    kreisAusPunktenAbschliessen(nummer, 2, TKreisEingabe::krSehneRadius, kreisK, k, loesungsText);
    return {};
}

// ---- Ellipse ----

std::string TR2Tab::eingabeEllipseR2Ok(TEllipseInKoordinaten& ellipse, TEllipsenDaten& e, TTextAusgabe loesungsText)
{
    if (RadioButtonR2EllipseMittelpunktsform->isChecked())
        return eingabeEllipseMitteAchsenOk(ellipse, e, loesungsText);
    if (RadioButtonR2EllipseKoordinatenform->isChecked())
        return eingabeEllipseKoordinatenOk(ellipse, e, loesungsText);
    return eingabeEllipseBrennpunkteOk(ellipse, e, loesungsText);
}

namespace {

void brennpunkteSetzen(TEllipsenDaten& e, const TEllipseInBrennpunktForm& brenn)
{
    e.f1.v = brenn.f1;
    e.f2.v = brenn.f2;
    e.f1.farbe = e.f2.farbe = clGreen;
    e.f1.punktname = "F1";
    e.f2.punktname = "F2";
}

} // namespace

std::string TR2Tab::eingabeEllipseMitteAchsenOk(TEllipseInKoordinaten& ellipse, TEllipsenDaten& e,
                                                TTextAusgabe loesungsText)
{
    long double a = 0;
    long double b = 0;
    std::optional<mpq_class> qa, qb;
    if (!tryStringGridR2MittelpunktToVektorR2(StringGridR2EllipseMittelpunkt) ||
        !zahlLesen(LabeledEditR2EllipseAchseA->text().toStdString(), a, qa) ||
        !zahlLesen(LabeledEditR2EllipseAchseB->text().toStdString(), b, qb)) {
        eingabeFehlerSetzen(true);
        return lesefehler("Ungültige Eingabe bei den Angaben der Ellipse");
    }
    // Readable numbers still have to be positive; the form !(a > 0) also catches a value that is
    // not a number.
    if (!(a > 0) || !(b > 0))
        return "Halbachsen einer Ellipse müssen positiv sein";
    TEuklidGeoR2& geo = this->geo();
    e.ellips = {blatt().punktFeldR2[0].v, a, b, exaktAnteil({a, b}, {qa, qb})};
    // Each conversion gets its own mark in the list. The steps to the coordinate form are dropped
    // only for nurMittelPunktsForm, those to the focus form are kept only for alleFormen. The mark
    // is taken anew for the second conversion because the first may have lengthened the list.
    int n = geo.geoListe.count();
    ellipse = geo.ellipseR2ToEllipseInKoordinaten(e.ellips);
    if (loesungsText == TTextAusgabe::nurMittelPunktsForm)
        schritteKuerzen(geo, n);
    n = geo.geoListe.count();
    const TEllipseInBrennpunktForm brenn = geo.ellipseR2ToEllipseInBrennpunktForm(e.ellips);
    if (loesungsText != TTextAusgabe::alleFormen)
        schritteKuerzen(geo, n);
    brennpunkteSetzen(e, brenn);
    e.art = TEllipsenEingabe::elMitteAchsen;
    ellipsenAusgabeR2(ellipse);
    ellipsenAusgabeR2(brenn);
    return {};
}

std::string TR2Tab::eingabeEllipseKoordinatenOk(TEllipseInKoordinaten& ellipse, TEllipsenDaten& e,
                                                TTextAusgabe loesungsText)
{
    long double w[5] = {};
    TExakt exakt;
    const bool gelesen = koeffizientenLesen(StringGridR2EllipseKoordinaten, 5, w, exakt);
    eingabeFehlerSetzen(!gelesen);
    if (!gelesen)
        return lesefehler("Ungültige Eingabe bei den Koeffizienten der Ellipse");
    ellipse = {w[0], w[1], w[2], w[3], w[4], exakt};
    TEuklidGeoR2& geo = this->geo();
    int n = geo.geoListe.count();
    e.ellips = geo.ellipseInKoordinatenToEllipseR2(ellipse);
    // The steps are cut before errorText is examined, so with nurKoordinatenForm they are gone
    // even when the coefficients turn out not to describe an ellipse.
    if (loesungsText == TTextAusgabe::nurKoordinatenForm)
        schritteKuerzen(geo, n);
    if (!geo.errorText.empty())
        return geo.errorText;
    n = geo.geoListe.count();
    const TEllipseInBrennpunktForm brenn = geo.ellipseR2ToEllipseInBrennpunktForm(e.ellips);
    if (loesungsText != TTextAusgabe::alleFormen)
        schritteKuerzen(geo, n);
    brennpunkteSetzen(e, brenn);
    e.art = TEllipsenEingabe::elKoeff;
    ellipsenAusgabeR2(e.ellips);
    ellipsenAusgabeR2(brenn);
    return {};
}

std::string TR2Tab::eingabeEllipseBrennpunkteOk(TEllipseInKoordinaten& ellipse, TEllipsenDaten& e,
                                                TTextAusgabe loesungsText)
{
    const std::string lesen = tryStringGridR2PunkteToPunktFeldR2(StringGridR2EllipseBrennPunkte, 'F');
    if (!lesen.empty())
        return lesefehler(lesen + " der Ellipse");
    long double a = 0;
    std::optional<mpq_class> qa;
    // Only readability is checked here. Whether the length suits the two foci is left to
    // erzeugeEllipse, which reports through errorText.
    if (!zahlLesen(LabeledEditR2EllipseAchseA->text().toStdString(), a, qa)) {
        eingabeFehlerSetzen(true);
        return lesefehler("Ungültige Eingabe bei der Hauptachse");
    }
    TEuklidGeoR2& geo = this->geo();
    TPunktFeldR2& feld = blatt().punktFeldR2;
    TEllipseInBrennpunktForm brenn = geo.erzeugeEllipse(feld[0].v, feld[1].v, a);
    if (!geo.errorText.empty())
        return geo.errorText;
    // The typed fraction is attached only if the engine kept the typed number as its a. If it
    // returned a different value, the fraction would belong to another number, so the exact part
    // is left empty.
    brenn.exakt = exaktAnteil({brenn.a}, {brenn.a == a ? qa : std::nullopt});
    // Marked after erzeugeEllipse, so the steps of the construction itself stay. The two
    // conversions that follow are cut together.
    const int n = geo.geoListe.count();
    e.ellips = geo.ellipseInBrennpunktformToEllipseR2(brenn);
    ellipse = geo.ellipseR2ToEllipseInKoordinaten(e.ellips);
    if (loesungsText == TTextAusgabe::nurMittelPunktsForm)
        schritteKuerzen(geo, n);
    brennpunkteSetzen(e, brenn);
    e.art = TEllipsenEingabe::elBrennPunkte;
    ellipsenAusgabeR2(ellipse);
    ellipsenAusgabeR2(e.ellips);
    return {};
}
