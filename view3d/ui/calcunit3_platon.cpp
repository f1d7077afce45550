// The platonic solid of the space tab: its measures, the scene for its
// drawing and the explanatory report of each of the five solids.

#include "view3d/ui/calcunit3.h"

#include "core/listClss.h"
#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "space/vektorR3clss.h"
#include "view3d/dreiDGeometrie.h"
#include "view3d/ui/r3Tab.h"

#include <QRadioButton>

#include <cmath>
#include <initializer_list>

namespace {

// Shared last line of the reports that derive their formulas; the report on the Hexaeder states
// its few results directly and leaves it out.
const char* const herleitung = "Analytischen Herleitung aller Formeln: siehe Menüpunkt Stereometrie-Platonische Körper";

// The report: its heading and then its lines ("" is an empty line).
void bericht(TEuklidGeoR3& geo, const char* ueberschrift, std::initializer_list<const char*> zeilen)
{
    // The heading goes in before the loop, because insertLast appends and the order of the calls
    // becomes the order of the report.
    geo.naechster(ueberschrift);
    // Each line becomes a TString of its own, allocated here and handed to geoListe; no pointer is
    // kept, so nothing in this function can free it later.
    for (const char* z : zeilen)
        geo.geoListe.insertLast(new TString(z));
}

} // namespace

// The text is fixed: it speaks of a general side a and the centre (0/0/0), not of the values the
// user typed. To check the coordinates take a=6: h=3, s=3.464 and s1=1.225, so P1P2 is 2*h=6 and
// P3P4 is sqrt(s^2+(4*s1)^2)=sqrt(12+24)=6.
void TCalculator3::tetraederInfo(TR3Tab& tab)
{
    // In these lists a comma ends a report line, while neighbouring literals without a comma are
    // joined into one long line. A comma lost or added when editing therefore merges or splits
    // lines of the report without any error from the compiler.
    bericht(tab.geo(), "Informationen zum Tetraeder",
            {"Bezeichnung: h=a/2; s=a/3*sqrt(3); s1=a/12*sqrt(6)",
             "Koordinaten der Eckpunkte P1 bis P4 eines Tetraeders mit dem Mittelpunkt (0/0/0)",
             "P1:(-h,-s/2,-s1)", "P2:(h,-s/2,-s1)", "P3:(0,s,-s1)", "P4:(0,0,3*s1)", "",
             "Jeweils drei dieser Eckpunkte bilden ein Dreieck des Tetraeders, wobei P1,P2,P3 in einer Ebene parallel zur "
             "x-y-Ebene im Abstand s1 liegen und P4 auf der z-Achse liegt",
             "", "Zur Herleitung der Koordinaten der Eckpunkte:",
             "Der Schnittpunkt der Körperhöhen ist der Mittelpunkt des Tetraeders. Eine Körperhöhe p steht senkrecht auf einer",
             "Dreiecksseite, und zwar in deren Schwerpunkt: p^2=k^2-(k/3)^2 (1), wobei k die Länge der Seitenhalbierende der "
             "Dreiecke ist.",
             "Man beachte, dass die Seitenhalbierenden sich im Verhältnis 2:1 schneiden.",
             "Weiterhin gilt k^2=a^2-(a/2)^2 (2)", "Aus (1) und (2) folgt: p=a*sqrt(2/3)=a/3*sqrt(6).",
             "Die Körperhöhen teilen sich im Verhältnis 3:1, also ist das obere Stück a/4*sqrt(6) und das untere Stück "
             "a/12*sqrt(6) lang",
             "Daraus ergeben sich die z-Koordinaten der 4 Eckpunkte",
             "Jede Seitenhalbierende hat die Länge k=a/2*sqrt(3). Da die z-Achse die Seitenhalbierende des Dreiecks P1P2P3 im "
             "Verhältnis 2:1 teilt, ist das kürzere Stück a/6*sqrt(3) und das längere Stück a/3*sqrt(3) lang. Daraus ergeben "
             "sich die y-Koordinaten von P1,P2 bzw. P3",
             "", "Für die Oberfläche O gilt O=4*Grundfläche=4*a*k/2=a^2*sqrt(3)",
             "Für das Volumen V gilt V=1/3*G*Körperhöhe=1/3*a*k/2*p=a^3/12*sqrt(2)", "",
             "Vektorielle Lösungen mit den Ortsvektoren der Punkte P1 bis P4 (bei bel. Mittelpunkt):",
             "a = Abstand der Punkte P1 und P2",
             "Fläche G eines Seitendreiecks: G=k*a/2, wobei k der Abstand des Punktes P4 von der Geraden durch P1 und P2 ist "
             "und a die Länge des Vektors P1P2 ist",
             "O=4*G", "V=1/3*G*h, wobei h der Abstand des Punktes P4 von der Ebene E1 durch P1,P2 und P3 ist",
             "Bestimmung des Tetraeder-Mittelpunktes M: l1 sei die Lotgerade durch P4 auf die Ebene E2 durch P1, P2 und P3",
             "l2 sei die Lotgerade durch P2 auf die Ebene durch P1, P3 und P4. M ist dann der Schnittpunkt der beiden "
             "Lotgeraden ",
             "Alternativ: Ist H der Schnittpunkt von l1 mit der Ebene E1 und v der Vektor P4H, dann gilt M=P4+3/4*v",
             "r ist der Abstand der Punkte M und P4",
             "i ist der Abstand des Punktes M von der Ebene E1 (oder auch 1/4 der Länge des Vektors P4H)", "", herleitung});
}

