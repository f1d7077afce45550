// The plane sections of a right cone: every kind of section, what an
// infinite double cone would give where the finite cone is missed, the
// three forms of the plane, and the refusal of an oblique cone.

#include "space/vektorR3clss.h"

#include <cmath>
#include <numbers>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "raumTestHilfen.h"

namespace test_vektorR3clss_kegelSchnittTest {

using ::testing::Contains;
using ::testing::IsEmpty;

namespace {

// Cuts one fixed cone with a table of planes and checks both the kind of section returned and the
// five out-parameters. The fixture holds those parameters and resets them before a call, so that a
// value left unwritten shows up as a marker. The first test runs the whole table in three forms of
// the plane; the others pick rows by index or write their own planes. The last two tests look at
// the worked text and at the oblique cone, which must leave the parameters untouched.
constexpr long double pi = std::numbers::pi_v<long double>;
// Written into the out-parameters before each call, to see which are left.
constexpr TKegelschnitt unberuehrt = TKegelschnitt::kantenSchnitt;

// Base circle of radius 1 in z = 0 around the origin, apex (0; 0; 1): half
// the opening angle is 45 degrees.
const TKegel kegel{{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 0, 0}, 1}, {0, 0, 1}};

struct Fall {
    const char* name;
    TEbeneR3 ebene;
    TKegelschnitt schnitt;
    TKegelschnitt zusatzInfo;  // unberuehrt where it must not be written
    // Sharing a point with the circle does not decide this flag: x = 1 and the generator plane
    // both meet it just at (1; 0; 0), yet the first expects false and the second true.
    bool ebeneSchneidetKreis;
};

// Rows 0 and 1 are also used by index further down, so new rows belong at the end. On the cone the
// distance from the axis is 1 - z. For z = 0.25 + 0.5x this gives x = 0.5 and x = -1.5, the latter
// at z = -0.5 below the base, so an arc remains; for z = 0.5 + 0.1x both ends lie above z = 0 and
// the ellipse is whole.
const Fall faelle[] = {
    {"z = 0.5", {{0, 0, 0.5L}, {1, 0, 0}, {0, 1, 0}}, TKegelschnitt::kreisSchnitt, unberuehrt, false},
    {"z = 2", {{0, 0, 2}, {1, 0, 0}, {0, 1, 0}}, TKegelschnitt::keinSchnitt, TKegelschnitt::kreisSchnitt, false},
    {"z = 1", {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, TKegelschnitt::spitzenSchnitt, unberuehrt, false},
    {"base plane", {{3, 3, 0}, {1, 1, 0}, {0, 1, 0}}, TKegelschnitt::kreisSchnitt, unberuehrt, true},
    {"x = 1", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, TKegelschnitt::beruehrtGrundkreis, unberuehrt, false},
    {"generator", {{0, 0, 1}, {0, 1, 0}, {1, 0, -1}}, TKegelschnitt::kantenSchnitt, unberuehrt, true},
    {"x = 0", {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}}, TKegelschnitt::doppelStreckenSchnitt, unberuehrt, true},
    {"apex only", {{0, 0, 1}, {1, 0, 0.1L}, {0, 1, 0}}, TKegelschnitt::spitzenSchnitt, unberuehrt, false},
    {"x = 0.5", {{0.5L, 0, 0}, {0, 1, 0}, {0, 0, 1}}, TKegelschnitt::hyperbelSchnitt, unberuehrt, true},
    {"x = 2", {{2, 0, 0}, {0, 1, 0}, {0, 0, 1}}, TKegelschnitt::keinSchnitt, TKegelschnitt::hyperbelSchnitt, false},
    {"parabola", {{0.5L, 0, 0}, {0, 1, 0}, {-1, 0, 1}}, TKegelschnitt::parabelSchnitt, unberuehrt, true},
    {"parabola missed", {{2, 0, 0}, {0, 1, 0}, {-1, 0, 1}}, TKegelschnitt::keinSchnitt, TKegelschnitt::parabelSchnitt, false},
    {"z = 0.5 + 0.1x", {{0, 0, 0.5L}, {1, 0, 0.1L}, {0, 1, 0}}, TKegelschnitt::ellipsenSchnitt, unberuehrt, false},
    {"z = 0.25 + 0.5x", {{0, 0, 0.25L}, {1, 0, 0.5L}, {0, 1, 0}}, TKegelschnitt::ellipsenBogenSchnitt, unberuehrt, true},
    {"z = 3 + 0.1x", {{0, 0, 3}, {1, 0, 0.1L}, {0, 1, 0}}, TKegelschnitt::keinSchnitt, TKegelschnitt::ellipsenSchnitt, false},
};

class EuklidGeoR3KegelSchnitt : public ::testing::Test {
protected:
    TEuklidGeoR3 geo{false};

    // Both angles are expected to be 0 or more, so -1 shows that a call wrote nothing.
    long double neigung = -1;
    long double oeffnung = -1;
    TKegelschnitt zusatzInfo = unberuehrt;
    bool schneidetKreis = false;
    TPunktePaarR3 punkte{{9, 9, 9}, {9, 9, 9}};

    template <class TEbene>
    TKegelschnitt schneiden(const TKegel& k, const TEbene& e)
    {
        neigung = oeffnung = -1;
        zusatzInfo = unberuehrt;
        // Flips the flag instead of setting a fixed value: a call that does not write it leaves
        // the opposite of the previous result, which shows as soon as the next form of the same
        // plane is tested.
        schneidetKreis = !schneidetKreis;
        punkte = {{9, 9, 9}, {9, 9, 9}};
        return geo.schnittKegelEbene(k, e, neigung, oeffnung, zusatzInfo, schneidetKreis, punkte);
    }
};

}  // namespace

