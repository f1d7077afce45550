// The vector tasks of the space tab: lengths, dot product and angle of two
// vectors, the cross product, the triple product with its parallelepiped,
// the linear dependence of three vectors, a fourth vector as a linear
// combination of three, and a normal vector of a plane of a given length.
// The given vectors are v1 .. v4, the columns of the vector grid; each task
// leaves them as arrows from the origin in segment slots 1 to 4.

#include "view3d/ui/calcunit3.h"

#include "core/Utils.h"
#include "core/eingabeZahl.h"
#include "core/konstanteEingabe.h"
#include "core/listClss.h"
#include "platform/numbertext.h"
#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "space/vektorR3clss.h"
#include "view3d/dreiDGeometrie.h"
#include "view3d/ui/r3Tab.h"

#include <QLineEdit>
#include <QRadioButton>

#include <array>
#include <cmath>
#include <string>

namespace {

using std::string;

constexpr long double pi = 3.1415926535897932385L;

string fds(long double x)
{
    return floatToDezimalStr(x);
}

void schritt(TR3Tab& tab, const string& zeile)
{
    tab.geo().geoListe.insertLast(new TString(zeile));
}

long double komponente(const TVektorR3& v, int i)
{
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

// The first coordinate of u (x, y, z in this order) that is not zero:
// exactly so where u carries its exact value, else as it was given (a
// coordinate far below the others is a value of its own, not the rounding
// of the others). When all are zero, the largest is taken, so that a
// quotient by it stays finite.
int ersteKoordinate(const TEuklidGeoR3& geo, const TVektorR3& u)
{
    const auto q = geo.exakt(u);
    int groesste = 0;
    for (int i = 0; i < 3; ++i) {
        const bool null = q ? sgn(i == 0 ? q->x : i == 1 ? q->y : q->z) == 0 : komponente(u, i) == 0;
        if (!null)
            return i;
        if (std::fabs(komponente(u, i)) > std::fabs(komponente(u, groesste)))
            groesste = i;
    }
    return groesste;
}

// The number (0 to 2) of the first of v1, v2, v3 that is not the null
// vector; of tiny vectors only, the longest.
int ersterEchterVektor(TEuklidGeoR3& geo, const TVektorR3Feld& v)
{
    int groesster = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!geo.istNullVektor(v[i]))
            return static_cast<int>(i);
        if (geo.betrag(v[i]) > geo.betrag(v[static_cast<std::size_t>(groesster)]))
            groesster = static_cast<int>(i);
    }
    return groesster;
}

// v1, v2 (and v3, v4) of the vector grid into the first work vectors; the
// reader's message for a cell that cannot be read.
bool vektorenLesen(TR3Tab& tab)
{
    const string fehler = tab.tryStringGridR3VektorenToVektorR3Feld(tab.StringGridR3Vektoren, 'v');
    if (!fehler.empty())
        meldung(tab.eingabeMeldung(fehler));
    return fehler.empty();
}

// The first n work vectors as arrows from the origin in segment slots 1 to
// n; the task may be drawn.
void pfeileVomNullpunkt(TR3Tab& tab, int n)
{
    T3DGeometrie& s = tab.szene();
    const std::array<TPunktePaarR3*, 4> strecken{&s.strecke1R3, &s.strecke2R3, &s.strecke3R3, &s.strecke4R3};
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
        *strecken[i] = {TVektorR3{0, 0, 0}, s.vektorR3Feld[i]};
    tab.methoden().zeichnenMoeglich = true;
}

// ---- Three and four vectors ----

// What the linear-combination tasks know of their system.
struct TKombination {
    TR3Tab& tab;
    TEuklidGeoR3& geo;
    TVektorR3Feld v;  // v1 .. v3 (and v4)
    TVektorR3 loesung;  // the special solution (a; b; c)
    int loesungsdim = 0;
    bool nichtErmittelt = false;

