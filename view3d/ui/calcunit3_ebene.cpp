// The plane tasks of the space tab: two planes (position, distance, angle,
// bisecting plane), three planes, the trace points of a line and of a plane
// and the trace lines of a plane.

#include "view3d/ui/calcunit3.h"

#include "core/Utils.h"
#include "core/baseClss.h"
#include "core/listClss.h"
#include "linalg2d/ziffernText.h"
#include "platform/services.h"
#include "space/vektorR3Element.h"
#include "space/vektorR3clss.h"
#include "view3d/dreiDGeometrie.h"
#include "view3d/ui/calcunit3_regeln.h"
#include "view3d/ui/r3Tab.h"

#include <QRadioButton>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace {

using L2 = TLageZweiEbenen;
using L3 = TLageDreiEbenen;

using r3Regeln::stumm;
using r3Regeln::TEbenenFormen;

// A plane as its input form hands it to the engine. The alternatives stand
// in the order in which a pair of planes is passed: the coordinate form
// before the Hesse form before the parameter form (also for three points).
using TEbenenForm = std::variant<const TEbeneInKoordinaten*, const TEbeneInHesseForm*, const TEbeneR3*>;

// The result points into e and owns nothing, so e has to outlive it. The type of the pointer
// decides which alternative, and so which index, the variant holds.
TEbenenForm gewaehlteForm(const TEbenenFormen& e)
{
    return e.mitGewaehlterForm([](const auto& ebene) { return TEbenenForm(&ebene); });
}

// Two planes in the order the engine takes them, with the numbers under
// which its steps name them: a pair whose second form comes first is
// swapped and keeps its numbers (2, 1).
struct TEbenenPaar {
    TEbenenForm erste, zweite;
    int nummer1 = 1, nummer2 = 2;

    TEbenenPaar(TEbenenForm f1, TEbenenForm f2) : erste(f1), zweite(f2)
    {
        // The smaller index goes first. For a parameter form (2) followed by a coordinate form
        // (0), 0 < 2 swaps them: erste is then the second plane with nummer1 = 2, and zweite the
        // first with nummer2 = 1. Equal forms stay in input order.
        if (f2.index() < f1.index()) {
            std::swap(erste, zweite);
            std::swap(nummer1, nummer2);
        }
    }
    // Calls f with both planes; an ordered pair always has an overload.
    template <class R, class F>
    R mit(F f) const
    {
        // std::visit instantiates the lambda for all nine pairs of forms, including those without
        // an engine overload. The requires test keeps such pairs compilable and gives them a
        // default R, so R must be default constructible and f must fail in its signature, not in
        // its body.
        return std::visit(
            [&](const auto* a, const auto* b) -> R {
                if constexpr (requires { f(*a, *b); })
                    return f(*a, *b);
                else
                    return R{};
            },
            erste, zweite);
    }
};

// A position sentence of a plane for the solution memo; the engine's
// reasons are not wanted.
void ebenenArtZeile(TR3Tab& tab, const std::string& vorsatz, const auto& ebene)
{
    std::string info;
    stumm(tab.geo(), [&] { tab.geo().ebenenArt(ebene, info); });
    tab.loesungswegZeile(vorsatz + info);
}

// The sentence that places the line in the coordinate system, without the
// engine's reasons.
std::string geradenArt(TEuklidGeoR3& geo, const TGeradeR3& g, bool& istAchse)
{
    return stumm(geo, [&] { return geo.geradenArt(g, istAchse); });
}

// A parallel plane is drawn with the directions of the other one.
void richtungenUebernehmen(TEbeneR3& nach, const TEbeneR3& von)
{
    // Only the directions are copied; the position vector of nach stays, so the plane keeps its
    // place. This holds only for parallel planes, since otherwise nach would be tilted.
    nach.richtungsVektor1 = von.richtungsVektor1;
    nach.richtungsVektor2 = von.richtungsVektor2;
}

// "i. und j." in ascending order.
std::string paarText(int i, int j)
{
    return std::to_string(std::min(i, j)) + ". und " + std::to_string(std::max(i, j)) + ".";
}

