#include "space/vektorR3clss.h"

TEuklidGeoR3* euklidGeoR3Global = nullptr;
