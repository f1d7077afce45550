/*
 * Connects the input grids of the tab with the calculations for polynomials from conditions,
 * fitted curves and natural splines, and draws the results in the plotter. A calc method reads its
 * grid, lets TBestimmenRechnung do the mathematics and writes texts and parsed terms back into the
 * tab; the matching zeichne method works from those stored terms and the remembered points, so the
 * calculation has to come first. A term that could not be parsed is stored as nullptr and skipped
 * when drawing. Grid input that cannot be read ends a calculation before earlier results are
 * touched.
 */
#include "plotter/bestimmen/ui/calcUnit_bestimmen.h"

#include "calculus/diffUnit.h"
#include "core/Utils.h"
#include "core/algorithmenArt.h"
#include "core/drawtermclss.h"
#include "linalg2d/punktRecords.h"
#include "linalg2d/ui/matrixTab.h"
#include "platform/numbertext.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "plotter/bestimmen/bestimmenRechnung.h"
#include "plotter/bestimmen/ui/bestimmenTab.h"
#include "plotter/ui/Plotter2D.h"
#include "symbolic/Inttermclss.h"

#include <QCheckBox>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

using R = TBestimmenRechnung;
using A = TAlgorithmenArt;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// A built tree of the term text in x; nullptr when the text does not parse.
std::unique_ptr<TIntTermTree> baum(const std::string& text)
{
    auto t = std::make_unique<TIntTermTree>(text, "x");
    // build runs only on a term that was parsed without error. It can report an error itself, so
    // the state is checked again afterwards.
    if (t->noError())
        t->build();
    if (!t->noError())
        return nullptr;
    return t;
}

// Replaces the remembered points by the first two columns of m, which must have at least two. Each
// point carries the order of the derivative it belongs to; rows without an entry in ordnungen get
// 0, so an empty vector marks all points as belonging to the function.
void punkteMerken(TBestimmenTab& tab, const TMatrix& m, const TVektorRN& ordnungen)
{
    tab.punkte.clear();
    for (std::size_t i = 0; i < m.size(); ++i)
        tab.punkte.push_back({{m[i][0], m[i][1]}, i < ordnungen.size() ? static_cast<int>(ordnungen[i]) : 0});
}

// The marked points of the given order as a point list of the plotter.
void punkteListe(const TBestimmenTab& tab, int ordnung, TColor farbe, TSortListe& l)
{
    // A negative order selects all points; otherwise 1, for example, picks the conditions on the
    // first derivative.
    for (const auto& [p, d] : tab.punkte)
        if (d == ordnung || ordnung < 0) {
            auto* e = new TTPunkt(TVektorR2{p.first, p.second}, TPunktArt::SonstigerPunkt, farbe);
            // When the list already has a matching point, the new object was not handed over and
            // must be deleted here; otherwise the list receives the pointer.
            if (l.findElem(e) != nullptr)
                delete e;
            else
                l.insert(e);
        }
}

} // namespace

// On failure the error flag of the tab is set and false returned; callers then stop at once and do
// not use m.
bool TCalculatorBestimmen::gitterLesen(TBestimmenTab& tab, TStringGrid* g, TMatrix& m)
{
    TMatrixStringGitter gitter(g);
    if (TBestimmenMethoden::tryStringGridToMatrix(gitter, m))
        return true;
    tab.eingabeFehlerSetzen(true);
    return false;
}

