// The platonic solids: the edge from the given quantity, then every other
// quantity from the edge, each written as a symbolic derivation, and the
// vertex coordinates. The derivations are tables by quantity and solid.

#include "stereometry/platonUnit.h"

#include <cmath>
#include <vector>

#include "space/vektorR3Element.h"
#include "space/vektorR3clss.h"
#include "view3d/dreiDGeometrie.h"

// Solves a platonic solid from one entered quantity and draws it. Reading the grid fixes the given
// quantity, loesen turns it into the edge and then walks through the remaining quantities, writing
// each derivation as it goes. The grid output and the drawing afterwards use the values this
// leaves behind. Text and formula sit side by side in tables whose rows follow TPlatonGroesse and
// whose columns follow TPlatonArt, so both enums and the tables must keep the same order. The
// drawing can also run without a solved problem, with a sample edge, when muster is set.
TPlatonMethoden* platonMethoden = nullptr;

namespace {

using G = TPlatonGroesse;
using A = TPlatonArt;

// The position of a name is the numeric value of its TPlatonGroesse: the index of the row that was
// filled in is cast straight to that enum. Inserting or reordering a name here without changing
// the enum would assign the input to the wrong quantity.
constexpr const char* platonZeilen[] = {
    "Seite a",           "Körperhöhe h",        "Seitenhöhe k",
    "Seitenfläche F",    "Oberfläche O",        "Volumen V",
    "Radius Innenkugel i", "Radius Außenkugel r", "Radius Kantenkugel u",
    "Neigungswinkel alpha°", "Flächenwinkel beta°"};

// Indexed by nr(platonArt), like the columns of all the tables below.
constexpr const char* solidNamen[] = {"Tetraeder", "Hexaeder", "Oktaeder", "Dodekaeder", "Ikosaeder"};

// The lines of a derivation and the value it gives.
struct Herleitung {
    // Holds bare pointers, which stay valid when a vector is copied because they point to string
    // literals. Text built at run time must not be stored here.
    std::vector<const char*> zeilen;
    // A plain function pointer, so a table entry can only be a lambda without captures. The
    // argument is the edge in ausSeiteTabelle, the given quantity in seiteAusTabelle, and is
    // ignored in winkelTabelle.
    long double (*wert)(long double);
};

// Takes long double, so that calls with whole numbers such as w(6) convert to it and pick the long
// double overload of std::sqrt instead of calculating in double.
long double w(long double x)
{
    return std::sqrt(x);
}

// The table lambdas read s3 and s5 when they are called, not when the tables are built.
const long double s3 = std::sqrt(3.0L);
const long double s5 = std::sqrt(5.0L);

// ---- the quantities from the edge a: [quantity h .. u][solid] ----

const std::vector<const char*> kDreieck = {"Es gilt k^2+(a/2)^2=a^2 bzw. k^2=3/4*a^2 bzw.", "k=a/2*sqrt(3)"};
// Shared by the solids with triangular faces. The tables copy these vectors while they are being
// initialised, and objects in one source file are initialised from top to bottom, so the shared
// vectors have to stay above the tables.
const std::vector<const char*> fDreieck = {"Es gilt F=a/2*k=a/2*a/2*sqrt(3) bzw.", "F=a^2/4*sqrt(3)"};

// Each cell pairs the text with the formula that produces the number, and nothing compares the
// two, so both must be changed together. Adjacent literals without a comma form a single output
// line, so a lost comma silently merges two lines. Example: the tetrahedron with a=3 gives
// h=3/3*sqrt(6)=2.449, i=3/12*sqrt(6)=0.612 and r=3/4*sqrt(6)=1.837, and i+r is h again. For the
// dodecahedron with a=1, V=(7*sqrt(5)+15)/4=7.663, the last line of its text with the factors
// reordered.
const Herleitung ausSeiteTabelle[8][5] = {
    // h
    {{{"Da die Körperhöhe eine Seitenhöhe im Verhältnis 2:1 teilt (der Fußpunkt einer Körperhöhe ist der "
       "Schwerpunkt eines Seitendreiecks),",
       "folgt h^2+(k/3)^2=k^2 bzw. h^2=8/9*k^2=8/9*3/4*a^2 bzw. h^2=2/3*a^2 bzw.", "h=a/3*sqrt(6)"},
      [](long double a) { return a / 3 * w(6); }},
     {{"h=a"}, [](long double a) { return a; }},
     {{"Es gilt (h/2)^2=k^2-(a/2)^2=3/4*a^2-a^2/4=a^2/2", "Also: h^2/4=a^2/2 bzw. h^2=2*a^2 bzw.", "h=a*sqrt(2)"},
      [](long double a) { return a * w(2); }},
     {{"Es gilt h=2*i", "Also h=a/10*sqrt(250+110*sqrt(5)) - siehe Berechnung des Radius der Innenkugel"},
      [](long double a) { return a / 10 * w(250 + 110 * s5); }},
     {{"Die Körperhöhe h ist der Abstand von zwei sich gegenüberliegenden Eckpunkten, also h=2*r",
       "h=a/2*sqrt(10+2*sqrt(5))"},
      [](long double a) { return a / 2 * w(10 + 2 * s5); }}},
    // k
    {{kDreieck, [](long double a) { return a / 2 * s3; }},
     {{"k=a"}, [](long double a) { return a; }},
     {kDreieck, [](long double a) { return a / 2 * s3; }},
     {{"Betrachtet wird im Fünfeck ein Dreieck aus der Höhe k, der Diagonale d und der Seite a/2",
       "Dann gilt k^2+(a/2)^2=d^2 (1)",
       "Ohne Beweis sei mitgeteilt, dass (d-a):a=a:d (2 ähnliche Teildreiecke innerhalb des Fünfecks)",
       "Daraus folgt d=a/2*(1+sqrt(5))",
       "Setzt man diesen Term in (1) ein, so folgt k^2+a^2/4=a^2/4*(1+sqrt(5))^2 bzw. k^2=a^2/4*(5+2*sqrt(5))",
       "Also: k=a/2*sqrt(5+2*sqrt(5))",
       "Alternative: k=t+x, wobei t der Radius des Fünfeckumkreises und x der Radius des Fünfeckinkreises ist",
       "Es gilt sin(36°)=(a/2)/t und tan(36°)=(a/2)/x", "Daraus folgt k=a/2*(1/sin(36°)+1/tan(36°))"},
      [](long double a) { return a / 2 * w(5 + 2 * s5); }},
     {kDreieck, [](long double a) { return a / 2 * s3; }}},
    // F
    {{fDreieck, [](long double a) { return a * a / 4 * s3; }},
     {{"F=a^2"}, [](long double a) { return a * a; }},
     {fDreieck, [](long double a) { return a * a / 4 * s3; }},
     {{"Ein Fünfeck wird in kongruente Dreiecke zerlegt", "Es gilt F=5*a/2*S1K - siehe Musterzeichnung -",
       "Da (S1K)^2=u^2-i^2 - man beachte, dass Dreieck MKS1 rechtwinklig ist -, folgt:",
       "S1K=sqrt(a^2/16*(3+sqrt(5))^2-a^2/400*(250+110*sqrt(5)))",
       "S1K=sqrt(a^2/400*(25*(14+6*sqrt(5))-250-110*sqrt(5)))", "S1K=sqrt(a^2/400*(100+40*sqrt(5)))",
       "S1K=sqrt(a^2/100*(25+10*sqrt(5)))=a/10*sqrt(25+10*sqrt(5))", "Also F=a^2/4*sqrt(25+10*sqrt(5))"},
      [](long double a) { return a * a / 4 * w(25 + 10 * s5); }},
     {fDreieck, [](long double a) { return a * a / 4 * s3; }}},
    // O
    {{{"Es gilt O=4*F=4*a^2/4*sqrt(3) bzw.", "O=a^2*sqrt(3)"}, [](long double a) { return a * a * s3; }},
     {{"O=6*a^2"}, [](long double a) { return 6 * a * a; }},
     {{"Es gilt O=8*F=8*a^2/4*sqrt(3) bzw.", "O=2*a^2*sqrt(3)"}, [](long double a) { return 2 * a * a * s3; }},
     {{"Es gilt O=12*F=12*a^2/4*sqrt(25+10*sqrt(5))", "O=3*a^2*sqrt(25+10*sqrt(5))"},
      [](long double a) { return 3 * a * a * w(25 + 10 * s5); }},
     {{"Es gilt O=20*F=20*a^2/4*sqrt(3) bzw.", "O=5*a^2*sqrt(3)"}, [](long double a) { return 5 * a * a * s3; }}},
    // V
    {{{"Es gilt V=1/3*G*h=1/3*a^2/4*sqrt(3)*a/3*sqrt(6) bzw.", "V=a^3/12*sqrt(2)"},
      [](long double a) { return a * a * a / 12 * w(2); }},
     {{"V=a^3"}, [](long double a) { return a * a * a; }},
     {{"Das Oktaeder besteht aus 2 Pyramiden mit der Grundfläche (a^2) und der halben Körperhöhe als "
       "Pyramidenhöhe zerlegt werden",
       "Es gilt V=2*1/3*G*h/2=1/3*G*h=1/3*a^2*a*sqrt(2) bzw.", "V=a^3/3*sqrt(2)"},
      [](long double a) { return a * a * a / 3 * w(2); }},
     {{"Das Dodekaeder kann in 12 Pyramiden mit einem Fünfeck als Grundfläche und dem Innenkugelradius als "
       "Pyramidenhöhe zerlegt werden",
       "V=12*1/3*G*i=4*a^2/4*sqrt(25+10*sqrt(5))*a/20*sqrt(250+110*sqrt(5))",
       "(Siehe Berechnung des Radius der Innenkugel)", "V=a^3/20*sqrt((25+10*sqrt(5))*(250+110*sqrt(5)))",
       "V=a^3/20*sqrt(25*(470+210*sqrt(5)))", "V=a^3/4*sqrt(470+210*sqrt(5))", "V=a^3/4*sqrt((15+7*sqrt(5))^2)",
       "V=a^3/4*(15+7*sqrt(5))"},
      [](long double a) { return (s5 * 7 + 15) * a * a * a / 4; }},
     {{"Das Ikosaeder kann in 20 Pyramiden mit einem Dreieck als Grundfläche und dem Innenkugelradius als "
       "Pyramidenhöhe zerlegt werden",
       "V=20*1/3*G*h/2=20/3*a*k/2*r/2=20/3*(a^2/4*sqrt(3))*a/12*sqrt(3)*(3+sqrt(5))",
       "Es folgt V=5/12*a^3*(3+sqrt(5))"},
      [](long double a) { return (s5 * 5 + 15) * a * a * a / 12; }}},
    // i
    {{{"Da der Mittelpunkt die Körperhöhe im Verhältnis 3:1 teilt, gilt i=1/4*h=1/4*a/3*sqrt(6) bzw.",
       "i=a/12*sqrt(6)"},
      [](long double a) { return a / 12 * w(6); }},
     {{"i=a/2"}, [](long double a) { return a / 2; }},
     {{"Betrachtet wird ein Dreieck aus h/2, a/2 und k. Dann steht i senkrecht auf k und ist somit Höhe in "
       "diesem Dreieck",
       "Der Flächeninhalt A dieses Dreiecks lässt sich auf 2 Arten bestimmen: A=(h/2*a/2)/2 und A=k*i/2",
       "Gleichsetzen ergibt (h/2*a/2)/2=k*i/2",
       "Daraus folgt i=a*h/(4*k)=a*a*sqrt(2)/(4*a/2*sqrt(3))=a*sqrt(2)/(2*sqrt(3)) bzw.", "i=a/6*sqrt(6)"},
      [](long double a) { return a / 6 * w(6); }},
     {{"Es gilt i^2+z^2=r^2 (1) (Dreieck MS1E17 in der Musterzeichnung, z=S1E17 Radius des Umkreises eines "
       "regelmäßigen Fünfecks)",
       "Da z=a/10*sqrt(10*(5+sqrt(5))) und r=a/4*sqrt(3)*(1+sqrt(5)) folgt",
       "i^2=a^2/16*3*(1+sqrt(5))^2-a^2/10*(5+sqrt(5))", "i^2=a^2/16*(18+6*sqrt(5))-a^2/10*(5+sqrt(5))",
       "i^2=a^2/400*(450+150*sqrt(5)-200-40*sqrt(5))", "Also: i=a/20*sqrt(250+110*sqrt(5))"},
      [](long double a) { return a / 20 * w(250 + 110 * s5); }},
     {{"Es gilt i^2=u^2-(1/3*k)^2 (Dreieck MK1S in der Musterzeichnung - man beachte, dass die Seitenhöhe k "
       "durch S im Verhältnis 3:1 geteilt wird)",
       "Da u=a/4*(1+sqrt(5)) - siehe Bestimmung des Radius der Kantenkugel -, folgt "
       "i^2=a^2/16*(1+sqrt(5))^2-1/9*3/4*a^2",
       "i^2=a^2/16*(6+2*sqrt(5))-a^2/12", "i^2=a^2/144*(54+18*sqrt(5)-12)=a^2/144*3*(14+6*sqrt(5))",
       "i^2=a^2/144*3*(3+sqrt(5))^2", "Es folgt i=a/12*sqrt(3)*(3+sqrt(5))"},
      [](long double a) { return s3 * (s5 + 3) * a / 12; }}},
    // r
    {{{"Da der Mittelpunkt die Körperhöhe im Verhältnis 3:1 teilt, gilt r=3/4*h=3/4*a/3*sqrt(6) bzw.",
       "r=a/4*sqrt(6)"},
      [](long double a) { return a / 4 * w(6); }},
     {{"Der Radius r der Außenkugel ist gleich der halben Länge der Raumdiagonalen",
       "Für die Raumdiagonale m gilt m^2=d^2+a^2, wobei d eine Flächendiagonale ist und d^2=a^2+a^2",
       "Es folgt m^2=3*a^2 und m=a*sqrt(3)", "Also r=a/2*sqrt(3)"},
      [](long double a) { return a / 2 * s3; }},
     {{"Der Außenradius entspricht der halben Körperlänge: r=h/2 bzw.", "r=a/2*sqrt(2)"},
      [](long double a) { return a / 2 * w(2); }},
     {{"Es gilt r^2=u^2+(a/2)^2 (Dreieck ME17K in der Musterzeichnung)",
       "Da u=a/4*(3+sqrt(5)) - siehe nachfolgende Bestimmung des Radius der Kantenkugel -, folgt "
       "r^2=a^2/16*(3+sqrt(5))^2+4*a^2/16",
       "Daraus folgt r^2=a^2/16*(9+6*sqrt(5)+5+4)=a^2/16*3*(6+2*sqrt(5))=a^2/16*3*(1+sqrt(5))^2",
       "r=a/4*sqrt(3)*(1+sqrt(5))"},
      [](long double a) { return a / 4 * s3 * (s5 + 1); }},
     {{"Es gilt r^2=u^2+(a/2)^2 (Dreieck ME3K1 in der Musterzeichnung)",
       "Da u=a/4*(1+sqrt(5)) - siehe nachfolgende Bestimmung des Radius der Kantenkugel -, folgt "
       "r^2=a^2/16*(1+sqrt(5))^2+4*a^2/16",
       "Daraus folgt r^2=a^2/16*(1+2*sqrt(5)+5+4)", "Also r=a/4*sqrt(10+2*sqrt(5))"},
      [](long double a) { return a / 4 * w(10 + 2 * s5); }}},
    // u
    {{{"Der Kantenradius ist der Abstand des Körpermittelpunktes von der Mitte einer Seite",
       "Es gilt r^2=u^2+(a/2)^2. Da r=a/4*sqrt(6) folgt 3/8*a^2=u^2+a^2/4 bzw.", "u=a/4*sqrt(2)"},
      [](long double a) { return a / 4 * w(2); }},
     {{"u=a/2*sqrt(2)"}, [](long double a) { return a / 2 * w(2); }},
     {{"Der Kantenradius ist der Abstand des Körpermittelpunktes von der Mitte einer Seite", "Also: u=a/2"},
      [](long double a) { return a / 2; }},
     {{"Bezeichnungen siehe Zeichnung. Sei R Mittelpunkt von E15 und E19 und H der Fußpunkt des Lotes von E19 "
       "auf MK",
       "Dann gilt im Dreieck HKE19 u^2+(u-a/2)^2=k^2, wobei u=E19H=MR, HK=MK-MH=MK-RE19=u-a/2 und E19K=k",
       "Also u^2+u^2-u*a+a^2/4=a^2/4*(5+2*sqrt(5)) bzw. u^2-a/2*u-a^2/4*(2+sqrt(5))=0",
       "Die quadratische Gleichung ergibt u=a/4+a/4*sqrt(9+4*sqrt(5))=a/4+a/4*sqrt((2+sqrt(5))^2)",
       "Also u=a/4*(3+sqrt(5))"},
      [](long double a) { return a / 4 * (s5 + 3); }},
     {{"Bezeichnungen siehe Zeichnung. Sei R Mittelpunkt von E4 und E10 und H der Fußpunkt des Lotes von E10 "
       "auf MK1",
       "Dann gilt im Dreieck HK1E10 u^2+(u-a/2)^2=k^2, wobei u=E10H=MR, HK1=MK1-MH=MK1-RE10=u-a/2 und E10K1=k",
       "Also u^2+u^2-u*a+a^2/4=3/4*a^2, also 2*u^2-a*u-a^2/2=0 bzw. u^2-a/2*u-a^2/4=0",
       "Die quadratische Gleichung ergibt u=a/4*(1+sqrt(5))"},
      [](long double a) { return (s5 + 1) * a / 4; }}},
};

// ---- the edge from the given quantity: [quantity h .. u][solid] ----
// Dodecahedron and icosahedron first write the lines of the quantity's
// derivation from a (the table above), then their line "Umstellung ...".

const std::vector<const char*> hoeheTetraeder = {
    "Jede Körperhöhe h steht senkrecht auf dem Schwerpunkt S einer Dreiecksfläche. Da S die Seitenhalbierende "
    "(=Seitenhöhe) im Verhältnis 2:1 teilt, folgt: h^2+(k/3)^2=k^2 (1)",
    "Weiterhin gilt k^2+(a/2)^2=a^2 (2). Löst man (2) nach k auf und setzt den Term in (1) ein, so folgt: "
    "h^2+a^2/12=3/4*a^2"};
// Used for the tetrahedron and the octahedron only. The icosahedron has the same triangular face,
// but berechneSeite writes its derivation from a first, so its cell holds just the rearranged
// line.
const std::vector<const char*> kAusDreieck = {"Es gilt k^2+(a/2)^2=a^2 bzw. k^2=3/4*a^2 bzw. k=a/2*sqrt(3)",
                                              "Daraus folgt a=2*k/sqrt(3)"};
// Turns F=a^2/4*sqrt(3) round. With F=sqrt(3) the root is taken of 4*F/sqrt(3)=4, which gives a=2.
const std::vector<const char*> fAusDreieck = {
    "Es gilt F=a*k/2 (1) und k^2+(a/2)^2=a^2 (2). Löst man (2) nach k auf und setzt den Term in (1) ein, so "
    "erhält man F=a^2/4*sqrt(3)",
    "Daraus folgt a=sqrt(4*F/sqrt(3))"};
// Opening line for the two tetrahedron cells i and r, where it is placed in front of
// hoeheTetraeder by verbunden.
const char* const mittelpunktTetraeder =
    "Der Mittelpunkt M ist der Schnittpunkt der Körperhöhen. M teilt die Körperhöhen im Verhältnis 3:1.";

// Takes the first list by value, so the shared lines passed in stay unchanged and only the copy
// grows. Nested calls join three parts, as in the tetrahedron cells for i and r.
std::vector<const char*> verbunden(std::vector<const char*> a, const std::vector<const char*>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every cell is the inverse of the cell at the same place in ausSeiteTabelle, and the two must be
// changed as a pair. A mismatch would hardly be noticed, because the given quantity keeps its
// entered value and is not calculated again from the edge. Example: the octahedron with
// h=2*sqrt(2) gives a=2, and a*sqrt(2) leads back to h. Areas need a square root and volumes a
// cube root, so the input has to be positive: for negative arguments std::sqrt and std::pow with
// exponent 1/3 return NaN.
const Herleitung seiteAusTabelle[8][5] = {
    // h
    {{verbunden(hoeheTetraeder, {"Daraus folgt a=h/2*sqrt(6)"}), [](long double h) { return h / 2 * w(6); }},
     {{"a=h"}, [](long double h) { return h; }},
     {{"Es gilt (h/2)^2+(a/2)^2=k^2 (1) und k^2+(a/2)^2=a^2 (2)",
       "Löst man (2) nach k^2 auf und setzt den Term in (1) ein, so folgt (h/2)^2+(a/2)^2=3/4*a^2 bzw. "
       "h^2/4=a^2/2 bzw. h=a*sqrt(2)",
       "Es folgt a=h/sqrt(2)"},
      [](long double h) { return h / w(2); }},
     {{"Umstellung ergibt: a=10*h/sqrt(250+110*sqrt(5))"}, [](long double h) { return 10 * h / w(250 + 110 * s5); }},
     {{"Umstellung ergibt: a=2*h/sqrt(10+2*sqrt(5))"}, [](long double h) { return 2 * h / w(10 + 2 * s5); }}},
    // k
    {{kAusDreieck, [](long double k) { return 2 * k / s3; }},
     {{"a=k"}, [](long double k) { return k; }},
     {kAusDreieck, [](long double k) { return 2 * k / s3; }},
     {{"Umstellung ergibt: a=2*k/sqrt(5+2*sqrt(5))"}, [](long double k) { return 2 * k / w(5 + 2 * s5); }},
     {{"Umstellung ergibt: a=2*k/sqrt(3)"}, [](long double k) { return 2 * k / s3; }}},
    // F
    {{fAusDreieck, [](long double f) { return w(4 * f / s3); }},
     {{"a=sqrt(F)"}, [](long double f) { return w(f); }},
     {fAusDreieck, [](long double f) { return w(4 * f / s3); }},
     {{"Umstellung ergibt: a=sqrt(4*F/sqrt(25+10*sqrt(5)))"},
      [](long double f) { return w(4 * f / w(25 + 10 * s5)); }},
     {{"Umstellung ergibt: a=sqrt(4*F/sqrt(3))"}, [](long double f) { return w(4 * f / s3); }}},
    // O
    {{{"Es gilt O=4*a*k/2 (1) und k^2+(a/2)^2=a^2 (2). Löst man (2) nach k auf und setzt den Term in (1) ein, "
       "so erhält man O=4*a^2/4*sqrt(3)",
       "Daraus folgt a=sqrt(O/sqrt(3))"},
      [](long double o) { return w(o / s3); }},
     {{"a=sqrt(O/6)"}, [](long double o) { return w(o / 6); }},
     {{"Es gilt O=8*a*k/2 (1) und k^2+(a/2)^2=a^2 (2). Löst man (2) nach k auf und setzt den Term in (1) ein, "
       "so erhält man O=8*a^2/4*sqrt(3)",
       "a=sqrt(O/(2*sqrt(3)))"},
      [](long double o) { return w(o / (2 * s3)); }},
     {{"Umstellung ergibt: a=sqrt(O/(3*sqrt(25+10*sqrt(5))))"},
      [](long double o) { return w(o / (3 * w(25 + 10 * s5))); }},
     {{"Umstellung ergibt: a=sqrt(O/(5*sqrt(3)))"}, [](long double o) { return w(o / (5 * s3)); }}},
    // V
    {{{"Es gilt V=1/3*G*h=1/3*a*k/2*h (1)",
       "Jede Körperhöhe h steht senkrecht auf dem Schwerpunkt S einer Dreiecksfläche. Da S die "
       "Seitenhalbierende (=Seitenhöhe) im Verhältnis 2:1 teilt, folgt: h^2+(k/3)^2=k^2 (2)",
       "Weiterhin gilt k^2+(a/2)^2=a^2 (3). Löst man (3) nach k auf (k=a/2*sqrt(3)) und setzt den Term in (2) "
       "ein, so folgt: h^2+a^2/12=3/4*a^2",
       "Daraus ergibt sich h=2*a/sqrt(6). k und h in (1) eingesetzt ergeben "
       "V=1/3*a*a/4*sqrt(3)*2*a/sqrt(6)=a^3/12*sqrt(2)",
       "Es folgt a=(12*V/sqrt(2))^(1/3)"},
      [](long double v) { return std::pow(12 * v / w(2), 1.0L / 3); }},
     {{"a=V^(1/3)"}, [](long double v) { return std::pow(v, 1.0L / 3); }},
     {{"Es gilt V=2*1/3*a^2*h/2=1/3*a^2*h (1)",
       "Weiterhin gilt h^2+(a/2)^2=k^2 (2) und k^2+(a/2)^2=a^2 (3). Löst man (3) nach k^2 auf und setzt den "
       "Term in (2) ein, so folgt h^2=2*a^2",
       "h in (1) eingesetzt ergibt V=1/3*a^2*a*sqrt(2)=a^3/3*sqrt(2)", "Es folgt a=(3*V/sqrt(2))^(1/3)"},
      [](long double v) { return std::pow(3 * v / w(2), 1.0L / 3); }},
     {{"Umstellung ergibt: a=(4*V/(15+7*sqrt(5)))^(1/3)"},
      [](long double v) { return std::pow(4 * v / (15 + 7 * s5), 1.0L / 3); }},
     {{"Umstellung ergibt: a=(12/5*V/(3+sqrt(5)))^(1/3)"},
      [](long double v) { return std::pow(2.4L * v / (3 + s5), 1.0L / 3); }}},
    // i
    {{verbunden(verbunden({mittelpunktTetraeder}, hoeheTetraeder),
                {"bzw. h=a/3*sqrt(6)",
                 "Wegen des Teilungsverhältnisses 3:1 folgt i=1/4*h=a/12*sqrt(6) - i ist das untere Stück einer "
                 "Körperhöhe",
                 "Es folgt a=12*i/sqrt(6)"}),
      [](long double i) { return 12 * i / w(6); }},
     {{"a=2*i"}, [](long double i) { return 2 * i; }},
     {{"Betrachtet wird ein Dreieck aus h/2, a/2 und k. Dann steht i senkrecht auf k und ist somit Höhe in "
       "diesem Dreieck",
       "Der Flächeninhalt A dieses Dreiecks lässt sich auf 2 Arten bestimmen: A=(h/2*a/2)/2 und A=k*i/2",
       "Gleichsetzen ergibt (h/2*a/2)/2=k*i/2", "Daraus folgt i=a*h/(4*k) (1)",
       "Weiterhin gilt h^2+(a/2)^2=k^2 (2) und k^2+(a/2)^2=a^2 (3). Löst man (3) nach k auf (k=a/2*sqrt(3)) und "
       "setzt den Term in (2) ein, so folgt h=a*sqrt(2)",
       "Die Terme für h und k in (1) eingesetzt ergeben: i=a*a*sqrt(2)/(4*a/2*sqrt(3))=a/6*sqrt(6)",
       "Es folgt a=6*i/sqrt(6)"},
      [](long double i) { return 6 * i / w(6); }},
     {{"Umstellung ergibt: a=20*i/(sqrt(250+110*sqrt(5)))"},
      [](long double i) { return 20 * i / w(250 + 110 * s5); }},
     {{"Umstellung ergibt: a=12*i/(sqrt(3)*(3+sqrt(5)))"}, [](long double i) { return 12 * i / (s3 * (s5 + 3)); }}},
    // r
    {{verbunden(verbunden({mittelpunktTetraeder}, hoeheTetraeder),
                {"bzw. h=a/3*sqrt(6)",
                 "Wegen des Teilungsverhältnisses 3:1 folgt r=3/4*h=a/4*sqrt(6) - r ist das obere Stück einer "
                 "Körperhöhe",
                 "Also gilt a=4*r/sqrt(6)"}),
      [](long double r) { return 4 * r / w(6); }},
     {{"a=2*r/sqrt(3)"}, [](long double r) { return 2 * r / s3; }},
     {{"Es gilt r=h/2 (1)",
       "Weiterhin gilt h^2+(a/2)^2=k^2 (2) und k^2+(a/2)^2=a^2 (3). Löst man (3) nach k auf (k=a/2*sqrt(3)) und "
       "setzt den Term in (2) ein, so folgt h=a*sqrt(2)",
       "Setzt man diesen Term in (1) ein, so erhält man r=a/2*sqrt(2)", "Es folgt a=2*r/sqrt(2)"},
      [](long double r) { return 2 * r / w(2); }},
     {{"Umstellung ergibt: a=4*r/(sqrt(3)*(1+sqrt(5)))"}, [](long double r) { return 4 * r / (s3 * (s5 + 1)); }},
     {{"Umstellung ergibt: a=4*r/sqrt(10+2*sqrt(5))"}, [](long double r) { return 4 * r / w(10 + 2 * s5); }}},
    // u
    {{{"Die Kantenkugel verläuft durch alle Kantenmitten. Dann gilt für den Radius u der Kantenkugel "
       "r^2=u^2+(a/2)^2",
       "Mit r=a/4*sqrt(6) folgt u^2=6/16*a^2-a^2/4=a^2/8, also u=a/sqrt(8)", "a=4*u/sqrt(2)"},
      [](long double u) { return 4 * u / w(2); }},
     {{"a=2*u/sqrt(2)"}, [](long double u) { return 2 * u / w(2); }},
     {{"Der Kantenradius u ist der Abstand des Körpermittelpunktes von der Mitte einer Seite, also u=a/2",
       "Es folgt a=2*u"},
      [](long double u) { return 2 * u; }},
     {{"Umstellung ergibt: a=4*u/(3+sqrt(5))"}, [](long double u) { return 4 * u / (s5 + 3); }},
     {{"Umstellung ergibt: a=4*u/(1+sqrt(5))"}, [](long double u) { return 4 * u / (s5 + 1); }}},
};

// ---- the angles: [alpha, beta][solid] (the argument is not used) ----

long double grad(long double bogen)
{
    return bogen * 180 / stereometriePi;
}

// Row 0 is alpha, the angle between an edge and a face or a neighbouring edge, row 1 is beta, the
// angle between two faces. Neither depends on the size of the solid, so the lambdas leave their
// parameter unnamed. Exact results are entered as constants: 1/4*(1-sqrt(5)) is the cosine of 108
// degrees. The negative cosines of the dodecahedron and icosahedron give obtuse angles, beta being
// about 116.57 and 138.19. Where the text offers a second form without proof, the code calculates
// with that one.
const Herleitung winkelTabelle[2][5] = {
    {{{"Es gilt cos(alpha)=2/3*k/a=2/3*a/2*sqrt(3)/a=sqrt(3)/3 (Dreieck ASH)", "Also alpha=arccos(sqrt(3)/3)"},
      [](long double) { return grad(std::acos(s3 / 3)); }},
     {{"alpha=90°"}, [](long double) { return 90.0L; }},
     {{"Es gilt cos(alpha)=(a/2*sqrt(2))/a=sqrt(2)/2", "Also alpha=arccos(sqrt(2)/2)=45°"},
      [](long double) { return 45.0L; }},
     {{"Koordinaten von Punkten der Musterzeichnung: E19(0;-h;s+h), E15(s;-s;s), K((-2*s-h)/2,s/2,(s+h)/2) mit "
       "h=a/2, s=a/(sqrt(5)-1) und K Mittelpunkt von E14E17",
       "Vektor v(E19E15)=(s;-s+h;-h), Vektor(E19K)=((-2*s-h)/2;s/2+h;-(s+h)/2)",
       "cos(alpha)=v(E19E15)*v(E19K)/(a*Länge(v(E19K)))=(-1,5*s^2-0,5*h*s+1,5*h^2)/(a*sqrt(1,5*s^2+2,5*h*s+1,5*h^2))",
       "cos(alpha)=(-0,25*a^2*(1+sqrt(5)))/(0,5*a^2*sqrt(5+2*sqrt(5)))=-0,5*sqrt(6+2*sqrt(5))/sqrt(5+2*sqrt(5))",
       "cos(alpha)=-1/2*sqrt(2*(5-sqrt(5))/5)", "Also: alpha=arccos(-sqrt((5-sqrt(5))/10))"},
      [](long double) { return grad(std::acos(-w((5 - s5) / 10))); }},
     {{"Koordinaten von Punkten der Musterzeichnung: E1(0;h;s), E3(0;-h;s), E9(h,s,0) mit h=a/2 und "
       "s=a/(sqrt(5)-1)",
       "Vektor v(E1E3)=(0;-2*h;0), Vektor v(E1E9)=(h;s-h;-s)",
       "cos(alpha)=v(E1E3)*v(E1E9)/(a*a)=(0-2*h*(s-h)+0)/a^2=(-2*h*s+2*h^2)/a^2=(-a^2/(sqrt(5)-1)+a^2/2)/a^2=-1/"
       "(sqrt(5)-1)+1/2",
       "cos(alpha)=-(sqrt(5)+1)/4+1/2=1/4*(1-sqrt(5))", "Also alpha=arccos(1/4*(1-sqrt(5)))"},
      [](long double) { return 108.0L; }}},
    {{{"Es gilt cos(beta)=1/3*k/k (Dreieck SEH)", "Also beta=arccos(1/3)"},
      [](long double) { return grad(std::acos(1.0L / 3)); }},
     {{"beta=90°"}, [](long double) { return 90.0L; }},
     {{"Es gilt cos(beta/2)=(a/2)/k=(a/2)/(a/2*sqrt(3))=1/sqrt(3)", "Also: beta=2*arccos(1/sqrt(3))"},
      [](long double) { return grad(2 * std::acos(1 / s3)); }},
     {{"Es gilt sin(beta/2)=i/u (Dreieck MKS1 - man beachte, dass bei S1 ein rechter Winkel ist)",
       "Also sin(beta/2)=a/20*sqrt(250+110*sqrt(5))/(a/4*(3+sqrt(5))). Erweitern mit 3-sqrt(5) ergibt:",
       "sin(beta/2)=1/20*sqrt(250+110*sqrt(5))*sqrt((3-sqrt(5))^2)",
       "sin(beta/2)=1/20*sqrt((250+110*sqrt(5))*(14-6*sqrt(5)))", "sin(beta/2)=1/20*sqrt(200+40*sqrt(5))",
       "Also: beta=2*arcsin(1/10*sqrt(50+10*sqrt(5)))", "Ohne Beweis: beta=arccos(-1/5*sqrt(5))"},
      [](long double) { return grad(std::acos(-0.2L * s5)); }},
     {{"Es gilt cos(beta/2)=(1/3*k)/u (Dreieck MSK1 - man beachte, dass bei S ein rechter Winkel ist)",
       "Also cos(beta/2)=1/6*a*sqrt(3)/(a/4*(1+sqrt(5)))=2/3*sqrt(3)*(1-sqrt(5))/(1-5)=1/6*(sqrt(15)-sqrt(3)) - "
       "Erweitern mit 1-sqrt(5)",
       "Also beta=2*arccos(1/6*(sqrt(15)-sqrt(3)))", "Ohne Beweis: beta=arccos(-1/3*sqrt(5))"},
      [](long double) { return grad(std::acos(-1.0L / 3 * s5)); }}},
};

// ---- the vertex texts ----

struct Eckpunkte {
    const char* titel;
    const char* bezeichnung;
    std::vector<const char*> zeilen;
};

// The numbering here is also the one the drawing relies on: GroessenZeichnenInit picks vertices by
// number for its auxiliary lines. The short forms can be checked through an edge: in the
// dodecahedron E19 and E20 differ only in y, by 2*h=a. In the tetrahedron the base lies at -s1 and
// the tip at 3*s1, which is the 3:1 division of the height by the centre.
const Eckpunkte eckpunkteTabelle[5] = {
    {"Koordinaten der Eckpunkte E1 bis E4 eines Tetraeders mit dem Mittelpunkt (0/0/0)",
     "Bezeichnung: h=a/2; s=a/3*sqrt(3); s1=a/12*sqrt(6)",
     {"E1:(-h,-s/2,-s1)", "E2:(h,-s/2,-s1)", "E3:(0,s,-s1)", "E4:(0,0,3*s1)"}},
    {"Koordinaten der Eckpunkte E1 bis E8 eines Hexaeders mit dem Mittelpunkt (0/0/0)",
     "Bezeichnung: h=a/2",
     {"E1(-h,-h,-h)", "E2(-h,-h,h)", "E3(-h,h,-h)", "E4(-h,h,h)", "E5(h,-h,-h)", "E6(h,-h,h)", "E7(h,h,-h)",
      "E8(h,h,h)"}},
    {"Koordinaten der Eckpunkte E1 bis E6 eines Oktaeders mit dem Mittelpunkt (0/0/0)",
     "Bezeichnung: h=a/2; s=a/sqrt(2)",
     {"E1:(-h,-h,0)", "E2:(-h,h,0)", "E3:(h,-h,0)", "E4:(h,h,0)", "E5:(0,0,s)", "E6:(0,0,-s)"}},
    {"Koordinaten der Eckpunkte E1 bis E20 eines Dodekaeders mit dem Mittelpunkt (0/0/0)",
     "Bezeichnung: h=a/2; s=a/(sqrt(5)-1)",
     {"E1:(0,-h,-(s+h))", "E2:(0,h,-(s+h))", "E3:(s,-s,-s)", "E4:(s,s,-s)", "E5:(-s,s,-s)", "E6:(-s,-s,-s)",
      "E7:(s+h,0,-h)", "E8:(-(s+h),0,-h)", "E9:(h,s+h,0)", "E10:(-h,s+h,0)", "E11:(-h,-(s+h),0)",
      "E12:(h,-(s+h),0)", "E13:(s+h,0,h)", "E14:(-(s+h),0,h)", "E15:(s,-s,s)", "E16:(s,s,s)", "E17:(-s,s,s)",
      "E18:(-s,-s,s)", "E19:(0,-h,s+h)", "E20:(0,h,s+h)"}},
    {"Koordinaten der Eckpunkte E1 bis E12 eines Ikosaeders mit dem Mittelpunkt (0/0/0)",
     "Bezeichnung: h=a/2; s=a/(sqrt(5)-1)",
     {"E1:(0/h/s)", "E2:(0/h/-s)", "E3:(0/-h/s)", "E4:(0/-h/-s)", "E5:(s/0/h)", "E6:(s/0/-h)", "E7:(-s/0/h)",
      "E8:(-s/0/-h)", "E9:(h/s/0)", "E10:(h/-s/0)", "E11:(-h/s/0)", "E12:(-h/-s/0)"}},
};

// Gives the column of a solid. All tables with five entries depend on the enum running from
// Tetraeder to Ikosaeder without gaps, starting at 0.
std::size_t nr(TPlatonArt art)
{
    return static_cast<std::size_t>(art);
}

// The row of a quantity h .. u in the tables.
std::size_t zeileVon(TPlatonGroesse g)
{
    // The edge has no row of its own, hence the shift by one: h with value 1 is row 0, u with
    // value 8 is row 7. Callers must keep the edge out, since 0-1 wraps to a huge unsigned index,
    // and also the angles, which would land behind the eighth row.
    return static_cast<std::size_t>(g) - 1;
}

// Names the two solids whose cells in seiteAusTabelle contain just the rearranged line and so need
// the derivation from a written before it. If a cell is changed to a full derivation, this
// selection has to follow, or the explanation appears twice.
bool mitUmstellung(TPlatonArt art)
{
    return art == A::plDodekaeder || art == A::plIkosaeder;
}

}  // namespace

// Gives the bare value without writing any lines or touching stored quantities, which is why the
// drawing can use it for the sample solid. Valid for h to u only, neither for the edge nor for the
// angles.
long double TPlatonMethoden::ausSeite(TPlatonArt art, TPlatonGroesse g, long double a)
{
    return ausSeiteTabelle[zeileVon(g)][nr(art)].wert(a);
}

// Fills ziel from the grid and remembers in eins which quantity was given. An empty result means
// success. On an error the text is handed back and eins keeps its former value, so loesen should
// follow only after an empty result.
std::string TPlatonMethoden::tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe)
{
    std::vector<std::size_t> gegeben;
    // The 1 asks for a single given quantity, which matches the single index read from gegeben
    // below.
    const std::string fehler = groessenLesen(eingabe, 1, platonZeilen, ziel, gegeben);
    // gegeben[0] is read only after this test, because the list need not have an entry when
    // reading failed.
    if (fehler.empty())
        eins = static_cast<G>(gegeben[0]);
    return fehler;
}

