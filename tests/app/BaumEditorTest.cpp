// The tree editor in the program: opened by its Stochastik I item, closed
// by every other stochastics item, and handing a transition matrix with its
// state names to the matrix tab.

#include "programmMitDiensten.h"

#include "graphs/stochastikGraphUnit.h"
#include "graphs/ui/BaumFormular.h"
#include "linalg2d/ui/matrixTab.h"
#include "platform/ui/stringgrid.h"
#include "stochastics/ui/stochastikTab.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace test_BaumEditorTest {

namespace {

class BaumEditorTest : public ProgrammMitDienstenTest {
protected:
    void menue(const char* eintrag) { finde<QAction>(eintrag)->trigger(); }
    TFormBaum& editor() { return *formBaum(); }
    // Each call wraps the data of both ends in new node objects, even when the graph already holds
    // nodes with that data. The Markov test below inserts S, M and Z singly and then names them
    // again in its edges, yet expects them as states 1 to 3, so the ends of an edge have to be
    // matched by their data and not by their address.
    void kante(const TKnotenDaten& a, const TKnotenDaten& b, double p)
    {
        editor().graph().insertEdge(new TEuklidGraphNode(a), new TEuklidGraphNode(b), new TReal(p));
    }
};

TEST_F(BaumEditorTest, ItemOpensTheEditorAndEveryOtherStochasticsItemClosesIt)
{
    ASSERT_NE(formBaum(), nullptr);
    EXPECT_FALSE(editor().isVisible());
    QAction* eintrag = finde<QAction>("Baumerstellen");
    EXPECT_EQ(eintrag->text(), QStringLiteral("Baum/Übergangsgraph erstellen"));
    EXPECT_TRUE(form().MenueStochastikEins->actions().contains(eintrag));
    menue("Baumerstellen");
    EXPECT_TRUE(editor().isVisible());
    EXPECT_EQ(form().PageControl->currentWidget(), form().TabSheetStochastikEins);
    EXPECT_EQ(form().TabSheetStochastikEins->berechnungStochastik, TBerechnungStochastik::berechneBaumGraph);
    // Before anything is inserted the new tree already counts one node.
    EXPECT_EQ(editor().graph().count(), 1);

    // A change, then an item of Stochastik I: asked once, answered No.
    editor().graph().insertSingleNode(new TEuklidGraphNode({200, 200, "A"}));
    // The flag is set by hand, so that the question on closing does not depend on whether a direct
    // insert into the graph marks it as changed.
    editor().graph().geaendert = true;
    // The answer must be queued before the item is triggered, because the question comes up inside
    // that call.
    recorder.frageAntworten = {TAntwort::nein};
    menue("Binomialverteilung");
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(recorder.fragen.size(), 1u);
    EXPECT_EQ(form().TabSheetStochastikEins->berechnungStochastik, TBerechnungStochastik::berechneBinomial);

    // Opened again from the item: a new tree; items of Stochastik II and of
    // the tree sub-menu close it as well.
    const char* andere[] = {"Baumdiagramm", "Kombinatorik"};
    for (const char* name : andere) {
        SCOPED_TRACE(name);
        menue("Baumerstellen");
        // A count of 1 also shows that the node "A" inserted above is gone; a tree carried over
        // would count 2.
        EXPECT_EQ(editor().graph().count(), 1);
        ASSERT_TRUE(editor().isVisible());
        menue(name);
        EXPECT_FALSE(editor().isVisible());
    }
    QList<QAction*> statistik = form().menueStochastikZwei->findChildren<QAction*>();
    QAction* test = nullptr;
    // The loop keeps the last match, so it ends with the last named item that opens no sub-menu.
    // Separators and unnamed actions are skipped because they start no task.
    for (QAction* a : statistik)
        if (a->menu() == nullptr && !a->isSeparator() && !a->objectName().isEmpty())
            test = a;
    ASSERT_NE(test, nullptr);
    menue("Baumerstellen");
    test->trigger();
    EXPECT_FALSE(editor().isVisible());
    // Still the one question from above: the trees opened since then were not changed, so they
    // close without asking.
    EXPECT_EQ(recorder.fragen.size(), 1u);
}

TEST_F(BaumEditorTest, VerwendenPreparesTheMarkovTaskWithTheStateNames)
{
    menue("Baumerstellen");
    editor().RadioButtonUebergang->setChecked(true);
    const TKnotenDaten s{100, 100, "S"};
    const TKnotenDaten m{200, 300, "M"};
    const TKnotenDaten z{100, 500, "Z"};
    for (const TKnotenDaten& k : {s, m, z})
        editor().graph().insertSingleNode(new TEuklidGraphNode(k));
    // The weights leaving a state add up to 1: 0.5 + 0.5 for S and 1 for M. Z has no outgoing edge
    // and is the state in which the chain ends.
    kante(s, m, 0.5);
    kante(s, z, 0.5);
    kante(m, z, 1);
    editor().RadioButtonMarkow->setChecked(true);
    editor().BitBtnMatrixVerwenden->click();
    EXPECT_TRUE(recorder.meldungen.empty());

    TMatrixTab& tab = *form().TabSheetMatrizen;
    EXPECT_EQ(form().PageControl->currentWidget(), &tab);
    EXPECT_EQ(finde<QLabel>("LabelMatrixMenue")->text(),
              QStringLiteral("Bestimmung der mittleren Wahrscheinlichkeit und der mittleren Weglänge in einer Markow-Kette"));
    TStringGrid* g = finde<TStringGrid>("StringGridMatrix1");
    // Row r, column c: from state c to state r.
    const char* soll[3][3] = {{"0", "0", "0"}, {"0,5", "0", "0"}, {"0,5", "1", "0"}};
    // Row 0 and column 0 of the grid hold the heads, hence the + 1. The edge from S to M with 0.5
    // is expected in column 1, row 2 as "0,5" with a decimal comma; column 3 is all "0" because
    // nothing leaves Z.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(g->cells(c + 1, r + 1), QString::fromLatin1(soll[r][c])) << r << c;
    // The names are indexed by state number from 1, like the grid, and not from 0.
    EXPECT_EQ(tab.knotenNamen[1], "S");
    EXPECT_EQ(tab.knotenNamen[3], "Z");

    finde<QPushButton>("BitBtnMatrixBerechne")->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    const QString ausgabe = finde<QPlainTextEdit>("MemoMarkowAusgabe")->toPlainText();
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("vom Startzustand 1 (S)"))) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("(Z)"))) << ausgabe.toStdString();
}

} // namespace

}  // namespace test_BaumEditorTest
