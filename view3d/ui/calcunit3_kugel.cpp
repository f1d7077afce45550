// The space tasks with a sphere or a circle: how a sphere lies to a point,
// a line, a ray, a segment, a circle, a plane or another sphere, how a
// circle lies to a point, a line, a ray, a segment, a plane or another
// circle, and how a plane cuts a cone. Each gives its verdict, the common
// points in the point grid, the measures of the sphere, circle or cone,
// and leaves its objects in the scene.

#include "view3d/ui/calcunit3.h"

#include "core/Utils.h"
#include "core/listClss.h"
#include "space/vektorR3clss.h"
#include "view3d/dreiDGeometrie.h"
#include "view3d/ui/calcunit3_kugelregeln.h"
#include "view3d/ui/calcunit3_regeln.h"
#include "view3d/ui/r3Tab.h"

#include <QRadioButton>
#include <QString>
#include <QTextEdit>

#include <array>
#include <cstddef>

using namespace kugelRegeln;
using r3Regeln::abschliessen;
using r3Regeln::stumm;

namespace {

// A line of the worked solution.
void schrittZeile(TEuklidGeoR3& geo, const std::string& zeile)
{
    // The list gets the only pointer to the new line, so later code reaches it through geoListe
    // alone. Lines appear in the order of these calls, which is why headings are added before the
    // input they introduce.
    geo.geoListe.insertLast(new TString(zeile));
}

// The entry of a table of positions (nullptr when the table has none).
template <class T, std::size_t N, class E>
const T* eintrag(const std::array<T, N>& tabelle, E lage)
{
    // The enum's numeric value is the row index, so the rows of each table must follow the
    // numbering of its enum. An enumerator inserted in the middle shifts the verdicts after it. A
    // negative value becomes a huge index and fails the test below like one past the end.
    const auto i = static_cast<std::size_t>(lage);
    // With N = 7, index 6 gives the last row and index 7 gives nullptr. A caller that dereferences
    // the result without a test therefore needs a table with a row for each position its engine
    // call can return.
    return i < N ? &tabelle[i] : nullptr;
}

QString text(const char* t)
{
    // The literals hold umlauts, so they have to be decoded as UTF-8. A null pointer gives an
    // empty QString.
    return QString::fromUtf8(t);
}

// One (punkt1) or two points of paar in the point grid under ueberschrift.
void punkteZeigen(TR3Tab& tab, const TPunktePaarR3& paar, int anzahl, const char* ueberschrift, const char* buchstabe)
{
    // The grid gets its row count, heading and row letter first; the points are then written into
    // the rows prepared here.
    tab.ergebnisPunkteR3Zeigen(anzahl, text(ueberschrift), text(buchstabe));
    // With 1 only punkt1 is written, with any other count the whole pair. Callers pass 1 or 2 and
    // skip the call when there is nothing to show.
    if (anzahl == 1)
        tab.punktAusgabeR3(paar.punkt1);
    else
        tab.punktAusgabeR3(paar);
}

// A verdict and the number of common points it shows (with their heading
// and row letter in the point grid where a task gives them).
struct TUrteil {
    // May be nullptr in a table when the sentence contains computed points, as in the ray and
    // sphere task. The task must then put in its own text before the row reaches urteilZeigen.
    const char* text;
    // The number of points to show, which need not be the number of common points: two spheres
    // with a section circle have 1 here, for the circle's centre.
    int anzahl;
    // The defaults let the circle tasks write rows of two values, because kreisErgebnis takes its
    // headings from TUeberschriften instead.
    const char* ueberschrift = nullptr;
    const char* buchstabe = nullptr;
};

// The verdict line and the points of paar it names.
void urteilZeigen(TR3Tab& tab, const TUrteil& u, const TPunktePaarR3& paar)
{
    // The text is passed on untested, so it must not be null here, unlike the urteil of
    // kreisErgebnis.
    tab.ergebnisZeile(u.text);
    // A count of 0 skips the grid, so rows without heading and letter never reach punkteZeigen.
    if (u.anzahl > 0)
        punkteZeigen(tab, paar, u.anzahl, u.ueberschrift, u.buchstabe);
}

// The headings of the circle's point grid by the number of common points.
struct TUeberschriften {
    // Used when there is no common point: the grid then still shows the circle's centre, so it
    // needs a heading even for 0.
    const char* keiner;
    const char* einer;
    const char* zwei;
};

// The verdict (if any), the centre and the anzahl common points of a
// circle task; common points set schnittVorhanden.
void kreisErgebnis(TR3Tab& tab, const TKreisR3& kreis, const TPunktePaarR3& paar, const char* urteil, int anzahl,
                   const TUeberschriften& u)
{
    // A position without a row in the caller's table arrives as nullptr with the count 0. No
    // verdict is printed then, but the centre still is.
    if (urteil != nullptr)
        tab.ergebnisZeile(urteil);
    // The flag is only ever set here, never cleared, so a count of 0 leaves it as it was.
    if (anzahl > 0)
        tab.methoden().schnittVorhanden = true;
    // The count picks the heading: 0 takes keiner, 1 takes einer, and anything else takes zwei.
    mittelpunktUndPunkteAusgeben(tab, kreis, paar, anzahl,
                                 text(anzahl == 0 ? u.keiner : anzahl == 1 ? u.einer : u.zwei));
}

// Shared by the tasks of a circle with a plane, a line and a ray. One and two points have the same
// heading here, while the sphere and segment tasks pass their own.
const TUeberschriften mittelpunktSchnittpunkte{"Mittelpunkt", "Mittelpunkt - Schnittpunkt/e",
                                               "Mittelpunkt - Schnittpunkt/e"};

} // namespace

// ---- Spheres ----

