// The plane-geometry tab: what it works with, arranging the tab for a task,
// the input-form switches, clearing, the grid readers and the output
// routines.

#include "plane/ui/r2Tab.h"

#include "core/Utils.h"
#include "core/eingabeZahl.h"
#include "core/konstanteEingabe.h"
#include "linalg2d/vektorR2clss.h"
#include "plane/ui/zweiDFormular.h"
#include "plane/zeichenblatt.h"
#include "platform/ui/gitterBeschriftung.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/stringgrid.h"
#include "platform/ui/memoZeilen.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

using B = TBerechnungR2;

// The bytes are taken as UTF-8, so umlauts in messages and results survive as long as the
// std::string holds UTF-8.
QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// The number format of the points, vectors, equations and axes that this tab puts out. The value
// row goes through the formatters of TR2Methoden instead.
QString zahl(long double x)
{
    return q(floatToDezimalStr(x));
}

// Takes the column before the row, like cells(). On failure x and exakt keep their old values, and
// the tab remembers the matching message in zahlMeldung, where lesefehler picks it up.
bool zelleLesen(TR2Tab& tab, TStringGrid* g, int col, int row, long double& x,
                std::optional<mpq_class>& exakt)
{
    return tab.zahlLesen(g->cells(col, row).toStdString(), x, exakt);
}

// The point (x; y) with the exact values of its typed coordinates.
TVektorR2 punktGelesen(long double x, long double y, const std::optional<mpq_class>& qx,
                       const std::optional<mpq_class>& qy)
{
    return TEuklidGeoR2::mitExakt({x, y}, qx, qy);
}

// Switches a whole group of widgets at once. The pointers are not tested, so the widgets must have
// been built before.
void zeigen(std::initializer_list<QWidget*> ws, bool sichtbar)
{
    for (QWidget* w : ws)
        w->setVisible(sichtbar);
}

} // namespace

// Reads into a local TEingabeZahl first and hands the values over on success alone. With any other
// outcome x and exakt stay as they were, and the returned reason lets the caller choose the
// message.
TEingabeLesung r2Tab::zahlLesen(const std::string& text, long double& x, std::optional<mpq_class>& exakt)
{
    TEingabeZahl z;
    const TEingabeLesung lesung = eingabeZahlLesen(text, z);
    if (lesung == TEingabeLesung::gelesen) {
        x = z.wert;
        // Overwrites the caller's exact value even when the new number has none, so a leftover
        // from an earlier read cannot stay beside the new x.
        exakt = std::move(z.exakt);
    }
    return lesung;
}

// Fits the columns to their contents and then fixes the width of the grid to their sum. The base
// width comes from a property of the widget, which makes this safe to call for grids that should
// keep their size: they simply lack the property.
void r2Tab::spaltenAnpassen(TStringGrid* sGrid)
{
    const int grund = sGrid->property(spaltenBreiteName).toInt();
    // An unset property reads as 0, so such a grid is left alone.
    if (grund <= 0)
        return;
    int summe = 0;
    for (int c = 0; c < sGrid->colCount(); ++c)
        summe += sGrid->spalteAnInhaltAnpassen(c, grund);
    // The frame counts on both sides, plus one pixel. Three columns of 64 with a frame of 1 give
    // 192 + 2 + 1 = 195.
    sGrid->setFixedWidth(summe + 2 * sGrid->frameWidth() + 1);
}

