#include "view3d/dreiDGeometrie.h"

T3DGeometrie::T3DGeometrie() : engine(std::make_unique<TEuklidGeoR3>(false))
{
    euklidGeoR3 = engine.get();
}

T3DGeometrie::~T3DGeometrie() = default;
