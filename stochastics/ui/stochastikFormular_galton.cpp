// The Galton board group of the demonstration window: its controls, the
// run with pause, resume and cancel, and the board's parameters.

#include "stochastics/ui/stochastikFormular.h"

#include "platform/numbertext.h"
#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "stochastics/galtonBrett.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Sets the object name and hands back the same pointer in its own type, so creating, naming and
// assigning a widget fit into one expression.
template <class T>
T* benannt(T* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// Builds a horizontal bar from 0 to max. Page step equals single step, so a click in the trough
// moves as far as an arrow: with step 25 the delay goes from 250 to 275 either way.
QScrollBar* schieber(QWidget* eltern, const char* name, int max, int position, int schritt, const QString& hinweis)
{
    auto* b = benannt(new QScrollBar(Qt::Horizontal, eltern), name);
    b->setRange(0, max);
    b->setSingleStep(schritt);
    b->setPageStep(schritt);
    b->setValue(position);
    b->setToolTip(hinweis);
    return b;
}

// The limits are set before the value, so the starting value is already judged against its own
// range.
TSpinEdit* spinEdit(QWidget* eltern, const char* name, int min, int max, int wert)
{
    auto* s = benannt(new TSpinEdit(eltern), name);
    s->setMinValue(min);
    s->setMaxValue(max);
    s->setValue(wert);
    return s;
}

} // namespace

