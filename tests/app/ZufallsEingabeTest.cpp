// Hostile input for every task of every tab: each menu item of the main
// window is chosen, the task's visible edits, spin edits and grid cells are
// filled from a table of bad kinds (and random mixes with good values) and
// the tab's buttons are clicked in random order; the windows the buttons
// open (drawings, histograms) are driven the same way. Saving and opening
// files are left out. Nothing may crash, throw, hang or show "nan"/"inf"
// as a result; messages are answered by the recorder, any other dialog is
// closed; afterwards good input still gives its result on every tab.
//
// The run is seeded. By default one fixed seed runs once; for a longer
// local run set QUADRIVO_ROBUST_SEEDS (number of seeds, starting at
// QUADRIVO_ROBUST_SEED, default 1) and QUADRIVO_ROBUST_RUNDEN (fillings per
// task, default 1). QUADRIVO_ROBUST_PROTOKOLL=1 prints every step.

#include "menueAufgaben.h"

#include "calculus/ui/algebraTab.h"
#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace test_ZufallsEingabeTest {

namespace {

using menueAufgaben::langsamkeit;
using menueAufgaben::oeffnetDateiDialog;
using menueAufgaben::rechenzeitMs;
using menueAufgaben::sichtbar;
using menueAufgaben::Wachhund;

// A click must return well within this much of the thread's processor time
// (a loaded machine stretches the wall clock, not the work); a step that
// takes longer than the watchdog's limit is taken for a hang and ends the
// test program with the step's description.
constexpr qint64 klickGrenzeMs = 3000 * langsamkeit;

constexpr int haengerGrenzeS = 60 * langsamkeit;

int umgebungsZahl(const char* name, int vorgabe)
{
    const char* w = std::getenv(name);
    return w && *w ? std::atoi(w) : vorgabe;
}

QString wiederholt(const QString& s, int n)
{
    QString r;
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

QString verschachtelt(int tiefe, const QString& kern)
{
    return wiederholt(QStringLiteral("("), tiefe) + kern + wiederholt(QStringLiteral(")"), tiefe);
}

// The bad kinds typed into edits and grid cells.
const std::vector<QString>& boeseTexte()
{
    static const std::vector<QString> texte = {
        QString(),
        QStringLiteral("   "),
        QStringLiteral(","),
        QStringLiteral("-"),
        QStringLiteral("+"),
        QStringLiteral("abc"),
        QStringLiteral("äöüß"),
        QStringLiteral("#§$%&"),
        wiederholt(QStringLiteral("9"), 400),
        QStringLiteral("-") + wiederholt(QStringLiteral("7"), 300),
        QStringLiteral("1,") + wiederholt(QStringLiteral("3"), 300),
        QStringLiteral("1e4000"),
        QStringLiteral("-1E4000"),
        QStringLiteral("1e-4000"),
        QStringLiteral("0,") + wiederholt(QStringLiteral("0"), 60) + QStringLiteral("1"),
        QStringLiteral("0"),
        QStringLiteral("-0"),
        QStringLiteral("-3"),
        QStringLiteral("-0,5"),
        QStringLiteral("1.5"),
        QStringLiteral("1,2,3"),
        QStringLiteral("(x+1"),
        QStringLiteral("x+1)"),
        QStringLiteral("()"),
        QStringLiteral(")("),
        verschachtelt(300, QStringLiteral("x")),
        verschachtelt(300, QStringLiteral("2")),
        verschachtelt(5000, QStringLiteral("2")),
        verschachtelt(5000, QStringLiteral("x")),
        wiederholt(QStringLiteral("-"), 5000) + QStringLiteral("1"),
        wiederholt(QStringLiteral("sqrt("), 3000) + QStringLiteral("2") + wiederholt(QStringLiteral(")"), 3000),
        wiederholt(QStringLiteral("2^"), 5000) + QStringLiteral("2"),
        wiederholt(QStringLiteral("1+"), 5000) + QStringLiteral("1"),
        QStringLiteral("foo(x)"),
        QStringLiteral("sin"),
        QStringLiteral("sin()"),
        QStringLiteral("1/0"),
        QStringLiteral("x/(x-x)"),
        QStringLiteral("0/0"),
        QStringLiteral("ln(0)"),
        QStringLiteral("sqrt(-1)"),
        QStringLiteral("10^10^10"),
        QStringLiteral("2^99999"),
        QStringLiteral("x^1000000"),
        QStringLiteral("(-8)^(1/3)"),
        QStringLiteral("1000!"),
        QStringLiteral("99999999999!"),
        QStringLiteral("e^100000"),
        QStringLiteral("inf"),
        QStringLiteral("-inf"),
        QStringLiteral("nan"),
        QStringLiteral("0x1p99999"),
        QStringLiteral("+-*/^"),
        QStringLiteral("2**3"),
        QStringLiteral("x=1"),
        QStringLiteral("x<"),
        QStringLiteral("\t"),
        QStringLiteral("1\n2"),
        QStringLiteral("text"),
    };
    return texte;
}

// Values that a task accepts, so that a bad entry is met next to good ones.
const std::vector<QString>& guteTexte()
{
    static const std::vector<QString> texte = {
        QStringLiteral("1"),   QStringLiteral("2"),   QStringLiteral("3"),     QStringLiteral("0,5"),
        QStringLiteral("4"),   QStringLiteral("10"),  QStringLiteral("x"),     QStringLiteral("x^2-4"),
        QStringLiteral("7"),   QStringLiteral("1/3"), QStringLiteral("2,25"),  QStringLiteral("x+1"),
    };
    return texte;
}

const std::vector<QString>& boeseSpinTexte()
{
    static const std::vector<QString> texte = {
        QString(),           QStringLiteral(" "),          QStringLiteral("abc"),         QStringLiteral("-5"),
        QStringLiteral("0"), QStringLiteral("99999999999"), QStringLiteral("2147483648"), QStringLiteral("-2147483649"),
        QStringLiteral("1,5"), QStringLiteral("-"),        QStringLiteral("1e9"),
    };
    return texte;
}

// "nan" or "inf" as a word of their own, in any case and with a sign.
bool zeigtNanOderInf(const QString& text)
{
    static const QRegularExpression muster(
        QStringLiteral("(?<![\\p{L}\\d])[-+]?(nan|inf(inity)?)(?![\\p{L}])"),
        QRegularExpression::CaseInsensitiveOption);
    return muster.match(text).hasMatch();
}

class ZufallsEingabeTest : public MenueAufgabenTest {
protected:
    void SetUp() override
    {
        MenueAufgabenTest::SetUp();
        // Every tab looked at once, so that the options of all of them are
        // recorded as they are at first.
        QTabWidget* seiten = form().PageControl;
        for (int i = 0; i < seiten->count(); ++i)
            zeigen(seiten->widget(i));
        zeigen(form().TabsheetStart);
        for (QAbstractButton* b : form().findChildren<QAbstractButton*>())
            if (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b))
                anfangsWahl.emplace_back(b, b->isChecked());
    }

    QString zufallsText(std::mt19937& z)
    {
        const auto& boese = boeseTexte();
        const auto& gut = guteTexte();
        std::uniform_int_distribution<int> art(0, 99);
        const int a = art(z);
        if (a < 35)
            return gut[z() % gut.size()];
        if (a < 80)
            return boese[z() % boese.size()];
        if (a < 90)
            return boese[z() % boese.size()] + gut[z() % gut.size()] + boese[z() % boese.size()];
        static const QString zeichen = QStringLiteral("0123456789,.+-*/^()!xyzabe sincolgqrt");
        QString s;
        const int n = 1 + static_cast<int>(z() % 20);
        for (int i = 0; i < n; ++i)
            s += zeichen[static_cast<int>(z() % zeichen.size())];
        return s;
    }

    // The visible text inputs of the area: edits, memos and grid cells.
    // Each answers the text it holds after typing (an edit cuts a long one).
    std::vector<std::function<QString(const QString&)>> eingabeZiele(QWidget* tab)
    {
        std::vector<std::function<QString(const QString&)>> ziele;
        for (QLineEdit* e : tab->findChildren<QLineEdit*>())
            if (!e->isReadOnly() && sichtbar(e, tab) && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
                ziele.push_back([e](const QString& t) {
                    e->setText(t);
                    return e->text();
                });
        for (QPlainTextEdit* e : tab->findChildren<QPlainTextEdit*>())
            if (!e->isReadOnly() && sichtbar(e, tab))
                ziele.push_back([e](const QString& t) {
                    e->setPlainText(t);
                    return e->toPlainText();
                });
        for (TStringGrid* g : tab->findChildren<TStringGrid*>()) {
            if (!sichtbar(g, tab) || g->editTriggers() == QAbstractItemView::NoEditTriggers)
                continue;
            for (int r = g->fixedRows(); r < g->rowCount(); ++r)
                for (int c = g->fixedCols(); c < g->colCount(); ++c) {
                    const QTableWidgetItem* item = g->item(r, c);
                    if (!item || (item->flags() & Qt::ItemIsEditable))
                        ziele.push_back([g, c, r](const QString& t) {
                            g->setCells(c, r, t);
                            return g->cells(c, r);
                        });
                }
        }
        return ziele;
    }

    // Toggles some of the visible choices of the tab, then fills what is
    // visible into neu.
    void fuellen(QWidget* tab, std::mt19937& z, std::set<QString>& neu)
    {
        for (QAbstractButton* b : tab->findChildren<QAbstractButton*>()) {
            if (!qobject_cast<QRadioButton*>(b) && !qobject_cast<QCheckBox*>(b))
                continue;
            if (sichtbar(b, tab) && z() % 4 == 0)
                b->click();
        }
        for (QComboBox* c : tab->findChildren<QComboBox*>())
            if (sichtbar(c, tab) && c->count() > 0 && z() % 3 == 0)
                c->setCurrentIndex(static_cast<int>(z() % c->count()));
        for (TSpinEdit* s : tab->findChildren<TSpinEdit*>()) {
            if (!sichtbar(s, tab) || z() % 2 == 0)
                continue;
            const auto& t = boeseSpinTexte();
            const int wahl = static_cast<int>(z() % (t.size() + 2));
            if (wahl == static_cast<int>(t.size()))
                s->setText(QString::number(s->maxValue()));
            else if (wahl == static_cast<int>(t.size()) + 1)
                s->setText(QString::number(s->minValue()));
            else
                s->setText(t[wahl]);
            neu.insert(s->text());
            // The user leaves the edit for a button: it loses the focus.
            QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(s, &weg);
        }
        const std::vector<std::function<QString(const QString&)>> ziele = eingabeZiele(tab);
        // Mixed texts, or good ones with a single bad entry (which reaches
        // the computation furthest), or one bad kind everywhere.
        const auto& gut = guteTexte();
        const auto& boese = boeseTexte();
        const auto art = static_cast<unsigned>(z() % 3);
        const std::size_t einzeln = ziele.empty() ? 0 : z() % ziele.size();
        const QString ueberall = boese[z() % boese.size()];
        for (std::size_t i = 0; i < ziele.size(); ++i) {
            QString t;
            if (art == 0)
                t = zufallsText(z);
            else if (art == 1)
                t = i == einzeln ? zufallsText(z) : gut[z() % gut.size()];
            else
                t = ueberall;
            neu.insert(ziele[i](t));
        }
    }

    // The tab's visible inputs and choices, for the report of a fault.
    std::string zustand(QWidget* tab)
    {
        const auto kurz = [](const QString& t) {
            return "\"" + (t.size() > 40 ? t.left(40) + QStringLiteral("…(") + QString::number(t.size()) + QStringLiteral(")") : t).toStdString() + "\"";
        };
        std::string s;
        for (QAbstractButton* b : tab->findChildren<QAbstractButton*>())
            if ((qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)) && b->isChecked() &&
                b->isVisibleTo(tab))
                s += "\n    [x] " + b->objectName().toStdString();
        for (TSpinEdit* e : tab->findChildren<TSpinEdit*>())
            if (e->isVisibleTo(tab))
                s += "\n    " + e->objectName().toStdString() + "=" + kurz(e->text());
        for (QLineEdit* e : tab->findChildren<QLineEdit*>())
            if (!e->isReadOnly() && e->isVisibleTo(tab) && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
                s += "\n    " + (e->objectName().isEmpty() ? e->parentWidget()->objectName() : e->objectName()).toStdString() +
                     "=" + kurz(e->text());
        for (TStringGrid* g : tab->findChildren<TStringGrid*>())
            if (g->isVisibleTo(tab) && g->editTriggers() != QAbstractItemView::NoEditTriggers)
                for (int r = g->fixedRows(); r < g->rowCount(); ++r)
                    for (int c = g->fixedCols(); c < g->colCount(); ++c)
                        if (!g->cells(c, r).isEmpty())
                            s += "\n    " + g->objectName().toStdString() + "[" + std::to_string(c) + "," +
                                 std::to_string(r) + "]=" + kurz(g->cells(c, r));
        return s;
    }

    // Every text the main window's tab and the other open windows show. A
    // text the test typed may stand in an input; a result never shows
    // "nan" or "inf".
    void keinNanOderInf(QWidget* bereich, const std::string& schritt)
    {
        // A text exactly as typed stands where it was typed or was copied
        // there; it is no result.
        const auto pruefen = [&](const QString& text, const QObject* w, bool) {
            if (getippt.count(text))
                return;
            QString name = w->objectName();
            for (const QObject* p = w->parent(); name.isEmpty() && p; p = p->parent())
                name = p->objectName();
            EXPECT_FALSE(zeigtNanOderInf(text))
                << schritt << "\n  " << name.toStdString() << " zeigt: " << text.left(300).toStdString();
        };
        for (QLineEdit* e : bereich->findChildren<QLineEdit*>())
            if (e->isVisibleTo(bereich))
                pruefen(e->text(), e, !e->isReadOnly());
        for (QPlainTextEdit* e : bereich->findChildren<QPlainTextEdit*>())
            if (e->isVisibleTo(bereich))
                pruefen(e->toPlainText(), e, !e->isReadOnly());
        for (QTextEdit* e : bereich->findChildren<QTextEdit*>())
            if (e->isVisibleTo(bereich))
                pruefen(e->toPlainText(), e, !e->isReadOnly());
        for (QLabel* e : bereich->findChildren<QLabel*>())
            if (e->isVisibleTo(bereich))
                pruefen(e->text(), e, false);
        for (TStringGrid* g : bereich->findChildren<TStringGrid*>())
            if (g->isVisibleTo(bereich)) {
                const bool eingabe = g->editTriggers() != QAbstractItemView::NoEditTriggers;
                for (int r = 0; r < g->rowCount(); ++r)
                    for (int c = 0; c < g->colCount(); ++c)
                        pruefen(g->cells(c, r), g, eingabe);
            }
    }

    void klicken(QPushButton* b, const std::string& schritt)
    {
        wachhund.schritt(schritt);
        const std::size_t meldungenVorher = recorder.meldungen.size();
        QElapsedTimer uhr;
        uhr.start();
        const qint64 rechenzeitVorher = rechenzeitMs();
        try {
            b->click();
            QCoreApplication::processEvents();
            // Paints the drawing windows the click may have opened.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != &form() && w->isVisible())
                    (void)w->grab();
        } catch (const std::exception& e) {
            ADD_FAILURE() << schritt << ": Ausnahme " << e.what();
        } catch (...) {
            ADD_FAILURE() << schritt << ": unbekannte Ausnahme";
        }
        const qint64 ms = uhr.elapsed();
        const qint64 rechenzeit = rechenzeitMs() - rechenzeitVorher;
        EXPECT_LT(rechenzeit, klickGrenzeMs) << schritt << " (" << ms << " ms Uhrzeit)";
        if (umgebungsZahl("QUADRIVO_ROBUST_PROTOKOLL", 0) != 0)
            std::fprintf(stderr, "  %lld ms (Rechenzeit %lld ms)\n", static_cast<long long>(ms),
                         static_cast<long long>(rechenzeit));
        for (std::size_t i = meldungenVorher; i < recorder.meldungen.size(); ++i) {
            const QString m = QString::fromStdString(recorder.meldungen[i]);
            EXPECT_FALSE(m.trimmed().isEmpty()) << schritt << ": leere Meldung";
            EXPECT_FALSE(zeigtNanOderInf(m)) << schritt << ": Meldung " << m.toStdString();
        }
        keinNanOderInf(form().PageControl->currentWidget(), schritt);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &form() && w->isVisible())
                keinNanOderInf(w, schritt);
    }

    // Chooses the task from the menu; answers the area its inputs are in (a
    // task in a window of its own, the plotters, is filled there).
    QWidget* aufgabeWaehlen(QAction* aufgabe)
    {
        wachhund.schritt("Menüpunkt " + aufgabe->objectName().toStdString());
        aufgabe->trigger();
        QWidget* tab = form().PageControl->currentWidget();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &form() && w->isVisible() && !w->isModal())
                tab = w;
        return tab;
    }

