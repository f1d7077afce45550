// The cuboid: three given quantities give the edges a, b, c, those every
// other quantity. Each combination of three quantities has its derivation
// in a table: steps by Pythagoras, from the surface or the volume, or one
// of the equation cases.

#include "stereometry/quaderUnit.h"

#include "core/exakteZahl.h"

#include <array>
#include <cmath>
#include <map>

#include "view3d/dreiDGeometrie.h"

namespace {

using Q = TQuaderGroesse;

// Row titles for the input check. Their order must be that of the enumerators and of the letters
// in name(), because tryStringGridEingabeToGroessenArray casts a row index straight to a quantity.
constexpr const char* quaderZeilen[] = {"Seite a",
                                        "Seite b",
                                        "Seite c",
                                        "Flächendiagonale AC=e",
                                        "Flächendiagonale AF=f",
                                        "Flächendiagonale BG=g",
                                        "Raumdiagonale AG=r",
                                        "Oberfläche O",
                                        "Volumen V"};

// The letter of a quantity in the worked text.
std::string name(Q g)
{
    // Indexed by the enumerator's number, so a new or moved quantity needs its letter at the same
    // position here; an index past V would read beyond the array.
    static constexpr const char* namen[] = {"a", "b", "c", "e", "f", "g", "r", "O", "V"};
    return namen[static_cast<std::size_t>(g)];
}

// Short message for the equation cases without a usable root. It points to the worked text, so the
// caller first writes a line there that gives the reason.
const std::string keineLoesungSiehe = "Es existiert keine Lösung - siehe Lösungsweg";

}  // namespace

// One step of a derivation. x is the quantity to be found, p and q are the ones it is found from;
// what p and q mean depends on art. Both must already have a value when the step runs, either
// typed or set by an earlier step of the same list.
struct TQuaderMethoden::Schritt {
    // Four kinds finish the whole cuboid themselves through groessenAusSeiten: biquadratisch,
    // flaechenDiagonalen, kanteRaumVolumen and kanteOberflaecheVolumen. The others set at most one
    // edge and leave the completion to loesen. A new kind that completes by itself must also be
    // added to the test in loesen.
    enum class Art {
        kathete,          // x from the hypotenuse p and the leg q
        raumKathete,      // x from r and the edges p, q
        ausOberflaeche,   // x from O and the edges p, q
        ausVolumen,       // x from V and the edges p, q
        abhaengig,        // refused: the quantities are bound by a relation
        biquadratisch,    // edge x, the face diagonal over the others and V
        flaechenDiagonalen,
        zweiDiagonalen,   // x from r and q, then tested against p
        kanteRaumVolumen,       // edge x, r and V
        kanteOberflaecheVolumen // edge x, O and V
    };
    Art art;
    Q x = Q::qseitea;
    Q p = Q::qseitea;
    Q q = Q::qseitea;
    // The message of a failing Pythagoras step or of a refusal; with w1,
    // w2 set it is followed by sqrt(w1^2+w2^2) and " sein".
    const char* text = "";
    // Set for a second Pythagoras step whose leg was itself computed. The bound is then expressed
    // through given quantities, and its value is worked out only when the step fails.
    bool mitWurzel = false;
    Q w1 = Q::qseitea;
    Q w2 = Q::qseitea;
};

