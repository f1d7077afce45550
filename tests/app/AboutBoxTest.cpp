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
    AboutBox->ButtonWebseite->click();
    AboutBox->ButtonWebseite2->click();
    AboutBox->ButtonMail->click();
    setShellOeffner(vorher);

    ASSERT_EQ(geoeffnet.size(), 3u);
    EXPECT_EQ(geoeffnet[0], "http://" + AboutBox->ButtonWebseite->text().toStdString());
    EXPECT_EQ(geoeffnet[1], "http://" + AboutBox->ButtonWebseite2->text().toStdString());
    EXPECT_EQ(geoeffnet[2], "mailto:" + AboutBox->ButtonMail->text().toStdString());
    for (QPushButton* b : {AboutBox->ButtonWebseite, AboutBox->ButtonWebseite2, AboutBox->ButtonMail})
        EXPECT_FALSE(b->text().contains(QLatin1String("://")));
}

TEST_F(ProgrammTest, AboutBoxRendersItsTexts)
{
    AboutBox->show();
    EXPECT_EQ(AboutBox->windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(AboutBox->ProductName->text(), QStringLiteral("Quadrivo"));
    // A fixed border: the box cannot be resized.
    EXPECT_EQ(AboutBox->minimumSize(), AboutBox->maximumSize());
    const QImage bild = AboutBox->grab().toImage();
    EXPECT_FALSE(bild.isNull());
    // Kept for looking at it.
    bild.save(QDir::temp().filePath(QStringLiteral("quadrivo_aboutbox.png")));
}

}  // namespace test_AboutBoxTest
