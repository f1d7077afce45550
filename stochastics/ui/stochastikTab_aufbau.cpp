// The layout of tab Stochastik I: on the left the input group of each
// task (only the chosen task's group is shown), on the right the result
// groups.

#include "stochastics/ui/stochastikTab.h"

#include "core/ui/loesungsWeg.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/steuerelemente.h"
#include "stochastics/ui/stochastikTab_bedingt.h"
#include "stochastics/ui/stochastikTab_zufall.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

using steuerelemente::balken;
using steuerelemente::benannt;
using steuerelemente::beschriftung;
using steuerelemente::edit;
using steuerelemente::gruppe;
using steuerelemente::radio;
using steuerelemente::spin;

namespace {

// A label above a spin edit, in one cell of a grid.
void mitLabel(QGridLayout* g, int zeile, int spalte, QLabel* l, QWidget* w)
{
    // Takes two grid rows per call: the label goes to zeile, the widget to zeile + 1. A call on
    // row 0 therefore fills rows 0 and 1, and what follows in the same column has to start at row
    // 2, as the probability edits of the binomial groups do.
    g->addWidget(l, zeile, spalte);
    g->addWidget(w, zeile + 1, spalte);
}

} // namespace

// Builds the widgets of the tab in one pass. Many members are assigned inside the argument lists,
// so one statement creates, stores and places a control. The order of the statements fixes the
// order from top to bottom in both columns. The objects behind bedingt and zufall have to exist
// before the call, because they are used without a null check.
void TStochastikTab::aufbauen()
{
    LabelStochastikMenue = aufgabenLabel();
    BitBtnStochastikBerechne = tabKnopf("BitBtnStochastikBerechne", QStringLiteral("Berechne"));
    // baumZeichnen writes this same caption and tooltip back after a run, because a demonstration
    // turns the button into "Beenden". A change of wording has to be made in both places.
    BitBtnStochastikZeichne = tabKnopf("BitBtnStochastikZeichne", QStringLiteral("Berechne-Zeichne"));
    BitBtnStochastikZeichne->setToolTip(QStringLiteral("Neu berechnen und zeichnen"));
    BitBtnStochastikLoesungsweg = tabKnopf("BitBtnStochastikLoesungsweg", QStringLiteral("Lösungsweg"));
    // The caption doubles as state: BitBtnStochastikdemoClick compares the button's text with this
    // literal to tell a start from a "Weiter" click. Changing it here alone would send the first
    // click into the continue branch.
    BitBtnStochastikdemo = tabKnopf("BitBtnStochastikdemo", QStringLiteral("Demonstration"));

    // The this-> is needed because the local variable is already in scope in its own initialiser;
    // a plain inhalt() would name the pointer, not the method.
    QWidget* inhalt = this->inhalt();
    // Constructing the layout with a widget installs it there, and Qt accepts one top-level layout
    // per widget, so this function must not run twice on the same content widget.
    auto* zeile = new QHBoxLayout(inhalt);
    zeile->setContentsMargins(0, 0, 0, 0);
    auto* links = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    zeile->addLayout(links, 1);
    zeile->addLayout(rechts, 1);
    const QString wrAendern = QStringLiteral("Wahrscheinlichkeit ändern");
    const QString erfolgP = QStringLiteral("Erfolgswahrscheinlichkeit p");
    const QString bereichsWr = QStringLiteral("Bereichswahrscheinlichkeit");

    // Binomial distribution.
    GroupBoxBinomial = gruppe(inhalt, "GroupBoxBinomial", QStringLiteral("Binomialverteilung"));
    {
        // The braces give g a scope of its own, so the next group can reuse the short name. The
        // layout outlives the block because the group box passed to its constructor owns it.
        auto* g = new QGridLayout(GroupBoxBinomial);
        // The three numbers for spin are lowest, highest and start value. With n starting at 10,
        // k1 and k2 get the range 0 to 10, since there cannot be more successes than trials. The
        // captions of k1 and k2 quote that limit, and their labels are kept in members, so text
        // and range can be changed together.
        mitLabel(g, 0, 0, beschriftung(GroupBoxBinomial, "LabelBinomialAnzVersuche", QStringLiteral("n Versuche (1 bis 100000)")),
                 SpinEditBinomialAnzVersuche = spin(GroupBoxBinomial, "SpinEditBinomialAnzVersuche", 1, 100000, 10));
        mitLabel(g, 0, 1, LabelBinomialK1 = beschriftung(GroupBoxBinomial, "LabelBinomialK1", QStringLiteral("k1: 0 bis 10")),
                 SpinEditBinomialK1 = spin(GroupBoxBinomial, "SpinEditBinomialK1", 0, 10, 0));
        mitLabel(g, 0, 2, LabelBinomialK2 = beschriftung(GroupBoxBinomial, "LabelBinomialK2", QStringLiteral("k2: 0 bis 10")),
                 SpinEditBinomialK2 = spin(GroupBoxBinomial, "SpinEditBinomialK2", 0, 10, 2));
        // Row 2 is the first free one after the two rows of mitLabel. The text 0,50 and the bar
        // position 50 of 100 beside it stand for the same probability, 50 / 100, so the two start
        // values have to be changed together.
        g->addWidget(LabeledEditBinomialWahrscheinlichkeit =
                         edit(GroupBoxBinomial, "LabeledEditBinomialWahrscheinlichkeit", erfolgP, QStringLiteral("0,50")),
                     2, 0);
        // The bar spans columns 1 and 2. Qt::AlignBottom fixes the vertical side alone: the bar
        // keeps its own height at the foot of the row but still fills the width of both columns.
        g->addWidget(ScrollBarBinomialWahrscheinlichkeit =
                         balken(GroupBoxBinomial, "ScrollBarBinomialWahrscheinlichkeit", 100, 50, wrAendern),
                     2, 1, 1, 2, Qt::AlignBottom);
    }
    // The input groups share one column. A hidden widget takes no room in a box layout, so the
    // group on display moves up whatever its place in this sequence.
    links->addWidget(GroupBoxBinomial);

    // Inverse binomial distribution.
    GroupBoxBinomialInvers = gruppe(inhalt, "GroupBoxBinomialInvers", QStringLiteral("Berechnung der inversen Binomialverteilung"));
    {
        auto* g = new QGridLayout(GroupBoxBinomialInvers);
        mitLabel(g, 0, 0, beschriftung(GroupBoxBinomialInvers, "LabelAnzVersucheBinomialInvers", QStringLiteral("n Versuche (1 bis 100000)")),
                 SpinEditAnzVersucheBinomialInvers = spin(GroupBoxBinomialInvers, "SpinEditAnzVersucheBinomialInvers", 1, 100000, 100));
        g->addWidget(LabeledEditBinomialInversErfolg =
                         edit(GroupBoxBinomialInvers, "LabeledEditBinomialInversErfolg", erfolgP, QStringLiteral("0,5")),
                     2, 0);
        g->addWidget(ScrollBarBinomialInversErfolg = balken(GroupBoxBinomialInvers, "ScrollBarBinomialInversErfolg", 100, 50, wrAendern),
                     2, 1, Qt::AlignBottom);
        g->addWidget(LabeledEditWahrscheinlichkeitBinomialInvers =
                         edit(GroupBoxBinomialInvers, "LabeledEditWahrscheinlichkeitBinomialInvers", bereichsWr, QStringLiteral("0,5")),
                     3, 0);
        g->addWidget(ScrollBarWahrscheinlichkeitBinomialInvers =
                         balken(GroupBoxBinomialInvers, "ScrollBarWahrscheinlichkeitBinomialInvers", 100, 50, wrAendern),
                     3, 1, Qt::AlignBottom);
        // Qt makes radio buttons with the same parent exclusive by default, so the common group
        // box is enough to keep the left-sided and right-sided choice apart. The last argument
        // presets the left-sided one.
        g->addWidget(RadioButtonBinomialInversLinks = radio(GroupBoxBinomialInvers, "RadioButtonBinomialInversLinks", QStringLiteral("Linksseitig"), true), 4, 0);
        g->addWidget(RadioButtonBinomialInversRechts = radio(GroupBoxBinomialInvers, "RadioButtonBinomialInversRechts", QStringLiteral("Rechtsseitig")), 4, 1);
    }
    links->addWidget(GroupBoxBinomialInvers);

    // Hypergeometric distribution and its inverse.
    GroupBoxHypergeometrisch = gruppe(inhalt, "GroupBoxHypergeometrisch", QStringLiteral("Hypergeometrische Verteilung"));
    {
        auto* g = new QGridLayout(GroupBoxHypergeometrisch);
        // With m starting at 49, s and n are given the upper limit m - 1 = 48. Whoever changes the
        // start value of m has to change these limits and the two captions that quote 48 as well.
        mitLabel(g, 0, 0, beschriftung(GroupBoxHypergeometrisch, "LabelHypergeometrischM", QStringLiteral("Anzahl Kugeln m (2 bis 20000)")),
                 SpinEditHypergeometrischM = spin(GroupBoxHypergeometrisch, "SpinEditHypergeometrischM", 2, 20000, 49));
        mitLabel(g, 0, 1, LabelHyperGeometrischS = beschriftung(GroupBoxHypergeometrisch, "LabelHyperGeometrischS", QStringLiteral("Anzahl schwarze Kugeln s (1 bis 48)")),
                 SpinEditHypergeometrischS = spin(GroupBoxHypergeometrisch, "SpinEditHypergeometrischS", 1, 48, 6));
        mitLabel(g, 0, 2, LabelHypergeometrischN = beschriftung(GroupBoxHypergeometrisch, "LabelHypergeometrischN", QStringLiteral("Anzahl Ziehungen n (1 bis 48)")),
                 SpinEditHypergeometrischN = spin(GroupBoxHypergeometrisch, "SpinEditHypergeometrischN", 1, 48, 6));
        // k1 and k2 sit in a panel of their own, so a single setVisible call can hide or show both
        // with their labels without touching the probability input below.
        PanelHypergeometrisch = benannt(new QWidget(GroupBoxHypergeometrisch), "PanelHypergeometrisch");
        auto* p = new QGridLayout(PanelHypergeometrisch);
        p->setContentsMargins(0, 0, 0, 0);
        // The limit 6 fits the start values s = 6 and n = 6: six draws from a stock with six black
        // balls can yield at most min(6, 6) = 6 of them.
        mitLabel(p, 0, 0, LabelHypergeometrischK1 = beschriftung(PanelHypergeometrisch, "LabelHypergeometrischK1", QStringLiteral("k1: 0 bis 6")),
                 SpinEditHypergeometrischK1 = spin(PanelHypergeometrisch, "SpinEditHypergeometrischK1", 0, 6, 0));
        mitLabel(p, 0, 1, LabelHypergeometrischK2 = beschriftung(PanelHypergeometrisch, "LabelHypergeometrischK2", QStringLiteral("k2: 0 bis 6")),
                 SpinEditHypergeometrischK2 = spin(PanelHypergeometrisch, "SpinEditHypergeometrischK2", 0, 6, 0));
        g->addWidget(PanelHypergeometrisch, 2, 0, 1, 3);
        g->addWidget(LabeledEditHypergeometrischInvers =
                         edit(GroupBoxHypergeometrisch, "LabeledEditHypergeometrischInvers", bereichsWr, QStringLiteral("0,5")),
                     3, 0);
        g->addWidget(ScrollBarHyperGeometrischInvers =
                         balken(GroupBoxHypergeometrisch, "ScrollBarHyperGeometrischInvers", 100, 50, wrAendern),
                     3, 1, 1, 2, Qt::AlignBottom);
    }
    links->addWidget(GroupBoxHypergeometrisch);

    // Geometric and negative binomial distributions.
    GroupBoxGeoNeg = gruppe(inhalt, "GroupBoxGeoNeg", QStringLiteral("Geometrische Verteilung"));
    {
        auto* g = new QGridLayout(GroupBoxGeoNeg);
        // This group opens with an edit instead of a mitLabel pair, so the rows count differently:
        // edit and bar take row 0, the panel row 1, the successes rows 2 and 3, the inverse input
        // row 4 and the memo row 5.
        g->addWidget(LabeledEditGeoNegWahrscheinlichkeit =
                         edit(GroupBoxGeoNeg, "LabeledEditGeoNegWahrscheinlichkeit", erfolgP, QStringLiteral("0,5")),
                     0, 0);
        g->addWidget(ScrollBarGeoNegWahrscheinlichkeit =
                         balken(GroupBoxGeoNeg, "ScrollBarGeoNegWahrscheinlichkeit", 100, 50, QStringLiteral("Trefferwahrscheinlichkeit ändern")),
                     0, 1, Qt::AlignBottom);
        PanelGeoNeg = benannt(new QWidget(GroupBoxGeoNeg), "PanelGeoNeg");
        auto* p = new QGridLayout(PanelGeoNeg);
        p->setContentsMargins(0, 0, 0, 0);
        mitLabel(p, 0, 0, beschriftung(PanelGeoNeg, "LabelGeoNegK1", QStringLiteral("k1: 1 bis 100")),
                 SpinEditGeoNegK1 = spin(PanelGeoNeg, "SpinEditGeoNegK1", 1, 100, 1));
        mitLabel(p, 0, 1, beschriftung(PanelGeoNeg, "LabelGeoNegK2", QStringLiteral("k2: 1 bis 100")),
                 SpinEditGeoNegK2 = spin(PanelGeoNeg, "SpinEditGeoNegK2", 1, 100, 1));
        g->addWidget(PanelGeoNeg, 1, 0, 1, 2);
        // One group can serve both distributions, because the geometric distribution is the
        // negative binomial one with a single success; the field accordingly starts at 1.
        mitLabel(g, 2, 0, LabelGeoNegErfolge = beschriftung(GroupBoxGeoNeg, "LabelGeoNegErfolge", QStringLiteral("Erfolge 1 bis 10")),
                 SpinEditGeoNegErfolge = spin(GroupBoxGeoNeg, "SpinEditGeoNegErfolge", 1, 10, 1));
        g->addWidget(LabeledEditGeoNegInvers = edit(GroupBoxGeoNeg, "LabeledEditGeoNegInvers", bereichsWr, QStringLiteral("0,5")), 4, 0);
        g->addWidget(ScrollBarGeoNegInvers = balken(GroupBoxGeoNeg, "ScrollBarGeoNegInvers", 100, 50, wrAendern), 4, 1, Qt::AlignBottom);
        MemoGeoNeg = ausgabeMemo(GroupBoxGeoNeg, "MemoGeoNeg");
        g->addWidget(MemoGeoNeg, 5, 0, 1, 2);
    }
    links->addWidget(GroupBoxGeoNeg);

    // Complete series.
    GroupBoxVollstaendig = gruppe(inhalt, "GroupBoxVollstaendig", QStringLiteral("Vollständige Serie"));
    {
        auto* g = new QGridLayout(GroupBoxVollstaendig);
        // n starts at 6, and the partial successes run from 1 to n - 1 = 5, starting at their
        // upper limit. The second caption quotes that limit, so it has to follow when the start
        // value of n changes.
        mitLabel(g, 0, 0, beschriftung(GroupBoxVollstaendig, "LabelVollstaendigAnzAusfaelle", QStringLiteral("Anzahl Ausfälle n (2 bis 20)")),
                 SpinEditVollstaendigAnzAusfaelle = spin(GroupBoxVollstaendig, "SpinEditVollstaendigAnzAusfaelle", 2, 20, 6));
        mitLabel(g, 0, 1, LabelVollstaendigTeilerfolge = beschriftung(GroupBoxVollstaendig, "LabelVollstaendigTeilerfolge", QStringLiteral("Anzahl Teilerfolge (1 bis 5)")),
                 SpinEditVollstaendigTeilErfolge = spin(GroupBoxVollstaendig, "SpinEditVollstaendigTeilErfolge", 1, 5, 5));
        PanelVollstaendig = benannt(new QWidget(GroupBoxVollstaendig), "PanelVollstaendig");
        auto* p = new QGridLayout(PanelVollstaendig);
        p->setContentsMargins(0, 0, 0, 0);
        mitLabel(p, 0, 0, beschriftung(PanelVollstaendig, "LabelVollstaendigK1", QStringLiteral("k1: 1 bis 100")),
                 SpinEditVollstaendigK1 = spin(PanelVollstaendig, "SpinEditVollstaendigK1", 1, 100, 1));
        mitLabel(p, 0, 1, beschriftung(PanelVollstaendig, "LabelVollstaendigK2", QStringLiteral("k2: 1 bis 100")),
                 SpinEditVollstaendigK2 = spin(PanelVollstaendig, "SpinEditVollstaendigK2", 1, 100, 1));
        g->addWidget(PanelVollstaendig, 2, 0, 1, 2);
        // The box is the parent of the four radio buttons, which keeps them exclusive among
        // themselves. It stands in column 2 over rows 0 to 3, beside the number fields and the k
        // panel.
        GroupBoxVollstaendigAuswahl = gruppe(GroupBoxVollstaendig, "GroupBoxVollstaendigAuswahl", QStringLiteral("Auswahl"));
        auto* a = new QVBoxLayout(GroupBoxVollstaendigAuswahl);
        a->addWidget(RadioButtonVollstaendigErwartung = radio(GroupBoxVollstaendigAuswahl, "RadioButtonVollstaendigErwartung", QStringLiteral("Nur Erwartungswert (2 bis 1000000)")));
        a->addWidget(RadioButtonVollstaendigeSerie = radio(GroupBoxVollstaendigAuswahl, "RadioButtonVollstaendigeSerie", QStringLiteral("Vollständige Serie"), true));
        a->addWidget(radioButtonVollstaendigeSerieAnfang = radio(GroupBoxVollstaendigAuswahl, "radioButtonVollstaendigeSerieAnfang", QStringLiteral("Teilserie")));
        a->addWidget(RadioButtonVollstaendigeSerieKomplettierung = radio(GroupBoxVollstaendigAuswahl, "RadioButtonVollstaendigeSerieKomplettierung", QStringLiteral("Komplettierung einer Teilserie")));
        g->addWidget(GroupBoxVollstaendigAuswahl, 0, 2, 4, 1);
        g->addWidget(LabeledEditVollstaendigInvers = edit(GroupBoxVollstaendig, "LabeledEditVollstaendigInvers", bereichsWr, QStringLiteral("0,5")), 4, 0);
        g->addWidget(ScrollBarVollStaendigInvers = balken(GroupBoxVollstaendig, "ScrollBarVollStaendigInvers", 100, 50, wrAendern), 4, 1, Qt::AlignBottom);
    }
    links->addWidget(GroupBoxVollstaendig);

    // Poisson distribution.
    GroupBoxPoisson = gruppe(inhalt, "GroupBoxPoisson", QStringLiteral("Poisson-Verteilung"));
    {
        auto* g = new QGridLayout(GroupBoxPoisson);
        // The edit spans rows 0 and 1 because its neighbours are label pairs two rows high.
        // Aligned to the bottom, it ends level with the spin edits of row 1 instead of floating
        // between label and field.
        g->addWidget(LabeledEditPoissonErwartung =
                         edit(GroupBoxPoisson, "LabeledEditPoissonErwartung", QStringLiteral("0 < Erwartungswert E <=1000"), QStringLiteral("1")),
                     0, 0, 2, 1, Qt::AlignBottom);
        mitLabel(g, 0, 1, beschriftung(GroupBoxPoisson, "LabelPoissonK1", QStringLiteral("k1: 0 bis 10000")),
                 SpinEditPoissonK1 = spin(GroupBoxPoisson, "SpinEditPoissonK1", 0, 10000, 0));
        mitLabel(g, 0, 2, beschriftung(GroupBoxPoisson, "LabelPoissonK2", QStringLiteral("k2: 0 bis 10000")),
                 SpinEditPoissonK2 = spin(GroupBoxPoisson, "SpinEditPoissonK2", 0, 10000, 2));
    }
    links->addWidget(GroupBoxPoisson);

    // Inverse Poisson distribution.
    GroupBoxStetigInvers = gruppe(inhalt, "GroupBoxStetigInvers", QStringLiteral("Inverse Verteilungen"));
    {
        auto* g = new QGridLayout(GroupBoxStetigInvers);
        // The start value differs from the other groups: the text 0,05 goes with bar position 5,
        // since 5 / 100 = 0,05.
        g->addWidget(LabeledEditWahrscheinlichkeitInvers =
                         edit(GroupBoxStetigInvers, "LabeledEditWahrscheinlichkeitInvers", bereichsWr, QStringLiteral("0,05")),
                     0, 0);
        g->addWidget(ScrollBarWahrscheinlichkeitInvers =
                         balken(GroupBoxStetigInvers, "ScrollBarWahrscheinlichkeitInvers", 100, 5, wrAendern),
                     0, 1, Qt::AlignBottom);
        g->addWidget(LabeledEditInversErwartungswert =
                         edit(GroupBoxStetigInvers, "LabeledEditInversErwartungswert", QStringLiteral("Erwartungswert"), QStringLiteral("1")),
                     1, 0);
    }
    links->addWidget(GroupBoxStetigInvers);

    // Combinatorics.
    GroupBoxKombinatorik = gruppe(inhalt, "GroupBoxKombinatorik", QStringLiteral("Kombinatorik"));
    {
        auto* g = new QGridLayout(GroupBoxKombinatorik);
        mitLabel(g, 0, 0, beschriftung(GroupBoxKombinatorik, "LabelKombinatorikKugeln", QStringLiteral("Anzahl Kugeln n (2 bis 100)")),
                 SpinEditKombinatorikKugeln = spin(GroupBoxKombinatorik, "SpinEditKombinatorikKugeln", 2, 100, 100));
        mitLabel(g, 0, 1, LabelKombinatorikZiehungen = beschriftung(GroupBoxKombinatorik, "LabelKombinatorikZiehungen", QStringLiteral("Anzahl Ziehungen k (2 bis 100)")),
                 SpinEditKombinatorikZiehungen = spin(GroupBoxKombinatorik, "SpinEditKombinatorikZiehungen", 2, 100, 100));
        // The two yes/no questions need a box each. Radio buttons exclude one another within one
        // parent, so with a common parent the four buttons would allow a single choice, and
        // answering the second question would undo the first.
        auto* zurueck = gruppe(GroupBoxKombinatorik, "GroupBoxZuruecklegen", QStringLiteral("Gezogene Kugel zurücklegen"));
        auto* z = new QHBoxLayout(zurueck);
        z->addWidget(RadioButtonZuruecklegenJa = radio(zurueck, "RadioButtonZuruecklegenJa", QStringLiteral("Ja"), true));
        z->addWidget(RadioButtonZuruecklegenNein = radio(zurueck, "RadioButtonZuruecklegenNein", QStringLiteral("Nein")));
        auto* folge = gruppe(GroupBoxKombinatorik, "GroupBoxReihenfolge", QStringLiteral("Ziehungsreihenfolge beachten"));
        auto* r = new QHBoxLayout(folge);
        r->addWidget(RadioButtonReihenfolgeJa = radio(folge, "RadioButtonReihenfolgeJa", QStringLiteral("Ja"), true));
        r->addWidget(RadioButtonReihenfolgeNein = radio(folge, "RadioButtonReihenfolgeNein", QStringLiteral("Nein")));
        g->addWidget(zurueck, 2, 0);
        g->addWidget(folge, 2, 1);
    }
    links->addWidget(GroupBoxKombinatorik);
    // Creates baumBereich and adds the tree's input to the left and its output to the right
    // column. As rechts is still empty at this point, the tree output becomes its topmost entry.
    baumAufbauen(inhalt, links, rechts);
    bedingt->aufbauen(inhalt, links, rechts);
    // The stretch takes up the spare height, so the groups above keep to the top instead of
    // spreading over the column. It has to follow the last group that is to stay in that upper
    // block.
    links->addStretch(1);

    // Results of the binomial distribution with its sigma intervals.
    GroupBoxBinomialErgebnis = gruppe(inhalt, "GroupBoxBinomialErgebnis", QStringLiteral("Binomialverteilung Ergebnis"));
    {
        auto* g = new QGridLayout(GroupBoxBinomialErgebnis);
        // The three edits split the distribution at k1 and k2, so for k1 <= k2 their values add up
        // to 1. With the start values n = 10, p = 0,5, k1 = 0 and k2 = 2 the middle one is (1 + 10
        // + 45) / 1024, about 0,0547, while P(X<0) is 0 and P(X>2) about 0,9453.
        g->addWidget(LabeledEditBinomialK = edit(GroupBoxBinomialErgebnis, "LabeledEditBinomialK", QStringLiteral("P(k1<=X<=k2)"), {}, true), 0, 0);
        g->addWidget(LabeledEditBinomialKleinerK = edit(GroupBoxBinomialErgebnis, "LabeledEditBinomialKleinerK", QStringLiteral("P(X<k1)"), {}, true), 0, 1);
        g->addWidget(LabeledEditBinomialGroesserK = edit(GroupBoxBinomialErgebnis, "LabeledEditBinomialGroesserK", QStringLiteral("P(X>k2)"), {}, true), 0, 2);
        MemoDiskretParameter = ausgabeMemo(GroupBoxBinomialErgebnis, "MemoDiskretParameter");
        MemoDiskretParameter->setMinimumHeight(260);
        g->addWidget(MemoDiskretParameter, 1, 0, 1, 3);
    }
    rechts->addWidget(GroupBoxBinomialErgebnis);
    GroupBoxSigma = gruppe(inhalt, "GroupBoxSigma", QStringLiteral("Sigma-Umgebungen"));
    {
        auto* g = new QGridLayout(GroupBoxSigma);
        g->addWidget(LabeledEdit90 = edit(GroupBoxSigma, "LabeledEdit90", QStringLiteral("90%"), {}, true), 0, 0);
        g->addWidget(LabeledEdit95 = edit(GroupBoxSigma, "LabeledEdit95", QStringLiteral("95%"), {}, true), 0, 1);
        g->addWidget(LabeledEdit99 = edit(GroupBoxSigma, "LabeledEdit99", QStringLiteral("99%"), {}, true), 0, 2);
        g->addWidget(LabeledEdit1Sigma = edit(GroupBoxSigma, "LabeledEdit1Sigma", QStringLiteral("1 Sigma"), {}, true), 1, 0);
        g->addWidget(LabeledEdit2Sigma = edit(GroupBoxSigma, "LabeledEdit2Sigma", QStringLiteral("2 Sigma"), {}, true), 1, 1);
        g->addWidget(LabeledEdit3Sigma = edit(GroupBoxSigma, "LabeledEdit3Sigma", QStringLiteral("3 Sigma"), {}, true), 1, 2);
    }
    rechts->addWidget(GroupBoxSigma);

    // Results of the other forward tasks.
    GroupBoxDiskretErgebnis = gruppe(inhalt, "GroupBoxDiskretErgebnis", QStringLiteral("Ergebnis"));
    {
        auto* g = new QGridLayout(GroupBoxDiskretErgebnis);
        g->addWidget(LabeledEditDiskretK = edit(GroupBoxDiskretErgebnis, "LabeledEditDiskretK", QStringLiteral("P(k1<=X<=k2)"), {}, true), 0, 0);
        g->addWidget(LabeledEditDiskretKleinerK = edit(GroupBoxDiskretErgebnis, "LabeledEditDiskretKleinerK", QStringLiteral("P(X<k1)"), {}, true), 0, 1);
        g->addWidget(LabeledEditDiskretGroesserK = edit(GroupBoxDiskretErgebnis, "LabeledEditDiskretGroesserK", QStringLiteral("P(X>k2)"), {}, true), 0, 2);
        MemoDiskretErgebnis = ausgabeMemo(GroupBoxDiskretErgebnis, "MemoDiskretErgebnis");
        MemoDiskretErgebnis->setMinimumHeight(220);
        g->addWidget(MemoDiskretErgebnis, 1, 0, 1, 3);
    }
    rechts->addWidget(GroupBoxDiskretErgebnis);

    // Results of the inverse tasks.
    GroupBoxInversErgebnis = gruppe(inhalt, "GroupBoxInversErgebnis", QStringLiteral("Inverse Werte"));
    {
        auto* g = new QVBoxLayout(GroupBoxInversErgebnis);
        // These are plain line edits without a caption, made by hand rather than through edit(),
        // so read-only has to be set explicitly below. Their text can still be selected and
        // copied.
        g->addWidget(EditInversbereich1 = benannt(new QLineEdit(GroupBoxInversErgebnis), "EditInversbereich1"));
        g->addWidget(EditInversBereich2 = benannt(new QLineEdit(GroupBoxInversErgebnis), "EditInversBereich2"));
        EditInversbereich1->setReadOnly(true);
        EditInversBereich2->setReadOnly(true);
    }
    rechts->addWidget(GroupBoxInversErgebnis);

    GroupBoxKombinatorikErgebnis = gruppe(inhalt, "GroupBoxKombinatorikErgebnis", QStringLiteral("Ergebnis"));
    {
        auto* g = new QVBoxLayout(GroupBoxKombinatorikErgebnis);
        g->addWidget(LabeledEditKombinatorikErgebnis =
                         edit(GroupBoxKombinatorikErgebnis, "LabeledEditKombinatorikErgebnis", QStringLiteral("Anzahl der Möglichkeiten"), {}, true));
    }
    rechts->addWidget(GroupBoxKombinatorikErgebnis);
    // Has no group box around it: the memo lies in the right column directly and has to be shown
    // or hidden by itself.
    MemoLoesungswegBaum = ausgabeMemo(inhalt, "MemoLoesungswegBaum");
    rechts->addWidget(MemoLoesungswegBaum);
    // Random experiment and data series.
    zufall->aufbauen(inhalt, links, rechts);
    rechts->addStretch(1);
    // Both columns already contain a stretch here. A widget appended with addWidget from now on
    // lies below it, so the place of this call in the sequence matters.
    stetigAufbauen(links, rechts);
}
