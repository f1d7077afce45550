// TEuklidGeoR3: trace points of a plane (its cuts with the coordinate axes),
// trace points of a line (its cuts with the coordinate planes) and trace
// lines of a plane (its cuts with the coordinate planes), with the worked
// text.

#include "space/vektorR3clss.h"

#include "core/Utils.h"
#include "space/vektorR3Element.h"

using namespace std::string_literals;

namespace {

// A coordinate axis or plane by its names in the texts.
struct TKoordinate {
    const char* achse;      // "x"
    // The coordinate plane on which the coordinate of achse is 0, not a plane that contains the
    // axis.
    const char* ebene;      // "x-y"
    // Goes into the result list of spurpunkte as the mark of the plane that was cut.
    const char* kurzName;   // "xy"
};

// The index is the number of the coordinate: 0 for x, 1 for y, 2 for z. The loops below pair a row
// with a unit vector or a plane of the same index, so changing the order would put wrong names
// into the texts.
constexpr TKoordinate achsen[] = {{"x", "y-z", "yz"}, {"y", "x-z", "xz"}, {"z", "x-y", "xy"}};

}  // namespace

// Works on a*x + b*y + c*z = d. With two coordinates set to 0, an axis is cut at d divided by its
// coefficient. For 2x + 3y = 6 the coefficient c is 0, so the z-axis is skipped and the result is
// (3,0,0) and (0,2,0).
TVektorR3Feld TEuklidGeoR3::spurPunkte(const TEbeneInKoordinaten& ebene)
{
    naechster("Bestimmung der Spurpunkte einer Ebene in Koordinatenform");
    zeileAnfuegen("Spurpunkte einer Ebene sind die Schnittpunkte der Ebene mit den "
                  "Koordinatenachsen.");
    // Coefficients as given: only 0 is 0 (exactly for exact ones).
    const auto k = koeffizienten(ebene);
    const auto null = [&k](const exaktR3::TZahlR3& x) { return istNullZahl(x.wert, x.q); };
    const auto& [ka, kb, kc, kd] = k;
    // With d = 0 each axis outside the plane meets it in the origin, so one point stands for all.
    // Leaving here also means that below an axis with coefficient 0 is truly parallel to the plane
    // and cannot lie in it.
    if (null(kd)) {
        zeileAnfuegen("Da der Koeffizient d der Koordinatenform den Wert 0 hat, verläuft die Ebene "
                      "durch den Ursprung.");
        zeileAnfuegen("Daher gibt es nur einen Spurpunkt, nämlich den Ursprung "s +
                      vektorToStr(erzeugeNullVektorR3(), 2));
        return {erzeugeNullVektorR3()};
    }
    // One bit for each axis, so that a combination such as Y | Z fits into welche and can be
    // tested axis by axis in the output loop.
    enum Achse { X = 1, Y = 2, Z = 4 };
    int welche = 0;
    const char* satz = nullptr;
    // The tests for two zero coefficients come before the test for a single one. In the reverse
    // order, null(ka) would also catch a = b = 0 and choose the y-axis, whose coefficient is 0.
    if (null(ka) && null(kb)) {
        welche = Z;
        satz = "Da die Koeffizienten a und b der Koordinatenform den Wert 0 haben, ist der einzige "
               "Spurpunkt der Schnittpunkt mit der z-Achse.";
    } else if (null(ka) && null(kc)) {
        welche = Y;
        satz = "Da die Koeffizienten a und c der Koordinatenform den Wert 0 haben, ist der einzige "
               "Spurpunkt der Schnittpunkt mit der y-Achse.";
    } else if (null(ka)) {
        welche = Y | Z;
        satz = "Da nur der Koeffizient a der Koordinatenform den Wert 0 hat, gibt es zwei "
               "Spurpunkte nämlich den Schnittpunkt mit der y-Achse und den Schnittpunkt mit der "
               "z-Achse.";
    } else if (null(kb) && null(kc)) {
        welche = X;
        satz = "Da die Koeffizienten b und c der Koordinatenform den Wert 0 haben, ist der einzige "
               "Spurpunkt der Schnittpunkt mit der x-Achse.";
    } else if (null(kb)) {
        welche = X | Z;
        satz = "Da nur der Koeffizient b der Koordinatenform den Wert 0 hat, gibt es zwei "
               "Spurpunkte nämlich den Schnittpunkt mit der x-Achse und den Schnittpunkt mit der "
               "z-Achse.";
    } else if (null(kc)) {
        welche = X | Y;
        satz = "Da nur der Koeffizient c der Koordinatenform den Wert 0 hat, gibt es zwei "
               "Spurpunkte nämlich den Schnittpunkt mit der x-Achse und den Schnittpunkt mit der "
               "y-Achse.";
    } else {
        welche = X | Y | Z;
        satz = "Da kein Koeffizient der Koordinatenform den Wert 0 hat, gibt es drei Spurpunkte.";
    }
    zeileAnfuegen(satz);
    TVektorR3Feld punkte;
    const struct {
        Achse achse;
        const char* zeile;
    } zeilen[] = {
        {X, " ist der Schnittpunkt mit der x-Achse. Dabei sind y=0 und z=0 vorgewählt. "
            "x ergibt sich als Quotient der Koeffizienten d und a der Koordinatenform."},
        {Y, " ist der Schnittpunkt mit der y-Achse. Dabei sind x=0 und z=0 vorgewählt. "
            "y ergibt sich als Quotient der Koeffizienten d und b der Koordinatenform."},
        {Z, " ist der Schnittpunkt mit der z-Achse. Dabei sind x=0 und y=0 vorgewählt. "
            "z ergibt sich als Quotient der Koeffizienten d und c der Koordinatenform."},
    };
    // The points are appended in the order x, y, z, but axes without a cut leave no gap. The
    // position in the result therefore does not tell the axis.
    for (const auto& z : zeilen) {
        if (!(welche & z.achse))
            continue;
        const exaktR3::TZahlR3 n = exaktR3::ganzeZahlR3(0);
        // Only the quotient of the chosen axis is evaluated. Computing all three in advance would
        // divide by the zero coefficients of the axes that were left out.
        const TVektorR3 p = z.achse == X   ? vektorAus(exaktR3::quotient(kd, ka), n, n)
                            : z.achse == Y ? vektorAus(n, exaktR3::quotient(kd, kb), n)
                                           : vektorAus(n, n, exaktR3::quotient(kd, kc));
        zeileAnfuegen(vektorToStr(p, 2) + z.zeile);
        punkte.push_back(p);
    }
    return punkte;
}

