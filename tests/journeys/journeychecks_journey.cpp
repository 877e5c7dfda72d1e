// The journeys' own tools on small windows: the layout check finds what a
// user sees cut off, and the box watcher answers boxes by clicks and fails
// on the ones nobody expected.

#include "tests/support/journey.h"
#include "tests/support/tempdir.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <optional>

namespace {

using testsupport::LayoutFaults;

// A tree of `width` with `name` under an expanded branch, its column as
// wide as its widest name.
QTreeWidget* NameTree(QWidget& parent, const QString& name, int width) {
    // The tree is made a child of the caller's widget, so it is destroyed with it; the caller then
    // puts it into its own layout.
    auto* tree = new QTreeWidget(&parent);
    tree->setHeaderHidden(true);
    auto* branch = new QTreeWidgetItem(tree, {QStringLiteral("Program")});
    new QTreeWidgetItem(branch, {name});
    branch->setExpanded(true);
    // ResizeToContents makes the single column as wide as its widest visible item; "Program" and
    // the name both count, because the branch is expanded. With stretching of the last section off
    // (next line), the column keeps that width instead of filling the view, so a name wider than
    // `width` runs past the view's edge.
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->header()->setStretchLastSection(false);
    // A fixed size stops the test window's layout from widening the view to fit the column, and
    // 100 pixels is tall enough for both rows.
    tree->setFixedSize(width, 100);
    return tree;
}

// Each case plants one widget in its own 600 by 200 window and expects LayoutFaults to report
// something exactly when `cut` is set. The cases marked false check that widgets which fit raise
// no report.
TEST(LayoutCheck, FindsEachKindOfCutOffTextOverlapAndScrollBar) {
    const QString longText = QStringLiteral("General-purpose output number one");
    struct Case {
        const char* what;
        // Builds the widget as a child of the given window and returns it, so the loop can put it
        // into the window's layout.
        std::function<QWidget*(QWidget&)> plant;
        bool cut;  // a fault is expected
    };
    // Lambdas that use longText capture it by reference; that is sound because longText outlives
    // every case and the loop that runs them.
    const Case cases[] = {
        {"a button that fits", [](QWidget& w) { return new QPushButton("Set", &w); }, false},
        {"a clipped button",
         [&](QWidget& w) {
             auto* button = new QPushButton(longText, &w);
             // At 60 pixels the button is far narrower than the 33 characters of longText, so its
             // text is cut.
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
             // Without scroll buttons and with ElideRight set, the two long titles must share the
             // bar's 200 pixels, so Qt elides them instead of offering arrows.
             tabs->setUsesScrollButtons(false);
             tabs->setElideMode(Qt::ElideRight);
             // addTab takes ownership of each page, so the pages need no parent of their own.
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
             // The 40-pixel column cuts the header label while the cell stays empty, so only the
             // header section can give rise to the fault.
             table->setColumnWidth(0, 40);
             table->setFixedSize(200, 100);
             return table;
         },
         true},
        {"a table whose cells fit",
         [](QWidget& w) {
             auto* table = new QTableWidget(1, 1, &w);
             // At the default column width, the short name fits its cell; this case must stay free
             // of faults.
             table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("MAIN")));
             table->setFixedSize(200, 100);
             return table;
         },
         false},
        {"a cut cell",
         [&](QWidget& w) {
             auto* table = new QTableWidget(1, 1, &w);
             table->setItem(0, 0, new QTableWidgetItem(longText));
             // The cell text, longText, is wider than its 60-pixel column, so the cut is inside
             // the cell, not at a header.
             table->setColumnWidth(0, 60);
             table->setFixedSize(200, 100);
             return table;
         },
         true},
        {"a cut tree item",
         [&](QWidget& w) {
             QTreeWidget* tree = NameTree(w, longText, 200);
             // Interactive mode stops the column from following its contents, so the fixed 80
             // pixels set on the next line hold, and the long name is cut inside its own column.
             tree->header()->setSectionResizeMode(QHeaderView::Interactive);
             tree->setColumnWidth(0, 80);
             return tree;
         },
         true},
        {"a tree whose names fit its view",
         [](QWidget& w) { return NameTree(w, QStringLiteral("MAIN"), 200); }, false},
        // Its column holds the name whole, but the view shows the column
        // only in part: the name is cut by the view's edge, and a scroll
        // bar across shows the rest.
        {"a tree name wider than its view", [&](QWidget& w) { return NameTree(w, longText, 120); },
         true},
        {"overlapping labels",
         [](QWidget& w) {
             // The form has no layout, so the labels keep their geometries: Speed spans x 0 to 60
             // and Distance spans x 40 to 100, which makes the two sibling labels overlap by 20
             // pixels.
             auto* form = new QWidget(&w);
             form->setFixedSize(200, 40);
             (new QLabel(QStringLiteral("Speed"), form))->setGeometry(0, 0, 60, 20);
             (new QLabel(QStringLiteral("Distance"), form))->setGeometry(40, 0, 60, 20);
             return form;
         },
         true},
        {"a label over its own frame",
         [](QWidget& w) {
             auto* form = new QWidget(&w);
             form->setFixedSize(200, 40);
             // The frame is a sibling whose box, 0,0 to 120,40, contains the label at 10,10 to
             // 70,30. Text that lies inside a frame's box is not counted as an overlap, so this
             // case expects no fault.
             auto* frame = new QFrame(form);
             frame->setFrameShape(QFrame::Box);
             frame->setGeometry(0, 0, 120, 40);
             (new QLabel(QStringLiteral("Speed"), form))->setGeometry(10, 10, 60, 20);
             return form;
         },
         false},
        {"a scroll bar at the size it opens at",
         [](QWidget& w) {
             // A resizable scroll area cannot shrink its page below the page's 400 by 300 minimum,
             // so a 150 by 100 area opens with both scroll bars showing; that counts as a fault.
             auto* area = new QScrollArea(&w);
             auto* page = new QWidget;
             page->setMinimumSize(400, 300);
             area->setWidget(page);
             area->setWidgetResizable(true);
             area->setFixedSize(150, 100);
             return area;
         },
         true},
        {"a page that fits its scroll area",
         [](QWidget& w) {
             // A 100 by 50 page fits the 150 by 100 area, so no scroll bar appears.
             auto* area = new QScrollArea(&w);
             auto* page = new QWidget;
             page->setMinimumSize(100, 50);
             area->setWidget(page);
             area->setWidgetResizable(true);
             area->setFixedSize(150, 100);
             return area;
         },
         false},
        {"a cut group box title",
         [&](QWidget& w) {
             auto* box = new QGroupBox(longText, &w);
             box->setFixedWidth(80);
             return box;
         },
         true},
        {"a cut spin box",
         [](QWidget& w) {
             auto* spin = new QSpinBox(&w);
             // The range is raised before setValue because QSpinBox clamps a value to its range.
             // With the suffix, the text reads "12345 pulses per second", which a 60-pixel box
             // cannot show whole.
             spin->setRange(0, 100000);
             spin->setValue(12345);
             spin->setSuffix(QStringLiteral(" pulses per second"));
             spin->setFixedWidth(60);
             return spin;
         },
         true},
        {"a word wider than its word-wrapped label",
         [](QWidget& w) {
             // Word wrap breaks lines only at spaces, so the one long word is wider than 90 pixels
             // and sticks out while the rest of the text wraps. The 200-pixel height rules out a
             // cut at the bottom.
             auto* label =
                 new QLabel(QStringLiteral("Press Set to apply the InchingDistanceValue"), &w);
             label->setWordWrap(true);
             label->setFixedSize(90, 200);
             return label;
         },
         true},
        {"a cut dock title",
         [&](QWidget& w) {
             // The dock gets a small content widget so that only its title, squeezed into 90
             // pixels, is too narrow.
             auto* dock = new QDockWidget(longText, &w);
             dock->setWidget(new QLabel(QStringLiteral("x")));
             dock->setFixedWidth(90);
             return dock;
         },
         true},
        {"a child outside its parent",
         [](QWidget& w) {
             // The inner widget has no layout, so the child keeps x 30 to 70 and reaches 20 pixels
             // past the parent's right edge at 50.
             auto* inner = new QWidget(&w);
             inner->setFixedSize(50, 30);
             auto* child = new QWidget(inner);
             child->setGeometry(30, 0, 40, 20);
             return inner;
         },
         true},
    };
    // Each case gets a fresh window on the stack; it is destroyed at the end of the iteration, and
    // the planted widget with it.
    for (const Case& c : cases) {
        // All cases share one EXPECT, so the trace tags each failure with the name of the case
        // that caused it.
        SCOPED_TRACE(c.what);
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(c.plant(window));
        // The stretch takes the spare width, so the planted widget is not widened over the window;
        // that would hide the cut the case builds.
        layout->addStretch();
        window.resize(600, 200);
        window.show();
        // The check runs only after the window is exposed, so the geometries it reads are the ones
        // laid out on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QStringList faults = LayoutFaults(&window);
        // Compares whether any fault was found with the case's flag, and prints the faults when
        // the two disagree.
        EXPECT_EQ(!faults.isEmpty(), c.cut) << faults.join(u'\n').toStdString();
    }
}