namespace {

using S = TQuaderMethoden::Schritt;
using A = S::Art;

// The short builders below keep the table readable. They fill Schritt by position, so reordering
// its fields would silently change the meaning of the table.
S K(Q x, Q hyp, Q kath, const char* text) { return {A::kathete, x, hyp, kath, text}; }
// The text must end in "=", since schrittAusfuehren appends the value of the root and " sein".
S Kw(Q x, Q hyp, Q kath, const char* text, Q w1, Q w2) { return {A::kathete, x, hyp, kath, text, true, w1, w2}; }
// The hypotenuse is not passed because this kind of step takes r; p and q are the two known edges.
S RK(Q x, Q p, Q q) { return {A::raumKathete, x, p, q}; }
S SO(Q x, Q p, Q q) { return {A::ausOberflaeche, x, p, q}; }
S SV(Q x, Q p, Q q) { return {A::ausVolumen, x, p, q}; }
// x, p and q are placeholders here; a refusal reads only the text.
S DEP(const char* text) { return {A::abhaengig, Q::qseitea, Q::qseitea, Q::qseitea, text}; }
// For the kinds without a message of their own in the table. The equation cases need just the edge
// x, flaechenDiagonalen needs nothing, and zweiDiagonalen uses x, p and q.
S nur(A art, Q x = Q::qseitea, Q p = Q::qseitea, Q q = Q::qseitea) { return {art, x, p, q}; }

using Schluessel = std::array<Q, 3>;

// The derivation of every combination that has one; the combinations
// missing here have no elementary solution.
const std::map<Schluessel, std::vector<S>>& ableitungen()
{
    // Single letters so that the rows below read like formulas. The three letters of a key stand
    // in the order a, b, c, e, f, g, r, O, V; loesen does not sort its key, so a row written in
    // another order would not be found.
    constexpr Q a = Q::qseitea, b = Q::qseiteb, c = Q::qseitec, e = Q::qdiagonaleE, f = Q::qdiagonaleF,
                g = Q::qdiagonaleG, r = Q::qraumdiagonale, O = Q::qoberflaeche, V = Q::qvolumen;
    const char* eA = "Die Diagonale e muss länger als die Seite a sein";
    const char* fA = "Die Diagonale f muss länger als die Seite a sein";
    const char* eB = "Die Diagonale e muss länger als die Seite b sein";
    const char* gB = "Die Diagonale g muss länger als die Seite b sein";
    const char* fC = "Die Diagonale f muss länger als die Seite c sein";
    const char* gC = "Die Diagonale g muss länger als die Seite c sein";
    const char* rE = "Die Raumdiagonale r muss größer als die Flächendiagonale e sein";
    const char* rF = "Die Raumdiagonale r muss größer als die Flächendiagonale f sein";
    const char* rG = "Die Raumdiagonale r muss größer als die Flächendiagonale g sein";
    // Used for a, e, g directly and again for e, g, r once a is known. The second step fails when
    // b is not shorter than g, that is when e^2-a^2 >= g^2, which the message turns into a bound
    // for e. With a=3, g=4 and e=6, b is about 5.2, and the text names the limit sqrt(16+9)=5.
    const std::vector<S> aeg = {K(b, e, a, eA), Kw(c, g, b, "e muss kleiner als sqrt(g^2+a^2)=", g, a)};
    // The same pattern one edge further: c comes from g and b, then a from f and c. The second
    // step fails when g^2-b^2 >= f^2, hence the bound sqrt(f^2+b^2) for g.
    const std::vector<S> bfg = {K(c, g, b, gB), Kw(a, f, c, "g muss kleiner als sqrt(f^2+b^2)=", f, b)};
    // Here a comes from f and c, then b from e and a; f^2-c^2 >= e^2 makes the second step fail,
    // hence the bound sqrt(e^2+c^2) for f.
    const std::vector<S> cef = {K(a, f, c, fC), Kw(b, e, a, "f muss kleiner als sqrt(e^2+c^2)=", e, c)};
    // Puts one step in front of an existing list. This reduces two face diagonals with r to an
    // edge with two face diagonals, without repeating that derivation.
    const auto dann = [](S erster, const std::vector<S>& weiter) {
        std::vector<S> w{erster};
        w.insert(w.end(), weiter.begin(), weiter.end());
        return w;
    };
    // Built once, on the first call. Within a row the order of steps matters, as a later step may
    // use the edge found by an earlier one: for e, r, V the edge c must exist before the
    // biquadratic equation for c and e. An empty list means that the edges are given, which is
    // different from a missing row.
    static const std::map<Schluessel, std::vector<S>> tabelle = {
        {{a, b, c}, {}},
        {{a, b, e}, {DEP("Die angegebenen Größen sind nicht unabhängig voneinander, da e^2=a^2+b^2")}},
        {{a, b, f}, {K(c, f, a, fA)}},
        {{a, b, g}, {K(c, g, b, gB)}},
        {{a, b, r}, {RK(c, a, b)}},
        {{a, b, O}, {SO(c, a, b)}},
        {{a, b, V}, {SV(c, a, b)}},
        {{a, c, e}, {K(b, e, a, eA)}},
        {{a, c, f}, {DEP("Die angegebenen Größen sind nicht unabhängig voneinander, da f^2=a^2+c^2")}},
        {{a, c, g}, {K(b, g, c, gC)}},
        {{a, c, r}, {RK(b, a, c)}},
        {{a, c, O}, {SO(b, a, c)}},
        {{a, c, V}, {SV(b, a, c)}},
        {{a, e, f}, {K(b, e, a, eA), K(c, f, a, fA)}},
        {{a, e, g}, aeg},
        {{a, e, r}, {K(b, e, a, eA), K(c, r, e, rE)}},
        {{a, e, O}, {K(b, e, a, eA), SO(c, a, b)}},
        {{a, e, V}, {K(b, e, a, eA), SV(c, a, b)}},
        {{a, f, g}, {K(c, f, a, fA), Kw(b, g, c, "f muss kleiner als sqrt(g^2+a^2)=", g, a)}},
        {{a, f, r}, {K(c, f, a, fA), K(b, r, f, rF)}},
        {{a, f, O}, {K(c, f, a, fA), SO(b, a, c)}},
        {{a, f, V}, {K(c, f, a, fA), SV(b, a, c)}},
        {{a, g, r}, {DEP("Die Größen sind nicht unabhängig voneinander, da r^2=a^2+g^2")}},
        {{a, g, V}, {nur(A::biquadratisch, a)}},
        {{a, r, V}, {nur(A::kanteRaumVolumen, a)}},
        {{a, O, V}, {nur(A::kanteOberflaecheVolumen, a)}},
        {{b, c, e}, {K(a, e, b, "Die Diagonallänge e muss größer als die Seitenlänge b sein")}},
        {{b, c, f}, {K(a, f, c, "Die Diagonallänge f muss größer als die Seitenlänge c sein")}},
        {{b, c, g}, {DEP("Die Größen sind nicht unabhängig voneinander, da g^2=b^2+c^2")}},
        {{b, c, r}, {RK(a, b, c)}},
        {{b, c, O}, {SO(a, b, c)}},
        {{b, c, V}, {SV(a, b, c)}},
        {{b, e, f}, {K(a, e, b, eB), Kw(c, f, a, "e muss kleiner als sqrt(f^2+b^2)=", f, b)}},
        {{b, e, g}, {K(a, e, b, eB), K(c, g, b, gB)}},
        {{b, e, r}, {K(a, e, b, eB), K(c, r, e, rE)}},
        {{b, e, O}, {K(a, e, b, eB), SO(c, a, b)}},
        {{b, e, V}, {K(a, e, b, eB), SV(c, a, b)}},
        {{b, f, g}, bfg},
        {{b, f, r}, {DEP("Die Größen sind nicht unabhängig voneinander, da r^2=f^2+b^2")}},
        {{b, f, V}, {nur(A::biquadratisch, b)}},
        {{b, g, r}, {K(c, g, b, gB), K(a, r, g, rG)}},
        {{b, g, O}, {K(c, g, b, gB), SO(a, b, c)}},
        {{b, g, V}, {K(c, g, b, gB), SV(a, b, c)}},
        {{b, r, V}, {nur(A::kanteRaumVolumen, b)}},
        {{b, O, V}, {nur(A::kanteOberflaecheVolumen, b)}},
        {{c, e, f}, cef},
        {{c, e, g}, {K(b, g, c, gC), Kw(a, e, b, "g muss kleiner als sqrt(e^2+c^2)=", e, c)}},
        {{c, e, r}, {DEP("Die Größen sind nicht unabhängig voneinander, da r^2=e^2+c^2")}},
        {{c, e, V}, {nur(A::biquadratisch, c)}},
        {{c, f, g}, {K(a, f, c, fC), K(b, g, c, gC)}},
        {{c, f, r}, {K(a, f, c, fC), K(b, r, f, rF)}},
        {{c, f, O}, {K(a, f, c, fC), SO(b, a, c)}},
        {{c, f, V}, {K(a, f, c, fC), SV(b, a, c)}},
        {{c, g, r}, {K(b, g, c, gC), K(a, r, g, rG)}},
        {{c, g, O}, {K(b, g, c, gC), SO(a, b, c)}},
        {{c, g, V}, {K(b, g, c, gC), SV(a, b, c)}},
        {{c, r, V}, {nur(A::kanteRaumVolumen, c)}},
        {{c, O, V}, {nur(A::kanteOberflaecheVolumen, c)}},
        {{e, f, g}, {nur(A::flaechenDiagonalen)}},
        {{e, f, r}, dann(nur(A::zweiDiagonalen, c, f, e), cef)},
        {{e, g, r}, dann(nur(A::zweiDiagonalen, a, e, g), aeg)},
        {{e, r, V},
         {K(c, r, e, "Die Raumdiagonale r muss länger als die Flächendiagonale e sein"), nur(A::biquadratisch, c)}},
        {{f, g, r}, dann(nur(A::zweiDiagonalen, b, g, f), bfg)},
        {{f, r, V},
         {K(b, r, f, "Die Raumdiagonale r muss länger als die Flächendiagonale f sein"), nur(A::biquadratisch, b)}},
        {{g, r, V},
         {K(a, r, g, "Die Raumdiagonale r muss länger als die Flächendiagonale g sein"), nur(A::biquadratisch, a)}},
    };
    return tabelle;
}

}  // namespace

