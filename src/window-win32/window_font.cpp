#include "window-win32/window_font.h"

#include <algorithm>
#include <string_view>

namespace kj::win32 {
namespace {

// 13.5 points, in tenths.
constexpr int kTenthsOfPoints = 135;
// The table's face.
constexpr wchar_t kTableFace[] = L"System";
// Japanese faces made for screens, by their English names; the system finds
// them by their Japanese names as well.
constexpr const wchar_t* kScreenFaces[] = {L"Yu Gothic UI",     L"Meiryo UI", L"MS UI Gothic",
                                           L"MS Gothic",        L"IPAGothic", L"IPAPGothic",
                                           L"Noto Sans CJK JP", L"VL Gothic", L"TakaoGothic"};
// What a face must draw: Latin letters, an underscore and a descender; kana,
// a kanji and a half-width katakana.
constexpr std::wstring_view kLatinText = L"A_g";
constexpr std::wstring_view kJapaneseText = L"\u3042\u6F22\uFF76";
// The size glyphs are looked up at; which glyphs a face has does not depend on it.
constexpr int kProbeHeight = 16;

LOGFONTW FontOf(const std::wstring& face, int letter_height) {
    LOGFONTW font{};
    font.lfHeight = -letter_height;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = SHIFTJIS_CHARSET;
    font.lfQuality = CLEARTYPE_QUALITY;
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
    return font;
}

// A font selected into a screen device context, for as long as it lives.
class SelectedFont {
  public:
    SelectedFont(const std::wstring& face, int letter_height) : dc_(::GetDC(nullptr)) {
        const LOGFONTW font = FontOf(face, letter_height);
        font_ = ::CreateFontIndirectW(&font);
        previous_ = ::SelectObject(dc_, font_);
    }
    ~SelectedFont() {
        ::SelectObject(dc_, previous_);
        ::DeleteObject(font_);
        ::ReleaseDC(nullptr, dc_);
    }
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;

    HDC dc() const { return dc_; }

  private:
    HDC dc_;
    HFONT font_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

bool HoldsEveryGlyph(HDC dc, std::wstring_view text) {
    std::vector<WORD> glyphs(text.size());
    const DWORD converted = ::GetGlyphIndicesW(dc, text.data(), static_cast<int>(text.size()),
                                               glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    // A font whose glyphs cannot be looked up is not taken on trust.
    if (converted == GDI_ERROR || converted != text.size()) return false;
    return std::none_of(glyphs.begin(), glyphs.end(), [](WORD glyph) { return glyph == 0xFFFF; });
}

// True when "_" leaves ink at this height, inside the line the font's height
// gives (rows and boxes are at least that tall).
bool DrawsUnderscore(const std::wstring& face, int letter_height) {
    const SelectedFont font(face, letter_height);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(font.dc(), &metrics);
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    GLYPHMETRICS glyph{};
    const DWORD bytes =
        ::GetGlyphOutlineW(font.dc(), L'_', GGO_GRAY8_BITMAP, &glyph, 0, nullptr, &identity);
    // A face of bitmaps has no outline to ask: it draws what it has.
    if (bytes == GDI_ERROR) return true;
    const long bottom = glyph.gmptGlyphOrigin.y - static_cast<long>(glyph.gmBlackBoxY);
    return bytes > 0 && -bottom <= metrics.tmDescent;
}

int CALLBACK CountFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return 0;  // one is enough
}

int CALLBACK CollectFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM faces) {
    // Faces beginning with "@" are the vertical forms of another face.
    if (font->lfFaceName[0] != L'@') {
        reinterpret_cast<std::vector<std::wstring>*>(faces)->emplace_back(font->lfFaceName);
    }
    return 1;
}

// Every face the system lists for Japanese, in its order.
std::vector<std::wstring> JapaneseFaces() {
    std::vector<std::wstring> faces;
    LOGFONTW wanted{};
    wanted.lfCharSet = SHIFTJIS_CHARSET;
    const HDC screen = ::GetDC(nullptr);
    ::EnumFontFamiliesExW(screen, &wanted, CollectFace, reinterpret_cast<LPARAM>(&faces), 0);
    ::ReleaseDC(nullptr, screen);
    return faces;
}

// The face Windows gives the text of dialogs and message boxes; it may be a
// name the system stands another face in for.
std::wstring DialogFace() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) return {};
    return metrics.lfMessageFont.lfFaceName;
}

}  // namespace

bool HasFace(const std::wstring& face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    int count = 0;
    const HDC screen = ::GetDC(nullptr);
    ::EnumFontFamiliesExW(screen, &wanted, CountFace, reinterpret_cast<LPARAM>(&count), 0);
    ::ReleaseDC(nullptr, screen);
    return count > 0;
}

std::optional<std::wstring> CoveringFace(const std::wstring& face) {
    const SelectedFont font(face, kProbeHeight);
    wchar_t drawn[LF_FACESIZE] = {};
    if (::GetTextFaceW(font.dc(), LF_FACESIZE, drawn) == 0) return std::nullopt;
    if (!HoldsEveryGlyph(font.dc(), kLatinText) || !HoldsEveryGlyph(font.dc(), kJapaneseText)) {
        return std::nullopt;
    }
    return std::wstring(drawn);
}

std::optional<std::wstring> FirstCoveringFace(const std::vector<std::wstring>& candidates) {
    for (const std::wstring& candidate : candidates) {
        if (std::optional<std::wstring> face = CoveringFace(candidate)) return face;
    }
    return std::nullopt;
}

std::wstring WindowFontFace() {
    // A named face counts only when the system has it: asked for a face it
    // lacks, the system draws another one.
    std::vector<std::wstring> candidates;
    if (HasFace(kTableFace)) candidates.emplace_back(kTableFace);
    const std::wstring dialog_face = DialogFace();
    if (!dialog_face.empty()) candidates.push_back(dialog_face);
    for (const wchar_t* face : kScreenFaces) {
        if (HasFace(face)) candidates.emplace_back(face);
    }
    for (std::wstring& face : JapaneseFaces()) candidates.push_back(std::move(face));
    if (std::optional<std::wstring> face = FirstCoveringFace(candidates)) return *face;
    // No face holds both: the dialogs' face, where the system may link in
    // the glyphs it lacks.
    return dialog_face.empty() ? kTableFace : dialog_face;
}

int LetterHeight(const std::wstring& face, UINT dpi) {
    const int asked = ::MulDiv(kTenthsOfPoints, static_cast<int>(dpi), 720);
    // Within a fifth of the size asked for; beyond that the size is kept.
    for (int step = 0; step <= asked / 5; ++step) {
        for (const int height : {asked - step, asked + step}) {
            if (DrawsUnderscore(face, height)) return height;
        }
    }
    return asked;
}

HFONT CreateWindowFont(const std::wstring& face, UINT dpi) {
    const LOGFONTW font = FontOf(face, LetterHeight(face, dpi));
    return ::CreateFontIndirectW(&font);
}

}  // namespace kj::win32
