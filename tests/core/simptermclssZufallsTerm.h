#pragma once

// Random terms for the property tests of the simplifier and for the corpus
// of recorded results: each generator is a small linear congruential
// generator of its own, so that a seed always gives the same terms.

#include <cstdint>
#include <string>

// A random term of at most the given depth over x, small numbers and the
// constants, with the operators and a few functions. Exponents are whole
// numbers: the power rules treat (a^m)^n as a^(m*n), which holds for
// whole exponents only.
class TZufallsTerm {
public:
    explicit TZufallsTerm(unsigned seed) : zustand_(seed) {}

    std::string term(int tiefe)
    {
        if (tiefe == 0 || zahl(4) == 0)
            return blatt();
        switch (zahl(9)) {
        case 0: return term(tiefe - 1) + "+" + term(tiefe - 1);
        case 1: return term(tiefe - 1) + "-(" + term(tiefe - 1) + ")";
        case 2: return "(" + term(tiefe - 1) + ")*(" + term(tiefe - 1) + ")";
        case 3: return "(" + term(tiefe - 1) + ")/(" + term(tiefe - 1) + ")";
        case 4: {
            static const char* const exponenten[] = {"2", "3", "(-1)", "(-2)", "0", "1"};
            return "(" + term(tiefe - 1) + ")^" + exponenten[zahl(6)];
        }
        case 5: {
            static const char* const funktionen[] = {"sin", "cos", "ln", "sqrt", "abs", "tan"};
            return std::string(funktionen[zahl(6)]) + "(" + term(tiefe - 1) + ")";
        }
        case 6: return "e^(" + term(tiefe - 1) + ")";
        default: return blatt();
        }
    }

private:
    std::string blatt()
    {
        static const char* const blaetter[] = {"x", "x", "x", "0", "1", "2", "3", "0,5", "pi", "e"};
        return blaetter[zahl(10)];
    }
    int zahl(int n)
    {
        zustand_ = zustand_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((zustand_ >> 33) % static_cast<unsigned long long>(n));
    }
    unsigned long long zustand_;
};

// A random term built to reach the rules for powers (also with exponents
// that are no integers), e and ln, abs, the angle, arc, hyperbolic and area
// functions.
class TRegelZufallsTerm {
public:
    explicit TRegelZufallsTerm(std::uint64_t seed) : zustand_(seed) {}

    std::string term(int tiefe)
    {
        if (tiefe == 0 || zahl(5) == 0)
            return blatt();
        const std::string a = term(tiefe - 1);
        switch (zahl(12)) {
        case 0: return a + "+" + term(tiefe - 1);
        case 1: return a + "-(" + term(tiefe - 1) + ")";
        case 2: return "(" + a + ")*(" + term(tiefe - 1) + ")";
        case 3: return "(" + a + ")/(" + term(tiefe - 1) + ")";
        case 4: {
            static const char* const exponenten[] = {"2",     "3",   "(-1)", "(-2)",
                                                     "0,5",   "1,5", "(-0,5)", "x"};
            return "(" + a + ")^" + exponenten[zahl(8)];
        }
        case 5: {
            static const char* const funktionen[] = {"sin",  "cos",  "tan",  "cot", "sinh",
                                                     "cosh", "tanh", "coth", "ln",  "abs",
                                                     "sqrt", "sign"};
            return std::string(funktionen[zahl(12)]) + "(" + a + ")";
        }
        case 6: {
            // e with a logarithm in the exponent: e^(ln u), e^(A±ln u),
            // e^(A*ln u). ln(a^n) becomes n*ln(a), which holds for a
            // positive a only, and e^(n*ln(a)) becomes a^n for any a: so u
            // is a term without powers
            static const char* const formen[] = {"", "x+", "x-", "2*"};
            return "e^(" + std::string(formen[zahl(4)]) + "ln(" + ohneAufruf() + "))";
        }
        case 7: {
            // an angle or hyperbolic function of an inverse function; the
            // inverse functions cancel on their own range only, so the
            // inner argument is a term without calls
            static const char* const aussen[] = {"sin", "cos", "tan", "cot",
                                                 "sinh", "cosh", "tanh", "coth"};
            static const char* const innen[] = {"arcsin", "arccos", "arctan", "arccot",
                                                "arsinh", "arcosh", "artanh", "arcoth"};
            return std::string(aussen[zahl(8)]) + "(" + innen[zahl(8)] + "(" + ohneAufruf() +
                   "))";
        }
        case 8: {
            static const char* const arkus[] = {"arcsin", "arccos", "arctan", "arccot",
                                                "arsinh", "arcosh", "artanh", "arcoth"};
            return std::string(arkus[zahl(8)]) + "(" + ohneAufruf() + ")";
        }
        case 9: {
            // a power of a power, also with exponents that are no integers
            static const char* const innen[] = {"2", "(-2)", "3", "x", "0,5"};
            static const char* const aussen[] = {"0,5", "1,5", "(-0,5)", "2", "x"};
            return "((" + a + ")^" + innen[zahl(5)] + ")^" + aussen[zahl(5)];
        }
        default: return blatt();
        }
    }

private:
    std::string blatt()
    {
        static const char* const blaetter[] = {"x", "x", "x", "0", "1", "2", "(-3)", "0,5", "pi",
                                               "e"};
        return blaetter[zahl(10)];
    }
    // A small term without function calls.
    std::string ohneAufruf()
    {
        switch (zahl(4)) {
        case 0: return blatt();
        case 1: return blatt() + "*" + blatt();
        case 2: return blatt() + "-" + blatt();
        default: return blatt() + "/" + blatt();
        }
    }
    int zahl(int n)
    {
        zustand_ = zustand_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((zustand_ >> 33) % static_cast<std::uint64_t>(n));
    }
    std::uint64_t zustand_;
};