// Returns an empty string on success, otherwise the message of groessenLesen; in that case eins,
// zwei and drei keep their former values, so loesen should not be called.
std::string TQuaderMethoden::tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe)
{
    std::vector<std::size_t> gegeben;
    const std::string fehler = groessenLesen(eingabe, 3, quaderZeilen, ziel, gegeben);
    if (!fehler.empty())
        return fehler;
    // The row indices become the lookup key in the order in which they were read, and the keys of
    // the table rely on that order.
    eins = static_cast<Q>(gegeben[0]);
    zwei = static_cast<Q>(gegeben[1]);
    drei = static_cast<Q>(gegeben[2]);
    return "";
}

// Runs the steps listed for the three given quantities, then derives what is still open. It needs
// ziel and eins, zwei, drei from a successful reading of the grid, and returns false as soon as
// one step fails.
bool TQuaderMethoden::loesen()
{
    loesungswegInsMemo = false;
    const auto& tabelle = ableitungen();
    // The lookup uses find and not an index, so that a missing combination can be told apart from
    // the empty list of a, b, c.
    const auto it = tabelle.find({eins, zwei, drei});
    if (it == tabelle.end())
        return abbruch("Keine elementare Lösung vorhanden");
    // The steps pass their results on through ziel: each writes its edge there and the next one
    // reads it, so the loop must stop at the first failure.
    for (const Schritt& s : it->second)
        if (!schrittAusfuehren(s))
            return false;
    // The equation cases end with the completion themselves.
    if (!it->second.empty()) {
        // Looking at the last step is enough, because in the table these cases occur only at the
        // end of a list. The check for an empty list has to come first, since back() on an empty
        // vector is undefined.
        const A letzte = it->second.back().art;
        if (letzte == A::biquadratisch || letzte == A::flaechenDiagonalen || letzte == A::kanteRaumVolumen ||
            letzte == A::kanteOberflaecheVolumen)
            return true;
    }
    // Reached with all three edges in ziel: either typed, or completed by the steps above.
    return groessenAusSeiten();
}

