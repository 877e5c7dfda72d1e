/*
 * Builds the controls of the find pane by hand, stacks them from the top, and turns each button
 * click or Enter into one FindRequest sent synchronously to the receiver of the current mode. The
 * constructor creates the controls, sets their texts, hides the replace row and enters program
 * mode, in that order, because each step relies on the controls the step before made. Every change
 * to the texts, the mode, the replace rows or the width runs LayoutControls again, and
 * GetContentHeight and sizeHint read the button positions that the last layout left. Before each
 * request the find and replace boxes move the text used to the top of their history with
 * PushHistory.
 */
#include "gui/common/view/findformview.h"

#include "gui/common/frame/windowports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace gui::common::view {

namespace {

// Layout: margins and the gap between stacked controls.
constexpr int kMargin = 10;
constexpr int kGap = 5;
// A group's first box sits this far below its top; the group ends this far
// below its last box and beyond its widest one.
constexpr int kGroupTop = 20;
constexpr int kGroupEnd = 10;
// The narrowest layout the controls keep.
constexpr int kMinimumWidth = 282;
constexpr int kButtonWidth = 90;
constexpr int kContentEnd = 8;

}  // namespace

void PushHistory(QComboBox& box, const QString& text) {
    // Walks from the end so that removing an item never shifts an index still to be visited. Every
    // case-insensitive match goes, e.g. ["abc","Foo"] with "ABC" becomes ["ABC","Foo"], keeping
    // the new spelling.
    for (int i = box.count() - 1; i >= 0; --i) {
        if (box.itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            box.removeItem(i);
    }
    box.insertItem(0, text);
    box.setCurrentIndex(0);
}

CFindFormView::CFindFormView(QWidget* parent) : CFindPaneForm(parent) {
    CreateControls();
    // The keyboard goes to the find text when the form is given it.
    setFocusProxy(m_ui.findBox);
    RetranslateUi();
    ShowReplaceControls(false);
    // Kind 0 is not kPointMode, so the form starts in program mode with no point view kept.
    SetMode(0, nullptr);
    m_ui.scopeList->setCurrentIndex(0);
    // The find box is still empty here, so all four buttons start disabled.
    EnableButtons();
}

void CFindFormView::CreateControls() {
    // NoInsert stops Enter from adding entries on its own; the history changes only through
    // PushHistory when a request runs.
    const auto history = [this](const char* name) {
        auto* box = new QComboBox(this);
        box->setObjectName(QLatin1String(name));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        return box;
    };
    const auto check = [](QWidget* group, const char* name) {
        auto* box = new QCheckBox(group);
        box->setObjectName(QLatin1String(name));
        return box;
    };
    const auto button = [this](const char* name) {
        auto* push = new QPushButton(this);
        push->setObjectName(QLatin1String(name));
        return push;
    };
    m_ui.findLabel = new QLabel(this);
    m_ui.findBox = history("findBox");
    m_ui.replaceLabel = new QLabel(this);
    m_ui.replaceBox = history("replaceBox");
    m_ui.scopeLabel = new QLabel(this);
    m_ui.scopeList = new QComboBox(this);
    m_ui.scopeList->setObjectName(QStringLiteral("scopeList"));
    // Three blank scope items; RetranslateUi names them by the FindRequest scope values, so the
    // current index is the scope that Targets returns.
    m_ui.scopeList->addItems({QString(), QString(), QString()});
    m_ui.targetGroup = new QGroupBox(this);
    m_ui.pointName = check(m_ui.targetGroup, "pointName");
    m_ui.pointData = check(m_ui.targetGroup, "pointData");
    m_ui.pointComment = check(m_ui.targetGroup, "pointComment");
    m_ui.optionGroup = new QGroupBox(this);
    m_ui.matchCase = check(m_ui.optionGroup, "matchCase");
    m_ui.wholeWord = check(m_ui.optionGroup, "wholeWord");
    m_ui.find = button("find");
    m_ui.find->setDefault(true);
    m_ui.findAll = button("findAll");
    m_ui.replace = button("replace");
    m_ui.replaceAll = button("replaceAll");

    // Typing changes the edit text, and picking a history entry arrives as textActivated; both
    // re-evaluate the buttons.
    connect(m_ui.findBox, &QComboBox::editTextChanged, this,
            [this](const QString& text) { EnableButtons(text); });
    connect(m_ui.findBox, &QComboBox::textActivated, this,
            [this](const QString& text) { EnableButtons(text); });
    // The scope decides whether Find is allowed (see EnableButtons), so a scope change
    // re-evaluates the buttons.
    connect(m_ui.scopeList, &QComboBox::currentIndexChanged, this, [this] { EnableButtons(); });
    // Enter in a text box is the default button's. The keys reach the box,
    // which hands them to its edit without a filter seeing them there.
    for (QComboBox* box : {m_ui.findBox, m_ui.replaceBox}) {
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
    }
    // Each button sends Request its own FindRequest kind.
    connect(m_ui.find, &QPushButton::clicked, this, [this] { Request(panel::FindRequest::kFind); });
    connect(m_ui.findAll, &QPushButton::clicked, this,
            [this] { Request(panel::FindRequest::kFindAll); });
    connect(m_ui.replace, &QPushButton::clicked, this,
            [this] { Request(panel::FindRequest::kReplace); });
    connect(m_ui.replaceAll, &QPushButton::clicked, this,
            [this] { Request(panel::FindRequest::kReplaceAll); });
}

void CFindFormView::RetranslateUi() {
    m_ui.findLabel->setText(tr("Find Text :"));
    m_ui.replaceLabel->setText(tr("Replace Text :"));
    m_ui.scopeLabel->setText(tr("Find Target :"));
    m_ui.scopeList->setItemText(panel::FindRequest::kCurrentDocument, tr("Current Document"));
    m_ui.scopeList->setItemText(panel::FindRequest::kAllOpenDocuments, tr("All Open Documents"));
    m_ui.scopeList->setItemText(panel::FindRequest::kAllControllerDocuments,
                                tr("All Controller Documents"));
    m_ui.targetGroup->setTitle(tr("Find Target"));
    m_ui.pointName->setText(tr(" Point Name"));
    m_ui.pointData->setText(tr(" Point Data"));
    m_ui.pointComment->setText(tr(" Point Comment"));
    m_ui.optionGroup->setTitle(tr("Find Option"));
    m_ui.matchCase->setText(tr(" case-sensitive"));
    m_ui.wholeWord->setText(tr(" Word by word"));
    m_ui.find->setText(tr("Find"));
    m_ui.findAll->setText(tr("All Find"));
    m_ui.replace->setText(tr("Replace"));
    m_ui.replaceAll->setText(tr("All Replace"));
    // New texts change the size hints that the hand layout is built from, so the controls are
    // placed again.
    LayoutControls();
}

bool CFindFormView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and Enter are swallowed even when Find is disabled, so the combo box never acts
        // on them and they only ever run Find, never a replace.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (m_ui.find->isEnabled())
                Request(panel::FindRequest::kFind);
            return true;
        }
    }
    return CFindPaneForm::eventFilter(watched, event);
}

