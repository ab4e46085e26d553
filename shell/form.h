// The data-entry form: a framed window with a column of prompts and entry
// boxes. Calculators loop around RunForm; it returns after every completed
// field, every function key and Esc.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/numbers.h"

namespace shell {

struct FormField {
    int16_t PromptRow = 1;     // window row of the prompt and the box
    int16_t PromptColumn = 1;  // window column where the prompt starts
    std::string Prompt;        // "" prints nothing; the box is still made
    int16_t Width = 1;         // most characters typed; the box is Width+1 cells
    std::string FieldType;     // "n", "d", "s" or "a"
    std::string Choices;       // "" or the allowed answers, each ended by "\"
    std::string Text;          // in/out
    Single Value = 0;          // out
};

// Inner area of the form window in screen coordinates; clamped on build to
// rows 2-24 and columns 2-79 (the clamped values are written back).
struct FormWindow {
    int16_t Top, Left, Bottom, Right;
};

// The defaults are what every calculator passes: window 1 kept open between
// calls, the built form continued, page keys and Tab off.
struct FormOptions {
    int16_t Handle = 1;
    int16_t CloseAtEnd = 0;
    int16_t KeepState = 1;  // 1 = continue the built form
    int16_t PageKeys = 0;
    std::string HelpLine;
    std::string Title;
    int16_t BorderStyle = 4;
    int16_t TabStep = 0;
};

struct FormResult {
    int16_t EscapeFlag = 0;    // -1 when the call ended by Esc
    int16_t EndKey = 0;        // 59..68 when F1..F10 ended the call, else kept
    int16_t ChangedField = 0;  // field whose text changed, else 0 (not written on Esc)
    int16_t CurrentField = 0;  // field current after the key's move
    int16_t KeyField = 0;      // field in which the ending key was pressed
};

// fields[i - 1] is field i.
void RunForm(FormWindow& window, const FormOptions& options, std::vector<FormField>& fields, FormResult& result);

// Whether the driver holds a built form (Esc, or a new build, resets it).
bool FormIsBuilt();
// Forgets the built form (the window is the caller's to close).
void ResetForm();

}  // namespace shell
