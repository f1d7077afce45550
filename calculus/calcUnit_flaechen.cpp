// The area and solid tasks of the analysis tab: areas between graphs and in
// an interval (algebraic and numeric), the bound for a given integral value
// or area, centroids, solids of revolution and the arc length.

#include "calculus/calcUnit.h"
#include "calculus/integralHilfe.h"

#include "calculus/analysisUnit.h"
#include "core/funktionsWert.h"
#include "core/Utils.h"
#include "symbolic/Inttermclss.h"

#include <initializer_list>

using namespace integralHilfe;

namespace {

using A = TAlgorithmenArt;




// The engine's lines into the result memo, each followed by an empty line.
void regelnInsMemo(TDiffMethoden& m)
{
    // The lines are copied, not moved: regelliste stays as it is. An element that is not a TString
    // fails the cast and still gives an empty line instead of stopping the loop.
    for (int i = 0; i < m.regelliste.count(); ++i) {
        const auto* s = dynamic_cast<const TString*>(m.regelliste.getElemN(i));
        zeile(m, s != nullptr ? s->getValue() : std::string());
        zeile(m, "");
    }
}

// Replaces the whole of regelliste with the given explanation. A caller that still needs the
// engine's lines therefore has to run regelnInsMemo first, and a single extra line can only be
// added afterwards.
void schritte(TDiffMethoden& m, std::initializer_list<const char*> zeilen)
{
    m.regelliste.clear();
    for (const char* z : zeilen)
        m.regelliste.insertLast(new TString(z));
}

// The explanation of a numeric area by its kind.
void flaecheErlaeutern(TAnalysisMethoden& m, TAlgorithmenArt art, bool intervall, int n)
{
    // The kind picks both the explaining method and its first arguments. The flaechen kinds
    // concern one graph, so they pass fixed flags and ignore intervall. The zwischen kinds hand
    // intervall on: true for an area between given bounds, false for one bounded by the
    // intersections. Any other kind, such as normal, adds no explanation at all.
    switch (art) {
    case A::flaechenTrapeze: m.erlaeuterungSehnentrapezeFlaeche(false, true, n); break;
    case A::flaechenSimpson: m.erlaeuterungSimpsonFlaeche(false, true, n); break;
    case A::flaechenLinksRechtecke: m.erlaeuterungRechteckeBestimmtesIntegral(TRechteckArt::reLinks, true, n); break;
    case A::flaechenRechtsRechtecke: m.erlaeuterungRechteckeBestimmtesIntegral(TRechteckArt::reRechts, true, n); break;
    case A::flaechenMittenRechtecke: m.erlaeuterungRechteckeBestimmtesIntegral(TRechteckArt::reMitte, true, n); break;
    case A::zwischenTrapeze: m.erlaeuterungSehnentrapezeFlaeche(true, intervall, n); break;
    case A::zwischenSimpson: m.erlaeuterungSimpsonFlaeche(true, intervall, n); break;
    case A::zwischenLinksRechtecke: m.erlaeuterungRechteckeZwischenFlaeche(TRechteckArt::reLinks, intervall, n); break;
    case A::zwischenRechtsrechtecke:
        m.erlaeuterungRechteckeZwischenFlaeche(TRechteckArt::reRechts, intervall, n);
        break;
    case A::zwischenMittenRechtecke: m.erlaeuterungRechteckeZwischenFlaeche(TRechteckArt::reMitte, intervall, n); break;
    default: break;
    }
}

// Shared by both centroid tasks; calcSchwerpunktZwischen appends a hint about gaps to it.
const char* const keinSchwerpunkt = "Es ist keine Schwerpunktberechnung möglich";

// The coordinates of a centroid, "x;y".
std::string schwerpunktText(const TVektorR2& s)
{
    // The semicolon keeps the two numbers apart even where a comma is used as the decimal sign.
    return F(s.x) + ";" + F(s.y);
}

// The interval's bounds on each graph, marked beside the intersections: the
// plotter hatches between two graphs from marker to marker, so the parts
// from a bound to the first intersection and from the last one to the
// other bound (or the whole interval when the graphs do not cross inside
// it) are hatched as the result text lists them.
void grenzenMarkieren(TAnalysisMethoden& m, std::initializer_list<TIntTermTree*> graphen)
{
    // Two bounds and two graphs give up to four points. For f=x and g=x^2 on [0;2] these are (0;0)
    // twice, then (2;2) and (2;4).
    for (const long double b : {m.grlinks, m.grrechts})
        for (TIntTermTree* t : graphen) {
            long double y = 0;
            // A graph without a value at this bound gets no marker there; the other graph and the
            // other bound are still handled.
            if (!funktionsWertBei(*t, b, y))
                continue;
            auto* p = new TTPunkt(TVektorR2{b, y}, TPunktArt::SonstigerPunkt, clRed);
            // The list takes the point over only when insert returns true. A refused point still
            // belongs to this function and would leak without the delete.
            if (!m.punktListe.insert(p))
                delete p;
        }
}

} // namespace

