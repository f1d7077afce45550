// The layout of the function-determination tab: one scrolling column with
// a group box per task; aktivierenBestimmen shows the boxes of the task.

#include "plotter/bestimmen/ui/bestimmenTab.h"

#include "core/ui/loesungsWeg.h"
#include "symbolic/Inttermclss.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/steuerelemente.h"
#include "platform/ui/stringgrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

using steuerelemente::beschriftung;
using steuerelemente::benannt;
using steuerelemente::edit;
using steuerelemente::gruppe;
using steuerelemente::knopf;
using steuerelemente::radio;
using steuerelemente::spin;

namespace {

// The row count includes the fixed heading row 0, so a grid asked for with 5 rows has room for
// four rows of values. No column is fixed here; a caller that needs a heading column sets it
// afterwards.
TStringGrid* gitter(QWidget* parent, const char* name, int spalten, int zeilen)
{
    auto* g = benannt(new TStringGrid(parent), name);
    g->setColCount(spalten);
    g->setRowCount(zeilen);
    g->setFixedRows(1);
    g->setFixedCols(0);
    return g;
}

// A group box whose children are laid out one below the other.
QGroupBox* kasten(QWidget* spalte, const char* name, const QString& titel)
{
    // The parent widget must already have a layout, because the new box is appended through
    // spalte->layout(), which is null before one is installed.
    QGroupBox* g = gruppe(spalte, name, titel);
    // The layout is installed on g by its constructor and belongs to g from then on. dazu and
    // radioKasten rely on it, since both reach it through g->layout().
    new QVBoxLayout(g);
    spalte->layout()->addWidget(g);
    return g;
}

// Appends w at the bottom of the box and hands it back with its own type, so that one expression
// can create a control, place it and store it in a member. The order of the calls is therefore the
// order on the screen.
template <class T>
T* dazu(QGroupBox* g, T* w)
{
    g->layout()->addWidget(w);
    return w;
}

// Radio buttons in a group box of their own inside g.
QGroupBox* radioKasten(QGroupBox* g, const char* name, const QString& titel,
                       std::initializer_list<QRadioButton*> knoepfe)
{
    // Qt makes radio buttons with the same parent exclude each other. The inner box gives this
    // choice a parent of its own; placed directly in g, the symmetry, points and numbers buttons
    // of the polynomial task would form a single group, and choosing one would clear the others.
    QGroupBox* k = gruppe(g, name, titel);
    auto* zeile = new QHBoxLayout(k);
    for (QRadioButton* r : knoepfe) {
        // Callers create these buttons with a null parent. From here on the box k owns them and
        // forms their exclusive group.
        r->setParent(k);
        zeile->addWidget(r);
    }
    g->layout()->addWidget(k);
    return k;
}

// Builds numbered object names, for example "RadioButton", 1 and "Funktion" give
// RadioButton1Funktion. The result is a temporary, so a constData() pointer taken from it is valid
// only until the end of the full expression; callers use it directly as an argument and must not
// keep it.
QByteArray nameMit(const char* kopf, int k, const char* rest)
{
    return QByteArray(kopf) + QByteArray::number(k) + rest;
}

} // namespace

// Builds the column once, in the order in which the boxes appear from top to bottom. The three
// calls at the end run after the four aufbau methods because the member pointers to the grids,
// spin edits and check boxes are assigned there.
void TBestimmenTab::inhaltErstellen()
{
    auto* rollen = benannt(new QScrollArea(inhalt()), "ScrollBoxTermeBestimmen");
    // Lets the column follow the width of the scroll area; otherwise the content would keep its
    // own size when the window is resized.
    rollen->setWidgetResizable(true);
    auto* spalte = new QWidget;
    // The layout has to exist before setWidget, since Qt does not show content whose layout is
    // added later. It is also the layout that kasten looks up on spalte.
    auto* s = new QVBoxLayout(spalte);
    // The scroll area takes ownership of the column, which is why spalte was created without a
    // parent.
    rollen->setWidget(spalte);
    auto* l = new QVBoxLayout(inhalt());
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(rollen);
    aufbauPolynom(spalte);
    aufbauAnpassung(spalte);
    aufbauSpline(spalte);
    aufbauWeitere(spalte);
    // The stretch comes last and takes up the height left over, so the visible boxes stay together
    // at the top instead of being pulled apart when few of them are shown.
    s->addStretch();
    alleStringGridBestimmenInit();
    verbinden();
    objekteBestimmenEntfernenUndLoeschen();
}

