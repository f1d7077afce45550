// The space engine's frame: records and enumerations, the point element,
// the error table, the validators of lines and planes, the shared helpers
// and the text forms.

#include "space/vektorR3clss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/services.h"
#include "raumTestHilfen.h"
#include "space/vektorR3Element.h"

namespace test_vektorR3clssTest {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Puts a recorder in place of the services for the length of one test, so that a message the
// engine shows lands in a list the test can read. The engine is built with false and so keeps its
// errors to itself.
class EuklidGeoR3 : public ::testing::Test {
protected:
    // The call installs the recorder and hands back what was installed before. That pointer has to
    // be kept, because TearDown needs it.
    void SetUp() override { vorher = installiereDienste(&recorder); }
    // The earlier services go back in before the members are destroyed, so the installed pointer
    // does not outlive the recorder.
    void TearDown() override { installiereDienste(vorher); }

    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
    TEuklidGeoR3 geo{false};
};

}  // namespace

// ---- records --------------------------------------------------------------------

TEST(RaumRecords, enumerationsKeepTheirOrdinals)
{
    // Each row names the last enumerator of a type and the number of values the type should have.
    // A value added or removed before the last one shifts its ordinal and fails the row.
    // TEbenenArt has 14 values, so enthaelt_nicht_0 must be 13.
    const struct {
        const char* name;
        int letzte;
        int anzahl;
    } faelle[] = {
        {"TEbenenArt", static_cast<int>(TEbenenArt::enthaelt_nicht_0), 14},
        {"TLageStrHgKreisR3", static_cast<int>(TLageStrHgKreisR3::strHgLiegtImInneren), 11},
        {"TLageKugelKreis", static_cast<int>(TLageKugelKreis::kreisBeruehrtKugelVonInnen), 12},
        {"TKegelschnitt", static_cast<int>(TKegelschnitt::keinSchnitt), 10},
        {"TLageDreiEbenen", static_cast<int>(TLageDreiEbenen::keinGemeinsamerSchnitt), 8},
        {"TLageKugelHalbgerade",
         static_cast<int>(TLageKugelHalbgerade::schneidetKugelEinmalUndBeruehrt), 6},
        {"TLageKreisGeradeR3",
         static_cast<int>(TLageKreisGeradeR3::geradeLiegtInEbeneUndIstTangente), 7},
        {"TLageStreckeEbene",
         static_cast<int>(TLageStreckeEbene::streckeSchneidetNichtUndSenkrecht), 5},
        {"TLageKreisEbene", static_cast<int>(TLageKreisEbene::kreisSchraegZurEbene), 5},
        {"TLageHalbgeradeEbene",
         static_cast<int>(TLageHalbgeradeEbene::halbGeradeEchtParallelZurEbene), 4},
        {"TLageZweiEbenen", static_cast<int>(TLageZweiEbenen::ebenenSchneidenSich), 3},
        {"TLageGeradeEbene", static_cast<int>(TLageGeradeEbene::geradeEchtParallelZurEbene), 3},
        {"TLageEbeneKugel", static_cast<int>(TLageEbeneKugel::ebeneBeruehrtKugel), 3},
        {"TPlatonArt", static_cast<int>(TPlatonArt::plIkosaeder), 5},
    };
    for (const auto& f : faelle) {
        // The trace puts the name of the enumeration into a failure message, since the numbers
        // alone would not tell which row failed.
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.letzte, f.anzahl - 1);
    }
    // a few inner values, and one byte each
    EXPECT_EQ(static_cast<int>(TEbenenArt::echtparallel_y_z), 5);
    // The table above cannot notice two inner values that swap places, because the last ordinal
    // stays the same. These spot checks pin some of the inner ones.
    EXPECT_EQ(static_cast<int>(TEbenenArt::enthaelt_0), 12);
    EXPECT_EQ(static_cast<int>(TLageKugelKreis::kreisIstAequator), 9);
    EXPECT_EQ(static_cast<int>(TKegelschnitt::kreisSchnitt), 4);
    EXPECT_EQ(static_cast<int>(TLageDreiEbenen::schneidenSichInEinemPunkt), 6);
    EXPECT_EQ(sizeof(TEbenenArt), 1u);
    EXPECT_EQ(sizeof(TLageKugelKreis), 1u);
    // The way back from number to enumerator must hold as well: 13 is the last ordinal of the 14
    // values.
    EXPECT_EQ(static_cast<TEbenenArt>(13), TEbenenArt::enthaelt_nicht_0);
}

