#pragma once

namespace view {

// The view: two angles, the zoom and the image centre.
struct ViewState {
    double alfa = 0; // tilt, Xalfa x pi / 180
    double beta = 0; // azimuth, (90 - Zbeta) x pi / 180
    double zoom = 1; // nagyitas / 10
    int cx = 0;      // image width div 2
    int cy = 0;      // image height div 2
};

} // namespace view
