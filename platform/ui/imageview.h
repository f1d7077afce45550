#pragma once

#include <QWidget>

class TImage;

// Shows a TImage at its own size and reports the mouse on it in pixels of
// the picture. The picture stays its owner's; the view repaints whenever
// the picture changes. An owner whose picture goes before the view calls
// trennen first. Mouse moves are reported without a pressed button too.
// Wheel events are left to the parent.
class TImageView : public QWidget {
    Q_OBJECT
public:
    explicit TImageView(TImage& bild, QWidget* parent = nullptr);
    ~TImageView() override;

    // Lets go of the picture: the view shows nothing from now on.
    void trennen();
    QSize sizeHint() const override;

signals:
    void mausGedrueckt(Qt::MouseButton knopf, int x, int y);
    void mausBewegt(Qt::MouseButtons knoepfe, int x, int y);
    void mausLosgelassen(Qt::MouseButton knopf, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void groesseAnpassen();

    TImage* bild = nullptr;
};
