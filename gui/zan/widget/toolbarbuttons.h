#pragma once

// The selectors of a controller window's toolbar: a drop-down list and a
// number edit. Each belongs to its own window, so a choice or a text in one
// window never reaches the selectors of another window with the same
// command.

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

namespace gui::zan::widget {

// A drop-down list of fixed width on a toolbar, named by its command.
class CPLQToolBarComboBoxButton : public QComboBox {
    Q_OBJECT
public:
    CPLQToolBarComboBoxButton(int commandId, int width, const QStringList& items,
                              QWidget* parent = nullptr);
    int CommandId() const { return m_commandId; }

signals:
    // The list got the focus.
    void focused();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    int m_commandId;
};

// A centred edit of fixed width that takes decimal digits only, typed or
// pasted.
class CPLQToolBarEditBoxButton : public QLineEdit {
    Q_OBJECT
public:
    CPLQToolBarEditBoxButton(int commandId, int width, QWidget* parent = nullptr);
    int CommandId() const { return m_commandId; }

    QString GetContents() const { return text(); }
    // Sets the text; the edit's own update notice does not run for it.
    void SetContents(const QString& text);
    bool IsSettingContents() const { return m_setting; }

signals:
    // The focus left the edit.
    void focusLost();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_commandId;
    bool m_setting = false;
};

}  // namespace gui::zan::widget
