#include "gui/zan/dlg/pointtrace/pointtracedlg.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/appicons.h"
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

namespace key = common::viewkey;

constexpr std::uint32_t kReadParameter = 0x4004;
constexpr std::uint32_t kReadPoints = 0x4001;
constexpr std::uint32_t kPointTrace = 0x2004;
constexpr std::uint32_t kStop = 0x6000;
constexpr int kMaxPoint = 30000;
constexpr int kWidth = 560;
constexpr int kRowHeight = 26;
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 40;
constexpr int kLowerHeight = 100;

QString OneZero(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

CPointTraceDlg::CPointTraceDlg(OperationWindow context, QWidget* parent)
    : MessageWindow<QDialog>(parent),
      m_context(std::move(context)),
      m_closeLock(m_context.enableClose) {
    setObjectName(QStringLiteral("pointTraceDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(common::ApplicationIcon());
    BuildControls();

    m_busy = true;
    const int robot = m_context.SelectedRobot();
    m_robot = robot >= 1 && robot <= 4 ? robot : 1;
    setWindowTitle(tr("PointTrace (Robot%1)").arg(m_robot));
    QPointer<CPointTraceDlg> self(this);
    ReadAuxiliaryAxes();
    if (!self)
        return;

    m_multiplePanel = new CPointTraceOptMultipleSelDlg(m_context, this);
    m_archPanel = new CPointTraceOptArchDlg(m_context, this);
    m_multiplePanel->hide();
    m_archPanel->hide();
    m_multiplePanel->RestoreSettings();
    m_archPanel->RestoreSettings();
    connect(m_multiplePanel, &CPointTraceOptMultipleSelDlg::collapseRequested, this,
            &CPointTraceDlg::CloseMultiplePanel);
    connect(m_multiplePanel, &CPointTraceOptMultipleSelDlg::multipleToggled, this,
            [this](bool on) { SetMultipleTrace(on, false); });
    connect(m_archPanel, &CPointTraceOptArchDlg::collapseRequested, this,
            &CPointTraceDlg::CloseArchPanel);
    connect(m_archPanel, &CPointTraceOptArchDlg::archToggled, this,
            [this](bool on) { m_archOption->setChecked(on); });
    PlaceLowerRows();

    m_timer.start(kTimerMs, this);
    m_closeLock.Hold();
    ApplyAxisPresence(true);

    const auto info = m_context.document ? m_context.document->ConnectionInfo() : nullptr;
    if (info && info->Get(key::kPointTraceEnableMultiSel) == u"1") {
        m_multipleSelect->setChecked(true);
        SetMultipleTrace(true, true);
        OpenMultiplePanel();
    }
    if (info && info->Get(key::kPointTraceEnableArch) == u"1")
        OnArchChecked(true);
    m_busy = false;
    if (!m_context.document || !m_context.document->IsConnected())
        m_connected = false;
}

CPointTraceDlg::~CPointTraceDlg() {
    m_timer.stop();
    if (!m_saved)
        SaveSettings();
}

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
    m_optionSpeedValue->setMaxLength(3);
    m_optionSpeedValue->setFixedWidth(50);
    m_optionSpeedValue->installEventFilter(this);
    grid->addWidget(new QLabel(tr("Movement Speed :"), m_settings), 1, 0);
    grid->addWidget(m_movementSpeed, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("%"), m_settings), 1, 2);
    grid->addWidget(m_optionSpeed, 1, 4);
    auto* speedRow = new QHBoxLayout;
    speedRow->addWidget(m_optionSpeedValue);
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
    m_addToList->hide();
    m_point = new QComboBox(m_settings);
    m_point->setObjectName(QStringLiteral("point"));
    m_point->setEditable(true);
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
        const int row = 4 + i % 3;
        const int column = (i / 3) * 4;
        grid->addWidget(m_axisChecks[i], row, column);
        grid->addWidget(m_values[i], row, column + 1, 1, 2);
        if (i > 0) {
            m_axisChecks[i]->hide();
            m_values[i]->hide();
        }
        connect(m_axisChecks[i], &QCheckBox::clicked, this, &CPointTraceDlg::ApplyTraceRule);
    }

    m_arm = new QComboBox(m_settings);
    m_arm->setObjectName(QStringLiteral("armType"));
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
        connect(m_flagFields[f], &QLineEdit::textChanged, this,
                [this, f](const QString& text) { OnFlagEdited(f, text); });
    }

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

    m_multipleExpand->move(10, m_lowerTop + 3);
    m_multipleSelect->move(36, m_lowerTop + 3);
    m_archExpand->move(10, m_lowerTop + kRowHeight + 3);
    m_archOption->move(36, m_lowerTop + kRowHeight + 3);
    m_trace->setGeometry(kWidth - kButtonWidth - 12, m_lowerTop + 2 * kRowHeight + 4, kButtonWidth,
                         kButtonHeight);
    m_stop->setGeometry(m_trace->geometry());
    setFixedSize(kWidth, m_lowerTop + kLowerHeight);

    connect(m_traceType, &QComboBox::currentIndexChanged, this,
            &CPointTraceDlg::OnTraceTypeChanged);
    connect(m_motionType, &QComboBox::currentIndexChanged, this,
            &CPointTraceDlg::OnTraceTypeChanged);
    connect(m_optionSpeed, &QCheckBox::clicked, this, &CPointTraceDlg::OnOptionSpeedChecked);
    connect(m_optionSpeedValue, &QLineEdit::textChanged, this,
            &CPointTraceDlg::OnOptionSpeedEdited);
    connect(m_selectPoint, &QRadioButton::clicked, this, &CPointTraceDlg::OnSelectPoint);
    connect(m_enterPosition, &QRadioButton::clicked, this, &CPointTraceDlg::OnEnterPosition);
    connect(m_point, &QComboBox::activated, this, [this](int index) {
        m_selectedIndex = index;
        ShowPointData(m_point->itemText(index));
    });
    connect(m_point->lineEdit(), &QLineEdit::textEdited, this, [this] { m_pointTyped = true; });
    connect(m_arm, &QComboBox::activated, this, &CPointTraceDlg::OnArmChanged);
    connect(m_addToList, &QPushButton::clicked, this, [this] {
        if (m_multiplePanel)
            m_multiplePanel->AddPoint(m_point->currentText());
    });
    connect(m_multipleExpand, &QPushButton::clicked, this, &CPointTraceDlg::OpenMultiplePanel);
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

