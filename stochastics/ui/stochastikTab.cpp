/*
 * Runs the stochastics tab, from the menu entries through the choice of a task to the groups that
 * the task shows. A menu action has the content built and hands a task and a title to
 * aufgabeWaehlen, which stores the task in berechnungStochastik and calls aktivierenStochastik.
 * That method clears and hides what the previous task left before it shows the widgets of the new
 * one. Trees, continuous distributions, random experiments and conditional probabilities are
 * passed on to further methods and to the helper objects zufall and bedingt. The widgets must
 * exist before signals are connected or groups hidden.
 */
#include "stochastics/ui/stochastikTab.h"

#include "core/Utils.h"
#include "core/ui/loesungsWeg.h"
#include "platform/numbertext.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "stochastics/ui/calcUnit1_stochastik.h"
#include "plotter/ui/Plotter2D.h"
#include "stochastics/ui/stochastikFormular.h"
#include "stochastics/ui/stochastikTab_bedingt.h"
#include "stochastics/ui/stochastikTab_zufall.h"
#include "platform/ui/memoZeilen.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

using B = TBerechnungStochastik;

QString zahl(long double x)
{
    return QString::fromStdString(floatToDezimalStr(x));
}

// Ends at the comparison sign because the menu titles append the number through zahl. The number
// must match the limit in stochastikZeichneButtonEnable.
const QString zeichnungBis500 = QStringLiteral(" - Zeichnung nur für n<=");

void zeigen(std::initializer_list<QWidget*> ws)
{
    for (QWidget* w : ws)
        w->setVisible(true);
}

// An empty string gives a blank line between paragraphs. The texts are UTF-8 literals with
// umlauts, hence fromUtf8, and memoAnfangZeigen has to wait until the last line is in.
void memoSetzen(QPlainTextEdit* memo, std::initializer_list<const char*> zeilen)
{
    memo->clear();
    for (const char* z : zeilen)
        memoZeileAnhaengen(memo, QString::fromUtf8(z));
    memoAnfangZeigen(memo);
}

} // namespace

TStochastikTab::TStochastikTab(TTabUmgebung& umgebung, QWidget* parent)
    : TAufgabenSeite("TabSheetStochastikEins", "LabelStochastikMenue", parent), umgebung(umgebung)
{
    // Both helpers are created here and not with the content, because menueFuellen calls them and
    // the menu can be filled before the tab's widgets are built.
    zufall = new TStochastikTabZufall(*this);
    bedingt = new TStochastikTabBedingt(*this);
}

void TStochastikTab::inhaltErstellen()
{
    // The order is fixed: anschliessen dereferences the widgets that aufbauen creates, and
    // alleGruppen collects the same pointers. Everything is then hidden until a task is activated.
    aufbauen();
    anschliessen();
    for (QWidget* w : alleGruppen())
        w->setVisible(false);
}

TStochastikTab::~TStochastikTab() = default;

// A plotter set on the tab wins over the shared window from formPlotter2D.
TFormPlotter2D* TStochastikTab::plotterFenster() const
{
    return plotter != nullptr ? plotter : formPlotter2D();
}

