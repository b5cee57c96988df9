/*
 * Builds the window's two sentences around a name that Quoted sets in 「」, as other messages do.
 */
#include "wording/form_texts.h"

#include "wording/message_format.h"

namespace kj {

std::u16string NotJudgementFileQuestion(const std::u16string& file) {
    return Quoted(file) + u"は液状化判定ﾌｧｲﾙではありません。上書きしますか？";
}

std::u16string BackslashInFolderName(const std::u16string& name) {
    return u"フォルダ名" + Quoted(name) + u"に「\\」が含まれているため、このフォルダは選べません。";
}

}  // namespace kj