// Sets up the equation system from the conditions, shows and solves it, and stores the polynomial
// with its first two derivatives. Cases without a usable solution leave through a return, so the
// output at the end is reached only with coefficients to show.
void TCalculatorBestimmen::calcFunktionsgleichung(TBestimmenTab& tab, bool symmetrisch)
{
    TMatrix bedingungen;
    if (!gitterLesen(tab, tab.StringGridFunktionsBedingungen, bedingungen))
        return;
    const int grad = tab.SpinEditGrad->value();
    const TVektorRN ordnungen = tab.ableitungsNummern(static_cast<int>(bedingungen.size()));
    TMatrix m;
    TVektorRN v;
    R::bedingungsSystemErzeugen(grad, symmetrisch, v, m, ordnungen, bedingungen);
    // Contradicting conditions are reported before anything is solved or the worked solution is
    // written.
    const std::string widerspruch = R::widerspruch(ordnungen, bedingungen);
    if (!widerspruch.empty()) {
        tab.meldung(widerspruch);
        return;
    }
    R::bedingungenLoesungsweg(grad, symmetrisch, ordnungen, m, bedingungen, tab.regelliste);
    punkteMerken(tab, bedingungen, ordnungen);
    // Row 0 and column 0 of the grid hold headings, so m[0][0] goes into cell (1,1).
    for (std::size_t i = 0; i < m.size(); ++i)
        for (std::size_t j = 0; j < m[i].size(); ++j)
            tab.StringGridGleichungssystem->setCells(static_cast<int>(j) + 1, static_cast<int>(i) + 1,
                                                     q(floatToDezimalStr(m[i][j])));
    const R::TLgsLoesung l = R::loesen(m, v);
    auto* ergebnis = tab.LabeledEditFunktionsBestimmung[0];
    const std::string keinPolynom =
        "Es existiert kein Polynom vom Grad " + std::to_string(grad) + ", welches die Bedingungen erfüllt";
    // The leading coefficient is 0 only when it is 0: the solver drops what
    // rounding leaves of a zero coefficient (by its relative size), and one
    // of 10^-110 makes a polynomial of the degree like any other.
    const bool fuehrendNull = l.x.empty() || l.x[0] == 0;
    // The two ways of solving report their outcome in different fields. In the second one a
    // dimension of -1 means no solution and a positive one infinitely many. A zero leading
    // coefficient only gives a message: for degree 2 and the points (0,0), (1,1), (2,2) the result
    // y=x is still shown.
    if (l.cramer) {
        if (l.ueberlauf) {
            tab.meldung(zahlbereichsUeberschreitungText);
            return;
        }
        if (l.cramerLoesung == TLoesung::keineOderUnendlichViele) {
            ergebnis->setText(QStringLiteral("Keine oder unendlich viele Lösungen"));
            return;
        }
        if (fuehrendNull)
            tab.meldung(keinPolynom);
    } else if (l.loesungsdim == -1) {
        ergebnis->setText(QStringLiteral("Keine Lösung"));
        return;
    } else if (l.nichtErmittelt) {
        ergebnis->setText(QStringLiteral("Unendlich viele Lösungen - es konnte keine spezielle bestimmt werden"));
        return;
    } else if (l.loesungsdim <= 0) {
        if (fuehrendNull)
            tab.meldung(keinPolynom);
    } else {
        tab.meldung(fuehrendNull ? "Das Gleichungssystem hat unendlich viele Lösungen - die ermittelte führt nicht auf "
                                   "ein Polynom vom Grad " + std::to_string(grad)
                                 : std::string("Unendlich viele Lösungen - eine wird angegeben"));
    }
    const TZahlDarstellung d = tab.zahlDarstellungPolynomBestimmung;
    // Each step lowers the degree by one: x^3-2x has the coefficients 1, 0, -2, 0, its derivative
    // 3, 0, -2, and the second derivative 6, 0.
    const TVektorRN a1 = R::ableitungsKoeffizienten(grad, l.x);
    const TVektorRN a2 = R::ableitungsKoeffizienten(grad - 1, a1);
    // For degree 1 the second derivative would have degree -1, so it is raised to 0.
    const std::string texte[3] = {R::koeffizientenVektorToStr(grad, l.x, d),
                                  R::koeffizientenVektorToStr(grad - 1, a1, d),
                                  R::koeffizientenVektorToStr(std::max(grad - 2, 0), a2, d)};
    for (int i = 0; i < 3; ++i) {
        tab.LabeledEditFunktionsBestimmung[i]->setText(q(texte[i]));
        // The term is parsed from the displayed text, so the curve drawn is the one the user
        // reads.
        tab.polynom[i] = baum(texte[i]);
    }
    for (std::size_t i = 0; i < l.x.size(); ++i)
        tab.StringGridGleichungssystemVektor->setCells(1, static_cast<int>(i) + 1, q(floatToDezimalStr(l.x[i])));
    // Only the function itself decides whether drawing is possible; a missing derivative is passed
    // over later.
    tab.bestimmenZeichnenMoeglich = tab.polynom[0] != nullptr;
}

