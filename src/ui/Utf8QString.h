#pragma once
// The core's UTF-8 text as Qt's text, without an intermediate std::string.
#include <QString>

#include <string_view>

namespace velorin::ui {

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace velorin::ui
