// The form of a calculator screen: its window, options, fields and the
// result of the last call, around RunForm. Fields are named by an enum of
// the screen numbered from 1, in the order the form shows them.
#pragma once
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "shell/form.h"

namespace shell {

class CalculatorForm {
public:
    // The window and fields as RunForm takes them; window handle 1, kept
    // open between calls, no title, page keys and Tab off.
    CalculatorForm(const FormWindow& window, int16_t borderStyle, std::vector<FormField> fields);
    // Closes the windows (all of them unless CloseOnExit said one).
    ~CalculatorForm();
    CalculatorForm(const CalculatorForm&) = delete;
    CalculatorForm& operator=(const CalculatorForm&) = delete;

    // Tab and Shift+Tab move this many fields.
    void SetTabStep(int16_t step) { options_.TabStep = step; }
    // The title on the form's frame.
    void SetTitle(const std::string& title) { options_.Title = title; }
    // Only this window is closed at the end (0: all).
    void CloseOnExit(int16_t handle) { closeOnExit_ = handle; }

    // One call of RunForm, with EndKey cleared first so that only a
    // function key of this call is seen.
    const FormResult& Run();

    const FormResult& Result() const { return result_; }
    bool Escaped() const { return result_.EscapeFlag == -1; }
    // The function key code that ended the last call (59 to 68), else 0.
    int16_t EndKey() const { return result_.EndKey; }

    // Whether the key that ended the last call was pressed in that field.
    template <class Id>
    bool KeyFieldIs(Id id) const {
        return result_.KeyField == static_cast<int>(id);
    }

    template <class Id>
    FormField& Field(Id id) {
        return fields_[Index(id)];
    }
    template <class Id>
    const FormField& Field(Id id) const {
        return fields_[Index(id)];
    }
    template <class Id>
    Single Value(Id id) const {
        return Field(id).Value;
    }
    template <class Id>
    const std::string& Text(Id id) const {
        return Field(id).Text;
    }

    std::vector<FormField>& Fields() { return fields_; }
    const std::vector<FormField>& Fields() const { return fields_; }
    // How many fields hold text.
    int FilledCount() const;
    bool AllFilled() const { return FilledCount() == static_cast<int>(fields_.size()); }

private:
    template <class Id>
    static size_t Index(Id id) {
        return static_cast<size_t>(static_cast<int>(id) - 1);
    }

    FormWindow window_;
    FormOptions options_;
    std::vector<FormField> fields_;
    FormResult result_;
    int16_t closeOnExit_ = 0;
    int unwinding_ = std::uncaught_exceptions();
};

}  // namespace shell
