// The two-event tree solver: the strategies for an accepted triple and the
// table that chooses one. Every strategy starts after the complement stage,
// so the partner of every given first stage or conditional is known too.

#include "stochastics/baumUnit.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "stochastics/getippteZahl.h"

#include <vector>

using Z = TBaumGroessenArray;

// A linear equation for a first stage: given the two conditionals a and b
// of one tree and the first stage c of the other, it gives the first stage
// `stufe` (or 0,5 when every value solves it).
struct TBaumGleichung {
    // Written out before the values are compared, so the lines must hold for every triple of this
    // kind.
    std::vector<const char*> zeilen;
    // With x for the first stage sought, the equation is c=x*a+(1-x)*b. So a must be the
    // conditional after that stage and b the one after its partner; exchanged, they would yield
    // the partner's value 1-x.
    int a, b, c;
    int stufe;
    int partner;
    // Chooses the tree solved afterwards: the one whose first stage is stufe and whose
    // conditionals are a and b.
    bool dual;
};

// Two path-rule equations: the first value comes from a formula, the
// second from the equation marked (+); then the other tree follows.
struct TBaumSystem {
    // The three quantities in exactly the order in which systemZu is asked for them. A path stands
    // last, as in 5, 15, 7, although it is not the largest number.
    int schluessel[3];
    std::vector<const char*> zeilen;
    int erstes;
    // Reads only the given quantities and their partners. For p(B|A)=0.6, p(B|A*)=0.2 and
    // p(A|B)=0.75 the first system gives p(B)=0.2/(0.25+0.2*0.75/0.6)=0.2/0.5=0.4.
    long double (*f1)(const Z&);
    int zweites;
    // Reads the result of f1 as well, so that one must be stored in ziel first. In the same
    // example p(A)=0.4*0.75/0.6=0.5.
    long double (*f2)(const Z&);
    // Takes the place of the given triple in eins, zwei and drei. It must ascend, and its first
    // entry, 1 or 11, also decides which tree is solved.
    int weiter[3];
};

