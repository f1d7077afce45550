#pragma once

// The main window driven task by task through its menu: the task items of
// the menu bar, a guard that closes dialogs outside the recorded services,
// and a watchdog that ends the program with the step's description when a
// step does not return.

#include "programmMitDiensten.h"
#include "tests/rechenUhr.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace menueAufgaben {

// Builds with the address sanitizer run this many times slower.
inline constexpr int langsamkeit = RechenUhr::langsamkeit;

// The processor time of the calling thread, in ms: a bound on a click's work
// that a loaded machine does not stretch as it does the wall clock.
inline long long rechenzeitMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

inline bool sichtbar(QWidget* w, QWidget* bereich) { return w->isVisibleTo(bereich) && w->isEnabled(); }

// Saving and opening ask for a file in a dialog of their own.
inline bool oeffnetDateiDialog(const QString& name)
{
    return name.contains(QStringLiteral("peichern"), Qt::CaseInsensitive) ||
           name.contains(QStringLiteral("ffnen"), Qt::CaseInsensitive);
}

// Watches the steps of a run from a thread of its own: a step that takes
// longer than the limit is taken for a hang and ends the program with the
// step's description, so that a hang shows where it is instead of a bare
// time-out. With protokoll every step is printed as it begins.
class Wachhund {
public:
    explicit Wachhund(int grenzeSekunden, bool protokoll = false)
        : grenzeS(grenzeSekunden)
        , protokoll(protokoll)
        , faden([this] { wachen(); })
    {
    }
    ~Wachhund()
    {
        {
            std::lock_guard<std::mutex> l(m);
            ende = true;
        }
        cv.notify_all();
        faden.join();
    }
    Wachhund(const Wachhund&) = delete;
    Wachhund& operator=(const Wachhund&) = delete;

    void schritt(const std::string& beschreibung)
    {
        std::lock_guard<std::mutex> l(m);
        aktuell = beschreibung;
        beginn = std::chrono::steady_clock::now();
        if (protokoll)
            std::fprintf(stderr, "%s\n", beschreibung.c_str());
    }

private:
    void wachen()
    {
        std::unique_lock<std::mutex> l(m);
        while (!ende) {
            cv.wait_for(l, std::chrono::milliseconds(500));
            if (!ende && std::chrono::steady_clock::now() - beginn > std::chrono::seconds(grenzeS)) {
                std::fprintf(stderr, "Hänger (über %d s) bei: %s\n", grenzeS, aktuell.c_str());
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    const int grenzeS;
    const bool protokoll;
    std::mutex m;
    std::condition_variable cv;
    bool ende = false;
    std::string aktuell;
    std::chrono::steady_clock::time_point beginn = std::chrono::steady_clock::now();
    std::thread faden;
};

} // namespace menueAufgaben

// The main window shown with recording services; a dialog outside them (a
// file or colour dialog) is closed at once instead of waiting for a user,
// and the windows opened besides the main window are hidden afterwards.
class MenueAufgabenTest : public ProgrammMitDienstenTest {
protected:
    void SetUp() override
    {
        ProgrammMitDienstenTest::SetUp();
        form().show();
        QObject::connect(&dialogWache, &QTimer::timeout, [] {
            if (QWidget* m = QApplication::activeModalWidget())
                m->close();
        });
        dialogWache.start(50);
    }
    void TearDown() override
    {
        fensterSchliessen();
        ProgrammMitDienstenTest::TearDown();
    }

    // Hides every window but the main window.
    void fensterSchliessen()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &form() && w->isVisible())
                w->hide();
    }

    // The task items of the menu bar in menu order: no file dialogs, no
    // help, no quitting.
    std::vector<QAction*> aufgaben()
    {
        std::vector<QAction*> liste;
        std::function<void(QMenu*)> sammeln = [&](QMenu* m) {
            for (QAction* a : m->actions()) {
                if (a->isSeparator())
                    continue;
                if (a->menu())
                    sammeln(a->menu());
                else if (!menueAufgaben::oeffnetDateiDialog(a->objectName()))
                    liste.push_back(a);
            }
        };
        for (QAction* a : form().menuBar()->actions())
            if (a->menu() && a->menu() != form().MenueInfo)
                sammeln(a->menu());
        return liste;
    }

    QTimer dialogWache;
};
