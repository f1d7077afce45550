#pragma once

// The engine of the function plotter: its picture and view, the graph list
// with the colour palette, the entry points by which other areas hand it
// graphs (term graphs, numeric curves, Bezier curves, point lists), the
// removal by kind, the full redraw and the delete operations. The window
// (plotter/ui/Plotter2D.h) adds the controls, the navigation and the
// history; tests and benchmarks use the engine on its own.
//
// The window answers a few questions and takes a few notices through the
// protected virtual functions below (show yourself, a message line, refresh
// the context controls, remember the view). Routines that other areas own
// (the definition gaps of a term, the numeric curve of a density, the
// drawings of Bezier curves, clothoids and spirals) are reached through a
// TPlotterPartner, whose defaults say that they are not yet available.
//
// Ownership: graphListe owns its elements; the partner stays its owner's.

#include "core/algorithmenArt.h"
#include "core/drawtermclss.h"
#include "core/listClss.h"
#include "core/scharParameter.h"
#include "plotter/graphElemente.h"
#include "platform/canvas.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// What the main window shows beside the plotter's family panel: another
// page, the analysis page without a family task, a family, or a family
// fitted to value pairs (with deviation and correlation).
enum class TAnpassenAnzeige { andereSeite, aus, schar, scharMitKorrelation };

// The read-only panel edits that the analysis page writes.
enum class TPlotterFeld { newton, kurvenschar, gleichung, abweichungen, korrelation };

// The mouse tool of the plotter's picture.
enum class TMausModus {
    nichts, loeschen, tangenteZeichnen, normaleZeichnen, ausschnittBenutzer,
    ausschnittVerhaeltnis, sekanteZiehenBereit, sekanteZiehenAktiv, verschiebenBereit,
    verschiebenAktiv
};

class TPlotterGraphen;

// The routines of other areas that the plotter draws with. Each default
// draws nothing and tells the user that the routine is not yet available.
class TPlotterPartner {
public:
    virtual ~TPlotterPartner() = default;
    // The definition gaps of the term (TExtended positions, ascending) for
    // the sampler of rational curves; nullptr when none are known.
    virtual std::unique_ptr<TSortListe> definitionsLuecken(TDiffTermTree& tree);
    // Draws the running integral of tree over the visible x range in farbe
    // on the tree's picture; the error text, empty on success.
    virtual std::string numerischeIntegrationZeichnen(TDiffTermTree& tree,
                                                      const TIntervall& intervall, TColor farbe);
    // Draws the Bezier curve of the control points; false when it cannot.
    virtual bool bezierKurveZeichnen(TDrawTermtree& ansicht, TListe& punkte, TColor farbe);
    // Draws a clothoid or the whole cloverleaf; false when it failed.
    virtual bool klothoideZeichnen(TDrawTermtree& ansicht, const TKlothoide& kl);
    // Draws a spiral, logarithmic (log) or Archimedean.
    virtual void spiraleZeichnen(TDrawTermtree& ansicht, const TSpirale& sp, bool log);

    // ---- the function determination's spiral (defaults: none) -------------
    // The spiral kind chosen on the function-determination page; the redraw
    // draws the listed spirals in it.
    virtual bool spiraleLogarithmisch() const { return true; }
    // The spiral last computed there (the spiral panel changes its factor
    // and turns); nullptr when there is none.
    virtual TSpirale* aktuelleSpirale() { return nullptr; }
    // The demonstration flag: while it is set, a spiral grows degree by
    // degree with a short pause each.
    virtual bool spiraldemo() const { return false; }
    virtual void spiraldemoSetzen(bool an) { (void)an; }

    // ---- the analysis page's demonstrations (defaults: nothing to show) -----
    // What the main window shows for the family panel.
    virtual TAnpassenAnzeige anpassenAnzeige() const { return TAnpassenAnzeige::andereSeite; }
    // The parameters of the family being drawn.
    virtual std::vector<TParameter> scharParameter() const { return {}; }
    // Parameter nummer (0 to 3) takes the value; the member is drawn.
    virtual void scharWertSetzen(TPlotterGraphen& p, int nummer, long double wert);
    // The next step of the Newton demonstration, drawn.
    virtual void newtonWeiter(TPlotterGraphen& p);
    // The secant through the curve points at the fixed x and at x, drawn in
    // place of the old one; y receives the curve value at x. False when it
    // cannot be drawn.
    virtual bool sekanteVerschieben(TPlotterGraphen& p, long double fest, long double x, long double& y);
};

// A link of a chain of partners: every routine that a link does not
// override goes to the next link, or keeps the default at the end.
class TPlotterPartnerKette : public TPlotterPartner {
public:
    // naechster is not owned and may be nullptr.
    explicit TPlotterPartnerKette(TPlotterPartner* naechster) : naechster(naechster) {}

