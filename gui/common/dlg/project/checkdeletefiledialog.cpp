/*
 * Builds a warning dialog with Clear, Delete and Cancel buttons whose exec() result is the Choice
 * of the button pressed. Each button ends the dialog through done with its own code. reject is
 * overridden so that Esc or closing the window also yields kCancel.
 */
#include "gui/common/dlg/project/checkdeletefiledialog.h"

#include "gui/common/uiservices.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace gui::common::dlg {

namespace {
constexpr int kIconSize = 32;
}  // namespace

CCheckDeleteFileDialog::CCheckDeleteFileDialog(QWidget* parent)
    : QDialog(parent),
      m_clear(new QPushButton(tr("Clear"), this)),
      m_delete(new QPushButton(tr("Delete"), this)),
      m_cancel(new QPushButton(tr("Cancel"), this)) {
    setWindowTitle(AppCaption());

    auto* icon = new QLabel(this);
    icon->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(kIconSize, kIconSize));
    auto* text = new QLabel(
        tr("Please select [Clear] to clear the registration of the selected file.\n\n"
           "To clear the registration and delete the file itself, please select [Delete].\n"
           "NOTE: the actual file will be moved to the Recycle Bin when [Delete] is selected."),
        this);
    text->setWordWrap(true);

    // Clear is the default button, so Enter picks it.
    m_clear->setDefault(true);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_clear, QDialogButtonBox::ActionRole);
    buttons->addButton(m_delete, QDialogButtonBox::ActionRole);
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    connect(m_clear, &QPushButton::clicked, this, [this] { done(kClear); });
    connect(m_delete, &QPushButton::clicked, this, [this] { done(kDelete); });
    connect(m_cancel, &QPushButton::clicked, this, &CCheckDeleteFileDialog::reject);

    auto* body = new QHBoxLayout;
    body->addWidget(icon, 0, Qt::AlignTop);
    body->addSpacing(8);
    body->addWidget(text, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 26, 14, 14);
    layout->addLayout(body);
    layout->addWidget(buttons);
    m_clear->setFocus();
}

// kClear shares the value 0 with QDialog::Rejected, so the inherited reject would be read as
// Clear; routing it to kCancel keeps closing distinct.
void CCheckDeleteFileDialog::reject() {
    done(kCancel);
}

}  // namespace gui::common::dlg
