#include "form/form_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/utf8.h"

namespace kj::form {
namespace {

// A path box is named by its label, a list by its frame, a button by its
// caption read as a word; none ends in a blank or "：". The lists of one
// frame tell apart what they hold.
TEST(AccessibleName, IsTheCaptionAReaderSays) {
    using enum Control;
    const struct {
        Control role;
        std::u16string name;
        std::u16string description;
    } cases[] = {
        {SourceBox, u"変換元ﾌｫﾙﾀﾞ名", u""},
        {DestinationBox, u"変換先ﾌｧｲﾙ名", u""},
        {SourceLabel, u"変換元ﾌｫﾙﾀﾞ名", u""},
        {DestinationLabel, u"変換先ﾌｧｲﾙ名", u""},
        {SourceFolderList, u"変換元ﾌｫﾙﾀﾞ名選択", u"フォルダの一覧"},
        {SourceDriveList, u"変換元ﾌｫﾙﾀﾞ名選択", u"ドライブの一覧"},
        {DestinationFolderList, u"変換先ﾌｫﾙﾀﾞ名選択", u"フォルダの一覧"},
        {DestinationDriveList, u"変換先ﾌｫﾙﾀﾞ名選択", u"ドライブの一覧"},
        {DestinationFileList, u"変換先ﾌｫﾙﾀﾞ名選択", u"ファイルの一覧"},
        {SourceFrame, u"変換元ﾌｫﾙﾀﾞ名選択", u""},
        {StatusFrame, u"メッセージ", u""},
        {StatusLine, u"", u""},  // read by what it says
        {ExecuteButton, u"実行", u""},
        {ExitButton, u"終了", u""},
        {Background, u"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LayoutOf(c.role).name);
        EXPECT_EQ(AccessibleName(c.role), c.name) << ToUtf8(AccessibleName(c.role));
        EXPECT_EQ(AccessibleDescription(c.role), c.description);
    }
}

}  // namespace
}  // namespace kj::form
