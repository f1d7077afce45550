#include "stochastics/ui/calcUnit1_statistik.h"

#include "core/Utils.h"
#include "core/ui/loesungsWeg.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "stochastics/statistikAufgaben.h"
#include "stochastics/stochastikUnit.h"
#include "stochastics/ui/statistikTab.h"
#include "stochastics/ui/stochastikFormular.h"
#include "platform/ui/memoZeilen.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string text(const TLabeledEdit* e)
{
    return e->text().toStdString();
}

void memoFuellen(QPlainTextEdit* memo, const std::vector<std::string>& zeilen)
{
    for (const std::string& z : zeilen)
        memoZeileAnhaengen(memo, q(z));
    memoAnfangZeigen(memo);
}

TTestSeite seite(const TStatistikTab& tab)
{
    TTestSeite s = TTestSeite::zweiseitig;
    binomialTestSeite(tab.berechnungStatistik, s);
    return s;
}

// Shows a test's result: the message of a failed check (nothing else), or
// the scroll bars, the regions, the type-2 table and the memos.
void zeigen(TStatistikTab& tab, const TTestErgebnis& e)
{
    TStatistikMethoden& st = *tab.statistikObjekt();
    if (!e.fehler.empty()) {
        meldung(e.fehler);
        st.zeichnenMoeglich = false;
        return;
    }
    if (e.balkenErfolg >= 0)
        TStatistikTab::balkenSetzen(tab.ScrollBarBinomialtestErfolg, e.balkenErfolg);
    if (e.balkenNiveau >= 0)
        TStatistikTab::balkenSetzen(tab.ScrollBarSignifikanzNiveauTest, e.balkenNiveau);
    tab.bereicheZeigen(e.bereiche);
    for (std::size_t z = 0; z < e.fehlerArt2.size() && static_cast<int>(z) < tab.StringGridFehlerArt2->rowCount(); ++z)
        for (int s = 0; s < 2; ++s)
            tab.StringGridFehlerArt2->setCells(s, static_cast<int>(z), q(e.fehlerArt2[z][static_cast<std::size_t>(s)]));
    // The probabilities have up to 15 digits: the columns take their width.
    tab.StringGridFehlerArt2->resizeColumnsToContents();
    memoFuellen(tab.MemoTestergebnis, e.testergebnis);
    memoFuellen(tab.MemoTestErlaeuterung, e.erlaeuterung);
    st.zeichnenMoeglich = e.zeichnenMoeglich;
}

// Whether the region chosen by the radio buttons exists.
bool bereichVorhanden(const TStatistikTab& tab)
{
    const TStatistikMethoden& st = *tab.statistikObjekt();
    return (tab.RadioButtonAblehnungsbereich->isChecked() && st.ablehnungVorhanden) ||
           (tab.RadioButtonAnnahmebereich->isChecked() && st.annahmeVorhanden);
}

} // namespace

void TCalculator1Statistik::calcBinomialtest(TStatistikTab& tab)
{
    zeigen(tab, binomialTestAufgabe(*tab.statistikObjekt(), *tab.stochastikObjekt(), seite(tab),
                                    tab.SpinEditAnzversucheBinomialTest->value(), text(tab.LabeledEditBinomialtestErfolg),
                                    text(tab.LabeledEditSignifikanzNiveauTest)));
}

void TCalculator1Statistik::calcVorzeichenTest(TStatistikTab& tab)
{
    zeigen(tab, vorzeichenTestAufgabe(*tab.statistikObjekt(), *tab.stochastikObjekt(), seite(tab),
                                      text(tab.LabeledEditSignifikanzNiveauTest), text(tab.LabeledEditVorzeichen),
                                      text(tab.LabeledEditVorzeichenPlus)));
}

void TCalculator1Statistik::calcBayes(TStatistikTab& tab)
{
    TBayesZeilen zeilen;
    for (int z = 1; z < tab.StringGridBayes->rowCount(); ++z)
        zeilen.push_back({tab.StringGridBayes->cells(1, z).toStdString(), tab.StringGridBayes->cells(2, z).toStdString()});
    const TBayesErgebnis e = bayesAufgabe(*tab.statistikObjekt(), tab.SpinEditBayesStichprobenUmfang->value(),
                                          tab.SpinEditBayesAnzMerkmal->value(), tab.SpinEditBayesHersteller->value(), zeilen);
    if (!e.fehler.empty()) {
        meldung(e.fehler);
        return;
    }
    tab.EditBayesErgebnis->setText(q(e.ergebnis));
}

void TCalculator1Statistik::zeichneBinomialTest(TStatistikTab& tab)
{
    TStochastikMethoden& v = *tab.stochastikObjekt();
    long double p = 0;
    if (!strToFloatOderTerm(text(tab.LabeledEditBinomialtestErfolg), p))
        return;
    const int n = tab.SpinEditAnzversucheBinomialTest->value();
    v.anzVersucheBinomial = n;
    v.wahrscheinlichkeit = p;
    v.maxp = v.groessteBinomialWahrscheinlichkeit(n, p);
    if (FormStochastik)
        FormStochastik->binomialTestZeigen(n, p);
}

void TCalculator1Statistik::zeichneVorzeichenTest(TStatistikTab& tab)
{
    int n = 0;
    if (!vorzeichenAnzahlLesen(text(tab.LabeledEditVorzeichen), n))
        return;
    const TStatistikMethoden& st = *tab.statistikObjekt();
    TStochastikMethoden& v = *tab.stochastikObjekt();
    const bool ablehnung = tab.RadioButtonAblehnungsbereich->isChecked();
    const int L = st.signifikanzLinks;
    const int R = st.signifikanzRechts;
    switch (seite(tab)) {
    case TTestSeite::zweiseitig:
        v.k1 = ablehnung ? L : L + 1;
        v.k2 = ablehnung ? R : R - 1;
        break;
    case TTestSeite::links:
        v.k1 = ablehnung ? L : L + 1;
        v.k2 = ablehnung ? n + 1 : n;
        break;
    case TTestSeite::rechts:
        v.k1 = ablehnung ? -1 : 0;
        v.k2 = ablehnung ? R : R - 1;
        break;
    }
    if (FormStochastik && bereichVorhanden(tab))
        FormStochastik->testHistogrammZeichnen(n, 0.5L);
}
