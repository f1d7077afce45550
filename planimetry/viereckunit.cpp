/*
 * Solves a quadrilateral from one, two or three given quantities and records the worked steps. The
 * input is read into ziel, loesen picks out the givens in enum order, and loesenMitAllenWahlen
 * runs the derivation for the kind once per combination of choices, judging each result with
 * figurStimmig. Each kind except the square finds its solver in a table keyed by the first two
 * givens, then adds the angle of the diagonals and notes on its circles. The runs share ziel, the
 * step counter, the rule list and the notes, so these are set back before each run. Reading comes
 * before solving, and solving before output.
 */
#include "planimetry/viereckunit.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "core/eingabeZahl.h"
#include "core/exakteZahl.h"
#include "core/Utils.h"

TVierecksMethoden* vierecksMethoden = nullptr;

// The enum value is the index, so the order of the table must match TVierecksGroesse: 6 gives
// "hb". A value outside the table leaves name as it was.
void TVierecksMethoden::groessenName(TVierecksGroesse q, std::string& name)
{
    static constexpr const char* symbole[] = {
        "a", "b", "c", "e", "f", "ha", "hb", "alpha", "beta", "gamma", "r", "i", "A", "U",
        "epsilon",
    };
    const int i = static_cast<int>(q);
    if (i >= 0 && i < static_cast<int>(std::size(symbole)))
        name = symbole[i];
}

std::vector<std::string> TVierecksMethoden::memoViereckInit() const
{
    using G = TVierecksGroesse;
    // "x, y, z und u, v, w" for two combinations of three quantities.
    auto keineLoesungZeile = [](std::initializer_list<G> erste, std::initializer_list<G> zweite) {
        // The separator is put before every name except the first, so seiteA, seiteB and
        // flaecheViereck become "a, b, A".
        auto liste = [](std::initializer_list<G> kombination) {
            std::string text;
            for (G q : kombination) {
                std::string name;
                groessenName(q, name);
                text += (text.empty() ? "" : ", ") + name;
            }
            return text;
        };
        return liste(erste) + " und " + liste(zweite);
    };

    std::vector<std::string> zeilen;
    // The number asked for here must agree with noetig in loesen: one, two or three by kind.
    switch (vierecksArt) {
    case TVierecksArt::quadrat:
        zeilen.push_back("- Genau einen Wert eingeben");
        break;
    case TVierecksArt::rechteck:
    case TVierecksArt::raute:
        zeilen.push_back("- Genau zwei voneinander unabhängige Werte eingeben");
        zeilen.push_back("- Winkel in Grad (ohne Gradzeichen)");
        break;
    case TVierecksArt::parallelogramm:
    case TVierecksArt::drachen:
    case TVierecksArt::trapez:
        zeilen.push_back("- Genau drei voneinander unabhängige Werte eingeben");
        zeilen.push_back("- Winkel in Grad (ohne Gradzeichen)");
        break;
    }
    for (const char* z : {"", "- Es stehen nur Lösungen zur Verfügung, die ",
                          "mit Schulmitteln hergeleitet werden können,",
                          "insbesondere werden keine Näherungsverfahren", "eingesetzt."})
        zeilen.push_back(z);
    // These two kinds have combinations without a solver result. The first line reads "alpha, A, U
    // und gamma, A, U".
    if (vierecksArt == TVierecksArt::drachen) {
        zeilen.push_back("");
        zeilen.push_back("Keine Lösung für Eingabe:");
        zeilen.push_back(keineLoesungZeile({G::winkelA, G::flaecheViereck, G::umfangViereck},
                                           {G::winkelC, G::flaecheViereck, G::umfangViereck}));
    } else if (vierecksArt == TVierecksArt::trapez) {
        zeilen.push_back("");
        zeilen.push_back("Keine Lösung für Eingabe:");
        zeilen.push_back(keineLoesungZeile({G::seiteA, G::seiteB, G::flaecheViereck},
                                           {G::seiteB, G::seiteC, G::flaecheViereck}));
        zeilen.push_back(keineLoesungZeile({G::seiteA, G::flaecheViereck, G::umfangViereck},
                                           {G::seiteC, G::flaecheViereck, G::umfangViereck}));
    }
    return zeilen;
}

std::string TVierecksMethoden::n(G q)
{
    std::string name;
    groessenName(q, name);
    return name;
}

// With durchlauf at 0 the next solve shows the first figure again, even for unchanged givens.
void TVierecksMethoden::umschalterZuruecksetzen()
{
    ersterDurchlaufQuadratGleichung = true;
    ersterDurchlaufArcsin = true;
    ersterDurchlaufAC = true;
    durchlauf = 0;
}

// This set decides which input rows exist, which output rows are written and which quantities
// figurStimmig compares. A change here therefore shifts the grid rows as well. The bit number is
// the enum value; a kind outside the enum gives the empty set.
TVierecksGroessenMenge TVierecksMethoden::erlaubteGroessen() const
{
    using enum TVierecksGroesse;
    auto menge = [](std::initializer_list<G> qs) {
        TVierecksGroessenMenge m;
        for (G q : qs)
            m.set(static_cast<std::size_t>(q));
        return m;
    };
    switch (vierecksArt) {
    case TVierecksArt::quadrat:
        return menge({seiteA, diagonaleE, radiusUmkreisViereck, radiusInkreisViereck,
                      flaecheViereck, umfangViereck});
    case TVierecksArt::rechteck:
        return menge({seiteA, seiteB, diagonaleE, radiusUmkreisViereck, flaecheViereck,
                      umfangViereck});
    case TVierecksArt::raute:
        return menge({seiteA, diagonaleE, diagonaleF, hoeheA, winkelA, radiusInkreisViereck,
                      flaecheViereck, umfangViereck});
    case TVierecksArt::parallelogramm:
        return menge({seiteA, seiteB, diagonaleE, diagonaleF, hoeheA, hoeheB, winkelA,
                      flaecheViereck, umfangViereck});
    case TVierecksArt::drachen:
        return menge({seiteA, seiteB, diagonaleE, diagonaleF, winkelA, winkelB, winkelC,
                      flaecheViereck, umfangViereck});
    case TVierecksArt::trapez:
        return menge({seiteA, seiteB, seiteC, diagonaleE, hoeheA, winkelA, flaecheViereck,
                      umfangViereck});
    }
    return {};
}

