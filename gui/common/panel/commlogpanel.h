#pragma once

// The communication-log pane: the raw bytes exchanged with a controller,
// once as text and once as hexadecimal bytes, in two tabs. Each entry is cut
// into pieces at line ends; each piece is one line numbered per list, the
// first piece of an entry stamped with its direction and time:
//   "000000|S 09:05:07:042 >OK\r\n"     "000000|S 09:05:07:042 >4f 4b 0d 0a "
// Each list keeps its last 10,000 lines. An entry that arrives while the
// pane is hidden is dropped, and both lists start afresh.
//
// Entries arrive as messages sent to the pane: 0x9100 for sent data, 0x9101
// for received data; wParam points to the time (QTime), lParam to the bytes
// (QByteArray), both valid during the send only; the bytes are consumed.
// Passwords never reach it: whoever sends entries leaves the login out.

#include "gui/common/panel/outputpanel.h"

#include <QListWidget>

class QTabWidget;
class QTime;

namespace gui::common::panel {

namespace msg {
constexpr std::uint32_t kCommLogSent = 0x9100;
constexpr std::uint32_t kCommLogReceived = 0x9101;
}  // namespace msg

// One list of the log: no context menu, no copy or clear.
class CCommLogList : public QListWidget {
    Q_OBJECT

public:
    explicit CCommLogList(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class CCommLogPanel : public COutputPanel {
    Q_OBJECT

public:
    static constexpr int kLineLimit = 10000;

    explicit CCommLogPanel(const QString& title, QWidget* parent = nullptr);
    ~CCommLogPanel() override;

    // Not supported here: logs the call and does nothing.
    void OutputText(const QString& text) override;

    // Adds an entry, "S" or "R" as the marker; empties `data`.
    void AddEntry(const char* marker, const QTime& time, QByteArray& data);

    CCommLogList* TextList() const { return m_textList; }
    CCommLogList* HexList() const { return m_hexList; }

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override;

private:
    void CheckOwner() const;

    QTabWidget* m_tabs;
    CCommLogList* m_textList;
    CCommLogList* m_hexList;
    unsigned m_textCount = 0;
    unsigned m_hexCount = 0;
};

}  // namespace gui::common::panel
