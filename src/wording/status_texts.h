#pragma once

// The window's status line while a conversion runs and after it succeeded.

#include <string>
#include <string_view>

#include "conversion/run_conversion.h"
#include "text/middle_cut.h"

namespace kj {

inline constexpr char16_t kStatusConverting[] = u"只今変換中！　しばらくお待ちください。";
inline constexpr char16_t kStatusDone[] = u"変換が正常に終了しました。";

// The status line after a success: the success text, and under it the file
// written, as the destination box shows it, with its counts:
// "C:\OUT\No.7.dat（LAYER 50 件、POINT 50 件）". A path too wide for the
// line (`fits`) loses its middle, never its file name; the counts always
// show.
std::u16string DoneStatusText(std::u16string_view written_file, const ConversionSummary& summary,
                              const FitsLine& fits);

}  // namespace kj
