#include "session/settings.h"

#include "sim/realball.h"

#include <algorithm>
#include <cmath>

namespace session {

Settings::Settings() {
    for (const BarRow& entry : barTable())
        bars_[std::size_t(entry.id)] = entry.created;
    for (const AirSetting& setting : airSettingTable())
        air_[std::size_t(setting.id)] = setting.start;
}

bool Settings::setAir(AirSettingId id, int value) {
    const AirSetting& setting = airSettingRow(id);
    int& held = air_[std::size_t(id)];
    const int old = held;
    held = std::clamp(value, setting.min, setting.max);
    const bool realBall = air(AirSettingId::air) == 1;
    if ((id == AirSettingId::ball || id == AirSettingId::air) && realBall && held != old) {
        // The bars show the kind's radius and density (the real model flies
        // the kind's own).
        const sim::BallKind& kind = sim::ballKind(sim::BallType(air(AirSettingId::ball)));
        setPosition(BarId::sugar, int(std::lround(kind.radius * 100)));
        setPosition(BarId::labdasuruseg, int(std::lround(sim::ballDensity(kind))));
    }
    return held != old;
}

bool Settings::setPosition(BarId id, int position) {
    BarRange& bar = bars_[std::size_t(id)];
    const int old = bar.position;
    bar.position = std::clamp(position, bar.min, std::max(bar.min, bar.max));
    return bar.position != old;
}

void Settings::applyDefaults(Scene scene) {
    // The space defaults come first on the pitch too; only the pitch's own
    // differences follow, so a bar ends on the scene's position.
    for (const BarRow& entry : barTable()) {
        const BarRange& to = scene == Scene::Pitch ? entry.pitch : entry.space;
        if (to.keep) continue;
        BarRange& bar = bars_[std::size_t(entry.id)];
        bar.min = to.min;
        bar.max = to.max;
        bar.largeChange = to.largeChange;
        setPosition(entry.id, to.position);
    }
    pitch_ = scene == Scene::Pitch;
    wall_ = false;
    if (pitch_) target_ = false;
}

void Settings::applyRecord(const files::SettingValues& v) {
    // Entry 1: the scene, and with it that scene's defaults.
    applyDefaults(v[1] <= 0 ? Scene::Pitch : Scene::Space);
    // Entries 2 to 25, each by its bar's rule.
    for (int n = 2; n <= files::SettingValues::count; ++n) {
        const BarRow* entry = barOfRecordEntry(n);
        if (!entry) continue;
        const int value = v[n];
        switch (entry->record) {
        case RecordRule::None:
            break;
        case RecordRule::Set:
            setPosition(entry->id, value);
            break;
        case RecordRule::WallCount:
            wall_ = value > 0;
            if (wall_) setPosition(entry->id, value);
            break;
        case RecordRule::SetIfPositive:
            if (value > 0) setPosition(entry->id, value);
            break;
        case RecordRule::Target:
            // Only in the space scene; the last of the three entries decides the mark.
            target_ = !pitch_ && value > 0;
            if (target_) setPosition(entry->id, value);
            break;
        }
    }
    // Entries 26 on: the air's settings the record holds. The record's own
    // radius and density stand: the bars do not follow the kind here.
    for (const AirSetting& setting : airSettingTable()) {
        const int i = setting.recordEntry - files::SettingValues::count - 1;
        if (i >= 0 && i < v.extraCount)
            air_[std::size_t(setting.id)] =
                std::clamp(v.extras[std::size_t(i)], setting.min, setting.max);
    }
}

files::SettingValues Settings::record() const {
    files::SettingValues v;
    v[1] = pitch_ ? -1 : 1;
    for (const BarRow& entry : barTable()) {
        if (entry.recordEntry <= 0) continue;
        const bool shown =
            entry.record == RecordRule::WallCount || entry.record == RecordRule::SetIfPositive
                ? wall_
            : entry.record == RecordRule::Target ? target_
                                                 : true;
        v[entry.recordEntry] = shown ? position(entry.id) : -1;
    }
    bool started = true;
    for (const AirSetting& setting : airSettingTable())
        started = started && air(setting.id) == setting.start;
    if (!started) {
        for (const AirSetting& setting : airSettingTable()) {
            const int i = setting.recordEntry - files::SettingValues::count - 1;
            v.extras[std::size_t(i)] = air(setting.id);
            v.extraCount = std::max(v.extraCount, i + 1);
        }
    }
    return v;
}

sim::Parameters Settings::parameters() const {
    sim::Parameters p;
    for (const BarRow& entry : barTable())
        p.*entry.field = position(entry.id);
    p.scene = pitch_ ? sim::Scene::Pitch : sim::Scene::Space;
    p.sorfal = wall_;
    p.celpont = target_;
    for (const AirSetting& setting : airSettingTable())
        setting.set(p, air(setting.id));
    return p;
}

void Settings::applyLaunch(const sim::Parameters& launch) {
    for (const BarRow& entry : barTable())
        if (entry.aimMayFree) setPosition(entry.id, launch.*entry.field);
}

void Settings::applyFitted(const sim::Parameters& fitted) {
    for (const BarRow& entry : barTable())
        if (entry.fitMayFree) setPosition(entry.id, fitted.*entry.field);
}

} // namespace session