    // The windows the buttons opened besides the main window and the area
    // (drawings, histograms).
    std::vector<QWidget*> geoeffneteFenster(QWidget* bereich)
    {
        std::vector<QWidget*> fenster;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &form() && w != bereich && w->isVisible() && !w->isModal())
                fenster.push_back(w);
        return fenster;
    }

    // The area's buttons that run something (no file dialogs), closing last.
    static std::vector<QPushButton*> knoepfe(QWidget* bereich)
    {
        std::vector<QPushButton*> liste;
        for (QPushButton* b : bereich->findChildren<QPushButton*>())
            if (sichtbar(b, bereich) && !oeffnetDateiDialog(b->objectName()))
                liste.push_back(b);
        std::stable_partition(liste.begin(), liste.end(), [](QPushButton* b) {
            return !b->objectName().contains(QStringLiteral("Schliessen"));
        });
        return liste;
    }

    void alleKlicken(QWidget* bereich, const std::vector<QPushButton*>& liste, const std::string& name)
    {
        for (QPushButton* b : liste)
            if (sichtbar(b, bereich) && bereich->isVisible())
                klicken(b, name + ", " + b->objectName().toStdString() + ", Eingaben:" + zustand(bereich));
    }

    // One seed: every task, filled and clicked runden times.
    void lauf(unsigned seed, int runden)
    {
        std::mt19937 z(seed);
        for (QAction* aufgabe : aufgaben()) {
            if (!aufgabe->isEnabled())
                continue;
            const std::string name = "Seed " + std::to_string(seed) + ", " + aufgabe->objectName().toStdString();
            QWidget* tab = aufgabeWaehlen(aufgabe);
            for (int r = 0; r < runden; ++r) {
                durchspielen(tab, z, name);
                // The windows the buttons opened get the same treatment.
                for (QWidget* w : geoeffneteFenster(tab))
                    durchspielen(w, z, name + ", " + w->objectName().toStdString());
            }
            fensterSchliessen();
        }
    }

    // Fills the area once and clicks its buttons in random order.
    void durchspielen(QWidget* bereich, std::mt19937& z, const std::string& name)
    {
        std::set<QString> runde;
        fuellen(bereich, z, runde);
        getippt.insert(runde.begin(), runde.end());
        std::vector<QPushButton*> liste = knoepfe(bereich);
        std::shuffle(liste.begin(), liste.end(), z);
        std::stable_partition(liste.begin(), liste.end(), [](QPushButton* b) {
            return !b->objectName().contains(QStringLiteral("Schliessen"));
        });
        alleKlicken(bereich, liste, name);
    }

    // A huge or tiny magnitude g in the inputs of the area, the buttons
    // clicked after each filling: g alone in the first input (a figure from
    // one given value), g in the first input next to good values, and g in
    // the last input after a growing term (a function and a huge bound).
    void groessenDurchspielen(QWidget* bereich, const QString& g, const std::string& name)
    {
        const auto ziele = eingabeZiele(bereich);
        const std::size_t n = ziele.size();
        const QString zwei = QStringLiteral("2");
        const std::vector<std::function<QString(std::size_t)>> fuellungen = {
            [&](std::size_t i) { return i == 0 ? g : QString(); },
            [&](std::size_t i) { return i == 0 ? g : zwei; },
            [&](std::size_t i) { return i + 1 == n ? g : i == 0 ? QStringLiteral("x^2") : zwei; },
        };
        for (const auto& fuellung : fuellungen) {
            for (std::size_t i = 0; i < n; ++i)
                getippt.insert(ziele[i](fuellung(i)));
            // Printing and copying show nothing new.
            std::vector<QPushButton*> liste = knoepfe(bereich);
            std::erase_if(liste, [](QPushButton* b) {
                return b->objectName().contains(QStringLiteral("Drucken")) ||
                       b->objectName().contains(QStringLiteral("Kopieren"));
            });
            alleKlicken(bereich, liste, name);
            if (n == 0)
                break;
        }
    }

    // After the hostile input good input still gives its result on every
    // tab: one task each, typed into the window the run has left behind.
    void nochBenutzbar()
    {
        struct Fall {
            const char* menuepunkt;
            std::function<void()> eingeben;
            const char* knopf;
            std::function<QString()> ergebnis;
            const char* erwartet;
        };
        const auto gitter = [this](const char* name, const std::vector<std::tuple<int, int, const char*>>& zellen,
                                   bool leeren) {
            TStringGrid* g = finde<TStringGrid>(name);
            if (leeren)
                for (int r = g->fixedRows(); r < g->rowCount(); ++r)
                    for (int c = g->fixedCols(); c < g->colCount(); ++c)
                        g->setCells(c, r, QString());
            for (const auto& [c, r, t] : zellen)
                g->setCells(c, r, QString::fromUtf8(t));
        };
        const auto zeile = [this](const char* name, const char* text) {
            finde<TLabeledEdit>(name)->setText(QString::fromUtf8(text));
        };
        const auto spin = [this](const char* name, int wert) { finde<TSpinEdit>(name)->setValue(wert); };
        const auto zelle = [this](const char* name, int c, int r) {
            return [this, name, c, r] { return finde<TStringGrid>(name)->cells(c, r); };
        };
        const std::vector<Fall> faelle = {
            {"Termbaum", [&] { zeile("LabeledEditAlgebraEingabeTerm1", "x*(x+1)"); }, "BitBtnAlgebraBerechne",
             [this] { return finde<TLabeledEdit>("LabeledEditAlgebraErgebnisterm1")->text(); }, "x^2+x"},
            {"DeterminantevonA",
             [&] {
                 spin("SpinEditMatrix1Zeilen", 3);
                 spin("SpinEditMatrix1Spalten", 3);
                 gitter("StringGridMatrix1", {{1, 1, "2"}, {2, 1, "0"}, {3, 1, "1"}, {1, 2, "1"}, {2, 2, "3"},
                                              {3, 2, "2"}, {1, 3, "1"}, {2, 3, "1"}, {3, 3, "2"}}, false);
             },
             "BitBtnMatrixBerechne", [this] { return finde<TLabeledEdit>("LabeledEditDeterminante")->text(); }, "6"},
            {"Thaleskreis",
             [&] { gitter("StringGridR2Punkte", {{1, 1, "0"}, {2, 1, "0"}, {1, 2, "4"}, {2, 2, "0"}}, false); },
             "BitBtnR2Berechne", zelle("StringGridR2ErgebnisMittelpunkte", 1, 1), "2"},
            {"Binomialverteilung",
             [&] {
                 spin("SpinEditBinomialAnzVersuche", 10);
                 spin("SpinEditBinomialK1", 5);
                 spin("SpinEditBinomialK2", 5);
                 zeile("LabeledEditBinomialWahrscheinlichkeit", "0,5");
             },
             "BitBtnStochastikBerechne", [this] { return finde<TLabeledEdit>("LabeledEditBinomialK")->text(); },
             "0,24609375"},
            {"LinkseinseitigVorzeichen",
             [&] {
                 zeile("LabeledEditVorzeichen", "20");
                 zeile("LabeledEditVorzeichenPlus", "4");
                 zeile("LabeledEditSignifikanzNiveauTest", "0,1");
             },
             "BitBtnStatistikBerechne", [this] { return finde<QLineEdit>("EditBereich1")->text(); },
             "Ablehnungsbereich: [0;6]"},
            {"Dreiecksgroessen",
             [&] { gitter("stringgridDreiecksEingabe", {{1, 0, "3"}, {1, 1, "4"}, {1, 2, "5"}}, true); },
             "BitBtnPlanimetrieBerechne", zelle("StringGridplanimetrieAusgabe", 1, 17), "6"},
            {"StWuerfel", [&] { gitter("StringGridStereometrieEingabe", {{1, 2, "sqrt(12)"}}, true); },
             "BitBtnStereometrieBerechne", zelle("StringGridStereometrieAusgabe", 1, 4), "8"},
        };
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.menuepunkt);
            wachhund.schritt(std::string("gute Eingabe bei ") + f.menuepunkt);
            finde<QAction>(f.menuepunkt)->trigger();
            // The options the run switched are switched back, by click.
            for (const auto& [knopf, an] : anfangsWahl)
                if (knopf->isVisibleTo(&form()) && knopf->isEnabled() && knopf->isChecked() != an &&
                    (an || qobject_cast<QCheckBox*>(knopf)))
                    knopf->click();
            f.eingeben();
            recorder.meldungen.clear();
            finde<QPushButton>(f.knopf)->click();
            EXPECT_EQ(recorder.meldungen, std::vector<std::string>{});
            EXPECT_EQ(f.ergebnis(), QString::fromUtf8(f.erwartet));
        }
    }

    Wachhund wachhund{haengerGrenzeS, umgebungsZahl("QUADRIVO_ROBUST_PROTOKOLL", 0) != 0};
    // The choices as the program starts.
    std::vector<std::pair<QAbstractButton*, bool>> anfangsWahl;
    // Every text typed so far; the inputs keep them across tasks.
    std::set<QString> getippt;
};