// Returns an empty string on success, otherwise the message for the first bad row. After a message
// ziel is only partly filled and must not be solved.
std::string TVierecksMethoden::tryStringGridEingabeToGroessenArray(const TPlanimetrieGitter& eingabe)
{
    ziel = {};
    const TVierecksGroessenMenge erlaubt = erlaubteGroessen();
    int zeileNr = 0;
    // i runs over quantities, zeileNr over grid rows, and only an allowed quantity uses up a row.
    // For the rhombus b and c are skipped, so e is read from row 1, right after a in row 0.
    for (int i = 0; i < vierecksGroessenAnzahl - 1; ++i) {
        const G q = static_cast<G>(i);
        if (!erlaubt.test(static_cast<std::size_t>(i))) {
            // -1 marks a quantity this kind does not have: loesen does not count it as given, and
            // the output skips it.
            z(q) = -1;
            continue;
        }
        const std::string text = zeileNr < eingabe.rowCount() ? eingabe.cells(1, zeileNr) : "";
        // Raised before the checks, so the message below names the row counted from 1.
        ++zeileNr;
        // A blank cell is no error; the quantity simply does not count as given. A row the grid
        // lacks is treated the same way.
        if (text.find_first_not_of(" \t") == std::string::npos)
            continue;
        // Decided on exact values, so a number too long for its exact value
        // is refused rather than taken rounded.
        TEingabeZahl zahl;
        const TEingabeLesung lesung = eingabeZahlLesen(text, zahl);
        // Readings with a message of their own are reported first; whatever else was not read gets
        // the general message with row and name.
        if (const char* m = eingabeLesungMeldung(lesung))
            return m;
        if (lesung != TEingabeLesung::gelesen)
            return "Ungültige Eingabe in der " + ganzeZahl(zeileNr) + ". Zeile (" + n(q) + ")";
        const long double wert = zahl.wert;
        // Written as a negation so that a value which is not a number is refused too.
        if (!(wert > 0))
            return "Eingegebene Werte müssen positiv sein (" + n(q) + ")";
        if (q == G::winkelA || q == G::winkelB || q == G::winkelC) {
            // By the exact value where the text has one: 179,99999999999999999999
            // is an angle, though it is 180 in 80 bits.
            const std::optional<mpq_class> exakt = exakterBruch(text);
            if (exakt ? *exakt >= 180 : wert >= 180)
                return "Der Winkel muss kleiner als 180° sein (" + n(q) + ")";
        }
        // The quantity keeps its exact value while it holds the value read.
        ziel.setzen(q, wert, exakterBruch(text));
    }
    // 0 means that the angle of the diagonals is still unknown. The solvers test for it before
    // deriving the angle.
    z(G::diagonalWinkel) = 0;
    return "";
}

// Returns false with a message if the number of givens is wrong, otherwise whatever the derivation
// yields. The givens are the positive entries of ziel, so ziel must come fresh from the input:
// after a solve it also holds computed values.
bool TVierecksMethoden::loesen()
{
    gemeldet = false;
    quadratGemeldet = false;
    sonderfaelle.clear();
    int anzahl = 0;
    vorgabeMenge.reset();
    // The scan follows the enum, so eins, zwei and drei are sorted whatever the user typed first:
    // f, alpha and a become a, f, alpha. The tables rely on this and list each pair in one order
    // only. Counting goes on past three, so that too many givens are noticed.
    for (int i = 0; i < vierecksGroessenAnzahl - 1; ++i) {
        const G q = static_cast<G>(i);
        if (!(z(q) > 0))
            continue;
        ++anzahl;
        if (anzahl == 1)
            eins = q;
        else if (anzahl == 2)
            zwei = q;
        else if (anzahl == 3)
            drei = q;
    }
    int noetig = 3;
    std::string text = "Es müssen genau drei Größen vorgegeben werden";
    if (vierecksArt == TVierecksArt::quadrat) {
        noetig = 1;
        text = "Es muss genau eine Größe vorgegeben werden";
    } else if (vierecksArt == TVierecksArt::rechteck || vierecksArt == TVierecksArt::raute) {
        noetig = 2;
        text = "Es müssen genau zwei Größen vorgegeben werden";
    }
    if (anzahl != noetig) {
        melden(text);
        return false;
    }
    // Remembers what was typed, since ziel soon holds computed values beside the givens;
    // drachenWinkelPruefen needs the difference. zwei and drei may still hold quantities from an
    // earlier call, so they are entered only where this kind uses them.
    vorgabeMenge.set(static_cast<std::size_t>(eins));
    if (noetig > 1)
        vorgabeMenge.set(static_cast<std::size_t>(zwei));
    if (noetig > 2)
        vorgabeMenge.set(static_cast<std::size_t>(drei));
    return loesenMitAllenWahlen();
}

namespace {

// One way through the choices of a derivation and what it left.
struct TWeg {
    std::vector<bool> wahlen;  // the value taken at each choice (true: the second)
    // The result and all that the run wrote are kept, so that the chosen way can be put back
    // without deriving it again.
    TVierecksGroessenArray ziel;
    std::vector<std::string> zeilen;
    std::vector<std::string> notizen;
    std::vector<std::string> meldungen;
    int schritt = 0;
    bool quadratGemeldet = false;
    bool geloest = false;
};

// Compares every slot with a relative tolerance of 1e-9 of the larger amount, so two choices that
// lead to the same figure count once. For values near 5 a difference of 4e-9 is still equal, one
// of 6e-9 is not. Two zeros are equal, as 0 is not greater than 0.
bool gleicheFigur(const TVierecksGroessenArray& x, const TVierecksGroessenArray& y)
{
    for (std::size_t i = 0; i < x.werte.size(); ++i) {
        const long double d = std::fabs(x.werte[i] - y.werte[i]);
        if (d > 1e-9L * std::fmax(std::fabs(x.werte[i]), std::fabs(y.werte[i])))
            return false;
    }
    return true;
}

}  // namespace

