#pragma once

// The window is laid out in twips; 15 twips make one logical pixel (96 dots per inch).

#include <QRect>
#include <QString>
#include <QWidget>
#include <string>

#include "form/form_layout.h"

namespace kj {

inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}

// A control's place inside its container, given in twips.
inline QRect TwipsRect(const form::TwipsPlace& place) {
    return QRect(TwipsToPixels(place.left), TwipsToPixels(place.top), TwipsToPixels(place.width),
                 TwipsToPixels(place.height));
}

// Names a control, for the program and, when `accessible_name` is given,
// for a screen reader, and puts it in its place inside its container, as a
// layout table says.
template <class Widget>
Widget* PlaceControl(Widget* widget, const char* name, const form::TwipsPlace& place,
                     const std::u16string& accessible_name,
                     const std::u16string& description = {}) {
    widget->setObjectName(name);
    if (!accessible_name.empty()) {
        widget->setAccessibleName(QString::fromStdU16String(accessible_name));
    }
    widget->setAccessibleDescription(QString::fromStdU16String(description));
    widget->setGeometry(TwipsRect(place));
    return widget;
}

}  // namespace kj
