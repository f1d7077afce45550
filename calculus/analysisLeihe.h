#pragma once

#include "calculus/diffUnit.h"

#include <functional>
#include <string>
#include <utility>

// Lends the analysis engine to another page for one task: while it lives,
// the engine reads and writes none of the analysis tab's controls (built or
// not). Its worked lines and result lines, which belong to the analysis
// tab's own task, are dropped; its messages go to the borrower. The tab's
// display comes back when the loan ends.
class TAnalysisLeihe final : public TAnalysisAnzeige {
public:
    TAnalysisLeihe(TDiffMethoden* methoden, std::function<void(const std::string&)> melden)
        : methoden(methoden), vorher(methoden != nullptr ? methoden->anzeige : nullptr), melden(std::move(melden))
    {
        if (methoden != nullptr)
            methoden->anzeige = this;
    }
    ~TAnalysisLeihe() override
    {
        if (methoden != nullptr && methoden->anzeige == this)
            methoden->anzeige = vorher;
    }
    TAnalysisLeihe(const TAnalysisLeihe&) = delete;
    TAnalysisLeihe& operator=(const TAnalysisLeihe&) = delete;

    void loesungswegZeile(const std::string&) override {}
    void ergebnisZeile(const std::string&) override {}
    void meldung(const std::string& text) override
    {
        if (melden)
            melden(text);
    }

private:
    TDiffMethoden* methoden;
    TAnalysisAnzeige* vorher;
    std::function<void(const std::string&)> melden;
};
