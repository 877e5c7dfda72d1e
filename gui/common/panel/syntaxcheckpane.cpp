/*
 * Builds the syntax-check pane: a read-only three-column list under a selectable header label
 * showing the error total. The constructor places both through SetPaneContent, with no toolbar,
 * and paints the header on kHeaderBackground. SetTotal later changes only the text, so that colour
 * stays.
 */
#include "gui/common/panel/syntaxcheckpane.h"

#include "gui/common/list/colorref.h"
#include "gui/common/list/customlistctrl.h"

#include <QLabel>

namespace gui::common::panel {

namespace {

constexpr list::ColumnSpec kColumns[] = {
    {QT_TRANSLATE_NOOP("CCustomListCtrl", "Place of occurrence"), Qt::AlignLeft, 150,
     list::kReadOnlyColumn},
    {QT_TRANSLATE_NOOP("CCustomListCtrl", "Number"), Qt::AlignLeft, 70, list::kReadOnlyColumn},
    {QT_TRANSLATE_NOOP("CCustomListCtrl", "Error"), Qt::AlignLeft, 200, list::kReadOnlyColumn},
};

}  // namespace

CSyntaxCheckPane::CSyntaxCheckPane(const QString& title, QWidget* parent)
    : CQvnDockablePane(title, parent), m_list(new list::CCustomListCtrl) {
    m_header = NewHeaderLine(m_list->font());
    m_list->SetControlId(kListId);
    m_list->SetOwner(this);
    m_list->InsertColumns(kColumns);
    m_list->SetValidChars(QString());

    // Without auto-fill the label would not paint the Window colour that SetHeaderLine puts in its
    // palette.
    m_header->setAutoFillBackground(true);
    SetPaneContent(m_list, m_header);
    SetHeaderLine(tr("Total Error : %1").arg(0), kHeaderBackground);
}

void CSyntaxCheckPane::SetTotal(int total) {
    m_header->setText(tr("Total Error : %1").arg(total));
}

void CSyntaxCheckPane::SetHeaderLine(const QString& text, std::uint32_t background) {
    QPalette palette = m_header->palette();
    palette.setColor(QPalette::Window, list::ColorFromRef(background));
    // Black text whatever the theme, as the background colour is fixed.
    palette.setColor(QPalette::WindowText, Qt::black);
    m_header->setPalette(palette);
    m_header->setText(text);
}

QString CSyntaxCheckPane::HeaderText() const {
    return m_header->text();
}

}  // namespace gui::common::panel