// Writes the way from the given quantity to the edge and returns the edge without storing it. The
// given quantity must be one of h to u, since the edge and the angles have no row in
// seiteAusTabelle. loesen takes care of the edge by calling this only when something else was
// entered.
long double TPlatonMethoden::berechneSeite(TPlatonGroesse gegeben)
{
    // For these two solids the reader first sees how the quantity follows from a, then the line
    // that solves it for a. The same row and column are used in both tables, so the two parts
    // always concern the same formula.
    if (mitUmstellung(platonArt))
        for (const char* z : ausSeiteTabelle[zeileVon(gegeben)][nr(platonArt)].zeilen)
            zeile(z);
    const Herleitung& h = seiteAusTabelle[zeileVon(gegeben)][nr(platonArt)];
    for (const char* z : h.zeilen)
        zeile(z);
    // Two different things share the name wert here: the outer one is the formula in the table
    // cell, the inner one is the member function that delivers the entered value. Example: a cube
    // with V=27 yields 27^(1/3), so a is about 3.
    return h.wert(wert(gegeben));
}

// Writes the derivation of one quantity and returns its value for the edge a. The caller stores
// the result.
long double TPlatonMethoden::berechne(TPlatonGroesse g, long double a)
{
    // The angles are sorted out first because zeileVon is valid only up to u. The comparison works
    // because both angles stand at the end of TPlatonGroesse. With any quantity placed after them,
    // it would be treated as beta.
    const Herleitung& h = g >= G::plNeigungsWinkel ? winkelTabelle[g == G::plNeigungsWinkel ? 0 : 1][nr(platonArt)]
                                                    : ausSeiteTabelle[zeileVon(g)][nr(platonArt)];
    for (const char* z : h.zeilen)
        zeile(z);
    return h.wert(a);
}

