// The scene: start distance of the viewer, reset, and what a redraw puts
// on the image.

#include "view3d/dreiDGeometrie.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <memory>
#include <vector>

#include "core/simptermclss.h"
#include "platform/services.h"
#include "szenenTestHilfe.h"

namespace test_dreiDGeometrieTest {

namespace {

// Each test gets a new scene with its own image, environment and command list. The tests fill
// slots of the scene directly, queue drawing commands with befehl and then call init or
// zeichneAuswahlMenge. They check the result through the viewer's position, the pixels and what
// the two recorders, dienste and umgebung, have collected.
class Szene : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // QGuiApplication keeps a reference to argc and the argv pointers for as long as it lives,
        // so all three must be static. Only one application object may exist in a process, hence
        // the check for an instance first.
        static int argc = 1;
        static char name[] = "test_view3d";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance())
            new QGuiApplication(argc, argv);
    }
    // The recorder is a member of the fixture, so it has to be uninstalled in TearDown, before it
    // is destroyed with the fixture.
    void SetUp() override { installiereDienste(&dienste); }
    void TearDown() override { installiereDienste(nullptr); }

    // The number counts from 1 while the slot arrays count from 0: a command with number 1 draws
    // element [0]. Surfaces and solids of revolution are queued with 0, since their term comes
    // from termTree and not from a slot.
    void befehl(TZeichnenR3 art, int nummer = 1) { liste.insertLast(new TAuswahl(art, nummer)); }
    // Counts the pixels of a colour.
    int anzahl(TColor farbe)
    {
        // Only exact matches count, so a shade blended from two colours is not included.
        int n = 0;
        for (int x = 0; x < bild.width(); ++x)
            for (int y = 0; y < bild.height(); ++y)
                n += bild.canvas.pixel(x, y) == farbe;
        return n;
    }

    TDiensteRecorder dienste;
    // The pixel checks depend on this size: half of 817 x 697, rounded up, is (409; 349), where
    // the origin appears. The image and the environment must stay declared before the scene that
    // is constructed from them.
    TImage bild{817, 697};
    TTestUmgebung umgebung;
    T3DGeometrie szene{bild, umgebung};
    TListe liste;
};

}  // namespace

// The expected values fit four times the object's extent, but at least 60: radius 20 gives 80, and
// a centre 30 away gives 120, with the radius 5 not added. The point (1; 1; 1) would come out far
// below 60.
TEST_F(Szene, startDistanceFollowsTheFirstCommand)
{
    struct Fall {
        const char* name;
        std::function<void()> fuellen;
        long double abstand;
    };
    const std::vector<Fall> faelle{
        {"point near the origin", [&] { szene.farbPunkteR3Feld[0].v = {1, 1, 1}; }, 60},
        {"sphere at the origin",
         [&] { szene.kugelDatenFeld[0].ku = {{0, 0, 0}, 20}; }, 80},
        {"sphere off the origin",
         [&] { szene.kugelDatenFeld[0].ku = {{30, 0, 0}, 5}; }, 120},
        {"cube as trough",
         [&] { szene.rinneErzeugen({{0, 0, 0}, {30, 0, 0}}, {{0, 0, 30}, {30, 0, 30}}); }, 120},
    };
    // This array runs parallel to faelle by index, so a new case needs its command at the same
    // position here.
    const TZeichnenR3 arten[] = {TZeichnenR3::zeichneR3Punkt, TZeichnenR3::zeichneR3Kugel,
                                 TZeichnenR3::zeichneR3Kugel, TZeichnenR3::zeichneR3Rinne};
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        SCOPED_TRACE(faelle[i].name);
        // Only the commands are cleared. Slots filled by earlier cases keep their objects, so the
        // distance must come from the object that the command names.
        liste.clear();
        faelle[i].fuellen();
        befehl(arten[i]);
        szene.init(liste);
        EXPECT_EQ(szene.startAuge.radius, faelle[i].abstand);
        EXPECT_EQ(szene.auge, szene.startAuge);
    }
    EXPECT_TRUE(dienste.meldungen.empty());
    EXPECT_EQ(umgebung.parallelErzwungen, 0);

    // A surface without a term keeps the distance of the picture before.
    liste.clear();
    befehl(TZeichnenR3::zeichneR3Graph, 0);
    szene.init(liste);
    // The 120 is left over from the trough, the last case of the loop. Reordering the cases or
    // adding one at the end can change this value.
    EXPECT_EQ(szene.startAuge.radius, 120);
}

