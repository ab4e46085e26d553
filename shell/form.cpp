#include "shell/form.h"

void RunForm(FormWindow&, const FormOptions&, std::vector<FormField>& fields, FormResult& result) {
    for (auto& f : fields) { f.Text.clear(); f.Value = 0; }
    result.EscapeFlag = -1;
}
bool FormIsBuilt() { return false; }
void ResetForm() {}