namespace {

const char* const gleichungSechsteZeile =
    "Die erste Gleichung wird nach p(B|A) aufgelöst, der erhaltene Term wird in die zweite Gleichung eingesetzt "
    "und die Klammern werden aufgelöst:";

// Rests on p(B)=p(A)*p(B|A)+p(A*)*p(B|A*). With p(B|A)=0.5, p(B|A*)=0.25 and p(B)=0.3 it gives
// p(A)=(0.3-0.25)/(0.5-0.25)=0.2.
const TBaumGleichung gleichungPA = {
    {"Wendet man die Pfadregel in den Bäumen an, so folgt:",
     "p(A)*p(B|A)=p(A~B)=p(B)*p(A|B) sowie p(A*)*p(B|A*)=p(A*~B)=p(B)*p(A*|B)",
     "Ersetzt man p(A*) durch 1-p(A) und p(A*|B) durch 1-p(A|B), so erhält man:", "1: p(A)*p(B|A)=p(B)*p(A|B)",
     "2: (1-p(A))*p(B|A*)=p(B)*(1-p(A|B))", gleichungSechsteZeile, "3: p(B|A*)-p(A)*p(B|A*)=p(B)-p(A)*p(B|A)",
     "Auflösung der dritten Gleichung nach p(A) ergibt:", "p(A)=(p(B)-p(B|A*))/(p(B|A)-p(B|A*))",
     "Vorausgesetzt, dass p(B|A)≠p(B|A*)"},
    3, 5, 11, 1, 2, false};

// The same equation with the roles of A and B exchanged. With p(A|B)=0.75, p(A|B*)=0.25 and
// p(A)=0.4 it gives p(B)=0.15/0.5=0.3.
const TBaumGleichung gleichungPB = {
    {"Wendet man die Pfadregel in den Bäumen an, so folgt:",
     "p(A)*p(B|A)=p(A~B)=p(B)*p(A|B) sowie p(A)*p(B*|A)=p(A~B*)=p(B*)*p(A|B*)",
     "Ersetzt man p(B*) durch 1-p(B) und p(B*|A) durch 1-p(B|A), so erhält man:", "1: p(A)*p(B|A)=p(B)*p(A|B)",
     "2: p(A)*(1-p(B|A))=(1-p(B))*p(A|B*)", gleichungSechsteZeile, "3: p(A|B*)-p(B)*p(A|B*)=p(A)-p(B)*p(A|B)",
     "Auflösung der dritten Gleichung nach p(B) ergibt:", "p(B)=(p(A)-p(A|B*))/(p(A|B)-p(A|B*))",
     "Vorausgesetzt, dass p(A|B)≠p(A|B*)"},
    13, 15, 1, 11, 12, true};

// Two conditionals of each tree (first value a first stage of the dual
// tree), and one conditional of each tree with a path (first value a first
// stage of the tree).
const TBaumSystem systeme[] = {
    {{3, 5, 13},
     {"Es gilt wegen der Pfadregel: p(A)*p(B|A)=p(A~B)=p(B)*p(A|B) und ", "p(A*)*p(B|A*)=p(A*~B)=p(B)*p(A*|B)",
      "In der zweiten Gleichung wird p(A*) durch 1-p(A) ersetzt.", "Man erhält also folgendes System:",
      "1: p(A)*p(B|A)=p(B)*p(A|B)", "2: (1-p(A))*p(B|A*)=p(B)*p(A*|B)",
      "Die erste Gleichung wird umgestellt: p(A)=p(B)*p(A|B)/p(B|A) (+)",
      "Setzt man diesen Term in die zweite Gleichung ein, so erhält man:",
      "(1-p(B)*p(A|B)/p(B|A))*p(B|A*)=p(B)*p(A*|B)", "Auflösen der Klammern und Freistellen nach p(B) ergibt:",
      "p(B)=p(B|A*)/(p(A*|B)+p(A|B)*p(B|A*)/p(B|A))"},
     11, [](const Z& z) { return z[5] / (1 - z[13] + z[5] * z[13] / z[3]); },
     1, [](const Z& z) { return z[11] * z[13] / z[3]; },
     {1, 3, 5}},
    {{3, 5, 15},
     {"Es gilt wegen der Pfadregel: p(A)*p(B*|A)=p(A~B*)=p(B*)*p(A|B*) und ",
      "p(A*)*p(B*|A*)=p(A*~B*)=p(B*)*p(A*|B*)", "In der zweiten Gleichung wird p(A*) durch 1-p(A) ersetzt.",
      "Man erhält also folgendes System:", "1: p(A)*p(B*|A)=p(B*)*p(A|B*)", "2: (1-p(A))*p(B*|A*)=p(B*)*p(A*|B*)",
      "Die erste Gleichung wird umgestellt: p(A)=p(B*)*p(A|B*)/p(B*|A) (+)",
      "Setzt man diesen Term in die zweite Gleichung ein, so erhält man:",
      "(1-p(B*)*p(A|B*)/p(B*|A))*p(B*|A*)=p(B*)*p(A*|B*)",
      "Auflösen der Klammern und Freistellen nach p(B*) ergibt:",
      "p(B*)=p(B*|A*)/(p(A*|B*)+p(A|B*)*p(B*|A*)/p(B*|A))"},
     12, [](const Z& z) { return z[6] / (1 - z[15] + z[6] * z[15] / z[4]); },
     1, [](const Z& z) { return z[12] * z[15] / z[4]; },
     {1, 3, 5}},
    {{3, 13, 15},
     {"Es gilt wegen der Pfadregel: p(A)*p(B|A)=p(A~B)=p(B)*p(A|B) und ", "p(A)*p(B*|A)=p(A~B*)=p(B*)*p(A|B*)",
      "In der zweiten Gleichung wird p(B*) durch 1-p(B) ersetzt.", "Man erhält also folgendes System:",
      "1: p(A)*p(B|A)=p(B)*p(A|B)", "2: p(A)*p(B*|A)=(1-p(B))*p(A|B*)",
      "Die erste Gleichung wird umgestellt: p(A)=p(B)*p(A|B)/p(B|A) (+)",
      "Setzt man diesen Term in die zweite Gleichung ein, so erhält man:",
      "p(B)*p(A|B)/p(B|A)*p(B*|A)=(1-p(B))*p(A|B*)", "Auflösen der Klammern und Freistellen nach p(B) ergibt:",
      "p(B)=p(A|B*)/(p(A|B*)+p(A|B)*p(B*|A)/p(B|A))"},
     11, [](const Z& z) { return z[15] / (z[13] / z[3] - z[13] + z[15]); },
     1, [](const Z& z) { return z[11] * z[13] / z[3]; },
     {11, 13, 15}},
    {{5, 13, 15},
     {"Es gilt wegen der Pfadregel: p(A*)*p(B|A*)=p(A*~B)=p(B)*p(A*|B) und ",
      "p(A*)*p(B*|A*)=p(A*~B*)=p(B*)*p(A*|B*)", "In der zweiten Gleichung wird p(B*) durch 1-p(B) ersetzt.",
      "Man erhält also folgendes System:", "1: p(A*)*p(B|A*)=p(B)*p(A*|B)", "2: p(A*)*p(B*|A*)=(1-p(B))*p(A*|B*)",
      "Die erste Gleichung wird umgestellt: p(A*)=p(B)*p(A*|B)/p(B|A*) (+)",
      "Setzt man diesen Term in die zweite Gleichung ein, so erhält man:",
      "p(B)*p(A*|B)/p(B|A*)*p(B*|A*)=(1-p(B))*p(A*|B*)", "Auflösen der Klammern und Freistellen nach p(B) ergibt:",
      "p(B)=p(A*|B*)/(p(A*|B*)+p(A*|B)*p(B*|A*)/p(B|A*))"},
     11, [](const Z& z) { return z[16] / (z[14] / z[5] - z[14] + z[16]); },
     2, [](const Z& z) { return z[11] * z[14] / z[5]; },
     {11, 13, 15}},
    {{5, 13, 8},
     {"Es gilt wegen der Pfadregel: p(A)*p(B|A)=p(A~B)=p(B)*p(A|B) (1)",
      "Weiterhin gilt p(B|A)=1-p(B*|A)=1-p(A~B*)/p(A)", "Setzt man diesen Term in (1) ein, so erhält man:",
      "1: p(A)-p(A~B*)=p(B)*p(A|B)", "Auch gilt wegen der Pfadregel: p(A*)*p(B|A*)=p(A*~B)=p(B)*p(A*|B) (2)",
      "Ersetzt man in dieser Gleichung p(A*) durch 1-P(A), so erhält man:", "2: (1-p(A))*p(B|A*)=p(B)*p(A*|B)",
      "Löst man 2: nach p(B) auf, so folgt: p(B)=(1-p(A))*p(B|A*)/p(A*|B) (+)",
      "Setzt man diesen Term in 1: ein, und löst nach p(A) auf, so ergibt sich:",
      "p(A)=(p(A~B*)*p(A*|B)+p(B|A*)*p(A|B))/(p(A*|B)+p(B|A*)*p(A|B))"},
     1, [](const Z& z) { return (z[8] * z[14] + z[5] * z[13]) / (z[14] + z[5] * z[13]); },
     11, [](const Z& z) { return (1 - z[1]) * z[5] / z[14]; },
     {1, 5, 8}},
    {{5, 15, 7},
     {"Es gilt wegen der Pfadregel: p(A)*p(B*|A)=p(A~B*)=p(B*)*p(A|B*) (1)",
      "Weiterhin gilt p(B*|A)=1-p(B|A)=1-p(A~B)/p(A)", "Setzt man diesen Term in (1) ein, so erhält man:",
      "1: p(A)-p(A~B)=p(B*)*p(A|B*)",
      "Auch gilt wegen der Pfadregel: p(A*)*p(B*|A*)=p(A*~B*)=p(B*)*p(A*|B*) (2)",
      "Ersetzt man in dieser Gleichung p(A*) durch 1-P(A), so erhält man:", "2: (1-p(A))*p(B*|A*)=p(B*)*p(A*|B*)",
      "Löst man 2: nach p(B*) auf, so folgt: p(B*)=(1-p(A))*p(B*|A*)/p(A*|B*) (+)",
      "Setzt man diesen Term in 1: ein, und löst nach p(A) auf, so ergibt sich:",
      "p(A)=(p(A~B)*p(A*|B*)+p(B*|A*)*p(A|B*))/(p(A*|B*)+p(B*|A*)*p(A|B*))"},
     1, [](const Z& z) { return (z[7] * z[16] + z[6] * z[15]) / (z[16] + z[6] * z[15]); },
     12, [](const Z& z) { return (1 - z[1]) * z[6] / z[16]; },
     {1, 5, 7}},
    {{3, 13, 10},
     {"Es gilt wegen der Pfadregel: p(A*)*p(B|A*)=p(A*~B)=p(B)*p(A*|B) (1)",
      "Weiterhin gilt p(B|A*)=1-p(B*|A*)=1-p(A*~B*)/p(A*)", "Setzt man diesen Term in (1) ein, so erhält man:",
      "1: p(A*)-p(A*~B*)=p(B)*p(A*|B)", "Auch gilt wegen der Pfadregel: p(A)*p(B|A)=p(A~B)=p(B)*p(A|B) (2)",
      "Ersetzt man in dieser Gleichung p(A) durch 1-P(A*), so erhält man:", "2: (1-p(A*))*p(B|A)=p(B)*p(A|B)",
      "Löst man 2: nach p(B) auf, so folgt: p(B)=(1-p(A*))*p(B|A)/p(A|B) (+)",
      "Setzt man diesen Term in 1: ein, und löst nach p(A*) auf, so ergibt sich:",
      "P(A*)=(p(A*~B*)*p(A|B)+p(B|A)*p(A*|B))/(p(A|B)+p(B|A)*p(A*|B))"},
     2, [](const Z& z) { return (z[10] * z[13] + z[3] * z[14]) / (z[13] + z[3] * z[14]); },
     11, [](const Z& z) { return (1 - z[2]) * z[3] / z[13]; },
     {1, 3, 10}},
    {{3, 15, 9},
     {"Es gilt wegen der Pfadregel: p(A*)*p(B*|A*)=p(A*~B*)=p(B*)*p(A*|B*) (1)",
      "Weiterhin gilt p(B*|A*)=1-p(B|A*)=1-p(A*~B)/p(A*)", "Setzt man diesen Term in (1) ein, so erhält man:",
      "1: p(A*)-p(A*~B)=p(B*)*p(A*|B*)",
      "Auch gilt wegen der Pfadregel: p(A)*p(B*|A)=p(A~B*)=p(B*)*p(A|B*) (2)",
      "Ersetzt man in dieser Gleichung p(A) durch 1-P(A*), so erhält man:", "2: (1-p(A*))*p(B*|A)=p(B*)*p(A|B*)",
      "Löst man 2: nach p(B*) auf, so folgt: p(B*)=(1-p(A*))*p(B*|A)/p(A|B*) (+)",
      "Setzt man diesen Term in 1: ein, und löst nach p(A*) auf, so ergibt sich:",
      "P(A*)=(p(A*~B)*p(A|B*)+p(B*|A)*p(A*|B*))/(p(A|B*)+p(B*|A)*p(A*|B*))"},
     2, [](const Z& z) { return (z[9] * z[15] + z[4] * z[16]) / (z[15] + z[4] * z[16]); },
     12, [](const Z& z) { return (1 - z[2]) * z[4] / z[15]; },
     {1, 3, 9}},
};

// Valid for first stages and conditionals, where an odd number and the next even one add up to 1,
// so 12 gives 11. Paths have no such partner; systemLoesen passes only first stages.
int partnerVon(int k) { return k % 2 == 1 ? k + 1 : k - 1; }

} // namespace