TEST(RaumRecords, pointArraysAreCopiedWithTheRecord)
{
    // Two faces of three corners each, held as arrays inside the record.
    TPrisma prisma{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}};
    TPrisma kopie = prisma;
    // Changing a corner of the copy must leave the original at 0. If the record shared its corners
    // with its copies, the 7 would show up in both.
    kopie.grundFlaeche[0].x = 7;
    EXPECT_EQ(prisma.grundFlaeche[0].x, 0);
    // The comparison has to look into the corner arrays, as one changed x is the only difference
    // between the two.
    EXPECT_NE(kopie, prisma);
}

TEST(RaumRecords, pointElement)
{
    // compare answers 0 for equal coordinates and 2 for the rest of the cases here, whether the
    // other point is larger, almost equal or no point at all.
    const TVektorR3Class a({1, 2, 3});
    const TVektorR3Class gleich({1, 2, 3});
    // Near 3, neighbouring 80-bit numbers lie about 2.2e-19 apart, so adding 1e-18 gives a
    // different value. In double the sum would be 3 again and the test would prove nothing, hence
    // the suffix L.
    const TVektorR3Class fast({1, 2, 3 + 1e-18L});
    const TVektorR3Class groesser({5, 2, 3});
    // An element of another class must compare as different instead of being read as a point.
    const TString fremd("x");
    EXPECT_EQ(a.compare(&gleich), 0);
    EXPECT_EQ(a.compare(&fast), 2);       // no tolerance
    EXPECT_EQ(a.compare(&groesser), 2);   // no order
    EXPECT_EQ(a.compare(&fremd), 2);
    // The caller owns what copy returns, so the unique_ptr takes it over and deletes it at the end
    // of the test.
    std::unique_ptr<TVektorR3Class> kopie(a.copy());
    EXPECT_EQ(kopie->vektorR3, (TVektorR3{1, 2, 3}));
    EXPECT_STREQ(kopie->className(), "TVektorR3Class");
}

// ---- errors -----------------------------------------------------------------

