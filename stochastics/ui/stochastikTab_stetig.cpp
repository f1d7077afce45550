// Tab Stochastik I: the continuous distributions (normal, logistic,
// Cauchy, exponential, chi-square, t, each with its inverse) and the
// confidence intervals - their groups, menu items, set-up per task,
// clearing, and the drawing in the function plotter.

#include "stochastics/ui/stochastikTab.h"

#include "calculus/analysisUnit.h"
#include "core/Utils.h"
#include "core/ui/loesungsWeg.h"
#include "platform/numbertext.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/steuerelemente.h"
#include "platform/ui/memoZeilen.h"
#include "plotter/ui/Plotter2D.h"
#include "stochastics/ui/calcUnit1_stochastik.h"
#include "stochastics/ui/stochastikFormular.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

using steuerelemente::ankreuzen;
using steuerelemente::balken;
using steuerelemente::benannt;
using steuerelemente::beschriftung;
using steuerelemente::edit;
using steuerelemente::gruppe;
using steuerelemente::radio;
using steuerelemente::spin;

namespace {

using B = TBerechnungStochastik;

// Callers here pass plain integers (a sample size, 100, 1000), which widen to long double on the
// way in. Captions that quote a limit should go through this function so that they all get the
// same number format.
QString zahl(long double x)
{
    return QString::fromStdString(floatToDezimalStr(x));
}

// Only switches widgets on. Whatever an earlier task left visible stays visible, so the groups of
// the other tasks have to be hidden before stetigAktivieren shows the new ones.
void zeigen(std::initializer_list<QWidget*> ws)
{
    for (QWidget* w : ws)
        w->setVisible(true);
}

// Replaces the whole text of a memo. The clear comes first because the lines are appended one by
// one; without it each change of task would add another copy of the hint below the old one.
void memoSetzen(QPlainTextEdit* memo, std::initializer_list<QString> zeilen)
{
    memo->clear();
    for (const QString& z : zeilen)
        memoZeileAnhaengen(memo, z);
    memoAnfangZeigen(memo);
}

// Decides whether a menu item first resets the range choice to "Linksseitig". A further inverse
// distribution has to be entered here and in inversName, otherwise it keeps the last chosen side
// and its title lacks a name.
bool istInvers(B a)
{
    return a == B::berechneNormalInvers || a == B::berechneLogistischInvers || a == B::berechneCauchyInvers ||
           a == B::berechneExponentialInvers || a == B::berechneChiQuadratInvers || a == B::berechneStudentInvers;
}

// The name of the inverse task's distribution in its title.
QString inversName(B a)
{
    // Any other task yields an empty string. That can happen in normal use: the menu items call
    // the "Linksseitig" handler before aufgabeWaehlen, while the stored task may still be a
    // forward one.
    switch (a) {
    case B::berechneNormalInvers: return QStringLiteral("Normalverteilung");
    case B::berechneLogistischInvers: return QStringLiteral("Logistische Verteilung");
    case B::berechneCauchyInvers: return QStringLiteral("Cauchy-Verteilung");
    case B::berechneExponentialInvers: return QStringLiteral("Exponentialverteilung");
    case B::berechneChiQuadratInvers: return QStringLiteral("Chi-Quadrat-Verteilung");
    case B::berechneStudentInvers: return QStringLiteral("t-Verteilung");
    default: return {};
    }
}

// Index i belongs to konfidenzTexte[i], to RadioButtonKonfidenz[i] and to case i + 1 in
// aktivierenKonfidenz. Indices 0 to 3 are the one-sample cases, 4 to 7 the two-sample ones, so
// reordering one table means reordering the others too.
const char* const konfidenzNamen[8] = {
    "RadioButtonKonfidenzAbsolut",     "RadioButtonKonfidenzRelativ",       "RadioButtonKonfidenzUmfang",
    "RadioButtonKonfidenzVertrauen",   "RadioButtonKonfidenzTrennAbsolut",  "RadioButtonKonfidenzTrennRelativ",
    "RadioButtonKonfidenzTrennUmfang", "RadioButtonKonfidenzTrennVertrauen"};
// These captions contain umlauts and are plain char arrays, so they are decoded with fromUtf8
// where the buttons are made. Reading them as Latin-1 would garble "Intervalllänge" and
// "Trennschärfe".
const char* const konfidenzTexte[8] = {
    "Konfidenzintervall bei absoluter Merkmalsanzahl",
    "Konfidenzintervall bei relativer Merkmalsanzahl",
    "Stichprobenumfang bei vorgegebener Intervalllänge (Näherung)",
    "Vertrauenswahrscheinlichkeit bei vorgegebener Intervalllänge (Näherung)",
    "Trennschärfe bei absoluter Merkmalsanzahl",
    "Trennschärfe bei relativer Merkmalsanzahl",
    "Stichprobenumfang bei Trennschärfe (Näherung)",
    "Vertrauenswahrscheinlichkeit bei Trennschärfe (Näherung)"};

} // namespace

