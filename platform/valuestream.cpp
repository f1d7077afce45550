#include "platform/valuestream.h"

#include <array>
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>

static_assert(std::endian::native == std::endian::little, "the value stream assumes a little-endian machine");
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit x87 extended type");

namespace {

constexpr std::size_t extendedBytes = 10;

// ---------------------------------------------------------------------------
// Text conversions. Invalid input never fails: it becomes U+FFFD.

constexpr char32_t ersatzZeichen = 0xFFFD;

void utf8Anhaengen(std::string& ziel, char32_t cp)
{
    if (cp < 0x80) {
        ziel.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        ziel.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        ziel.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        ziel.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        ziel.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        ziel.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        ziel.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        ziel.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        ziel.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        ziel.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

void utf16Anhaengen(std::u16string& ziel, char32_t cp)
{
    if (cp < 0x10000) {
        ziel.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        ziel.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        ziel.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

// Decodes the UTF-8 sequence that begins at s[i] and moves i past it.
// Nothing for an invalid or overlong sequence, an encoded surrogate or a
// code point past U+10FFFF; i then moves past the lead byte and the
// continuation bytes seen.
std::optional<char32_t> utf8Zeichen(const std::string& s, std::size_t& i)
{
    const std::size_t n = s.size();
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    std::size_t folge = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        folge = 1;
        cp = b0 & 0x1Fu;
        minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        folge = 2;
        cp = b0 & 0x0Fu;
        minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        folge = 3;
        cp = b0 & 0x07u;
        minimum = 0x10000;
    } else {
        ++i;
        return std::nullopt;
    }
    std::size_t j = 1;
    for (; j <= folge && i + j < n; ++j) {
        const auto b = static_cast<unsigned char>(s[i + j]);
        if ((b & 0xC0) != 0x80)
            break;
        cp = (cp << 6) | (b & 0x3Fu);
    }
    if (j <= folge || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        i += j;
        return std::nullopt;
    }
    i += folge + 1;
    return cp;
}

// Decodes UTF-8; each sequence that utf8Zeichen refuses becomes U+FFFD.
std::u16string utf8NachUtf16(const std::string& s)
{
    std::u16string ergebnis;
    ergebnis.reserve(s.size());
    for (std::size_t i = 0; i < s.size();)
        utf16Anhaengen(ergebnis, utf8Zeichen(s, i).value_or(ersatzZeichen));
    return ergebnis;
}

// Decodes UTF-8 read from a stream: a sequence that is no UTF-8 marks a
// damaged value.
std::u16string utf8NachUtf16Streng(const std::string& s)
{
    std::u16string ergebnis;
    ergebnis.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::optional<char32_t> cp = utf8Zeichen(s, i);
        if (!cp)
            throw TStreamFehler(TStreamFehlerArt::ungueltigerWert);
        utf16Anhaengen(ergebnis, *cp);
    }
    return ergebnis;
}

bool istHoheSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool istTiefeSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// A control character (C0 but the tab, DEL, C1): no text of the program
// needs one, and writeString writes none. The tab is no such character
// here: a single-line edit keeps a pasted one, so files with a tab in a
// cell exist.
bool istSteuerzeichen(char16_t c)
{
    return (c < 0x20 && c != u'\t') || (c >= 0x7F && c <= 0x9F);
}

// Encodes UTF-16; an unpaired surrogate becomes U+FFFD.
std::string utf16NachUtf8(const std::u16string& s)
{
    std::string ergebnis;
    ergebnis.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char16_t c = s[i];
        if (istHoheSurrogate(c) && i + 1 < s.size() && istTiefeSurrogate(s[i + 1])) {
            const char32_t cp = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10)
                                + (static_cast<char32_t>(s[i + 1]) - 0xDC00);
            utf8Anhaengen(ergebnis, cp);
            ++i;
        } else if (istHoheSurrogate(c) || istTiefeSurrogate(c)) {
            utf8Anhaengen(ergebnis, ersatzZeichen);
        } else {
            utf8Anhaengen(ergebnis, c);
        }
    }
    return ergebnis;
}

// Windows-1252 bytes 0x80 to 0x9F; the five unassigned ones map to the C1
// control of the same number, as Windows does.
constexpr std::array<char16_t, 32> cp1252Oben = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t cp1252Zeichen(std::uint8_t b)
{
    if (b >= 0x80 && b <= 0x9F)
        return cp1252Oben[b - 0x80u];
    return b;
}

// A class name read from a file, fit for a message: a damaged file may hold
// any bytes there. Control and other invisible characters are written as
// \xNN or \uNNNN, bytes that are no UTF-8 as U+FFFD, and a name longer
// than any class name is cut after 64 characters with "…".
std::string lesbarerKlassenName(const std::string& name)
{
    constexpr std::size_t hoechstens = 64;
    const std::u16string zeichen = utf8NachUtf16(name);
    std::u16string ergebnis;
    std::size_t anzahl = 0;
    const auto hex = [&ergebnis](char16_t c, int stellen) {
        constexpr char ziffern[] = "0123456789ABCDEF";
        for (int k = stellen - 1; k >= 0; --k)
            ergebnis.push_back(static_cast<char16_t>(ziffern[(c >> (4 * k)) & 0xF]));
    };
    for (std::size_t i = 0; i < zeichen.size(); ++i) {
        if (anzahl == hoechstens) {
            ergebnis += u"\u2026";
            break;
        }
        const char16_t c = zeichen[i];
        const bool unsichtbar = c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
                                (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
        if (unsichtbar) {
            ergebnis += c <= 0xFF ? u"\\x" : u"\\u";
            hex(c, c <= 0xFF ? 2 : 4);
        } else {
            ergebnis.push_back(c);
            // A pair of surrogates is one character.
            if (istHoheSurrogate(c) && i + 1 < zeichen.size())
                ergebnis.push_back(zeichen[++i]);
        }
        ++anzahl;
    }
    return utf16NachUtf8(ergebnis);
}

} // namespace

// ---------------------------------------------------------------------------

TStreamFehler::TStreamFehler(TStreamFehlerArt art, const std::string& name)
    : std::runtime_error(text(art, name)), art_(art)
{
}

std::string TStreamFehler::text(TStreamFehlerArt art, const std::string& name)
{
    switch (art) {
    case TStreamFehlerArt::ungueltigerWert:
        return "Ungültiger Eigenschaftswert";
    case TStreamFehlerArt::lesefehler:
        return "Stream-Lesefehler";
    case TStreamFehlerArt::klasseNichtGefunden:
        return "Klasse " + lesbarerKlassenName(name) + " nicht gefunden";
    case TStreamFehlerArt::klasseNichtLadbar:
        return "Klasse " + lesbarerKlassenName(name) + " kann nicht aus einer Datei geladen werden";
    case TStreamFehlerArt::dateiNichtGeoeffnet:
        return "Datei " + name + " kann nicht geöffnet werden";
    case TStreamFehlerArt::dateiNichtErstellt:
        return "Datei " + name + " kann nicht erstellt werden";
    case TStreamFehlerArt::schreibfehler:
        return "Stream-Schreibfehler";
    }
    return "Stream-Lesefehler";
}

// ---------------------------------------------------------------------------
// TWriter

void TWriter::tag(TWertTag t)
{
    puffer_.push_back(static_cast<std::uint8_t>(t));
}

void TWriter::roh(const void* daten, std::size_t anzahl)
{
    const auto* p = static_cast<const std::uint8_t*>(daten);
    puffer_.insert(puffer_.end(), p, p + anzahl);
}

template <typename T> void TWriter::zahl(T v)
{
    roh(&v, sizeof v);   // little-endian machine, checked above
}

void TWriter::writeInteger(std::int32_t v)
{
    if (v >= std::numeric_limits<std::int8_t>::min() && v <= std::numeric_limits<std::int8_t>::max()) {
        tag(TWertTag::int8);
        zahl(static_cast<std::int8_t>(v));
    } else if (v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max()) {
        tag(TWertTag::int16);
        zahl(static_cast<std::int16_t>(v));
    } else {
        tag(TWertTag::int32);
        zahl(v);
    }
}

void TWriter::writeInt64(std::int64_t v)
{
    if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
        writeInteger(static_cast<std::int32_t>(v));
    } else {
        tag(TWertTag::int64);
        zahl(v);
    }
}

