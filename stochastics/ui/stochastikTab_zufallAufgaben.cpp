// The tasks of the random experiment and the data series of tab
// Stochastik I: read the controls, let the engines compute, show the
// result grid and memo, and draw in the demonstration window or the plotter.

#include "stochastics/ui/stochastikTab_zufall.h"
#include "stochastics/ui/anzahlenLesen.h"
#include "stochastics/ui/klassenSteuerung.h"

#include "calculus/analysisUnit.h"
#include "core/Utils.h"
#include "core/algorithmenArt.h"
#include "linalg2d/punktRecords.h"
#include "linalg2d/ui/matrixTab.h"
#include "platform/ui/memoZeilen.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "plotter/ui/Plotter2D.h"
#include "stochastics/datenReihe.h"
#include "stochastics/gitterLesen.h"
#include "stochastics/ui/stochastikFormular.h"
#include "stochastics/ui/stochastikTab.h"
#include "symbolic/Inttermclss.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

using B = TBerechnungStochastik;
using G = TZufallsGeraet;
using M = TZufallsModus;

// fromStdString reads the bytes as UTF-8, so umlauts in the engines' texts reach the grid and memo
// intact.
QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// The device texts of the drawing's captions: D and E.
std::pair<QString, QString> geraetTexte(G g)
{
    // The first text names the device, the second the event. The titles join them event first, so
    // the second ends in a blank and the first has none: "von Zahl " + "bei einem Münzwurf".
    switch (g) {
    case G::muenze: return {QStringLiteral("bei einem Münzwurf"), QStringLiteral("von Zahl ")};
    case G::tetraeder: return {QStringLiteral("beim Werfen mit einem Tetraeder-Würfel"), QStringLiteral("der Augenzahl 1 ")};
    case G::oktaeder: return {QStringLiteral("beim Werfen mit einem Oktaeder-Würfel"), QStringLiteral("der Augenzahl 1 ")};
    case G::hexaeder: return {QStringLiteral("beim Werfen mit einem Würfel"), QStringLiteral("der Augenzahl 1 ")};
    case G::ziffern: return {QStringLiteral("bei einer Ziffernauswahl"), QStringLiteral("der Ziffer 0 ")};
    case G::zwecke: return {QStringLiteral("beim Werfen einer Heftzwecke"), QStringLiteral("der Seitenlage ")};
    case G::quader: return {QStringLiteral("beim Werfen eines Quader-Würfels"), QStringLiteral("der Augenzahl 1 ")};
    case G::selbstdefiniert:
        return {QStringLiteral("beim Werfen eines selbst definierten Zufallsgeräts"), QStringLiteral("des Ausfalls 1 ")};
    }
    // Reached just for a value outside the enumerators; both texts are then empty and a title
    // simply lacks these parts.
    return {};
}

// The name a range message gives a count: the label of its edit without
// the range in brackets, so "n (1 bis 30) Würfe pro Versuch" is named
// "n Würfe pro Versuch".
std::string feldName(const QLabel* label)
{
    // Static, so the pattern is compiled once. text() returns a copy, so removing the brackets
    // leaves the label on screen unchanged; simplified() then closes the double blank left in the
    // middle.
    static const QRegularExpression bereich(QStringLiteral("\\([^)]*\\)"));
    return label->text().remove(bereich).simplified().toStdString();
}

} // namespace

// The result tells whether the task belongs to this class, not whether the calculation succeeded:
// rejected input still gives true.
bool TStochastikTabZufall::berechnen(TBerechnungStochastik a)
{
    switch (a) {
    case B::berechneZufall: calcZufall(); return true;
    case B::berechnexDatenreihe: calcXDatenreihe(); return true;
    case B::berechnexyDatenReihe: calcxyDatenReihe(); return true;
    default: return false;
    }
}

// berechneZufall is missing here on purpose of the interface: its drawing, zeichneZufall, needs a
// TFormStochastik and so cannot be started through this call.
bool TStochastikTabZufall::zeichnen(TBerechnungStochastik a)
{
    switch (a) {
    case B::berechnexDatenreihe: zeichneXDatenreihe(); return true;
    case B::berechnexyDatenReihe: zeichneXYDatenreihe(); return true;
    default: return false;
    }
}

// ---- random experiment ----

