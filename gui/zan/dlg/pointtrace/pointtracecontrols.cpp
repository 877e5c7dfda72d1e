// The point trace dialog's controls and the panels that open below them.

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
#include <QToolButton>
#include <QVBoxLayout>

namespace gui::zan::dlg {

namespace {

// Height of each lower option row (multiple select, arch option). The trace button sits two rows
// below the settings block.
constexpr int kRowHeight = 26;
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 40;
// Room below the settings block for the two option rows and the trace button. The trace button
// ends at 2*26+4+40 = 96, inside this 100.
constexpr int kLowerHeight = 100;

}  // namespace

// Builds the settings grid inside m_settings and fixes its size, then places the lower rows by
// absolute position under it. m_lowerTop must be known before those moves. The open and close
// methods later shift these same widgets by fixed offsets, so their starting places here are the
// baseline they return to.
void CPointTraceDlg::BuildControls() {
    m_settings = new QWidget(this);
    auto* grid = new QGridLayout(m_settings);
    grid->setContentsMargins(10, 8, 10, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    m_traceType = new QComboBox(m_settings);
    m_traceType->setObjectName(QStringLiteral("traceType"));
    m_traceType->addItems({tr("Absolute"), tr("Incremental"), tr("Tool Coordinate")});
    m_motionType = new QComboBox(m_settings);
    m_motionType->setObjectName(QStringLiteral("motionType"));
    m_motionType->addItems(
        {tr("Point To Point"), tr("Linear Interpolation"), tr("Circular Interpolation")});
    grid->addWidget(new QLabel(tr("Trace Type :"), m_settings), 0, 0);
    grid->addWidget(m_traceType, 0, 1, 1, 3);
    grid->addWidget(new QLabel(tr("Motion Type :"), m_settings), 0, 4);
    grid->addWidget(m_motionType, 0, 5, 1, 3);

    m_movementSpeed = new QLabel(m_settings);
    m_movementSpeed->setObjectName(QStringLiteral("movementSpeed"));
    m_movementSpeed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_optionSpeed = new QCheckBox(tr("Option Speed :"), m_settings);
    m_optionSpeed->setObjectName(QStringLiteral("optionSpeed"));
    m_optionSpeedValue = new common::widget::CNaturalNumberEdit(m_settings);
    m_optionSpeedValue->setObjectName(QStringLiteral("optionSpeedValue"));
    // Three characters allow typing up to 999, while the spin buttons below clamp to 100.
    m_optionSpeedValue->setMaxLength(3);
    m_optionSpeedValue->setFixedWidth(50);
    // The dialog filters this field's events, as it does for the point, value and flag fields.
    m_optionSpeedValue->installEventFilter(this);
    grid->addWidget(new QLabel(tr("Movement Speed :"), m_settings), 1, 0);
    grid->addWidget(m_movementSpeed, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("%"), m_settings), 1, 2);
    grid->addWidget(m_optionSpeed, 1, 4);
    auto* speedRow = new QHBoxLayout;
    speedRow->addWidget(m_optionSpeedValue);
    // The spin buttons step the option speed within 1 to 100.
    m_optionSpeedSpin = new QWidget(m_settings);
    m_optionSpeedSpin->setObjectName(QStringLiteral("optionSpeedSpin"));
    auto* spin = new QVBoxLayout(m_optionSpeedSpin);
    spin->setContentsMargins(0, 0, 0, 0);
    spin->setSpacing(0);
    // Each arrow carries its step: up adds 1 and down subtracts 1.
    for (const auto& [arrow, step] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto* button = new QToolButton(m_optionSpeedSpin);
        button->setArrowType(arrow);
        button->setFixedSize(16, 11);
        button->setAutoRepeat(true);
        spin->addWidget(button);
        // The step is copied into the lambda so that each button keeps its own value.
        connect(button, &QToolButton::clicked, this, [this, step = step] {
            // Empty or non-numeric text reads as 0, so an up-step gives 1 and a down-step is
            // clamped to 1. For example, "100" stepped up stays 100, and "1" stepped down stays 1.
            const int speed = std::clamp(m_optionSpeedValue->text().toInt() + step, 1, 100);
            m_optionSpeedValue->setText(QString::number(speed));
        });
    }
    // Both arrows whole: the row may not squeeze them into one's height.
    m_optionSpeedSpin->setFixedSize(16, 22);
    speedRow->addWidget(m_optionSpeedSpin);
    speedRow->addWidget(new QLabel(QStringLiteral("%"), m_settings));
    speedRow->addStretch();
    grid->addLayout(speedRow, 1, 5, 1, 3);

    m_selectPoint = new QRadioButton(tr("Select Point"), m_settings);
    m_selectPoint->setObjectName(QStringLiteral("selectPoint"));
    m_enterPosition = new QRadioButton(tr("Enter Position"), m_settings);
    m_enterPosition->setObjectName(QStringLiteral("enterPosition"));
    m_addToList = new QPushButton(tr("Add To List"), m_settings);
    m_addToList->setObjectName(QStringLiteral("addToList"));
    m_addToList->setAutoDefault(false);
    // Add To List shares the Enter Position cell in row 3 and is shown in its place while multiple
    // trace is on.
    m_addToList->hide();
    m_point = new QComboBox(m_settings);
    m_point->setObjectName(QStringLiteral("point"));
    m_point->setEditable(true);
    // NoInsert keeps typed numbers out of the list, so the list holds only the stored points
    // filled in by FillPointList.
    m_point->setInsertPolicy(QComboBox::NoInsert);
    m_point->setLineEdit(new common::widget::CNaturalNumberEdit(m_point));
    m_point->lineEdit()->setMaxLength(5);
    m_point->lineEdit()->installEventFilter(this);
    m_armText = new QLabel(m_settings);
    m_armText->setObjectName(QStringLiteral("armText"));
    grid->addWidget(m_selectPoint, 2, 0);
    grid->addWidget(new QLabel(tr("P :"), m_settings), 2, 1, Qt::AlignRight);
    grid->addWidget(m_point, 2, 2, 1, 2);
    grid->addWidget(m_enterPosition, 3, 0);
    grid->addWidget(m_addToList, 3, 0);

    for (int i = 0; i < kTraceAxes; ++i) {
        m_axisChecks[i] = new QCheckBox(QStringLiteral("A%1").arg(i + 1), m_settings);
        m_axisChecks[i]->setObjectName(QStringLiteral("axis%1").arg(i + 1));
        m_values[i] = new CTraceValueEdit(m_settings);
        m_values[i]->setObjectName(QStringLiteral("value%1").arg(i + 1));
        m_values[i]->setMinimumWidth(80);
        m_values[i]->installEventFilter(this);
        // Axes fill three rows in each group of four grid columns. For example, axis index 4 lands
        // in row 5, with its check in column 4 and its value in columns 5–6.
        const int row = 4 + i % 3;
        const int column = (i / 3) * 4;
        grid->addWidget(m_axisChecks[i], row, column);
        grid->addWidget(m_values[i], row, column + 1, 1, 2);
        // Only the first axis is visible until FirstTick shows the rest.
        if (i > 0) {
            m_axisChecks[i]->hide();
            m_values[i]->hide();
        }
        connect(m_axisChecks[i], &QCheckBox::clicked, this, &CPointTraceDlg::ApplyTraceRule);
    }

    m_arm = new QComboBox(m_settings);
    m_arm->setObjectName(QStringLiteral("armType"));
    // The empty first item lets the arm stay unset. The combo starts hidden, and m_armText
    // occupies the same cell.
    m_arm->addItems({QString(), tr("Righty"), tr("Lefty")});
    m_arm->hide();
    grid->addWidget(new QLabel(tr("Arm Type"), m_settings), 7, 0);
    grid->addWidget(m_armText, 7, 1, 1, 2);
    grid->addWidget(m_arm, 7, 1, 1, 2);
    const char* const flagNames[] = {"f1", "f2"};
    for (int f = 0; f < 2; ++f) {
        m_flagFields[f] = new CTraceValueEdit(m_settings);
        m_flagFields[f]->setObjectName(QLatin1String(flagNames[f]));
        m_flagFields[f]->setFixedWidth(40);
        m_flagFields[f]->installEventFilter(this);
        grid->addWidget(new QLabel(QStringLiteral("F%1").arg(f + 1), m_settings), 7, 4 + f * 2,
                        Qt::AlignRight);
        grid->addWidget(m_flagFields[f], 7, 5 + f * 2);
        // The flag index is captured so that one handler serves both fields.
        connect(m_flagFields[f], &QLineEdit::textChanged, this,
                [this, f](const QString& text) { OnFlagEdited(f, text); });
    }

    // The settings block takes its natural height at a fixed width. That height becomes
    // m_lowerTop, the y where every lower row starts.
    m_settings->setFixedWidth(kWidth);
    m_settings->adjustSize();
    m_settings->setFixedHeight(m_settings->sizeHint().height());
    m_lowerTop = m_settings->height();

    m_multipleExpand = new QPushButton(QStringLiteral("+"), this);
    m_multipleExpand->setObjectName(QStringLiteral("multipleExpand"));
    m_multipleSelect = new QCheckBox(tr("Multiple Select"), this);
    m_multipleSelect->setObjectName(QStringLiteral("multipleSelect"));
    m_archExpand = new QPushButton(QStringLiteral("+"), this);
    m_archExpand->setObjectName(QStringLiteral("archExpand"));
    m_archOption = new QCheckBox(tr("Arch Option"), this);
    m_archOption->setObjectName(QStringLiteral("archOption"));
    for (QPushButton* button : {m_multipleExpand, m_archExpand}) {
        button->setFixedSize(20, 20);
        button->setAutoDefault(false);
    }

    m_trace = new QPushButton(common::OwnIcon("trace-run"), tr("Trace"), this);
    m_trace->setObjectName(QStringLiteral("trace"));
    m_stop = new QPushButton(common::OwnIcon("trace-stop"), tr("Stop"), this);
    m_stop->setObjectName(QStringLiteral("stop"));
    for (QPushButton* button : {m_trace, m_stop}) {
        button->setIconSize(QSize(24, 24));
        button->setAutoDefault(false);
    }
    m_stop->hide();

    m_initializing = new QLabel(tr("Initializing..."), this);
    m_initializing->setObjectName(QStringLiteral("initializing"));
    m_initializing->setAlignment(Qt::AlignCenter);
    QFont big = m_initializing->font();
    big.setPixelSize(32);
    m_initializing->setFont(big);
    m_initializing->setAutoFillBackground(true);
    m_initializing->setGeometry(0, 0, kWidth, m_lowerTop);
    m_initializing->hide();

    // Rows sit 3 px into their band. For example, with settings 230 px high, the multiple row is
    // at 233, the arch row at 259 and the trace button at 286.
    m_multipleExpand->move(10, m_lowerTop + 3);
    m_multipleSelect->move(36, m_lowerTop + 3);
    m_archExpand->move(10, m_lowerTop + kRowHeight + 3);
    m_archOption->move(36, m_lowerTop + kRowHeight + 3);
    m_trace->setGeometry(kWidth - kButtonWidth - 12, m_lowerTop + 2 * kRowHeight + 4, kButtonWidth,
                         kButtonHeight);
    // Stop lies exactly over Trace; only one of the two is shown at a time.
    m_stop->setGeometry(m_trace->geometry());
    // The dialog's fixed height is the settings block plus the lower band. The panels later grow
    // it from this base.
    setFixedSize(kWidth, m_lowerTop + kLowerHeight);

    // Both combos feed the same handler, because the available motion types and arch availability
    // depend on the pair.
    connect(m_traceType, &QComboBox::currentIndexChanged, this,
            &CPointTraceDlg::OnTraceTypeChanged);
    connect(m_motionType, &QComboBox::currentIndexChanged, this,
            &CPointTraceDlg::OnTraceTypeChanged);
    connect(m_optionSpeed, &QCheckBox::clicked, this, &CPointTraceDlg::OnOptionSpeedChecked);
    connect(m_optionSpeedValue, &QLineEdit::textChanged, this,
            &CPointTraceDlg::OnOptionSpeedEdited);
    connect(m_selectPoint, &QRadioButton::clicked, this, &CPointTraceDlg::OnSelectPoint);
    connect(m_enterPosition, &QRadioButton::clicked, this, &CPointTraceDlg::OnEnterPosition);
    // activated fires only on a user choice, so index changes made in code do not redraw point
    // data here.
    connect(m_point, &QComboBox::activated, this, [this](int index) {
        m_selectedIndex = index;
        ShowPointData(m_point->itemText(index));
    });
    // textEdited, not textChanged, so only typing marks the point as typed; setText calls in code
    // do not.
    connect(m_point->lineEdit(), &QLineEdit::textEdited, this, [this] { m_pointTyped = true; });
    connect(m_arm, &QComboBox::activated, this, &CPointTraceDlg::OnArmChanged);
    connect(m_addToList, &QPushButton::clicked, this, [this] {
        if (m_multiplePanel)
            m_multiplePanel->AddPoint(m_point->currentText());
    });
    connect(m_multipleExpand, &QPushButton::clicked, this, &CPointTraceDlg::OpenMultiplePanel);
    // Checking turns multiple trace on, going through the dialog-box path, and opens the panel.
    // Unchecking leaves the panel as it is.
    connect(m_multipleSelect, &QCheckBox::clicked, this, [this](bool checked) {
        SetMultipleTrace(checked, true);
        if (checked)
            OpenMultiplePanel();
    });
    connect(m_archExpand, &QPushButton::clicked, this, &CPointTraceDlg::OpenArchPanel);
    connect(m_archOption, &QCheckBox::clicked, this, &CPointTraceDlg::OnArchChecked);
    connect(m_trace, &QPushButton::clicked, this, &CPointTraceDlg::OnTrace);
    connect(m_stop, &QPushButton::clicked, this, &CPointTraceDlg::OnStop);
}

// The multiple panel starts at m_lowerTop and covers the multiple row. m_multiplePanel must
// already exist.
void CPointTraceDlg::PlaceLowerRows() {
    const int width = kWidth - 10;
    m_multiplePanel->setGeometry(5, m_lowerTop, width, CPointTraceOptMultipleSelDlg::kHeight);
}

// fromDialogBox limits the auxiliary-axis warning to axes present on this robot and skips it while
// m_initialising is set. A toggle coming from the panel counts every auxiliary axis.
void CPointTraceDlg::SetMultipleTrace(bool on, bool fromDialogBox) {
    if (on) {
        bool auxiliary = false;
        for (int i = 0; i < kTraceAxes; ++i)
            auxiliary = auxiliary || (m_auxiliary[i] && (!fromDialogBox || m_present[i]));
        if (auxiliary && !(fromDialogBox && m_initialising)) {
            // The message box runs a nested event loop during which the dialog can be destroyed.
            // The guard stops before any member is touched.
            QPointer<CPointTraceDlg> self(this);
            common::dlg::MessageBoxCheck(
                this, QString(), tr("Does not move auxiliary axis in multiple point trace."),
                common::dlg::GetMessageCheckValueName(QStringLiteral("PointTraceMultiTraceAux")),
                QMessageBox::Ok, QMessageBox::Ok);
            if (!self)
                return;
        }
    }
    m_multipleSelect->setChecked(on);
    if (m_multiplePanel)
        m_multiplePanel->SetMultipleChecked(on);
    m_enterPosition->setVisible(!on);
    m_addToList->setVisible(on);
    m_trace->setText(on ? tr("Multiple Trace") : tr("Trace"));
    bool any = false;
    for (int i = 0; i < kTraceAxes; ++i) {
        // Axis checks are locked while multiple trace is on and reopen only for present axes.
        m_axisChecks[i]->setEnabled(!on && m_present[i]);
        any = any || (m_present[i] && m_axisChecks[i]->isChecked());
    }
    // In multiple mode the trace button follows connection and readiness alone. In single mode it
    // is turned off when no present axis is checked, but never turned on here.
    if (on)
        m_trace->setEnabled(m_connected && m_ready);
    else if (!any)
        m_trace->setEnabled(false);
}

// Opening pushes the arch row and arch panel down by kArchRowMove and the trace buttons by
// traceMove. Both amounts depend on whether the arch panel is open, and they are stored on the
// panel so that closing undoes exactly what was added, even if the arch panel changed state in
// between.
void CPointTraceDlg::OpenMultiplePanel() {
    if (m_multipleOpen || !m_multiplePanel)
        return;
    m_multipleOpen = true;
    const int growth = m_archOpen ? kMultipleGrowthWithArch : kMultipleGrowth;
    const int traceMove = m_archOpen ? kTraceMoveWithArch : kMultipleGrowth;
    m_multipleExpand->hide();
    m_multipleSelect->hide();
    // The arch panel moves even while hidden, so it is already in place when it opens later.
    for (QWidget* row : {static_cast<QWidget*>(m_archExpand), static_cast<QWidget*>(m_archOption),
                         static_cast<QWidget*>(m_archPanel)})
        row->move(row->x(), row->y() + kArchRowMove);
    for (QPushButton* button : {m_trace, m_stop})
        button->move(button->x(), button->y() + traceMove);
    setFixedSize(width(), height() + growth);
    m_multiplePanel->show();
    m_multiplePanel->setProperty("growth", growth);
    m_multiplePanel->setProperty("traceMove", traceMove);
}

void CPointTraceDlg::CloseMultiplePanel() {
    if (!m_multipleOpen)
        return;
    m_multipleOpen = false;
    m_multiplePanel->hide();
    // The stored amounts are read back rather than recomputed, because the arch panel may have
    // opened or closed since.
    const int growth = m_multiplePanel->property("growth").toInt();
    const int traceMove = m_multiplePanel->property("traceMove").toInt();
    for (QWidget* row : {static_cast<QWidget*>(m_archExpand), static_cast<QWidget*>(m_archOption),
                         static_cast<QWidget*>(m_archPanel)})
        row->move(row->x(), row->y() - kArchRowMove);
    for (QPushButton* button : {m_trace, m_stop})
        button->move(button->x(), button->y() - traceMove);
    setFixedSize(width(), height() - growth);
    m_multipleExpand->show();
    m_multipleSelect->show();
}

// The arch panel grows the dialog less when the multiple panel is already open. Its top is taken
// from the arch option row, which OpenMultiplePanel may already have moved, minus that row's 3 px
// inset.
void CPointTraceDlg::OpenArchPanel() {
    if (m_archOpen || !m_archPanel)
        return;
    m_archOpen = true;
    const int growth = m_multipleOpen ? kArchGrowthWithMultiple : kArchGrowth;
    m_archPanel->setGeometry(5, m_archOption->y() - 3, kWidth - 10, CPointTraceOptArchDlg::kHeight);
    m_archExpand->hide();
    m_archOption->hide();
    for (QPushButton* button : {m_trace, m_stop})
        button->move(button->x(), button->y() + growth);
    setFixedSize(width(), height() + growth);
    m_archPanel->show();
    // Stored so that CloseArchPanel shrinks by the same amount whatever the multiple panel does
    // meanwhile.
    m_archPanel->setProperty("growth", growth);
}

void CPointTraceDlg::CloseArchPanel() {
    if (!m_archOpen)
        return;
    m_archOpen = false;
    m_archPanel->hide();
    const int growth = m_archPanel->property("growth").toInt();
    for (QPushButton* button : {m_trace, m_stop})
        button->move(button->x(), button->y() - growth);
    setFixedSize(width(), height() - growth);
    m_archExpand->show();
    m_archOption->show();
}

// A click that unchecks, or a box disabled by the trace/motion combination, leaves the option
// unchecked without closing the panel. Checking opens the panel and turns arch on inside it.
void CPointTraceDlg::OnArchChecked(bool checked) {
    if (!checked || !m_archOption->isEnabled()) {
        m_archOption->setChecked(false);
        return;
    }
    m_archOption->setChecked(true);
    OpenArchPanel();
    m_archPanel->SetArchEnabled(true);
    m_archPanel->SetArchChecked(true);
}

}  // namespace gui::zan::dlg
