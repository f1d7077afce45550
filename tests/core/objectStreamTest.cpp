// Lists and binary trees in files: the byte form, round trips, and damaged
// files, which must end the load with their error and lose nothing.

#include "core/baseClss.h"
#include "core/listClss.h"
#include "core/treeclss.h"
#include "platform/valuestream.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace test_objectStreamTest {

namespace {

using Bytes = std::vector<std::uint8_t>;
using ::testing::ElementsAreArray;

// A data object whose payload holds a list, written in place.
class TKnotenMitListe : public TBase {
public:
    // Only declared here; the definition follows erzeugeKnotenMitListe, whose address it holds.
    static const TKlassenInfo klasse;
    TKnotenMitListe() = default;
    explicit TKnotenMitListe(std::string n) : name(std::move(n)) {}
    const char* className() const override { return klasse.name; }
    // Writes the name, then the count and elements of kinder. loadValue must read in the same
    // order, because the bytes carry no field names. With name "a" and one TInteger 5, the payload
    // is 06 01 'a', 02 01, then the element's class name and 02 05.
    void saveValue(TWriter& w) const override
    {
        w.writeString(name);
        kinder.saveNodes(w);
    }
    void loadValue(TReader& r) override
    {
        name = r.readString();
        // An element of kinder can be a TKnotenMitListe again, so this call recurses as deep as
        // the file nests its lists.
        kinder.loadNodes(r);
    }
    using TBase::compare;
    // 0 means equal. A null pointer or an object of another class makes the cast null and gives 2,
    // as does another name; otherwise the nested lists decide.
    int compare(const TBase* tb) const override
    {
        const auto* o = dynamic_cast<const TKnotenMitListe*>(tb);
        if (o == nullptr || o->name != name)
            return 2;
        return kinder.compare(&o->kinder);
    }
    // The caller owns the result. The constructor takes only the name, so the list is filled
    // afterwards through copyNodes.
    TKnotenMitListe* copy() const override
    {
        auto* k = new TKnotenMitListe(name);
        kinder.copyNodes(k->kinder);
        return k;
    }

    std::string name;
    TListe kinder;
};

// Makes the blank object that loadValue then fills; the class entry below holds this function's
// address.
TBase* erzeugeKnotenMitListe()
{
    return new TKnotenMitListe();
}

// constinit demands constant initialisation, so the entry is complete before any dynamic
// initialiser runs. className() returns the name from here, so the name the class reports and the
// registered one cannot drift apart.
constinit const TKlassenInfo TKnotenMitListe::klasse{"TKnotenMitListe", &TBase::klasse, &erzeugeKnotenMitListe};

// Counts its living objects, so that a failed load shows it freed what it read.
class TGezaehlt : public TBase {
public:
    static const TKlassenInfo klasse;
    TGezaehlt() { ++anzahl; }
    ~TGezaehlt() override { --anzahl; }
    const char* className() const override { return klasse.name; }
    void saveValue(TWriter& w) const override { w.writeInteger(wert); }
    void loadValue(TReader& r) override { wert = r.readInteger(); }
    using TBase::compare;
    // A null pointer or another class also gives 2, since the cast then yields null.
    int compare(const TBase* tb) const override
    {
        const auto* o = dynamic_cast<const TGezaehlt*>(tb);
        return o != nullptr && o->wert == wert ? 0 : 2;
    }
    TGezaehlt* copy() const override
    {
        // Goes through the default constructor so that the copy is counted. A compiler-generated
        // copy constructor would leave anzahl alone, and the destructor would later count down
        // once too often.
        auto* g = new TGezaehlt();
        g->wert = wert;
        return g;
    }

