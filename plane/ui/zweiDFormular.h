#pragma once

#include <QWidget>

// The geometry drawing sheet: draws the figures of the plane-geometry and planimetry tabs.
// Created hidden at start-up; shown and hidden on demand and kept until
// the program ends.
class TForm2D : public QWidget {
    Q_OBJECT
public:
    explicit TForm2D(QWidget* parent = nullptr);
    ~TForm2D() override;
};

// The one instance, created by the program's start-up.
extern TForm2D* Form2D;