TEST_F(EuklidGeoR3, errorTable)
{
    // Ties each error number to its exact wording. The numbers have gaps, and other tests refer to
    // the errors by number, so renumbering an entry breaks more than this table.
    const struct {
        int nummer;
        const char* text;
    } faelle[] = {
        {1, "Kreise müssen positive Radien haben"},
        {2, "Nicht alle Koeffizienten der linken Seite einer Ebenengleichung dürfen 0 sein"},
        {3, "Der Richtungsvektor einer Geraden darf nicht der Nullvektor sein - bzw. die beiden "
            "Punkte sind identisch"},
        {4, "Die Richtungsvektoren einer Ebene müssen linear unabhängig sein bzw. die drei "
            "Punkte dürfen nicht auf einer Geraden liegen"},
        {6, "Der Normalenvektor darf nicht der Nullvektor sein"},
        {7, "Die angegebenen Daten beschreiben keinen Kreis im R3"},
        {8, "Anfangs- und Endpunkt einer Strecke müssen verschieden sein bzw. weiter "
            "auseinander liegen"},
        {9, "Es muss ein vom Nullvektor verschiedener Vektor angegeben werden"},
        {10, "Die angegebenen Daten beschreiben keinen Kegel im R3"},
        {12, "Der Punkt darf nicht in der Ebene liegen"},
        {13, "Die angegebenen Punkte legen keine/n eindeutige/n Kugel/Kegel fest"},
        {14, "Es dürfen keine identischen Punkte vorkommen"},
        {15, "Grund- und Deckfläche müssen in verschiedenen Ebenen liegen"},
        {18, "Die Pyramidenspitze darf nicht in der Grundfläche liegen"},
        {19, "Grund- und Deckfläche müssen dieselbe Eckenanzahl haben"},
        {20, "Der Mittelpunkt liegt nicht in der durch die Vektoren aufgespannten Ebene"},
        {22, "Die Grund- bzw. Deckfläche muss 3 oder 4 Eckpunkte haben"},
        {23, "3 Eckpunkte liegen auf einer Geraden bzw. Eckpunkte sind identisch"},
        {24, "Grund- bzw. Deckfläche bilden kein Parallelogramm"},
        {25, "Grund- und Deckfläche liegen nicht in echt parallelen Ebenen"},
        {26, "Grund- und Deckfläche sind unterschiedlich groß"},
        {29, "Die Punkte bilden kein Parallelogramm"},
        {30, "Berechnung kann nicht durchgeführt werden"},
        {31, "Die angegebenen Punkte/Vektoren erzeugen keinen Drachen"},
        {40, "Der Punkt liegt auf der Geraden - daher existiert keine eindeutige Lotgerade"},
        {50, "Die Geraden dürfen nicht windschief sein"},
        {51, "Die Geraden dürfen nicht identisch sein"},
        {52, "Der Punkt darf nicht auf der Geraden liegen"},
        {60, "Die angegebenen Koeffizienten definieren keine Kugel"},
        {70, "Es existiert keine Winkelhalbierende, da die Geraden identisch oder echt parallel "
             "sind"},
        {80, "Es existiert keine winkelhalbierende Ebene, da die Ebenen identisch oder echt "
             "parallel sind"},
        {90, "Die Kugelmittelpunkte müssen verschieden sein"},
        {100, "Der Kegel ist nicht gerade"},
        {200, "Es müssen mindestens 2 Vektoren angegeben werden"},
        {201, "Es müssen mindestens 3 Punkte angegeben werden"},
        {202, "Die Anzahl der Ecken muss positiv sein"},
        {210, "Die Geraden schneiden sich nicht"},
        {220, "Der Punkt muss innerhalb der Kugel liegen und vom Kugelmittelpunkt verschieden "
              "sein"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nummer);
        EXPECT_EQ(TEuklidGeoR3::fehlerText(f.nummer), f.text);
    }
    // Numbers below the first entry, in gaps of the table and above the last entry. The 0 matters
    // to the validator test, which looks up its expected text with 0 when the input is valid.
    for (int ohneText : {-1, 0, 5, 11, 21, 27, 99, 221, 1000})
        EXPECT_EQ(TEuklidGeoR3::fehlerText(ohneText), "") << ohneText;
}

TEST_F(EuklidGeoR3, fehlerAnzeigenSetsTheTextAndShowsItOnlyWhenAsked)
{
    EXPECT_EQ(geo.errorText, "");
    // This engine was built with false: the text is stored in errorText, but the recorder must
    // stay empty.
    geo.fehlerAnzeigen(60);
    EXPECT_EQ(geo.errorText, "Die angegebenen Koeffizienten definieren keine Kugel");
    EXPECT_THAT(recorder.meldungen, IsEmpty());
    geo.fehlerAnzeigen(5);  // no text: nothing changes
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(60));

    // Built with true, the engine also shows the error through the installed services, which are
    // the recorder here.
    TEuklidGeoR3 zeigend(true);
    zeigend.fehlerAnzeigen(9);
    // Number 11 has no text, so it must not produce a message. The list below therefore holds just
    // the one for 9.
    zeigend.fehlerAnzeigen(11);
    EXPECT_THAT(recorder.meldungen, ElementsAre(TEuklidGeoR3::fehlerText(9)));
    // Errors go to errorText and to the message, not into the list that takes the worked steps of
    // a calculation.
    EXPECT_THAT(zeilen(zeigend.geoListe), IsEmpty());
}

// ---- validators -------------------------------------------------------------

