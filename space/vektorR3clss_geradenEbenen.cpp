// TEuklidGeoR3: lines and planes from points, coefficients and a normal, the
// tangent and polar plane of a sphere, and the classification of lines and
// planes by their position in the coordinate system.

#include "space/vektorR3clss.h"

#include "core/Utils.h"
#include "linalg2d/geoToleranz.h"

using namespace std::string_literals;

namespace {

// The classifications take the components as the line or plane holds them:
// by the rule of core/nullRegel.h measured against the component itself, so
// only 0 is zero and a tiny given component (1E-301) still counts. Computed
// components had the rule applied where they were made (vektorProdukt,
// erzeugeVektor), exact ones are exact.
bool null(long double x)
{
    return TEuklidGeoR3::istNullZahl(x, std::nullopt);
}

// The sentence and its two reasons.
struct TGeradenSatz {
    // satz is what geradenArt returns to its caller. The reasons go only into the text and are
    // appended without a separator, so each has to bring its own comma or blank.
    std::string satz;
    std::string grund1;
    // Stays empty when grund1 already ends the sentence, as for a direction with no zero
    // component.
    std::string grund2;
    // Becomes true only in achsenGruppe, when the line coincides with a coordinate axis.
    bool istAchse = false;
};

// A direction parallel to a coordinate axis: its two other components
// (named k1, k2) are zero; the position vector's components o1, o2 of the
// same names decide. ebene1 is the coordinate plane the line lies in when o1
// is zero, ebene2 the one when o2 is zero.
TGeradenSatz achsenGruppe(const char* achse, const char* k1, const char* k2, long double o1,
                          long double o2, const char* ebene1, const char* ebene2)
{
    TGeradenSatz s;
    s.grund1 = ", weil die "s + k1 + "- und " + k2 + "-Komponenten des Richtungsvektors 0 sind";
    const std::string parallel = "Die Gerade ist echt parallel zur "s + achse + "-Achse";
    // Both zeros have to be tested first, or an axis would be reported as parallel to itself. The
    // direction (0;0;2) with the position vector (0;0;5) is the z-axis.
    if (null(o1) && null(o2)) {
        s.satz = "Die Gerade ist die "s + achse + "-Achse";
        s.grund2 = " und die "s + k1 + "- und " + k2 + "-Komponenten des Ortsvektors 0 sind.";
        s.istAchse = true;
    } else if (null(o1)) {
        // The component o1 is 0 along the whole line, because the direction does not change it.
        // The direction (0;0;2) with the position vector (0;3;1) is parallel to the z-axis in the
        // y-z plane.
        s.satz = parallel + " und liegt in der " + ebene1 + "-Ebene";
        s.grund2 = " und die "s + k1 + "-Komponente des Ortsvektors 0 und die " + k2 +
                   "-Komponente des Ortsvektors von 0 verschieden ist.";
    } else if (null(o2)) {
        s.satz = parallel + " und liegt in der " + ebene2 + "-Ebene";
        s.grund2 = " und die "s + k1 + "-Komponente des Ortsvektors von 0 verschieden und die " +
                   k2 + "-Komponente des Ortsvektors 0 ist.";
    } else {
        s.satz = parallel;
        s.grund2 = " und die "s + k1 + "- und " + k2 +
                   "-Komponenten des Ortsvektors von 0 verschieden sind.";
    }
    return s;
}

// A direction in a coordinate plane (one component zero, the other two
// named k1, k2 not): the position vector's third component o decides.
// parallel: the sentence when o is not zero.
TGeradenSatz ebenenGruppe(const char* ebene, const char* k1, const char* k2, const char* k3,
                          long double o, const std::string& parallel)
{
    TGeradenSatz s;
    s.grund1 = " weil die "s + k1 + "- und " + k2 +
               "-Komponenten des Richtungsvektors von 0 verschieden sind";
    // The direction is 0 in the component k3, so o is the same for each point of the line and one
    // test settles the matter. The direction (0;1;2) lies in the y-z plane for the position vector
    // (0;4;5), but not for (3;4;5).
    if (null(o)) {
        s.satz = "Die Gerade liegt in der "s + ebene + "-Ebene";
        s.grund2 = " und die "s + k3 + "-Komponente des Ortsvektors 0 ist.";
    } else {
        // The caller supplies this sentence because its wording differs between the coordinate
        // planes.
        s.satz = parallel;
        s.grund2 = " und die "s + k3 + "-Komponente des Ortsvektors von 0 verschieden ist.";
    }
    return s;
}

// satz is handed to the caller as info, grund is added only in the text. Both point to string
// literals, so they stay valid for the whole run.
struct TEbenenSatz {
    TEbenenArt art;
    const char* satz;
    const char* grund;
};

// Returns a reference into a static table, which callers may keep without copying.
const TEbenenSatz& ebenenSatz(TEbenenArt art)
{
    // The row is picked by the numeric value of art, so the rows must stand in the order of the
    // enumerators, starting at 0 and without gaps. A new enumerator needs its row at the same
    // position, otherwise the wrong sentence is returned or the access runs past the end.
    static const TEbenenSatz saetze[] = {
        {TEbenenArt::x_y, "Die Ebene ist die x-y-Ebene",
         ", da in der Koordinatendarstellung die Koeffizienten a,b und d den Wert 0 haben."},
        {TEbenenArt::echtParallel_x_y, "Die Ebene ist echt parallel zur x-y-Ebene",
         ", da in der Koordinatendarstellung die Koeffizienten a,b den Wert 0 haben und d von 0 "
         "verschieden ist."},
        {TEbenenArt::x_z, "Die Ebene ist die x-z-Ebene",
         ", da in der Koordinatendarstellung die Koeffizienten a,c und d den Wert 0 haben."},
        {TEbenenArt::echtParallel_x_z, "Die Ebene ist echt parallel zur x-z-Ebene",
         ", da in der Koordinatendarstellung die Koeffizienten a,c den Wert 0 haben und d von 0 "
         "verschieden ist."},
        {TEbenenArt::y_z, "Die Ebene ist die y-z-Ebene",
         ", da in der Koordinatendarstellung die Koeffizienten b,c und d den Wert 0 haben."},
        {TEbenenArt::echtparallel_y_z, "Die Ebene ist echt parallel zur y-z-Ebene",
         ", da in der Koordinatendarstellung die Koeffizienten b,c den Wert 0 haben und d von 0 "
         "verschieden ist."},
        {TEbenenArt::enthaelt_x, "Die Ebene enthält die x-Achse",
         ", da in der Koordinatendarstellung die Koeffizienten a,d den Wert 0 haben und b,c von 0 "
         "verschieden sind."},
        {TEbenenArt::echtParallel_x, "Die Ebene verläuft echt parallel zur x-Achse",
         ", da in der Koordinatendarstellung der Koeffizient a den Wert 0 hat und die anderen "
         "Koeffizienten von 0 verschieden sind."},
        {TEbenenArt::enthaelt_y, "Die Ebene enthält die y-Achse",
         ", da in der Koordinatendarstellung die Koeffizienten b,d den Wert 0 haben und a,c von 0 "
         "verschieden sind."},
        {TEbenenArt::echtParallel_y, "Die Ebene verläuft echt parallel zur y-Achse",
         ", da in der Koordinatendarstellung der Koeffizient b den Wert 0 hat und die anderen "
         "Koeffizienten von 0 verschieden sind."},
        {TEbenenArt::enthaelt_z, "Die Ebene enthält die z-Achse",
         ", da in der Koordinatendarstellung die Koeffizienten c,d den Wert 0 haben und a,b von 0 "
         "verschieden sind."},
        {TEbenenArt::echtParallel_z, "Die Ebene verläuft echt parallel zur z-Achse",
         ", da in der Koordinatendarstellung der Koeffizient c den Wert 0 hat und die anderen "
         "Koeffizienten von 0 verschieden sind."},
        {TEbenenArt::enthaelt_0, "Die Ebene enthält den Ursprung",
         ", da in der Koordinatendarstellung der Koeffizient d den Wert 0 hat."},
        {TEbenenArt::enthaelt_nicht_0, "Die Ebene enthält nicht den Ursprung",
         ", da in der Koordinatendarstellung der Koeffizient d nicht den Wert 0 hat."},
    };
    return saetze[static_cast<int>(art)];
}

// The position of a valid plane: nested tests, a first, then b, then c,
// each group decided by d.
TEbenenArt ebenenArtVon(const TEbeneInKoordinaten& e)
{
    // d is 0 exactly when the origin satisfies the equation. In each pair below it separates the
    // plane through the origin from the shifted one.
    const bool d0 = null(e.d);
    if (null(e.a)) {
        // Only c*z=d is left, a plane of constant height z. c needs no test, since the caller has
        // already refused a=b=c=0.
        if (null(e.b))
            return d0 ? TEbenenArt::x_y : TEbenenArt::echtParallel_x_y;
        if (null(e.c))
            return d0 ? TEbenenArt::x_z : TEbenenArt::echtParallel_x_z;
        // With only a equal to 0 the normal is perpendicular to the x-axis: 2y+3z=0 contains that
        // axis, 2y+3z=6 runs parallel to it.
        return d0 ? TEbenenArt::enthaelt_x : TEbenenArt::echtParallel_x;
    }
    if (null(e.b)) {
        // Only a*x=d is left: 2x=0 is the y-z plane, 2x=6 is parallel to it at x=3.
        if (null(e.c))
            return d0 ? TEbenenArt::y_z : TEbenenArt::echtparallel_y_z;
        return d0 ? TEbenenArt::enthaelt_y : TEbenenArt::echtParallel_y;
    }
    if (null(e.c))
        return d0 ? TEbenenArt::enthaelt_z : TEbenenArt::echtParallel_z;
    // No coefficient of x, y or z is 0, so the plane is parallel to no axis and only its relation
    // to the origin remains to be told.
    return d0 ? TEbenenArt::enthaelt_0 : TEbenenArt::enthaelt_nicht_0;
}

}  // namespace