void TCalculator3::calcZweiKugelnR3(TR3Tab& tab)
{
    // The engine reduces two spheres to one circle in the scene. When they touch, the centre of
    // that circle is the touching point, so touching and cutting can share the output below.
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    // These references are bound before anything is read. kugelEinlesen fills the same slots, so
    // kugel1 and kugel2 show the entered spheres afterwards without another lookup.
    const TKugel& kugel1 = slot(s.kugelDatenFeld, 1).ku;
    const TKugel& kugel2 = slot(s.kugelDatenFeld, 2).ku;
    // Input is read as a chain: an empty string means success, and the next object is read only
    // while fehler is empty. The first error is thus the one reported.
    std::string fehler = kugelEinlesen(tab, 1, false, slot(s.kugelDatenFeld, 1));
    if (fehler.empty())
        fehler = kugelEinlesen(tab, 2, false, slot(s.kugelDatenFeld, 2));
    // Every task leaves through abschliessen, with the error text here or an empty one at its end.
    // No verdict is printed and no cut is computed after a failed input.
    if (!fehler.empty())
        return abschliessen(tab, fehler);
    TLageZweiKreise lage = TLageZweiKreise::liegenAuseinander;
    // The assignment stores the circle in the scene and kreis refers to that stored object, so the
    // printed measures and the scene share the same data.
    const TKreisR3& kreis = s.kreis1DatenR3.kr = geo.schnittZweiKugeln(kugel1, kugel2, lage);
    // Indexed by the value of lage. The count 1 stands for the touching point or for the centre of
    // the section circle, whose heading and letter tell the two apart.
    static const std::array<TUrteil, 7> urteile{{
        {"Die Kugeln sind konzentrisch", 0},
        {"Die Kugeln liegen ineinander", 0},
        {"Die Kugeln berühren sich innen", 1, "Innerer Berührpunkt", "B"},
        {"Die Kugeln sind identisch", 0},
        {"Die Kugeln haben einen gemeinsamen Schnittkreis", 1, "Kreismittelpunkt", "M"},
        {"Die Kugeln berühren sich außen", 1, "Äußerer Berührpunkt", "B"},
        {"Die Kugeln liegen auseinander", 0},
    }};
    // Kept apart from the point count, because touching spheres also have the count 1 but no
    // circle with a radius, circumference or area worth showing.
    const bool schneiden = lage == TLageZweiKreise::kreiseSchneidenSich;
    if (const TUrteil* u = eintrag(urteile, lage)) {
        // urteilZeigen expects a pair, so the centre is given twice; with the count 1 only the
        // first is written.
        urteilZeigen(tab, *u, {kreis.mittelpunkt, kreis.mittelpunkt});
        if (u->anzahl > 0) {
            if (schneiden) {
                tab.ausgabe3R3(kreis.radius, "Kreisradius");
                tab.ausgabe5R3(geo.umfang(kreis), "Kreisumfang");
                tab.ausgabe4R3(geo.flaecheninhalt(kreis), "Kreisfläche");
            }
            // Set for touching spheres as well as for a section circle, but not for identical
            // spheres, whose count is 0.
            tab.methoden().schnittVorhanden = true;
            stumm(geo, [&] { tab.ebenenAusgabeR3Alle(kreis.ebene, true); });
        }
    }
    tab.ergebnisZeile("1. Kugel: " + geo.kugelToStr(kugel1, 2));
    tab.ergebnisZeile("2. Kugel: " + geo.kugelToStr(kugel2, 2));
    if (schneiden)
        tab.ergebnisZeile("Mittelpunkt des Schnittkreises: " + geo.vektorToStr(kreis.mittelpunkt, 2) +
                          "; Kreisradius: " + floatToDezimalStr(kreis.radius));
    abschliessen(tab, {});
}

// The line is read as input 1 and the sphere as input 2, although the sphere is stored in slot 1
// of its own field. strecke1R3 carries the result for the scene: the common points, or the
// distance segment when there are none.
void TCalculator3::calcKugelGeradeR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    const TGeradeR3& gerade = slot(s.farbGeradenR3Feld, 1).gerade;
    const TKugel& kugel = slot(s.kugelDatenFeld, 1).ku;
    std::string fehler = tab.eingabeGeradeR3OK(1, true, slot(s.farbGeradenR3Feld, 1));
    if (fehler.empty())
        fehler = kugelEinlesen(tab, 2, true, slot(s.kugelDatenFeld, 1));
    if (!fehler.empty())
        return abschliessen(tab, fehler);
    TLageGeradeKreis lage = TLageGeradeKreis::passante;
    // The pair goes straight into the scene, where the touching and cutting cases use it. The case
    // without common points replaces it below.
    s.strecke1R3 = geo.schnittGeradeKugel(gerade, kugel, lage);
    switch (lage) {
    case TLageGeradeKreis::passante: {
        tab.ergebnisZeile("Gerade und Kugel schneiden sich nicht");
        long double abstand = 0;
        // Without a common point the pair from the cut has no use, so the segment of the distance
        // overwrites it. The switch has already chosen its branch, so lage can be handed over
        // again.
        s.strecke1R3 = geo.abstandStrecke(gerade, kugel, lage, abstand);
        punkteZeigen(tab, s.strecke1R3, 2, "Punkte der Abstandsstrecke", "P");
        tab.ausgabe1R3(abstand, "Abstand");
        // Marks a distance segment instead of an intersection; each branch sets just one of the
        // two flags.
        tab.methoden().lotVorhanden = true;
        break;
    }
    case TLageGeradeKreis::tangente:
        tab.ergebnisZeile("Gerade und Kugel berühren sich");
        punkteZeigen(tab, s.strecke1R3, 1, "Berührpunkt", "B");
        // The distance of a line that meets the sphere is 0 by definition, so it is written as a
        // constant and needs no call to abstandStrecke.
        tab.ausgabe1R3(0, "Abstand");
        tab.methoden().schnittVorhanden = true;
        break;
    case TLageGeradeKreis::sekante:
        tab.ergebnisZeile("Gerade und Kugel schneiden sich in zwei Punkten");
        punkteZeigen(tab, s.strecke1R3, 2, "Schnittpunkte", "S");
        tab.ausgabe1R3(0, "Abstand");
        tab.methoden().schnittVorhanden = true;
        break;
    }
    kugelWerteAusgeben(tab, kugel, true);
    r3Regeln::zweiPunkteEcho(tab);
    abschliessen(tab, {});
}