TEST_F(EuklidGeoR3, validators)
{
    using Pruefung = std::function<bool(TEuklidGeoR3&)>;
    // Each row holds a call and the error number it should leave. The std::function wrapper lets
    // checks of lines and of planes in three forms share one table. A direction of length 1e-17
    // still counts as valid, only the null vector is refused. The directions (1, 2, 3) and (-2,
    // -4, -6) differ by the factor -2, so they span no plane and give error 4.
    const struct {
        const char* name;
        Pruefung pruefung;
        int fehler;  // 0: valid
    } faelle[] = {
        {"line", [](auto& g) { return g.istGerade({{1, 2, 3}, {0, 0, 1e-15L}}); }, 0},
        {"null direction", [](auto& g) { return g.istGerade({{1, 2, 3}, {0, 0, 0}}); }, 3},
        {"tiny direction", [](auto& g) { return g.istGerade({{1, 2, 3}, {1e-17L, 0, 0}}); }, 0},
        {"plane c", [](auto& g) { return g.istEbene(TEbeneInKoordinaten{0, 0, 2, 1}); }, 0},
        {"plane a", [](auto& g) { return g.istEbene(TEbeneInKoordinaten{-1, 0, 0, 0}); }, 0},
        {"no plane", [](auto& g) { return g.istEbene(TEbeneInKoordinaten{0, 0, 0, 4}); }, 2},
        // Coefficients as given are zero only when they are 0, at any size.
        {"tiny plane",
         [](auto& g) { return g.istEbene(TEbeneInKoordinaten{1e-17L, 0, -1e-17L, 0}); }, 0},
        {"plane of 1E-301", [](auto& g) { return g.istEbene(TEbeneInKoordinaten{1e-301L, 0, 0, 0}); }, 0},
        {"parameter plane",
         [](auto& g) { return g.istEbene(TEbeneR3{{1, 1, 1}, {1, 0, 0}, {1, 1, 0}}); }, 0},
        {"parallel directions",
         [](auto& g) { return g.istEbene(TEbeneR3{{1, 1, 1}, {1, 2, 3}, {-2, -4, -6}}); }, 4},
        {"null direction 2",
         [](auto& g) { return g.istEbene(TEbeneR3{{1, 1, 1}, {1, 2, 3}, {0, 0, 0}}); }, 4},
        {"hesse", [](auto& g) { return g.istEbeneInHesseForm({{0, 3, 0}, {1, 1, 1}}); }, 0},
        {"hesse null normal",
         [](auto& g) { return g.istEbeneInHesseForm({{0, 0, 0}, {1, 1, 1}}); }, 6},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // A successful check does not reset errorText, so without this line the text of a failed
        // row would still stand when the next valid row is tested.
        geo.errorText.clear();
        // One comparison covers both directions: the check must return true exactly when the row
        // expects no error.
        EXPECT_EQ(f.pruefung(geo), f.fehler == 0);
        EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(f.fehler));
    }
    EXPECT_THAT(zeilen(geo.geoListe), IsEmpty());

    // a successful test leaves an earlier error as it was
    geo.istGerade({{0, 0, 0}, {0, 0, 0}});
    // The first call fails with error 3 and the second succeeds, yet the text of the first
    // remains. Whoever calls a validator must go by its return value, or clear errorText
    // beforehand.
    geo.istGerade({{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(3));
}

// ---- helpers ------------------------------------------------------------------

TEST_F(EuklidGeoR3, endPointsAndDirections)
{
    // s1 and s2 meet in (1, 1, 1), the end of one and the start of the other. s1 and s3 meet in
    // (0, 0, 0), the start of one and the end of the other. s4 touches none of them.
    const TPunktePaarR3 s1{{0, 0, 0}, {1, 1, 1}};
    const TPunktePaarR3 s2{{1, 1, 1}, {2, 0, 0}};
    const TPunktePaarR3 s3{{5, 5, 5}, {0, 0, 0}};
    const TPunktePaarR3 s4{{7, 7, 7}, {8, 8, 8}};
    // 1 + 1e-17 is a different 80-bit number from 1, as the spacing there is about 1.1e-19. The
    // check for an end point thus allows a small deviation, unlike the compare of the point
    // element.
    EXPECT_TRUE(geo.istEckpunkt({1, 1, 1 + 1e-17L}, s1));
    // The midpoint lies on the segment but is not one of its ends.
    EXPECT_FALSE(geo.istEckpunkt({0.5L, 0.5L, 0.5L}, s1));

    TVektorR3 p{9, 9, 9};
    EXPECT_TRUE(geo.habenGemeinsamenEckpunkt(s1, s2, p));
    EXPECT_EQ(p, (TVektorR3{1, 1, 1}));
    EXPECT_TRUE(geo.habenGemeinsamenEckpunkt(s1, s3, p));
    EXPECT_EQ(p, (TVektorR3{0, 0, 0}));
    // Set back to a value that is no end point, so that the check after the failed search can show
    // that p was left untouched.
    p = {9, 9, 9};
    EXPECT_FALSE(geo.habenGemeinsamenEckpunkt(s1, s4, p));
    EXPECT_EQ(p, (TVektorR3{9, 9, 9}));

    // Same direction means a positive multiple: (2, 4, 6) is 2 times (1, 2, 3), while the factor
    // -2 gives the opposite direction. The null vector has no direction, whichever argument it is.
    EXPECT_TRUE(geo.gleicheRichtung({2, 4, 6}, {1, 2, 3}));
    EXPECT_FALSE(geo.gleicheRichtung({-2, -4, -6}, {1, 2, 3}));
    EXPECT_FALSE(geo.gleicheRichtung({2, 4, 7}, {1, 2, 3}));
    EXPECT_FALSE(geo.gleicheRichtung({0, 0, 0}, {1, 2, 3}));
    EXPECT_FALSE(geo.gleicheRichtung({1, 2, 3}, {0, 0, 0}));
    EXPECT_THAT(zeilen(geo.geoListe), IsEmpty());
}

TEST_F(EuklidGeoR3, lagePunktStrecke)
{
    // From A to B the vector d1 is (2, 2, 0), and the rows follow from d2 = P - A. For P = (2, 1,
    // 0), d2 = (1, 1, 0) and t = 0.5, on the segment. For P = (-1, -2, 0), d2 = (-2, -2, 0) and t
    // = -1, on the line but outside. For P = (2, 1, 1), d2 = (1, 1, 1) is no multiple of d1. Both
    // ends, t = 0 and t = 1, belong to the segment.
    const TPunktePaarR3 strecke{{1, 0, 0}, {3, 2, 0}};
    const struct {
        TVektorR3 p;
        TPunktLage lage;
        const char* letzteZeile;
    } faelle[] = {
        {{1, 0, 0}, TPunktLage::liegtAuf,
         "Da d2=t*d1 und der Faktor t (=0) eine Zahl zwischen 0 und 1 (einschließlich) ist, "
         "liegt der Punkt P auf der Strecke."},
        {{3, 2, 0}, TPunktLage::liegtAuf,
         "Da d2=t*d1 und der Faktor t (=1) eine Zahl zwischen 0 und 1 (einschließlich) ist, "
         "liegt der Punkt P auf der Strecke."},
        {{2, 1, 0}, TPunktLage::liegtAuf,
         "Da d2=t*d1 und der Faktor t (=0,5) eine Zahl zwischen 0 und 1 (einschließlich) ist, "
         "liegt der Punkt P auf der Strecke."},
        {{-1, -2, 0}, TPunktLage::liegtNichtAuf,
         "Zwar ist d2=t*d1, aber da der Faktor t (=-1) keine Zahl zwischen 0 und 1 "
         "(einschließlich) ist, liegt der Punkt P nicht auf der Strecke."},
        {{2, 1, 1}, TPunktLage::liegtNichtAuf,
         "Da d1 und d2 keine Vielfache voneinander sind, liegt der Punkt P nicht auf der "
         "Strecke."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.vektorToStr(f.p));
        // Cleared so that the four lines counted below come from this call alone.
        geo.geoListe.clear();
        EXPECT_EQ(geo.lagePunktStrecke(f.p, "P", strecke, "A", "B"), f.lage);
        const auto z = zeilen(geo.geoListe);
        // ASSERT and not EXPECT, because it leaves the test at once, and back() on an empty list
        // would be undefined.
        ASSERT_EQ(z.size(), 4u);
        EXPECT_EQ(z.back(), f.letzteZeile);
    }
    geo.geoListe.clear();
    geo.lagePunktStrecke({2, 1, 0}, "P", strecke, "A", "B");
    // The fourth line is left open here, since the loop above has already compared it for the same
    // point.
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("Bestimmung der Lage des Punktes P=(2; 1; 0) bzgl. der Strecke mit "
                            "den Endpunkten A=(1; 0; 0) und B=(3; 2; 0)",
                            "d1 = (2; 2; 0) ist der Vektor von A nach B.",
                            "d2 = (1; 1; 0) ist der Vektor von A nach P", testing::_));

    // A segment whose ends coincide holds only that point.
    const TPunktePaarR3 punkt{{1, 1, 1}, {1, 1, 1}};
    // With A = B the vector d1 is the null vector and there is no factor t to work out, so this
    // case is decided by whether P equals that one point.
    EXPECT_EQ(geo.lagePunktStrecke({1, 1, 1}, "P", punkt, "A", "B"), TPunktLage::liegtAuf);
    EXPECT_EQ(geo.lagePunktStrecke({2, 1, 1}, "P", punkt, "A", "B"), TPunktLage::liegtNichtAuf);
}

