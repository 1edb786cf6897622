#include "core/settings/setup_values.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace topfland {

int leadingInteger(const std::string& text) {
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

int dialogFontSizeFrom(const std::string& text) {
    return std::clamp(leadingInteger(text), 8, 12);
}

std::int16_t minRowsFrom(const std::string& text) {
    return static_cast<std::int16_t>(std::clamp(leadingInteger(text), INT16_MIN, INT16_MAX));
}

float duplicateLimitFrom(const std::string& text) {
    const float value = std::strtof(text.c_str(), nullptr);
    if (!(value >= 0.0f))  // also catches a text that is no number at all
        return 0.0f;
    return std::min(value, 10.0f);
}

std::string formatDuplicateLimit(float limit) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(limit));
    return text;
}

}  // namespace topfland