// zuerstLoesen takes its triple from these fields, so a strategy that has just found a first stage
// must set them before it starts a tree.
void TBaumMethoden::dreierSetzen(int a, int b, int c)
{
    eins = static_cast<TBaumGroesse>(a);
    zwei = static_cast<TBaumGroesse>(b);
    drei = static_cast<TBaumGroesse>(c);
}

// Solves the branch that holds two of the three quantities first. After it both first stages are
// known, and the other branch needs only its own stage and the third quantity. For 3, 5, 8 the
// pair (3, 8) gives p(A)=p(A~B*)/p(B*|A) and then p(A*); the second call is astU1Loesen(2, 5).
void TBaumMethoden::zuerstLoesen(TBaumMenge s, TAstLoeser F, int f, TAstLoeser G, int g, bool dual)
{
    const int e = eins;
    const int z = zwei;
    const int d = drei;
    const bool inE = inMenge(s, e);
    const bool inZ = inMenge(s, z);
    const bool inD = inMenge(s, d);
    // The first call solves a branch from two given values, the second
    // the other branch of the same tree from its first stage and the third.
    struct TAufruf {
        TAstLoeser ast;
        int a, b;
    };
    // Each pair taken from the triple keeps its ascending order. astO1 and astU1 depend on that,
    // because their exchange lists are empty and (7, 3) would find no row.
    TAufruf erst{}, dann{};
    if (inE && inZ)
        erst = {F, e, z}, dann = {G, g, d};
    else if (inE && inD)
        erst = {F, e, d}, dann = {G, g, z};
    else if (inE)
        erst = {G, z, d}, dann = {F, f, e};
    else if (inZ && inD)
        erst = {F, z, d}, dann = {G, g, e};
    else if (inZ)
        erst = {G, e, d}, dann = {F, f, z};
    else
        erst = {G, e, z}, dann = {F, f, d};
    (this->*erst.ast)(erst.a, erst.b);
    // A failed sum or quotient ends its row early, possibly before the other first stage is set,
    // so nothing may be built on it.
    if (!fehler)
        (this->*dann.ast)(dann.a, dann.b);
    if (!fehler)
        baumAusPfadenErgaenzen(dual);
}

