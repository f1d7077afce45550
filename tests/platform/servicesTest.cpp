#include "platform/services.h"

#include <gtest/gtest.h>

namespace test_servicesTest {

namespace {

TEST(Services, SilentDefaultNeverBlocksAndRefuses)
{
    installiereDienste(nullptr);
    TDienste& d = dienste();
    d.meldung("nichts");
    std::string text = "vorher";
    EXPECT_FALSE(d.eingabe("Titel", "Frage", text));
    EXPECT_EQ(text, "vorher");
    EXPECT_EQ(d.frage("?", false), TAntwort::nein);
    EXPECT_EQ(d.frage("?", true), TAntwort::abbrechen);
    d.warten([] { return false; });  // returns although never released
    d.pausieren(100000);              // returns at once
    EXPECT_FALSE(d.druckerEinrichten());
    EXPECT_FALSE(d.bildDrucken(QImage(2, 2, QImage::Format_RGB32)));
    EXPECT_FALSE(d.zeilenDrucken({"a"}));
}

TEST(Services, InstalledRecorderUninstallsItselfWhenItGoes)
{
    {
        TDiensteRecorder recorder;
        EXPECT_EQ(installiereDienste(&recorder), nullptr);
        dienste().meldung("Hallo");
        EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Hallo"});
    }
    // The recorder is gone: the silent default answers, nothing dangles.
    EXPECT_EQ(installiereDienste(nullptr), nullptr);
    dienste().meldung("ins Leere");
}

TEST(Services, RecorderAnswersInputsFromItsQueue)
{
    TDiensteRecorder r;
    r.eingabeAntworten = {std::string("5,2"), std::nullopt};
    std::string a = "";
    std::string b = "vorgabe";
    std::string c = "x";
    EXPECT_TRUE(r.eingabe("Variablenwert festlegen", "Zahl?", a));
    EXPECT_EQ(a, "5,2");
    EXPECT_FALSE(r.eingabe("T", "P", b));  // scripted cancel
    EXPECT_EQ(b, "vorgabe");
    EXPECT_FALSE(r.eingabe("T", "P", c));  // queue empty: cancel
    const std::vector<TDiensteRecorder::Eingabe> erwartet = {
        {"Variablenwert festlegen", "Zahl?", ""}, {"T", "P", "vorgabe"}, {"T", "P", "x"}};
    EXPECT_EQ(r.eingaben, erwartet);
}

TEST(Services, RecorderAnswersQuestions)
{
    TDiensteRecorder r;
    r.frageAntworten = {TAntwort::ja, TAntwort::abbrechen, TAntwort::abbrechen};
    EXPECT_EQ(r.frage("Abspeichern?", true), TAntwort::ja);
    EXPECT_EQ(r.frage("Abspeichern?", true), TAntwort::abbrechen);
    // Cancel is no answer to a plain yes/no question.
    EXPECT_EQ(r.frage("Abspeichern?", false), TAntwort::nein);
    EXPECT_EQ(r.frage("leer", true), TAntwort::abbrechen);
    EXPECT_EQ(r.frage("leer", false), TAntwort::nein);
    ASSERT_EQ(r.fragen.size(), 5u);
    EXPECT_EQ(r.fragen[0], (TDiensteRecorder::Frage{"Abspeichern?", true}));
}

TEST(Services, RecorderStandsForTheUserAtDemonstrationWaits)
{
    // A demonstration with three steps, each waiting for "Weiter"; the
    // recorder presses it at the first two waits and finishes at the third.
    TDiensteRecorder r;
    bool weiter = false;
    bool demo = true;
    r.beimWarten = [&](int nummer) {
        if (nummer < 3)
            weiter = true;
        else
            demo = false;
    };
    int schritte = 0;
    for (int schritt = 0; schritt < 3 && demo; ++schritt) {
        ++schritte;
        r.warten([&] { return weiter || !demo; });
        weiter = false;
    }
    EXPECT_EQ(schritte, 3);
    EXPECT_EQ(r.anzahlWarten, 3);
    EXPECT_FALSE(demo);

    // Already released: no wait, no click.
    r.warten([] { return true; });
    EXPECT_EQ(r.anzahlWarten, 3);

    r.pausieren(5);
    r.nachrichtenVerarbeiten();
    EXPECT_EQ(r.pausen, std::vector<int>{5});
    EXPECT_EQ(r.anzahlNachrichtenVerarbeitet, 1);
}

TEST(Services, RecorderPrintsOrFails)
{
    TDiensteRecorder r;
    QImage bild(3, 2, QImage::Format_RGB32);
    bild.fill(Qt::red);
    EXPECT_TRUE(r.druckerEinrichten());
    EXPECT_TRUE(r.bildDrucken(bild));
    EXPECT_TRUE(r.zeilenDrucken({}));
    EXPECT_TRUE(r.zeilenDrucken({"a", "b"}));
    ASSERT_EQ(r.gedruckteBilder.size(), 1u);
    EXPECT_EQ(r.gedruckteBilder[0], bild);
    const std::vector<std::vector<std::string>> zeilen = {{}, {"a", "b"}};
    EXPECT_EQ(r.gedruckteZeilen, zeilen);

    r.druckenMoeglich = false;
    r.druckerEinrichtenAntwort = false;
    EXPECT_FALSE(r.druckerEinrichten());
    EXPECT_FALSE(r.bildDrucken(bild));
    EXPECT_FALSE(r.zeilenDrucken({"c"}));
    EXPECT_EQ(r.gedruckteZeilen.size(), 2u);
    EXPECT_EQ(r.anzahlDruckerEinrichten, 2);
}

TEST(Services, PictureFillsThePageWidthOrHeightWithItsProportions)
{
    struct Fall {
        int pw, ph, bw, bh;
        QRect rechteck;
    };
    const Fall faelle[] = {
        // wide picture: full page width, height by the same factor
        {1000, 1400, 500, 250, QRect(0, 0, 1000, 500)},
        {1000, 1400, 300, 200, QRect(0, 0, 1000, 667)},
        // tall picture: full page height, width by the same factor
        {1000, 1400, 100, 200, QRect(0, 0, 700, 1400)},
        // same proportions as the page
        {1000, 1400, 500, 700, QRect(0, 0, 1000, 1400)},
        // an empty picture prints nothing bigger than the page
        {1000, 1400, 0, 0, QRect(0, 0, 1000, 1400)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.bw << "x" << f.bh);
        EXPECT_EQ(druckRechteck(f.pw, f.ph, f.bw, f.bh), f.rechteck);
    }
}

}  // namespace

}  // namespace test_servicesTest
