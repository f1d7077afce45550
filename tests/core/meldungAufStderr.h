#pragma once

// For death tests: messages go to stderr, where the death test can see
// them, instead of into a window.

#include "platform/services.h"

#include <cstdio>
#include <functional>
#include <string>

class TMeldungAufStderr : public TDiensteRecorder {
public:
    void meldung(const std::string& text) override
    {
        std::fprintf(stderr, "Meldung: %s\n", text.c_str());
    }
};

// Runs f with the messages on stderr.
inline void mitMeldungAufStderr(const std::function<void()>& f)
{
    static TMeldungAufStderr dienste;
    installiereDienste(&dienste);
    f();
}