// Builds the inputs, the equation system and the results for a polynomial found from given
// conditions. calcFunktionsgleichung fills the result controls and zeichneBestimmung reads the
// check boxes and the points choice.
void TBestimmenTab::aufbauPolynom(QWidget* spalte)
{
    QGroupBox* g = kasten(spalte, "GroupBoxPolynomBestimmung", QStringLiteral("Term einer ganz rationalen Funktion bestimmen"));
    dazu(g, beschriftung(g, "LabelGrad", QStringLiteral("Grad der Funktion (2 bis 7)")));
    // The start degree 3 fits the grid sizes below: a cubic has four coefficients and needs four
    // conditions, hence 5 rows with the heading.
    SpinEditGrad = dazu(g, spin(g, "SpinEditGrad", 1, 7, 3));
    StringGridFunktionsBedingungen = dazu(g, gitter(g, "StringGridFunktionsBedingungen", 2, 5));
    auto* bedingungen = benannt(new QWidget(g), "PanelBedingungen");
    auto* raster = new QGridLayout(bedingungen);
    // Eight boxes cover the largest degree: a polynomial of degree 7 has eight coefficients and so
    // takes up to eight conditions. Names and titles count from 1, the arrays from 0.
    for (int k = 0; k < 8; ++k) {
        QGroupBox* b = gruppe(bedingungen, nameMit("GroupBoxBedingung", k + 1, "").constData(), QString::number(k + 1));
        auto* z = new QHBoxLayout(b);
        // The three buttons have the box b as parent, so the choice is made separately for each
        // condition. The first one starts checked, which makes a new condition one on the function
        // value.
        RadioButtonFunktion[k] = radio(b, nameMit("RadioButton", k + 1, "Funktion").constData(), QStringLiteral("Funktion"), true);
        RadioButtonAbleitung1[k] = radio(b, nameMit("RadioButton", k + 1, "Ableitung1").constData(), QStringLiteral("1. Ableitung"));
        RadioButtonAbleitung2[k] = radio(b, nameMit("RadioButton", k + 1, "Ableitung2").constData(), QStringLiteral("2. Ableitung"));
        for (QRadioButton* r : {RadioButtonFunktion[k], RadioButtonAbleitung1[k], RadioButtonAbleitung2[k]})
            z->addWidget(r);
        GroupBoxBedingung[k] = b;
        raster->addWidget(b, k, 0);
    }
    g->layout()->addWidget(bedingungen);
    // Created without a parent, because radioKasten moves the buttons into their own box. The
    // pointers are kept in members so that the choice can be read later.
    RadioButtonKeineSymmetrie = radio(nullptr, "RadioButtonKeineSymmetrie", QStringLiteral("Keine Symmetrie"), true);
    RadioButtonAchsensymmetrie = radio(nullptr, "RadioButtonAchsensymmetrie", QStringLiteral("Achsensymmetrie"));
    RadioButtonPunktsymmetrie = radio(nullptr, "RadioButtonPunktsymmetrie", QStringLiteral("Punktsymmetrie"));
    radioKasten(g, "GroupBoxSymmetrie", QStringLiteral("Symmetrie"),
                {RadioButtonKeineSymmetrie, RadioButtonAchsensymmetrie, RadioButtonPunktsymmetrie});
    dazu(g, beschriftung(g, "LabelGleichungssystem", QStringLiteral("Koeffizientenmatrix des Gleichungssystems")));
    StringGridGleichungssystem = dazu(g, gitter(g, "StringGridGleichungssystem", 5, 5));
    // Overrides the 0 set by gitter: column 0 holds headings here. That is why the coefficient
    // m[i][j] is written to column j+1 and row i+1.
    StringGridGleichungssystem->setFixedCols(1);
    dazu(g, beschriftung(g, "LabelGleichungssystemVektor", QStringLiteral("Lösungsvektor")));
    StringGridGleichungssystemVektor = dazu(g, gitter(g, "StringGridGleichungssystemVektor", 2, 5));
    // Column 0 is for headings again; the solution values go into column 1, from row 1 downwards.
    StringGridGleichungssystemVektor->setFixedCols(1);
    // The names and the headings below are parallel: index 0 is the function, 1 the first and 2
    // the second derivative. The same index selects the text, the parsed term and the colour when
    // calculating and drawing, so the order must not be changed on its own.
    const char* const ergebnisse[] = {"LabeledEditFunktionsBestimmung", "LabeledEditFunktionsBestimmungErsteAbleitung",
                                      "LabeledEditFunktionsBestimmungZweiteAbleitung"};
    const char* const koepfe[] = {"f(x)=", "f'(x)=", "f''(x)="};
    for (int i = 0; i < 3; ++i)
        LabeledEditFunktionsBestimmung[i] = dazu(g, edit(g, ergebnisse[i], QString::fromUtf8(koepfe[i]), QString(), true));
    CheckBoxBestimmungErsteAbleitung = dazu(g, steuerelemente::ankreuzen(g, "CheckBoxBestimmungErsteAbleitung", QStringLiteral("Zeichne")));
    CheckBoxBestimmungZweiteAbleitung = dazu(g, steuerelemente::ankreuzen(g, "CheckBoxBestimmungZweiteAbleitung", QStringLiteral("Zeichne")));
    // Only the "Ja" button gets a member. The two buttons exclude each other, so its state alone
    // tells whether the points are to be drawn.
    RadioButtonFunktionsBestimmungPunkteJa = radio(nullptr, "RadioButtonFunktionsBestimmungPunkteJa", QStringLiteral("Ja"), true);
    radioKasten(g, "GroupBoxFunktionsBestimmungPunkte", QStringLiteral("Gegebene Punkte zeichnen"),
                {RadioButtonFunktionsBestimmungPunkteJa,
                 radio(nullptr, "RadioButtonFunktionsBestimmungPunkteNein", QStringLiteral("Nein"))});
    // The fraction button is kept and the decimal one is not, for the same reason: one state
    // decides between two choices. Decimal numbers are preselected.
    RadioButtonPolynomBestimmungBruch = radio(nullptr, "RadioButtonPolynomBestimmungBruch", QStringLiteral("als Brüche (falls möglich)"));
    radioKasten(g, "GroupBoxPolynomBestimmungZahlen", QStringLiteral("Zahlen"),
                {radio(nullptr, "RadioButtonPolynomBestimmungDezimalzahl", QStringLiteral("als Dezimalzahlen"), true),
                 RadioButtonPolynomBestimmungBruch});
    dazu(g, knopf(g, "BitBtnLoeschenFunktionsbedingung", QStringLiteral("Löschen")));
    auto* uebertragen = dazu(g, knopf(g, "BitBtnSteckbriefUebertragen", QStringLiteral("Übertragen"), false));
    uebertragen->setToolTip(QStringLiteral("Überträgt die Koeffizientenmatrix zur Demonstration des Gaußverfahrens"));
    MemoSteckbriefLoesungsweg = dazu(g, ausgabeMemo(g, "MemoSteckbriefLoesungsweg"));
    dazu(g, knopf(g, "BitBtnSteckbriefLoesungswegDrucken", QStringLiteral("Drucken")));
    dazu(g, knopf(g, "BitBtnSteckbriefLoesungswegKopieren", QStringLiteral("Kopieren")));
}

