#include "symbolic/solvetermclss.h"

#include "solvetermclssTestHilfe.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace test_genaueGleichungenTest {

TEST(GenaueGleichungen, Erkunden)
{
    for (const char* g : {"x^2-2,00000000000000000002*x+1,00000000000000000002=0",
                          "x^2-1,00000000000000000002*x=0", "x^2=1,00000000000000000002*x",
                          "x*(x-1,00000000000000000002)=0", "1,00000000000000000002*x-3=0",
                          "x^4-2,00000000000000000002*x^2+1,00000000000000000002=0",
                          "x^2-2,00000000000000000002=0", "x^4-2,00000000000000000002*x^2+0,99999999999999999999=0",
                          "x^3+1,00000000000000000003=0", "x^2-1,0000000000000000000400000000000000000004=0",
                          "x^2-4,00000000000000000002*x+4,00000000000000000004=0", "2*x^2-2,00000000000000000002*x=0"}) {
        auto t = gebaut(g);
        t->solve(false, TZahlDarstellung::alsDezimalZahl);
        std::printf("== %s  err=%s\n", g, t->noError() ? "-" : t->getErrorText().c_str());
        for (const auto& z : zeilen(t->solveRegelliste))
            std::printf("   | %s\n", z.c_str());
        for (long double w : werte(t->loesungsListe))
            std::printf("   L %.25Lg\n", w);
        for (const auto& s : t->loesungsTexte(TZahlDarstellung::alsDezimalZahl))
            std::printf("   T %s\n", s.c_str());
    }
}

} // namespace test_genaueGleichungenTest
