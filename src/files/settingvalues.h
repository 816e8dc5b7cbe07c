#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace files {

// The settings record: 25 signed 32-bit integers numbered 1 to 25, one per line
// of the settings file. An example or a loaded file fills it and the window
// applies it. Entries are numbered from 1 here as in the file, so values[1] is
// the display mode and values[25] the target's z bar.
//
// After them a record may hold up to `extraCapacity` further entries (26 on:
// the air's model, the ball and the weather). A file saved without them has
// none, and a reader that knows only the 25 stops before them.
struct SettingValues {
    static constexpr int count = 25;
    static constexpr int extraCapacity = 6;

    std::array<std::int32_t, count> entries{};        // entries[n - 1] is entry n
    std::array<std::int32_t, extraCapacity> extras{}; // extras[i] is entry 26 + i
    int extraCount = 0;                               // how many extras the record holds

    std::int32_t& operator[](int n) { return entries.at(static_cast<std::size_t>(n - 1)); }
    std::int32_t operator[](int n) const { return entries.at(static_cast<std::size_t>(n - 1)); }

    bool operator==(const SettingValues&) const = default;
};

} // namespace files
