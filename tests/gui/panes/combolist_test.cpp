/*
 * Drive a CComboListCtrl through real mouse and key events inside an owner window that serves the
 * combo choices and records every edit notification. The fixture builds three columns (read-only
 * Name, plain edit Value, combo Choice) and three rows, then shows the window so clicks land on
 * laid-out cells. The tests check which clicks open an editor and how each way of ending an edit
 * writes the cell. They also cover the valid-character filter, combo preselection, scrolling and
 * text colour. Each finished edit reaches the owner as a kCellEdited message that carries the
 * control id, the row, the column and the final text.
 */
#include "gui/common/list/combolistctrl.h"
#include "gui/common/messagewindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace gui::common::list {
namespace {

// The list's owner: answers 0x83FC with its choices and records 0x83FD.
class Owner : public MessageWindow<QWidget> {
public:
    // One edit notification: wParam is the list's control id, and row, column and text are copied
    // from the ListEditRecord that lParam points to.
    struct Edit {
        platform::WPARAM controlId;
        int row;
        int column;
        QString text;
    };

    // `choices` answers every kComboItems request; `edits` grows by one per kCellEdited, in
    // arrival order.
    QStringList choices;
    std::vector<Edit> edits;

protected:
    // Returns false for any other message so it takes its default handling. A kComboItems request
    // carries the combo column, 2, in wParam and a QStringList to fill in lParam.
    bool OnWindowMessage(platform::WindowMessage& message) override {
        if (message.message() == msg::kComboItems) {
            EXPECT_EQ(message.wParam(), 2u);
            *reinterpret_cast<QStringList*>(message.lParam()) = choices;
            return true;
        }
        if (message.message() == msg::kCellEdited) {
            const auto* record = reinterpret_cast<const ListEditRecord*>(message.lParam());
            edits.push_back({message.wParam(), record->row, record->column, record->text});
            return true;
        }
        return false;
    }
};

class EditableList : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&owner);
        // The layout gives the list to the owner. Control id 7 comes back as wParam of every edit
        // notification.
        list = new CComboListCtrl(&owner);
        layout->addWidget(list);
        list->SetControlId(7);
        list->InsertColumn(0, "Name", Qt::AlignLeft, 80);
        list->InsertColumn(1, "Value", Qt::AlignLeft, 80);
        list->InsertColumn(2, "Choice", Qt::AlignLeft, 80);
        // Column 0 is read-only and column 2 is a combo, which leaves column 1 as the only plain
        // line-edit column.
        list->AddReadOnlyColumn(0);
        list->AddComboColumn(2);
        for (int row = 0; row < 3; ++row) {
            list->InsertItem(row, QStringLiteral("row%1").arg(row));
            list->SetItemText(row, 1, "1.5");
            // "tw" is the start of "two", the choice the combo test expects to be preselected.
            list->SetItemText(row, 2, "tw");
        }
        owner.choices = {"one", "two", "three"};
        owner.resize(400, 300);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }

    // Cell centre in viewport coordinates, the frame QTest::mouseClick on the viewport expects.
    QPoint CellCenter(int row, int column) const {
        return list->visualRect(list->model()->index(row, column)).center();
    }
    void Click(int row, int column, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, CellCenter(row, column));
    }
    // Clicks the Value cell of the row and returns the open editor. The cast gives null when no
    // editor opened or it is not a line edit.
    QLineEdit* OpenLineEdit(int row) {
        Click(row, 1);
        return qobject_cast<QLineEdit*>(list->OpenEditor());
    }

    Owner owner;
    CComboListCtrl* list = nullptr;
};

TEST_F(EditableList, AClickOpensTheEditorOfAnEditableCellOnly) {
    QLineEdit* edit = OpenLineEdit(1);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "1.5");
    EXPECT_EQ(list->currentRow(), 1);
    // Closes the editor so the next click starts from no open edit.
    list->CommitEdit();

    Click(2, 0);  // read-only column: selects the row, opens nothing
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(list->OpenEditor(), nullptr);

    // Shift and Ctrl clicks only change the selection and never open an editor, even on an
    // editable cell.
    for (const auto modifier : {Qt::ShiftModifier, Qt::ControlModifier}) {
        Click(0, 1, modifier);
        EXPECT_EQ(list->OpenEditor(), nullptr) << modifier;
    }

    // A click in the empty area below the last row leaves the current row at 1 and opens nothing.
    list->setCurrentCell(1, 0);
    const QPoint belowRows(CellCenter(2, 1).x(), list->viewport()->height() - 5);
    ASSERT_FALSE(list->indexAt(belowRows).isValid());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, belowRows);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(list->OpenEditor(), nullptr);
}

// Escape keeps the cell's text but still tells the owner, with the unchanged "1.5". Return writes
// "42". That makes two notifications, in that order.
TEST_F(EditableList, EveryEndOfAnEditWritesTheCellAndTellsTheOwner) {
    QLineEdit* edit = OpenLineEdit(0);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "42");
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(list->OpenEditor(), nullptr);
    EXPECT_EQ(list->GetItemText(0, 1), "1.5");

    edit = OpenLineEdit(1);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "42");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(list->GetItemText(1, 1), "42");

    ASSERT_EQ(owner.edits.size(), 2u);
    EXPECT_EQ(owner.edits[0].controlId, 7u);
    EXPECT_EQ(owner.edits[0].row, 0);
    EXPECT_EQ(owner.edits[0].column, 1);
    EXPECT_EQ(owner.edits[0].text, "1.5");
    EXPECT_EQ(owner.edits[1].text, "42");
}

