// Parameter definitions, the parameter grid as a model and the parameter
// view on the recording document.

#include "core/conn/ifconnectioninfo.h"
#include "core/storeaccess.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/grid/gridtable.h"
#include "gui/common/grid/parameterinfo.h"
#include "gui/common/grid/prmgridctrl.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/pane/zanjogpane.h"
#include "gui/zan/view/grid/zanprmgridview.h"
#include "platform/message.h"
#include "tests/gui/grids/opentableview.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

// Lets gtest print QString values as quoted text when an expectation fails.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

using namespace gui::common::grid;
using testsupport::FakeDocument;

TEST(ParameterDefinitions, LinesGiveTheirFieldsListsAndDescriptions) {
    // The fields run name|caption|flags|type|default|min|max, then label|value pairs. There are
    // nine non-empty lines, including a \r\n ending and a blank line.
    const auto table = ParseParameterTable(
        u"PRMSKP|Skip undefined parameters|0|0|0|0|1|INVALID|0|VALID|1|\r\n"
        u"SAFEMODE|Safe mode flag|0|1|-1|-2147483648|2147483647|\n\n"
        u"EIPADD|EtherNet/IP IPAddress|16384|2|0|0|4294967295|\n"
        u"ORGMTD|Origin method|8|0|2|0|3|MARK|0|SENSOR|1|TORQUE|2|ZR TORQUE|3|\n"
        u"ERPORT|Error output(DO & SO)|32784|1|0|0|0277|\n"
        u"SEQFLG|Sequence flag|0|0|0|0|3|INVALID|0|VALID|1|3|3|\n"
        u"PBUNIT|PB unit|0|0|0|0|1|0|0|1|1|\n"
        u"SHORT|Few fields||1|x\n"
        u"SEQFLG|Second|0|1|0|0|9|\n");
    // SEQFLG appears twice, so nine lines give eight names.
    ASSERT_EQ(table.size(), 8);
    EXPECT_EQ(table["PRMSKP"].list,
              (QList<std::pair<QString, qint32>>{{"INVALID", 0}, {"VALID", 1}}));
    // -2147483648 goes through the minimum as a 64-bit value.
    EXPECT_EQ(table["SAFEMODE"].minimum, -2147483648LL);
    EXPECT_EQ(table["SAFEMODE"].defaultValue, -1);
    // Type field 2 reads as kAddress, and its maximum 4294967295 is larger than a 32-bit signed
    // value can hold.
    EXPECT_EQ(table["EIPADD"].type, ParameterInfo::kAddress);
    EXPECT_EQ(table["EIPADD"].maximum, 4294967295LL);
    EXPECT_EQ(table["ORGMTD"].LabelOf(3), "ZR TORQUE");
    // "0277" reads as decimal 277, not octal.
    EXPECT_EQ(table["ERPORT"].maximum, 277);
    // With flags 32784, the description gets the power-cycle sentence after the range line.
    EXPECT_EQ(table["ERPORT"].description,
              "[ERPORT]\nRange : [ Min: 0 / Max: 277 ]\nTurn on controller power again is "
              "necessary if this parameter is changed.");
    // Labels that are themselves digits stay text: "0" maps to 0 and "1" to 1.
    EXPECT_EQ(table["PBUNIT"].list, (QList<std::pair<QString, qint32>>{{"0", 0}, {"1", 1}}));
    // Runs of separators count as one; malformed numbers read 0.
    EXPECT_EQ(table["SHORT"].flags, 1u);
    // In "SHORT|Few fields||1|x", the "||" counts as a single separator, so flags reads 1 and type
    // reads "x" as 0. With no max field, the maximum falls back to kDefaultMaximum.
    EXPECT_EQ(table["SHORT"].type, 0);
    EXPECT_EQ(table["SHORT"].maximum, ParameterInfo::kDefaultMaximum);
    // The later line of a name wins.
    EXPECT_EQ(table["SEQFLG"].caption, "Second");
    EXPECT_TRUE(table["SEQFLG"].list.isEmpty());
    // Parsed alone, the first SEQFLG line keeps its trailing "3|3" as a third pair {"3", 3}, after
    // INVALID and VALID.
    const auto first = ParseParameterLine(u"SEQFLG|Sequence flag|0|0|0|0|3|INVALID|0|VALID|1|3|3|");
    EXPECT_EQ(first.list.size(), 3);
    EXPECT_EQ(first.list[2], (std::pair<QString, qint32>{"3", 3}));
}