// Creates the widgets once and stores them in the members that all the other methods here
// dereference without a null check, so it has to run before stetigAnschliessen, stetigAktivieren
// and stetigLoeschen. GroupBoxStetigInvers with its layout must already exist. Most captions set
// here are start values that stetigAktivieren replaces per task.
void TStochastikTab::stetigAufbauen(QVBoxLayout* links, QVBoxLayout* rechts)
{
    // The this-> is required: the local variable is already in scope in its own initialiser and
    // would otherwise hide the method of the same name.
    QWidget* inhalt = this->inhalt();
    // The new groups go before the stretch that closes each column.
    const auto links_ = [links](QWidget* w) { links->insertWidget(links->count() - 1, w); };
    // With three items in the column, the last being the stretch, count() - 1 is 2, so the group
    // lands just above the stretch, and repeated calls keep their order from top to bottom. The
    // column must already end in its stretch, or the group would slip in before the last real
    // widget.
    const auto rechts_ = [rechts](QWidget* w) { rechts->insertWidget(rechts->count() - 1, w); };

    // The inverse tasks' further inputs join the group of the inverse
    // Poisson distribution.
    {
        // The cast is unchecked, so the group has to keep a QGridLayout. The additions take cells
        // (1,1) and (2,0) and the whole of row 3; anything else placed in this grid must stay
        // clear of them.
        auto* g = static_cast<QGridLayout*>(GroupBoxStetigInvers->layout());
        g->addWidget(LabeledEditInversStandardabweichung =
                         edit(GroupBoxStetigInvers, "LabeledEditInversStandardabweichung", QStringLiteral("Standardabweichung"),
                              QStringLiteral("1")),
                     1, 1);
        g->addWidget(LabeledEditInversFreiheitsgrad =
                         edit(GroupBoxStetigInvers, "LabeledEditInversFreiheitsgrad", QStringLiteral("Freiheitsgrad n<=100"),
                              QStringLiteral("3")),
                     2, 0);
        // The two range buttons get a group box of their own because Qt makes radio buttons
        // exclusive among siblings of one parent. It also lets the pair be shown or hidden as one
        // widget, apart from the rest of the inverse group.
        GroupBoxStetigInversBereich = gruppe(GroupBoxStetigInvers, "GroupBoxStetigInversBereich", QStringLiteral("Bereichswahl"));
        auto* b = new QHBoxLayout(GroupBoxStetigInversBereich);
        b->addWidget(RadioButtonStetigInversLinks =
                         radio(GroupBoxStetigInversBereich, "RadioButtonStetigInversLinks", QStringLiteral("Linksseitig"), true));
        b->addWidget(RadioButtonStetigInversRechts =
                         radio(GroupBoxStetigInversBereich, "RadioButtonStetigInversRechts", QStringLiteral("Rechtsseitig")));
        g->addWidget(GroupBoxStetigInversBereich, 3, 0, 1, 2);
    }

    // One set of inputs serves three distributions. Only the captions change with the task, so the
    // numbers typed for one distribution are still there when the user moves on to the next.
    GroupBoxNormalLogCauchy = gruppe(inhalt, "GroupBoxNormalLogCauchy", QStringLiteral("Normalverteilung"));
    {
        auto* g = new QGridLayout(GroupBoxNormalLogCauchy);
        g->addWidget(LabeledEditNormalLogCauchyErwartungswert =
                         edit(GroupBoxNormalLogCauchy, "LabeledEditNormalLogCauchyErwartungswert", QStringLiteral("Erwartungswert"),
                              QStringLiteral("0")),
                     0, 0);
        g->addWidget(LabeledEditNormalLogCauchyStandardabweichung =
                         edit(GroupBoxNormalLogCauchy, "LabeledEditNormalLogCauchyStandardabweichung",
                              QStringLiteral("Standardabweichung S"), QStringLiteral("1")),
                     0, 1);
        // With the start values E = 0 and S = 1 the two captions describe the range from -10 to
        // 10. Both fields start empty, and the logistic and Cauchy tasks replace these captions
        // with plain "Von" and "Bis >= Von".
        g->addWidget(LabeledEditNormalLogCauchyVon =
                         edit(GroupBoxNormalLogCauchy, "LabeledEditNormalLogCauchyVon", QStringLiteral("Von>=E-10*S"), QString()),
                     1, 0);
        g->addWidget(LabeledEditNormalLogCauchyBis =
                         edit(GroupBoxNormalLogCauchy, "LabeledEditNormalLogCauchyBis", QStringLiteral("Bis<=E+10*S"), QString()),
                     1, 1);
    }
    links_(GroupBoxNormalLogCauchy);

    // Shared by the exponential, chi-square and t distributions. The single parameter field holds
    // the mean for the first and the degrees of freedom for the other two, depending on the
    // caption that stetigAktivieren writes.
    GroupBoxExponentialChiStudent = gruppe(inhalt, "GroupBoxExponentialChiStudent", QStringLiteral("Exponentialverteilung"));
    {
        auto* g = new QGridLayout(GroupBoxExponentialChiStudent);
        g->addWidget(LabeledEditExponentialChiStudentParameter =
                         edit(GroupBoxExponentialChiStudent, "LabeledEditExponentialChiStudentParameter",
                              QStringLiteral("Erwartungswert E>0"), QStringLiteral("1")),
                     0, 0);
        g->addWidget(LabeledEditExponentialChiStudentVon =
                         edit(GroupBoxExponentialChiStudent, "LabeledEditExponentialChiStudentVon", QStringLiteral("Von >=0"),
                              QStringLiteral("1")),
                     1, 0);
        g->addWidget(LabeledEditExponentialChiStudentBis =
                         edit(GroupBoxExponentialChiStudent, "LabeledEditExponentialChiStudentBis", QStringLiteral("Bis >= Von"),
                              QStringLiteral("2")),
                     1, 1);
        // Stays empty until stetigAktivieren fills it, with two lines for the exponential and
        // chi-square tasks and three for t. The height limit keeps this short hint from taking
        // room from the inputs.
        MemoExponentialChiStudent = ausgabeMemo(GroupBoxExponentialChiStudent, "MemoExponentialChiStudent");
        MemoExponentialChiStudent->setMaximumHeight(70);
        g->addWidget(MemoExponentialChiStudent, 2, 0, 1, 2);
    }
    links_(GroupBoxExponentialChiStudent);

    GroupBoxKonfidenzintervall =
        gruppe(inhalt, "GroupBoxKonfidenzintervall", QStringLiteral("Konfidenzintervalle (Trennschärfe)"));
    {
        auto* g = new QGridLayout(GroupBoxKonfidenzintervall);
        GroupBoxKonfidenzAuswahl = gruppe(GroupBoxKonfidenzintervall, "GroupBoxKonfidenzAuswahl", QStringLiteral("Berechnen von"));
        auto* a = new QVBoxLayout(GroupBoxKonfidenzAuswahl);
        // Index 4 starts checked, so the first confidence task opens as case 5, selectivity for
        // absolute counts with two samples. All eight buttons share one parent and are therefore
        // mutually exclusive.
        for (int i = 0; i < 8; ++i)
            a->addWidget(RadioButtonKonfidenz[i] = radio(GroupBoxKonfidenzAuswahl, konfidenzNamen[i],
                                                         QString::fromUtf8(konfidenzTexte[i]), i == 4));
        g->addWidget(GroupBoxKonfidenzAuswahl, 0, 0, 1, 2);
        g->addWidget(LabeledEditVertrauensWahrscheinlichkeit =
                         edit(GroupBoxKonfidenzintervall, "LabeledEditVertrauensWahrscheinlichkeit",
                              QStringLiteral("Vertrauenswahrscheinlichkeit"), QStringLiteral("0,95")),
                     1, 0);
        // The start position 95 of 100 has to agree with the text "0,95" in the edit beside it.
        // Nothing synchronises the two at this point, since the bar is connected only later, in
        // stetigAnschliessen.
        g->addWidget(ScrollBarVertrauensWahrscheinlichkeit =
                         balken(GroupBoxKonfidenzintervall, "ScrollBarVertrauensWahrscheinlichkeit", 100, 95,
                                QStringLiteral("Wahrscheinlichkeit ändern")),
                     1, 1, Qt::AlignBottom);
        g->addWidget(LabelKonfidenz1 = beschriftung(GroupBoxKonfidenzintervall, "LabelKonfidenz1", QStringLiteral("1. Stichprobe")), 2, 0);
        g->addWidget(LabelKonfidenz2 = beschriftung(GroupBoxKonfidenzintervall, "LabelKonfidenz2", QStringLiteral("2. Stichprobe")), 2, 1);
        // The limits in this caption repeat the 10 and 100000 passed to the two spin edits below;
        // change them together.
        const QString umfang = QStringLiteral("n Versuche (10 bis 100000)");
        g->addWidget(LabelKonfidenzUmfang1 = beschriftung(GroupBoxKonfidenzintervall, "LabelKonfidenzUmfang1", umfang), 3, 0);
        g->addWidget(SpinEditKonfidenzumfang1 = spin(GroupBoxKonfidenzintervall, "SpinEditKonfidenzumfang1", 10, 100000, 100), 4, 0);
        g->addWidget(LabelKonfidenzUmfang2 = beschriftung(GroupBoxKonfidenzintervall, "LabelKonfidenzUmfang2", umfang), 3, 1);
        g->addWidget(SpinEditKonfidenzUmfang2 = spin(GroupBoxKonfidenzintervall, "SpinEditKonfidenzUmfang2", 10, 100000, 100), 4, 1);
        // The upper limit is only a start value. SpinEditKonfidenzumfangChange replaces it, in the
        // caption and in the spin edit, by the current sample size, which is 100 at the start.
        const QString absolut = QStringLiteral("Anzahl des Merkmalsauftretens (0 bis 100000)");
        g->addWidget(LabelKonfidenzAbsolut1 = beschriftung(GroupBoxKonfidenzintervall, "LabelKonfidenzAbsolut1", absolut), 5, 0);
        g->addWidget(SpinEditKonfidenzAbsolut1 = spin(GroupBoxKonfidenzintervall, "SpinEditKonfidenzAbsolut1", 0, 100000, 40), 6, 0);
        g->addWidget(LabelKonfidenzAbsolut2 = beschriftung(GroupBoxKonfidenzintervall, "LabelKonfidenzAbsolut2", absolut), 5, 1);
        g->addWidget(SpinEditKonfidenzAbsolut2 = spin(GroupBoxKonfidenzintervall, "SpinEditKonfidenzAbsolut2", 0, 100000, 40), 6, 1);
        // Both frequency fields start empty on purpose: the hint in MemoKonfidenz tells the user
        // that an empty field stands for any relative frequency between 0,3 and 0,7.
        const QString relativ = QStringLiteral("Relative Häufigkeit des Merkmals");
        g->addWidget(LabeledEditKonfidenzRelativ1 =
                         edit(GroupBoxKonfidenzintervall, "LabeledEditKonfidenzRelativ1", relativ, QString()),
                     7, 0);
        g->addWidget(LabeledEditKonfidenzRelativ2 =
                         edit(GroupBoxKonfidenzintervall, "LabeledEditKonfidenzRelativ2", relativ, QString()),
                     7, 1);
        g->addWidget(LabeledEditKonfidenzIntervalllaenge =
                         edit(GroupBoxKonfidenzintervall, "LabeledEditKonfidenzIntervalllaenge",
                              QStringLiteral("Länge des Konfidenzintervalls"), QString()),
                     8, 0);
        MemoKonfidenz = ausgabeMemo(GroupBoxKonfidenzintervall, "MemoKonfidenz");
        MemoKonfidenz->setMaximumHeight(80);
        // Written once, as the text is the same for every case. Its visibility is what changes:
        // aktivierenKonfidenz shows it in case 3 only, the sample size for a given interval
        // length.
        memoSetzen(MemoKonfidenz, {QStringLiteral("Erfolgt bei der relativen Häufigkeit keine Angabe,"),
                                   QStringLiteral("so wird die Berechnung für eine "),
                                   QStringLiteral("beliebige relative Häufigkeit"),
                                   QStringLiteral("zwischen 0,3 und 0,7 durchgeführt.")});
        g->addWidget(MemoKonfidenz, 9, 0, 1, 2);
    }
    links_(GroupBoxKonfidenzintervall);

    // Result group for all six forward distributions. The inverse tasks report in
    // GroupBoxInversErgebnis instead, and the confidence task in GroupBoxKonfidenzErgebnis, so
    // only the title has to follow the distribution.
    GroupBoxStetigErgebnis = gruppe(inhalt, "GroupBoxStetigErgebnis", QStringLiteral("Ergebnis"));
    {
        auto* g = new QGridLayout(GroupBoxStetigErgebnis);
        g->addWidget(LabeledEditStetigDichte =
                         edit(GroupBoxStetigErgebnis, "LabeledEditStetigDichte", QStringLiteral("Dichtefunktion"), {}, true),
                     0, 0, 1, 2);
        g->addWidget(LabeledEditStetigVerteilung =
                         edit(GroupBoxStetigErgebnis, "LabeledEditStetigVerteilung", QStringLiteral("Verteilungsfunktion"), {}, true),
                     1, 0, 1, 2);
        g->addWidget(LabeledEditStetigWahrscheinlichkeit =
                         edit(GroupBoxStetigErgebnis, "LabeledEditStetigWahrscheinlichkeit",
                              QStringLiteral("Wahrscheinlichkeit P(Von<=X<=Bis)"), {}, true),
                     2, 0);
        g->addWidget(LabeledEditStetigGegenWahrscheinlichkeit =
                         edit(GroupBoxStetigErgebnis, "LabeledEditStetigGegenWahrscheinlichkeit",
                              QStringLiteral("Gegenwahrscheinlichkeit"), {}, true),
                     2, 1);
        // Kept in a local variable because nothing addresses this frame later; it appears and
        // disappears with the result group that is its parent. The two check boxes inside are
        // members, since their state is needed afterwards.
        auto* zeichne = gruppe(GroupBoxStetigErgebnis, "GroupBoxStetigZeichne", QStringLiteral("Zeichne"));
        auto* z = new QHBoxLayout(zeichne);
        z->addWidget(CheckBoxDichte = ankreuzen(zeichne, "CheckBoxDichte", QStringLiteral("Dichte"), true));
        z->addWidget(CheckBoxVerteilung = ankreuzen(zeichne, "CheckBoxVerteilung", QStringLiteral("Verteilung")));
        g->addWidget(zeichne, 3, 0, 1, 2);
        MemoStetigParameter = ausgabeMemo(GroupBoxStetigErgebnis, "MemoStetigParameter");
        MemoStetigParameter->setMinimumHeight(160);
        g->addWidget(MemoStetigParameter, 4, 0, 1, 2);
    }
    rechts_(GroupBoxStetigErgebnis);
    GroupBoxNormalSigma = gruppe(inhalt, "GroupBoxNormalSigma", QStringLiteral("Sigma-Umgebungen"));
    {
        auto* g = new QGridLayout(GroupBoxNormalSigma);
        // The order fixes which member belongs to which interval: indices 0 to 2 are the
        // percentages, 3 to 5 the multiples of sigma. namen and texte have to keep the same order.
        const char* namen[6] = {"LabeledEditNormalSigma90", "LabeledEditNormalSigma95", "LabeledEditNormalSigma99",
                                "LabeledEditNormalSigma1",  "LabeledEditNormalSigma2",  "LabeledEditNormalSigma3"};
        const char* texte[6] = {"90%", "95%", "99%", "1 Sigma", "2 Sigma", "3 Sigma"};
        // Fills two rows of three: i = 4 gives row 4 / 3 = 1 and column 4 % 3 = 1, which puts "2
        // Sigma" in the middle of the second row.
        for (int i = 0; i < 6; ++i)
            g->addWidget(LabeledEditNormalSigma[i] =
                             edit(GroupBoxNormalSigma, namen[i], QString::fromLatin1(texte[i]), {}, true),
                         i / 3, i % 3);
    }
    rechts_(GroupBoxNormalSigma);
    GroupBoxKonfidenzErgebnis = gruppe(inhalt, "GroupBoxKonfidenzErgebnis", QStringLiteral("Konfidenzintervall (Trennschärfe)"));
    {
        auto* g = new QVBoxLayout(GroupBoxKonfidenzErgebnis);
        // Loops over the addresses of the members, so that the assignment through *e reaches the
        // members themselves. A loop over the pointers' values would create the edits but leave
        // both members unset.
        for (QLineEdit** e : {&EditKonfidenzErgebnis1, &EditKonfidenzErgebnis2}) {
            *e = new QLineEdit(GroupBoxKonfidenzErgebnis);
            (*e)->setReadOnly(true);
            g->addWidget(*e);
        }
        // The object names differ per edit and are therefore given after the loop, once both
        // pointers are valid.
        benannt(EditKonfidenzErgebnis1, "EditKonfidenzErgebnis1");
        benannt(EditKonfidenzErgebnis2, "EditKonfidenzErgebnis2");
        g->addWidget(MemoKonfidenzErgebnis = ausgabeMemo(GroupBoxKonfidenzErgebnis, "MemoKonfidenzErgebnis"));
    }
    rechts_(GroupBoxKonfidenzErgebnis);
}

