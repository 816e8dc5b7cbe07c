#include "session/examples.h"

#include <array>

namespace session {

namespace {

// Entries 1..25 of the settings record (see files::SettingValues).
using Record = std::array<int, 25>;

constexpr Record foci1 = {-1,  25,  1,  100, 5,  10,  210, 280, 200, 38, 90, 60, 100,
                          100, 115, 50, 50,  50, 129, 75,  11,  5,   -1, -1, -1};
constexpr Record foci2 = {-1,  25, 1,  100, 7,  9,   220, 332, 200, 52, 80, 54, 100,
                          100, 75, 50, 50,  50, 129, 75,  11,  5,   -1, -1, -1};
constexpr Record foci3 = {-1,  25, 1,  100, -1, -1,  40, 400, 200, 78, 44, 67, 100,
                          100, 84, 50, 50,  50, 129, 75, 11,  5,   -1, -1, -1};
constexpr Record terben1 = {1,  25,  1,  100, -1, -1,  400, 400, 400, 50, 50, 40, 130,
                            70, 100, 50, 50,  50, 130, 100, 15,  10,  -1, -1, -1};
constexpr Record terben2 = {1,   25,  1,  20, -1, -1,  0,   0,  0,  60, 60, 50, 64,
                            136, 100, 50, 50, 50, 130, 100, 35, 10, -1, -1, -1};
constexpr Record terben3 = {1,   25,  1,  50, -1, -1,  200, 200, 0,  50, 80, 80, 60,
                            100, 200, 50, 50, 50, 130, 100, 35,  10, -1, -1, -1};

files::SettingValues toSettingValues(const Record& record) {
    files::SettingValues values;
    for (int n = 1; n <= files::SettingValues::count; ++n)
        values[n] = record[std::size_t(n - 1)];
    return values;
}

} // namespace

const std::vector<Example>& examples() {
    static const std::vector<Example> all = {
        {"Foci 1", toSettingValues(foci1)},     {"Foci 2", toSettingValues(foci2)},
        {"Foci 3", toSettingValues(foci3)},     {"Térben1", toSettingValues(terben1)},
        {"Térben 2", toSettingValues(terben2)}, {"Térben 3", toSettingValues(terben3)},
    };
    return all;
}

const Example* exampleNamed(const std::string& caption) {
    for (const Example& example : examples())
        if (caption == example.caption) return &example;
    return nullptr;
}

} // namespace session