TEST(ParameterDefinitions, ShippedTablesHoldEachKnownLineInItsCategory) {
    // Loads the shipped table for a category and parses it into definitions keyed by name.
    const auto table = [](int category) {
        return ParseParameterTable(LoadParameterTable(ParameterTableOf(category)));
    };
    const struct {
        int category;
        const char* name;
    } kShipped[] = {{1, "PRMSKP"}, {1, "SAFEMODE"}, {1, "SEQFLG"}, {1, "PBUNIT"}, {3, "ORGMTD"},
                    {3, "STDPRN"}, {5, "ERPORT"},   {6, "EIPADD"}, {6, "OPTENBL"}};
    for (const auto& line : kShipped) {
        const auto definitions = table(line.category);
        ASSERT_TRUE(definitions.contains(line.name)) << line.name;
        EXPECT_FALSE(definitions[line.name].caption.isEmpty()) << line.name;
    }
    EXPECT_EQ(table(5)["ERPORT"].maximum, 277);
    EXPECT_EQ(table(3)["STDPRN"].LabelOf(3), "ETH");
    EXPECT_EQ(table(6)["OPTENBL"].list.size(), 2);
    // These categories load as empty, and category 7 has no table: ParameterTableOf gives 0.
    for (int category : {2, 4, 8, 9, 10})
        EXPECT_TRUE(LoadParameterTable(ParameterTableOf(category)).isEmpty()) << category;
    EXPECT_EQ(ParameterTableOf(7), 0);
}

// An axis grid of two robots with three axes each, loaded as a read does.
class AxisGrid : public ::testing::Test {
protected:
    void SetUp() override {
        // PLSPRM has flags 2048 and a range of ±100000. NUMPRM has flags 0 and a range of 0..50.
        // /NODEF/ has no definition.
        grid.LoadDefinitions(
            u"PLSPRM|Pulse|2048|1|0|-100000|100000|\n"
            u"NUMPRM|Number|0|1|0|0|50|\n");
        grid.ClearAll();
        // Each row gets R1 {1,2,3} and R2 {4,5,6}. Row 2 is then cut down to a single R1 value, 7.
        for (const char* name : {"/PLSPRM/", "/NUMPRM/", "/NODEF/"}) {
            const int row = grid.AddRow(name);
            grid.Rows()[row].groups = {{"R1", {1, 2, 3}}, {"R2", {4, 5, 6}}};
        }
        grid.Rows()[2].groups = {{"R1", {7}}};
        // Columns are grouped by robot, so column = group × 3 + axis: column 3 is robot 2, axis
        // A1.
        for (int group = 0; group < 2; ++group) {
            for (int axis = 0; axis < 3; ++axis)
                grid.AddColumn(true, group, axis, QStringLiteral("A%1").arg(axis + 1));
        }
        grid.SetGroupCount(2);
        grid.SelectGroup(0);
        // The baseline is saved after loading and before any typing. IsModified and the
        // changed-element output compare against these values.
        grid.SaveBaseline();
        // Unit values are set only for group 0, which leaves robot 2 without them.
        for (int axis = 0; axis < 3; ++axis) {
            grid.Unit(CZanPrmGridCtrl::kEncoderPulses, 0, axis) = {true, 16384};
            grid.Unit(CZanPrmGridCtrl::kGear, 0, axis) = {true, 1000};
            grid.Unit(CZanPrmGridCtrl::kLead, 0, axis) = {true, 20000};
        }
    }
    // Types through the model's EditRole, as an accepted cell edit would. The assertion fails the
    // test if the grid refuses the text.
    void Type(int row, int column, const QString& text) {
        ASSERT_TRUE(grid.setData(grid.index(row, column), text, Qt::EditRole));
    }

    // Per the test name, the ui member scripts the UI services; message boxes land in ui->Boxes()
    // for the tests to inspect.
    testgui::ScopedUiServices ui;
    CZanPrmGridCtrl grid;
};

