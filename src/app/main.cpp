// kalvor-judge: the converter's window.

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "form/start_up.h"
#include "platform/command_line.h"
#include "platform/drives.h"
#include "platform/native_path.h"
#include "version/version.h"
#include "window/form1.h"
#include "window/japanese_translation.h"
#include "window/kept_folders.h"
#include "window/qt_message_boxes.h"

int main(int argc, char* argv[]) {
    // Answered before Qt starts, so that it needs no display.
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::printf("kalvor-judge %s\n", kj::kVersion);
        return 0;
    }
    QApplication application(argc, argv);
    kj::InstallJapaneseTranslation(application);
    // Read after Qt has taken its own options (-platform and the like) out.
    std::vector<std::filesystem::path> arguments;
    for (const std::string& argument : kj::CommandLineArguments(argc, argv)) {
        arguments.push_back(kj::PathFromUtf8(argument));
    }
    kj::SettingsFolderKeeper keeper;
    const kj::StartFolders start = kj::form::StartUp(arguments, keeper);
    kj::Drives drives = kj::Drives::FromSystem();
    kj::QtMessageBoxes boxes;
    kj::Form1 form1(drives, boxes, start, &keeper);
    boxes.SetParent(&form1);
    form1.show();
    return application.exec();
}
