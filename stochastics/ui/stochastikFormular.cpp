// The demonstration window: its controls, their layout and connections.

#include "stochastics/ui/stochastikFormular.h"

#include "platform/ui/imageview.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "stochastics/galtonBrett.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <utility>
#include "platform/ui/fensterBeiBedarf.h"

// Builds a fixed-size window with a drawing on the left and a column of control groups on the
// right, and ties the controls to the window's handler methods. Small helpers create each kind of
// control, name it and put it into its parent's layout where there is one. The constructor makes
// the drawing object first, then the controls, then the start state, and connects the signals
// last, so that setting start values runs no handler connected here. Most groups occupy the same
// place and start hidden, so they rely on other code to show the one that is wanted. The view and
// the drawing object work on the same image, bildStochastik.
TFormStochastik* FormStochastik = nullptr;

// The global pointer starts as null and is handed to fensterBeiBedarf here. Take the window from
// this function rather than from FormStochastik, which may still be null.
TFormStochastik* formStochastik()
{
    return fensterBeiBedarf(FormStochastik);
}

namespace {

// The right column starts where the image ends: 8 pixels of margin plus 800 of width.
constexpr int rechteSpalte = 808;
// 808 + 280 = 1088, which leaves 12 pixels to the edge of the 1100 pixel window.
constexpr int spaltenBreite = 280;

// Places a group at a fixed spot in the right column and gives it a vertical layout, which
// hinein() and untergruppe() then fill from top to bottom. Only y and height vary: y = 40 with
// height 420 ends at 460. Call abschliessen() once the group is filled.
QGroupBox* gruppe(QWidget* eltern, const char* name, const QString& titel, int y, int hoehe)
{
    auto* g = new QGroupBox(titel, eltern);
    g->setObjectName(QLatin1String(name));
    g->setGeometry(rechteSpalte, y, spaltenBreite, hoehe);
    auto* l = new QVBoxLayout(g);
    l->setContentsMargins(6, 4, 6, 4);
    l->setSpacing(2);
    return g;
}

// A group inside a group.
QGroupBox* untergruppe(QGroupBox* eltern, const char* name, const QString& titel)
{
    // The parent must already have a layout, as the groups from gruppe() do, because it is used
    // below without a check. The subgroup gets its place from that layout and so needs no geometry
    // of its own.
    auto* g = new QGroupBox(titel, eltern);
    g->setObjectName(QLatin1String(name));
    auto* l = new QVBoxLayout(g);
    l->setContentsMargins(4, 2, 4, 2);
    l->setSpacing(0);
    eltern->layout()->addWidget(g);
    return g;
}

// Names a new widget and appends it to the parent's layout. It returns the widget with its own
// type, so the helpers below can create, name and insert in one expression. Ownership lies with
// the Qt parent that was given at construction.
template <class T>
T* hinein(QWidget* eltern, T* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    // A parent without a layout is allowed: the widget is then only named, and the caller places
    // it. The sigma grid and the row with expectation and deviation in gruppenAufbauen() depend on
    // this.
    if (eltern->layout())
        eltern->layout()->addWidget(w);
    return w;
}

// A captioned field for display only. The user changes the value through a scroll bar or another
// control, while code can still set the text.
TLabeledEdit* lEdit(QWidget* eltern, const char* name, const QString& beschriftung)
{
    auto* e = hinein(eltern, new TLabeledEdit(beschriftung, eltern), name);
    e->edit()->setReadOnly(true);
    return e;
}

// The same kind of read-only field without a caption, so its text has to explain itself.
QLineEdit* zeile(QWidget* eltern, const char* name)
{
    auto* e = hinein(eltern, new QLineEdit(eltern), name);
    e->setReadOnly(true);
    return e;
}

QLabel* label(QWidget* eltern, const char* name, const QString& text)
{
    auto* l = hinein(eltern, new QLabel(text, eltern), name);
    // Without wrapping, a long caption would demand more width than the fixed column offers.
    l->setWordWrap(true);
    return l;
}

// Makes a horizontal bar with integer positions.
QScrollBar* balken(QWidget* eltern, const char* name, int min, int max, int position, const QString& hinweis)
{
    auto* b = hinein(eltern, new QScrollBar(Qt::Horizontal, eltern), name);
    // The range has to come before the value, because setValue() clamps to the current range. A
    // fresh bar runs from 0 to 99, so a start position above 99 would be cut off.
    b->setRange(min, max);
    b->setSingleStep(1);
    b->setValue(position);
    b->setToolTip(hinweis);
    return b;
}

// Qt makes radio buttons with the same parent widget exclusive, so eltern also decides which
// buttons form one choice. Buttons for separate questions need separate parents.
QRadioButton* radio(QWidget* eltern, const char* name, const QString& text)
{
    return hinein(eltern, new QRadioButton(text, eltern), name);
}

TSpinEdit* spin(QWidget* eltern, const char* name, int min, int max, int wert)
{
    auto* s = hinein(eltern, new TSpinEdit(eltern), name);
    // Both limits are set before the value, so that the start value meets its final range.
    s->setMinValue(min);
    s->setMaxValue(max);
    s->setValue(wert);
    return s;
}

// Unlike the helpers above, this one does not touch a layout; the callers set the geometry
// themselves. Without a hint the button gets no tooltip.
QPushButton* knopf(QWidget* eltern, const char* name, const QString& text, const QString& hinweis = QString())
{
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(QLatin1String(name));
    if (!hinweis.isEmpty())
        b->setToolTip(hinweis);
    return b;
}

// Call this last for a group. A control added afterwards would land below the stretch, at the
// bottom of the box.
void abschliessen(QGroupBox* g)
{
    // The stretch takes up the spare height and keeps the controls at the top. The cast holds only
    // for groups from gruppe() or untergruppe(), whose layout is a QVBoxLayout.
    static_cast<QVBoxLayout*>(g->layout())->addStretch(1);
    // The groups overlap in the right column, so each one starts hidden.
    g->setVisible(false);
}

} // namespace

