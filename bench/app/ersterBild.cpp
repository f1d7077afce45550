// Linked into a start-up benchmark program: when the application object is
// made, an event filter is installed that ends the process as soon as the
// first frame of a window is painted (after the paint event that began it
// has been handled, so the whole frame is drawn and handed to the display).
// The program's own main runs unchanged up to that moment.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdlib>

namespace {

class TErsterBild : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (!beendet_ && ereignis->type() == QEvent::Paint && objekt->isWidgetType()) {
            beendet_ = true;
            // queued: runs once the painting of this frame is done
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool beendet_ = false;
};

void ersterBildBeenden()
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new TErsterBild(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(ersterBildBeenden)
