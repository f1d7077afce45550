/*
 * Gives single values (characters, texts, numbers, truth values, colours, fractions) a common
 * object form that can be saved, loaded, compared and copied through a TBase pointer. Each class
 * ties its name to a factory in a static descriptor, and registriereBasisKlassen hands these
 * descriptors to the class registry. Saving writes the class name and then the object's own data;
 * loading reads the name, has the factory build an empty object and lets that object read its data
 * in the same order. Comparison first checks that both objects are of one class and answers 2 if
 * they are not, so callers must tell 2 from the ordering results -1, 0 and 1.
 */
#include "core/baseClss.h"

#include "core/toleranz.h"
#include "platform/canvas.h"
#include "platform/valuestream.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

// The address of each instance is a constant, so it can stand in a constinit descriptor. T needs a
// default constructor, and the caller owns the raw pointer returned.
template <typename T> TBase* erzeugeLeer()
{
    return new T();
}

// An operation that the object's class does not override is a programming
// error: say so and stop with a failure status.
[[noreturn]] void nichtUeberschrieben(const char* operation)
{
    meldung(std::string("TBase.") + operation + " wurde nicht überschrieben - das Programm wird daher abgebrochen");
    std::exit(EXIT_FAILURE);
}

// Compares instead of subtracting, so that extreme values cannot overflow: the smallest 64-bit
// number against 1 gives -1, where a difference would wrap.
template <typename T> int ordinal(T a, T b)
{
    if (a < b)
        return -1;
    return a == b ? 0 : 1;
}

// tb as an object of self's class, or nullptr when the class names differ
// (letter case ignored) and the two are not comparable.
template <typename T> const T* gleicherArt(const T& self, const TBase* tb)
{
    // The null test must come first, because gleicheKlasse takes a reference. A null argument thus
    // ends in the same nullptr as a foreign class.
    if (tb == nullptr || !gleicheKlasse(self, *tb))
        return nullptr;
    // Equal names do not prove equal types; the cast yields nullptr if an object of another C++
    // type carries the same name.
    return dynamic_cast<const T*>(tb);
}

// Changes ASCII letters only and ignores the locale, so the bytes of a UTF-8 umlaut pass through
// unchanged.
char grossBuchstabe(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Orders two UTF-8 texts as their UTF-16 code units would be ordered.
// Byte order equals code point order; the two differ only where a character
// from U+E000 to U+FFFF (lead byte EE or EF) meets one above U+FFFF (lead
// byte F0 to F4), whose surrogates sort below it in UTF-16.
int vergleicheUtf16(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t i = 0;
    // The loop may stop inside a character. Continuation bytes lie between 80 and BF, so they
    // never meet the lead byte tests below and are ordered by plain byte value.
    while (i < n && a[i] == b[i])
        ++i;
    // One text is the beginning of the other, or both are equal: the shorter sorts first, and an
    // empty text sorts before every other.
    if (i == n)
        return ordinal(a.size(), b.size());
    // Plain char may be signed; without the cast a byte such as C3 could count as negative and
    // sort before ASCII.
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    const bool xOben = x >= 0xEE && x <= 0xEF;
    const bool yOben = y >= 0xEE && y <= 0xEF;
    // Example: U+E000 starts with EE and U+1F600 with F0, so bytes alone would put U+E000 first.
    // In UTF-16 the units are E000 and D83D, so U+E000 is the greater and the answer is 1.
    if (xOben && y >= 0xF0)
        return 1;
    if (yOben && x >= 0xF0)
        return -1;
    return x < y ? -1 : 1;
}

// One UTF-16 code unit as UTF-8; a lone surrogate becomes U+FFFD.
std::string zeichenAlsUtf8(char16_t c)
{
    std::string s;
    // Surrogates have no valid UTF-8 form of their own, hence the replacement. A single 16-bit
    // unit needs at most three bytes, so there is no four-byte branch.
    const unsigned cp = (c >= 0xD800 && c <= 0xDFFF) ? 0xFFFDu : c;
    if (cp < 0x80) {
        s.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        // Five high bits, then six low bits: U+00E4 becomes C3 A4.
        s.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        // Four, six and six bits: U+20AC becomes E2 82 AC.
        s.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    return s;
}

} // namespace

// ---------------------------------------------------------------------------
// TBase

constinit const TKlassenInfo TBase::klasse{"TBase", nullptr, nullptr};

void TBase::writeValue() const
{
    nichtUeberschrieben("writeValue");
}

void TBase::saveValue(TWriter&) const
{
    nichtUeberschrieben("saveValue");
}

void TBase::loadValue(TReader&)
{
    nichtUeberschrieben("loadValue");
}

int TBase::compare(const TBase*) const
{
    // No return value is needed here, since the helper is [[noreturn]]: it ends the program after
    // its message.
    nichtUeberschrieben("compare");
}

int TBase::compare(const TBase*, long double) const
{
    nichtUeberschrieben("compare");
}

TBase* TBase::copy() const
{
    nichtUeberschrieben("copy");
}

void TBase::paintValue(TImage&, int, int) const
{
    nichtUeberschrieben("paintValue");
}

bool gleicheKlasse(const TBase& a, const TBase& b)
{
    const std::string_view x = a.className();
    const std::string_view y = b.className();
    // Equal lengths also keep the index into y within bounds in the loop below.
    if (x.size() != y.size())
        return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (grossBuchstabe(x[i]) != grossBuchstabe(y[i]))
            return false;
    }
    return true;
}

