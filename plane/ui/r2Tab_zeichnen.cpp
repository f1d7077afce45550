// The drawings of the plane-geometry tasks on the drawing sheet: which slots
// become drawing objects, in which order, with which names and colours,
// the colour legend and the point the view is fitted to.

#include "plane/ui/r2Tab.h"

#include "linalg2d/vektorR2clss.h"
#include "plane/ui/zweiDFormular.h"
#include "plane/zeichenblatt.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <set>
#include <vector>

namespace {

// Turns a 1-based slot number into an array index: slot 1 gives 0 and slot 28 gives 27. k must be
// at least 1, because 0 would become -1 and then a huge unsigned value.
std::size_t slot(int k)
{
    return static_cast<std::size_t>(k - 1);
}

// The corner of the box around a curve with centre m and half widths rx,
// ry: a view fitted to it shows the whole circle or ellipse, not only its
// centre (a circle of radius 20 about the origin fell outside the view).
TVektorR2 kurvenEcke(const TVektorR2& m, long double rx, long double ry)
{
    // The absolute value folds the centre into the positive quadrant: m=(-3,2) with both half
    // widths 5 gives (8,7), which also covers the leftmost point of the curve at x=-8.
    return {std::fabs(m.x) + rx, std::fabs(m.y) + ry};
}

} // namespace

// ---- Helpers ----

void TR2Tab::zeichnungEinfuegen(TBase* objekt)
{
    // Hands the object to the sheet's list; no caller keeps or deletes the pointer afterwards. The
    // order of the calls matters, because it decides which object is painted over which.
    blatt().r2Liste.insert(objekt);
}

void TR2Tab::punktEinfuegen(int k)
{
    // The drawing is built from the slot as it stands now, so name and colour have to be set
    // before this call. A slot that is not renamed shows what its task left there.
    zeichnungEinfuegen(new TTPunkt(blatt().punktFeldR2[slot(k)]));
}

void TR2Tab::punktBenennen(int k, const char* name)
{
    TPunkt& p = blatt().punktFeldR2[slot(k)];
    p.punktname = name;
    p.farbe = clRed;
}

void TR2Tab::legendeSchreiben(const QString& text)
{
    // Without a 2D window the legend is dropped silently and the drawing goes on.
    if (TForm2D* f = fenster2D())
        f->EditHinweis->setText(text);
}

void TR2Tab::zeichnungZeigen(const TVektorR2& zoom)
{
    // The view point is stored before the sheet draws. The drawings call this as their last step,
    // when the object list is complete.
    blatt().zoomPunkt = zoom;
    blatt().zeichnen();
}

TVektorR2 TR2Tab::yAchsenPunkt(int k)
{
    // Takes the first of the two axis intersections, which gives the view one definite point of an
    // unbounded line.
    return geo().achsenSchnittpunkte(blatt().geradenFeldR2[slot(k)].gerade).punkt1;
}

TVektorR2 TR2Tab::linienPunkt(int k)
{
    const TGeradenDatenR2& g = blatt().geradenFeldR2[slot(k)];
    // p1 is read only if the line was not entered in coordinate form; for that form a point has to
    // be computed from the line itself.
    return g.art == TEingabeArt::koord ? yAchsenPunkt(k) : g.p1.v;
}

void TR2Tab::streckeFaerben(int k, TColor farbe, const char* n1, const char* n2)
{
    // Segment and both end points get the same colour. A drawing that wants them to differ must
    // change single fields after this call.
    TStreckenDatenR2& s = blatt().streckenFeldR2[slot(k)];
    s.punktname1 = n1;
    s.punktname2 = n2;
    s.streckenFarbe = farbe;
    s.punktFarbe1 = farbe;
    s.punktFarbe2 = farbe;
}

void TR2Tab::abstandFaerben(int k, const char* n1, const char* n2)
{
    streckeFaerben(k, clRed, n1, n2);
    // Has to follow the call above, which paints everything red; in the reverse order the blue of
    // the segment would be lost.
    blatt().streckenFeldR2[slot(k)].streckenFarbe = clBlue;
}

void TR2Tab::geradeEinfuegen(int k)
{
    zeichnungEinfuegen(new TGeradenZeichnung(blatt().geradenFeldR2[slot(k)]));
}

void TR2Tab::halbgeradeEinfuegen(int k)
{
    zeichnungEinfuegen(new THalbGeradenZeichnung(blatt().geradenFeldR2[slot(k)]));
}