// For the point (1; 0; 0) twice the distance is 2, which is below the floor of 3. For (0; 30; 40)
// the distance is 50, giving 100. For 15000 the doubled value 30000 is cut to the start distance
// of 20000.
TEST_F(Szene, closestDistanceFollowsTheSceneSize)
{
    const struct {
        const char* name;
        TVektorR3 punkt;
        long double minAbstand;
    } faelle[] = {
        // A scene at the origin or a small one: a twentieth of 60.
        {"am Ursprung", {0, 0, 0}, 3},
        {"klein", {1, 0, 0}, 3},
        // Otherwise twice its distance from the origin.
        {"mittel", {0, 30, 40}, 100},
        // Never beyond the start distance, which is clamped at 20000.
        {"weit", {0, 0, 15000}, 20000},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        liste.clear();
        szene.farbPunkteR3Feld[0].v = f.punkt;
        befehl(TZeichnenR3::zeichneR3Punkt);
        szene.init(liste);
        EXPECT_EQ(szene.minAbstand(), f.minAbstand);
        EXPECT_LE(szene.minAbstand(), szene.startAuge.radius);
    }
}

TEST_F(Szene, farObjectIsClampedWithItsMessage)
{
    // By the fourfold rule that the start distance cases fit, 6000 would need 24000, which is
    // beyond the limit of 20000.
    szene.farbPunkteR3Feld[0].v = {6000, 0, 0};
    befehl(TZeichnenR3::zeichneR3Punkt);
    szene.init(liste);
    EXPECT_EQ(szene.startAuge.radius, 20000);
    EXPECT_EQ(dienste.meldungen,
              (std::vector<std::string>{"Das Objekt/ein Teil des Objekts ist weit vom Ursprung "
                                        "entfernt. Objekt ggf. näher zum Ursprung platzieren"}));
    EXPECT_EQ(umgebung.parallelErzwungen, 1);
}

TEST_F(Szene, resetChoosesTheInputOptionByTask)
{
    struct Fall {
        bool tab;
        TBerechnungR3 aufgabe;
        bool eingaben;
    };
    for (const Fall& f : std::vector<Fall>{{true, TBerechnungR3::kegelAngebenR3, true},
                                           {true, TBerechnungR3::ebeneAngebenR3, true},
                                           {true, TBerechnungR3::berechneZweiEbenenR3, false},
                                           {false, TBerechnungR3::kegelAngebenR3, false}}) {
        umgebung.zustand.tabR3 = f.tab;
        umgebung.zustand.aufgabe = f.aufgabe;
        // The environment records every choice, so clearing here and comparing with a vector of
        // one element also proves that a reset chooses exactly once.
        umgebung.eingabeWahl.clear();
        szene.objektReset();
        EXPECT_EQ(umgebung.eingabeWahl, std::vector<bool>{f.eingaben}) << int(f.aufgabe);
    }
    // Slots past the first are filled with values unlike the defaults, so the checks below show
    // that the reset reaches further than element 0.
    szene.farbGeradenR3Feld[4] = {{}, clRed, 3, "g", {{}, "A", clRed}, {}, TEingabeArt::punkte};
    szene.polygonR3Feld[2].punkte->insertLast(new TString("x"));
    szene.hintergrundFarbe = clWhite;
    szene.objektReset();
    EXPECT_EQ(szene.farbGeradenR3Feld[4].farbe, clFuchsia);
    EXPECT_EQ(szene.farbGeradenR3Feld[4].dicke, 1);
    EXPECT_EQ(szene.farbGeradenR3Feld[4].p1.punktname, "");
    EXPECT_EQ(szene.farbGeradenR3Feld[4].art, TEingabeArt::keineEingabe);
    EXPECT_TRUE(szene.polygonR3Feld[2].punkte->empty());
    EXPECT_EQ(szene.ebenenDatenR3Feld[0].farbe, clBlue);
    EXPECT_EQ(szene.ebenenDatenR3Feld[1].farbe, clTeal);
    EXPECT_EQ(szene.ebenenDatenR3Feld[2].farbe, clPurple);
    // Four resets in the loop and the one above make five.
    EXPECT_EQ(umgebung.listenGeleert, 5);
}

