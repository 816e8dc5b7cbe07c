#include "measured/table.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace measured {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// A field as a number: decimal point or decimal comma, an optional sign.
// "nan" and "inf" are read as such, so that they can be refused by name.
std::optional<double> number(std::string_view field) {
    field = trim(field);
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
        field = trim(field.substr(1, field.size() - 2));
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    if (field.empty() || field.size() > 64) return std::nullopt;
    std::array<char, 64> buffer{};
    for (std::size_t i = 0; i < field.size(); ++i)
        buffer[i] = field[i] == ',' ? '.' : field[i];
    double value = 0;
    const auto result = std::from_chars(buffer.data(), buffer.data() + field.size(), value);
    if (result.ptr != buffer.data() + field.size()) return std::nullopt;
    if (result.ec == std::errc::result_out_of_range) return HUGE_VAL;
    if (result.ec != std::errc()) return std::nullopt;
    return value;
}

enum class Separator { Tab, Semicolon, Comma, Blanks };

// The separator, told from the first row of numbers: a tab or a semicolon
// wherever one stands; commas when splitting at them leaves numbers with
// decimal points only; blanks otherwise (which then allows decimal commas).
Separator detectSeparator(std::string_view line) {
    if (line.find('\t') != std::string_view::npos) return Separator::Tab;
    if (line.find(';') != std::string_view::npos) return Separator::Semicolon;
    if (line.find(',') == std::string_view::npos) return Separator::Blanks;
    // "1,5 2,25 3,0" is three numbers with decimal commas; "0.0, 1.5, 2.0" is comma-separated.
    std::size_t blankFields = 0;
    bool inField = false;
    for (char ch : trim(line)) {
        const bool blank = ch == ' ';
        if (!blank && !inField) ++blankFields;
        inField = !blank;
    }
    std::size_t commas = 0;
    for (char ch : line)
        commas += ch == ',';
    // Blank-separated with one decimal comma per field: as many commas as fields at most.
    if (blankFields >= 2 && commas <= blankFields) {
        bool allCommaNumbers = true;
        std::size_t start = 0;
        const std::string_view t = trim(line);
        while (start < t.size()) {
            std::size_t end = t.find(' ', start);
            if (end == std::string_view::npos) end = t.size();
            const std::string_view field = t.substr(start, end - start);
            if (!field.empty()) {
                const bool ends = field.back() == ',';
                if (ends || !number(field)) allCommaNumbers = false;
            }
            start = end + 1;
        }
        if (allCommaNumbers) return Separator::Blanks;
    }
    return Separator::Comma;
}

std::vector<std::string_view> split(std::string_view line, Separator separator) {
    std::vector<std::string_view> fields;
    if (separator == Separator::Blanks) {
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
                ++i;
            if (i == line.size()) break;
            std::size_t j = i;
            while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j])))
                ++j;
            fields.push_back(line.substr(i, j - i));
            i = j;
        }
        return fields;
    }
    const char sep = separator == Separator::Tab         ? '\t'
                     : separator == Separator::Semicolon ? ';'
                                                         : ',';
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(sep, start);
        fields.push_back(
            trim(line.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // A separator at the end of the line leaves no column behind it.
    while (!fields.empty() && fields.back().empty())
        fields.pop_back();
    return fields;
}

// A column's name: its leading letters in lower case ("T (s)" -> "t", "x [m]" -> "x").
std::string columnName(std::string_view field) {
    field = trim(field);
    if (!field.empty() && field.front() == '"') field.remove_prefix(1);
    std::string name;
    for (char ch : field) {
        if (!std::isalpha(static_cast<unsigned char>(ch))) break;
        name += char(std::tolower(static_cast<unsigned char>(ch)));
    }
    return name;
}

// Which field holds t, x, y, z; -1 for a column that is not there.
struct Columns {
    std::array<int, 4> index{0, 1, 2, -1};
    bool threeD() const { return index[3] >= 0; }
    int needed() const {
        int most = 0;
        for (int i : index)
            most = std::max(most, i + 1);
        return most;
    }
};

struct Line {
    std::string_view text;
    int number = 0;
};

} // namespace

