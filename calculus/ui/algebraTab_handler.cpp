// The algebra tab's handlers: the menu items, the options, "Berechne" with
// its dispatch, "Lösungsweg", "Berechne-Zeichne", the demonstrations, and
// printing and copying.

#include "calculus/ui/algebraTab.h"

#include "calculus/calcUnit.h"
#include "core/Utils.h"
#include "core/drawtermclss.h"
#include "core/ui/loesungsWeg.h"
#include "core/ui/relationsZeichen.h"
#include "platform/numbertext.h"
#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "calculus/unbekannteFunktion.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

using B = TBerechnungAlgebra;

// These captions also carry state: the click handlers and berechnen compare the buttons' texts
// with them to find out whether a demonstration is running. A button text changed elsewhere would
// therefore send the next click down the other branch.
const QString beendenText = QStringLiteral("Beenden");
const QString demonstrationText = QStringLiteral("Demonstration");
const QString weiterText = QStringLiteral("Weiter");

} // namespace

// ---- Menu ----

void TAlgebraTab::aufgabeWaehlen(TBerechnungAlgebra b, const char* titel)
{
    // berechnen and the demonstration read the task from this field, so choosing a menu item only
    // prepares the page and computes nothing yet. spaltenZeigen comes last because it derives the
    // columns from the boxes' hidden flags; a box shown or hidden after it would leave its column
    // as it was.
    methoden().berechnungAlgebra = b;
    tabsheetAlgebraAktivieren();
    methoden().aktivierenAlgebra();
    LabelAlgebraMenue->setText(QString::fromUtf8(titel));
    spaltenZeigen();
}

void TAlgebraTab::spaltenZeigen()
{
    // isHidden asks for the box's own flag. isVisible would also be false while the surrounding
    // column is hidden, so a column once hidden could never come back.
    mitteSpalte->setVisible(!GroupBoxAlgebraErgebnisse->isHidden() || !groupboxAlgebraRegeln->isHidden());
    rechteSpalte->setVisible(!bildRahmen->isHidden());
}

void TAlgebraTab::PrimfaktorzerlegungClick()
{
    aufgabeWaehlen(B::berechnePrimZerlegung, "Primfaktorzerlegung einer natürlichen Zahl nicht größer als 10^15");
}

void TAlgebraTab::PrimzahlenimIntervallClick()
{
    aufgabeWaehlen(B::berechnePrim, "Primzahlen und Anzahl der Primzahlen");
}

void TAlgebraTab::teilereinerZahlClick()
{
    aufgabeWaehlen(B::berechneTeiler, "Teiler einer Zahl");
}

void TAlgebraTab::ggTUndkgvClick()
{
    aufgabeWaehlen(B::berechneGgtKgV, "GgT und kgV zweier natürlicher Zahlen nicht größer als 10^15");
}

void TAlgebraTab::TermbaumClick()
{
    aufgabeWaehlen(B::berechneTermbaum, "Termaufbau und -umformung (Zeichnen des Termbaums) - Term eingeben");
}

void TAlgebraTab::PolynomdivisionClick()
{
    aufgabeWaehlen(B::berechneDivision, "Polynomdivision - gebrochen rationalen Term eingeben");
}

void TAlgebraTab::PartialbruchzerlegungClick()
{
    aufgabeWaehlen(B::berechnePartialBruch,
                   "Partialbruchzerlegung - gebrochen rationalen Term (Nennergrad 2) eingeben");
}

void TAlgebraTab::FaktorisierenClick()
{
    aufgabeWaehlen(B::berechneFaktorisieren, "Faktorisieren - ganz oder gebrochen rationalen Term eingeben");
}

void TAlgebraTab::GleichungloesenClick()
{
    aufgabeWaehlen(B::berechneGleichungLoesen, "Gleichung lösen - Gleichung mit einer Variablen eingeben");
}

void TAlgebraTab::cardanoLoesungClick()
{
    aufgabeWaehlen(B::berechneCardano,
                   "Kubische Gleichung mit Cardano lösen - Gleichung mit einer Variablen eingeben");
}

