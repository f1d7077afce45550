// The readers of the space-geometry tab: grid cells into the scene's work
// points, and lines, planes, spheres, circles, the n-gon, the cone and
// segments into the scene's slots, with their checks, their worked steps
// and their German messages.

#include "view3d/ui/r3Tab.h"

#include "core/Utils.h"
#include "core/eingabeZahl.h"
#include "core/listClss.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "space/vektorR3clss.h"
#include "view3d/ui/dreiDFormular.h"

#include <QGroupBox>
#include <QRadioButton>

#include <cmath>

namespace {

using B = TBerechnungR3;
using A = TEingabeArt;

std::string nr(int n)
{
    return std::to_string(n);
}


// The name of vector column c of a grid with spalten columns and the
// letter, enclosed in double quotes where the grid's kind says so.
std::string vektorName(int spalten, char buchstabe, int c, bool drachen)
{
    const auto gequotet = [](const std::string& s) { return "\"" + s + "\""; };
    // A grid keeps its row headings in column 0, so spalten is one more than the number of
    // vectors: two columns hold one vector, four hold three. The letter then tells which role the
    // vector has. Combinations without a special name leave the switch by break and reach the
    // general letter-plus-number rule below it.
    switch (spalten) {
    case 2:
        if (buchstabe == 'V')
            return gequotet("Richt");
        if (buchstabe == 'N')
            return "Normal";
        return std::string(1, buchstabe);
    case 3:
        if (buchstabe == 'V')
            return gequotet("Richt" + nr(c));
        if (buchstabe == 'R')
            return gequotet(c == 1 ? "Ort" : "Richt");
        if (buchstabe == 'H')
            return gequotet(c == 1 ? "Ort" : "Normal");
        break;
    case 4:
        // For a plane in parametric form column 1 is the position vector and the directions count
        // from 1 again, hence c - 1: column 3 of an 'R' grid is reported as "Richt2".
        if (buchstabe == 'R')
            return gequotet(c == 1 ? std::string("Ort") : "Richt" + nr(c - 1));
        if (buchstabe == 'S')
            return gequotet(c == 1 ? std::string(drachen ? "Ort (B)" : "Ort (A)") : "Spann" + nr(c - 1));
        break;
    default:
        break;
    }
    // The fallback for grids of two to four vectors: 'V' with spalten 4 and c 2 gives V2, without
    // quotes. Any other width ends in an empty name, so the message then stops after the word
    // "Vektor".
    if (spalten >= 3 && spalten <= 5)
        return std::string(1, buchstabe) + nr(c);
    return {};
}

} // namespace

// Parses one number and fills x, and q where the caller passed one, only when the text was read
// completely; on failure both keep their old values. If the parser has a message of its own for
// the kind of failure, its pointer is kept in zahlMeldung, where eingabeMeldung finds it later. A
// failure without such a message leaves an earlier one standing, so zahlMeldung has to be reset
// before each calculation, as BitBtnR3BerechneClick does.
bool TR3Tab::zahlLesen(const QString& text, long double& x, std::optional<mpq_class>* q)
{
    TEingabeZahl zahl;
    const TEingabeLesung lesung = eingabeZahlLesen(text.toStdString(), zahl);
    if (lesung != TEingabeLesung::gelesen) {
        if (const char* m = eingabeLesungMeldung(lesung))
            zahlMeldung = m;
        return false;
    }
    x = zahl.wert;
    if (q)
        *q = std::move(zahl.exakt);
    return true;
}

// The number parser's message is more precise than a reader's text and replaces it, but only when
// there is an error to report. An empty fehler stays empty even if zahlMeldung is set, so callers
// can go on testing the result for emptiness.
std::string TR3Tab::eingabeMeldung(const std::string& fehler) const
{
    return zahlMeldung != nullptr && !fehler.empty() ? std::string(zahlMeldung) : fehler;
}

bool TR3Tab::zelleLesen(TStringGrid* g, int c, int r, long double& x, std::optional<mpq_class>* q)
{
    return zahlLesen(g->cells(c, r), x, q);
}

// ---- Grid readers ----

std::string TR3Tab::tryStringGridR3VektorenToVektorR3Feld(TStringGrid* sGrid, char buchstabe)
{
    // Vectors stand in columns, with their x, y and z in rows 1 to 3; row 0 and column 0 are
    // skipped as headings. Column c goes to feld[c - 1], the shared work points, and overwrites
    // what the previous reader left there. A bad cell ends the reading at once, so the vectors
    // before it are already stored while the later places still hold old values.
    TVektorR3Feld& feld = szene().vektorR3Feld;
    for (int c = 1; c < sGrid->colCount(); ++c) {
        long double w[3];
        std::optional<mpq_class> q[3];
        for (int r = 1; r <= 3; ++r)
            if (!zelleLesen(sGrid, c, r, w[r - 1], &q[r - 1])) {
                // The flag is only raised here and not lowered on success, unlike in the readers
                // of the midpoint and of the coefficients, which write it both ways.
                eingabeFehlerSetzen(true);
                return "Ungültige Eingabe beim Vektor " +
                       vektorName(sGrid->colCount(), buchstabe, c, berechnungR3 == B::berechneDrachenR3);
            }
        // The field is not enlarged: a column beyond its size is still read and checked, but its
        // vector is dropped. The exact values travel along with the rounded ones, so later steps
        // can calculate with fractions where the input allowed it.
        if (static_cast<std::size_t>(c) <= feld.size())
            feld[static_cast<std::size_t>(c - 1)] = {w[0], w[1], w[2], exaktAnteil({w[0], w[1], w[2]}, {q[0], q[1], q[2]})};
    }
    return {};
}