// Cuts each axis, taken as a line through the origin, with the plane. The plane at (0,0,2) spanned
// by the x and y directions is parallel to two axes, so the only result is (0,0,2).
TVektorR3Feld TEuklidGeoR3::spurPunkte(const TEbeneR3& ebene)
{
    naechster("Bestimmung der Spurpunkte einer Ebene in Parameterform");
    zeileAnfuegen("Spurpunkte einer Ebene sind die Schnittpunkte der Ebene mit den "
                  "Koordinatenachsen.");
    // A null position vector makes the origin a point of the plane. The loop below would then add
    // the origin once for each axis that is not in the plane.
    if (istNullVektor(ebene.ortsVektor)) {
        zeileAnfuegen("Da die Ebene durch den Ursprung verläuft, gibt es nur einen Spurpunkt, "
                      "nämlich den Ursprung.");
        return {erzeugeNullVektorR3()};
    }
    TVektorR3Feld punkte;
    const TVektorR3 richtungen[] = {exakterVektor({1, 0, 0}), exakterVektor({0, 1, 0}),
                                    exakterVektor({0, 0, 1})};
    for (int i = 0; i < 3; ++i) {
        const std::string achse = achsen[i].achse;
        TLageGeradeEbene lage = TLageGeradeEbene::geradeSchneidetEbene;
        // The cut is computed without text, and only its outcome is reported. The lambda sets lage
        // by reference, so it has to run before the switch.
        const TVektorR3 p = ohneText([&] {
            return schnittGeradeEbene({erzeugeNullVektorR3(), richtungen[i]}, ebene, lage);
        });
        switch (lage) {
        case TLageGeradeEbene::geradeSchneidetEbene:
            punkte.push_back(p);
            zeileAnfuegen("Es existiert ein Schnittpunkt mit der " + achse + "-Achse, nämlich " +
                          vektorToStr(p));
            break;
        // An axis inside the plane has infinitely many common points, so none is picked as a trace
        // point.
        case TLageGeradeEbene::geradeLiegtInEbene:
            zeileAnfuegen("Da die " + achse +
                          "-Achse in der Ebene liegt, gibt es keinen Spurpunkt der Ebene mit der " +
                          achse + "-Achse.");
            break;
        case TLageGeradeEbene::geradeEchtParallelZurEbene:
            zeileAnfuegen("Da die " + achse +
                          "-Achse echt parallel zur Ebene verläuft, gibt es keinen Spurpunkt der "
                          "Ebene mit der " +
                          achse + "-Achse.");
            break;
        }
    }
    return punkte;
}

