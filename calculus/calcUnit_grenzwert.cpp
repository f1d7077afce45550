// The limit task: the limit at a point from both sides, or towards plus or
// minus infinity, decided by asymptotic expansion of the term as typed, with
// the texts that explain it and, for a rational function, the cancelling of
// the linear factor.

#include "calculus/calcUnit.h"

#include "calculus/calcZeilen.h"
#include "core/funktionsWert.h"
#include "calculus/grenzwertReihe.h"
#include "core/eingabeZahl.h"
#include "core/exakteZahl.h"
#include "core/Utils.h"
#include "platform/numbertext.h"
#include "symbolic/Inttermclss.h"

#include <algorithm>
#include <cmath>
#include <memory>

using namespace calcZeilen;

namespace {

using G = TGrenzWertArt;

enum class TSeite { links, rechts, beide };

// One run of the task with its fixed numbers.
struct TGrenzwertAusgabe {
    TDiffMethoden& m;
    static constexpr int stellen = 5;
    static constexpr int n = 100;
    static constexpr int maxAusserhalb = 100;
    // The function variable.
    std::string v;
    const long double epsilon = std::pow(10.0L, -(stellen + 1));

    static std::string F(long double x) { return floatToDezimalStr(x); }
    // Rounded to the decimals the search seeks a limit to, written without
    // trailing zeros as every other value of the lines (0,5, not 0,50000);
    // a number below 1 keeps as many significant digits, so that a gap
    // at 10^(-9) and its value 2*10^(-9) are not written as 0. Beyond the
    // 18 decimals of the fixed form (a gap at 10^(-30)) the power-of-ten
    // form carries those digits.
    static std::string gerundet(long double x)
    {
        int nachkomma = stellen;
        if (x != 0 && std::isfinite(x) && std::fabs(x) < 1)
            nachkomma = std::max(stellen, stellen - 1 - static_cast<int>(std::floor(std::log10(std::fabs(x)))));
        if (nachkomma > 18)
            return potenzZahlText(x, stellen);
        const long double r = rundeAufStellen(nachkomma, x);
        return F(r == 0 ? 0 : r);
    }
    // The limits were decided by expansion: their values are written as
    // found (in the number form chosen), and the steps explain the
    // expansion instead of the search with epsilon and n.
    bool genau = false;
    // The two sides differ in kind (a limit on one, none or an infinite
    // one on the other): the steps explain both, as the lines state both.
    bool zweiSeiten = false;
    std::string textL{}, textR{}, form{};
    grenzwertReihe::TZiel genauZiel = grenzwertReihe::TZiel::rechts;
    grenzwertReihe::TReihenGrenzwert genauL{}, genauR{};
    // The term as typed, and the point as typed where it is no plain
    // number ("sqrt(2)", "pi/2"): it is named so in the lines.
    std::string termText{}, stelleText{}, stelleName{};
    // A decimal point typed with more digits than the lines write
    // (1,0000000000000000000000001) is named with all of them: rounded, it
    // would name another point (1), where the limit may be another.
    std::string stelleDezimal{};

    std::string punkt(long double a) const
    {
        return !stelleName.empty() ? stelleName : !stelleDezimal.empty() ? stelleDezimal : F(a);
    }
    std::string phrase(long double a) const { return "für " + v + " gegen " + punkt(a); }
    void S(const std::string& t) { schritt(m, t); }
    void E(const std::string& t) { ergebnis(m, t); }

    void folgeErlaeutern(TSeite seite, long double a)
    {
        const char* text = seite == TSeite::links    ? " von links "
                           : seite == TSeite::rechts ? " von rechts "
                                                     : " zuerst von links und dann von rechts ";
        S("Es wird eine Folge von Zahlen gebildet, die sich dem Wert " + punkt(a) + text + "annähert");
        S("Dabei wird in unmittelbarer Nähe von " + punkt(a) + " gestartet");
        S("Für jeweils zwei aufeinanderfolgende Zahlen werden die zugehörigen Funktionswerte und die Unterschiede "
          "dieser Funktionswerte bestimmt");
    }