void TStochastikTab::menueFuellen(QMenu* menue)
{
    // The first entry already in the menu serves as the insertion mark, so the new entries land
    // ahead of the existing ones. For an empty menu the mark is null and Qt appends instead.
    QAction* vorher = menue->actions().isEmpty() ? nullptr : menue->actions().first();
    QMenu* diskret = new QMenu(QStringLiteral("Diskrete Verteilungen"), menue);
    diskret->setObjectName(QStringLiteral("DiskreteVerteilungen"));
    diskret->menuAction()->setObjectName(QStringLiteral("DiskreteVerteilungen"));
    menue->insertMenu(vorher, diskret);
    // One row per menu entry. The reference aktion points at the tab's own member, so the loop
    // below fills that member when it creates the action.
    struct Eintrag {
        QAction*& aktion;
        const char* name;
        QString text;
        B aufgabe;
        QString titel;
    };
    const Eintrag eintraege[] = {
        {Binomialverteilung, "Binomialverteilung", QStringLiteral("Binomialverteilung"), B::berechneBinomial,
         QStringLiteral("Berechnungen zur Binomialverteilung") + zeichnungBis500 + zahl(500)},
        {BinomialverteilungInvers, "BinomialverteilungInvers", QStringLiteral("Binomialverteilung invers"),
         B::berechneBinomialInvers,
         QStringLiteral("Berechnung der inversen Binomialverteilung: P(X<=k) <= Wahrscheinlichkeit") + zeichnungBis500 + zahl(500)},
        {HypergeometrischeVerteilung, "HypergeometrischeVerteilung", QStringLiteral("Hypergeometrische Verteilung"),
         B::berechneHyperGeometrisch, QStringLiteral("Berechnungen zur hypergeometrischen Verteilung - Zeichnung nur für s<=100")},
        {HypergeometrischeVerteilunginvers, "HypergeometrischeVerteilunginvers",
         QStringLiteral("Hypergeometrische Verteilung invers"), B::berechneHypergeometrischInvers,
         QStringLiteral("Berechnung der inversen hypergeometrischen Verteilung: P(X<=k) <= Wahrscheinlichkeit - Zeichnung nur für s<=100")},
        {GeometrischeVerteilung, "GeometrischeVerteilung", QStringLiteral("Geometrische Verteilung"), B::berechneGeometrisch,
         QStringLiteral("Berechnungen zur geometrischen Verteilung")},
        {GeometrischeVerteilunginvers, "GeometrischeVerteilunginvers", QStringLiteral("Geometrische Verteilung invers"),
         B::berechneGeometrischInvers,
         QStringLiteral("Berechnung der inversen geometrischen Verteilung: P(X<=k) <= Wahrscheinlichkeit")},
        {NegativeBinomialverteilung, "NegativeBinomialverteilung", QStringLiteral("Negative Binomialverteilung"),
         B::berechneNegativBinomial, QStringLiteral("Berechnungen zur negativen Binomialverteilung")},
        {NegativeBinomialverteilunginvers, "NegativeBinomialverteilunginvers",
         QStringLiteral("Negative Binomialverteilung invers"), B::berechneNegativBinomialInvers,
         QStringLiteral("Berechnungen zur inversen negativen Binomialverteilung")},
        {VollstaendigeSerie, "VollstaendigeSerie", QStringLiteral("Vollständige Serie"), B::berechneVollstaendig,
         QStringLiteral("Berechnungen zur vollständigen Serie")},
        {VollstaendigeSerieInvers, "VollstaendigeSerieInvers", QStringLiteral("Vollständige Serie invers"),
         B::berechneVollstaendigInvers, QStringLiteral("Berechnungen zur inversen vollständigen Serie")},
        {PoissonVerteilung, "PoissonVerteilung", QStringLiteral("Poisson-Verteilung"), B::berechnePoisson,
         QStringLiteral("Berechnungen zur Poisson-Verteilung - Zeichnung nur für E<=50")},
        {Poissonverteilunginvers, "Poissonverteilunginvers", QStringLiteral("Poisson-Verteilung invers"),
         B::berechnePoissonInvers,
         QStringLiteral("Berechnung der inversen Poisson-Verteilung: P(X<=k) <= Wahrscheinlichkeit")},
        {Kombinatorik, "Kombinatorik", QStringLiteral("Kombinatorik"), B::berechneKombinatorik,
         QStringLiteral("Berechnungen zur Kombinatorik")},
    };
    for (const Eintrag& e : eintraege) {
        QAction* a = new QAction(e.text, menue);
        a->setObjectName(QLatin1String(e.name));
        // Kombinatorik is not a distribution and goes directly into the menu, behind the submenu;
        // the other entries go into the submenu.
        if (e.aufgabe == B::berechneKombinatorik)
            menue->insertAction(vorher, a);
        else
            diskret->addAction(a);
        e.aktion = a;
        // The table is a local array that is gone when the menu is used, so the handler captures
        // copies of task and title, not the row.
        const B aufgabe = e.aufgabe;
        const QString titel = e.titel;
        connect(a, &QAction::triggered, this, [this, aufgabe, titel] {
            inhaltAufbauen();
            // A running Galton board ends first.
            if (FormStochastik)
                FormStochastik->galtonBeenden();
            // The inverse binomial task starts on the left side each time. setChecked does not
            // emit clicked, to which the handler is connected, so the handler is called directly.
            if (aufgabe == B::berechneBinomialInvers) {
                RadioButtonBinomialInversLinks->setChecked(true);
                RadioButtonBinomialInversLinksClick();
            }
            aufgabeWaehlen(aufgabe, titel);
        });
    }
    stetigeMenuepunkte(menue, vorher);
    zufall->menueFuellen(menue, diskret->menuAction());
    // The separator divides the inserted entries from those that were there before; without older
    // entries it is not needed.
    if (vorher)
        menue->insertSeparator(vorher);
    baumMenueFuellen(menue);
    bedingt->menueFuellen(menue);
}

