/*
 * Keeps the command line's fixed Japanese texts as UTF-16 literals, for the caller to convert when
 * printing. The help is built on the synopsis, so a change to the synopsis shows in both.
 */
#include "cli/usage_text.h"

namespace kj::cli {

std::u16string UsageSynopsis() {
    return u"使い方:\n"
           u"  kalvor-judge-cli convert SOURCE_FOLDER DESTINATION_FILE\n"
           u"  kalvor-judge-cli show JUDGEMENT_FILE\n"
           u"  kalvor-judge-cli --help\n";
}

// Adjacent literals join into one before the addition. Line breaks and indents are written by
// hand, and the last line brings its own line end.
std::u16string HelpText() {
    return UsageSynopsis() +
           u"\n"
           u"コマンド:\n"
           u"  convert SOURCE_FOLDER DESTINATION_FILE\n"
           u"      変換元フォルダ SOURCE_FOLDER の titl01.txt、X1.txt、X5.txt、X100.txt を読み、\n"
           u"      X5 と X100 の深度表を深度順にまとめて、液状化判定ﾌｧｲﾙ DESTINATION_FILE を\n"
           u"      書き出します。DESTINATION_FILE のフォルダは存在していなければなりません。\n"
           u"      成功すると書き出したファイルと LAYER・POINT のレコード数を 1 行で表示します。\n"
           u"      失敗すると理由を表示し、変換先ファイルには手を付けません。\n"
           u"  show JUDGEMENT_FILE\n"
           u"      液状化判定ﾌｧｲﾙ JUDGEMENT_FILE の構造（80 バイトのレコード、TITLE・LAYER・\n"
           u"      POINT の位置、件数のバイト）を確かめ、タイトル、層の深度、深度ポイントの\n"
           u"      6 つの値を表にして表示します。\n"
           u"\n"
           u"パスはこの計算機のふつうのパスで指定します。\n"
           u"\n"
           u"終了コード: 0 成功、1 変換または確認の失敗、2 引数の誤り\n";
}

}  // namespace kj::cli
