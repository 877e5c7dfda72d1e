/*
 * Checks the application's icons. Every SVG under the :/icons resource must draw at each size in
 * kAppIconSizes, and the names the program uses must exist. Missing names fall back as expected,
 * and the icon table fills only its known entries. The project tree's rows and the main frame's
 * toolbar buttons must take their images from these icons. Draws, which asks for a pixmap of a
 * given size and looks for any pixel that is not fully transparent, underlies most of the checks.
 */
#include "gui/common/appicons.h"
#include "gui/app/producerframe.h"
#include "gui/app/producerview.h"
#include "gui/common/commandtable.h"
#include "gui/common/file/projectinifile.h"
#include "gui/common/tree/producertreectrl.h"
#include "gui/common/tree/projecttreemodel.h"
#include "tests/gui/harness/modal.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QToolBar>

namespace gui::common {
namespace {

// Whether `icon` draws something at size x size: a pixmap of that size with
// at least one visible pixel.
::testing::AssertionResult Draws(const QIcon& icon, int size) {
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    // QIcon::pixmap may return a smaller pixmap than requested, so the size is checked before the
    // pixels.
    if (image.size() != QSize(size, size))
        return ::testing::AssertionFailure()
               << "pixmap of " << image.width() << "x" << image.height() << " at " << size;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure() << "nothing drawn at " << size;
}

TEST(AppIcons, EveryOwnIconDrawsAtEachSize) {
    const QStringList files = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")});
    // An empty resource listing would make the loop below pass vacuously.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QIcon icon(QStringLiteral(":/icons/") + file);
        for (int size : kAppIconSizes)
            EXPECT_TRUE(Draws(icon, size));
    }
}

TEST(AppIcons, NamesTheProgramUsesExist) {
    const char* names[] = {"armdeck",
                           "connect",
                           "file-new",
                           "file-open",
                           "folder",
                           "project",
                           "connect-new",
                           "controller",
                           "controller-connected",
                           "controller-window-open",
                           "controller-disconnected",
                           "datafile-open",
                           "datafile-closed"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(OwnIcon(name).isNull());
    }
}

TEST(AppIcons, MissingOwnIconFallsBackToTheLastResort) {
    EXPECT_TRUE(OwnIcon("no-such-icon").isNull());
    QPixmap red(16, 16);
    red.fill(Qt::red);
    const QIcon lastResort(red);
    // An equal cacheKey shows that the very last-resort icon was returned.
    EXPECT_EQ(ThemedIcon(nullptr, "no-such-icon", lastResort).cacheKey(), lastResort.cacheKey());
    EXPECT_TRUE(ThemedIcon("no-such-theme-icon", "no-such-icon").isNull());
    // A theme icon that is missing falls back to the own icon of that name; when neither exists,
    // the result is null.
    EXPECT_FALSE(ThemedIcon("no-such-theme-icon", "folder").isNull());
}

TEST(AppIcons, TableHoldsTheKnownEntriesAndLeavesTheRestEmpty) {
    LoadAppIcons();
    for (int index : {icon::kConnect, icon::kNewFile, icon::kOpenFile}) {
        SCOPED_TRACE(index);
        for (int size : kAppIconSizes)
            EXPECT_TRUE(Draws(AppIcon(index), size));
    }
    // Only the three known entries are filled; other indices, and indices out of range on either
    // side, give a null icon.
    EXPECT_TRUE(AppIcon(3).isNull());
    EXPECT_TRUE(AppIcon(kAppIconCount - 1).isNull());
    EXPECT_TRUE(AppIcon(-1).isNull());
    EXPECT_TRUE(AppIcon(kAppIconCount).isNull());

    // A second load keeps the icons the consumers already hold.
    const qint64 connect = AppIcon(icon::kConnect).cacheKey();
    LoadAppIcons();
    EXPECT_EQ(AppIcon(icon::kConnect).cacheKey(), connect);
}

TEST(AppIcons, ProjectTreeRowsShowTheirImages) {
    testgui::ScopedUiServices ui;
    file::CProjectIniFile project;
    tree::CProducerTreeCtrl tree(nullptr, &project);
    auto& model = tree.Model();
    // One controller target and one file target, each added to its own group.
    model.InsertTargetItem(model.ControllerGroup(), false, testsupport::FakeDocument::Create());
    model.InsertTargetItem(
        model.FileGroup(), false,
        testsupport::FakeDocument::Create(core::kZanController, core::kConnectionFile));
    int rows = 0;
    model.Walk([&](tree::TreeItem* item) {
        SCOPED_TRACE(item->text.toStdString());
        EXPECT_TRUE(Draws(tree.ItemImage(item), 16));
        EXPECT_TRUE(Draws(tree.ItemImage(item, true), 16));
        ++rows;
        return true;
    });
    EXPECT_GE(rows, 8);  // root, two groups, three fixed items, two targets
}

class ToolBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The project file is a singleton, so its targets are cleared before and after each test;
        // a frame then never starts with targets left over from an earlier test.
        file::CProjectIniFile::GetInstance().ClearTargets();
        frame = std::make_unique<app::CProducerFrame>(false);
    }
    void TearDown() override {
        frame.reset();
        file::CProjectIniFile::GetInstance().ClearTargets();
    }

    testgui::ScopedUiServices ui;
    std::unique_ptr<app::CProducerFrame> frame;
};

TEST_F(ToolBarTest, RebuildSetsTheButtonImagesFromTheIconTable) {
    frame->RebuildToolBar();
    const struct {
        int command;
        int icon;
    } buttons[] = {{app::cmd::kConnectToggle, icon::kConnect},
                   {app::cmd::kNewFile, icon::kNewFile},
                   {app::cmd::kOpenFile, icon::kOpenFile}};
    const QList<QAction*> actions = frame->ToolBar()->actions();
    // The toolbar holds exactly the three buttons, in this order. Each button is the command
    // table's action and carries the table's icon.
    ASSERT_EQ(actions.size(), std::size(buttons));
    for (size_t i = 0; i < std::size(buttons); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actions[i], frame->Commands().Action(buttons[i].command));
        EXPECT_EQ(actions[i]->icon().cacheKey(), AppIcon(buttons[i].icon).cacheKey());
    }
    EXPECT_FALSE(frame->windowIcon().isNull());
}

}  // namespace
}  // namespace gui::common
