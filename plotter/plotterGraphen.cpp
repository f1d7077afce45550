/*
 * Keeps the list of drawn graphs, paints it and manages the view and the colours that go with it.
 * A new graph first settles the view if nothing is drawn yet, is checked against the limit, and
 * then enters graphListe while its colour leaves farbSet. Removal runs the other way and repaints
 * the remaining list through graphenListeZeichnen. Special curves are painted by a partner, whose
 * calls can pass along a chain down to plain defaults. Several methods work on the list's current
 * element, so the cursor has to be in place before an element is deleted.
 */
#include "plotter/plotterGraphen.h"

#include "core/Utils.h"
#include "linalg2d/farbStreckeR2.h"
#include "linalg2d/punktRecords.h"
#include "platform/numbertext.h"

#include <cmath>

namespace {

// A side rounded down to an even number of 40-pixel grid steps.
int geradeRasterZahl(int laenge)
{
    // A length of 530 holds 13 whole steps, which become 12 and give 480; a length below 80 gives
    // 0.
    const int schritte = laenge / 40;
    return 40 * (schritte - schritte % 2);
}

int ordinal(TAlgorithmenArt a)
{
    // The range tests below compare these numbers, so the order of the enumerators is part of
    // their meaning.
    return static_cast<int>(a);
}

// The kinds whose replacing switches hatching off and whose adding hatches
// again.
bool inSchraffurArt(TAlgorithmenArt a)
{
    return a == TAlgorithmenArt::bestimmtesInt || a == TAlgorithmenArt::flaeche ||
           TPlotterGraphen::inSchraffiermenge(a);
}

bool istTermGraph(const TBase& e)
{
    return klassenName(e) == "TTERMTREEGRAPH";
}

// The number in the text comes from maxGraphen itself, so the message and the limit that is tested
// cannot drift apart.
const std::string maximalText = "Maximal " + allgemeinerZahlText(TPlotterGraphen::maxGraphen) +
                                " verschiedene Graphen";

}  // namespace

// ---- partner defaults -------------------------------------------------------------------

std::unique_ptr<TSortListe> TPlotterPartner::definitionsLuecken(TDiffTermTree& tree)
{
    (void)tree;
    // The null result reaches plot2D as a null pointer, so a rational curve is then plotted
    // without a list of gaps.
    return nullptr;
}

std::string TPlotterPartner::numerischeIntegrationZeichnen(TDiffTermTree& tree,
                                                           const TIntervall& intervall,
                                                           TColor farbe)
{
    (void)tree;
    (void)intervall;
    (void)farbe;
    // A non-empty text means failure: zeichneNeuenGraph shows it and does not add the curve to the
    // list.
    return "Numerisch ermittelte Kurven können noch nicht gezeichnet werden";
}

bool TPlotterPartner::bezierKurveZeichnen(TDrawTermtree& ansicht, TListe& punkte, TColor farbe)
{
    (void)ansicht;
    (void)punkte;
    (void)farbe;
    // The message is given here because the caller simply returns on false, without a text of its
    // own.
    meldung("Bezierkurven können noch nicht gezeichnet werden");
    return false;
}

bool TPlotterPartner::klothoideZeichnen(TDrawTermtree& ansicht, const TKlothoide& kl)
{
    (void)ansicht;
    (void)kl;
    // On false, zeichneNeueKlothoide takes the element it has already inserted out of the list
    // again.
    meldung("Klothoiden können noch nicht gezeichnet werden");
    return false;
}

// There is no result to report failure with, so the spiral enters the list even if this default
// draws nothing.
void TPlotterPartner::spiraleZeichnen(TDrawTermtree& ansicht, const TSpirale& sp, bool log)
{
    (void)ansicht;
    (void)sp;
    (void)log;
}

// ---- a chain of partners ------------------------------------------------------------------

std::unique_ptr<TSortListe> TPlotterPartnerKette::definitionsLuecken(TDiffTermTree& tree)
{
    // The call goes to the next partner, or at the end of the chain to the default. The default is
    // named with its class, because an unqualified call would come back to this override and
    // recurse without end.
    return naechster != nullptr ? naechster->definitionsLuecken(tree) : TPlotterPartner::definitionsLuecken(tree);
}

std::string TPlotterPartnerKette::numerischeIntegrationZeichnen(TDiffTermTree& tree,
                                                                const TIntervall& intervall, TColor farbe)
{
    // An empty text from further down the chain still means success, so the result is handed back
    // unchanged.
    return naechster != nullptr ? naechster->numerischeIntegrationZeichnen(tree, intervall, farbe) : TPlotterPartner::numerischeIntegrationZeichnen(tree, intervall, farbe);
}

bool TPlotterPartnerKette::bezierKurveZeichnen(TDrawTermtree& ansicht, TListe& punkte, TColor farbe)
{
    return naechster != nullptr ? naechster->bezierKurveZeichnen(ansicht, punkte, farbe) : TPlotterPartner::bezierKurveZeichnen(ansicht, punkte, farbe);
}

bool TPlotterPartnerKette::klothoideZeichnen(TDrawTermtree& ansicht, const TKlothoide& kl)
{
    return naechster != nullptr ? naechster->klothoideZeichnen(ansicht, kl) : TPlotterPartner::klothoideZeichnen(ansicht, kl);
}

void TPlotterPartnerKette::spiraleZeichnen(TDrawTermtree& ansicht, const TSpirale& sp, bool log)
{
    // A link that wants to handle one call itself can override just that method; the others go on
    // to its successor.
    if (naechster != nullptr)
        naechster->spiraleZeichnen(ansicht, sp, log);
    else
        TPlotterPartner::spiraleZeichnen(ansicht, sp, log);
}

