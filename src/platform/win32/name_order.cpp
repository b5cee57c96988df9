/*
 * Orders two paths as text by the user's locale, ignoring case and reading runs of digits as
 * numbers, so that "a2" comes before "a10".
 */
#include "platform/name_order.h"

#include "platform/win32/windows_support.h"

namespace kj {

bool NameBefore(const std::filesystem::path& a, const std::filesystem::path& b) {
    const std::wstring& left = a.native();
    const std::wstring& right = b.native();
    const int order =
        ::CompareStringEx(LOCALE_NAME_USER_DEFAULT, NORM_IGNORECASE | SORT_DIGITSASNUMBERS,
                          left.c_str(), static_cast<int>(left.size()), right.c_str(),
                          static_cast<int>(right.size()), nullptr, nullptr, 0);
    if (order != CSTR_EQUAL) return order == CSTR_LESS_THAN;
    // "A" and "a" tie above; their code units then settle the order.
    return left < right;
}

}  // namespace kj
