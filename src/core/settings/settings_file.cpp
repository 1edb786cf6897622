#include "core/settings/settings_file.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <type_traits>

#include "core/settings/setup_values.h"

namespace topfland {

void noSuchSettingKey() {}

namespace {

template <typename... Ways>
struct Overloaded : Ways... {
    using Ways::operator()...;
};
// Spelt out for compilers without deduction for aggregates (clang 14).
template <typename... Ways>
Overloaded(Ways...) -> Overloaded<Ways...>;

consteval std::array<const SettingKey*, std::size(kReadOrder)> rowsInReadOrder() {
    std::array<const SettingKey*, std::size(kReadOrder)> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = &settingKey(kReadOrder[i]);
    return rows;
}

constexpr auto kRowsInReadOrder = rowsInReadOrder();

// Every key is read once, and the keys read before the main window exists come first.
consteval bool readOrderCoversTheTable() {
    if (std::size(kReadOrder) != std::size(kSettingKeys))
        return false;
    for (std::size_t i = 0; i < kRowsInReadOrder.size(); ++i) {
        for (std::size_t j = i + 1; j < kRowsInReadOrder.size(); ++j) {
            if (kRowsInReadOrder[i] == kRowsInReadOrder[j])
                return false;
            if (kRowsInReadOrder[i]->readAt == ReadAt::deferred &&
                kRowsInReadOrder[j]->readAt == ReadAt::start)
                return false;
        }
    }
    return true;
}
static_assert(readOrderCoversTheTable());

// Where the values live for one read or write; a key whose place is not given is left out.
struct Places {
    Settings* settings = nullptr;
    WindowPlacement* placement = nullptr;
    std::int16_t* selectedCookbook = nullptr;
};

// Calls use with the row's value where it lives, if that place is given.
template <typename Use>
void withValue(const SettingKey& row, const Places& places, Use use) {
    std::visit(Overloaded{
                   [&](SelectedCookbook) {
                       if (places.selectedCookbook)
                           use(*places.selectedCookbook);
                   },
                   [&](int WindowPlacement::*member) {
                       if (places.placement)
                           use(places.placement->*member);
                   },
                   [&](auto Settings::*member) {
                       if (places.settings)
                           use(places.settings->*member);
                   },
               },
               row.field);
}

// The number at the start of the text; the fallback when it does not start with one.
int numberFrom(const std::string& text, int fallback) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const long value = std::strtol(begin, &end, 10);
    return end == begin ? fallback : static_cast<int>(value);
}

int limited(const SettingKey& row, int value, int fallback) {
    switch (row.limit) {
        case Limit::clamped:
            return std::clamp(value, row.low, row.high);
        case Limit::zeroAboveHigh:
            return value > row.high ? 0 : value;
        case Limit::defaultOutside:
            return value < row.low || value > row.high ? fallback : value;
        case Limit::none:
        case Limit::inDialog:
            break;
    }
    return value;
}

// The value of a row from its stored text, or from its default when the key is missing.
template <typename Value>
Value valueOf(const SettingKey& row, const std::optional<std::string>& stored) {
    std::string text = stored.value_or(std::string(row.fallback));
    if constexpr (std::is_same_v<Value, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<Value, float>) {
        return std::strtof(text.c_str(), nullptr);
    } else {
        const int fallback = numberFrom(std::string(row.fallback), 0);
        // A 16-bit setting keeps the low 16 bits of what was stored, as its field always did.
        return static_cast<Value>(limited(row, numberFrom(text, fallback), fallback));
    }
}

std::string storedText(int value) {
    return std::to_string(value);
}

std::string storedText(float value) {
    return formatDuplicateLimit(value);
}

std::string storedText(const std::string& value) {
    return value;
}

void readKeys(Profile& profile, ReadAt when, const Places& places) {
    for (const SettingKey* row : kRowsInReadOrder) {
        if (row->readAt != when)
            continue;
        withValue(*row, places, [&](auto& value) {
            value = valueOf<std::remove_reference_t<decltype(value)>>(
                *row, profile.read(row->section, row->key, row->bufferSize));
        });
    }
}

}  // namespace

Settings::Settings() {
    for (const SettingKey& row : kSettingKeys) {
        withValue(row, {this}, [&](auto& value) {
            value = valueOf<std::remove_reference_t<decltype(value)>>(row, std::nullopt);
        });
    }
}

int readProfileInt(Profile& profile, const char* section, const char* key, int fallback) {
    const auto text = profile.read(section, key, kNumberBuffer);
    return text ? numberFrom(*text, fallback) : fallback;
}

void readEarlySettings(Profile& profile, Settings& settings) {
    readKeys(profile, ReadAt::start, {&settings});
}

WindowPlacement readWindowPlacement(Profile& profile) {
    WindowPlacement placement;
    readKeys(profile, ReadAt::deferred, {nullptr, &placement});
    return placement;
}

void readSettings(Profile& profile, Settings& settings) {
    readKeys(profile, ReadAt::deferred, {&settings});
}

std::int16_t readSelectedCookbook(Profile& profile) {
    std::int16_t cookbook = 0;
    readKeys(profile, ReadAt::deferred, {nullptr, nullptr, &cookbook});
    return cookbook;
}

void writeSettings(Profile& profile, const Settings& settings, const WindowPlacement& placement,
                   std::int16_t selectedCookbook) {
    // Copies, so that the one walk over the table serves reading and writing alike.
    Settings values = settings;
    WindowPlacement where = placement;
    std::int16_t cookbook = selectedCookbook;
    const Places places{&values, &where, &cookbook};
    for (const SettingKey& row : kSettingKeys) {
        withValue(row, places, [&](const auto& value) {
            profile.write(row.section, row.key, storedText(value));
        });
    }
}

}  // namespace topfland
