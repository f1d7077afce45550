#pragma once

// The analysis engine's own small value types: the definition gaps with
// their kinds, the analysis task and its sets, the depth of a curve
// investigation and the kind of a limit. The records that other subsystems
// share with it live below it and come in with this header: the marked
// point TPunkt and its list elements (linalg2d/punktRecords.h), the
// coloured segment (linalg2d/farbStreckeR2.h), the interval element
// (core/intervallClass.h), the parameters of curve families
// (core/scharParameter.h) and the graph kinds (core/algorithmenArt.h).
//
// Tolerances follow core/toleranz.h: a comparison tolerance ("prec") of 0
// means the default approximate equality,
// |a - b| <= max(min(|a|, |b|) * 1e-16, 1e-16); any other value v means
// |a - b| <= v.

#include "core/algorithmenArt.h"
#include "core/baseClss.h"
#include "core/intervallClass.h"
#include "core/scharParameter.h"
#include "linalg2d/farbStreckeR2.h"
#include "linalg2d/punktRecords.h"
#include "calculus/exaktesPolynom.h"
#include "calculus/exponentialProdukt.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <tuple>
#include <vector>

#include "core/Utils.h"
#include "core/listClss.h"
#include "core/simptermclss.h"

// The kind of a definition gap: removable, pole with or without change of
// sign, or undecided (a term that is not fractional rational).
enum class TLueckenArt { hebbar, polMit, polOhne, unbekannt };

// One definition gap at wert. Gaps compare by position (the same place by
// gleicherLoeserWert: the positions come from the equation solver); an
// object of another class is not comparable (2).
class TLuecke : public TBase {
public:
    TLuecke(long double w, TLueckenArt art) : wert(w), lueckenArt(art) {}

    long double wert = 0;
    TLueckenArt lueckenArt = TLueckenArt::unbekannt;

    const char* className() const override { return "TLuecke"; }
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TLuecke* copy() const override;
};

// The task chosen on the analysis tab; keineBerechnungAnalysis until a menu
// item has chosen one.
enum class TBerechnungAnalysis {
    berechnePlotter, berechnePlotterWertepaare, berechnePlotterschar, berechneKurveAnpassen,
    berechneWerteTabelle, berechneNullstellen, berechneNullstellenParameter,
    berechneNullstellenNumerisch, berechneSchnittpunkte, berechneSchnittpunkteNumerisch,
    berechneSchnittWinkel, berechneSchnittwinkelNumerisch, berechnePlotterAbschnitte,
    berechneIntegralAbschnitte, berechneRotationsAbschnitteNumerisch,
    berechneFlaechenAbschnitteNumerisch, berechneIntegralAbschnitteNumerisch, berechneGrenzwert,
    berechneAbleitung, berechneKruemmung, berechneTangente, berechneUntersuchung,
    berechneUntersuchungParameter, berechneUntersuchungNumerisch, berechneExtremwerte,
    berechneExtremwerteNumerisch, berechneExtremProblem, berechneWendetangenten,
    berechneWendetangentenNumerisch, berechneNewton, berechneSekanteTangente,
    berechneStammfunktion, berechneBestimmtesIntegral, berechneBestimmtesIntegralParameter,
    berechneUneigentlichesIntegral, berechneFlaecheZwischenGraphUndAchse,
    berechneZwischenFlaeche, berechneZwischenFlaecheImIntervall, berechneFlaecheImIntervall,
    berechneRechteGrenze, berechneLinkeGrenze, berechneSchwerpunkt, berechneSchwerpunktZwischen,
    berechneRotationsVolumen, berechneBogenlaenge, berechneBestimmtesIntegralNumerisch,
    berechneZwischenFlaecheNumerisch, berechneSchwerpunktNumerisch,
    berechneSchwerpunktZwischenNumerisch, berechneZwischenFlaecheImIntervallNumerisch,
    berechneFlaecheImIntervallNumerisch, berechneRechteGrenzeNumerisch,
    berechneLinkeGrenzeNumerisch, berechneRotationsVolumenNumerisch, keineBerechnungAnalysis
};

// A set of analysis tasks.
class TBerechnungAnalysisMenge {
public:
    TBerechnungAnalysisMenge() = default;
    TBerechnungAnalysisMenge(std::initializer_list<TBerechnungAnalysis> aufgaben)
    {
        for (TBerechnungAnalysis a : aufgaben)
            include(a);
    }
    void include(TBerechnungAnalysis a) { bits[index(a) / 64] |= bit(a); }
    void exclude(TBerechnungAnalysis a) { bits[index(a) / 64] &= ~bit(a); }
    bool contains(TBerechnungAnalysis a) const { return (bits[index(a) / 64] & bit(a)) != 0; }
    bool empty() const { return bits[0] == 0 && bits[1] == 0; }
    bool operator==(const TBerechnungAnalysisMenge&) const = default;

private:
    static unsigned index(TBerechnungAnalysis a) { return static_cast<unsigned>(a); }
    static std::uint64_t bit(TBerechnungAnalysis a) { return std::uint64_t{1} << (index(a) % 64); }
    std::array<std::uint64_t, 2> bits{};
};

// How far a curve investigation goes.
enum class TDiskussion { vollstaendig, nurExtremwerte, nurWendepunkte };

// The result of a limit.
enum class TGrenzWertArt {
    gExistiert, gExistiertNicht, gPlusUnendlich, gMinusUnendlich, gNichtDefiniert, gnichtbestimmt
};

class TDiffTermTree;
class TIntTermTree;
class TPlotterGraphen;
class TSolveTermTree;
struct TIntervall;

// Where the analysis engine writes its lines: the worked-solution memo, the
// result memo and the message box. The analysis tab implements it; without
// one the lines are dropped.
class TAnalysisAnzeige {
public:
    virtual ~TAnalysisAnzeige() = default;
    virtual void loesungswegZeile(const std::string& text) = 0;
    virtual void ergebnisZeile(const std::string& text) = 0;
    virtual void meldung(const std::string& text) = 0;
    // Whether the tab's radio button or check box of that name is checked.
    virtual bool angekreuzt(const std::string& /*objektName*/) const { return false; }
    // Lets the window process pending events during a long search.
    virtual void ereignisseVerarbeiten() {}
    // Locks (true) or frees the menus and the other tabs around a search
    // that processes events.
    virtual void bedienungSperren(bool /*gesperrt*/) {}
    // Writes text into the edit of that name.
    virtual void textSetzen(const std::string& /*objektName*/, const std::string& /*text*/) {}
    // Checks or unchecks the check box of that name.
    virtual void ankreuzen(const std::string& /*objektName*/, bool /*an*/) {}
    // Whether the control of that name is visible.
    virtual bool sichtbar(const std::string& /*objektName*/) const { return false; }
    // Shows or hides the control of that name.
    virtual void sichtbarSetzen(const std::string& /*objektName*/, bool /*sichtbar*/) {}
    // The text of the edit of that name.
    virtual std::string text(const std::string& /*objektName*/) const { return {}; }
    // Focuses the edit of that name and selects laenge characters from
    // start.
    virtual void auswaehlen(const std::string& /*objektName*/, int /*start*/, int /*laenge*/) {}
    // Selects column 0 of that row of the grid of that name.
    virtual void gridZeileAuswaehlen(const std::string& /*objektName*/, int /*zeile*/) {}
    // The text of the cell (spalte; zeile) of the grid of that name.
    virtual std::string zelle(const std::string& /*objektName*/, int /*spalte*/, int /*zeile*/) const
    {
        return {};
    }
    // Sets the number of rows (head row included) of the grid of that name.
    virtual void gridZeilenSetzen(const std::string& /*objektName*/, int /*zeilen*/) {}
    // Writes text into the cell (spalte; zeile) of the grid of that name.
    virtual void zelleSetzen(const std::string& /*objektName*/, int /*spalte*/, int /*zeile*/,
                             const std::string& /*text*/)
    {
    }
    // Empties the value columns 0 and 1 of the data rows of the grid.
    virtual void gridWerteLeeren(const std::string& /*objektName*/) {}
    // The main window's input-error flag.
    virtual void eingabeFehlerSetzen(bool /*fehler*/) {}
    // The value of the spin edit of that name.
    virtual int spinWert(const std::string& /*objektName*/) const { return 3; }
    // Clears the worked-solution lists of every page.
    virtual void alleRegelListenLoeschen() {}
    // The main window's grid labels: heads "x", "y" of the grid of that
    // name; the heads of a piecewise grid; the parameter grids; the piece
    // numbers.
    virtual void stringGridXYInit(const std::string& /*objektName*/) {}
    virtual void stringGridAbschnittInit(const std::string& /*objektName*/, bool /*spline*/) {}
    virtual void stringGridParameterInit() {}
    virtual void stringGridAbschnittNummerInit() {}
    // The number of rows (head row included) of the grid of that name.
    virtual int gridZeilen(const std::string& /*objektName*/) const { return 0; }
    // Makes the cell (spalte; zeile) the selected one of the grid.
    virtual void zelleAuswaehlen(const std::string& /*objektName*/, int /*spalte*/, int /*zeile*/) {}
    // Whether the analysis tab is the main window's visible page.
    virtual bool seiteSichtbar() const { return false; }
};