    TKombination(TR3Tab& t, int anzahl)
        : tab(t), geo(t.geo()), v(t.szene().vektorR3Feld.begin(), t.szene().vektorR3Feld.begin() + anzahl)
    {
    }
    void lage(TLageVektoren l) { tab.methoden().lageVektoren = l; }
    void ergebnis(const string& zeile) { tab.ergebnisZeile(zeile); }
    void schritt(const string& zeile) { ::schritt(tab, zeile); }
    string koeffizienten() const
    {
        return "a=" + fds(loesung.x) + ", b=" + fds(loesung.y) + " und c=" + fds(loesung.z);
    }
};

// The plane through the origin that v1, v2, v3 span, in plane slot 1.
void ebeneAufspannen(TKombination& k)
{
    const TVektorR3Feld& v = k.v;
    long double skalar = 0;
    TEbenenDatenR3& e = k.tab.szene().ebenenDatenR3Feld[0];
    e.e.ortsVektor = k.geo.erzeugeNullVektorR3();
    if (k.geo.linearUnabhaengig(v[0], v[1], skalar)) {
        e.e.richtungsVektor1 = v[0];
        e.e.richtungsVektor2 = v[1];
    } else if (k.geo.linearUnabhaengig(v[0], v[2], skalar)) {
        e.e.richtungsVektor1 = v[0];
        e.e.richtungsVektor2 = v[2];
    } else {
        e.e.richtungsVektor1 = v[1];
        e.e.richtungsVektor2 = v[2];
    }
    e.farbe = clAqua;
    k.lage(TLageVektoren::spannenEbeneAuf);
}

// The line through the origin that v1, v2, v3 span, in line slot 1.
void geradeAufspannen(TKombination& k)
{
    TGeradeR3& g = k.tab.szene().farbGeradenR3Feld[0].gerade;
    g.ortsVektor = k.geo.erzeugeNullVektorR3();
    g.richtungsVektor = k.v[static_cast<std::size_t>(ersterEchterVektor(k.geo, k.v))];
    k.lage(TLageVektoren::spannenGeradeAuf);
}

// Why v1, v2, v3 are dependent: a null vector among them, the factors of
// v2 and v3 as multiples of v1 (all on one line), or one of them as a
// combination of the other two.
void abhaengigkeitErlaeutern(TKombination& k, bool aufGerade)
{
    const TVektorR3Feld& v = k.v;
    for (std::size_t i = 0; i < 3; ++i)
        if (k.geo.istNullVektor(v[i])) {
            k.schritt("Da v" + std::to_string(i + 1) + " Nullvektor ist, sind die Vektoren linear abhängig.");
            return;
        }
    if (aufGerade) {
        const int t = ersteKoordinate(k.geo, v[0]);
        const long double nenner = komponente(v[0], t);
        k.schritt("Es gilt auch v2=" + fds(komponente(v[1], t) / nenner) + "*v1 und v3=" +
                  fds(komponente(v[2], t) / nenner) + "*v1");
        return;
    }
    const long double a = k.loesung.x;
    const long double b = k.loesung.y;
    const long double c = k.loesung.z;
    // A coefficient of the solution is zero exactly where it carries its
    // exact value. Else the vectors span a plane (one coefficient free),
    // the solutions are one line, and a coefficient is 0 exactly when the
    // other two vectors are parallel: their cross product is decided within
    // the rounding their coordinates carry (core/nullRegel.h), not the
    // coefficient against the rounding of an elimination.
    const auto null = [&](std::size_t i, long double x) {
        if (const auto q = exaktWert(k.loesung.exakt, i, x))
            return sgn(*q) == 0;
        if (x == 0)
            return true;
        using fehlerR3::gerundet;
        return fehlerR3::istNull(fehlerR3::kreuz(gerundet(v[(i + 1) % 3]), gerundet(v[(i + 2) % 3])));
    };
    if (!null(0, a))
        k.schritt("z.B. kann v1 als Linearkombination von v2 und v3 dargestellt werden: v1=" + fds(-b / a) +
                  "*v2+(" + fds(-c / a) + ")*v3");
    else if (!null(1, b))
        k.schritt("z.B. kann v2 als Linearkombination von v1 und v3 dargestellt werden: v2=" + fds(-a / b) +
                  "*v1+(" + fds(-c / b) + ")*v3");
    else if (!null(2, c))
        k.schritt("z.B. kann v3 als Linearkombination von v1 und v2 dargestellt werden: v3=" + fds(-a / c) +
                  "*v1+(" + fds(-b / c) + ")*v2");
    // A special solution that could not be found is (0; 0; 0) and names no
    // combination.
}

