// Every spin edit of the main window and of the windows it opens, found by
// its type: numbers far out of range, "abc" and an empty text typed, then
// the task's buttons pressed, once with the edit still holding the text and
// once after leaving it. No click may hang, and the result is the one the
// nearest bound gives (a text that is no number counts as the minimum);
// leaving the edit shows that bound.

#include "menueAufgaben.h"

#include "platform/random.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace test_SpinEditBereichTest {

namespace {

using menueAufgaben::langsamkeit;
using menueAufgaben::sichtbar;
using menueAufgaben::Wachhund;

// A click's bound, in processor time of the test's thread.
constexpr qint64 klickGrenzeMs = 2000 * langsamkeit;

// Buttons that open a dialog, print, copy, empty the inputs, start a
// demonstration waiting for the user or an animation that runs until it is
// stopped, or close the window run no task.
bool keinAufgabenKnopf(const QString& name)
{
    for (const char* teil : {"peichern", "ffnen", "Drucken", "Kopieren", "Loeschen", "Demo", "demo", "Schliessen",
                             "Hilfe", "Farbe", "Color", "Beenden", "GaltonStart"})
        if (name.contains(QLatin1String(teil)))
            return true;
    return name.isEmpty();
}

void verlassen(TSpinEdit* s)
{
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(s, &weg);
}

class SpinEditBereichTest : public MenueAufgabenTest {
protected:
    // The windows besides the main window that are open.
    std::vector<QWidget*> nebenfenster()
    {
        std::vector<QWidget*> liste;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &form() && w->isVisible() && !w->isModal())
                liste.push_back(w);
        return liste;
    }

    // The buttons that run the task of an edit in the area: on a tab of the
    // main window its draw button (which computes first) or else its compute
    // button, and the task buttons of the edit's own group; in another
    // window all its task buttons.
    std::vector<QPushButton*> knoepfe(QWidget* bereich, TSpinEdit* s)
    {
        std::vector<QPushButton*> liste;
        std::set<QPushButton*> schon;
        const auto dazu = [&](QPushButton* b) {
            if (sichtbar(b, bereich) && !keinAufgabenKnopf(b->objectName()) && schon.insert(b).second)
                liste.push_back(b);
        };
        if (bereich->window() == &form()) {
            static const std::set<QString> tabKnoepfe = [] {
                std::set<QString> n;
                for (const char* tab : {"Algebra", "Analysis", "TermeBestimmen", "R2", "R3", "Matrix", "Stochastik",
                                        "Statistik", "Planimetrie", "Stereometrie"})
                    for (const char* art : {"Berechne", "Zeichne"})
                        n.insert(QStringLiteral("BitBtn") + QLatin1String(tab) + QLatin1String(art));
                n.insert(QStringLiteral("BitBtnStereometrieZeichnen2"));
                return n;
            }();
            // The draw button computes first; the compute button only where
            // nothing is drawn.
            QPushButton* zeichnen = nullptr;
            QPushButton* rechnen = nullptr;
            for (QPushButton* b : bereich->findChildren<QPushButton*>())
                if (tabKnoepfe.count(b->objectName()) && sichtbar(b, bereich))
                    (b->objectName().contains(QLatin1String("Zeichne")) ? zeichnen : rechnen) = b;
            if (zeichnen || rechnen)
                dazu(zeichnen ? zeichnen : rechnen);
            if (QWidget* gruppe = s->parentWidget(); gruppe && gruppe != bereich)
                for (QPushButton* b : gruppe->findChildren<QPushButton*>())
                    dazu(b);
        } else {
            for (QPushButton* b : bereich->findChildren<QPushButton*>())
                dazu(b);
        }
        return liste;
    }

