#pragma once

// The completion popup of the program edit control: a frameless window that
// never takes the focus, holding a sorted list of words. While it is open
// the control hands it the keys it routes by the list's rules: characters go
// to the editor and narrow the list; Tab and Enter insert the selected word;
// a partial match is focused without being selected; the syntax tip of the
// selected word (or of the statement whose options are listed) stands beside
// the list.

#include <QFrame>
#include <QIcon>
#include <QListWidget>
#include <QPointer>

#include <vector>

class QKeyEvent;

namespace gui::common::edit {

class CQvnPgmEditCtrl;
class PgmTipWindow;
class WordRules;

// One row of the popup: the word, its image and the key of its group.
struct CQvnPgmIntelliSenseData {
    QString word;
    int image = 0;
    QString key;
};

class CQvnPgmIntelliSenseLB : public QListWidget {
    Q_OBJECT

public:
    CQvnPgmIntelliSenseLB(CQvnPgmEditCtrl* edit, QWidget* parent);
    ~CQvnPgmIntelliSenseLB() override;

    // Fills the sorted list; the word being completed starts at the word
    // at (or just before) the caret.
    void Fill(const std::vector<CQvnPgmIntelliSenseData>& rows, const QIcon& image);
    int WordStart() const { return m_wordStart; }
    // Start of the word being completed: the word at (or just before) the
    // caret, never beyond the caret.
    static int WordStartAt(const QString& text, int caret, const WordRules& words);
    // Distance from the list's left edge to the words' text.
    int TextOffset() const;
    const CQvnPgmIntelliSenseData& RowData(int row) const { return m_rows.at(size_t(row)); }
    // Selects the row that begins with the text typed since the word start,
    // or focuses the longest partial match without selecting.
    void SelectCurrentWord();
    // The row selected, -1 when none.
    int SelectedRow() const;
    // Selects `row` (moving within the list).
    void SelectRow(int row);
    PgmTipWindow* TipWindow() const { return m_tip; }

private:
    void UpdateTip();

    CQvnPgmEditCtrl* m_edit;
    std::vector<CQvnPgmIntelliSenseData> m_rows;  // in list order
    int m_wordStart = 0;
    PgmTipWindow* m_tip;
};

class CQvnPgmIntelliSenseWnd : public QFrame {
    Q_OBJECT

public:
    explicit CQvnPgmIntelliSenseWnd(CQvnPgmEditCtrl* edit);

    // Builds the list and shows the popup with its text column at
    // `screenPoint`, one line below it (or above, or to the left, where the
    // screen ends). False for an empty list.
    bool Create(const std::vector<CQvnPgmIntelliSenseData>& rows, const QPoint& screenPoint,
                int lineHeight, const QFont& font, const QIcon& image);
    CQvnPgmIntelliSenseLB* List() const { return m_list; }

    // A key the control routes while the popup is open; true when handled
    // here (the control then does nothing more with it).
    bool HandleKey(QKeyEvent* event);
    // Replaces the word being completed by the selected word.
    void InsertSelected();
    void Close();

signals:
    void Closed();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    CQvnPgmEditCtrl* m_edit;
    CQvnPgmIntelliSenseLB* m_list;
};

}  // namespace gui::common::edit
