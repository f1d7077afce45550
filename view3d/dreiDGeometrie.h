#pragma once

#include "space/vektorR3clss.h"

#include <memory>

// So far it holds only what the main window's start-up and shared
// operations use of it.
class T3DGeometrie {
public:
    T3DGeometrie();
    ~T3DGeometrie();
    T3DGeometrie(const T3DGeometrie&) = delete;
    T3DGeometrie& operator=(const T3DGeometrie&) = delete;

    // The scene's own space engine; the scene owns it.
    TEuklidGeoR3* euklidGeoR3 = nullptr;

private:
    std::unique_ptr<TEuklidGeoR3> engine;
};
