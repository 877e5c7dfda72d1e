/*
 * Lays out the function selector form: a category filter, a find box with its button, a stack
 * holding the list or tree view, the placeholder boxes and the Insert button. UpdateListView
 * creates the list and tree views on first use, and both report to OnEntryChosen, which rebuilds
 * the boxes and enables Insert for an insertable form. Find Next, or Enter in the find controls or
 * in a view, searches the current view from its selection. Insert takes the selected form, fills
 * it from the boxes and hands the text to the active editor view of the first program window.
 */
#include "gui/common/panel/functionselector/functionselectorformview.h"

#include "gui/common/dlg/messageboxcheck.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/windowports.h"
#include "gui/common/panel/find/findprogramwindows.h"
#include "gui/common/panel/functionselector/functionselectordlgs.h"
#include "gui/common/view/pgmeditview.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace gui::common::panel {

namespace {

// The key under which "Not Found" may be silenced, shared with the
// find-result pane.
constexpr char kFindKey[] = "Find";
constexpr int kMinimumWidth = 282;

}  // namespace

CFunctionSelectorFormView::CFunctionSelectorFormView(QWidget* parent)
    : CFunctionSelectorPaneForm(parent),
      m_views(new QStackedWidget(this)),
      m_input(new CFunctionDataInputDlg(this)) {
    m_ui.filterLabel = new QLabel(this);
    m_ui.filterList = new QComboBox(this);
    m_ui.filterList->setObjectName(QStringLiteral("filterList"));
    m_ui.findBox = new QComboBox(this);
    m_ui.findBox->setObjectName(QStringLiteral("findBox"));
    m_ui.findBox->setEditable(true);
    // NoInsert stops the combo from adding typed text by itself; OnFindNext puts each new search
    // at the top instead.
    m_ui.findBox->setInsertPolicy(QComboBox::NoInsert);
    m_ui.findNext = new QPushButton(this);
    m_ui.findNext->setObjectName(QStringLiteral("findNext"));
    m_ui.insert = new QPushButton(this);
    m_ui.insert->setObjectName(QStringLiteral("insert"));
    // Insert stays disabled until a view reports an insertable form.
    m_ui.insert->setEnabled(false);
    m_input->setObjectName(QStringLiteral("inputFields"));
    setMinimumWidth(kMinimumWidth);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 5, 10, 5);
    layout->addWidget(m_ui.filterLabel);
    layout->addWidget(m_ui.filterList);
    auto* find = new QHBoxLayout;
    find->addWidget(m_ui.findBox, 1);
    find->addWidget(m_ui.findNext);
    layout->addLayout(find);
    // The views get three shares of the spare height and the boxes get two.
    layout->addWidget(m_views, 3);
    layout->addWidget(m_input, 2);
    auto* insert = new QHBoxLayout;
    insert->addStretch(1);
    insert->addWidget(m_ui.insert);
    layout->addLayout(insert);

    // Enter in the find text, the filter or the button runs a search instead of reaching the
    // widget.
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui.findBox->lineEdit()), static_cast<QWidget*>(m_ui.filterList),
          static_cast<QWidget*>(m_ui.findNext)})
        widget->installEventFilter(this);
    connect(m_ui.filterList, &QComboBox::activated, this, [this] { OnFilterChange(); });
    connect(m_ui.findNext, &QPushButton::clicked, this, [this] { OnFindNext(); });
    connect(m_ui.insert, &QPushButton::clicked, this, [this] { OnInsert(); });

    // RetranslateUi also fills the filter. Category mode then makes UpdateListView build and fill
    // the tree as the first view shown.
    RetranslateUi();
    SetSelectMode(kByCategory);
    UpdateListView();
}

void CFunctionSelectorFormView::RetranslateUi() {
    m_ui.filterLabel->setText(tr("Function Filter:"));
    m_ui.findNext->setText(tr("&Find Next"));
    m_ui.insert->setText(tr("&Insert"));
    // Rebuilding the filter on each language change renews its translated first item and resets
    // the choice to index 0.
    FillFilterList();
}

void CFunctionSelectorFormView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    CFunctionSelectorPaneForm::changeEvent(event);
}

bool CFunctionSelectorFormView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnFindNext();
            return true;
        }
    }
    return CFunctionSelectorPaneForm::eventFilter(watched, event);
}

void CFunctionSelectorFormView::FillFilterList() {
    QString text;
    // Without a catalogue, only the first two items are added.
    const QStringList categories =
        LoadFunctionCatalogue(&text) ? CatalogueCategories(ParseCatalogue(text)) : QStringList();
    m_ui.filterList->clear();
    // Index 0 stands for the whole catalogue, index 1 for the separator, and categories start at
    // index 2. OnFilterChange relies on this order.
    m_ui.filterList->addItem(tr("All Function"));
    m_ui.filterList->addItem(CatalogueSeparator());
    m_ui.filterList->addItems(categories);
    m_ui.filterList->setCurrentIndex(0);
}

