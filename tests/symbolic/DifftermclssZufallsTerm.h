#pragma once

// Random terms for the derivative's property test and for the corpus of
// recorded results.

#include <random>
#include <string>

// A random term in x over functions that are smooth near the sample points.
inline std::string zufallsTerm(std::mt19937& zufall, int tiefe)
{
    std::uniform_int_distribution<int> wahl(0, tiefe <= 0 ? 2 : 11);
    std::uniform_int_distribution<int> ziffer(1, 5);
    auto zahl = [&](std::mt19937& z) { return ziffer(z); };
    auto text = [](int n) { return std::string(1, static_cast<char>('0' + n)); };
    auto teil = [&] { return "(" + zufallsTerm(zufall, tiefe - 1) + ")"; };
    switch (wahl(zufall)) {
    case 0: return "x";
    case 1: return text(zahl(zufall));
    case 2: return text(zahl(zufall)) + "*x";
    case 3: return teil() + "+" + teil();
    case 4: return teil() + "-" + teil();
    case 5: return teil() + "*" + teil();
    case 6: return teil() + "/(" + text(zahl(zufall)) + "+x^2)";
    case 7: return teil() + "^" + text(zahl(zufall) % 2 + 2);
    case 8: return "sin" + teil();
    case 9: return "cos" + teil();
    case 10: return "e^(" + teil() + "/" + text(zahl(zufall) + 3) + ")";
    default: return "ln(1+" + teil() + "^2)";
    }
}
