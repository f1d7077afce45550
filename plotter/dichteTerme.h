#pragma once

// The densities (and for some distributions the distribution functions) of
// continuous distributions as term texts in the program's own term syntax,
// so that the term engine can parse, plot and integrate them. Numbers are
// written by floatToDezimalStr (decimal comma); the constant pi stays the
// word "pi" where it is symbolic. The analysis page offers them as its own
// operations, the stochastics page draws with them.

#include <string>

struct TVerteilungsTexte {
    std::string dichte;
    std::string verteilung;
    bool operator==(const TVerteilungsTexte&) const = default;
};

// N(e; st).
std::string normalDichteTerm(long double e, long double st);
// Rate 1/erwartung.
TVerteilungsTexte exponentialVerteilungsTexte(long double erwartung);
// Mean erwartung and standard deviation abweichung.
TVerteilungsTexte logistischeVerteilungsTexte(long double erwartung, long double abweichung);
// Location erwartung and scale abweichung.
TVerteilungsTexte cauchyVerteilungsTexte(long double erwartung, long double abweichung);
std::string chiQuadratDichteTerm(int freiheitsgrad);
// Student's t with n degrees of freedom.
std::string tDichteTerm(int freiheitsgrad);
// Shifted to mittelwert and scaled by empAbweichung / sqrt(n + 1).
std::string tDichteTerm(int freiheitsgrad, long double mittelwert, long double empAbweichung);

// Gamma(n/2) and Gamma((n + 1)/2) / Gamma(n/2) for n >= 1, as exact finite
// products (1 for n <= 0).
long double gammaHalbe(int n);
long double gammaQuotient(int n);