void TStochastikTab::anschliessen()
{
    connect(BitBtnStochastikBerechne, &QPushButton::clicked, this, &TStochastikTab::BitBtnStochastikBerechneClick);
    connect(BitBtnStochastikZeichne, &QPushButton::clicked, this, &TStochastikTab::BitBtnStochastikZeichneClick);
    connect(BitBtnStochastikLoesungsweg, &QPushButton::clicked, this, &TStochastikTab::BitBtnStochastikLoesungswegClick);

    // These boxes report through a callback member instead of a Qt signal. Each has a single slot,
    // so a second assignment elsewhere would replace the handler set here.
    SpinEditBinomialAnzVersuche->onChange = [this] { SpinEditBinomialAnzVersucheChange(); };
    SpinEditAnzVersucheBinomialInvers->onChange = [this] { SpinEditAnzVersucheBinomialInversChange(); };
    SpinEditHypergeometrischM->onChange = [this] { SpinEditHypergeometrischMChange(); };
    SpinEditHypergeometrischS->onChange = [this] { SpinEditHypergeometrischSChange(); };
    SpinEditHypergeometrischN->onChange = [this] { SpinEditHypergeometrischNChange(); };
    SpinEditVollstaendigAnzAusfaelle->onChange = [this] { SpinEditVollstaendigAnzAusfaelleChange(); };
    SpinEditKombinatorikKugeln->onChange = [this] { SpinEditKombinatorikKugelnChange(); };

    // textEdited fires for typing but not for setText, so a value written by the program does not
    // come back as input. editingFinished handles the moment the user leaves the field or presses
    // Enter.
    connect(LabeledEditPoissonErwartung->edit(), &QLineEdit::textEdited, this,
            &TStochastikTab::LabeledEditPoissonErwartungChange);
    connect(LabeledEditPoissonErwartung->edit(), &QLineEdit::editingFinished, this,
            &TStochastikTab::LabeledEditPoissonErwartungExit);

    // Each scroll bar is paired with the probability field it drives, and one handler serves them
    // all. A new bar needs just another row here.
    const std::pair<QScrollBar*, TLabeledEdit*> balken[] = {
        {ScrollBarBinomialWahrscheinlichkeit, LabeledEditBinomialWahrscheinlichkeit},
        {ScrollBarBinomialInversErfolg, LabeledEditBinomialInversErfolg},
        {ScrollBarWahrscheinlichkeitBinomialInvers, LabeledEditWahrscheinlichkeitBinomialInvers},
        {ScrollBarHyperGeometrischInvers, LabeledEditHypergeometrischInvers},
        {ScrollBarGeoNegWahrscheinlichkeit, LabeledEditGeoNegWahrscheinlichkeit},
        {ScrollBarGeoNegInvers, LabeledEditGeoNegInvers},
        {ScrollBarVollStaendigInvers, LabeledEditVollstaendigInvers},
        {ScrollBarWahrscheinlichkeitInvers, LabeledEditWahrscheinlichkeitInvers},
    };
    // The init captures copy the two pointers out of the structured binding, since C++17 does not
    // allow its names to be captured directly. The handlers therefore stay valid after the local
    // array is gone.
    for (const auto& [b, e] : balken)
        connect(b, &QScrollBar::valueChanged, this,
                [this, b = b, e = e](int position) { wahrscheinlichkeitsBalkenBewegt(b, e, position); });

    connect(RadioButtonBinomialInversLinks, &QRadioButton::clicked, this, &TStochastikTab::RadioButtonBinomialInversLinksClick);
    connect(RadioButtonBinomialInversRechts, &QRadioButton::clicked, this, &TStochastikTab::RadioButtonBinomialInversRechtsClick);
    for (QRadioButton* r : {RadioButtonVollstaendigErwartung, RadioButtonVollstaendigeSerie,
                            radioButtonVollstaendigeSerieAnfang, RadioButtonVollstaendigeSerieKomplettierung})
        connect(r, &QRadioButton::toggled, this, [this](bool an) {
            // Choosing one button of the group also switches another off, and both emit toggled.
            // Reacting to the one switched on runs the handler once per change.
            if (an)
                RadioButtonVollstaendigErwartungClick();
        });
    baumAnschliessen();
    stetigAnschliessen();
}