bool TPlotterPartnerKette::spiraleLogarithmisch() const
{
    return naechster != nullptr ? naechster->spiraleLogarithmisch() : TPlotterPartner::spiraleLogarithmisch();
}

TSpirale* TPlotterPartnerKette::aktuelleSpirale()
{
    return naechster != nullptr ? naechster->aktuelleSpirale() : TPlotterPartner::aktuelleSpirale();
}

bool TPlotterPartnerKette::spiraldemo() const
{
    return naechster != nullptr ? naechster->spiraldemo() : TPlotterPartner::spiraldemo();
}

void TPlotterPartnerKette::spiraldemoSetzen(bool an)
{
    // The flag has to reach the same partner that spiraldemo asks, so both forward along the same
    // path.
    if (naechster != nullptr)
        naechster->spiraldemoSetzen(an);
    else
        TPlotterPartner::spiraldemoSetzen(an);
}

TAnpassenAnzeige TPlotterPartnerKette::anpassenAnzeige() const
{
    return naechster != nullptr ? naechster->anpassenAnzeige() : TPlotterPartner::anpassenAnzeige();
}

std::vector<TParameter> TPlotterPartnerKette::scharParameter() const
{
    return naechster != nullptr ? naechster->scharParameter() : TPlotterPartner::scharParameter();
}

void TPlotterPartnerKette::scharWertSetzen(TPlotterGraphen& p, int nummer, long double wert)
{
    if (naechster != nullptr)
        naechster->scharWertSetzen(p, nummer, wert);
    else
        TPlotterPartner::scharWertSetzen(p, nummer, wert);
}

void TPlotterPartnerKette::newtonWeiter(TPlotterGraphen& p)
{
    if (naechster != nullptr)
        naechster->newtonWeiter(p);
    else
        TPlotterPartner::newtonWeiter(p);
}

bool TPlotterPartnerKette::sekanteVerschieben(TPlotterGraphen& p, long double fest, long double x, long double& y)
{
    // y goes through by reference, so a value set by a later partner arrives at the first caller.
    return naechster != nullptr ? naechster->sekanteVerschieben(p, fest, x, y) : TPlotterPartner::sekanteVerschieben(p, fest, x, y);
}

// ---- construction ------------------------------------------------------------------------

TPlotterGraphen::TPlotterGraphen(int breite, int hoehe)
    : zeichenflaeche(geradeRasterZahl(breite), geradeRasterZahl(hoehe)),
      termTree("", nullptr, &zeichenflaeche)
{
    // The plotter starts in the view that neueAnsichtWaehlen and the fitting methods also go back
    // to before they choose a new one.
    termTree.zurueckSetzen();
}

TPlotterGraphen::~TPlotterGraphen() = default;

// ---- kind sets -------------------------------------------------------------------------------

bool TPlotterGraphen::inNumMenge(TAlgorithmenArt a)
{
    // The range is inclusive and follows the declaration order, so a kind inserted between its
    // ends becomes numerical without a change here. The chord kind lies outside the range and is
    // named on its own.
    return (ordinal(a) >= ordinal(TAlgorithmenArt::integralTrapeze) &&
            ordinal(a) <= ordinal(TAlgorithmenArt::flaechenMittenRechtecke)) ||
           a == TAlgorithmenArt::bogenlaengeSehnen;
}

bool TPlotterGraphen::inNumMengeGrenze(TAlgorithmenArt a)
{
    return a == TAlgorithmenArt::rechteGrenzeTrapeze || a == TAlgorithmenArt::linkeGrenzeTrapeze;
}

bool TPlotterGraphen::inNumMengeZwischen(TAlgorithmenArt a)
{
    // The members are named one by one, so a new kind of this group has to be added here to count
    // for the subintervals and for the full repaint.
    return a == TAlgorithmenArt::zwischenTrapeze || a == TAlgorithmenArt::zwischenLinksRechtecke ||
           a == TAlgorithmenArt::zwischenRechtsrechtecke ||
           a == TAlgorithmenArt::zwischenMittenRechtecke;
}

bool TPlotterGraphen::inNumMengeZwischenAbschnitt(TAlgorithmenArt a)
{
    return inNumMengeZwischen(a) || a == TAlgorithmenArt::abschnittIntegralTrapeze ||
           a == TAlgorithmenArt::abschnittFlaechenTrapeze;
}

bool TPlotterGraphen::inSchraffiermenge(TAlgorithmenArt a)
{
    // As in inNumMenge, the enumerators between the two ends belong to the set through their
    // position alone.
    return ordinal(a) >= ordinal(TAlgorithmenArt::schraffiereRechts) &&
           ordinal(a) <= ordinal(TAlgorithmenArt::schraffiereAlles);
}

// ---- small helpers --------------------------------------------------------------------------

void TPlotterGraphen::ansichtUebertragen(TDrawTermtree& tree) const
{
    // Each tree carries its own image and view, so this has to run before a tree is plotted or its
    // limits are sought. The cast is needed because the tree wants a writable image while this
    // method is const.
    tree.image2D = const_cast<TImage*>(&zeichenflaeche);
    tree.setKoordinatenWerte(termTree.x0, termTree.y0, termTree.xLaenge, termTree.yLaenge);
}

bool TPlotterGraphen::nochNichtsGezeichnet() const
{
    // Graphs may be present and the answer still be true: after neueAnsichtWaehlen the next graph
    // chooses the view although older ones are kept.
    return ansichtWaehlen || !koordinatenSystemGezeichnet || graphListe.empty();
}

void TPlotterGraphen::neueAnsichtWaehlen()
{
    // The graphs stay in the list and nothing is repainted yet; that happens in
    // gewaehlteAnsichtZeichnen, which also clears the flag.
    termTree.zurueckSetzen();
    ansichtWaehlen = true;
}

