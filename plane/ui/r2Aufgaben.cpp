/*
 * Keeps one constant table that ties a plane-geometry task to its menu texts, to the member
 * function of TCalculator2Ebene that computes it and to the member function of TR2Tab that draws
 * it. Callers get at it in two ways: r2Aufgaben hands out all rows in order, for instance to build
 * a menu, and r2Aufgabe picks one row by using the enum value directly as the index. Both return
 * views into the same static array, so nothing is copied, nobody has to free a row and its address
 * stays valid while the program runs. The lookup goes by position and does not compare the field
 * berechnung, so the order of the rows and the order of TBerechnungR2 have to change together.
 */
#include "plane/ui/r2Aufgaben.h"

#include "plane/ui/calcUnit2_ebene.h"
#include "plane/ui/r2Tab.h"

#include <array>

namespace {

using B = TBerechnungR2;
using U = TR2Untermenue;
using C = TCalculator2Ebene;
using T = TR2Tab;

// Row n must belong to the enum value n. A row inserted in the middle shifts all rows behind it,
// and r2Aufgabe would then hand out the wrong calculation without any message. The size is fixed
// at 38: one row more does not compile, but one row less does, and leaves a last row of null
// pointers, so the number has to follow the rows. The pictures are bare file names without a
// folder. Two rows may share a routine, as the parallelogram and the kite do with
// ViereckR2Zeichnen.
const std::array<TR2Aufgabe, 38> tabelle{{
    {B::geradeAngebenR2, "GeradeDurchZweiPunkte2", U::geraden,
     "Umwandlung von Geradengleichungen und Gerade durch 2 Punkte",
     "Angaben zu einer Geraden - Button auswählen und die entsprechenden Angaben machen", nullptr,
     &C::calcGeradenAngabeR2, &T::geradeAngebenR2Zeichnen},
    {B::kreisAngebenR2, "KreisbestimmungR2", U::kreise, "Kreisbestimmung",
     "Angaben zu einem Kreis - Button auswählen und die entsprechenden Angaben machen", nullptr,
     &C::calcKreisAngabeR2, &T::kreisAngebenR2Zeichnen},
    {B::ellipseAngebenR2, "EllipsebestimmungR2", U::ellipsen,
     "Umwandlung von Ellipsengleichungen und Ellipse mit verschiedenen Eigenschaften",
     "Angaben zu einer Ellipse - Button auswählen und die entsprechenden Angaben machen", nullptr,
     &C::calcEllipseAngabeR2, &T::ellipseAngebenR2Zeichnen},
    {B::berechneThaleskreisR2, "Thaleskreis", U::kreise, "Thaleskreis", "Thaleskreis über einer Strecke P1P2",
     nullptr, &C::calcThalesKreisR2, &T::thalesKreisZeichnen},
    {B::berechneKreissegmentR2, "KreissegmentR2", U::kreise, "Kreissegment, -abschnitt",
     "Angaben zu einem Kreissegment - H=Mittelpunkt der Segmentsehne", "segment.jpg", &C::calcKreissegmentR2, &T::kreisSegmentR2Zeichnen},
    {B::berechneKreisSektorR2, "KreissektorR2", U::kreise, "Kreissektor, -ausschnitt",
     "Angaben zu einem Kreissektor - H=Mittelpunkt der Sektorsehne", "sektor.jpg", &C::calcKreissektorR2, &T::kreisSektorR2Zeichnen},
    {B::berechneKreisZoneR2, "KreiszoneR2", U::kreise, "Kreiszone, -schicht",
     "Angaben zu einer Kreiszone - H1=Mittelpunkt der oberen Sehne", "zone.jpg", &C::calcKreisZoneR2, &T::kreisZoneR2Zeichnen},
    {B::berechneZweiGeradenR2, "BerechnungVonZweiGeradenR2", U::geraden,
     "Schnitt, Abstand, Winkel und Winkelhalbierende zwischen zwei Geraden",
     "Schnitt, Abstand, Winkel und Winkelhalbierende zwischen zwei Geraden", nullptr, &C::calcZweiGeradenR2, &T::ZweiGeradenR2Zeichnen},
    {B::berechneZweiKreiseR2, "zweiKreisenR2", U::kreise, "Schnitt und Abstand von zwei Kreisen",
     "Schnitt und Abstand zweier Kreise", nullptr, &C::calcZweiKreiseR2, &T::ZweiKreiseR2Zeichnen},
    {B::berechneGeradeKreisR2, "KreisundGeradeR2", U::kreise, "Schnitt und Abstand von Kreis und Gerade",
     "Schnitt und Abstand von Gerade und Kreis", nullptr, &C::calcKreisGeradeR2, &T::GeradeKreisR2Zeichnen},
    {B::berechneStreckeKreisR2, "StreckeundKreisR2", U::strecken, "Schnitt von Strecke und Kreis",
     "Schnitt von Strecke und Kreis", nullptr, &C::calcStreckeKreisR2, &T::StreckeKreisR2Zeichnen},
    {B::berechneStreckeGeradeR2, "StreckeundGeradeR2", U::strecken, "Schnitt von Strecke und Gerade",
     "Schnitt von Strecke P1P2 und Gerade", nullptr, &C::calcStreckeGeradeR2, &T::StreckeGeradeR2Zeichnen},
    {B::berechneGeradeEllipseR2, "EllipseUndGeradeR2", U::ellipsen, "Schnitt von Ellipse und Gerade",
     "Schnitt von Gerade und Ellipse", nullptr, &C::calcEllipseGeradeR2, &T::GeradeEllipseR2Zeichnen},
    {B::berechneStreckeEllipseR2, "StreckeundEllipseR2", U::strecken, "Schnitt von Strecke und Ellipse",
     "Schnitt von Strecke und Ellipse", nullptr, &C::calcStreckeEllipseR2, &T::StreckeEllipseR2Zeichnen},
    {B::berechnePunktPunktR2, "zweiPunkteR2", U::punkte, "Abstand von zwei Punkten", "Abstand zweier Punkte",
     nullptr, &C::calcZweiPunkteR2, &T::PunktPunktR2Zeichnen},
    {B::berechnePunktStreckeR2, "PunktundStreckeR2", U::punkte,
     "Abstand und Lage von Punkt und Strecke (Punktprobe)", "Abstand und Lage von Punkt P1 und Strecke P2P3",
     nullptr, &C::calcPunktStreckeR2, &T::PunktStreckeR2Zeichnen},
    {B::berechnePunktGeradeR2, "PunktundGeradeR2", U::punkte,
     "Abstand und Lage von Punkt und Gerade (Punktprobe)", "Abstand und Lage von Punkt und Gerade", nullptr,
     &C::calcPunktGeradeR2, &T::PunktGeradeR2Zeichnen},
    {B::berechnePunktEllipseR2, "PunktundEllipseR2", U::punkte, "Lage von Punkt und Ellipse (Punktprobe)",
     "Lage von Punkt und Ellipse", nullptr, &C::calcPunktEllipseR2, &T::PunktEllipseR2Zeichnen},
    {B::berechnePunktHalbGeradeR2, "PunktUndHalbgeradeR2", U::punkte,
     "Abstand und Lage von Punkt und Halbgerade (Punktprobe)", "Abstand und Lage von Punkt und Halbgerade",
     nullptr, &C::calcPunktHalbgeradeR2, &T::punktHalbGeradeR2Zeichnen},
    {B::berechneMittelSenkrechteR2, "MittelsenkrechteeinerStrecke", U::strecken,
     "Mittelsenkrechte einer Strecke", "Mittelsenkrechte einer Strecke", nullptr, &C::calcMittelSenkrechteR2, &T::MittelsenkrechteR2Zeichnen},
    {B::berechneZweiStreckenR2, "zweiStreckenR2", U::strecken, "Schnitt von zwei Strecken",
     "Schnitt von Strecke P1P2 und P3P4", nullptr, &C::calcZweiStreckenR2, &T::ZweiStreckenR2Zeichnen},
    {B::berechneStreckeHalbGeradeR2, "StreckeundHalbgeradeR2", U::strecken, "Schnitt von Strecke und Halbgerade",
     "Schnitt von Strecke P1P2 und Halbgerade", nullptr, &C::calcStreckeHalbGeradeR2, &T::streckeHalbgeradeR2Zeichnen},
    {B::berechnePunktKreisR2, "PunktundKreisR2", U::punkte, "Abstand und Lage von Punkt und Kreis (Punktprobe)",
     "Abstand und Lage von Punkt und Kreis", nullptr, &C::calcPunktKreisR2, &T::punktKreisR2Zeichnen},
    {B::berechneHalbGeradeKreisR2, "KreisundHalbgeradeR2", U::kreise,
     "Schnitt und Abstand von Kreis und Halbgerade", "Schnitt und Abstand von Halbgerade und Kreis", nullptr,
     &C::calcKreisHalbgeradeR2, &T::halbgeradeKreisR2Zeichnen},
    {B::berechneHalbGeradeEllipseR2, "EllipseundHalbgeradeR2", U::ellipsen, "Schnitt von Ellipse und Halbgerade",
     "Schnitt von Halbgerade und Ellipse", nullptr, &C::calcEllipseHalbgeradeR2, &T::halbgeradeEllipseR2Zeichnen},
    {B::berechnePolareKreisR2, "TangentePolareKreis", U::kreise, "Tangente/Polare an einen Kreis",
     "Polare und Tangenten von einem Punkt an einen Kreis", nullptr, &C::calcPolareKreisR2, &T::PolareKreisR2Zeichnen},
    {B::berechneTangenteKreisR2, "TangenteIneinemKreispunkt", U::kreise, "Tangente in einem Kreispunkt",
     "Tangente in einem Kreispunkt", nullptr, &C::calcTangenteKreisR2, &T::TangenteKreisR2Zeichnen},
    {B::berechnePolareEllipseR2, "TangentePolareEllipse", U::ellipsen, "Tangente/Polare an eine Ellipse",
     "Polare und Tangenten von einem Punkt an eine Ellipse", nullptr, &C::calcPolareEllipseR2, &T::PolareEllipseR2Zeichnen},
    {B::berechneTangenteEllipseR2, "TangenteIneinemEllipsenpunkt", U::ellipsen, "Tangente in einem Ellipsenpunkt",
     "Tangente in einem Ellipsenpunkt", nullptr, &C::calcTangenteEllipseR2, &T::TangenteEllipseR2Zeichnen},
    {B::berechneTangentenThalesR2, "TangentenThaleskreis", U::kreise, "Tangenten an einen Kreis (Thaleskreis)",
     "Tangenten von einem Punkt an einen Kreis", nullptr, &C::calcTangentenThalesR2, &T::tangentenThalesZeichnen},
    {B::berechneZweiHalbgeradenR2, "ZweiHalbgeradenR2", U::halbgerade, "Schnitt von zwei Halbgeraden",
     "Schnitt zwischen zwei Halbgeraden", nullptr, &C::calcZweiHalbgeradenR2, &T::zweiHalbgeradenR2Zeichnen},
    {B::berechneHalbGeradeGeradeR2, "HalbgeradeundGeradeR2", U::halbgerade, "Schnitt von Halbgerade und Gerade",
     "Schnitt von Halbgerade und Gerade", nullptr, &C::calcHalbGeradeGeradeR2, &T::halbgeradeGeradeR2Zeichnen},
    {B::berechneDreieckR2, "DreieckeR2", U::direkt, "Dreieck (Linien, Winkel, Kreise, besondere Punkte)",
     "Eigenschaften von Dreiecken in der Ebene", nullptr, &C::calcDreieckR2, &T::DreieckR2Zeichnen},
    {B::berechneParallelogrammR2, "ParallelogrammeR2", U::direkt, "Parallelogramm (Linien, Winkel, Kreise)",
     "Eigenschaften von Parallelogrammen in der Ebene", nullptr, &C::calcParallelogrammR2, &T::ViereckR2Zeichnen},
    {B::berechneDrachenR2, "DrachenR2", U::direkt, "Drachen (Linien, Winkel, Kreise)",
     "Eigenschaften von Drachen in der Ebene", nullptr, &C::calcDrachenR2, &T::ViereckR2Zeichnen},
    {B::berechneVektorenR2, "VektoreigenschaftenR2", U::vektoren, "Vektoren (Länge, Skalarprodukt, Winkel)",
     "Vektoren (Länge, Skalarprodukt, Winkel)", nullptr, &C::calcVektorenR2, &T::VektorenR2Zeichnen},
    {B::berechneNormalenVektorR2, "NormalenvektorGerade", U::vektoren, "Normalenvektor einer Geraden",
     "Normalenvektor (mit vorgegebener Länge) einer Geraden", nullptr, &C::calcNormalenVektorR2, &T::normalenVektorZeichnen},
    {B::berechneLinearKombinationR2, "LinearkombinationR2", U::vektoren, "Linearkombination (a*v1+b*v2=v3)",
     "Linearkombination a*v1+b*v2=v3", nullptr, &C::calcLinearKombinationR2, &T::LinearKombinationR2Zeichnen},
}};

} // namespace

// The span covers the 38 rows in table order and is read-only. It may be kept, as the array behind
// it lives until the program ends. The value keineBerechnungR2 has no row here, so a loop over the
// span meets real tasks and needs no test for it.
std::span<const TR2Aufgabe> r2Aufgaben()
{
    // The array converts to the span implicitly; pointer and length come from the array itself, so
    // a changed table size needs no change here.
    return tabelle;
}

// Finds the row by indexing, without a search. The result is nullptr when the value has no row, so
// a caller has to test it before reading a title or calling through one of the member pointers.
const TR2Aufgabe* r2Aufgabe(TBerechnungR2 b)
{
    // The cast to an unsigned type lets one comparison guard both ends: a negative enum value
    // would turn into a huge index and fail the test below just as a value that is too large does.
    const auto i = static_cast<std::size_t>(b);
    // The value 0 gives the first row, geradeAngebenR2, and 37 the last one,
    // berechneLinearKombinationR2; 38 is no longer below the size and gives nullptr. For
    // keineBerechnungR2 this works as long as its value lies outside 0 to 37, so that value must
    // not be moved in among the tasks.
    return i < tabelle.size() ? &tabelle[i] : nullptr;
}
