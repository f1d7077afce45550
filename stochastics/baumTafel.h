#pragma once

// Two-stage trees, their dual trees and the four-/six-field tables of
// joint probabilities: the kinds of tree, the names of their quantities,
// the conversions between the three views, the readers of the tree and
// table input grids, the completion of a partly filled table (for
// probabilities and for counts) and the combination of tree entries with
// a four-field table.
//
// Vectors and tables use -1 for an entry not given. The grids are reached
// through TMatrixGitter; every value a reader or a completion finds is
// written into its cell at once. Messages go through meldung. In a
// demonstration the explanation lines and the pauses go through the
// callbacks of the controller (TBaumDemo); without them nothing is shown
// and nothing waits.

#include "linalg2d/MatrixUnit.h"
#include "linalg2d/matrixclss.h"
#include "stochastics/getippteZahl.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// The values of a table's entries that its verdicts are decided on, beside
// the 80-bit table: exact where the typed cells have exact values, else
// with the bound of their rounding; an entry not given is exactly -1.
using TTafelWerte = std::vector<std::vector<TGerechneteZahl>>;

// zweiMalZwei: A, A* then B, B*; its dual zweiMalzweiDual: B, B* then A, A*;
// zweiMalDrei: D, D* then A, B, C; dreiMalZwei: A, B, C then D, D*.
enum class TBaumArt { zweiMalZwei, zweiMalzweiDual, zweiMalDrei, dreiMalZwei };

// The kind of the dual tree.
TBaumArt dualeBaumArt(TBaumArt art);

// The seven name lists: the tree vectors (input grid captions) and the
// complete tree vectors (output grid captions and diagram labels).
const std::vector<std::string>& eingabeNamenZweiMalZwei();
const std::vector<std::string>& eingabeNamenDreiMalZwei();
const std::vector<std::string>& eingabeNamenZweiMalDrei();
const std::vector<std::string>& baumNamenZweiMalZwei();
const std::vector<std::string>& dualBaumNamenZweiMalZwei();
const std::vector<std::string>& baumNamenZweiMalDrei();
const std::vector<std::string>& baumNamenDreiMalZwei();
// The input names of a kind (zweiMalzweiDual: those of zweiMalZwei) and
// the names of its complete tree vector.
const std::vector<std::string>& eingabeNamen(TBaumArt art);
const std::vector<std::string>& baumNamen(TBaumArt art);

// ---- conversions (no checks; the readers guarantee sound input) ----
// The table (rows B, B*, sum / D, D*, sum; columns A, A*, sum / A, B, C,
// sum). Empty for zweiMalzweiDual, as the next two.
TMatrix baumTofeldTafel(const TVektorRN& baum, TBaumArt art);
TVektorRN baumToDualBaum(const TVektorRN& baum, TBaumArt art);
TVektorRN feldTafelToBaum(const TMatrix& feldTafel, TBaumArt art);
// Every branch and path probability, rounded to 4 decimals.
TVektorRN baumVollstaendig(const TVektorRN& v, TBaumArt art);
TMatrix feldTafelTofeldTafelNormiert(const TMatrix& m, int stellen);
TVektorRN vektorToVektorNormiert(const TVektorRN& v, int stellen);

class TImage;

// Draws a two-stage tree of the kind on the picture (cleared first):
// lines, node names and labels. bedeutung: the labels are the names of the
// complete tree vector and the node names stay empty (v unused); else v is
// the tree vector and the labels are the numbers of its complete vector.
// bedingteWr: the second-stage labels; geschnitteneWr: the path labels.
void zeichneBaumDiagramm(TImage& im, TBaumArt art, bool bedeutung, bool bedingteWr, bool geschnitteneWr,
                         const TVektorRN& v);

// The explanations and pauses of a demonstration, supplied by the
// controller. demo answers whether a demonstration runs.
struct TBaumDemo {
    std::function<bool()> demo;
    std::function<void()> pause;
    std::function<void()> memoLeeren;
    std::function<void(const std::string&)> zeile;
};

class TBaumTafel {
public:
    TBaumDemo demoHilfe;

    // ---- grid captions and instructions ----
    static void vierfeldTafelInit(TMatrixGitter& g);
    static void sechsfeldTafelInit(TMatrixGitter& g);
    static void bedeutungVierfeldInit(TMatrixGitter& g);
    static void bedeutungSechsfeldInit(TMatrixGitter& g);
    // Row 0 from column 0 onward.
    static void namenInZeile0(TMatrixGitter& g, const std::vector<std::string>& namen);
    // The instructions of case nummer (1, 2, 3, 4, 7) with the closing lines.
    static std::vector<std::string> memoBaumfeldTafelZeilen(int nummer);
    // Column 0 of the two grids of the sixteen quantities of the two-event
    // tree solver.
    static void stringGridBedingteInit(TMatrixGitter& eingabe, TMatrixGitter& ausgabe);
    // Entry i into cell (i, 1), in the regional float format.
    static void vektorRnToStringGrid(const TVektorRN& v, TMatrixGitter& g);

    // ---- readers ----
    // A complete tree vector from row 1 of the tree input grid; refused
    // also when the dual tree cannot be computed from its 80-bit values.
    bool tryStringGridToVektorRN(TMatrixGitter& g, TBaumArt art, TVektorRN& v) const;
    // The dual tree d of the tree t; false, with a message, where t or d
    // has an entry that is not finite (the 80-bit values divide 0 by 0).
    // Every tree that is shown passes here: typed, or drawn from a table.
    static bool baeumeBerechnen(const TVektorRN& t, TBaumArt art, TVektorRN& d);
    // The non-empty cells of row 1 into v (the rest keeps its value), then
    // the plausibility check of the kind, decided on the typed values.
    // werte, if given, receives these values: those of the cells read
    // (TTafelWerte), the entries of v for the others (-1 where not given).
    bool baumVektorEinlesen(TMatrixGitter& g, TBaumArt art, TVektorRN& v,
                            std::vector<TGerechneteZahl>* werte = nullptr) const;
    static bool baumZweiMalZweiPruefen(const std::vector<TGerechneteZahl>& v);
    static bool baumDreiMalZweiPruefen(const std::vector<TGerechneteZahl>& v);
    static bool baumZweiMalDreiPruefen(const std::vector<TGerechneteZahl>& v);
    // A table of probabilities / of counts, completed and checked.
    bool tryStringGridToPMatrix(TMatrixGitter& g, TMatrix& m) const;
    bool tryStringGridToZMatrix(TMatrixGitter& g, TMatrix& m) const;
    // The non-empty cells into m and w (both of the size of m, w's entries
    // not given -1).
    bool pMatrixEinlesen(TMatrixGitter& g, TMatrix& m, TTafelWerte& w) const;
    bool zMatrixEinlesen(TMatrixGitter& g, TMatrix& m, TTafelWerte& w) const;

    // ---- completion of a table ----
    // m and w are completed alike; the verdicts are decided on w.
    bool pMatrixVervollstaendigen(TMatrixGitter& g, bool meldungen, TMatrix& m, TTafelWerte& w) const;
    bool zMatrixVervollstaendigen(TMatrixGitter& g, bool meldungen, TMatrix& m, TTafelWerte& w) const;

    // ---- tree entries with a four-field table ----
    bool trystringGridsToMatrix(TMatrixGitter& vektorGrid, TMatrixGitter& matrixGrid, TMatrix& m) const;
    static int anzEintragungen(const TMatrix& m);

private:
    friend class TBaumVierfeldRegeln;
    bool demoLaeuft() const;
    void pausieren() const;
    void leeren() const;
    void zeilen(std::initializer_list<std::string> z) const;
};
