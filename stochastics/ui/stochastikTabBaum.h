#pragma once

// What the tree and table area of tab Stochastik I keeps besides its
// controls: the pictures of the meaning tree, the tree and the dual tree,
// and the tree and table engine with the tab's demonstration callbacks.
// A child object of the tab; the views of the pictures let go of them
// when it goes first.

#include "platform/canvas.h"
#include "stochastics/baumTafel.h"

#include <QObject>
#include <QPointer>

class TImageView;
class TStochastikTab;

class TBaumBereich : public QObject {
public:
    explicit TBaumBereich(TStochastikTab& tab);
    ~TBaumBereich() override;

    TImage bedeutung{417, 137};
    TImage baum{697, 185};
    TImage dualBaum{465, 185};
    TBaumTafel tafel;
    // The views of the three pictures, in this order.
    QPointer<TImageView> ansichten[3];

    // The kind chosen on the tab: 2x2 when its button is checked or the
    // choice is hidden, else 2x3 or 3x2.
    TBaumArt art() const;

private:
    TStochastikTab& tab;
};
