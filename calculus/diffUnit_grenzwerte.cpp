// Limits of the analysis engine: one-sided limits at a point by following a
// sequence of arguments, and limits towards infinity by the rules of degree
// and leading coefficient or, for other terms, through the reciprocal.

#include "calculus/diffUnit.h"

#include "calculus/genauerGrenzwert.h"
#include "core/Utils.h"
#include "core/toleranz.h"
#include "symbolic/Difftermclss.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

bool gleich(long double u, long double v)
{
    return toleranz::vergleiche(u, v, 0) == 0;
}

void variableFestlegen(TDiffTermTree& t)
{
    if (!t.funktionsVariable.empty())
        return;
    const std::string v = t.onlyExistingVar();
    t.funktionsVariable = v.empty() ? "x" : v;
}

// One search of grenzwertBestimmung.
struct TGrenzwertSuche {
    TDiffTermTree& t;
    long double a;
    long double r;
    long double epsilon;
    int minInnen;
    int maxAussen;

    long double d = 0;
    long double x = 0;
    long double yPrev = 0;
    bool fallend = false;
    int innen = 0;
    int wenden = 0;
    int gerade = 0;
    bool undefiniert = false;
    bool gefunden = false;
    // The trend signs and the list's current element.
    std::vector<char> trend;
    std::size_t aktuell = 0;

    bool wert(long double arg, long double& y)
    {
        y = t.treeValue(arg);
        const bool ok = t.noError() && std::isfinite(y);
        t.resetError();
        return ok;
    }

    bool startWerteSuchen(long double h, long double& y1, long double& y2)
    {
        d = h;
        for (int versuch = 0; versuch < 5; ++versuch) {
            d *= 0.9L;
            const long double x1 = a + r * d;
            const bool ok1 = wert(x1, y1);
            d *= 0.9L;
            const long double x2 = x1 + r * d;
            const bool ok2 = wert(x2, y2);
            if (ok1 && ok2)
                return true;
        }
        return false;
    }

    void folgeAnnaehern()
    {
        undefiniert = false;
        do {
            d *= 0.9L;
            x = a + r * d;
            long double y = 0;
            if (!wert(x, y)) {
                undefiniert = true;
                break;
            }
            const long double diff = gleich(y, yPrev) ? 0 : std::fabs(y - yPrev);
            if (diff < epsilon) {
                ++innen;
            } else {
                innen = 0;
                const bool wende = fallend ? y > yPrev : y < yPrev;
                if (wende)
                    ++wenden;
                else
                    ++gerade;
            }
            if (y > yPrev && !gleich(y, yPrev)) {
                trend.push_back('g');
                aktuell = trend.size() - 1;
            } else {
                trend.insert(trend.begin() + static_cast<std::ptrdiff_t>(aktuell), 'k');
            }
            fallend = y < yPrev && !gleich(y, yPrev);
            yPrev = y;
        } while (innen <= minInnen && wenden <= maxAussen && gerade <= maxAussen && !gleich(x, a));
    }

    TGrenzWertArt trendErgebnis() const
    {
        const std::size_t n = std::min<std::size_t>(trend.size(), 10);
        const auto g = std::count(trend.begin(), trend.begin() + static_cast<std::ptrdiff_t>(n), 'g');
        if (n > 0 && static_cast<std::size_t>(g) == n)
            return TGrenzWertArt::gPlusUnendlich;
        if (n > 0 && g == 0)
            return TGrenzWertArt::gMinusUnendlich;
        return TGrenzWertArt::gExistiertNicht;
    }

    TGrenzWertArt artBestimmen(long double& grenzwert) const
    {
        auto existiert = [&] {
            grenzwert = yPrev;
            return TGrenzWertArt::gExistiert;
        };
        if (undefiniert) {
            if (innen > minInnen / 2)
                return existiert();
            if (gerade > maxAussen)
                return trendErgebnis();
            if (wenden > maxAussen)
                return TGrenzWertArt::gExistiertNicht;
            if (innen > gerade && innen > wenden)
                return existiert();
            if (gerade > wenden / 2)
                return trendErgebnis();
            return TGrenzWertArt::gExistiertNicht;
        }
        if (innen > minInnen)
            return existiert();
        if (gerade > maxAussen)
            return trendErgebnis();
        if (wenden > maxAussen)
            return TGrenzWertArt::gExistiertNicht;
        if (gefunden && gleich(x, a)) {
            if (innen > gerade && innen > wenden)
                return existiert();
            if (gerade > wenden)
                return trendErgebnis();
            return TGrenzWertArt::gExistiertNicht;
        }
        return TGrenzWertArt::gNichtDefiniert;
    }
};

}  // namespace

