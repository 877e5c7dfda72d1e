// Nothing is lost when things go wrong around the user's data: a controller
// window closed while one of its reads is still under way, a data file saved
// onto a full disk, a pallet file saved after an edit.

#include "gui/common/commandtable.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/grid/gridtable.h"
#include "gui/zan/frame/zantargetframe.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/journey.h"
#include "tests/support/journeywindows.h"
#include "tests/support/operationsteps.h"
#include "tests/support/tempdir.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using testsupport::OpenGrid;

using gui::common::grid::GridTable;
using testsupport::FakeController;
using testsupport::Journey;
namespace caption = gui::common::frame::caption;
namespace cmd = gui::common::frame::cmd;

const QByteArray kPoints = "BEGIN\rP9=375.000 100.000 50.000 0.000 0.000 0.000 0 0 0\r\rEND\r";

using testsupport::operation::ChooseCommand;

using testsupport::OpenDataFile;

// A point typed over in the window of Line2: the edit that must survive.
GridTable* EditPointOfLine2(Journey& journey, FakeController& fake) {
    QMainWindow* window = journey.OpenController(QStringLiteral("Line2"));
    if (!window)
        return nullptr;
    fake.Expect("@!READ PNM", "BEGIN\r\rEND\r");
    fake.Expect("@!READ PNT", kPoints);
    fake.Expect("@!READ PCM", "BEGIN\r\rEND\r");
    GridTable* table = OpenGrid(window, caption::kPoint);
    if (!table)
        return nullptr;
    testsupport::Click(table, table->model()->index(9, 1));
    testsupport::Type(QStringLiteral("-5"));
    testsupport::Key(Qt::Key_Return);
    return table;
}

// Closing Line1's window while the first read of one of its data windows
// waits (`read`, answered only in part): the program lives, the read ends,
// and the other controller's window keeps its edit.
void CloseDuringFirstRead(const QByteArray& read,
                          const std::function<void(QMainWindow*)>& openWindow) {
    Journey journey;
    FakeController& slow = journey.AddEthernetController(QStringLiteral("Line1"));
    FakeController& other = journey.AddEthernetController(QStringLiteral("Line2"));
    ASSERT_TRUE(journey.Start());
    GridTable* edited = EditPointOfLine2(journey, other);
    ASSERT_TRUE(edited);
    QPointer<QMainWindow> window = journey.OpenController(QStringLiteral("Line1"));
    ASSERT_TRUE(window);

    slow.Expect(read, "BEGIN\r");
    const qsizetype before = slow.lines().size();
    // The window is closed once the controller has the read: while the
    // wait shows, the read may still wait for the monitor's query to end.
    QTimer closer;
    closer.setInterval(1);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (!slow.lines().mid(before).contains(read))
            return;
        closer.stop();
        testsupport::CloseWindow(window);
    });
    journey.Boxes().WhenShown(QStringLiteral("Please wait..."), [&](QWidget&) { closer.start(); });
    openWindow(window);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return window.isNull(); }));
    QList<QByteArray> reads;
    for (const QByteArray& line : slow.lines().mid(before)) {
        if (!line.startsWith("@?"))  // the monitor's queries
            reads << line;
    }
    // The window's close ends the line, and with it the read.
    EXPECT_EQ(reads, QList<QByteArray>{read});
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
    EXPECT_EQ(edited->model()->index(9, 1).data().toString(), "-5.000");
    // The edit is still there when the program closes.
    journey.ExpectAtClose(QStringLiteral("Line2 - Point"), QMessageBox::No);
}

TEST(ControllerWindowClosedDuringARead, FromTheMenuTheProgramLivesAndOtherEditsStay) {
    CloseDuringFirstRead(
        "@!READ PNM", [](QMainWindow* window) { ASSERT_TRUE(ChooseCommand(window, cmd::kPoint)); });
}

// Each kind of data window, opened from the window tree.
struct FirstRead {
    const char* name;
    int node;
    QByteArray read;
};

void PrintTo(const FirstRead& c, std::ostream* os) {
    *os << c.name;
}

class ControllerWindowClosedDuringAFirstRead : public ::testing::TestWithParam<FirstRead> {};

TEST_P(ControllerWindowClosedDuringAFirstRead, FromTheWindowTreeTheProgramLivesAndOtherEditsStay) {
    const FirstRead& kind = GetParam();
    CloseDuringFirstRead(kind.read, [&](QMainWindow* window) {
        auto* tree = testsupport::Find<QAbstractItemView>(window, QStringLiteral("WindowTreeCtrl"));
        testsupport::DoubleClick(
            tree, testsupport::FindItem(tree, gui::common::frame::WindowTreeCaption(kind.node)));
    });
}

