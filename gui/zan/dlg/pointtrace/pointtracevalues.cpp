// The point trace dialog's point, position and value fields.

#include "core/commandids.h"
#include "gui/zan/dlg/pointtrace/pointtracedlg.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/appicons.h"
#include "gui/common/dlg/command/inputlock.h"
#include "gui/common/dlg/messageboxcheck.h"
#include "gui/common/resultmessage.h"
#include "gui/common/uiservices.h"
#include "gui/common/viewsettingkeys.h"
#include "gui/common/widget/numberedits.h"
#include "gui/zan/dlg/pointtrace/pointtraceoptpanels.h"
#include "gui/zan/dlg/pointtrace/tracevalueedit.h"
#include "util/resulttext.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimerEvent>

namespace gui::zan::dlg {

namespace {

constexpr std::uint32_t kReadPoints = core::cmdid::kReadPoints;
constexpr int kMaxPoint = 30000;

}  // namespace

// Fills the value fields from the point numbered by `number` in the data manager's point list. If
// the list is empty, or there is no document, every field is reset and Trace is disabled. If the
// list has points but `number` is empty or not in it, the fields keep what they showed. A
// millimetre point also shows its arm type and both flags; a pulse point clears them.
void CPointTraceDlg::ShowPointData(const QString& number) {
    core::CPnts points;
    if (m_context.document)
        m_context.document->DataManager()->GetPnts(points);
    // Reached both when the document has no points and when there is no document, since `points`
    // then stays empty.
    if (points.empty()) {
        m_point->clear();
        for (QLineEdit* value : m_values)
            value->setText(QStringLiteral("0"));
        m_arm->setCurrentIndex(0);
        m_armType = 0;
        for (QLineEdit* flag : m_flagFields)
            flag->clear();
        m_trace->setEnabled(false);
        return;
    }
    // `toInt()` gives 0 for empty text, so the `isEmpty` test is what stops an empty entry from
    // showing point 0 when the list has one.
    const core::CPnt* found = points.Find(number.toInt());
    if (number.isEmpty() || !found)
        return;
    const core::CPnt& point = *found;
    for (int i = 0; i < kTraceAxes; ++i)
        m_values[i]->setText(PointValueText(point.axis[static_cast<std::size_t>(i)], point.mm));
    // The shown point's unit becomes the state that `CheckValueUnit` compares later typed values
    // against.
    m_unit = point.mm ? kUnitMillimetre : kUnitPulse;
    if (point.mm) {
        // The same clamped index drives both the read-only label and the combo. For example, an
        // arm type of 5 shows item 2 and -1 shows item 0.
        const int arm = std::clamp(point.armType, 0, 2);
        m_armText->setText(m_arm->itemText(arm));
        m_arm->setCurrentIndex(arm);
        m_armType = arm;
        m_flags = {point.f1, point.f2};
        m_flagFields[0]->setText(QString::number(point.f1));
        m_flagFields[1]->setText(QString::number(point.f2));
        // The flags are editable only while entering a position; in select mode they only display
        // the point's flags.
        for (QLineEdit* flag : m_flagFields)
            flag->setEnabled(m_enterMode);
    } else {
        m_armText->clear();
        m_arm->setCurrentIndex(0);
        m_armType = 0;
        for (QLineEdit* flag : m_flagFields) {
            flag->clear();
            flag->setEnabled(false);
        }
    }
}

// Accepts the number typed into the point combo only when it exactly matches an item. Empty text
// restores the last accepted item silently. Unknown text warns and then restores it. A match is
// remembered, the points are re-read from the controller with `kReadPoints`, and `ShowPointData`
// then shows the typed point.
void CPointTraceDlg::ConfirmTypedPoint() {
    const QString text = m_point->currentText();
    if (text.isEmpty()) {
        m_point->setCurrentIndex(m_selectedIndex);
        return;
    }
    const int index = m_point->findText(text, Qt::MatchExactly);
    if (index < 0) {
        // `Warn` is modal and runs an event loop in which the dialog can be deleted, so `m_point`
        // is touched afterwards only if `self` still points at it.
        QPointer<CPointTraceDlg> self(this);
        Warn(tr("Point data is not setting."), QMessageBox::Warning);
        if (self)
            m_point->setCurrentIndex(m_selectedIndex);
        return;
    }
    m_point->setCurrentIndex(index);
    // `m_selectedIndex` is the fallback that the empty and unknown cases above restore.
    m_selectedIndex = index;
    QPointer<CPointTraceDlg> self(this);
    // With no document there is nothing to read, so this counts as success; `ShowPointData` then
    // takes its empty-list path and resets the fields.
    const rc::Result result =
        m_context.document ? m_context.document->ExecuteCommand(core::CreateCommand(kReadPoints))
                           : rc::kOk;
    // `ExecuteCommand` may also spin an event loop, so the same deletion guard applies before any
    // member is used.
    if (!self)
        return;
    if (result != rc::kOk) {
        common::ShowResultMessage(m_context.window, result);
        return;
    }
    ShowPointData(text);
}

// Puts the fields into point-display form: values and flags become read-only, the arm shows as a
// label instead of the combo, and multiple trace becomes available. The radio buttons are left for
// the caller to set.
void CPointTraceDlg::ShowPointMode() {
    m_enterMode = false;
    for (QLineEdit* value : m_values)
        value->setReadOnly(true);
    for (QLineEdit* flag : m_flagFields)
        flag->setReadOnly(true);
    m_armText->show();
    m_arm->hide();
    m_multipleSelect->setEnabled(true);
    if (m_multiplePanel)
        m_multiplePanel->SetMultipleEnabled(true);
}

// Switching to point selection disables Trace when nothing is selected; otherwise it shows the
// selected point and re-checks the Trace rule.
void CPointTraceDlg::OnSelectPoint() {
    ShowPointMode();
    if (m_point->currentIndex() < 0) {
        m_trace->setEnabled(false);
    } else {
        ShowPointData(m_point->currentText());
        ApplyTraceRule();
    }
    // This runs after `ShowPointData` has set the point's unit. Clearing it means the next typed
    // value's unit is adopted without a question, because `ChooseUnit` returns `kTyped` whenever
    // the state is undetermined.
    m_unit = kUnitUndetermined;
}

// Makes the value fields editable for a typed position. The current unit is guessed from the first
// value when it has one, otherwise the previous `m_unit` stays. The arm combo replaces the label
// at the stored arm type, and multiple trace is switched off.
void CPointTraceDlg::OnEnterPosition() {
    m_enterMode = true;
    for (QLineEdit* value : m_values)
        value->setReadOnly(false);
    const QString first = m_values[0]->text();
    if (!first.isEmpty()) {
        m_unit = TypedUnit(first);
        for (QLineEdit* flag : m_flagFields)
            flag->setEnabled(m_unit == kUnitMillimetre);
    }
    for (QLineEdit* flag : m_flagFields)
        flag->setReadOnly(false);
    m_armText->hide();
    m_arm->show();
    m_arm->setCurrentIndex(m_armType);
    m_multipleSelect->setEnabled(false);
    if (m_multiplePanel)
        m_multiplePanel->SetMultipleEnabled(false);
    ApplyTraceRule();
}

// Trace is enabled only when connected and either a position is being entered or a point is
// chosen, and at least one present axis is checked or multiple trace is on. For example, with axes
// 0 and 2 present and only axis 1 checked, `any` stays false. The early returns leave the button
// as it was rather than disabling it.
void CPointTraceDlg::ApplyTraceRule() {
    if (!m_connected)
        return;
    if (!m_enterMode && m_point->currentText().isEmpty())
        return;
    bool any = false;
    for (int i = 0; i < kTraceAxes; ++i)
        any = any || (m_present[i] && m_axisChecks[i]->isChecked());
    m_trace->setEnabled(any || m_multipleSelect->isChecked());
}

// A point handed in during initialisation is only kept as text in `m_handedPoint`. Afterwards the
// dialog switches to point selection and confirms the number as if it had been typed. A number
// outside 0 to 29999 still switches the mode but selects nothing.
void CPointTraceDlg::SetPointNumber(int point) {
    if (m_initialising) {
        m_handedPoint = QString::number(point);
        return;
    }
    m_enterPosition->setChecked(false);
    m_selectPoint->setChecked(true);
    ShowPointMode();
    if (point >= 0 && point < kMaxPoint) {
        m_point->setEditText(QString::number(point));
        // Marked as typed, so a later focus-out or Enter confirms the combo text again.
        m_pointTyped = true;
        ConfirmTypedPoint();
    }
}

// Stores a handed position and shows it in enter mode, or defers it with `m_positionPending` while
// the dialog initialises. The point number is ignored. `extra` carries the arm type and the two
// flags, each truncated to int.
void CPointTraceDlg::SetPosition(int /*point*/, int unit, const double (&axes)[6],
                                 const double (&extra)[3]) {
    // Only the low byte of `unit` decides millimetre. For example, `0x100` has a zero low byte and
    // reads as pulse, while `0x101` reads as millimetre.
    m_handedPosition.millimetre = (unit & 0xFF) != 0;
    std::copy(std::begin(axes), std::end(axes), m_handedPosition.axes.begin());
    m_handedPosition.armType = static_cast<int>(extra[0]);
    m_handedPosition.f1 = static_cast<int>(extra[1]);
    m_handedPosition.f2 = static_cast<int>(extra[2]);
    if (m_initialising) {
        m_positionPending = true;
        return;
    }
    ApplyPendingPosition();
}

// Shows the handed position as a single entered target: multiple trace off, Add to list hidden,
// and the axis checks enabled only for present axes. Unlike `ShowPointData`, a millimetre position
// enables its flags unconditionally.
void CPointTraceDlg::ApplyPendingPosition() {
    const HandedPosition& position = m_handedPosition;
    m_multipleSelect->setChecked(false);
    SetMultipleTrace(false, false);
    m_selectPoint->setChecked(false);
    m_enterPosition->setChecked(true);
    m_enterPosition->show();
    m_addToList->hide();
    for (int i = 0; i < kTraceAxes; ++i)
        m_axisChecks[i]->setEnabled(m_present[i]);
    // `OnEnterPosition` guesses a unit from the old first value and applies the Trace rule. The
    // values, unit and arm set below then overwrite that guess.
    OnEnterPosition();
    for (int i = 0; i < kTraceAxes; ++i)
        m_values[i]->setText(
            PointValueText(position.axes[static_cast<std::size_t>(i)], position.millimetre));
    m_unit = position.millimetre ? kUnitMillimetre : kUnitPulse;
    if (position.millimetre) {
        m_armType = std::clamp(position.armType, 0, 2);
        m_arm->setCurrentIndex(m_armType);
        m_flags = {position.f1, position.f2};
        m_flagFields[0]->setText(QString::number(position.f1));
        m_flagFields[1]->setText(QString::number(position.f2));
        for (QLineEdit* flag : m_flagFields)
            flag->setEnabled(true);
    } else {
        m_armType = 0;
        m_arm->setCurrentIndex(0);
        for (QLineEdit* flag : m_flagFields) {
            flag->clear();
            flag->setEnabled(false);
        }
    }
}

// Rewrites every value in `unit`'s text form. Switching to millimetre resets both flags to 0 and
// enables them. Switching to pulse resets the arm to 0 and clears and disables the flags.
void CPointTraceDlg::NormaliseValues(TraceUnit unit) {
    for (QLineEdit* value : m_values) {
        value->setText(unit == kUnitMillimetre ? DialogMillimetreText(value->text())
                                               : PulseText(value->text()));
        value->end(false);
    }
    if (unit == kUnitMillimetre) {
        for (QLineEdit* flag : m_flagFields) {
            flag->setText(QStringLiteral("0"));
            flag->setEnabled(true);
        }
        m_flags = {0, 0};
    } else {
        m_arm->setCurrentIndex(0);
        m_armType = 0;
        for (QLineEdit* flag : m_flagFields) {
            flag->clear();
            flag->setEnabled(false);
        }
    }
}

// Runs when value field `axis` loses focus. It reconciles the unit that field's text implies with
// the unit of the whole set, as `ChooseUnit` decides. `kTyped` converts all values to the typed
// unit, and `kKeep` rewrites the non-empty values in the current unit. On `kGone` the dialog no
// longer exists, so nothing else is touched.
void CPointTraceDlg::CheckValueUnit(int axis) {
    QLineEdit* field = m_values[static_cast<std::size_t>(axis)];
    if (m_closing || m_checkingUnit || field->text().isEmpty())
        return;
    // The unit question is modal and can move focus out of another value field, which would
    // re-enter this method through `eventFilter`; the flag blocks that.
    m_checkingUnit = true;
    // A lone decimal point is treated as zero before its unit is read.
    if (field->text() == QLatin1String("."))
        field->setText(QStringLiteral("0.000"));
    const TraceUnit typed = TypedUnit(field->text());
    switch (ChooseUnit(this, m_unit, typed)) {
        case UnitChoice::kGone:
            return;
        case UnitChoice::kTyped:
            NormaliseValues(typed);
            m_unit = typed;
            break;
        case UnitChoice::kKeep:
            for (QLineEdit* value : m_values) {
                if (!value->text().isEmpty())
                    value->setText(KeepUnitText(value->text(), m_unit));
            }
            break;
    }
    m_checkingUnit = false;
}

// Arm 0 only records the choice. Any other arm means a millimetre position: the values are
// rewritten as millimetre text, empty flags become 0, existing flags are kept, and both flags are
// enabled.
void CPointTraceDlg::OnArmChanged(int index) {
    m_armType = index;
    if (index == 0)
        return;
    for (QLineEdit* value : m_values)
        value->setText(ArmMillimetreText(value->text()));
    for (int f = 0; f < 2; ++f) {
        if (m_flagFields[f]->text().isEmpty()) {
            m_flagFields[f]->setText(QStringLiteral("0"));
            m_flags[f] = 0;
        }
        m_flagFields[f]->setEnabled(true);
    }
    m_unit = kUnitMillimetre;
}

// Checking the option speed first shows the `MessageBoxCheck` warning under the
// `PointTraceOptSpeedOn` value name; unchecking skips it. The dialog may be gone once the box
// closes, so `self` is checked before the speed controls are updated.
void CPointTraceDlg::OnOptionSpeedChecked(bool checked) {
    QPointer<CPointTraceDlg> self(this);
    if (checked) {
        common::dlg::MessageBoxCheck(
            this, QString(),
            tr("The actual robot operating speed will be the product of that option speed and "
               "the automatic movement speed."),
            common::dlg::GetMessageCheckValueName(QStringLiteral("PointTraceOptSpeedOn")),
            QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Warning);
        if (!self)
            return;
    }
    m_optionSpeedValue->setEnabled(checked);
    m_optionSpeedSpin->setEnabled(checked);
    UpdateMovementSpeed();
}

// Empty text is left for focus-out, which restores `m_lastOptionSpeed`. Out-of-range text is
// replaced by its clamped form and this call stops there. So `m_lastOptionSpeed` and the movement
// speed change only for text that is already in range.
void CPointTraceDlg::OnOptionSpeedEdited(const QString& text) {
    if (text.isEmpty())
        return;
    const QString clamped = ClampedOptionSpeed(text);
    if (clamped != text) {
        m_optionSpeedValue->setText(clamped);
        return;
    }
    m_optionSpeedValue->end(false);
    m_lastOptionSpeed = text;
    UpdateMovementSpeed();
}

// `FlagFieldValue` reads the text against the flag's previous value; no value leaves both the
// field and `m_flags` untouched. An accepted value is stored and the field is rewritten in plain
// number form when it differs, e.g. "007" read as 7 becomes "7".
void CPointTraceDlg::OnFlagEdited(int flag, const QString& text) {
    if (text.isEmpty())
        return;
    const auto value = FlagFieldValue(text, m_flags[static_cast<std::size_t>(flag)]);
    if (!value)
        return;
    m_flags[static_cast<std::size_t>(flag)] = *value;
    const QString shown = QString::number(*value);
    if (shown != text)
        m_flagFields[flag]->setText(shown);
    m_flagFields[flag]->end(false);
}

// Acts on focus-out only: value fields check their unit, an emptied option speed gets its last
// accepted text back, and an emptied flag gets its stored value back while a non-zero arm is
// chosen. A typed point is confirmed. The event is always passed on to `QDialog`, never consumed.
bool CPointTraceDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusOut)
        return QDialog::eventFilter(watched, event);
    for (int i = 0; i < kTraceAxes; ++i) {
        if (watched == m_values[i])
            CheckValueUnit(i);
    }
    if (watched == m_optionSpeedValue && m_optionSpeedValue->text().isEmpty())
        m_optionSpeedValue->setText(m_lastOptionSpeed);
    for (int f = 0; f < 2; ++f) {
        if (watched == m_flagFields[f] && m_flagFields[f]->text().isEmpty() && !m_closing &&
            m_arm->currentIndex() != 0)
            m_flagFields[f]->setText(QString::number(m_flags[static_cast<std::size_t>(f)]));
    }
    if (watched == m_point->lineEdit() && m_pointTyped)
        ConfirmTypedPoint();
    return QDialog::eventFilter(watched, event);
}

// Enter and Return only confirm a typed point, and Escape is swallowed. Passing them on would let
// `QDialog` press the default button or reject and close the dialog.
void CPointTraceDlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_pointTyped)
                ConfirmTypedPoint();
            return;
        case Qt::Key_Escape:
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

}  // namespace gui::zan::dlg
