/*
 * Loads the point names, points and point comments from the target document into the point grid,
 * and writes the changed rows back as three separate collections. A read fills the grid, saves the
 * result as the baseline and clears the row flags. A write collects the changed name, data and
 * comment cells of every flagged point, refuses text the code page cannot encode and asks about
 * unchecked names. It then sends points, comments and names in that order, each only after the one
 * before succeeded. Teach commands put the robot's or gripper's current position into the current
 * row; trace, find and the name check hand off to other panes, and an idle timer keeps the toolbar
 * actions enabled or disabled.
 */
#include "gui/zan/view/grid/zanpntgridview.h"

#include "core/commandids.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "core/storeaccess.h"
#include "gui/common/commandtable.h"
#include "gui/common/commandwaitscope.h"
#include "gui/common/dlg/messageboxcheck.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/windowports.h"
#include "gui/common/grammexlibrary.h"
#include "gui/common/grid/gridtable.h"
#include "gui/common/grid/gridtext.h"
#include "gui/common/panel/find/findpane.h"
#include "gui/common/resultmessage.h"
#include "gui/common/windowcommand.h"
#include "gui/zan/frame/zanports.h"
#include "gui/zan/pane/syntaxcheckprogram.h"
#include "platform/message.h"
#include "platform/waitcursor.h"
#include "util/codec.h"

#include <QAction>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace gui::zan::view {

namespace {

using common::grid::CPntGridCtrl;
using common::grid::PointRecord;

// Queries of the teach commands.
namespace query {
constexpr std::uint32_t kWhere = core::cmdid::kQueryHiddenWhere;  // "$where[<robot>]"
constexpr std::uint32_t kWhrxy = core::cmdid::kQueryHiddenWhrxy;  // "$whrxy[<robot>]"
constexpr std::uint32_t kOrigin = core::cmdid::kQueryOrigin;      // "@?ORIGIN <robot>,<motor>"
constexpr std::uint32_t kGripperOrigin = core::cmdid::kQueryGripperOrigin;  // "@?GORIGIN"
constexpr std::uint32_t kGripperWhere = 0x002F;                             // "@?GWHERE"
constexpr std::uint32_t kGripperWhrxy = 0x0030;                             // "@?GWHRXY"
}  // namespace query

constexpr quint32 kDataMask = 0x3FE;  // set-mask bits of columns 1 to 9
// Gripper positions fill only the first four value columns; OnTeachGripperPosition pads the rest
// with empty text.
constexpr int kGripperAxes = 4;

// Three decimals is the precision the teach commands use for millimetre values.
QString Real(double value) {
    return common::grid::FormatReal(value, 3);
}

// Pauses the document's cyclic monitoring for a scope.
class CyclicPause {
public:
    // The document must not be null; WriteChanges checks it before building the pause. The
    // destructor ends the pause on every return path, early kNotSent returns included, and the
    // deleted copy operations keep two objects from both ending the same pause.
    explicit CyclicPause(std::shared_ptr<core::IFTargetDoc> document)
        : m_document(std::move(document)) {
        m_document->SetCyclicPause(true);
    }
    ~CyclicPause() { m_document->SetCyclicPause(false); }
    CyclicPause(const CyclicPause&) = delete;
    CyclicPause& operator=(const CyclicPause&) = delete;

private:
    std::shared_ptr<core::IFTargetDoc> m_document;
};

}  // namespace

CZanPntGridView::CZanPntGridView(QWidget* parent) : ZanGridViewFuncs(parent) {}

CZanPntGridView::~CZanPntGridView() = default;

// The toolbar is wired before the base initialisation, and the first read is forced.
void CZanPntGridView::OnInitialUpdate() {
    WireToolBar();
    ZanGridViewFuncs::OnInitialUpdate();
    ReadTable(true);
}

// ---- reading

