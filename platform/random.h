#pragma once

#include <cstdint>

// The program's one random generator (a 64-bit Mersenne twister). It starts
// with a fixed seed; Randomize seeds it from the clock, RandomSeed with a
// given value so that tests repeat their results.

// A whole number drawn uniformly from 0 to bereich - 1; 0 when bereich <= 0.
int Random(int bereich);
// A real number drawn uniformly from [0; 1).
long double Random();
// Seeds the generator from the clock.
void Randomize();
// Seeds the generator with a fixed value.
void RandomSeed(std::uint64_t seed);
// The numbers the generator has produced so far (a draw takes one or more;
// seeding does not reset the count). A caller that leaves out work whose
// draws it knows moves the generator on by as many numbers, so that the
// draws after it stay those that follow the work.
std::uint64_t RandomErzeugt();
// Moves the generator on by n numbers, as if they had been drawn.
void RandomUeberspringen(std::uint64_t n);