// p1 becomes the position vector and the way from p1 to p2 the direction: (1;2;3) and (4;6;8) give
// (3;4;5).
TGeradeR3 TEuklidGeoR3::erzeugeGerade(const TVektorR3& p1, const TVektorR3& p2)
{
    const TGeradeR3 g{p1, vektorDifferenz(p2, p1)};
    // The answer is not used: the line is returned even if both points coincide and the direction
    // is zero, so callers must not take the return value as proof of a valid line.
    istGerade(g);
    return g;
}

// Sorts the line by which components of its direction are 0. One non-zero component leads to
// achsenGruppe, two lead to ebenenGruppe, and three leave only the question whether the line meets
// the origin. The sentence is returned, and the text also gets the reasons; an invalid line yields
// an empty string.
std::string TEuklidGeoR3::geradenArt(const TGeradeR3& g, bool& istAchse)
{
    // Set before the first return, so the caller's variable is defined for an invalid line too.
    istAchse = false;
    // A null direction is no line: it is not classified as an axis.
    if (!istGerade(g))
        return "";
    const TVektorR3& r = g.richtungsVektor;
    const TVektorR3& o = g.ortsVektor;
    TGeradenSatz s;
    if (null(r.x)) {
        // x and y being 0 leaves z as the direction, because istGerade has refused the zero
        // vector. The arguments must stay matched: the position component named first is paired
        // with the plane in which it is 0, here x with y-z and y with x-z.
        if (null(r.y))
            s = achsenGruppe("z", "x", "y", o.x, o.y, "y-z", "x-z");
        else if (null(r.z))
            s = achsenGruppe("y", "x", "z", o.x, o.z, "y-z", "x-y");
        else
            s = ebenenGruppe("y-z", "y", "z", "x", o.x,
                             "Die Gerade ist echt parallel zur y-z-Ebene");
    } else if (null(r.y)) {
        // x is not 0 in this branch, so a zero in y and z means a direction along the x-axis.
        if (null(r.z))
            s = achsenGruppe("x", "y", "z", o.y, o.z, "x-z", "x-y");
        else
            s = ebenenGruppe("x-z", "x", "z", "y", o.y,
                             "Die Gerade verläuft parallel zur x-z-Ebene");
    } else if (null(r.z)) {
        // Only z is 0, as in (1;2;0), so the z component of the position vector decides.
        s = ebenenGruppe("x-y", "x", "y", "z", o.z, "Die Gerade verläuft parallel zur x-y-Ebene");
    } else {
        long double skalar = 0;
        // The line O+t*R meets the origin exactly when O is a multiple of R. For O=(2;4;6) and
        // R=(1;2;3), t=-2 leads to the origin. The factor written to skalar is not needed here.
        if (linearUnabhaengig(o, r, skalar)) {
            s.satz = "Die Gerade verläuft nicht durch den Ursprung";
            s.grund1 = ", weil Ortsvektor und Richtungsvektor keine Vielfache voneinander sind.";
        } else {
            s.satz = "Die Gerade verläuft durch den Ursprung";
            // A zero position vector also counts as dependent and gets its own reason.
            s.grund1 = istNullVektor(o)
                           ? ", weil der Ortsvektor der Nullvektor ist."
                           : ", weil Ortsvektor und Richtungsvektor Vielfache voneinander sind.";
        }
    }
    istAchse = s.istAchse;
    zeileAnfuegen("");
    // No new section is opened with naechster; after a blank line the sentence joins the text
    // already there.
    zeileAnfuegen(s.satz + s.grund1 + s.grund2);
    return s.satz;
}

