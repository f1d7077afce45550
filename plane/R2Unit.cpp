#include "plane/R2Unit.h"

#include "core/exakteZahl.h"
#include "core/listClss.h"
#include "core/nullRegel.h"
#include "linalg2d/geradenGleichung.h"
#include "linalg2d/vektorR2clss.h"
#include "linalg2d/ziffernText.h"
#include "platform/dezimalform.h"
#include "platform/numbertext.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>

namespace {

TVektorR2 betragsMaximum(std::initializer_list<TVektorR2> punkte)
{
    TVektorR2 m;
    for (const TVektorR2& p : punkte) {
        m.x = std::max(m.x, std::fabs(p.x));
        m.y = std::max(m.y, std::fabs(p.y));
    }
    return m;
}

// The hundredfold value cut towards zero. An exact value is cut exactly
// (a typed 0,129999999999999 gives 12, not 13). Another is a rounded value
// computed from what it is made of: within the rounding of the steps a
// constructed value is allowed (core/nullRegel.h, relative to its own size)
// of a whole number of hundredths it counts as that number, so that a
// decimal value stored a hair below itself (0,29 as 0,28999...) is not cut
// one hundredth too low; a value farther from it is cut.
long double hundertstelAbgeschnitten(long double wert, const std::optional<mpq_class>& exakt)
{
    if (exakt) {
        mpz_class h;
        const mpz_class zaehler = exakt->get_num() * 100;
        mpz_tdiv_q(h.get_mpz_t(), zaehler.get_mpz_t(), exakt->get_den().get_mpz_t());
        return gerundet(mpq_class(h));
    }
    const long double h = wert * 100;
    if (!std::isfinite(h))
        return h;
    const long double naechste = std::nearbyint(h);
    if (nullRegel::istNull(h - naechste, std::fabs(h), TEuklidGeo::rundungsSchritte))
        return naechste;
    return std::trunc(h);
}

// 10^e as an exact rational.
mpq_class zehnHoch(int e)
{
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(e < 0 ? -e : e));
    return e < 0 ? mpq_class(mpz_class(1), p) : mpq_class(p);
}

// The first three significant digits of wert (not 0), cut towards zero as
// hundertstelAbgeschnitten cuts: an exact value exactly, another within its
// rounding of the next whole number of digits as that number. Written as
// the general text writes a small value, "0,00223" or "2,23*10^(-9)".
std::string dreiZiffernAbgeschnitten(long double wert, const std::optional<mpq_class>& exakt)
{
    // 10^k <= |wert| < 10^(k+1); m holds the three digits (100 to 999).
    int k = static_cast<int>(std::floor(std::log10(std::fabs(wert))));
    long double m = 0;
    if (exakt) {
        const mpq_class betrag = abs(*exakt);
        while (betrag >= zehnHoch(k + 1))
            ++k;
        while (betrag < zehnHoch(k))
            --k;
        const mpq_class skaliert = betrag * zehnHoch(2 - k);
        mpz_class h;
        mpz_tdiv_q(h.get_mpz_t(), skaliert.get_num().get_mpz_t(), skaliert.get_den().get_mpz_t());
        m = static_cast<long double>(h.get_si());
    } else {
        long double h = std::fabs(wert) * std::pow(10.0L, static_cast<long double>(2 - k));
        if (!std::isfinite(h) || h == 0)
            return floatToStrStellenOderPotenz(2, wert);
        if (h >= 1000) {
            h /= 10;
            ++k;
        } else if (h < 100) {
            h *= 10;
            --k;
        }
        const long double naechste = std::nearbyint(h);
        m = nullRegel::istNull(h - naechste, h, TEuklidGeo::rundungsSchritte) ? naechste : std::trunc(h);
        if (m >= 1000) {
            m = 100;
            ++k;
        }
    }
    std::string ziffern = std::to_string(static_cast<int>(m));
    if (k < -4) {
        ziffern.resize(18, '0');
        return potenzZahlText(TDezimalform{wert < 0, ziffern, k + 1}, 3);
    }
    while (ziffern.size() > 1 && ziffern.back() == '0')
        ziffern.pop_back();
    if (k >= 0)  // not reached: such a value shows its digits with two decimals
        return floatToStrStellenOderPotenz(2, wert);
    return (wert < 0 ? "-0," : "0,") + std::string(static_cast<std::size_t>(-k - 1), '0') + ziffern;
}

