#pragma once

// Steps the transfer journeys share: the backup, restore and Data Transfer
// commands chosen by their keys, the transfer dialog driven as the user's
// hands, paths typed and taken with Return, rows of the check tree clicked,
// and what a controller received but for the monitor's polls. The
// controller's side of a backup of MAIN and the points, and the file it
// makes.

#include "gui/app/producerframe.h"
#include "gui/common/commandtable.h"
#include "gui/common/dlg/transfer/datatransferdlg.h"
#include "gui/common/dlg/transfer/datatransfertree.h"
#include "gui/common/frame/framecommands.h"
#include "gui/zan/frame/zantargetframe.h"
#include "tests/support/journey.h"
#include "tests/support/journeywindows.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

#include <functional>

namespace transfersteps {

using gui::common::dlg::transfer::CDataTransferDlg;
using gui::common::dlg::transfer::CDataTransferTree;
using testsupport::FakeController;
using testsupport::FileBytes;
using testsupport::Journey;
using testsupport::MessageTexts;
using testsupport::WriteFileBytes;
namespace cmd = gui::common::frame::cmd;
namespace op = testsupport::operation;

inline constexpr const char* kDialog = "gui::common::dlg::transfer::CDataTransferDlg";
inline const QString kLine1 = QStringLiteral("Line1");
inline const QString kLine2 = QStringLiteral("Line2");
inline const QByteArray kMainProgram = "1,,,100,10,m,,MAIN\r";

using testsupport::Shown;

// Chooses a command of a window's menus by its access keys, and waits
// until every box the journey answers has shown.
inline ::testing::AssertionResult ChooseAndAnswer(Journey& journey, QMainWindow* window,
                                                  const gui::common::CommandTable& commands,
                                                  int command) {
    if (!Journey::ChooseMenu(window, commands.Action(command)))
        return ::testing::AssertionFailure() << "command " << command << " not chosen";
    if (!journey.Boxes().WaitAllAnswered())
        return ::testing::AssertionFailure() << journey.Boxes().Pending() << " answers not used";
    return ::testing::AssertionSuccess();
}

// A command of the controller window's menus.
inline ::testing::AssertionResult ChooseAndAnswer(Journey& journey, op::CZanTargetFrame* window,
                                                  int command) {
    return ChooseAndAnswer(journey, window, window->Commands(), command);
}

// A command of the project window's menus.
inline ::testing::AssertionResult ChooseInProjectWindow(Journey& journey, int command) {
    auto* project = qobject_cast<gui::app::CProducerFrame*>(journey.ProjectWindow());
    if (!project)
        return ::testing::AssertionFailure() << "no project window";
    return ChooseAndAnswer(journey, project, project->Commands(), command);
}

using testsupport::FileBeside;

// What a controller was sent from `from` on, but for the monitor's polls.
inline QList<QByteArray> SentButPolls(const FakeController& fake, qsizetype from) {
    QList<QByteArray> sent;
    for (const QByteArray& line : fake.lines().mid(from)) {
        const bool poll =
            (line.startsWith("@?") && !line.startsWith("@?PGN")) || line.startsWith("$xyvalid");
        if (!poll)
            sent << line;
    }
    return sent;
}

// A click on the check box of the tree's row named `text`.
inline bool ClickCheckBox(QTreeWidget* tree, const QString& text) {
    const QList<QTreeWidgetItem*> found =
        tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty()) {
        ADD_FAILURE() << "no row " << text.toStdString() << " in the transfer tree";
        return false;
    }
    QStyleOptionViewItem option;
    option.initFrom(tree->viewport());
    option.rect = tree->visualItemRect(found.first());
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = text;
    const QRect box =
        tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
    return testsupport::Click(tree->viewport(), box.center());
}

// The checked rows of the transfer tree, by their texts.
inline QStringList CheckedRows(QTreeWidget* tree) {
    QStringList rows;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->checkState(0) == Qt::Checked)
            rows << (*it)->text(0);
    }
    return rows;
}