void CFindFormView::changeEvent(QEvent* event) {
    // A language switch rewrites every text, which also lays the controls out again.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    CFindPaneForm::changeEvent(event);
}

void CFindFormView::FocusFindText() {
    m_ui.findBox->setFocus(Qt::ShortcutFocusReason);
    // Already in the box, it was not given the focus anew.
    m_ui.findBox->lineEdit()->selectAll();
}

void CFindFormView::SetTarget(int target, QWidget* view) {
    // The base records the target first; the target number is then taken as the mode kind.
    CFindPaneForm::SetTarget(target, view);
    SetMode(target, view);
}

void CFindFormView::SetMode(int kind, QWidget* view) {
    // Any kind other than 1 is program mode, and the view is dropped there, e.g. SetMode(2, view)
    // leaves m_pointView null.
    m_mode = kind == kPointMode ? kPointMode : kProgramMode;
    m_pointView = m_mode == kPointMode ? view : nullptr;
    const bool points = m_mode == kPointMode;
    // Point mode searches the point columns named by the check boxes, so the scope list and All
    // Find are hidden, and the column group is shown instead.
    m_ui.scopeLabel->setVisible(!points);
    m_ui.scopeList->setVisible(!points);
    m_ui.findAll->setVisible(!points);
    m_ui.targetGroup->setVisible(points);
    EnableButtons();
    LayoutControls();
}