TEST(ZufallsEingabeMuster, FindsNanAndInfAsWordsOnly)
{
    struct Fall {
        const char* text;
        bool treffer;
    };
    for (const Fall& f : std::vector<Fall>{{"nan", true},     {"x=-nan", true},  {"INF", true},
                                           {"-inf;", true},   {"1,5", false},    {"Info", false},
                                           {"Infinitesimal", false}, {"Nanometer", false}, {"Inhalt", false},
                                           {"P(X<=inf)", true}}) {
        EXPECT_EQ(zeigtNanOderInf(QString::fromUtf8(f.text)), f.treffer) << f.text;
    }
}

TEST_F(ZufallsEingabeTest, EveryTaskSurvivesHostileInput)
{
    const int seeds = std::max(1, umgebungsZahl("QUADRIVO_ROBUST_SEEDS", 1));
    const int erster = umgebungsZahl("QUADRIVO_ROBUST_SEED", 1);
    const int runden = std::max(1, umgebungsZahl("QUADRIVO_ROBUST_RUNDEN", 1));
    ASSERT_GT(aufgaben().size(), 50u);
    for (int s = 0; s < seeds; ++s) {
        lauf(static_cast<unsigned>(erster + s), runden);
        nochBenutzbar();
    }
}

// Magnitudes near the ends of the number range typed into every task: a
// result beyond the range gives the overflow message, never "INF" or "NAN".
TEST_F(ZufallsEingabeTest, HugeAndTinyMagnitudesShowNoInfOrNan)
{
    // A number beyond every bound, terms whose squares overflow, a number
    // below the smallest.
    const std::vector<QString> groessen = {QStringLiteral("1e4000"), QStringLiteral("10^2000"),
                                           QStringLiteral("-10^2000"), QStringLiteral("1e-4000")};
    for (QAction* aufgabe : aufgaben()) {
        if (!aufgabe->isEnabled())
            continue;
        const std::string name = aufgabe->objectName().toStdString();
        QWidget* tab = aufgabeWaehlen(aufgabe);
        for (const QString& g : groessen) {
            groessenDurchspielen(tab, g, name + ", " + g.toStdString());
            for (QWidget* w : geoeffneteFenster(tab))
                groessenDurchspielen(w, g, name + ", " + g.toStdString() + ", " + w->objectName().toStdString());
        }
        fensterSchliessen();
    }
}

} // namespace

}  // namespace test_ZufallsEingabeTest
