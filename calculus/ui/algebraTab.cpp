/*
 * Wires the algebra tab's controls and menu items to their handlers, and gives the controller
 * access to the controls by object name instead of by pointer. A menu item first has the content
 * built and then runs its handler; the controller answers through the TAlgebraAnzeige methods,
 * which look the control up with element and do nothing, or return false or an empty text, when it
 * is missing or of another kind. The control pointers stay null until the content is built.
 * bereicheSetzen has to supply the controller before the tab is activated, since activation calls
 * it without a check. Terms are saved and loaded through a replaceable file choice, and only the
 * first input edit takes part.
 */
#include "calculus/ui/algebraTab.h"

#include "core/Utils.h"
#include "core/datenDateien.h"
#include "platform/services.h"
#include "platform/ui/imageview.h"
#include "platform/ui/labelededit.h"
#include "platform/valuestream.h"
#include "platform/ui/memoZeilen.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QAction>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Reads the bytes as UTF-8, the counterpart of toStdString in text(), so umlauts survive the way
// into a control and back.
QString qText(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

TAlgebraTab::TAlgebraTab(TTabUmgebung& umgebung, QWidget* parent)
    : TAufgabenSeite("TabSheetAlgebra", "LabelAlgebraMenue", parent), umgebung(umgebung)
{
    // The default choice. A caller may replace it, and an empty function is treated by the file
    // handlers like a cancelled dialog.
    dateiWahl = [this](bool speichern) { return dateiDialog(speichern); };
}

void TAlgebraTab::bildAnlegen()
{
    // termBild and aufbauen both come here, in either order. Only the first call sets the size, so
    // a size that the picture has been given since then is kept.
    if (bildAngelegt)
        return;
    bildAngelegt = true;
    bild.setSize(600, 420);
}

TImage* TAlgebraTab::termBild()
{
    // The controller may ask for the picture before the content is built, so it is created on
    // demand. The tab keeps ownership, and the pointer is valid only as long as the tab.
    bildAnlegen();
    return &bild;
}

void TAlgebraTab::inhaltErstellen()
{
    // The order matters: anschliessen passes on the control pointers, and the hiding below
    // dereferences them, but all are null until aufbauen has run.
    aufbauen();
    anschliessen();
    // Until a task is chosen only the tab's frame is shown.
    for (QWidget* w : std::initializer_list<QWidget*>{
             GroupBoxAlgebra, MemoTerme, GroupBoxOptionenAlgebra, GroupBoxTermAuswahl, GroupBoxAlgebraZahlAusgabeWahl,
             GroupBoxFaktorisieren, GroupBoxAlgebraErgebnisse, groupboxAlgebraRegeln, bildRahmen,
             BitBtnTermBaumLoeschen, BitBtnTermbaumDrucken, BitBtnTermbaumKopieren, BitBtnAlgebraDemo,
             BitBtnAlgebraZeichne, BitBtnAlgebraLoesungsweg})
        w->setVisible(false);
    // The file buttons wait for the tab to be activated.
    SpeedButtonAlgebraSpeichern->setEnabled(false);
    SpeedButtonAlgebraOeffnen->setEnabled(false);
}

// The controller's anzeige is cleared only where it still points to this tab, so a display
// registered in the meantime stays in place.
TAlgebraTab::~TAlgebraTab()
{
    // The view is a child widget, deleted by the QWidget base only after the member bild is gone,
    // so the two are parted here while both still exist. ImageAlgebra is null if the content was
    // never built.
    if (ImageAlgebra != nullptr)
        ImageAlgebra->trennen();
    // The controller outlives the tab; it must not write here any more.
    if (algebraMethodenObjekt != nullptr && algebraMethodenObjekt->anzeige == this)
        algebraMethodenObjekt->anzeige = nullptr;
}

// Keeps both pointers without owning them and registers the tab as the controller's display. With
// null for methoden the tab has no controller, and methoden() must not be called.
void TAlgebraTab::bereicheSetzen(TAlgebraMethoden* methoden, TCalculator* a)
{
    algebraMethodenObjekt = methoden;
    aufgaben = a;
    if (methoden != nullptr)
        methoden->anzeige = this;
}

void TAlgebraTab::menueFuellen(QMenu* menue)
{
    // Makes one menu item whose handler is given as a member pointer, and returns the action so
    // that the caller can keep it for enabling later.
    const auto eintrag = [this, menue](const char* name, const QString& text, void (TAlgebraTab::*handler)()) {
        QAction* a = menue->addAction(text);
        a->setObjectName(QLatin1String(name));
        // The handlers use controls that are null before the content exists, so inhaltAufbauen
        // goes first. The action belongs to the menu and may outlive the tab; with this as the
        // context object Qt drops the connection when the tab is destroyed.
        connect(a, &QAction::triggered, this, [this, handler] {
            inhaltAufbauen();
            (this->*handler)();
        });
        return a;
    };
    AlgebraSpeichern = eintrag("AlgebraSpeichern", QStringLiteral("Term/Gleichung/Ungleichung speichern"),
                               &TAlgebraTab::AlgebraSpeichernClick);
    AlgebraOeffnen = eintrag("AlgebraOeffnen", QStringLiteral("Term/Gleichung/Ungleichung öffnen"),
                             &TAlgebraTab::AlgebraOeffnenClick);
    // Both file items stay disabled, like their speed buttons, until tabsheetAlgebraAktivieren
    // enables all four together.
    AlgebraSpeichern->setEnabled(false);
    AlgebraOeffnen->setEnabled(false);
    menue->addSeparator();
    Primfaktorzerlegung = eintrag("Primfaktorzerlegung", QStringLiteral("Primfaktorzerlegung (Demonstration)"),
                                  &TAlgebraTab::PrimfaktorzerlegungClick);
    PrimzahlenimIntervall = eintrag("PrimzahlenimIntervall", QStringLiteral("Primzahlen im Intervall"),
                                    &TAlgebraTab::PrimzahlenimIntervallClick);
    teilereinerZahl = eintrag("teilereinerZahl", QStringLiteral("Teiler einer Zahl"), &TAlgebraTab::teilereinerZahlClick);
    ggTUndkgv = eintrag("ggTUndkgv",
                        QStringLiteral("Größter gemeinsamer Teiler und kleinstes gemeinsames Vielfaches (Demonstration)"),
                        &TAlgebraTab::ggTUndkgvClick);
    Termbaum = eintrag("Termbaum", QStringLiteral("Term vereinfachen und Termbaum zeichnen (Demonstration)"),
                       &TAlgebraTab::TermbaumClick);
    Polynomdivision = eintrag("Polynomdivision", QStringLiteral("Polynomdivision"), &TAlgebraTab::PolynomdivisionClick);
    Partialbruchzerlegung = eintrag("Partialbruchzerlegung", QStringLiteral("Partialbruchzerlegung mit quadratischen Nennern"),
                                    &TAlgebraTab::PartialbruchzerlegungClick);
    Faktorisieren = eintrag("Faktorisieren", QStringLiteral("Faktorisieren von rationalen Termen"),
                            &TAlgebraTab::FaktorisierenClick);
    Gleichungloesen = eintrag("Gleichungloesen", QStringLiteral("Gleichung in einer Variablen lösen"),
                              &TAlgebraTab::GleichungloesenClick);
    cardanoLoesung = eintrag("cardanoLoesung", QStringLiteral("Kubische Gleichung mit Cardano lösen"),
                             &TAlgebraTab::cardanoLoesungClick);
    GleichungMitParameterLoesen = eintrag("GleichungMitParameterLoesen", QStringLiteral("Gleichung mit einem Parameter lösen"),
                                          &TAlgebraTab::GleichungMitParameterLoesenClick);
    UngleichungLoesen = eintrag("UngleichungLoesen", QStringLiteral("Ungleichung in einer Variablen lösen"),
                                &TAlgebraTab::UngleichungLoesenClick);
    menue->addSeparator();
    // Only a pointer to the matrix menu; it has no action.
    QAction* lgs = menue->addAction(QStringLiteral("Lineares Gleichungssystem - siehe Matrizen"));
    lgs->setObjectName(QStringLiteral("AlgebraLGS"));
}

void TAlgebraTab::anschliessen()
{
    beimKlick(BitBtnAlgebraBerechne, &TAlgebraTab::BitBtnAlgebraBerechneClick);
    beimKlick(BitBtnAlgebraZeichne, &TAlgebraTab::BitBtnAlgebraZeichneClick);
    beimKlick(BitBtnAlgebraLoesungsweg, &TAlgebraTab::BitBtnAlgebraLoesungswegClick);
    beimKlick(BitBtnAlgebraDemo, &TAlgebraTab::BitBtnAlgebraDemoClick);
    beimKlick(BitBtnTermBaumLoeschen, &TAlgebraTab::BitBtnTermBaumLoeschenClick);
    beimKlick(BitBtnTermbaumKopieren, &TAlgebraTab::BitBtnTermbaumKopierenClick);
    beimKlick(BitBtnTermbaumDrucken, &TAlgebraTab::BitBtnTermbaumDruckenClick);
    beimKlick(BitBtnMemoAlgebraLoesungswegDrucken, &TAlgebraTab::BitBtnMemoAlgebraLoesungswegDruckenClick);
    beimKlick(BitBtnMemoAlgebraLoesungswegKopieren, &TAlgebraTab::BitBtnMemoAlgebraLoesungswegKopierenClick);
    beimKlick(BitBtnMemoAlgebraErgebnisseDrucken, &TAlgebraTab::BitBtnMemoAlgebraErgebnisseDruckenClick);
    beimKlick(BitBtnMemoAlgebraErgebnisseKopieren, &TAlgebraTab::BitBtnMemoAlgebraErgebnisseKopierenClick);
    beimKlick(RadioButtonAlgebraAusgabeDezimalzahl, &TAlgebraTab::RadioButtonAlgebraAusgabeDezimalzahlClick);
    beimKlick(RadioButtonAlgebraAusgabeBruch, &TAlgebraTab::RadioButtonAlgebraAusgabeBruchClick);
    beimKlick(CheckBoxBruchAlgebra, &TAlgebraTab::CheckBoxBruchAlgebraClick);
    // The speed buttons share the handlers of the menu items, so a change to saving or opening
    // reaches both ways in.
    beimKlick(SpeedButtonAlgebraSpeichern, &TAlgebraTab::AlgebraSpeichernClick);
    beimKlick(SpeedButtonAlgebraOeffnen, &TAlgebraTab::AlgebraOeffnenClick);
}

void TAlgebraTab::tabsheetAlgebraAktivieren()
{
    // Has to come before the buttons are touched below, as this may be the first time the tab is
    // used.
    inhaltAufbauen();
    umgebung.tabAktivieren(this);
    BitBtnAlgebraBerechne->setEnabled(true);
    // The actions are null when menueFuellen was never called; the tab then works without a menu.
    for (QAction* a : {AlgebraSpeichern, AlgebraOeffnen})
        if (a != nullptr)
            a->setEnabled(true);
    SpeedButtonAlgebraSpeichern->setEnabled(true);
    SpeedButtonAlgebraOeffnen->setEnabled(true);
    // Dereferences the controller, so bereicheSetzen must have been called with one before.
    methoden().objekteAlgebraEntfernenUndLoeschen();
}

void TAlgebraTab::demonstrationBeenden()
{
    // The window may close before a controller was set; then there is nothing to end.
    if (algebraMethodenObjekt != nullptr)
        algebraMethodenObjekt->demonstrationBeenden();
}

// ---- The controls by name ----

QWidget* TAlgebraTab::element(const std::string& name) const
{
    // This name stands for the scroll area around the picture. Showing or hiding the view alone
    // would leave an empty frame on the tab.
    if (name == "ImageAlgebra")
        return bildRahmen;
    // Searches all descendants, however deeply nested in groups and columns. The result is null
    // for an unknown name and before the content is built, and the callers here allow for that.
    return findChild<QWidget*>(qText(name));
}

void TAlgebraTab::loesungswegZeile(const std::string& text)
{
    memoZeileAnhaengen(MemoAlgebraLoesungsweg, qText(text));
}

void TAlgebraTab::ergebnisZeile(const std::string& text)
{
    memoZeileAnhaengen(MemoAlgebraErgebnisse, qText(text));
}

// The call is qualified with :: because the plain name would find this method again and recurse
// without end.
void TAlgebraTab::meldung(const std::string& text)
{
    ::meldung(text);
}

bool TAlgebraTab::angekreuzt(const std::string& objektName) const
{
    // Works for check boxes and radio buttons alike; an unknown name or a control that is no
    // button counts as not checked.
    const auto* b = qobject_cast<const QAbstractButton*>(element(objektName));
    return b != nullptr && b->isChecked();
}

void TAlgebraTab::ankreuzen(const std::string& objektName, bool an)
{
    // Checking a radio button unchecks its neighbour in the same group. Unchecking the chosen one
    // has no effect in Qt, so to switch a pair, check the other button.
    if (auto* b = qobject_cast<QAbstractButton*>(element(objektName)))
        b->setChecked(an);
}

void TAlgebraTab::ereignisseVerarbeiten()
{
    dienste().nachrichtenVerarbeiten();
}

void TAlgebraTab::textSetzen(const std::string& objektName, const std::string& text)
{
    // Replaces the whole content of a labelled edit, a memo or a line edit. Captions are not
    // reached from here; beschriftungSetzen changes those.
    QWidget* w = element(objektName);
    if (auto* e = qobject_cast<TLabeledEdit*>(w))
        e->setText(qText(text));
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setPlainText(qText(text));
    else if (auto* l = qobject_cast<QLineEdit*>(w))
        l->setText(qText(text));
}

std::string TAlgebraTab::text(const std::string& objektName) const
{
    QWidget* w = element(objektName);
    if (auto* e = qobject_cast<TLabeledEdit*>(w))
        return e->text().toStdString();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        return m->toPlainText().toStdString();
    if (auto* l = qobject_cast<QLineEdit*>(w))
        return l->text().toStdString();
    // An unknown name or another kind of control gives the same empty text as an empty edit, so
    // the caller cannot tell them apart.
    return {};
}

bool TAlgebraTab::sichtbar(const std::string& objektName) const
{
    const QWidget* w = element(objektName);
    // isHidden asks only whether the control itself was hidden. isVisible would also be false
    // while another tab is in front or the window is not shown yet, and the controller would take
    // a chosen option as absent.
    return w != nullptr && !w->isHidden();
}

void TAlgebraTab::sichtbarSetzen(const std::string& objektName, bool an)
{
    if (QWidget* w = element(objektName))
        w->setVisible(an);
}

void TAlgebraTab::auswaehlen(const std::string& objektName, int start, int laenge)
{
    if (auto* e = qobject_cast<TLabeledEdit*>(element(objektName))) {
        e->edit()->setFocus();
        e->edit()->setSelection(start, laenge);
    }
}

void TAlgebraTab::eingabeFehlerSetzen(bool fehler)
{
    umgebung.eingabeFehlerSetzen(fehler);
}

void TAlgebraTab::alleRegelListenLoeschen()
{
    umgebung.alleRegelListenLoeschen();
}

void TAlgebraTab::aktivSetzen(const std::string& objektName, bool aktiv)
{
    if (QWidget* w = element(objektName))
        w->setEnabled(aktiv);
}

void TAlgebraTab::beschriftungSetzen(const std::string& objektName, const std::string& text)
{
    // For a labelled edit this changes the label beside the field and leaves the entered text
    // alone.
    QWidget* w = element(objektName);
    if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(qText(text));
    else if (auto* e = qobject_cast<TLabeledEdit*>(w))
        e->editLabel()->setText(qText(text));
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(qText(text));
}

void TAlgebraTab::fokusSetzen(const std::string& objektName)
{
    if (auto* e = qobject_cast<TLabeledEdit*>(element(objektName)))
        e->edit()->setFocus();
}

// ---- Term files ----

std::optional<std::string> TAlgebraTab::dateiDialog(bool speichern)
{
    QFileDialog dialog(this, QString(), QString(), QStringLiteral("Termdatei (*.trm)"));
    dialog.setObjectName(speichern ? QStringLiteral("AlgebraSaveDialog") : QStringLiteral("AlgebraOpenDialog"));
    // A name typed without an ending gets one: "a" becomes "a.trm".
    dialog.setDefaultSuffix(QStringLiteral("trm"));
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet, opening only a file that does.
    dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

void TAlgebraTab::AlgebraSpeichernClick()
{
    // The menu can be used while another tab is in front, so this one is brought forward before
    // its input is read.
    umgebung.tabAktivieren(this);
    const std::string term = LabeledEditAlgebraEingabeTerm1->text().toStdString();
    // Checked before the dialog, so that nobody chooses a file for a term that is not there.
    if (term.empty()) {
        ::meldung("Kein Term vorhanden");
        return;
    }
    const std::optional<std::string> datei = dateiWahl ? dateiWahl(true) : std::nullopt;
    if (!datei)
        return;
    std::string fehlerText;
    // The lambda writes the term while dateiSpeichern runs; on failure that function supplies the
    // text for the message.
    if (!dateiSpeichern(*datei, fehlerText, [&](TWriter& w) { termSchreiben(w, term); }))
        ::meldung(fehlerText);
}

void TAlgebraTab::AlgebraOeffnenClick()
{
    umgebung.tabAktivieren(this);
    const std::optional<std::string> datei = dateiWahl ? dateiWahl(false) : std::nullopt;
    if (!datei)
        return;
    // The term is read into a local variable, and the edit is set only after both checks below
    // have passed. A failed load therefore leaves the user's input as it was.
    std::string term;
    TDateiLesefehler fehler = TDateiLesefehler::keiner;
    std::string fehlerText;
    // Two kinds of failure are kept apart: dateiLaden returns false with its own text, while
    // termLesen reports unfit content through fehler, which is looked at only when the loading
    // itself succeeded.
    if (!dateiLaden(*datei, fehlerText, [&](TReader& r) { fehler = termLesen(r, term); })) {
        ::meldung(fehlerText);
        return;
    }
    if (fehler != TDateiLesefehler::keiner) {
        ::meldung(dateiLesefehlerText(fehler));
        return;
    }
    LabeledEditAlgebraEingabeTerm1->setText(qText(term));
}
