// The space-geometry tab: what it works with, arranging the tab for a task,
// the input-form switches, clearing and the output routines.

#include "view3d/ui/r3Tab.h"

#include "core/Utils.h"
#include "core/listClss.h"
#include "platform/ui/gitterBeschriftung.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/memoZeilen.h"
#include "platform/ui/stringgrid.h"
#include "space/vektorR3clss.h"
#include "view3d/ui/calcunit3.h"
#include "view3d/ui/dreiDFormular.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextEdit>

#include <initializer_list>

namespace {

using B = TBerechnungR3;
using A = TEingabeArt;

// Reads the bytes as UTF-8, so umlauts in the engine's texts and in the captions passed as
// std::string reach the widgets intact.
QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// The one place where this code turns a number into cell text; a change of number format here
// reaches the value, point, vector and coefficient grids alike.
QString zahl(long double x)
{
    return q(floatToDezimalStr(x));
}

// Sets one flag on a whole group of widgets. The pointers are dereferenced unchecked, so they have
// to exist already, which means aufbauen must have run.
void zeigen(std::initializer_list<QWidget*> ws, bool sichtbar)
{
    for (QWidget* w : ws)
        w->setVisible(sichtbar);
}

// Linear search over a short list; an empty list gives false. It keeps the conditions that depend
// on a set of tasks readable.
bool eineVon(B b, std::initializer_list<B> werte)
{
    for (B w : werte)
        if (w == b)
            return true;
    return false;
}

} // namespace

// The body stays empty on purpose of order: grids and panels are first touched in inhaltErstellen.
// That is why the entry points which arrange the tab start with inhaltAufbauen.
TR3Tab::TR3Tab(TTabUmgebung& umgebung, QWidget* parent)
    : TAufgabenSeite("TabSheetR3", "LabelR3Menue", parent), umgebung(umgebung)
{
}

// Deletes just the window that fenster() created itself. The one given by dreiDFensterSetzen and
// the one returned by form3D() belong to others. If no window was made, the pointer is null and
// delete does nothing.
TR3Tab::~TR3Tab()
{
    delete eigenesFenster;
}

// Brings the finished widgets into their starting state. The order matters: the switches below
// write captions and resize grids, so they need the widgets and the first labelling, and
// allesVerstecken has to come after them because they show things.
void TR3Tab::inhaltErstellen()
{
    aufbauen();
    anschliessen();
    alleStringGridR3Init();
    // The input forms checked at the start.
    for (int n = 1; n <= 3; ++n)
        eingabenR3EbenenZeigenVerstecken(n, ebenenForm(n));
    // There are two entries of each of these kinds, against three planes. Lines and circles start
    // in a fixed form here, while the sphere's form is read from its radio buttons.
    for (int n = 1; n <= 2; ++n) {
        eingabenR3GeradenZeigenVerstecken(n, A::vektoren);
        eingabenR3KugelZeigenVerstecken(n, kugelForm(n));
        eingabenR3KreisZeigenVerstecken(n, A::vektoren);
    }
    eingabenR3NeckZeigenVerstecken(A::vektoren);
    StringGridR3VieleckVektoren->setVisible(false);
    // Hides the panels and groups but leaves the grids chosen by the switches marked as visible,
    // so showing a panel later brings up the right input form.
    allesVerstecken();
}

// The window set here takes precedence in fenster(). Passing nullptr returns to the fallbacks
// there. The tab does not take ownership.
void TR3Tab::dreiDFensterSetzen(TForm3D* f)
{
    dreiDFenster = f;
}

// Gives the engine in use: the external one if there is one, else an own one built on first need
// and kept from then on. The choice is made anew on each call, so do not hold the reference across
// a change of geoExtern.
TEuklidGeoR3& TR3Tab::geo()
{
    if (geoExtern)
        return *geoExtern;
    if (!eigenerGeo)
        eigenerGeo = std::make_unique<TEuklidGeoR3>(false);
    return *eigenerGeo;
}

// Same scheme as geo(): an external object wins, otherwise an own one is made once, on first use.
TR3Methoden& TR3Tab::methoden()
{
    if (methodenExtern)
        return *methodenExtern;
    if (!eigeneMethoden)
        eigeneMethoden = std::make_unique<TR3Methoden>();
    return *eigeneMethoden;
}

// Looks for a window in three steps: the one set from outside, the one form3D() reports, and last
// an own one. Since form3D() is asked on each call, a window that appears later takes over from
// the own one, which still stays owned by the tab.
TForm3D& TR3Tab::fenster()
{
    if (dreiDFenster)
        return *dreiDFenster;
    if (TForm3D* f = form3D())
        return *f;
    if (!eigenesFenster)
        eigenesFenster = new TForm3D;
    return *eigenesFenster;
}

// May create a window as a side effect, because it goes through fenster(). The reference belongs
// to that window and is valid no longer than it.
T3DGeometrie& TR3Tab::szene()
{
    return *fenster().geometrie3D;
}

// Keeps the tab's flag and that of the surroundings equal. Setting eingabeFehler directly would
// let the two drift apart.
void TR3Tab::eingabeFehlerSetzen(bool fehler)
{
    eingabeFehler = fehler;
    umgebung.eingabeFehlerSetzen(fehler);
}

// ---- Arranging the tab ----

void TR3Tab::tabSheetR3Aktivieren()
{
    // The content has to exist before the buttons and grids below are touched.
    inhaltAufbauen();
    umgebung.tabAktivieren(this);
    BitBtnR3Berechne->setEnabled(true);
    BitBtnR3Zeichne->setEnabled(true);
    // Comes last and leaves an empty tab: everything hidden and the old results gone. It also
    // hides the button for the worked solution, which aktivierenR3 therefore shows again.
    ObjekteR3EntfernenUndLoeschen();
}

// Arranges the tab for the task in berechnungR3, which has to be set beforehand. It first empties
// the tab, then positions the result group, then lets aufgabeEinrichten show what the task needs,
// and finally labels the two shared input grids.
void TR3Tab::aktivierenR3()
{
    inhaltAufbauen();
    tabSheetR3Aktivieren();
    // Has to follow tabSheetR3Aktivieren, whose clean-up hides this button.
    BitBtnR3Loesungsweg->setVisible(true);
    BitBtnR3Loesungsweg->setEnabled(true);
    const B b = berechnungR3;
    // The left edge of the result group in steps of 222: 222 for the listed tasks with a single
    // input, 444 as the normal case, 666 for three planes. So berechneZweiEbenenR3, which is in
    // neither test, gets 444, leaving the room to the left for its two panels.
    links = b == B::berechneDreiEbenenR3 ? 666
            : eineVon(b, {B::ebeneAngebenR3, B::geradeAngebenR3, B::kreisAngebenR3, B::kugelAngebenR3,
                          B::nEckAngebenR3, B::berechneSpurpunkteGeradeR3, B::berechneSpurpunkteEbeneR3,
                          B::berechneSpurGeradenR3, B::berechneNormalenVektorEbeneR3})
                ? 222
                : 444;
    // Only the horizontal position depends on the task; y is kept as it is.
    GroupBoxR3Ergebnisse->move(links, GroupBoxR3Ergebnisse->y());
    aufgabeEinrichten();
    // Labelled after aufgabeEinrichten, because that call sets the number of rows and columns;
    // labelling earlier would miss cells added by the resize.
    gitterBeschriftung::punkte(StringGridR3Punkte, QStringLiteral("P"));
    gitterBeschriftung::vektoren(StringGridR3Vektoren, QChar(u'v'), true);
}

// art works like two bits: 1 shows the first value grid, 2 the second, 3 both and 0 neither. Both
// grids are set on each call, so a later call with another art fully replaces an earlier one.
void TR3Tab::ergebnisGruppeZeigen(int art, const QString& caption)
{
    GroupBoxR3Ergebnisse->setTitle(caption);
    GroupBoxR3Ergebnisse->setVisible(true);
    StringGridR3Werte1->setVisible(art == 1 || art == 3);
    StringGridR3Werte2->setVisible(art == 2 || art == 3);
}

// Sets up results and point input together. anzahl counts points, not rows: 4 points give 5 rows,
// the first being the heading. The vector grid in the same group box is left alone, so a task can
// show both.
void TR3Tab::punkteGruppeZeigen(int art, const QString& caption, const QString& punkteCaption, int anzahl)
{
    ergebnisGruppeZeigen(art, caption);
    GroupBoxR3PunkteVektoren->setTitle(punkteCaption);
    StringGridR3Punkte->setRowCount(anzahl + 1);
    // Needs the new row count, so it has to stand after setRowCount.
    StringGridR3Punkte->hoeheAnZeilenAnpassen();
    zeigen({GroupBoxR3PunkteVektoren, StringGridR3Punkte}, true);
}

// spalten includes the caption column: 3 stands for two vectors, 5 for four. The group box is
// shared with the point grid, so when a task calls this after punkteGruppeZeigen, the title given
// here is the one that remains.
void TR3Tab::vektorGridZeigen(int spalten, const QString& caption)
{
    StringGridR3Vektoren->setColCount(spalten);
    for (int c = 0; c < spalten; ++c)
        StringGridR3Vektoren->setColumnWidth(c, 50);
    GroupBoxR3PunkteVektoren->setTitle(caption);
    zeigen({GroupBoxR3PunkteVektoren, StringGridR3Vektoren}, true);
}

