#pragma once

// Shared by the tests of the term tree: the structure of a tree as text,
// built trees, and a fixture that records the platform services.

#include "core/termclss.h"
#include "platform/services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A tree written as text(left,right); leaves as their text, a missing child
// as "_".
inline std::string form(const TBinTreeNode* b)
{
    if (b == nullptr)
        return "_";
    const std::string t = TTermTree::knotenText(b);
    if (b->left == nullptr && b->right == nullptr)
        return t;
    return t + "(" + form(b->left) + "," + form(b->right) + ")";
}

// A term tree built from text.
inline std::unique_ptr<TTermTree> gebauterTerm(const std::string& text)
{
    auto baum = std::make_unique<TTermTree>(text);
    baum->build();
    return baum;
}

// Every call of the platform services during a test is recorded in
// `dienste`; the services installed before come back afterwards.
class TDiensteAufzeichnung : public ::testing::Test {
protected:
    void SetUp() override { vorher = installiereDienste(&dienste); }
    void TearDown() override { installiereDienste(vorher); }
    TDiensteRecorder dienste;
    TDienste* vorher = nullptr;
};