// With a=2 the formulas give h=1, O=24, V=8, i=1 and r=sqrt(3)=1.732, which is the distance of
// P8:(1,1,1) from the centre.
void TCalculator3::hexaederInfo(TR3Tab& tab)
{
    // The corners are numbered like binary numbers, with x changing slowest and z fastest and -h
    // standing for 0. P6 has the index 5, binary 101, and so is (h,-h,h).
    bericht(tab.geo(), "Informationen zum Hexaeder",
            {"Bezeichnung: h=a/2", "Koordinaten der Eckpunkte P1 bis P8 eines Hexaeders mit dem Mittelpunkt (0/0/0)",
             "P1(-h,-h,-h)", "P2(-h,-h,h)", "P3(-h,h,-h)", "P4(-h,h,h)", "P5(h,-h,-h)", "P6(h,-h,h)", "P7(h,h,-h)",
             "P8(h,h,h)", "", "O=6*a^2, V=a^3, r=a/2*sqrt(3) (halbe Raumdiagonale), i=a/2"});
}

// P1 to P4 form the square in the x-y plane, P5 and P6 are the tips above and below it. With a=2,
// h=1 and s=1.414 the edge P5P1 is sqrt(1+1+2)=2, as long as the side P1P2.
void TCalculator3::oktaederInfo(TR3Tab& tab)
{
    // The centre is the midpoint of the diagonal P1P4 of the square
    // P1P2P4P3 (P1P3 is one of its sides).
    bericht(tab.geo(), "Informationen zum Oktaeder",
            {"Bezeichnung: h=a/2; s=a/sqrt(2)",
             "Koordinaten der Eckpunkte P1 bis P6 eines Oktaeders mit dem Mittelpunkt (0/0/0)", "P1:(-h,-h,0)",
             "P2:(-h,h,0)", "P3:(h,-h,0)", "P4:(h,h,0)", "P5:(0,0,s)", "P6:(0,0,-s)", "",
             "Das Oktaeder setzt sich aus zwei Pyramiden mit der gemeinsamen Grundfläche P1P2P3P4 und den Spitzen P5 bzw. "
             "P6 zusammen",
             "Diese Grundfläche ist ein Quadrat mit der Kantenlänge a",
             "Die Kantenlänge ist ebenfalls a: P5P1=sqrt((0+h)^2+(0+h)^2+(s-0)^2)=sqrt(2*h^2+s^2)=sqrt(a^2/2+a^2/2)=a",
             "Aus Symmetriegründen sind alle Kanten gleich lang", "",
             "Für die Oberfläche O gilt O=8*Seitenfläche=8*a*k/2=2*a^2*sqrt(3)",
             "Für das Volumen V gilt V=2*1/3*Mittelfläche*1/2*Körperhöhe=1/3*a^2*a*sqrt(2)=a^3/3*sqrt(2)", "",
             "Vektorielle Lösungen mit den Ortsvektoren der Punkte P1 bis P6 (bei bel. Mittelpunkt):",
             "a = Abstand der Punkte P1 und P2",
             "Fläche F eines Seitendreiecks: F=k*a/2, wobei k der Abstand des Punktes P5 von der Geraden durch P1 und P2 ist "
             "und a die Länge des Vektors P1P2 ist",
             "O=8*F",
             "V=2/3*G*h, wobei G ein Quadrat der Seitenlänge a ist und h der Abstand des Punktes P5 von der Ebene E1 durch "
             "P1,P2 und P3 ist",
             "Mittelpunkt M des Oktaeders ist der Mittelpunkt der Strecke P1P4", "r ist der Abstand der Punkte M und P5",
             "i ist der Abstand des Punktes M von der Ebene durch P1, P2 und P5", "", herleitung});
}

