#pragma once

// A store of memory blocks for the nodes of one term tree.
//
// Term trees make and free many nodes while they are simplified and
// differentiated; taking the blocks from a store of their own, and putting
// freed ones back there, costs less than the general allocator, which
// passes freed blocks beyond its small caches back to its bins.
//
// The tree that owns the store hands it out to the nodes it makes (see
// TBinTreeNode::neu); a node remembers its store and gives its block back
// when it is deleted, also when it has moved into another tree meanwhile.
// The owner does not free the store: it leaves it (verlassen), and the
// store frees itself once its owner has left and every block is back.
//
// A store belongs to one thread at a time, as its tree does.

#include <cstddef>
#include <memory>
#include <vector>

class TKnotenVorrat {
public:
    // blockGroesse: the size of one node, a multiple of alignof(max_align_t)
    explicit TKnotenVorrat(std::size_t blockGroesse);
    TKnotenVorrat(const TKnotenVorrat&) = delete;
    TKnotenVorrat& operator=(const TKnotenVorrat&) = delete;

    void* holen();
    void zurueckgeben(void* block);
    // The owner leaves; the store frees itself now or when the last block
    // comes back. The owner must not use it afterwards.
    void verlassen();

    std::size_t blockGroesse() const { return blockGroesse_; }
    // Blocks handed out and not given back.
    std::size_t draussen() const { return draussen_; }

private:
    ~TKnotenVorrat() = default;

    struct TFrei {
        TFrei* naechster;
    };
    std::size_t blockGroesse_;
    std::vector<std::unique_ptr<std::byte[]>> stuecke_;
    std::size_t naechstesStueck_ = 16;
    TFrei* frei_ = nullptr;
    std::size_t draussen_ = 0;
    bool verlassen_ = false;
};
