// The plotter window's side of the analysis demonstrations: the secant tool
// ("Sekante ziehen") and its drag, "Weiter" of the Newton demonstration,
// the family bars with their groups, the panels shown for them, and the
// panel texts the analysis page writes.

#include "plotter/ui/Plotter2D.h"

#include "core/Utils.h"
#include "linalg2d/punktRecords.h"
#include "platform/ui/imageview.h"
#include "platform/ui/labelededit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>

#include <cmath>

namespace {

// Links the demonstration controls to partnerRoutinen, which does the calculating, and shows the
// results in edits, bars and panels. demosAnschliessen connects the controls, and
// demoKontextAktualisieren shows, hides and enables them to fit the current state. Bars moved by
// code are marked by leistenSetzen or scharLeistenEinrichten, while ausschnittAenderung and
// aktualisieren are lowered around calls that change graphs. A secant drag starts with
// sekantenEndpunktSuchen, which separates the grabbed end from the fixed one, and goes on in
// sekanteZiehen with each mouse move.
QString qText(const std::string& s)
{
    return QString::fromStdString(s);
}

// The first term graph of the kind, nullptr when there is none.
TTermTreeGraph* ersterGraph(TListe& graphen, TAlgorithmenArt art, bool letzter = false)
{
    TTermTreeGraph* gefunden = nullptr;
    for (int i = 0; i < graphen.count(); ++i) {
        auto* g = dynamic_cast<TTermTreeGraph*>(graphen.getElemN(i));
        if (g != nullptr && g->algorithmenArt == art) {
            // With letzter set the search goes on and a later match replaces this one, so the
            // result is the last graph of the kind. Elements that are no term graphs are skipped
            // by the failed cast.
            gefunden = g;
            if (!letzter)
                break;
        }
    }
    return gefunden;
}

} // namespace

void TFormPlotter2D::demosAnschliessen()
{
    connect(RadioButtonZiehen, &QRadioButton::clicked, this, &TFormPlotter2D::RadioButtonZiehenClick);
    connect(BitBtnNewtonWeiter, &QPushButton::clicked, this, &TFormPlotter2D::BitBtnNewtonWeiterClick);
    // valueChanged also fires when code moves a bar, which is why scharLeisteZeigen raises a flag
    // while it sets one up. The lambda takes i by value, so each bar reports its own number.
    for (int i = 0; i < 4; ++i)
        connect(ScrollBarSchar[i], &QScrollBar::valueChanged, this,
                [this, i](int position) { ScrollBarScharScroll(i, position); });
}

void TFormPlotter2D::feldZeigen(TPlotterFeld feld, const std::string& text)
{
    // Most cases just choose the edit to fill. The number of intervals fills its edit and bar
    // itself and leaves this null.
    TLabeledEdit* e = nullptr;
    switch (feld) {
    case TPlotterFeld::newton: e = LabeledEditNewton; break;
    case TPlotterFeld::kurvenschar: e = LabeledEditKurvenschar; break;
    case TPlotterFeld::gleichung: e = LabeledEditGleichung; break;
    case TPlotterFeld::abweichungen: e = LabeledEditAbweichungen; break;
    case TPlotterFeld::korrelation: e = LabeledEditKorrelation; break;
    case TPlotterFeld::naeherung: e = LabeledEditNaeherung; break;
    case TPlotterFeld::anzTeilintervalle: {
        EditAnzTeilintervalle->setText(qText(text));
        long double n = 0;
        // Text that cannot be read as a number still appears in the edit, but the bar keeps its
        // position.
        if (strToFloatOderTerm(text, n)) {
            leistenSetzen = true;
            ScrollBarAnzTeilintervalle->setValue(rundeInteger(n));
            leistenSetzen = false;
        }
        break;
    }
    }
    if (e != nullptr)
        e->setText(qText(text));
}