// The ray uses the same input and the same slot as a line; only the engine call treats it as
// starting at its position vector. The common points stay in a local pair and reach the scene
// through vektorR3Feld at the end.
void TCalculator3::calcKugelHalbGeradeR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    const TKugel& kugel = slot(s.kugelDatenFeld, 1).ku;
    std::string fehler = tab.eingabeGeradeR3OK(1, true, slot(s.farbGeradenR3Feld, 1));
    if (fehler.empty())
        fehler = kugelEinlesen(tab, 2, true, slot(s.kugelDatenFeld, 1));
    if (!fehler.empty())
        return abschliessen(tab, fehler);
    TLageKugelHalbgerade lage = TLageKugelHalbgerade::liegtImKugelAeusseren;
    const TPunktePaarR3 paar = geo.schnittHalbGeradeKugel(slot(s.farbGeradenR3Feld, 1).gerade, kugel, lage);
    // The last row has no text because its sentence names two computed points: punkt1 where the
    // ray cuts the sphere and punkt2 where it touches it from inside.
    static const std::array<TUrteil, 6> urteile{{
        {"Die Halbgerade liegt vollständig im Äußeren der Kugel", 0},
        {"Die Halbgerade ist Tangente an die Kugel", 1, "Berührpunkt", "B"},
        {"Die Halbgerade berührt die Kugel von außen", 1, "Berührpunkt", "B"},
        {"Die Halbgerade schneidet die Kugel einmal", 1, "Schnittpunkt", "S"},
        {"Die Halbgerade schneidet die Kugel zweimal", 2, "Schnittpunkte", "S"},
        {nullptr, 2, "Schnittpunkt(S1)/Berührpunkt(S2)", "S"},
    }};
    if (const TUrteil* u = eintrag(urteile, lage)) {
        // The last sentence names both points.
        const std::string beide = "Die Halbgerade schneidet die Kugel im Punkte " + geo.vektorToStr(paar.punkt1) +
                                  " und berührt sie einmal von innen im Punkte " + geo.vektorToStr(paar.punkt2);
        // The row is copied with the missing text replaced by beide. The copy holds a bare pointer
        // into that string, which is valid because beide lives until the end of this block, after
        // the call.
        urteilZeigen(tab, {u->text ? u->text : beide.c_str(), u->anzahl, u->ueberschrift, u->buchstabe}, paar);
    }
    kugelWerteAusgeben(tab, kugel, true);
    r3Regeln::zweiPunkteEcho(tab);
    // Each position but this one has a count of at least 1, so this test matches the rows that
    // show points. Both points are stored even when the verdict shows one.
    if (lage != TLageKugelHalbgerade::liegtImKugelAeusseren) {
        slot(s.vektorR3Feld, 1) = paar.punkt1;
        slot(s.vektorR3Feld, 2) = paar.punkt2;
        tab.methoden().schnittVorhanden = true;
    }
    abschliessen(tab, {});
}

// Here strecke1R3 is the input, filled by eingabeStreckeR3Ok, and not the result as in the line
// task. The common points must therefore go elsewhere, into vektorR3Feld, or they would overwrite
// the segment.
void TCalculator3::calcStreckeKugelR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    const TKugel& kugel = slot(s.kugelDatenFeld, 1).ku;
    std::string fehler = tab.eingabeStreckeR3Ok();
    if (fehler.empty())
        fehler = kugelEinlesen(tab, 1, true, slot(s.kugelDatenFeld, 1));
    if (!fehler.empty())
        return abschliessen(tab, fehler);
    TLageStreckeKreis lage = TLageStreckeKreis::ausserhalb;
    const TPunktePaarR3 paar = geo.schnittStreckeKugel(s.strecke1R3, kugel, lage);
    // Inside and outside both have the count 0 and show no points. The chord has 2, since both of
    // its ends lie on the sphere.
    static const std::array<TUrteil, 9> urteile{{
        {"Die Strecke liegt innerhalb der Kugel", 0},
        {"Die Strecke liegt außerhalb der Kugel", 0},
        {"Die Strecke ist eine Sehne", 2, "Schnittpunkte", "S"},
        {"Es existiert ein Schnittpunkt", 1, "Schnittpunkt", "S"},
        {"Die Strecke schneidet die Kugel einmal von innen", 1, "Schnittpunkt", "S"},
        {"Die Strecke schneidet die Kugel einmal von außen", 1, "Schnittpunkt", "S"},
        {"Es existieren zwei Schnittpunkte", 2, "Schnittpunkte", "S"},
        {"Die Strecke berührt die Kugel", 1, "Berührpunkt", "B"},
        {"Die Strecke berührt die Kugel in einem Eckpunkt", 1, "Schnittpunkt", "S"},
    }};
    if (const TUrteil* u = eintrag(urteile, lage)) {
        urteilZeigen(tab, *u, paar);
        // Without common points the two slots keep what they held before and the flag is not set,
        // so the slots say something about this task only together with schnittVorhanden.
        if (u->anzahl > 0) {
            slot(s.vektorR3Feld, 1) = paar.punkt1;
            slot(s.vektorR3Feld, 2) = paar.punkt2;
            tab.methoden().schnittVorhanden = true;
        }
    }
    kugelWerteAusgeben(tab, kugel, true);
    abschliessen(tab, {});
}

// The point is read into vektorR3Feld, a field other inputs share, so the task works on a copy and
// writes it back before the output. The distance segment lands in strecke1R3.
void TCalculator3::calcPunktKugelR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    const TKugel& kugel = slot(s.kugelDatenFeld, 1).ku;
    std::string fehler = tab.tryStringGridR3PunkteToVektorR3Feld(tab.StringGridR3Punkte, 'P');
    // A copy and not a reference, because the sphere's input may change the slot. It is taken
    // before the error test, but after a failed input it is not used.
    const TVektorR3 p = slot(s.vektorR3Feld, 1);
    if (fehler.empty())
        fehler = kugelEinlesen(tab, 1, true, slot(s.kugelDatenFeld, 1));
    if (!fehler.empty())
        return abschliessen(tab, fehler);
    // Written only once both objects are known, as the sentence contains the coordinates of both.
    schrittZeile(geo, "Es wird der Abstand des Punktes " + geo.vektorToStr(p) + " vom Kugelmittelpunkt " +
                      geo.vektorToStr(kugel.mittelpunkt) + " bestimmt.");
    TPunktLage lage = TPunktLage::liegtAussen;
    long double abstand = 0;
    // The end punkt2 of this segment is the point shown as the distance point; its length comes
    // back in abstand.
    s.strecke1R3 = geo.abstandStrecke(p, kugel, lage, abstand);
    switch (lage) {
    case TPunktLage::liegtInnen:
        tab.ergebnisZeile("Der Punkt liegt im Inneren der Kugel.");
        break;
    case TPunktLage::liegtAussen:
        tab.ergebnisZeile("Der Punkt liegt im Äußeren der Kugel.");
        break;
    case TPunktLage::liegtAuf:
        tab.ergebnisZeile("Der Punkt liegt auf der Kugel.");
        break;
    // Other values of TPunktLage get no sentence here, while the distance below is printed in each
    // case, also for a point on the sphere.
    default:
        break;
    }
    tab.ergebnisZeile("Der Abstand beträgt " + floatToDezimalStr(abstand));
    // Puts the entered point back, so the scene holds it whatever the sphere's input left in the
    // slot.
    slot(s.vektorR3Feld, 1) = p;
    // The sphere's input form may have left the points box hidden or with
    // the centre's one row: both points need theirs.
    tab.ergebnisPunkteR3Zeigen(2, QStringLiteral("Kugelmittelpunkt - Abstandspunkt"), QStringLiteral("MS"));
    // The order matches the heading and the letters MS: the sphere's centre in the first row, the
    // distance point in the second.
    tab.punktAusgabeR3(TVektorR3Feld{kugel.mittelpunkt, s.strecke1R3.punkt2});
    kugelWerteAusgeben(tab, kugel, true);
    tab.ausgabe1R3(abstand, "Abstand");
    abschliessen(tab, {});
}