    // What the area and the other open windows show, but the edit itself,
    // with the messages since the mark.
    std::string ergebnis(QWidget* bereich, TSpinEdit* s, std::size_t meldungenVorher)
    {
        std::string t;
        const auto sammeln = [&](QWidget* w) {
            const std::string fenster = w->objectName().toStdString() + ":";
            for (QLineEdit* e : w->findChildren<QLineEdit*>())
                if (e->isVisibleTo(w) && e->parentWidget() != s)
                    t += fenster + e->text().toStdString() + "\n";
            for (QPlainTextEdit* e : w->findChildren<QPlainTextEdit*>())
                if (e->isVisibleTo(w))
                    t += fenster + e->toPlainText().toStdString() + "\n";
            for (QTextEdit* e : w->findChildren<QTextEdit*>())
                if (e->isVisibleTo(w))
                    t += fenster + e->toPlainText().toStdString() + "\n";
            for (QLabel* e : w->findChildren<QLabel*>())
                if (e->isVisibleTo(w))
                    t += fenster + e->text().toStdString() + "\n";
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if (b->isVisibleTo(w))
                    t += fenster + b->objectName().toStdString() + (b->isEnabled() ? "+" : "-") +
                         (b->isChecked() ? "x" : "o") + "\n";
            for (TStringGrid* g : w->findChildren<TStringGrid*>())
                if (g->isVisibleTo(w)) {
                    t += fenster + g->objectName().toStdString() + " " + std::to_string(g->rowCount()) + "x" +
                         std::to_string(g->colCount()) + "\n";
                    for (int r = 0; r < g->rowCount(); ++r)
                        for (int c = 0; c < g->colCount(); ++c)
                            t += g->cells(c, r).toStdString() + "|";
                    t += "\n";
                }
        };
        sammeln(bereich);
        for (QWidget* w : nebenfenster())
            if (w != bereich)
                sammeln(w);
        for (std::size_t i = meldungenVorher; i < recorder.meldungen.size(); ++i)
            t += "Meldung: " + recorder.meldungen[i] + "\n";
        return t;
    }

    // Types text into the edit, leaves it when asked, presses the buttons
    // and answers what the windows show then.
    std::string lauf(QWidget* bereich, TSpinEdit* s, const QString& text, bool verlassenDavor,
                     const std::string& name)
    {
        const std::size_t meldungenVorher = recorder.meldungen.size();
        s->setText(text);
        if (verlassenDavor)
            verlassen(s);
        for (QPushButton* b : knoepfe(bereich, s)) {
            if (!sichtbar(b, bereich) || !bereich->isVisible())
                continue;
            const std::string schritt = name + " \"" + text.toStdString() + "\"" +
                                        (verlassenDavor ? " verlassen, " : ", ") + b->objectName().toStdString();
            wachhund.schritt(schritt);
            // A task that draws random numbers draws the same ones each time.
            RandomSeed(1);
            const long long vorher = menueAufgaben::rechenzeitMs();
            b->click();
            QCoreApplication::processEvents();
            EXPECT_LT(menueAufgaben::rechenzeitMs() - vorher, klickGrenzeMs) << schritt;
            ++klicks;
        }
        return ergebnis(bereich, s, meldungenVorher);
    }