TEST_F(AxisGrid, TypedValuesConvertAndClamp) {
    // PLSPRM converts the typed value to pulses. The numbers fit 1.5 × 16384 × 1000 / 20000 =
    // 1228.8, rounded to 1229, with -1.5 going to -1229.
    Type(0, 0, "1.5");
    EXPECT_EQ(grid.GetCellText(0, 0), "1229");
    Type(0, 1, "-1.5");
    EXPECT_EQ(grid.GetCellText(0, 1), "-1229");
    // NUMPRM does not convert: "1.5" becomes "1", and "99" is clamped to its maximum of 50.
    Type(1, 0, "1.5");
    EXPECT_EQ(grid.GetCellText(1, 0), "1");
    Type(1, 1, "99");
    EXPECT_EQ(grid.GetCellText(1, 1), "50");
    // The row with no definition is capped at 99999999.
    Type(2, 0, "123456789");
    EXPECT_EQ(grid.GetCellText(2, 0), "99999999");
    EXPECT_TRUE(ui->Boxes().empty());
    // Robot 2 has no unit values: a warning, then the value with 1 for each.
    Type(0, 3, "1.5");
    ASSERT_EQ(ui->Boxes().size(), 1u);
    EXPECT_TRUE(ui->Boxes()[0].text.endsWith("\n- ENCPLS\n- GEAR\n- LEAD"));
    // With each unit taken as 1, 1.5 rounds to 2.
    EXPECT_EQ(grid.GetCellText(0, 3), "2");
}

TEST_F(AxisGrid, TypingAMinusSignOverAValueReplacesIt) {
    GridTable table;
    table.SetGrid(&grid);
    table.show();
    // Cell (0,1) holds "2". Pressing "-" there opens an editor, and after "7" and Return the cell
    // reads "-7", so the old digit is gone.
    table.setCurrentIndex(grid.index(0, 1));
    QTest::keyClicks(&table, "-");
    auto* editor = qobject_cast<QLineEdit*>(table.indexWidget(table.currentIndex()));
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, "7");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid.GetCellText(0, 1), "-7");
}

TEST_F(AxisGrid, NoClearPasteOrEditEmptiesAParameter) {
    // Empty text and a bare "-" are both refused.
    EXPECT_FALSE(grid.setData(grid.index(1, 0), "", Qt::EditRole));
    EXPECT_FALSE(grid.setData(grid.index(1, 0), "-", Qt::EditRole));
    // Clear reports success but leaves the values as they were, and it records no change and no
    // undo step.
    EXPECT_TRUE(grid.Clear({GridRange{0, 0, 2, 1}}));
    EXPECT_EQ(grid.GetCellText(0, 0), "1");
    EXPECT_EQ(grid.GetCellText(1, 2), "3");
    EXPECT_FALSE(grid.IsModified());
    EXPECT_FALSE(grid.CanUndo());

    // The empty first field of "\t9" leaves column 0 at "1", and only column 1 takes the 9.
    grid.PasteText(1, 0, "\t9");
    EXPECT_EQ(grid.GetCellText(1, 0), "1");
    EXPECT_EQ(grid.GetCellText(1, 1), "9");
}

TEST_F(AxisGrid, CellsPastARowsValuesAreEmptyAndLocked) {
    // Row 2 holds one R1 value, so only column 0 shows text. Its other R1 cells and all of its
    // robot 2 cells are empty and locked.
    EXPECT_EQ(grid.GetCellText(2, 0), "7");
    EXPECT_EQ(grid.GetCellText(2, 1), "");
    EXPECT_FALSE(grid.IsCellEditable(2, 1));
    EXPECT_FALSE(grid.IsCellEditable(2, 3));
    // SetCellText on a locked cell does not mark the grid modified.
    grid.SetCellText(2, 4, "9");
    EXPECT_FALSE(grid.IsModified());
    // Rows without a definition show their names, and the header fits them.
    EXPECT_EQ(grid.GetRowHeaderText(2), "NODEF");
    const QFontMetrics metrics{QFont()};
    // The header must be at least the text width plus 20 pixels.
    EXPECT_GE(grid.RowHeaderWidth(metrics), metrics.horizontalAdvance("NODEF") + 20);
}

