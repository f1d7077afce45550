// The analysis tasks with a parameter: the zeros and the curve sketch as
// terms in the parameter, and their drawings for one value of it.

#include "calculus/calcUnit.h"

#include "calculus/calcZeilen.h"
#include "core/Utils.h"
#include "plotter/plotterGraphen.h"
#include "symbolic/Inttermclss.h"

#include <cstdint>
#include <string>

using namespace calcZeilen;

namespace {

using P = TPunktArt;

const TParameterPunkt& parameterPunkt(TListe& l, int i)
{
    return static_cast<const TTParameterPunkt*>(l.getElemN(i))->punkt;
}

// "Folgende Nullstelle wurde ermittelt:" and its plural.
std::string nullstellenKopf(int n)
{
    return n == 1 ? std::string("Folgende Nullstelle wurde ermittelt:")
                  : "Folgende " + std::to_string(n) + " Nullstellen wurden ermittelt:";
}

// The tree of t's text with the parameter replaced by wert (t itself keeps
// the replacement), in the solution variable, simplified; nullptr after an
// error (shown).
std::unique_ptr<TIntTermTree> mitParameterWert(TDiffMethoden& m, TSolveTermTree& t, char parameter,
                                               const std::string& wert, char variable)
{
    t.ersetzen(std::string(1, parameter), wert);
    auto baum = std::make_unique<TIntTermTree>(t.gettermstring(TZahlDarstellung::alsDezimalZahl),
                                               std::string(1, variable));
    baum->build();
    if (baum->noError())
        baum->simplify();
    if (!baum->noError()) {
        melde(m, baum->getErrorText());
        return nullptr;
    }
    return baum;
}

const char* punktPraefix(P art)
{
    switch (art) {
    case P::SchnittpunktXAchse: return "Schnittpunkt x-Achse: ";
    case P::SchnittpunktYAchse: return "Schnittpunkt y-Achse: ";
    case P::PunktErsteNull: return "Punkt mit horizontaler Tangente: ";
    case P::Hochpunkt: return "Hochpunkt: ";
    case P::Tiefpunkt: return "Tiefpunkt: ";
    case P::PunktZweiteNull: return "Möglicher Wendepunkt: ";
    case P::Wendepunkt: return "Wendepunkt: ";
    case P::Sattelpunkt: return "Sattelpunkt: ";
    default: return nullptr;
    }
}

// The message of a step that ran out of the click's work.
std::string arbeitsGrenzeText(const std::string& schritt)
{
    return schritt + ": " + TSimpTermTree::simpErrorText(TSimpTermTree::fehlerArbeitsGrenze);
}

} // namespace

void TCalculator::calcNullstellenParameter(TDiffMethoden& m)
{
    if (m.funktionsTermtree == nullptr)
        return;
    m.parameterPunktListe.clear();
    m.schnittpunkteXAchseParameter(*m.funktionsTermtree);
    const int n = m.parameterPunktListe.count();
    if (n == 0)
        ergebnis(m, "Nullstellen existieren nicht oder es konnten keine berechnet werden");
    else
        ergebnis(m, nullstellenKopf(n));
    for (int i = 0; i < n; ++i)
        ergebnis(m, parameterPunkt(m.parameterPunktListe, i).sx);
    m.analysisZeichnenMoeglich = true;
}

void TCalculator::calcUntersuchungParameter(TDiffMethoden& m)
{
    if (m.funktionsTermtree == nullptr)
        return;
    TIntTermTree& f = *m.funktionsTermtree;
    if (TBinTreeNode* basis = f.basisEinerExponentialfunktion(f.root)) {
        delete basis;
        if (!f.noError()) {
            melde(m, f.getErrorText());
            return;
        }
    }
    f.funktionsVariable = std::string(1, f.loesungsVariable);
    // One budget for the whole click: its simplifications, derivatives and
    // solves each had their own limit, and their sum ran to seconds (the
    // zeros of the derivative of a family with a power of degree 500).
    // Within the click's own budget (BitBtnAnalysisBerechneClick) this
    // takes what the simplification for the display left.
    const TSimpTermTree::TAufgabenArbeit arbeit(parameterDiskussionsSchritte);
    // A product as typed keeps its factors for the zeros: the solver sets
    // each to 0, where the multiplied-out sum of sixteen factors x-t-i
    // spent the whole work of the click and gave none.
    std::unique_ptr<TIntTermTree> produkt;
    if (f.root != nullptr && f.kind(f.root) == TKindOfToken::mal) {
        produkt.reset(f.copy());
        produkt->parameter = f.parameter;
    }
    f.simplify();
    if (arbeit.rest() == 0) {
        melde(m, arbeitsGrenzeText("Fehler beim Vereinfachen des Funktionsterms"));
        return;
    }
    bool konstante = false;
    const std::string abgebrochen = m.kurvendiskussionParameter(f, konstante, 0, produkt.get());
    TListe nullstellen;
    TListe tangenten;
    TListe wendestellen;
    if (!m.parameterPunktListe.empty())
        m.parameterPunktListeAufteilen(nullstellen, tangenten, wendestellen);
    const int n = nullstellen.count();
    if (n == 0)
        loesungsweg(m, "Nullstellen existieren nicht oder es konnten keine berechnet werden");
    else
        loesungsweg(m, nullstellenKopf(n));
    for (int i = 0; i < n; ++i)
        loesungsweg(m, parameterPunkt(nullstellen, i).sx);
    loesungsweg(m, "");
    const auto punktZeile = [](const TParameterPunkt& q) {
        const char* art = q.art == P::Hochpunkt     ? " - Hochpunkt"
                          : q.art == P::Tiefpunkt   ? " - Tiefpunkt"
                          : q.art == P::Wendepunkt  ? " - Wendepunkt"
                          : q.art == P::Sattelpunkt ? " - Sattelpunkt"
                                                    : "";
        return "(" + q.sx + ";" + q.sy + ")" + art;
    };
    if (konstante) {
        loesungsweg(m, "Alle Ableitungen haben den Wert 0 - daher gibt es keine weiteren Untersuchungen.");
    } else {
        const struct {
            TListe& l;
            const char* keine;
            const char* einer;
            const char* mehrere;
        } gruppen[] = {
            {tangenten, "Nullstellen der 1. Ableitung existieren nicht oder es konnten keine berechnet werden",
             "Folgender Punkt mit einer horizontalen Tangente wurde ermittelt:",
             "Folgende Punkte mit einer horizontalen Tangente wurden ermittelt:"},
            {wendestellen, "Nullstellen der 2. Ableitung existieren nicht oder es konnten keine berechnet werden",
             "Folgender möglicher Wendepunkt (2. Ableitung=0) wurde ermittelt:",
             "Folgende mögliche Wendepunkte (2. Ableitung=0) wurden ermittelt:"},
        };
        for (const auto& g : gruppen) {
            const int k = g.l.count();
            loesungsweg(m, k == 0 ? g.keine : k == 1 ? g.einer : g.mehrere);
            for (int i = 0; i < k; ++i)
                loesungsweg(m, punktZeile(parameterPunkt(g.l, i)));
            loesungsweg(m, "");
        }
    }
    loesungsweg(m, "Es wird nicht untersucht, für welche Werte des Parameters berechnete Terme definiert sind");
    // (the points found before the work ran out may not be all of them)
    if (!abgebrochen.empty())
        melde(m, arbeitsGrenzeText(abgebrochen));
    m.analysisZeichnenMoeglich = true;
}

