// Two-stage trees and four-/six-field tables: the conversions between tree,
// dual tree and table, the readers of the input grids with their messages,
// the completion of a partly given table (cells in the order found) and
// the combination of tree entries with a four-field table.

#include "stochastics/baumTafel.h"

#include "core/Utils.h"
#include "core/eingabeZahl.h"
#include "platform/services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace test_baumTafelTest {

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using A = TBaumArt;

// A grid that remembers the cells written, in order.
struct TTestGitter : TMatrixGitter {
    int spalten;
    // Rows include the caption row 0, just as spalten includes the caption column 0: a four-field
    // table is 4 by 4 and holds its numbers in columns and rows 1 to 3.
    int zeilen;
    // Keyed by column first, then row, while a TMatrix is indexed by row first: cell {2, 1}
    // corresponds to m[0][1].
    std::map<std::pair<int, int>, std::string> zellen;
    // A log that grows with each setCells call and is not reduced to the last value per cell, so
    // tests can compare the order of the writes as well as their text.
    std::vector<std::tuple<int, int, std::string>> geschrieben;

    // The initial content goes straight into the map and leaves geschrieben empty, so the log
    // later holds just what the tested code wrote.
    TTestGitter(int s, int z, std::map<std::pair<int, int>, std::string> inhalt = {})
        : spalten(s), zeilen(z), zellen(std::move(inhalt))
    {
    }
    int rowCount() const override { return zeilen; }
    int colCount() const override { return spalten; }
    std::string cells(int col, int row) const override
    {
        // Uses find rather than operator[] because the method is const and reading must not create
        // entries. A cell that was not set reads as an empty string, the same as one set to "".
        const auto it = zellen.find({col, row});
        return it == zellen.end() ? std::string() : it->second;
    }
    void setCells(int col, int row, const std::string& text) override
    {
        zellen[{col, row}] = text;
        geschrieben.emplace_back(col, row, text);
    }
    // Selecting a cell leaves no trace here, so a test sees a selection neither in zellen nor in
    // the log.
    void zelleWaehlen(int, int) override {}
};

// A tree input grid with row 1 as given.
TTestGitter baumGitter(std::vector<std::string> werte)
{
    // One column per tree value and two rows. Row 0 stays blank, so the values are read from row
    // 1.
    TTestGitter g(static_cast<int>(werte.size()), 2);
    for (std::size_t c = 0; c < werte.size(); ++c)
        if (!werte[c].empty())
            g.zellen[{static_cast<int>(c), 1}] = werte[c];
    return g;
}

// Fixture for the tests that read grids. The tested code reports through the installed services,
// so the recorder must be in place before a reader runs; its meldungen then show the messages in
// order. Each test gets its own fixture object, so demo hooks set on baum in one test do not reach
// the next.
class BaumTafelTest : public ::testing::Test {
protected:
    void SetUp() override { installiereDienste(&dienste); }
    // Withdraws the pointer before the fixture, and with it the recorder, is destroyed. Otherwise
    // a dangling pointer would stay installed after the test.
    void TearDown() override { installiereDienste(nullptr); }

    // One row of a tree test. werte needs three entries for a 2x2 tree and five for the other two
    // kinds. Fewer than three would break baumFaellePruefen, which indexes the first three for its
    // trace.
    struct BaumFall {
        TBaumArt art;
        std::vector<std::string> werte;
        std::string meldung;  // "" accepted
    };

    // No message where none is expected, else exactly the expected one.
    void meldungPruefen(const std::string& meldung)
    {
        if (meldung.empty()) {
            EXPECT_TRUE(dienste.meldungen.empty());
        } else {
            EXPECT_THAT(dienste.meldungen, ElementsAre(meldung));
        }
    }

    // Each tree is accepted without a message and has a finite dual tree,
    // or is refused with exactly its message.
    void baumFaellePruefen(const std::vector<BaumFall>& faelle)
    {
        for (const BaumFall& f : faelle) {
            SCOPED_TRACE(f.werte[0] + " " + f.werte[1] + " " + f.werte[2]);
            // The recorder keeps collecting over the loop, so without this the messages of an
            // earlier case would count against the next one.
            dienste.meldungen.clear();
            TTestGitter g = baumGitter(f.werte);
            TVektorRN v;
            // The expected return value follows from the table: an empty meldung means accepted. A
            // case thus cannot expect acceptance together with a message.
            EXPECT_EQ(baum.tryStringGridToVektorRN(g, f.art, v), f.meldung.empty());
            if (f.meldung.empty()) {
                EXPECT_TRUE(dienste.meldungen.empty());
                // v is used just for accepted trees. A finite dual shows that the reader let no
                // tree through whose p(B), p(B*) or similar divisor comes out as 0, since 0/0
                // would give NaN and x/0 infinity.
                for (long double x : baumToDualBaum(v, f.art))
                    EXPECT_TRUE(std::isfinite(x));
            } else {
                EXPECT_THAT(dienste.meldungen, ElementsAre(f.meldung));
            }
        }
    }

    TDiensteRecorder dienste;
    TBaumTafel baum;
};

void erwarteMatrix(const TMatrix& ist, const TMatrix& soll, long double tol = 1e-15L)
{
    // A failing ASSERT leaves just this helper, not the calling test. It is needed before the
    // loops because they index ist with the sizes of soll; the same holds for the row sizes below.
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) {
        ASSERT_EQ(ist[i].size(), soll[i].size());
        for (std::size_t j = 0; j < soll[i].size(); ++j)
            EXPECT_NEAR(static_cast<double>(ist[i][j]), static_cast<double>(soll[i][j]), static_cast<double>(tol))
                << i << "," << j;
    }
}

void erwarteVektor(const TVektorRN& ist, const TVektorRN& soll, long double tol)
{
    // The entries are compared after a cast to double. A tolerance of 1e-17 therefore asks for the
    // identical double once values exceed 1/16, where neighbouring doubles lie more than 1e-17
    // apart; differences visible just in long double are not seen.
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i)
        EXPECT_NEAR(static_cast<double>(ist[i]), static_cast<double>(soll[i]), static_cast<double>(tol)) << i;
}

TEST(BaumKonversion, ZweiMalZweiBeispiel)
{
    // The entries are p(A), p(B|A) and p(B|A*). The paths are 0.5*0.4 = 0.2 for p(A~B) and 0.5*0.2
    // = 0.1 for p(A*~B), so p(B) = 0.3.
    const TVektorRN t{0.5L, 0.4L, 0.2L};
    // Rows are B, B* and the sum, columns A, A* and the sum. The B* row is what remains of the
    // column sums: 0.5 - 0.2 = 0.3 and 0.5 - 0.1 = 0.4.
    const TMatrix m = baumTofeldTafel(t, A::zweiMalZwei);
    erwarteMatrix(m, {{0.2L, 0.1L, 0.3L}, {0.3L, 0.4L, 0.7L}, {0.5L, 0.5L, 1}});
    // The dual tree starts with B: p(B) = 0.3, p(A|B) = 0.2/0.3 = 2/3 and p(A|B*) = 0.3/0.7 = 3/7.
    const TVektorRN d = baumToDualBaum(t, A::zweiMalZwei);
    erwarteVektor(d, {0.3L, 2.0L / 3, 3.0L / 7}, 1e-17L);
    // The complete vector holds both first-stage values, then the four conditionals with their
    // complements, then the four paths. Its entries are rounded to four decimals, so 2/3 is
    // expected as 0.6667 and not as the full value.
    erwarteVektor(baumVollstaendig(d, A::zweiMalzweiDual),
                  {0.3L, 0.7L, 0.6667L, 0.3333L, 0.4286L, 0.5714L, 0.2L, 0.1L, 0.3L, 0.4L}, 1e-17L);
    erwarteVektor(feldTafelToBaum(m, A::zweiMalZwei), t, 1e-17L);
    // The dual kind has no table of its own.
    EXPECT_TRUE(baumTofeldTafel(d, A::zweiMalzweiDual).empty());
}

