#pragma once

// What the standalone tests of the tabs Stochastik I and II share: the
// recording stand-in for the main window, and a fixture base that installs
// the recording services and reaches the tab's controls by objectName.

#include "core/ui/tabUmgebung.h"
#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "tests/platform/ui/qtAnwendung.h"

#include <QLineEdit>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

struct TUmgebungProtokoll : TTabUmgebung {
    std::vector<QWidget*> aktiviert;
    std::vector<bool> eingabeFehler;

    void tabAktivieren(QWidget* seite) override { aktiviert.push_back(seite); }
    void gitterAnschliessen(TStringGrid*, TGitterFarbe, bool) override {}
    void alleRegelListenLoeschen() override {}
    void eingabeFehlerSetzen(bool fehler) override { eingabeFehler.push_back(fehler); }
};

// Every cell's text fits its column: nothing of a number is cut off.
inline void zellenLesbar(const QTableWidget& g)
{
    const QFontMetrics fm(g.font());
    for (int z = 0; z < g.rowCount(); ++z)
        for (int s = 0; s < g.columnCount(); ++s)
            if (const QTableWidgetItem* zelle = g.item(z, s)) {
                EXPECT_LE(fm.horizontalAdvance(zelle->text()), g.columnWidth(s) - 4)
                    << g.objectName().toStdString() << " " << s << "," << z << ": " << zelle->text().toStdString();
            }
}

// The fixture of a tab test derives from this, holds its tab and names it
// in seite(); its SetUp calls this SetUp first.
class StochastikTabFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qtAnwendung(); }

    void SetUp() override { vorher = installiereDienste(&recorder); }
    void TearDown() override { installiereDienste(vorher); }

    virtual QWidget& seite() = 0;

    template <class T>
    T* finde(const char* name)
    {
        T* w = seite().findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void tippen(const char* edit, const QString& text) { finde<TLabeledEdit>(edit)->setText(text); }
    void spin(const char* name, int wert) { finde<TSpinEdit>(name)->setValue(wert); }
    QString text(const char* edit) { return finde<TLabeledEdit>(edit)->text(); }
    QString zeile(const char* edit) { return finde<QLineEdit>(edit)->text(); }
    QStringList memo(const char* name)
    {
        const QString t = finde<QPlainTextEdit>(name)->toPlainText();
        return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
    }

    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
};
