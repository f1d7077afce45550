#pragma once

#include <QWidget>

// The function plotter: draws graphs with zoom, pan and view history.
// Created hidden at start-up; shown and hidden on demand and kept until
// the program ends.
class TFormPlotter2D : public QWidget {
    Q_OBJECT
public:
    explicit TFormPlotter2D(QWidget* parent = nullptr);
    ~TFormPlotter2D() override;
};

// The one instance, created by the program's start-up.
extern TFormPlotter2D* FormPlotter2D;
