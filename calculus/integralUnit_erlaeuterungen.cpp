// The fixed explanations of the numeric methods, appended to the worked
// solution after a numeric result.

#include "calculus/analysisUnit.h"
#include "calculus/integralHilfe.h"

#include "core/Utils.h"

#include <initializer_list>

using namespace integralHilfe;

namespace {


std::string N(int n)
{
    return std::to_string(n);
}

// The ending of the rectangle line by the sample point.
std::string rechteckEnde(TRechteckArt art)
{
    // The result completes a sentence that stops at "mit den Seitenlängen b-a", so it begins with
    // a blank: for reMitte the line ends "b-a und |f((a+b)/2)| bestimmt."
    switch (art) {
    case TRechteckArt::reLinks: return " und |f(a)| bestimmt.";
    case TRechteckArt::reRechts: return " und |f(b)| bestimmt.";
    case TRechteckArt::reMitte: return " und |f((a+b)/2)| bestimmt.";
    default: return {};
    }
}

// Appends the strings of a braced list to a TListe, one entry per string. It holds a reference,
// not a copy, so the list has to outlive the object; the methods below create it as a local on
// regelliste.
struct TZeilen {
    TListe& liste;
    // A comma separates two entries, while literals that follow each other without one are joined
    // by the language. A lost comma therefore still compiles and merges two lines of the
    // explanation.
    void operator()(std::initializer_list<std::string> zeilen) const
    {
        // The list receives a pointer to a new TString with its own copy of the text; nothing here
        // deletes it.
        for (const std::string& z : zeilen)
            liste.insertLast(new TString(z));
    }
};

// The interval line of the integral explanations.
std::string intervallZeile(bool abschnitte, int n)
{
    // n counts the parts of one interval, not of all together: three intervals with n=10 make 30
    // parts.
    return abschnitte ? "Die angegebenen Intervalle werden jeweils in " + N(n) + " gleichlange Teilintervalle zerlegt."
                      : "Das angegebene Intervall wird in " + N(n) + " gleichlange Teilintervalle zerlegt.";
}

// The interval block of the area explanations.
void intervallBlock(const TZeilen& z, bool intervall, int n, long double a, long double b)
{
    // With a given interval the bounds are printed as numbers. Otherwise the arguments a and b
    // stay unused, because the text itself defines a and b as the smallest and the largest zero.
    if (intervall)
        z({"Das vorgegebene Intervall [a;b] wird in n=" + N(n) + " gleich lange Abschnitte aufgeteilt.",
           "a=" + F(a) + " und b=" + F(b)});
    else
        z({"Zunächst werden die Nullstellen von f bestimmt.", "Sei a die kleinste und b die größte Nullstelle.",
           "Dann wird das Intervall [a;b] in n=" + N(n) + " gleich lange Abschnitte aufgeteilt."});
}

// Closes the texts that describe an area; summeIntegral below speaks of oriented contents instead,
// where parts under the x axis count negative.
const char* const summeFlaeche = "Die Summe aller so berechneten Flächeninhalte ist dann ein Näherungswert für den "
                                 "gesuchten Flächeninhalt";
const char* const summeIntegral =
    "Die Summe aller so berechneten orientierten Flächeninhalte ist dann ein Näherungswert für das Integral.";

} // namespace

// flaeche chooses between the wording for an area and the one for an integral. Lines already in
// regelliste are kept, and the explanation follows them.
void TAnalysisMethoden::erlaeuterungSehnentrapezeBestimmtesIntegral(bool abschnitte, bool flaeche, int n)
{
    const TZeilen z{regelliste};
    // Here a and b are the ends of one part, not of the whole interval. With f(a)=2, f(b)=4 and
    // b-a=0.5 the formula gives (2+4)/2*0.5=1.5.
    z({intervallZeile(abschnitte, n),
       "In jedem Teilintervall [a;b] wird ein Trapez mit der Höhe b-a und den parallelen Seitenlängen f(a) und f(b) "
       "bestimmt.",
       "Der Flächeninhalt eines solchen Trapezes berechnet sich wie folgt: (f(a)+f(b))/2*(b-a)."});
    if (!flaeche)
        z({"Liegt das Trapez unterhalb der x-Achse, so geht der Flächeninhalt mit einem negativen Vorzeichen in die "
           "Berechnung ein."});
    // With a change of sign the trapezoid formula would let the two parts cancel. For f(0)=-1 and
    // f(4)=3 the chord meets the axis at c=1 and the triangles hold 1*1/2+3*3/2=5, while
    // (-1+3)/2*4 gives 4.
    z({"Sollten f(a) und f(b) unterschiedliche Vorzeichen haben, so werden statt eines Trapezes zwei rechtwinklige "
       "Dreiecke gebildet.",
       "Zu diesem Zweck wird das Intervall [a;b] durch die Verbindungsstrecke der Punkte A(a;f(a)) und B(b;f(b)) an "
       "der Stelle c geteilt.",
       "Die Kathetenlängen der so entstandenen rechtwinkligen Dreiecke sind dann |f(a)| bzw. |f(b)| und (c-a) bzw. "
       "(b-c):",
       "Der Flächeninhalt dieser beiden Dreieck ist dann: |f(a)|*(c-a)/2 + |f(b)|*(b-c)/2"});
    if (flaeche)
        z({summeFlaeche});
    else
        z({"Auch hier gehen evtl. negative Vorzeichen in die Berechnung ein.", summeIntegral});
}