// The flag achse only chooses the wording of the explanation. The calculation is the same either
// way and takes f and the second function tree, so for the area with the x-axis that second tree
// has to stand for the axis.
void TCalculator::calcZwischenFlaeche(TAnalysisMethoden& m, bool achse)
{
    if (!termeTesten(m))
        return;
    // Set before the calculation, so that a failure or a gap leaves normal behind and no kind from
    // an earlier task survives.
    m.algorithmenArt = A::normal;
    TIntTermTree& f = *m.funktionsTermtree;
    TIntTermTree& g = *m.weitererFunktionstermTree;
    long double ergebnis = 0;
    int teile = 0;
    std::string newtonZeile;
    // The && runs the gap test only after the area has been found. The value and the number of
    // parts are not used further here: what the user sees are the lines the engine left in
    // regelliste.
    if (m.flaecheZwischen(f, g, ergebnis, teile, &newtonZeile) && !luecke(m, {&f, &g}, m.grlinks, m.grrechts)) {
        m.algorithmenArt = A::zwischenFlaeche;
        regelnInsMemo(m);
    }
    // A display is optional: the methods also run with anzeige null, and then the antiderivative
    // is simply not shown. A tree with an error is not turned into text either.
    if (m.stammTermTree->noError() && m.anzeige != nullptr)
        m.anzeige->textSetzen("LabeledEditAufleitung", m.stammTermTree->getterm(m.zahlDarstellung));
    m.analysisZeichnenMoeglich = true;
    // Has to come after regelnInsMemo, because schritte clears the engine's lines. The explanation
    // of the method is given even when no area was found.
    if (achse)
        schritte(m, {"Es werden die Schnittstellen mit der x-Achse bestimmt",
                     "Die Schnittstellen werden geordnet: x1,x2,..,xn",
                     "Dann werden die Absolutbeträge der bestimmten Integrale von f(x) in den Intervallen [x1;x2], "
                     "[x2;x3] usw. gebildet",
                     "Die Summe aller dieser Integrale - sofern existent - ist der gesuchte Flächeninhalt"});
    else
        schritte(m, {"Es werden die Schnittstellen der beiden Funktionen bestimmt",
                     "Die Schnittstellen werden geordnet: x1,x2,..,xn",
                     "Dann werden die Absolutbeträge der bestimmten Integrale von (f(x)-g(x)) in den Intervallen "
                     "[x1;x2], [x2;x3] usw. gebildet",
                     "Die Summe aller dieser Integrale - sofern existent - ist der gesuchte Flächeninhalt"});
    // Has to follow schritte, whose clear would remove it. An empty string means that there is
    // nothing to add.
    if (!newtonZeile.empty())
        m.regelliste.insertN(1, new TString(newtonZeile));
}