// The view a graph has chosen: the coordinate system, and the graphs kept
// from an earlier task drawn in it.
void TPlotterGraphen::gewaehlteAnsichtZeichnen()
{
    // The flag is cleared first, so that later graphs keep this view instead of choosing another.
    // The buttons are not refreshed here, as the new graph is not in the list yet.
    ansichtWaehlen = false;
    if (graphListe.empty())
        koordinatenSystemZeichnen();
    else
        graphenListeZeichnen(false);
}

void TPlotterGraphen::koordinatenSystemZeichnen()
{
    termTree.zeichneKoordinatenSystem2D(mitGitterlinien(), mitAchsen());
    koordinatenSystemGezeichnet = true;
}

// A null list is accepted, since graphs may come without points.
void TPlotterGraphen::unsichtbarePunkteLoeschen(TListe* punkte)
{
    if (punkte == nullptr)
        return;
    punkte->reset();
    while (!punkte->endpos()) {
        const auto* p = dynamic_cast<const TTPunkt*>(punkte->getElem());
        // There is no advance after a deletion: the loop relies on the cursor then standing on the
        // following element, which would otherwise be skipped.
        if (p != nullptr && p->punkt.art == TPunktArt::UnsichtbarerPunkt)
            punkte->deleteElem();
        else
            punkte->advance();
    }
}

// ---- automatic view ---------------------------------------------------------------------------

void TPlotterGraphen::koordinatenSystemAnpassen(TDiffTermTree& tree, TListe* punkte,
                                                const TIntervall& intervall, bool& definiert)
{
    // The limits are sought in the current view, so the tree must have it before grenze is called.
    ansichtUebertragen(tree);
    long double abszisse = 0;
    long double ordinate = 0;
    tree.grenze(intervall, definiert, abszisse, ordinate);
    if (definiert) {
        if (punkte != nullptr && !punkte->empty()) {
            const auto* erster = dynamic_cast<const TTPunkt*>(punkte->getElemFirst());
            const auto* letzter = dynamic_cast<const TTPunkt*>(punkte->getElemLast());
            // of the x of the first and last point and abszisse, the one of
            // the largest absolute value (ties keep the earlier)
            long double q = erster != nullptr ? erster->punkt.v.x : abszisse;
            // With a first x of -3, a last x of 5 and abszisse 4, q becomes 5. The sign is kept
            // because the function is evaluated at q below.
            if (letzter != nullptr && std::fabs(letzter->punkt.v.x) > std::fabs(q))
                q = letzter->punkt.v.x;
            if (std::fabs(abszisse) > std::fabs(q))
                q = abszisse;
            long double r = 0;
            for (punkte->reset(); !punkte->endpos(); punkte->advance())
                if (const auto* p = dynamic_cast<const TTPunkt*>(punkte->getElem()))
                    r = std::fmax(r, std::fabs(p->punkt.v.y));
            // q may stem from a point outside the interval, where the function must not decide the
            // height; then the place found by grenze is used.
            const long double stelle = TDrawTermtree::liegtImIntervall(q, intervall) ? q : abszisse;
            const long double f = tree.treeValue(stelle);
            // If the evaluation fails, the height comes from the points alone. With f = 25 and a
            // largest point height of 7 the ordinate becomes 25, after an error it is 7.
            ordinate = tree.noError() ? std::fmax(std::fabs(f), r) : r;
            abszisse = q;
        }
        termTree.zurueckSetzen();
        bool einSichtbarerPunkt = false;
        if (punkte != nullptr && punkte->count() == 1) {
            const auto* p = dynamic_cast<const TTPunkt*>(punkte->getElemFirst());
            einSichtbarerPunkt = p != nullptr && p->punkt.art != TPunktArt::UnsichtbarerPunkt;
        }
        // A single visible point leaves the default view as it is; a single invisible one still
        // takes part in the zoom.
        if (!einSichtbarerPunkt)
            termTree.zoomen(abszisse, ordinate, true, true);
    }
    // This also runs when definiert is false, so the coordinate system appears although the caller
    // then adds no graph.
    gewaehlteAnsichtZeichnen();
}

void TPlotterGraphen::koordinatenSystemAnPunkteAnpassen(TListe& punkte)
{
    // The width comes from the two end points, the height from every point: (-2, 1), (0, 6), (3,
    // -4) give x = 3 and y = 6. The callers make sure that the list is not empty.
    long double x = 0;
    long double y = 0;
    const auto* erster = dynamic_cast<const TTPunkt*>(punkte.getElemFirst());
    const auto* letzter = dynamic_cast<const TTPunkt*>(punkte.getElemLast());
    if (erster != nullptr)
        x = std::fabs(erster->punkt.v.x);
    if (letzter != nullptr)
        x = std::fmax(x, std::fabs(letzter->punkt.v.x));
    for (punkte.reset(); !punkte.endpos(); punkte.advance())
        if (const auto* p = dynamic_cast<const TTPunkt*>(punkte.getElem()))
            y = std::fmax(y, std::fabs(p->punkt.v.y));
    termTree.zurueckSetzen();
    termTree.zoomen(x, y, true, false);
    gewaehlteAnsichtZeichnen();
}

// ---- adding ---------------------------------------------------------------------------------------

