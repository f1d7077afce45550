// The arrangement of the stereometry tab per solid: captions, hint lines,
// option box and side-count edit, and the row captions of the grids, which
// are also the keys of the readers.

#include "stereometry/stereometrieUnit.h"

namespace {

using B = TBerechnungStereometrie;

// Closing hint of each solid; aktivierenStereometrie appends it once after the switch, so the
// cases must not list it themselves.
const std::string musterHinweis =
    "Die in den Lösungswegen verwendeten Bezeichnungen werden in der Musterzeichnung erläutert. "
    "Dazu bitte den Button \"Muster\" drücken";

// Shared by the regular and the rectangular pyramid. The two frustums spell out their own version,
// because their base centre is called M1 and not M.
const std::string neigungPyramide =
    "Der Neigungswinkel alpha ist der Winkel zwischen einer Seitenkante und der Strecke zwischen "
    "einem Eckpunkt und dem Mittelpunkt M der Grundfläche (=Mittelpunkt des Umkreises der "
    "Grundfläche)";

}  // namespace

// Describes the tab for one solid as plain data and touches no control itself; the caller sets
// titles, visibility and hint lines from the result. The braces in each case are filled by
// position: input title, output title, hint lines, name of the option box, then the flag for the
// side-count edit and the flag for the choice of Platonic solid. A new field in between would
// shift every case, and a case that leaves the flags out keeps their defaults.
TStereometrieAnordnung TStereometrieMethoden::aktivierenStereometrie(TBerechnungStereometrie koerper)
{
    // Starts with the defaults, which are also the answer when no solid is chosen.
    TStereometrieAnordnung a;
    switch (koerper) {
    // The last string is looked up among the group boxes of the tab by its object name. It has to
    // match letter for letter, since a name that is not found leaves the option box hidden without
    // any message.
    case B::berechneWuerfelGroessen:
        a = {"Eingabe Würfelgröße", "Ausgabe Würfelgrößen",
             {"Eine Größe eingeben", "A,B,C,D sind die Eckpunkte der Grundfläche",
              "E,F,G,H sind die zugehörigen Eckpunkte der Deckfläche"},
             "GroupBoxStereometrieAuswahlWuerfel"};
        break;
    case B::berechneQuaderGroessen:
        a = {"Eingabe Quadergrößen", "Ausgabe Quadergrößen",
             {"Drei voneinander unabhängige Größen eingeben",
              "A,B,C,D sind die Eckpunkte der Grundfläche",
              "E,F,G,H sind die zugehörigen Eckpunkte der Deckfläche"},
             "GroupBoxStereometrieAuswahlQuader"};
        break;
    // The closing true asks for the side-count edit, as the base may have any number of corners.
    // The tab's mitSeitenzahl names the same three solids (prism, pyramid, frustum of a pyramid),
    // so a change here has to be made there too.
    case B::berechnePrismenGroessen:
        a = {"Eingabe Prismengrößen", "Ausgabe Prismengrößen",
             {"Anzahl der Eckpunkte der Grundfläche festlegen und zwei weitere voneinander "
              "unabhängige Größen eingeben",
              "", "A1,B1,C1,... sind die Eckpunkte der Grundfläche",
              "A2,B2,C2,... sind die zugehörigen Eckpunkte der Deckfläche"},
             "GroupBoxStereometrieAuswahlPrisma", true};
        break;
    // An empty string among the hints becomes an empty line in the memo and separates the groups.
    // It is an entry like the others, so its place in the list matters.
    case B::berechnePyramidenGroessen:
        a = {"Eingabe Pyramidengrößen", "Ausgabe Pyramidengrößen",
             {"Anzahl der Eckpunkte der Grundfläche festlegen und zwei weitere Größen eingeben",
              "A,B,C,... sind die Eckpunkte der Grundfläche", "", neigungPyramide,
              "Zur Bedeutung der Winkel beta und delta Button \"Muster\" anklicken"},
             "GroupBoxStereometrieAuswahlPyramide", true};
        break;
    // No side-count flag here: the base is a rectangle with the fixed corners A to D, so the count
    // is not a quantity to choose.
    case B::berechneRPyramidenGroessen:
        a = {"Eingabe Rechteckspyramidengrößen", "Ausgabe Rechteckspyramidengrößen",
             {"Drei voneinander unabhängige Größen eingeben",
              "A,B,C,D sind die Eckpunkte der Grundfläche", "", neigungPyramide,
              "Zur Bedeutung der Winkel beta1, beta2 und delta1, delta2 Button \"Muster\" "
              "anklicken"},
             "GroupBoxStereometrieAuswahlRPyramide"};
        break;
    // The rule that the base side may not be smaller than the top side is only told to the user
    // here; this method checks no values.
    case B::berechnePyramidenStumpfGroessen:
        a = {"Eingabe Pyramidenstumpfgrößen", "Ausgabe Pyramidenstumpfgrößen",
             {"Anzahl n der Eckpunkte der Grundfläche festlegen und drei weitere voneinander "
              "unabhängige Größen eingeben",
              "Die Grundseite darf nicht kleiner als die Deckseite sein", "",
              "A1,B1,C1,... sind die Eckpunkte der Grundfläche",
              "A2,B2,C2,... sind die zugehörigen Eckpunkte der Deckfläche", "",
              "Der Neigungswinkel alpha ist der Winkel zwischen einer Seitenkante und der Strecke "
              "zwischen einem Eckpunkt und dem Mittelpunkt M1 der Grundfläche (=Mittelpunkt des "
              "Umkreises der Grundfläche)",
              "Zur Bedeutung der Winkel beta und delta Button \"Muster\" anklicken"},
             "GroupBoxStereometrieAuswahlPyramidenstumpf", true};
        break;
    // Needs four quantities where the regular frustum needs three besides the corner count,
    // because the base has two different sides.
    case B::berechneRStumpfGroessen:
        a = {"Eingabe Größen eines rechteckigen Pyramidenstumpfes",
             "Ausgabe Größen eines rechteckigen Pyramidenstumpfes",
             {"Vier voneinander unabhängige Größen eingeben",
              "A1,B1,C1,D1 sind die Eckpunkte der Grundfläche",
              "A2,B2,C2,D2 sind die zugehörigen Eckpunkte der Deckfläche", "",
              "Der Neigungswinkel alpha ist der Winkel zwischen einer Seitenkante und der Strecke "
              "zwischen einem Eckpunkt und dem Mittelpunkt M1 der Grundfläche (=Mittelpunkt des "
              "Umkreises der Grundfläche)",
              "Zur Bedeutung der Winkel beta1, beta2 und delta1, delta2 Button \"Muster\" "
              "anklicken"},
             "GroupBoxStereometrieAuswahlRStumpf"};
        break;
    case B::berechneZylinderGroessen:
        a = {"Eingabe Zylindergrößen", "Ausgabe Zylindergrößen",
             {"Zwei voneinander unabhängige Größen eingeben"},
             "GroupBoxStereometrieAuswahlZylinder"};
        break;
    case B::berechneKegelGroessen:
        a = {"Eingabe Kegelgrößen", "Ausgabe Kegelgrößen",
             {"Zwei voneinander unabhängige Größen eingeben", "",
              "In einem Achsenschnitt ist der Basiswinkel der Winkel zwischen Dreiecksschenkel "
              "und Dreiecksbasis und der Öffnungswinkel der Winkel an der Dreiecksspitze"},
             "GroupBoxStereometrieAuswahlKegel"};
        break;
    case B::berechneKegelstumpfGroessen:
        a = {"Eingabe Kegelstumpfgrößen", "Ausgabe Kegelstumpfgrößen",
             {"Drei voneinander unabhängige Größen eingeben",
              "In einem Schnittbild ist der Basiswinkel der Winkel zwischen Trapezschenkel und "
              "Trapezbasis"},
             "GroupBoxStereometrieAuswahlKegelstumpf"};
        break;
    case B::berechneKugelGroessen:
        a = {"Eingabe Kugelgrößen", "Ausgabe Kugelgrößen", {"Eine Größe eingeben"},
             "GroupBoxStereometrieAuswahlKugel"};
        break;
    case B::berechneKugelsegmentGroessen:
        a = {"Eingabe Kugelsegmentgrößen", "Ausgabe Kugelsegmentgrößen",
             {"Zwei voneinander unabhängige Größen eingeben", "",
              "Der Kugelmittelpunkt M kann identisch mit dem Mittelpunkt H des Segmentkreises "
              "sein"},
             "GroupBoxStereometrieAuswahlSegment"};
        break;
    case B::berechneKugelSektorGroessen:
        a = {"Eingabe Kugelsektorgrößen", "Ausgabe Kugelsektorgrößen",
             {"Zwei voneinander unabhängige Größen eingeben"},
             "GroupBoxStereometrieAuswahlSektor"};
        break;
    case B::berechneKugelZonenGroessen:
        a = {"Eingabe Kugelzonengrößen", "Ausgabe Kugelzonengrößen",
             {"Drei voneinander unabhängige Größen eingeben", "",
              "Der Kugelmittelpunkt M kann identisch mit dem Mittelpunkt H des Deckkreises sein",
              "Auch kann der Kugelmittelpunkt M identisch mit dem Mittelpunkt N des Grundkreises "
              "sein"},
             "GroupBoxStereometrieAuswahlZone"};
        break;
    // The false for the side count must be written out, since the values are taken by position and
    // the true behind it is meant for the type choice. This is the one solid that sets that second
    // flag.
    case B::berechnePlatonGroessen:
        a = {"Eingabe einer Größe eines platonischen Körpers",
             "Ausgabe Größen eines platonischen Körpers",
             {"Eine Größe eingeben", "", "Bezeichnungen für den Lösungsweg:", "a: Seite",
              "F: Seitenfläche", "O: Oberfläche", "V: Volumen", "r: Radius der Außenkugel",
              "i: Radius der Innenkugel", "u: Radius der Kantenkugel", "",
              "Hinweis: Beim Ikosaeder wird der Winkel alpha auch 3D-Kantenwinkel genannt"},
             "GroupBoxStereometrieAuswahlPlaton", false, true};
        break;
    // Returns before the two closing lines, so without a solid there is no hint at all, not even
    // the one about the pattern drawing.
    case B::keineBerechnungStereometrie:
        return a;
    }
    // The empty line sets the pattern hint apart from the solid's own hints. For the sphere the
    // memo thus gets three lines: "Eine Größe eingeben", an empty one and the pattern hint.
    a.hinweise.push_back("");
    a.hinweise.push_back(musterHinweis);
    return a;
}

