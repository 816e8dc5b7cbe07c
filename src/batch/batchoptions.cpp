#include "batch/batchoptions.h"

#include "batch/maprun.h"
#include "batch/videooptions.h"
#include "measured/fit.h"
#include "session/bars.h"
#include "sim/realball.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace batch {

std::optional<Sides> parseSides(const char* option, const std::string& text, int largest,
                                const char* unit, const char* example, std::string& error) {
    const std::size_t x = text.find('x');
    const auto number = [&](std::size_t from, std::size_t to, int& into) {
        if (from == to) return false;
        for (std::size_t i = from; i < to; ++i)
            if (text[i] < '0' || text[i] > '9') return false;
        const auto result = std::from_chars(text.data() + from, text.data() + to, into);
        // A number too long for an int is out of range, not malformed.
        if (result.ec == std::errc::result_out_of_range) into = largest + 1;
        return true;
    };
    Sides sides;
    if (x == std::string::npos || !number(0, x, sides.width) ||
        !number(x + 1, text.size(), sides.height)) {
        error = std::string(option) + " needs WIDTHxHEIGHT, for example " + example;
        return std::nullopt;
    }
    if (sides.width < 1 || sides.height < 1 || sides.width > largest || sides.height > largest) {
        error = std::string(option) + " " + text + ": each side must be 1 to " +
                std::to_string(largest) + " " + unit;
        return std::nullopt;
    }
    return sides;
}

namespace {

// Reads WIDTHxHEIGHT: two whole numbers of decimal digits. Returns the error,
// or an empty text.
std::string parseSize(const std::string& text, Options& options) {
    std::string error;
    const std::optional<Sides> sides =
        parseSides("--size", text, maxPictureSide, "pixels", "1920x1080", error);
    if (!sides) return error;
    options.width = sides->width;
    options.height = sides->height;
    return {};
}

// A file name: anything but empty. Returns the error, or an empty text.
std::string fileName(const char* option, const std::string& value, std::string& into) {
    if (value.empty()) return std::string(option) + " needs a file name, not an empty one";
    into = value;
    return {};
}

// The plots are written as PNG or SVG, chosen by the extension.
bool plotExtension(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || name.find('/', dot) != std::string::npos) return false;
    std::string extension;
    for (std::size_t i = dot + 1; i < name.size(); ++i)
        extension += char(std::tolower(static_cast<unsigned char>(name[i])));
    return extension == "png" || extension == "svg";
}

// One of the air's settings, named by its option (without "--"): a word of
// its choice, or a whole number within its range.
std::string takeAir(const char* name, const std::string& value, Options& o) {
    const session::AirSetting& setting = *session::airSettingNamed(name);
    if (!setting.words.empty()) {
        const int chosen = session::airSettingWord(setting, value);
        if (chosen < 0) {
            std::string words;
            for (const char* word : setting.words)
                words += std::string(words.empty() ? "" : ", ") + word;
            return std::string("--") + name + " needs one of " + words + ", not \"" + value + "\"";
        }
        o.air[std::size_t(setting.id)] = chosen;
        return {};
    }
    int number = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (value.empty() || ec != std::errc() || end != value.data() + value.size() ||
        number < setting.min || number > setting.max)
        return std::string("--") + name + " needs a whole number from " +
               std::to_string(setting.min) + " to " + std::to_string(setting.max) + ", not \"" +
               value + "\"";
    o.air[std::size_t(setting.id)] = number;
    return {};
}

constexpr int highestAltitude = 5000; // m: the standard atmosphere's pressure there is 540 hPa

std::string takeAltitude(const std::string& value, Options& o) {
    int metres = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), metres);
    if (value.empty() || ec != std::errc() || end != value.data() + value.size() || metres < 0 ||
        metres > highestAltitude)
        return "--altitude needs a whole number of metres from 0 to " +
               std::to_string(highestAltitude) + ", not \"" + value + "\"";
    const std::size_t pressure = std::size_t(session::AirSettingId::pressure);
    if (o.air[pressure]) return "give --pressure or --altitude, not both";
    o.air[pressure] = int(std::lround(sim::pressureAtAltitude(metres) / 100));
    return {};
}

// The options that take a value: what they are called, what their value is,
// and how it is taken. Read by the parser and by the help text.
struct ValueOption {
    const char* name;
    const char* value;
    const char* help;
    std::string (*take)(const std::string& value, Options& options);
};

