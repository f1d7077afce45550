/*
 * Ties the tree editor to the stochastics menus. A watcher object, owned by the menu it is given,
 * hooks into the items of that menu and its sub-menus so that triggering one ends an existing
 * editor. A click method of the main window goes the other way: it prepares the first stochastics
 * tab and then opens the editor.
 */
#include "app/baumMenue.h"

#include "app/Main.h"
#include "graphs/ui/BaumFormular.h"
#include "stochastics/stochastikUnit.h"
#include "stochastics/ui/stochastikFormular.h"
#include "stochastics/ui/stochastikTab.h"

#include <QAction>
#include <QActionEvent>
#include <QMenu>

namespace {

// Connects every action as it is added, before the code that adds it
// connects its own handler, so the editor is closed first.
class TEditorSchliesser : public QObject {
public:
    explicit TEditorSchliesser(QObject* parent) : QObject(parent) {}

    void beobachten(QMenu* menue)
    {
        menue->installEventFilter(this);
        for (QAction* a : menue->actions())
            anschliessen(a);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override
    {
        if (event->type() == QEvent::ActionAdded)
            anschliessen(static_cast<QActionEvent*>(event)->action());
        return QObject::eventFilter(objekt, event);
    }

private:
    void anschliessen(QAction* a)
    {
        // An item that opens a sub-menu is not connected itself; its menu is watched in the same
        // way, to whatever depth.
        if (auto* unter = a->menu<QMenu*>()) {
            beobachten(unter);
            return;
        }
        if (a->isSeparator())
            return;
        // FormBaum is read when the item is triggered, so an editor made after this connection is
        // closed too.
        connect(a, &QAction::triggered, this, [] {
            if (FormBaum)
                FormBaum->baumFormularBeenden();
        });
    }
};

} // namespace

void baumEditorVorAufgabenSchliessen(QMenu* menue)
{
    (new TEditorSchliesser(menue))->beobachten(menue);
}

void TForm1::BaumGrapherstellenClick()
{
    TabSheetStochastikEins->inhaltAufbauen();
    // Tested through the pointer, so that the demonstration window is not created merely to be
    // ended.
    if (FormStochastik)
        FormStochastik->galtonBeenden();
    TabSheetStochastikEins->berechnungStochastik = TBerechnungStochastik::berechneBaumGraph;
    TabSheetStochastikEins->aktivierenStochastik();
    TFormBaum* baum = formBaum();
    if (!baum)
        return;
    baum->show();
    baum->raise();
    baum->init();
}
