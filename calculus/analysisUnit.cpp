/*
 * Defines the shared pointer, null until the program sets it.
 */
#include "calculus/analysisUnit.h"

TAnalysisMethoden* analysisMethoden = nullptr;
