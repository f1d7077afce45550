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
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// What the main window shows beside the plotter's family panel: another
// page, the analysis page without a family task, a family, or a family
// fitted to value pairs (with deviation and correlation).
enum class TAnpassenAnzeige { andereSeite, aus, schar, scharMitKorrelation };

// The read-only panel edits that the analysis page writes, and the strip
// panel's number of strips and approximate value.
enum class TPlotterFeld {
    newton, kurvenschar, gleichung, abweichungen, korrelation, anzTeilintervalle, naeherung
};
inline constexpr std::size_t anzPlotterFelder = 7;

// The analysis task chosen on the main window, as far as the numeric
// pictures and the hatch button tell tasks apart.
enum class TNumerikAufgabe {
    andere, bestimmtesIntegralNumerisch, integralAbschnitteNumerisch, rechteGrenzeNumerisch,
    linkeGrenzeNumerisch
};

// What the stochastics area says about the normal distribution last
// computed: the interval of its probability, its mean, the hatch kind of
// its drawing and the mean typed on the stochastics tab (false when that
// text is no number).
struct TNormalDaten {
    TIntervall normalIntervall;
    long double erwartungswert = 0;
    TAlgorithmenArt merkeArt = TAlgorithmenArt::normal;
    bool tabErwartungswertGelesen = false;
    long double tabErwartungswert = 0;
};

// The mouse tool of the plotter's picture.
enum class TMausModus {
    nichts, loeschen, tangenteZeichnen, normaleZeichnen, ausschnittBenutzer,
    ausschnittVerhaeltnis, sekanteZiehenBereit, sekanteZiehenAktiv, verschiebenBereit,
    verschiebenAktiv
};

class TPlotterGraphen;
class TTermTree;
struct TVektorR2;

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

    // ---- the analysis rules that the integral pictures take their values
    // from, with the analysis object's arguments (defaults: 0 with a text
    // that the rule is not yet available) -------------------------------------
    virtual long double integrationDurchSehnenTrapeze(TTermTree& t, long double a, long double b, int n,
                                                      bool flaechenBerechnung, std::string& fehlerText);
    virtual long double integrationDurchRechtecke(TTermTree& t, TRechteckArt rechteckArt, long double a,
                                                  long double b, int n, bool flaechenBerechnung,
                                                  std::string& fehlertext);
    virtual long double integrationSimpson(TTermTree& t, long double a, long double b, int n,
                                           bool flaechenBerechnung, std::string& fehlerText);
    virtual long double bogenlaengeNumerisch(TTermTree& t, long double a, long double b, int n,
                                             std::string& fehlerText);
    // A new tree of t1 - (t2); nullptr when none can be made.
    virtual std::unique_ptr<TDiffTermTree> differenzTermTree(const TDiffTermTree& t1, const TDiffTermTree& t2);
    // A gap of t in [a; b] that the nodes of the strips may miss (a pole
    // between two nodes, which a rule's sum steps over), found as the
    // analysis page's tasks find it: the message naming it, empty where
    // there is none (the default: no test at hand).
    virtual std::string lueckeImIntervall(TDiffTermTree& t, long double a, long double b);
    // The parabola through three points as a term text; empty when none.
    virtual std::string parabel(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3);
    // The line y = m*x + b in the variable as text.
    virtual std::string geradenGleichung(const std::string& variable, long double steigung, long double abschnitt);
    // The analysis object's number of strips and approximate value, and
    // the task chosen on the main window.
    virtual int anzNumerischeIntervalle() const { return 0; }
    virtual void anzNumerischeIntervalleSetzen(int n) { (void)n; }
    virtual long double naeherungsWert() const { return 0; }
    virtual void naeherungsWertSetzen(long double w) { (void)w; }
    virtual TNumerikAufgabe numerikAufgabe() const { return TNumerikAufgabe::andere; }

    // ---- the normal distribution ------------------------------------------------------
    // The density of N(mu; sigma) as the analysis object's function term;
    // nullptr (with its message) when it cannot be built. Not owned.
    virtual TDiffTermTree* normalDichte(long double sigma, long double mu);
    // Draws that density with the kind: with the bounds l and r marked, or
    // without bounds; punkte are its marked points.
    virtual void dichteZeichnen(TPlotterGraphen& p, TAlgorithmenArt art, bool mitGrenzen, long double l,
                                long double r, TListe& punkte);
    // The area under the density of N(erwartung; standard) between von and
    // bis, at most 1.
    virtual long double glockenKurvenInhalt(long double erwartung, long double standard, long double von,
                                            long double bis);
    // False when no stochastics area answers.
    virtual bool normalDaten(TNormalDaten& d);

};