// Writes the symbolic coordinates only. No calculated number enters, so the call depends on
// platonArt and not on the solved values.
void TPlatonMethoden::eckpunkteTextAusgeben()
{
    const Eckpunkte& e = eckpunkteTabelle[nr(platonArt)];
    zeile("");
    zeile(e.titel);
    zeile(e.bezeichnung);
    for (const char* z : e.zeilen)
        zeile(z);
}

// Runs the whole calculation in a fixed order: first the edge, then h to beta in enum order, then
// the vertices. It expects eins and the entered value from a successful read. Example: a cube with
// V=27 gives a=3, then h=3, k=3, F=9 and O=54, leaves V alone, and goes on with i=1.5, r=2.598,
// u=2.121 and two angles of 90 degrees.
bool TPlatonMethoden::loesen()
{
    loesungswegInsMemo = false;
    zeile(std::string("Berechnungen für ein ") + solidNamen[nr(platonArt)]);
    // An entered edge needs no derivation and must not reach berechneSeite, which has no row for
    // it.
    if (eins != G::plSeite) {
        naechsterSchritt();
        wert(G::plSeite) = berechneSeite(eins);
    }
    // Read after the block above, so it holds the edge whether it was entered or calculated.
    // Everything in the loop is calculated from this one value and not from earlier results, so
    // rounding errors do not build up from quantity to quantity.
    const long double a = wert(G::plSeite);
    // Starts at h because the edge is already settled. The bounds rely on the enum being
    // contiguous from h to beta.
    for (int q = static_cast<int>(G::plKoerperHoehe); q <= static_cast<int>(G::plFlaechenWinkel); ++q) {
        const G g = static_cast<G>(q);
        // The given quantity keeps its entered value; the angles are
        // never given.
        if (wert(g) != 0)
            continue;
        // Called once per calculated quantity, after the skip, so the given quantity does not open
        // an empty step.
        naechsterSchritt();
        wert(g) = berechne(g, a);
    }
    eckpunkteTextAusgeben();
    // The check comes last, when all quantities have been filled in. The derivations are therefore
    // already written even if the result is false.
    return imZahlbereich(ziel);
}

