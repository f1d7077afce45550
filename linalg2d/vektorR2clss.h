#pragma once

// TEuklidGeoR2: the plane geometry engine. It takes and returns the records
// of linalg2d/figurRecordsR2.h, reports mutual positions with the
// enumerations of linalg2d/lage.h and writes its worked solution into
// geoListe (see TEuklidGeo). Angles are radians.
//
// Errors: an operation that finds invalid input sets errorText to the text
// of its numbered error (fehlerText) and, when anzeigen is on, shows it at
// once in the standard message box. errorText is cleared only by the
// constructor and by istDreieck, istParallelogramm and istDrachen; a caller
// clears it before a sequence of calls and tests it afterwards.

#include <memory>
#include <string>

#include "core/listClss.h"
#include "linalg2d/euklidGeo.h"
#include "linalg2d/figurRecordsR2.h"
#include "linalg2d/lage.h"
#include "linalg2d/vektorR2Element.h"
#include "linalg2d/vektorRecords.h"

class TEuklidGeoR2 : public TEuklidGeo {
public:
    explicit TEuklidGeoR2(bool zeigen);

    // The text of the last error raised; empty when none was raised since it
    // was last cleared.
    std::string errorText;
    // Show each raised error at once in the message box.
    bool anzeigen = false;

    // ---- errors and validators ---------------------------------------------

    // The German text of error 1 to 32; empty for a number without a text.
    static std::string fehlerText(int fehlerNummer);
    // errorText := the text of the number (and the message box shows it when
    // anzeigen is on); a number without a text changes nothing.
    void fehlerAnzeigen(int fehlerNummer);

    // a and b not both exactly 0 (error 2).
    bool istGerade(const TGeradeInKoordinaten& gerade);
    // Direction not exactly (0; 0) (error 3).
    bool istGerade(const TGeradeR2& gerade);
    // Three distinct points not on one line (errors 8, 9). Clears errorText
    // first; leaves geoListe as it was.
    bool istDreieck(const TDreieckR2& dreieck);
    // punkt1 - punkt2 = punkt4 - punkt3 and the first three points not on one
    // line (errors 8, 29). Clears errorText first; leaves geoListe as it was.
    bool istParallelogramm(const TViereckR2& para);
    // |P4P1| = |P1P2| and |P3P4| = |P2P3|, the first three points not on one
    // line (errors 8, 30). Clears errorText first; leaves geoListe as it was.
    bool istDrachen(const TViereckR2& viereck);

    // ---- text forms ----------------------------------------------------------
    // Numbers in the general format, or with nachkomma decimals where given.

    // "2*x -3*y = 5"
    std::string geradeToStr(const TGeradeInKoordinaten& g) const;
    // "(x;y)=" + ortsVektor + "+" + r + "*" + richtungsVektor
    std::string geradeToStr(const TGeradeR2& g, char r) const;
    std::string geradeToStr(const TGeradeR2& g, char r, int nachkomma) const;
    // "((x;y)-" + mittelpunkt + ")^2=" + radius + "^2"; nachKomma applies to
    // the centre only.
    std::string kreisToStr(const TKreisR2& k) const;
    std::string kreisToStr(const TKreisR2& k, int nachKomma) const;
    // The circle written as the ellipse (a, a, b, c, d).
    std::string kreisToStr(const TKreisInKoordinaten& k) const;
    std::string kreisToStr(const TKreisInKoordinaten& k, int nachKomma) const;
    // "x^2 -y^2 -y = 3"
    std::string ellipseToStr(const TEllipseInKoordinaten& e) const;
    std::string ellipseToStr(const TEllipseInKoordinaten& e, int nachKomma) const;
    // "Ellipse mit dem Mittelpunkt ..."; nachKomma applies to the centre only.
    std::string ellipseToStr(const TEllipseR2& e) const;
    std::string ellipseToStr(const TEllipseR2& e, int nachKomma) const;
    // "[" + punkt1 + ";" + punkt2 + "]"
    std::string streckeToStr(const TPunktePaarR2& s, int nachKomma) const;

    // Linearly dependent (default tolerance) with a positive factor.
    bool sindGleichgerichtet(const TVektorR2& p1, const TVektorR2& p2) const;

    // ---- vector algebra (no text, no errors) ---------------------------------