TEST_F(AxisGrid, UndoIsKeptPerTabAndWritesCarryChangedElements) {
    Type(1, 2, "7");
    // With false, only changed elements are written, leaving the others blank (",,7"). With true,
    // every element is written ("1,2,7").
    EXPECT_EQ(grid.FormatGroupValues(1, 0, false), ",,7");
    EXPECT_EQ(grid.FormatGroupValues(1, 0, true), "1,2,7");
    grid.SelectGroup(1);
    // Each robot tab keeps its own undo history: the edit on tab 0 cannot be undone from tab 1.
    EXPECT_FALSE(grid.CanUndo());
    Type(1, 4, "8");
    EXPECT_EQ(grid.FormatGroupValues(1, 1, false), ",8,");
    grid.SelectGroup(0);
    // Undo on tab 0 restores (1,2) to 3, and the robot 2 cell keeps its 8.
    ASSERT_TRUE(grid.Undo());
    EXPECT_EQ(grid.GetCellText(1, 2), "3");
    EXPECT_EQ(grid.GetCellText(1, 4), "8");
    // Back to the baseline value: no longer changed.
    Type(1, 4, "5");
    EXPECT_FALSE(grid.IsModified());
}

// ---- the view

core::zan::CPrmsItem MakeItem(const QString& name, const core::PrmValues& values) {
    core::zan::CPrmsItem item;
    item.SetName(name);
    item.values = values;
    return item;
}

class ParameterView : public ::testing::Test {
protected:
    void SetUp() override {
        // Builds four categories: axes (3), controller (1), drivers (4) and boards (6). The board
        // category mixes an address with an /OPTENBL/ item.
        core::zan::CPrms parameters;
        auto& axes = parameters[3];
        axes.category = 3;
        axes.items = {MakeItem("/ORGMTD/", {{"R1", "0,1,2"}, {"R2", "3,0,1"}}),
                      MakeItem("#PLS#", {{"R1", "10,20,30"}, {"R2", "40,50,60"}})};
        auto& controller = parameters[1];
        controller.category = 1;
        controller.items = {MakeItem("/SRV/", {{"", "5"}}), MakeItem("\\RO\\", {{"", "1"}})};
        auto& drivers = parameters[4];
        drivers.category = 4;
        drivers.items = {MakeItem("/ENCPLS/", {{"R1", "16384,16384"}})};
        auto& boards = parameters[6];
        boards.category = 6;
        boards.items = {MakeItem("/EIPADD/", {{"", "192.168.0.9"}}),
                        MakeItem("/OPTENBL/", {{"C1O", "1,0,0,0"}})};
        // Prepare's step captures this, so a test can change stored before opening a view and the
        // next read returns that change.
        stored = parameters;
        Prepare(*document);
    }
    // A category read stores every category, as the controller's reply
    // parsed into the store would.
    void Prepare(FakeDocument& target) {
        FakeDocument::Step step;
        step.action = [this](core::IFCommand&, core::IFDataManager& store) {
            core::SetStoredCollection(store, stored);
        };
        // Registered as the default step for command 0x4004 on the given document, which can also
        // be a second document such as a file connection.
        target.SetDefault(0x4004, step);
    }
    gui::zan::view::CZanPrmGridView* Open(int caption) {
        return testgui::OpenTableView<gui::zan::view::CZanPrmGridView,
                                      gui::common::frame::CTargetPrmFrame>(
            window, gui::common::frame::WindowTreeCaption(caption));
    }
    // Reads back whatever the last write put into the document's store.
    core::zan::CPrms Written() {
        core::zan::CPrms parameters;
        core::GetStoredCollection(*document->DataManager(), parameters);
        return parameters;
    }
    static void Type(gui::zan::view::CZanPrmGridView& view, int row, int column,
                     const QString& text) {
        view.Table().setCurrentIndex(view.Grid().index(row, column));
        ASSERT_TRUE(view.Grid().setData(view.Grid().index(row, column), text, Qt::EditRole));
    }

    core::zan::CPrms stored;
    testgui::ScopedUiServices ui;
    // Members are built in declaration order, so document exists before window is built from it.
    std::shared_ptr<FakeDocument> document =
        FakeDocument::Create(core::kZanController, core::kConnectionEthernet);
    gui::zan::frame::CZanTargetFrame window{document};
};