// The name must come before the data, since ladeObjekt needs it to choose the class before it can
// read anything else.
void speichereObjekt(TWriter& w, const TBase& obj)
{
    w.writeString(obj.className());
    obj.saveValue(w);
}

std::unique_ptr<TBase> ladeObjekt(TReader& r)
{
    const std::string name = r.readString();
    const TKlassenInfo& klasse = klasseZumLaden(name);
    // The unique_ptr takes the new object over before loadValue runs, so an exception while
    // reading still frees it.
    std::unique_ptr<TBase> obj(klasse.erzeugeLeer());
    obj->loadValue(r);
    return obj;
}

void registriereBasisKlassen()
{
    // TBase is listed too, although its descriptor has no factory: it serves as the parent entry
    // of the others.
    for (const TKlassenInfo* k : {&TBase::klasse, &TChar::klasse, &TString::klasse, &TInteger::klasse,
                                  &TInt64::klasse, &TByte::klasse, &TWord::klasse, &TLongint::klasse,
                                  &TReal::klasse, &TExtended::klasse, &TBoolean::klasse, &TTColor::klasse,
                                  &TTBruch::klasse})
        registriereKlasse(*k);
}

// ---------------------------------------------------------------------------
// TChar

constinit const TKlassenInfo TChar::klasse{"TChar", &TBase::klasse, &erzeugeLeer<TChar>};

void TChar::saveValue(TWriter& w) const
{
    w.writeChar(value);
}

void TChar::loadValue(TReader& r)
{
    value = r.readChar();
}

// Orders by the number of the code unit, not by alphabet or language: 'Z' (90) comes before 'a'
// (97).
int TChar::compare(const TBase* tb) const
{
    const TChar* t = gleicherArt(*this, tb);
    return t == nullptr ? 2 : ordinal(value, t->value);
}

// The narrower return type still overrides TBase::copy, so callers that know the class need no
// cast. The copy belongs to the caller.
TChar* TChar::copy() const
{
    return new TChar(*this);
}

void TChar::paintValue(TImage& image, int x, int y) const
{
    TCanvas& c = image.canvas;
    // These settings are made on the image's own canvas and are not put back, so later text on it
    // inherits them unless it sets its own.
    c.font.name = "MS SANS SERIF";
    c.font.size = 8;
    c.font.color = clBlack;
    c.font.bold = true;
    c.font.italic = false;
    c.font.underline = false;
    c.pen.color = clBlack;
    c.textOut(x, y, zeichenAlsUtf8(value));
}

// ---------------------------------------------------------------------------
// TString

constinit const TKlassenInfo TString::klasse{"TString", &TBase::klasse, &erzeugeLeer<TString>};

void TString::saveValue(TWriter& w) const
{
    w.writeString(value);
}

