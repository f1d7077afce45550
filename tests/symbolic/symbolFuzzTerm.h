#pragma once

// Random terms and equations for the robustness runs of the symbolic
// engines: numbers with a decimal comma (huge and tiny ones among them),
// x, the five operators, every function of the reader, factorials and
// zeros in denominators, nested a few levels deep.

#include <array>
#include <cctype>
#include <cstdint>
#include <random>
#include <string>

class TFuzzTerm {
public:
    explicit TFuzzTerm(std::uint32_t saat) : zufall_(saat) {}

    std::string term(int tiefe)
    {
        switch (ganz(0, tiefe <= 0 ? 2 : 12)) {
        case 0: return "x";
        case 1: return zahl();
        case 2: return zahl() + "*x";
        case 3: return teil(tiefe) + "+" + teil(tiefe);
        case 4: return teil(tiefe) + "-" + teil(tiefe);
        case 5: return teil(tiefe) + "*" + teil(tiefe);
        case 6: return teil(tiefe) + "/" + teil(tiefe);
        case 7: return teil(tiefe) + "/0";
        case 8: return teil(tiefe) + "^" + (ganz(0, 1) ? zahl() : teil(tiefe));
        case 9: return "e^" + teil(tiefe);
        case 10: return "(" + std::to_string(ganz(0, 12)) + ")!";
        default: return element(funktionen) + teil(tiefe);
        }
    }

    // An equation: a term = a term, or a term = 0.
    std::string gleichung(int tiefe)
    {
        return term(tiefe) + "=" + (ganz(0, 2) == 0 ? std::string("0") : term(tiefe - 1));
    }

    int ganz(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall_); }

private:
    static constexpr std::array funktionen{
        "sin",   "cos",   "tan",  "cot",  "sec", "csc", "arcsin", "arccos", "arctan", "arccot",
        "sinh",  "cosh",  "tanh", "coth", "sqrt", "abs", "ln",     "log10"};
    static constexpr std::array zahlen{"0",      "1",       "2",        "3,5",   "0,25", "-1",
                                       "100000", "0,001", "7", "12345678901", "0,333333", "10",
                                       "1000000000000000000000000000000",
                                       "0,000000000000000000000000000001", "10^5000", "10^(-5000)"};

    template <class Liste>
    std::string element(const Liste& l)
    {
        return l[static_cast<std::size_t>(ganz(0, static_cast<int>(l.size()) - 1))];
    }

    std::string zahl()
    {
        const std::string z = element(zahlen);
        return z[0] == '-' ? "(" + z + ")" : z;
    }

    std::string teil(int tiefe) { return "(" + term(tiefe - 1) + ")"; }

    std::mt19937 zufall_;
};

// Whether a result or worked line shows a number that is not one: "nan" or
// "inf" standing as a word of its own.
inline bool zeigtUnzahl(const std::string& text)
{
    for (const char* wort : {"nan", "inf"}) {
        for (std::size_t p = text.find(wort); p != std::string::npos; p = text.find(wort, p + 1)) {
            const bool vorne = p == 0 || !std::isalpha(static_cast<unsigned char>(text[p - 1]));
            const bool hinten =
                p + 3 >= text.size() || !std::isalpha(static_cast<unsigned char>(text[p + 3]));
            if (vorne && hinten)
                return true;
        }
    }
    return false;
}