// The list names the widgets that belong to the continuous tasks alone. GroupBoxStetigInvers is
// not in it because the inverse Poisson distribution uses it too; instead its three additions are
// listed singly. A new group for a continuous task belongs here as well. Before stetigAufbauen has
// run, the list has no usable widgets.
std::vector<QWidget*> TStochastikTab::stetigeGruppen() const
{
    return {GroupBoxNormalLogCauchy,       GroupBoxExponentialChiStudent, GroupBoxStetigErgebnis,
            GroupBoxNormalSigma,           GroupBoxKonfidenzintervall,    GroupBoxKonfidenzErgebnis,
            GroupBoxStetigInversBereich,   LabeledEditInversFreiheitsgrad, LabeledEditInversStandardabweichung};
}

// Puts the submenu in front of vorher and later the confidence item in front of the same action,
// so the item ends up between the submenu and vorher. The order of the calls is thus the order in
// the menu.
void TStochastikTab::stetigeMenuepunkte(QMenu* menue, QAction* vorher)
{
    QMenu* stetig = new QMenu(QStringLiteral("Stetige Verteilungen"), menue);
    stetig->setObjectName(QStringLiteral("StetigeVerteilungen"));
    // The menu and the action that represents it in the parent menu are separate QObjects, so each
    // needs the name to be found by it.
    stetig->menuAction()->setObjectName(QStringLiteral("StetigeVerteilungen"));
    menue->insertMenu(vorher, stetig);
    const QString invers = QStringLiteral(": P(X<=k) <= Wahrscheinlichkeit");
    struct Eintrag {
        // A reference to the tab's member, so that the loop below can store the new action there.
        // This works although the table is const, because constness does not reach through a
        // reference member.
        QAction*& aktion;
        const char* name;
        QString text;
        B aufgabe;
        QString titel;
    };
    // The order of the rows is the order in the submenu. A row ties together the member, the
    // object name, the caption, the task and the title, so adding a distribution starts with a row
    // here.
    const Eintrag eintraege[] = {
        {Normalverteilung, "Normalverteilung", QStringLiteral("Normalverteilung"), B::berechneNormal,
         QStringLiteral("Berechnungen zur Normalverteilung")},
        {Normalverteilunginvers, "Normalverteilunginvers", QStringLiteral("Normalverteilung invers"), B::berechneNormalInvers,
         QStringLiteral("Berechnung der inversen Normalverteilung") + invers},
        {LogistischeVerteilung, "LogistischeVerteilung", QStringLiteral("Logistische Verteilung"), B::berechneLogistisch,
         QStringLiteral("Berechnungen zur Logistischen Verteilung")},
        {LogistischeVerteilunginvers, "LogistischeVerteilunginvers", QStringLiteral("Logistische Verteilung invers"),
         B::berechneLogistischInvers, QStringLiteral("Berechnung der inversen Logistischen Verteilung") + invers},
        {CauchyVerteilung, "CauchyVerteilung", QStringLiteral("Cauchy-Verteilung"), B::berechneCauchy,
         QStringLiteral("Berechnungen zur Cauchy-Verteilung")},
        {CauchyVerteilunginvers, "CauchyVerteilunginvers", QStringLiteral("Cauchy-Verteilung invers"), B::berechneCauchyInvers,
         QStringLiteral("Berechnung der inversen Cauchy-Verteilung") + invers},
        {Exponentialverteilung, "Exponentialverteilung", QStringLiteral("Exponentialverteilung"), B::berechneExponential,
         QStringLiteral("Berechnungen zur Exponentialverteilung")},
        {Exponentialverteilunginvers, "Exponentialverteilunginvers", QStringLiteral("Exponentialverteilung invers"),
         B::berechneExponentialInvers, QStringLiteral("Berechnung der inversen Exponentialverteilung") + invers},
        {ChiQuadratVerteilung, "ChiQuadratVerteilung", QStringLiteral("Chi-Quadrat Verteilung"), B::berechneChiQuadrat,
         QStringLiteral("Berechnungen zur Chi-Quadrat Verteilung")},
        {ChiQuadratVerteilunginvers, "ChiQuadratVerteilunginvers", QStringLiteral("Chi-Quadrat Verteilung invers"),
         B::berechneChiQuadratInvers, QStringLiteral("Berechnung der inversen Chi-Quadrat-Verteilung") + invers},
        {tVerteilung, "tVerteilung", QStringLiteral("t-Verteilung"), B::berechneStudent,
         QStringLiteral("Berechnungen zur t-Verteilung")},
        {tVerteilunginvers, "tVerteilunginvers", QStringLiteral("t-Verteilung invers"), B::berechneStudentInvers,
         QStringLiteral("Berechnung der inversen t-Verteilung") + invers},
        {Konfidenzintervall, "Konfidenzintervall", QStringLiteral("Konfidenzintervall - Trennscharfe Konfidenzintervalle"),
         B::berechneKonfidenz, QStringLiteral("Konfidenzbereiche (Trennschärfe) für unbekannte Wahrscheinlichkeiten")},
    };
    for (const Eintrag& e : eintraege) {
        QAction* a = new QAction(e.text, menue);
        a->setObjectName(QLatin1String(e.name));
        // The confidence intervals are not a distribution, so their item goes straight into the
        // parent menu rather than into the submenu.
        if (e.aufgabe == B::berechneKonfidenz)
            menue->insertAction(vorher, a);
        else
            stetig->addAction(a);
        e.aktion = a;
        // Task and title are copied because the lambda below runs long after this method has
        // returned, when the table and the loop reference e no longer exist.
        const B aufgabe = e.aufgabe;
        const QString titel = e.titel;
        // The order matters. The content has to be built before the radio buttons can be touched,
        // FormStochastik may be null and is only asked to stop when it exists, and aufgabeWaehlen
        // comes last so that its title is the one that remains.
        connect(a, &QAction::triggered, this, [this, aufgabe, titel] {
            inhaltAufbauen();
            if (FormStochastik)
                FormStochastik->galtonBeenden();
            // "Linksseitig" first; its click rewrites the title, which the
            // item then writes once more.
            if (istInvers(aufgabe)) {
                // setChecked does not emit clicked, so the handler has to be called by hand in the
                // next line.
                RadioButtonStetigInversLinks->setChecked(true);
                RadioButtonStetigInversLinksClick();
            }
            aufgabeWaehlen(aufgabe, titel);
        });
    }
}

