#pragma once

// The panes docked at a controller window's sides at the widths they ask
// for, or at the widths the user gave them: the data windows' area between
// them takes what is left.

#include <QObject>
#include <QString>

#include <functional>
#include <map>

class QDockWidget;
class QMainWindow;

namespace gui::common::frame {

// The side panes' widths of one window. A width the user sets by dragging a
// separator is the pane's own from then on; a pane the user never set keeps
// to the width it asks for (its size hint, and beside a page that scrolls
// down room for the scroll bar, so that it never scrolls across). Panes
// stacked in one column share its width.
class SidePanes : public QObject {
    Q_OBJECT

public:
    // Widths by pane (its object name).
    using Widths = std::map<QString, int>;
    // Told the widths the user has just set by a drag, each time.
    using UserSet = std::function<void(const Widths&)>;

    // Watches the separators of `window`, which owns the watch.
    SidePanes(QMainWindow& window, UserSet userSet);

    // Every column of side panes at its width: the user's where the user set
    // one, else the widest its panes ask for. `narrowerOnly` leaves the
    // columns that are as wide as that, or wider, as they are: so a pane
    // that its window squeezed gets its width back once the window has room.
    // The first time the window is shown after RestoreWidths, the columns
    // the user set go back to exactly that width.
    void GiveTheirWidth(bool narrowerOnly = false);

    // The widths the user set, as one line of the window's layout.
    void RestoreWidths(const QString& text);

    // The width the user set for `pane` in its window; 0 when none was set
    // (or the window keeps no side panes' widths).
    static int UserWidth(const QDockWidget& pane);

    // That line and back: pairs of a pane and its width.
    static Widths Read(const QString& text);
    static QString Written(const Widths& widths);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Widths CurrentWidths() const;

    QMainWindow& m_window;
    UserSet m_userSet;
    Widths m_userWidths;
    Widths m_atPress;
    bool m_pressed = false;
    bool m_restoring = false;
};

}  // namespace gui::common::frame
