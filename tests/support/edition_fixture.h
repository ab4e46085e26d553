// Tests that run with another code edition than the built-in one. The
// edition is global, so each of these sets the built-in one back however
// the test ends.
#pragma once
#include "codes/edition.h"
#include "tests/support/screen_fixture.h"

// Runs the scope with an edition, the built-in one again after it.
struct EditionFor {
    explicit EditionFor(codes::Edition e) { codes::SetEdition(e); }
    ~EditionFor() { codes::SetEdition(codes::Edition::Builtin); }
    EditionFor(const EditionFor&) = delete;
    EditionFor& operator=(const EditionFor&) = delete;
};

// Base for screen test fixtures in 2023 mode: a clean screen state and the
// 2023 tables for each test, the built-in tables again after it.
struct Screen2023Test : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        codes::SetEdition(codes::Edition::Nec2023);
    }
    void TearDown() override {
        codes::SetEdition(codes::Edition::Builtin);
        ScreenTest::TearDown();
    }
};