// Each derivation step that meets two admissible values (two positive
// roots, two arcsin angles, two trapezoids) is a choice. The derivation is
// run once for every way through its choices, on the same givens; the ways
// that end in a figure agreeing with the givens are kept in the order of
// their choices (a convex kite before a non-convex one), and this run shows
// the one numbered durchlauf, so that "Berechne" again shows the next. When
// no way gives a figure, the first way's refusal (its message or its
// worked solution) is what the user sees.
bool TVierecksMethoden::loesenMitAllenWahlen()
{
    // Each run overwrites ziel, so the givens are saved here and put back before every run.
    const TVierecksGroessenArray start = ziel;
    // Other givens or another kind start again with the first figure; the same ones go on to the
    // next.
    if (!start.gleicheWerte(letzteVorgaben) || vierecksArt != letzteArt)
        durchlauf = 0;
    letzteVorgaben = start;
    letzteArt = vierecksArt;
    // Steps and lines written before this call are kept: every run starts from these two marks.
    const int schrittStart = schritt;
    const int zeilenStart = regelListe.count();
    std::vector<TWeg> figuren;
    TWeg erster;
    TWeg ersterGeloester;
    int tiefe = 0;
    std::vector<std::string> puffer;
    // Bit k of maske answers choice k, 0 for the first value. The depth is found while running: if
    // way 0 meets one choice, way 1 is tried too. If way 1 then meets a second choice, the limit
    // grows to 4. Way 2 (binary 10) meets only the first choice, so its upper bit has no use and
    // it is dropped; way 3 takes the second value twice.
    for (unsigned maske = 0; maske < (1u << tiefe) || maske == 0; ++maske) {
        ziel = start;
        schritt = schrittStart;
        sonderfaelle.clear();
        quadratGemeldet = false;
        gemeldet = false;
        puffer.clear();
        // While this is set, the messages of a trial run are collected here. Only those of the way
        // finally shown are issued, after the loop.
        meldungsPuffer = &puffer;
        wahlAktiv = true;
        wahlMaske = maske;
        wahlAnzahl = 0;
        TWeg weg;
        weg.geloest = loesenNachArt();
        wahlAktiv = false;
        meldungsPuffer = nullptr;
        // The lines move from the rule list into the way, and the list is cut back to its old
        // length. This comes before the test that drops a repeated way, because such a run has
        // written lines as well.
        for (int i = zeilenStart; i < regelListe.count(); ++i)
            weg.zeilen.push_back(static_cast<TString*>(regelListe.getElemN(i))->getValue());
        while (regelListe.count() > zeilenStart)
            regelListe.deleteLast();
        // A choice beyond those the way made repeats an earlier way.
        if (wahlAnzahl < 32 && (maske >> wahlAnzahl) != 0)
            continue;
        // The cap of 6 limits the search to 64 runs. Any choice after the sixth takes its first
        // value.
        tiefe = std::min(std::max(tiefe, wahlAnzahl), 6);
        for (int k = 0; k < wahlAnzahl; ++k)
            weg.wahlen.push_back(((maske >> k) & 1u) != 0);
        weg.ziel = ziel;
        weg.notizen = sonderfaelle;
        weg.meldungen = puffer;
        weg.schritt = schritt;
        weg.quadratGemeldet = quadratGemeldet;
        // Kept even if it failed, because its refusal is what is shown when no way solves the
        // figure.
        if (maske == 0)
            erster = weg;
        if (weg.geloest && !ersterGeloester.geloest)
            ersterGeloester = weg;
        // figurStimmig reads the member ziel, so it has to be asked while this run's result is
        // still there.
        if (weg.geloest && figurStimmig() &&
            std::none_of(figuren.begin(), figuren.end(),
                         [&](const TWeg& f) { return gleicheFigur(f.ziel, ziel); }))
            figuren.push_back(weg);
    }
    // A kite whose diagonals do not meet (no incircle, i = -1) after the
    // convex ones.
    const auto nichtKonvex = [this](const TWeg& w) {
        return vierecksArt == TVierecksArt::drachen && w.ziel[G::radiusInkreisViereck] == -1;
    };
    std::stable_sort(figuren.begin(), figuren.end(), [&](const TWeg& x, const TWeg& y) {
        if (nichtKonvex(x) != nichtKonvex(y))
            return !nichtKonvex(x);
        // The order of the runs is not the order wanted, since the first choice is the lowest bit:
        // way 1 is (second, first) and way 2 is (first, second). Comparing the lists makes the
        // first choice decide, so way 2 comes before way 1.
        return x.wahlen < y.wahlen;
    });
    // No way agrees with the givens to the last digits: the first solved
    // way stands, as the derivation found it.
    const TWeg* gezeigt = &erster;
    // The figures are shown in turn: with two of them, durchlauf 0, 1, 2 shows the first, the
    // second and the first again.
    if (!figuren.empty())
        gezeigt = &figuren[static_cast<std::size_t>(durchlauf) % figuren.size()];
    else if (ersterGeloester.geloest)
        gezeigt = &ersterGeloester;
    ++durchlauf;
    // ziel still holds the result of the last run, so the state of the shown way is put back as a
    // whole. Its lines are written anew because the loop removed them.
    ziel = gezeigt->ziel;
    schritt = gezeigt->schritt;
    sonderfaelle = gezeigt->notizen;
    quadratGemeldet = gezeigt->quadratGemeldet;
    for (const std::string& z : gezeigt->zeilen)
        zeile(z);
    gemeldet = false;
    for (const std::string& m : gezeigt->meldungen)
        melden(m);
    return gezeigt->geloest;
}

// Tells a derivation step whether to take the first of two values. Outside the search it returns
// the caller's switch and flips it, so repeated calls alternate. During the search the switch
// stays untouched and the next bit of wahlMaske decides: with mask 2 the first call returns true,
// the second false. From the 33rd choice on it returns true, as a shift by 32 or more would be
// undefined.
bool TVierecksMethoden::ersteWahl(bool& umschalter)
{
    if (!wahlAktiv) {
        const bool erste = umschalter;
        umschalter = !umschalter;
        return erste;
    }
    const bool erste = wahlAnzahl >= 32 || ((wahlMaske >> wahlAnzahl) & 1u) == 0;
    ++wahlAnzahl;
    return erste;
}

// Runs one derivation with the current choices. false means that this way gave no figure, for
// instance because no table row fits the givens.
bool TVierecksMethoden::loesenNachArt()
{
    switch (vierecksArt) {
    case TVierecksArt::quadrat: return loesenQuadrat(eins);
    case TVierecksArt::rechteck: return loesenRechteck();
    case TVierecksArt::raute: return loesenRaute();
    case TVierecksArt::parallelogramm: return loesenParallelogramm();
    case TVierecksArt::drachen: return loesenDrachen();
    case TVierecksArt::trapez: return loesenTrapez();
    }
    return false;
}

// --- the roots: which solver serves which pair of the first two givens ---

