// Helpers for the NUL-terminated Windows-1252 texts that live in fixed-size fields.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace topfland {

// The text of a fixed field up to its NUL, never reading past the field.
template <std::size_t N>
std::string_view fieldText(const char (&field)[N]) {
    const void* end = std::memchr(field, 0, N);
    return {field, end ? static_cast<std::size_t>(static_cast<const char*>(end) - field) : N};
}

// Copies text into a fixed field, cut to the field and always NUL-terminated.
template <std::size_t N>
void setFieldText(char (&field)[N], std::string_view text) {
    const std::size_t length = text.size() < N - 1 ? text.size() : N - 1;
    if (length > 0)
        std::memcpy(field, text.data(), length);
    std::memset(field + length, 0, N - length);
}

// Length of a NUL-terminated text in a buffer of known size; the size when no NUL is found.
inline std::size_t boundedLength(const char* text, std::size_t capacity) {
    const void* end = std::memchr(text, 0, capacity);
    return end ? static_cast<std::size_t>(static_cast<const char*>(end) - text) : capacity;
}

}  // namespace topfland
