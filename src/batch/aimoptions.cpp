#include "batch/aimoptions.h"

#include "sim/goal.h"
#include "sim/numberformat.h"

#include <array>
#include <utility>

namespace batch {

std::optional<AimRequest> parseAim(const std::string& text, std::string& error) {
    if (text == "target") return AimRequest{true, std::nullopt, {}};
    const std::array<std::pair<const char*, aim::Corner>, 4> corners = {{
        {"corner:top-left", aim::Corner::TopLeft},
        {"corner:top-right", aim::Corner::TopRight},
        {"corner:bottom-left", aim::Corner::BottomLeft},
        {"corner:bottom-right", aim::Corner::BottomRight},
    }};
    for (const auto& [name, corner] : corners)
        if (text == name) return AimRequest{false, corner, {}};
    const std::size_t comma = text.find(',');
    const std::optional<double> sideways =
        comma == std::string::npos ? std::nullopt : sim::parseOptionNumber(text.substr(0, comma));
    const std::optional<double> height =
        comma == std::string::npos ? std::nullopt : sim::parseOptionNumber(text.substr(comma + 1));
    if (!sideways || !height) {
        error = "--aim needs corner:top-left, corner:top-right, corner:bottom-left, "
                "corner:bottom-right, S,H in metres (sideways, height), or target";
        return std::nullopt;
    }
    return AimRequest{false, std::nullopt, {*sideways, *height}};
}

aim::MouthPoint mouthPoint(const AimRequest& request, const sim::Parameters& p) {
    return request.corner ? aim::cornerPoint(p, *request.corner) : request.point;
}

std::optional<aim::Ranking> parseRanking(const std::string& text, std::string& error) {
    if (text == "quickest") return aim::Ranking::Quickest;
    if (text == "change") return aim::Ranking::Change;
    error = "--rank needs quickest or change";
    return std::nullopt;
}

std::string mouthRangesText(double unitsPerMetre) {
    const sim::MouthSize mouth = sim::mouthSize(unitsPerMetre);
    const std::string post = sim::hintDecimal(mouth.halfWidth, '.');
    return "the aim must lie in the goal mouth: sideways -" + post + " to " + post +
           " m from the goal's centre (positive towards the post on the kicker's left, the "
           "larger Y), "
           "height 0 to " +
           sim::hintDecimal(mouth.height, '.') + " m";
}

std::optional<std::optional<aim::Limits>> parseLimits(const std::string& text, std::string& error) {
    if (text == "off") return std::optional<aim::Limits>{};
    const char* const form = "--limits needs speed=M/S,spin=1/S (for example speed=35,spin=100) "
                             "or off";
    aim::Limits limits = aim::humanLimits;
    bool speedSeen = false, spinSeen = false;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        const std::string item =
            text.substr(from, comma == std::string::npos ? comma : comma - from);
        const std::size_t equals = item.find('=');
        const std::string key = item.substr(0, equals);
        const std::optional<double> value = equals == std::string::npos
                                                ? std::nullopt
                                                : sim::parseOptionNumber(item.substr(equals + 1));
        bool& seen = key == "speed" ? speedSeen : spinSeen;
        if (!value || (key != "speed" && key != "spin") || seen) {
            error = form;
            return std::nullopt;
        }
        seen = true;
        (key == "speed" ? limits.speed : limits.spin) = *value;
        if (comma == std::string::npos) return std::optional<aim::Limits>{limits};
        from = comma + 1;
    }
}

std::optional<double> parseTolerance(const std::string& text, std::string& error) {
    const std::optional<double> value = sim::parseOptionNumber(text);
    if (!value || !(*value > 0)) {
        error = "--tolerance needs a distance in metres above 0, for example 0.3";
        return std::nullopt;
    }
    return value;
}

} // namespace batch