void TAlgebraTab::GleichungMitParameterLoesenClick()
{
    aufgabeWaehlen(B::berechneParameterLoesen, "Gleichung mit einer Variablen und einem Parameter lösen - Gleichung "
                                               "eingeben und Lösungsvariable festlegen");
}

void TAlgebraTab::UngleichungLoesenClick()
{
    aufgabeWaehlen(B::berechneUngleichungLoesen, "Ungleichung lösen - Ungleichung mit einer Variablen eingeben");
}

// ---- Options ----

void TAlgebraTab::RadioButtonAlgebraAusgabeDezimalzahlClick()
{
    // Only the choice is stored here; nothing is computed again by this click.
    methoden().zahlDarstellung = TZahlDarstellung::alsDezimalZahl;
}

void TAlgebraTab::RadioButtonAlgebraAusgabeBruchClick()
{
    methoden().zahlDarstellung = TZahlDarstellung::alsBruch;
}

void TAlgebraTab::CheckBoxBruchAlgebraClick()
{
    // The memo's own hidden flag is flipped and the state of the check box is not read, so the two
    // stay in step only if they agree at the start.
    MemoBruchAlgebra->setVisible(MemoBruchAlgebra->isHidden());
}

// Locks the options during the step-wise drawing of the tree. RadioButtonTerm decides which of the
// two trees "Weiter" advances; switching it between two steps would set the flag on a tree that is
// not being built.
void TAlgebraTab::algebraOptionenAktivieren(bool aktiv)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             RadioButtonTerm, RadioButtonVereinfachterTerm, RadioButtonAlgebraAusgabeDezimalzahl,
             RadioButtonAlgebraAusgabeBruch, CheckBoxBinomAlgebra, CheckBoxTeiltermeFaktorisierenAlgebra,
             CheckBoxHyperbolischAlgebra, CheckBoxBruchAlgebra})
        w->setEnabled(aktiv);
}

// ---- Computing ----

void TAlgebraTab::BitBtnAlgebraBerechneClick()
{
    TAlgebraMethoden& m = methoden();
    // One button with two roles, told apart by its caption. BitBtnAlgebraDemoClick writes
    // "Beenden" on it at the first "Weiter"; with any other caption the click is an ordinary
    // computation.
    if (BitBtnAlgebraBerechne->text() != beendenText) {
        berechnen();
        return;
    }
    // "Beenden": the running demonstration ends.
    switch (m.berechnungAlgebra) {
    case B::berechnePrimZerlegung:
    case B::berechneGgtKgV:
        // With demo off, weiter is set just as a click on "Weiter" would do it. The demonstration
        // button stays disabled until demoZuruecksetzen enables it, once the calculation inside
        // berechnen has returned.
        m.demo = false;
        m.weiter = true;
        BitBtnAlgebraDemo->setEnabled(false);
        MemoAlgebraErgebnisse->clear();
        break;
    case B::berechneTermbaum:
        BitBtnAlgebraZeichne->setEnabled(true);
        // The drawing runs inside BitBtnAlgebraDemoClick, which restores captions, menu and
        // options after termBaeumeSchrittweiseZeichnen has returned. Only the buttons are set
        // here.
        m.demonstrationBeenden();
        BitBtnAlgebraDemo->setEnabled(false);
        break;
    default:
        break;
    }
}