void eindeutigeLoesungMelden(TKombination& k)
{
    k.ergebnis("Es existiert eine eindeutige Lösung (s.o.)");
    k.schritt("");
    k.schritt("Das System hat nur eine Lösung (s.o.)");
    k.schritt("v4 lässt sich eindeutig mit den Skalaren " + k.koeffizienten() +
              " darstellen: v4 = a*v1 + b*v2 + c*v3.");
    k.schritt("Ergänzung:");
    k.schritt("Die Vektoren v1, v2 und v3 sind linear unabhängig - sie spannen daher den gesamten Raum auf.");
    k.lage(TLageVektoren::spannenRaumauf);
}

void mehrereLoesungenMelden(TKombination& k)
{
    k.schritt("");
    if (k.nichtErmittelt) {
        k.ergebnis(k.loesungsdim == 2 ? "Es existieren mehrere Lösungen - eine Lösung s.o."
                                      : "Es existieren mehrere Lösungen");
        if (k.loesungsdim == 1)
            k.schritt("Das System hat mehrere Lösungen - eine spezielle Lösung konnte nicht ermittelt werden.");
    } else {
        k.ergebnis("Es existieren mehrere Lösungen - eine Lösung s.o.");
        k.schritt("Das System hat mehrere Lösungen - eine Lösung (s.o.)");
        k.schritt("v4 lässt sich z.B. mit den Skalaren " + k.koeffizienten() +
                  " darstellen: v4 = a*v1 + b*v2 + c*v3.");
    }
    k.schritt("Ergänzung:");
}

void loesungEbeneMelden(TKombination& k)
{
    mehrereLoesungenMelden(k);
    k.schritt("Die Ortsvektoren v1, v2 und v3 liegen in einer Ebene durch den Nullpunkt. Daher führt auch jede "
              "Linearkombination dieser Vektoren zu einem Punkt dieser Ebene. Da der Ortsvektor v4 auch in dieser "
              "Ebene liegt, lässt sich v4 als Linearkombination von v1, v2 und v3 darstellen. Dabei ist ein "
              "Koeffizient frei wählbar.");
    ebeneAufspannen(k);
}

// v4 as a multiple of the first of v1, v2, v3 that is not the null vector.
void vielfachesBestimmen(TKombination& k)
{
    k.loesung = k.geo.erzeugeNullVektorR3();
    const int i = ersterEchterVektor(k.geo, k.v);
    const TVektorR3& u = k.v[static_cast<std::size_t>(i)];
    const int t = ersteKoordinate(k.geo, u);
    const long double faktor = komponente(k.v[3], t) / komponente(u, t);
    (i == 0 ? k.loesung.x : i == 1 ? k.loesung.y : k.loesung.z) = faktor;
    if (k.nichtErmittelt)
        k.tab.vektorAusgabeR3(k.loesung);
    k.schritt("Es gilt auch v4=" + fds(faktor) + "*v" + std::to_string(i + 1));
}

void loesungGeradeMelden(TKombination& k)
{
    mehrereLoesungenMelden(k);
    k.schritt("Die Ortsvektoren v1, v2 und v3 liegen auf einer Geraden durch den Nullpunkt. Jede Linearkombination "
              "dieser Vektoren führt zu einem Punkt dieser Geraden. Da der Ortsvektor v4 auch auf dieser Geraden "
              "liegt, lässt sich v4 als Linearkombination von v1, v2 und v3 darstellen. Dabei sind zwei "
              "Koeffizienten frei wählbar.");
    geradeAufspannen(k);
    vielfachesBestimmen(k);
}

