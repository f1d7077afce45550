// The four task panels of the tree editor: free drawing, templates, urn
// models and the Bayes trees.

#include "graphs/ui/BaumFormular.h"

#include "core/Utils.h"
#include "graphs/stochastikGraphUnit.h"
#include "platform/numbertext.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/stringgrid.h"

#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// One row per template button. The row index equals the index of the button in vorlagen, so both
// must keep the same order and the table needs at least as many rows as there are buttons.
struct TVorlage {
    const char* name;
    int anzZweige;
    int anzStufen;
    bool verringern;
    // how many of p1, p2, p3 the template uses
    int anzWahrscheinlichkeiten;
};

// 4x3x2 has 4 branches, 3 levels and verringern set, while 4x4 leaves verringern false. Rows with
// 0 in the last column keep all three probability bars disabled.
constexpr TVorlage vorlagenTabelle[] = {
    {"2x0", 2, 1, false, 1}, {"2x2", 2, 2, false, 1},   {"2x2x2", 2, 3, false, 1}, {"2x2x2x2", 2, 4, false, 1},
    {"3x0", 3, 1, false, 2}, {"3x3", 3, 2, false, 2},   {"3x3x3", 3, 3, false, 2}, {"3x2", 3, 2, true, 0},
    {"4x0", 4, 1, false, 3}, {"4x4", 4, 2, false, 3},   {"4x3", 4, 2, true, 0},    {"4x3x2", 4, 3, true, 0},
    {"5x0", 5, 1, false, 0}, {"5x5", 5, 2, false, 0},   {"5x4", 5, 2, true, 0},    {"6x0", 6, 1, false, 0},
    {"6x2", 6, 2, false, 0},
};

// A cell holding a whole number of at least 1.
bool natuerlicheZahl(const QString& text, int& n)
{
    // The text is read as a floating value and checked afterwards: 2.5 fails the comparison with
    // trunc, 0 fails the lower limit, and n keeps its old value in both cases. The upper limit
    // keeps the cast to int and the later sum r + g in range.
    long double x = 0;
    if (!zahlAusText(text.trimmed().toStdString(), x) || x != std::trunc(x) || x < 1 || x > 1000000)
        return false;
    n = static_cast<int>(x);
    return true;
}

} // namespace

// ---- "Baum erstellen" ----

void TFormBaum::erstellenLoesenClick()
{
    stochastikGraph->alleKantenWahrscheinlichkeitenEintragen();
    stochastikGraph->geaendert = true;
    graphZeichnen();
}

void TFormBaum::erstellenPruefenClick()
{
    TStochastikGraph& g = *stochastikGraph;
    // In tree mode the stricter template check takes over. A transition graph only has to be
    // connected and pass the sum check.
    if (baumArt()) {
        vorlagePruefenClick();
        return;
    }
    if (g.empty())
        meldung("Kein Graph vorhanden");
    else if (g.partCount() < 2) {
        if (g.pruefeSumme())
            meldung("Der Übergangsgraph ist korrekt");
    } else {
        meldung("Der Graph ist nicht zusammenhängend");
    }
}

// ---- templates ----

void TFormBaum::vorlageBalkenSetzen()
{
    // Stays 0 when no button is checked, which disables all three bars.
    int anzahl = 0;
    for (std::size_t i = 0; i < vorlagen.size(); ++i)
        if (vorlagen[i]->isChecked())
            anzahl = vorlagenTabelle[i].anzWahrscheinlichkeiten;
    // A template with fixed branch probabilities uses none of the bars.
    ScrollBarWR2->setEnabled(anzahl >= 1);
    // The bars open one after the other: with 2 probabilities p1 and p2 can be set and p3 stays
    // locked.
    ScrollBarWr3->setEnabled(anzahl >= 2);
    ScrollBarWr4->setEnabled(anzahl >= 3);
}

