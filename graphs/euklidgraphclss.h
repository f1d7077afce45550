#pragma once

// The drawn graph: nodes are named points on a picture (pixel positions, x
// to the right, y downwards), edges are straight lines in an undirected
// graph and flat arcs with an arrowhead in a directed one. It is the model
// of the tree and transition-graph editor: where a node may stand, which
// node or edge a click hits, inserting, dragging, naming, cutting and
// deleting nodes and edges, the numbered messages, and the drawing.
//
// Events in, picture out: a window hands in click positions as
// TKnotenDaten and shows `image`; messages and input queries go through
// the installed user services (platform/services.h). Geometry is done on a
// TEuklidGeoR2 handed in by the owner, whose worked text is never kept.

#include "graphs/tspclss.h"
#include "linalg2d/figurRecordsR2.h"
#include "platform/color.h"

#include <array>
#include <cstdint>
#include <string>

class TImage;
class TEuklidGeoR2;

// A node's position and name.
struct TKnotenDaten {
    int x = 0;
    int y = 0;
    std::string name;
    bool operator==(const TKnotenDaten&) const = default;
};

// The two ends of an edge.
struct TKantenDaten {
    TKnotenDaten k1;
    TKnotenDaten k2;
    bool operator==(const TKantenDaten&) const = default;
};

// The sort direction every new or read node takes (x first when true).
extern bool xRichtungVorgabe;

// The node value of every drawn graph. Two nodes are the same node when they
// stand at the same position; the name plays no part in comparisons.
class TEuklidGraphNode : public TBase {
public:
    static const TKlassenInfo klasse;

    TEuklidGraphNode();
    explicit TEuklidGraphNode(const TKnotenDaten& knotDat);

    const char* className() const override { return klasse.name; }
    TKnotenDaten getValue() const { return knotenDaten; }

    // x, y as integer values, then the name as a string value.
    void saveValue(TWriter& w) const override;
    void loadValue(TReader& r) override;
    // By x then y (xRichtung), or by y then x: -1, 0, 1.
    int compare(const TBase* tb) const override;
    // 0 when both coordinate differences are at most toleranz, else 2.
    int compare(const TBase* tb, long double toleranz) const override;
    TEuklidGraphNode* copy() const override;
    // The name in bold black "MS SANS SERIF" 12, centred on x, top at y.
    void paintValue(TImage& image, int x, int y) const override;

    TKnotenDaten knotenDaten;
    bool xRichtung;
};

enum class TEingabeModus {
    isoKnotenEin, knotenAufKanteEin, aufkanteZiehenBereit, aufKanteZiehenAktiv, knotenLoesch, kanteEin,
    kanteLoesch, knotenBezeichnungAendern, kantenBezeichnungAendern, startZielmark, startMark, ziehenBereit,
    ziehenAktiv, schnitt, nichts
};

enum class TAusgabeModus {
    startMarkieren, zielMarkieren, knotenMarkieren, kantenMarkieren, kantenInfoAngeben, knotenNamenAngeben,
    wegLaengeAngeben, knotenNummerieren, kanteNummerieren, wegeNummerieren, isolieren, knotenAusgeben,
    kantenAusgeben, unveraendert, verzoegert
};
inline constexpr int anzahlAusgabeModi = 15;

enum class TWegeModus {
    alle, alleDemo, allePerbinTree, alleperBinTreeDemo, alleperNTree, alleperNTreeDemo, kurz, kurzDemo,
    dijkstra, dijkstraDemo, floyd, floydDemo, wegeSpannDijkstra, wegeSpannDijkstraDemo, wegeSpannfloyd,
    wegeSpannFloydDemo, spannPrimDemo, sonstig
};

class TAusgabeModusFeld {
public:
    bool& operator[](TAusgabeModus m) { return feld[static_cast<std::size_t>(m)]; }
    bool operator[](TAusgabeModus m) const { return feld[static_cast<std::size_t>(m)]; }
    void alleAus() { feld.fill(false); }

private:
    std::array<bool, anzahlAusgabeModi> feld{};
};

