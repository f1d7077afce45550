#include "graphs/uebergangsMatrix.h"

#include "core/Utils.h"
#include "core/baseClss.h"
#include "core/eingabeZahl.h"
#include "core/exakteZahl.h"
#include "graphs/stochastikGraphUnit.h"
#include "platform/numbertext.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

std::size_t namensPosition(const std::vector<std::string>& namen, const std::string& name)
{
    for (std::size_t i = 0; i < namen.size(); ++i)
        if (namen[i] == name)
            return i;
    return namen.size();
}

// One cell: its 80-bit value and, where it has one, its exact value.
struct TZelle {
    long double wert = 0;
    std::optional<mpq_class> exakt;
    // the typed text, kept with an exact plain number for the edge dialog
    std::string text;
};

// Entries from 0 to 1 summing to 1 within 0.0001, or zeros only. A typed
// entry is 0 only when it is 0: a column of 10^(-17) or -10^(-17) is no
// column of zeros (it became a transition of that weight). On the exact
// values where every entry has one, so that 0,4 and 0,5999 sum to within
// 0,0001 of 1 however their 80-bit values round.
bool spalteZulaessig(const std::vector<TZelle>& zellen)
{
    if (std::all_of(zellen.begin(), zellen.end(), [](const TZelle& z) { return z.exakt.has_value(); })) {
        mpq_class summe = 0;
        bool nullen = true;
        for (const TZelle& z : zellen) {
            const mpq_class& x = *z.exakt;
            if (sgn(x) != 0)
                nullen = false;
            if (sgn(x) < 0 || x > 1)
                return false;
            summe += x;
        }
        return nullen || abs(mpq_class(summe - 1)) * 10000 <= 1;
    }
    std::vector<long double> spalte;
    for (const TZelle& z : zellen)
        spalte.push_back(z.wert);
    bool nullen = true;
    for (long double x : spalte)
        if (x != 0)
            nullen = false;
    if (nullen)
        return true;
    long double summe = 0;
    for (long double x : spalte) {
        if (x < 0 || x > 1)
            return false;
        summe += x;
    }
    return std::fabs(summe - 1) <= 0.0001L;
}

} // namespace

TZustandsPosition zustandsPosition(int k)
{
    const int g = (k - 1) / 3;
    const int j = (k - 1) % 3;
    return {100 + 200 * g + (j == 1 ? 100 : 0), 100 + 200 * j};
}

TTextZeilen graphToMatrix(TStochastikGraph& g)
{
    const int n = g.count();
    std::vector<std::string> namen;
    for (int i = 0; i < n; ++i)
        namen.push_back(TEuklidGraph::daten(static_cast<TGraphNode*>(g.getElemN(i))->node).name);
    TTextZeilen gitter(static_cast<std::size_t>(n + 1), std::vector<std::string>(static_cast<std::size_t>(n + 1), "0"));
    gitter[0][0].clear();
    for (int k = 0; k < n; ++k) {
        auto* gn = static_cast<TGraphNode*>(g.getElemN(k));
        const std::size_t i = namensPosition(namen, namen[static_cast<std::size_t>(k)]);
        gitter[0][i + 1] = namen[i];
        gitter[i + 1][0] = namen[i];
        for (int e = 0; e < gn->connected->count(); ++e) {
            auto* eintrag = static_cast<TConnectedNode*>(gn->connected->getElemN(e));
            const std::size_t j = namensPosition(namen, TEuklidGraph::daten(eintrag->node).name);
            long double p = 0;
            // A typed number goes back into its cell as it was typed.
            if (j < namen.size() && qualitaetsWert(eintrag->quality, p)) {
                const auto* getippt = dynamic_cast<const TGetippteKantenZahl*>(eintrag->quality);
                gitter[j + 1][i + 1] = getippt != nullptr ? getippt->text() : floatToDezimalStr(p);
            }
        }
    }
    return gitter;
}

TMatrixInGraph matrixToGraph(TStochastikGraph& g, const TTextZeilen& gitter)
{
    TMatrixInGraph ergebnis;
    const std::size_t n = gitter.empty() ? 0 : gitter.size() - 1;
    // m[r][c]: from state c to state r. A plain number is read with all
    // its digits as the edge dialog reads it, a term with its exact value
    // where it has one; a number beyond the range or with too many digits
    // gets the message of the number fields.
    std::vector<std::vector<TZelle>> m(n, std::vector<TZelle>(n));
    for (std::size_t c = 1; c <= n; ++c)
        for (std::size_t r = 1; r <= n; ++r) {
            const std::string zelle = c < gitter[r].size() ? gitter[r][c] : std::string();
            TZelle& z = m[r - 1][c - 1];
            mpq_class q;
            std::string fehler;
            bool gelesen = kantenZahlLesen(zelle, q, fehler);
            if (gelesen) {
                z.exakt = q;
                z.wert = gerundet(q);
                z.text = zelle;
            } else if (fehler.empty()) {
                TEingabeZahl e;
                const TEingabeLesung l = eingabeZahlLesen(zelle, e);
                gelesen = l == TEingabeLesung::gelesen && std::isfinite(e.wert);
                if (gelesen) {
                    z.wert = e.wert;
                    z.exakt = e.exakt;
                } else if (const char* meldung = eingabeLesungMeldung(l)) {
                    fehler = meldung;
                }
            }
            if (!gelesen) {
                ergebnis.zeile = static_cast<int>(r);
                ergebnis.spalte = static_cast<int>(c);
                const std::string zs = allgemeinerZahlText(static_cast<long double>(r));
                const std::string ss = allgemeinerZahlText(static_cast<long double>(c));
                ergebnis.meldung = "Ungültige Eingabe im Feld(" + zs + ";" + ss + ") " + "- " + zs + ". Zeile und " + ss +
                                   ". Spalte -" + " der Matrix";
                if (!fehler.empty())
                    ergebnis.meldung += ": " + fehler;
                return ergebnis;
            }
        }
    for (std::size_t c = 0; c < n; ++c) {
        std::vector<TZelle> spalte;
        for (std::size_t r = 0; r < n; ++r)
            spalte.push_back(m[r][c]);
        if (!spalteZulaessig(spalte)) {
            ergebnis.meldung = "Die Matrix darf nur nicht negative Koeffizienten enthalten und die Koeffizientensumme "
                               "muss in jeder Spalte 1 sein oder die Spalte darf nur aus Nullen bestehen";
            return ergebnis;
        }
    }
    g.clear();
    std::vector<TKnotenDaten> knoten;
    for (std::size_t r = 1; r <= n; ++r) {
        const TZustandsPosition p = zustandsPosition(static_cast<int>(r));
        knoten.push_back({p.x, p.y, gitter[r].empty() ? std::string() : gitter[r][0]});
        g.insertSingleNode(new TEuklidGraphNode(knoten.back()));
    }
    for (std::size_t c = 0; c < n; ++c)
        for (std::size_t r = 0; r < n; ++r) {
            const TZelle& z = m[r][c];
            if (z.exakt ? sgn(*z.exakt) == 0 : z.wert == 0)
                continue;
            // An exact value stays with the edge; a term comes back in the
            // dialog as its number text.
            TReal* wert = z.exakt ? new TGetippteKantenZahl(*z.exakt, z.text.empty()
                                                                           ? allgemeinerZahlText(z.wert)
                                                                           : z.text)
                                  : new TReal(static_cast<double>(z.wert));
            g.insertEdge(new TEuklidGraphNode(knoten[c]), new TEuklidGraphNode(knoten[r]), wert);
        }
    ergebnis.ok = true;
    return ergebnis;
}