void TR3Tab::gerade1PanelZeigen()
{
    eingabenR3GeradenZeigenVerstecken(1, gerade[0].punktRichtung->isChecked() ? A::vektoren : A::punkte);
    gerade[0].panel->setVisible(true);
    // The same panel serves lines and half-lines. The label is written both ways, so a caption
    // from an earlier task cannot linger.
    const bool halb = eineVon(berechnungR3, {B::berechnePunktHalbgeradeR3, B::berechneStreckeHalbGeradeR3,
                                             B::berechneKugelHalbGeradeR3});
    gerade[0].label->setText(halb ? QStringLiteral("Halbgerade") : QStringLiteral("Gerade"));
}

// Also runs the switch for sphere 1, so that the result groups match the input form;
// kugelPanelZeigen merely shows the panel and sets its label.
void TR3Tab::kugel1PanelZeigen()
{
    kugel[0].panel->setVisible(true);
    eingabenR3KugelZeigenVerstecken(1, kugelForm(1));
    kugel[0].label->setText(QStringLiteral("Kugel"));
}

// n counts from 1 to 3 and is turned into the index n - 1. An empty text keeps the label the panel
// already has, which the second and third plane rely on.
void TR3Tab::ebenePanelZeigen(int n, const QString& text)
{
    TEbenenEingabe& e = ebene[static_cast<std::size_t>(n - 1)];
    e.panel->setVisible(true);
    if (!text.isEmpty())
        e.label->setText(text);
}

// n is 1 or 2. The label is set in any case, because the same panel appears as "Gerade",
// "Halbgerade" or a numbered line depending on the task.
void TR3Tab::geradePanelZeigen(int n, const QString& text)
{
    TGeradenEingabe& g = gerade[static_cast<std::size_t>(n - 1)];
    g.panel->setVisible(true);
    g.label->setText(text);
}

// n is 1 or 2. The input form is not touched; the panel shows whichever form was last chosen for
// this sphere.
void TR3Tab::kugelPanelZeigen(int n, const QString& text)
{
    TKugelEingabe& k = kugel[static_cast<std::size_t>(n - 1)];
    k.panel->setVisible(true);
    k.label->setText(text);
}

// n is 1 or 2. As with the planes, an empty text leaves the label unchanged.
void TR3Tab::kreisPanelZeigen(int n, const QString& text)
{
    TKreisEingabe& k = kreis[static_cast<std::size_t>(n - 1)];
    k.panel->setVisible(true);
    if (!text.isEmpty())
        k.label->setText(text);
}

// One edit field serves as height of a spherical zone, edge length and shortening factor. Its
// caption is all that tells the user which one is meant, so each task using it has to pass its
// own. The value entered is not changed here.
void TR3Tab::faktorZeigen(const QString& text)
{
    LabeledEditR3FaktorPunkte->editLabel()->setText(text);
    LabeledEditR3FaktorPunkte->setVisible(true);
}

// Translates the radio buttons of plane n into the input form. Points are the fallback: they are
// returned when none of the three tested buttons is checked.
TEingabeArt TR3Tab::ebenenForm(int n) const
{
    const TEbenenEingabe& e = ebene[static_cast<std::size_t>(n - 1)];
    return e.koordinaten->isChecked() ? A::koord
           : e.vektoren->isChecked()  ? A::vektoren
           : e.hesse->isChecked()     ? A::hesse
                                      : A::punkte;
}

// The enumeration is shared with the planes, so the names are used loosely: A::vektoren means
// centre and radius, A::vektorPunkt centre and one point. Points alone are the fallback.
TEingabeArt TR3Tab::kugelForm(int n) const
{
    const TKugelEingabe& k = kugel[static_cast<std::size_t>(n - 1)];
    return k.koordinatenform->isChecked()    ? A::koord
           : k.mittelpunktsform->isChecked() ? A::vektoren
           : k.mittelpunktPunkt->isChecked() ? A::vektorPunkt
                                             : A::punkte;
}

