// Tab Stochastik II: the groups of the mean tests (normal distribution,
// t-distribution with one and two samples, Wilcoxon), the transfer of their
// inputs from the sample grids, and their drawing in the function plotter.

#include "stochastics/ui/statistikTab.h"

#include "core/Utils.h"
#include "core/ui/loesungsWeg.h"
#include "linalg2d/MatrixUnit.h"
#include "linalg2d/matrixclss.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/steuerelemente.h"
#include "platform/ui/stringgrid.h"
#include "stochastics/mittelwertTests.h"
#include "stochastics/ui/calcUnit1_statistik.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPlainTextEdit>

using steuerelemente::edit;
using steuerelemente::gruppe;

namespace {

using B = TBerechnungStatistik;

// A group of labelled edits in two columns, with its hint memo below.
QGroupBox* eingabeGruppe(QWidget* parent, const char* name,
                         std::initializer_list<std::tuple<TLabeledEdit**, const char*, const char*, const char*>> edits,
                         QPlainTextEdit*& memo, const char* memoName, const QString& hinweis)
{
    QGroupBox* g = gruppe(parent, name, QString());
    auto* l = new QGridLayout(g);
    int i = 0;
    for (const auto& [ziel, editName, beschriftung, text] : edits) {
        *ziel = edit(g, editName, QString::fromUtf8(beschriftung), QString::fromUtf8(text));
        l->addWidget(*ziel, i / 2, i % 2);
        ++i;
    }
    memo = ausgabeMemo(g, memoName);
    memo->setPlainText(hinweis);
    memo->setMaximumHeight(90);
    l->addWidget(memo, (i + 1) / 2, 0, 1, 2);
    return g;
}

// A grid of the tab as the matrix readers see it.
class TTestGitter : public TMatrixGitter {
public:
    explicit TTestGitter(TStringGrid* g) : grid(g) {}
    int rowCount() const override { return grid->rowCount(); }
    int colCount() const override { return grid->colCount(); }
    std::string cells(int col, int row) const override { return grid->cells(col, row).toStdString(); }
    void setCells(int col, int row, const std::string& text) override
    {
        grid->setCells(col, row, QString::fromStdString(text));
    }
    void zelleWaehlen(int col, int row) override { grid->setCurrentCell(row, col); }

private:
    TStringGrid* grid;
};

QString zahl(long double x)
{
    return QString::fromStdString(floatToDezimalStr(x));
}

bool zwischen(B a, B von, B bis)
{
    return static_cast<int>(a) >= static_cast<int>(von) && static_cast<int>(a) <= static_cast<int>(bis);
}

} // namespace

