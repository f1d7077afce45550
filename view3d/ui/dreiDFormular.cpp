/*
 * Drives the 3D window: it reads the controls for the scene, prepares the command lists and starts
 * each drawing. Tasks fill ausgabeListe and eingabeListe and call starte(), which initialises the
 * scene and goes on to zeichne(); that draws the list and is also the way to redraw it later. A
 * typed term takes the same path, since BitBtnZeichneClick() parses it, queues the drawing
 * commands and calls starte(). The scene reads its options back through ansicht(), where hiding a
 * group box can switch its option off, so visibility is part of the state. The caption of
 * BitBtnZeichne is state too, as it decides between surface and solid of revolution.
 */
#include "view3d/ui/dreiDFormular.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "core/Utils.h"
#include "core/simptermclss.h"
#include "platform/ui/imageview.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/fensterBeiBedarf.h"

#include <tuple>

TForm3D* Form3D = nullptr;

TForm3D* form3D()
{
    return fensterBeiBedarf(Form3D);
}

namespace {

// The system colour of an active window caption, the swatch's first colour.
constexpr TColor clActiveCaption = static_cast<TColor>(0xFF000002u);

QString qText(const std::string& s)
{
    return QString::fromStdString(s);
}

bool sichtbar(const QWidget* w)
{
    // isHidden() reports only an explicit hide of the widget itself. isVisible() would also be
    // false for every control while the window is not yet shown, and options read before show()
    // would be lost.
    return !w->isHidden();
}

}  // namespace

TForm3D::TForm3D(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form3D"));
    setWindowTitle(QStringLiteral("3D - Zeichnung (bei Bewegung des Betrachters)"));
    farbeWaehlen = [this](TColor& farbe) {
        // A system colour such as clActiveCaption holds an index rather than colour parts, so it
        // is resolved to RGB before red, green and blue are taken from it.
        const TColor rgb = farbeAlsRgb(farbe);
        const QColor neu = QColorDialog::getColor(
            QColor(farbeRot(rgb), farbeGruen(rgb), farbeBlau(rgb)), this);
        // A cancelled dialog returns an invalid colour; farbe then keeps its old value and the
        // caller gets false.
        if (!neu.isValid())
            return false;
        farbe = rgbFarbe(neu.red(), neu.green(), neu.blue());
        return true;
    };
    // The controls have to exist first: the scene receives this window as its environment, and
    // ansicht() as well as the calls below dereference them without a null check.
    steuerelementeAnlegen();
    szene = std::make_unique<T3DGeometrie>(image, *this);
    geometrie3D = szene.get();
    Timer3DDemo->setInterval(150);
    augeAnzeigen();
    bewegung = TBewegung::keine;
    // The stored colour and the swatch are set separately, because imageColorRaumFaerben() paints
    // the swatch without touching flaechenFarbe.
    flaechenFarbe = clActiveCaption;
    imageColorRaumFaerben(clActiveCaption);
    setWindowTitle(QStringLiteral("3D - Zeichnung (Parallelprojektion) - bei Bewegung des Betrachters"));
    verbinden();
}

// The picture belongs to this window and goes before the view's widget.
TForm3D::~TForm3D()
{
    Timer3DDemo->stop();
    Image->trennen();
}

void TForm3D::programmZustandSetzen(T3DProgrammZustand* pZustand)
{
    // Null falls back to the built-in default state, so programm() can dereference zustand without
    // a check.
    zustand = pZustand ? pZustand : &ohneAufgabe;
}

// ---- what the scene reads ---------------------------------------------------------

T3DAnsicht TForm3D::ansicht() const
{
    T3DAnsicht a;
    // A radio button stays checked while its group is hidden, so the group's visibility is tested
    // as well. With the grid group hidden, gitter is false even if RadioButtonMitGitter is
    // checked.
    a.gitter = sichtbar(GroupBoxGitterlinien) && RadioButtonMitGitter->isChecked();
    a.breitenKreise = SpinEditBreitenkreise->value();
    a.laengenLinien = SpinEditLaengenlinien->value();
    a.koordinatenSystem = RadioButtonMitKoordinaten->isChecked();
    a.legende = sichtbar(GroupBoxLegende) && RadioButtonLegendeEin->isChecked();
    a.eingabeGroessen = sichtbar(GroupBoxEingabeGroessen) && RadioButtonMitEingabe->isChecked();
    a.schwerpunktGruppe = sichtbar(GroupBoxSchwerpunkt);
    a.schwerpunkt = RadioButtonMitSchwerpunkt->isChecked();
    std::tie(a.linkeGrenze, a.rechteGrenze) = rotationsIntervall();
    a.rotationsKreise = SpinEditAnzRotationsKreise->value();
    a.flaechenFarbe = farbeAlsRgb(flaechenFarbe);
    a.bewegungLaeuft = bewegung != TBewegung::keine;
    return a;
}