TEST_F(EuklidGeoR3, ortsVektorDerEbene)
{
    // The point is where the plane meets the axis of the first coefficient that is not 0, with the
    // other two coordinates 0. 2x + 4y + 6z = 8 gives x = 8 / 2 = 4, a plane without x gives y = 8
    // / -4 = -2, and 0.5z = 3 gives z = 6.
    const struct {
        TEbeneInKoordinaten e;
        TVektorR3 p;
    } faelle[] = {
        {{2, 4, 6, 8}, {4, 0, 0}},
        {{0, -4, 6, 8}, {0, -2, 0}},
        {{0, 0, 0.5L, 3}, {0, 0, 6}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.ebeneToStr(f.e));
        EXPECT_EQ(geo.ortsVektorDerEbene(f.e), f.p);
    }
    // The list is not cleared within the loop, so the headings of all three calls stand one after
    // the other.
    EXPECT_THAT(ueberschriften(geo.geoListe),
                ElementsAre("Bestimmung eines Ortsvektors einer Ebene in Koordinatenform",
                            "Bestimmung eines Ortsvektors einer Ebene in Koordinatenform",
                            "Bestimmung eines Ortsvektors einer Ebene in Koordinatenform"));
    EXPECT_EQ(zeilen(geo.geoListe).back(), "Ergebnis: (0; 0; 6)");

    // no plane: error 2, no division by zero, no text
    geo.geoListe.clear();
    // The null vector is also a proper answer for a plane through the origin, so the result alone
    // does not reveal the failure.
    EXPECT_EQ(geo.ortsVektorDerEbene({0, 0, 0, 3}), (TVektorR3{0, 0, 0}));
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(2));
    EXPECT_THAT(zeilen(geo.geoListe), IsEmpty());
}

