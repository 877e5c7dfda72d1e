/*
 * Shows the buttons of one toolbar held by a CToolBarLayout and lets the user check, uncheck and
 * reorder them. Each row keeps its button's index into the layout's default actions and shows its
 * shown flag as a check box. Any check or move rebuilds the whole entry list from the rows in
 * Store, passes it to the layout's SetEntries and then calls the changed callback. m_filling keeps
 * the list's own item signals from storing while FillList or Move is rewriting the rows.
 */
#include "gui/common/frame/toolbarcustomizedlg.h"

#include "gui/common/frame/toolbarlayout.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace gui::common::frame {

namespace {

// Item data role that holds the entry's index into the layout's default actions, so a row keeps
// its identity when it is moved.
constexpr int kIndexRole = Qt::UserRole;

}  // namespace

CToolBarCustomizeDlg::CToolBarCustomizeDlg(CToolBarLayout& layout, std::function<void()> changed,
                                           QWidget* parent)
    : QDialog(parent),
      m_layout(layout),
      m_changed(std::move(changed)),
      m_toolBars(new QComboBox(this)),
      m_buttons(new QListWidget(this)),
      m_up(new QPushButton(tr("Move &Up"), this)),
      m_down(new QPushButton(tr("Move &Down"), this)) {
    setWindowTitle(tr("Customize"));
    setObjectName(QStringLiteral("ToolBarCustomize"));
    m_toolBars->setObjectName(QStringLiteral("ToolBars"));
    m_buttons->setObjectName(QStringLiteral("Buttons"));
    m_up->setObjectName(QStringLiteral("MoveUp"));
    m_down->setObjectName(QStringLiteral("MoveDown"));
    auto* reset = new QPushButton(tr("&Reset"), this);
    reset->setObjectName(QStringLiteral("Reset"));
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);

    // Each combo item carries its toolbar as a QObject*, which lets CurrentToolBar and
    // SelectToolBar map between rows and bars.
    for (QToolBar* bar : m_layout.ToolBars())
        m_toolBars->addItem(bar->windowTitle(), QVariant::fromValue<QObject*>(bar));

    auto* form = new QFormLayout;
    form->addRow(tr("&Toolbar:"), m_toolBars);
    auto* side = new QVBoxLayout;
    side->addWidget(m_up);
    side->addWidget(m_down);
    side->addStretch();
    side->addWidget(reset);
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_buttons, 1);
    middle->addLayout(side);
    auto* box = new QVBoxLayout(this);
    box->addLayout(form);
    box->addLayout(middle, 1);
    box->addWidget(close);

    // Switching toolbars refills the list and selects its first row.
    connect(m_toolBars, &QComboBox::currentIndexChanged, this, [this] { FillList(0); });
    // itemChanged also fires while FillList builds items, and m_filling blocks those calls; only a
    // user's check toggle reaches Store.
    connect(m_buttons, &QListWidget::itemChanged, this, [this] {
        if (!m_filling)
            Store();
    });
    connect(m_buttons, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    connect(m_up, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { Move(1); });
    // Reset goes back to the toolbar's default order with every button shown; the list is then
    // refilled from the layout and not from its old rows.
    connect(reset, &QPushButton::clicked, this, [this] {
        m_layout.Reset(CurrentToolBar());
        FillList(0);
        if (m_changed)
            m_changed();
    });
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Fills the list for the combo's first toolbar, or leaves it empty when the layout has no
    // toolbars.
    FillList(0);
}

QToolBar* CToolBarCustomizeDlg::CurrentToolBar() const {
    // Null while the combo is empty, so the layout calls made with it find no bar and do nothing.
    return qobject_cast<QToolBar*>(m_toolBars->currentData().value<QObject*>());
}

void CToolBarCustomizeDlg::SelectToolBar(QToolBar* bar) {
    // A bar that is not in the combo leaves the current selection unchanged.
    const int index = m_toolBars->findData(QVariant::fromValue<QObject*>(bar));
    if (index >= 0)
        m_toolBars->setCurrentIndex(index);
}

void CToolBarCustomizeDlg::FillList(int row) {
    m_filling = true;
    m_buttons->clear();
    const QToolBar* bar = CurrentToolBar();
    for (const CToolBarLayout::Entry& entry : m_layout.Entries(bar)) {
        auto* item = new QListWidgetItem(m_layout.Text(bar, entry.index), m_buttons);
        if (const QAction* action = m_layout.Action(bar, entry.index))
            item->setIcon(action->icon());
        item->setData(kIndexRole, entry.index);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.shown ? Qt::Checked : Qt::Unchecked);
    }
    m_filling = false;
    // The wanted row is clamped to the list: row 7 with 3 items selects row 2, and an empty list
    // selects -1, which disables both move buttons.
    m_buttons->setCurrentRow(m_buttons->count() > 0 ? std::clamp(row, 0, m_buttons->count() - 1)
                                                    : -1);
    UpdateButtons();
}

void CToolBarCustomizeDlg::Store() {
    // The order of the rows becomes the toolbar's order, and an unchecked row becomes a hidden
    // entry.
    QList<CToolBarLayout::Entry> entries;
    for (int row = 0; row < m_buttons->count(); ++row) {
        const QListWidgetItem* item = m_buttons->item(row);
        entries.append({item->data(kIndexRole).toInt(), item->checkState() == Qt::Checked});
    }
    m_layout.SetEntries(CurrentToolBar(), entries);
    if (m_changed)
        m_changed();
}

void CToolBarCustomizeDlg::Move(int step) {
    const int row = m_buttons->currentRow();
    const int to = row + step;
    // An out-of-range move does nothing: row 0 with step -1 gives -1, and the last row with step 1
    // gives count.
    if (row < 0 || to < 0 || to >= m_buttons->count())
        return;
    // m_filling stops any itemChanged from the take and insert from storing a half-moved list;
    // Store then runs once on the finished order.
    m_filling = true;
    m_buttons->insertItem(to, m_buttons->takeItem(row));
    m_filling = false;
    Store();
    // The moved row is selected again so repeated Move Up or Move Down clicks keep following the
    // same button.
    m_buttons->setCurrentRow(to);
}

void CToolBarCustomizeDlg::UpdateButtons() {
    const int row = m_buttons->currentRow();
    m_up->setEnabled(row > 0);
    // With 3 rows, row 0 enables only Down, row 2 enables only Up, and no selection (-1) enables
    // neither.
    m_down->setEnabled(row >= 0 && row + 1 < m_buttons->count());
}

}  // namespace gui::common::frame