// What the pick found under the pointer: the element's list position,
// whether it is a line list (and a vertical one), its colour, whether a
// first derivative exists and whether slope and curvature are known, and
// the curvature k, slope m and the point (x; y).
struct TGraphUnterMaus {
    int position = -1;
    bool istGerade = false;
    bool senkrecht = false;
    TColor farbe = clBlack;
    bool ersteAbleitung = false;
    bool steigungBekannt = false;
    bool kruemmungBekannt = false;
    long double k = 0;
    long double m = 0;
    long double y = 0;
    long double x = 0;
};

// Which read-out radio button is checked.
enum class TMausAnzeige { nurPunkte, steigung, kruemmung };

// The read-out beside the pointer and the equation line under it;
// gleichungSetzen false leaves the equation line as it is.
struct TMausAnzeigeText {
    std::string text;
    std::string gleichung;
    bool gleichungSetzen = false;
};

// What the context refresh enables and shows, from the listed kinds.
struct TKontextZustand {
    bool leer = true;
    bool loeschenKnoepfe = false;
    // "Tangente" and "Normale"
    bool tangenteNormale = false;
    // "Graphen löschen" and the three read-out buttons
    bool auswahl = false;
    // "Sekante ziehen" enabled and checked
    bool sekante = false;
    bool teilintervalle = false;
    std::string teilintervalleTitel = "Anzahl Teilintervalle";
    bool schraffurGruppe = false;
    std::string schraffurGruppeTitel = "Schraffieren";
    std::string schraffurKnopfTitel = "Fläche(n) schraffieren";
    bool newton = false;
    bool schar = false;
    bool normalDynamisch = false;
    bool operator==(const TKontextZustand&) const = default;
};

// The hatch colour until another is chosen: a light blue.
inline constexpr TColor schraffurFarbeStart = rgbFarbe(153, 180, 209);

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
    long double integrationDurchSehnenTrapeze(TTermTree& t, long double a, long double b, int n,
                                              bool flaechenBerechnung, std::string& fehlerText) override;
    long double integrationDurchRechtecke(TTermTree& t, TRechteckArt rechteckArt, long double a, long double b,
                                          int n, bool flaechenBerechnung, std::string& fehlertext) override;
    long double integrationSimpson(TTermTree& t, long double a, long double b, int n, bool flaechenBerechnung,
                                   std::string& fehlerText) override;
    long double bogenlaengeNumerisch(TTermTree& t, long double a, long double b, int n,
                                     std::string& fehlerText) override;
    std::unique_ptr<TDiffTermTree> differenzTermTree(const TDiffTermTree& t1, const TDiffTermTree& t2) override;
    std::string lueckeImIntervall(TDiffTermTree& t, long double a, long double b) override;
    std::string parabel(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3) override;
    std::string geradenGleichung(const std::string& variable, long double steigung, long double abschnitt) override;
    int anzNumerischeIntervalle() const override;
    void anzNumerischeIntervalleSetzen(int n) override;
    long double naeherungsWert() const override;
    void naeherungsWertSetzen(long double w) override;
    TNumerikAufgabe numerikAufgabe() const override;
    TDiffTermTree* normalDichte(long double sigma, long double mu) override;
    void dichteZeichnen(TPlotterGraphen& p, TAlgorithmenArt art, bool mitGrenzen, long double l, long double r,
                        TListe& punkte) override;
    long double glockenKurvenInhalt(long double erwartung, long double standard, long double von,
                                    long double bis) override;
    bool normalDaten(TNormalDaten& d) override;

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
    // Set by neueAnsichtWaehlen until a graph has chosen the view.
    bool ansichtWaehlen = false;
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
    // A new task begins: the standard view, and its first graph chooses
    // the view as in a plotter that has drawn nothing yet. The graphs of
    // the tasks before stay listed and are drawn in the view it chooses.
    void neueAnsichtWaehlen();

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

    // ---- mouse tools ----------------------------------------------------------------------
    // The first term graph or line list that is defined at the pixel
    // column X and passes less than 5 pixels from the row Y.
    bool graphUnterMaus(int X, int Y, TGraphUnterMaus& g);
    // The click of the delete, tangent or normal tool at the pixel.
    void mausAktionAusfuehren(int X, int Y);
    // The read-out at the pixel.
    TMausAnzeigeText mausAnzeige(int X, int Y, TMausAnzeige art);

    // ---- integral and distribution pictures ------------------------------------------
    // The ends of the last Simpson picture.
    long double lSimpson = 0;
    long double rSimpson = 0;
    // The colour of hatching and filling.
    TColor schraffurFarbe = schraffurFarbeStart;
    // The hatch button's caption as the pictures left it.
    const std::string& schraffurKnopfText() const { return schraffurKnopf; }
    // The hatching of the listed graphs; the message when there is nothing
    // to hatch only with mitMeldung.
    void schraffurZeichnen(bool mitMeldung);
    void flaechenSchraffieren(bool mitMeldung);
    void simpsonSchraffieren();
    // The hatch button ("Fläche(n) schraffieren", "Fläche(n) einfärben" and
    // their opposites), by the panel the last refresh showed.
    void schraffurKnopfKlick();
    // The number of strips changed by the strip bar; a redraw, no history
    // step.
    void teilintervalleSetzen(int n);
    // The bell curve of N(mu; sigma) with the probability of the normal
    // distribution's interval, or the sigma range when sigmaFaktor is set.
    void normalverteilungZeichnen(long double sigma, long double mu);
    void sigmaUmgebungZeichnen();
    // The label and the text of the probability field of the normal panel.
    const std::string& normalBereichsLabel() const { return bereichsLabel; }
    const std::string& normalBereichsWr() const { return bereichsWr; }

    // ---- context refresh -----------------------------------------------------------------
    // Decides from the listed kinds what the window enables and shows; a
    // hidden hatch group clears hatching and filling. The slope triangle of
    // the last secant is drawn again.
    TKontextZustand kontextBestimmen();
    const TKontextZustand& kontext() const { return letzterKontext; }