void loesungNullvektorenMelden(TKombination& k)
{
    mehrereLoesungenMelden(k);
    k.schritt("v1, v2 und v3 sind Nullvektoren. Da v4 ebenfalls Nullvektor ist, lässt sich v4 als "
              "Linearkombination von v1, v2 und v3 darstellen. Dabei sind alle Koeffizienten frei wählbar.");
    k.lage(TLageVektoren::spannenNullpunktAuf);
}

void keineLoesungMelden(TKombination& k)
{
    int frei = 0;
    bool nichtErmittelt = false;
    k.geo.linKompNullvektor(k.v[0], k.v[1], k.v[2], frei, nichtErmittelt);
    k.ergebnis("Es existiert keine Lösung");
    k.schritt("");
    k.schritt("Das System hat keine Lösung - v4 lässt sich nicht als Linearkombination von v1, v2 und v3 "
              "darstellen.");
    k.schritt("Ergänzung:");
    switch (frei) {
    case 1:
        k.schritt("Die Ortsvektoren v1, v2 und v3 liegen in einer Ebene durch den Nullpunkt, d.h. alle "
                  "Linearkombinationen dieser Vektoren führen nur zu Punkten in dieser Ebene. Da der Ortsvektor v4 "
                  "nicht in dieser Ebene liegt, lässt sich v4 nicht als Linearkombination von v1, v2 und v3 "
                  "darstellen.");
        ebeneAufspannen(k);
        break;
    case 2:
        k.schritt("Die Ortsvektoren v1, v2 und v3 liegen auf einer Geraden durch den Nullpunkt. Jede "
                  "Linearkombination dieser Vektoren führt daher zu einem Punkt dieser Geraden. Da der Ortsvektor "
                  "v4 nicht auf dieser Geraden liegt, lässt sich v4 nicht als Linearkombination von v1, v2 und v3 "
                  "darstellen.");
        geradeAufspannen(k);
        break;
    case 3:
        k.schritt("v1, v2 und v3 sind Nullvektoren. Da v4 kein Nullvektor ist, lässt sich v4 nicht als "
                  "Linearkombination von v1, v2 und v3 darstellen.");
        k.lage(TLageVektoren::spannenNullpunktAuf);
        break;
    default:
        // Independent v1, v2, v3 span the space (rounding alone can deny
        // them a solution); no stale picture of an earlier run.
        k.lage(TLageVektoren::spannenRaumauf);
        break;
    }
}

// The three opening steps of both systems; rechts: "0" or "v4".
void systemSchritte(TR3Tab& tab, const string& aufgabe, const string& rechts)
{
    schritt(tab, aufgabe);
    schritt(tab, "Dazu werden eine Matrix M, deren Spaltenvektoren die Vektoren v1, v2 und v3 sind, sowie ein "
                 "Vektor x mit den unbekannten Komponenten a, b und c gebildet.");
    schritt(tab, "Es ist dann das System M*x = " + rechts + " zu lösen.");
}

// ---- The normal vector ----

// The length of the normal vector; a message (and the input-error flag)
// for what cannot be read.
bool laengeLesen(TR3Tab& tab, long double& laenge)
{
    QLineEdit* edit = tab.LabeledEditNormalenVektorR3->edit();
    if (tab.zahlLesen(edit->text(), laenge)) {
        tab.eingabeFehlerSetzen(false);
        return true;
    }
    if (tab.zahlMeldung != nullptr) {
        meldung(tab.zahlMeldung);
        edit->setFocus();
        edit->selectAll();
        tab.eingabeFehlerSetzen(true);
        return false;
    }
    // What the one reader cannot read is explained by the term reader's
    // message, which also marks the place of the fault.
    const TKonstantenEingabe e = konstanteLesen(edit->text().toStdString(), "Länge des Normalenvektors");
    if (e.ok) {
        laenge = e.wert;
    } else {
        meldung(e.meldung);
        edit->setFocus();
        edit->setSelection(e.auswahlStart, e.auswahlLaenge);
    }
    tab.eingabeFehlerSetzen(!e.ok);
    return e.ok;
}

} // namespace

