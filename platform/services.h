#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/color.h"

#include <QImage>
#include <QRect>

// The services through which a computation talks to the user: messages,
// questions, the waits of step-by-step demonstrations and printing. One
// implementation is installed for the whole process: the program installs
// the Qt dialogs at start (platform/ui/qtservices.h), tests install
// TDiensteRecorder. With nothing installed every call answers at once
// without showing anything (no message, inputs and questions cancelled,
// waits return, printing fails).

// The answer to a yes/no question.
enum class TAntwort { ja, nein, abbrechen };

class TDienste {
public:
    TDienste() = default;
    TDienste(const TDienste&) = delete;
    TDienste& operator=(const TDienste&) = delete;
    // An installed implementation uninstalls itself when it goes.
    virtual ~TDienste();

    // Modal message box with the caption "Meldung", the text and one OK
    // button; returns when the user has closed it.
    virtual void meldung(const std::string& text) = 0;
    // Input query with caption, prompt and a preset answer in `text`.
    // True with the typed answer in `text`; false when cancelled (`text`
    // unchanged).
    virtual bool eingabe(const std::string& titel, const std::string& frage,
                         std::string& text) = 0;
    // A question with the buttons Yes and No (and Cancel when
    // mitAbbrechen; closing the box then answers abbrechen).
    virtual TAntwort frage(const std::string& text, bool mitAbbrechen) = 0;

    // The wait of a step-by-step demonstration: processes the pending user
    // events until freigegeben() answers true. The controls for "Weiter",
    // finishing and cancelling set the caller's flags from inside this
    // wait; freigegeben() tests them after every event.
    virtual void warten(const std::function<bool()>& freigegeben) = 0;
    // Processes the pending user events once (long loops, animations).
    virtual void nachrichtenVerarbeiten() = 0;
    // A short pause of an animation; user events are processed meanwhile.
    virtual void pausieren(int millisekunden) = 0;

    // The printer set-up dialog; true when confirmed.
    virtual bool druckerEinrichten() = 0;
    // Prints the picture on one page (druckRechteck); false when the
    // printer cannot be used.
    virtual bool bildDrucken(const QImage& bild) = 0;
    // Prints the lines as text, one printed line each; false when the
    // printer cannot be used. No lines give an empty print job.
    virtual bool zeilenDrucken(const std::vector<std::string>& zeilen) = 0;
    // The colour dialog, preset with farbe (0x00BBGGRR); true with the
    // chosen colour in farbe, false when cancelled (farbe unchanged).
    virtual bool farbeWaehlen(TColor& farbe) = 0;
};

// Installs the implementation for the whole process (not owned);
// nullptr restores the silent default. Returns the one installed before.
TDienste* installiereDienste(TDienste* dienste);
// The installed implementation, or the silent default.
TDienste& dienste();

// Where a picture of bildBreite x bildHoehe goes on a page of seitenBreite
// x seitenHoehe: at the top left, scaled by the smaller of the two ratios
// page / picture, so the whole picture fits with its proportions kept
// (full page width unless the picture is relatively taller than the page).
QRect druckRechteck(int seitenBreite, int seitenHoehe, int bildBreite, int bildHoehe);

// A test double that never blocks: it records every call and answers from
// scripted queues. It does not install itself; tests call
// installiereDienste(&recorder).
class TDiensteRecorder : public TDienste {
public:
    struct Eingabe {
        std::string titel;
        std::string frage;
        std::string vorgabe;
        bool operator==(const Eingabe&) const = default;
    };
    struct Frage {
        std::string text;
        bool mitAbbrechen = false;
        bool operator==(const Frage&) const = default;
    };

    // What happened, in order of the calls.
    std::vector<std::string> meldungen;
    std::vector<Eingabe> eingaben;
    std::vector<Frage> fragen;
    int anzahlWarten = 0;
    int anzahlNachrichtenVerarbeitet = 0;
    std::vector<int> pausen;
    int anzahlDruckerEinrichten = 0;
    std::vector<QImage> gedruckteBilder;
    std::vector<std::vector<std::string>> gedruckteZeilen;

    // The answers. An input answer nullopt cancels; an empty queue cancels
    // too. An empty question queue answers abbrechen where Cancel is
    // offered and nein otherwise.
    std::deque<std::optional<std::string>> eingabeAntworten;
    std::deque<TAntwort> frageAntworten;
    // Runs at every wait with its number (1, 2, ...), standing for the
    // user's click: typically it sets the flag the wait tests. The wait
    // returns afterwards even when freigegeben() is still false. A wait
    // whose freigegeben() is already true returns at once and is not
    // counted, as no user would have to click.
    std::function<void(int)> beimWarten;
    bool druckerEinrichtenAntwort = true;
    // False: the printer cannot be used (printing records nothing).
    bool druckenMoeglich = true;
    // The colour dialog's answer; nullopt cancels. Each call is counted.
    std::optional<TColor> farbAntwort;
    int anzahlFarbDialoge = 0;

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
};