// Once both branches of this tree are solved, the four paths are known, and the flag true asks for
// the completion of the dual tree.
void TBaumMethoden::baumZuerstLoesen()
{
    zuerstLoesen(o1, &TBaumMethoden::astO1Loesen, 1, &TBaumMethoden::astU1Loesen, 2, true);
}

// Here the dual tree is solved, so the flag false asks for the completion of the tree that starts
// with A.
void TBaumMethoden::dualBaumZuerstLoesen()
{
    zuerstLoesen(o2, &TBaumMethoden::astO2Loesen, 11, &TBaumMethoden::astU2Loesen, 12, false);
}

// A branch of one tree from (a, b), the crossing to the other tree over a
// path with c, the fourth branch from the other path, the completion.
void TBaumMethoden::mischFallO1Loesen(int a, int b, int c)
{
    // Gives the paths 7 and 8 and leaves p(A*) known. Example: p(A)=0.5 and p(B|A)=0.6 lead to the
    // paths 0.3 and 0.2.
    astO1Loesen(a, b);
    if (fehler)
        return;
    // c belongs to the dual tree. If it is in o2 it is paired with path 7, otherwise with path 8.
    // With p(B)=0.4 as c, the example gives p(A|B)=0.3/0.4=0.75 and path 9 as 0.4*0.25=0.1.
    const bool oben = inMenge(o2, c);
    oben ? astO2Loesen(7, c) : astU2Loesen(8, c);
    // The crossing produced a path of the A* branch, 9 or 10, which together with p(A*) settles
    // that branch. In the example p(B|A*)=0.1/0.5=0.2.
    if (!fehler)
        astU1Loesen(2, oben ? 9 : 10);
    // Only the dual branch not used for the crossing can still have gaps, in the example
    // p(A|B*)=0.2/0.6.
    if (!fehler)
        baumAusPfadenErgaenzen(true);
}