void TFormBaum::vorlageErstellen(bool mitWahrscheinlichkeiten)
{
    // A disabled bar counts as 0, so a position left over from another template cannot enter the
    // calculation. A bar at 35 gives 0.35.
    auto wert = [](const QScrollBar* b) { return b->isEnabled() ? b->value() / 100.0 : 0.0; };
    const double p1 = wert(ScrollBarWR2);
    const double p2 = wert(ScrollBarWr3);
    const double p3 = wert(ScrollBarWr4);
    // The sum must stay strictly below 1: bars at 60 and 40 are refused. The pair is tested before
    // the triple so that the message names the bars concerned.
    if (p1 + p2 >= 1) {
        meldung("p1+p2 muss kleiner als 1 sein");
        return;
    }
    if (p1 + p2 + p3 >= 1) {
        meldung("p1+p2+p3 muss kleiner als 1 sein");
        return;
    }
    for (std::size_t i = 0; i < vorlagen.size(); ++i)
        if (vorlagen[i]->isChecked()) {
            const TVorlage& v = vorlagenTabelle[i];
            stochastikGraph->baumErstellen(v.anzZweige, v.anzStufen, mitWahrscheinlichkeiten, v.verringern, p1, p2, p3);
        }
    // The undo step comes last so that it records the finished tree.
    stochastikGraph->graphAusgeben();
    ausAus();
    schrittSpeichern(true);
}

void TFormBaum::vorlagePruefenClick()
{
    TStochastikGraph& g = *stochastikGraph;
    // A single node gets its own error number before the tree test. The sum and predecessor checks
    // run only on a graph that is a tree.
    if (g.count() == 1) {
        g.fehlerMeldung(103);
        return;
    }
    if (!g.isTree()) {
        g.fehlerMeldung(102);
        return;
    }
    if (g.pruefeSumme() && g.pruefeVorgaenger())
        meldung("Der Baum ist korrekt");
}

// ---- urn models ----

void TFormBaum::urnenFarbenGewaehlt()
{
    const bool zwei = RadioButtonZweiFarben->isChecked();
    // Four draws are offered for two colours only. If Z4 was checked, the choice moves to Z3 so
    // that the checked button is an enabled one.
    RadioButtonZ4->setEnabled(zwei);
    if (!zwei && RadioButtonZ4->isChecked())
        RadioButtonZ3->setChecked(true);
    // The first column holds labels, columns 1 and 2 belong to r and g, and column 3 exists for b
    // only with three colours.
    StringGrid->setColCount(zwei ? 3 : 4);
}

// Reads counts from row 1 and names from row 2. The first bad entry gives a message and false; by
// then some of the output values and the names in the graph may already have been replaced.
bool TFormBaum::urnenDatenLesen(int& r, int& g, int& z, int& b)
{
    // Has to precede the reads so that text still in an open cell editor is counted.
    StringGrid->bearbeitungUebernehmen();
    TStochastikGraph& graph = *stochastikGraph;
    if (!natuerlicheZahl(StringGrid->cells(1, 1), r)) {
        meldung("Für r muss eine natürliche Zahl eingegeben werden");
        return false;
    }
    if (!natuerlicheZahl(StringGrid->cells(2, 1), g)) {
        meldung("Für g muss eine natürliche Zahl eingegeben werden");
        return false;
    }
    graph.nameRot = TStochastikGraph::grossSchreibung(StringGrid->cells(1, 2).toStdString());
    graph.nameGruen = TStochastikGraph::grossSchreibung(StringGrid->cells(2, 2).toStdString());
    if (graph.nameRot.empty()) {
        meldung("Für das Ziehen einer roten Kugel muss ein Name eingegeben werden");
        return false;
    }
    if (graph.nameGruen.empty()) {
        meldung("Für das Ziehen einer grünen Kugel muss ein Name eingegeben werden");
        return false;
    }
    // With two colours b goes to the graph as 0 and the name for blue is left untouched.
    b = 0;
    const bool zweiFarben = RadioButtonZweiFarben->isChecked();
    if (!zweiFarben) {
        if (!natuerlicheZahl(StringGrid->cells(3, 1), b)) {
            meldung("Für b muss eine natürliche Zahl eingegeben werden");
            return false;
        }
        graph.nameBlau = TStochastikGraph::grossSchreibung(StringGrid->cells(3, 2).toStdString());
        if (graph.nameBlau.empty()) {
            meldung("Für das Ziehen einer blauen Kugel muss ein Name eingegeben werden");
            return false;
        }
    }
    z = RadioButtonZ1->isChecked() ? 1 : RadioButtonZ2->isChecked() ? 2 : RadioButtonZ3->isChecked() ? 3 : 4;
    // A disabled Z4 never yields 4 draws, which the test below relies on.
    if (z == 4 && !RadioButtonZ4->isEnabled())
        z = 3;
    // Without replacement there must be a ball for each draw: r = 1, g = 2 and z = 4 fail because
    // 3 < 4. Three colours need no test, since each count is at least 1 and z is at most 3.
    if (zweiFarben && !graph.zurueckLegen && r + g < z) {
        meldung("Die Gesamtzahl der Kugeln muss mindestens " + allgemeinerZahlText(z) + " betragen");
        return false;
    }
    return true;
}

