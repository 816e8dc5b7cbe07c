// docs/architecture.md draws the rooms of src/ on a whiteboard and names, in
// its table, the rooms each one uses. These tests hold the page and the
// includes to each other, so neither can drift from the other unnoticed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Rooms = std::set<std::string>;

// The build has to define this macro as the root of the source tree; the page, the room folders
// and the file names in failure messages are all resolved against it.
const fs::path sourceRoot = CSAVARLABDA_SOURCE_DIR;

// A file that cannot be opened yields an empty string, not an error. For the page that means an
// empty board and table, which the first test then reports as a mismatch with the folders.
std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct RoomRow {
    Rooms uses;
    bool qtFree = false;
};

struct ArchitecturePage {
    // A larger number stands higher, and rooms written on one board line share it.
    std::map<std::string, int> layer; // the whiteboard: the room's height
    std::map<std::string, RoomRow> table;
};

// Only names wholly of lowercase letters count, so a cell holding `sim` and `Qt6` gives just sim.
Rooms backticked(const std::string& cell) {
    Rooms names;
    static const std::regex name("`([a-z]+)`");
    for (std::sregex_iterator it(cell.begin(), cell.end(), name), end; it != end; ++it)
        names.insert((*it)[1]);
    return names;
}

// Starts at index 1 to step over the leading pipe, and drops whatever follows the last one: "| a |
// b |" gives " a " and " b ", spaces kept.
std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> parts;
    std::string part;
    for (std::size_t i = 1; i < row.size(); ++i) {
        if (row[i] == '|') {
            parts.push_back(part);
            part.clear();
        } else {
            part += row[i];
        }
    }
    return parts;
}

ArchitecturePage readPage() {
    std::istringstream lines(readText(sourceRoot / "docs/architecture.md"));
    ArchitecturePage page;
    // Only the first fenced block is read as the board. Its closing fence sets boardDone, which
    // keeps inBoard false at every later fence.
    bool inBoard = false, boardDone = false;
    static const std::regex boardLine(R"(^(\d+)\s+(.*)$)");
    static const std::regex aside(R"(\([^)]*\))");
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("```", 0) == 0) {
            if (inBoard) boardDone = true;
            inBoard = !inBoard && !boardDone;
            continue;
        }
        std::smatch m;
        if (inBoard && std::regex_match(line, m, boardLine)) {
            // Remarks in parentheses go first, or their words would become rooms: "2 files (text)
            // sim" puts files and sim at height 2.
            std::istringstream words(std::regex_replace(std::string(m[2]), aside, " "));
            for (std::string word; words >> word;) page.layer[word] = std::stoi(m[1]);
        } else if (line.rfind("| `", 0) == 0) {
            const auto row = cells(line);
            if (row.size() < 4) continue;
            // The last condition accepts a cell made up of nothing but "no" and spaces; "no,
            // except tests" leaves the room unmarked.
            RoomRow room{backticked(row[2]), row[3].find("no") != std::string::npos &&
                                                 row[3].find_first_not_of(" no") == std::string::npos};
            // A row may name several rooms, which then share its uses and its Qt mark.
            for (const auto& name : backticked(row[0])) page.table[name] = room;
        }
    }
    return page;
}

Rooms roomsOnDisk() {
    Rooms rooms;
    for (const auto& entry : fs::directory_iterator(sourceRoot / "src"))
        if (entry.is_directory()) rooms.insert(entry.path().filename().string());
    return rooms;
}

// Every `#include "room/…"` and `#include <Q…>` of one room's files.
struct Includes {
    std::map<std::string, std::string> rooms; // used room -> a file that includes it
    std::string qtFile;                      // a file that includes Qt, if any
};

Includes includesOf(const std::string& room) {
    Includes found;
    static const std::regex roomInclude(R"(^\s*#\s*include\s*"([a-z]+)/)");
    static const std::regex qtInclude(R"(^\s*#\s*include\s*<Q)");
    // The folder must exist, since the iterator throws otherwise.
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot / "src" / room)) {
        const auto extension = entry.path().extension();
        if (extension != ".h" && extension != ".cpp") continue;
        std::istringstream lines(readText(entry.path()));
        const std::string file = fs::relative(entry.path(), sourceRoot).string();
        for (std::string line; std::getline(lines, line);) {
            std::smatch m;
            // The scan is textual, so an include inside an inactive #if counts too. Includes
            // within the room itself are skipped, and emplace keeps the first file found for each
            // used room.
            if (std::regex_search(line, m, roomInclude) && m[1] != room)
                found.rooms.emplace(m[1], file);
            if (std::regex_search(line, qtInclude) && found.qtFile.empty()) found.qtFile = file;
        }
    }
    return found;
}

TEST(Architecture, EveryRoomIsOnTheWhiteboardAndInTheTable) {
    const ArchitecturePage page = readPage();
    Rooms onBoard, inTable;
    for (const auto& [room, height] : page.layer) onBoard.insert(room);
    for (const auto& [room, row] : page.table) inTable.insert(room);
    EXPECT_EQ(onBoard, roomsOnDisk());
    EXPECT_EQ(inTable, roomsOnDisk());
}

// Checks both directions: an include the row lacks fails, and so does a named room that nothing
// includes any more.
TEST(Architecture, EachRoomIncludesExactlyTheRoomsItsRowNames) {
    const ArchitecturePage page = readPage();
    for (const auto& room : roomsOnDisk()) {
        const auto row = page.table.find(room);
        if (row == page.table.end()) continue; // told by the test above
        const Includes includes = includesOf(room);
        Rooms used;
        for (const auto& [other, file] : includes.rooms) {
            used.insert(other);
            EXPECT_TRUE(row->second.uses.count(other))
                << file << " includes " << other << ", which the row of " << room << " does not name";
        }
        for (const auto& named : row->second.uses)
            EXPECT_TRUE(used.count(named)) << "the row of " << room << " names " << named
                                           << ", which no file of " << room << " includes";
    }
}

TEST(Architecture, ARoomUsesOnlyRoomsBelowItOnTheWhiteboard) {
    const ArchitecturePage page = readPage();
    for (const auto& [room, row] : page.table)
        for (const auto& other : row.uses) {
            // Guards the at() calls below, which would throw for a room missing from the board.
            ASSERT_TRUE(page.layer.count(room) && page.layer.count(other)) << room << ", " << other;
            // Strictly less, so rooms of equal height may not use each other and no cycle can
            // pass.
            EXPECT_LT(page.layer.at(other), page.layer.at(room))
                << room << " uses " << other << ", which is not drawn below it";
        }
}

TEST(Architecture, RoomsWithoutQtIncludeNone) {
    const ArchitecturePage page = readPage();
    int qtFreeRooms = 0;
    for (const auto& [room, row] : page.table) {
        if (!row.qtFree) continue;
        ++qtFreeRooms;
        EXPECT_EQ(includesOf(room).qtFile, "") << room << " is drawn without Qt";
    }
    // Without this floor, a reworded Qt column would leave no room marked and the loop would pass
    // having checked nothing.
    EXPECT_GE(qtFreeRooms, 5); // sim, files, session, aim, measured at least
}

} // namespace