// Carries out one table row entry: it writes the new edge into ziel and a line into the worked
// text, or ends through abbruch with the message that fits the given quantities.
bool TQuaderMethoden::schrittAusfuehren(const Schritt& s)
{
    const std::string x = name(s.x);
    const std::string p = name(s.p);
    const std::string q = name(s.q);
    bool fehler = false;
    switch (s.art) {
    case A::kathete: {
        // Both values are copied before wert(s.x) is assigned. getippt adds the exact number where
        // the quantity still holds what was typed, so that a typed pair can be compared without
        // rounding; an edge from an earlier step goes in as the rounded value.
        const long double wert1 = wert(s.p);
        const long double wert2 = wert(s.q);
        wert(s.x) = pythagorasKathete(x, p, q, wert1, wert2, fehler, getippt(s.p, wert1),
                                      quadrat(getippt(s.q, wert2)));
        if (!fehler)
            return true;
        // Without mitWurzel the text is already a full sentence. With it, the bound is the
        // hypotenuse over w1 and w2, for example 5 for the values 4 and 3.
        std::string text = s.text;
        if (s.mitWurzel)
            text += zahl(std::sqrt(wert(s.w1) * wert(s.w1) + wert(s.w2) * wert(s.w2))) + " sein";
        return abbruch(text);
    }
    case A::raumKathete: {
        // x^2 is what remains of r^2 after taking off both edges, so r must exceed the diagonal of
        // the face they span. With edges 3 and 4 the limit in the message is 5, and r=13 gives
        // x=12.
        const long double k1 = wert(s.p);
        const long double k2 = wert(s.q);
        wert(s.x) = pythagorasRaumKathete(x, "r", p, q, wert(Q::qraumdiagonale), k1, k2, fehler,
                                          getippt(Q::qraumdiagonale, wert(Q::qraumdiagonale)),
                                          getippt(s.p, k1), getippt(s.q, k2));
        if (!fehler)
            return true;
        return abbruch("Die Diagonallänge r muss größer als sqrt(" + p + "^2+" + q + "^2)=" +
                       zahl(std::sqrt(k1 * k1 + k2 * k2)) + " sein");
    }
    case A::ausOberflaeche: {
        const long double wp = wert(s.p);
        const long double wq = wert(s.q);
        const long double O = wert(Q::qoberflaeche);
        // At equality x would be 0, so the surface must be strictly larger. For edges 2 and 3 the
        // limit is 12.
        if (!groesser(O, 2 * wp * wq)) {
            // The surface holds twice the face p*q at least.
            const std::string text = "Die Oberfläche muss größer als " + zahl(2 * wp * wq) + " sein";
            zeile(text);
            return abbruch(text);
        }
        // From O/2 = p*q + x*(p+q). With p=2, q=3 and O=52 this is (26-6)/5=4. The test above
        // keeps the numerator positive.
        wert(s.x) = (O / 2 - wp * wq) / (wp + wq);
        naechsterSchritt();
        zeile("Löst man die Oberflächenformel O=2*(ab+ac+bc) nach " + x + " auf, so erhält man " + x + "=(O/2-" +
              p + q + ")/(" + p + "+" + q + ")=" + zahl(wert(s.x)));
        return true;
    }
    case A::ausVolumen:
        // There is no failure branch as there is for the surface: a positive volume fits any two
        // positive edges. V=24 over edges 2 and 3 gives 4.
        wert(s.x) = wert(Q::qvolumen) / (wert(s.p) * wert(s.q));
        naechsterSchritt();
        zeile("Es gilt " + x + "=V/(" + p + "*" + q + ")=" + zahl(wert(s.x)));
        return true;
    // Such a triple leaves one edge open or contradicts itself: a=3, b=4 and e=5 say nothing about
    // c. It is refused even when the values agree.
    case A::abhaengig: return abbruch(s.text);
    case A::biquadratisch: return biquadratisch(s.x);
    case A::flaechenDiagonalen: return flaechenDiagonalen();
    // Yields just the edge x; the steps that follow in the same list find the other two.
    case A::zweiDiagonalen: return zweiDiagonalen(s.x, s.p, s.q);
    case A::kanteRaumVolumen: return kanteRaumdiagonaleVolumen(s.x);
    case A::kanteOberflaecheVolumen: return kanteOberflaecheVolumen(s.x);
    }
    return false;
}

// Completes ziel from the three edges. A 0 marks a quantity as still unknown, so typed values and
// diagonals are kept as they are and get no line in the worked text. Edges 3, 4, 12 give e=5,
// r=13, O=192 and V=144.
bool TQuaderMethoden::groessenAusSeiten()
{
    const long double a = wert(Q::qseitea);
    const long double b = wert(Q::qseiteb);
    const long double c = wert(Q::qseitec);
    if (wert(Q::qdiagonaleE) == 0)
        wert(Q::qdiagonaleE) = pythagorasHypotenuse("e", "a", "b", a, b);
    if (wert(Q::qdiagonaleF) == 0)
        wert(Q::qdiagonaleF) = pythagorasHypotenuse("f", "a", "c", a, c);
    if (wert(Q::qdiagonaleG) == 0)
        wert(Q::qdiagonaleG) = pythagorasHypotenuse("g", "b", "c", b, c);
    // Computed from the three edges and not from e, f or g, so the explanation is the same
    // whichever diagonals were given.
    if (wert(Q::qraumdiagonale) == 0)
        wert(Q::qraumdiagonale) = pythagorasRaumDiagonale("r", "a", "b", "c", a, b, c);
    if (wert(Q::qoberflaeche) == 0) {
        wert(Q::qoberflaeche) = 2 * (a * b + a * c + b * c);
        naechsterSchritt();
        zeile("Für die Oberfläche gilt O=2*(a*b+a*c+b*c)=" + zahl(wert(Q::qoberflaeche)));
    }
    if (wert(Q::qvolumen) == 0) {
        wert(Q::qvolumen) = a * b * c;
        naechsterSchritt();
        zeile("Für das Volumen gilt V=a*b*c=" + zahl(wert(Q::qvolumen)));
    }
    // The check covers the whole array, so solving can still fail here after all quantities have
    // been computed.
    return imZahlbereich(ziel);
}