// The conversion is the argument of the inner call, so it is finished before the overload for the
// coordinate form writes its own heading.
TVektorR3Feld TEuklidGeoR3::spurPunkte(const TEbeneInHesseForm& ebene)
{
    naechster("Bestimmung der Spurpunkte einer Ebene in Hesseform");
    zeileAnfuegen("Die Hesseform wird in die Koordinatenform umgewandelt:");
    return spurPunkte(ebeneInHesseFormToEbeneInKoordinaten(ebene));
}

// The list holds pairs, first the point as TVektorR3Class, then the short name of the plane as
// TString, so readers must step by two. Planes that are not cut add no pair. The line through
// (1,2,3) in direction (0,0,1) cuts only z = 0, and the list is (1,2,0), "xy".
std::unique_ptr<TListe> TEuklidGeoR3::spurpunkte(const TGeradeR3& gerade)
{
    naechster("Bestimmung der Spurpunkte einer Geraden");
    zeileAnfuegen("Spurpunkte einer Geraden sind die Schnittpunkte der Geraden mit den "
                  "Koordinatenebenen.");
    auto liste = std::make_unique<TListe>();
    // The planes z = 0, y = 0, x = 0 in this order.
    for (int i = 2; i >= 0; --i) {
        const TKoordinate& k = achsen[i];
        // Coefficient 1 at index i and right side 0 describe the plane where coordinate i
        // vanishes; i = 2 gives z = 0, which matches the row "x-y" of achsen.
        const TEbeneInKoordinaten e = exakteEbene({i == 0 ? 1 : 0, i == 1 ? 1 : 0, i == 2 ? 1 : 0}, 0);
        TLageGeradeEbene lage = TLageGeradeEbene::geradeSchneidetEbene;
        // Unlike the axis cuts of a plane in parameter form, this runs with its text, so the
        // working appears before the closing sentence for each plane.
        const TVektorR3 p = schnittGeradeEbene(gerade, e, lage);
        const std::string ebene = k.ebene;
        switch (lage) {
        case TLageGeradeEbene::geradeSchneidetEbene:
            zeileAnfuegen("Die Gerade schneidet die " + ebene + "-Ebene im Punkte P" +
                          vektorToStr(p, 2));
            // The point goes first and its name directly after it. Both calls belong together, as
            // the pairing rests on the order alone.
            liste->insertLast(new TVektorR3Class(p));
            liste->insertLast(new TString(k.kurzName));
            break;
        case TLageGeradeEbene::geradeLiegtInEbene:
            zeileAnfuegen("Da die Gerade in der " + ebene +
                          "-Ebene liegt, gibt es mit dieser Ebene keinen Spurpunkt");
            break;
        case TLageGeradeEbene::geradeEchtParallelZurEbene:
            zeileAnfuegen("Da die Gerade echt parallel zur " + ebene +
                          "-Ebene verläuft, gibt es mit dieser Ebene keinen Spurpunkt");
            break;
        }
    }
    return liste;
}