// The names of the bars in the help and the errors come from the bar table:
// "{aim}" stands for the bars the aim may free ("vx0 vy0 … w0z"), "{fit}" for
// those the fit may, and "{window}" for which of the aim's bars is which row
// of the window ("vy0 is the bar of Vox, vx0 of Voy, …": the rows along the
// window's X and Y, whose names say the box's axes). "{scales}" stands for the
// fit's words of the real ball's curves' scales ("drag, lift").
std::string withBarNames(std::string text) {
    std::string window;
    for (const session::BarRow* row : session::inWindowOrder(session::aimFreeBars())) {
        if (row->axis != session::WindowAxis::X && row->axis != session::WindowAxis::Y) continue;
        window += window.empty() ? std::string(row->name) + " is the bar of "
                                 : ", " + std::string(row->name) + " of ";
        window += session::barSymbol(*row);
    }
    std::string scales;
    for (const measured::CurveScale& s : measured::curveScales())
        scales += (scales.empty() ? "" : ", ") + std::string(s.name);
    for (const auto& [token, names] :
         {std::pair<std::string, std::string>{"{aim}", session::barNames(session::aimFreeBars())},
          {"{fit}", session::barNames(session::fitFreeBars())},
          {"{window}", window},
          {"{scales}", scales}})
        for (std::size_t at; (at = text.find(token)) != std::string::npos;)
            text.replace(at, token.size(), names);
    return text;
}

std::string freeBarsText() {
    return withBarNames("--free needs velocity, spin or bar names ({aim}), separated by commas");
}

