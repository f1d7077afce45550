/*
 * Sends targets through one replaceable function, at first QDesktopServices::openUrl; while an
 * empty function is installed, shellOeffnen() answers false.
 */
#include "platform/ui/shellopen.h"

#include <QDesktopServices>

#include <utility>

namespace {

TShellOeffner& aktuellerOeffner()
{
    static TShellOeffner oeffner = [](const QUrl& ziel) { return QDesktopServices::openUrl(ziel); };
    return oeffner;
}

} // namespace

bool shellOeffnen(const QUrl& ziel)
{
    return aktuellerOeffner() ? aktuellerOeffner()(ziel) : false;
}

TShellOeffner setShellOeffner(TShellOeffner oeffner)
{
    return std::exchange(aktuellerOeffner(), std::move(oeffner));
}
