#pragma once

class QCoreApplication;

namespace kj {

// Qt's own texts, the buttons of the message boxes among them, in Japanese as
// a Japanese desktop shows them ("はい(Y)", "いいえ(N)"), whatever the
// user's language. False, with Qt's English texts left, when Qt's Japanese
// translation is not installed.
bool InstallJapaneseTranslation(QCoreApplication& application);

}  // namespace kj
