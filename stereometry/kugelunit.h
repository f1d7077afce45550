#pragma once

#include "stereometry/stereometrieUnit.h"

// The sphere's quantities, in the order of its grid rows.
enum class TKugelGroesse { kuRadius, kuOberflaeche, kuVolumen };
using TKugelGroessenArray = std::array<long double, 3>;

// The sphere's drawing option as ticked on the tab.
struct TKugelZeichenAuswahl {
    bool radius = false;  // CheckBoxKugelRadius
};

// The sphere from one of radius, surface and volume.
class TKugelMethoden : public TStereometrieMethoden {
public:
    TKugelGroessenArray ziel{};
    TKugelGroesse eins = TKugelGroesse::kuRadius;

    std::string tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe);
    bool loesen();
    void ausgabeGroessenArray(TStereometrieGitter& ausgabe) const;
    // The sphere around the origin, with its radius MK when asked; in
    // sample mode of radius 7,5 with the radius.
    void GroessenZeichnenInit(TStereometrieZeichnung& zeichnung, const TKugelZeichenAuswahl& auswahl);

    long double& wert(TKugelGroesse g) { return ziel[static_cast<std::size_t>(g)]; }
};

// The spherical segment (up to the hemisphere): the sphere radius r, the
// radius r1 of its base circle, the cap height h, the central angle gamma
// over the base circle (degrees), the base G, the cap K, the surface O and
// the volume V.
enum class TKugelSegmentGroesse {
    seKugelradius, seRadius, seHoehe, seMittelpunktswinkel, seGrundflaeche, seKappe, seOberflaeche, seVolumen
};
using TKugelSegmentGroessenArray = std::array<long double, 8>;

// The segment's drawing options as ticked on the tab.
struct TKugelSegmentZeichenAuswahl {
    bool kugelradius = false;  // CheckBoxSegmentKugelradius: MK
    bool radius = false;       // CheckBoxSegmentradius: HK, HL
    bool hoehe = false;        // CheckBoxSegmentHoehe: HN
    bool winkel = false;       // CheckBoxSegmentWinkel: MK, ML
};

// The spherical segment from two given quantities: r and r1 first, then
// the rest.
class TKugelSegmentMethoden : public TStereometrieMethoden {
public:
    TKugelSegmentGroessenArray ziel{};
    TKugelSegmentGroesse eins = TKugelSegmentGroesse::seKugelradius;
    TKugelSegmentGroesse zwei = TKugelSegmentGroesse::seRadius;

    std::string tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe);
    bool loesen();
    void ausgabeGroessenArray(TStereometrieGitter& ausgabe) const;
    // The segment around the origin with the lines ticked; in sample mode
    // r 10, r1 8 with all lines.
    void GroessenZeichnenInit(TStereometrieZeichnung& zeichnung, const TKugelSegmentZeichenAuswahl& auswahl);

    long double& wert(TKugelSegmentGroesse g) { return ziel[static_cast<std::size_t>(g)]; }

    using Schluessel = std::array<TKugelSegmentGroesse, 2>;
    static std::size_t anzahlAbleitungen();

private:
    struct Zugang;

    // The exact gamma/2 while gamma holds the typed value (180° - 10^(-20)°
    // is 180 in 80 bits), and whether gamma is 180°: by that exact value,
    // else within its rounding.
    std::optional<mpq_class> halberWinkelExakt() const
    {
        const auto g = getippt(TKugelSegmentGroesse::seMittelpunktswinkel,
                               ziel[static_cast<std::size_t>(TKugelSegmentGroesse::seMittelpunktswinkel)]);
        if (!g)
            return std::nullopt;
        return mpq_class(*g / 2);
    }
    bool halbkugelWinkel() const
    {
        if (const auto halb = halberWinkelExakt())
            return *halb == 90;
        return gleich(ziel[static_cast<std::size_t>(TKugelSegmentGroesse::seMittelpunktswinkel)], 180);
    }
    bool ableiten(const Schluessel& k);
    bool groessenAusRadien();
    bool radiusAusHoehe();        // r1 from r and h
    bool radiusAusWinkel();       // r1 from r and gamma
    bool kugelradiusAusHoehe();   // r from r1 and h
    bool kugelradiusAusWinkel();  // r from r1 and gamma
    void radiusAusGrundflaeche();
    bool kugelradiusUndOberflaeche();
    bool hoeheUndWinkel();
};

// The spherical sector (smaller than the hemisphere): the cone from the
// centre over the base circle of radius r1 and the cap of height h beyond
// it; cap volume, cone volume and cone height are only computed.
enum class TKugelSektorGroesse {
    ksKugelradius, ksRadius, ksHoehe, ksMittelpunktswinkel, ksKappe, ksMantel, ksOberflaeche, ksVolumen,
    ksKappenVolumen, ksKegelVolumen, ksKegelhoehe
};
using TKugelSektorGroessenArray = std::array<long double, 11>;

// The sector's drawing options as ticked on the tab.
struct TKugelSektorZeichenAuswahl {
    bool kugelradius = false;  // CheckBoxSektorKugelradius: MK
    bool radius = false;       // CheckBoxSektorradius: HK
    bool hoehe = false;        // CheckBoxSektorHoehe: HN
    bool winkel = false;       // CheckBoxSektorWinkel: MK, ML
};