// The trace points found: the count line, the points' group and the work
// points 1 to n.
void spurpunkteMelden(TR3Tab& tab, const TVektorR3Feld& p)
{
    static const char* const anzahl[] = {"Es gibt nur einen Spurpunkt", "Es gibt nur zwei Spurpunkte",
                                         "Es gibt drei Spurpunkte"};
    const std::size_t n = p.size();
    // The count is stored before the range test, so a result without points is recorded as 0 as
    // well.
    tab.methoden().anzSpurPunkte = static_cast<int>(n);
    // Guards the index n - 1 into the three texts; for n = 0 the unsigned subtraction would wrap
    // around.
    if (n < 1 || n > 3)
        return;
    tab.ergebnisZeile(anzahl[n - 1]);
    tab.ergebnisPunkteR3Zeigen(static_cast<int>(n), n == 1 ? QStringLiteral("Spurpunkt") : QStringLiteral("Spurpunkte"),
                               QStringLiteral("S"));
    // The points are assigned by index and do not extend the field, so it must already hold n
    // elements. Elements from n onwards keep their earlier values.
    TVektorR3Feld& arbeit = tab.szene().vektorR3Feld;
    for (std::size_t i = 0; i < n; ++i)
        arbeit[i] = p[i];
}

// Reads planes 1 to n; the first reader error goes to the message box.
template <std::size_t n>
bool ebenenLesen(TR3Tab& tab, bool eine, std::array<TEbenenFormen, n>& e)
{
    std::string fehler;
    // The loop condition stops at the first error, so later planes are not read and their entries
    // in e stay as they were. Slot i of the array belongs to plane number i + 1.
    for (std::size_t i = 0; i < n && fehler.empty(); ++i)
        fehler = r3Regeln::ebeneLesen(tab, static_cast<int>(i) + 1, eine, e[i]);
    if (!fehler.empty())
        meldung(tab.eingabeMeldung(fehler));
    return fehler.empty();
}

} // namespace

