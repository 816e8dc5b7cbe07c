#include "batch/aimoptions.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace batch {

namespace {

// A whole decimal number in C notation, nothing before or after it.
std::optional<double> number(const std::string& text) {
    if (text.empty() || text.front() == ' ') return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::optional<AimRequest> parseAim(const std::string& text, std::string& error) {
    if (text == "target") return AimRequest{true, {}};
    const std::array<std::pair<const char*, aim::Corner>, 4> corners = {{
        {"corner:top-left", aim::Corner::TopLeft},
        {"corner:top-right", aim::Corner::TopRight},
        {"corner:bottom-left", aim::Corner::BottomLeft},
        {"corner:bottom-right", aim::Corner::BottomRight},
    }};
    for (const auto& [name, corner] : corners)
        if (text == name) return AimRequest{false, aim::cornerPoint(corner)};
    const std::size_t comma = text.find(',');
    const std::optional<double> sideways =
        comma == std::string::npos ? std::nullopt : number(text.substr(0, comma));
    const std::optional<double> height =
        comma == std::string::npos ? std::nullopt : number(text.substr(comma + 1));
    if (!sideways || !height) {
        error = "--aim needs corner:top-left, corner:top-right, corner:bottom-left, "
                "corner:bottom-right, X,H in metres, or target";
        return std::nullopt;
    }
    const aim::MouthPoint point{*sideways, *height};
    if (!aim::insideMouth(point)) {
        error = mouthRangesText;
        return std::nullopt;
    }
    return AimRequest{false, point};
}

} // namespace batch