void TCalculatorBestimmen::zeichneBestimmung(TBestimmenTab& tab)
{
    TDiffMethoden* m = tab.analysis();
    TFormPlotter2D* p = tab.plotterFenster();
    if (m == nullptr || p == nullptr)
        return;
    const bool mitPunkten = tab.RadioButtonFunktionsBestimmungPunkteJa->isChecked();
    // The function is drawn without asking, the derivatives only if their boxes are checked.
    const bool zeichnen[3] = {true, tab.CheckBoxBestimmungErsteAbleitung->isChecked(),
                              tab.CheckBoxBestimmungZweiteAbleitung->isChecked()};
    const TColor farben[3] = {clRed, clBlue, clGreen};
    for (int i = 0; i < 3; ++i) {
        if (!zeichnen[i] || tab.polynom[i] == nullptr)
            continue;
        TSortListe l;
        // A condition is marked on the curve it speaks about and in that colour: f'(2)=0 becomes
        // the point (2,0) on the first derivative.
        if (mitPunkten)
            punkteListe(tab, i, farben[i], l);
        m->funktionsTermZeichnen(*p, *tab.polynom[i], true, mitPunkten ? &l : nullptr, A::normal);
    }
}

void TCalculatorBestimmen::calcAnpassung(TBestimmenTab& tab)
{
    TMatrix paare;
    if (!gitterLesen(tab, tab.StringGridAnpassung, paare))
        return;
    punkteMerken(tab, paare, {});
    // The order must match the table of fits in aufbauAnpassung, because the index links result
    // and controls.
    const R::TAnpassung fits[6] = {
        R::trendGeradeY(paare),         R::anpassungExponential(paare),
        R::anpassungLogistisch(paare),  R::anpassungLogarithmus(paare),
        R::anpassungPotenziell(paare),
        R::anpassungPolynom(paare, tab.SpinEditAnpassungPolynomGrad->value(), TZahlDarstellung::alsDezimalZahl),
    };
    for (int i = 0; i < 6; ++i) {
        const auto& f = fits[i];
        tab.LabeledEditAnpassung[i]->setText(q(f.text));
        tab.anpassung[i] = f.moeglich ? baum(f.text) : nullptr;
        if (f.moeglich && tab.anpassung[i] != nullptr) {
            tab.LabeledEditAbweichung[i]->setText(q(f.abweichung));
            tab.LabeledEditKorrelation[i]->setText(q(f.korrelation));
            // Checks the box again only if an earlier calculation had cleared it. A box that the
            // user cleared stays cleared.
            if (tab.anpassungAbgewaehlt[i])
                tab.CheckBoxAnpassung[i]->setChecked(true);
            tab.anpassungAbgewaehlt[i] = false;
        } else if (tab.CheckBoxAnpassung[i]->isChecked()) {
            tab.CheckBoxAnpassung[i]->setChecked(false);
            // Remembers that the box was cleared here and not by the user, so that it can be
            // restored once the fit is possible again.
            tab.anpassungAbgewaehlt[i] = true;
        }
    }
    tab.bestimmenZeichnenMoeglich = true;
}

