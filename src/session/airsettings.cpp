#include "session/airsettings.h"

#include "sim/realball.h"

// Marks a source text of the window's translation; the text itself stays.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace session {

namespace {

constexpr const char* airWords[] = {"textbook", "real"};
constexpr const char* onOffWords[] = {"off", "on"};
// The kinds' runner names, in the order of sim::BallType, as sim declares them.
std::array<const char*, sim::ballTypeCount> ballNames() {
    std::array<const char*, sim::ballTypeCount> words{};
    for (const sim::BallKind& kind : sim::ballKinds())
        words[std::size_t(kind.type)] = kind.name;
    return words;
}

using P = sim::Parameters;

std::array<AirSetting, airSettingCount> makeTable() {
    static const std::array<const char*, sim::ballTypeCount> ballWords = ballNames();
    // clang-format off
    return {{
    {AirSettingId::air, "air", 26, 0, 1, 0, airWords,
     QT_TRANSLATE_NOOP("panel::TForm1", "Légellenállás"), "",
     [](P& p, int v) { p.air = v == 1 ? sim::AirModel::Real : sim::AirModel::Textbook; }},
    {AirSettingId::ball, "ball", 27, 0, sim::ballTypeCount - 1, 0, ballWords,
     QT_TRANSLATE_NOOP("panel::TForm1", "Labda fajtája"), "",
     [](P& p, int v) { p.ball = sim::BallType(v); }},
    {AirSettingId::temperature, "temperature", 28, -30, 50, 15, {},
     QT_TRANSLATE_NOOP("panel::TForm1", "Hőmérséklet"), QT_TRANSLATE_NOOP("panel::TForm1", " °C"),
     [](P& p, int v) { p.temperature = v; }},
    {AirSettingId::pressure, "pressure", 29, 500, 1100, 1013, {},
     QT_TRANSLATE_NOOP("panel::TForm1", "Légnyomás"), QT_TRANSLATE_NOOP("panel::TForm1", " hPa"),
     [](P& p, int v) { p.pressure = v; }},
    {AirSettingId::humidity, "humidity", 30, 0, 100, 0, {},
     QT_TRANSLATE_NOOP("panel::TForm1", "Páratartalom"), QT_TRANSLATE_NOOP("panel::TForm1", " %"),
     [](P& p, int v) { p.humidity = v; }},
    {AirSettingId::spinDecay, "spin-decay", 31, 0, 1, 1, onOffWords,
     QT_TRANSLATE_NOOP("panel::TForm1", "Pörgés lassulása"), "",
     [](P& p, int v) { p.spinDecay = v == 1; }},
}};
    // clang-format on
}

const std::array<AirSetting, airSettingCount>& airTable() {
    static const std::array<AirSetting, airSettingCount> rows = makeTable();
    return rows;
}

} // namespace

const std::array<AirSetting, airSettingCount>& airSettingTable() {
    return airTable();
}

const AirSetting& airSettingRow(AirSettingId id) {
    return airTable()[std::size_t(id)];
}

const AirSetting* airSettingNamed(const std::string& name) {
    for (const AirSetting& setting : airTable())
        if (name == setting.name) return &setting;
    return nullptr;
}

int airSettingWord(const AirSetting& setting, const std::string& word) {
    for (std::size_t i = 0; i < setting.words.size(); ++i)
        if (word == setting.words[i]) return int(i);
    return -1;
}

} // namespace session
