#pragma once

// The regular n-gon calculator: n (3 to 10000) and exactly one of side,
// circumradius, inradius, area, perimeter or height give the whole polygon,
// with a numbered worked solution in regelListe and, for 4 <= n <= 10, the
// lengths of the diagonals from vertex A as lines for the result memo.
//
// A computation runs: tryStringGridEingabeToGroessenArray (n and the grid
// into ziel), schritt := 0 and regelListe emptied, loesen,
// ausgabeGroessenArray. The sketch (planimetry/ui/nEckSkizze.h) reads ziel
// and the vertices of nEckEckpunkte.
//
// The polygon's centre is the origin; vertex k (k = 1 ... n) lies at the
// angle k*360°/n on the circumcircle. Vertex 1 is A, vertex 2 B and so on.
// The height is the side for the square, the circumradius plus the
// inradius for odd n and the diameter of the circumcircle (the diagonal
// from A to the opposite vertex) for even n >= 6.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "linalg2d/figurRecordsR2.h"
#include "planimetry/planimetrieUnit.h"

enum class TNEcksGroesse {
    eckenNeck, winkelNeck, seiteNeck, radiusUmkreisNEck, radiusInkreisNeck, FlaecheNEck,
    umfangNEck, hoeheNEck
};

inline constexpr int nEcksGroessenAnzahl = 8;

// One value per quantity: n as a whole number, the interior angle in
// degrees, the lengths and the area; 0 means not given or not yet known.
struct TNEcksGroessenArray {
    std::array<long double, nEcksGroessenAnzahl> werte{};

    long double& operator[](TNEcksGroesse q) { return werte[static_cast<std::size_t>(q)]; }
    long double operator[](TNEcksGroesse q) const { return werte[static_cast<std::size_t>(q)]; }
};

class TNEcksMethoden : public TPlanimetrieMethoden {
public:
    using G = TNEcksGroesse;

    // The lines for MemoplanimetrieAusgabe (the diagonals) of the last
    // computation.
    std::vector<std::string> diagonalenZeilen;

    // Reads n (SpinEditEckenAnz) and the grid's rows 0 to 5 (side ...
    // height) into ziel; the empty string when valid, else the message.
    std::string tryStringGridEingabeToGroessenArray(const TPlanimetrieGitter& eingabe,
                                                    int eckenAnz);
    // Exactly one quantity must be given; then the polygon is solved.
    bool loesen();
    // Rows 0 to 5 side ... height, row 6 the interior angle, row 7 n.
    void ausgabeGroessenArray(TPlanimetrieGitter& ausgabe) const;

    const TNEcksGroessenArray& groessen() const { return ziel; }
    int eckenAnzahl() const;

    // The vertices of the polygon: a new list of n TTPunkt (owned by the
    // caller), vertex k at (radius*cos(k*2*pi/n); radius*sin(k*2*pi/n)).
    static TListe* nEckEckpunkte(const TNEckR2& nEck);
    // Vertex k of that list.
    static TVektorR2 ecke(const TNEckR2& nEck, int k);
    // The label of a quantity in step texts: n alpha a r i A U h.
    static std::string nEckGroessenName(TNEcksGroesse q);

private:
    TNEcksGroessenArray ziel;

    long double& z(G q) { return ziel[q]; }
    static std::string n(G q) { return nEckGroessenName(q); }
    // n as text, and half the central angle pi/n.
    std::string nText() const;
    long double x() const;

    void nEckLoeseAusGroesse(G gegeben);
    void nEckUmkreisradiusAusSeite();
    void nEckInkreisradiusAusSeite();
    void nEckFlaecheAusSeite();
    void nEckUmfangAusSeite();
    void nEckHoeheAusSeite();
    void nEckSeiteAusUmkreisradius();
    void nEckSeiteAusInkreisradius();
    void nEckSeiteAusFlaeche();
    void nEckSeiteAusUmfang();
    void nEckSeiteAusHoehe();
    void nEckDiagonalenBerechnen();

    // The shared lines of several steps.
    void sinusZeile();
    void tangensZeile();
    void flaechenZeilen();
    void cosinusSatzZeilen(const std::string& kopf, int k);
};

// The long-lived instances, created by the main window at start-up.
extern TNEcksMethoden* nEcksMethoden;