void TStatistikTab::mittelwertGruppenAufbauen(QWidget* inhalt)
{
    GroupBoxNormalVerteilungMittelwertTest = eingabeGruppe(
        inhalt, "GroupBoxNormalVerteilungMittelwertTest",
        {{&LabeledEditNormalVerteilungsTestErwartungswert, "LabeledEditNormalVerteilungsTestErwartungswert",
          "Mittelwert/Erwartungswert E der Grundgesamtheit", "100"},
         {&LabeledEditNormalverteilungstestStandardabweichung, "LabeledEditNormalverteilungstestStandardabweichung",
          "Standardabweichung S (<=50) der Grundgesamtheit", "15"},
         {&LabeledEditNormalverteilungsTestStichprobenMittelwert, "LabeledEditNormalverteilungsTestStichprobenMittelwert",
          "Mittelwert M der Stichprobe", "95"}},
        MemoNormaltestEingabe, "MemoNormaltestEingabe",
        QStringLiteral("Geben Sie den Erwartungswert E und die Standardabweichung S der Grundgesamtheit ein,\n"
                       "den Mittelwert M der Stichprobe direkt oder über \"Dateneingabe öffnen\",\n"
                       "die Eingabe der Stichprobe und \"Mittelwert\"."));
    GroupBoxStudentTest = eingabeGruppe(
        inhalt, "GroupBoxStudentTest",
        {{&LabeledEditStichprobenUmfangStudent, "LabeledEditStichprobenUmfangStudent", "Stichprobenumfang n (2 bis 1000)", "16"},
         {&LabeledEditStichprobenMittelwertStudent, "LabeledEditStichprobenMittelwertStudent", "Mittelwert M der Stichprobe", "47"},
         {&LabeledEditStichprobenStandardabweichungStudent, "LabeledEditStichprobenStandardabweichungStudent",
          "Korrig. Standardabweichung S", "4"},
         {&LabeledEditErwartungswertGrundgesamtheitStudent, "LabeledEditErwartungswertGrundgesamtheitStudent",
          "Mittelwert/Erwartungswert E der Grundgesamtheit", "50"}},
        MemoStichprobeStudent, "MemoStichprobeStudent",
        QStringLiteral("Füllen Sie die Felder aus oder öffnen Sie die Dateneingabe, geben Sie die Stichprobe ein\n"
                       "(oder laden Sie sie) und drücken Sie \"Mittelwert-Abweichung\"."));
    GroupBoxStudentTestZweiStichproben = eingabeGruppe(
        inhalt, "GroupBoxStudentTestZweiStichproben",
        {{&LabeledEditStichprobe1umfangStudent, "LabeledEditStichprobe1umfangStudent", "1. Stichprobenumfang (2 bis 1000)", "10"},
         {&LabeledEditStichprobe2umfangStudent, "LabeledEditStichprobe2umfangStudent", "2. Stichprobenumfang (2 bis 1000)", "10"},
         {&LabeledEditStichprobe1ErwartungswertStudent, "LabeledEditStichprobe1ErwartungswertStudent",
          "1. Mittelwert/Erwartungswert ", "5"},
         {&LabeledEditStichprobe2ErwartungswertStudent, "LabeledEditStichprobe2ErwartungswertStudent",
          "2. Mittelwert/Erwartungswert ", "3"},
         {&LabeledEditStichprobe1StandardabweichungStudent, "LabeledEditStichprobe1StandardabweichungStudent",
          "1. Korrigierte Standardabweichung", "2"},
         {&LabeledEditStichprobe2StandardabweichungStudent, "LabeledEditStichprobe2StandardabweichungStudent",
          "2. Korrigierte Standardabweichung", "2"}},
        MemoZweiStichprobenStudent, "MemoZweiStichprobenStudent",
        QStringLiteral("Füllen Sie die Felder aus oder öffnen Sie die Dateneingabe, geben Sie die beiden Stichproben ein\n"
                       "(oder laden Sie sie) und drücken Sie \"Mittelwert\"."));
    groupboxWilcoxon = eingabeGruppe(
        inhalt, "groupboxWilcoxon",
        {{&LabeledEditRangsumme1, "LabeledEditRangsumme1", "Rangsumme s1", "80"},
         {&LabeledEditWilcoxonUmfang1, "LabeledEditWilcoxonUmfang1", "Stichprobenumfang n1", "10"},
         {&LabeledEditRangsumme2, "LabeledEditRangsumme2", "Rangsumme s2", "130"},
         {&LabeledEditWilcoxonUmfang2, "LabeledEditWilcoxonUmfang2", "Stichprobenumfang n2", "10"}},
        MemoRangsummeEingabe, "MemoRangsummeEingabe",
        QStringLiteral("Geben Sie die Rangsummen s1, s2 und die Umfänge n1, n2 ein, oder öffnen Sie die Dateneingabe,\n"
                       "geben Sie die beiden Stichproben ein (oder laden Sie sie) und drücken Sie \"Rangsummen\"."));
}