std::string TR3Tab::tryStringGridR3PunkteToVektorR3Feld(TStringGrid* sGrid, char bezeichnung)
{
    // The counterpart for points, which stand in rows: row r, columns 1 to 3, goes to feld[r - 1].
    // The letter bezeichnung matters only for the error message; it has no influence on what is
    // read or where it is stored.
    TVektorR3Feld& feld = szene().vektorR3Feld;
    for (int r = 1; r < sGrid->rowCount(); ++r) {
        long double w[3];
        std::optional<mpq_class> q[3];
        for (int c = 1; c <= 3; ++c)
            if (!zelleLesen(sGrid, c, r, w[c - 1], &q[c - 1])) {
                eingabeFehlerSetzen(true);
                std::string name;
                // Two rows mean one point below the heading, so the bare letter is enough. 'A'
                // counts through the alphabet, row 3 giving C; 'T' stands for segment ends, row 2
                // giving "P2 der Strecke"; any other letter gets the row number, such as G2.
                if (sGrid->rowCount() == 2)
                    name = std::string(1, bezeichnung);
                else if (bezeichnung == 'A')
                    name = std::string(1, static_cast<char>('A' + r - 1));
                else if (bezeichnung == 'T')
                    name = "P" + nr(r) + " der Strecke";
                else
                    name = std::string(1, bezeichnung) + nr(r);
                return "Ungültige Eingabe beim Punkt " + name;
            }
        if (static_cast<std::size_t>(r) <= feld.size())
            feld[static_cast<std::size_t>(r - 1)] = {w[0], w[1], w[2], exaktAnteil({w[0], w[1], w[2]}, {q[0], q[1], q[2]})};
    }
    return {};
}

std::string TR3Tab::tryStringGridR3KoordinatenToVektorR3Feld(TStringGrid* sGrid, char bezeichnung, std::string& art)
{
    // Which cells are filled decides the pattern, and the pattern decides which cells are read.
    // With all three given it is "xyz"; with x and z only, "xz". If fewer than two are filled, the
    // chosen pattern contains a blank cell, and it is zelleLesen's refusal of that cell which
    // leads to the message about two or three coordinates.
    const auto gegeben = [sGrid](int c) { return !sGrid->cells(c, 1).trimmed().isEmpty(); };
    std::string neu;
    if (gegeben(1) && gegeben(2) && gegeben(3))
        neu = "xyz";
    else if (gegeben(1) && gegeben(2))
        neu = "xy";
    else if (gegeben(1))
        neu = "xz";
    else
        neu = "yz";
    // The work goes on in a copy of the first work point, reached through pointers to its
    // components. The scene's point and art are written only after every needed cell has been
    // read, so a failed input leaves both as they were.
    TVektorR3 p = szene().vektorR3Feld[0];
    long double* komponente[] = {&p.x, &p.y, &p.z};
    // Coordinates not given keep the value (and exact value) they had.
    std::optional<mpq_class> q[3];
    for (std::size_t i = 0; i < 3; ++i)
        q[i] = exaktWert(p.exakt, i, *komponente[i]);
    for (int c = 1; c <= 3; ++c) {
        // The column is turned into its axis letter, column 2 into 'y', and skipped if the pattern
        // lacks it: with "xz" the y cell is not read and p.y keeps its earlier value.
        const char achse = static_cast<char>('x' + c - 1);
        if (neu.find(achse) == std::string::npos)
            continue;
        if (!zelleLesen(sGrid, c, 1, *komponente[c - 1], &q[c - 1]))
            return "Beim Punkt " + std::string(1, bezeichnung) + " müssen zwei oder drei Koordinaten angegeben werden";
    }
    // The exact part is rebuilt from all three components, since it has to match the mixture of
    // newly read and kept coordinates.
    p.exakt = exaktAnteil({p.x, p.y, p.z}, {q[0], q[1], q[2]});
    art = neu;
    szene().vektorR3Feld[0] = p;
    return {};
}

bool TR3Tab::tryStringGridR3MittelpunktToVektorR3(TStringGrid* sGrid)
{
    // This grid has no heading column: the coordinates stand in row 1, columns 0 to 2, whereas the
    // point grids start at column 1. The result goes to the first work point, which the vector and
    // point readers also use, so a caller that reads more must copy the midpoint first. The error
    // flag is set or cleared according to the outcome.
    long double w[3];
    std::optional<mpq_class> q[3];
    bool ok = true;
    for (int c = 0; c < 3 && ok; ++c)
        ok = zelleLesen(sGrid, c, 1, w[c], &q[c]);
    eingabeFehlerSetzen(!ok);
    if (ok)
        szene().vektorR3Feld[0] = {w[0], w[1], w[2], exaktAnteil({w[0], w[1], w[2]}, {q[0], q[1], q[2]})};
    return ok;
}

bool TR3Tab::koeffizientenLesen(TStringGrid* sGrid, int anzahl, long double* werte, TExakt& exakt)
{
    // Reads row 1 from column 0 on; werte must have room for anzahl numbers. On failure the
    // coefficients before the bad cell are already in werte, but exakt is untouched, so the caller
    // must not use the pair after false. Success clears the error flag, even one raised by an
    // earlier reader, which is why callers return at their first error.
    std::vector<long double> w;
    std::vector<std::optional<mpq_class>> q;
    for (int c = 0; c < anzahl; ++c) {
        std::optional<mpq_class> qc;
        if (!zelleLesen(sGrid, c, 1, werte[c], &qc)) {
            eingabeFehlerSetzen(true);
            return false;
        }
        w.push_back(werte[c]);
        q.push_back(std::move(qc));
    }
    exakt = exaktAnteil(std::move(w), std::move(q));
    eingabeFehlerSetzen(false);
    return true;
}