void TCalculator3::calcVektorenR3(TR3Tab& tab)
{
    if (!vektorenLesen(tab))
        return;
    TEuklidGeoR3& geo = tab.geo();
    const TVektorR3 v1 = tab.szene().vektorR3Feld[0];
    const TVektorR3 v2 = tab.szene().vektorR3Feld[1];
    // A null vector has no angle: the quotient below would divide by 0.
    if (geo.istNullVektor(v1) || geo.istNullVektor(v2)) {
        meldung(TEuklidGeoR3::fehlerText(9));
        return;
    }
    const long double l1 = geo.betrag(v1);
    const long double l2 = geo.betrag(v2);
    const long double s = geo.skalarProdukt(v1, v2);
    const auto laengenSchritt = [](const string& anfang, const TVektorR3& v, long double l) {
        return anfang + "=sqrt(" + fds(v.x) + "^2 + " + fds(v.y) + "^2 + " + fds(v.z) + "^2)=" + fds(l);
    };
    tab.ergebnisZeile("Länge des 1. Vektors: " + fds(l1));
    schritt(tab, "Die Länge l eines Vektors v=(x;y;z) berechnet sich mithilfe des Satzes von Pythagoras: "
                 "l=sqrt(x^2 + y^2 + z^2)");
    schritt(tab, laengenSchritt("Länge l1 des 1. Vektors l1", v1, l1));
    tab.ergebnisZeile("Länge des 2. Vektors: " + fds(l2));
    schritt(tab, laengenSchritt("Länge l2 des 2. Vektors l2", v2, l2));
    tab.ergebnisZeile("Skalarprodukt zwischen v1 und v2: " + fds(s));
    schritt(tab, "Das Skalarprodukt s zwischen zwei Vektoren v1=(x1;y1;z1) und v2=(x2;y2;z2) berechnet sich wie "
                 "folgt: s=x1*x2 + y1*y2 +z1*z2=" +
                     fds(s));
    const long double w = geo.winkel(v1, v2) * 180 / pi;
    tab.ergebnisZeile("Winkel zwischen v1 und v2: " + fds(w) + "°");
    schritt(tab, "Der Winkel w zwischen zwei Vektoren v1 und v2 berechnet sich wie folgt: w:=arccos(s/(l1*l2)) = "
                 "arccos(" +
                     fds(s / (l1 * l2)) + ") = " + fds(w) + "°");
    pfeileVomNullpunkt(tab, 2);
}

void TCalculator3::calcVektorProduktR3(TR3Tab& tab)
{
    if (!vektorenLesen(tab))
        return;
    TEuklidGeoR3& geo = tab.geo();
    TVektorR3Feld& feld = tab.szene().vektorR3Feld;
    const TVektorR3 v = geo.vektorProdukt(feld[0], feld[1]);
    feld[2] = v;
    for (const char* zeile :
         {"Das Vektorprodukt v zweier Vektoren v1, v2 liefert einen Vektor, der senkrecht auf beiden Vektoren steht.",
          "v berechnet sich wie folgt:", "v.x=v1.y*v2.z - v1.z*v2.y", "v.y=v1.z*v2.x - v1.x*v2.z",
          "v.z=v1.x*v2.y - v1.y*v2.x"})
        schritt(tab, zeile);
    schritt(tab, "Mit v1=" + geo.vektorToStr(feld[0]) + " und v2=" + geo.vektorToStr(feld[1]) +
                     " folgt v=" + geo.vektorToStr(v));
    tab.vektorAusgabeR3(v);
    if (geo.istNullVektor(v)) {
        meldung("Das Vektorprodukt ergibt den Nullvektor, da die gegebenen Vektoren nicht linear unabhängig sind.");
        return;
    }
    pfeileVomNullpunkt(tab, 3);
}

