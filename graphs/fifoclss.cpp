/*
 * Keeps a singly linked chain behind a dummy head, so adding and removing need no walk. insert
 * links through current, the tail, while front and deleteElem work at dummy.next. The other
 * methods change a queue only through insert and deleteElem, which keep dummy, current and number
 * in step.
 */
#include "graphs/fifoclss.h"

#include "platform/valuestream.h"

#include <memory>
#include <vector>

constinit const TKlassenInfo TFifo::klasse{"TFifo", &TBase::klasse, nullptr};

TFifoNode::~TFifoNode()
{
    delete value;
}

TFifo::TFifo() : current(&dummy) {}

TFifo::~TFifo()
{
    clear();
}

TBase* TFifo::front() const
{
    return number == 0 ? nullptr : dummy.next->value;
}

bool TFifo::insert(TBase* tb)
{
    if (tb == nullptr)
        return false;
    // number is 16 bits wide: one step past 65535 would wrap to 0 and make a full queue look
    // empty.
    if (number == maxAnzahl) {
        meldung("Überlauf");
        delete tb;
        return false;
    }
    auto* node = new TFifoNode(tb);
    // In an empty queue current is &dummy, so this also sets dummy.next.
    current->next = node;
    current = node;
    ++number;
    return true;
}

void TFifo::deleteElem()
{
    if (number == 0)
        return;
    TFifoNode* erster = dummy.next;
    dummy.next = erster->next;
    delete erster;
    --number;
    // current still points at the node just freed; the next insert would write into it.
    if (number == 0)
        current = &dummy;
}

void TFifo::clear()
{
    while (number > 0)
        deleteElem();
}

void TFifo::concat(TFifo*& s)
{
    if (s == nullptr)
        return;
    while (!s->empty()) {
        // If this queue is full, insert frees the copy and the element still leaves s.
        insert(s->front()->copy());
        s->deleteElem();
    }
    delete s;
    s = nullptr;
}

TFifo* TFifo::copy() const
{
    auto* f = new TFifo();
    for (const TFifoNode* n = dummy.next; n != nullptr; n = n->next)
        f->insert(n->value->copy());
    return f;
}

void TFifo::write() const
{
    for (const TFifoNode* n = dummy.next; n != nullptr; n = n->next)
        n->value->writeValue();
}

bool TFifo::save(const std::string& name, std::string& fehlerText) const
{
    return dateiSpeichern(name, fehlerText, [this](TWriter& w) {
        w.writeInteger(number);
        for (const TFifoNode* n = dummy.next; n != nullptr; n = n->next)
            speichereObjekt(w, *n->value);
    });
}

bool TFifo::load(const std::string& name, std::string& fehlerText)
{
    return dateiLaden(name, fehlerText, [this](TReader& r) {
        const std::int32_t n = r.readInteger();
        if (n < 0 || n > maxAnzahl)
            throw TStreamFehler(TStreamFehlerArt::ungueltigerWert);
        // Holds the values until all are read; a throw midway frees them before clear is reached.
        std::vector<std::unique_ptr<TBase>> werte;
        werte.reserve(static_cast<std::size_t>(n));
        for (std::int32_t i = 0; i < n; ++i)
            werte.push_back(ladeObjekt(r));
        clear();
        for (auto& w : werte)
            insert(w.release());
    });
}
