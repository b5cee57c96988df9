#include "platform/windows_names.h"

#include <string>

namespace kj {

bool WindowsReservesName(std::u16string_view name) {
    if (name.empty() || name == u"." || name == u"..") return false;
    if (name.back() == u'.' || name.back() == u' ') return true;
    // The device name is what stands before the first point, blanks after it
    // ignored: "con.txt" and "NUL .dat" name devices too.
    std::u16string base(name.substr(0, name.find(u'.')));
    base.erase(base.find_last_not_of(u' ') + 1);
    for (char16_t& c : base) {
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    }
    if (base == u"CON" || base == u"PRN" || base == u"AUX" || base == u"NUL") return true;
    return base.size() == 4 && (base.starts_with(u"COM") || base.starts_with(u"LPT")) &&
           base[3] >= u'1' && base[3] <= u'9';
}

bool WindowsForbidsCharacters(std::u16string_view name) {
    for (const char16_t c : name) {
        if (c < 0x20 || std::u16string_view(u"<>:\"/\\|?*").find(c) != std::u16string_view::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace kj