// Shows what the current task needs. The cases mostly switch things on and rely on allesVerstecken
// having run before, as it does through aktivierenR3; called on its own, widgets of the previous
// task would stay. Captions of shared widgets have to be set anew by each task that uses them.
void TR3Tab::aufgabeEinrichten()
{
    // The captions hold umlauts, so they are read as UTF-8.
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    // Short form for showing the plane in coordinate, parameter and Hesse form; t completes the
    // captions, as in "Hesseform der Kreisebene".
    const auto formen = [this, &s](const char* t) { alleEbenenFormenZeigen(s(t)); };
    // Takes caption, number and letter in this order, while ergebnisPunkteR3Zeigen wants the
    // number first.
    const auto punkteErgebnis = [this, &s](const char* c, int n, const char* l) {
        ergebnisPunkteR3Zeigen(n, s(c), s(l));
    };
    const auto spannAuswahl = [this] {
        GroupBoxR3PunkteSpann->setVisible(true);
    };
    // Checking "Punkte" from a set-up arranges the tab once more, as its
    // handler does when it was not checked yet.
    const auto punkteWaehlen = [this] {
        // This test ends the recursion: the handler arranges the tab again and comes back here,
        // but by then the button is checked and the inner pass goes on at once.
        if (RadioButtonR3AuswahlPunkte->isChecked())
            return;
        RadioButtonR3AuswahlPunkte->setChecked(true);
        RadioButtonR3AuswahlPunkteClick();
    };
    // Set-up for triangle, parallelogram and kite. These use their own input and result groups, so
    // ergebnisGruppeZeigen is not called for them and the general result group stays hidden.
    const auto vieleck = [this, &s](const char* eingabe, QGroupBox* auswahl, const char* ergebnis, const char* ort) {
        GroupBoxR3Vieleck->setTitle(s(eingabe));
        zeigen({GroupBoxR3Vieleck, auswahl}, true);
        // Exactly one of the two grids is shown, as chosen by the radio button; both are set, so
        // no state from an earlier call survives.
        const bool punkte = RadioButtonR3VieleckPunkte->isChecked();
        StringGridR3VieleckPunkte->setVisible(punkte);
        StringGridR3VieleckVektoren->setVisible(!punkte);
        GroupBoxR3ErgebnisseVieleck->setTitle(s(ergebnis));
        GroupBoxR3ErgebnisseVieleck->setVisible(true);
        // Overwrites the heading of column 1, the position vector, with the corner it stands for:
        // A for triangle and parallelogram, B for the kite. The arguments are column, then row.
        StringGridR3VieleckVektoren->setCells(1, 0, s(ort));
    };
    // There is no default branch, so a compiler that warns about missing enumerators can point to
    // a new task without a set-up.
    switch (berechnungR3) {
    case B::ebeneAngebenR3:
        ebenePanelZeigen(1, s("Ebene"));
        ergebnisGruppeZeigen(0, s("Ebenenumwandlung/Ebene durch drei Punkte"));
        // For this task the switch also selects the result forms, so it has to run even though the
        // input form itself has not changed. With coordinates as input, for example, it shows
        // parameter and Hesse form.
        eingabenR3EbenenZeigenVerstecken(1, ebenenForm(1));
        break;
    case B::ebeneDurchZweiGeradenAngebenR3:
        ergebnisGruppeZeigen(0, s("Ergebnis (Ebene durch 2 Geraden)"));
        geradePanelZeigen(1, s("1. Gerade"));
        geradePanelZeigen(2, s("2. Gerade"));
        formen("der Ebene");
        break;
    case B::ebeneDurchPunktGeradeAngebenR3:
        punkteGruppeZeigen(0, s("Ergebnis (Ebene durch Punkt und Gerade)"), s("Punkt"), 1);
        geradePanelZeigen(1, s("Gerade"));
        formen("der Ebene");
        break;
    // The result group is titled first and the panel shown second. With two points as input, the
    // switch called by gerade1PanelZeigen replaces "Ergebnis" by the longer title.
    case B::geradeAngebenR3:
        ergebnisGruppeZeigen(0, s("Ergebnis"));
        gerade1PanelZeigen();
        break;
    case B::kreisAngebenR3:
        kreisPanelZeigen(1, s("Kreis"));
        ergebnisGruppeZeigen(1, s("Ergebnis (Kreis mit zugehöriger Ebene)"));
        GroupBoxR3ErgebnisEbeneKoordinaten->setVisible(true);
        // One result row for the centre, so the grid gets two rows with its heading.
        punkteErgebnis("Kreismittelpunkt", 1, "M");
        formen("der Kreisebene");
        break;
    // Which results appear, coordinates or centre, is decided by the sphere switch that
    // kugel1PanelZeigen runs.
    case B::kugelAngebenR3:
        ergebnisGruppeZeigen(3, s("Ergebnis Kugel"));
        kugel1PanelZeigen();
        break;
    case B::tangentialPolarEbeneR3:
        punkteGruppeZeigen(3, s("Ergebnis (Tangential- bzw. Polarebene an eine Kugel)"), s("Punkt"), 1);
        kugelPanelZeigen(1, s("Kugel"));
        formen("der Ebene");
        break;
    case B::tangentialEbeneR3:
        punkteGruppeZeigen(3, s("Ergebnis (Tangentialebene in einem Kugelpunkt)"), s("Punkt"), 1);
        kugelPanelZeigen(1, s("Kugel"));
        formen("der Ebene");
        break;
    // The three tasks take the same input, a sphere and a point; the zone needs a height as well.
    case B::kugelSegmentAngebenR3:
    case B::KugelSektorAngebenR3:
    case B::kugelZoneAngebenR3:
        punkteGruppeZeigen(3, s("Ergebnis"), s("Punkt"), 1);
        kugel1PanelZeigen();
        if (berechnungR3 == B::kugelZoneAngebenR3)
            faktorZeigen(s("Höhe der Kugelzone"));
        break;
    case B::nEckAngebenR3:
        PanelR3Neck->setVisible(true);
        ergebnisGruppeZeigen(3, s("Ergebnis (n-Eck mit zugehöriger Ebene)"));
        formen("der Ebene mit n-Eck");
        break;
    // The solid is given by its centre and edge length; the kind of solid comes from the selection
    // group shown below.
    case B::platonischAngebenR3:
        punkteGruppeZeigen(1, s("Ergebnis (Platonischer Körper)"), s("Mittelpunkt"), 1);
        faktorZeigen(s("Seitenlänge"));
        zeigen({GroupBoxAuswahlPlatonisch, GroupBoxPlatonischZeichnenAuswahl}, true);
        break;
    case B::kegelAngebenR3:
        kreisPanelZeigen(1, s("Kegelgrundkreis"));
        punkteGruppeZeigen(3, s("Ergebnis (Ebene mit Grundkreis des Kegels)"), s("Spitze"), 1);
        formen("der Kreisebene");
        punkteErgebnis("Kreismittelpunkt", 1, "M");
        break;
    case B::kegelStumpfAngebenR3:
        kreisPanelZeigen(1, s("Kegelstumpfgrundkreis"));
        punkteGruppeZeigen(3, s("Ergebnis (Ebene mit Grundkreis des Kegelstumpfes)"), s("Kegelspitze"), 1);
        faktorZeigen(s("0 < Kürzungsfaktor der Höhe < 1"));
        formen("der Kreisebene");
        punkteErgebnis("Kreismittelpunkt", 1, "M");
        break;
    case B::zylinderAngebenR3:
        kreisPanelZeigen(1, s("Zylindergrundkreis"));
        ergebnisGruppeZeigen(3, s("Ergebnis (Ebene mit Grundkreis des Zylinders)"));
        // Two columns, one of them for captions, leave room for the single displacement vector.
        vektorGridZeigen(2, s("Verschiebevektor"));
        formen("der Grundkreisebene");
        punkteErgebnis("Kreismittelpunkt", 1, "M");
        break;
    case B::prismaDreieckAngebenR3:
        punkteGruppeZeigen(3, s("Ergebnis (Ebene mit Grundfläche des Prismas)"), s("Punkte/Vektor"), 3);
        spannAuswahl();
        punkteWaehlen();
        // This task mixes three points with one vector, so the point grid and the vector grid are
        // visible in the same group box.
        vektorGridZeigen(2, s("Punkte/Vektor"));
        formen("der Grundebene");
        break;
    case B::prismaDreieckSpannAngebenR3:
    case B::prismaParallelogrammAngebenR3:
        ergebnisGruppeZeigen(3, s("Ergebnis (Ebene mit Grundfläche des Prismas)"));
        // The switch between points and spanning vectors is offered for the triangle only; for a
        // parallelogram there is no variant by points here.
        if (berechnungR3 == B::prismaDreieckSpannAngebenR3)
            spannAuswahl();
        // Five columns are four vectors besides the captions. No point grid is shown, so the whole
        // prism is described by vectors.
        vektorGridZeigen(5, s("Vektoren"));
        formen("der Grundebene");
        break;
    case B::pyramideDreieckAngebenR3:
        // Four points, since a pyramid on a triangle has four corners; the grid gets five rows.
        punkteGruppeZeigen(3, s("Ergebnis (Ebene mit Grundfläche der Pyramide)"), s("Punkte"), 4);
        punkteWaehlen();
        spannAuswahl();
        formen("der Grundebene");
        break;
    case B::pyramideDreieckSpannAngebenR3:
    case B::pyramideParallelogrammAngebenR3:
        punkteGruppeZeigen(3, s("Ergebnis (Ebene mit Grundfläche der Pyramide)"), s("Punkt"), 1);
        if (berechnungR3 == B::pyramideDreieckSpannAngebenR3)
            spannAuswahl();
        // Four columns hold three vectors; together with the one point they describe the pyramid.
        // The title "Vektoren" replaces the "Punkt" set just before.
        vektorGridZeigen(4, s("Vektoren"));
        formen("der Grundebene");
        break;
    case B::pyramidenStumpfDreieckAngebenR3:
        punkteGruppeZeigen(3, s("Ergebnis (Ebene mit Grundfläche des Pyramidenstumpfes)"), s("Punkte"), 4);
        punkteWaehlen();
        spannAuswahl();
        formen("der Grundebene");
        faktorZeigen(s("0 < Kürzungsfaktor der Höhe < 1"));
        break;
    case B::pyramidenStumpfDreieckSpannAngebenR3:
    case B::pyramidenStumpfParallelogrammAngebenR3:
        punkteGruppeZeigen(3, s("Ergebnis (Ebene mit Grundfläche des Pyramidenstumpfes)"), s("Punkt"), 1);
        if (berechnungR3 == B::pyramidenStumpfDreieckSpannAngebenR3)
            spannAuswahl();
        vektorGridZeigen(4, s("Vektoren"));
        formen("der Grundebene");
        faktorZeigen(s("0 < Kürzungsfaktor der Höhe < 1"));
        break;
    case B::berechneZweiPunkteR3:
        punkteGruppeZeigen(1, s("Ergebnis (Abstand von zwei Punkten)"), s("Punkte"), 2);
        break;
    case B::berechnePunktStreckeR3:
        // Three input points: the single point and the two ends of the segment. The result has two
        // rows for the ends of the shortest connection.
        punkteGruppeZeigen(1, s("Ergebnis (Lage von Punkt und Strecke)"), s("Punkte"), 3);
        punkteErgebnis("Abstandsstrecke", 2, "S");
        break;
    case B::berechnePunktKreisR3:
        kreis[0].panel->setVisible(true);
        punkteGruppeZeigen(1, s("Ergebnis (Lage von Punkt und Kreis und Angabe der Ebene, in welcher der Kreis liegt)"),
                           s("Punkt"), 1);
        formen("der Kreisebene");
        punkteErgebnis("Kreismittelpunkt - Abstandspunkt", 2, "MS");
        break;
    case B::berechnePunktKugelR3:
        punkteGruppeZeigen(3, s("Ergebnis (Lage von Punkt und Kugel)"), s("Punkt"), 1);
        punkteErgebnis("Kugelmittelpunkt - Abstandspunkt", 2, "MS");
        kugel1PanelZeigen();
        break;
    case B::berechnePunktHalbgeradeR3:
        punkteGruppeZeigen(1, s("Ergebnis (Abstand von Punkt und Halbgerade)"), s("Punkt"), 1);
        gerade1PanelZeigen();
        punkteErgebnis("Abstandsstrecke", 2, "S");
        break;
    case B::berechnePunktGeradeR3:
        punkteGruppeZeigen(1, s("Ergebnis (Abstand von Punkt und Gerade)"), s("Punkt"), 1);
        gerade1PanelZeigen();
        punkteErgebnis("Lotstrecke", 2, "L");
        break;
    case B::berechnePunktEbeneR3:
        punkteGruppeZeigen(1, s("Ergebnis (Abstand von Punkt und Ebene)"), s("Punkt"), 1);
        ebenePanelZeigen(1, s("Ebene"));
        punkteErgebnis("Lotstrecke", 2, "L");
        break;
    case B::berechneZweiStreckenR3:
        // Two rows per segment, hence four points.
        punkteGruppeZeigen(0, s("Ergebnis (Schnitt von zwei Strecken)"), s("Strecken"), 4);
        punkteErgebnis("Schnittpunkte", 1, "S");
        break;
    case B::berechneStreckeKreisR3:
        kreisPanelZeigen(1, s("Kreis"));
        punkteGruppeZeigen(1, s("Ergebnis (Schnitt von Strecke und Kreis und Angabe der Ebene, in welcher der Kreis liegt)"),
                           s("Strecke"), 2);
        formen("der Kreisebene");
        // Three rows: the centre and up to two intersections, since a segment and a circle can
        // meet in two points at most unless they coincide in part, which a straight segment cannot
        // do.
        punkteErgebnis("Mittelpunkt - Schnittpunkt/e", 3, "MS");
        break;
    case B::berechneStreckeKugelR3:
        punkteGruppeZeigen(3, s("Ergebnis (Schnitt von Strecke und Kugel)"), s("Strecke"), 2);
        punkteErgebnis("Schnittpunkt/e", 2, "S");
        kugelPanelZeigen(1, s("Kugel"));
        break;
    case B::berechneStreckeHalbGeradeR3:
        punkteGruppeZeigen(0, s("Ergebnis (Schnitt von Strecke und Halbgerade)"), s("Strecke"), 2);
        gerade1PanelZeigen();
        punkteErgebnis("Schnittpunkte", 1, "S");
        break;
    case B::berechneStreckeGeradeR3:
        punkteGruppeZeigen(0, s("Ergebnis (Schnitt von Strecke und Gerade)"), s("Strecke"), 2);
        gerade1PanelZeigen();
        punkteErgebnis("Schnittpunkte", 1, "S");
        break;
    case B::berechneStreckeEbeneR3:
        punkteGruppeZeigen(0, s("Ergebnis (Schnitt von Strecke und Ebene)"), s("Strecke"), 2);
        ebenePanelZeigen(1, s("Ebene"));
        punkteErgebnis("Schnittpunkt", 1, "S");
        break;
    case B::berechneZweiKreiseR3:
        ergebnisGruppeZeigen(0, s("Ergebnis (Schnitt zweier Kreise)"));
        kreisPanelZeigen(1, s("1. Kreis"));
        kreisPanelZeigen(2, s("2. Kreis"));
        punkteErgebnis("Schnittpunkte", 2, "S");
        break;
    case B::berechneKreisKugelR3:
        // The circle is entered in the second circle panel, while the sphere uses the first sphere
        // panel. The tasks of a circle with a line or plane use the second circle panel too.
        kreisPanelZeigen(2, s("Kreis"));
        ergebnisGruppeZeigen(3, s("Ergebnis (Schnitt von Kreis und Kugel und Angabe der Ebene, in welcher der Kreis liegt)"));
        punkteErgebnis("Mittelpunkt - Schnittpunkt/e", 3, "MS");
        formen("der Kreisebene");
        kugelPanelZeigen(1, s("Kugel"));
        break;
    // The three tasks differ in the partner of the circle: a plane goes into plane panel 1, a line
    // or half-line into line panel 1. The result layout is the same for all three.
    case B::berechneKreisHalbgeradeR3:
    case B::berechneKreisGeradeR3:
    case B::berechneKreisEbeneR3: {
        const bool halb = berechnungR3 == B::berechneKreisHalbgeradeR3;
        const bool eben = berechnungR3 == B::berechneKreisEbeneR3;
        kreisPanelZeigen(2, s("Kreis"));
        ergebnisGruppeZeigen(1, halb   ? s("Ergebnis (Schnitt von Kreis und Halbgerade und Angabe der Ebene, in welcher der Kreis liegt)")
                                : eben ? s("Ergebnis (Schnitt von Kreis und Ebene und Angabe der Ebene, in welcher der Kreis liegt)")
                                       : s("Ergebnis (Schnitt von Kreis und Gerade und Angabe der Ebene, in welcher der Kreis liegt)"));
        formen("der Kreisebene");
        punkteErgebnis("Mittelpunkt - Schnittpunkt/e", 3, "MS");
        if (eben)
            ebenePanelZeigen(1, s("Ebene"));
        else
            geradePanelZeigen(1, halb ? s("Halbgerade") : s("Gerade"));
        break;
    }
    case B::berechneZweiKugelnR3:
        ergebnisGruppeZeigen(1, s("Ergebnis (Ebene mit Schnittkreis der zwei Kugeln/Berührebene)"));
        kugelPanelZeigen(1, s("1. Kugel"));
        kugelPanelZeigen(2, s("2. Kugel"));
        formen("der Ebene des Schnittkreises");
        punkteErgebnis("Kreismittelpunkt", 1, "M");
        break;
    // The sphere uses its second panel, the line its first. gerade1PanelZeigen is needed here
    // because it labels the panel as line or half-line and sets up the parameter form for input by
    // two points.
    case B::berechneKugelHalbGeradeR3:
    case B::berechneKugelGeradeR3:
        ergebnisGruppeZeigen(3, berechnungR3 == B::berechneKugelGeradeR3 ? s("Ergebnis (Schnitt von Gerade und Kugel)")
                                                                         : s("Ergebnis (Schnitt von Halbgerade und Kugel)"));
        kugelPanelZeigen(2, s("Kugel"));
        gerade1PanelZeigen();
        punkteErgebnis("Schnittpunkt/e", 2, "S");
        break;
    case B::berechneKugelEbeneR3:
        ergebnisGruppeZeigen(3, s("Ergebnis (Schnitt von Ebene und Kugel)"));
        ebenePanelZeigen(1, s("Ebene"));
        kugelPanelZeigen(2, s("Kugel"));
        punkteErgebnis("Kreismittelpunkt", 1, "M");
        break;
    // The cone has its own panel. The two point rows are for the cutting points with the base
    // circle, and the three plane forms describe the plane of that circle.
    case B::berechneKegelEbeneR3:
        ergebnisGruppeZeigen(3, s("Ergebnis (Schnitt von Ebene und Kegel - Gleichung der Grundkreisebene)"));
        ebenePanelZeigen(1, s("Ebene"));
        PanelR3Kegel->setVisible(true);
        punkteErgebnis("Schnittpunkte mit dem Grundkreis", 2, "S");
        formen("der Kreisebene");
        break;
    case B::berechneZweiHalbgeradenR3:
        ergebnisGruppeZeigen(1, s("Ergebnis (von zwei Halbgeraden)"));
        geradePanelZeigen(1, s("1. Halbgerade"));
        geradePanelZeigen(2, s("2. Halbgerade"));
        punkteErgebnis("Schnittpunkt", 1, "S");
        break;
    case B::berechneHalbGeradeGeradeR3:
        ergebnisGruppeZeigen(1, s("Ergebnis (von zwei Halbgeraden)"));
        geradePanelZeigen(1, s("Halbgerade"));
        geradePanelZeigen(2, s("Gerade"));
        punkteErgebnis("Schnittpunkt", 1, "S");
        break;
    case B::berechneHalbGeradeEbeneR3:
        ergebnisGruppeZeigen(1, s("Ergebnis (von Halbgerade und Ebene)"));
        ebenePanelZeigen(1, s("Ebene"));
        geradePanelZeigen(2, s("Halbgerade"));
        punkteErgebnis("Schnittpunkt/e", 1, "S");
        break;
    case B::berechneZweiGeradenR3:
        ergebnisGruppeZeigen(1, s("Ergebnis (von zwei Geraden)"));
        geradePanelZeigen(1, s("1. Gerade"));
        geradePanelZeigen(2, s("2. Gerade"));
        punkteErgebnis("Schnittpunkt/e", 1, "S");
        // Two of the groups for trace lines are borrowed for the two angle bisectors. Because they
        // are retitled here, berechneSpurGeradenR3 has to set its own titles again.
        GroupBoxR3Schnittxy->setTitle(s("1. Halbierende (blaugrün)"));
        GroupBoxR3Schnittxz->setTitle(s("2. Halbierende (braun)"));
        GroupBoxR3Winkelhalbierende->setTitle(s("Winkelhalbierende"));
        zeigen({GroupBoxR3Schnittxy, GroupBoxR3Schnittxz, GroupBoxR3Winkelhalbierende}, true);
        // The bisectors are what this task is about: drawn unless the user
        // chooses otherwise.
        RadioButtonR3WinkelhalbierendeZeichnen->setChecked(true);
        break;
    case B::berechneGeradeEbeneR3:
        ergebnisGruppeZeigen(1, s("Ergebnis (von Gerade und Ebene)"));
        ebenePanelZeigen(1, s("Ebene"));
        geradePanelZeigen(2, s("Gerade"));
        punkteErgebnis("Schnittpunkt/e", 1, "S");
        break;
    case B::berechneSpurpunkteGeradeR3:
        ergebnisGruppeZeigen(0, s("Ergebnis (Spurpunkte einer Geraden)"));
        geradePanelZeigen(1, s("Gerade"));
        // Up to three rows, one for each coordinate plane the line can cross.
        punkteErgebnis("Spurpunkt/e", 3, "S");
        break;
    case B::berechneZweiEbenenR3:
        ergebnisGruppeZeigen(1, s("Ergebnis (von zwei Ebenen)"));
        ebenePanelZeigen(1, s("1. Ebene"));
        // The empty text keeps the label the panel already carries.
        ebenePanelZeigen(2, QString());
        // Two vectors, position and direction, for the line in which the planes meet.
        ergebnisVektorenR3Zeigen(2, s("Schnittgerade der Ebenen"), QChar(u'R'), true);
        GroupBoxR3ErgebnisEbeneKoordinaten->setVisible(true);
        // This grid is otherwise cut down to three columns by hesseZeigen. The bisecting plane is
        // shown in parameter form and needs four: captions, position vector and two directions.
        // New captions are due after the resize.
        StringGridR3ERgebnisVektoren2->setColCount(4);
        gitterBeschriftung::vektoren(StringGridR3ERgebnisVektoren2, QChar(u'R'), true);
        GroupBoxR3ErgebnisVektoren2->setTitle(s("Parameterform Winkelh."));
        GroupBoxR3ErgebnisVektoren2->setVisible(true);
        GroupBoxR3Winkelhalbierende->setTitle(s("Winkelhalb. Ebene"));
        zeigen({GroupBoxR3Winkelhalbierende, GroupBoxR3WinkelhalbierendeAuswahl}, true);
        // The bisecting plane starts undrawn, as at the program's start.
        RadioButtonR3WinkelhalbierendeNichtZeichnen->setChecked(true);
        break;
    case B::berechneDreiEbenenR3:
        ergebnisGruppeZeigen(0, s("Ergebnis (Schnitt von drei Ebenen)"));
        ebenePanelZeigen(1, s("1. Ebene"));
        ebenePanelZeigen(2, QString());
        ebenePanelZeigen(3, QString());
        // Three planes can meet in a line or in a single point, so the set-up provides room for
        // both results.
        ergebnisVektorenR3Zeigen(2, s("Schnittgerade der Ebenen"), QChar(u'R'), true);
        punkteErgebnis("Schnittpunkt/e", 1, "S");
        break;
    case B::berechneSpurpunkteEbeneR3:
        ergebnisGruppeZeigen(0, s("Ergebnis (Spurpunkte einer Ebene)"));
        ebenePanelZeigen(1, s("Ebene"));
        punkteErgebnis("Spurpunkt/e", 3, "S");
        break;
    case B::berechneSpurGeradenR3:
        ergebnisGruppeZeigen(0, s("Spurgeraden einer Ebene"));
        ebenePanelZeigen(1, s("Ebene"));
        // The titles have to be written here each time, as the task with two lines uses the first
        // two groups for its bisectors.
        GroupBoxR3Schnittxy->setTitle(s("Gerade in x-y-Ebene (rot)"));
        GroupBoxR3Schnittxz->setTitle(s("Gerade in x-z-Ebene (fuchsia)"));
        GroupBoxR3Schnittyz->setTitle(s("Gerade in y-z-Ebene (braun) "));
        zeigen({GroupBoxR3Schnittxy, GroupBoxR3Schnittxz, GroupBoxR3Schnittyz}, true);
        break;
    case B::berechneVektorProduktR3:
        ergebnisGruppeZeigen(0, s("Ergebnis (Vektorprodukt zweier Vektoren)"));
        vektorGridZeigen(3, s("Vektoren"));
        ergebnisVektorenR3Zeigen(1, s("Vektorprodukt"), QChar(u'v'), true);
        break;
    case B::berechneSpatproduktR3:
        // Places the result in the second value grid; art 2 hides the first.
        ergebnisGruppeZeigen(2, s("Ergebnis (Spatprodukt dreier Vektoren)"));
        vektorGridZeigen(4, s("Vektoren"));
        break;
    case B::berechneVektorenR3:
        ergebnisGruppeZeigen(0, s("Ergebnis (Länge, Skalarprodukt, Winkel von/zwischen zwei Vektoren)"));
        vektorGridZeigen(3, s("Vektoren"));
        break;
    case B::berechneLinearkombinationDreiR3:
    case B::berechneLinearKombinationVierR3: {
        // Four vectors need five columns, three need four. With three vectors the combination is
        // tested against the zero vector, with four against v4, as the titles say.
        const bool vier = berechnungR3 == B::berechneLinearKombinationVierR3;
        ergebnisGruppeZeigen(0, vier ? s("Ergebnis (Linearkombination a*v1+b*v2+c*v3=v4)")
                                     : s("Ergebnis (Linearkombination a*v1+b*v2+c*v3=0)"));
        vektorGridZeigen(vier ? 5 : 4, s("Vektoren"));
        // The last argument is false because the rows hold coefficients, not x, y and z
        // components.
        ergebnisVektorenR3Zeigen(1, s("Koeffizienten der/einer Linearkombination"), QChar(u'v'), false);
        break;
    }
    case B::berechneNormalenVektorEbeneR3:
        ebenePanelZeigen(1, s("Ebene"));
        LabeledEditNormalenVektorR3->setVisible(true);
        ergebnisGruppeZeigen(0, s("Ergebnis (Normalenvektor einer Ebene)"));
        ergebnisVektorenR3Zeigen(1, s("Normalenvektor"), QChar(u'v'), true);
        break;
    case B::berechneDreieckR3:
        vieleck("Eingabe Dreieck", GroupBoxR3DreieckAuswahl, "Ergebnisse Dreieck", "Ort (A)");
        break;
    case B::berechneParallelogrammR3:
        vieleck("Eingabe Parallelogramm", GroupBoxR3ViereckAuswahl, "Ergebnisse Parallelogramm", "Ort (A)");
        // The check box is shared by parallelogram and kite. Each sets its own text, since the
        // kite does not have the line in every case.
        CheckBoxR3ViereckMittelparallelen->setText(s("Mittelparallele"));
        break;
    case B::berechneDrachenR3:
        vieleck("Eingabe Drachen", GroupBoxR3ViereckAuswahl, "Ergebnisse Drachen", "Ort (B)");
        CheckBoxR3ViereckMittelparallelen->setText(s("Mittelparallele, falls vorh."));
        break;
    // Leaves the tab empty, as the clean-up before has hidden everything.
    case B::keineBerechnungR3:
        break;
    }
}