// The common course for the trace lines; schnitt supplies the cut that suits the form of the given
// plane. The result has three entries in the order xy, xz, yz, so the index tells the plane. A
// missing line is marked by a null direction vector, which callers have to check before using an
// entry.
TGeradenFeldR3 TEuklidGeoR3::spurGeradenMit(
    const char* ueberschrift, const char* const (&keineGerade)[3],
    const std::function<TGeradeR3(const TEbeneR3&, int, TLageZweiEbenen&)>& schnitt)
{
    naechster(ueberschrift);
    zeileAnfuegen("Spurgeraden einer Ebene sind die Schnittpunkte der Ebene mit den "
                  "Koordinatenebenen.");
    const TVektorR3 o = exakterVektor({0, 0, 0});
    const TVektorR3 ex = exakterVektor({1, 0, 0}), ey = exakterVektor({0, 1, 0}),
                    ez = exakterVektor({0, 0, 1});
    // Each plane passes through the origin and is spanned by two unit vectors. The order must
    // agree with berechnung and with keineGerade, since one index serves all three.
    const TEbeneR3 koordinatenEbenen[] = {
        ohneText([&] { return erzeugeEbene(o, ex, ey); }),
        ohneText([&] { return erzeugeEbene(o, ex, ez); }),
        ohneText([&] { return erzeugeEbene(o, ey, ez); }),
    };
    const char* const berechnung[] = {
        "Berechnung der Schnittgeraden mit der gegebenen Ebene (1. Ebene) und der "
        "xy-Koordinatenebene (2. Ebene)",
        "Berechnung der Schnittgeraden mit der gegebenen Ebene (1. Ebene) und der "
        "x-z-Koordinatenebene (3. Ebene)",
        "Berechnung der Schnittgeraden mit der gegebenen Ebene (1. Ebene) und der "
        "y-z-Koordinatenebene (4. Ebene)",
    };
    TGeradenFeldR3 geraden(3);
    for (int i = 0; i < 3; ++i) {
        zeileAnfuegen("");
        zeileAnfuegen(berechnung[i]);
        TLageZweiEbenen lage = TLageZweiEbenen::ebenenSchneidenSich;
        // The given plane has number 1 in the text, so the coordinate planes are numbered 2 to 4,
        // as in the headings of berechnung.
        TGeradeR3 g = schnitt(koordinatenEbenen[i], i + 2, lage);
        // Covers parallel as well as identical planes. Both z = 1 and z = 0 have no trace line
        // with the x-y plane, so entry 0 gets the null direction, while entries 1 and 2 hold
        // proper lines.
        if (lage != TLageZweiEbenen::ebenenSchneidenSich) {
            g.richtungsVektor = erzeugeNullVektorR3();
            zeileAnfuegen(keineGerade[i]);
        }
        geraden[static_cast<std::size_t>(i)] = g;
    }
    return geraden;
}

namespace {
const char* const keineGeradeKoordinaten[3] = {
    "Es existiert also keine Schnittgerade mit der x-y-Koordinatenebene.",
    "Es existiert also keine Schnittgerade mit der x-z-Koordinatenebene.",
    "Es existiert also keine Schnittgerade mit der y-z-Koordinatenebene.",
};
}  // namespace

// The lambda refers to ebene without copying it, which suffices because spurGeradenMit uses it
// only during the call.
TGeradenFeldR3 TEuklidGeoR3::spurGeraden(const TEbeneInKoordinaten& ebene)
{
    return spurGeradenMit("Bestimmung der Spurgeraden einer Ebene in Koordinatenform",
                          keineGeradeKoordinaten,
                          [&](const TEbeneR3& k, int nummer, TLageZweiEbenen& lage) {
                              return schnittZweiEbenen(ebene, k, 1, nummer, lage);
                          });
}

TGeradenFeldR3 TEuklidGeoR3::spurGeraden(const TEbeneR3& ebene)
{
    // Indexed like the coordinate planes in spurGeradenMit: xy, xz, yz.
    static const char* const keineGerade[3] = {
        "Es existiert also keine Schnittgerade mit der xy-Koordinatenebene.",
        "Es existiert also keine Schnittgerade mit der xz-Koordinatenebene.",
        "Es existiert also keine Schnittgerade mit der y-z-Koordinatenebene.",
    };
    return spurGeradenMit("Bestimmung der Spurgeraden einer Ebene in Parameterform", keineGerade,
                          [&](const TEbeneR3& k, int nummer, TLageZweiEbenen& lage) {
                              return schnittZweiEbenen(ebene, k, 1, nummer, lage);
                          });
}

// Only the conversion is done here; the three cuts and the null direction for missing lines come
// from the overload for the coordinate form.
TGeradenFeldR3 TEuklidGeoR3::spurGeraden(const TEbeneInHesseForm& ebene)
{
    naechster("Bestimmung der Spurgeraden einer Ebene in Hesseform");
    zeileAnfuegen("Die Hesseform wird in die Koordinatenform umgewandelt:");
    return spurGeraden(ebeneInHesseFormToEbeneInKoordinaten(ebene));
}
