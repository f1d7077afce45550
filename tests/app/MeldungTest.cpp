/*
 * Checks what the main window tells the user and how it hands control to outside services: help
 * file messages and opening, the refusal of relation signs, demonstration steps and the
 * worked-solution lists. Messages and waits are caught by a recorder, and the opener for files is
 * exchanged for a function that notes its target. The lists are shared objects outside the window,
 * so the last test fills them directly and checks that one call empties them together.
 */
#include "programmMitDiensten.h"

#include "calculus/ui/algebraTab.h"
#include "plotter/bestimmen/ui/bestimmenTab.h"

#include "calculus/AlgebraUnit.h"
#include "core/baseClss.h"
#include "linalg2d/vektorR2clss.h"
#include "space/vektorR3clss.h"
#include "view3d/ui/dreiDFormular.h"
#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/shellopen.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

#include <string>
#include <vector>

namespace test_MeldungTest {

namespace {

using MitRecorder = ProgrammMitDienstenTest;

} // namespace

TEST_F(MitRecorder, HilfeWithoutTheHelpFileNamesBothPaths)
{
    // A precondition: with a help file beside the program, the action would open it and give no
    // message.
    ASSERT_FALSE(QFile::exists(form().hilfeDatei));
    form().Hilfe->trigger();
    const std::string pfad = form().pfad.toStdString();
    EXPECT_EQ(recorder.meldungen,
              (std::vector<std::string>{"Die Hilfedatei " + pfad + "Quadrivo_Hilfe.chm liegt nicht in demselben Verzeichnis (" +
                                        pfad + ") wie die Anwendung"}));
}

TEST_F(MitRecorder, HilfeOpensAnExistingHelpFile)
{
    std::vector<QUrl> geoeffnet;
    // The call returns the opener in force until now, which is kept so it can be put back. The
    // lambda reports success, so no failure message arises.
    const TShellOeffner alt = setShellOeffner([&](const QUrl& ziel) {
        geoeffnet.push_back(ziel);
        return true;
    });
    QFile datei(form().hilfeDatei);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // An empty file is enough, because the action is tested for finding and opening it, not for
    // its content.
    datei.close();
    form().Hilfe->trigger();
    // The file is removed and the opener restored before the results are judged, so a failed check
    // below leaves neither behind for later tests.
    datei.remove();
    setShellOeffner(alt);
    EXPECT_TRUE(recorder.meldungen.empty());
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_EQ(geoeffnet[0].toLocalFile(), form().hilfeDatei);
}

TEST_F(MitRecorder, RelationSignMessage)
{
    TLabeledEdit edit;
    // "x^2<4" contains a relation sign, "x^2+1" does not; the single message below proves that the
    // second call stayed silent.
    EXPECT_TRUE(form().enthaeltRelationsZeichen(QStringLiteral("x^2<4"), &edit));
    EXPECT_FALSE(form().enthaeltRelationsZeichen(QStringLiteral("x^2+1"), &edit));
    EXPECT_EQ(recorder.meldungen, (std::vector<std::string>{"Der Term darf nicht =,< oder > enthalten"}));
}

TEST_F(MitRecorder, DemonstrationStepsWaitForWeiter)
{
    TForm1& f = form();
    zeigen(f.TabSheetAlgebra);
    const auto d = f.algebraDemonstration();
    // Stands for the user pressing the button at each wait. The demonstration is already running
    // then, so this click moves it on and the empty function is not needed.
    recorder.beimWarten = [&](int) { f.demonstrationKlick(d, {}); };
    int schritte = 0;
    f.demonstrationKlick(d, [&] {
        while (algebraMethoden->demo && schritte < 3) {
            ++schritte;
            // Ending the demonstration also satisfies the condition, otherwise a step would wait
            // for a press that can no longer come.
            dienste().warten([&] { return algebraMethoden->weiter || !algebraMethoden->demo; });
            // Reset after each wait; a flag left true would satisfy the next wait at once and the
            // step would pass unseen.
            algebraMethoden->weiter = false;
        }
    });
    EXPECT_EQ(schritte, 3);
    EXPECT_EQ(recorder.anzahlWarten, 3);
    EXPECT_EQ(f.TabSheetAlgebra->BitBtnAlgebraDemo->text(), QStringLiteral("Demonstration"));
}

TEST_F(ProgrammTest, SolutionListShownLineByLineAndClearedEverywhere)
{
    euklidGeoR2->naechster("Schnittpunkt");
    euklidGeoR2->geoListe.insertLast(new TString("1. Schritt: S(1,00|2,00)"));
    // Starts with old text, so the comparison also proves that the output replaces the memo's
    // content.
    QPlainTextEdit memo(QStringLiteral("alter Text"));
    form().loesungsWegAusgabe(&memo, euklidGeoR2->geoListe);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("\n&Schnittpunkt\n1. Schritt: S(1,00|2,00)"));
    // The output walks the list with the list's own cursor and leaves it behind the last element.
    EXPECT_TRUE(euklidGeoR2->geoListe.endpos());

    // Gives the remaining lists one entry each, so that finding them empty afterwards is the work
    // of the clearing call.
    euklidGeoR3Global->geoListe.insertLast(new TString("a"));
    form3D()->geometrie3D->euklidGeoR3->geoListe.insertLast(new TString("b"));
    form().TabSheetTermeBestimmen->regelliste.push_back("A(x)=2*x");
    form().alleRegelListenLoeschen();
    EXPECT_TRUE(form().TabSheetTermeBestimmen->regelliste.empty());
    EXPECT_TRUE(euklidGeoR2->geoListe.empty());
    EXPECT_TRUE(euklidGeoR3Global->geoListe.empty());
    EXPECT_TRUE(form3D()->geometrie3D->euklidGeoR3->geoListe.empty());
}

}  // namespace test_MeldungTest
