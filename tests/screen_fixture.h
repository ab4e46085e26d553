// The state every screen test starts from and leaves behind: the monochrome
// colour scheme, no window open and no form built. Screen state is global,
// so a test that skips this sees what the test before it left.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>

#include "shell/colours.h"
#include "shell/form.h"
#include "tui/headless.h"
#include "tui/keys.h"
#include "tui/window.h"

inline void ResetScreenState(const ColourScheme& scheme = ColourSchemeMono) {
    Colours = scheme;
    tui::CloseWindow(0);
    ResetForm();
}

// Base for screen test fixtures: a clean state before and after each test.
struct ScreenTest : ::testing::Test {
    void SetUp() override { ResetScreenState(); }
    void TearDown() override { ResetScreenState(); }
};

// Types each text into the form's current field and ends it with Enter, so
// the texts fill the fields one after another.
inline tui::Headless& FillFields(tui::Headless& h, std::initializer_list<const char*> texts) {
    for (const char* t : texts) h.Type(t).Key(key::Enter);
    return h;
}