void TFormBaum::urneErstellen(bool mitWahrscheinlichkeiten)
{
    int r = 0, g = 0, z = 0, b = 0;
    // The input is checked first, so neu() is asked only when a tree can really be built; a
    // refusal there leaves without building.
    if (!urnenDatenLesen(r, g, z, b) || !neu())
        return;
    // urnenDatenLesen delivers r, g, z, b, but the graph takes r, g, b, z. All four are int, so
    // swapped arguments would compile without complaint.
    stochastikGraph->urnenBaumErstellen(r, g, b, z, mitWahrscheinlichkeiten);
    stochastikGraph->graphAusgeben();
    ausAus();
    schrittSpeichern(true);
}

void TFormBaum::urnePruefenClick()
{
    int r = 0, g = 0, z = 0, b = 0;
    if (urnenDatenLesen(r, g, z, b))
        stochastikGraph->pruefe(r, g, b, z, RadioButtonZweiFarben->isChecked());
}

// ---- Bayes trees ----

void TFormBaum::bayesKantenSetzen()
{
    TStochastikGraph& g = *stochastikGraph;
    // The bars count in thousandths: a position of 850 enters 0.85.
    g.bayesWahrscheinlichkeitEintragen("Start", "K+", ScrollBarKplus->value() / 1000.0);
    g.bayesWahrscheinlichkeitEintragen("K+", "T+|K+", ScrollBarKplusTplus->value() / 1000.0);
    g.bayesWahrscheinlichkeitEintragen("K-", "T-|K-", ScrollBarKminusTminus->value() / 1000.0);
}

void TFormBaum::bayesErstellenClick()
{
    if (!neu())
        return;
    TStochastikGraph& g = *stochastikGraph;
    g.bayesBaeume();
    g.graphAusgeben();
    bayesKantenSetzen();
    g.graphAusgeben();
    ausAus();
    // Until this flag is set, bayesLoesen refuses with a message and bayesBalkenGeaendert ignores
    // the bars.
    g.bayesErstellt = true;
    schrittSpeichern(true);
}

void TFormBaum::bayesLoesen(bool vonBalken)
{
    TStochastikGraph& g = *stochastikGraph;
    if (!g.bayesErstellt) {
        meldung("Die Bäume müssen erst erstellt werden");
        return;
    }
    // The edges are written first so that the trees carry the bar values even when solving fails.
    bayesKantenSetzen();
    double kt = 0, kntn = 0;
    if (!g.bayesLoesen(ScrollBarKplus->value() / 1000.0, ScrollBarKplusTplus->value() / 1000.0,
                       ScrollBarKminusTminus->value() / 1000.0, kt, kntn)) {
        // Not solvable now: no table of joint probabilities for it.
        g.bayesGeloest = false;
        // Old results must not stand beside changed bars. This path records no undo step.
        LabeledEditTplusKplus->setText(QString());
        LabeledEditTminusKminus->setText(QString());
        graphZeichnen();
        return;
    }
    // While this is set, each bar movement comes back here through bayesBalkenGeaendert with
    // vonBalken true, which refreshes the output through baumWrAusgeben instead of graphZeichnen.
    g.bayesGeloest = true;
    ausAus();
    if (vonBalken)
        g.baumWrAusgeben();
    else
        graphZeichnen();
    LabeledEditTplusKplus->setText(QString::fromStdString(floatToStrGerundet(5, kt)));
    LabeledEditTminusKminus->setText(QString::fromStdString(floatToStrGerundet(5, kntn)));
    schrittSpeichern(true);
}

