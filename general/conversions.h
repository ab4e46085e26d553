// Amperes, volt-amperes and horsepower of single- and three-phase loads and
// motors. Three phase uses 1.73 for the square root of 3; a horsepower is
// 746 watts. Power factor and efficiency are in percent.
#pragma once
#include "shell/numbers.h"

// The standard voltages a load or motor voltage field accepts.
constexpr const char* StandardVoltageList = "110\\115\\120\\208\\230\\240\\277\\440\\460\\480\\";

constexpr Single ThreePhaseFactor = 1.73f;
constexpr Single WattsPerHorsepower = 746;

// phase is 1 or 3 (anything but 3 counts as single phase).
Single LoadAmperes(Single phase, Single volts, Single voltAmperes, Single percentPowerFactor);
Single LoadVoltAmperes(Single phase, Single volts, Single amperes, Single percentPowerFactor);
Single MotorAmperes(Single phase, Single volts, Single horsepower, Single percentPowerFactor, Single percentEfficiency);
Single MotorHorsepower(Single phase, Single volts, Single amperes, Single percentPowerFactor, Single percentEfficiency);