// Lists what is hidden on a change of task. A widget that a task shows must be included here, or
// it stays visible in the next task. The compute and draw buttons are left out because
// aktivierenStochastik sets them itself, while the demonstration and solution buttons are hidden
// along with the groups.
std::vector<QWidget*> TStochastikTab::alleGruppen() const
{
    std::vector<QWidget*> gruppen = zufall->gruppen();
    for (QWidget* w : bedingt->gruppen())
        gruppen.push_back(w);
    const std::vector<QWidget*> diese = {GroupBoxBinomial, GroupBoxBinomialInvers, GroupBoxHypergeometrisch, PanelHypergeometrisch,
            LabeledEditHypergeometrischInvers, ScrollBarHyperGeometrischInvers, GroupBoxGeoNeg, PanelGeoNeg,
            LabeledEditGeoNegInvers, ScrollBarGeoNegInvers, SpinEditGeoNegErfolge, LabelGeoNegErfolge,
            MemoGeoNeg, GroupBoxVollstaendig, GroupBoxVollstaendigAuswahl, SpinEditVollstaendigTeilErfolge,
            LabelVollstaendigTeilerfolge, PanelVollstaendig, LabeledEditVollstaendigInvers,
            ScrollBarVollStaendigInvers, GroupBoxPoisson, GroupBoxStetigInvers, GroupBoxKombinatorik,
            GroupBoxBinomialErgebnis, GroupBoxSigma, GroupBoxDiskretErgebnis, GroupBoxInversErgebnis,
            GroupBoxKombinatorikErgebnis, MemoLoesungswegBaum, BitBtnStochastikdemo,
            BitBtnStochastikLoesungsweg, GroupBoxEingabeBaumfeldtafel, GroupBoxAusgabeBaumfeldtafel};
    gruppen.insert(gruppen.end(), diese.begin(), diese.end());
    const std::vector<QWidget*> stetig = stetigeGruppen();
    gruppen.insert(gruppen.end(), stetig.begin(), stetig.end());
    return gruppen;
}

// The task is stored before the activation, which reads it to decide what to show. The title comes
// last, because for tasks without a computation the activation writes its own prompt into the same
// label.
void TStochastikTab::aufgabeWaehlen(TBerechnungStochastik aufgabe, const QString& titel)
{
    inhaltAufbauen();
    berechnungStochastik = aufgabe;
    aktivierenStochastik();
    LabelStochastikMenue->setText(titel);
}