    // The steps of a limit decided by expansion, for the side(s) given:
    // the indeterminate form, the substitution and, per side, what decided.
    void genauErlaeutern(TSeite seite, long double a)
    {
        using Z = grenzwertReihe::TZiel;
        using R = grenzwertReihe::TGrund;
        const bool unendlich = genauZiel == Z::plusUnendlich || genauZiel == Z::minusUnendlich;
        if (zweiSeiten && !unendlich)
            seite = TSeite::beide;
        const std::string wohin = unendlich ? (genauZiel == Z::plusUnendlich ? "plus unendlich" : "minus unendlich")
                                            : punkt(a);
        if (!form.empty())
            S("Für " + v + " gegen " + wohin + " ist der Term ein unbestimmter Ausdruck der Form " + form +
              ": Einsetzen entscheidet den Grenzwert nicht");
        if (unendlich) {
            S("Mit " + v + (genauZiel == Z::plusUnendlich ? "=1/h" : "=-1/h") +
              " (h>0) wird der Term für h gegen 0 entwickelt: nach Potenzen von h und, wo sie vorkommen, nach "
              "Potenzen von ln(h) und Exponentialfunktionen von 1/h; π, e und Wurzeln bleiben dabei exakt");
        } else {
            const std::string x0 = punkt(a) == "0" ? std::string() : punkt(a);
            const std::string links = v + "=" + x0 + "-h";
            const std::string rechts = v + "=" + (x0.empty() ? "h" : x0 + "+h");
            const std::string ersetzung = seite == TSeite::links    ? links
                                          : seite == TSeite::rechts ? rechts
                                                                    : links + " und " + rechts;
            S("Mit " + ersetzung + " (h>0) wird der Term für h gegen 0 in eine Reihe entwickelt (Taylor-Entwicklung); "
              "π, e und Wurzeln bleiben dabei exakt");
        }
        const TZahlDarstellung d = m.zahlDarstellung;
        auto ergebnisSchritt = [&](const grenzwertReihe::TReihenGrenzwert& g, const char* seiteText) {
            std::string grund;
            switch (g.grund) {
            case R::logarithmus:
                grund = "Der Logarithmus wächst langsamer als jede Potenz; ";
                break;
            case R::exponential:
                grund = "Die Exponentialfunktion wächst schneller als jede Potenz; ";
                break;
            case R::eingeschnuert:
                grund = "Der beschränkte Term " + g.schwingTerm +
                        " wird von einem Faktor, der gegen 0 strebt, eingeschnürt; ";
                break;
            default:
                break;
            }
            // "Der führende Term ..." on its own, lower case after a reason
            const std::string fuehrend = (grund.empty() ? "D" : "d") + std::string("er führende Term der Entwicklung ");
            switch (g.art) {
            case G::gExistiert:
                S(std::string(seiteText) + grund + fuehrend + "ergibt den Grenzwert " + g.text(d));
                break;
            case G::gPlusUnendlich:
            case G::gMinusUnendlich:
                S(std::string(seiteText) + grund + fuehrend + "wächst dem Betrag nach über jede Schranke, mit dem " +
                  "Vorzeichen " + (g.art == G::gPlusUnendlich ? "plus" : "minus"));
                break;
            case G::gExistiertNicht:
                S(std::string(seiteText) + g.schwingTerm + " nimmt für " + v + " gegen " + wohin +
                  " immer wieder die Werte " + g.schwingWerte(d) + " an; der Term nähert sich keinem Wert");
                break;
            case G::gNichtDefiniert:
                S(std::string(seiteText) + "Der Term hat auf dieser Seite keine Werte");
                break;
            default:
                break;
            }
        };
        if (seite == TSeite::beide && !unendlich) {
            ergebnisSchritt(genauL, "Von links: ");
            ergebnisSchritt(genauR, "Von rechts: ");
        } else {
            ergebnisSchritt(seite == TSeite::links && !unendlich ? genauL : genauR, "");
        }
    }

    void nErlaeutern() { S("n wird (willkürlich) wie folgt festgelegt: n=" + std::to_string(n)); }