// ---- Circles ----

void TCalculator3::calcKreisEbeneR3(TR3Tab& tab)
{
    // The number of common points is not taken from the position alone: the pair itself is tested,
    // and that decides between the sentences for one and two points.
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    const TKreisR3& kreis = s.kreis1DatenR3.kr;
    r3Regeln::TEbenenFormen ebene;
    // Remembers how long the solution was before the plane is read, so that the lines added by the
    // reading can be told from earlier ones.
    const auto anzahl = geo.geoListe.count();
    std::string fehler = r3Regeln::ebeneLesen(tab, 1, true, ebene);
    // The steps from reading the plane stay only if it was entered by points. This has to run
    // before the circle is read, or the circle's own lines would go too; it runs after a failed
    // plane input as well.
    if (!tab.ebene[0].punkte->isChecked())
        geo.geoListe.deleteAllN(anzahl);
    if (fehler.empty())
        fehler = kreisEinlesen(tab, 2, true, s.kreis1DatenR3);
    if (!fehler.empty())
        return abschliessen(tab, fehler);
    TLageKreisEbene lage = TLageKreisEbene::kreisSchraegZurEbene;
    // The plane can be held in several forms. The generic lambda lets mitGewaehlterForm pass the
    // chosen one, so the compiler picks the matching schnittKreisEbene, while lage comes back
    // through the capture by reference.
    const TPunktePaarR3 paar =
        ebene.mitGewaehlterForm([&](const auto& e) { return geo.schnittKreisEbene(kreis, e, lage); });
    // Stays nullptr with 0 points if no case fits; kreisErgebnis then shows only the centre.
    const char* urteil = nullptr;
    int punkte = 0;
    switch (lage) {
    case TLageKreisEbene::kreisSchneidetEbene:
    case TLageKreisEbene::kreisberuehrtEbene:
        // Both positions share this branch because either may come with one or two points. If the
        // pair is a single point, lage only chooses between the words for touching and cutting.
        if (geo.einPunkt(paar)) {
            punkte = 1;
            urteil = lage == TLageKreisEbene::kreisberuehrtEbene ? "Der Kreis berührt die Ebene in einem Punkt."
                                                                  : "Der Kreis schneidet die Ebene in einem Punkt.";
        } else {
            punkte = 2;
            urteil = "Der Kreis schneidet die Ebene in zwei Punkten";
        }
        break;
    case TLageKreisEbene::kreisLiegtInEbene:
        urteil = "Der Kreis liegt in der Ebene.";
        break;
    case TLageKreisEbene::kreisEchtParallelZurEbene:
        urteil = "Der Kreis liegt echt parallel zur Ebene.";
        break;
    case TLageKreisEbene::kreisSchraegZurEbene:
        urteil = "Der Kreis liegt schneidet die Ebene nicht.";
        break;
    }
    kreisErgebnis(tab, kreis, paar, urteil, punkte, mittelpunktSchnittpunkte);
    kreisWerteAusgeben(tab, kreis);
    abschliessen(tab, {});
}

// The sphere is input 1 and the circle input 2, while schnittKugelKreis takes the circle first.
// Both types differ, so a swap would not go unnoticed by the compiler unless an overload exists.
void TCalculator3::calcKreisKugelR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    const TKugel& kugel = slot(s.kugelDatenFeld, 1).ku;
    const TKreisR3& kreis = s.kreis1DatenR3.kr;
    std::string fehler = kugelEinlesen(tab, 1, true, slot(s.kugelDatenFeld, 1));
    if (fehler.empty())
        fehler = kreisEinlesen(tab, 2, true, s.kreis1DatenR3);
    if (!fehler.empty())
        return abschliessen(tab, fehler);
    TLageKugelKreis lage = TLageKugelKreis::KugelSchneidetKreisEbeneNicht;
    const TPunktePaarR3 paar = geo.schnittKugelKreis(kreis, kugel, lage);
    // Some positions concern the plane of the circle and not its line. A sphere touching the plane
    // inside the circle counts 1 and its touching point is shown; touching it outside the circle
    // counts 0.
    static const std::array<TUrteil, 12> urteile{{
        {"Die Kugel liegt außerhalb der Kreisebene", 0},
        {"Der Kreis schneidet die Kugel zweimal", 2},
        {"Der Kreis berührt die Kugel von außen", 1},
        {"Die Kugel schneidet die Kreisebene im Äußeren des Kreises", 0},
        {"Die Kugel berührt die Kreisebene im Inneren des Kreises", 1},
        {"Der Kreis liegt im Inneren der Kugel und berührt die Kugel nicht von innen", 0},
        {"Die Kugel schneidet die Kreisebene im Inneren des Kreises", 0},
        {"Die Kugel berührt die Kreisebene im Äußeren des Kreises", 0},
        {"Die Kugel berührt den Kreis von innen", 1},
        {"Der Kreis ist Äquator der Kugel", 0},
        {"Der Kreis ist Breitenkreis der Kugel", 0},
        {"Der Kreis berührt die Kugel von innen", 1},
    }};
    const TUrteil* u = eintrag(urteile, lage);
    // A missing row is turned into no verdict and no points here, so u is never dereferenced when
    // it is null.
    kreisErgebnis(tab, kreis, paar, u ? u->text : nullptr, u ? u->anzahl : 0,
                  {"Kreismittelpunkt", "Mittelpunkt - Berührpunkt", "Mittelpunkt - Schnittpunkt/e"});
    stumm(geo, [&] {
        kugelWerteAusgeben(tab, kugel, false);
        kreisWerteAusgeben(tab, kreis);
    });
    abschliessen(tab, {});
}