// Showing the box is also remembered in groupboxEingabegroessenSichtbar, hiding it does not reset
// that mark. The reader of the second sphere needs the mark to know whether an object before it
// wanted the box; BitBtnR3ZeichneClick clears it at the end.
void TR3Tab::eingabeGroessenZeigen(bool zeigen)
{
    fenster().GroupBoxEingabeGroessen->setVisible(zeigen);
    if (zeigen)
        methoden().groupboxEingabegroessenSichtbar = true;
}

// ---- Lines ----

std::string TR3Tab::geradeLesen(int nummer, bool eine, TGeradenDatenR3& g)
{
    // nummer counts from 1, the input arrays from 0. eine says that the task has a single line, so
    // the messages and steps speak of "der Geraden" instead of "der 2. Geraden".
    const TGeradenEingabe& e = gerade[static_cast<std::size_t>(nummer - 1)];
    const std::string suffix = eine ? " der Geraden" : " der " + nr(nummer) + ". Geraden";
    const std::string name = nummer == 1 ? "G" : "H";
    TEuklidGeoR3& geo = this->geo();
    const TVektorR3Feld& feld = szene().vektorR3Feld;
    g.farbe = nummer == 1 ? clFuchsia : clLime;
    g.dicke = 1;
    if (e.punktRichtung->isChecked()) {
        const std::string fehler = tryStringGridR3VektorenToVektorR3Feld(e.vektorenGrid, 'R');
        if (!fehler.empty())
            return fehler + suffix;
        // The reader has put the position vector in the first work point and the direction in the
        // second. p2 gets only its vector, because here it is a direction and not a point with a
        // name and colour.
        g.gerade = {feld[0], feld[1]};
        g.art = A::vektoren;
        g.p1 = {feld[0], name, clRed};
        g.p2.v = feld[1];
        return {};
    }
    const std::string fehler = tryStringGridR3PunkteToVektorR3Feld(e.punkteGrid, name[0]);
    if (!fehler.empty())
        return fehler + suffix;
    const TVektorR3 p1 = feld[0];
    const TVektorR3 p2 = feld[1];
    const TVektorR3 richtung = geo.vektorDifferenz(p2, p1);
    const std::string der = eine ? "der Geraden" : "der " + nr(nummer) + ". Geraden";
    // The steps are written before the line has been checked. If the two points coincide, it is
    // istGerade in eingabeGeradeR3OK that rejects the direction, and the steps are already in
    // geoListe by then.
    geo.geoListe.insertLast(new TString("Es wird zunächst die Parameterform der Geraden bestimmt."));
    geo.geoListe.insertLast(new TString("Als Ortsvektor " + der + " wird der Ortsvektor des Punktes " +
                                        geo.vektorToStr(p1) + " gewählt."));
    geo.geoListe.insertLast(new TString("Als Richtungsvektor " + der +
                                        " wird die Differenz zwischen den Ortsvektoren der beiden Punkte gewählt: " +
                                        geo.vektorToStr(richtung) + "."));
    g.gerade = {p1, richtung};
    g.art = A::punkte;
    g.p1 = {p1, name + "1", clRed};
    g.p2 = {p2, name + "2", clRed};
    return {};
}

std::string TR3Tab::eingabeGeradeR3OK(int nummer, bool eine, TGeradenDatenR3& g)
{
    // Reading and checking are separate: geradeLesen only turns the cells into a position and a
    // direction, and istGerade judges them here, for both input forms alike. It is asked only
    // after a successful reading, since g.gerade is not filled otherwise. Its reason is taken from
    // geo's errorText.
    std::string fehler = geradeLesen(nummer, eine, g);
    eingabeGroessenZeigen(true);
    if (fehler.empty() && !geo().istGerade(g.gerade))
        fehler = "Fehler bei der " + (eine ? std::string("Geraden") : nr(nummer) + ". Geraden") + ": " + geo().errorText;
    return fehler;
}

// ---- Planes ----

TColor TR3Tab::ebenenFarbe(int n)
{
    // The first two planes change colour with the background so that they stand out from it; the
    // value 0 is taken as black. Any other number gets purple on every background.
    const bool schwarz = szene().hintergrundFarbe == 0;
    if (n == 1)
        return schwarz ? clAqua : clBlue;
    if (n == 2)
        return schwarz ? clSilver : clTeal;
    return clPurple;
}

std::string TR3Tab::ebeneKoordinatenEingabe(int n, bool eine, TEbeneInKoordinaten& ebene, TEbeneInHesseForm& hesse,
                                            TEbenenDatenR3& e, bool ausgabe)
{
    long double k[4];
    TExakt exakt;
    // The parameter ebene hides the member of the same name, so the input widgets have to be
    // reached through this->ebene. The same holds in the other three readers of a plane.
    if (!koeffizientenLesen(this->ebene[static_cast<std::size_t>(n - 1)].koordinatenGrid, 4, k, exakt))
        return "Ungültige Eingabe bei den Koeffizienten der " + (eine ? std::string("Ebene") : nr(n) + ". Ebene");
    ebene = {k[0], k[1], k[2], k[3], exakt};
    TEuklidGeoR3& geo = this->geo();
    // The check needs the filled structure, so after this error ebene already holds the rejected
    // coefficients, while e and hesse are unchanged. For instance 0, 0, 0, 5 has no normal vector
    // and describes no plane.
    if (!geo.istEbene(ebene))
        return (eine ? std::string() : nr(n) + ". Ebene: ") +
               "Nicht alle Koeffizienten der linken Seite einer Ebenengleichung dürfen 0 sein";
    e.e = geo.ebeneInKoordinatenToEbeneR3(ebene);
    hesse = geo.ebeneInKoordinatenToEbeneInHesseForm(ebene);
    e.art = A::koord;
    e.p1.v = {k[0], k[1], k[2]};
    e.farbe = ebenenFarbe(n);
    if (ausgabe) {
        // Only the forms the user did not enter are shown: here the parametric and the Hesse form,
        // in the reader from vectors the coordinate and the Hesse form.
        ebenenAusgabeR3(e.e, StringGridR3ErgebnisVektoren1);
        ebenenAusgabeR3(hesse, StringGridR3ERgebnisVektoren2);
    }
    return {};
}

