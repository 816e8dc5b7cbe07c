#pragma once

#include "sim/parameters.h"

#include <array>
#include <span>
#include <string>

// The air's settings beside the bars: the model (textbook or real ball), the
// ball's kind and the weather. One row declares each: its name (the runner's
// option), its entry in a settings record (26 on, after the bars' 25), its
// range and start, its caption and unit, its words (for a choice), and how it
// sets sim::Parameters. The settings model holds and records them with it,
// the window makes its controls from it, the runner its options.

namespace session {

enum class AirSettingId { air, ball, temperature, pressure, humidity, spinDecay };
inline constexpr int airSettingCount = 6;

struct AirSetting {
    AirSettingId id;
    const char* name; // the runner's option, without "--"
    int recordEntry;  // 26 on
    int min, max, start;
    // The words of a choice, by value (the runner's and the record's); empty
    // for a number.
    std::span<const char* const> words;
    const char* caption; // a source text of the translation
    const char* unit;    // after the number, with its blank; a source text
    void (*set)(sim::Parameters&, int);
};

const std::array<AirSetting, airSettingCount>& airSettingTable();
const AirSetting& airSettingRow(AirSettingId id);
const AirSetting* airSettingNamed(const std::string& name);

// The value a word names in a choice, or -1.
int airSettingWord(const AirSetting& setting, const std::string& word);

} // namespace session
