#pragma once

// A point of a wireframe. It is a TVektorR3Class in every respect (class
// name, copy, compare); only its memory comes from a free list of equal
// blocks instead of the general heap. A sphere of the 3D window has tens of
// thousands of points and a redraw that changes the distance builds and
// frees all of them: from the free list that costs a few instructions a
// point instead of a trip through the allocator.
//
// Freed blocks go back to the free list of the freeing thread and are never
// returned to the system, so the memory of the points stays at the most a
// redraw ever needed.

#include <cstddef>

#include "space/vektorR3Element.h"

class TDrahtPunkt final : public TVektorR3Class {
public:
    using TVektorR3Class::TVektorR3Class;

    static void* operator new(std::size_t groesse);
    static void operator delete(void* p, std::size_t groesse) noexcept;
};