// First labelling of all grids by kind. It sets captions only; switches and task set-ups that
// resize a grid or change its form label it again.
void TR3Tab::alleStringGridR3Init()
{
    for (TStringGrid* g : {ebene[0].koordinatenGrid, ebene[1].koordinatenGrid, ebene[2].koordinatenGrid,
                           StringGridR3ErgebnisEbeneKoordinaten, kugel[0].koordinatenGrid, kugel[1].koordinatenGrid,
                           StringGridR3ErgebnisKugelKoordinaten})
        gitterBeschriftung::koordinaten(g);
    // The letters tell the grids apart in the display; planes 2 and 3 share Q. The switches repeat
    // the letters C, D, K and L when they relabel spheres and circles, so a change here has to be
    // made there as well.
    const std::pair<TStringGrid*, const char*> punkte[] = {
        {ebene[0].punkteGrid, "E"}, {ebene[1].punkteGrid, "Q"},  {ebene[2].punkteGrid, "Q"},
        {kugel[0].punkteGrid, "C"}, {kugel[1].punkteGrid, "D"},  {gerade[0].punkteGrid, "G"},
        {gerade[1].punkteGrid, "H"}, {StringGridR3VieleckPunkte, "A"}, {StringGridR3Punkte, "P"},
        {kreis[0].punkteGrid, "K"}, {kreis[1].punkteGrid, "L"}, {StringGridR3NeckPunkt, "P"}};
    for (const auto& [g, b] : punkte)
        gitterBeschriftung::punkte(g, QString::fromLatin1(b));
    for (const TEbenenEingabe& e : ebene)
        gitterBeschriftung::vektoren(e.vektorenGrid, QChar(u'R'), true);
    for (TStringGrid* g : {StringGridR3ERgebnisVektoren2, gerade[0].vektorenGrid, gerade[1].vektorenGrid,
                           StringGridR3Schnittxy, StringGridR3Schnittxz, StringGridR3Schnittyz})
        gitterBeschriftung::vektoren(g, QChar(u'R'), true);
    gitterBeschriftung::vektoren(StringGridR3VieleckVektoren, QChar(u'S'), true);
    // N fits the starting form with a normal vector. The switches for circle and n-gon change it
    // to V when the vector is a direction.
    for (TStringGrid* g : {kreis[0].vektorenGrid, kreis[1].vektorenGrid, StringGridR3NeckVektoren})
        gitterBeschriftung::vektoren(g, QChar(u'N'), true);
    gitterBeschriftung::vektoren(StringGridR3Vektoren, QChar(u'v'), true);
    for (TStringGrid* g : {StringGridR3KegelMittelpunkt, kugel[0].mittelpunktGrid, kugel[1].mittelpunktGrid,
                           kreis[0].mittelpunktGrid, kreis[1].mittelpunktGrid, StringGridR3NeckMittelpunkt})
        gitterBeschriftung::mittelpunkt(g);
    // Starting captions only; ergebnisPunkteR3Zeigen and ergebnisVektorenR3Zeigen replace them to
    // suit the task.
    gitterBeschriftung::punkte(StringGridR3ErgebnisPunkte, QStringLiteral("S"));
    gitterBeschriftung::vektoren(StringGridR3ErgebnisVektoren1, QChar(u'R'), true);
}

