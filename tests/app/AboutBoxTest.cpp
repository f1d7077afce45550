/*
 * Checks the about box through the program fixture: its link buttons must hand the right addresses
 * to the shell opener, and its texts, fixed size and painting must hold. The opener is
 * replaceable, so the first test records the addresses instead of starting a browser or mail
 * program.
 */
#include "qtTestFenster.h"

#include "app/UnitAbout.h"
#include "platform/ui/shellopen.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <string>
#include <vector>

namespace test_AboutBoxTest {

TEST_F(ProgrammTest, AboutBoxLinksOpenTheirAddresses)
{
    std::vector<std::string> geoeffnet;
    const TShellOeffner vorher = setShellOeffner([&](const QUrl& ziel) {
        geoeffnet.push_back(ziel.toString().toStdString());
        return true;
    });
    aboutBox()->ButtonWebseite->click();
    aboutBox()->ButtonWebseite2->click();
    aboutBox()->ButtonMail->click();
    // Restored before the first ASSERT, which leaves the test on failure; otherwise the opener
    // would still refer to the local vector.
    setShellOeffner(vorher);

    ASSERT_EQ(geoeffnet.size(), 3u);
    EXPECT_EQ(geoeffnet[0], "http://" + aboutBox()->ButtonWebseite->text().toStdString());
    EXPECT_EQ(geoeffnet[1], "http://" + aboutBox()->ButtonWebseite2->text().toStdString());
    EXPECT_EQ(geoeffnet[2], "mailto:" + aboutBox()->ButtonMail->text().toStdString());
    // The prefix is added on the click, so the visible text must carry no scheme of its own.
    for (QPushButton* b : {aboutBox()->ButtonWebseite, aboutBox()->ButtonWebseite2, aboutBox()->ButtonMail})
        EXPECT_FALSE(b->text().contains(QLatin1String("://")));
}

TEST_F(ProgrammTest, AboutBoxRendersItsTexts)
{
    aboutBox()->show();
    EXPECT_EQ(aboutBox()->windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(aboutBox()->ProductName->text(), QStringLiteral("Quadrivo"));
    // A fixed border: the box cannot be resized.
    EXPECT_EQ(aboutBox()->minimumSize(), aboutBox()->maximumSize());
    const QImage bild = aboutBox()->grab().toImage();
    EXPECT_FALSE(bild.isNull());
    // Kept for looking at it.
    bild.save(QDir::temp().filePath(QStringLiteral("quadrivo_aboutbox.png")));
}

}  // namespace test_AboutBoxTest