void TPlotterGraphen::zeichneNeuenGraph(const TDiffTermTree& pTermTree, bool pAbleiten,
                                        TListe* pStreckenliste, TListe* pPunktListe,
                                        const TIntervall& pIntervall, TColor f,
                                        TAlgorithmenArt pAlgorithmenArt, TKurvenArt pKurvenArt)
{
    // The value stays true if the view is already settled, so the check below rejects a graph only
    // after a failed fit.
    bool definiert = true;
    if (nochNichtsGezeichnet() && ausschnittAenderung) {
        // Fitting writes the view into the tree, so it works on a copy and leaves the caller's
        // tree unchanged.
        std::unique_ptr<TDiffTermTree> probe(pTermTree.copy());
        koordinatenSystemAnpassen(*probe, pPunktListe, pIntervall, definiert);
    }
    if (!definiert)
        return;
    // Invisible points help to choose the view and therefore go only after the fit, but before the
    // graph is built from the list.
    unsichtbarePunkteLoeschen(pPunktListe);

    auto neu = std::make_unique<TTermTreeGraph>(pTermTree, pAbleiten, pStreckenliste, pPunktListe,
                                                pIntervall, f, pAlgorithmenArt, pKurvenArt);
    auto* gleich = dynamic_cast<TTermTreeGraph*>(graphListe.findElem(neu.get()));
    // The position is read directly after the search, before other list calls move the cursor.
    const int position = graphListe.currentPos();
    // A mirrored polynomial may stand beside an equal graph, so it does not replace one.
    if (gleich != nullptr && pKurvenArt != TKurvenArt::gespiegeltePolynomKurve) {
        fensterZeigen();
        const TAlgorithmenArt art = gleich->algorithmenArt;
        if (art == TAlgorithmenArt::schar || art == TAlgorithmenArt::newtonDemo ||
            art == TAlgorithmenArt::sekanteZiehen) {
            // A demonstration leaves as a whole, with the straight lines that belong to it, and
            // not just as the one equal graph.
            ausGraphListeEntfernt(art);
        } else {
            // The colour is read now because gleich points to a deleted object after the next
            // steps.
            const TColor alteFarbe = gleich->farbe;
            gemeinsamePunkteBereinigen(*gleich->punktListe, position);
            // Cleaning up the shared points walks graphListe, so the cursor must be put back or
            // another graph would be deleted.
            graphListe.gotoN(position);
            graphListe.deleteElem();
            // The colour goes back after the deletion; before it, the old graph itself would still
            // count as a user of the colour.
            farbeZurueckgeben(alteFarbe);
            if (inSchraffurArt(art))
                schraffiert = false;
            graphenListeZeichnen(aktualisieren);
        }
    }

    // The limit is tested after the replacement, so an equal graph can be drawn anew even when the
    // list was full. On return neu still owns the rejected graph and frees it.
    if (graphListe.count() >= maxGraphen) {
        meldung(maximalText);
        if (aktualisieren)
            kontextButtonAktualisieren();
        return;
    }

    fensterZeigen();
    TTermTreeGraph& g = *neu;
    int errorNumber = 0;
    std::string error;
    kurveZeichnen(g, errorNumber, error);
    // The segments come before the points, because streckenZeichnen adds the ends of solid
    // segments to the point list that is painted next.
    streckenZeichnen(*g.streckenliste, *g.punktListe, f);
    if (pAlgorithmenArt == TAlgorithmenArt::histogramm) {
        histogrammZeichnen(*g.punktListe, f);
        meldungAnzeigen("Der Flächeninhalt eines Balkens entspricht der relativen Klassenhäufigkeit");
    } else {
        zeichnePunkte(*g.punktListe);
    }
    if (pKurvenArt == TKurvenArt::rationaleKurve || pKurvenArt == TKurvenArt::sonstigeKurve) {
        // Without an error there is a general hint about gaps. Three of the error numbers are
        // reported as gaps in the domain with the text in brackets, other errors with their text
        // alone.
        if (error.empty())
            meldungAnzeigen("Evtl. Definitionslücken werden nicht immer erkannt");
        else if (errorNumber == 6 || errorNumber == 8 || errorNumber == 13)
            meldungAnzeigen("Die Funktion ist nicht im gesamten Zeichenbereich definiert (" + error +
                            ")");
        else
            meldungAnzeigen(error);
    }

    // The list takes over ownership here. The reference g was bound to the object, not to the
    // pointer, and would remain valid.
    graphListe.insertLast(neu.release());
    farbSet.exclude(colorToByte(f));

    if (inNumMengeZwischenAbschnitt(pAlgorithmenArt) || inNumMenge(pAlgorithmenArt) ||
        inNumMengeGrenze(pAlgorithmenArt)) {
        // The numerical kinds are painted by numerischeBilderZeichnen, which belongs to the full
        // repaint. That repaint also handles the hatching and the buttons, hence the return.
        graphenListeZeichnen(aktualisieren);
        return;
    }
    if (inSchraffurArt(pAlgorithmenArt) && schraffiert)
        flaechenSchraffieren(false);
    if (aktualisieren)
        kontextButtonAktualisieren();
}

void TPlotterGraphen::zeichneNeuenGraph(const TDiffTermTree& pTermTree, TListe* pPunktliste,
                                        const TIntervall& pIntervall, TColor f,
                                        TAlgorithmenArt pAlgorithmenArt)
{
    if (nochNichtsGezeichnet() && pPunktliste != nullptr && !pPunktliste->empty())
        koordinatenSystemAnPunkteAnpassen(*pPunktliste);
    if (graphListe.count() >= maxGraphen)
        return;
    unsichtbarePunkteLoeschen(pPunktliste);
    fensterZeigen();
    // Only numerical curves are handled by this overload; for other kinds the view and the points
    // have been prepared and nothing is added.
    if (pAlgorithmenArt != TAlgorithmenArt::numerisch)
        return;
    // The partner takes a changeable tree, so it gets a copy with the current view; the stored
    // curve is built from the original.
    std::unique_ptr<TDiffTermTree> tree(pTermTree.copy());
    ansichtUebertragen(*tree);
    const std::string fehlertext = partner->numerischeIntegrationZeichnen(*tree, pIntervall, f);
    meldungAnzeigen("Eingeschränkte Mausanzeige und -aktionen bei numerisch ermittelten Kurven");
    if (!fehlertext.empty()) {
        // After a failure the curve is neither listed nor is its colour taken.
        meldung(fehlertext);
        return;
    }
    graphListe.insertLast(new TNumerischeKurve(pTermTree, pAlgorithmenArt, pIntervall, f));
    farbSet.exclude(colorToByte(f));
    kontextButtonAktualisieren();
}

