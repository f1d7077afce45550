/*
 * Builds the modeless information dialog in code: a sunken panel with icon, program name, version
 * and notes, three flat buttons that act as links, and a close button below. The constructor
 * creates the widgets and connects the four buttons to the click methods. Each link method reads
 * its own button's caption, puts a scheme in front and hands the result to shellOeffnen. Closing
 * only hides the window, so the same object can be shown again, and a flag lets just the first
 * showing centre it.
 */
#include "app/UnitAbout.h"

#include "platform/ui/shellopen.h"

#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include "platform/ui/fensterBeiBedarf.h"

TAboutBox* AboutBox = nullptr;

TAboutBox* aboutBox()
{
    return fensterBeiBedarf(AboutBox);
}

namespace {

// The program icon: a parabola in a coordinate cross on a light square.
QPixmap programmBild()
{
    QPixmap bild(64, 64);
    // A new pixmap has undefined contents; without this fill the corners outside the rounded
    // square would show them.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(230, 238, 250));
    p.setPen(QPen(QColor(40, 70, 140), 2));
    // The pen of width 2 is centred on the edge, so the outline covers 1 to 63 and is not cut off
    // by the pixmap.
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 8, 8);
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.drawLine(QPointF(10, 44), QPointF(54, 44));
    p.drawLine(QPointF(32, 54), QPointF(32, 10));
    QPainterPath kurve;
    for (int i = 0; i <= 40; ++i) {
        const double x = -1.0 + i / 20.0;
        // The vertex sits where the axes cross, and the square is subtracted because y grows
        // downwards: x = -1 gives (12, 14), x = 0 gives (32, 44), x = 1 gives (52, 14).
        const QPointF punkt(32 + 20 * x, 44 - 30 * x * x);
        if (i == 0)
            kurve.moveTo(punkt);
        else
            kurve.lineTo(punkt);
    }
    // The light fill is still set as brush; drawPath would use it to fill the area between the
    // curve and the chord joining its ends.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 40, 40), 2.5));
    p.drawPath(kurve);
    return bild;
}

QLabel* beschriftung(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// The caption is also the link's target: the click methods read it back with text(), so a changed
// caption changes what is opened.
QPushButton* verweis(QWidget* parent, const char* name, const QString& adresse)
{
    auto* b = new QPushButton(adresse, parent);
    b->setObjectName(QLatin1String(name));
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { color: #1a4fa0; text-decoration: underline; "
                                    "text-align: left; padding: 2px; }"));
    return b;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Info"));
    setModal(false);

    auto* spalte = new QVBoxLayout(this);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setFrameShadow(QFrame::Sunken);
    spalte->addWidget(Panel1);

    auto* innen = new QVBoxLayout(Panel1);
    // Made without a parent; the addLayout call further down hands it to the panel's layout, which
    // then owns it.
    auto* kopf = new QHBoxLayout;
    ProgramIcon = beschriftung(Panel1, "ProgramIcon", QString());
    ProgramIcon->setPixmap(programmBild());
    kopf->addWidget(ProgramIcon, 0, Qt::AlignTop);
    auto* titel = new QVBoxLayout;
    ProductName = beschriftung(Panel1, "ProductName", QStringLiteral("Quadrivo"));
    // font() yields a copy, so the larger size takes effect only through setFont. A 10 point font
    // becomes 18 points.
    QFont gross = ProductName->font();
    gross.setBold(true);
    gross.setPointSizeF(gross.pointSizeF() * 1.8);
    ProductName->setFont(gross);
    titel->addWidget(ProductName);
    Version = beschriftung(Panel1, "Version", QStringLiteral("Version 0.1"));
    titel->addWidget(Version);
    Copyright = beschriftung(Panel1, "Copyright", QStringLiteral("Autor: das Quadrivo-Projekt"));
    titel->addWidget(Copyright);
    kopf->addLayout(titel, 1);
    innen->addLayout(kopf);

    Comments = beschriftung(Panel1, "Comments",
                            QStringLiteral("Mathematik der Oberstufe mit Lösungswegen, Demonstrationen "
                                           "und Zeichnungen: Algebra, Analysis, Geometrie, Matrizen "
                                           "und Stochastik."));
    Comments->setWordWrap(true);
    innen->addWidget(Comments);
    Comments2 = beschriftung(Panel1, "Comments2",
                             QStringLiteral("Hinweise, Fragen und Fehlermeldungen sind willkommen:"));
    Comments2->setWordWrap(true);
    innen->addWidget(Comments2);

    ButtonWebseite = verweis(Panel1, "ButtonWebseite", QStringLiteral("quadrivo.example.org"));
    ButtonWebseite2 = verweis(Panel1, "ButtonWebseite2", QStringLiteral("quadrivo.example.org/aufgaben"));
    ButtonMail = verweis(Panel1, "ButtonMail", QStringLiteral("kontakt@quadrivo.example.org"));
    innen->addWidget(ButtonWebseite);
    innen->addWidget(ButtonWebseite2);
    innen->addWidget(ButtonMail);

    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    BitBtnSchliessen = new QPushButton(QStringLiteral("Schließen"), this);
    BitBtnSchliessen->setObjectName(QStringLiteral("BitBtnSchliessen"));
    // Return presses this button, unless one of the link buttons has the focus.
    BitBtnSchliessen->setDefault(true);
    unten->addWidget(BitBtnSchliessen);
    unten->addStretch(1);
    spalte->addLayout(unten);

    // A fixed dialog border: the box takes its layout's size and keeps it.
    spalte->setSizeConstraint(QLayout::SetFixedSize);
    // A word-wrapped label can be laid out very narrow; this minimum keeps the fixed-size box wide
    // enough for readable lines.
    Comments->setMinimumWidth(380);

    connect(ButtonWebseite, &QPushButton::clicked, this, &TAboutBox::ButtonWebseiteClick);
    connect(ButtonWebseite2, &QPushButton::clicked, this, &TAboutBox::ButtonWebseite2Click);
    connect(ButtonMail, &QPushButton::clicked, this, &TAboutBox::ButtonMailClick);
    connect(BitBtnSchliessen, &QPushButton::clicked, this, &TAboutBox::BitBtnSchliessenClick);
}

void TAboutBox::ButtonWebseiteClick()
{
    shellOeffnen(QUrl(QStringLiteral("http://") + ButtonWebseite->text()));
}

void TAboutBox::ButtonWebseite2Click()
{
    shellOeffnen(QUrl(QStringLiteral("http://") + ButtonWebseite2->text()));
}

void TAboutBox::ButtonMailClick()
{
    // QUrl turns the scheme into lower case, so the capital letter makes no difference.
    shellOeffnen(QUrl(QStringLiteral("Mailto:") + ButtonMail->text()));
}

void TAboutBox::BitBtnSchliessenClick()
{
    hide();
}

// Centred on the screen the first time it is shown.
void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (zentriert)
        return;
    // Set before the move, so that later showings leave the window where it is.
    zentriert = true;
    if (const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen()) {
        // The frame includes the title bar, and move() also places the frame. On an available area
        // of 1920 x 1040 at (0, 0), a frame of 400 x 300 gets its corner at (760, 370).
        QRect rahmen = frameGeometry();
        rahmen.moveCenter(bildschirm->availableGeometry().center());
        move(rahmen.topLeft());
    }
}
