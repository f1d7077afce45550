/*
 * Runs the editor window for probability trees and transition graphs, from its creation through
 * reset and redraw to the buttons of the top strip. Buttons that work on a chosen node or edge
 * only set the graph's input mode; a later mouse event goes to the object of that mode, and its
 * answer decides whether the picture is redrawn and a step recorded. Redrawing builds the whole
 * picture anew from the graph, so a change to the graph shows only after graphZeichnen. Controls
 * hold part of the state: the kind of graph, the grid lines and the Bayes probabilities are read
 * from them, so they have to be built before the first init.
 */
#include "graphs/ui/BaumFormular.h"

#include "core/Utils.h"
#include "graphs/graphSchritte.h"
#include "graphs/stochastikGraphUnit.h"
#include "graphs/ui/baumMausModus.h"
#include "linalg2d/vektorR2clss.h"
#include "platform/numbertext.h"
#include "platform/services.h"
#include "platform/ui/imageview.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWheelEvent>
#include "platform/ui/fensterBeiBedarf.h"

TFormBaum* FormBaum = nullptr;

TFormBaum* formBaum()
{
    return fensterBeiBedarf(FormBaum);
}

namespace {
// The window's layout relies on this size: the message line is as wide as the picture, and the
// task panels start 5 pixels to the right of it.
constexpr int bildBreite = 840;
constexpr int bildHoehe = 723;
} // namespace

// The order matters: the graph is built on the picture and the plane engine, the controls connect
// to the graph, and init reads the controls. In the header the picture is declared before the
// graph, so the graph is destroyed first.
TFormBaum::TFormBaum(QWidget* parent)
    : QWidget(parent, Qt::Window), image(bildBreite, bildHoehe), schritte(std::make_unique<TGraphSchritte>())
{
    setObjectName(QStringLiteral("FormBaum"));
    setWindowTitle(QStringLiteral("Wahrscheinlichkeitsbaum/Übergangsgraph: Erzeugung und Prüfung "));
    // Names and values are written in the font the nodes' own painting uses.
    image.canvas.font.name = "MS SANS SERIF";
    image.canvas.font.size = 12;
    image.canvas.font.color = clBlack;
    image.canvas.font.bold = true;
    graphEuklidGeoR2 = std::make_unique<TEuklidGeoR2>(true);
    stochastikGraph = std::make_unique<TStochastikGraph>(image, *graphEuklidGeoR2);
    xRichtungVorgabe = true;
    dateiWahl = [this](bool speichern) { return gphDateiWahl(this, speichern); };
    aufbauen();
    // The tree kind with its New, then the start of the menu item.
    baumModusEinstellen();
    // This first init runs before kantenInfoAngeben is switched off. The second one below starts
    // again with the flag off, so the recorded start state of the tree comes from a graph with
    // that setting.
    init();
    schritteLeeren();
    stochastikGraph->ausgabeModusFeld[TAusgabeModus::kantenInfoAngeben] = false;
    init();
    matrixGitterInit();
    // Copied by hand because the radio buttons' handlers run only when a selection changes, and
    // the preset selection was made before they were connected.
    stochastikGraph->zurueckLegen = RadioButtonMit->isChecked();
    geladen = false;
}

// The image member dies before the child widgets, which the QWidget base destroys last. The view
// is therefore detached here, while the picture it shows still exists.
TFormBaum::~TFormBaum()
{
    if (Image != nullptr)
        Image->trennen();
}

bool TFormBaum::baumArt() const
{
    return RadioButtonBaum->isChecked();
}

// ---- reset, init, redraw ----

void TFormBaum::auswahlInit()
{
    TStochastikGraph& g = *stochastikGraph;
    g.eingabeModus = TEingabeModus::nichts;
    g.clickAnz = 0;
    meldungAnzeigen("");
    Image->setCursor(Qt::CrossCursor);
    // The graph may hold the first edge of an unfinished input. Deleting a null pointer does
    // nothing, and the pointer is set to null so that a second call does not delete the edge
    // again.
    delete g.ersteKante;
    g.ersteKante = nullptr;
}

