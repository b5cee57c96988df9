#include "text/line_breaks.h"

#include <span>
#include <vector>

namespace kj {
namespace {

constexpr std::u16string_view kOpening = u"「『（【〔［｛〈《(";
constexpr std::u16string_view kClosing = u"」』）】〕］｝〉》)";
constexpr std::u16string_view kClauseEnds = u"、。，．！？";
// Kana that end a phrase before a word of kanji: the particles.
constexpr std::u16string_view kParticles = u"はがをにでとのもへやかよ";
// Never the first letter of a line: closing marks, small kana, the long
// vowel and the middle dot, full and half width.
constexpr std::u16string_view kNeverFirst =
    u"」』）】〕］｝〉》)、。，．！？：；・ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
    u"｡｣､･ｰｧｨｩｪｫｯｬｭｮﾞﾟ";

bool In(std::u16string_view set, char16_t letter) {
    return set.find(letter) != std::u16string_view::npos;
}

bool IsBlank(char16_t letter) {
    return letter == u' ' || letter == u'\u3000';
}

bool IsHiragana(char16_t letter) {
    return letter >= u'\u3041' && letter <= u'\u309F';
}

bool IsKatakana(char16_t letter) {
    return (letter >= u'\u30A0' && letter <= u'\u30FF') ||
           (letter >= u'\uFF66' && letter <= u'\uFF9F');
}

bool IsLowSurrogate(char16_t letter) {
    return letter >= 0xDC00 && letter <= 0xDFFF;
}

bool IsDigit(char16_t letter) {
    return letter >= u'0' && letter <= u'9';
}

// After the blanks that end at `end`: a particle ("X5.txt と") or a
// counter after a number ("50 件") belongs to the word before them.
bool BlanksEndAWord(std::u16string_view text, std::size_t end) {
    const char16_t after = text[end];
    if (IsHiragana(after)) return false;
    std::size_t start = end;
    while (start > 0 && IsBlank(text[start - 1])) --start;
    return start == 0 || !IsDigit(text[start - 1]) || after < 0x80;
}

// Between two words, before text[i]: a line may end there.
bool EndsAWord(std::u16string_view text, std::size_t i) {
    const char16_t before = text[i - 1];
    const char16_t after = text[i];
    if (IsBlank(after)) return false;  // blanks stay with the word before them
    if (IsBlank(before)) return BlanksEndAWord(text, i);
    if (In(kNeverFirst, after) || In(kOpening, before) || IsLowSurrogate(after)) return false;
    if (In(kOpening, after) || In(kClauseEnds, before)) return true;
    // 」が: the particle stays; ）.txt: so does the rest of a name.
    if (In(kClosing, before)) return !IsHiragana(after) && after >= 0x80;
    if (IsHiragana(before) && !IsHiragana(after)) {
        return IsKatakana(after) || In(kParticles, before);
    }
    return false;
}

// After a path's separator, before text[i]: a path wider than a line ends
// a line there.
bool EndsAFolder(std::u16string_view text, std::size_t i) {
    return (text[i - 1] == u'\\' || text[i - 1] == u'/') && !In(kNeverFirst, text[i]);
}

using Boundary = bool (*)(std::u16string_view, std::size_t);

// Words first; a word wider than a line, a path, at its folders.
constexpr Boundary kBoundaries[] = {EndsAWord, EndsAFolder};

std::u16string_view WithoutEndBlanks(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The text in pieces, cut at every boundary; each piece keeps the blanks
// after it.
std::vector<std::u16string_view> Pieces(std::u16string_view text, Boundary boundary) {
    std::vector<std::u16string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (boundary(text, i)) {
            pieces.push_back(text.substr(start, i - start));
            start = i;
        }
    }
    if (start < text.size()) pieces.push_back(text.substr(start));
    return pieces;
}

// Fills lines with the pieces of a text as they fit. A piece wider than a
// line alone is filled in the same way by the next boundary, and at the
// last by its letters.
class LineFiller {
  public:
    LineFiller(int width, const TextWidth& measure, std::u16string& out)
        : width_(width), measure_(measure), out_(out) {}

    void Fill(std::u16string_view text, std::span<const Boundary> boundaries) {
        for (const std::u16string_view piece : Pieces(text, boundaries.front())) {
            const std::u16string_view shown = WithoutEndBlanks(piece);
            if (!Fits(line_ + std::u16string(shown))) {
                if (!line_.empty()) EndLine();
                if (!Fits(std::u16string(shown))) {
                    if (boundaries.size() > 1) {
                        Fill(piece, boundaries.subspan(1));
                    } else {
                        FillLetters(piece);
                    }
                    continue;
                }
            }
            line_ += piece;
        }
    }

    void Finish() { out_.append(WithoutEndBlanks(line_)); }

  private:
    bool Fits(const std::u16string& text) const { return measure_(text) <= width_; }

    void EndLine() {
        out_.append(WithoutEndBlanks(line_));
        out_ += u'\n';
        line_.clear();
    }

    // After the most letters that fit, at least one, never inside a pair of
    // surrogates or before a letter that never begins a line.
    std::size_t CutOf(std::u16string_view word) const {
        std::size_t cut = IsLowSurrogate(word[1]) ? 2 : 1;
        while (cut < word.size() && Fits(std::u16string(word.substr(0, cut + 1)))) ++cut;
        if (cut >= word.size()) return cut;
        std::size_t allowed = cut;
        while (allowed > 1 && (IsLowSurrogate(word[allowed]) || In(kNeverFirst, word[allowed]))) {
            --allowed;
        }
        return IsLowSurrogate(word[allowed]) ? cut : allowed;
    }

    void FillLetters(std::u16string_view word) {
        while (word.size() > 1 && !Fits(std::u16string(WithoutEndBlanks(word)))) {
            const std::size_t cut = CutOf(word);
            if (cut >= word.size()) break;
            line_ = word.substr(0, cut);
            EndLine();
            word.remove_prefix(cut);
        }
        line_ += word;
    }

    int width_;
    const TextWidth& measure_;
    std::u16string& out_;
    std::u16string line_;
};

}  // namespace

int TerminalColumns(std::u16string_view text) {
    int columns = 0;
    for (const char16_t letter : text) {
        if (IsLowSurrogate(letter)) continue;  // its pair counted at the high half
        const bool wide =
            (letter >= 0x1100 && letter <= 0x115F) || (letter >= 0x2E80 && letter <= 0xA4CF) ||
            (letter >= 0xAC00 && letter <= 0xD7A3) || (letter >= 0xD800 && letter <= 0xDBFF) ||
            (letter >= 0xF900 && letter <= 0xFAFF) || (letter >= 0xFE30 && letter <= 0xFE4F) ||
            (letter >= 0xFF00 && letter <= 0xFF60) || (letter >= 0xFFE0 && letter <= 0xFFE6);
        columns += wide ? 2 : 1;
    }
    return columns;
}

std::u16string BreakBetweenWords(std::u16string_view text, int width, const TextWidth& measure) {
    if (width <= 0) return std::u16string(text);
    std::u16string out;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(u'\n', start);
        LineFiller filler(width, measure, out);
        filler.Fill(text.substr(start, end == std::u16string_view::npos ? end : end - start),
                    kBoundaries);
        filler.Finish();
        if (end == std::u16string_view::npos) return out;
        out += u'\n';
        start = end + 1;
    }
}

}  // namespace kj
