// The General menu's calculators, their shared entry and screen frame.
#pragma once
#include <string>

// Runs the calculator that owns the menu code text; sets it to "" afterwards.
void RunGeneralCalculator(std::string& choice);
void RunPowerFactorCorrection();

// The calculators behind RunGeneralCalculator.
void RunBoxFill();
void RunStraightPull();
void RunAnglePull();
void RunCostToOperate();
void RunLoadConversion(std::string& choice);   // "37" or "38"
void RunMotorConversion(std::string& choice);  // "310" or "311"

// Title centred on row 2 in bright white, help line centred on row 24,
// full-screen frame with dividers on rows 3 and 23.
void OpenCalculatorScreen(const std::string& title, const std::string& help);
// The full-screen frame alone (the first step of the screen above).
void DrawCalculatorFrame();

// Saves the whole screen, runs the reference screen, puts the screen back.
void ShowReferenceOver(void (*screen)());
