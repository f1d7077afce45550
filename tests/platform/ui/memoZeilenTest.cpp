#include "platform/ui/memoZeilen.h"

#include "qtAnwendung.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace test_memoZeilenTest {

namespace {

QString text(std::initializer_list<const char*> zeilen)
{
    QPlainTextEdit memo;
    for (const char* z : zeilen)
        memoZeileAnhaengen(&memo, QString::fromUtf8(z));
    return memo.toPlainText();
}

// The parts of a wrapped line as the memo shows them.
QStringList zeilenStuecke(const QTextBlock& b)
{
    QStringList teile;
    const QTextLayout* l = b.layout();
    for (int i = 0; i < l->lineCount(); ++i)
        teile << b.text().mid(l->lineAt(i).textStart(), l->lineAt(i).textLength());
    return teile;
}

}  // namespace

TEST(MemoZeilen, EveryLineIsShownEmptyOnesIncluded)
{
    qtAnwendung();
    EXPECT_EQ(text({"", "a"}), QStringLiteral("\na"));
    EXPECT_EQ(text({"", "", "a", "", "b"}), QStringLiteral("\n\na\n\nb"));
    EXPECT_EQ(text({"a", "", "b"}), QStringLiteral("a\n\nb"));
    EXPECT_EQ(text({"a"}), QStringLiteral("a"));
    EXPECT_EQ(text({}), QString());

    // A cleared memo starts afresh, without the empty line written before.
    QPlainTextEdit memo;
    memoZeileAnhaengen(&memo, QString());
    memo.clear();
    memoZeileAnhaengen(&memo, QStringLiteral("a"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("a"));
    memo.setPlainText(QString());
    memoZeileAnhaengen(&memo, QString());
    memoZeileAnhaengen(&memo, QStringLiteral("b"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("\nb"));
}

TEST(MemoZeilen, LongLinesWrapBetweenWordsNeverInsideANumber)
{
    qtAnwendung();
    QPlainTextEdit memo;
    memoUmbruchSetzen(&memo);
    memo.resize(260, 300);
    memo.show();
    const QString zahl = QStringLiteral("6,70820393249937");
    const QString zeile = QStringLiteral("2.Lösung existiert nicht bzw. konnte nicht gefunden werden, sqrt(45)=") + zahl +
                          QStringLiteral(" und 0,000012345678901234567");
    memoZeileAnhaengen(&memo, zeile);
    QApplication::processEvents();
    const QStringList teile = zeilenStuecke(memo.document()->firstBlock());
    ASSERT_GT(teile.size(), 2) << "the line does not wrap";
    EXPECT_EQ(teile.join(QString()), zeile);
    // Each part but the last ends at a blank; the numbers stay whole.
    for (qsizetype i = 0; i + 1 < teile.size(); ++i)
        EXPECT_TRUE(teile[i].endsWith(QLatin1Char(' '))) << teile[i].toStdString();
    for (const QString& z : {zahl, QStringLiteral("0,000012345678901234567")})
        EXPECT_TRUE(std::any_of(teile.begin(), teile.end(), [&](const QString& t) { return t.contains(z); }))
            << z.toStdString();
    // Nothing runs out of sight.
    EXPECT_EQ(memo.horizontalScrollBar()->maximum(), 0);

    // A number wider than the memo is not cut either: it is
    // scrolled to.
    memo.clear();
    memo.resize(90, 300);
    memoZeileAnhaengen(&memo, QStringLiteral("x = 0,000012345678901234567 und y"));
    QApplication::processEvents();
    const QStringList schmal = zeilenStuecke(memo.document()->firstBlock());
    EXPECT_TRUE(schmal.contains(QStringLiteral("0,000012345678901234567 "))) << schmal.join(QLatin1Char('|')).toStdString();
}


// A report notes its heading's line, then, when it has written its lines,
// looks among them for a small value shown with its digits and inserts a
// line below the heading.
TEST(MemoZeilen, ALineGoesBelowTheHeadingWhereSmallValuesShowTheirDigits)
{
    qtAnwendung();
    QPlainTextEdit memo;
    EXPECT_EQ(memoZeilenZahl(&memo), 0);
    memoZeileAnhaengen(&memo, QString());
    EXPECT_EQ(memoZeilenZahl(&memo), 1);
    memoZeileAnhaengen(&memo, QStringLiteral("Kopf"));
    EXPECT_EQ(memoZeilenZahl(&memo), 2);
    for (const char* z : {"Länge:\t0,01", "Mitte:\t(2,50; 1,05)", "Fläche:\t6*10^24", "Umfang:\t1,00000000005*10^15",
                          "Gerade:\ty=0,33x-100,00"})
        memoZeileAnhaengen(&memo, QString::fromUtf8(z));
    EXPECT_FALSE(memoZeigtZiffernUnterHundertstel(&memo, 0));
    for (const char* z : {"Winkel:\t0,000573°", "Radius:\t2,5*10^(-9)", "Gerade:\tx=10^(-16)"}) {
        QPlainTextEdit m;
        memoZeileAnhaengen(&m, QStringLiteral("Kopf"));
        memoZeileAnhaengen(&m, QString::fromUtf8(z));
        memoZeileAnhaengen(&m, QStringLiteral("Länge:\t1"));
        EXPECT_TRUE(memoZeigtZiffernUnterHundertstel(&m, 0)) << z;
        EXPECT_TRUE(memoZeigtZiffernUnterHundertstel(&m, 1)) << z;
        // Lines before ab are another report's.
        EXPECT_FALSE(memoZeigtZiffernUnterHundertstel(&m, 2)) << z;
    }

    memoZeileEinfuegen(&memo, 2, QStringLiteral("Hinweis"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("\nKopf\nHinweis\nLänge:\t0,01\nMitte:\t(2,50; 1,05)\n"
                                                 "Fläche:\t6*10^24\nUmfang:\t1,00000000005*10^15\n"
                                                 "Gerade:\ty=0,33x-100,00"));
    // Past the end it is appended.
    memoZeileEinfuegen(&memo, 99, QStringLiteral("Ende"));
    EXPECT_TRUE(memo.toPlainText().endsWith(QStringLiteral("100,00\nEnde")));
    EXPECT_EQ(memoZeilenZahl(&memo), 9);
}

}  // namespace test_memoZeilenTest
