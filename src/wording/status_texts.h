#pragma once

// The window's status line while a conversion runs and after it succeeded.

namespace kj {

inline constexpr char16_t kStatusConverting[] = u"只今変換中！　しばらくお待ちください。";
inline constexpr char16_t kStatusDone[] = u"変換が正常に終了しました。";

}  // namespace kj