TEST(LayoutCheck, AWindowLargerThanItsScreenIsAFault) {
    QWidget window;
    // availableGeometry leaves out areas the desktop reserves, such as task bars; 100 pixels over
    // that width means the window cannot fit.
    const QRect screen = window.screen()->availableGeometry();
    window.resize(screen.width() + 100, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Exactly one "outside the screen" fault is expected, not one per child.
    EXPECT_EQ(LayoutFaults(&window).filter(QStringLiteral("outside the screen")).size(), 1)
        << LayoutFaults(&window).join(u'\n').toStdString();
    window.resize(screen.width() / 2, screen.height() / 2);
    // At half the available size and 10 pixels inside its top left corner, the window fits.
    // WaitUntil is needed because the resize and the move reach the window system after a delay.
    window.move(screen.topLeft() + QPoint(10, 10));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return LayoutFaults(&window).isEmpty(); }))
        << LayoutFaults(&window).join(u'\n').toStdString();
}

// A dialog that fits this large screen but would not fit a laptop's.
TEST(LayoutCheck, ADialogLargerThanALaptopsScreenIsAFault) {
    QDialog dialog;
    // A height of 760 must be reported but 700 must not, so the check's laptop limit lies
    // somewhere between the two.
    dialog.resize(900, 760);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(LayoutFaults(&dialog).filter(QStringLiteral("larger than a laptop's screen")).size(),
              1)
        << LayoutFaults(&dialog).join(u'\n').toStdString();
    dialog.resize(900, 700);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return LayoutFaults(&dialog).isEmpty(); }))
        << LayoutFaults(&dialog).join(u'\n').toStdString();
}