INSTANTIATE_TEST_SUITE_P(Kinds, ControllerWindowClosedDuringAFirstRead,
                         ::testing::Values(FirstRead{"Point", caption::kPoint, "@!READ PNM"},
                                           FirstRead{"Shift", caption::kShift, "@!READ SFT"},
                                           FirstRead{"Hand", caption::kHand, "@!READ HND"},
                                           FirstRead{"Pallet", caption::kPallet, "@!READ PLT"}),
                         [](const ::testing::TestParamInfo<FirstRead>& info) {
                             return std::string(info.param.name);
                         });

TEST(DataFileOnAFullDisk, SaveShowsFailedKeepsTheFileAndTheChangeMarks) {
    testsupport::TempDir dir;
    const QString path = dir.file(QStringLiteral("cell.pnt"));
    QByteArray points;
    for (int point = 0; point < 100; ++point)
        points += "P" + QByteArray::number(point) +
                  "=  100.000  200.000  300.000    0.000    0.000    0.000 0 0 0\r\n";
    ASSERT_TRUE(testsupport::WriteFileBytes(path, points));
    Journey journey;
    ASSERT_TRUE(journey.Start());
    QMainWindow* window = OpenDataFile(journey, path);
    ASSERT_TRUE(window);
    GridTable* table = OpenGrid(window, caption::kPoint);
    ASSERT_TRUE(table);
    // Point 150 is new: the file grows.
    testsupport::Click(table, table->model()->index(150, 1));
    testsupport::Type(QStringLiteral("12.5"));
    testsupport::Key(Qt::Key_Return);

    // The failure, then the read back after a write asks before it drops
    // the edits the write left: Cancel keeps them.
    journey.Boxes().Answer(QStringLiteral("Failed."), QMessageBox::Ok);
    journey.Boxes().Answer(QStringLiteral("Changes will be discarded"), QMessageBox::Cancel);
    {
        testsupport::FileSizeLimit disk(std::size_t(points.size() / 2));
        ASSERT_TRUE(ChooseCommand(window, cmd::kSave));
        ASSERT_TRUE(testsupport::WaitUntil([&] { return journey.Boxes().All().size() == 2; }));
    }
    journey.Boxes().ExpectAllUsed();
    EXPECT_EQ(journey.Boxes().All()[0].text.toStdString(),
              "Failed.\n" + QDir::toNativeSeparators(path).toStdString() + ": File too large");
    EXPECT_EQ(testsupport::FileBytes(path), points);
    EXPECT_EQ(table->model()->index(150, 1).data().toString(), "12.500");

    // Still changed: saved again once there is room.
    ASSERT_TRUE(ChooseCommand(window, cmd::kSave));
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return testsupport::FileBytes(path).contains("P150"); }));
    EXPECT_EQ(journey.Boxes().All().size(), 2u);
}

TEST(PalletFile, ChangingNxKeepsTheFivePointsOfThePallet) {
    testsupport::TempDir dir;
    const QString path = dir.file(QStringLiteral("tray.plt"));
    const QByteArray points =
        "P[1]= 100.000  200.000  300.000    0.000    0.000   90.000 1 0 0\r\n"
        "P[2]= 110.000  200.000  300.000    0.000    0.000   90.000 1 0 0\r\n"
        "P[3]= 100.000  210.000  300.000    0.000    0.000   90.000 1 0 0\r\n"
        "P[4]= 110.000  210.000  300.000    0.000    0.000   90.000 1 0 0\r\n"
        "P[5]= 100.000  200.000  350.000    0.000    0.000   90.000 1 0 0\r\n";
    const QByteArray head = "PL1 \r\nPLN=XY\r\n";
    const QByteArray tail = "NY=2  \r\nNZ=1  \r\nPLP=      10\r\n" + points + "\r\n";
    ASSERT_TRUE(testsupport::WriteFileBytes(path, head + "NX=3  \r\n" + tail));
    Journey journey;
    ASSERT_TRUE(journey.Start());
    QMainWindow* window = OpenDataFile(journey, path);
    ASSERT_TRUE(window);
    GridTable* table = OpenGrid(window, caption::kPallet);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->model()->index(1, 1).data().toString(), "3");
    testsupport::Click(table, table->model()->index(1, 1));
    testsupport::Type(QStringLiteral("4"));
    testsupport::Key(Qt::Key_Return);
    ASSERT_TRUE(ChooseCommand(window, cmd::kSave));
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return testsupport::FileBytes(path).contains("NX=4"); }));
    EXPECT_EQ(testsupport::FileBytes(path).toStdString(),
              (head + "NX=4  \r\n" + tail).toStdString());
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

}  // namespace