namespace {

using G = TVierecksGroesse;
using TLoeser = bool (*)(TVierecksMethoden&, G eins, G zwei, G drei);

// A set of quantities as a bit mask; 0 stands for any quantity.
template <typename... Q>
constexpr unsigned maske(Q... q)
{
    // Each quantity sets the bit of its enum value, so the first two, a and b, give 1 + 2 = 3. The
    // closing 0u makes an empty call valid too.
    return ((1u << static_cast<unsigned>(q)) | ... | 0u);
}

// One row of a root's table: the solver serves every combination whose
// first given is in erste and whose second is in zweite.
struct TEintrag {
    unsigned erste;
    unsigned zweite;
    // A plain function pointer: the lambdas in the tables capture nothing and receive the object
    // as their argument m.
    TLoeser loeser;
};

bool passt(unsigned menge, G q)
{
    return menge == 0 || (menge & (1u << static_cast<unsigned>(q))) != 0;
}

// The first row that fits wins, so a row that overlaps another must stand before it to take
// effect. Without a fitting row the result is false and nothing is derived.
template <std::size_t N>
bool ausTabelle(const TEintrag (&tabelle)[N], TVierecksMethoden& m, G eins, G zwei, G drei)
{
    for (const TEintrag& e : tabelle)
        if (passt(e.erste, eins) && passt(e.zweite, zwei))
            return e.loeser(m, eins, zwei, drei);
    return false;
}

}  // namespace

// The table tests only the first two givens, in enum order. A rectangle has no third, so drei may
// be left over from another kind and the lambdas ignore it.
bool TVierecksMethoden::loesenRechteck()
{
    using enum TVierecksGroesse;
    static constexpr TEintrag tabelle[] = {
        {maske(seiteA, seiteB), 0,
         [](TVierecksMethoden& m, G e1, G e2, G) { return m.rechteckAusSeite(e1, e2); }},
        {maske(diagonaleE), 0,
         [](TVierecksMethoden& m, G, G e2, G) { return m.rechteckAusDiagonale(e2); }},
        {maske(radiusUmkreisViereck), 0,
         [](TVierecksMethoden& m, G, G e2, G) { return m.rechteckAusUmkreisradius(e2); }},
        {maske(flaecheViereck), maske(umfangViereck),
         [](TVierecksMethoden& m, G, G, G) { return m.rechteckAusFlaecheUmfang(); }},
    };
    if (!ausTabelle(tabelle, *this, eins, zwei, drei))
        return false;
    // A solver may have found this angle already; then it is kept. If the calculation reports an
    // error, the slot stays 0.
    if (z(diagonalWinkel) == 0) {
        bool fehler = false;
        bool stumpf = false;
        const long double w = diagonalWinkelBerechnen(seiteA, true, fehler, stumpf);
        if (!fehler)
            z(diagonalWinkel) = w;
    }
    // The radius is only noted, not stored in ziel: a = b = 4 gives 2.
    if (planimetrieRegel::gleich(z(seiteA), z(seiteB)))
        notiz("Da das Rechteck ein Quadrat ist, gibt es auch einen Inkreis mit dem Radius " +
              n(radiusInkreisViereck) + "=" + n(seiteA) + "/2=" + zahl(z(seiteA) / 2));
    return true;
}

bool TVierecksMethoden::loesenRaute()
{
    using enum TVierecksGroesse;
    static constexpr TEintrag tabelle[] = {
        {maske(seiteA), 0, [](TVierecksMethoden& m, G, G e2, G) { return m.rauteAusSeite(e2); }},
        {maske(diagonaleE, diagonaleF), 0,
         [](TVierecksMethoden& m, G e1, G e2, G) { return m.rauteAusDiagonale(e1, e2); }},
        {maske(hoeheA), 0, [](TVierecksMethoden& m, G, G e2, G) { return m.rauteAusHoehe(e2); }},
        {maske(winkelA), 0,
         [](TVierecksMethoden& m, G, G e2, G) { return m.rauteAusWinkel(e2); }},
        {maske(radiusInkreisViereck), 0,
         [](TVierecksMethoden& m, G, G e2, G) { return m.rauteAusInkreisradius(e2); }},
        {maske(flaecheViereck), maske(umfangViereck),
         [](TVierecksMethoden& m, G, G, G) { return m.rauteAusFlaecheUmfang(); }},
    };
    if (!ausTabelle(tabelle, *this, eins, zwei, drei))
        return false;
    // This holds for every rhombus, so it is set without calculation, but only after a solver has
    // succeeded.
    z(diagonalWinkel) = 90;
    naechsterSchritt();
    zeile("In einer Raute stehen die Diagonalen immer senkrecht aufeinander, also " +
          n(diagonalWinkel) + "=90°");
    // The exact value of alpha decides where there is one, so an angle that merely rounds to 90°
    // is not called a square.
    if (rechterWinkel(winkel(winkelA)))
        notiz("Da die Raute ein Quadrat ist, gibt es auch einen Umkreis mit dem Radius " +
              n(radiusUmkreisViereck) + "=" + n(diagonaleE) + "/2=" + zahl(z(diagonaleE) / 2));
    return true;
}

