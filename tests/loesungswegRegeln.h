#pragma once

// The writing rules every worked line of the figure, solid and analysis
// calculators keeps, checked over whole sweeps of their solutions: a
// computed angle carries "°", an ordinal dot and a colon are followed by a
// blank, "=" has no blank on one side only, a factor before a bracket has
// its "*", and the forms no school book uses (sqr, <>) do not appear. The
// result names the first rule a line breaks, or is empty.

#include <regex>
#include <string>
#include <vector>

namespace loesungswegRegeln {

// A number as the lines write it: 73,739795 or 5,87877538267963*10^(-9).
inline bool istZahl(const std::string& s)
{
    static const std::regex zahl(R"(-?[0-9]+(,[0-9]+)?(\*10\^\(-?[0-9]+\))?)");
    return std::regex_match(s, zahl);
}

// The blank-free pieces of a line.
inline std::vector<std::string> stuecke(const std::string& zeile)
{
    std::vector<std::string> s;
    std::string aktuell;
    for (char c : zeile) {
        if (c == ' ') {
            if (!aktuell.empty())
                s.push_back(aktuell);
            aktuell.clear();
        } else {
            aktuell += c;
        }
    }
    if (!aktuell.empty())
        s.push_back(aktuell);
    return s;
}

// A chain whose left side names an angle (alpha=..., 180°-epsilon=...,
// gamma/2=...) or that takes an arc function ends in an angle: its last
// member, when it is a bare number, lacks "°".
inline bool winkelOhneGrad(const std::string& stueck)
{
    static const std::regex winkelName(R"((180°-)?(alpha|beta|gamma|delta|epsilon|phi)[0-9']*(/2)?)");
    const std::size_t erstes = stueck.find('=');
    const std::size_t letztes = stueck.rfind('=');
    if (erstes == std::string::npos)
        return false;
    std::string links = stueck.substr(0, erstes);
    const std::size_t doppelpunkt = links.rfind(':');
    if (doppelpunkt != std::string::npos)
        links = links.substr(doppelpunkt + 1);
    const bool winkel = std::regex_match(links, winkelName) || stueck.find("arcsin(") != std::string::npos ||
                        stueck.find("arccos(") != std::string::npos ||
                        stueck.find("arctan(") != std::string::npos;
    if (!winkel)
        return false;
    std::string ende = stueck.substr(letztes + 1);
    while (!ende.empty() && (ende.back() == ',' || ende.back() == '.' || ende.back() == ';' || ende.back() == ')'))
        ende.pop_back();
    return istZahl(ende);
}

inline std::string verletzteRegel(const std::string& zeile)
{
    for (const std::string& s : stuecke(zeile))
        if (winkelOhneGrad(s))
            return "angle without °";
    struct Regel {
        std::regex muster;
        const char* name;
    };
    static const Regel regeln[] = {
        // "1.Ableitung", "n.Ableitung", "beim 2.Schritt" ("\xC3" leads an
        // umlaut); a decimal number has a comma, and "1.5" a digit after the dot.
        {std::regex(R"((^|[^A-Za-z0-9,.])([0-9]+|n)\.([A-Za-z]|\xC3))"), "no blank after an ordinal dot"},
        {std::regex(R"(([A-Za-zäöüÄÖÜß]{3,}|\([a-z]):[^ ])"), "no blank after a colon"},
        {std::regex(R"(\((\*|[0-9])\)[A-Za-z0-9(])"), "no blank after an equation label"},
        {std::regex(R"([^ ] =[^ ]|[^ (]= [^ ])"), "a blank on one side of ="},
        // A number or pi before a bracket or a letter; point names such as
        // E19(0;h;s) are no products.
        {std::regex(R"((^|[^A-Za-z])pi\(|(^|[^A-Za-z0-9,])[0-9]+(,[0-9]+)?[(A-Za-z]|\)\()"),
         "no * before a bracket or a factor"},
        {std::regex(R"((^|[^A-Za-z])sqr\()"), "sqr"},
        {std::regex(R"(<>)"), "<>"},
    };
    for (const Regel& r : regeln)
        if (std::regex_search(zeile, r.muster))
            return r.name;
    return "";
}

}  // namespace loesungswegRegeln
