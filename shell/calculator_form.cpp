#include "shell/calculator_form.h"

#include <utility>

#include "tui/window.h"

namespace shell {

CalculatorForm::CalculatorForm(const FormWindow& window, int16_t borderStyle, std::vector<FormField> fields)
    : window_(window), fields_(std::move(fields)) {
    options_.BorderStyle = borderStyle;
}

CalculatorForm::~CalculatorForm() {
    // A key script that runs out (the headless backend) unwinds through
    // here: the screen is left as it stands so that it can still be read.
    if (std::uncaught_exceptions() > unwinding_) return;
    tui::CloseWindow(closeOnExit_);
}

const FormResult& CalculatorForm::Run() {
    result_.EndKey = 0;
    RunForm(window_, options_, fields_, result_);
    return result_;
}

int CalculatorForm::FilledCount() const {
    int filled = 0;
    for (const FormField& f : fields_)
        if (!f.Text.empty()) ++filled;
    return filled;
}

}  // namespace shell