bool TVierecksMethoden::loesenParallelogramm()
{
    using enum TVierecksGroesse;
    static constexpr unsigned seite = maske(seiteA, seiteB);
    static constexpr unsigned diagonale = maske(diagonaleE, diagonaleF);
    static constexpr unsigned hoehe = maske(hoeheA, hoeheB);
    // The third given goes to the solver where it is still open. After the area only the perimeter
    // can follow in enum order, so those rows pass no third quantity. Thus a, alpha and A use the
    // row for a side and alpha, with A as e3.
    static constexpr TEintrag tabelle[] = {
        {maske(seiteA), maske(seiteB),
         [](TVierecksMethoden& m, G, G, G e3) { return m.parallelogrammAusAB(e3); }},
        {seite, diagonale,
         [](TVierecksMethoden& m, G e1, G e2, G e3) {
             return m.parallelogrammAusSeiteDiagonale(e1, e2, e3);
         }},
        {seite, hoehe,
         [](TVierecksMethoden& m, G e1, G e2, G e3) {
             return m.parallelogrammAusSeiteHoehe(e1, e2, e3);
         }},
        {seite, maske(winkelA),
         [](TVierecksMethoden& m, G e1, G, G e3) { return m.parallelogrammAusSeiteWinkel(e1, e3); }},
        {seite, maske(flaecheViereck),
         [](TVierecksMethoden& m, G e1, G, G) { return m.parallelogrammAusSeiteFlaecheUmfang(e1); }},
        {maske(diagonaleE), maske(diagonaleF),
         [](TVierecksMethoden& m, G, G, G e3) { return m.parallelogrammAusEF(e3); }},
        {diagonale, hoehe,
         [](TVierecksMethoden& m, G e1, G e2, G e3) {
             return m.parallelogrammAusDiagonaleHoehe(e1, e2, e3);
         }},
        {diagonale, maske(winkelA),
         [](TVierecksMethoden& m, G e1, G, G e3) {
             return m.parallelogrammAusDiagonaleWinkel(e1, e3);
         }},
        {diagonale, maske(flaecheViereck),
         [](TVierecksMethoden& m, G e1, G, G) {
             return m.parallelogrammAusDiagonaleFlaecheUmfang(e1);
         }},
        {maske(hoeheA), maske(hoeheB),
         [](TVierecksMethoden& m, G, G, G e3) { return m.parallelogrammAusHoehen(e3); }},
        {hoehe, maske(winkelA),
         [](TVierecksMethoden& m, G e1, G, G e3) { return m.parallelogrammAusHoeheWinkel(e1, e3); }},
        {hoehe, maske(flaecheViereck),
         [](TVierecksMethoden& m, G e1, G, G) { return m.parallelogrammAusHoeheFlaecheUmfang(e1); }},
        {maske(winkelA), maske(flaecheViereck),
         [](TVierecksMethoden& m, G, G, G) { return m.parallelogrammAusWinkelFlaecheUmfang(); }},
    };
    if (!ausTabelle(tabelle, *this, eins, zwei, drei))
        return false;
    // This check comes after the solver and before anything is derived from its values; a refusal
    // ends this way.
    if (!parallelogrammPruefen())
        return false;
    if (z(diagonalWinkel) == 0 && exakt(winkelA) &&
        !istDreieck(z(seiteA), z(diagonaleE) / 2, z(diagonaleF) / 2)) {
        // A typed angle so near 180° (or 0°) that the half diagonals and a
        // side form no triangle in 80 bits: the angle of the diagonals
        // follows from the area, A = e*f/2*sin(epsilon), whose small sine
        // keeps its digits.
        const long double w = bogenToGrad(std::asin(
            std::fmin(1.0L, 2 * z(flaecheViereck) / (z(diagonaleE) * z(diagonaleF)))));
        naechsterSchritt();
        zeile("Aus " + n(flaecheViereck) + "=" + n(diagonaleE) + "*" + n(diagonaleF) + "/2*sin(" +
              n(diagonalWinkel) + ") folgt " + n(diagonalWinkel) + "=arcsin(2*" +
              n(flaecheViereck) + "/(" + n(diagonaleE) + "*" + n(diagonaleF) + "))=" + zahl(w) + "°");
        z(diagonalWinkel) = w;
    }
    // Also tried if the step above did not apply. On an error the angle stays 0.
    if (z(diagonalWinkel) == 0) {
        bool fehler = false;
        bool stumpf = false;
        const long double w = diagonalWinkelBerechnen(seiteA, false, fehler, stumpf);
        if (!fehler)
            z(diagonalWinkel) = w;
    }
    // The two tests sort out the special kinds: equal sides without a right angle make a rhombus,
    // a right angle alone a rectangle, both a square. For the rhombus, a = 4 and alpha = 30° give
    // the height 2 and the radius 1.
    const bool recht = rechterWinkel(winkel(winkelA));
    if (!recht && planimetrieRegel::gleich(z(seiteA), z(seiteB)))
        notiz("Da das Parallelogramm eine Raute ist, gibt es einen Inkreis mit dem Radius " +
              n(radiusInkreisViereck) + "=0,5*" + n(seiteA) + "*sin(" + n(winkelA) + ")=" +
              zahl(0.5L * z(seiteA) * sinusGrad(winkel(winkelA))));
    const bool senkrecht = planimetrieRegel::gleich(z(diagonalWinkel), 90);
    if (recht && !senkrecht)
        notiz("Da das Parallelogramm ein Rechteck ist, gibt es einen Umkreis mit dem Radius " +
              n(radiusUmkreisViereck) + "=" + n(diagonaleE) + "/2=" + zahl(z(diagonaleE) / 2));
    if (recht && senkrecht) {
        notiz("Da das Parallelogramm ein Quadrat ist, gibt es einen Umkreis mit dem Radius " +
              n(radiusUmkreisViereck) + "=" + n(diagonaleE) + "/2=" + zahl(z(diagonaleE) / 2));
        notiz("und einen Inkreis mit dem Radius " + n(radiusInkreisViereck) + "=" + n(seiteA) +
              "/2=" + zahl(z(seiteA) / 2));
    }
    return true;
}

bool TVierecksMethoden::loesenDrachen()
{
    using enum TVierecksGroesse;
    // This local mask hides the method winkel, which is why the calls below are written
    // this->winkel.
    static constexpr unsigned winkel = maske(winkelA, winkelB, winkelC);
    static constexpr unsigned seite = maske(seiteA, seiteB);
    // Two given angles may be any two of the three, as both masks of that row hold all of them.
    // Enum order still gives alpha before beta before gamma.
    static constexpr TEintrag tabelle[] = {
        {maske(seiteA), maske(seiteB),
         [](TVierecksMethoden& m, G, G, G e3) { return m.drachenAusAB(e3); }},
        {seite, maske(diagonaleE),
         [](TVierecksMethoden& m, G e1, G, G e3) { return m.drachenAusSeiteE(e1, e3); }},
        {seite, maske(diagonaleF),
         [](TVierecksMethoden& m, G e1, G, G e3) { return m.drachenAusSeiteF(e1, e3); }},
        {maske(seiteA), winkel,
         [](TVierecksMethoden& m, G, G e2, G e3) { return m.drachenAusAWinkel(e2, e3); }},
        {maske(seiteB), winkel,
         [](TVierecksMethoden& m, G, G e2, G e3) { return m.drachenAusBWinkel(e2, e3); }},
        {seite, maske(flaecheViereck),
         [](TVierecksMethoden& m, G e1, G, G) { return m.drachenAusSeiteFlaecheUmfang(e1); }},
        {maske(diagonaleE), maske(diagonaleF),
         [](TVierecksMethoden& m, G, G, G e3) { return m.drachenAusEF(e3); }},
        {maske(diagonaleE), winkel,
         [](TVierecksMethoden& m, G, G e2, G e3) { return m.drachenAusEWinkel(e2, e3); }},
        {maske(diagonaleF), winkel,
         [](TVierecksMethoden& m, G, G e2, G e3) { return m.drachenAusFWinkel(e2, e3); }},
        {maske(diagonaleE, diagonaleF), maske(flaecheViereck),
         [](TVierecksMethoden& m, G e1, G, G) { return m.drachenAusDiagonaleFlaecheUmfang(e1); }},
        {winkel, winkel,
         [](TVierecksMethoden& m, G e1, G e2, G e3) { return m.drachenAusZweiWinkeln(e1, e2, e3); }},
        {winkel, maske(flaecheViereck),
         [](TVierecksMethoden& m, G e1, G, G) { return m.drachenAusWinkelFlaecheUmfang(e1); }},
    };
    if (!ausTabelle(tabelle, *this, eins, zwei, drei))
        return false;
    z(diagonalWinkel) = 90;
    naechsterSchritt();
    zeile("In einem Drachen stehen die Diagonalen immer senkrecht aufeinander, also " +
          n(diagonalWinkel) + "=90°");
    // The rhombus is treated apart, since its radius follows directly from a and alpha and its
    // angles need no second check.
    if (!drachenIstRaute()) {
        bool vorhanden = false;
        const long double i = drachenInkreisradius(vorhanden);
        if (vorhanden) {
            z(radiusInkreisViereck) = i;
            // With alpha = 180° A lies on BD and the kite has become a triangle. It still has an
            // incircle, but beta has to be checked against that triangle.
            if (winkelGestreckt(this->winkel(winkelA))) {
                notiz("Die Daten ergeben einen zu einem Dreieck entarteten Drachen");
                drachenWinkelPruefen(true);
            }
        } else {
            // -1 is a signal as well as a gap: the search sorts such kites behind the convex ones,
            // and the output leaves the row alone.
            z(radiusInkreisViereck) = -1;
            notiz("Die Daten ergeben keinen konvexen Drachen - es existiert also kein Inkreis.");
            drachenWinkelPruefen(false);
        }
    } else {
        z(radiusInkreisViereck) = 0.5L * z(seiteA) * sinusGrad(this->winkel(winkelA));
        naechsterSchritt();
        zeile("Da der Drachen eine Raute ist, berechnet sich der Radius der Inkreises wie folgt: " +
              n(radiusInkreisViereck) + "=0,5*" + n(seiteA) + "*sin(" + n(winkelA) + ")=" +
              zahl(z(radiusInkreisViereck)));
    }
    // This stands after the angle check, which may have replaced beta. For e = 10 the radius is 5.
    if (rechterWinkel(this->winkel(winkelB)))
        notiz("Da " + n(winkelB) + "=90°, existiert ein Umkreis mit dem Radius " +
              n(radiusUmkreisViereck) + "=" + n(diagonaleE) + "/2=" + zahl(z(diagonaleE) / 2));
    return true;
}

