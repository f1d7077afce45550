#include "stereometry/pyramidenUnit.h"

TPyramidenMethoden* pyramidenMethoden = nullptr;
TPyramidenStumpfMethoden* pyramidenStumpfMethoden = nullptr;
