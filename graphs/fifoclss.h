#pragma once

// A first-in first-out queue of data objects (the partial paths of the
// shortest-cycle search), with its own file form.
//
// The queue owns its elements. It holds at most 65535 of them: a further
// insert shows "Überlauf" and frees the value.
//
// File form: the element count as an integer, then for every element from
// the front its class name and its payload.

#include "core/baseClss.h"

#include <cstdint>
#include <string>

class TFifoNode : public TBase {
public:
    // Takes over tb.
    explicit TFifoNode(TBase* tb) : value(tb) {}
    ~TFifoNode() override;
    TFifoNode(const TFifoNode&) = delete;
    TFifoNode& operator=(const TFifoNode&) = delete;

    const char* className() const override { return "TFifoNode"; }

    TBase* value = nullptr;     // owned
    TFifoNode* next = nullptr;  // the following node, nullptr at the tail
};

class TFifo : public TBase {
public:
    using Word = std::uint16_t;
    static constexpr Word maxAnzahl = 65535;
    static const TKlassenInfo klasse;

    TFifo();
    ~TFifo() override;
    TFifo(const TFifo&) = delete;
    TFifo& operator=(const TFifo&) = delete;

    const char* className() const override { return klasse.name; }

    bool empty() const { return number == 0; }
    Word count() const { return number; }
    // The first element's value (the queue keeps it); nullptr when empty.
    TBase* front() const;
    // Takes over tb and appends it behind the tail. A full queue shows
    // "Überlauf", frees tb and answers false.
    bool insert(TBase* tb);
    // Removes and frees the first element; nothing when empty.
    void deleteElem();
    void clear();
    // Appends copies of the elements of s in order, deleting each from s,
    // then frees s and sets it to nullptr.
    void concat(TFifo*& s);
    TFifo* copy() const override;
    // writeValue of every element in order.
    void write() const;

    // The queue file. Neither throws: a failure gives false and the German
    // error text. load replaces the elements only when the whole file was
    // read; otherwise the queue stays as it was.
    bool save(const std::string& name, std::string& fehlerText) const;
    bool load(const std::string& name, std::string& fehlerText);

private:
    TFifoNode dummy{nullptr};  // head without value in front of the first element
    TFifoNode* current;        // the tail; &dummy when empty
    Word number = 0;
};