void TFormBaum::graphZuruecksetzen()
{
    auswahlInit();
    TStochastikGraph& g = *stochastikGraph;
    g.geaendert = false;
    g.clear();
    g.start = nullptr;
    g.ziel = nullptr;
    g.knotenName = "@";
    TEuklidGraph::zeichnungLoeschen(image);
    if (RadioButtonGitterEin->isChecked())
        gitterZeichnen();
}

// A tree gets its root at the left edge, 20 pixels in and 10 below half the height: 723 / 2 + 10 =
// 371. A transition graph stays empty and records no step.
void TFormBaum::init()
{
    graphZuruecksetzen();
    TStochastikGraph& g = *stochastikGraph;
    if (baumArt()) {
        g.insertSingleNode(new TEuklidGraphNode({20, image.height() / 2 + 10, "Start"}));
        graphZeichnen();
        schrittSpeichern(false);
    }
    g.bayesGeloest = false;
    g.bayesErstellt = false;
    meldungAbgearbeitet = true;
}

// The question has to come first, because init discards the graph. The lists are emptied after
// init, since init itself records a step for a tree.
bool TFormBaum::neu()
{
    if (aenderungenSichern(true))
        return false;
    init();
    schritteLeeren();
    return true;
}

// The layers go from back to front: blank picture, grid lines, graph, Bayes table. The painting
// session lasts until the method returns and so spans all of them.
void TFormBaum::graphZeichnen()
{
    const TCanvas::TMalSitzung sitzung(image.canvas);
    TStochastikGraph& g = *stochastikGraph;
    TEuklidGraph::zeichnungLoeschen(image);
    if (RadioButtonGitterEin->isChecked())
        gitterZeichnen();
    g.write();
    // A redraw also forgets the clicks counted so far.
    g.clickAnz = 0;
    // The scroll bars hold thousandths, so a position of 80 is passed on as 0.08.
    if (g.bayesGeloest)
        bayesTafelZeichnen(ScrollBarKplus->value() / 1000.0, ScrollBarKplusTplus->value() / 1000.0,
                           ScrollBarKminusTminus->value() / 1000.0);
}

// Lines run every 20 pixels, without one on the border itself: for 840 x 723 pixels the last
// vertical line is at 820 and the last horizontal one at 720. The pen goes back to black so that
// later drawing does not come out in silver.
void TFormBaum::gitterZeichnen()
{
    TCanvas& c = image.canvas;
    c.pen.color = clSilver;
    for (int x = 20; x < image.width(); x += 20) {
        c.moveTo(x, 0);
        c.lineTo(x, image.height());
    }
    for (int y = 20; y < image.height(); y += 20) {
        c.moveTo(0, y);
        c.lineTo(image.width(), y);
    }
    c.pen.color = clBlack;
}

void TFormBaum::meldungAnzeigen(const std::string& text)
{
    EditMeldung->setText(QString::fromStdString(text));
}

// The end of a mouse press that changed the graph. Dragging records its step in mausLosgelassen
// instead.
void TFormBaum::aenderungMelden()
{
    graphZeichnen();
    schrittSpeichern(true);
    stochastikGraph->geaendert = true;
}

// Selecting "Aus" redraws without grid lines when the selection changes.
void TFormBaum::ausAus()
{
    RadioButtonGitterAus->setChecked(true);
}

bool TFormBaum::graphLeer()
{
    if (!stochastikGraph->empty())
        return false;
    stochastikGraph->fehlerMeldung(2);
    return true;
}

// Ends the current mode even when it then refuses. A tree that consists of its root alone is
// turned away with message 3, while a transition graph with a single node passes.
bool TFormBaum::graphBearbeitbar()
{
    auswahlInit();
    if (graphLeer())
        return false;
    if (baumArt() && stochastikGraph->count() == 1) {
        stochastikGraph->fehlerMeldung(3);
        return false;
    }
    return true;
}