// Qt::Window makes this a top-level window even when a parent is given. The order of the steps
// matters: the start state below reads and changes controls that the three building methods
// create.
TFormStochastik::TFormStochastik(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FormStochastik"));
    setWindowTitle(QStringLiteral("Stochastik-Demonstrationen"));
    setFixedSize(1100, 608);
    setAutoFillBackground(true);
    // With tracking on, mouse moves arrive without a pressed button.
    setMouseTracking(true);
    // Created before the controls, on the same image that aufbauen() hands to the view, so what is
    // drawn there is what the view has to show.
    zeichner = std::make_unique<TStochastikZeichnung>(bildStochastik);
    // The drawing asks the window for this value when it needs it, instead of keeping a copy that
    // could go stale. The callback holds this, so it must not be called after the window is gone.
    zeichner->maximaleWr = [this] { return maximaleWr(); };
    aufbauen();
    gruppenAufbauen();
    testGruppenAufbauen();

    // Creation: the start values, the empty drawing and the probability
    // paper's table.
    stop = false;
    abbruch = false;
    zeichner->zeichenFlaecheLoeschen();
    zeichner->wrPapierBezeichnungErzeugen();
    zeichner->achsenStelle = 1;
    // The last pixel column of the image. With achsenStelle at 1 the two axes start at opposite
    // edges, which matches the start positions 0 and 498 of their scroll bars.
    zeichner->wrAchsenstelle = bildStochastik.width() - 1;
    radioButtonNummer = 1;
    // Read from the buttons rather than fixed, so the drawing agrees with whatever aufbauen() has
    // checked. At present that is the z button, which gives zAchse.
    zeichner->achsenTyp = RadioButtonZAchse->isChecked()   ? TAchsentyp::zAchse
                          : RadioButtonPAchse->isChecked() ? TAchsentyp::pAchse
                                                           : TAchsentyp::beideAchsen;
    // Both bars were created with the range 1 to 100. Raising the maximum leaves their position at
    // 50.
    ScrollBarBinomialVersuche->setMaximum(500);
    ScrollBarBinTestVersuche->setMaximum(500);
    // The captions name the range in words, so they have to change together with the two maxima
    // above.
    LabeledEditBinomialVersuche->editLabel()->setText(QStringLiteral("Anzahl Versuche (1 bis 500)"));
    LabeledEditBinTestVersuche->editLabel()->setText(QStringLiteral("Anzahl Versuche (1 bis 500)"));
    zeichner->binomialVerteilung = false;
    imagebreite = bildStochastik.width();
    imageHoehe = bildStochastik.height();
    // This has to stay last: setChecked() emits toggled and would otherwise run handlers on a
    // window that is only half built.
    anschliessen();
}

// C++ destroys the members before the QWidget base deletes the child widgets, so the view would
// still exist when bildStochastik is already gone. trennen() is therefore called here, while both
// are alive.
TFormStochastik::~TFormStochastik()
{
    if (ImageStochastik)
        ImageStochastik->trennen();
}

