// kalvor-judge: the converter's window.

#include <QApplication>
#include <cstdio>
#include <string_view>

#include "platform/drives.h"
#include "version/version.h"
#include "window/form1.h"
#include "window/japanese_translation.h"
#include "window/qt_message_boxes.h"

int main(int argc, char* argv[]) {
    // Answered before Qt starts, so that it needs no display.
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::printf("kalvor-judge %s\n", kj::kVersion);
        return 0;
    }
    QApplication application(argc, argv);
    kj::InstallJapaneseTranslation(application);
    kj::Drives drives = kj::Drives::FromSystem();
    kj::QtMessageBoxes boxes;
    kj::Form1 form1(drives, boxes);
    boxes.SetParent(&form1);
    form1.show();
    return application.exec();
}