// Recalculates angles from the sides and diagonals already found, and replaces those that do not
// match. For the degenerate kite beta is checked; for a non-convex one it depends on which angle
// was typed. The sides and diagonals must therefore be final before the call. If a calculation
// reports an error, the angles remain as they were.
void TVierecksMethoden::drachenWinkelPruefen(bool entartet)
{
    using enum TVierecksGroesse;
    const std::string konvex = "Da bei der Winkelvorgabe und -berechnung ein konvexer Drachen "
                               "vorausgesetzt wurde, müssen die Winkel überprüft und ggf. neu "
                               "berechnet werden";
    const auto richtig = [this] { zeile("Die Winkel wurden richtig berechnet"); };
    bool fehler = false;
    if (entartet) {
        zeile("");
        zeile(konvex);
        // A is now the midpoint of BD and the angle there in triangle ABC is right, so cos(beta) =
        // (f/2)/b. With f = 6 and b = 6 this is 0.5, so beta = 60°.
        const long double beta = cosinusWinkel(n(winkelB), n(seiteB), "(" + n(diagonaleF) + "/2)",
                                               z(diagonaleF) / 2, z(seiteB), fehler);
        if (fehler)
            return;
        if (!planimetrieRegel::gleich(beta, z(winkelB))) {
            z(winkelB) = beta;
            drachenWinkelsumme(winkelA, winkelB);
        } else {
            richtig();
        }
        return;
    }
    const bool alpha = vorgabeMenge.test(static_cast<std::size_t>(winkelA));
    const bool beta = vorgabeMenge.test(static_cast<std::size_t>(winkelB));
    const bool gamma = vorgabeMenge.test(static_cast<std::size_t>(winkelC));
    const int winkelAnzahl = int{alpha} + int{beta} + int{gamma};
    if (winkelAnzahl > 0) {
        zeile("");
        zeile(konvex);
    }
    // Only a single typed angle leaves the others to be recalculated. With two or three, just the
    // introductory line has been written; with none, nothing.
    if (winkelAnzahl != 1)
        return;
    if (beta) {
        // In triangle ABC the side a lies opposite the angle at C, which is half of gamma because
        // AC is the axis. The law of cosines also yields angles above 90°, so a reentrant corner
        // at C gets its gamma above 180°.
        const long double halb = kosinusSatzWinkel(n(seiteA), n(diagonaleE), n(seiteB), "gamma/2",
                                                   z(seiteA), z(diagonaleE), z(seiteB), fehler);
        if (fehler)
            return;
        if (!planimetrieRegel::gleich(z(winkelC), 2 * halb)) {
            z(winkelC) = 2 * halb;
            drachenWinkelsumme(winkelB, winkelC);
        } else {
            richtig();
        }
        return;
    }
    // Here alpha or gamma was typed, and beta is the angle opposite e in triangle ABC. For a = 3,
    // b = 7 and e = 5 its cosine is (9 + 49 - 25)/42 = 33/42, so beta is about 38.2°.
    const long double b = kosinusSatzWinkel(n(diagonaleE), n(seiteA), n(seiteB), n(winkelB),
                                            z(diagonaleE), z(seiteA), z(seiteB), fehler);
    if (fehler)
        return;
    if (planimetrieRegel::gleich(b, z(winkelB))) {
        richtig();
        return;
    }
    z(winkelB) = b;
    // The typed angle is passed on with the new beta, so that the remaining one is the angle to be
    // adjusted.
    if (gamma)
        drachenWinkelsumme(winkelB, winkelC);
    else
        drachenWinkelsumme(winkelA, winkelB);
}