// Runs the chosen task in four stages: lock the buttons, refuse unsuitable input, compute, unlock.
// The number tasks go straight to TCalculator with their own checks. The term tasks share the
// default branch, which builds the trees once, tests them and only then dispatches a second time.
void TAlgebraTab::berechnen()
{
    TAlgebraMethoden& m = methoden();
    TCalculator& c = *aufgaben;
    const B b = m.berechnungAlgebra;
    // The tree's demonstration computes first and then builds the tree
    // step by step.
    const bool schrittweiseZeichnung = b == B::berechneTermbaum && BitBtnAlgebraDemo->text() != demonstrationText;
    // The early returns below skip the common unlocking at the end, so they call nurBerechne or
    // berechneUndZeichne first. A new return without such a call would leave the buttons dead.
    for (QPushButton* k : {BitBtnAlgebraBerechne, BitBtnAlgebraZeichne, BitBtnAlgebraLoesungsweg})
        k->setEnabled(false);
    umgebung.eingabeFehlerSetzen(false);
    const QString term1 = LabeledEditAlgebraEingabeTerm1->text();
    const QString term2 = LabeledEditAlgebraEingabeTerm2->text();
    // Puts the controls back to the state of rest after a number task. It also runs when no
    // demonstration was going on, where it merely sets the resting values again.
    const auto demoZuruecksetzen = [this, &m] {
        umgebung.menueEnable(true, true);
        m.demo = false;
        m.weiter = true;
        BitBtnAlgebraDemo->setText(demonstrationText);
        BitBtnAlgebraDemo->setEnabled(true);
        BitBtnAlgebraBerechne->setText(QStringLiteral("Berechne"));
        BitBtnAlgebraBerechne->setEnabled(true);
    };
    const auto nurBerechne = [this] { BitBtnAlgebraBerechne->setEnabled(true); };
    const auto berechneUndZeichne = [this] {
        BitBtnAlgebraBerechne->setEnabled(true);
        BitBtnAlgebraZeichne->setEnabled(true);
    };

    switch (b) {
    case B::berechnePrimZerlegung:
        // Refused input skips the calculation but not the reset below. A demonstration started
        // with such input would otherwise keep the menu locked and the button on "Weiter".
        if (!enthaeltRelationsZeichen(term1, LabeledEditAlgebraEingabeTerm1)) {
            m.objekteAlgebraLoeschen();
            c.calcPrimfaktoren(m);
        }
        demoZuruecksetzen();
        break;
    case B::berechnePrim:
        // The second field is looked at only when the first one has passed, so one click refuses
        // one field at most.
        if (enthaeltRelationsZeichen(term1, LabeledEditAlgebraEingabeTerm1) ||
            enthaeltRelationsZeichen(term2, LabeledEditAlgebraEingabeTerm2)) {
            nurBerechne();
            return;
        }
        m.objekteAlgebraLoeschen();
        c.calcPrimzahlen(m);
        memoAnfangZeigen(MemoAlgebraErgebnisse); // the list from its smallest number on
        break;
    case B::berechneTeiler:
        if (enthaeltRelationsZeichen(term1, LabeledEditAlgebraEingabeTerm1)) {
            nurBerechne();
            return;
        }
        m.objekteAlgebraLoeschen();
        c.calcTeiler(m);
        memoAnfangZeigen(MemoAlgebraErgebnisse);
        break;
    case B::berechneGgtKgV:
        if (!enthaeltRelationsZeichen(term1, LabeledEditAlgebraEingabeTerm1) &&
            !enthaeltRelationsZeichen(term2, LabeledEditAlgebraEingabeTerm2)) {
            m.objekteAlgebraLoeschen();
            c.calcGgtkgV(m);
        }
        demoZuruecksetzen();
        break;
    case B::keineBerechnungAlgebra:
        break;
    default: {
        // Only these three tasks refuse a relation sign. The equation and inequality tasks pass
        // through the same branch and keep theirs.
        const bool termAufgabe = b == B::berechneDivision || b == B::berechneFaktorisieren ||
                                 b == B::berechnePartialBruch;
        if (termAufgabe && enthaeltRelationsZeichen(term1, LabeledEditAlgebraEingabeTerm1)) {
            berechneUndZeichne();
            return;
        }
        m.objekteAlgebraLoeschen();
        // aufbauen has to run before every test below, since they read termTree and
        // vereinfachterTermTree. An empty text ends the task, and the break still leads to the
        // unlocking at the end.
        const std::string text = m.aufbauen(term1.toStdString(), "LabeledEditAlgebraEingabeTerm1");
        if (text.empty())
            break;
        // A term that cannot even be simplified (a division by 0, say) has
        // been reported; dividing, factorising or splitting it would only
        // show a meaningless result after that message.
        if (termAufgabe && !m.vereinfachterTermTree->noError())
            break;
        // The size is tested before the variables are counted and before any method works on the
        // tree, so a term over the limit gets this message alone.
        if (m.termTree->count() > TAlgebraMethoden::maxElemente) {
            ::meldung("Der Term darf höchstens " + allgemeinerZahlText(TAlgebraMethoden::maxElemente) +
                      " Elemente (ohne Klammern) enthalten ");
            // The step-wise drawing of the tree goes on after this refusal;
            // while it waits nothing may rebuild the tree it builds.
            if (!schrittweiseZeichnung)
                berechneUndZeichne();
            return;
        }
        // A tree may be drawn with any number of variables, and the parameter task has its own
        // test in variableUndParameter. For the remaining tasks a term such as x+a, with two
        // variables, stops here.
        if (b != B::berechneTermbaum && b != B::berechneParameterLoesen && m.termTree->varCount() != 1) {
            ::meldung(ablehnung(*m.termTree, "Der Term muss genau eine Variable enthalten"));
            break;
        }
        // A break in this inner switch only leaves the inner switch; the one after it leaves the
        // outer switch and reaches the unlocking.
        switch (b) {
        case B::berechneTermbaum:
            LabeledEditAlgebraErgebnisterm1->setText(QString::fromStdString(text));
            break;
        case B::berechneDivision: m.division(); break;
        case B::berechneFaktorisieren: m.faktorisieren(RadioButtonUmformen->isChecked()); break;
        case B::berechneGleichungLoesen: c.calcGleichungloesen(m); break;
        case B::berechneCardano: c.calcCardano(m); break;
        case B::berechneUngleichungLoesen: c.calcUngleichungloesen(m); break;
        case B::berechneParameterLoesen: {
            bool mitParameter = true;
            // The calculation starts only if the solution variable typed by the user is accepted
            // for this tree.
            if (m.variableUndParameter(*m.termTree, LabeledEditLoesungsVariable->text().toStdString(), mitParameter))
                c.calcParameterGleichungLoesen(m);
            break;
        }
        case B::berechnePartialBruch: m.partialZerlegung(); break;
        default: break;
        }
        break;
    }
    }
    // The buttons are usable again; during the step-wise drawing of the tree
    // "Berechne" waits for the first "Weiter" to become "Beenden".
    if (b == B::berechneTermbaum) {
        if (!schrittweiseZeichnung) {
            BitBtnAlgebraZeichne->setEnabled(true);
            BitBtnAlgebraBerechne->setEnabled(true);
        }
    } else {
        // The solution button is released here and not for the tree task, which leaves it
        // disabled.
        for (QPushButton* k : {BitBtnAlgebraZeichne, BitBtnAlgebraBerechne, BitBtnAlgebraLoesungsweg})
            k->setEnabled(true);
    }
}