// A path typed into one of the dialog's path fields and taken, with Return
// (leaving the field drops what was typed).
inline bool TypePath(QLineEdit* field, const QString& path) {
    return testsupport::TypeInto(field, path) && testsupport::Key(Qt::Key_Return, {}, field);
}

// The transfer dialog, when it shows, handed to `drive` as the user's
// hands; should it still be open afterwards (a step failed), Cancel ends it.
inline void DriveTransfer(Journey& journey, std::function<void(CDataTransferDlg&)> drive) {
    journey.Boxes().Drive(QStringLiteral("DataTransferDialog"), [drive](QDialog& box) {
        auto& dialog = dynamic_cast<CDataTransferDlg&>(box);
        const QPointer<CDataTransferDlg> guarded(&dialog);
        drive(dialog);
        if (guarded && guarded->isVisible()) {
            ADD_FAILURE() << "the transfer dialog is still open";
            testsupport::Click(guarded->Widgets().cancel);
        }
    });
}

inline bool ClickOk(CDataTransferDlg& dialog) {
    QPushButton* ok = dialog.Widgets().ok;
    if (!testsupport::WaitUntil([&] { return ok->isEnabled(); })) {
        ADD_FAILURE() << "OK stays disabled";
        return false;
    }
    return testsupport::Click(ok);
}

// A restore's path typed into the source field; true once the tree lists
// what the file holds.
inline bool TypeSourcePath(CDataTransferDlg& dialog, const QString& path) {
    TypePath(dialog.Widgets().sourcePath, path);
    return testsupport::WaitUntil([&] { return dialog.Widgets().tree->topLevelItemCount() > 0; });
}

// Line1, holding the program MAIN.
inline FakeController& AddLine1(Journey& journey) {
    return journey.AddEthernetController(kLine1, kMainProgram);
}

// The window reads its program list again after a restore.
inline void ExpectProgramListRead(FakeController& fake) {
    fake.Expect("@!READ DIR", kMainProgram + "\rEND\r");
}

// The controller's side of a backup of MAIN and the points.
inline const QByteArray kTags = "BEGIN\r[PGM]\rNAME=MAIN\r[PNT]\r\rEND\r";
inline void ExpectBackupReads(FakeController& fake) {
    fake.Expect("@!READ TAG", kTags);
    fake.Expect("@!READ <MAIN>", "BEGIN\rNAME=MAIN\rHALT\r\rEND\r");
    fake.Expect("@!READ PNT", "BEGIN\rP1=1.000 2.000 3.000 0.000 0.000 0.000 0 0 0\r\rEND\r");
}

inline const QByteArray kBackupFile =
    "[PGM]\r\nNAME=MAIN\r\nHALT\r\n\r\n"
    "[PNT]\r\nP1=1.000 2.000 3.000 0.000 0.000 0.000 0 0 0\r\n\r\n[END]\r\n";

// A point as the controller sends it (and a copy passes it on), and as a
// data file gives it.
inline const QByteArray kReadPoint = "P1=1.000 2.000 3.000 0.000 0.000 0.000 0 0 0";
inline const QByteArray kWrittenPoint =
    "P1   =1.000    2.000    3.000    0.000    0.000    0.000 0 0 0";

// A backup of the points only, as the file holds it.
inline const QByteArray kPointsFile =
    "[PNT]\r\nP1=1.000 2.000 3.000 0.000 0.000 0.000 0 0 0\r\n\r\n[END]\r\n";

// Tab round the dialog from `field`, Return and Escape struck at every
// other stop; true when OK was one.
inline bool StrikeReturnAndEscapeAround(CDataTransferDlg& dialog, QWidget* field) {
    const QPointer<CDataTransferDlg> guarded(&dialog);
    bool struckOk = false;
    for (int stop = 0; stop < 40 && guarded && guarded->isVisible(); ++stop) {
        testsupport::Key(Qt::Key_Tab);
        QWidget* at = QApplication::focusWidget();
        if (!at || at == field)
            break;
        struckOk = struckOk || at == dialog.Widgets().ok;
        testsupport::Key(Qt::Key_Return);
        testsupport::Key(Qt::Key_Escape);
    }
    return struckOk;
}

}  // namespace transfersteps
