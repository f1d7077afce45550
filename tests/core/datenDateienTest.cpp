// The data files of the main window: every kind written and read back,
// the exact bytes of one file, and damaged or crafted files refused with
// the reader's out-parameters untouched.

#include "core/datenDateien.h"

#include "platform/valuestream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace test_datenDateienTest {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The two tables differ in shape, 2 x 3 against 3 x 2, so a matrix reader that swapped rows with
// columns or the first block with the second would not compare equal. Between them they hold empty
// cells, a fraction, a decimal comma and a non-ASCII letter, which a round trip must preserve.
const TTextZeilen matrixA{{"1", "2", "3"}, {"4", "", "2/3"}};
const TTextZeilen matrixB{{"0,5", "Höhe"}, {"7", "-1"}, {"x", ""}};
// Passed for both the rows and the columns of the matrix and chi readers. Both ends count as
// allowed: the tables above have 2 rows or 2 columns, while 1 column and 10 rows are refused
// further down.
const TAnzahlGrenzen zwei9{2, 9};

// Every kind, written by its writer and read back by its reader.
struct TArt {
    const char* name;
    // Fills the given writer with fixed sample data. The data is repeated inside the matching
    // reading function, so a changed sample has to be changed in both places.
    std::function<void(TWriter&)> schreiben;
    // Reads into fresh variables and compares them with what was written.
    std::function<TDateiLesefehler(TReader&, bool& gleich)> lesen;
};

// Pairs a writer with its reader for each kind, so that the round trip and the truncation test run
// over one list. The limits handed to the readers (8, 50, 100, 2 to 9) lie above or on the sizes
// written here, so none of the samples is shortened or refused for its size.
std::vector<TArt> alleArten()
{
    // Degree 3 lies inside the range 0 to 7 given to the reader, and the derivative orders 0, 1
    // and 2 stay below the refused order 3. The lambdas capture this local by value because they
    // outlive the function inside the returned vector.
    const TFunktionsBedingungen bedingungen{3, {{0, "f(0)", "1"}, {1, "f'(1)", "0"}, {2, "f''(2)", "-2,5"}}};
    return {
        {"trm", [](TWriter& w) { termSchreiben(w, "x^2-Höhe"); },
         [](TReader& r, bool& gleich) {
             // The pattern of all entries: read into a fresh variable, then compare even if the
             // read failed. The caller therefore gets two independent answers, the error code and
             // whether the content arrived.
             std::string t;
             const auto f = termLesen(r, t);
             gleich = t == "x^2-Höhe";
             return f;
         }},
        {"abs", [](TWriter& w) { abschnitteSchreiben(w, {{"x", "-1", "0"}, {"x^2", "0", "2"}}); },
         [](TReader& r, bool& gleich) {
             TTextZeilen t;
             const auto f = abschnitteLesen(r, 8, t);
             gleich = t == TTextZeilen{{"x", "-1", "0"}, {"x^2", "0", "2"}};
             return f;
         }},
        {"wrt", [](TWriter& w) { wertepaareSchreiben(w, {{"1", "2"}, {"3,5", ""}}); },
         [](TReader& r, bool& gleich) {
             TTextZeilen t;
             const auto f = wertepaareLesen(r, 50, t);
             gleich = t == TTextZeilen{{"1", "2"}, {"3,5", ""}};
             return f;
         }},
        {"ste", [bedingungen](TWriter& w) { bedingungenSchreiben(w, bedingungen); },
         [bedingungen](TReader& r, bool& gleich) {
             TFunktionsBedingungen b;
             const auto f = bedingungenLesen(r, 8, {0, 7}, b);
             gleich = b == bedingungen;
             return f;
         }},
        {"mtr", [](TWriter& w) { matrizenSchreiben(w, matrixA, matrixB); },
         [](TReader& r, bool& gleich) {
             TTextZeilen a, b;
             const auto f = matrizenLesen(r, zwei9, zwei9, a, b);
             gleich = a == matrixA && b == matrixB;
             return f;
         }},
        {"chi", [](TWriter& w) { chiTabelleSchreiben(w, matrixB); },
         [](TReader& r, bool& gleich) {
             TTextZeilen t;
             const auto f = chiTabelleLesen(r, zwei9, zwei9, t);
             gleich = t == matrixB;
             return f;
         }},
        {"sti", [](TWriter& w) { stichprobeSchreiben(w, {"1", "", "2,25"}); },
         [](TReader& r, bool& gleich) {
             std::vector<std::string> t;
             const auto f = stichprobeLesen(r, 100, t);
             gleich = t == std::vector<std::string>{"1", "", "2,25"};
             return f;
         }},
        {"vie", [](TWriter& w) { vierfeldertafelSchreiben(w, {{"1", "2", "3"}, {"4", "5", "9"}, {"5", "7", ""}}); },
         [](TReader& r, bool& gleich) {
             TTextZeilen t;
             const auto f = vierfeldertafelLesen(r, t);
             gleich = t == TTextZeilen{{"1", "2", "3"}, {"4", "5", "9"}, {"5", "7", ""}};
             return f;
         }},
    };
}