// Builds the controls inside GroupBoxGalton, which must already exist and have a layout, because
// the finished panel is added through g->layout(). The board object is created first since the
// callbacks installed at the end dereference it.
void TFormStochastik::galtonAufbauen()
{
    galton = std::make_unique<TGaltonBrett>(bildStochastik);
    QGroupBox* g = GroupBoxGalton;
    auto* feld = new QWidget(g);
    auto* raster = new QGridLayout(feld);
    raster->setContentsMargins(0, 0, 0, 0);
    LabelKugelnummer = benannt(new QLabel(QStringLiteral("Kugelnummer"), feld), "LabelKugelnummer");
    EditKugelNummer = benannt(new QLineEdit(feld), "EditKugelNummer");
    EditKugelNummer->setReadOnly(true);
    raster->addWidget(LabelKugelnummer, 0, 0);
    raster->addWidget(EditKugelNummer, 0, 1);
    BitBtnGaltonStart = benannt(new QPushButton(QStringLiteral("Start"), feld), "BitBtnGaltonStart");
    BitBtnAbbruch = benannt(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                            QStringLiteral("Abbrechen"), feld),
                            "BitBtnAbbruch");
    BitBtnStop = benannt(new QPushButton(QStringLiteral("&Pause"), feld), "BitBtnStop");
    BitBtnWeiter = benannt(new QPushButton(QStringLiteral("&Weiter"), feld), "BitBtnWeiter");
    BitBtnWeiter->setDefault(true);
    raster->addWidget(BitBtnGaltonStart, 1, 0);
    raster->addWidget(BitBtnAbbruch, 1, 1);
    raster->addWidget(BitBtnStop, 2, 0);
    raster->addWidget(BitBtnWeiter, 2, 1);
    LabeledEditVerzoegerung = benannt(new TLabeledEdit(QStringLiteral("Verzögerung in ms"), feld),
                                      "LabeledEditVerzoegerung");
    LabeledEditVerzoegerung->edit()->setReadOnly(true);
    // Written by hand because the bar's starting position runs no handler; it has to agree with
    // the 250 given to the bar below and with the initial value of verzoegerung.
    LabeledEditVerzoegerung->setText(QStringLiteral("250"));
    raster->addWidget(LabeledEditVerzoegerung, 3, 0, 1, 2);
    ScrollBarVerzoegerung = schieber(feld, "ScrollBarVerzoegerung", 500, 250, 25, QStringLiteral("Verzögerung ändern"));
    raster->addWidget(ScrollBarVerzoegerung, 4, 0, 1, 2);
    LabelStufen = benannt(new QLabel(QStringLiteral("Stufen (1 bis 20)"), feld), "LabelStufen");
    SpinEditStufen = spinEdit(feld, "SpinEditStufen", 1, 20, 5);
    raster->addWidget(LabelStufen, 5, 0, 1, 2);
    raster->addWidget(SpinEditStufen, 6, 0);
    Labelkugeln = benannt(new QLabel(QStringLiteral("Kugeln (1 bis 50001)"), feld), "Labelkugeln");
    SpinEditKugeln = spinEdit(feld, "SpinEditKugeln", 1, 50001, 1001);
    // Steps of 1000 from 1001 hit both ends of the range exactly: one step down gives 1, and 49
    // steps up give 50001.
    SpinEditKugeln->setIncrement(1000);
    raster->addWidget(Labelkugeln, 7, 0, 1, 2);
    raster->addWidget(SpinEditKugeln, 8, 0);
    LabeledEditWahrscheinlichkeit = benannt(new TLabeledEdit(QStringLiteral("Wahrscheinlichkeit für rechts"), feld),
                                            "LabeledEditWahrscheinlichkeit");
    LabeledEditWahrscheinlichkeit->edit()->setReadOnly(true);
    LabeledEditWahrscheinlichkeit->setText(QStringLiteral("0,50"));
    raster->addWidget(LabeledEditWahrscheinlichkeit, 9, 0, 1, 2);
    ScrollBarWahrscheinlichkeitGalton =
        schieber(feld, "ScrollBarWahrscheinlichkeitGalton", 100, 50, 1, QStringLiteral("Wahrscheinlichkeit ändern"));
    raster->addWidget(ScrollBarWahrscheinlichkeitGalton, 10, 0, 1, 2);
    g->layout()->addWidget(feld);
    // Idle state: only "Start" can be pressed.
    simbuttonEnable(false, false);

    connect(BitBtnGaltonStart, &QPushButton::clicked, this, &TFormStochastik::BitBtnGaltonStartClick);
    connect(BitBtnWeiter, &QPushButton::clicked, this, &TFormStochastik::BitBtnWeiterClick);
    connect(BitBtnStop, &QPushButton::clicked, this, &TFormStochastik::BitBtnStopClick);
    connect(BitBtnAbbruch, &QPushButton::clicked, this, &TFormStochastik::BitBtnAbbruchClick);
    // actionTriggered comes from user actions, not from setValue, and Qt emits it before value()
    // is updated. The handlers therefore get sliderPosition(), which already holds the new
    // position; value() would lag one step behind.
    connect(ScrollBarVerzoegerung, &QScrollBar::actionTriggered, this,
            [this](int) { ScrollBarVerzoegerungScroll(ScrollBarVerzoegerung->sliderPosition()); });
    connect(ScrollBarWahrscheinlichkeitGalton, &QScrollBar::actionTriggered, this, [this](int) {
        ScrollBarWahrscheinlichkeitGaltonScroll(ScrollBarWahrscheinlichkeitGalton->sliderPosition());
    });
    // Attached only after the starting values are set, so building the group neither redraws the
    // board nor touches its parameters.
    SpinEditStufen->onChange = [this] { SpinEditStufenchange(); };
    SpinEditKugeln->onChange = [this] { SpinEditKugelnChange(); };

    // Each step of a falling ball waits the delay, with the user's clicks
    // let through; the window's flags (also set by closing it) reach the board.
    galton->warten = [this] {
        dienste().pausieren(verzoegerung);
        // The flags are combined with "or", so a flag the board already carries survives a wait in
        // which the window's flag is false. The reverse also holds: clearing the window's flag
        // alone does not clear the board's, which is why a new start resets both.
        galton->abbruch = galton->abbruch || abbruch;
        galton->stop = galton->stop || stop;
    };
    galton->kugelAnzeigen = [this](int nummer) { EditKugelNummer->setText(QString::number(nummer)); };
}

void TFormStochastik::galtonBrettInit()
{
    // A run starts with the counts the edits would correct to when left.
    for (TSpinEdit* s : {SpinEditStufen, SpinEditKugeln})
        spinEditKorrigieren(s);
    galton->stufenAnz = SpinEditStufen->value();
    galton->kugelAnz = SpinEditKugeln->value();
    // The bar counts in hundredths: position 37 gives 0.37. The long double divisor avoids an
    // integer division, which would yield 0 for every position below 100.
    galton->wahrscheinlichkeit = ScrollBarWahrscheinlichkeitGalton->value() / 100.0L;
    // This discards the delay chosen on the bar; a caller that wants to keep it must read the bar
    // again afterwards, as BitBtnGaltonStartClick does.
    verzoegerung = 250;
}

// Takes over only the number of rows from the controls; ball count and probability of the board
// stay as they are. The ball number is emptied because no ball has fallen on the fresh board.
void TFormStochastik::galtonBrettZeichnen()
{
    galton->stufenAnz = SpinEditStufen->value();
    galton->brettZeichnen();
    EditKugelNummer->clear();
}

