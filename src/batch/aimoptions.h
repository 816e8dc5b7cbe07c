#pragma once

#include "aim/goal.h"
#include "aim/search.h"

#include <optional>
#include <string>

namespace batch {

// What --aim asked for: the target of "Célpont", a corner of the goal's mouth
// or a point of it.
struct AimRequest {
    bool target = false;
    std::optional<aim::Corner> corner; // a corner, placed at the scale of the settings
    aim::MouthPoint point;             // when neither the target nor a corner
};

// Reads corner:top-left, corner:top-right, corner:bottom-left,
// corner:bottom-right, "S,H" (metres sideways and up, with a decimal point) or
// "target". Whether S,H lies in the mouth depends on the settings' scale and
// is checked with them. On failure `error` says why.
std::optional<AimRequest> parseAim(const std::string& text, std::string& error);

// The aim in the goal's mouth at the scale of `p` (not for the target).
aim::MouthPoint mouthPoint(const AimRequest& request, const sim::Parameters& p);

// Reads --rank: quickest or change.
std::optional<aim::Ranking> parseRanking(const std::string& text, std::string& error);

// Reads --limits: "speed=S,spin=W" (either may be left out and keeps its
// default, 35 m/s and 100 1/s) or "off". Whether the limits leave any launch
// is for the search's own check. On failure `error` says why.
std::optional<std::optional<aim::Limits>> parseLimits(const std::string& text, std::string& error);

// Reads --tolerance: metres, above 0.
std::optional<double> parseTolerance(const std::string& text, std::string& error);

// Why an S,H aim was refused, with the mouth's ranges at the scale of `p`.
std::string mouthRangesText(const sim::Parameters& p);

} // namespace batch
