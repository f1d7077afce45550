// The plane engine's verdicts on segments against rays and lines, points
// and lines against ellipses, polygons and quadrilaterals, on typed
// decimals near the origin and far out. The seeded cases are checked
// against a reference on Boost's rationals with its own formulas.

#include "tests/linalg2d/ebeneReferenz.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "linalg2d/vektorR2Element.h"

namespace test_vektorR2clss_exaktFigurenTest {

namespace {

using namespace ebeneReferenz;

// Numbers typed with `stellen` decimals, read and noted as the tab does.
class TEingabe {
public:
    TEingabe(TEuklidGeoR2& geo, int stellen) : geo(geo), stellen(stellen) {}

    // The typed number einheiten * 10^-stellen.
    TZahlExakt zahl(const cpp_int& einheiten) { return getippt(TDezimalzahl{einheiten, stellen}.text()); }
    TVektorR2 punkt(const cpp_int& x, const cpp_int& y) { return ebeneReferenz::punkt(zahl(x), zahl(y)); }
    TPunktQ q(const cpp_int& x, const cpp_int& y) const { return {wert(x), wert(y)}; }
    cpp_rational wert(const cpp_int& einheiten) const { return TDezimalzahl{einheiten, stellen}.rational(); }

private:
    TEuklidGeoR2& geo;
    int stellen;
};

// A place of the figures and their size 10^-k: coordinates are typed with
// k + 8 decimals, so that 10^-7 of the figure is a whole number of units.
// A figure of size 10^-6 at 10^6 has 21 significant digits: 10^-7 of it
// lies below the resolution of 80-bit numbers there, and only the exact
// values the records carry tell its points apart.
struct TOrt {
    cpp_int ort;   // in units
    cpp_int figur; // 10^-(k+1) in units
    int stellen;
};

std::vector<TOrt> orte(std::mt19937_64& zufall)
{
    std::vector<TOrt> o;
    for (const long long basis : {0LL, 1000LL, 10000LL, 1000000LL})
        for (const int dezimalen : {1, 2})
            for (const int k : {0, 3, 6}) {
                const int stellen = k + 8;
                const long long rest = static_cast<long long>(zufall() % 100);
                const cpp_int hundertstel = basis * 100 + (dezimalen == 1 ? rest / 10 * 10 : rest);
                o.push_back({hundertstel * zehnerPotenz(stellen - 2), zehnerPotenz(stellen - k - 1), stellen});
            }
    return o;
}

class R2FigurenExaktTest : public ::testing::Test {
protected:
    TEuklidGeoR2 geo{false};
    std::mt19937_64 zufall{94};

    long long wahl(long long von, long long bis)
    {
        return von + static_cast<long long>(zufall() % static_cast<unsigned long long>(bis - von + 1));
    }
    void neu()
    {
        geo.geoListe.deleteAllN(0);
    }

