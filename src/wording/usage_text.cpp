/*
 * Holds the usage and help texts as constants and joins them by command name. The constants come
 * in two sets, a one-line synopsis and a detailed block for each command, with the options and
 * exit codes kept apart. UsageSynopsis picks from the first set; HelpText puts the synopsis before
 * the detailed block and ends with the exit codes. A name that matches no command gets the text
 * for the whole program. The window program's help is a separate text that shares none of these
 * pieces.
 */
#include "wording/usage_text.h"

namespace kj {
namespace {

// Each synopsis ends with its own line break, so that several can be joined under one heading
// without separators.
constexpr char16_t kConvertUsage[] = u"  kalvor-judge-cli convert SOURCE_FOLDER DESTINATION_FILE\n";
constexpr char16_t kConvertAllUsage[] =
    u"  kalvor-judge-cli convert-all [-j N] PARENT_FOLDER DESTINATION_FOLDER\n";
constexpr char16_t kShowUsage[] =
    u"  kalvor-judge-cli show [--csv [-o OUT.csv] | --html [-o OUT.html]] JUDGEMENT_FILE\n";

// This block and the two after it repeat the command's synopsis as their first line, because the
// full help lists them one after another, where that line serves as the heading. A change to a
// command's arguments therefore has to be made in both constants. The lines are broken by hand,
// and their indentation is part of the text.
constexpr char16_t kConvertHelp[] =
    u"  convert SOURCE_FOLDER DESTINATION_FILE\n"
    u"      変換元フォルダ SOURCE_FOLDER の titl01.txt、X1.txt、X5.txt、X100.txt を読み、\n"
    u"      X5 と X100 の深度表を深度順にまとめて、液状化判定ﾌｧｲﾙ DESTINATION_FILE を\n"
    u"      書き出します。DESTINATION_FILE のフォルダは存在していなければなりません。\n"
    u"      成功すると書き出したファイルと LAYER・POINT のレコード数を 1 行で表示し、\n"
    u"      深度の並びや書き方に確認の要る所（前より浅い、前と同じ、空欄、数値でない、\n"
    u"      負の深度）、整数部が欄に入りきらなかった値、先頭 50 件に切り詰めた部分の\n"
    u"      元の件数、見つからなかった変換元ファイルがあれば、続く行で示します。\n"
    u"      失敗すると理由を表示し、変換先ファイルには手を付けません（書き出した後で\n"
    u"      結果の行を標準出力に書けなかったときは、書き出したファイルが残ります）。\n"
    u"      読み取り専用のファイルは上書きしません。\n"
    u"      --force    変換先に液状化判定ﾌｧｲﾙでないファイルがあっても上書きします。\n"
    u"      --strict   深度に確認の要る所や整数部が欄に入りきらない値があれば、失敗として\n"
    u"                 何も書き出さず、理由を標準エラー出力に示します。\n";

constexpr char16_t kConvertAllHelp[] =
    u"  convert-all [-j N] PARENT_FOLDER DESTINATION_FOLDER\n"
    u"      PARENT_FOLDER のすぐ下のフォルダのうち変換元ファイル（titl01.txt、X1.txt、\n"
    u"      X5.txt、X100.txt のいずれか）のあるものをすべて変換し、それぞれを\n"
    u"      DESTINATION_FOLDER の中の <フォルダ名>.dat に書き出します。DESTINATION_FOLDER が\n"
    u"      なければ作ります。フォルダ名の順に 1 フォルダ 1 行で結果を表示し、失敗した\n"
    u"      フォルダがあっても残りを続け、最後に件数をまとめて表示します。\n"
    u"      変換先が重なる（名前が大文字と小文字だけ違うフォルダがある、変換先が\n"
    u"      変換元ファイルや変換するフォルダである）ときは、何も書き出さずに終わります。\n"
    u"      Windows のファイル名に使えない変換先（CON.dat、x:y.dat など）のフォルダは、\n"
    u"      どのシステムでも変換せずに失敗とします。\n"
    u"      -j N       同時に行う変換の数（既定ではプロセッサの数）。\n"
    u"      --force    変換先に液状化判定ﾌｧｲﾙでないファイルがあっても上書きします\n"
    u"                 （ないときは、そのようなファイルがあれば何も書き出しません）。\n"
    u"      --strict   深度に確認の要る所や整数部が欄に入りきらない値のあるフォルダは、\n"
    u"                 失敗として書き出さず、その行に理由を示します。\n";

constexpr char16_t kShowHelp[] =
    u"  show [--csv [-o OUT.csv] | --html [-o OUT.html]] JUDGEMENT_FILE\n"
    u"      液状化判定ﾌｧｲﾙ JUDGEMENT_FILE の構造（80 バイトのレコード、TITLE・LAYER・\n"
    u"      POINT の位置、件数のバイト）を確かめ、タイトル、層の深度、深度ポイントの\n"
    u"      6 つの値を表にして表示します。LAYER と POINT の深度に確認の要る所（前より\n"
    u"      浅い、前と同じ、空欄、数値でない、負の深度）があれば、表の後に示します\n"
    u"      （--csv と --html では標準エラー出力に示し、HTML では該当する行と点に印を\n"
    u"      付けます）。\n"
    u"      --csv      表の代わりに、表計算ソフトで開ける CSV（UTF-8、BOM 付き、\n"
    u"                 改行 CRLF）を書き出します。数値は先頭の 0 を除いて書きます。\n"
    u"      --html     表の代わりに、深度分布の図と表を載せた HTML の報告（UTF-8、\n"
    u"                 1 ファイルで完結し、A4 で印刷できる）を書き出します。\n"
    u"      -o OUT     CSV または HTML を標準出力ではなくファイル OUT に書き出します。\n"
    u"                 書き出しは全部か、まったくしないかのどちらかです。OUT が表示する\n"
    u"                 液状化判定ﾌｧｲﾙそのものなら書き込まず、show が書き出した CSV や HTML\n"
    u"                 でも空でもないファイルがあれば上書きしません。\n"
    u"      --force    -o の OUT に、show が書き出したのではないファイルがあっても上書き\n"
    u"                 します（表示する液状化判定ﾌｧｲﾙそのものには書き込みません）。\n";

// Shown only in the help for the whole program; the help of a single command leaves these out.
constexpr char16_t kProgramOptions[] =
    u"  --utf8     出力を UTF-8 で書き出します。Windows では既定で、ファイルやパイプへの\n"
    u"             出力もコンソールのコード ページ（日本語版では 932）で書きます。\n"
    u"  --version  版を表示します。\n"
    u"  --help、/? この説明を表示します。\n";

// Closes every text that HelpText returns, so a new exit code needs describing only here.
constexpr char16_t kExitCodes[] =
    u"終了コード: 0 成功、1 変換または確認の失敗（convert-all では一つでも失敗）、2 引数の誤り\n";

// Returns a std::u16string rather than a literal so that callers can go on appending constants
// with +, which two plain arrays would not allow.
std::u16string Usage(const char16_t* lines) {
    return std::u16string(u"使い方:\n") + lines;
}

}  // namespace

std::u16string UsageSynopsis(const std::string& command) {
    if (command == "convert") return Usage(kConvertUsage);
    if (command == "convert-all") return Usage(kConvertAllUsage);
    if (command == "show") return Usage(kShowUsage);
    // Reached for "" and for any name not matched exactly, such as "Show", since the comparison
    // heeds case. Only the first synopsis goes through Usage, so the heading appears once.
    return Usage(kConvertUsage) + kConvertAllUsage + kShowUsage +
           u"  kalvor-judge-cli [COMMAND] --help\n"
           u"  kalvor-judge-cli --version\n";
}

std::u16string HelpText(const std::string& command) {
    // For "convert" the result is the heading, the synopsis, an empty line, the detailed block, an
    // empty line and the exit codes; the other two commands follow the same pattern.
    if (command == "convert")
        return Usage(kConvertUsage) + u"\n" + kConvertHelp + u"\n" + kExitCodes;
    if (command == "convert-all") {
        return Usage(kConvertAllUsage) + u"\n" + kConvertAllHelp + u"\n" + kExitCodes;
    }
    if (command == "show") return Usage(kShowUsage) + u"\n" + kShowHelp + u"\n" + kExitCodes;
    // Passes "" rather than `command`, relying on the fallback there to list all the synopses.
    return UsageSynopsis("") + u"\nコマンド:\n" + kConvertHelp + kConvertAllHelp + kShowHelp +
           u"\nオプション:\n" + kProgramOptions +
           u"\n"
           u"コマンドごとの説明は kalvor-judge-cli COMMAND --help で表示します。\n"
           u"パスはこの計算機のふつうのパスで指定します。\n"
           u"\n" +
           kExitCodes;
}

std::u16string WindowHelpText() {
    // Adjacent literals join with nothing between them, so a paragraph goes on across source lines
    // until a \n; adding one inside a paragraph would break it at a fixed place.
    return u"使い方:\n"
           u"  kalvor-judge [FOLDER]\n"
           u"  kalvor-judge --version\n"
           u"  kalvor-judge --help\n"
           u"\n"
           u"液状化判定ﾌｧｲﾙを書き出すウィンドウを開きます。左で変換元フォルダを、右で変換先"
           u"フォルダを選び、変換先ファイル名の欄でフォルダの後にファイル名を入力して「実行」を"
           u"押すと、変換元フォルダの titl01.txt、X1.txt、X5.txt、X100.txt から書き出します。"
           u"FOLDER を指定すると、そのフォルダを変換元フォルダに選び、変換先の一覧にも表示して"
           u"開きます。指定しないときは、最後に正常に終了した変換のフォルダで開きます。\n"
           u"\n"
           u"オプション:\n"
           u"  --version  版を表示します。\n"
           u"  --help、/? この説明を表示します。\n"
           u"\n"
           u"ウィンドウを開かずに変換するには kalvor-judge-cli を使います（説明は "
           u"kalvor-judge-cli --help で表示します）。\n";
}

}  // namespace kj
