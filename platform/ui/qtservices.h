#pragma once

#include "platform/services.h"

#include <memory>

class QPrinter;

// The user services on Qt Widgets: QMessageBox, QInputDialog, a nested
// event loop for the demonstration waits and QPrinter for printing. The
// printer chosen in druckerEinrichten is the one that bildDrucken and
// zeilenDrucken print on.
class TQtDienste : public TDienste {
public:
    TQtDienste();
    ~TQtDienste() override;

    void meldung(const std::string& text) override;
    bool eingabe(const std::string& titel, const std::string& frage, std::string& text) override;
    TAntwort frage(const std::string& text, bool mitAbbrechen) override;
    void warten(const std::function<bool()>& freigegeben) override;
    void nachrichtenVerarbeiten() override;
    void pausieren(int millisekunden) override;
    bool druckerEinrichten() override;
    bool bildDrucken(const QImage& bild) override;
    bool zeilenDrucken(const std::vector<std::string>& zeilen) override;
    bool farbeWaehlen(TColor& farbe) override;

    QPrinter& drucker();

private:
    std::unique_ptr<QPrinter> druckerObjekt;
};

// Installs the Qt services for the whole run; the program calls it once
// after creating its QApplication, and they go with the QApplication.
// Calling it again installs the same services.
void installiereQtDienste();

// Loads Qt's German texts for its own dialogs (print, file, colour,
// message-box buttons) into the running application. False when the
// translation files are not installed; the dialogs then stay English.
bool qtTexteDeutschLaden();
