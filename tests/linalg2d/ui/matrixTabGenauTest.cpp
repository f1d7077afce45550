// The Gauss demonstrations, the interactive step and the solver on typed
// numbers: every tableau shown is the exact one rounded once, tiny typed
// numbers are pivots like any other, and the worked lines name exact values.

#include "matrixTabFixture.h"
#include "matrixTabExakt.h"

#include "core/Utils.h"
#include "core/eingabeZahl.h"
#include "core/exakteZahl.h"
#include "linalg2d/MatrixUnit.h"
#include "linalg2d/exakteMatrix.h"
#include "platform/ui/spinedit.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gmpxx.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace test_matrixTabGenauTest {

namespace {

using matrixTabExakt::gezeigt;
using matrixTabExakt::TBrueche;
using matrixTabExakt::TTexte;

void klicken(QWidget* w)
{
    const QPointF p(5, 5);
    QMouseEvent druck(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent los(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
    QApplication::sendEvent(w, &los);
}

// A rational whose denominator divides a power of ten, as a pupil types it.
std::string dezimalText(const mpq_class& q)
{
    mpz_class z = q.get_num();
    const mpz_class n = q.get_den();
    int stellen = 0;
    mpz_class p = 1;
    while (p % n != 0) {
        p *= 10;
        ++stellen;
    }
    z *= p / n;
    std::string ziffern = mpz_class(abs(z)).get_str();
    if (stellen > 0) {
        if (static_cast<int>(ziffern.size()) <= stellen)
            ziffern.insert(0, static_cast<std::size_t>(stellen + 1) - ziffern.size(), '0');
        ziffern.insert(ziffern.size() - static_cast<std::size_t>(stellen), 1, ',');
    }
    return (z < 0 ? "-" : "") + ziffern;
}

// The school method of the demonstrations, written here on rationals from
// its rules: the diagonal pivot, a swap only where it is 0, the column to
// the right tried once, the factors of a hand calculation (equal or
// opposite elements, the lcm of whole ones, else the two elements, two
// negative factors made positive), the zero rows moved to the end. Each
// stop records the tableau the tab shows at it.
class TSchulReferenz {
public:
    explicit TSchulReferenz(TBrueche m) : a(std::move(m)) {}

    TBrueche a;
    std::vector<TBrueche> stopps;

    void vorwaerts()
    {
        const std::size_t n = a.size();
        const std::size_t c = a[0].size();
        for (std::size_t k = 0; k + 1 < n; ++k) {
            if (k >= c)
                continue;
            if (a[k][k] == 0) {
                std::size_t s = k + 1;
                while (s < n && a[s][k] == 0)
                    ++s;
                if (s < n) {
                    stopps.push_back(a);
                    std::swap(a[k], a[s]);
                }
            }
            for (std::size_t j = k + 1; j < n; ++j) {
                if (a[j][k] != 0)
                    kombinieren(k, j, k, -a[k][k], a[j][k]);
                else if (k + 1 < c && a[k][k] == 0 && a[j][k + 1] != 0 && a[k][k + 1] != 0)
                    kombinieren(k, j, k + 1, -a[k][k + 1], a[j][k + 1]);
            }
        }
        nullZeilenAnsEnde();
        stopps.push_back(a);
    }

    void rueckwaerts()
    {
        const std::size_t n = a.size();
        const std::size_t c = a[0].size();
        for (std::size_t i = n - 1; i >= 1; --i) {
            if (i >= c)
                continue;
            for (std::size_t j = i; j-- > 0;) {
                if (a[j][i] != 0 && a[i][i] != 0)
                    kombinieren(i, j, i, a[i][i], -a[j][i]);
                else if (i + 1 < c && a[j][i] == 0 && a[i][i] == 0 && a[j][i + 1] != 0 && a[i][i + 1] != 0)
                    kombinieren(i, j, i + 1, a[i][i + 1], -a[j][i + 1]);
            }
        }
        nullZeilenAnsEnde();
        stopps.push_back(a);
    }

    void dividieren()
    {
        for (std::size_t i = 0; i < a.size() && i < a[i].size(); ++i) {
            if (a[i][i] == 0)
                continue;
            const mpq_class d = a[i][i];
            for (mpq_class& x : a[i])
                x /= d;
        }
        stopps.push_back(a);
    }

private:
    void kombinieren(std::size_t p, std::size_t r, std::size_t e, const mpq_class& x, const mpq_class& y)
    {
        mpq_class f1 = y;
        mpq_class f2 = x;
        if (abs(x * y) > mpq_class(mpz_class("9223372036854775807"))) {
            f1 = 1;
            f2 = x / y;
        } else if (y == x) {
            f1 = f2 = 1;
        } else if (y == -x) {
            f1 = 1;
            f2 = -1;
        } else if (x.get_den() == 1 && y.get_den() == 1 && abs(x) <= 2147483647 && abs(y) <= 2147483647) {
            mpz_class l;
            mpz_lcm(l.get_mpz_t(), x.get_num_mpz_t(), y.get_num_mpz_t());
            f1 = mpq_class(l / abs(x.get_num()));
            f2 = mpq_class(l / abs(y.get_num()));
            if (y < 0)
                f1 = -f1;
            if (x < 0)
                f2 = -f2;
        }
        if (f1 < 0 && f2 < 0) {
            f1 = -f1;
            f2 = -f2;
        }
        stopps.push_back(a);
        for (std::size_t k = 0; k < a[r].size(); ++k)
            a[r][k] = f1 * a[p][k] + f2 * a[r][k];
        a[r][e] = 0;
    }

    void nullZeilenAnsEnde()
    {
        auto nullZeile = [](const std::vector<mpq_class>& z) {
            return std::all_of(z.begin(), z.end() - 1, [](const mpq_class& x) { return x == 0; });
        };
        const auto erste = std::find_if(a.begin(), a.end(), nullZeile);
        if (erste == a.end() || std::all_of(erste, a.end(), nullZeile))
            return;
        stopps.push_back(a);
        std::stable_partition(a.begin(), a.end(), [&](const auto& z) { return !nullZeile(z); });
    }
};

class MatrixTabGenauTest : public MatrixTabTest {
protected:
    // Types (a | v) into grid 1 of the chosen augmented task.
    void systemEingeben(const TTexte& zeilen)
    {
        tab.SpinEditMatrix1Spalten->setValue(static_cast<int>(zeilen[0].size()));
        ASSERT_EQ(tab.StringGridMatrix1->rowCount(), static_cast<int>(zeilen.size()) + 1);
        eingeben(tab.StringGridMatrix1, zeilen);
    }

    // Runs the demonstration through: the tableau shown after each
    // "Weiter", and every memo line shown on the way (the back substitution
    // stands in the memo while the tab waits once more).
    std::vector<std::pair<TTexte, std::vector<std::string>>> demonstrieren()
    {
        std::vector<std::pair<TTexte, std::vector<std::string>>> gezeigt;
        memoZeilen.clear();
        recorder.beimWarten = [&](int) {
            for (const std::string& z : zeilen(tab.MemoMatrix))
                memoZeilen.push_back(z);
            tab.BitBtnMatrixDemo->click();
            gezeigt.emplace_back(lesen(tab.StringGridErgebnisMatrix), zeilen(tab.MemoMatrix));
        };
        tab.BitBtnMatrixDemo->click();
        recorder.beimWarten = nullptr;
        return gezeigt;
    }

    bool imMemo(const std::string& zeile) const
    {
        return std::find(memoZeilen.begin(), memoZeilen.end(), zeile) != memoZeilen.end();
    }

    std::vector<std::string> memoZeilen;

    // Every tableau shown equals the reference's at the same stop, rounded
    // once; the Gauss task shows its last tableau once more with the back
    // substitution.
    static void wieReferenz(const std::vector<std::pair<TTexte, std::vector<std::string>>>& schritte,
                            const TSchulReferenz& ref, const std::string& fall)
    {
        ASSERT_GE(schritte.size(), ref.stopps.size()) << fall;
        for (std::size_t i = 0; i < schritte.size(); ++i) {
            const TBrueche& soll = ref.stopps[std::min(i, ref.stopps.size() - 1)];
            EXPECT_EQ(schritte[i].first, gezeigt(soll)) << fall << ", stop " << i + 1;
        }
    }

    static std::string fallText(const TTexte& t)
    {
        std::string s;
        for (const auto& z : t) {
            s += "(";
            for (const auto& x : z)
                s += x + " ";
            s += ")";
        }
        return s;
    }
};

TEST_F(MatrixTabGenauTest, DemonstrationsShowTheExactTableauxOfOneAndTwoDecimalSystems)
{
    // Systems a*x = v with one- or two-decimal coefficients and a solution
    // with a zero component, typed as a pupil would; the elimination of
    // such data leaves rounding residue in 80-bit arithmetic (1,998*10^(-15)
    // where the exact value is 0).
    std::mt19937_64 zufall(106);
    const TTexte beispiel = {{"-2", "2,1", "-2,7", "3,63"}, {"-7,1", "-4,1", "6,9", "-8,39"}, {"6,7", "-4,1", "4,7", "-6,63"}};
    std::vector<TTexte> faelle{beispiel};
    for (int n : {3, 4})
        for (int stellen : {1, 2})
            for (int k = 0; k < 4; ++k) {
                const int teiler = stellen == 1 ? 10 : 100;
                std::uniform_int_distribution<int> koeffizient(-9 * teiler, 9 * teiler);
                std::uniform_int_distribution<int> loesung(-30, 30);
                std::uniform_int_distribution<int> nullStelle(0, n - 1);
                std::vector<mpq_class> x(static_cast<std::size_t>(n));
                for (auto& xi : x)
                    xi = mpq_class(loesung(zufall), 10);
                x[static_cast<std::size_t>(nullStelle(zufall))] = 0;
                TTexte t;
                for (int i = 0; i < n; ++i) {
                    t.emplace_back();
                    mpq_class v = 0;
                    for (int j = 0; j < n; ++j) {
                        mpq_class aij(koeffizient(zufall), teiler);
                        aij.canonicalize();
                        v += aij * x[static_cast<std::size_t>(j)];
                        t.back().push_back(dezimalText(aij));
                    }
                    t.back().push_back(dezimalText(v));
                }
                faelle.push_back(t);
            }

    for (const TTexte& fall : faelle) {
        TBrueche exakt;
        for (const auto& z : fall) {
            exakt.emplace_back();
            for (const auto& s : z)
                exakt.back().push_back(*exakterBruch(s));
        }
        tab.Diagonalverfahren->trigger();
        systemEingeben(fall);
        TSchulReferenz diagonal(exakt);
        diagonal.vorwaerts();
        diagonal.rueckwaerts();
        diagonal.dividieren();
        wieReferenz(demonstrieren(), diagonal, "Diagonalverfahren " + fallText(fall));

        tab.GaussverfahrenAV->trigger();
        systemEingeben(fall);
        TSchulReferenz gauss(exakt);
        gauss.vorwaerts();
        wieReferenz(demonstrieren(), gauss, "Gauss " + fallText(fall));
    }
    EXPECT_TRUE(recorder.meldungen.empty());
}

TEST_F(MatrixTabGenauTest, BackSubstitutionNamesExactValues)
{
    tab.GaussverfahrenAV->trigger();
    systemEingeben({{"0,1", "0,2", "0,3", "0,1"}, {"0,4", "0,5", "0,6", "0,2"}, {"0,7", "0,8", "1,9", "0,3"}});
    ASSERT_FALSE(demonstrieren().empty());
    EXPECT_TRUE(imMemo("Aus der letzten Matrixzeile ergibt sich:"));
    EXPECT_TRUE(imMemo("0,003*c=0"));
    EXPECT_TRUE(imMemo("Daraus lässt sich c berechnen: c=0"));
}

TEST_F(MatrixTabGenauTest, TinyTypedNumbersArePivotsAndDecideTheSolutionSet)
{
    // ε*x = ε, ε*y = 2ε with ε from 10^(-17) to 10^(-30): one solution
    // (1; 2), never "unendlich viele Lösungen"; the tableau shows ε itself.
    for (int e : {17, 19, 20, 25, 30}) {
        const std::string eps = "1E-" + std::to_string(e);
        const std::string zweiEps = "2E-" + std::to_string(e);
        const mpq_class q = *exakterBruch(eps);
        SCOPED_TRACE(eps);

        tab.GaussverfahrenAV->trigger();
        systemEingeben({{eps, "0", eps}, {"0", eps, zweiEps}});
        const auto gauss = demonstrieren();
        ASSERT_FALSE(gauss.empty());
        EXPECT_EQ(gauss.front().first[0][0], gezeigt(q));
        for (const auto& z : memoZeilen)
            EXPECT_EQ(z.find("unendlich viele"), std::string::npos) << z;
        EXPECT_TRUE(imMemo("Daraus lässt sich b berechnen: b=2"));
        EXPECT_TRUE(imMemo("Hieraus lässt sich a berechnen: a=1"));

        // A pivot of ε beside a 1 below it: no swap "damit ... ein von 0
        // verschiedenes Element steht".
        tab.Diagonalverfahren->trigger();
        systemEingeben({{eps, "1", "1"}, {"1", "1", "2"}});
        const auto diagonal = demonstrieren();
        for (const auto& g : diagonal)
            for (const auto& z : g.second)
                EXPECT_EQ(z.find("Tausche"), std::string::npos) << z;
        TSchulReferenz ref({{q, 1, 1}, {1, 1, 2}});
        ref.vorwaerts();
        ref.rueckwaerts();
        ref.dividieren();
        wieReferenz(diagonal, ref, eps);

        // Without the demonstration the result is the solution itself.
        tab.BitBtnMatrixBerechne->click();
        const mpq_class x = 1 / (1 - q);
        EXPECT_EQ(lesen(tab.StringGridErgebnisMatrix),
                  (TTexte{{"1", "0", gezeigt(mpq_class(x))}, {"0", "1", gezeigt(mpq_class(2 - x))}}));
        // A solution of ε is shown as ε, not as 0.
        eingeben(tab.StringGridMatrix1, {{"1", "0", eps}, {"0", "1", "1"}});
        tab.BitBtnMatrixBerechne->click();
        EXPECT_EQ(lesen(tab.StringGridErgebnisMatrix), (TTexte{{"1", "0", gezeigt(q)}, {"0", "1", "1"}}));
    }
    EXPECT_TRUE(recorder.meldungen.empty());
}

TEST_F(MatrixTabGenauTest, InverseDemonstrationOnFractionsIsExact)
{
    tab.InversevonA->trigger();
    tab.SpinEditMatrix1Spalten->setValue(3);
    const TTexte a = {{"0,1", "0,2", "0,3"}, {"0,4", "0,5", "0,6"}, {"0,7", "0,8", "1,9"}};
    eingeben(tab.StringGridMatrix1, a);
    TBrueche mitE;
    for (std::size_t i = 0; i < 3; ++i) {
        mitE.emplace_back();
        for (const auto& s : a[i])
            mitE.back().push_back(*exakterBruch(s));
        for (std::size_t j = 0; j < 3; ++j)
            mitE.back().push_back(mpq_class(i == j ? 1 : 0));
    }
    TSchulReferenz ref(mitE);
    ref.vorwaerts();
    ref.rueckwaerts();
    ref.dividieren();
    // The inverse ends with one more stop on the divided tableau.
    wieReferenz(demonstrieren(), ref, "inverse");
}

// Systems built from roots and pi have no exact values; their zeros are
// judged within the rounding of what each row was made of. The same system
// multiplied by 10^(-9) or 10^12 gets the same verdict in the demonstration's
// back substitution and in the solver: a rounding remainder is no
// coefficient, and a true coefficient far below 1 is no remainder.
TEST_F(MatrixTabGenauTest, InexactSystemsGetTheSameVerdictAtEveryScale)
{
    const std::vector<std::string> r1{"sqrt(2)", "pi", "1", "sqrt(3)"};
    const std::vector<std::string> r2{"1", "sqrt(2)", "pi", "2"};
    const std::vector<std::string> summe{"sqrt(2)+1", "pi+sqrt(2)", "1+pi", "sqrt(3)+2"};
    const std::vector<std::string> widerspruch{"sqrt(2)+1", "pi+sqrt(2)", "1+pi", "sqrt(3)+2+sqrt(5)/1000"};
    const std::vector<std::string> drittes{"2", "1", "sqrt(5)", "1"};
    const struct {
        const char* name;
        std::vector<std::string> r3;
        const char* schluss;  // the back substitution's verdict line
        const char* loesung;  // the solver's verdict
    } faelle[] = {
        {"unendlich viele", summe, "Da die letzte Matrixzeile eine Nullzeile ist, gibt es unendlich viele Lösungen.",
         "Eine Variable frei wählbar"},
        {"keine", widerspruch, "Da die letzte Matrixzeile bis auf das letzte Element 0 ist, gibt es keine Lösung.",
         "Keine Lösung"},
        {"eine", drittes, "Aus der letzten Matrixzeile ergibt sich:", ""},
    };
    for (const auto& f : faelle)
        for (const char* skala : {"10^(-9)", "1", "10^12"}) {
            SCOPED_TRACE(std::string(f.name) + " at " + skala);
            TTexte system;
            for (const auto* zeile : {&r1, &r2, &f.r3}) {
                system.emplace_back();
                for (const std::string& x : *zeile)
                    system.back().push_back("(" + x + ")*" + skala);
            }

            tab.GaussverfahrenAV->trigger();
            systemEingeben(system);
            ASSERT_FALSE(demonstrieren().empty());
            EXPECT_TRUE(imMemo(f.schluss));
            // No other verdict, and the last row names a coefficient only
            // where it has one.
            const bool eine = std::string(f.name) == "eine";
            for (const std::string& z : memoZeilen) {
                if (std::string(f.name) != "unendlich viele") {
                    EXPECT_EQ(z.find("unendlich viele"), std::string::npos) << z;
                }
                if (std::string(f.name) != "keine") {
                    EXPECT_EQ(z.find("keine Lösung"), std::string::npos) << z;
                }
                if (!eine) {
                    EXPECT_EQ(z.find("*c="), std::string::npos) << z;
                }
            }

            tab.LoesungvonAxvGauss->trigger();
            tab.SpinEditMatrix1Spalten->setValue(3);
            TTexte a;
            TTexte v;
            for (const auto& zeile : system) {
                a.emplace_back(zeile.begin(), zeile.end() - 1);
                v.push_back({zeile.back()});
            }
            eingeben(tab.StringGridMatrix1, a);
            eingeben(tab.StringGridEingabeVektorRN, v);
            tab.BitBtnMatrixBerechne->click();
            if (eine) {
                EXPECT_EQ(lesen(tab.StringGridErgebnisVektorRN).size(), 3u);
            } else {
                EXPECT_EQ(tab.EditMatrixErgebnis->text().toStdString(), f.loesung);
            }
        }
    EXPECT_TRUE(recorder.meldungen.empty());
}

TEST_F(MatrixTabGenauTest, SingularWholeNumberSystemHasAnExactParticularSolution)
{
    tab.LoesungvonAxvGauss->trigger();
    tab.SpinEditMatrix1Zeilen->setValue(5);
    tab.SpinEditMatrix1Spalten->setValue(5);
    eingeben(tab.StringGridMatrix1,
             {{"2", "9", "5", "1", "8"}, {"4", "11", "7", "3", "10"}, {"6", "2", "9", "5", "1"}, {"8", "4", "11", "7", "3"},
              {"10", "6", "2", "9", "5"}});
    eingeben(tab.StringGridEingabeVektorRN, {{"1"}, {"8"}, {"4"}, {"11"}, {"7"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(tab.EditMatrixErgebnis->text(), QStringLiteral("Eine Variable frei wählbar"));
    EXPECT_EQ(lesen(tab.StringGridErgebnisVektorRN), (TTexte{{"-13,5"}, {"0"}, {"1"}, {"15"}, {"1"}}));
}

TEST_F(MatrixTabGenauTest, InteractiveStepsKeepExactValuesAndTakeTinyFactors)
{
    tab.Gaussverfahreninteraktiv->trigger();
    tab.SpinEditMatrix1Spalten->setValue(3);
    eingeben(tab.StringGridMatrix1, {{"0,1", "0,7", "1/3"}, {"0,3", "2,1", "1"}});
    // Row 1 times 3 equals row 2 exactly; their difference is the zero row.
    tab.EditGaussInteraktivFaktor->setText(QStringLiteral("3"));
    tab.SpinEditGaussInteraktivMul->setValue(1);
    klicken(tab.EditGaussInteraktivMul);
    tab.SpinEditGaussInteraktivSub1->setValue(2);
    tab.SpinEditGaussInteraktivSub2->setValue(1);
    klicken(tab.EditGaussInteraktivSub);
    EXPECT_EQ(lesen(tab.StringGridMatrix1)[1], (std::vector<std::string>{"0", "0", "0"}));
    // Divided by 3 again, row 1 is the typed one, 1/3 included (its text
    // shows 15 digits; the step went on from the exact value).
    tab.EditGaussInteraktivDividend->setText(QStringLiteral("3"));
    tab.SpinEditGaussInteraktivDiv->setValue(1);
    klicken(tab.EditGaussInteraktivDiv);
    tab.EditGaussInteraktivFaktor->setText(QStringLiteral("3"));
    klicken(tab.EditGaussInteraktivMul);
    EXPECT_EQ(lesen(tab.StringGridMatrix1)[0], (std::vector<std::string>{"0,3", "2,1", "1"}));

    // A factor of 10^(-17) is a factor like any other; 0 is refused, and so
    // is an amount beyond the range of typed numbers.
    tab.EditGaussInteraktivFaktor->setText(QStringLiteral("1E-17"));
    klicken(tab.EditGaussInteraktivMul);
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(lesen(tab.StringGridMatrix1)[0][2], gezeigt(*exakterBruch("1E-17")));
    tab.EditGaussInteraktivFaktor->setText(QStringLiteral("0"));
    klicken(tab.EditGaussInteraktivMul);
    tab.EditGaussInteraktivFaktor->setText(QStringLiteral("1E-301"));
    klicken(tab.EditGaussInteraktivMul);
    EXPECT_EQ(recorder.meldungen, (std::vector<std::string>{"Ungültige Eingabe beim Faktor", zahlBereichMeldung}));
}

TEST_F(MatrixTabGenauTest, CellsAreReadByTheOneReaderWithItsRange)
{
    // Exactness comes from the typed text only: cos(10^(-10)) rounds to a
    // whole 1 and has no exact value; a whole number an engine put into a
    // matrix without saying so is not taken as exact either.
    long double x = 0;
    std::optional<mpq_class> q;
    ASSERT_TRUE(TMatrixMethoden::zahlLesen("cos(10^(-10))", x, &q));
    EXPECT_EQ(x, 1.0L);
    EXPECT_FALSE(q.has_value());
    EXPECT_FALSE(exakteMatrix::alleExakt(TMatrix{TVektorRN{1.0L, 2.0L}}));
    ASSERT_TRUE(TMatrixMethoden::zahlLesen("0,1000000000000000000001", x, &q));
    EXPECT_EQ(q, mpq_class("1000000000000000000001/10000000000000000000000"));

    tab.DeterminantevonA->trigger();
    tab.SpinEditMatrix1Spalten->setValue(2);
    for (const char* text : {"1E-301", "1E301", "1E-5000"}) {
        recorder.meldungen.clear();
        eingeben(tab.StringGridMatrix1, {{"1", "2"}, {"3", text}});
        tab.BitBtnMatrixBerechne->click();
        EXPECT_EQ(recorder.meldungen, std::vector<std::string>{zahlBereichMeldung}) << text;
        EXPECT_EQ(tab.StringGridMatrix1->currentRow(), 2) << text;
        EXPECT_EQ(tab.StringGridMatrix1->currentColumn(), 2) << text;
    }
}

} // namespace

} // namespace test_matrixTabGenauTest
