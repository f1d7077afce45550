// The controls of the tree editor and their connections.

#include "graphs/ui/BaumFormular.h"

#include "graphs/stochastikGraphUnit.h"
#include "platform/ui/imageview.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/steuerelemente.h"
#include "platform/ui/stringgrid.h"

#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QPainter>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

using namespace steuerelemente;

namespace {

// An empty hint leaves the button without a tooltip, so a caller can set one later.
QPushButton* knopfMitHinweis(QWidget* parent, const char* name, const QString& text, const QString& hinweis)
{
    QPushButton* b = knopf(parent, name, text);
    if (!hinweis.isEmpty())
        b->setToolTip(hinweis);
    return b;
}

// The icon comes from the parent's style, so the parent must not be null here, unlike for the
// radio buttons that are made without one.
QToolButton* symbolKnopf(QWidget* parent, const char* name, QStyle::StandardPixmap symbol, const QString& hinweis)
{
    auto* b = benannt(new QToolButton(parent), name);
    b->setIcon(parent->style()->standardIcon(symbol));
    b->setToolTip(hinweis);
    return b;
}

// Each entry becomes one line of the text, and an empty entry a blank line: {"a", "", "b"} gives
// three lines. The texts are read as UTF-8 because they contain umlauts. The user can select the
// text but not edit it.
QPlainTextEdit* erklaerung(QWidget* parent, const char* name, std::initializer_list<const char*> zeilen)
{
    QPlainTextEdit* m = memo(parent, name);
    m->setReadOnly(true);
    QStringList text;
    for (const char* z : zeilen)
        text << QString::fromUtf8(z);
    m->setPlainText(text.join(QLatin1Char('\n')));
    return m;
}

// Takes over controls that may have been made without a parent and from then on owns them through
// the group. For radio buttons the common parent has a second effect: Qt keeps only one button
// checked among those with the same parent, so each group forms a choice of its own. The controls
// appear in list order, from top to bottom unless waagerecht is set.
QGroupBox* gruppeMit(QWidget* parent, const char* name, const QString& titel, std::initializer_list<QWidget*> inhalt,
                     bool waagerecht = false)
{
    QGroupBox* g = gruppe(parent, name, titel);
    // The cast gives both branches of the conditional a common type; the two layout classes are
    // siblings and do not convert to each other.
    QBoxLayout* l = waagerecht ? static_cast<QBoxLayout*>(new QHBoxLayout(g)) : new QVBoxLayout(g);
    l->setContentsMargins(4, 2, 4, 2);
    for (QWidget* w : inhalt) {
        w->setParent(g);
        l->addWidget(w);
    }
    return g;
}

TLabeledEdit* anzeige(QWidget* parent, const char* name, const QString& beschriftung, const QString& text = QString())
{
    return edit(parent, name, beschriftung, text, true);
}

// The position is set once more after the minimum, so that it is judged against the final range,
// for example 950 in 500 to 1000. This happens while the window is being built, before
// anschliessen connects the bars, so none of the editor's handlers run.
QScrollBar* bereichsBalken(QWidget* parent, const char* name, int min, int max, int position)
{
    QScrollBar* b = balken(parent, name, max, position, QString());
    b->setMinimum(min);
    b->setValue(position);
    return b;
}

} // namespace

// Builds everything at fixed places and connects it last. The connections copy the control
// pointers, which are null until the controls exist, and presets made before that point do not set
// off handlers. The graph must already exist, because the handlers work on it.
void TFormBaum::aufbauen()
{
    resize(1110, 897);
    auto* leiste = benannt(new QWidget(this), "PanelSpeedButton");
    // The places fit together: the picture covers x 10 to 850 and y 153 to 876, the panels start
    // at x 855 and also end at 126 + 750 = 876, and their right edge at 1105 stays within the 1110
    // pixels of the window. A different picture size means changing these numbers as well.
    leiste->setGeometry(10, 2, 1089, 119);
    {
        QFont klein = leiste->font();
        klein.setPointSize(8);
        leiste->setFont(klein);
        // Narrow margins, so that every caption fits the strip.
        leiste->setStyleSheet(QStringLiteral("QPushButton { padding: 2px 3px; }"));
    }
    obenAufbauen(leiste);

    EditMeldung = benannt(new QLineEdit(this), "EditMeldung");
    EditMeldung->setReadOnly(true);
    EditMeldung->setGeometry(10, 126, 840, 24);

    // The view is given the window's own picture, on which the graph draws. It must be detached
    // before that picture is destroyed, as the destructor does.
    Image = benannt(new TImageView(image, this), "Image");
    Image->move(10, 153);
    Image->setCursor(Qt::CrossCursor);
    // Sends the view's events through eventFilter, which needs to learn when the mouse leaves the
    // picture.
    Image->installEventFilter(this);

    erstellenAufbauen();
    vorlageAufbauen();
    urneAufbauen();
    bayesAufbauen();
    // All four panels lie on top of each other, and panelWaehlen decides which one is seen.
    for (QWidget* p : {PanelErstellen, PanelVorlage, PanelUrne, PanelBayes})
        p->setGeometry(855, 126, 250, 750);
    // Matches RadioButtonErstellen, which is preset as checked; its handler is not connected yet
    // and would not choose the panel.
    panelWaehlen(PanelErstellen);
    anschliessen();
}

