#pragma once

// Reading a Taylor polynomial as the function-determination tab shows it:
// summands c*basis^i, each number as a term carries it.

#include "platform/numbertext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace taylorSummanden {

// A number as a term carries it: "2,5", "10^(-5)", "1,5*10^(-7)". Read in
// its two parts, each exactly as written.
inline long double termZahl(const std::string& t)
{
    const std::size_t p = t.find("10^");
    if (p == std::string::npos) {
        long double x = 0;
        EXPECT_TRUE(zahlAusText(t, x)) << t;
        return x;
    }
    long double m = 1;
    if (p > 0) {
        EXPECT_TRUE(zahlAusText(t.substr(0, p - 1), m)) << t; // the part before "*10^"
    }
    std::string k = t.substr(p + 3);
    if (!k.empty() && k.front() == '(')
        k = k.substr(1, k.size() - 2);
    std::int64_t e = 0;
    EXPECT_TRUE(ganzzahlAusText(k, e)) << t;
    return m * std::pow(10.0L, static_cast<long double>(e));
}

// The coefficients of the powers of basis ("x", "(x-1)", "(x+2)") in p;
// each power at most once.
inline std::map<int, long double> koeffizienten(const std::string& p, const std::string& basis)
{
    std::vector<std::string> summanden;
    int tiefe = 0;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        tiefe += p[i] == '(' ? 1 : p[i] == ')' ? -1 : 0;
        if (i > 0 && tiefe == 0 && (p[i] == '+' || p[i] == '-')) {
            summanden.push_back(p.substr(anfang, i - anfang));
            anfang = i;
        }
    }
    summanden.push_back(p.substr(anfang));
    std::map<int, long double> k;
    for (std::string s : summanden) {
        const long double vorzeichen = s[0] == '-' ? -1 : 1;
        if (s[0] == '-' || s[0] == '+')
            s.erase(0, 1);
        const std::size_t b = s.find(basis);
        int potenz = 0;
        long double c = 1;
        if (b == std::string::npos) {
            c = termZahl(s);
        } else {
            const std::string hoch = s.substr(b + basis.size());
            potenz = hoch.empty() ? 1 : std::stoi(hoch.substr(1));
            if (b > 0) {
                EXPECT_EQ(s[b - 1], '*') << p;
                c = termZahl(s.substr(0, b - 1));
            }
        }
        EXPECT_EQ(k.count(potenz), 0U) << p;
        k[potenz] = vorzeichen * c;
    }
    return k;
}

} // namespace taylorSummanden
