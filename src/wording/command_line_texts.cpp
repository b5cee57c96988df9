/*
 * Builds the messages for a command line that cannot be accepted, from words already converted to
 * UTF-16, apart from option names, which arrive as UTF-8. OptionNameText writes the form in which
 * an option is named, and its result can be passed on to RepeatedOptionText or EmptyNameText.
 */
#include "wording/command_line_texts.h"

#include "platform/utf8.h"
#include "wording/message_format.h"

namespace kj {

std::u16string OptionNameText(const std::vector<std::string>& short_names,
                              const std::vector<std::string>& long_names) {
    std::u16string name;
    for (const std::string& short_name : short_names) name += u"-" + FromUtf8(short_name);
    for (const std::string& long_name : long_names) {
        const std::u16string text = u"--" + FromUtf8(long_name);
        // The first name stands bare and later long ones go in brackets: "j" and "jobs" give
        // "-j（--jobs）", "jobs" alone gives "--jobs".
        name += name.empty() ? text : u"（" + text + u"）";
    }
    return name;
}

std::u16string JobsValueText(int max_jobs) {
    return u"-j（--jobs）には 1 から " + Number(max_jobs) + u" までの整数を指定します。";
}

std::u16string RepeatedOptionText(std::u16string_view option) {
    return std::u16string(option) + u"が繰り返し指定されています。";
}

std::u16string UnknownOptionText(std::u16string_view word) {
    return u"不明なオプションです: " + std::u16string(word);
}

std::u16string UnknownOptionWithHintText(std::u16string_view word) {
    return UnknownOptionText(word) +
           u"（「-」で始まる名前は、その前に -- を置いて指定します。-- "
           u"の後の引数はすべて名前として読みます）";
}

std::u16string UnknownCommandText(std::u16string_view word) {
    return u"不明なコマンドです: " + std::u16string(word);
}

std::u16string ExtraArgumentText(std::u16string_view command, std::u16string_view word) {
    return std::u16string(command) + u" には余分な引数があります: " + std::u16string(word);
}

std::u16string EmptyNameText(std::u16string_view argument) {
    // A closing full-width bracket needs no space after it, while "SOURCE_FOLDER" does.
    const bool closed = !argument.empty() && argument.back() == u'）';
    return std::u16string(argument) + (closed ? u"" : u" ") + u"に空の名前が指定されています。";
}

std::u16string MissingArgumentsText(std::string_view command) {
    if (command == "convert") return u"convert には SOURCE_FOLDER と DESTINATION_FILE が必要です。";
    if (command == "convert-all") {
        return u"convert-all には PARENT_FOLDER と DESTINATION_FOLDER が必要です。";
    }
    // Every command other than the two above gets show's text, so a new command needs its own
    // branch before this.
    return u"show には JUDGEMENT_FILE が必要です。";
}

}  // namespace kj
