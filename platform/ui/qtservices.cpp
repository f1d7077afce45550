#include "platform/ui/qtservices.h"

#include "platform/canvas.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPainter>
#include <QColorDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

namespace {

// The window the dialogs belong to, so that they lie in front of it.
QWidget* elternFenster()
{
    return QApplication::activeWindow();
}

// How often a demonstration wait tests its condition besides after events.
constexpr int pruefAbstandMs = 30;

}  // namespace

TQtDienste::TQtDienste() = default;
TQtDienste::~TQtDienste() = default;

void TQtDienste::meldung(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Meldung"), QString::fromStdString(text),
                    QMessageBox::Ok, elternFenster());
    box.setObjectName(QStringLiteral("Meldung"));
    box.exec();
}

bool TQtDienste::eingabe(const std::string& titel, const std::string& frage, std::string& text)
{
    bool ok = false;
    const QString antwort =
        QInputDialog::getText(elternFenster(), QString::fromStdString(titel),
                              QString::fromStdString(frage), QLineEdit::Normal,
                              QString::fromStdString(text), &ok);
    if (!ok)
        return false;
    text = antwort.toStdString();
    return true;
}

TAntwort TQtDienste::frage(const std::string& text, bool mitAbbrechen)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigen"),
                    QString::fromStdString(text), QMessageBox::NoButton, elternFenster());
    box.setObjectName(QStringLiteral("Bestaetigen"));
    QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    QPushButton* abbrechen =
        mitAbbrechen ? box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole) : nullptr;
    box.setDefaultButton(ja);
    box.setEscapeButton(abbrechen ? abbrechen : nein);
    box.exec();
    if (box.clickedButton() == ja)
        return TAntwort::ja;
    if (box.clickedButton() == nein || !mitAbbrechen)
        return TAntwort::nein;
    return TAntwort::abbrechen;
}

void TQtDienste::warten(const std::function<bool()>& freigegeben)
{
    if (!freigegeben || freigegeben())
        return;
    // A nested event loop: clicks on "Weiter", finishing or cancelling run
    // inside it and set the caller's flags. The flags are tested whenever
    // the loop wakes up and before it sleeps, after the pending events: a
    // click ends the wait before the next click is taken, so that every
    // click releases one step (tested only by a timer, two clicks within
    // its period set the flag twice and released one step). The timer
    // still wakes the loop for a flag set without an event. Quitting the
    // application ends the wait too.
    QEventLoop schleife;
    const auto pruefen = [&] {
        if (freigegeben() || QCoreApplication::closingDown())
            schleife.quit();
    };
    QTimer pruefer;
    QObject::connect(&pruefer, &QTimer::timeout, &schleife, pruefen);
    if (QAbstractEventDispatcher* verteiler = QAbstractEventDispatcher::instance()) {
        QObject::connect(verteiler, &QAbstractEventDispatcher::aboutToBlock, &schleife, pruefen);
        QObject::connect(verteiler, &QAbstractEventDispatcher::awake, &schleife, pruefen);
    }
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &schleife, &QEventLoop::quit);
    pruefer.start(pruefAbstandMs);
    schleife.exec();
}

void TQtDienste::nachrichtenVerarbeiten()
{
    QCoreApplication::processEvents();
}

void TQtDienste::pausieren(int millisekunden)
{
    if (millisekunden <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop schleife;
    QTimer::singleShot(millisekunden, &schleife, &QEventLoop::quit);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &schleife, &QEventLoop::quit);
    schleife.exec();
}

QPrinter& TQtDienste::drucker()
{
    if (!druckerObjekt)
        druckerObjekt = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *druckerObjekt;
}

bool TQtDienste::farbeWaehlen(TColor& farbe)
{
    // 0x00BBGGRR
    const TColor rgb = farbeAlsRgb(farbe);
    const QColor vorher(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    const QColor neu = QColorDialog::getColor(vorher, elternFenster());
    if (!neu.isValid())
        return false;
    farbe = rgbFarbe(neu.red(), neu.green(), neu.blue());
    return true;
}

bool TQtDienste::druckerEinrichten()
{
    QPrintDialog dialog(&drucker(), elternFenster());
    return dialog.exec() == QDialog::Accepted;
}

bool TQtDienste::bildDrucken(const QImage& bild)
{
    QPainter maler;
    if (!maler.begin(&drucker()))
        return false;
    const QRect seite = maler.viewport();
    maler.drawImage(druckRechteck(seite.width(), seite.height(), bild.width(), bild.height()),
                    bild);
    return maler.end();
}

bool TQtDienste::zeilenDrucken(const std::vector<std::string>& zeilen)
{
    QPainter maler;
    if (!maler.begin(&drucker()))
        return false;
    QFont schrift = QApplication::font();
    schrift.setPointSize(10);
    maler.setFont(schrift);
    const QFontMetrics m(maler.font(), &drucker());
    const QRect seite = maler.viewport();
    int y = 0;
    for (const std::string& zeile : zeilen) {
        if (y + m.height() > seite.height() && y > 0) {
            if (!drucker().newPage()) {
                maler.end();
                return false;
            }
            y = 0;
        }
        maler.drawText(0, y + m.ascent(), QString::fromStdString(zeile));
        y += m.lineSpacing();
    }
    return maler.end();
}

namespace {

TQtDienste* qtDienste = nullptr;

// Runs when the QApplication goes, so that the printer goes before it.
void qtDiensteEntfernen()
{
    delete qtDienste;
    qtDienste = nullptr;
}

}  // namespace

void installiereQtDienste()
{
    if (!qtDienste) {
        qtDienste = new TQtDienste;
        qAddPostRoutine(qtDiensteEntfernen);
    }
    installiereDienste(qtDienste);
}

bool qtTexteDeutschLaden()
{
    auto* uebersetzer = new QTranslator(qApp);
    if (!uebersetzer->load(QStringLiteral("qtbase_de"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzer;
        return false;
    }
    QCoreApplication::installTranslator(uebersetzer);
    return true;
}
