/*
 * Dialog in which the user picks a board, a model and a robot speed setting for each of four
 * grippers, from combo boxes filled by controller reads. It applies only the differences, through
 * the gripper service commands. ReloadAll runs three reads in turn: the board list, the model
 * list, then the gripper parameter category. The last read also records the values in
 * m_remembered. OnApply turns the boxes into GripperRows, lets PlanGripperGeneration check them
 * against m_remembered, sends the planned commands in order and reloads. The opening reads run in
 * the constructor, and exec does not show the dialog when they failed.
 */
#include "gui/zan/dlg/gripper/zangrippergendlg.h"

#include "core/commandids.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "core/zan/zandatamanager.h"
#include "gui/common/resultmessage.h"
#include "gui/common/uiservices.h"
#include "gui/common/windowcommand.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace gui::zan::dlg {

namespace {

constexpr std::uint32_t kReadParameter = core::cmdid::kReadParameter;
// Parameter category that LoadSettings searches for GRPASGN, GRPNUM and GRPRBT.
constexpr int kGripperCategory = 7;

// Selects the first entry whose data is `value`; nothing when none is.
void SelectData(QComboBox* box, int value) {
    const int index = box->findData(value);
    if (index >= 0)
        box->setCurrentIndex(index);
}

QComboBox* NewBox(QWidget* parent, const QString& name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setMinimumWidth(110);
    return box;
}

}  // namespace

CZanGripperGenDlg::CZanGripperGenDlg(OperationWindow context, QWidget* parent)
    : QDialog(parent), m_context(std::move(context)) {
    setObjectName(QStringLiteral("gripperGenerationDialog"));
    setWindowTitle(tr("Gripper Generation"));

    auto* assign = new QGroupBox(tr("Assign"), this);
    auto* model = new QGroupBox(tr("Model"), this);
    auto* robot = new QGroupBox(tr("Use Robot Speed Setting"), this);
    auto* labels = new QVBoxLayout;
    auto* assignColumn = new QVBoxLayout(assign);
    auto* modelColumn = new QVBoxLayout(model);
    auto* robotColumn = new QVBoxLayout(robot);
    labels->addSpacing(20);
    for (int g = 0; g < kGripperCount; ++g) {
        auto* label = new QLabel(tr("Gripper %1 :").arg(g + 1), this);
        label->setMinimumHeight(26);
        labels->addWidget(label);
        m_assign[g] = NewBox(assign, QStringLiteral("assign%1").arg(g + 1));
        m_model[g] = NewBox(model, QStringLiteral("model%1").arg(g + 1));
        m_robot[g] = NewBox(robot, QStringLiteral("robot%1").arg(g + 1));
        // Robot entries carry the data 0 to 4 at the indexes 0 to 4. Index 0, the empty entry,
        // therefore means no robot for both the plan and OnModelChanged.
        m_robot[g]->addItem(QString(), 0);
        for (int r = 1; r <= 4; ++r)
            m_robot[g]->addItem(tr("Robot %1").arg(r), r);
        assignColumn->addWidget(m_assign[g]);
        modelColumn->addWidget(m_model[g]);
        robotColumn->addWidget(m_robot[g]);
        // activated fires only on user choices, so the selections made by LoadSettings do not
        // change the robot box.
        connect(m_model[g], &QComboBox::activated, this, [this, g] { OnModelChanged(g); });
    }
    labels->addStretch();

    auto* apply = new QPushButton(tr("Apply"), this);
    apply->setObjectName(QStringLiteral("apply"));
    apply->setDefault(true);
    auto* reload = new QPushButton(tr("Reload"), this);
    reload->setObjectName(QStringLiteral("reload"));
    auto* clearAssign = new QPushButton(tr("Clear Assign"), this);
    clearAssign->setObjectName(QStringLiteral("clearAssign"));
    auto* clearModel = new QPushButton(tr("Clear Model"), this);
    clearModel->setObjectName(QStringLiteral("clearModel"));
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("close"));
    // With the other buttons not auto-default, Enter presses Apply.
    for (QPushButton* button : {reload, clearAssign, clearModel, close})
        button->setAutoDefault(false);

    auto* boxes = new QHBoxLayout;
    boxes->addLayout(labels);
    boxes->addWidget(assign);
    boxes->addWidget(model);
    boxes->addWidget(robot);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clearAssign);
    buttons->addWidget(clearModel);
    buttons->addStretch();
    buttons->addWidget(reload);
    buttons->addWidget(apply);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addLayout(buttons);

    connect(apply, &QPushButton::clicked, this, &CZanGripperGenDlg::OnApply);
    connect(reload, &QPushButton::clicked, this, &CZanGripperGenDlg::ReloadAll);
    connect(clearAssign, &QPushButton::clicked, this, &CZanGripperGenDlg::OnClearAssign);
    connect(clearModel, &QPushButton::clicked, this, &CZanGripperGenDlg::OnClearModel);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // The result decides whether exec shows the dialog at all.
    m_loaded = ReloadAll();
}