void CFindFormView::ShowReplaceControls(bool show) {
    m_replaceShown = show;
    for (QWidget* control :
         {static_cast<QWidget*>(m_ui.replaceLabel), static_cast<QWidget*>(m_ui.replaceBox),
          static_cast<QWidget*>(m_ui.replace), static_cast<QWidget*>(m_ui.replaceAll)})
        control->setVisible(show);
    // The replace rows and the second button column come and go with this flag, so the stack is
    // rebuilt.
    LayoutControls();
}

void CFindFormView::EnableButtons() {
    EnableButtons(m_ui.findBox->currentText());
}

void CFindFormView::EnableButtons(const QString& findText) {
    // An empty find text disables every button; the replace buttons follow the text even while
    // they are hidden.
    const bool on = !findText.isEmpty();
    m_ui.findAll->setEnabled(on);
    m_ui.replace->setEnabled(on);
    m_ui.replaceAll->setEnabled(on);
    // One Find over every program of the controller has no place to go on
    // from: it is All Find's.
    const bool allPrograms =
        m_mode == kProgramMode &&
        m_ui.scopeList->currentIndex() == panel::FindRequest::kAllControllerDocuments;
    m_ui.find->setEnabled(on && !allPrograms);
}

panel::CFindResultPane* CFindFormView::ResultPane() const {
    if (m_resultPane)
        return m_resultPane;
    // Without a pane set, the pane is looked up through the window-panes port reached from the
    // parent; the cast yields null if that pane is not a find-result pane.
    if (auto* panes = frame::FindPort<frame::IFWindowPanes>(parent()))
        return qobject_cast<panel::CFindResultPane*>(
            panes->PaneOf(frame::IFWindowPanes::kFindResultPane));
    return nullptr;
}

QObject* CFindFormView::Receiver() const {
    // The point view is held by QPointer, so it reads null once that view is gone, and Request
    // then sends nothing.
    if (m_mode == kPointMode)
        return m_pointView;
    return ResultPane();
}

int CFindFormView::Targets() const {
    if (m_mode != kPointMode)
        return m_ui.scopeList->currentIndex();
    // In point mode the scope is a bit set of the checked columns: name 1, data 2, comment 4, e.g.
    // name and comment give 5, and none gives 0.
    return (m_ui.pointName->isChecked() ? 1 : 0) | (m_ui.pointData->isChecked() ? 2 : 0) |
           (m_ui.pointComment->isChecked() ? 4 : 0);
}

int CFindFormView::Options() const {
    return (m_ui.matchCase->isChecked() ? panel::FindRequest::kMatchCase : 0) |
           (m_ui.wholeWord->isChecked() ? panel::FindRequest::kWholeWord : 0);
}

bool CFindFormView::RequestReplaces(int kind) const {
    return kind == panel::FindRequest::kReplace || kind == panel::FindRequest::kReplaceAll;
}

void CFindFormView::Request(int kind) {
    // A point-mode request needs a point view to search.
    if (m_mode == kPointMode && !m_pointView)
        return;
    const QString findText = m_ui.findBox->currentText();
    if (findText.isEmpty())
        return;
    // Compared case-sensitively with the newest history entry before PushHistory moves it: a text
    // that differs, even "abc" after "ABC", tells the result pane to scan again.
    if (m_ui.findBox->count() == 0 || m_ui.findBox->itemText(0) != findText) {
        if (panel::CFindResultPane* pane = ResultPane())
            pane->SetScanFlag(true);
    }
    // The history is updated even when no receiver is found below.
    PushHistory(*m_ui.findBox, findText);
    panel::FindRequest request;
    request.kind = kind;
    request.findText = findText;
    // Only the replace kinds carry a replace text and add it to the replace history.
    if (RequestReplaces(kind)) {
        request.replaceText = m_ui.replaceBox->currentText();
        PushHistory(*m_ui.replaceBox, request.replaceText);
    }
    request.scope = Targets();
    request.options = Options();

    QObject* receiver = Receiver();
    // With no receiver the buttons stay as they were and nothing is sent.
    if (!receiver)
        return;
    // Disabled for the synchronous send, so a click handled while the receiver pumps cannot start
    // a second request.
    for (QPushButton* button : {m_ui.find, m_ui.findAll, m_ui.replace, m_ui.replaceAll})
        button->setEnabled(false);
    // The receiver may pump while it reads programs: the form may go.
    const QPointer<CFindFormView> self(this);
    // The form's address and the request's address travel as the message parameters; the request
    // lives on this stack frame, so the receiver may use it only during the call.
    platform::SendMessage(receiver, panel::msg::kFindRequest,
                          reinterpret_cast<platform::WPARAM>(this),
                          reinterpret_cast<platform::LPARAM>(&request));
    if (!self)
        return;
    // Restores the buttons from the current text and scope rather than from their state before the
    // send.
    EnableButtons();
    m_ui.findBox->setFocus();
}