// The analysis engine: the task's term, zeros and intersections,
// derivatives, limits, definition gaps and asymptotes, curve sketching and
// the interval filter of extremal problems, and the small helpers of the
// analysis tasks.
class TDiffMethoden {
public:
    TDiffMethoden();
    virtual ~TDiffMethoden();
    TDiffMethoden(const TDiffMethoden&) = delete;
    TDiffMethoden& operator=(const TDiffMethoden&) = delete;

    // Lets the main window label the tab's grids once at start-up: the value
    // table, the value pairs, the pieces, the parameters and the piece
    // numbers.
    void alleStringGridAnalysisInit();

    // Hides the tab's optional controls, numbers in decimal form, then
    // objekteAnalysisLoeschen. Nothing happens while a search runs.
    void objekteAnalysisEntfernenUndLoeschen();
    // Empties the result edits, memos, worked-solution lists and the value
    // columns of the tables, and forgets what the last task found
    // (befundeLoeschen): the compute and draw buttons and the choice of a
    // task call it, so that every task starts from its own input. Nothing
    // happens while a search runs.
    void objekteAnalysisLoeschen();
    // Forgets what a task found about its term: the definition gaps, the
    // marked points and segments, the inflection points, the points of a
    // sketch with a parameter, the empty zero searches, the sign-change
    // flags and the degree-limit note. The trees, the parameters of a
    // family and the state of the Newton and secant demonstrations stay:
    // a picture in the plotter may still use them.
    void befundeLoeschen();

    // --- the task's term ---------------------------------------------------
    // Parses s into tree for the chosen task and prepares it; the answer is
    // the prepared term's text, empty when the term was refused (with one
    // message; a parse error selects the faulty text in labEdit or the row
    // intervallNummer of the section grid). With hoechstensElemente above 0
    // the caller refuses a prepared term of more nodes: the gaps of such a
    // term are not sought.
    std::string aufbauen(const std::string& s, const std::string& eingabe,
                         const std::string& funktionsVar, int intervallNummer,
                         const std::string& labEdit, std::unique_ptr<TIntTermTree>& tree,
                         int hoechstensElemente = 0);

    // --- input --------------------------------------------------------------
    // Reads a constant term from the edit of that name; s names the field in
    // messages. A parse error selects the faulty text.
    bool trylabeledEditEingabe(const std::string& labEdit, const std::string& s,
                               long double& wert);
    bool tryEditEingabe(const std::string& edit, const std::string& s, long double& wert);
    // Reads grlinks and grrechts from the tab; false when they are no
    // interval.
    bool grenzenTest();
    // The tab's simplifier switches for t.
    void optionenAnalysisFestlegen(TSimpTermTree& t) const;
    // The value table: TTVektorR2 (x; f(x)), or TExtended x where f is
    // undefined; where the value overflows, TTVektorR2 (x; infinity) (a
    // value too large, not a gap), where it lies below the smallest normal
    // number, TTVektorR2 (x; NaN) (too small, not 0). A step <= 0 is
    // refused.
    // The rows lie at von + i*schrittweite, each computed exactly from the
    // exact values given (the typed numbers; else those of the 80-bit
    // values) and rounded once, up to the last one not beyond bis: a step
    // of 0,1 from 0 reaches 0,7 and 1 as typed, not by adding rounded steps.
    std::unique_ptr<TListe> werteTabelleErstellen(TDiffTermTree& t, long double von,
                                                  long double bis, long double schrittweite,
                                                  const std::optional<mpq_class>& vonExakt = std::nullopt,
                                                  const std::optional<mpq_class>& bisExakt = std::nullopt,
                                                  const std::optional<mpq_class>& schrittExakt = std::nullopt);
    static constexpr int maxWertepaare = 65535;