const ValueOption valueOptions[] = {
    {"--example", "NAME",
     "a built-in example: \"Foci 1\", \"Foci 2\", \"Foci 3\",\n"
     "\"Térben1\", \"Térben 2\", \"Térben 3\" (also foci1 … terben3)",
     [](const std::string& value, Options& o) -> std::string {
         if (value.empty()) return "--example needs a name, not an empty one";
         o.example = value;
         return {};
     }},
    {"--csv", "FILE",
     "write the recorded points as CSV (slot,point,t_s,x,y,z,\n"
     "X_m,Y_m,Z_m,vX,vY,vZ,wX,wY,wZ,v_ms, named as in the window);\n"
     "\"-\" writes them to standard output, and the report line goes to\n"
     "standard error",
     [](const std::string& value, Options& o) { return fileName("--csv", value, o.csvFile); }},
    {"--bmp", "FILE",
     "write the final frame as a 24-bit BMP picture (PNG when FILE ends with .png)",
     [](const std::string& value, Options& o) { return fileName("--bmp", value, o.bmpFile); }},
    {"--aim", "AIM",
     "search the launch that reaches AIM instead of flying:\n"
     "corner:top-left, corner:top-right, corner:bottom-left,\n"
     "corner:bottom-right (left and right as the kicker facing\n"
     "the goal sees them; 0.4 m inside the posts, above the\n"
     "ground or under the bar), S,H (metres sideways from the\n"
     "goal's centre and up: positive S towards the post on the\n"
     "kicker's left, the larger Y, which the picture shows on\n"
     "the left from behind the kicker; -3.75..3.75 and 0..3 at\n"
     "the scale of 100 m), or target (the target of \"Célpont\")",
     [](const std::string& value, Options& o) {
         std::string error;
         o.aimRequest = parseAim(value, error);
         return o.aimRequest ? std::string() : error;
     }},
    {"--free", "BARS",
     "the bars the search may move: velocity, spin, or bar names\n"
     "{aim}, separated by commas\n"
     "({window})\n"
     "and with --fit the quantities to fit: velocity, spin,\n"
     "medium, magnus or the bar names\n"
     "{fit},\n"
     "and with --air real also {scales}: the multipliers of the\n"
     "real ball's drag and lift curves, C_D and C_L (1 is the\n"
     "curve as it is; no bar holds them)\n"
     "(a 2-D track refuses a component that its plane cannot\n"
     "show)",
     [](const std::string& value, Options& o) {
         // Read once the other options are known: with --measured it names fit quantities.
         o.freeText = value;
         return std::string();
     }},
    {"--limits", "LIMITS",
     "what a player can kick: speed=M/S,spin=1/S, the launch\n"
     "speed and spin at most (default speed=35,spin=100: curling\n"
     "free kicks of professionals average about 24 m/s and\n"
     "100 1/s, the fastest free kicks reach about 35 m/s); either\n"
     "may be left out; off searches every launch of the bars",
     [](const std::string& value, Options& o) {
         std::string error;
         const std::optional<std::optional<aim::Limits>> limits = parseLimits(value, error);
         if (!limits) return error;
         o.limits = *limits;
         o.aimRulesGiven = true;
         return std::string();
     }},
    {"--tolerance", "M",
     "a kick succeeds when it crosses the goal line this close\n"
     "to the aim, in metres (default 0.3)",
     [](const std::string& value, Options& o) {
         std::string error;
         const std::optional<double> tolerance = parseTolerance(value, error);
         if (!tolerance) return error;
         o.tolerance = *tolerance;
         o.aimRulesGiven = true;
         return std::string();
     }},
    {"--rank", "HOW",
     "how the successes are ranked: quickest (the shortest\n"
     "time to the goal line, then the lowest apex; the default\n"
     "for a corner) or change (the fewest bars moved, then the\n"
     "smallest move, then the shortest flight; the default\n"
     "otherwise)",
     [](const std::string& value, Options& o) {
         std::string error;
         o.ranking = parseRanking(value, error);
         o.aimRulesGiven = true;
         return o.ranking ? std::string() : error;
     }},
    {"--save-settings", "FILE", "write the best launch found as a settings file",
     [](const std::string& value, Options& o) {
         return fileName("--save-settings", value, o.saveSettings);
     }},
    {"--measured", "FILE",
     "a measured flight: a table of t, x, y[, z] in seconds and\n"
     "metres (comma, semicolon, tab or blanks between columns;\n"
     "decimal point or comma), its first row at the launch point;\n"
     "prints how far the model flies from its points",
     [](const std::string& value, Options& o) {
         return fileName("--measured", value, o.measuredFile);
     }},
    {"--plane", "PLANE",
     "how a 2-D table was filmed: side (along X and up, the\n"
     "default) or top (along X and sideways)",
     [](const std::string& value, Options& o) -> std::string {
         if (value != "side" && value != "top") return "--plane needs side or top";
         o.plane = value;
         return {};
     }},
    {"--plot", "FILE",
     "write the six plots (height and sideways deviation against\n"
     "distance; speed, spin, drag and lift coefficients against\n"
     "time) as PNG or SVG, by the extension: FILE.png or FILE.svg",
     [](const std::string& value, Options& o) -> std::string {
         if (!plotExtension(value))
             return "--plot needs a file name ending in .png (PNG) or .svg (SVG)";
         o.plotFile = value;
         return {};
     }},
    {"--video", "FILE",
     "write the flight as a video, by the extension: FILE.mp4\n"
     "(H.264), FILE.webm (VP9) or FILE.gif (animated GIF)",
     [](const std::string& value, Options& o) { return fileName("--video", value, o.videoFile); }},
    {"--fps", "30|60", "the video's frames per second (default 30)", takeFps},
    {"--speed", "X",
     "the video's playback speed, 0.01 to 100: 0.25 is four\n"
     "times slower than real time (default 1)",
     takeSpeed},
    {"--lang", "hu|en",
     "the language of the picture's legend, the video's\ncaption and the plots' words: hu "
     "(Hungarian, the default)\nor en (English)",
     [](const std::string& value, Options& o) -> std::string {
         if (value != "hu" && value != "en") return "--lang needs hu or en, not " + value;
         o.language = value == "en" ? sim::TextLanguage::English : sim::TextLanguage::Hungarian;
         return {};
     }},
    {"--map", "NAME=LO:HI,NAME=LO:HI",
     "the outcome map instead of a flight: every kick of a grid\n"
     "over two launch quantities, each named by its bar as --free\n"
     "names it (vx0 vy0 vz0 in m/s, w0x w0y w0z in 1/s) or the\n"
     "launch point's x0 y0 z0 (metres from the box centre, put on\n"
     "the nearest box unit), with its range; the first runs along\n"
     "the grid's rows. Prints how many cells end which way",
     [](const std::string& value, Options& o) {
         std::string error;
         o.map = parseMapAxes(value, error);
         return o.map ? std::string() : error;
     }},
    {"--grid", "WxH", "the map's cells, 1 to 1000 on each side (default 200x200)",
     [](const std::string& value, Options& o) {
         std::string error;
         o.grid = parseMapGrid(value, error);
         return o.grid ? std::string() : error;
     }},
    {"--map-png", "FILE",
     "write the map as a PNG picture, a cell a coloured square,\nthe second quantity upwards",
     [](const std::string& value, Options& o) { return fileName("--map-png", value, o.mapPng); }},
    {"--map-csv", "FILE",
     "write the map as CSV, one row per cell: the two values, the\n"
     "ending, the end point X, Y, Z in metres by the window's\n"
     "axes, the flight's time; \"-\" writes it to standard output",
     [](const std::string& value, Options& o) { return fileName("--map-csv", value, o.mapCsv); }},
    {"--air", "textbook|real",
     "the air's model: the textbook sphere (the default) or a real\n"
     "ball (drag with its crisis, lift that levels off, the weather)",
     [](const std::string& value, Options& o) { return takeAir("air", value, o); }},
    {"--ball", "NAME",
     "the real ball: football5, football4, futsal, volleyball,\n"
     "basketball, handball, tennis or tabletennis (default football5)",
     [](const std::string& value, Options& o) { return takeAir("ball", value, o); }},
    {"--temperature", "C", "the air's temperature, -30 to 50 degrees Celsius (default 15)",
     [](const std::string& value, Options& o) { return takeAir("temperature", value, o); }},
    {"--pressure", "HPA", "the air's pressure, 500 to 1100 hPa (default 1013)",
     [](const std::string& value, Options& o) {
         if (o.air[std::size_t(session::AirSettingId::pressure)])
             return std::string("give --pressure or --altitude, not both");
         return takeAir("pressure", value, o);
     }},
    {"--altitude", "M",
     "the air's pressure at M metres above sea level in the\n"
     "standard atmosphere (0 to 5000), instead of --pressure",
     takeAltitude},
    {"--humidity", "PERCENT", "the air's relative humidity, 0 to 100 % (default 0)",
     [](const std::string& value, Options& o) { return takeAir("humidity", value, o); }},
    {"--spin-decay", "on|off", "the real ball's spin slowed by the air (default on)",
     [](const std::string& value, Options& o) { return takeAir("spin-decay", value, o); }},
    {"--size", "WxH", "the picture's size in pixels, 1 to 8192 on each side\n(default 1920x1080)",
     [](const std::string& value, Options& o) { return parseSize(value, o); }},
};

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

