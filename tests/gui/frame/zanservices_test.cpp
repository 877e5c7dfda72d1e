// The newer generation's window services: reading a data kind, parameter
// values, data-change notices, the selected robot's axes; the controller
// error text and the data-file filters they show.

#include "core/conn/datafilekind.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/zan/zandatamanager.h"
#include "gui/common/frame/datafilefilter.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/resultmessage.h"
#include "gui/zan/frame/zantargetframe.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <QFile>

#include <QMdiArea>
#include <QMessageBox>

namespace gui::zan::frame {
namespace {

using testsupport::FakeDocument;
namespace cf = common::frame;

// A view that records the messages its data window passes on.
class RecordingView : public common::MessageWindow<QWidget> {
public:
    // Message ids in the order they reached the view.
    std::vector<std::uint32_t> messages;

protected:
    // Each message is recorded, given result 0 and reported as handled, so the list shows exactly
    // what the frame passed on to this view.
    bool OnWindowMessage(platform::WindowMessage& message) override {
        messages.push_back(message.message());
        message.setResult(0);
        return true;
    }
};

// Gives a test direct access to the coordinate data and the selected robot, so axis lookups can be
// checked without reading a configuration from a controller.
class ZanWindow : public CZanTargetFrame {
public:
    using CZanTargetFrame::CZanTargetFrame;
    // The text holds one "R<robot>A=<values>" entry per robot, each ended by CR; the robot is
    // selected after the text is stored.
    void SetCoordinateData(const QString& text, int robot) {
        m_coordinateDataText = text;
        SetSelectedRobot(robot);
    }
};

// Members are built in declaration order: the scripted UI services are in place before the window
// exists, and the document exists before the window that takes it.
class ZanServices : public ::testing::Test {
protected:
    // The ids of the commands the fake document executed, oldest first.
    std::vector<std::uint32_t> Ids() {
        std::vector<std::uint32_t> ids;
        for (const auto& command : document->Commands())
            ids.push_back(command.id);
        return ids;
    }

    testgui::ScopedUiServices ui;
    std::shared_ptr<FakeDocument> document =
        FakeDocument::Create(core::kZanController, core::kConnectionEthernet);
    ZanWindow window{document};
};

// A point set takes two requests, 0x4001 then 0x4002; when the second times out, its result is
// returned, nothing follows it and one box appears. Every other kind takes exactly one request,
// with All and None sharing one, and the box count staying at one shows that a successful read
// shows no box.
TEST_F(ZanServices, ReadDataKindStopsAtTheFirstFailureWithOneBox) {
    document->Script(0x4002, {.result = rc::kTimeout});
    EXPECT_EQ(window.ReadDataKind(core::kDataFilePst), rc::kTimeout);
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{0x4001, 0x4002}));
    EXPECT_EQ(ui->Boxes().size(), 1u);

    const struct {
        unsigned kind;
        std::uint32_t request;
    } cases[] = {{core::kDataFilePgm, 0x4000},
                 {core::kDataFilePrm, 0x4004},
                 {core::kDataFileClb, 0x400B},
                 {core::kDataFileAll, 0x402A},
                 {core::kDataFileNone, 0x402A}};
    for (const auto& c : cases) {
        // Clears the records so that Ids() holds only this read's commands.
        document->ClearRecords();
        EXPECT_EQ(window.ReadDataKind(c.kind), rc::kOk);
        EXPECT_EQ(Ids(), std::vector<std::uint32_t>{c.request}) << c.kind;
    }
    EXPECT_EQ(ui->Boxes().size(), 1u);
}