// Runs one writing function on an empty writer and hands back the bytes, so a test can cut them,
// compare them or feed them to a reader without touching a file.
Bytes geschrieben(const std::function<void(TWriter&)>& schreiben)
{
    TWriter w;
    schreiben(w);
    return w.bytes();
}

} // namespace

TEST(DatenDateien, EveryKindReadsBackWhatWasWritten)
{
    for (const TArt& art : alleArten()) {
        SCOPED_TRACE(art.name);
        // A new reader per kind, because reading moves its position on.
        TReader r(geschrieben(art.schreiben));
        // Starts at the failing value, so the check below passes only if the reading function
        // really found equal content.
        bool gleich = false;
        EXPECT_EQ(art.lesen(r, gleich), TDateiLesefehler::keiner);
        EXPECT_TRUE(gleich);
        // Equal content alone would not show bytes left over. Being at the end proves that the
        // reader used up exactly what the writer produced.
        EXPECT_TRUE(r.amEnde());
    }
}

TEST(DatenDateien, EveryTruncationOfEveryKindIsARefusal)
{
    // Cut after every byte: the reader refuses (never crashes, never
    // claims success) and, as the comparisons show, delivers nothing.
    for (const TArt& art : alleArten()) {
        const Bytes ganz = geschrieben(art.schreiben);
        // Runs from 0, the empty file, to one byte less than the whole. The full length is left
        // out because it is the one that must succeed.
        for (std::size_t laenge = 0; laenge < ganz.size(); ++laenge) {
            SCOPED_TRACE(std::string(art.name) + " cut at " + std::to_string(laenge));
            // Iterator arithmetic wants a signed distance, hence the cast of the unsigned length.
            TReader r(Bytes(ganz.begin(), ganz.begin() + static_cast<std::ptrdiff_t>(laenge)));
            // Starts at true, the opposite of what is expected, so a reading function that never
            // set it would be noticed.
            bool gleich = true;
            EXPECT_NE(art.lesen(r, gleich), TDateiLesefehler::keiner);
            EXPECT_FALSE(gleich);
        }
    }
}

