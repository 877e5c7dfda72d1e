/*
 * Builds the two option panels of the point trace dialog: a multiple selection list of trace
 * points with a read-only view of the selected point's data, and a grid of arch position and
 * distance fields per axis. Both panels keep their state in the controller connection's settings,
 * read back by RestoreSettings and written by SaveSettings through the document's connection info.
 * The list panel reads a point from the controller when a filled row is shown and joins its rows
 * into the ",P" list of a multiple trace. The arch panel keeps enable and check state in ArchRules
 * and redraws its widgets from it after every change.
 */
#include "gui/zan/dlg/pointtrace/pointtraceoptpanels.h"

#include "core/commandids.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/uiservices.h"
#include "gui/common/viewsettingkeys.h"
#include "gui/zan/dlg/pointtrace/tracevalueedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace gui::zan::dlg {

namespace {

namespace key = common::viewkey;
// Command id used by ShowRowPoint to read one point from the controller before looking it up in
// the data manager.
constexpr std::uint32_t kReadPoints = core::cmdid::kReadPoints;

// Row label, counted from 1: row 0 with point "12" gives " 1 : P12", and with an empty point just
// " 1 :".
QString RowText(int row, const QString& point) {
    const QString text = QStringLiteral(" %1 :").arg(row + 1);
    return point.isEmpty() ? text : text + QStringLiteral(" P") + point;
}

// Small "-" button that emits collapseRequested; autoDefault is off so it never becomes the
// default button that Enter would press.
QPushButton* CollapseButton(QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("-"), parent);
    button->setObjectName(QStringLiteral("collapse"));
    button->setFixedSize(20, 20);
    button->setAutoDefault(false);
    return button;
}

// Only 1 and 2 have a text; any other arm type shows empty.
QString ArmText(int armType) {
    switch (armType) {
        case 1:
            // Translated under the dialog's context, so these texts share the point trace dialog's
            // translations.
            return QCoreApplication::translate("gui::zan::dlg::CPointTraceDlg", "Righty");
        case 2:
            return QCoreApplication::translate("gui::zan::dlg::CPointTraceDlg", "Lefty");
        default:
            return QString();
    }
}

// Reads the connection info once, sets every given key on it and writes it back once; without a
// document or connection info nothing is saved.
void SaveKeys(const std::shared_ptr<core::IFTargetDoc>& document,
              std::initializer_list<std::pair<int, QString>> values) {
    if (!document)
        return;
    auto info = document->GetConnectionInfo();
    if (!info)
        return;
    for (const auto& [setting, value] : values)
        info->Set(setting, value);
    document->SetConnectionInfo(info);
}

// Gives an empty string without a document or connection info, so the == "1" and == "0" tests of
// the callers come out false.
QString Setting(const std::shared_ptr<core::IFTargetDoc>& document, int setting) {
    const auto info = document ? document->ConnectionInfo() : nullptr;
    return info ? info->Get(setting) : QString();
}

}  // namespace

// Multiple selection.

