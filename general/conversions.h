// Amperes, volt-amperes and horsepower of single- and three-phase loads and
// motors. Three phase uses 1.73 for the square root of 3; a horsepower is
// 746 watts. Power factor and efficiency are in percent.
#pragma once
#include "shell/numbers.h"

namespace general {

// The standard voltages a load or motor voltage field accepts.
constexpr const char* StandardVoltageList = "110\\115\\120\\208\\230\\240\\277\\440\\460\\480\\";

constexpr shell::Single ThreePhaseFactor = 1.73f;
constexpr shell::Single WattsPerHorsepower = 746;

// phase is 1 or 3 (anything but 3 counts as single phase).
shell::Single LoadAmperes(shell::Single phase, shell::Single volts, shell::Single voltAmperes,
                          shell::Single percentPowerFactor);
shell::Single LoadVoltAmperes(shell::Single phase, shell::Single volts, shell::Single amperes,
                              shell::Single percentPowerFactor);
shell::Single MotorAmperes(shell::Single phase, shell::Single volts, shell::Single horsepower,
                           shell::Single percentPowerFactor, shell::Single percentEfficiency);
shell::Single MotorHorsepower(shell::Single phase, shell::Single volts, shell::Single amperes,
                              shell::Single percentPowerFactor, shell::Single percentEfficiency);

}  // namespace general
