#pragma once

// Reading the analysis engine's lists in tests: marked points as plain
// records and worked-solution lines as strings.

#include "core/listClss.h"
#include "linalg2d/punktRecords.h"

#include <ostream>
#include <string>
#include <vector>

struct Punkt {
    TPunktArt art;
    long double x, y;
    bool operator==(const Punkt&) const = default;
};

inline void PrintTo(const Punkt& p, std::ostream* os)
{
    *os << static_cast<int>(p.art) << " (" << static_cast<double>(p.x) << "; "
        << static_cast<double>(p.y) << ")";
}

// The TTPunkt elements of l in list order.
inline std::vector<Punkt> punkteAus(TListe& l)
{
    std::vector<Punkt> v;
    for (int i = 0; i < l.count(); ++i) {
        const TPunkt& p = static_cast<const TTPunkt*>(l.getElemN(i))->punkt;
        v.push_back({p.art, p.v.x, p.v.y});
    }
    return v;
}

// The TString lines of l.
inline std::vector<std::string> textZeilen(TListe& l)
{
    std::vector<std::string> v;
    for (int i = 0; i < l.count(); ++i)
        v.push_back(static_cast<const TString*>(l.getElemN(i))->getValue());
    return v;
}