// Creates no widgets; that is left to inhaltErstellen. Until then the widget pointers of the tab
// must not be used.
TR2Tab::TR2Tab(TTabUmgebung& umgebung, QWidget* parent)
    : TAufgabenSeite("TabSheetR2", "LabelR2Menue", parent), umgebung(umgebung)
{
    // The path ends in a slash, so a bare file name such as "segment.jpg" can be appended
    // directly.
    bildOrdner = QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

// Builds the contents of the tab once. The widgets have to exist before the grids get their
// headings and before everything is hidden, because both of these steps use the pointers without
// testing them.
void TR2Tab::inhaltErstellen()
{
    aufbauen();
    anschliessen();
    alleStringGridR2Init();
    // Starts the tab with no task arranged. During building, the clearing inside this call stops
    // before the engine and the other solution lists.
    ObjekteR2EntfernenUndLoeschen();
    ImageEbeneKreisteile->setVisible(false);
}

// Defined here, where the types of the lazily made engine, methods and drawing sheet are complete,
// which their deletion requires.
TR2Tab::~TR2Tab() = default;

// Sets the window that fenster2D prefers. With nullptr the tab goes back to form2D().
void TR2Tab::zeichenblattSetzen(TForm2D* b)
{
    zeichenblatt = b;
}

// An engine set from outside has priority; otherwise the tab makes its own at the first call and
// keeps it. The two share no state, so a worked solution collected in one is not found in the
// other.
TEuklidGeoR2& TR2Tab::geo()
{
    if (geoExtern)
        return *geoExtern;
    if (!eigenerGeo)
        eigenerGeo = std::make_unique<TEuklidGeoR2>(false);
    return *eigenerGeo;
}

// Same rule as geo(): the external object first, else an own one made on demand. Flags such as
// groupboxEingabegroessenSichtbar live in whichever object is current.
TR2Methoden& TR2Tab::methoden()
{
    if (methodenExtern)
        return *methodenExtern;
    if (!eigeneMethoden)
        eigeneMethoden = std::make_unique<TR2Methoden>();
    return *eigeneMethoden;
}

// The result can be null when neither window exists, so callers test it or go through blatt().
TForm2D* TR2Tab::fenster2D()
{
    return zeichenblatt ? zeichenblatt.data() : form2D();
}

// Gives a sheet in every case, so the readers can store their points even without a window. The
// window wins as soon as there is one; what was read into the own sheet before that is not carried
// over.
TZeichenblatt& TR2Tab::blatt()
{
    if (TForm2D* f = fenster2D())
        return *f;
    if (!eigenesBlatt)
        eigenesBlatt = std::make_unique<TZeichenblatt>();
    return *eigenesBlatt;
}

// Keeps the flag of the tab and the one of the surroundings in step. Setting eingabeFehler
// directly would leave the surroundings with an old state.
void TR2Tab::eingabeFehlerSetzen(bool fehler)
{
    eingabeFehler = fehler;
    umgebung.eingabeFehlerSetzen(fehler);
}

// Does nothing when there is no drawing window or when its group box has not been made.
void TR2Tab::groupBoxEingabegroessenZeigen(bool z)
{
    if (TForm2D* f = fenster2D(); f && f->GroupBoxEingabegroessen)
        f->GroupBoxEingabegroessen->setVisible(z);
}

// ---- Arranging ----

void TR2Tab::tabSheetR2Aktivieren()
{
    // Has to come first, because the buttons and fields used below may not exist yet when the tab
    // is opened for the first time.
    inhaltAufbauen();
    umgebung.tabAktivieren(this);
    // The three buttons become usable again, whatever state an earlier task left them in.
    for (QPushButton* b : {BitBtnR2Berechne, BitBtnR2Zeichne, BitBtnR2Loesungsweg})
        b->setEnabled(true);
    // Hides and clears what the previous task showed. aktivierenR2 relies on this and afterwards
    // only switches on what its task needs.
    ObjekteR2EntfernenUndLoeschen();
}

// Writes the fixed headings of the grids. The clearing routines for points and vectors spare row 0
// and column 0, so these headings last until a task changes the number of rows, columns or the
// letter.
void TR2Tab::alleStringGridR2Init()
{
    for (TStringGrid* g : {gerade[0].vektorenGrid, gerade[1].vektorenGrid, StringGridR2ErgebnisVektoren1,
                           StringGridR2ErgebnisVektoren2, StringGridR2VielecksLinie[0], StringGridR2VielecksLinie[1],
                           StringGridR2VielecksLinie[2], StringGridR2VielecksLinie[3]})
        gitterBeschriftung::vektoren(g, QChar(u'R'), true);
    gitterBeschriftung::vektoren(StringGridR2Vektoren, QChar(u'v'), true);
    gitterBeschriftung::vektoren(StringGridR2VieleckVektoren, QChar(u'S'), true);
    for (TStringGrid* g : {gerade[0].koordinatenGrid, gerade[1].koordinatenGrid, StringGridR2ErgebnisGeradeKoordinaten,
                           StringGridR2EllipseKoordinaten, StringGridR2ErgebnisEllipseInKoordinaten,
                           kreis[0].koordinatenGrid, kreis[1].koordinatenGrid, StringGridR2ErgebnisKreisInKoordinaten})
        gitterBeschriftung::koordinaten(g);
    for (TStringGrid* g : {StringGridR2EllipseMittelpunkt, kreis[0].mittelpunktGrid, kreis[1].mittelpunktGrid})
        gitterBeschriftung::mittelpunkt(g);
    // The letters tell the grids apart in the row names: G and H for the first and second line, K
    // and L for the first and second circle. The input switches use the same letters when they
    // resize these grids, so both places have to agree.
    const std::pair<TStringGrid*, const char*> punkte[] = {
        {gerade[0].punkteGrid, "G"}, {gerade[1].punkteGrid, "H"}, {StringGridR2EllipseBrennPunkte, "F"},
        {kreis[0].punkteGrid, "K"}, {kreis[1].punkteGrid, "L"}, {StringGridR2ErgebnisPunkte, "S"},
        {StringGridR2ErgebnisBrennpunkte, "F"}, {StringGridR2ErgebnisMittelpunkte, "M"},
        {StringGridR2VieleckPunkte, "A"}, {StringGridR2Punkte, "P"}};
    for (const auto& [g, name] : punkte)
        gitterBeschriftung::punkte(g, QString::fromLatin1(name));
    // This grid has its names in column 0 and its values in column 1, which is why
    // objekteR2Loeschen and vektorAusgabeR2 touch column 1 alone.
    StringGridR2Linearkombination->setCells(0, 0, QStringLiteral("a"));
    StringGridR2Linearkombination->setCells(0, 1, QStringLiteral("b"));
}

// The common part of all result boxes. The other two variants call it first and then add their
// input grid.
void TR2Tab::ergebnisBoxZeigen(bool werteZeigen, const QString& titel)
{
    GroupBoxR2Ergebnisse->setTitle(titel);
    GroupBoxR2Ergebnisse->setVisible(true);
    MemoR2Ergebnis->setVisible(true);
    // Tasks without numeric values besides the text pass false, so no empty value row is shown.
    StringGridR2Werte->setVisible(werteZeigen);
}

// Besides the result box this shows the input grid for the points of the task. Here anzahl counts
// points without the heading.
void TR2Tab::ergebnisBoxMitPunktenZeigen(bool werteZeigen, const QString& titel, int anzahl,
                                         const QString& punkteTitel)
{
    ergebnisBoxZeigen(werteZeigen, titel);
    GroupBoxR2Punkte->setTitle(punkteTitel);
    // One row more for the heading: a segment with 2 points needs 3 rows. The readers take their
    // number of points from this row count.
    StringGridR2Punkte->setRowCount(anzahl + 1);
    StringGridR2Punkte->hoeheAnZeilenAnpassen();
    GroupBoxR2Punkte->setVisible(true);
    // Makes the cells editable again, whatever the task before has set.
    StringGridR2Punkte->setEditTriggers(QAbstractItemView::AllEditTriggers);
}

// The counterpart for vectors, which stand in columns instead of rows; anzahl counts vectors
// without the column of names.
void TR2Tab::ergebnisBoxMitVektorenZeigen(bool werteZeigen, const QString& titel, int anzahl,
                                          const QString& vektorenTitel)
{
    ergebnisBoxZeigen(werteZeigen, titel);
    GroupBoxR2Vektoren->setTitle(vektorenTitel);
    StringGridR2Vektoren->setColCount(anzahl + 1);
    // Two vectors give 3 columns of 64, so 192 pixels plus both frames and one more. The width has
    // to match the column widths set in the loop below.
    StringGridR2Vektoren->setFixedWidth((anzahl + 1) * 64 + 2 * StringGridR2Vektoren->frameWidth() + 1);
    for (int c = 0; c <= anzahl; ++c)
        StringGridR2Vektoren->setColumnWidth(c, 64);
    // Must follow the change of the column count, so that newly added columns get a heading too.
    gitterBeschriftung::vektoren(StringGridR2Vektoren, QChar(u'v'), true);
    GroupBoxR2Vektoren->setVisible(true);
}

// Shows the result points with anz rows below the heading and names them with the given letter,
// for example L for the ends of a perpendicular or B for points of contact.
void TR2Tab::ergebnisPunkteR2Zeigen(int anz, const QString& s, QChar buchstabe)
{
    GroupBoxR2ErgebnisPunkte->setTitle(s);
    GroupBoxR2ErgebnisPunkte->setVisible(true);
    StringGridR2ErgebnisPunkte->setRowCount(anz + 1);
    StringGridR2ErgebnisPunkte->hoeheAnZeilenAnpassen();
    // Comes after the row count, since the names are needed for the rows that now exist.
    gitterBeschriftung::punkte(StringGridR2ErgebnisPunkte, QString(buchstabe));
}

// Works like ergebnisPunkteR2Zeigen, but for the grid of centres: one row for a circle or an
// ellipse, two when two circles are compared.
void TR2Tab::ergebnisMittelPunkteR2Zeigen(int anz, const QString& s, QChar buchstabe)
{
    GroupBoxR2ErgebnisMittelpunkte->setTitle(s);
    GroupBoxR2ErgebnisMittelpunkte->setVisible(true);
    StringGridR2ErgebnisMittelpunkte->setRowCount(anz + 1);
    StringGridR2ErgebnisMittelpunkte->hoeheAnZeilenAnpassen();
    gitterBeschriftung::punkte(StringGridR2ErgebnisMittelpunkte, QString(buchstabe));
}

// A half-line needs a starting point and a direction, which neither the coordinate form nor slope
// and intercept supply, so these two choices are withdrawn for it. The number is 1 or 2. Call this
// before the input of the line is shown, because geradeEingabeZeigen decides by the checked
// button.
void TR2Tab::geradenFormenZulassen(bool zulassen, int nummer)
{
    TGeradenEingabe& e = gerade[nummer - 1];
    if (zulassen) {
        e.koordinaten->setVisible(true);
        e.abschnitt->setVisible(true);
        return;
    }
    e.koordinaten->setVisible(false);
    e.abschnitt->setVisible(false);
    // A hidden button could otherwise stay checked and its form would still be used; the vector
    // form takes over. A choice that remains allowed is kept.
    if (e.koordinaten->isChecked() || e.abschnitt->isChecked())
        e.vektoren->setChecked(true);
}

// Arranges the tab for the task in berechnungR2, which must be set before the call. It first hides
// everything, then restores the defaults that single tasks change, then shows the parts of the
// task and finally names the rows of the input points. A new task needs a case here besides its
// row in the table.
void TR2Tab::aktivierenR2()
{
    // GroupBoxR2Ergebnisse keeps its place in the layout; its column is the
    // same for every task.
    tabSheetR2Aktivieren();
    ImageEbeneKreisteile->setVisible(false);
    // Lifts the restriction a half-line task may have left on either line. The cases that need it
    // set it again.
    geradenFormenZulassen(true, 1);
    geradenFormenZulassen(true, 2);
    // The task with two lines names just its first line and relies on this default for the second
    // one.
    gerade[1].label->setText(QStringLiteral("2. Gerade"));
    methoden().groupboxEingabegroessenSichtbar = false;
    // Back to S and the general title, since tasks with L, A or B change both.
    gitterBeschriftung::punkte(StringGridR2ErgebnisPunkte, QStringLiteral("S"));
    GroupBoxR2ErgebnisPunkte->setTitle(QStringLiteral("Schnittpunkt/e"));

    QLabel* g1 = gerade[0].label;
    QLabel* g2 = gerade[1].label;
    QLabel* k1 = kreis[0].label;
    QLabel* k2 = kreis[1].label;
    // Short forms for the cases below. They convert from UTF-8 because the titles contain umlauts.
    const auto S = [this](int n, const char* t, char c) {
        ergebnisPunkteR2Zeigen(n, QString::fromUtf8(t), QChar(c));
    };
    const auto vek1 = [this](const char* t) {
        GroupBoxR2ErgebnisVektoren1->setTitle(QString::fromUtf8(t));
        GroupBoxR2ErgebnisVektoren1->setVisible(true);
    };
    const auto vek2 = [this](const char* t) {
        GroupBoxR2ErgebnisVektoren2->setTitle(QString::fromUtf8(t));
        GroupBoxR2ErgebnisVektoren2->setVisible(true);
    };
    const auto box = [this](bool w, const char* t) { ergebnisBoxZeigen(w, QString::fromUtf8(t)); };
    const auto boxP = [this](bool w, const char* t, int n, const char* p) {
        ergebnisBoxMitPunktenZeigen(w, QString::fromUtf8(t), n, QString::fromUtf8(p));
    };
    const auto boxV = [this](bool w, const char* t, int n, const char* p) {
        ergebnisBoxMitVektorenZeigen(w, QString::fromUtf8(t), n, QString::fromUtf8(p));
    };
    const auto titel = [](QLabel* l, const char* t) { l->setText(QString::fromUtf8(t)); };
    const auto koordErg = [this] { GroupBoxR2ErgebnisGeradeKoordinaten->setVisible(true); };
    // The frame shared by triangle, parallelogram and kite. Captures by reference are fine here,
    // as it is not used beyond this call.
    const auto vieleck = [&](bool dreieck) {
        GroupBoxR2Vieleck->setVisible(true);
        (dreieck ? GroupBoxR2DreieckAuswahl : GroupBoxR2ViereckAuswahl)->setVisible(true);
        // Exactly one of the two input grids is visible, depending on whether the corners or the
        // vectors are entered.
        StringGridR2VieleckPunkte->setVisible(RadioButtonR2VieleckPunkte->isChecked());
        StringGridR2VieleckVektoren->setVisible(!RadioButtonR2VieleckPunkte->isChecked());
        GroupBoxR2ErgebnisseVieleck->setVisible(true);
        GroupBoxR2ErgebnisVieleckslinien->setVisible(true);
    };

    switch (berechnungR2) {
    case B::geradeAngebenR2:
        box(false, "Umwandlung Geradengleichung/Gerade durch 2 Punkte");
        titel(g1, "Gerade");
        gerade1EingabeZeigen();
        break;
    case B::kreisAngebenR2:
        box(true, "Umwandlung Kreisgleichung/Kreis durch 3 Punkte");
        titel(k1, "Kreis");
        kreis1EingabeZeigen();
        break;
    case B::ellipseAngebenR2:
        box(true, "Umwandlung Ellipsengleichung/Ellipse mit Mittelpunkt und durch 2 Punkte");
        ellipseEingabeZeigen();
        break;
    // No circle is entered here, so no input switch opens the result boxes; the case shows the
    // equation and the centre itself.
    case B::berechneThaleskreisR2:
        boxP(true, "Ergebnis (Thaleskreis über einer Strecke)", 2, "Strecke");
        GroupBoxR2ErgebnisKreisInKoordinaten->setVisible(true);
        ergebnisMittelPunkteR2Zeigen(1, QStringLiteral("Kreismittelpunkt"), QChar(u'M'));
        break;
    case B::berechneKreissegmentR2:
        boxP(true, "Ergebnis (Eigenschaften eines Kreissegments)", 1, "Sehnenmittelpunkt");
        titel(k1, "Kreis");
        kreis1EingabeZeigen();
        break;
    case B::berechneKreisSektorR2:
        boxP(true, "Ergebnis (Eigenschaften eines Kreissektors)", 1, "Sehnenmittelpunkt");
        titel(k1, "Kreis");
        kreis1EingabeZeigen();
        break;
    case B::berechneKreisZoneR2:
        boxP(true, "Ergebnis (Eigenschaften einer Kreiszone)", 1, "Sehnenmittelpunkt");
        LabeledEditR2KreiszonenHoehe->setVisible(true);
        titel(k1, "Kreis");
        kreis1EingabeZeigen();
        break;
    case B::berechneZweiGeradenR2:
        box(true, "Ergebnis (von zwei Geraden)");
        gerade1EingabeZeigen();
        titel(g1, "1. Gerade");
        gerade2EingabeZeigen();
        S(1, "Schnittpunkt", 'S');
        vek2("2. Winkelhalbierende");
        vek1("1. Winkelhalbierende");
        GroupBoxR2Winkelhalbierende->setVisible(true);
        break;
    case B::berechneZweiKreiseR2:
        box(true, "Ergebnis (Schnitt zweier Kreise)");
        kreis1EingabeZeigen();
        titel(k2, "2. Kreis");
        kreis2EingabeZeigen();
        S(2, "Schnittpunkt/e", 'S');
        break;
    // The circle comes from the second circle panel although there is just one, so its points
    // carry the letter L and its label is k2.
    case B::berechneGeradeKreisR2:
        box(true, "Ergebnis (Schnitt von Gerade und Kreis)");
        gerade1EingabeZeigen();
        titel(g1, "Gerade");
        kreis2EingabeZeigen();
        titel(k2, "Kreis");
        S(2, "Schnittpunkt/e", 'S');
        break;
    case B::berechneStreckeKreisR2:
        boxP(true, "Ergebnis (Schnitt von Strecke und Kreis)", 2, "Strecke");
        kreis1EingabeZeigen();
        titel(k1, "Kreis");
        S(2, "Schnittpunkt/e", 'S');
        break;
    case B::berechneStreckeGeradeR2:
        boxP(false, "Ergebnis (Schnitt von Strecke und Gerade)", 2, "Strecke");
        gerade1EingabeZeigen();
        titel(g1, "Gerade");
        S(1, "Schnittpunkt", 'S');
        break;
    // The line is taken from the second line panel. This is why geradenAufgabe and
    // halbgeradenAufgabe ask for the ellipse tasks under n == 2.
    case B::berechneGeradeEllipseR2:
        box(true, "Ergebnis (Schnitt von Gerade und Ellipse)");
        gerade2EingabeZeigen();
        titel(g2, "Gerade");
        ellipseEingabeZeigen();
        S(2, "Schnittpunkt/e", 'S');
        break;
    case B::berechneStreckeEllipseR2:
        boxP(true, "Ergebnis (Schnitt von Strecke und Ellipse)", 2, "Strecke");
        ellipseEingabeZeigen();
        S(2, "Schnittpunkt/e", 'S');
        break;
    case B::berechnePunktPunktR2:
        boxP(true, "Ergebnis (Abstand von zwei Punkten)", 2, "Punkte");
        break;
    case B::berechnePunktStreckeR2:
        boxP(true, "Ergebnis (Lage von Punkt P1 und Strecke P2P3)", 3, "Punkte");
        S(1, "Abstandspunkt auf der Strecke", 'S');
        break;
    case B::berechnePunktGeradeR2:
        boxP(true, "Ergebnis (Abstand von Punkt und Gerade)", 1, "Punkt");
        gerade1EingabeZeigen();
        titel(g1, "Gerade");
        S(2, "Lotstrecke", 'L');
        break;
    case B::berechnePunktEllipseR2:
        boxP(true, "Ergebnis (Lage von Punkt und Ellipse)", 1, "Punkt");
        ellipseEingabeZeigen();
        break;
    case B::berechnePunktHalbGeradeR2:
        boxP(true, "Ergebnis (Lage von Punkt und Halbgerade)", 1, "Punkt");
        // Before the input is shown, so that a checked coordinate form has already given way to
        // the vector form.
        geradenFormenZulassen(false, 1);
        gerade1EingabeZeigen();
        titel(g1, "Halbgerade");
        S(2, "Abstandstrecke", 'L');
        break;
    case B::berechneMittelSenkrechteR2:
        boxP(false, "Ergebnis (Mittelsenkrechte einer Strecke)", 2, "Strecke");
        vek1("Mittelsenkrechte");
        koordErg();
        break;
    case B::berechneZweiStreckenR2:
        boxP(false, "Ergebnis (Schnitt von Strecke P1P2 und Strecke P3P4)", 4, "Punkte");
        S(1, "Schnittpunkt", 'S');
        break;
    case B::berechneStreckeHalbGeradeR2:
        boxP(false, "Ergebnis (Schnitt von Strecke und Halbgerade)", 2, "Strecke");
        geradenFormenZulassen(false, 1);
        gerade1EingabeZeigen();
        titel(g1, "Halbgerade");
        S(1, "Schnittpunkt", 'S');
        break;
    case B::berechnePunktKreisR2:
        boxP(true, "Ergebnis (Lage von Punkt und Kreis)", 1, "Punkt");
        kreis1EingabeZeigen();
        S(1, "Abstandspunkt auf dem Kreis", 'A');
        break;
    case B::berechneHalbGeradeKreisR2:
        box(true, "Ergebnis (Schnitt von Halbgerade und Kreis)");
        geradenFormenZulassen(false, 1);
        gerade1EingabeZeigen();
        titel(g1, "Halbgerade");
        kreis2EingabeZeigen();
        titel(k2, "Kreis");
        S(2, "Schnittpunkt/e", 'S');
        break;
    case B::berechneHalbGeradeEllipseR2:
        box(true, "Ergebnis (Schnitt von Halbgerade und Ellipse)");
        // Here the half-line sits in the second panel, so the restriction applies to number 2.
        geradenFormenZulassen(false, 2);
        gerade2EingabeZeigen();
        titel(g2, "Halbgerade");
        ellipseEingabeZeigen();
        S(2, "Schnittpunkt/e", 'S');
        break;
    case B::berechnePolareKreisR2:
        boxP(true, "Ergebnis (Polare von einem Punkt an einen Kreis)", 1, "Punkt");
        vek1("Polare");
        koordErg();
        S(2, "Polarenschnittpunkte", 'S');
        kreis1EingabeZeigen();
        titel(k1, "Kreis");
        break;
    case B::berechneTangenteKreisR2:
        box(true, "Ergebnis (Tangente in einem Kreispunkt)");
        kreis1EingabeZeigen();
        titel(k1, "Kreis");
        GroupBoxR2PunktKoordinate->setVisible(true);
        vek2("2. Tangente");
        vek1("1. Tangente");
        break;
    case B::berechnePolareEllipseR2:
        boxP(true, "Ergebnis (Polare und Tangenten von einem Punkt an eine Ellipse)", 1, "Punkt");
        S(2, "Polarenschnittpunkte", 'S');
        vek1("Polare");
        koordErg();
        ellipseEingabeZeigen();
        break;
    case B::berechneTangenteEllipseR2:
        box(true, "Ergebnis (Tangente in einem Ellipsenpunkt)");
        ellipseEingabeZeigen();
        GroupBoxR2PunktKoordinate->setVisible(true);
        vek2("2. Tangente");
        vek1("1. Tangente");
        break;
    case B::berechneTangentenThalesR2:
        boxP(true, "Ergebnis (Tangenten an einen Kreis mithilfe des Thaleskreises)", 1, "Punkt");
        // Named B for the points of contact; the letter also appears in the row names of the grid.
        S(2, "Berührpunkte", 'B');
        vek2("2. Tangente");
        vek1("1. Tangente");
        kreis1EingabeZeigen();
        break;
    case B::berechneZweiHalbgeradenR2:
        box(true, "Ergebnis (von zwei Halbgeraden)");
        geradenFormenZulassen(false, 1);
        gerade1EingabeZeigen();
        titel(g1, "1. Halbgerade");
        // Both lines are half-lines, so both lose the two forms. In the next task only the first
        // one does.
        geradenFormenZulassen(false, 2);
        gerade2EingabeZeigen();
        titel(g2, "2. Halbgerade");
        S(1, "Schnittpunkt", 'S');
        break;
    case B::berechneHalbGeradeGeradeR2:
        box(true, "Ergebnis (von Halbgerade und Gerade)");
        geradenFormenZulassen(false, 1);
        gerade1EingabeZeigen();
        titel(g1, "Halbgerade");
        gerade2EingabeZeigen();
        titel(g2, "Gerade");
        S(1, "Schnittpunkt", 'S');
        break;
    case B::berechneDreieckR2:
        vieleck(true);
        GroupBoxR2Vieleck->setTitle(QStringLiteral("Eingabe Dreieck"));
        MemoR2DreieckErklaerung->setVisible(true);
        GroupBoxR2ErgebnisseVieleck->setTitle(QStringLiteral("Ergebnisse Dreieck"));
        GroupBoxR2ErgebnisVieleckslinien->setTitle(QStringLiteral("Ergebnis Dreieckslinien in vektorieller Form"));
        GroupBoxR2AuswahlDreieckslinien->setVisible(true);
        // The choice goes back to the sides, so that it agrees with the labels written below.
        RadioButtonErgebnisSeiten->setChecked(true);
        vieleckslinienZeigen(true);
        LabelR2VielecksLinie[0]->setText(QStringLiteral("Seite durch A und B"));
        LabelR2VielecksLinie[1]->setText(QStringLiteral("Seite durch B und C"));
        LabelR2VielecksLinie[2]->setText(QStringLiteral("Seite durch A und C"));
        // Overwrites the heading of the first column, because the kite puts another corner there.
        // The same names appear in the error text of tryStringGridR2VektorenToVektorFeldR2.
        StringGridR2VieleckVektoren->setCells(1, 0, QStringLiteral("Ort (A)"));
        break;
    // Both figures have four sides and share the widgets; they differ in texts and in the corner
    // at which the vectors start.
    case B::berechneParallelogrammR2:
    case B::berechneDrachenR2: {
        const bool para = berechnungR2 == B::berechneParallelogrammR2;
        vieleck(false);
        GroupBoxR2AuswahlVierecksLinien->setVisible(true);
        RadioButtonErgebnisSeitenVieleck->setChecked(true);
        vieleckslinienZeigen(true);
        // The fourth line grid is hidden by ObjekteR2EntfernenUndLoeschen and stays hidden for a
        // triangle, so it has to be switched on here.
        LabelR2VielecksLinie[3]->setVisible(true);
        StringGridR2VielecksLinie[3]->setVisible(true);
        LabelR2VielecksLinie[0]->setText(QStringLiteral("Seite durch A und B"));
        LabelR2VielecksLinie[1]->setText(QStringLiteral("Seite durch B und C"));
        LabelR2VielecksLinie[2]->setText(QStringLiteral("Seite durch D und C"));
        LabelR2VielecksLinie[3]->setText(QStringLiteral("Seite durch A und D"));
        // A general kite has no pair of parallel sides, therefore the text for it carries a
        // reservation.
        const QString mittel = para ? QStringLiteral("Mittelparallele") : QStringLiteral("Mittelparallele, falls vorh.");
        CheckBoxR2ViereckMittelparallelen->setText(mittel);
        RadioButtonErgebnisMittelparallelenVieleck->setText(mittel);
        GroupBoxR2Vieleck->setTitle(para ? QStringLiteral("Eingabe Parallelogramm") : QStringLiteral("Eingabe Drachen"));
        GroupBoxR2ErgebnisseVieleck->setTitle(para ? QStringLiteral("Ergebnisse Parallelogramm")
                                                   : QStringLiteral("Ergebnisse Drachen"));
        GroupBoxR2ErgebnisVieleckslinien->setTitle(para ? QStringLiteral("Ergebnis Parallelogrammlinien in vektorieller Form")
                                                        : QStringLiteral("Ergebnis Drachenlinien in vektorieller Form"));
        // The kite is given from corner B, the parallelogram from A.
        StringGridR2VieleckVektoren->setCells(1, 0, para ? QStringLiteral("Ort (A)") : QStringLiteral("Ort (B)"));
        break;
    }
    case B::berechneVektorenR2:
        boxV(false, "Ergebnis (Länge, Skalarprodukt, Winkel von/zwischen zwei Vektoren)", 2, "Vektoren");
        break;
    case B::berechneNormalenVektorR2:
        gerade1EingabeZeigen();
        titel(g1, "Gerade");
        box(false, "Ergebnis (Normalenvektor einer Geraden)");
        LabeledEditNormalenvektorR2->setVisible(true);
        break;
    case B::berechneLinearKombinationR2:
        boxV(false, "Ergebnis (Linearkombination a*v1+b*v2=v3)", 3, "Vektoren");
        GroupBoxR2Linearkombination->setVisible(true);
        break;
    // Leaves the tab in its cleared state, with no task shown.
    case B::keineBerechnungR2:
        break;
    }

    // At the end, because the case has by now set the number of rows, and the new rows need names
    // as well.
    gitterBeschriftung::punkte(StringGridR2Punkte, QStringLiteral("P"));
    gitterBeschriftung::vektoren(StringGridR2ErgebnisVektoren1, QChar(u'R'), true);
}

// ---- Which task is this ----

bool TR2Tab::koordinatenAusgabeAufgabe() const
{
    switch (berechnungR2) {
    case B::geradeAngebenR2:
    case B::berechneGeradeKreisR2:
    case B::berechneStreckeGeradeR2:
    case B::berechneGeradeEllipseR2:
    case B::berechnePunktGeradeR2: return true;
    default: return false;
    }
}

// Tells whether the line n is a full line whose other forms are shown as a result. Two full lines
// and the normal vector are not among them, so the input switch leaves their result boxes alone.
// Any n other than 2 is treated as the first line.
bool TR2Tab::geradenAufgabe(int n) const
{
    if (n == 2)
        return berechnungR2 == B::berechneGeradeEllipseR2;
    return berechnungR2 == B::geradeAngebenR2 || berechnungR2 == B::berechneGeradeKreisR2 ||
           berechnungR2 == B::berechneStreckeGeradeR2 || berechnungR2 == B::berechnePunktGeradeR2;
}

// The same question for half-lines, which are converted to the parameter form alone. Tasks that
// combine two half-lines or a half-line with a line are not included and get no converted form.
bool TR2Tab::halbgeradenAufgabe(int n) const
{
    if (n == 2)
        return berechnungR2 == B::berechneHalbGeradeEllipseR2;
    return berechnungR2 == B::berechnePunktHalbGeradeR2 || berechnungR2 == B::berechneStreckeHalbGeradeR2 ||
           berechnungR2 == B::berechneHalbGeradeKreisR2;
}

// For these tasks the circle is just the basis: its equation is not put out, and the midpoint of
// the chord is part of the input.
bool TR2Tab::kreisteilAufgabe() const
{
    return berechnungR2 == B::berechneKreissegmentR2 || berechnungR2 == B::berechneKreisSektorR2 ||
           berechnungR2 == B::berechneKreisZoneR2;
}

// The three figure tasks, which use the frame with corners or vectors instead of the line and
// circle panels.
bool TR2Tab::vieleckAufgabe() const
{
    return berechnungR2 == B::berechneDreieckR2 || berechnungR2 == B::berechneParallelogrammR2 ||
           berechnungR2 == B::berechneDrachenR2;
}

// ---- Input-form switches ----

void TR2Tab::geradeEingabenVerstecken(int n)
{
    // Hides the fields of every input form of line n, counted from 1, but neither the panel nor
    // its buttons, so another form can still be chosen.
    TGeradenEingabe& e = gerade[n - 1];
    zeigen({e.koordinatenGrid, e.koordinatenLabel, e.vektorenGrid, e.vektorenLabel, e.punkteGrid, e.punkteLabel,
            e.abschnittEdit, e.steigung},
           false);
}

// Hides the fields of all forms of circle n. Radius, angle and points serve several forms, so they
// are all hidden first and the chosen form then shows its own.
void TR2Tab::kreisEingabenVerstecken(int n)
{
    TKreisEingabeFelder& e = kreis[n - 1];
    zeigen({e.mittelpunktLabel, e.mittelpunktGrid, e.radius, e.winkel, e.koordinatenLabel, e.koordinatenGrid,
            e.punkteLabel, e.punkteGrid},
           false);
}

// The same for the single ellipse. The first axis belongs to two forms and is shown again by
// either of them.
void TR2Tab::ellipseEingabenVerstecken()
{
    zeigen({LabelR2EllipseMittelpunkt, StringGridR2EllipseMittelpunkt, LabeledEditR2EllipseAchseA,
            LabeledEditR2EllipseAchseB, LabelR2EllipseKoordinaten, StringGridR2EllipseKoordinaten,
            LabelR2EllipseBrennPunkte, StringGridR2EllipseBrennPunkte},
           false);
}

// Shows the panel of line n and translates the checked button into the input form, then lets
// eingabenR2GeradenZeigenVerstecken arrange the fields.
void TR2Tab::geradeEingabeZeigen(int n)
{
    TGeradenEingabe& e = gerade[n - 1];
    e.panel->setVisible(true);
    // Slope and intercept is what remains when none of the other buttons is checked.
    TEingabeArt art = TEingabeArt::steigungAbschnitt;
    if (e.koordinaten->isChecked())
        art = TEingabeArt::koord;
    else if (e.vektoren->isChecked())
        art = TEingabeArt::vektoren;
    else if (e.punkte->isChecked())
        art = TEingabeArt::punkte;
    else if (e.punktSteigung->isChecked())
        art = TEingabeArt::punktSteigung;
    eingabenR2GeradenZeigenVerstecken(n, art);
}

// Works like geradeEingabeZeigen for circle n. Three points are assumed when none of the five
// buttons tested here is checked.
void TR2Tab::kreisEingabeZeigen(int n)
{
    TKreisEingabeFelder& e = kreis[n - 1];
    e.panel->setVisible(true);
    TKreisEingabe art = TKreisEingabe::krDreiPunkte;
    if (e.koordinatenform->isChecked())
        art = TKreisEingabe::krKoeff;
    else if (e.mittelpunktsform->isChecked())
        art = TKreisEingabe::krMitteRadius;
    else if (e.mittelpunktPunkt->isChecked())
        art = TKreisEingabe::krMittePunkt;
    else if (e.sehneWinkel->isChecked())
        art = TKreisEingabe::krSehneWinkel;
    else if (e.sehneRadius->isChecked())
        art = TKreisEingabe::krSehneRadius;
    eingabenR2KreiseZeigenVerstecken(n, art);
}

// Opens the ellipse panel with the form checked; without one of the two tested buttons it is the
// form with foci.
void TR2Tab::ellipseEingabeZeigen()
{
    PanelR2Ellipse->setVisible(true);
    TEllipsenEingabe art = TEllipsenEingabe::elBrennPunkte;
    if (RadioButtonR2EllipseKoordinatenform->isChecked())
        art = TEllipsenEingabe::elKoeff;
    else if (RadioButtonR2EllipseMittelpunktsform->isChecked())
        art = TEllipsenEingabe::elMitteAchsen;
    eingabenR2EllipseZeigenVerstecken(art);
}

// Here zeilen includes the heading, unlike anzahl in the result boxes: 3 rows mean two points.
// Rows are set before the names, so every row gets one.
void TR2Tab::punkteGridZeigen(TStringGrid* grid, QLabel* label, int zeilen, const QString& buchstabe)
{
    grid->setRowCount(zeilen);
    grid->hoeheAnZeilenAnpassen();
    gitterBeschriftung::punkte(grid, buchstabe);
    grid->setVisible(true);
    label->setVisible(true);
}

// Switches line geradenNummer to another input form. It clears the results, hides all fields,
// shows those of the chosen form and then opens the result boxes for the forms that were not typed
// in. The result boxes change just for the tasks that geradenAufgabe or halbgeradenAufgabe accept.
void TR2Tab::eingabenR2GeradenZeigenVerstecken(int geradenNummer, TEingabeArt art)
{
    // Results of the earlier input would no longer fit the new form. Typed input is left
    // untouched.
    objekteR2Loeschen();
    geradeEingabenVerstecken(geradenNummer);
    TGeradenEingabe& e = gerade[geradenNummer - 1];
    const bool geradenTask = geradenAufgabe(geradenNummer);
    const bool halbTask = halbgeradenAufgabe(geradenNummer);
    // Same letters as in alleStringGridR2Init.
    const QString letter = geradenNummer == 1 ? QStringLiteral("G") : QStringLiteral("H");
    const auto punkteGrid = [&](int zeilen) { punkteGridZeigen(e.punkteGrid, e.punkteLabel, zeilen, letter); };
    switch (art) {
    case TEingabeArt::koord:
        e.koordinatenGrid->setVisible(true);
        e.koordinatenLabel->setVisible(true);
        // The equation is the input, so the parameter form is the result and the box for the
        // equation is closed.
        if (geradenTask) {
            GroupBoxR2ErgebnisVektoren1->setTitle(QStringLiteral("Parameterform der Geraden"));
            GroupBoxR2ErgebnisVektoren1->setVisible(true);
            GroupBoxR2ErgebnisGeradeKoordinaten->setVisible(false);
        }
        return;
    case TEingabeArt::vektoren:
        e.vektorenGrid->setVisible(true);
        e.vektorenLabel->setVisible(true);
        // The reverse case: the parameter form is typed, so the equation is the result.
        if (geradenTask) {
            GroupBoxR2ErgebnisGeradeKoordinaten->setVisible(true);
            GroupBoxR2ErgebnisVektoren1->setVisible(false);
        } else if (halbTask) {
            // A half-line given by vectors is already in its only form, so nothing is left to
            // convert.
            GroupBoxR2ErgebnisVektoren1->setVisible(false);
        }
        return;
    case TEingabeArt::punkte:
        // Heading and two points.
        punkteGrid(3);
        break;
    case TEingabeArt::steigungAbschnitt:
        e.steigung->setVisible(true);
        e.abschnittEdit->setVisible(true);
        break;
    case TEingabeArt::punktSteigung:
        e.steigung->setVisible(true);
        // Heading and one point; the direction comes from the slope.
        punkteGrid(2);
        break;
    // These forms have no fields in the tab. Returning here keeps the result boxes as they are.
    case TEingabeArt::vektorPunkt:
    case TEingabeArt::hesse:
    case TEingabeArt::keineEingabe:
        return;
    }
    // Reached with points or slopes, where neither form was typed: a full line then shows equation
    // and parameter form, a half-line the parameter form alone.
    if (geradenTask) {
        GroupBoxR2ErgebnisGeradeKoordinaten->setVisible(true);
        GroupBoxR2ErgebnisVektoren1->setTitle(QStringLiteral("Parameterform der Geraden"));
        GroupBoxR2ErgebnisVektoren1->setVisible(true);
    } else if (halbTask) {
        GroupBoxR2ErgebnisVektoren1->setTitle(QStringLiteral("Parameterform der Halbgeraden"));
        GroupBoxR2ErgebnisVektoren1->setVisible(true);
    }
}

// Switches circle kreisNummer to another input form, in the same steps as for the lines. Which
// results are opened depends on three things: the form typed, whether a second circle is involved
// and whether the circle belongs to a segment, sector or zone.
void TR2Tab::eingabenR2KreiseZeigenVerstecken(int kreisNummer, TKreisEingabe art)
{
    objekteR2Loeschen();
    // The chord box goes away with every change and is opened again below for the chord forms of a
    // circle part.
    GroupBoxR2Sehne->setVisible(false);
    StringGridR2Punkte->setEditTriggers(QAbstractItemView::AllEditTriggers);
    kreisEingabenVerstecken(kreisNummer);
    TKreisEingabeFelder& e = kreis[kreisNummer - 1];
    const bool zweiKreise = berechnungR2 == B::berechneZweiKreiseR2;
    const QString letter = kreisNummer == 1 ? QStringLiteral("K") : QStringLiteral("L");
    const auto punkteGrid = [&](int zeilen) { punkteGridZeigen(e.punkteGrid, e.punkteLabel, zeilen, letter); };
    // Two rows for two circles, because both centres share one grid.
    const auto mittelpunktBox = [&] {
        if (zweiKreise)
            ergebnisMittelPunkteR2Zeigen(2, QStringLiteral("Kreismittelpunkte"), QChar(u'M'));
        else
            ergebnisMittelPunkteR2Zeigen(1, QStringLiteral("Kreismittelpunkt"), QChar(u'M'));
    };
    // For a segment, sector or zone the equation of the circle is no result, so its box stays
    // closed.
    const auto koordinatenBox = [&] {
        if (!kreisteilAufgabe())
            GroupBoxR2ErgebnisKreisInKoordinaten->setVisible(true);
    };
    switch (art) {
    case TKreisEingabe::krKoeff:
        e.koordinatenGrid->setVisible(true);
        e.koordinatenLabel->setVisible(true);
        mittelpunktBox();
        // The typed equation needs no output. With two circles the box remains, since the other
        // circle may have been given in a different form.
        if (!zweiKreise)
            GroupBoxR2ErgebnisKreisInKoordinaten->setVisible(false);
        return;
    case TKreisEingabe::krMitteRadius:
    case TKreisEingabe::krMittePunkt: {
        e.mittelpunktGrid->setVisible(true);
        e.mittelpunktLabel->setVisible(true);
        // Both forms share the centre and differ in the second part: a radius or one point on the
        // circle, which needs 2 rows.
        if (art == TKreisEingabe::krMitteRadius)
            e.radius->setVisible(true);
        else
            punkteGrid(2);
        if (zweiKreise) {
            // Index of the other circle: number 1 looks at kreis[1], number 2 at kreis[0].
            const TKreisEingabeFelder& andere = kreis[kreisNummer == 1 ? 1 : 0];
            // The box of centres can close only if both centres were typed. If the other circle is
            // given by an equation or points, its centre is still a result.
            if (andere.mittelpunktsform->isChecked() || andere.mittelpunktPunkt->isChecked())
                GroupBoxR2ErgebnisMittelpunkte->setVisible(false);
        } else {
            GroupBoxR2ErgebnisMittelpunkte->setVisible(false);
            koordinatenBox();
        }
        return;
    }
    case TKreisEingabe::krDreiPunkte:
        // Heading and three points.
        punkteGrid(4);
        mittelpunktBox();
        koordinatenBox();
        return;
    case TKreisEingabe::krSehneRadius:
    case TKreisEingabe::krSehneWinkel:
        // In a circle part the chord of the input can be the chord of the part itself, so its box
        // is offered here.
        if (kreisteilAufgabe())
            GroupBoxR2Sehne->setVisible(true);
        (art == TKreisEingabe::krSehneWinkel ? e.winkel : e.radius)->setVisible(true);
        // Heading and the two ends of the chord; the radius or the angle then completes the
        // circle.
        punkteGrid(3);
        mittelpunktBox();
        koordinatenBox();
        return;
    case TKreisEingabe::krKeineEingabe:
        return;
    }
}

// Switches the ellipse to another input form. What was typed is closed as a result and the
// remaining descriptions are opened, so each branch has to set the boxes in both directions: the
// previous form may have left them the other way.
void TR2Tab::eingabenR2EllipseZeigenVerstecken(TEllipsenEingabe art)
{
    objekteR2Loeschen();
    ellipseEingabenVerstecken();
    switch (art) {
    case TEllipsenEingabe::elMitteAchsen:
        zeigen({LabelR2EllipseMittelpunkt, StringGridR2EllipseMittelpunkt, LabeledEditR2EllipseAchseA,
                LabeledEditR2EllipseAchseB},
               true);
        LabeledEditR2EllipseAchseA->editLabel()->setText(QStringLiteral("Hauptachse"));
        // Centre and both axes are the input, hence foci and equation are the results.
        zeigen({GroupBoxR2ErgebnisMittelpunkte, LabeledEditR2ErgebnisEllipseAchseA, LabeledEditR2ErgebnisEllipseAchseB},
               false);
        zeigen({GroupBoxR2ErgebnisBrennpunkte, GroupBoxR2ErgebnisEllipseInKoordinaten}, true);
        return;
    case TEllipsenEingabe::elBrennPunkte:
        // Foci and one axis are the input. Centre, axes and equation follow from them, while the
        // box for the foci closes.
        zeigen({LabelR2EllipseBrennPunkte, StringGridR2EllipseBrennPunkte, LabeledEditR2EllipseAchseA}, true);
        ergebnisMittelPunkteR2Zeigen(1, QStringLiteral("Ellipsenmittelpunkt"), QChar(u'M'));
        zeigen({LabeledEditR2ErgebnisEllipseAchseA, LabeledEditR2ErgebnisEllipseAchseB,
                GroupBoxR2ErgebnisEllipseInKoordinaten},
               true);
        GroupBoxR2ErgebnisBrennpunkte->setVisible(false);
        return;
    case TEllipsenEingabe::elKoeff:
        // From the equation all geometric data are results: centre, axes and foci.
        zeigen({LabelR2EllipseKoordinaten, StringGridR2EllipseKoordinaten}, true);
        ergebnisMittelPunkteR2Zeigen(1, QStringLiteral("Ellipsenmittelpunkt"), QChar(u'M'));
        zeigen({LabeledEditR2ErgebnisEllipseAchseA, LabeledEditR2ErgebnisEllipseAchseB, GroupBoxR2ErgebnisBrennpunkte},
               true);
        GroupBoxR2ErgebnisEllipseInKoordinaten->setVisible(false);
        return;
    }
}

// ---- Clearing ----

void TR2Tab::gridZeilenLoeschen(TStringGrid* sGrid, bool mitKopf)
{
    // Meant for grids without a column of names: row 1 is emptied from column 0 on. With mitKopf
    // the headings go too, which the value grid needs, because its captions are written together
    // with the values.
    for (int c = 0; c < sGrid->colCount(); ++c) {
        sGrid->setCells(c, 1, QString());
        if (mitKopf)
            sGrid->setCells(c, 0, QString());
    }
    // Columns that had grown for long numbers shrink back.
    r2Tab::spaltenAnpassen(sGrid);
}

// Empties the cells from (1, 1) on and so keeps row 0 and column 0 with their names. Grids without
// a name column go through gridZeilenLoeschen instead.
void TR2Tab::zweiDimensionalesStringGridLoeschen(TStringGrid* sGrid)
{
    for (int c = 1; c < sGrid->colCount(); ++c)
        for (int r = 1; r < sGrid->rowCount(); ++r)
            sGrid->setCells(c, r, QString());
    r2Tab::spaltenAnpassen(sGrid);
}

// Empties the results and the worked solutions but leaves all input and the visibility as they
// are. The input switches call it at every change of form, so an old result never stands beside a
// new input.
void TR2Tab::objekteR2Loeschen()
{
    gridZeilenLoeschen(StringGridR2ErgebnisGeradeKoordinaten, false);
    gridZeilenLoeschen(StringGridR2ErgebnisEllipseInKoordinaten, false);
    gridZeilenLoeschen(StringGridR2ErgebnisKreisInKoordinaten, false);
    // With headings, because a different task writes other captions into these columns.
    gridZeilenLoeschen(StringGridR2Werte, true);
    StringGridR2Linearkombination->setCells(1, 0, QString());
    StringGridR2Linearkombination->setCells(1, 1, QString());
    for (TStringGrid* g : {StringGridR2ErgebnisPunkte, StringGridR2ErgebnisMittelpunkte, StringGridR2ErgebnisBrennpunkte,
                           StringGridR2ErgebnisVektoren1, StringGridR2ErgebnisVektoren2, StringGridR2VielecksLinie[0],
                           StringGridR2VielecksLinie[1], StringGridR2VielecksLinie[2], StringGridR2VielecksLinie[3]})
        zweiDimensionalesStringGridLoeschen(g);
    LabeledEditR2ErgebnisEllipseAchseA->setText(QString());
    LabeledEditR2ErgebnisEllipseAchseB->setText(QString());
    MemoR2Ergebnis->clear();
    MemoR2VielecksWerte->clear();
    RichEditR2Loesungsweg->clear();
    MemoR2VieleckLoesungsweg->clear();
    // The plane engine's worked solution, and through the main window every
    // other one; not while the tab is being built, as it has computed
    // nothing yet.
    if (imAufbau())
        return;
    // Calling geo() can create the engine, another reason to reach this after the test for
    // building.
    geo().geoListe.clear();
    umgebung.alleRegelListenLoeschen();
}

// Brings the tab to its empty state: panels, input boxes and result boxes are hidden and the
// results cleared. Typed input survives and reappears when a task shows the field again. A widget
// that a task makes visible belongs in this list, or it stays on the tab when the task changes.
void TR2Tab::ObjekteR2EntfernenUndLoeschen()
{
    zeigen({gerade[0].panel, gerade[1].panel, GroupBoxR2Punkte, GroupBoxR2Sehne, LabeledEditR2KreiszonenHoehe,
            GroupBoxR2Vektoren, PanelR2Ellipse, kreis[0].panel, kreis[1].panel, GroupBoxR2Vieleck,
            StringGridR2VieleckPunkte, StringGridR2VieleckVektoren, GroupBoxR2DreieckAuswahl,
            GroupBoxR2ViereckAuswahl, MemoR2DreieckErklaerung, GroupBoxR2PunktKoordinate,
            GroupBoxR2ErgebnisseVieleck, GroupBoxR2AuswahlDreieckslinien, GroupBoxR2AuswahlVierecksLinien,
            LabelR2VielecksLinie[3], StringGridR2VielecksLinie[3], GroupBoxR2Ergebnisse, StringGridR2Werte,
            GroupBoxR2ErgebnisGeradeKoordinaten, GroupBoxR2ErgebnisEllipseInKoordinaten,
            GroupBoxR2ErgebnisKreisInKoordinaten, GroupBoxR2ErgebnisPunkte, GroupBoxR2ErgebnisMittelpunkte,
            GroupBoxR2ErgebnisVektoren1, GroupBoxR2ErgebnisVektoren2, GroupBoxR2Linearkombination,
            GroupBoxR2ErgebnisBrennpunkte, GroupBoxR2Winkelhalbierende, LabeledEditR2ErgebnisEllipseAchseA,
            LabeledEditR2ErgebnisEllipseAchseB, LabeledEditNormalenvektorR2},
           false);
    // The line grids belong to the figure tasks only.
    GroupBoxR2ErgebnisVieleckslinien->setVisible(false);
    objekteR2Loeschen();
}

// ---- Grid readers ----

std::string TR2Tab::tryStringGridR2PunkteToPunktFeldR2(TStringGrid* sGrid, char bezeichnung)
{
    // Reads the points row by row into punktFeldR2 of the current sheet, x from column 1 and y
    // from column 2. Returns an empty string on success, otherwise the message for the first point
    // that could not be read.
    TPunktFeldR2& feld = blatt().punktFeldR2;
    const int zeilen = sGrid->rowCount();
    // Bounded by the grid and by the field; rows beyond the size of the field are not read.
    for (int k = 1; k < zeilen && k <= static_cast<int>(feld.size()); ++k) {
        TPunkt& slot = feld[static_cast<std::size_t>(k - 1)];
        long double x = 0;
        long double y = 0;
        std::optional<mpq_class> qx, qy;
        // If x fails, y is not read any more, so zahlMeldung still belongs to the cell that
        // failed.
        if (!zelleLesen(*this, sGrid, 1, k, x, qx) || !zelleLesen(*this, sGrid, 2, k, y, qy)) {
            std::string name;
            // Names the point as the grid does: a single point is P, several are P1, P2 and so on.
            // Corners use letters, so with A the row k = 3 gives C.
            if (zeilen == 2)
                name = std::string(1, bezeichnung);
            else if (bezeichnung == 'A')
                name = std::string(1, static_cast<char>('A' + k - 1));
            else
                name = std::string(1, bezeichnung) + std::to_string(k);
            // Points read before the failure are already in the field, so after an error its
            // contents must not be used.
            eingabeFehlerSetzen(true);
            return lesefehler("Ungültige Eingabe beim Punkt " + name);
        }
        // Carries the exact values along, so a typed fraction need not be lost in the long double.
        slot.v = punktGelesen(x, y, qx, qy);
        slot.farbe = clRed;
    }
    return {};
}

// The transposed counterpart of the point reader: vector k stands in column k, with x in row 1 and
// y in row 2. It fills the same punktFeldR2, so points and vectors read one after the other
// overwrite each other.
std::string TR2Tab::tryStringGridR2VektorenToVektorFeldR2(TStringGrid* sGrid, char buchstabe)
{
    TPunktFeldR2& feld = blatt().punktFeldR2;
    const int spalten = sGrid->colCount();
    // Builds the name for the error text from the number of columns, the letter and k, so that it
    // matches the heading the user sees. With 3 columns and R, k = 2 gives "Richt"; with 3 columns
    // and v it gives v2.
    const auto name = [&](int k) -> std::string {
        const std::string mitNummer = std::string(1, buchstabe) + std::to_string(k);
        const auto zitat = [](const std::string& s) { return "\"" + s + "\""; };
        switch (spalten) {
        case 2: return std::string(1, buchstabe);
        case 3:
            if (buchstabe == 'R')
                return zitat(k == 1 ? "Ort" : "Richt");
            return mitNummer;
        case 4:
            if (buchstabe == 'R')
                return zitat(k == 1 ? "Ort" : k == 2 ? "Richt1" : "Richt2");
            if (buchstabe == 'S') {
                // The kite starts at corner B, as in the heading written by aktivierenR2.
                if (k == 1)
                    return zitat(berechnungR2 == B::berechneDrachenR2 ? "Ort (B)" : "Ort (A)");
                return zitat(k == 2 ? "Spann1" : "Spann2");
            }
            return mitNummer;
        default: return mitNummer;
        }
    };
    for (int k = 1; k < spalten && k <= static_cast<int>(feld.size()); ++k) {
        long double x = 0;
        long double y = 0;
        std::optional<mpq_class> qx, qy;
        // Note the swapped order against the point reader: k is the column here and the row is
        // fixed.
        if (!zelleLesen(*this, sGrid, k, 1, x, qx) || !zelleLesen(*this, sGrid, k, 2, y, qy)) {
            eingabeFehlerSetzen(true);
            return lesefehler("Ungültige Eingabe beim Vektor " + name(k));
        }
        TPunkt& slot = feld[static_cast<std::size_t>(k - 1)];
        slot.v = punktGelesen(x, y, qx, qy);
        slot.farbe = clRed;
    }
    return {};
}

// Reads a centre into the first slot of the point field. This grid has no column of names, so x is
// in column 0 and y in column 1. Returns false on failure and gives no message; the caller has to
// do that, for example with lesefehler.
bool TR2Tab::tryStringGridR2MittelpunktToVektorR2(TStringGrid* sGrid)
{
    TPunkt& slot = blatt().punktFeldR2[0];
    long double x = 0;
    long double y = 0;
    std::optional<mpq_class> qx, qy;
    bool ok = zelleLesen(*this, sGrid, 0, 1, x, qx);
    if (ok) {
        // x is stored before y is read. If y then fails, the slot holds the new x beside the old
        // y, so it is not to be used after false.
        slot.v.x = x;
        ok = zelleLesen(*this, sGrid, 1, 1, y, qy);
        if (ok) {
            slot.v = punktGelesen(x, y, qx, qy);
            slot.farbe = clRed;
        }
    }
    // Sets the flag in both directions, so a successful read also lifts an earlier error.
    eingabeFehlerSetzen(!ok);
    return ok;
}

// Passes on the line edit inside the labelled field; the work is done in the QLineEdit version.
bool TR2Tab::tryEditEingabe(TLabeledEdit* edit, const std::string& s, long double& wert)
{
    return tryEditEingabe(edit->edit(), s, wert);
}

// The same with the exact value handed back as well.
bool TR2Tab::tryEditEingabe(TLabeledEdit* edit, const std::string& s, long double& wert,
                            std::optional<mpq_class>& exakt)
{
    return tryEditEingabe(edit->edit(), s, wert, exakt);
}

// For callers that need just the long double; the exact value is dropped.
bool TR2Tab::zahlLesen(const std::string& text, long double& x)
{
    std::optional<mpq_class> exakt;
    return zahlLesen(text, x, exakt);
}

// Reduces the outcome to yes or no and keeps the message for it in zahlMeldung. Every read
// overwrites that message, so lesefehler has to be asked before the next one.
bool TR2Tab::zahlLesen(const std::string& text, long double& x, std::optional<mpq_class>& exakt)
{
    const TEingabeLesung lesung = r2Tab::zahlLesen(text, x, exakt);
    zahlMeldung = eingabeLesungMeldung(lesung);
    return lesung == TEingabeLesung::gelesen;
}

// A message about the number itself goes before the text passed in, which merely names the place.
// With no such message the text in sonst is used.
std::string TR2Tab::lesefehler(const std::string& sonst) const
{
    return zahlMeldung != nullptr ? std::string(zahlMeldung) : sonst;
}

// Forwards to the version with the exact value and discards it.
bool TR2Tab::tryEditEingabe(QLineEdit* edit, const std::string& s, long double& wert)
{
    std::optional<mpq_class> exakt;
    return tryEditEingabe(edit, s, wert, exakt);
}

// Reads the text of the field, while s is just the name used in messages. Unlike the grid readers
// it reports the error itself and puts the cursor into the field, so the caller needs no message
// of its own. On failure wert and exakt are unchanged.
bool TR2Tab::tryEditEingabe(QLineEdit* edit, const std::string& s, long double& wert,
                            std::optional<mpq_class>& exakt)
{
    const std::string text = edit->text().toStdString();
    bool ok = zahlLesen(text, wert, exakt);
    if (!ok) {
        // The number reader has a message of its own, so the whole entry is selected for retyping.
        if (zahlMeldung != nullptr) {
            meldung(zahlMeldung);
            edit->setFocus();
            edit->selectAll();
        } else {
            // The term reader names what it could not read and where.
            const TKonstantenEingabe e = konstanteLesen(text, s);
            // The second reader can accept a text the first one refused; it then has no position
            // to show, and a general message must do.
            if (e.ok) {
                meldung("Ungültige Eingabe bei " + s);
            } else {
                meldung(e.meldung);
                edit->setFocus();
                // Marks just the part that could not be read, with start and length taken from the
                // reader.
                edit->setSelection(e.auswahlStart, e.auswahlLaenge);
            }
        }
    }
    // Also clears the flag after a good read, so with several fields in a row the flag describes
    // the last one; the return values have to be checked one by one.
    eingabeFehlerSetzen(!ok);
    return ok;
}

// Reads P1 and P2 from the point grid and stores them as the first segment of the sheet. Returns
// an empty string on success and otherwise the text to show. The grid must have been arranged with
// at least two points.
std::string TR2Tab::eingabeStreckeR2Ok()
{
    const std::string fehler = tryStringGridR2PunkteToPunktFeldR2(StringGridR2Punkte, 'P');
    if (!fehler.empty())
        return fehler;
    const TVektorR2 p1 = blatt().punktFeldR2[0].v;
    const TVektorR2 p2 = blatt().punktFeldR2[1].v;
    // A segment without length has no direction. The test is left to the engine, so points that it
    // regards as equal are refused too.
    if (geo().sindIdentisch(p1, p2))
        return "Anfangs- und Endpunkt einer Strecke müssen verschieden sein bzw. weiter auseinander liegen";
    // Reached with two distinct points alone; after an error the segment keeps its earlier value.
    blatt().streckenFeldR2[0].strecke = {p1, p2};
    return {};
}

// ---- Output ----

void TR2Tab::ausgabeR2(int spalte, long double wert, const QString& s)
{
    // Writes the caption above the value in the given column. Both go together, since the clearing
    // removes the captions of this grid as well.
    StringGridR2Werte->setCells(spalte, 0, s);
    StringGridR2Werte->setCells(spalte, 1, q(TR2Methoden::zweiStellenText(wert)));
    r2Tab::spaltenAnpassen(StringGridR2Werte);
}

// Puts an angle into the fixed column 6, formatted by winkelText instead of the number format of
// ausgabeR2. A task that uses this must keep that column free of other values.
void TR2Tab::winkelausgabe1R2(long double wert)
{
    StringGridR2Werte->setCells(6, 0, QStringLiteral("Winkel"));
    StringGridR2Werte->setCells(6, 1, q(TR2Methoden::winkelText(wert)));
    r2Tab::spaltenAnpassen(StringGridR2Werte);
}

// The second angle goes to column 7, so both can stand side by side.
void TR2Tab::winkelausgabe2R2(long double wert)
{
    StringGridR2Werte->setCells(7, 0, QStringLiteral("Winkel"));
    StringGridR2Werte->setCells(7, 1, q(TR2Methoden::winkelText(wert)));
    r2Tab::spaltenAnpassen(StringGridR2Werte);
}

// Writes a single point into row 1, with column 0 left to its name. The grid must have been given
// its rows before.
void TR2Tab::punktAusgabeR2(const TVektorR2& v, TStringGrid* sGrid)
{
    sGrid->setCells(1, 1, zahl(v.x));
    sGrid->setCells(2, 1, zahl(v.y));
    r2Tab::spaltenAnpassen(sGrid);
}

// Writes a pair into rows 1 and 2. Both rows are written in every case, so the grid has to be
// arranged for two points.
void TR2Tab::punktAusgabeR2(const TPunktePaarR2& paar, TStringGrid* sGrid)
{
    sGrid->setCells(1, 1, zahl(paar.punkt1.x));
    sGrid->setCells(2, 1, zahl(paar.punkt1.y));
    sGrid->setCells(1, 2, zahl(paar.punkt2.x));
    sGrid->setCells(2, 2, zahl(paar.punkt2.y));
    r2Tab::spaltenAnpassen(sGrid);
}

// Writes as many points as both the field and the grid hold. With 3 points and a grid of 3 rows
// the third is left out; with fewer points the remaining rows keep their contents and rely on the
// clearing before.
void TR2Tab::punktAusgabeR2(const std::vector<TPunkt>& feld, TStringGrid* sGrid)
{
    for (std::size_t k = 0; k < feld.size() && static_cast<int>(k) + 1 < sGrid->rowCount(); ++k) {
        sGrid->setCells(1, static_cast<int>(k) + 1, zahl(feld[k].v.x));
        sGrid->setCells(2, static_cast<int>(k) + 1, zahl(feld[k].v.y));
    }
    r2Tab::spaltenAnpassen(sGrid);
}

// The two components are the factors a and b of the linear combination here, so x goes beside a
// and y beside b.
void TR2Tab::vektorAusgabeR2(const TVektorR2& v)
{
    StringGridR2Linearkombination->setCells(1, 0, zahl(v.x));
    StringGridR2Linearkombination->setCells(1, 1, zahl(v.y));
    r2Tab::spaltenAnpassen(StringGridR2Linearkombination);
}

// The grid has no column of names, so the coefficients start at column 0 below their headings.
void TR2Tab::geradenAusgabeR2(const TGeradeInKoordinaten& g)
{
    StringGridR2ErgebnisGeradeKoordinaten->setCells(0, 1, zahl(g.a));
    StringGridR2ErgebnisGeradeKoordinaten->setCells(1, 1, zahl(g.b));
    StringGridR2ErgebnisGeradeKoordinaten->setCells(2, 1, zahl(g.c));
    r2Tab::spaltenAnpassen(StringGridR2ErgebnisGeradeKoordinaten);
}

// Vectors stand in columns: position in column 1, direction in column 2, with x above y. This is
// the same layout that the vector reader expects.
void TR2Tab::geradenAusgabeR2(const TGeradeR2& g, TStringGrid* sGrid)
{
    sGrid->setCells(1, 1, zahl(g.ortsVektor.x));
    sGrid->setCells(1, 2, zahl(g.ortsVektor.y));
    sGrid->setCells(2, 1, zahl(g.richtungsVektor.x));
    sGrid->setCells(2, 2, zahl(g.richtungsVektor.y));
    r2Tab::spaltenAnpassen(sGrid);
}

void TR2Tab::ellipsenAusgabeR2(const TEllipseInKoordinaten& e)
{
    // The order in the array is the order of the columns, so it must match the headings of the
    // grid.
    const long double w[] = {e.a, e.b, e.c, e.d, e.e};
    for (int i = 0; i < 5; ++i)
        StringGridR2ErgebnisEllipseInKoordinaten->setCells(i, 1, zahl(w[i]));
    r2Tab::spaltenAnpassen(StringGridR2ErgebnisEllipseInKoordinaten);
}

// Centre and both axes, for an ellipse in centre form. The centre uses the grid shared with the
// circles.
void TR2Tab::ellipsenAusgabeR2(const TEllipseR2& e)
{
    punktAusgabeR2(e.mittelpunkt, StringGridR2ErgebnisMittelpunkte);
    LabeledEditR2ErgebnisEllipseAchseA->setText(zahl(e.a));
    LabeledEditR2ErgebnisEllipseAchseB->setText(zahl(e.b));
}

// Writes the foci as a pair and the axis a. The field for b is not touched and keeps what was
// written before.
void TR2Tab::ellipsenAusgabeR2(const TEllipseInBrennpunktForm& e)
{
    punktAusgabeR2(TPunktePaarR2{e.f1, e.f2}, StringGridR2ErgebnisBrennpunkte);
    LabeledEditR2ErgebnisEllipseAchseA->setText(zahl(e.a));
}

void TR2Tab::kreisAusgabeR2(const TKreisInKoordinaten& k)
{
    // Four coefficients for the columns 0 to 3, again in the order of the headings.
    const long double w[] = {k.a, k.b, k.c, k.d};
    for (int i = 0; i < 4; ++i)
        StringGridR2ErgebnisKreisInKoordinaten->setCells(i, 1, zahl(w[i]));
    r2Tab::spaltenAnpassen(StringGridR2ErgebnisKreisInKoordinaten);
}

// The centre goes to the grid of centres and the radius to ausgabe3R2 together with its caption.
// For two circles this is not enough, as the centre is written to row 1 each time.
void TR2Tab::kreisAusgabeR2(const TKreisR2& k)
{
    punktAusgabeR2(k.mittelpunkt, StringGridR2ErgebnisMittelpunkte);
    ausgabe3R2(k.radius, QStringLiteral("Radius"));
}

// Adds to the text already there, so the order of the calls is the order of the lines. The memo is
// emptied by objekteR2Loeschen, not here.
void TR2Tab::ergebnisZeile(const std::string& zeile)
{
    memoZeileAnhaengen(MemoR2Ergebnis, q(zeile));
}