// Area between one graph and the x-axis from bound to bound. The interval is split at the zeros so
// that parts below the axis count as positive: f=x on [-1;1] gives 1/2+1/2=1, while the plain
// integral would be 0.
void TCalculator::calcFlaecheImIntervall(TAnalysisMethoden& m)
{
    if (!m.grenzenTest() || !termTesten(m))
        return;
    m.algorithmenArt = A::normal;
    TIntTermTree& f = *m.funktionsTermtree;
    long double ergebnis = 0;
    int teile = 0;
    // The bounds are already known here, so the gap test comes first and the integration is not
    // started over a gap. If either call fails, the kind stays normal and no steps are written.
    if (!luecke(m, {&f}, m.grlinks, m.grrechts) && m.flaecheImIntervall(f, m.grlinks, m.grrechts, ergebnis, teile)) {
        m.algorithmenArt = A::flaeche;
        regelnInsMemo(m);
        // Only now may regelliste be refilled, since its former lines have just gone to the memo.
        schritte(m, {"Zunächst werden alle innerhalb des gegebenen Intervalls [a;b] liegenden Nullstellen der "
                     "Funktion bestimmt",
                     "Die Nullstellen werden geordnet: x1,x2,..,xn",
                     "Dann werden die Absolutbeträge der bestimmten Integrale in den Intervallen [a;x1], [x1;x2], "
                     "..., [xn,b] gebildet",
                     "Die Summe aller dieser Integrale ist gesuchte Flächeninhalt"});
    }
    m.analysisZeichnenMoeglich = true;
}

// Both ways reduce the task to one function, the difference d=f-g, whose zeros are the
// intersections of the graphs. For f=x and g=x^2 on [0;2], d=x-x^2 has the zeros 0 and 1, and the
// parts 1/6 and 5/6 add up to 1.
void TCalculator::calcZwischenFlaecheImIntervall(TAnalysisMethoden& m, bool numerisch)
{
    if (!termeTesten(m) || !m.grenzenTest())
        return;
    TIntTermTree& f = *m.funktionsTermtree;
    TIntTermTree& g = *m.weitererFunktionstermTree;
    // Gaps are looked for in f and g themselves, before the difference is formed. With a gap there
    // is no result, but the graphs may still be drawn.
    if (luecke(m, {&f, &g}, m.grlinks, m.grrechts)) {
        m.analysisZeichnenMoeglich = true;
        return;
    }
    // The difference tree belongs to this method and is freed on leaving it, so nothing that
    // outlives the call may keep a pointer into it.
    std::unique_ptr<TIntTermTree> d = m.differenzTermTree(f, g);
    if (numerisch) {
        const int n = teilintervalle(m);
        // The same kind steers the numeric method in integralNumerisch and the matching text in
        // flaecheErlaeutern, so it has to be set before both.
        m.algorithmenArt = m.algorithmenArtNumZwischen();
        std::string fehler;
        m.naeherungsWert = m.integralNumerisch(*d, m.grlinks, m.grrechts, n, m.algorithmenArt, true, fehler);
        // An empty fehler means success. Otherwise the value in naeherungsWert is not printed, and
        // the text is put together with the opening words given here.
        if (!fehler.empty()) {
            melde(m, ohneWertMeldung("Die Differenzfunktion ist nicht im gesamten Intervall definiert: ", fehler));
        } else {
            ausgabe(m, f, g, "Flächenmaßzahl (Näherungswert)", m.naeherungsWert);
            flaecheErlaeutern(m, m.algorithmenArt, true, n);
        }
    } else {
        long double ergebnis = 0;
        int teile = 0;
        if (m.flaecheImIntervall(*d, m.grlinks, m.grrechts, ergebnis, teile)) {
            regelnInsMemo(m);
            // Takes f and g, not the difference: the markers have to lie on the two graphs that
            // are drawn.
            grenzenMarkieren(m, {&f, &g});
        }
        m.algorithmenArt = A::zwischenFlaeche;
        schritte(m, {"Zunächst werden alle innerhalb des gegebenen Intervalls [a;b] liegenden Schnittstellen der "
                     "beiden Funktionen bestimmt",
                     "Die Schnittstellen werden geordnet: x1,x2,..,xn",
                     "Dann werden die Absolutbeträge der bestimmten Integrale von (f(x)-g(x)) in den Intervallen "
                     "[a;x1], [x1;x2], ..., [xn,b] gebildet",
                     "Die Summe aller dieser Integrale ist gesuchte Flächeninhalt"});
    }
    m.analysisZeichnenMoeglich = true;
}

