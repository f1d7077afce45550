/*
 * Connects the calculation engine with the controls of the analysis tab: the engine names a
 * control by its object name, and the tab finds it, reads it or writes to it. bereicheSetzen
 * registers the tab as the engine's display and the destructor withdraws it. The controls exist
 * only after inhaltErstellen, so the output methods for lines and the locking of the buttons test
 * for that first. Output passes through nichtEndlich, which drops texts with a non-finite number
 * and records this in ueberlauf.
 */
#include "calculus/ui/analysisTab.h"

#include "core/Utils.h"
#include "platform/numbertext.h"
#include "platform/ui/memoZeilen.h"
#include "platform/services.h"
#include "platform/ui/gitterBeschriftung.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "plotter/ui/Plotter2D.h"
#include "view3d/ui/dreiDFormular.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

QString qText(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

TAnalysisTab::TAnalysisTab(TTabUmgebung& umgebung, QWidget* parent)
    : TAufgabenSeite("TabSheetAnalysis", "LabelAnalysisMenue", parent), umgebung(umgebung)
{
    // The file dialog is called through this member, so another function can be put in its place;
    // the tab's own dialog is the default.
    dateiWahl = [this](bool speichern, bool abschnitte) { return dateiDialog(speichern, abschnitte); };
}

void TAnalysisTab::inhaltErstellen()
{
    // The controls have to exist before the following steps can remember, connect or label them.
    // The grids are labelled last, which works although their boxes are already hidden.
    aufbauen();
    kreuzeAmStartMerken();
    anschliessen();
    optionenAnschliessen();
    wertepaareAnschliessen();
    // Until a task is chosen only the tab's frame is shown.
    for (QWidget* w : std::initializer_list<QWidget*>{
             GroupBoxScharFunktionWertepaare, GroupBoxOptionAnalysis, GroupBoxAnalysisZahlAusgabeWahl,
             GroupBoxGrenzwert, GroupBoxUneigentlich, GroupBoxIntegrationsReihenfolge, GroupBoxAsymptote,
             GroupBoxErrechnetePunkte, GroupBoxHebbar, GroupBoxFunktion, GroupBoxWertetabelle,
             GroupBoxFunktionTermUmformen, GroupBoxTeilintervalle, GroupBoxAbschnittsweise,
             GroupBoxAnalysisErgebnisse, groupBoxAnalysisRegelnUndUntersuchung, PanelWertetabelle, GroupBoxBruch,
             MemoAnalysisParameter, BitBtnAnalysisLoesungsweg})
        w->setVisible(false);
    SpeedButtonAnalysisSpeichern->setEnabled(false);
    SpeedButtonAnalysisOeffnen->setEnabled(false);
    stringGridXYInit("StringGridWertetabelle");
    stringGridXYInit("StringGridWertepaare");
    stringGridAbschnittInit("StringGridAbschnitt", false);
    stringGridParameterInit();
    stringGridAbschnittNummerInit();
}

TAnalysisTab::~TAnalysisTab()
{
    // The controller may outlive the tab; it must not write here any more.
    if (analysis != nullptr && analysis->anzeige == this)
        analysis->anzeige = nullptr;
}

void TAnalysisTab::bereicheSetzen(TDiffMethoden* methoden, TCalculator* a)
{
    analysis = methoden;
    aufgaben = a;
    // The engine may be null, and then no display is registered.
    if (methoden != nullptr)
        methoden->anzeige = this;
}

void TAnalysisTab::fensterSetzen(TFormPlotter2D* p, TForm3D* d)
{
    plotter = p;
    dreiD = d;
}

TFormPlotter2D* TAnalysisTab::plotterFenster(bool anlegen) const
{
    if (plotter != nullptr)
        return plotter;
    // With anlegen false the global pointer is handed out as it stands, so the caller must be
    // prepared for null.
    return anlegen ? formPlotter2D() : FormPlotter2D;
}

TForm3D* TAnalysisTab::dreiDFenster() const
{
    return dreiD != nullptr ? dreiD : form3D();
}

QWidget* TAnalysisTab::element(const std::string& name) const
{
    // Searches all descendants of the tab. An unknown name gives null, which qobject_cast passes
    // on, so the methods below then do nothing or return a neutral value such as false, 0 or an
    // empty text.
    return findChild<QWidget*>(qText(name));
}

TStringGrid* TAnalysisTab::gitterNamens(const std::string& name) const
{
    // Remembers the last grid, since filling a table cell by cell asks for the same name again and
    // again and each search walks the widget tree. A failed search is not kept: the null pointer
    // makes the next call look again, by which time the grid may exist.
    if (letztesGitter == nullptr || name != letztesGitterName) {
        letztesGitter = qobject_cast<TStringGrid*>(element(name));
        letztesGitterName = name;
    }
    return letztesGitter;
}

// ---- TAnalysisAnzeige ----

// Another page may run the engine while this tab is not built yet (its
// controls come when it is first shown). Lines for a tab without a task
// have no reader and are dropped; nothing else is written there.
void TAnalysisTab::loesungswegZeile(const std::string& text)
{
    // The order matters: for a tab not yet built nichtEndlich is not called, so ueberlauf stays
    // unchanged.
    if (!inhaltAufgebaut() || nichtEndlich(text))
        return;
    memoZeileAnhaengen(MemoAnalysisLoesungsweg, qText(text));
}

bool TAnalysisTab::nichtEndlich(const std::string& text)
{
    if (!zeigtNichtEndlicheZahl(text))
        return false;
    // More than a test: the flag keeps the fact that something was left out after the text itself
    // is gone.
    ueberlauf = true;
    return true;
}

void TAnalysisTab::ergebnisZeile(const std::string& text)
{
    if (!inhaltAufgebaut() || nichtEndlich(text))
        return;
    // The first real result line removes the waiting text. A dropped line has returned above and
    // leaves the waiting text in place.
    if (bitteWarten) {
        MemoAnalysisErgebnisse->clear();
        bitteWarten = false;
    }
    memoZeileAnhaengen(MemoAnalysisErgebnisse, qText(text));
}

void TAnalysisTab::meldung(const std::string& text)
{
    ::meldung(text);
}

bool TAnalysisTab::angekreuzt(const std::string& objektName) const
{
    // The common base class covers check boxes and radio buttons alike.
    const auto* b = qobject_cast<const QAbstractButton*>(element(objektName));
    return b != nullptr && b->isChecked();
}

void TAnalysisTab::ereignisseVerarbeiten()
{
    dienste().nachrichtenVerarbeiten();
}

void TAnalysisTab::bedienungSperren(bool gesperrt)
{
    // The menu belongs to the surroundings and is locked even when this tab has no controls yet,
    // as the engine may be working for another page.
    umgebung.menueEnable(!gesperrt, false);
    if (!inhaltAufgebaut())
        return;
    for (QWidget* w : {static_cast<QWidget*>(BitBtnAnalysisBerechne), static_cast<QWidget*>(BitBtnAnalysisZeichne),
                       static_cast<QWidget*>(BitBtnAnalysisLoesungsweg),
                       static_cast<QWidget*>(SpeedButtonAnalysisSpeichern),
                       static_cast<QWidget*>(SpeedButtonAnalysisOeffnen)})
        w->setEnabled(!gesperrt);
}

void TAnalysisTab::textSetzen(const std::string& objektName, const std::string& text)
{
    // The control keeps its previous content when the new text is dropped.
    if (nichtEndlich(text))
        return;
    QWidget* w = element(objektName);
    if (auto* e = qobject_cast<TLabeledEdit*>(w))
        e->setText(qText(text));
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setPlainText(qText(text));
    else if (auto* l = qobject_cast<QLineEdit*>(w))
        l->setText(qText(text));
}

void TAnalysisTab::ankreuzen(const std::string& objektName, bool an)
{
    if (auto* b = qobject_cast<QAbstractButton*>(element(objektName)))
        b->setChecked(an);
}

bool TAnalysisTab::sichtbar(const std::string& objektName) const
{
    const QWidget* w = element(objektName);
    // Asks whether the control would be seen if the tab were, so the answer is the same while
    // another page is in front. isVisible would then be false for all of them.
    return w != nullptr && w->isVisibleTo(this);
}

void TAnalysisTab::sichtbarSetzen(const std::string& objektName, bool an)
{
    if (QWidget* w = element(objektName))
        w->setVisible(an);
}

std::string TAnalysisTab::text(const std::string& objektName) const
{
    QWidget* w = element(objektName);
    // The kind of control is found by trying the casts in turn. An unknown name and an empty field
    // both give an empty text, so the caller cannot tell them apart.
    if (auto* e = qobject_cast<TLabeledEdit*>(w))
        return e->text().toStdString();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        return m->toPlainText().toStdString();
    if (auto* l = qobject_cast<QLineEdit*>(w))
        return l->text().toStdString();
    return {};
}

void TAnalysisTab::auswaehlen(const std::string& objektName, int start, int laenge)
{
    if (auto* e = qobject_cast<TLabeledEdit*>(element(objektName))) {
        e->edit()->setFocus();
        // start counts from 0: start 3 with length 2 marks the fourth and fifth characters.
        e->edit()->setSelection(start, laenge);
    }
}

void TAnalysisTab::gridZeileAuswaehlen(const std::string& objektName, int zeile)
{
    if (auto* g = qobject_cast<TStringGrid*>(element(objektName)))
        if (zeile >= 0 && zeile < g->rowCount())
            g->setCurrentCell(zeile, 0);
}

void TAnalysisTab::gridWerteLeeren(const std::string& objektName)
{
    if (auto* g = qobject_cast<TStringGrid*>(element(objektName)))
        for (int r = 1; r < g->rowCount(); ++r)
            for (int c = 0; c < 2 && c < g->colCount(); ++c)
                g->setCells(c, r, QString());
}

std::string TAnalysisTab::zelle(const std::string& objektName, int spalte, int zeile) const
{
    if (auto* g = qobject_cast<TStringGrid*>(element(objektName)))
        if (zeile >= 0 && zeile < g->rowCount() && spalte >= 0 && spalte < g->colCount())
            return g->cells(spalte, zeile).trimmed().toStdString();
    return {};
}

void TAnalysisTab::gridZeilenSetzen(const std::string& objektName, int zeilen)
{
    if (auto* g = qobject_cast<TStringGrid*>(element(objektName)))
        g->setRowCount(zeilen);
}

void TAnalysisTab::zelleSetzen(const std::string& objektName, int spalte, int zeile, const std::string& text)
{
    if (TStringGrid* g = gitterNamens(objektName))
        g->setCells(spalte, zeile, qText(text));
}

void TAnalysisTab::eingabeFehlerSetzen(bool fehler)
{
    // The tab's own flag and that of the surroundings are set together so that they do not drift
    // apart.
    eingabeFehler = fehler;
    umgebung.eingabeFehlerSetzen(fehler);
}

int TAnalysisTab::spinWert(const std::string& objektName) const
{
    if (auto* s = qobject_cast<TSpinEdit*>(element(objektName)))
        return s->value();
    return 0;
}

void TAnalysisTab::alleRegelListenLoeschen()
{
    umgebung.alleRegelListenLoeschen();
}

void TAnalysisTab::stringGridXYInit(const std::string& objektName)
{
    if (auto* g = qobject_cast<TStringGrid*>(element(objektName))) {
        g->setCells(0, 0, QStringLiteral("x"));
        g->setCells(1, 0, QStringLiteral("y"));
    }
}

void TAnalysisTab::stringGridAbschnittInit(const std::string& objektName, bool spline)
{
    if (auto* g = qobject_cast<TStringGrid*>(element(objektName))) {
        // Only the first heading depends on the kind of sections; the two columns for the limits
        // are the same for both.
        g->setCells(0, 0, spline ? QStringLiteral("Spline") : QStringLiteral("Funktionsterm"));
        g->setCells(1, 0, QStringLiteral("Linke Grenze"));
        g->setCells(2, 0, QStringLiteral("Rechte Grenze"));
    }
}

void TAnalysisTab::stringGridParameterInit()
{
    if (StringGridParameter != nullptr)
        gitterBeschriftung::parameter(StringGridParameter, false);
}

void TAnalysisTab::stringGridAbschnittNummerInit()
{
    if (StringGridAbschnittNummer != nullptr)
        gitterBeschriftung::abschnittNummern(StringGridAbschnittNummer);
}
