#include "cli/cli.h"

#include <ostream>

#include "cli/convert_command.h"
#include "cli/show_command.h"
#include "cli/usage_text.h"
#include "platform/native_path.h"
#include "platform/utf8.h"

namespace kj::cli {
namespace {

int WrongArguments(const std::u16string& reason, std::ostream& err) {
    err << ToUtf8(reason) << "\n\n" << ToUtf8(UsageSynopsis());
    return kExitUsage;
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) return WrongArguments(u"コマンドが指定されていません。", err);
    const std::string& command = args[0];
    if (command == "--help" || command == "-h") {
        out << ToUtf8(HelpText());
        return kExitOk;
    }
    if (command == "convert") {
        if (args.size() != 3) {
            return WrongArguments(u"convert には SOURCE_FOLDER と DESTINATION_FILE が必要です。",
                                  err);
        }
        return ConvertCommand(PathFromUtf8(args[1]), PathFromUtf8(args[2]), out, err);
    }
    if (command == "show") {
        if (args.size() != 2) return WrongArguments(u"show には JUDGEMENT_FILE が必要です。", err);
        return ShowCommand(PathFromUtf8(args[1]), out, err);
    }
    return WrongArguments(u"不明なコマンドです: " + FromUtf8(command), err);
}

}  // namespace kj::cli
