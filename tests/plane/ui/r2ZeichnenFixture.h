#pragma once

// The fixture of the drawing tests: the plane-geometry tab drawing on a
// drawing sheet that shows only its objects (no grid, no axes), with the
// colours found where the sheet maps a point and the draw list's classes
// and point names.

#include "tests/plane/ui/r2TabFixture.h"

#include "plane/ui/zweiDFormular.h"

#include <QCheckBox>
#include <QLineEdit>

#include <set>
#include <string>
#include <vector>

namespace r2TabTest {

class R2ZeichnenTest : public R2TabTest {
protected:
    void SetUp() override
    {
        R2TabTest::SetUp();
        tab.zeichenblattSetzen(&form);
        // Only the objects on the picture: no grid, no axes.
        form.CheckBoxGitterlinien->setChecked(false);
        form.CheckBoxAchsen->setChecked(false);
    }

    void zeichne() { tab.BitBtnR2Zeichne->click(); }

    int px(long double x) const { return form.ansicht().xKoordinateToXPixel(x); }
    int py(long double y) const { return form.ansicht().yKoordinateToYPixel(y); }
    // The colours within one pixel of where the sheet maps (x; y).
    std::set<TColor> farbenBei(long double x, long double y) const
    {
        std::set<TColor> f;
        for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i)
                f.insert(form.bild().canvas.pixel(px(x) + i, py(y) + j));
        return f;
    }
    bool farbeBei(long double x, long double y, TColor farbe) const { return farbenBei(x, y).count(farbe) > 0; }
    bool leerBei(long double x, long double y) const { return farbenBei(x, y) == std::set<TColor>{clWhite}; }

    // The class names of the draw list, first to last.
    std::vector<std::string> klassen()
    {
        std::vector<std::string> k;
        TListe& l = form.r2Liste;
        for (l.reset(); !l.endpos(); l.advance())
            k.emplace_back(l.getElem()->className());
        return k;
    }
    // The names of the points in the draw list, first to last.
    std::vector<std::string> punktNamen()
    {
        std::vector<std::string> n;
        TListe& l = form.r2Liste;
        for (l.reset(); !l.endpos(); l.advance())
            if (const auto* p = dynamic_cast<const TTPunkt*>(l.getElem()))
                n.push_back(p->punkt.punktname);
        return n;
    }

    TForm2D form;
};

} // namespace r2TabTest
