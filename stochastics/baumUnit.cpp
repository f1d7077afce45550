// The two-event tree solver: reading the sixteen cells, the complement
// stage, the rejection of triples that cannot determine the trees, and the
// frame of a run (loesen).

#include "stochastics/baumUnit.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "stochastics/getippteZahl.h"
#include "stochastics/gitterLesen.h"

#include <cmath>
#include <map>
#include <memory>

// Works out the sixteen probabilities of a two-event tree and its dual from three given ones and
// records the way there as text. The state shared by the methods is a pair of parallel arrays
// indexed 1 to 16: ziel holds the 80-bit value, with 0 for not given, and exakt a rational number
// while one is known. A run reads the cells first, then calls loesen, then fetches the results
// with ausgabeGroessenArray. Unusable triples end loesen with false, while contradictory data set
// fehler and leave their reason in the step list.
TBaumMethoden* baumMethoden = nullptr;

namespace {

// The position is the number of the quantity used throughout: in the masks, in partner and in the
// arrays ziel and exakt. Entry 0 is a filler so that numbering can start at 1.
const std::array<std::string, 17> namen = {
    "",         "p(A)",   "p(A*)",  "p(B|A)",   "p(B*|A)",  "p(B|A*)",  "p(B*|A*)", "p(A~B)",   "p(A~B*)",
    "p(A*~B)",  "p(A*~B*)", "p(B)", "p(B*)",    "p(A|B)",   "p(A*|B)",  "p(A|B*)",  "p(A*|B*)"};

// The complement partner of the quantities that have one (0: none).
constexpr std::array<int, 17> partner = {0, 2, 1, 4, 3, 6, 5, 0, 0, 0, 0, 12, 11, 14, 13, 16, 15};

std::string zahl(int k) { return std::to_string(k); }

// The messages of the complementary pairs, by the lower member.
const std::map<int, const char*> gegenereignisMeldungen = {
    {1, "A und A* sind Gegenereignisse, also nicht unabhängig voneinander"},
    {3, "(B|A) und (B*|A) sind Gegenereignisse, also nicht unabhängig voneinander"},
    {5, "(B|A*) und (B*|A*) sind Gegenereignisse, also nicht unabhängig voneinander"},
    {11, "B und B* sind Gegenereignisse, also nicht unabhängig voneinander"},
    {13, "(A|B) und (A*|B) sind Gegenereignisse, also nicht unabhängig voneinander"},
    {15, "(A|B*) und (A*|B*) sind Gegenereignisse, also nicht unabhängig voneinander"},
};

struct TAbhaengigkeit {
    // Points to a string literal, so the text outlives every use and nothing has to be freed.
    const char* beziehung;
};

// The triples whose third quantity follows from the other two, with the
// relation that shows it (written with the members actually given).
const std::map<TBaumMenge, TAbhaengigkeit>& abhaengige()
{
    // Built once, on the first call. The key is the set itself, so the order in which the members
    // were given does not matter.
    static const std::map<TBaumMenge, TAbhaengigkeit> tabelle = [] {
        const std::pair<std::array<int, 3>, TAbhaengigkeit> eintraege[] = {
            // the tree
            {{1, 3, 7}, {"p(A)*p(B|A)=p(A~B)"}},
            {{1, 4, 7}, {"p(A)*(1-p(B*|A))=p(A~B)"}},
            {{2, 3, 7}, {"(1-p(A*))*p(B|A)=p(A~B)"}},
            {{2, 4, 7}, {"(1-p(A*))*(1-p(B*|A))=p(A~B)"}},
            {{1, 3, 8}, {"p(A)*(1-p(B|A))=p(A~B*)"}},
            {{1, 4, 8}, {"p(A)*p(B*|A)=p(A~B*)"}},
            {{2, 3, 8}, {"(1-p(A*))*(1-p(B|A))=p(A~B*)"}},
            {{2, 4, 8}, {"(1-p(A*))*p(B*|A)=p(A~B*)"}},
            {{1, 5, 9}, {"(1-p(A))*p(B|A*)=p(A*~B)"}},
            {{1, 6, 9}, {"(1-p(A))*(1-p(B*|A*))=p(A*~B)"}},
            {{2, 5, 9}, {"p(A*)*p(B|A*)=p(A*~B)"}},
            {{2, 6, 9}, {"p(A*)*(1-p(B*|A*))=p(A*~B)"}},
            {{1, 5, 10}, {"(1-p(A))*(1-p(B|A*))=p(A*~B*)"}},
            {{1, 6, 10}, {"(1-p(A))*p(B*|A*)=p(A*~B*)"}},
            {{2, 5, 10}, {"p(A*)*(1-p(B|A*))=p(A*~B*)"}},
            {{2, 6, 10}, {"p(A*)*p(B*|A*)=p(A*~B*)"}},
            {{1, 7, 8}, {"p(A~B)+p(A~B*)=p(A)"}},
            {{2, 7, 8}, {"p(A~B)+p(A~B*)=1-p(A*)"}},
            {{1, 9, 10}, {"1-p(A)=p(A*~B)+p(A*~B*)"}},
            {{2, 9, 10}, {"p(A*)=p(A*~B)+p(A*~B*)"}},
            {{3, 7, 8}, {"p(A~B)/p(B|A)=p(A~B*)/(1-p(B|A))"}},
            {{4, 7, 8}, {"p(A~B)/(1-p(B*|A))=p(A~B*)/p(B*|A)"}},
            {{5, 9, 10}, {"(p(A*~B)+p(A*~B*))*p(B|A*)=p(A*~B)"}},
            {{6, 9, 10}, {"(p(A*~B)+p(A*~B*))*p(B*|A*)=p(A*~B*)"}},
            // the dual tree
            {{7, 9, 11}, {"p(A~B)+p(A*~B)=p(B)"}},
            {{7, 9, 12}, {"p(A~B)+p(A*~B)=p(B)=1-p(B*)"}},
            {{7, 9, 13}, {"(p(A~B)+p(A*~B))*p(A|B)=p(A~B)"}},
            {{7, 9, 14}, {"(p(A~B)+p(A*~B))*p(A*|B)=p(A*~B)"}},
            {{7, 11, 13}, {"p(B)*p(A|B)=p(A~B)"}},
            {{7, 12, 13}, {"(1-p(B*))*p(A|B)=p(A~B)"}},
            {{7, 11, 14}, {"p(B)*(1-p(A*|B))=p(A~B)"}},
            {{7, 12, 14}, {"(1-p(B*))*(1-p(A*|B))=p(A~B)"}},
            {{8, 10, 11}, {"1-p(B)=p(A~B*)+p(A*~B*)"}},
            {{8, 10, 12}, {"p(B*)=p(A~B*)+p(A*~B*)"}},
            {{8, 10, 15}, {"(p(A~B*)+p(A*~B*))*p(A|B*)=p(A~B*)"}},
            {{8, 10, 16}, {"(p(A~B*)+p(A*~B*))*p(A*|B*)=p(A*~B*)"}},
            {{8, 11, 15}, {"p(A~B*)=(1-p(B))*p(A|B*)"}},
            {{8, 12, 15}, {"p(A~B*)=p(B*)*p(A|B*)"}},
            {{8, 11, 16}, {"p(A~B*)=(1-p(B))*(1-p(A*|B*))"}},
            {{8, 12, 16}, {"p(A~B*)=p(B*)*(1-p(A*|B*))"}},
            {{9, 11, 13}, {"p(A*~B)=p(B)*(1-p(A|B))"}},
            {{9, 12, 13}, {"p(A*~B)=(1-p(B*))*(1-p(A|B))"}},
            {{9, 11, 14}, {"p(A*~B)=p(B)*p(A*|B)"}},
            {{9, 12, 14}, {"p(A*~B)=(1-p(B*))*p(A*|B)"}},
            {{10, 11, 15}, {"p(A*~B*)=(1-p(B))*(1-P(A|B*))"}},
            {{10, 12, 15}, {"p(A*~B*)=p(B*)*(1-P(A|B*))"}},
            {{10, 11, 16}, {"p(A*~B*)=(1-p(B))*P(A*|B*)"}},
            {{10, 12, 16}, {"p(A*~B*)=p(B*)*P(A*|B*)"}},
        };
        std::map<TBaumMenge, TAbhaengigkeit> t;
        for (const auto& [menge, a] : eintraege) {
            TBaumMenge m = 0;
            // Quantity k is bit k, so {1, 3, 7} becomes 2 + 8 + 128 = 138. The lookup with
            // vorgabeMenge relies on baumMenge forming its sets the same way.
            for (int k : menge)
                m |= TBaumMenge{1} << k;
            t.emplace(m, a);
        }
        return t;
    }();
    return tabelle;
}

} // namespace

