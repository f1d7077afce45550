#pragma once

// The binary value stream in which lists, trees and data files are stored.
//
// Offers:
// - TWriter: writes tagged values (integers, 64-bit integers, 80-bit floats,
//   Booleans, strings, characters) into a byte buffer; the buffer can then be
//   written to a file (created or replaced) or read back for tests.
// - TReader: reads those values back from a byte buffer or a whole file and
//   checks every tag and length.
// - TStreamFehler: the exception every read or file error raises, with an
//   error code and the German text for the user.
//
// Encoding: one tag byte before each value, numbers little-endian, floats as
// the 10-byte x87 extended value, single-byte strings as Windows-1252.
// Strings are UTF-8 std::string inside the program.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

enum class TStreamFehlerArt {
    ungueltigerWert,     // "Ungültiger Eigenschaftswert": a tag that does not fit
    lesefehler,          // "Stream-Lesefehler": past the end, or an impossible length
    klasseNichtGefunden, // "Klasse %s nicht gefunden"
    klasseNichtLadbar,   // a registered class that cannot be read from a file
    dateiNichtGeoeffnet, // the file cannot be opened for reading
    dateiNichtErstellt,  // the file cannot be created
    schreibfehler,       // writing the file failed
};

// Raised by TReader, TWriter::schreibeInDatei and the class registry.
// what() is the German text (UTF-8) to show to the user.
class TStreamFehler : public std::runtime_error {
public:
    // name: the class or file name put into the text where it has one.
    explicit TStreamFehler(TStreamFehlerArt art, const std::string& name = {});
    TStreamFehlerArt art() const { return art_; }

    // The German text of an error code, with name filled in.
    static std::string text(TStreamFehlerArt art, const std::string& name = {});

private:
    TStreamFehlerArt art_;
};

// Tags of the value stream.
enum class TWertTag : std::uint8_t {
    int8 = 2,
    int16 = 3,
    int32 = 4,
    extended = 5,
    kurzString = 6,
    falsch = 8,
    wahr = 9,
    langString = 12,
    wideString = 18,
    int64 = 19,
    utf8String = 20,
};

class TWriter {
public:
    TWriter() = default;

    // Integer: the smallest of the 8-, 16- and 32-bit tags that holds v.
    void writeInteger(std::int32_t v);
    // 64-bit tag only outside the 32-bit range, otherwise as writeInteger.
    void writeInt64(std::int64_t v);
    // Always the 10-byte extended value; a double is widened by the caller.
    void writeFloat(long double v);
    void writeBoolean(bool v);
    // s is UTF-8; the tag is chosen by the lengths of its UTF-8 and UTF-16
    // forms (ASCII short or long string, UTF-8 string, or UTF-16 string).
    // Bytes that are no UTF-8 are written as U+FFFD and control characters
    // (all but the tab) as blanks, so that readString accepts every string.
    void writeString(const std::string& s);
    // A character is written as the string of that one UTF-16 code unit.
    void writeChar(char16_t c);

    // Everything written so far.
    const std::vector<std::uint8_t>& bytes() const { return puffer_; }

    // Creates (or replaces) the file and writes the bytes into it.
    // Throws TStreamFehler (dateiNichtErstellt, schreibfehler).
    void schreibeInDatei(const std::string& dateiName) const;

private:
    void tag(TWertTag t);
    void roh(const void* daten, std::size_t anzahl);
    template <typename T> void zahl(T v);

    std::vector<std::uint8_t> puffer_;
};

class TReader {
public:
    // Reads from a copy of the given bytes.
    explicit TReader(std::vector<std::uint8_t> daten);
    // Reads the whole file. Throws TStreamFehler (dateiNichtGeoeffnet).
    static TReader ausDatei(const std::string& dateiName);

    // Each read throws TStreamFehler: ungueltigerWert for a tag that does not
    // fit the value asked for, lesefehler past the end of the data or for a
    // length larger than what is left. A string is a damaged value too when
    // it holds bytes that are no UTF-8, a lone UTF-16 surrogate or a control
    // character other than the tab (NUL, ESC, CR, LF, DEL, C1 ...).
    std::int32_t readInteger();          // tags 2, 3, 4
    std::int64_t readInt64();            // tag 19 or an integer tag
    long double readFloat();             // tag 5
    bool readBoolean();                  // tags 8, 9
    std::string readString();            // tags 6, 12 (Windows-1252), 18, 20; UTF-8 result
    char16_t readChar();                 // a string of at most one UTF-16 code unit (any unit); empty gives 0

    // The tag of the next value, without consuming it. Throws lesefehler at the end.
    std::uint8_t naechsterTag() const;
    // Bytes not read yet; lets callers check a count against what is left.
    std::size_t rest() const { return daten_.size() - pos_; }
    bool amEnde() const { return pos_ >= daten_.size(); }

private:
    std::uint8_t leseTag();
    void roh(void* ziel, std::size_t anzahl);
    template <typename T> T zahl();
    std::uint32_t laenge(std::size_t bytesJeEinheit);
    std::u16string readUtf16();

    std::vector<std::uint8_t> daten_;
    std::size_t pos_ = 0;
};

// Whole-file saving and loading for callers that report errors as text and
// never throw: schreiben fills the writer, which then goes into the file;
// lesen reads from the file's reader. False with the German text in
// fehlerText when anything fails (the caller keeps its old data: lesen must
// read into a temporary and install it only at its end).
bool dateiSpeichern(const std::string& dateiName, std::string& fehlerText,
                    const std::function<void(TWriter&)>& schreiben);
bool dateiLaden(const std::string& dateiName, std::string& fehlerText,
                const std::function<void(TReader&)>& lesen);