TEST(DatenDateien, MatrixFileHasTheDocumentedBytes)
{
    // Two 2 x 2 matrices, the first with an empty cell in its first row, so that the compared
    // beginning covers the header, the counts, a filled cell and an empty one.
    const Bytes b = geschrieben([](TWriter& w) { matrizenSchreiben(w, {{"1", ""}, {"2", "3"}}, {{"4", "5"}, {"6", "7"}}); });
    const Bytes anfang{0x06, 0x0C, 'N', 'e', 'u', 'e', 's', ' ', 'F', 'o', 'r', 'm', 'a', 't',
                       0x02, 0x02, 0x02, 0x02, 0x06, 0x01, '1', 0x12, 0x00, 0x00, 0x00, 0x00};
    // Has to stop the test on failure: the next line slices off as many bytes as the expected
    // beginning has, which would run past the end of a shorter file.
    ASSERT_GE(b.size(), anfang.size());
    EXPECT_EQ(Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(anfang.size())), anfang);

    // An empty table is still written in full size, with its missing cells as empty strings. By
    // the sum below that makes 17 bytes of header, 2 of count and 45 of cells, 64 in all.
    const Bytes vie = geschrieben([](TWriter& w) { vierfeldertafelSchreiben(w, {}); });
    EXPECT_EQ(vie.size(), 2u + 15u + 2u + 9u * 5u); // header, count 3, nine empty strings
}

TEST(DatenDateien, CraftedFilesAreRefusedWithTheirCause)
{
    struct Fall {
        const char* name;
        std::function<void(TWriter&)> inhalt;
        TDateiLesefehler erwartet;
    };
    // Returns a function that writes one header string. It keeps only the pointer, which is sound
    // here because it is called with string literals.
    const auto kopf = [](const char* k) { return [k](TWriter& w) { w.writeString(k); }; };
    // The order of the reader's checks shows in the causes: a wrong or missing header comes before
    // the counts, and the counts come before the cells. The huge count has no cells behind it and
    // still yields ungueltigeAnzahl, so it is refused before any cell is read. A value of the
    // wrong type, in a count or in a cell, is a lesefehler instead.
    const std::vector<Fall> faelle{
        {"mtr: a term file", [](TWriter& w) { w.writeString("x^2"); }, TDateiLesefehler::falscheVersion},
        {"mtr: no string first", [](TWriter& w) { w.writeInteger(2); }, TDateiLesefehler::falscheVersion},
        {"mtr: 10 rows", [&](TWriter& w) { kopf("Neues Format")(w); w.writeInteger(10); w.writeInteger(2); }, TDateiLesefehler::ungueltigeAnzahl},
        {"mtr: 1 column", [&](TWriter& w) { kopf("Neues Format")(w); w.writeInteger(2); w.writeInteger(1); }, TDateiLesefehler::ungueltigeAnzahl},
        {"mtr: huge count", [&](TWriter& w) { kopf("Neues Format")(w); w.writeInteger(2000000000); w.writeInteger(2000000000); }, TDateiLesefehler::ungueltigeAnzahl},
        {"mtr: negative count", [&](TWriter& w) { kopf("Neues Format")(w); w.writeInteger(-3); w.writeInteger(3); }, TDateiLesefehler::ungueltigeAnzahl},
        {"mtr: second block too large", [&](TWriter& w) { matrizenSchreiben(w, matrixA, TTextZeilen(10, {"1", "2"})); }, TDateiLesefehler::ungueltigeAnzahl},
        {"mtr: a number where a cell text belongs", [&](TWriter& w) { kopf("Neues Format")(w); w.writeInteger(2); w.writeInteger(2); w.writeInteger(5); }, TDateiLesefehler::lesefehler},
        {"mtr: a float where a count belongs", [&](TWriter& w) { kopf("Neues Format")(w); w.writeFloat(2); }, TDateiLesefehler::lesefehler},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TReader r(geschrieben(f.inhalt));
        // Both targets start with recognisable content. In the case of the second block being too
        // large the first matrix is complete and valid, and even then neither target may change.
        TTextZeilen a{{"alt"}}, b{{"alt"}};
        EXPECT_EQ(matrizenLesen(r, zwei9, zwei9, a, b), f.erwartet);
        EXPECT_EQ(a, TTextZeilen{{"alt"}});
        EXPECT_EQ(b, TTextZeilen{{"alt"}});
    }
}

