/*
 * Checks how controller replies and result codes become message text and message boxes.
 * FormatControllerError turns a reply holding "NG=major.minor" into the code, a colon and the
 * message table's text, and passes any other text through unchanged. ShowResultMessage and
 * ShowReplyMessage show that text in a box. The scripted UI services record each box's text,
 * caption and icon. A window that is already gone gets no box and the result NoButton.
 */
#include "gui/common/resultmessage.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "util/messagetable.h"
#include "util/resulttext.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

namespace {

using gui::common::FormatControllerError;
using gui::common::ShowReplyMessage;
using gui::common::ShowResultMessage;

TEST(ResultMessage, ControllerRefusalsAreExplained) {
    QWidget window;
    // The expected text comes from the same message table lookup, so the case follows the table
    // rather than a fixed string.
    const QString message = util::MessageTextByCode(util::MessageCode(3, 201));
    const struct {
        const char* text;
        QString shown;
    } cases[] = {
        {"NG=3.201\r\n", "3.201:" + message},
        {"reply NG=3.201", "3.201:" + message},
        {"Data file is empty.", "Data file is empty."},
        {"NG=12", "NG=12"},  // no point: shown as it came
        {"", ""},
    };
    // The CRLF tail and a leading word are both dropped around "NG=3.201". "NG=12" has no point,
    // so it is not a code and passes as it came. An empty reply stays empty.
    for (const auto& c : cases)
        EXPECT_EQ(FormatControllerError(&window, QString::fromLatin1(c.text)), c.shown) << c.text;
}

TEST(ResultMessage, ShowsTheResultsTextWithCaptionAndIcon) {
    // While this object lives, message boxes are recorded instead of shown, and Boxes() lists them
    // in call order.
    testgui::ScopedUiServices ui;
    QWidget window;
    QString known;
    ASSERT_TRUE(util::ResultCodeToText(rc::kTimeout, known));

    EXPECT_EQ(ShowResultMessage(&window, rc::kTimeout), QMessageBox::Ok);
    ShowResultMessage(&window, 0x9000000Fu, QStringLiteral("Other"), QMessageBox::Warning);
    // A code with no text of its own is shown as its hex value, so 0x12345678 becomes
    // "0x12345678".
    ShowResultMessage(&window, 0x12345678u);
    ShowReplyMessage(&window, QStringLiteral("NG=3.201\r"));

    ASSERT_EQ(ui->Boxes().size(), 4u);
    EXPECT_EQ(ui->Boxes()[0].text, known);
    EXPECT_EQ(ui->Boxes()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(ui->Boxes()[0].caption, QStringLiteral("Armdeck"));
    EXPECT_EQ(ui->Boxes()[1].caption, QStringLiteral("Other"));
    EXPECT_EQ(ui->Boxes()[1].icon, QMessageBox::Warning);
    EXPECT_EQ(ui->Boxes()[2].text, QStringLiteral("0x12345678"));  // no text of its own
    EXPECT_TRUE(ui->Boxes()[3].text.startsWith(QStringLiteral("3.201:")));
}

TEST(ResultMessage, AWindowThatIsGoneShowsNothing) {
    testgui::ScopedUiServices ui;
    auto* window = new QWidget;
    QPointer<QWidget> watched(window);
    delete window;
    // The QPointer reads null once its widget is deleted, so both helpers get a null window and
    // must return NoButton without recording a box.
    EXPECT_EQ(ShowResultMessage(watched, rc::kTimeout), QMessageBox::NoButton);
    EXPECT_EQ(ShowReplyMessage(nullptr, QStringLiteral("NG=1.2")), QMessageBox::NoButton);
    EXPECT_TRUE(ui->Boxes().empty());
}

}  // namespace