// ---- text forms ---------------------------------------------------------------

TEST_F(EuklidGeoR3, planeEquations)
{
    // A term with coefficient 0 is left out and a factor of 1 is not written. The first term shown
    // has no plus sign, as in y -z = 0. If x is missing and the next term is negative, the blank
    // before its minus stays, as in the rows that begin with a space.
    const struct {
        TEbeneInKoordinaten e;
        const char* text;
    } faelle[] = {
        {{2, -1, 0, 4}, "2*x -y = 4"},
        {{0, 1, -1, 0}, "y -z = 0"},
        {{-1, 0, 2.5L, 1}, "-x +2,5*z = 1"},
        {{1, 1, 1, -3}, "x +y +z = -3"},
        {{0, 0, 3, 0}, "3*z = 0"},
        {{0, 0, 1, 2}, "z = 2"},
        {{0, -1, 0, 2}, " -y = 2"},
        {{0, -2, 0, 2}, " -2*y = 2"},
        {{3, -2, -0.5L, 0.25L}, "3*x -2*y -0,5*z = 0,25"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(geo.ebeneToStr(f.e), f.text);
    }
    // With decimals a, b, c are rounded, d keeps the general format.
    EXPECT_EQ(geo.ebeneToStr(TEbeneInKoordinaten{1.0L / 3, 2, -1.0L / 3, 1.0L / 3}, 2),
              "0,33*x +2*y -0,33*z = " + floatToDezimalStr(1.0L / 3));
}

TEST_F(EuklidGeoR3, sphereEquations)
{
    // The first number is the common factor of the three squares, then come those of x, y and z,
    // and last the right side. A factor of 1 or -1 leaves only the sign at the squares. With two
    // decimals 0.125, a tie that binary holds exactly, becomes 0,13 and not 0,12.
    const struct {
        TKugelInKoordinaten k;
        const char* text;
    } faelle[] = {
        {{1, -2, 0, 4, 5}, "x^2+y^2+z^2 -2*x +4*z = 5"},
        {{-1, 1, -1, 0, 0}, "-x^2-y^2-z^2 +x -y = 0"},
        {{2, 0, 0, 1, 3}, "2*x^2+2*y^2+2*z^2 +z = 3"},
        {{-2, 0, 0, 0, 3}, "-2*x^2-2*y^2-2*z^2 = 3"},
        {{1, 0.125L, 0, 0, 1}, "x^2+y^2+z^2 +0,13*x = 1"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(geo.kugelToStr(f.k, 2), f.text);
    }
}

TEST_F(EuklidGeoR3, figureTexts)
{
    // The letters passed in name the parameters of the text. Without a number of decimals 0.5
    // appears as 0,5. With one, values are rounded but not padded with zeros: at two decimals 1/3
    // becomes 0,33 while 1 stays 1.
    const TGeradeR3 g{{1, 2, 3}, {0.5L, -1, 0}};
    EXPECT_EQ(geo.geradeToStr(g, 't'), "(x;y;z)=(1; 2; 3)+t*(0,5; -1; 0)");
    EXPECT_EQ(geo.geradeToStr(TGeradeR3{{1.0L / 3, 0, 0}, {1, 1, 1}}, 'r', 2),
              "(x;y;z)=(0,33; 0; 0)+r*(1; 1; 1)");

    const TEbeneR3 e{{1, 0, 0}, {1.0L / 3, 1, 0}, {0, 0, 1}};
    EXPECT_EQ(geo.ebeneToStr(e, 'r', 's', 3),
              "(x;y;z)=(1; 0; 0)+r*(0,333; 1; 0)+s*(0; 0; 1)");
    EXPECT_EQ(geo.ebeneToStr(TEbeneR3{{0, 0, 0}, {1, 0, 0}, {0, 2, 0}}, 'u', 'v'),
              "(x;y;z)=(0; 0; 0)+u*(1; 0; 0)+v*(0; 2; 0)");
    // The normal vector comes first and the point on the plane second, in the record as in the
    // text.
    EXPECT_EQ(geo.ebeneToStr(TEbeneInHesseForm{{2, 4, 6}, {4, 0, 1.0L / 3}}, 2),
              "(2; 4; 6)*(x-(4; 0; 0,33))=0");

    // A circle carries its plane, so its text ends with the parameter form of that plane, and the
    // two letters and the number of decimals apply there too.
    const TKreisR3 k{{{1, 1, 1}, {1, 0, 0}, {0, 1, 0}}, {1, 1, 1}, 2.5L};
    EXPECT_EQ(geo.kreisToStr(k, 'k', 'l', 1),
              "Kreismittelpunkt: (1; 1; 1); Kreisradius: 2,5; Kreisebene: "
              "(x;y;z)=(1; 1; 1)+k*(1; 0; 0)+l*(0; 1; 0)");
    EXPECT_EQ(geo.kugelToStr(TKugel{{0.125L, 0, -1}, 3}, 2),
              "Kugelmittelpunkt: (0,13; 0; -1); Kugelradius: 3");
    EXPECT_EQ(geo.streckeToStr({{1.0L / 3, 0, 0}, {0, 2.0L / 3, 1}}, 3),
              "[(0,333; 0; 0);(0; 0,667; 1)]");
    // Building a text must not add lines to the list of worked steps.
    EXPECT_THAT(zeilen(geo.geoListe), IsEmpty());
}

}  // namespace test_vektorR3clssTest
