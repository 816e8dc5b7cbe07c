#pragma once

#include "aim/goal.h"
#include "aim/search.h"

#include <optional>
#include <string>

namespace batch {

// What --aim asked for: the target of "Célpont", or a point of the goal's mouth.
struct AimRequest {
    bool target = false;
    aim::MouthPoint point; // when not the target
};

// Reads corner:top-left, corner:top-right, corner:bottom-left,
// corner:bottom-right, "S,H" (metres sideways and up, with a decimal point) or
// "target". On failure `error` says why, naming the goal mouth's ranges when
// the point lies outside it.
std::optional<AimRequest> parseAim(const std::string& text, std::string& error);

// Reads --limits: "speed=S,spin=W" (either may be left out and keeps its
// default, 35 m/s and 100 1/s) or "off". Whether the limits leave any launch
// is for the search's own check. On failure `error` says why.
std::optional<std::optional<aim::Limits>> parseLimits(const std::string& text, std::string& error);

// Reads --tolerance: metres, above 0.
std::optional<double> parseTolerance(const std::string& text, std::string& error);

// Where an aim in the mouth may lie, in metres of a box of `unitsPerMetre`.
std::string mouthRangesText(double unitsPerMetre);

} // namespace batch
