// Key codes. An ordinary key is its character code (1-255). An extended key
// (arrows, function keys, ...) is Ext plus its scan code, so the two kinds
// stay apart inside the program; ScanOrChar gives the one-number form that
// callers of WaitKey see, where F1 and ";" are both 59.
#pragma once
#include <cstdint>

namespace key {

constexpr int Ext = 0x100;

constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Esc = 27;
constexpr int Space = 32;

constexpr int ShiftTab = Ext | 15;
constexpr int Home = Ext | 71;
constexpr int Up = Ext | 72;
constexpr int PgUp = Ext | 73;
constexpr int Left = Ext | 75;
constexpr int Right = Ext | 77;
constexpr int End = Ext | 79;
constexpr int Down = Ext | 80;
constexpr int PgDn = Ext | 81;
constexpr int Ins = Ext | 82;
constexpr int Del = Ext | 83;
constexpr int CtrlEnd = Ext | 117;
// Alt with any printable key (the terminal sends Esc and the key in one
// write). No screen acts on it; it only keeps Alt+X from reading as Esc
// followed by X.
constexpr int Alt = Ext | 0xF0;

constexpr int F(int n) { return Ext | (58 + n); }  // F1 .. F10 -> 59 .. 68

constexpr bool IsExtended(int k) { return (k & Ext) != 0; }
constexpr int ScanOrChar(int k) { return k & 0xFF; }
constexpr bool IsFunctionKey(int k) { return IsExtended(k) && ScanOrChar(k) >= 59 && ScanOrChar(k) <= 68; }

// The one-number codes: what WaitKey returns and what the form hands back
// in EndKey. An ordinary key is its character, an extended key its scan
// code, so F1 and ";" share 59.
namespace code {
constexpr int16_t Of(int k) { return static_cast<int16_t>(ScanOrChar(k)); }

constexpr int16_t Enter = Of(key::Enter);
constexpr int16_t Esc = Of(key::Esc);
constexpr int16_t Home = Of(key::Home);
constexpr int16_t Up = Of(key::Up);
constexpr int16_t PgUp = Of(key::PgUp);
constexpr int16_t End = Of(key::End);
constexpr int16_t Down = Of(key::Down);
constexpr int16_t PgDn = Of(key::PgDn);

constexpr int16_t F1 = Of(F(1));
constexpr int16_t F2 = Of(F(2));
constexpr int16_t F3 = Of(F(3));
constexpr int16_t F4 = Of(F(4));
constexpr int16_t F5 = Of(F(5));
constexpr int16_t F6 = Of(F(6));
constexpr int16_t F7 = Of(F(7));
constexpr int16_t F8 = Of(F(8));
constexpr int16_t F9 = Of(F(9));
constexpr int16_t F10 = Of(F(10));
}  // namespace code

}  // namespace key
