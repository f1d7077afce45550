#pragma once

// A term tree of the analysis engine built from its text, for tests that
// hand trees to the engine directly.

#include "symbolic/Difftermclss.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The built tree of text in variable (empty: the variable the text holds);
// a text that does not parse fails the test.
inline std::unique_ptr<TDiffTermTree> diffBaum(const std::string& text, const std::string& variable)
{
    auto b = std::make_unique<TDiffTermTree>(text, variable, TOption{});
    b->build();
    EXPECT_TRUE(b->noError()) << text;
    return b;
}
