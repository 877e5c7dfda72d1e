#pragma once

// The CAP, NUM and SCRL indicators at the right of a status bar: each shows
// its text while its lock key is on. The states come from the display
// server where it tells them (X11, through XKB's indicator state, with the
// X library loaded at run time); elsewhere (Wayland, offscreen) the
// indicators stay blank.

#include <QLabel>
#include <QTimer>

#include <functional>
#include <optional>

class QStatusBar;

namespace gui::common::widget {

struct LockKeyStates {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// The lock keys' states now, or nothing where the platform cannot tell.
std::optional<LockKeyStates> QueryLockKeyStates();

class CLockIndicators : public QWidget {
    Q_OBJECT
public:
    using Source = std::function<std::optional<LockKeyStates>()>;

    // The indicators read `source` (the platform's when empty).
    explicit CLockIndicators(QWidget* parent = nullptr, Source source = {});

    // Adds them to the right end of `bar`.
    static CLockIndicators* AddTo(QStatusBar& bar);

    QLabel& Caps() const { return *m_caps; }
    QLabel& Num() const { return *m_num; }
    QLabel& Scroll() const { return *m_scroll; }

    // Reads the states again.
    void Update();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Source m_source;
    QLabel* m_caps;
    QLabel* m_num;
    QLabel* m_scroll;
    QTimer m_poll;
};

}  // namespace gui::common::widget
