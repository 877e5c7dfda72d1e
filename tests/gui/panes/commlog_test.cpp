/*
 * Feed a docked CCommLogPanel log entries by message and check the two lists it keeps in step: one
 * shows each line as text, the other as hex bytes. A message's wParam points to the entry's QTime
 * and its lParam to its bytes. Each shown line starts with a six-digit running number, then a
 * direction marker (S for kCommLogSent, R for kCommLogReceived), the time to the millisecond and
 * ">". The tests cover the line format, how one entry splits into several lines, the line limit,
 * and what an entry does while the pane is hidden.
 */
#include "gui/common/panel/commlogpanel.h"
#include "tests/gui/panes/fakepanehost.h"

#include <QTest>
#include <QTime>

#include <gtest/gtest.h>

namespace gui::common::panel {
namespace {

class CommLog : public ::testing::Test {
protected:
    void SetUp() override {
        pane = new CCommLogPanel("Communication Log", &host);
        host.addDockWidget(Qt::BottomDockWidgetArea, pane);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    // The pane takes the bytes out of the array it is handed, which is left empty. The default
    // time, 09:05:07.042, shows as "09:05:07:042".
    void Send(std::uint32_t message, const QByteArray& bytes, QTime time = QTime(9, 5, 7, 42)) {
        QByteArray data = bytes;
        platform::SendMessage(pane, message, reinterpret_cast<platform::WPARAM>(&time),
                              reinterpret_cast<platform::LPARAM>(&data));
        EXPECT_TRUE(data.isEmpty());
    }
    QString Text(int line) const { return pane->TextList()->item(line)->text(); }
    QString Hex(int line) const { return pane->HexList()->item(line)->text(); }

    testgui::FakePaneHost host;
    CCommLogPanel* pane = nullptr;
};

TEST_F(CommLog, AnEntryIsNumberedStampedAndShownAsTextAndHex) {
    // Hex shows each byte as two lowercase digits followed by a blank, so "OK\r\n" becomes "4f 4b
    // 0d 0a ".
    Send(msg::kCommLogSent, "OK\r\n");
    ASSERT_EQ(pane->TextList()->count(), 1);
    EXPECT_EQ(Text(0), "000000|S 09:05:07:042 >OK\r\n");
    EXPECT_EQ(Hex(0), "000000|S 09:05:07:042 >4f 4b 0d 0a ");

    // A piece ends at the first line feed, without one at the first
    // carriage return; later pieces leave marker and time blank (a blank
    // marker 1 wide, a blank, a blank time 12 wide).
    const QString blank = "  " + QString(12, ' ') + " >";
    Send(msg::kCommLogReceived, "NG=1.2\rA\nB", QTime(23, 59, 59, 999));
    Send(msg::kCommLogReceived, "C\rD");
    // "NG=1.2\rA\nB" has a line feed, so it splits only there, giving two lines. "C\rD" has none
    // and splits at its carriage return, giving two more. Together with the first entry that makes
    // five lines.
    ASSERT_EQ(pane->TextList()->count(), 5);
    EXPECT_EQ(Text(1), "000001|R 23:59:59:999 >NG=1.2\rA\n");
    EXPECT_EQ(Text(2), "000002|" + blank + "B");
    EXPECT_EQ(Hex(2), "000002|" + blank + "42 ");
    EXPECT_EQ(Text(3), "000003|R 09:05:07:042 >C\r");
    EXPECT_EQ(Text(4), "000004|" + blank + "D");
}

// kLineLimit + 1 entries drop the oldest line from each list. Numbering goes on past dropped
// lines: the first kept line is 000001 and the last is 010000.
TEST_F(CommLog, EachListKeepsItsLast10000Lines) {
    for (int i = 0; i <= CCommLogPanel::kLineLimit; ++i)
        Send(msg::kCommLogSent, "X");
    EXPECT_EQ(pane->TextList()->count(), CCommLogPanel::kLineLimit);
    EXPECT_EQ(pane->HexList()->count(), CCommLogPanel::kLineLimit);
    EXPECT_TRUE(Text(0).startsWith("000001|"));
    EXPECT_TRUE(Hex(CCommLogPanel::kLineLimit - 1).startsWith("010000|"));
}

// While the pane is hidden, an entry empties both lists and restarts the numbering instead of
// being appended. The next entry after showing the pane is therefore numbered 000000.
TEST_F(CommLog, AnEntryWhileHiddenClearsBothListsAndTheNumbering) {
    Send(msg::kCommLogSent, "A\nB\n");
    pane->hide();
    Send(msg::kCommLogSent, "C\n");
    EXPECT_EQ(pane->TextList()->count(), 0);
    EXPECT_EQ(pane->HexList()->count(), 0);
    pane->show();
    Send(msg::kCommLogReceived, "D\n");
    ASSERT_EQ(pane->TextList()->count(), 1);
    EXPECT_TRUE(Text(0).startsWith("000000|R "));
    EXPECT_TRUE(Hex(0).startsWith("000000|R "));
}

}  // namespace
}  // namespace gui::common::panel