    // seite beide with vL and vR apart writes both lines.
    void existiertErlaeutern(bool memo, TSeite seite, long double vL, long double vR, long double a)
    {
        const std::string p = phrase(a);
        const std::string betraegt = genau ? " beträgt " : " beträgt (näherungsweise): ";
        const std::string links = "Der linke Grenzwert " + p + betraegt + (genau ? textL : gerundet(vL));
        const std::string rechts = "Der rechte Grenzwert " + p + betraegt + (genau ? textR : gerundet(vR));
        if (memo) {
            if (seite == TSeite::links)
                E(links);
            else if (seite == TSeite::rechts)
                E(rechts);
            else if (genau ? textL == textR : TDiffMethoden::einseitigeGrenzwerteGleich(vL, vR, epsilon))
                E("Der Grenzwert (linker und rechter Grenzwert) " + p + betraegt + (genau ? textL : gerundet(vL)));
            else {
                E(links);
                E(rechts);
            }
        }
        if (genau) {
            genauErlaeutern(seite, a);
            return;
        }
        folgeErlaeutern(seite, a);
        S("Da diese Unterschiede immer kleiner werden und eine bestimmte Anzahl (=n) von ihnen hinreichend klein "
          "ist (kleiner als epsilon), wird der letzte berechnete Funktionswert als Grenzwert akzeptiert");
        S("n und epsilon werden (willkürlich) wie folgt festgelegt: epsilon=" + F(epsilon) +
          " und n=" + std::to_string(n));
    }

    void existiertNichtErlaeutern(bool memo, TSeite seite, long double a)
    {
        if (memo)
            E("Der Grenzwert " + phrase(a) + " existiert nicht");
        if (genau) {
            genauErlaeutern(seite, a);
            return;
        }
        folgeErlaeutern(seite, a);
        S("Da die Funktionswerte mal größer und mal kleiner werden und dieser Wechsel n mal passiert, wird davon "
          "ausgegangen, dass kein Grenzwert existiert");
        nErlaeutern();
    }

    void unendlichErlaeutern(TSeite seite, long double a)
    {
        if (genau) {
            genauErlaeutern(seite, a);
            return;
        }
        folgeErlaeutern(seite, a);
        S("Da die Beträge dieser Funktionswerte immer größer werden (n-mal), wird davon ausgegangen, dass die "
          "Funktionswerte gegen plus oder minus unendlich streben");
        nErlaeutern();
    }

    void unendlichAusgeben(TSeite seite, bool plus, long double a)
    {
        const char* wo = seite == TSeite::beide ? " von beiden Seiten" : seite == TSeite::links ? " von links"
                                                                                                : " von rechts";
        E("Die Funktionswerte streben für x gegen " + punkt(a) + wo +
          (plus ? " gegen plus unendlich" : " gegen minus unendlich"));
        static const char* const schritte[3][2] = {
            {"Da die Funktionswerte links immer kleiner werden, streben sie von links gegen minus unendlich",
             "Da die Funktionswerte links immer größer werden, streben sie von links gegen plus unendlich"},
            {"Da die Funktionswerte rechts immer kleiner werden, streben sie von rechts gegen minus unendlich",
             "Da die Funktionswerte rechts immer größer werden, streben sie von rechts gegen plus unendlich"},
            {"Da die Funktionswerte links und rechts immer kleiner werden, streben sie von links und rechts gegen "
             "minus unendlich",
             "Da die Funktionswerte links und rechts immer größer werden, streben sie von links und von rechts "
             "gegen plus unendlich"}};
        S(schritte[static_cast<int>(seite)][plus ? 1 : 0]);
    }

    // The line of a side that tends to infinity ("R+", "L-", ...).
    void strebtLinie(TSeite seite, bool plus, long double a)
    {
        E(std::string("Die Funktionswerte streben ") + (seite == TSeite::links ? "von links " : "von rechts ") +
          phrase(a) + (plus ? " gegen plus unendlich" : " gegen minus unendlich"));
    }

    void keinGrenzwertLinie(TSeite seite, long double a)
    {
        E(std::string(seite == TSeite::links ? "Der linke" : "Der rechte") + " Grenzwert " + phrase(a) +
          " existiert nicht");
    }