void TR2Tab::kreisEinfuegen(int k)
{
    zeichnungEinfuegen(new TKreisZeichnung(blatt().kreisFeldR2[slot(k)]));
}

void TR2Tab::streckeEinfuegen(int k)
{
    zeichnungEinfuegen(new TStreckenZeichnung(blatt().streckenFeldR2[slot(k)]));
}

void TR2Tab::pfeilEinfuegen(int k)
{
    zeichnungEinfuegen(new TPFeilZeichnung(blatt().streckenFeldR2[slot(k)]));
}

void TR2Tab::ellipseEinfuegen()
{
    // The slot outlives the drawing that last set the flag: every drawing of
    // the ellipse follows the choice on the tab, as its view does.
    TEllipsenDaten& e = blatt().ellipseR2;
    e.brennPunkteZeichnen = RadioButtonBrennpunkteZeichnen->isChecked();
    zeichnungEinfuegen(new TEllipsenZeichnung(e));
}

bool TR2Tab::punkteGleich()
{
    const TPunktFeldR2& p = blatt().punktFeldR2;
    // Compares point slots 1 and 2, which says something about intersections only if the task
    // found one. Callers therefore test schnittVorhanden first.
    return geo().sindIdentisch(p[0].v, p[1].v);
}

// Inserts the intersections a task left in point slots 1 and 2 and returns how many are shown: 0,
// 1 or 2. That count is what punkteZoom and ellipsenZoom expect.
int TR2Tab::schnittpunkteEinfuegen(const char* einName)
{
    if (!methoden().schnittVorhanden)
        return 0;
    // A touching line or curve leaves the same point in both slots. If both hold (3,4), one point
    // is inserted under einName; different points become S1 and S2, and einName is not used.
    if (punkteGleich()) {
        punktBenennen(1, einName);
        punktEinfuegen(1);
        return 1;
    }
    punktBenennen(1, "S1");
    punktBenennen(2, "S2");
    punktEinfuegen(1);
    punktEinfuegen(2);
    return 2;
}

// Fits the view to the intersections shown. ohnePunkte is the caller's substitute for a count of
// 0, when the point slots hold no intersections.
TVektorR2 TR2Tab::punkteZoom(int anzahl, const TVektorR2& ohnePunkte)
{
    const TPunktFeldR2& p = blatt().punktFeldR2;
    if (anzahl == 1)
        return p[0].v;
    if (anzahl == 2)
        return methoden().maximum(p[0].v, p[1].v);
    return ohnePunkte;
}

TVektorR2 TR2Tab::ellipsenZoom(int anzahl, const TVektorR2& ohnePunkte)
{
    const TPunktFeldR2& p = blatt().punktFeldR2;
    const TEllipsenDaten& e = blatt().ellipseR2;
    // The foci widen the view only if they are drawn and there is an intersection. With a count of
    // 0 the result is ohnePunkte, so a caller that wants the foci in view must have worked them
    // into it.
    if (anzahl == 0 || !RadioButtonBrennpunkteZeichnen->isChecked())
        return punkteZoom(anzahl, ohnePunkte);
    if (anzahl == 1)
        return methoden().maximum(p[0].v, e.f1.v, e.f2.v);
    return methoden().maximum(p[0].v, p[1].v, e.f2.v, e.f1.v);
}

// ---- Given objects ----

void TR2Tab::geradeAngebenR2Zeichnen()
{
    TZeichenblatt& b = blatt();
    geradeEinfuegen(1);
    // The coordinate form leaves the point slots empty: the view fits the
    // line's axis point instead (3x + 4y = 120 lay outside the view).
    if (b.geradenFeldR2[0].art == TEingabeArt::koord) {
        zeichnungZeigen(yAchsenPunkt(1));
        return;
    }
    // In the other forms of input the line's two points are in point slots 1 and 2, and both are
    // brought into view.
    zeichnungZeigen(methoden().maximum(b.punktFeldR2[0].v, b.punktFeldR2[1].v));
}

void TR2Tab::kreisAngebenR2Zeichnen()
{
    TZeichenblatt& b = blatt();
    kreisEinfuegen(1);
    const TKreisR2& k = b.kreisFeldR2[0].kr;
    // The box corner is used instead of the centre, so that the full circle fits the view.
    zeichnungZeigen(kurvenEcke(k.mittelpunkt, k.radius, k.radius));
}

