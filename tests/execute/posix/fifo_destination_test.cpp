// A pipe named as the destination: opening it would hold the window until
// something wrote into it, so Execute refuses it before the probe.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "execute/execute_command.h"
#include "execute/scripted_view.h"
#include "support/file_bytes.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_dir.h"
#include "support/working_directory.h"

namespace kj {
namespace {

TEST(ExecuteCommand, APipeAsTheDestinationIsRefusedWithoutOpeningIt) {
    test::WorkingDirectoryKeeper keeper;
    test::TempDir temp;
    test::WriteBytes(temp / "SRC" / "X1.txt", "1,2.50,0,0\r\n");
    ASSERT_EQ(::mkfifo((temp / "pipe").c_str(), 0600), 0);
    Drives drives({{'C', temp.path()}});
    test::ScriptedView view;
    view.source = u"C:\\SRC";
    view.destination = u"C:\\pipe";
    test::ScriptedMessageBoxes boxes;

    EXPECT_FALSE(ExecuteCommand(view, boxes, drives).converted);

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, u"指定されたファイル名は正しくありません。");
    EXPECT_EQ(boxes.shown()[0].title, u"C:\\pipe");
    EXPECT_EQ(view.focus(), test::ScriptedView::Focus::DestinationAllSelected);
    EXPECT_TRUE(std::filesystem::is_fifo(temp / "pipe"));
}

}  // namespace
}  // namespace kj