// ---- Input-form switches ----

void TR3Tab::ebeneEingabenVerstecken(int n)
{
    // Hides the inputs of all forms, so that the switch needs to show just the chosen one.
    const TEbenenEingabe& e = ebene[static_cast<std::size_t>(n - 1)];
    zeigen({e.koordinatenLabel, e.koordinatenGrid, e.vektorenLabel, e.vektorenGrid, e.punkteLabel, e.punkteGrid}, false);
}

void TR3Tab::geradeEingabenVerstecken(int n)
{
    const TGeradenEingabe& g = gerade[static_cast<std::size_t>(n - 1)];
    zeigen({g.vektorenLabel, g.vektorenGrid, g.punkteLabel, g.punkteGrid}, false);
}

void TR3Tab::kugelEingabenVerstecken(int n)
{
    const TKugelEingabe& k = kugel[static_cast<std::size_t>(n - 1)];
    zeigen({k.koordinatenLabel, k.koordinatenGrid, k.mittelpunktLabel, k.mittelpunktGrid, k.radius, k.punkteLabel,
            k.punkteGrid},
           false);
}

void TR3Tab::kreisEingabenVerstecken(int n)
{
    const TKreisEingabe& k = kreis[static_cast<std::size_t>(n - 1)];
    zeigen({k.mittelpunktLabel, k.mittelpunktGrid, k.radius, k.punkteLabel, k.punkteGrid, k.vektorenLabel, k.vektorenGrid},
           false);
}

