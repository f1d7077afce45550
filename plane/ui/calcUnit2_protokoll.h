#pragma once

// The common protocol of the plane-geometry tasks of TCalculator2Ebene,
// shared by the files that hold the tasks.

#include <string>

class TR2Tab;
struct TKreisR2;
struct TVektorR2;

// The end of every task: an empty error text makes the result drawable,
// any other is shown; after a line reader (mitGerade) only when the reader
// has not reported the fault itself.
void aufgabeAbschliessen(TR2Tab& tab, const std::string& fehler, bool mitGerade);

// Appends one line to the worked solution.
void schritt(TR2Tab& tab, const std::string& zeile);
// Cuts the worked solution back to its first n lines.
void schritteAbschneiden(TR2Tab& tab, int n);
// The length of the worked solution, noted before a call whose lines are
// cut out again afterwards.
int schrittZahl(TR2Tab& tab);

// The cutting rule after reading line nummer (n: the length of the worked
// solution before the reading): a line given in parameter form leaves no
// reading steps.
void geradenRegel(TR2Tab& tab, int nummer, int n);

// The cutting rule after reading circle nummer (n as above): a circle given
// by centre and radius or by centre and circle point leaves no reading
// steps; one given by three points gets the line hinweis; the reading steps
// of the other forms stay.
void kreisRegel(TR2Tab& tab, int nummer, int n,
                const std::string& hinweis = "Die Umwandlung in die Koordinatenform wird hier nicht benötigt.");

// Reads the points of StringGridR2Punkte (P, or P1, P2, ...) into the
// point slots.
std::string punkteLesen(TR2Tab& tab);

// Reads circle 1 into circle slot 1 with the circle rule; with
// regelNachErfolg the rule runs only after a good reading.
std::string ersterKreisLesen(TR2Tab& tab, bool regelNachErfolg = false);

// Circle nummer was given by three points or in coordinate form, so that
// its centre is a result worth showing.
bool mittelpunktBerechnet(TR2Tab& tab, int nummer);

// Radius, area and perimeter of a circle into the value table.
void kreisMasse(TR2Tab& tab, const TKreisR2& k);
// The same, with the centre into StringGridR2ErgebnisMittelpunkte when
// circle input nummer makes it a result (mittelpunktBerechnet).
void kreisMasseMitMitte(TR2Tab& tab, int nummer, const TKreisR2& k);
// The area of the ellipse slot; an ellipse with equal half axes is a
// circle, with radius and perimeter, and its foci are not drawn.
void ellipsenMasse(TR2Tab& tab);

// A number of a result sentence, in the general decimal format.
std::string zahlText(long double x);