TEST(LayoutCheck, ADockBehindAnotherTabIsNotSeenUntilItsTabIsChosen) {
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    // Only the dock behind holds the clipped button; the dock in front fits.
    auto* front = new QDockWidget(QStringLiteral("Front"), &window);
    front->setWidget(new QLabel(QStringLiteral("Fits")));
    auto* behind = new QDockWidget(QStringLiteral("Behind"), &window);
    auto* clipped = new QPushButton(QStringLiteral("General-purpose output number one"));
    clipped->setFixedWidth(60);
    behind->setWidget(clipped);
    window.addDockWidget(Qt::BottomDockWidgetArea, front);
    // Tabifying puts both docks in one tab group, where only the raised one is laid out inside the
    // window.
    window.tabifyDockWidget(front, behind);
    front->raise();
    window.resize(600, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The check must not run until the dock behind has been moved out of the window's rect, which
    // is how a hidden tab ends up. Only then is the empty result meaningful.
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return !window.rect().intersects(behind->geometry()); }));
    EXPECT_EQ(LayoutFaults(&window), QStringList{});

    // Raising the dock behind brings the clipped button on screen, so it now gives exactly one
    // fault that names its text.
    behind->raise();
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return window.rect().intersects(behind->geometry()); }));
    EXPECT_EQ(LayoutFaults(&window).filter(QStringLiteral("General-purpose")).size(), 1)
        << LayoutFaults(&window).join(u'\n').toStdString();
}

