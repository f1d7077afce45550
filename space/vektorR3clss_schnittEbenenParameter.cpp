// TEuklidGeoR3: two planes in parameter form, and the pairs that involve a
// plane in Hesse form (converted to the coordinate form first), with the
// worked text.
//
// The zeros of the last row of the eliminated system of two parameter forms
// are decided on that row written from the data, (n1*u2, n1*w2, n1*(o1 - o2))
// with n1 = u1 x w1: exactly for exact data, else with the rounding each of
// its numbers carries (core/nullRegel.h). The eliminated row itself carries
// the rounding of the elimination, so a test on it would call a plane and a
// re-parametrisation of it echt parallel or cutting.

#include "space/vektorR3clss.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/Utils.h"

using namespace std::string_literals;

namespace {

std::string nummerText(int nummer)
{
    return floatToDezimalStr(static_cast<long double>(nummer));
}

}  // namespace

TGeradeR3 TEuklidGeoR3::schnittZweiEbenen(const TEbeneR3& ebene1, const TEbeneR3& ebene2,
                                          int nummer1, int nummer2, TLageZweiEbenen& lageZweiEbenen)
{
    naechster("Bestimmung des Schnitts zwischen zwei Ebenen in Parameterform");
    zeileAnfuegen(nummerText(nummer1) + ". Ebene " + ebeneToStr(ebene1, 'k', 'l', 2));
    zeileAnfuegen(nummerText(nummer2) + ". Ebene " + ebeneToStr(ebene2, 'r', 's', 2));
    zeileAnfuegen("Die Ebenenterme werden gleichgesetzt. Nach Umformung erhält man eine "
                  "Gleichungssystem mit drei Gleichungen und 4 Variablen.");
    const TVektorR3& o1 = ebene1.ortsVektor;
    const TVektorR3& u1 = ebene1.richtungsVektor1;
    const TVektorR3& w1 = ebene1.richtungsVektor2;
    const TVektorR3& o2 = ebene2.ortsVektor;
    const TVektorR3& u2 = ebene2.richtungsVektor1;
    const TVektorR3& w2 = ebene2.richtungsVektor2;
    // k*u1 + l*w1 - r*u2 - s*w2 = o2 - o1, one row per coordinate.
    const TMatrix system{{u1.x, w1.x, -u2.x, -w2.x, o2.x - o1.x},
                         {u1.y, w1.y, -u2.y, -w2.y, o2.y - o1.y},
                         {u1.z, w1.z, -u2.z, -w2.z, o2.z - o1.z}};
    std::vector<long double> zeilenGroessen;
    const TMatrix dreieck = matrizenRechnung.gaussVerfahren(system, zeilenGroessen);
    TVektorRN e = matrizenRechnung.matrixZeileToVektor(dreieck, 2);
    zeileAnfuegen("Es wird das Gaußverfahren angewandt.");

    // Up to a factor the last row is (n1*u2) r + (n1*w2) s = n1*(o1 - o2)
    // with n1 = u1 x w1 (u1, w1 are independent: the plane was checked).
    // That row decides its zeros: exactly for exact data (which also give
    // the quotients below exactly), else with the rounding its numbers carry
    // (core/nullRegel.h, the differences o1 - o2 carrying the rounding of
    // both positions).
    bool null2 = false, null3 = false, null4 = false;
    std::array<long double, 3> zeileWert{};
    std::optional<std::array<mpq_class, 3>> exakteZeile;
    const auto q1 = exakt(o1), qu1 = exakt(u1), qw1 = exakt(w1);
    const auto q2 = exakt(o2), qu2 = exakt(u2), qw2 = exakt(w2);
    if (q1 && qu1 && qw1 && q2 && qu2 && qw2) {
        const TExakterVektorR3 n1 = exaktR3::kreuz(*qu1, *qw1);
        exakteZeile = std::array<mpq_class, 3>{exaktR3::skalar(n1, *qu2), exaktR3::skalar(n1, *qw2),
                                               exaktR3::skalar(n1, exaktR3::differenz(*q1, *q2))};
        null2 = sgn((*exakteZeile)[0]) == 0;
        null3 = sgn((*exakteZeile)[1]) == 0;
        null4 = sgn((*exakteZeile)[2]) == 0;
        for (std::size_t i = 0; i < 3; ++i)
            zeileWert[i] = gerundet((*exakteZeile)[i]);
    } else {
        using fehlerR3::gerundet;
        const fehlerR3::TVektorF n1 = fehlerR3::kreuz(gerundet(u1), gerundet(w1));
        const nullRegel::TFehler f[] = {fehlerR3::skalar(n1, gerundet(u2)), fehlerR3::skalar(n1, gerundet(w2)),
                                        fehlerR3::skalar(n1, fehlerR3::differenz(o1, o2))};
        null2 = nullRegel::istNull(f[0]);
        null3 = nullRegel::istNull(f[1]);
        null4 = nullRegel::istNull(f[2]);
        for (std::size_t i = 0; i < 3; ++i)
            zeileWert[i] = f[i].wert;
    }
    const bool alleNull = null2 && null3 && null4;
    // The row shown is the elimination's where the elimination, judged by
    // the size of the row it carries, finds the same zeros; else the row
    // above (rounded once), its zeros written as 0. This only chooses which
    // of two forms of the same row is shown: the zeros are decided above.
    {
        const long double groesse = zeilenGroessen.size() > 2 ? zeilenGroessen[2] : 0;
        const auto eliminiertNull = [groesse](long double x) { return nullRegel::istNull(x, groesse, 3 * 3 + 2); };
        if (eliminiertNull(e[2]) != null2 || eliminiertNull(e[3]) != null3 || eliminiertNull(e[4]) != null4) {
            const bool nullen[] = {null2, null3, null4};
            for (std::size_t i = 0; i < 3; ++i)
                e[i + 2] = nullen[i] ? 0 : zeileWert[i];
        }
    }
    // The quotient a / b of two entries of the last row (indices 2 to 4),
    // exact where the row is.
    const auto quotient = [&](std::size_t a, std::size_t b) -> exaktR3::TZahlR3 {
        if (exakteZeile && sgn((*exakteZeile)[b - 2]) != 0) {
            mpq_class q = (*exakteZeile)[a - 2] / (*exakteZeile)[b - 2];
            return {gerundet(q), std::move(q)};
        }
        return {e[a] / e[b], std::nullopt};
    };
    const char* zeile = "Die letzte Zeile der Matrix ergibt: ";
    const std::string n2 = nummerText(nummer2);
    if (alleNull) {
        zeileAnfuegen("Die letzte Zeile der Matrix ergibt: 0*k+0*l+0*r+0*s=0");
        zeileAnfuegen("Das Gleichungssystem ist somit allgemeingültig.");
        zeileAnfuegen("Die Ebenen sind folglich identisch.");
        lageZweiEbenen = TLageZweiEbenen::identischeEbenen;
        return {};
    }
    const long double e2 = e[2], e3 = e[3], e4 = e[4];
    const auto vorzeichenTerm = [](const char* anfang, long double x) {
        return std::string(anfang) + (x >= 0 ? "+" + zahl3(x) : "-" + zahl3(std::fabs(x)));
    };
    TGeradeR3 g;
    if (!null3 || null4) {
        lageZweiEbenen = TLageZweiEbenen::ebenenSchneidenSich;
        if (null2) {
            const exaktR3::TZahlR3 s = quotient(4, 3);
            zeileAnfuegen(zeile + vorzeichenTerm("0*k+0*l+0*r", e3) + "*s=" + zahl3(e4));
            zeileAnfuegen("Der Term wird nach s aufgelöst und der erhaltene Wert in die Gleichung "
                          "der" +
                          n2 + ". Ebene eingesetzt.");
            zeileAnfuegen("Man erhält die Gleichung der Schnittgeraden:");
            g = {vektorSumme(o2, skalarMultiplikation(s.wert, s.q, w2)), u2};
            zeileAnfuegen(geradeToStr(g, 'r', 3));
            return g;
        }
        zeileAnfuegen(zeile + "0*k+0*l+("s + zahl3(e2) + ")*r+(" + zahl3(e3) + ")*s=" + zahl3(e4));
        zeileAnfuegen("Die Gleichung wird nach r aufgelöst und der erhaltene Term in die Gleichung "
                      "der" +
                      n2 + ". Ebene eingesetzt.");
        zeileAnfuegen("Man erhält nach Klammerauflösen und Zusammenfassen die Gleichung der "
                      "Schnittgeraden.");
        const exaktR3::TZahlR3 r = quotient(4, 2);
        const exaktR3::TZahlR3 t = exaktR3::negativ(quotient(3, 2));
        g = {vektorSumme(o2, skalarMultiplikation(r.wert, r.q, u2)),
             vektorSumme(w2, skalarMultiplikation(t.wert, t.q, u2))};
        zeileAnfuegen(geradeToStr(g, 's', 3));
        return g;
    }
    if (null2) {
        zeileAnfuegen(zeile + "0*k+0*l+0*r+0*s="s + zahl3(e4));
        zeileAnfuegen("Das Gleichungssystem hat somit keine Lösung.");
        zeileAnfuegen("Die Ebenen sind folglich echt parallel.");
        lageZweiEbenen = TLageZweiEbenen::echtParalleleEbenen;
        return {};
    }
    const exaktR3::TZahlR3 r = quotient(4, 2);
    zeileAnfuegen(zeile + vorzeichenTerm("0*k+0*l", e2) + "*r" + "+0*s=" + zahl3(e4));
    zeileAnfuegen("Der Term wird nach r aufgelöst und der erhaltene Wert in die Gleichung der" + n2 +
                  ". Ebene eingesetzt.");
    zeileAnfuegen("Man erhält die Gleichung der Schnittgeraden:");
    g = {vektorSumme(o2, skalarMultiplikation(r.wert, r.q, u2)), w2};
    zeileAnfuegen(geradeToStr(g, 's', 3));
    lageZweiEbenen = TLageZweiEbenen::ebenenSchneidenSich;
    return g;
}