// Fills the strip from left to right in the order in which groups and columns are added to the row
// layout, so moving a block of code moves its controls on the screen.
void TFormBaum::obenAufbauen(QWidget* leiste)
{
    auto* zeile = new QHBoxLayout(leiste);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(4);

    SpeedButtonNeu = symbolKnopf(leiste, "SpeedButtonNeu", QStyle::SP_FileIcon, QStringLiteral("Neuen Graphen erstellen"));
    SpeedButtonOeffnen = symbolKnopf(leiste, "SpeedButtonOeffnen", QStyle::SP_DialogOpenButton, QStringLiteral("Öffnen"));
    SpeedButtonSpeichern =
        symbolKnopf(leiste, "SpeedButtonSpeichern", QStyle::SP_DialogSaveButton, QStringLiteral("Speichern unter"));
    SpeedButtonAutor = symbolKnopf(leiste, "SpeedButtonAutor", QStyle::SP_MessageBoxInformation, QStringLiteral("Autor"));
    // This layout has no widget of its own. The buttons already belong to the strip, and the
    // layout joins it when it is added to the row.
    auto* dateiSpalte = new QGridLayout;
    dateiSpalte->addWidget(SpeedButtonNeu, 0, 0);
    dateiSpalte->addWidget(SpeedButtonOeffnen, 0, 1);
    dateiSpalte->addWidget(SpeedButtonSpeichern, 1, 0);
    dateiSpalte->addWidget(SpeedButtonAutor, 1, 1);
    zeile->addLayout(dateiSpalte);

    // Made without a parent because gruppeMit puts them into their group. The grid lines are on
    // from the start, so the very first drawing already includes them.
    RadioButtonGitterEin = radio(nullptr, "RadioButtonGitterEin", QStringLiteral("Ein"), true);
    RadioButtonGitterAus = radio(nullptr, "RadioButtonGitterAus", QStringLiteral("Aus"));
    GroupBoxGitter = gruppeMit(leiste, "GroupBoxGitter", QStringLiteral("Gitterlinien"),
                               {RadioButtonGitterEin, RadioButtonGitterAus});
    zeile->addWidget(GroupBoxGitter);

    BitBtnKnotenErzeugen =
        knopfMitHinweis(leiste, "BitBtnKnotenErzeugen", QStringLiteral("Erzeugen"), QStringLiteral("Knoten eingeben"));
    BitBtnKnotenLoeschen =
        knopfMitHinweis(leiste, "BitBtnKnotenLoeschen", QStringLiteral("Löschen"), QStringLiteral("Knoten löschen"));
    BitBtnKnotennamenEinAus = knopfMitHinweis(leiste, "BitBtnKnotennamenEinAus", QStringLiteral("Namen ein/aus"),
                                              QStringLiteral("Knotennamen ein-/ausblenden"));
    BitBtnKnotenNamenAendern = knopfMitHinweis(leiste, "BitBtnKnotenNamenAendern", QStringLiteral("Namen ändern"),
                                               QStringLiteral("Knotennamen ändern"));
    BitBtnKnotenZiehen =
        knopfMitHinweis(leiste, "BitBtnKnotenZiehen", QStringLiteral("Ziehen"), QStringLiteral("Knoten ziehen"));
    // The group is only a local variable since it is not hidden or shown as a whole; single
    // buttons in it are enabled through their own members.
    auto* knotenGruppe = gruppe(leiste, "GroupBoxKnoten", QStringLiteral("Knoten"));
    {
        // The layout belongs to the group box, so adding the buttons moves them from the strip
        // into the group.
        auto* g = new QGridLayout(knotenGruppe);
        g->setContentsMargins(4, 2, 4, 2);
        g->addWidget(BitBtnKnotenErzeugen, 0, 0);
        g->addWidget(BitBtnKnotenLoeschen, 0, 1);
        g->addWidget(BitBtnKnotenZiehen, 1, 0);
        g->addWidget(BitBtnKnotennamenEinAus, 1, 1);
        g->addWidget(BitBtnKnotenNamenAendern, 2, 1);
    }
    zeile->addWidget(knotenGruppe);

    BitBtnKanteEin = knopfMitHinweis(leiste, "BitBtnKanteEin", QStringLiteral("Erzeugen"), QStringLiteral("Kante einfügen"));
    BitBtnKanteLoeschen =
        knopfMitHinweis(leiste, "BitBtnKanteLoeschen", QStringLiteral("Löschen"), QStringLiteral("Kante löschen"));
    BitBtnWRAendern = knopfMitHinweis(leiste, "BitBtnWRAendern", QStringLiteral("p ändern"),
                                      QStringLiteral("Kantenwahrscheinlichkeit ändern"));
    BitBtnWREinAus = knopfMitHinweis(leiste, "BitBtnWREinAus", QStringLiteral("p ein/aus"),
                                     QStringLiteral("Kantenwahrscheinlichkeit ein/aus"));
    BitBtnAlleWrAufNull = knopfMitHinweis(leiste, "BitBtnAlleWrAufNull", QStringLiteral("p = 0"),
                                          QStringLiteral("Alle Kantenwahrscheinlichkeiten auf 0 setzen"));
    // Built like the group for nodes: the buttons are created on the strip and change their parent
    // when they enter this layout.
    auto* kantenGruppe = gruppe(leiste, "GroupBoxKanten", QStringLiteral("Kanten"));
    {
        auto* g = new QGridLayout(kantenGruppe);
        g->setContentsMargins(4, 2, 4, 2);
        g->addWidget(BitBtnKanteEin, 0, 0);
        g->addWidget(BitBtnKanteLoeschen, 0, 1);
        g->addWidget(BitBtnWRAendern, 1, 0);
        g->addWidget(BitBtnWREinAus, 1, 1);
        g->addWidget(BitBtnAlleWrAufNull, 2, 0);
    }
    zeile->addWidget(kantenGruppe);

    // Both captions start with a count of 0. The hints are passed as empty here and set just
    // below.
    BitBtnRueck = knopfMitHinweis(leiste, "BitBtnRueck", QStringLiteral("Zurück: 0"), QString());
    BitBtnVor = knopfMitHinweis(leiste, "BitBtnVor", QStringLiteral("Vor: 0"), QString());
    // The limit of 10 steps is fixed text in both hints, so it has to be kept in line with the
    // undo and redo lists by hand.
    BitBtnRueck->setToolTip(QStringLiteral("Zurück - (maximal 10 Schritte)"));
    BitBtnVor->setToolTip(QStringLiteral("Vor - (maximal 10 Schritte)"));
    BitBtnVerkleinern =
        knopfMitHinweis(leiste, "BitBtnVerkleinern", QStringLiteral("Verkleinern"), QStringLiteral("Baum verkleinern"));
    BitBtnVergroessern =
        knopfMitHinweis(leiste, "BitBtnVergroessern", QStringLiteral("Vergrößern"), QStringLiteral("Baum vergrößern"));
    // Undo, redo and the two zoom buttons share one narrow column of four rows; the reduced
    // spacing helps them fit the strip's height of 119 pixels.
    auto* schrittSpalte = new QGridLayout;
    schrittSpalte->setVerticalSpacing(2);
    schrittSpalte->addWidget(BitBtnRueck, 0, 0);
    schrittSpalte->addWidget(BitBtnVor, 1, 0);
    schrittSpalte->addWidget(BitBtnVerkleinern, 2, 0);
    schrittSpalte->addWidget(BitBtnVergroessern, 3, 0);
    zeile->addLayout(schrittSpalte);

    // The two radio buttons below decide whether pfadwahrscheinlichkeitClick asks for the results
    // with the calculation. The group is a member because it is hidden as a whole for transition
    // graphs.
    BitBtnPfadwahrscheinlichkeit = knopfMitHinweis(leiste, "BitBtnPfadwahrscheinlichkeit", QStringLiteral("p1*p2*p3"),
                                                   QStringLiteral("Alle Pfadwahrscheinlichkeiten anzeigen"));
    RadioButtonPfadMit = radio(nullptr, "RadioButtonPfadMit", QStringLiteral("mit Rechnung"), true);
    RadioButtonPFadOhne = radio(nullptr, "RadioButtonPFadOhne", QStringLiteral("ohne Rechnung"));
    GroupBoxPfad = gruppeMit(leiste, "GroupBoxPfad", QString(),
                             {BitBtnPfadwahrscheinlichkeit, RadioButtonPfadMit, RadioButtonPFadOhne});
    zeile->addWidget(GroupBoxPfad);

    // This preset makes baumArt true from the beginning, so the constructor's init creates a tree
    // with its root.
    RadioButtonBaum = radio(nullptr, "RadioButtonBaum", QStringLiteral("Baum"), true);
    RadioButtonUebergang = radio(nullptr, "RadioButtonUebergang", QStringLiteral("Übergang"));
    GroupBoxGraphAuswahl =
        gruppeMit(leiste, "GroupBoxGraphAuswahl", QStringLiteral("Graph"), {RadioButtonBaum, RadioButtonUebergang});
    zeile->addWidget(GroupBoxGraphAuswahl);

    // The four ways to make a tree, each tied to one task panel in anschliessen. The group is a
    // member because transition graphs hide it.
    RadioButtonErstellen = radio(nullptr, "RadioButtonErstellen", QStringLiteral("Baum erstellen"), true);
    RadioButtonBaumvorlage = radio(nullptr, "RadioButtonBaumvorlage", QStringLiteral("Baumvorlage"));
    RadioButtonUrne = radio(nullptr, "RadioButtonUrne", QStringLiteral("Urnenmodelle"));
    RadioButtonBayes = radio(nullptr, "RadioButtonBayes", QStringLiteral("Bayes-Bäume"));
    GroupBoxBaumAuswahl = gruppe(leiste, "GroupBoxBaumAuswahl", QStringLiteral("Auswahl"));
    {
        auto* g = new QGridLayout(GroupBoxBaumAuswahl);
        g->setContentsMargins(4, 2, 4, 2);
        int i = 0;
        // The buttons were made without a parent. The common parent makes them exclude each other,
        // and the counter places them one below the other.
        for (QRadioButton* r : {RadioButtonErstellen, RadioButtonBaumvorlage, RadioButtonUrne, RadioButtonBayes}) {
            r->setParent(GroupBoxBaumAuswahl);
            g->addWidget(r, i, 0);
            ++i;
        }
    }
    zeile->addWidget(GroupBoxBaumAuswahl);

    // The ampersand makes Alt+S the keyboard shortcut for closing.
    BitBtnSchliessen = knopf(leiste, "BitBtnSchliessen", QStringLiteral("&Schließen"));
    BitBtnKopieren =
        knopfMitHinweis(leiste, "BitBtnKopieren", QStringLiteral("Kopieren"), QStringLiteral("In die Zwischenablage kopieren"));
    BitBtnDrucken = knopfMitHinweis(leiste, "BitBtnDrucken", QStringLiteral("Drucken"),
                                    QStringLiteral("In die Zwischenablage kopieren"));
    auto* ausgabeSpalte = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(BitBtnSchliessen), static_cast<QWidget*>(BitBtnKopieren),
                       static_cast<QWidget*>(BitBtnDrucken)})
        ausgabeSpalte->addWidget(w);
    zeile->addLayout(ausgabeSpalte);

    LabelKoordinaten = beschriftung(leiste, "LabelKoordinaten", QStringLiteral("Mauskoordinaten"));
    // mausBewegt writes the position into these two fields and eventFilter empties them. The fixed
    // width keeps the strip from shifting when the numbers change.
    LabeledEditX = anzeige(leiste, "LabeledEditX", QStringLiteral("x-Koordinate"));
    LabeledEditY = anzeige(leiste, "LabeledEditY", QStringLiteral("y-Koordinate"));
    LabeledEditX->setFixedWidth(70);
    LabeledEditY->setFixedWidth(70);
    auto* mausSpalte = new QVBoxLayout;
    mausSpalte->setSpacing(0);
    mausSpalte->addWidget(LabelKoordinaten);
    mausSpalte->addWidget(LabeledEditX);
    mausSpalte->addWidget(LabeledEditY);
    zeile->addLayout(mausSpalte);
    // Takes up the spare width at the right end, so that the groups stay together on the left.
    zeile->addStretch();
}

