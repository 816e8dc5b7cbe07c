#include "measured/table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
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
    ASSERT_TRUE(r.ok()) << describe(r.problem);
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
    ASSERT_TRUE(r.ok()) << describe(r.problem);
    ASSERT_EQ(r.table.rows.size(), 2u);
    EXPECT_DOUBLE_EQ(r.table.rows[1].t, 0.5);
}

TEST(Table, HeaderMaySeparateItsNamesOtherwiseThanTheRows) {
    const ReadResult r = parseTable("t,y,x\n0 0 5\n0.5 1 2\n", "vegyes.txt");
    ASSERT_TRUE(r.ok()) << describe(r.problem);
    EXPECT_DOUBLE_EQ(r.table.rows[1].a, 2); // x
    EXPECT_DOUBLE_EQ(r.table.rows[1].b, 1); // y
}

TEST(Table, RowsKeepTheirLinesAfterSkippedHeaderLines) {
    const ReadResult r = parseTable("exported\n\nt,x,y\n0,0,0\n\n0.5,1,2\n", "a.csv");
    ASSERT_TRUE(r.ok()) << describe(r.problem);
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
        BadCase{"TooManyRows", manyRows(200000), ReadError::TooManyRows, 100002}),
    [](const testing::TestParamInfo<BadCase>& info) { return info.param.name; });

TEST(Table, DescriptionNamesTheFileAndTheLine) {
    const ReadResult r = parseTable("0,0,0\n0.1,x,1\n", "/tmp/rugas.csv");
    const std::string text = describe(r.problem);
    EXPECT_NE(text.find("/tmp/rugas.csv"), std::string::npos) << text;
    EXPECT_NE(text.find("line 2"), std::string::npos) << text;
}

class TableFiles : public testing::Test {
  protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("csl_measured_" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(TableFiles, MissingFileCannotBeOpened) {
    const ReadResult r = readTable((dir / "nincs.csv").string());
    EXPECT_EQ(r.problem.error, ReadError::CannotOpen);
    EXPECT_EQ(r.problem.file, (dir / "nincs.csv").string());
}

TEST_F(TableFiles, FifoIsRefusedWithoutWaitingForAWriter) {
    const std::string fifo = (dir / "cso").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(readTable(fifo).problem.error, ReadError::NotRegularFile);
}

TEST_F(TableFiles, DevicesAndFoldersAreRefused) {
    EXPECT_EQ(readTable("/dev/zero").problem.error, ReadError::NotRegularFile);
    EXPECT_EQ(readTable(dir.string()).problem.error, ReadError::NotRegularFile);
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