void TWriter::writeFloat(long double v)
{
    // The first 10 bytes of an x87 long double are the stored value:
    // 64-bit significand, then sign and 15-bit exponent.
    tag(TWertTag::extended);
    std::array<std::uint8_t, sizeof(long double)> bytes{};
    std::memcpy(bytes.data(), &v, sizeof v);
    roh(bytes.data(), extendedBytes);
}

void TWriter::writeBoolean(bool v)
{
    tag(v ? TWertTag::wahr : TWertTag::falsch);
}

void TWriter::writeString(const std::string& s)
{
    // Only what the reader accepts is written: bytes that are no UTF-8
    // become U+FFFD, a control character a blank (as an edit shows it).
    std::u16string einheiten = utf8NachUtf16(s);
    for (char16_t& e : einheiten) {
        if (istSteuerzeichen(e))
            e = u' ';
    }
    const std::string u = utf16NachUtf8(einheiten);
    const std::size_t c = einheiten.size();
    if (u.size() < 2 * c) {
        bool ascii = true;
        for (const char ch : u)
            ascii = ascii && static_cast<unsigned char>(ch) < 0x80;
        if (!ascii) {
            tag(TWertTag::utf8String);
            zahl(static_cast<std::uint32_t>(u.size()));
        } else if (u.size() <= 255) {
            tag(TWertTag::kurzString);
            zahl(static_cast<std::uint8_t>(u.size()));
        } else {
            tag(TWertTag::langString);
            zahl(static_cast<std::uint32_t>(u.size()));
        }
        roh(u.data(), u.size());
    } else {
        tag(TWertTag::wideString);
        zahl(static_cast<std::uint32_t>(c));
        for (const char16_t e : einheiten)
            zahl(static_cast<std::uint16_t>(e));
    }
}