int CZanGripperGenDlg::exec() {
    // Returns 0 without entering the modal loop, the same value a rejected dialog gives.
    return m_loaded ? QDialog::exec() : 0;
}

bool CZanGripperGenDlg::ReloadAll() {
    QPointer<CZanGripperGenDlg> self(this);
    // Updates stay off while the boxes are cleared and refilled. The && chain stops at the first
    // failed read and leaves the boxes of the later reads as they were.
    setUpdatesEnabled(false);
    // A read fails too when the dialog went during it.
    const bool loaded = LoadBoards() && LoadModels() && LoadSettings();
    // Once the dialog is gone, no member may be touched, not even to turn updates back on.
    if (!self)
        return false;
    setUpdatesEnabled(true);
    update();
    return loaded;
}

bool CZanGripperGenDlg::LoadBoards() {
    if (!common::RunWindowCommand(*this, m_context.document, gripcmd::kReadBoards, {},
                                  common::ShownOverOnly(m_context.window))
             .Ok())
        return false;
    core::CGbds boards;
    // Without a document the list stays empty, and each box gets only its empty entry.
    if (m_context.document)
        m_context.document->DataManager()->GetGbds(boards);
    for (QComboBox* box : m_assign) {
        box->clear();
        // Each Assign box starts with an empty entry of data 0, so index 0 means no board.
        // Clearing drops the selection, which LoadSettings then restores.
        box->addItem(QString(), 0);
        for (const auto& [number, board] : boards) {
            if (!board.text.isEmpty())
                box->addItem(board.text, BoardValue(board.text));
        }
    }
    return true;
}

bool CZanGripperGenDlg::LoadModels() {
    if (!common::RunWindowCommand(*this, m_context.document, gripcmd::kReadModels, {},
                                  common::ShownOverOnly(m_context.window))
             .Ok())
        return false;
    core::CGrplists models;
    if (m_context.document)
        m_context.document->DataManager()->GetGrplists(models);
    for (QComboBox* box : m_model) {
        // There is no empty entry here: index 0 is the first listed model, which OnModelChanged
        // and the plan both treat as no model.
        box->clear();
        for (const auto& [number, model] : models) {
            if (!model.text.isEmpty())
                box->addItem(model.text, ModelValue(model.text));
        }
    }
    return true;
}

