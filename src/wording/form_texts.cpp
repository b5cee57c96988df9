#include "wording/form_texts.h"

namespace kj {

std::u16string NotJudgementFileQuestion(const std::u16string& file) {
    return u"「" + file + u"」は液状化判定ﾌｧｲﾙではありません。上書きしますか？";
}

std::u16string BackslashInFolderName(const std::u16string& name) {
    return u"フォルダ名「" + name + u"」に「\\」が含まれているため、このフォルダは選べません。";
}

}  // namespace kj