TEST_F(ZanServices, ParameterValuesComeFromTheStoreFirst) {
    // Stores one item named "/<name>/" with a single value in the given category of the document's
    // parameter store.
    auto add = [this](int category, const QString& name, const QString& value) {
        auto* store = static_cast<core::zan::ZanDataManager*>(document->DataManager().get());
        store->ModifyPrms([&](core::zan::CPrms& prms) {
            core::zan::CPrmsItem item;
            item.SetName(QStringLiteral("/%1/").arg(name));
            item.values.append({QString(), value});
            prms[category].category = category;
            prms[category].items.append(item);
        });
    };
    // With the value already stored under category 3, the lookup finds it without sending any
    // command.
    add(3, "CNTTYP", "5");
    core::zan::CPrmsItem value;
    EXPECT_TRUE(window.GetParameterValue("CNTTYP", 3, value, false));
    EXPECT_EQ(value.values.front().second, "5");
    EXPECT_TRUE(document->Commands().empty());

    // Read by name: stored under -1 by the read.
    document->Script(0x4004, {.action = [&](core::IFCommand&, core::IFDataManager&) {
                         add(-1, "RBTNUM", "2");
                     }});
    // RBTNUM is not stored, so one read goes out carrying the slashed name; the scripted action
    // files the answer under -1, and the lookup still returns it although category 3 was asked
    // for.
    EXPECT_TRUE(window.GetParameterValue("RBTNUM", 3, value, false));
    ASSERT_EQ(document->Commands().size(), 1u);
    EXPECT_EQ(document->Commands()[0].arguments.at("name"), "/RBTNUM/");
    EXPECT_EQ(value.values.front().second, "2");

    // A read that times out makes the lookup return false and leaves one box.
    document->Script(0x4004, {.result = rc::kTimeout});
    EXPECT_FALSE(window.GetParameterValue("AXSNUM", 3, value, true));
    EXPECT_EQ(ui->Boxes().size(), 1u);
}

// "PCM" reaches only the point grid's view, "ALL" reaches both views, and an unknown kind such as
// "XYZ" reaches neither.
TEST_F(ZanServices, DataChangesReachTheDataWindowsOfTheirKind) {
    // Gives the child frame a recording view and registers the child with the window, so that
    // notices can reach it.
    auto open = [this](cf::CTargetChildFrame* child) {
        auto* view = new RecordingView;
        child->SetView(view);
        window.AddChildFrame(child);
        return view;
    };
    RecordingView* points = open(new cf::CTargetPntGridFrame(&window));
    RecordingView* shifts = open(new cf::CTargetShiftFrame(&window));
    window.NotifyDataChanged("PCM");
    EXPECT_EQ(points->messages, std::vector<std::uint32_t>{cf::msg::kDataChanged});
    EXPECT_TRUE(shifts->messages.empty());
    window.NotifyDataChanged("ALL");
    EXPECT_EQ(points->messages.size(), 2u);
    EXPECT_EQ(shifts->messages.size(), 1u);
    window.NotifyDataChanged("XYZ");
    EXPECT_EQ(points->messages.size(), 2u);
}

// The result is the 1-based position of the text in the selected robot's list, or 0 when absent.
// Robot 2's list is 4,5,3: "3" is third, "4" is first and "2" is missing. Robot 1's list is
// ignored because robot 2 is selected, and with no R1A entry at all, robot 1 finds nothing.
TEST_F(ZanServices, SelectedRobotAxes) {
    window.SetCoordinateData("R1A=1,2\rR2A=4,5,3\r", 2);
    EXPECT_EQ(window.GetSelectedRobotAxes("3"), 3);
    EXPECT_EQ(window.GetSelectedRobotAxes("4"), 1);
    EXPECT_EQ(window.GetSelectedRobotAxes("2"), 0);
    window.SetCoordinateData("R2A=1,2,3\r", 1);
    EXPECT_EQ(window.GetSelectedRobotAxes("1"), 0);
    EXPECT_FALSE(window.HasAnyGripper());
}

// Exporting from a file-backed window points the document at the copy, saves, points it back and
// reloads, so the window ends up on its own file.
TEST(FileExport, AnOfflineWindowExportsACopyAndStaysOnItsFile) {
    testgui::ScopedUiServices ui;
    auto document = FakeDocument::Create(core::kZanController, core::kConnectionFile);
    auto info = document->GetConnectionInfo();
    info->Set(core::conninfo::kFilePath, "/tmp/own.pst");
    document->SetConnectionInfo(info);
    CZanTargetFrame window(document);
    // Clears the records so that only the export's operations are checked.
    document->ClearRecords();

    // The dialog starts with the file's own kind, whose extension it adds
    // to a name typed without it.
    ui->QueueFile("/tmp/copy.pst");
    window.OnFileExport();
    // The filters arrive in the dialog's ";;" form, with the file's own kind first.
    EXPECT_EQ(ui->SaveFilters(),
              std::vector<QString>{"Point Set File(*.pst);;Point File(*.pnt);;Point Name "
                                   "File(*.pnm);;Point Comment File(*.pcm)"});
    std::vector<QString> names;
    for (const auto& operation : document->Operations())
        names.push_back(operation.name);
    EXPECT_EQ(names, (std::vector<QString>{"SetConnectionInfo", "SaveFile", "SetConnectionInfo",
                                           "LoadFile"}));
    EXPECT_EQ(document->ConnectionInfo()->Get(core::conninfo::kFilePath), "/tmp/own.pst");
    EXPECT_EQ(ui->Texts(), std::vector<QString>{"Completed."});

    // A failed save says so.
    ui->Clear();
    // From here on, SaveFile fails.
    document->SetResult("SaveFile", rc::kSaveError);
    ui->QueueFile("/tmp/copy.pnt");
    window.OnFileExport();
    EXPECT_EQ(ui->Texts(), std::vector<QString>{"Failed."});

    // One into a place that cannot be written says where and why.
    testsupport::TempDir dir;
    QFile regular(dir.file("plain"));
    ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
    regular.close();
    const QString unwritable = dir.file("plain/copy.pnt");
    ui->Clear();
    ui->QueueFile(unwritable);
    window.OnFileExport();
    EXPECT_EQ(ui->Texts(), std::vector<QString>{"Failed.\n" + unwritable + ": Not a directory"});
}