// The list type is spelled out because tool buttons and push buttons have no common type that the
// compiler would deduce.
void TFormBaum::bearbeitungsButtonsAktivieren(bool an)
{
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButtonSpeichern, SpeedButtonOeffnen, BitBtnKnotenErzeugen,
                                                     BitBtnKnotenLoeschen, BitBtnKnotenNamenAendern, BitBtnKanteEin,
                                                     BitBtnKanteLoeschen, BitBtnPfadwahrscheinlichkeit,
                                                     BitBtnKnotenZiehen})
        w->setEnabled(an);
}

// ---- graph kinds ----

void TFormBaum::baumModusEinstellen()
{
    GroupBoxPfad->setVisible(true);
    GroupBoxBaumAuswahl->setVisible(true);
    TStochastikGraph& g = *stochastikGraph;
    g.ungerichtet = true;
    g.radiusKnoten = 6;
    g.farbeKnoten = clGreen;
    matrixSteuerelementeZeigen(false);
}

// The matrix controls sit on PanelErstellen, so that panel is brought to the front whatever was
// chosen for trees. The editing buttons are enabled again because the Bayes choice disables them.
void TFormBaum::uebergangsModusEinstellen()
{
    GroupBoxPfad->setVisible(false);
    GroupBoxBaumAuswahl->setVisible(false);
    panelWaehlen(PanelErstellen);
    TStochastikGraph& g = *stochastikGraph;
    g.ungerichtet = false;
    g.radiusKnoten = 12;
    // The heads of the matrix grid are filled with the same colour. Its red and blue parts are
    // equal, so the byte order makes no difference here.
    g.farbeKnoten = 0xC0DCC0;  // money green
    bearbeitungsButtonsAktivieren(true);
    matrixSteuerelementeZeigen(true);
    g.knotenNamen.fill(std::string());
}

void TFormBaum::matrixSteuerelementeZeigen(bool an)
{
    for (QWidget* w : std::initializer_list<QWidget*>{StringGridGraph, BitBtnGraphToMatrix, BitBtnMatrixToGraph,
                                                     BitBtnStringgridGraphLoeschen, SpinEditStringGridGraph,
                                                     LabelStringGridGraph, GroupBoxMatrixAuswahl})
        w->setVisible(an);
}

// While geladen is set, the change of kind only clears the picture and leaves the graph alone;
// otherwise it starts a new graph, with the save question.
void TFormBaum::artGewaehlt(bool baum)
{
    if (baum)
        baumModusEinstellen();
    else
        uebergangsModusEinstellen();
    if (geladen)
        TEuklidGraph::zeichnungLoeschen(image);
    else
        neu();
}

// The four panels share one place, so exactly one of them may be visible. A pointer to anything
// else would hide all four.
void TFormBaum::panelWaehlen(QWidget* panel)
{
    for (QWidget* p : {PanelErstellen, PanelVorlage, PanelUrne, PanelBayes})
        p->setVisible(p == panel);
}

// ---- top panel ----

void TFormBaum::knotenErzeugenClick()
{
    auswahlInit();
    TStochastikGraph& g = *stochastikGraph;
    if (g.count() >= TEuklidGraph::maxKnoten) {
        g.fehlerMeldung(13);
        return;
    }
    meldungAnzeigen("Knoten erzeugen: Stelle anklicken");
    g.eingabeModus = TEingabeModus::isoKnotenEin;
}

void TFormBaum::knotenLoeschenClick()
{
    auswahlInit();
    if (graphLeer())
        return;
    TStochastikGraph& g = *stochastikGraph;
    meldungAnzeigen("Knoten löschen: Knoten anklicken");
    g.eingabeModus = TEingabeModus::knotenLoesch;
}

void TFormBaum::knotenNamenEinAusClick()
{
    auswahlInit();
    if (graphLeer())
        return;
    TStochastikGraph& g = *stochastikGraph;
    // A reference into the graph's field, so that the toggle is stored in the graph and the redraw
    // below already uses it.
    bool& an = g.ausgabeModusFeld[TAusgabeModus::knotenNamenAngeben];
    an = !an;
    graphZeichnen();
    schrittSpeichern(true);
}