void TString::loadValue(TReader& r)
{
    value = r.readString();
}

int TString::compare(const TBase* tb) const
{
    const TString* t = gleicherArt(*this, tb);
    return t == nullptr ? 2 : vergleicheUtf16(value, t->value);
}

TString* TString::copy() const
{
    return new TString(*this);
}

// ---------------------------------------------------------------------------
// TInteger

constinit const TKlassenInfo TInteger::klasse{"TInteger", &TBase::klasse, &erzeugeLeer<TInteger>};

void TInteger::saveValue(TWriter& w) const
{
    w.writeInteger(value);
}

void TInteger::loadValue(TReader& r)
{
    value = r.readInteger();
}

int TInteger::compare(const TBase* tb) const
{
    const TInteger* t = gleicherArt(*this, tb);
    return t == nullptr ? 2 : ordinal(value, t->value);
}

TInteger* TInteger::copy() const
{
    return new TInteger(*this);
}

// ---------------------------------------------------------------------------
// TInt64

constinit const TKlassenInfo TInt64::klasse{"TInt64", &TBase::klasse, &erzeugeLeer<TInt64>};

void TInt64::saveValue(TWriter& w) const
{
    w.writeInt64(value);
}

void TInt64::loadValue(TReader& r)
{
    value = r.readInt64();
}

int TInt64::compare(const TBase* tb) const
{
    const TInt64* t = gleicherArt(*this, tb);
    return t == nullptr ? 2 : ordinal(value, t->value);
}

TInt64* TInt64::copy() const
{
    return new TInt64(*this);
}

// ---------------------------------------------------------------------------
// TByte

constinit const TKlassenInfo TByte::klasse{"TByte", &TBase::klasse, &erzeugeLeer<TByte>};

// Stored as a full integer, as TInteger does; only the class name written before it tells the two
// apart in a stream.
void TByte::saveValue(TWriter& w) const
{
    w.writeInteger(value);
}

void TByte::loadValue(TReader& r)
{
    // The cast keeps the low 8 bits: a stored 300 would load as 44.
    value = static_cast<std::uint8_t>(r.readInteger());
}

int TByte::compare(const TBase* tb) const
{
    const TByte* t = gleicherArt(*this, tb);
    return t == nullptr ? 2 : ordinal(value, t->value);
}

TByte* TByte::copy() const
{
    return new TByte(*this);
}

// ---------------------------------------------------------------------------
// TWord

constinit const TKlassenInfo TWord::klasse{"TWord", &TBase::klasse, &erzeugeLeer<TWord>};

void TWord::saveValue(TWriter& w) const
{
    w.writeInteger(value);
}

void TWord::loadValue(TReader& r)
{
    // The cast keeps the low 16 bits: a stored 70000 would load as 4464.
    value = static_cast<std::uint16_t>(r.readInteger());
}

int TWord::compare(const TBase* tb) const
{
    const TWord* t = gleicherArt(*this, tb);
    return t == nullptr ? 2 : ordinal(value, t->value);
}

TWord* TWord::copy() const
{
    return new TWord(*this);
}

// ---------------------------------------------------------------------------
// TLongint

constinit const TKlassenInfo TLongint::klasse{"TLongint", &TBase::klasse, &erzeugeLeer<TLongint>};

void TLongint::saveValue(TWriter& w) const
{
    w.writeInteger(value);
}

void TLongint::loadValue(TReader& r)
{
    value = r.readInteger();
}

int TLongint::compare(const TBase* tb) const
{
    const TLongint* t = gleicherArt(*this, tb);
    return t == nullptr ? 2 : ordinal(value, t->value);
}

TLongint* TLongint::copy() const
{
    return new TLongint(*this);
}

// ---------------------------------------------------------------------------
// TReal

constinit const TKlassenInfo TReal::klasse{"TReal", &TBase::klasse, &erzeugeLeer<TReal>};

void TReal::saveValue(TWriter& w) const
{
    w.writeFloat(value);
}