bool TStochastikTabZufall::wuerfeln(int anz)
{
    stringGridAusgabeZufallInit();
    TDeskriptivMethoden& d = deskriptiv();
    // Stays empty for the built-in devices; just the self-defined one fills it from its table.
    std::vector<long double> p;
    if (d.zufallsGeraet == G::selbstdefiniert) {
        std::vector<std::string> zellen;
        // Row 0 is skipped, so entry i of zellen comes from grid row i + 1.
        for (int r = 1; r <= selbstAnzahl(); ++r)
            zellen.push_back(StringGridZufallGeraetDefinieren->cells(1, r).trimmed().toStdString());
        const TWahrscheinlichkeitsEingabe e = TDeskriptivMethoden::selbstDefinierteWahrscheinlichkeiten(zellen);
        if (!e.ok) {
            meldung(e.meldung);
            return false;
        }
        // A negative index means that no cell was completed. Otherwise the text is written back so
        // that the table shows it; the index counts from 0, so 2 belongs to grid row 3.
        if (e.ergaenzteZeile >= 0)
            StringGridZufallGeraetDefinieren->setCells(1, e.ergaenzteZeile + 1, text(e.ergaenzterText));
        p = e.p;
    }
    const TZufallsErgebnis e = d.wuerfeln(d.zufallsGeraet, modus(), anz, erfolgeUmfang(), p);
    // A failure may come without a message; it then ends the run without a report, but the caller
    // still gets false.
    if (!e.ok) {
        if (!e.meldung.empty())
            meldung(e.meldung);
        return false;
    }
    TStringGrid* g = StringGridZufallAusgabe;
    // Outcome i goes to row i + 1, and the second condition stops at the grid's end: with 7 rows
    // at most 6 outcomes are written. relativ is read with the index of absolut, so it must be at
    // least as long.
    for (std::size_t i = 0; i < e.absolut.size() && static_cast<int>(i) + 1 < g->rowCount(); ++i) {
        g->setCells(1, static_cast<int>(i) + 1, QString::number(e.absolut[i]));
        g->setCells(2, static_cast<int>(i) + 1, text(floatToDezimalStr(e.relativ[i])));
    }
    for (const std::string& z : e.memo)
        memoZeileAnhaengen(MemoAusgabeZufall, text(z));
    return true;
}

void TStochastikTabZufall::calcZufall()
{
    // erfolge just receives the number checked below; wuerfeln fetches the value it works with
    // itself, through erfolgeUmfang().
    int anz = 0;
    int erfolge = 0;
    // Both names are held in variables because anzahlenLesen receives bare pointers into them,
    // which must stay valid during the calls.
    const std::string versuche = feldName(LabelZufallVersuche);
    const std::string zweiter = feldName(LabelZufallErfolge_Binomial);
    // The second count is read after the first has passed, and skipped if its edit is hidden.
    // isHidden() asks about the edit's own state; isVisible() would also be false while a parent
    // is not shown.
    const bool gelesen =
        anzahlenLesen({{SpinEditZufallVersuche, versuche.c_str(), &anz}}) &&
        (SpinEditZufallErfolge_Binomial->isHidden() ||
         anzahlenLesen({{SpinEditZufallErfolge_Binomial, zweiter.c_str(), &erfolge}}));
    // The experiment does not run unless the counts were read, so anz is never used with its
    // initial 0 after a failed read.
    const bool ok = gelesen && wuerfeln(anz);
    // The flag is set in both directions: a failed run also withdraws the permission to draw left
    // by an earlier one.
    if (TStochastikMethoden* s = tab.stochastikObjekt())
        s->zeichnenMoeglich = ok && relativZeichnenMoeglich();
}