TEST(BoxWatcher, AnswersAnnouncedBoxesByClicksAndFailsOnOthers) {
    testsupport::BoxWatcher boxes;
    // Answer announces a box by a part of its text and the button to click; exec returns No
    // because the watcher clicked No.
    boxes.Answer(QStringLiteral("Save the changes"), QMessageBox::No);
    QMessageBox question(QMessageBox::Question, QStringLiteral("Armdeck"),
                         QStringLiteral("Save the changes of Line1?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(question.exec(), QMessageBox::No);
    ASSERT_EQ(boxes.All().size(), 1u);
    EXPECT_EQ(boxes.All()[0].answered, QStringLiteral("No"));
    // The record keeps every button the box offered, three here, beside the one clicked.
    EXPECT_EQ(boxes.All()[0].buttons.size(), 3);

    // A box nobody announced fails the journey and is closed.
    QMessageBox surprise(QMessageBox::Critical, QStringLiteral("Armdeck"),
                         QStringLiteral("Connection Error."), QMessageBox::Ok);
    // The watcher closes an unannounced box and raises a failure that contains "unexpected box".
    // It records the text all the same, as the check after this line shows.
    EXPECT_NONFATAL_FAILURE(surprise.exec(), "unexpected box");
    EXPECT_FALSE(surprise.isVisible());
    // A pending answer is checked when its watcher is destroyed, so the braces below end `unused`
    // inside the macro, which then catches the "no box appeared" failure.
    EXPECT_EQ(boxes.Texts().last(), QStringLiteral("Connection Error."));

    // An announced box that never came fails too.
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::BoxWatcher unused;
            unused.Answer(QStringLiteral("Delete?"), QMessageBox::Yes);
        },
        "no box appeared");
}

// A second box that shows while the first is being brought to the front
// keeps the first one's answer on record.
TEST(BoxWatcher, ABoxShownWhileAnotherIsActivatedKeepsBothAnswers) {
    testsupport::BoxWatcher boxes;
    boxes.Answer(QStringLiteral("First"), QMessageBox::Ok);
    boxes.Answer(QStringLiteral("Second"), QMessageBox::Ok);
    QWidget elsewhere;
    elsewhere.show();
    QMessageBox first(QMessageBox::Information, QStringLiteral("Armdeck"),
                      QStringLiteral("First box"), QMessageBox::Ok);
    QMessageBox second(QMessageBox::Information, QStringLiteral("Armdeck"),
                       QStringLiteral("Second box"), QMessageBox::Ok);
    // The second box is modeless, so showing it from inside the event filter does not start a
    // nested modal loop.
    second.setModal(false);
    // The first activation goes elsewhere, so the watcher brings the box to
    // the front itself; the second box shows while it does.
    class OnActivation : public QObject {
    public:
        OnActivation(QWidget& elsewhere, QWidget& second)
            : m_elsewhere(elsewhere), m_second(second) {}
        // The first activation is sent elsewhere, so the box is not in front and the watcher has
        // to raise it itself. On the second activation, the other box shows while that is going
        // on. Returning false lets each activation reach the box.
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() != QEvent::WindowActivate)
                return false;
            if (++m_activations == 1)
                m_elsewhere.activateWindow();
            else if (m_activations == 2)
                m_second.show();
            return false;
        }

    private:
        QWidget& m_elsewhere;
        QWidget& m_second;
        int m_activations = 0;
    };
    OnActivation onActivation(elsewhere, second);
    // The filter goes on the first box only, so only its activations are counted.
    first.installEventFilter(&onActivation);
    EXPECT_EQ(first.exec(), QMessageBox::Ok);
    // The watcher answers the second box after a delay, so the test waits for it to close before
    // it reads the two records.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !second.isVisible(); }));
    ASSERT_EQ(boxes.All().size(), 2u);
    EXPECT_EQ(boxes.All()[0].answered, QStringLiteral("OK"));
    EXPECT_EQ(boxes.All()[1].answered, QStringLiteral("OK"));
}

