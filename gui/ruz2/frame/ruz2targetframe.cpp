/*
 * Builds the reduced controller window on the CTargetFrame base. The constructor registers
 * disabled placeholder actions for the toolbar's commands. The Create overrides build the menu, a
 * controller toolbar, the lock indicators and the tree pane. After the base load, LoadFrame
 * switches every controller window to small icons. The toolbar's combo selectors take their fixed
 * items from Items by command id. Its plain buttons are the actions from the window's command
 * table.
 */
#include "gui/ruz2/frame/ruz2targetframe.h"

#include "gui/common/appicons.h"
#include "gui/common/commandtable.h"
#include "gui/common/toolbarlook.h"
#include "gui/common/tree/targettreemodel.h"
#include "gui/common/widget/lockindicators.h"
#include "gui/ruz2/tree/ruz2targettree.h"
#include "gui/zan/widget/toolbarbuttons.h"
#include "util/logmng.h"

#include <QApplication>
#include <QStatusBar>
#include <QToolBar>

namespace gui::ruz2::frame {

namespace {

// The controller toolbar's commands: this window has no handler for them,
// so they show greyed.
constexpr struct {
    // Command id the action is looked up and registered under in the window's command table.
    int command;
    // Untranslated text, marked for the CRuz2TargetFrame context and translated by Text when the
    // action is added.
    const char* text;
} kToolBarCommands[] = {
    {32772, QT_TRANSLATE_NOOP("CRuz2TargetFrame", "Emergency Stop")},
    {32773, QT_TRANSLATE_NOOP("CRuz2TargetFrame", "Servo")},
    {32774, QT_TRANSLATE_NOOP("CRuz2TargetFrame", "Origin")},
    {32778, QT_TRANSLATE_NOOP("CRuz2TargetFrame", "Unit")},
    {32788, QT_TRANSLATE_NOOP("CRuz2TargetFrame", "Alarm")},
    {32789, QT_TRANSLATE_NOOP("CRuz2TargetFrame", "Manual Speed")},
    {32866, QT_TRANSLATE_NOOP("CRuz2TargetFrame", "Apply")},
    {32781, QT_TRANSLATE_NOOP("CRuz2TargetFrame", "Stop")},
    {32961, QT_TRANSLATE_NOOP("CRuz2TargetFrame", "Reload DIR")},
    {33002, QT_TRANSLATE_NOOP("CRuz2TargetFrame", "Reload CFG")},
};

// Used only to name the toolbar object, giving "ToolBar170".
constexpr int kControllerToolBarId = 170;
constexpr int kWindowTreeId = 135;
constexpr int kSmallIcons = 16;
// Fixed width of every combo selector on the controller toolbar.
constexpr int kSelectorWidth = 75;
// Used for both sides of the tree pane's starting size, 200 by 200.
constexpr int kTreeWidth = 200;

// Translates in the same context as the QT_TRANSLATE_NOOP marks, so that marked texts find their
// translations.
QString Text(const char* text) {
    return QCoreApplication::translate("CRuz2TargetFrame", text);
}

// The fixed selectors of toolbar 170: the rows for the unit (32778) and the
// manual speed (32789) find no button there.
QStringList Items(int command) {
    QStringList items;
    // Any other command gets an empty list. For example, 32776 gives ten items, "Shift 0" to
    // "Shift 9", and 32780 gives five percent strings that are not translated.
    switch (command) {
        case 32775:
            for (int robot = 1; robot <= 4; ++robot)
                items << Text(QT_TRANSLATE_NOOP("CRuz2TargetFrame", "Robot %1")).arg(robot);
            break;
        case 32776:
            for (int shift = 0; shift <= 9; ++shift)
                items << Text(QT_TRANSLATE_NOOP("CRuz2TargetFrame", "Shift %1")).arg(shift);
            break;
        case 32777:
            for (int hand = 0; hand <= 7; ++hand)
                items << Text(QT_TRANSLATE_NOOP("CRuz2TargetFrame", "Hand %1")).arg(hand);
            break;
        case 32779:
            items << Text(QT_TRANSLATE_NOOP("CRuz2TargetFrame", "Righty"))
                  << Text(QT_TRANSLATE_NOOP("CRuz2TargetFrame", "Lefty"));
            break;
        case 32780:
            items << "100%"
                  << "50%"
                  << "20%"
                  << "5%"
                  << "1%";
            break;
        default:
            break;
    }
    return items;
}

}  // namespace

CRuz2TargetFrame::CRuz2TargetFrame(std::shared_ptr<core::IFTargetDoc> document)
    : CTargetFrame(std::move(document)) {
    // A command the table already has is skipped, so an existing handler is kept; only the ones
    // added here get the callback that disables them.
    for (const auto& entry : kToolBarCommands) {
        if (!Commands().Has(entry.command))
            Commands().Add(entry.command, Text(entry.text), {},
                           [](QAction& action) { action.setEnabled(false); });
    }
}

bool CRuz2TargetFrame::LoadFrame() {
    // If the base load fails, the function stops before it changes any toolbar.
    if (!CTargetFrame::LoadFrame()) {
        util::LogUnexpected();
        return false;
    }
    // BarOf may hold something other than a QToolBar; qobject_cast then gives null and the bar is
    // left as it is.
    if (auto* bar = qobject_cast<QToolBar*>(BarOf(kControllerBar))) {
        bar->setWindowTitle(tr("Controller"));
        bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    // Small icons for the whole program while it runs; the settings file
    // keeps its value.
    common::SetRunIconSize(kSmallIcons);
    // Every open controller window refreshes its toolbars under the new size, not only this one.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* frame = qobject_cast<common::frame::CTargetFrame*>(window))
            frame->UpdateToolBars();
    }
    // Set after the refresh, so this bar ends at 16 by 16 pixels whatever UpdateToolBars left on
    // it.
    if (auto* bar = qobject_cast<QToolBar*>(BarOf(kControllerBar)))
        bar->setIconSize(QSize(kSmallIcons, kSmallIcons));
    return true;
}

bool CRuz2TargetFrame::SetFrameTitle() {
    setWindowTitle(QStringLiteral("test"));
    return true;
}

bool CRuz2TargetFrame::CreateMenuBar() {
    BuildMenu();
    return true;
}

bool CRuz2TargetFrame::CreateControllerToolBar() {
    auto* bar = new QToolBar(tr("Standard"), this);
    bar->setObjectName(QStringLiteral("ToolBar%1").arg(kControllerToolBarId));
    // Each selector carries its command id, the fixed width and the items of Items(command), with
    // a translated tip.
    auto addSelector = [bar](int command, const char* tip) {
        auto* selector = new zan::widget::CPLQToolBarComboBoxButton(command, kSelectorWidth,
                                                                    Items(command), bar);
        selector->setToolTip(Text(tip));
        bar->addWidget(selector);
    };
    addSelector(32775, QT_TRANSLATE_NOOP("CRuz2TargetFrame", "Robot"));
    addSelector(32776, QT_TRANSLATE_NOOP("CRuz2TargetFrame", "Shift"));
    addSelector(32777, QT_TRANSLATE_NOOP("CRuz2TargetFrame", "Hand"));
    addSelector(32779, QT_TRANSLATE_NOOP("CRuz2TargetFrame", "Arm Type"));
    bar->addSeparator();
    addSelector(32780, QT_TRANSLATE_NOOP("CRuz2TargetFrame", "Auto Speed(%)"));
    // The buttons are the window's own table actions; where the constructor added them, they stay
    // disabled.
    bar->addAction(Commands().Action(32866));
    bar->addSeparator();
    bar->addAction(Commands().Action(32781));
    bar->addSeparator();
    bar->addAction(Commands().Action(32961));
    bar->addAction(Commands().Action(33002));
    addToolBar(Qt::TopToolBarArea, bar);
    // Registered under kControllerBar so that BarOf in LoadFrame finds it.
    SetBar(kControllerBar, bar);
    return true;
}

bool CRuz2TargetFrame::CreateStatusBar() {
    common::widget::CLockIndicators::AddTo(*statusBar());
    statusBar()->show();
    return true;
}

bool CRuz2TargetFrame::CreateWindowTreePane() {
    auto* tree = new tree::CRuz2TargetTreePanel(this, GetTargetDoc());
    tree->setWindowTitle(tr("Controller Tree"));
    tree->setWindowIcon(common::ImageIcon(common::tree::TreeImagePath(common::tree::image::kRoot)));
    // The base starting size is 200 by 200; resizeDocks below then sets the dock's width from the
    // tree's size hint.
    tree->SetInitialSize(QSize(kTreeWidth, kTreeWidth));
    AddPane(kWindowTreePane, tree, kWindowTreeId, Qt::LeftDockWidgetArea);
    resizeDocks({tree}, {tree->sizeHint().width()}, Qt::Horizontal);
    return true;
}

}  // namespace gui::ruz2::frame