// Works from the current state of the controls rather than from a stored result, sets up the
// window's controls for the mode, and hands the drawing itself to the form.
void TStochastikTabZufall::zeichneZufall(TFormStochastik& f)
{
    const auto [d, e] = geraetTexte(deskriptiv().zufallsGeraet);
    const int anz = SpinEditZufallVersuche->value();
    f.GroupBoxGroessteWr->setVisible(true);
    f.GroupBoxZufall->setVisible(true);
    f.groupBoxZufallInit(selbstAnzahl());
    const M m = modus();
    if (m == M::alleAusfaelle) {
        if (!linie()) {
            f.setWindowTitle(QString());
            f.LabelZufall->setText(QStringLiteral("Versuche bis 100000"));
            f.LabelZufall->setVisible(true);
            // The limit is raised before the value is set further down, so that a count such as
            // 50000 already lies within the range.
            f.SpinEditZufallAnzVersuche->setMaxValue(100000);
            f.GroupBoxButton->setVisible(false);
            f.SpinEditZufallAnzVersuche->setVisible(true);
            // The group is disabled just around setValue, as in the other modes below, and must be
            // enabled again before the drawing starts.
            f.GroupBoxZufall->setEnabled(false);
            f.SpinEditZufallAnzVersuche->setValue(anz);
            f.GroupBoxZufall->setEnabled(true);
            f.zeichneZufallsHistogramm(false);
        } else {
            f.GroupBoxButton->setVisible(true);
            // Button index 0, radioButtonNummer 1 and the 1 passed to the diagram all mean the
            // same choice; change them together.
            f.RadioButtonZufall[0]->setChecked(true);
            f.radioButtonNummer = 1;
            f.LabelZufall->setVisible(false);
            f.SpinEditZufallAnzVersuche->setVisible(false);
            f.setWindowTitle(QStringLiteral("Relative Häufigkeiten von Zufallszahlen"));
            f.zeichneRelativeHaeufigkeitsDiagramm(anz, 1);
        }
        // The mode with all outcomes ends here; the titles and the limit of 1000 below concern the
        // other modes.
        return;
    }
    const int x = erfolgeUmfang();
    switch (m) {
    case M::geometrisch:
        f.setWindowTitle(QStringLiteral("Relative Häufigkeiten bis zum ersten Auftreten ") + e + d);
        break;
    case M::vollstaendig:
        f.setWindowTitle(QStringLiteral("Relative Häufigkeiten bis zu einer vollständigen Serie ") + d);
        break;
    case M::erfolge:
        // With x = 3 and a coin the title ends "bis zum 3-ten Auftreten von Zahl bei einem
        // Münzwurf".
        f.setWindowTitle(QStringLiteral("Relative Häufigkeiten bis zum %1-ten Auftreten ").arg(x) + e + d);
        break;
    case M::binomial:
        // The arg calls bind to the last literal alone, so %1 becomes the number of samples and %2
        // their size. That literal starts with a blank because d ends without one.
        f.setWindowTitle(QStringLiteral("Simulation einer Binomialverteilung ") + e + d +
                         QStringLiteral(" mit %1 Stichproben vom Umfang %2").arg(anz).arg(x));
        break;
    // Already handled by the return above; the case keeps the switch complete over the modes.
    case M::alleAusfaelle:
        break;
    }
    f.GroupBoxButton->setVisible(false);
    f.SpinEditZufallAnzVersuche->begrenzeAuf(1000);
    // Setting the value repeats no experiment here: the group is not yet
    // shown as a finished drawing.
    f.GroupBoxZufall->setEnabled(false);
    f.SpinEditZufallAnzVersuche->setValue(anz);
    f.GroupBoxZufall->setEnabled(true);
    f.SpinEditZufallAnzVersuche->setVisible(true);
    f.LabelZufall->setText(QStringLiteral("Versuche bis 1000"));
    f.LabelZufall->setVisible(true);
    if (m == M::binomial)
        f.zeichneZufallsHistogramm(true);
    else
        f.zeichneEintretenDiagramm(anz);
}

// ---- data series ----

void TStochastikTabZufall::calcXDatenreihe()
{
    // Cleared before anything can fail, so after an early return the list is empty instead of
    // holding the points of an earlier series.
    histogrammPunkte.clear();
    TMatrixStringGitter g(StringGridDatenreihe);
    TMatrix m;
    long double gesamt = 0;
    // Returning before the memo is cleared leaves the previous results on display when the grid
    // cannot be read.
    if (!haeufigkeitenLesen(g, 0, m, gesamt))
        return;
    // The total of the frequencies is the sample size; the cast drops any fraction.
    const int n = static_cast<int>(gesamt);
    MemoDatenreiheErgebnisse->clear();
    TXKenngroessen a;
    a.mittelwert = CheckBoxMittelwert->isChecked();
    a.varianz = CheckBoxVarianz->isChecked();
    a.korrigierteVarianz = CheckBoxKorrigierteVarianz->isChecked();
    a.standardabweichung = CheckBoxStandardabweichung->isChecked();
    a.korrigierteStandardabweichung = CheckBoxKorrigierteStandardabweichung->isChecked();
    a.median = CheckBoxMedian->isChecked();
    a.spannweite = CheckBoxSpannweite->isChecked();
    for (const std::string& z : kenngroessenX(m, n, a))
        memoZeileAnhaengen(MemoDatenreiheErgebnisse, text(z));
    // The statistics are complete at this point. Without the histogram the point list stays empty
    // and zeichnenMoeglich is left as it was.
    if (!CheckBoxHistogramm->isChecked())
        return;
    TKlassenWahl wahl;
    if (!klassenWahlLesen(klassenSteuerung(), wahl))
        return;
    TMatrizenRechnung r;
    // The span and the class width are passed twice, as rounded numbers and in exact form, so both
    // forms must describe the same data and choice.
    const TKlassenEinteilung k = klassenEinteilung(wahl.modus, n, r.spannweite(m), wahl.wert, wahl.breite,
                                                   spannweiteExakt(m), wahl.breiteExakt);
    if (k.fehler != TKlassenFehler::keiner) {
        meldung(k.meldung);
        return;
    }
    long double minimum = 0;
    TVektorRN intervalle;
    if (!intervalleUndHaeufigkeiten(m, k.anzIntervalle, k.laenge, minimum, intervalle)) {
        meldung(zahlenBereichMeldung());
        return;
    }
    const std::vector<TKlassenZeile> t = intervalleUebertragen(minimum, k.laenge, intervalle, true);
    // One row more than there are classes, since row 0 is kept free of them: 5 classes need 6
    // rows. The size is set before the cells are filled.
    StringGridHistogramm->setRowCount(static_cast<int>(t.size()) + 1);
    for (std::size_t i = 0; i < t.size(); ++i) {
        const int zeile = static_cast<int>(i) + 1;
        StringGridHistogramm->setCells(0, zeile, text(t[i].klasse));
        StringGridHistogramm->setCells(1, zeile, text(t[i].anzahl));
        StringGridHistogramm->setCells(2, zeile, text(t[i].relativ));
    }
    // Filled after the last check, from the same minimum, width and counts as the table, so
    // drawing and table agree.
    histogrammPunkte = erzeugeHistogrammDaten(minimum, k.laenge, n, intervalle);
    if (TStochastikMethoden* s = tab.stochastikObjekt())
        s->zeichnenMoeglich = true;
}

