#pragma once

#include "files/settingvalues.h"
#include "session/airsettings.h"
#include "session/bars.h"
#include "sim/parameters.h"

#include <array>

namespace session {

// The user's settings: every bar's range and position and the scene's check
// marks. It is the one place that holds them: the window's bars, typed values
// and value labels are views of it, the runner applies records to it, and
// both build the parameters of a flight from it. Setting a bar clamps it into
// its range, as the window's scroll bars do, so a settings record or an
// example applied here lands where the window puts it.
class Settings {
  public:
    // As the window starts: the bars as made, on the pitch.
    Settings();

    int position(BarId id) const { return bars_[std::size_t(id)].position; }
    const BarRange& range(BarId id) const { return bars_[std::size_t(id)]; }
    // Clamped into the bar's range; true when the position really changed.
    bool setPosition(BarId id, int position);

    // The air's settings (session/airsettings.h), clamped into their ranges;
    // true when the value really changed. Choosing a ball, or the real ball's
    // air, moves the ball's radius and density bars to the kind's.
    int air(AirSettingId id) const { return air_[std::size_t(id)]; }
    bool setAir(AirSettingId id, int value);

    // "Alapértékek visszaállítása" in `scene`: the scene's defaults, the wall off.
    void applyDefaults(Scene scene);
    // A settings record (a loaded file or an example) applied as the window
    // applies it: the scene with its defaults, then every bar by its row's
    // rule, then the air's settings the record holds (one without them, as
    // saved before they existed, leaves them as they are).
    void applyRecord(const files::SettingValues& values);
    // The record of the current settings, as a settings file saves it: the
    // air's settings after the 25 entries, unless they are all at their start
    // (a textbook file stays the file it always was).
    files::SettingValues record() const;

    // What the physics and the drawing read.
    sim::Parameters parameters() const;
    // The bars that the aim search may free set to those of `launch` (clamped).
    void applyLaunch(const sim::Parameters& launch);
    // The bars that the fit may free set to those of `fitted` (clamped).
    void applyFitted(const sim::Parameters& fitted);

    Scene scene() const { return pitch_ ? Scene::Pitch : Scene::Space; }
    bool pitch() const { return pitch_; }
    bool wall() const { return wall_; }
    bool target() const { return target_; }
    // "Sorfal" and "Célpont" turned on or off by their menu items.
    void setWall(bool on) { wall_ = on; }
    void setTarget(bool on) { target_ = on; }

    bool operator==(const Settings&) const = default;

  private:
    std::array<BarRange, barIdCount> bars_{};
    std::array<int, airSettingCount> air_{};
    bool pitch_ = true;   // "Focipálya és kapu", else "Térben"
    bool wall_ = false;   // "Sorfal"
    bool target_ = false; // "Célpont"
};

} // namespace session