// Covers just the controls that define the experiment. The delay bar stays usable during a run,
// since verzoegerung is read anew at every wait.
void TFormStochastik::menueEnable(bool aktiv)
{
    SpinEditStufen->setEnabled(aktiv);
    SpinEditKugeln->setEnabled(aktiv);
    ScrollBarWahrscheinlichkeitGalton->setEnabled(aktiv);
}

// The two arguments describe three states: (false, false) is idle with only "Start" enabled,
// (true, false) is running with cancel and pause enabled, and (true, true) is paused with resume
// and "Start" enabled.
void TFormStochastik::simbuttonEnable(bool simulaeuft, bool st)
{
    BitBtnAbbruch->setEnabled(simulaeuft && !st);
    BitBtnStop->setEnabled(simulaeuft && !st);
    BitBtnWeiter->setEnabled(simulaeuft && st);
    // A second run started inside the first one's waits would count its
    // last ball twice: "Start" waits until the board is idle or paused.
    BitBtnGaltonStart->setEnabled(!simulaeuft || st);
}

// Runs or resumes the board until it ends or is paused.
static void galtonLaufen(TFormStochastik& f)
{
    TGaltonBrett& b = f.galtonBrett();
    // Must come before simulation(), which returns only when the run ends or pauses; until then
    // clicks are handled inside its waits, so the buttons have to show the running state already.
    f.simbuttonEnable(true, false);
    const bool beendet = b.simulation();
    if (!beendet) {
        // A paused run returns here without menueEnable(true), so this path does not release the
        // row, ball and probability controls. They are released below once the run has ended.
        f.simbuttonEnable(true, true);
        return;
    }
    f.menueEnable(true);
    f.simbuttonEnable(false, false);
}

void TFormStochastik::BitBtnGaltonStartClick()
{
    menueEnable(false);
    // Flags left over from an earlier cancel or pause would be passed to the board at the first
    // wait and stop the new run at once.
    abbruch = false;
    stop = false;
    galton->abbruch = false;
    galton->stop = false;
    // "Start" is also enabled while a run is paused, so the board may still count as running when
    // this is reached; the new run must not inherit that.
    galton->laeuft = false;
    galtonBrettInit();
    // Has to follow galtonBrettInit, which resets the delay to 250. With the bar at 100, the run
    // would otherwise wait 250 ms per step while the display shows 100.
    verzoegerung = ScrollBarVerzoegerung->value();
    galtonLaufen(*this);
}

void TFormStochastik::BitBtnWeiterClick()
{
    stop = false;
    galton->stop = true;
    galtonLaufen(*this);
}

void TFormStochastik::BitBtnStopClick()
{
    stop = true;
    galton->stop = true;
    simbuttonEnable(false, false);
}

// Only raises the flags and empties the ball number. The click is handled during a wait of
// simulation(), which is still on the call stack; the buttons and parameter controls are reset by
// galtonLaufen after it returns.
void TFormStochastik::BitBtnAbbruchClick()
{
    abbruch = true;
    galton->abbruch = true;
    EditKugelNummer->clear();
}

void TFormStochastik::SpinEditStufenchange()
{
    int n = 0;
    // While the user is typing, the text may be empty or not yet a whole number; then the drawn
    // board stays. A running board is not redrawn either, as that would wipe out the balls already
    // fallen.
    if (!SpinEditStufen->textIstGanzeZahl(n) || galton->laeuft)
        return;
    galton->stufenAnz = n;
    galtonBrettZeichnen();
}

void TFormStochastik::SpinEditKugelnChange()
{
    int n = 0;
    if (!SpinEditKugeln->textIstGanzeZahl(n))
        return;
    // During a run the new count is ignored here. It is not lost, because the next start reads the
    // spin edit again in galtonBrettInit.
    if (!galton->laeuft) {
        galton->kugelAnz = n;
        menueEnable(true);
    }
}

// Needs no check for a running board: the new delay applies from the next wait on, so the speed
// can be changed in the middle of a run.
void TFormStochastik::ScrollBarVerzoegerungScroll(int position)
{
    verzoegerung = position;
    LabeledEditVerzoegerung->setText(QString::number(position));
}

void TFormStochastik::ScrollBarWahrscheinlichkeitGaltonScroll(int position)
{
    // The probability stays constant within one run, so that all its balls follow the same
    // distribution. The bar's position is read again at the next start.
    if (galton->laeuft)
        return;
    galton->wahrscheinlichkeit = position / 100.0L;
    LabeledEditWahrscheinlichkeit->setText(QString::fromStdString(festerZahlText(position / 100.0L, 2)));
}