TGeradeR3 TEuklidGeoR3::schnittZweiEbenen(const TEbeneInHesseForm& ebene1,
                                          const TEbeneInHesseForm& ebene2, int nummer1, int nummer2,
                                          TLageZweiEbenen& lageZweiEbenen)
{
    naechster("Bestimmung des Schnitts zwischen zwei Ebenen in Hesseform");
    zeileAnfuegen("Die Ebenen werden in die Koordinatendarstellung gebracht.");
    const TEbeneInKoordinaten k1 = ebeneInHesseFormToEbeneInKoordinaten(ebene1);
    const TEbeneInKoordinaten k2 = ebeneInHesseFormToEbeneInKoordinaten(ebene2);
    return schnittZweiEbenen(k1, k2, nummer1, nummer2, lageZweiEbenen);
}

TGeradeR3 TEuklidGeoR3::schnittZweiEbenen(const TEbeneInKoordinaten& ebene1,
                                          const TEbeneInHesseForm& ebene2, int nummer1, int nummer2,
                                          TLageZweiEbenen& lageZweiEbenen)
{
    naechster("Bestimmung des Schnitts zwischen einer Ebene in Koordinatenform und einer Ebene in "
              "Hesseform");
    zeileAnfuegen("Die Ebene in Hesseform wird in die Koordinatendarstellung gebracht.");
    return schnittZweiEbenen(ebene1, ebeneInHesseFormToEbeneInKoordinaten(ebene2), nummer1, nummer2,
                             lageZweiEbenen);
}

TGeradeR3 TEuklidGeoR3::schnittZweiEbenen(const TEbeneInHesseForm& ebene1, const TEbeneR3& ebene2,
                                          int nummer1, int nummer2, TLageZweiEbenen& lageZweiEbenen)
{
    naechster("Bestimmung des Schnitts zwischen einer Ebene in Hesseform und einer Ebene in "
              "Parameterform");
    zeileAnfuegen("Die Ebene in Hesseform wird in die Koordinatendarstellung gebracht.");
    return schnittZweiEbenen(ebeneInHesseFormToEbeneInKoordinaten(ebene1), ebene2, nummer1, nummer2,
                             lageZweiEbenen);
}
