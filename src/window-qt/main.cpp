// kalvor-judge: the converter's window.

#include <filesystem>
#include <string>
#include <vector>

#include "form/command_line_answer.h"
#include "form/start_up.h"
#include "form/unexpected_end.h"
#include "platform/command_line.h"
#include "platform/drives.h"
#include "platform/native_path.h"
#include "window-qt/form1.h"
#include "window-qt/guarded_application.h"
#include "window-qt/japanese_translation.h"
#include "window-qt/kept_folders.h"
#include "window-qt/qt_message_boxes.h"

int main(int argc, char* argv[]) {
    // Answered before Qt starts, so that they need no display.
    if (const auto answer = kj::form::CommandLineAnswer(kj::CommandLineArguments(argc, argv))) {
        return kj::form::WriteAnswer(*answer);
    }
    kj::GuardedApplication application(argc, argv);
    // The boxes and the guard are declared outside the try block, so that the catch below can
    // still show a failure, one thrown while the form is being built included.
    kj::QtMessageBoxes boxes;
    kj::form::UnexpectedEnd guard(boxes);
    application.SetGuard(&guard);
    try {
        kj::InstallJapaneseTranslation(application);
        // Read after Qt has taken its own options (-platform and the like) out.
        std::vector<std::filesystem::path> arguments;
        for (const std::string& argument : kj::CommandLineArguments(argc, argv)) {
            arguments.push_back(kj::PathFromArgument(argument));
        }
        kj::SettingsFolderKeeper keeper;
        const kj::form::StartFolders start = kj::form::StartUp(arguments, keeper);
        // Form1 keeps a reference to the drives, so they are declared before it and outlive it.
        kj::Drives drives = kj::Drives::FromSystem();
        kj::Form1 form1(drives, boxes, start, &keeper);
        boxes.SetParent(&form1);
        form1.show();
        return application.exec();
    } catch (...) {
        // Reached by exceptions thrown outside event delivery, which notify does not see. A form
        // that was built is already destroyed by then and the boxes' QPointer to it is null, so
        // the failure box opens without a parent.
        return guard.Report();
    }
}
