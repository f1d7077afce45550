#pragma once

// Root of every data object kept in lists and trees, and the value wrappers.
// (Interface outline; the value wrappers follow.)

class TWriter;
class TReader;
class TImage;

class TBase {
public:
    virtual ~TBase() = default;

    // The class name as written into object streams ("TString", ...).
    virtual const char* className() const = 0;

    virtual void writeValue() const;
    virtual void saveValue(TWriter& w) const;
    virtual void loadValue(TReader& r);
    // -1 less, 0 equal, 1 greater, 2 not comparable
    virtual int compare(const TBase* tb) const;
    virtual int compare(const TBase* tb, long double toleranz) const;
    // A new, independent object equal to this one; the caller owns it.
    virtual TBase* copy() const;
    virtual void paintValue(TImage& image, int x, int y) const;
};