void TR2Tab::ellipseAngebenR2Zeichnen()
{
    ellipseEinfuegen();
    // The box around the ellipse holds its foci as well.
    const TEllipseR2& e = blatt().ellipseR2.ellips;
    // A centre (2,1) with half axes 5 and 3 gives the view point (7,4).
    zeichnungZeigen(kurvenEcke(e.mittelpunkt, e.a, e.b));
}

void TR2Tab::thalesKreisZeichnen()
{
    TZeichenblatt& b = blatt();
    streckeFaerben(1, clBlue, "P1", "P2");
    streckeEinfuegen(1);
    TKreisDaten& k = b.kreisFeldR2[0];
    k.kreisname = "M";
    k.farbe = clMaroon;
    // Built from the slot only after name and colour have been written to it.
    zeichnungEinfuegen(new TKreisZeichnung(k));
    zeichnungZeigen(kurvenEcke(k.kr.mittelpunkt, k.kr.radius, k.kr.radius));
}

void TR2Tab::MittelsenkrechteR2Zeichnen()
{
    TZeichenblatt& b = blatt();
    b.geradenFeldR2[0].farbe = clBlack;
    streckeFaerben(1, clBlue, "P1", "P2");
    streckeEinfuegen(1);
    // Inserted after the segment, so the line is painted underneath and the blue segment stays
    // visible on top of it.
    geradeEinfuegen(1);
    const TPunktePaarR2& s = b.streckenFeldR2[0].strecke;
    // The line has no end, so the two ends of the segment decide the view.
    zeichnungZeigen(methoden().maximum(s.punkt1, s.punkt2));
}

// ---- Lines and rays ----

void TR2Tab::ZweiGeradenR2Zeichnen()
{
    TZeichenblatt& b = blatt();
    // Point slot 1 and the bisector slots 3 and 4 are used only under this flag, since parallel
    // lines have no common point and no angle to bisect.
    const bool schnitt = methoden().schnittVorhanden;
    QString legende = QStringLiteral("1. Gerade (schwarz); 2. Gerade (grün)");
    geradeEinfuegen(1);
    geradeEinfuegen(2);
    if (schnitt) {
        punktBenennen(1, "S");
        punktEinfuegen(1);
        if (RadioButtonR2WinkelhalbierendeZeichnen->isChecked()) {
            b.geradenFeldR2[2].farbe = clFuchsia;
            b.geradenFeldR2[3].farbe = clMaroon;
            legende += QStringLiteral(" 1. Halbierende (fuchsia); 2. Halbierende (braun)");
            geradeEinfuegen(3);
            geradeEinfuegen(4);
        }
    }
    legendeSchreiben(legende);
    // The intersection alone sets the view; without one, an axis point of each line keeps both in
    // sight.
    zeichnungZeigen(schnitt ? b.punktFeldR2[0].v : methoden().maximum(yAchsenPunkt(1), yAchsenPunkt(2)));
}

void TR2Tab::zweiHalbgeradenR2Zeichnen()
{
    halbgeradeMitLinieZeichnen(QStringLiteral("1. Halbgerade (schwarz); 2. Halbgerade (grün)"), true);
}

void TR2Tab::halbgeradeGeradeR2Zeichnen()
{
    halbgeradeMitLinieZeichnen(QStringLiteral("Halbgerade (schwarz); Gerade (grün)"), false);
}

// Slot 1 holds a ray in both cases; the flag decides whether slot 2 is drawn as a second ray or as
// a full line.
void TR2Tab::halbgeradeMitLinieZeichnen(const QString& legende, bool zweiteHalbgerade)
{
    TZeichenblatt& b = blatt();
    legendeSchreiben(legende);
    halbgeradeEinfuegen(1);
    if (zweiteHalbgerade)
        halbgeradeEinfuegen(2);
    else
        geradeEinfuegen(2);
    if (methoden().schnittVorhanden) {
        punktBenennen(1, "S");
        punktEinfuegen(1);
        zeichnungZeigen(b.punktFeldR2[0].v);
        return;
    }
    // The first object is a ray and has its start in p1. The second may be a line in coordinate
    // form, so its point is fetched through linienPunkt.
    zeichnungZeigen(methoden().maximum(b.geradenFeldR2[0].p1.v, linienPunkt(2)));
}

// ---- Segments ----