// Shows the screen for the task in berechnungStochastik. Clearing has to come before the switch:
// it hides every group, so it would undo whatever a case had made visible.
void TStochastikTab::aktivierenStochastik()
{
    umgebung.tabAktivieren(this);
    objekteStochastikEntfernenUndLoeschen();
    // The demonstration window is optional here: its flag is set only if the window exists.
    if (FormStochastik)
        FormStochastik->stochastikRoutine = true;
    BitBtnStochastikBerechne->setVisible(true);
    BitBtnStochastikBerechne->setEnabled(true);
    const B a = berechnungStochastik;
    if (a == B::keineBerechnungStochastik || a == B::berechneGalton || a == B::berechneBaumGraph) {
        // Nothing to compute on the tab (the board runs in the demonstration
        // window, the editor in its own): no button promises a task, and
        // the title of the task before goes.
        BitBtnStochastikZeichne->setVisible(true);
        for (QPushButton* k : {BitBtnStochastikBerechne, BitBtnStochastikZeichne, BitBtnStochastikdemo,
                               BitBtnStochastikLoesungsweg})
            k->setEnabled(false);
        // This prompt remains when the method is called directly; after aufgabeWaehlen the title
        // of the menu entry replaces it. The return also skips stetigAktivieren.
        LabelStochastikMenue->setText(QStringLiteral("Bitte Menüpunkt auswählen"));
        return;
    }
    // Combinatorics has no drawing, so its button disappears altogether. For the other tasks it
    // stays visible and is greyed out when the values are too large.
    if (a == B::berechneKombinatorik) {
        BitBtnStochastikZeichne->setVisible(false);
    } else {
        BitBtnStochastikZeichne->setVisible(true);
        stochastikZeichneButtonEnable();
    }
    // Several tasks share the same groups, for example GroupBoxGeoNeg and GroupBoxInversErgebnis.
    // Each case must therefore set the titles again, or the one from the previous task would
    // remain.
    switch (a) {
    case B::berechneBinomial:
        GroupBoxBinomialErgebnis->setTitle(QStringLiteral("Binomialverteilung Ergebnis"));
        zeigen({GroupBoxBinomial, GroupBoxBinomialErgebnis, GroupBoxSigma});
        // The sigma controls belong to the demonstration window, not to the tab, so they are shown
        // there and only if formStochastik delivers a window.
        if (TFormStochastik* f = formStochastik()) {
            zeigen({f->EditInfo, f->GroupBoxSigmaUmgebung});
            f->zeichnung().binomialVerteilung = true;
        }
        break;
    case B::berechneBinomialInvers:
        GroupBoxInversErgebnis->setTitle(QStringLiteral("Inverse Werte der Binomialverteilung"));
        zeigen({GroupBoxBinomialInvers, GroupBoxInversErgebnis});
        if (TFormStochastik* f = formStochastik())
            f->zeichnung().binomialVerteilung = true;
        break;
    case B::berechneHyperGeometrisch:
        GroupBoxHypergeometrisch->setTitle(QStringLiteral("Hypergeometrische Verteilung"));
        GroupBoxDiskretErgebnis->setTitle(QStringLiteral("Hypergeometrische Verteilung Ergebnis"));
        // The direct task shows the panel, whereas the inverse one below shows a probability field
        // with its scroll bar in the same group. The other pairs of direct and inverse tasks in
        // GroupBoxGeoNeg and GroupBoxVollstaendig follow the same pattern.
        zeigen({GroupBoxHypergeometrisch, PanelHypergeometrisch, GroupBoxDiskretErgebnis});
        break;
    case B::berechneHypergeometrischInvers:
        GroupBoxHypergeometrisch->setTitle(QStringLiteral("Inverse hypergeometrische Verteilung"));
        GroupBoxInversErgebnis->setTitle(QStringLiteral("Inverse hypergeometrische Verteilung Ergebnis"));
        zeigen({GroupBoxHypergeometrisch, LabeledEditHypergeometrischInvers, ScrollBarHyperGeometrischInvers,
                GroupBoxInversErgebnis});
        break;
    case B::berechneGeometrisch:
        GroupBoxGeoNeg->setTitle(QStringLiteral("Geometrische Verteilung"));
        GroupBoxDiskretErgebnis->setTitle(QStringLiteral("Geometrische Verteilung Ergebnis"));
        zeigen({GroupBoxGeoNeg, PanelGeoNeg, MemoGeoNeg, GroupBoxDiskretErgebnis});
        // A check of the printed formulas with p = 0.25: P(X = 3) = 0.75^2 * 0.25, about 0.14, the
        // expected value is 4, and the standard deviation is sqrt(12), about 3.46.
        memoSetzen(MemoGeoNeg, {"Ein Versuch mit der Trefferwahrscheinlichkeit p wird so lange durchgeführt, bis",
                                "ein Treffer auftritt. Wie groß ist die Wahrscheinlichkeit, dass dafür",
                                "k Versuche nötig sind?", "",
                                "Es sei X die Anzahl der Versuche bis zum ersten Treffer.", "",
                                "P(X = k) = (1-p)^(k-1)*p", "", "Erwartungswert von X: 1/p", "",
                                "Standardabweichung von X: sqrt((1-p)/p^2)"});
        break;
    case B::berechneGeometrischInvers:
        GroupBoxGeoNeg->setTitle(QStringLiteral("Inverse geometrische Verteilung"));
        GroupBoxInversErgebnis->setTitle(QStringLiteral("Inverse geometrische Verteilung Ergebnis"));
        zeigen({GroupBoxGeoNeg, LabeledEditGeoNegInvers, ScrollBarGeoNegInvers, GroupBoxInversErgebnis});
        break;
    case B::berechneNegativBinomial:
        GroupBoxGeoNeg->setTitle(QStringLiteral("Negative Binomialverteilung"));
        GroupBoxDiskretErgebnis->setTitle(QStringLiteral("Negative Binomialverteilung Ergebnis"));
        zeigen({GroupBoxGeoNeg, PanelGeoNeg, SpinEditGeoNegErfolge, LabelGeoNegErfolge, MemoGeoNeg,
                GroupBoxDiskretErgebnis});
        // With t = 2 and p = 0.5, P(X = 3) = 2 * 0.25 * 0.5 = 0.25, the expected value is 4 and
        // the standard deviation 2. For t = 1 the formulas become those of the geometric
        // distribution.
        memoSetzen(MemoGeoNeg, {"Ein Versuch mit der Trefferwahrscheinlichkeit p wird so lange durchgeführt, bis",
                                "t Treffer auftreten. Wie groß ist die Wahrscheinlichkeit, dass dafür",
                                "k Versuche nötig sind?", "",
                                "Es sei X die Anzahl der Versuche bis zum t-ten Treffer.", "",
                                "P(X = k) = [(k-1) über (t-1)]*p^t*(1-p)^(k-t)", "", "Erwartungswert von X: t/p", "",
                                "Standardabweichung von X: sqrt(t*(1-p)/p^2)"});
        break;
    case B::berechneNegativBinomialInvers:
        GroupBoxGeoNeg->setTitle(QStringLiteral("Inverse negative Binomialverteilung"));
        GroupBoxInversErgebnis->setTitle(QStringLiteral("Inverse negative Binomialverteilung Ergebnis"));
        zeigen({GroupBoxGeoNeg, LabeledEditGeoNegInvers, ScrollBarGeoNegInvers, SpinEditGeoNegErfolge,
                LabelGeoNegErfolge, GroupBoxInversErgebnis});
        break;
    case B::berechneVollstaendig:
        GroupBoxVollstaendig->setTitle(QStringLiteral("Vollständige Serie"));
        GroupBoxDiskretErgebnis->setTitle(QStringLiteral("Vollständige Serie Ergebnis"));
        zeigen({GroupBoxVollstaendig, PanelVollstaendig, GroupBoxVollstaendigAuswahl, GroupBoxDiskretErgebnis});
        // Text that is not a whole number leaves the previous number of outcomes in the object
        // unchanged.
        if (int n = 0; stochastik && SpinEditVollstaendigAnzAusfaelle->textIstGanzeZahl(n))
            stochastik->anzAusfaelle = n;
        // If the button is already checked, setChecked emits no toggled signal and the handler
        // would not run. The direct call covers that case; after a real change the handler simply
        // runs twice.
        RadioButtonVollstaendigeSerie->setChecked(true);
        RadioButtonVollstaendigErwartungClick();
        break;
    case B::berechneVollstaendigInvers:
        GroupBoxVollstaendig->setTitle(QStringLiteral("Inverse Vollständige Serie"));
        GroupBoxInversErgebnis->setTitle(QStringLiteral("Inverse Vollständige Serie Ergebnis"));
        zeigen({GroupBoxVollstaendig, LabeledEditVollstaendigInvers, ScrollBarVollStaendigInvers,
                GroupBoxInversErgebnis});
        // The inverse works with n up to 20: the up to 1000000 failures of
        // the expected value alone, left from the other task, ran it out of
        // memory.
        RadioButtonVollstaendigeSerie->setChecked(true);
        RadioButtonVollstaendigErwartungClick();
        break;
    case B::berechnePoisson:
        GroupBoxDiskretErgebnis->setTitle(QStringLiteral("Poisson-Verteilung Ergebnis"));
        zeigen({GroupBoxPoisson, GroupBoxDiskretErgebnis});
        break;
    case B::berechnePoissonInvers:
        GroupBoxStetigInvers->setTitle(QStringLiteral("Inverse Poisson-Verteilung"));
        LabeledEditInversErwartungswert->editLabel()->setText(QStringLiteral("0< Erwartungswert E <=50"));
        GroupBoxInversErgebnis->setTitle(QStringLiteral("Inverse Poisson-Verteilung Ergebnis"));
        zeigen({GroupBoxStetigInvers, GroupBoxInversErgebnis});
        break;
    case B::berechneKombinatorik:
        zeigen({GroupBoxKombinatorik, GroupBoxKombinatorikErgebnis});
        break;
    // The three tree tasks share one activation; baumAktivieren gets no argument.
    case B::berechneBaumToDualBaumfeldTafel:
    case B::berechnefeldTafelToBaumDualBaum:
    case B::berechneKombinationBaumVierfeld:
        baumAktivieren();
        break;
    case B::berechneBaumWahrscheinlichkeiten:
        bedingt->aktivieren();
        break;
    case B::berechneZufall:
    case B::berechnexDatenreihe:
    case B::berechnexyDatenReihe:
        // The task is passed along because the random experiment and the two data series share
        // this one entry point.
        zufall->aktivieren(a);
        break;
    default:
        break;
    }
    // Runs for every task that passes the early return, including those that the switch leaves to
    // its default branch.
    stetigAktivieren();
}

