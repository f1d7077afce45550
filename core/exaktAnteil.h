#pragma once

// The exact values a value record carries beside its 80-bit numbers.
//
// A number a pupil types (0,1; 1/3; 1234567890,000000000001) has an exact
// rational value that its 80-bit value does not hold. The tab that reads it
// puts that value into the record it hands to an engine (a point, a line, a
// circle, a matrix row), and the engine keeps it with every value it
// constructs exactly from such data (an intersection point, the foot of a
// perpendicular). Verdicts are then decided on the rationals; data without
// exact values (roots, pi, function values) are judged by the relative rule
// of core/nullRegel.h.
//
// A record holds at most one TExakt (declared `TExakt exakt{};`, so that
// aggregate initialisers may leave it out), covering its own numbers in their
// declared order (x, y for a point; a, b, c for a line in coordinate form;
// the radius of a circle); nested records carry their own. Each rational is
// stored with the 80-bit value it belongs to, and it is claimed only while
// the record still holds that value: a coordinate changed after the fact is
// inexact again, never wrongly exact. The exact part takes no part in
// comparing records, which stay equal when their numbers are.
//
// This header needs no GMP; core/exakteZahl.h defines TExakteWerte and the
// functions that make and read a TExakt.

#include <memory>

struct TExakteWerte;

struct TExakt {
    std::shared_ptr<const TExakteWerte> werte;
    bool operator==(const TExakt&) const { return true; }
    explicit operator bool() const { return werte != nullptr; }
};