void TCalculator3::calcZweiEbenenR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    TR3Methoden& m = tab.methoden();
    std::array<TEbenenFormen, 2> e;
    if (!ebenenLesen(tab, false, e))
        return;
    // References into the scene, not copies: the directions changed further down are the ones the
    // scene keeps.
    TEbeneR3& e1 = s.ebenenDatenR3Feld[0].e;
    TEbeneR3& e2 = s.ebenenDatenR3Feld[1].e;
    // The pair holds pointers into e, which therefore has to stay alive and unmoved until the last
    // call of paar.mit.
    const TEbenenPaar paar(gewaehlteForm(e[0]), gewaehlteForm(e[1]));

    L2 lage = L2::identischeEbenen;
    // The explicit return type lets the requires test in TEbenenPaar::mit reject a pair of forms;
    // with a deduced type the body would be compiled and the build would fail. The 1, 2 in it are
    // never evaluated and only select the overload. The call in the body passes the real plane
    // numbers and sets lage.
    const TGeradeR3 g = paar.mit<TGeradeR3>([&](const auto& a, const auto& b)
                                                -> decltype(geo.schnittZweiEbenen(a, b, 1, 2, lage)) {
        return geo.schnittZweiEbenen(a, b, paar.nummer1, paar.nummer2, lage);
    });
    s.farbGeradenR3Feld[0].gerade = g;
    TEbeneInKoordinaten winkelhalbierende;
    switch (lage) {
    case L2::identischeEbenen:
        tab.ergebnisZeile("Die Ebenen sind identisch");
        tab.ausgabe1R3(0, "Abstand");
        tab.winkelAusgabe6R3(0, "Schnittwinkel");
        m.lotVorhanden = false;
        break;
    case L2::echtParalleleEbenen: {
        tab.ergebnisZeile("Die Ebenen sind echt parallel");
        // No numbers are passed here, since a distance does not depend on the order of the planes.
        const long double d = paar.mit<long double>(
            [&](const auto& a, const auto& b) -> decltype(geo.abstandEbeneEbene(a, b)) {
                return geo.abstandEbeneEbene(a, b);
            });
        tab.ausgabe1R3(d, "Abstand");
        // The common perpendicular through the origin, from foot to foot.
        richtungenUebernehmen(e2, e1);
        const TVektorR3 ursprung{0, 0, 0};
        s.strecke1R3 = stumm(geo, [&] { return geo.lotStrecke(ursprung, e1); });
        s.strecke2R3 = stumm(geo, [&] { return geo.lotStrecke(ursprung, e2); });
        // Both feet lie on the same normal through the origin, so the segment between them is as
        // long as the planes are apart. For z = 1 and z = 4 the feet are (0,0,1) and (0,0,4), and
        // the length is 3. Both slots are read before strecke1R3 is overwritten.
        s.strecke1R3 = {s.strecke1R3.punkt2, s.strecke2R3.punkt2};
        m.lotVorhanden = true;
        break;
    }
    case L2::ebenenSchneidenSich: {
        bool istAchse = false;
        tab.ergebnisZeile("Die Ebenen schneiden sich in einer Geraden: " + geradenArt(geo, g, istAchse));
        tab.ausgabe1R3(0, "Abstand");
        // The angle is taken from the coordinate forms whichever form was chosen for the input, so
        // reading a plane has to fill that form too.
        tab.winkelAusgabe6R3(geo.winkel(e[0].koordinaten, e[1].koordinaten), "Schnittwinkel");
        tab.geradenAusgabeR3(g, tab.StringGridR3ErgebnisVektoren1);
        // The engine gets a copy of the position, so lage still says that the planes intersect
        // when it is tested again after the switch.
        L2 lageW = lage;
        // Two intersecting planes have two bisecting planes, perpendicular to each other; the
        // radio button picks which one is shown and drawn.
        winkelhalbierende = tab.RadioButtonR3Winkelhalbierende1->isChecked()
                                ? geo.winkelhalbierendeEbene1(e1, e2, lageW)
                                : geo.winkelhalbierendeEbene2(e1, e2, lageW);
        tab.ebenenAusgabeR3(winkelhalbierende);
        TEbeneR3& e3 = s.ebenenDatenR3Feld[2].e;
        // The bisecting plane is computed in coordinate form, but the scene slot and the vector
        // grid take the parameter form, hence the conversion.
        e3 = geo.ebeneInKoordinatenToEbeneR3(winkelhalbierende);
        tab.ebenenAusgabeR3(e3, tab.StringGridR3ERgebnisVektoren2);
        m.schnittVorhanden = true;
        break;
    }
    }
    ebenenArtZeile(tab, "1. Ebene: ", e1);
    ebenenArtZeile(tab, "2. Ebene: ", e2);
    // The bisecting plane is filled only in the intersecting case; otherwise it is still
    // default-constructed and must not be described.
    if (lage == L2::ebenenSchneidenSich)
        ebenenArtZeile(tab, "Winkelhalbierende Ebene: ", winkelhalbierende);
    m.zeichnenMoeglich = true;
}

