#pragma once

// The circle-family calculators of the planimetry tab: circle, annulus,
// circular sector, circular segment, circular zone and ellipse. Each reads
// its values from the one circle/ellipse input grid (the row labels name
// the quantities), completes its quantity array with a numbered worked
// solution in regelListe and writes the array into the output grid.
//
// Conventions shared by the six: 0 in an array means not yet known, a
// given value is always > 0 and is never overwritten. Lengths are in the
// user's unit, angles in degrees. Comparisons use the program's default
// tolerance. A check that fails shows its message box and the solve
// returns false; a dead end explained in the worked solution shows "Es
// existiert keine Lösung - siehe Lösungsweg" and sets loesungswegZeigen,
// so that the task copies regelListe into the solution memo.
//
// The implementation is split by figure: kreisUnit.cpp (reader, output,
// circle, annulus, ellipse), kreisUnit_bogen.cpp (sector and segment) and
// kreisUnit_zone.cpp. The sketches live in
// planimetry/ui/kreisSkizze.h.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "planimetry/planimetrieUnit.h"

enum class TKreisGroesse { kreisRadius, kreisUmfang, kreisInhalt };
enum class TKreisRingGroesse { aeussererRadius, innererRadius, kreisringUmfang, kreisringInhalt };
enum class TKreissektorGroesse {
    sektorRadius, sektorSehne, sektorBogen, sektorHoehe, sektorWinkel, sektorUmfang, sektorInhalt
};
enum class TKreissegmentGroesse {
    segmentRadius, segmentSehne, SegmentBogen, segmentHoehe, segmentWinkel, segmentUmfang,
    segmentInhalt
};
enum class TKreisZonenGroesse {
    scRadius, scSehne1, scSehne2, scHoehe1, scHoehe2, scHoehe, scBogen1, scBogen2, scBogen,
    scWinkel1, scWinkel2, scUmfang, scInhalt
};
enum class TEllipsenGroesse { halbachseA, halbAchseB, ellipsenInhalt, ellipsenUmfang };

// One value per quantity of the enumeration E (N of them).
template <class E, std::size_t N>
struct TKreisTeilFeld {
    static constexpr std::size_t anzahl = N;
    std::array<long double, N> werte{};

    long double& operator[](E q) { return werte[static_cast<std::size_t>(q)]; }
    long double operator[](E q) const { return werte[static_cast<std::size_t>(q)]; }
};

using TKreisGroessenArray = TKreisTeilFeld<TKreisGroesse, 3>;
using TKreisRingGroessenArray = TKreisTeilFeld<TKreisRingGroesse, 4>;
using TKreissektorGroessenArray = TKreisTeilFeld<TKreissektorGroesse, 7>;
using TKreisSegmentGroessenArray = TKreisTeilFeld<TKreissegmentGroesse, 7>;
using TKreisZonenGroessenArray = TKreisTeilFeld<TKreisZonenGroesse, 13>;
using TEllipsenGroessenArray = TKreisTeilFeld<TEllipsenGroesse, 4>;