// The exact quotient a / b, when both have exact values and b is not 0.
std::optional<mpq_class> exakterQuotient(const std::optional<mpq_class>& a, const std::optional<mpq_class>& b)
{
    if (!a || !b || sgn(*b) == 0)
        return std::nullopt;
    return mpq_class(*a / *b);
}

} // namespace

TVektorR2 TR2Methoden::maximum(const TVektorR2& p1, const TVektorR2& p2) const
{
    return betragsMaximum({p1, p2});
}

TVektorR2 TR2Methoden::maximum(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3) const
{
    return betragsMaximum({p1, p2, p3});
}

TVektorR2 TR2Methoden::maximum(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3,
                               const TVektorR2& p4) const
{
    return betragsMaximum({p1, p2, p3, p4});
}

TVektorR2 TR2Methoden::maximum(const TPunktePaarR2& s1, const TPunktePaarR2& s2) const
{
    return betragsMaximum({s1.punkt1, s1.punkt2, s2.punkt1, s2.punkt2});
}

TVektorR2 TR2Methoden::maximum(const TPunktePaarR2& s1, const TPunktePaarR2& s2,
                               const TPunktePaarR2& s3) const
{
    return betragsMaximum({s1.punkt1, s1.punkt2, s2.punkt1, s2.punkt2, s3.punkt1, s3.punkt2});
}

std::string TR2Methoden::zweiStellenAbgeschnitten(long double wert, const std::optional<mpq_class>& exakt)
{
    // A large value in the power-of-ten form of shown numbers ("2*10^24",
    // not "2E24").
    const long double h = hundertstelAbgeschnitten(wert, exakt);
    return termZahlText(h == 0 ? 0.0L : h / 100);
}

std::string TR2Methoden::zweiStellenText(long double wert)
{
    // Rounded to two decimals; a value that two decimals would show as 0
    // keeps its significant digits (in the power-of-ten form when small).
    const long double r = rundeAufStellen(2, wert);
    if (r == 0)
        return wert == 0 || !std::isfinite(wert) ? std::string("0") : floatToStrStellenOderPotenz(2, wert);
    // From 10^15 on in the power-of-ten form, never with E.
    return termZahlText(r);
}

std::string TR2Methoden::zweiStellenOderZiffern(const std::string& text, long double wert, long double groesse,
                                               const std::optional<mpq_class>& exakt)
{
    return ziffernStattNull(text, 2, wert, groesse, exakt);
}

std::string TR2Methoden::zweiStellenAbgeschnittenOderZiffern(long double wert, long double groesse,
                                                            const std::optional<mpq_class>& exakt)
{
    const std::string text = zweiStellenAbgeschnitten(wert, exakt);
    if (text.find_first_of("123456789") != std::string::npos || wert == 0 || !std::isfinite(wert))
        return text;
    if (exakt ? sgn(*exakt) == 0 : nullRegel::istNull(wert, groesse, TEuklidGeo::rundungsSchritte))
        return text;
    return dreiZiffernAbgeschnitten(wert, exakt);
}