// Positions are absolute, which works because the window has a fixed size. The image ends at y =
// 545, the axis bars follow at 549 and the info line at 578. The window itself has no layout, so
// the helpers do not move anything placed here.
void TFormStochastik::aufbauen()
{
    ImageStochastik = new TImageView(bildStochastik, this);
    ImageStochastik->setObjectName(QStringLiteral("ImageStochastik"));
    ImageStochastik->setGeometry(8, 0, 800, 545);

    // Created after the image view, so it stacks above it. The filled background keeps its text
    // readable over the drawing.
    LabelImageStochastikpos = new QLabel(this);
    LabelImageStochastikpos->setObjectName(QStringLiteral("LabelImageStochastikpos"));
    LabelImageStochastikpos->setAutoFillBackground(true);
    LabelImageStochastikpos->setVisible(false);

    LabelAchse = new QLabel(QStringLiteral("Senkrechte z-Achse verschieben:"), this);
    LabelAchse->setObjectName(QStringLiteral("LabelAchse"));
    LabelAchse->setGeometry(8, 549, 195, 18);
    ScrollBarAchse = new QScrollBar(Qt::Horizontal, this);
    ScrollBarAchse->setObjectName(QStringLiteral("ScrollBarAchse"));
    ScrollBarAchse->setRange(0, 498);
    ScrollBarAchse->setValue(0);
    ScrollBarAchse->setToolTip(QStringLiteral("Senkrechte Achse verschieben"));
    ScrollBarAchse->setGeometry(205, 549, 175, 17);
    LabelpAchse = new QLabel(QStringLiteral("Senkrechte p-Achse verschieben:"), this);
    LabelpAchse->setObjectName(QStringLiteral("LabelpAchse"));
    LabelpAchse->setGeometry(388, 549, 195, 18);
    ScrollBarPAchse = new QScrollBar(Qt::Horizontal, this);
    ScrollBarPAchse->setObjectName(QStringLiteral("ScrollBarPAchse"));
    ScrollBarPAchse->setRange(0, 498);
    // The p-axis starts at the right end of its range and the z-axis at the left end.
    ScrollBarPAchse->setValue(498);
    ScrollBarPAchse->setToolTip(QStringLiteral("Senkrechte Achse verschieben"));
    ScrollBarPAchse->setGeometry(585, 549, 175, 17);

    SpeedButtonKleiner = new QToolButton(this);
    SpeedButtonKleiner->setObjectName(QStringLiteral("SpeedButtonKleiner"));
    SpeedButtonKleiner->setText(QStringLiteral("-"));
    SpeedButtonKleiner->setToolTip(QStringLiteral("Zeichenfläche verkleinern"));
    SpeedButtonKleiner->setGeometry(770, 546, 24, 24);
    // Both size buttons start hidden, while the maximise button is visible from the beginning.
    SpeedButtonKleiner->setVisible(false);
    SpeedButtongroesser = new QToolButton(this);
    SpeedButtongroesser->setObjectName(QStringLiteral("SpeedButtongroesser"));
    SpeedButtongroesser->setText(QStringLiteral("+"));
    SpeedButtongroesser->setToolTip(QStringLiteral("Zeichenfläche vergrößern"));
    SpeedButtongroesser->setGeometry(796, 546, 24, 24);
    SpeedButtongroesser->setVisible(false);
    BitBtnMaximieren = knopf(this, "BitBtnMaximieren", QStringLiteral("Maximieren"),
                             QStringLiteral("Maximale Größe der Zeichenfläche"));
    BitBtnMaximieren->setGeometry(624, 577, 100, 26);

    EditInfo = new QLineEdit(this);
    EditInfo->setObjectName(QStringLiteral("EditInfo"));
    EditInfo->setReadOnly(true);
    EditInfo->setGeometry(8, 578, 608, 24);

    PanelButton = new QWidget(this);
    PanelButton->setObjectName(QStringLiteral("PanelButton"));
    // The panel has no layout, and the button positions below are relative to it. Three buttons of
    // 88 pixels with gaps of 8 end at 188 + 88 = 276, just inside the 280 pixels.
    PanelButton->setGeometry(rechteSpalte, 0, spaltenBreite, 38);
    BitBtnDrucken = knopf(PanelButton, "BitBtnDrucken", QStringLiteral("Drucken"));
    BitBtnKopieren = knopf(PanelButton, "BitBtnKopieren", QStringLiteral("Kopieren"),
                           QStringLiteral("In die Zwischenablage kopieren"));
    BitBtnSchliessen = knopf(PanelButton, "BitBtnSchliessen", QStringLiteral("&Schließen"));
    BitBtnDrucken->setGeometry(4, 6, 88, 28);
    BitBtnKopieren->setGeometry(96, 6, 88, 28);
    BitBtnSchliessen->setGeometry(188, 6, 88, 28);

    // 460 + 85 = 545, so the box ends level with the image and starts exactly where a 420 pixel
    // high group from y = 40 ends.
    GroupBoxGroessteWr = gruppe(this, "GroupBoxGroessteWr", QStringLiteral("Größtes p auf senkrechter Achse"), 460, 85);
    {
        // The row is the parent of the five buttons, which makes them one choice. Its layout
        // exists before they are created, so hinein() lines them up from left to right; only the
        // row itself must be added to the group.
        auto* reihe = new QWidget(GroupBoxGroessteWr);
        auto* l = new QHBoxLayout(reihe);
        l->setContentsMargins(0, 0, 0, 0);
        RadioButtonWr100 = radio(reihe, "RadioButtonWr100", QStringLiteral("1"));
        RadioButtonWr75 = radio(reihe, "RadioButtonWr75", QStringLiteral("0,75"));
        RadioButtonWr50 = radio(reihe, "RadioButtonWr50", QStringLiteral("0,5"));
        RadioButtonWr25 = radio(reihe, "RadioButtonWr25", QStringLiteral("0,25"));
        RadioButtonWr10 = radio(reihe, "RadioButtonWr10", QStringLiteral("0,1"));
        RadioButtonWr50->setChecked(true);
        GroupBoxGroessteWr->layout()->addWidget(reihe);
    }
    abschliessen(GroupBoxGroessteWr);

    // This box also ends at 545 but starts at 435. It overlaps the box above and the last 25
    // pixels of the 420 pixel high groups, so showing them together would hide controls.
    GroupBoxHochachse = gruppe(this, "GroupBoxHochachse", QStringLiteral("Hochachse"), 435, 110);
    RadioButtonZAchse = radio(GroupBoxHochachse, "RadioButtonZAchse", QStringLiteral("Z-Werte (schwarz)"));
    RadioButtonPAchse = radio(GroupBoxHochachse, "RadioButtonPAchse", QStringLiteral("P-Werte (grün)"));
    RadioButtonBeideAchsen = radio(GroupBoxHochachse, "RadioButtonBeideAchsen", QStringLiteral("Beide Achsen"));
    // The constructor derives the axis type of the drawing from this choice.
    RadioButtonZAchse->setChecked(true);
    abschliessen(GroupBoxHochachse);
}

