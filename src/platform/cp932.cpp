#include "platform/cp932.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>

#include <memory>
#include <stdexcept>

namespace kj {
namespace {

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// ICU would give U+001A for bytes it cannot read; the system wants U+FFFD.
void ReplacementCharacterCallback(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                                  UConverterCallbackReason reason, UErrorCode* error) {
    if (reason > UCNV_IRREGULAR) return;  // reset, close, clone: nothing to write
    static const UChar kReplacement = 0xFFFD;
    *error = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, error);
}

ConverterPtr OpenConverter() {
    UErrorCode error = U_ZERO_ERROR;
    // "windows-31j" is the Windows table: 0x5C is the backslash, not the yen sign.
    ConverterPtr converter(ucnv_open("windows-31j", &error));
    if (U_FAILURE(error)) throw std::runtime_error("ICU has no windows-31j converter");
    ucnv_setSubstChars(converter.get(), "?", 1, &error);
    ucnv_setToUCallBack(converter.get(), ReplacementCharacterCallback, nullptr, nullptr, nullptr,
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

}  // namespace

std::u16string DecodeCp932(std::string_view bytes) {
    if (bytes.empty()) return {};
    std::u16string text(bytes.size(), u'\0');  // never more characters than bytes
    UErrorCode error = U_ZERO_ERROR;
    int32_t length = ucnv_toUChars(Converter(), text.data(), static_cast<int32_t>(text.size()),
                                   bytes.data(), static_cast<int32_t>(bytes.size()), &error);
    if (U_FAILURE(error) && error != U_STRING_NOT_TERMINATED_WARNING) return std::u16string();
    text.resize(static_cast<size_t>(length));
    return text;
}

std::string EncodeCp932(std::u16string_view text) {
    if (text.empty()) return {};
    std::string bytes(text.size() * 2, '\0');  // at most two bytes a character
    UErrorCode error = U_ZERO_ERROR;
    int32_t length = ucnv_fromUChars(Converter(), bytes.data(), static_cast<int32_t>(bytes.size()),
                                     text.data(), static_cast<int32_t>(text.size()), &error);
    if (U_FAILURE(error) && error != U_STRING_NOT_TERMINATED_WARNING) return std::string();
    bytes.resize(static_cast<size_t>(length));
    return bytes;
}

}  // namespace kj