CPointTraceOptMultipleSelDlg::CPointTraceOptMultipleSelDlg(OperationWindow context, QWidget* parent)
    : QWidget(parent), m_context(std::move(context)) {
    // The list always holds kTraceListRows rows, all empty at first; Clear stays disabled until a
    // filled row's data is shown.
    setObjectName(QStringLiteral("multipleSelectPanel"));
    m_collapse = CollapseButton(this);
    m_multiple = new QCheckBox(tr("Multiple Select"), this);
    m_multiple->setObjectName(QStringLiteral("panelMultipleSelect"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("multipleSelectList"));
    m_list->setFixedWidth(96);
    for (int row = 0; row < kTraceListRows; ++row)
        m_list->addItem(RowText(row, QString()));
    m_clear = new QPushButton(tr("Clear"), this);
    m_clear->setObjectName(QStringLiteral("clear"));
    m_clear->setEnabled(false);
    m_clearAll = new QPushButton(tr("Clear All"), this);
    m_clearAll->setObjectName(QStringLiteral("clearAll"));
    m_moveJ = new QCheckBox(QStringLiteral("MOVE J"), this);
    m_moveJ->setObjectName(QStringLiteral("moveJ"));
    // MOVE J stays hidden, though its check state and enabled state are still restored and its
    // check state saved.
    m_moveJ->hide();
    m_cont = new QCheckBox(QStringLiteral("CONT"), this);
    m_cont->setObjectName(QStringLiteral("cont"));
    for (QPushButton* button : {m_clear, m_clearAll})
        button->setAutoDefault(false);

    auto* data = new QGroupBox(tr("Point Data"), this);
    auto* grid = new QGridLayout(data);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setVerticalSpacing(0);
    // Axis values sit in groups of three rows, each axis taking a label column and a value column:
    // axis i goes to row i%3, columns (i/3)*2 and +1, e.g. A5 (i=4) lands at row 1, columns 2 and
    // 3.
    for (int i = 0; i < kTraceAxes; ++i) {
        m_values[i] = new QLabel(data);
        m_values[i]->setObjectName(QStringLiteral("pointValue%1").arg(i + 1));
        m_values[i]->setMinimumWidth(70);
        grid->addWidget(new QLabel(QStringLiteral("A%1").arg(i + 1), data), i % 3, (i / 3) * 2);
        grid->addWidget(m_values[i], i % 3, (i / 3) * 2 + 1);
    }
    m_arm = new QLabel(data);
    m_f1 = new QLabel(data);
    m_f2 = new QLabel(data);
    // Arm type and the two flags take row 3, below the axis rows.
    grid->addWidget(new QLabel(tr("Arm Type"), data), 3, 0);
    grid->addWidget(m_arm, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("F1"), data), 3, 2);
    auto* flags = new QHBoxLayout;
    flags->addWidget(m_f1);
    flags->addWidget(new QLabel(QStringLiteral("F2"), data));
    flags->addWidget(m_f2);
    grid->addLayout(flags, 3, 3);

    auto* head = new QHBoxLayout;
    head->addWidget(m_collapse);
    head->addWidget(m_multiple);
    head->addStretch();
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_clear);
    buttons->addWidget(m_clearAll);
    buttons->addWidget(m_moveJ);
    buttons->addWidget(m_cont);
    buttons->addStretch();
    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("Multiple Select List"), this));
    left->addWidget(m_list);
    body->addLayout(left);
    body->addLayout(buttons);
    body->addWidget(data, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(head);
    layout->addLayout(body, 1);

    connect(m_collapse, &QPushButton::clicked, this,
            &CPointTraceOptMultipleSelDlg::collapseRequested);
    // While Multiple Select is ticked the collapse button is disabled, so the panel cannot be
    // folded away with the option on.
    connect(m_multiple, &QCheckBox::clicked, this, [this](bool checked) {
        m_collapse->setEnabled(!checked);
        emit multipleToggled(checked);
    });
    connect(m_list, &QListWidget::currentRowChanged, this,
            &CPointTraceOptMultipleSelDlg::OnRowChanged);
    connect(m_clear, &QPushButton::clicked, this, &CPointTraceOptMultipleSelDlg::OnClear);
    connect(m_clearAll, &QPushButton::clicked, this, &CPointTraceOptMultipleSelDlg::OnClearAll);
}

// Fills the rows from the saved list, one entry per row. MOVE J is offered only when the saved
// trace type and motion type are both "0"; a missing setting reads empty and disables it.
void CPointTraceOptMultipleSelDlg::RestoreSettings() {
    const auto rows = SplitTraceList(Setting(m_context.document, key::kPointTraceMultiSelList));
    for (int row = 0; row < kTraceListRows; ++row)
        SetRow(row, rows[static_cast<std::size_t>(row)]);
    m_moveJ->setChecked(Setting(m_context.document, key::kPointTraceMoveJ) == u"1");
    m_moveJ->setEnabled(Setting(m_context.document, key::kPointTraceTraceType) == u"0" &&
                        Setting(m_context.document, key::kPointTraceMotionType) == u"0");
    m_cont->setChecked(Setting(m_context.document, key::kPointTraceCont) == u"1");
    // Moving the selection to row 0 goes through OnRowChanged, which shows that row's point or
    // clears the data view.
    m_list->setCurrentRow(0);
}

