// The random-experiment group of the demonstration window: the outcome
// buttons of the line diagram, the repetition with another number of
// trials, and the three diagrams of the last series.

#include "stochastics/ui/stochastikFormular.h"

#include "platform/ui/spinedit.h"
#include "stochastics/deskriptivUnit.h"
#include "stochastics/ui/stochastikTab.h"
#include "stochastics/ui/stochastikTab_zufall.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using G = TZufallsGeraet;
using M = TZufallsModus;

// Holds the title of the button group and the captions in button order: the caption at index i
// goes to RadioButtonZufall[i].
struct TKnopfBeschriftung {
    QString gruppe;
    QStringList knoepfe;
};

// Both ends are included, so ziffern(0, 9) gives ten captions. With bis below von the loop does
// not run and the list stays empty.
QStringList ziffern(int von, int bis)
{
    QStringList l;
    for (int i = von; i <= bis; ++i)
        l << QString::number(i);
    return l;
}

// n counts only for the self-defined device, whose captions run from 1 to n. The other devices
// have fixed captions and ignore it.
TKnopfBeschriftung knopfBeschriftung(G g, int n)
{
    switch (g) {
    case G::muenze: return {QStringLiteral("Münze"), {QStringLiteral("Zahl"), QStringLiteral("Wappen")}};
    case G::zwecke: return {QStringLiteral("Heftzwecke"), {QStringLiteral("Seitenlage"), QStringLiteral("Rückenlage")}};
    case G::tetraeder: return {QStringLiteral("Tetraeder-Würfel"), ziffern(1, 4)};
    case G::hexaeder: return {QStringLiteral("Hexaeder-Würfel"), ziffern(1, 6)};
    case G::oktaeder: return {QStringLiteral("Oktaeder-Würfel"), ziffern(1, 8)};
    case G::ziffern: return {QStringLiteral("Ziffern"), ziffern(0, 9)};
    // The cuboid die has six faces, each one a button.
    case G::quader: return {QStringLiteral("Quader-Würfel"), ziffern(1, 6)};
    case G::selbstdefiniert:
        // Outside 2 to 10 the list stays empty and no button appears; ten is also the number of
        // radio buttons that zufallAufbauen creates.
        return {QStringLiteral("Selbstdefiniertes Zufallsgerät"), n >= 2 && n <= 10 ? ziffern(1, n) : QStringList()};
    }
    return {};
}

QString histogrammTitel(G g)
{
    switch (g) {
    case G::muenze: return QStringLiteral("Histogramm eines Münz-Wurfes");
    case G::zwecke: return QStringLiteral("Histogramm eines Heftzwecken-Wurfs");
    case G::tetraeder: return QStringLiteral("Histogramm eines Tetraeder-Wurfes");
    case G::hexaeder: return QStringLiteral("Histogramm eines Hexaeder-Wurfes");
    case G::oktaeder: return QStringLiteral("Histogramm eines Oktaeder-Wurfes");
    case G::ziffern: return QStringLiteral("Histogramm der Ziffern 0 bis 9");
    case G::quader: return QStringLiteral("Histogramm eines Quader-Wurfs");
    case G::selbstdefiniert: return QStringLiteral("Histogramm eines Wurfes mit einem selbst definierten Zufallsgerät");
    }
    return {};
}

// The experiment of the tab takes precedence and the global object is the fallback. That fallback
// can be null, so callers test the result.
TDeskriptivMethoden* deskriptivDes(TStochastikTab* tab)
{
    if (tab && tab->zufall)
        return &tab->zufall->deskriptiv();
    return deskriptivMethoden;
}

} // namespace

void TFormStochastik::zufallAufbauen()
{
    QGroupBox* g = GroupBoxZufall;
    LabelZufall = new QLabel(QStringLiteral("Versuche bis 1000"), g);
    LabelZufall->setObjectName(QStringLiteral("LabelZufall"));
    g->layout()->addWidget(LabelZufall);
    SpinEditZufallAnzVersuche = new TSpinEdit(g);
    SpinEditZufallAnzVersuche->setObjectName(QStringLiteral("SpinEditZufallAnzVersuche"));
    SpinEditZufallAnzVersuche->setMinValue(1);
    SpinEditZufallAnzVersuche->setMaxValue(1000);
    SpinEditZufallAnzVersuche->setValue(100);
    g->layout()->addWidget(SpinEditZufallAnzVersuche);
    GroupBoxButton = new QGroupBox(QStringLiteral("Tetraeder-Würfel"), g);
    GroupBoxButton->setObjectName(QStringLiteral("GroupBoxButton"));
    auto* l = new QVBoxLayout(GroupBoxButton);
    l->setSpacing(0);
    // The ten buttons are built once and later just relabelled, shown or hidden. The handler gets
    // a one-based number, so the button at index 0 reports 1.
    for (int i = 0; i < 10; ++i) {
        RadioButtonZufall[i] = new QRadioButton(GroupBoxButton);
        RadioButtonZufall[i]->setObjectName(QStringLiteral("RadioButtonZufall%1").arg(i + 1));
        l->addWidget(RadioButtonZufall[i]);
        connect(RadioButtonZufall[i], &QRadioButton::clicked, this, [this, i] { RadioButtonZufallClick(i + 1); });
    }
    // setChecked does not emit clicked, so preselecting the first button draws nothing.
    RadioButtonZufall[0]->setChecked(true);
    g->layout()->addWidget(GroupBoxButton);
    // Assigned after the range and the start value, so setting up the box does not roll a series.
    SpinEditZufallAnzVersuche->onChange = [this] { SpinEditZufallAnzVersucheChange(); };
}

