#include "batch/aimoptions.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace batch {

namespace {

// A whole decimal number in C notation, nothing before or after it.
std::optional<double> number(const std::string& text) {
    if (text.empty() || text.front() == ' ') return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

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
        comma == std::string::npos ? std::nullopt : number(text.substr(0, comma));
    const std::optional<double> height =
        comma == std::string::npos ? std::nullopt : number(text.substr(comma + 1));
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

std::string mouthRangesText(const sim::Parameters& p) {
    const aim::MouthSize mouth = aim::mouthSize(p);
    char text[300];
    std::snprintf(text, sizeof text,
                  "the aim must lie in the goal mouth: sideways %g to %g m from the goal's centre "
                  "(positive towards the post on the kicker's left, the larger Y), height 0 to "
                  "%g m",
                  -mouth.halfWidth, mouth.halfWidth, mouth.height);
    return text;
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
        const std::optional<double> value =
            equals == std::string::npos ? std::nullopt : number(item.substr(equals + 1));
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
    const std::optional<double> value = number(text);
    if (!value || !(*value > 0)) {
        error = "--tolerance needs a distance in metres above 0, for example 0.3";
        return std::nullopt;
    }
    return value;
}

} // namespace batch