TGrenzWertArt TDiffMethoden::grenzwertBestimmung(TDiffTermTree& t, long double stelle,
                                                 long double epsilon, bool vonRechts,
                                                 int minInnerhalbEpsUmgebung,
                                                 int maxAusserhalbEpsUmgebung,
                                                 long double& grenzwert)
{
    variableFestlegen(t);
    // First on values with many digits, which no cancellation can mislead;
    // the search below only where that leaves the limit undecided.
    const TGenauerGrenzwert genau = genauerGrenzwert::bestimmen(
        t, nullptr, vonRechts ? genauerGrenzwert::TZiel::rechts : genauerGrenzwert::TZiel::links, stelle);
    if (genau.art != TGrenzWertArt::gnichtbestimmt) {
        if (genau.art == TGrenzWertArt::gExistiert)
            grenzwert = genau.wert;
        return genau.art;
    }
    TGrenzwertSuche s{t, stelle, vonRechts ? 1.0L : -1.0L, epsilon, minInnerhalbEpsUmgebung,
                      maxAusserhalbEpsUmgebung, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    for (long double h = epsilon / 10; h <= 1; h *= 1000) {
        long double y1 = 0;
        long double y2 = 0;
        if (!s.startWerteSuchen(h, y1, y2))
            continue;
        s.gefunden = true;
        s.fallend = y1 > y2;
        s.yPrev = y2;
        s.folgeAnnaehern();
        if (!s.undefiniert || s.wenden + s.gerade > maxAusserhalbEpsUmgebung / 2)
            break;
    }
    return s.artBestimmen(grenzwert);
}

bool TDiffMethoden::einseitigeGrenzwerteGleich(long double links, long double rechts,
                                               long double epsilon)
{
    return std::fabs(links - rechts) <= epsilon * std::max(1.0L, std::fabs(links));
}

TGrenzWertArt TDiffMethoden::polynomVerhaltenImUnendlichen(const std::string& praefix,
                                                           std::int64_t grad, long double koeff,
                                                           bool plusUnendlich,
                                                           const std::string& schrittPhrase,
                                                           const std::string& memoPhrase,
                                                           long double& grenzwert)
{
    if (grad == 0) {
        const std::string k = floatToDezimalStr(koeff);
        regelZeile(praefix + " konstant (=" + k + ") ist, " + schrittPhrase + " gegen " + k);
        ergebnis(memoPhrase + " gegen " + k);
        grenzwert = koeff;
        return TGrenzWertArt::gExistiert;
    }
    const bool positiv = koeff >= 0;
    std::string grund;
    bool plus = false;
    if (plusUnendlich) {
        grund = positiv ? "Da der Koeffizient positiv ist, " : "Da der Koeffizient negativ ist, ";
        plus = positiv;
    } else {
        const bool ungerade = grad % 2 != 0;
        grund = std::string("Da der Grad ") + (ungerade ? "ungerade" : "gerade") +
                " und Koeffizient " + (positiv ? "positiv" : "negativ") + " ist, ";
        plus = ungerade != positiv;
    }
    const std::string ziel = plus ? "gegen plus unendlich" : "gegen minus unendlich";
    regelZeile(grund + schrittPhrase + ziel);
    ergebnis(memoPhrase + " " + ziel);
    return plus ? TGrenzWertArt::gPlusUnendlich : TGrenzWertArt::gMinusUnendlich;
}

TGrenzWertArt TDiffMethoden::grenzWertBestimmungGegenUnendlich(
    TDiffTermTree& t, bool plusUnendlich, long double epsilon, int minInnerhalbEpsUmgebung,
    int maxAusserhalbEpsUmgebung, long double& grenzwert, bool& erledigt, const std::string& termText)
{
    erledigt = false;
    variableFestlegen(t);
    const std::string v = t.funktionsVariable;
    const std::string schrittPhrase = "strebt die Funktion für " + v + " gegen" +
                                      (plusUnendlich ? " plus unendlich " : " minus unendlich ");
    const std::string memoPhrase = (termText.empty() ? t.gettermstring(zahlDarstellung) : termText) +
                                   " strebt für " + v +
                                   " gegen" +
                                   (plusUnendlich ? " plus unendlich" : " minus unendlich");
    t.option.binomAufloesen = true;
    t.option.quotientInProduktVerwandeln = false;
    t.simplify();

    std::int64_t grad = 0;
    long double koeff = 0;
    std::int64_t n = 0;
    std::int64_t m = 0;
    long double kz = 0;
    long double kn = 0;
    if (t.ganzRationalerTerm(grad, koeff)) {
        regelZeile("Da es sich um ein Polynom handelt, sind der Grad n=" +
                   floatToDezimalStr(static_cast<long double>(grad)) + " des Polynoms " +
                   "und der Koeffizient " + zahlToStr(zahlDarstellung, koeff) +
                   " vor x^n für das Verhalten im Unendlichen maßgeblich.");
        erledigt = true;
        return polynomVerhaltenImUnendlichen("Da das Polynom", grad, koeff, plusUnendlich,
                                             schrittPhrase, memoPhrase, grenzwert);
    }
    // A sum or difference of fractions is brought into one fraction first:
    // its summands' leading terms may cancel (1/(x-1)-2/(x^2-1) tends to 0,
    // not to minus infinity), which the search along 1/x cannot see.
    bool rational = t.gebrochenRationalerTerm(n, m, kz, kn);
    if (!rational && t.rationalerTerm()) {
        std::unique_ptr<TDiffTermTree> bruch(t.copy());
        if (bruch->inEinenBruchUmgewandelt(false) && bruch->noError() &&
            bruch->gebrochenRationalerTerm(n, m, kz, kn) && kz != 0 && kn != 0) {
            rational = true;
            regelZeile("Der Funktionsterm wird in einen einzigen Bruch umgewandelt: " +
                       bruch->gettermstring(zahlDarstellung));
        }
    }
    if (rational) {
        erledigt = true;
        regelZeile("Da es sich um eine gebrochen rationale Funktion handelt, sind der Grad n=" +
                   floatToDezimalStr(static_cast<long double>(n)) + " des Zählers," +
                   " der Grad m=" + floatToDezimalStr(static_cast<long double>(m)) +
                   " des Nenners sowie die Koeffizienten kz=" + zahlToStr(zahlDarstellung, kz) +
                   " vor x^n und kn=" + zahlToStr(zahlDarstellung, kn) +
                   " vor x^m für das Verhalten im Unendlichen maßgeblich");
        if (n < m) {
            regelZeile("Da der Zählergrad n kleiner als der Nennergrad m ist, " + schrittPhrase +
                       " gegen 0");
            ergebnis(memoPhrase + " gegen " + floatToDezimalStr(0));
            grenzwert = 0;
            return TGrenzWertArt::gExistiert;
        }
        regelZeile("Es werden die Differenz n-m=" + floatToDezimalStr(static_cast<long double>(n - m)) +
                   " und der Koeffizient kz/kn=" + floatToDezimalStr(kz / kn) + " betrachtet");
        regelZeile("Diese ergeben sich als Grad und als erster Koeffizient des ganzzahligen "
                   "Anteils bei einer Polynomdivision des gebrochen rationalen Terms");
        return polynomVerhaltenImUnendlichen("Da der ganzrationale Anteil", n - m, kz / kn,
                                             plusUnendlich, schrittPhrase, memoPhrase, grenzwert);
    }
    const TGenauerGrenzwert genau = genauerGrenzwert::bestimmen(
        t, nullptr, plusUnendlich ? genauerGrenzwert::TZiel::plusUnendlich : genauerGrenzwert::TZiel::minusUnendlich);
    if (genau.art != TGrenzWertArt::gnichtbestimmt) {
        if (genau.art == TGrenzWertArt::gExistiert)
            grenzwert = genau.wert;
        return genau.art;
    }
    std::unique_ptr<TDiffTermTree> kopie(t.copy());
    kopie->ersetzen(v, "1/" + v);
    kopie->option.quotientInProduktVerwandeln = true;
    kopie->simplify();
    return grenzwertBestimmung(*kopie, 0, epsilon, plusUnendlich, minInnerhalbEpsUmgebung,
                               maxAusserhalbEpsUmgebung, grenzwert);
}
