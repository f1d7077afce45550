#include "core/drawtermclss.h"

#include "platform/canvas.h"

// ---------------------------------------------------------------------------
// Construction, copy, errors
// ---------------------------------------------------------------------------

TDrawTermtree::TDrawTermtree(const std::string& s, TImage* pImageTree, TImage* pImageGraph2D)
    : TTermTree(s), imageTree(pImageTree), image2D(pImageGraph2D)
{
    if (image2D != nullptr) {
        x0 = image2D->width() / 2;
        y0 = image2D->height() / 2;
    }
}

TDrawTermtree::~TDrawTermtree() = default;

TDrawTermtree* TDrawTermtree::copy() const
{
    auto* kopie = new TDrawTermtree(gettermstring(TZahlDarstellung::alsDezimalZahl), imageTree,
                                    image2D);
    if (root != nullptr)
        kopie->root = root->copy();
    kopie->varSetRecord = varSetRecord;
    return kopie;
}

std::string TDrawTermtree::drawErrorText(int number)
{
    switch (number) {
    case 1: return "Die Intervalllängen auf der x- und y-Achse müssen größer 0 sein";
    case 2: return "Ein zu zeichnender Term darf höchstens eine Variable enthalten";
    case 3: return "Kein Term vorhanden";
    case 4: return "Es kann nur ein Term und keine Gleichung gezeichnet werden";
    case 5: return "Der Term darf nicht mehr als 2 Variablen enthalten";
    case 6: return "Der Term muss genau eine Variable enthalten";
    case 7: return "Die Eingaben definieren keinen Ausschnitt";
    case 8: return "Die Ausschnittsbreite bzw. -höhe ist zu klein";
    case 9: return "Die Ausschnittsbreite bzw. -höhe ist zu groß";
    case 10: return "Es ergibt sich kein neuer Ausschnitt";
    default: return {};
    }
}

std::string TDrawTermtree::getErrorText() const
{
    std::string text = TTermTree::getErrorText();
    if (!text.empty())
        return text;
    return drawErrorText(drawTermTreeError.number);
}

bool TDrawTermtree::noError() const
{
    return TTermTree::noError() && drawTermTreeError.number == 0;
}

void TDrawTermtree::resetError()
{
    TTermTree::resetError();
    drawTermTreeError = TError{};
}

// ---------------------------------------------------------------------------
// Tree picture and step-wise build
// ---------------------------------------------------------------------------

void TDrawTermtree::imageClear(TImage* pImage, TColor farbe)
{
    (void)pImage;
    (void)farbe;
}

void TDrawTermtree::draw()
{
}

void TDrawTermtree::teilbaumZeichnen(int x, int y, int d, const TBinTreeNode* b, int tiefe)
{
    (void)x;
    (void)y;
    (void)d;
    (void)b;
    (void)tiefe;
}

void TDrawTermtree::oneStepBuild()
{
}

int TDrawTermtree::bildBreite() const
{
    return image2D != nullptr ? image2D->width() : 0;
}

int TDrawTermtree::bildHoehe() const
{
    return image2D != nullptr ? image2D->height() : 0;
}