ReadResult parseTable(std::string_view text, const std::string& fileName) {
    ReadResult result;
    const auto fail = [&](ReadError error, int line, std::string_view field = {}) {
        result.table = {};
        result.problem = {error, fileName, line, std::string(field.substr(0, 40))};
        return result;
    };

    // Spreadsheets often start their UTF-8 text with a byte order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    // Split into lines (LF or CR LF), keeping their numbers.
    std::vector<Line> lines;
    {
        std::size_t start = 0;
        int number = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            lines.push_back({line, ++number});
            start = end + 1;
        }
    }

    // Leading lines that are not numbers are skipped; the last non-blank one names the columns.
    std::size_t first = 0;
    std::optional<Line> header;
    for (; first < lines.size(); ++first) {
        const std::string_view t = trim(lines[first].text);
        if (t.empty()) continue;
        // The first field decides: a row of numbers starts with a number
        // (cut at the first comma too: "1,5;..." still starts with "1").
        if (number(t.substr(0, t.find_first_of("\t; ,")))) break;
        header = lines[first];
    }
    if (first == lines.size()) return fail(ReadError::NoRows, 0);

    const Separator separator = detectSeparator(trim(lines[first].text));
    Columns columns;
    if (header) {
        // The names may be separated otherwise than the numbers ("t,x,y" over blank-separated
        // rows).
        const std::vector<std::string_view> names =
            split(header->text, detectSeparator(trim(header->text)));
        Columns named;
        named.index = {-1, -1, -1, -1};
        bool any = false;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string name = columnName(names[i]);
            static constexpr const char* axes[] = {"t", "x", "y", "z"};
            for (int a = 0; a < 4; ++a)
                if (name == axes[a] && named.index[a] < 0) {
                    named.index[a] = int(i);
                    any = true;
                }
        }
        // A header that names none of t, x, y, z is only a caption: the columns go in order.
        if (any) {
            if (named.index[1] < 0 || named.index[2] < 0)
                return fail(ReadError::MissingColumn, header->number);
            if (named.index[0] < 0) return fail(ReadError::NoTimeColumn, header->number);
            columns = named;
        } else {
            header.reset();
        }
    }
    if (!header) {
        const std::size_t count = split(lines[first].text, separator).size();
        if (count >= 4) columns.index[3] = 3;
    }
    result.table.threeD = columns.threeD();

    for (std::size_t i = first; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (trim(line.text).empty()) continue;
        if (result.table.rows.size() == maxRows) return fail(ReadError::TooManyRows, line.number);
        const std::vector<std::string_view> fields = split(line.text, separator);
        if (int(fields.size()) < columns.needed())
            return fail(ReadError::MissingColumn, line.number);
        std::array<double, 4> values{};
        for (int a = 0; a < 4; ++a) {
            if (columns.index[a] < 0) continue;
            const std::string_view field = fields[columns.index[a]];
            const std::optional<double> value = number(field);
            if (!value) return fail(ReadError::NotANumber, line.number, trim(field));
            if (!std::isfinite(*value)) return fail(ReadError::NotFinite, line.number, trim(field));
            values[a] = *value;
        }
        if (!result.table.rows.empty() && !(values[0] > result.table.rows.back().t))
            return fail(ReadError::TimeNotForward, line.number);
        result.table.rows.push_back({values[0], values[1], values[2], values[3], line.number});
    }
    if (result.table.rows.size() == 1) return fail(ReadError::OneRow, result.table.rows[0].line);
    return result;
}

ReadResult readTable(const std::string& path) {
    ReadResult result;
    const auto fail = [&](ReadError error) {
        result.problem = {error, path, 0, {}};
        return result;
    };
    // Without waiting: opening a FIFO that nobody writes must not hang.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return fail(ReadError::CannotOpen);
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return fail(ReadError::ReadFailed);
    if (!S_ISREG(info.st_mode)) return fail(ReadError::NotRegularFile);
    if (info.st_size > off_t(maxFileBytes)) return fail(ReadError::TooLarge);

    // Read at most one byte beyond the limit: a file that grew meanwhile is still refused.
    std::string bytes(std::size_t(info.st_size) + 1, '\0');
    std::size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (bytes.size() > maxFileBytes) return fail(ReadError::TooLarge);
            bytes.resize(std::min(bytes.size() * 2, maxFileBytes + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(ReadError::ReadFailed);
        if (n == 0) break;
        have += std::size_t(n);
    }
    if (have > maxFileBytes) return fail(ReadError::TooLarge);
    bytes.resize(have);
    return parseTable(bytes, path);
}

std::string describe(const ReadProblem& problem) {
    std::string what;
    switch (problem.error) {
    case ReadError::None:
        return {};
    case ReadError::CannotOpen:
        what = "cannot be opened";
        break;
    case ReadError::NotRegularFile:
        what = "is not a regular file";
        break;
    case ReadError::TooLarge:
        what = "is larger than 16 MiB";
        break;
    case ReadError::ReadFailed:
        what = "could not be read";
        break;
    case ReadError::NoRows:
        what = "holds no row of numbers";
        break;
    case ReadError::OneRow:
        what = "holds a single row: a flight needs at least two";
        break;
    case ReadError::TooManyRows:
        what = "has more than 100000 rows";
        break;
    case ReadError::NotANumber:
        what = "has text where a number belongs: \"" + problem.text + "\"";
        break;
    case ReadError::NotFinite:
        what = "has a value that is not a finite number: \"" + problem.text + "\"";
        break;
    case ReadError::MissingColumn:
        what = "has a column missing";
        break;
    case ReadError::NoTimeColumn:
        what = "names no t column";
        break;
    case ReadError::TimeNotForward:
        what = "has a time no later than the row before";
        break;
    }
    std::string out = problem.file;
    if (problem.line > 0) out += ", line " + std::to_string(problem.line);
    return out + ": " + what;
}

} // namespace measured
