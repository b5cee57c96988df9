#include "window-win32/window_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace kj::win32 {
namespace {

// What the system lists for Japanese, by the names it gives them.
std::vector<std::wstring> ListedJapaneseFaces() {
    std::vector<std::wstring> faces;
    LOGFONTW wanted{};
    wanted.lfCharSet = SHIFTJIS_CHARSET;
    const HDC screen = ::GetDC(nullptr);
    ::EnumFontFamiliesExW(
        screen, &wanted,
        [](const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM list) -> int {
            if (font->lfFaceName[0] != L'@') {
                reinterpret_cast<std::vector<std::wstring>*>(list)->emplace_back(font->lfFaceName);
            }
            return 1;
        },
        reinterpret_cast<LPARAM>(&faces), 0);
    ::ReleaseDC(nullptr, screen);
    return faces;
}

// Whether the font selected in `dc` has a glyph of its own for every letter.
bool HasGlyphs(HDC dc, std::wstring_view text) {
    std::vector<WORD> glyphs(text.size());
    if (::GetGlyphIndicesW(dc, text.data(), static_cast<int>(text.size()), glyphs.data(),
                           GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) {
        return false;
    }
    for (const WORD glyph : glyphs) {
        if (glyph == 0xFFFF) return false;
    }
    return true;
}

// Pixels of ink "_" leaves inside the line of `font`, drawn as a window draws it.
int UnderscoreInk(HFONT font) {
    const HDC dc = ::CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 64, -64, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old_bitmap = ::SelectObject(dc, bitmap);
    const HGDIOBJ old_font = ::SelectObject(dc, font);
    RECT all{0, 0, 64, 64};
    ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SetBkMode(dc, TRANSPARENT);
    ::TextOutW(dc, 0, 0, L"_", 1);
    int ink = 0;
    const auto* pixels = static_cast<const DWORD*>(bits);
    for (int y = 0; y < std::min(64, static_cast<int>(metrics.tmHeight)); ++y) {
        for (int x = 0; x < 64; ++x) ink += (pixels[y * 64 + x] & 0xFF) < 160;
    }
    ::SelectObject(dc, old_font);
    ::SelectObject(dc, old_bitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    return ink;
}

// The face the window takes has a glyph of its own for Latin letters and
// for Japanese, and is asked for by the name the system lists.
TEST(WindowFont, TheFaceTakenHasLatinAndJapaneseGlyphs) {
    const std::wstring face = WindowFontFace();
    ASSERT_FALSE(face.empty());
    const HFONT font = CreateWindowFont(face, USER_DEFAULT_SCREEN_DPI);
    const HDC dc = ::GetDC(nullptr);
    const HGDIOBJ old = ::SelectObject(dc, font);
    wchar_t drawn[LF_FACESIZE] = {};
    ::GetTextFaceW(dc, LF_FACESIZE, drawn);
    EXPECT_EQ(std::wstring(drawn), face);
    EXPECT_TRUE(HasGlyphs(dc, L"A_g"));
    EXPECT_TRUE(HasGlyphs(dc, L"\u3042\u6F22\uFF76"));
    ::SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
    ::DeleteObject(font);
}

// A face with Japanese but no Latin letters (listed before the others on
// some systems) is never taken, whatever its place in the list.
TEST(WindowFont, AFaceWithoutLatinLettersIsNeverTaken) {
    const std::wstring kanji_only = L"Droid Sans Fallback";
    if (!HasFace(kanji_only)) GTEST_SKIP() << "this system has no face without Latin letters";
    EXPECT_EQ(CoveringFace(kanji_only), std::nullopt);
    EXPECT_NE(WindowFontFace(), kanji_only);
    std::vector<std::wstring> listed = ListedJapaneseFaces();
    listed.insert(listed.begin(), kanji_only);
    const std::optional<std::wstring> first = FirstCoveringFace(listed);
    ASSERT_TRUE(first.has_value());
    EXPECT_NE(*first, kanji_only);
}

// Every face listed is found by the name listed and by its English name,
// which a Japanese system lists in Japanese.
TEST(WindowFont, FacesAreFoundUnderEachOfTheirNames) {
    for (const std::wstring& face : ListedJapaneseFaces()) EXPECT_TRUE(HasFace(face));
    EXPECT_FALSE(HasFace(L"No Such Face Anywhere"));
    const bool english = HasFace(L"IPAGothic");
    const bool japanese = HasFace(L"IPA\u30B4\u30B7\u30C3\u30AF");
    EXPECT_EQ(english, japanese);
    if (!english) GTEST_SKIP() << "this system has no IPA Gothic";
    EXPECT_EQ(CoveringFace(L"IPAGothic").has_value(), true);
}

// "_" shows in the window's font at the usual screen scales, at a size near
// the one asked for (13.5 points).
TEST(WindowFont, TheUnderscoreShowsAtEveryScale) {
    const std::wstring face = WindowFontFace();
    for (const UINT dpi : {96u, 120u, 144u, 192u}) {
        SCOPED_TRACE(dpi);
        const int asked = ::MulDiv(135, static_cast<int>(dpi), 720);
        const int height = LetterHeight(face, dpi);
        EXPECT_GE(height, asked * 4 / 5);
        EXPECT_LE(height, asked * 6 / 5);
        const HFONT font = CreateWindowFont(face, dpi);
        EXPECT_GT(UnderscoreInk(font), 0);
        ::DeleteObject(font);
    }
}

}  // namespace
}  // namespace kj::win32