// Builds the row captions of a solid from two lists: quantities that may be entered, and
// quantities that are only computed. The readers compare these texts exactly, including the degree
// sign and a symbol such as "AC=e", so a caption changed here must be changed in the solid's
// zeilenNameToGroesse or its counterpart as well.
TStereometrieZeilen TStereometrieMethoden::zeilenNamen(TBerechnungStereometrie koerper)
{
    // The input rows, then the rows only the output grids show.
    std::vector<std::string> eingabe;
    // Stays empty for solids in which every listed quantity can be entered, such as the cube; both
    // grids then have the same rows.
    std::vector<std::string> nurAusgabe;
    // Set by the rectangular pyramid and the spherical zone, the two solids whose result can fill
    // a second output grid.
    bool zweite = false;
    switch (koerper) {
    // These five texts are the ones TWuerfelMethoden::zeilenNameToGroesse compares with. "Volumen
    // V" is not compared there but is what remains after the other four.
    case B::berechneWuerfelGroessen:
        eingabe = {"Seite a", "Flächendiagonale AC=e", "Raumdiagonale AG=r", "Oberfläche O",
                   "Volumen V"};
        break;
    // The faces of a cuboid differ, so there are three face diagonals, where the cube needs one.
    case B::berechneQuaderGroessen:
        eingabe = {"Seite a", "Seite b", "Seite c", "Flächendiagonale AC=e",
                   "Flächendiagonale AF=f", "Flächendiagonale BG=g", "Raumdiagonale AG=r",
                   "Oberfläche O", "Volumen V"};
        break;
    case B::berechnePrismenGroessen:
        eingabe = {"Grundseite a", "Körperhöhe h", "Umfang U", "Grundfläche G", "Mantel M",
                   "Oberfläche O", "Volumen V"};
        break;
    // The two angles beta and delta are results only. They stand in the second list so that the
    // input grid offers no row for them.
    case B::berechnePyramidenGroessen:
        eingabe = {"Grundseite a", "Körperhöhe h", "Seitenkante s", "Seitenhöhe k", "Umfang U",
                   "Neigungswinkel alpha°", "Grundfläche G", "Mantel M", "Oberfläche O",
                   "Volumen V"};
        nurAusgabe = {"Seitenbasiswinkel beta°", "Dreiecksneigung delta°"};
        break;
    // Lateral area and surface are results only here, although the regular pyramid accepts both as
    // input. Ten input rows and six more give sixteen output rows.
    case B::berechneRPyramidenGroessen:
        eingabe = {"Grundseite a", "Grundseite b", "Körperhöhe h", "Seitenkante s",
                   "Seitenhöhe ka", "Seitenhöhe kb", "Umfang U", "Neigungswinkel alpha°",
                   "Grundfläche G", "Volumen V"};
        nurAusgabe = {"Mantel M", "Oberfläche O", "Basiswinkel beta1°", "Basiswinkel beta2°",
                      "Dreiecksneigung delta1°", "Dreiecksneigung delta2°"};
        zweite = true;
        break;
    case B::berechnePyramidenStumpfGroessen:
        eingabe = {"Grundseite a1", "Deckseite a2", "Körperhöhe h", "Seitenkante s",
                   "Seitenhöhe k", "Neigungswinkel alpha°", "Umfang Grundfläche U1",
                   "Umfang Deckfläche U2", "Grundfläche G1", "Deckfläche G2"};
        nurAusgabe = {"Mantel M", "Oberfläche O", "Volumen V", "Trapezbasiswinkel beta°",
                      "Trapezneigung delta°"};
        break;
    // Only the four sides, the height, the lateral edge and alpha can be entered. With the
    // thirteen further results the output grid has twenty rows.
    case B::berechneRStumpfGroessen:
        eingabe = {"Grundseite a1", "Grundseite b1", "Deckseite a2", "Deckseite b2",
                   "Körperhöhe h", "Seitenkante s", "Neigungswinkel alpha°"};
        nurAusgabe = {"Seitenhöhe ka", "Seitenhöhe kb", "Grundumfang U1", "Deckumfang U2",
                      "Grundfläche G1", "Deckfläche G2", "Mantel M", "Oberfläche O", "Volumen V",
                      "Trapezbasiswinkel beta1°", "Trapezbasiswinkel beta2°",
                      "Trapezneigung delta1°", "Trapezneigung delta2°"};
        break;
    case B::berechneZylinderGroessen:
        eingabe = {"Radius r", "Körperhöhe h", "Umfang U", "Grundfläche G", "Mantel M",
                   "Oberfläche O", "Volumen V"};
        break;
    // Captions are keys per solid, not across solids: the circumference is "Kreisumfang U" here
    // but "Umfang U" for the cylinder.
    case B::berechneKegelGroessen:
        eingabe = {"Radius r", "Körperhöhe h", "Seitenkante s", "Kreisumfang U",
                   "Basiswinkel alpha°", "Öffnungswinkel gamma°", "Grundfläche G", "Mantel M",
                   "Oberfläche O", "Volumen V"};
        break;
    case B::berechneKegelstumpfGroessen:
        eingabe = {"Grundkreisradius r1", "Deckkreisradius r2", "Körperhöhe h", "Seitenkante s",
                   "Basiswinkel alpha°", "Umfang Grundfläche U1", "Umfang Deckfläche U2",
                   "Grundfläche G1", "Deckfläche G2"};
        nurAusgabe = {"Mantel M", "Oberfläche O", "Volumen V"};
        break;
    // The shortest list: each of the three quantities fixes the other two.
    case B::berechneKugelGroessen:
        eingabe = {"Radius r", "Oberfläche O", "Volumen V"};
        break;
    case B::berechneKugelsegmentGroessen:
        eingabe = {"Kugelradius r", "Radius r1", "Höhe h", "Mittelpunktswinkel gamma°",
                   "Grundfläche G", "Kappe K", "Oberfläche O", "Volumen V"};
        break;
    // The cap area is "Kappenfläche K" here and "Kappe K" for the segment, so the two readers
    // cannot share one table of texts.
    case B::berechneKugelSektorGroessen:
        eingabe = {"Kugelradius r", "Radius r1", "Höhe h", "Mittelpunktswinkel gamma°",
                   "Kappenfläche K", "Kegelmantel M", "Oberfläche O", "Volumen V"};
        nurAusgabe = {"Kappenvolumen", "Kegelvolumen", "Kegelhöhe"};
        break;
    // Seven input rows and two results give nine rows, and the second grid gets the same nine.
    case B::berechneKugelZonenGroessen:
        eingabe = {"Kugelradius r", "Grundradius r1", "Deckradius r2", "Höhe h",
                   "Grundfläche G1", "Deckfläche G2", "Mantel M"};
        nurAusgabe = {"Oberfläche O", "Volumen V"};
        zweite = true;
        break;
    // The rows are the same for each of the five Platonic solids, as the chosen type is not passed
    // to this method.
    case B::berechnePlatonGroessen:
        eingabe = {"Seite a", "Körperhöhe h", "Seitenhöhe k", "Seitenfläche F", "Oberfläche O",
                   "Volumen V", "Radius Innenkugel i", "Radius Außenkugel r",
                   "Radius Kantenkugel u"};
        nurAusgabe = {"Neigungswinkel alpha°", "Flächenwinkel beta°"};
        break;
    // Gives empty lists. alleStringGridStereometrieInit returns before asking in this case, so its
    // grids are not cut down to no rows.
    case B::keineBerechnungStereometrie:
        return {};
    }
    // The output starts with the input rows in the same order, so a row number below the input
    // count means the same quantity in both grids. For the regular pyramid "Neigungswinkel alpha°"
    // is row 5 in both, counted from 0, and "Seitenbasiswinkel beta°" follows as row 10 of the
    // output only.
    TStereometrieZeilen z;
    z.eingabe = eingabe;
    z.ausgabe = eingabe;
    z.ausgabe.insert(z.ausgabe.end(), nurAusgabe.begin(), nurAusgabe.end());
    z.zweiteAusgabe = zweite;
    return z;
}