// This text knows a single interval, so the interval line is asked for with false. rechteckArt
// changes the second line, flaeche the closing ones.
void TAnalysisMethoden::erlaeuterungRechteckeBestimmtesIntegral(TRechteckArt rechteckArt, bool flaeche, int n)
{
    const TZeilen z{regelliste};
    z({intervallZeile(false, n),
       "In jedem Teilintervall [a;b] wird ein Rechteck mit den Seitenlängen b-a" + rechteckEnde(rechteckArt)});
    if (flaeche)
        z({summeFlaeche});
    else
        z({"Liegt das Rechteck unterhalb der x-Achse, so geht der Flächeninhalt mit einem negativen Vorzeichen in die "
           "Berechnung ein.",
           summeIntegral});
}

// There is no area variant here: the text counts negative signs and closes with the sum for the
// integral.
void TAnalysisMethoden::erlaeuterungSimpsonBestimmtesIntegral(bool abschnitte, int n)
{
    const TZeilen z{regelliste};
    // For f(x)=x^2 on [0;2] the formula yields 2/6*(0+4*1+4)=8/3, the exact integral, as the last
    // line promises for quadratic functions.
    z({intervallZeile(abschnitte, n),
       "In jedem Teilintervall [a;b] wird die Gleichung einer Parabel p(x) bestimmt, die durch die Punkte A(a;f(a)), "
       "C((a+b)/2;f((a+b)/2)) und B(b;f(b)) verläuft.",
       "Es wird nun das bestimmte Integral I im Intervall [a;b] mit der Integrandfunktion p(x) berechnet.",
       "Hierfür gilt die Formel I=(b-a)/6*(f(a)+4*f((a+b)/2)+f(b)).", "Negative Vorzeichen gehen in die Berechnung ein.",
       summeIntegral,
       "Ist f eine quadratische Funktion, so ist jeder Näherungswert identisch mit dem exakten Integralwert."});
}

void TAnalysisMethoden::erlaeuterungRechteckeZwischenFlaeche(TRechteckArt rechteckArt, bool intervall, int n)
{
    const TZeilen z{regelliste};
    // f has to be introduced first, because the lines on zeros and rectangle sides speak of f
    // alone.
    z({"Sei f die Differenz der beiden gegebenen Funktionen"});
    // grlinks and grrechts are read at this moment, so with intervall set they must already hold
    // the bounds of the calculation being explained.
    intervallBlock(z, intervall, n, grlinks, grrechts);
    z({"In jedem Teilintervall [a;b] wird ein Rechteck mit den Seitenlängen b-a" + rechteckEnde(rechteckArt),
       "Die Summe aller Rechteckflächeninhalt ist ein Näherungswert für den gesuchten Flächeninhalt"});
}