void TPlotterGraphen::zeichneNeuenGraph(TListe& pPunktListe, TColor f,
                                        TAlgorithmenArt pAlgorithmenArt)
{
    // The partner paints with termTree, so the view has to be fitted before the curve is drawn.
    if (nochNichtsGezeichnet() && !pPunktListe.empty())
        koordinatenSystemAnPunkteAnpassen(pPunktListe);
    if (graphListe.count() >= maxGraphen) {
        meldung(maximalText);
        return;
    }
    unsichtbarePunkteLoeschen(&pPunktListe);
    fensterZeigen();
    if (pAlgorithmenArt != TAlgorithmenArt::bezier)
        return;
    // The curve is listed only once it has been drawn, so a failure needs no clean-up of the list
    // or the colours.
    if (!partner->bezierKurveZeichnen(termTree, pPunktListe, f))
        return;
    meldungAnzeigen("Eingeschränkte Mausanzeige und -aktionen bei der Bezierkurve");
    graphListe.insertLast(new TBezier(pPunktListe, f));
    farbSet.exclude(colorToByte(f));
    kontextButtonAktualisieren();
}

void TPlotterGraphen::zeichneNeueSpirale(const TSpirale& sp, bool log)
{
    // The old spiral goes first, so that its place and colour are free and an otherwise empty list
    // lets the new one choose the view.
    ausGraphListeEntfernt(TAlgorithmenArt::spirale);
    if (nochNichtsGezeichnet()) {
        TListe punkte;
        punkte.insertLast(new TTPunkt(sp.start, TPunktArt::SonstigerPunkt, clRed));
        if (!log || sp.faktor > 1) {
            // For start (1, 2), faktor 2 and drehungen 3 the multiplier is 4, the products are 4
            // and 8, and the point (8, 8) sets the view. A logarithmic spiral with a factor of at
            // most 1 uses its start alone.
            const long double v = std::max((sp.faktor + sp.drehungen - 1) * sp.start.x,
                                           (sp.faktor + sp.drehungen - 1) * sp.start.y);
            punkte.insertLast(new TTPunkt(TVektorR2{v, v}, TPunktArt::SonstigerPunkt, clRed));
        }
        koordinatenSystemAnPunkteAnpassen(punkte);
    }
    if (graphListe.count() >= maxGraphen) {
        meldung(maximalText);
        return;
    }
    fensterZeigen();
    objekteSpiraleDemoBearbeiten(sp);
    partner->spiraleZeichnen(termTree, sp, log);
    meldungAnzeigen("Eingeschränkte Mausanzeige und -aktionen bei der Spirale");
    graphListe.insertLast(new TTSpirale(sp));
    farbSet.exclude(colorToByte(sp.farbe));
    kontextButtonAktualisieren();
    // A running demonstration is continued as if its button had been pressed, once the spiral is
    // in the list.
    if (partner->spiraldemo())
        BitBtnSpiraleDemoClick();
}

void TPlotterGraphen::zeichneNeueKlothoide(const TKlothoide& kl)
{
    if (nochNichtsGezeichnet()) {
        // With a = 2 and radius 5 the clover leaf takes the larger of 6 and 8.5, so the view is
        // fitted to (8.5, 8.5); the other forms take (2, 2).
        const long double v = kl.darstellung == TKlothoidenDarstellung::kleeblatt
                                  ? std::max(3 * kl.a, 1.7L * kl.radius)
                                  : kl.a;
        TListe punkte;
        punkte.insertLast(new TTPunkt(TVektorR2{v, v}, TPunktArt::SonstigerPunkt, clRed));
        koordinatenSystemAnPunkteAnpassen(punkte);
    }
    if (graphListe.count() >= maxGraphen) {
        meldung(maximalText);
        return;
    }
    fensterZeigen();
    // Unlike the Bezier curve this one is listed before it is drawn, so a failed drawing has to
    // remove it again.
    graphListe.insertLast(new TTKlothoide(kl));
    if (!partner->klothoideZeichnen(termTree, kl)) {
        ausGraphListeEntfernt(TAlgorithmenArt::klothoide);
        return;
    }
    meldungAnzeigen("Eingeschränkte Mausanzeige und -aktionen bei der Klothoiden");
    // The colour is taken only after a successful drawing.
    farbSet.exclude(colorToByte(kl.farbe));
    kontextButtonAktualisieren();
}

void TPlotterGraphen::zeichnePunktListe(const TListe& l)
{
    // The plotter keeps its own copy, so the caller's list is unchanged by the fit and stays the
    // caller's.
    std::unique_ptr<TListe> kopie(l.copy());
    if (nochNichtsGezeichnet() && !kopie->empty())
        koordinatenSystemAnPunkteAnpassen(*kopie);
    // An earlier point list is replaced, so at most one remains. No colour is returned for it, as
    // elementFarbe knows none for this class.
    graphListe.reset();
    while (!graphListe.endpos()) {
        if (klassenName(*graphListe.getElem()) == "TSORTLISTE")
            graphListe.deleteElem();
        else
            graphListe.advance();
    }
    fensterZeigen();
    graphListe.insertLast(kopie.release());
    // Nothing has been painted so far; the repaint draws the points together with the other
    // graphs.
    graphenListeZeichnen(true);
}

