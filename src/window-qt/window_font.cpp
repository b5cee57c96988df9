#include "window-qt/window_font.h"

#include <QStringList>

namespace kj {

QFont WindowFont() {
    QFont font;
    // Without a Japanese face Qt draws boxes; these are tried in order, then
    // whatever the font configuration offers for Japanese text.
    font.setFamilies(QStringList{"IPAGothic", "IPAPGothic", "Noto Sans CJK JP", "Noto Sans JP",
                                 "TakaoGothic", "VL Gothic", "Droid Sans Japanese"});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kWindowFontPoints);
    return font;
}

}  // namespace kj