void TCalculatorBestimmen::zeichneAnpassung(TBestimmenTab& tab)
{
    TDiffMethoden* m = tab.analysis();
    TFormPlotter2D* p = tab.plotterFenster();
    if (m == nullptr || p == nullptr)
        return;
    bool eine = false;
    // Looked up before any graph is removed, so the existing drawing stays when there is nothing
    // new to draw.
    for (int i = 0; i < 6; ++i)
        eine = eine || (tab.CheckBoxAnpassung[i]->isChecked() && tab.anpassung[i] != nullptr);
    if (!eine) {
        tab.meldung("Es wurde keine Funktion zum Zeichnen ausgewählt bzw. keine Zeichnung möglich");
        return;
    }
    // Takes the fitted curves of an earlier drawing out of the list, so that the new ones replace
    // them.
    p->ausGraphListeEntfernt(A::anpassen);
    for (int i = 0; i < 6; ++i)
        if (tab.CheckBoxAnpassung[i]->isChecked() && tab.anpassung[i] != nullptr) {
            TSortListe l;
            punkteListe(tab, -1, clRed, l);
            m->funktionsTermZeichnen(*p, *tab.anpassung[i], true, &l, A::anpassen);
        }
}

void TCalculatorBestimmen::calcSplines(TBestimmenTab& tab)
{
    TMatrix punkte;
    if (!gitterLesen(tab, tab.StringGridSplineEingabe, punkte))
        return;
    // Sorts the points in place and fails on equal x values. The sorted order is needed below,
    // where neighbouring rows serve as the bounds of an interval.
    if (!R::nachXSortieren(punkte)) {
        tab.meldung("Alle x-Werte müssen verschieden voneinander sein");
        return;
    }
    punkteMerken(tab, punkte, {});
    std::vector<R::TPolynomUm> stuecke;
    const std::string fehler = R::erzeugeSplines(punkte, stuecke);
    if (!fehler.empty()) {
        tab.meldung(fehler);
        return;
    }
    // Cleared only after success, so the splines of the last calculation survive an error message.
    tab.splines.clear();
    tab.splineIntervalle.clear();
    long double groesse = 0;
    // Finds the largest absolute y value, for example 7 for the values -7, 3 and 5, as the scale
    // handed to polynomText.
    for (const auto& p : punkte)
        groesse = std::max(groesse, std::fabs(p[1]));
    for (std::size_t i = 0; i < stuecke.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const long double a = punkte[i][0], b = punkte[i + 1][0];
        const std::string text = R::polynomText(stuecke[i], a, b, groesse);
        tab.StringGridSplineIntervalle->setCells(0, r, q(floatToDezimalStr(a)));
        tab.StringGridSplineIntervalle->setCells(1, r, q(floatToDezimalStr(b)));
        tab.StringGridSplineAusgabe->setCells(0, r, q(text));
        // A nullptr is stored as well, which keeps splines and splineIntervalle in step by index.
        tab.splines.push_back(baum(text));
        // The bounds stay numbers: their texts may carry a power of ten.
        tab.splineIntervalle.emplace_back(a, b);
    }
    tab.bestimmenZeichnenMoeglich = true;
}

void TCalculatorBestimmen::zeichneSplines(TBestimmenTab& tab)
{
    TDiffMethoden* m = tab.analysis();
    TFormPlotter2D* p = tab.plotterFenster();
    if (m == nullptr || p == nullptr)
        return;
    for (std::size_t i = 0; i < tab.splines.size() && i < tab.splineIntervalle.size(); ++i) {
        if (tab.splines[i] == nullptr)
            continue;
        TSortListe l;
        punkteListe(tab, -1, clRed, l);
        // Both ends are marked as finite, so that a piece is drawn between its own two points and
        // not across its neighbours.
        TIntervall intervall;
        intervall.minusUnendlich = false;
        intervall.plusUnendlich = false;
        intervall.links = tab.splineIntervalle[i].first;
        intervall.rechts = tab.splineIntervalle[i].second;
        m->funktionsTermZeichnen(*p, *tab.splines[i], true, nullptr, &l, intervall, A::normal);
    }
}
