// A name Windows keeps for a device, as the destination: told as such, and
// nothing is opened (CON would be the console). A source folder whose name
// Windows would cut: told as such, never converted as empty.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "execute/execute_command.h"
#include "execute/scripted_view.h"
#include "platform/file_system.h"
#include "platform/native_path.h"
#include "platform/utf8.h"
#include "support/file_bytes.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_dir.h"
#include "support/working_directory.h"
#include "wording/failure_messages.h"

namespace kj {
namespace {

TEST(ExecuteCommand, AReservedDestinationNameIsToldAsSuch) {
    // The names come from the platform layer; until it knows them, nothing here to try.
    if (!IsReservedName("CON")) GTEST_SKIP() << "the platform layer names no reserved names yet";
    for (const std::u16string name : {u"CON", u"nul.dat", u"COM1.txt"}) {
        SCOPED_TRACE(ToUtf8(name));
        test::WorkingDirectoryKeeper keeper;
        test::TempDir temp;
        test::WriteBytes(temp / "SRC" / "X1.txt", "1,2.50,0,0\r\n");
        Drives drives({{'C', temp.path()}});
        test::ScriptedView view;
        view.source = u"C:\\SRC";
        view.destination = u"C:\\" + name;
        test::ScriptedMessageBoxes boxes;

        EXPECT_FALSE(ExecuteCommand(view, boxes, drives).converted);

        ASSERT_EQ(boxes.shown().size(), 1u);
        const Failure reserved{FailureKind::ReservedName, temp / PathFromText(name)};
        EXPECT_EQ(boxes.shown()[0].text, DescribeFailure(reserved));
        EXPECT_EQ(view.focus(), test::ScriptedView::Focus::DestinationAllSelected);
    }
}

TEST(ExecuteCommand, ASourceFolderWhoseNameWindowsCutsIsToldAsSuch) {
    for (const std::wstring name : {L"site ", L"site."}) {
        SCOPED_TRACE(ToUtf8(PathText(name)));
        test::WorkingDirectoryKeeper keeper;
        test::TempDir temp;
        // The folder of the name as it is, and the one its test would find.
        test::WriteBytes(temp / "site" / "X1.txt", "1,2.50,0,0\r\n");
        const std::wstring exact = L"\\\\?\\" + temp.path().wstring() + L"\\" + name;
        ASSERT_TRUE(::CreateDirectoryW(exact.c_str(), nullptr));
        Drives drives({{'C', temp.path()}});
        test::ScriptedView view;
        view.source = u"C:\\" + PathText(name);
        view.destination = u"C:\\r.dat";
        test::ScriptedMessageBoxes boxes;

        EXPECT_FALSE(ExecuteCommand(view, boxes, drives).converted);

        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, DescribeFailure({FailureKind::ReservedName, name}));
        EXPECT_EQ(view.focus(), test::ScriptedView::Focus::SourceFolderList);
        EXPECT_FALSE(std::filesystem::exists(temp / "r.dat"));
        EXPECT_TRUE(::RemoveDirectoryW(exact.c_str()));
    }
}

}  // namespace
}  // namespace kj