TEST_F(Szene, redrawShowsAxesLegendAndObjectsInTheirColours)
{
    // The list is still empty, so this picture holds the axes without any object.
    szene.zeichneAuswahlMenge(liste);
    // The z axis runs straight up through the image of the origin.
    EXPECT_EQ(bild.canvas.pixel(409, 200), clYellow);
    EXPECT_EQ(bild.canvas.pixel(409, 500), clYellow);
    EXPECT_EQ(bild.canvas.pixel(300, 200), clBlack);

    umgebung.optionen.koordinatenSystem = false;
    szene.zeichneAuswahlMenge(liste);
    // A count of zero also shows that a redraw wipes the axes of the picture before.
    EXPECT_EQ(anzahl(clYellow), 0);

    // On white, a lime point turns teal and a silver segment blue.
    szene.hintergrundFarbe = clWhite;
    szene.farbPunkteR3Feld[0] = {{0, 0, 0}, "P", clLime};
    // The segment runs along the z axis through the point at the origin. Pixel (409; 349) must
    // therefore show the point, and (409; 300), further up, the bare segment.
    szene.farbStreckenR3Feld[0] = {{{0, 0, -5}, {0, 0, 5}}, "", "", clSilver, 1};
    befehl(TZeichnenR3::zeichneR3Strecke);
    befehl(TZeichnenR3::zeichneR3Punkt);
    szene.zeichneAuswahlMenge(liste);
    EXPECT_EQ(bild.canvas.pixel(409, 349), clTeal);
    EXPECT_EQ(bild.canvas.pixel(409, 300), clBlue);
    // The replaced colours must be gone from the whole image, not just from the two pixels probed.
    EXPECT_EQ(anzahl(clSilver), 0);
    EXPECT_EQ(anzahl(clLime), 0);

    // The legend of the chosen solid in the top right corner.
    umgebung.optionen.legende = true;
    umgebung.zustand.legendeArt = TLegende3D::wuerfel;
    szene.zeichneAuswahlMenge(liste);
    int oben = 0;
    for (int x = 700; x < 817; ++x)
        for (int y = 20; y < 60; ++y)
            oben += bild.canvas.pixel(x, y) == clBlack;
    // The axes are off and the background is white, so black pixels in this corner come from the
    // legend. The bound is loose because the exact count depends on how the text is rendered.
    EXPECT_GT(oben, 20);
}

