#pragma once

// Root of every data object kept in lists and trees, and the value wrappers.
//
// Offers:
// - TBase: the protocol that lists, trees and object streams call without
//   knowing the concrete class (writeValue, saveValue, loadValue, compare,
//   compare with a tolerance, copy, paintValue). An operation a class does
//   not override shows a message and ends the program with a failure status.
// - Twelve value wrappers (TChar, TString, TInteger, TInt64, TByte, TWord,
//   TLongint, TReal, TExtended, TBoolean, TTColor, TTBruch; the record
//   TBruch comes from core/Utils.h).
// - speichereObjekt / ladeObjekt: one object in a stream as class name plus
//   payload (the element form of lists and trees).
// - registriereBasisKlassen: registers TBase and the wrappers by name.
//
// Compare codes: -1 self is less than tb, 0 equal, 1 greater, 2 not
// comparable (other class, or nullptr).

#include "core/Utils.h"
#include "platform/classregistry.h"
#include "platform/color.h"

#include <cstdint>
#include <memory>
#include <string>

class TWriter;
class TReader;
class TImage;

class TBase {
public:
    static const TKlassenInfo klasse;

    TBase() = default;
    virtual ~TBase() = default;

    // The class name as written into object streams ("TString", ...).
    virtual const char* className() const = 0;

    virtual void writeValue() const;
    // Writes the payload (without the class name).
    virtual void saveValue(TWriter& w) const;
    // Reads the payload into a freshly created object. May throw TStreamFehler.
    virtual void loadValue(TReader& r);
    // -1 less, 0 equal, 1 greater, 2 not comparable
    virtual int compare(const TBase* tb) const;
    virtual int compare(const TBase* tb, long double toleranz) const;
    // A new, independent object equal to this one; the caller owns it.
    virtual TBase* copy() const;
    virtual void paintValue(TImage& image, int x, int y) const;

protected:
    // Only derived classes copy (in their copy()); no slicing from outside.
    TBase(const TBase&) = default;
    TBase& operator=(const TBase&) = default;
};

// True when the class names of a and b are equal ignoring letter case.
bool gleicheKlasse(const TBase& a, const TBase& b);

// Writes obj's class name, then its payload.
void speichereObjekt(TWriter& w, const TBase& obj);
// Reads a class name, creates an empty object of that class from the
// registry and lets it read its payload. Throws TStreamFehler (unknown or
// non-loadable class, wrong tag, end of data); nothing leaks then.
std::unique_ptr<TBase> ladeObjekt(TReader& r);

// Registers TBase and the twelve value wrappers. Safe to call again.
void registriereBasisKlassen();

// ---------------------------------------------------------------------------
// Value wrappers. Each holds one value set by its constructor (or, for an
// object made by the registry, by loadValue) and never changed afterwards.
// Each hides TBase::compare(tb) only, so the toleranz overload stays visible.

class TChar : public TBase {
public:
    static const TKlassenInfo klasse;
    TChar() = default;
    explicit TChar(char16_t v) : value(v) {}
    char16_t getValue() const { return value; }

    const char* className() const override { return klasse.name; }
    void saveValue(TWriter& w) const override;
    void loadValue(TReader& r) override;
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TChar* copy() const override;
    // Draws the character in bold black "MS SANS SERIF" 8 with its top-left
    // corner at (x, y).
    void paintValue(TImage& image, int x, int y) const override;

private:
    char16_t value = 0;
};

// Text in UTF-8; compared by UTF-16 code units, case-sensitive.
class TString : public TBase {
public:
    static const TKlassenInfo klasse;
    TString() = default;
    explicit TString(std::string v) : value(std::move(v)) {}
    const std::string& getValue() const { return value; }

    const char* className() const override { return klasse.name; }
    void saveValue(TWriter& w) const override;
    void loadValue(TReader& r) override;
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TString* copy() const override;

private:
    std::string value;
};

class TInteger : public TBase {
public:
    static const TKlassenInfo klasse;
    TInteger() = default;
    explicit TInteger(std::int32_t v) : value(v) {}
    std::int32_t getValue() const { return value; }

    const char* className() const override { return klasse.name; }
    void saveValue(TWriter& w) const override;
    void loadValue(TReader& r) override;
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TInteger* copy() const override;

private:
    std::int32_t value = 0;
};

class TInt64 : public TBase {
public:
    static const TKlassenInfo klasse;
    TInt64() = default;
    explicit TInt64(std::int64_t v) : value(v) {}
    std::int64_t getValue() const { return value; }