void TR2Tab::ZweiStreckenR2Zeichnen()
{
    TZeichenblatt& b = blatt();
    streckeFaerben(1, clBlue, "P1", "P2");
    streckeEinfuegen(1);
    streckeFaerben(2, clBlack, "P3", "P4");
    streckeEinfuegen(2);
    const TPunktePaarR2& s1 = b.streckenFeldR2[0].strecke;
    const TPunktePaarR2& s2 = b.streckenFeldR2[1].strecke;
    if (methoden().schnittVorhanden) {
        // The intersection is named after the end point it coincides with.
        const TVektorR2 s = b.punktFeldR2[0].v;
        // The order of the rows decides between equal corners: if the intersection is both P2 and
        // P3, the loop stops at P2. With segments (0,0)-(2,1) and (2,1)-(5,0) the point (2,1) is
        // therefore labelled P2.
        const std::pair<const TVektorR2*, const char*> ecken[] = {
            {&s1.punkt1, "P1"}, {&s1.punkt2, "P2"}, {&s2.punkt1, "P3"}, {&s2.punkt2, "P4"}};
        // Stays in force when the segments cross away from their end points.
        const char* name = "S";
        for (const auto& [ecke, n] : ecken)
            if (geo().sindIdentisch(s, *ecke)) {
                name = n;
                break;
            }
        punktBenennen(1, name);
        punktEinfuegen(1);
        zeichnungZeigen(s);
        return;
    }
    zeichnungZeigen(methoden().maximum(s1, s2));
}

void TR2Tab::StreckeGeradeR2Zeichnen()
{
    streckeMitLinieZeichnen(false);
}

void TR2Tab::streckeHalbgeradeR2Zeichnen()
{
    streckeMitLinieZeichnen(true);
}

void TR2Tab::streckeMitLinieZeichnen(bool halbgerade)
{
    TZeichenblatt& b = blatt();
    // A reference into the slot, so the colour set next is already there when the line or ray
    // drawing is built from it.
    TGeradenDatenR2& linie = b.geradenFeldR2[0];
    linie.farbe = clBlack;
    streckeFaerben(1, clBlue, "P1", "P2");
    streckeEinfuegen(1);
    if (halbgerade)
        zeichnungEinfuegen(new THalbGeradenZeichnung(linie));
    else
        zeichnungEinfuegen(new TGeradenZeichnung(linie));
    if (methoden().schnittVorhanden) {
        punktBenennen(1, "S");
        punktEinfuegen(1);
    }
    const TPunktePaarR2& s = b.streckenFeldR2[0].strecke;
    // With a line, a point of it as well: a line beside the segment stays in
    // view.
    if (halbgerade)
        zeichnungZeigen(methoden().maximum(s.punkt1, linie.p1.v));
    else
        zeichnungZeigen(methoden().maximum(s.punkt1, s.punkt2, linienPunkt(1)));
}

// ---- Points ----

void TR2Tab::PunktPunktR2Zeichnen()
{
    TZeichenblatt& b = blatt();
    // Only the names are set here; unlike punktBenennen this leaves the colours of the points
    // alone.
    b.punktFeldR2[0].punktname = "P1";
    b.punktFeldR2[1].punktname = "P2";
    punktEinfuegen(1);
    // Without the flag only P1 is shown, and neither the second point nor the segment is inserted.
    if (!methoden().lotVorhanden) {
        zeichnungZeigen(b.punktFeldR2[0].v);
        return;
    }
    TStreckenDatenR2& s = b.streckenFeldR2[0];
    s.streckenFarbe = clBlue;
    punktEinfuegen(2);
    zeichnungEinfuegen(new TStreckenZeichnung(s));
    zeichnungZeigen(methoden().maximum(b.punktFeldR2[0].v, b.punktFeldR2[1].v));
}

void TR2Tab::PunktStreckeR2Zeichnen()
{
    TZeichenblatt& b = blatt();
    streckeFaerben(1, clBlue, "P2", "P3");
    streckeEinfuegen(1);
    const TPunktePaarR2& s1 = b.streckenFeldR2[0].strecke;
    // Segment slot 1 is the given segment, slot 2 the connection from the point to its nearest
    // place on it.
    TStreckenDatenR2& s2 = b.streckenFeldR2[1];
    s2.punktname1 = "P1";
    // A connection of zero length is replaced by a single point, so that two labels do not land on
    // the same spot.
    if (geo().sindIdentisch(s2.strecke.punkt1, s2.strecke.punkt2)) {
        // The point lies on the segment.
        punktBenennen(1, "P1");
        punktEinfuegen(1);
    } else {
        const TVektorR2& fuss = s2.strecke.punkt2;
        // The foot takes the name of the end point it coincides with. For the segment P2=(0,0),
        // P3=(4,0), the point (6,3) has its foot at (4,0), labelled P3, while (1,3) has it at
        // (1,0), labelled S.
        s2.punktname2 = geo().sindIdentisch(fuss, s1.punkt1) ? "P2" : geo().sindIdentisch(fuss, s1.punkt2) ? "P3" : "S";
        s2.streckenFarbe = clBlack;
        s2.punktFarbe1 = clRed;
        s2.punktFarbe2 = clRed;
        zeichnungEinfuegen(new TStreckenZeichnung(s2));
    }
    zeichnungZeigen(methoden().maximum(s1.punkt1, s1.punkt2, b.punktFeldR2[0].v));
}