// Hides only what differs between the two forms. Centre and vector grid are used by both and stay
// visible; the switch merely changes the vector's caption.
void TR3Tab::neckEingabenVerstecken()
{
    zeigen({LabeledEditR3NeckSeite, LabelR3NeckPunkt, StringGridR3NeckPunkt}, false);
}

// Changes the input form of a plane in two steps: it exchanges the input widgets, and for plane 1
// of ebeneAngebenR3 it also selects which result forms are shown. In other tasks the result groups
// stay as the task set them up.
void TR3Tab::eingabenR3EbenenZeigenVerstecken(int ebenenNummer, TEingabeArt art)
{
    // Results computed from the previous form would no longer match the visible input, so they are
    // cleared first.
    objekteR3Loeschen();
    ebeneEingabenVerstecken(ebenenNummer);
    TEbenenEingabe& e = ebene[static_cast<std::size_t>(ebenenNummer - 1)];
    switch (art) {
    case A::koord:
        zeigen({e.koordinatenLabel, e.koordinatenGrid}, true);
        break;
    case A::vektoren:
    case A::hesse: {
        const bool hesse = art == A::hesse;
        e.vektorenLabel->setText(hesse ? QStringLiteral("Hesse-Form") : QStringLiteral("Parameterform"));
        // Hesse form takes captions, position vector and normal, three columns; parameter form has
        // a second direction and takes four. Both share one grid, so size, widths and captions are
        // set on each change.
        e.vektorenGrid->setColCount(hesse ? 3 : 4);
        for (int c = 0; c < e.vektorenGrid->colCount(); ++c)
            e.vektorenGrid->setColumnWidth(c, 50);
        gitterBeschriftung::vektoren(e.vektorenGrid, hesse ? QChar(u'H') : QChar(u'R'), true);
        zeigen({e.vektorenLabel, e.vektorenGrid}, true);
        break;
    }
    // Takes points and any form not named above.
    default:
        zeigen({e.punkteLabel, e.punkteGrid}, true);
        break;
    }
    if (ebenenNummer != 1 || berechnungR3 != B::ebeneAngebenR3)
        return;
    // Shows the forms the user has not entered: coordinates lead to parameter and Hesse form,
    // parameter form to coordinates and Hesse form, Hesse form to coordinates and parameter form.
    // Three points lead to all three.
    switch (art) {
    case A::koord:
        GroupBoxR3ErgebnisEbeneKoordinaten->setVisible(false);
        ergebnisVektorenR3Zeigen(3, QStringLiteral("Parameterform der Ebene"), QChar(u'R'), true);
        hesseZeigen(QStringLiteral("Hesseform der Ebene"));
        break;
    case A::vektoren:
        GroupBoxR3ErgebnisEbeneKoordinaten->setVisible(true);
        GroupBoxR3ErgebnisVektoren1->setVisible(false);
        hesseZeigen(QStringLiteral("Hesseform der Ebene"));
        break;
    case A::hesse:
        GroupBoxR3ErgebnisEbeneKoordinaten->setVisible(true);
        ergebnisVektorenR3Zeigen(3, QStringLiteral("Parameterform der Ebene"), QChar(u'R'), true);
        GroupBoxR3ErgebnisVektoren2->setVisible(false);
        break;
    default:
        GroupBoxR3ErgebnisEbeneKoordinaten->setVisible(true);
        ergebnisVektorenR3Zeigen(3, QStringLiteral("Parameterform der Ebene"), QChar(u'R'), true);
        hesseZeigen(QStringLiteral("Hesseform der Ebene"));
        break;
    }
}

void TR3Tab::eingabenR3GeradenZeigenVerstecken(int geradenNummer, TEingabeArt art)
{
    objekteR3Loeschen();
    geradeEingabenVerstecken(geradenNummer);
    const TGeradenEingabe& g = gerade[static_cast<std::size_t>(geradenNummer - 1)];
    const bool vektoren = art == A::vektoren;
    zeigen({g.vektorenLabel, g.vektorenGrid}, vektoren);
    zeigen({g.punkteLabel, g.punkteGrid}, !vektoren);
    // The listed tasks leave the first vector result group free for the line. In others it holds
    // something else, such as the plane of the circle in berechneKreisGeradeR3, and must not be
    // changed here.
    const bool ausgabe = geradenNummer == 1 &&
                         eineVon(berechnungR3, {B::geradeAngebenR3, B::berechnePunktHalbgeradeR3, B::berechnePunktGeradeR3,
                                                B::berechneStreckeHalbGeradeR3, B::berechneStreckeGeradeR3,
                                                B::berechneKugelHalbGeradeR3, B::berechneKugelGeradeR3});
    if (!ausgabe)
        return;
    const bool eineGerade = berechnungR3 == B::geradeAngebenR3;
    if (vektoren) {
        // The line was entered in this very form, so repeating it as a result would tell nothing
        // new.
        GroupBoxR3ErgebnisVektoren1->setVisible(false);
        if (eineGerade)
            GroupBoxR3Ergebnisse->setTitle(QStringLiteral("Ergebnis"));
    } else {
        ergebnisVektorenR3Zeigen(2, QStringLiteral("Punkt-Richtungsform der Geraden"), QChar(u'R'), true);
        if (eineGerade)
            GroupBoxR3Ergebnisse->setTitle(QStringLiteral("Ergebnis (Gerade in Punkt-Richtungs-Form)"));
    }
}

// Exchanges the inputs of a sphere; for sphere 1 in three of the tasks it also decides whether
// centre and coordinate form appear as results.
void TR3Tab::eingabenR3KugelZeigenVerstecken(int kugelNummer, TEingabeArt art)
{
    objekteR3Loeschen();
    kugelEingabenVerstecken(kugelNummer);
    const TKugelEingabe& k = kugel[static_cast<std::size_t>(kugelNummer - 1)];
    // Has to agree with the letters given in alleStringGridR3Init.
    const QString buchstabe = kugelNummer == 1 ? QStringLiteral("C") : QStringLiteral("D");
    switch (art) {
    case A::koord:
        zeigen({k.koordinatenLabel, k.koordinatenGrid}, true);
        break;
    case A::vektoren:
        zeigen({k.mittelpunktLabel, k.mittelpunktGrid, k.radius}, true);
        break;
    default: {
        // Four points fix a sphere, giving five rows with the heading. With a known centre one
        // point is enough, giving two rows, and the centre grid is shown as well.
        const bool vier = art == A::punkte;
        if (!vier)
            zeigen({k.mittelpunktLabel, k.mittelpunktGrid}, true);
        k.punkteGrid->setRowCount(vier ? 5 : 2);
        k.punkteGrid->hoeheAnZeilenAnpassen();
        gitterBeschriftung::punkte(k.punkteGrid, buchstabe);
        zeigen({k.punkteLabel, k.punkteGrid}, true);
        break;
    }
    }
    if (kugelNummer != 1 || !eineVon(berechnungR3, {B::kugelAngebenR3, B::berechnePunktKugelR3, B::berechneStreckeKugelR3}))
        return;
    const auto mittelpunktZeigen = [this] { ergebnisPunkteR3Zeigen(1, QStringLiteral("Kugelmittelpunkt"), QStringLiteral("M")); };
    // Leaves out what was entered: coordinates as input give the centre as result, centre and
    // radius give the coordinates, and the forms with points give both.
    switch (art) {
    case A::koord:
        GroupBoxR3ErgebnisKugelKoordinaten->setVisible(false);
        mittelpunktZeigen();
        break;
    case A::vektoren:
        GroupBoxR3ErgebnisKugelKoordinaten->setVisible(true);
        GroupBoxR3ErgebnisPunkte->setVisible(false);
        break;
    default:
        GroupBoxR3ErgebnisKugelKoordinaten->setVisible(true);
        mittelpunktZeigen();
        break;
    }
}