// The hands: input goes where the window system sends it.
TEST(Hands, AClickLandsOnWhatIsUnderThePointer) {
    QWidget window;
    auto* covered = new QPushButton(QStringLiteral("Set"), &window);
    covered->setGeometry(10, 10, 80, 30);
    auto* free = new QPushButton(QStringLiteral("Reload"), &window);
    free->setGeometry(10, 60, 80, 30);
    // A sibling raised over the first button.
    auto* cover = new QLabel(QStringLiteral("cover"), &window);
    cover->setAutoFillBackground(true);
    cover->setGeometry(0, 0, 100, 45);
    // The label covers 0 to 100 by 0 to 45, which holds the whole of the covered button at 10 to
    // 90 by 10 to 40. Raising it puts it on top of that button.
    cover->raise();
    window.resize(200, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Clicks on the covered button add 1 and clicks on the free one add 10, so the sum shows which
    // button was hit.
    int clicks = 0;
    QObject::connect(covered, &QPushButton::clicked, [&] { ++clicks; });
    QObject::connect(free, &QPushButton::clicked, [&] { clicks += 10; });

    // Click sees that the pointer would land on the cover, raises a failure that contains "lands
    // on", and delivers no click to the covered button.
    EXPECT_NONFATAL_FAILURE(testsupport::Click(covered), "lands on");
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(testsupport::Click(free));
    EXPECT_EQ(clicks, 10);
}

// A button shown again in place of another is aimed at where the window
// draws it once its layout is done, not where it stood before.
TEST(Hands, AButtonShownAgainIsClickedWhereItIsDrawn) {
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    row->addStretch();
    auto* trace = new QPushButton(QStringLiteral("Trace to the point chosen above"), &window);
    auto* stop = new QPushButton(QStringLiteral("Stop"), &window);
    row->addWidget(trace);
    row->addWidget(stop);
    // Stop starts hidden; because of the stretch, Trace sits at the right end of the row.
    stop->hide();
    window.resize(500, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Stop takes the place of Trace, and Trace comes back, narrower, in
    // its place: the layout is still to be redone.
    trace->hide();
    stop->show();
    // The test waits until Stop is laid out at the right, where Trace stood, before it swaps the
    // buttons back.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return stop->geometry().right() > 400; }));
    // Shorter text makes Trace narrower, so once the layout runs again its left edge moves right;
    // the place where it stood before may no longer be part of it.
    trace->setText(QStringLiteral("Trace"));
    trace->show();
    stop->hide();
    int clicks = 0;
    QObject::connect(trace, &QPushButton::clicked, [&] { ++clicks; });
    EXPECT_TRUE(testsupport::Click(trace));
    EXPECT_EQ(clicks, 1);
}

TEST(Hands, AWindowAModalDialogBlocksTakesNoClickAndDoesNotClose) {
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Set"), &window);
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });

    QDialog dialog(&window);
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The modal dialog blocks its parent window, so clicks meant for the window are dropped and
    // closing it is refused.
    EXPECT_TRUE(testsupport::BlockedByModal(&window));
    testsupport::Click(button);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(testsupport::CloseWindow(&window));
    EXPECT_TRUE(window.isVisible());

    // Once the dialog closes, the same click and the same close both take effect.
    dialog.close();
    EXPECT_TRUE(testsupport::Click(button));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(testsupport::CloseWindow(&window));
    EXPECT_FALSE(window.isVisible());
}

TEST(Hands, AnItemUnderACollapsedBranchIsReachedByClickingTheArrow) {
    QTreeWidget tree;
    auto* branch = new QTreeWidgetItem(&tree, {QStringLiteral("Coordinate system")});
    auto* leaf = new QTreeWidgetItem(branch, {QStringLiteral("Point")});
    tree.resize(300, 200);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    const QModelIndex item = testsupport::FindItem(&tree, QStringLiteral("Point"));
    ASSERT_TRUE(item.isValid());

    // The item under the collapsed branch has no place on screen, so Click fails with "collapsed
    // branch" and neither expands the branch nor selects the item.
    EXPECT_NONFATAL_FAILURE(testsupport::Click(&tree, item), "collapsed branch");
    EXPECT_FALSE(branch->isExpanded());
    EXPECT_FALSE(leaf->isSelected());

    // ShowItem expands the branch, as a click on its arrow would, so the item can then be clicked.
    EXPECT_TRUE(testsupport::ShowItem(&tree, item));
    EXPECT_TRUE(branch->isExpanded());
    EXPECT_TRUE(testsupport::Click(&tree, item));
    EXPECT_TRUE(leaf->isSelected());
}