// Like the sphere and segment task, this one has the segment in strecke1R3 as input. Its common
// points are only shown through kreisErgebnis and not stored in vektorR3Feld.
void TCalculator3::calcStreckeKreisR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    const TKreisR3& kreis = s.kreis1DatenR3.kr;
    // Added before the input is read, so it stands above any steps the reading itself adds. It
    // remains in the list when the input fails.
    schrittZeile(geo, "Bestimmung des Schnitts zwischen Strecke und Kreis");
    std::string fehler = tab.eingabeStreckeR3Ok();
    if (fehler.empty())
        fehler = kreisEinlesen(tab, 1, true, s.kreis1DatenR3);
    if (!fehler.empty())
        return abschliessen(tab, fehler);
    // The same enum serves the ray and circle task, so a new or moved position needs a change in
    // both tables of 11 rows.
    TLageStrHgKreisR3 lage = TLageStrHgKreisR3::strhgParallel;
    const TPunktePaarR3 paar = geo.schnittStreckeKreis(s.strecke1R3, kreis, lage);
    // A segment that passes through the circle's plane inside or outside the circle has the count
    // 0 here, so no point is shown and no intersection is flagged. The ray task gives the same two
    // positions the count 1.
    static const std::array<TUrteil, 11> urteile{{
        {"Die Strecke verläuft echt parallel zur Kreisebene", 0},
        {"Die Strecke liegt in der Kreisebene und schneidet den Kreis zweimal", 2},
        {"Die Strecke schneidet das Innere des Kreises", 0},
        {"Die Strecke schneidet das Äußere des Kreises", 0},
        {"Die Strecke liegt vollständig im Kreisäußeren", 0},
        {"Die Strecke liegt in der Kreisebene und schneidet den Kreis einmal", 1},
        {"Die Strecke liegt nicht in der Kreisebene und schneidet den Kreis einmal", 1},
        {"Die Strecke liegt in der Kreisebene, berührt den Kreis und ist somit Teil einer Tangente", 1},
        {"Die Strecke liegt nicht in der Kreisebene, berührt den Kreis und ist somit Teil einer Tangente", 1},
        {"Die Strecke schneidet die Kreisebene nicht und liegt nicht parallel zu ihr", 0},
        {"Die Strecke liegt vollständig im Kreisinneren", 0},
    }};
    const TUrteil* u = eintrag(urteile, lage);
    kreisErgebnis(tab, kreis, paar, u ? u->text : nullptr, u ? u->anzahl : 0,
                  {"Kreismittelpunkt", "Mittelpunkt - Schnittpunkt", "Mittelpunkt - Schnittpunkte"});
    kreisWerteAusgeben(tab, kreis);
    abschliessen(tab, {});
}

// Unlike the sphere, a circle has a fourth case, the point off its plane. The distance is measured
// to the circle's line, so a point inside the circle has a distance above 0 too.
void TCalculator3::calcPunktKreisR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    const TKreisR3& kreis = s.kreis1DatenR3.kr;
    std::string fehler = tab.tryStringGridR3PunkteToVektorR3Feld(tab.StringGridR3Punkte, 'P');
    // A copy for the same reason as in the sphere task: the slot is shared, and reading the circle
    // may change it.
    const TVektorR3 p = slot(s.vektorR3Feld, 1);
    if (fehler.empty())
        fehler = kreisEinlesen(tab, 1, true, s.kreis1DatenR3);
    if (!fehler.empty())
        return abschliessen(tab, fehler);
    TPunktLage lage = TPunktLage::liegtNichtAuf;
    long double abstand = 0;
    // Goes into the scene; its punkt2 is shown below the centre in the point grid.
    s.strecke1R3 = geo.abstandStrecke(p, kreis, lage, abstand);
    switch (lage) {
    case TPunktLage::liegtInnen:
        tab.ergebnisZeile("Der Punkt liegt in der Kreisebene und im Inneren des Kreises.");
        break;
    case TPunktLage::liegtAussen:
        tab.ergebnisZeile("Der Punkt liegt in der Kreisebene und im Äußeren des Kreises.");
        break;
    case TPunktLage::liegtAuf:
        tab.ergebnisZeile("Der Punkt liegt auf dem Kreis.");
        break;
    // Catches a point outside the circle's plane, which is also the value lage starts with.
    default:
        tab.ergebnisZeile("Der Punkt liegt nicht in der Kreisebene");
        break;
    }
    // For a point on the circle the segment SP shrinks to nothing, so both sentences are left out.
    // The distance field below is still filled.
    if (lage != TPunktLage::liegtAuf) {
        tab.ergebnisZeile("Die Länge der Strecke SP ist der Abstand des Punktes P vom Kreis.");
        tab.ergebnisZeile("Der Abstand beträgt " + floatToDezimalStr(abstand));
    }
    slot(s.vektorR3Feld, 1) = p;
    tab.punktAusgabeR3(TVektorR3Feld{kreis.mittelpunkt, s.strecke1R3.punkt2});
    stumm(geo, [&] {
        kreisWerteAusgeben(tab, kreis);
        tab.ausgabe1R3(abstand, "Abstand");
    });
    abschliessen(tab, {});
}