// The trapezoid has two equal legs b. After a solver has found the figure, this adds the
// circumradius, the angle of the diagonals and the notes on an incircle.
bool TVierecksMethoden::loesenTrapez()
{
    using enum TVierecksGroesse;
    static constexpr unsigned seite = maske(seiteA, seiteB, seiteC);
    // These members belong to one run. Without the reset, the exact facts of an earlier way or of
    // earlier givens could decide the tests below.
    trapezAGegenCBekannt.reset();
    trapezSchenkelDifferenz.reset();
    trapezHalbe.reset();
    static constexpr TEintrag tabelle[] = {
        {maske(seiteA), maske(seiteB),
         [](TVierecksMethoden& m, G, G, G e3) { return m.trapezAusAB(e3); }},
        {maske(seiteA), maske(seiteC),
         [](TVierecksMethoden& m, G, G, G e3) { return m.trapezAusAC(e3); }},
        {maske(seiteB), maske(seiteC),
         [](TVierecksMethoden& m, G, G, G e3) { return m.trapezAusBC(e3); }},
        {seite, maske(diagonaleE),
         [](TVierecksMethoden& m, G e1, G, G e3) { return m.trapezAusSeiteE(e1, e3); }},
        {seite, maske(hoeheA),
         [](TVierecksMethoden& m, G e1, G, G e3) { return m.trapezAusSeiteHoehe(e1, e3); }},
        {seite, maske(winkelA),
         [](TVierecksMethoden& m, G e1, G, G e3) { return m.trapezAusSeiteAlpha(e1, e3); }},
        {seite, maske(flaecheViereck),
         [](TVierecksMethoden& m, G e1, G, G) { return m.trapezAusSeiteFlaecheUmfang(e1); }},
        {maske(diagonaleE), maske(hoeheA),
         [](TVierecksMethoden& m, G, G, G e3) { return m.trapezAusEHoehe(e3); }},
        {maske(diagonaleE), maske(winkelA),
         [](TVierecksMethoden& m, G, G, G e3) { return m.trapezAusEAlpha(e3); }},
        {maske(diagonaleE), maske(flaecheViereck),
         [](TVierecksMethoden& m, G, G, G) { return m.trapezAusEFlaecheUmfang(); }},
        {maske(hoeheA), maske(winkelA),
         [](TVierecksMethoden& m, G, G, G e3) { return m.trapezAusHoeheAlpha(e3); }},
        {maske(hoeheA), maske(flaecheViereck),
         [](TVierecksMethoden& m, G, G, G) { return m.trapezAusHoeheFlaecheUmfang(); }},
        {maske(winkelA), maske(flaecheViereck),
         [](TVierecksMethoden& m, G, G, G) { return m.trapezAusAlphaFlaecheUmfang(); }},
    };
    if (!ausTabelle(tabelle, *this, eins, zwei, drei))
        return false;
    // a = c by exact sides or an exact alpha, where they are known: alpha
    // may be 90 in 80 bits though a and c differ.
    const std::optional<int> acExakt = trapezAGegenCExakt();
    // With equal legs, a = c means a rectangle, so an exact comparison of a and c can stand in for
    // the test of alpha.
    const bool recht = acExakt ? *acExakt == 0 : rechterWinkel(winkel(winkelA));
    if (!recht)
        z(radiusUmkreisViereck) = trapezUmkreisradius();
    else {
        // In a rectangle the diagonals are equal and halve each other, so all corners are e/2 from
        // their crossing.
        z(radiusUmkreisViereck) = z(diagonaleE) / 2;
        const std::string T = n(radiusUmkreisViereck) + "=" + n(diagonaleE) + "/2=" +
                              zahl(z(radiusUmkreisViereck));
        naechsterSchritt();
        if (!planimetrieRegel::gleich(z(seiteA), z(seiteB))) {
            zeile("Da das Trapez ein Rechteck ist, berechnet sich der Radius des Umkreises wie "
                  "folgt: " + T);
            const std::string halb = "(" + n(diagonaleE) + "/2)";
            bool fehler = false;
            bool stumpf = false;
            // The angle comes from the triangle of side a and the two half diagonals. A square
            // does not need this, as its angle is known to be 90°.
            const long double eps = spitzerDiagonalWinkel(n(seiteA), halb, halb, z(seiteA),
                                                          z(diagonaleE) / 2, z(diagonaleE) / 2,
                                                          fehler, stumpf);
            if (!fehler)
                z(diagonalWinkel) = eps;
        } else {
            zeile("Da das Trapez ein Quadrat ist, berechnet sich der Radius des Umkreises wie "
                  "folgt: " + T);
            if (z(diagonalWinkel) == 0) {
                z(diagonalWinkel) = 90;
                naechsterSchritt();
                zeile("In einem Quadrat stehen die Diagonalen senkrecht aufeinander, also " +
                      n(diagonalWinkel) + "=90°");
            }
        }
    }
    // Reached with 0 by every trapezoid that is no rectangle and whose solver left the angle open,
    // and by a rectangle whose calculation failed.
    if (z(diagonalWinkel) == 0) {
        bool fehler = false;
        const long double eps = trapezDiagonalWinkel(fehler);
        if (!fehler)
            z(diagonalWinkel) = eps;
    }
    // The square is tested first, because it also satisfies a + c = 2b and would otherwise get the
    // general note.
    if ((acExakt ? *acExakt == 0 : planimetrieRegel::gleich(z(seiteC), z(seiteA))) &&
        planimetrieRegel::gleich(z(seiteB), z(seiteA))) {
        notiz("Da das Trapez ein Quadrat ist, existiert ein Inkreis mit dem Radius " +
              n(radiusInkreisViereck) + "=" + n(seiteA) + "/2=" + zahl(z(seiteA) / 2));
    } else {
        const long double i = trapezInkreisradius();
        // A positive radius means a + c = 2b. With a = 6, c = 2 and b = 4, alpha is 60°, the
        // height about 3.46 and the radius half of it, about 1.73.
        if (i > 0) {
            notiz("Das Trapez ist ein Tangentenviereck (" + n(seiteA) + "+" + n(seiteC) + "=2*" +
                  n(seiteB) + ").");
            notiz("Folglich existiert ein Inkreis mit dem Radius " + n(radiusInkreisViereck) + "=" +
                  zahl(i));
        }
    }
    return true;
}

void TVierecksMethoden::ausgabeGroessenArray(TPlanimetrieGitter& ausgabe) const
{
    // The rows are the kind's input quantities, then epsilon, then the
    // kite's i or the trapezoid's r; a value a solver keeps in a slot of
    // another quantity (the parallelogram's beta) has no row.
    std::vector<G> zeilen;
    // The same set in the same order as in the input, so each result lands in the row where that
    // quantity could be typed.
    const TVierecksGroessenMenge erlaubt = erlaubteGroessen();
    for (int i = 0; i < vierecksGroessenAnzahl; ++i)
        if (erlaubt.test(static_cast<std::size_t>(i)))
            zeilen.push_back(static_cast<G>(i));
    zeilen.push_back(G::diagonalWinkel);
    if (vierecksArt == TVierecksArt::drachen)
        zeilen.push_back(G::radiusInkreisViereck);
    else if (vierecksArt == TVierecksArt::trapez)
        zeilen.push_back(G::radiusUmkreisViereck);
    for (std::size_t zeileNr = 0; zeileNr < zeilen.size(); ++zeileNr) {
        const long double wert = ziel[zeilen[zeileNr]];
        // -1 leaves the cell as it is, and rows beyond the end of the grid are dropped.
        if (wert != -1 && static_cast<int>(zeileNr) < ausgabe.rowCount())
            ausgabe.setCells(1, static_cast<int>(zeileNr), zahl(wert));
    }
}

