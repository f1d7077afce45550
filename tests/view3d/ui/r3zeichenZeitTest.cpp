// Drawing a round solid far larger than the picture: every circle of its
// mesh gets a corner per pixel of its radius, up to a bound, and the whole
// mesh a bound of its own, so that the click answers within a second at the
// finest mesh too.

#include "tests/view3d/ui/r3TabFixture.h"

#include "platform/ui/spinedit.h"
#include "tests/rechenUhr.h"
#include "view3d/ui/dreiDFormular.h"

#include <QPushButton>

#include <chrono>
#include <string>

namespace test_r3zeichenZeitTest {

using namespace r3TabPruefung;

// Two concentric spheres of 25-digit radii (about 10^24 pixels) took 1,2 s
// of processor time at the finest mesh (203 meridians, 100 parallels of
// 2000 corners each), 0,3 to 0,5 s at the standard one; a sphere of radius
// 5 keeps its picture.
TEST_F(R3TabFixture, HugeSpheresAtTheFinestMeshAreDrawnWithinTheClick)
{
    const struct {
        const char* r1;
        const char* r2;
    } faelle[] = {{"1234567890123456789012345", "1234567890123456789012344"}, {"5", "4"}};
    for (const bool feinstes : {false, true}) {
        fenster->SpinEditBreitenkreise->setValue(feinstes ? 100 : 10);
        fenster->SpinEditLaengenlinien->setValue(feinstes ? 202 : 50);
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(f.r1) + (feinstes ? ", finest mesh" : ", standard mesh"));
            waehle(TBerechnungR3::berechneZweiKugelnR3);
            for (int n = 1; n <= 2; ++n) {
                const std::string k = "Kugel" + std::to_string(n);
                wahl(("RadioButtonR3" + k + "Mittelpunktsform").c_str());
                for (int c = 0; c < 3; ++c)
                    setzen(("StringGridR3" + k + "Mittelpunkt").c_str(), c, 1, "0");
                tippen(("LabeledEditR3" + k + "Radius").c_str(), n == 1 ? f.r1 : f.r2);
            }
            const auto anfang = RechenUhr::now();
            tab->BitBtnR3Zeichne->click();
            const double sekunden = std::chrono::duration<double>(RechenUhr::now() - anfang).count();
            EXPECT_LE(sekunden, 1.0 * RechenUhr::langsamkeit);
            EXPECT_TRUE(fenster->isVisible());
        }
    }
}

} // namespace test_r3zeichenZeitTest