// Starts from the A* branch, so the paths 9 and 10 carry the crossing and the A branch is solved
// last, from p(A) and path 7 or 8.
void TBaumMethoden::mischFallU1Loesen(int a, int b, int c)
{
    astU1Loesen(a, b);
    if (fehler)
        return;
    const bool oben = inMenge(o2, c);
    // The path is passed first; where a row has it second, the exchange list turns the pair, as
    // (9, 11) into (11, 9).
    oben ? astO2Loesen(9, c) : astU2Loesen(10, c);
    if (!fehler)
        astO1Loesen(1, oben ? 7 : 8);
    if (!fehler)
        baumAusPfadenErgaenzen(true);
}

// Starts in the dual tree, so c is a first stage or conditional of the tree beginning with A, and
// that tree is the one completed at the end.
void TBaumMethoden::mischFallO2Loesen(int a, int b, int c)
{
    astO2Loesen(a, b);
    if (fehler)
        return;
    const bool oben = inMenge(o1, c);
    // c must stand before the path, because the rows of astO1 and astU1 are written that way and
    // nothing exchanges them: (3, 7) is a row, (7, 3) is not.
    oben ? astO1Loesen(c, 7) : astU1Loesen(c, 9);
    // p(B*) is known by now, either from the complement stage or from the branch solved first.
    if (!fehler)
        astU2Loesen(12, oben ? 8 : 10);
    if (!fehler)
        baumAusPfadenErgaenzen(false);
}

// Starts from the B* branch, whose paths 8 and 10 lead over c to path 7 or 9; the B branch follows
// from p(B).
void TBaumMethoden::mischFallU2Loesen(int a, int b, int c)
{
    astU2Loesen(a, b);
    if (fehler)
        return;
    const bool oben = inMenge(o1, c);
    oben ? astO1Loesen(c, 8) : astU1Loesen(c, 10);
    // For path 7 the pair (11, 7) is turned to (7, 11) by astO2, while (11, 9) is a row as it
    // stands.
    if (!fehler)
        astO2Loesen(11, oben ? 7 : 9);
    if (!fehler)
        baumAusPfadenErgaenzen(false);
}