TEST_F(EuklidGeoR3KegelSchnitt, everyKindOfSectionInAllThreeForms)
{
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TVektorR3 n = geo.normalenVektor(f.ebene);
        // The right-hand side is n * p for the plane's point p, so the equation describes the same
        // plane for any length of n; for z = 0.5 and n = (0; 0; 1) it is 0.5.
        const TEbeneInKoordinaten koordinaten{n.x, n.y, n.z, geo.skalarProdukt(n, f.ebene.ortsVektor)};
        const TEbeneInHesseForm hesse{n, f.ebene.ortsVektor};
        for (int form = 0; form < 3; ++form) {
            SCOPED_TRACE(form);
            geo.errorText.clear();
            const TKegelschnitt s = form == 0   ? schneiden(kegel, f.ebene)
                                    : form == 1 ? schneiden(kegel, koordinaten)
                                                : schneiden(kegel, hesse);
            EXPECT_EQ(s, f.schnitt);
            EXPECT_EQ(zusatzInfo, f.zusatzInfo);
            EXPECT_EQ(schneidetKreis, f.ebeneSchneidetKreis);
            // Half the opening angle depends on the cone alone, atan(1 / 1), so it is the same for
            // all rows.
            EXPECT_NEAR(double(oeffnung), double(pi / 4), 1e-15);
            EXPECT_GE(neigung, 0);
            EXPECT_EQ(geo.errorText, "");
        }
    }
}

TEST_F(EuklidGeoR3KegelSchnitt, anglesAndPoints)
{
    // A circle parallel to the base: its centre twice.
    schneiden(kegel, faelle[0].ebene);
    erwartePunkt(punkte.punkt1, {0, 0, 0.5L}, 1e-15);
    erwartePunkt(punkte.punkt2, {0, 0, 0.5L}, 1e-15);
    EXPECT_NEAR(double(neigung), double(pi / 2), 1e-15);

    // The plane x = 0.5 runs along the axis and cuts the base circle at y = ±sqrt(0.75).
    schneiden(kegel, TEbeneR3{{0.5L, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    EXPECT_NEAR(double(neigung), 0, 1e-15);
    // At x = 0.5 the unit circle gives y^2 = 1 - 0.25. The absolute value and the zero sum leave
    // open which of the two points comes first.
    EXPECT_NEAR(double(std::fabs(punkte.punkt1.y)), std::sqrt(0.75), 1e-15);
    EXPECT_NEAR(double(punkte.punkt1.y + punkte.punkt2.y), 0, 1e-15);
    EXPECT_NEAR(double(punkte.punkt1.x), 0.5, 1e-15);

    // The parabola: the plane parallel to a generator meets the axis at 45 degrees.
    schneiden(kegel, TEbeneR3{{0.5L, 0, 0}, {0, 1, 0}, {-1, 0, 1}});
    EXPECT_NEAR(double(neigung), double(pi / 4), 1e-15);
}

TEST_F(EuklidGeoR3KegelSchnitt, workedText)
{
    geo.geoListe.clear();
    // This is the table's z = 0.5 + 0.1x, the whole ellipse, written in coordinates.
    schneiden(kegel, TEbeneInKoordinaten{-0.1L, 0, 1, 0.5L});
    const auto u = ueberschriften(geo.geoListe);
    ASSERT_GE(u.size(), 2u);
    EXPECT_EQ(u[0], "Bestimmung des Schnitts zwischen einem Kegel und einer Ebene in Koordinatenform");
    // The text of the coordinate form also contains the heading of the parameter form.
    EXPECT_THAT(u, Contains("Bestimmung des Schnitts zwischen einem Kegel und einer Ebene in Parameterform"));
    const auto z = zeilen(geo.geoListe);
    EXPECT_EQ(z.back(), "Da die Verbindungsstrecke zwischen Mittelpunkt des Kegelgrundkreises und der "
                        "Kegelspitze die Ebene schneidet, schneiden sich Ebene und Kegel in einer Ellipse.");
    EXPECT_THAT(z, Contains("Parameterform der 2. Ebene: (x;y;z)=(0; 0; 0) + k*(1; 0; 0) + l*(0; 1; 0)"));

    geo.geoListe.clear();
    schneiden(kegel, faelle[1].ebene);
    EXPECT_EQ(zeilen(geo.geoListe).back(),
              "Da die Verbindungsstrecke zwischen Mittelpunkt des Kegelgrundkreises und der Kegelspitze "
              "die Ebene nicht schneidet, schneiden sich Ebene und Kegel nicht. Bei einem unendlichen "
              "Doppelkegel wäre der Schnitt ein Kreis.");
}

TEST_F(EuklidGeoR3KegelSchnitt, obliqueConeIsRefused)
{
    const TKegel schief{kegel.grundkreis, {0.5L, 0, 1}};
    geo.geoListe.clear();
    schneidetKreis = true;
    // Called directly because schneiden would reset the parameters and flip the flag set just
    // above.
    EXPECT_EQ(geo.schnittKegelEbene(schief, faelle[0].ebene, neigung, oeffnung, zusatzInfo,
                                    schneidetKreis, punkte),
              TKegelschnitt::keinSchnitt);
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(100));
    EXPECT_THAT(zeilen(geo.geoListe), IsEmpty());
    // Nothing is written.
    EXPECT_EQ(neigung, -1);
    EXPECT_EQ(oeffnung, -1);
    EXPECT_EQ(zusatzInfo, unberuehrt);
    EXPECT_TRUE(schneidetKreis);
    EXPECT_EQ(punkte, (TPunktePaarR3{{9, 9, 9}, {9, 9, 9}}));
}

}  // namespace test_vektorR3clss_kegelSchnittTest