// Numeric counterpart of calcFlaecheImIntervall. The method comes from algorithmenArtNumFlaechen
// and the number of strips from teilintervalle; with a gap neither is asked for.
void TCalculator::calcFlaecheImIntervallNumerisch(TAnalysisMethoden& m)
{
    if (!termTesten(m) || !m.grenzenTest())
        return;
    TIntTermTree& f = *m.funktionsTermtree;
    if (!luecke(m, {&f}, m.grlinks, m.grrechts)) {
        const int n = teilintervalle(m);
        m.algorithmenArt = m.algorithmenArtNumFlaechen();
        std::string fehler;
        m.naeherungsWert = m.integralNumerisch(f, m.grlinks, m.grrechts, n, m.algorithmenArt, true, fehler);
        if (!fehler.empty()) {
            melde(m, ohneWertMeldung("Die Funktion ist nicht im gesamten Intervall definiert: ", fehler));
        } else {
            ausgabe(m, f, "Näherungswert für den Flächeninhalt", m.naeherungsWert);
            // The true has no effect on the flaechen kinds, whose explanations do not look at
            // intervall.
            flaecheErlaeutern(m, m.algorithmenArt, true, n);
        }
    }
    m.analysisZeichnenMoeglich = true;
}

// Here no bounds are asked for: the area is the one enclosed between the intersections, hence the
// false for intervall in the explanation.
void TCalculator::calcZwischenFlaecheNumerisch(TAnalysisMethoden& m)
{
    if (!termeTesten(m))
        return;
    m.algorithmenArt = A::normal;
    TIntTermTree& f = *m.funktionsTermtree;
    TIntTermTree& g = *m.weitererFunktionstermTree;
    const int n = teilintervalle(m);
    // The kind is normal until this call. The explanation below is chosen by whatever kind stands
    // in algorithmenArt afterwards; with normal still there, flaecheErlaeutern would write
    // nothing.
    if (m.flaecheZwischenNumerisch(f, g, n, m.naeherungsWert) && !luecke(m, {&f, &g}, m.grlinks, m.grrechts)) {
        ausgabe(m, f, g, "Näherungswert für den Flächeninhalt", m.naeherungsWert);
        flaecheErlaeutern(m, m.algorithmenArt, false, n);
    }
    m.analysisZeichnenMoeglich = true;
}

// ---- bounds ----

void TCalculator::calcGrenze(TAnalysisMethoden& m, bool rechts)
{
    // The two bound fields are reused: the left one holds the given bound, whichever side it is
    // on, and the right one holds the integral value. With rechts, f=x, the bound 0 and the value
    // 2, the bound sought is 2, since 2^2/2=2.
    long double gegeben = 0;
    long double wert = 0;
    if (!m.trylabeledEditEingabe("LabeledEditLinkeGrenze",
                                 rechts ? "\"Linke Intervallgrenze\"" : "\"Rechte Intervallgrenze\"", gegeben) ||
        !m.trylabeledEditEingabe("LabeledEditRechteGrenze", "\"Integralwert\"", wert))
        return;
    TIntTermTree& f = *m.funktionsTermtree;
    std::string fehler;
    // The flag passed to grenzeBestimmen tells which side is sought. The given bound goes
    // unchanged into the other member, so the pair is complete for the gap test and the drawing.
    if (rechts) {
        m.grlinks = gegeben;
        m.grrechts = m.grenzeBestimmen(f, true, gegeben, wert, fehler);
    } else {
        m.grrechts = gegeben;
        m.grlinks = m.grenzeBestimmen(f, false, gegeben, wert, fehler);
    }
    if (fehler.empty()) {
        if (!luecke(m, {&f}, m.grlinks, m.grrechts)) {
            if (rechts)
                ausgabe(m, f, "Rechte Grenze", m.grrechts);
            else
                ausgabe(m, f, "Linke Grenze", m.grlinks);
            // Given only when the interval has no gap, so that the found bounds are treated as
            // those of a definite integral.
            m.algorithmenArt = A::bestimmtesInt;
        }
    } else {
        // The text "gemeldet" is a mark, not a message: the user has already been told, and melde
        // would report the error twice. The sought bound is then set to the given one, which
        // leaves an interval of width zero instead of the result of a failed search.
        if (fehler != "gemeldet")
            melde(m, fehler);
        (rechts ? m.grrechts : m.grlinks) = gegeben;
        m.algorithmenArt = A::normal;
    }
    m.analysisZeichnenMoeglich = true;
}