// Needs the widgets from stetigAufbauen and should run once per set of widgets, because a second
// pass would connect each signal again and run every handler twice. The radio buttons use clicked,
// not toggled: code that checks a button itself must also call the matching method, as the menu
// items do.
void TStochastikTab::stetigAnschliessen()
{
    connect(RadioButtonStetigInversLinks, &QRadioButton::clicked, this, &TStochastikTab::RadioButtonStetigInversLinksClick);
    connect(RadioButtonStetigInversRechts, &QRadioButton::clicked, this, &TStochastikTab::RadioButtonStetigInversRechtsClick);
    // Turns the button's index 0 to 7 into the case number 1 to 8 that aktivierenKonfidenz
    // expects. i is captured by value, since the loop variable is gone when the click arrives.
    for (int i = 0; i < 8; ++i)
        connect(RadioButtonKonfidenz[i], &QRadioButton::clicked, this, [this, i] { aktivierenKonfidenz(i + 1); });
    // The handler is told which bar moved and which edit belongs to it, so it needs no knowledge
    // of this particular pair.
    connect(ScrollBarVertrauensWahrscheinlichkeit, &QScrollBar::valueChanged, this,
            [this](int position) { wahrscheinlichkeitsBalkenBewegt(ScrollBarVertrauensWahrscheinlichkeit,
                                                                   LabeledEditVertrauensWahrscheinlichkeit, position); });
    // onChange is a plain callable member, not a signal: assigning it replaces a handler set
    // before instead of adding a second one. The argument selects the sample.
    SpinEditKonfidenzumfang1->onChange = [this] { SpinEditKonfidenzumfangChange(1); };
    SpinEditKonfidenzUmfang2->onChange = [this] { SpinEditKonfidenzumfangChange(2); };
}