namespace {

// Writes the captions into column 0 and leaves the values in column 1 to the caller.
void zeilenSchreiben(TStereometrieGitter& gitter, const std::vector<std::string>& zeilen)
{
    // The row count comes first, so that each row exists before its caption is written.
    gitter.setRowCount(static_cast<int>(zeilen.size()));
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        gitter.setCells(0, static_cast<int>(i), zeilen[i]);
}

}  // namespace

// Brings the grids into the shape of the chosen solid. The second output grid is optional: a null
// pointer is accepted and simply leaves it out.
void TStereometrieMethoden::alleStringGridStereometrieInit(TBerechnungStereometrie koerper,
                                                           TStereometrieGitter& eingabe,
                                                           TStereometrieGitter& ausgabe,
                                                           TStereometrieGitter* ausgabe2)
{
    // Without a solid the grids keep their present rows and captions.
    if (koerper == B::keineBerechnungStereometrie)
        return;
    const TStereometrieZeilen z = zeilenNamen(koerper);
    zeilenSchreiben(eingabe, z.eingabe);
    zeilenSchreiben(ausgabe, z.ausgabe);
    // Takes the output rows, not the input rows, since both solutions list the same quantities.
    // For the other solids the second grid is left as it was, captions of an earlier solid
    // included; the tab keeps it hidden then.
    if (z.zweiteAusgabe && ausgabe2 != nullptr)
        zeilenSchreiben(*ausgabe2, z.ausgabe);
}
