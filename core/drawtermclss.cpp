/*
 * Draws the term tree as a diagram, copies it with its picture bindings and adds the drawing
 * level's messages to the error chain. For a picture, draw clears the canvas, sets font and pen
 * once and hands the root to teilbaumZeichnen, which recurses with half the horizontal distance
 * per level and relies on that font to measure its texts. During a step-wise build, oneStepBuild
 * draws the current state and then waits for a flag from the user interface. Without a picture,
 * draw and imageClear do nothing and the size helpers return 0.
 */
#include "core/drawtermclss.h"

#include "platform/canvas.h"
#include "platform/numbertext.h"
#include "platform/services.h"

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
    // The constructor leaves the tree empty until build, so the nodes are copied here instead of
    // being parsed again. drawTermTreeError is not carried over.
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

std::string TDrawTermtree::ebenenFehlerText() const
{
    // The lower level goes first, so an error of its own hides a drawing error until it is
    // cleared.
    std::string text = TTermTree::ebenenFehlerText();
    if (!text.empty())
        return text;
    return drawErrorText(drawTermTreeError.number);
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
    if (pImage == nullptr)
        return;
    TCanvas& c = pImage->canvas;
    c.brush.color = farbe;
    c.brush.style = TBrushStyle::bsSolid;
    c.pen.color = clSilver;
    // A band left inverting would invert the picture instead of filling it,
    // and the axes' wide pen would thicken the frame.
    c.pen.mode = TPenMode::pmCopy;
    c.pen.width = 1;
    c.pen.style = TPenStyle::psSolid;
    c.rectangle(0, 0, pImage->width(), pImage->height());
}

void TDrawTermtree::draw()
{
    if (imageTree == nullptr)
        return;
    // Cleared before the check of root, so that an empty tree does not leave the previous diagram
    // standing.
    imageClear(imageTree, clSilver);
    if (root == nullptr)
        return;
    TCanvas& c = imageTree->canvas;
    c.font.name = "MS Sans Serif";
    c.font.size = 12;
    c.font.color = clBlack;
    c.font.bold = true;
    c.font.italic = false;
    c.font.underline = false;
    c.pen.width = 2;
    c.pen.color = clBlack;
    c.pen.style = TPenStyle::psSolid;
    // Half the width serves as both the root's x and the starting distance. In a picture 800 wide
    // the root stands at 400, its children at 200 and 600, the left child's children at 100 and
    // 300.
    const int w = imageTree->width() / 2;
    teilbaumZeichnen(w, 20, w, root, 0);
}

// Subtrees drawn after their edges, so that each node covers the ends of
// its edges. A node lying wholly below the picture is not drawn, nor is
// anything under it (which bounds the recursion by the picture's height).
void TDrawTermtree::teilbaumZeichnen(int x, int y, int d, const TBinTreeNode* b, int tiefe)
{
    if (b == nullptr)
        return;
    // Tests the parent's level, so one level below the edge is still visited and its edges run out
    // of the picture. With height 300 the node at y = 320 is drawn, the one at 380 is not.
    if (y - ebenenAbstand > imageTree->height() || tiefe > maxTermTiefe)
        return;
    TCanvas& c = imageTree->canvas;
    if (b->left != nullptr) {
        c.moveTo(x, y);
        c.lineTo(x - d / 2, y + ebenenAbstand);
        teilbaumZeichnen(x - d / 2, y + ebenenAbstand, d / 2, b->left, tiefe + 1);
    }
    if (b->right != nullptr) {
        c.moveTo(x, y);
        c.lineTo(x + d / 2, y + ebenenAbstand);
        teilbaumZeichnen(x + d / 2, y + ebenenAbstand, d / 2, b->right, tiefe + 1);
    }
    std::string text = knotenText(b);
    long double zahl = 0;
    // Only texts that read as a number are rewritten in decimal form; operators and names stay as
    // they are.
    if (zahlAusText(text, zahl))
        text = zahlToStr(TZahlDarstellung::alsDezimalZahl, zahl);
    const int w = c.textWidth(text);
    const int h = c.textHeight(text);
    c.brush.color = clWhite;
    c.brush.style = TBrushStyle::bsSolid;
    const int links = x - w / 2 - 4;
    const int oben = y - h / 2 - 4;
    const int rechts = x + w / 2 + 4;
    const int unten = y + h / 2 + 4;
    if (b->left != nullptr || b->right != nullptr)
        c.ellipse(links, oben, rechts, unten);
    else
        c.rectangle(links, oben, rechts, unten);
    c.textOut(x - w / 2, y - h / 2, text);
}

void TDrawTermtree::oneStepBuild()
{
    // A second build of this tree started from inside the wait (by some
    // other control) runs through without stopping.
    if (!stepBuild || wartet_)
        return;
    draw();
    // stepBuild is both the request to stop and the release. Cleared here, it ends the wait when
    // the user interface sets it again, and being set then makes the next call stop too. If cancel
    // or stepBuildFinished ends the wait, it stays false and later calls return at once.
    stepBuild = false;
    wartet_ = true;
    dienste().warten([this] { return stepBuild || cancel || stepBuildFinished; });
    wartet_ = false;
}

int TDrawTermtree::bildBreite() const
{
    return image2D != nullptr ? image2D->width() : 0;
}

int TDrawTermtree::bildHoehe() const
{
    return image2D != nullptr ? image2D->height() : 0;
}