// Builds the input for the value pairs and one block of four controls for each of the six fits.
// calcAnpassung addresses the blocks by index.
void TBestimmenTab::aufbauAnpassung(QWidget* spalte)
{
    QGroupBox* g = kasten(spalte, "GroupBoxAnpassung", QStringLiteral("Anpassungskurven bestimmen"));
    dazu(g, beschriftung(g, "LabelAnpassungPunkte", QStringLiteral("Anzahl Punkte - maximal 50")));
    // The start value of 4 points agrees with the 5 rows of the grid below, heading included.
    SpinEditAnpassung = dazu(g, spin(g, "SpinEditAnpassung", 2, 50, 4));
    StringGridAnpassung = dazu(g, gitter(g, "StringGridAnpassung", 2, 5));
    LabelAnpassungPolynomGrad = dazu(g, beschriftung(g, "LabelAnpassungPolynomGrad", QStringLiteral("Polynomgrad - maximal 3")));
    SpinEditAnpassungPolynomGrad = dazu(g, spin(g, "SpinEditAnpassungPolynomGrad", 1, 3, 3));
    // One row of the table of fits. The names do not follow a single pattern, so they are given
    // separately: the first fit yields LabeledEditAnpassungTrendy but
    // LabeledEditKorrelationTrendY, and the check box of the polynomial is spelled out in full
    // because it has an extra word in it.
    struct Fit {
        const char* name;
        const char* korrelation;
        const char* box;
        const char* titel;
    };
    // The order is shared with the array of results in calcAnpassung: trend line, exponential,
    // logistic, logarithmic, power, polynomial. Moving a row here without moving it there would
    // show a result under the wrong title.
    static const Fit fits[6] = {
        {"Trendy", "TrendY", "CheckBoxTrendY", "Trendgerade nach y (Regressionsgerade): y=mx+n"},
        {"Exponentiell", "Exponentiell", "CheckBoxExponentiell", "Exponentielle Anpassung: y=b*e^(a*x)"},
        {"Logistisch", "Logistisch", "CheckBoxLogistisch", "Logistische Anpassung: y=c/(1+b*e^(-a*x))"},
        {"Logarithmus", "Logarithmus", "CheckBoxLogarithmus", "Logarithmische Anpassung: y=a*ln(x)+b"},
        {"Potenziell", "Potenziell", "CheckBoxPotenziell", "Potenzielle Anpassung: y=b*x^a"},
        {"Polynom", "Polynom", "CheckBoxAnpassungPolynom", "Polynomiale Anpassung"},
    };
    for (int i = 0; i < 6; ++i) {
        const Fit& f = fits[i];
        LabeledEditAnpassung[i] = dazu(g, edit(g, (QByteArray("LabeledEditAnpassung") + f.name).constData(),
                                               QString::fromUtf8(f.titel), QString(), true));
        LabeledEditAbweichung[i] = dazu(g, edit(g, (QByteArray("LabeledEditAbweichung") + f.name).constData(),
                                                QStringLiteral("Summe der Abweichungsquadrate"), QString(), true));
        LabeledEditKorrelation[i] = dazu(g, edit(g, (QByteArray("LabeledEditKorrelation") + f.korrelation).constData(),
                                                 QStringLiteral("Korrelationskoeffizient"), QString(), true));
        // Starts checked, so a fit that can be calculated is drawn unless it is deselected.
        // calcAnpassung clears the box when a fit is not possible.
        CheckBoxAnpassung[i] = dazu(g, steuerelemente::ankreuzen(g, f.box, QStringLiteral("Zeichne"), true));
    }
    dazu(g, beschriftung(g, "LabelAnpassung",
                         QStringLiteral("Korrelationskoeffizient zwischen den gegebenen y-Werten und den Funktionswerten an den Stellen x")));
    auto* erklaerung = dazu(g, ausgabeMemo(g, "MemoAnpassungLoesungsweg"));
    // Four of the fits are reduced to a straight line by a substitution. For the logistic one,
    // y=c/(1+b*e^(-a*x)) gives ln(c/y-1)=ln(b)-a*x, hence a=-m and b=e^n. Taking c 0.1 above the
    // largest y keeps the logarithm defined there for positive y: with a largest y of 5, c/y-1 is
    // 5.1/5-1=0.02 and not 0.
    erklaerung->setPlainText(QStringLiteral(
        "Trendgerade: m=sxy/sx^2 und n=Mittelwert(y)-m*Mittelwert(x).\n"
        "Exponentiell: Gerade durch (x;ln(y)), dann a=m und b=e^n.\n"
        "Logistisch: mit c=größter y-Wert+0,1 Gerade durch (x;ln(c/y-1)), dann a=-m und b=e^n.\n"
        "Logarithmisch: Gerade durch (ln(x);y).\n"
        "Potenziell: Gerade durch (ln(x);ln(y)), dann a=m und b=e^n.\n"
        "Polynom: Lösung der Normalgleichungen."));
    auto* hinweis = dazu(g, ausgabeMemo(g, "MemoAnpassungHinweis"));
    hinweis->setPlainText(QStringLiteral("Eine Anpassung von Hand ist im Tab Analysis unter \"Wertepaare\" möglich."));
    dazu(g, knopf(g, "BitBtnLoeschenAnpassung", QStringLiteral("Löschen")));
}

