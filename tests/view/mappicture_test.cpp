// The outcome map's picture: the first quantity to the right, the second
// upwards, and while it fills, each cell not flown yet in the colour of the
// coarser pass's cell that covers it.
#include "mappicture/mappicture.h"

#include <gtest/gtest.h>

#include <QColor>

namespace {

using map::Ending;

QRgb colourOf(Ending ending) {
    const view::Color c = mappicture::endingColour(ending);
    return qRgb(c.r, c.g, c.b);
}

TEST(MapPicture, CellsNotFlownYetTakeTheirCoarserCellsColour) {
    map::MapRequest request;
    request.columns = 10;
    request.rows = 9;
    std::vector<map::Cell> cells(90);
    const auto set = [&](int column, int row, Ending ending) {
        map::Cell& c = cells[std::size_t(row * 10 + column)];
        c.flown = true;
        c.ending = ending;
    };
    // The first pass: every 8th cell of every 8th row; then one of the second.
    set(0, 0, Ending::Goal);
    set(8, 0, Ending::Wide);
    set(0, 8, Ending::Over);
    set(8, 8, Ending::Wall);
    set(4, 4, Ending::AtRest);

    const int scale = 3;
    const QImage picture = mappicture::mapPicture(request, cells, scale);
    ASSERT_EQ(picture.width(), 30);
    ASSERT_EQ(picture.height(), 27);
    // Cell (column, row) with row 0 at the bottom.
    const auto at = [&](int column, int row) {
        return picture.pixel(column * scale + 1, (request.rows - 1 - row) * scale + 1) & 0xffffff;
    };
    const struct {
        int column, row;
        Ending shown;
    } cases[] = {
        {0, 0, Ending::Goal},   {3, 2, Ending::Goal}, {9, 1, Ending::Wide},
        {5, 8, Ending::Over},   {9, 8, Ending::Wall}, {4, 4, Ending::AtRest},
        {7, 7, Ending::AtRest}, {4, 3, Ending::Goal}, {3, 4, Ending::Goal},
    };
    for (const auto& c : cases)
        EXPECT_EQ(at(c.column, c.row), colourOf(c.shown) & 0xffffff)
            << c.column << ", " << c.row << ": " << map::endingEnglish(c.shown);

    // Once every cell is flown, each shows its own.
    for (map::Cell& c : cells) {
        c.flown = true;
        c.ending = Ending::Out;
    }
    cells[std::size_t(1 * 10 + 7)].ending = Ending::Hit;
    const QImage whole = mappicture::mapPicture(request, cells, 1);
    EXPECT_EQ(whole.pixel(7, 9 - 1 - 1) & 0xffffff, colourOf(Ending::Hit) & 0xffffff);
    EXPECT_EQ(whole.pixel(0, 0) & 0xffffff, colourOf(Ending::Out) & 0xffffff);
}

} // namespace
