#pragma once

// Small helpers that the integral engine's and the integral tasks' files
// share: numbers in step lines, the positions of point lists, the result
// memo and message box, the number of strips and the gap test of a task.

#include "calculus/diffUnit.h"
#include "core/Utils.h"
#include "platform/services.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class TIntTermTree;

namespace integralHilfe {

// A number as the step lines write it.
inline std::string F(long double x)
{
    return floatToDezimalStr(x);
}

// The x of the i-th point of a TTPunkt list.
inline long double stelleVon(TListe& l, int i)
{
    return static_cast<const TTPunkt*>(l.getElemN(i))->punkt.v.x;
}

// A line of the result memo; a message box.
inline void zeile(TDiffMethoden& m, const std::string& text)
{
    if (m.anzeige != nullptr)
        m.anzeige->ergebnisZeile(text);
}

inline void melde(TDiffMethoden& m, const std::string& text)
{
    if (m.anzeige != nullptr)
        m.anzeige->meldung(text);
}

// The number of strips in the spin edit of that name (at least 1).
inline int teilintervalle(TDiffMethoden& m, const char* name = "SpinEditTeilintervalle")
{
    const int n = m.anzeige != nullptr ? m.anzeige->spinWert(name) : 0;
    return n >= 1 ? n : 1;
}

// The gap test of a task: a gap of one of the terms in [l; r] is reported
// and the drawing shades nothing.
bool luecke(TDiffMethoden& m, std::initializer_list<TIntTermTree*> terme, long double l, long double r);

// The message boxes shown while it lives are held back; zeigen shows them
// afterwards in their order unless verwerfen dropped them. Inputs and
// questions go through at once.
class TMeldungenZurueckhalten final : public TDienste {
public:
    TMeldungenZurueckhalten() : weiter(dienste()), vorher(installiereDienste(this)) {}
    ~TMeldungenZurueckhalten() override { zeigen(); }
    TMeldungenZurueckhalten(const TMeldungenZurueckhalten&) = delete;
    TMeldungenZurueckhalten& operator=(const TMeldungenZurueckhalten&) = delete;

    void verwerfen() { meldungen.clear(); }
    bool leer() const { return meldungen.empty(); }
    void zeigen()
    {
        if (!aktiv)
            return;
        aktiv = false;
        installiereDienste(vorher);
        for (const std::string& t : meldungen)
            weiter.meldung(t);
        meldungen.clear();
    }

    void meldung(const std::string& text) override { meldungen.push_back(text); }
    bool eingabe(const std::string& titel, const std::string& frage, std::string& text) override
    {
        return weiter.eingabe(titel, frage, text);
    }
    TAntwort frage(const std::string& text, bool mitAbbrechen) override { return weiter.frage(text, mitAbbrechen); }
    void warten(const std::function<bool()>& freigegeben) override { weiter.warten(freigegeben); }
    void nachrichtenVerarbeiten() override { weiter.nachrichtenVerarbeiten(); }
    void pausieren(int millisekunden) override { weiter.pausieren(millisekunden); }
    bool druckerEinrichten() override { return weiter.druckerEinrichten(); }
    bool bildDrucken(const QImage& bild) override { return weiter.bildDrucken(bild); }
    bool zeilenDrucken(const std::vector<std::string>& zeilen) override { return weiter.zeilenDrucken(zeilen); }
    bool farbeWaehlen(TColor& farbe) override { return weiter.farbeWaehlen(farbe); }

private:
    TDienste& weiter;
    TDienste* vorher;
    std::vector<std::string> meldungen;
    bool aktiv = true;
};

// The most steps of partial integration the tab offers: a typed
// polynomial of higher degree that the integrator could not integrate
// gets its definite integral and its areas from its exact coefficients
// instead (one of lower degree keeps the integrator's advice to allow
// more steps).
constexpr int meisteTeilschritte = 10;

inline bool jenseitsDerTeilschritte(const TPolynomProdukt& p)
{
    return gradQ(p) > meisteTeilschritte;
}

// The work bound of that exact value, in bits of the coefficients
// multiplied out (as the ordinary exact route estimates them, which it
// bounds far lower): within it the value takes up to about half a second
// ((x-0,7)^600*(x+1,3)^400 has 11 million). It decides only whether the
// value is computed or a message says why not, never a digit.
constexpr double grosseIntegralBits = 12e6;

} // namespace integralHilfe
