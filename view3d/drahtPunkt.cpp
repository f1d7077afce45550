#include "view3d/drahtPunkt.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <vector>

namespace {

constexpr std::size_t ausrichtung = alignof(TDrahtPunkt);
static_assert(ausrichtung <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
constexpr std::size_t blockGroesse =
    (sizeof(TDrahtPunkt) + ausrichtung - 1) / ausrichtung * ausrichtung;
constexpr std::size_t bloeckeJePlatte = 4096;

// The free blocks of this thread, a stack of their addresses. A stack of
// addresses rather than a chain through the blocks themselves: taking a
// block then reads nothing of the block, so a wireframe of many thousand
// points does not wait for one cold block after the other. Plain values,
// so that they stay usable after the releaser below has run (points may be
// freed later still).
thread_local void** frei = nullptr;
thread_local std::size_t freiAnzahl = 0;
thread_local std::size_t freiPlatz = 0;

// At the thread's end the stack's memory is given back; the blocks on it
// stay unused in their plates. A point freed later still starts a new stack.
struct TStapelFreigabe {
    ~TStapelFreigabe()
    {
        delete[] frei;
        frei = nullptr;
        freiAnzahl = 0;
        freiPlatz = 0;
    }
};
thread_local TStapelFreigabe stapelFreigabe;

// Room for at least n addresses on the stack; false when there is no memory.
bool platzFuer(std::size_t n)
{
    if (n <= freiPlatz)
        return true;
    // Using the releaser makes sure it exists, and so runs, on this thread.
    static_cast<void>(&stapelFreigabe);
    const std::size_t neuerPlatz = std::max(n, 2 * freiPlatz);
    auto* neu = new (std::nothrow) void*[neuerPlatz];
    if (neu == nullptr)
        return false;
    std::copy(frei, frei + freiAnzahl, neu);
    delete[] frei;
    frei = neu;
    freiPlatz = neuerPlatz;
    return true;
}

// A new plate of blocks, all put on this thread's stack, the first on top.
// The plates live as long as the program (points may outlive any owner of
// them); the list of them only keeps them reachable.
void platteAnlegen()
{
    static std::mutex sperre;
    static auto* platten = new std::vector<std::byte*>();
    if (!platzFuer(freiAnzahl + bloeckeJePlatte))
        throw std::bad_alloc();
    auto* platte = new std::byte[blockGroesse * bloeckeJePlatte];
    {
        std::lock_guard<std::mutex> halten(sperre);
        platten->push_back(platte);
    }
    for (std::size_t i = bloeckeJePlatte; i-- > 0;)
        frei[freiAnzahl++] = platte + i * blockGroesse;
}

}  // namespace

void* TDrahtPunkt::operator new(std::size_t groesse)
{
    if (groesse != sizeof(TDrahtPunkt))
        return ::operator new(groesse);
    if (freiAnzahl == 0)
        platteAnlegen();
    return frei[--freiAnzahl];
}

void TDrahtPunkt::operator delete(void* p, std::size_t groesse) noexcept
{
    if (p == nullptr)
        return;
    if (groesse != sizeof(TDrahtPunkt)) {
        ::operator delete(p);
        return;
    }
    // Without memory for a longer stack the block stays unused.
    if (platzFuer(freiAnzahl + 1))
        frei[freiAnzahl++] = p;
}