// zwischen and intervall are independent: the first changes the meaning of f, the second the
// origin of [a;b], so four texts can arise.
void TAnalysisMethoden::erlaeuterungSehnentrapezeFlaeche(bool zwischen, bool intervall, int n)
{
    const TZeilen z{regelliste};
    z({zwischen ? "Sei f die Differenz der beiden gegebenen Funktionen" : "Sei f die gegebene Funktion"});
    intervallBlock(z, intervall, n, grlinks, grrechts);
    // The ends of a part are called x1 and x2 because a and b already stand for the whole
    // interval.
    z({"Über jedem dieser Abschnitte wird ein Trapez wie folgt errichtet:",
       "Seien P1(x1;0) und P2(x2;0) die Eckpunkte eines solchen Abschnitts.",
       "Dann hat das Trapez die Eckpunkte P1, P2, P3(x2;f(x2)) und P4(x1;f(x1))"});
    if (intervall)
        z({"Beispielsweise gilt für das 2. Trapez: x1=a+(b-a)/n und x2=a+2*(b-a)/n"});
    // The last step of the formula uses the equal width x2-x1=(b-a)/n. For a=0, b=10, n=5 and the
    // values 3 and 5 it gives (3+5)/2*2=8.
    z({"Der Flächeninhalt A dieses Trapezes berechnet sich dann wie folgt:",
       "A=m*h=(f(x1)+f(x2))/2*(x2-x1)=(f(x1)+f(x2))/2*(b-a)/n",
       "Die Summe aller Trapezinhalte ist ein Näherungswert für den gesuchten Flächeninhalt",
       "Sollte f an den Enden eines Teilintervalls [v;w] unterschiedliche Vorzeichen haben, so werden statt eines "
       "Trapezes zwei rechtwinklige Dreiecke gebildet.",
       "Zu diesem Zweck wird das Intervall [v;w] durch die Verbindungsstrecke der Punkte A(v;f(v)) und B(w;f(w)) an "
       "der Stelle z geteilt.",
       "Die Kathetenlängen der so entstandenen rechtwinkligen Dreiecke sind dann |f(v)| bzw. |f(w)| und (z-v) bzw. "
       "(w-z)",
       "Der Flächeninhalt dieser beiden Dreiecke ist dann |f(v)|*(z-v)/2 + |f(w)|*(w-z)/2"});
}

// Shares its frame with the trapezoid text, but gives no formula for the content: it describes
// three straight sides and the parabola through P5 that closes the figure.
void TAnalysisMethoden::erlaeuterungSimpsonFlaeche(bool zwischen, bool intervall, int n)
{
    const TZeilen z{regelliste};
    z({zwischen ? "Sei f die Differenz der beiden gegebenen Funktionen" : "Sei f die gegebene Funktion"});
    intervallBlock(z, intervall, n, grlinks, grrechts);
    z({"Über jedem dieser Abschnitte wird eine Figur mit vier Ecken errichtet:",
       "Seien P1(x1;0) und P2(x2;0) die Eckpunkte eines solchen Abschnitts.",
       "Dann besteht die Figur aus drei Strecken P1P2, P2P3 und P4P1, wobei P3(x2;f(x2)) und P4(x1;f(x1))",
       "Die Figur wird durch ein Parabelstück vervollständigt.",
       "Da Parabelstück verbindet die Punkte P3 und P4 und läuft durch den Punkt P5((x1+x2)/2;f((x1+x2)/2)).",
       "Die Summe der Flächeninhalte zwischen Parabelstück und x-Achse ist ein Näherungswert für den gesuchten "
       "Flächeninhalt"});
}

