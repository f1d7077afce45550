#include "plotter/ui/Plotter2D.h"
