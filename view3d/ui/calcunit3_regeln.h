#pragma once

// Rules that the comparison tasks of the space tab share (point, line, ray,
// segment, plane, and the sphere, circle and plane tasks built on them).
// Each does one small thing; the tasks call them in the order they need.

#include "space/figurRecordsR3.h"

#include <string>
#include <type_traits>

class TEuklidGeoR3;
class TR3Tab;

namespace r3Regeln {

// Runs f and removes again whatever worked steps it appended to the
// engine's list (geo is the tab's TEuklidGeoR3); returns f's result.
template <class Geo, class F>
auto stumm(Geo& geo, F f)
{
    const auto zeilen = geo.geoListe.count();
    if constexpr (std::is_void_v<decltype(f())>) {
        f();
        geo.geoListe.deleteAllN(zeilen);
    } else {
        auto ergebnis = f();
        geo.geoListe.deleteAllN(zeilen);
        return ergebnis;
    }
}

// Ends a task: a non-empty error goes to the message box, otherwise the
// result may be drawn (zeichnenMoeglich).
void abschliessen(TR3Tab& tab, const std::string& fehler);

// A plane read in all three forms, and the form its radio buttons chose.
struct TEbenenFormen {
    enum class TForm { koordinaten, hesse, parameter };
    TEbeneInKoordinaten koordinaten;
    TEbeneInHesseForm hesse;
    TEbeneR3 parameter;
    TForm form = TForm::parameter;

    // The form an engine operation receives: the coordinate form when
    // "Koordinatenform" is chosen, the Hesse form for "Hesse-Form", the
    // parametric form otherwise (also for "durch 3 Punkte").
    template <class F>
    decltype(auto) mitGewaehlterForm(F&& f) const
    {
        switch (form) {
        case TForm::koordinaten:
            return f(koordinaten);
        case TForm::hesse:
            return f(hesse);
        case TForm::parameter:
            break;
        }
        return f(parameter);
    }
};

// Reads plane nummer (1 to 3) into its scene slot and all three forms of e;
// the reader's error text, empty on success.
std::string ebeneLesen(TR3Tab& tab, int nummer, bool eine, TEbenenFormen& e);

// The sentence that places the plane of slot nummer in the coordinate
// system, appended to the solution memo; the steps that find it are
// removed.
void ebenenInfoZeile(TR3Tab& tab, int nummer = 1);

// When line 1 was given "durch 2 Punkte": its position and direction
// vector into the first vector grid.
void zweiPunkteEcho(TR3Tab& tab);

// Where the memo lines of a rule go.
enum class TZiel { ergebnis, loesungsweg };

// Half-space of an object that does not meet plane 1, by the engine's
// signed distance d (negative on the origin's side): the same-side sentence
// for d < 0; otherwise the other-side sentence, unless the plane contains
// the origin (then none). Writes to ziel, leaves no steps, returns |d|.
long double halbraum(TR3Tab& tab, long double d, TZiel ziel, const std::string& gleicheSeite,
                     const std::string& andereSeite);

// The name of point p by the end of the segment it coincides with (by the
// space engine's identity test, exact on typed points; the plane base's
// 80-bit test would take a point 10^(-20) from an end for the end): name1
// at punkt1, name2 at punkt2, sonst elsewhere.
std::string eckName(const TEuklidGeoR3& geo, const TVektorR3& p, const TPunktePaarR3& strecke, const std::string& name1,
                    const std::string& name2, const std::string& sonst);

// On or not on, by the engine's distance: exactly 0 counts, however small
// any other value is (the engine's tests have their own tolerances).
inline bool abstandNull(long double d)
{
    return !(d < 0 || d > 0);
}

} // namespace r3Regeln