// A circle in space can be given by centre, radius and normal, by three points, or by centre, a
// point and a direction. Unlike planes and spheres, this switch leaves the result groups alone.
void TR3Tab::eingabenR3KreisZeigenVerstecken(int kreisNummer, TEingabeArt art)
{
    objekteR3Loeschen();
    kreisEingabenVerstecken(kreisNummer);
    const TKreisEingabe& k = kreis[static_cast<std::size_t>(kreisNummer - 1)];
    const QString buchstabe = kreisNummer == 1 ? QStringLiteral("K") : QStringLiteral("L");
    switch (art) {
    case A::vektoren:
        k.vektorenLabel->setText(QStringLiteral("Normalenvektor"));
        gitterBeschriftung::vektoren(k.vektorenGrid, QChar(u'N'), true);
        zeigen({k.mittelpunktLabel, k.mittelpunktGrid, k.radius, k.vektorenLabel, k.vektorenGrid}, true);
        break;
    case A::punkte:
        // Three points and the heading row.
        k.punkteGrid->setRowCount(4);
        k.punkteGrid->hoeheAnZeilenAnpassen();
        gitterBeschriftung::punkte(k.punkteGrid, buchstabe);
        zeigen({k.punkteLabel, k.punkteGrid}, true);
        break;
    // The vector grid now holds a direction instead of a normal, so label and letter change with
    // it; the point takes the place of the radius.
    default:
        k.vektorenLabel->setText(QStringLiteral("Richtungsvektor"));
        gitterBeschriftung::vektoren(k.vektorenGrid, QChar(u'V'), true);
        k.punkteGrid->setRowCount(2);
        k.punkteGrid->hoeheAnZeilenAnpassen();
        gitterBeschriftung::punkte(k.punkteGrid, buchstabe);
        zeigen({k.mittelpunktLabel, k.mittelpunktGrid, k.vektorenLabel, k.vektorenGrid, k.punkteLabel, k.punkteGrid}, true);
        break;
    }
}

// The size of the n-gon comes either from the side length, with a normal for the plane, or from a
// point, with a direction. Forms other than A::vektoren count as the second case.
void TR3Tab::eingabenR3NeckZeigenVerstecken(TEingabeArt art)
{
    objekteR3Loeschen();
    neckEingabenVerstecken();
    if (art == A::vektoren) {
        LabelR3NeckVektoren->setText(QStringLiteral("Normalenvektor"));
        gitterBeschriftung::vektoren(StringGridR3NeckVektoren, QChar(u'N'), true);
        LabeledEditR3NeckSeite->setVisible(true);
    } else {
        LabelR3NeckVektoren->setText(QStringLiteral("Richtungsvektor"));
        gitterBeschriftung::vektoren(StringGridR3NeckVektoren, QChar(u'V'), true);
        gitterBeschriftung::punkte(StringGridR3NeckPunkt, QStringLiteral("P"));
        zeigen({LabelR3NeckPunkt, StringGridR3NeckPunkt}, true);
    }
}

// ---- Clearing ----

void TR3Tab::gridZeile1Leeren(TStringGrid* grid)
{
    // For grids whose values fill row 1 from column 0 on, without a caption column. The headings
    // in row 0 stay.
    for (int c = 0; c < grid->colCount(); ++c)
        grid->setCells(c, 1, QString());
}

// For grids with captions in row 0 and column 0: both are skipped, so the labelling survives. Rows
// and columns are taken from the current size.
void TR3Tab::gridInhaltLeeren(TStringGrid* grid)
{
    for (int c = 1; c < grid->colCount(); ++c)
        for (int r = 1; r < grid->rowCount(); ++r)
            grid->setCells(c, r, QString());
}

// Clears results and worked solutions, not what the user has typed in. The input switches call it
// as well, so it runs while the tab is still being built.
void TR3Tab::objekteR3Loeschen()
{
    gridZeile1Leeren(StringGridR3ErgebnisEbeneKoordinaten);
    gridZeile1Leeren(StringGridR3ErgebnisKugelKoordinaten);
    gridZeile1Leeren(StringGridR3Werte1);
    // The headings of the value grids are written together with the values by wertAusgabe, so they
    // have to go too. Six columns are covered.
    for (int c = 0; c < 6; ++c) {
        StringGridR3Werte1->setCells(c, 0, QString());
        StringGridR3Werte2->setCells(c, 0, QString());
    }
    gridZeile1Leeren(StringGridR3Werte2);
    for (TStringGrid* g : {StringGridR3ErgebnisPunkte, StringGridR3ErgebnisVektoren1, StringGridR3ERgebnisVektoren2,
                           StringGridR3Schnittxy, StringGridR3Schnittxz, StringGridR3Schnittyz})
        gridInhaltLeeren(g);
    MemoR3Ergebnis->clear();
    RichEditR3Loesungsweg->clear();
    MemoR3VielecksWerte->clear();
    MemoR3VieleckLoesungsweg->clear();
    // The engine's worked solution, and through the main window every
    // other one; not while the tab is being built.
    if (imAufbau())
        return;
    // geo() would create an engine on first use; the return above avoids that during building.
    geo().geoListe.clear();
    umgebung.alleRegelListenLoeschen();
}

// Counterpart of aufgabeEinrichten. A widget that a task shows has to be listed here, or it stays
// visible in the next task. The inner inputs of the panels are left out on purpose of keeping the
// chosen form.
void TR3Tab::allesVerstecken()
{
    std::vector<QWidget*> ws;
    for (const TEbenenEingabe& e : ebene)
        ws.push_back(e.panel);
    for (const TGeradenEingabe& g : gerade)
        ws.push_back(g.panel);
    for (const TKugelEingabe& k : kugel)
        ws.push_back(k.panel);
    for (const TKreisEingabe& k : kreis)
        ws.push_back(k.panel);
    // The type is spelled out because the pointers have different widget types and the list could
    // not be deduced.
    for (QWidget* w :
         std::initializer_list<QWidget*>{GroupBoxR3PunkteVektoren, GroupBoxR3PunkteSpann, LabeledEditR3FaktorPunkte,
                                         StringGridR3Punkte, StringGridR3Vektoren, LabeledEditR3FaktorVektoren,
                                         GroupBoxAuswahlPlatonisch, GroupBoxPlatonischZeichnenAuswahl, PanelR3Kegel,
                                         PanelR3Neck, GroupBoxR3Ergebnisse, GroupBoxR3ErgebnisEbeneKoordinaten,
                                         GroupBoxR3ErgebnisKugelKoordinaten, GroupBoxR3ErgebnisPunkte,
                                         GroupBoxR3ErgebnisVektoren1, GroupBoxR3ErgebnisVektoren2, StringGridR3Werte1,
                                         StringGridR3Werte2, GroupBoxR3Schnittxy, GroupBoxR3Schnittxz,
                                         GroupBoxR3Schnittyz, GroupBoxR3Winkelhalbierende,
                                         GroupBoxR3WinkelhalbierendeAuswahl, BitBtnR3Loesungsweg, GroupBoxR3Vieleck,
                                         StringGridR3VieleckPunkte, StringGridR3VieleckVektoren,
                                         GroupBoxR3DreieckAuswahl, GroupBoxR3ViereckAuswahl,
                                         GroupBoxR3ErgebnisseVieleck, LabeledEditNormalenVektorR3})
        ws.push_back(w);
    for (QWidget* w : ws)
        w->setVisible(false);
}

// Resets the tab between tasks: first hide, then clear. Callers that want to show something have
// to do so afterwards.
void TR3Tab::ObjekteR3EntfernenUndLoeschen()
{
    inhaltAufbauen();
    allesVerstecken();
    objekteR3Loeschen();
}

// ---- Output ----

void TR3Tab::wertAusgabe(int grid, int spalte, long double wert, const std::string& s, bool winkel)
{
    // Any number other than 1 selects the second grid. The column should lie within 0 to 5, the
    // range whose headings objekteR3Loeschen clears.
    TStringGrid* g = grid == 1 ? StringGridR3Werte1 : StringGridR3Werte2;
    g->setCells(spalte, 0, q(s));
    constexpr long double pi = 3.1415926535897932385L;
    // Angles arrive in radians and are shown in degrees: pi / 2 becomes 90 with the degree sign.
    // Other values are written as they are.
    g->setCells(spalte, 1, winkel ? zahl(wert / pi * 180) + QStringLiteral("°") : zahl(wert));
}

namespace {

// Points are laid out by row, x, y and z in columns 1 to 3; column 0 keeps the name of the point.
void zeileSchreiben(TStringGrid* g, int r, const TVektorR3& v)
{
    g->setCells(1, r, zahl(v.x));
    g->setCells(2, r, zahl(v.y));
    g->setCells(3, r, zahl(v.z));
}

// Vectors are laid out by column, the components in rows 1 to 3, so that a plane or line reads
// from left to right like its equation.
void spalteSchreiben(TStringGrid* g, int c, const TVektorR3& v)
{
    g->setCells(c, 1, zahl(v.x));
    g->setCells(c, 2, zahl(v.y));
    g->setCells(c, 3, zahl(v.z));
}

} // namespace

