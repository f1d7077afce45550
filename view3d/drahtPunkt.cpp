#include "view3d/drahtPunkt.h"

#include <mutex>
#include <new>
#include <vector>

namespace {

struct TFrei {
    TFrei* naechster;
};

constexpr std::size_t ausrichtung = alignof(TDrahtPunkt) > alignof(TFrei) ? alignof(TDrahtPunkt)
                                                                          : alignof(TFrei);
static_assert(ausrichtung <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
constexpr std::size_t blockGroesse =
    (sizeof(TDrahtPunkt) + ausrichtung - 1) / ausrichtung * ausrichtung;
constexpr std::size_t bloeckeJePlatte = 4096;

thread_local TFrei* frei = nullptr;

// A new plate of blocks, all put on this thread's free list. The plates
// live as long as the program (points may outlive any owner of them); the
// list of them only keeps them reachable.
void platteAnlegen()
{
    static std::mutex sperre;
    static auto* platten = new std::vector<std::byte*>();
    auto* platte = new std::byte[blockGroesse * bloeckeJePlatte];
    {
        std::lock_guard<std::mutex> halten(sperre);
        platten->push_back(platte);
    }
    for (std::size_t i = bloeckeJePlatte; i-- > 0;) {
        auto* f = reinterpret_cast<TFrei*>(platte + i * blockGroesse);
        f->naechster = frei;
        frei = f;
    }
}

}  // namespace

void* TDrahtPunkt::operator new(std::size_t groesse)
{
    if (groesse != sizeof(TDrahtPunkt))
        return ::operator new(groesse);
    if (frei == nullptr)
        platteAnlegen();
    TFrei* f = frei;
    frei = f->naechster;
    return f;
}

void TDrahtPunkt::operator delete(void* p, std::size_t groesse) noexcept
{
    if (p == nullptr)
        return;
    if (groesse != sizeof(TDrahtPunkt)) {
        ::operator delete(p);
        return;
    }
    auto* f = static_cast<TFrei*>(p);
    f->naechster = frei;
    frei = f;
}