    // Shared by all tests of the process, so a test compares it with a value taken beforehand, not
    // with 0.
    static inline int anzahl = 0;
    std::int32_t wert = 0;
};

TBase* erzeugeGezaehlt()
{
    return new TGezaehlt();
}

constinit const TKlassenInfo TGezaehlt::klasse{"TGezaehlt", &TBase::klasse, &erzeugeGezaehlt};

// Short string: tag 6, length, characters.
Bytes kurz(const std::string& s)
{
    // The length takes a single byte, so s may have at most 255 bytes. "ab" becomes 06 02 61 62.
    Bytes b{0x06, static_cast<std::uint8_t>(s.size())};
    for (char c : s)
        b.push_back(static_cast<std::uint8_t>(c));
    return b;
}

// Takes a by value and appends to that copy, so a chain of + leaves named operands such as eins
// and plus unchanged for the next case.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ObjectStreamTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. A load looks up classes by the name in the
    // file, so an element class missing here would end it with "Klasse ... nicht gefunden".
    static void SetUpTestSuite()
    {
        registriereBasisKlassen();
        registriereListenKlassen();
        registriereBaumKlassen();
        registriereKlasse(TKnotenMitListe::klasse);
        registriereKlasse(TGezaehlt::klasse);
    }

    // Only builds the path and creates nothing, so a name that no test has written stands for a
    // missing file.
    std::string pfad(const char* name) const { return verzeichnis.filePath(name).toStdString(); }