// One edge s, the face diagonal d over the two other edges and the
// volume: the edge p from a biquadratic equation, the last one q by
// Pythagoras.
bool TQuaderMethoden::biquadratisch(TQuaderGroesse s)
{
    // One row per given edge s: d is the face diagonal over the other two edges, p the edge taken
    // from the equation and q the one that follows by Pythagoras. The texts are written out per
    // row because their letters change with s.
    struct Fall {
        Q s, d, p, q;
        const char* gleichung;
        const char* loesungen;
        const char* diskriminante;
        const char* null;
        const char* positiv;
        const char* zweiteLoesung;
        const char* fehler;
    };
    // The rows must stay in the order a, b, c, since the edge's enumerator is used as the index.
    static const Fall faelle[] = {
        {Q::qseitea, Q::qdiagonaleG, Q::qseitec, Q::qseiteb,
         "Es gilt b^2=g^2-c^2 und V=a*b*c. Löst man die erste Gleichung nach b auf, setzt b in die Volumenformel ein "
         "und quadriert die Gleichung, so erhält man die biquadratische Gleichung c^4-g^2*c^2+V^2/a^2=0",
         "Lösung: c^2=g^2/2+sqrt(g^4/4-v^2/a^2) bzw. c^2=g^2/2-sqrt(g^4/4-v^2/a^2)",
         "Die Diskriminante d der biquadratischen Gleichung ist d=g^4/4-V^2/a^2 = ",
         "Da die Diskriminante 0 ist, ist c=g/sqrt(2) und folglich auch b=g/sqrt(2)=",
         "Da die Diskriminante positiv ist, existiert die Lösung c=sqrt(g^2/2+sqrt(d))=",
         " wird hier nicht weiter betrachtet, da sie nur eine Vertauschung der Seiten b und c bewirkt.",
         "Es existiert keine Lösung für b, da die Hypotenuse g nicht größer als der errechnete Wert von c ist - siehe "
         "Lösungsweg"},
        {Q::qseiteb, Q::qdiagonaleF, Q::qseitec, Q::qseitea,
         "Es gilt a^2=f^2-c^2 und V=a*b*c. Löst man die erste Gleichung nach a auf, setzt a in die Volumenformel ein "
         "und quadriert die Gleichung, so erhält man die biquadratische Gleichung c^4-f^2*c^2+V^2/b^2=0",
         "Lösung: c^2=f^2/2+sqrt(f^4/4-v^2/b^2) bzw. c^2=f^2/2-sqrt(f^4/4-v^2/b^2)",
         "Die Diskriminante d der biquadratischen Gleichung ist d=f^4/4-V^2/b^2=",
         "Da die Diskriminante 0 ist, ist c=f/sqrt(2) und folglich auch a=f/sqrt(2)=",
         "Da die Diskriminante positiv ist, existiert die Lösung c=sqrt(f^2/2+sqrt(d))=",
         " wird hier nicht weiter betrachtet, da sie nur eine Vertauschung der Seiten a und c ergibt.",
         "Es existiert keine Lösung für a, da die Hypotenuse f nicht größer als der errechnete Wert von c ist - siehe "
         "Lösungsweg"},
        {Q::qseitec, Q::qdiagonaleE, Q::qseiteb, Q::qseitea,
         "Es gilt a^2=e^2-b^2 und V=a*b*c. Löst man die erste Gleichung nach a auf, setzt a in die Volumenformel ein "
         "und quadriert die Gleichung, so erhält man die biquadratische Gleichung b^4-e^2*b^2+V^2/c^2=0",
         "Lösung: b^2=e^2/2+sqrt(e^4/4-v^2/c^2) bzw. b^2=e^2/2-sqrt(e^4/4-v^2/c^2)",
         "Die Diskriminante d der biquadratischen Gleichung ist d=e^4/4-V^2/c^2=",
         "Da die Diskriminante 0 ist, ist b=e/sqrt(2) und folglich auch a=e/sqrt(2)=",
         "Da die Diskriminante positiv ist, existiert die Lösung b=sqrt(e^2/2+sqrt(d))=",
         " wird hier nicht weiter betrachtet, da sie nur eine Vertauschung der Seiten a und b bewirkt.",
         "Es existiert keine Lösung für a, da die Hypotenuse e nicht größer als der errechnete Wert von b ist - siehe "
         "Lösungsweg"},
    };
    // Valid for the three edges only; a diagonal, O or V as s would index past the table. The edge
    // may be typed or, as for e, r, V, come from the step before.
    const Fall& f = faelle[static_cast<std::size_t>(s)];
    const long double ws = wert(f.s);
    const long double d = wert(f.d);
    const long double V = wert(Q::qvolumen);
    naechsterSchritt();
    zeile(f.gleichung);
    zeile(f.loesungen);
    // With u=p^2, the equation is u^2-d^2*u+V^2/s^2=0, and D is its discriminant. For a=2, g=5,
    // V=24: D=156.25-144=12.25, so c^2=12.5+3.5=16, c=4 and b=3.
    const long double D = std::pow(d, 4.0L) / 4 - V * V / (ws * ws);
    zeile(f.diskriminante + zahl(D));
    // The sign is decided from the two terms and not from D, because the difference of two nearly
    // equal numbers consists mostly of rounding error. This separates the double root from no
    // solution at all.
    switch (vorzeichenDifferenz(std::pow(d, 4.0L) / 4, V * V / (ws * ws))) {
    case -1:
        zeile("Da die Diskriminante negativ ist, gibt es keine Lösung");
        return abbruchMitLoesungsweg(keineLoesungSiehe);
    case 0:
        // Both roots coincide, so the face over d is a square. With s=2, d^2=8 and V=8 both terms
        // are 16 and p=q=2.
        wert(f.p) = d / std::sqrt(2.0L);
        wert(f.q) = wert(f.p);
        zeile(f.null + zahl(wert(f.p)));
        return groessenAusSeiten();
    default: break;
    }
    // Taking the larger root makes p the longer of the two edges; the smaller root is the square
    // of q, so it describes the same cuboid with p and q exchanged.
    wert(f.p) = std::sqrt(d * d / 2 + std::sqrt(D));
    zeile(f.positiv + zahl(wert(f.p)));
    // The smaller root from the product of the two, V^2/s^2: it is positive
    // and keeps its digits where d^2/2 and sqrt(D) nearly cancel.
    const long double t = (V / ws) * (V / ws) / (d * d / 2 + std::sqrt(D));
    // For a very small volume t can underflow to 0; the line about a second solution is then left
    // out.
    if (t > 0)
        zeile("Die mögliche 2. Lösung " + zahl(std::sqrt(t)) + f.zweiteLoesung);
    bool fehler = false;
    // p was computed, so no exact values are passed. This can fail although D is positive: if V is
    // tiny, p may round to d itself, and no leg is left for q.
    wert(f.q) = pythagorasKathete(name(f.q), name(f.d), name(f.p), d, wert(f.p), fehler);
    if (fehler)
        return abbruchMitLoesungsweg(f.fehler);
    return groessenAusSeiten();
}

