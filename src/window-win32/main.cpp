// kalvor-judge.exe: the converter's window on Windows.

#include <filesystem>
#include <string>
#include <vector>

#include "form/command_line_answer.h"
#include "form/start_up.h"
#include "form/unexpected_end.h"
#include "platform/command_line.h"
#include "platform/drives.h"
#include "platform/native_path.h"
#include "window-win32/command_line_answer.h"
#include "window-win32/form1.h"
#include "window-win32/kept_folders.h"
#include "window-win32/win32_message_boxes.h"
#include "window-win32/windows_api.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    // The manifest asks for the common controls of version 6: the system's
    // current look for buttons, boxes, lists and tooltips.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    ::InitCommonControlsEx(&controls);
    // The controls hand screen readers objects of the system's object model.
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    kj::win32::Win32MessageBoxes boxes;
    try {
        const std::vector<std::string> words = kj::CommandLineArguments(0, nullptr);
        if (const auto answer = kj::form::CommandLineAnswer(words)) {
            return kj::win32::AnswerOnCommandLine(*answer, boxes);
        }
        // A folder given on the command line, dropped on the program's icon or
        // sent to it from Explorer.
        std::vector<std::filesystem::path> arguments;
        for (const std::string& argument : words) {
            arguments.push_back(kj::PathFromArgument(argument));
        }
        kj::win32::RegistryFolderKeeper keeper;
        const kj::form::StartFolders start = kj::form::StartUp(arguments, keeper);
        kj::Drives drives = kj::Drives::FromSystem();
        kj::win32::Form1 form1(instance, drives, boxes, start, &keeper);
        if (form1.window() == nullptr) return 1;
        boxes.SetOwner(form1.window());
        ::ShowWindow(form1.window(), show);
        ::UpdateWindow(form1.window());

        MSG message;
        while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (form1.TakeKey(message)) continue;
            // Tab, the arrow keys and mnemonics move through the controls.
            if (::IsDialogMessageW(form1.window(), &message)) continue;
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        return static_cast<int>(message.wParam);
    } catch (...) {
        boxes.SetOwner(nullptr);
        kj::form::UnexpectedEnd guard(boxes);
        return guard.Report();
    }
}
