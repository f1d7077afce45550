// Loci: the curve y = f(x) through the points (x(k); y(k)) of a parameter k.
// The parameter is eliminated by solving x(k) = x for k; each candidate is
// checked by a symbolic and, failing that, a numeric probe.

#include "plotter/bestimmen/bestimmenRechnung.h"

#include "core/Utils.h"
#include "core/toleranz.h"
#include "platform/numbertext.h"
#include "symbolic/Inttermclss.h"

#include <cmath>

using R = TBestimmenRechnung;

namespace {

constexpr auto dezimal = TZahlDarstellung::alsDezimalZahl;

std::string text(const TTermTree& t)
{
    return t.gettermstring(dezimal);
}

// A built and simplified tree in the variable; nullptr when it does not
// parse.
std::unique_ptr<TIntTermTree> baum(const std::string& s, const std::string& variable)
{
    auto t = std::make_unique<TIntTermTree>(s, variable);
    t->build();
    if (t->noError())
        t->simplify();
    return t->noError() ? std::move(t) : nullptr;
}

bool wert(TIntTermTree& t, long double x, long double& y)
{
    t.resetError();
    y = t.treeValue(x);
    const bool ok = t.noError() && std::isfinite(y);
    t.resetError();
    return ok;
}

// The y term with the parameter replaced by the solution s (a term in x).
std::unique_ptr<TIntTermTree> parameterErsetzen(const std::string& ys, const std::string& s, char parameter)
{
    auto t = baum(ys, "x");
    if (t == nullptr)
        return nullptr;
    t->ersetzen(std::string(1, parameter), "(" + s + ")");
    if (t->noError())
        t->simplify();
    return t->noError() ? std::move(t) : nullptr;
}

} // namespace

R::TOrtslinie::TOrtslinie() = default;
R::TOrtslinie::~TOrtslinie() = default;
R::TOrtslinie& R::TOrtslinie::operator=(TOrtslinie&&) noexcept = default;

void R::ortsLinieBestimmen(const std::string& xs, const std::string& ys, char parameter, TOrtslinie& o,
                           std::vector<std::string>& regeln)
{
    const std::string p(1, parameter);
    TSolveTermTree gleichung("(" + xs + ")-x=0", TOption{});
    gleichung.loesungsVariable = parameter;
    gleichung.parameter = 'x';
    gleichung.build();
    if (gleichung.noError())
        gleichung.solve(true, dezimal);
    std::vector<std::string> loesungen;
    for (int i = 0; i < gleichung.paramLoesungsListe.count(); ++i)
        if (const auto* s = dynamic_cast<const TString*>(gleichung.paramLoesungsListe.getElemN(i)))
            loesungen.push_back(s->getValue());
    std::string meldungsText;
    if (!gleichung.noError()) {
        switch (gleichung.solveTermTreeError.number) {
        case TSolveTermTree::fehlerAllgemeingueltig:
            meldungsText = "Der Graph ist die x-Achse (Jede Stelle ist Nullstelle)";
            break;
        case TSolveTermTree::fehlerNichtLoesbar:
            meldungsText = "Der Term für x ist konstant";
            break;
        case TSolveTermTree::fehlerUnzulaessigerTermtyp:
            meldungsText = "Für diese/n Term sind keine (vollständigen) Lösungsverfahren implementiert.";
            break;
        default:
            meldungsText = gleichung.getErrorText();
        }
    } else if (loesungen.empty()) {
        meldungsText = "Die Gleichung x=.. ist nicht nach " + p + " auflösbar " +
                       "bzw. es konnten keine Lösungen ermittelt werden." +
                       "Überprüfen Sie ggf., ob die Eingabe zulässig ist.";
    }
    std::vector<std::string> l;
    l.push_back("Lösungsvariable: " + p);
    for (int i = 0; i < gleichung.solveRegelliste.count(); ++i)
        if (const auto* s = dynamic_cast<const TString*>(gleichung.solveRegelliste.getElemN(i)))
            l.push_back(s->getValue());
    o.memo.clear();
    if (!meldungsText.empty())
        o.memo.push_back(meldungsText);
    else if (!algebraischPruefen(xs, ys, parameter, loesungen, o, l))
        numerischPruefen(xs, ys, parameter, loesungen, o, l);
    if (o.term.empty())
        o.memo.push_back("Es konnte keine Lösung gefunden werden");
    regeln.insert(regeln.end(), l.begin(), l.end());
}

bool R::algebraischPruefen(const std::string& xs, const std::string& ys, char parameter,
                           const std::vector<std::string>& loesungen, TOrtslinie& o, std::vector<std::string>& l)
{
    const std::string p(1, parameter);
    for (std::size_t i = 0; i < loesungen.size(); ++i) {
        auto kurve = parameterErsetzen(ys, loesungen[i], parameter);
        if (kurve == nullptr)
            continue;
        const std::string yx = text(*kurve);
        auto probe = baum(yx, p);
        if (probe == nullptr)
            continue;
        probe->ersetzen("x", "(" + xs + ")");
        if (probe->noError())
            probe->simplify();
        if (!probe->noError() || text(*probe) != ys)
            continue;
        l.push_back("Ersetzt man in y=" + ys + " den Parameter " + p + " durch " + loesungen[i] + ", so erhält man y=" + yx);
        l.push_back(yx + " ist wegen folgender Probe eine Ortslinienlösung:");
        l.push_back("Ersetzt man in f(x)=" + yx + " die Variable x durch " + xs + " (siehe Eingabe), so erhält man f(x)=" +
                    text(*probe) + " und somit gilt f(x)=y (siehe Eingabe).");
        o.term = yx;
        o.kurve = std::move(kurve);
        alternativenNennen(ys, parameter, loesungen, i, o);
        return true;
    }
    return false;
}