void CFindFormView::LayoutControls() {
    // Below the minimum width the controls keep the minimum layout and are clipped rather than
    // squeezed.
    const int width = std::max(this->width(), kMinimumWidth);
    const int boxWidth = width - 2 * kMargin;
    int y = kGap;
    const auto place = [&](QWidget* control) {
        const int height = control->sizeHint().height();
        control->setGeometry(kMargin, y, boxWidth, height);
        y += height + kGap;
    };
    const auto group = [&](QGroupBox* box, std::initializer_list<QCheckBox*> checks) {
        // Checks stack from kGroupTop inside the box; e.g. two checks 20 high sit at 20 and 45,
        // inner ends at 70, and the box is 70 - 5 + 10 = 75 high.
        int inner = kGroupTop;
        int widest = 0;
        for (QCheckBox* check : checks) {
            const QSize size = check->sizeHint();
            check->setGeometry(kMargin, inner, size.width(), size.height());
            inner += size.height() + kGap;
            widest = std::max(widest, kMargin + size.width());
        }
        const int bottom = inner - kGap + kGroupEnd;
        box->setGeometry(kMargin, y, std::max(boxWidth, widest + kGroupEnd), bottom);
        y += bottom + kGap;
    };

    place(m_ui.findLabel);
    place(m_ui.findBox);
    if (m_replaceShown) {
        place(m_ui.replaceLabel);
        place(m_ui.replaceBox);
    }
    if (m_mode == kPointMode) {
        group(m_ui.targetGroup, {m_ui.pointName, m_ui.pointData, m_ui.pointComment});
    } else {
        place(m_ui.scopeLabel);
        place(m_ui.scopeList);
    }
    group(m_ui.optionGroup, {m_ui.matchCase, m_ui.wholeWord});

    // All four buttons share one width: at least 90, or the widest size hint.
    int buttonWidth = kButtonWidth;
    for (QPushButton* button : {m_ui.find, m_ui.findAll, m_ui.replace, m_ui.replaceAll})
        buttonWidth = std::max(buttonWidth, button->sizeHint().width());
    const int buttonHeight = m_ui.find->sizeHint().height();
    const int right = width - kMargin - buttonWidth;
    // Example: width 282 and buttons 90 give a right column at 182; with the replace buttons
    // shown, Find and All Find move to 182 - 5 - 90 = 87, otherwise they share the right column
    // with the hidden replace buttons.
    const int findColumn = m_replaceShown ? right - kGap - buttonWidth : right;
    m_ui.find->setGeometry(findColumn, y, buttonWidth, buttonHeight);
    m_ui.findAll->setGeometry(findColumn, y + buttonHeight + kGap, buttonWidth, buttonHeight);
    m_ui.replace->setGeometry(right, y, buttonWidth, buttonHeight);
    m_ui.replaceAll->setGeometry(right, y + buttonHeight + kGap, buttonWidth, buttonHeight);
    // sizeHint depends on the geometry just set, so the enclosing layout is told to ask for it
    // again.
    updateGeometry();
}

int CFindFormView::GetContentHeight() const {
    const QPushButton* lowest = m_replaceShown ? m_ui.replaceAll : m_ui.findAll;
    // Read from the last layout, e.g. All Find placed at y 230 with height 25 has bottom() 254,
    // giving 255 + 8 = 263.
    return lowest->geometry().bottom() + 1 + kContentEnd;
}

QSize CFindFormView::sizeHint() const {
    return {kMinimumWidth, GetContentHeight()};
}

void CFindFormView::resizeEvent(QResizeEvent* event) {
    CFindPaneForm::resizeEvent(event);
    // The box widths follow the pane's width, so every resize runs the layout again.
    LayoutControls();
}

}  // namespace gui::common::view