void TReal::loadValue(TReader& r)
{
    value = static_cast<double>(r.readFloat());
    // saveValue writes the value alone, so a tolerance does not survive saving. It is cleared here
    // lest an object that is loaded again keep its old one.
    prec = 0.0;
}

int TReal::compare(const TBase* tb) const
{
    const TReal* t = gleicherArt(*this, tb);
    if (t == nullptr)
        return 2;
    // a double resolves to about 1e-12 relative
    if (toleranz::gleichInnerhalb(value, t->value, prec, 1e-12))
        return 0;
    // Reached only when the tolerance test has failed, so values that count as equal never get an
    // order.
    return toleranz::ordnung(value, t->value);
}

TReal* TReal::copy() const
{
    return new TReal(*this);
}

// ---------------------------------------------------------------------------
// TExtended

constinit const TKlassenInfo TExtended::klasse{"TExtended", &TBase::klasse, &erzeugeLeer<TExtended>};

void TExtended::saveValue(TWriter& w) const
{
    w.writeFloat(value);
}

void TExtended::loadValue(TReader& r)
{
    value = r.readFloat();
    // As in TReal, the stream holds no tolerance, so a loaded value starts with 0.
    prec = 0.0L;
}

int TExtended::compare(const TBase* tb) const
{
    const TExtended* t = gleicherArt(*this, tb);
    if (t == nullptr)
        return 2;
    return toleranz::vergleiche(value, t->value, t->prec);
}

TExtended* TExtended::copy() const
{
    return new TExtended(*this);
}

// ---------------------------------------------------------------------------
// TBoolean

constinit const TKlassenInfo TBoolean::klasse{"TBoolean", &TBase::klasse, &erzeugeLeer<TBoolean>};

void TBoolean::saveValue(TWriter& w) const
{
    w.writeBoolean(value);
}

void TBoolean::loadValue(TReader& r)
{
    value = r.readBoolean();
}

int TBoolean::compare(const TBase* tb) const
{
    const TBoolean* t = gleicherArt(*this, tb);
    if (t == nullptr)
        return 2;
    // Truth values have no order here: unequal ones give 1 whichever side is asked, so this result
    // does not suit sorting.
    return value == t->value ? 0 : 1;
}

TBoolean* TBoolean::copy() const
{
    return new TBoolean(*this);
}

// ---------------------------------------------------------------------------
// TTColor

constinit const TKlassenInfo TTColor::klasse{"TTColor", &TBase::klasse, &erzeugeLeer<TTColor>};

void TTColor::saveValue(TWriter& w) const
{
    w.writeInteger(value);
}

void TTColor::loadValue(TReader& r)
{
    value = r.readInteger();
}

int TTColor::compare(const TBase* tb) const
{
    const TTColor* t = gleicherArt(*this, tb);
    return t == nullptr ? 2 : ordinal(value, t->value);
}

TTColor* TTColor::copy() const
{
    return new TTColor(*this);
}

// ---------------------------------------------------------------------------
// TTBruch

constinit const TKlassenInfo TTBruch::klasse{"TTBruch", &TBase::klasse, &erzeugeLeer<TTBruch>};

void TTBruch::saveValue(TWriter& w) const
{
    // Numerator first, then denominator; loadValue relies on this order, as nothing in the stream
    // marks which is which.
    w.writeInteger(value.zaehler);
    w.writeInteger(value.nenner);
}

void TTBruch::loadValue(TReader& r)
{
    value.zaehler = r.readInteger();
    value.nenner = r.readInteger();
}

int TTBruch::compare(const TBase* tb) const
{
    const TTBruch* t = gleicherArt(*this, tb);
    if (t == nullptr)
        return 2;
    // 64-bit products: two 32-bit factors cannot overflow them.
    const std::int64_t a = std::int64_t{value.zaehler} * t->value.nenner;
    const std::int64_t b = std::int64_t{value.nenner} * t->value.zaehler;
    // Multiplying crosswise avoids division and rounding, and fractions need not be reduced: 1/2
    // and 2/4 give 4 and 4, so 0; 1/2 and 2/3 give 3 and 4, so -1.
    return ordinal(a, b);
}

TTBruch* TTBruch::copy() const
{
    return new TTBruch(*this);
}