void CPointTraceDlg::PlaceLowerRows() {
    const int width = kWidth - 10;
    m_multiplePanel->setGeometry(5, m_lowerTop, width, CPointTraceOptMultipleSelDlg::kHeight);
}

void CPointTraceDlg::Warn(const QString& text, QMessageBox::Icon icon) {
    common::Ui().ShowMessage(this, text, QMessageBox::Ok, icon, QMessageBox::NoButton, QString());
}

void CPointTraceDlg::ReadAuxiliaryAxes() {
    if (!m_context.document)
        return;
    auto command = core::CreateCommand(kReadParameter);
    command->Param(QStringLiteral("name")) = QStringLiteral("/ATTRIB/");
    const rc::Result result = m_context.document->ExecuteCommand(command);
    if (result != rc::kOk) {
        common::ShowResultMessage(m_context.window, result);
        return;
    }
    m_auxiliary = AuxiliaryAxes(command->replyText, m_robot);
}

void CPointTraceDlg::ApplyAxisPresence(bool checkAll) {
    const QString coordinates = m_context.CoordinateDataText();
    const bool listed = RobotAxisSection(coordinates, m_robot).has_value();
    m_present = PresentAxes(coordinates, m_robot);
    for (int i = 0; i < kTraceAxes; ++i) {
        m_axisChecks[i]->setEnabled(m_present[i] && !m_multipleSelect->isChecked());
        if (!m_present[i] || checkAll)
            m_axisChecks[i]->setChecked(m_present[i]);
        m_values[i]->setEnabled(m_present[i]);
    }
    for (QWidget* widget :
         {static_cast<QWidget*>(m_flagFields[0]), static_cast<QWidget*>(m_flagFields[1]),
          static_cast<QWidget*>(m_armText), static_cast<QWidget*>(m_arm)})
        widget->setEnabled(listed);
}