// links tells which bound is sought, not where the sum starts: the left bound is reached by
// walking left from the known right one. With b=5, breite=0.01 and 300 trapezoids it is
// 5-300*0.01=2.
void TAnalysisMethoden::erlaeuterungSehnenTrapezeGrenze(bool links, long double breite)
{
    const TZeilen z{regelliste};
    // The branches mirror each other, b-breite against a+breite, so a change of wording in one
    // belongs in the other too. Just the known bound is read, grrechts here and grlinks in the
    // other branch.
    if (links)
        z({"Beginnend mit der Stelle b=" + F(grrechts) + " wird ein Trapez aus den folgenden 4 Eckpunkten gebildet:",
           "P1(b-breite;0), P2(b;0), P3(b;f(b)) und P4(b-breite;f(b-breite))", "wobei breite=" + F(breite),
           "Der Flächeninhalt A dieses Trapezes berechnet sich wie folgt: A=breite*(f(b)+f(b-breite))/2",
           "Nun schließt sich das nächste Trapez analog an der Stelle b-breite an",
           "Die Flächeninhalte dieser Trapeze werden addiert bis diese Summe den vorgegebenen Flächeninhalt erreicht hat",
           "Ist n die Anzahl dieser Trapeze, dann ist b-n*breite die gesuchte linke Grenze",
           "Sollte f an den Enden eines Teilintervalls [v-breite;v] unterschiedliche Vorzeichen haben, so werden statt "
           "eines Trapezes zwei rechtwinklige Dreiecke gebildet.",
           "Zu diesem Zweck wird das Intervall [v-breite;v] durch die Verbindungsstrecke der Punkte A(v-breite;f(v-breite)) "
           "und B(v;f(v)) an der Stelle z geteilt.",
           "Die Kathetenlängen der beiden so entstandenen rechtwinkligen Dreiecke sind dann |f(v-breite)| bzw. |f(v)| "
           "und (z-(v-breite)) bzw. (v-z)",
           "Der Flächeninhalt dieser beiden Dreiecke ist dann |f(v-breite)|*(z-(v-breite))/2 + |f(v)|*(v-z)/2"});
    else
        z({"Beginnend mit der Stelle a=" + F(grlinks) + " wird ein Trapez aus den folgenden 4 Eckpunkten gebildet:",
           "P1(a;0), P2(a+breite;0), P3(a+breite;f(a+breite)) und P4(a;f(a))", "wobei breite=" + F(breite),
           "Der Flächeninhalt A dieses Trapezes berechnet sich wie folgt: A=breite*(f(a)+f(a+breite))/2",
           "Nun schließt sich das nächste Trapez analog an der Stelle a+breite an",
           "Die Flächeninhalte dieser Trapeze werden addiert bis diese Summe den vorgegebenen Flächeninhalt erreicht hat",
           "Ist n die Anzahl dieser Trapeze, dann ist a+n*breite die gesuchte rechte Grenze",
           "Sollte f an den Enden eines Teilintervalls [v;v+breite] unterschiedliche Vorzeichen haben, so werden statt "
           "eines Trapezes zwei rechtwinklige Dreiecke gebildet.",
           "Zu diesem Zweck wird das Intervall [v;v+breite] durch die Verbindungsstrecke der Punkte A(v;f(v)) und "
           "B(v+breite;f(v+breite)) an der Stelle z geteilt.",
           "Die Kathetenlängen der beiden so entstandenen rechtwinkligen Dreiecke sind dann |f(v)| bzw. |f(v+breite)| "
           "und (z-v) bzw. (v+breite-z)",
           "Der Flächeninhalt dieser beiden Dreiecke ist dann |f(v)|*(z-v)/2 + |f(v+breite)|*(v+breite-z)/2"});
}

void TAnalysisMethoden::erlaeuterungSimpsonGrenze(bool links, long double breite)
{
    const TZeilen z{regelliste};
    // The sentence does not depend on the direction, so both branches insert it, after the line on
    // the next figure.
    const char* const summe = "Die Flächeninhalte zwischen den Parabelstücken und der x-Achse werden addiert bis diese "
                              "Summe den vorgegebenen Flächeninhalt erreicht hat";
    // With b=5 and breite=0.5 the first figure stands over [4.5;5] and its parabola passes through
    // the graph at b-breite/2=4.75.
    if (links)
        z({"Beginnend mit der Stelle b=" + F(grrechts) + " wird eine Figur mit 4 Eckpunkten gebildet:",
           "Die 4 Punkte sind P1(b-breite;0), P2(b;0), P3(b,f(b)) und P4(b-breite,f(b-breite))",
           "wobei breite=" + F(breite), "Die Figur besteht aus drei Strecken P1P2, P2P3 und P4P1 sowie einem Parabelstück",
           "Das Parabelstück verbindet die Punkte P3 und P4 und läuft durch den Punkt P5(b-breite/2;f(b-breite/2))",
           "Nun schließt sich die nächste Figur analog an der Stelle b-breite an", summe,
           "Ist n die Anzahl dieser Figuren, dann ist b-n*breite die gesuchte linke Grenze"});
    else
        z({"Beginnend mit der Stelle a=" + F(grlinks) + " wird eine Figur mit 4 Eckpunkten gebildet:",
           "Die 4 Punkte sind P1(a;0), P2(a+breite;0), P3(a+breite,f(a+breite)) und P4(a,f(a))",
           "wobei breite=" + F(breite),
           "Die Figur besteht aus drei Strecken P1P2, P2P3 und P4P1 sowie einem Parabelstück.",
           "Das Parabelstück verbindet die Punkte P3 und P4 und läuft durch den Punkt P5(a+breite/2;f(a+breite/2)).",
           "Nun schließt sich die nächste Figur analog an der Stelle a+breite an", summe,
           "Ist n die Anzahl dieser Figuren, dann ist a+n*breite die gesuchte rechte Grenze"});
}

