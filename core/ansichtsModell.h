#pragma once

// The navigation of a coordinate picture: zoom per axis and about a centre,
// panning by grid steps, a new window from two corners, the reset to the
// standard view, and the history of the last views back and forward.
//
// The model works on the view fields of a TDrawTermtree (the origin pixel
// x0, y0 and the units xLaenge, yLaenge per 40-pixel grid step) and on the
// size of that tree's picture image2D. It draws nothing and shows nothing:
// each operation tells whether the view changed, so that the window
// redraws, and returns a refusal as message text for the window to show.
//
// Every operation that changes the view records the view before it as one
// back step (at most 10); panning leaves that to the caller, who records
// one step for a whole held button or drag. A new back step forgets the
// forward steps, except the one that "Vor" records.
//
// Windows whose rules differ choose them with TAnsichtsRegeln, and a
// window that keeps more than the view with each step (the plotter: its
// graph list and panel texts) hands the model a TAnsichtsZusatzQuelle.
//
// Ownership: the view object and the source of the extras stay the
// caller's and must outlive the model; each step owns its extra.

#include "core/drawtermclss.h"

#include <deque>
#include <memory>
#include <string>

// One snapshot of a view.
struct TAnsicht {
    int x0 = 0;
    int y0 = 0;
    long double xLaenge = 1;
    long double yLaenge = 1;
    bool operator==(const TAnsicht&) const = default;
};

// A window in coordinates: the upper-left corner (olx; oly) and the
// lower-right corner (urx; ury).
struct TAusschnittsEcken {
    long double olx = 0;
    long double oly = 0;
    long double urx = 0;
    long double ury = 0;
    bool operator==(const TAusschnittsEcken&) const = default;
};

// The answer of an operation that may be refused: geaendert when the view
// was set (the caller redraws), otherwise meldung says why, or is empty
// when the operation had nothing to do.
struct TAnsichtsErgebnis {
    bool geaendert = false;
    std::string meldung;
    bool operator==(const TAnsichtsErgebnis&) const = default;
};

// What a window keeps with a step besides the view; its own type derives
// from this.
class TAnsichtsZusatz {
public:
    virtual ~TAnsichtsZusatz() = default;
};

// Asked for the extra of every step recorded, and to bring one back when
// its step is restored (after the view has been set).
class TAnsichtsZusatzQuelle {
public:
    virtual std::unique_ptr<TAnsichtsZusatz> zusatzMerken() = 0;
    virtual void zusatzWiederherstellen(const TAnsichtsZusatz& zusatz) = 0;

protected:
    ~TAnsichtsZusatzQuelle() = default;
};

// Where a window's navigation differs from the drawing sheet's (the
// defaults).
struct TAnsichtsRegeln {
    // The zoom along one axis moves the unit by the tidy factors (1, 2, 5,
    // 10, ... and 0,5, 0,1, 0,01, ...) and does nothing, not even a back
    // step, at the limit; otherwise it halves or doubles and records the
    // back step also when the limit stops it.
    bool achsenZoomInStufen = false;
    // The centric zoom about the picture's centre records the view once
    // more when it sets the new window, so that it leaves two equal back
    // steps.
    bool zentrischZweiSchritte = false;
    bool operator==(const TAnsichtsRegeln&) const = default;
};

enum class TAchse { x, y };
enum class TZoomRichtung { hinein, hinaus };
// The fixed point of the centric zoom.
enum class TZoomZentrum { ursprung, bildMittelpunkt };
// The way the view moves; the numbers are those of the dominant direction
// of a mouse move (0 up, 1 right, 2 down, 3 left).
enum class TVerschiebeRichtung { oben = 0, rechts = 1, unten = 2, links = 3 };

class TAnsichtsModell {
public:
    // A unit is not zoomed in at or below kleinsteLaenge, nor out at or
    // above groessteLaenge.
    static constexpr long double kleinsteLaenge = 2e-10L;
    static constexpr long double groessteLaenge = 5e9L;
    // The most views each history list keeps.
    static constexpr int maxSchritte = 10;
    // One pan step and one grid step, in pixels.
    static constexpr int schrittPixel = 40;
    // A drag moves the view once the mouse is farther than this from where
    // it moved it last.
    static constexpr int zugSchwelle = 20;

    explicit TAnsichtsModell(TDrawTermtree& ansicht, const TAnsichtsRegeln& regeln = {});
    TAnsichtsModell(const TAnsichtsModell&) = delete;
    TAnsichtsModell& operator=(const TAnsichtsModell&) = delete;

    TAnsicht aktuelleAnsicht() const;
    // Units 1 and 1, the origin at the middle pixel of the picture.
    bool istStandardAnsicht() const;
    // The coordinates of the picture's corners: pixel (0, 0) and pixel
    // (width, height).
    TAusschnittsEcken sichtbareEcken() const;