void TWriter::writeChar(char16_t c)
{
    // One code unit: only an ASCII character is shorter in UTF-8 than in
    // UTF-16. Writing the unit itself keeps even a lone surrogate intact.
    if (c < 0x80) {
        tag(TWertTag::kurzString);
        zahl(std::uint8_t{1});
        zahl(static_cast<std::uint8_t>(c));
    } else {
        tag(TWertTag::wideString);
        zahl(std::uint32_t{1});
        zahl(static_cast<std::uint16_t>(c));
    }
}

void TWriter::schreibeInDatei(const std::string& dateiName) const
{
    std::ofstream datei(dateiName, std::ios::binary | std::ios::trunc);
    if (!datei)
        throw TStreamFehler(TStreamFehlerArt::dateiNichtErstellt, dateiName);
    datei.write(reinterpret_cast<const char*>(puffer_.data()), static_cast<std::streamsize>(puffer_.size()));
    datei.close();
    if (!datei)
        throw TStreamFehler(TStreamFehlerArt::schreibfehler);
}

// ---------------------------------------------------------------------------
// TReader

TReader::TReader(std::vector<std::uint8_t> daten)
    : daten_(std::move(daten))
{
}

TReader TReader::ausDatei(const std::string& dateiName)
{
    std::error_code fehler;
    if (std::filesystem::is_directory(dateiName, fehler))
        throw TStreamFehler(TStreamFehlerArt::dateiNichtGeoeffnet, dateiName);
    std::ifstream datei(dateiName, std::ios::binary);
    if (!datei)
        throw TStreamFehler(TStreamFehlerArt::dateiNichtGeoeffnet, dateiName);
    std::vector<std::uint8_t> daten{std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    if (datei.bad())
        throw TStreamFehler(TStreamFehlerArt::lesefehler);
    return TReader(std::move(daten));
}

void TReader::roh(void* ziel, std::size_t anzahl)
{
    if (anzahl > rest())
        throw TStreamFehler(TStreamFehlerArt::lesefehler);
    std::memcpy(ziel, daten_.data() + pos_, anzahl);
    pos_ += anzahl;
}

template <typename T> T TReader::zahl()
{
    T v{};
    roh(&v, sizeof v);
    return v;
}

std::uint8_t TReader::naechsterTag() const
{
    if (amEnde())
        throw TStreamFehler(TStreamFehlerArt::lesefehler);
    return daten_[pos_];
}

std::uint8_t TReader::leseTag()
{
    return zahl<std::uint8_t>();
}

std::int32_t TReader::readInteger()
{
    switch (static_cast<TWertTag>(leseTag())) {
    case TWertTag::int8:
        return zahl<std::int8_t>();
    case TWertTag::int16:
        return zahl<std::int16_t>();
    case TWertTag::int32:
        return zahl<std::int32_t>();
    default:
        throw TStreamFehler(TStreamFehlerArt::ungueltigerWert);
    }
}

std::int64_t TReader::readInt64()
{
    if (naechsterTag() == static_cast<std::uint8_t>(TWertTag::int64)) {
        leseTag();
        return zahl<std::int64_t>();
    }
    return readInteger();
}

long double TReader::readFloat()
{
    if (leseTag() != static_cast<std::uint8_t>(TWertTag::extended))
        throw TStreamFehler(TStreamFehlerArt::ungueltigerWert);
    std::array<std::uint8_t, sizeof(long double)> bytes{};
    roh(bytes.data(), extendedBytes);
    // With a non-zero exponent the integer bit must be set; the encodings
    // without it (unnormals, pseudo-infinities, pseudo-NaNs) are never
    // written and the FPU refuses to compute with them.
    const unsigned exponent = (bytes[8] | (bytes[9] << 8)) & 0x7FFFu;
    if (exponent != 0 && (bytes[7] & 0x80u) == 0)
        throw TStreamFehler(TStreamFehlerArt::ungueltigerWert);
    long double v = 0.0L;
    std::memcpy(&v, bytes.data(), sizeof v);
    return v;
}

bool TReader::readBoolean()
{
    switch (static_cast<TWertTag>(leseTag())) {
    case TWertTag::falsch:
        return false;
    case TWertTag::wahr:
        return true;
    default:
        throw TStreamFehler(TStreamFehlerArt::ungueltigerWert);
    }
}

std::uint32_t TReader::laenge(std::size_t bytesJeEinheit)
{
    const auto n = zahl<std::uint32_t>();
    // A length that the rest of the data cannot hold is a damaged stream;
    // checking it first keeps a crafted length from allocating gigabytes.
    if (static_cast<std::uint64_t>(n) * bytesJeEinheit > rest())
        throw TStreamFehler(TStreamFehlerArt::lesefehler);
    return n;
}

std::u16string TReader::readUtf16()
{
    std::u16string ergebnis;
    const auto t = static_cast<TWertTag>(leseTag());
    switch (t) {
    case TWertTag::kurzString:
    case TWertTag::langString: {
        const std::size_t n = t == TWertTag::kurzString ? zahl<std::uint8_t>() : laenge(1);
        if (n > rest())
            throw TStreamFehler(TStreamFehlerArt::lesefehler);
        ergebnis.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            ergebnis.push_back(cp1252Zeichen(daten_[pos_ + i]));
        pos_ += n;
        return ergebnis;
    }
    case TWertTag::wideString: {
        const std::size_t n = laenge(2);
        ergebnis.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            ergebnis.push_back(static_cast<char16_t>(zahl<std::uint16_t>()));
        return ergebnis;
    }
    case TWertTag::utf8String: {
        const std::size_t n = laenge(1);
        const std::string u(reinterpret_cast<const char*>(daten_.data() + pos_), n);
        pos_ += n;
        return utf8NachUtf16Streng(u);
    }
    default:
        throw TStreamFehler(TStreamFehlerArt::ungueltigerWert);
    }
}

std::string TReader::readString()
{
    // A text the writer cannot have written is a damaged value: a lone
    // surrogate or a control character (bytes that are no UTF-8 are
    // refused while the string is decoded).
    const std::u16string s = readUtf16();
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char16_t c = s[i];
        if (istHoheSurrogate(c) && i + 1 < s.size() && istTiefeSurrogate(s[i + 1]))
            ++i;
        else if (istHoheSurrogate(c) || istTiefeSurrogate(c) || istSteuerzeichen(c))
            throw TStreamFehler(TStreamFehlerArt::ungueltigerWert);
    }
    return utf16NachUtf8(s);
}

