// Key codes. An ordinary key is its character code (1-255). An extended key
// (arrows, function keys, ...) is Ext plus its scan code, so the two kinds
// stay apart inside the program; ScanOrChar gives the one-number form that
// callers of WaitKey see, where F1 and ";" are both 59.
#pragma once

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

}  // namespace key
