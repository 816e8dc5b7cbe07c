#pragma once

#include "files/settingvalues.h"
#include "session/bars.h"
#include "sim/parameters.h"

#include <array>

namespace session {

// The user's settings as the window's controls hold them, without the window:
// every bar's range and position and the scene's check marks. Setting a bar
// clamps it into its range, as the window's scroll bars do, so a settings
// record or an example applied here lands where the window puts it.
class Settings {
  public:
    // As the window starts: the bars as made, on the pitch.
    Settings();

    int position(BarId id) const { return bars_[std::size_t(id)].position; }
    const BarRange& range(BarId id) const { return bars_[std::size_t(id)]; }
    // Clamped into the bar's range.
    void setPosition(BarId id, int position);

    // "Alapértékek visszaállítása" in `scene`: the scene's defaults, the wall off.
    void applyDefaults(Scene scene);
    // A settings record (a loaded file or an example) applied as the window
    // applies it: the scene with its defaults, then every bar in turn.
    void applyRecord(const files::SettingValues& values);
    // The record of the current settings, as a settings file saves it.
    files::SettingValues record() const;

    // What the physics and the drawing read.
    sim::Parameters parameters() const;
    // The launch velocity and spin bars set to those of `launch` (clamped).
    void applyLaunch(const sim::Parameters& launch);

    bool pitch() const { return pitch_; }

  private:
    std::array<BarRange, barIdCount> bars_{};
    bool pitch_ = true;   // "Focipálya és kapu", else "Térben"
    bool wall_ = false;   // "Sorfal"
    bool target_ = false; // "Célpont"
};

} // namespace session
