#pragma once

// The three parts of the function selector form: the alphabetical list
// (filtered by category), the tree by category, and the input boxes of the
// chosen form's placeholders. Each tells the form what was chosen; Enter in
// the list or the tree asks the form to find the next match.

#include "gui/common/panel/functionselector/functionselectorcatalogue.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;

namespace gui::common::panel {

class CAlphabeticDlg : public QWidget {
    Q_OBJECT

public:
    explicit CAlphabeticDlg(QWidget* parent = nullptr);

    // Refills the list with the catalogue's entries of `filter`.
    void FillList(const QString& filter);
    // Selects the next item after the selected one that holds `text`
    // (case-sensitive), going round once; false when none does.
    bool FindNext(const QString& text);
    // The selected item's text, without its indent; empty when none.
    QString GetSelectedText() const;
    int GetSelectedKind() const;
    // Tells the form about the selected item again.
    void ShowSelectedTemplate();
    QListWidget* List() const { return m_list; }

signals:
    // An entry was chosen: its form, or an empty form for a heading.
    void EntryChosen(const QString& form, bool insertable);
    void FindRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnItemChanged();

    QListWidget* m_list;
};

class CCategorizedDlg : public QWidget {
    Q_OBJECT

public:
    explicit CCategorizedDlg(QWidget* parent = nullptr);

    bool NeedsFilling() const { return m_needsFilling; }
    void FillTree();
    // Walks from the selected item in display order, round once, to the
    // next item holding `text`; false when none does or nothing is selected.
    bool FindNext(const QString& text);
    QString GetSelectedText() const;
    void ShowSelectedTemplate();
    QTreeWidget* Tree() const { return m_tree; }

signals:
    void EntryChosen(const QString& form, bool insertable);
    void FindRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnSelChanged();

    QTreeWidget* m_tree;
    bool m_needsFilling = true;
};

class CFunctionDataInputDlg : public QWidget {
    Q_OBJECT

public:
    explicit CFunctionDataInputDlg(QWidget* parent = nullptr);

    // One label and one box per placeholder of `form`; none for an empty
    // form.
    void SetTemplate(const QString& form);
    void ClearFields();
    // The form with the boxes' values (see BuildInsertText).
    QString BuildInsertText(const QString& form) const;
    int FieldCount() const { return int(m_edits.size()); }
    QLabel* Label(int field) const { return m_labels.value(field); }
    QLineEdit* Edit(int field) const { return m_edits.value(field); }

private:
    QScrollArea* m_scroll;
    QWidget* m_fields;
    QList<QLabel*> m_labels;
    QList<QLineEdit*> m_edits;
};

}  // namespace gui::common::panel
