// Printing a grid as the user does: the points in use and a parameter
// window shown in Print Preview, paged through with the preview's tool bar,
// each page read as it is painted there (the title and the date at the top,
// the rows, "- n -" at the bottom); the print commands greyed for a grid of
// fewer than two rows; the print dialog writing a PDF file; and the preview
// whole in every language.

#include "tests/journeys/gridsteps.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeyprogram.h"
#include "tests/support/tempdir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace gridsteps;
namespace caption = gui::common::frame::caption;
namespace cmd = gui::common::frame::cmd;

// ---- reading what a page of the preview paints

// A page as the preview shows it: its texts line by line from the top,
// each line's texts from the left joined by " | ".
using Page = QStringList;

Page Lines(QList<testsupport::program::PrintedText> texts) {
    std::stable_sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
        return a.at.y() < b.at.y() - 0.5 ||
               (std::abs(a.at.y() - b.at.y()) <= 0.5 && a.at.x() < b.at.x());
    });
    Page lines;
    double y = 0;
    QStringList line;
    for (const auto& text : texts) {
        if (text.text.trimmed().isEmpty())
            continue;
        if (!line.isEmpty() && std::abs(text.at.y() - y) > 0.5) {
            lines << line.join(QStringLiteral(" | "));
            line.clear();
        }
        y = text.at.y();
        line << text.text;
    }
    if (!line.isEmpty())
        lines << line.join(QStringLiteral(" | "));
    return lines;
}

// A tool button of the preview's tool bar, by its action's text.
QToolButton* PreviewTool(QDialog& dialog, const char* text) {
    const QString shown = QCoreApplication::translate("QPrintPreviewDialog", text);
    for (QToolBar* bar : dialog.findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (action->text() == shown)
                return qobject_cast<QToolButton*>(bar->widgetForAction(action));
        }
    }
    return nullptr;
}

struct Preview {
    int pageCount = 0;
    std::vector<Page> pages;  // as paged through, from the first
    QStringList faults{QStringLiteral("<not driven>")};
};

// Print Preview from the File menu: the whole page in sight ("Fit page"),
// then every page read as the preview's "Next page" brings it; closed with
// Escape.
Preview PrintPreview(Journey& journey, CZanTargetFrame* window) {
    Preview seen;
    journey.Boxes().Drive(
        QCoreApplication::translate("QPrintPreviewDialog", "Print Preview"), [&](QDialog& dialog) {
            seen.faults = testsupport::LayoutFaults(&dialog);
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            QToolButton* fit = PreviewTool(dialog, "Fit page");
            QToolButton* next = PreviewTool(dialog, "Next page");
            if (preview && fit && next && testsupport::Click(fit)) {
                seen.pageCount = preview->pageCount();
                const auto pages = testsupport::program::PreviewPages(preview);
                for (int page = 1; page <= seen.pageCount && page <= pages.size(); ++page) {
                    // The page is the one in sight.
                    if (page > 1 && !testsupport::Click(next))
                        break;
                    if (!testsupport::WaitUntil([&] {
                            return preview->currentPage() == page &&
                                   testsupport::program::PageInView(preview) == page;
                        }))
                        break;
                    seen.pages.push_back(Lines(pages[page - 1]));
                }
            }
            testsupport::Key(Qt::Key_Escape, Qt::NoModifier, &dialog);
        });
    EXPECT_TRUE(Journey::ChooseMenu(window, window->Commands().Action(cmd::kPrintPreview)));
    EXPECT_EQ(journey.Boxes().Pending(), 0);
    return seen;
}

// A row of the grid as the screen shows it: its label, then the texts of
// its shown cells that are not empty, " | " between.
QString RowOnScreen(const GridTable* table, int row) {
    QStringList texts{table->model()->headerData(row, Qt::Vertical).toString()};
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        const QString text = Cell(table, row, column);
        if (!table->isColumnHidden(column) && !text.isEmpty())
            texts << text;
    }
    return texts.join(QStringLiteral(" | "));
}

QString ColumnsOnScreen(const GridTable* table) {
    QStringList names;
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        if (!table->isColumnHidden(column))
            names << table->model()->headerData(column, Qt::Horizontal).toString();
    }
    return names.join(QStringLiteral(" | "));
}

QString Today() {
    return QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
}