// ---- removing -------------------------------------------------------------------------------------

bool TPlotterGraphen::ausGraphListeEntfernt(TAlgorithmenArt algorithmenArt)
{
    // The result tells whether something was removed, and the repaint at the end depends on it
    // too.
    bool entfernt = false;
    graphListe.reset();
    while (!graphListe.endpos()) {
        TBase& e = *graphListe.getElem();
        const std::string name = klassenName(e);
        bool weg = false;
        if (name == "TTERMTREEGRAPH") {
            const auto& g = static_cast<const TTermTreeGraph&>(e);
            weg = g.algorithmenArt == algorithmenArt;
            // Hatching is switched off only in normal operation; with aktualisieren off, the flag
            // survives the removal.
            if (weg && inSchraffiermenge(g.algorithmenArt) && aktualisieren)
                schraffiert = false;
        } else if (name == "TBEZIER" || name == "TTSPIRALE" || name == "TTKLOTHOIDE") {
            weg = true;
        } else if (name == "TLISTE") {
            // Straight lines carry no kind of their own here, so demoGerade decides whether this
            // one belongs to the kind being removed.
            weg = demoGerade(static_cast<TListe&>(e), algorithmenArt);
        }
        if (weg) {
            // The cursor stands on e, which elementLoeschen requires, and after the deletion it
            // must not be advanced.
            elementLoeschen(e);
            entfernt = true;
        } else {
            graphListe.advance();
        }
    }
    if (entfernt)
        graphenListeZeichnen(aktualisieren);
    return entfernt;
}

// Deletes the current element of graphListe, so the caller must have the cursor on the element it
// passes. The colour is fetched before the deletion and released after it, when the element can no
// longer count as its user.
void TPlotterGraphen::elementLoeschen(TBase& element)
{
    TColor farbe = clBlack;
    const bool farbig = elementFarbe(element, farbe);
    graphListe.deleteElem();
    if (farbig)
        farbeZurueckgeben(farbe);
}

bool TPlotterGraphen::letztenGraphenLoeschen()
{
    if (graphListe.empty())
        return false;
    // The list is not empty here, so the position is at least 0.
    const int position = graphListe.count() - 1;
    TBase& letzter = *graphListe.getElemN(position);
    if (istTermGraph(letzter)) {
        gemeinsamePunkteBereinigen(*static_cast<TTermTreeGraph&>(letzter).punktListe, position);
        // Cleaning up the shared points moves the cursor away from the last graph, and
        // elementLoeschen deletes whatever it stands on.
        graphListe.gotoN(position);
    }
    elementLoeschen(letzter);
    graphenListeZeichnen(true);
    return true;
}

void TPlotterGraphen::alleGraphenLoeschen()
{
    // With the whole list going, all colours become free at once and need not be returned one by
    // one.
    farbSet = TFarbset::alle();
    koordinatenSystemZeichnen();
    graphListe.clear();
    kontextButtonAktualisieren();
    termTree.zurueckSetzen();
}

void TPlotterGraphen::allesZuruecksetzen()
{
    // The image is left blank without a coordinate system, and the flag below says so; the next
    // graph therefore chooses its view anew.
    termTree.imageClear(&zeichenflaeche, clWhite);
    graphListe.clear();
    termTree.zurueckSetzen();
    koordinatenSystemGezeichnet = false;
    ansichtWaehlen = false;
    farbSet = TFarbset::alle();
    // The flags and the caption are reset together, since the caption names the action that fits
    // the flags.
    schraffiert = false;
    flaecheGefaerbt = false;
    sigmaFaktor = 0;
    schraffurKnopf = "Fläche(n) schraffieren";
    // Closing ends a spiral demonstration.
    partner->spiraldemoSetzen(false);
}

// Removes points that stop being shared when the graph at position goes. If graphs A and B both
// hold a point and A leaves, one other holder remains and the point goes from B too. With a third
// holder C the count reaches 2 and both keep it.
void TPlotterGraphen::gemeinsamePunkteBereinigen(TListe& punkte, int position)
{
    for (punkte.reset(); !punkte.endpos(); punkte.advance()) {
        const TBase* punkt = punkte.getElem();
        TListe* einzigeAndere = nullptr;
        int andere = 0;
        // Two other holders already settle that the point stays, so the search stops there.
        for (int i = 0; i < graphListe.count() && andere < 2; ++i) {
            if (i == position)
                continue;
            TBase* e = graphListe.getElemN(i);
            if (!istTermGraph(*e))
                continue;
            TListe& liste = *static_cast<TTermTreeGraph*>(e)->punktListe;
            if (liste.lookUp(punkt) != nullptr) {
                ++andere;
                einzigeAndere = &liste;
            }
        }
        if (andere == 1) {
            // deleteElem works on the current element, so findElem first puts the cursor on the
            // equal point.
            einzigeAndere->findElem(punkt);
            einzigeAndere->deleteElem();
        }
    }
}

// ---- colours ----------------------------------------------------------------------------------------

TColor TPlotterGraphen::neueFarbe() const
{
    // The lowest free entry is handed out. When the set is empty the answer is black, so several
    // graphs can then share it.
    return farbSet.empty() ? clBlack : byteToColor(farbSet.kleinste());
}