bool TQuaderMethoden::flaechenDiagonalen()
{
    // Rounded squares for the case that not all three diagonals are available exactly. Adding two
    // of the equations and subtracting the third leaves twice the square of one edge: for e^2=5,
    // f^2=10, g^2=13, a^2=(10+5-13)/2=1, and likewise b=2, c=3.
    const long double e2 = wert(Q::qdiagonaleE) * wert(Q::qdiagonaleE);
    const long double f2 = wert(Q::qdiagonaleF) * wert(Q::qdiagonaleF);
    const long double g2 = wert(Q::qdiagonaleG) * wert(Q::qdiagonaleG);
    naechsterSchritt();
    zeile("Löst man das System e^2=a^2+b^2, f^2=a^2+c^2, g^2=b^2+c^2 nach a auf, so erhält man "
          "a=sqrt((f^2+e^2-g^2)/2)");
    zeile("Analog: b=sqrt((e^2+g^2-f^2)/2) und c=sqrt((g^2+f^2-e^2)/2)");
    // Three typed diagonals are decided on their exact squares, and the
    // edges computed from them rounded once.
    const auto e = getippt(Q::qdiagonaleE, wert(Q::qdiagonaleE));
    const auto f = getippt(Q::qdiagonaleF, wert(Q::qdiagonaleF));
    const auto g = getippt(Q::qdiagonaleG, wert(Q::qdiagonaleG));
    // All three or none: mixing exact and rounded squares would bring the rounding back into the
    // comparison. The zeros below are mere fillers and are not read when exakt is false.
    const bool exakt = e && f && g;
    const mpq_class ee = exakt ? mpq_class(*e * *e) : mpq_class(0);
    const mpq_class ff = exakt ? mpq_class(*f * *f) : mpq_class(0);
    const mpq_class gg = exakt ? mpq_class(*g * *g) : mpq_class(0);
    // Each of the three sums must be strictly larger, as equality would make an edge 0. Diagonals
    // 3, 4, 5 are refused because 9+16=25.
    const bool positiv = exakt ? ee + ff > gg && ee + gg > ff && ff + gg > ee
                               : groesser(e2 + f2, g2) && groesser(e2 + g2, f2) && groesser(f2 + g2, e2);
    if (!positiv) {
        zeile("Die Summe der Quadrate zweier Flächen-Diagonalen muss größer als das Quadrat der dritten "
              "Flächen-Diagonale sein, damit der Ausdruck unter der Wurzel positiv ist.");
        return abbruchMitLoesungsweg("Die Summe der Quadrate zweier Flächen-Diagonalen muss größer als das Quadrat "
                                     "der dritten Flächen-Diagonale sein siehe Lösungsweg");
    }
    if (exakt) {
        wert(Q::qseitea) = wurzelGerundet((ee + ff - gg) / 2);
        wert(Q::qseiteb) = wurzelGerundet((ee + gg - ff) / 2);
        wert(Q::qseitec) = wurzelGerundet((ff + gg - ee) / 2);
    } else {
        wert(Q::qseitea) = std::sqrt((e2 + f2 - g2) / 2);
        wert(Q::qseiteb) = std::sqrt((e2 + g2 - f2) / 2);
        wert(Q::qseitec) = std::sqrt((f2 + g2 - e2) / 2);
    }
    return groessenAusSeiten();
}

// Two face diagonals p, q and r: the edge x from r and q, which must stay
// shorter than p.
bool TQuaderMethoden::zweiDiagonalen(TQuaderGroesse x, TQuaderGroesse p, TQuaderGroesse q)
{
    // The order of the tests decides the message: first r against p, then r against q within the
    // Pythagoras step, and last the computed x against p. On success x is in ziel and the rest of
    // the list works with it. For e=5, f^2=153, r=13: c=sqrt(169-25)=12, which is shorter than f.
    const std::string rLaenger = "Die Raumdiagonale r muss länger als die Flächendiagonale ";
    // Typed diagonals are decided on their exact values.
    const auto ep = getippt(p, wert(p));
    const auto eq = getippt(q, wert(q));
    const auto er = getippt(Q::qraumdiagonale, wert(Q::qraumdiagonale));
    // Exact comparison needs both numbers as typed; if one is missing, the rounded values are
    // compared. Equality is refused too, since the edge perpendicular to p would be 0.
    if (er && ep ? !(*er > *ep) : !groesser(wert(Q::qraumdiagonale), wert(p)))
        return abbruch(rLaenger + name(p) + " sein");
    bool fehler = false;
    wert(x) = pythagorasKathete(name(x), "r", name(q), wert(Q::qraumdiagonale), wert(q), fehler, er,
                                quadrat(eq));
    if (fehler)
        return abbruch(rLaenger + name(q) + " sein");
    // p > x exactly when p^2 + q^2 > r^2.
    const bool kleiner = ep && eq && er ? *ep * *ep + *eq * *eq > *er * *er : groesser(wert(p), wert(x));
    // Without this test the next step of the list would fail instead, with a message about an edge
    // that was not given. Here the bound is stated for the typed diagonal p.
    if (!kleiner) {
        zeile("Es existiert keine Lösung, da der errechnete Wert von " + name(x) +
              " nicht kleiner als der Wert der Diagonalen " + name(p) + " ist.");
        return abbruchMitLoesungsweg("Die Diagonale " + name(p) + " muss größer als " + zahl(wert(x)) +
                                     " sein - siehe Lösungsweg");
    }
    return true;
}

