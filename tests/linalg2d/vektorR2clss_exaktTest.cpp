// Seeded property tests of the plane engine's verdicts on typed decimals:
// figures of size 10^-6 ... 1 placed at 0, 10^3, 10^4 and 10^6 with one and
// two decimals, exact meets and near misses of 10^-7 of the figure's size,
// circles of radius 10^-6 ... 10^6. Each verdict is checked against a
// reference on Boost's rationals with its own formulas; computed
// intersection points must lie within one rounding of their exact value.

#include "tests/linalg2d/ebeneReferenz.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace test_vektorR2clss_exaktTest {

namespace {

using namespace ebeneReferenz;
using ebeneReferenz::anzahl;

// The data of one case: every number is typed, as the tab notes it.
class TDaten {
public:
    TDaten(TEuklidGeoR2& geo, int stellen) : geo(geo), stellen(stellen) {}

    // The typed number wert * 10^-stellen, read and noted as the tab does;
    // q := its value.
    TZahlExakt zahl(const cpp_int& wert, cpp_rational& q)
    {
        const TDezimalzahl d{wert, stellen};
        q = d.rational();
        return getippt(d.text());
    }
    TVektorR2 punkt(const cpp_int& x, const cpp_int& y, TPunktQ& q)
    {
        const TZahlExakt px = zahl(x, q.x);
        return ebeneReferenz::punkt(px, zahl(y, q.y));
    }

    TEuklidGeoR2& geo;
    int stellen;
};

// Where the figures lie: the place in units of 10^-2 (one or two decimals)
// and the size 10^-k of the figure.
struct TOrt {
    long long hundertstel;
    int k;
};

std::vector<TOrt> orte(std::mt19937_64& zufall)
{
    std::vector<TOrt> o;
    for (long long basis : {0LL, 1000LL, 10000LL, 1000000LL})
        for (int decimals : {1, 2})
            for (int k : {0, 2, 4, 6}) {
                const long long rest = static_cast<long long>(zufall() % 100);
                o.push_back({basis * 100 + (decimals == 1 ? rest / 10 * 10 : rest), k});
            }
    return o;
}

class R2ExaktTest : public ::testing::Test {
protected:
    TEuklidGeoR2 geo{false};
    std::mt19937_64 zufall{20261214};

    // A coordinate near the place, in units of 10^-(k+7): the place plus
    // figure offsets of n * 10^-(k+1) (n in -10 ... 10).
    cpp_int koordinate(const TOrt& ort, long long n) const
    {
        const cpp_int einheit = zehnerPotenz(ort.k + 5);
        return cpp_int(ort.hundertstel) * einheit + cpp_int(n) * einheit / 10 * 1000;
    }
    long long wahl(long long von, long long bis) { return von + static_cast<long long>(zufall() % static_cast<unsigned long long>(bis - von + 1)); }
    static int stellen(const TOrt& ort) { return ort.k + 7; }