    TVektorR2 skalarMultiplikation(long double skalar, const TVektorR2& p) const;
    TVektorR2 vektorSumme(const TVektorR2& p1, const TVektorR2& p2) const;
    long double skalarProdukt(const TVektorR2& p1, const TVektorR2& p2) const;
    long double betrag(const TVektorR2& p) const;
    // The unit vector of p; a null vector gives the null vector.
    TVektorR2 normiert(const TVektorR2& p) const;
    // (y; -x), p turned to the right.
    TVektorR2 orthogonalerVektor(const TVektorR2& p) const;
    // rechts: (y; -x); otherwise (-y; x), turned to the left.
    TVektorR2 orthogonalerVektor(const TVektorR2& p, bool rechts) const;
    // (a; b)
    TVektorR2 normalenVektor(const TGeradeInKoordinaten& gerade) const;
    // The direction turned to the right.
    TVektorR2 normalenVektor(const TGeradeR2& gerade) const;
    // Exact test: false when either is a null vector; otherwise whether
    // neither is an exact multiple of the other.
    using TEuklidGeo::linearUnabhaengig;
    bool linearUnabhaengig(const TVektorR2& p1, const TVektorR2& p2) const;
    // m11*m22 - m12*m21
    long double determinante(const TMatrix2x2& m) const;
    // (m11*x + m21*y; m12*x + m22*y)
    TVektorR2 matrixMalVektor(const TMatrix2x2& m, const TVektorR2& p) const;

    // ---- constructions -------------------------------------------------------

    // The line through p1 and p2 (direction p2 - p1); equal points raise
    // error 3. The record is returned in every case.
    TGeradeR2 erzeugeGerade(const TVektorR2& p1, const TVektorR2& p2);

    // ---- lines, polars, midpoints; circles, arcs, ellipses, tangents; form
    // ---- conversions, rotations and reflections ---------------------------
    // Operations with worked text start their own section in geoListe; the
    // simple constructors validate and return the record they built in any
    // case.

    // The coordinate form a*x + b*y = c; a and b both exactly 0 raise error 2.
    TGeradeInKoordinaten erzeugeGerade(long double a, long double b, long double c);
    // The ray from p1 through p2; equal points raise error 10.
    TGeradeR2 erzeugeHalbGerade(const TVektorR2& p1, const TVektorR2& p2);
    // obenLinks := p1, untenRechts := p2 as given; corners sharing an x or a
    // y value raise error 17.
    TRechteckR2 erzeugeRechteck(const TVektorR2& p1, const TVektorR2& p2);
    // The parallel to g at distance a, on the right of its direction when
    // rechts (a negative a shifts to the other side). With text.
    TGeradeR2 erzeugeParallele(const TGeradeR2& g, long double a, bool rechts);
    // The polar of p (for p on the curve the tangent) as a coordinate form,
    // with text. p is not validated: p at the centre gives a = b = 0.
    TGeradeInKoordinaten erzeugePolare(const TVektorR2& p, const TKreisR2& kreis);
    TGeradeInKoordinaten erzeugePolare(const TVektorR2& p, const TEllipseR2& ellipse);
    // The kind of a line ("Die Gerade ist die x-Achse", ...) with its reason
    // as text; paar receives the axis intercepts.
    std::string geradenArt(const TGeradeInKoordinaten& gerade, TPunktePaarR2& paar);
    // punkt1 on the y-axis and punkt2 on the x-axis; where the line meets
    // only one axis both hold that point. The line must be valid.
    TPunktePaarR2 achsenSchnittpunkte(const TGeradeInKoordinaten& gerade) const;
    // The midpoint, computed directly (no zeroing of tiny components).
    TVektorR2 erzeugeMitte(const TPunktePaarR2& strecke) const;
    TVektorR2 erzeugeMitte(const TVektorR2& p1, const TVektorR2& p2) const;
    // The perpendicular bisector: through the midpoint, direction
    // (punkt1 - punkt2) turned to the right. With text; equal ends give a
    // null direction and no error.
    TGeradeR2 erzeugeMittelSenkrechte(const TPunktePaarR2& strecke);
    TGeradeR2 erzeugeMittelSenkrechte(const TVektorR2& p1, const TVektorR2& p2);

    // Circles, arcs, zones, ellipses and tangents, each with its worked text
    // (except erzeugeEllipse). After an error the result is the null record.
    // The circle through three points; no unique circle raises error 7.
    TKreisR2 erzeugeKreis(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3);
    // The circumcircle: the three-point circle of the vertices.
    TKreisR2 erzeugeKreis(const TDreieckR2& d);
    // The arc of k from p1 to p2 (not checked to lie on k).
    TKreisBogenR2 erzeugeKreisBogen(const TKreisR2& k, const TVektorR2& p1, const TVektorR2& p2);
    // f1 := p1, f2 := p2, a := a; validated (errors 23, 24) and returned in
    // any case; no text.
    TEllipseInBrennpunktForm erzeugeEllipse(const TVektorR2& p1, const TVektorR2& p2, long double a);
    // The tangent at p: through p, direction (p - centre) turned right. p
    // is not checked to lie on the circle.
    TGeradeR2 erzeugeTangente(const TVektorR2& p, const TKreisR2& kreis);
    // The tangent at p of the axis-parallel ellipse, found in coordinate
    // form and returned in parameter form; p at the centre raises error 2.
    TGeradeR2 erzeugeTangente(const TVektorR2& p, const TEllipseR2& ellipse);