// Two extra results steer the wording: lageEbenen tells whether both circles lie in one plane, and
// nummer tells which circle touches or penetrates the other. The verdict table says for each
// position which of them counts.
void TCalculator3::calcZweiKreiseR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    const TKreisR3& kreis1 = s.kreis1DatenR3.kr;
    const TKreisR3& kreis2 = s.kreis2DatenR3.kr;
    schrittZeile(geo, "1. Kreis:");
    std::string fehler = tab.eingabeKreisR3Ok(1, false, s.kreis1DatenR3);
    // The heading of the second circle is added only after the first was read without error, so a
    // failed first input leaves no empty second section in the solution.
    if (fehler.empty()) {
        schrittZeile(geo, "2. Kreis:");
        fehler = tab.eingabeKreisR3Ok(2, false, s.kreis2DatenR3);
    }
    if (!fehler.empty())
        return abschliessen(tab, fehler);
    TLageZweiKreise lage = TLageZweiKreise::liegenAuseinander;
    TLageZweiEbenen lageEbenen = TLageZweiEbenen::identischeEbenen;
    // The start value 1 selects the first text, in which circle 1 is the one that acts.
    int nummer = 1;
    const TPunktePaarR3 paar = geo.schnittZweiKreise(kreis1, kreis2, lage, lageEbenen, nummer);
    // Which of the two texts: by the circle that touches or penetrates the
    // other (the second text for circle 2), or by the planes (the second
    // text for one plane).
    enum class TWahl { eine, nachNummer, nachEbenen };
    // Each row carries its rule of choice with its texts, so the code below needs no switch over
    // the positions.
    struct TKreiseUrteil {
        TWahl wahl;
        const char* text;
        // May be nullptr only in rows with TWahl::eine, since the other two rules can choose it.
        const char* zweiter;
        // Says whether paar holds points to show. It is separate from the text, because linked
        // circles, for example, have a verdict but no common point.
        bool schnitt;
    };
    // The two-sphere task uses the same enum with 7 rows. The last four rows here are positions of
    // circles in different planes, so new rows must keep this order.
    static const std::array<TKreiseUrteil, 11> urteile{{
        {TWahl::eine, "Die Kreise liegen in derselben Ebene und sind konzentrisch.", nullptr, false},
        {TWahl::eine, "Die Kreise liegen in derselben Ebene und ineinander.", nullptr, false},
        {TWahl::nachNummer, "Die Kreise liegen in derselben Ebene. Der 1. Kreis berührt den 2. Kreis von innen.",
         "Die Kreise liegen in derselben Ebene. Der 2. Kreis berührt den 1. Kreis von innen.", true},
        {TWahl::eine, "Die Kreise sind identisch.", nullptr, false},
        {TWahl::nachEbenen, "Die Kreise liegen in verschiedenen Ebenen und schneiden sich.",
         "Die Kreise liegen in derselben Ebene und schneiden sich.", true},
        {TWahl::eine, "Die Kreise liegen in derselben Ebene und berühren sich von außen.", nullptr, true},
        {TWahl::nachEbenen, "Die Kreise liegen in verschiedenen Ebenen und schneiden sich nicht.",
         "Die Kreise liegen in derselben Ebene und schneiden sich nicht.", false},
        {TWahl::eine, "Die Kreise liegen in verschiedenen Ebenen und sind miteinander verkettet", nullptr, false},
        {TWahl::nachNummer,
         "Die Kreise liegen in verschiedenen Ebenen. Der 1. Kreis durchdringt das Innere des 2. Kreises",
         "Die Kreise liegen in verschiedenen Ebenen. Der 2. Kreis durchdringt das Innere des 1. Kreises", false},
        {TWahl::nachNummer,
         "Die Kreise liegen in verschiedenen Ebenen. Der 1. Kreis berührt die Kreisebene des 2. Kreises in dessen "
         "Inneren",
         "Die Kreise liegen in verschiedenen Ebenen. Der 2. Kreis berührt die Kreisebene des 1. Kreises in dessen "
         "Inneren",
         true},
        {TWahl::nachNummer,
         "Die Kreise liegen in verschiedenen Ebenen. Der 1. Kreis berührt die Kreisebene des 2. Kreises in dessen "
         "Äußeren",
         "Die Kreise liegen in verschiedenen Ebenen. Der 2. Kreis berührt die Kreisebene des 1. Kreises in dessen "
         "Äußeren",
         true},
    }};
    const TKreiseUrteil* u = eintrag(urteile, lage);
    if (u != nullptr) {
        // With nachNummer, nummer 2 gives the second text and 1 the first; with nachEbenen,
        // identical planes give the second. For TWahl::eine both parts are false, so its null
        // second text is never printed.
        const bool zweiter = (u->wahl == TWahl::nachNummer && nummer == 2) ||
                             (u->wahl == TWahl::nachEbenen && lageEbenen == TLageZweiEbenen::identischeEbenen);
        tab.ergebnisZeile(zweiter ? u->zweiter : u->text);
    }
    // Each circle gets its own pair of letters, so the two lines can be told apart.
    tab.ergebnisZeile("1. Kreis " + geo.kreisToStr(kreis1, 'r', 's', 2));
    tab.ergebnisZeile("2. Kreis " + geo.kreisToStr(kreis2, 'k', 'l', 2));
    if (u != nullptr && u->schnitt) {
        tab.methoden().schnittVorhanden = true;
        // Here the common points go into farbPunkteR3Feld, not into vektorR3Feld as in the sphere
        // tasks. Both slots are written even if the two points coincide.
        slot(s.farbPunkteR3Feld, 1).v = paar.punkt1;
        slot(s.farbPunkteR3Feld, 2).v = paar.punkt2;
        // The table does not fix the number of points, since cutting circles can share one or two.
        // The pair itself decides how many rows the grid gets.
        if (geo.einPunkt(paar))
            punkteZeigen(tab, paar, 1, "Berührpunkt/Schnittpunkt", "S");
        else
            punkteZeigen(tab, paar, 2, "Schnittpunkte", "S");
    }
    abschliessen(tab, {});
}

// paar does not always hold points of the circle: when the line passes through the circle's plane
// elsewhere, it carries that crossing point.
void TCalculator3::calcKreisGeradeR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    const TKreisR3& kreis = s.kreis1DatenR3.kr;
    std::string fehler = tab.eingabeGeradeR3OK(1, true, slot(s.farbGeradenR3Feld, 1));
    if (fehler.empty())
        fehler = kreisEinlesen(tab, 2, true, s.kreis1DatenR3);
    if (!fehler.empty())
        return abschliessen(tab, fehler);
    TLageKreisGeradeR3 lage = TLageKreisGeradeR3::geradeParallelZurKreisEbene;
    const TPunktePaarR3 paar = geo.schnittKreisGerade(kreis, slot(s.farbGeradenR3Feld, 1).gerade, lage);
    // Crossing the plane inside or outside the circle counts 1, so the crossing point is shown and
    // schnittVorhanden is set, though the line misses the circle itself.
    static const std::array<TUrteil, 7> urteile{{
        {"Die Gerade verläuft echt parallel zur Kreisebene.", 0},
        {"Die Gerade schneidet die Kreisebene im Inneren des Kreises.", 1},
        {"Die Gerade schneidet die Kreisebene im Äußeren des Kreises.", 1},
        {"Die Gerade liegt in der Kreisebene und schneidet den Kreis nicht.", 0},
        {"Die Gerade schneidet den Kreis in zwei Punkten", 2},
        {"Die Gerade schneidet die Kreisebene und ist Tangente an den Kreis.", 1},
        {"Die Gerade liegt in der Kreisebene und ist Tangente an den Kreis.", 1},
    }};
    // A copy, because the shared table is constant and the next lines may replace the verdict. The
    // dereference relies on the table having a row for each position.
    TUrteil u = *eintrag(urteile, lage);
    // This position also covers a line that passes through the plane exactly at a point of the
    // circle. The row for two points would then print the same point twice, so text and count are
    // replaced together.
    if (lage == TLageKreisGeradeR3::geradeSchneidetKreis && geo.einPunkt(paar))
        u = {"Die Gerade schneidet den Kreis einmal.", 1};
    kreisErgebnis(tab, kreis, paar, u.text, u.anzahl, mittelpunktSchnittpunkte);
    kreisWerteAusgeben(tab, kreis);
    abschliessen(tab, {});
}