// Passes on the stored quantities as they are, so it belongs after loesen. Before that, ziel holds
// no calculated values.
void TPlatonMethoden::ausgabeGroessenArray(TStereometrieGitter& ausgabe) const
{
    groessenAusgeben(ausgabe, ziel);
}

namespace {

// The sample edges by solid.
constexpr long double musterSeite[5] = {15, 15, 15, 8, 10};

}  // namespace

// Builds the scene in two layers. First the points, auxiliary lines, plane and spheres are put
// into numbered slots of the scene, then the output list receives entries that name a drawing
// method and a slot number. Flags in punkte and strecken collect what is to be shown, so that a
// slot requested by several options is still listed once. Without muster it needs the edge and
// radii from loesen.
void TPlatonMethoden::GroessenZeichnenInit(TStereometrieZeichnung& zeichnung, const TPlatonZeichenAuswahl& auswahl)
{
    T3DGeometrie& szene = zeichnung.szene();
    // Both lists belong to the solid drawn before. pListe is passed on by reference and not
    // replaced, so it is emptied here for the vertices collected further down to be those of the
    // new solid.
    szene.platon.l->clear();
    szene.platon.pListe->clear();
    const long double a = muster ? musterSeite[nr(platonArt)] : wert(G::plSeite);
    // Centre, edge and kind have to be set before the creating function is called below, because
    // it receives this record as its input.
    szene.platon.k = {TVektorR3{0, 0, 0}, a, platonArt};

    TEuklidGeoR3 geo(false);
    using Erzeuger = std::unique_ptr<TListe> (TEuklidGeoR3::*)(const TPlatonKoerper&, TListe&) const;
    // In the order of TPlatonArt, since the entry is picked with nr(platonArt). All five share one
    // signature, which lets a single call serve every solid.
    constexpr Erzeuger erzeuger[5] = {&TEuklidGeoR3::erzeugeTetraederListe, &TEuklidGeoR3::erzeugeHexaederListe,
                                      &TEuklidGeoR3::erzeugeOktaederListe, &TEuklidGeoR3::erzeugeDodekaederListe,
                                      &TEuklidGeoR3::erzeugeIkosaederListe};
    // One call delivers two things: the returned list becomes the new platon.l, and pListe is
    // handed over to take up the vertices, which are read from it next.
    szene.platon.l = (geo.*erzeuger[nr(platonArt)])(szene.platon.k, *szene.platon.pListe);

    // The vertices E1 .. En (E[0] is the centre M).
    std::vector<TVektorR3> E{TVektorR3{0, 0, 0}};
    // The sequence of the points in pListe decides their numbers. It has to agree with
    // eckpunkteTabelle, because the auxiliary lines below address vertices by fixed numbers.
    // Elements of another class are passed over and do not use up a number.
    TListe& pl = *szene.platon.pListe;
    for (pl.reset(); TBase* b = pl.getElem(); pl.advance())
        if (auto* p = dynamic_cast<TVektorR3Class*>(b))
            E.push_back(p->vektorR3);
    // E[0] is the centre, so the number of vertices is one less than the size, 20 for the
    // dodecahedron.
    const int n = static_cast<int>(E.size()) - 1;
    // A reference into the vector. It stays valid because E does not grow any more from here on; a
    // later push_back could move the elements and leave M dangling.
    const TVektorR3& M = E[0];
    for (int i = 1; i <= n; ++i)
        slot(szene.farbPunkteR3Feld, i) = {E[static_cast<std::size_t>(i)], "E" + ganzeZahl(i), clSilver};
    // Returns a copy and does not check the number, so it must lie between 0 and n.
    const auto e = [&E](int i) { return E[static_cast<std::size_t>(i)]; };
    const auto mitte = [&geo](const TVektorR3& p, const TVektorR3& q) { return geo.erzeugeMitte(p, q); };

    // Selection flags addressed by slot number, with index 0 unused. Points need up to 21, twenty
    // vertices and the centre, and lines up to 13, the highest number used for the dodecahedron.
    std::vector<bool> punkte(25, false), strecken(14, false);
    std::vector<int> umriss;
    // Only prepares line k with the names of its end points. The line appears in the picture only
    // if its flag in strecken is set as well.
    const auto strecke = [&](int k, const TVektorR3& p, const TVektorR3& q, const char* n1, const char* n2) {
        hilfsStrecke(szene, k, p, q, n1, n2);
    };

    // The symmetry plane with its outline, and the centre.
    TVektorR3 eb1, eb2, eb3;
    // The centre takes the slot directly behind the last vertex, for instance 7 for the
    // octahedron, so it cannot overwrite a vertex.
    int c = n + 1;
    switch (platonArt) {
    case A::plTetraeder: eb1 = mitte(e(1), e(2)); eb2 = e(4); eb3 = M; break;
    case A::plHexaeder: eb1 = mitte(e(1), e(2)); eb2 = mitte(e(5), e(6)); eb3 = M; break;
    case A::plOktaeder: eb1 = mitte(e(1), e(2)); eb2 = e(5); eb3 = e(6); break;
    case A::plDodekaeder: {
        // K is the middle of edge E14E17 and K2 the middle of the opposite edge E3E7. The hexagon
        // E5, K, E19, E15, K2, E2 consists of four pentagon heights and the two edges E19E15 and
        // E2E5, and each corner has its mirror image through the centre.
        const TVektorR3 K = mitte(e(14), e(17));
        const TVektorR3 K2 = mitte(e(3), e(7));
        eb1 = K; eb2 = e(15); eb3 = e(19);
        strecke(1, e(5), K, "E5", "K");
        strecke(2, K, e(19), "K", "E19");
        strecke(3, e(19), e(15), "E19", "E15");
        strecke(4, e(15), K2, "E15", "K2");
        strecke(5, K2, e(2), "K2", "E2");
        strecke(6, e(2), e(5), "E2", "E5");
        umriss = {1, 2, 3, 4, 5, 6};
        break;
    }
    case A::plIkosaeder: {
        // K1 and K2 are again the middles of opposite edges. Here the hexagon E1, K1, E10, E4, K2,
        // E11 is made of four triangle heights and the two edges E10E4 and E11E1.
        const TVektorR3 K1 = mitte(e(3), e(5));
        const TVektorR3 K2 = mitte(e(2), e(8));
        eb1 = K1; eb2 = e(1); eb3 = e(10);
        strecke(1, e(1), K1, "E1", "K1");
        strecke(2, K1, e(10), "K1", "E10");
        strecke(3, e(10), e(4), "E10", "E4");
        strecke(4, e(4), K2, "E4", "K2");
        strecke(5, K2, e(11), "K2", "E11");
        strecke(6, e(11), e(1), "E11", "E1");
        umriss = {1, 2, 3, 4, 5, 6};
        break;
    }
    }
    // The plane is stored in slot 1 on every call, but it is drawn only when the option for the
    // symmetry plane adds its entry further down.
    TEbenenDatenR3& ebene = slot(szene.ebenenDatenR3Feld, 1);
    ebene.e = geo.erzeugeEbene(eb1, eb2, eb3);
    ebene.farbe = clAqua;
    ebene.art = TEingabeArt::keineEingabe;
    slot(szene.farbPunkteR3Feld, c) = {M, "M", clSilver};
    // The centre is shown whatever the options say, unlike the vertices, whose flags depend on the
    // selection.
    punkte[static_cast<std::size_t>(c)] = true;

    if (auswahl.eckpunktNamen)
        for (int i = 1; i <= n; ++i)
            punkte[static_cast<std::size_t>(i)] = true;
    // Adds one sphere around the centre. Each kind has its own slot, 1 for the outer, 2 for the
    // inner and 3 for the edge sphere, so any combination can be shown together. The list entry
    // names only the slot, and the data is written into it before starte is called.
    const auto kugel = [&](int k, TPlatonGroesse g, TColor farbe) {
        zeichnung.gitterlinienZeigen();
        zeichnung.ausgabeListe().insertLast(new TAuswahl(TZeichnenR3::zeichneR3Kugel, k));
        TKugelDaten& d = slot(szene.kugelDatenFeld, k);
        // For the sample solid the stored radii do not fit, because they belong to the solved
        // problem or are not calculated yet. The radius is therefore worked out from the sample
        // edge. Otherwise the stored value is used, which may be the one that was entered.
        d.ku = {M, muster ? ausSeite(platonArt, g, a) : wert(g)};
        d.farbe = farbe;
    };
    if (auswahl.aussenKugel)
        kugel(1, G::plAussenRadius, clSilver);
    if (auswahl.innenKugel)
        kugel(2, G::plInnenRadius, clGray);
    if (auswahl.kantenKugel)
        kugel(3, G::plKantenradius, clGray);

    // The sample solid always shows its calculation lines, since the derivations refer to the
    // points and triangles of this drawing.
    if (auswahl.berechnungsLinien || muster) {
        const auto setze = [](std::vector<bool>& menge, std::initializer_list<int> k) {
            for (int i : k)
                menge[static_cast<std::size_t>(i)] = true;
        };
        switch (platonArt) {
        case A::plTetraeder: {
            const TVektorR3 S{0, 0, e(1).z};
            const TVektorR3 K = mitte(e(2), e(3));
            strecke(1, e(4), S, "E4", "S");
            strecke(2, e(4), K, "E4", "K");
            strecke(3, M, K, "M", "K");
            strecke(4, e(1), K, "E1", "K");
            setze(strecken, {1, 2, 3, 4});
            break;
        }
        case A::plHexaeder:
            // The three lines are the radii r, u and i: from the centre to a vertex, to the middle
            // K of edge E6E8, and to S. The last is the middle of the diagonal E5E8 and therefore
            // the centre of a face.
            strecke(1, M, e(8), "M", "E8");
            strecke(2, M, mitte(e(8), e(6)), "M", "K");
            strecke(3, M, mitte(e(8), e(5)), "M", "S");
            setze(strecken, {1, 2, 3});
            setze(punkte, {5, 6, 7});
            break;
        case A::plOktaeder: {
            const TVektorR3 K = mitte(e(3), e(4));
            // S is the foot of the perpendicular from M to the face height E5K, so MS is the inner
            // radius i. This is the triangle of h/2, a/2 and k that the derivation of i uses.
            const TVektorR3 S = geo.lotStrecke(M, geo.erzeugeGerade(e(5), K)).punkt2;
            strecke(1, e(5), e(6), "E5", "E6");
            strecke(2, e(5), K, "E5", "K");
            strecke(3, M, K, "M", "K");
            strecke(4, M, S, "M", "S");
            strecke(5, M, e(3), "M", "E3");
            setze(strecken, {1, 2, 3, 4, 5});
            break;
        }
        case A::plDodekaeder: {
            // S1 is the centre of the pentagon face E14, E17, E20, E19, E18.
            const TVektorR3 S1 = geo.erzeugeMitte(TVektorR3Feld{e(14), e(17), e(20), e(19), e(18)});
            const TVektorR3 S2 = geo.vektorSumme(M, geo.vektorDifferenz(M, S1));
            const TVektorR3 K = mitte(e(14), e(17));
            strecke(7, M, S1, "M", "S1");
            strecke(8, M, S2, "M", "S2");
            strecke(9, M, K, "M", "K");
            strecke(10, M, e(17), "M", "E17");
            strecke(11, K, e(19), "K", "E19");
            strecke(12, S1, e(17), "S1", "E17");
            strecke(13, K, e(5), "K", "E5");
            setze(strecken, {7, 8, 9, 10, 11, 12, 13});
            setze(punkte, {15, 20});
            break;
        }
        case A::plIkosaeder: {
            const TVektorR3 K1 = mitte(e(3), e(5));
            // Starts at the middle of the edge and goes one third of the way towards E1, because
            // the centroid divides the height of the triangle in this ratio. MS is therefore the
            // inner radius i.
            const TVektorR3 S = geo.vektorSumme(K1, geo.skalarMultiplikation(1.0L / 3, geo.vektorDifferenz(e(1), K1)));
            strecke(7, e(1), e(4), "E1", "E4");
            strecke(8, M, K1, "M", "K1");
            strecke(9, M, S, "M", "S");
            strecke(10, M, e(3), "M", "E3");
            setze(strecken, {1, 2, 7, 8, 9, 10});
            setze(punkte, {3, 9});
            break;
        }
        }
    }
    if (auswahl.symmetrieEbene) {
        // umriss is empty for the tetrahedron, cube and octahedron, so these show the plane
        // without an outline. Lines already selected by the calculation lines are simply marked
        // again.
        for (int k : umriss)
            strecken[static_cast<std::size_t>(k)] = true;
        zeichnung.ausgabeListe().insertLast(new TAuswahl(TZeichnenR3::zeichneR3Ebene, 1));
    }
    // The range covers the largest case, 20 vertices and the centre in slot 21. For smaller solids
    // the flags beyond the centre stay false, so no unused slot is listed.
    for (int k = 1; k <= 21; ++k)
        if (punkte[static_cast<std::size_t>(k)])
            zeichnung.ausgabeListe().insertLast(new TAuswahl(TZeichnenR3::zeichneR3Punkt, k));
    for (int k = 1; k <= 13; ++k)
        if (strecken[static_cast<std::size_t>(k)])
            zeichnung.ausgabeListe().insertLast(new TAuswahl(TZeichnenR3::zeichneR3Strecke, k));
    zeichnung.ausgabeListe().insertLast(new TAuswahl(TZeichnenR3::zeichneR3Platon, 0));
    // Called only when the output list is complete, with the solid itself as its last entry.
    zeichnung.starte();
    // The sample applies to one drawing only. The next call uses the calculated edge again unless
    // muster is set anew. The reset has to come last because the edge, the radii and the choice of
    // lines above all depend on it.
    muster = false;
}