char16_t TReader::readChar()
{
    const std::u16string s = readUtf16();
    if (s.size() > 1)
        throw TStreamFehler(TStreamFehlerArt::ungueltigerWert);
    return s.empty() ? u'\0' : s[0];
}

// ---------------------------------------------------------------------------
// Whole files

bool dateiSpeichern(const std::string& dateiName, std::string& fehlerText,
                    const std::function<void(TWriter&)>& schreiben)
{
    fehlerText.clear();
    try {
        TWriter w;
        schreiben(w);
        w.schreibeInDatei(dateiName);
        return true;
    } catch (const TStreamFehler& e) {
        fehlerText = e.what();
    } catch (const std::exception&) {
        fehlerText = TStreamFehler::text(TStreamFehlerArt::schreibfehler);
    }
    return false;
}

bool dateiLaden(const std::string& dateiName, std::string& fehlerText,
                const std::function<void(TReader&)>& lesen)
{
    fehlerText.clear();
    try {
        TReader r = TReader::ausDatei(dateiName);
        lesen(r);
        return true;
    } catch (const TStreamFehler& e) {
        fehlerText = e.what();
    } catch (const std::exception&) {
        fehlerText = TStreamFehler::text(TStreamFehlerArt::lesefehler);
    }
    return false;
}
