#pragma once

// Reading the row operation a step text of the elimination describes, and
// checking it against the tableaux shown before and after the step: the
// described operation, done on the rows shown, must give the rows shown
// next. Shared by the engine's tests and those of the matrix tab.

#include <cstddef>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <gmpxx.h>

#include "core/exakteZahl.h"

using TBruchTableau = std::vector<std::vector<mpq_class>>;

// "Tausche die a. Zeile und die b. Zeile, …" or "Ersetze die z. Zeile durch
// die Summe|Differenz [des f-fachen] der a. Zeile und [des g-fachen] der b.
// Zeile, damit an der Stelle (z/s) das Element 0 steht"; rows 0-based.
struct TZeilenUmformung {
    bool tausch = false;
    int ersetzt = 0;
    bool differenz = false;
    mpq_class faktor1 = 1;
    int zeile1 = 0;
    mpq_class faktor2 = 1;
    int zeile2 = 0;
    int stelleSpalte = 0;
};

inline std::optional<TZeilenUmformung> zeilenUmformungLesen(const std::string& text)
{
    static const std::regex tausch(
        R"(Tausche die (\d+)\. Zeile und die (\d+)\. Zeile, damit an der Stelle \((\d+)/(\d+)\) ein von 0 verschiedenes Element steht)");
    // One multiple: "des <factor>-fachen der <n>. Zeile" or "der <n>. Zeile".
    static const std::string vielfaches = R"((?:des ([^ ]+)-fachen )?der (\d+)\. Zeile)";
    static const std::regex ersetze("Ersetze die (\\d+)\\. Zeile durch die (Summe|Differenz) " + vielfaches + " und " +
                                    vielfaches + ", damit an der Stelle \\((\\d+)/(\\d+)\\) das Element 0 steht");
    std::smatch m;
    TZeilenUmformung u;
    if (std::regex_match(text, m, tausch)) {
        u.tausch = true;
        u.zeile1 = std::stoi(m[1]) - 1;
        u.zeile2 = std::stoi(m[2]) - 1;
        return u;
    }
    if (!std::regex_match(text, m, ersetze))
        return std::nullopt;
    auto faktor = [](const std::ssub_match& s) -> std::optional<mpq_class> {
        if (!s.matched)
            return mpq_class(1);
        return exakterBruch(s.str());
    };
    const std::optional<mpq_class> f1 = faktor(m[3]);
    const std::optional<mpq_class> f2 = faktor(m[5]);
    if (!f1 || !f2)
        return std::nullopt;
    u.ersetzt = std::stoi(m[1]) - 1;
    u.differenz = m[2] == "Differenz";
    u.faktor1 = *f1;
    u.zeile1 = std::stoi(m[4]) - 1;
    u.faktor2 = *f2;
    u.zeile2 = std::stoi(m[6]) - 1;
    if (std::stoi(m[7]) - 1 != u.ersetzt)
        return std::nullopt;
    u.stelleSpalte = std::stoi(m[8]) - 1;
    return u;
}

// The described operation done on vorher gives nachher. The replaced row is
// one of the two operands, the others stay, the named element becomes 0.
// Each element of the new row is to agree with the described combination
// exactly (relativ 0) or within relativ of the size of the combination's
// row (its largest |f1*a| + |f2*b|): factors written with 15 digits and
// shown elements rounded to 80 bits leave that much.
inline ::testing::AssertionResult beschriebeneUmformung(const std::string& text, const TBruchTableau& vorher,
                                                        const TBruchTableau& nachher, double relativ)
{
    const std::optional<TZeilenUmformung> u = zeilenUmformungLesen(text);
    if (!u)
        return ::testing::AssertionFailure() << "not a row operation: " << text;
    const int n = static_cast<int>(vorher.size());
    if (static_cast<int>(nachher.size()) != n)
        return ::testing::AssertionFailure() << "row count changed";
    auto inZeilen = [n](int i) { return i >= 0 && i < n; };
    if (!inZeilen(u->zeile1) || !inZeilen(u->zeile2) || !inZeilen(u->ersetzt))
        return ::testing::AssertionFailure() << "row outside the tableau: " << text;
    TBruchTableau erwartet = vorher;
    if (u->tausch) {
        std::swap(erwartet[static_cast<std::size_t>(u->zeile1)], erwartet[static_cast<std::size_t>(u->zeile2)]);
    } else {
        if (u->ersetzt != u->zeile1 && u->ersetzt != u->zeile2)
            return ::testing::AssertionFailure() << "the replaced row is no operand: " << text;
        const std::vector<mpq_class>& a = vorher[static_cast<std::size_t>(u->zeile1)];
        const std::vector<mpq_class>& b = vorher[static_cast<std::size_t>(u->zeile2)];
        std::vector<mpq_class>& neu = erwartet[static_cast<std::size_t>(u->ersetzt)];
        mpq_class groesse = 0;
        for (std::size_t k = 0; k < neu.size(); ++k) {
            const mpq_class x = u->faktor1 * a[k];
            const mpq_class y = u->faktor2 * b[k];
            neu[k] = u->differenz ? mpq_class(x - y) : mpq_class(x + y);
            const mpq_class g = abs(x) + abs(y);
            if (g > groesse)
                groesse = g;
        }
        const std::vector<mpq_class>& gezeigt = nachher[static_cast<std::size_t>(u->ersetzt)];
        const std::size_t s = static_cast<std::size_t>(u->stelleSpalte);
        if (s >= gezeigt.size() || sgn(gezeigt[s]) != 0)
            return ::testing::AssertionFailure() << "element (" << u->ersetzt + 1 << "/" << s + 1 << ") is not 0";
        const mpq_class grenze = mpq_class(relativ) * groesse;
        for (std::size_t k = 0; k < neu.size(); ++k)
            if (abs(mpq_class(gezeigt[k] - neu[k])) > grenze)
                return ::testing::AssertionFailure()
                       << text << ": column " << k + 1 << " shows " << gezeigt[k].get_d() << ", the text gives "
                       << neu[k].get_d();
        erwartet[static_cast<std::size_t>(u->ersetzt)] = gezeigt;
    }
    for (int i = 0; i < n; ++i)
        if (erwartet[static_cast<std::size_t>(i)] != nachher[static_cast<std::size_t>(i)])
            return ::testing::AssertionFailure() << text << ": row " << i + 1 << " is not as described";
    return ::testing::AssertionSuccess();
}