// Numeric search for a bound, controlled by a strip width instead of a number of strips. The
// fields are reused as in calcGrenze, with an area in place of the integral value. The checks run
// in the order of the fields, and the first bad input ends the task before any bound is changed.
void TCalculator::calcGrenzeNumerisch(TAnalysisMethoden& m, bool rechts)
{
    if (!termTesten(m))
        return;
    long double gegeben = 0;
    long double inhalt = 0;
    long double breite = 0;
    if (!m.trylabeledEditEingabe("LabeledEditLinkeGrenze",
                                 rechts ? "\"Linke Intervallgrenze\"" : "\"Rechte Intervallgrenze\"", gegeben) ||
        !m.trylabeledEditEingabe("LabeledEditRechteGrenze", "\"Flächeninhalt\"", inhalt))
        return;
    // Zero is allowed; only values below it are refused.
    if (inhalt < 0) {
        melde(m, "Der Flächeninhalt darf nicht negativ sein");
        return;
    }
    if (!m.trylabeledEditEingabe("LabeledEditBreiteSehnentrapeze", "\"Sehnentrapezbreite\"", breite))
        return;
    // Both ends of the range are allowed. The lower limit also keeps zero and negative widths out
    // of the search, which could not advance with them.
    if (breite < 1e-6L || breite > 1) {
        melde(m, "Die Breite der Sehnentrapeze darf nur von 0,000001 bis 1 reichen");
        return;
    }
    TIntTermTree& f = *m.funktionsTermtree;
    // Without a display the trapezes are the default; otherwise an unticked button means Simpson.
    const bool trapeze = m.anzeige == nullptr || m.anzeige->angekreuzt("RadioButtonSehnenTrapeze");
    std::string fehler;
    if (rechts) {
        m.grlinks = gegeben;
        m.grrechts = trapeze ? m.rechteGrenzeBestimmenDurchSehnentrapeze(f, gegeben, inhalt, breite, fehler)
                             : m.rechteGrenzeBestimmenSimpson(f, gegeben, inhalt, breite, fehler);
        // The approximate value of this task is the bound found, not the area, which was given.
        m.naeherungsWert = m.grrechts;
    } else {
        m.grrechts = gegeben;
        m.grlinks = trapeze ? m.linkeGrenzeBestimmenDurchSehnenTrapeze(f, gegeben, inhalt, breite, fehler)
                            : m.linkeGrenzeBestimmenSimpson(f, gegeben, inhalt, breite, fehler);
        m.naeherungsWert = m.grlinks;
    }
    // The window was closed during the search.
    if (m.sucheAbbrechen)
        return;
    // A cancelled search never gets here: it leaves without output, without a new kind and without
    // allowing the drawing.
    if (!fehler.empty()) {
        melde(m, fehler);
        m.algorithmenArt = A::normal;
    } else if (!luecke(m, {&f}, m.grlinks, m.grrechts)) {
        // The user gave only the width, so the number of strips is known only after the search.
        const std::string anzahl = std::to_string(m.anzNumerischeIntervalle);
        if (rechts) {
            ausgabe(m, f, "Näherungswert für die rechte Grenze", m.grrechts);
            zeile(m, "Zur Bestimmung wurden " + anzahl + " Teilintervalle benötigt");
            // This kind marks the side that was sought and is also used after a Simpson search;
            // the choice of method shows only in the explanation below.
            m.algorithmenArt = A::rechteGrenzeTrapeze;
        } else {
            ausgabe(m, f, "Näherungswert für die linke Grenze", m.grlinks);
            zeile(m, "Zur Bestimmung wurden " + anzahl + " Teilintervalle benötigt");
            m.algorithmenArt = A::linkeGrenzeTrapeze;
        }
        // Both explanations expect the flag for the left bound, the opposite of rechts, hence the
        // negation.
        if (trapeze)
            m.erlaeuterungSehnenTrapezeGrenze(!rechts, breite);
        else
            m.erlaeuterungSimpsonGrenze(!rechts, breite);
    }
    m.analysisZeichnenMoeglich = true;
}