bool R::numerischPruefen(const std::string& xs, const std::string& ys, char parameter,
                         const std::vector<std::string>& loesungen, TOrtslinie& o, std::vector<std::string>& l)
{
    const std::string p(1, parameter);
    auto xk = baum(xs, p);
    auto yk = baum(ys, p);
    long double k0 = 1, X = 0, Y = 0;
    bool xDefiniert = xk != nullptr && wert(*xk, k0, X);
    if (!xDefiniert) {
        k0 = -1;
        xDefiniert = xk != nullptr && wert(*xk, k0, X);
    }
    const bool moeglich = xDefiniert && yk != nullptr && wert(*yk, k0, Y);
    for (std::size_t i = 0; i < loesungen.size(); ++i) {
        auto kurve = parameterErsetzen(ys, loesungen[i], parameter);
        if (kurve == nullptr)
            continue;
        const std::string yx = text(*kurve);
        if (!moeglich) {
            o.term = yx;
            o.kurve = std::move(kurve);
            o.memo.push_back("Es kann nicht durch eine Probe überprüft werden, ob die Lösung korrekt ist.");
            alternativenNennen(ys, parameter, loesungen, i, o);
            return false;
        }
        long double v = 0;
        kurve->resetError();
        v = kurve->treeValue(X);
        if (!kurve->noError()) {
            o.memo.push_back(kurve->getErrorText());
            o.kurve = std::move(kurve);
            continue;
        }
        if (std::fabs(v - Y) <= 1e-10L) {
            l.push_back("Ersetzt man in y=" + ys + " den Parameter " + p + " durch " + loesungen[i] +
                        ", so erhält man y=" + yx);
            l.push_back("f(x)=" + yx + " ist wegen folgender Probe eine Ortslinienlösung:");
            l.push_back("Aus " + p + "=" + allgemeinerZahlText(k0) + " folgt " + "x" + "=" + allgemeinerZahlText(X) +
                        " und y=" + allgemeinerZahlText(Y) + " (siehe Eingabe), ");
            l.push_back("und f(" + allgemeinerZahlText(X) + ")=" + allgemeinerZahlText(Y) + "=y");
            o.term = yx;
            o.kurve = std::move(kurve);
            alternativenNennen(ys, parameter, loesungen, i, o);
            return true;
        }
        o.kurve = std::move(kurve);
    }
    return false;
}

// The other candidates after the one taken: a probe at one point cannot
// tell the branches of the parameter apart (k >= 0 and k < 0 of x=k^2+1).
void R::alternativenNennen(const std::string& ys, char parameter, const std::vector<std::string>& loesungen,
                           std::size_t genommen, TOrtslinie& o)
{
    std::vector<std::string> andere;
    for (std::size_t j = 0; j < loesungen.size(); ++j) {
        if (j == genommen)
            continue;
        auto t = parameterErsetzen(ys, loesungen[j], parameter);
        if (t != nullptr && text(*t) != o.term)
            andere.push_back(text(*t));
    }
    if (andere.empty())
        return;
    o.memo.push_back("Mögliche Alternativen sind:");
    o.memo.insert(o.memo.end(), andere.begin(), andere.end());
}

void R::ortslinieAusKoordinaten(const std::string& xText, const std::string& yText, char parameter, TOrtslinie& o,
                                std::vector<std::string>& regeln)
{
    o = TOrtslinie();
    const std::string p(1, parameter);
    auto xt = baum(xText, p);
    auto yt = baum(yText, p);
    if (xt == nullptr || yt == nullptr) {
        o.memo.push_back("Ungültige Eingabe");
        return;
    }
    const bool xKonstant = xt->varCount() == 0;
    const bool yKonstant = yt->varCount() == 0;
    long double xv = 0, yv = 0;
    if (xKonstant)
        wert(*xt, 0, xv);
    if (yKonstant)
        wert(*yt, 0, yv);
    if (xKonstant && !yKonstant) {
        o.memo.push_back("Die Punkte liegen auf der Senkrechten zur x-Achse: x=" + floatToDezimalStr(xv));
        regeln.push_back("Da die x-Koordinate eine konkrete Zahl ist, liegen die Punkte auf der Senkrechten zur "
                         "x-Achse mit der Gleichung x=" + floatToDezimalStr(xv));
    } else if (xKonstant) {
        const std::string punkt = "(" + floatToDezimalStr(xv) + ";" + floatToDezimalStr(yv) + ")";
        o.memo.push_back("Die Ortslinie besteht nur aus dem Punkt " + punkt);
        regeln.push_back("Da x- und y-Koordinate konkrete Zahlen sind, besteht die Ortslinie nur aus dem Punkt " + punkt);
    } else if (!yKonstant) {
        auto quotient = baum("(" + text(*yt) + ")/(" + text(*xt) + ")", p);
        if (quotient == nullptr || quotient->varCount() > 0) {
            ortsLinieBestimmen(text(*xt), text(*yt), parameter, o, regeln);
            return;
        }
        const std::string c = text(*quotient);
        o.kurve = baum(c + "*x", "x");
        o.term = o.kurve != nullptr ? text(*o.kurve) : c + "*x";
        regeln.push_back("Da da der Quotient aus y-Koordinate und x-Koordinate konstant ist, liegen die Punkte auf "
                         "der Geraden y=" + (c == "1" ? std::string("x") : c + "*x"));
    } else {
        o.term = floatToDezimalStr(yv);
        o.kurve = baum(o.term, "x");
        regeln.push_back("Da die y-Koordinate eine konkrete Zahl ist, liegen die Punkte auf der Parallelen zur "
                         "x-Achse mit der Gleichung y=" + o.term);
    }
}
