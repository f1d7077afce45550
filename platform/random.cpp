#include "platform/random.h"

#include <chrono>
#include <random>

namespace {

// The Mersenne twister with a count of the numbers it produced; the
// distributions see the same engine (same range, same numbers).
struct TZaehlenderGenerator {
    using result_type = std::mt19937_64::result_type;
    static constexpr result_type min() { return std::mt19937_64::min(); }
    static constexpr result_type max() { return std::mt19937_64::max(); }
    result_type operator()()
    {
        ++erzeugt;
        return g();
    }
    void seed(std::uint64_t s) { g.seed(s); }
    void seed(std::seed_seq& folge) { g.seed(folge); }
    std::mt19937_64 g;  // default seed until Randomize or RandomSeed
    std::uint64_t erzeugt = 0;
};

TZaehlenderGenerator& generator()
{
    static TZaehlenderGenerator g;
    return g;
}

}  // namespace

int Random(int bereich)
{
    if (bereich <= 0)
        return 0;
    std::uniform_int_distribution<int> verteilung(0, bereich - 1);
    return verteilung(generator());
}

long double Random()
{
    // 64 random bits scaled into [0; 1): every value is a multiple of 2^-64
    // and exactly representable in long double, so 1 is never reached.
    const std::uint64_t bits = generator()();
    return static_cast<long double>(bits) * 0x1p-64L;
}

void Randomize()
{
    const auto jetzt = std::chrono::steady_clock::now().time_since_epoch().count();
    const auto uhr = std::chrono::system_clock::now().time_since_epoch().count();
    const auto a = static_cast<std::uint64_t>(jetzt);
    const auto b = static_cast<std::uint64_t>(uhr);
    std::seed_seq folge{static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
                        static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    generator().seed(folge);
}

void RandomSeed(std::uint64_t seed)
{
    generator().seed(seed);
}

std::uint64_t RandomErzeugt()
{
    return generator().erzeugt;
}

void RandomUeberspringen(std::uint64_t n)
{
    generator().g.discard(n);
    generator().erzeugt += n;
}