// Each cancelled file dialog is followed by a question; No opens the dialog again and Yes ends the
// export, which gives two dialogs and two boxes.
TEST(FileExport, ExportAllAsksAgainAfterACancelUntilTheChangesMayGo) {
    testgui::ScopedUiServices ui;
    auto document = FakeDocument::Create(core::kZanController, core::kConnectionEthernet);
    CZanTargetFrame window(document);
    ui->QueueFile(QString());
    ui->QueueAnswer(QMessageBox::No);
    ui->QueueFile(QString());
    ui->QueueAnswer(QMessageBox::Yes);
    window.ExportAllData();
    EXPECT_EQ(ui->FileDialogs(), 2);
    EXPECT_EQ(ui->Boxes().size(), 2u);

    // Saved: read all, then written to the file.
    ui->QueueFile("/tmp/all.all");
    window.ExportAllData();
    // All three dialogs offered only the all-data filter.
    EXPECT_EQ(ui->SaveFilters(), std::vector<QString>(3, "All File(*.all)"));
    EXPECT_EQ(document->CommandsWithId(0x402A).size(), 1u);
    ASSERT_FALSE(document->Operations().empty());
    EXPECT_EQ(document->Operations().back().name, "ExportDataFile");
    EXPECT_EQ(document->Operations().back().text, "/tmp/all.all");

    // Asked once per configuration read.
    window.AskedBeforeRead() = 1;
    window.ExportAllData();
    EXPECT_EQ(ui->FileDialogs(), 3);
}

// "NG=5.999" splits at the dot into the two numbers; a reply without a dot comes back unchanged,
// line ending included.
TEST(ControllerErrorText, KnownZeroAndUnknownNumbers) {
    EXPECT_EQ(common::ControllerErrorText("0", "0"), "OK");
    EXPECT_EQ(common::ControllerErrorText("5", "999"), "Undefined Error");
    EXPECT_EQ(common::FormatControllerError(nullptr, "NG=5.999\r\n"), "5.999:Undefined Error");
    EXPECT_EQ(common::FormatControllerError(nullptr, "NG=12\r\n"), "NG=12\r\n");
}

// The filters use "name|pattern|" pairs ended by an extra "|". A kind that has no export list, or
// no kind, gives an empty filter unless the all-data list is asked for. ToDialogFilter keeps only
// the names.
TEST(DataFileFilters, ExportAndSaveAs) {
    using cf::ExportFilter;
    const auto pst = ExportFilter(false, ".pst");
    EXPECT_EQ(pst.filter,
              "Point Set File(*.pst)|*.pst|Point File(*.pnt)|*.pnt|Point Name File(*.pnm)|*.pnm|"
              "Point Comment File(*.pcm)|*.pcm||");
    EXPECT_TRUE(ExportFilter(false, ".gep").filter.isEmpty());
    EXPECT_TRUE(ExportFilter(false, "").filter.isEmpty());
    EXPECT_EQ(ExportFilter(true, "").filter.count(u'|'), 21);
    EXPECT_TRUE(ExportFilter(true, "").filter.startsWith("All File(*.all)|*.all|"));
    EXPECT_EQ(cf::SaveAsFilter(".prm").filter, "Parameter File(*.prm)|*.prm||");
    EXPECT_EQ(cf::ToDialogFilter(cf::SaveAsFilter(".prm").filter), "Parameter File(*.prm)");
}

}  // namespace
}  // namespace gui::zan::frame