TEST_F(ParameterView, AxisTabsRefuseAChangeWhileEditedAndSaveAsWritesEveryShownElement) {
    auto* view = Open(gui::common::frame::caption::kAxis);
    ASSERT_EQ(view->GetCategory(), 3);
    ASSERT_TRUE(view->Tabs());
    EXPECT_EQ(view->Tabs()->count(), 2);
    EXPECT_EQ(view->Tabs()->tabText(1), "Robot2");
    EXPECT_EQ(view->Grid().GetRowHeaderText(0), "Origin method");
    // ORGMTD value 1 is shown by its label, SENSOR.
    EXPECT_EQ(view->Grid().GetCellText(0, 1), "SENSOR");
    EXPECT_EQ(view->Grid().ColumnName(2), "A3");
    // Each group holds three values, so a fourth axis column is hidden.
    EXPECT_TRUE(view->Grid().IsColumnHidden(3));
    // The caution row: orange, with its sentence in the description.
    EXPECT_EQ(view->Grid().data(view->Grid().index(1, 0), Qt::BackgroundRole).value<QColor>(),
              CPrmGridCtrl::kCautionColor);
    view->Table().setCurrentIndex(view->Grid().index(1, 0));
    EXPECT_TRUE(view->DescriptionBox().toPlainText().contains("Please be careful to edit."));

    // "TORQUE" is stored as its value 2, and while that edit is unsaved the tab change is refused.
    Type(*view, 0, 0, "TORQUE");
    view->Tabs()->setCurrentIndex(1);
    EXPECT_EQ(view->Tabs()->currentIndex(), 0);
    ASSERT_EQ(ui->Boxes().size(), 1u);
    EXPECT_EQ(ui->Boxes()[0].text,
              "Parameter has been changed.\nPlease switch the tab after save.");

    // Save-as writes only the edited item, with every shown element of robot 1 ("2,1,2"). Robot 2
    // and #PLS# stay out, and the view still counts as modified afterwards.
    ASSERT_TRUE(view->WriteData(true));
    const core::zan::CPrms written = Written();
    const auto* axes = written.Find(3);
    ASSERT_TRUE(axes);
    ASSERT_EQ(axes->items.size(), 1);
    EXPECT_EQ(axes->items[0].name, "/ORGMTD/");
    EXPECT_EQ(axes->items[0].values, (core::PrmValues{{"R1", "2,1,2"}}));
    EXPECT_TRUE(view->IsModified());
}

TEST_F(ParameterView, ServoOnRefusesAServoOffParameterButADataFileIsNotAsked) {
    auto* view = Open(gui::common::frame::caption::kController);
    // SRV is given flags 4. The backslash-wrapped "\RO\" row is read-only.
    view->PrmGrid().LoadDefinitions(u"SRV|Servo parameter|4|1|0|0|100|");
    EXPECT_FALSE(view->Grid().IsCellEditable(1, 0));  // "\RO\"
    Type(*view, 0, 0, "7");
    document->ClearRecords();
    // Scripts a reply of "1" to command 0x0011. With it, the write is refused with the Servo ON
    // message, the edit stays, and no WriteData operation is recorded.
    document->Script(0x0011, {rc::kOk, "1"});
    EXPECT_FALSE(view->WriteData(false));
    ASSERT_EQ(ui->Boxes().size(), 1u);
    EXPECT_TRUE(ui->Boxes()[0].text.startsWith("Parameters that can not be changed at Servo ON"));
    EXPECT_TRUE(view->IsModified());
    for (const auto& operation : document->Operations())
        EXPECT_NE(operation.name, "WriteData");

    // On a file connection, the same edit is written without ever sending command 0x0011.
    auto file = FakeDocument::Create(core::kZanController, core::kConnectionFile);
    Prepare(*file);
    gui::zan::frame::CZanTargetFrame fileWindow{file};
    auto* offline = testgui::OpenTableView<gui::zan::view::CZanPrmGridView,
                                           gui::common::frame::CTargetPrmFrame>(
        fileWindow,
        gui::common::frame::WindowTreeCaption(gui::common::frame::caption::kController));
    offline->PrmGrid().LoadDefinitions(u"SRV|Servo parameter|4|1|0|0|100|");
    Type(*offline, 0, 0, "7");
    ASSERT_TRUE(offline->WriteData(true));
    EXPECT_TRUE(file->CommandsWithId(0x0011).empty());
    core::zan::CPrms written;
    core::GetStoredCollection(*file->DataManager(), written);
    EXPECT_EQ(written.Find(1)->items[0].values, (core::PrmValues{{"", "7"}}));
}