// Stores the coefficients unchecked. Even a=b=c=0 passes, and it is the functions using the plane
// that test it with istEbene.
TEbeneInKoordinaten TEuklidGeoR3::erzeugeEbene(long double a, long double b, long double c,
                                               long double d) const
{
    return {a, b, c, d};
}

// Takes P1 as position vector and the ways from P1 to P2 and to P3 as directions. (1;0;0), (0;1;0)
// and (0;0;1) give the directions (-1;1;0) and (-1;0;1).
TEbeneR3 TEuklidGeoR3::erzeugeEbene(const TVektorR3& p1, const TVektorR3& p2, const TVektorR3& p3)
{
    naechster("Bestimmung einer Ebene durch drei Punkte");
    zeileAnfuegen("P1="s + vektorToStr(p1) + ",P2=" + vektorToStr(p2) + " und P3=" +
                  vektorToStr(p3));
    TEbeneR3 e;
    e.ortsVektor = p1;
    zeileAnfuegen("Ortsvektor ist der Vektor zum Punkt P1");
    e.richtungsVektor1 = vektorDifferenz(p2, p1);
    zeileAnfuegen("1. Richtungsvektor ist der Vektor von P1 nach P2, also "s +
                  vektorToStr(e.richtungsVektor1, 2));
    e.richtungsVektor2 = vektorDifferenz(p3, p1);
    zeileAnfuegen("2. Richtungsvektor ist der Vektor von P1 nach P3, also "s +
                  vektorToStr(e.richtungsVektor2, 2));
    // Collinear or coinciding points make the directions dependent. The test comes after the text
    // is written and its answer is dropped, so the plane is returned in that case as well.
    istEbene(e);
    return e;
}

