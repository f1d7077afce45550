#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The small information window "Info": program name, version, author line,
// two notes and three links (two web pages and a mail address). It is
// shown without blocking and only hidden when closed.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;
    QLabel* Comments = nullptr;
    QLabel* Comments2 = nullptr;
    QPushButton* ButtonWebseite = nullptr;
    QPushButton* ButtonWebseite2 = nullptr;
    QPushButton* ButtonMail = nullptr;
    QPushButton* BitBtnSchliessen = nullptr;

    void ButtonWebseiteClick();
    void ButtonWebseite2Click();
    void ButtonMailClick();
    void BitBtnSchliessenClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool zentriert = false;
};

// The about box while it exists, nullptr before the program first needs it.
extern TAboutBox* AboutBox;
// The about box, made when first asked for (see fensterBeiBedarf.h).
TAboutBox* aboutBox();
