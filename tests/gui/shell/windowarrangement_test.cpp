// Where Tile and Cascade put the frames of the controller windows.

#include "gui/common/windowarrangement.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>

namespace {

using gui::common::CascadedWindow;
using gui::common::CascadeFrames;
using gui::common::TileFrames;

// Frames as text such as "0,0 533x1000 | 533,0 533x1000", so a mismatch prints both lists whole.
std::string Text(const QList<QRect>& frames) {
    QStringList parts;
    for (const QRect& r : frames)
        parts << QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    return parts.join(QStringLiteral(" | ")).toStdString();
}

struct TileCase {
    const char* name;
    QRect area;
    // The least size of each window, in the order of the frames.
    QList<QSize> least;
    QList<QRect> frames;
};

TEST(TileFrames, SideBySideWhereTheLeastWidthsFitElseColumnsOfSeveral) {
    const QSize narrow(500, 400);
    const QSize wide(614, 400);
    const QSize tall(614, 500);
    // Worked numbers: 1600 / 3 gives 533 with 1 left, so the last frame is 534 wide. 614 + 500 +
    // 500 = 1614 is over 1600, so two 800 columns, the second split into two 500 rows. Three least
    // widths of 614 need 1842 of 1366, so two 683 columns; two 500 rows need 1000 of 768, so the
    // second row starts at 768 - 500 = 268.
    const TileCase cases[] = {
        {"one window takes the whole area", {0, 0, 1600, 1000}, {narrow}, {{0, 0, 1600, 1000}}},
        {"three side by side, the pixels left over to the last",
         {0, 0, 1600, 1000},
         {narrow, narrow, narrow},
         {{0, 0, 533, 1000}, {533, 0, 533, 1000}, {1066, 0, 534, 1000}}},
        {"below a panel at the top",
         {0, 30, 1000, 700},
         {narrow, narrow},
         {{0, 30, 500, 700}, {500, 30, 500, 700}}},
        {"three too wide for three columns: two, the second with two rows",
         {0, 0, 1600, 1000},
         {wide, narrow, narrow},
         {{0, 0, 800, 1000}, {800, 0, 800, 500}, {800, 500, 800, 500}}},
        {"rows too low for their least height overlap, spread top to bottom",
         {0, 0, 1366, 768},
         {tall, tall, tall},
         {{0, 0, 683, 768}, {683, 0, 683, 500}, {683, 268, 683, 500}}},
    };
    for (const TileCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Text(TileFrames(c.area, c.least)), Text(c.frames));
    }
}

// Every frame whole in the area, and no two overlapping, for any number of
// windows whose least sizes leave room.
TEST(TileFrames, FramesCoverTheAreaWithoutOverlap) {
    const QRect area(0, 0, 1366, 768);
    // Nine windows of 400 by 250 still fit as three columns of three rows, since 3 × 400 ≤ 1366
    // and 3 × 250 ≤ 768.
    for (int count = 1; count <= 9; ++count) {
        SCOPED_TRACE(count);
        const QList<QRect> frames = TileFrames(area, QList<QSize>(count, QSize(400, 250)));
        ASSERT_EQ(frames.size(), count);
        qint64 covered = 0;
        for (qsizetype i = 0; i < frames.size(); ++i) {
            EXPECT_TRUE(area.contains(frames[i])) << Text({frames[i]});
            EXPECT_GE(frames[i].width(), 400);
            EXPECT_GE(frames[i].height(), 250);
            // With every frame inside the area and no two overlapping, a total equal to the area's
            // means the frames cover it with no gap.
            covered += qint64(frames[i].width()) * frames[i].height();
            // Each pair is checked once, the later frame against every earlier one.
            for (qsizetype j = 0; j < i; ++j)
                EXPECT_FALSE(frames[i].intersects(frames[j])) << Text({frames[j], frames[i]});
        }
        EXPECT_EQ(covered, qint64(area.width()) * area.height());
    }
}

struct CascadeCase {
    const char* name;
    QRect area;
    QList<CascadedWindow> windows;
    QList<QRect> frames;
};

TEST(CascadeFrames, AStepApartMadeSmallerAtTheEdgesBackAtTheCornerWhenTheLeastDoesNotFit) {
    // The first size is the one a frame takes where it fits, the second the least it may be cut
    // to: with a step of 30 the third window starts at 60 and is cut to 1000 - 60 = 940 high.
    const CascadedWindow high{{614, 1025}, {600, 500}};
    // The fourth of these would start at 90 with 768 - 90 = 678 of height, below its least of 690,
    // so it goes back to 0,0.
    const CascadedWindow laptop{{700, 700}, {600, 690}};
    const CascadeCase cases[] = {
        {"each made lower to end at the bottom",
         {0, 0, 1600, 1000},
         {high, high, high},
         {{0, 0, 614, 1000}, {30, 30, 614, 970}, {60, 60, 614, 940}}},
        {"below a panel, the first at the area's corner",
         {0, 40, 1600, 960},
         {high},
         {{0, 40, 614, 960}}},
        {"a window whose least height no longer fits starts at the corner again",
         {0, 0, 1366, 768},
         {laptop, laptop, laptop, laptop},
         {{0, 0, 700, 700}, {30, 30, 700, 700}, {60, 60, 700, 700}, {0, 0, 700, 700}}},
        {"a window larger than the area even at its least keeps its least",
         {0, 0, 800, 600},
         {{{900, 700}, {850, 500}}},
         {{0, 0, 850, 600}}},
    };
    for (const CascadeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Text(CascadeFrames(c.area, c.windows, 30)), Text(c.frames));
    }
}

}  // namespace