void CFunctionSelectorFormView::EnableCategory(bool enable) {
    m_ui.filterLabel->setEnabled(enable);
    m_ui.filterList->setEnabled(enable);
}

void CFunctionSelectorFormView::UpdateListView() {
    if (SelectMode() == kAlphabetical) {
        // The list is made the first time alphabetical mode is shown and stays in the stack
        // afterwards.
        if (!m_list) {
            m_list = new CAlphabeticDlg(m_views);
            connect(m_list, &CAlphabeticDlg::EntryChosen, this,
                    &CFunctionSelectorFormView::OnEntryChosen);
            connect(m_list, &CAlphabeticDlg::FindRequested, this,
                    &CFunctionSelectorFormView::OnFindNext);
            m_views->addWidget(m_list);
        }
        m_views->setCurrentWidget(m_list);
        // Re-sending the selection makes the boxes and Insert follow the view now on top, not the
        // one just left.
        m_list->ShowSelectedTemplate();
        EnableCategory(true);
        return;
    }
    if (!m_tree) {
        m_tree = new CCategorizedDlg(m_views);
        connect(m_tree, &CCategorizedDlg::EntryChosen, this,
                &CFunctionSelectorFormView::OnEntryChosen);
        connect(m_tree, &CCategorizedDlg::FindRequested, this,
                &CFunctionSelectorFormView::OnFindNext);
        m_views->addWidget(m_tree);
    }
    m_views->setCurrentWidget(m_tree);
    // The tree fills only on its first showing, while the list refills on each filter change.
    if (m_tree->NeedsFilling())
        m_tree->FillTree();
    m_tree->ShowSelectedTemplate();
    EnableCategory(false);
}

void CFunctionSelectorFormView::OnFilterChange() {
    // Before the list exists there is nothing to narrow; it is built listing every category.
    if (!m_list)
        return;
    // Index 0 gives an empty filter, meaning every category. The separator passes its own text,
    // which lists nothing.
    const QString filter =
        m_ui.filterList->currentIndex() <= 0 ? QString() : m_ui.filterList->currentText();
    m_list->FillList(filter);
    m_list->ShowSelectedTemplate();
}

void CFunctionSelectorFormView::OnEntryChosen(const QString& form, bool insertable) {
    if (form.isEmpty())
        m_input->ClearFields();
    else
        m_input->SetTemplate(form);
    // Insert needs both an insertable entry and a non-empty form.
    m_ui.insert->setEnabled(insertable && !form.isEmpty());
}

void CFunctionSelectorFormView::OnFindNext() {
    const QString text = m_ui.findBox->currentText();
    // An empty find text neither searches nor enters the history.
    if (text.isEmpty())
        return;
    // A text goes to the top of the history only when no item matches it exactly, case included.
    // Setting the text again afterwards keeps it in the edit.
    if (m_ui.findBox->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        m_ui.findBox->insertItem(0, text);
    m_ui.findBox->setCurrentText(text);
    // Only the view of the current mode is searched, and a view not yet created counts as not
    // found.
    const bool found = SelectMode() == kAlphabetical ? m_list && m_list->FindNext(text)
                                                     : m_tree && m_tree->FindNext(text);
    if (found)
        return;
    // With no match, a message box with only OK names the text.
    dlg::MessageBoxCheck(this, tr("Function Selector"), tr("Not Found: %1").arg(text),
                         dlg::GetMessageCheckValueName(QLatin1String(kFindKey)), QMessageBox::Ok,
                         QMessageBox::Ok);
}

void CFunctionSelectorFormView::OnInsert() {
    if (!m_list && !m_tree)
        return;
    // The form comes from the view of the current mode; the list's text has already lost its
    // indent.
    const QString form = SelectMode() == kAlphabetical
                             ? (m_list ? m_list->GetSelectedText() : QString())
                             : (m_tree ? m_tree->GetSelectedText() : QString());
    if (form.isEmpty())
        return;
    // The result of InsertIntoProgram is ignored, so with no program view nothing happens.
    InsertIntoProgram(m_input->BuildInsertText(form));
}

bool CFunctionSelectorFormView::InsertIntoProgram(const QString& text) {
    // Each step that fails returns false quietly: no controller window, no program window, or a
    // first window that is not a program edit frame with a program view active.
    frame::IFDataHost* frame = ControllerWindowOf(this);
    if (!frame)
        return false;
    const std::vector<ProgramWindow> programs = ProgramWindowsOf(*frame);
    if (programs.empty())
        return false;
    // Only the first window in the order ProgramWindowsOf gives is used.
    auto* window = qobject_cast<frame::CTargetPgmEditFrame*>(programs.front().window);
    auto* program = window ? qobject_cast<view::CPgmEditView*>(window->ActiveView()) : nullptr;
    if (!program)
        return false;
    // The editor's lines end in line feeds alone.
    program->InsertText(QString(text).replace(QLatin1String("\r\n"), "\n"));
    return true;
}

}  // namespace gui::common::panel