// The normal comes first and the point second. Both have the same type, so the compiler does not
// notice swapped arguments.
TEbeneInHesseForm TEuklidGeoR3::erzeugeEbene(const TVektorR3& n, const TVektorR3& p)
{
    const TEbeneInHesseForm e{n, p};
    istEbeneInHesseForm(e);
    return e;
}

// Writes (X-M)*(P-M)=r^2 as X*dv=r^2+M*dv with dv=P-M, which gives the tangent plane for P on the
// sphere and the polar plane for P outside. For M=(1;0;0), r=2 and P=(3;0;0), dv is (2;0;0) and
// d=2+4=6, so 2x=6 touches the sphere at P.
TEbeneInKoordinaten TEuklidGeoR3::erzeugeTangentialPolarEbene(const TVektorR3& p,
                                                              const TKugel& kugel)
{
    const TVektorR3& m = kugel.mittelpunkt;
    const long double r = kugel.radius;
    const TVektorR3 dv = vektorDifferenz(p, m);
    TEbeneInKoordinaten e{dv.x, dv.y, dv.z, skalarProdukt(m, dv) + r * r};
    const auto qdv = exakt(dv);
    const auto qm = exakt(m);
    const auto qr2 = exaktesRadiusQuadrat(kugel);
    // The exact plane replaces the rounded one only if the difference, the centre and r^2 are all
    // exact, since d combines all three.
    if (qdv && qm && qr2)
        e = exakteEbene(*qdv, exaktR3::skalar(*qm, *qdv) + *qr2);

    // The section starts only now because the lines below print the final coefficients of e.
    naechster("Bestimmung einer Tangentialebene/Polarebene einer Kugel");
    zeileAnfuegen("Die Gleichung einer Tangential- bzw. Polarebene lautet: "
                  "((x;y;z)-(mx;my;mz))*((px;py;pz)-(mx;my;mz))=r^2.");
    zeileAnfuegen("Dabei ist M=(mx;my;mz)="s + vektorToStr(m, 2) +
                  " der Mittelpunkt der Kugel; P=(px;py;pz)=" + vektorToStr(p, 2) +
                  " ein Punkt auf oder außerhalb der Kugel und r=" + floatToDezimalStr(r) +
                  " der Kugelradius.");
    zeileAnfuegen("Löst man die Klammer auf, so erhält man: "
                  "(x;y;z)*(dx;dy;dz)=r^2+(mx;my;mz)*(dx;dy;dz), wobei (dx;dy;dz)="s +
                  vektorToStr(dv, 2) +
                  " der Vektor zwischen Kugelmittelpunkt M und dem gegebenen Punkt P ist.");
    zeileAnfuegen("Dies ist die Koordinatenform einer Ebene, bei der die Koeffizienten a,b,c "
                  "gleich den Komponenten des Differenzvektors sind.");
    zeileAnfuegen("Der Koeffizient d ist die Summe aus r^2 und dem Skalarprodukt aus dem "
                  "Mittelpunktsvektor und diesem Differenzvektor.");
    const auto z = [](long double x) { return floatToDezimalStr(x); };
    zeileAnfuegen("Also a = "s + z(p.x) + " - (" + z(m.x) + ") = " + z(e.a) + ",");
    zeileAnfuegen("b = "s + z(p.y) + " - (" + z(m.y) + ") = " + z(e.b) + " und");
    zeileAnfuegen("c = "s + z(p.z) + " - (" + z(m.z) + ") = " + z(e.c));
    // The factors are the plane's own a, b, c, because they equal the components of P-M.
    zeileAnfuegen("d = "s + z(r) + "^2 + (" + z(m.x) + ")*(" + z(e.a) + ") + (" + z(m.y) + ")*(" +
                  z(e.b) + ") + (" + z(m.z) + ")*(" + z(e.c) + ") = " + z(e.d));
    // The centre itself has no polar plane: 0*x + 0*y + 0*z = r^2.
    istEbene(e);
    return e;
}