TEST(Hands, KeysGoToTheFocusWidgetOnly) {
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(testsupport::Click(first));
    ASSERT_TRUE(first->hasFocus());

    // Typing aimed at a widget without focus fails and types nothing, neither into the widget
    // named nor into the one that has focus.
    EXPECT_NONFATAL_FAILURE(testsupport::Type(QStringLiteral("15"), second), "the focus is on");
    EXPECT_EQ(second->text(), QString());
    EXPECT_EQ(first->text(), QString());
    EXPECT_TRUE(testsupport::Type(QStringLiteral("15"), first));
    EXPECT_EQ(first->text(), QStringLiteral("15"));
    ASSERT_TRUE(testsupport::Click(second));
    // Type without a target sends the keys to whichever widget has focus, here the second edit
    // after the click.
    EXPECT_TRUE(testsupport::Type(QStringLiteral("7")));
    EXPECT_EQ(second->text(), QStringLiteral("7"));
}

TEST(BoxWatcher, AModelessBoxNobodyAnnouncedFailsTheJourney) {
    testsupport::BoxWatcher boxes;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Armdeck"),
                    QStringLiteral("The file could not be saved."), QMessageBox::Ok);
    // A modeless box does not block in exec, so the test shows it and waits up to 2000 ms for the
    // watcher to close it.
    box.setModal(false);
    EXPECT_NONFATAL_FAILURE(
        {
            box.show();
            testsupport::WaitUntil([&] { return !box.isVisible(); }, 2000);
        },
        "unexpected box");
    // The box's text is kept on record even though the box failed the journey.
    EXPECT_EQ(boxes.Texts(), QStringList{"The file could not be saved."});
}

TEST(Journey, TheMenusMustShowTheJourneysLanguage) {
    // With one menu titled "&File", the bar counts as English only.
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    EXPECT_TRUE(testsupport::ShowsLanguage(&window, testsupport::kEnglish));
    EXPECT_FALSE(testsupport::ShowsLanguage(&window, testsupport::kJapanese));
    EXPECT_FALSE(testsupport::ShowsLanguage(&window, testsupport::kChinese));
    // Adding a second menu title with these escaped characters makes the check accept Japanese but
    // still not Chinese.
    window.menuBar()->addMenu(QString::fromUtf16(u"\u30d5\u30a1\u30a4\u30eb(&F)"));
    EXPECT_TRUE(testsupport::ShowsLanguage(&window, testsupport::kJapanese));
    EXPECT_FALSE(testsupport::ShowsLanguage(&window, testsupport::kChinese));
}

// A tool dialog left open beside the program's window fails the journey
// unless the journey looked for it (or announced it).
TEST(Journey, AToolDialogTheJourneyNeverLookedForFailsIt) {
    // The loop runs the same journey twice, once with the dialog looked for and once without.
    for (const bool lookedFor : {false, true}) {
        SCOPED_TRACE(lookedFor ? "looked for" : "never looked for");
        // The journey is held in an optional so that it can be destroyed inside the failure macro;
        // the check for leftover windows runs at that point.
        std::optional<testsupport::Journey> journey(std::in_place);
        ASSERT_TRUE(journey->Start());
        auto* tool = new QDialog(journey->ProjectWindow());
        tool->setObjectName(QStringLiteral("toolDialog"));
        // The tool dialog is parented to the project window and deletes itself once closed.
        tool->setAttribute(Qt::WA_DeleteOnClose);
        tool->show();
        if (lookedFor) {
            EXPECT_EQ(testsupport::WaitForWindow(QStringLiteral("toolDialog")), tool);
            // WaitForWindow found the dialog by its object name, so ending the journey raises no
            // failure.
            journey.reset();
        } else {
            EXPECT_NONFATAL_FAILURE(journey.reset(), "neither announced nor looked for");
        }
    }
}

