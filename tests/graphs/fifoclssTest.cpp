// The queue: first in, first out; copies and concatenation; the file form
// with random queues; the limit of 65535 elements.

#include "graphTestHilfe.h"

#include "graphs/fifoclss.h"
#include "graphs/graphclss.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace test_fifoclssTest {

namespace {

// Checks a TFifo from outside: order, joining, the way through a file, a failed load and the full
// queue. Registration runs once before the first test, while each test gets its own fixture and so
// its own temporary directory. Since a queue shows only its front, inhalt reads the contents by
// using up a copy.
class FifoClssTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registriereBasisKlassen();
        registriereGraphKlassen();
    }

    std::string pfad(const char* name) const { return verzeichnis.filePath(name).toStdString(); }

    QTemporaryDir verzeichnis;
};

// The values from the front, as the names of TString values.
std::string inhalt(const TFifo& f)
{
    std::unique_ptr<TFifo> k(f.copy());
    std::string text;
    while (!k->empty()) {
        text += nameVon(k->front());
        k->deleteElem();
    }
    return text;
}

TEST_F(FifoClssTest, FirstInFirstOut)
{
    TFifo f;
    EXPECT_TRUE(f.empty());
    EXPECT_EQ(f.front(), nullptr);
    // Deleting from an empty queue must do nothing; the count stays 0 and does not go negative.
    f.deleteElem();
    EXPECT_EQ(f.count(), 0);
    for (const char* s : {"A", "B", "C"})
        f.insert(knoten(s));
    EXPECT_EQ(f.count(), 3);
    EXPECT_EQ(nameVon(f.front()), "A");
    f.deleteElem();
    EXPECT_EQ(inhalt(f), "BC");
    f.deleteElem();
    f.deleteElem();
    EXPECT_TRUE(f.empty());
    f.insert(knoten("D"));   // the tail has returned to the head
    EXPECT_EQ(inhalt(f), "D");

    auto* s = new TFifo();
    s->insert(knoten("E"));
    s->insert(knoten("F"));
    f.concat(s);
    // concat sets the caller's pointer to null, so nothing is left here to delete.
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(inhalt(f), "DEF");
    f.clear();
    EXPECT_TRUE(f.empty());
}

TEST_F(FifoClssTest, RandomQueuesSurviveSaveAndLoadInOrder)
{
    std::mt19937 zufall(73);
    for (int durchgang = 0; durchgang < 20; ++durchgang) {
        SCOPED_TRACE(durchgang);
        TFifo f;
        // 0 to 39 elements, so an empty queue may be saved as well.
        const int n = static_cast<int>(zufall() % 40);
        for (int i = 0; i < n; ++i) {
            switch (zufall() % 3) {
            case 0:
                // The cast comes before the subtraction, which would wrap in unsigned arithmetic:
                // a remainder of 5 gives -995. The range is -1000 to 999.
                f.insert(new TInteger(static_cast<std::int32_t>(zufall() % 2000) - 1000));
                break;
            case 1:
                // Length 0 to 4, empty strings included. C++ leaves open which argument draws
                // first, so the strings may differ between compilers despite the fixed seed.
                f.insert(new TString(std::string(zufall() % 5, static_cast<char>('a' + zufall() % 26))));
                break;
            default:
                f.insert(new TExtended(static_cast<long double>(zufall()) / 7.0L));
                break;
            }
        }
        std::string fehler;
        ASSERT_TRUE(f.save(pfad("schlange.dat"), fehler)) << fehler;
        TFifo gelesen;
        gelesen.insert(knoten("alt"));   // load empties the queue first
        ASSERT_TRUE(gelesen.load(pfad("schlange.dat"), fehler)) << fehler;
        // Must stop the test on a mismatch: the loop below runs by a alone, and front of an
        // emptied gelesen is null.
        ASSERT_EQ(gelesen.count(), f.count());
        std::unique_ptr<TFifo> a(f.copy());
        while (!a->empty()) {
            EXPECT_EQ(a->front()->compare(gelesen.front()), 0);
            a->deleteElem();
            gelesen.deleteElem();
        }
    }
}

TEST_F(FifoClssTest, ADamagedFileLeavesTheQueueAsItWas)
{
    TFifo f;
    f.insert(knoten("A"));
    f.insert(knoten("B"));
    std::string fehler;
    ASSERT_TRUE(f.save(pfad("ganz.dat"), fehler));
    // Cut off the last value.
    {
        std::ifstream ein(pfad("ganz.dat"), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
        std::ofstream aus(pfad("kaputt.dat"), std::ios::binary);
        // A is still whole in the shortened file, so a load that filled g while reading would be
        // noticed. The end of the block closes the stream and writes out its buffer before g
        // loads.
        aus << bytes.substr(0, bytes.size() - 1);
    }
    TFifo g;
    g.insert(knoten("X"));
    EXPECT_FALSE(g.load(pfad("kaputt.dat"), fehler));
    EXPECT_FALSE(fehler.empty());
    EXPECT_EQ(inhalt(g), "X");
    EXPECT_FALSE(g.load(pfad("fehlt.dat"), fehler));
    EXPECT_EQ(inhalt(g), "X");
}

TEST_F(FifoClssTest, TheQueueHoldsAtMost65535Elements)
{
    TDiensteRecorder dienste;
    const TDiensteInstallation installiert(dienste);
    TFifo f;
    // The values 0 to 65534 make exactly 65535 elements.
    for (int i = 0; i < 65535; ++i)
        ASSERT_TRUE(f.insert(new TInteger(i)));
    EXPECT_TRUE(dienste.meldungen.empty());
    EXPECT_FALSE(f.insert(new TInteger(65535)));
    EXPECT_EQ(dienste.meldungen, std::vector<std::string>{"Überlauf"});
    EXPECT_EQ(f.count(), 65535);
    // The limit goes by the current count, not by all insertions so far: one removal makes room
    // for one more.
    f.deleteElem();
    EXPECT_TRUE(f.insert(new TInteger(65535)));
    EXPECT_EQ(f.count(), 65535);
}

} // namespace

}  // namespace test_fifoclssTest
