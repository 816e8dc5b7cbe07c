#pragma once

#include "aim/bars.h"
#include "batch/aimoptions.h"

#include <optional>
#include <string>
#include <vector>

namespace batch {

// What the command line asked for.
struct Options {
    std::string settingsFile; // a settings file to apply, or
    std::string example;      // the caption of a built-in example
    std::string csvFile;      // where to write the trajectory CSV (optional)
    std::string bmpFile;      // where to write the final frame (optional)
    int width = 1920;
    int height = 1080;
    bool help = false;
    // The aim search instead of a flight.
    std::optional<AimRequest> aimRequest; // --aim
    aim::FreeBars free{};                 // --free
    std::string saveSettings;             // --save-settings: the best launch as a settings file
};

// The result of reading the arguments: the options, or what was wrong with them.
struct ParsedArguments {
    std::optional<Options> options;
    std::string error;
};

ParsedArguments parseArguments(const std::vector<std::string>& arguments);

inline constexpr const char* usageLine =
    "usage: csavarlabda-batch (SETTINGS_FILE | --example NAME) [--csv FILE] [--bmp FILE] "
    "[--size WIDTHxHEIGHT]\n"
    "       csavarlabda-batch (SETTINGS_FILE | --example NAME) --aim AIM --free BARS "
    "[--save-settings FILE]";

std::string helpText();

// The built-in example with this name: its caption ("Térben1", "Foci 2"), or the
// same without blanks, accents or capitals ("terben1", "foci2"). Empty when none.
std::string exampleCaption(const std::string& name, const std::vector<std::string>& captions);

} // namespace batch
