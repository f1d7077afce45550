#pragma once

#include "view3d/dreiDGeometrie.h"

#include <QWidget>
#include <memory>

// The 3D window: shows the space scenes, solids and surfaces and moves the viewer around them.
// Created hidden at start-up; shown and hidden on demand and kept until
// the program ends.
class TForm3D : public QWidget {
    Q_OBJECT
public:
    explicit TForm3D(QWidget* parent = nullptr);
    ~TForm3D() override;

    // The scene drawn in this window; the window owns it.
    T3DGeometrie* geometrie3D = nullptr;

private:
    std::unique_ptr<T3DGeometrie> szene;
};

// The one instance, created by the program's start-up.
extern TForm3D* Form3D;