    // The chosen task; it decides the solver's degree limit for gaps.
    TBerechnungAnalysis berechnungAnalysis = TBerechnungAnalysis::keineBerechnungAnalysis;
    // The simplifier switches of the task's function tree.
    TOption optionen{};
    // How numbers are written in results.
    TZahlDarstellung zahlDarstellung = TZahlDarstellung::alsDezimalZahl;
    // Whether the note that not all gaps may be found (the solver's degree
    // limit, or the work bound of the exact search) was written during this
    // task.
    bool angezeigt = false;
    // Whether the last algebraic search of gaps may have missed some (the
    // note above was due, whether written then or before).
    bool lueckenUnvollstaendig = false;
    // The function term of the task.
    std::unique_ptr<TIntTermTree> funktionsTermtree;
    // The second function of a task (intersections, areas between graphs,
    // the asymptote); nullptr when none.
    std::unique_ptr<TIntTermTree> weitererFunktionstermTree;
    // The term of a curve family and the terms of the Newton and secant
    // demonstrations.
    std::unique_ptr<TIntTermTree> scharTermtree;
    std::unique_ptr<TIntTermTree> newtonDemoTermTree;
    std::unique_ptr<TIntTermTree> ableitungNewtonDemoTermTree;
    std::unique_ptr<TIntTermTree> sekantenTermTree;
    // The lines of the Newton and secant demonstrations, the inflection
    // points, the coloured segments handed to the plotter, the pieces of a
    // piecewise function and the points of a sketch with a parameter.
    TListe tangentenListe;
    TListe sekantenListe;
    TListe wendePunktliste;
    // The positions of the inflection points of the last sketch where the
    // graph has a vertical tangent (f' has no value there): their tangent is
    // x = x0.
    std::vector<long double> senkrechteTangenten;
    TListe ListeVonStrecken;
    TListe abschnittsListe;
    TListe parameterPunktListe;
    long double aktuellerNewtonWert = 0;
    // Which zero searches of curve sketching found nothing: 0 the function,
    // 1 and 2 its derivatives.
    std::bitset<256> keineNullstellenBerechnung;
    // Which derivatives' zeros a numeric sketch sought with the algebraic
    // methods (1 and 2: the derivative after them was not built, so Newton's
    // method had none to run with); the list of searches that found nothing
    // names the method that ran.
    std::bitset<3> algebraischGesucht;
    // Whether the last numeric sketch took the zeros of the function and of
    // its derivatives from the exact typed quotient (getippterBruch), and
    // whether the last numeric search of gaps took the zeros of every
    // denominator from its exact coefficients; the list of searches that
    // found nothing names that method.
    bool bruchExaktGesucht = false;
    bool lueckenExaktGesucht = false;
    // Whether the y-axis point of the last sketch lies on the x-axis, decided
    // exactly for a typed polynomial (its f(0) may round to 0 or to a tiny
    // number without being 0); empty where only the rounded value tells.
    std::optional<bool> yAchseExaktNull;
    // The points of the last sketch of a typed polynomial whose position or
    // value lies beyond the 80-bit range: not drawn, but listed with their
    // coordinates in the power-of-ten form, computed from the exact
    // polynomial. A zero of a derivative beyond the range is listed with
    // the kind PunktErsteNull or PunktZweiteNull, not classified.
    struct TFernerPunkt {
        TPunktArt art;
        std::string x, y;
    };
    std::vector<TFernerPunkt> fernePunkte;
    TParameterArray parameterArray{};
    int anzParameter = 0;
    char parameterName = '\0';
    TParameterPunkt ortslinienPunkt;
    bool ortsLinienPunktVorhanden = false;
    TColor newtonFarbe = clBlack;
    TColor sekantenFarbe = clBlack;
    TColor scharfarbe = clBlack;
    TColor abschnittFarbe = clBlack;
    TColor aktuelleFarbe = clBlack;
    TAlgorithmenArt algorithmenArt{};
    bool vzwErsteBenutzt = false;
    bool vzwZweiteBenutzt = false;
    bool analysisZeichnenMoeglich = false;
    int freiheitsgrad = 0;
    // The tasks that take a second function.
    const TBerechnungAnalysisMenge berechnungZwischen{
        TBerechnungAnalysis::berechneSchnittpunkte, TBerechnungAnalysis::berechneSchnittpunkteNumerisch,
        TBerechnungAnalysis::berechneSchnittWinkel, TBerechnungAnalysis::berechneSchnittwinkelNumerisch,
        TBerechnungAnalysis::berechneZwischenFlaeche,
        TBerechnungAnalysis::berechneZwischenFlaecheImIntervall,
        TBerechnungAnalysis::berechneSchwerpunktZwischen,
        TBerechnungAnalysis::berechneZwischenFlaecheNumerisch,
        TBerechnungAnalysis::berechneSchwerpunktZwischenNumerisch,
        TBerechnungAnalysis::berechneZwischenFlaecheImIntervallNumerisch};
    // Not owned; may be nullptr.
    TAnalysisAnzeige* anzeige = nullptr;
    // While set (not owned), the messages of melden are collected there
    // instead of being shown: a task that may still answer another way
    // decides afterwards whether to show them.
    std::vector<std::string>* meldungenSammeln = nullptr;
    // The interval of the task.
    long double grlinks = -10;
    long double grrechts = 10;
    // The gaps of the task's term: TLuecke (algebraic) or TTPunkt (numeric).
    TSortListe listeVonLuecken;
    // The marked points of the task (TTPunkt).
    TSortListe punktListe;
    // The worked steps of the last solver run (TString).
    TListe regelliste;
    // A Newton search is running (it processes events); nothing it uses may
    // be cleared meanwhile.
    bool sucheLaeuft = false;
    // The Newton search ends after this many results, and one start value
    // after this many steps.
    static constexpr int maxNewtonErgebnisse = 20;
    static constexpr int maxNewtonSchritte = 100;
    // --- zeros and intersections (TTPunkt lists, ascending by x) ----------
    // Whether the solver would have to multiply out a power of a sum of a
    // degree that costs seconds, only to refuse the polynomial by its
    // degree: (x-0,7)^2000+x, but not the power term (x-0,7)^2000-3.
    static bool ausmultiplizierenZuTeuer(const TTermTree& t);
    std::unique_ptr<TSortListe> nullPunkte(TDiffTermTree& t, bool anzeigen, bool& gemeldet);
    // Set by nullPunkte where a solve ended at its work limit (its own or
    // what the task's shared budget left it): its zeros may be incomplete.
    // Cleared only by its callers.
    bool loeserAbgebrochen = false;
    // The frames of the simplifier the whole of a curve sketch may use,
    // its solves, gaps, asymptote and limits together (see
    // TSimpTermTree::TAufgabenArbeit): the click answers within a second.
    static constexpr std::uint64_t diskussionsSchritte = 30000000;
    // The most nodes (without brackets) the prepared term of a task of the
    // analysis tab may have; a longer one is refused.
    static constexpr int maxElemente = 100;
    // The zeros of t as nullPunkte finds them, and where t has abs(u) or
    // sign(u) of a term u in x, those found by cases: for u > 0 the
    // solver solves t with abs(u) = u and sign(u) = 1, for u < 0 with
    // abs(u) = -u and sign(u) = -1, and a zero counts only where its case
    // holds (u = 0 itself is no zero of either case). One line per case.
    // Several arguments give a case for each combination of signs (up to
    // four along one case), nested calls are split from the inside out, a
    // case whose conditions contradict each other is named as one that
    // cannot occur. Where t is the ordnung-th derivative of the typed
    // function and that is a polynomial with exact coefficients in each
    // case, conditions and zeros are decided on those coefficients.
    std::unique_ptr<TSortListe> nullPunkteFallweise(TDiffTermTree& t, bool& gemeldet, int ordnung = 0);
    // For the numeric zeros task: adds to the zeros of t in [li; re] found
    // by Newton's search those of its numerator's factors beside a pole
    // (see zaehlerNullstellenErgaenzen), with the gaps of t in [li; re]
    // found numerically, which it returns (to write a zero apart from a
    // gap that reads alike). Searches no gaps for a term without a
    // denominator that holds the variable.
    std::unique_ptr<TSortListe> zaehlerNullstellenNebenLuecken(TDiffTermTree& t, long double li, long double re,
                                                               TSortListe& nullstellen);
    // Derives a copy of t once; nullptr when the derivative fails.
    std::unique_ptr<TSortListe> nullPunkteMitNewton(TDiffTermTree& t, long double li,
                                                    long double re, bool anzeigen, bool& gemeldet,
                                                    bool& fehler, bool& abgebrochen);
    std::unique_ptr<TSortListe> nullPunkteMitNewton(TDiffTermTree& t,
                                                    TDiffTermTree& ableitungsBaum, long double li,
                                                    long double re, bool anzeigen, bool& gemeldet,
                                                    bool& fehler, bool& abgebrochen);
    std::unique_ptr<TSortListe> schnittPunkte(TDiffTermTree& t1, TDiffTermTree& t2,
                                              bool& gemeldet);
    std::unique_ptr<TSortListe> schnittPunkteNumerisch(TDiffTermTree& t1, TDiffTermTree& t2,
                                                       long double li, long double re,
                                                       bool& gemeldet, bool& fehler);
    std::unique_ptr<TSortListe> schnittpunktListeAlgebraischNumerisch(TDiffTermTree& t1,
                                                                      TDiffTermTree& t2);
    // TExtended positions as points (x; 0).
    static std::unique_ptr<TSortListe> stellenListeToPunktListe(TListe& l, TPunktArt art,
                                                                TColor f);
    // One line explaining the solver's result in the result memo.
    void meldenImMemo(TSolveTermTree& t, const std::string& aus);

    // --- definition gaps --------------------------------------------------
    // The gaps of t (TLuecke, ascending); t is not changed. bruchSchritte
    // above 0 bounds the work of bringing t to one fraction (frames, see
    // TSimpTermTree::maxArbeitsSchritte): past it, the gaps are the zeros of
    // its denominators as they stand, the same places of unknown kind.
    std::unique_ptr<TSortListe> definitionsLueckenAlgebraisch(const TDiffTermTree& t,
                                                              std::uint64_t bruchSchritte = 0);
    // The bound of bruchSchritte for the gaps of a term as typed that a
    // derivative, an antiderivative or a drawing lists: a sum of thirty
    // fractions brought to one over their common denominator took three
    // seconds before the click could even refuse the term as too long.
    static constexpr std::uint64_t lueckenBruchSchritte = 3000000;
    // The same for the subtree b of funktionsTermtree.
    std::unique_ptr<TSortListe> definitionsLueckenAlgebraisch(const TBinTreeNode* b);
    // t must be a fractional rational term p/q.
    std::unique_ptr<TSortListe> definitionsLueckenAlgebraischGebrochenRational(
        const TDiffTermTree& t);
    std::unique_ptr<TSortListe> definitionsLueckenAlgebraischSonstig(const TDiffTermTree& t);
    // The solutions of s = 0: TLoesungMitOrdnung with gebrochen, else
    // TExtended, ascending. Where the solve ran out of its work (error 61)
    // the list is empty and loesenErschoepft is set.
    std::unique_ptr<TSortListe> nullstellenAlgebraisch(const std::string& s, bool gebrochen);
    bool loesenErschoepft = false;
    // Gaps in [li; re] as zeros of denominators by Newton's method (TTPunkt
    // at (x; 0), ascending, without kind).
    std::unique_ptr<TSortListe> definitionsLueckenNumerisch(const TDiffTermTree& t, long double li,
                                                            long double re);
    // Whether the gaps luecken of the last algebraic search leave room for
    // more, so that Newton's method looks for gaps as well: in a bounded
    // range where none were found (a term the algebraic search does not
    // take apart) or where they are not proved all (lueckenUnvollstaendig);
    // in an unbounded one only in the second case, within
    // nennerNullstellenSchranke.
    bool lueckenNachsuchen(const TSortListe& luecken, bool beschraenkt) const
    {
        return lueckenUnvollstaendig || (beschraenkt && luecken.empty());
    }
    // A bound s with every real zero of every denominator of t in [-s; s]
    // (0 for a term without one), where each denominator reads as a
    // product of polynomials with few terms; nullopt otherwise.
    std::optional<long double> nennerNullstellenSchranke(const TDiffTermTree& t);
    // Whether f is undefined somewhere in the integration interval [l; r];
    // the gap found is reported and returned in stelle. A point where the
    // value only overflows is reported as a value too large, not as a gap.
    bool lueckeLiegtImIntervall(TDiffTermTree& t, long double l, long double r,
                                long double& stelle);
    // x exactly: the bound typed in the tab that x is the rounding of, else
    // x's binary value.
    mpq_class getippteGrenze(long double x) const;
    // Whether a gap of listeVonLuecken lies in [grlinks; grrechts].
    bool lueckenImIntervall();
    // White points on the curve t at the removable gaps of listeVonLuecken
    // go to punktListe; t may be factorised on the way.
    void hebbareLueckenMarkieren(TDiffTermTree& t);
    // The text of the asymptote of the fractional rational term t; empty
    // when it is the x-axis or there is none (fehlerText tells why).
    std::string asymptote(const TDiffTermTree& t, std::string& fehlerText);

