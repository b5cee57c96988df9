#include "cli/arguments.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/utf8.h"
#include "version/version.h"
#include "wording/command_line_texts.h"
#include "wording/usage_text.h"

namespace kj::cli {
namespace {

// The most conversions at once.
constexpr int kMaxJobs = 256;

// The command line as CLI11 reads it, filling the requests. The parser's own
// English texts never reach the user: its help is ours (HelpText) and its
// errors are worded below.
class Parser {
  public:
    Parser() {
        app_.formatter_fn([](const CLI::App* app, const std::string&, CLI::AppFormatMode) {
            return ToUtf8(HelpText(app->get_name()));
        });
        // A path beginning with "/" is a path, on Windows too.
        app_.allow_windows_style_options(false);
        app_.require_subcommand(1);
        app_.set_version_flag("--version", std::string("kalvor-judge-cli ") + kVersion);
        app_.add_flag("--utf8", utf8_);

        CLI::App* convert = AddCommand("convert");
        convert->add_option("SOURCE_FOLDER", convert_.source_folder)->required();
        convert->add_option("DESTINATION_FILE", convert_.destination)->required();
        convert->add_flag("--force", convert_.force);
        convert->add_flag("--strict", convert_.strict);

        CLI::App* convert_all = AddCommand("convert-all");
        convert_all->add_option("PARENT_FOLDER", convert_all_.parent_folder)->required();
        convert_all->add_option("DESTINATION_FOLDER", convert_all_.destination_folder)->required();
        convert_all->add_option("-j,--jobs", convert_all_.jobs)->check(CLI::Range(1, kMaxJobs));
        convert_all->add_flag("--force", convert_all_.force);
        convert_all->add_flag("--strict", convert_all_.strict);

        CLI::App* show = AddCommand("show");
        show->add_option("JUDGEMENT_FILE", show_.file)->required();
        CLI::Option* csv = show->add_flag("--csv", show_.csv);
        show->add_flag("--html", show_.html)->excludes(csv);
        show->add_option("-o,--output", show_.output);
        show->add_flag("--force", show_.force);
    }

    ParsedArguments Parse(const std::vector<std::string>& args) {
        args_ = args;
        // "/?" before any "--", after which every argument is a name.
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        const auto names = std::find(reversed.rbegin(), reversed.rend(), "--");
        std::replace(reversed.rbegin(), names, std::string("/?"), std::string("--help"));
        try {
            app_.parse(reversed);
        } catch (const CLI::CallForHelp&) {
            // The help takes the command it is asked about and nothing else.
            if (HasExtra())
                return ArgumentError{Extra(CommandName()), UsageSynopsis(CommandName())};
            return HelpRequest{HelpText(CommandName())};
        } catch (const CLI::CallForVersion& version) {
            // The version is the program's, asked for alone.
            if (!CommandName().empty()) {
                return ArgumentError{ExtraArgumentText(u"--version", FromUtf8(CommandName())),
                                     UsageSynopsis("")};
            }
            if (HasExtra()) return ArgumentError{Extra(""), UsageSynopsis("")};
            return VersionRequest{FromUtf8(version.what()) + u"\n"};
        } catch (const CLI::ParseError& error) {
            return ArgumentError{Reason(error), UsageSynopsis(CommandName())};
        }
        const std::string command = CommandName();
        if (const std::optional<std::u16string> empty = EmptyName(command)) {
            return ArgumentError{*empty, UsageSynopsis(command)};
        }
        if (command == "convert") return convert_;
        if (command == "convert-all") return convert_all_;
        // A table on the terminal has no file to go to.
        if (show_.output && !show_.csv && !show_.html) {
            return ArgumentError{kOutputNeedsForm, UsageSynopsis(command)};
        }
        return show_;
    }

    bool utf8() const { return utf8_; }

  private:
    // A command, which takes --utf8 as well as the program does.
    CLI::App* AddCommand(const std::string& name) {
        CLI::App* command = app_.add_subcommand(name);
        command->add_flag("--utf8", utf8_);
        return command;
    }

    // The subcommand named on the command line, or "" before one is.
    std::string CommandName() const {
        const std::vector<CLI::App*> chosen = app_.get_subcommands();
        return chosen.empty() ? std::string() : chosen.front()->get_name();
    }

    std::u16string Reason(const CLI::ParseError& error) const {
        const std::string command = CommandName();
        // Said before the parser's own finding, which names a symptom: a
        // name read as an option leaves an argument missing.
        if (!command.empty()) {
            const CommandWords words = ReadCommandWords(command);
            if (words.repeated) {
                return RepeatedOptionText(OptionName(*words.repeated));
            }
            if (words.unknown) return UnknownOptionWithHintText(FromUtf8(*words.unknown));
        }
        // A word that names no command is left over, whichever fault was met first.
        if (dynamic_cast<const CLI::ExtrasError*>(&error) || !app_.remaining().empty()) {
            return Extra(command);
        }
        if (command.empty()) return kNoCommand;
        if (dynamic_cast<const CLI::RequiredError*>(&error)) return MissingArgumentsText(command);
        if (dynamic_cast<const CLI::ExcludesError*>(&error)) return kCsvWithHtml;
        if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) return MissingValue(command);
        if (command == "convert-all") return JobsValueText(kMaxJobs);
        return kArgumentsNotCorrect;
    }