// --free means fit quantities with --measured and bars otherwise.
std::string readFree(Options& options) {
    if (options.freeText.empty()) return {};
    if (!options.measuredFile.empty()) {
        if (!measured::parseFreeQuantities(options.freeText, measured::Plane::Space))
            return withBarNames("--free needs velocity, spin, medium, magnus, {scales} or bar "
                                "names ({fit}), separated by commas");
        return {};
    }
    const std::optional<aim::FreeBars> free = aim::parseFreeBars(options.freeText);
    if (!free) return freeBarsText();
    options.free = *free;
    return {};
}

// The measured flight's options go together, and not with the aim search.
std::string checkMeasuredOptions(const Options& options) {
    if (options.measuredFile.empty())
        return options.fit || options.fixOrigin || options.plane != "side"
                   ? "--fit, --fix-origin and --plane go with --measured"
                   : "";
    if (options.aimRequest) return "--measured and --aim cannot be given together";
    if (options.aimRulesGiven)
        return "--limits, --tolerance and --bounce go with --aim, not with --measured";
    if (!options.csvFile.empty() || !options.bmpFile.empty() || !options.plotFile.empty() ||
        options.compare)
        return "--measured flies nothing: it takes no --csv, --bmp, --plot or --compare";
    if (options.fit != !options.freeText.empty()) return "--fit and --free go together";
    if (!options.saveSettings.empty() && !options.fit) return "--save-settings goes with --fit";
    if (options.fixOrigin && !options.fit) return "--fix-origin goes with --fit";
    return {};
}

// The aim options go together, and only with each other.
std::string checkAimOptions(const Options& options) {
    if (!options.measuredFile.empty()) return {}; // checked by checkMeasuredOptions
    const bool aimOnly =
        aim::anyFree(options.free) || !options.saveSettings.empty() || options.aimRulesGiven;
    if (!options.aimRequest)
        return aimOnly ? "--free, --limits, --tolerance, --bounce, --rank and --save-settings go "
                         "with --aim"
                       : "";
    if (options.aimRequest->target && (options.bounce || options.tolerance))
        return "--tolerance and --bounce are for the goal mouth: a target is hit or not";
    if (!aim::anyFree(options.free))
        return "no free bar: give --free velocity,spin or the names of the bars to move";
    if (!options.csvFile.empty() || !options.bmpFile.empty() || !options.plotFile.empty() ||
        options.compare)
        return "--aim searches and flies nothing: it takes no --csv, --bmp, --plot or --compare";
    return {};
}