// Counts the window messages of one number that reach an object.
class MessageCounter : public QObject {
public:
    // Installs itself as an event filter on the target right away.
    MessageCounter(QObject* target, std::uint32_t message) : m_message(message) {
        target->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == platform::WindowMessage::Type() &&
            static_cast<platform::WindowMessage*>(event)->message() == m_message)
            ++count;
        // Returns false, so the counted messages still reach the target.
        return false;
    }

private:
    std::uint32_t m_message;
};

TEST_F(ParameterView, WrittenCoordinateDataTellsTheJogPane) {
    // Appended to stored before the view opens, so the read returns a CORDAT row.
    stored[3].items.append(MakeItem("/CORDAT/", {{"R1", "1,2,3"}, {"R2", "1,2,3"}}));
    auto info = document->GetConnectionInfo();
    info->Set(core::conninfo::kName, "Zan");
    document->SetConnectionInfo(info);
    document->SetConnected(true);
    // Scripts a reply of "1" to command 0x37 before LoadFrame builds the panes.
    document->Script(0x37, {.reply = "1"});
    ASSERT_TRUE(window.LoadFrame());
    QDockWidget* jog = window.PaneOf(gui::common::frame::CTargetFrame::kJogPane);
    ASSERT_TRUE(jog);
    // The pane holds its view, as in the program.
    auto* jogPane = qobject_cast<gui::zan::pane::CZanJogPane*>(jog);
    ASSERT_TRUE(jogPane);
    jogPane->SetView(new QWidget);
    MessageCounter written(jog, gui::common::frame::msg::kParametersWritten);
    auto* view = Open(gui::common::frame::caption::kAxis);
    int row = 0;
    // Finds the CORDAT row by its header, since its position depends on the order of the read.
    while (row < view->Grid().rowCount() && view->Grid().GetRowHeaderText(row) != "CORDAT")
        ++row;
    ASSERT_LT(row, view->Grid().rowCount());
    Type(*view, row, 0, "4");
    ASSERT_TRUE(view->WriteData(false));
    // Lets pending events run, so the message reaches the filter before it is counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(written.count, 1);
}

TEST_F(ParameterView, ReadingTheDriversRefreshesAnOpenAxisViewFromTheStore) {
    auto* axes = Open(gui::common::frame::caption::kAxis);
    // Clears the encoder pulse units, so any value found afterwards must come from the driver
    // read.
    axes->PrmGrid().ResetUnit(CZanPrmGridCtrl::kEncoderPulses);
    document->ClearRecords();
    Open(gui::common::frame::caption::kDriver);
    // ENCPLS came from the store: no view read it by name (GEAR and LEAD,
    // not stored, are read).
    for (const auto& command : document->CommandsWithId(0x4004)) {
        const auto name = command.arguments.find("name");
        EXPECT_TRUE(name == command.arguments.end() || name->second != "/ENCPLS/");
    }
    EXPECT_TRUE(axes->PrmGrid().Unit(CZanPrmGridCtrl::kEncoderPulses, 0, 1).known);
    // Group 0, axis A2 takes 16384 from the stored driver values.
    EXPECT_EQ(axes->PrmGrid().Unit(CZanPrmGridCtrl::kEncoderPulses, 0, 1).value, 16384);
}

TEST_F(ParameterView, BoardParametersSkipTheBoardEnables) {
    auto* view = Open(gui::common::frame::caption::kBoardParameter);
    EXPECT_EQ(view->GetCategory(), 6);
    // Only /EIPADD/ becomes a row, shown in a single "Value" column.
    ASSERT_EQ(view->Grid().rowCount(), 1);
    EXPECT_EQ(view->Grid().GetCellText(0, 0), "192.168.0.9");
    EXPECT_EQ(view->Grid().ColumnName(0), "Value");
}

}  // namespace