class TEuklidGraph : public TTsp {
public:
    static constexpr int maxKnoten = 50;
    static constexpr int maxKanten = 256;

    // An undirected graph drawn on im; geometry on geo. Neither is owned.
    TEuklidGraph(TImage& im, TEuklidGeoR2& geo);
    ~TEuklidGraph() override;

    const char* className() const override { return "TEuklidGraph"; }
    // Copies of all nodes on the same picture; carries the switches for
    // names and edge values, knotenName and geaendert.
    TEuklidGraph* copy() const override;

    // A TReal with the distance rounded half to even.
    TBase* computeQuality(const TBase* nd1, const TBase* nd2) override;
    void drawNode(const TBase* nd) override;
    void drawEdge(const TBase* nd1, const TBase* nd2, const TBase* quali) override;
    void drawEdge(const TBase* nd1, const TBase* nd2) override;
    // The value an edge's label shows: here the edge's number; a graph
    // whose edges keep a typed number rounds that once.
    virtual long double gezeigterKantenWert(const TBase* quali) const;

    void ausgabeModusInit();

    // ---- conversions ------------------------------------------------------
    static long double entfernungBerechnen(const TKnotenDaten& k1, const TKnotenDaten& k2);
    // Rounded half to even.
    static int rundeGerade(long double x);
    static bool koordinatenIdentisch(const TKnotenDaten& k1, const TKnotenDaten& k2);
    static TVektorR2 knotenDatenToVektorR2(const TKnotenDaten& k);
    static TKnotenDaten vektorR2ToKnotenDaten(const TVektorR2& v);
    static TPunktePaarR2 kantenDatenToStreckeR2(const TKantenDaten& kante);
    static TKantenDaten streckeR2ToKantenDaten(const TPunktePaarR2& strecke);
    static TPunktePaarR2 edgeToStreckeR2(const TGraphEdge& edge);
    static TDreieckR2 knotenDatenToDreieckR2(const TKnotenDaten& a, const TKnotenDaten& b, const TKnotenDaten& c);
    // A new list of TTVektorR2 with the positions of the node values of l.
    static TListe* knotenListeToVektorR2Liste(TListe& l);
    static std::string knotenListeToStr(TListe& l);
    // "Kante " + name1 + "-" + name2
    static std::string edgeToStr(const TGraphEdge& edge);
    // name "(" x "/" y ")"; false (k unchanged) for any other text.
    static bool strToKnotenDaten(const std::string& s, TKnotenDaten& k);
    // The record of a node value (a TEuklidGraphNode).
    static const TKnotenDaten& daten(const TBase* nd);

    // ---- positions and hit tests -----------------------------------------
    bool erlaubtePosition(int x, int y, bool knotenEingabe);
    TEuklidGraphNode* knotenIdentifiziert(const TKnotenDaten& k, TColor farbe, bool clickAnzErhoehen);
    // A new list of undirected TGraphEdge copies without quality near k.
    TListe* kantenIdentifiziert(const TKnotenDaten& k, bool binden);
    // A copy of the first edge near k (caller owns it), or nullptr; in an
    // undirected graph k moves onto the edge's line.
    TGraphEdge* zuBearbeitendeKante(TKnotenDaten& k);
    TGraphEdge* kanteBeimZiehenIdentifiziert(const TKnotenDaten& k, bool markieren);
    bool imKantenRechteck(const TKnotenDaten& k, const TKnotenDaten& a, const TKnotenDaten& b) const;
    bool kanteVorhanden(const TKnotenDaten& k1, const TKnotenDaten& k2);
    // The nearest point of the line, searched outward from v, whose rounded
    // position is allowed for a node; v itself when the bounded search finds
    // none.
    TVektorR2 aufGeradeGelegt(TVektorR2 v, const TGeradeR2& gerade);
    int anzKantenSchnitte(TKantenDaten& kante1, TKantenDaten& kante2);

