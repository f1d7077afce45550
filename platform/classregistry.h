#pragma once

// The class registry: maps the class names written into object streams to
// the classes, so that reading a stream can recreate each object.
//
// Offers:
// - TKlassenInfo: a constant description of one class (name, the class it
//   derives from, and how to create an empty object of it, if it can be read
//   from a stream at all). Each class keeps one as a constinit static.
// - registriereKlasse: adds a class and all its ancestors (skipping those
//   already present); calling it again for the same class does nothing.
// - findeKlasse / klasseZumLaden: look a class up by its exact name (case
//   sensitive: the program always writes names as the classes spell them).
//
// The registry is process-wide, filled explicitly at start-up (each unit has
// a registering function, e.g. registriereBasisKlassen() in core/baseClss.h),
// and guarded by a mutex.

#include <string_view>

class TBase;

struct TKlassenInfo {
    // Creates a new object with every field zero or empty; the caller owns it.
    using TErzeuger = TBase* (*)();

    const char* name = "";
    // The class it derives from; nullptr for the root of the data objects.
    const TKlassenInfo* vorfahr = nullptr;
    // nullptr for classes that cannot load themselves from a stream (the
    // root, the lists, the binary tree): a stream naming them is refused.
    TErzeuger erzeugeLeer = nullptr;
};

// Registers info and each of its ancestors not yet registered.
void registriereKlasse(const TKlassenInfo& info);

// The class registered under name, or nullptr.
const TKlassenInfo* findeKlasse(std::string_view name);

// The class to create for a class name read from a stream.
// Throws TStreamFehler: klasseNichtGefunden ("Klasse %s nicht gefunden") for
// an unknown name, klasseNichtLadbar for a registered class that cannot be
// read from a stream. The result's erzeugeLeer is never nullptr.
const TKlassenInfo& klasseZumLaden(std::string_view name);
