/*
 * A QDialog wizard: pages sit in a QStackedWidget, and Back, Next and Finish call the active
 * page's handlers. Each handler runs inside a HandlerScope that counts the nesting depth. A
 * Cancel, close box or done() that comes while a handler runs is only recorded, and the page is
 * asked to stop. The close is then posted once the outermost scope ends. NotifyClosing tells every
 * page exactly once before QDialog::done. Also holds helpers for guidance boxes, illustrations and
 * read-only edits.
 */
#include "gui/common/dlg/wizardsheet.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace gui::common::dlg {

WizardPage::WizardPage(const QString& caption, QWidget* parent)
    : QWidget(parent), m_caption(caption) {}

WizardSheet::WizardSheet(QWidget* parent)
    : QDialog(parent),
      m_stack(new QStackedWidget(this)),
      m_back(new QPushButton(tr("< &Back"), this)),
      m_next(new QPushButton(tr("&Next >"), this)),
      m_finish(new QPushButton(tr("Finish"), this)),
      m_cancel(new QPushButton(tr("Cancel"), this)) {
    m_back->setObjectName(QLatin1String(kBackName));
    m_next->setObjectName(QLatin1String(kNextName));
    m_finish->setObjectName(QLatin1String(kFinishName));
    m_cancel->setObjectName(QLatin1String(kCancelName));
    // With autoDefault off, pressing Return in a page's field does not press one of these buttons.
    for (QPushButton* button : {m_back, m_next, m_finish, m_cancel})
        button->setAutoDefault(false);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    buttons->addWidget(m_finish);
    buttons->addSpacing(8);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_stack, 1);
    layout->addWidget(line);
    layout->addLayout(buttons);

    connect(m_back, &QPushButton::clicked, this, &WizardSheet::OnBack);
    connect(m_next, &QPushButton::clicked, this, &WizardSheet::OnNext);
    connect(m_finish, &QPushButton::clicked, this, &WizardSheet::OnFinish);
    connect(m_cancel, &QPushButton::clicked, this, &WizardSheet::reject);
    ApplyButtons(kNone);
}

WizardSheet::~WizardSheet() = default;

// The first page added becomes active and gives the title; its activation waits for showEvent.
void WizardSheet::AddPage(WizardPage* page) {
    page->m_sheet = this;
    m_stack->addWidget(page);
    m_pages.push_back(page);
    if (m_active < 0) {
        m_active = 0;
        setWindowTitle(page->Caption());
    }
}

WizardPage* WizardSheet::Page(int index) const {
    if (index < 0 || index >= PageCount())
        return nullptr;
    return m_pages[static_cast<std::size_t>(index)];
}

void WizardSheet::SetWizardButtons(int flags) {
    // Queued, so a page may call it from inside a handler or OnSetActive; the change lands after
    // the current call returns, and calls are applied in the order they were made.
    QMetaObject::invokeMethod(
        this, [this, flags] { ApplyButtons(flags); }, Qt::QueuedConnection);
}

// Finish takes Next's place: kBack|kFinish gives Back enabled, Next hidden, and Finish shown and
// enabled; without kFinish, Finish is hidden.
void WizardSheet::ApplyButtons(int flags) {
    const bool finish = (flags & kFinish) != 0;
    m_back->setEnabled((flags & kBack) != 0);
    m_next->setEnabled((flags & kNext) != 0);
    m_next->setVisible(!finish);
    m_finish->setVisible(finish);
    m_finish->setEnabled(finish);
}

void WizardSheet::SetActivePage(int index) {
    WizardPage* page = Page(index);
    // An index out of range is ignored. Setting m_activated keeps showEvent from activating the
    // page a second time.
    if (!page)
        return;
    m_active = index;
    m_activated = true;
    m_stack->setCurrentWidget(page);
    setWindowTitle(page->Caption());
    page->OnSetActive();
}

