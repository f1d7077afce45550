/*
 * Paints a picture it does not own and passes mouse events on as signals. The picture's onChange
 * callback drives resizing and repainting, and trennen() undoes that link.
 */
#include "platform/ui/imageview.h"

#include "platform/canvas.h"

#include <QMouseEvent>
#include <QPainter>

TImageView::TImageView(TImage& bildQuelle, QWidget* parent) : QWidget(parent), bild(&bildQuelle)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    groesseAnpassen();
    // The callback captures this, so it must be cleared before the view goes; the destructor does
    // so through trennen().
    bild->onChange = [this] {
        if (size() != bild->picture().size())
            groesseAnpassen();
        update();
    };
}

TImageView::~TImageView()
{
    trennen();
}

void TImageView::trennen()
{
    if (bild != nullptr)
        bild->onChange = nullptr;
    bild = nullptr;
}

QSize TImageView::sizeHint() const
{
    return bild != nullptr ? bild->picture().size() : QSize();
}

void TImageView::groesseAnpassen()
{
    setFixedSize(bild->picture().size());
}

void TImageView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // Source and target rectangle are the same because the view is fixed to the picture's size.
    if (bild != nullptr)
        p.drawImage(event->rect(), bild->picture(), event->rect());
    else
        p.fillRect(event->rect(), palette().window());
}

void TImageView::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit mausGedrueckt(event->button(), p.x(), p.y());
}

void TImageView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // A move has no single causing button, hence buttons() with all those held down.
    emit mausBewegt(event->buttons(), p.x(), p.y());
}

void TImageView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit mausLosgelassen(event->button(), p.x(), p.y());
}