// Builds one group per distribution, all at y = 40 in the same column. g is only a short alias for
// the group being filled, so the member has to be assigned in the same statement and
// abschliessen(g) must come before g moves on.
void TFormStochastik::gruppenAufbauen()
{
    // Galton board and random experiment: their controls come with their
    // drawings.
    GroupBoxGalton = gruppe(this, "GroupBoxGalton", QStringLiteral("Galtonbrett"), 40, 505);
    // Runs between gruppe() and abschliessen(), because it needs the finished box and its controls
    // must come before the stretch. The same holds for zufallAufbauen().
    galtonAufbauen();
    abschliessen(GroupBoxGalton);
    GroupBoxZufall = gruppe(this, "GroupBoxZufall", QStringLiteral("Relative Häufigkeit"), 40, 420);
    zufallAufbauen();
    abschliessen(GroupBoxZufall);

    QGroupBox* g = GroupBoxBinomial = gruppe(this, "GroupBoxBinomial", QStringLiteral("Binomialverteilung"), 40, 420);
    LabeledEditBinomialBereichwR = lEdit(g, "LabeledEditBinomialBereichwR", QStringLiteral("P(k1<=X<=k2)"));
    LabeledEditBinomialAnnaeherung = lEdit(g, "LabeledEditBinomialAnnaeherung", QStringLiteral("Näherungswert"));
    // Hidden to match the choice "Nein", which is checked below.
    LabeledEditBinomialAnnaeherung->setVisible(false);
    GroupBoxBinomialAnnaeherung =
        untergruppe(g, "GroupBoxBinomialAnnaeherung", QStringLiteral("Annäherung durch Normalverteilung"));
    {
        auto* reihe = new QWidget(GroupBoxBinomialAnnaeherung);
        auto* l = new QHBoxLayout(reihe);
        l->setContentsMargins(0, 0, 0, 0);
        RadioButtonBinomialAnnaeherungJa = radio(reihe, "RadioButtonBinomialAnnaeherungJa", QStringLiteral("Ja"));
        RadioButtonBinomialAnnaeherungNein = radio(reihe, "RadioButtonBinomialAnnaeherungNein", QStringLiteral("Nein"));
        RadioButtonBinomialAnnaeherungNein->setChecked(true);
        GroupBoxBinomialAnnaeherung->layout()->addWidget(reihe);
    }
    GroupBoxSigmaUmgebung = untergruppe(g, "GroupBoxSigmaUmgebung", QStringLiteral("Sigma-Umgebungen (für sigma>3)"));
    {
        // The sigma environments in two columns, the three percentage
        // environments in rows of their own: side by side their captions
        // would not fit the column.
        auto* feld = new QWidget(GroupBoxSigmaUmgebung);
        // Created without a parent on purpose of placement: feld has no layout yet, so radio()
        // does not insert the buttons and the lambda can give each one its cell. setLayout()
        // attaches the finished grid at the end.
        auto* raster = new QGridLayout;
        raster->setContentsMargins(0, 0, 0, 0);
        raster->setVerticalSpacing(0);
        // Inside this block the name hides the function knopf(). spalten is the number of columns
        // a button spans, 2 for the long percentage captions.
        const auto knopf = [feld, raster](const char* name, const char* text, int zeile, int spalte, int spalten) {
            QRadioButton* r = radio(feld, name, QString::fromUtf8(text));
            raster->addWidget(r, zeile, spalte, 1, spalten);
            return r;
        };
        // All seven buttons share the parent feld, so the initial situation and the six
        // environments exclude one another across all rows.
        RadioButtonKeinSigma = knopf("RadioButtonKeinSigma", "Ausgangssituation", 0, 0, 1);
        RadioButton1Sigma = knopf("RadioButton1Sigma", "1-Sigma-Umgebung", 0, 1, 1);
        RadioButton2Sigma = knopf("RadioButton2Sigma", "2-Sigma-Umgebung", 1, 0, 1);
        RadioButton3Sigma = knopf("RadioButton3Sigma", "3-Sigma-Umgebung", 1, 1, 1);
        // The factors in these three captions are repeated as numbers in anschliessen(); change
        // both together.
        RadioButton90 = knopf("RadioButton90", "90%-Umgebung (1,64)", 2, 0, 2);
        RadioButton95 = knopf("RadioButton95", "95%-Umgebung (1,96)", 3, 0, 2);
        RadioButton99 = knopf("RadioButton99", "99%-Umgebung (2,58)", 4, 0, 2);
        feld->setLayout(raster);
        QFont klein = feld->font();
        // The buttons inherit the font of feld, so one change shrinks them all, for example from
        // 10 to 8.5 points.
        klein.setPointSizeF(klein.pointSizeF() * 0.85);
        feld->setFont(klein);
        raster->setHorizontalSpacing(0);
        GroupBoxSigmaUmgebung->layout()->setContentsMargins(2, 2, 0, 2);
        GroupBoxSigmaUmgebung->setMinimumHeight(110);
        GroupBoxSigmaUmgebung->layout()->addWidget(feld);
    }
    RadioButtonKeinSigma->setChecked(true);
    // The constructor later replaces the limit 100, both in this caption and in the bar below.
    LabeledEditBinomialVersuche = lEdit(g, "LabeledEditBinomialVersuche", QStringLiteral("Anzahl Versuche (1 bis 100)"));
    ScrollBarBinomialVersuche = balken(g, "ScrollBarBinomialVersuche", 1, 100, 50, QStringLiteral("Versuchsanzahl ändern"));
    {
        // Expectation and deviation side by side.
        auto* reihe = new QWidget(g);
        // The row has no layout at this point, so lEdit() only creates and names the two fields.
        // They are placed by the explicit addWidget() calls below.
        LabeledEditErwartung = lEdit(reihe, "LabeledEditErwartung", QStringLiteral("Erwartungswert"));
        LabeledEditAbweichung = lEdit(reihe, "LabeledEditAbweichung", QStringLiteral(" Standardabweichung"));
        auto* l = new QHBoxLayout(reihe);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(LabeledEditErwartung);
        l->addWidget(LabeledEditAbweichung);
        g->layout()->addWidget(reihe);
    }
    // The caption has only half of the column here, so it must be able to break.
    LabeledEditAbweichung->editLabel()->setWordWrap(true);
    LabeledEditBinomialErfolg = lEdit(g, "LabeledEditBinomialErfolg", QStringLiteral("Erfolgswahrscheinlichkeit"));
    ScrollBarBinomialErfolg = balken(g, "ScrollBarBinomialErfolg", 1, 99, 50, QStringLiteral("Wahrscheinlichkeit ändern"));
    LabeledEditBinomialInversBereichsWr =
        lEdit(g, "LabeledEditBinomialInversBereichsWr", QStringLiteral("Bereichswahrscheinlichkeit"));
    ScrollBarBinomialInversBereichsWr = balken(g, "ScrollBarBinomialInversBereichsWr", 1, 99, 50,
                                               QStringLiteral("Bereichswahrscheinlichkeit ändern"));
    abschliessen(g);

    g = GroupBoxHypergeometrisch =
        gruppe(this, "GroupBoxHypergeometrisch", QStringLiteral("Hypergeometrische Verteilung"), 40, 420);
    LabeledEditHyperBereichWr = lEdit(g, "LabeledEditHyperBereichWr", QStringLiteral("P(k1<=X<=k2)"));
    LabelHypergeometrischM = label(g, "LabelHypergeometrischM", QStringLiteral("Anzahl m der Kugeln (2 bis 20000)"));
    // The start values are the lottery case, 6 draws from 49 balls with 6 marked ones. The upper
    // limit 48 for s and n, in the spin edits and in their captions, is m - 1 for this m.
    SpinEditHypergeometrischM = spin(g, "SpinEditHypergeometrischM", 2, 20000, 49);
    LabelHypergeometrischS = label(g, "LabelHypergeometrischS", QStringLiteral("Anzahl s der schwarzen Kugeln (1 bis 48)"));
    SpinEditHypergeometrischS = spin(g, "SpinEditHypergeometrischS", 1, 48, 6);
    LabelHypergeometrischN = label(g, "LabelHypergeometrischN", QStringLiteral("Anzahl n der Ziehungen (1 bis 48)"));
    SpinEditHypergeometrischN = spin(g, "SpinEditHypergeometrischN", 1, 48, 6);
    LabeledEditHypergeometrischInversBereichsWr =
        lEdit(g, "LabeledEditHypergeometrischInversBereichsWr", QStringLiteral("Bereichswahrscheinlichkeit"));
    ScrollBarHyperGeometrischInversBereichsWr = balken(g, "ScrollBarHyperGeometrischInversBereichsWr", 1, 99, 50,
                                                       QStringLiteral("Bereichswahrscheinlichkeit ändern"));
    abschliessen(g);

    g = GroupBoxPoisson = gruppe(this, "GroupBoxPoisson", QStringLiteral("Poisson-Verteilung"), 40, 420);
    // Uncaptioned, so the whole statement has to be written into the text, unlike the captioned
    // range fields of the two groups above.
    EditPoisson = zeile(g, "EditPoisson");
    LabeledEditPoissonErwartung = lEdit(g, "LabeledEditPoissonErwartung", QStringLiteral("Erwartungswert"));
    ScrollBarPoissonErwartung =
        balken(g, "ScrollBarPoissonErwartung", 1, 500, 50, QStringLiteral("Erwartungswert ändern"));
    LabeledEditPoissonInversBereichsWr =
        lEdit(g, "LabeledEditPoissonInversBereichsWr", QStringLiteral("Bereichswahrscheinlichkeit"));
    ScrollBarPoissonInversBereichsWr = balken(g, "ScrollBarPoissonInversBereichsWr", 1, 99, 50,
                                              QStringLiteral("Bereichswahrscheinlichkeit ändern"));
    abschliessen(g);

    g = GroupBoxGeoNeg = gruppe(this, "GroupBoxGeoNeg", QStringLiteral("Geometrische Verteilung"), 40, 420);
    EditGeoNegKleinerK = zeile(g, "EditGeoNegKleinerK");
    EditGeoNegK = zeile(g, "EditGeoNegK");
    EditGeoNegGroesserK = zeile(g, "EditGeoNegGroesserK");
    LabeledEditGeoNegErfolg = lEdit(g, "LabeledEditGeoNegErfolg", QStringLiteral("Erfolgswahrscheinlichkeit p"));
    ScrollBarGeoNegErfolg =
        balken(g, "ScrollBarGeoNegErfolg", 1, 99, 50, QStringLiteral("Erfolgswahrscheinlichkeit ändern"));
    LabelGeoNegTreffer = label(g, "LabelGeoNegTreffer", QStringLiteral("Treffer 1 bis 10"));
    SpinEditGeoNegTreffer = spin(g, "SpinEditGeoNegTreffer", 1, 10, 1);
    // Here the subgroup itself is the parent of the two buttons: they exclude each other and stand
    // one below the other, without an extra row widget.
    GroupBoxGeoNegDichtefunktion = untergruppe(g, "GroupBoxGeoNegDichtefunktion",
                                               QStringLiteral("Dichtefunktion der Exponentialverteilung"));
    RadioButtonGeoNegDichteJa = radio(GroupBoxGeoNegDichtefunktion, "RadioButtonGeoNegDichteJa", QStringLiteral("Zeichnen"));
    RadioButtonGeoNegDichteNein =
        radio(GroupBoxGeoNegDichtefunktion, "RadioButtonGeoNegDichteNein", QStringLiteral("Nicht zeichnen"));
    RadioButtonGeoNegDichteNein->setChecked(true);
    abschliessen(g);

    g = GroupBoxDiskretInvers =
        gruppe(this, "GroupBoxDiskretInvers", QStringLiteral("Inverse geometrische Verteilung"), 40, 420);
    EditDiskretInvers = zeile(g, "EditDiskretInvers");
    LabelDiskretInvers = label(g, "LabelDiskretInvers", QStringLiteral("Anzahl der Ausfälle 2 bis 20"));
    SpinEditDiskretInvers = spin(g, "SpinEditDiskretInvers", 2, 20, 2);
    LabeledEditDiskretInversErfolg =
        lEdit(g, "LabeledEditDiskretInversErfolg", QStringLiteral("Erfolgswahrscheinlichkeit"));
    ScrollBarDiskretInversErfolg =
        balken(g, "ScrollBarDiskretInversErfolg", 1, 99, 50, QStringLiteral("Erfolgswahrscheinlichkeit ändern"));
    LabeledEditDiskretInversBereichsWr =
        lEdit(g, "LabeledEditDiskretInversBereichsWr", QStringLiteral("Bereichswahrscheinlichkeit"));
    ScrollBarDiskretInversBereichsWr = balken(g, "ScrollBarDiskretInversBereichsWr", 1, 99, 50,
                                              QStringLiteral("Bereichswahrscheinlichkeit ändern"));
    abschliessen(g);

    g = GroupBoxVollstaendig = gruppe(this, "GroupBoxVollstaendig", QStringLiteral("Vollständige Serie"), 40, 420);
    EditVollstaendigKleinerK = zeile(g, "EditVollstaendigKleinerK");
    EditVollstaendigK = zeile(g, "EditVollstaendigK");
    EditVollstaendigGroesserK = zeile(g, "EditVollstaendigGroesserK");
    LabelVollstaendig = label(g, "LabelVollstaendig", QStringLiteral("Anzahl der Ausfälle 2 bis 20"));
    SpinEditVollstaendig = spin(g, "SpinEditVollstaendig", 2, 20, 2);
    abschliessen(g);
}

