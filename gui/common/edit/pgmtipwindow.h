#pragma once

// A tracking tip: a small top-level label that shows a syntax tip at a given
// screen point without taking the focus (the Space tip below the caret line,
// the tip beside the completion list).

#include <QLabel>

namespace gui::common::edit {

class PgmTipWindow : public QLabel {
    Q_OBJECT

public:
    static constexpr int kMaxTipWidth = 640;

    explicit PgmTipWindow(QWidget* owner);

    // Shows `text` with its top left corner at `screenPoint`.
    void ShowTip(const QString& text, const QPoint& screenPoint);
    void HideTip();
    // The text last shown, until the tip is hidden.
    const QString& ShownText() const { return m_shown; }

private:
    QString m_shown;
};

}  // namespace gui::common::edit