// Points in use P1, P3, ... in pulses, `count` of them, with a name each.
void ExpectPointsInUse(FakeController& fake, int count) {
    QByteArray names = "BEGIN\r";
    QByteArray points = "BEGIN\r";
    for (int i = 0; i < count; ++i) {
        const QByteArray number = QByteArray::number(2 * i + 1);
        names += "PN" + number + "=N" + number + "\r";
        points += "P" + number + "=" + number + " 20 30 40 50 60\r";
    }
    fake.Expect("@!READ PNM", names + "\rEND\r");
    fake.Expect("@!READ PNT", points + "\rEND\r");
    fake.Expect("@!READ PCM", "BEGIN\r\rEND\r");
}

// The point window of Line1 showing only its points in use: "Hide Unused
// Points." clicked.
GridTable* OpenPointsInUse(Line1& line, int count) {
    ExpectPointsInUse(*line.fake, count);
    GridTable* table = testsupport::OpenGrid(line.window, caption::kPoint);
    if (!table)
        return nullptr;
    auto* hide =
        testsupport::Find<QCheckBox>(DataWindow(table), QStringLiteral("hideUnusedPoints"));
    if (!hide)
        return nullptr;
    testsupport::ClickBox(hide);
    return testsupport::WaitUntil([&] { return table->model()->rowCount() == count; }) ? table
                                                                                       : nullptr;
}

// The File menu opened by a click on its title: whether Print, Print
// direct and Print Preview show enabled there; closed again with Escape.
std::vector<bool> PrintCommandsShown(CZanTargetFrame* window) {
    const QAction* print = window->Commands().Action(cmd::kPrint);
    std::vector<bool> shown;
    QMenuBar* bar = window->menuBar();
    for (QAction* top : bar->actions()) {
        if (!top->menu() || !top->menu()->actions().contains(const_cast<QAction*>(print)))
            continue;
        testsupport::Click(bar, bar->actionGeometry(top).center());
        if (!testsupport::WaitUntil([] { return testsupport::OpenMenu() != nullptr; }))
            return shown;
        for (int id : {cmd::kPrint, cmd::kPrintDirect, cmd::kPrintPreview})
            shown.push_back(window->Commands().Action(id)->isEnabled());
        testsupport::Key(Qt::Key_Escape, Qt::NoModifier, testsupport::OpenMenu());
        testsupport::WaitUntil([] { return testsupport::OpenMenu() == nullptr; });
        testsupport::Key(Qt::Key_Escape);
    }
    return shown;
}

const QByteArray kControllerParameters = "'PRM(1)\r/PRMSKP/\rRC=1\r/SAFEMODE/\rRC=5\r\rEND\r";

// 150 points in use on pages of their own: each page has the print
// title and the date at its top and its number at its bottom, the column
// names, and rows as the screen shows them; no row is lost or printed
// twice, and every page but the last is full.
TEST(GridPrinting, PointsInUseArePagedThroughWithTitleDateAndNumber) {
    Line1 line;
    ASSERT_TRUE(line.Open());
    constexpr int kCount = 150;
    GridTable* table = OpenPointsInUse(line, kCount);
    ASSERT_TRUE(table);
    EXPECT_EQ(PrintCommandsShown(line.window), (std::vector<bool>{true, true, true}));

    const Preview preview = PrintPreview(line.journey, line.window);
    EXPECT_EQ(preview.faults, QStringList{});
    ASSERT_GE(preview.pageCount, 3);
    ASSERT_EQ(static_cast<int>(preview.pages.size()), preview.pageCount);

    const QString header =
        QStringLiteral("Line1 - %1 | %2").arg(DataWindow(table)->windowTitle(), Today());
    const QString columns = ColumnsOnScreen(table);
    QStringList printed;
    std::vector<int> rowsOfPage;
    for (int page = 0; page < preview.pageCount; ++page) {
        SCOPED_TRACE(page + 1);
        const Page& lines = preview.pages[page];
        ASSERT_GE(lines.size(), 4) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.front(), header);
        EXPECT_EQ(lines[1], columns);
        EXPECT_EQ(lines.back(), QStringLiteral("- %1 -").arg(page + 1));
        printed << lines.mid(2, lines.size() - 3);
        rowsOfPage.push_back(static_cast<int>(lines.size()) - 3);
    }
    QStringList onScreen;
    for (int row = 0; row < kCount; ++row)
        onScreen << RowOnScreen(table, row);
    EXPECT_EQ(printed, onScreen);
    const int perPage = rowsOfPage.front();
    for (int page = 0; page + 1 < preview.pageCount; ++page)
        EXPECT_EQ(rowsOfPage[page], perPage) << "page " << page + 1 << " is full";
    EXPECT_EQ(preview.pageCount, (kCount + perPage - 1) / perPage);
    EXPECT_EQ(testsupport::MessageTexts(line.journey), QStringList{});
}