void TR2Tab::punktHalbGeradeR2Zeichnen()
{
    TZeichenblatt& b = blatt();
    halbgeradeEinfuegen(1);
    const TVektorR2 start = b.geradenFeldR2[0].p1.v;
    // With a perpendicular, the segment brings its own end points and labels, so P is not inserted
    // separately; its first end is P itself, hence the label L1=P.
    if (methoden().lotVorhanden) {
        const TStreckenDatenR2& s = b.streckenFeldR2[0];
        abstandFaerben(1, "L1=P", "L2");
        streckeEinfuegen(1);
        zeichnungZeigen(methoden().maximum(start, s.strecke.punkt1));
        return;
    }
    punktBenennen(1, "P");
    punktEinfuegen(1);
    zeichnungZeigen(methoden().maximum(start, b.punktFeldR2[0].v));
}

void TR2Tab::PunktGeradeR2Zeichnen()
{
    TZeichenblatt& b = blatt();
    geradeEinfuegen(1);
    if (methoden().lotVorhanden) {
        const TStreckenDatenR2& s = b.streckenFeldR2[0];
        // Must come before the drawing is built in the next step; s refers to the same slot and
        // sees the new names and colours.
        abstandFaerben(1, "L1=P", "L2");
        // The perpendicular goes to the end of the list: painted last.
        b.r2Liste.insertLast(new TStreckenZeichnung(s));
        zeichnungZeigen(methoden().maximum(yAchsenPunkt(1), s.strecke.punkt1));
        return;
    }
    punktBenennen(1, "P");
    punktEinfuegen(1);
    zeichnungZeigen(methoden().maximum(yAchsenPunkt(1), b.punktFeldR2[0].v));
}

// ---- Figures ----

void TR2Tab::DreieckR2Zeichnen()
{
    TZeichenblatt& b = blatt();
    // The list receives a copy, so the polygon kept on the sheet and the one in the list are
    // separate objects.
    zeichnungEinfuegen(b.polygon1R2.copy());
    // One row per check box with the slots it switches on; empty lists mean that the box has
    // nothing of that kind.
    struct TWahl {
        QCheckBox* box;
        std::vector<int> kreise;
        std::vector<int> punkte;
        std::vector<int> linien;
    };
    // The line numbers must agree with the slots the builders fill, for example 1 to 3 for
    // seitenHalbierendeErzeugen and 23 to 25 for the outer bisectors. Changing a slot there means
    // changing it here too.
    const TWahl wahl[] = {
        {CheckBoxUmkreis, {1}, {}, {}},
        {CheckBoxInkreis, {2}, {}, {}},
        {CheckBoxFeuerbachkreis, {3}, {}, {}},
        {CheckBoxAnkreise, {4, 5, 6}, {}, {26, 27, 28}},
        {CheckBoxSchwerpunkt, {}, {4}, {}},
        {CheckBoxHoehenSchnittpunkt, {}, {5}, {}},
        {CheckBoxSeitenhalbierende, {}, {}, {1, 2, 3}},
        {CheckBoxMittelsenkrechte, {}, {}, {4, 5, 6}},
        {CheckBoxWinkelhalbierendeInnen, {}, {}, {7, 8, 9}},
        {CheckBoxWinkelhalbierendeAussen, {}, {}, {23, 24, 25}},
        {CheckBoxHoehenlinien, {}, {}, {10, 11, 12}},
        {CheckBoxEulergerade, {}, {}, {13}},
        {CheckBoxGergonnePunkt, {}, {6}, {}},
        {CheckBoxGergonneGeraden, {}, {}, {14, 15, 16}},
        {CheckBoxFermatpunkt, {}, {7}, {}},
        {CheckBoxSimsongeraden, {}, {}, {20, 21, 22}},
    };
    // Sets collect the slots first, so that a slot named by several boxes is inserted once and in
    // ascending order, whatever the order of the rows.
    std::set<int> kreise;
    // The three corners are shown whatever is checked, even when the figure is not a proper
    // triangle.
    std::set<int> punkte{1, 2, 3};
    std::set<int> linien;
    // Everything but the triangle itself needs a proper triangle: after
    // points on one line the slots still hold an earlier figure.
    if (methoden().allesZeichnen) {
        for (const TWahl& w : wahl) {
            if (!w.box->isChecked())
                continue;
            kreise.insert(w.kreise.begin(), w.kreise.end());
            punkte.insert(w.punkte.begin(), w.punkte.end());
            linien.insert(w.linien.begin(), w.linien.end());
            // The six segments do not fit the table and go in directly. Being inserted before the
            // lines, points and circles, they are painted above them.
            if (w.box == CheckBoxSimsongeraden)
                for (int k = 1; k <= 6; ++k)
                    streckeEinfuegen(k);
        }
    }
    // Lines, then points, then circles: later insertions lie underneath, so the points cover the
    // circles but not the lines.
    for (int k : linien)
        geradeEinfuegen(k);
    for (int k : punkte)
        punktEinfuegen(k);
    for (int k : kreise)
        kreisEinfuegen(k);
    // Only the corners decide the view; checking further boxes does not change it.
    zeichnungZeigen(methoden().maximum(b.punktFeldR2[0].v, b.punktFeldR2[1].v, b.punktFeldR2[2].v));
}

