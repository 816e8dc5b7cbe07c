#pragma once

#include "sim/outcome.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A tracked flight as a video-analysis program exports it: a text table of
// t, x, y (one camera) or t, x, y, z (two cameras), in seconds and metres.

namespace measured {

inline constexpr std::size_t maxRows = 100000;
inline constexpr std::size_t maxFileBytes = 16u * 1024 * 1024;
// Only so many columns of a row are looked at: a table's t, x, y, z stand
// among its first columns, and a row of millions of commas costs no more.
inline constexpr std::size_t maxColumns = 256;
// A table's values are bounded by what a flight in this program can reach: it
// lasts about a minute at most and stays within a few hundred metres of its
// launch. Far beyond these a value is a fault of the file, and the model's
// distances from it would overflow.
inline constexpr double maxCoordinate = 10000; // m, either way
inline constexpr double maxTime = 1000000;     // s, either way

// One row: the time and two or three coordinates as they stand in the file.
struct Row {
    double t = 0;
    double a = 0, b = 0, c = 0; // x, y and (3-D only) z
    int line = 0;               // 1-based line of the file, for messages
};

struct Table {
    bool threeD = false; // a z column: t, X, Y, Z in the window's axis names
    std::vector<Row> rows;
};

enum class ReadError {
    None,
    CannotOpen,     // missing, no permission, ... (`systemCode` says why)
    NotRegularFile, // a folder, a FIFO, a device
    TooLarge,       // over maxFileBytes
    ReadFailed,     // the bytes could not be read (`systemCode` says why)
    NotText,        // UTF-16 or binary bytes: no text the reader knows
    NoRows,         // no row of numbers at all
    OneRow,         // a single row: no flight
    TooManyRows,    // over maxRows
    NotANumber,     // text where a number belongs
    NotFinite,      // NaN or infinity
    OutOfReach,     // beyond maxCoordinate or maxTime
    MissingColumn,  // a row shorter than the columns in use
    NoTimeColumn,   // the header names x and y but no t
    TimeNotForward, // a row no later than the one before
    Cancelled,      // the progress callback asked to stop
};

// What went wrong, where: `line` is 0 when the fault is the file's as a whole.
struct ReadProblem {
    ReadError error = ReadError::None;
    std::string file; // the name as given
    int line = 0;
    std::string text;   // the offending field, when there is one, as printable text
    int systemCode = 0; // the errno of a failed system call
};

struct ReadResult {
    Table table;
    ReadProblem problem;
    bool ok() const { return problem.error == ReadError::None; }
};

// Told now and then the share of the work done (0..1); returning false stops
// the reading (Cancelled).
using ReadProgress = std::function<bool(double done)>;

// Reads a table from text. `fileName` only names the file in the problem.
ReadResult parseTable(std::string_view text, const std::string& fileName,
                      const ReadProgress& progress = {});

// Reads the file at `path`. A FIFO, a device or a file over the size limit is
// refused before anything is read from it. Its memory is the file's bytes
// once, and the rows.
ReadResult readTable(const std::string& path, const ReadProgress& progress = {});

// What is wrong with the table, in words (UTF-8), without the file's name:
// "line 3: text where a number belongs: "abc"". Quotes follow the language
// ("…" in English, „…” in Hungarian). Empty for CannotOpen and ReadFailed,
// whose cause is the system's (`systemCode`), and for None.
std::string problemWords(const ReadProblem& problem, sim::TextLanguage language);

// Bytes from a file as printable text: printable ASCII and whole UTF-8
// characters stay, control bytes (a terminal's escape sequences among them),
// C1 controls and broken UTF-8 become \xNN, a backslash \\.
std::string printable(std::string_view bytes);

} // namespace measured