void TCalculator3::calcDreiEbenenR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    TR3Methoden& m = tab.methoden();
    // This heading goes into the step list before the planes are read, so that steps written while
    // converting the input stand below it.
    geo.naechster("1. Einlesen bzw. Umwandeln der Ebeneneingaben, so dass die ersten beiden Ebenen in Koordinatenform "
                  "und die dritte Ebene in Parameterform zur Verfügung stehen");
    std::array<TEbenenFormen, 3> e;
    if (!ebenenLesen(tab, false, e))
        return;
    geo.naechster("2. Beginn des Rechenweges");
    geo.geoListe.insertLast(
        new TString("Von den ersten beiden Ebenen wird die Koordinatenform, von der dritten Ebene die Parameterform "
                    "gewählt."));
    // A reference to the tab's own record: the pairwise distances and lines found here remain
    // available there after the task has ended.
    TDreiEbenenInfo& info = m.dreiEbenenInfo;
    L3 lage = L3::alleIdentisch;
    // The forms are fixed here, unlike in the task for two planes, so no sorting by form is needed
    // and the planes keep their numbers 1, 2, 3.
    const TGeradeR3 g = geo.schnittDreiEbenen(e[0].koordinaten, e[1].koordinaten, e[2].parameter, lage, info);
    s.farbGeradenR3Feld[0].gerade = g;

    // The values of a pair by its plane numbers (1 + 2 = 3, 1 + 3 = 4,
    // 2 + 3 = 5).
    const auto ebene = [&](int i) -> TEbeneR3& { return s.ebenenDatenR3Feld[static_cast<std::size_t>(i - 1)].e; };
    // The planes of a distance are parallel and apart: a distance that two
    // decimals show as 0 keeps its digits.
    const auto abstand = [&](int i, int j) {
        // The sum does not depend on the order, so (3, 2) and (2, 3) both give 5 and read
        // abstand23. i and j must differ: 2 + 2 would wrongly read abstand13.
        const long double d = i + j == 3 ? info.abstand12 : i + j == 4 ? info.abstand13 : info.abstand23;
        return "Abstand " + std::to_string(std::min(i, j)) + ". Ebene und " + std::to_string(std::max(i, j)) +
               ". Ebene: " + gerundetOderZiffern(2, d, 0);
    };
    const auto schnittgerade = [&](int i, int j, char r) {
        const TGeradeR3& gij = i + j == 3 ? info.g12 : i + j == 4 ? info.g13 : info.g23;
        return "Schnittgerade zwischen " + paarText(i, j) + " Ebene: " + geo.geradeToStr(gij, r);
    };
    // The set is indexed by the plane number 1 to 3 itself, without the subtraction of 1 that the
    // scene slots need.
    const auto identisch = [&](int i) { return info.identischMenge.test(static_cast<std::size_t>(i)); };
    const auto identischeZeile = [&](int i, int j) { tab.ergebnisZeile("Die " + paarText(i, j) + " Ebene sind identisch"); };
    // Planes a and b are echt parallel, c is the third.
    const auto echtParallel = [&](int a, int b, int c) {
        tab.ergebnisZeile("Die " + paarText(a, b) + " Ebene verlaufen echt parallel");
        tab.loesungswegZeile(abstand(a, b));
        // Planes a and b are apart, so c can coincide with at most one of them, and a marked a or
        // b can only be identical to c. With a = 1, b = 2, c = 3 and planes 1 and 3 marked, the
        // line names 1 and 3. If neither is marked, c cuts both.
        if (identisch(a)) {
            identischeZeile(a, c);
        } else if (identisch(b)) {
            identischeZeile(b, c);
        } else {
            tab.ergebnisZeile("Sie werden von der " + std::to_string(c) + ". Ebene geschnitten");
            tab.loesungswegZeile(schnittgerade(a, c, 'r'));
            tab.loesungswegZeile(schnittgerade(b, c, 's'));
        }
        richtungenUebernehmen(ebene(b), ebene(a));
    };
    const auto dreiSchnittgeraden = [&] {
        tab.loesungswegZeile(schnittgerade(1, 2, 'r'));
        tab.loesungswegZeile(schnittgerade(1, 3, 's'));
        tab.loesungswegZeile(schnittgerade(2, 3, 't'));
    };
    switch (lage) {
    case L3::alleIdentisch:
        tab.ergebnisZeile("Die drei Ebenen sind identisch");
        break;
    case L3::alleEchtParallel:
        tab.ergebnisZeile("Die drei Ebenen sind echt parallel");
        tab.loesungswegZeile(abstand(1, 2));
        tab.loesungswegZeile(abstand(1, 3));
        tab.loesungswegZeile(abstand(2, 3));
        // Both planes take the directions of plane 1, so all three are drawn with the same
        // orientation.
        richtungenUebernehmen(ebene(2), ebene(1));
        richtungenUebernehmen(ebene(3), ebene(1));
        break;
    case L3::einsZweiEchtParallel:
        echtParallel(1, 2, 3);
        break;
    case L3::einsDreiEchtParallel:
        echtParallel(1, 3, 2);
        break;
    case L3::zweiDreiEchtparallel:
        echtParallel(2, 3, 1);
        break;
    case L3::schneidenSichInEinerGeraden: {
        // At most one pair can coincide here, as three identical planes are a case of their own;
        // the remaining plane then gives the line of intersection.
        if (identisch(1) && identisch(2))
            identischeZeile(1, 2);
        else if (identisch(1) && identisch(3))
            identischeZeile(1, 3);
        else if (identisch(2) && identisch(3))
            identischeZeile(2, 3);
        bool istAchse = false;
        tab.ergebnisZeile("Die Ebenen schneiden sich in einer Geraden: " + geradenArt(geo, g, istAchse));
        tab.geradenAusgabeR3(g, tab.StringGridR3ErgebnisVektoren1);
        m.schnittVorhanden = true;
        break;
    }
    case L3::schneidenSichInEinemPunkt:
        tab.ergebnisZeile("Die Ebenen schneiden sich in einem Punkt");
        dreiSchnittgeraden();
        tab.punktAusgabeR3(info.p);
        s.vektorR3Feld[0] = info.p;
        m.schnittVorhanden = true;
        break;
    // The planes intersect in pairs, but the three lines are parallel and apart, like the edges of
    // a triangular prism, so no point is shared by all three.
    case L3::keinGemeinsamerSchnitt:
        tab.ergebnisZeile("Es existieren 3 echt parallele Schnittgeraden");
        dreiSchnittgeraden();
        break;
    }
    for (int n = 1; n <= 3; ++n)
        ebenenArtZeile(tab, std::to_string(n) + ". Ebene: ", ebene(n));
    m.zeichnenMoeglich = true;
    // With a common line, slot 0 keeps the g stored after the computation. In the other cases that
    // entry is replaced and the three slots take the pairwise lines in the order 12, 13, 23.
    if (lage != L3::schneidenSichInEinerGeraden) {
        s.farbGeradenR3Feld[0].gerade = info.g12;
        s.farbGeradenR3Feld[1].gerade = info.g13;
        s.farbGeradenR3Feld[2].gerade = info.g23;
    }
}