bool CZanPntGridView::ReadTable(bool force) {
    // The three collections are filled inside the read callback. Each later ReadData runs only
    // after the earlier one returned kOk, so the first failure ends the chain and the grid is
    // never touched.
    core::zan::CPnms names;
    core::zan::CPnts points;
    core::zan::CPcms comments;
    const bool read = RunTableRead(force, tr("Point"), [&](core::IFTargetDoc& document) {
        QString reply;
        rc::Result result = document.ReadData(names, &reply);
        if (result == rc::kOk)
            result = document.ReadData(points, &reply);
        if (result == rc::kOk)
            result = document.ReadData(comments, &reply);
        return result;
    });
    if (!read)
        return false;
    // Undo history and baseline are cleared before the fill, so the fill is not recorded as an
    // edit. The SaveBaseline in FillFromData then holds only the values just read.
    CPntGridCtrl& grid = PointGrid();
    grid.ClearUndoHistory();
    grid.ClearBaseline();
    grid.ClearTable();
    FillFromData(comments, names, points);
    return true;
}

// Entries numbered outside [0, kPoints) or marked deleted are skipped. Millimetre points show
// their axes with three decimals and pulse points with none, so a pulse axis of 12345.0 reads
// "12345". Only millimetre points fill the arm type, F1 and F2 columns.
void CZanPntGridView::FillFromData(const core::zan::CPcms& comments, const core::zan::CPnms& names,
                                   const core::zan::CPnts& points) {
    CPntGridCtrl& grid = PointGrid();
    for (const auto& [number, name] : names) {
        if (number >= 0 && number < CPntGridCtrl::kPoints && !name.deleted)
            grid.StoreField(number, CPntGridCtrl::kNameColumn, name.name);
    }
    for (const auto& [number, point] : points) {
        if (number < 0 || number >= CPntGridCtrl::kPoints || point.deleted)
            continue;
        // axis + 1 maps axis 0 to column 1, so the six axes occupy columns 1 to 6.
        for (int axis = 0; axis < 6; ++axis) {
            grid.StoreField(number, axis + 1,
                            common::grid::FormatReal(point.axis[axis], point.mm ? 3 : 0));
        }
        if (point.mm) {
            grid.StoreField(number, CPntGridCtrl::kArmTypeColumn,
                            CPntGridCtrl::ArmTypeText(point.armType));
            grid.StoreField(number, CPntGridCtrl::kF1Column, QString::number(point.f1));
            grid.StoreField(number, CPntGridCtrl::kF2Column, QString::number(point.f2));
        }
    }
    for (const auto& [number, comment] : comments) {
        if (number >= 0 && number < CPntGridCtrl::kPoints && !comment.deleted)
            grid.StoreField(number, CPntGridCtrl::kCommentColumn, comment.comment);
    }
    // The baseline is saved only after every field is stored, so IsKeyCellChanged later compares
    // edits against the values just read.
    grid.SaveBaseline();
    grid.ClearRowFlags();
    grid.RebuildPointsInUse();
}

// ---- writing

bool CZanPntGridView::WriteData(bool force) {
    // WriteChanges runs dialogs and message pumps that can destroy the view, so the read-back is
    // guarded by this weak pointer.
    QPointer<QWidget> self(this);
    const WriteOutcome outcome = WriteChanges(force);
    // After a write that went to the controller, everything is read back as
    // the controller now holds it. Rows a refused write left changed make
    // the read ask first: keeping them keeps the window as it is.
    if (!force && self && outcome != WriteOutcome::kNotSent)
        ReadTable(false);
    // A failed write still reads back (kFailed is not kNotSent), yet reports false.
    return outcome == WriteOutcome::kWritten;
}