// The map's options go together, and with nothing that flies one flight.
std::string checkMapOptions(const Options& options) {
    if (!options.map)
        return options.grid || !options.mapPng.empty() || !options.mapCsv.empty()
                   ? "--grid, --map-png and --map-csv go with --map"
                   : "";
    if (options.aimRequest || !options.measuredFile.empty() || !options.freeText.empty() ||
        !options.csvFile.empty() || !options.bmpFile.empty() || !options.plotFile.empty() ||
        !options.videoFile.empty() || options.compare || options.legend || options.thickLines ||
        options.aimRulesGiven || !options.saveSettings.empty())
        return "--map flies a grid of kicks, not one flight: it takes only --grid, --map-png "
               "and --map-csv";
    return {};
}

} // namespace

ParsedArguments parseArguments(const std::vector<std::string>& arguments) {
    Options options;
    const auto fail = [](std::string message) {
        return ParsedArguments{std::nullopt, std::move(message)};
    };
    std::vector<std::string> seen;
    const auto once = [&](const std::string& option) {
        for (const std::string& s : seen)
            if (s == option) return false;
        seen.push_back(option);
        return true;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            continue;
        }
        if (argument == "--fit" || argument == "--fix-origin") {
            if (!once(argument)) return fail(argument + " is given more than once");
            (argument == "--fit" ? options.fit : options.fixOrigin) = true;
            continue;
        }
        if (argument == "--legend" || argument == "--thick-lines") {
            if (!once(argument)) return fail(argument + " is given more than once");
            (argument == "--legend" ? options.legend : options.thickLines) = true;
            continue;
        }
        if (argument == "--compare" || argument == "--bounce") {
            if (!once(argument)) return fail(argument + " is given more than once");
            (argument == "--compare" ? options.compare : options.bounce) = true;
            options.aimRulesGiven = options.aimRulesGiven || argument == "--bounce";
            continue;
        }
        const ValueOption* option = nullptr;
        for (const ValueOption& o : valueOptions)
            if (argument == o.name) option = &o;
        if (option) {
            if (!once(argument)) return fail(argument + " is given more than once");
            if (i + 1 >= arguments.size())
                return fail(argument + " needs " + option->value + " after it");
            const std::string error = option->take(arguments[++i], options);
            if (!error.empty()) return fail(error);
        } else if (argument.size() > 1 && argument[0] == '-') {
            return fail("unknown option: " + argument);
        } else if (argument.empty()) {
            return fail("a settings file needs a name, not an empty one");
        } else if (options.settingsFile.empty()) {
            options.settingsFile = argument;
        } else {
            return fail("only one settings file can be given");
        }
    }
    if (options.help) return {options, {}};
    if (options.settingsFile.empty() == options.example.empty())
        return fail("give either a settings file or --example NAME");
    if (const std::string error = checkMapOptions(options); !error.empty()) return fail(error);
    if (const std::string error = readFree(options); !error.empty()) return fail(error);
    if (const std::string error = checkMeasuredOptions(options); !error.empty()) return fail(error);
    if (const std::string error = checkAimOptions(options); !error.empty()) return fail(error);
    if (const std::string error = checkVideoOptions(options); !error.empty()) return fail(error);
    if ((options.legend || options.thickLines) && options.bmpFile.empty() &&
        options.videoFile.empty())
        return fail("--legend and --thick-lines go with --bmp or --video");
    return {options, {}};
}