    // A file that cannot be opened gives empty Bytes, just like an empty file, so callers check
    // the result of save first.
    static Bytes lies(const std::string& datei)
    {
        std::ifstream f(datei, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }

    static void schreibe(const std::string& datei, const Bytes& b)
    {
        // trunc drops the bytes of the case before, so a shorter case keeps no old tail. The
        // stream closes when the function returns, so the bytes are in the file before the caller
        // loads it.
        std::ofstream f(datei, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }

    Bytes gespeichert(const TListe& l)
    {
        const std::string datei = pfad("liste.dat");
        std::string fehler;
        // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot stand in a
        // function that returns Bytes.
        EXPECT_TRUE(l.save(datei, fehler)) << fehler;
        return lies(datei);
    }

    Bytes gespeichert(const TBinTree& t)
    {
        const std::string datei = pfad("baum.dat");
        std::string fehler;
        EXPECT_TRUE(t.save(datei, fehler)) << fehler;
        return lies(datei);
    }

    // GoogleTest builds a new fixture for each test, so each gets its own empty directory, which
    // is removed with its files when the fixture is destroyed.
    QTemporaryDir verzeichnis;
};

TBinTreeNode* blatt(TBase* wert)
{
    // A node without subtrees; in a file both its flags are 08.
    return new TBinTreeNode(wert);
}

// A list holding something, to see that a failed load keeps it.
std::unique_ptr<TListe> alteListe(TListe::Word max = 65535)
{
    // max is the list's element limit and must be at least 2, or the two old elements would not
    // fit.
    auto l = std::make_unique<TListe>(max);
    l->insertLast(new TString("alt"));
    l->insertLast(new TInteger(1));
    return l;
}

// ---------------------------------------------------------------------------
// The byte form

TEST_F(ObjectStreamTest, ListsAndTreesHaveTheirByteForm)
{
    TListe leer;
    TListe ab;
    ab.insertLast(new TString("ab"));
    TListe verschachtelt;
    auto* k = new TKnotenMitListe("a");
    k->kinder.insertLast(new TInteger(5));
    verschachtelt.insertLast(k);

    TBinTree plus;
    plus.root = blatt(new TString("+"));
    TBinTree summe;
    // The constructor takes left, value, right, but the file holds the value first, then the two
    // flags, then the left and the right subtree: "+" 09 09, "1" 08 08, 2 08 08.
    summe.root = new TBinTreeNode(blatt(new TString("1")), new TString("+"), blatt(new TInteger(2)));
    TBinTree nurRechts;
    nurRechts.root = new TBinTreeNode(nullptr, new TString("-"), blatt(new TBoolean(true)));

    struct Fall {
        const char* name;
        Bytes ist;
        Bytes soll;
    };
    // Tag 02 starts a one-byte integer. 08 and 09 are false and true, both for the payload of a
    // TBoolean and for a node's two flags, which say whether a left and a right subtree follow. An
    // empty list still writes its count 0, while an empty tree writes nothing. The calls of
    // gespeichert overwrite one file per kind, which does no harm because each returns its bytes
    // before the next one saves.
    const std::vector<Fall> faelle = {
        {"empty list", gespeichert(leer), {0x02, 0x00}},
        {"one TString", gespeichert(ab), Bytes{0x02, 0x01} + kurz("TString") + kurz("ab")},
        {"nested list in place, without a class name",
         gespeichert(verschachtelt),
         Bytes{0x02, 0x01} + kurz("TKnotenMitListe") + kurz("a") + Bytes{0x02, 0x01} + kurz("TInteger") + Bytes{0x02, 0x05}},
        {"empty tree", gespeichert(TBinTree()), {}},
        {"one-node tree", gespeichert(plus), kurz("TString") + kurz("+") + Bytes{0x08, 0x08}},
        {"tree in preorder", gespeichert(summe),
         kurz("TString") + kurz("+") + Bytes{0x09, 0x09} + kurz("TString") + kurz("1") + Bytes{0x08, 0x08}
             + kurz("TInteger") + Bytes{0x02, 0x02, 0x08, 0x08}},
        {"right subtree only", gespeichert(nurRechts),
         kurz("TString") + kurz("-") + Bytes{0x08, 0x09} + kurz("TBoolean") + Bytes{0x09, 0x08, 0x08}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_THAT(f.ist, ElementsAreArray(f.soll));
    }

    TListe zweihundert;
    for (int i = 0; i < 200; ++i)
        zweihundert.insertLast(new TInteger(i));
    const Bytes b = gespeichert(zweihundert);
    // Must stop the test here, since the next line reads up to begin() + 3.
    ASSERT_GE(b.size(), 3u);
    // 200 is above 127, the most a signed byte holds, so the count takes tag 03 and two bytes, low
    // byte first: C8 00.
    EXPECT_THAT(Bytes(b.begin(), b.begin() + 3), ElementsAreArray({0x03, 0xC8, 0x00}));
}

TEST_F(ObjectStreamTest, SavingKeepsTheCursor)
{
    TListe l;
    l.insertLast(new TInteger(1));
    l.insertLast(new TInteger(2));
    // Positions count from 0, so this is the second element; a save that went back to the start
    // would show as 0.
    l.gotoN(1);
    gespeichert(l);
    EXPECT_EQ(l.currentPos(), 1);
}

// ---------------------------------------------------------------------------
// Round trips

TEST_F(ObjectStreamTest, EveryValueClassSurvivesARoundTrip)
{
    TListe l;
    l.insertLast(new TChar(u'x'));
    l.insertLast(new TChar(u'ß'));
    for (const char* s : {"", "ab", "für", "ü", "Lösungsweg: x² + 1"})
        l.insertLast(new TString(s));
    // 300 characters do not fit the one-byte length of a short string, so this value needs another
    // form.
    l.insertLast(new TString(std::string(300, 'a')));
    // The values lie at or just past the limits of one, two and four bytes: 127 and 128, -129,
    // 32768 and -32769, then both ends of 32 bits. The lowest is written as a difference because
    // 2147483648 is no int, and the braces would then mix types.
    for (std::int32_t i : {0, 127, 128, -129, 32768, -32769, 2147483647, -2147483647 - 1})
        l.insertLast(new TInteger(i));
    // -1 would fit a small integer, 2^31 is one more than 32 bits can hold, and -2^40 lies far
    // outside them.
    for (std::int64_t i : {std::int64_t{-1}, std::int64_t{1} << 31, -(std::int64_t{1} << 40)})
        l.insertLast(new TInt64(i));
    l.insertLast(new TByte(255));
    l.insertLast(new TWord(65535));
    l.insertLast(new TLongint(-7));
    l.insertLast(new TReal(0.1));
    l.insertLast(new TExtended(1.0L / 3.0L));
    // Far below the smallest double, about 4.9E-324, so a detour through double would turn it into
    // 0.
    l.insertLast(new TExtended(-1.5E-4000L));
    l.insertLast(new TBoolean(true));
    l.insertLast(new TBoolean(false));
    l.insertLast(new TTColor(clRed));
    l.insertLast(new TTBruch(TBruch{-3, 4}));

    const std::string datei = pfad("werte.dat");
    std::string fehler;
    ASSERT_TRUE(l.save(datei, fehler)) << fehler;
    TListe gelesen;
    ASSERT_TRUE(gelesen.load(datei, fehler)) << fehler;
    EXPECT_EQ(fehler, "");
    EXPECT_EQ(gelesen.currentPos(), 0);
    EXPECT_EQ(gelesen.count(), l.count());
    EXPECT_EQ(gelesen.compare(&l), 0);
    for (int i = 0; i < l.count(); ++i) {
        SCOPED_TRACE(i);
        // The class is checked beside the value, so a number that came back as another number
        // class shows by its name.
        EXPECT_STREQ(gelesen.getElemN(i)->className(), l.getElemN(i)->className());
        // Here the original compares itself with the loaded element; the check of the whole lists
        // above asks the other way round.
        EXPECT_EQ(l.getElem()->compare(gelesen.getElem()), 0);
    }
}

TEST_F(ObjectStreamTest, NestedListsAndSortedListsSurviveARoundTrip)
{
    TListe l;
    // Gives three levels of lists: l holds aussen, aussen holds innen, and innen holds the values.
    // An integer follows innen, so reading must go on at the right byte after an inner list ends.
    auto* aussen = new TKnotenMitListe("außen");
    auto* innen = new TKnotenMitListe("innen");
    innen->kinder.insertLast(new TExtended(2.5L));
    innen->kinder.insertLast(new TString("blatt"));
    aussen->kinder.insertLast(innen);
    aussen->kinder.insertLast(new TInteger(3));
    l.insertLast(aussen);
    l.insertLast(new TKnotenMitListe("leer"));

    const std::string datei = pfad("graph.dat");
    std::string fehler;
    ASSERT_TRUE(l.save(datei, fehler)) << fehler;
    TListe gelesen;
    ASSERT_TRUE(gelesen.load(datei, fehler)) << fehler;
    EXPECT_EQ(gelesen.compare(&l), 0);

    // a sorted list reads its elements in file order, without ordering them
    TListe unsortiert;
    // 3, 1, 2 neither rises nor falls, so a load that sorted in either direction would show.
    for (int w : {3, 1, 2})
        unsortiert.insertLast(new TInteger(w));
    ASSERT_TRUE(unsortiert.save(datei, fehler));
    TSortListe sortiert;
    ASSERT_TRUE(sortiert.load(datei, fehler));
    std::vector<int> werte;
    for (sortiert.reset(); !sortiert.endpos(); sortiert.advance())
        werte.push_back(dynamic_cast<TInteger&>(*sortiert.getElem()).getValue());
    EXPECT_THAT(werte, ::testing::ElementsAre(3, 1, 2));
}

TEST_F(ObjectStreamTest, TreesSurviveARoundTripAndAnEmptyTreeStaysEmpty)
{
    TBinTree t;
    // The node "*" has only a left subtree, a shape the byte form test does not cover; its flags
    // are 09 08.
    t.root = new TBinTreeNode(new TBinTreeNode(blatt(new TExtended(1.5L)), new TString("*"), nullptr),
                              new TString("+"), blatt(new TTBruch(TBruch{1, 3})));
    const std::string datei = pfad("baum.dat");
    std::string fehler;
    ASSERT_TRUE(t.save(datei, fehler)) << fehler;
    TBinTree gelesen;
    gelesen.root = blatt(new TString("vorher"));   // replaced by what the file holds
    ASSERT_TRUE(gelesen.load(datei, fehler)) << fehler;
    EXPECT_EQ(gelesen.compare(&t), 0);

    ASSERT_TRUE(TBinTree().save(datei, fehler));
    EXPECT_TRUE(lies(datei).empty());
    // gelesen still holds the tree loaded above, so the empty file must clear it and not just
    // leave it as it is.
    ASSERT_TRUE(gelesen.load(datei, fehler)) << fehler;
    EXPECT_TRUE(gelesen.empty());
}

// ---------------------------------------------------------------------------
// Damaged files: the load ends with its error and the old content stays.

TEST_F(ObjectStreamTest, ATruncatedListFileLosesNothing)
{
    TListe quelle;
    quelle.insertLast(new TString("ab"));
    auto* g = new TGezaehlt();
    // 300 needs more than one byte, so a cut can also fall inside the number.
    g->wert = 300;
    quelle.insertLast(g);
    auto* k = new TKnotenMitListe("k");
    k->kinder.insertLast(new TExtended(1.5L));
    // Its bytes are the last in the file. Cuts there strike when g is complete and k is half read,
    // so both the finished and the unfinished objects have to be freed.
    auto* g2 = new TGezaehlt();
    g2->wert = -1;
    k->kinder.insertLast(g2);
    quelle.insertLast(k);
    const Bytes voll = gespeichert(quelle);

    // Taken after quelle is built, so it includes g and g2, which live on through the loop.
    // alteListe holds no TGezaehlt and does not disturb the count.
    const int lebend = TGezaehlt::anzahl;
    const std::string datei = pfad("kurz.dat");
    // n = 0 belongs here, because even an empty list writes a count and an empty file is therefore
    // an error. The full length is left out, since that file loads.
    for (std::size_t n = 0; n < voll.size(); ++n) {
        SCOPED_TRACE(n);
        schreibe(datei, Bytes(voll.begin(), voll.begin() + static_cast<std::ptrdiff_t>(n)));
        auto l = alteListe();
        std::unique_ptr<TListe> vorher(l->copy());
        std::string fehler;
        EXPECT_FALSE(l->load(datei, fehler));
        // The text is the same wherever the cut falls: in the count, a class name, a payload or
        // the nested list.
        EXPECT_EQ(fehler, "Stream-Lesefehler");
        EXPECT_EQ(l->compare(vorher.get()), 0);
        EXPECT_EQ(TGezaehlt::anzahl, lebend);   // what was read is freed
    }
}

TEST_F(ObjectStreamTest, ATruncatedTreeFileLosesNothing)
{
    TBinTree quelle;
    // The flags announce what follows, 09 09 at the root and 08 09 at "-", so a shortened file
    // stops while something announced is still due and cannot pass for a smaller tree.
    quelle.root = new TBinTreeNode(blatt(new TString("x")), new TString("+"),
                                   new TBinTreeNode(nullptr, new TString("-"), blatt(new TInteger(7))));
    const Bytes voll = gespeichert(quelle);
    const std::string datei = pfad("kurz.dat");
    // n = 0 is the empty file of an empty tree
    for (std::size_t n = 1; n < voll.size(); ++n) {
        SCOPED_TRACE(n);
        schreibe(datei, Bytes(voll.begin(), voll.begin() + static_cast<std::ptrdiff_t>(n)));
        TBinTree t;
        t.root = blatt(new TString("alt"));
        std::unique_ptr<TBinTree> vorher(t.copy());
        std::string fehler;
        EXPECT_FALSE(t.load(datei, fehler));
        EXPECT_EQ(fehler, "Stream-Lesefehler");
        EXPECT_EQ(t.compare(vorher.get()), 0);
    }
}

TEST_F(ObjectStreamTest, DamagedListFilesEndWithTheirError)
{
    // The start of a list file with one element; in the nested case it also starts the inner list.
    const Bytes eins{0x02, 0x01};
    struct Fall {
        const char* name;
        Bytes daten;
        TListe::Word max;
        std::string fehler;
    };
    // The limit cases show that the count is checked before any element is read: 70000 (04 70 11
    // 01 00, low byte first) has no elements behind it, and the count 4 against a maximum of 3 has
    // only one, yet both end with the limit's error and not with a read error. A class that is
    // registered but cannot be loaded has another message than an unknown one. Errors inside a
    // nested list come out of the outer load unchanged.
    const std::vector<Fall> faelle = {
        {"count as a float", Bytes{0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}, 65535, "Ungültiger Eigenschaftswert"},
        {"class name as an integer", eins + Bytes{0x02, 0x07}, 65535, "Ungültiger Eigenschaftswert"},
        {"payload of another kind", eins + kurz("TInteger") + kurz("5"), 65535, "Ungültiger Eigenschaftswert"},
        {"unknown tag", eins + Bytes{0x07}, 65535, "Ungültiger Eigenschaftswert"},
        {"unknown class", eins + kurz("TGibtsNicht") + Bytes{0x02, 0x01}, 65535, "Klasse TGibtsNicht nicht gefunden"},
        {"class name in other letter case", eins + kurz("TSTRING") + kurz("a"), 65535,
         "Klasse TSTRING nicht gefunden"},
        {"the root class", eins + kurz("TBase"), 65535, "Klasse TBase kann nicht aus einer Datei geladen werden"},
        {"a list as element", eins + kurz("TListe") + Bytes{0x02, 0x00}, 65535,
         "Klasse TListe kann nicht aus einer Datei geladen werden"},
        {"a sorted list as element", eins + kurz("TSortListe") + Bytes{0x02, 0x00}, 65535,
         "Klasse TSortListe kann nicht aus einer Datei geladen werden"},
        {"a sortable list as element", eins + kurz("TSortableListe") + Bytes{0x02, 0x00}, 65535,
         "Klasse TSortableListe kann nicht aus einer Datei geladen werden"},
        {"a tree as element", eins + kurz("TBinTree"), 65535,
         "Klasse TBinTree kann nicht aus einer Datei geladen werden"},
        {"negative count", Bytes{0x02, 0xFF}, 65535, "Ungültiger Eigenschaftswert"},
        {"count beyond 16 bits", Bytes{0x04, 0x70, 0x11, 0x01, 0x00}, 65535,
         "Es können nicht mehr als 65535 Elemente in eine Liste eingefügt werden."},
        {"count beyond the list's maximum", Bytes{0x02, 0x04} + kurz("TInteger") + Bytes{0x02, 0x01}, 3,
         "Es können nicht mehr als 3 Elemente in eine Liste eingefügt werden."},
        {"damaged nested list", eins + kurz("TKnotenMitListe") + kurz("k") + Bytes{0x02, 0xFE}, 65535,
         "Ungültiger Eigenschaftswert"},
        {"unknown class in a nested list",
         eins + kurz("TKnotenMitListe") + kurz("k") + eins + kurz("TFremd"), 65535, "Klasse TFremd nicht gefunden"},
    };
    const std::string datei = pfad("kaputt.dat");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        schreibe(datei, f.daten);
        auto l = alteListe(f.max);
        l->gotoN(1);
        std::unique_ptr<TListe> vorher(l->copy());
        std::string fehler;
        EXPECT_FALSE(l->load(datei, fehler));
        EXPECT_EQ(fehler, f.fehler);
        EXPECT_EQ(l->compare(vorher.get()), 0);
        // rfind from position 0 can only match at the start, so this asks whether the text begins
        // with "Es können". The two limit cases expect error number 1, the others 0.
        EXPECT_EQ(l->getErrorNumber(), f.fehler.rfind("Es können", 0) == 0 ? 1 : 0);
    }
}

// A tree file of n nodes "+", each the left child of the one before.
Bytes linkeKette(int n)
{
    const Bytes plus = kurz("TString") + kurz("+");
    Bytes b;
    for (int i = 0; i < n; ++i) {
        b.insert(b.end(), plus.begin(), plus.end());
        // The left flag is 09 for all nodes but the last, and the right one below is always 08, so
        // preorder is simply one node after the other. n = 2 gives "+" 09 08 "+" 08 08.
        b.push_back(i + 1 < n ? 0x09 : 0x08);
        b.push_back(0x08);
    }
    return b;
}

TEST_F(ObjectStreamTest, DamagedTreeFilesEndWithTheirError)
{
    const Bytes plus = kurz("TString") + kurz("+");
    struct Fall {
        const char* name;
        Bytes daten;
        std::string fehler;
    };
    // The integer 1 does not pass for a true flag. An announced subtree that is missing at the end
    // of the file gives the same error as a cut file. The list is not const because the chain that
    // is too deep is added below.
    std::vector<Fall> faelle = {
        {"flag as an integer", plus + Bytes{0x02, 0x01, 0x08}, "Ungültiger Eigenschaftswert"},
        {"class name as a Boolean", Bytes{0x09}, "Ungültiger Eigenschaftswert"},
        {"unknown class", kurz("TGibtsNicht") + Bytes{0x08, 0x08}, "Klasse TGibtsNicht nicht gefunden"},
        {"a tree as value", kurz("TBinTree") + Bytes{0x08, 0x08},
         "Klasse TBinTree kann nicht aus einer Datei geladen werden"},
        {"left subtree announced, none there", plus + Bytes{0x09, 0x08}, "Stream-Lesefehler"},
    };
    // a chain deeper than a tree may be
    faelle.push_back({"too deep", linkeKette(TBinTree::maxLadeTiefe + 1), "Ungültiger Eigenschaftswert"});

    const std::string datei = pfad("kaputt.dat");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        schreibe(datei, f.daten);
        TBinTree t;
        t.root = blatt(new TString("alt"));
        std::unique_ptr<TBinTree> vorher(t.copy());
        std::string fehler;
        EXPECT_FALSE(t.load(datei, fehler));
        EXPECT_EQ(fehler, f.fehler);
        EXPECT_EQ(t.compare(vorher.get()), 0);
    }

    // the deepest tree accepted
    schreibe(datei, linkeKette(TBinTree::maxLadeTiefe));
    TBinTree t;
    std::string fehler;
    // With the refused chain of one node more, this fixes the limit as inclusive.
    EXPECT_TRUE(t.load(datei, fehler)) << fehler;
    // depth counts nodes, so a chain of n nodes has depth n.
    EXPECT_EQ(t.depth(), TBinTree::maxLadeTiefe);
}

TEST_F(ObjectStreamTest, ListsNestedTooDeeplyAreRefused)
{
    // Each element's payload holds a list with one such element again.
    const Bytes ebene = Bytes{0x02, 0x01} + kurz("TKnotenMitListe") + kurz("k");
    Bytes daten;
    // One level takes 22 bytes, so the file has about 2.2 million. The load must stop at a depth
    // limit, before its recursion uses up the stack.
    for (int i = 0; i < 100000; ++i)
        daten.insert(daten.end(), ebene.begin(), ebene.end());
    // Closes the innermost element with an empty list. The file is thus well formed to its end,
    // and only its depth can make the load fail.
    daten.push_back(0x02);
    daten.push_back(0x00);
    const std::string datei = pfad("tief.dat");
    schreibe(datei, daten);
    auto l = alteListe();
    std::string fehler;
    EXPECT_FALSE(l->load(datei, fehler));
    EXPECT_EQ(fehler, "Ungültiger Eigenschaftswert");
    EXPECT_EQ(l->count(), 2);
}

TEST_F(ObjectStreamTest, FilesThatCannotBeOpenedAreReported)
{
    const std::string fehlt = pfad("fehlt.dat");
    // The directory "kein" does not exist, and opening a file for writing does not create one.
    const std::string unmoeglich = pfad("kein/verzeichnis.dat");
    std::string fehler;
    auto l = alteListe();
    EXPECT_FALSE(l->load(fehlt, fehler));
    EXPECT_EQ(fehler, "Datei " + fehlt + " kann nicht geöffnet werden");
    EXPECT_EQ(l->count(), 2);
    EXPECT_FALSE(l->save(unmoeglich, fehler));
    // fehler still held the message of the failed load, so save must replace the text and not
    // append to it.
    EXPECT_EQ(fehler, "Datei " + unmoeglich + " kann nicht erstellt werden");

    TBinTree t;
    t.root = blatt(new TString("alt"));
    EXPECT_FALSE(t.load(fehlt, fehler));
    EXPECT_EQ(fehler, "Datei " + fehlt + " kann nicht geöffnet werden");
    EXPECT_FALSE(t.empty());
    EXPECT_FALSE(t.save(unmoeglich, fehler));
    EXPECT_EQ(fehler, "Datei " + unmoeglich + " kann nicht erstellt werden");
}

} // namespace

}  // namespace test_objectStreamTest
