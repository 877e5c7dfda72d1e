/*
 * Records each named toolbar of a window the first time Capture sees it: its original actions as
 * defaults, their display texts, and an entry list of (index into defaults, shown) pairs. Capture
 * also adds a Customize drop-down button to each toolbar. SetEntries checks and completes every
 * entry list, and Restore parses its input through it; Apply then rebuilds the toolbar from the
 * defaults in entry order. Save writes one line per toolbar key, and Restore only matches keys
 * that were already captured, so Capture must run first.
 */
#include "gui/common/frame/toolbarlayout.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSet>
#include <QToolBar>
#include <QToolButton>

#include <utility>

namespace gui::common::frame {

namespace {

constexpr char kCustomizeButton[] = "CustomizeButton";

QString Tr(const char* text) {
    return QCoreApplication::translate("CToolBarLayout", text);
}

// "3" shown, "!3" hidden.
QString EntryText(const CToolBarLayout::Entry& entry) {
    return (entry.shown ? QString() : QStringLiteral("!")) + QString::number(entry.index);
}

// Separators get a fixed translated name; otherwise the text falls back from the action text to
// the toolbar widget's tip to the action's tip, and ampersands are stripped, so "&Save" lists as
// "Save".
QString ActionText(const QToolBar& toolBar, QAction& action) {
    if (action.isSeparator())
        return Tr(QT_TRANSLATE_NOOP("CToolBarLayout", "Separator"));
    QString text = action.text();
    // A selector or an edit of the toolbar is named by its tip.
    if (const QWidget* widget = toolBar.widgetForAction(&action); widget && text.isEmpty())
        text = widget->toolTip();
    if (text.isEmpty())
        text = action.toolTip();
    return text.remove(QLatin1Char('&'));
}

// The toolbars of data windows come and go with them.
bool IsInDataWindow(const QToolBar& toolBar) {
    // Walks up the parent chain; any QMdiSubWindow ancestor marks the toolbar as belonging to a
    // data window, and Capture skips it.
    for (const QObject* object = toolBar.parent(); object; object = object->parent()) {
        if (qobject_cast<const QMdiSubWindow*>(object))
            return true;
    }
    return false;
}

}  // namespace

// Joins the object names from the window down to the bar, skipping unnamed levels and leaving out
// the window itself: bar "Edit" in an unnamed widget inside "Main" gives "Main/Edit".
QString CToolBarLayout::Key(const QToolBar& bar, const QWidget& window) {
    QStringList names;
    for (const QObject* object = &bar; object && object != &window; object = object->parent()) {
        if (!object->objectName().isEmpty())
            names.prepend(object->objectName());
    }
    return names.join(QLatin1Char('/'));
}

void CToolBarLayout::Capture(QWidget& window) {
    for (QToolBar* toolBar : window.findChildren<QToolBar*>()) {
        // An unnamed toolbar has no stable key to save under, so it is left alone.
        if (toolBar->objectName().isEmpty() || IsInDataWindow(*toolBar))
            continue;
        const QString key = Key(*toolBar, window);
        // A toolbar that is already recorded keeps its first defaults, so a later Capture only
        // adds new toolbars and never adds a second Customize button.
        if (m_bars.count(key))
            continue;
        Bar& bar = m_bars[key];
        bar.bar = toolBar;
        for (QAction* action : toolBar->actions()) {
            // The index is read before the append, so entry i points at default i and starts out
            // shown.
            bar.entries.append({int(bar.defaults.size()), true});
            bar.defaults.append(action);
            bar.texts.append(ActionText(*toolBar, *action));
        }
        // The button is added after the defaults are recorded, so it is never an entry; Apply puts
        // it back last through bar.customize.
        auto* button = new QToolButton(toolBar);
        button->setObjectName(QString::fromLatin1(kCustomizeButton));
        button->setAutoRaise(true);
        button->setArrowType(Qt::DownArrow);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setToolTip(Tr(QT_TRANSLATE_NOOP("CToolBarLayout", "Customize...")));
        auto* menu = new QMenu(button);
        QAction* customize = menu->addAction(button->toolTip());
        QObject::connect(customize, &QAction::triggered, toolBar, [this, toolBar] {
            if (m_customize)
                m_customize(toolBar);
        });
        button->setMenu(menu);
        bar.customize = toolBar->addWidget(button);
    }
}

QList<QToolBar*> CToolBarLayout::ToolBars() const {
    QList<QToolBar*> bars;
    for (const auto& [key, bar] : m_bars) {
        if (bar.bar)
            bars.append(bar.bar);
    }
    return bars;
}

const CToolBarLayout::Bar* CToolBarLayout::Find(const QToolBar* toolBar) const {
    for (const auto& [key, bar] : m_bars) {
        // A null toolbar never matches, not even a record whose bar pointer has become null.
        if (toolBar && bar.bar == toolBar)
            return &bar;
    }
    return nullptr;
}

CToolBarLayout::Bar* CToolBarLayout::Find(const QToolBar* toolBar) {
    return const_cast<Bar*>(std::as_const(*this).Find(toolBar));
}

QList<CToolBarLayout::Entry> CToolBarLayout::Entries(const QToolBar* toolBar) const {
    const Bar* bar = Find(toolBar);
    return bar ? bar->entries : QList<Entry>();
}

QAction* CToolBarLayout::Action(const QToolBar* toolBar, int index) const {
    const Bar* bar = Find(toolBar);
    // Gives null for an unknown bar, an index out of range, or a default action that no longer
    // exists.
    return bar && index >= 0 && index < bar->defaults.size() ? bar->defaults[index].data()
                                                             : nullptr;
}

QString CToolBarLayout::Text(const QToolBar* toolBar, int index) const {
    const Bar* bar = Find(toolBar);
    return bar && index >= 0 && index < bar->texts.size() ? bar->texts[index] : QString();
}

void CToolBarLayout::SetEntries(QToolBar* toolBar, const QList<Entry>& entries) {
    Bar* bar = Find(toolBar);
    if (!bar)
        return;
    // Keeps the first copy of each valid index and drops indexes out of range and repeats, then
    // appends each missing index as shown. With 4 defaults, [2, !0, 2, 7] becomes [2, !0, 1, 3].
    QList<Entry> checked;
    QSet<int> seen;
    for (const Entry& entry : entries) {
        if (entry.index < 0 || entry.index >= bar->defaults.size() || seen.contains(entry.index))
            continue;
        seen.insert(entry.index);
        checked.append(entry);
    }
    for (int index = 0; index < bar->defaults.size(); ++index) {
        if (!seen.contains(index))
            checked.append({index, true});
    }
    bar->entries = checked;
    Apply(*bar);
}

void CToolBarLayout::Reset(QToolBar* toolBar) {
    // An empty list leaves every index missing, so each one is appended shown in default order,
    // which is the original layout.
    SetEntries(toolBar, {});
}

void CToolBarLayout::Apply(Bar& bar) {
    if (!bar.bar)
        return;
    // Removing an action from a toolbar leaves it to its owner: the shared
    // commands stay in the menus, the selectors keep their widgets.
    for (QAction* action : bar.bar->actions())
        bar.bar->removeAction(action);
    // Hidden entries and defaults whose action is gone are skipped, and the Customize widget is
    // re-added last.
    for (const Entry& entry : bar.entries) {
        if (QAction* action = bar.defaults[entry.index]; action && entry.shown)
            bar.bar->addAction(action);
    }
    if (bar.customize)
        bar.bar->addAction(bar.customize);
}

// One line per toolbar: its key, a tab, then its entries separated by spaces, for example
// "Main/Edit\t0 !1 2".
QString CToolBarLayout::Save() const {
    QStringList lines;
    for (const auto& [key, bar] : m_bars) {
        QStringList entries;
        for (const Entry& entry : bar.entries)
            entries << EntryText(entry);
        lines << key + QLatin1Char('\t') + entries.join(QLatin1Char(' '));
    }
    return lines.join(QLatin1Char('\n'));
}

void CToolBarLayout::Restore(const QString& text) {
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // Lines with no tab, or with an empty key (tab at position 0), are ignored.
        if (tab <= 0)
            continue;
        const auto found = m_bars.find(line.left(tab));
        // Keys that were never captured, and toolbars whose bar pointer is null, are skipped.
        if (found == m_bars.end() || !found->second.bar)
            continue;
        QList<Entry> entries;
        for (QString word : line.mid(tab + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            Entry entry;
            entry.shown = !word.startsWith(QLatin1Char('!'));
            if (!entry.shown)
                word.remove(0, 1);
            bool number = false;
            // Words that are not numbers are dropped; SetEntries then removes bad indexes and
            // repeats and fills in any missing buttons.
            entry.index = word.toInt(&number);
            if (number)
                entries.append(entry);
        }
        SetEntries(found->second.bar, entries);
    }
}

}  // namespace gui::common::frame