    void einseitigeAusgeben(G l, G r, long double vL, long double vR, long double a)
    {
        if (l == G::gnichtbestimmt || r == G::gnichtbestimmt)
            return;
        const auto unendlich = [](G g) { return g == G::gPlusUnendlich || g == G::gMinusUnendlich; };
        const auto plus = [](G g) { return g == G::gPlusUnendlich; };
        const bool keinL = l == G::gExistiertNicht || l == G::gNichtDefiniert;
        const bool keinR = r == G::gExistiertNicht || r == G::gNichtDefiniert;
        zweiSeiten = (l == G::gExistiert) != (r == G::gExistiert) || keinL != keinR;
        if (l == G::gExistiert && r == G::gExistiert) {
            existiertErlaeutern(true, TSeite::beide, vL, vR, a);
        } else if (l == G::gExistiert) {
            existiertErlaeutern(true, TSeite::links, vL, vR, a);
            if (unendlich(r))
                strebtLinie(TSeite::rechts, plus(r), a);
            else
                keinGrenzwertLinie(TSeite::rechts, a);
        } else if (r == G::gExistiert) {
            existiertErlaeutern(true, TSeite::rechts, vL, vR, a);
            if (unendlich(l))
                strebtLinie(TSeite::links, plus(l), a);
            else
                keinGrenzwertLinie(TSeite::links, a);
        } else if (keinL && keinR) {
            if (l == G::gNichtDefiniert && r == G::gNichtDefiniert)
                E("Ein Grenzwert " + phrase(a) + " existiert nicht, da die Funktion " +
                  "in keiner punktierten Umgebung um " + punkt(a) + " (vollständig) definiert ist");
            else
                existiertNichtErlaeutern(true, TSeite::beide, a);
        } else if (unendlich(l) && unendlich(r)) {
            unendlichErlaeutern(TSeite::beide, a);
            if (l == r) {
                unendlichAusgeben(TSeite::beide, plus(l), a);
            } else {
                unendlichAusgeben(TSeite::links, plus(l), a);
                unendlichAusgeben(TSeite::rechts, plus(r), a);
            }
        } else if (unendlich(l)) {
            unendlichErlaeutern(TSeite::links, a);
            unendlichAusgeben(TSeite::links, plus(l), a);
            keinGrenzwertLinie(TSeite::rechts, a);
        } else {
            unendlichErlaeutern(TSeite::rechts, a);
            unendlichAusgeben(TSeite::rechts, plus(r), a);
            keinGrenzwertLinie(TSeite::links, a);
        }
    }

    // The value at a of the rational term f brought into one fraction and
    // factorised, when that cancels the factor of the gap at a; false when
    // the factor stays (a pole) or factorising fails.
    static bool gekuerzterWert(const TIntTermTree& f, long double a, long double& w)
    {
        std::unique_ptr<TIntTermTree> gekuerzt(f.copy());
        if (!gekuerzt->gebrochenRationalerTerm())
            gekuerzt->inEinenBruchUmgewandelt(false);
        gekuerzt->zerlegen(true);
        return gekuerzt->noError() && !gekuerzt->exponentenFehler && funktionsWertBei(*gekuerzt, a, w);
    }