void TFormBaum::bayesBalkenGeaendert(QScrollBar* balken)
{
    TStochastikGraph& g = *stochastikGraph;
    if (!g.bayesErstellt)
        return;
    if (g.bayesGeloest) {
        bayesLoesen(true);
        return;
    }
    // The third bar is the default case, so a new bar would need its own branch or it would
    // overwrite this edge.
    const char* von = "K-";
    const char* nach = "T-|K-";
    if (balken == ScrollBarKplus) {
        von = "Start";
        nach = "K+";
    } else if (balken == ScrollBarKplusTplus) {
        von = "K+";
        nach = "T+|K+";
    }
    // The user may have renamed or deleted a node of the trees.
    if (g.findeKnoten(von) == nullptr || g.findeKnoten(nach) == nullptr) {
        meldung("Die Bäume müssen zunächst erstellt werden");
        return;
    }
    g.bayesWahrscheinlichkeitEintragen(von, nach, balken->value() / 1000.0);
    g.graphAusgeben();
    ausAus();
    schrittSpeichern(true);
}

// Both columns hold the same four products, ordered by K on the left and by T on the right. For pK
// = 0.01, pTK = 0.9 and pTnKn = 0.95 they are 0.009, 0.001, 0.0495 and 0.9405 on the left, which
// add up to 1; on the right the middle two change places.
std::vector<TBayesTafelEintrag> bayesTafel(double pK, double pTK, double pTnKn, int bildBreite)
{
    const int rechts = bildBreite - 60;
    const struct {
        int x;
        int y;
        double wert;
        const char* text;
    } zeilen[] = {
        {380, 160, pK * pTK, "K+ und T+"},
        {380, 280, pK * (1 - pTK), "K+ und T-"},
        {380, 440, (1 - pK) * (1 - pTnKn), "K- und T+"},
        {380, 560, (1 - pK) * pTnKn, "K- und T-"},
        {rechts, 160, pK * pTK, "T+ und K+"},
        {rechts, 280, (1 - pK) * (1 - pTnKn), "T+ und K-"},
        {rechts, 440, pK * (1 - pTK), "T- und K+"},
        {rechts, 560, (1 - pK) * pTnKn, "T- und K-"},
    };
    std::vector<TBayesTafelEintrag> tafel;
    for (const auto& z : zeilen)
        tafel.push_back({z.x, z.y, floatToStrGerundet(4, z.wert), z.text});
    return tafel;
}

void TFormBaum::bayesTafelZeichnen(double pK, double pTK, double pTnKn)
{
    TCanvas& c = image.canvas;
    c.brush.color = clWhite;
    c.brush.style = TBrushStyle::bsSolid;
    for (const TBayesTafelEintrag& e : bayesTafel(pK, pTK, pTnKn, image.width())) {
        // The right column starts 60 pixels before the edge: a line wider
        // than that (the texts in the bold node font) moves left so that it
        // ends inside the picture. Only the lower line does, which clears
        // the leaf beside it.
        const auto zeile = [&](int y, const std::string& text) {
            // In a picture 800 wide the right column starts at 740. A text 90 wide starts at
            // min(740, 708) = 708 and ends 2 pixels before the edge.
            c.textOut(std::min(e.x, image.width() - c.textWidth(text) - 2), y, text);
        };
        zeile(e.y, e.zahl);
        zeile(e.y + 20, e.text);
    }
}
