// The zonal cavity tables: cavity-ratio steps, effective cavity reflectances
// and the coefficient-of-utilization tables of the fixture families, with the
// two lookups over them. Neither lookup interpolates: the ratio goes up to
// the next step of its table, each reflectance to a class.
#pragma once
#include <cstdint>

#include "shell/exact.h"
#include "shell/numbers.h"

namespace lighting {

constexpr int CavityRatioStepCount = 30;
constexpr int ReflectanceClassCount = 9;  // 10, 20, ... 90 percent

// 0.2 to 5 in steps of 0.2, then 6 to 10 in steps of 1.
extern const shell::TableDecimal CavityRatioSteps[CavityRatioStepCount];

// Row k-1 belongs to step k. Entry 9 * (base class - 1) + (wall class - 1)
// of a row is the effective reflectance in whole percent.
extern const int16_t EffectiveReflectanceTable[CavityRatioStepCount][ReflectanceClassCount * ReflectanceClassCount];

constexpr int CUTableCount = 10;
constexpr int CURowCount = 7;
constexpr int CUColumnCount = 6;

struct CURow {
    int16_t Step;                    // room cavity ratio 1, 2, 3, 5, 6, 8, 10
    int16_t Percent[CUColumnCount];  // CU in whole percent
};

// CUTables[t - 1] is CU table t.
extern const CURow CUTables[CUTableCount][CURowCount];

// Step number 1-30: the first step not below the ratio, compared on the
// exact decimals (a ratio of exactly 0.6 is on step 0.6, 0.6000001 goes
// to 0.8). 0 when the ratio is beyond 10 (or not a number).
int16_t CavityRatioStep(const shell::Number& ratio);

// Class 1-9 of a reflectance: 1-15 is class 1, 16-25 class 2, ... 86-95
// class 9; a value halfway between two classes goes down. 0 = no class
// (outside 1-95).
int16_t ReflectanceClass(int16_t percent);

enum class ReflectanceLookup {
    Found,
    BeyondTable,  // cavity ratio above 10: result 0
    NoClass,      // a reflectance outside 1-95: no result, warn the user
};

// Effective reflectance of a ceiling or floor cavity (base = the ceiling or
// floor reflectance). `percent` is 0 unless Found.
ReflectanceLookup EffectiveReflectance(const shell::Number& cavityRatio, int16_t baseReflectance,
                                       int16_t wallReflectance, int16_t& percent);

// CU of table 1-10 for a room cavity ratio, the effective ceiling reflectance
// and the wall reflectance as typed. False (cu 0) when the ratio lies beyond
// the table or an argument is outside it.
bool FixtureCU(int16_t table, const shell::Number& roomCavityRatio, int16_t effectiveCeilingReflectance,
               const shell::Number& wallReflectance, shell::Single& cu);

}  // namespace lighting
