// The kept flights' colours and the comparison flights' colours for a whole
// class: every pair stays apart for normal vision and for the common
// colour-vision deficiencies, deuteranopia and protanopia, as simulated by
// Machado, Oliveira and Fernandes (2009) at full severity, measured in
// CIEDE2000 colour difference.
#include "mappicture/mappicture.h"
#include "view/colors.h"
#include "view/comparisoncurves.h"
#include "view/measuredcrosses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
struct Lab {
    double L, a, b;
};

constexpr Matrix normal = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix protanopia = {{{0.152286, 1.052583, -0.204868},
                                {0.114503, 0.786281, 0.099216},
                                {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix deuteranopia = {{{0.367322, 0.860646, -0.227968},
                                  {0.280085, 0.672501, 0.047413},
                                  {-0.011820, 0.042940, 0.968881}}};

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The colour as seen through `vision`, in CIE L*a*b* (D65).
Lab seen(view::Color colour, const Matrix& vision) {
    const double in[3] = {linear(colour.r), linear(colour.g), linear(colour.b)};
    double rgb[3];
    for (int i = 0; i < 3; ++i)
        rgb[i] = std::clamp(vision[i][0] * in[0] + vision[i][1] * in[1] + vision[i][2] * in[2], 0.0,
                            1.0);
    const double X = 0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2];
    const double Y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double Z = 0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2];
    const auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    const double fx = f(X / 0.95047), fy = f(Y), fz = f(Z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}
double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// CIEDE2000 (Sharma, Wu and Dalal 2005).
double deltaE2000(Lab p, Lab q) {
    const double C1 = std::hypot(p.a, p.b), C2 = std::hypot(q.a, q.b);
    const double Cbar7 = std::pow((C1 + C2) / 2, 7);
    const double G = 0.5 * (1 - std::sqrt(Cbar7 / (Cbar7 + std::pow(25.0, 7))));
    const double a1 = (1 + G) * p.a, a2 = (1 + G) * q.a;
    const double C1p = std::hypot(a1, p.b), C2p = std::hypot(a2, q.b);
    const auto hue = [](double b, double a) {
        const double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
    double dh = 0;
    if (C1p * C2p != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dL = q.L - p.L, dC = C2p - C1p;
    const double dH = 2 * std::sqrt(C1p * C2p) * std::sin(radians(dh / 2));
    const double Lbar = (p.L + q.L) / 2, Cbar = (C1p + C2p) / 2;
    double hbar = h1 + h2;
    if (C1p * C2p != 0)
        hbar = std::abs(h1 - h2) <= 180 ? (h1 + h2) / 2
               : h1 + h2 < 360          ? (h1 + h2 + 360) / 2
                                        : (h1 + h2 - 360) / 2;
    const double T = 1 - 0.17 * std::cos(radians(hbar - 30)) + 0.24 * std::cos(radians(2 * hbar)) +
                     0.32 * std::cos(radians(3 * hbar + 6)) -
                     0.20 * std::cos(radians(4 * hbar - 63));
    const double dTheta = 30 * std::exp(-std::pow((hbar - 275) / 25, 2));
    const double Cbar7p = std::pow(Cbar, 7);
    const double RC = 2 * std::sqrt(Cbar7p / (Cbar7p + std::pow(25.0, 7)));
    const double SL = 1 + 0.015 * std::pow(Lbar - 50, 2) / std::sqrt(20 + std::pow(Lbar - 50, 2));
    const double SC = 1 + 0.045 * Cbar, SH = 1 + 0.015 * Cbar * T;
    const double RT = -std::sin(radians(2 * dTheta)) * RC;
    return std::sqrt(std::pow(dL / SL, 2) + std::pow(dC / SC, 2) + std::pow(dH / SH, 2) +
                     RT * (dC / SC) * (dH / SH));
}

TEST(Palette, TheDifferenceFormulaGivesThePublishedValues) {
    // Pairs 1 and 17 of Sharma, Wu and Dalal's test data.
    EXPECT_NEAR(deltaE2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
    EXPECT_NEAR(deltaE2000({50, 2.5, 0}, {73, 25, -18}), 27.1492, 1e-4);
}

// Clearly told apart: a CIEDE2000 difference of 10 or more, for every pair of
// the ten slots, the two comparison flights and the measured crosses.
TEST(Palette, EveryTwoFlightsDifferForTheCommonColourVisionDeficiencies) {
    std::vector<std::pair<std::string, view::Color>> colours;
    for (int s = 1; s <= 10; ++s)
        colours.emplace_back("slot " + std::to_string(s), view::slotColor(s));
    colours.emplace_back("without spin", view::withoutSpinColour);
    colours.emplace_back("without medium", view::withoutMediumColour);
    colours.emplace_back("measured", view::measuredColour);
    const std::pair<const char*, const Matrix*> visions[] = {
        {"normal", &normal}, {"deuteranopia", &deuteranopia}, {"protanopia", &protanopia}};
    for (const auto& [vision, matrix] : visions)
        for (std::size_t i = 0; i < colours.size(); ++i)
            for (std::size_t j = i + 1; j < colours.size(); ++j)
                EXPECT_GE(
                    deltaE2000(seen(colours[i].second, *matrix), seen(colours[j].second, *matrix)),
                    10.0)
                    << vision << ": " << colours[i].first << " and " << colours[j].first;
}

// The outcome map's cells: every two endings that one scene's map can show
// (the pitch's, or the box's) are told apart the same way, so that a coach
// with a red-green deficiency reads the map and its legend alike.
TEST(Palette, EveryTwoEndingsOfAMapDifferForTheCommonColourVisionDeficiencies) {
    const std::pair<const char*, const Matrix*> visions[] = {
        {"normal", &normal}, {"deuteranopia", &deuteranopia}, {"protanopia", &protanopia}};
    for (const bool pitch : {true, false}) {
        const std::vector<map::Ending> endings = mappicture::sceneEndings(pitch);
        for (const auto& [vision, matrix] : visions)
            for (std::size_t i = 0; i < endings.size(); ++i)
                for (std::size_t j = i + 1; j < endings.size(); ++j)
                    EXPECT_GE(deltaE2000(seen(mappicture::endingColour(endings[i]), *matrix),
                                         seen(mappicture::endingColour(endings[j]), *matrix)),
                              10.0)
                        << (pitch ? "pitch, " : "box, ") << vision << ": "
                        << map::endingEnglish(endings[i]) << " and "
                        << map::endingEnglish(endings[j]);
    }
}

} // namespace