// A false result means that the element holds no colour, as with a point list, and farbe should
// then not be used.
bool TPlotterGraphen::elementFarbe(const TBase& element, TColor& farbe)
{
    const std::string name = klassenName(element);
    if (name == "TTERMTREEGRAPH") {
        farbe = static_cast<const TTermTreeGraph&>(element).farbe;
        return true;
    }
    if (name == "TBEZIER") {
        farbe = static_cast<const TBezier&>(element).farbe;
        return true;
    }
    if (name == "TNUMERISCHEKURVE") {
        farbe = static_cast<const TNumerischeKurve&>(element).farbe;
        return true;
    }
    if (name == "TLISTE") {
        TGeradenWerte w;
        // A plain list counts as coloured only if it can be read as a straight line. The cast is
        // there because geradenWerte takes a changeable list.
        if (!geradenWerte(const_cast<TListe&>(static_cast<const TListe&>(element)), w))
            return false;
        farbe = w.farbe;
        return true;
    }
    // A spiral holds its colour like the other curves, so that the colour
    // is not handed out again while it is shown and comes back when it goes.
    if (name == "TTKLOTHOIDE") {
        farbe = static_cast<const TTKlothoide&>(element).klothoide.farbe;
        return true;
    }
    if (name == "TTSPIRALE") {
        farbe = static_cast<const TTSpirale&>(element).spirale.farbe;
        return true;
    }
    return false;
}

bool TPlotterGraphen::farbeWirdBenutzt(TColor farbe)
{
    // The search moves the cursor, so it is saved and put back. The removal loop in
    // ausGraphListeEntfernt depends on this, as it goes on from the same place after a colour was
    // returned.
    const int alt = graphListe.currentPos();
    bool benutzt = false;
    for (int i = 0; i < graphListe.count() && !benutzt; ++i) {
        TColor f = clBlack;
        benutzt = elementFarbe(*graphListe.getElemN(i), f) && f == farbe;
    }
    graphListe.gotoN(alt);
    return benutzt;
}

void TPlotterGraphen::farbeZurueckgeben(TColor farbe)
{
    // If two graphs are red and one is deleted, red stays taken until the second one goes as well.
    if (!farbeWirdBenutzt(farbe))
        farbSet.include(colorToByte(farbe));
}

// ---- drawing -------------------------------------------------------------------------------------------

void TPlotterGraphen::kurveZeichnen(TTermTreeGraph& g, int& errorNumber, std::string& error)
{
    TDiffTermTree& t = *g.tree;
    ansichtUebertragen(t);
    std::unique_ptr<TSortListe> luecken;
    // Only rational curves ask the partner for gaps; the others pass a null pointer. The list is
    // owned here, so it lives until the plot is finished.
    if (g.kurvenArt == TKurvenArt::rationaleKurve)
        luecken = partner->definitionsLuecken(t);
    t.plot2D(g.farbe, g.intervall, g.kurvenArt, luecken.get(), errorNumber, error);
    // This hint belongs to the first drawing; the repaint in termGraphZeichnen leaves it out.
    if (g.algorithmenArt == TAlgorithmenArt::newtonDemo)
        meldungAnzeigen("Bitte \"Weiter\"-Button betätigen");
    if (errorNumber == 12)
        meldungAnzeigen("Funktionswerte liegen außerhalb des Zeichenbereichs");
}

// Paints a listed graph again, complete with segments, points and slope triangle. Apart from the
// hint for error 12 it drops the error results, so the domain messages appear only when a graph is
// added.
void TPlotterGraphen::termGraphZeichnen(TTermTreeGraph& g)
{
    int errorNumber = 0;
    std::string error;
    TDiffTermTree& t = *g.tree;
    ansichtUebertragen(t);
    std::unique_ptr<TSortListe> luecken;
    if (g.kurvenArt == TKurvenArt::rationaleKurve)
        luecken = partner->definitionsLuecken(t);
    t.plot2D(g.farbe, g.intervall, g.kurvenArt, luecken.get(), errorNumber, error);
    if (errorNumber == 12)
        meldungAnzeigen("Funktionswerte liegen außerhalb des Zeichenbereichs");
    // The order matters as in zeichneNeuenGraph: the segments may add end points that the next
    // step paints.
    streckenZeichnen(*g.streckenliste, *g.punktListe, g.farbe);
    if (g.algorithmenArt == TAlgorithmenArt::histogramm)
        histogrammZeichnen(*g.punktListe, g.farbe);
    else
        zeichnePunkte(*g.punktListe);
    if (g.algorithmenArt == TAlgorithmenArt::sekanteZiehen)
        zeichneSteigungsdreieck(*g.punktListe, g.farbe);
}

// Repaints everything in list order, so later graphs lie over earlier ones. The coordinate system
// and the numerical pictures come first and stay beneath the curves.
void TPlotterGraphen::graphenListeZeichnen(bool buttonAktualisieren)
{
    koordinatenSystemZeichnen();
    // The old message is cleared before the loop, because the elements set their own hints while
    // they are painted.
    meldungAnzeigen({});
    numerischeBilderZeichnen();
    for (int i = 0; i < graphListe.count(); ++i) {
        TBase& e = *graphListe.getElemN(i);
        const std::string name = klassenName(e);
        if (name == "TLISTE") {
            TGeradenWerte w;
            if (geradenWerte(static_cast<TListe&>(e), w))
                geradeZeichnen(w);
        } else if (name == "TBEZIER") {
            auto& b = static_cast<TBezier&>(e);
            partner->bezierKurveZeichnen(termTree, *b.punkte, b.farbe);
            meldungAnzeigen("Eingeschränkte Mausanzeige und -aktionen bei der Bezierkurve");
        } else if (name == "TTKLOTHOIDE") {
            partner->klothoideZeichnen(termTree, static_cast<TTKlothoide&>(e).klothoide);
            meldungAnzeigen("Eingeschränkte Mausanzeige und -aktionen bei der Klothoiden");
        } else if (name == "TSORTLISTE") {
            zeichnePunkte(static_cast<TListe&>(e));
            meldungAnzeigen("Eingeschränkte Mausanzeige und -aktionen bei einer Punktliste");
        } else if (name == "TNUMERISCHEKURVE") {
            auto& k = static_cast<TNumerischeKurve&>(e);
            ansichtUebertragen(*k.tree);
            // The returned text is ignored, as the curve is already in the list.
            partner->numerischeIntegrationZeichnen(*k.tree, k.interVall, k.farbe);
            meldungAnzeigen("Eingeschränkte Mausanzeige und -aktionen bei einer numerischen Kurve");
        } else if (name == "TTSPIRALE") {
            // The stored spiral is painted without a form of its own, so the partner is asked at
            // each repaint whether it is logarithmic.
            partner->spiraleZeichnen(termTree, static_cast<TTSpirale&>(e).spirale, partner->spiraleLogarithmisch());
            meldungAnzeigen("Eingeschränkte Mausanzeige und -aktionen bei der Spirale");
        } else if (name == "TTERMTREEGRAPH") {
            termGraphZeichnen(static_cast<TTermTreeGraph&>(e));
        }
    }
    // The hatching comes after the loop, when the curves that bound the areas are in place.
    if (schraffiert)
        schraffurZeichnen(false);
    if (buttonAktualisieren)
        kontextButtonAktualisieren();
}