std::string TR3Tab::ebeneVektorenEingabe(int n, bool eine, TEbeneInKoordinaten& ebene, TEbeneInHesseForm& hesse,
                                         TEbenenDatenR3& e, bool ausgabe)
{
    const std::string fehler = tryStringGridR3VektorenToVektorR3Feld(this->ebene[static_cast<std::size_t>(n - 1)].vektorenGrid, 'R');
    if (!fehler.empty())
        return fehler + (eine ? " der Ebene" : " der " + nr(n) + ". Ebene");
    const TVektorR3Feld& feld = szene().vektorR3Feld;
    // The plane is put together first and then checked as a whole: with dependent directions, such
    // as (1, 2, 0) and (2, 4, 0), the three vectors span only a line. As e.e is already written by
    // then, a caller must look at the message before using e.
    e.e = {feld[0], feld[1], feld[2]};
    TEuklidGeoR3& geo = this->geo();
    if (!geo.istEbene(e.e))
        return (eine ? std::string() : nr(n) + ". Ebene: ") + "Die Richtungsvektoren der Ebene müssen linear unabhängig sein";
    e.art = A::vektoren;
    e.p1 = {feld[0], "O" + nr(n), clRed};
    e.p2 = {feld[1], "", clRed};
    e.p3 = {feld[2], "", clRed};
    e.farbe = ebenenFarbe(n);
    ebene = geo.ebeneR3ToEbeneInKoordinaten(e.e);
    hesse = geo.ebeneR3ToEbeneInHesseForm(e.e);
    // Both vectors of the converted Hesse form are replaced. The normal comes from the exact
    // calculation where one is possible and otherwise straight from the coefficients a, b and c,
    // so it agrees with the coordinate form shown beside it. The position vector becomes the one
    // the user entered.
    if (const auto n0 = TEuklidGeoR3::exakteNormale(ebene))
        hesse.normalenVektor = TEuklidGeoR3::exakterVektor(*n0);
    else
        hesse.normalenVektor = {ebene.a, ebene.b, ebene.c};
    hesse.ortsVektor = feld[0];
    if (ausgabe) {
        ebenenAusgabeR3(ebene);
        ebenenAusgabeR3(hesse, StringGridR3ERgebnisVektoren2);
    }
    return {};
}

std::string TR3Tab::ebenePunkteEingabe(int n, bool eine, TEbeneInKoordinaten& ebene, TEbeneInHesseForm& hesse,
                                       TEbenenDatenR3& e, bool ausgabe)
{
    const char buchstabe = n == 1 ? 'E' : 'Q';
    const std::string fehler = tryStringGridR3PunkteToVektorR3Feld(this->ebene[static_cast<std::size_t>(n - 1)].punkteGrid, buchstabe);
    if (!fehler.empty())
        return fehler + (eine ? " der Ebene" : " der " + nr(n) + ". Ebene");
    const TVektorR3Feld& feld = szene().vektorR3Feld;
    // The points are copied out of the shared work points before calculating. The first becomes
    // the position vector, and the differences to the other two become the directions, so the
    // order of the rows decides which point the parametric form starts from.
    const TVektorR3 p1 = feld[0], p2 = feld[1], p3 = feld[2];
    TEuklidGeoR3& geo = this->geo();
    const TVektorR3 r1 = geo.vektorDifferenz(p2, p1);
    const TVektorR3 r2 = geo.vektorDifferenz(p3, p1);
    const std::string der = eine ? "der Ebene" : "der " + nr(n) + ". Ebene";
    if (!eine)
        geo.geoListe.insertLast(new TString(nr(n) + ". Ebene:"));
    geo.geoListe.insertLast(new TString("Es wird zunächst eine Parameterform der Ebene ermittelt."));
    geo.geoListe.insertLast(new TString("Als Ortsvektor " + der + " wird der Ortsvektor des Punktes " + geo.vektorToStr(p1) +
                                        " gewählt."));
    geo.geoListe.insertLast(new TString(
        "Als 1. Richtungsvektor " + der +
        " wird die Differenz zwischen den Ortsvektoren des zweiten und ersten Punktes gewählt: " + geo.vektorToStr(r1) + "."));
    geo.geoListe.insertLast(new TString(
        (eine ? std::string("Als 2. Richtungsvektor ") : std::string("Als Richtungsvektor ")) + der +
        " wird die Differenz zwischen den Ortsvektoren des dritten und ersten Punktes gewählt: " + geo.vektorToStr(r2) + "."));
    e.e = {p1, r1, r2};
    // Equal points give a zero direction and collinear points give dependent ones, so this one
    // check covers both cases of the message. The steps above are in the list by now even if it
    // fails; eingabeEbeneR3Ok decides whether they stay.
    if (!geo.istEbene(e.e))
        return (eine ? std::string() : nr(n) + ". Ebene: ") +
               "Ebene: Es dürfen keine identischen Punkte vorkommen bzw. die drei Punkte dürfen nicht auf einer Geraden liegen";
    e.art = A::punkte;
    const std::string name(1, buchstabe);
    e.p1 = {p1, name + "1", clRed};
    e.p2 = {p2, name + "2", clRed};
    e.p3 = {p3, name + "3", clRed};
    e.farbe = ebenenFarbe(n);
    ebene = geo.ebeneR3ToEbeneInKoordinaten(e.e);
    hesse = geo.ebeneR3ToEbeneInHesseForm(e.e);
    if (ausgabe) {
        ebenenAusgabeR3(ebene);
        ebenenAusgabeR3(e.e, StringGridR3ErgebnisVektoren1);
        ebenenAusgabeR3(hesse, StringGridR3ERgebnisVektoren2);
    }
    return {};
}

