// How the planimetry tab is arranged for a figure: the groups, captions and
// hint lines, and the row labels of the grids.

#include "planimetry/planimetrieUnit.h"

#include <initializer_list>

namespace {

using Zeilen = std::initializer_list<const char*>;

// Labels from row 0 downwards, as far as the grid has rows.
void beschriften(TPlanimetrieGitter& g, Zeilen labels, int ersteZeile = 0)
{
    // The row counter starts at ersteZeile, so one grid can be labelled in two passes. With
    // ersteZeile 6, the first label goes to row 6 and the second to row 7.
    int zeile = ersteZeile;
    for (const char* label : labels) {
        // TPlanimetrieGitter accepts setCells only for rows below rowCount(), so surplus labels
        // are dropped here. Callers rely on this: they pass one full list for both grids and let
        // the row count cut it. It also means the row count has to be set before the labels are
        // written, or the labels of the added rows would be lost.
        if (zeile < g.rowCount())
            g.setCells(0, zeile, label);
        ++zeile;
    }
}

// Input and output grid get the same 19 rows, so no ausgabe flag is needed. The row count must
// match the number of labels below: a smaller one would silently drop the last labels, a larger
// one would leave rows whose label is not written here.
void stringGridDreieckInit(TPlanimetrieGitter& g)
{
    g.setRowCount(19);
    beschriften(g, {"a (BC)", "b (AC)", "c (AB)", "alpha°", "beta°", "gamma°",
                    "Höhe auf a (ha)", "Höhe auf b (hb)", "Höhe auf c (hc)",
                    "Halbierende alpha (wa)", "Halbierende beta (wb)", "Halbierende gamma (wc)",
                    "Seitenhalbierende a (sa)", "Seitenhalbierende b (sb)",
                    "Seitenhalbierende c (sc)", "Radius Umkreis (r)", "Radius Inkreis (i)",
                    "Flächeninhalt (A)", "Umfang (U)"});
}

// Sizes and labels a grid: the input grid gets the rows eingabe, the output
// grid (ausgabe) the rows zusatz below them as well.
void zeilenBeschriften(TPlanimetrieGitter& g, bool ausgabe, Zeilen eingabe, Zeilen zusatz)
{
    // n is both the size of the input grid and the first row of zusatz in the output grid. A
    // quantity that can be entered therefore has the same row index in both grids. For the kite,
    // eingabe has 9 entries and zusatz 2: the input grid gets 9 rows, the output grid 11, with
    // zusatz in rows 9 and 10.
    const int n = static_cast<int>(eingabe.size());
    g.setRowCount(ausgabe ? n + static_cast<int>(zusatz.size()) : n);
    beschriften(g, eingabe);
    if (ausgabe)
        beschriften(g, zusatz, n);
}

// The row meaning depends on art: row 1 is the diagonal e for a square but side b for a rectangle.
// Code that reads or writes these grids by row index must use the same kind the labels were
// written for.
void stringGridViereckInit(TPlanimetrieGitter& g, bool ausgabe, TVierecksArt art)
{
    // The angle between the diagonals is the first additional output row for each of the six kinds
    // and is never an input row, so its label is shared.
    const char* eps = "Diagonalschnittwinkel eps°";
    switch (art) {
    case TVierecksArt::quadrat:
        zeilenBeschriften(g, ausgabe,
                          {"Seite a", "Diagonale e", "Radius Umkreis (r)", "Radius Inkreis (i)",
                           "Flächeninhalt (A)", "Umfang (U)"},
                          {eps});
        break;
    case TVierecksArt::rechteck:
        zeilenBeschriften(g, ausgabe,
                          {"Seite a (AB)", "Seite b (BC)", "Diagonale e", "Radius Umkreis (r)",
                           "Flächeninhalt (A)", "Umfang (U)"},
                          {eps});
        break;
    case TVierecksArt::raute:
        zeilenBeschriften(g, ausgabe,
                          {"Seite a", "Diagonale e (AC)", "Diagonale f (BD)", "Höhe ha", "alpha°",
                           "Radius Inkreis (i)", "Flächeninhalt (A)", "Umfang (U)"},
                          {eps});
        break;
    case TVierecksArt::parallelogramm:
        zeilenBeschriften(g, ausgabe,
                          {"Seite a (AB)", "Seite b (BC)", "Diagonale e (AC)", "Diagonale f (BD)",
                           "Höhe auf a (ha)", "Höhe auf b (hb)", "alpha°", "Flächeninhalt (A)",
                           "Umfang (U)"},
                          {eps});
        break;
    // The kite and the trapezium have a second additional row, a radius that is offered only as a
    // result: the inscribed circle here, the circumscribed circle for the trapezium.
    case TVierecksArt::drachen:
        zeilenBeschriften(g, ausgabe,
                          {"Seite a (AB)", "Seite b (BC)", "Diagonale e (AC)", "Diagonale f (BD)",
                           "alpha°", "beta°", "gamma°", "Flächeninhalt (A)", "Umfang (U)"},
                          {eps, "Radius Inkreis (i)"});
        break;
    case TVierecksArt::trapez:
        zeilenBeschriften(g, ausgabe,
                          {"Seite a (AB)", "Seitenschenkel b (BC)", "Seite c (CD)", "Diagonale e",
                           "Höhe auf a und c (ha=hc)", "alpha°", "Flächeninhalt (A)",
                           "Umfang (U)"},
                          {eps, "Radius Umkreis (r)"});
        break;
    }
    // Column 1 is emptied over the new row count because a value left from another kind would now
    // stand beside a different label. This applies to the input grid too, so calling this writer
    // discards what was typed there.
    for (int zeile = 0; zeile < g.rowCount(); ++zeile)
        g.setCells(1, zeile, "");
}

void stringGridNEckInit(TPlanimetrieGitter& g, bool ausgabe)
{
    // Only the output grid is resized. The input grid keeps the row count it already has, and
    // beschriften fills as many of the six labels as fit.
    if (ausgabe)
        g.setRowCount(8);
    beschriften(g, {"Seite a", "Radius Umkreis (r)", "Radius Inkreis (i)", "Flächeninhalt (A)",
                    "Umfang (U)", "Höhe (h)"});
    // Rows 0 to 5 hold the six labels above, so these two start at row 6 and fill the 8 rows set
    // for the output grid.
    if (ausgabe)
        beschriften(g, {"Innenwinkel (alpha°)", "Ecken (n)"}, 6);
}

// The circle-family figures share one input grid, so each of their writers sets the row count
// itself; otherwise the count of the figure shown before would remain.
void stringGridKreisInit(TPlanimetrieGitter& g)
{
    g.setRowCount(3);
    beschriften(g, {"Radius (r)", "Umfang (U)", "Flächeninhalt (A)"});
}

void stringGridKreisRingInit(TPlanimetrieGitter& g)
{
    g.setRowCount(4);
    beschriften(g, {"Äußerer Radius (R=MA)", "Innerer Radius (r=MB)", "Umfang (U)",
                    "Flächeninhalt (A)"});
}

// Sector and segment use the same seven rows in the same order. They differ in the perimeter
// label: the sector adds two radii to the arc, the segment adds the chord.
void stringGridKreisSektorInit(TPlanimetrieGitter& g)
{
    g.setRowCount(7);
    beschriften(g, {"Radius (r=MB=MA)", "Sehne (s=AB)", "Bogen (b=AKB)", "Höhe (h=HK)",
                    "Mittelpunktswinkel (alpha°)", "Umfang (U=b+2*r)", "Flächeninhalt (A)"});
}

void stringGridKreisSegmentInit(TPlanimetrieGitter& g)
{
    g.setRowCount(7);
    beschriften(g, {"Radius (r=MB=MA)", "Sehne (s=AB)", "Bogen (b=AKB)", "Höhe (h=HK)",
                    "Mittelpunktswinkel (alpha°)", "Umfang (U=b+s)", "Flächeninhalt (A)"});
}

void stringGridKreisZoneInit(TPlanimetrieGitter& g, bool ausgabe)
{
    // One list of 13 labels serves both grids. The input grid stops after row 5, the height h, so
    // arcs, central angles, perimeter and area appear only in the output grid.
    g.setRowCount(ausgabe ? 13 : 6);
    beschriften(g, {"Radius (r=MA=MD)", "Kleine Sehne (s1=BC)", "Große Sehne (s2=AD)",
                    "Kleine Höhe (h1=HH1)", "Große Höhe (h2=HH2)", "Höhe (h=H1H2)",
                    "Kleiner Bogen (b1=BHC)", "Großer Bogen (b2=AHD)", "Bogen (b=AB=CD)",
                    "Mittelpunktswinkel (BMC)", "Mittelpunktswinkel (AMD)",
                    "Umfang (U=2b+s1+s2)", "Flächeninhalt (A)"});
}

void stringGridEllipseInit(TPlanimetrieGitter& g, bool ausgabe)
{
    // The perimeter is the fourth label and falls outside the three input rows, so it is shown as
    // a result but cannot be entered.
    g.setRowCount(ausgabe ? 4 : 3);
    beschriften(g, {"Halbachse (a)", "Halbachse (b)", "Flächeninhalt (A)", "Umfang (U)"});
}

// The figure's label writer on one grid (ausgabe: the output grid).
void beschrifteFigur(TBerechnungPlanimetrie figur, TPlanimetrieGitter& g, bool ausgabe,
                     TVierecksArt vierecksArt)
{
    using B = TBerechnungPlanimetrie;
    // The switch has no default branch, so a new figure needs its own case here, in eingabeGitter
    // and in aktivierenplanimetrie. The triangle and the plain circle parts take no ausgabe flag
    // because their two grids have equal rows.
    switch (figur) {
    case B::berechneDreiecksGroessen: stringGridDreieckInit(g); break;
    case B::berechneVierecksGroessen: stringGridViereckInit(g, ausgabe, vierecksArt); break;
    case B::berechneNEcksGroessen: stringGridNEckInit(g, ausgabe); break;
    case B::berechneKreisGroessen: stringGridKreisInit(g); break;
    case B::berechneKreisringGroessen: stringGridKreisRingInit(g); break;
    case B::berechneKreisSektorGroessen: stringGridKreisSektorInit(g); break;
    case B::berechneKreisSegmentGroessen: stringGridKreisSegmentInit(g); break;
    case B::berechneKreisZonenGroessen: stringGridKreisZoneInit(g, ausgabe); break;
    case B::berechneEllipsenGroessen: stringGridEllipseInit(g, ausgabe); break;
    case B::keineBerechnungPlanimetrie: break;
    }
}

// The input grid of the figure, or nullptr.
TPlanimetrieGitter* eingabeGitter(TBerechnungPlanimetrie figur, const TPlanimetrieGitterSatz& s)
{
    using B = TBerechnungPlanimetrie;
    switch (figur) {
    case B::berechneDreiecksGroessen: return s.dreiecksEingabe;
    case B::berechneVierecksGroessen: return s.vierecksEingabe;
    case B::berechneNEcksGroessen: return s.nEcksEingabe;
    // Six figures fall through to the same grid.
    case B::berechneKreisGroessen:
    case B::berechneKreisringGroessen:
    case B::berechneKreisSektorGroessen:
    case B::berechneKreisSegmentGroessen:
    case B::berechneKreisZonenGroessen:
    case B::berechneEllipsenGroessen: return s.kreisEllipseEingabe;
    case B::keineBerechnungPlanimetrie: return nullptr;
    }
    // Reached only if figur holds a value outside the enumeration; it gives the function a defined
    // result on that path as well.
    return nullptr;
}

// A circle-family figure: its drawing group, the two captions and the hints.
TPlanimetrieAnordnung kreisTeil(const char* zeichnenGruppe, const char* eingabe,
                                const char* ausgabe, std::vector<std::string> hinweise)
{
    TPlanimetrieAnordnung a;
    // The input group is common to the circle family, while the drawing group belongs to the
    // single figure. The fields not set here keep their defaults, so these figures show no second
    // output.
    a.gezeigteGruppen = {"GroupBoxKreisEllipseEingabe", zeichnenGruppe};
    a.kreisEllipseEingabeTitel = eingabe;
    a.ausgabeTitel = ausgabe;
    a.kreisteileHinweise = std::move(hinweise);
    return a;
}

}  // namespace

