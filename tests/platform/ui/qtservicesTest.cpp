#include "platform/ui/qtservices.h"

#include "qtAnwendung.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace test_qtservicesTest {

namespace {

// The program's one application, shared with the other test sources (a
// second QApplication would crash the program at exit).
QApplication& anwendung()
{
    qtAnwendung();
    return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

// Acts on the first modal dialog that shows up, as a user would; it keeps
// trying until the dialog is there. A dialog it cannot handle is rejected
// after three seconds, so that a failing test fails instead of hanging.
void sobaldDialogDa(std::function<bool(QWidget*)> handeln)
{
    auto* timer = new QTimer(&anwendung());
    auto versuche = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, handeln, versuche] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && handeln(dialog)) {
            timer->deleteLater();
        } else if (++*versuche > 300) {
            if (auto* d = qobject_cast<QDialog*>(dialog))
                d->reject();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

QPushButton* knopf(QWidget* dialog, const QString& text)
{
    for (QPushButton* k : dialog->findChildren<QPushButton*>())
        if (k->text() == text)
            return k;
    return nullptr;
}

TEST(QtServices, MessageBoxIsCaptionedMeldungWithOneOkButton)
{
    anwendung();
    TQtDienste d;
    QString titel;
    QString text;
    int knoepfe = 0;
    sobaldDialogDa([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box)
            return false;
        titel = box->windowTitle();
        text = box->text();
        knoepfe = static_cast<int>(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
        return true;
    });
    d.meldung("Division durch 0");
    EXPECT_EQ(titel, "Meldung");
    EXPECT_EQ(text, "Division durch 0");
    EXPECT_EQ(knoepfe, 1);
}

TEST(QtServices, QuestionsAnswerWithTheButtonClicked)
{
    anwendung();
    TQtDienste d;
    sobaldDialogDa([](QWidget* dialog) {
        QPushButton* ja = knopf(dialog, "&Ja");
        if (ja)
            ja->click();
        return ja != nullptr;
    });
    EXPECT_EQ(d.frage("Abspeichern?", false), TAntwort::ja);
    sobaldDialogDa([](QWidget* dialog) {
        QPushButton* abbrechen = knopf(dialog, "Abbrechen");
        if (abbrechen)
            abbrechen->click();
        return abbrechen != nullptr;
    });
    EXPECT_EQ(d.frage("Abspeichern?", true), TAntwort::abbrechen);
}

TEST(QtServices, InputQueryGivesTheTypedTextOrCancels)
{
    anwendung();
    TQtDienste d;
    sobaldDialogDa([](QWidget* dialog) {
        auto* eingabe = qobject_cast<QInputDialog*>(dialog);
        if (!eingabe)
            return false;
        eingabe->setTextValue("5,2");
        eingabe->accept();
        return true;
    });
    std::string text;
    EXPECT_TRUE(d.eingabe("Variablenwert festlegen", "Zahl?", text));
    EXPECT_EQ(text, "5,2");

    sobaldDialogDa([](QWidget* dialog) {
        auto* eingabe = qobject_cast<QInputDialog*>(dialog);
        if (!eingabe)
            return false;
        eingabe->reject();
        return true;
    });
    text = "vorher";
    EXPECT_FALSE(d.eingabe("T", "P", text));
    EXPECT_EQ(text, "vorher");
}

TEST(QtServices, DemonstrationWaitProcessesEventsUntilReleased)
{
    anwendung();
    TQtDienste d;
    bool weiter = false;
    int klicks = 0;
    // The "Weiter" click arrives as an event while the wait runs.
    QTimer::singleShot(40, &anwendung(), [&] {
        ++klicks;
        weiter = true;
    });
    const auto start = std::chrono::steady_clock::now();
    d.warten([&] { return weiter; });
    EXPECT_TRUE(weiter);
    EXPECT_EQ(klicks, 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

    // Released already: returns at once.
    d.warten([] { return true; });

    bool lief = false;
    QTimer::singleShot(0, &anwendung(), [&] { lief = true; });
    d.pausieren(20);
    EXPECT_TRUE(lief);
}

TEST(QtServices, InstallsItselfForTheProcess)
{
    anwendung();
    installiereQtDienste();
    EXPECT_NE(dynamic_cast<TQtDienste*>(&dienste()), nullptr);
    installiereQtDienste();
    EXPECT_NE(dynamic_cast<TQtDienste*>(&dienste()), nullptr);
}

}  // namespace

namespace {

// Qt's own dialogs speak German once its translations are loaded.
TEST(QtTexte, QtsOwnDialogTextsAreGerman)
{
    anwendung();
    ASSERT_TRUE(qtTexteDeutschLaden());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Drucken"));
}

}  // namespace

}  // namespace test_qtservicesTest
