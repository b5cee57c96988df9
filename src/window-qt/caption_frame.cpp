#include "window-qt/caption_frame.h"

#include <qdrawutil.h>

#include <QPainter>

namespace kj {
namespace {

// The caption begins a little way in from the left border, with a gap of
// background on either side that breaks the border line.
constexpr int kCaptionLeft = 6;
constexpr int kCaptionGap = 2;

}  // namespace

CaptionFrame::CaptionFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

int CaptionFrame::BorderTop() const {
    return fontMetrics().height() / 2;
}

void CaptionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // An etched border: a shadow line with a light line inside it.
    const QRect border = rect().adjusted(0, BorderTop(), 0, 0);
    qDrawShadeRect(&painter, border, palette(), true, 1);
    if (title().isEmpty()) return;
    const QFontMetrics metrics = fontMetrics();
    const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionGap,
                        metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, title());
}

}  // namespace kj
