#include "batch/batchoptions.h"

#include <cctype>
#include <charconv>

namespace batch {

namespace {

bool parseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto w = std::from_chars(begin, begin + x, width);
    const auto h = std::from_chars(begin + x + 1, end, height);
    return w.ec == std::errc() && w.ptr == begin + x && h.ec == std::errc() && h.ptr == end &&
           width >= 1 && height >= 1 && width <= 16384 && height <= 16384;
}

// Lower case, no blanks, "é" as "e": "Térben 2" and "terben2" name the same example.
std::string simplified(const std::string& name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c == 0xC3 && i + 1 < name.size() &&
            (static_cast<unsigned char>(name[i + 1]) == 0xA9 ||
             static_cast<unsigned char>(name[i + 1]) == 0x89)) {
            out += 'e';
            ++i;
        } else if (c != ' ') {
            out += char(std::tolower(c));
        }
    }
    return out;
}

constexpr const char* freeBarsText =
    "--free needs velocity, spin or bar names (vx0 vy0 vz0 w0x w0y w0z), separated by commas";

// The aim options go together, and only with each other.
std::string checkAimOptions(const Options& options) {
    const bool aimOnly = aim::anyFree(options.free) || !options.saveSettings.empty();
    if (!options.aimRequest) return aimOnly ? "--free and --save-settings go with --aim" : "";
    if (!aim::anyFree(options.free))
        return "no free bar: give --free velocity,spin or the names of the bars to move";
    if (!options.csvFile.empty() || !options.bmpFile.empty())
        return "--aim searches and flies nothing: it takes no --csv or --bmp";
    return {};
}

} // namespace

ParsedArguments parseArguments(const std::vector<std::string>& arguments) {
    Options options;
    const auto fail = [](std::string message) {
        return ParsedArguments{std::nullopt, std::move(message)};
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const auto value = [&](std::string& into) {
            if (i + 1 >= arguments.size()) return false;
            into = arguments[++i];
            return true;
        };
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--example") {
            if (!value(options.example)) return fail("--example needs a name");
        } else if (argument == "--csv") {
            if (!value(options.csvFile)) return fail("--csv needs a file name");
        } else if (argument == "--bmp") {
            if (!value(options.bmpFile)) return fail("--bmp needs a file name");
        } else if (argument == "--size") {
            std::string size;
            if (!value(size) || !parseSize(size, options.width, options.height))
                return fail("--size needs WIDTHxHEIGHT, for example 1920x1080");
        } else if (argument == "--aim") {
            std::string text, error;
            if (!value(text)) return fail("--aim needs an aim");
            options.aimRequest = parseAim(text, error);
            if (!options.aimRequest) return fail(error);
        } else if (argument == "--free") {
            std::string text;
            const std::optional<aim::FreeBars> free =
                value(text) ? aim::parseFreeBars(text) : std::nullopt;
            if (!free) return fail(freeBarsText);
            options.free = *free;
        } else if (argument == "--save-settings") {
            if (!value(options.saveSettings) || options.saveSettings.empty())
                return fail("--save-settings needs a file name");
        } else if (argument.size() > 1 && argument[0] == '-') {
            return fail("unknown option: " + argument);
        } else if (options.settingsFile.empty()) {
            options.settingsFile = argument;
        } else {
            return fail("only one settings file can be given");
        }
    }
    if (options.help) return {options, {}};
    if (options.settingsFile.empty() == options.example.empty())
        return fail("give either a settings file or --example NAME");
    if (const std::string error = checkAimOptions(options); !error.empty()) return fail(error);
    return {options, {}};
}

std::string helpText() {
    return std::string(usageLine) +
           "\n\n"
           "Flies one flight of Csavarlabda without showing a window and reports it.\n"
           "\n"
           "  SETTINGS_FILE        a settings file saved by the program (\"Beállítások mentése\")\n"
           "  --example NAME       a built-in example: \"Foci 1\", \"Foci 2\", \"Foci 3\",\n"
           "                       \"Térben1\", \"Térben 2\", \"Térben 3\" (also foci1 … terben3)\n"
           "  --csv FILE           write the recorded points as CSV (slot,point,t_s,x,y,z,\n"
           "                       x_m,y_m,z_m,vx,vy,vz,wx,wy,wz,v_ms)\n"
           "  --bmp FILE           write the final frame as a 24-bit BMP picture\n"
           "  --size WxH           the picture's size in pixels (default 1920x1080)\n"
           "  --aim AIM            search the launch that reaches AIM instead of flying:\n"
           "                       corner:top-left, corner:top-right, corner:bottom-left,\n"
           "                       corner:bottom-right (0.4 m inside the posts, above the\n"
           "                       ground or under the bar), X,H (metres sideways from the\n"
           "                       goal's centre, -3.75..3.75, negative towards the smaller x,\n"
           "                       and up, 0..3), or target (the target of \"Célpont\")\n"
           "  --free BARS          the bars the search may move: velocity, spin, or bar names\n"
           "                       vx0 vy0 vz0 w0x w0y w0z, separated by commas\n"
           "  --save-settings FILE write the best launch found as a settings file\n"
           "  --help               this text\n"
           "\n"
           "The settings are applied as the window applies them, \"Indít\" is pressed, and the\n"
           "flight runs tick by tick, as fast as it can, until it stops. One line reports the\n"
           "number of points, the simulated time, how the flight ended and where, in metres\n"
           "from the box centre.\n"
           "\n"
           "With --aim the search prints up to five launches that reach the aim, best first, one\n"
           "a line (or the nearest miss when none does): how far off, the launch speed, velocity\n"
           "and spin, the flight time, how and where it ended, and the bar positions.\n"
           "\n"
           "Exit status: 0 done (with --aim: a launch reaches the aim), 1 the settings file could\n"
           "not be read (the window's message), 2 bad arguments, 3 with --aim: only a miss was\n"
           "found, 4 the --save-settings file could not be written.\n";
}

std::string exampleCaption(const std::string& name, const std::vector<std::string>& captions) {
    for (const std::string& caption : captions)
        if (caption == name || simplified(caption) == simplified(name)) return caption;
    return {};
}

} // namespace batch