// Changes the title only; the chosen side itself is held by the radio buttons. The name comes from
// the current task, so a click made while an inverse task is active names the right distribution.
void TStochastikTab::RadioButtonStetigInversLinksClick()
{
    LabelStochastikMenue->setText(QStringLiteral("Berechnung der inversen ") + inversName(berechnungStochastik) +
                                  QStringLiteral(": P(X<=k) <= Wahrscheinlichkeit"));
}

// Counterpart for the upper tail: the title now asks for k with P(X>=k) instead of P(X<=k).
// Results already displayed are left as they are.
void TStochastikTab::RadioButtonStetigInversRechtsClick()
{
    LabelStochastikMenue->setText(QStringLiteral("Berechnung der inversen ") + inversName(berechnungStochastik) +
                                  QStringLiteral(": P(X>=k) <= Wahrscheinlichkeit"));
}

// Switches the confidence group to one of its eight cases. fall must lie between 1 and 8, as it is
// used unchecked as row fall - 1 of the table. Inputs that a case does not need are hidden, above
// all the quantity it computes: cases 4 and 8 hide the confidence level, cases 3 and 7 the sample
// sizes.
void TStochastikTab::aktivierenKonfidenz(int fall)
{
    // The calculation object may be missing; the inputs are then still arranged, but the case is
    // not stored anywhere.
    if (stochastik)
        stochastik->konfidenzfall = fall;
    // Per mode: A1, A2, U1, U2, V, R1, R2, M, L, K2.
    static const bool sichtbar[8][10] = {
        {1, 0, 1, 0, 1, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 1, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 1, 0, 1, 1, 0},
        {0, 0, 1, 0, 0, 1, 0, 0, 1, 0}, {1, 1, 1, 1, 1, 0, 0, 0, 0, 1}, {0, 0, 1, 1, 1, 1, 1, 0, 0, 1},
        {0, 0, 0, 0, 1, 1, 1, 0, 0, 1}, {0, 0, 1, 1, 0, 1, 1, 0, 0, 1}};
    // The order has to match the ten columns of the table. Case 3 as an example: its row has ones
    // at indices 4, 5, 7 and 8, which shows the confidence level with its bar, the first relative
    // frequency, the hint and the interval length.
    const std::vector<std::vector<QWidget*>> gruppen = {
        {LabelKonfidenzAbsolut1, SpinEditKonfidenzAbsolut1},
        {LabelKonfidenzAbsolut2, SpinEditKonfidenzAbsolut2},
        {LabelKonfidenzUmfang1, SpinEditKonfidenzumfang1},
        {LabelKonfidenzUmfang2, SpinEditKonfidenzUmfang2},
        {ScrollBarVertrauensWahrscheinlichkeit, LabeledEditVertrauensWahrscheinlichkeit},
        {LabeledEditKonfidenzRelativ1},
        {LabeledEditKonfidenzRelativ2},
        {MemoKonfidenz},
        {LabeledEditKonfidenzIntervalllaenge},
        {LabelKonfidenz2}};
    // Sets both states, visible and hidden, for each entry, so the result does not depend on the
    // case shown before.
    for (std::size_t i = 0; i < gruppen.size(); ++i)
        for (QWidget* w : gruppen[i])
            w->setVisible(sichtbar[fall - 1][i]);
    // Cases 1 to 4 work with one sample, where the number in the heading would only confuse. The
    // second heading needs no such change, as it is hidden in those cases.
    LabelKonfidenz1->setText(fall <= 4 ? QStringLiteral("Stichprobe") : QStringLiteral("1. Stichprobe"));
}