// Hiding every button first matters when the device gets fewer outcomes: from a hexahedron to a
// coin, buttons 3 to 6 would otherwise stay visible with their old digits.
void TFormStochastik::groupBoxZufallInit(int n)
{
    for (QRadioButton* r : RadioButtonZufall)
        r->setVisible(false);
    const TDeskriptivMethoden* d = deskriptivDes(tab);
    if (!d)
        return;
    const TKnopfBeschriftung b = knopfBeschriftung(d->zufallsGeraet, n);
    GroupBoxButton->setTitle(b.gruppe);
    for (int i = 0; i < b.knoepfe.size() && i < 10; ++i) {
        RadioButtonZufall[i]->setText(b.knoepfe[i]);
        RadioButtonZufall[i]->setVisible(true);
    }
}

void TFormStochastik::zeichneZufallsHistogramm(bool binomial)
{
    const TDeskriptivMethoden* d = deskriptivDes(tab);
    if (!d)
        return;
    const TZufallsListe& liste = d->zufallsListe;
    // A binomial drawing leaves the window title as it is; otherwise the title follows the device
    // stored with the series, not the one currently selected.
    if (!binomial)
        setWindowTitle(histogrammTitel(liste.geraet));
    zeichner->stochastik = stochastikObjekt();
    zeichner->zeichneZufallsHistogramm(liste.werte, binomial || liste.werte.size() == 10);
}

void TFormStochastik::zeichneRelativeHaeufigkeitsDiagramm(int n, int ausfall)
{
    const TDeskriptivMethoden* d = deskriptivDes(tab);
    // The outcome number is one-based and must lie within the rows of the frequency table, because
    // it becomes an array index below.
    if (!d || ausfall < 1 || ausfall > TDeskriptivMethoden::maxAusfaelle)
        return;
    zeichner->stochastik = stochastikObjekt();
    // Button 3 reads row 2. For the digits device, button 1 carries the caption 0 and reads row 0.
    zeichner->zeichneRelativeHaeufigkeitsDiagramm(n, d->absoluteHaeufigkeit[static_cast<std::size_t>(ausfall - 1)].data());
}

void TFormStochastik::zeichneEintretenDiagramm(int n)
{
    const TDeskriptivMethoden* d = deskriptivDes(tab);
    if (!d)
        return;
    zeichner->stochastik = stochastikObjekt();
    zeichner->zeichneEintretenDiagramm(n, d->absolutVersuche.data());
}

void TFormStochastik::RadioButtonZufallClick(int nummer)
{
    // Stored before the test, so a later zufallNeuZeichnen uses this choice even when nothing can
    // be drawn now.
    radioButtonNummer = nummer;
    if (tab && tab->zufall)
        zeichneRelativeHaeufigkeitsDiagramm(tab->zufall->SpinEditZufallVersuche->value(), nummer);
}

void TFormStochastik::SpinEditZufallAnzVersucheChange()
{
    if (!tab || !tab->zufall || GroupBoxZufall->isHidden())
        return;
    int v = 0;
    // Text that is not a whole number rolls no series; the box is limited and the handler ends.
    if (!SpinEditZufallAnzVersuche->textIstGanzeZahl(v)) {
        SpinEditZufallAnzVersuche->begrenzeAuf(SpinEditZufallAnzVersuche->maxValue());
        return;
    }
    TStochastikTabZufall& z = *tab->zufall;
    // The tab's box must hold the new number before the redraw, because the line diagram takes its
    // number of trials from there.
    z.SpinEditZufallVersuche->setValue(v);
    // The series is rolled first; relativZeichnenMoeglich is asked only when that succeeded.
    if (!z.wuerfeln(v) || !z.relativZeichnenMoeglich())
        return;
    zufallNeuZeichnen();
}

// Draws the existing series again without rolling. The mode picks the diagram, and for all
// outcomes linie() decides between the line of the chosen button and the histogram.
void TFormStochastik::zufallNeuZeichnen()
{
    if (!tab || !tab->zufall)
        return;
    const TStochastikTabZufall& z = *tab->zufall;
    switch (z.modus()) {
    case M::alleAusfaelle:
        if (z.linie())
            zeichneRelativeHaeufigkeitsDiagramm(z.SpinEditZufallVersuche->value(), radioButtonNummer);
        else
            zeichneZufallsHistogramm(false);
        break;
    case M::binomial:
        zeichneZufallsHistogramm(true);
        break;
    case M::geometrisch:
    case M::vollstaendig:
    case M::erfolge:
        zeichneEintretenDiagramm(SpinEditZufallAnzVersuche->value());
        break;
    }
}
