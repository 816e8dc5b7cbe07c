#include "measured/table.h"

#include "files/readfile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>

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
    // Out of range is too large (infinite, refused as such) or too small to
    // tell from 0 ("1e-400"), which strtod rounds as it should.
    if (result.ec == std::errc::result_out_of_range) return std::strtod(buffer.data(), nullptr);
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

// The line's first maxColumns fields.
std::vector<std::string_view> split(std::string_view line, Separator separator) {
    std::vector<std::string_view> fields;
    if (separator == Separator::Blanks) {
        std::size_t i = 0;
        while (i < line.size() && fields.size() < maxColumns) {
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
        if (fields.size() == maxColumns) break;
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

// The text's lines one after the other, without keeping them: a line ends at
// LF, CR LF or a CR alone (as old Mac programs write).
class Lines {
  public:
    explicit Lines(std::string_view text) : text_(text) {}
    std::optional<Line> next() {
        if (at_ >= text_.size()) return std::nullopt;
        std::size_t end = text_.find_first_of("\r\n", at_);
        if (end == std::string_view::npos) end = text_.size();
        const Line line{text_.substr(at_, end - at_), ++number_};
        at_ = end + 1;
        if (end < text_.size() && text_[end] == '\r' && at_ < text_.size() && text_[at_] == '\n')
            ++at_;
        return line;
    }
    double share() const {
        return text_.empty() ? 1 : double(std::min(at_, text_.size())) / text_.size();
    }

  private:
    std::string_view text_;
    std::size_t at_ = 0;
    int number_ = 0;
};

bool withinReach(double value, double limit) {
    return std::abs(value) <= limit;
}

} // namespace

ReadResult parseTable(std::string_view text, const std::string& fileName,
                      const ReadProgress& progress) {
    ReadResult result;
    const auto fail = [&](ReadError error, int line, std::string_view field = {}) {
        result.table = {};
        result.problem = {error, fileName, line, printable(field.substr(0, 40)), 0};
        return result;
    };

    // Spreadsheets often start their UTF-8 text with a byte order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    // UTF-16 (with its byte order mark, or the zero bytes of its ASCII) and
    // binary files hold no text this reader knows.
    if (text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF" ||
        text.find('\0') != std::string_view::npos)
        return fail(ReadError::NotText, 0);

    // Leading lines that are not numbers are skipped; the last non-blank one names the columns.
    Lines lines(text);
    std::optional<Line> header;
    std::optional<Line> firstRow;
    while (const std::optional<Line> line = lines.next()) {
        const std::string_view t = trim(line->text);
        if (t.empty()) continue;
        // The first field decides: a row of numbers starts with a number
        // (cut at the first comma too: "1,5;..." still starts with "1").
        if (number(t.substr(0, t.find_first_of("\t; ,")))) {
            firstRow = line;
            break;
        }
        header = line;
    }
    if (!firstRow) return fail(ReadError::NoRows, 0);

    const Separator separator = detectSeparator(trim(firstRow->text));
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
        const std::size_t count = split(firstRow->text, separator).size();
        if (count >= 4) columns.index[3] = 3;
    }
    result.table.threeD = columns.threeD();

    for (std::optional<Line> next = firstRow; next; next = lines.next()) {
        const Line& line = *next;
        if (progress && line.number % 16384 == 0 && !progress(lines.share()))
            return fail(ReadError::Cancelled, 0);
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
            if (!withinReach(*value, a == 0 ? maxTime : maxCoordinate))
                return fail(ReadError::OutOfReach, line.number, trim(field));
            values[a] = *value;
        }
        if (!result.table.rows.empty() && !(values[0] > result.table.rows.back().t))
            return fail(ReadError::TimeNotForward, line.number);
        result.table.rows.push_back({values[0], values[1], values[2], values[3], line.number});
    }
    if (result.table.rows.size() == 1) return fail(ReadError::OneRow, result.table.rows[0].line);
    return result;
}

ReadResult readTable(const std::string& path, const ReadProgress& progress) {
    // The bytes are kept once, at most the file's size: lines and fields are
    // looked at where they stand, and only the rows are kept beside them.
    std::string bytes;
    std::size_t expected = 0;
    bool cancelled = false;
    const files::FileRead read =
        files::readRegularFile(path, maxFileBytes, [&](std::string_view piece) {
            if (bytes.empty()) {
                // The size the file tells, so the bytes are not copied as they grow.
                struct stat info {};
                if (::stat(path.c_str(), &info) == 0 && info.st_size > 0)
                    expected = std::min<std::size_t>(std::size_t(info.st_size), maxFileBytes);
                bytes.reserve(std::max(expected, piece.size()));
            }
            bytes.append(piece);
            // Reading is the first half of the work, reading the rows the second.
            if (progress && expected > 0 && bytes.size() % (1u << 20) < piece.size() &&
                !progress(0.5 * std::min(1.0, double(bytes.size()) / expected))) {
                cancelled = true;
                return false;
            }
            return true;
        });
    if (cancelled) {
        ReadResult result;
        result.problem = {ReadError::Cancelled, path, 0, {}, 0};
        return result;
    }
    if (!read.ok()) {
        ReadResult result;
        ReadError error = ReadError::ReadFailed;
        if (read.error == files::FileError::NotRegularFile)
            error = ReadError::NotRegularFile;
        else if (read.error == files::FileError::TooLarge)
            error = ReadError::TooLarge;
        else if (read.systemCode != 0 && bytes.empty())
            error = ReadError::CannotOpen;
        result.problem = {error, path, 0, {}, read.systemCode};
        return result;
    }
    if (!progress) return parseTable(bytes, path);
    return parseTable(bytes, path, [&](double done) { return progress(0.5 + 0.5 * done); });
}