std::string helpText() {
    std::string text = std::string(usageLine) +
                       "\n\n"
                       "Flies one flight of Csavarlabda without showing a window and reports it.\n"
                       "\n"
                       "  SETTINGS_FILE        a settings file saved by the program "
                       "(\"Beállítások mentése\")\n";
    for (const ValueOption& o : valueOptions) {
        std::string left = std::string("  ") + o.name + " " + o.value;
        left.resize(23, ' ');
        text += left;
        for (const char c : withBarNames(o.help)) {
            text += c;
            if (c == '\n') text += std::string(23, ' ');
        }
        text += '\n';
    }
    text += "  --compare            fly the same launch without spin and without air too (and\n"
            "                       beside a textbook flight with a real ball, --ball), and\n"
            "                       draw them dotted in the picture and the plots\n"
            "  --legend             draw the legend of the flights in the picture and the video\n"
            "                       (\"Jelmagyarázat\"), in the language of --lang\n"
            "  --thick-lines        draw the curves 3 pixels wide and smooth (\"Vastag vonalak\")\n"
            "  --bounce             with --aim: a kick may touch the ground before the goal\n"
            "                       line (by default only kicks straight in succeed)\n"
            "  --fit                with --measured: fit the --free quantities to the table\n"
            "  --fix-origin         with --fit: the table's first row is the launch point\n"
            "                       (by default its offset is fitted too)\n"
            "  --help               this text\n"
            "\n"
            "File names are taken as the bytes given. The settings are applied as the window\n"
            "applies them, \"Indít\" is pressed, and the flight runs tick by tick, as fast as it\n"
            "can, until it stops. One line reports the number of points, the simulated time,\n"
            "how the flight ended and where, in metres from the box centre by the window's\n"
            "axes (X=… Y=… Z=…: X along the pitch towards the goal, Y across, Z up). The\n"
            "final frame is drawn only when --bmp asks for it.\n"
            "\n"
            "With --aim the search prints up to five varied launches that reach the aim, one a\n"
            "line (or the nearest miss of all it flew when none does, with why it missed: how\n"
            "far off, how many bounces, or stopped by the wall). A success crosses the goal\n"
            "line within the tolerance of the aim, inside the mouth, not stopped by the wall,\n"
            "and straight in unless --bounce, both at the settings' time step and at a 1 ms\n"
            "step (a spinning ball's flight changes with the step). The best is ranked by\n"
            "--rank. Each line gives the dialog's columns: how far off at both steps, the\n"
            "launch speed, the velocity (Vox Voy Voz) and spin (ωx ωy ωz) by the window's axes,\n"
            "the flight time at both steps, the highest point above the ground, the bounces\n"
            "and the bars changed; then how and where it ended, and the bar positions. When the\n"
            "settings' own launch lies outside the limits, standard error says so and the\n"
            "search looks inside them.\n"
            "\n"
            "With --measured the run reads the table and prints how far the settings' flight\n"
            "passes from its points; with --fit --free it fits the chosen quantities and the\n"
            "offset of the table's first row from the launch point (the origin), flying the\n"
            "model at a 1 ms step whatever the settings' step, and prints each with one\n"
            "standard error (the velocity and spin as Vox Voy Voz and ωx ωy ωz, by the\n"
            "window's axes), the root-mean-square distance and the largest one. A 2-D table\n"
            "shows only part of the launch: the rest is \"not fitted (not visible in this\n"
            "view)\". Quantities that the points do not pin down are named and held at the\n"
            "bars' values; the others are still fitted. The last line compares the fit's RMS\n"
            "with that of the bars that fly closest to it at the settings' step (found by a\n"
            "local search from the nearest positions), which --save-settings writes. In the\n"
            "real ball's air (--air real) the fit may free drag and lift too, the multipliers\n"
            "of the ball's drag and lift curves, C_D and C_L (1 is the curve as it is), each\n"
            "printed with one standard error; no bar holds them, so the bars and\n"
            "--save-settings fly the curves as they are. With\n"
            "--video it also writes the video of the settings' flight with the measured points\n"
            "drawn as crosses (placed at the fitted origin after a fit).\n"
            "\n"
            "With --map the run flies every kick of the grid (on every core) and prints how\n"
            "many cells end which way: on the pitch goal, wide, over, wall, at rest or out, in\n"
            "the box hit (the target), at rest, or the face the ball left by (X-, X+, Y-, Y+,\n"
            "floor, top, by the window's axes); none for a flight stopped by the acceleration\n"
            "or the point limit. Every other setting stays as the settings give it.\n"
            "\n"
            "Exit status:\n"
            "  0  done\n"
            "  1  the settings file or the measured table could not be read\n"
            "  2  bad arguments (also: --free names a quantity that a 2-D table cannot show,\n"
            "     or drag or lift without the real ball's air; for --map a name or range the\n"
            "     scene's bars do not have)\n"
            "  3  with --aim: only a miss was found; with --fit: the fit did not converge\n"
            "  4  an output file (--csv, --bmp, --plot, --video, --save-settings, --map-png,\n"
            "     --map-csv) or the report\n"
            "     could not be written\n";
    return text;
}

std::string exampleCaption(const std::string& name, const std::vector<std::string>& captions) {
    for (const std::string& caption : captions)
        if (caption == name || simplified(caption) == simplified(name)) return caption;
    return {};
}

} // namespace batch
