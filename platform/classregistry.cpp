#include "platform/classregistry.h"

#include "platform/valuestream.h"

#include <map>
#include <mutex>
#include <string>

namespace {

struct TKlassenRegister {
    std::mutex sperre;
    std::map<std::string, const TKlassenInfo*, std::less<>> klassen;
};

// The one process-wide table; filled by the registering functions at start.
TKlassenRegister& register_()
{
    static TKlassenRegister r;
    return r;
}

} // namespace

void registriereKlasse(const TKlassenInfo& info)
{
    TKlassenRegister& r = register_();
    const std::lock_guard<std::mutex> lock(r.sperre);
    // The ancestors up to the root; stop at the first one already present
    // (its own ancestors were registered with it).
    for (const TKlassenInfo* k = &info; k != nullptr; k = k->vorfahr) {
        if (!r.klassen.emplace(k->name, k).second)
            break;
    }
}

const TKlassenInfo* findeKlasse(std::string_view name)
{
    TKlassenRegister& r = register_();
    const std::lock_guard<std::mutex> lock(r.sperre);
    const auto it = r.klassen.find(name);
    return it == r.klassen.end() ? nullptr : it->second;
}

const TKlassenInfo& klasseZumLaden(std::string_view name)
{
    const TKlassenInfo* k = findeKlasse(name);
    if (k == nullptr)
        throw TStreamFehler(TStreamFehlerArt::klasseNichtGefunden, std::string(name));
    if (k->erzeugeLeer == nullptr)
        throw TStreamFehler(TStreamFehlerArt::klasseNichtLadbar, std::string(name));
    return *k;
}