void TCalculator3::calcSpurpunkteGeradeR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    // The reader fills scene slot 0 directly, so the line is already in place for drawing; g below
    // refers to that same slot.
    const std::string fehler = tab.eingabeGeradeR3OK(1, true, s.farbGeradenR3Feld[0]);
    if (!fehler.empty()) {
        meldung(tab.eingabeMeldung(fehler));
        return;
    }
    const TGeradeR3& g = s.farbGeradenR3Feld[0].gerade;
    // The list holds a point and the name of its coordinate plane by turns.
    const std::unique_ptr<TListe> liste = geo.spurpunkte(g);
    TVektorR3Feld punkte;
    std::vector<std::string> ebenen;
    // The dynamic casts sort the mixed list into two fields. A point and its plane name get the
    // same index because they alternate in the list. The points are copied out, so they do not
    // depend on the list, which liste deletes at the end.
    for (liste->reset(); !liste->endpos(); liste->advance()) {
        if (const auto* p = dynamic_cast<const TVektorR3Class*>(liste->getElem()))
            punkte.push_back(p->vektorR3);
        else if (const auto* name = dynamic_cast<const TString*>(liste->getElem()))
            ebenen.push_back(name->getValue());
    }
    // Has to come before the loop, so that the count line stands above the lines that name the
    // coordinate planes.
    spurpunkteMelden(tab, punkte);
    for (std::size_t i = 0; i < punkte.size() && i < ebenen.size(); ++i)
        tab.ergebnisZeile("mit der " + ebenen[i] + "-Ebene: " + geo.vektorToStr(punkte[i]));
    tab.punktAusgabeR3(punkte);
    bool istAchse = false;
    tab.loesungswegZeile(geradenArt(geo, g, istAchse));
    tab.methoden().zeichnenMoeglich = true;
}

