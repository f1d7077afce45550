// Association and the normal-form loop. The operator rules look at one node
// and its two children only; operands that belong together but stand apart
// in a chain (3+x+4, 2*x*3) meet when the chain is re-associated and
// reordered. linksAssoziieren makes chains left-nested,
// rechtsAssoziierenVereinfachen right-nested with a simplification after
// every rotation, and assOrdVer alternates both with the canonical order and
// the operator rules until the tree stops changing. aufNormalform multiplies
// out first: the expanded, ordered form of a polynomial-like term.

#include "core/simptermclss.h"

#include "core/simptermclss_intern.h"

#include "platform/random.h"

using simpintern::innererKnoten;
using simpintern::istSummeOderDifferenz;

using K = TKindOfToken;

// ---------------------------------------------------------------------------
// Left association
// ---------------------------------------------------------------------------

void TSimpTermTree::linksAssoziieren(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    if (simpintern::hatOperanden(b->left))
        linksAssoziieren(b->left);
    if (simpintern::hatOperanden(b->right))
        linksAssoziieren(b->right);
    // (a rotation needs an inner node on the right)
    if (innererKnoten(b) && innererKnoten(b->right))
        linksRotieren(b);
}

// A+(B±C) becomes (A+B)±C, A*(B*C) becomes (A*B)*C, A-(B+C) becomes
// (A-B)-C and A-(B-C) becomes (A-B)+C; the rotation is carried down the
// chain on the new left operand. Both operands of b are left-nested
// already, so only the node that moved down can rotate again.
void TSimpTermTree::linksRotieren(TBinTreeNode*& b)
{
    TBinTreeNode** stelle = &b;
    while (innererKnoten(*stelle)) {
        TBinTreeNode* n = *stelle;
        TBinTreeNode* R = n->right;
        if (!innererKnoten(R))
            return;
        const K kn = kind(n);
        const K kr = kind(R);
        const bool drehen =
            (kn == K::plus && istSummeOderDifferenz(kr)) || (kn == K::mal && kr == K::mal);
        const bool umkehren = !drehen && kn == K::minus && istSummeOderDifferenz(kr);
        if (!drehen && !umkehren)
            return;
        n->right = R->left;
        R->left = n;
        *stelle = R;
        if (umkehren)
            tokenSetzen(R, kr == K::plus ? "-" : "+");
        stelle = &R->left;
    }
}

// ---------------------------------------------------------------------------
// Right association
// ---------------------------------------------------------------------------

// With factoring, the work on a chain repeats itself: factoring at a node
// left-associates its right operand again, which the walk down that operand
// then associates to the right once more, so that the same rest of the chain
// is worked on again and again, about 2^n times for n operands. The step on
// a subtree that took no unreine step depends only on the subtree and the
// state (see TFixpunkt); within one outermost call it is done once for each
// picture and state, and its result (or that it changed nothing) is taken
// again, with its draws made, wherever the same picture comes back (unless
// results are not to be remembered, see teilergebnisseNutzen).
void TSimpTermTree::rechtsAssoziierenVereinfachen(TBinTreeNode*& b, bool ausklammern)
{
    if (b == nullptr || b->left == nullptr)
        return;
    if (!ausklammern || !teilergebnisseNutzen) {
        rechtsAssoziierenSchritt(b, ausklammern);
        return;
    }
    // (the results are kept for the outermost call only)
    struct TAufruf {
        TSimpTermTree& baum;
        explicit TAufruf(TSimpTermTree& b) : baum(b) { ++baum.rechtsAufrufe_; }
        ~TAufruf()
        {
            if (--baum.rechtsAufrufe_ == 0) {
                baum.rechtsErgebnisse_.clear();
                baum.naechstesRechtsErgebnis_ = 0;
            }
        }
        TAufruf(const TAufruf&) = delete;
        TAufruf& operator=(const TAufruf&) = delete;
    };
    const TAufruf aufruf(*this);
    // A small subtree is not pictured: that costs more than the step.
    TAbbild vorher;
    bool merkbar = false;
    if (innererKnoten(b) && simpintern::hatOperanden(b->left) && gesund() &&
        rekursionsTiefe_ < maxFixpunktTiefe &&
        simpintern::knotenBis(b, minRechtsKnoten) >= minRechtsKnoten) {
        vorher.aufnehmen(*this, b);
        merkbar = merkbaresAbbild(vorher);
    }
    const std::uint32_t zustand = passZustand(TSchritt::rechtsAssoziieren);
    if (merkbar)
        for (const TRechtsSchritt& t : rechtsErgebnisse_)
            if (!t.nurGesehen && gleicherStand(t, zustand, vorher)) {
                nachziehenWie(t);
                if (t.ergebnis != nullptr) {
                    TBinTreeNode* kopie = teilbaumKopie(t.ergebnis.get());
                    delete b;
                    b = kopie;
                }
                return;
            }
    const std::uint64_t unreinVorher = unreineSchritte_;
    const std::uint64_t zuegeVorher = zuege_;
    const std::uint64_t richtungVorher = richtungGelesen_;
    const bool richtung = rueckwaerts;
    const std::uint64_t arbeitVorher = arbeitsSchritte_;
    rechtsAssoziierenSchritt(b, true);
    if (!merkbar || unreineSchritte_ != unreinVorher || !gesund())
        return;
    const bool geaendert = !vorher.identisch(b);
    // (a result is kept only where doing the step again costs more than
    // copying it, and once the step came back: most are done only once)
    if (geaendert && arbeitsSchritte_ - arbeitVorher < minTeilergebnisArbeit)
        return;
    if (geaendert)
        for (TRechtsSchritt& t : rechtsErgebnisse_)
            if (t.nurGesehen && gleicherStand(t, zustand, vorher)) {
                t.ergebnis.reset(teilbaumKopie(b));
                t.nurGesehen = false;
                return;
            }
    TRechtsSchritt t;
    t.zustand = zustand;
    t.richtungGelesen = richtungGelesen_ != richtungVorher;
    t.richtung = richtung;
    t.zuege = zuege_ - zuegeVorher;
    t.nurGesehen = geaendert;
    t.form = std::move(vorher);
    simpintern::ringAufnehmen(rechtsErgebnisse_, naechstesRechtsErgebnis_, maxRechtsErgebnisse,
                              std::move(t));
}