// The points are the eight corners (±s,±s,±s) of a cube and twelve more, four in each coordinate
// plane, built from h and s+h. With a=2, h=1 and s=1.618, P2:(0,1,-2.618) and
// P4:(1.618,1.618,-1.618) lie sqrt(2.618+0.382+1)=2 apart.
void TCalculator3::dodekaederInfo(TR3Tab& tab)
{
    // Two calculations are enough for the proof because an edge either joins two points that
    // differ only in the sign of h, like P1P2, or leads from such a point to a corner of the cube,
    // like P2P4.
    bericht(tab.geo(), "Informationen zum Dodekaeder",
            {"Bezeichnung: h=a/2; s=a/(sqrt(5)-1)",
             "Koordinaten der Eckpunkte P1 bis P20 eines Dodekaeders mit dem Mittelpunkt (0/0/0)",
             "P1:(0,-h,-(s+h))", "P2:(0,h,-(s+h))", "P3:(s,-s,-s)", "P4:(s,s,-s)", "P5:(-s,s,-s)", "P6:(-s,-s,-s)",
             "P7:(s+h,0,-h)", "P8:(-(s+h),0,-h)", "P9:(h,s+h,0)", "P10:(-h,s+h,0)", "P11:(-h,-(s+h),0)",
             "P12:(h,-(s+h),0)", "P13:(s+h,0,h)", "P14:(-(s+h),0,h)", "P15:(s,-s,s)", "P16:(s,s,s)", "P17:(-s,s,s)",
             "P18:(-s,-s,s)", "P19:(0,-h,s+h)", "P20:(0,h,s+h)", "",
             "Die folgenden Eckpunkte bilden jeweils ein Fünfeck des Dodekaeders (in der angegebenen Reihenfolge):",
             "{P1,P2,P4,P7,P3,P1};{P1,P2,P5,P8,P6,P1};{P2,P4,P9,P10,P5,P2}",
             "{P3,P7,P13,P15;P12,P3};{P4,P9,P16,P13,P7,P4};{P5,P8,P14,P17,P10,P5",
             "{P1,P3,P12,P11,P6,P1};{P9,P10,P17,P20,P16,P9};{P6,P8,P14,P18,P11,P6}",
             "{P11,P12,P15,P19,P18,P11},{P13,P16,P20,P19,P15,P13};{P14,P17,P20,P19,P18,P14}", "",
             "Nachweis für das Fünfeck {P1,P2,P4,P7,P3,P1}:",
             "P1P2=sqrt((0-0)^2+(-h-h)^2+(-(s+h)+(s+h))^2)=sqrt(4*h^2)=a",
             "P2P4=sqrt((0-s)^2+(h-s)^2+(-(s+h)+s)^2)=sqrt(2*s^2+2*h^2-2*h*s)=",
             "sqrt(2*a^2/(sqrt(5)-1)^2+a^2/2-a^2/(sqrt(5)-1))", "Nebenrechnung: 2*a^2/(sqrt(5)-1)^2-a^2/(sqrt(5)-1)=",
             "a^2*(2-sqrt(5)+1)/(sqrt(5)-1)^2=a^2*(3-sqrt(5))/(2*(3-sqrt(5)))=a^2/2",
             "Es folgt: P2P4=sqrt(a^2/2+a^2/2)=a",
             "Alle anderen Seiten dieses und der anderen Fünfecke berechnen sich nach einer der beiden vorstehenden "
             "Rechnungsarten",
             "", "Die Maße können nun (vektoriell) wie folgt berechnet werden (bei bel. Mittelpunkt):",
             "a = Abstand der Punkte P1 und P2",
             "Oberfläche O=12*(5*a*k/2), wobei k=a/(2*tan(36°)) Höhe in einem der 5 Teildreiecke eines Fünfecks ist",
             "Radius r der Außenkugel: Abstand eines Eckpunktes (z.B. P3) vom Mittelpunkt",
             "Radius i der Innenkugel: Abstand des Mittelpunktes von einer Ebene, die durch eines der Fünfecke festgelegt ist",
             "Volumen V=12*(Volumen einer Pyramide). Die Pyramide hat als Grundfläche ein Fünfeck und als Höhe den "
             "Innenkugelradius",
             "", herleitung});
}

