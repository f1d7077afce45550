/*
 * Registers a three-level chain of classes and a second leaf, then checks what the registry finds.
 * Registering a leaf follows the parent pointers, so the classes above it become known by name
 * too. The lookups compare addresses, which shows that the registry hands out the registered
 * objects themselves. Loading asks for more than a lookup: a class without a function that creates
 * an object is found, yet refused with an error of its own kind.
 */
#include "platform/classregistry.h"

#include "platform/valuestream.h"

#include <gtest/gtest.h>

namespace test_classregistryTest {

namespace {

// A small chain of classes that only this test registers. The registry
// never calls erzeugeLeer itself, so a stand-in is enough here.
TBase* keinObjekt()
{
    return nullptr;
}

constinit const TKlassenInfo wurzel{"TRegTestWurzel", nullptr, nullptr};
constinit const TKlassenInfo mitte{"TRegTestMitte", &wurzel, nullptr};
// The non-null function is what makes this class loadable; wurzel and mitte carry none.
constinit const TKlassenInfo blatt{"TRegTestBlatt", &mitte, &keinObjekt};
constinit const TKlassenInfo zweig{"TRegTestZweig", &mitte, &keinObjekt};

TEST(ClassRegistryTest, RegisteringAClassRegistersItsAncestorsOnce)
{
    // Has to come before blatt is registered, because that makes mitte known as well.
    EXPECT_EQ(findeKlasse("TRegTestMitte"), nullptr);
    registriereKlasse(blatt);
    EXPECT_EQ(findeKlasse("TRegTestBlatt"), &blatt);
    EXPECT_EQ(findeKlasse("TRegTestMitte"), &mitte);
    EXPECT_EQ(findeKlasse("TRegTestWurzel"), &wurzel);

    // Again, and a sibling sharing the ancestors: nothing changes for them.
    registriereKlasse(blatt);
    registriereKlasse(zweig);
    EXPECT_EQ(findeKlasse("TRegTestBlatt"), &blatt);
    EXPECT_EQ(findeKlasse("TRegTestZweig"), &zweig);
    EXPECT_EQ(findeKlasse("TRegTestMitte"), &mitte);
}

TEST(ClassRegistryTest, LookupIsExactAndRefusesClassesThatCannotLoad)
{
    registriereKlasse(blatt);
    EXPECT_EQ(&klasseZumLaden("TRegTestBlatt"), &blatt);
    EXPECT_EQ(findeKlasse("tregtestblatt"), nullptr);
    EXPECT_EQ(findeKlasse(""), nullptr);

    struct Fall {
        const char* name;
        TStreamFehlerArt art;
        const char* text;
    };
    const Fall faelle[] = {
        {"TRegTestFehlt", TStreamFehlerArt::klasseNichtGefunden, "Klasse TRegTestFehlt nicht gefunden"},
        {"TREGTESTBLATT", TStreamFehlerArt::klasseNichtGefunden, "Klasse TREGTESTBLATT nicht gefunden"},
        {"TRegTestMitte", TStreamFehlerArt::klasseNichtLadbar,
         "Klasse TRegTestMitte kann nicht aus einer Datei geladen werden"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        try {
            klasseZumLaden(f.name);
            // Reached only when klasseZumLaden returns instead of throwing, which would otherwise
            // pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const TStreamFehler& e) {
            EXPECT_EQ(e.art(), f.art);
            EXPECT_STREQ(e.what(), f.text);
        }
    }
}

} // namespace

}  // namespace test_classregistryTest