    // An axis-parallel ellipse near the place: its centre and its semi-axes,
    // multiples of five figure units.
    struct TEllipseGanz {
        cpp_int mx, my, h, n;
    };
    TEllipseGanz zufallsEllipse(const TOrt& o)
    {
        const cpp_int u = o.figur;
        return {o.ort + wahl(-10, 10) * u, o.ort + wahl(-10, 10) * u, 5 * wahl(1, 20) * u, 5 * wahl(1, 20) * u};
    }
};

// ---- a segment against a ray and a line ---------------------------------------

// The segment AB against a line or ray through a point M near its end or
// inside it: M = A + tau*(B - A) with tau 0, 1/2, 1, or 1 and 0 moved by
// 10^-7 of the segment outwards. The ray starts before M, at M or behind
// it.
TEST_F(R2FigurenExaktTest, SegmentAgainstRayAndLineDecidedOnTheTypedFigures)
{
    int faelle = 0, schnitte = 0;
    const std::vector<TOrt> alleOrte = orte(zufall);
    // two segments at each place
    std::vector<TOrt> zweimal = alleOrte;
    zweimal.insert(zweimal.end(), alleOrte.begin(), alleOrte.end());
    for (const TOrt& o : zweimal) {
        const cpp_int u = o.figur;
        const cpp_int ax = o.ort + wahl(-10, 10) * u, ay = o.ort + wahl(-10, 10) * u;
        cpp_int bx = ax + wahl(1, 10) * u, by = ay + wahl(-10, 10) * u;
        cpp_int dx = wahl(-10, 10) * u, dy = wahl(1, 10) * u;
        if (dx * (by - ay) == dy * (bx - ax))
            dx += u;
        // M in units of the segment: (A*z + B*(n - z)) / n with n = 2*10^7.
        const cpp_int n = 2 * zehnerPotenz(7);
        for (const cpp_int& z : {cpp_int(0), cpp_int(n / 2), n, cpp_int(-2), cpp_int(n + 2)}) {
            const cpp_int mx = (ax * (n - z) + bx * z) / n, my = (ay * (n - z) + by * z) / n;
            for (const int vor : {1, 0, -1})
                for (const bool strahl : {true, false}) {
                    SCOPED_TRACE(::testing::Message() << "Stellen " << o.stellen << " z " << z << " vor " << vor
                                                      << (strahl ? " Halbgerade" : " Gerade"));
                    neu();
                    TEingabe e(geo, o.stellen);
                    const cpp_int cx = mx - vor * dx, cy = my - vor * dy;
                    const TPunktePaarR2 strecke{e.punkt(ax, ay), e.punkt(bx, by)};
                    const TGeradeR2 g{e.punkt(cx, cy), e.punkt(dx, dy)};
                    TLageStreckeHalbGerade lage = TLageStreckeHalbGerade::liegenWindSchief;
                    const TVektorR2 s = strahl ? geo.schnittStreckeHalbGerade(g, strecke, lage)
                                               : geo.schnittStreckeGerade(strecke, g, lage);

                    // A + t*(B - A) = C + r*d
                    const TPunktQ qa = e.q(ax, ay), qb = e.q(bx, by), qc = e.q(cx, cy), qd = e.q(dx, dy);
                    const TPunktQ ab = minus(qb, qa), w = minus(qc, qa);
                    const cpp_rational t = kreuz(w, qd) / kreuz(ab, qd);
                    const cpp_rational r = kreuz(w, ab) / kreuz(ab, qd);
                    const bool trifft = t >= 0 && t <= 1 && (!strahl || r >= 0);
                    EXPECT_EQ(lage, trifft ? TLageStreckeHalbGerade::schneidenSich
                                           : TLageStreckeHalbGerade::strLiegtSchraegNeben);
                    if (trifft && lage == TLageStreckeHalbGerade::schneidenSich) {
                        ++schnitte;
                        EXPECT_TRUE(innerhalbEinerRundung(s.x, qa.x + t * ab.x));
                        EXPECT_TRUE(innerhalbEinerRundung(s.y, qa.y + t * ab.y));
                    }
                    ++faelle;
                }
        }
    }
    EXPECT_GT(faelle, 1000);
    EXPECT_GT(schnitte, 300);
}

// Two rays and a ray against a line meeting at a start point far out, and
// missing it by 10^-7 of their size.
TEST_F(R2FigurenExaktTest, RaysMeetAtTheirStartExactly)
{
    struct TFall {
        const char* name;
        const char* s1[4];  // start and direction of the first ray
        const char* s2[4];  // of the second ray or the line
        bool gerade;
        TLageZweiHalbgeraden lage;
    };
    using L = TLageZweiHalbgeraden;
    const TFall faelle[] = {
        {"Anfang auf der Geraden", {"123456,7", "2345,6", "0,1", "0,3"}, {"123456,5", "2345,8", "0,2", "-0,2"}, true,
         L::halbGeradenschneidenSich},
        {"Anfang knapp vor der Geraden", {"123456,69999999", "2345,59999997", "0,1", "0,3"},
         {"123456,5", "2345,8", "0,2", "-0,2"}, true, L::halbGeradenschneidenSich},
        {"Anfang knapp hinter der Geraden", {"123456,70000001", "2345,60000003", "0,1", "0,3"},
         {"123456,5", "2345,8", "0,2", "-0,2"}, true, L::halbgeradenLiegenSchraegNebeneinander},
        {"zwei Halbgeraden, gemeinsamer Punkt am Anfang", {"123456,7", "2345,6", "0,1", "0,3"},
         {"123456,5", "2345,8", "0,2", "-0,2"}, false, L::halbGeradenschneidenSich},
        {"zwei Halbgeraden, knapp verfehlt", {"123456,70000001", "2345,60000003", "0,1", "0,3"},
         {"123456,5", "2345,8", "0,2", "-0,2"}, false, L::halbgeradenLiegenSchraegNebeneinander},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        neu();
        const auto z = [&](const char* text) { return getippt(text); };
        const TGeradeR2 h1{punkt(z(f.s1[0]), z(f.s1[1])), punkt(z(f.s1[2]), z(f.s1[3]))};
        const TGeradeR2 h2{punkt(z(f.s2[0]), z(f.s2[1])), punkt(z(f.s2[2]), z(f.s2[3]))};
        TLageZweiHalbgeraden lage = L::windschiefeHalbgeraden;
        if (f.gerade)
            geo.schnittHalbgeradeGerade(h1, h2, lage);
        else
            geo.schnittZweiHalbGeraden(h1, h2, lage);
        EXPECT_EQ(lage, f.lage);
    }
}

// ---- points and lines against ellipses -----------------------------------------

// Points on an axis-parallel ellipse with decimal semi-axes h and n (the
// points m + (3/5 h; 4/5 n) and the like), and the same points moved by
// 10^-7 of h along x; in the centre form and in the focal form converted
// from it.
TEST_F(R2FigurenExaktTest, PointsOnAndBesideEllipsesOfEverySizeAndPlace)
{
    int faelle = 0;
    for (const TOrt& o : orte(zufall)) {
        const auto [mx, my, h, n] = zufallsEllipse(o);
        const cpp_int schritt = h / zehnerPotenz(7);
        struct TAnteil {
            int x, y;  // in fifths
        };
        for (const TAnteil a : {TAnteil{3, 4}, TAnteil{-4, 3}, TAnteil{5, 0}, TAnteil{0, -5}, TAnteil{-3, -4}})
            for (const int verschoben : {0, 1, -1}) {
                SCOPED_TRACE(::testing::Message() << "Stellen " << o.stellen << " Anteil " << a.x << "/" << a.y
                                                  << " verschoben " << verschoben);
                neu();
                TEingabe e(geo, o.stellen);
                const cpp_int px = mx + h * a.x / 5 + verschoben * schritt, py = my + n * a.y / 5;
                const TVektorR2 p = e.punkt(px, py);
                const TEllipseR2 ellipse = ebeneReferenz::ellipse(e.punkt(mx, my), e.zahl(h), e.zahl(n));

                const TPunktQ d = minus(e.q(px, py), e.q(mx, my));
                const cpp_rational qh = e.wert(h), qn = e.wert(n);
                const int soll = vorzeichen(qn * qn * d.x * d.x + qh * qh * d.y * d.y - qh * qh * qn * qn);
                const TPunktLage erwartet =
                    soll == 0 ? TPunktLage::liegtAuf : (soll < 0 ? TPunktLage::liegtInnen : TPunktLage::liegtAussen);
                EXPECT_EQ(geo.lagePunktEllipse(p, ellipse, false), erwartet);
                // (a circle has no focal form: its foci coincide)
                if (h != n) {
                    const TEllipseInBrennpunktForm eb = geo.ellipseR2ToEllipseInBrennpunktForm(ellipse);
                    EXPECT_EQ(geo.lagePunktEllipse(p, eb), erwartet);
                }
                ++faelle;
            }
    }
    EXPECT_GT(faelle, 300);
}

// The focal form typed: foci 3 units from the centre, a = 5 units (so the
// semi-minor axis is 4), far out; the point (3; 3,2) from the centre lies
// on it (0,32 + 0,68 = 1).
TEST_F(R2FigurenExaktTest, TypedFociDecideTheGardenersTestExactly)
{
    struct TFall {
        const char* px;
        const char* py;
        TPunktLage lage;
    };
    const TFall faelle[] = {
        {"10000,4", "20000,52", TPunktLage::liegtAuf},
        {"10000,4", "20000,5200001", TPunktLage::liegtAussen},
        {"10000,4", "20000,5199999", TPunktLage::liegtInnen},
        {"10000,6", "20000,2", TPunktLage::liegtAuf},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.py);
        neu();
        const auto z = [&](const char* text) { return getippt(text); };
        const TEllipseInBrennpunktForm eb =
            brennpunktForm(punkt(z("9999,8"), z("20000,2")), punkt(z("10000,4"), z("20000,2")), z("0,5"));
        EXPECT_EQ(geo.lagePunktEllipse(punkt(z(f.px), z(f.py)), eb), f.lage);
        // The same ellipse through its centre form.
        const TEllipseR2 ellipse = geo.ellipseInBrennpunktformToEllipseR2(eb);
        EXPECT_EQ(geo.lagePunktEllipse(punkt(z(f.px), z(f.py)), ellipse, false), f.lage);
    }
}

// The tangent at P = m + (3/5 h; 4/5 n), n^2 (px - mx) x + h^2 (py - my) y
// = c divided by h*n/5: 3n x + 4h y = c, typed in coordinate form, against
// the ellipse in centre form; and through P with its direction in parameter
// form against the ellipse's coordinate form. Moved outwards or inwards by
// 10^-7 of P's distance along the normal it misses or cuts.
TEST_F(R2FigurenExaktTest, TangentsToEllipsesTouchAtTheirExactPoint)
{
    int faelle = 0;
    for (const TOrt& o : orte(zufall)) {
        const auto [mx, my, h, n] = zufallsEllipse(o);
        const cpp_int px = mx + 3 * h / 5, py = my + 4 * n / 5;
        const cpp_int a = 3 * n, b = 4 * h;
        for (const int verschoben : {0, 1, -1}) {
            SCOPED_TRACE(::testing::Message() << "Stellen " << o.stellen << " verschoben " << verschoben);
            neu();
            TEingabe e(geo, o.stellen);
            // c = a*px + b*py in units^2, typed with twice the decimals.
            TEingabe e2(geo, 2 * o.stellen);
            // c - a mx - b my = 5hn at the tangent.
            const cpp_int c = a * px + b * py + verschoben * 5 * h * n / zehnerPotenz(7);
            const TGeradeInKoordinaten g =
                gerade(e2.zahl(a * zehnerPotenz(o.stellen)), e2.zahl(b * zehnerPotenz(o.stellen)), e2.zahl(c));
            const TEllipseR2 ellipse = ebeneReferenz::ellipse(e.punkt(mx, my), e.zahl(h), e.zahl(n));
            TLageGeradeKreis lage = TLageGeradeKreis::passante;
            const TPunktePaarR2 paar = geo.schnittGeradeEllipse(g, ellipse, lage);

            // The reference: the signed measure (a h)^2 + (b n)^2 - (c - a mx - b my)^2.
            const cpp_rational qa = e.wert(a), qb = e.wert(b), qc = e2.wert(c);
            const cpp_rational qh = e.wert(h), qn = e.wert(n);
            const cpp_rational w = qc - qa * e.wert(mx) - qb * e.wert(my);
            const int soll = vorzeichen(qa * qa * qh * qh + qb * qb * qn * qn - w * w);
            const TLageGeradeKreis erwartet = soll == 0 ? TLageGeradeKreis::tangente
                                                        : (soll < 0 ? TLageGeradeKreis::passante
                                                                    : TLageGeradeKreis::sekante);
            EXPECT_EQ(soll, -verschoben);
            EXPECT_EQ(lage, erwartet);
            if (erwartet == TLageGeradeKreis::tangente) {
                EXPECT_TRUE(innerhalbEinerRundung(paar.punkt1.x, e.wert(px)));
                EXPECT_TRUE(innerhalbEinerRundung(paar.punkt1.y, e.wert(py)));
            }

            // The same line through P with the direction (-b; a) against the
            // coordinate form converted from the ellipse.
            const TEllipseInKoordinaten k = geo.ellipseR2ToEllipseInKoordinaten(ellipse);
            const cpp_int qx = px + verschoben * (px - mx) / zehnerPotenz(7);
            const cpp_int qy = py + verschoben * (py - my) / zehnerPotenz(7);
            const TGeradeR2 gp{e.punkt(qx, qy), e.punkt(-b, a)};
            lage = TLageGeradeKreis::passante;
            const TPunktePaarR2 paar2 = geo.schnittGeradeEllipse(gp, k, lage);
            EXPECT_EQ(lage, erwartet);
            if (erwartet == TLageGeradeKreis::tangente) {
                EXPECT_TRUE(innerhalbEinerRundung(paar2.punkt1.x, e.wert(px)));
                EXPECT_TRUE(innerhalbEinerRundung(paar2.punkt1.y, e.wert(py)));
            }
            ++faelle;
        }
    }
    EXPECT_GT(faelle, 60);
}

// ---- polygons and quadrilaterals ------------------------------------------------

std::unique_ptr<TListe> polygon(const std::vector<TVektorR2>& ecken)
{
    auto l = std::make_unique<TListe>();
    for (const TVektorR2& e : ecken)
        l->insertLast(new TTVektorR2(e));
    return l;
}

// A quadrilateral far out whose vertex lies at the height of the test point:
// the ray through that vertex counts once; a point on an edge is on it.
TEST_F(R2FigurenExaktTest, PointsInOnAndOutsideAPolygonFarOut)
{
    struct TFall {
        const char* name;
        const char* p[2];
        TPunktLage lage;
    };
    const TFall faelle[] = {
        {"auf einer Kante", {"100000,4", "200000,2"}, TPunktLage::liegtAuf},
        {"knapp neben der Kante, innen", {"100000,4", "200000,20000001"}, TPunktLage::liegtInnen},
        {"knapp neben der Kante, außen", {"100000,4", "200000,19999999"}, TPunktLage::liegtAussen},
        {"in Höhe einer Ecke, innen", {"100000,2", "200000,3"}, TPunktLage::liegtInnen},
        {"in Höhe einer Ecke, außen", {"99999,9", "200000,3"}, TPunktLage::liegtAussen},
        {"auf einer Ecke", {"100000,1", "200000,3"}, TPunktLage::liegtAuf},
    };
    const auto z = [&](const char* text) { return getippt(text); };
    // A kite-like quadrilateral: (100000,1; 200000,3) is a vertex whose
    // neighbours lie above and below it; typed anew for each case.
    const auto drachen = [&] {
        neu();
        return polygon({punkt(z("100000,2"), z("200000,1")),
                        punkt(z("100000,6"), z("200000,3")),
                        punkt(z("100000,2"), z("200000,5")),
                        punkt(z("100000,1"), z("200000,3"))});
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto l = drachen();
        EXPECT_EQ(geo.lagePunktPolygon(punkt(z(f.p[0]), z(f.p[1])), *l), f.lage);
    }

    // A segment through the two vertices at the height 200000,3 shares just
    // these two points with the boundary, each met by two edges.
    const auto l = drachen();
    TLageStreckePolygon lage = TLageStreckePolygon::istEineKante;
    const auto punkte = geo.schnittStreckePolygon({punkt(z("99999,9"), z("200000,3")), punkt(z("100000,8"), z("200000,3"))}, *l, lage);
    EXPECT_EQ(lage, TLageStreckePolygon::schneidetPolygon);
    EXPECT_EQ(punkte->count(), 2);
}

// Kites far out with one- and two-decimal vertices, and one whose side is
// off by 10^-7 of its length.
TEST_F(R2FigurenExaktTest, KitesAreDecidedOnTheirVertices)
{
    struct TFall {
        const char* ecken[8];
        bool drachen;
    };
    const TFall faelle[] = {
        {{"10000,1", "10000,1", "10000,4", "10000,2", "10000,3", "10000,5", "10000", "10000,4"}, true},
        {{"1000000,11", "5,25", "1000000,41", "5,35", "1000000,71", "5,25", "1000000,41", "5,15"}, true},
        {{"1000000,11", "5,25", "1000000,41", "5,35", "1000000,71", "5,25", "1000000,41", "5,1500000316"}, false},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.ecken[7]);
        neu();
        std::vector<TZahlExakt> x;
        for (const char* text : f.ecken)
            x.push_back(getippt(text));
        const TViereckR2 v{punkt(x[0], x[1]), punkt(x[2], x[3]), punkt(x[4], x[5]), punkt(x[6], x[7])};
        EXPECT_EQ(geo.istDrachen(v), f.drachen) << geo.errorText;
    }
}

}  // namespace

}  // namespace test_vektorR2clss_exaktFigurenTest