// A surface is seen whole at its start distance: no line of it reaches the
// edge of the picture; moving the viewer away shows it smaller, still whole.
// (The default 0,1*(x^2+y^2) was cut off at the top, and moving away made
// it larger, as it was laid over the world window of each distance.)
TEST_F(Szene, surfaceIsSeenWholeAtTheStartDistance)
{
    // Corner pixels are counted twice, which does not matter as the result is only compared with
    // zero.
    const auto randPunkte = [&] {
        int n = 0;
        for (int x = 0; x < bild.width(); ++x)
            n += (bild.canvas.pixel(x, 0) == clRed) + (bild.canvas.pixel(x, bild.height() - 1) == clRed);
        for (int y = 0; y < bild.height(); ++y)
            n += (bild.canvas.pixel(0, y) == clRed) + (bild.canvas.pixel(bild.width() - 1, y) == clRed);
        return n;
    };
    umgebung.optionen.koordinatenSystem = false;
    umgebung.optionen.flaechenFarbe = clRed;
    for (const char* term : {"0,1*(x^2+y^2)", "x*y", "sin(x)*cos(y)", "-0,5*x^2", "x^3/100"}) {
        SCOPED_TRACE(term);
        for (const TProjektionsArt art : {TProjektionsArt::parallel, TProjektionsArt::zentral}) {
            szene.projektionsArt = art;
            szene.termTree = std::make_unique<TSimpTermTree>(term, TOption{});
            szene.termTree->build();
            liste.clear();
            befehl(TZeichnenR3::zeichneR3Graph, 0);
            // init must follow the new term, because it derives the start distance from it. It
            // also puts the viewer back there after the doubling in the previous round.
            szene.init(liste);
            EXPECT_GE(szene.startAuge.radius, T3DGeometrie::minStartAbstand);
            szene.zeichneAuswahlMenge(liste);
            const int flaeche = anzahl(clRed);
            // Without this lower bound an empty picture would pass the edge check.
            EXPECT_GT(flaeche, 500);
            EXPECT_EQ(randPunkte(), 0);
            szene.auge.radius *= 2;
            szene.zeichneAuswahlMenge(liste);
            EXPECT_EQ(randPunkte(), 0);
            EXPECT_LT(anzahl(clRed), flaeche);
        }
    }
    szene.projektionsArt = TProjektionsArt::parallel;
    EXPECT_TRUE(dienste.meldungen.empty());
}

// A surface may have two variables and a solid of revolution one, which is why x*y is fine for the
// first and refused for the second. An empty meldung marks a term that must be drawn.
TEST_F(Szene, surfaceTermsAreChecked)
{
    struct Fall {
        const char* term;
        TZeichnenR3 art;
        std::string meldung;
    };
    const std::vector<Fall> faelle{
        {"x^2-y^2", TZeichnenR3::zeichneR3Graph, ""},
        {"x+y+z", TZeichnenR3::zeichneR3Graph, "Der Term darf nicht mehr als 2 Variablen enthalten"},
        {"x=y", TZeichnenR3::zeichneR3Graph,
         "Es kann nur ein Term und keine Gleichung gezeichnet werden"},
        {"", TZeichnenR3::zeichneR3Graph, "Kein Term vorhanden"},
        {"x*y", TZeichnenR3::zeichneR3RotationsKoerper,
         "Ein zu zeichnender Term darf höchstens eine Variable enthalten"},
        {"sqrt(x)", TZeichnenR3::zeichneR3RotationsKoerper, ""},
    };
    umgebung.optionen.koordinatenSystem = false;
    umgebung.optionen.flaechenFarbe = clRed;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        szene.termTree = std::make_unique<TSimpTermTree>(f.term, TOption{});
        szene.termTree->build();
        liste.clear();
        befehl(f.art, 0);
        umgebung.meldungen.clear();
        szene.zeichneAuswahlMenge(liste);
        if (f.meldung.empty()) {
            EXPECT_TRUE(umgebung.meldungen.empty());
            EXPECT_GT(anzahl(clRed), 1000);
        } else {
            EXPECT_EQ(umgebung.meldungen, std::vector<std::string>{f.meldung});
            // A refused term must leave no red at all, not even from the accepted term drawn in an
            // earlier case.
            EXPECT_EQ(anzahl(clRed), 0);
        }
    }
    // While the viewer moves, errors are not written.
    umgebung.optionen.bewegungLaeuft = true;
    // This term was refused with a message above, so only the movement flag can explain the
    // silence.
    szene.termTree = std::make_unique<TSimpTermTree>("x+y+z", TOption{});
    szene.termTree->build();
    liste.clear();
    befehl(TZeichnenR3::zeichneR3Graph, 0);
    umgebung.meldungen.clear();
    szene.zeichneAuswahlMenge(liste);
    EXPECT_TRUE(umgebung.meldungen.empty());
}