    // wert: the gap's value, written as it stands when the factor was
    // cancelled (gekuerzt), otherwise rounded to the decimals the search
    // seeks the limit to (its last digits are noise: 5,99999977602899).
    void lueckeErlaeutern(G l, G r, long double wert, bool gekuerzt, long double a,
                          const std::optional<std::string>& exakterText = std::nullopt)
    {
        std::string faktor = a == 0 ? v : a > 0 ? "(" + v + "-" + F(a) + ")" : "(" + v + "+" + F(-a) + ")";
        const std::string name = !stelleName.empty() ? stelleName : stelleDezimal;
        if (!name.empty())
            faktor = name[0] == '-' ? "(" + v + "+" + name.substr(1) + ")" : "(" + v + "-" + name + ")";
        const std::string kopf = "Die Funktion ist gebrochen rational. ";
        const std::string luecke = stelleDezimal.empty() ? gerundet(a) : stelleDezimal;
        if (l == G::gExistiert && r == G::gExistiert && exakterText)
            E(kopf + luecke + " ist eine hebbare Lücke mit dem Lückenwert " + *exakterText);
        else if (l == G::gExistiert && r == G::gExistiert)
            E(kopf + luecke + " ist eine hebbare Lücke mit dem (gerundeten) Lückenwert " +
              (gekuerzt || genauL.rational ? F(wert) : gerundet(wert)));
        else if ((l == G::gPlusUnendlich && r == G::gPlusUnendlich) ||
                 (l == G::gMinusUnendlich && r == G::gMinusUnendlich))
            E(kopf + punkt(a) + " ist eine Polstelle ohne Vorzeichenwechsel");
        else if ((l == G::gPlusUnendlich && r == G::gMinusUnendlich) ||
                 (l == G::gMinusUnendlich && r == G::gPlusUnendlich))
            E(kopf + punkt(a) + " ist eine Polstelle mit Vorzeichenwechsel");
        S("Bei gebrochen rationalen Funktionen lässt sich eine Grenzwertbestimmung auch wie folgt durchführen:");
        S("Da " + punkt(a) + " als Definitionslücke eine Nullstelle des Nenners ist, wird " +
          "der Funktionsterm in Linearfaktoren zerlegt und mit dem Faktor " + faktor + " vollständig gekürzt");
        S("Tritt der Faktor im gekürzten Term nicht mehr im Nenner auf, so erhält man den Grenzwert durch Einsetzen "
          "von " + punkt(a) + " in den gekürzten Term");
        S("Tritt der Faktor im gekürzten Term mit einem geraden Exponenten auf, so handelt es sich um eine "
          "Polstelle ohne Vorzeichenwechsel, d.h. die Funktion strebt sowohl von links als auch von rechts gegen "
          "plus oder minus unendlich");
        S("Tritt der Faktor im gekürzten Term mit einem ungeraden Exponenten auf, so handelt es sich um eine "
          "Polstelle mit Vorzeichenwechsel, d.h. die Funktion strebt sowohl von links gegen plus/minus unendlich "
          "und von rechts gegen minus/plus unendlich");
    }

    // The value of the term at the point: exactly at the point as typed
    // where the expansion decides it (exakt), else at its 80-bit value.
    bool wertAnStelle(TIntTermTree& f, long double a, long double& fa, std::string& faText, bool& exakt)
    {
        const grenzwertReihe::TFunktionsWert w = grenzwertReihe::wertAnDerStelle(termText, stelleText);
        exakt = w.entschieden;
        if (w.entschieden) {
            if (!w.definiert)
                return false;
            fa = w.wert;
            faText = w.rational && m.zahlDarstellung == TZahlDarstellung::alsBruch ? w.bruch.get_str() : F(fa);
            return true;
        }
        const bool definiert = funktionsWertBei(f, a, fa);
        f.resetError();
        faText = F(fa);
        return definiert;
    }

