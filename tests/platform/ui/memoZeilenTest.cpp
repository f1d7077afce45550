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

}  // namespace test_memoZeilenTest
