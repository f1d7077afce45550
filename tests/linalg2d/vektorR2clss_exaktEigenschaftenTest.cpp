// Seeded property tests of the plane engine on typed decimals of 20 to 40
// significant digits at 1 ... 10^9: lines in every input form against
// points and lines, segments, rays and lines against ellipses near their
// rim, and typed numbers that round like other typed or computed numbers.
// Every verdict is checked against a reference on Boost's rationals with
// its own formulas; rational points shown lie within one rounding.

#include "tests/linalg2d/ebeneReferenz.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace test_vektorR2clss_exaktEigenschaftenTest {

namespace {

using namespace ebeneReferenz;
using ebeneReferenz::anzahl;

// Typed decimals of this many places after the comma.
constexpr int stellen = 24;

std::string text(const cpp_rational& q)
{
    return TDezimalzahl{cpp_int(numerator(q) * zehnerPotenz(stellen) / denominator(q)), stellen}.text();
}
// q is a multiple of 10^-stellen
TZahlExakt zahl(const cpp_rational& q)
{
    return getippt(text(q));
}
TVektorR2 punkt(const TPunktQ& q)
{
    return ebeneReferenz::punkt(zahl(q.x), zahl(q.y));
}

// The form a line is typed in.
enum class TForm { zweiPunkte, punktSteigung, steigungAbschnitt, koordinaten };

// The line y = m*x + n typed in a form, as the tab builds it: through the
// points at x0 and x0 + 1, through (x0; m x0 + n) with slope m, slope and
// intercept, and k*(-m x + y) = k*n with k = 3.
TGeradeR2 gerade(TEuklidGeoR2& geo, TForm form, const cpp_rational& m, const cpp_rational& n, const cpp_rational& x0)
{
    const TPunktQ a{x0, m * x0 + n};
    switch (form) {
    case TForm::zweiPunkte: return geo.erzeugeGerade(punkt(a), punkt({x0 + 1, m * (x0 + 1) + n}));
    case TForm::punktSteigung: {
        const TZahlExakt zm = zahl(m);
        return {punkt(a), TEuklidGeoR2::mitExakt({1, zm.x}, mpq_class(1), zm.q)};
    }
    case TForm::steigungAbschnitt: {
        const TZahlExakt zm = zahl(m), zn = zahl(n);
        return {TEuklidGeoR2::mitExakt({0, zn.x}, mpq_class(0), zn.q), TEuklidGeoR2::mitExakt({1, zm.x}, mpq_class(1), zm.q)};
    }
    case TForm::koordinaten: {
        const cpp_rational k(3);
        return geo.geradeInKoordinatenToGeradeR2(ebeneReferenz::gerade(zahl(-k * m), zahl(k), zahl(k * n)));
    }
    }
    return {};
}

const TForm formen[] = {TForm::zweiPunkte, TForm::punktSteigung, TForm::steigungAbschnitt, TForm::koordinaten};

class R2EigenschaftenTest : public ::testing::Test {
protected:
    TEuklidGeoR2 geo{false};
    std::mt19937_64 zufall{100};

