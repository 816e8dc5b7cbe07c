#pragma once

#include "aim/bars.h"
#include "batch/aimoptions.h"
#include "session/airsettings.h"
#include "sim/outcome.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace batch {

// The runner's exit statuses.
enum ExitStatus {
    exitDone = 0,
    exitUnreadableSettings = 1, // the settings file could not be read (the window's message)
    exitBadArguments = 2,       // the command line asked for something impossible
    exitAimMissed = 3,          // kept for the aim search: no launch reached the aim
    exitFitNotConverged = 3,    // the fit to a measured flight did not converge
    exitOutputFailed = 4,       // an output file or the report could not be written
};

// The outcome map's two axes and grid (--map, --grid), as the command line
// gives them.
struct MapAxes {
    std::string across, down; // bar names
    double acrossLow = 0, acrossHigh = 0, downLow = 0, downHigh = 0;
};
struct MapGrid {
    int columns = 200, rows = 200;
};

// The largest picture side, in pixels: 8192 x 8192 is already a 256 MB bitmap.
inline constexpr int maxPictureSide = 8192;

// What the command line asked for. File names are kept as the bytes given.
struct Options {
    std::string settingsFile; // a settings file to apply, or
    std::string example;      // the caption of a built-in example
    std::string csvFile;      // where to write the trajectory CSV ("-": standard output)
    std::string bmpFile;      // where to write the final frame
    std::string plotFile;     // where to write the six plots, .png or .svg
    bool compare = false;     // fly and draw the comparison flights too
    bool legend = false;      // --legend: the picture's legend, as "Jelmagyarázat" draws it
    bool thickLines = false;  // --thick-lines: the curves as "Vastag vonalak" draws them
    sim::TextLanguage language = sim::TextLanguage::Hungarian; // --lang: the pictures' words
    int width = 1920;
    int height = 1080;
    bool help = false;
    // The aim search instead of a flight.
    std::optional<AimRequest> aimRequest; // --aim
    aim::FreeBars free{};                 // --free
    std::string saveSettings;             // --save-settings: the best launch as a settings file
    std::optional<aim::Limits> limits = aim::humanLimits; // --limits
    std::optional<double> tolerance;                      // --tolerance, m; else the default
    bool bounce = false;                                  // --bounce
    std::optional<aim::Ranking> ranking; // --rank; else quickest for a corner, change otherwise
    bool aimRulesGiven = false;          // --limits, --tolerance, --bounce or --rank was given
    // A video of the flight (--video), with its frame rate and playback speed.
    std::string videoFile;
    std::optional<int> fps;      // --fps
    std::optional<double> speed; // --speed
    // A measured flight beside the model, and the fit to it.
    std::string measuredFile;   // --measured
    std::string plane = "side"; // --plane: how a 2-D table was filmed, side or top
    bool fit = false;           // --fit
    bool fixOrigin = false;     // --fix-origin: the track's first row is the launch point
    std::string freeText;       // --free as given (its meaning depends on the mode)
    // The outcome map instead of a flight.
    std::optional<MapAxes> map;  // --map
    std::optional<MapGrid> grid; // --grid
    std::string mapPng;          // --map-png
    std::string mapCsv;          // --map-csv ("-": standard output)
    // The air's settings given (--air, --ball, --temperature, --pressure or
    // --altitude, --humidity, --spin-decay), by session::AirSettingId; applied
    // over the settings file's or the example's.
    std::array<std::optional<int>, session::airSettingCount> air{};

    bool csvToStandardOutput() const { return csvFile == "-"; }
};

// The result of reading the arguments: the options, or what was wrong with them.
struct ParsedArguments {
    std::optional<Options> options;
    std::string error;
};

// Reads the arguments after the program's name. Each option may be given once;
// a value is the next argument as it stands, even when it starts with "-".
ParsedArguments parseArguments(const std::vector<std::string>& arguments);

inline constexpr const char* usageLine =
    "usage: csavarlabda-batch (SETTINGS_FILE | --example NAME) [--csv FILE] [--bmp FILE] "
    "[--plot FILE.png|FILE.svg] [--compare] [--size WIDTHxHEIGHT]\n"
    "       [--video FILE.mp4|FILE.webm|FILE.gif [--fps 30|60] [--speed X]] [--legend] "
    "[--thick-lines] [--lang hu|en]\n"
    "       csavarlabda-batch (SETTINGS_FILE | --example NAME) --aim AIM --free BARS "
    "[--limits speed=M/S,spin=1/S|off] [--tolerance M] [--bounce] [--save-settings FILE]\n"
    "       csavarlabda-batch (SETTINGS_FILE | --example NAME) --measured FILE [--plane side|top] "
    "[--fit --free QUANTITIES [--fix-origin] [--save-settings FILE]] [--video FILE ...]\n"
    "       csavarlabda-batch (SETTINGS_FILE | --example NAME) --map NAME=LO:HI,NAME=LO:HI "
    "[--grid WxH] [--map-png FILE] [--map-csv FILE]\n"
    "       any of them with [--air textbook|real] [--ball NAME] [--temperature C] "
    "[--pressure HPA | --altitude M] [--humidity PERCENT] [--spin-decay on|off]";

std::string helpText();

// WIDTHxHEIGHT, two whole numbers of decimal digits, each side 1 to `largest`;
// otherwise nothing, and `error` says why, naming `option` and the sides' `unit`.
struct Sides {
    int width = 0, height = 0;
};
std::optional<Sides> parseSides(const char* option, const std::string& text, int largest,
                                const char* unit, const char* example, std::string& error);

// The built-in example with this name: its caption ("Térben1", "Foci 2"), or the
// same without blanks, accents or capitals ("terben1", "foci2"). Empty when none.
std::string exampleCaption(const std::string& name, const std::vector<std::string>& captions);

} // namespace batch