    // ---- zoom ------------------------------------------------------------------
    // One step along an axis (see TAnsichtsRegeln); true when the unit
    // changed.
    bool achseZoomen(TAchse achse, TZoomRichtung richtung);
    // One step of both units by the tidy factors of the view object (1, 2,
    // 5, 10, ... and 0,5, 0,1, 0,01, ...), about the origin or the picture's
    // centre; each new unit is found exactly from the unit the current one
    // stands for and rounded once. Nothing, not even a back step, when
    // either unit is at its limit; otherwise one back step. About the
    // centre the middle pixel keeps its coordinates; a step to a unit
    // below 2e-10 or above 5e9, or one that would put the origin's pixel
    // beyond 32 bits, is refused with the message of a window too small
    // or too large and leaves the view and the history.
    TAnsichtsErgebnis zentrischZoomen(TZoomRichtung richtung, TZoomZentrum zentrum);
    // Units 1 and 1 with the origin in the middle, with a back step; false
    // (and no step) when the view is standard already.
    bool ruecksetzen();

    // ---- pan (no back step) ------------------------------------------------------
    // The drawing moves with the arrow: the origin moves one grid step.
    void verschiebeNachOben();
    void verschiebeNachLinks();
    void verschiebeNachUnten();
    void verschiebeNachRechts();
    void verschieben(TVerschiebeRichtung richtung);
    // The dominant direction of a mouse move by (dx, dy) in pixels (rows
    // grow downwards); a tie goes to the vertical.
    static TVerschiebeRichtung verschiebeRichtung(int dx, int dy);
    // Whether a drag by (dx, dy) since its last step makes the next step.
    static bool zugWeitGenug(int dx, int dy);

    // ---- window from corners ----------------------------------------------------
    // The window from the upper-left to the lower-right corner, with its
    // units rounded to tidy values: about the origin where the window holds
    // it (the origin keeps its pixel), otherwise about the upper-left
    // corner, which stays at the picture's upper-left pixel. Refused with
    // the view object's message when the corners span no window, a unit
    // would fall below 2e-10 or exceed 5e9, the origin's pixel would leave
    // the 32-bit range, or the window asks for the view shown now. All of
    // it is decided on the exact values of the corners, and each pixel is
    // rounded once.
    TAnsichtsErgebnis ausschnittSetzen(const TAusschnittsEcken& ecken, bool mitRueckschritt = true);
    // The same for the corners given as pixels of the picture.
    TAnsichtsErgebnis ausschnittAusPixeln(int x1, int y1, int x2, int y2);
    // The same for typed corners (numbers or constant terms), read in the
    // order olx, oly, urx, ury; "Keine gültigen Eingaben" at the first that
    // is neither. The window is found on the typed values, not on their
    // 80-bit numbers: distinct edges whose 80-bit values are equal span a
    // window too small, not none, and a unit of exactly 2e-10 is taken.
    TAnsichtsErgebnis ausschnittAusTexten(const std::string& olx, const std::string& oly,
                                          const std::string& urx, const std::string& ury);

    // ---- history ---------------------------------------------------------------
    // Keeps the current view as the newest back step, dropping the oldest
    // beyond 10; unless vorBehalten, the forward steps are forgotten.
    void rueckSchrittMerken(bool vorBehalten = false);
    // "Rück": the current view becomes the newest forward step and the
    // newest back step is restored. False when there is none.
    bool zurueck();
    // "Vor": the current view becomes the newest back step (the forward
    // steps stay) and the newest forward step is restored. False when there
    // is none.
    bool vor();
    // Forgets the back steps; the forward steps stay.
    void rueckSchritteVergessen();
    // Forgets the back and the forward steps.
    void alleSchritteVergessen();
    // The source of the extras kept with each step from now on; nullptr for
    // none.
    void zusatzQuelleSetzen(TAnsichtsZusatzQuelle* quelle) { zusatzQuelle = quelle; }
    int rueckSchritte() const { return static_cast<int>(rueckliste.size()); }
    int vorSchritte() const { return static_cast<int>(vorListe.size()); }

private:
    // One recorded step: the view and the window's extra (or none).
    struct TSchritt {
        TAnsicht ansicht;
        std::unique_ptr<TAnsichtsZusatz> zusatz;
    };

    // Keeps the current view as the newest snapshot of liste (at most 10).
    void schrittMerken(std::deque<TSchritt>& liste);
    // Sets the newest snapshot of liste as the view and removes it.
    void schrittWiederherstellen(std::deque<TSchritt>& liste);
    int bildBreite() const;
    int bildHoehe() const;
    // Sets neu with a back step if asked, or refuses with the message of
    // the view object's error fehler when it is not 0.
    TAnsichtsErgebnis ansichtSetzen(int fehler, const TAnsicht& neu, bool mitRueckschritt);

    TDrawTermtree& termTree;
    TAnsichtsRegeln regeln;
    TAnsichtsZusatzQuelle* zusatzQuelle = nullptr;
    // Newest first.
    std::deque<TSchritt> rueckliste;
    std::deque<TSchritt> vorListe;
};