// Builds the input points on top and two output grids below them, which calcSplines fills row by
// row: the bounds of an interval in one, its polynomial in the other.
void TBestimmenTab::aufbauSpline(QWidget* spalte)
{
    QGroupBox* g = kasten(spalte, "GroupBoxSpline", QStringLiteral("Natürliche Splines bestimmen"));
    dazu(g, beschriftung(g, "LabelSpline", QStringLiteral("Anzahl Punkte - maximal 12")));
    SpinEditSpline = dazu(g, spin(g, "SpinEditSpline", 3, 12, 4));
    StringGridSplineEingabe = dazu(g, gitter(g, "StringGridSplineEingabe", 2, 5));
    // The two output grids have one row less than the input, because 4 points enclose 3 intervals.
    // Row r of both belongs to the same interval.
    StringGridSplineIntervalle = dazu(g, gitter(g, "StringGridSplineIntervalle", 2, 4));
    StringGridSplineAusgabe = dazu(g, gitter(g, "StringGridSplineAusgabe", 1, 4));
    auto* erklaerung = dazu(g, ausgabeMemo(g, "MemoSplineErlaeuterung"));
    // These conditions determine the curve: 4 points give 3 cubics with 12 coefficients, and there
    // are 6 conditions on values, 4 on the slopes and curvatures at the two inner points, and 2 on
    // the curvature at the ends.
    erklaerung->setPlainText(QStringLiteral(
        "Für jedes Intervall wird ein Polynom 3. Grades bestimmt mit den Bedingungen\n"
        "f1(x1)=y1, f1(x2)=y2, f1'(x2)=f2'(x2), f1''(x2)=f2''(x2), ...\n"
        "und der Krümmung 0 im ersten und im letzten Punkt."));
    dazu(g, knopf(g, "BitBtnLoeschenSpline", QStringLiteral("Löschen")));
}

