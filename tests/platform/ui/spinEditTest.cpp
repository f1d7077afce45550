#include "platform/ui/spinedit.h"

#include "qtAnwendung.h"

#include <QCoreApplication>
#include <QFocusEvent>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace test_spinEditTest {

// Change handlers read the text with textIstGanzeZahl while it is being
// typed: only a whole number within the limits counts. value() reads any
// text as the number in the range that leaving the edit would show.
TEST(SpinEdit, TextCountsOnlyAsAWholeNumberWithinTheLimits)
{
    qtAnwendung();
    TSpinEdit spin;
    spin.setMinValue(2);
    spin.setMaxValue(50);
    struct Fall {
        const char* text;
        std::optional<int> imBereich;  // textIstGanzeZahl
        std::optional<int> zahl;       // textAlsGanzeZahl
        int wert;                      // value()
    };
    const std::vector<Fall> faelle = {
        {"7", 7, 7, 7},
        {"2", 2, 2, 2},
        {"50", 50, 50, 50},
        {" +9 ", 9, 9, 9},
        {"1", std::nullopt, 1, 2},
        {"51", std::nullopt, 51, 50},
        {"-7", std::nullopt, -7, 2},
        {"2147483647", std::nullopt, 2147483647, 50},
        {"-2147483648", std::nullopt, -2147483647 - 1, 2},
        {"", std::nullopt, std::nullopt, 2},
        {"abc", std::nullopt, std::nullopt, 2},
        {"7,5", std::nullopt, std::nullopt, 2},
        {"99999999999", std::nullopt, std::nullopt, 2},
        {"-", std::nullopt, std::nullopt, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        spin.setText(QString::fromUtf8(f.text));
        int a = -1;
        EXPECT_EQ(spin.textIstGanzeZahl(a), f.imBereich.has_value());
        EXPECT_EQ(a, f.imBereich.value_or(-1));  // left alone when refused
        int b = -1;
        EXPECT_EQ(spin.textAlsGanzeZahl(b), f.zahl.has_value());
        EXPECT_EQ(b, f.zahl.value_or(-1));
        EXPECT_EQ(spin.value(), f.wert);
    }
}

// Leaving the edit writes value() as its text, before the owner's exit
// handler runs and whatever the reason the focus went; only a context
// menu of the edit, after which the user types on, leaves the text alone.
TEST(SpinEdit, LeavingCorrectsTheTextBeforeTheExitHandler)
{
    qtAnwendung();
    TSpinEdit spin;
    spin.setMinValue(2);
    spin.setMaxValue(50);
    std::vector<QString> beimVerlassen;
    spin.onExit = [&] { beimVerlassen.push_back(spin.text()); };
    int aenderungen = 0;
    spin.onChange = [&] { ++aenderungen; };
    const std::vector<std::pair<const char*, const char*>> faelle = {
        {"abc", "2"}, {"", "2"}, {"-5", "2"}, {"1", "2"}, {"99", "50"}, {"2147483647", "50"},
        {"7", "7"},   {"50", "50"}, {"2", "2"}};
    for (const auto& [eingabe, ergebnis] : faelle) {
        SCOPED_TRACE(eingabe);
        beimVerlassen.clear();
        spin.setText(QString::fromUtf8(eingabe));
        aenderungen = 0;
        QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(&spin, &weg);
        EXPECT_EQ(spin.text().toStdString(), ergebnis);
        EXPECT_EQ(beimVerlassen, std::vector<QString>{QString::fromUtf8(ergebnis)});
        // The change handler sees the corrected text; a text in range is
        // not written again.
        EXPECT_EQ(aenderungen, std::string(eingabe) == ergebnis ? 0 : 1);
    }
    spin.setText(QStringLiteral("9999"));
    QFocusEvent menue(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(&spin, &menue);
    EXPECT_EQ(spin.text(), QStringLiteral("9999"));
    EXPECT_EQ(spin.value(), 50);
    // Without an exit handler the text is corrected all the same.
    spin.onExit = nullptr;
    QFocusEvent klick(QEvent::FocusOut, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(&spin, &klick);
    EXPECT_EQ(spin.text(), QStringLiteral("50"));
}

// Writing a value, and the arrows, keep to the range, also a range of one
// number.
TEST(SpinEdit, SetValueAndArrowsKeepToTheRange)
{
    qtAnwendung();
    TSpinEdit spin;
    spin.setMinValue(-3);
    spin.setMaxValue(4);
    spin.setValue(100);
    EXPECT_EQ(spin.text(), QStringLiteral("4"));
    spin.setValue(-100);
    EXPECT_EQ(spin.text(), QStringLiteral("-3"));
    spin.setText(QStringLiteral("2147483647"));
    spin.stepBy(1);
    EXPECT_EQ(spin.text(), QStringLiteral("4"));
    spin.setText(QStringLiteral("abc"));
    spin.stepBy(2);
    EXPECT_EQ(spin.text(), QStringLiteral("-1"));
    spin.setMinValue(3);
    spin.setMaxValue(3);
    spin.setValue(7);
    EXPECT_EQ(spin.text(), QStringLiteral("3"));
    spin.setText(QStringLiteral("8"));
    EXPECT_EQ(spin.value(), 3);
}

// The limits in force when the text is read count, not those at typing.
TEST(SpinEdit, RangeCheckFollowsChangedLimits)
{
    qtAnwendung();
    TSpinEdit spin;
    spin.setMinValue(0);
    spin.setMaxValue(10);
    spin.setText(QStringLiteral("8"));
    int n = 0;
    EXPECT_TRUE(spin.textIstGanzeZahl(n));
    spin.setMaxValue(5);
    EXPECT_FALSE(spin.textIstGanzeZahl(n));
    EXPECT_EQ(spin.value(), 5);
    spinEditKorrigieren(&spin);
    EXPECT_EQ(spin.text(), QStringLiteral("5"));
}

// A new limit lowers a number typed above it at once; a number within it,
// or a text that is no number, stays as typed.
TEST(SpinEdit, LimitLowersATypedNumberAboveIt)
{
    qtAnwendung();
    TSpinEdit spin;
    spin.setMinValue(1);
    spin.setMaxValue(1000);
    const struct {
        const char* text;
        int grenze;
        const char* danach;
    } faelle[] = {
        {"250", 100, "100"}, {"100", 100, "100"}, {"7", 100, "7"},
        {"abc", 100, "abc"}, {"", 100, ""},       {"99999999999", 100, "99999999999"},
        {"40", 500, "40"},   {"-3", 20, "-3"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        spin.setMaxValue(1000);
        spin.setText(QString::fromUtf8(f.text));
        spin.begrenzeAuf(f.grenze);
        EXPECT_EQ(spin.maxValue(), f.grenze);
        EXPECT_EQ(spin.text(), QString::fromUtf8(f.danach));
    }
}

}  // namespace test_spinEditTest