void TFormPlotter2D::scharLeisteZeigen(int nummer, int schritte, const std::string& wert)
{
    // There are four bars, numbered 0 to 3; other numbers are ignored.
    if (nummer < 0 || nummer >= 4)
        return;
    // The flag must cover setRange as well, since narrowing the range can change the value.
    // Without it ScrollBarScharScroll would store a history step and recalculate.
    scharLeistenEinrichten = true;
    ScrollBarSchar[nummer]->setRange(0, schritte);
    ScrollBarSchar[nummer]->setValue(0);
    scharLeistenEinrichten = false;
    EditSchar[nummer]->setText(qText(wert));
}

void TFormPlotter2D::RadioButtonZiehenClick()
{
    // Without graphs there is nothing to drag, and a running drag must not fall back to ready.
    if (graphListe.empty() || mausmodus == TMausModus::sekanteZiehenAktiv)
        return;
    mausmodus = TMausModus::sekanteZiehenBereit;
    StatusBar->showMessage(QStringLiteral("Sekante (falls vorhanden) an einem ihrer Endpunkte ziehen"));
    Image2D->setCursor(Qt::PointingHandCursor);
}

void TFormPlotter2D::BitBtnNewtonWeiterClick()
{
    // Stored before the next iteration changes anything, so stepping back returns to the state
    // before the click.
    rueckSchrittMerken();
    ausschnittAenderung = false;
    partnerRoutinen().newtonWeiter(*this);
    ausschnittAenderung = true;
}

void TFormPlotter2D::ScrollBarScharScroll(int nummer, int position)
{
    if (scharLeistenEinrichten)
        return;
    // Fetched at each move because the family may have changed; a bar with no parameter behind it
    // is ignored.
    const std::vector<TParameter> parameter = partnerRoutinen().scharParameter();
    if (nummer < 0 || nummer >= static_cast<int>(parameter.size()))
        return;
    rueckSchrittMerken();
    const TParameter& par = parameter[static_cast<std::size_t>(nummer)];
    // Position 0 stands for the start of the range. With von = -5 and schritt = 0.5, position 4
    // gives 4 * 0.5 - 5 = -3.
    const long double wert = position * par.schritt + par.von;
    EditSchar[nummer]->setText(qText(floatToDezimalStr(wert)));
    ausschnittAenderung = false;
    aktualisieren = false;
    partnerRoutinen().scharWertSetzen(*this, nummer, wert);
    ausschnittAenderung = true;
    aktualisieren = true;
}

void TFormPlotter2D::scharGruppenAnzeigen(bool zeigen)
{
    // Hiding the groups first removes those left from a family with more parameters.
    for (QGroupBox* g : GroupBoxSchar)
        g->hide();
    if (!zeigen)
        return;
    const std::vector<TParameter> parameter = partnerRoutinen().scharParameter();
    for (int i = 0; i < static_cast<int>(parameter.size()) && i < 4; ++i) {
        GroupBoxSchar[i]->show();
        ScrollBarSchar[i]->setEnabled(true);
        GroupBoxSchar[i]->setTitle(QStringLiteral("Parameter ") + QChar(parameter[static_cast<std::size_t>(i)].name) +
                                   QStringLiteral(" ändern"));
    }
    LabeledEditKurvenschar->show();
}

void TFormPlotter2D::demoKontextAktualisieren(const TKontextZustand& k)
{
    RadioButtonZiehen->setEnabled(k.sekante);
    // Chooses the secant tool as soon as a secant exists, but not during a drag or just after one
    // ended in a tangent. The handler is called directly because setChecked does not emit clicked.
    if (k.sekante && !sekanteFertig && mausmodus != TMausModus::sekanteZiehenAktiv) {
        RadioButtonZiehen->setChecked(true);
        RadioButtonZiehenClick();
    } else if (!k.sekante && RadioButtonZiehen->isChecked()) {
        // The secant has gone while its tool was still chosen, so the tool must be given up.
        mausModusZuruecksetzen();
    }

    GroupBoxNewton->setVisible(k.newton);
    BitBtnNewtonWeiter->setEnabled(k.newton);
    if (!k.newton)
        LabeledEditNewton->setText(QString());

    // The fit and normal distribution groups are not shown together: one state leaves the place to
    // the normal group if it is wanted, one hides both, and the remaining ones show the fit group.
    const TAnpassenAnzeige anpassen = partnerRoutinen().anpassenAnzeige();
    if (anpassen == TAnpassenAnzeige::andereSeite) {
        GroupBoxAnpassen->hide();
        GroupBoxNormal->setVisible(k.normalDynamisch);
    } else if (anpassen == TAnpassenAnzeige::aus) {
        GroupBoxAnpassen->hide();
        GroupBoxNormal->hide();
    } else {
        GroupBoxAnpassen->show();
        GroupBoxNormal->hide();
        scharGruppenAnzeigen(k.schar);
        GroupBoxKorrelationAbweichung->setVisible(anpassen == TAnpassenAnzeige::scharMitKorrelation);
    }
    // isVisibleTo asks whether the group would show if the form did, so the result is also right
    // while the form itself is not on screen.
    ScrollBarErwartungswertNormalverteilung->setEnabled(GroupBoxNormal->isVisibleTo(this));
    ScrollBarAbweichungNormalverteilung->setEnabled(GroupBoxNormal->isVisibleTo(this));
}