// The list is stored joined by JoinTraceList, and MOVE J and CONT as "1" or "0".
void CPointTraceOptMultipleSelDlg::SaveSettings() {
    SaveKeys(
        m_context.document,
        {{key::kPointTraceMultiSelList, JoinTraceList(m_points)},
         {key::kPointTraceMoveJ, m_moveJ->isChecked() ? QStringLiteral("1") : QStringLiteral("0")},
         {key::kPointTraceCont, m_cont->isChecked() ? QStringLiteral("1") : QStringLiteral("0")}});
}

// Empty rows are skipped: rows "3", "", "7" give ",P3,P7", and an all-empty list gives an empty
// string; each entry carries its own leading comma.
QString CPointTraceOptMultipleSelDlg::GetTraceListText() const {
    QString text;
    for (const QString& point : m_points) {
        if (!point.isEmpty())
            text += QStringLiteral(",P") + point;
    }
    return text;
}

// Keeps m_points and the visible label in step; row must lie within the list, as it is not checked
// here.
void CPointTraceOptMultipleSelDlg::SetRow(int row, const QString& point) {
    m_points[static_cast<std::size_t>(row)] = point;
    m_list->item(row)->setText(RowText(row, point));
}

int CPointTraceOptMultipleSelDlg::SelectedRow() const {
    return m_list->currentRow();
}

// Puts the point into the current row, asking before overwriting a filled one; with no current
// row, or on Cancel, nothing changes. The selection then steps down so repeated adds fill
// consecutive rows.
void CPointTraceOptMultipleSelDlg::AddPoint(const QString& point) {
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    if (!m_points[static_cast<std::size_t>(row)].isEmpty() &&
        common::Ui().ShowMessage(this, tr("Point is already selected.\nOverwrite point?"),
                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question,
                                 QMessageBox::NoButton, QString()) != QMessageBox::Ok)
        return;
    SetRow(row, point);
    if (row + 1 < kTraceListRows) {
        m_list->setCurrentRow(row + 1);
        m_list->setFocus();
        m_list->scrollToItem(m_list->item(row + 1));
    } else {
        // On the last row the selection does not move, so OnRowChanged will not fire; the new
        // point's data is shown directly.
        ShowRowPoint(row);
    }
}

// A filled row reads and shows its point; an empty row clears the data view, and Clear is disabled
// only when the first value label still showed something.
void CPointTraceOptMultipleSelDlg::OnRowChanged(int row) {
    if (row < 0 || row >= kTraceListRows)
        return;
    if (!m_points[static_cast<std::size_t>(row)].isEmpty()) {
        ShowRowPoint(row);
    } else {
        if (!m_values[0]->text().isEmpty())
            m_clear->setEnabled(false);
        ClearData();
    }
    m_shownRow = row;
}

void CPointTraceOptMultipleSelDlg::ClearData() {
    for (QLabel* label : m_values)
        label->clear();
    m_arm->clear();
    m_f1->clear();
    m_f2->clear();
}

