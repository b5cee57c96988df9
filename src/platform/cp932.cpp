#include "platform/cp932.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

namespace kj {
namespace {

// ICU's "windows-31j" is the Windows table (0x5C is the backslash, not the yen sign) but for a
// handful of codes, which this layer maps itself so that the bytes are exactly Windows' own.
// Windows' best-fit look-alikes (U+00A5 as 0x5C, ...) are left out on purpose: a character the
// code page cannot hold becomes "?", never a different character.

// Characters ICU maps to other bytes than Windows: it swaps three control codes, and writes
// U+F86F, which Windows cannot hold, as 0x87 0x82 (the bytes of U+2116).
std::optional<char> OwnByte(char16_t character) {
    switch (character) {
        case u'\u001A':
            return '\x1A';
        case u'\u001C':
            return '\x1C';
        case u'\u007F':
            return '\x7F';
        case u'\uF86F':
            return '?';
        default:
            return std::nullopt;
    }
}

// The byte Windows writes for a character ICU cannot write, else "?". ICU's own substitution
// would drop characters that are invisible by default (U+200B, U+FEFF, ...) instead.
char WriteCharacterIcuCannot(UChar32 character) {
    switch (character) {
        case 0x0080:
            return '\x80';
        case 0xF8F0:
            return '\xA0';
        case 0xF8F1:
            return '\xFD';
        case 0xF8F2:
            return '\xFE';
        case 0xF8F3:
            return '\xFF';
        default:
            return '?';
    }
}

// The character Windows reads for a single byte that ICU cannot read, else U+FFFD.
char16_t ReadByteIcuCannot(char byte) {
    switch (static_cast<unsigned char>(byte)) {
        case 0x80:
            return u'\u0080';
        case 0xA0:
            return u'\uF8F0';
        case 0xFD:
            return u'\uF8F1';
        case 0xFE:
            return u'\uF8F2';
        case 0xFF:
            return u'\uF8F3';
        default:
            return u'\uFFFD';
    }
}

// ICU reads 0x1A, 0x1C and 0x7F as U+001C, U+007F and U+001A; Windows reads each as itself.
// None of the three bytes can be part of a double-byte code, so the characters are exact.
void RestoreSwappedControls(std::u16string& text) {
    for (char16_t& c : text) {
        if (c == u'\u001C')
            c = u'\u001A';
        else if (c == u'\u007F')
            c = u'\u001C';
        else if (c == u'\u001A')
            c = u'\u007F';
    }
}

void UnreadableBytesCallback(const void*, UConverterToUnicodeArgs* args, const char* codeUnits,
                             int32_t length, UConverterCallbackReason reason, UErrorCode* error) {
    if (reason > UCNV_IRREGULAR) return;  // reset, close, clone: nothing to write
    // ICU would give U+001A; the system wants U+FFFD, or Windows' character for a lone byte.
    const UChar character = length == 1 ? ReadByteIcuCannot(codeUnits[0]) : u'\uFFFD';
    *error = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &character, 1, 0, error);
}

void UnwritableCharactersCallback(const void*, UConverterFromUnicodeArgs* args, const UChar*,
                                  int32_t, UChar32 codePoint, UConverterCallbackReason reason,
                                  UErrorCode* error) {
    if (reason > UCNV_IRREGULAR) return;  // reset, close, clone: nothing to write
    const char byte = WriteCharacterIcuCannot(codePoint);
    *error = U_ZERO_ERROR;
    ucnv_cbFromUWriteBytes(args, &byte, 1, 0, error);
}

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

ConverterPtr OpenConverter() {
    UErrorCode error = U_ZERO_ERROR;
    ConverterPtr converter(ucnv_open("windows-31j", &error));
    if (U_FAILURE(error)) throw std::runtime_error("ICU has no windows-31j converter");
    ucnv_setFromUCallBack(converter.get(), UnwritableCharactersCallback, nullptr, nullptr, nullptr,
                          &error);
    ucnv_setToUCallBack(converter.get(), UnreadableBytesCallback, nullptr, nullptr, nullptr,
                        &error);
    if (U_FAILURE(error)) throw std::runtime_error("cannot set up the windows-31j converter");
    return converter;
}

// Opening a converter costs far more than one conversion, so each thread keeps one.
UConverter* Converter() {
    thread_local ConverterPtr converter = OpenConverter();
    ucnv_reset(converter.get());
    return converter.get();
}

// Encodes a run holding no character of OwnByte into out; false when ICU fails.
bool EncodeRun(std::u16string_view run, std::string& out, size_t& length) {
    if (run.empty()) return true;
    UErrorCode error = U_ZERO_ERROR;
    const int32_t written =
        ucnv_fromUChars(Converter(), out.data() + length, static_cast<int32_t>(out.size() - length),
                        run.data(), static_cast<int32_t>(run.size()), &error);
    if (U_FAILURE(error) && error != U_STRING_NOT_TERMINATED_WARNING) return false;
    length += static_cast<size_t>(written);
    return true;
}

}  // namespace

std::u16string DecodeCp932(std::string_view bytes) {
    if (bytes.empty()) return {};
    // Bytes below 0x80 stand for themselves in the Windows table. Source items
    // are mostly short numbers, and a call into ICU costs far more than widening.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char b) { return static_cast<unsigned char>(b) < 0x80; });
    if (ascii) return std::u16string(bytes.begin(), bytes.end());
    std::u16string text(bytes.size(), u'\0');  // never more characters than bytes
    UErrorCode error = U_ZERO_ERROR;
    int32_t length = ucnv_toUChars(Converter(), text.data(), static_cast<int32_t>(text.size()),
                                   bytes.data(), static_cast<int32_t>(bytes.size()), &error);
    if (U_FAILURE(error) && error != U_STRING_NOT_TERMINATED_WARNING) return std::u16string();
    text.resize(static_cast<size_t>(length));
    RestoreSwappedControls(text);
    return text;
}

std::string EncodeCp932(std::u16string_view text) {
    if (text.empty()) return {};
    std::string bytes(text.size() * 2, '\0');  // at most two bytes a character
    size_t length = 0;
    size_t runStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const std::optional<char> own = OwnByte(text[i]);
        if (!own) continue;
        if (!EncodeRun(text.substr(runStart, i - runStart), bytes, length)) return std::string();
        bytes[length++] = *own;
        runStart = i + 1;
    }
    if (!EncodeRun(text.substr(runStart), bytes, length)) return std::string();
    bytes.resize(length);
    return bytes;
}

}  // namespace kj