protected:
    // ---- answered and noticed by the window -----------------------------------------
    // The view, the graphs and the panels are remembered as a back step.
    virtual void ansichtMerken() {}
    // The hatch button's caption changed.
    virtual void schraffurKnopfZeigen(const std::string& text) { (void)text; }
    // The probability field of the normal panel changed.
    virtual void normalBereichZeigen(const std::string& label, const std::string& text)
    {
        (void)label, (void)text;
    }
    // The deviation and the mean in the normal panel's edits; false when
    // they are no numbers.
    virtual bool normalWerte(long double& sigma, long double& mu) const
    {
        (void)sigma, (void)mu;
        return false;
    }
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
    // The bars of a histogram from its points: a bar from each point down
    // to the x axis, as wide as the step to the next point.
    void histogrammZeichnen(TListe& punkte, TColor farbe);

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
    void gewaehlteAnsichtZeichnen();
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

    // ---- pictures (plotterBilder.cpp) -------------------------------------------
    // Marked bounds of the pictures: the graph (and the second one for an
    // area between two curves) and the x of the bounds, ascending, each x
    // once.
    struct TGrenzen {
        TTermTreeGraph* f = nullptr;
        TTermTreeGraph* g = nullptr;
        std::vector<long double> x;
    };
    TGrenzen markiertePunkteSuchen(bool (*inMenge)(TAlgorithmenArt));
    TGrenzen gemeinsamePunkte();
    void flaecheSchraffieren(TTermTree& t, TColor farbe, TAlgorithmenArt art, long double a, long double b);
    void zwischenFlaecheSchraffieren(TTermTree& f, TTermTree& g, TColor farbe, long double a, long double b);
    // Hatching by the kind of a hatch graph; the text of the message line.
    std::string artSchraffieren(TTermTreeGraph& g, const std::vector<long double>& x);
    void numerischeBilderZeichnen();
    bool abschnittsIntegrationZeichnen();
    void numerischeIntegrationBildZeichnen(TAlgorithmenArt art, TTermTree& t, int n, long double a, long double b);
    void numerischeZwischenFlaecheZeichnen(TAlgorithmenArt art, TTermTree& f, int n, long double a, long double b,
                                           TTermTree& g);
    void einNumerischesBild(TTermTreeGraph& g, long double a, long double b, int n);
    // The polygon in the outline colour, filled as the strip pictures are.
    void streifenFuellen(const std::vector<TPoint>& ecken, TColor rand, bool negativ, bool trapez);
    void schraffurKnopfSetzen(const std::string& text);
    void bereichSetzen(const std::string& label, const std::string& text);

    // ---- mouse tools (plotterMaus.cpp) ----------------------------------------------
    void tangenteOderNormale(const TGraphUnterMaus& g, int Y);

    std::string schraffurKnopf = "Fläche(n) schraffieren";
    std::string bereichsLabel;
    std::string bereichsWr;
    TKontextZustand letzterKontext;
    std::array<std::string, anzPlotterFelder> felder;
    TPlotterPartner standardPartner;
    TPlotterPartner* partner = &standardPartner;
};