    const char* className() const override { return klasse.name; }
    void saveValue(TWriter& w) const override;
    void loadValue(TReader& r) override;
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TInt64* copy() const override;

private:
    std::int64_t value = 0;
};

// Keeps the low 8 bits of the integer read.
class TByte : public TBase {
public:
    static const TKlassenInfo klasse;
    TByte() = default;
    explicit TByte(std::uint8_t v) : value(v) {}
    std::uint8_t getValue() const { return value; }

    const char* className() const override { return klasse.name; }
    void saveValue(TWriter& w) const override;
    void loadValue(TReader& r) override;
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TByte* copy() const override;

private:
    std::uint8_t value = 0;
};

// Keeps the low 16 bits of the integer read.
class TWord : public TBase {
public:
    static const TKlassenInfo klasse;
    TWord() = default;
    explicit TWord(std::uint16_t v) : value(v) {}
    std::uint16_t getValue() const { return value; }

    const char* className() const override { return klasse.name; }
    void saveValue(TWriter& w) const override;
    void loadValue(TReader& r) override;
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TWord* copy() const override;

private:
    std::uint16_t value = 0;
};

// A 32-bit integer like TInteger, but a class of its own (the two never
// compare equal).
class TLongint : public TBase {
public:
    static const TKlassenInfo klasse;
    TLongint() = default;
    explicit TLongint(std::int32_t v) : value(v) {}
    std::int32_t getValue() const { return value; }

    const char* className() const override { return klasse.name; }
    void saveValue(TWriter& w) const override;
    void loadValue(TReader& r) override;
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TLongint* copy() const override;

private:
    std::int32_t value = 0;
};

// A double with a comparison tolerance prec (0: relative, 1E-12). compare
// uses self's prec; the rules, NaN included, are those of core/toleranz.h.
// prec is not stored in streams; a loaded value has 0, and the value read is
// rounded to double.
class TReal : public TBase {
public:
    static const TKlassenInfo klasse;
    TReal() = default;
    explicit TReal(double v, double precision = 0.0) : value(v), prec(precision) {}
    double getValue() const { return value; }

    const char* className() const override { return klasse.name; }
    void saveValue(TWriter& w) const override;
    void loadValue(TReader& r) override;
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TReal* copy() const override;

private:
    double value = 0.0;
    double prec = 0.0;
};

// An 80-bit extended with a comparison tolerance prec (0: relative, 1E-16).
// compare uses the argument's prec, not self's. prec is not stored in streams.
// The rules, NaN included, are those of core/toleranz.h.
class TExtended : public TBase {
public:
    static const TKlassenInfo klasse;
    TExtended() = default;
    explicit TExtended(long double v, long double precision = 0.0L) : value(v), prec(precision) {}
    long double getValue() const { return value; }

    const char* className() const override { return klasse.name; }
    void saveValue(TWriter& w) const override;
    void loadValue(TReader& r) override;
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TExtended* copy() const override;

private:
    long double value = 0.0L;
    long double prec = 0.0L;
};

// compare gives 0 when equal, otherwise 1 (never -1).
class TBoolean : public TBase {
public:
    static const TKlassenInfo klasse;
    TBoolean() = default;
    explicit TBoolean(bool v) : value(v) {}
    bool getValue() const { return value; }

    const char* className() const override { return klasse.name; }
    void saveValue(TWriter& w) const override;
    void loadValue(TReader& r) override;
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TBoolean* copy() const override;

private:
    bool value = false;
};

class TTColor : public TBase {
public:
    static const TKlassenInfo klasse;
    TTColor() = default;
    explicit TTColor(TColor v) : value(v) {}
    TColor getValue() const { return value; }

    const char* className() const override { return klasse.name; }
    void saveValue(TWriter& w) const override;
    void loadValue(TReader& r) override;
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TTColor* copy() const override;

private:
    TColor value = 0;
};

// A fraction; compare cross-multiplies in 64 bits (denominators positive).
class TTBruch : public TBase {
public:
    static const TKlassenInfo klasse;
    TTBruch() : value{0, 0} {}
    explicit TTBruch(TBruch v) : value(v) {}
    TBruch getValue() const { return value; }

    const char* className() const override { return klasse.name; }
    void saveValue(TWriter& w) const override;
    void loadValue(TReader& r) override;
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TTBruch* copy() const override;

private:
    TBruch value;
};