void TCalculator3::calcSpatproduktR3(TR3Tab& tab)
{
    if (!vektorenLesen(tab))
        return;
    TEuklidGeoR3& geo = tab.geo();
    T3DGeometrie& szene = tab.szene();
    const TVektorR3Feld& v = szene.vektorR3Feld;
    const long double s = geo.spatProdukt(v[0], v[1], v[2]);
    // Zero up to the rounding of the sizes it is made of: dependent vectors
    // span no volume.
    const bool abhaengig = geo.spatNull(s, v[0], v[1], v[2]);
    tab.ausgabe22R3(abhaengig ? 0 : std::fabs(s), "Volumen");
    if (abhaengig) {
        tab.ergebnisZeile("Die Vektoren sind linear abhängig");
        szene.rinne1.grundFlaeche.clear();
        szene.rinne1.deckFlaeche.clear();
    } else {
        const auto zeilen = geo.geoListe.count();
        const TPrisma prisma = geo.erzeugePrisma(geo.erzeugeNullVektorR3(), v[0], v[1], v[2], false);
        geo.geoListe.deleteAllN(zeilen);
        szene.rinneErzeugen(prisma.grundFlaeche, prisma.deckFlaeche);
    }
    pfeileVomNullpunkt(tab, 3);
}

void TCalculator3::calcLinearKombinationDreiR3(TR3Tab& tab)
{
    if (!vektorenLesen(tab))
        return;
    TKombination k(tab, 3);
    int frei = 0;
    k.loesung = k.geo.linKompNullvektor(k.v[0], k.v[1], k.v[2], frei, k.nichtErmittelt);
    systemSchritte(tab,
                   "Es ist das Gleichungssystem a*v1 + b*v2 + c*v3 = 0 zu lösen - a, b, c sind unbekannte Skalare; "
                   "v1, v2, v3 die gegebenen Vektoren und 0 der Nullvektor.",
                   "0");
    switch (frei) {
    case 0:
        k.ergebnis("Die Vektoren sind linear unabhängig");
        k.schritt("Das System hat als einzige Lösung a=0, b=0 und c=0. Also sind die Vektoren v1, v2 und v3 linear "
                  "unabhängig. Die Vektoren spannen den gesamten Raum auf.");
        k.lage(TLageVektoren::spannenRaumauf);
        break;
    case 1:
        k.ergebnis("Die Vektoren sind linear abhängig - ein Koeffizient ist frei wählbar");
        k.schritt("Die Vektoren sind linear abhängig - die Ortsvektoren liegen in einer Ebene durch den Nullpunkt.");
        ebeneAufspannen(k);
        abhaengigkeitErlaeutern(k, false);
        break;
    case 2:
        k.ergebnis("Die Vektoren sind linear abhängig - zwei Koeffizienten sind frei wählbar");
        k.schritt("Die Vektoren sind linear abhängig - die Ortsvektoren liegen auf einer Geraden durch den "
                  "Nullpunkt.");
        geradeAufspannen(k);
        abhaengigkeitErlaeutern(k, true);
        break;
    default:
        k.ergebnis("Die Vektoren sind linear abhängig - alle Koeffizienten sind frei wählbar");
        tab.loesungswegZeile("Es liegen drei Nullvektoren vor");
        k.lage(TLageVektoren::spannenNullpunktAuf);
        abhaengigkeitErlaeutern(k, false);
        break;
    }
    if (k.nichtErmittelt)
        tab.loesungswegZeile("Eine spezielle Lösung konnte nicht ermittelt werden");
    else
        tab.vektorAusgabeR3(k.loesung);
    pfeileVomNullpunkt(tab, 3);
}