// Each bound edit keeps the left bound below the right one when a whole
// number in its range is typed, by moving its own value next to the other
// bound. A bound still being typed (its text out of range or no number)
// is read as that correction would make it once the edit is left: the
// nearest bound of its range, then moved next to the other bound.
std::pair<int, int> TForm3D::rotationsIntervall() const
{
    int links = SpinEditLinkeIntervallgrenze->value();
    int rechts = SpinEditRechteIntervallGrenze->value();
    // Bounds already in order are returned as they stand; equal bounds count as out of order and
    // are moved apart below.
    if (links < rechts)
        return {links, rechts};
    int getippt = 0;
    // The left bound wins only if the right text is no whole number and the left one is: left 5
    // with right still at 3 gives {5, 6}. In the other cases the right bound stays and the left
    // moves, so 5 and 3 give {2, 3}. getippt merely receives the parsed number and is not used.
    if (!SpinEditRechteIntervallGrenze->textIstGanzeZahl(getippt) &&
        SpinEditLinkeIntervallgrenze->textIstGanzeZahl(getippt))
        rechts = links + 1;
    else
        links = rechts - 1;
    return {links, rechts};
}

void TForm3D::meldungSchreiben(const std::string& text)
{
    EditMeldung->setText(qText(text));
}

void TForm3D::parallelErzwingen()
{
    // Without the projection group on show, neither the mode nor the title is changed.
    if (!sichtbar(GroupBoxProjektionsArt))
        return;
    RadioButtonParallel->setChecked(true);
    // setChecked() emits no clicked(), so mode and title are set here explicitly. Nothing is
    // redrawn; that is left to the caller.
    geometrie3D->projektionsArt = TProjektionsArt::parallel;
    setWindowTitle(QStringLiteral("3D - Zeichnung (Parallelprojektion) - bei Bewegung des Betrachters"));
}

void TForm3D::eingabeGroessenWaehlen(bool zeichnen)
{
    // Checked from code, the buttons run their handlers as a click would.
    if (zeichnen) {
        RadioButtonMitEingabe->setChecked(true);
        RadioButtonMitEingabeClick();
    } else {
        RadioButtonOhneEingabe->setChecked(true);
        RadioButtonOhneEingabeClick();
    }
}

void TForm3D::befehlsListenLeeren()
{
    ausgabeListe.clear();
    eingabeListe.clear();
}

// ---- the tasks' entry points ------------------------------------------------------

void TForm3D::starte()
{
    // Nothing queued: the picture stays as it is rather than going blank.
    if (ausgabeListe.empty())
        return;
    // This comes before the test below, which counts the input objects only while their group is
    // shown.
    if (!eingabeListe.empty())
        GroupBoxEingabeGroessen->show();
    // The copy is taken before the input commands are appended, so alteAusgabeListe keeps the list
    // as the task queued it.
    alteAusgabeListe.clear();
    alteAusgabeListe.concatCopy(ausgabeListe);
    if ((sichtbar(GroupBoxEckpunkte) && RadioButtonMitEckpunkten->isChecked()) ||
        (sichtbar(GroupBoxEingabeGroessen) && RadioButtonMitEingabe->isChecked()))
        ausgabeListe.concatCopy(eingabeListe);
    if (sichtbar(GroupBoxGitterlinien) && RadioButtonMitGitter->isChecked())
        GroupBoxBreiteLaenge->show();
    geometrie3D->init(ausgabeListe);
    // Motion is cleared before zeichne(), which would otherwise move the viewer one step before
    // the first picture.
    bewegung = TBewegung::keine;
    augeAnzeigen();
    bewegungsKnoepfeSetzen(TBewegung::keine, true);
    zeichne();
}

void TForm3D::zeichne()
{
    // While a motion is set, each call advances the viewer one step and refreshes the eye display
    // before drawing, so the numbers shown match the picture.
    if (bewegung != TBewegung::keine) {
        betrachterBewegen();
        augeAnzeigen();
    }
    geometrie3D->zeichneAuswahlMenge(ausgabeListe);
}

