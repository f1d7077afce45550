#pragma once

#include <QWidget>

// The editor of probability trees and transition graphs.
// Created hidden at start-up; shown and hidden on demand and kept until
// the program ends.
class TFormBaum : public QWidget {
    Q_OBJECT
public:
    explicit TFormBaum(QWidget* parent = nullptr);
    ~TFormBaum() override;
};

// The one instance, created by the program's start-up.
extern TFormBaum* FormBaum;
