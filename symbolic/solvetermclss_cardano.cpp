// Cubic equations by Cardano's formulas, with the explanation of the
// method written as step lines.

#include "symbolic/solvetermclss.h"

#include "core/baseClss.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The real cube root; that of a negative v is -(|v|^(1/3)).
long double kubikwurzel(long double v)
{
    return v < 0 ? -std::pow(-v, 1.0L / 3) : std::pow(v, 1.0L / 3);
}

// v is 0 when it lies within 10^(-12) of the size of the parts it was
// formed from: the coefficients of a cubic with zeros near 10^(-5) make p
// and q tiny without their vanishing, and those of (x-2000,1)^3 leave p and
// q with the rounding of their parts near 10^7.
long double nullWennKlein(long double v, long double groesse)
{
    return std::fabs(v) <= 1e-12L * groesse ? 0 : v;
}

// A few Newton steps on a*x^3+b*x^2+c*x+d from the root x that Cardano's
// formulas gave: u-v loses digits where it nearly cancels (x^3+x-6*10^(-15)).
// A step is taken only while it makes the value smaller.
long double nachbessern(long double a, long double b, long double c, long double d, long double x)
{
    const auto f = [&](long double t) { return ((a * t + b) * t + c) * t + d; };
    for (int i = 0; i < 8; ++i) {
        const long double y = f(x);
        const long double ys = (3 * a * x + 2 * b) * x + c;
        if (y == 0 || ys == 0 || !std::isfinite(ys))
            break;
        const long double neu = x - y / ys;
        if (!std::isfinite(neu) || std::fabs(f(neu)) >= std::fabs(y))
            break;
        x = neu;
    }
    return x;
}

} // namespace

void TSolveTermTree::kubischLoesen(TBinTreeNode*& t, int& grad, TListe*& loesungen)
{
    grad = 0;
    std::unique_ptr<TBinTreeNode> variable;
    koeffArray k;
    if (!koeffizientenBestimmen(t, variable, k, grad) || grad != 3)
        return;
    cardano(t, k[3], k[2], k[1], k[0], true, loesungen);
}

void TSolveTermTree::cardano(const TBinTreeNode* /*t*/, long double a, long double b,
                             long double c, long double d, bool doppelteAusgeben,
                             TListe*& loesungsliste)
{
    zeile("Um die Formeln von Cardano anwenden zu können, muss die Gleichung");
    zeile("auf die Form ax^3+bx^2+cx+d=0 gebracht werden.");
    zeile("Es gilt a=" + floatToDezimalStr(a) + ", b=" + floatToDezimalStr(b) +
          ", c=" + floatToDezimalStr(c) + ", d=" + floatToDezimalStr(d));
    zeile("Mit der Substitution x=z-b/(3a) fällt das quadratische Glied weg.");
    zeile("Dadurch ergibt sich die reduzierte kubische Gleichung z^3+pz+q=0");
    loesungsliste = new TListe();

    const long double p = nullWennKlein(c / a - std::pow(b, 2.0L) / (3 * std::pow(a, 2.0L)),
                                        std::max(std::fabs(c / a), std::pow(b, 2.0L) / (3 * std::pow(a, 2.0L))));
    const long double q = nullWennKlein(
        (2 * std::pow(b, 3.0L) - 9 * a * b * c + 27 * std::pow(a, 2.0L) * d) /
            (27 * std::pow(a, 3.0L)),
        std::max({std::fabs(2 * std::pow(b, 3.0L)), std::fabs(9 * a * b * c), std::fabs(27 * std::pow(a, 2.0L) * d)}) /
            std::fabs(27 * std::pow(a, 3.0L)));
    zeile("mit p=" + floatToDezimalStr(p) + " und q=" + floatToDezimalStr(q) + ".");
    zeile("Mit r=(q/2)^2+(p/3)^3,");
    zeile("u=(-q/2+sqrt(r))^(1/3) und v=(q/2+sqrt(r))^(1/3)");
    zeile("ergibt sich die Lösung z=u-v für r>0.");
    zeile("Ist r=0, so ist z1=-2*(q/2)^(1/3) und z2=(q/2)^(1/3),");
    zeile("wobei z2 doppelt vorkommt.");
    zeile("Die Lösungen x der Gleichung erhält man aus x=z-b/(3a).");
    zeile("Der Fall r<0 führt auf drei verschiedene Lösungen,");
    zeile("was hier nicht erläutert wird, da dazu komplexe Zahlen benötigt werden.");

    const long double r = nullWennKlein(std::pow(p / 3, 3.0L) + std::pow(q / 2, 2.0L),
                                        std::max(std::fabs(std::pow(p / 3, 3.0L)), std::pow(q / 2, 2.0L)));
    const long double s = b / (3 * a);
    auto speichern = [&](long double z) {
        auto* x = new TExtended(nachbessern(a, b, c, d, z - s), 0);
        if (!loesungsliste->insert(x))
            delete x;
    };
    // (r, p and q are 0 already where they vanish within their rounding;
    // the sign alone decides, at every scale)
    switch (r < 0 ? -1 : r > 0 ? 1 : 0) {
    case -1: {
        // r < 0 needs p < 0; the cosine's argument is kept inside [-1; 1]
        // against rounding.
        const long double argument =
            std::clamp(-q / 2 * std::sqrt(-27 / std::pow(p, 3.0L)), -1.0L, 1.0L);
        const long double phi = std::acos(argument);
        const long double rho = 2 * std::sqrt(-p / 3);
        for (int k = 1; k <= 3; ++k)
            speichern(rho * std::cos((phi + 2 * std::numbers::pi_v<long double> * k) / 3));
        zeile("Im vorliegenden Fall gilt r=" + floatToDezimalStr(r));
        break;
    }
    case 1: {
        const long double u = kubikwurzel(-q / 2 + std::sqrt(r));
        const long double v = kubikwurzel(q / 2 + std::sqrt(r));
        speichern(u - v);
        zeile("Im vorliegenden Fall gilt r=" + floatToDezimalStr(r));
        break;
    }
    default: {
        const long double z1 = -2 * kubikwurzel(q / 2);
        const long double z2 = kubikwurzel(q / 2);
        speichern(z1);
        if (z1 != z2)
            speichern(z2);
        if (doppelteAusgeben) {
            speichern(z2);
            if (q == 0)
                speichern(z2);
        }
        zeile("Im vorliegenden Fall gilt r=0");
        break;
    }
    }
}