// A parameter window prints its parameters under "<controller> - Parameter
// - Controller" on one page.
TEST(GridPrinting, AParameterWindowPrintsItsParametersUnderItsTitle) {
    Line1 line;
    ASSERT_TRUE(line.Open());
    line.fake->Expect("@!READ PRM(1)", kControllerParameters);
    GridTable* table = OpenGridAt(line.window, {caption::kParameter, caption::kController});
    ASSERT_TRUE(table);
    ASSERT_EQ(table->model()->rowCount(), 2);
    EXPECT_EQ(DataWindow(table)->windowTitle(), "Parameter - Controller");

    const Preview preview = PrintPreview(line.journey, line.window);
    ASSERT_EQ(preview.pageCount, 1);
    ASSERT_EQ(preview.pages.size(), 1u);
    EXPECT_EQ(preview.pages[0],
              (QStringList{QStringLiteral("Line1 - Parameter - Controller | ") + Today(),
                           ColumnsOnScreen(table), RowOnScreen(table, 0), RowOnScreen(table, 1),
                           QStringLiteral("- 1 -")}));
    EXPECT_EQ(testsupport::MessageTexts(line.journey), QStringList{});
}

// The driver parameters of two robots, a tab each, print under the robot of
// the tab in front: "<controller> - Parameter - Driver - Robot <n>".
TEST(GridPrinting, ADriverWindowPrintsUnderTheRobotOfItsTab) {
    Line1 line;
    ASSERT_TRUE(line.Open());
    line.fake->Expect("@!READ PRM(4)",
                      "'PRM(4)\r/CURLMT/\rR1=50,60,70,80\rR2=1,2,3,4\r"
                      "/CURGAIN/\rR1=5,6,7,8\rR2=9,8,7,6\r\rEND\r");
    GridTable* table = OpenGridAt(line.window, {caption::kParameter, caption::kDriver});
    ASSERT_TRUE(table);
    auto* tabs = testsupport::Find<QTabBar>(DataWindow(table), QStringLiteral("robotTabs"));
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->count(), 2);

    for (int robot : {1, 2}) {
        SCOPED_TRACE(robot);
        if (robot == 2) {
            ASSERT_TRUE(testsupport::Click(tabs, tabs->tabRect(1).center()));
        }
        ASSERT_EQ(tabs->currentIndex(), robot - 1);
        const Preview preview = PrintPreview(line.journey, line.window);
        ASSERT_EQ(preview.pages.size(), 1u);
        ASSERT_GE(preview.pages[0].size(), 1);
        EXPECT_EQ(
            preview.pages[0].front(),
            QStringLiteral("Line1 - Parameter - Driver - Robot %1 | %2").arg(robot).arg(Today()));
        EXPECT_EQ(preview.pages[0].mid(1),
                  (QStringList{ColumnsOnScreen(table), RowOnScreen(table, 0), RowOnScreen(table, 1),
                               QStringLiteral("- 1 -")}));
    }
    EXPECT_EQ(testsupport::MessageTexts(line.journey), QStringList{});
}