// ---- centroids ----

void TCalculator::calcSchwerpunkt(TAnalysisMethoden& m, bool numerisch)
{
    if (!termTesten(m) || !integrationsGrenzenLesen(m))
        return;
    TIntTermTree& f = *m.funktionsTermtree;
    if (luecke(m, {&f}, m.grlinks, m.grrechts)) {
        // With a gap no explanation may stay behind from the list, as there is no centroid for it
        // to explain.
        m.regelliste.clear();
        m.analysisZeichnenMoeglich = true;
        return;
    }
    bool erfolg = false;
    TVektorR2 s;
    if (numerisch) {
        const int n = teilintervalle(m);
        // Written before the calculation, so the numeric method is explained even when no centroid
        // results.
        m.erlaeuterungSchwerpunktNumerisch(false, n);
        s = m.schwerpunktNumerisch(f, m.grlinks, m.grrechts, n, erfolg);
    } else {
        s = m.schwerpunkt(f, m.grlinks, m.grrechts, erfolg);
    }
    // The point s is meaningful only when erfolg is true; only then is it printed and marked in
    // yellow, apart from the red markers of the bounds.
    if (erfolg) {
        ausgabe(m, f, "Schwerpunkt: (" + schwerpunktText(s) + ")");
        m.punktListe.insert(new TTPunkt(s, TPunktArt::SonstigerPunkt, clYellow));
        zeile(m, "Das Ergebnis ist falsch, falls die Funktion im Intervall positive und negative Funktionswerte oder "
                 "Definitionslücken hat - was Sie selbst herausfinden müssen");
    } else {
        zeile(m, keinSchwerpunkt);
    }
    m.algorithmenArt = A::bestimmtesInt;
    m.analysisZeichnenMoeglich = true;
}

void TCalculator::calcSchwerpunktZwischen(TAnalysisMethoden& m, bool numerisch)
{
    if (!termeTesten(m))
        return;
    m.algorithmenArt = A::normal;
    TIntTermTree& f = *m.funktionsTermtree;
    TIntTermTree& g = *m.weitererFunktionstermTree;
    // Both overloads return one point for each enclosed area, and the list belongs to this method.
    // The number of strips is read only for the numeric way.
    std::unique_ptr<TSortListe> liste = numerisch ? m.schwerpunktNumerisch(f, g, teilintervalle(m)) : m.schwerpunkt(f, g);
    bool lueckeGefunden = false;
    // An empty list means that no centroid was found. It is tested first, so the gap test runs
    // only when there is something to print.
    if (liste->empty()) {
        zeile(m, std::string(keinSchwerpunkt) + " - evtl. gibt es Definitionslücken");
    } else if (luecke(m, {&f, &g}, m.grlinks, m.grrechts)) {
        m.regelliste.clear();
        lueckeGefunden = true;
    } else {
        for (int k = 0; k < liste->count(); ++k) {
            // The cast is unchecked: the two centroid methods must put nothing but TTPunkt into
            // the list.
            const TPunkt p = static_cast<const TTPunkt*>(liste->getElemN(k))->punkt;
            // A single area is named without a number; several are counted from 1, so k=0 gives
            // "1. eingeschlossenen Fläche:".
            const std::string name = liste->count() == 1 ? std::string("eingeschlossenen Fläche:")
                                                         : std::to_string(k + 1) + ". eingeschlossenen Fläche:";
            ausgabe(m, f, g, "Schwerpunkt der " + name + " (" + schwerpunktText(p.v) + ")");
            zeile(m, "Das Ergebnis ist falsch, falls Schnittstellen nicht berechnet werden konnten oder "
                     "Definitionslücken innerhalb der betrachteten Intervalle vorkommen - was Sie selbst herausfinden "
                     "müssen");
            // A new point is made because the local list, and its hold on its own points, ends
            // with this method.
            m.punktListe.insert(new TTPunkt(p));
        }
    }
    // Only a gap leaves the kind at normal; an empty list still counts as a task between two
    // graphs.
    if (!lueckeGefunden)
        m.algorithmenArt = A::zwischenFlaeche;
    m.analysisZeichnenMoeglich = true;
}

