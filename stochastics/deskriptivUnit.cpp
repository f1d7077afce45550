/*
 * Defines the program-wide pointer to the descriptive methods, null until assigned.
 */
#include "stochastics/deskriptivUnit.h"

TDeskriptivMethoden* deskriptivMethoden = nullptr;