TEST(DatenDateien, CountsOfTheRowFormatsAreChecked)
{
    // Builds a value pair file with n as its count and as many pairs as n says. Pair i is (i,
    // "y"), so the content tells which pairs were kept. For n = -1 the loop does not run and the
    // file ends after the count.
    const auto wrt = [](std::int32_t n) {
        return geschrieben([n](TWriter& w) {
            w.writeString("Version 19");
            w.writeInteger(n);
            for (int i = 0; i < std::max(n, 0); ++i) {
                w.writeString(std::to_string(i));
                w.writeString("y");
            }
        });
    };
    // Shared by the checks below: it must survive the two refused files and is then overwritten by
    // the file of 60 pairs.
    TTextZeilen paare{{"alt", "alt"}};
    for (std::int32_t n : {0, -1}) {
        TReader r(wrt(n));
        EXPECT_EQ(wertepaareLesen(r, 50, paare), TDateiLesefehler::ungueltigeAnzahl) << n;
    }
    EXPECT_EQ(paare, (TTextZeilen{{"alt", "alt"}}));
    // 60 pairs into a grid of at most 50 rows: the first 50.
    TReader r60(wrt(60));
    // Too many rows are no error for this format, unlike for the matrices, where the 10th row is
    // refused. The size is asserted too, because back() needs a row to look at.
    ASSERT_EQ(wertepaareLesen(r60, 50, paare), TDateiLesefehler::keiner);
    ASSERT_EQ(paare.size(), 50u);
    // The numbering starts at 0, so the 50th pair carries the 49; a reader that kept the last 50
    // would end with 59.
    EXPECT_EQ(paare.back(), (std::vector<std::string>{"49", "y"}));

    // A four-field table of another size, a derivative order 3, a degree
    // out of range, a piecewise function without pieces.
    TTextZeilen tafel{{"alt"}};
    // No cells follow the count 4, so the expected cause can only come from the count itself.
    TReader vie(geschrieben([](TWriter& w) { w.writeString("Vierfeldertafel"); w.writeInteger(4); }));
    EXPECT_EQ(vierfeldertafelLesen(vie, tafel), TDateiLesefehler::ungueltigeAnzahl);
    EXPECT_EQ(tafel, TTextZeilen{{"alt"}});

    // Degree 9 lies outside the allowed 0 to 7 and is in neither of the files, so finding it
    // afterwards proves that the target was left alone.
    TFunktionsBedingungen b{9, {}};
    // Only the second condition is bad. The degree 2 and the condition of order 0 have been
    // accepted by then and must still not be delivered.
    TReader ste3(geschrieben([](TWriter& w) { bedingungenSchreiben(w, {2, {{0, "a", "b"}, {3, "c", "d"}}}); }));
    EXPECT_EQ(bedingungenLesen(ste3, 8, {0, 7}, b), TDateiLesefehler::ungueltigeAnzahl);
    // One above the upper limit 7, with a condition that would be valid.
    TReader steGrad(geschrieben([](TWriter& w) { bedingungenSchreiben(w, {8, {{0, "a", "b"}}}); }));
    EXPECT_EQ(bedingungenLesen(steGrad, 8, {0, 7}, b), TDateiLesefehler::ungueltigeAnzahl);
    EXPECT_EQ(b.grad, 9);

    TTextZeilen abschnitte{{"alt"}};
    // The count is written directly, without the kind's own writer, since the file needs nothing
    // but a count of 0.
    TReader abs0(geschrieben([](TWriter& w) { w.writeInteger(0); }));
    EXPECT_EQ(abschnitteLesen(abs0, 8, abschnitte), TDateiLesefehler::ungueltigeAnzahl);
    EXPECT_EQ(abschnitte, TTextZeilen{{"alt"}});

    // A term file opened as value pairs: its first string is no header.
    TReader term(geschrieben([](TWriter& w) { termSchreiben(w, "x^2"); }));
    EXPECT_EQ(wertepaareLesen(term, 50, paare), TDateiLesefehler::falscheVersion);
}