TEST(BaumKonversion, ZufaelligeBaeumeHinUndZurueck)
{
    // A constant seed makes a failing case reproducible; the SCOPED_TRACE below names its round.
    std::mt19937 zufall(69);
    // Staying away from 0 and 1 keeps the divisors of the conversions large enough for the narrow
    // tolerances used here.
    std::uniform_real_distribution<double> u(0.05, 0.95);
    for (int n = 0; n < 200; ++n) {
        SCOPED_TRACE(n);
        // 2x2: table -> tree, and the dual read again as a 2x2 tree.
        const TVektorRN t{u(zufall), u(zufall), u(zufall)};
        // Row and column sums are formed on the way out and divided by on the way back, so the
        // result may differ from t by rounding.
        erwarteVektor(feldTafelToBaum(baumTofeldTafel(t, A::zweiMalZwei), A::zweiMalZwei), t, 1e-15L);
        // The dual is passed on with the kind zweiMalZwei, not the dual kind, because its three
        // numbers have the same layout with A and B swapped. Swapping twice gives the start again.
        erwarteVektor(baumToDualBaum(baumToDualBaum(t, A::zweiMalZwei), A::zweiMalZwei), t, 1e-15L);
        // 3x2 with p(A) + p(B) < 1.
        const long double pA = u(zufall) * 0.9L;
        // pB takes at most 95 percent of what pA leaves, so p(C) = 1 - pA - pB stays positive.
        // With pA = 0.4 and a draw of 0.5, pB is 0.3 and p(C) is 0.3.
        const long double pB = (1 - pA) * u(zufall);
        // The order is p(A), p(B), p(D|A), p(D|B), p(D|C). p(C) is not an entry; the conversion
        // has to derive it.
        const TVektorRN drei{pA, pB, u(zufall), u(zufall), u(zufall)};
        const TMatrix m3 = baumTofeldTafel(drei, A::dreiMalZwei);
        erwarteVektor(feldTafelToBaum(m3, A::dreiMalZwei), drei, 1e-14L);
        const TVektorRN zwei = baumToDualBaum(drei, A::dreiMalZwei);
        // Going back needs the kind of the dual tree, zweiMalDrei, because zwei starts with p(D)
        // followed by the conditionals of A and B under D and D*. The tolerance is wider than for
        // 2x2 as more sums and quotients are involved.
        erwarteVektor(baumToDualBaum(zwei, A::zweiMalDrei), drei, 1e-14L);
        // A 2x3 tree and its dual give one table.
        erwarteMatrix(baumTofeldTafel(zwei, A::zweiMalDrei), m3, 1e-15L);
        // The kind, not the shape of the table, decides which stage comes first: the same m3 gives
        // drei when read as dreiMalZwei and zwei when read as zweiMalDrei.
        erwarteVektor(feldTafelToBaum(m3, A::zweiMalDrei), zwei, 1e-14L);
        // The paths of the complete vector add up to 1 within the rounding.
        const TVektorRN w = baumVollstaendig(drei, A::dreiMalZwei);
        // Three first-stage values, six conditionals and six paths make 15. This must hold before
        // the loop reads indices 9 to 14.
        ASSERT_EQ(w.size(), 15u);
        long double s = 0;
        for (std::size_t i = 9; i < 15; ++i)
            s += w[i];
        // Each of the six paths is rounded to four decimals and so is off by at most 0.00005;
        // together that is 6 * 0.00005 = 3e-4.
        EXPECT_NEAR(static_cast<double>(s), 1.0, 3e-4);
    }
}

TEST(BaumKonversion, NamenUndRunden)
{
    // The counts differ by the first stage: 2 + 6 + 6 = 14 names with D and D* first, 3 + 6 + 6 =
    // 15 with A, B and C first.
    EXPECT_EQ(baumNamen(A::zweiMalDrei).size(), 14u);
    EXPECT_EQ(baumNamen(A::dreiMalZwei).size(), 15u);
    // Names sit at the index of the value they label in the complete vector, here the last of the
    // four paths of the dual tree.
    EXPECT_EQ(baumNamen(A::zweiMalzweiDual)[9], "p(B*~A*)");
    EXPECT_EQ(eingabeNamen(A::dreiMalZwei)[4], "p(D|C)");
    EXPECT_EQ(dualeBaumArt(A::zweiMalDrei), A::dreiMalZwei);
    // A half is rounded away from zero on both sides: 0.12345 goes up to 0.1235 and -0.00005 goes
    // to -0.0001, not to 0.
    erwarteVektor(vektorToVektorNormiert({0.12345L, -0.00005L, 2.0L / 3}, 4), {0.1235L, -0.0001L, 0.6667L}, 1e-18L);
    // With no decimals the result is a whole number, which is compared with tolerance 0.
    erwarteVektor(vektorToVektorNormiert({0.6L}, 0), {1}, 0);
}

// ---- tree reader ----