// Sends the read command with the row's number as "no", then looks the number up in the data
// manager's points. An empty row, no document, a failed command or a destroyed panel leave the
// view as it was.
void CPointTraceOptMultipleSelDlg::ShowRowPoint(int row) {
    const QString number = m_points[static_cast<std::size_t>(row)];
    if (number.isEmpty() || !m_context.document)
        return;
    QPointer<CPointTraceOptMultipleSelDlg> self(this);
    auto command = core::CreateCommand(kReadPoints);
    command->Param(QStringLiteral("no")) = number;
    const rc::Result result = m_context.document->ExecuteCommand(command);
    // ExecuteCommand can process events, during which the panel may be destroyed.
    if (!self || result != rc::kOk)
        return;
    core::CPnts points;
    m_context.document->DataManager()->GetPnts(points);
    const core::CPnt* found = points.Find(number.toInt());
    if (!found) {
        // A point the controller does not hold shows "NO DATA" in every axis and an empty arm and
        // flags.
        for (QLabel* label : m_values)
            label->setText(tr("NO DATA"));
        m_arm->clear();
        m_f1->clear();
        m_f2->clear();
    } else {
        const core::CPnt& point = *found;
        for (int i = 0; i < kTraceAxes; ++i)
            m_values[i]->setText(PointValueText(point.axis[static_cast<std::size_t>(i)], point.mm));
        m_arm->setText(ArmText(point.armType));
        // Flags are shown only for points in millimetres.
        m_f1->setText(point.mm ? QString::number(point.f1) : QString());
        m_f2->setText(point.mm ? QString::number(point.f2) : QString());
    }
    // Clear becomes available whenever the lookup ran, found or not.
    m_clear->setEnabled(true);
}

// Empties only the current row, its data view and Clear; the selection stays where it is.
void CPointTraceOptMultipleSelDlg::OnClear() {
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    SetRow(row, QString());
    ClearData();
    m_clear->setEnabled(false);
}

// Empties every row only after the user confirms with OK.
void CPointTraceOptMultipleSelDlg::OnClearAll() {
    if (common::Ui().ShowMessage(
            this,
            tr("Erace all point data int the multiple select list.\nDo you want to continue?"),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question, QMessageBox::NoButton,
            QString()) != QMessageBox::Ok)
        return;
    for (int row = 0; row < kTraceListRows; ++row)
        SetRow(row, QString());
    ClearData();
}

// setChecked does not emit clicked, so the collapse button is set here to match what the click
// handler would do.
void CPointTraceOptMultipleSelDlg::SetMultipleChecked(bool checked) {
    m_multiple->setChecked(checked);
    m_collapse->setEnabled(!checked);
}

void CPointTraceOptMultipleSelDlg::SetMultipleEnabled(bool enabled) {
    m_multiple->setEnabled(enabled);
}

void CPointTraceOptMultipleSelDlg::SetListEnabled(bool enabled) {
    m_list->setEnabled(enabled);
}

void CPointTraceOptMultipleSelDlg::SetMoveJEnabled(bool enabled) {
    m_moveJ->setEnabled(enabled);
}

bool CPointTraceOptMultipleSelDlg::IsCont() const {
    return m_cont->isChecked();
}

// Arch options.