void TFormBaum::knotenNamenAendernClick()
{
    if (graphLeer())
        return;
    TStochastikGraph& g = *stochastikGraph;
    g.eingabeModus = TEingabeModus::knotenBezeichnungAendern;
    meldungAnzeigen("Knotennamen ändern: Knoten anklicken");
}

void TFormBaum::knotenZiehenClick()
{
    auswahlInit();
    if (graphLeer())
        return;
    TStochastikGraph& g = *stochastikGraph;
    meldungAnzeigen("Knoten ziehen: Einen Knoten anklicken und bei gedrückter Maustaste ziehen");
    g.eingabeModus = TEingabeModus::ziehenBereit;
    Image->setCursor(Qt::SizeAllCursor);
}

void TFormBaum::kanteEinClick()
{
    if (!graphBearbeitbar())
        return;
    TStochastikGraph& g = *stochastikGraph;
    if (g.edgeCount() >= TEuklidGraph::maxKanten) {
        g.fehlerMeldung(14);
        return;
    }
    meldungAnzeigen("Kante einfügen: Zwei Knoten anklicken, zwischen denen die Kante eingefügt werden soll");
    g.eingabeModus = TEingabeModus::kanteEin;
}

void TFormBaum::kanteLoeschenClick()
{
    if (!graphBearbeitbar())
        return;
    meldungAnzeigen("Kante löschen: Zu löschende Kante anklicken");
    stochastikGraph->eingabeModus = TEingabeModus::kanteLoesch;
    Image->setCursor(Qt::PointingHandCursor);
}

void TFormBaum::wrAendernClick()
{
    if (graphLeer())
        return;
    TStochastikGraph& g = *stochastikGraph;
    g.eingabeModus = TEingabeModus::kantenBezeichnungAendern;
    // Switches the edge values on, so that the changed probability is visible at the next redraw
    // even if they were hidden before.
    g.ausgabeModusFeld[TAusgabeModus::kantenInfoAngeben] = true;
    Image->setCursor(Qt::PointingHandCursor);
    meldungAnzeigen("Wahrscheinlichkeit einer Kante ändern: Kante anklicken");
}

void TFormBaum::wrEinAusClick()
{
    if (!graphBearbeitbar())
        return;
    bool& an = stochastikGraph->ausgabeModusFeld[TAusgabeModus::kantenInfoAngeben];
    an = !an;
    graphZeichnen();
    schrittSpeichern(true);
}

void TFormBaum::alleWrAufNullClick()
{
    if (!graphBearbeitbar())
        return;
    stochastikGraph->kantenWahrscheinlichkeitenAufNull();
    // Has to be cleared before the redraw, which would otherwise draw the Bayes table from the
    // scroll bars again beside edges that are all 0.
    stochastikGraph->bayesGeloest = false;
    graphZeichnen();
    schrittSpeichern(true);
}

void TFormBaum::pfadwahrscheinlichkeitClick()
{
    if (!graphBearbeitbar())
        return;
    TStochastikGraph& g = *stochastikGraph;
    // The second check does not run when the first one fails, and no path is calculated unless
    // both pass.
    if (!g.pruefeSumme() || !g.pruefeVorgaenger())
        return;
    graphZeichnen();
    g.pfadwahrscheinlichkeiten(true, RadioButtonPfadMit->isChecked());
}

void TFormBaum::zoomen(bool vergroessern)
{
    // The wheel waits while a step runs.
    meldungAbgearbeitet = false;
    zoomSchritt(vergroessern);
    // Reached after each early return of zoomSchritt too, which is why the step is a method of its
    // own; a flag left false would block the wheel.
    meldungAbgearbeitet = true;
}