// The scene keeps the wireframes of one redraw for the next: after any
// change of slots, term, grid, viewer or order of commands the picture must
// be the one a scene drawing for the first time makes.
TEST_F(Szene, redrawAfterChangesMatchesAFreshScene)
{
    auto termSetzen = [](T3DGeometrie& s, const char* text) {
        s.termTree = std::make_unique<TSimpTermTree>(text, TOption{});
        s.termTree->build();
    };
    // One Stand describes a whole picture. Anything varied below has to be a field here, so that
    // the reused scene and the fresh one receive the same input.
    struct Stand {
        TKugel kugel{{-6, -6, 3}, 5};
        const char* term = "0,05*(x^2-y^2)";
        bool gitter = true;
        long double phi = T3DGeometrie::startPhi;
        long double abstand = 60;
        bool kugelZuerst = true;
    };
    auto zeichnen = [&](T3DGeometrie& s, TTestUmgebung& u, const Stand& st) {
        s.kugelDatenFeld[0].ku = st.kugel;
        s.rinneErzeugen({{0, 0, 0}, {8, 0, 0}, {8, 8, 0}, {0, 8, 0}},
                        {{0, 0, 8}, {8, 0, 8}, {8, 8, 8}, {0, 8, 8}});
        termSetzen(s, st.term);
        u.optionen.gitter = st.gitter;
        u.optionen.flaechenFarbe = clRed;
        // The viewer is set directly and init is not called, since it would replace the distance
        // under test.
        s.auge = {st.phi, T3DGeometrie::startTeta, st.abstand};
        TListe befehle;
        const TZeichnenR3 erst =
            st.kugelZuerst ? TZeichnenR3::zeichneR3Kugel : TZeichnenR3::zeichneR3Rinne;
        const TZeichnenR3 dann =
            st.kugelZuerst ? TZeichnenR3::zeichneR3Rinne : TZeichnenR3::zeichneR3Kugel;
        befehle.insertLast(new TAuswahl(erst, 1));
        befehle.insertLast(new TAuswahl(dann, 1));
        befehle.insertLast(new TAuswahl(TZeichnenR3::zeichneR3Graph, 0));
        s.zeichneAuswahlMenge(befehle);
    };
    auto frisch = [&](const Stand& st) {
        TImage b{817, 697};
        TTestUmgebung u;
        T3DGeometrie s{b, u};
        zeichnen(s, u, st);
        // The copy has to be independent of the image b, which is destroyed on return.
        return b.picture().copy();
    };

    Stand st;
    zeichnen(szene, umgebung, st);
    const QImage vorher = bild.picture().copy();
    ASSERT_EQ(vorher, frisch(st));

    struct Aenderung {
        const char* name;
        std::function<void(Stand&)> aendern;
    };
    // The changes add up, as st is never set back: the sphere centre case still has the radius 4
    // and the turned viewer. The angle step is pi/180.
    const std::vector<Aenderung> aenderungen{
        {"viewer one degree east", [](Stand& s) { s.phi += 0.017453292519943295L; }},
        {"sphere radius", [](Stand& s) { s.kugel.radius = 4; }},
        {"sphere centre", [](Stand& s) { s.kugel.mittelpunkt = {6, -6, 3}; }},
        {"term", [](Stand& s) { s.term = "x*y/10"; }},
        {"first term again", [](Stand& s) { s.term = "0,05*(x^2-y^2)"; }},
        {"grid off", [](Stand& s) { s.gitter = false; }},
        {"viewer nearer", [](Stand& s) { s.abstand *= 0.95L; }},
        {"order of commands", [](Stand& s) { s.kugelZuerst = false; }},
    };
    for (const Aenderung& a : aenderungen) {
        SCOPED_TRACE(a.name);
        a.aendern(st);
        zeichnen(szene, umgebung, st);
        // The comparison is with the very first picture, not with that of the previous step. So
        // the returning first term still differs, through the moved sphere and viewer.
        EXPECT_NE(bild.picture(), vorher);
        EXPECT_EQ(bild.picture(), frisch(st));
    }
}

