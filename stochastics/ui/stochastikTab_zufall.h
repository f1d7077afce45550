#pragma once

// The random experiment ("Zufallszahlen und Häufigkeiten"), the Galton
// board item and the data series ("Kenngrößen der beschreibenden
// Statistik") of tab Stochastik I: their controls, handlers and tasks.
//
// The tab creates one and hands it its layout columns; the controls are
// children of the tab's content, each named as its objectName. The tasks
// use the descriptive object deskriptivMethoden (or one of their own when
// the program has none, as in tests), the demonstration window for the
// random-experiment diagrams and the plotter for the data series.

#include "stochastics/deskriptivUnit.h"
#include "stochastics/stochastikUnit.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
struct TKlassenSteuerung;
class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TFormStochastik;
class TSpinEdit;
class TStochastikTab;
class TStringGrid;

class TStochastikTabZufall : public QObject {
    Q_OBJECT
public:
    explicit TStochastikTabZufall(TStochastikTab& tab);
    ~TStochastikTabZufall() override;

    TDeskriptivMethoden& deskriptiv();

    // The menu items, inserted before vorher.
    void menueFuellen(QMenu* menue, QAction* vorher);
    void aufbauen(QWidget* inhalt, QBoxLayout* links, QBoxLayout* rechts);
    std::vector<QWidget*> gruppen() const;
    // Shows the groups of task a (false: not one of these tasks).
    bool aktivieren(TBerechnungStochastik a);
    // "Berechne" and the drawing of "Berechne-Zeichne" for these tasks.
    bool berechnen(TBerechnungStochastik a);
    bool zeichnen(TBerechnungStochastik a);
    // Whether "Berechne-Zeichne" stays enabled.
    bool zeichnenErlaubt(TBerechnungStochastik a) const;

    // ---- the random experiment ----
    TZufallsModus modus() const;
    bool linie() const;
    // x or n when SpinEditZufallErfolge_Binomial is visible, else 0.
    int erfolgeUmfang() const;
    int selbstAnzahl() const;
    // Runs a series of anz with the tab's device and mode; the result grid
    // and memo show it. False when nothing ran.
    bool wuerfeln(int anz);
    void stringGridAusgabeZufallInit();
    void stringgridZufallsGeraetDefinierenInit();
    void aktivierenZufall();
    bool relativZeichnenMoeglich() const;
    void calcZufall();
    void zeichneZufall(TFormStochastik& f);
    void geraetGewaehlt(TZufallsGeraet g);
    void modusGewaehlt();
    void SpinEditZufallVersucheChange();
    void SpinEditZufallGeraetDefinierenChange();

    // ---- data series ----
    void stringGridDatenreiheInit();
    void calcXDatenreihe();
    void calcxyDatenReihe();
    void zeichneXDatenreihe();
    void zeichneXYDatenreihe();
    void klassenModusGewaehlt();
    // The class controls of the data series.
    TKlassenSteuerung klassenSteuerung() const;
    void CheckBoxHistogrammClick();
    // "Speichern" and "Öffnen": columns 1 and 2 as a value-pair file. The
    // file comes from dateiWahl (speichern: a file to write) when it is
    // set, else from the file dialog; nullopt cancels.
    void BitBtnSpeichernDatenreiheClick();
    void BitBtnOeffnenDatenreiheClick();
    std::function<std::optional<std::string>(bool speichern)> dateiWahl;

    QAction* GaltonBrett = nullptr;
    QAction* Zufallszahlen = nullptr;
    QAction* xDatenreihe = nullptr;
    QAction* xyDatenreihe = nullptr;