std::string TR3Tab::ebeneHesseEingabe(int n, bool eine, TEbeneInKoordinaten& ebene, TEbeneInHesseForm& hesse,
                                      TEbenenDatenR3& e, bool ausgabe)
{
    const std::string fehler = tryStringGridR3VektorenToVektorR3Feld(this->ebene[static_cast<std::size_t>(n - 1)].vektorenGrid, 'H');
    if (!fehler.empty())
        return fehler + (eine ? " der Ebene" : " der " + nr(n) + ". Ebene");
    const TVektorR3Feld& feld = szene().vektorR3Feld;
    TEuklidGeoR3& geo = this->geo();
    // A zero normal would give the coordinate form 0 = d, from which no plane can be derived, so
    // it is refused before any conversion.
    if (geo.istNullVektor(feld[1]))
        return (eine ? std::string() : nr(n) + ". Ebene: ") + "Der Normalenvektor der Ebene darf nicht der Nullvektor sein";
    hesse.normalenVektor = feld[1];
    hesse.ortsVektor = feld[0];
    ebene = geo.ebeneInHesseFormToEbeneInKoordinaten(hesse);
    // The directions of the parametric form can only be gained by way of the coordinate form,
    // which no longer knows the entered point. Its position vector is therefore put back
    // afterwards, so that the parametric form starts where the user's plane does.
    e.e = geo.ebeneInKoordinatenToEbeneR3(ebene);
    e.e.ortsVektor = feld[0];
    e.art = A::hesse;
    e.p1 = {feld[0], "O", clRed};
    e.p2.v = feld[1];
    e.farbe = ebenenFarbe(n);
    if (ausgabe) {
        ebenenAusgabeR3(ebene);
        ebenenAusgabeR3(e.e, StringGridR3ErgebnisVektoren1);
    }
    return {};
}

std::string TR3Tab::eingabeEbeneR3Ok(int nummer, bool eine, TEbeneInKoordinaten& ebene, TEbeneInHesseForm& ebeneHesse,
                                     TEbenenDatenR3& e)
{
    const bool ausgabe = eineVonAusgabe();
    TEuklidGeoR3& geo = this->geo();
    // The number of steps is noted before reading, so that the ones added by the readers and
    // conversions can be taken out again. They remain only in the task that presents a single
    // plane; in all others the list continues with the steps of the task itself. This happens on
    // an error too.
    const auto zeilen = geo.geoListe.count();
    const TEingabeArt form = ebenenForm(nummer);
    std::string fehler;
    switch (form) {
    case A::koord:
        fehler = ebeneKoordinatenEingabe(nummer, eine, ebene, ebeneHesse, e, ausgabe);
        break;
    case A::vektoren:
        fehler = ebeneVektorenEingabe(nummer, eine, ebene, ebeneHesse, e, ausgabe);
        break;
    case A::hesse:
        fehler = ebeneHesseEingabe(nummer, eine, ebene, ebeneHesse, e, ausgabe);
        break;
    // Three points are the remaining form, so any value other than the three above is read as
    // points as well.
    default:
        fehler = ebenePunkteEingabe(nummer, eine, ebene, ebeneHesse, e, ausgabe);
        break;
    }
    if (berechnungR3 != B::ebeneAngebenR3)
        geo.geoListe.deleteAllN(zeilen);
    // Plane 3 is read after planes 1 and 2, which have shown the box; its
    // Hesse form leaves the box as they left it.
    if (nummer < 3)
        eingabeGroessenZeigen(true);
    else if (form != A::hesse)
        fenster().GroupBoxEingabeGroessen->setVisible(false);
    return fehler;
}

bool TR3Tab::eineVonAusgabe() const
{
    // The tasks whose result grids show the plane in its other forms. Elsewhere the readers fill
    // their structures without writing to these grids.
    return berechnungR3 == B::ebeneAngebenR3 || berechnungR3 == B::berechnePunktEbeneR3 ||
           berechnungR3 == B::berechneStreckeEbeneR3;
}

// ---- Spheres ----

