#pragma once

// The syntax-check pane: the findings of a program, point-name or I/O-name
// check, one row each, under a header line with their total. The newer
// generation fills the rows.

#include "gui/common/panel/qvndockablepane.h"

class QLabel;

namespace gui::common::list {
class CCustomListCtrl;
}

namespace gui::common::panel {

class CSyntaxCheckPane : public CQvnDockablePane {
    Q_OBJECT

public:
    static constexpr int kListId = 1693;
    // Colour reference of the header line's background.
    static constexpr std::uint32_t kHeaderBackground = 0xC0C0C0;

    explicit CSyntaxCheckPane(const QString& title, QWidget* parent = nullptr);

    // Shows "Total Error : %d".
    void SetTotal(int total);
    QString HeaderText() const;
    list::CCustomListCtrl* List() const { return m_list; }

protected:
    // Sets the header line's text on a background colour reference.
    void SetHeaderLine(const QString& text, std::uint32_t background);

private:
    list::CCustomListCtrl* m_list;
    QLabel* m_header;
};

}  // namespace gui::common::panel