// Resets the demonstration window, if there is one, then hides the groups of the tab and finally
// empties the fields. Hiding alone would not do, since shared result fields would show old numbers
// when the next task makes them visible.
void TStochastikTab::objekteStochastikEntfernenUndLoeschen()
{
    if (FormStochastik)
        FormStochastik->objekteStochastikEntfernen();
    for (QWidget* w : alleGruppen())
        w->setVisible(false);
    objekteStochastikLoeschen();
}

// Empties the result fields without hiding anything. The spin boxes are not touched in this
// method, and the tree, continuous and conditional parts clear their own output through the calls
// below.
void TStochastikTab::objekteStochastikLoeschen()
{
    for (TLabeledEdit* e : {LabeledEditBinomialK, LabeledEditBinomialGroesserK, LabeledEditBinomialKleinerK,
                            LabeledEdit90, LabeledEdit95, LabeledEdit99, LabeledEdit1Sigma, LabeledEdit2Sigma,
                            LabeledEdit3Sigma, LabeledEditDiskretK, LabeledEditDiskretGroesserK,
                            LabeledEditDiskretKleinerK, LabeledEditKombinatorikErgebnis})
        e->setText(QString());
    EditInversbereich1->clear();
    EditInversBereich2->clear();
    for (QPlainTextEdit* m : {MemoDiskretParameter, MemoDiskretErgebnis, MemoLoesungswegBaum})
        m->clear();
    stetigLoeschen();
    // The calculation object may not exist yet. Its rule list is emptied together with the fields,
    // so that no rules from an earlier task remain beside blank results.
    if (stochastik)
        stochastik->regelListe.clear();
    baumAusgabenLoeschen();
    bedingt->ausgabeLoeschen();
}