// ---- solids of revolution and arc length ----

void TCalculator::calcRotationsVolumen(TAnalysisMethoden& m)
{
    if (!m.grenzenTest() || !termTesten(m))
        return;
    TIntTermTree& f = *m.funktionsTermtree;
    if (luecke(m, {&f}, m.grlinks, m.grrechts))
        return;
    const std::string term = f.gettermstring(m.zahlDarstellung);
    // The brackets keep sums together when squared: x+1 becomes pi*(x+1)^2. For f=x on [0;2] the
    // volume is pi*8/3, about 8.38.
    const std::string integrand = "pi*(" + term + ")^2";
    // The steps are collected apart from regelliste, which is cleared below before the centroid is
    // tried. At the end they are put in front of whatever the list then holds. That loop runs
    // backwards because insertFirst reverses the order, and it inserts copies because this list is
    // local. When the integration fails, only the first two steps remain.
    TListe l;
    auto schritt = [&](const std::string& z) { l.insertLast(new TString(z)); };
    schritt("Das Volumen des Rotationskörpers berechnet sich als bestimmtes Integral von:");
    schritt(integrand + " im Intervall [" + zahlToStrGenau(m.zahlDarstellung, m.grlinks) + ";" +
            zahlToStrGenau(m.zahlDarstellung, m.grrechts) + "]");
    long double wert = 0;
    std::string s1;
    std::string stamm;
    if (m.volumenRotationskoerper(f, m.grlinks, m.grrechts, wert, s1, stamm)) {
        if (m.anzeige != nullptr) {
            m.anzeige->textSetzen("LabeledEditAufleitung", stamm);
            m.anzeige->ereignisseVerarbeiten();
        }
        ausgabe(m, f, "Rotationsvolumen", wert);
        if ("pi*(" + s1 + ")" != integrand)
            schritt("Der Integrand wurde umgeformt zu: pi*(" + s1 + ")");
        schritt("Die Stammfunktion ist " + stamm);
        // written as ausgabe writes it
        schritt("Somit ergibt sich das Rotationsvolumen: " + zahlToStrGenau(m.zahlDarstellung, wert));
        schritt("");
        // Drops the lines left by the volume, so that those of the centroid do not mix with them;
        // the volume's own steps are safe in l.
        m.regelliste.clear();
        long double x = 0;
        if (m.schwerpunktRotationskoerper(f, m.grlinks, m.grrechts, x))
            zeile(m, "Der Schwerpunkt liegt auf der x-Achse an der Stelle " + F(x));
        else
            zeile(m, "Eine Schwerpunktberechnung war algebraisch nicht möglich");
    } else {
        // Without a volume the engine's lines are dropped, and no centroid is tried.
        m.regelliste.clear();
    }
    m.analysisZeichnenMoeglich = true;
    // The steps of the volume come first.
    for (int i = l.count() - 1; i >= 0; --i)
        m.regelliste.insertFirst(l.getElemN(i)->copy());
}