    // --- derivatives, tangents, curvature, angles ---------------------------
    // The derivative trees of the task (the first also holds the normal
    // after tangentenTermTree).
    std::unique_ptr<TDiffTermTree> ersterTermTree;
    std::unique_ptr<TDiffTermTree> zweiterTermTree;
    std::unique_ptr<TDiffTermTree> dritterTermTree;
    // The order (2 or 3) of the derivative that ableitungen did not compute
    // because its simplification needed more work than allowed; 0 if none.
    int ableitungUeberArbeitsGrenze = 0;
    // Why the derivatives after the last one computed were not computed:
    // the notice shown after a task that needs them ("" if all were).
    std::string ableitungFehltHinweis(bool zweiteFehlt, bool mitKlammern) const;
    // The derivatives of t up to order maxOrd (1 to 3) as texts and trees;
    // false after an error (shown). A second or third derivative whose
    // simplification needs more work than allowed ends the chain as one of
    // a term too large does: it and the ones after it are not computed.
    bool ableitungen(TDiffTermTree& t, int maxOrd, std::string& erste, std::string& zweite,
                     std::string& dritte);
    // The tangent at the x of p (p receives f(x)); the normal is left in
    // ersterTermTree (nullptr for a vertical normal). nullptr after an error.
    std::unique_ptr<TIntTermTree> tangentenTermTree(TDiffTermTree& t, TPunkt& p,
                                                    std::string& tangentenTerm,
                                                    std::string& normalenTerm);
    // The curvature function as tree and as text s; nullptr after an error.
    std::unique_ptr<TIntTermTree> kruemmungsTermTree(TDiffTermTree& t, std::string& s);
    // Per intersection point: the point and three TExtended (the two
    // inclination angles and the intersection angle, in degrees), or the
    // point and the TString "nicht definiert".
    std::unique_ptr<TListe> schnittWinkel(TDiffTermTree& t1, TDiffTermTree& t2, bool& gemeldet);
    std::unique_ptr<TListe> schnittWinkelNumerisch(TDiffTermTree& t1, TDiffTermTree& t2,
                                                   long double li, long double re,
                                                   bool& gemeldet, bool& fehler);
    // The line y = m*x + b as text.
    std::string geradenGleichung(const std::string& variable, long double steigung,
                                 long double abschnitt) const;
    std::string geradenGleichung(const std::string& variable, long double steigung,
                                 const TPunkt& p) const;
    // When t has no function variable yet: its only variable, or "x"; shown
    // in LabeledEditFunktionsvariable.
    void funktionsVariableFestlegen(TDiffTermTree& t);

    // --- limits -------------------------------------------------------------
    // The one-sided limit of t at stelle, decided by asymptotic expansion
    // (gnichtbestimmt where that proves nothing); grenzwert is written only
    // for gExistiert. Writes no text. The epsilon and the counts are no
    // longer used.
    TGrenzWertArt grenzwertBestimmung(TDiffTermTree& t, long double stelle, long double epsilon,
                                      bool vonRechts, int minInnerhalbEpsUmgebung,
                                      int maxAusserhalbEpsUmgebung, long double& grenzwert);
    // Whether the limits from the left and from the right are one limit:
    // they agree at the precision of the search.
    static bool einseitigeGrenzwerteGleich(long double links, long double rechts,
                                           long double epsilon);
    // The limit towards plus or minus infinity; erledigt when the rule for
    // polynomials or rational terms decided (its lines are written then).
    // t is simplified in place. The result line names termText, or t as it
    // came in when termText is empty. Other terms are expanded: the typed
    // text eingabe where given (its numbers and constants exact), else t
    // as it came in.
    TGrenzWertArt grenzWertBestimmungGegenUnendlich(TDiffTermTree& t, bool plusUnendlich,
                                                    long double epsilon,
                                                    int minInnerhalbEpsUmgebung,
                                                    int maxAusserhalbEpsUmgebung,
                                                    long double& grenzwert, bool& erledigt,
                                                    const std::string& termText = {},
                                                    const std::string& eingabe = {});

    // --- curve sketching -----------------------------------------------------
    // Under a task's work budget (TSimpTermTree::TAufgabenArbeit) the
    // zeros, the derivatives and the solver's search for extremes and
    // inflection points do not begin once it is spent: arbeitAbgebrochen
    // names the first step left out (empty when none). What was found
    // before it is shown (nothing without the zeros or the derivatives);
    // places from exact coefficients, which take no frames, are still
    // sought.
    std::string arbeitAbgebrochen;
    // Whether the running task's work budget is spent; then arbeitAbgebrochen
    // is set to schritt unless it names a step already.
    bool arbeitErschoepft(const char* schritt);
    // Investigates t: zeros and the y-axis point (vollstaendig only), up to
    // three derivatives, the zeros of the first and second derivative
    // (algebraically, or by Newton's method in [li; re] when numerisch) and
    // their classification by the second derivative and by the change of
    // sign. punkte receives, in this order, the y-axis point, the zeros, the
    // classified extreme points and the classified inflection points, each
    // group ascending in x. anwendbar is false when a sign-change test
    // stayed undecided; konstante when the first derivative is 0. False
    // when the investigation was not carried out (punkte then is empty).
    // The worked lines go to regelliste; the derivative trees stay in
    // ersterTermTree to dritterTermTree.
    bool kurvendiskussion(TDiffTermTree& t, TDiskussion diskussion, bool numerisch,
                          long double li, long double re, std::string& erste,
                          std::string& zweite, std::string& dritte,
                          std::unique_ptr<TSortListe>& punkte, bool& anwendbar, bool& konstante);
    // The behaviour of funktionsTermtree towards minus and plus infinity as
    // lines of the worked-solution memo.
    void grenzWertBestimmungDiskussion();

    // --- extremal problems ----------------------------------------------------
    // Removes the points of punktListe left of grlinks (when linkerRand) or
    // right of grrechts (when rechterRand).
    void entferneExtremaAusserhalb(bool linkerRand, bool rechterRand);
    // Keeps only the highest maxima (lowest minima) of punktListe; punkt
    // receives the first of them. False when there is none.
    bool hoechsteHochPunkte(TPunkt& punkt);
    bool tiefsteTiefpunkte(TPunkt& punkt);
    // Compares the extrema with the values of funktionsTermtree at grlinks
    // and grrechts; boundary extrema join punktListe, their dashed marker
    // segments ListeVonStrecken.
    void randWertePruefen();

