/*
 * Fills the communication-log pane from messages sent to it. OnWindowMessage unpacks a time and a
 * byte buffer. AddEntry cuts the bytes into pieces at line ends and writes each piece twice
 * through AddLine: once as text and once as hex. AddLine numbers lines with a counter kept per
 * list and drops the oldest line past kLineLimit. Both lists are CCommLogList widgets, which
 * swallow the copy, cut and delete keys and show lines without CR or LF. The panel calls
 * util::LogUnexpected when its parent is not a pane host, both on construction and on destruction.
 */
#include "gui/common/panel/commlogpanel.h"

#include "gui/common/panel/panehost.h"
#include "util/codec.h"
#include "util/logmng.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTime>

namespace gui::common::panel {

namespace {

// Shows a line without the line ends it keeps.
class CLineEndsHidden : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The stored line keeps the CR and LF of its piece; only the shown text drops them, so each
    // piece stays on one row.
    QString displayText(const QVariant& value, const QLocale& locale) const override {
        QString text = value.toString();
        text.remove(u'\r');
        text.remove(u'\n');
        return QStyledItemDelegate::displayText(text, locale);
    }
};

void AddLine(CCommLogList* list, unsigned& counter, const char* marker, const char* time,
             const QString& payload) {
    // A blank marker and a blank time still fill their 1 and 12 columns, so the pieces after an
    // entry's first line up under it.
    list->addItem(QString::asprintf("%06u|%1s %12s >", counter, marker, time) + payload);
    // The counter is never reset when old lines are dropped, so line numbers keep rising; it is
    // reset only when the hidden pane clears.
    ++counter;
    // One line is removed per line added, so a full list holds exactly kLineLimit lines.
    if (list->count() > CCommLogPanel::kLineLimit)
        delete list->takeItem(0);
}

QString HexText(const QByteArray& bytes) {
    // toHex(' ') separates bytes but adds no space after the last one; for example, "OK" gives "4f
    // 4b", then "4f 4b ".
    QString hex = QString::fromLatin1(bytes.toHex(' '));
    if (!hex.isEmpty())
        hex += u' ';
    return hex;
}

}  // namespace

CCommLogList::CCommLogList(QWidget* parent) : QListWidget(parent) {
    setContextMenuPolicy(Qt::NoContextMenu);
    // Lines differ in width; a batched layout keeps 10,000 of them cheap.
    setLayoutMode(QListView::Batched);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setItemDelegate(new CLineEndsHidden(this));
}

void CCommLogList::keyPressEvent(QKeyEvent* event) {
    // These sequences are accepted and dropped, so neither the list nor its parent acts on them.
    if (event == QKeySequence::Copy || event == QKeySequence::Cut ||
        event == QKeySequence::Delete) {
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

CCommLogPanel::CCommLogPanel(const QString& title, QWidget* parent)
    : COutputPanel(title, parent),
      m_tabs(new QTabWidget),
      m_textList(new CCommLogList),
      m_hexList(new CCommLogList) {
    // A fixed-pitch font keeps the padded counter, marker and time columns aligned.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_textList->setFont(fixed);
    m_hexList->setFont(fixed);
    m_tabs->setTabPosition(QTabWidget::South);
    m_tabs->setDocumentMode(true);
    m_tabs->setTabsClosable(false);
    m_tabs->addTab(m_textList, tr("Communication Log ASCII"));
    m_tabs->addTab(m_hexList, tr("Communication Log HEX"));
    SetPaneContent(m_tabs);
    CheckOwner();
}

CCommLogPanel::~CCommLogPanel() {
    CheckOwner();
}

void CCommLogPanel::CheckOwner() const {
    if (!dynamic_cast<IFPaneHost*>(parent()))
        util::LogUnexpected();
}

void CCommLogPanel::OutputText(const QString& /*text*/) {
    util::CLogMng::Write('E', "unsuported.");
}

void CCommLogPanel::AddEntry(const char* marker, const QTime& time, QByteArray& data) {
    // The hidden path also empties `data`, so the caller finds the buffer consumed either way.
    if (!isVisible()) {
        m_textList->clear();
        m_hexList->clear();
        m_textCount = 0;
        m_hexCount = 0;
        data.clear();
        return;
    }
    // For example, 9:05:07.042 gives "09:05:07:042", exactly the 12 columns AddLine reserves.
    const QByteArray timeText = QString::asprintf("%02u:%02u:%02u:%03u", time.hour(), time.minute(),
                                                  time.second(), time.msec())
                                    .toLatin1();
    // Painting is held off while the pieces go in, so a many-line entry repaints once.
    m_textList->setUpdatesEnabled(false);
    m_hexList->setUpdatesEnabled(false);
    bool first = true;
    while (!data.isEmpty()) {
        // An LF ends a piece; a CR ends one only when the rest holds no LF. For example,
        // "A\r\nB\rC" gives "A\r\n", "B\r", "C", but "A\rB\nC" gives "A\rB\n", "C".
        qsizetype end = data.indexOf('\n');
        if (end < 0)
            end = data.indexOf('\r');
        // The line end stays in its piece, so the hex tab shows its 0d and 0a bytes.
        const qsizetype length = end < 0 ? data.size() : end + 1;
        const QByteArray piece = data.left(length);
        data.remove(0, length);
        const char* pieceMarker = first ? marker : "";
        const char* pieceTime = first ? timeText.constData() : "";
        AddLine(m_textList, m_textCount, pieceMarker, pieceTime, util::FromLocal8Bit(piece));
        AddLine(m_hexList, m_hexCount, pieceMarker, pieceTime, HexText(piece));
        first = false;
    }
    // Queued, the scroll runs from the event loop after this call returns and updates are enabled
    // again.
    QMetaObject::invokeMethod(m_textList, &QListWidget::scrollToBottom, Qt::QueuedConnection);
    QMetaObject::invokeMethod(m_hexList, &QListWidget::scrollToBottom, Qt::QueuedConnection);
    m_textList->setUpdatesEnabled(true);
    m_hexList->setUpdatesEnabled(true);
}

bool CCommLogPanel::OnWindowMessage(platform::WindowMessage& message) {
    const std::uint32_t id = message.message();
    if (id != msg::kCommLogSent && id != msg::kCommLogReceived)
        return COutputPanel::OnWindowMessage(message);
    // With a null time or null data, no entry is added, but the message is still answered with 0
    // and counted as handled.
    const auto* time = reinterpret_cast<const QTime*>(message.wParam());
    auto* data = reinterpret_cast<QByteArray*>(message.lParam());
    if (time && data)
        AddEntry(id == msg::kCommLogSent ? "S" : "R", *time, *data);
    message.setResult(0);
    return true;
}

}  // namespace gui::common::panel