std::string TR3Tab::eingabeKugelR3Ok(int nummer, bool eine, TKugelInKoordinaten& kugelK, TKugelDaten& k)
{
    const TKugelEingabe& e = kugel[static_cast<std::size_t>(nummer - 1)];
    const std::string s = eine ? "Kugel" : nr(nummer) + ". Kugel";
    const char buchstabe = nummer == 1 ? 'C' : 'D';
    const bool ausgabe = berechnungR3 == B::kugelAngebenR3 || berechnungR3 == B::berechnePunktKugelR3 ||
                         berechnungR3 == B::berechneStreckeKugelR3;
    const bool steps = berechnungR3 == B::kugelAngebenR3;
    TEuklidGeoR3& geo = this->geo();
    const TVektorR3Feld& feld = szene().vektorR3Feld;
    k.farbe = nummer == 1 ? clLime : clSilver;
    // The form also decides about the box of input objects. Forms with points on the sphere show
    // it. The others hide it for sphere 1, but for sphere 2 only if nothing before has asked for
    // it; otherwise the second sphere would hide the points of the first.
    const TEingabeArt form = kugelForm(nummer);
    // The box of the input objects.
    if (form == A::punkte || form == A::vektorPunkt)
        eingabeGroessenZeigen(true);
    else if (nummer == 1 || !methoden().groupboxEingabegroessenSichtbar)
        fenster().GroupBoxEingabeGroessen->setVisible(false);

    switch (form) {
    case A::vektoren: {
        if (!tryStringGridR3MittelpunktToVektorR3(e.mittelpunktGrid))
            return "Ungültige Eingabe beim Mittelpunkt der " + s;
        const TVektorR3 m = feld[0];
        long double r = 0;
        std::optional<mpq_class> qr;
        if (!zahlLesen(e.radius->text(), r, &qr))
            return "Ungültige Eingabe beim Radius der " + s;
        if (r <= 0)
            return "Kein positiver Radius der " + s;
        // The radius is handed over twice, rounded inside the sphere and exact in qr, so that the
        // coordinate form derived next can be built from the exact value when there is one.
        k.ku = TEuklidGeoR3::mitRadius(TKugel{m, r}, qr);
        k.art = A::vektoren;
        kugelK = geo.kugelToKugelInKoordinaten(k.ku);
        if (ausgabe)
            kugelAusgabeR3(kugelK);
        return {};
    }
    case A::koord: {
        long double w[5];
        TExakt exakt;
        if (!koeffizientenLesen(e.koordinatenGrid, 5, w, exakt))
            return "Ungültige Eingabe bei den Koeffizienten der " + s;
        kugelK = {w[0], w[1], w[2], w[3], w[4], exakt};
        // The conversion reports failure only through errorText, so an old text has to go first or
        // it would count as a new error. k.ku is assigned in either case and is meaningful only if
        // the text stayed empty.
        geo.errorText.clear();
        k.ku = geo.kugelInKoordinatenToKugel(kugelK);
        if (!geo.errorText.empty())
            return eine ? geo.errorText : "Fehler bei der " + nr(nummer) + ". Kugel: " + geo.errorText;
        k.art = A::koord;
        if (ausgabe)
            kugelAusgabeR3(k.ku);
        return {};
    }
    case A::punkte: {
        std::string fehler = tryStringGridR3PunkteToVektorR3Feld(e.punkteGrid, buchstabe);
        if (!fehler.empty())
            fehler += eine ? " der Kugel" : " der " + nr(nummer) + ". Kugel";
        // Errors of reading and of construction meet in one variable and share the prefix below.
        // The sphere needs four points in the work points; erzeugeKugel, too, tells its failure by
        // errorText alone.
        if (fehler.empty()) {
            geo.errorText.clear();
            k.ku = geo.erzeugeKugel(feld[0], feld[1], feld[2], feld[3]);
            fehler = geo.errorText;
        }
        if (!fehler.empty())
            return eine ? fehler : "Fehler bei der " + nr(nummer) + ". Kugel: " + fehler;
        const std::string name(1, buchstabe);
        k.k1 = {feld[0], name + "1", clRed};
        k.k2 = {feld[1], name + "2", clRed};
        k.k3 = {feld[2], name + "3", clRed};
        k.k4 = {feld[3], name + "4", clRed};
        k.art = A::punkte;
        // The mark is set after erzeugeKugel, so whatever steps the construction from four points
        // has written stay in the list, and only those of the conversion to coordinates are
        // dropped. In the form with midpoint and point the mark stands before the construction and
        // both go.
        const auto zeilen = geo.geoListe.count();
        kugelK = geo.kugelToKugelInKoordinaten(k.ku);
        if (!steps)
            geo.geoListe.deleteAllN(zeilen);
        if (ausgabe) {
            kugelAusgabeR3(kugelK);
            kugelAusgabeR3(k.ku);
        }
        return {};
    }
    default: {
        if (!tryStringGridR3MittelpunktToVektorR3(e.mittelpunktGrid))
            return "Ungültige Eingabe beim Mittelpunkt der " + s;
        // Midpoint and point readers both write to the first work point. The midpoint must be
        // copied before the second reading, or m and p would be the same point.
        const TVektorR3 m = feld[0];
        const std::string fehler = tryStringGridR3PunkteToVektorR3Feld(e.punkteGrid, buchstabe);
        if (!fehler.empty())
            return fehler + (eine ? " der Kugel" : " der " + nr(nummer) + ". Kugel");
        const TVektorR3 p = feld[0];
        // The first work point now holds the point on the sphere; the midpoint is put back, so
        // that it ends up there as it does in the form with midpoint and radius.
        szene().vektorR3Feld[0] = m;
        if (geo.sindIdentisch(m, p))
            return "Mittelpunkt und Punkt der " + s + " müssen verschieden sein";
        const auto zeilen = geo.geoListe.count();
        k.ku = geo.erzeugeKugel(m, p);
        k.art = A::vektorPunkt;
        k.k = {p, std::string(1, buchstabe), clRed};
        geo.geoListe.insertLast(new TString("Der Kugelradius ist der Abstand zwischen Mittelpunkt und Punkt der Kugel."));
        kugelK = geo.kugelToKugelInKoordinaten(k.ku);
        if (!steps)
            geo.geoListe.deleteAllN(zeilen);
        if (ausgabe) {
            kugelAusgabeR3(kugelK);
            kugelAusgabeR3(k.ku);
        }
        return {};
    }
    }
}