void CPointTraceDlg::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_timer.timerId()) {
        QDialog::timerEvent(event);
        return;
    }
    if (!m_closing && m_archPanel)
        m_archPanel->CheckPendingUnit();
    if (m_initialising)
        FirstTick();
}

void CPointTraceDlg::FirstTick() {
    QPointer<CPointTraceDlg> self(this);
    m_initialising = false;
    m_busy = true;
    m_initializing->show();
    m_initializing->raise();
    FillPointList();
    if (!self)
        return;
    m_selectPoint->setChecked(true);
    RestoreSettings();
    common::dlg::MessageBoxCheck(
        this, QString(), tr("The robot moves at speed of \"Auto Speed\"."),
        common::dlg::GetMessageCheckValueName(QStringLiteral("PointTraceSpeed")), QMessageBox::Ok,
        QMessageBox::Ok);
    if (!self)
        return;
    if (m_handedPoint != QLatin1String("-1")) {
        const int point = m_handedPoint.toInt();
        m_handedPoint = QStringLiteral("-1");
        SetPointNumber(point);
        if (!self)
            return;
    }
    if (m_point->currentText().isEmpty())
        m_trace->setEnabled(false);
    if (m_positionPending) {
        m_positionPending = false;
        ApplyPendingPosition();
    }
    m_initializing->hide();
    for (int i = 1; i < kTraceAxes; ++i) {
        m_axisChecks[i]->show();
        m_values[i]->show();
    }
    m_closeLock.Release();
    m_busy = false;
    UpdateMovementSpeed();
}

void CPointTraceDlg::FillPointList() {
    core::CPnts points;
    m_context.CopyPoints(points);
    m_point->clear();
    if (points.empty()) {
        m_point->addItem(QString());
        m_addToList->setEnabled(false);
        for (QLineEdit* value : m_values)
            value->setText(QStringLiteral("0"));
        m_trace->setEnabled(false);
        m_selectedIndex = -1;
        return;
    }
    for (const auto& [number, point] : points)
        m_point->addItem(QString::number(number));
    m_point->setCurrentIndex(0);
    m_selectedIndex = 0;
    m_addToList->setEnabled(true);
    m_trace->setEnabled(true);
    if (!m_enterMode)
        ShowPointData(m_point->itemText(0));
}

void CPointTraceDlg::RestoreSettings() {
    const auto info = m_context.document ? m_context.document->ConnectionInfo() : nullptr;
    auto get = [&info](int setting) { return info ? info->Get(setting) : QString(); };
    m_traceType->setCurrentIndex(std::clamp(get(key::kPointTraceTraceType).toInt(), 0, 2));
    m_motionType->setCurrentIndex(
        std::clamp(get(key::kPointTraceMotionType).toInt(), 0, m_motionType->count() - 1));
    OnTraceTypeChanged();
    const bool optionSpeed = get(key::kPointTraceEnableOptSpeed) == u"1";
    m_optionSpeed->setChecked(optionSpeed);
    m_optionSpeedValue->setEnabled(optionSpeed);
    m_optionSpeedValue->setText(get(key::kPointTraceOptSpeedValue));
    UpdateMovementSpeed();
    m_trace->setEnabled(false);
    const auto checks = FlagsFromText(get(key::kPointTraceCheckAxis));
    for (int i = 0; i < kTraceAxes; ++i) {
        const bool checked = m_present[i] && (!checks || (*checks)[i]);
        m_axisChecks[i]->setChecked(checked);
        if (checked && m_connected)
            m_trace->setEnabled(true);
    }
    if (m_multipleSelect->isChecked())
        m_trace->setEnabled(m_connected);
}

