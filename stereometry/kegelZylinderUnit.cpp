#include "stereometry/kegelZylinderUnit.h"

TKegelMethoden* kegelMethoden = nullptr;
TZylinderMethoden* zylinderMethoden = nullptr;
TKegelStumpfMethoden* kegelStumpfMethoden = nullptr;