void TStochastikTabZufall::calcxyDatenReihe()
{
    // Emptied first for the same reason as histogrammPunkte: a failed read must not leave old
    // pairs to be drawn.
    xyPunkte.clear();
    TMatrixStringGitter g(StringGridDatenreihe);
    TMatrix m;
    // The pairs keep their exact values for the statistics.
    if (!gitterLesen(g, 0, m))
        return;
    MemoDatenreiheErgebnisse->clear();
    TXYKenngroessen a;
    a.mittelpunkt = CheckBoxMittelpunkt->isChecked();
    a.varianzX = CheckBoxVarianzX->isChecked();
    a.abweichungX = CheckBoxAbweichungX->isChecked();
    a.varianzY = CheckBoxVarianzY->isChecked();
    a.abweichungY = CheckBoxAbweichungY->isChecked();
    a.kovarianz = CheckBoxKovarianz->isChecked();
    a.korrigierteKovarianz = CheckBoxKorrigierteKovarianz->isChecked();
    a.korrelation = CheckBoxKorrelation->isChecked();
    for (const std::string& z : kenngroessenXY(m, a))
        memoZeileAnhaengen(MemoDatenreiheErgebnisse, text(z));
    // Rows with fewer than two values are passed over, since z[1] would lie outside them.
    for (const TVektorRN& z : m)
        if (z.size() >= 2)
            xyPunkte.emplace_back(z[0], z[1]);
    if (TStochastikMethoden* s = tab.stochastikObjekt())
        s->zeichnenMoeglich = true;
}

void TStochastikTabZufall::zeichneXDatenreihe()
{
    // The plotter is asked for just when analysisMethoden exists, because its point list and term
    // are needed below; without either, nothing is drawn.
    TFormPlotter2D* plotter = analysisMethoden ? formPlotter2D() : nullptr;
    if (!plotter)
        return;
    plotter->eigeneAufgabeBeginnen();
    TAnalysisMethoden& m = *analysisMethoden;
    klassenPunkteUebertragen(m.punktListe, histogrammPunkte);
    plotter->ausGraphListeEntfernt(TAlgorithmenArt::histogramm);
    // The histogram is drawn through a function term, here the constant 0 in x, with the points
    // attached. The null check must stay, as the term is dereferenced in the next call.
    if (m.erzeugen("0", "x", m.funktionsTermtree, nullptr).empty() || !m.funktionsTermtree)
        return;
    // The plotter draws the histogram's points; its bars come with the
    // plotter's histogram drawing.
    m.funktionsTermZeichnen(*plotter, *m.funktionsTermtree, true, &m.punktListe, TAlgorithmenArt::histogramm);
    plotter->anzeigen();
}

void TStochastikTabZufall::zeichneXYDatenreihe()
{
    TFormPlotter2D* plotter = analysisMethoden ? formPlotter2D() : nullptr;
    if (!plotter)
        return;
    plotter->eigeneAufgabeBeginnen();
    TAnalysisMethoden& m = *analysisMethoden;
    klassenPunkteUebertragen(m.punktListe, xyPunkte);
    // Unlike the histogram, the pairs need no function term: the list goes straight to the
    // plotter.
    plotter->zeichnePunktListe(m.punktListe);
    plotter->anzeigen();
}