    // ---- editing -----------------------------------------------------------
    void fuegeIsoliertenKnotenEin(const TKnotenDaten& k, bool& erfolgreich);
    void fuegeZufaelligeIsolierteKnotenEin(int anz);
    void setzeKnotenAufKante(const TKnotenDaten& k, const TGraphEdge& edge, bool& erfolgreich);
    void bindeKnotenAnKante(const TKnotenDaten& k, const TKnotenDaten& gezogenerKnoten, bool& erfolgreich,
                            const TGraphEdge& edge);
    void loescheKnoten(const TKnotenDaten& k, bool& erfolgreich);
    void fuegeKanteEin(const TKnotenDaten& k, bool& erfolgreich);
    void fuegeKanteEin(const TKnotenDaten& k, double quali, bool& erfolgreich);
    void loescheAusgewaehlteKante(TKnotenDaten k, bool& erfolgreich);
    void schneideKanten(const TGraphEdge& edge1, const TGraphEdge& edge2, bool& erfolgreich);

    // ---- names -------------------------------------------------------------
    void naechsterKnotenName();
    void letzterKnotenName();
    void knotenNeuBezeichnen();
    // nd1 must be the graph's own node value.
    void neuenKnotenNamenEintragen(TBase* nd1, const std::string& name);
    bool nameVorhanden(const std::string& name);
    // "A" to "Z", then a digit 1 to 9, then a digit 0 to 9.
    static bool zulaessigerKnotenName(const std::string& name);
    bool nameNachKnotenName(const std::string& name) const;
    void knotenUmbenennen(const TKnotenDaten& k);

    // ---- messages and waiting ---------------------------------------------
    static std::string fehlerText(int nummer);
    void fehlerMeldung(int nummer);
    void aufWeiterAbbrechenWarten();
    void aufWeiterAbbrechenAllesWarten();

    // ---- drawing -------------------------------------------------------------
    static void zeichnungLoeschen(TImage& im);
    void graphAusgeben();
    void nurFlaechenAusgeben();
    void markiereKnoten(const TKnotenDaten& k, TColor farbe);
    void markiereKante(const TKnotenDaten& k1, const TKnotenDaten& k2, long double qualitaet, TColor farbe);
    void markiereKante(const TKnotenDaten& k1, const TKnotenDaten& k2, TColor farbe);
    void markiereKantenBogen(const TKnotenDaten& k1, const TKnotenDaten& k2, long double qualitaet, TColor farbe);

    TImage* image;
    TEingabeModus eingabeModus = TEingabeModus::nichts;
    TWegeModus wegeModus = TWegeModus::alle;
    TAusgabeModusFeld ausgabeModusFeld;
    TEuklidGraphNode* start = nullptr;  // graph's own values, not owned
    TEuklidGraphNode* ziel = nullptr;
    TGraphEdge* ersteKante = nullptr;   // owned when set
    std::string knotenName = "@";
    int radiusKnoten = 6;
    TColor farbeKnoten = clGreen;
    bool geaendert = false;
    bool weiter = false;
    std::uint8_t clickAnz = 0;
    TKantenDaten schnittKante1;
    TKantenDaten schnittKante2;
    TListe* entartet = nullptr;          // owned
    int loeschPosition = 0;

protected:
    TGraph* leererGraph() const override;
    TEuklidGeoR2& geo() const { return *geoR2; }
    // The node value at exactly k's position (the graph's own), or nullptr.
    TEuklidGraphNode* knotenBei(const TKnotenDaten& k) const;
    // The node within radiusKnoten of k in both coordinates, or nullptr.
    TEuklidGraphNode* knotenNahe(const TKnotenDaten& k);
    // The arc drawn for an edge a->b of a directed graph, and the loop at a.
    TKreisBogenR2 kantenBogen(const TKnotenDaten& a, const TKnotenDaten& b, bool mittelPunktRechts) const;
    TKreisBogenR2 schleife(const TKnotenDaten& a) const;
    void schnittKnotenEinfuegen(const TKantenDaten& kante1, const TKantenDaten& kante2, TKnotenDaten p);

private:
    TEuklidGeoR2* geoR2;
    // The text of an edge's value written at (x, y) on white.
    void wertSchreiben(int x, int y, long double wert);
};
