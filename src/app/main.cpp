// kalvor-judge: the converter's window.

#include <QApplication>

#include "platform/drives.h"
#include "window/form1.h"
#include "window/japanese_translation.h"
#include "window/qt_message_boxes.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    kj::InstallJapaneseTranslation(application);
    kj::Drives drives = kj::Drives::FromSystem();
    kj::QtMessageBoxes boxes;
    kj::Form1 form1(drives, boxes);
    boxes.SetParent(&form1);
    form1.show();
    return application.exec();
}