// A Japanese run whose language library does not load shows its menus in
// English: its start fails, instead of the journey passing in English.
TEST(Journey, AJapaneseRunWhoseLanguageLibraryDoesNotLoadFails) {
    // An empty folder serves as the program folder, so the language library cannot be loaded there
    // and the Japanese run shows English menus.
    testsupport::TempDir noLibraries;
    std::optional<testsupport::Journey> journey(std::in_place, testsupport::kJapanese);
    journey->SetProgramFolder(noLibraries.path());
    // `started` begins true, so the EXPECT_FALSE below can only pass if Start ran and returned
    // false.
    bool started = true;
    EXPECT_NONFATAL_FAILURE(started = journey->Start(), "menus are not in language 1");
    EXPECT_FALSE(started);
    journey.reset();
}

// The fake controller of a journey is strict: a line no step scripted
// fails the journey with the line, and every empty line is refused.
TEST(Journey, ALineNoStepScriptedFailsTheJourneyAndEveryEmptyLineIsRefused) {
    // The fake controller is built from the journey, which is destroyed inside the failure macro
    // at the end of this test; the optional allows that.
    std::optional<testsupport::Journey> journey(std::in_place);
    testsupport::FakeController& fake = journey->AddEthernetController(QStringLiteral("Line1"));
    ASSERT_TRUE(journey->Start());
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, fake.port());
    ASSERT_TRUE(peer.waitForConnected(5000));
    // The peer sends two empty lines and one command that no step scripted, three lines in all,
    // each ending in CR LF.
    peer.write("\r\n\r\n@SERVO ON\r\n");
    ASSERT_TRUE(fake.WaitForLines(3));
    QByteArray replies;
    // Replies arrive in pieces, so the loop reads in 50 ms slices until both refusals are in.
    testsupport::WaitUntil([&] {
        peer.waitForReadyRead(50);
        replies += peer.readAll();
        return replies.count("NG=0.1\r") >= 2;
    });
    // Each empty line is refused with NG=0.1 and nothing is answered with OK. The unscripted
    // command is reported by its text only when the journey ends.
    EXPECT_EQ(replies.count("NG=0.1\r"), 2) << replies.toStdString();
    EXPECT_FALSE(replies.contains("OK"));
    EXPECT_NONFATAL_FAILURE(journey.reset(), "@SERVO ON");
}

// The program closes at the journey's end as the user closes it: a box
// that asks then fails the journey unless the journey announced it.
TEST(Journey, ABoxAtCloseFailsTheJourneyUnlessAnnounced) {
    class AskOnClose : public QObject {
    public:
        bool eventFilter(QObject*, QEvent* event) override {
            // On a Close event the filter opens a question box, then returns false so that closing
            // goes ahead.
            if (event->type() == QEvent::Close)
                QMessageBox::question(nullptr, QStringLiteral("Armdeck"),
                                      QStringLiteral("Save the changes?"));
            return false;
        }
    };
    // `ask` is declared before both journeys and so outlives them; its filter is still valid when
    // each journey closes the program.
    AskOnClose ask;
    {
        std::optional<testsupport::Journey> journey(std::in_place);
        ASSERT_TRUE(journey->Start());
        journey->ProjectWindow()->installEventFilter(&ask);
        // The first journey never announced the question, so ending it fails with "unexpected
        // box".
        EXPECT_NONFATAL_FAILURE(journey.reset(), "unexpected box");
    }
    testsupport::Journey journey;
    ASSERT_TRUE(journey.Start());
    journey.ProjectWindow()->installEventFilter(&ask);
    // ExpectAtClose announces the question, so when this journey goes out of scope at the end of
    // the test, the box is answered No and nothing fails.
    journey.ExpectAtClose(QStringLiteral("Save the changes?"), QMessageBox::No);
}

}  // namespace