void CPointTraceDlg::SaveSettings() {
    m_saved = true;
    if (m_context.document) {
        if (auto info = m_context.document->GetConnectionInfo()) {
            AxisFlags checks{};
            for (int i = 0; i < kTraceAxes; ++i)
                checks[i] = m_axisChecks[i]->isChecked();
            info->Set(key::kPointTraceTraceType, QString::number(m_traceType->currentIndex()));
            info->Set(key::kPointTraceMotionType, QString::number(m_motionType->currentIndex()));
            info->Set(key::kPointTraceEnableOptSpeed, OneZero(m_optionSpeed->isChecked()));
            info->Set(key::kPointTraceOptSpeedValue, m_optionSpeedValue->text());
            info->Set(key::kPointTraceCheckAxis, FlagsText(checks));
            info->Set(key::kPointTraceEnableMultiSel, OneZero(m_multipleSelect->isChecked()));
            info->Set(key::kPointTraceEnableArch, OneZero(m_archOption->isChecked()));
            m_context.document->SetConnectionInfo(info);
        }
    }
    if (m_multiplePanel)
        m_multiplePanel->SaveSettings();
    if (m_archPanel)
        m_archPanel->SaveSettings();
}

void CPointTraceDlg::OnTraceTypeChanged() {
    const bool absolute = m_traceType->currentIndex() == 0;
    if (absolute && m_motionType->count() < 3) {
        m_motionType->addItem(tr("Circular Interpolation"));
    } else if (!absolute && m_motionType->count() >= 3) {
        if (m_motionType->currentIndex() == 2)
            m_motionType->setCurrentIndex(0);
        m_motionType->removeItem(2);
    }
    const bool arch = absolute && m_motionType->currentIndex() == 0;
    m_archOption->setEnabled(arch);
    if (m_archPanel) {
        m_archPanel->SetArchEnabled(arch);
        if (arch) {
            m_archPanel->EnableFields();
        } else {
            m_archOption->setChecked(false);
            m_archPanel->SetArchChecked(false);
            m_archPanel->DisableFields();
        }
    }
    if (!arch)
        m_archOption->setChecked(false);
    if (m_multiplePanel)
        m_multiplePanel->SetMoveJEnabled(arch);
}

void CPointTraceDlg::UpdateMovementSpeed() {
    if (m_initialising)
        return;
    m_movementSpeed->setText(MovementSpeedText(
        m_context.AutoSpeedText(), m_optionSpeed->isChecked(), m_optionSpeedValue->text()));
}