void TCalculator::zeichneNullstellenParameter(TDiffMethoden& m, TPlotterGraphen& p, const std::string& paramWert)
{
    if (m.funktionsTermtree == nullptr)
        return;
    TIntTermTree& f = *m.funktionsTermtree;
    const char parameter = f.parameter;
    auto t = mitParameterWert(m, f, parameter, paramWert, f.loesungsVariable);
    if (t == nullptr)
        return;
    m.parameterPunktListeToPunktListe(parameter, paramWert);
    if (!m.punktListe.empty()) {
        ergebnis(m, "Mit dem Parameterwert " + paramWert + " ergibt/ergeben sich folgende Nullstelle/n:");
        // the solution terms evaluated at the parameter value, where sums
        // may cancel: what is left of 0 is written as the fraction 0
        for (int i = 0; i < m.punktListe.count(); ++i)
            ergebnis(m, zahlToStr(m.zahlDarstellung,
                                  static_cast<const TTPunkt*>(m.punktListe.getElemN(i))->punkt.v.x));
    }
    m.funktionsTermZeichnen(p, *t, true, &m.punktListe, TAlgorithmenArt::normal);
}

void TCalculator::zeichneUntersuchungParameter(TDiffMethoden& m, TPlotterGraphen& p, const std::string& paramWert)
{
    if (m.funktionsTermtree == nullptr)
        return;
    TIntTermTree& f = *m.funktionsTermtree;
    const char parameter = f.parameter;
    const char variable = f.loesungsVariable;
    auto t = mitParameterWert(m, f, parameter, paramWert, variable);
    if (t == nullptr)
        return;
    m.parameterPunktListeToPunktListe(parameter, paramWert);
    if (!m.punktListe.empty()) {
        loesungsweg(m, "");
        loesungsweg(m, "Mit dem Parameterwert " + paramWert + " ergibt/ergeben sich:");
        for (int i = 0; i < m.punktListe.count(); ++i) {
            const TPunkt& q = static_cast<const TTPunkt*>(m.punktListe.getElemN(i))->punkt;
            if (const char* praefix = punktPraefix(q.art))
                loesungsweg(m, praefix + ("(" + floatToDezimalStr(q.v.x) + ";" + floatToDezimalStr(q.v.y) + ")"));
        }
        loesungsweg(m, "");
        loesungsweg(m, "Überprüfen Sie das Ergebnis ggf. mit dem Menüpunkt \"Untersuchung von Funktionen\"");
        loesungsweg(m, "Geben Sie dort den Funktionsterm mit dem konkreten Parameter " + paramWert + " ein");
    }
    m.funktionsTermZeichnen(p, *t, true, &m.punktListe, TAlgorithmenArt::normal);
    const std::pair<const char*, TDiffTermTree*> ableitungen[] = {{"CheckBoxAbleitung1", m.ersterTermTree.get()},
                                                                  {"CheckBoxAbleitung2", m.zweiterTermTree.get()},
                                                                  {"CheckBoxAbleitung3", m.dritterTermTree.get()}};
    for (const auto& [box, baum] : ableitungen) {
        if (!angekreuzt(m, box) || baum == nullptr)
            continue;
        if (auto a = mitParameterWert(m, *baum, parameter, paramWert, variable))
            m.funktionsTermZeichnen(p, *a, true, nullptr, TAlgorithmenArt::normal);
    }
}
