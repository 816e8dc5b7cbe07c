#include "measured/table.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace measured {
namespace {

struct FileCase {
    const char* file;
    bool threeD;
};

class TableFormats : public testing::TestWithParam<FileCase> {};

// The same four points in every form a video-analysis export takes.
TEST_P(TableFormats, ReadsTheSameFlight) {
    const FileCase c = GetParam();
    const ReadResult r = readTable(std::string(MEASURED_DATA_DIR) + "/" + c.file);
    ASSERT_TRUE(r.ok()) << problemWords(r.problem, sim::TextLanguage::English);
    EXPECT_EQ(r.table.threeD, c.threeD);
    ASSERT_EQ(r.table.rows.size(), 4u);
    const double t[] = {0, 0.1, 0.2, 0.3}, x[] = {0, 2, 4, 6}, y[] = {0, 0.5, 0.9, 1.2},
                 z[] = {0, 0.1, 0.25, 0.4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(r.table.rows[i].t, t[i]) << i;
        EXPECT_DOUBLE_EQ(r.table.rows[i].a, x[i]) << i;
        EXPECT_DOUBLE_EQ(r.table.rows[i].b, y[i]) << i;
        if (c.threeD) {
            EXPECT_DOUBLE_EQ(r.table.rows[i].c, z[i]) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, TableFormats,
    testing::Values(FileCase{"comma_point_header_3d.csv", true},
                    FileCase{"semicolon_comma_header_3d.csv", true},
                    FileCase{"tab_point_3d.txt", true},
                    FileCase{"tab_point_named_out_of_order_3d.txt", true},
                    FileCase{"blanks_comma_2d.txt", false},
                    FileCase{"comma_blank_header_2d.csv", false},
                    FileCase{"semicolon_comma_2d.csv", false}));

TEST(Table, ByteOrderMarkBeforeTheHeaderIsNoPartOfIt) {
    const ReadResult r = parseTable("\xEF\xBB\xBFt;x;y\r\n0;0;0\r\n0,5;1;2\r\n", "excel.csv");
    ASSERT_TRUE(r.ok()) << problemWords(r.problem, sim::TextLanguage::English);
    ASSERT_EQ(r.table.rows.size(), 2u);
    EXPECT_DOUBLE_EQ(r.table.rows[1].t, 0.5);
}

TEST(Table, HeaderMaySeparateItsNamesOtherwiseThanTheRows) {
    const ReadResult r = parseTable("t,y,x\n0 0 5\n0.5 1 2\n", "vegyes.txt");
    ASSERT_TRUE(r.ok()) << problemWords(r.problem, sim::TextLanguage::English);
    EXPECT_DOUBLE_EQ(r.table.rows[1].a, 2); // x
    EXPECT_DOUBLE_EQ(r.table.rows[1].b, 1); // y
}

TEST(Table, RowsKeepTheirLinesAfterSkippedHeaderLines) {
    const ReadResult r = parseTable("exported\n\nt,x,y\n0,0,0\n\n0.5,1,2\n", "a.csv");
    ASSERT_TRUE(r.ok()) << problemWords(r.problem, sim::TextLanguage::English);
    ASSERT_EQ(r.table.rows.size(), 2u);
    EXPECT_EQ(r.table.rows[0].line, 4);
    EXPECT_EQ(r.table.rows[1].line, 6);
}

struct BadCase {
    const char* name;
    std::string text;
    ReadError error;
    int line;
};

class BadTables : public testing::TestWithParam<BadCase> {};

TEST_P(BadTables, AreRefusedNamingTheLine) {
    const BadCase& c = GetParam();
    const ReadResult r = parseTable(c.text, "meres.csv");
    EXPECT_EQ(r.problem.error, c.error);
    EXPECT_EQ(r.problem.line, c.line);
    EXPECT_EQ(r.problem.file, "meres.csv");
    EXPECT_TRUE(r.table.rows.empty());
}

std::string manyRows(int n) {
    std::string s = "t,x,y\n";
    for (int i = 0; i < n; ++i) s += std::to_string(i) + ",1,2\n";
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadTables,
    testing::Values(
        BadCase{"OneRow", "t,x,y\n0,1,2\n", ReadError::OneRow, 2},
        BadCase{"Empty", "", ReadError::NoRows, 0},
        BadCase{"OnlyText", "t,x,y\nnothing here\n", ReadError::NoRows, 0},
        BadCase{"BackInTime", "0,0,0\n0.2,1,1\n0.1,2,2\n", ReadError::TimeNotForward, 3},
        BadCase{"SameTime", "0,0,0\n0.2,1,1\n0.2,2,2\n", ReadError::TimeNotForward, 3},
        BadCase{"TextInANumberColumn", "t;x;y\n0;0;0\n0,1;abc;1\n", ReadError::NotANumber, 3},
        BadCase{"NumberWithTrailingText", "0 0 0\n0.1 1.5m 1\n", ReadError::NotANumber, 2},
        BadCase{"NaN", "0,0,0\n0.1,nan,1\n", ReadError::NotFinite, 2},
        BadCase{"Infinity", "0\t0\t0\n0.1\t1\t-inf\n", ReadError::NotFinite, 2},
        BadCase{"Overflow", "0,0,0\n0.1,1e999,1\n", ReadError::NotFinite, 2},
        BadCase{"ColumnMissing", "0,0,0\n0.1,1\n", ReadError::MissingColumn, 2},
        BadCase{"ZMissingInA3DRow", "t,x,y,z\n0,0,0,0\n0.1,1,1\n", ReadError::MissingColumn, 3},
        BadCase{"HeaderWithoutY", "t,x,z\n0,0,0\n0.1,1,1\n", ReadError::MissingColumn, 1},
        BadCase{"HeaderWithoutT", "x,y\n0,0\n1,1\n", ReadError::NoTimeColumn, 1},
        BadCase{"TooManyRows", manyRows(200000), ReadError::TooManyRows, 100002},
        // Beyond what a flight can reach: the fit's distances would overflow.
        BadCase{"HugeCoordinate", "t,x,y,z\n0,0,0,0\n0.05,1e200,0,0.4\n", ReadError::OutOfReach, 3},
        BadCase{"JustBeyondReach", "0;0;0\n0,1;10000,5;0\n", ReadError::OutOfReach, 2},
        BadCase{"HugeFirstTime", "-1e308,0,0\n0.1,1,1\n", ReadError::OutOfReach, 1},
        BadCase{"HugeLastTime", "0,0,0\n1e308,1,1\n", ReadError::OutOfReach, 2},
        // UTF-16, with its byte order mark or without: no text this reader knows.
        BadCase{"Utf16",
                std::string("\xFF\xFE"
                            "0\0,\0"
                            "0\0,\0"
                            "0\0\n\0",
                            14),
                ReadError::NotText, 0},
        BadCase{"Utf16WithoutMark",
                std::string("0\0,\0"
                            "0\0,\0"
                            "0\0\n\0",
                            12),
                ReadError::NotText, 0}),
    [](const testing::TestParamInfo<BadCase>& info) { return info.param.name; });

// At the edge of reach a value is still read; a value too small to tell from
// 0 is read as 0, and old Mac line ends (a CR alone) end lines too.
TEST(Table, ReadsTheEdgesOfWhatItTakes) {
    const ReadResult edge = parseTable("0,0,0\n1000000,-10000,10000\n", "a.csv");
    ASSERT_TRUE(edge.ok()) << problemWords(edge.problem, sim::TextLanguage::English);
    EXPECT_EQ(edge.table.rows[1].a, -10000);

    const ReadResult tiny = parseTable("0,0,0\n0.1,1e-400,1\n", "a.csv");
    ASSERT_TRUE(tiny.ok()) << problemWords(tiny.problem, sim::TextLanguage::English);
    EXPECT_EQ(tiny.table.rows[1].a, 0);

    const ReadResult mac = parseTable("t,x,y\r0,0,0\r0.1,1,2\r\r0.2,2,3\r", "a.csv");
    ASSERT_TRUE(mac.ok()) << problemWords(mac.problem, sim::TextLanguage::English);
    ASSERT_EQ(mac.table.rows.size(), 3u);
    EXPECT_EQ(mac.table.rows[2].b, 3);
    EXPECT_EQ(mac.table.rows[2].line, 5);
}

// The words say what was found and what was expected, with the line, in the
// language's own quotes; bytes from the file come out as printable text only.
TEST(Table, ProblemWordsShowTheFileBytesOnlyAsPrintableText) {
    const ReadResult r =
        parseTable("0,0,0\n0.1,\x1B]0;owned\x07\x1B[2J\xC2\x9B\xFF\xC3\xA9\\,1\n", "a.csv");
    ASSERT_EQ(r.problem.error, ReadError::NotANumber);
    EXPECT_EQ(r.problem.text, "\\x1B]0;owned\\x07\\x1B[2J\\xC2\\x9B\\xFF\xC3\xA9\\\\");
    EXPECT_EQ(problemWords(r.problem, sim::TextLanguage::English),
              "line 2: text where a number belongs: \"" + r.problem.text + "\"");
    EXPECT_EQ(problemWords(r.problem, sim::TextLanguage::Hungarian),
              "2. sor: szám helyett szöveg: \u201E" + r.problem.text + "\u201D");
    for (const char c : r.problem.text)
        EXPECT_FALSE(c >= 0 && c < 0x20) << int(c);

    const ReadResult none = parseTable("t x y\n", "a.csv");
    EXPECT_NE(problemWords(none.problem, sim::TextLanguage::English).find("t, x, y"),
              std::string::npos);
}

class TableFiles : public testing::Test {
  protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("csl_measured_" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

// The system's reason comes with a file that cannot be opened.
TEST_F(TableFiles, MissingFileCannotBeOpenedAndSaysWhy) {
    const ReadResult r = readTable((dir / "nincs.csv").string());
    EXPECT_EQ(r.problem.error, ReadError::CannotOpen);
    EXPECT_EQ(r.problem.systemCode, ENOENT);
    EXPECT_EQ(r.problem.file, (dir / "nincs.csv").string());
    const std::string loop = (dir / "hurok.csv").string();
    std::filesystem::create_symlink(loop, loop);
    EXPECT_EQ(readTable(loop).problem.systemCode, ELOOP);
}

TEST_F(TableFiles, FifoIsRefusedWithoutWaitingForAWriter) {
    const std::string fifo = (dir / "cso").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(readTable(fifo).problem.error, ReadError::NotRegularFile);
}

TEST_F(TableFiles, DevicesFoldersAndSocketsAreRefused) {
    EXPECT_EQ(readTable("/dev/zero").problem.error, ReadError::NotRegularFile);
    EXPECT_EQ(readTable(dir.string()).problem.error, ReadError::NotRegularFile);
    const std::string socketPath = (dir / "s").string();
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(readTable(socketPath).problem.error, ReadError::NotRegularFile);
    ::close(s);
}

TEST_F(TableFiles, GigabyteFileIsRefusedBeforeReading) {
    // A sparse file: its size is 1 GB, its disk use nothing.
    const std::string big = (dir / "nagy.csv").string();
    const int fd = ::open(big.c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t(1) << 30), 0);
    ::close(fd);
    EXPECT_EQ(readTable(big).problem.error, ReadError::TooLarge);
}

TEST_F(TableFiles, JustOverTheLimitIsRefusedAndAtTheLimitRead) {
    const std::string path = (dir / "hatar.csv").string();
    std::string text = "0,0,0\n1,1,1\n";
    text.resize(maxFileBytes, ' ');
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    EXPECT_TRUE(readTable(path).ok());
    {
        std::FILE* f = std::fopen(path.c_str(), "ab");
        std::fputc(' ', f);
        std::fclose(f);
    }
    EXPECT_EQ(readTable(path).problem.error, ReadError::TooLarge);
}

} // namespace
} // namespace measured