// Builds the remaining tasks. Only four controls are stored in members here, the two memos for the
// locus and the worked solution, and the spin edit and grid for Bezier curves; for the others the
// name passed at creation is the handle that this method leaves behind, so it should not be
// changed lightly.
void TBestimmenTab::aufbauWeitere(QWidget* spalte)
{
    // Locus.
    QGroupBox* o = kasten(spalte, "GroupBoxOrtslinie", QStringLiteral("Ortslinie durch vorgegeben/berechnete Punkte "));
    radioKasten(o, "GroupBoxOrtslinieArt", QStringLiteral("Ortslinie"),
                {radio(nullptr, "RadioButtonPunktvorgabe", QStringLiteral("durch vorgegebene Punkte (x,y)"), true),
                 radio(nullptr, "RadioButtonExtrempunkte", QStringLiteral("durch Extrempunkte einer Funktion")),
                 radio(nullptr, "RadioButtonWendepunkte", QStringLiteral("durch Wendepunkte einer Funktion"))});
    // The start values describe a curve with parameter k that can be checked by hand: k=0 gives
    // the point (1,-4) and k=2 gives (5,0).
    dazu(o, edit(o, "LabeledEditxWert", QStringLiteral("x="), QStringLiteral("k^2+1")));
    dazu(o, edit(o, "LabeledEditYWert", QStringLiteral("y="), QStringLiteral("2*k-4")));
    dazu(o, edit(o, "LabeledEditEingabeParameterFunktion",
                 QStringLiteral("Funktionsterm (Funktionsvariable x) mit Parameter "), QString()));
    dazu(o, beschriftung(o, "LabelOrtslinie", QStringLiteral("Parameterwerte für die Zeichnung")));
    // A heading row and a single row of values, four cells wide.
    dazu(o, gitter(o, "StringGridOrtslinie", 4, 2));
    MemoOrtslinie = dazu(o, ausgabeMemo(o, "MemoOrtslinie"));
    dazu(o, edit(o, "LabeledEditOrtslinieAusgabe", QStringLiteral("f(x)="), QString(), true));
    dazu(o, ausgabeMemo(o, "MemoOrtslinieAusgabe"));
    // The worked solution of locus and differential equations.
    QGroupBox* w = kasten(spalte, "GroupBoxOrtDglLoesungsweg", QStringLiteral("Lösungsweg"));
    MemoOrtDglLoesungsweg = dazu(w, ausgabeMemo(w, "MemoOrtDglLoesungsweg"));
    dazu(w, knopf(w, "BitBtnMemoOrtDglLoesungswegDrucken", QStringLiteral("Drucken")));
    dazu(w, knopf(w, "BitBtnMemoOrtDglLoesungswegKopieren", QStringLiteral("Kopieren")));
    // Taylor polynomials.
    QGroupBox* t = kasten(spalte, "GroupBoxTaylor", QStringLiteral("Taylor-Polynom"));
    dazu(t, edit(t, "LabeledEditTaylor", QStringLiteral("Eingabe Funktionsterm"), QString()));
    dazu(t, steuerelemente::ankreuzen(t, "CheckBoxTaylor", QStringLiteral("Zeichne"), true));
    // With the start value 0 the polynomial is developed in plain powers of x.
    dazu(t, edit(t, "LabeledEditTaylorStuetzStelle", QStringLiteral("Stützstelle"), QStringLiteral("0")));
    dazu(t, beschriftung(t, "LabelTaylorGrad", QStringLiteral("Grad des Taylor-Polynoms (1 bis 15)")));
    dazu(t, spin(t, "SpinEditTaylorGrad", 1, 15, 5));
    dazu(t, edit(t, "LabeledEditTaylorErgebnis", QStringLiteral("f(x)="), QString(), true));
    dazu(t, steuerelemente::ankreuzen(t, "CheckBoxTaylorPolynom", QStringLiteral("Zeichne"), true));
    // Bezier curves.
    QGroupBox* b = kasten(spalte, "GroupBoxBezier", QStringLiteral("Bezier-Kurve Zeichnen"));
    dazu(b, beschriftung(b, "LabelBezier", QStringLiteral("Anzahl Punkte - maximal 20")));
    // Four points at the start match the 5 rows of the grid and give a curve of degree 3, one less
    // than the number of points.
    SpinEditBezier = dazu(b, spin(b, "SpinEditBezier", 2, 20, 4));
    StringGridBezierEingabe = dazu(b, gitter(b, "StringGridBezierEingabe", 2, 5));
    auto* bezier = dazu(b, ausgabeMemo(b, "MemoBezier"));
    // The two descriptions in the text agree: for four points and t=1/2, repeated halving and the
    // Bernstein formula both give the weights 1/8, 3/8, 3/8 and 1/8, which add up to 1.
    bezier->setPlainText(QStringLiteral(
        "Die Punkte P0, P1, ..., Pn sind die Kontrollpunkte der Kurve in der eingegebenen Reihenfolge.\n"
        "Für 0<=t<=1 werden die Strecken des Kontrollpolygons im Verhältnis t geteilt, die Teilpunkte wieder "
        "verbunden und geteilt, bis ein Punkt übrig bleibt (de Casteljau).\n"
        "Dieser Punkt ist P(t)=B0(t)*P0+B1(t)*P1+...+Bn(t)*Pn mit den Bernsteinpolynomen "
        "Bk(t)=(n über k)*t^k*(1-t)^(n-k)."));
    dazu(b, knopf(b, "BitBtnLoeschenBezier", QStringLiteral("Löschen")));
    // Spirals: the results beside the inputs, both at the top of their row.
    auto* spiralen = benannt(new QWidget(spalte), "PanelSpirale");
    auto* spiralZeile = new QHBoxLayout(spiralen);
    // Without the margins the boxes in the panel line up with those placed directly in the column.
    spiralZeile->setContentsMargins(0, 0, 0, 0);
    spalte->layout()->addWidget(spiralen);
    QGroupBox* sp = kasten(spiralen, "GroupBoxSpirale", QStringLiteral("Logarithmische Spirale"));
    radioKasten(sp, "GroupBoxSpiraleArt", QStringLiteral("Auswahl"),
                {radio(nullptr, "RadioButtonSpiraleLogarithmisch", QStringLiteral("Logarithmisch"), true),
                 radio(nullptr, "RadioButtonSpiraleArchimedes", QStringLiteral("Archimedes"))});
    dazu(sp, beschriftung(sp, "LabelSpiraleStartPunkt", QStringLiteral("Startpunkt")));
    auto* start = dazu(sp, gitter(sp, "StringGridSpiraleStartpunkt", 2, 2));
    // Cells are addressed by column, then row. Row 0 is the heading, so this sets the start point
    // (1,0), that is radius 1 and angle 0.
    start->setCells(0, 1, QStringLiteral("1"));
    start->setCells(1, 1, QStringLiteral("0"));
    dazu(sp, edit(sp, "LabeledEditSpiraleStart", QStringLiteral("0 <= Startstelle x <= 50"), QStringLiteral("0")));
    // The values are texts with a decimal comma. With the factor 1.618 and 2.5 turns, a
    // logarithmic spiral grows from radius 1 to 1.618^2.5, about 3.33, while an Archimedean one
    // starting at 0 reaches 2.5*1.618=4.045.
    dazu(sp, edit(sp, "LabeledEditSpiraleFaktor", QStringLiteral("0 < Faktor v <= 10"), QStringLiteral("1,618")));
    dazu(sp, edit(sp, "LabeledEditSpiraleAnzDrehungen", QStringLiteral("0 < Drehungen d <= 50"), QStringLiteral("2,5")));
    radioKasten(sp, "GroupBoxSpiraleDrehung", QStringLiteral("Drehsinn"),
                {radio(nullptr, "RadioButtonSpiraleLinksdrehung", QStringLiteral("Links gedreht"), true),
                 radio(nullptr, "RadioButtonSpiraleRechtsdrehung", QStringLiteral("Rechts gedreht"))});
    radioKasten(sp, "GroupBoxSpiraleDemo", QStringLiteral("Schrittweise zeichnen"),
                {radio(nullptr, "RadioButtonSpiraleDemoJa", QStringLiteral("Ja"), true),
                 radio(nullptr, "RadioButtonSpiraleDemoNein", QStringLiteral("Nein"))});
    // dazu returns the memo, so its text can be set without a variable. Both explanations are
    // created here, one for each kind of spiral.
    dazu(sp, ausgabeMemo(sp, "MemoSpiraleLog"))
        ->setPlainText(QStringLiteral("Der Radius wächst bei jeder vollen Umdrehung um den Faktor v.\n"
                                      "Der Startpunkt legt den Anfangsradius a und den Anfangswinkel fest.\n"
                                      "Der Winkel zwischen Tangente und Radius ist überall gleich groß."));
    dazu(sp, ausgabeMemo(sp, "MemoSpiraleArchimedes"))
        ->setPlainText(QStringLiteral("Der Radius wächst bei jeder vollen Umdrehung um den Wert v.\n"
                                      "Die Spirale beginnt auf der x-Achse im Abstand x vom Ursprung."));
    QGroupBox* se = kasten(spiralen, "GroupBoxSpiraleErgebnis", QStringLiteral("Spiralberechnungen"));
    // The alignment can be set only once kasten has put the boxes into the row. Without it the
    // shorter box would be stretched to the height of the taller one.
    spiralZeile->setAlignment(sp, Qt::AlignTop);
    spiralZeile->setAlignment(se, Qt::AlignTop);
    // Growth by v per turn can be written in two ways: v^(w/360) with w in degrees, or
    // e^(w*ln(v)/(2*pi)) with w in radians. The unit in the label belongs to the formula and must
    // change with it.
    dazu(se, edit(se, "LabeledEditSpiraleGleichung1", QStringLiteral("Gleichung mit v als Basis (w in Grad)"), QString(), true));
    dazu(se, edit(se, "LabeledEditSpiraleGleichung2", QStringLiteral("Gleichung mit e als Basis (w im Bogenmaß)"), QString(), true));
    dazu(se, edit(se, "LabeledEditSpiralek", QStringLiteral("k"), QString(), true));
    dazu(se, edit(se, "LabeledEditSpiraleWinkel", QStringLiteral("Tangentenwinkel"), QString(), true));
    dazu(se, edit(se, "LabeledEditSpiraleBogen", QStringLiteral("Bogen"), QString(), true));
    dazu(se, edit(se, "LabeledEditSpiraleAussen", QStringLiteral("Äußerer Bogen"), QString(), true));
    dazu(se, edit(se, "LabeledEditSpiraleInhalt", QStringLiteral("Flächeninhalt"), QString(), true));
    // Clothoids.
    QGroupBox* k = kasten(spalte, "GroupBoxKlothoide", QStringLiteral("Klothoide Zeichnen"));
    dazu(k, edit(k, "LabeledEditKlothoideAsymptote",
                 QStringLiteral("x bzw. y Koordinate (absolut) des Asymptotenpunktes (1 bis 10)"), QStringLiteral("5")));
    // The upper limit depends on the field above: a coordinate of 5 allows lengths up to 50, so
    // the start value 40 is valid.
    dazu(k, edit(k, "LabeledEditKlothoideLaenge", QStringLiteral("Länge der Klothoide (5 bis 10*Koordinatenwert)"),
                 QStringLiteral("40")));
    // The loop counts from 1 because q appears in the object name and in the label. The first
    // quadrant alone starts checked.
    for (int q = 1; q <= 4; ++q)
        dazu(k, steuerelemente::ankreuzen(k, nameMit("CheckBoxKlothoide", q, "").constData(),
                                          QString::number(q) + QStringLiteral(". Quadrant"), q == 1));
    radioKasten(k, "GroupBoxKlothoideKruemmung", QStringLiteral("Krümmung im 1. Quadranten"),
                {radio(nullptr, "RadioButtonKlothoideLinks", QStringLiteral("Links"), true),
                 radio(nullptr, "RadioButtonKlothoideRechts", QStringLiteral("Rechts"))});
    QGroupBox* kk = kasten(spalte, "GroupBoxKlothoidenKleeblatt", QStringLiteral("Klothoiden (Autobahnkleeblatt)"));
    // The permitted ranges of the three cloverleaf fields are given as label text; the edits
    // receive just their start values 140, 340 and -700, each inside its range.
    dazu(kk, edit(kk, "LabeledEditKlothoidenKleeblattAsymptote",
                  QStringLiteral("x bzw. y Koordinate (absolut) des Asymptotenpunktes (30 bis 200)"), QStringLiteral("140")));
    dazu(kk, edit(kk, "LabeledEditUeberwurfHalbkreis", QStringLiteral("Radius des Überwurfhalbkreises (300 bis 400)"),
                  QStringLiteral("340")));
    dazu(kk, edit(kk, "LabeledEditUeberwurfEinfaedelung",
                  QStringLiteral("Theoretische Einfädelungsstelle des Überwurfs (-800 bis -500)"), QStringLiteral("-700")));
    QGroupBox* ke = kasten(spalte, "GroupBoxKleeblattErgebnis", QStringLiteral("Ergebnisse Autobahnkleeblatt"));
    dazu(ke, edit(ke, "LabeledEditPolynomUeberwurf", QStringLiteral("Funktionsterm des Überwurfpolynoms"), QString(), true));
    dazu(ke, ausgabeMemo(ke, "MemoKleeblattErgebnis"))
        ->setPlainText(QStringLiteral(
            "In jedem Quadranten führt eine Schleife aus zwei Klothoiden (Linksabbieger).\n"
            "Die Rechtsabbieger im 1. bis 3. Quadranten sind Viertelkreise.\n"
            "Im 4. Quadranten führt ein Überwurf aus einem Halbkreis und zwei gespiegelten Polynomen 5. Grades "
            "ohne Knick und ohne Krümmungssprung auf die Straßen."));
    dazu(ke, ausgabeMemo(ke, "MemoKleeblattErgebnis2"));
    // Linear differential equations.
    QGroupBox* d = kasten(spalte, "GroupBoxDGl", QStringLiteral("Lineare Differentialgleichungen"));
    radioKasten(d, "GroupBoxDglOrdnung", QStringLiteral("Ordnung"),
                {radio(nullptr, "RadioButtondglOrdnung1", QStringLiteral("f'(x)+a(x)*f(x)=b(x) (1. Ordnung)"), true),
                 radio(nullptr, "RadioButtonDglOrdnung2", QStringLiteral("f''(x)+a*f'(x)+b*f(x)=0 (2. Ordnung - homogen)"))});
    // Here the second button is the preselected one, so the task starts without an initial
    // condition.
    radioKasten(d, "GroupBoxDglAnfangsbedingung", QStringLiteral("Anfangsbedingung"),
                {radio(nullptr, "RadioButtonDglJa", QStringLiteral("Ja")),
                 radio(nullptr, "RadioButtonDglNein", QStringLiteral("Nein"), true)});
    dazu(d, beschriftung(d, "LabelDglPartiell", QStringLiteral("Maximale Anzahl (bis 10) partielle Integrationsschritte")));
    dazu(d, spin(d, "SpinEditDglPartiell", 1, 10, 3));
    // The start values pose f'(x)+2*f(x)=e^x, whose general solution is e^x/3+C*e^(-2x), which is
    // handy for checking the output.
    dazu(d, edit(d, "LabeledEditdglAvonX", QStringLiteral("a(x)="), QStringLiteral("2")));
    dazu(d, edit(d, "LabeledEditdglBvonX", QStringLiteral("b(x)="), QStringLiteral("e^x")));
    dazu(d, beschriftung(d, "LabelDglBedingungf", QStringLiteral("Anfangsbedingung für f(x)")));
    // One row below the heading with two cells is enough for one initial condition. The grid for
    // f'(x) has the same shape.
    dazu(d, gitter(d, "StringGridDglBedingungf", 2, 2));
    dazu(d, beschriftung(d, "LabelDglBedingungfStrich", QStringLiteral("Anfangsbedingung für f'(x)")));
    dazu(d, gitter(d, "StringGridDglBedingungfStrich", 2, 2));
    // The list holds headings for both orders of equation. The object names count from 1 and the
    // array from 0, hence i - 1: LabeledEditDglErgebnis1 gets "f(x)=".
    const char* const koepfe[] = {"f(x)=", "f'(x)=", "a(x)*f(x)=", "f'(x)+a(x)*f(x)=", "f''(x)+a*f'(x)+b*f(x)"};
    for (int i = 1; i <= 5; ++i)
        dazu(d, edit(d, nameMit("LabeledEditDglErgebnis", i, "").constData(), QString::fromUtf8(koepfe[i - 1]), QString(),
                     true));
}