void TPlotterGraphen::streckenZeichnen(TListe& strecken, TListe& punkte, TColor f)
{
    TCanvas& c = zeichenflaeche.canvas;
    for (int i = 0; i < strecken.count(); ++i) {
        const auto* s = dynamic_cast<const TTFarbStreckeR2*>(strecken.getElemN(i));
        if (s == nullptr)
            continue;
        // The ends of a solid segment become red points of the graph. The lookup keeps a repaint,
        // or two segments meeting in one point, from entering the same point twice.
        if (s->style == TPenStyle::psSolid) {
            for (const TVektorR2& ende : {s->strecke.punkt1, s->strecke.punkt2}) {
                auto p = std::make_unique<TTPunkt>(ende, TPunktArt::SonstigerPunkt, clRed);
                if (punkte.lookUp(p.get()) == nullptr)
                    punkte.insertLast(p.release());
            }
        }
        c.pen.width = 1;
        c.pen.mode = TPenMode::pmCopy;
        // Dashed segments show their own colour, the other styles the colour of the graph.
        c.pen.color = s->style == TPenStyle::psDash ? s->farbe : f;
        c.pen.style = s->style;
        c.moveTo(termTree.xKoordinateToXPixel(s->strecke.punkt1.x),
                 termTree.yKoordinateToYPixel(s->strecke.punkt1.y));
        c.lineTo(termTree.xKoordinateToXPixel(s->strecke.punkt2.x),
                 termTree.yKoordinateToYPixel(s->strecke.punkt2.y));
    }
    // The last segment may have been dashed, so the pen is set back to solid for what is drawn
    // next.
    c.pen.style = TPenStyle::psSolid;
}

// Invisible points are skipped but stay in the list, which matters for point lists that were
// stored without being cleaned.
void TPlotterGraphen::zeichnePunkte(TListe& pPunktListe)
{
    TCanvas& c = zeichenflaeche.canvas;
    for (int i = 0; i < pPunktListe.count(); ++i) {
        const auto* p = dynamic_cast<const TTPunkt*>(pPunktListe.getElemN(i));
        if (p == nullptr || p->punkt.art == TPunktArt::UnsichtbarerPunkt)
            continue;
        const int x = termTree.xKoordinateToXPixel(p->punkt.v.x);
        const int y = termTree.yKoordinateToYPixel(p->punkt.v.y);
        // far outside, the circle cannot show
        if (x < -10 || y < -10 || x > zeichenflaeche.width() + 10 ||
            y > zeichenflaeche.height() + 10)
            continue;
        c.pen.width = 1;
        c.pen.mode = TPenMode::pmCopy;
        c.pen.style = TPenStyle::psSolid;
        c.pen.color = clBlack;
        c.brush.style = TBrushStyle::bsSolid;
        c.brush.color = p->punkt.farbe;
        // The circle is centred on the point with a radius of 5 pixels; the margin of 10 above
        // therefore does not cut off circles that reach into the image.
        c.ellipse(x - 5, y - 5, x + 5, y + 5);
    }
}

void TPlotterGraphen::geradeZeichnen(const TGeradenWerte& g)
{
    TCanvas& c = zeichenflaeche.canvas;
    c.pen.width = 1;
    c.pen.mode = TPenMode::pmCopy;
    c.pen.style = TPenStyle::psSolid;
    c.pen.color = g.farbe;
    const int breite = zeichenflaeche.width();
    const int hoehe = zeichenflaeche.height();
    // A vertical line has no usable slope, so it is drawn as a pixel column, or not at all if that
    // column is outside the image.
    if (g.senkrecht) {
        const int spalte = termTree.xKoordinateToXPixel(g.x);
        if (spalte < 0 || spalte > breite)
            return;
        c.moveTo(spalte, 0);
        c.lineTo(spalte, hoehe);
        return;
    }
    const long double xl = termTree.xPixelToXKoordinate(0);
    const long double xr = termTree.xPixelToXKoordinate(breite);
    // The line is evaluated at the left and right edge. Through (2, 1) with slope 0.5, a left edge
    // at x = -6 gives y = -8 * 0.5 + 1 = -3.
    TPoint a{0, termTree.yKoordinateToYPixel((xl - g.x) * g.m + g.y)};
    TPoint b{breite, termTree.yKoordinateToYPixel((xr - g.x) * g.m + g.y)};
    // A steep line can leave the image far above or below, so it is cut to the image plus one
    // pixel on each side. If nothing of it remains, nothing is drawn.
    if (!streckeKappen(a, b, -1, -1, breite + 1, hoehe + 1))
        return;
    c.moveTo(a.x, a.y);
    c.lineTo(b.x, b.y);
}