// Builds the group for the binomial test: read-only result fields, two bars and a table. As in
// gruppenAufbauen(), the group is closed only after its last control.
void TFormStochastik::testGruppenAufbauen()
{
    QGroupBox* g = GroupBoxBinTest = gruppe(this, "GroupBoxBinTest", QStringLiteral("Binomialtest"), 40, 420);
    LabeledEditBinTestAblehnung = lEdit(g, "LabeledEditBinTestAblehnung", QStringLiteral("Ablehnungsbereich"));
    LabeledEditBinTestAnnahme = lEdit(g, "LabeledEditBinTestAnnahme", QStringLiteral("Annahmebereich"));
    LabeledEditBinTestFehlerArt1 = lEdit(g, "LabeledEditBinTestFehlerArt1", QStringLiteral("Fehler 1. Art"));
    LabeledEditBinTestErfolg = lEdit(g, "LabeledEditBinTestErfolg", QStringLiteral("p der Nullhypothese"));
    ScrollBarBinTestErfolg =
        balken(g, "ScrollBarBinTestErfolg", 1, 99, 50, QStringLiteral("Erfolgswahrscheinlichkeit ändern"));
    LabeledEditBinTestVersuche = lEdit(g, "LabeledEditBinTestVersuche", QStringLiteral("Anzahl Versuche (1 bis 100)"));
    // This maximum is also raised to 500 by the constructor, along with the caption.
    ScrollBarBinTestVersuche = balken(g, "ScrollBarBinTestVersuche", 1, 100, 50, QStringLiteral("Versuchsanzahl ändern"));
    StringGridFehlerArt2 = hinein(g, new TStringGrid(g), "StringGridFehlerArt2");
    StringGridFehlerArt2->setColCount(2);
    // One heading row and eleven rows for values. The two columns of 120 pixels need 240, which
    // fits into the 268 that the margins leave of the box.
    StringGridFehlerArt2->setRowCount(12);
    StringGridFehlerArt2->setFixedCols(0);
    StringGridFehlerArt2->setFixedRows(1);
    for (int c = 0; c < 2; ++c)
        StringGridFehlerArt2->setColumnWidth(c, 120);
    for (int r = 0; r < 12; ++r)
        StringGridFehlerArt2->setRowHeight(r, 20);
    // The heading row in money green with black text.
    StringGridFehlerArt2->onDrawCell = [grid = StringGridFehlerArt2](QPainter& p, int c, int r, const QRect& rect) {
        const QString text = grid->cells(c, r);
        // An empty cell is left alone, so a heading without text gets no green background either.
        if (text.isEmpty())
            return;
        // A cell counts as heading in a fixed first column or a fixed first row. With the settings
        // above only the row applies: cell (1, 0) is painted, cell (0, 3) is not.
        const bool kopf = (grid->fixedCols() == 1 && c == 0) || (grid->fixedRows() == 1 && r == 0);
        if (!kopf)
            return;
        // The colour is split into its channels because QColor takes red, green and blue
        // separately.
        const TColor f = stochastikGeldGruen;
        p.fillRect(rect, QColor(farbeRot(f), farbeGruen(f), farbeBlau(f)));
        p.setPen(Qt::black);
        p.drawText(rect.adjusted(3, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    };
    abschliessen(g);
}

// Connects the controls to the handlers. It needs every control to exist and is called once, at
// the end of the constructor; a second call would connect the signals twice.
void TFormStochastik::anschliessen()
{
    // Scroll bars: only a move by the user runs the handler; the handler
    // gets the new position while the bar still shows the old one.
    const auto nachBewegung = [this](QScrollBar* b, void (TFormStochastik::*handler)(int)) {
        // Qt emits actionTriggered after setting the slider position but before taking it over as
        // value. One step from 50 therefore passes 51 while value() still returns 50. The signal's
        // own argument is the kind of action and is ignored; setValue() from code does not emit
        // it.
        connect(b, &QScrollBar::actionTriggered, this, [this, b, handler](int) { (this->*handler)(b->sliderPosition()); });
    };
    nachBewegung(ScrollBarAchse, &TFormStochastik::ScrollBarAchseScroll);
    nachBewegung(ScrollBarPAchse, &TFormStochastik::ScrollBarPAchseScroll);
    nachBewegung(ScrollBarBinomialErfolg, &TFormStochastik::ScrollBarBinomialErfolgScroll);
    nachBewegung(ScrollBarBinomialVersuche, &TFormStochastik::ScrollBarBinomialVersucheScroll);
    nachBewegung(ScrollBarBinomialInversBereichsWr, &TFormStochastik::ScrollBarBinomialInversBereichsWrScroll);
    nachBewegung(ScrollBarHyperGeometrischInversBereichsWr,
                 &TFormStochastik::ScrollBarHyperGeometrischInversBereichsWrScroll);
    nachBewegung(ScrollBarPoissonErwartung, &TFormStochastik::ScrollBarPoissonErwartungScroll);
    nachBewegung(ScrollBarPoissonInversBereichsWr, &TFormStochastik::ScrollBarPoissonInversBereichsWrScroll);
    nachBewegung(ScrollBarGeoNegErfolg, &TFormStochastik::ScrollBarGeoNegErfolgScroll);
    nachBewegung(ScrollBarDiskretInversErfolg, &TFormStochastik::ScrollBarDiskretInversErfolgScroll);
    nachBewegung(ScrollBarDiskretInversBereichsWr, &TFormStochastik::ScrollBarDiskretInversBereichsWrScroll);
    nachBewegung(ScrollBarBinTestErfolg, &TFormStochastik::ScrollBarBinTestErfolgScroll);
    nachBewegung(ScrollBarBinTestVersuche, &TFormStochastik::ScrollBarBinTestVersucheScroll);

    // Radio buttons: the handler runs when the button becomes checked, by
    // the user or from code.
    const auto beimWaehlen = [this](QRadioButton* r, std::function<void()> handler) {
        // A switch emits toggled twice, once for the button that goes off and once for the one
        // that goes on; the check lets only the second through. Clicking a button that is already
        // on runs nothing. The connection keeps its own copy of the handler.
        connect(r, &QRadioButton::toggled, this, [handler = std::move(handler)](bool an) {
            if (an)
                handler();
        });
    };
    // The five buttons share one handler without an argument, so it has to find out for itself
    // which one is checked.
    for (QRadioButton* r : {RadioButtonWr100, RadioButtonWr75, RadioButtonWr50, RadioButtonWr25, RadioButtonWr10})
        beimWaehlen(r, [this] { RadioButtonWrClick(); });
    beimWaehlen(RadioButtonZAchse, [this] { RadioButtonZAchseClick(); });
    beimWaehlen(RadioButtonPAchse, [this] { RadioButtonPAchseClick(); });
    beimWaehlen(RadioButtonBeideAchsen, [this] { RadioButtonBeideAchsenClick(); });
    beimWaehlen(RadioButtonBinomialAnnaeherungJa, [this] { RadioButtonBinomialAnnaeherungJaClick(); });
    beimWaehlen(RadioButtonBinomialAnnaeherungNein, [this] { RadioButtonBinomialAnnaeherungNeinClick(); });
    beimWaehlen(RadioButtonKeinSigma, [this] { RadioButtonKeinSigmaClick(); });
    // The width of each environment as a multiple of sigma. RadioButtonKeinSigma is not in the
    // table, since it has a handler of its own.
    const std::pair<QRadioButton*, long double> sigma[] = {{RadioButton1Sigma, 1},     {RadioButton2Sigma, 2},
                                                           {RadioButton3Sigma, 3},     {RadioButton90, 1.64L},
                                                           {RadioButton95, 1.96L},     {RadioButton99, 2.58L}};
    // x = x copies the factor into the handler: C++17 does not allow a structured binding to be
    // captured directly, and the table is gone once this method returns.
    for (const auto& [r, x] : sigma)
        beimWaehlen(r, [this, x = x] { sigmaUmgebungZeichnen(x); });
    beimWaehlen(RadioButtonGeoNegDichteJa, [this] { RadioButtonGeoNegDichteJaClick(); });
    beimWaehlen(RadioButtonGeoNegDichteNein, [this] { RadioButtonGeoNegDichteNeinClick(); });

    // Spin edits: the handler runs whenever the shown value changes.
    SpinEditHypergeometrischM->onChange = [this] { SpinEditHypergeometrischMChange(); };
    SpinEditHypergeometrischN->onChange = [this] { SpinEditHypergeometrischNChange(); };
    SpinEditHypergeometrischS->onChange = [this] { SpinEditHypergeometrischSChange(); };
    SpinEditGeoNegTreffer->onChange = [this] { SpinEditGeoNegTrefferChange(); };
    SpinEditVollstaendig->onChange = [this] { SpinEditVollstaendigChange(); };
    SpinEditDiskretInvers->onChange = [this] { SpinEditDiskretInversChange(); };

    connect(BitBtnDrucken, &QPushButton::clicked, this, &TFormStochastik::BitBtnDruckenClick);
    connect(BitBtnKopieren, &QPushButton::clicked, this, &TFormStochastik::BitBtnKopierenClick);
    connect(BitBtnSchliessen, &QPushButton::clicked, this, &TFormStochastik::BitBtnSchliessenClick);
    connect(SpeedButtongroesser, &QToolButton::clicked, this, &TFormStochastik::SpeedButtongroesserClick);
    connect(SpeedButtonKleiner, &QToolButton::clicked, this, &TFormStochastik::SpeedButtonKleinerClick);
    connect(BitBtnMaximieren, &QPushButton::clicked, this, &TFormStochastik::BitBtnMaximierenClick);
    // The pressed buttons are dropped; only the position matters to the handler.
    connect(ImageStochastik, &TImageView::mausBewegt, this,
            [this](Qt::MouseButtons, int x, int y) { ImageStochastikMouseMove(x, y); });

    // Moving the mouse over a group of the right column hides the read-out.
    for (QGroupBox* g : findChildren<QGroupBox*>()) {
        // findChildren() searches recursively, so the subgroups are covered as well. A group
        // created after this loop would not be. The Galton and binomial test boxes are left out
        // and do not hide the read-out.
        if (g == GroupBoxGalton || g == GroupBoxBinTest)
            continue;
        // Without tracking, the filter would see mouse moves only while a button is held down.
        g->setMouseTracking(true);
        g->installEventFilter(this);
    }
}

// Sees the events of the groups registered in anschliessen() before the groups do, and reacts to
// mouse moves alone.
bool TFormStochastik::eventFilter(QObject* objekt, QEvent* event)
{
    if (event->type() == QEvent::MouseMove)
        mausAnzeigeVerbergen();
    // The event is passed on rather than consumed, so the group still handles it as usual.
    return QWidget::eventFilter(objekt, event);
}
