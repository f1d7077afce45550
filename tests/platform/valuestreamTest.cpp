/*
 * Pins down a tagged binary value format in both directions: the bytes TWriter emits, the values
 * TReader returns, and the kind of TStreamFehler raised for input that cannot be read. Most tests
 * are tables of cases, each run on a fresh writer or reader, so one case cannot shift the bytes of
 * the next. A stream is a plain sequence of tag bytes and payloads with nothing to name or index
 * them, so reads have to follow the order of the writes. Failing reads go through fehlerBeim,
 * which turns the exception into a comparable kind. The file tests repeat the exchange through a
 * temporary directory of their own.
 */
#include "platform/valuestream.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <stdlib.h>

namespace test_valuestreamTest {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds a byte sequence from plain numbers. Only the low eight bits of each number are kept, so
// an entry above 0xFF would lose its upper part without notice; a wider value has to be spelled
// out byte by byte, low byte first.
Bytes bytesAus(std::initializer_list<int> werte)
{
    Bytes b;
    for (const int w : werte)
        b.push_back(static_cast<std::uint8_t>(w));
    return b;
}

// Appends the characters of a text without a length or a terminator, so the left side has to hold
// the tag and the length already: bytesAus({0x06, 0x02}) + "ab" gives 06 02 61 62. The left side
// is taken by value and changed as a copy. Bytes is only an alias of a std::vector, so the
// operator is found because it stands in the same namespace as its users.
Bytes operator+(Bytes a, const std::string& s)
{
    a.insert(a.end(), s.begin(), s.end());
    return a;
}

// Runs f and returns the kind of the TStreamFehler it throws. An exception of another type is not
// caught here and fails the test through GoogleTest.
template <typename F> TStreamFehlerArt fehlerBeim(F&& f)
{
    try {
        f();
    } catch (const TStreamFehler& e) {
        return e.art();
    }
    // ADD_FAILURE lets the function go on, which an ASSERT could not do here because the function
    // returns a value. The kind returned afterwards is one that no caller expects, so the caller's
    // own comparison fails as well.
    ADD_FAILURE() << "no TStreamFehler thrown";
    return TStreamFehlerArt::schreibfehler;
}

// ---------------------------------------------------------------------------
// What the writer produces, byte for byte.

TEST(ValueStreamTest, WriterProducesTheExactBytes)
{
    // Integers take the shortest of one, two or four signed bytes: 127 fits as 02 7F, but 128
    // needs 03 80 00, because a lone 80 would read as -128. writeInt64 shares these tags and
    // changes to 13 with eight bytes only outside 32 bits. A float is ten bytes, the 64-bit
    // mantissa first, then sign and exponent: 1.0 has mantissa 80 00.. and exponent 3FFF. The
    // double 0.1 brings only 53 mantissa bits, so its low bytes differ from those of 0.1L.
    struct Fall {
        const char* name;
        std::function<void(TWriter&)> schreibe;
        Bytes erwartet;
    };
    // Pure ASCII takes tag 06 with a one-byte length up to 255 characters, then 0C with a
    // four-byte length. For other text the cases follow the smaller encoding: "für" is 4 bytes in
    // UTF-8 against 6 in UTF-16 and gets tag 14, while "€" is 3 against 2 and gets tag 12. A tie,
    // as with "ü" or the empty string, goes to 12. Tag 14 counts bytes, tag 12 counts 16-bit
    // units. Control characters are blanked before the tag is chosen, so "x" with a C1 control
    // ends up as plain ASCII; writeChar blanks nothing.
    const std::vector<Fall> faelle = {
        {"integer 0", [](TWriter& w) { w.writeInteger(0); }, bytesAus({0x02, 0x00})},
        {"integer 127", [](TWriter& w) { w.writeInteger(127); }, bytesAus({0x02, 0x7F})},
        {"integer -128", [](TWriter& w) { w.writeInteger(-128); }, bytesAus({0x02, 0x80})},
        {"integer 128", [](TWriter& w) { w.writeInteger(128); }, bytesAus({0x03, 0x80, 0x00})},
        {"integer -129", [](TWriter& w) { w.writeInteger(-129); }, bytesAus({0x03, 0x7F, 0xFF})},
        {"integer 32767", [](TWriter& w) { w.writeInteger(32767); }, bytesAus({0x03, 0xFF, 0x7F})},
        {"integer 200", [](TWriter& w) { w.writeInteger(200); }, bytesAus({0x03, 0xC8, 0x00})},
        {"integer 32768", [](TWriter& w) { w.writeInteger(32768); }, bytesAus({0x04, 0x00, 0x80, 0x00, 0x00})},
        {"integer -32769", [](TWriter& w) { w.writeInteger(-32769); }, bytesAus({0x04, 0xFF, 0x7F, 0xFF, 0xFF})},
        {"integer min", [](TWriter& w) { w.writeInteger(std::numeric_limits<std::int32_t>::min()); },
         bytesAus({0x04, 0x00, 0x00, 0x00, 0x80})},
        {"int64 -1", [](TWriter& w) { w.writeInt64(-1); }, bytesAus({0x02, 0xFF})},
        {"int64 2^31-1", [](TWriter& w) { w.writeInt64(2147483647); }, bytesAus({0x04, 0xFF, 0xFF, 0xFF, 0x7F})},
        {"int64 2^31", [](TWriter& w) { w.writeInt64(2147483648LL); },
         bytesAus({0x13, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00})},
        {"int64 -2^31-1", [](TWriter& w) { w.writeInt64(-2147483649LL); },
         bytesAus({0x13, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"false", [](TWriter& w) { w.writeBoolean(false); }, bytesAus({0x08})},
        {"true", [](TWriter& w) { w.writeBoolean(true); }, bytesAus({0x09})},
        {"float 1.0", [](TWriter& w) { w.writeFloat(1.0L); },
         bytesAus({0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFF, 0x3F})},
        {"float -2.0", [](TWriter& w) { w.writeFloat(-2.0L); },
         bytesAus({0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0xC0})},
        {"float 0.0", [](TWriter& w) { w.writeFloat(0.0L); },
         bytesAus({0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})},
        {"double 0.1 widened", [](TWriter& w) { w.writeFloat(0.1); },
         bytesAus({0x05, 0x00, 0xD0, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F})},
        {"extended 0.1", [](TWriter& w) { w.writeFloat(0.1L); },
         bytesAus({0x05, 0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F})},
        {"ascii string", [](TWriter& w) { w.writeString("ab"); }, bytesAus({0x06, 0x02}) + "ab"},
        {"class name", [](TWriter& w) { w.writeString("TString"); }, bytesAus({0x06, 0x07}) + "TString"},
        {"empty string", [](TWriter& w) { w.writeString(""); }, bytesAus({0x12, 0x00, 0x00, 0x00, 0x00})},
        {"one ascii char string", [](TWriter& w) { w.writeString("+"); }, bytesAus({0x06, 0x01}) + "+"},
        {"ü alone", [](TWriter& w) { w.writeString("ü"); }, bytesAus({0x12, 0x01, 0x00, 0x00, 0x00, 0xFC, 0x00})},
        {"für", [](TWriter& w) { w.writeString("für"); }, bytesAus({0x14, 0x04, 0x00, 0x00, 0x00}) + "für"},
        {"euro sign", [](TWriter& w) { w.writeString("€"); }, bytesAus({0x12, 0x01, 0x00, 0x00, 0x00, 0xAC, 0x20})},
        {"outside the BMP", [](TWriter& w) { w.writeString("\xF0\x9F\x98\x80"); },
         bytesAus({0x12, 0x02, 0x00, 0x00, 0x00, 0x3D, 0xD8, 0x00, 0xDE})},
        {"255 ascii chars", [](TWriter& w) { w.writeString(std::string(255, 'x')); },
         bytesAus({0x06, 0xFF}) + std::string(255, 'x')},
        {"256 ascii chars", [](TWriter& w) { w.writeString(std::string(256, 'x')); },
         bytesAus({0x0C, 0x00, 0x01, 0x00, 0x00}) + std::string(256, 'x')},
        {"300 chars with one umlaut", [](TWriter& w) { w.writeString(std::string(299, 'x') + "ä"); },
         bytesAus({0x14, 0x2D, 0x01, 0x00, 0x00}) + (std::string(299, 'x') + "ä")},
        {"invalid utf-8 becomes U+FFFD", [](TWriter& w) { w.writeString("\xFF"); },
         bytesAus({0x12, 0x01, 0x00, 0x00, 0x00, 0xFD, 0xFF})},
        {"control characters become blanks, the tab stays", [](TWriter& w) { w.writeString(std::string("a\r\n\tb\x1B\0", 7)); },
         bytesAus({0x06, 0x07}) + "a  \tb  "},
        {"C1 control becomes a blank", [](TWriter& w) { w.writeString("x\xC2\x85"); }, bytesAus({0x06, 0x02}) + "x "},
        {"char A", [](TWriter& w) { w.writeChar(u'A'); }, bytesAus({0x06, 0x01, 0x41})},
        {"char 0", [](TWriter& w) { w.writeChar(u'\0'); }, bytesAus({0x06, 0x01, 0x00})},
        {"char ü", [](TWriter& w) { w.writeChar(u'ü'); }, bytesAus({0x12, 0x01, 0x00, 0x00, 0x00, 0xFC, 0x00})},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new writer for each case keeps bytes() down to the output of this one call.
        TWriter w;
        f.schreibe(w);
        EXPECT_THAT(w.bytes(), ::testing::ElementsAreArray(f.erwartet));
    }
}

// ---------------------------------------------------------------------------
// What the reader accepts beyond what the writer produces: every integer tag
// for a wider read, and the single-byte strings in Windows-1252.

TEST(ValueStreamTest, ReaderAcceptsEveryTagOfAKind)
{
    // The expected value is held in 64 bits so that one table can serve both readInteger and
    // readInt64.
    struct IntFall {
        Bytes daten;
        std::int64_t erwartet;
    };
    // The payload is sign-extended whatever its width: 02 FF is -1 and not 255, and 03 00 80 is
    // -32768.
    const std::vector<IntFall> ganz = {
        {bytesAus({0x02, 0xFF}), -1},
        {bytesAus({0x03, 0x00, 0x80}), -32768},
        {bytesAus({0x04, 0x00, 0x00, 0x00, 0x80}), std::numeric_limits<std::int32_t>::min()},
        {bytesAus({0x03, 0x05, 0x00}), 5},   // not the shortest form, still read
    };
    for (const IntFall& f : ganz) {
        SCOPED_TRACE(f.erwartet);
        TReader r32(f.daten);
        EXPECT_EQ(r32.readInteger(), f.erwartet);
        TReader r64(f.daten);
        EXPECT_EQ(r64.readInt64(), f.erwartet);
    }
    // The eight-byte tag is accepted for a number as small as 1, but only by readInt64;
    // readInteger refuses it whatever the value, as the wrong-tag test shows.
    TReader r(bytesAus({0x13, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(r.readInt64(), 1);

    struct TextFall {
        Bytes daten;
        std::string erwartet;
    };
    // Results come back as UTF-8 whichever tag held them. Bytes 80 and 9F tell Windows-1252 from
    // Latin-1: here they are "€" and "Ÿ", there they would be control characters. The units D83D
    // DE00 have to be joined into one four-byte character, and a stored U+FFFD is a legal
    // character, not a sign of damage.
    const std::vector<TextFall> texte = {
        {bytesAus({0x06, 0x03, 0x66, 0xFC, 0x72}), "für"},
        {bytesAus({0x06, 0x02, 0x80, 0x9F}), "€Ÿ"},
        {bytesAus({0x06, 0x03, 0x61, 0x09, 0x62}), "a\tb"},   // a tab pasted into a cell
        {bytesAus({0x06, 0x00}), ""},
        {bytesAus({0x0C, 0x02, 0x00, 0x00, 0x00, 0x41, 0xE4}), "Aä"},
        {bytesAus({0x12, 0x02, 0x00, 0x00, 0x00, 0x3D, 0xD8, 0x00, 0xDE}), "\xF0\x9F\x98\x80"},
        {bytesAus({0x12, 0x01, 0x00, 0x00, 0x00, 0xFD, 0xFF}), "\xEF\xBF\xBD"},   // U+FFFD itself
        {bytesAus({0x14, 0x00, 0x00, 0x00, 0x00}), ""},
    };
    for (const TextFall& f : texte) {
        SCOPED_TRACE(f.erwartet);
        TReader rs(f.daten);
        EXPECT_EQ(rs.readString(), f.erwartet);
        // The right text alone would not show a wrong length; the reader must also have consumed
        // the whole value and no less.
        EXPECT_TRUE(rs.amEnde());
    }

    struct CharFall {
        Bytes daten;
        char16_t erwartet;
    };
    // A character is read from a string value of at most one UTF-16 unit. An empty string gives
    // u'\0', a lone surrogate passes although readString refuses it, and the three UTF-8 bytes E2
    // 82 AC count as the single unit "€".
    const std::vector<CharFall> zeichen = {
        {bytesAus({0x06, 0x01, 0x41}), u'A'},
        {bytesAus({0x06, 0x01, 0xE4}), u'ä'},
        {bytesAus({0x06, 0x00}), u'\0'},
        {bytesAus({0x12, 0x01, 0x00, 0x00, 0x00, 0x00, 0xD8}), u'\xD800'},
        {bytesAus({0x14, 0x03, 0x00, 0x00, 0x00, 0xE2, 0x82, 0xAC}), u'€'},
    };
    for (const CharFall& f : zeichen) {
        SCOPED_TRACE(static_cast<int>(f.erwartet));
        TReader rc(f.daten);
        EXPECT_EQ(rc.readChar(), f.erwartet);
    }
}

// ---------------------------------------------------------------------------

TEST(ValueStreamTest, ValuesSurviveARoundTrip)
{
    // The numbers lie on both sides of each change of width, such as 127 and 128 or -32768 and
    // -32769, where an error in choosing the tag would show.
    const std::vector<std::int32_t> ganz = {0, 1, -1, 127, 128, -128, -129, 32767, 32768, -32768, -32769,
                                            std::numeric_limits<std::int32_t>::max(),
                                            std::numeric_limits<std::int32_t>::min()};
    // The pairs around 2^31 and -2^31 cross from the four-byte tag to the eight-byte one.
    const std::vector<std::int64_t> gross = {0, -1, 2147483647LL, 2147483648LL, -2147483648LL, -2147483649LL,
                                             std::numeric_limits<std::int64_t>::max(),
                                             std::numeric_limits<std::int64_t>::min()};
    // 1e4000L and 1e-4950L are outside the range of a double, so a detour through double anywhere
    // would turn them into infinity and zero. The smallest denormal has no leading mantissa bit
    // and has to be told apart from the malformed floats that the reader refuses.
    const std::vector<long double> gleitend = {
        0.0L, -0.0L, 1.0L, -1.5L, 0.1L, 1e-4950L, 1e4000L,
        std::numeric_limits<long double>::max(), std::numeric_limits<long double>::min(),
        std::numeric_limits<long double>::denorm_min(), std::numeric_limits<long double>::infinity(),
        -std::numeric_limits<long double>::infinity(), std::numeric_limits<long double>::quiet_NaN()};
    // The tab is the only control character here, because the writer would turn another one into a
    // blank and the comparison would fail. The long texts need the four-byte length.
    const std::vector<std::string> texte = {"", "a", "TString", "für", "ü", "€uro", "Größe: ÄÖÜß",
                                            "\xF0\x9F\x98\x80 x", std::string(70000, 'q'),
                                            std::string(300, 'x') + "é", "1\t2", "\tä"};
    // Single units that would be no valid text, such as the lone surrogate DC00 or the control
    // character 80, have to survive because a character value may be any code unit.
    const std::vector<char16_t> zeichen = {u'\0', u'x', u'\x7F', u'\x80', u'ü', u'€', u'\xFFFF', u'\xDC00'};

    // All values share one stream, so a read that takes a byte too many or too few also spoils the
    // values after it.
    TWriter w;
    for (const auto v : ganz)
        w.writeInteger(v);
    for (const auto v : gross)
        w.writeInt64(v);
    for (const auto v : gleitend)
        w.writeFloat(v);
    for (const auto& v : texte)
        w.writeString(v);
    for (const auto v : zeichen)
        w.writeChar(v);
    w.writeBoolean(true);
    w.writeBoolean(false);

    // The loops repeat the order of the writes exactly; a new group of values has to be added at
    // the same place in both halves.
    TReader r(w.bytes());
    for (const auto v : ganz)
        EXPECT_EQ(r.readInteger(), v);
    for (const auto v : gross)
        EXPECT_EQ(r.readInt64(), v);
    for (const auto v : gleitend) {
        const long double gelesen = r.readFloat();
        // Bit for bit (covers -0 and NaN); only the 10 stored bytes count.
        EXPECT_EQ(std::memcmp(&gelesen, &v, 10), 0) << static_cast<double>(v);
    }
    for (const auto& v : texte)
        EXPECT_EQ(r.readString(), v);
    for (const auto v : zeichen)
        EXPECT_EQ(r.readChar(), v);
    EXPECT_TRUE(r.readBoolean());
    EXPECT_FALSE(r.readBoolean());
    EXPECT_TRUE(r.amEnde());
}

// ---------------------------------------------------------------------------
// Damaged input: every read ends with its error, never with a crash or a
// huge allocation.

TEST(ValueStreamTest, WrongTagsAreInvalidValues)
{
    using Leser = std::function<void(TReader&)>;
    // The readers drop their results, since these cases are about the exception alone.
    const Leser integer = [](TReader& r) { r.readInteger(); };
    const Leser int64 = [](TReader& r) { r.readInt64(); };
    const Leser gleitend = [](TReader& r) { r.readFloat(); };
    const Leser boolean = [](TReader& r) { r.readBoolean(); };
    const Leser text = [](TReader& r) { r.readString(); };
    const Leser zeichen = [](TReader& r) { r.readChar(); };
    struct Fall {
        const char* name;
        Leser lies;
        Bytes daten;
    };
    // The payloads are complete for their tags, so the refusal comes from the tag or the value and
    // not from missing bytes. Kinds are not converted: an int64 tag holding 0 is still no integer.
    // The last two floats have the right tag but an impossible pattern: the top mantissa bit is
    // clear although the exponent is neither zero nor, in the first of them, the one for infinity.
    const std::vector<Fall> faelle = {
        {"integer from int64 tag", integer, bytesAus({0x13, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"integer from float", integer, bytesAus({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
        {"integer from string", integer, bytesAus({0x06, 0x01, 0x31})},
        {"integer from Boolean", integer, bytesAus({0x09})},
        {"int64 from float", int64, bytesAus({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
        {"float from integer", gleitend, bytesAus({0x02, 0x01})},
        {"Boolean from integer", boolean, bytesAus({0x02, 0x01})},
        {"string from integer", text, bytesAus({0x02, 0x01})},
        {"string from tag 0", text, bytesAus({0x00})},
        {"string from tag 255", text, bytesAus({0xFF})},
        {"char from two characters", zeichen, bytesAus({0x06, 0x02, 0x61, 0x62})},
        {"char from a surrogate pair", zeichen, bytesAus({0x12, 0x02, 0x00, 0x00, 0x00, 0x3D, 0xD8, 0x00, 0xDE})},
        {"unnormal float", gleitend, bytesAus({0x05, 0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F})},
        {"pseudo-infinity", gleitend, bytesAus({0x05, 0, 0, 0, 0, 0, 0, 0, 0x00, 0xFF, 0x7F})},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TReader r(f.daten);
        EXPECT_EQ(fehlerBeim([&] { f.lies(r); }), TStreamFehlerArt::ungueltigerWert);
    }
}

// A string that the writer cannot have produced is a damaged value, in
// every string tag: bytes that are no UTF-8, a lone surrogate, a control
// character. A character value may be any code unit.
TEST(ValueStreamTest, DamagedStringsAreInvalidValues)
{
    // Each stated length matches the bytes that follow, so only the content can be at fault; a
    // wrong length would give lesefehler instead. C0 80 is NUL stretched to two bytes, ED A0 80
    // encodes the surrogate D800, and F4 90 80 80 would be U+110000, one past the last code point.
    // The single byte 81 is refused because it decodes to a C1 control.
    const std::vector<std::pair<const char*, Bytes>> faelle = {
        {"utf-8: byte FF", bytesAus({0x14, 0x03, 0x00, 0x00, 0x00, 0xC3, 0xA4, 0xFF})},
        {"utf-8: class name T\xFF(", bytesAus({0x14, 0x03, 0x00, 0x00, 0x00, 0x54, 0xFF, 0x28})},
        {"utf-8: overlong NUL", bytesAus({0x14, 0x02, 0x00, 0x00, 0x00, 0xC0, 0x80})},
        {"utf-8: cut sequence", bytesAus({0x14, 0x03, 0x00, 0x00, 0x00, 0x61, 0xE2, 0x82})},
        {"utf-8: lone continuation byte", bytesAus({0x14, 0x02, 0x00, 0x00, 0x00, 0x80, 0x61})},
        {"utf-8: encoded surrogate", bytesAus({0x14, 0x03, 0x00, 0x00, 0x00, 0xED, 0xA0, 0x80})},
        {"utf-8: past U+10FFFF", bytesAus({0x14, 0x04, 0x00, 0x00, 0x00, 0xF4, 0x90, 0x80, 0x80})},
        {"utf-16: lone high surrogate", bytesAus({0x12, 0x01, 0x00, 0x00, 0x00, 0x00, 0xD8})},
        {"utf-16: lone low surrogate", bytesAus({0x12, 0x02, 0x00, 0x00, 0x00, 0x41, 0x00, 0x00, 0xDC})},
        {"utf-16: high surrogate before a letter", bytesAus({0x12, 0x02, 0x00, 0x00, 0x00, 0x3D, 0xD8, 0x41, 0x00})},
        {"utf-16: surrogates in the wrong order", bytesAus({0x12, 0x02, 0x00, 0x00, 0x00, 0x00, 0xDE, 0x3D, 0xD8})},
        {"1252: NUL", bytesAus({0x06, 0x02, 0x31, 0x00})},
        {"1252: ESC", bytesAus({0x06, 0x04, 0x1B, 0x5B, 0x32, 0x4A})},
        {"1252: BEL", bytesAus({0x06, 0x01, 0x07})},
        {"1252: CR", bytesAus({0x06, 0x03, 0x31, 0x0D, 0x32})},
        {"1252: LF", bytesAus({0x06, 0x03, 0x31, 0x0A, 0x32})},
        {"1252: DEL", bytesAus({0x06, 0x01, 0x7F})},
        {"1252: unassigned 81, a C1 control", bytesAus({0x06, 0x01, 0x81})},
        {"long 1252: LF", bytesAus({0x0C, 0x02, 0x00, 0x00, 0x00, 0x0A, 0x41})},
        {"utf-16: NUL", bytesAus({0x12, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00})},
        {"utf-16: ESC", bytesAus({0x12, 0x01, 0x00, 0x00, 0x00, 0x1B, 0x00})},
        {"utf-16: NEL", bytesAus({0x12, 0x01, 0x00, 0x00, 0x00, 0x85, 0x00})},
        {"utf-8: CR LF", bytesAus({0x14, 0x05, 0x00, 0x00, 0x00, 0xC3, 0xA4, 0x0D, 0x0A, 0x62})},
        {"utf-8: NEL", bytesAus({0x14, 0x02, 0x00, 0x00, 0x00, 0xC2, 0x85})},
    };
    for (const auto& [name, daten] : faelle) {
        SCOPED_TRACE(name);
        TReader r(daten);
        EXPECT_EQ(fehlerBeim([&] { r.readString(); }), TStreamFehlerArt::ungueltigerWert);
    }
    // These are the bytes of the "utf-16: ESC" case above, so the difference lies in the read
    // method and not in the data.
    TReader zeichen(bytesAus({0x12, 0x01, 0x00, 0x00, 0x00, 0x1B, 0x00}));
    EXPECT_EQ(zeichen.readChar(), u'\x1B');
}

TEST(ValueStreamTest, TruncatedDataIsAReadErrorAtEveryByte)
{
    // The values bring the tags 04, 13, 05, 09, 06, 0C, 14 and 12 into one stream, so that the
    // cuts below fall on tags, inside length fields and inside payloads of each form.
    TWriter w;
    w.writeInteger(-32769);
    w.writeInt64(1LL << 40);
    w.writeFloat(2.5L);
    w.writeBoolean(true);
    w.writeString("ab");
    w.writeString(std::string(300, 'y'));
    w.writeString("für");
    w.writeString("ü");
    w.writeChar(u'€');
    const Bytes ganz = w.bytes();

    // One reading sequence serves both the cut streams and the whole one. It has to match the
    // writes above in kind and order, or a wrong tag would give ungueltigerWert instead of the
    // read error.
    const auto liesAlles = [](TReader& r) {
        r.readInteger();
        r.readInt64();
        r.readFloat();
        r.readBoolean();
        r.readString();
        r.readString();
        r.readString();
        r.readString();
        r.readChar();
    };
    // n is the number of bytes kept, from none up to one less than the whole. A cut between two
    // values counts too: with n = 5 the first integer (tag and four bytes) is read in full and the
    // next read finds no tag.
    for (std::size_t n = 0; n < ganz.size(); ++n) {
        SCOPED_TRACE(n);
        TReader r(Bytes(ganz.begin(), ganz.begin() + static_cast<std::ptrdiff_t>(n)));
        EXPECT_EQ(fehlerBeim([&] { liesAlles(r); }), TStreamFehlerArt::lesefehler);
    }
    // The complete stream is the counter-check: it shows that the errors above came from the cut
    // and not from the reading sequence.
    TReader r(ganz);
    EXPECT_NO_THROW(liesAlles(r));
    EXPECT_TRUE(r.amEnde());
}

TEST(ValueStreamTest, ImpossibleLengthsAreReadErrorsBeforeAnyAllocation)
{
    // The lengths claim more than is left. 7FFFFFFF units of UTF-16 need 4294967294 bytes, more
    // than a signed 32-bit number holds, so a check on the doubled length must not overflow. The
    // third case is short by a single byte: two units need four, and three remain.
    const std::vector<Bytes> faelle = {
        bytesAus({0x0C, 0xFF, 0xFF, 0xFF, 0xFF, 0x41}),
        bytesAus({0x12, 0xFF, 0xFF, 0xFF, 0x7F, 0x41, 0x00}),
        bytesAus({0x12, 0x02, 0x00, 0x00, 0x00, 0x41, 0x00, 0x42}),   // 2 units, 3 bytes left
        bytesAus({0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0x41}),
        bytesAus({0x06, 0x05, 0x41}),
    };
    for (const Bytes& daten : faelle) {
        // The cases have no names, so the bytes themselves serve as the label in a failure
        // message.
        SCOPED_TRACE(::testing::PrintToString(daten));
        TReader r(daten);
        // An attempt to allocate the claimed size that ended in std::bad_alloc would not be caught
        // by fehlerBeim and would fail the test.
        EXPECT_EQ(fehlerBeim([&] { r.readString(); }), TStreamFehlerArt::lesefehler);
    }
}

TEST(ValueStreamTest, ErrorsCarryTheirGermanTexts)
{
    // what() points into the temporary exception, which lives until the comparison is done. The
    // kinds that concern a class or a file take its name as second argument and put it into the
    // text; the others are made from the kind alone.
    EXPECT_STREQ(TStreamFehler(TStreamFehlerArt::ungueltigerWert).what(), "Ungültiger Eigenschaftswert");
    EXPECT_STREQ(TStreamFehler(TStreamFehlerArt::lesefehler).what(), "Stream-Lesefehler");
    EXPECT_STREQ(TStreamFehler(TStreamFehlerArt::klasseNichtGefunden, "TFoo").what(), "Klasse TFoo nicht gefunden");
    EXPECT_STREQ(TStreamFehler(TStreamFehlerArt::klasseNichtLadbar, "TBase").what(),
                 "Klasse TBase kann nicht aus einer Datei geladen werden");
    EXPECT_STREQ(TStreamFehler(TStreamFehlerArt::dateiNichtGeoeffnet, "a.gph").what(),
                 "Datei a.gph kann nicht geöffnet werden");
    EXPECT_STREQ(TStreamFehler(TStreamFehlerArt::dateiNichtErstellt, "a.gph").what(),
                 "Datei a.gph kann nicht erstellt werden");
    EXPECT_STREQ(TStreamFehler(TStreamFehlerArt::schreibfehler).what(), "Stream-Schreibfehler");
}

// A class name from a damaged file is shown with its invisible characters
// written out and cut when it is longer than a class name can be; what can
// be seen stays as it is.
TEST(ValueStreamTest, ClassNameOfADamagedFileShowsNoControlCharacters)
{
    // The name is a std::string because one case contains a NUL, which would end a C string early.
    struct Fall {
        std::string name;
        const char* gezeigt;
    };
    const std::vector<Fall> faelle = {
        {"TEuklidGraphNo\xC2\xBE`", "TEuklidGraphNo\xC2\xBE`"},
        {std::string("TEuklid\nGraph\0Node", 18), "TEuklid\\x0AGraph\\x00Node"},
        {"T\x1B[2J\x7F\xC2\x85", "T\\x1B[2J\\x7F\\x85"},
        {"T\xE2\x80\xAE" "edoN", "T\\u202EedoN"},
        {"T\xFF\xFEName", "T\xEF\xBF\xBD\xEF\xBF\xBDName"},
        {std::string(70, 'A'), "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\xE2\x80\xA6"},
        {std::string(64, 'B'), "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB"},
    };
    // Both errors that name a class are checked with the same cases, so neither text can skip the
    // treatment of the name.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gezeigt);
        EXPECT_EQ(TStreamFehler(TStreamFehlerArt::klasseNichtGefunden, f.name).what(),
                  std::string("Klasse ") + f.gezeigt + " nicht gefunden");
        EXPECT_EQ(TStreamFehler(TStreamFehlerArt::klasseNichtLadbar, f.name).what(),
                  std::string("Klasse ") + f.gezeigt + " kann nicht aus einer Datei geladen werden");
    }
}

// ---------------------------------------------------------------------------

class ValueStreamFileTest : public ::testing::Test {
protected:
    // Gives each test an empty directory of its own. If it cannot be created, the ASSERT stops
    // here and GoogleTest does not run the test body.
    void SetUp() override
    {
        // mkdtemp needs a name ending in six X and overwrites them in place, so the template has
        // to be a modifiable string and not a literal.
        std::string muster = (std::filesystem::temp_directory_path() / "quadrivo-valuestream-XXXXXX").string();
        ASSERT_NE(mkdtemp(muster.data()), nullptr);
        // Taken over only after mkdtemp has succeeded, because until then the string still holds
        // the X's and names no directory.
        verzeichnis = muster;
    }
    // Runs after a failed test body as well, so the files are removed in either case.
    void TearDown() override { std::filesystem::remove_all(verzeichnis); }

    std::filesystem::path verzeichnis;
};

TEST_F(ValueStreamFileTest, FileHoldsExactlyTheBytesAndIsReplaced)
{
    // The umlaut and the "ß" in the name check that a path outside ASCII reaches the file system
    // and is found again on reading.
    const std::string datei = (verzeichnis / "größe.gph").string();
    // The longer file comes first: it takes 5005 bytes and the second one only 11. If writing did
    // not cut the old content off, the size below would be wrong and the reader would find bytes
    // left over.
    TWriter lang;
    lang.writeString(std::string(5000, 'z'));
    lang.schreibeInDatei(datei);

    TWriter w;
    w.writeInteger(7);
    w.writeString("für");
    w.schreibeInDatei(datei);
    EXPECT_EQ(std::filesystem::file_size(datei), w.bytes().size());

    TReader r = TReader::ausDatei(datei);
    // Before the first read, rest() has to cover the whole file, here 2 bytes for the integer and
    // 9 for the string.
    EXPECT_EQ(r.rest(), w.bytes().size());
    EXPECT_EQ(r.readInteger(), 7);
    EXPECT_EQ(r.readString(), "für");
    EXPECT_TRUE(r.amEnde());
}

TEST_F(ValueStreamFileTest, MissingFilesAreReported)
{
    const std::string fehlt = (verzeichnis / "fehlt.gph").string();
    // Written out instead of using fehlerBeim, because the text with the full path is checked too
    // and fehlerBeim returns only the kind.
    try {
        TReader::ausDatei(fehlt);
        ADD_FAILURE() << "no error";
    } catch (const TStreamFehler& e) {
        EXPECT_EQ(e.art(), TStreamFehlerArt::dateiNichtGeoeffnet);
        EXPECT_EQ(std::string(e.what()), "Datei " + fehlt + " kann nicht geöffnet werden");
    }
    // A directory exists and can even be opened for reading on Linux, yet it has to be reported as
    // a file that cannot be opened, not as a read error.
    EXPECT_EQ(fehlerBeim([&] { TReader::ausDatei(verzeichnis.string()); }), TStreamFehlerArt::dateiNichtGeoeffnet);
    // The parent directory is missing and the writer is expected not to create it. The writer is
    // empty, so the error comes from creating the file and not from writing data.
    const std::string ohneVerzeichnis = (verzeichnis / "nicht da" / "x.gph").string();
    EXPECT_EQ(fehlerBeim([&] { TWriter().schreibeInDatei(ohneVerzeichnis); }),
              TStreamFehlerArt::dateiNichtErstellt);
}

} // namespace

}  // namespace test_valuestreamTest