std::string TR2Methoden::geradenGleichung(const TGeradeInKoordinaten& gerade, long double groesse)
{
    const auto zweiStellen = [](long double x, const std::optional<mpq_class>& q) {
        return hundertstelAbgeschnitten(x, q) / 100;
    };
    const std::optional<mpq_class> qa = exaktWert(gerade.exakt, 0, gerade.a);
    const std::optional<mpq_class> qb = exaktWert(gerade.exakt, 1, gerade.b);
    const std::optional<mpq_class> qc = exaktWert(gerade.exakt, 2, gerade.c);
    // A number cut to 0 that is not 0 keeps its digits; without an exact
    // value it is 0 within the rounding of its size: the figure's size over
    // the share of the coefficient it is divided by (n = c/b carries the
    // rounding of c, of the order (|a| + |b|) * groesse).
    const long double ab = std::fabs(gerade.a) + std::fabs(gerade.b);
    const auto zahl = [&](long double x, const std::optional<mpq_class>& q, long double teiler, long double laenge) {
        const long double cut = zweiStellen(x, q) + 0.0L;
        const std::string text = allgemeinerZahlText(cut);
        if (groesse <= 0)
            return std::pair{cut, text};
        const std::string ziffern = zweiStellenOderZiffern(text, x, laenge * ab / std::fabs(teiler), q);
        return std::pair{ziffern == text ? cut : x, ziffern};
    };
    // A vertical line has b = 0, exactly so on typed coefficients; b is not
    // judged against a, so a steep line through typed points (b = 10^(-17))
    // keeps its slope form at every scale.
    if (qb ? sgn(*qb) == 0 : gerade.b == 0)
        return "x=" + zahl(gerade.c / gerade.a, exakterQuotient(qc, qa), gerade.a, groesse).second;
    const std::optional<mpq_class> qm = exakterQuotient(qa, qb);
    const auto [m, mText] =
        zahl(-gerade.a / gerade.b, qm ? std::optional<mpq_class>(-*qm) : std::nullopt, gerade.b, 1);
    const auto [n, nText] = zahl(gerade.c / gerade.b, exakterQuotient(qc, qb), gerade.b, groesse);
    const bool mKlein = m != 0 && std::fabs(m) < 0.01L, nKlein = n != 0 && std::fabs(n) < 0.01L;
    if (!mKlein && !nKlein)
        return ::geradenGleichung("x", m, n);
    // A number below a hundredth in its own digits, the other as always.
    const auto text = [](long double x, bool klein, const std::string& ziffern) {
        return klein ? ziffern : zahlToStrGenau(TZahlDarstellung::alsDezimalZahl, x);
    };
    if (m == 0)
        return "y=" + text(n, nKlein, nText);
    std::string g = "y=" + (m == 1 ? std::string("x") : m == -1 ? std::string("-x") : text(m, mKlein, mText) + "x");
    if (n != 0)
        g += (n > 0 ? "+" : "") + text(n, nKlein, nText);
    return g;
}

std::string TR2Methoden::winkelText(long double bogen)
{
    return zweiStellenText(bogen / std::numbers::pi_v<long double> * 180) + "°";
}

void TR2Methoden::umwandlungstextGerade(TEuklidGeoR2& geo, const TGeradeR2& geradeR2,
                                        const TGeradeInKoordinaten& g)
{
    const TVektorR2& r = geradeR2.richtungsVektor;
    const TVektorR2 nv = geo.erzeugeVektor(-r.y, r.x);
    geo.geoListe.insertLast(new TString("Umwandlung der Parameterform in die Koordinatenform:"));
    geo.geoListe.insertLast(new TString("Ein auf dem Richtungsvektor " + geo.vektorToStr(r) +
                                        " senkrecht stehender Vektor ist " + geo.vektorToStr(nv)));
    geo.geoListe.insertLast(new TString("Die Komponenten von n sind die Koeffizienten a,b der Koordinatenform."));
    geo.geoListe.insertLast(new TString("c = " + allgemeinerZahlText(g.c) +
                                        " ergibt sich als Skalarprodukt aus dem Vektor n und dem Ortsvektor der Ebene."));
    geo.geoListe.insertLast(new TString("Geradengleichung: " + geo.geradeToStr(g)));
}

TR2Methoden* r2Methoden = nullptr;