// What the six calculators share: the reader of the input grid, the
// output and the report of a dead end.
class TKreisTeilMethoden : public TPlanimetrieMethoden {
public:
    // The last failed solve explained itself in regelListe: the task shows
    // it in MemoPlanimetrieLoesungsweg.
    bool loesungswegZeigen = false;

protected:
    // A row label and the quantity (ordinal) it names.
    struct TZuordnung {
        const char* label;
        int groesse;
    };
    // Reads every row of the grid: an empty cell is skipped; a value must
    // be a number or constant term and greater than 0. The first `noetig`
    // values go into werte at the quantity their label names (sonst for a
    // label not in the table), their ordinals into gegeben; further values
    // are checked and counted, not stored. No value at all, or a count
    // other than noetig (anzahlFehler), is refused.
    template <std::size_t N>
    std::string eingabeLesen(const TPlanimetrieGitter& eingabe,
                             std::initializer_list<TZuordnung> zuordnung, int sonst, int noetig,
                             std::array<long double, N>& werte, std::array<int, 3>& gegeben,
                             const char* anzahlFehler)
    {
        return lesen(eingabe, zuordnung, sonst, noetig, werte.data(), N, gegeben, anzahlFehler);
    }
    // Every value into column 1 of the output grid, in enumeration order.
    template <std::size_t N>
    static void ausgeben(TPlanimetrieGitter& ausgabe, const std::array<long double, N>& werte)
    {
        for (std::size_t i = 0; i < N && static_cast<int>(i) < ausgabe.rowCount(); ++i)
            ausgabe.setCells(1, static_cast<int>(i), zahl(werte[i]));
    }
    // "Es existiert keine Lösung - siehe Lösungsweg" and loesungswegZeigen.
    void sackgasse();
    // The default tolerance's three-way comparison.
    static bool groesser(long double a, long double b);
    static bool kleiner(long double a, long double b);
    static bool gleich(long double a, long double b);

private:
    std::string lesen(const TPlanimetrieGitter& eingabe, std::initializer_list<TZuordnung> zuordnung,
                      int sonst, int noetig, long double* werte, std::size_t anzahl,
                      std::array<int, 3>& gegeben, const char* anzahlFehler);
};

// ---- circle and annulus ----

class TKreisMethoden : public TKreisTeilMethoden {
public:
    std::string tryStringGridEingabeToGroessenArray(const TPlanimetrieGitter& eingabe);
    bool loesen();
    void ausgabeGroessenArray(TPlanimetrieGitter& ausgabe) const;
    const TKreisGroessenArray& groessen() const { return ziel; }

private:
    TKreisGroesse eins = TKreisGroesse::kreisRadius;
    TKreisGroessenArray ziel;
};

class TKreisRingMethoden : public TKreisTeilMethoden {
public:
    std::string tryStringGridEingabeToGroessenArray(const TPlanimetrieGitter& eingabe);
    bool loesen();
    void ausgabeGroessenArray(TPlanimetrieGitter& ausgabe) const;
    const TKreisRingGroessenArray& groessen() const { return ziel; }

private:
    // R and r known: the check R > r, then U and A.
    bool ausRadien();
    bool ausUmfangInhalt();

    TKreisRingGroesse eins = TKreisRingGroesse::aeussererRadius;
    TKreisRingGroesse zwei = TKreisRingGroesse::aeussererRadius;
    TKreisRingGroessenArray ziel;
};

// ---- sector and segment ----

// The rules that sector and segment share: both have the quantities r, s,
// b, h, alpha, U, A in this order and at most a half circle. The sector's
// perimeter is b + 2r, the segment's b + s; the areas differ; the segment
// has a closed form for fewer pairs.
class TKreisBogenMethoden : public TKreisTeilMethoden {
protected:
    enum Groesse { R, S, B, H, ALPHA, U, A };
    explicit TKreisBogenMethoden(bool sektor) : istSektor(sektor) {}

    // Reads two values and refuses an angle greater than 180°.
    std::string bogenEingabe(const TPlanimetrieGitter& eingabe, const char* umfangLabel,
                             std::array<long double, 7>& werte);
    // The rule of the given pair (eins, zwei) on werte.
    bool bogenLoesen(std::array<long double, 7>& werte);

    const bool istSektor;
    int eins = R;
    int zwei = R;

private:
    long double& w(int q) { return (*z)[static_cast<std::size_t>(q)]; }
    bool ausRS();
    bool ausRAlpha();
    bool ausRB();
    bool ausRU();
    bool ausBAlpha();
    // The half-circle rules: a step with `zeile1`, alpha := 180, r := radius
    // and "Weiterhin gilt r=" + radiusText + "=" + r, then as r, alpha.
    bool halbkreis(bool bedingung, const std::string& zeile1, long double radius,
                   const std::string& radiusText);
    bool keineElementareLoesung(const char* text);
    bool sektorAusUmfangInhalt();

