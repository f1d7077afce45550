#pragma once

// The legends of the solids that the 3D window writes in the top right
// corner of the picture: which letters stand for which quantity.

#include <string>
#include <vector>

enum class TLegende3D {
    keine, wuerfel, quader, prisma, pyramide, rPyramide, pyramidenStumpf, rStumpf, zylinder,
    kegel, kegelStumpf, kugel, segmentSektor, zone, tetraeder, hexaeder, oktaeder, dodekaeder,
    ikosaeder,
    // The legend of the solid in the scene's platonic slot (the scene
    // chooses one of the five above).
    platonischerKoerper
};

// The lines of a legend in order (trailing blanks belong to the text);
// none for keine and platonischerKoerper.
const std::vector<std::string>& legendenZeilen(TLegende3D legende);
