#include "platform/ui/imageview.h"

#include "platform/canvas.h"

#include <QMouseEvent>
#include <QPainter>

TImageView::TImageView(TImage& bild, QWidget* parent) : QWidget(parent), bildRef(bild)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    groesseAnpassen();
    bildRef.onChange = [this] {
        if (size() != bildRef.picture().size())
            groesseAnpassen();
        update();
    };
}

TImageView::~TImageView()
{
    bildRef.onChange = nullptr;
}

QSize TImageView::sizeHint() const
{
    return bildRef.picture().size();
}

void TImageView::groesseAnpassen()
{
    setFixedSize(bildRef.picture().size());
}

void TImageView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.drawImage(event->rect(), bildRef.picture(), event->rect());
}

void TImageView::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit mausGedrueckt(event->button(), p.x(), p.y());
}

void TImageView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit mausBewegt(event->buttons(), p.x(), p.y());
}

void TImageView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit mausLosgelassen(event->button(), p.x(), p.y());
}