// The position says where the ray meets the plane or the circle, but not whether it starts there.
// That is checked afterwards by comparing the common point with the ray's start point.
void TCalculator3::calcKreisHalbGeradeR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    const TKreisR3& kreis = s.kreis1DatenR3.kr;
    const TGeradeR3& halbgerade = slot(s.farbGeradenR3Feld, 1).gerade;
    std::string fehler = tab.eingabeGeradeR3OK(1, true, slot(s.farbGeradenR3Feld, 1));
    if (fehler.empty())
        fehler = kreisEinlesen(tab, 2, true, s.kreis1DatenR3);
    if (!fehler.empty())
        return abschliessen(tab, fehler);
    TLageStrHgKreisR3 lage = TLageStrHgKreisR3::strhgParallel;
    const TPunktePaarR3 paar = geo.schnittKreisHalbgerade(kreis, halbgerade, lage);
    struct TStrahlUrteil {
        const char* text;
        const char* amAnfang;  // when the common point is the ray's start point
        int anzahl;
    };
    // Same enum and row order as in the segment task. A second text exists only where the meeting
    // point may be the start of the ray, and it replaces the first without changing the count.
    static const std::array<TStrahlUrteil, 11> urteile{{
        {"Die Halbgerade verläuft echt parallel zur Kreisebene.", nullptr, 0},
        {"Die Halbgerade schneidet den Kreis in zwei Punkten", nullptr, 2},
        {"Die Halbgerade schneidet die Kreisebene im Inneren des Kreises.",
         "Der Anfangspunkt der Halbgeraden liegt im Kreisinneren.", 1},
        {"Die Halbgerade schneidet die Kreisebene im Äußeren des Kreises.",
         "Der Anfangspunkt der Halbgeraden liegt im Kreisäußeren.", 1},
        {"Die Halbgerade liegt im Kreisäußeren", nullptr, 0},
        {"Die Halbgerade liegt in der Kreisebene und schneidet den Kreis einmal", nullptr, 1},
        {"Die Halbgerade liegt nicht in der Kreisebene und schneidet den Kreis einmal", nullptr, 1},
        {"Die Halbgerade liegt in der Kreisebene und berührt den Kreis.",
         "Die Halbgerade liegt in der Kreisebene. Der Anfangspunkt der Halbgeraden liegt auf dem Kreis.", 1},
        {"Die Halbgerade schneidet die Kreisebene und berührt den Kreis.", nullptr, 1},
        {"Die Halbgerade schneidet weder den Kreis noch die Kreisebene und verläuft auch nicht parallel zur "
         "Kreisebene.",
         nullptr, 0},
        // A ray cannot lie inside a circle; the engine gives this only for
        // segments, but every position has its verdict.
        {"Die Halbgerade liegt im Kreisinneren.", nullptr, 0},
    }};
    const TStrahlUrteil& u = *eintrag(urteile, lage);
    // Take a circle around (0,0,0) in the xy-plane and the direction (0,0,1). A ray from (0,0,0)
    // meets the plane at its own start, so the text about the start point is used; one from
    // (0,0,-1) meets it later and keeps the first text.
    const bool amAnfang = u.amAnfang != nullptr && geo.sindIdentisch(paar.punkt1, halbgerade.ortsVektor);
    kreisErgebnis(tab, kreis, paar, amAnfang ? u.amAnfang : u.text, u.anzahl, mittelpunktSchnittpunkte);
    kreisWerteAusgeben(tab, kreis);
    abschliessen(tab, {});
}

// ---- A plane against a sphere and a cone ----

void TCalculator3::calcKugelEbeneR3(TR3Tab& tab)
{
    // The cut gives a circle in all cases, but only the position tells what it means: a real
    // section, a touching point in its centre, or nothing, in which case the distance segment is
    // computed instead.
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    const TKugel& kugel = slot(s.kugelDatenFeld, 1).ku;
    // Bound now but filled by the cut further down, so it must not be read before that.
    const TKreisR3& kreis = s.kreis1DatenR3.kr;
    r3Regeln::TEbenenFormen ebene;
    std::string fehler = r3Regeln::ebeneLesen(tab, 1, true, ebene);
    if (fehler.empty())
        fehler = kugelEinlesen(tab, 2, true, slot(s.kugelDatenFeld, 1));
    if (!fehler.empty())
        return abschliessen(tab, fehler);
    TLageEbeneKugel lage = TLageEbeneKugel::ebeneSchneidetKugelNicht;
    // As with the circle, the engine is called with the form in which the plane was chosen, and
    // lage is set through the capture.
    s.kreis1DatenR3.kr =
        ebene.mitGewaehlterForm([&](const auto& e) { return geo.schnittEbeneKugel(e, kugel, lage); });
    switch (lage) {
    case TLageEbeneKugel::ebeneSchneidetKugel:
        tab.ergebnisZeile("Die Ebene schneidet die Kugel in einem Kreis");
        tab.ausgabe3R3(kreis.radius, "Kreisradius");
        tab.ausgabe4R3(geo.flaecheninhalt(kreis), "Kreisfläche");
        tab.ausgabe5R3(geo.umfang(kreis), "Kreisumfang");
        // Only the centre is shown, given twice to form the pair that punkteZeigen expects.
        punkteZeigen(tab, {kreis.mittelpunkt, kreis.mittelpunkt}, 1, "Kreismittelpunkt", "M");
        tab.methoden().schnittVorhanden = true;
        break;
    case TLageEbeneKugel::ebeneSchneidetKugelNicht: {
        tab.ergebnisZeile("Die Ebene schneidet die Kugel nicht");
        long double abstand = 0;
        // The distance uses the parameter form whichever form the user chose, so ebeneLesen has to
        // fill it in each case.
        s.strecke1R3 = geo.abstandStrecke(ebene.parameter, kugel, lage, abstand);
        punkteZeigen(tab, s.strecke1R3, 2, "Punkte der Abstandsstrecke", "P");
        tab.ausgabe1R3(abstand, "Abstand");
        tab.methoden().lotVorhanden = true;
        break;
    }
    case TLageEbeneKugel::ebeneBeruehrtKugel:
        tab.ergebnisZeile("Die Ebene berührt die Kugel");
        // When the plane touches the sphere, the circle's centre is the touching point; its radius
        // is not shown.
        punkteZeigen(tab, {kreis.mittelpunkt, kreis.mittelpunkt}, 1, "Berührpunkt", "B");
        tab.ausgabe1R3(0, "Abstand");
        tab.methoden().schnittVorhanden = true;
        break;
    }
    kugelWerteAusgeben(tab, kugel, false);
    r3Regeln::ebenenInfoZeile(tab);
    abschliessen(tab, {});
}