CPointTraceOptArchDlg::CPointTraceOptArchDlg(OperationWindow context, QWidget* parent)
    : QWidget(parent), m_context(std::move(context)) {
    // The arch box starts disabled. The grid has a header of axis names spanning two columns each,
    // then the position, first distance and second distance rows, each axis with an edit and a
    // check box. Every edit goes through this panel's event filter, so leaving it records a
    // pending unit check.
    setObjectName(QStringLiteral("archPanel"));
    m_collapse = CollapseButton(this);
    m_arch = new QCheckBox(tr("Arch Option"), this);
    m_arch->setObjectName(QStringLiteral("panelArchOption"));
    m_arch->setEnabled(false);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    const QString labels[] = {tr("Arch Position :"), tr("Arch Dist.1 :"), tr("Arch Dist.2 :")};
    const char* const names[] = {"archPosition", "archDistance1", "archDistance2"};
    for (int i = 0; i < kTraceAxes; ++i)
        grid->addWidget(new QLabel(QStringLiteral("A%1").arg(i + 1), this), 0, 1 + i * 2, 1, 2,
                        Qt::AlignCenter);
    // Field f goes to grid row f+1, with axis i's edit in column 1+2i and its box in column 2+2i;
    // e.g. Dist.1 of A3 (f=1, i=2) sits at row 2, columns 5 and 6.
    for (int field = 0; field < 3; ++field) {
        grid->addWidget(new QLabel(labels[field], this), field + 1, 0);
        for (int i = 0; i < kTraceAxes; ++i) {
            auto* edit = new CTraceValueEdit(this);
            edit->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(names[field])).arg(i + 1));
            edit->setFixedWidth(62);
            edit->installEventFilter(this);
            auto* box = new QCheckBox(this);
            box->setObjectName(
                QStringLiteral("%1Check%2").arg(QLatin1String(names[field])).arg(i + 1));
            box->setEnabled(false);
            // The second distance's box only follows the first one's.
            if (field == ArchRules::kDistance2)
                box->hide();
            m_fields[field][i] = edit;
            m_boxes[field][i] = box;
            grid->addWidget(edit, field + 1, 1 + i * 2);
            grid->addWidget(box, field + 1, 2 + i * 2);
            // Any text change, typed or set by RestoreSettings or NormaliseAll, feeds ArchRules
            // and redraws every field and box; changes made while ShowRules runs are ignored.
            connect(edit, &QLineEdit::textChanged, this, [this, i, field](const QString& text) {
                if (m_showing)
                    return;
                m_rules.FieldChanged(i, static_cast<ArchRules::Field>(field), text);
                ShowRules();
            });
            // A box click updates ArchRules, which may change other boxes and fields, hence the
            // full redraw.
            connect(box, &QCheckBox::clicked, this, [this, i, field](bool checked) {
                m_rules.BoxClicked(i, static_cast<ArchRules::Field>(field), checked);
                ShowRules();
            });
        }
    }
    auto* head = new QHBoxLayout;
    head->addWidget(m_collapse);
    head->addWidget(m_arch);
    head->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(head);
    layout->addLayout(grid);
    layout->addStretch();

    connect(m_collapse, &QPushButton::clicked, this, &CPointTraceOptArchDlg::collapseRequested);
    connect(m_arch, &QCheckBox::clicked, this, [this](bool checked) {
        m_collapse->setEnabled(!checked);
        emit archToggled(checked);
    });
}

// Copies ArchRules onto the widgets: all three fields of an axis share one enabled flag, while
// each box takes its own checked and enabled state. m_showing guards the text handlers while this
// runs.
void CPointTraceOptArchDlg::ShowRules() {
    m_showing = true;
    for (int i = 0; i < kTraceAxes; ++i) {
        const ArchRules::Axis& axis = m_rules.At(i);
        for (int field = 0; field < 3; ++field) {
            m_fields[field][i]->setEnabled(axis.fieldsEnabled);
            m_boxes[field][i]->setChecked(axis.box[field].checked);
            m_boxes[field][i]->setEnabled(axis.box[field].enabled);
        }
    }
    m_showing = false;
}

// Restores the three field rows from their comma-separated settings; a setting that does not split
// is skipped and leaves that row untouched. Setting a text runs the text handler, so ArchRules
// follows each restored value before the saved check flags are applied.
void CPointTraceOptArchDlg::RestoreSettings() {
    const int keys[] = {common::viewkey::kPointTraceArchPosition,
                        common::viewkey::kPointTrace1stDistance,
                        common::viewkey::kPointTrace3rdDistance};
    for (int field = 0; field < 3; ++field) {
        const auto values = SplitArchSetting(Setting(m_context.document, keys[field]));
        if (!values)
            continue;
        for (int i = 0; i < kTraceAxes; ++i) {
            const QString& value = (*values)[static_cast<std::size_t>(i)];
            m_fields[field][i]->setText(value);
            // The first non-empty saved value fixes the panel's unit when none is known yet; later
            // values do not change it.
            if (m_unit == kUnitUndetermined && !value.isEmpty())
                m_unit = TypedUnit(value);
        }
    }
    if (auto checks = FlagsFromText(
            Setting(m_context.document, common::viewkey::kPointTraceCheckArchPosition)))
        m_rules.RestorePositionChecks(*checks);
    if (auto checks =
            FlagsFromText(Setting(m_context.document, common::viewkey::kPointTraceCheckDistance)))
        m_rules.RestoreDistanceChecks(*checks);
    ShowRules();
}

