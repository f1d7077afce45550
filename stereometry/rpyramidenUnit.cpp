#include "stereometry/rpyramidenUnit.h"

TRPyramidenMethoden* rPyramidenMethoden = nullptr;