bool CZanGripperGenDlg::LoadSettings() {
    if (!common::RunWindowCommand(*this, m_context.document, kReadParameter,
                                  {{"category", QString::number(kGripperCategory)}},
                                  common::ShownOverOnly(m_context.window))
             .Ok())
        return false;
    auto* store =
        m_context.document
            ? dynamic_cast<core::zan::ZanDataManager*>(m_context.document->DataManager().get())
            : nullptr;
    // A missing store or category is not a failure: the boxes keep their current items and
    // m_remembered keeps its previous values.
    if (!store)
        return true;
    core::zan::CPrms parameters;
    store->GetPrms(parameters);
    const core::zan::CPrmsCate* category = parameters.Find(kGripperCategory);
    if (!category)
        return true;
    struct Setting {
        const char* name;
        std::array<int, kGripperCount>* remembered;
        std::array<QComboBox*, kGripperCount>* boxes;
    };
    // Each parameter fills both m_remembered and the matching box column. The robot values select
    // by the data 0 to 4.
    const Setting settings[] = {{"GRPASGN", &m_remembered.assign, &m_assign},
                                {"GRPNUM", &m_remembered.model, &m_model},
                                {"GRPRBT", &m_remembered.robot, &m_robot}};
    for (const Setting& setting : settings) {
        for (const core::zan::CPrmsItem& item : category->items) {
            // Only the first item of that name that has a value is used; the break below skips any
            // later duplicate.
            if (item.bareName != QLatin1String(setting.name) || item.values.isEmpty())
                continue;
            // A list shorter than four, or one cut at an empty field, leaves the remaining
            // grippers' remembered values and boxes untouched.
            const std::vector<int> values = LeadingValues(item.values.first().second);
            for (std::size_t g = 0; g < values.size(); ++g) {
                (*setting.remembered)[g] = values[g];
                // A value with no matching entry leaves the box on its current item while
                // m_remembered still records the value. The next Apply therefore sees a change for
                // that gripper.
                SelectData((*setting.boxes)[g], values[g]);
            }
            break;
        }
    }
    return true;
}

void CZanGripperGenDlg::OnModelChanged(int row) {
    const int model = m_model[row]->currentIndex();
    // Keeps the pair the plan requires: no model clears the robot, and a model with no robot picks
    // Robot 1.
    if (model == 0)
        m_robot[row]->setCurrentIndex(0);
    else if (m_robot[row]->currentIndex() == 0)
        m_robot[row]->setCurrentIndex(1);
}

void CZanGripperGenDlg::RunClear(std::uint32_t id) {
    // The clear buttons send the assign or model command with no arguments, not even grpno, and
    // reload only when it succeeded.
    if (common::RunWindowCommand(*this, m_context.document, id, {},
                                 common::ShownOverOnly(m_context.window))
            .Ok())
        ReloadAll();
}

void CZanGripperGenDlg::OnClearAssign() {
    RunClear(gripcmd::kAssign);
}

void CZanGripperGenDlg::OnClearModel() {
    RunClear(gripcmd::kModel);
}

void CZanGripperGenDlg::OnApply() {
    // Both the box index and the item data are taken: the plan checks the indexes and sends the
    // data.
    std::array<GripperRow, kGripperCount> rows{};
    for (int g = 0; g < kGripperCount; ++g) {
        rows[g].assignIndex = m_assign[g]->currentIndex();
        rows[g].assign = m_assign[g]->currentData().toInt();
        rows[g].modelIndex = m_model[g]->currentIndex();
        rows[g].model = m_model[g]->currentData().toInt();
        rows[g].robotIndex = m_robot[g]->currentIndex();
        rows[g].robot = m_robot[g]->currentData().toInt();
    }
    const GripperPlan plan = PlanGripperGeneration(rows, m_remembered);
    switch (plan.error) {
        case GripperPlanError::kAssign:
            common::ErrorMessage(this, tr("Error assign settings."));
            return;
        case GripperPlanError::kModel:
            common::ErrorMessage(this, tr("Error model settings."));
            return;
        case GripperPlanError::kRobotSpeed:
            common::ErrorMessage(this, tr("Error Use Robot Speed Setting."));
            return;
        case GripperPlanError::kNone:
            break;
    }
    // With nothing changed, there is no command, no reload and no message.
    if (plan.commands.empty())
        return;
    bool failed = false;
    for (const PlannedCommand& command : plan.commands) {
        const common::CommandOutcome run =
            common::RunWindowCommand(*this, m_context.document, command.id, command.arguments,
                                     common::ShownOverOnly(m_context.window));
        // The window went away during the command, so the method stops without touching members.
        if (!run.windowAlive)
            return;
        // Stops at the first failed command; the commands after it are not sent.
        if (run.result != rc::kOk) {
            failed = true;
            break;
        }
    }
    QPointer<CZanGripperGenDlg> self(this);
    // The reload refreshes m_remembered so the next plan compares against the values read now. The
    // reload may delete the dialog, hence the second guard.
    ReloadAll();
    if (self && !failed)
        common::Message(this, tr("It has been set correctly."));
}

}  // namespace gui::zan::dlg
