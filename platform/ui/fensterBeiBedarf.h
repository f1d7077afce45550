#pragma once

#include <functional>

// The program's secondary windows are made when they are first needed.
// Each kind keeps a global pointer that holds the window while it exists
// (nullptr before); the program's start-up installs one maker per kind,
// which creates the window, wires it and sets that pointer.
template <class T>
inline std::function<void()> fensterErzeuger;

// The window, made first when it does not exist yet and a maker is
// installed; nullptr without either.
template <class T>
T* fensterBeiBedarf(T*& fenster)
{
    if (fenster == nullptr && fensterErzeuger<T>)
        fensterErzeuger<T>();
    return fenster;
}