// ---- Circles ----

std::string TR3Tab::eingabeKreisR3Ok(int nummer, bool eine, TKreisDatenR3& k)
{
    const TKreisEingabe& e = kreis[static_cast<std::size_t>(nummer - 1)];
    const std::string vorne = eine ? "Kreis: " : nr(nummer) + ". Kreis: ";
    const char buchstabe = nummer == 1 ? 'K' : 'L';
    TEuklidGeoR3& geo = this->geo();
    const TVektorR3Feld& feld = szene().vektorR3Feld;
    k.farbe = nummer == 1 ? r3Tab::kreisGruen : clAqua;
    k.kreisname = eine ? "M" : "M" + nr(nummer);
    eingabeGroessenZeigen(true);
    // Each stage below runs only while fehler is empty, so the first error wins and the common end
    // puts the circle's name before it. Copies taken from the work points after a failed reading
    // hold old values, but no later stage uses them.
    std::string fehler;
    if (e.punkte->isChecked()) {
        fehler = tryStringGridR3PunkteToVektorR3Feld(e.punkteGrid, buchstabe);
        if (fehler.empty()) {
            geo.errorText.clear();
            k.kr = geo.erzeugeKreis(feld[0], feld[1], feld[2]);
            fehler = geo.errorText;
        }
        if (fehler.empty()) {
            k.art = A::punkte;
            const std::string name(1, buchstabe);
            k.k1 = {feld[0], name + "1", clRed};
            k.k2 = {feld[1], name + "2", clRed};
            k.k3 = {feld[2], name + "3", clRed};
            if (nummer == 1)
                k.dicke = 1;
        }
    } else if (e.mittelpunkt->isChecked()) {
        long double r = 0;
        std::optional<mpq_class> qr;
        if (!tryStringGridR3MittelpunktToVektorR3(e.mittelpunktGrid))
            fehler = "Ungültige Angabe beim Mittelpunkt";
        const TVektorR3 m = feld[0];
        // The radius is compared only after it has been read, so unreadable input, 0 and negative
        // numbers all lead to the same message.
        if (fehler.empty() && (!zahlLesen(e.radius->text(), r, &qr) || r <= 0))
            fehler = "Ungültige Angabe beim Radius";
        if (fehler.empty())
            fehler = tryStringGridR3VektorenToVektorR3Feld(e.vektorenGrid, 'N');
        // The vector reader has overwritten the first work point, which held the midpoint until
        // now; feld[0] is the normal here. A zero normal would leave the plane of the circle
        // undetermined.
        if (fehler.empty() && geo.istNullVektor(feld[0]))
            fehler = "Es darf kein Nullvektor eingegeben werden";
        if (fehler.empty()) {
            const TVektorR3 normale = feld[0];
            geo.naechster("Bestimmung einer Parameterform der Ebene, in welcher der Kreis liegt");
            k.kr = TEuklidGeoR3::mitRadius(geo.erzeugeKreis(m, normale, r), qr);
            k.art = A::vektoren;
            k.k1.v = normale;
        }
    } else {
        if (!tryStringGridR3MittelpunktToVektorR3(e.mittelpunktGrid))
            fehler = "Ungültige Angabe beim Mittelpunkt";
        const TVektorR3 m = feld[0];
        if (fehler.empty())
            fehler = tryStringGridR3PunkteToVektorR3Feld(e.punkteGrid, buchstabe);
        const TVektorR3 p = feld[0];
        if (fehler.empty() && geo.sindIdentisch(m, p))
            fehler = "Mittelpunkt und Kreispunkt müssen verschieden sein";
        if (fehler.empty())
            fehler = tryStringGridR3VektorenToVektorR3Feld(e.vektorenGrid, 'V');
        const TVektorR3 richtung = feld[0];
        long double skalar = 0;
        // The direction and the vector from midpoint to circle point span the plane of the circle,
        // so they must not be parallel. With M = (0, 0, 0) and P = (2, 0, 0) the direction (1, 0,
        // 0) is refused, while (0, 1, 0) gives the xy plane. skalar is only there because the call
        // demands it.
        if (fehler.empty() && !geo.linearUnabhaengig(richtung, geo.vektorDifferenz(p, m), skalar))
            fehler = "Die Richtung und der Vektor vom Mittelpunkt zum Kreispunkt ergeben keine unabhängigen Richtungen";
        if (fehler.empty()) {
            geo.naechster("Bestimmung des Kreises und der Kreisebene aus Mittelpunkt, Kreispunkt und Richtung");
            k.kr = geo.erzeugeKreis1(m, p, richtung);
            k.art = A::vektorPunkt;
            k.k1 = {p, std::string(1, buchstabe), clRed};
            // Three readings have passed through the first work point, and the direction was the
            // last. The circle point is written back for those who read the work points
            // afterwards.
            szene().vektorR3Feld[0] = p;
        }
    }
    return fehler.empty() ? fehler : vorne + fehler;
}

// ---- The n-gon ----