// There are three outcomes: one definite first stage when a and b differ, the free choice 0.5 when
// a, b and c all agree, and fehler when a and b agree but c does not. In the first two the tree
// holding both conditionals is then solved from the new stage.
void TBaumMethoden::gleichungLoesen(const TBaumGleichung& gl)
{
    auto& z = ziel;
    const std::string& stufe = baumGroessenName(gl.stufe);
    neuerSchritt();
    for (const char* t : gl.zeilen)
        zeile(t);
    // Equal on the exact values where both have one, else within the
    // rounding of the steps that led to them.
    const auto gleich = [this](int i, int j) {
        const auto& qi = exakt[static_cast<std::size_t>(i)];
        const auto& qj = exakt[static_cast<std::size_t>(j)];
        // The exact comparison keeps two typed values apart however close they are; the relative
        // rule is left to values without an exact form.
        if (qi && qj)
            return *qi == *qj;
        return gleichGerechnet(ziel[static_cast<std::size_t>(i)], ziel[static_cast<std::size_t>(j)]);
    };
    auto& q = exakt;
    // For a=b the equation c=x*a+(1-x)*b shrinks to c=b, whatever x is, and the divisor a-b of the
    // formula would be 0.
    if (gleich(gl.a, gl.b)) {
        zeile("Da die Voraussetzung nicht erfüllt ist, folgt aus der dritten Gleichung: " + baumGroessenName(gl.b) +
              "=" + baumGroessenName(gl.c));
        // For example p(B|A)=p(B|A*)=0.3 with p(B)=0.4. The return keeps the stage from being set
        // and any tree from being started.
        if (!gleich(gl.b, gl.c)) {
            zeile("Da diese Gleichung nicht erfüllt ist, gibt es keine Lösung für " + stufe);
            fehler = true;
            return;
        }
        zeile("Da diese Gleichung erfüllt ist, gibt es unendlich viele Lösungen " + stufe + " mit 0<" + stufe + "<1");
        zeile("Für die Lösung " + stufe + "=0,5 wird die Rechnung fortgesetzt");
        // The choice is entered in both arrays, so the steps that follow can stay exact when the
        // given values are.
        z[static_cast<std::size_t>(gl.stufe)] = 0.5L;
        q[static_cast<std::size_t>(gl.stufe)] = mpq_class(1, 2);
    } else {
        z[static_cast<std::size_t>(gl.stufe)] =
            (z[static_cast<std::size_t>(gl.c)] - z[static_cast<std::size_t>(gl.b)]) /
            (z[static_cast<std::size_t>(gl.a)] - z[static_cast<std::size_t>(gl.b)]);
        const auto& qa = q[static_cast<std::size_t>(gl.a)];
        const auto& qb = q[static_cast<std::size_t>(gl.b)];
        const auto& qc = q[static_cast<std::size_t>(gl.c)];
        std::optional<mpq_class> wert;
        if (qa && qb && qc)
            wert = mpq_class((*qc - *qb) / (*qa - *qb));
        // Assigned in either case, so an empty wert clears the entry. The exact divisor cannot be
        // 0 here, because gleich compared the same two exact values and found them different.
        q[static_cast<std::size_t>(gl.stufe)] = std::move(wert);
        // The exact quotient, rounded once, replaces the long double one, which keeps ziel and
        // exakt in agreement.
        if (const auto& s = q[static_cast<std::size_t>(gl.stufe)])
            z[static_cast<std::size_t>(gl.stufe)] = gerundet(*s);
        zeile("Also " + stufe + "=(" + v(gl.c) + "-" + v(gl.b) + ")/(" + v(gl.a) + "-" + v(gl.b) + ")=" + v(gl.stufe));
    }
    // The complement stage ran while this first stage was still unknown, so the partner has to be
    // added now; the other branch of the tree starts from it.
    komplementSchritt(gl.partner, gl.stufe);
    if (gl.dual) {
        // 13 lies on the B branch and 15 on the B* branch, so each call has a first stage and a
        // conditional. The given p(A) survives, since the completion skips known quantities.
        dreierSetzen(11, 13, 15);
        dualBaumZuerstLoesen();
    } else {
        dreierSetzen(1, 3, 5);
        baumZuerstLoesen();
    }
}

void TBaumMethoden::gleichungPALoesen() { gleichungLoesen(gleichungPA); }
void TBaumMethoden::gleichungPBLoesen() { gleichungLoesen(gleichungPB); }

// Finds one first stage of each tree from the two formulas, adds their partners and then solves
// one tree step by step. The formulas are evaluated directly, not through rechenSchritt, so their
// results are not checked against 1 at this point.
void TBaumMethoden::systemLoesen(const TBaumSystem& sys)
{
    neuerSchritt();
    for (const char* t : sys.zeilen)
        zeile(t);
    // Must come before the next assignment, because f2 reads this entry of ziel.
    ziel[static_cast<std::size_t>(sys.erstes)] = sys.f1(ziel);
    ziel[static_cast<std::size_t>(sys.zweites)] = sys.f2(ziel);
    // The systems are solved with the 80-bit values only.
    exakt[static_cast<std::size_t>(sys.erstes)].reset();
    // Steps that use either of these stages now find no exact operand, so they and their checks
    // work on ziel.
    exakt[static_cast<std::size_t>(sys.zweites)].reset();
    // The first value is a first stage of the dual tree in the systems of
    // two conditionals of each tree, else one of the tree.
    const bool bZuerst = sys.erstes >= 11;
    const std::string& erstes = baumGroessenName(sys.erstes);
    zeile((bZuerst ? "Ergebnis: " : "Es folgt: ") + erstes + "=" + v(sys.erstes));
    // The second value gets a step of its own, because its text refers to the equation marked (+)
    // in the preceding step.
    neuerSchritt();
    zeile("Durch Einsetzen von " + erstes + " in die Gleichung (+) des vorhergehenden Schritts" +
          (bZuerst ? ", erhält man:" : " erhält man:"));
    zeile(baumGroessenName(sys.zweites) + "=" + v(sys.zweites));
    // Sorts the two results by tree, whichever was found first: b is 11 or 12, a is 1 or 2.
    const int b = bZuerst ? sys.erstes : sys.zweites;
    const int a = bZuerst ? sys.zweites : sys.erstes;
    // Some systems yield 12 or 2 rather than 11 or 1. Adding the partners makes both members of
    // each pair known, which the two branch calls of a tree rely on.
    komplementSchritt(partnerVon(b), b);
    komplementSchritt(partnerVon(a), a);
    dreierSetzen(sys.weiter[0], sys.weiter[1], sys.weiter[2]);
    if (sys.weiter[0] == 11)
        dualBaumZuerstLoesen();
    else
        baumZuerstLoesen();
}

