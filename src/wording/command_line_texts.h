#pragma once

// What the command line says when its arguments are wrong. The parser finds
// the fault; these texts tell it.

#include <string>
#include <string_view>
#include <vector>

namespace kj {

inline constexpr char16_t kNoCommand[] = u"コマンドが指定されていません。";
inline constexpr char16_t kCsvWithHtml[] = u"--csv と --html は一緒に指定できません。";
inline constexpr char16_t kArgumentsNotCorrect[] = u"引数が正しくありません。";
inline constexpr char16_t kNoOptionValue[] = u"オプションに値が指定されていません。";
inline constexpr char16_t kOutputNeedsForm[] =
    u"-o（--output）は --csv か --html と一緒に指定します。";
inline constexpr char16_t kOutputNeedsFile[] = u"-o（--output）には書き出すファイルを指定します。";

// "-j（--jobs）", or the one name an option has; the names without dashes.
std::u16string OptionNameText(const std::vector<std::string>& short_names,
                              const std::vector<std::string>& long_names);

// A count of conversions outside 1 to `max_jobs`, or none.
std::u16string JobsValueText(int max_jobs);

// `option` (as OptionNameText writes it) given twice.
std::u16string RepeatedOptionText(std::u16string_view option);

// A word beginning with "-" that names no option; the hint says how such a
// word is given as a name.
std::u16string UnknownOptionText(std::u16string_view word);
std::u16string UnknownOptionWithHintText(std::u16string_view word);

// A word that names no command.
std::u16string UnknownCommandText(std::u16string_view word);

// The first argument `command` does not take.
std::u16string ExtraArgumentText(std::u16string_view command, std::u16string_view word);

// An empty name given for `argument` ("SOURCE_FOLDER", "-o（--output）").
std::u16string EmptyNameText(std::u16string_view argument);

// The arguments `command` ("convert", "convert-all", "show") cannot do without.
std::u16string MissingArgumentsText(std::string_view command);

}  // namespace kj
