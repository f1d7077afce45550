#pragma once

#include "linalg2d/vektorR2clss.h"
#include "linalg2d/vektorRecords.h"

class TEllipsenMethoden;
class TKreisMethoden;
class TKreisRingMethoden;
class TKreisSegmentMethoden;
class TKreisSektorMethoden;
class TKreisZonenMethoden;
class TZeichenblatt;

// The extras of the circle-family sketches: the check boxes of their
// "Zeichnen Auswahl" groups.
struct TKreisZeichenAuswahl {
    bool kreisRadius = false;            // CheckBoxKreisRadius
    bool aeussererRadius = false;        // CheckBoxAeussererRadius
    bool innererRadius = false;          // CheckBoxInnererRadius
    bool sektorSehne = false;            // CheckBoxKreisSektorSehne
    bool sektorHoehe = false;            // CheckBoxKreissektorhoehe
    bool sektorH1 = false;               // CheckBoxKreissektorh1
    bool sektorKreis = false;            // CheckBoxKreissektorKreis
    bool segmentRadien = false;          // CheckBoxKreissegmentRadien
    bool segmentHoehe = false;           // CheckBoxKreissegmenthoehe
    bool segmentH1 = false;              // CheckBoxKreissegmenth1
    bool segmentKreis = false;           // CheckBoxKreissegmentKreis
    bool zonenRadien1 = false;           // CheckBoxKreiszonenRadien1
    bool zonenRadien2 = false;           // CheckBoxKreiszonenRadien2
    bool zonenHoehe = false;             // CheckBoxKreiszonenHoehe
    bool zonenKreis = false;             // CheckBoxKreiszonenKreis
    bool ellipseHalbAchsen = false;      // CheckBoxEllipseHalbAchsen
    bool ellipseBrennpunkte = false;     // CheckBoxEllipseBrennpunkte
    bool operator==(const TKreisZeichenAuswahl&) const = default;
};

// The sketches of a computed circle, annulus, sector (with its second
// solution 5 units to the right), segment, zone or ellipse on the drawing
// sheet. The circle parts stand around the calculator's kreisMittelpunkt
// (5; 5) with the chord horizontal above the centre, the ellipse around
// (4; 4). Each fills the sheet's slots, adds its drawing objects to the
// draw list, sets the zoom point and draws. The caller has reset the sheet.
class TKreisSkizze {
public:
    TKreisSkizze(TZeichenblatt& blatt, const TKreisZeichenAuswahl& auswahl);

    void kreisZeichnen(const TKreisMethoden& kreis);
    void kreisRingZeichnen(const TKreisRingMethoden& ring);
    void sektorZeichnen(const TKreisSektorMethoden& sektor);
    void segmentZeichnen(const TKreisSegmentMethoden& segment);
    void zoneZeichnen(const TKreisZonenMethoden& zone);
    void ellipseZeichnen(const TEllipsenMethoden& ellipse);

private:
    // Fills segment slot `slot` (1 ... 8).
    void streckeSetzen(int slot, const TVektorR2& p1, const char* name1, const TVektorR2& p2,
                       const char* name2, TColor farbe);
    void streckeZeichnen(int slot);
    // Fills circle slot 1 and adds it.
    void kreisSlotZeichnen(const TKreisR2& k, const char* name, TColor farbe, int slot = 1);
    void fertig(const TVektorR2& zoom);

    TZeichenblatt& blatt;
    TKreisZeichenAuswahl auswahl;
    // The sketch's own plane engine: its steps and errors reach no one.
    TEuklidGeoR2 geo{false};
};
