/*
 * Checks the value wrappers derived from TBase: how they compare, copy themselves, travel through
 * the value stream and, for TChar, paint. Tables of shared const objects drive most tests, so that
 * wrappers of different classes go through the same TBase interface. The stream tests write with
 * TWriter and speichereObjekt, read back with TReader and ladeObjekt, and need the classes
 * registered first. The death test at the end covers operations left to TBase, which end the
 * process and therefore run in a child process.
 */
#include "core/baseClss.h"

#include "platform/canvas.h"
#include "platform/services.h"
#include "platform/valuestream.h"

#include "meldungAufStderr.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace test_baseClssTest {

namespace {

using Obj = std::shared_ptr<const TBase>;

// Returns the object as a pointer to TBase, so one table can mix classes. The arguments are
// deduced, so a braced value needs its type written out, as in TBruch{1, 2}.
template <typename T, typename... A> Obj mach(A... a)
{
    return std::make_shared<const T>(a...);
}

// ---------------------------------------------------------------------------

TEST(BaseClssTest, CompareFollowsEachWrappersRules)
{
    // With n = maxInt the cross products of n/(n-1) and (n-1)/(n-2) are n*(n-2) and (n-1)*(n-1),
    // which differ by exactly 1 near 2^62. They fit in 64 bits, but a comparison through double
    // would lose the difference.
    constexpr std::int32_t maxInt = std::numeric_limits<std::int32_t>::max();
    // The expected value is that of a->compare(b): -1, 0 or 1 for comparable objects, 2 when the
    // classes differ or b is null.
    struct Fall {
        const char* name;
        Obj a;
        Obj b;
        int erwartet;
    };
    // The order of a and b matters, because comparing is not symmetric for every class. For
    // TExtended, 1 with tolerance 0.1 against 1.05 with tolerance 0 gives -1, since the argument's
    // 0 counts; swapped, the 0.1 counts and the difference of 0.05 gives 0. The fraction 65536/1
    // against 65537/65536 has the products 2^32 and 65537; in 32 bits the first would wrap to 0
    // and turn the result round.
    const std::vector<Fall> faelle = {
        // the class decides before the value
        {"TInteger vs TLongint, same value", mach<TInteger>(5), mach<TLongint>(5), 2},
        {"TLongint vs TInteger", mach<TLongint>(5), mach<TInteger>(5), 2},
        {"TReal vs TExtended", mach<TReal>(1.0), mach<TExtended>(1.0L), 2},
        {"TString vs TChar", mach<TString>(std::string("a")), mach<TChar>(u'a'), 2},
        {"TBoolean vs TInteger", mach<TBoolean>(false), mach<TInteger>(0), 2},
        {"TTColor vs TInteger", mach<TTColor>(clRed), mach<TInteger>(clRed), 2},
        {"nullptr", mach<TInteger>(5), nullptr, 2},
        // ordinal values
        {"TInteger 5 vs 7", mach<TInteger>(5), mach<TInteger>(7), -1},
        {"TInteger 7 vs 5", mach<TInteger>(7), mach<TInteger>(5), 1},
        {"TInteger -5 vs -5", mach<TInteger>(-5), mach<TInteger>(-5), 0},
        {"TLongint signed", mach<TLongint>(-1), mach<TLongint>(1), -1},
        {"TInt64 beyond 32 bits", mach<TInt64>(1LL << 40), mach<TInt64>((1LL << 40) + 1), -1},
        {"TByte unsigned", mach<TByte>(std::uint8_t{200}), mach<TByte>(std::uint8_t{100}), 1},
        {"TWord unsigned", mach<TWord>(std::uint16_t{40000}), mach<TWord>(std::uint16_t{1}), 1},
        {"TChar unsigned", mach<TChar>(u'ü'), mach<TChar>(u'a'), 1},
        {"TTColor signed", mach<TTColor>(TColor{-16777201}), mach<TTColor>(clBlack), -1},
        // strings: code units, case-sensitive, prefix is less
        {"a vs B", mach<TString>(std::string("a")), mach<TString>(std::string("B")), 1},
        {"ab vs abc", mach<TString>(std::string("ab")), mach<TString>(std::string("abc")), -1},
        {"equal", mach<TString>(std::string("für")), mach<TString>(std::string("für")), 0},
        {"empty vs a", mach<TString>(std::string()), mach<TString>(std::string("a")), -1},
        {"ü vs z", mach<TString>(std::string("ü")), mach<TString>(std::string("z")), 1},
        // U+FF21 lies above the surrogates of U+1F600 in UTF-16, below it in UTF-8
        {"BMP above surrogates", mach<TString>(std::string("\xEF\xBC\xA1")),
         mach<TString>(std::string("\xF0\x9F\x98\x80")), 1},
        {"supplementary vs BMP", mach<TString>(std::string("\xF0\x9F\x98\x80")),
         mach<TString>(std::string("\xEF\xBC\xA1")), -1},
        {"U+D7FF vs U+1F600", mach<TString>(std::string("\xED\x9F\xBF")),
         mach<TString>(std::string("\xF0\x9F\x98\x80")), -1},
        // Boolean: unequal is always 1
        {"false vs true", mach<TBoolean>(false), mach<TBoolean>(true), 1},
        {"true vs false", mach<TBoolean>(true), mach<TBoolean>(false), 1},
        {"true vs true", mach<TBoolean>(true), mach<TBoolean>(true), 0},
        // fractions, cross-multiplied in 64 bits
        {"1/2 vs 2/4", mach<TTBruch>(TBruch{1, 2}), mach<TTBruch>(TBruch{2, 4}), 0},
        {"1/3 vs 1/2", mach<TTBruch>(TBruch{1, 3}), mach<TTBruch>(TBruch{1, 2}), -1},
        {"-1/2 vs 1/3", mach<TTBruch>(TBruch{-1, 2}), mach<TTBruch>(TBruch{1, 3}), -1},
        {"large: n/(n-1) vs (n-1)/(n-2)", mach<TTBruch>(TBruch{maxInt, maxInt - 1}),
         mach<TTBruch>(TBruch{maxInt - 1, maxInt - 2}), -1},
        {"large: reversed", mach<TTBruch>(TBruch{maxInt - 1, maxInt - 2}),
         mach<TTBruch>(TBruch{maxInt, maxInt - 1}), 1},
        {"products beyond 32 bits: 65536/1 vs 65537/65536", mach<TTBruch>(TBruch{65536, 1}),
         mach<TTBruch>(TBruch{65537, 65536}), 1},
        {"products beyond 32 bits: 50000/1 vs 1/50000", mach<TTBruch>(TBruch{50000, 1}),
         mach<TTBruch>(TBruch{1, 50000}), 1},
        {"large: equal", mach<TTBruch>(TBruch{maxInt - 1, maxInt - 1}), mach<TTBruch>(TBruch{3, 3}), 0},
        // TExtended: the argument's tolerance; 0 means relative 1E-16
        {"x(1, 0.1) vs y(1.05, 0)", mach<TExtended>(1.0L, 0.1L), mach<TExtended>(1.05L, 0.0L), -1},
        {"y(1.05, 0) vs x(1, 0.1)", mach<TExtended>(1.05L, 0.0L), mach<TExtended>(1.0L, 0.1L), 0},
        {"1 vs 1+1E-17", mach<TExtended>(1.0L), mach<TExtended>(1.0L + 1e-17L), 0},
        {"1 vs 1+1E-15", mach<TExtended>(1.0L), mach<TExtended>(1.0L + 1e-15L), -1},
        {"1+1E-15 vs 1", mach<TExtended>(1.0L + 1e-15L), mach<TExtended>(1.0L), 1},
        {"1E20 vs 1E20+1000", mach<TExtended>(1e20L), mach<TExtended>(1e20L + 1000.0L), 0},
        {"0 vs 1E-17", mach<TExtended>(0.0L), mach<TExtended>(1e-17L), 0},
        // TReal: self's tolerance; 0 means relative 1E-12
        {"TReal x(1, 0.1) vs y(1.05, 0)", mach<TReal>(1.0, 0.1), mach<TReal>(1.05, 0.0), 0},
        {"TReal y(1.05, 0) vs x(1, 0.1)", mach<TReal>(1.05, 0.0), mach<TReal>(1.0, 0.1), 1},
        {"TReal 1 vs 1+1E-13", mach<TReal>(1.0), mach<TReal>(1.0 + 1e-13), 0},
        {"TReal 1 vs 1+1E-11", mach<TReal>(1.0), mach<TReal>(1.0 + 1e-11), -1},
        {"TReal 2 vs 1", mach<TReal>(2.0), mach<TReal>(1.0), 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The call goes through a, so a must not be null; b may be, as the nullptr row shows.
        EXPECT_EQ(f.a->compare(f.b.get()), f.erwartet);
    }
}

// Every wrapper once, with a value that is not its zero.
std::vector<Obj> jederWrapper()
{
    // The values also sit where a narrower or wrongly signed type would change them: -32769 is
    // just below 16 bits, -(2^40) needs 64 bits, and 255 and 65535 have their top bit set. The
    // tests that use this list rely on it to cover each class, so a new wrapper belongs here too.
    return {mach<TChar>(u'€'),
            mach<TString>(std::string("Größe")),
            mach<TInteger>(-32769),
            mach<TInt64>(-(1LL << 40)),
            mach<TByte>(std::uint8_t{255}),
            mach<TWord>(std::uint16_t{65535}),
            mach<TLongint>(std::numeric_limits<std::int32_t>::min()),
            mach<TReal>(0.1),
            mach<TExtended>(-0.1L),
            mach<TBoolean>(true),
            mach<TTColor>(clAqua),
            mach<TTBruch>(TBruch{-3, 7})};
}

TEST(BaseClssTest, CopyIsAnIndependentEqualObjectOfTheSameClass)
{
    for (const Obj& o : jederWrapper()) {
        SCOPED_TRACE(o->className());
        // The caller owns the raw pointer that copy returns, so it goes straight into a
        // unique_ptr.
        const std::unique_ptr<TBase> k(o->copy());
        ASSERT_NE(k, nullptr);
        EXPECT_NE(k.get(), o.get());
        EXPECT_STREQ(k->className(), o->className());
        // The dynamic type is checked as well as the name, because a subclass that does not
        // override copy could yield an object of its base class.
        EXPECT_EQ(typeid(*k), typeid(*o));
        // Compared both ways, because TExtended takes the tolerance from the argument and TReal
        // from the object itself.
        EXPECT_EQ(k->compare(o.get()), 0);
        EXPECT_EQ(o->compare(k.get()), 0);
    }
}

TEST(BaseClssTest, CopiesKeepTheTolerance)
{
    // TExtended compares with the argument's tolerance, TReal with its own.
    const TExtended x(2.5L, 1e-6L);
    const std::unique_ptr<TExtended> kx(x.copy());
    // The copy is passed as the argument because that is the side whose tolerance counts: 5e-7
    // lies within 1e-6, so the result is 0. The line after next is the counter-check: a copy
    // without a tolerance lets the same difference count and gives 1.
    EXPECT_EQ(TExtended(2.5L + 5e-7L).compare(kx.get()), 0);
    EXPECT_EQ(TExtended(2.5L + 5e-7L).compare(&x), 0);
    EXPECT_EQ(TExtended(2.5L + 5e-7L).compare(std::unique_ptr<TExtended>(TExtended(2.5L).copy()).get()), 1);

    const TReal r(2.5, 1e-6);
    const std::unique_ptr<TReal> kr(r.copy());
    const TReal nah(2.5 + 5e-7);
    // Here the copy has to be the object called, since TReal uses its own tolerance; nah carries
    // none that could hide a loss.
    EXPECT_EQ(kr->compare(&nah), 0);
}

TEST(BaseClssTest, ClassNamesCompareIgnoringCase)
{
    // Differs from TInteger in the spelling of its name alone. If the class check looked at letter
    // case or at the C++ type, comparing it with a TInteger would give 2 instead of 0.
    class TGross : public TInteger {
    public:
        const char* className() const override { return "TINTEGER"; }
    };
    const TGross g;
    const TInteger i(0);
    EXPECT_TRUE(gleicheKlasse(g, i));
    EXPECT_EQ(i.compare(&g), 0);
    // Both hold 0, so only the class names can tell them apart.
    EXPECT_FALSE(gleicheKlasse(i, TLongint(0)));
}

// ---------------------------------------------------------------------------
// Payloads in the value stream

class BaseClssStreamTest : public ::testing::Test {
protected:
    // Loading finds a class by the name in the stream, so the wrappers are registered once before
    // the first test of this suite.
    static void SetUpTestSuite() { registriereBasisKlassen(); }

    static std::vector<std::uint8_t> bytesVon(const TBase& o)
    {
        TWriter w;
        speichereObjekt(w, o);
        return w.bytes();
    }
    // Puts the class name, encoded by TWriter, in front of raw payload bytes. The tables therefore
    // spell out the payload alone, and it may be damaged or empty on purpose.
    static std::vector<std::uint8_t> mitName(const char* name, std::vector<std::uint8_t> payload)
    {
        TWriter w;
        w.writeString(name);
        std::vector<std::uint8_t> b = w.bytes();
        b.insert(b.end(), payload.begin(), payload.end());
        return b;
    }
    // Loads one object that is expected to fail and returns the kind of the error, with its
    // message in text if that is not null. Exceptions other than TStreamFehler are not caught
    // here.
    static TStreamFehlerArt fehlerBeimLaden(std::vector<std::uint8_t> daten, std::string* text = nullptr)
    {
        TReader r(std::move(daten));
        try {
            ladeObjekt(r);
        } catch (const TStreamFehler& e) {
            if (text != nullptr)
                *text = e.what();
            return e.art();
        }
        // ADD_FAILURE does not leave the function, so a value must still be returned;
        // schreibfehler is one that no row of the damage table expects.
        ADD_FAILURE() << "no TStreamFehler";
        return TStreamFehlerArt::schreibfehler;
    }
};

TEST_F(BaseClssStreamTest, EachWrapperWritesItsPayload)
{
    struct Fall {
        Obj o;
        std::vector<std::uint8_t> payload;
    };
    // Integers take the shortest form that holds them as signed values: after the first byte, 127
    // needs one byte, 128 two, -32769 four and 2^31 eight. That is why TByte 200 takes two and
    // TWord 40000 four. TReal and TExtended are given a tolerance of 0.5, yet their bytes hold the
    // value alone.
    const std::vector<Fall> faelle = {
        {mach<TChar>(u'x'), {0x06, 0x01, 'x'}},
        {mach<TChar>(u'ü'), {0x12, 0x01, 0x00, 0x00, 0x00, 0xFC, 0x00}},
        {mach<TString>(std::string("+")), {0x06, 0x01, '+'}},
        {mach<TInteger>(127), {0x02, 0x7F}},
        {mach<TInteger>(128), {0x03, 0x80, 0x00}},
        {mach<TInteger>(-32769), {0x04, 0xFF, 0x7F, 0xFF, 0xFF}},
        {mach<TInt64>(-1), {0x02, 0xFF}},
        {mach<TInt64>(1LL << 31), {0x13, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00}},
        {mach<TByte>(std::uint8_t{200}), {0x03, 0xC8, 0x00}},
        {mach<TWord>(std::uint16_t{40000}), {0x04, 0x40, 0x9C, 0x00, 0x00}},
        {mach<TLongint>(-2), {0x02, 0xFE}},
        {mach<TReal>(1.0, 0.5), {0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFF, 0x3F}},
        {mach<TExtended>(1.0L, 0.5L), {0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFF, 0x3F}},
        {mach<TBoolean>(true), {0x09}},
        {mach<TBoolean>(false), {0x08}},
        {mach<TTColor>(clRed), {0x03, 0xFF, 0x00}},
        {mach<TTBruch>(TBruch{-3, 400}), {0x02, 0xFD, 0x03, 0x90, 0x01}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.o->className());
        EXPECT_THAT(bytesVon(*f.o), ::testing::ElementsAreArray(mitName(f.o->className(), f.payload)));
    }
}

TEST_F(BaseClssStreamTest, EachWrapperSurvivesARoundTrip)
{
    // All objects go into one stream, one behind the other. A class that read too much or too
    // little would shift the start of the next object and break its loading.
    const std::vector<Obj> alle = jederWrapper();
    TWriter w;
    for (const Obj& o : alle)
        speichereObjekt(w, *o);
    TReader r(w.bytes());
    for (const Obj& o : alle) {
        SCOPED_TRACE(o->className());
        const std::unique_ptr<TBase> gelesen = ladeObjekt(r);
        EXPECT_EQ(typeid(*gelesen), typeid(*o));
        EXPECT_EQ(gelesen->compare(o.get()), 0);
        EXPECT_EQ(o->compare(gelesen.get()), 0);
    }
    // Catches bytes left over by the last object, which has no successor to stumble over them.
    EXPECT_TRUE(r.amEnde());
}

TEST_F(BaseClssStreamTest, LoadedFloatsHaveToleranceZero)
{
    TWriter w;
    // Both are saved with a tolerance of 0.1, wider than the 0.05 by which the values compared
    // below differ.
    speichereObjekt(w, TExtended(1.0L, 0.1L));
    speichereObjekt(w, TReal(1.0, 0.1));
    TReader r(w.bytes());
    const std::unique_ptr<TBase> e = ladeObjekt(r);
    const std::unique_ptr<TBase> d = ladeObjekt(r);
    // With the saved tolerance 0.1 both would compare 0.
    EXPECT_EQ(TExtended(1.05L).compare(e.get()), 1);
    // The loaded TReal is the object called and the loaded TExtended above is the argument, so in
    // each case it is the loaded tolerance that decides.
    EXPECT_EQ(d->compare(std::make_unique<TReal>(1.05).get()), -1);
}

TEST_F(BaseClssStreamTest, NarrowWrappersKeepTheLowBitsAndTRealRounds)
{
    struct Fall {
        const char* klasse;
        std::int32_t gelesen;
        Obj erwartet;
    };
    // The low bits remain: 300 - 256 = 44 and 70000 - 65536 = 4464, while -1 has all bits set and
    // gives 255 or 65535.
    const std::vector<Fall> ganz = {
        {"TByte", 300, mach<TByte>(std::uint8_t{44})},
        {"TByte", -1, mach<TByte>(std::uint8_t{255})},
        {"TWord", 70000, mach<TWord>(std::uint16_t{4464})},
        {"TWord", -1, mach<TWord>(std::uint16_t{65535})},
    };
    for (const Fall& f : ganz) {
        SCOPED_TRACE(::testing::Message() << f.klasse << " " << f.gelesen);
        TWriter w;
        // The stream is put together by hand, because a TByte or TWord object could not hold the
        // out-of-range number to be saved.
        w.writeString(f.klasse);
        w.writeInteger(f.gelesen);
        TReader r(w.bytes());
        EXPECT_EQ(ladeObjekt(r)->compare(f.erwartet.get()), 0);
    }

    TWriter w;
    w.writeString("TReal");
    w.writeFloat(0.1L);
    w.writeString("TExtended");
    w.writeFloat(0.1L);
    TReader r(w.bytes());
    const std::unique_ptr<TBase> real = ladeObjekt(r);
    const std::unique_ptr<TBase> ext = ladeObjekt(r);
    // The values are compared directly, because compare would hide the rounding: 0.1 as a double
    // differs from 0.1L by a relative 5.6E-17 at most, below the tolerance of either class.
    EXPECT_EQ(dynamic_cast<const TReal&>(*real).getValue(), 0.1);
    EXPECT_EQ(dynamic_cast<const TExtended&>(*ext).getValue(), 0.1L);
}

TEST_F(BaseClssStreamTest, DamagedObjectsEndWithTheirError)
{
    struct Fall {
        const char* name;
        std::vector<std::uint8_t> daten;
        TStreamFehlerArt art;
        const char* text;
    };
    TWriter bruch;
    speichereObjekt(bruch, TTBruch(TBruch{1, 2}));
    std::vector<std::uint8_t> halberBruch = bruch.bytes();
    // Without its last byte the numerator is still complete and the denominator breaks off, so the
    // error arises in the middle of the payload.
    halberBruch.pop_back();

    // The lookup by name respects letter case, unlike gleicheKlasse, so TSTRING is not found.
    // TBase is found but refused with an error of its own, which keeps a known class that cannot
    // be loaded apart from an unknown one.
    const std::vector<Fall> faelle = {
        {"unknown class", mitName("TFoo", {0x02, 0x01}), TStreamFehlerArt::klasseNichtGefunden,
         "Klasse TFoo nicht gefunden"},
        {"other letter case", mitName("TSTRING", {0x06, 0x01, 'a'}), TStreamFehlerArt::klasseNichtGefunden,
         "Klasse TSTRING nicht gefunden"},
        {"the root class", mitName("TBase", {}), TStreamFehlerArt::klasseNichtLadbar,
         "Klasse TBase kann nicht aus einer Datei geladen werden"},
        {"payload of another kind", mitName("TInteger", {0x06, 0x01, '1'}), TStreamFehlerArt::ungueltigerWert,
         "Ungültiger Eigenschaftswert"},
        {"class name not a string", {0x02, 0x01}, TStreamFehlerArt::ungueltigerWert, "Ungültiger Eigenschaftswert"},
        {"truncated fraction", halberBruch, TStreamFehlerArt::lesefehler, "Stream-Lesefehler"},
        {"nothing", {}, TStreamFehlerArt::lesefehler, "Stream-Lesefehler"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string text;
        EXPECT_EQ(fehlerBeimLaden(f.daten, &text), f.art);
        EXPECT_EQ(text, f.text);
    }
}

TEST_F(BaseClssStreamTest, RegisteringTwiceChangesNothing)
{
    // The suite has already registered the classes once, so this is at least the second time.
    registriereBasisKlassen();
    for (const char* name : {"TBase", "TChar", "TString", "TInteger", "TInt64", "TByte", "TWord", "TLongint",
                             "TReal", "TExtended", "TBoolean", "TTColor", "TTBruch"}) {
        SCOPED_TRACE(name);
        const TKlassenInfo* k = findeKlasse(name);
        ASSERT_NE(k, nullptr);
        EXPECT_STREQ(k->name, name);
        // TBase is the root and cannot be loaded, so it is neither checked for an ancestor nor
        // asked for an empty object.
        if (std::string(name) != "TBase") {
            // Compares addresses: the ancestor must be the very class record of TBase, not an
            // equal one.
            EXPECT_EQ(k->vorfahr, &TBase::klasse);
            const std::unique_ptr<TBase> leer(k->erzeugeLeer());
            EXPECT_STREQ(leer->className(), name);
        }
    }
}

// ---------------------------------------------------------------------------

TEST(BaseClssTest, TCharPaintsItsCharacterAtThePoint)
{
    // The platform has to be chosen before the QGuiApplication is constructed. A value already set
    // in the environment is kept; otherwise the offscreen platform lets the test run without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Text needs a QGuiApplication; this test makes one for itself unless
    // the process already has one.
    static int argc = 1;
    // Static, because QGuiApplication keeps referring to argc and argv for as long as it exists.
    // The array is writable since argv takes char*, not const char*.
    static char name[] = "test_core";
    static char* argv[] = {name, nullptr};
    // Stays empty if an application already exists. Declared before the image, so that it is
    // destroyed after it.
    std::optional<QGuiApplication> app;
    if (QGuiApplication::instance() == nullptr)
        app.emplace(argc, argv);

    TImage bild(60, 40);
    bild.clear(clWhite);
    // Red and not bold are the opposite of what is expected afterwards, so the checks below can
    // only hold if paintValue itself sets the font.
    bild.canvas.font.color = clRed;
    bild.canvas.font.bold = false;
    TChar(u'W').paintValue(bild, 20, 10);

    EXPECT_TRUE(bild.canvas.font.bold);
    EXPECT_EQ(bild.canvas.font.color, clBlack);
    EXPECT_EQ(bild.canvas.font.size, 8);
    int schwarz = 0;
    // Each pixel that is no longer white must lie at or to the right of x = 20 and at or below y =
    // 10: the point given is the upper-left corner of the character, not its baseline.
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const TColor p = bild.canvas.pixel(x, y);
            if (p != clWhite) {
                EXPECT_GE(x, 20);
                EXPECT_GE(y, 10);
                // black, possibly smoothed at the edges: grey, never red
                EXPECT_EQ(farbeRot(p), farbeBlau(p));
                EXPECT_EQ(farbeGruen(p), farbeBlau(p));
                schwarz += p == clBlack ? 1 : 0;
            }
        }
    }
    // The loop alone would also pass on an image left white, so some fully black pixels are
    // required.
    EXPECT_GT(schwarz, 10);
}

// ---------------------------------------------------------------------------
// An operation that a class does not override ends the program with a
// failure status, after the message.

class TNurName : public TBase {
public:
    // Overrides the name and nothing else, so that saveValue, loadValue, compare and copy reach
    // TBase. TInteger has its own versions of these and serves below for the operations it lacks.
    const char* className() const override { return "TNurName"; }
};

TEST(BaseClssDeathTest, AnUnoverriddenOperationStopsWithFailure)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    TNurName n;
    const TInteger i(1);
    TWriter w;
    // The bytes form a valid integer, so a failure in loadValue cannot come from the data.
    TReader r(std::vector<std::uint8_t>{0x02, 0x01});
    TImage bild;
    // The operation is both the label of the row and the method name expected in the message, so
    // it must match the spelling in TBase.
    struct Fall {
        const char* operation;
        std::function<void()> aufruf;
    };
    // The name compare stands twice because the overload with a tolerance is an operation of its
    // own: TInteger overrides the plain one but not that one.
    const std::vector<Fall> faelle = {
        {"writeValue", [&] { i.writeValue(); }},
        {"saveValue", [&] { n.saveValue(w); }},
        {"loadValue", [&] { n.loadValue(r); }},
        {"compare", [&] { n.compare(&i); }},
        {"compare", [&] { i.compare(&i, 0.5L); }},
        {"copy", [&] { delete n.copy(); }},
        {"paintValue", [&] { i.paintValue(bild, 0, 0); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.operation);
        // Each call runs in a child process, so the loop goes on after the exit. The child must
        // exit normally with EXIT_FAILURE, as ending by a signal would not match, and its stderr
        // must contain the message. The text is a regular expression, hence the escaped dot.
        EXPECT_EXIT(mitMeldungAufStderr(f.aufruf), ::testing::ExitedWithCode(EXIT_FAILURE),
                    std::string("Meldung: TBase\\.") + f.operation
                        + " wurde nicht überschrieben - das Programm wird daher abgebrochen");
    }
}

} // namespace

}  // namespace test_baseClssTest