// Keeps the number of occurrences within the number of trials for one sample; 1 selects the first,
// any other value the second. It runs on each change of the sample size and once per sample when
// the confidence task opens.
void TStochastikTab::SpinEditKonfidenzumfangChange(int stichprobe)
{
    TSpinEdit* umfang = stichprobe == 1 ? SpinEditKonfidenzumfang1 : SpinEditKonfidenzUmfang2;
    TSpinEdit* absolut = stichprobe == 1 ? SpinEditKonfidenzAbsolut1 : SpinEditKonfidenzAbsolut2;
    QLabel* label = stichprobe == 1 ? LabelKonfidenzAbsolut1 : LabelKonfidenzAbsolut2;
    int n = 0;
    // While the user is typing, the text may be empty or incomplete. The previous limit and
    // caption then stay in force until a whole number can be read into n.
    if (!umfang->textIstGanzeZahl(n))
        return;
    // A feature cannot occur more often than there are trials. For n = 250 the count is limited to
    // 250 and the caption names 0 to 250 as the range.
    absolut->begrenzeAuf(n);
    label->setText(QStringLiteral("Anzahl des Merkmalsauftretens (0 bis ") + zahl(n) + QStringLiteral(")"));
}

// Fits the shared groups to the task in berechnungStochastik, which must be set beforehand. Since
// several distributions use the same widgets, each branch writes every caption that another one
// may have altered. It only adds visible groups, apart from the mean edit, the drawing button and
// the confidence inputs, which it can also hide.
void TStochastikTab::stetigAktivieren()
{
    const B a = berechnungStochastik;
    // The mean edit of the inverse group belongs to every inverse but
    // chi-square and t.
    LabeledEditInversErwartungswert->setVisible(a != B::berechneChiQuadratInvers && a != B::berechneStudentInvers);
    // Common part of normal, logistic and Cauchy. All parameters are strings, so the compiler will
    // not notice a swap: the captions of the limits come before those of mean and deviation.
    const auto vorwaerts = [this](const QString& titel, const QString& von, const QString& bis, const QString& e,
                                  const QString& s, const QString& ergebnis) {
        GroupBoxNormalLogCauchy->setTitle(titel);
        LabeledEditNormalLogCauchyVon->editLabel()->setText(von);
        LabeledEditNormalLogCauchyBis->editLabel()->setText(bis);
        LabeledEditNormalLogCauchyErwartungswert->editLabel()->setText(e);
        LabeledEditNormalLogCauchyStandardabweichung->editLabel()->setText(s);
        GroupBoxStetigErgebnis->setTitle(ergebnis);
        zeigen({GroupBoxNormalLogCauchy, GroupBoxStetigErgebnis});
    };
    // Base for all six inverse tasks. It leaves the captions of the parameter fields alone, so
    // each caller has to set those it shows.
    const auto invers = [this](const QString& titel, const QString& ergebnis) {
        GroupBoxStetigInvers->setTitle(titel);
        GroupBoxInversErgebnis->setTitle(ergebnis);
        zeigen({GroupBoxStetigInvers, GroupBoxStetigInversBereich, GroupBoxInversErgebnis});
    };
    // For the inverses with two parameters, normal, logistic and Cauchy. The mean edit needs no
    // call to zeigen, because the line at the top of the method has already made it visible.
    const auto inversMitParametern = [this, &invers](const QString& titel, const QString& e, const QString& s,
                                                     const QString& ergebnis) {
        invers(titel, ergebnis);
        LabeledEditInversErwartungswert->editLabel()->setText(e);
        LabeledEditInversStandardabweichung->editLabel()->setText(s);
        zeigen({LabeledEditInversStandardabweichung});
    };
    // Common part of exponential, chi-square and t. It also writes the hint that an empty upper
    // limit means plus infinity, which the t branch afterwards replaces with a longer one.
    const auto expChiT = [this](const QString& titel, const QString& parameter, const QString& von, const QString& bis,
                                const QString& ergebnis) {
        GroupBoxExponentialChiStudent->setTitle(titel);
        LabeledEditExponentialChiStudentParameter->editLabel()->setText(parameter);
        LabeledEditExponentialChiStudentVon->editLabel()->setText(von);
        LabeledEditExponentialChiStudentBis->editLabel()->setText(bis);
        GroupBoxStetigErgebnis->setTitle(ergebnis);
        zeigen({GroupBoxExponentialChiStudent, GroupBoxStetigErgebnis});
        memoSetzen(MemoExponentialChiStudent,
                   {QStringLiteral("Keine Eingabe bei \"Bis\" bedeutet"), QStringLiteral("plus unendlich")});
    };
    switch (a) {
    case B::berechneNormal:
        vorwaerts(QStringLiteral("Normalverteilung"), QStringLiteral("Von>=E-10*S"), QStringLiteral("Bis<=E+10*S"),
                  QStringLiteral("Erwartungswert"), QStringLiteral("Standardabweichung S"),
                  QStringLiteral("Normalverteilung Ergebnis"));
        // The sigma intervals are shown for the normal distribution alone; the logistic and Cauchy
        // tasks use the same input group without them.
        zeigen({GroupBoxNormalSigma});
        break;
    case B::berechneNormalInvers:
        inversMitParametern(QStringLiteral("Inverse Werte der Normalverteilung"), QStringLiteral("Erwartungswert"),
                            QStringLiteral("Standardabweichung"), QStringLiteral("Normalverteilung Ergebnis"));
        // Only this branch resets the parameters, to the standard normal distribution. The
        // logistic and Cauchy inverses keep whatever the two fields contain, including values
        // typed for another task.
        LabeledEditInversErwartungswert->setText(QStringLiteral("0"));
        LabeledEditInversStandardabweichung->setText(QStringLiteral("1"));
        break;
    case B::berechneLogistisch:
        vorwaerts(QStringLiteral("Logistische Verteilung"), QStringLiteral("Von"), QStringLiteral("Bis >= Von"),
                  QStringLiteral("Erwartungswert"), QStringLiteral("Standardabweichung S (<= 50)"),
                  QStringLiteral("Logistische Verteilung Ergebnis"));
        break;
    case B::berechneLogistischInvers:
        inversMitParametern(QStringLiteral("Inverse Werte der Logistischen Verteilung"), QStringLiteral("Erwartungswert"),
                            QStringLiteral("Standardabweichung (<=50)"), QStringLiteral("Logistische Verteilung Ergebnis"));
        break;
    case B::berechneCauchy:
        vorwaerts(QStringLiteral("Cauchy-Verteilung"), QStringLiteral("Von"), QStringLiteral("Bis >= Von"),
                  QStringLiteral("Zentrum"), QStringLiteral("Breitenparameter (<=50)"), QStringLiteral("Cauchy-Verteilung Ergebnis"));
        break;
    case B::berechneCauchyInvers:
        inversMitParametern(QStringLiteral("Inverse Werte der Cauchy-Verteilung"), QStringLiteral("Zentrum"),
                            QStringLiteral("Breitenparameter (<=50)"), QStringLiteral("Cauchy-Verteilung Ergebnis"));
        break;
    case B::berechneExponential:
        expChiT(QStringLiteral("Exponentialverteilung"), QStringLiteral("Erwartungswert E>0"), QStringLiteral("Von >=0"),
                QStringLiteral("Bis >= Von"), QStringLiteral("Exponentialverteilung Ergebnis"));
        break;
    case B::berechneExponentialInvers:
        invers(QStringLiteral("Inverse Werte der Exponentialverteilung"), QStringLiteral("Exponentialverteilung Ergebnis"));
        // invers does not touch this caption, and after a Cauchy task it would still read
        // "Zentrum". The deviation field is not shown, as this distribution has a single
        // parameter.
        LabeledEditInversErwartungswert->editLabel()->setText(QStringLiteral("Erwartungswert E>0"));
        break;
    case B::berechneChiQuadrat:
        expChiT(QStringLiteral("Chi-Quadrat-Verteilung"), QStringLiteral("Freiheitsgrad n<=") + zahl(100),
                QStringLiteral("Von >=0"), QStringLiteral("Bis <= 200"), QStringLiteral("Chi-Quadrat-Verteilung Ergebnis"));
        break;
    // Both take degrees of freedom instead of a mean and differ only in their wording and in the
    // limit named in the caption, 100 for chi-square and 1000 for t.
    case B::berechneChiQuadratInvers:
    case B::berechneStudentInvers: {
        const bool chi = a == B::berechneChiQuadratInvers;
        invers(chi ? QStringLiteral("Inverse Werte der Chi-Quadrat-Verteilung") : QStringLiteral("Inverse Werte der t-Verteilung"),
               chi ? QStringLiteral("Chi-Quadrat-Verteilung Ergebnis") : QStringLiteral("t-Verteilung Ergebnis"));
        LabeledEditInversFreiheitsgrad->editLabel()->setText(chi ? QStringLiteral("Freiheitsgrad n<=100")
                                                                 : QStringLiteral("Freiheitsgrad n<=1000"));
        zeigen({LabeledEditInversFreiheitsgrad});
        break;
    }
    case B::berechneStudent:
        expChiT(QStringLiteral("t-Verteilung"), QStringLiteral("Freiheitsgrad n<=") + zahl(1000), QStringLiteral("Von >= -200"),
                QStringLiteral("Bis <= 200"), QStringLiteral("t-Verteilung Ergebnis"));
        // Has to follow expChiT, which has just written its two-line hint. The t distribution also
        // covers negative values, so here an empty lower limit has a meaning of its own, minus
        // infinity.
        memoSetzen(MemoExponentialChiStudent, {QStringLiteral("Keine Eingabe bei \"Von\" bedeutet"),
                                               QStringLiteral("minus unendlich"),
                                               QStringLiteral("Keine Eingabe bei \"Bis\" bedeutet plus unendlich")});
        break;
    case B::berechneKonfidenz: {
        // stetigZeichnen has no drawing for the confidence intervals, so the button for it goes
        // away.
        BitBtnStochastikZeichne->setVisible(false);
        zeigen({GroupBoxKonfidenzintervall, GroupBoxKonfidenzErgebnis});
        // Brings limits and captions of both counts in line with the sample sizes before the user
        // sees them; until then they still carry the start value 100000.
        SpinEditKonfidenzumfangChange(1);
        SpinEditKonfidenzumfangChange(2);
        // Case 8 is the fallback, which is why index 7 is absent from the list below. With
        // exclusive buttons the order of the search does not affect the result: in the initial
        // state index 4 is checked and the case becomes 5.
        int fall = 8;
        for (int i : {0, 4, 1, 5, 2, 6, 3})
            if (RadioButtonKonfidenz[i]->isChecked()) {
                fall = i + 1;
                break;
            }
        // Called directly because opening the task causes no click on a radio button, and the
        // visible inputs have to match the button that is already checked.
        aktivierenKonfidenz(fall);
        break;
    }
    default:
        break;
    }
}