    // Form conversions. Each runs the validator of its input form first and,
    // when that fails, returns the null record without a heading (errors 1,
    // 2, 3, 4, 19, 23, 24); errors 21, 22 and 26 are their own.
    // Coordinate form to parameter form, with text.
    TGeradeR2 geradeInKoordinatenToGeradeR2(const TGeradeInKoordinaten& g);
    // a = -r.y, b = r.x, c = a*o.x + b*o.y; no text.
    TGeradeInKoordinaten geradeR2ToGeradeInKoordinaten(const TGeradeR2& g);
    // No text.
    TGeradeInKoordinaten geradeInHesseNormalenFormToGeradeInKoordinaten(
        const THesseNormalenFormR2& gerade);
    // With the text of the parameter-form conversion; the normal (a; b) is
    // normalised, not re-oriented.
    THesseNormalenFormR2 geradeInKoordinatenToGeradeInHesseNormalenForm(
        const TGeradeInKoordinaten& gerade);
    TKreisInKoordinaten kreisR2ToKreisInKoordinaten(const TKreisR2& kreis);
    TKreisR2 kreisInKoordinatenToKreisR2(const TKreisInKoordinaten& kreis);
    TEllipseInKoordinaten ellipseR2ToEllipseInKoordinaten(const TEllipseR2& ellipse);
    TEllipseR2 ellipseInKoordinatenToEllipseR2(const TEllipseInKoordinaten& ellipse);
    TEllipseInBrennpunktForm ellipseR2ToEllipseInBrennpunktForm(const TEllipseR2& ellipse);
    TEllipseR2 ellipseInBrennpunktformToEllipseR2(const TEllipseInBrennpunktForm& ellipse);

    // Rotations (counter-clockwise; the angle is in radians although the
    // parameter is called grad) and reflections. No text of their own.
    TMatrix2x2 drehMatrixUmNullpunkt(long double grad) const;
    TVektorR2 drehenUmNullpunkt(const TVektorR2& p, long double grad) const;
    TVektorR2 drehenUmPunkt(const TVektorR2& p, const TVektorR2& zentrum, long double grad) const;
    TVektorR2 spiegelnAnPunkt(const TVektorR2& p, const TVektorR2& zentrum) const;

    // ---- position tests ------------------------------------------------------

    // liegtAuf or liegtNichtAuf, with worked text.
    TPunktLage lagePunktGerade(const TVektorR2& p, const TGeradeR2& gerade);
    // Whether p3 lies on the line through p1 and p2 (gerade), with the text
    // of lagePunktGerade; two coinciding points raise error 8 and give false.
    bool liegenAufEinerGeraden(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3,
                               TGeradeR2& gerade);

protected:
    // Validators of the engine's own operations (each raises the error named).
    bool istKreis(const TKreisR2& kreis);                                  // radius > 0 (1)
    bool istHesseNormalenForm(const THesseNormalenFormR2& hesse);          // |n| = 1 (4)
    bool istStrecke(const TPunktePaarR2& strecke);                         // distinct ends (6)
    bool istHalbGerade(const TGeradeR2& halbGerade);                       // direction not (0; 0) (10)
    bool istRechteck(const TRechteckR2& rechteck);                         // corners differ in x and y (17)
    bool istEllipse(const TEllipseR2& ellipse);                            // a > 0 and b > 0 (19)
    bool istEllipseInBrennpunktForm(const TEllipseInBrennpunktForm& eb);  // (23, 24)

    // The rectangle as a polygon: obenLinks, (untenRechts.x; obenLinks.y),
    // untenRechts, (obenLinks.x; untenRechts.y).
    std::unique_ptr<TListe> rechteckToPolygon(const TRechteckR2& rechteck) const;

private:
    // The collinearity test of the polygon validators: clears errorText, runs
    // liegenAufEinerGeraden and removes its lines again; true when it raised
    // no error.
    bool dreiPunkteOhneFehler(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3,
                              bool& aufEinerGeraden);
};

// The long-lived plane engine, created by the main window at start-up.
extern TEuklidGeoR2* euklidGeoR2;
