/*
 * Routes requests to the user through one process-wide pointer: dienste() returns the installed
 * implementation, or a silent fallback while the pointer is null. The pointer does not own its
 * target; destroying the installed object clears it. The recorder stands in for real dialogs by
 * logging calls in its public members and taking input and question answers from the front of its
 * queues. A separate calculation fits a picture onto a printed page.
 */
#include "platform/services.h"

#include <cmath>

namespace {

// Answers at once and shows nothing: the state before the program installs
// its dialogs, and in tools and tests that install none.
class TStilleDienste final : public TDienste {
public:
    void meldung(const std::string&) override {}
    bool eingabe(const std::string&, const std::string&, std::string&) override { return false; }
    TAntwort frage(const std::string&, bool mitAbbrechen) override
    {
        return mitAbbrechen ? TAntwort::abbrechen : TAntwort::nein;
    }
    // Returns without calling freigegeben(), so the condition may still be false afterwards.
    void warten(const std::function<bool()>&) override {}
    void nachrichtenVerarbeiten() override {}
    void pausieren(int) override {}
    bool druckerEinrichten() override { return false; }
    bool bildDrucken(const QImage&) override { return false; }
    bool farbeWaehlen(TColor&) override { return false; }
    bool zeilenDrucken(const std::vector<std::string>&) override { return false; }
};

TStilleDienste& stilleDienste()
{
    // Built on first use, so dienste() also works while other static objects are still being
    // initialised.
    static TStilleDienste stille;
    return stille;
}

TDienste* installiert = nullptr;

}  // namespace

TDienste::~TDienste()
{
    // Destroying an implementation that has already been replaced leaves its successor installed.
    if (installiert == this)
        installiert = nullptr;
}

TDienste* installiereDienste(TDienste* dienste)
{
    // Passing the returned pointer back in later restores the earlier state, null included.
    TDienste* vorher = installiert;
    installiert = dienste;
    return vorher;
}

TDienste& dienste()
{
    if (installiert)
        return *installiert;
    return stilleDienste();
}

QRect druckRechteck(int seitenBreite, int seitenHoehe, int bildBreite, int bildHoehe)
{
    // Keeps the divisions below away from zero; the result is the whole page, with negative sides
    // cut to 0.
    if (seitenBreite <= 0 || seitenHoehe <= 0 || bildBreite <= 0 || bildHoehe <= 0)
        return QRect(0, 0, seitenBreite > 0 ? seitenBreite : 0, seitenHoehe > 0 ? seitenHoehe : 0);
    const long double a = static_cast<long double>(seitenBreite) / bildBreite;
    const long double b = static_cast<long double>(seitenHoehe) / bildHoehe;
    auto runde = [](long double v) { return static_cast<int>(std::floor(v + 0.5L)); };
    // The limiting side is taken straight from the page and only the other is rounded. Page 1000 x
    // 2000 with picture 500 x 400 gives a = 2, b = 5, so 1000 x 800.
    if (a < b)
        return QRect(0, 0, seitenBreite, runde(bildHoehe * a));
    return QRect(0, 0, runde(bildBreite * b), seitenHoehe);
}

void TDiensteRecorder::meldung(const std::string& text)
{
    meldungen.push_back(text);
}

bool TDiensteRecorder::eingabe(const std::string& titel, const std::string& frage,
                               std::string& text)
{
    // Recorded before the answer overwrites text, so the entry keeps the preset.
    eingaben.push_back({titel, frage, text});
    if (eingabeAntworten.empty())
        return false;
    std::optional<std::string> antwort = std::move(eingabeAntworten.front());
    eingabeAntworten.pop_front();
    // A scripted cancellation has already been removed from the queue here.
    if (!antwort)
        return false;
    text = *antwort;
    return true;
}

TAntwort TDiensteRecorder::frage(const std::string& text, bool mitAbbrechen)
{
    fragen.push_back({text, mitAbbrechen});
    if (frageAntworten.empty())
        return mitAbbrechen ? TAntwort::abbrechen : TAntwort::nein;
    TAntwort antwort = frageAntworten.front();
    frageAntworten.pop_front();
    // Cancel was not offered, so a scripted abbrechen is used up but answered as nein.
    if (antwort == TAntwort::abbrechen && !mitAbbrechen)
        return TAntwort::nein;
    return antwort;
}

void TDiensteRecorder::warten(const std::function<bool()>& freigegeben)
{
    // An empty freigegeben counts as not yet released.
    if (freigegeben && freigegeben())
        return;
    ++anzahlWarten;
    if (beimWarten)
        beimWarten(anzahlWarten);
}

void TDiensteRecorder::nachrichtenVerarbeiten()
{
    ++anzahlNachrichtenVerarbeitet;
}

void TDiensteRecorder::pausieren(int millisekunden)
{
    pausen.push_back(millisekunden);
}

bool TDiensteRecorder::druckerEinrichten()
{
    ++anzahlDruckerEinrichten;
    return druckerEinrichtenAntwort;
}

bool TDiensteRecorder::bildDrucken(const QImage& bild)
{
    if (!druckenMoeglich)
        return false;
    gedruckteBilder.push_back(bild);
    return true;
}

bool TDiensteRecorder::zeilenDrucken(const std::vector<std::string>& zeilen)
{
    if (!druckenMoeglich)
        return false;
    gedruckteZeilen.push_back(zeilen);
    return true;
}

bool TDiensteRecorder::farbeWaehlen(TColor& farbe)
{
    ++anzahlFarbDialoge;
    // The scripted colour is not used up; it answers every later call too.
    if (!farbAntwort)
        return false;
    farbe = *farbAntwort;
    return true;
}