TEST_F(Szene, planePatchesFollowTheNormalForm)
{
    // The plane z = 3 given twice: with axis directions and with turned,
    // stretched ones from another point. Its normal form lies along the x
    // and y axes, so both give one patch and one picture.
    auto ebeneZeichnen = [](const TEbeneR3& e) {
        TImage b{817, 697};
        TTestUmgebung u;
        u.optionen.koordinatenSystem = false;
        T3DGeometrie s{b, u};
        s.ebenenDatenR3Feld[0].e = e;
        TListe befehle;
        befehle.insertLast(new TAuswahl(TZeichnenR3::zeichneR3Ebene, 1));
        s.init(befehle);
        s.zeichneAuswahlMenge(befehle);
        return b.picture().copy();
    };
    const QImage achsen = ebeneZeichnen({{0, 0, 3}, {1, 0, 0}, {0, 1, 0}});
    // The directions (2; 2; 0) and (1; -1; 0) have the cross product (0; 0; -4), so this is z = 3
    // again, with its normal pointing the other way.
    EXPECT_EQ(ebeneZeichnen({{5, 7, 3}, {2, 2, 0}, {1, -1, 0}}), achsen);
    // This one is the plane y = 0. It guards against the equality above holding merely because
    // every plane gives the same picture.
    EXPECT_NE(ebeneZeichnen({{0, 0, 3}, {1, 0, 0}, {0, 0, 1}}), achsen);
}

TEST_F(Szene, redrawsDoNotGrowTheEnginesStepList)
{
    umgebung.optionen.eingabeGroessen = true;
    szene.kugelSektor1 = {{{0, 0, 0}, 10}, {0, 3, 4}};
    szene.kugelZone1 = {{{0, 0, 0}, 10}, {0, 0, 6}, 9};
    szene.kegel1 = {{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 0, 0}, 10}, {0, 0, 10}};
    szene.ebenenDatenR3Feld[0].e = {{0, 0, 5}, {1, 0, 0.1L}, {0, 1, 0}};
    szene.ebenenDatenR3Feld[0].art = TEingabeArt::koord;
    // This is the normal of the plane: the cross product of (1; 0; 0.1) and (0; 1; 0) is (-0.1; 0;
    // 1). It has to be changed together with the directions in e.
    szene.ebenenDatenR3Feld[0].p1.v = {-0.1L, 0, 1};
    befehl(TZeichnenR3::zeichneR3KugelSektor);
    befehl(TZeichnenR3::zeichneR3KugelZone);
    befehl(TZeichnenR3::zeichneR3Kegel);
    befehl(TZeichnenR3::zeichneR3Ebene);
    befehl(TZeichnenR3::zeichneR3Kegelschnitt);
    szene.init(liste);
    szene.zeichneAuswahlMenge(liste);
    const int nachEinem = szene.euklidGeoR3->geoListe.count();
    // The factors 0.9 and 1/0.9 alternate, so the distance swings between two values instead of
    // drifting away over the hundred redraws.
    for (int i = 0; i < 100; ++i) {
        // The viewer moves, so the wireframes are built anew now and then.
        szene.auge.radius *= i % 2 == 0 ? 0.9L : 1 / 0.9L;
        szene.zeichneAuswahlMenge(liste);
    }
    EXPECT_EQ(szene.euklidGeoR3->geoListe.count(), nachEinem);
    // Equality alone would accept text left behind by the first redraw, so the count must also be
    // zero.
    EXPECT_EQ(nachEinem, 0);
}

}  // namespace test_dreiDGeometrieTest