// Typing drops each invalid character: "1a" leaves "1". A paste is refused whole if any character
// is invalid, so "12a" keeps "1". Pasting "2.5" at the cursor after "1" gives "12.5".
TEST_F(EditableList, ValidCharactersRuleTypingAndPastingAlike) {
    list->SetValidChars("0123456789.");
    QLineEdit* edit = OpenLineEdit(0);
    ASSERT_NE(edit, nullptr);
    edit->setText("");
    QTest::keyClicks(edit, "1a");
    EXPECT_EQ(edit->text(), "1");

    struct Case {
        const char* clipboard;
        const char* expected;
    } cases[] = {{"12a", "1"}, {"2.5", "12.5"}};
    for (const Case& c : cases) {
        QApplication::clipboard()->setText(c.clipboard);
        edit->paste();
        EXPECT_EQ(edit->text(), c.expected) << c.clipboard;
    }
}

// Preselection matches the cell text as a case-insensitive prefix of a choice: "tw" gives index 1
// ("two"), "TH" gives 2 ("three"), and "x" matches nothing, giving -1. Escape leaves the cell as
// it was and still notifies the owner with that text.
TEST_F(EditableList, AComboOffersTheOwnersChoicesAndSelectsTheOneTheCellBegins) {
    struct Case {
        const char* cell;
        int selected;
    } cases[] = {{"tw", 1}, {"TH", 2}, {"x", -1}};
    for (const Case& c : cases) {
        list->SetItemText(0, 2, c.cell);
        Click(0, 2);
        auto* combo = qobject_cast<QComboBox*>(list->OpenEditor());
        ASSERT_NE(combo, nullptr) << c.cell;
        ASSERT_EQ(combo->count(), 3);
        EXPECT_EQ(combo->itemText(2), "three");
        EXPECT_EQ(combo->currentIndex(), c.selected) << c.cell;
        QTest::keyClick(combo, Qt::Key_Escape);
        EXPECT_EQ(list->GetItemText(0, 2), c.cell);
        EXPECT_EQ(owner.edits.back().text, c.cell);
    }

    Click(1, 2);
    auto* combo = qobject_cast<QComboBox*>(list->OpenEditor());
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(2);
    // Activating a choice closes the combo, writes its text into the cell and notifies the owner.
    emit combo->activated(2);
    EXPECT_EQ(list->OpenEditor(), nullptr);
    EXPECT_EQ(list->GetItemText(1, 2), "three");
    EXPECT_EQ(owner.edits.back().text, "three");

    // A combo column of 9 pixels or less opens nothing.
    list->setColumnWidth(2, 9);
    Click(2, 2);
    EXPECT_EQ(list->OpenEditor(), nullptr);
}

// Sixty rows give the scroll bar a range. The typed "7" replaces "1.5", so the editor opens with
// its text selected. Moving the scroll bar closes the editor and commits the edit exactly once.
TEST_F(EditableList, ScrollingCommitsTheOpenEdit) {
    for (int row = 3; row < 60; ++row)
        list->InsertItem(row, QStringLiteral("row%1").arg(row));
    QLineEdit* edit = OpenLineEdit(0);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "7");
    list->verticalScrollBar()->setValue(10);
    EXPECT_EQ(list->OpenEditor(), nullptr);
    EXPECT_EQ(list->GetItemText(0, 1), "7");
    ASSERT_EQ(owner.edits.size(), 1u);
    EXPECT_EQ(owner.edits[0].text, "7");
}

// At 140 pixels wide, column 1 runs past the viewport's right edge. Clicking near its left edge
// opens the editor and scrolls so both the cell and the editor fit inside the viewport.
TEST_F(EditableList, APartlyHiddenColumnScrollsIntoViewUnderItsEditor) {
    owner.resize(140, 300);
    QCoreApplication::processEvents();
    const QModelIndex cell = list->model()->index(0, 1);
    ASSERT_GT(list->visualRect(cell).right(), list->viewport()->width());
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, {},
        QPoint(list->visualRect(cell).left() + 5, list->visualRect(cell).center().y()));
    ASSERT_NE(list->OpenEditor(), nullptr);
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualRect(cell)));
    EXPECT_TRUE(list->viewport()->rect().contains(list->OpenEditor()->geometry()));
}

// Editable cells outside column 0 get pure blue text. An invalid colour means no colour is set,
// and that holds for column 0 and for read-only row 2, which also opens no editor.
TEST_F(EditableList, EditableCellsBesideTheFirstColumnAreBlue) {
    list->AddReadOnlyRow(2);
    EXPECT_EQ(list->CellTextColor(0, 1), QColor(0, 0, 255));
    EXPECT_EQ(list->CellTextColor(0, 2), QColor(0, 0, 255));
    EXPECT_FALSE(list->CellTextColor(0, 0).isValid());
    EXPECT_FALSE(list->CellTextColor(2, 1).isValid());
    Click(2, 1);
    EXPECT_EQ(list->OpenEditor(), nullptr);
}

}  // namespace
}  // namespace gui::common::list