// The twelve points are the corners of three rectangles with sides a and 2*s, one in each
// coordinate plane. With a=2, h=1 and s=1.618, P1P5 is sqrt(2.618+1+0.382)=2 and r is
// sqrt(1+2.618)=1.902, which a/4*sqrt(10+2*sqrt(5)) also gives.
void TCalculator3::ikosaederInfo(TR3Tab& tab)
{
    // The side is measured between P1 and P3 here, not P1 and P2 as for the other solids with a
    // vector solution: P1 and P2 differ in the sign of s and lie 2*s apart. The list names 20
    // triangles, and each point occurs in five of them.
    bericht(tab.geo(), "Informationen zum Ikosaeder",
            {"Bezeichnung: h=a/2; s=a/(sqrt(5)-1)",
             "Koordinaten der Eckpunkte P1 bis P12 eines Ikosaeders mit dem Mittelpunkt (0/0/0)", "P1:(0/h/s)",
             "P2:(0/h/-s)", "P3:(0/-h/s)", "P4:(0/-h/-s)", "P5:(s/0/h)", "P6:(s/0/-h)", "P7:(-s/0/h)", "P8:(-s/0/-h)",
             "P9:(h/s/0)", "P10:(h/-s/0)", "P11:(-h/s/0)", "P12:(-h/-s/0)", "",
             "Die folgenden Eckpunkte bilden jeweils ein Dreieck des Ikosaeders:", "{P1,P3,P5};{P1,P3,P7};{P1,P5,P9}",
             "{P1,P7,P11};{P1,P9,P11};{P2,P4,P6}", "{P2,P4,P8};{P2,P6,P9};{P2,P8,P11}",
             "{P2,P9,P11};{P3,P5,P10};{P3,P7,P12}", "{P3,P10,P12};{P4,P6,P10};{P4,P8,P12}",
             "{P4,P10,P12};{P5,P6,P9};{P5,P6,P10}", "{P7,P8,P11};{P7,P8,P12}", "",
             "Nachweis für das Dreieck (P1,P3,P5):", "P1P3=sqrt((0-0)^2+(h-(-h))^2+(s-s)^2)=sqrt(4*h^2)=a",
             "P1P5=sqrt((0-s)^2+(h-0)^2+(s-h)^2)=sqrt(2*s^2+2*h^2-2*h*s)=",
             "sqrt(2*a^2/(sqrt(5)-1)^2+a^2/2-a^2/(sqrt(5)-1))", "Nebenrechnung: 2*a^2/(sqrt(5)-1)^2-a^2/(sqrt(5)-1)=",
             "a^2*(2-sqrt(5)+1)/(sqrt(5)-1)^2=a^2*(3-sqrt(5))/(2*(3-sqrt(5)))=a^2/2",
             "Es folgt: P1P5=sqrt(a^2/2+a^2/2)=a", "Analog folgt P3P5=a", "Die anderen Dreiecke ergeben sich aus Symmetriegründen",
             "", "Die Maße können nun (vektoriell) wie folgt berechnet werden (bei bel. Mittelpunkt):",
             "a = Abstand der Punkte P1 und P3",
             "Oberfläche O=20*a*k/2, wobei k=a/2*sqrt(3) Höhe in einem gleichseitigen Dreieck mit der Seitenlänge a",
             "Also O=5*a^2*sqrt(3)", "Radius r der Außenkugel: Abstand eines Eckpunktes (z.B. P1) vom Mittelpunkt",
             "r=sqrt((0-0)^2+(h-0)^2+(s-0)^2)=sqrt(a^2/4+a^2/(sqrt(5)-1)^2)=a/4*sqrt(10+2*sqrt(5))",
             "Radius i der Innenkugel: Abstand des Mittelpunktes von einer Ebene, die durch eines der Dreiecke festgelegt ist",
             "i=a/12*sqrt(3)*(3+sqrt(5))",
             "Volumen V=20*(Volumen einer Pyramide). Die Pyramide hat als Grundfläche ein Dreieck und als Höhe den "
             "Innenkugelradius",
             "V=20*1/3*a^2/4*sqrt(3)*a/12*sqrt(3)*(3+sqrt(5))=5*a^3/12*(3+sqrt(5))", "", herleitung});
}