std::string TR3Tab::eingabeNeckR3Ok(TNeckDatenR3& neckDaten)
{
    TEuklidGeoR3& geo = this->geo();
    const TVektorR3Feld& feld = szene().vektorR3Feld;
    const int anz = SpinEditR3NeckAnzEcken->value();
    neckDaten.farbe = clLime;
    eingabeGroessenZeigen(true);
    std::string fehler;
    // Both forms need the midpoint, so it is read before the branch and copied at once; the point
    // and vector readers that follow reuse its place. An error here is carried into either branch
    // and stops its stages.
    if (!tryStringGridR3MittelpunktToVektorR3(StringGridR3NeckMittelpunkt))
        fehler = "Ungültige Angabe beim Mittelpunkt";
    const TVektorR3 m = feld[0];
    if (RadioButtonR3NeckMittelpunkt->isChecked()) {
        long double seite = 0;
        // The side length is read without asking for an exact value, unlike the radius of a
        // circle, so the polygon is constructed from the rounded number.
        if (fehler.empty() && (!zahlLesen(LabeledEditR3NeckSeite->text(), seite) || seite <= 0))
            fehler = "Ungültige Angabe bei der Seitenlänge";
        if (fehler.empty())
            fehler = tryStringGridR3VektorenToVektorR3Feld(StringGridR3NeckVektoren, 'N');
        if (fehler.empty() && geo.istNullVektor(feld[0]))
            fehler = "Es darf kein Nullvektor eingegeben werden";
        if (fehler.empty()) {
            const TVektorR3 normale = feld[0];
            geo.naechster("Bestimmung einer Parameterform der Ebene, in welcher das Vieleck liegt");
            neckDaten.nEck = geo.erzeugeVieleck(m, normale, seite, anz);
            neckDaten.art = A::vektoren;
            neckDaten.k.v = normale;
        }
    } else {
        if (fehler.empty())
            fehler = tryStringGridR3PunkteToVektorR3Feld(StringGridR3NeckPunkt, 'P');
        const TVektorR3 p = feld[0];
        if (fehler.empty() && geo.sindIdentisch(m, p))
            fehler = "Mittelpunkt und Eckpunkt dürfen nicht identisch sein";
        if (fehler.empty())
            fehler = tryStringGridR3VektorenToVektorR3Feld(StringGridR3NeckVektoren, 'V');
        const TVektorR3 richtung = feld[0];
        long double skalar = 0;
        // As with the circle, the direction and the vector to the corner must span the plane of
        // the polygon; the corner fixes its size and position in that plane, and no side length is
        // needed.
        if (fehler.empty() && !geo.linearUnabhaengig(richtung, geo.vektorDifferenz(p, m), skalar))
            fehler = "Die Richtung und der Vektor vom Mittelpunkt zum Eckpunkt müssen linear unabhängig sein";
        if (fehler.empty()) {
            geo.naechster("Bestimmung des n-Ecks und der n-Ecksebene aus Mittelpunkt, Eckpunkt und Richtung");
            neckDaten.nEck = geo.erzeugeVieleck(m, p, richtung, anz);
            neckDaten.art = A::vektorPunkt;
            neckDaten.k.v = p;
            szene().vektorR3Feld[0] = p;
        }
    }
    return fehler.empty() ? fehler : "n-Eck: " + fehler;
}

// ---- The cone and segments ----

std::string TR3Tab::eingabeKegelR3Ok(TKegel& kegel)
{
    long double r = 0;
    long double h = 0;
    std::optional<mpq_class> qr, qh;
    // The cells are read from left to right and the first unreadable one ends the condition, so r
    // and h are compared only when all inputs are valid. One message covers the three.
    if (!tryStringGridR3MittelpunktToVektorR3(StringGridR3KegelMittelpunkt) ||
        !zahlLesen(LabeledEditR3KegelRadius->text(), r, &qr) || !zahlLesen(LabeledEditR3KegelHoehe->text(), h, &qh))
        return "Ungültige Eingabe bei den Angaben des Kegels";
    // The limit itself is allowed: 0,5 is accepted and 0,4 refused. The same holds for the height,
    // and kegel is written only when both are large enough.
    if (r < 0.5L)
        return "Der Kegelradius muss mindestens 0,5 betragen";
    if (h < 0.5L)
        return "Die Kegelhöhe muss mindestens 0,5 betragen";
    kegel = geo().erzeugeKegel(szene().vektorR3Feld[0], r, h, qr, qh);
    return {};
}

std::string TR3Tab::eingabeStreckeR3Ok()
{
    std::string fehler = tryStringGridR3PunkteToVektorR3Feld(StringGridR3Punkte, 'T');
    if (!fehler.empty())
        return fehler;
    const TVektorR3Feld& feld = szene().vektorR3Feld;
    // Both ends must differ, since a segment without length has no direction. The scene's segment
    // is replaced only after this check and keeps its former value on every error.
    if (geo().sindIdentisch(feld[0], feld[1]))
        return "Anfangs- und Endpunkt einer Strecke müssen verschieden sein bzw. weiter auseinander liegen";
    szene().strecke1R3 = {feld[0], feld[1]};
    return {};
}

std::string TR3Tab::eingabeZweiStreckeR3Ok()
{
    std::string fehler = tryStringGridR3PunkteToVektorR3Feld(StringGridR3Punkte, 'T');
    if (!fehler.empty())
        return fehler;
    const TVektorR3Feld& feld = szene().vektorR3Feld;
    // Rows 1 and 2 form the first segment, rows 3 and 4 the second. Both pairs are checked before
    // either is stored, so an error in the second leaves the first segment of the scene unchanged
    // too. Each pair has its own message, as the point names alone would not tell which pair
    // coincides.
    if (geo().sindIdentisch(feld[0], feld[1]))
        return "Anfangs- und Endpunkt der Strecke P1P2 müssen verschieden sein bzw. weiter auseinander liegen";
    if (geo().sindIdentisch(feld[2], feld[3]))
        return "Anfangs- und Endpunkt der Strecke P3P4 müssen verschieden sein bzw. weiter auseinander liegen";
    szene().strecke1R3 = {feld[0], feld[1]};
    szene().strecke2R3 = {feld[2], feld[3]};
    return {};
}