// Uses rows 1 and 2, so the task should have asked for at least two result points.
void TR3Tab::punktAusgabeR3(const TPunktePaarR3& paar)
{
    zeileSchreiben(StringGridR3ErgebnisPunkte, 1, paar.punkt1);
    zeileSchreiben(StringGridR3ErgebnisPunkte, 2, paar.punkt2);
}

// Replaces the captions from the set-up by names for this result, such as when the two points have
// different roles.
void TR3Tab::punktAusgabeR3(const TPunktePaarR3& paar, const std::string& s1, const std::string& s2)
{
    punktAusgabeR3(paar);
    StringGridR3ErgebnisPunkte->setCells(0, 1, q(s1));
    StringGridR3ErgebnisPunkte->setCells(0, 2, q(s2));
}

void TR3Tab::punktAusgabeR3(const TVektorR3& v)
{
    zeileSchreiben(StringGridR3ErgebnisPunkte, 1, v);
}

// Element i goes to row i + 1, below the heading: three points fill rows 1 to 3. The grid is not
// resized, so the set-up has to provide enough rows. An empty field writes nothing and leaves the
// rows as they are.
void TR3Tab::punktAusgabeR3(const TVektorR3Feld& feld)
{
    for (std::size_t i = 0; i < feld.size(); ++i)
        zeileSchreiben(StringGridR3ErgebnisPunkte, static_cast<int>(i) + 1, feld[i]);
}

void TR3Tab::vektorAusgabeR3(const TVektorR3& v)
{
    spalteSchreiben(StringGridR3ErgebnisVektoren1, 1, v);
}

// The grid is a parameter because a line can go to the general vector result or to one of the
// groups for trace lines and bisectors. It needs three columns with the captions.
void TR3Tab::geradenAusgabeR3(const TGeradeR3& g, TStringGrid* sGrid)
{
    spalteSchreiben(sGrid, 1, g.ortsVektor);
    spalteSchreiben(sGrid, 2, g.richtungsVektor);
}

// The four coefficients fill row 1 from column 0 on; this grid has no caption column.
void TR3Tab::ebenenAusgabeR3(const TEbeneInKoordinaten& e)
{
    const long double k[] = {e.a, e.b, e.c, e.d};
    for (int c = 0; c < 4; ++c)
        StringGridR3ErgebnisEbeneKoordinaten->setCells(c, 1, zahl(k[c]));
}

// Needs four columns: captions, position vector and two directions.
void TR3Tab::ebenenAusgabeR3(const TEbeneR3& e, TStringGrid* sGrid)
{
    spalteSchreiben(sGrid, 1, e.ortsVektor);
    spalteSchreiben(sGrid, 2, e.richtungsVektor1);
    spalteSchreiben(sGrid, 3, e.richtungsVektor2);
}

// Needs three columns, the size hesseZeigen gives the second vector grid.
void TR3Tab::ebenenAusgabeR3(const TEbeneInHesseForm& e, TStringGrid* sGrid)
{
    spalteSchreiben(sGrid, 1, e.ortsVektor);
    spalteSchreiben(sGrid, 2, e.normalenVektor);
}

// Shows a plane given in parameter form in all three forms. The coordinate form is computed first
// and the Hesse form derived from it, not from e. The sentences go into the worked solution to
// explain these extra conversions.
void TR3Tab::ebenenAusgabeR3Alle(const TEbeneR3& e, bool mitInfo)
{
    TEuklidGeoR3& g = geo();
    ebenenAusgabeR3(e, StringGridR3ErgebnisVektoren1);
    g.geoListe.insertLast(new TString(""));
    // Inserted before the conversion, so that anything the engine adds to the list during it
    // stands below this sentence.
    g.geoListe.insertLast(new TString("Für die Ausgabe wird auch noch die Ebene in Koordinatenform benötigt."));
    const TEbeneInKoordinaten k = g.ebeneR3ToEbeneInKoordinaten(e);
    ebenenAusgabeR3(k);
    g.geoListe.insertLast(new TString(""));
    g.geoListe.insertLast(new TString("Für die Ausgabe wird auch noch die Ebene in Hesseform benötigt."));
    ebenenAusgabeR3(g.ebeneInKoordinatenToEbeneInHesseForm(k), StringGridR3ERgebnisVektoren2);
    if (mitInfo) {
        // The text is required by the call and is not used here afterwards.
        std::string info;
        g.ebenenArt(k, info);
    }
}

// Counterpart for a plane given in coordinates: this form is written directly, and parameter and
// Hesse form are both derived from it.
void TR3Tab::ebenenAusgabeR3Alle(const TEbeneInKoordinaten& e, bool mitInfo)
{
    TEuklidGeoR3& g = geo();
    ebenenAusgabeR3(e);
    g.geoListe.insertLast(new TString(""));
    g.geoListe.insertLast(new TString("Für die Ausgabe wird auch noch die Ebene in Parameterform benötigt."));
    ebenenAusgabeR3(g.ebeneInKoordinatenToEbeneR3(e), StringGridR3ErgebnisVektoren1);
    g.geoListe.insertLast(new TString(""));
    g.geoListe.insertLast(new TString("Für die Ausgabe wird auch noch die Ebene in Hesseform benötigt."));
    ebenenAusgabeR3(g.ebeneInKoordinatenToEbeneInHesseForm(e), StringGridR3ERgebnisVektoren2);
    if (mitInfo) {
        std::string info;
        g.ebenenArt(e, info);
    }
}

// Five coefficients in row 1, columns 0 to 4, again without a caption column.
void TR3Tab::kugelAusgabeR3(const TKugelInKoordinaten& k)
{
    const long double w[] = {k.a, k.b, k.c, k.d, k.e};
    for (int c = 0; c < 5; ++c)
        StringGridR3ErgebnisKugelKoordinaten->setCells(c, 1, zahl(w[c]));
}

// The centre goes to the first row of the point results, the radius is passed on as a named value.
void TR3Tab::kugelAusgabeR3(const TKugel& k)
{
    punktAusgabeR3(k.mittelpunkt);
    ausgabe3R3(k.radius, "Kugelradius");
}

// anz is the number of points; one row is added for the heading. Labelling comes after the resize
// so that new rows get their captions.
void TR3Tab::ergebnisPunkteR3Zeigen(int anz, const QString& s, const QString& bezeichnung)
{
    GroupBoxR3ErgebnisPunkte->setTitle(s);
    GroupBoxR3ErgebnisPunkte->setVisible(true);
    StringGridR3ErgebnisPunkte->setRowCount(anz + 1);
    StringGridR3ErgebnisPunkte->hoeheAnZeilenAnpassen();
    gitterBeschriftung::punkte(StringGridR3ErgebnisPunkte, bezeichnung);
}

// anz counts vectors, so there are anz + 1 columns, and the loop runs up to and including anz to
// cover the caption column. xyz is passed on to the labelling and is false for coefficients.
void TR3Tab::ergebnisVektorenR3Zeigen(int anz, const QString& s, QChar buchstabe, bool xyz)
{
    GroupBoxR3ErgebnisVektoren1->setTitle(s);
    GroupBoxR3ErgebnisVektoren1->setVisible(true);
    StringGridR3ErgebnisVektoren1->setColCount(anz + 1);
    for (int c = 0; c <= anz; ++c)
        StringGridR3ErgebnisVektoren1->setColumnWidth(c, 120);
    gitterBeschriftung::vektoren(StringGridR3ErgebnisVektoren1, buchstabe, xyz);
}

// Three columns for captions, position vector and normal. The grid is shared with the parameter
// form of the bisecting plane, so size and letter are set again here.
void TR3Tab::hesseZeigen(const QString& s)
{
    StringGridR3ERgebnisVektoren2->setColCount(3);
    gitterBeschriftung::vektoren(StringGridR3ERgebnisVektoren2, QChar(u'H'), true);
    GroupBoxR3ErgebnisVektoren2->setTitle(s);
    GroupBoxR3ErgebnisVektoren2->setVisible(true);
}

// s is the end of the captions: "der Kreisebene" gives "Parameterform der Kreisebene". The title
// of the coordinate group stays unchanged.
void TR3Tab::alleEbenenFormenZeigen(const QString& s)
{
    GroupBoxR3ErgebnisEbeneKoordinaten->setVisible(true);
    ergebnisVektorenR3Zeigen(3, QStringLiteral("Parameterform ") + s, QChar(u'R'), true);
    hesseZeigen(QStringLiteral("Hesseform ") + s);
}

void TR3Tab::ergebnisZeile(const std::string& zeile)
{
    memoZeileAnhaengen(MemoR3Ergebnis, q(zeile));
}

void TR3Tab::loesungswegZeile(const std::string& zeile)
{
    // Works with a cursor of its own on the document, so the user's cursor and selection are not
    // used for writing.
    QTextCursor c(RichEditR3Loesungsweg->document());
    c.movePosition(QTextCursor::End);
    // A new document already has one empty block, which takes the first line; without the test the
    // text would start with a blank line. An empty first line leaves the document empty, so the
    // next one goes into the same block.
    if (!RichEditR3Loesungsweg->document()->isEmpty())
        c.insertBlock();
    c.insertText(q(zeile));
}