void TCalculator::calcRotationsVolumenNumerisch(TAnalysisMethoden& m)
{
    if (!termTesten(m) || !integrationsGrenzenLesen(m))
        return;
    TIntTermTree& f = *m.funktionsTermtree;
    if (!luecke(m, {&f}, m.grlinks, m.grrechts)) {
        const int n = teilintervalle(m);
        // The explanation goes into the list first; the empty line after it sets it off from
        // anything added later.
        m.erlaeuterungRotationNumerisch(false, n);
        m.regelliste.insertLast(new TString(""));
        long double volumen = 0;
        long double mantel = 0;
        long double ober = 0;
        std::string fehler;
        if (m.rotationNumerisch(f, m.grlinks, m.grrechts, n, volumen, mantel, ober, &fehler)) {
            zeile(m, "Näherungswert für das Volumen: " + floatToStrGerundet(3, volumen));
            zeile(m, "Näherungswert für die Mantelfläche: " + floatToStrGerundet(3, mantel));
            zeile(m, "Näherungswert für die Oberfläche: " + floatToStrGerundet(3, ober));
        } else {
            // The engine's own message is preferred; the general sentence stands in when it failed
            // without giving one.
            zeile(m, fehler.empty() ? std::string("Die Funktion ist nicht im gesamten Intervall definiert.") : fehler);
        }
        long double x = 0;
        // Tried on its own, even if the volume failed, so each of the two results reports its own
        // success or failure.
        if (m.schwerpunktRotationskoerperNumerisch(f, m.grlinks, m.grrechts, n, x))
            zeile(m, "Der Schwerpunkt liegt auf der x-Achse angenähert an der Stelle " + floatToStrGerundet(3, x));
        else
            zeile(m, "Eine Schwerpunktberechnung war nicht möglich");
    }
    m.analysisZeichnenMoeglich = true;
}

void TCalculator::calcBogenlaenge(TAnalysisMethoden& m)
{
    if (!termTesten(m) || !integrationsGrenzenLesen(m))
        return;
    TIntTermTree& f = *m.funktionsTermtree;
    if (!luecke(m, {&f}, m.grlinks, m.grrechts)) {
        const int n = teilintervalle(m);
        std::string fehler;
        // Adds up chord lengths. For f=x^2 on [0;1] with n=2 the chords are about 0.559 and 0.901,
        // together 1.460, against a true length of about 1.479; more strips come closer.
        m.naeherungsWert = m.bogenlaengeNumerisch(f, m.grlinks, m.grrechts, n, fehler);
        // The type of the braced list is deduced, so all its elements must be std::string; that is
        // why the plain literals are wrapped. The explanation is added even when the calculation
        // reports an error.
        for (const std::string& z :
             {"Das angegebene Intervall wird in " + std::to_string(n) + " Teilintervalle zerlegt.",
              std::string("In jedem Teilintervall [a;b] wird an den Graphen eine Sehne (=Verbindungsstrecke der Punkt "
                          "A(a;f(a)) und B(b;f(b))) angelegt."),
              std::string("Um die Länge einer solchen Sehne zu bestimmen, wird ein Steigungsdreieck mit der Sehne als "
                          "Hypotenuse betrachtet"),
              std::string("Nach dem Satz des Pythagoras gilt für die Länge L einer solchen Sehne "
                          "L=sqrt((b-a)^2+(f(b)-f(a))^2)"),
              std::string("Die Summe aller Sehnenlängen ist ein Näherungswert für die Bogenlänge des Graphen von f.")})
            m.regelliste.insertLast(new TString(z));
        if (!fehler.empty()) {
            melde(m, fehler);
            m.algorithmenArt = A::normal;
        } else {
            ausgabe(m, f, "Näherungswert der Bogenlänge", m.naeherungsWert);
            // The field for the antiderivative shows the integral of the arc length here, since
            // the result itself comes from chords.
            if (m.anzeige != nullptr)
                m.anzeige->textSetzen("LabeledEditAufleitung", m.bogenLaengenIntegral(f));
            m.algorithmenArt = A::bogenlaengeSehnen;
        }
    }
    m.analysisZeichnenMoeglich = true;
}