// A number outside 1 to 16 yields entry 0 instead of reading past the array.
const std::string& baumGroessenName(int k)
{
    return namen[static_cast<std::size_t>(k >= 1 && k <= 16 ? k : 0)];
}

// The four sets split the quantities by first-stage branch: o1 and u1 the tree (A, A*), o2 and u2
// the dual tree (B, B*). Each path probability 7 to 10 lies in one set of either tree, for example
// 7 in o1 and o2, 8 in o1 and u2; this is where the two trees meet.
TBaumMethoden::TBaumMethoden()
    : o1(baumMenge({1, 3, 4, 7, 8})), u1(baumMenge({2, 5, 6, 9, 10})), o2(baumMenge({7, 9, 11, 13, 14})),
      u2(baumMenge({8, 10, 12, 15, 16}))
{
}

// The numbering continues through complements, strategy and range check; loesen sets it back to 0
// together with clearing the list.
void TBaumMethoden::neuerSchritt()
{
    ++schritt;
    zeile("");
    zeile(zahl(schritt) + ". Schritt:");
}

void TBaumMethoden::zeile(const std::string& text)
{
    // The list takes the string over only if insertLast succeeds; otherwise the unique_ptr still
    // owns it and frees it.
    auto z = std::make_unique<TString>(text);
    if (regelListe.insertLast(z.get()))
        z.release();
}