    // --- plotting ------------------------------------------------------------
    // Hands t to the plotter with its marked points, segments and interval
    // (nullptr lists: none); the colour follows the graph kind. False when
    // the term was refused (with its message).
    bool funktionsTermZeichnen(TPlotterGraphen& p, TDiffTermTree& t, bool ableiten, TListe* streckenliste,
                               TListe* punkte, const TIntervall& intervall, TAlgorithmenArt art);
    // Without an interval: the whole visible range.
    bool funktionsTermZeichnen(TPlotterGraphen& p, TDiffTermTree& t, bool ableiten, TListe* punkte,
                               TAlgorithmenArt art);
    // Over the interval; an interval of one point marks that point.
    bool funktionsTermZeichnenImIntervall(TPlotterGraphen& p, TDiffTermTree& t, bool ableiten,
                                          const TIntervall& intervall, TAlgorithmenArt art);
    // With markers at the bounds lg and rg: the points on the x-axis and on
    // the curve joined by a black segment (in ListeVonStrecken).
    bool funktionsTermZeichnenMitGrenzen(TPlotterGraphen& p, TDiffTermTree& t, bool ableiten, long double lg,
                                         long double rg, TListe& punkte, const TIntervall& intervall,
                                         TAlgorithmenArt art);
    // The interval of piece nummer of the section grid.
    bool tryInterVallInit(int nummer, bool unendlichErlaubt, TIntervall& intervall);
    // Reads every piece into abschnittsListe; merke receives the piece
    // whose interval holds 0 (0 for none).
    bool abschnittsDatenOk(bool rotation, int& merke);
    // Draws piece nummer of abschnittsListe.
    bool tryZeichneAbschnitt(TPlotterGraphen& p, int nummer, TAlgorithmenArt algo);
    // The number of strips the numeric pictures draw.
    int anzNumerischeIntervalle = 0;
    // Asked whether the analysis tab is the main window's active page (the
    // check of the function variable applies only then).
    bool tabAktiv = true;
    // A running Newton search ends at the next start value.
    bool sucheAbbrechen = false;

    // --- small helpers ----------------------------------------------------
    // A new simplified tree of t1 - (t2).
    std::unique_ptr<TIntTermTree> differenzTermTree(const TDiffTermTree& t1,
                                                    const TDiffTermTree& t2);
    // The parabola through three points with different x as text.
    static std::string parabel(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3);
    // The kind of the function of t for the transformed-function edit.
    static std::string funktionsArtText(TDiffTermTree& t);
    // Gamma(n/2) and Gamma((n + 1)/2) / Gamma(n/2) for a positive integer n.
    static long double gammaHalbe(int n);
    static long double gammaQuotient(int n);

    // --- curve sketching with a parameter ----------------------------------
    // The solutions of t = 0 for t's loesungsVariable (with its parameter
    // when the letter occurs) as x texts: numbers in decimal form, then the
    // terms in the parameter, without repeats. Only the zero task keeps the
    // solver's steps and explains a solver error in the memo (gemeldet).
    std::vector<std::string> nullPunkteParameter(TSolveTermTree& t, bool& gemeldet);
    // The y-axis point and the zeros of t as parameter points.
    void schnittPunktYAchseParameter(TSolveTermTree& t);
    void schnittpunkteXAchseParameter(TSolveTermTree& t);
    // Fills parameterPunktListe: the y-axis point, the zeros, the zeros of
    // the first and the second derivative (classified where the next
    // derivative gives a number); konstante when f' is 0. With nurOrdnung
    // 1 or 2 (a locus follows the zeros of one derivative) the zeros of f
    // and of the other derivative are not sought, and no derivative beyond
    // that order is made: solving for them, and the derivatives of a power
    // of degree 1000, took seconds of work the locus did not use.
    // Under a task's work budget (TSimpTermTree::TAufgabenArbeit) no step
    // begins once it is spent: the name of the step during which it ran
    // out is returned (the points found until then are kept), empty when
    // it did not. The zeros are sought in getippt where given (the term
    // as typed, whose factors the solver sets to 0 one by one), else in t.
    std::string kurvendiskussionParameter(TIntTermTree& t, bool& konstante, int nurOrdnung = 0,
                                          TIntTermTree* getippt = nullptr);
    // Writes the y-axis line and copies the zeros, the points with
    // horizontal tangent and those with f'' = 0 into l0, l1, l2.
    void parameterPunktListeAufteilen(TListe& l0, TListe& l1, TListe& l2);
    // Appends to punktListe every parameter point for the parameter p set
    // to the value text wert; a coordinate without value is named in the
    // result memo and its point skipped.
    void parameterPunktListeToPunktListe(char p, const std::string& wert);

    // --- Newton and secant demonstrations -----------------------------------
    // Checks newtonDemoTermTree, reads the start value and derives.
    bool newtonDemoEingabe(long double& start);
    // One Newton step from start: the tangent line (colour f) in
    // tangentenListe, the next value in aktuellerNewtonWert and as a point
    // in punktListe; false when f or f' is undefined or the tangent is
    // horizontal.
    bool newtonDemoSchritt(long double start, TColor f, bool& tangenteMoeglich);
    // One step from aktuellerNewtonWert, drawn in the plotter.
    void zeichneNewtonDemoSchritt(TPlotterGraphen& p);
    // Draws the demonstration curve with the marks at start (kind
    // newtonDemo).
    bool funktionsTermzeichnen(TPlotterGraphen& p, TDiffTermTree& t, bool ableiten, long double start,
                               TListe& punkte);
    // Reads the two positions of the secant.
    bool sekanteTangenteEingabe(long double& stelle1, long double& stelle2);
    // The secant of sekantenTermTree through stelle1 and stelle2 in
    // sekantenListe; punktListe receives both points and the corner of the
    // slope triangle.
    bool sekantenSchritt(long double stelle1, long double stelle2, TColor f, long double& y1, long double& y2,
                         bool& sekanteMoeglich);

    // --- curve families ------------------------------------------------------
    // Checks the family term against the function variable and the number
    // of parameter rows and names the parameters (a to z) in the grid.
    bool istKurvenschar(TDiffTermTree& t);
    // Reads the parameter grid and prepares the plotter's family bars.
    bool parameterScharInit(TPlotterGraphen& p, const std::string& sg);
    // Draws the family member for the parameters' current values.
    void zeichneScharKurve(TPlotterGraphen& p);

    // --- density terms of distributions (texts in the term syntax) --------
    void normalVerteilungsTerm(long double e, long double st, std::string& dichte) const;
    void exponentialVerteilungsTerm(long double erwartung, std::string& dichte, std::string& verteilung) const;
    void logistischerVerteilungsTerm(long double erwartung, long double abweichung, std::string& dichte,
                                     std::string& verteilung) const;
    void cauchyVerteilungsterm(long double erwartung, long double abweichung, std::string& dichte,
                               std::string& verteilung) const;
    void chiQuadratVerteilungsTerm(int freiheitsgrad, std::string& dichte) const;
    void t_Verteilungsterm(int freiheitsgrad, std::string& dichte) const;
    void t_Verteilungsterm(int freiheitsgrad, long double mittelwert, long double empAbweichung,
                           std::string& dichte) const;
    // A new tree of s in the variable, drawing on bild (may be nullptr),
    // built; its decimal text, empty when it reports an error.
    std::string erzeugen(const std::string& s, const std::string& funktionsvariable,
                         std::unique_ptr<TIntTermTree>& tree, TImage* bild) const;