    // A random segment near the place: its start and its direction, which
    // is not zero.
    struct TStreckeGanz {
        cpp_int ax, ay, dx, dy;
    };
    TStreckeGanz zufallsStrecke(const TOrt& ort)
    {
        const long long ax = wahl(-10, 10), ay = wahl(-10, 10);
        long long bx = wahl(-10, 10), by = wahl(-10, 10);
        if (bx == ax && by == ay)
            bx = ax + 1;
        const cpp_int cax = koordinate(ort, ax), cay = koordinate(ort, ay);
        return {cax, cay, koordinate(ort, bx) - cax, koordinate(ort, by) - cay};
    }
};

// ---- a point against a segment --------------------------------------------

TEST_F(R2ExaktTest, PointsOnBesideBeforeAndBeyondSegments)
{
    int faelle = 0;
    for (const TOrt& ort : orte(zufall))
        for (int wiederholung = 0; wiederholung < 12; ++wiederholung) {
            TDaten daten(geo, stellen(ort));
            // a and b, and p = a + t*(b - a) with t = j/10, moved by a near
            // miss of one unit (10^-7 of the figure) across or along.
            const auto [cax, cay, dx, dy] = zufallsStrecke(ort);
            const long long j = wahl(-5, 15);
            cpp_int px = cax + dx * j / 10, py = cay + dy * j / 10;
            const int verschiebung = static_cast<int>(wahl(0, 4));
            if (verschiebung == 1)
                py += 1;
            else if (verschiebung == 2)
                px -= 1;
            TPunktQ qa, qb, qp;
            const TVektorR2 a = daten.punkt(cax, cay, qa);
            const TVektorR2 b = daten.punkt(cax + dx, cay + dy, qb);
            const TVektorR2 p = daten.punkt(px, py, qp);

            const TPunktQ d = minus(qb, qa);
            const int seite = vorzeichen(kreuz(d, minus(qp, qa)));
            TPunktLage erwartet = TPunktLage::liegtAuf;
            if (seite < 0)
                erwartet = TPunktLage::liegtRechts;
            else if (seite > 0)
                erwartet = TPunktLage::liegtLinks;
            else if (skalar(d, minus(qp, qa)) < 0)
                erwartet = TPunktLage::liegtVor;
            else if (skalar(d, minus(qp, qb)) > 0)
                erwartet = TPunktLage::liegtHinter;

            SCOPED_TRACE(daten.geo.vektorToStr(p) + " gegen " + geo.vektorToStr(a) + " - " + geo.vektorToStr(b));
            EXPECT_EQ(geo.lagePunktOrientierteStreckeOhne(p, {a, b}), erwartet);
            EXPECT_EQ(geo.lagePunktStrecke(p, {a, b}) == TPunktLage::liegtAuf, erwartet == TPunktLage::liegtAuf);
            const TPunktLage aufGerade = geo.lagePunktGerade(p, geo.erzeugeGerade(a, b));
            EXPECT_EQ(aufGerade == TPunktLage::liegtAuf, seite == 0);
            ++faelle;
        }
    EXPECT_GT(faelle, 300);
}

// ---- two lines and two segments -------------------------------------------

// The reference classes of two segments.
enum class TKlasse { parallel, hintereinander, beruehrend, ueberlappend, schneidend, schraeg };

TKlasse referenz(const TPunktQ& a, const TPunktQ& b, const TPunktQ& c, const TPunktQ& e)
{
    const TPunktQ d1 = minus(b, a), d2 = minus(e, c);
    if (kreuz(d1, d2) == 0) {
        if (kreuz(d1, minus(c, a)) != 0)
            return TKlasse::parallel;
        // Positions along d1, the first segment from 0 to |d1|^2.
        const cpp_rational laenge = skalar(d1, d1);
        cpp_rational tc = skalar(d1, minus(c, a)), te = skalar(d1, minus(e, a));
        if (tc > te)
            std::swap(tc, te);
        const cpp_rational anfang = tc > 0 ? tc : cpp_rational(0);
        const cpp_rational ende = te < laenge ? te : laenge;
        if (ende < anfang)
            return TKlasse::hintereinander;
        return ende == anfang ? TKlasse::beruehrend : TKlasse::ueberlappend;
    }
    // a + r*d1 = c + s*d2
    const cpp_rational n = kreuz(d1, d2);
    const cpp_rational r = kreuz(minus(c, a), d2) / n;
    const cpp_rational s = kreuz(minus(c, a), d1) / n;
    return r >= 0 && r <= 1 && s >= 0 && s <= 1 ? TKlasse::schneidend : TKlasse::schraeg;
}

TKlasse klasse(TLageStreckeStrecke lage)
{
    using L = TLageStreckeStrecke;
    switch (lage) {
    case L::strEchtParallel: return TKlasse::parallel;
    case L::strHintereinander: return TKlasse::hintereinander;
    case L::strHintereinanderMitEckpunktGemeinsam: return TKlasse::beruehrend;
    case L::strIdentisch:
    case L::strAufeinander:
    case L::strIneinander:
    case L::strIneinanderMitEckpunktGemeinsam: return TKlasse::ueberlappend;
    case L::strSchneidenSich:
    case L::strSchneidenSichImEckpunkt: return TKlasse::schneidend;
    default: return TKlasse::schraeg;
    }
}

TEST_F(R2ExaktTest, TwoSegmentsAndTheirLines)
{
    int faelle = 0;
    int klassen[6] = {};
    for (const TOrt& ort : orte(zufall))
        for (int wiederholung = 0; wiederholung < 24; ++wiederholung) {
            TDaten daten(geo, stellen(ort));
            const auto [cax, cay, dx, dy] = zufallsStrecke(ort);
            // The second segment: on the first one's line at parameters
            // j1/10 and j2/10, then shifted across by 0, one unit (a near
            // miss) or the figure's size; or a free segment through a point of
            // the first line, whose end may miss it by one unit.
            cpp_int cx, cy, ex, ey;
            const int art = static_cast<int>(wahl(0, 3));
            const long long j1 = wahl(-15, 25);
            long long j2 = wahl(-15, 25);
            if (j2 == j1)
                j2 = j1 + 3;
            cx = cax + dx * j1 / 10;
            cy = cay + dy * j1 / 10;
            if (art <= 2) {
                ex = cax + dx * j2 / 10;
                ey = cay + dy * j2 / 10;
                const cpp_int quer = art == 0 ? cpp_int(0) : (art == 1 ? cpp_int(1) : koordinate({0, ort.k}, 3));
                cy += quer;
                ey += quer;
            } else {
                ex = koordinate(ort, wahl(-10, 10));
                ey = koordinate(ort, wahl(-10, 10));
                if (ex == cx && ey == cy)
                    ex += 7;
                if (wahl(0, 1) == 1)
                    cx += 1;
            }
            TPunktQ qa, qb, qc, qe;
            const TVektorR2 a = daten.punkt(cax, cay, qa);
            const TVektorR2 b = daten.punkt(cax + dx, cay + dy, qb);
            const TVektorR2 c = daten.punkt(cx, cy, qc);
            const TVektorR2 e = daten.punkt(ex, ey, qe);
            const TKlasse erwartet = referenz(qa, qb, qc, qe);
            ++klassen[static_cast<int>(erwartet)];

            SCOPED_TRACE(geo.vektorToStr(a) + " - " + geo.vektorToStr(b) + " und " + geo.vektorToStr(c) + " - " +
                         geo.vektorToStr(e));
            TLageStreckeStrecke lage = TLageStreckeStrecke::strWindschief;
            const TVektorR2 s = geo.schnittZweiStrecken({a, b}, {c, e}, lage);
            EXPECT_EQ(klasse(lage), erwartet);

            // The lines through the same points, as the tab builds them.
            TLageZweiGeraden lageGeraden = TLageZweiGeraden::windschiefeGeraden;
            const TVektorR2 t = geo.schnittZweiGeraden(geo.erzeugeGerade(a, b), geo.erzeugeGerade(c, e), lageGeraden);
            const TPunktQ d1 = minus(qb, qa), d2 = minus(qe, qc);
            if (kreuz(d1, d2) != 0) {
                EXPECT_EQ(lageGeraden, TLageZweiGeraden::geradenSchneidenSich);
                const cpp_rational r = kreuz(minus(qc, qa), d2) / kreuz(d1, d2);
                EXPECT_TRUE(innerhalbEinerRundung(t.x, qa.x + r * d1.x));
                EXPECT_TRUE(innerhalbEinerRundung(t.y, qa.y + r * d1.y));
                if (erwartet == TKlasse::schneidend) {
                    EXPECT_TRUE(innerhalbEinerRundung(s.x, qa.x + r * d1.x));
                    EXPECT_TRUE(innerhalbEinerRundung(s.y, qa.y + r * d1.y));
                }
            } else {
                EXPECT_EQ(lageGeraden, kreuz(d1, minus(qc, qa)) == 0 ? TLageZweiGeraden::identischeGeraden
                                                                     : TLageZweiGeraden::echtParalleleGeraden);
            }
            ++faelle;
        }
    // Every class occurs.
    for (int n : klassen)
        EXPECT_GT(n, 2);
    EXPECT_GT(faelle, 400);
}

// ---- circles ---------------------------------------------------------------

TEST_F(R2ExaktTest, CirclesOfEverySizeTouchMeetOrMiss)
{
    int faelle = 0;
    for (long long basis : {0LL, 100000LL, 1000000LL})
        for (int j = -6; j <= 6; j += 2)
            for (int wiederholung = 0; wiederholung < 10; ++wiederholung) {
                // Radius 5 * 10^j, centre at the place with two decimals; the
                // point and the second centre at (3; 4) * 10^j from it, moved
                // by a near miss of 10^(j-7) or not.
                const int stellenZahl = std::max(2, 8 - j);
                TDaten daten(geo, stellenZahl);
                const cpp_int zehn = zehnerPotenz(stellenZahl + j - 7);
                const cpp_int mx = (cpp_int(basis) * 100 + wahl(0, 99)) * zehnerPotenz(stellenZahl - 2);
                const cpp_int my = mx + zehn * 10000000 * wahl(-3, 3);
                const cpp_int e = zehn * 10000000;  // 10^j
                const cpp_int verschiebung = zehn * wahl(-1, 1);
                TPunktQ qm, qp, qm2;
                const TVektorR2 m = daten.punkt(mx, my, qm);
                const TVektorR2 p = daten.punkt(mx + 3 * e + verschiebung, my + 4 * e, qp);
                const TVektorR2 m2 = daten.punkt(mx + 3 * e, my + 4 * e + verschiebung, qm2);
                cpp_rational rr, rr2, rr3;
                const TKreisR2 k1 = kreis(m, daten.zahl(5 * e, rr));
                const TKreisR2 k2 = kreis(m, daten.zahl(wahl(0, 1) == 0 ? cpp_int(2 * e) : cpp_int(8 * e), rr2));
                const TKreisR2 k3 = kreis(m2, daten.zahl(3 * e, rr3));

                SCOPED_TRACE(geo.vektorToStr(m) + " r=" + std::to_string(static_cast<double>(k1.radius)));
                const cpp_rational dd = skalar(minus(qp, qm), minus(qp, qm));
                const int aufKreis = vorzeichen(dd - rr * rr);
                EXPECT_EQ(geo.lagePunktKreis(p, k1), aufKreis == 0 ? TPunktLage::liegtAuf
                                                       : (aufKreis < 0 ? TPunktLage::liegtInnen : TPunktLage::liegtAussen));

                // Two circles with centres 5 * 10^j apart and radii 2 or 8
                // and 3 times 10^j: touching outside or inside, or missing
                // that by the near miss.
                const cpp_rational d2 = skalar(minus(qm2, qm), minus(qm2, qm));
                const auto zu = [&](const cpp_rational& radius) { return vorzeichen(d2 - radius * radius); };
                const int innen = zu(rr2 - rr3);
                const int aussen = zu(rr2 + rr3);
                TLageZweiKreise erwartet = TLageZweiKreise::kreiseSchneidenSich;
                if (innen < 0)
                    erwartet = TLageZweiKreise::liegenIneinander;
                else if (innen == 0)
                    erwartet = TLageZweiKreise::beruehrenSichInnen;
                else if (aussen > 0)
                    erwartet = TLageZweiKreise::liegenAuseinander;
                else if (aussen == 0)
                    erwartet = TLageZweiKreise::beruehrenSichAussen;
                EXPECT_EQ(geo.lageKreisKreis(k2, k3), erwartet);
                TLageZweiKreise lageAbstand = TLageZweiKreise::identisch;
                long double abstand = 0;
                geo.abstandStrecke(k2, k3, lageAbstand, abstand);
                EXPECT_EQ(lageAbstand, erwartet);

                // The line through p with direction (4; -3) (the tangent at
                // the point (3; 4)*10^j of the circle when p is on it).
                TPunktQ qq;
                const TVektorR2 q = daten.punkt(mx + 7 * e + verschiebung, my + e, qq);
                const TPunktQ d = minus(qq, qp);
                const cpp_rational k = kreuz(d, minus(qm, qp));
                const int sekante = vorzeichen(rr * rr * skalar(d, d) - k * k);
                TLageGeradeKreis lage = TLageGeradeKreis::passante;
                geo.schnittGeradeKreis(geo.erzeugeGerade(p, q), k1, lage);
                EXPECT_EQ(lage, sekante == 0 ? TLageGeradeKreis::tangente
                                             : (sekante > 0 ? TLageGeradeKreis::sekante : TLageGeradeKreis::passante));
                ++faelle;
            }
    EXPECT_GT(faelle, 150);
}

// ---- typed numbers that round alike -----------------------------------------

// Two typed numbers that round to one 80-bit value keep their own exact
// values, and so does a typed point that rounds like a point the engine
// computed (here the foot of a perpendicular).
TEST_F(R2ExaktTest, TypedNumbersThatRoundAlikeKeepTheirOwnValues)
{
    const TZahlExakt x = getippt("0,3"), y = getippt("0,1");
    const TZahlExakt yFast = getippt("0,1000000000000000000001");
    ASSERT_EQ(y.x, yFast.x);
    const TGeradeR2 g = geo.erzeugeGerade(punkt(getippt("0"), y), punkt(getippt("1"), y));
    const TVektorR2 fuss = geo.lotStrecke(punkt(x, getippt("5")), g).punkt2;
    const TVektorR2 getipptAlsFuss = punkt(x, yFast);
    ASSERT_EQ(fuss, getipptAlsFuss);  // the same 80-bit values
    EXPECT_EQ(geo.lagePunktGerade(fuss, g), TPunktLage::liegtAuf);
    EXPECT_NE(geo.lagePunktGerade(getipptAlsFuss, g), TPunktLage::liegtAuf);
    EXPECT_FALSE(geo.sindIdentisch(fuss, getipptAlsFuss));
    // a line through the two typed points is vertical, not a null direction
    EXPECT_EQ(geo.kreuzVorzeichen(fuss, getipptAlsFuss, punkt(getippt("0"), getippt("0")),
                                  punkt(getippt("1"), getippt("0"))),
              -1);
}

// The foot of the perpendicular from P lies on an almost vertical ray: the
// distance is that from the line, 11,75 * 10^(-12) / 0,4, rounded once.
TEST_F(R2ExaktTest, DistanceFromARayWhoseFootLiesOnIt)
{
    const TGeradeR2 strahl = geo.erzeugeHalbGerade(punkt(getippt("1,5"), getippt("1,5")),
                                                   punkt(getippt("1,499999999999"), getippt("1,9")));
    TPunktLage lage = TPunktLage::liegtAuf;
    long double abstand = 0;
    geo.abstandStreckePunktHalbGerade(punkt(getippt("1,5"), getippt("13,25")), strahl, lage, abstand);
    EXPECT_EQ(lage, TPunktLage::liegtNichtAuf);
    // |(-10^(-12); 0,4) x (0; 11,75)| / |(-10^(-12); 0,4)| = 2,9375 * 10^(-11)
    // less a share of 3 * 10^(-24)
    EXPECT_NEAR(static_cast<double>(abstand), 2.9375e-11, 2.9375e-11 * 1e-15);
}

// Intersection points of a line and a circle far out are computed from the
// exact data relative to the centre and rounded once: the points
// 1000000,1 +- 0,4 on the line y = 1000000,3 are the 80-bit numbers of the
// typed decimals, every digit right.
TEST_F(R2ExaktTest, LineAndCircleFarOutMeetAtTheirExactPoints)
{
    const TKreisR2 k = kreis(punkt(getippt("1000000,1"), getippt("1000000")), getippt("0,5"));
    const TGeradeR2 g = geo.erzeugeGerade(punkt(getippt("999990"), getippt("1000000,3")),
                                          punkt(getippt("1000010"), getippt("1000000,3")));
    TLageGeradeKreis lage = TLageGeradeKreis::passante;
    const TPunktePaarR2 paar = geo.schnittGeradeKreis(g, k, lage);
    EXPECT_EQ(lage, TLageGeradeKreis::sekante);
    EXPECT_EQ(paar.punkt1.x, getippt("1000000,5").x);
    EXPECT_EQ(paar.punkt2.x, getippt("999999,7").x);
    EXPECT_EQ(paar.punkt1.y, getippt("1000000,3").x);
    EXPECT_EQ(paar.punkt2.y, getippt("1000000,3").x);
}

// Two circles and a line against a centred ellipse at 1 ... 10^9 with
// two-decimal data: the intersections lie within one rounding of their
// exact value (f +- sqrt(rad) * u), rational ones are the exact decimals.
TEST_F(R2ExaktTest, TwoCirclesAndLineAndEllipseFarOutMeetWithinOneRounding)
{
    int faelle = 0, rational = 0;
    for (const long long basis : {1LL, 1000LL, 1000000LL, 100000000LL, 1000000000LL})
        for (int wiederholung = 0; wiederholung < 12; ++wiederholung) {
            TDaten daten(geo, 2);
            // units of 0,01
            const cpp_int bx = cpp_int(basis) * 100 + wahl(0, 99), by = cpp_int(basis) * 100 - wahl(0, 99);
            const cpp_int dx = wahl(-100, 100), dy = wahl(-100, 100);
            cpp_int r1 = wahl(50, 150), r2 = wahl(50, 150);
            if (wiederholung == 0) {
                // the points (0,3; -0,4) and (0,5; 0) from the first centre
                r1 = r2 = 50;
            }
            TPunktQ q1, q2;
            const cpp_int ex = wiederholung == 0 ? cpp_int(80) : dx, ey = wiederholung == 0 ? cpp_int(-40) : dy;
            const TVektorR2 m1 = daten.punkt(bx, by, q1), m2 = daten.punkt(bx + ex, by + ey, q2);
            cpp_rational qr1, qr2;
            const TKreisR2 k1 = kreis(m1, daten.zahl(r1, qr1)), k2 = kreis(m2, daten.zahl(r2, qr2));
            const TPunktQ d = minus(q2, q1);
            const cpp_rational dd = skalar(d, d);
            const bool schneiden = dd != 0 && dd < (qr1 + qr2) * (qr1 + qr2) && dd > (qr1 - qr2) * (qr1 - qr2);
            if (!schneiden)
                continue;
            SCOPED_TRACE(::testing::Message() << basis << ": " << geo.vektorToStr(m1) << " " << geo.vektorToStr(m2));
            TLageZweiKreise lage = TLageZweiKreise::identisch;
            const TPunktePaarR2 paar = geo.schnittZweiKreise(k1, k2, lage);
            EXPECT_EQ(lage, TLageZweiKreise::kreiseSchneidenSich);
            const cpp_rational k = (dd + qr1 * qr1 - qr2 * qr2) / (2 * dd);
            const TWurzelPaar erwartet{{q1.x + k * d.x, q1.y + k * d.y}, {-d.y, d.x}, (qr1 * qr1 - k * k * dd) / dd};
            EXPECT_TRUE(erwartet.trifft(paar)) << geo.vektorToStr(paar.punkt1) << " " << geo.vektorToStr(paar.punkt2);
            if (wiederholung == 0) {
                TPunktQ a, b;
                EXPECT_TRUE((paar.punkt1 == daten.punkt(bx + 30, by - 40, a) && paar.punkt2 == daten.punkt(bx + 50, by, b)) ||
                            (paar.punkt2 == daten.punkt(bx + 30, by - 40, a) && paar.punkt1 == daten.punkt(bx + 50, by, b)));
                ++rational;
            }

            // the line a x + b y = c through the first intersection's
            // neighbourhood against the ellipse about m1 with h = r1, n = r2
            const cpp_int ga = wahl(-9, 9), gb = wahl(-9, 9);
            if (ga == 0 && gb == 0)
                continue;
            cpp_rational qa, qb, qc;
            const TZahlExakt za = daten.zahl(ga * 100, qa), zb = daten.zahl(gb * 100, qb);
            const cpp_int gc = ga * (bx + ex / 2) + gb * (by + ey / 2);
            const TGeradeInKoordinaten g = gerade(za, zb, daten.zahl(gc, qc));
            const TEllipseR2 e = ellipse(m1, daten.zahl(r1, qr1), daten.zahl(r2, qr2));
            const cpp_rational h2 = qr1 * qr1, n2 = qr2 * qr2;
            const cpp_rational nn = qa * qa * h2 + qb * qb * n2, w = qc - qa * q1.x - qb * q1.y;
            TLageGeradeKreis lageEllipse = TLageGeradeKreis::passante;
            const TPunktePaarR2 ep = geo.schnittGeradeEllipse(g, e, lageEllipse);
            const int v = vorzeichen(nn - w * w);
            EXPECT_EQ(lageEllipse, v > 0 ? TLageGeradeKreis::sekante : (v == 0 ? TLageGeradeKreis::tangente : TLageGeradeKreis::passante));
            if (v > 0) {
                const cpp_rational f = w / nn;
                const TWurzelPaar ew{{q1.x + f * qa * h2, q1.y + f * qb * n2},
                                     {-qb * qr1 * qr2 / nn, qa * qr1 * qr2 / nn}, nn - w * w};
                EXPECT_TRUE(ew.trifft(ep)) << geo.vektorToStr(ep.punkt1) << " " << geo.vektorToStr(ep.punkt2);
            }
            ++faelle;
        }
    EXPECT_GE(faelle, 40);
    EXPECT_EQ(rational, 5);
}

// A tiny component of typed data is no rounding residue: vectors, normals
// and axis points built from typed numbers keep it, whatever its share of
// the other component.
TEST_F(R2ExaktTest, TinyComponentsOfTypedDataAreKept)
{
    for (const char* klein : {"0,0000000000001", "0,00000000000000001", "1E-30"}) {
        SCOPED_TRACE(klein);
        const TZahlExakt k = getippt(klein), eins = getippt("1"), null = getippt("0");
        ASSERT_GT(k.x, 0);
        const TVektorR2 v = punkt(eins, k);
        EXPECT_EQ(geo.erzeugeVektor(v, TVektorR2{1e9L, 1e9L}).y, k.x);
        EXPECT_EQ(geo.vektorDifferenz(v, punkt(null, null)).y, k.x);
        const TGeradeR2 g = geo.erzeugeGerade(punkt(null, null), v);
        EXPECT_EQ(g.richtungsVektor.y, k.x);

        // x + k*y = 1: normal (1; k), axis points (0; 1/k) and (1; 0)
        const TGeradeInKoordinaten gk = gerade(eins, k, eins);
        EXPECT_EQ(geo.normalenVektor(gk).y, k.x);
        const TPunktePaarR2 achsen = geo.achsenSchnittpunkte(gk);
        EXPECT_EQ(achsen.punkt1.y, gerundet(mpq_class(1 / *k.q)));
        EXPECT_EQ(achsen.punkt2.x, 1);
        // the point (1 - k; 1) lies on it, (1; 1) does not
        const TGeradeR2 gp = geo.geradeInKoordinatenToGeradeR2(gk);
        EXPECT_EQ(geo.lagePunktGerade(geo.mitExakt({gerundet(mpq_class(1 - *k.q)), 1}, mpq_class(1 - *k.q), mpq_class(1)), gp),
                  TPunktLage::liegtAuf);
        EXPECT_NE(geo.lagePunktGerade(punkt(eins, eins), gp), TPunktLage::liegtAuf);
    }
}

// ---- values shown, rounded once ---------------------------------------------

// The lines of the worked solution.
std::vector<std::string> schrittZeilen(TListe& l)
{
    std::vector<std::string> z;
    for (l.reset(); !l.endpos(); l.advance())
        z.push_back(dynamic_cast<const TString*>(l.getElem())->getValue());
    return z;
}

bool enthaelt(const std::vector<std::string>& zeilen, const std::string& text)
{
    return std::any_of(zeilen.begin(), zeilen.end(),
                       [&](const std::string& z) { return z.find(text) != std::string::npos; });
}

// Parameters, distances and circles shown on typed data are their exact
// values rounded once, also where the 80-bit data cancel.
TEST_F(R2ExaktTest, ShownValuesAreTheExactValuesRoundedOnce)
{
    TEuklidGeoR2 g(true);
    // o1 + r*(1; 1) and (1; 1) + t*(1; 1,000000000000001) meet at r = 1,
    // t = 0; the rounded slope misses that by 5*10^(-5)
    const TZahlExakt null = getippt("0"), eins = getippt("1"), steil = getippt("1,000000000000001");
    TLageZweiGeraden lage = TLageZweiGeraden::identischeGeraden;
    const TVektorR2 s = g.schnittZweiGeraden(TGeradeR2{punkt(null, null), punkt(eins, eins)},
                                             TGeradeR2{punkt(eins, eins), punkt(eins, steil)}, lage);
    EXPECT_EQ(lage, TLageZweiGeraden::geradenSchneidenSich);
    EXPECT_EQ(s, punkt(eins, eins));
    EXPECT_TRUE(enthaelt(schrittZeilen(g.geoListe), "Das System hat die Lösung r=1 und t=0"))
        << ::testing::PrintToString(schrittZeilen(g.geoListe));

    // the distance of P from the line through o with direction d: within
    // one rounding of |d x (P - o)| / |d|
    for (const char* p : {"1", "1000000", "1000000000"}) {
        SCOPED_TRACE(p);
        const std::string b = p;
        TPunktQ qo{TDezimalzahl{cpp_int(b + "1"), 1}.rational(), TDezimalzahl{cpp_int(b + "2"), 1}.rational()};
        const TVektorR2 o = punkt(getippt(b + ",1"), getippt(b + ",2"));
        const TVektorR2 d = punkt(eins, steil);
        const TVektorR2 q = punkt(getippt(b + ",3"), getippt(b + ",1"));
        const TPunktQ qq{qo.x + cpp_rational(2, 10), qo.y - cpp_rational(1, 10)};
        const TPunktQ qd{1, cpp_rational(1000000000000001, 1000000000000000)};
        const cpp_rational k = kreuz(qd, minus(qq, qo));
        const long double abstand = std::fabs(geo.abstandPunktGerade(q, TGeradeR2{o, d}));
        EXPECT_TRUE(innerhalbEinerRundungWurzel(abstand, 0, 1, k * k / skalar(qd, qd))) << static_cast<double>(abstand);

        // the circle through (p + 0,5; p), (p; p + 0,5), (p - 0,5; p):
        // centre (p; p), radius 0,5
        const TZahlExakt pe = getippt(b), plus = getippt(b + ",5");
        const TZahlExakt minus1 = getippt(std::to_string(std::stoll(b) - 1) + ",5");
        const TKreisR2 k3 = geo.erzeugeKreis(punkt(plus, pe), punkt(pe, plus), punkt(minus1, pe));
        EXPECT_EQ(k3.mittelpunkt, punkt(pe, pe));
        EXPECT_EQ(k3.radius, 0.5L);
        EXPECT_EQ(geo.lagePunktKreis(punkt(pe, minus1), k3), TPunktLage::liegtAuf);
    }
}

// ---- segments and rays against circles, 20 to 40 digits -----------------------

// The number of common points of the figure S + t*(E - S), t in [0; 1] (a
// segment) or t >= 0 (a ray), with the circle (m, r): the roots of
// f(t) = |S + t(E - S) - m|^2 - r^2 in the range, counted from the signs of
// f at the ends and its vertex.
int gemeinsamePunkte(const TPunktQ& s, const TPunktQ& e, const TPunktQ& m, const cpp_rational& r, bool strahl)
{
    const TPunktQ d = minus(e, s), w = minus(s, m);
    const cpp_rational a = skalar(d, d), b = 2 * skalar(d, w), c = skalar(w, w) - r * r;
    const auto f = [&](const cpp_rational& t) { return cpp_rational(a * t * t + b * t + c); };
    const cpp_rational diskriminante = b * b - 4 * a * c;
    const cpp_rational scheitel = -b / (2 * a);
    const bool imBereich = scheitel >= 0 && (strahl || scheitel <= 1);
    if (diskriminante < 0)
        return 0;
    if (diskriminante == 0)
        return imBereich ? 1 : 0;
    const int f0 = vorzeichen(f(0));
    const int f1 = strahl ? 1 : vorzeichen(f(1));
    if (f0 < 0 && f1 < 0)
        return 0;
    if (f0 * f1 < 0)
        return 1;
    if (f0 > 0 && f1 > 0)
        return scheitel > 0 && (strahl || scheitel < 1) ? 2 : 0;
    if (f0 == 0 && f1 == 0)
        return 2;
    // one end on the circle: the other root is -b/a minus that end
    const cpp_rational ende = f0 == 0 ? cpp_rational(0) : cpp_rational(1);
    const cpp_rational andere = -b / a - ende;
    return 1 + (andere > 0 && (strahl || andere < 1) && andere != ende ? 1 : 0);
}

// Circles placed at 1 ... 10^9 with 25 decimals (26 to 35 significant
// digits); segments and rays start on the circle, 10^-7 ... 10^-12 inside
// or outside it or at its centre, and run outwards, inwards through the
// circle or along the tangent.
TEST_F(R2ExaktTest, SegmentsAndRaysAgainstCirclesNearTheirRim)
{
    constexpr int stellen = 25;
    const auto einheiten = [](const cpp_rational& q) { return cpp_int(numerator(q) * zehnerPotenz(stellen) / denominator(q)); };
    const auto text = [&](const cpp_rational& q) { return TDezimalzahl{einheiten(q), stellen}.text(); };
    const auto zahl = [&](const cpp_rational& q) { return getippt(text(q)); };
    const auto p = [&](const TPunktQ& q) { return punkt(zahl(q.x), zahl(q.y)); };
    // every coordinate is a multiple of 10^-25 (the radius of 25 units)
    int faelle = 0;
    for (const long long basis : {1LL, 1000LL, 1000000LL, 1000000000LL})
        for (int wiederholung = 0; wiederholung < 3; ++wiederholung) {
            // centre and radius with random digits down to 10^-25
            const auto zufallsZahl = [&](long long ganz) {
                return cpp_rational(cpp_int(ganz) * zehnerPotenz(stellen) +
                                        cpp_int(wahl(0, 999999999)) * zehnerPotenz(stellen - 9) +
                                        cpp_int(wahl(0, 99999999)) * 5,
                                    zehnerPotenz(stellen));
            };
            const TPunktQ m{zufallsZahl(basis), zufallsZahl(basis + 7)};
            const cpp_rational r = zufallsZahl(wahl(1, 3)) * 5;
            const TKreisR2 k = kreis(p(m), zahl(r));
            for (const int verschiebung : {0, 7, -7, 9, -9, 12, -12, 99}) {
                // (3/5; 4/5) keeps 25 decimals for multiples of 5 units
                const TPunktQ u{cpp_rational(3, 5), cpp_rational(4, 5)}, quer{cpp_rational(-4, 5), cpp_rational(3, 5)};
                const cpp_rational delta = verschiebung == 0 || verschiebung == 99
                                               ? cpp_rational(0)
                                               : cpp_rational(verschiebung < 0 ? -5 : 5, zehnerPotenz(std::abs(verschiebung)));
                const cpp_rational abstand = verschiebung == 99 ? cpp_rational(0) : cpp_rational(r + delta);
                const TPunktQ start{m.x + abstand * u.x, m.y + abstand * u.y};
                for (const TPunktQ& richtung : {u, quer, TPunktQ{-u.x, -u.y}})
                    for (const cpp_rational& laenge : {cpp_rational(r / 5), cpp_rational(3 * r)}) {
                        const TPunktQ ende{start.x + laenge * richtung.x, start.y + laenge * richtung.y};
                        SCOPED_TRACE(::testing::Message() << "bei " << basis << " Verschiebung " << verschiebung
                                                          << " Ende " << text(ende.x) << "; " << text(ende.y));
                        const TVektorR2 s = p(start), e = p(ende);
                        TLageStreckeKreis lageStrecke = TLageStreckeKreis::ausserhalb;
                        geo.schnittStreckeKreis({s, e}, k, lageStrecke);
                        EXPECT_EQ(anzahl(lageStrecke), gemeinsamePunkte(start, ende, m, r, false));

                        TLageHalbGeradeKreis lageStrahl = TLageHalbGeradeKreis::hgSchneidetNicht;
                        geo.schnittHalbGeradeKreis(geo.erzeugeHalbGerade(s, e), k, lageStrahl);
                        EXPECT_EQ(anzahl(lageStrahl), gemeinsamePunkte(start, ende, m, r, true));
                        ++faelle;
                    }
            }
        }
    EXPECT_GE(faelle, 500);
}

}  // namespace

}  // namespace test_vektorR2clss_exaktTest
