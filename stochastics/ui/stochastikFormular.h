#pragma once

#include <QWidget>

// The stochastics demonstration window (Galton board, distribution drawings).
// Created hidden at start-up; shown and hidden on demand and kept until
// the program ends.
class TFormStochastik : public QWidget {
    Q_OBJECT
public:
    explicit TFormStochastik(QWidget* parent = nullptr);
    ~TFormStochastik() override;

    // True stops a running animation loop of this window.
    bool abbruch = false;
    // True while tab Stochastik I is the active stochastics tab, false for
    // tab Stochastik II.
    bool stochastikRoutine = false;
};

// The one instance, created by the program's start-up.
extern TFormStochastik* FormStochastik;
