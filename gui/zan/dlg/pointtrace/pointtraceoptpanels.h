#pragma once

// The two panels that open inside the point trace dialog: the multiple
// selection (a list of up to 32 points visited in one trace, with "CONT"
// and a preview of the selected point) and the arch options (an arch
// position and two distances per axis). Each saves its own settings in the
// controller's connection settings; the dialog reaches them through the
// operations below and hears them through their signals.

#include "gui/zan/dlg/pointtrace/archrules.h"
#include "gui/zan/dlg/pointtrace/operationwindow.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace gui::zan::dlg {

class CPointTraceOptMultipleSelDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 135;

    CPointTraceOptMultipleSelDlg(OperationWindow context, QWidget* parent);

    // ",P<n>" for each filled row, in row order.
    QString GetTraceListText() const;
    // The point field's text into the selected row (asks before overwriting).
    void AddPoint(const QString& point);
    void SaveSettings();
    void RestoreSettings();

    void SetMultipleChecked(bool checked);
    // The panel's "Multiple Select" box (off while a position is entered).
    void SetMultipleEnabled(bool enabled);
    void SetListEnabled(bool enabled);
    void SetMoveJEnabled(bool enabled);
    bool IsCont() const;
    int SelectedRow() const;
    QString RowPoint(int row) const { return m_points[static_cast<std::size_t>(row)]; }

signals:
    void collapseRequested();
    void multipleToggled(bool checked);

private:
    void OnRowChanged(int row);
    void ShowRowPoint(int row);
    void ClearData();
    void OnClear();
    void OnClearAll();
    void SetRow(int row, const QString& point);

    OperationWindow m_context;
    std::array<QString, kTraceListRows> m_points;
    int m_shownRow = -1;
    QPushButton* m_collapse;
    QCheckBox* m_multiple;
    QListWidget* m_list;
    QPushButton* m_clear;
    QPushButton* m_clearAll;
    QCheckBox* m_moveJ;
    QCheckBox* m_cont;
    std::array<QLabel*, kTraceAxes> m_values{};
    QLabel* m_arm;
    QLabel* m_f1;
    QLabel* m_f2;
};

class CPointTraceOptArchDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 160;

    CPointTraceOptArchDlg(OperationWindow context, QWidget* parent);

    QString GetArchText() const { return ArchText(m_rules.Values()); }
    void EnableFields();
    void DisableFields();
    // Runs the unit check of the field left last, when one is pending.
    void CheckPendingUnit();
    void SaveSettings();
    void RestoreSettings();

    // The panel's "Arch Option" box, mirrored from the dialog's.
    void SetArchChecked(bool checked);
    void SetArchEnabled(bool enabled);
    bool IsArchChecked() const;
    bool IsArchEnabled() const;
    TraceUnit Unit() const { return m_unit; }
    const ArchRules& Rules() const { return m_rules; }

signals:
    void collapseRequested();
    void archToggled(bool checked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowRules();
    void NormaliseAll(TraceUnit unit);
    QLineEdit* Field(int axis, int field) const { return m_fields[field][axis]; }

    OperationWindow m_context;
    ArchRules m_rules;
    TraceUnit m_unit = kUnitUndetermined;
    QLineEdit* m_pendingField = nullptr;
    bool m_checking = false;
    bool m_showing = false;
    QPushButton* m_collapse;
    QCheckBox* m_arch;
    std::array<std::array<QLineEdit*, kTraceAxes>, 3> m_fields{};
    std::array<std::array<QCheckBox*, kTraceAxes>, 3> m_boxes{};
};

}  // namespace gui::zan::dlg
