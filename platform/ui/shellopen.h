#pragma once

#include <QUrl>

#include <functional>

// Hands a file or an address to the desktop's handler (browser, mail
// program, help viewer). Answers whether it was handed over; the callers
// report nothing when it was not.
bool shellOeffnen(const QUrl& ziel);

// The opener in use; tests install one that records the targets, so that
// nothing is launched. Answers the previous opener.
using TShellOeffner = std::function<bool(const QUrl&)>;
TShellOeffner setShellOeffner(TShellOeffner oeffner);