std::optional<TEbenenArt> TEuklidGeoR3::ebenenArt(const TEbeneInKoordinaten& ebene,
                                                  std::string& info)
{
    // Cleared before the test, so that info is empty whenever no classification is returned.
    info.clear();
    // a = b = c = 0 is no plane: it is not classified as a coordinate plane.
    if (!istEbene(ebene))
        return std::nullopt;
    const TEbenenArt art = ebenenArtVon(ebene);
    const TEbenenSatz& s = ebenenSatz(art);
    info = s.satz;
    zeileAnfuegen("");
    zeileAnfuegen(info + s.grund);
    return art;
}

// Converts to coordinate form and lets the overload above classify the result, so both forms are
// judged by the same tests. Only the sentence of the classification is meant to remain in the
// text.
std::optional<TEbenenArt> TEuklidGeoR3::ebenenArt(const TEbeneR3& ebene, std::string& info)
{
    info.clear();
    // The test has to precede the conversion, which would answer an invalid plane with a
    // default-constructed one.
    if (!istEbene(ebene))
        return std::nullopt;
    // The length of the text is noted before the conversion writes its worked steps; they are
    // removed down to this mark before the classification adds its own lines.
    const TListe::Word zeilen = geoListe.count();
    const TEbeneInKoordinaten koordinaten = ebeneR3ToEbeneInKoordinaten(ebene);
    geoListe.deleteAllN(zeilen);
    return ebenenArt(koordinaten, info);
}
