// The journeys' own tools on small windows: the layout check finds what a
// user sees cut off, and the box watcher answers boxes by clicks and fails
// on the ones nobody expected.

#include "tests/support/journey.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

using testsupport::LayoutFaults;

// Each case plants one widget into a fresh window. The test only checks whether LayoutFaults
// reports anything for that window, not what the fault texts say.
TEST(LayoutCheck, FindsEachKindOfCutOffTextAndAWidgetOutsideItsParent) {
    // Every clipping case below fixes a width far smaller than this text needs, so the text cannot
    // fit whatever the font.
    const QString longText = QStringLiteral("General-purpose output number one");
    struct Case {
        const char* what;
        std::function<QWidget*(QWidget&)> plant;
        // True when LayoutFaults must report at least one fault for the window holding this
        // widget.
        bool cut;  // a fault is expected
    };
    const Case cases[] = {
        {"a button that fits", [](QWidget& w) { return new QPushButton("Set", &w); }, false},
        {"a clipped button",
         [&](QWidget& w) {
             auto* button = new QPushButton(longText, &w);
             button->setFixedWidth(60);
             return button;
         },
         true},
        {"a clipped label",
         [&](QWidget& w) {
             auto* label = new QLabel(longText, &w);
             label->setFixedWidth(50);
             return label;
         },
         true},
        {"an elided label", [](QWidget& w) { return new QLabel(QStringLiteral("Gen\u2026"), &w); },
         true},
        {"a clipped check box",
         [&](QWidget& w) {
             auto* check = new QCheckBox(longText, &w);
             check->setFixedWidth(60);
             return check;
         },
         true},
        {"a clipped combo box",
         [&](QWidget& w) {
             auto* combo = new QComboBox(&w);
             combo->addItem(longText);
             combo->setFixedWidth(70);
             return combo;
         },
         true},
        {"an elided tab",
         [&](QWidget& w) {
             auto* tabs = new QTabWidget(&w);
             // With no scroll buttons and right elision, two tabs of the long text squeezed into
             // 200 pixels must show shortened titles.
             tabs->setUsesScrollButtons(false);
             tabs->setElideMode(Qt::ElideRight);
             tabs->addTab(new QWidget, longText);
             tabs->addTab(new QWidget, longText);
             tabs->setFixedWidth(200);
             return tabs;
         },
         true},
        {"a cut header section",
         [&](QWidget& w) {
             auto* table = new QTableWidget(1, 1, &w);
             table->setHorizontalHeaderLabels({longText});
             // The table itself fits at 200 by 100, but its 40-pixel column is far narrower than
             // the header label. The fault must come from the header section alone.
             table->setColumnWidth(0, 40);
             table->setFixedSize(200, 100);
             return table;
         },
         true},
        {"a child outside its parent",
         [](QWidget& w) {
             auto* inner = new QWidget(&w);
             inner->setFixedSize(50, 30);
             auto* child = new QWidget(inner);
             // The child spans x 30 to 70 inside a parent 50 wide, so it sticks out 20 pixels on
             // the right without any text being involved.
             child->setGeometry(30, 0, 40, 20);
             return inner;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(c.plant(window));
        // The stretch takes the spare width of the 600-pixel window, so the planted widget is not
        // widened past its own size.
        layout->addStretch();
        window.resize(600, 200);
        window.show();
        // The check reads laid-out, shown geometry, so it must wait until the window is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QStringList faults = LayoutFaults(&window);
        // Only whether any fault was found is compared with the case. The joined faults are
        // printed so a failing case shows what was found.
        EXPECT_EQ(!faults.isEmpty(), c.cut) << faults.join(u'\n').toStdString();
    }
}

TEST(LayoutCheck, ADockBehindAnotherTabIsNotSeenUntilItsTabIsChosen) {
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    auto* front = new QDockWidget(QStringLiteral("Front"), &window);
    front->setWidget(new QLabel(QStringLiteral("Fits")));
    auto* behind = new QDockWidget(QStringLiteral("Behind"), &window);
    auto* clipped = new QPushButton(QStringLiteral("General-purpose output number one"));
    clipped->setFixedWidth(60);
    behind->setWidget(clipped);
    window.addDockWidget(Qt::BottomDockWidgetArea, front);
    window.tabifyDockWidget(front, behind);
    front->raise();
    window.resize(600, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // While Front is raised, the tabbed Behind dock lies outside the window's rect. The wait
    // ensures the check below runs after that layout, so the clipped button behind must not be
    // reported.
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return !window.rect().intersects(behind->geometry()); }));
    EXPECT_EQ(LayoutFaults(&window), QStringList{});

    behind->raise();
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return window.rect().intersects(behind->geometry()); }));
    // The count is limited to faults naming the button's text, and it must be exactly one once
    // Behind is raised.
    EXPECT_EQ(LayoutFaults(&window).filter(QStringLiteral("General-purpose")).size(), 1)
        << LayoutFaults(&window).join(u'\n').toStdString();
}

TEST(BoxWatcher, AnswersAnnouncedBoxesByClicksAndFailsOnOthers) {
    testsupport::BoxWatcher boxes;
    // The box is announced by part of its text: "Save the changes" matches the longer question
    // shown below.
    boxes.Answer(QStringLiteral("Save the changes"), QMessageBox::No);
    QMessageBox question(QMessageBox::Question, QStringLiteral("Armdeck"),
                         QStringLiteral("Save the changes of Line1?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // exec returns the clicked standard button, so No shows the watcher clicked that button rather
    // than closing the box.
    EXPECT_EQ(question.exec(), QMessageBox::No);
    // All keeps one record per box seen, with the answered button's text and the buttons that were
    // offered, three here.
    ASSERT_EQ(boxes.All().size(), 1u);
    EXPECT_EQ(boxes.All()[0].answered, QStringLiteral("No"));
    EXPECT_EQ(boxes.All()[0].buttons.size(), 3);

    // A box nobody announced fails the journey and is closed.
    QMessageBox surprise(QMessageBox::Critical, QStringLiteral("Armdeck"),
                         QStringLiteral("Connection Error."), QMessageBox::Ok);
    // The watcher must report exactly one nonfatal failure containing "unexpected box" and close
    // the box, or exec would never return.
    EXPECT_NONFATAL_FAILURE(surprise.exec(), "unexpected box");
    EXPECT_FALSE(surprise.isVisible());
    // An unannounced box is still recorded in Texts.
    EXPECT_EQ(boxes.Texts().last(), QStringLiteral("Connection Error."));

    // An announced box that never came fails too.
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::BoxWatcher unused;
            unused.Answer(QStringLiteral("Delete?"), QMessageBox::Yes);
        },
        "no box appeared");
}

}  // namespace
