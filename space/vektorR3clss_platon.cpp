// TEuklidGeoR3: the wireframes of the five platonic solids: their vertices
// and their edges as lists of points, for the 3D window. No text, no
// errors, no validation: an edge length of 0 gives coinciding points, a
// negative one the point reflection of the solid through its centre.

#include "space/vektorR3clss.h"

#include <array>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "space/vektorR3Element.h"

namespace {

// An edge between the vertices i and j, counted from 1 as in the tables.
using Kante = std::pair<int, int>;

constexpr std::array<Kante, 6> tetraederKanten = {{{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}};

constexpr std::array<Kante, 12> hexaederKanten = {{{1, 2}, {1, 3}, {1, 5}, {2, 4}, {2, 6}, {3, 4},
                                                   {3, 7}, {4, 8}, {5, 6}, {5, 7}, {6, 8}, {7, 8}}};

constexpr std::array<Kante, 12> oktaederKanten = {{{1, 2}, {1, 3}, {1, 5}, {1, 6}, {2, 4}, {2, 5},
                                                   {2, 6}, {3, 4}, {3, 5}, {3, 6}, {4, 5}, {4, 6}}};

constexpr std::array<Kante, 30> ikosaederKanten = {
    {{1, 3},  {1, 5},  {1, 7},  {1, 9},  {1, 11}, {2, 4},  {2, 6},  {2, 8},  {2, 9},  {2, 11},
     {3, 5},  {3, 7},  {3, 10}, {3, 12}, {4, 6},  {4, 8},  {4, 10}, {4, 12}, {5, 6},  {5, 9},
     {5, 10}, {6, 9},  {6, 10}, {7, 8},  {7, 11}, {7, 12}, {8, 11}, {8, 12}, {9, 11}, {10, 12}}};

// Face by face: the pentagons 1-2-4-7-3, 2-5-8-6-1, ..., then the edges
// that close the faces towards the top.
constexpr std::array<Kante, 30> dodekaederKanten = {
    {{1, 2},   {2, 4},   {4, 7},   {7, 3},   {3, 1},   {2, 5},   {5, 8},   {8, 6},
     {6, 1},   {4, 9},   {9, 10},  {10, 5},  {6, 11},  {11, 12}, {12, 3},  {7, 13},
     {8, 14},  {9, 16},  {10, 17}, {11, 18}, {12, 15}, {13, 16}, {16, 20}, {20, 19},
     {19, 15}, {15, 13}, {20, 17}, {17, 14}, {14, 18}, {18, 19}}};

// The golden-ratio constant g = 2c/(sqrt(5) - 1) of the icosahedron and
// the dodecahedron, c = s/2.
long double goldenesHalbes(long double c)
{
    return 2 * c / (std::sqrt(5.0L) - 1);
}

// Appends the vertices (shifted by m unless m is the null vector) to
// pListe and returns the new list of the edges' end points.
std::unique_ptr<TListe> drahtModell(const TEuklidGeoR3& geo, std::vector<TVektorR3> ecken,
                                    std::span<const Kante> kanten, const TVektorR3& m,
                                    TListe& pListe)
{
    if (!geo.istNullVektor(m))
        for (TVektorR3& ecke : ecken)
            ecke = geo.vektorSumme(ecke, m);
    const auto anfuegen = [](TListe& liste, const TVektorR3& p) {
        auto element = std::make_unique<TVektorR3Class>(p);
        // A full list refuses the element; then it is freed here.
        if (liste.insertLast(element.get()))
            element.release();
    };
    for (const TVektorR3& ecke : ecken)
        anfuegen(pListe, ecke);
    auto kantenListe = std::make_unique<TListe>();
    for (const auto& [i, j] : kanten) {
        anfuegen(*kantenListe, ecken[static_cast<std::size_t>(i - 1)]);
        anfuegen(*kantenListe, ecken[static_cast<std::size_t>(j - 1)]);
    }
    return kantenListe;
}

}  // namespace

std::unique_ptr<TListe> TEuklidGeoR3::erzeugeTetraederListe(const TPlatonKoerper& pl,
                                                            TListe& pliste) const
{
    // Base in the plane z = -e, apex on the z axis; the origin is the centre.
    const long double c = pl.seite / 2;
    const long double d = std::sqrt(3.0L) * pl.seite / 3;
    const long double e = std::sqrt(6.0L) * pl.seite / 12;
    return drahtModell(*this, {{-c, -d / 2, -e}, {c, -d / 2, -e}, {0, d, -e}, {0, 0, 3 * e}},
                       tetraederKanten, pl.mittelpunkt, pliste);
}

std::unique_ptr<TListe> TEuklidGeoR3::erzeugeHexaederListe(const TPlatonKoerper& pl,
                                                           TListe& pListe) const
{
    // Vertex i + 1 takes its signs from the binary digits of i: x from the
    // 4s, y from the 2s, z from the 1s digit, 0 meaning -c.
    const long double c = pl.seite / 2;
    std::vector<TVektorR3> ecken;
    for (int i = 0; i < 8; ++i)
        ecken.push_back({(i & 4) ? c : -c, (i & 2) ? c : -c, (i & 1) ? c : -c});
    return drahtModell(*this, std::move(ecken), hexaederKanten, pl.mittelpunkt, pListe);
}

std::unique_ptr<TListe> TEuklidGeoR3::erzeugeOktaederListe(const TPlatonKoerper& pl,
                                                           TListe& pListe) const
{
    const long double c = pl.seite / 2;
    const long double g = 2 * c / std::sqrt(2.0L);
    return drahtModell(*this,
                       {{-c, -c, 0}, {-c, c, 0}, {c, -c, 0}, {c, c, 0}, {0, 0, g}, {0, 0, -g}},
                       oktaederKanten, pl.mittelpunkt, pListe);
}

std::unique_ptr<TListe> TEuklidGeoR3::erzeugeDodekaederListe(const TPlatonKoerper& pl,
                                                             TListe& pListe) const
{
    const long double c = pl.seite / 2;
    const long double g = goldenesHalbes(c);
    const long double h = g + c;
    return drahtModell(*this,
                       {{0, -c, -h}, {0, c, -h},  {g, -g, -g}, {g, g, -g}, {-g, g, -g},
                        {-g, -g, -g}, {h, 0, -c}, {-h, 0, -c}, {c, h, 0},  {-c, h, 0},
                        {-c, -h, 0},  {c, -h, 0}, {h, 0, c},   {-h, 0, c}, {g, -g, g},
                        {g, g, g},    {-g, g, g}, {-g, -g, g}, {0, -c, h}, {0, c, h}},
                       dodekaederKanten, pl.mittelpunkt, pListe);
}

std::unique_ptr<TListe> TEuklidGeoR3::erzeugeIkosaederListe(const TPlatonKoerper& pl,
                                                            TListe& pListe) const
{
    const long double c = pl.seite / 2;
    const long double g = goldenesHalbes(c);
    return drahtModell(*this,
                       {{0, c, g}, {0, c, -g}, {0, -c, g}, {0, -c, -g}, {g, 0, c}, {g, 0, -c},
                        {-g, 0, c}, {-g, 0, -c}, {c, g, 0}, {c, -g, 0}, {-c, g, 0}, {-c, -g, 0}},
                       ikosaederKanten, pl.mittelpunkt, pListe);
}