// Checks a solved way by building the figure anew from few quantities and comparing it with ziel.
// A wrong root or arcsin angle can satisfy single steps but contradicts another quantity here. The
// radii and the angle of the diagonals are not compared.
bool TVierecksMethoden::figurStimmig() const
{
    using enum TVierecksGroesse;
    // The figure is fixed by a and, by kind, b and one angle: the
    // rhombus by alpha, the parallelogram and the trapezoid by b and alpha,
    // the kite by b and beta (the angle between a and b).
    const long double a = z(seiteA);
    long double b = z(seiteB);
    TWinkelWert winkelFigur(90);  // degrees
    switch (vierecksArt) {
    case TVierecksArt::quadrat: b = a; break;
    case TVierecksArt::rechteck: break;
    case TVierecksArt::raute: b = a; winkelFigur = winkel(winkelA); break;
    case TVierecksArt::parallelogramm:
    case TVierecksArt::trapez: winkelFigur = winkel(winkelA); break;
    case TVierecksArt::drachen: winkelFigur = winkel(winkelB); break;
    }
    const long double w = winkelFigur.wert;
    // An exact angle below 180° by less than its rounding is 180 in 80 bits.
    const std::optional<mpq_class>& exakt = winkelFigur.exakt;
    if (!(a > 0 && b > 0 && w > 0 && (exakt ? *exakt < 180 : w < 180)))
        return false;
    const long double s = sinusGrad(winkelFigur);
    const long double c = cosinusGrad(winkelFigur);
    TVierecksGroessenArray soll;
    // Common to most kinds. For the kite a*b*sin(beta) is twice the triangle ABC. The trapezoid
    // replaces area and perimeter below, the kite its alpha.
    soll[seiteA] = a;
    soll[seiteB] = b;
    soll[winkelA] = w;
    soll[flaecheViereck] = a * b * s;
    soll[umfangViereck] = 2 * (a + b);
    switch (vierecksArt) {
    case TVierecksArt::quadrat:
    case TVierecksArt::rechteck:
        soll[diagonaleE] = std::hypot(a, b);
        break;
    case TVierecksArt::raute:
    case TVierecksArt::parallelogramm:
        // With A at the origin, C is at (a + b*cos(alpha); b*sin(alpha)). For a = 5, b = 3 and
        // alpha = 60° that is about (6.5; 2.6), so e = 7.
        soll[diagonaleE] = std::hypot(a + b * c, b * s);
        soll[diagonaleF] = std::hypot(a - b * c, b * s);
        soll[hoeheA] = b * s;
        soll[hoeheB] = a * s;
        break;
    case TVierecksArt::drachen:
        // Here the angle is beta, so e is the third side of triangle ABC, and f follows from A =
        // e*f/2. For a = 3, b = 4 and beta = 90°: e = 5 and f = 24/5 = 4.8.
        soll[diagonaleE] = std::hypot(a - b * c, b * s);
        soll[diagonaleF] = 2 * a * b * s / soll[diagonaleE];
        // atan2 gives the half angle even beyond 90°, so alpha may exceed 180° in a non-convex
        // kite. In the example above alpha is about 106.3° and gamma 73.7°, which with twice 90°
        // makes 360°.
        soll[winkelA] = 2 * bogenToGrad(std::atan2(b * s, a - b * c));
        soll[winkelB] = w;
        soll[winkelC] = 2 * bogenToGrad(std::atan2(a * s, b - a * c));
        break;
    case TVierecksArt::trapez:
        // Each leg takes b*cos(alpha) off the longer base: a = 6, b = 2 and alpha = 60° give c =
        // 4. For an obtuse alpha the cosine is negative and c exceeds a. If c is not positive, the
        // comparison below rejects the figure.
        soll[seiteC] = a - 2 * b * c;
        soll[diagonaleE] = std::hypot(a - b * c, b * s);
        soll[hoeheA] = b * s;
        soll[flaecheViereck] = (a + soll[seiteC]) / 2 * soll[hoeheA];
        soll[umfangViereck] = a + 2 * b + soll[seiteC];
        break;
    }
    const TVierecksGroessenMenge erlaubt = erlaubteGroessen();
    for (G q : {seiteA, seiteB, seiteC, diagonaleE, diagonaleF, hoeheA, hoeheB, winkelA, winkelB,
                winkelC, flaecheViereck, umfangViereck}) {
        if (!erlaubt.test(static_cast<std::size_t>(q)))
            continue;
        const long double ist = z(q);
        // Both values must be positive and agree to 1e-9 of the larger one.
        if (!(ist > 0 && soll[q] > 0) ||
            std::fabs(ist - soll[q]) > 1e-9L * std::fmax(ist, soll[q]))
            return false;
    }
    return true;
}

// --- the angles by their exact values ---

int TVierecksMethoden::gegen90(const TWinkelWert& w, bool streng) const
{
    // Returns -1, 0 or 1 for below, at or above 90°. The exact value decides if there is one: 90°
    // plus 1e-25 gives 1, though it is 90 in 80 bits. Without one, streng compares the rounded
    // value as it stands, otherwise the comparison rule of planimetrieRegel applies.
    if (const auto e = w.exaktGegen90())
        return *e;
    if (streng)
        return w.wert < 90 ? -1 : w.wert > 90 ? 1 : 0;
    return planimetrieRegel::vergleiche(w.wert, 90);
}

bool TVierecksMethoden::rechterWinkel(const TWinkelWert& w) const
{
    if (w.exakt)
        return *w.exakt == 90;
    return planimetrieRegel::gleich(w.wert, 90);
}

bool TVierecksMethoden::rechterWinkelErfuellt(const TWinkelWert& w) const
{
    // Differs from rechterWinkel only for an angle without an exact value, which is tested by
    // another rule.
    if (w.exakt)
        return *w.exakt == 90;
    return planimetrieRegel::erfuellt(w.wert, 90);
}

bool TVierecksMethoden::genau90(const TWinkelWert& w) const
{
    // No tolerance in either case: a computed angle that misses 90 by its last bit is not
    // accepted.
    if (w.exakt)
        return *w.exakt == 90;
    return w.wert == 90;
}

bool TVierecksMethoden::winkelGestreckt(const TWinkelWert& w) const
{
    // An exact angle just below 180° does not count as straight, even if it rounds to 180.
    return w.exakt ? *w.exakt == 180 : planimetrieRegel::gleich(w.wert, 180);
}
