#pragma once

// "Baumwahrscheinlichkeiten/Bedingte Wahrscheinlichkeiten" of tab
// Stochastik I: the input grid of the sixteen quantities with its hint
// memo and "Löschen", the symbolic tree and dual tree, and the result grid.
//
// The tab creates one and hands it its layout columns; the controls are
// children of the tab's content, each named as its objectName. The task
// uses the tree solver baumMethoden (or one of its own when the program
// has none, as in tests).

#include "platform/canvas.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QAction;
class QBoxLayout;
class QGroupBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TBaumMethoden;
class TImageView;
class TStochastikTab;
class TStringGrid;

class TStochastikTabBedingt : public QObject {
    Q_OBJECT
public:
    explicit TStochastikTabBedingt(TStochastikTab& tab);
    ~TStochastikTabBedingt() override;

    TBaumMethoden& baum();

    void menueFuellen(QMenu* menue);
    void aufbauen(QWidget* inhalt, QBoxLayout* links, QBoxLayout* rechts);
    std::vector<QWidget*> gruppen() const;
    // Shows the groups and draws the two symbolic trees.
    void aktivieren();
    // Empties the value column of the result grid.
    void ausgabeLoeschen();
    // "Lösungsweg": the task runs without its closing message, then the
    // worked solution is shown.
    void loesungsweg();

    QAction* BedingteWahrscheinlichkeiten = nullptr;
    QGroupBox* GroupBoxBedingte = nullptr;
    QPlainTextEdit* MemoBaumwahrscheinlichkeitenEingabe = nullptr;
    TStringGrid* StringGridBedingteEingabe = nullptr;
    QPushButton* BitBtnBedingteEingabeLoeschen = nullptr;
    // (Qt may delete the views before this object, which then must not
    // touch them.)
    QPointer<TImageView> ImageBaumWahrscheinlichkeiten;
    QPointer<TImageView> ImageDualBaumWahrscheinlichkeiten;
    QGroupBox* GroupBoxBedingteErgebnisse = nullptr;
    TStringGrid* StringGridBedingteAusgabe = nullptr;

    // Wide enough that the conditional and the path labels of the
    // symbolic trees do not run into each other in the program's font;
    // sized when the tab's controls are built.
    TImage baumBild;
    TImage dualBaumBild;

private:
    TStochastikTab& tab;
    std::unique_ptr<TBaumMethoden> eigenes;
};