std::string TBaumMethoden::v(int k) const
{
    return floatToDezimalStr(ziel[static_cast<std::size_t>(k)]);
}

// Returns an empty text on success, else the message for the first unusable cell; the cells before
// it are then already stored. Cell k - 1 holds quantity k.
std::string TBaumMethoden::tryStringGridEingabeToGroessenArray(const std::array<std::string, 16>& zellen)
{
    // Both arrays start afresh, so an empty cell stays 0 and nothing from a previous run is
    // counted as given.
    ziel.fill(0);
    exakt.fill(std::nullopt);
    for (int k = 1; k <= 16; ++k) {
        const std::string& text = zellen[static_cast<std::size_t>(k - 1)];
        if (text.empty())
            continue;
        // On the typed value (a decimal of up to 20000 digits has one), and
        // the 80-bit value the steps compute with.
        TGetippteZahl z;
        if (!getipptLesen(text, z))
            return unlesbareZelleMeldung(text, zellenOrt(k, 1), "Ungültige Eingabe in der " + zahl(k) + ". Zeile");
        const long double x = z.wert;
        std::optional<mpq_class> q = std::move(z.exakt);
        // Both forms are tested. A typed value whose 80-bit form is already 0 or 1 is refused as
        // well, which keeps 0 free as the mark for not given.
        if (x <= 0 || x >= 1 || (q && (sgn(*q) <= 0 || *q >= 1)))
            return "Eingegebene Werte müssen zwischen 0 und 1 liegen (Zeile " + zahl(k) + ")";
        ziel[static_cast<std::size_t>(k)] = x;
        exakt[static_cast<std::size_t>(k)] = std::move(q);
    }
    return {};
}

// Needs freshly read cells: the complements stored in ziel during a run would be counted as given
// by a second one. The result true means that a strategy was carried out, not that a solution
// exists; that is told by fehler.
bool TBaumMethoden::loesen()
{
    int anz = 0;
    std::array<TBaumGroesse, 3> gegeben{};
    for (int k = 1; k <= 16; ++k)
        if (ziel[static_cast<std::size_t>(k)] > 0) {
            if (anz < 3)
                gegeben[static_cast<std::size_t>(anz)] = static_cast<TBaumGroesse>(k);
            ++anz;
        }
    if (anz != 3) {
        meldung("Es müssen genau drei Größen vorgegeben werden");
        return false;
    }
    eins = gegeben[0];
    zwei = gegeben[1];
    drei = gegeben[2];
    // Keeps what was typed. The later stages ask this set and not ziel, which soon holds derived
    // values too.
    vorgabeMenge = baumMenge({eins, zwei, drei});
    schritt = 0;
    regelListe.clear();
    gegenereignisseBerechnen();
    fehler = false;
    const bool ergebnis = loesungsFallWaehlen();
    // Skipped when the strategy has already reported a contradiction, so that its reason stays the
    // last step.
    if (ergebnis && !fehler)
        bereichPruefen();
    if (fehler && !loesungswegGeklickt)
        meldung("Die eingegebenen Daten führen zu keiner Lösung - siehe Lösungsweg");
    loesungswegGeklickt = false;
    return ergebnis;
}