int TFormPlotter2D::pixelAbstand(const TVektorR2& p, int x, int y) const
{
    const long double dx = termTree.xKoordinateToXPixel(p.x) - x;
    const long double dy = termTree.yKoordinateToYPixel(p.y) - y;
    // Rounded to whole pixels, halves upwards: offsets of 3 and 4 give 5, which already misses the
    // limit of the endpoint search, while a distance of 4.4 counts as 4 and hits.
    return static_cast<int>(std::lround(static_cast<double>(std::sqrt(dx * dx + dy * dy))));
}

bool TFormPlotter2D::sekantenEndpunktSuchen(int x, int y)
{
    const TTermTreeGraph* g = ersterGraph(graphListe, TAlgorithmenArt::sekanteZiehen);
    if (g == nullptr || g->punktListe->count() < 2)
        return false;
    const auto punkt = [g](int i) { return static_cast<const TTPunkt*>(g->punktListe->getElemN(i))->punkt.v; };
    const TVektorR2 p0 = punkt(0);
    const TVektorR2 p1 = punkt(1);
    // The grabbed end goes to sekantenPunkt1 and the fixed one to sekantenpunkt2. If both are near
    // the pointer, the first point wins.
    if (pixelAbstand(p0, x, y) < 5) {
        sekantenPunkt1 = p0;
        sekantenpunkt2 = p1;
        return true;
    }
    if (pixelAbstand(p1, x, y) < 5) {
        sekantenPunkt1 = p1;
        sekantenpunkt2 = p0;
        return true;
    }
    return false;
}

void TFormPlotter2D::sekanteZiehen(int x, int y)
{
    // A pointer 30 or more pixels from the grabbed end is not followed; the drag resumes once it
    // comes closer again.
    if (pixelAbstand(sekantenPunkt1, x, y) >= 30)
        return;
    const long double xNeu = termTree.xPixelToXKoordinate(x);
    // The pointer on the fixed end's pixel column: the secant has become
    // the tangent there.
    if (x == termTree.xKoordinateToXPixel(sekantenpunkt2.x)) {
        meldung("Die Sekante ist (fast) zu einer Tangente geworden");
        // Set here by hand, because checking the radio button from code does not run its click
        // handler.
        mausmodus = TMausModus::nichts;
        RadioButtonKeineAktion->setChecked(true);
        // The refresh leaves the tool off now: the drag has ended.
        sekanteFertig = true;
        graphenListeZeichnen(true);
        sekanteFertig = false;
        EditMeldung->clear();
        return;
    }
    aktualisieren = false;
    // The old secant has to go before its successor is made; if none was in the list, no new one
    // is created.
    if (ausGraphListeEntfernt(TAlgorithmenArt::sekanteZiehen)) {
        long double yNeu = 0;
        ausschnittAenderung = false;
        // The pointer supplies just the x value; y comes back from the call. On success the
        // grabbed end moves along, so the next distance check starts from its new place.
        if (partnerRoutinen().sekanteVerschieben(*this, sekantenpunkt2.x, xNeu, yNeu))
            sekantenPunkt1 = TVektorR2{xNeu, yNeu};
        ausschnittAenderung = true;
    }
    aktualisieren = true;
}