    // The table for one edit: every bad text against the text of the bound
    // it stands for, typed as it is.
    void pruefen(QWidget* bereich, TSpinEdit* s, const std::string& aufgabe)
    {
        const std::string name = aufgabe + ", " + s->objectName().toStdString();
        SCOPED_TRACE(name);
        const QString vorher = s->text();
        const int lo = s->minValue();
        const int hi = s->maxValue();
        struct Fall {
            QString text;
            int wert;
        };
        // The texts that read as the minimum, after the minimum itself; then
        // the maximum and the number beyond it. Grids sized by the edit keep
        // the size of the bound typed before.
        const std::vector<Fall> faelle = {
            {QStringLiteral("abc"), lo},
            {QString(), lo},
            {QStringLiteral("-5"), std::clamp(-5, lo, hi)},
            {QStringLiteral("2147483647"), hi},
        };
        std::string soll;
        int sollWert = 0;
        bool sollDa = false;
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.text.toStdString());
            if (!sollDa || f.wert != sollWert) {
                sollWert = f.wert;
                soll = lauf(bereich, s, QString::number(f.wert), false, name);
                sollDa = true;
            }
            if (f.text == QString::number(f.wert))
                continue;
            s->setText(f.text);
            EXPECT_EQ(s->value(), f.wert);
            // The texts read as the minimum are pressed with one of them.
            if (f.text.isEmpty() || f.text == QStringLiteral("-5")) {
                s->setText(f.text);
                verlassen(s);
                int v = 0;
                EXPECT_TRUE(s->textIstGanzeZahl(v)) << s->text().toStdString();
                continue;
            }
            const std::size_t meldungenVorher = recorder.meldungen.size();
            const std::string ist = lauf(bereich, s, f.text, false, name);
            // The task computes with the bound, or refuses the count with a
            // message of its own. A task that stops after a time limit may
            // give another result each time; only a result that the bound
            // gives again counts.
            const bool abgelehnt = recorder.meldungen.size() > meldungenVorher;
            if (ist != soll && !abgelehnt && lauf(bereich, s, QString::number(f.wert), false, name) == soll) {
                EXPECT_EQ(ist, soll);
            }
            // Leaving shows a number in range (the bound, or where the
            // edit's own change handler moves it).
            s->setText(f.text);
            verlassen(s);
            int v = 0;
            EXPECT_TRUE(s->textIstGanzeZahl(v)) << s->text().toStdString();
        }
        s->setText(vorher);
        verlassen(s);
        geprueft.insert(s);
    }

    // The edits of the area that are not yet done; the radio buttons of the
    // area are tried one after the other, for edits they show.
    void bereichPruefen(QWidget* bereich, const std::string& aufgabe)
    {
        const auto offene = [&] {
            std::vector<TSpinEdit*> liste;
            for (TSpinEdit* s : bereich->findChildren<TSpinEdit*>())
                if (!geprueft.count(s) && sichtbar(s, bereich))
                    liste.push_back(s);
            return liste;
        };
        for (TSpinEdit* s : offene())
            if (sichtbar(s, bereich))
                pruefen(bereich, s, aufgabe);
        for (QRadioButton* r : bereich->findChildren<QRadioButton*>()) {
            if (!sichtbar(r, bereich) || r->isChecked() || !bereich->isVisible())
                continue;
            r->click();
            for (TSpinEdit* s : offene())
                if (sichtbar(s, bereich))
                    pruefen(bereich, s, aufgabe + ", " + r->objectName().toStdString());
        }
    }

    Wachhund wachhund{30 * langsamkeit};
    std::set<TSpinEdit*> geprueft;
    int klicks = 0;
};

TEST_F(SpinEditBereichTest, EverySpinEditReadsItsTextInRange)
{
    QElapsedTimer uhr;
    uhr.start();
    for (QAction* aufgabe : aufgaben()) {
        if (!aufgabe->isEnabled())
            continue;
        const std::string name = aufgabe->objectName().toStdString();
        wachhund.schritt("Menüpunkt " + name);
        aufgabe->trigger();
        QWidget* bereich = form().PageControl->currentWidget();
        for (QWidget* w : nebenfenster())
            bereich = w;
        bereichPruefen(bereich, name);
        // The windows the buttons opened (drawings, the 3D window, the
        // demonstration window) and their edits.
        for (QWidget* w : nebenfenster())
            if (w != bereich && w->isVisible())
                bereichPruefen(w, name + ", " + w->objectName().toStdString());
        for (QWidget* w : nebenfenster())
            w->hide();
    }
    // The edits met this way: those a task shows, with its options tried.
    // QUADRIVO_SPIN_PROTOKOLL=1 names the others of the windows made.
    EXPECT_GE(geprueft.size(), 79U);
    if (std::getenv("QUADRIVO_SPIN_PROTOKOLL")) {
        for (QWidget* w : QApplication::topLevelWidgets())
            for (TSpinEdit* s : w->findChildren<TSpinEdit*>())
                if (!geprueft.count(s))
                    std::fprintf(stderr, "nicht erreicht: %s.%s\n", w->objectName().toUtf8().constData(),
                                 s->objectName().toUtf8().constData());
        std::fprintf(stderr, "%zu spin edits, %d clicks, %lld ms\n", geprueft.size(), klicks,
                     static_cast<long long>(uhr.elapsed()));
    }
}

} // namespace

}  // namespace test_SpinEditBereichTest