    std::unique_ptr<TSortListe> definitionsLuecken(TDiffTermTree& tree) override;
    std::string numerischeIntegrationZeichnen(TDiffTermTree& tree, const TIntervall& intervall,
                                              TColor farbe) override;
    bool bezierKurveZeichnen(TDrawTermtree& ansicht, TListe& punkte, TColor farbe) override;
    bool klothoideZeichnen(TDrawTermtree& ansicht, const TKlothoide& kl) override;
    void spiraleZeichnen(TDrawTermtree& ansicht, const TSpirale& sp, bool log) override;
    bool spiraleLogarithmisch() const override;
    TSpirale* aktuelleSpirale() override;
    bool spiraldemo() const override;
    void spiraldemoSetzen(bool an) override;
    TAnpassenAnzeige anpassenAnzeige() const override;
    std::vector<TParameter> scharParameter() const override;
    void scharWertSetzen(TPlotterGraphen& p, int nummer, long double wert) override;
    void newtonWeiter(TPlotterGraphen& p) override;
    bool sekanteVerschieben(TPlotterGraphen& p, long double fest, long double x, long double& y) override;

protected:
    TPlotterPartner* naechster;
};

class TPlotterGraphen {
public:
    // The designed picture size; each side is rounded down to an even
    // number of 40-pixel grid steps.
    static constexpr int bildBreiteEntwurf = 960;
    static constexpr int bildHoeheEntwurf = 480;
    // The most elements the graph list takes from the adding routines.
    static constexpr int maxGraphen = 50;

    explicit TPlotterGraphen(int breite = bildBreiteEntwurf, int hoehe = bildHoeheEntwurf);
    virtual ~TPlotterGraphen();
    TPlotterGraphen(const TPlotterGraphen&) = delete;
    TPlotterGraphen& operator=(const TPlotterGraphen&) = delete;

    // ---- state -------------------------------------------------------------------
    // Everything drawn, in drawing order.
    TListe graphListe;
    // The palette numbers that are free.
    TFarbset farbSet = TFarbset::alle();
    TMausModus mausmodus = TMausModus::nichts;
    // When false, adding or removing graphs leaves the context controls.
    bool aktualisieren = true;
    // A curve family is shown (the read-out then keeps the equation line).
    bool istSchar = false;
    long double sigmaFaktor = 0;
    // A coordinate system has been drawn since the last reset.
    bool koordinatenSystemGezeichnet = false;
    // When false, adding a graph never chooses a new view.
    bool ausschnittAenderung = true;
    bool schraffiert = false;
    bool flaecheGefaerbt = false;

    // ---- the kinds that need the same treatment ---------------------------------
    static bool inNumMenge(TAlgorithmenArt a);
    static bool inNumMengeGrenze(TAlgorithmenArt a);
    static bool inNumMengeZwischen(TAlgorithmenArt a);
    static bool inNumMengeZwischenAbschnitt(TAlgorithmenArt a);
    static bool inSchraffiermenge(TAlgorithmenArt a);

    // ---- adding ------------------------------------------------------------------------
    // Adds and draws a term graph. The caller keeps the tree and the lists;
    // the invisible points are removed from its point list. An equal graph
    // (same term and left end) is replaced, except for a mirrored
    // polynomial.
    void zeichneNeuenGraph(const TDiffTermTree& pTermTree, bool pAbleiten, TListe* pStreckenliste,
                           TListe* pPunktListe, const TIntervall& pIntervall, TColor f,
                           TAlgorithmenArt pAlgorithmenArt, TKurvenArt pKurvenArt);
    // Adds a numerically computed curve (kind numerisch).
    void zeichneNeuenGraph(const TDiffTermTree& pTermTree, TListe* pPunktliste,
                           const TIntervall& pIntervall, TColor f,
                           TAlgorithmenArt pAlgorithmenArt);
    // Adds a Bezier curve of the control points (kind bezier).
    void zeichneNeuenGraph(TListe& pPunktListe, TColor f, TAlgorithmenArt pAlgorithmenArt);
    // Adds a spiral in place of any earlier one and draws it (logarithmic
    // or Archimedean); with the demonstration flag set the demonstration
    // button's handler runs afterwards.
    void zeichneNeueSpirale(const TSpirale& sp, bool log);
    // Adds a clothoid (or the cloverleaf) and draws it; a failed drawing
    // removes the clothoids again.
    void zeichneNeueKlothoide(const TKlothoide& kl);
    // Shows a copy of the point list in place of any earlier one.
    void zeichnePunktListe(const TListe& l);
    // Draws the visible points as filled circles of radius 5 without
    // keeping them.
    void zeichnePunkte(TListe& pPunktListe);

    // ---- removing -----------------------------------------------------------------------
    // Removes the term graphs of the kind (and, for newtonDemo and
    // sekanteZiehen, their named line lists) and every Bezier curve,
    // clothoid and spiral; redraws when anything went. True when anything
    // went.
    bool ausGraphListeEntfernt(TAlgorithmenArt algorithmenArt);
    // The last element goes; false (and nothing else) for an empty list.
    // The caller remembers the view first.
    bool letztenGraphenLoeschen();
    // Every element goes; the empty coordinate system stays in the current
    // view, and the next graph starts from the standard view. The caller
    // remembers the view first.
    void alleGraphenLoeschen();
    // The window's reset: an empty white picture, no graphs, the standard
    // view, all colours free, no hatching.
    void allesZuruecksetzen();