std::string printable(std::string_view bytes) {
    std::string out;
    const auto escape = [&](unsigned char byte) {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", byte);
        out += hex;
    };
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\\') {
            out += "\\\\";
            ++i;
            continue;
        }
        if (byte >= 0x20 && byte < 0x7F) {
            out += char(byte);
            ++i;
            continue;
        }
        // A whole UTF-8 character of two to four bytes, none of them a C1 control.
        std::size_t length = byte >= 0xC2 && byte <= 0xDF   ? 2
                             : byte >= 0xE0 && byte <= 0xEF ? 3
                             : byte >= 0xF0 && byte <= 0xF4 ? 4
                                                            : 0;
        bool whole = length > 0 && i + length <= bytes.size();
        for (std::size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
        if (whole) {
            const auto second = static_cast<unsigned char>(bytes[i + 1]);
            // Overlong forms, surrogates, beyond U+10FFFF, and U+0080..U+009F.
            if ((byte == 0xE0 && second < 0xA0) || (byte == 0xED && second >= 0xA0) ||
                (byte == 0xF0 && second < 0x90) || (byte == 0xF4 && second >= 0x90) ||
                (byte == 0xC2 && second < 0xA0))
                whole = false;
        }
        if (!whole) {
            escape(byte);
            ++i;
            continue;
        }
        out.append(bytes.substr(i, length));
        i += length;
    }
    return out;
}

std::string problemWords(const ReadProblem& problem, sim::TextLanguage language) {
    const bool english = language == sim::TextLanguage::English;
    const std::string quoted =
        english ? "\"" + problem.text + "\"" : "\u201E" + problem.text + "\u201D";
    std::string what;
    switch (problem.error) {
    case ReadError::None:
    case ReadError::CannotOpen:
    case ReadError::ReadFailed:
        return {};
    case ReadError::Cancelled:
        what = english ? "reading was cancelled" : "a beolvasás megszakítva";
        break;
    case ReadError::NotRegularFile:
        what = english ? "not a regular file (a folder, a FIFO or a device)"
                       : "nem közönséges fájl (mappa, FIFO vagy eszköz)";
        break;
    case ReadError::TooLarge:
        what = english ? "larger than 16 MiB" : "nagyobb 16 MiB-nál";
        break;
    case ReadError::NotText:
        what = english ? "not text in UTF-8 (UTF-16 or binary bytes): a table is read as UTF-8 "
                         "or ASCII text"
                       : "nem UTF-8 szöveg (UTF-16 vagy bináris bájtok): a táblázatot UTF-8 vagy "
                         "ASCII szövegként kell menteni";
        break;
    case ReadError::NoRows:
        what = english ? "no row of numbers: each row is expected to hold t, x, y (and z), "
                         "separated by commas, semicolons, tabs or blanks"
                       : "nincs számokból álló sor: minden sorban t, x, y (és z) várható, "
                         "vesszővel, pontosvesszővel, tabulátorral vagy szóközzel elválasztva";
        break;
    case ReadError::OneRow:
        what = english ? "a single row: a flight needs at least two"
                       : "egyetlen mért pont, egy pályához legalább kettő kell";
        break;
    case ReadError::TooManyRows:
        what = english ? "more than 100000 rows" : "több mint 100 000 sor";
        break;
    case ReadError::NotANumber:
        what = (english ? "text where a number belongs: " : "szám helyett szöveg: ") + quoted;
        break;
    case ReadError::NotFinite:
        what = (english ? "a value that is not a finite number: " : "nem véges szám: ") + quoted;
        break;
    case ReadError::OutOfReach:
        what = (english ? "a value beyond what a flight in this program can reach (coordinates "
                          "within 10000 m, times within 1000000 s): "
                        : "olyan érték, amelyet a program egyetlen repülése sem érhet el (a "
                          "koordináták legfeljebb 10 000 m, az idők legfeljebb 1 000 000 s): ") +
               quoted;
        break;
    case ReadError::MissingColumn:
        what = english ? "a column is missing: t, x and y (and z) are expected"
                       : "hiányzik egy oszlop: t, x és y (és z) várható";
        break;
    case ReadError::NoTimeColumn:
        what = english ? "no t column: the header names x and y but not t"
                       : "nincs t oszlop: a fejléc megnevezi x-et és y-t, de t-t nem";
        break;
    case ReadError::TimeNotForward:
        what = english ? "a time no later than the row before: times are expected to rise"
                       : "az idő nem nagyobb, mint az előző soré: növekvő idők várhatók";
        break;
    }
    if (problem.line <= 0) return what;
    return (english ? "line " + std::to_string(problem.line) + ": "
                    : std::to_string(problem.line) + ". sor: ") +
           what;
}

} // namespace measured