void TAlgebraTab::BitBtnAlgebraLoesungswegClick()
{
    BitBtnAlgebraLoesungsweg->setEnabled(false);
    // Computing first makes the lines belong to the term now in the input field. The memo is then
    // filled from loesungsweg() alone, replacing what it held before.
    BitBtnAlgebraBerechneClick();
    MemoAlgebraLoesungsweg->clear();
    QStringList zeilen;
    for (const std::string& z : methoden().loesungsweg())
        zeilen.push_back(QString::fromStdString(z));
    MemoAlgebraLoesungsweg->setPlainText(zeilen.join(QLatin1Char('\n')));
    memoAnfangZeigen(MemoAlgebraLoesungsweg);
    // Needed because berechnen returns early on refused input without enabling this button.
    BitBtnAlgebraLoesungsweg->setEnabled(true);
}

void TAlgebraTab::bildAnpassen()
{
    // The tree is laid out over the whole picture: the picture takes the
    // size of the visible area, so that the tree fits the window. Each
    // level halves the room of its nodes, so a deep tree gets a larger
    // picture, which the scroll area shows, rather than nodes drawn over
    // each other or cut off at the edge. A layout still pending (a column
    // just shown) is settled first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QSize groesse = bildRahmen->size() - QSize(4, 4);
    // At or below this size the picture keeps its old measures instead of shrinking to an area too
    // small to draw in.
    if (groesse.width() <= 200 || groesse.height() <= 150)
        return;
    const TAlgebraMethoden& m = methoden();
    // The depth must come from the tree the user has chosen to see, as the term and its simplified
    // form can differ in depth. A missing or faulty tree counts as 0 levels, and the picture then
    // just fills the visible area.
    const TSolveTermTree* t = RadioButtonTerm->isChecked() ? m.termTree.get() : m.vereinfachterTermTree.get();
    const int ebenen = t != nullptr && t->noError() ? static_cast<int>(t->depth()) : 0;
    if (ebenen > 1) {
        constexpr int knotenRaum = 24;
        constexpr int groessteSeite = 4096;
        // The width doubles with each level: 5 levels give 24 << 4 = 384, 8 levels give 24 << 7 =
        // 3072. With 9 it would be 6144, above the limit, so deeper trees take 4096 directly,
        // which also keeps the shift from overflowing.
        const int breite = ebenen > 8 ? groessteSeite : std::min(groessteSeite, knotenRaum << (ebenen - 1));
        // The height grows only linearly, by one ebenenAbstand for each level below the root.
        const int hoehe = std::min(groessteSeite, 50 + (ebenen - 1) * TDrawTermtree::ebenenAbstand);
        const int leiste = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // A scroll bar for one side takes room from the other.
        if (breite > groesse.width())
            groesse.setHeight(groesse.height() - leiste);
        // This test uses the height already reduced above, so a horizontal bar can itself make the
        // vertical one necessary.
        if (hoehe > groesse.height())
            groesse.setWidth(groesse.width() - leiste);
        // expandedTo takes the larger value for each side separately: the picture never gets
        // smaller than the tree needs, and a small tree still fills the area.
        groesse = groesse.expandedTo(QSize(breite, hoehe));
    }
    if (groesse.width() != bild.width() || groesse.height() != bild.height())
        bild.setSize(groesse.width(), groesse.height());
    // The root stands in the middle of the top line.
    if (auto* rollen = qobject_cast<QScrollArea*>(bildRahmen)) {
        // The scroll bars learn the new picture size only through the layout. Without this step
        // the middle would be computed from the old range; a range of 0 to 600 gives 300.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QScrollBar* quer = rollen->horizontalScrollBar();
        quer->setValue((quer->minimum() + quer->maximum()) / 2);
        rollen->verticalScrollBar()->setValue(0);
    }
}