// One edge s, the space diagonal and the volume: the edge p from a
// biquadratic equation, the edge q from the volume.
bool TQuaderMethoden::kanteRaumdiagonaleVolumen(TQuaderGroesse s)
{
    // p is the edge found from the equation and q the one found from the volume. The right side of
    // the solution is kept in two parts, because the first part is used again in the line for the
    // positive root.
    struct Fall {
        Q p, q;
        const char* gleichung;
        const char* wurzel;
        const char* zweiteZeile;
        const char* null;
    };
    static const Fall faelle[] = {
        {Q::qseitec, Q::qseiteb, "c^4-(r^2-a^2)c^2+V^2/a^2=0", "(r^2-a^2)/2+sqrt((r^2-a^2)^2/4-V^2/a^2)",
         " bzw. c^2=(r^2-a^2)/2-sqrt((r^2-a^2)^2/4-V^2/a^2)", "sqrt((r^2-a^2)/2)"},
        {Q::qseitea, Q::qseitec, "a^4-(r^2-b^2)a^2+V^2/b^2=0", "(r^2-b^2)/2+sqrt((r^2-b^2)^2/4-V^2/b^2)",
         " bzw. a^2=(r^2-b^2)/2-sqrt((r^2-b^2)^2/4-V^2/b^2)", "sqrt((r^2-b^2)/2)"},
        {Q::qseiteb, Q::qseitea, "b^4-(r^2-c^2)b^2+V^2/c^2=0", "(r^2-c^2)/2+sqrt((r^2-c^2)^2/4-V^2/c^2)",
         " bzw. b^2=(r^2-c^2)/2-sqrt((r^2-c^2)^2/4-V^2/c^2)", "sqrt((r^2-c^2)/2)"},
    };
    // As in biquadratisch, the rows follow the order a, b, c and s must be an edge.
    const Fall& f = faelle[static_cast<std::size_t>(s)];
    const std::string p = name(f.p);
    const std::string q = name(f.q);
    const long double ws = wert(s);
    const long double r = wert(Q::qraumdiagonale);
    const long double V = wert(Q::qvolumen);
    naechsterSchritt();
    zeile("Löst man die Volumenformel nach " + q +
          " auf und setzt diesen Term in die Formel für die Raumdiagonale ein, so erhält man nach Umformung die "
          "biquadratische Gleichung " + f.gleichung);
    zeile("Lösung: " + p + "^2=" + f.wurzel + f.zweiteZeile);
    // r^2-s^2 equals p^2+q^2, so halb is the mean of the two squares. For s=3, r=13, V=144:
    // halb=80, D=6400-2304=4096, p^2=80+64=144, so p=12 and q=144/36=4.
    const long double halb = (r * r - ws * ws) / 2;
    const long double D = halb * halb - V * V / (ws * ws);
    zeile("Die Diskriminante der biquadratischen Gleichung hat den Wert " + zahl(D));
    const int vz = vorzeichenDifferenz(halb * halb, V * V / (ws * ws));
    if (vz < 0) {
        zeile("Da die Diskriminante negativ ist, gibt es keine Lösung");
        return abbruchMitLoesungsweg(keineLoesungSiehe);
    }
    // Both roots of p^2 are negative when r is not longer than the edge s.
    if (!groesser(r, ws)) {
        zeile("Da die Raumdiagonale r nicht länger als " + name(s) + " ist, gibt es keine positive Lösung");
        return abbruchMitLoesungsweg(keineLoesungSiehe);
    }
    if (vz == 0) {
        // Both squares equal halb here. For s=1, r=3, V=4: halb=4, both terms are 16, and p=q=2.
        wert(f.p) = std::sqrt(halb);
        zeile("Da die Diskriminante den Wert 0 hat, ist die Lösung " + p + "=" + f.null + "=" + zahl(wert(f.p)));
    } else {
        wert(f.p) = std::sqrt(std::sqrt(D) + halb);
        // f.wurzel is the root for p^2; the edge is its square root.
        zeile("Da die Diskriminante positiv ist, existiert die Lösung " + p + "=sqrt(" + f.wurzel + ")=" +
              zahl(wert(f.p)));
        // The smaller root from the product of the two, V^2/s^2.
        const long double t = (V / ws) * (V / ws) / (halb + std::sqrt(D));
        if (t > 0)
            zeile("Die mögliche 2. Lösung der biquadratischen Gleichung " + zahl(std::sqrt(t)) +
                  " wird hier nicht weiter betrachtet, da sie nur eine Vertauschung der Seiten bewirkt.");
    }
    // The volume gives q without another difference under a root, so no failure case is needed as
    // in biquadratisch.
    wert(f.q) = V / (ws * wert(f.p));
    zeile("Setzt man die Lösung/1. Lösung in die Volumenformel ein, so erhält man " + q + "=" + zahl(wert(f.q)));
    return groessenAusSeiten();
}

