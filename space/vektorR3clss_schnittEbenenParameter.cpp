// TEuklidGeoR3: two planes in parameter form, and the pairs that involve a
// plane in Hesse form (converted to the coordinate form first), with the
// worked text.
//
// The last row of the eliminated system of two parameter forms is judged
// zero by core/nullRegel.h against the size of the entries of the rows and
// of the position vectors (for exact data the position is decided exactly
// and the row only shows it): its components carry the rounding of the
// elimination, so an exact test would call a plane and a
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

long double groessterBetrag(const TMatrix& m)
{
    long double groesse = 0;
    for (const TVektorRN& zeile : m)
        for (long double x : zeile)
            groesse = std::max(groesse, std::fabs(x));
    return groesse;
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
    const TMatrix dreieck = matrizenRechnung.gaussVerfahren(system);
    TVektorRN e = matrizenRechnung.matrixZeileToVektor(dreieck, 2);
    zeileAnfuegen("Es wird das Gaußverfahren angewandt.");

    // The entries carry the rounding of the elimination of a 3 x 5 system
    // and that of o2 - o1, which is made of the position vectors.
    const long double groesse = std::max(groessterBetrag(system), groessterBetrag(dreieck)) +
                                nullRegelR3::laenge(o1) + nullRegelR3::laenge(o2);
    const auto null = [groesse](long double x) { return nullRegel::istNull(x, groesse, 3 * 3 + 2); };
    bool alleNull = std::all_of(e.begin(), e.end(), null);
    bool null2 = null(e[2]);
    bool null3 = null(e[3]);
    bool null4 = null(e[4]);
    // For exact data the position is decided exactly, and so is the last
    // row: up to a factor it is (n1*u2) r + (n1*w2) s = n1*(o1 - o2) with
    // n1 = u1 x w1, which decides its zeros and gives the quotients below
    // exactly. The row shown is the elimination's where it has the same
    // zeros, else the exact row rounded once.
    std::optional<std::array<mpq_class, 3>> exakteZeile;
    if (const auto lage = exakteLage(exakteGleichung(ebene1), exakteGleichung(ebene2))) {
        alleNull = *lage == TLageZweiEbenen::identischeEbenen;
        if (*lage == TLageZweiEbenen::echtParalleleEbenen) {
            null2 = null3 = true;
            null4 = false;
        } else if (*lage == TLageZweiEbenen::ebenenSchneidenSich && null2 && null3) {
            (std::fabs(e[2]) >= std::fabs(e[3]) ? null2 : null3) = false;
        }
        const auto q1 = exakt(o1), qu1 = exakt(u1), qw1 = exakt(w1);
        const auto q2 = exakt(o2), qu2 = exakt(u2), qw2 = exakt(w2);
        if (!alleNull && q1 && qu1 && qw1 && q2 && qu2 && qw2) {
            const TExakterVektorR3 n1 = exaktR3::kreuz(*qu1, *qw1);
            exakteZeile = std::array<mpq_class, 3>{exaktR3::skalar(n1, *qu2), exaktR3::skalar(n1, *qw2),
                                                   exaktR3::skalar(n1, exaktR3::differenz(*q1, *q2))};
            const bool n2 = sgn((*exakteZeile)[0]) == 0;
            const bool n3 = sgn((*exakteZeile)[1]) == 0;
            const bool n4 = sgn((*exakteZeile)[2]) == 0;
            if (n2 != null2 || n3 != null3 || n4 != null4)
                for (std::size_t i = 0; i < 3; ++i)
                    e[i + 2] = gerundet((*exakteZeile)[i]);
            null2 = n2;
            null3 = n3;
            null4 = n4;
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
