// The editor window: its start, editing with the mouse, the limits of the
// editing buttons, undo and redo, files, the save question and the
// transition matrix.

#include "baumFormularHilfe.h"

#include "graphs/graphDatei.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QRadioButton>
#include <QTemporaryDir>

#include <fstream>
#include <limits>

namespace test_baumFormularTest {

namespace {

using Zeilen = std::vector<std::string>;

TEST_F(BaumFormularTest, StartsWithTheRootOfATree)
{
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Wahrscheinlichkeitsbaum/Übergangsgraph: Erzeugung und Prüfung "));
    EXPECT_EQ(knoten(), Zeilen{"Start(20/371)"});
    EXPECT_EQ(text("BitBtnRueck"), QStringLiteral("Zurück: 0"));
    EXPECT_EQ(text("BitBtnVor"), QStringLiteral("Vor: 0"));
    // The form is never shown here, so isVisible would be false for every panel; isHidden tells
    // which ones were hidden on purpose.
    EXPECT_FALSE(f->PanelErstellen->isHidden());
    EXPECT_TRUE(f->PanelVorlage->isHidden() && f->PanelUrne->isHidden() && f->PanelBayes->isHidden());
    EXPECT_TRUE(f->StringGridGraph->isHidden());
    // Grid lines every 20 pixels, in silver.
    const TCanvas& c = f->bild().canvas;
    // Both coordinates of (40, 300) are multiples of 20. (50, 310) has none and lies inside a
    // square; (50, 100) lies on a horizontal line by its y alone.
    EXPECT_EQ(c.pixel(40, 300), farbeAlsRgb(clSilver));
    EXPECT_EQ(c.pixel(50, 310), farbeAlsRgb(clWhite));
    EXPECT_EQ(c.pixel(50, 100), farbeAlsRgb(clSilver));
    // Names are written in the bold font of the nodes.
    EXPECT_EQ(f->bild().canvas.font.size, 12);
    EXPECT_TRUE(f->bild().canvas.font.bold);
}

TEST_F(BaumFormularTest, DrawsATreeWithTheMouseAndRecordsEachChange)
{
    klick("BitBtnKnotenErzeugen");
    EXPECT_EQ(meldungsZeile(), QStringLiteral("Knoten erzeugen: Stelle anklicken"));
    druecken(200, 200);
    druecken(200, 500);
    // The mode stays on after an edge is finished, so four clicks give two edges: first Start to
    // A, then Start to B.
    klick("BitBtnKanteEin");
    druecken(20, 371);
    druecken(200, 200);
    druecken(20, 371);
    druecken(200, 500);
    EXPECT_EQ(knoten(), (Zeilen{"Start(20/371)>A=0>B=0", "A(200/200)>Start=0", "B(200/500)>Start=0"}));
    // Two nodes and two edges make four steps; choosing a mode and clicking the first end of an
    // edge do not count.
    EXPECT_EQ(text("BitBtnRueck"), QStringLiteral("Zurück: 4"));
    EXPECT_TRUE(f->graph().geaendert);
    // A click beside every node changes nothing and records nothing.
    druecken(600, 600);
    EXPECT_EQ(text("BitBtnRueck"), QStringLiteral("Zurück: 4"));

    klick("BitBtnKanteLoeschen");
    // The middle of the edge from Start (20, 371) to A (200, 200) is (110, 285.5), so this click
    // meets the line and no node.
    druecken(110, 285);
    EXPECT_EQ(knoten(), (Zeilen{"Start(20/371)>B=0", "A(200/200)", "B(200/500)>Start=0"}));
    klick("BitBtnRueck");
    // The comparison includes the order of the edges: undo must bring A back in front of B in the
    // list of Start, not append it.
    EXPECT_EQ(knoten(), (Zeilen{"Start(20/371)>A=0>B=0", "A(200/200)>Start=0", "B(200/500)>Start=0"}));
    EXPECT_EQ(text("BitBtnVor"), QStringLiteral("Vor: 1"));
    // Undo ends the editing mode.
    EXPECT_EQ(f->graph().eingabeModus, TEingabeModus::nichts);
    EXPECT_TRUE(meldungsZeile().isEmpty());
    klick("BitBtnVor");
    EXPECT_EQ(knoten(), (Zeilen{"Start(20/371)>B=0", "A(200/200)", "B(200/500)>Start=0"}));
    EXPECT_EQ(text("BitBtnVor"), QStringLiteral("Vor: 0"));
}

TEST_F(BaumFormularTest, EditingButtonsRefuseWithTheirMessages)
{
    // An edge needs two nodes in a tree.
    klick("BitBtnKanteEin");
    // The whole list is compared, so a second message would fail the test as well.
    EXPECT_EQ(dienste.meldungen, Zeilen{"Der Graph hat nur einen Knoten"});
    EXPECT_EQ(f->graph().eingabeModus, TEingabeModus::nichts);
    klick("BitBtnVerkleinern");
    EXPECT_EQ(dienste.meldungen.back(), "Der Baum/der Graph darf nicht nur aus einem Knoten bestehen");

    // Fifty nodes are the most.
    for (int i = 1; i < 50; ++i)
        knotenEinfuegen(40 + 15 * (i % 40), 40 + 300 * (i / 40), "");
    // The root and 49 inserted nodes make 50. The first 39 stand in a row at y = 40, the other ten
    // at y = 340, so no two share a place.
    klick("BitBtnKnotenErzeugen");
    EXPECT_EQ(dienste.meldungen.back(), "Maximal 50 Knoten");
    EXPECT_EQ(f->graph().eingabeModus, TEingabeModus::nichts);
    EXPECT_TRUE(meldungsZeile().isEmpty());

    // An empty graph: copying, printing, renaming.
    f->RadioButtonUebergang->setChecked(true);
    dienste.meldungen.clear();
    for (const char* knopf : {"BitBtnKopieren", "BitBtnDrucken", "BitBtnKnotenNamenAendern", "BitBtnKnotenLoeschen"})
        klick(knopf);
    // The count constructor gives four equal strings, one message for each button of the loop.
    EXPECT_EQ(dienste.meldungen, Zeilen(4, "Der Graph ist leer"));
}

TEST_F(BaumFormularTest, TransitionGraphTakesALoopOnItsOnlyNode)
{
    // Setting the radio button switches the kind as a click would. Unlike a tree, a transition
    // graph starts without any node.
    f->RadioButtonUebergang->setChecked(true);
    EXPECT_TRUE(knoten().empty());
    EXPECT_FALSE(f->graph().ungerichtet);
    EXPECT_EQ(f->graph().radiusKnoten, 12);
    EXPECT_FALSE(f->StringGridGraph->isHidden());
    EXPECT_TRUE(f->GroupBoxBaumAuswahl->isHidden());
    klick("BitBtnKnotenErzeugen");
    druecken(300, 300);
    // In a tree one node is too few for an edge; here it is enough, because a state may lead to
    // itself.
    klick("BitBtnKanteEin");
    EXPECT_TRUE(dienste.meldungen.empty());
    druecken(300, 300);
    druecken(300, 300);
    // The first click chose the start and the second the end of the same edge. The loop is
    // directed and therefore listed once.
    EXPECT_EQ(knoten(), Zeilen{"A(300/300)>A=0"});
    // Back to the tree: a new tree with its root.
    dienste.frageAntworten = {TAntwort::nein};
    f->RadioButtonBaum->setChecked(true);
    EXPECT_EQ(knoten(), Zeilen{"Start(20/371)"});
    EXPECT_TRUE(f->graph().ungerichtet);
}

TEST_F(BaumFormularTest, RightButtonRenamesInAnyModeAndSmallDragsDoNotMove)
{
    klick("BitBtnKnotenErzeugen");
    druecken(200, 200);
    klick("BitBtnKnotenZiehen");
    // The input dialog is answered from this queue, so the new name must be there before the
    // click.
    dienste.eingabeAntworten = {std::string("Rot")};
    // One pixel off the centre in both directions still hits the node.
    druecken(201, 199, Qt::RightButton);
    EXPECT_EQ(knoten(), (Zeilen{"Start(20/371)", "Rot(200/200)"}));
    EXPECT_EQ(f->graph().eingabeModus, TEingabeModus::ziehenBereit);

    // Less than half the radius (3 pixels) in both directions: no move.
    ziehen({200, 200}, {203, 197});
    // Both offsets are exactly 3 pixels, so the slight shake of a click does not count as a drag.
    EXPECT_EQ(knoten(), (Zeilen{"Start(20/371)", "Rot(200/200)"}));
    ziehen({200, 200}, {260, 240});
    EXPECT_EQ(knoten(), (Zeilen{"Start(20/371)", "Rot(260/240)"}));
    EXPECT_EQ(f->graph().eingabeModus, TEingabeModus::ziehenBereit);
    // Onto another node: no move.
    ziehen({260, 240}, {20, 371});
    // The refused drop leaves the node at its last place (260/240), neither at the target nor
    // beside it.
    EXPECT_EQ(knoten(), (Zeilen{"Start(20/371)", "Rot(260/240)"}));
}

TEST_F(BaumFormularTest, EdgesKeepTheirValuesWhenANodeIsDragged)
{
    knotenEinfuegen(180, 231, "A");
    // The ends are new objects with the place and name of existing nodes. The list below still has
    // two entries, so the edge was joined to those nodes; a wrong coordinate here would not match
    // them.
    f->graph().insertEdge(new TEuklidGraphNode({20, 371, "Start"}), new TEuklidGraphNode({180, 231, "A"}),
                          new TReal(0.4));
    klick("BitBtnKnotenZiehen");
    ziehen({180, 231}, {300, 231});
    EXPECT_EQ(knoten(), (Zeilen{"Start(20/371)>A=0,4", "A(300/231)>Start=0,4"}));
    // Press, move and release make one undo step, and the direct inserts above made none.
    EXPECT_EQ(text("BitBtnRueck"), QStringLiteral("Zurück: 1"));
}

TEST_F(BaumFormularTest, SavedTreeOpensAgainAndDamagedFilesChangeNothing)
{
    QTemporaryDir ordner;
    const std::string datei = (ordner.path() + QStringLiteral("/baum.gph")).toStdString();
    knotenEinfuegen(180, 231, "Grün");
    f->graph().insertEdge(new TEuklidGraphNode({20, 371, "Start"}), new TEuklidGraphNode({180, 231, "Grün"}),
                          new TReal(0.4));
    // Set by hand, so that the cleared flag after saving shows the effect of the save.
    f->graph().geaendert = true;
    dateiAntwort = datei;
    klick("SpeedButtonSpeichern");
    EXPECT_FALSE(f->graph().geaendert);

    // A transition graph is open; the tree file switches the kind back
    // without a new graph and starts the undo lists afresh.
    f->RadioButtonUebergang->setChecked(true);
    klick("BitBtnKnotenErzeugen");
    druecken(300, 300);
    // The node just drawn is an unsaved change, so opening asks first; "no" drops it and goes on
    // to the file.
    dienste.frageAntworten = {TAntwort::nein};
    klick("SpeedButtonOeffnen");
    // Opening is the only step that asks: the change of kind after the save asked nothing, and the
    // switch back to the tree during loading must not ask a second time.
    EXPECT_EQ(dienste.fragen.size(), 1u);
    EXPECT_EQ(dienste.meldungen, Zeilen{});
    EXPECT_EQ(knoten(), (Zeilen{"Start(20/371)>Grün=0,4", "Grün(180/231)>Start=0,4"}));
    EXPECT_TRUE(f->RadioButtonBaum->isChecked());
    EXPECT_TRUE(f->graph().ungerichtet);
    EXPECT_EQ(text("BitBtnRueck"), QStringLiteral("Zurück: 0"));

    // Every damaged file leaves graph, kind and undo lists as they were.
    std::ifstream ein(datei, std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being read as the
    // declaration of a function.
    const std::string ganz((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    const std::string kaputt = (ordner.path() + QStringLiteral("/kaputt.gph")).toStdString();
    // The probability 0,4 (a double) at both ends of the edge replaced.
    const auto mitWert = [&ganz](long double x) {
        // Builds the 11 bytes searched for: one leading byte and the 10 bytes of an x87 extended
        // number. The rest of a long double is padding and must stay out of the comparison. This
        // needs a platform whose long double has that format.
        const auto wert = [](long double v) {
            std::string b(1, '\x05');
            b.append(reinterpret_cast<const char*>(&v), 10);
            return b;
        };
        std::string s = ganz;
        // The value is stored at both ends of the edge, so both places are replaced, each by the
        // same number of bytes. The search starts anew each time and ends only because x differs
        // from 0.4. It looks for the double 0.4 widened to long double, as the edge was given;
        // 0.4L has other low bits and would not be found.
        for (auto i = s.find(wert(0.4)); i != std::string::npos; i = s.find(wert(0.4)))
            s.replace(i, 11, wert(x));
        return s;
    };
    const std::string kante = "Die Wahrscheinlichkeit der Kante zwischen Start und Grün ist ";
    const std::string bereich = " - eine Wahrscheinlichkeit muss eine Zahl von 0 bis 1 sein";
    // The two-byte case needs its explicit length, since a plain literal would end at the zero
    // byte. 1e4932 fits an 80-bit number but lies far above the largest double, about 1.8e308, and
    // is refused like infinity. -1 and 2 are proper numbers outside 0 to 1, so their message names
    // the value.
    const std::pair<std::string, std::string> faelle[] = {
        {ganz.substr(0, ganz.size() / 2), "Die Datei ist unvollständig oder beschädigt"},
        {std::string("\x02\x00", 2), "Die Datei enthält keinen Knoten"},
        {std::string(), "Die Datei ist unvollständig oder beschädigt"},
        {mitWert(std::numeric_limits<long double>::quiet_NaN()), kante + "keine Zahl"},
        {mitWert(std::numeric_limits<long double>::infinity()), kante + "keine Zahl"},
        {mitWert(1e4932L), kante + "keine Zahl"},
        {mitWert(-1), kante + "-1" + bereich},
        {mitWert(2), kante + "2" + bereich},
    };
    for (const auto& [inhalt, meldung] : faelle) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the button reads it.
        std::ofstream(kaputt, std::ios::binary) << inhalt;
        dateiAntwort = kaputt;
        dienste.meldungen.clear();
        klick("SpeedButtonOeffnen");
        EXPECT_EQ(dienste.meldungen, Zeilen{meldung});
        // Checked after every file, so a graph already partly replaced when the error is found
        // would show here.
        EXPECT_EQ(knoten(), (Zeilen{"Start(20/371)>Grün=0,4", "Grün(180/231)>Start=0,4"}));
        EXPECT_EQ(text("BitBtnRueck"), QStringLiteral("Zurück: 0"));
    }
}

TEST_F(BaumFormularTest, SaveQuestionOnlyWhileVisibleAndNoIsNotAskedAgain)
{
    klick("BitBtnKnotenErzeugen");
    druecken(200, 200);
    // Hidden: closing asks nothing.
    f->baumFormularBeenden();
    EXPECT_TRUE(dienste.fragen.empty());

    f->show();
    f->baumFormularBeenden();
    ASSERT_EQ(dienste.fragen.size(), 1u);
    EXPECT_EQ(dienste.fragen[0].text, "Der Baum/Graph wurde geändert - Abspeichern?");
    // Closing can't be called off: the question offers only yes and no, unlike the one asked by
    // New.
    EXPECT_FALSE(dienste.fragen[0].mitAbbrechen);
    EXPECT_FALSE(f->isVisible());
    // Closing also empties the undo list, although the changes were not saved.
    EXPECT_EQ(text("BitBtnRueck"), QStringLiteral("Zurück: 0"));
    // "No" was the answer: the same changes are not asked for again.
    f->show();
    f->baumFormularBeenden();
    // The count covers the whole test, so one means that the second closing asked nothing.
    EXPECT_EQ(dienste.fragen.size(), 1u);
}

TEST_F(BaumFormularTest, NewAsksWithCancelAndCancelKeepsTheGraph)
{
    klick("BitBtnKnotenErzeugen");
    druecken(200, 200);
    dienste.frageAntworten = {TAntwort::abbrechen};
    klick("SpeedButtonNeu");
    // at throws when no question was asked, where an index would read past the end.
    EXPECT_TRUE(dienste.fragen.at(0).mitAbbrechen);
    // The root and the drawn node are both still there.
    EXPECT_EQ(knoten().size(), 2u);
    // A template whose New is cancelled builds nothing.
    dienste.frageAntworten = {TAntwort::abbrechen};
    f->RadioButtonBaumvorlage->setChecked(true);
    // Assigning replaces the queue, so exactly one answer is waiting for this click, whether or
    // not the switch above used its own.
    dienste.frageAntworten = {TAntwort::abbrechen};
    klick("BitBtnVorlageErstellenMit");
    EXPECT_EQ(knoten().size(), 2u);
    // Yes with a cancelled save dialog keeps the changes marked.
    dienste.frageAntworten = {TAntwort::ja};
    // "Yes" leads to the file dialog, and dateiAntwort is still empty. As nothing was saved, New
    // must stop here, or the changes would be lost.
    klick("SpeedButtonNeu");
    EXPECT_EQ(knoten().size(), 2u);
    EXPECT_TRUE(f->graph().geaendert);
    dienste.frageAntworten = {TAntwort::nein};
    klick("SpeedButtonNeu");
    EXPECT_EQ(knoten(), Zeilen{"Start(20/371)"});
    EXPECT_EQ(text("BitBtnRueck"), QStringLiteral("Zurück: 0"));
}

TEST_F(BaumFormularTest, MatrixGridAndGraphConvertBothWays)
{
    f->RadioButtonUebergang->setChecked(true);
    TStringGrid& sg = *f->StringGridGraph;
    // One header column and the four states A to D. Cells are addressed by column first, then row,
    // so (0, 4) is the header of the last row and (3, 0) that of the third column.
    EXPECT_EQ(sg.colCount(), 5);
    EXPECT_EQ(sg.cells(0, 4), QStringLiteral("D"));
    EXPECT_EQ(sg.cells(3, 0), QStringLiteral("C"));
    // A column that is not a distribution is refused, the graph stays.
    sg.setCells(1, 1, QStringLiteral("0,5"));
    // The column of A now sums to 0.5 + 0.4 = 0.9.
    sg.setCells(1, 2, QStringLiteral("0,4"));
    klick("BitBtnMatrixToGraph");
    EXPECT_EQ(dienste.meldungen.size(), 1u);
    EXPECT_TRUE(knoten().empty());
    // Terms are accepted: 0.5 + 1/2 = 1. The columns of B, C and D hold only zeros, which is
    // allowed and gives states without edges.
    sg.setCells(1, 2, QStringLiteral("1/2"));
    klick("BitBtnMatrixToGraph");
    // A column holds the transitions out of its state, so the two entries under A become the loop
    // at A and the edge from A to B.
    EXPECT_EQ(knoten(), (Zeilen{"A(100/100)>A=0,5>B=0,5", "B(200/300)", "C(100/500)", "D(300/100)"}));
    // "Matrix in Graph" records nothing and marks nothing as changed.
    EXPECT_EQ(text("BitBtnRueck"), QStringLiteral("Zurück: 0"));
    EXPECT_FALSE(f->graph().geaendert);

    klick("BitBtnStringgridGraphLoeschen");
    // The grid is emptied first, so the values read below can only come from the graph.
    EXPECT_EQ(sg.cells(1, 1), QStringLiteral("0"));
    klick("BitBtnGraphToMatrix");
    EXPECT_EQ(sg.cells(1, 1), QStringLiteral("0,5"));
    // The typed 1/2 comes back as 0,5: the edge carries the value, not the term.
    EXPECT_EQ(sg.cells(1, 2), QStringLiteral("0,5"));
    EXPECT_EQ(sg.cells(2, 1), QStringLiteral("0"));
}

// The matrix follows its size edit only for whole numbers from 2 to 12;
// leaving the edit brings any other text back into that range.
TEST_F(BaumFormularTest, MatrixSizeFollowsOnlySizesInRange)
{
    f->RadioButtonUebergang->setChecked(true);
    TStringGrid& sg = *f->StringGridGraph;
    TSpinEdit& spin = *f->SpinEditStringGridGraph;
    spin.setText(QStringLiteral("7"));
    // Seven states and the header column; the grid follows the text at once, without the edit
    // being left.
    EXPECT_EQ(sg.colCount(), 8);
    for (const char* text : {"20", "1", "x", ""}) {
        SCOPED_TRACE(text);
        spin.setText(QString::fromUtf8(text));
        // An unusable text keeps the last good size. This matters while typing, since 12 begins
        // with 1, and shrinking the grid at that point would cost entries.
        EXPECT_EQ(sg.colCount(), 8);
        EXPECT_EQ(sg.rowCount(), 8);
    }
    // Too large goes to 12; too small or no number goes to 2; a size in range stays.
    const std::vector<std::pair<const char*, int>> verlassen = {{"20", 12}, {"1", 2}, {"x", 2}, {"5", 5}};
    for (const auto& [text, n] : verlassen) {
        SCOPED_TRACE(text);
        spin.setText(QString::fromUtf8(text));
        // The event is sent directly, because a window that is not shown can't gain or lose the
        // focus.
        QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(&spin, &weg);
        EXPECT_EQ(spin.value(), n);
        EXPECT_EQ(sg.colCount(), n + 1);
    }
}

TEST_F(BaumFormularTest, VerwendenHandsOverTheMatrixOrRefusesTooManyStates)
{
    f->RadioButtonUebergang->setChecked(true);
    std::vector<std::pair<TMarkowAufgabe, TTextZeilen>> uebergeben;
    std::vector<std::string> namen;
    // Takes the place of the receiving form. It refers to local variables of this test, so it is
    // valid only for calls made before the test body ends.
    f->matrixUebergeben = [&](TMarkowAufgabe a, const TTextZeilen& m, const std::vector<std::string>& n) {
        uebergeben.emplace_back(a, m);
        namen = n;
    };
    knotenEinfuegen(100, 100, "A");
    knotenEinfuegen(300, 300, "B");
    f->graph().insertEdge(new TEuklidGraphNode({100, 100, "A"}), new TEuklidGraphNode({300, 300, "B"}), new TReal(1));
    f->graph().insertEdge(new TEuklidGraphNode({300, 300, "B"}), new TEuklidGraphNode({100, 100, "A"}), new TReal(0.5));
    f->graph().insertEdge(new TEuklidGraphNode({300, 300, "B"}), new TEuklidGraphNode({300, 300, "B"}), new TReal(0.5));
    f->RadioButtongrenzmatrix->setChecked(true);
    klick("BitBtnMatrixVerwenden");
    ASSERT_EQ(uebergeben.size(), 1u);
    EXPECT_EQ(uebergeben[0].first, TMarkowAufgabe::grenzmatrix);
    // The headers are left out. The first column holds the transitions from A (0 to A, 1 to B),
    // the second those from B (0,5 each); read by rows this gives {0; 0,5} and {1; 0,5}.
    EXPECT_EQ(uebergeben[0].second, (TTextZeilen{{"0", "0,5"}, {"1", "0,5"}}));
    // The names travel separately, in the order of the columns.
    EXPECT_EQ(namen, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(f->graph().knotenNamen[1], "B");

    // Two nodes and eight more make ten states, one above the limit of nine.
    for (int i = 0; i < 8; ++i)
        knotenEinfuegen(500 + 20 * i, 600, "");
    dienste.meldungen.clear();
    klick("BitBtnMatrixVerwenden");
    EXPECT_EQ(dienste.meldungen,
              Zeilen{"Die zu übertragende Matrix muss mindestens 2 und darf höchstens 9 Zeilen haben"});
    // A refusal must not reach the receiver at all, not even with a shortened matrix.
    EXPECT_EQ(uebergeben.size(), 1u);
}

TEST_F(BaumFormularTest, WheelZoomsOnlyOverThePicture)
{
    knotenEinfuegen(180, 231, "A");
    f->graph().insertEdge(new TEuklidGraphNode({20, 371, "Start"}), new TEuklidGraphNode({180, 231, "A"}),
                          new TReal(0.4));
    auto rad = [this](QPoint p, int delta) {
        // The event goes to the form itself, with the position in its coordinates, so the form has
        // to decide whether the pointer is over the picture. A delta of -120 is one notch of a
        // usual wheel.
        QWheelEvent e(QPointF(p), QPointF(f->mapToGlobal(p)), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.get(), &e);
    };
    const QPoint imBild = f->Image->geometry().center();
    rad(QPoint(5, 5), -120);
    // Twelve characters cover the name, the place and the start of the edge, so only the place is
    // compared. The point (5, 5) lies beside the picture.
    EXPECT_EQ(knoten()[1].substr(0, 12), "A(180/231)>S");
    rad(imBild, -120);
    EXPECT_NE(knoten()[1].substr(0, 12), "A(180/231)>S");
    // Only the turn over the picture was recorded; the one beside it left no empty undo step.
    EXPECT_EQ(text("BitBtnRueck"), QStringLiteral("Zurück: 1"));
}

} // namespace

}  // namespace test_baumFormularTest