// One edge s, the surface and the volume: the edge p from a quadratic
// equation, the edge q from the volume.
bool TQuaderMethoden::kanteOberflaecheVolumen(TQuaderGroesse s)
{
    // The equation is quadratic in p itself, not in p^2. scheitel is the half sum of the roots as
    // text; it appears several times in the lines below, and wurzelEnde closes the expression
    // under the root.
    struct Fall {
        Q p, q;
        const char* gleichung;
        const char* scheitel;
        const char* wurzelEnde;
    };
    static const Fall faelle[] = {
        {Q::qseiteb, Q::qseitec, "b^2-(O/(2*a)-V/a^2)*b+V/a=0", "O/(4*a)-V/(2*a^2)", ")^2-V/a)"},
        {Q::qseitec, Q::qseitea, "c^2-(O/(2*b)-V/b^2)*c+V/b=0", "O/(4*b)-V/(2*b^2)", ")^2-V/b)"},
        {Q::qseitea, Q::qseiteb, "a^2-(O/(2*c)-V/c^2)*a+V/c=0", "O/(4*c)-V/(2*c^2)", ")^2-V/c)"},
    };
    // Again s serves as the row number. Note that p and q are assigned differently here than in
    // kanteRaumdiagonaleVolumen: for a given, p is b and not c.
    const Fall& f = faelle[static_cast<std::size_t>(s)];
    const std::string p = name(f.p);
    const std::string q = name(f.q);
    const std::string H = f.scheitel;
    const std::string W = f.wurzelEnde;
    const long double ws = wert(s);
    const long double V = wert(Q::qvolumen);
    naechsterSchritt();
    zeile("Löst man die Volumenformel nach " + q +
          " auf und setzt den Term in die Oberflächenformel ein, so erhält man nach Umformung die quadratische "
          "Gleichung " + f.gleichung);
    zeile("Lösungen: " + p + "=" + H + "+sqrt((" + H + W + " bzw. " + H + "-sqrt((" + H + W);
    // From O/2=s*(p+q)+p*q and p*q=V/s follows p+q=O/(2*s)-V/s^2, and h is half of that. For s=2,
    // O=52, V=24: h=6.5-3=3.5, D=12.25-12=0.25, so p=4 and q=3.
    const long double h = wert(Q::qoberflaeche) / (4 * ws) - V / (2 * ws * ws);
    const long double D = h * h - V / ws;
    zeile("Die Diskriminante der quadratischen Gleichung hat den Wert " + zahl(D));
    const int vz = vorzeichenDifferenz(h * h, V / ws);
    if (vz < 0) {
        zeile("Da die Diskriminante negativ ist, gibt es keine Lösung");
        return abbruchMitLoesungsweg(keineLoesungSiehe);
    }
    // Kept in a local until the sign test below has passed, so a root that is not positive does
    // not get into ziel.
    const long double loesung = vz == 0 ? h : h + std::sqrt(D);
    // With too small a surface for the volume both roots are negative.
    if (!groesser(wert(Q::qoberflaeche) / (4 * ws), V / (2 * ws * ws))) {
        zeile("Da keine Lösung der quadratischen Gleichung positiv ist, gibt es keine Lösung");
        return abbruchMitLoesungsweg(keineLoesungSiehe);
    }
    wert(f.p) = loesung;
    if (vz == 0) {
        zeile("Da die Diskriminante den Wert 0 hat, ist die Lösung " + p + "=" + H + "=" + zahl(loesung));
    } else {
        zeile("Da die Diskriminante positiv ist, existiert die Lösung " + p + "=" + H + "+sqrt((" + H + W + "=" +
              zahl(loesung));
        // The smaller root from the product of the two, V/s.
        const long double t = V / ws / (h + std::sqrt(D));
        if (t > 0)
            zeile("Die mögliche 2. Lösung der quadratischen Gleichung " + zahl(t) +
                  " wird hier nicht weiter betrachtet, da sie nur eine Vertauschung der Seiten bewirkt.");
    }
    // p is positive after the test above, so the division is defined. q equals the second root,
    // which is why exchanging the roots would merely swap the two edges.
    wert(f.q) = V / (ws * wert(f.p));
    zeile("Setzt man die Lösung/1. Lösung in die Volumenformel ein, so erhält man " + q + "=" + zahl(wert(f.q)));
    return groessenAusSeiten();
}

// Writes out ziel as it stands, so it belongs after a successful loesen; before that, derived
// quantities are not filled in.
void TQuaderMethoden::ausgabeGroessenArray(TStereometrieGitter& ausgabe) const
{
    groessenAusgeben(ausgabe, ziel);
}

void TQuaderMethoden::GroessenZeichnenInit(TStereometrieZeichnung& zeichnung,
                                           const TQuaderZeichenAuswahl& auswahl)
{
    // Sample mode moves mittlererPunkt, so the previous centre is remembered here and handed to
    // zeichnungAbschliessen at the end. An early return in between would skip that call.
    const TVektorR3 gemerkt = mittlererPunkt;
    // Copies, so that the sample's measures do not overwrite the solved edges in ziel.
    long double a = wert(Q::qseitea);
    long double b = wert(Q::qseiteb);
    long double c = wert(Q::qseitec);
    // The sample does not depend on any solution: a fixed 10 by 8 by 15 cuboid. Edges and centre
    // must be replaced before the corners are computed.
    if (muster) {
        a = 10;
        b = 8;
        c = 15;
        mittlererPunkt = {0, 0, -5};
    }
    const TVektorR3Feld ecken = quaderEcken(a, b, c);
    quaderVorbereiten(zeichnung, ecken);
    T3DGeometrie& szene = zeichnung.szene();
    // A B C D below, E F G H above.
    const TVektorR3 &A = ecken[0], &B = ecken[1], &C = ecken[2], &F = ecken[5], &G = ecken[6];
    // Collects the diagonals that may be asked for and is told about sample mode, so the choice
    // between ticked lines and sample lines is not made here.
    THilfsStrecken linien(szene, muster);
    linien.strecke(auswahl.diagonaleAC, 1, A, C, "A", "C");
    linien.strecke(auswahl.diagonaleAF, 2, A, F, "A", "F");
    linien.strecke(auswahl.diagonaleBG, 3, B, G, "B", "G");
    linien.strecke(auswahl.raumDiagonale, 4, A, G, "A", "G");
    // Comes after all four strecke calls, since it is what passes the collected lines to the
    // drawing.
    linien.zeichnen(zeichnung);
    zeichnungAbschliessen(zeichnung, gemerkt);
}
