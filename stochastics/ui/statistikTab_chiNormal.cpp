// Tab Stochastik II: the class controls of the tests for normality, the
// set-ups of the chi-square and the graphical test and of the probability
// paper.

#include "stochastics/ui/statistikTab.h"

#include "core/ui/loesungsWeg.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/memoZeilen.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/steuerelemente.h"
#include "platform/ui/stringgrid.h"
#include "stochastics/chiNormalTest.h"
#include "stochastics/ui/klassenSteuerung.h"
#include "stochastics/ui/stochastikFormular.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using steuerelemente::benannt;
using steuerelemente::beschriftung;
using steuerelemente::gruppe;
using steuerelemente::spin;

namespace {

// Qt makes radio buttons with the same parent exclude one another, so buttons built on one group
// box need no button group. The caller passes an as true for the one that starts checked.
QRadioButton* radio(QWidget* parent, const char* name, const QString& text, bool an = false)
{
    auto* r = benannt(new QRadioButton(text, parent), name);
    r->setChecked(an);
    return r;
}

// Adds the lines one by one through memoZeileAnhaengen; the memo is not emptied here, so clearing
// older text is up to the caller.
void memoFuellen(QPlainTextEdit* memo, const std::vector<std::string>& zeilen)
{
    for (const std::string& z : zeilen)
        memoZeileAnhaengen(memo, QString::fromStdString(z));
}

} // namespace

// Builds the class controls shared by the chi-square and the graphical test. The title stays empty
// because chiNormalTestAktivieren and normalTestGraphischAktivieren each set their own. Label,
// range and visible field are laid out for the mode that starts checked, the average count, and
// the signals are connected last, so building the group triggers no change of mode.
QGroupBox* TStatistikTab::normalTestGruppeAufbauen(QWidget* inhalt)
{
    GroupBoxTestAufnormalverteilung = gruppe(inhalt, "GroupBoxTestAufnormalverteilung", QString());
    QGroupBox* g = GroupBoxTestAufnormalverteilung;
    auto* l = new QGridLayout(g);
    l->addWidget(RadioButtonDurchschnittAnzahl =
                     radio(g, "RadioButtonDurchschnittAnzahl", QStringLiteral("Durchschnittliche Anzahl"), true),
                 0, 0);
    l->addWidget(RadioButtonKlassenanzahl = radio(g, "RadioButtonKlassenanzahl", QStringLiteral("Klassenanzahl")), 0, 1);
    l->addWidget(RadioButtonKlassenBreite = radio(g, "RadioButtonKlassenBreite", QStringLiteral("Klassenbreite")), 0, 2);
    l->addWidget(LabelTestaufNormalverteilung =
                     beschriftung(g, "LabelTestaufNormalverteilung",
                                  QStringLiteral("Durchschnittliche Anzahl von Daten pro Klasse (5 bis 100)")),
                 1, 0, 1, 3);
    // The range 5 to 100 repeats the one named in the label above; change both together.
    l->addWidget(SpinEditTestAufNormalverteilung = spin(g, "SpinEditTestAufNormalverteilung", 5, 100, 5), 2, 0);
    l->addWidget(EditKlassenBreite = benannt(new QLineEdit(g), "EditKlassenBreite"), 2, 1);
    // The starting mode takes its number from the spin edit, so the text field for the class width
    // begins hidden.
    EditKlassenBreite->setVisible(false);
    MemoTestAufNormalverteilung = ausgabeMemo(g, "MemoTestAufNormalverteilung");
    MemoTestAufNormalverteilung->setPlainText(
        QStringLiteral("Geben Sie die Daten mit ihren Anzahlen ein und legen Sie fest, wie die Klassen gebildet "
                       "werden: nach der durchschnittlichen Anzahl von Daten pro Klasse, nach der Anzahl der Klassen "
                       "oder nach ihrer Breite."));
    MemoTestAufNormalverteilung->setMaximumHeight(70);
    l->addWidget(MemoTestAufNormalverteilung, 3, 0, 1, 3);
    // A change of mode makes two buttons emit toggled, the one going off and the one coming on.
    // The test on an lets the second alone run the switch, so it happens once per change.
    for (QRadioButton* r : {RadioButtonDurchschnittAnzahl, RadioButtonKlassenanzahl, RadioButtonKlassenBreite})
        connect(r, &QRadioButton::toggled, this, [this](bool an) {
            if (an)
                klassenModusUmschalten(klassenSteuerung());
        });
    return g;
}

// Bundles the pointers for klassenModusUmschalten. They are matched by position, and the three
// radio buttons have the same type, so two swapped entries would still compile but select the
// wrong mode. Call it after normalTestGruppeAufbauen has set the members.
TKlassenSteuerung TStatistikTab::klassenSteuerung() const
{
    return {RadioButtonDurchschnittAnzahl, RadioButtonKlassenanzahl, RadioButtonKlassenBreite,
            LabelTestaufNormalverteilung, SpinEditTestAufNormalverteilung, EditKlassenBreite};
}