void CPointTraceDlg::ShowPointData(const QString& number) {
    core::CPnts points;
    if (m_context.document)
        m_context.document->DataManager()->GetPnts(points);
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
    const core::CPnt* found = points.Find(number.toInt());
    if (number.isEmpty() || !found)
        return;
    const core::CPnt& point = *found;
    for (int i = 0; i < kTraceAxes; ++i)
        m_values[i]->setText(PointValueText(point.axis[static_cast<std::size_t>(i)], point.mm));
    m_unit = point.mm ? kUnitMillimetre : kUnitPulse;
    if (point.mm) {
        const int arm = std::clamp(point.armType, 0, 2);
        m_armText->setText(m_arm->itemText(arm));
        m_arm->setCurrentIndex(arm);
        m_armType = arm;
        m_flags = {point.f1, point.f2};
        m_flagFields[0]->setText(QString::number(point.f1));
        m_flagFields[1]->setText(QString::number(point.f2));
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

void CPointTraceDlg::ConfirmTypedPoint() {
    const QString text = m_point->currentText();
    if (text.isEmpty()) {
        m_point->setCurrentIndex(m_selectedIndex);
        return;
    }
    const int index = m_point->findText(text, Qt::MatchExactly);
    if (index < 0) {
        QPointer<CPointTraceDlg> self(this);
        Warn(tr("Point data is not setting."), QMessageBox::Warning);
        if (self)
            m_point->setCurrentIndex(m_selectedIndex);
        return;
    }
    m_point->setCurrentIndex(index);
    m_selectedIndex = index;
    QPointer<CPointTraceDlg> self(this);
    const rc::Result result =
        m_context.document ? m_context.document->ExecuteCommand(core::CreateCommand(kReadPoints))
                           : rc::kOk;
    if (!self)
        return;
    if (result != rc::kOk) {
        common::ShowResultMessage(m_context.window, result);
        return;
    }
    ShowPointData(text);
}

void CPointTraceDlg::OnSelectPoint() {
    m_enterMode = false;
    for (QLineEdit* value : m_values)
        value->setReadOnly(true);
    for (QLineEdit* flag : m_flagFields)
        flag->setReadOnly(true);
    m_armText->show();
    m_arm->hide();
    m_multipleSelect->setEnabled(true);
    if (m_multiplePanel)
        m_multiplePanel->setEnabled(true);
    if (m_point->currentIndex() < 0) {
        m_trace->setEnabled(false);
    } else {
        ShowPointData(m_point->currentText());
        ApplyTraceRule();
    }
    m_unit = kUnitUndetermined;
}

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
        m_multiplePanel->setEnabled(false);
    ApplyTraceRule();
}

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

void CPointTraceDlg::SetPointNumber(int point) {
    if (m_initialising) {
        m_handedPoint = QString::number(point);
        return;
    }
    m_enterPosition->setChecked(false);
    m_selectPoint->setChecked(true);
    for (QLineEdit* value : m_values)
        value->setReadOnly(true);
    for (QLineEdit* flag : m_flagFields)
        flag->setReadOnly(true);
    m_armText->show();
    m_arm->hide();
    m_multipleSelect->setEnabled(true);
    if (m_multiplePanel)
        m_multiplePanel->setEnabled(true);
    m_enterMode = false;
    if (point >= 0 && point < kMaxPoint) {
        m_point->setEditText(QString::number(point));
        m_pointTyped = true;
        ConfirmTypedPoint();
    }
}

void CPointTraceDlg::SetPosition(int /*point*/, int unit, const double (&axes)[6],
                                 const double (&extra)[3]) {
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

void CPointTraceDlg::CheckValueUnit(int axis) {
    QLineEdit* field = m_values[static_cast<std::size_t>(axis)];
    if (m_closing || m_checkingUnit || field->text().isEmpty())
        return;
    m_checkingUnit = true;
    if (field->text() == QLatin1String("."))
        field->setText(QStringLiteral("0.000"));
    const TraceUnit typed = TypedUnit(field->text());
    if (m_unit == typed || m_unit == kUnitUndetermined) {
        NormaliseValues(typed);
        m_unit = typed;
    } else {
        QPointer<CPointTraceDlg> self(this);
        const auto answer =
            common::Ui().ShowMessage(this,
                                     typed == kUnitPulse ? tr("Change the unit from mm to pulse?")
                                                         : tr("Change the unit from pulse to mm?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
                                     QMessageBox::NoButton, QString());
        if (!self)
            return;
        if (answer == QMessageBox::Yes) {
            NormaliseValues(typed);
            m_unit = typed;
        } else {
            for (QLineEdit* value : m_values) {
                if (!value->text().isEmpty())
                    value->setText(KeepUnitText(value->text(), m_unit));
            }
        }
    }
    m_checkingUnit = false;
}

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

void CPointTraceDlg::OnOptionSpeedChecked(bool checked) {
    QPointer<CPointTraceDlg> self(this);
    if (checked) {
        common::dlg::MessageBoxCheck(
            this, QString(),
            tr("The actual robot operating speed will be the product of that option speed and "
               "the automatic movement speed."),
            common::dlg::GetMessageCheckValueName(QStringLiteral("PointTraceOptSpeedOn")),
            QMessageBox::Ok, QMessageBox::Ok);
        if (!self)
            return;
    }
    m_optionSpeedValue->setEnabled(checked);
    UpdateMovementSpeed();
}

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

void CPointTraceDlg::SetMultipleTrace(bool on, bool fromDialogBox) {
    if (on) {
        bool auxiliary = false;
        for (int i = 0; i < kTraceAxes; ++i)
            auxiliary = auxiliary || (m_auxiliary[i] && (!fromDialogBox || m_present[i]));
        if (auxiliary && !(fromDialogBox && m_initialising)) {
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
        m_axisChecks[i]->setEnabled(!on && m_present[i]);
        any = any || (m_present[i] && m_axisChecks[i]->isChecked());
    }
    if (on)
        m_trace->setEnabled(m_connected && m_ready);
    else if (!any)
        m_trace->setEnabled(false);
}

void CPointTraceDlg::OpenMultiplePanel() {
    if (m_multipleOpen || !m_multiplePanel)
        return;
    m_multipleOpen = true;
    const int growth = m_archOpen ? kMultipleGrowthWithArch : kMultipleGrowth;
    const int traceMove = m_archOpen ? kTraceMoveWithArch : kMultipleGrowth;
    m_multipleExpand->hide();
    m_multipleSelect->hide();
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

bool CPointTraceDlg::ArchOn() const {
    return m_archPanel && m_archPanel->IsArchChecked() && m_archPanel->IsArchEnabled();
}

QString CPointTraceDlg::SpeedPart() const {
    return m_optionSpeed->isChecked() ? QStringLiteral(",S=") + m_optionSpeedValue->text()
                                      : QString();
}

void CPointTraceDlg::OnTrace() {
    if (!m_ready)
        return;
    TraceArguments out;
    if (m_multipleSelect->isChecked()) {
        MultipleTraceInput input;
        input.robot = m_robot;
        input.traceType = m_traceType->currentIndex();
        input.motionType = m_motionType->currentIndex();
        input.listText = m_multiplePanel ? m_multiplePanel->GetTraceListText() : QString();
        input.speedPart = SpeedPart();
        input.cont = m_multiplePanel && m_multiplePanel->IsCont();
        input.arch = ArchOn();
        input.archText = m_archPanel ? m_archPanel->GetArchText() : QString();
        out = MultipleTraceArguments(input);
    } else {
        SingleTraceInput input;
        input.robot = m_robot;
        input.traceType = m_traceType->currentIndex();
        input.motionType = m_motionType->currentIndex();
        input.present = m_present;
        for (int i = 0; i < kTraceAxes; ++i) {
            input.checked[i] = m_axisChecks[i]->isChecked();
            input.values[i] = m_values[i]->text();
        }
        input.auxiliary = m_auxiliary;
        input.enterPosition = m_enterMode;
        input.point = m_point->currentText();
        input.millimetre = m_unit == kUnitMillimetre;
        input.armType = m_arm->currentIndex();
        input.f1 = m_flagFields[0]->text().toInt();
        input.f2 = m_flagFields[1]->text().toInt();
        input.speedPart = SpeedPart();
        input.arch = ArchOn();
        input.archText = m_archPanel ? m_archPanel->GetArchText() : QString();
        out = SingleTraceArguments(input);
    }
    switch (out.refusal) {
        case TraceRefusal::kNone:
            RunTrace(out.arguments);
            return;
        case TraceRefusal::kMixedAxes:
            Warn(tr("Normal axis and auxiliary axis can not be specified at the same time."),
                 QMessageBox::Information);
            break;
        case TraceRefusal::kNoPosition:
            Warn(tr("Position has not been entered."), QMessageBox::Warning);
            break;
        case TraceRefusal::kNoPoint:
            Warn(tr("Point is no selection."), QMessageBox::Warning);
            break;
        case TraceRefusal::kTooLong:
            Warn(tr("Number of characters in sending commands have been over.\nPlease resetting "
                    "the arch options."),
                 QMessageBox::Warning);
            break;
    }
    m_busy = false;
}

void CPointTraceDlg::RunTrace(const core::IFCommand::Arguments& arguments) {
    if (!m_context.document)
        return;
    auto command = core::CreateCommand(kPointTrace);
    command->arguments = arguments;
    command->requesterWindow = this;
    command->requesterMessage = kMotionEnd;
    m_busy = true;
    m_ready = false;
    QPointer<CPointTraceDlg> self(this);
    const auto document = m_context.document;
    const rc::Result result = document->ExecuteCommand(command);
    if (!self)
        return;
    if (result != rc::kOk) {
        m_ready = true;
        common::ShowResultMessage(m_context.window, result);
        if (!self)
            return;
        activateWindow();
        m_busy = false;
        return;
    }
    if (!m_ready)
        EnterRunningState();
}

void CPointTraceDlg::EnterRunningState() {
    m_trace->hide();
    m_trace->setEnabled(false);
    m_stop->show();
    m_stop->setEnabled(true);
    m_stop->setFocus();
    if (m_multiplePanel)
        m_multiplePanel->SetListEnabled(false);
    m_closeLock.Hold();
    m_busy = true;
}

void CPointTraceDlg::OnStop() {
    m_busy = true;
    QPointer<CPointTraceDlg> self(this);
    const rc::Result result = m_context.document
                                  ? m_context.document->ExecuteCommand(core::CreateCommand(kStop))
                                  : rc::kOk;
    if (!self)
        return;
    if (result != rc::kOk) {
        common::ShowResultMessage(m_context.window, result);
        if (!self)
            return;
        activateWindow();
    } else {
        m_trace->setEnabled(true);
        m_stop->setEnabled(false);
    }
    m_busy = false;
    m_closeLock.Release();
}

void CPointTraceDlg::OnMotionEnd(const std::shared_ptr<core::IFCommand>& command) {
    m_ready = true;
    QPointer<CPointTraceDlg> self(this);
    if (command) {
        QString text;
        util::ResultCodeToText(command->result, text);
        if (text.contains(QLatin1String("NG"))) {
            common::ShowResultMessage(m_context.window, command->result);
            if (!self)
                return;
            activateWindow();
        }
    }
    m_trace->show();
    m_stop->hide();
    m_trace->setEnabled(true);
    m_trace->setFocus();
    if (m_multiplePanel)
        m_multiplePanel->SetListEnabled(true);
    m_busy = false;
    m_closeLock.Release();
}

void CPointTraceDlg::OnConnectionLost() {
    m_connected = false;
    m_closeLock.Release();
    m_trace->show();
    m_trace->setEnabled(false);
    m_stop->hide();
    m_busy = false;
}

bool CPointTraceDlg::OnWindowMessage(platform::WindowMessage& message) {
    switch (message.message()) {
        case kRobotChanged: {
            const int robot = static_cast<int>(message.wParam());
            m_robot = robot >= 1 && robot <= 4 ? robot : m_robot;
            ApplyAxisPresence(true);
            UpdateMovementSpeed();
            setWindowTitle(tr("PointTrace (Robot%1)").arg(m_robot));
            break;
        }
        case kPointsChanged: {
            m_busy = true;
            QPointer<CPointTraceDlg> self(this);
            FillPointList();
            if (!self)
                return true;
            if (!m_enterMode && m_point->currentText().isEmpty())
                m_trace->setEnabled(false);
            m_busy = false;
            break;
        }
        case kAutoSpeedChanged:
            UpdateMovementSpeed();
            break;
        case kConnectionLost:
            OnConnectionLost();
            break;
        case kConfigurationReread:
            m_connected = true;
            m_ready = true;
            if (m_multiplePanel)
                m_multiplePanel->SetListEnabled(true);
            m_trace->setEnabled(true);
            ApplyAxisPresence(false);
            break;
        case kConfigurationReloaded:
            ApplyAxisPresence(false);
            break;
        case kMotionEnd:
            OnMotionEnd(message.command()
                            ? message.command()
                            : core::CommandFromPointer(
                                  reinterpret_cast<const core::IFCommand*>(message.wParam())));
            break;
        default:
            return false;
    }
    message.setResult(0);
    return true;
}

void CPointTraceDlg::closeEvent(QCloseEvent* event) {
    // The user's close box does nothing while a command or a motion runs.
    if (event->spontaneous() && (m_busy || m_initialising)) {
        event->ignore();
        return;
    }
    m_closing = true;
    m_timer.stop();
    SaveSettings();
    event->accept();
}

}  // namespace gui::zan::dlg