// "Berechnen - Übertragen" of the mean tests: the sample's mean, corrected
// deviation and size, or the two rank sums, into the test's inputs. A grid
// with an invalid cell is reported by its reader and writes nothing.
void TStatistikTab::mittelwertUebertragen()
{
    const B a = berechnungStatistik;
    TMatrixMethoden leser;
    TMatrizenRechnung rechnung;
    const auto kennwerte = [&](TStringGrid* grid, int nummer, TLabeledEdit* mittel, TLabeledEdit* abweichung,
                               TLabeledEdit* umfang) {
        TTestGitter g(grid);
        TMatrix m;
        long double anzahl = 0;
        if (!leser.tryStringGridToMatrix(g, nummer, m, anzahl)) {
            umgebung.eingabeFehlerSetzen(true);
            return false;
        }
        mittel->setText(zahl(rechnung.mittelwert(m)));
        if (abweichung) {
            abweichung->setText(zahl(rechnung.ksx(m)));
            umfang->setText(zahl(anzahl));
        }
        return true;
    };
    if (zwischen(a, B::berechneNormalEinseitigLinks, B::berechneNormalZweiseitig)) {
        kennwerte(StringGridStichprobexy, 0, LabeledEditNormalverteilungsTestStichprobenMittelwert, nullptr, nullptr);
    } else if (zwischen(a, B::berechneStudentTestEinseitigLinks, B::berechneStudentTestZweiseitig)) {
        kennwerte(StringGridStichprobexy, 0, LabeledEditStichprobenMittelwertStudent,
                  LabeledEditStichprobenStandardabweichungStudent, LabeledEditStichprobenUmfangStudent);
    } else if (zwischen(a, B::berechneStudentTestZweiStichprobenZweiseitig, B::berechneStudenttestzweiStichprobenEinseitigRechts)) {
        if (kennwerte(StringGridStichprobe1, 1, LabeledEditStichprobe1ErwartungswertStudent,
                      LabeledEditStichprobe1StandardabweichungStudent, LabeledEditStichprobe1umfangStudent))
            kennwerte(StringGridStichprobe2, 2, LabeledEditStichprobe2ErwartungswertStudent,
                      LabeledEditStichprobe2StandardabweichungStudent, LabeledEditStichprobe2umfangStudent);
    } else if (zwischen(a, B::berechneWilcoxonZweiseitig, B::berechneWilcoxonEinseitigRechts)) {
        TTestGitter g1(StringGridStichprobe1);
        TTestGitter g2(StringGridStichprobe2);
        TVektorRN v1;
        TVektorRN v2;
        if (!leser.tryStringGridToVektorRN(g1, 1, v1) || !leser.tryStringGridToVektorRN(g2, 2, v2)) {
            umgebung.eingabeFehlerSetzen(true);
            return;
        }
        long double s1 = 0;
        long double s2 = 0;
        rechnung.rangsummen(v1, v2, s1, s2);
        LabeledEditRangsumme1->setText(zahl(s1));
        LabeledEditRangsumme2->setText(zahl(s2));
        LabeledEditWilcoxonUmfang1->setText(zahl(StringGridStichprobe1->rowCount() - 1));
        LabeledEditWilcoxonUmfang2->setText(zahl(StringGridStichprobe2->rowCount() - 1));
    }
}

void TStatistikTab::mittelwertTestZeichnen()
{
    if (!aufgaben)
        return;
    const B a = berechnungStatistik;
    if (zwischen(a, B::berechneNormalEinseitigLinks, B::berechneNormalZweiseitig) ||
        zwischen(a, B::berechneWilcoxonZweiseitig, B::berechneWilcoxonEinseitigRechts))
        aufgaben->zeichneNormalVerteilungsTest(*this);
    else if (zwischen(a, B::berechneStudentTestEinseitigLinks, B::berechneStudentTestZweiseitig) ||
             zwischen(a, B::berechneStudentTestZweiStichprobenZweiseitig, B::berechneStudenttestzweiStichprobenEinseitigRechts))
        aufgaben->zeichneStudentTest(*this);
}