void TForm3D::objekte3DVerstecken()
{
    // GroupBoxEingabeGroessen is not in this list; flaechenPlotterZeigen() hides it itself. Hiding
    // the grid, legend and centroid groups also turns those options off in ansicht().
    for (QWidget* w : std::initializer_list<QWidget*>{
             BitBtnZeichne, LabeledEditTerm, LabelTerm, ImageColorRaum, LabelFarbe,
             GroupBoxRotation, GroupBoxGitterlinien, GroupBoxProjektionsArt, GroupBoxEckpunkte,
             GroupBoxSchwerpunkt, GroupBoxBreiteLaenge, GroupBoxEbene, GroupBoxLegende,
             LabelGitterdichte, ScrollBarGitterdichte})
        w->hide();
}

void TForm3D::termElementeZeigen(bool rotation)
{
    // This only shows controls and hides none, so callers run objekte3DVerstecken() first to clear
    // those of the previous task.
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtnZeichne, LabeledEditTerm, LabelTerm,
                                                      ImageColorRaum, LabelFarbe})
        w->show();
    if (rotation) {
        GroupBoxRotation->show();
    } else {
        LabelGitterdichte->show();
        ScrollBarGitterdichte->show();
    }
}

void TForm3D::imageColorRaumFaerben(TColor farbe)
{
    const TColor rgb = farbeAlsRgb(farbe);
    ImageColorRaum->setStyleSheet(
        QStringLiteral("background-color: rgb(%1,%2,%3); border: 1px solid black;")
            .arg(farbeRot(rgb))
            .arg(farbeGruen(rgb))
            .arg(farbeBlau(rgb)));
}

void TForm3D::BitBtnSchliessenClick()
{
    // close() leads to closeEvent(), so the button and the window frame share the tidying up in
    // FormClose().
    close();
}

void TForm3D::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

void TForm3D::FormClose()
{
    objekte3DVerstecken();
    RadioButtonMitKoordinaten->setChecked(true);
    for (TBewegung art : {TBewegung::ost, TBewegung::west, TBewegung::nord, TBewegung::sued,
                          TBewegung::naeher, TBewegung::weiter}) {
        // A running motion is recognised by its button's caption, so this text must match the one
        // the button is given while it runs.
        if (bewegungsKnopf(art)->text() == QStringLiteral("Stop")) {
            bewegungsKnopfClick(art);
            break;
        }
    }
}

void TForm3D::BitBtnZeichneClick()
{
    // The new term replaces the scene's only once it is read: a term that
    // fails leaves the picture drawn, and every redraw of it, as it was.
    auto baum = std::make_unique<TSimpTermTree>(LabeledEditTerm->text().toStdString(), TOption{});
    auto fehler = [&] {
        meldung(baum->getErrorText());
        LabeledEditTerm->edit()->setFocus();
        // Selects up to three characters ending at the error position: p = 5 selects from index 2,
        // while p = 1 is clamped to start at 0. With p = 0 the edit only gets the focus.
        const int p = baum->getErrorPosition();
        if (p > 0)
            LabeledEditTerm->edit()->setSelection(std::max(0, p - 3), 3);
    };
    baum->build();
    if (!baum->noError()) {
        fehler();
        return;
    }
    baum->simplify();
    // simplify() can fail as well, so the error state is tested again before the tree is used.
    if (!baum->noError()) {
        fehler();
        return;
    }
    // The edit now shows the simplified term instead of the typed one. The text has to be read
    // before the move below, which leaves baum empty.
    LabeledEditTerm->setText(qText(baum->getterm(TZahlDarstellung::alsDezimalZahl)));
    geometrie3D->termTree = std::move(baum);
    // A message of the term drawn before does not belong to the new one.
    EditMeldung->clear();
    ausgabeListe.clear();
    // The caption set by flaechenPlotterZeigen() or rotationsKoerperZeigen() selects the branch;
    // any text other than this one means a solid of revolution.
    if (BitBtnZeichne->text() == QStringLiteral("Zeichne Graph")) {
        ausgabeListe.insertLast(new TAuswahl(TZeichnenR3::zeichneR3Graph, 0));
    } else {
        GroupBoxSchwerpunkt->show();
        RadioButtonMitSchwerpunkt->setChecked(true);
        long double x = 0;
        ausgabeListe.insertLast(new TAuswahl(TZeichnenR3::zeichneR3RotationsKoerper, 0));
        const auto [links, rechts] = rotationsIntervall();
        // x is used only when the calculation reports success; otherwise the solid is drawn
        // without the point S. The centroid lies on the axis of rotation, hence y = z = 0.
        if (zustand->schwerpunktRotationskoerperNumerisch(*geometrie3D->termTree, links, rechts,
                                                          zustand->teilintervalle(), x)) {
            geometrie3D->farbPunkteR3Feld[0] = {{x, 0, 0}, "S", clRed};
            ausgabeListe.insertLast(new TAuswahl(TZeichnenR3::zeichneR3Punkt, 1));
        }
    }
    starte();
}

