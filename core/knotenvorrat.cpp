#include "core/knotenvorrat.h"

#include <new>

TKnotenVorrat::TKnotenVorrat(std::size_t blockGroesse)
    : blockGroesse_(blockGroesse < sizeof(TFrei) ? sizeof(TFrei) : blockGroesse)
{
}

void* TKnotenVorrat::holen()
{
    if (frei_ == nullptr) {
        // A new piece twice as large as the last one (16 blocks first, at
        // most 256); its blocks go onto the free list.
        const std::size_t anzahl = naechstesStueck_;
        if (naechstesStueck_ < 256)
            naechstesStueck_ *= 2;
        // operator new[] aligns for every fundamental type, and the block
        // size keeps that alignment from block to block.
        stuecke_.emplace_back(new std::byte[anzahl * blockGroesse_]);
        std::byte* stueck = stuecke_.back().get();
        for (std::size_t i = anzahl; i-- > 0;) {
            auto* f = ::new (stueck + i * blockGroesse_) TFrei{frei_};
            frei_ = f;
        }
    }
    TFrei* f = frei_;
    frei_ = f->naechster;
    ++draussen_;
    return f;
}

void TKnotenVorrat::zurueckgeben(void* block)
{
    frei_ = ::new (block) TFrei{frei_};
    if (--draussen_ == 0 && verlassen_)
        delete this;
}

void TKnotenVorrat::verlassen()
{
    verlassen_ = true;
    if (draussen_ == 0)
        delete this;
}