namespace {

// The key is compared place by place without sorting: (5, 15, 7) finds a row, (5, 7, 15) does not.
const TBaumSystem* systemZu(int a, int b, int c)
{
    for (const TBaumSystem& s : systeme)
        if (s.schluessel[0] == a && s.schluessel[1] == b && s.schluessel[2] == c)
            return &s;
    return nullptr;
}

} // namespace

// A key without a row does nothing and writes no step. The four keys that strategieAusfuehren
// passes here are all in the table.
void TBaumMethoden::bayesSystemLoesen(int a, int b, int c)
{
    if (const TBaumSystem* s = systemZu(a, b, c))
        systemLoesen(*s);
}

// The path goes last to match the key, although it is the middle number of the ascending triple.
void TBaumMethoden::pfadSystemLoesen(int a, int b, int pfad)
{
    if (const TBaumSystem* s = systemZu(a, b, pfad))
        systemLoesen(*s);
}

// ---- the choice of the strategy ----

namespace {

// The class of a quantity: a complementary pair counts as its odd member,
// a path as itself.
int klasse(int k) { return k >= 7 && k <= 10 ? k : (k % 2 == 1 ? k : k - 1); }

// The triple as seen by a strategy: the number actually given of each
// class, and the given number of 11..16 (for the rows with any of them).
struct TVorgabe {
    // Indexed by class: when 14 is given, von[13] is 14. A 0 means that no given quantity belongs
    // to the class.
    int von[17] = {};
    // Meant for rows in which a single given number is 11 or above. With two of them it ends up
    // holding the larger, and those rows read g instead.
    int x = 0;
    int g(int kl) const { return von[kl]; }
};

// Classes in ascending order; 0 in the last place stands for any of
// 11, 13 and 15.
struct TFall {
    int k1, k2, k3;
    // The functions in the table are lambdas written inside strategieAusfuehren, which gives them
    // access to the private strategies; they capture nothing, so they convert to this plain
    // pointer.
    void (*loesen)(TBaumMethoden&, const TVorgabe&);
};

} // namespace