TEST_F(BaumTafelTest, BaumEingabenUndMeldungen)
{
    // A conditional may be 0 or 1, p(A) may not. The combined rules keep the divisors of the dual
    // tree positive: both conditionals 0 give p(B) = 0, both 1 give p(B*) = 0. For a 2x3 tree p(C)
    // must not vanish: 0,5+0,5 under D and 0,25+0,75 under D* leave nothing for C, and neither do
    // 0+0,5 under D with 0,5+0,5 under D* leave enough to pass the rule for a zero entry.
    baumFaellePruefen({
        {A::zweiMalZwei, {"0,5", "0,4", "0,2"}, ""},
        {A::zweiMalZwei, {"1/3", "0", "1"}, ""},
        {A::zweiMalZwei, {"1", "0,4", "0,2"}, "p(A) muss größer als 0 und kleiner als 1 sein"},
        {A::zweiMalZwei, {"1,5", "0,4", "0,2"}, "Im Feld p(A) steht keine Wahrscheinlichkeit, d.h. ein Wert von 0 bis 1"},
        {A::zweiMalZwei, {"0,5", "x", "0,2"}, "Ungültige Eingabe im Feld p(B|A)"},
        {A::zweiMalZwei, {"0,5", "0", "0"}, "p(B|A) und p(B|A*) dürfen nicht beide 0 und nicht beide 1 sein"},
        {A::zweiMalZwei, {"0,5", "", "0,2"}, "In allen drei Feldern für Baumwahrscheinlichkeiten müssen Eingaben erfolgen"},
        {A::dreiMalZwei, {"0,3", "0,3", "0,2", "0", "0"}, ""},
        {A::dreiMalZwei, {"0,3", "0,3", "0", "0", "0"}, "p(D|A) und p(D|B) und p(D|C) dürfen nicht alle 0 sein"},
        {A::dreiMalZwei, {"0,5", "0,5", "0,2", "0,1", "0,1"}, "p(A)+p(B) muss kleiner als 1 sein"},
        {A::dreiMalZwei, {"0", "0,5", "0,2", "0,1", "0,1"}, "p(A) größer als 0 und kleiner als 1 sein"},
        // All three 1 would make p(D) = 1 and the dual tree 0/0.
        {A::dreiMalZwei, {"0,3", "0,3", "1", "1", "1"}, "p(D|A) und p(D|B) und p(D|C) dürfen nicht alle 1 sein"},
        {A::dreiMalZwei, {"0,3", "0,3", "1", "1", ""}, "In allen fünf Feldern für Baumwahrscheinlichkeiten müssen Eingaben erfolgen"},
        {A::zweiMalDrei, {"0,4", "0,5", "0,5", "0,25", "0,75"},
         "Da p(A|D)+p(B|D) den Wert 1 hat, muss p(A|D*)+p(B|D*) kleiner als 1 sein"},
        {A::zweiMalDrei, {"0,4", "0,6", "0,5", "0,25", "0,25"}, "p(A|D)+p(B|D) darf nicht größer als 1 sein"},
        {A::zweiMalDrei, {"0,4", "0", "0,5", "0,5", "0,5"},
         "Wenn p(A|D)=0 oder p(B|D)=0, dann muss p(A|D*)+p(B|D*) kleiner als 1 sein"},
        {A::zweiMalDrei, {"0,4", "0,5", "0,2", "0,5", "0,5"}, ""},
        {A::zweiMalDrei, {"0,4", "0,5", "0,5", "0", "0,5"},
         "Wenn p(A|D*)=0 oder p(B|D*)=0, dann muss p(A|D)+p(B|D) kleiner als 1 sein"},
        {A::zweiMalDrei, {"0,4", "0,2", "0,2", "0,5", "0,2"}, ""},
    });
    // An entry may be an expression: 1/3 has to arrive as the long double quotient, and the limits
    // 0 and 1 are kept as they are.
    TTestGitter g = baumGitter({"1/3", "0", "1"});
    TVektorRN v;
    ASSERT_TRUE(baum.tryStringGridToVektorRN(g, A::zweiMalZwei, v));
    erwarteVektor(v, {1.0L / 3, 0, 1}, 1e-18L);
}

// The checks of a tree decide on the typed values: 1E-60 is no 0 and
// 1 - 10^(-18) no 1, a sum past 1 by 10^(-25) is past 1. A value whose
// 80-bit value is 0 or 1 counts as that (the tree is computed on 80-bit
// values and divides by p and 1 - p), and a tree whose dual would lose
// p(B*) beside 1 is refused with a message instead of showing 0/0.
TEST_F(BaumTafelTest, BaumAufDenGetipptenWertenGeprueft)
{
    const std::string pA = "p(A) muss größer als 0 und kleiner als 1 sein";
    const std::string beide = "p(B|A) und p(B|A*) dürfen nicht beide 0 und nicht beide 1 sein";
    // For trees whose entries pass the individual rules but whose dual cannot be formed from the
    // 80-bit values.
    const std::string dual =
        "Die Baumwahrscheinlichkeiten liegen zu nahe bei 0 oder 1 - das duale Baumdiagramm kann nicht berechnet werden";
    // The limit for the dual lies in the spacing of 80-bit values just below 1, about
    // 5.4*10^(-20). With p(A) = p(B|A*) = 1-10^(-10) and p(B|A) = 1, p(B*) is 10^(-10)*10^(-10) =
    // 10^(-20), so p(B) rounds to 1. With 10^(-9) instead, p(B*) = 10^(-18) survives. Likewise 0,3
    // plus a p(B) just short of 0,7 is refused: the typed sum is below 1, but p(C) is lost in 80
    // bits.
    baumFaellePruefen({
        {A::zweiMalZwei, {"1E-60", "0,5", "0,2"}, ""},
        {A::zweiMalZwei, {"10^(-60)", "0,5", "0"}, ""},
        {A::zweiMalZwei, {"0,5", "1E-60", "0"}, ""},
        {A::zweiMalZwei, {"0,5", "1", "1-10^(-18)"}, ""},
        {A::zweiMalZwei, {"1-10^(-18)", "0,5", "0,2"}, ""},
        // Below 1, but 1 as an 80-bit value.
        {A::zweiMalZwei, {"1-10^(-60)", "0,5", "0,2"}, pA},
        {A::zweiMalZwei, {"0,9999999999999999999999999", "0,5", "0,2"}, pA},
        {A::zweiMalZwei, {"0,5", "1", "1-10^(-60)"}, beide},
        {A::zweiMalZwei, {"0", "0,5", "0,2"}, pA},
        {A::zweiMalZwei, {"0,5", "0", "0"}, beide},
        // Above 0, but below the range of 80-bit values: the range message,
        // never 0.
        {A::zweiMalZwei, {"1E-4960", "0,5", "0"}, std::string("Fehler im Feld p(A): ") + zahlBereichMeldung},
        {A::zweiMalZwei, {"0,5", "1E-4960", "0"}, std::string("Fehler im Feld p(B|A): ") + zahlBereichMeldung},
        // p(B*) = 10^(-20) is lost beside 1 in the dual tree.
        {A::zweiMalZwei, {"1-10^(-10)", "1", "1-10^(-10)"}, dual},
        {A::zweiMalZwei, {"1-10^(-9)", "1", "1-10^(-9)"}, ""},
        {A::dreiMalZwei, {"1E-60", "0,5", "1", "0", "0"}, ""},
        {A::dreiMalZwei, {"0,3", "0,3", "1E-60", "0", "0"}, ""},
        {A::dreiMalZwei, {"0,3", "0,7000000000000000000000001", "0,2", "0,1", "0,1"}, "p(A)+p(B) muss kleiner als 1 sein"},
        {A::dreiMalZwei, {"0,3", "0,6999999999999999999999999", "0,2", "0,1", "0,1"}, "p(A)+p(B) muss kleiner als 1 sein"},
        {A::dreiMalZwei, {"0,3", "0,3", "1", "1", "1-10^(-60)"}, "p(D|A) und p(D|B) und p(D|C) dürfen nicht alle 1 sein"},
        {A::zweiMalDrei, {"0,4", "1E-60", "0,5", "0", "0,5"}, ""},
        {A::zweiMalDrei, {"0,4", "0,5", "0,5000000000000000000000001", "0,25", "0,25"},
         "p(A|D)+p(B|D) darf nicht größer als 1 sein"},
        {A::zweiMalDrei, {"0,4", "0,5", "0,4999999999999999999999999", "0,25", "0,75"},
         "Da p(A|D)+p(B|D) den Wert 1 hat, muss p(A|D*)+p(B|D*) kleiner als 1 sein"},
        {A::zweiMalDrei, {"0,4", "0,5", "0,4999999999", "0,25", "0,75"}, ""},
        // 2500 digits count in full; beyond 20000 the digits message.
        {A::zweiMalDrei, {"0,4", "0,5", "0,5" + std::string(2500, '0') + "1", "0,25", "0,25"},
         "p(A|D)+p(B|D) darf nicht größer als 1 sein"},
        {A::zweiMalDrei, {"0,4", "0,5", "0," + std::string(20001, '3'), "0,25", "0,25"},
         std::string("Fehler im Feld p(B|D): ") + zahlStellenMeldung},
        {A::zweiMalDrei, {"0,4", "2*10^(-10)", "0,3", "0,5", "0,2"}, ""},
    });
    // p(A) = 1E-60: p(A|B) and p(A|B*) at the scale of p(A).
    TTestGitter g = baumGitter({"1E-60", "0,5", "0,2"});
    TVektorRN v;
    ASSERT_TRUE(baum.tryStringGridToVektorRN(g, A::zweiMalZwei, v));
    // p(B) is 0.2 up to a term of the order 10^(-60), so p(A|B) = 10^(-60)*0.5/0.2 = 2.5*10^(-60)
    // and p(A|B*) = 10^(-60)*0.5/0.8 = 6.25*10^(-61).
    const TVektorRN d = baumToDualBaum(v, A::zweiMalZwei);
    // The ratio is tested because an absolute tolerance would accept 0 for a value this small.
    // Dividing in long double also brings it near 1 before the cast.
    EXPECT_NEAR(static_cast<double>(d[1] / 2.5e-60L), 1.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(d[2] / 6.25e-61L), 1.0, 1e-15);
}