// Each row is saved as its fields joined by commas, with empty fields keeping their place, so A1
// "10", A2 empty and A3 "5" begin "10,,5". Distance checks are taken from the first distance row
// only, as the second row's boxes are hidden.
void CPointTraceOptArchDlg::SaveSettings() {
    auto joined = [this](int field) {
        QStringList texts;
        for (int i = 0; i < kTraceAxes; ++i)
            texts << m_fields[field][i]->text();
        return texts.join(u',');
    };
    SaveKeys(m_context.document,
             {{common::viewkey::kPointTraceArchPosition, joined(ArchRules::kPosition)},
              {common::viewkey::kPointTrace1stDistance, joined(ArchRules::kDistance1)},
              {common::viewkey::kPointTrace3rdDistance, joined(ArchRules::kDistance2)},
              {common::viewkey::kPointTraceCheckArchPosition,
               FlagsText(m_rules.Checks(ArchRules::kPosition))},
              {common::viewkey::kPointTraceCheckDistance,
               FlagsText(m_rules.Checks(ArchRules::kDistance1))}});
}

void CPointTraceOptArchDlg::EnableFields() {
    m_rules.EnableFields();
    ShowRules();
}

void CPointTraceOptArchDlg::DisableFields() {
    m_rules.DisableFields();
    ShowRules();
}

void CPointTraceOptArchDlg::SetArchChecked(bool checked) {
    m_arch->setChecked(checked);
    m_collapse->setEnabled(!checked);
}

void CPointTraceOptArchDlg::SetArchEnabled(bool enabled) {
    m_arch->setEnabled(enabled);
}

bool CPointTraceOptArchDlg::IsArchChecked() const {
    return m_arch->isChecked();
}

bool CPointTraceOptArchDlg::IsArchEnabled() const {
    return m_arch->isEnabled();
}

// Remembers the last non-empty edit that lost focus for CheckPendingUnit; the event is always
// passed on unchanged.
bool CPointTraceOptArchDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit && !edit->text().isEmpty())
            m_pendingField = edit;
    }
    return QWidget::eventFilter(watched, event);
}

// Rewrites every non-empty field in the given unit's format; setText runs only when the text
// actually changes, so unchanged fields do not trigger the rules again.
void CPointTraceOptArchDlg::NormaliseAll(TraceUnit unit) {
    for (auto& row : m_fields) {
        for (QLineEdit* edit : row) {
            if (edit->text().isEmpty())
                continue;
            const QString text = unit == kUnitMillimetre ? ArchMillimetreText(edit->text())
                                                         : PulseText(edit->text());
            if (text != edit->text())
                edit->setText(text);
        }
    }
}

// Takes the pending field once, so each focus loss is checked at most once. It is skipped when the
// field is gone or a check is already running, as the unit choice below can show a dialog and let
// events in.
void CPointTraceOptArchDlg::CheckPendingUnit() {
    QPointer<QLineEdit> field = m_pendingField;
    m_pendingField = nullptr;
    if (!field || m_checking)
        return;
    QString text = field->text();
    if (text.isEmpty())
        return;
    m_checking = true;
    // A lone "." is turned into "0.000" before its unit is judged.
    if (text == QLatin1String(".")) {
        text = QStringLiteral("0.000");
        field->setText(text);
    }
    const TraceUnit typed = TypedUnit(text);
    // ChooseUnit weighs the typed unit against the panel's; kTyped switches the panel to the typed
    // unit and rewrites all fields in it, kKeep rewrites them in the current unit.
    switch (ChooseUnit(this, m_unit, typed)) {
        case UnitChoice::kGone:
            // Leaves at once, before any member is touched.
            return;
        case UnitChoice::kTyped:
            NormaliseAll(typed);
            m_unit = typed;
            break;
        case UnitChoice::kKeep:
            NormaliseAll(m_unit);
            break;
    }
    m_checking = false;
}

}  // namespace gui::zan::dlg