void TSimpTermTree::rechtsAssoziierenSchritt(TBinTreeNode*& b, bool ausklammern)
{
    if (b == nullptr || b->left == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    if (simpintern::hatOperanden(b->left))
        rechtsAssoziierenVereinfachen(b->left, ausklammern);

    TBinTreeNode* L = b->left;
    if (innererKnoten(b) && innererKnoten(L)) {
        const K kb = kind(b);
        const K kl = kind(L);
        // (X*Y)*Z becomes X*(Y*Z), (X+Y)±Z becomes X+(Y±Z); (X-Y)+Z becomes
        // X-(Y-Z) and (X-Y)-Z becomes X-(Y+Z).
        const bool drehen =
            (kb == K::mal && kl == K::mal) || (istSummeOderDifferenz(kb) && kl == K::plus);
        const bool umkehren = !drehen && istSummeOderDifferenz(kb) && kl == K::minus;
        if (drehen || umkehren) {
            if (umkehren)
                tokenSetzen(b, kb == K::plus ? "-" : "+");
            TBinTreeNode* alt = b;
            alt->left = L->right;
            L->right = alt;
            b = L;
            // The operands that now stand side by side are combined.
            if (ausklammern)
                gemeinsameFaktorenAusklammern(b);
            vereinfachen(b);
        }
    }
    if (b != nullptr && simpintern::hatOperanden(b->right))
        rechtsAssoziierenVereinfachen(b->right, ausklammern);
}

// ---------------------------------------------------------------------------
// The loop of association, order and simplification
// ---------------------------------------------------------------------------

void TSimpTermTree::assOrdVer(TBinTreeNode*& b)
{
    assOrdVer(b, nullptr);
}

void TSimpTermTree::assOrdVer(TBinTreeNode*& b, const TAbbild* bild)
{
    if (b == nullptr)
        return;
    // 4 to 7 passes at most; the loop ends earlier when the tree stops
    // changing or returns to the form of one or two passes before.
    constexpr int kleinsteGrenze = 4;
    const int grenze = ziehen(4) + kleinsteGrenze;
    // A node without a left operand (a leaf) is left alone by every step
    // of a pass: the first pass would end the loop.
    if (b->left == nullptr)
        return;
    const TVerlaufNutzen nutzen(*this);
    TVerlauf& verlauf = nutzen.verlauf();
    for (int durchlauf = 1;; ++durchlauf) {
        if (durchlauf == 1 && bild != nullptr)
            verlauf.uebernehmen(*bild);
        else
            verlauf.abbilden(*this, b);
        // A pass known to change nothing ends the loop as its comparison
        // would.
        const bool merkbar = merkbaresAbbild(verlauf.neuestes());
        if (merkbar && fixpunktAnwenden(verlauf.neuestes(), TSchritt::assOrdVerPass))
            break;
        const std::uint64_t unreinVorher = unreineSchritte_;
        const std::uint64_t zuegeVorher = zuege_;
        const std::uint64_t richtungVorher = richtungGelesen_;
        if (gesund())
            linksAssoziieren(b);
        if (gesund())
            operandenOrdnen(b);
        if (gesund())
            vereinfachen(b);
        if (gesund())
            rechtsAssoziierenVereinfachen(b, false);
        if (gesund())
            operandenOrdnen(b);
        if (gesund())
            vereinfachen(b);
        if (gesund())
            linksAssoziieren(b);
        if (gesund())
            vereinfachen(b);
        const bool wieBild = merkbar && unreineSchritte_ == unreinVorher && gesund() &&
                             verlauf.neuestes().identisch(b);
        if (wieBild)
            fixpunktMerken(verlauf.neuestes(), TSchritt::assOrdVerPass, zuege_ - zuegeVorher,
                           richtungGelesen_ != richtungVorher);
        const bool wiederholt = verlauf.wiederholt(*this, b, wieBild);
        if (wiederholt || !fehlerfrei() || durchlauf >= grenze) {
            // Only a loop that its comparison ended within the fewest passes
            // any limit allows does not depend on the drawn limit.
            if (!wiederholt || !fehlerfrei() || durchlauf > kleinsteGrenze)
                ++unreineSchritte_;
            break;
        }
    }
}

int TSimpTermTree::ziehen(int bereich)
{
    ++zuege_;
    return Random(bereich);
}

void TSimpTermTree::nachziehen(std::uint64_t n)
{
    for (std::uint64_t i = 0; i < n; ++i)
        ziehen(4);
}

std::uint32_t TSimpTermTree::passZustand(TSchritt schritt) const
{
    std::uint32_t z = 0;
    for (const bool schalter : {option.binomAufloesen, option.ergebnisTeilFaktorisieren,
                                option.hypErsetzen, option.trigPythagorasAnwenden,
                                option.quotientInProduktVerwandeln, option.ausmultiplizieren,
                                drittesPotenzGesetzAnwenden})
        z = z << 1 | (schalter ? 1u : 0u);
    z = z << 8 | static_cast<std::uint32_t>(quotientVergleiche_);
    return z << 4 | static_cast<std::uint32_t>(schritt);
}

void TSimpTermTree::nachziehenWie(const TFixpunkt& f)
{
    nachziehen(f.zuege);
    if (f.richtungGelesen)
        ++richtungGelesen_;
}

const TSimpTermTree::TFixpunkt* TSimpTermTree::bekannterFixpunkt(const TAbbild& form,
                                                                 TSchritt schritt) const
{
    const std::uint32_t zustand = passZustand(schritt);
    for (const TFixpunkt& f : fixpunkte_)
        if (gleicherStand(f, zustand, form))
            return &f;
    return nullptr;
}

bool TSimpTermTree::fixpunktAnwenden(const TAbbild& form, TSchritt schritt)
{
    const TFixpunkt* f = bekannterFixpunkt(form, schritt);
    if (f == nullptr)
        return false;
    nachziehenWie(*f);
    return true;
}

void TSimpTermTree::fixpunktMerken(const TAbbild& form, TSchritt schritt, std::uint64_t zuege,
                                   bool richtungGelesen)
{
    if (bekannterFixpunkt(form, schritt) != nullptr)
        return;
    simpintern::ringAufnehmen(fixpunkte_, naechsterFixpunkt_, maxFixpunkte,
                              TFixpunkt{passZustand(schritt), richtungGelesen, rueckwaerts, zuege,
                                        form});
}

void TSimpTermTree::assOrdVer()
{
    assOrdVer(root);
}

void TSimpTermTree::aufNormalform(TBinTreeNode*& b)
{
    if (b == nullptr)
        return;
    // In a simplification that multiplies out, long polynomial parts are
    // multiplied out at once (see polynomDirektAusmultiplizieren).
    if (gesund() && laufTiefe_ > 0 && option.ausmultiplizieren &&
        !option.ergebnisTeilFaktorisieren)
        polynomTeileAusmultiplizieren(b);
    if (gesund())
        produkteAusmultiplizieren(b);
    assOrdVer(b);
    if (gesund())
        gleicheGliederSammeln(b);
}

void TSimpTermTree::aufNormalform()
{
    aufNormalform(root);
}