// Allows or blocks the drawing according to the size of the current input. The limits themselves
// are still allowed: 500 binomial trials can be drawn, 501 cannot. Tasks that have no case here
// keep the button enabled.
void TStochastikTab::stochastikZeichneButtonEnable()
{
    bool aus = false;
    switch (berechnungStochastik) {
    case B::berechneBinomialInvers:
        aus = SpinEditAnzVersucheBinomialInvers->value() > 500;
        break;
    case B::berechneBinomial:
        aus = SpinEditBinomialAnzVersuche->value() > 500;
        break;
    case B::berechneHyperGeometrisch:
    case B::berechneHypergeometrischInvers:
        // Both hypergeometric tasks use the same input box, so one limit covers the direct and the
        // inverse form. It matches the s<=100 announced in their menu titles.
        aus = SpinEditHypergeometrischS->value() > 100;
        break;
    case B::berechnePoisson:
        // The expected value is read from the calculation object, not from the input field.
        // Without an object the button stays enabled.
        aus = stochastik && stochastik->erwartungswert > 50;
        break;
    case B::berechneZufall:
    case B::berechnexDatenreihe:
        // Random experiments and single data series have no fixed limit here; the helper decides
        // from its own state.
        aus = !zufall->zeichnenErlaubt(berechnungStochastik);
        break;
    default:
        break;
    }
    BitBtnStochastikZeichne->setEnabled(!aus);
}

// Moves a bar from code without triggering its handler. Unblocked, valueChanged would call
// wahrscheinlichkeitsBalkenBewegt for the paired field, as if the user had dragged the bar. The
// blocker restores the earlier signal state when the method returns.
void TStochastikTab::balkenSetzen(QScrollBar* balken, int position)
{
    const QSignalBlocker sperre(balken);
    balken->setValue(position);
}