    // ---- colours ---------------------------------------------------------------------------
    // The first free palette colour (clBlack when none is free); not taken.
    TColor neueFarbe() const;
    bool farbeWirdBenutzt(TColor farbe);

    // ---- drawing ----------------------------------------------------------------------------
    // Redraws the coordinate system and every element.
    void graphenListeZeichnen(bool buttonAktualisieren);

    // The picture and the view that maps coordinates to its pixels.
    TImage& bild() { return zeichenflaeche; }
    const TImage& bild() const { return zeichenflaeche; }
    TDrawTermtree& ansicht() { return termTree; }
    const TDrawTermtree& ansicht() const { return termTree; }
    // Units 1 and 1, origin in the middle of the picture; no redraw.
    void standardAnsicht() { termTree.zurueckSetzen(); }
    // Gives a tree the plotter's picture and view.
    void ansichtUebertragen(TDrawTermtree& tree) const;

    // The partner routines; nullptr restores the defaults.
    void partnerSetzen(TPlotterPartner* p) { partner = p != nullptr ? p : &standardPartner; }
    TPlotterPartner& partnerRoutinen() { return *partner; }

    // ---- the panels of the demonstrations ----------------------------------------
    // The text of a read-only panel edit; the window shows it.
    void feldSetzen(TPlotterFeld feld, const std::string& text);
    const std::string& feld(TPlotterFeld feld) const { return felder[static_cast<std::size_t>(feld)]; }
    // Family bar nummer (0 to 3): steps 0 to schritte, at 0, the value text
    // beside it.
    void scharLeisteEinrichten(int nummer, int schritte, const std::string& wert);
    // The slope triangle of a secant from the first three points of pl (the
    // third is the corner) in the colour; its texts on the picture and the
    // slope in the message line.
    void zeichneSteigungsdreieck(TListe& pl, TColor f);

protected:
    // ---- answered and noticed by the window -----------------------------------------
    virtual bool mitGitterlinien() const { return true; }
    virtual bool mitAchsen() const { return true; }
    // The window shows itself and comes to the front.
    virtual void fensterZeigen() {}
    // The message line under the picture; an empty text clears it.
    virtual void meldungAnzeigen(const std::string& text) { (void)text; }
    // Enables and shows the controls that fit the listed graphs.
    virtual void kontextButtonAktualisieren() {}
    // Shows a panel text or a family bar as set above.
    virtual void feldZeigen(TPlotterFeld feld, const std::string& text) { (void)feld, (void)text; }
    virtual void scharLeisteZeigen(int nummer, int schritte, const std::string& wert)
    {
        (void)nummer, (void)schritte, (void)wert;
    }

    // ---- the spiral panel (the window shows it) ---------------------------------
    // Sets up the spiral panel for the spiral.
    virtual void objekteSpiraleDemoBearbeiten(const TSpirale& sp) { (void)sp; }
    // The demonstration button's handler; without a window the
    // demonstration simply ends.
    virtual void BitBtnSpiraleDemoClick() { partner->spiraldemoSetzen(false); }

    // ---- pictures of the integral and distribution tools ------------------------------
    // The bars of a histogram from its points; until they come, the points.
    virtual void histogrammZeichnen(TListe& punkte, TColor farbe);

    // The element's colour; false for an element without one (point lists).
    bool elementFarbe(const TBase& element, TColor& farbe);
    // Gives the colour back unless another element still uses it.
    void farbeZurueckgeben(TColor farbe);
    // Before the term graph at position leaves the list: a marked point of
    // it that exactly one other graph also holds is removed from that one.
    void gemeinsamePunkteBereinigen(TListe& punkte, int position);

    TImage zeichenflaeche;
    TDrawTermtree termTree;

private:
    // Chooses the view for the first term graph; definiert false when the
    // term is nowhere defined near the visible part of its interval.
    void koordinatenSystemAnpassen(TDiffTermTree& tree, TListe* punkte,
                                   const TIntervall& intervall, bool& definiert);
    // Chooses the view for a point list (at least one point).
    void koordinatenSystemAnPunkteAnpassen(TListe& punkte);
    void koordinatenSystemZeichnen();
    // Nothing is drawn yet: the next graph chooses the view.
    bool nochNichtsGezeichnet() const;
    void unsichtbarePunkteLoeschen(TListe* punkte);
    // Plots the term graph's curve; the messages of Algorithm 1 step 8.
    void kurveZeichnen(TTermTreeGraph& g, int& errorNumber, std::string& error);
    void termGraphZeichnen(TTermTreeGraph& g);
    // The coloured segments, each solid one's ends added to the points as
    // red points.
    void streckenZeichnen(TListe& strecken, TListe& punkte, TColor f);
    void geradeZeichnen(const TGeradenWerte& g);
    // Deletes the element at the cursor; gives its colour back.
    void elementLoeschen(TBase& element);

    std::array<std::string, 5> felder;
    TPlotterPartner standardPartner;
    TPlotterPartner* partner = &standardPartner;
};
