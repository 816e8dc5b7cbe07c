#include "session/settings.h"

#include <algorithm>

namespace session {

Settings::Settings() {
    for (const BarSpec& entry : barTable())
        bars_[std::size_t(entry.id)] = entry.created;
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
    for (const BarSpec& entry : barTable()) {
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
        const BarSpec* entry = barOfRecordEntry(n);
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
}

files::SettingValues Settings::record() const {
    files::SettingValues v;
    v[1] = pitch_ ? -1 : 1;
    for (const BarSpec& entry : barTable()) {
        if (entry.recordEntry <= 0) continue;
        const bool shown =
            entry.record == RecordRule::WallCount || entry.record == RecordRule::SetIfPositive
                ? wall_
            : entry.record == RecordRule::Target ? target_
                                                 : true;
        v[entry.recordEntry] = shown ? position(entry.id) : -1;
    }
    return v;
}

sim::Parameters Settings::parameters() const {
    sim::Parameters p;
    for (const BarSpec& entry : barTable())
        p.*entry.field = position(entry.id);
    p.scene = pitch_ ? sim::Scene::Pitch : sim::Scene::Space;
    p.sorfal = wall_;
    p.celpont = target_;
    return p;
}

void Settings::applyLaunch(const sim::Parameters& launch) {
    for (const BarSpec& entry : barTable())
        if (entry.aimMayFree) setPosition(entry.id, launch.*entry.field);
}

void Settings::applyFitted(const sim::Parameters& fitted) {
    for (const BarSpec& entry : barTable())
        if (entry.fitMayFree) setPosition(entry.id, fitted.*entry.field);
}

} // namespace session