// paar changes its meaning with the kind of section: common points with the base circle, the
// single touching point, or the centre of a section circle. The flag grundkreisPunkte decides at
// the end whether it goes into the point grid.
void TCalculator3::calcKegelEbeneR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    const TKegel& kegel = s.kegel1;
    // A reference into the scene's cone, so it shows the entered values once eingabeKegelR3Ok has
    // filled s.kegel1.
    const TKreisR3& grundkreis = kegel.grundkreis;
    r3Regeln::TEbenenFormen ebene;
    std::string fehler = r3Regeln::ebeneLesen(tab, 1, true, ebene);
    if (fehler.empty())
        fehler = tab.eingabeKegelR3Ok(s.kegel1);
    if (!fehler.empty())
        return abschliessen(tab, fehler);
    long double neigung = 0;
    long double oeffnung = 0;
    TKegelschnitt zusatz = TKegelschnitt::keinSchnitt;
    bool grundkreisPunkte = false;
    TPunktePaarR3 paar;
    // The cut reports failure through this field and not through its result. Text left from an
    // earlier call would look like a new error and end the task, so it is cleared right before.
    geo.errorText.clear();
    const TKegelschnitt art = ebene.mitGewaehlterForm([&](const auto& e) {
        return geo.schnittKegelEbene(kegel, e, neigung, oeffnung, zusatz, grundkreisPunkte, paar);
    });
    // Tested before art is used, so no kind of section is named after a failed cut.
    if (!geo.errorText.empty())
        return abschliessen(tab, geo.errorText);
    // What the section is called, by its kind.
    static const std::array<const char*, 10> namen{{
        "in einer Ellipse",
        "in einem Ellipsenbogen",
        "in einer Parabel",
        "in einem Hyperbelast",
        "in einem Kreis",
        "in einer Doppelstrecke (von der Kegelspitze bis zum Grundkreis). Der Schnitt ist bei einem unendlichen "
        "Doppelkegel eine Doppelgerade.",
        "in einer Seitenkante. Der Schnitt ist bei einem unendlichen Doppelkegel eine Gerade.",
        "in der Kegelspitze",
        nullptr,
        nullptr,
    }};
    // A plane through the base circle shows no points of it.
    const bool imGrundkreis = art == TKegelschnitt::kreisSchnitt && grundkreisPunkte;
    // The order of the branches matters. The base circle is also a kreisSchnitt and would
    // otherwise be called just a circle, and the kinds without a name in namen must be handled
    // before the last branch, which prints the name unchecked.
    if (art == TKegelschnitt::keinSchnitt) {
        // What the infinite double cone would give.
        static const std::array<const char*, 5> doppelkegel{{
            "Der Schnitt ist bei einem unendlichen Doppelkegel eine Ellipse.",
            nullptr,
            "Der Schnitt ist bei einem unendlichen Doppelkegel eine Parabel.",
            "Der Schnitt ist bei einem unendlichen Doppelkegel eine Hyperbel.",
            "Der Schnitt ist bei einem unendlichen Doppelkegel ein Kreis.",
        }};
        // Two tests are needed: z is null for a kind beyond the five rows, and *z is null for the
        // second row. In both cases the sentence ends after the statement that plane and cone do
        // not meet.
        const char* const* z = eintrag(doppelkegel, zusatz);
        tab.ergebnisZeile(std::string("Ebene und Kegel schneiden sich nicht. ") + (z && *z ? *z : ""));
        // Empties the solution shown so far. It comes before the two blocks of plane information
        // at the end, which are written in this case too.
        tab.RichEditR3Loesungsweg->clear();
    } else if (imGrundkreis) {
        tab.ergebnisZeile("Ebene und Kegel schneiden sich im Grundkreis des Kegels");
        // Keeps the point grid below from listing points of the base circle. imGrundkreis was
        // computed from this flag, so it must be taken before the reset.
        grundkreisPunkte = false;
    } else if (art == TKegelschnitt::beruehrtGrundkreis) {
        tab.ergebnisZeile("Ebene und Kegel schneiden sich im Punkt " + geo.vektorToStr(paar.punkt1) +
                          " des Grundkreises");
        // Makes the block below show the touching point as well, without a separate output here.
        grundkreisPunkte = true;
        slot(s.vektorR3Feld, 1) = paar.punkt1;
        tab.methoden().schnittVorhanden = true;
    } else {
        // The names are parts of a sentence and begin with their preposition, so they can follow
        // the opening words directly.
        tab.ergebnisZeile(std::string("Ebene und Kegel schneiden sich ") + *eintrag(namen, art));
    }
    // Computed once and used twice: for the radius of the section circle and for the height shown
    // below.
    const long double h = geo.hoehe(kegel);
    // For a circle parallel to the base, paar.punkt1 is its centre. The base circle itself is left
    // out because its radius is shown with the cone's measures anyway.
    if (art == TKegelschnitt::kreisSchnitt && !imGrundkreis) {
        // The section circle's radius by the intercept theorem.
        const TVektorR3& m = paar.punkt1;
        // Radius and distance from the apex grow in the same ratio. With a base radius of 6, a
        // height of 12 and a centre 4 away from the apex, rho is 4 * 6 / 12 = 2. The height must
        // not be 0.
        const long double rho = geo.betrag(geo.vektorDifferenz(m, kegel.spitze)) * grundkreis.radius / h;
        tab.ergebnisZeile("Der Mittelpunkt des Schnittkreises: " + geo.vektorToStr(m));
        tab.ergebnisZeile("Der Radius des Schnittkreises beträgt " + floatToDezimalStr(rho) +
                          " (Strahlensatzanwendung)");
    }
    tab.ebenenAusgabeR3Alle(grundkreis.ebene, false);
    // Reached by the touching case through its own setting and by the other kinds through the
    // engine's flag. The pair decides between one row and two.
    if (grundkreisPunkte) {
        if (geo.einPunkt(paar))
            punkteZeigen(tab, paar, 1, "Schnittpunkt mit dem Grundkreis des Kegels", "S");
        else
            punkteZeigen(tab, paar, 2, "Schnittpunkte mit dem Grundkreis des Kegels", "S");
    }
    tab.ausgabe3R3(grundkreis.radius, "Kreisradius");
    tab.ausgabe4R3(geo.flaecheninhalt(grundkreis), "Kreisfläche");
    tab.ausgabe5R3(geo.umfang(grundkreis), "Kreisumfang");
    tab.ausgabe2R3(h, "Höhe");
    tab.ausgabe22R3(geo.volumen(kegel), "Volumen");
    tab.ausgabe23R3(geo.mantel(kegel), "Mantel");
    tab.ausgabe21R3(geo.seitenKante(kegel), "Seitenkante");
    tab.winkelAusgabe25R3(geo.oeffnungsWinkel(kegel), "Öffnungswinkel");
    tab.winkelAusgabe26R3(geo.basisWinkel(kegel), "Basiswinkel");
    tab.ausgabe24R3(geo.oberflaeche(kegel), "Oberfläche");
    // ebenenArt returns its description through text. If it stays empty, only the heading is
    // written.
    const auto info = [&](const char* ueberschrift, const TEbeneR3& e) {
        tab.loesungswegZeile(ueberschrift);
        std::string text;
        geo.ebenenArt(e, text);
        if (!text.empty())
            tab.loesungswegZeile(text);
    };
    // The given plane is described from its parameter form, so both calls pass the same type as
    // the base circle's plane.
    info("Information zur gegebenen Ebene:", ebene.parameter);
    info("Information zur Grundebene des Kegels:", grundkreis.ebene);
    abschliessen(tab, {});
}