class TKugelSektorMethoden : public TStereometrieMethoden {
public:
    TKugelSektorGroessenArray ziel{};
    TKugelSektorGroesse eins = TKugelSektorGroesse::ksKugelradius;
    TKugelSektorGroesse zwei = TKugelSektorGroesse::ksRadius;

    std::string tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe);
    bool loesen();
    void ausgabeGroessenArray(TStereometrieGitter& ausgabe) const;
    // The sector around the origin with the lines ticked; in sample mode
    // r 10, r1 7 with all lines.
    void GroessenZeichnenInit(TStereometrieZeichnung& zeichnung, const TKugelSektorZeichenAuswahl& auswahl);

    long double& wert(TKugelSektorGroesse g) { return ziel[static_cast<std::size_t>(g)]; }

    using Schluessel = std::array<TKugelSektorGroesse, 2>;
    static std::size_t anzahlAbleitungen();

private:
    struct Zugang;

    // The exact gamma/2 while gamma holds the typed value: 180° - 10^(-20)°
    // is 180 in 80 bits, and cos(gamma/2) comes from the exact complement.
    std::optional<mpq_class> halberWinkelExakt() const
    {
        const auto g = getippt(TKugelSektorGroesse::ksMittelpunktswinkel,
                               ziel[static_cast<std::size_t>(TKugelSektorGroesse::ksMittelpunktswinkel)]);
        if (!g)
            return std::nullopt;
        return mpq_class(*g / 2);
    }
    bool ableiten(const Schluessel& k);
    bool groessenAusRadien();
    void volumenTeile();
    bool radiusAusHoehe();         // B-rh
    bool radiusAusWinkel();        // B-r gamma
    bool radiusAusMantel();        // B-rM
    bool hoeheAusVolumen();        // B-rV
    bool kugelradiusAusHoehe();    // B-r1h
    bool kugelradiusAusWinkel();   // B-r1 gamma
    bool kugelradiusAusKappeUndMantel();
    bool kugelradiusUndOberflaeche();
};

// The spherical zone between two parallel planes: base circle r1, top
// circle r2, height h. Given r, r1 and r2 with r1 > r2 there are two zones;
// the second is kept in ziel2.
enum class TKugelZonenGroesse {
    zoKugelradius, zoGrundradius, zoDeckradius, zoHoehe, zoGrundflaeche, zoDeckflaeche, zoMantel, zoOberflaeche,
    zoVolumen
};
using TKugelzonenGroessenArray = std::array<long double, 9>;

// The zone's drawing options as ticked on the tab.
struct TKugelZonenZeichenAuswahl {
    bool kugelradius = false;  // CheckBoxZoneKugelradius: MK, ML
    bool grundradius = false;  // CheckBoxZoneGrundradius: NL
    bool deckradius = false;   // CheckBoxZoneDeckradius: HK
    bool hoehe = false;        // CheckBoxZoneHoehe: HN, MN
};

class TKugelZonenMethoden : public TStereometrieMethoden {
public:
    TKugelzonenGroessenArray ziel{};
    // The second zone; it exists when its r is not 0.
    TKugelzonenGroessenArray ziel2{};
    TKugelZonenGroesse eins = TKugelZonenGroesse::zoKugelradius;
    TKugelZonenGroesse zwei = TKugelZonenGroesse::zoGrundradius;
    TKugelZonenGroesse drei = TKugelZonenGroesse::zoDeckradius;

    std::string tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe);
    bool loesen();
    bool zweiteLoesung() const { return ziel2[0] != 0; }
    // Column 1 of the output grid; the second zone into ausgabe2 when there
    // is one.
    void ausgabeGroessenArray(TStereometrieGitter& ausgabe, TStereometrieGitter* ausgabe2 = nullptr) const;
    // The zone zi (ziel or ziel2) around the origin with the lines ticked;
    // in sample mode r 10, r2 6, h 12 with all lines.
    void GroessenZeichnenInit(TStereometrieZeichnung& zeichnung, const TKugelzonenGroessenArray& zi,
                              const TKugelZonenZeichenAuswahl& auswahl);

    long double& wert(TKugelZonenGroesse g) { return ziel[static_cast<std::size_t>(g)]; }

    using Schluessel = std::array<TKugelZonenGroesse, 3>;
    static std::size_t anzahlAbleitungen();

private:
    struct Zugang;
    bool ableiten(const Schluessel& k);
    void restlicheGroessen(TKugelzonenGroessenArray& zi);
    void grundradiusAusFlaeche();  // Z1
    void deckradiusAusFlaeche();   // Z2
    bool hoeheAusRadien();
    bool deckradiusAusHoehe(bool ausMantel);
    bool grundradiusAusHoehe(bool ausMantel);
    bool andererRadiusAusHoehe(bool ausMantel, bool grund);
    bool kugelradiusAusRadienUndHoehe();
    bool mantelMitKugelradius(bool grund);  // MR1, MR2
    bool mantelMitHoehe(bool grund);        // MH1, MH2
    // sqrt(r^2 - value^2) with its step.
    long double kathete(const std::string& ergebnis, const std::string& kath, long double wert, bool& fehler);
};

// The long-lived instances, created by the main window at start-up.
extern TKugelMethoden* kugelMethoden;
extern TKugelSegmentMethoden* kugelSegmentMethoden;
extern TKugelSektorMethoden* kugelSektorMethoden;
extern TKugelZonenMethoden* kugelZonenMethoden;
