// Tab Stochastik II: the groups of the mean tests (normal distribution,
// t-distribution with one and two samples, Wilcoxon).

#include "stochastics/ui/statistikTab.h"

#include "core/ui/loesungsWeg.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/steuerelemente.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPlainTextEdit>

#include <tuple>

using steuerelemente::edit;
using steuerelemente::gruppe;

namespace {

// A group of labelled edits in two columns, with its hint memo below.
QGroupBox* eingabeGruppe(QWidget* parent, const char* name,
                         std::initializer_list<std::tuple<TLabeledEdit**, const char*, const char*, const char*>> edits,
                         QPlainTextEdit*& memo, const char* memoName, const QString& hinweis)
{
    QGroupBox* g = gruppe(parent, name, QString());
    auto* l = new QGridLayout(g);
    int i = 0;
    // ziel is the address of one of the tab's member pointers, so the assignment below stores the
    // new edit in the tab itself. That address must stay valid only during this call.
    for (const auto& [ziel, editName, beschriftung, text] : edits) {
        *ziel = edit(g, editName, QString::fromUtf8(beschriftung), QString::fromUtf8(text));
        // The running index fills the grid row by row. The third edit has i = 2 and lands in row
        // 1, column 0; the fourth has i = 3 and goes beside it.
        l->addWidget(*ziel, i / 2, i % 2);
        ++i;
    }
    // memo is a reference to the caller's pointer, so the tab can reach the hint field later.
    memo = ausgabeMemo(g, memoName);
    memo->setPlainText(hinweis);
    memo->setMaximumHeight(90);
    // i now holds the number of edits, and rounding up gives the first free row. Three edits give
    // (3 + 1) / 2 = 2, below the half-filled row 1; six give 7 / 2 = 3. The memo spans both
    // columns.
    l->addWidget(memo, (i + 1) / 2, 0, 1, 2);
    return g;
}

} // namespace

// Sets the tab's pointers to four groups, their edits and their hint memos, so code that reads
// these fields must run afterwards. The order inside each list decides the place in the two-column
// grid.
void TStatistikTab::mittelwertGruppenAufbauen(QWidget* inhalt)
{
    // Three edits leave the right half of the second row empty. The limit for S stands only in the
    // caption; nothing in this method enforces it.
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
    // The start values give a round result with the usual one-sample statistic: (47 - 50) / (4 /
    // sqrt(16)) = -3, with 15 degrees of freedom.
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
    // The entries alternate between the samples, so the left column holds sample 1 and the right
    // column sample 2, with sizes, means and deviations in rows 0 to 2. Keep the pairs together
    // when adding a field, or the columns get mixed.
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
    // Here each row is one sample: rank sum on the left, size on the right. The start values fit
    // together, since the ranks 1 to 20 add up to 20 * 21 / 2 = 210 = 80 + 130.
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