// Sets the tab up for the chi-square test. Controls are shown here but none hidden, so whatever
// another task left visible has to be hidden before this call.
void TStatistikTab::chiNormalTestAktivieren()
{
    PanelSignifikanzNiveauTest->setVisible(true);
    GroupBoxTestAufnormalverteilung->setTitle(QStringLiteral("Test von Daten auf Normalverteilung (mit Chi-Quadrat-Test)"));
    GroupBoxTestAufnormalverteilung->setVisible(true);
    RadioButtonAnnahmebereich->setToolTip(QStringLiteral("Tatsächliche und getestete Verteilung"));
    testergebnisseAnzeigen();
    PanelStichprobexy->setVisible(true);
    stringGridStichprobeXYInit();
    // The element type is spelled out because the pointers are of different widget classes, from
    // which no common list type can be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{MemoTestErlaeuterung, LabeledEditChiQuadratTestGroesse,
                                                      LabeledEditChiQuadratFreiheitsgrad, BitBtnStatistikDemo})
        w->setVisible(true);
    // Visible is not enough: BitBtnDateneingabeSchliessenClick leaves this button disabled, so it
    // is enabled anew.
    BitBtnStatistikDemo->setEnabled(true);
    // The n-3 in the text counts one degree lost to the fixed total and two to the estimated mean
    // and deviation; 8 classes leave 5.
    memoFuellen(MemoTestErlaeuterung,
                {"Es soll getestet werden, ob die eingegebenen Daten normalverteilt sind.",
                 "Dazu werden die Daten in Klassen/Intervalle eingeteilt.",
                 "Unter Annahme einer Normalverteilung wird mithilfe eines Chi-Quadrat-Anpassungstestes untersucht, ob "
                 "die Verteilung der Daten erwarteten/theoretischen Wahrscheinlichkeiten p entspricht.",
                 "Die Testgröße t, deren Berechnung in der Hilfe nachzulesen ist (siehe Menü: Info - Hilfe), ist "
                 "chi-quadrat-verteilt mit (n-3) Freiheitsgraden, wobei n die Anzahl der Klassen ist.",
                 "Der Test ist nicht für kleine Stichproben geeignet."});
}

// Shares the class controls with the chi-square test but hides the compute button, since the draw
// handler starts this test without a calculation.
void TStatistikTab::normalTestGraphischAktivieren()
{
    GroupBoxTestAufnormalverteilung->setTitle(QStringLiteral("Graphischer Test von Daten auf Normalverteilung"));
    GroupBoxTestAufnormalverteilung->setVisible(true);
    GroupBoxTestergebnisse->setTitle(QStringLiteral("Testergebnisse"));
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBoxTestergebnisse, EditBereich2, PanelStichprobexy})
        w->setVisible(true);
    stringGridStichprobeXYInit();
    MemoTestErlaeuterung->setVisible(true);
    BitBtnStatistikDemo->setVisible(true);
    BitBtnStatistikDemo->setEnabled(true);
    BitBtnStatistikBerechne->setVisible(false);
    papierAchsenAnzeigen(true);
}

// The probability paper needs neither data nor classes here, just the axis controls, without the
// info field.
void TStatistikTab::wrPapierAktivieren()
{
    BitBtnStatistikBerechne->setVisible(false);
    papierAchsenAnzeigen(false);
}

// The axis controls of the demonstration window for the paper's axes.
void TStatistikTab::papierAchsenAnzeigen(bool mitInfo)
{
    // Without a demonstration window there is nothing to adjust and the call ends quietly.
    TFormStochastik* fenster = formStochastik();
    if (!fenster)
        return;
    TFormStochastik& f = *fenster;
    // Three states follow from the two buttons: z chosen shows the z controls alone, p chosen the
    // p controls alone, and neither chosen shows both. This is why each pair is hidden by the
    // other axis's button.
    const bool zAchse = f.RadioButtonZAchse->isChecked();
    const bool pAchse = f.RadioButtonPAchse->isChecked();
    f.LabelAchse->setText(QStringLiteral("Senkrechte z-Achse verschieben"));
    f.ScrollBarAchse->setVisible(!pAchse);
    f.LabelAchse->setVisible(!pAchse);
    f.ScrollBarPAchse->setVisible(!zAchse);
    f.LabelpAchse->setVisible(!zAchse);
    // The info field is shown on request but not hidden otherwise; with mitInfo false it keeps its
    // state.
    f.GroupBoxHochachse->setVisible(true);
    if (mitInfo)
        f.EditInfo->setVisible(true);
}