    void anStelle(TIntTermTree& f, long double a, const std::optional<mpq_class>& exakt)
    {
        m.analysisZeichnenMoeglich = true;
        long double fa = 0;
        std::string faText;
        bool wertExakt = false;
        const bool definiert = wertAnStelle(f, a, fa, faText, wertExakt);
        const bool signum = f.istVorhanden(TKindOfFunction::signum);
        using Z = grenzwertReihe::TZiel;
        // A term with a value at the point is continuous there on its
        // domain; it is continuous in a neighbourhood only where it has
        // values on both sides (sqrt(x) at 0 has none on the left): at an
        // edge of the domain each side is stated, as where the term has no
        // value at the point.
        const auto randDesDefinitionsbereichs = [&] {
            genauL = grenzwertReihe::bestimmen(termText, Z::links, stelleText);
            genauR = grenzwertReihe::bestimmen(termText, Z::rechts, stelleText);
            return genauL.art == G::gNichtDefiniert || genauR.art == G::gNichtDefiniert;
        };
        if (definiert && !signum && !randDesDefinitionsbereichs()) {
            // An 80-bit value may have lost all its digits ((1-cos(x))/x^2
            // at 10^(-30) is 0 there, not 1/2): the limit is then the one
            // both sides give by expansion, or it is left undecided.
            if (!wertExakt) {
                const TZahlDarstellung d = m.zahlDarstellung;
                if (genauL.art != G::gExistiert || genauR.art != G::gExistiert || genauL.text(d) != genauR.text(d)) {
                    unentschieden(phrase(a));
                    return;
                }
                fa = genauR.wert;
                faText = genauR.text(d);
            }
            E("Der Grenzwert " + phrase(a) + " ist " + faText);
            S("Da die Funktion in einer Umgebung von " + punkt(a) + " stetig ist, ist der Grenzwert " +
              "gleich dem Funktionswert an dieser Stelle, nämlich " + faText);
            return;
        }
        long double vL = 0;
        long double vR = 0;
        G l = G::gnichtbestimmt;
        G r = G::gnichtbestimmt;
        // Both sides from the exact expansion at the point as typed: at a
        // removable gap of a rational function the common factor cancels
        // exactly. Only where it decides nothing do both sides tend to the
        // cancelled term's value at the point's 80-bit value.
        const bool rational = f.rationalerTerm() && !f.ganzRationalerTerm();
        genauL = grenzwertReihe::bestimmen(termText, Z::links, stelleText);
        genauR = grenzwertReihe::bestimmen(termText, Z::rechts, stelleText);
        const bool entschieden = genauL.art != G::gnichtbestimmt && genauR.art != G::gnichtbestimmt;
        const bool gekuerzt = !entschieden && rational && exakt && gekuerzterWert(f, a, vL);
        if (gekuerzt) {
            l = r = G::gExistiert;
            vR = vL;
        } else {
            if (!entschieden) {
                unentschieden(phrase(a));
                return;
            }
            genau = true;
            genauZiel = Z::rechts;
            l = genauL.art;
            r = genauR.art;
            vL = genauL.wert;
            vR = genauR.wert;
            textL = genauL.text(m.zahlDarstellung);
            textR = genauR.text(m.zahlDarstellung);
            form = grenzwertReihe::unbestimmteForm(termText, Z::rechts, stelleText);
            if (form.empty())
                form = grenzwertReihe::unbestimmteForm(termText, Z::links, stelleText);
        }
        einseitigeAusgeben(l, r, vL, vR, a);
        if (definiert)
            E("Der Funktionswert beträgt an dieser Stelle " + faText);
        if (rational)
            lueckeErlaeutern(l, r, vL, gekuerzt, a, exakterWert());
    }

    // The limit as written when it is exact: a fraction, or a decimal that
    // shows all digits of its value (0,5, not 0,333333333333333).
    std::optional<std::string> exakterWert() const
    {
        if (!genau || !genauL.rational || !genauR.rational || genauL.bruch != genauR.bruch)
            return std::nullopt;
        if (m.zahlDarstellung == TZahlDarstellung::alsBruch)
            return textL;
        mpz_class n = genauL.bruch.get_den();
        unsigned long k = 0;
        for (const unsigned long p : {2UL, 5UL}) {
            unsigned long e = 0;
            while (mpz_divisible_ui_p(n.get_mpz_t(), p) != 0) {
                mpz_divexact_ui(n.get_mpz_t(), n.get_mpz_t(), p);
                ++e;
            }
            k = std::max(k, e);
        }
        if (n != 1)
            return std::nullopt;
        // the digits of bruch * 10^k without its trailing zeros
        mpz_class z;
        mpz_ui_pow_ui(z.get_mpz_t(), 10, k);
        z = abs(genauL.bruch.get_num()) * z / genauL.bruch.get_den();
        while (z != 0 && mpz_divisible_ui_p(z.get_mpz_t(), 10) != 0)
            z /= 10;
        if (mpz_sizeinbase(z.get_mpz_t(), 10) > 15)
            return std::nullopt;
        return textL;
    }

    // Nothing proved the limit: the answer says so rather than guess.
    void unentschieden(const std::string& p)
    {
        E("Ob ein Grenzwert " + p + " existiert, lässt sich mit den Verfahren des Programms nicht entscheiden");
        S("Die Entwicklung des Terms in eine Reihe führt innerhalb der Grenzen an Rechenaufwand zu keinem "
          "sicheren führenden Term");
    }