void TAlgebraTab::BitBtnAlgebraZeichneClick()
{
    // The drawing always starts from a fresh click on "Berechne", so the trees follow the current
    // input as far as it is accepted.
    BitBtnAlgebraBerechneClick();
    TAlgebraMethoden& m = methoden();
    if (m.termTree->noError() && !m.termTree->empty()) {
        for (QPushButton* k : {BitBtnTermBaumLoeschen, BitBtnTermbaumDrucken, BitBtnTermbaumKopieren})
            k->setEnabled(true);
        // The picture must have its final size before the tree is laid out in it.
        bildAnpassen();
        m.baumZeichnen();
    } else {
        m.bildLoeschen();
    }
}

// The first click starts the demonstration and stays inside this method until it has ended. Later
// clicks arrive while that call is still waiting, find the caption "Weiter" and only set a flag
// for it.
void TAlgebraTab::BitBtnAlgebraDemoClick()
{
    TAlgebraMethoden& m = methoden();
    const B b = m.berechnungAlgebra;
    if (BitBtnAlgebraDemo->text() != demonstrationText) {
        // "Weiter": the next step.
        if (b == B::berechnePrimZerlegung || b == B::berechneGgtKgV)
            m.weiter = true;
        else if (b == B::berechneTermbaum)
            (RadioButtonTerm->isChecked() ? m.termTree : m.vereinfachterTermTree)->stepBuild = true;
        // berechnen has disabled this button; from the first "Weiter" on it serves to end the
        // demonstration.
        BitBtnAlgebraBerechne->setEnabled(true);
        BitBtnAlgebraBerechne->setText(beendenText);
        return;
    }
    // The caption has to change before berechnen is called, which reads it to recognise the
    // step-wise drawing.
    BitBtnAlgebraDemo->setText(weiterText);
    umgebung.menueEnable(false, true);
    if (b == B::berechnePrimZerlegung || b == B::berechneGgtKgV) {
        // Both flags must be set beforehand because the whole calculation runs within berechnen,
        // which also resets them and the captions at its end.
        m.weiter = false;
        m.demo = true;
        berechnen();
        return;
    }
    // The other tasks have no demonstration, so the caption and the menu lock set above are taken
    // back.
    if (b != B::berechneTermbaum) {
        BitBtnAlgebraDemo->setText(demonstrationText);
        umgebung.menueEnable(true, true);
        return;
    }
    algebraOptionenAktivieren(false);
    berechnen();
    // Deleting, copying and printing are locked while the tree is still incomplete.
    for (QPushButton* k : {BitBtnTermBaumLoeschen, BitBtnTermbaumKopieren, BitBtnTermbaumDrucken})
        k->setEnabled(false);
    bildAnpassen();
    m.termBaeumeSchrittweiseZeichnen();
    // Reached after a finished drawing as well as after "Beenden", which has disabled the
    // demonstration button; hence it is enabled again here.
    BitBtnAlgebraZeichne->setEnabled(true);
    BitBtnAlgebraBerechne->setText(QStringLiteral("Berechne"));
    BitBtnAlgebraDemo->setText(demonstrationText);
    BitBtnAlgebraDemo->setEnabled(true);
    umgebung.menueEnable(true, true);
    algebraOptionenAktivieren(true);
    for (QPushButton* k : {BitBtnTermBaumLoeschen, BitBtnTermbaumDrucken, BitBtnTermbaumKopieren})
        k->setEnabled(true);
}