void TFormBaum::zoomSchritt(bool vergroessern)
{
    if (graphLeer())
        return;
    TStochastikGraph& g = *stochastikGraph;
    if (g.count() == 1) {
        meldung("Der Baum/der Graph darf nicht nur aus einem Knoten bestehen");
        return;
    }
    bool fehler = false;
    if (vergroessern)
        g.vergroessern(0.2, fehler);
    else
        g.verkleinern(0.2, fehler);
    // A step is recorded only on success. After a failed enlargement the picture is redrawn, after
    // a failed reduction it is not.
    if (fehler && !vergroessern) {
        meldung("Verkleinerung nicht möglich, da Knoten zu nah beieinander liegen");
    } else if (fehler) {
        meldung("Vergrößerung nicht möglich, da Knoten zu nah am Rand liegen");
        graphZeichnen();
    } else {
        graphZeichnen();
        schrittSpeichern(true);
    }
}

void TFormBaum::verkleinernClick()
{
    zoomen(false);
}

void TFormBaum::vergroessernClick()
{
    zoomen(true);
}

void TFormBaum::kopierenClick()
{
    if (graphLeer())
        return;
    QApplication::clipboard()->setImage(image.picture());
}

void TFormBaum::druckenClick()
{
    if (graphLeer())
        return;
    if (dienste().druckerEinrichten())
        bildDrucken(image);
    meldungAnzeigen("");
}

void TFormBaum::schliessenClick()
{
    if (aenderungenSichern(true))
        return;
    baumFormularBeenden();
}

void TFormBaum::baumFormularBeenden()
{
    schritteLeeren();
    // A hidden editor has nothing to ask: its changes were asked for when
    // it was closed.
    if (isVisible())
        close();
}

// The question is asked here without Cancel and the event is accepted in either case, so closing
// by the window frame cannot be stopped. schliessenClick offers Cancel before it gets this far.
void TFormBaum::closeEvent(QCloseEvent* event)
{
    if (isVisible() && !aenderungenSichern(false))
        schritteLeeren();
    event->accept();
}

// ---- mouse ----

void TFormBaum::mausGedrueckt(Qt::MouseButton knopf, int x, int y)
{
    TStochastikGraph& g = *stochastikGraph;
    const TKnotenDaten k{x, y, ""};
    const TMausFolge folge = knopf == Qt::RightButton ? rechtsKlick(g, k) : mausModus(g.eingabeModus).druecken(g, k);
    if (folge == TMausFolge::aenderung)
        aenderungMelden();
}

void TFormBaum::mausBewegt(int x, int y)
{
    LabeledEditX->setText(QString::number(x));
    LabeledEditY->setText(QString::number(y));
    TStochastikGraph& g = *stochastikGraph;
    if (mausModus(g.eingabeModus).bewegen(g, {x, y, ""}) == TMausFolge::zeichnen)
        graphZeichnen();
}

// Movement only redraws; the step is recorded on release, so a whole drag is undone at once.
void TFormBaum::mausLosgelassen(int, int)
{
    TStochastikGraph& g = *stochastikGraph;
    if (mausModus(g.eingabeModus).loslassen(g) == TMausFolge::schritt) {
        graphZeichnen();
        schrittSpeichern(true);
    }
}

void TFormBaum::wheelEvent(QWheelEvent* event)
{
    if (stochastikGraph->empty() || !meldungAbgearbeitet)
        return;
    // The event reaches the window, not the picture, so the position is converted to the picture's
    // pixels and ignored outside it.
    const QPoint p = Image->mapFromGlobal(event->globalPosition().toPoint());
    if (!Image->rect().contains(p))
        return;
    // A negative delta, the wheel turned towards the user, enlarges: -120 enlarges and 120
    // shrinks.
    zoomen(event->angleDelta().y() < 0);
}

// Empties the coordinate fields when the mouse leaves the picture. The event is only watched and
// goes on to its normal handling.
bool TFormBaum::eventFilter(QObject* objekt, QEvent* event)
{
    if (objekt == Image && event->type() == QEvent::Leave) {
        LabeledEditX->setText(QString());
        LabeledEditY->setText(QString());
    }
    return QWidget::eventFilter(objekt, event);
}

QString TFormBaum::zahlText(long double x)
{
    return QString::fromStdString(allgemeinerZahlText(x));
}