WizardSheet::HandlerScope::HandlerScope(WizardSheet& sheet) : m_sheet(sheet) {
    // A depth rather than a flag, so that only the outermost handler's exit acts on a pending
    // close.
    ++m_sheet.m_handlerDepth;
}

WizardSheet::HandlerScope::~HandlerScope() {
    m_sheet.LeaveHandler();
}

void WizardSheet::LeaveHandler() {
    // Acts only when the depth falls to zero with a close pending. The queued close reaches
    // closeEvent with no handler running, and so goes through QDialog's reject and done.
    if (--m_handlerDepth > 0 || !m_closePending)
        return;
    // The close asked for during the handler, once the stack has unwound.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void WizardSheet::OnBack() {
    if (WizardPage* page = ActivePage()) {
        HandlerScope running(*this);
        page->OnWizardBack();
    }
}

void WizardSheet::OnNext() {
    if (WizardPage* page = ActivePage()) {
        HandlerScope running(*this);
        page->OnWizardNext();
    }
}

void WizardSheet::OnFinish() {
    WizardPage* page = ActivePage();
    if (!page)
        return;
    // The scope ends before the check below, so the done() call is not itself deferred.
    bool finished = false;
    {
        HandlerScope running(*this);
        finished = page->OnWizardFinish();
    }
    // A Cancel that came during the finish handler wins: no Finished signal is sent, and the
    // pending close rejects instead.
    if (finished && !m_closePending) {
        emit Finished();
        done(QDialog::Accepted);
    }
}

void WizardSheet::reject() {
    done(QDialog::Rejected);
}

void WizardSheet::done(int result) {
    // While a handler runs, only the request is kept; the result passed in is dropped, and the
    // later close always rejects. RequestStop is called only on the first request.
    if (IsHandlerRunning()) {
        if (!m_closePending) {
            m_closePending = true;
            if (WizardPage* page = ActivePage())
                page->RequestStop();
        }
        return;
    }
    NotifyClosing();
    QDialog::done(result);
}

void WizardSheet::NotifyClosing() {
    // Guarded so that pages hear of the close once, even if done runs again.
    if (m_closed)
        return;
    m_closed = true;
    for (WizardPage* page : m_pages)
        page->OnSheetClosing();
}

// The close box: deferred like Cancel while a handler runs; otherwise the
// dialog's own handling, which rejects (and so tells the pages) and closes.
void WizardSheet::closeEvent(QCloseEvent* event) {
    if (IsHandlerRunning()) {
        event->ignore();
        done(QDialog::Rejected);
        return;
    }
    QDialog::closeEvent(event);
}

// The first page shown gets its activation as every later one does, so
// that what it writes there (its guidance, its buttons) is there at once.
void WizardSheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_activated && m_active >= 0)
        SetActivePage(m_active);
}

QPlainTextEdit* NewGuidanceBox(QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QStringLiteral("guidance"));
    box->setReadOnly(true);
    // Fixed at four text lines plus a margin.
    box->setFixedHeight(box->fontMetrics().lineSpacing() * 4 + 12);
    return box;
}

QLabel* NewIllustration(QWidget* parent, const QString& name) {
    static constexpr QSize kSize(200, 120);
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("illustration"));
    label->setAlignment(Qt::AlignCenter);
    // Loaded from the resource named ":/illustrations/<name>.svg"; the minimum size keeps the
    // label's space in the layout whatever the pixmap turns out to be.
    const QIcon picture(QStringLiteral(":/illustrations/%1.svg").arg(name));
    label->setPixmap(picture.pixmap(kSize));
    label->setMinimumSize(kSize);
    return label;
}

void ShowReadOnly(QLineEdit* edit) {
    // ClickFocus keeps the field out of the Tab order while still letting its text be selected.
    // The base colour is set to the window colour in both the active and inactive groups, so the
    // field reads as plain text.
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = edit->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    edit->setPalette(palette);
}

}  // namespace gui::common::dlg