// Expects eins, zwei and drei in ascending order. Triples that lie within one tree go straight to
// it, the others are looked up by class; a triple without a row leaves everything unchanged.
void TBaumMethoden::strategieAusfuehren()
{
    const int g[3] = {eins, zwei, drei};
    // As the numbers ascend, testing the largest is enough: with nothing above 10 all three belong
    // to the tree that starts with A.
    const bool baum = drei <= 10;
    // In the same way, a smallest number of at least 7 puts all three into the dual tree.
    const bool dual = eins >= 7;
    // Three paths such as 7, 8, 9 satisfy both flags; testing this one first sends them through
    // the tree that starts with A.
    if (baum) {
        baumZuerstLoesen();
        return;
    }
    if (dual) {
        dualBaumZuerstLoesen();
        return;
    }
    using M = TBaumMethoden;
    using V = TVorgabe;
    // If two given quantities share a branch, a mixed strategy starts there and crosses over with
    // the third. If no branch of either tree holds two, as for 3, 9, 15, an equation or system is
    // needed. Fixed numbers may stand for a class because the partner is known: 2, 4, 13 has the
    // classes 1, 3, 13 and calls mischFallO1Loesen(1, 4, 13). The row for 3, 9, 13 passes 14
    // because 14 and 9 share the B branch.
    static const TFall faelle[] = {
        // two of 1..6 and one of 11..16
        {1, 3, 0, [](M& m, const V& v) { m.mischFallO1Loesen(1, v.g(3), v.x); }},
        {1, 5, 0, [](M& m, const V& v) { m.mischFallU1Loesen(2, 5, v.x); }},
        {3, 5, 11, [](M& m, const V&) { m.gleichungPALoesen(); }},
        {3, 5, 13, [](M& m, const V&) { m.bayesSystemLoesen(3, 5, 13); }},
        {3, 5, 15, [](M& m, const V&) { m.bayesSystemLoesen(3, 5, 15); }},
        // one of 1..6 and two of 11..16
        {1, 11, 13, [](M& m, const V& v) { m.mischFallO2Loesen(11, v.g(13), 1); }},
        {3, 11, 13, [](M& m, const V& v) { m.mischFallO2Loesen(11, v.g(13), 3); }},
        {5, 11, 13, [](M& m, const V& v) { m.mischFallO2Loesen(11, v.g(13), 5); }},
        {1, 11, 15, [](M& m, const V& v) { m.mischFallU2Loesen(12, v.g(15), 1); }},
        {3, 11, 15, [](M& m, const V& v) { m.mischFallU2Loesen(12, v.g(15), 3); }},
        {5, 11, 15, [](M& m, const V& v) { m.mischFallU2Loesen(12, v.g(15), 5); }},
        {1, 13, 15, [](M& m, const V&) { m.gleichungPBLoesen(); }},
        {3, 13, 15, [](M& m, const V&) { m.bayesSystemLoesen(3, 13, 15); }},
        {5, 13, 15, [](M& m, const V&) { m.bayesSystemLoesen(5, 13, 15); }},
        // one of 1..6, a path and one of 11..16
        {1, 7, 0, [](M& m, const V& v) { m.mischFallO1Loesen(1, 7, v.x); }},
        {1, 8, 0, [](M& m, const V& v) { m.mischFallO1Loesen(1, 8, v.x); }},
        {1, 9, 0, [](M& m, const V& v) { m.mischFallU1Loesen(2, 9, v.x); }},
        {1, 10, 0, [](M& m, const V& v) { m.mischFallU1Loesen(2, 10, v.x); }},
        {3, 7, 0, [](M& m, const V& v) { m.mischFallO1Loesen(3, 7, v.x); }},
        {3, 8, 0, [](M& m, const V& v) { m.mischFallO1Loesen(3, 8, v.x); }},
        {3, 9, 11, [](M& m, const V&) { m.mischFallO2Loesen(11, 9, 3); }},
        {3, 9, 13, [](M& m, const V&) { m.mischFallO2Loesen(14, 9, 3); }},
        {3, 9, 15, [](M& m, const V&) { m.pfadSystemLoesen(3, 15, 9); }},
        {3, 10, 11, [](M& m, const V&) { m.mischFallU2Loesen(12, 10, 3); }},
        {3, 10, 13, [](M& m, const V&) { m.pfadSystemLoesen(3, 13, 10); }},
        {3, 10, 15, [](M& m, const V&) { m.mischFallU2Loesen(16, 10, 3); }},
        {5, 7, 11, [](M& m, const V&) { m.mischFallO2Loesen(11, 7, 5); }},
        {5, 7, 13, [](M& m, const V& v) { m.mischFallO2Loesen(v.g(13), 7, 5); }},
        {5, 7, 15, [](M& m, const V&) { m.pfadSystemLoesen(5, 15, 7); }},
        {5, 8, 11, [](M& m, const V&) { m.mischFallU2Loesen(12, 8, 5); }},
        {5, 8, 13, [](M& m, const V&) { m.pfadSystemLoesen(5, 13, 8); }},
        {5, 8, 15, [](M& m, const V& v) { m.mischFallU2Loesen(v.g(15), 8, 5); }},
        {5, 9, 11, [](M& m, const V&) { m.mischFallO2Loesen(11, 9, 5); }},
        {5, 9, 13, [](M& m, const V& v) { m.mischFallO2Loesen(v.g(13), 9, 5); }},
        {5, 9, 15, [](M& m, const V& v) { m.mischFallU1Loesen(5, 9, v.x); }},
        {5, 10, 11, [](M& m, const V&) { m.mischFallU2Loesen(12, 10, 5); }},
        {5, 10, 13, [](M& m, const V& v) { m.mischFallU1Loesen(5, 10, v.x); }},
        {5, 10, 15, [](M& m, const V& v) { m.mischFallU2Loesen(v.g(15), 10, 5); }},
    };
    // Filled from the copy g before a strategy runs, so it still describes the given triple after
    // dreierSetzen has overwritten eins, zwei and drei.
    TVorgabe vorgabe;
    int k[3];
    for (int i = 0; i < 3; ++i) {
        k[i] = klasse(g[i]);
        vorgabe.von[k[i]] = g[i];
        if (g[i] >= 11)
            vorgabe.x = g[i];
    }
    // Given numbers ascend, so do their classes.
    for (const TFall& f : faelle)
        if (f.k1 == k[0] && f.k2 == k[1] && (f.k3 == k[2] || (f.k3 == 0 && k[2] >= 11))) {
            // No triple fits two rows, since a row ending in 0 shares its first two classes with
            // no other row. The order of the table therefore does not matter, and a new row must
            // keep this so.
            f.loesen(*this, vorgabe);
            return;
        }
}