    // What the words after the command are, as far as they look like options:
    // the first option given twice that takes a value, and the first word
    // beginning with "-" that names no option of the command. Words after
    // "--" are names, whatever they begin with.
    struct CommandWords {
        const CLI::Option* repeated = nullptr;
        std::optional<std::string> unknown;
    };
    CommandWords ReadCommandWords(const std::string& command) const {
        CommandWords words;
        const CLI::App* sub = app_.get_subcommand(command);
        std::map<const CLI::Option*, int> seen;
        auto word = std::find(args_.begin(), args_.end(), command);
        if (word != args_.end()) ++word;
        for (; word != args_.end() && *word != "--"; ++word) {
            if (word->size() < 2 || word->front() != '-') continue;
            const bool long_name = word->compare(0, 2, "--") == 0;
            const std::string name =
                long_name ? word->substr(0, word->find('=')) : word->substr(0, 2);
            const CLI::Option* option = sub->get_option_no_throw(name);
            if (!option) {
                if (!words.unknown) words.unknown = *word;
                continue;
            }
            const bool takes_value = option->get_items_expected_max() > 0;
            if (takes_value && ++seen[option] > 1 && !words.repeated) words.repeated = option;
            // The option's value is the next word when it is not joined to it.
            if (takes_value && *word == name && std::next(word) != args_.end()) ++word;
        }
        return words;
    }

    static std::u16string OptionName(const CLI::Option& option) {
        return OptionNameText(option.get_snames(), option.get_lnames());
    }

    // Whether a word was left that no command or option takes.
    bool HasExtra() const {
        const std::string command = CommandName();
        const CLI::App* where = command.empty() ? &app_ : app_.get_subcommand(command);
        return !app_.remaining().empty() || !where->remaining().empty();
    }

    // An empty name names no file or folder: the first such argument, as
    // the command's usage names it.
    std::optional<std::u16string> EmptyName(const std::string& command) const {
        struct Named {
            const char16_t* name;
            const std::string* value;
        };
        std::vector<Named> names;
        if (command == "convert") {
            names = {{u"SOURCE_FOLDER", &convert_.source_folder},
                     {u"DESTINATION_FILE", &convert_.destination}};
        } else if (command == "convert-all") {
            names = {{u"PARENT_FOLDER", &convert_all_.parent_folder},
                     {u"DESTINATION_FOLDER", &convert_all_.destination_folder}};
        } else {
            names = {{u"JUDGEMENT_FILE", &show_.file}};
            if (show_.output) names.push_back({u"-o（--output）", &*show_.output});
        }
        for (const Named& named : names) {
            if (named.value->empty()) return EmptyNameText(named.name);
        }
        return std::nullopt;
    }

    // The first argument no command or option takes.
    std::u16string Extra(const std::string& command) const {
        const CLI::App* where = command.empty() ? &app_ : app_.get_subcommand(command);
        const std::vector<std::string> extras = where->remaining();
        const std::u16string first = extras.empty() ? u"" : FromUtf8(extras.front());
        if (!first.empty() && first.front() == u'-') return UnknownOptionText(first);
        if (command.empty()) return UnknownCommandText(first);
        return ExtraArgumentText(FromUtf8(command), first);
    }

    static std::u16string MissingValue(const std::string& command) {
        if (command == "show") return kOutputNeedsFile;
        if (command == "convert-all") return JobsValueText(kMaxJobs);
        return kNoOptionValue;
    }

    std::vector<std::string> args_;
    CLI::App app_{"", "kalvor-judge-cli"};
    ConvertRequest convert_;
    ConvertAllRequest convert_all_;
    ShowRequest show_;
    bool utf8_ = false;
};

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& args) {
    return Parser().Parse(args);
}

Utf8Streams RequestedUtf8Streams(const std::vector<std::string>& args) {
    Parser parser;
    const ParsedArguments parsed = parser.Parse(args);
    // Also when the arguments are wrong, so that the message says why in UTF-8:
    // the parser fills its flags only once the whole line is read.
    const auto end = std::find(args.begin(), args.end(), "--");
    if (parser.utf8() || std::find(args.begin(), end, "--utf8") != end) return {true, true};
    const auto* show = std::get_if<ShowRequest>(&parsed);
    return {show != nullptr && (show->csv || show->html) && !show->output, false};
}

}  // namespace kj::cli