// This panel serves both kinds of graph. The upper part with the explanation and the two buttons
// is always there, while the matrix controls below are shown by matrixSteuerelementeZeigen for
// transition graphs only.
void TFormBaum::erstellenAufbauen()
{
    PanelErstellen = benannt(new QWidget(this), "PanelErstellen");
    auto* spalte = new QVBoxLayout(PanelErstellen);
    spalte->setContentsMargins(0, 0, 0, 0);
    MemoErstellen = erklaerung(PanelErstellen, "MemoErstellen",
                               {"Erstellen Sie einen Baum oder Übergangs-", "graphen unter Verwendung der Buttons zur",
                                "Knoten- und Kanteneingabe. ", "", "Mit dem Button \"p ändern\" geben Sie ",
                                "Wahrscheinlichkeiten ein.", "", "Mit weiteren Buttons kann man ",
                                "den Baum/Übergangsgraphen verändern.", "", "Mit dem Button \"Lösen\" werden mögliche",
                                " Kantenwahrscheinlichkeiten eingetragen.", "", "Mit dem Button \"Prüfen\" lässt sich ",
                                "feststellen, ob ein korrekter", "Baum/Übergangsgraph vorliegt."});
    // The explanation and the matrix grid have the same stretch factor and share the spare height.
    // When the grid is hidden for trees, the layout skips it and the explanation gets that height.
    spalte->addWidget(MemoErstellen, 1);
    BitBtnLoesen = knopfMitHinweis(PanelErstellen, "BitBtnLoesen", QStringLiteral("Lösen"),
                                   QStringLiteral("Trägt mögliche Wahrscheinlichkeiten ein"));
    BitBtnPruefen = knopfMitHinweis(PanelErstellen, "BitBtnPruefen", QStringLiteral("Prüfen"),
                                    QStringLiteral("Prüft auf korrekte Wahrscheinlichkeiten"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BitBtnLoesen);
    knoepfe->addWidget(BitBtnPruefen);
    spalte->addLayout(knoepfe);

    LabelStringGridGraph = beschriftung(PanelErstellen, "LabelStringGridGraph", QStringLiteral("Anzahl Zeilen (2 bis 12)"));
    // Counts the states, not the grid lines: the start value 4 goes with the 5 columns and 5 rows
    // set below, because row 0 and column 0 carry the names.
    SpinEditStringGridGraph = spin(PanelErstellen, "SpinEditStringGridGraph", 2, 12, 4);
    auto* groesse = new QHBoxLayout;
    groesse->addWidget(LabelStringGridGraph);
    groesse->addWidget(SpinEditStringGridGraph);
    spalte->addLayout(groesse);
    StringGridGraph = benannt(new TStringGrid(PanelErstellen), "StringGridGraph");
    StringGridGraph->horizontalHeader()->setDefaultSectionSize(40);
    StringGridGraph->verticalHeader()->setDefaultSectionSize(20);
    StringGridGraph->setColCount(5);
    StringGridGraph->setRowCount(5);
    // Draws the heads of the grid. Only cells in row 0 or column 0 that hold a text are filled and
    // written here, so an empty corner or an unnamed state keeps its normal look, as do the inner
    // cells. The column comes before the row, both in the arguments and in cells. The text starts
    // 3 pixels from the left and upper edge.
    StringGridGraph->onDrawCell = [this](QPainter& painter, int c, int r, const QRect& rect) {
        if ((c == 0 || r == 0) && !StringGridGraph->cells(c, r).isEmpty()) {
            painter.fillRect(rect, QColor(0xC0, 0xDC, 0xC0));
            painter.setPen(Qt::black);
            painter.drawText(rect.adjusted(3, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop, StringGridGraph->cells(c, r));
        }
    };
    spalte->addWidget(StringGridGraph, 1);
    // Connected to matrixGitterInit, the method that the constructor also calls to prepare the
    // grid.
    BitBtnStringgridGraphLoeschen = knopfMitHinweis(PanelErstellen, "BitBtnStringgridGraphLoeschen",
                                                    QStringLiteral("Matrix löschen"),
                                                    QStringLiteral("Setzt alle Wahrscheinlichkeiten auf 0"));
    BitBtnGraphToMatrix = knopfMitHinweis(PanelErstellen, "BitBtnGraphToMatrix", QStringLiteral("Graph in Matrix"),
                                          QStringLiteral("Überträgt die Wahrscheinlichkeiten in eine Matrix"));
    BitBtnMatrixToGraph = knopfMitHinweis(PanelErstellen, "BitBtnMatrixToGraph", QStringLiteral("Matrix in Graph"),
                                          QStringLiteral("Erzeugt mit den Wahrscheinlichkeiten einen Graphen"));
    for (QWidget* w : {BitBtnStringgridGraphLoeschen, BitBtnGraphToMatrix, BitBtnMatrixToGraph})
        spalte->addWidget(w);
    // Goes into the group box together with the radio buttons, so it is hidden with them when the
    // editor shows trees.
    BitBtnMatrixVerwenden = knopfMitHinweis(
        nullptr, "BitBtnMatrixVerwenden", QStringLiteral("Verwenden"),
        QStringLiteral("Überträgt die Matrix in den Tab Matrizen des Hauptprogramms und initialisiert die gewählte Anwendung"));
    // The five choices stand in the same order as the values of TMarkowAufgabe. One of them is
    // checked from the start, so a task is chosen even if the user touches none of the buttons.
    RadioButtonStat = radio(nullptr, "RadioButtonStat", QStringLiteral("Stat. Verteilung"));
    RadioButtonStat->setToolTip(QStringLiteral("Stationäre Verteilung"));
    RadioButtonStatMit = radio(nullptr, "RadioButtonStatMit", QStringLiteral("Stat. Verteilung mit Anf."));
    RadioButtonStatMit->setToolTip(QStringLiteral("Stationäre Verteilung mit Anfangsverteilung"));
    RadioButtongrenzmatrix = radio(nullptr, "RadioButtongrenzmatrix", QStringLiteral("Grenzmatrix"));
    RadioButtonGenerationen = radio(nullptr, "RadioButtonGenerationen", QStringLiteral("Generationen"));
    RadioButtonMarkow = radio(nullptr, "RadioButtonMarkow", QStringLiteral("Markow-Kette"), true);
    RadioButtonMarkow->setToolTip(QStringLiteral("Reguläre Markow-Kette"));
    GroupBoxMatrixAuswahl = gruppeMit(PanelErstellen, "GroupBoxMatrixAuswahl", QStringLiteral("Auswahl"),
                                      {BitBtnMatrixVerwenden, RadioButtonStat, RadioButtonStatMit,
                                       RadioButtongrenzmatrix, RadioButtonGenerationen, RadioButtonMarkow});
    spalte->addWidget(GroupBoxMatrixAuswahl);
}

void TFormBaum::vorlageAufbauen()
{
    PanelVorlage = benannt(new QWidget(this), "PanelVorlage");
    auto* spalte = new QVBoxLayout(PanelVorlage);
    spalte->setContentsMargins(0, 0, 0, 0);
    GroupBoxVorlage = gruppe(PanelVorlage, "GroupBoxVorlage", QStringLiteral("Baumauswahl"));
    auto* raster = new QGridLayout(GroupBoxVorlage);
    // The order of this list is the order of the buttons in vorlagen. Each name is the caption and
    // also the end of the object name, as in RadioButton2x2.
    const char* const namen[] = {"2x0", "2x2", "2x2x2", "2x2x2x2", "3x0", "3x3", "3x3x3", "3x2", "4x0",
                                 "4x4", "4x3", "4x3x2", "5x0", "5x5", "5x4", "6x0", "6x2"};
    int i = 0;
    for (const char* n : namen) {
        auto* r = new QRadioButton(QString::fromLatin1(n), GroupBoxVorlage);
        r->setObjectName(QStringLiteral("RadioButton") + QString::fromLatin1(n));
        // Exactly one template is preset. The buttons share the group box as parent, so choosing
        // another one clears this one.
        r->setChecked(QLatin1String(n) == QLatin1String("2x2"));
        // Fills the columns downwards with nine rows each: entry 8, "4x0", ends the first column
        // at row 8, entry 9, "4x4", starts the second at row 0, and the last one, entry 16, lands
        // in row 7 of column 1.
        raster->addWidget(r, i % 9, i / 9);
        vorlagen.push_back(r);
        ++i;
    }
    spalte->addWidget(GroupBoxVorlage);
    // These bars count hundredths, from 1 to 100, so p runs from 0.01 to 1 and cannot become 0.
    // The fields get their first text here by hand, 40 as "0,4" and 10 as "0,1", because a bar
    // reports only changes. Whoever changes a start position has to change the text with it.
    ScrollBarWR2 = bereichsBalken(PanelVorlage, "ScrollBarWR2", 1, 100, 40);
    LabeledEditWr2 = anzeige(PanelVorlage, "LabeledEditWr2", QStringLiteral("p1 für 2x-, 3x- u. 4x-Bäume"), QStringLiteral("0,4"));
    ScrollBarWr3 = bereichsBalken(PanelVorlage, "ScrollBarWr3", 1, 100, 40);
    LabeledEditWr3 = anzeige(PanelVorlage, "LabeledEditWr3", QStringLiteral("p2 für 3x- u. 4x-Bäume"), QStringLiteral("0,4"));
    ScrollBarWr4 = bereichsBalken(PanelVorlage, "ScrollBarWr4", 1, 100, 10);
    LabeledEditWr4 = anzeige(PanelVorlage, "LabeledEditWr4", QStringLiteral("p3 für 4x0 u. 4x4-Bäume"), QStringLiteral("0,1"));
    // Each field is placed above its bar; the order of creation plays no part in this.
    for (QWidget* w : std::initializer_list<QWidget*>{LabeledEditWr2, ScrollBarWR2, LabeledEditWr3, ScrollBarWr3,
                                                     LabeledEditWr4, ScrollBarWr4})
        spalte->addWidget(w);
    // Fits the preset template 2x2, which by the labels needs only p1. From then on
    // vorlageBalkenSetzen runs whenever another template is selected.
    ScrollBarWr3->setEnabled(false);
    ScrollBarWr4->setEnabled(false);
    BitBtnVorlageErstellenOhne = knopfMitHinweis(PanelVorlage, "BitBtnVorlageErstellenOhne", QStringLiteral("Erstellen"),
                                                 QStringLiteral("Baum ohne Wahrscheinlichkeiten erstellen"));
    BitBtnVorlageErstellenMit = knopfMitHinweis(PanelVorlage, "BitBtnVorlageErstellenMit", QStringLiteral("Lösen"),
                                                QStringLiteral("Baum mit Wahrscheinlichkeiten erstellen"));
    BitBtnVorlagePruefen = knopfMitHinweis(PanelVorlage, "BitBtnVorlagePruefen", QStringLiteral("Prüfen"),
                                           QStringLiteral("Baum auf Korrektheit prüfen"));
    for (QWidget* w : {BitBtnVorlageErstellenOhne, BitBtnVorlageErstellenMit, BitBtnVorlagePruefen})
        spalte->addWidget(w);
    spalte->addStretch();
}

// Builds the panel for drawing balls from an urn: a small table for the numbers and names of the
// colours, and three independent choices for the number of draws, the number of colours and
// replacement.
void TFormBaum::urneAufbauen()
{
    PanelUrne = benannt(new QWidget(this), "PanelUrne");
    auto* spalte = new QVBoxLayout(PanelUrne);
    spalte->setContentsMargins(0, 0, 0, 0);
    MemoUrne = erklaerung(PanelUrne, "MemoUrne",
                          {"In einer Urne liegen r rote und g grüne (und", "ggf. b blaue) Kugeln.",
                           "Es wird z-mal mit/ohne Zurücklegen gezogen.", "Tragen Sie Daten für r, g und ggf. b in ",
                           "nachfolgender Tabelle ein", "(Name = Bezeichnung im Baumdiagramm",
                           "für den entsprechenden Ausfall).", "Erstellen Sie dann zu diesem Zufallsversuch",
                           "ein Baumdiagramm mit (ggf. auf 3 Stellen", "gerundeten) Wahrscheinlichkeiten.",
                           "Mit dem Button \"Erstellen\" kann ein vollständiges ",
                           "Diagramm (ohne Wahrscheinlichkeiten) erstellt ", "werden. Mit den obigen Buttons lässt sich das",
                           "Diagramm verändern.", "Mit dem Button \"Prüfen\" lässt sich ",
                           "feststellen, ob das Diagramm korrekt ist."});
    spalte->addWidget(MemoUrne, 1);
    StringGrid = benannt(new TStringGrid(PanelUrne), "StringGrid");
    StringGrid->horizontalHeader()->setDefaultSectionSize(50);
    // Four columns first, so that the third colour can be given its heading and name. After the
    // texts are set, the count goes down to 3.
    StringGrid->setColCount(4);
    StringGrid->setRowCount(3);
    const char* const koepfe[] = {"Farbe", "r", "g", "b"};
    // The column comes first in setCells, so this fills the heading row. The cells for the numbers
    // in row 1 stay empty until somebody enters them.
    for (int c = 0; c < 4; ++c)
        StringGrid->setCells(c, 0, QString::fromLatin1(koepfe[c]));
    StringGrid->setCells(0, 1, QStringLiteral("Anzahl"));
    StringGrid->setCells(0, 2, QStringLiteral("Name"));
    StringGrid->setCells(1, 2, QStringLiteral("Rot"));
    StringGrid->setCells(2, 2, QStringLiteral("Grün"));
    StringGrid->setCells(3, 2, QStringLiteral("Blau"));
    // Leaves the label column and two colours, in line with the preset choice of two colours. The
    // handler for that choice is not connected yet and would not run for the preset.
    StringGrid->setColCount(3);
    StringGrid->hoeheAnZeilenAnpassen();
    spalte->addWidget(StringGrid);

    // Each of the following sets goes into a group box of its own. With one common parent,
    // choosing the number of colours would clear the chosen number of draws.
    RadioButtonZ1 = radio(nullptr, "RadioButtonZ1", QStringLiteral("z = 1"));
    RadioButtonZ2 = radio(nullptr, "RadioButtonZ2", QStringLiteral("z = 2"));
    RadioButtonZ3 = radio(nullptr, "RadioButtonZ3", QStringLiteral("z = 3"), true);
    RadioButtonZ4 = radio(nullptr, "RadioButtonZ4", QStringLiteral("z = 4"));
    spalte->addWidget(gruppeMit(PanelUrne, "GroupBoxZiehungen", QStringLiteral("Anzahl Ziehungen"),
                                {RadioButtonZ1, RadioButtonZ2, RadioButtonZ3, RadioButtonZ4}, true));
    RadioButtonZweiFarben = radio(nullptr, "RadioButtonZweiFarben", QStringLiteral("Zwei Farben"), true);
    RadioButtonDreiFarben = radio(nullptr, "RadioButtonDreiFarben", QStringLiteral("Drei Farben"));
    spalte->addWidget(gruppeMit(PanelUrne, "GroupBoxFarben", QStringLiteral("Anzahl Farben"),
                                {RadioButtonZweiFarben, RadioButtonDreiFarben}, true));
    // The graph keeps its own copy of this choice in zurueckLegen. The constructor copies the
    // preset, and later changes arrive through the handlers.
    RadioButtonOhne = radio(nullptr, "RadioButtonOhne", QStringLiteral("Ohne"), true);
    RadioButtonMit = radio(nullptr, "RadioButtonMit", QStringLiteral("Mit"));
    spalte->addWidget(gruppeMit(PanelUrne, "GroupBoxZuruecklegen", QStringLiteral("Zurücklegen"),
                                {RadioButtonOhne, RadioButtonMit}, true));
    BitBtnUrneErstellenOhne = knopfMitHinweis(PanelUrne, "BitBtnUrneErstellenOhne", QStringLiteral("Erstellen"),
                                              QStringLiteral("Baum ohne Wahrscheinlichkeiten erstellen"));
    BitBtnUrneErstellenMit = knopfMitHinweis(PanelUrne, "BitBtnUrneErstellenMit", QStringLiteral("Lösen"),
                                             QStringLiteral("Baum mit Wahrscheinlichkeiten erstellen"));
    BitBtnUrnePruefen = knopfMitHinweis(PanelUrne, "BitBtnUrnePruefen", QStringLiteral("Prüfen"),
                                        QStringLiteral("Baum auf Korrektheit prüfen"));
    for (QWidget* w : {BitBtnUrneErstellenOhne, BitBtnUrneErstellenMit, BitBtnUrnePruefen})
        spalte->addWidget(w);
}

// Builds the panel for the Bayes trees: three probabilities set by scroll bars, and two fields
// without a bar for the reversed conditional probabilities.
void TFormBaum::bayesAufbauen()
{
    PanelBayes = benannt(new QWidget(this), "PanelBayes");
    auto* spalte = new QVBoxLayout(PanelBayes);
    spalte->setContentsMargins(0, 0, 0, 0);
    MemoBayes = erklaerung(PanelBayes, "MemoBayes",
                           {"p(K+)/p(K-) = Wahrscheinlichkeit, dass eine ", "Erkrankung vorliegt/nicht vorliegt.",
                            "p(T+|K+) /p(T-|K+) = ", "Wahrscheinlichkeit, dass bei vorliegender ",
                            "Erkrankung diese durch einen", "Test entdeckt/nicht entdeckt wird.",
                            "p(T+|K-)/p(T-|K-) = Wahrscheinlichkeit, dass ", "bei nicht vorliegender Erkrankung der Test ",
                            "eine Krankheit/keine Krankheit ", "diagnostiziert.",
                            "Wie groß ist die Wahrscheinlichkeit, dass bei ", "einem positiven Test (T+) tatsächlich",
                            "eine Krankheit vorliegt: p(K+|T+)?"});
    spalte->addWidget(MemoBayes, 1);
    // The three fields with a bar are created empty. They are filled when the Bayes trees are
    // selected, and after that whenever their bar moves.
    LabeledEditKplus = anzeige(PanelBayes, "LabeledEditKplus", QStringLiteral("p(K+) (Prävalenz)"));
    // These bars count thousandths, unlike the hundredths of the templates: the start positions
    // 80, 950 and 990 stand for 0.08, 0.95 and 0.99. Sensitivity and specificity cannot go below
    // 0.5, while the prevalence may take any value from 0 to 1.
    ScrollBarKplus = bereichsBalken(PanelBayes, "ScrollBarKplus", 0, 1000, 80);
    LabeledEditKplusTplus = anzeige(PanelBayes, "LabeledEditKplusTplus", QStringLiteral("p(T+|K+) (Sensitivität)"));
    ScrollBarKplusTplus = bereichsBalken(PanelBayes, "ScrollBarKplusTplus", 500, 1000, 950);
    LabeledEditKminusTminus = anzeige(PanelBayes, "LabeledEditKminusTminus", QStringLiteral("p(T-|K-) (Spezifität)"));
    ScrollBarKminusTminus = bereichsBalken(PanelBayes, "ScrollBarKminusTminus", 500, 1000, 990);
    // Results, not inputs. By Bayes' rule the start positions give p(K+|T+) = 0.076 / (0.076 +
    // 0.0092), about 0.892, and p(K-|T-) = 0.9108 / (0.9108 + 0.004), about 0.9956.
    LabeledEditTplusKplus = anzeige(PanelBayes, "LabeledEditTplusKplus", QStringLiteral("p(K+|T+)"));
    LabeledEditTminusKminus = anzeige(PanelBayes, "LabeledEditTminusKminus", QStringLiteral("p(K-|T-)"));
    for (QWidget* w : std::initializer_list<QWidget*>{LabeledEditKplus, ScrollBarKplus, LabeledEditKplusTplus,
                                                     ScrollBarKplusTplus, LabeledEditKminusTminus,
                                                     ScrollBarKminusTminus, LabeledEditTplusKplus,
                                                     LabeledEditTminusKminus})
        spalte->addWidget(w);
    BitBtnBayesErstellen = knopfMitHinweis(PanelBayes, "BitBtnBayesErstellen", QStringLiteral("Erstellen"),
                                           QStringLiteral("Baum ohne Wahrscheinlichkeiten erstellen"));
    BitBtnBayesLoesen = knopfMitHinweis(PanelBayes, "BitBtnBayesLoesen", QStringLiteral("Lösen"),
                                        QStringLiteral("Baum mit Wahrscheinlichkeiten erstellen"));
    BitBtnBayesPruefen = knopfMitHinweis(PanelBayes, "BitBtnBayesPruefen", QStringLiteral("Prüfen"),
                                         QStringLiteral("Baum auf Korrektheit prüfen"));
    for (QWidget* w : {BitBtnBayesErstellen, BitBtnBayesLoesen, BitBtnBayesPruefen})
        spalte->addWidget(w);
}

// Connects the controls with the methods of the window. It must run once and after all controls
// exist, since a second run would make every click count twice. The handlers reach the graph
// through the window's member each time, so they also work on a graph that has replaced the first
// one.
void TFormBaum::anschliessen()
{
    // Holds the buttons whose methods take no argument and return nothing. A method with a
    // parameter or a result does not fit the pointer type and is connected on its own further
    // down.
    const std::pair<QAbstractButton*, void (TFormBaum::*)()> knoepfe[] = {
        {SpeedButtonOeffnen, &TFormBaum::oeffnen},
        {BitBtnKnotenErzeugen, &TFormBaum::knotenErzeugenClick},
        {BitBtnKnotenLoeschen, &TFormBaum::knotenLoeschenClick},
        {BitBtnKnotennamenEinAus, &TFormBaum::knotenNamenEinAusClick},
        {BitBtnKnotenNamenAendern, &TFormBaum::knotenNamenAendernClick},
        {BitBtnKnotenZiehen, &TFormBaum::knotenZiehenClick},
        {BitBtnKanteEin, &TFormBaum::kanteEinClick},
        {BitBtnKanteLoeschen, &TFormBaum::kanteLoeschenClick},
        {BitBtnWRAendern, &TFormBaum::wrAendernClick},
        {BitBtnWREinAus, &TFormBaum::wrEinAusClick},
        {BitBtnAlleWrAufNull, &TFormBaum::alleWrAufNullClick},
        {BitBtnPfadwahrscheinlichkeit, &TFormBaum::pfadwahrscheinlichkeitClick},
        {BitBtnVerkleinern, &TFormBaum::verkleinernClick},
        {BitBtnVergroessern, &TFormBaum::vergroessernClick},
        {BitBtnKopieren, &TFormBaum::kopierenClick},
        {BitBtnDrucken, &TFormBaum::druckenClick},
        {BitBtnSchliessen, &TFormBaum::schliessenClick},
        {BitBtnRueck, &TFormBaum::rueckschritt},
        {BitBtnVor, &TFormBaum::vorschritt},
        {BitBtnStringgridGraphLoeschen, &TFormBaum::matrixGitterInit},
        {BitBtnGraphToMatrix, &TFormBaum::graphInMatrixClick},
        {BitBtnMatrixToGraph, &TFormBaum::matrixInGraphClick},
        {BitBtnMatrixVerwenden, &TFormBaum::matrixVerwendenClick},
        {BitBtnLoesen, &TFormBaum::erstellenLoesenClick},
        {BitBtnPruefen, &TFormBaum::erstellenPruefenClick},
        {BitBtnVorlagePruefen, &TFormBaum::vorlagePruefenClick},
        {BitBtnUrnePruefen, &TFormBaum::urnePruefenClick},
        {BitBtnBayesErstellen, &TFormBaum::bayesErstellenClick},
    };
    // The method pointer is copied into the handler, because the table ends with this method while
    // the connection lives on. The checked state that clicked delivers is dropped.
    for (const auto& [knopf, handler] : knoepfe)
        connect(knopf, &QAbstractButton::clicked, this, [this, h = handler] { (this->*h)(); });
    // neu returns whether it went ahead; a click has no use for that, since a cancelled question
    // simply leaves everything as it was.
    connect(SpeedButtonNeu, &QAbstractButton::clicked, this, [this] { neu(); });
    connect(SpeedButtonSpeichern, &QAbstractButton::clicked, this, [this] { graphSpeichern(); });
    connect(SpeedButtonAutor, &QAbstractButton::clicked, this, [this] {
        // The hook is set from outside and may be empty. Calling an empty std::function would
        // throw an exception.
        if (autorZeigen)
            autorZeigen();
    });
    connect(BitBtnVorlageErstellenOhne, &QAbstractButton::clicked, this, [this] {
        // The template is built only after neu has asked about unsaved changes and reset the
        // graph. On Cancel the old graph stays and the editing buttons are not touched.
        if (!neu())
            return;
        bearbeitungsButtonsAktivieren(true);
        vorlageErstellen(false);
    });
    connect(BitBtnVorlageErstellenMit, &QAbstractButton::clicked, this, [this] {
        if (neu())
            vorlageErstellen(true);
    });
    connect(BitBtnUrneErstellenOhne, &QAbstractButton::clicked, this, [this] { urneErstellen(false); });
    connect(BitBtnUrneErstellenMit, &QAbstractButton::clicked, this, [this] { urneErstellen(true); });
    // The argument tells bayesLoesen that the call comes from the button and not from a scroll
    // bar.
    connect(BitBtnBayesLoesen, &QAbstractButton::clicked, this, [this] { bayesLoesen(false); });
    connect(BitBtnBayesPruefen, &QAbstractButton::clicked, this, [this] { stochastikGraph->bayesPruefen(); });

    // A radio button acts when it becomes selected, by the user or by code.
    const auto beiAuswahl = [this](QRadioButton* r, std::function<void()> handler) {
        // Each change of selection sends two signals, one from the button that goes off and one
        // from the button that goes on. Testing the new state makes the handler run once, for the
        // newly selected one. The handler is moved into the connection and lives as long as that.
        connect(r, &QRadioButton::toggled, this, [handler = std::move(handler)](bool an) {
            if (an)
                handler();
        });
    };
    // Nothing but a redraw is needed, because graphZeichnen looks at the radio button itself. This
    // is also how ausAus gets its redraw.
    beiAuswahl(RadioButtonGitterEin, [this] { graphZeichnen(); });
    beiAuswahl(RadioButtonGitterAus, [this] { graphZeichnen(); });
    beiAuswahl(RadioButtonBaum, [this] { artGewaehlt(true); });
    beiAuswahl(RadioButtonUebergang, [this] { artGewaehlt(false); });
    // Pairs each choice with its panel. The panel pointer also tells the shared handler below
    // whether the Bayes trees were chosen.
    const std::pair<QRadioButton*, QWidget*> auswahl[] = {{RadioButtonErstellen, PanelErstellen},
                                                          {RadioButtonBaumvorlage, PanelVorlage},
                                                          {RadioButtonUrne, PanelUrne},
                                                          {RadioButtonBayes, PanelBayes}};
    for (const auto& [r, panel] : auswahl)
        beiAuswahl(r, [this, p = panel] {
            panelWaehlen(p);
            const bool bayes = p == PanelBayes;
            // Set before neu, so that the flag already holds the new choice while the graph is
            // reset and the first state recorded.
            stochastikGraph->bayes = bayes;
            if (bayes) {
                // The fields have to be filled here, because a bar that has not moved has sent no
                // signal. The position 950, for example, is shown as 0,95.
                LabeledEditKplus->setText(zahlText(ScrollBarKplus->value() / 1000.0));
                LabeledEditKplusTplus->setText(zahlText(ScrollBarKplusTplus->value() / 1000.0));
                LabeledEditKminusTminus->setText(zahlText(ScrollBarKminusTminus->value() / 1000.0));
            }
            neu();
            // While the Bayes trees are selected, the buttons for editing, opening and saving are
            // off; any of the other three choices turns them on again.
            bearbeitungsButtonsAktivieren(!bayes);
        });

    for (QRadioButton* r : vorlagen)
        beiAuswahl(r, [this] { vorlageBalkenSetzen(); });
    const std::pair<QScrollBar*, TLabeledEdit*> vorlageBalken[] = {
        {ScrollBarWR2, LabeledEditWr2}, {ScrollBarWr3, LabeledEditWr3}, {ScrollBarWr4, LabeledEditWr4}};
    // Hundredths: position 25 is shown as 0,25. The handler copies the field pointer because the
    // table is local, and it needs no window pointer since zahlText is static.
    for (const auto& [b, e] : vorlageBalken)
        connect(b, &QScrollBar::valueChanged, this,
                [e = e](int position) { e->setText(zahlText(position / 100.0)); });
    const std::pair<QScrollBar*, TLabeledEdit*> bayesBalken[] = {{ScrollBarKplus, LabeledEditKplus},
                                                                 {ScrollBarKplusTplus, LabeledEditKplusTplus},
                                                                 {ScrollBarKminusTminus, LabeledEditKminusTminus}};
    // The field is brought up to date first, then bayesBalkenGeaendert learns which bar moved. By
    // default a scroll bar reports each position while it is being dragged, so this runs many
    // times during one drag.
    for (const auto& [b, e] : bayesBalken)
        connect(b, &QScrollBar::valueChanged, this, [this, b = b, e = e](int position) {
            e->setText(zahlText(position / 1000.0));
            bayesBalkenGeaendert(b);
        });

    // Both buttons lead to the same method, which gets no argument to tell them apart.
    beiAuswahl(RadioButtonZweiFarben, [this] { urnenFarbenGewaehlt(); });
    beiAuswahl(RadioButtonDreiFarben, [this] { urnenFarbenGewaehlt(); });
    beiAuswahl(RadioButtonOhne, [this] { stochastikGraph->zurueckLegen = false; });
    beiAuswahl(RadioButtonMit, [this] { stochastikGraph->zurueckLegen = true; });

    // A plain callback and not a Qt signal, so assigning another one here would replace this
    // handler instead of adding to it.
    SpinEditStringGridGraph->onChange = [this] { spinEditGitterGeaendert(); };

    // The view's signals go on to the public mouse methods, which can therefore also be called
    // directly with picture positions. For moving and releasing, the button is dropped, because
    // the input mode alone decides what happens.
    connect(Image, &TImageView::mausGedrueckt, this, [this](Qt::MouseButton k, int x, int y) { mausGedrueckt(k, x, y); });
    connect(Image, &TImageView::mausBewegt, this, [this](Qt::MouseButtons, int x, int y) { mausBewegt(x, y); });
    connect(Image, &TImageView::mausLosgelassen, this, [this](Qt::MouseButton, int x, int y) { mausLosgelassen(x, y); });
}
