#include "planimetry/ui/erklaerBilder.h"
#include "tests/platform/ui/qtAnwendung.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace test_erklaerBilderTest {

namespace {

bool weiss(QRgb farbe)
{
    return qRed(farbe) > 235 && qGreen(farbe) > 235 && qBlue(farbe) > 235;
}

// The share of pixels that are not (nearly) white.
double bedeckt(const QImage& bild)
{
    long n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (!weiss(bild.pixel(x, y)))
                ++n;
    return double(n) / (double(bild.width()) * bild.height());
}

// The mean difference of two pictures of one size, summed over the three
// colour channels (0 for equal pictures, 765 for black against white).
double abweichung(const QImage& a, const QImage& b)
{
    double summe = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            summe += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q));
        }
    return summe / (double(a.width()) * a.height());
}

// Text needs an application; the test binary shares one.
class ErklaerBilder : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qtAnwendung(); }
};

}  // namespace

// Each picture fills its size with a drawing on white: a good share of
// painted pixels, white corners, and no two pictures alike.
TEST_F(ErklaerBilder, EachPictureIsADrawingOfItsOwn)
{
    for (TErklaerBild art : alleErklaerBilder) {
        SCOPED_TRACE(erklaerBildDatei(art));
        const QImage bild = erklaerBild(art);
        ASSERT_FALSE(bild.isNull());
        EXPECT_EQ(bild.size(), erklaerBildGroesse);
        EXPECT_GT(bedeckt(bild), 0.10);
        EXPECT_LT(bedeckt(bild), 0.60);
        EXPECT_TRUE(weiss(bild.pixel(0, 0)));
        EXPECT_TRUE(weiss(bild.pixel(bild.width() - 1, bild.height() - 1)));
        // The band below the figure holds only the perimeter's formula: text
        // was drawn.
        EXPECT_GT(bedeckt(bild.copy(0, 196, bild.width(), 20)), 0.02);
        for (TErklaerBild andere : alleErklaerBilder) {
            if (andere != art) {
                EXPECT_GT(abweichung(bild, erklaerBild(andere)), 10) << erklaerBildDatei(andere);
            }
        }
    }
}

// Another size scales the drawing: twice the size, the same share painted
// (give or take the line widths).
TEST_F(ErklaerBilder, PaintsToTheSizeAskedFor)
{
    const QSize doppelt = erklaerBildGroesse * 2;
    const QImage klein = erklaerBild(TErklaerBild::kreiszone);
    const QImage gross = erklaerBild(TErklaerBild::kreiszone, doppelt);
    EXPECT_EQ(gross.size(), doppelt);
    EXPECT_NEAR(bedeckt(gross), bedeckt(klein), 0.05);
}

// The files the program loads: written as JPEG under their names, read
// back with the size and, within JPEG's loss, the picture.
TEST_F(ErklaerBilder, WritesTheFourJpegFilesTheProgramLoads)
{
    ASSERT_TRUE(QImageWriter::supportedImageFormats().contains("jpg"));
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString ordner = QDir(temp.path()).filePath(QStringLiteral("neu"));
    std::string fehler;
    ASSERT_TRUE(erklaerBilderSchreiben(ordner, fehler)) << fehler;

    const std::string namen[] = {"ring.jpg", "sektor.jpg", "segment.jpg", "zone.jpg"};
    int i = 0;
    for (TErklaerBild art : alleErklaerBilder) {
        EXPECT_EQ(erklaerBildDatei(art), namen[i++]);
        const QString datei = QDir(ordner).filePath(QString::fromLatin1(erklaerBildDatei(art)));
        SCOPED_TRACE(datei.toStdString());
        QImageReader leser(datei);
        EXPECT_EQ(leser.format(), "jpeg");
        const QImage gelesen = leser.read().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(gelesen.isNull()) << leser.errorString().toStdString();
        EXPECT_EQ(gelesen.size(), erklaerBildGroesse);
        // JPEG blurs the thin coloured lines a little; the picture read back
        // is still far nearer to its own drawing than to any other.
        const double eigene = abweichung(gelesen, erklaerBild(art));
        EXPECT_LT(eigene, 8);
        for (TErklaerBild andere : alleErklaerBilder) {
            if (andere != art) {
                EXPECT_GT(abweichung(gelesen, erklaerBild(andere)), 2 * eigene)
                    << erklaerBildDatei(andere);
            }
        }
    }
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files).size(), 4);
}

// A folder that cannot be made is reported, not passed over.
TEST_F(ErklaerBilder, ReportsAFolderThatCannotBeMade)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    QFile sperre(QDir(temp.path()).filePath(QStringLiteral("datei")));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    std::string fehler;
    EXPECT_FALSE(erklaerBilderSchreiben(QDir(sperre.fileName()).filePath(QStringLiteral("bilder")), fehler));
    EXPECT_NE(fehler.find("bilder"), std::string::npos);
}

}  // namespace test_erklaerBilderTest
