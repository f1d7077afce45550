// The four task panels: their refusals as a table, templates, urn trees and
// the Bayes trees with their solution, table and faults.

#include "baumFormularHilfe.h"

#include "platform/ui/labelededit.h"
#include "platform/ui/stringgrid.h"

#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstring>

namespace test_baumPanelsTest {

namespace {

using Zeilen = std::vector<std::string>;

// Adds two shortcuts to the base fixture, which supplies the form f, the recorded messages in
// dienste, and the helpers klick, knoten and text that the tests here work with.
class BaumPanelsTest : public BaumFormularTest {
protected:
    // Finds a radio button by object name, so vorlage("3x3") looks up "RadioButton3x3". findChild
    // returns null for an unknown name and the callers dereference the result at once, so a
    // renamed button ends the test run instead of failing one check.
    QRadioButton* vorlage(const char* name)
    {
        return f->findChild<QRadioButton*>(QStringLiteral("RadioButton") + QLatin1String(name));
    }
    // Takes text rather than numbers so that the refusal cases can enter "2,5" or nothing at all.
    // Row 1 holds the ball counts, red in column 1 and green in column 2; row 2 holds the colour
    // names.
    void urne(const char* r, const char* g)
    {
        f->StringGrid->setCells(1, 1, QString::fromUtf8(r));
        f->StringGrid->setCells(2, 1, QString::fromUtf8(g));
    }
};

TEST_F(BaumPanelsTest, RefusalsOfThePanels)
{
    struct Fall {
        const char* name;
        // The setup captures only this and reads f when it is called, so it acts on the form
        // created for its own case.
        std::function<void()> vorbereiten;
        const char* knopf;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"Wurzel allein", [] {}, "BitBtnPruefen", "Der Baum darf nicht nur aus dem Startknoten bestehen"},
        {"kein Übergangsgraph", [this] { f->RadioButtonUebergang->setChecked(true); }, "BitBtnPruefen",
         "Kein Graph vorhanden"},
        {"3x3 mit 0,6 und 0,5",
         [this] {
             // The bars count in hundredths: 60 and 50 stand for 0,6 and 0,5, whose sum 1,1 leaves
             // nothing for the third branch.
             f->RadioButtonBaumvorlage->setChecked(true);
             vorlage("3x3")->setChecked(true);
             f->ScrollBarWR2->setValue(60);
             f->ScrollBarWr3->setValue(50);
         },
         "BitBtnVorlageErstellenMit", "p1+p2 muss kleiner als 1 sein"},
        {"4x4 mit 0,4, 0,4 und 0,2",
         [this] {
             // This is the boundary case: 0,4 + 0,4 + 0,2 is exactly 1, and equality is refused
             // too because the fourth branch would get probability 0.
             f->RadioButtonBaumvorlage->setChecked(true);
             vorlage("4x4")->setChecked(true);
             f->ScrollBarWR2->setValue(40);
             f->ScrollBarWr3->setValue(40);
             f->ScrollBarWr4->setValue(20);
         },
         "BitBtnVorlageErstellenOhne", "p1+p2+p3 muss kleiner als 1 sein"},
        {"r = 2,5", [this] { urne("2,5", "3"); }, "BitBtnUrneErstellenOhne",
         "Für r muss eine natürliche Zahl eingegeben werden"},
        {"r = 0", [this] { urne("0", "3"); }, "BitBtnUrnePruefen", "Für r muss eine natürliche Zahl eingegeben werden"},
        {"g leer", [this] { urne("2", ""); }, "BitBtnUrneErstellenMit",
         "Für g muss eine natürliche Zahl eingegeben werden"},
        {"kein Name für Rot",
         [this] {
             // Both counts are valid here, so the empty name in row 2 is the one thing left to
             // refuse.
             urne("2", "3");
             f->StringGrid->setCells(1, 2, QString());
         },
         "BitBtnUrneErstellenOhne", "Für das Ziehen einer roten Kugel muss ein Name eingegeben werden"},
        {"b fehlt",
         [this] {
             // Red and green are filled in while the column of the third colour stays empty, so
             // the message has to be about b.
             urne("2", "3");
             f->RadioButtonDreiFarben->setChecked(true);
         },
         "BitBtnUrneErstellenOhne", "Für b muss eine natürliche Zahl eingegeben werden"},
        {"zu wenige Kugeln ohne Zurücklegen", [this] { urne("1", "1"); }, "BitBtnUrneErstellenOhne",
         "Die Gesamtzahl der Kugeln muss mindestens 3 betragen"},
        {"Bayes ohne Bäume", [this] { f->RadioButtonBayes->setChecked(true); }, "BitBtnBayesLoesen",
         "Die Bäume müssen erst erstellt werden"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case starts from a new form, since radio buttons and cells set by one case would
        // otherwise decide which refusal the next one meets.
        f = std::make_unique<TFormBaum>();
        fall.vorbereiten();
        // Cleared after the setup, so that the comparison below sees just what the click itself
        // reports.
        dienste.meldungen.clear();
        const Zeilen vorher = knoten();
        klick(fall.knopf);
        EXPECT_EQ(dienste.meldungen, Zeilen{fall.meldung});
        // A refusal must leave the existing tree as it was, not half replaced.
        EXPECT_EQ(knoten(), vorher);
    }
}

TEST_F(BaumPanelsTest, TemplatesAndUrnTreesAreBuiltAndChecked)
{
    f->RadioButtonBaumvorlage->setChecked(true);
    // "3x2" takes no probability from the bars, which it disables.
    f->ScrollBarWR2->setValue(90);
    vorlage("3x2")->setChecked(true);
    EXPECT_FALSE(f->ScrollBarWR2->isEnabled());
    klick("BitBtnVorlageErstellenMit");
    EXPECT_TRUE(dienste.meldungen.empty());
    // Ten nodes are the root, three children and two more below each of them: 1 + 3 + 6.
    EXPECT_EQ(knoten().size(), 10u);
    EXPECT_TRUE(f->RadioButtonGitterAus->isChecked());
    // Built after New: the first recorded state cannot be undone.
    EXPECT_EQ(text("BitBtnRueck"), QStringLiteral("Zurück: 0"));
    klick("BitBtnVorlagePruefen");
    EXPECT_EQ(dienste.meldungen, Zeilen{"Der Baum ist korrekt"});

    // Urn: one red, one green, three draws with replacement.
    f->RadioButtonUrne->setChecked(true);
    // Two balls are enough because each draw is put back; without replacement the same urn is
    // refused for having fewer than three.
    urne("1", "1");
    f->RadioButtonMit->setChecked(true);
    dienste.meldungen.clear();
    klick("BitBtnUrneErstellenMit");
    EXPECT_TRUE(dienste.meldungen.empty());
    // Two colours over three draws double the nodes per level: 1 + 2 + 4 + 8 = 15.
    EXPECT_EQ(knoten().size(), 15u);
    klick("BitBtnUrnePruefen");
    EXPECT_EQ(dienste.meldungen.size(), 1u);

    // Three colours take "z = 4" away.
    f->RadioButtonZ4->setChecked(true);
    // Z4 is selected at this moment, so the switch must move the choice back to Z3 as well as
    // disable Z4. The grid's four columns are the labels and one per colour.
    f->RadioButtonDreiFarben->setChecked(true);
    EXPECT_TRUE(f->RadioButtonZ3->isChecked());
    EXPECT_FALSE(f->RadioButtonZ4->isEnabled());
    EXPECT_EQ(f->StringGrid->colCount(), 4);
}

// Every tree the panels build is saved and opened again as it was: the
// checks of a file refuse nothing the editor makes.
TEST_F(BaumPanelsTest, EveryBuiltTreeSavesAndOpensAlike)
{
    QTemporaryDir ordner;
    // Saving and opening both get this one path, so each round overwrites the file of the round
    // before.
    dateiAntwort = (ordner.path() + QStringLiteral("/baum.gph")).toStdString();
    const auto speichernUndOeffnen = [this](const std::string& was) {
        SCOPED_TRACE(was);
        const Zeilen vorher = knoten();
        // A tree with just the root would make the comparison below pass without showing anything.
        // The ASSERT leaves only this lambda; the test goes on with the next tree.
        ASSERT_GT(vorher.size(), 1u);
        klick("SpeedButtonSpeichern");
        // Supplies a "no" for a question that comes up while opening.
        dienste.frageAntworten = {TAntwort::nein};
        klick("SpeedButtonOeffnen");
        // The messages are not cleared anywhere in this test, so a refusal while building a tree
        // fails here as well.
        EXPECT_EQ(dienste.meldungen, Zeilen{});
        EXPECT_EQ(knoten(), vorher);
    };
    f->RadioButtonBaumvorlage->setChecked(true);
    // The bars add up to 0,6, which stays below 1 for the templates with three and with four
    // branches.
    f->ScrollBarWR2->setValue(20);
    f->ScrollBarWr3->setValue(30);
    f->ScrollBarWr4->setValue(10);
    for (QRadioButton* r : f->findChildren<QRadioButton*>()) {
        const QString name = r->objectName().mid(static_cast<int>(std::strlen("RadioButton")));
        // Picks the template buttons by names like "3x2", so a new template is covered without a
        // change here. The empty check has to come before name[0].
        if (name.isEmpty() || !name[0].isDigit() || !name.contains(QLatin1Char('x')))
            continue;
        r->setChecked(true);
        klick("BitBtnVorlageErstellenMit");
        speichernUndOeffnen(name.toStdString());
    }
    f->RadioButtonUrne->setChecked(true);
    urne("3", "2");
    f->RadioButtonZ4->setChecked(true);
    klick("BitBtnUrneErstellenMit");
    speichernUndOeffnen("Urne mit zwei Farben");
    f->RadioButtonDreiFarben->setChecked(true);
    // The third colour needs its count, or the panel refuses to build and the old tree would be
    // saved again.
    f->StringGrid->setCells(3, 1, QStringLiteral("4"));
    f->StringGrid->setCells(3, 2, QStringLiteral("blau"));
    klick("BitBtnUrneErstellenMit");
    speichernUndOeffnen("Urne mit drei Farben");
    f->RadioButtonBayes->setChecked(true);
    klick("BitBtnBayesErstellen");
    klick("BitBtnBayesLoesen");
    speichernUndOeffnen("Bayes");
}

TEST_F(BaumPanelsTest, BayesTreesSolveWithTheDefaults)
{
    f->RadioButtonBayes->setChecked(true);
    EXPECT_EQ(f->LabeledEditKplus->text(), QStringLiteral("0,08"));
    EXPECT_FALSE(f->BitBtnKnotenErzeugen->isEnabled());
    klick("BitBtnBayesErstellen");
    klick("BitBtnBayesLoesen");
    EXPECT_TRUE(dienste.meldungen.empty());
    // p(K+|T+) = 0,08·0,95 / (0,08·0,95 + 0,92·0,01) = 0,076 / 0,0852, rounded to 0,89202.
    // Likewise p(K-|T-) = 0,9108 / 0,9148, rounded to 0,99563.
    EXPECT_EQ(f->LabeledEditTplusKplus->text(), QStringLiteral("0,89202"));
    EXPECT_EQ(f->LabeledEditTminusKminus->text(), QStringLiteral("0,99563"));
    Zeilen links;
    for (const TBayesTafelEintrag& e : bayesTafel(0.08, 0.95, 0.99, 840))
        if (e.x == 380)
            links.push_back(e.zahl);
    // The joint probabilities: 0,08·0,95, 0,08·0,05, 0,92·0,01 and 0,92·0,99. Together they make
    // 1.
    EXPECT_EQ(links, (Zeilen{"0,0760", "0,0040", "0,0092", "0,9108"}));
    klick("BitBtnBayesPruefen");
    EXPECT_EQ(dienste.meldungen.size(), 1u);

    // A bar moved after the solution solves again at once.
    f->ScrollBarKplus->setValue(100);
    EXPECT_EQ(f->LabeledEditKplus->text(), QStringLiteral("0,1"));
    EXPECT_NE(f->LabeledEditTplusKplus->text(), QStringLiteral("0,89202"));
}

TEST_F(BaumPanelsTest, BayesFaultsGiveMessagesNotCrashes)
{
    f->RadioButtonBayes->setChecked(true);
    klick("BitBtnBayesErstellen");
    klick("BitBtnBayesLoesen");
    // p(K+) = 0 with p(T-|K-) = 1: p(T+) = 0.
    f->ScrollBarKminusTminus->setValue(1000);
    // With p(K+) still at 0,08 the first bar leaves p(T+) = 0,076, so the fault arises only with
    // the next move.
    dienste.meldungen.clear();
    f->ScrollBarKplus->setValue(0);
    EXPECT_EQ(dienste.meldungen.size(), 1u);
    // With p(T+) = 0 the quotient for p(K+|T+) would be 0/0. The field is emptied so that no
    // earlier result stays on show.
    EXPECT_TRUE(f->LabeledEditTplusKplus->text().isEmpty());

    // A renamed node of the trees: the check and the bars report it.
    f->ScrollBarKplus->setValue(80);
    TEuklidGraphNode* kPlus = f->graph().findeKnoten("K+");
    ASSERT_NE(kPlus, nullptr);
    f->graph().neuenKnotenNamenEintragen(kPlus, "X");
    dienste.meldungen.clear();
    klick("BitBtnBayesPruefen");
    f->ScrollBarKplusTplus->setValue(900);
    // The parentheses select the vector constructor taking a count and a value: the same message
    // twice, once from the button and once from the bar.
    EXPECT_EQ(dienste.meldungen, Zeilen(2, "Die Bäume müssen zunächst erstellt werden"));
}

} // namespace

// The joint probabilities beside the dual tree end inside the picture: their
// white text cells once ran over the right edge and cut its black frame.
TEST_F(BaumPanelsTest, BayesTableStaysInsideThePicture)
{
    f->RadioButtonBayes->setChecked(true);
    klick("BitBtnBayesErstellen");
    klick("BitBtnBayesLoesen");
    ASSERT_TRUE(dienste.meldungen.empty());
    const TCanvas& c = f->bild().canvas;
    // The last pixel column, where the black frame runs. The loop skips the top and bottom rows
    // and counts the gaps, so a broken frame gives one failure instead of one per pixel.
    const int rand = f->bild().width() - 1;
    int unterbrochen = 0;
    for (int y = 1; y < f->bild().height() - 1; ++y)
        if (c.pixel(rand, y) != clBlack)
            ++unterbrochen;
    EXPECT_EQ(unterbrochen, 0);
}

}  // namespace test_baumPanelsTest