void TBaumMethoden::gegenereignisseBerechnen()
{
    // Quantities 7 to 10 are left out because they have no complement partner. If both members of
    // a pair were given, they overwrite each other here, which does no harm: loesungsFallWaehlen
    // then refuses the triple by vorgabeMenge.
    for (int k : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16})
        if (inMenge(vorgabeMenge, k)) {
            const int j = partner[static_cast<std::size_t>(k)];
            ziel[static_cast<std::size_t>(j)] = 1 - ziel[static_cast<std::size_t>(k)];
            if (const auto& q = exakt[static_cast<std::size_t>(k)]) {
                exakt[static_cast<std::size_t>(j)] = 1 - *q;
                // Rounded once from the exact difference: for a typed 0.3 the partner is the
                // 80-bit value of 7/10, not 1 minus an already rounded 0.3.
                ziel[static_cast<std::size_t>(j)] = gerundet(*exakt[static_cast<std::size_t>(j)]);
            } else {
                exakt[static_cast<std::size_t>(j)].reset();
            }
            neuerSchritt();
            zeile(namen[static_cast<std::size_t>(j)] + "=1-" + namen[static_cast<std::size_t>(k)] + "=" + v(j));
        }
}

bool TBaumMethoden::loesungsFallWaehlen()
{
    // Needed besides the table, which has no triple with a complementary pair: {1, 2, 7} would
    // pass the lookup although p(A*) adds nothing to p(A).
    for (const auto& [k, text] : gegenereignisMeldungen)
        if (inMenge(vorgabeMenge, k) && inMenge(vorgabeMenge, partner[static_cast<std::size_t>(k)])) {
            meldung(text);
            return false;
        }
    // With p(A)=0.5 and p(B|A)=0.4 the path p(A~B)=0.2 is already fixed, so giving it as the third
    // quantity leaves p(B|A*) open.
    const auto a = abhaengige().find(vorgabeMenge);
    if (a != abhaengige().end()) {
        meldung(std::string("Die Ereignisse sind nicht unabhängig voneinander, da ") + a->second.beziehung);
        return false;
    }
    strategieAusfuehren();
    return true;
}

// The strategies check only quotients and sums against 1; products,
// complements and the equation systems are not checked, so data that no
// pair of trees satisfies can leave values at or below 0, at or above 1,
// or not a number at all. Such trees are no solution.
void TBaumMethoden::bereichPruefen()
{
    for (int k = 1; k <= 16; ++k) {
        // On the exact value where the steps kept one: 1 - 10^(-21) lies
        // inside, though its 80-bit value is 1.
        const long double x = ziel[static_cast<std::size_t>(k)];
        const std::optional<mpq_class>& q = exakt[static_cast<std::size_t>(k)];
        // Written as a test for being inside, because every comparison with a value that is not a
        // number is false; such a value therefore falls through to the error.
        if (q ? sgn(*q) > 0 && *q < 1 : x > 0 && x < 1)
            continue;
        fehler = true;
        neuerSchritt();
        zeile("Fehler, da " + namen[static_cast<std::size_t>(k)] + "=" + v(k) + " nicht zwischen 0 und 1 liegt");
        // The first quantity out of range is enough; the list gets one error step, not one for
        // each value that follows from it.
        return;
    }
}

// Uses the same shift as the reader, quantity k in cell k - 1. The rounding to 6 places affects
// only these texts; ziel keeps its full value.
std::array<std::string, 16> TBaumMethoden::ausgabeGroessenArray() const
{
    std::array<std::string, 16> zellen;
    for (int k = 1; k <= 16; ++k)
        zellen[static_cast<std::size_t>(k - 1)] = floatToStrGerundet(6, ziel[static_cast<std::size_t>(k)]);
    return zellen;
}