// ---- table readers and completion ----

using Zellen = std::map<std::pair<int, int>, std::string>;
using Schritt = std::tuple<int, int, std::string>;

TEST_F(BaumTafelTest, WahrscheinlichkeitstafelVervollstaendigen)
{
    // schritte lists the expected writes as column, row and text. It is compared for refused
    // tables too, since a refusal can come after some cells have already been filled.
    struct Fall {
        const char* name;
        Zellen eingabe;
        std::vector<Schritt> schritte;
        std::string meldung;
    };
    // The first case runs through: 0,5-0,25 = 0,25 for p(A~B*), 0,375-0,25 = 0,125 for p(A*~B),
    // 1-0,375 = 0,625 for p(B*), then 0,625-0,25 = 0,375 and 0,125+0,375 = 0,5. A cell can be
    // found once two of the three in its row or column are known. "Zeile negativ" first gets p(B*)
    // = 0,8 and then fails because 0,3 exceeds the row sum 0,2; "Nullspalte" writes both column
    // sums before the zero is refused.
    const Fall faelle[] = {
        {"vollstaendig",
         {{{1, 1}, "0,25"}, {{1, 3}, "0,5"}, {{3, 1}, "0,375"}, {{3, 3}, "1"}},
         {{1, 2, "0,25"}, {2, 1, "0,125"}, {3, 2, "0,625"}, {2, 2, "0,375"}, {2, 3, "0,5"}},
         ""},
        {"Teil negativ", {{{1, 1}, "0,6"}, {{1, 3}, "0,5"}, {{3, 3}, "1"}}, {},
         "Fehler in der 1. Spalte: Die Summenwahrscheinlichkeit kann nicht kleiner als eine Einzelwahrscheinlichkeit sein"},
        {"Summe über 1", {{{1, 1}, "0,7"}, {{1, 2}, "0,4"}, {{3, 3}, "1"}}, {},
         "Fehler in der 1. Spalte: Die Summenwahrscheinlichkeit kann nicht größer als 1 sein"},
        {"zu wenig", {{{1, 1}, "0,3"}, {{3, 3}, "1"}}, {},
         "Fehler in der 1. Spalte bzw. keine Berechnung in dieser Spalte möglich"},
        {"Nullspalte", {{{1, 1}, "0"}, {{1, 2}, "0"}, {{3, 3}, "1"}}, {{1, 3, "0"}, {2, 3, "1"}},
         "Die Summenwahrscheinlichkeit in der 1. Spalte darf nicht 0 sein"},
        {"Zeile negativ", {{{1, 1}, "0,3"}, {{3, 1}, "0,2"}, {{3, 3}, "1"}}, {{3, 2, "0,8"}},
         "Fehler in der 1. Zeile: Die Summenwahrscheinlichkeit kann nicht kleiner als eine Einzelwahrscheinlichkeit sein"},
        {"Eins im Feld", {{{2, 1}, "1"}}, {},
         "Das Feld in der 1. Zeile und 2. Spalte der Vier- bzw. Sechsfeldertafel muss einen Wert größer/gleich 0 und "
         "kleiner als 1 enthalten"},
        {"kein Wert", {{{2, 1}, "a"}}, {},
         "Ungültige Eingabe im Feld in der 1. Zeile und 2. Spalte der Vier- bzw. Sechsfeldertafel"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        dienste.meldungen.clear();
        TTestGitter g(4, 4, f.eingabe);
        TMatrix m;
        EXPECT_EQ(baum.tryStringGridToPMatrix(g, m), f.meldung.empty());
        // Number and order of the writes must match exactly; an empty list demands that a refused
        // grid was left as entered.
        EXPECT_THAT(g.geschrieben, ElementsAreArray(f.schritte));
        meldungPruefen(f.meldung);
    }
}

TEST_F(BaumTafelTest, GesamtfeldWirdEinsUndEsGehtWeiter)
{
    TTestGitter g(4, 4, {{{1, 1}, "0,25"}, {{1, 3}, "0,5"}, {{3, 1}, "0,375"}, {{3, 3}, "0,9"}});
    TMatrix m;
    // The one case in these tests where a message goes with success: the total is corrected to 1
    // and the completion goes on, so the message alone does not mean refusal.
    EXPECT_TRUE(baum.tryStringGridToPMatrix(g, m));
    EXPECT_THAT(dienste.meldungen, ElementsAre("Das Feld in der 3. Zeile und 3. Spalte erhält den Wert 1"));
    EXPECT_EQ(g.cells(3, 3), "1");
    // The same table as with a total of 1 typed in, which shows that the 0,9 had no part in the
    // calculation.
    erwarteMatrix(m, {{0.25L, 0.125L, 0.375L}, {0.25L, 0.375L, 0.625L}, {0.5L, 0.5L, 1}});
}

TEST_F(BaumTafelTest, SechsfeldtafelAusBaum)
{
    // The table of a 3x2 tree with its inner cells given gives the tree back.
    const TVektorRN t{0.2L, 0.5L, 0.25L, 0.5L, 0.75L};
    // p(C) = 1-0.2-0.5 = 0.3, so the row for D is 0.05, 0.25, 0.225 with the sum 0.525.
    const TMatrix soll = baumTofeldTafel(t, A::dreiMalZwei);
    // Five columns: captions, A, B, C and the sum. The rows stay at four.
    TTestGitter g(5, 4);
    // Copies the six inner cells without the sums, which the reader has to find. The indices swap
    // sides and shift by one: soll[i][j] belongs in column j + 1, row i + 1.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            g.zellen[{j + 1, i + 1}] = floatToDezimalStr(soll[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
    // The total is the one margin supplied, as a probability table is completed towards 1.
    g.zellen[{4, 3}] = "1";
    TMatrix m;
    ASSERT_TRUE(baum.tryStringGridToPMatrix(g, m));
    erwarteMatrix(m, soll, 1e-17L);
    erwarteVektor(feldTafelToBaum(m, A::dreiMalZwei), t, 1e-16L);
}

TEST_F(BaumTafelTest, DemonstrationPausiertJeErgaenztemFeld)
{
    int pausen = 0;
    // The demo hook answers whether the steps are to be shown; the pause hook here just counts
    // instead of waiting.
    baum.demoHilfe.demo = [] { return true; };
    baum.demoHilfe.pause = [&pausen] { ++pausen; };
    TTestGitter g(4, 4, {{{1, 1}, "0,25"}, {{1, 3}, "0,5"}, {{3, 1}, "0,375"}, {{3, 3}, "1"}});
    TMatrix m;
    ASSERT_TRUE(baum.tryStringGridToPMatrix(g, m));
    // Four of the nine cells are given, so five are found and each brings one pause. The given
    // cells bring none.
    EXPECT_EQ(pausen, 5);
}

TEST_F(BaumTafelTest, AnzahltafelVervollstaendigen)
{
    struct Fall {
        const char* name;
        Zellen eingabe;
        std::vector<Schritt> schritte;
        std::string meldung;
    };
    // Unlike probabilities, counts need no given total: in the second case 139-17 = 122, 17+31 =
    // 48, 31+109 = 140, 122+109 = 231 and finally 139+140 = 279. When a full table does not add
    // up, a column is named before a row: with 230 both row 2 (122+109 = 231) and column 3 (48+230
    // = 278) fail, and column 3 is reported. In the row case the columns fit, so row 1 is named.
    // The zero column is refused after the whole table has been filled.
    const Fall faelle[] = {
        {"Gesamtzahl aus den Zeilensummen",
         {{{1, 1}, "17"}, {{2, 1}, "31"}, {{3, 1}, "48"}, {{1, 2}, "122"}, {{2, 2}, "109"}, {{3, 2}, "231"},
          {{1, 3}, "139"}, {{2, 3}, "140"}},
         {{3, 3, "279"}}, ""},
        {"aus den Randsummen",
         {{{1, 1}, "17"}, {{1, 3}, "139"}, {{2, 1}, "31"}, {{2, 2}, "109"}},
         {{1, 2, "122"}, {3, 1, "48"}, {2, 3, "140"}, {3, 2, "231"}, {3, 3, "279"}}, ""},
        {"Zeile stimmt nicht",
         {{{1, 1}, "1"}, {{2, 1}, "2"}, {{3, 1}, "4"}, {{1, 2}, "3"}, {{2, 2}, "4"}, {{3, 2}, "6"},
          {{1, 3}, "4"}, {{2, 3}, "6"}, {{3, 3}, "10"}},
         {}, "Fehler in der 1. Zeile bzw. keine Berechnung in dieser Zeile möglich"},
        {"Spalte stimmt nicht",
         {{{1, 1}, "17"}, {{2, 1}, "31"}, {{3, 1}, "48"}, {{1, 2}, "122"}, {{2, 2}, "109"}, {{3, 2}, "230"},
          {{1, 3}, "139"}, {{2, 3}, "140"}, {{3, 3}, "279"}},
         {}, "Fehler in der 3. Spalte bzw. keine Berechnung in dieser Spalte möglich"},
        {"Summe zu klein", {{{1, 1}, "10"}, {{3, 1}, "5"}}, {},
         "Fehler in der 1. Zeile: Die Summe kann nicht kleiner als ein Einzelwert sein"},
        {"Nullspalte", {{{1, 1}, "0"}, {{1, 2}, "0"}, {{2, 1}, "3"}, {{2, 2}, "4"}}, {{1, 3, "0"}, {3, 1, "3"}, {2, 3, "7"}, {3, 2, "4"}, {3, 3, "7"}},
         "Die Summe in der 1. Spalte darf nicht 0 sein"},
        {"Bruch", {{{1, 1}, "2,5"}}, {},
         "Das Feld in der 1. Zeile und 1. Spalte der Vierfeldertafel muss eine nicht negative ganze Zahl enthalten."},
        {"negativ", {{{2, 2}, "-1"}}, {},
         "Das Feld in der 2. Zeile und 2. Spalte der Vierfeldertafel muss eine nicht negative ganze Zahl enthalten."},
        {"Text", {{{2, 2}, "zwei"}}, {}, "Ungültige Eingabe im Feld in der 2. Zeile und 2. Spalte der Vierfeldertafel"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        dienste.meldungen.clear();
        TTestGitter g(4, 4, f.eingabe);
        TMatrix m;
        EXPECT_EQ(baum.tryStringGridToZMatrix(g, m), f.meldung.empty());
        // Also holds for the refused "Nullspalte" case, whose five writes remain in the grid.
        EXPECT_THAT(g.geschrieben, ElementsAreArray(f.schritte));
        meldungPruefen(f.meldung);
    }
}

// 0,5 - 10^(-stellen) as typed with all its digits: 0,4999…9.
std::string knappUnter(const char* vorne, int stellen)
{
    // vorne already supplies the first decimal, so stellen-1 nines follow: "0,4" with 12 gives 0,4
    // and eleven nines, which is 0,5-10^(-12). stellen must be at least 1, as a negative count
    // would become huge in the cast.
    return std::string(vorne) + std::string(static_cast<std::size_t>(stellen - 1), '9');
}

// Tables whose parts miss their sums by 10^(-12) … 10^(-25) of 1, or by a
// tenth at the scale 10^(-9), are refused: the typed cells are added
// exactly, so no difference is too small to count. Consistent tables with
// 25 decimals, with 0,3 + 0,7 and with roots keep being completed.
TEST_F(BaumTafelTest, TafelnAufDenGetipptenWertenGeprueft)
{
    // A p(B) that misses its parts also makes the last column miss the total, and it is the column
    // that gets named.
    const std::string spalteDrei = "Fehler in der 3. Spalte bzw. keine Berechnung in dieser Spalte möglich";
    struct Fall {
        std::string name;
        Zellen eingabe;
        std::string meldung;  // "" accepted
    };
    std::vector<Fall> faelle;
    // From 20 digits on the difference is below what an 80-bit value near 0,5 can hold, so a check
    // on rounded values would accept these tables. In the second kind p(B) is left blank: the
    // parts 0,3+0,2+0,1 and 0,4+10^(-stellen) have to be summed to find that the total is not 1.
    // Its zeros number stellen-2, between the 4 and the closing 1.
    for (int stellen : {12, 16, 20, 25, 2500}) {
        // p(B) short of p(A~B) + p(A*~B) = 0,5: the last column adds up
        // to 1 - 10^(-stellen).
        faelle.push_back({"p(B) knapp " + std::to_string(stellen),
                          {{{1, 1}, "0,3"}, {{2, 1}, "0,2"}, {{1, 2}, "0,1"}, {{2, 2}, "0,4"},
                           {{3, 1}, knappUnter("0,4", stellen)}, {{3, 3}, "1"}},
                          spalteDrei});
        // The parts pass 1 by 10^(-stellen).
        faelle.push_back({"über 1 " + std::to_string(stellen),
                          {{{1, 1}, "0,3"}, {{2, 1}, "0,2"}, {{1, 2}, "0,1"},
                           {{2, 2}, "0,4" + std::string(static_cast<std::size_t>(stellen - 2), '0') + "1"}, {{3, 3}, "1"}},
                          "Die Summenwahrscheinlichkeit in der 3. Spalte muss 1 betragen"});
    }
    // At the scale 10^(-9): p(B) a tenth short of its parts.
    faelle.push_back({"Maßstab 10^(-9)",
                      {{{1, 1}, "3*10^(-10)"}, {{2, 1}, "2*10^(-10)"}, {{1, 2}, "1E-10"}, {{2, 2}, "0,9999999994"},
                       {{3, 1}, "4,5*10^(-10)"}, {{3, 3}, "1"}},
                      spalteDrei});
    // The counterpart that must pass: 3*10^(-10)+2*10^(-10) is the given 5*10^(-10), and with
    // 10^(-10) and 0,9999999994 the parts reach exactly 1. The table before differs from it by
    // 0,5*10^(-10) in p(B).
    faelle.push_back({"Maßstab 10^(-9) stimmig",
                      {{{1, 1}, "3*10^(-10)"}, {{2, 1}, "2*10^(-10)"}, {{1, 2}, "1E-10"}, {{2, 2}, "0,9999999994"},
                       {{3, 1}, "5*10^(-10)"}, {{3, 3}, "1"}},
                      ""});
    // Adds up in the decimals as typed: the two 25-digit inner cells sum to exactly 0,5, and with
    // 0,2 and 0,3 to 1.
    faelle.push_back({"25 Stellen stimmig",
                      {{{1, 1}, "0,1234567890123456789012345"}, {{2, 1}, "0,2"}, {{1, 2}, "0,3"},
                       {{2, 2}, "0,3765432109876543210987655"}, {{3, 1}, "0,3234567890123456789012345"}, {{3, 3}, "1"}},
                      ""});
    // A cell above 0 but below the range of 80-bit values: the range
    // message, never 0.
    faelle.push_back({"Spalte 1E-4960",
                      {{{1, 1}, "1E-4960"}, {{1, 2}, "0"}, {{2, 1}, "0,4"}, {{2, 2}, "0,5"}, {{3, 3}, "1"}},
                      std::string("Fehler in der 1. Zeile und 1. Spalte der Vier- bzw. Sechsfeldertafel: ") +
                          zahlBereichMeldung});
    // Beyond 20000 digits a cell is refused with the digits message.
    faelle.push_back({"20001 Stellen",
                      {{{1, 1}, "0,3"}, {{2, 1}, "0," + std::string(20001, '2')}, {{3, 3}, "1"}},
                      std::string("Fehler in der 1. Zeile und 2. Spalte der Vier- bzw. Sechsfeldertafel: ") +
                          zahlStellenMeldung});
    // 0,3 and 0,7 have no exact binary form, but their decimals sum to exactly 1. The missing
    // p(A*~B*) is 0,7-0,3 = 0,4.
    faelle.push_back({"0,3 und 0,7",
                      {{{1, 1}, "0,1"}, {{1, 2}, "0,2"}, {{2, 1}, "0,3"}, {{1, 3}, "0,3"}, {{2, 3}, "0,7"}, {{3, 3}, "1"}},
                      ""});
    // Roots have no finite decimal form, yet sqrt(2)/4 and 1/2-sqrt(2)/4 add up to 1/2 in each
    // row. Such a table must not be refused for the rounding of the root.
    faelle.push_back({"Wurzeln",
                      {{{1, 1}, "sqrt(2)/4"}, {{1, 2}, "sqrt(2)/4"}, {{2, 1}, "1/2-sqrt(2)/4"}, {{2, 2}, "1/2-sqrt(2)/4"},
                       {{3, 3}, "1"}},
                      ""});
    // Accepting roots must not hide real differences: the inner cells of row 1 give 1/2, the typed
    // p(B) is 10^(-15) less.
    faelle.push_back({"Wurzeln, Zeile stimmt nicht",
                      {{{1, 1}, "sqrt(2)/4"}, {{1, 2}, "sqrt(2)/4"}, {{2, 1}, "1/2-sqrt(2)/4"}, {{2, 2}, "1/2-sqrt(2)/4"},
                       {{3, 1}, "0,5-10^(-15)"}, {{3, 3}, "1"}},
                      spalteDrei});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        dienste.meldungen.clear();
        TTestGitter g(4, 4, f.eingabe);
        TMatrix m;
        EXPECT_EQ(baum.tryStringGridToPMatrix(g, m), f.meldung.empty());
        meldungPruefen(f.meldung);
    }

    // The parts that are found are written as the exact values rounded once.
    TTestGitter g(4, 4, {{{1, 1}, "0,1234567890123456789012345"}, {{2, 1}, "0,2"}, {{1, 2}, "0,3"},
                         {{3, 1}, "0,3234567890123456789012345"}, {{3, 3}, "1"}});
    TMatrix m;
    ASSERT_TRUE(baum.tryStringGridToPMatrix(g, m));
    // Compared without tolerance. 0,1234567890123456789012345+0,3 has to be formed exactly and
    // rounded once at the end; rounding in between could change the last bit.
    EXPECT_EQ(m[2][0], 0.4234567890123456789012345L);
    // Found over two steps, 1-p(B) = 0,6765432109876543210987655 and then minus 0,3, so a rounded
    // intermediate value would show here.
    EXPECT_EQ(m[1][1], 0.3765432109876543210987655L);
    EXPECT_EQ(m[2][2], 1);
}

// Counts beyond the 64 bits of an 80-bit number: a sum off by 1 at 10^20
// is no sum of its parts, and 10^20 + 0,5 is no whole number.
TEST_F(BaumTafelTest, GrosseAnzahlenAufDenGetipptenWerten)
{
    struct Fall {
        const char* name;
        Zellen eingabe;
        std::string meldung;
    };
    // Near 10^20 neighbouring 80-bit values are 8 apart, so 10^20+1 would round to 10^20. In the
    // first case the columns add up to 10^20+1 and 2, a total of 10^20+3, while the last column
    // gives 10^20+2; the message names that column although the typing slip is in row 1. The last
    // case must see the 0,5 that rounding would drop.
    const Fall faelle[] = {
        {"Zeilensumme um 1 daneben",
         {{{1, 1}, "100000000000000000000"}, {{2, 1}, "1"}, {{3, 1}, "100000000000000000000"}, {{1, 2}, "1"},
          {{2, 2}, "1"}},
         "Fehler in der 3. Spalte bzw. keine Berechnung in dieser Spalte möglich"},
        {"stimmig",
         {{{1, 1}, "100000000000000000000"}, {{2, 1}, "1"}, {{3, 1}, "100000000000000000001"}, {{1, 2}, "1"},
          {{2, 2}, "1"}},
         ""},
        {"kein Ganzes", {{{1, 1}, "100000000000000000000,5"}},
         "Das Feld in der 1. Zeile und 1. Spalte der Vierfeldertafel muss eine nicht negative ganze Zahl enthalten."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        dienste.meldungen.clear();
        TTestGitter g(4, 4, f.eingabe);
        TMatrix m;
        EXPECT_EQ(baum.tryStringGridToZMatrix(g, m), f.meldung.empty());
        meldungPruefen(f.meldung);
    }
}

// ---- tree entries with a four-field table ----

TEST_F(BaumTafelTest, KombinationBaumUndVierfeldertafel)
{
    // Here acceptance is told by ergebnis, not by an empty message. baumWerte holds p(A), p(B|A)
    // and p(B|A*), with "" for an entry left blank.
    struct Fall {
        const char* name;
        std::vector<std::string> baumWerte;
        Zellen tafel;
        TMatrix ergebnis;  // empty: refused with the message
        std::string meldung;
    };
    // The table of the tree p(A) = 0,5, p(B|A) = 0,5, p(B|A*) = 0,25. The accepted cases reach it
    // from different parts of this data.
    const TMatrix beispiel{{0.25L, 0.125L, 0.375L}, {0.25L, 0.375L, 0.625L}, {0.5L, 0.5L, 1}};
    // Three independent values fix the table, so one tree entry needs two cells besides the total
    // and two entries need one. p(B) = 0,375 gives p(A) = (0,375-0,25)/(0,5-0,25) = 0,5; this
    // needs p(B) strictly between the conditionals, and equal conditionals leave p(A) open. With
    // p(A~B*) = 0,25 and p(B|A) = 0,5, p(A) is 0,25/(1-0,5) = 0,5. In "Schnitt zu groß" p(A) would
    // be 0,3/0,2, above 1.
    const Fall faelle[] = {
        {"p(A) übertragen", {"0,5", "", ""}, {{{1, 1}, "0,25"}, {{3, 1}, "0,375"}, {{3, 3}, "1"}}, beispiel, ""},
        {"totale Wahrscheinlichkeit", {"", "0,5", "0,25"}, {{{3, 1}, "0,375"}, {{3, 3}, "1"}}, beispiel, ""},
        {"p(B) außerhalb", {"", "0,5", "0,25"}, {{{3, 1}, "0,75"}, {{3, 3}, "1"}}, {},
         "Widersprüchliche Angabe bzgl. p(B) - p(B) muss größer als 0,25 und kleiner als 0,5 sein"},
        {"gleiche Bedingte", {"", "0,5", "0,5"}, {{{3, 1}, "0,5"}, {{3, 3}, "1"}}, {},
         "Fehler in der 1. Spalte bzw. keine Berechnung in dieser Spalte möglich"},
        {"drei Baumwerte", {"0,5", "0,5", "0,5"}, {{{3, 3}, "1"}}, {},
         "Es dürfen höchstens zwei Baumwahrscheinlichkeiten angegeben werden"},
        {"kein Baumwert", {"", "", ""}, {{{3, 3}, "1"}}, {},
         "Es muss mindestens eine Baumwahrscheinlichkeit angegeben werden"},
        {"zwei und zwei", {"", "0,5", "0,25"}, {{{3, 1}, "0,375"}, {{1, 1}, "0,25"}, {{3, 3}, "1"}}, {},
         "Es muss in der Vierfeldertafel genau eine Wahrscheinlichkeit zusätzlich zur vorgegebenen "
         "Summenwahrscheinlichkeit 1 eingegeben werden"},
        {"eins und eins", {"0,5", "", ""}, {{{3, 1}, "0,375"}, {{3, 3}, "1"}}, {},
         "Es müssen in der Vierfeldertafel genau zwei Wahrscheinlichkeiten zusätzlich zur vorgegebenen "
         "Summenwahrscheinlichkeit 1 eingegeben werden"},
        {"p(A) widerspricht", {"0,4", "", ""}, {{{1, 3}, "0,5"}, {{3, 1}, "0,3"}, {{3, 3}, "1"}}, {},
         "Widersprüchliche Angaben bzgl. der Wahrscheinlichkeit von A"},
        {"p(B|A) = 0", {"", "0", ""}, {{{1, 1}, "0,1"}, {{3, 1}, "0,3"}, {{3, 3}, "1"}}, {},
         "Widersprüchliche Angabe bzgl. p(A~B) - p(A~B) muss den Wert 0 haben"},
        {"Schnitt zu groß", {"", "0,2", ""}, {{{1, 1}, "0,3"}, {{3, 1}, "0,5"}, {{3, 3}, "1"}}, {},
         "Widersprüchliche Angaben, da p(A~B) kleiner als p(B|A) sein muss"},
        {"aus dem Gegenschnitt", {"", "0,5", ""}, {{{1, 2}, "0,25"}, {{3, 1}, "0,375"}, {{3, 3}, "1"}}, beispiel, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        dienste.meldungen.clear();
        // The two grids are built anew per case, since the combination writes its results into the
        // table grid.
        TTestGitter bg = baumGitter(f.baumWerte);
        TTestGitter tg(4, 4, f.tafel);
        TMatrix m;
        EXPECT_EQ(baum.trystringGridsToMatrix(bg, tg, m), f.ergebnis.size() > 0);
        // For a refused case just the return value and the message are checked; what m or the
        // table grid then holds is left open.
        if (f.ergebnis.empty())
            EXPECT_THAT(dienste.meldungen, ElementsAre(f.meldung));
        else {
            EXPECT_TRUE(dienste.meldungen.empty());
            erwarteMatrix(m, f.ergebnis, 1e-17L);
            // Every value found stands in its cell.
            EXPECT_EQ(tg.cells(2, 2), "0,375");
        }
    }
}

// The rules of the combination compare tree entries and cells on their
// typed values: conditionals 10^(-12) … 10^(-25) apart determine p(A) by
// the rule of total probability, and a p(A) of the table 10^(-12) …
// 10^(-25) off the tree's, or a tenth off at the scale 10^(-9), is a
// contradiction.
TEST_F(BaumTafelTest, KombinationAufDenGetipptenWerten)
{
    // The quotient for p(A) has the numerator 0,5*10^(-stellen) and the denominator 10^(-stellen),
    // so it is 0,5. Rounded to 80 bits, the three values would coincide from 20 digits on and
    // leave 0/0.
    for (int stellen : {12, 16, 20, 25, 2500}) {
        SCOPED_TRACE(stellen);
        dienste.meldungen.clear();
        // p(B|A) = 0,5, p(B|A*) = 0,5 - 10^(-stellen), p(B) midway: p(A) = 0,5.
        TTestGitter bg = baumGitter({"", "0,5", knappUnter("0,4", stellen)});
        // The extra 5 after the nines puts p(B) halfway: 0,5-10^(-stellen)+0,5*10^(-stellen) =
        // 0,5-0,5*10^(-stellen).
        TTestGitter tg(4, 4, {{{3, 1}, knappUnter("0,4", stellen) + "5"}, {{3, 3}, "1"}});
        TMatrix m;
        EXPECT_TRUE(baum.trystringGridsToMatrix(bg, tg, m));
        EXPECT_TRUE(dienste.meldungen.empty());
        // The EXPECT above does not stop the test, so this guards the index accesses when the
        // table was refused and m may be empty.
        if (m.size() == 3) {
            // p(A) must be exactly 0.5 and the intersection 0.5*0.5 exactly 0.25, so no tolerance
            // is granted even for 2500 digits.
            EXPECT_EQ(m[2][0], 0.5L);
            EXPECT_EQ(m[0][0], 0.25L);
            EXPECT_EQ(tg.cells(1, 3), "0,5");
        }

        dienste.meldungen.clear();
        TTestGitter bg2 = baumGitter({"0,5", "", ""});
        // The table's p(A) is 0,2+0,3+10^(-stellen) and so passes the tree's 0,5 in the last
        // decimal typed.
        TTestGitter tg2(4, 4, {{{1, 1}, "0,2"}, {{1, 2}, "0,3" + std::string(static_cast<std::size_t>(stellen - 2), '0') + "1"},
                               {{3, 3}, "1"}});
        // m still holds the table of the accepted run above, so the refusal is judged by return
        // value and message alone.
        EXPECT_FALSE(baum.trystringGridsToMatrix(bg2, tg2, m));
        EXPECT_THAT(dienste.meldungen, ElementsAre("Widersprüchliche Angaben bzgl. der Wahrscheinlichkeit von A"));
    }
    dienste.meldungen.clear();
    TTestGitter bg = baumGitter({"5*10^(-10)", "", ""});
    // The cells give p(A) = 4,5*10^(-10) against 5*10^(-10) in the tree. The gap of 0,5*10^(-10)
    // is tiny in absolute terms but a tenth of the value, so an absolute tolerance would miss it.
    TTestGitter tg(4, 4, {{{1, 1}, "2*10^(-10)"}, {{1, 2}, "2,5*10^(-10)"}, {{3, 3}, "1"}});
    TMatrix m;
    EXPECT_FALSE(baum.trystringGridsToMatrix(bg, tg, m));
    EXPECT_THAT(dienste.meldungen, ElementsAre("Widersprüchliche Angaben bzgl. der Wahrscheinlichkeit von A"));
}

TEST_F(BaumTafelTest, KombinationErklaertSchrittweise)
{
    std::vector<std::string> memo;
    int pausen = 0;
    baum.demoHilfe.demo = [] { return true; };
    baum.demoHilfe.pause = [&pausen] { ++pausen; };
    // Really empties the list, as a visible memo would, so at the end just the lines written since
    // the last clearing are left.
    baum.demoHilfe.memoLeeren = [&memo] { memo.clear(); };
    baum.demoHilfe.zeile = [&memo](const std::string& z) { memo.push_back(z); };
    TTestGitter bg = baumGitter({"", "0,5", "0,25"});
    TTestGitter tg(4, 4, {{{3, 1}, "0,375"}, {{3, 3}, "1"}});
    TMatrix m;
    ASSERT_TRUE(baum.trystringGridsToMatrix(bg, tg, m));
    // Rules: silent completion, evaluation, p(A), two intersections; then
    // the final completion with one pause per cell (p(A~B*), p(A*~B*)).
    EXPECT_EQ(pausen, 5 + 1 + 2);
    // The single remaining line shows that the memo was cleared before the final completion was
    // announced. KombinationErklaerungstexte checks the full text.
    EXPECT_THAT(memo, ElementsAre("Die Vierfeldtafel wird nun vervollständigt"));
}

TEST_F(BaumTafelTest, KombinationErklaerungstexte)
{
    std::vector<std::string> memo;
    baum.demoHilfe.demo = [] { return true; };
    baum.demoHilfe.pause = [] {};
    // Clearing does nothing here, so the lines of all steps pile up and can be compared as one
    // list.
    baum.demoHilfe.memoLeeren = [] {};
    baum.demoHilfe.zeile = [&memo](const std::string& z) { memo.push_back(z); };
    TTestGitter bg = baumGitter({"", "0,5", "0,25"});
    TTestGitter tg(4, 4, {{{3, 1}, "0,375"}, {{3, 3}, "1"}});
    TMatrix m;
    ASSERT_TRUE(baum.trystringGridsToMatrix(bg, tg, m));
    // The order follows the calculation: p(A) from the rule of total probability, its complement,
    // then the two intersections that need them. The numbers are inserted with a decimal comma,
    // (0,375-0,25)/(0,5-0,25).
    EXPECT_THAT(memo, ElementsAre("Zunächst werden in der Matrix Wahrscheinlichkeiten ergänzt.",
                                  "Die Baumwahrscheinlichkeiten werden ausgewertet und",
                                  "die Ergebnisse ggf. in die Vierfeldertafel übertragen.",
                                  "p(A)=(p(B)-p(B|A*))/(P(B|A)-p(B|A*))=(0,375-0,25)/(0,5-0,25)", "p(A*)=1-p(A)",
                                  "p(A~B)=p(A)*p(B|A)=0,5*0,5", "p(A*~B)=p(A*)*p(B|A*)=0,5*0,25",
                                  "Die Vierfeldtafel wird nun vervollständigt"));
}

// ---- captions ----

TEST(BaumBeschriftung, GitterUndAnleitungen)
{
    // Starts with a filled inner cell to show that the initialisation clears old entries as well
    // as writing captions and the total 1.
    TTestGitter g(4, 4, {{{2, 2}, "0,3"}});
    TBaumTafel::vierfeldTafelInit(g);
    EXPECT_EQ(g.cells(2, 2), "");
    EXPECT_EQ(g.cells(3, 3), "1");
    EXPECT_EQ(g.cells(0, 2), "B*");
    // The six-field layout needs a fifth column, so the sum of row D* is at column 4 and p(C) at
    // the foot of column 3.
    TTestGitter b(5, 4);
    TBaumTafel::bedeutungSechsfeldInit(b);
    EXPECT_EQ(b.cells(3, 3), "P(C)");
    EXPECT_EQ(b.cells(4, 2), "p(D*)");
    // Sixteen rows each, as the last index checked is 15. The first grid takes the captions of the
    // entries, the second those of the results.
    TTestGitter e(2, 16);
    TTestGitter a(2, 16);
    TBaumTafel::stringGridBedingteInit(e, a);
    EXPECT_EQ(e.cells(0, 0), "p(A)");
    EXPECT_EQ(a.cells(0, 9), "p(A*~B*)");
    EXPECT_EQ(a.cells(0, 15), "p(A*|B*)");
    // The argument picks the set of instructions; this one is for a tree with three first-stage
    // events, hence five values to enter and C defined as A*~B*.
    const auto z = TBaumTafel::memoBaumfeldTafelZeilen(4);
    EXPECT_EQ(z.front(), "Alle fünf Wahrscheinlichkeiten eingeben.");
    EXPECT_EQ(z.back(), "C=A*~B*, also p(C)=1-p(A)-p(B)");
    EXPECT_EQ(TBaumTafel::memoBaumfeldTafelZeilen(9).size(), 3u);
}

} // namespace

}  // namespace test_baumTafelTest
