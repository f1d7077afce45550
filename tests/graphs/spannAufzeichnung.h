#pragma once

// What the list-scanning spanning-tree methods gave on the random graphs of
// spannAufzeichnungTest.cpp: per run its name, the FNV-1a checksum and the
// length of its protocol. Written by that test (QUADRIVO_SPANN_AUFZEICHNEN).

#include <cstddef>
#include <cstdint>

struct TSpannAufzeichnung {
    const char* name;
    std::uint64_t pruefsumme;
    std::size_t laenge;
};

inline constexpr TSpannAufzeichnung spannAufzeichnung[] = {
    {"", 0, 0},
};