void TCalculator3::calcSpurpunkteEbeneR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    std::array<TEbenenFormen, 1> e;
    if (!ebenenLesen(tab, true, e))
        return;
    // The lambda is compiled for every form a plane can have, so spurPunkte needs an overload for
    // each of them.
    const TVektorR3Feld p = e[0].mitGewaehlterForm([&](const auto& ebene) { return geo.spurPunkte(ebene); });
    spurpunkteMelden(tab, p);
    // The sides of the trace triangle (one side for two points).
    if (!p.empty())
        s.strecke1R3.punkt1 = p[0];
    // With a single point only punkt1 is set and punkt2 keeps its earlier value; the second point
    // completes the one side.
    if (p.size() == 2)
        s.strecke1R3.punkt2 = p[1];
    if (p.size() == 3) {
        // The sides run round the triangle and close it. For x + y + z = 1, with the axis points
        // taken in the order x, y, z, they go from (1,0,0) to (0,1,0), on to (0,0,1) and back to
        // (1,0,0).
        s.strecke1R3 = {p[0], p[1]};
        s.strecke2R3 = {p[1], p[2]};
        s.strecke3R3 = {p[2], p[0]};
    }
    tab.punktAusgabeR3(p);
    r3Regeln::ebenenInfoZeile(tab);
    tab.methoden().zeichnenMoeglich = true;
}

void TCalculator3::calcSpurGeradenR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    TR3Methoden& m = tab.methoden();
    std::array<TEbenenFormen, 1> e;
    if (!ebenenLesen(tab, true, e))
        return;
    const TGeradenFeldR3 g = e[0].mitGewaehlterForm([&](const auto& ebene) { return geo.spurGeraden(ebene); });
    struct TSpur {
        const char* fehlt;
        TStringGrid* grid;
    };
    // The rows must stand in the order in which spurGeraden returns its lines, since the same
    // index i picks the line, its grid and its text.
    const TSpur spuren[3] = {{"1. Spurgerade mit der x-y-Ebene existiert nicht", tab.StringGridR3Schnittxy},
                             {"2. Spurgerade mit der x-z-Ebene existiert nicht", tab.StringGridR3Schnittxz},
                             {"3. Spurgerade mit der y-z-Ebene existiert nicht", tab.StringGridR3Schnittyz}};
    m.anzSpurGeraden = 0;
    bool achse = false;
    for (std::size_t i = 0; i < 3 && i < g.size(); ++i) {
        // A zero direction vector marks a trace line that does not exist; it is reported as
        // missing and not counted.
        if (geo.istNullVektor(g[i].richtungsVektor)) {
            tab.loesungswegZeile(spuren[i].fehlt);
            continue;
        }
        ++m.anzSpurGeraden;
        tab.geradenAusgabeR3(g[i], spuren[i].grid);
        bool istAchse = false;
        tab.loesungswegZeile(std::to_string(i + 1) + ". Spurgerade: " + geradenArt(geo, g[i], istAchse));
        achse = achse || istAchse;
    }
    // If three trace lines exist and one is an axis, the plane contains that axis, which lies in
    // two coordinate planes and so appears twice. For y = z, the x-y plane and the x-z plane both
    // give the x axis, and the y-z plane gives the third line.
    tab.ergebnisZeile("Es gibt " + std::to_string(m.anzSpurGeraden) + " Spurgerade/n" +
                      (achse && m.anzSpurGeraden == 3 ? ", von denen 2 identisch sind" : ""));
    // Missing lines are stored too, with their zero direction, so that each slot keeps its
    // coordinate plane and no line of an earlier task remains in it.
    for (std::size_t i = 0; i < 3 && i < g.size(); ++i)
        s.farbGeradenR3Feld[i].gerade = g[i];
    r3Regeln::ebenenInfoZeile(tab);
    m.zeichnenMoeglich = true;
}
