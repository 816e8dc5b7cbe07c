#include "session/settings.h"

#include <algorithm>

namespace session {

namespace {

// Entries 7 to 22 of a settings record: launch, wind, medium and ball.
constexpr BarId recordBars[] = {BarId::x0,     BarId::y0,     BarId::z0,
                                BarId::vx0,    BarId::vy0,    BarId::vz0,
                                BarId::w0x,    BarId::w0y,    BarId::w0z,
                                BarId::vszelx, BarId::vszely, BarId::vszelz,
                                BarId::kozegsuruseg, BarId::labdasuruseg,
                                BarId::sugar,  BarId::kmagnus};

} // namespace

Settings::Settings() {
    for (const BarSpec& entry : barTable())
        bars_[std::size_t(entry.id)] = entry.created;
}

void Settings::setPosition(BarId id, int position) {
    BarRange& bar = bars_[std::size_t(id)];
    bar.position = std::clamp(position, bar.min, std::max(bar.min, bar.max));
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
    // 1. The scene, and with it that scene's defaults.
    applyDefaults(v[1] <= 0 ? Scene::Pitch : Scene::Space);
    // 2. and 3. Time step, refresh period, scale.
    setPosition(BarId::idolepes, v[2]);
    setPosition(BarId::timerido, v[3]);
    setPosition(BarId::leptek, v[4]);
    // 4. and 5. The wall: anything not above 0 means no wall; a shift not
    // above 0 leaves the bar where it is.
    if (v[5] <= 0) {
        wall_ = false;
    } else {
        wall_ = true;
        setPosition(BarId::sorfalszam, v[5]);
    }
    if (v[6] > 0) setPosition(BarId::sorfaleltolas, v[6]);
    // 6. to 8. Launch, wind, medium and ball, entries 7 to 22.
    for (int i = 0; i < 16; ++i)
        setPosition(recordBars[i], v[i + 7]);
    // 9. The target, only in the space scene; the last of the three entries
    // decides the check mark.
    constexpr BarId target[] = {BarId::x0cel, BarId::y0cel, BarId::z0cel};
    for (int i = 0; i < 3; ++i) {
        const int entry = v[23 + i];
        if (pitch_ || entry <= 0) {
            target_ = false;
        } else {
            target_ = true;
            setPosition(target[i], entry);
        }
    }
}

files::SettingValues Settings::record() const {
    files::SettingValues v;
    v[1] = pitch_ ? -1 : 1;
    v[2] = position(BarId::idolepes);
    v[3] = position(BarId::timerido);
    v[4] = position(BarId::leptek);
    v[5] = wall_ ? position(BarId::sorfalszam) : -1;
    v[6] = wall_ ? position(BarId::sorfaleltolas) : -1;
    for (int i = 0; i < 16; ++i)
        v[i + 7] = position(recordBars[i]);
    v[23] = target_ ? position(BarId::x0cel) : -1;
    v[24] = target_ ? position(BarId::y0cel) : -1;
    v[25] = target_ ? position(BarId::z0cel) : -1;
    return v;
}

sim::Parameters Settings::parameters() const {
    sim::Parameters p;
    p.x0 = position(BarId::x0);
    p.y0 = position(BarId::y0);
    p.z0 = position(BarId::z0);
    p.vx0 = position(BarId::vx0);
    p.vy0 = position(BarId::vy0);
    p.vz0 = position(BarId::vz0);
    p.w0x = position(BarId::w0x);
    p.w0y = position(BarId::w0y);
    p.w0z = position(BarId::w0z);
    p.vszelx = position(BarId::vszelx);
    p.vszely = position(BarId::vszely);
    p.vszelz = position(BarId::vszelz);
    p.kozegsuruseg = position(BarId::kozegsuruseg);
    p.labdasuruseg = position(BarId::labdasuruseg);
    p.sugar = position(BarId::sugar);
    p.kmagnus = position(BarId::kmagnus);
    p.idolepes = position(BarId::idolepes);
    p.timerido = position(BarId::timerido);
    p.leptek = position(BarId::leptek);
    p.x0cel = position(BarId::x0cel);
    p.y0cel = position(BarId::y0cel);
    p.z0cel = position(BarId::z0cel);
    p.sorfalszam = position(BarId::sorfalszam);
    p.sorfaleltolas = position(BarId::sorfaleltolas);
    p.Xalfa = position(BarId::Xalfa);
    p.Zbeta = position(BarId::Zbeta);
    p.nagyitas = position(BarId::nagyitas);
    p.focipalya = pitch_;
    p.befoglalokocka = !pitch_;
    p.sorfal = wall_;
    p.celpont = target_;
    return p;
}

void Settings::applyLaunch(const sim::Parameters& launch) {
    setPosition(BarId::vx0, launch.vx0);
    setPosition(BarId::vy0, launch.vy0);
    setPosition(BarId::vz0, launch.vz0);
    setPosition(BarId::w0x, launch.w0x);
    setPosition(BarId::w0y, launch.w0y);
    setPosition(BarId::w0z, launch.w0z);
}

} // namespace session
