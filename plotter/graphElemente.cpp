/*
 * Supplies the elements a plotter keeps in its graph list, together with palette numbers and line
 * lists. The element classes copy the trees and lists they receive, and their compare methods
 * first check the class, then only selected fields, with 2 standing for "different, no order". A
 * straight line has no class of its own: neueGeradenListe lays its values out by position,
 * geradenWerte reads them back, and demoGerade builds on that reading. TFarbset holds palette
 * numbers as bits, matching the numbers that colorToByte returns.
 */
#include "plotter/graphElemente.h"

#include "core/toleranz.h"

#include <cctype>

// ---- palette -------------------------------------------------------------------------------

namespace {

// Palette number b sits at index b - 1; a new colour also needs the bound 12 raised in the
// conversions and in TFarbset.
constexpr TColor palette[12] = {clBlack, clRed,    clGreen,   clNavy,       clOlive,  clMaroon,
                                clPurple, clTeal, clFuchsia, clGray, clMoneyGreen, clSkyBlue};

std::string grossGeschrieben(std::string s)
{
    // toupper is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

TColor byteToColor(int b)
{
    // Number 1 is black anyway, so it can share the branch with the invalid numbers.
    if (b < 2 || b > 12)
        return clBlack;
    return palette[b - 1];
}

int colorToByte(TColor c)
{
    for (int i = 0; i < 12; ++i)
        if (palette[i] == c)
            return i + 1;
    return 0;
}

TFarbset TFarbset::alle()
{
    // Sets bits 1 to 12, which makes the value 8190; bit 0 stays unused.
    TFarbset s;
    for (int b = 1; b <= 12; ++b)
        s.include(b);
    return s;
}

void TFarbset::include(int b)
{
    // The range check keeps the unused bits clear, which empty() and the comparison rely on as
    // they look at the raw value. The 0 that colorToByte gives for a foreign colour is therefore
    // ignored.
    if (b >= 1 && b <= 12)
        bits = static_cast<std::uint16_t>(bits | (1u << b));
}

void TFarbset::exclude(int b)
{
    if (b >= 1 && b <= 12)
        bits = static_cast<std::uint16_t>(bits & ~(1u << b));
}

bool TFarbset::contains(int b) const
{
    return b >= 1 && b <= 12 && (bits & (1u << b)) != 0;
}

int TFarbset::kleinste() const
{
    for (int b = 1; b <= 12; ++b)
        if (contains(b))
            return b;
    return 0;
}

// ---- term graph ------------------------------------------------------------------------------

namespace {

std::unique_ptr<TListe> listenKopie(const TListe* l)
{
    // A missing list becomes an empty one, so the graph's list pointers can be dereferenced
    // without a null check.
    return l != nullptr ? std::unique_ptr<TListe>(l->copy()) : std::make_unique<TListe>();
}

// The derivative of a copy of t; nullptr when it fails.
std::unique_ptr<TDiffTermTree> abgeleitet(const TDiffTermTree& t)
{
    // derive changes the tree it is called on, so it works on a copy and t stays as it was.
    std::unique_ptr<TDiffTermTree> d(t.copy());
    d->derive(TZahlDarstellung::alsDezimalZahl);
    if (!d->noError())
        return nullptr;
    return d;
}

}  // namespace

TTermTreeGraph::TTermTreeGraph(const TDiffTermTree& pTree, bool ableit,
                               const TListe* pStreckenliste, const TListe* pPunktListe,
                               const TIntervall& pIntervall, TColor pFarbe,
                               TAlgorithmenArt pAlgorithmenArt, TKurvenArt pKurvenArt)
    : algorithmenArt(pAlgorithmenArt),
      kurvenArt(pKurvenArt),
      farbe(pFarbe),
      tree(pTree.copy()),
      streckenliste(listenKopie(pStreckenliste)),
      punktListe(listenKopie(pPunktListe)),
      intervall(pIntervall),
      ableiten(ableit)
{
    if (!ableit)
        return;
    // Starts from the graph's own copy; the second derivative is the derivative of the first and
    // so depends on its success.
    deriveTree1 = abgeleitet(*tree);
    if (deriveTree1 != nullptr)
        deriveTree2 = abgeleitet(*deriveTree1);
}

int TTermTreeGraph::compare(const TBase* tb) const
{
    const auto* other = dynamic_cast<const TTermTreeGraph*>(tb);
    // The cast alone would also accept an object of a derived class.
    if (other == nullptr || !gleicheKlasse(*this, *tb))
        return 2;
    const int c = tree->compare(other->tree.get());
    if (c != 0)
        return c;
    const TIntervall& a = intervall;
    const TIntervall& b = other->intervall;
    // The terms are equal from here on. The same term on 0 to 5 and on 0 to 9 counts as equal, on
    // 1 to 5 as different.
    if (a.minusUnendlich && b.minusUnendlich)
        return 0;
    if (!a.minusUnendlich && !b.minusUnendlich && a.links == b.links)
        return 0;
    return 2;
}

TTermTreeGraph* TTermTreeGraph::copy() const
{
    // Passes ableiten on, so a copy repeats the work of deriving. The caller owns the result.
    return new TTermTreeGraph(*tree, ableiten, streckenliste.get(), punktListe.get(), intervall,
                              farbe, algorithmenArt, kurvenArt);
}

// ---- numeric curve ------------------------------------------------------------------------------

TNumerischeKurve::TNumerischeKurve(const TDiffTermTree& pTree, TAlgorithmenArt pAlgorithmenArt,
                                   const TIntervall& pIntervall, TColor pFarbe)
    : tree(pTree.copy()), farbe(pFarbe), algorithmenArt(pAlgorithmenArt), interVall(pIntervall)
{
}

int TNumerischeKurve::compare(const TBase* tb) const
{
    const auto* other = dynamic_cast<const TNumerischeKurve*>(tb);
    if (other == nullptr || !gleicheKlasse(*this, *tb))
        return 2;
    // Interval and colour are left out: the same term over two different ranges compares as equal.
    return tree->compare(other->tree.get());
}

TNumerischeKurve* TNumerischeKurve::copy() const
{
    return new TNumerischeKurve(*tree, algorithmenArt, interVall, farbe);
}

// ---- Bezier curve ----------------------------------------------------------------------------------

TBezier::TBezier(const TListe& pPunkte, TColor pFarbe) : punkte(pPunkte.copy()), farbe(pFarbe) {}

int TBezier::compare(const TBase* tb) const
{
    const auto* other = dynamic_cast<const TBezier*>(tb);
    if (other == nullptr || !gleicheKlasse(*this, *tb))
        return 2;
    // Gives no order, only equal or different, so it cannot serve to sort.
    return farbe == other->farbe && punkte->compare(other->punkte.get()) == 0 ? 0 : 2;
}

TBezier* TBezier::copy() const
{
    return new TBezier(*punkte, farbe);
}

// ---- clothoid and spiral --------------------------------------------------------------------------

int TTKlothoide::compare(const TBase* tb) const
{
    const auto* other = dynamic_cast<const TTKlothoide*>(tb);
    if (other == nullptr || !gleicheKlasse(*this, *tb))
        return 2;
    // Only orders the elements of a list and finds a stored one again (a
    // copy holds the same values): the values as stored, without tolerance,
    // so that two clothoids 10^(-20) apart are two elements.
    const int l = toleranz::ordnung(klothoide.laenge, other->klothoide.laenge);
    // Colour, quadrants, radius and form take no part: two clothoids with equal length and a are
    // the same element even if drawn in different quadrants.
    return l != 0 ? l : toleranz::ordnung(klothoide.a, other->klothoide.a);
}

int TTSpirale::compare(const TBase* tb) const
{
    const auto* other = dynamic_cast<const TTSpirale*>(tb);
    if (other == nullptr || !gleicheKlasse(*this, *tb))
        return 2;
    // As for clothoids: an order of the stored values, no tolerance.
    return toleranz::ordnung(spirale.faktor, other->spirale.faktor);
}

// ---- line lists ----------------------------------------------------------------------------------------

TListe* neueGeradenListe(const TGeradenWerte& g)
{
    // The positions are the format that geradenWerte expects: 0 and 1 the point, 2 the slope, 3
    // the colour, 4 the optional name. Without a name the list has four elements.
    auto* l = new TListe();
    l->insertLast(new TExtended(g.x));
    l->insertLast(new TExtended(g.y));
    if (g.senkrecht)
        l->insertLast(new TString("Unendlich"));
    else
        l->insertLast(new TExtended(g.m));
    l->insertLast(new TTColor(g.farbe));
    if (!g.name.empty())
        l->insertLast(new TString(g.name));
    return l;
}

bool geradenWerte(TListe& liste, TGeradenWerte& g)
{
    if (liste.count() < 4)
        return false;
    const auto* x = dynamic_cast<const TExtended*>(liste.getElemN(0));
    const auto* y = dynamic_cast<const TExtended*>(liste.getElemN(1));
    const TBase* steigung = liste.getElemN(2);
    const auto* farbe = dynamic_cast<const TTColor*>(liste.getElemN(3));
    if (x == nullptr || y == nullptr || steigung == nullptr || farbe == nullptr)
        return false;
    // Filled apart from g, so that g keeps its old values when the list is rejected.
    TGeradenWerte w;
    w.x = x->getValue();
    w.y = y->getValue();
    // The class alone marks a vertical line; the text is not looked at. The slope then stays 0, so
    // an m stored beside senkrecht does not survive writing and reading back.
    if (klassenName(*steigung) == "TSTRING") {
        w.senkrecht = true;
    } else if (const auto* m = dynamic_cast<const TExtended*>(steigung)) {
        w.m = m->getValue();
    } else {
        return false;
    }
    w.farbe = farbe->getValue();
    // A fifth element of another class does not reject the list; the name just stays empty.
    if (liste.count() >= 5)
        if (const auto* name = dynamic_cast<const TString*>(liste.getElemN(4)))
            w.name = name->getValue();
    g = w;
    return true;
}

bool demoGerade(TListe& liste, TAlgorithmenArt art)
{
    TGeradenWerte w;
    // Exactly five elements are required, so a line without a name is never a demonstration line,
    // nor is a longer list that geradenWerte would still accept.
    if (liste.count() != 5 || !geradenWerte(liste, w))
        return false;
    const std::string n = grossGeschrieben(w.name);
    return (art == TAlgorithmenArt::newtonDemo && n == "NEWTON") ||
           (art == TAlgorithmenArt::sekanteZiehen && n == "SEKANTE");
}

std::string klassenName(const TBase& element)
{
    // Compare the result with upper-case literals only, as geradenWerte does with "TSTRING".
    return grossGeschrieben(element.className());
}
