#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A tracked flight as a video-analysis program exports it: a text table of
// t, x, y (one camera) or t, x, y, z (two cameras), in seconds and metres.

namespace measured {

inline constexpr std::size_t maxRows = 100000;
inline constexpr std::size_t maxFileBytes = 16u * 1024 * 1024;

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
    CannotOpen,     // missing, no permission, ...
    NotRegularFile, // a folder, a FIFO, a device
    TooLarge,       // over maxFileBytes
    ReadFailed,     // the bytes could not be read
    NoRows,         // no row of numbers at all
    OneRow,         // a single row: no flight
    TooManyRows,    // over maxRows
    NotANumber,     // text where a number belongs
    NotFinite,      // NaN or infinity
    MissingColumn,  // a row shorter than the columns in use
    NoTimeColumn,   // the header names x and y but no t
    TimeNotForward, // a row no later than the one before
};

// What went wrong, where: `line` is 0 when the fault is the file's as a whole.
struct ReadProblem {
    ReadError error = ReadError::None;
    std::string file; // the name as given
    int line = 0;
    std::string text; // the offending field, when there is one
};

struct ReadResult {
    Table table;
    ReadProblem problem;
    bool ok() const { return problem.error == ReadError::None; }
};

// Reads a table from text. `fileName` only names the file in the problem.
ReadResult parseTable(std::string_view text, const std::string& fileName);

// Reads the file at `path`. A FIFO, a device or a file over the size limit is
// refused before anything is read from it.
ReadResult readTable(const std::string& path);

// The problem in English, naming the file and the line ("runner" output).
std::string describe(const ReadProblem& problem);

} // namespace measured