void TForm3D::flaechenPlotterZeigen()
{
    RadioButtonOhneKoordinaten->setChecked(true);
    show();
    objekte3DVerstecken();
    GroupBoxEingabeGroessen->hide();
    BitBtnZeichne->setText(QStringLiteral("Zeichne Graph"));
    LabeledEditTerm->setText(QStringLiteral("0,1*(x^2+y^2)"));
    LabeledEditTerm->editLabel()->setText(
        QStringLiteral("Termeingabe f(x,y)- andere Variablen werden als x,y interpretiert"));
    LabelTerm->setText(QStringLiteral("z ="));
    termElementeZeigen(false);
    geometrie3D->init();
    // The click handler reads both the caption and the term from the controls, so they are set
    // before this call.
    BitBtnZeichneClick();
    raise();
    activateWindow();
}

void TForm3D::rotationsKoerperZeigen(const QString& term, const int* links, const int* rechts)
{
    // Closing first runs FormClose(), which hides the old task's controls and ends a running
    // motion before the window is set up again.
    BitBtnSchliessenClick();
    geometrie3D->objektReset();
    RadioButtonMitKoordinaten->setChecked(true);
    show();
    objekte3DVerstecken();
    raise();
    BitBtnZeichne->setText(QStringLiteral("Zeichne Rotation"));
    LabeledEditTerm->editLabel()->setText(QStringLiteral("Termeingabe f(x)- andere Variablen werden als x interpretiert"));
    LabelTerm->setText(QStringLiteral("y ="));
    termElementeZeigen(true);
    geometrie3D->init();
    LabeledEditTerm->setText(term);
    // A null pointer leaves that bound at the value its edit already has.
    if (links != nullptr)
        SpinEditLinkeIntervallgrenze->setValue(*links);
    if (rechts != nullptr)
        SpinEditRechteIntervallGrenze->setValue(*rechts);
    BitBtnZeichneClick();
}

void TForm3D::zweiEbenenFarbeAnzeigen()
{
    // The colour names follow the background: blue and teal on white, aqua and silver otherwise.
    // The bisecting plane is named only if an intersection exists and drawing it is switched on.
    const bool w = RadioButtonWeiss->isChecked();
    if (zustand->schnittVorhanden() && zustand->winkelhalbierendeZeichnen())
        meldungSchreiben(w ? "1. Ebene (blau); 2. Ebene (teal); Winkelhalbierende Ebene (purpur)"
                           : "1. Ebene (aqua); 2. Ebene (silber); Winkelhalbierende Ebene (purpur)");
    else
        meldungSchreiben(w ? "1. Ebene (blau); 2. Ebene (teal)" : "1. Ebene (aqua); 2. Ebene (silber)");
}

void TForm3D::dreiEbenenFarbeAnzeigen()
{
    const bool w = RadioButtonWeiss->isChecked();
    const TIndexMenge menge = zustand->dreiEbenenIdentisch();
    TIndexMenge nur;
    auto ist = [&](std::initializer_list<int> nummern) {
        // nur is shared by all calls, so it is emptied first. The comparison is for exact
        // equality: {1, 2} does not match a set of all three planes.
        nur.reset();
        for (int n : nummern)
            nur.set(static_cast<std::size_t>(n));
        return menge == nur;
    };
    std::string text;
    // Coinciding planes are named with the colour of the lowest number among them, so 2 = 3 gives
    // teal or silver. A set matching no case, such as {1} alone, leaves text empty and clears the
    // message line.
    if (ist({}))
        text = w ? "1. Ebene (blau); 2. Ebene (teal); 3. Ebene (purpur)"
                 : "1. Ebene (aqua); 2. Ebene (silber); 3. Ebene (purpur)";
    else if (ist({1, 2, 3}))
        text = w ? "1. Ebene = 2. Ebene = 3. Ebene (blau)" : "1. Ebene = 2. Ebene = 3. Ebene (aqua)";
    else if (ist({1, 2}))
        text = w ? "1. Ebene = 2. Ebene (blau); 3. Ebene (purpur)"
                 : "1. Ebene = 2. Ebene (aqua); 3. Ebene (purpur)";
    else if (ist({1, 3}))
        text = w ? "1. Ebene = 3. Ebene (blau); 2. Ebene (teal)"
                 : "1. Ebene = 3. Ebene (aqua); 2. Ebene (silber)";
    else if (ist({2, 3}))
        text = w ? "1. Ebene (blau); 2. Ebene = 3. Ebene (teal)"
                 : "1. Ebene (aqua); 2. Ebene = 3. Ebene (silber)";
    meldungSchreiben(text);
}