    void imUnendlichen(TIntTermTree& f, bool plusUnendlich)
    {
        m.analysisZeichnenMoeglich = true;
        long double wert = 0;
        bool erledigt = false;
        const G g = m.grenzWertBestimmungGegenUnendlich(f, plusUnendlich, epsilon, n, maxAusserhalb, wert, erledigt,
                                                        {}, termText);
        if (erledigt)
            return;
        const TSeite seite = plusUnendlich ? TSeite::rechts : TSeite::links;
        const std::string richtung = plusUnendlich ? " plus unendlich" : " minus unendlich";
        const std::string t = "Die Funktion strebt für " + v + " gegen" + richtung;
        const std::string keiner = "Ein Grenzwert für " + v +
                                   (plusUnendlich ? " gegen plus unendlich existiert nicht"
                                                  : " gegen minus unendlich existiert nicht");
        using Z = grenzwertReihe::TZiel;
        genauZiel = plusUnendlich ? Z::plusUnendlich : Z::minusUnendlich;
        genauR = grenzwertReihe::bestimmen(termText, genauZiel);
        if (genauR.art == G::gnichtbestimmt || genauR.art != g) {
            unentschieden("für " + v + " gegen" + richtung);
            return;
        }
        genau = true;
        form = grenzwertReihe::unbestimmteForm(termText, genauZiel);
        switch (genauR.art) {
        case G::gExistiert:
            E(t + " gegen " + genauR.text(m.zahlDarstellung));
            genauErlaeutern(seite, 0);
            break;
        case G::gExistiertNicht:
            E(keiner);
            genauErlaeutern(seite, 0);
            break;
        case G::gPlusUnendlich:
        case G::gMinusUnendlich:
            E(t + (genauR.art == G::gPlusUnendlich ? " gegen plus unendlich" : " gegen minus unendlich"));
            genauErlaeutern(seite, 0);
            break;
        default:
            E(keiner);
            S("Die Funktion ist für " + v + " gegen" + richtung + " nicht definiert");
            break;
        }
    }
};

} // namespace

void TCalculator::calcGrenzwert(TDiffMethoden& m)
{
    if (m.funktionsTermtree == nullptr || !termTesten(m))
        return;
    TIntTermTree& f = *m.funktionsTermtree;
    TGrenzwertAusgabe g{m, !f.funktionsVariable.empty() ? f.funktionsVariable
                           : f.varCount() == 1    ? f.onlyExistingVar()
                                                  : std::string("x")};
    if (f.funktionsVariable.empty())
        f.funktionsVariable = g.v;
    // The term as typed, with its numbers and constants exact.
    g.termText = !m.getippteFunktion().empty() ? m.getippteFunktion() : f.gettermstring(TZahlDarstellung::alsDezimalZahl);
    if (angekreuzt(m, "RadioButtonGrenzwert")) {
        long double a = 0;
        if (!m.tryEditEingabe("EditGrenzwert", "\"Grenzwert (gegen)\"", a))
            return;
        // The point as typed: a number or fraction has its exact value.
        TEingabeZahl gelesen;
        std::optional<mpq_class> exakt;
        g.stelleText = m.anzeige != nullptr ? m.anzeige->text("EditGrenzwert") : floatToDezimalStr(a);
        if (m.anzeige != nullptr &&
            eingabeZahlLesen(m.anzeige->text("EditGrenzwert"), gelesen) == TEingabeLesung::gelesen &&
            gelesen.wert == a)
            exakt = gelesen.exakt;
        // A decimal whose written value reads back as another number is
        // named with all its digits.
        if (exakt) {
            TEingabeZahl gezeigt;
            if (eingabeZahlLesen(TGrenzwertAusgabe::F(a), gezeigt) != TEingabeLesung::gelesen ||
                gezeigt.exakt != *exakt)
                g.stelleDezimal = exakterDezimalText(*exakt, 60);
        }
        // A point typed as a term (sqrt(2), pi/2) is named as typed.
        if (!exakt) {
            g.stelleName = g.stelleText;
            g.stelleName.erase(std::remove(g.stelleName.begin(), g.stelleName.end(), ' '), g.stelleName.end());
        }
        g.anStelle(f, a, exakt);
    } else {
        g.imUnendlichen(f, angekreuzt(m, "RadioButtonUnendlich"));
    }
}