// The order is fixed: busy check, cyclic pause, end of editing, busy scope, then the controller
// window's save prompt. If that prompt is declined, nothing is sent.
CZanPntGridView::WriteOutcome CZanPntGridView::WriteChanges(bool force) {
    if (IsBusy())
        return WriteOutcome::kNotSent;
    platform::WaitCursor cursor;
    const std::shared_ptr<core::IFTargetDoc> document = Document();
    if (!document)
        return WriteOutcome::kNotSent;
    CyclicPause pause(document);
    // Closing the open cell editor first makes a value still being typed part of the flagged
    // changes collected below.
    EndEditing();
    BusyScope busy(*this);
    const common::frame::PortPointer<common::frame::IFDataHost> window(ControllerWindow());
    if (window && !window->SaveDataFileAs())
        return WriteOutcome::kNotSent;

    QPointer<QWidget> self(this);
    QPointer<QWidget> owner(OwnerWindow());
    common::CommandWaitScope wait(owner, document, tr("Please wait..."), tr("Point"));
    CPntGridCtrl& grid = PointGrid();
    core::zan::CPnms names;
    core::zan::CPnts points;
    core::zan::CPcms comments;
    // Every flagged point, shown or hidden: a point cleared and then hidden
    // by "Hide Unused Points." is still deleted on the controller.
    int collected = 0;
    // Hidden rows are included as well. Keys outside the point range are skipped, and a name that
    // formats as empty is sent as a deletion.
    for (int point : grid.FlaggedKeys()) {
        if (point < 0 || point >= CPntGridCtrl::kPoints)
            continue;
        const PointRecord& record = grid.Working(point);
        if (grid.IsKeyCellChanged(point, CPntGridCtrl::kNameColumn)) {
            core::CPnm name;
            name.number = point;
            name.name = CPntGridCtrl::FormatValue(record, point, CPntGridCtrl::kNameColumn);
            name.deleted = name.name.isEmpty();
            names.Add(name);
        }
        // Columns 1 through kF2Column are checked, stopping at the first change. Any change sends
        // the point's whole data record.
        bool dataChanged = false;
        for (int column = 1; column <= CPntGridCtrl::kF2Column && !dataChanged; ++column)
            dataChanged = grid.IsKeyCellChanged(point, column);
        if (dataChanged) {
            core::CPnt data;
            data.number = point;
            // Worked example: a point with only column 3 set has setMask 0x008, and 0x008 &
            // kDataMask is 0x008, so the point is sent. A mask with none of bits 1 to 9 set gives
            // 0, and the point is sent as deleted.
            data.deleted = (record.setMask & kDataMask) == 0;
            if (!data.deleted) {
                std::copy_n(record.values.begin(), 6, data.axis.begin());
                // A nonzero realMask marks a millimetre point. The int casts truncate values 6 to
                // 8, so an arm type of 2.7 is sent as 2.
                data.mm = record.realMask != 0;
                if (data.mm) {
                    data.armType = static_cast<int>(record.values[6]);
                    data.f1 = static_cast<int>(record.values[7]);
                    data.f2 = static_cast<int>(record.values[8]);
                }
            }
            points.Add(data);
        }
        if (grid.IsKeyCellChanged(point, CPntGridCtrl::kCommentColumn)) {
            core::CPcm comment;
            comment.number = point;
            comment.comment =
                CPntGridCtrl::FormatValue(record, point, CPntGridCtrl::kCommentColumn);
            comment.deleted = comment.comment.isEmpty();
            comments.Add(comment);
        }
        // Cancel works while thousands of points are collected.
        if (++collected % 1000 == 0) {
            platform::PumpMessages();
            if (!self)
                return WriteOutcome::kNotSent;
        }
        if (wait.Cancelled())
            return WriteOutcome::kNotSent;
    }

    // A name or comment the code page cannot hold would be written with
    // substitutes: nothing is written and the edits stay.
    const auto refuse = [&](int point, const QString& field, const util::Unencodable& bad) {
        wait.Close();
        common::Ui().ShowMessage(
            owner,
            field.arg(point).arg(bad.character, QString::fromLatin1(util::CodePage())) + u'\n' +
                tr("The language setting chooses the code page.\nNothing was written."),
            QMessageBox::Ok, QMessageBox::Critical, QMessageBox::NoButton, common::AppCaption());
        return WriteOutcome::kNotSent;
    };
    // Names are checked before comments, and the first character that cannot be encoded ends the
    // write.
    for (const auto& [point, name] : names) {
        if (const util::Unencodable bad = util::FindUnencodable(name.name))
            return refuse(point,
                          tr("The name of point %1 holds the character \"%2\", which the "
                             "code page %3 cannot hold."),
                          bad);
    }
    for (const auto& [point, comment] : comments) {
        if (const util::Unencodable bad = util::FindUnencodable(comment.comment))
            return refuse(point,
                          tr("The comment of point %1 holds the character \"%2\", which "
                             "the code page %3 cannot hold."),
                          bad);
    }

    // The question appears only when names changed on a non-forced write, and only if no name
    // check ran since the last write or names were edited after it. Declining sets the edited flag
    // again, so the next write asks again. m_namesChecked is reset after each such write, so one
    // check covers a single write.
    if (!names.empty() && !force) {
        const bool edited = grid.NamesEdited();
        grid.SetNamesEdited(false);
        if (!m_namesChecked || edited) {
            const auto answer = common::Ui().ShowMessage(
                this,
                tr("Name check is not executed.\nIf there is name duplication, name only enabled "
                   "that was last edited and other duplicate name will delete.\nDo you want to "
                   "continue?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::No,
                QString());
            if (!self)
                return WriteOutcome::kNotSent;
            if (answer != QMessageBox::Yes) {
                grid.SetNamesEdited(true);
                return WriteOutcome::kNotSent;
            }
        }
        m_namesChecked = false;
    }

    rc::Result result = rc::kOk;
    QString reply;
    // kPointsChanged is posted to the controller window whether or not the write succeeded. On
    // success without force, the data kind is committed to the baseline, so a later failure of
    // comments or names leaves only those kinds flagged.
    if (!points.empty()) {
        result = document->WriteData(points, &reply, force);
        if (window)
            platform::PostMessage(common::frame::WindowOf(window.get()),
                                  common::frame::msg::kPointsChanged, 0, 0);
        if (self && result == rc::kOk && !force) {
            grid.ClearKindFlags(CPntGridCtrl::kData);
            grid.CommitKindToBaseline(CPntGridCtrl::kData);
        }
    }
    // Comments are sent only when the points succeeded or there were none to send.
    if (self && result == rc::kOk && !comments.empty()) {
        result = document->WriteData(comments, &reply, force);
        if (self && result == rc::kOk && !force) {
            grid.ClearKindFlags(CPntGridCtrl::kComments);
            grid.CommitKindToBaseline(CPntGridCtrl::kComments);
        }
    }
    // Names go last, under the same condition on the comments.
    if (self && result == rc::kOk && !names.empty()) {
        result = document->WriteData(names, &reply, force);
        if (self && result == rc::kOk && !force) {
            grid.ClearKindFlags(CPntGridCtrl::kNames);
            grid.CommitKindToBaseline(CPntGridCtrl::kNames);
        }
    }
    if (!self)
        return WriteOutcome::kNotSent;
    // RefreshAll shows the cleared flags. On failure the wait dialog is closed before the result
    // message appears.
    grid.RefreshAll();
    if (result != rc::kOk) {
        wait.Close();
        common::ShowResultMessage(owner, result, *document, QString());
        return WriteOutcome::kFailed;
    }
    return WriteOutcome::kWritten;
}

// ---- teaching and tracing

bool CZanPntGridView::CheckOrigin(std::uint32_t id, const core::IFCommand::Arguments& arguments,
                                  rc::Result refusal) {
    // The trimmed reply must begin with '1': a reply of " 1\r\n" passes, while "0" shows the
    // refusal, and only if the window is still alive. A failed query returns false without showing
    // anything here.
    QWidget* owner = OwnerWindow();
    const common::CommandOutcome query =
        common::RunWindowCommand(*owner, Document(), id, arguments);
    if (query.result != rc::kOk)
        return false;
    if (!query.reply.trimmed().startsWith(u'1')) {
        if (query.windowAlive)
            common::ShowResultMessage(owner, refusal);
        return false;
    }
    return true;
}

// The translated "Robot %1" is split at %1 into a prefix and a suffix, both escaped into a pattern
// anchored at the start. In English, "Robot 2" matches ^Robot (-?[0-9]+) and gives 2. A
// translation whose text does not split into exactly two parts gives -1.
int CZanPntGridView::GetSelectedRobot() const {
    auto* window = common::frame::FindPort<frame::IFZanSelectors>(parent());
    if (!window)
        return -1;
    // The selector shows "Robot <n>" in the user's language.
    const QStringList parts = tr("Robot %1").split(QStringLiteral("%1"));
    if (parts.size() != 2)
        return -1;
    const QRegularExpression pattern(
        QStringLiteral("^%1(-?[0-9]+)%2")
            .arg(QRegularExpression::escape(parts[0]), QRegularExpression::escape(parts[1])));
    const QRegularExpressionMatch match = pattern.match(window->GetSelectedRobotText());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// texts[i] goes to column i + 1, so the first text lands in the first axis column.
void CZanPntGridView::SetRowTexts(int row, const QStringList& texts) {
    for (int i = 0; i < texts.size(); ++i)
        PointGrid().SetCellText(row, i + 1, texts[i]);
    PointGrid().RefreshRow(row);
}

// Returns -1 when the command is disabled, the current row maps to no point, the answer is not Yes
// or the view was destroyed while the box was open. Otherwise it returns the current row.
int CZanPntGridView::AskTeach(int command, const QString& title) {
    if (!IsCommandEnabled(command))
        return -1;
    EndEditing();
    const int row = Table().CurrentRow();
    const int point = PointGrid().RowToPoint(row);
    if (point < 0)
        return -1;
    QPointer<QWidget> self(this);
    const auto answer =
        common::dlg::MessageBoxCheck(this, title, tr("Teach current position to P%1?").arg(point),
                                     common::dlg::GetMessageCheckValueName(QStringLiteral("Teach")),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    return self && answer == QMessageBox::Yes ? row : -1;
}

// True only when the query returned kOk and the view still exists afterwards.
bool CZanPntGridView::RunPositionQuery(std::uint32_t id,
                                       const core::IFCommand::Arguments& arguments) {
    QPointer<QWidget> self(this);
    const rc::Result result =
        common::RunWindowCommand(*OwnerWindow(), Document(), id, arguments).result;
    return self && result == rc::kOk;
}

void CZanPntGridView::ShowNoPosition() {
    common::ShowResultMessage(OwnerWindow(), rc::kGetError);
}

// Steps in order: ask, busy scope, origin check of the selected robot with motor 0, removal of the
// stored position, the position query, then a read of the store. A millimetre teach fills six
// three-decimal axes plus arm type, F1 and F2.
void CZanPntGridView::OnTeachPosition(bool mm) {
    const int row = AskTeach(mm ? kTeachMmCommand : kTeachPulseCommand, tr("Teach Point"));
    if (row < 0)
        return;
    QPointer<QWidget> self(this);
    BusyScope busy(*this);
    const int robot = GetSelectedRobot();
    const QString robotText = QString::number(robot);
    if (!CheckOrigin(query::kOrigin, {{"robot", robotText}, {"motor", QStringLiteral("0")}},
                     kRobotOriginIncomplete) ||
        !self)
        return;
    // The position an earlier read stored goes first: a reply without one
    // teaches nothing rather than the last position read.
    core::IFDataManager& before = *Document()->DataManager();
    if (mm)
        before.ModifySecretWhrxys([&](core::CSecretWhrxys& positions) { positions.erase(robot); });
    else
        before.ModifySecretWheres([&](core::CSecretWheres& positions) { positions.erase(robot); });
    if (!RunPositionQuery(mm ? query::kWhrxy : query::kWhere, {{"robot", robotText}}))
        return;
    // The data manager is fetched again after the query, which ran while messages were pumped.
    core::IFDataManager& store = *Document()->DataManager();
    QStringList texts;
    if (mm) {
        core::zan::CSecretWhrxys positions;
        core::GetStoredCollection(store, positions);
        const core::CWhrxy* position = positions.Find(robot);
        if (!position)
            return ShowNoPosition();
        for (double value : position->axis)
            texts << Real(value);
        texts << CPntGridCtrl::ArmTypeText(position->extra[0])
              << QString::number(position->extra[1]) << QString::number(position->extra[2]);
    } else {
        core::zan::CSecretWheres positions;
        core::GetStoredCollection(store, positions);
        const core::CWhere* position = positions.Find(robot);
        if (!position)
            return ShowNoPosition();
        for (int value : position->axis)
            texts << QString::number(value);
        // A pulse teach writes three empty strings, so the arm type, F1 and F2 left by an earlier
        // millimetre value are cleared.
        texts << QString() << QString() << QString();
    }
    SetRowTexts(row, texts);
}

// Same as OnTeachPosition, but the gripper queries take no arguments and the stored position lives
// under key 0.
void CZanPntGridView::OnTeachGripperPosition(bool mm) {
    const int row = AskTeach(mm ? kGripperTeachMmCommand : kGripperTeachPulseCommand,
                             tr("Teach Gripper Point"));
    if (row < 0)
        return;
    QPointer<QWidget> self(this);
    BusyScope busy(*this);
    if (!CheckOrigin(query::kGripperOrigin, {}, kGripperOriginIncomplete) || !self)
        return;
    // As for the robot: the position stored before (by an earlier read or
    // the monitoring) is not this read's.
    core::IFDataManager& before = *Document()->DataManager();
    if (mm)
        before.ModifyGWhrxys([](core::CGWhrxys& positions) { positions.erase(0); });
    else
        before.ModifyGWheres([](core::CGWheres& positions) { positions.erase(0); });
    if (!RunPositionQuery(mm ? query::kGripperWhrxy : query::kGripperWhere, {}))
        return;
    core::IFDataManager& store = *Document()->DataManager();
    QStringList texts;
    if (mm) {
        core::zan::CGWhrxys positions;
        core::GetStoredCollection(store, positions);
        const core::CWhrxy* position = positions.Find(0);
        if (!position)
            return ShowNoPosition();
        for (int axis = 0; axis < kGripperAxes; ++axis)
            texts << Real(position->axis[axis]);
    } else {
        core::zan::CGWheres positions;
        core::GetStoredCollection(store, positions);
        const core::CWhere* position = positions.Find(0);
        if (!position)
            return ShowNoPosition();
        for (int axis = 0; axis < kGripperAxes; ++axis)
            texts << QString::number(position->axis[axis]);
    }
    // Padding to kF2Column texts clears every column from the fifth up to F2, so no value left
    // from an earlier point survives past the four gripper axes.
    while (texts.size() < CPntGridCtrl::kF2Column)
        texts << QString();
    SetRowTexts(row, texts);
}

// A row that is not flagged is traced by point number. A flagged row is traced to the values in
// the grid, and a flagged row with nothing set traces nothing.
void CZanPntGridView::OnPointTrace() {
    if (!IsCommandEnabled(kTraceCommand))
        return;
    EndEditing();
    const int row = Table().CurrentRow();
    const int point = PointGrid().RowToPoint(row);
    auto* window = common::frame::FindPort<common::frame::IFWindowPanes>(parent());
    if (point < 0 || !window)
        return;
    if (!PointGrid().IsRowFlagged(row)) {
        window->OpenPointTraceForPoint(this, point);
        return;
    }
    // A changed point is traced to the values in the grid.
    const PointRecord& record = PointGrid().Working(point);
    if (record.setMask == 0)
        return;
    const bool mm = record.realMask != 0;
    double axes[6];
    std::copy_n(record.values.begin(), 6, axes);
    double extra[3] = {0, 0, 0};
    if (mm) {
        for (int i = 0; i < 3; ++i)
            extra[i] = std::trunc(record.values[6 + i]);
    }
    const auto* selectors = common::frame::PortOf<frame::IFZanSelectors>(window);
    // Without a selector port the robot passed is -1.
    window->OpenPointTraceForPosition(this, selectors ? selectors->SelectedRobot() : -1, mm ? 1 : 0,
                                      axes, extra);
}

void CZanPntGridView::OnFind() {
    if (!IsCommandEnabled(kFindCommand))
        return;
    EndEditing();
    common::panel::ShowFindPane(common::frame::FindPort<common::frame::IFWindowPanes>(parent()));
}

// Rows with an empty name are left out. For P1 "A", P2 "B" (changed) and P3 "C", the text is
// "PN1=A\r\nPN3=C\r\nPN2=B\r\n".
QByteArray CZanPntGridView::GetPointNameText() const {
    const CPntGridCtrl& grid = PointGrid();
    QString lines;
    QString changed;
    // CR LF as the library reads its lines, whatever the controller's
    // line terminator is.
    for (int row = 0; row < grid.rowCount(); ++row) {
        const QString name = grid.GetCellText(row, CPntGridCtrl::kNameColumn);
        if (name.isEmpty())
            continue;
        const QString line = QStringLiteral("PN%1=%2\r\n").arg(grid.RowToPoint(row)).arg(name);
        if (grid.IsCellChanged(row, CPntGridCtrl::kNameColumn))
            changed += line;
        else
            lines += line;
    }
    return util::ToLocal8Bit(lines + changed);
}

// Results go to the syntax-check pane when that port exists. Once results come back, the names
// count as checked and the edited flag is cleared, so the next write with unedited names skips the
// question. An empty result leaves both flags untouched.
void CZanPntGridView::OnPointNameCheck() {
    if (!IsCommandEnabled(kNameCheckCommand))
        return;
    EndEditing();
    common::GrammexTexts texts;
    texts.pointNames = GetPointNameText();
    bool stopped = false;
    const auto findings = common::RunGrammexCheck(texts, common::kGrammexEntry, &stopped);
    if (!findings)
        return;
    if (auto* window = common::frame::FindPort<frame::IFZanDataServices>(parent()))
        window->ShowSyntaxCheckResults(*findings, std::nullopt, stopped);
    m_namesChecked = true;
    PointGrid().SetNamesEdited(false);
}

// ---- find

bool CZanPntGridView::FindText(const QString& text, int targets, int options,
                               const common::grid::GridCell& stop,
                               common::grid::GridCell& position) {
    // Find and replace are handled entirely by the point grid.
    return PointGrid().FindText(text, targets, options, stop, position);
}

bool CZanPntGridView::ReplaceText(const QString& text, const QString& replacement, int targets,
                                  int options, const common::grid::GridCell& cell) {
    return PointGrid().ReplaceText(text, replacement, targets, options, cell);
}

// ---- toolbar

bool CZanPntGridView::IsCommandEnabled(int command) const {
    // Teach and trace need a connected document and a view that is not busy, find needs only the
    // second, and any other command id is disabled.
    switch (command) {
        case kTeachPulseCommand:
        case kTeachMmCommand:
        case kGripperTeachMmCommand:
        case kGripperTeachPulseCommand:
        case kTraceCommand: {
            const auto document = Document();
            return !Busy() && document && document->IsConnected();
        }
        case kFindCommand:
            return !Busy();
        case kNameCheckCommand:
            return !IsBusy();
        default:
            return false;
    }
}

// The parent chain is walked to the nearest CTargetChildFrame. Without one, no action is wired and
// no timer started. Commands whose action the toolbar lacks are skipped.
void CZanPntGridView::WireToolBar() {
    common::frame::CTargetChildFrame* child = nullptr;
    for (QObject* object = parent(); object && !child; object = object->parent())
        child = qobject_cast<common::frame::CTargetChildFrame*>(object);
    if (!child)
        return;
    // The teach entries carry no handler because the lambda below dispatches them with their mm
    // argument. Only find, trace and the name check reach the member-pointer call.
    const std::pair<int, void (CZanPntGridView::*)()> commands[] = {
        {kTeachPulseCommand, nullptr},
        {kTeachMmCommand, nullptr},
        {kGripperTeachMmCommand, nullptr},
        {kGripperTeachPulseCommand, nullptr},
        {kFindCommand, &CZanPntGridView::OnFind},
        {kTraceCommand, &CZanPntGridView::OnPointTrace},
        {kNameCheckCommand, &CZanPntGridView::OnPointNameCheck}};
    for (const auto& [id, handler] : commands) {
        QAction* action = child->ToolBarAction(id);
        if (!action)
            continue;
        m_actions.append({id, action});
        // Init-captures copy the structured bindings, which a lambda cannot name directly before
        // C++20.
        connect(action, &QAction::triggered, this, [this, id = id, handler = handler] {
            switch (id) {
                case kTeachPulseCommand:
                case kTeachMmCommand:
                    OnTeachPosition(id == kTeachMmCommand);
                    break;
                case kGripperTeachMmCommand:
                case kGripperTeachPulseCommand:
                    OnTeachGripperPosition(id == kGripperTeachMmCommand);
                    break;
                default:
                    (this->*handler)();
                    break;
            }
        });
    }
    // The view owns the timer, which re-evaluates every action each idle period. The direct call
    // sets the states at once instead of waiting for the first tick.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &CZanPntGridView::UpdateToolBar);
    timer->start(common::CommandTable::kIdlePeriodMs);
    UpdateToolBar();
}

// Each action's enabled state follows IsCommandEnabled for its command id.
void CZanPntGridView::UpdateToolBar() {
    for (const auto& [id, action] : m_actions)
        action->setEnabled(IsCommandEnabled(id));
}

}  // namespace gui::zan::view