TPlanimetrieAnordnung TPlanimetrieMethoden::aktivierenplanimetrie(TBerechnungPlanimetrie figur)
{
    using B = TBerechnungPlanimetrie;
    // The record starts with its defaults, and each case sets only what differs from them. Without
    // a figure it is returned unchanged: no groups, no captions, no second output.
    TPlanimetrieAnordnung a;
    switch (figur) {
    case B::berechneDreiecksGroessen:
        a.gezeigteGruppen = {"GroupBoxDreiecksEingabe"};
        a.ausgabeTitel = "Ausgabe Dreiecksgrößen";
        // The second output is used by three figures with different content: a second solution
        // here, special cases for quadrilaterals and diagonal lengths for the n-gon. Its caption
        // is therefore set together with the flag.
        a.zweiteAusgabeZeigen = true;
        a.zweiteAusgabeTitel = "Ausgabe 2. Lösung";
        break;
    case B::berechneVierecksGroessen:
        a.gezeigteGruppen = {"GroupBoxVierecksEingabe"};
        a.ausgabeTitel = "Ausgabe Vierecksgrößen";
        a.viereckHinweise = true;
        a.zweiteAusgabeZeigen = true;
        a.zweiteAusgabeTitel = "Sonderfälle";
        break;
    case B::berechneNEcksGroessen:
        a.gezeigteGruppen = {"GroupBoxnEcksEingabe"};
        a.ausgabeTitel = "Ausgabe n-Eck-Größen";
        a.nEckHinweise = {
            "Eckenanzahl wählen und eine der Größen",
            "Seite/Umkreisradius/Inkreisradius/Fläche/Umfang/Höhe",
            "eingeben",
            "",
            "Bis zu einer Eckenanzahl n=10 werden Diagonalen berechnet und können auch "
            "gezeichnet werden (n≠3)",
            "Bis zu einer Eckenanzahl n=20 kann auch die \"Höhe\" gezeichnet werden",
        };
        a.zweiteAusgabeZeigen = true;
        a.zweiteAusgabeTitel = "Diagonallängen";
        break;
    case B::berechneKreisGroessen:
        // The assignment replaces the whole record, so a field set on a before this point would be
        // lost; additions for a circle figure belong after it or in kreisTeil.
        a = kreisTeil("GroupBoxKreisZeichnen", "Eingabe Kreisgrößen", "Ausgabe Kreisgrößen",
                      {"Eine Größe eingeben"});
        break;
    case B::berechneKreisringGroessen:
        a = kreisTeil("GroupBoxKreisRingZeichnen", "Eingabe Kreisringgrößen",
                      "Ausgabe Kreisringgrößen", {"Zwei Größen eingeben"});
        break;
    case B::berechneKreisSektorGroessen:
        a = kreisTeil("GroupBoxKreissektorZeichnen", "Eingabe Kreissektorgrößen",
                      "Ausgabe Kreissektorgrößen", {"Zwei Größen eingeben"});
        break;
    case B::berechneKreisSegmentGroessen:
        a = kreisTeil("GroupBoxKreissegmentZeichnen", "Eingabe Kreissegmentgrößen",
                      "Ausgabe Kreissegmentgrößen", {"Zwei Größen eingeben"});
        break;
    case B::berechneKreisZonenGroessen:
        a = kreisTeil("GroupBoxKreisZoneZeichnen", "Eingabe Kreiszonengrößen",
                      "Ausgabe Kreiszonengrößen",
                      {"Drei voneinander unabhängige Größen eingeben", "",
                       "Eine Kreiszone ist die Differenz zweier Kreissegmente desselben "
                       "Halbkreises"});
        break;
    case B::berechneEllipsenGroessen:
        a = kreisTeil("GroupBoxEllipseZeichnen", "Eingabe Ellipsengrößen",
                      "Ausgabe Ellipsengrößen",
                      {"Zwei Größen eingeben", "",
                       "Die Umfangsberechnung ist nur näherungsweise möglich"});
        break;
    case B::keineBerechnungPlanimetrie:
        break;
    }
    return a;
}

void TPlanimetrieMethoden::StringGridplanimetrieInit(TBerechnungPlanimetrie figur,
                                                     const TPlanimetrieGitterSatz& gitter,
                                                     TVierecksArt vierecksArt)
{
    // A missing grid is skipped on its own, so the other one is still labelled. Without a figure,
    // eingabeGitter yields nullptr and beschrifteFigur does nothing, which leaves the rows and
    // labels of the output grid as they were.
    if (TPlanimetrieGitter* eingabe = eingabeGitter(figur, gitter))
        beschrifteFigur(figur, *eingabe, false, vierecksArt);
    if (gitter.ausgabe != nullptr)
        beschrifteFigur(figur, *gitter.ausgabe, true, vierecksArt);
}