    // The function field's text as it was last given to aufbauen.
    const std::string& getippteFunktion() const { return funktionsEingabe; }
    // While the sketch of a typed quotient z/n of polynomials runs whose
    // coefficients the solver's 80-bit values do not all hold
    // (1/(x^2+2*x+1+2*10^(-20)), which the simplifier reads as
    // 1/(1+x)^2): n and the numerators of the derivatives,
    // f^(k) = zaehler[k] / n^(k+1), whose zeros where n is not 0 and whose
    // signs decide the points; the values of f are z/n, exact and rounded
    // once. The points name their zeros in exakteStellen (see below).
    struct TExakterBruch {
        TPolynomQ nenner;
        std::vector<TPolynomQ> zaehler;
        std::vector<TReelleWurzel> nennerNullstellen;
        // the zeros of the last bruchKandidaten outside the numeric
        // sketch's interval (see exakteNachbarn)
        std::vector<mpq_class> ausserhalb;
    };
    // The typed quotient when t is the typed function, still stands for it
    // and holds a coefficient beyond the solver's digits; nullopt otherwise.
    std::optional<TExakterBruch> getippterBruch(TDiffTermTree& t) const;
    // The typed function as one quotient z/n of polynomials with exact
    // coefficients, when t is the typed function, a rational term in one
    // variable (a sum of fractions 1/(x-1)+1/(x-2)+...), and still stands
    // for it: n and the numerators of f, f' and f'' as in TExakterBruch
    // (z/n not reduced: zeros of n are gaps all the same). nullopt
    // otherwise.
    std::optional<TExakterBruch> getippterRationalerTerm(TDiffTermTree& t) const;
    // The typed function read as one quotient z/n of polynomials with
    // exact coefficients (not reduced), with the product of the
    // denominators it was typed with (without repeated factors), whose
    // zeros are its gaps: 1/(1/x) is x, with the gap 0.
    struct TBruchFunktion {
        TPolynomQ zaehler;
        TPolynomQ nenner;
        TPolynomQ luecken;
    };
    // When t is the typed function, a rational term in one variable, and
    // still stands for it; nullopt otherwise.
    std::optional<TBruchFunktion> getippteBruchFunktion(TDiffTermTree& t) const;
    // The gaps of f from its exact quotient: a zero of the reduced
    // denominator of order d is a pole, with a change of sign where d is
    // odd; any other zero of f.luecken is removable, with the value of the
    // reduced quotient there. nullopt where the search of zeros runs out of
    // its work or a gap lies beyond the 80-bit range.
    std::unique_ptr<TSortListe> bruchLuecken(const TBruchFunktion& f) const;
    // The whole part of f's division as the asymptote's text (empty for
    // the x-axis), from the exact quotient, its coefficients rounded once.
    std::string bruchAsymptote(const TBruchFunktion& f, const std::string& variable) const;
    // While the sketch seeks the limits at infinity of a typed rational
    // term: its exact quotient, whose degrees and leading coefficients
    // decide them without bringing the tree into one fraction.
    const TBruchFunktion* grenzBruch = nullptr;
    // The tree of the function as typed, for a curve sketch: built by
    // aufbauen before the sketch's term is prepared (which multiplies out
    // a sum: the summand 10^(-6)*(x-10^12) of
    // (x-10^12)^3*(x-10^12-0,05)+10^(-6)*(x-10^12) is lost in the rounding
    // of the coefficients there, and 1000000000000,05 in x-1000000000000,05
    // of the factored form is not an 80-bit number). Its values and its
    // derivatives by the rules keep the typed factors. t itself where t is
    // not the function's tree of that sketch.
    TDiffTermTree& getippterBaum(TDiffTermTree& t) const;
    // The value of the point p of the last sketch as its line shows it: in
    // the numeric sketch rounded once to the digits its place determines
    // (aufBestimmteStellen: those that stay the same at the neighbouring
    // numbers of the place found, between which the place lies; at 10^12 a
    // unit of its last place is 6*10^(-8)); p's own value elsewhere and at
    // the y-axis point, whose place 0 is exact.
    long double gezeigterWert(const TPunkt& p);
    // The place of the point p of the last sketch as its line shows it:
    // rounded once; where distinct exact zeros of f would show alike (1
    // and 1,00000000000000000002), with the digits that tell them apart,
    // and so the points at them.
    std::string stellenText(const TTPunkt& p) const;
    // The place of the point p of the last sketch exactly, where it was
    // made from a rational zero.
    std::optional<mpq_class> rationaleStelle(const TTPunkt& p) const;

protected:
    void loesungsweg(const std::string& text);
    void ergebnis(const std::string& text);
    void melden(const std::string& text);
    void textSetzen(const std::string& name, const std::string& text)
    {
        if (anzeige != nullptr)
            anzeige->textSetzen(name, text);
    }
    void ankreuzen(const std::string& name, bool an)
    {
        if (anzeige != nullptr)
            anzeige->ankreuzen(name, an);
    }
    void regelZeile(std::string text);
    // t.derive in the object's number form; without its rule lines while
    // they would be thrown away (ohneNeueRegelZeilen).
    void ableiten(TDiffTermTree& t);
    // The derivative of a as a new tree (a copy of a, derived by ableiten).
    // A derivative that is the number 0 gives 0 again; without rule lines
    // deriving it only puts a new leaf 0 in place of the leaf 0, so the copy
    // is taken as it stands.
    std::unique_ptr<TDiffTermTree> naechsteAbleitung(const TDiffTermTree& a);
    std::string plotterTermVorbereiten(TIntTermTree& tree);
    std::string diskussionsTermVorbereiten(TIntTermTree& tree, bool numerisch);
    std::string vereinfachtenTextBilden(TIntTermTree& tree);
    // Cancels common factors; true when the term was replaced.
    bool faktorisierteForm(TIntTermTree& tree);
    // The parameter points of the solutions of one kind (curve sketching
    // with a parameter).
    void parameterPunkteErzeugen(const TSolveTermTree& t, const std::vector<std::string>& loesungen,
                                 TPunktArt art);
    void lueckenAuflisten();
    TGrenzWertArt polynomVerhaltenImUnendlichen(const std::string& praefix, std::int64_t grad,
                                                long double koeff, bool plusUnendlich,
                                                const std::string& schrittPhrase,
                                                const std::string& memoPhrase,
                                                long double& grenzwert);
    std::unique_ptr<TListe> winkelListe(TDiffTermTree& t1, TDiffTermTree& t2, TSortListe& punkte);
    bool lueckeImIntervallSuchen(const TDiffTermTree& t, long double l, long double r,
                                 long double& stelle);
    void regellisteUebernehmen(TListe& schritte, bool anhaengen, const std::string& kopf);
    // Runs schritt without the worked lines it would write into regelliste
    // (neither appended nor replacing the list); the lines before stay. The
    // solver and the derivatives it calls meanwhile make no steps at all.
    template <typename F>
    void ohneNeueRegelZeilen(F schritt)
    {
        const bool vorher = regelnVerwerfen;
        regelnVerwerfen = true;
        schritt();
        regelnVerwerfen = vorher;
    }
    // Set while ohneNeueRegelZeilen runs a step.
    bool regelnVerwerfen = false;

