#include "core/settings/setup_values.h"

#include <algorithm>
#include <cstdlib>

#include "core/common/decimal_text.h"
#include "core/settings/settings_table.h"

namespace topfland {

int leadingInteger(const std::string& text) {
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

int dialogFontSizeFrom(const std::string& text) {
    constexpr const SettingKey& fontSize = settingKey("WINDOWS", "DLGSIZE");
    return std::clamp(leadingInteger(text), fontSize.low, fontSize.high);
}

// Clamped before the cast, so "40000" gives 32767 instead of wrapping to a negative number.
std::int16_t minRowsFrom(const std::string& text) {
    return static_cast<std::int16_t>(std::clamp(leadingInteger(text), INT16_MIN, INT16_MAX));
}

float duplicateLimitFrom(const std::string& text) {
    constexpr const SettingKey& limit = settingKey("IMPORT", "VERGLEICHSFAKTUR");
    // A German decimal comma, or a point.
    std::string number = text;
    std::replace(number.begin(), number.end(), ',', '.');
    const float value = std::strtof(number.c_str(), nullptr);
    if (!(value >= static_cast<float>(limit.low)))  // also catches a text that is no number
        return static_cast<float>(limit.low);
    return std::min(value, static_cast<float>(limit.high));
}

std::string formatDuplicateLimit(float limit) {
    // "1.000" would read as a thousand: a decimal comma, and no zeros behind the last digit.
    return decimalText(static_cast<double>(limit), 3);
}

}  // namespace topfland
