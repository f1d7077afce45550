#pragma once

#include "linalg2d/euklidGeo.h"

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TEuklidGeoR3 : public TEuklidGeo {
public:
    // zeigen: whether the engine shows its errors in the message box.
    explicit TEuklidGeoR3(bool zeigen) : anzeigen(zeigen) {}

    bool anzeigen;
};

// The long-lived instances, created by the main window at start-up.
extern TEuklidGeoR3* euklidGeoR3Global;