    QGroupBox* GroupBoxZufallEingabe = nullptr;
    QGroupBox* GroupBoxZufallWuerfel = nullptr;
    QRadioButton* RadioButtonZufallMuenze = nullptr;
    QRadioButton* RadioButtonZufallHeftzwecke = nullptr;
    QRadioButton* RadioButtonZufallTetraeder = nullptr;
    QRadioButton* RadioButtonZufallHexaeder = nullptr;
    QRadioButton* RadioButtonZufallOktaeder = nullptr;
    QRadioButton* RadioButtonZufallZiffern = nullptr;
    QRadioButton* RadioButtonZufallQuader = nullptr;
    QRadioButton* RadioButtonZufallGeraetDefinieren = nullptr;
    QGroupBox* GroupBoxHaeufigkeitAuswahl = nullptr;
    QRadioButton* RadioButtonZufallAlleAusfaelle = nullptr;
    QRadioButton* RadioButtonZufallgeometrisch = nullptr;
    QRadioButton* RadioButtonZufallVollstaendig = nullptr;
    QRadioButton* RadioButtonZufallErfolge = nullptr;
    QRadioButton* RadioButtonZufallBinomial = nullptr;
    QLabel* LabelZufallVersuche = nullptr;
    TSpinEdit* SpinEditZufallVersuche = nullptr;
    QLabel* LabelZufallErfolge_Binomial = nullptr;
    TSpinEdit* SpinEditZufallErfolge_Binomial = nullptr;
    QGroupBox* GroupBoxZufallZeichnenArt = nullptr;
    QRadioButton* RadioButtonZufallLinie = nullptr;
    QRadioButton* RadioButtonZufallHistogramm = nullptr;
    QGroupBox* GroupBoxZufallGeraetDefinieren = nullptr;
    TSpinEdit* SpinEditZufallGeraetDefinieren = nullptr;
    TStringGrid* StringGridZufallGeraetDefinieren = nullptr;
    QPlainTextEdit* MemoZufallErgebnisse = nullptr;
    QGroupBox* GroupBoxZufallAusgabe = nullptr;
    TStringGrid* StringGridZufallAusgabe = nullptr;
    QPlainTextEdit* MemoAusgabeZufall = nullptr;

    QGroupBox* GroupBoxKenngroessen = nullptr;
    QLabel* LabelDatenreihe = nullptr;
    TSpinEdit* SpinEditDatenreihe = nullptr;
    TStringGrid* StringGridDatenreihe = nullptr;
    QPushButton* BitBtnLoeschenDatenreihe = nullptr;
    QPushButton* BitBtnSpeichernDatenreihe = nullptr;
    QPushButton* BitBtnOeffnenDatenreihe = nullptr;
    QWidget* PanelXDatenreiheGroessen = nullptr;
    QCheckBox* CheckBoxMittelwert = nullptr;
    QCheckBox* CheckBoxVarianz = nullptr;
    QCheckBox* CheckBoxKorrigierteVarianz = nullptr;
    QCheckBox* CheckBoxStandardabweichung = nullptr;
    QCheckBox* CheckBoxKorrigierteStandardabweichung = nullptr;
    QCheckBox* CheckBoxMedian = nullptr;
    QCheckBox* CheckBoxSpannweite = nullptr;
    QCheckBox* CheckBoxHistogramm = nullptr;
    QWidget* PanelXYDatenreiheGroessen = nullptr;
    QCheckBox* CheckBoxMittelpunkt = nullptr;
    QCheckBox* CheckBoxVarianzX = nullptr;
    QCheckBox* CheckBoxAbweichungX = nullptr;
    QCheckBox* CheckBoxVarianzY = nullptr;
    QCheckBox* CheckBoxAbweichungY = nullptr;
    QCheckBox* CheckBoxKovarianz = nullptr;
    QCheckBox* CheckBoxKorrigierteKovarianz = nullptr;
    QCheckBox* CheckBoxKorrelation = nullptr;
    QGroupBox* GroupBoxKlassenAuswahlXDatenreihe = nullptr;
    QRadioButton* RadioButtonDurchschnittXdatenreihe = nullptr;
    QRadioButton* RadioButtonKlassenAnzahlXDatenreihe = nullptr;
    QRadioButton* RadioButtonKlassenbreiteXDatenreihe = nullptr;
    QLabel* LabelXDatenreiheKlasse = nullptr;
    TSpinEdit* SpinEditXDatenreihe = nullptr;
    QLineEdit* EditKlassenBreiteXDatenreihe = nullptr;
    QGroupBox* GroupBoxErgebnisDatenreihe = nullptr;
    QPlainTextEdit* MemoDatenreiheErgebnisse = nullptr;
    TStringGrid* StringGridHistogramm = nullptr;

private:
    void zufallAufbauen(QWidget* inhalt, QBoxLayout* links, QBoxLayout* rechts);
    void datenreiheAufbauen(QWidget* inhalt, QBoxLayout* links, QBoxLayout* rechts);
    void anschliessen();
    TZufallsGeraet geraetDerKnoepfe() const;
    std::optional<std::string> wertepaarDialog(bool speichern);

    TStochastikTab& tab;
    std::unique_ptr<TDeskriptivMethoden> eigenes;
    // The histogram points of the last x series (plotter coordinates).
    std::vector<std::pair<long double, long double>> histogrammPunkte;
    std::vector<std::pair<long double, long double>> xyPunkte;
};