void TAnalysisMethoden::erlaeuterungRotationNumerisch(bool abschnitte, int n)
{
    const TZeilen z{regelliste};
    // For f(a)=1, f(b)=2 and b-a=3 the frustum has V=3/3*pi*(1+2+4)=7*pi and s=sqrt(1+9). With
    // different signs f(a)*f(b) is negative and the formula no longer fits, hence the two cones
    // with the tip at c.
    z({intervallZeile(abschnitte, n),
       "In jedem Teilintervall [a;b] wird ein Kegelstumpf mit folgenden Daten betrachtet:",
       "Höhe: b-a; Radius der Grundfläche: |f(a)|; Radius der Deckfläche: |f(b)|",
       "Das Volumen V eines solchen Kegelstumpfes berechnet sich wie folgt: V=(b-a)/3*pi*(f(a)^2+f(a)*f(b)+f(b)^2).",
       "Der Mantel M eines solchen Kegelstumpfes berechnet sich wie folgt: M=pi*s*(f(a)+f(b)),",
       "wobei s die Länge der Seitenkante ist: s=sqrt((f(b)-f(a))^2+(b-a)^2)",
       "Haben f(a) und f(b) unterschiedliche Vorzeichen, so werden zwei Kegel betrachtet.",
       "Zu diesem Zweck wird das Intervall [a;b] durch die Verbindungsstrecke der Punkte A(a;f(a)) und B(b;f(b)) an "
       "der Stelle c geteilt.",
       "Die Kegel haben dann die gemeinsame Spitze S(c;0) und die Radien |f(a)| bzw. |f(b)|.",
       "Für das Volumen V der beiden Kegel gilt dann V=pi/3*f(a)^2*(c-a)+pi/3*f(b)^2*(b-c).",
       "Für den Mantel der beiden Kegel gilt dann M=pi*|f(a)|*s1+pi*|f(b)|*s2,",
       "wobei s1 und s2 die Seitenkanten der Kegel sind.",
       "Für die Oberfläche O gilt: O=M+G1+G2, wobei G1 und G2 die Flächeninhalte von evtl. vorhandenen Grund- und "
       "Deckkreisen sind.",
       "Für die Schwerpunktberechnung werden dem Körper Zylinder einbeschrieben.",
       "(xi;0;0) - xi als Mittelpunkt des i-ten Teilintervalls - ist der Schwerpunkt eines Zylinders und Vi sein "
       "Volumen.",
       "Dann gilt für die x-Koordinate des Schwerpunktes des Rotationskörpers x=(x1*V1+x2*V2+...)/V,",
       "wobei V=V1+V2+... ist. Die y- und die z-Koordinate sind 0."});
    // Where two bodies meet, the shared circle is no outer surface, so this remark is added just
    // for several intervals.
    if (abschnitte)
        z({"An den Übergangsstellen der Teilkörper muss von der Gesamtoberfläche der gemeinsame Kreisflächeninhalt "
           "subtrahiert werden."});
}

void TAnalysisMethoden::erlaeuterungSchwerpunktNumerisch(bool zwischen, int n)
{
    const TZeilen z{regelliste};
    // The explicit std::string is needed, as two literals cannot be joined with +. For h=1 and the
    // values 1 and 3 at x=0.5 and x=1.5 the areas are 1 and 3, A=4, and x=(0.5*1+1.5*3)/4=1.25.
    z({"Das angegebene Intervall wird in " + N(n) + " gleichlange Teilintervalle der Länge h zerlegt.",
       std::string("Die Fläche ") + (zwischen ? "zwischen den beiden Graphen" : "zwischen Graph und x-Achse") +
           " wird in jedem Teilintervall durch ein Rechteck angenähert.",
       "Der Mittelpunkt (xi;yi) des i-ten Rechtecks mit yi=1/2*f(xi) ist auch sein Schwerpunkt.",
       "und Ai=f(xi)*h sein orientierter Flächeninhalt.",
       "Dann gilt für die x-Koordinate des Schwerpunktes der Gesamtfläche x=(x1*A1+x2*A2+...)/A,",
       "wobei A=A1+A2+... ist.", "Für die y-Koordinate des Schwerpunktes gilt y=(y1*A1+y2*A2+...)/A"});
}
