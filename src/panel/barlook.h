#pragma once

class QScrollBar;

namespace panel {

// A bar whose thumb stands out from its track: a small dark thumb on a light
// track with a dark outline, the same whatever colours the desktop uses (light
// or dark). The thumb is as short as it can be grasped, so that a pixel of
// the track stands for as few positions as the bar allows.
void giveClearThumb(QScrollBar* bar);

} // namespace panel