void TCalculator3::calcLinearKombinationVierR3(TR3Tab& tab)
{
    if (!vektorenLesen(tab))
        return;
    TKombination k(tab, 4);
    TMatrizenRechnung& mr = k.geo.matrizenRechnung;
    systemSchritte(tab,
                   "Es ist das Gleichungssystem a*v1 + b*v2 + c*v3 = v4 zu lösen - a, b, c sind unbekannte Skalare; "
                   "v1, v2, v3 und v4 die gegebenen Vektoren.",
                   "v4");
    k.loesungsdim = -1;
    k.nichtErmittelt = true;
    const TVektorRN x = mr.xVektorGauss(mr.vektorenR3ToMatrix(k.v[0], k.v[1], k.v[2]), mr.vektorR3ToVektorRN(k.v[3]),
                                        k.loesungsdim, k.nichtErmittelt);
    if (!mr.errortext.empty()) {
        // The steps so far stay; a result lost to the number range is
        // neither shown nor drawn.
        meldung(zahlbereichsUeberschreitungText);
        return;
    }
    k.loesung = k.loesungsdim < 4 && !k.nichtErmittelt && x.size() >= 3 ? mr.vektorRNToVektorR3(x)
                                                                        : k.geo.erzeugeNullVektorR3();
    switch (k.loesungsdim) {
    case 0:
        tab.vektorAusgabeR3(k.loesung);
        eindeutigeLoesungMelden(k);
        break;
    case 1:
    case 3:
        if (k.nichtErmittelt)
            k.ergebnis("Eine spezielle Lösung konnte nicht ermittelt werden");
        else
            tab.vektorAusgabeR3(k.loesung);
        if (k.loesungsdim == 1)
            loesungEbeneMelden(k);
        else
            loesungNullvektorenMelden(k);
        break;
    case 2:
        if (!k.nichtErmittelt)
            tab.vektorAusgabeR3(k.loesung);
        loesungGeradeMelden(k);
        break;
    default:
        keineLoesungMelden(k);
        break;
    }
    pfeileVomNullpunkt(tab, 4);
}

void TCalculator3::calcNormalenVektorEbeneR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    TEbeneInKoordinaten koordinaten;
    TEbeneInHesseForm hesse;
    TEbenenDatenR3& e = s.ebenenDatenR3Feld[0];
    const string fehler = tab.eingabeEbeneR3Ok(1, true, koordinaten, hesse, e);
    if (!fehler.empty()) {
        meldung(tab.eingabeMeldung(fehler));
        return;
    }
    long double laenge = 0;
    if (!laengeLesen(tab, laenge))
        return;
    if (!(laenge > 0)) {
        meldung("Die Länge muss positiv sein");
        return;
    }
    TVektorR3 n;
    if (tab.ebene[0].koordinaten->isChecked()) {
        n = geo.normalenVektor(koordinaten);
        schritt(tab, "Ist ax+by+cz=d die Koordinatendarstellung der Ebene, so ist (a;b;c) ein Normalenvektor der "
                     "Ebene.");
    } else if (tab.ebene[0].hesse->isChecked()) {
        n = hesse.normalenVektor;
        schritt(tab, "Die Hesse-Form lautet n*(x-a)=0, wobei mit n ein Normalenvektor gegeben ist.");
    } else {
        n = geo.normalenVektor(e.e);
        schritt(tab, "Mithilfe des Vektorprodukts aus den beiden Richtungsvektoren wird ein Normalenvektor der Ebene "
                     "bestimmt.");
    }
    schritt(tab, "Ergebnis: " + geo.vektorToStr(n));
    n = geo.normiert(n);
    schritt(tab, "Dividiert man jede Komponente des Vektors durch die Vektorlänge, so erhält man einen Vektor der "
                 "Länge 1.");
    schritt(tab, "Ergebnis: " + geo.vektorToStr(n));
    if (laenge != 1) {
        n = geo.skalarMultiplikation(laenge, n);
        schritt(tab, "Multipliziert man jede Komponente dieses Vektors mit der vorgegebenen Länge, so erhält man "
                     "einen Normalenvektor der gewünschten Länge: " +
                         geo.vektorToStr(n));
    }
    tab.vektorAusgabeR3(n);
    const TVektorR3& p = e.e.ortsVektor;
    s.strecke1R3 = {p, geo.vektorSumme(p, n)};
    tab.ergebnisZeile("Der Normalenvektor ist " + geo.vektorToStr(n));
    tab.ergebnisZeile("Eine weitere Lösung ist der Gegenvektor");
    tab.methoden().zeichnenMoeglich = true;
}
