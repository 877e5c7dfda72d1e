#pragma once

// The engineer's arrangement of a window's toolbars: for each toolbar, which
// of its buttons show and in which order. The buttons a toolbar holds when
// it is taken in are its defaults, which Reset brings back. The arrangement
// is kept as text (one toolbar a line: its key, a tab, its entries) beside
// the window's dock layout.
//
// A toolbar's key is the chain of object names from the window down to it,
// so a pane's toolbar is told apart from another pane's.

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class QAction;
class QToolBar;
class QWidget;

namespace gui::common::frame {

class CToolBarLayout {
public:
    // One button of a toolbar: its place in the defaults, and whether it
    // shows.
    struct Entry {
        int index = 0;
        bool shown = true;
        bool operator==(const Entry&) const = default;
    };

    // Takes in the toolbars of `window` (main and pane toolbars) with their
    // present buttons as defaults, and gives each its customise button.
    void Capture(QWidget& window);
    QList<QToolBar*> ToolBars() const;
    static QString Key(const QToolBar& bar, const QWidget& window);

    // The toolbar's buttons in their order (empty for one not taken in).
    QList<Entry> Entries(const QToolBar* bar) const;
    // The default button at `index` of the toolbar (null when gone).
    QAction* Action(const QToolBar* bar, int index) const;
    // Its text for a list: a separator's is "Separator".
    QString Text(const QToolBar* bar, int index) const;
    // Sets the toolbar's buttons and their order; entries that name no
    // default button or name one twice are dropped, defaults not named are
    // appended shown.
    void SetEntries(QToolBar* bar, const QList<Entry>& entries);
    void Reset(QToolBar* bar);

    QString Save() const;
    // Applies a saved arrangement to the toolbars taken in; unknown
    // toolbars and malformed lines are skipped.
    void Restore(const QString& text);

    // Opens the customisation of `bar` (set by the window).
    void SetCustomizeHandler(std::function<void(QToolBar*)> handler) {
        m_customize = std::move(handler);
    }

private:
    struct Bar {
        QPointer<QToolBar> bar;
        QList<QPointer<QAction>> defaults;
        QStringList texts;  // the defaults' names for a list
        QList<Entry> entries;
        QAction* customize = nullptr;
    };
    const Bar* Find(const QToolBar* bar) const;
    Bar* Find(const QToolBar* bar);
    void Apply(Bar& bar);

    std::map<QString, Bar> m_bars;
    std::function<void(QToolBar*)> m_customize;
};

}  // namespace gui::common::frame