    long long wahl(long long von, long long bis)
    {
        return von + static_cast<long long>(zufall() % static_cast<unsigned long long>(bis - von + 1));
    }
    // basis plus a random fraction with stellen - 2 ... stellen places
    cpp_rational zufallsZahl(long long basis, int ziffern)
    {
        cpp_int f = 0;
        for (int i = 0; i < ziffern; i += 9)
            f = f * 1000000000 + wahl(0, 999999999);
        f %= zehnerPotenz(ziffern);
        return cpp_rational(basis) + cpp_rational(f, zehnerPotenz(ziffern));
    }
};

// ---- lines in every form ------------------------------------------------------

TEST_F(R2EigenschaftenTest, LinesInEveryFormAgainstPointsAndLines)
{
    int faelle = 0;
    for (const long long basis : {1LL, 1000LL, 1000000LL, 1000000000LL})
        for (int wiederholung = 0; wiederholung < 4; ++wiederholung) {
            // slope and intercept with 12 places, a place on the line near
            // the basis with 12: the typed numbers have 13 to 34 digits
            const cpp_rational m = zufallsZahl(wahl(-3, 2), 12);
            const cpp_rational x0 = zufallsZahl(basis, 12);
            const cpp_rational n = zufallsZahl(basis, 12) - m * x0;
            // a point on the line and points 10^-k above it
            for (const int k : {0, 12, 17, 22}) {
                const cpp_rational x = x0 + cpp_rational(wahl(-50, 50), 10);
                const cpp_rational daneben = k == 0 ? cpp_rational(0) : cpp_rational(1, zehnerPotenz(k));
                const TPunktQ q{x, m * x + n + daneben};
                for (const TForm f : formen) {
                    SCOPED_TRACE(::testing::Message() << basis << " Form " << static_cast<int>(f) << " 10^-" << k);
                    const TGeradeR2 g = gerade(geo, f, m, n, x0);
                    EXPECT_EQ(geo.lagePunktGerade(punkt(q), g) == TPunktLage::liegtAuf, k == 0);
                    ++faelle;
                }
            }
            // the line against the same line, a parallel 10^-20 above it and
            // a line whose slope differs by 10^-20, each in every form
            for (const TForm f1 : formen)
                for (const TForm f2 : formen) {
                    SCOPED_TRACE(::testing::Message() << basis << " Formen " << static_cast<int>(f1) << ", " << static_cast<int>(f2));
                    const TGeradeR2 g1 = gerade(geo, f1, m, n, x0);
                    const cpp_rational klein(1, zehnerPotenz(20));
                    TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
                    geo.schnittZweiGeraden(g1, gerade(geo, f2, m, n, x0 + 1), lage);
                    EXPECT_EQ(lage, TLageZweiGeraden::identischeGeraden);
                    geo.schnittZweiGeraden(g1, gerade(geo, f2, m, n + klein, x0), lage);
                    EXPECT_EQ(lage, TLageZweiGeraden::echtParalleleGeraden);
                    // slope m + 10^-20 through the point at the whole xs
                    // near x0, typed at the whole xs + 3 (the products
                    // keep 24 places)
                    const cpp_rational xs(cpp_int(numerator(x0) / denominator(x0)) + 1);
                    const cpp_rational m2 = m + klein;
                    const TVektorR2 s = geo.schnittZweiGeraden(g1, gerade(geo, f2, m2, m * xs + n - m2 * xs, xs + 3), lage);
                    EXPECT_EQ(lage, TLageZweiGeraden::geradenSchneidenSich);
                    EXPECT_TRUE(innerhalbEinerRundung(s.x, xs) && innerhalbEinerRundung(s.y, m * xs + n))
                        << geo.vektorToStr(s);
                    faelle += 3;
                }
        }
    EXPECT_GE(faelle, 500);
}

// ---- typed numbers that round alike ----------------------------------------

TEST_F(R2EigenschaftenTest, TypedNumbersAndComputedPointsThatRoundAlike)
{
    int faelle = 0;
    for (const long long basis : {1LL, 1000LL, 1000000LL, 1000000000LL})
        for (int wiederholung = 0; wiederholung < 8; ++wiederholung) {
            // two typed numbers 10^-24 apart, 20 to 34 digits, that round to
            // one 80-bit value: two points, a line through one of them
            const cpp_rational x = zufallsZahl(basis, 12), y = zufallsZahl(basis, 20);
            const cpp_rational y2 = y + cpp_rational(1, zehnerPotenz(stellen));
            const TVektorR2 p = punkt({x, y}), p2 = punkt({x, y2});
            if (p.y != p2.y)
                continue;
            SCOPED_TRACE(text(y));
            EXPECT_FALSE(geo.sindIdentisch(p, p2));
            const TGeradeR2 waagerecht = geo.erzeugeGerade(p, punkt({x + 1, y}));
            EXPECT_EQ(geo.lagePunktGerade(p, waagerecht), TPunktLage::liegtAuf);
            EXPECT_NE(geo.lagePunktGerade(p2, waagerecht), TPunktLage::liegtAuf);

            // the foot of the perpendicular from a typed point on a line of
            // direction (0,3; 0,4) * 10^j, and a typed point 10^-24 beside it
            const int j = static_cast<int>(wahl(-2, 2));
            const cpp_rational faktor = j < 0 ? cpp_rational(1, zehnerPotenz(-j)) : cpp_rational(zehnerPotenz(j));
            const TPunktQ o{x, y}, d{cpp_rational(3, 10) * faktor, cpp_rational(4, 10) * faktor};
            const TGeradeR2 g{punkt(o), punkt(d)};
            const TPunktQ q{x + cpp_rational(wahl(-99, 99), 10), y + cpp_rational(wahl(-99, 99), 100)};
            const cpp_rational t = skalar(minus(q, o), d) / skalar(d, d);
            const TPunktQ fuss{o.x + t * d.x, o.y + t * d.y};
            const TVektorR2 f = geo.lotStrecke(punkt(q), g).punkt2;
            EXPECT_TRUE(innerhalbEinerRundung(f.x, fuss.x) && innerhalbEinerRundung(f.y, fuss.y)) << geo.vektorToStr(f);
            EXPECT_EQ(geo.lagePunktGerade(f, g), TPunktLage::liegtAuf);
            // beside the foot, perpendicular to the line
            const cpp_rational e(1, zehnerPotenz(stellen));
            const TVektorR2 neben = punkt({fuss.x + 4 * e, fuss.y - 3 * e});
            if (neben.x == f.x && neben.y == f.y) {
                EXPECT_NE(geo.lagePunktGerade(neben, g), TPunktLage::liegtAuf);
                EXPECT_FALSE(geo.sindIdentisch(neben, f));
            }
            ++faelle;
        }
    EXPECT_GE(faelle, 20);
}

// ---- segments, rays and lines against ellipses ----------------------------------

// The number of roots of a t^2 + b t + c (a > 0) with t >= 0 (and t <= 1
// for a segment), a double root counted once.
int wurzelnImBereich(const cpp_rational& a, const cpp_rational& b, const cpp_rational& c, bool strecke)
{
    const cpp_rational d = b * b - 4 * a * c;
    if (d < 0)
        return 0;
    const cpp_rational scheitel = -b / (2 * a);
    if (d == 0)
        return scheitel >= 0 && (!strecke || scheitel <= 1) ? 1 : 0;
    // the roots scheitel +- w with w^2 = w2 > 0; the sign of
    // scheitel + zeichen*w - grenze, decided on squares
    const cpp_rational w2 = d / (4 * a * a);
    const auto vergleich = [&](int zeichen, const cpp_rational& grenze) {
        const cpp_rational r = grenze - scheitel;
        if (zeichen > 0)
            return r < 0 ? 1 : vorzeichen(w2 - r * r);
        return r >= 0 ? -1 : vorzeichen(r * r - w2);
    };
    int n = 0;
    for (const int zeichen : {1, -1})
        if (vergleich(zeichen, 0) >= 0 && (!strecke || vergleich(zeichen, 1) <= 0))
            ++n;
    return n;
}

int anzahl(TLageGeradeKreis l)
{
    return l == TLageGeradeKreis::passante ? 0 : (l == TLageGeradeKreis::tangente ? 1 : 2);
}

TEST_F(R2EigenschaftenTest, SegmentsRaysAndLinesAgainstEllipsesNearTheirRim)
{
    int faelle = 0;
    for (const long long basis : {1LL, 1000LL, 1000000LL, 1000000000LL})
        for (int wiederholung = 0; wiederholung < 2; ++wiederholung) {
            // centre with 16 places, semi-axes h and n with 4
            const TPunktQ c{zufallsZahl(basis, 16), zufallsZahl(basis + 3, 16)};
            const cpp_rational h = zufallsZahl(wahl(1, 3), 4), n = zufallsZahl(wahl(1, 3), 4);
            const TEllipseR2 ellipse = ebeneReferenz::ellipse(punkt(c), zahl(h), zahl(n));
            const TEllipseInKoordinaten koordinaten = geo.ellipseR2ToEllipseInKoordinaten(ellipse);
            // a rational point of the rim (h cos; n sin) with (cos; sin) =
            // (0,6; 0,8) or (0,96; 0,28), and its tangent (-h sin; n cos)
            const cpp_rational cos = wiederholung == 0 ? cpp_rational(6, 10) : cpp_rational(96, 100);
            const cpp_rational sin = wiederholung == 0 ? cpp_rational(8, 10) : cpp_rational(28, 100);
            const TPunktQ rand{h * cos, n * sin};
            const TPunktQ tangente{-h * sin, n * cos};
            for (const int verschiebung : {0, 7, -7, 12, -12, 99}) {
                // the start on the rim, 10^-k outside or inside, or the centre
                const cpp_rational lambda = verschiebung == 99 ? cpp_rational(0)
                                            : verschiebung == 0 ? cpp_rational(1)
                                                                : 1 + cpp_rational(verschiebung < 0 ? -1 : 1, zehnerPotenz(std::abs(verschiebung)));
                const TPunktQ start{c.x + lambda * rand.x, c.y + lambda * rand.y};
                for (const TPunktQ& richtung : {rand, TPunktQ{-rand.x, -rand.y}, tangente, TPunktQ{-tangente.x, -tangente.y}})
                    for (const cpp_rational& laenge : {cpp_rational(1, 4), cpp_rational(3)}) {
                        const TPunktQ ende{start.x + laenge * richtung.x, start.y + laenge * richtung.y};
                        SCOPED_TRACE(::testing::Message() << basis << " Verschiebung " << verschiebung << " Ende "
                                                          << text(ende.x) << "; " << text(ende.y));
                        // f(t) = n^2 (wx + t dx)^2 + h^2 (wy + t dy)^2 - h^2 n^2
                        const TPunktQ w = minus(start, c), d = minus(ende, start);
                        const cpp_rational a = n * n * d.x * d.x + h * h * d.y * d.y;
                        const cpp_rational b = 2 * (n * n * w.x * d.x + h * h * w.y * d.y);
                        const cpp_rational k = n * n * w.x * w.x + h * h * w.y * w.y - h * h * n * n;
                        const TVektorR2 s = punkt(start), e = punkt(ende);

                        TLageStreckeKreis lageStrecke = TLageStreckeKreis::ausserhalb;
                        const TPunktePaarR2 paar = geo.schnittStreckeEllipse({s, e}, ellipse, lageStrecke, false);
                        EXPECT_EQ(anzahl(lageStrecke), wurzelnImBereich(a, b, k, true));
                        TLageHalbGeradeKreis lageStrahl = TLageHalbGeradeKreis::hgSchneidetNicht;
                        geo.schnittHalbGeradeEllipse(geo.erzeugeHalbGerade(s, e), koordinaten, lageStrahl);
                        EXPECT_EQ(anzahl(lageStrahl), wurzelnImBereich(a, b, k, false));
                        TLageGeradeKreis lageGerade = TLageGeradeKreis::passante;
                        const TPunktePaarR2 g = geo.schnittGeradeEllipse(geo.erzeugeGerade(s, e), koordinaten, lageGerade);
                        const cpp_rational diskriminante = b * b - 4 * a * k;
                        EXPECT_EQ(anzahl(lageGerade), diskriminante < 0 ? 0 : (diskriminante == 0 ? 1 : 2));
                        // from the rim both roots are rational: the points
                        // shown lie within one rounding
                        if (verschiebung == 0 && diskriminante > 0) {
                            const cpp_rational t2 = -b / a;
                            const TPunktQ andere{start.x + t2 * d.x, start.y + t2 * d.y};
                            const auto trifft = [&](const TVektorR2& p, const TPunktQ& q) {
                                return innerhalbEinerRundung(p.x, q.x) && innerhalbEinerRundung(p.y, q.y);
                            };
                            EXPECT_TRUE((trifft(g.punkt1, start) && trifft(g.punkt2, andere)) ||
                                        (trifft(g.punkt2, start) && trifft(g.punkt1, andere)))
                                << geo.vektorToStr(g.punkt1) << " " << geo.vektorToStr(g.punkt2);
                            if (lageStrecke == TLageStreckeKreis::istSehne) {
                                EXPECT_TRUE((trifft(paar.punkt1, start) && trifft(paar.punkt2, andere)) ||
                                            (trifft(paar.punkt2, start) && trifft(paar.punkt1, andere)));
                            }
                        }
                        ++faelle;
                    }
            }
        }
    EXPECT_GE(faelle, 300);
}


// ---- two circles whose radii are roots -------------------------------------

TEST_F(R2EigenschaftenTest, TwoCirclesWithRootRadiiHaveTheirExactGap)
{
    // radii s*sqrt(5) and t*sqrt(5) (a circle by its centre and a point, one
    // in coordinate form), centres g*(1; -2) apart: the gap is
    // |g - (s +- t)| * sqrt(5) and the points of the distance segment are
    // rational
    for (const long long basis : {0LL, 1LL, 1000000LL, 1000000000LL})
        for (int wiederholung = 0; wiederholung < 3; ++wiederholung)
            for (const bool innen : {false, true})
                for (const int k : {7, 16, 24}) {
                    // 12 places, so that the constant of the coordinate form has the 24 typed
                    const TPunktQ m1{zufallsZahl(basis, 12), zufallsZahl(-basis, 12)};
                    const cpp_rational s = zufallsZahl(wahl(1, 9), 10), t = zufallsZahl(wahl(1, 9), 10);
                    const cpp_rational eps(1, zehnerPotenz(k));
                    const cpp_rational g = innen ? cpp_rational((s > t ? s - t : t - s) - eps) : cpp_rational(s + t + eps);
                    const TPunktQ m2{m1.x + g, m1.y - 2 * g};
                    SCOPED_TRACE(::testing::Message() << basis << (innen ? " innen" : " aussen") << " 10^-" << k
                                                      << " s " << text(s) << " t " << text(t));
                    const TKreisR2 k1 = geo.kreisDurchPunkt(punkt(m1), punkt({m1.x + 2 * s, m1.y + s}));
                    // 2x^2 + 2y^2 - 4 m2x x - 4 m2y y = 2 (5 t^2 - |m2|^2)
                    // (the constant has up to 48 places)
                    const auto lang = [](const cpp_rational& q) {
                        return getippt(TDezimalzahl{cpp_int(numerator(q) * zehnerPotenz(60) / denominator(q)), 60}.text());
                    };
                    const TZahlExakt a = zahl(2), b = zahl(-4 * m2.x), c = zahl(-4 * m2.y),
                                     d = lang(2 * (5 * t * t - m2.x * m2.x - m2.y * m2.y));
                    const TKreisR2 k2 = geo.kreisInKoordinatenToKreisR2(
                        {a.x, b.x, c.x, d.x, exaktAnteil({a.x, b.x, c.x, d.x}, {a.q, b.q, c.q, d.q})});
                    TLageZweiKreise lage = TLageZweiKreise::kreiseSchneidenSich;
                    long double abstand = 0;
                    const TPunktePaarR2 paar = geo.abstandStrecke(k1, k2, lage, abstand);
                    EXPECT_EQ(lage, innen ? TLageZweiKreise::liegenIneinander : TLageZweiKreise::liegenAuseinander);
                    EXPECT_TRUE(innerhalbEinerRundungWurzel(abstand, 0, eps, 5)) << abstand;
                    // A1 = m1 +- s (1; -2), A2 = m2 -+ t (1; -2)
                    const int v1 = innen && s < t ? -1 : 1, v2 = innen ? v1 : -1;
                    const auto trifft = [](const TVektorR2& p, const TPunktQ& q) {
                        return innerhalbEinerRundung(p.x, q.x) && innerhalbEinerRundung(p.y, q.y);
                    };
                    EXPECT_TRUE(trifft(paar.punkt1, {m1.x + v1 * s, m1.y - 2 * v1 * s})) << geo.vektorToStr(paar.punkt1);
                    EXPECT_TRUE(trifft(paar.punkt2, {m2.x + v2 * t, m2.y - 2 * v2 * t})) << geo.vektorToStr(paar.punkt2);
                }
}

}  // namespace

}  // namespace test_vektorR2clss_exaktEigenschaftenTest
