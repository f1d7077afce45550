#pragma once

// The tree editor's place in the stochastics menus: every item of a menu
// watched here closes the editor before its own handler runs.

class QMenu;

// Watches the menu and its sub-menus: an item added from now on gets the
// editor's closing as its first handler.
void baumEditorVorAufgabenSchliessen(QMenu* menue);