    // Curve sketching, step by step.
    // The function field's text as it was last given to aufbauen.
    std::string funktionsEingabe;
    // (see getippterBaum) and the function's tree it belongs to
    std::unique_ptr<TIntTermTree> getippterTermtree;
    const TIntTermTree* getippterTermtreeFuer = nullptr;
    // While the sketch of a typed polynomial runs (not numerisch): the
    // polynomial with its exact coefficients and its derivatives (index 0
    // to 3), the tree it stands for, and the zeros found on them, each
    // once with its exact or closely refined position. A point of the
    // sketch names its zero by the index here, not by its rounded x: two
    // zeros (or a zero and an extremum) may round to the same 80-bit number.
    std::vector<TPolynomProdukt> exaktePolynome;
    const TDiffTermTree* exakterBaum = nullptr;
    // Set where the typed function is a polynomial times an exponential,
    // p * E (calculus/exponentialProdukt.h): exaktePolynome then hold the
    // polynomial factors q_k of f^(k) = q_k * E, which give the zeros and
    // signs; the values come from the trees.
    bool exaktMitExponential = false;
    std::vector<TReelleWurzel> exakteStellen;
    // The work the zeros of the exact polynomials may cost in one sketch.
    TAufwand exakterAufwand;
    // Where that was spent: the message, the answer false.
    bool exaktZuAufwendig();
    // Whether the typed text of the last sketch is a polynomial that the
    // exact reader refused only for its size (a sum beyond degree
    // sichererGrad with long coefficients, or beyond dichteGradGrenze):
    // its zeros are then searched on rounded coefficients, and the worked
    // solution says what that misses.
    bool polynomUeberGradGrenze = false;
    // While a sketch of the typed function runs: its derivatives' zeros by
    // cases may be decided on the typed numbers.
    bool getippteFunktionSkizziert = false;
    // Sets up the exact polynomials when t is the typed function and a
    // polynomial with exact coefficients (of a degree the reader takes).
    void exaktVorbereiten(TDiffTermTree& t);
    // The typed polynomial with its exact coefficients when t is the typed
    // function and still stands for it (nullopt otherwise), and whether the
    // exact reader refused the typed text only for its size. t is evaluated
    // for the comparison (its error is cleared again).
    struct TGetipptesPolynom {
        std::optional<TPolynomProdukt> polynom;
        bool ueberGradGrenze = false;
    };
    TGetipptesPolynom getipptesPolynom(TDiffTermTree& t) const;
    // The zeros in [li; re] of the nr-th derivative (0 to 2) of the typed
    // polynomial the numeric sketch investigates, from its exact
    // coefficients; nullptr where the function is no typed polynomial or
    // the exact search does not end within its budget.
    std::unique_ptr<TSortListe> getipptePolynomStellen(int nr, long double li, long double re);
    // The typed polynomial times an exponential when t is the typed
    // function and still stands for it; nullopt otherwise. t is evaluated
    // as above.
    std::optional<TExponentialProdukt> getippteExponentialFunktion(TDiffTermTree& t) const;
    // (see TExakterBruch)
    std::optional<TExakterBruch> exakterQuotient;
    // The typed rational function of the running sketch with exact
    // coefficients (see getippterRationalerTerm): its numerators give every
    // zero of f, f' and f'' that the solver leaves out.
    std::optional<TExakterBruch> rationalerTerm;
    // The sign of f^(k) of exakterQuotient at the position x; 0 where n is 0.
    int bruchVorzeichen(int k, const mpq_class& x) const;
    // The same at a point of the sketch, exact also where its position is
    // an irrational zero; nullopt where that cannot be told.
    std::optional<int> bruchVorzeichen(int k, const TTPunkt& p) const;
    // The real zeros of f^(k) of exakterQuotient (k 0 to 2) where n is not 0,
    // each once, as points (in the numeric sketch those in its interval);
    // their positions are noted.
    std::unique_ptr<TSortListe> bruchKandidaten(int k);
    // vorzeichenwechsel of f^(k) of exakterQuotient with exact signs at the
    // exact test positions between the point's neighbours stellen (see
    // exakteNachbarn, which lists the zeros of n among them).
    int bruchVorzeichenwechsel(int k, const std::vector<mpq_class>& stellen, const TTPunkt& p) const;
    // Where exakterQuotient decides the sketch of t: the function field and
    // the fields of the derivatives the sketch made (erste, zweite, dritte
    // not empty) show z/n and Z_k/n^(k+1) with their exact coefficients, the
    // functions the points come from, not the rounded trees; the texts
    // are set in erste, zweite, dritte as well.
    void bruchFelderSetzen(TDiffTermTree& t, std::string& erste, std::string& zweite, std::string& dritte);
    // The exact polynomial g stands for during the sketch; nullptr when
    // there is none.
    const TPolynomProdukt* exaktesPolynom(const TDiffTermTree& g) const;
    // The exact n-th derivative (0 to 3) during the sketch, also where its
    // tree was not built (a derivative term of more than 100 elements);
    // nullptr when there is none.
    const TPolynomProdukt* exakteAbleitung(int n) const;
    // The zero a point of the sketch stands for; nullptr for a point that
    // was not made from an exact zero.
    const TReelleWurzel* exakteWurzel(const TTPunkt& p) const;
    // Notes the places of the points that stellenText writes with more
    // digits, while the exact zeros are known (at the end of the sketch):
    // distinct zeros of f shown alike, and the points at them.
    void punktStellenTrennen(TSortListe& punkte);
    // those points (the list's own) with their places and texts
    std::vector<std::tuple<const TTPunkt*, long double, std::string>> getrenntePunktStellen;
    // The position of the point: its exact zero, or its x.
    mpq_class exakteStelle(const TTPunkt& p) const;
    // Whether g vanishes at the point's position, exactly also where that
    // is an irrational zero.
    bool exaktNull(const TPolynomProdukt& g, const TTPunkt& p) const;
    // The value of g at the point (or at x): from the exact polynomial,
    // rounded once, where there is one, otherwise from the tree.
    bool diskussionsWert(TDiffTermTree& g, const TTPunkt& p, long double& y) const;
    bool diskussionsWert(TDiffTermTree& g, long double x, long double& y) const;
    // The real zeros of p, each once, as points; their positions are noted.
    std::unique_ptr<TSortListe> exakteKandidaten(const TPolynomProdukt& p);
    // Inserts the point of the zero w into l and notes w (once).
    void exakteStelleEinfuegen(TSortListe& l, TReelleWurzel w);
    // Moves the points whose value lies beyond the 80-bit range (the
    // y-axis point and those of the lists) to fernePunkte.
    void fernAussortieren(std::optional<long double>& yAchse, std::initializer_list<TSortListe*> listen);
    // The same for a sketch without exact polynomials (or with an
    // exponential factor): the points whose value the tree t of the
    // function only calls too small, which the sketch took as 0, with that
    // value in the power-of-ten form (calculus/wertAusserhalb.h).
    void kleineWerteAussortieren(TDiffTermTree& t, std::optional<long double>& yAchse,
                                 std::initializer_list<TSortListe*> listen);
    // The worked line for the zeros beyond the 80-bit range that were noted
    // in fernePunkte since it held vorher entries; wovon names the function.
    void fernMelden(std::size_t vorher, const std::string& wovon);
    // The exact positions of the points of a candidate list, ascending,
    // each once: the neighbours of exakterVorzeichenwechsel; with
    // exakterQuotient the zeros of its denominator and those of its
    // derivative outside the numeric sketch's interval as well.
    std::vector<mpq_class> exakteNachbarn(TListe& kandidaten) const;
    // vorzeichenwechsel with exact signs of g at exact test positions.
    int exakterVorzeichenwechsel(const TPolynomProdukt& g, const std::vector<mpq_class>& stellen,
                                 const TTPunkt& p) const;
    // The same with the sign vorzeichen gives at a position.
    int exakterVorzeichenwechsel(const std::function<int(const mpq_class&)>& vorzeichen,
                                 const std::vector<mpq_class>& stellen, const TTPunkt& p) const;
    bool nullstellenUndYAchse(TDiffTermTree& t, bool numerisch, long double li, long double re,
                              std::unique_ptr<TSortListe>& nullstellen,
                              std::optional<long double>& yAchsenAbschnitt);
    // Adds to the zeros of t in [li; re] found by Newton's search those of
    // the factors of its numerator that are no gaps and where t is 0 or
    // changes its sign, not across a pole: beside a pole Newton's search
    // does not reach a zero (sin(x-1)/(x-1-10^(-17)) is 0 at 1, and about
    // 1 on both sides beyond the pole 1+10^(-17)). A factor that is a
    // power u^n (n > 0) counts where its base u is 0 or changes its sign
    // and t has a value. Only for a term with a denominator, and where a
    // gap is known.
    void zaehlerNullstellenErgaenzen(TDiffTermTree& t, long double li, long double re, TSortListe& nullstellen);
    // The same with the gaps in lueckenListe.
    void zaehlerNullstellenErgaenzen(TDiffTermTree& t, long double li, long double re, TSortListe& nullstellen,
                                     TListe& lueckenListe);
    // Adds the real zeros of a polynomial derivative that the algebraic
    // solver left out (it finds only zeros on its search grid and those of
    // the rest it can solve in closed form).
    void polynomNullstellenErgaenzen(TDiffTermTree& ableitung, TSortListe& kandidaten);
    // The zeros of f^(k) from the exact numerator of rationalerTerm that
    // the solver did not find, added to kandidaten; false where there is
    // no such numerator (the rounded search is left to the caller).
    bool rationaleNullstellenErgaenzen(int k, TSortListe& kandidaten);
    // Tells in the steps and the result that the solver stopped at its
    // work limit before it had the zeros of wovon ("der 2. Ableitung"), so
    // that punkte ("Wendepunkte") may be missing.
    void unvollstaendigMelden(const std::string& wovon, const std::string& punkte);
    // The candidates of one derivative (algebraically or by Newton with the
    // next derivative), with their lines; nr is 1 or 2. Without a tree
    // (ableitung nullptr) the zeros come from the exact polynomial alone.
    std::unique_ptr<TSortListe> kandidatenSuchen(int nr, TDiffTermTree* ableitung,
                                                 TDiffTermTree* naechsteAbleitung, bool numerisch,
                                                 long double li, long double re);
    // The positions of the gaps and of the candidates as found, and the
    // ends of numerischesIntervall, ascending, without repeated values: the
    // neighbours of the sign-change test. An end within the uncertainty of
    // a candidate as a zero of g (g1 its derivative, may be nullptr; twice
    // Newton's step from it) is no neighbour: the candidate stands for a
    // zero at that end.
    std::vector<long double> nachbarStellen(TListe& kandidaten, TDiffTermTree* g = nullptr,
                                            TDiffTermTree* g1 = nullptr);
    // How far the place x stands for may lie from x: the rounding of x
    // itself, and where x is a zero of h (h1 its derivative; either may be
    // nullptr) found to fewer digits, Newton's step from x to that zero (at
    // most halfway to the neighbours among stellen).
    static long double stellenUnschaerfe(const std::vector<long double>& stellen, long double x,
                                         TDiffTermTree* h, TDiffTermTree* h1);
    // Whether the derivative g, of value gx at x, is 0 at the place x
    // stands for: gx is 0 within the rounding of its terms, or g reaches 0
    // or changes by as much as gx within unschaerfe of x. No absolute bound:
    // a slope of 10^(-17) at an inflection point of ordinary size is a
    // slope.
    static bool ableitungNullBei(TDiffTermTree& g, long double x, long double gx, long double unschaerfe);
    // 0 plus to minus, 1 minus to plus, 2 plus on both sides, 3 minus on
    // both sides, 4 undecided: the sign of g halfway between x and its
    // neighbours among stellen (1 beyond x at either end).
    static int vorzeichenwechsel(const std::vector<long double>& stellen, long double x,
                                 TDiffTermTree& g);
    // Classifies the extreme candidates: by f'' (not numerisch), else and
    // where |f''| <= 0,01 by the change of sign of f'. Without a second
    // derivative every candidate goes by the change of sign, numbered.
    void extremaKlassifizieren(TDiffTermTree& t, TSortListe& kandidaten, bool numerisch,
                               bool mitZweiterAbleitung, bool& anwendbar);
    void wendepunkteKlassifizieren(TDiffTermTree& t, TSortListe& kandidaten,
                                   TSortListe& extrema, bool& anwendbar);
    // Positions where the nr-th derivative g (nr 1 or 2) has no value or
    // jumps while f is defined and continuous there (a cusp, a corner, a
    // vertical tangent): the zeros of g's denominators, of the arguments of
    // its sqrt3, sqrt, abs and sign calls and of the bases of its powers with
    // other than natural exponents, found by the equation solver. Those
    // where g changes its sign or keeps it (not the edge of the domain) join
    // kandidaten and are noted in stellenOhneAbleitung[nr]; a zero of g that
    // the solver missed (a zero of abs or sign) joins as an ordinary
    // candidate. With an interval [li; re] (the numeric sketch) only the
    // positions in it count, and those the solver cannot give come from
    // Newton's method on each term, brought to the last digit; a candidate
    // of the Newton search at such a position gives way to it.
    void stellenOhneAbleitungErgaenzen(int nr, TDiffTermTree& t, TDiffTermTree& g, TSortListe& kandidaten,
                                       std::optional<std::pair<long double, long double>> intervall = std::nullopt);
    // The algebraic sketch: a zero of g on a stretch next to a position of
    // stellenOhneAbleitung[nr] that the solver missed (g changes its sign
    // from one end of the stretch to the other with no candidate between),
    // found by bisection, joins kandidaten with a worked line.
    void zwischenNullstellenErgaenzen(int nr, TDiffTermTree& g, TSortListe& kandidaten);
    // The zeros of u in [li; re] by Newton's method, each brought to the
    // last digit by the change of sign of u beside it (of u' for a zero of
    // even multiplicity).
    std::vector<long double> nullstellenMitNewtonGenau(TDiffTermTree& u, long double li, long double re);
    // A zero x0 of g as the Newton search found it (to its step bound)
    // brought to the last digit where g changes its sign beside it; x0
    // itself where it does not.
    static long double newtonStelleVerfeinern(TDiffTermTree& g, long double x0, long double li, long double re);
    std::array<std::vector<long double>, 3> stellenOhneAbleitung;
    // The numeric sketch: a position of stellenOhneAbleitung where f is 0
    // (f changes its sign there, or has the value 0) is a zero of f, which
    // Newton's method may miss (it runs away from a zero like that of a cube
    // root). It joins nullstellen with a worked line; a zero of the Newton
    // search at it is that zero found to fewer digits and gives way to it.
    void nullstellenOhneAbleitungErgaenzen(TDiffTermTree& t, TSortListe& nullstellen);
    // The interval of the numeric sketch while it runs: the zeros beyond it
    // are not known, so its ends bound the sign-change test as neighbours.
    std::optional<std::pair<long double, long double>> numerischesIntervall;
    // The numeric sketch of a function typed with a value at every real
    // number (calculus/getippteForm.h): set from the start of such a sketch
    // to the start of the next one. The typed tree's derivatives by the
    // rules (summandenAbleitung) are built when first needed and kept
    // while the sketch runs.
    bool getippteFormGilt = false;
    std::array<std::unique_ptr<TDiffTermTree>, 3> getippteFormen;
    std::array<bool, 3> getippteFormGebaut{};
    // The typed function (nr 0) or its nr-th derivative by the rules where
    // getippteFormGilt; nullptr elsewhere and where a rule is missing.
    TDiffTermTree* getippteForm(int nr);
    // getippteForm(nr) for the search on [li; re], except where that is
    // only its rounding at two neighbouring ones of 65 positions evenly
    // spread over it and the sketch's own nr-th derivative g is not (a
    // typed term that cancels, (x+1)^2-x^2-2*x at 10^12, whose
    // multiplied-out form is 1): nullptr there.
    TDiffTermTree* getippteFormImIntervall(int nr, TDiffTermTree& g, long double li, long double re);
    // How a candidate of the sign-change classification goes on.
    enum class TSonderfall { gewoehnlich, behalten, verworfen };
    // Before the ordinary classification of the candidate p of derivative
    // nr (f(x) = y): a candidate where f jumps is dropped; one of
    // stellenOhneAbleitung[nr] is classified by the change of sign of the
    // derivative alone, an inflection point only where the graph has a
    // tangent there (a vertical one is named); a saddle point found for
    // nr = 2 joins extrema. gewoehnlich for every other candidate and for
    // the exact polynomials.
    TSonderfall sonderfallKlassifizieren(int nr, TDiffTermTree& t, const std::vector<long double>& stellen,
                                         TTPunkt& p, long double y, TSortListe* extrema);
    // Whether fall settled the candidate i of kandidaten: kept (i moves on)
    // or dropped.
    static bool sonderfallErledigt(TSonderfall fall, TSortListe& kandidaten, int& i);
    void konstanteFunktionMelden(TDiffTermTree& t);
    // Adds the boundary extremum at the left or right end with value v.
    void randExtremumEinfuegen(bool links, bool minimum, long double v);
    // Removes every extreme point of that kind at the ordinate y, each with
    // its line.
    void extremaAufHoeheEntfernen(TPunktArt art, long double y);
    // Keeps only the points of that kind with the greatest (hoch) or least
    // ordinate; punkt receives the first of them.
    bool extremaAuslesen(TPunktArt art, bool hoch, TPunkt& punkt);
};

// Two positions of one place in the analysis: the same within the rounding
// of the positions themselves, a few units of their last place. No
// absolute bound: 0 and 10^(-20) are two places, as 1 and 2 are.
bool gleicheStelle(long double a, long double b);
// Two positions of one place where one of them (or both) comes from the
// equation solver, which computes on the 15 digits of its text: the same
// within those digits, relative to the positions, or by gleicheStelle.
bool gleicherLoeserWert(long double a, long double b);
// The degree of the polynomial b multiplied out, read from the tree without
// multiplying out: the variable 1, a sum the largest of its parts, a
// product the sum of its factors'. sicher: only what is surely multiplied
// out counts (a power by a whole n >= 0 is n times its base's, a quotient
// and anything else 0); otherwise an upper bound (a quotient the degree of
// its numerator, a power by any number n |n| times its base's).
long double gradAusForm(const TTermTree& t, const TBinTreeNode* b, bool sicher);
