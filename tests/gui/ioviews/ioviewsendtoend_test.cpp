// The I/O, serial-word and console views through the real core to the fake
// controller over a pseudo-terminal: the exact lines they send and what
// they make of the replies.

#include "core/iftargetdoc.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/pane/zaninputoutputpane.h"
#include "gui/zan/pane/zaniopane.h"
#include "gui/zan/pane/zansiowpane.h"
#include "gui/zan/view/io/zaninputoutputformview.h"
#include "gui/zan/view/io/zanioformview.h"
#include "gui/zan/view/io/zansiowformview.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/zandocument.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace gui::zan::pane {
namespace {

// Each test drives real panes over a pseudo-terminal to the FakeController and compares the exact
// lines it received.
class IOViewsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // probeLines counts the lines the connection itself sent, so Sent returns only the lines a
        // test causes.
        document = testsupport::ConnectZanOverPty(fake);
        ASSERT_TRUE(document);
        probeLines = fake.lines().size();
        window = std::make_unique<frame::CZanTargetFrame>(document);
    }
    // The window and its panes go before the disconnect; document is null when the SetUp assertion
    // failed, hence the check.
    void TearDown() override {
        window.reset();
        if (document)
            document->Disconnect();
    }
    QList<QByteArray> Sent() const {
        QList<QByteArray> lines = fake.lines().mid(probeLines);
        lines.removeAll(QByteArray());  // a payload's closing empty line
        return lines;
    }
    // Builds a pane of any class with the window as its last argument and parent, then docks it;
    // the window owns it.
    template <typename PaneClass, typename... Args>
    PaneClass* Add(Args&&... args) {
        auto* pane = new PaneClass(std::forward<Args>(args)..., window.get());
        window->addDockWidget(Qt::BottomDockWidgetArea, pane);
        return pane;
    }

    testgui::ScopedUiServices ui;
    testsupport::FakeController fake;
    std::shared_ptr<core::IFTargetDoc> document;
    std::unique_ptr<frame::CZanTargetFrame> window;
    int probeLines = 0;
};

TEST_F(IOViewsEndToEnd, AnMOLampSwitchesItsBit) {
    auto* pane = Add<CZanIOPane>(QStringLiteral("MO"), QStringLiteral("MO"));
    fake.Expect("@MO27(7)=1", "OK\r");
    // Entry 191 goes out as the single line @MO27(7)=1, and its OK reply raises no box.
    pane->FormView()->OnBitClicked(191);
    EXPECT_EQ(Sent(), QList<QByteArray>{"@MO27(7)=1"});
    EXPECT_TRUE(ui->Boxes().empty());
}

TEST_F(IOViewsEndToEnd, NamesAreReadAndAClearedOneWrittenEmpty) {
    auto* pane = Add<CZanIOPane>(QStringLiteral("DO"), QStringLiteral("DO"));
    view::CZanIOFormView* view = pane->FormView();
    // The reply lists two names, then an empty line before END, which adds no name.
    fake.Expect("@!READ DONM()", "DONM2(0)=START\rDONM2(1)=STOP\r\rEND\r");
    view->LoadNames();
    EXPECT_EQ(view->NameEdit(16)->text(), "START");
    EXPECT_EQ(view->NameEdit(17)->text(), "STOP");

    // Only the cleared entry is marked, so the write sends DONM2(0)= with nothing after it and
    // leaves STOP alone.
    view->NameEdit(16)->clear();
    fake.Expect("@WRITE DONM()", "READY\r");
    fake.Expect("DONM2(0)=", "OK\r");
    EXPECT_TRUE(view->WriteNames());
    EXPECT_EQ(Sent(), (QList<QByteArray>{"@!READ DONM()", "@WRITE DONM()", "DONM2(0)="}));
    EXPECT_TRUE(ui->Boxes().empty());
}

TEST_F(IOViewsEndToEnd, ADecimalOutputWordIsWrittenInHex) {
    auto* pane = Add<CZanSIOWPane>(QStringLiteral("SOW"), QStringLiteral("SOW"));
    view::CZanSIOWFormView* view = pane->FormView();
    // Decimal 255 is 0xFF and goes out in hex padded to four digits as &H00FF.
    view->SetHex(false);
    view->WordEdit(5)->setText("255");
    fake.Expect("@WRITE SOW()", "READY\r");
    fake.Expect("SOW(5)=&H00FF", "OK\r");
    view->WriteWord(5);
    EXPECT_EQ(Sent(), (QList<QByteArray>{"@WRITE SOW()", "SOW(5)=&H00FF"}));
    EXPECT_TRUE(ui->Boxes().empty());
}

TEST_F(IOViewsEndToEnd, TheConsoleReadsItsChannelAndEchoesAnAnswer) {
    auto* pane = Add<CZanInputOutputPane>(QStringLiteral("Input/Output"));
    view::CZanInputOutputFormView* view = pane->FormView();
    fake.Expect("@!READ /STDPRN/", "/STDPRN/\rRC=3\rEND\r");
    // RC=3 in the reply shows as ETH in the channel box.
    view->LoadChannel(true);
    EXPECT_EQ(view->Channel()->currentText(), "ETH");

    fake.Expect("@INPUT SET 12", "OK\r");
    view->Answer()->setText("12");
    // The answer is sent as @INPUT SET 12 and echoed as >12.
    view->OnSetInput();
    EXPECT_EQ(Sent(), (QList<QByteArray>{"@!READ /STDPRN/", "@INPUT SET 12"}));
    EXPECT_EQ(view->Output()->toPlainText(), ">12\n");
    QTextCursor cursor(view->Output()->document());
    // charFormat gives the format of the character before the cursor, so position 1 tests the '>'
    // mark, which must be red.
    cursor.setPosition(1);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(Qt::red));
    EXPECT_TRUE(ui->Boxes().empty());
}

}  // namespace
}  // namespace gui::zan::pane