// Both inputs are checked before the solid in the scene is touched, so a rejected entry leaves the
// previous one in place. After that the order is fixed: centre and side, kind, lists and report,
// measures, spheres, and last the permission to draw.
void TCalculator3::calcPlatonischAngabeR3(TR3Tab& tab)
{
    TEuklidGeoR3& geo = tab.geo();
    T3DGeometrie& s = tab.szene();
    long double a = 0;
    // The value is compared only after it was read successfully. Negating the whole condition,
    // instead of testing a <= 0, also turns away a value that is not a number.
    if (!(tab.zahlLesen(tab.LabeledEditR3FaktorPunkte->text(), a) && a > 0)) {
        meldung(tab.eingabeMeldung("Die Seitenlänge muss eine positive Zahl sein"));
        return;
    }
    // The whole point grid is read, but only the first point is used, as the centre. A cell that
    // cannot be read in another row therefore stops the task too.
    const std::string fehler = tab.tryStringGridR3PunkteToVektorR3Feld(tab.StringGridR3Punkte, 'P');
    if (!fehler.empty()) {
        meldung(tab.eingabeMeldung(fehler));
        return;
    }
    // A reference into the scene, so that what is set here is still there when the solid is drawn.
    TPlatonDaten& p = s.platon;
    // Both lists must exist already, as they are dereferenced here. p.l is replaced below by the
    // generator's result, whereas pListe is passed on as the same object and must not carry
    // entries of an earlier run.
    p.l->clear();
    p.pListe->clear();
    // The generators and the measures receive p.k, so centre and side have to be set before any of
    // them is called.
    p.k.mittelpunkt = s.vektorR3Feld[0];
    p.k.seite = a;
    // One row ties together all that differs between the solids, so button, kind, generator and
    // report cannot get out of step.
    struct TArt {
        // Null marks the row that is taken when no button before it is checked.
        QRadioButton* knopf;
        TPlatonArt art;
        // The generator returns a list that the caller owns and gets a second one by reference.
        std::unique_ptr<TListe> (TEuklidGeoR3::*liste)(const TPlatonKoerper&, TListe&) const;
        void (TCalculator3::*info)(TR3Tab&);
    };
    // The row without a button has to stay last, since the search ends at the first match and
    // would never reach a row behind it. The table is built anew on each call because it holds the
    // buttons of the given tab.
    const TArt arten[] = {
        {tab.RadioButtonTetraederR3, TPlatonArt::plTetraeder, &TEuklidGeoR3::erzeugeTetraederListe, &TCalculator3::tetraederInfo},
        {tab.RadioButtonHexaederR3, TPlatonArt::plHexaeder, &TEuklidGeoR3::erzeugeHexaederListe, &TCalculator3::hexaederInfo},
        {tab.RadioButtonOktaederR3, TPlatonArt::plOktaeder, &TEuklidGeoR3::erzeugeOktaederListe, &TCalculator3::oktaederInfo},
        {tab.RadioButtonDodekaederR3, TPlatonArt::plDodekaeder, &TEuklidGeoR3::erzeugeDodekaederListe,
         &TCalculator3::dodekaederInfo},
        {nullptr, TPlatonArt::plIkosaeder, &TEuklidGeoR3::erzeugeIkosaederListe, &TCalculator3::ikosaederInfo},
    };
    for (const TArt& art : arten) {
        // With the Oktaeder button checked, two rows are skipped and the third is used; with none
        // of the four checked, the search falls through to the Ikosaeder.
        if (art.knopf && !art.knopf->isChecked())
            continue;
        // Set before the calls below, which are given p.k and need the kind along with the size.
        p.k.platonArt = art.art;
        // The parentheses around geo.*art.liste are required, since a call binds more tightly than
        // the member pointer operator.
        p.l = (geo.*art.liste)(p.k, *p.pListe);
        (this->*art.info)(tab);
        // Without this the row without a button would match as well, replace the chosen solid and
        // add its report.
        break;
    }
    // Counted after the report has been written: the report stays, and only the steps that the
    // measures append are removed. If the report leaves 15 entries and the measures add 8, the
    // list goes from 23 back to 15.
    const auto zeilen = geo.geoListe.count();
    tab.ausgabe1R3(geo.volumen(p.k), "Volumen");
    tab.ausgabe2R3(geo.oberflaeche(p.k), "Oberfläche");
    // Both radii are kept because they are shown and also give the size of the two spheres.
    const long double r = geo.radiusUmKugel(p.k);
    const long double i = geo.radiusInKugel(p.k);
    tab.ausgabe3R3(r, "Umkreisradius");
    tab.ausgabe4R3(i, "Inkreisradius");
    // Must follow all four measures, otherwise steps of a later one would remain below the report.
    geo.geoListe.deleteAllN(zeilen);
    // Slot 0 takes the outer and slot 1 the inner sphere, both around the centre of the solid.
    // They are results, not entries, hence keineEingabe.
    TKugelDaten& umKugel = s.kugelDatenFeld[0];
    umKugel.ku = {p.k.mittelpunkt, r};
    umKugel.farbe = clSilver;
    umKugel.art = TEingabeArt::keineEingabe;
    TKugelDaten& inKugel = s.kugelDatenFeld[1];
    inKugel.ku = {p.k.mittelpunkt, i};
    inKugel.farbe = clGray;
    inKugel.art = TEingabeArt::keineEingabe;
    // Reached only when everything above is in place; the early returns do not change the flag.
    tab.methoden().zeichnenMoeglich = true;
}
