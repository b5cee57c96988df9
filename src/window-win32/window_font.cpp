/*
 * Picks a face that holds Japanese from those installed and makes the window's font from it.
 * WindowFontFace needs no window, while CreateWindowFont must be called again whenever the dots
 * per inch change.
 */
#include "window-win32/window_font.h"

#include <algorithm>
#include <vector>

namespace kj::win32 {
namespace {

// 13.5 points, in tenths.
constexpr int kTenthsOfPoints = 135;

int CALLBACK CollectFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM faces) {
    // Faces beginning with "@" are the vertical forms of another face.
    if (font->lfFaceName[0] != L'@') {
        reinterpret_cast<std::vector<std::wstring>*>(faces)->emplace_back(font->lfFaceName);
    }
    return 1;
}

std::vector<std::wstring> JapaneseFaces() {
    std::vector<std::wstring> faces;
    LOGFONTW wanted{};
    wanted.lfCharSet = SHIFTJIS_CHARSET;
    const HDC screen = ::GetDC(nullptr);
    ::EnumFontFamiliesExW(screen, &wanted, CollectFace, reinterpret_cast<LPARAM>(&faces), 0);
    ::ReleaseDC(nullptr, screen);
    return faces;
}

}  // namespace

std::wstring WindowFontFace() {
    // The names are tried in order of preference, and the first one installed wins.
    const std::vector<std::wstring> faces = JapaneseFaces();
    for (const wchar_t* face :
         {L"System", L"MS UI Gothic", L"Meiryo UI", L"Yu Gothic UI", L"MS Gothic", L"IPAGothic",
          L"IPAPGothic", L"Noto Sans CJK JP", L"VL Gothic", L"TakaoGothic"}) {
        if (std::find(faces.begin(), faces.end(), face) != faces.end()) return face;
    }
    return faces.empty() ? L"System" : faces.front();
}

HFONT CreateWindowFont(const std::wstring& face, UINT dpi) {
    LOGFONTW font{};
    // Tenths of a point become pixels: 135 × 96 / 720 = 18, and 27 at 144. The minus sign asks for
    // the height of the letters without internal leading.
    font.lfHeight = -::MulDiv(kTenthsOfPoints, static_cast<int>(dpi), 720);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = SHIFTJIS_CHARSET;
    font.lfQuality = CLEARTYPE_QUALITY;
    // One element is left for the null that the zeroed structure already holds.
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
    return ::CreateFontIndirectW(&font);
}

}  // namespace kj::win32