// ---- The picture and the memos ----

void TAlgebraTab::BitBtnTermBaumLoeschenClick()
{
    methoden().bildLoeschen();
    for (QPushButton* k : {BitBtnTermBaumLoeschen, BitBtnTermbaumDrucken, BitBtnTermbaumKopieren})
        k->setEnabled(false);
}

void TAlgebraTab::BitBtnTermbaumKopierenClick()
{
    QGuiApplication::clipboard()->setImage(bild.picture());
}

void TAlgebraTab::BitBtnTermbaumDruckenClick()
{
    // Nothing is printed unless the printer setup reports success.
    if (dienste().druckerEinrichten())
        bildDrucken(bild);
}

void TAlgebraTab::BitBtnMemoAlgebraLoesungswegDruckenClick()
{
    ::memoDrucken(MemoAlgebraLoesungsweg);
}

void TAlgebraTab::BitBtnMemoAlgebraLoesungswegKopierenClick()
{
    // copy() takes only the selected text, so everything is selected first; the selection remains
    // visible afterwards.
    MemoAlgebraLoesungsweg->selectAll();
    MemoAlgebraLoesungsweg->copy();
}

void TAlgebraTab::BitBtnMemoAlgebraErgebnisseDruckenClick()
{
    ::memoDrucken(MemoAlgebraErgebnisse);
}

void TAlgebraTab::BitBtnMemoAlgebraErgebnisseKopierenClick()
{
    MemoAlgebraErgebnisse->selectAll();
    MemoAlgebraErgebnisse->copy();
}