    std::array<long double, 7>* z = nullptr;

protected:
    // The sector's second solution (nullptr for the segment).
    std::array<long double, 7>* zweite = nullptr;
    bool* zweiteGefunden = nullptr;
};

class TKreisSektorMethoden : public TKreisBogenMethoden {
public:
    TKreisSektorMethoden();

    // The (first) solution and the second one (its radius 0 when none).
    TKreissektorGroessenArray ziel;
    TKreissektorGroessenArray ziel2;
    // The last computation found a second sector.
    bool zweiteLoesung = false;

    std::string tryStringGridEingabeToGroessenArray(const TPlanimetrieGitter& eingabe);
    bool loesen();
    void ausgabeGroessenArray(TPlanimetrieGitter& ausgabe) const;
    // The lines of the second solution for MemoplanimetrieAusgabe; empty
    // when there is none.
    std::vector<std::string> zweiteLoesungZeilen() const;
};

class TKreisSegmentMethoden : public TKreisBogenMethoden {
public:
    TKreisSegmentMethoden();

    TKreisSegmentGroessenArray ziel;

    std::string tryStringGridEingabeToGroessenArray(const TPlanimetrieGitter& eingabe);
    bool loesen();
    void ausgabeGroessenArray(TPlanimetrieGitter& ausgabe) const;
};

// ---- zone ----

class TKreisZonenMethoden : public TKreisTeilMethoden {
public:
    TKreisZonenGroessenArray ziel;

    std::string tryStringGridEingabeToGroessenArray(const TPlanimetrieGitter& eingabe);
    bool loesen();
    void ausgabeGroessenArray(TPlanimetrieGitter& ausgabe) const;

private:
    using G = TKreisZonenGroesse;
    long double& z(G q) { return ziel[q]; }
    // A failed check: in the message box (direct), or after a stage has
    // handed over as a line of the worked solution and the dead end.
    void berichten(const std::string& text);
    // The leg of the right triangle r (hypotenuse), kath: a step of its own.
    long double kathete(const std::string& ergebnis, const std::string& kath, long double kathWert,
                        bool& fehler);
    // h1 from r and s1 (s1 < 2r, else shown); h2 from r and s2 (r < s2/2
    // shown when direkt, else reported; only while h2 is unknown when
    // nurWennUnbekannt). Both hand over.
    bool h1AusS1();
    bool h2AusS2(bool direkt, bool nurWennUnbekannt);
    bool radiusAusS1H1();
    bool radiusAusS2H2();
    bool stufeRS1S2();
    bool stufeRS1H2();
    bool stufeRS1H();
    bool stufeRS2H1();
    bool stufeRS2H();
    bool stufeRH1H2();
    bool stufeRH1H();
    bool stufeRH2H();
    bool stufeS1S2H();
    bool regel();
    void vervollstaendigen();

    G eins = G::scRadius;
    G zwei = G::scRadius;
    G drei = G::scRadius;
    bool aufgerufen = false;
};

// ---- ellipse ----

class TEllipsenMethoden : public TKreisTeilMethoden {
public:
    std::string tryStringGridEingabeToGroessenArray(const TPlanimetrieGitter& eingabe);
    bool loesen();
    void ausgabeGroessenArray(TPlanimetrieGitter& ausgabe) const;
    const TEllipsenGroessenArray& groessen() const { return ziel; }

private:
    void umfang();

    TEllipsenGroesse eins = TEllipsenGroesse::halbachseA;
    TEllipsenGroesse zwei = TEllipsenGroesse::halbachseA;
    TEllipsenGroessenArray ziel;
};

// The long-lived instances, created by the main window at start-up.
extern TKreisMethoden* kreisMethoden;
extern TKreisRingMethoden* kreisRingMethoden;
extern TKreisSektorMethoden* kreisSektorMethoden;
extern TKreisSegmentMethoden* kreisSegmentMethoden;
extern TKreisZonenMethoden* kreisZonenMethoden;
extern TEllipsenMethoden* ellipsenMethoden;