// A grid of one row has nothing to print: Print, Print direct and Print
// Preview show greyed in the File menu, for one point in use and for a
// parameter window of one parameter.
TEST(GridPrinting, PrintIsGreyedForAGridOfOneRow) {
    Line1 line;
    ASSERT_TRUE(line.Open());
    GridTable* points = OpenPointsInUse(line, 1);
    ASSERT_TRUE(points);
    EXPECT_EQ(PrintCommandsShown(line.window), (std::vector<bool>{false, false, false}));

    line.fake->Expect("@!READ PRM(5)", "'PRM(5)\r/ERPORT/\rRC=12\r\rEND\r");
    GridTable* io = OpenGridAt(line.window, {caption::kParameter, caption::kIO});
    ASSERT_TRUE(io);
    ASSERT_EQ(io->model()->rowCount(), 1);
    EXPECT_EQ(PrintCommandsShown(line.window), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(testsupport::MessageTexts(line.journey), QStringList{});
}

// In the print dialog: the file printer chosen from the printer list (when
// it is not chosen yet), `path` typed over the output file, Print clicked.
bool ChoosePdfFile(QDialog& dialog, const QString& path) {
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    if (!printers || !file || !buttons)
        return false;
    const int entry =
        printers->findText(QCoreApplication::translate("QPrintDialog", "Print to File (PDF)"));
    if (entry < 0)
        return false;
    if (printers->currentIndex() != entry) {
        testsupport::Click(printers);
        QWidget* popup = nullptr;
        if (!testsupport::WaitUntil(
                [&] { return (popup = QApplication::activePopupWidget()) != nullptr; }))
            return false;
        auto* list = popup->findChild<QAbstractItemView*>();
        if (!list || !testsupport::Click(list, list->model()->index(entry, 0)) ||
            !testsupport::WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }))
            return false;
    }
    if (printers->currentIndex() != entry ||
        !testsupport::WaitUntil([&] { return file->isEnabled(); }) || !testsupport::Click(file))
        return false;
    // The field completes file names: what is typed goes on to it while
    // the completion list shows, and Escape closes the list.
    if (!testsupport::Key(Qt::Key_A, Qt::ControlModifier, file) || !testsupport::Type(path))
        return false;
    if (QApplication::activePopupWidget())
        testsupport::Key(Qt::Key_Escape);
    return testsupport::WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }) &&
           file->text() == path && testsupport::Click(buttons->button(QDialogButtonBox::Ok));
}

// File > Print: the print dialog's file printer chosen, a file name typed,
// Print clicked: a PDF of as many pages as the preview shows is written.
TEST(GridPrinting, ThePrintDialogWritesAPdfFile) {
    Line1 line;
    ASSERT_TRUE(line.Open());
    GridTable* table = OpenPointsInUse(line, 150);
    ASSERT_TRUE(table);
    const Preview preview = PrintPreview(line.journey, line.window);
    ASSERT_GE(preview.pageCount, 3);

    testsupport::TempDir dir;
    const QString path = dir.file(QStringLiteral("points.pdf"));
    QStringList faults{QStringLiteral("<not driven>")};
    line.journey.Boxes().Drive(QCoreApplication::translate("QPrintDialog", "Print"),
                               [&](QDialog& dialog) {
                                   faults = testsupport::LayoutFaults(&dialog);
                                   if (!ChoosePdfFile(dialog, path)) {
                                       ADD_FAILURE() << "the print dialog could not be driven";
                                       testsupport::Key(Qt::Key_Escape, Qt::NoModifier, &dialog);
                                   }
                               });
    ASSERT_TRUE(Journey::ChooseMenu(line.window, line.window->Commands().Action(cmd::kPrint)));
    ASSERT_EQ(line.journey.Boxes().Pending(), 0);
    EXPECT_EQ(faults, QStringList{});
    const QByteArray bytes = testsupport::FileBytes(path);
    EXPECT_TRUE(bytes.startsWith("%PDF")) << bytes.left(20).toStdString();
    EXPECT_EQ(
        bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "),
        preview.pageCount);
    EXPECT_EQ(testsupport::MessageTexts(line.journey), QStringList{});
}

// The preview of a parameter window whole in each language.
class GridPrintPreview : public ::testing::TestWithParam<int> {};

TEST_P(GridPrintPreview, ShowsWholeInTheLanguage) {
    Line1 line(GetParam());
    ASSERT_TRUE(line.Open());
    line.fake->Expect("@!READ PRM(1)", kControllerParameters);
    GridTable* table = OpenGridAt(line.window, {caption::kParameter, caption::kController});
    ASSERT_TRUE(table);
    const Preview preview = PrintPreview(line.journey, line.window);
    EXPECT_EQ(preview.faults, QStringList{});
    EXPECT_EQ(preview.pageCount, 1);
    EXPECT_EQ(testsupport::MessageTexts(line.journey), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Languages, GridPrintPreview, testsupport::AllLanguages(),
                         testsupport::LanguageName);

}  // namespace