void TR2Tab::ViereckR2Zeichnen()
{
    TZeichenblatt& b = blatt();
    const TR2Methoden& m = methoden();
    zeichnungEinfuegen(b.polygon1R2.copy());
    // The check box alone is not enough: a quadrilateral need not have such a circle, and the slot
    // may then hold one from another figure. The same double test guards the other extras below.
    if (CheckBoxR2ViereckUmkreis->isChecked() && m.umkreisVorhanden)
        kreisEinfuegen(1);
    if (CheckBoxR2ViereckInkreis->isChecked() && m.inkreisVorhanden)
        kreisEinfuegen(2);
    // The set is sorted, so mid-parallels 5 and 6 go in before diagonals 7 and 8, although the
    // diagonals are tested first.
    std::set<int> linien;
    if (CheckBoxR2ViereckDiagonalen->isChecked() && m.diagonalenVorhanden)
        linien.insert({7, 8});
    if (CheckBoxR2ViereckMittelparallelen->isChecked() && m.mittellinieVorhanden)
        linien.insert({5, 6});
    for (int k = 1; k <= 4; ++k)
        punktEinfuegen(k);
    for (int k : linien)
        geradeEinfuegen(k);
    zeichnungZeigen(m.maximum(b.punktFeldR2[0].v, b.punktFeldR2[1].v, b.punktFeldR2[2].v, b.punktFeldR2[3].v));
}

// ---- Vectors ----

void TR2Tab::normalenVektorZeichnen()
{
    TZeichenblatt& b = blatt();
    b.geradenFeldR2[0].farbe = clBlack;
    b.streckenFeldR2[0].streckenFarbe = clBlue;
    geradeEinfuegen(1);
    // Segment slot 1 is shown as an arrow, so its direction from punkt1 to punkt2 matters here.
    pfeilEinfuegen(1);
    const TPunktePaarR2& n = b.streckenFeldR2[0].strecke;
    zeichnungZeigen(methoden().maximum(n.punkt1, n.punkt2));
}

void TR2Tab::VektorenR2Zeichnen()
{
    const TStreckenFeldR2& s = blatt().streckenFeldR2;
    pfeilEinfuegen(1);
    pfeilEinfuegen(2);
    zeichnungZeigen(methoden().maximum(s[0].strecke, s[1].strecke));
}

void TR2Tab::LinearKombinationR2Zeichnen()
{
    const TStreckenFeldR2& s = blatt().streckenFeldR2;
    for (int k = 1; k <= 3; ++k)
        pfeilEinfuegen(k);
    // v1 and v2 span only a line through the origin.
    if (methoden().lageKombination == TLageKombination::geradedurchNull)
        geradeEinfuegen(1);
    // Both ends of all three arrows count, so an arrow that does not start at the origin is kept
    // in view too.
    zeichnungZeigen(methoden().maximum(s[0].strecke, s[1].strecke, s[2].strecke));
}