// Empties the results only. The inputs and the two hint memos, MemoExponentialChiStudent and
// MemoKonfidenz, keep their text, and the result group of the inverse tasks is not touched.
void TStochastikTab::stetigLoeschen()
{
    for (TLabeledEdit* e : {LabeledEditStetigDichte, LabeledEditStetigVerteilung, LabeledEditStetigWahrscheinlichkeit,
                            LabeledEditStetigGegenWahrscheinlichkeit})
        e->setText(QString());
    for (TLabeledEdit* e : LabeledEditNormalSigma)
        e->setText(QString());
    EditKonfidenzErgebnis1->clear();
    EditKonfidenzErgebnis2->clear();
    MemoStetigParameter->clear();
    MemoKonfidenzErgebnis->clear();
}

// The return value says whether the task belongs to the continuous distributions, not whether
// something was drawn: false leaves the task to the caller, true means it has been dealt with
// here, even if no plotter was available.
bool TStochastikTab::stetigZeichnen()
{
    const B a = berechnungStochastik;
    // The test relies on the order of the enumerators, with the continuous tasks lying between
    // berechneNormal and berechneStudentInvers. A new task placed between those two is accepted
    // here and, without a case of its own, ends in the default branch.
    if (static_cast<int>(a) < static_cast<int>(B::berechneNormal) ||
        static_cast<int>(a) > static_cast<int>(B::berechneStudentInvers))
        return false;
    // plotterFenster is called only if all three objects exist, so a missing one does not even
    // fetch the plotter window.
    TFormPlotter2D* plotter = aufgaben && stochastik && analysis ? plotterFenster() : nullptr;
    if (!plotter)
        return true;
    plotter->eigeneAufgabeBeginnen();
    switch (a) {
    case B::berechneNormal:
        // The plotter's earlier normal distributions go, and its normal
        // panel takes the task's parameters.
        for (TAlgorithmenArt k : {TAlgorithmenArt::schraffiereLinksDynamisch, TAlgorithmenArt::schraffiereRechtsDynamisch,
                                  TAlgorithmenArt::schraffiereMittigDynamisch, TAlgorithmenArt::schraffiereAllesDynamisch})
            plotter->ausGraphListeEntfernt(k);
        // The text is copied as typed, without conversion. Both edits have to be filled before
        // normalLeistenSetzen is called and the curve is drawn.
        plotter->LabeledEditErwartungswertNormalverteilung->setText(LabeledEditNormalLogCauchyErwartungswert->text());
        plotter->LabeledEditAbweichungNormalverteilung->setText(LabeledEditNormalLogCauchyStandardabweichung->text());
        plotter->normalLeistenSetzen();
        aufgaben->zeichneNormalVerteilung(*this);
        break;
    // One drawing method serves both distributions; it receives the tab itself and not the task as
    // a separate argument. The same holds for the other drawing calls here.
    case B::berechneLogistisch:
    case B::berechneCauchy:
        aufgaben->zeichneLogistischCauchyVerteilung(*this);
        break;
    // The exponential and chi-square inverses share the drawing of their forward task, unlike the
    // remaining inverses.
    case B::berechneExponential:
    case B::berechneExponentialInvers:
        aufgaben->zeichneExponentialverteilung(*this);
        break;
    case B::berechneChiQuadrat:
    case B::berechneChiQuadratInvers:
        aufgaben->zeichneChiQuadratVerteilung(*this);
        break;
    case B::berechneStudent:
        aufgaben->zeichneStudentVerteilung(*this);
        break;
    // Reached by the inverses of the normal, logistic, Cauchy and t distributions. The t
    // distribution is thus split: its forward task has a case above, its inverse is drawn here.
    default:
        aufgaben->zeichneStetigInvers(*this);
        break;
    }
    return true;
}