TEST(DatenDateien, DamagedStringsInEveryKindAreRefusedAndNothingIsTaken)
{
    // Each kind is written with the cell text "QQ" in one place; that
    // string is then replaced by a damaged one. The readers start from
    // "alt" and must leave it there.
    struct TZelle {
        const char* name;
        // The second argument is the text of the one cell that varies; the rest of the content is
        // fixed in each entry.
        std::function<void(TWriter&, const std::string&)> schreiben;
        std::function<TDateiLesefehler(TReader&, bool& unveraendert)> lesen;
    };
    const TTextZeilen alt{{"alt"}};
    // Apart from the term, which is a single string, the varied cell has valid values in front of
    // it, for the matrices even a whole first block. A reader that stored values as it went along
    // would therefore be caught with a half-filled target.
    const std::vector<TZelle> arten{
        {"trm", [](TWriter& w, const std::string& z) { termSchreiben(w, z); },
         [](TReader& r, bool& unveraendert) {
             std::string t = "alt";
             const auto f = termLesen(r, t);
             unveraendert = t == "alt";
             return f;
         }},
        {"abs", [](TWriter& w, const std::string& z) { abschnitteSchreiben(w, {{"x", "-1", "0"}, {"x^2", z, "2"}}); },
         [&](TReader& r, bool& unveraendert) {
             TTextZeilen t = alt;
             const auto f = abschnitteLesen(r, 8, t);
             unveraendert = t == alt;
             return f;
         }},
        {"wrt", [](TWriter& w, const std::string& z) { wertepaareSchreiben(w, {{"1", "2"}, {z, "4"}}); },
         [&](TReader& r, bool& unveraendert) {
             TTextZeilen t = alt;
             const auto f = wertepaareLesen(r, 50, t);
             unveraendert = t == alt;
             return f;
         }},
        {"ste", [](TWriter& w, const std::string& z) { bedingungenSchreiben(w, {2, {{0, "f(0)", "1"}, {1, "f'(1)", z}}}); },
         [](TReader& r, bool& unveraendert) {
             TFunktionsBedingungen b{5, {{0, "alt", "alt"}}};
             const auto f = bedingungenLesen(r, 8, {0, 7}, b);
             unveraendert = b == TFunktionsBedingungen{5, {{0, "alt", "alt"}}};
             return f;
         }},
        {"mtr", [](TWriter& w, const std::string& z) { matrizenSchreiben(w, matrixA, {{"1", "2"}, {z, "4"}}); },
         [&](TReader& r, bool& unveraendert) {
             TTextZeilen a = alt, b = alt;
             const auto f = matrizenLesen(r, zwei9, zwei9, a, b);
             unveraendert = a == alt && b == alt;
             return f;
         }},
        {"chi and cha", [](TWriter& w, const std::string& z) { chiTabelleSchreiben(w, {{"3", z}, {"5", "6"}}); },
         [&](TReader& r, bool& unveraendert) {
             TTextZeilen t = alt;
             const auto f = chiTabelleLesen(r, zwei9, zwei9, t);
             unveraendert = t == alt;
             return f;
         }},
        {"sti", [](TWriter& w, const std::string& z) { stichprobeSchreiben(w, {"1", z, "3"}); },
         [](TReader& r, bool& unveraendert) {
             std::vector<std::string> t{"alt"};
             const auto f = stichprobeLesen(r, 100, t);
             unveraendert = t == std::vector<std::string>{"alt"};
             return f;
         }},
        {"vie", [](TWriter& w, const std::string& z) { vierfeldertafelSchreiben(w, {{"1", "2", "3"}, {"4", z, "9"}, {"5", "7", "12"}}); },
         [&](TReader& r, bool& unveraendert) {
             TTextZeilen t = alt;
             const auto f = vierfeldertafelLesen(r, t);
             unveraendert = t == alt;
             return f;
         }},
    };
    // Each entry replaces the complete encoded string, not just its characters, so it brings its
    // own leading bytes and may be longer or shorter than what it replaces.
    const std::vector<std::pair<const char*, Bytes>> schaeden{
        {"utf-8 with byte FF", {0x14, 0x03, 0x00, 0x00, 0x00, 0x31, 0xFF, 0x32}},
        {"utf-8 cut", {0x14, 0x02, 0x00, 0x00, 0x00, 0xC3, 0x31}},
        {"lone surrogate", {0x12, 0x02, 0x00, 0x00, 0x00, 0x31, 0x00, 0x00, 0xD8}},
        {"NUL", {0x06, 0x02, 0x31, 0x00}},
        {"ESC", {0x06, 0x05, 0x1B, 0x5B, 0x32, 0x4A, 0x31}},
        {"BEL", {0x06, 0x02, 0x07, 0x31}},
        {"CR", {0x06, 0x03, 0x31, 0x0D, 0x32}},
        {"LF in utf-16", {0x12, 0x02, 0x00, 0x00, 0x00, 0x0A, 0x00, 0xFC, 0x00}},
    };
    // The text "QQ" as the writer encodes it, leading bytes included. The fixed cells contain no
    // such text, so the first match is the cell meant.
    const Bytes marke{0x06, 0x02, 'Q', 'Q'};
    for (const TZelle& art : arten) {
        TWriter w;
        art.schreiben(w, "QQ");
        const Bytes gut = w.bytes();
        const auto stelle = std::search(gut.begin(), gut.end(), marke.begin(), marke.end());
        // Without a match there would be nothing to replace, and stepping over the marker below
        // would leave the buffer.
        ASSERT_NE(stelle, gut.end()) << art.name;
        for (const auto& [schaden, ersatz] : schaeden) {
            SCOPED_TRACE(std::string(art.name) + ": " + schaden);
            // Splices the damaged string in: the bytes before the marker, the replacement, then
            // the bytes after the marker. Everything around the cell stays as written, so a
            // refusal is due to the cell alone.
            Bytes b(gut.begin(), stelle);
            b.insert(b.end(), ersatz.begin(), ersatz.end());
            b.insert(b.end(), stelle + static_cast<std::ptrdiff_t>(marke.size()), gut.end());
            TReader r(b);
            // Starts at the failing value, as the target must be found unchanged.
            bool unveraendert = false;
            EXPECT_EQ(art.lesen(r, unveraendert), TDateiLesefehler::lesefehler);
            EXPECT_TRUE(unveraendert);
        }
        // The file as written, and with a tab pasted into the cell, is read.
        for (const std::string zelle : {"QQ", "1\t2"}) {
            SCOPED_TRACE(std::string(art.name) + ": " + zelle);
            TWriter sauber;
            art.schreiben(sauber, zelle);
            TReader r(sauber.bytes());
            // The other way round from the damaged case: after a successful read the target must
            // no longer hold "alt".
            bool unveraendert = true;
            EXPECT_EQ(art.lesen(r, unveraendert), TDateiLesefehler::keiner);
            EXPECT_FALSE(unveraendert);
        }
    }
}

TEST(DatenDateien, MessagesOfTheReaders)
{
    // Success has an empty text; each of the three causes has its own fixed German message.
    EXPECT_EQ(dateiLesefehlerText(TDateiLesefehler::keiner), "");
    EXPECT_EQ(dateiLesefehlerText(TDateiLesefehler::falscheVersion), "Die Datei wurde nicht mit dieser Version erstellt");
    EXPECT_EQ(dateiLesefehlerText(TDateiLesefehler::lesefehler), "Die Datei konnte nicht gelesen werden");
    EXPECT_EQ(dateiLesefehlerText(TDateiLesefehler::ungueltigeAnzahl),
              "Die Datei enthält eine ungültige Zeilen- oder Spaltenanzahl");
}

}  // namespace test_datenDateienTest
