#pragma once

// The alarm history dialog: a controller's alarm log, one row per alarm
// with its sixteen details for the focused row. Over a controller window it
// reads the log from the controller, clears it there and saves it as an
// alarm history file; opened for such a file it shows the file and opens
// others. Modeless; it deletes itself when closed.

#include "gui/zan/dlg/maintenance/alarmhistoryfile.h"
#include "util/resultcodes.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class QModelIndex;
class QPushButton;
class QStandardItemModel;
class QTreeView;

namespace core {
class IFTargetDoc;
}

namespace gui::zan::dlg {

class CZanLogDialog : public QDialog {
    Q_OBJECT
public:
    // The controller the dialog shows, and the window its failures are
    // shown over.
    struct Controller {
        std::shared_ptr<core::IFTargetDoc> document;
        QPointer<QWidget> window;
        // The controller has a gripper board (the file then marks it).
        std::function<bool()> gripperBoard;
    };

    // Controller mode: reads the log at once.
    CZanLogDialog(Controller controller, QWidget* parent);
    // File mode: shows the file at `path` at once.
    CZanLogDialog(const QString& path, QWidget* parent);

    // Reads versions, options and robots when the store lacks them, then
    // the log, and shows it.
    void ReadFromController();
    // Shows the file of the kept path.
    void LoadFile();

    bool IsFileMode() const { return m_fileMode; }
    const AlarmFileSections& Sections() const { return m_sections; }
    // The detail fields of alarm row `row` as the table holds them.
    const AlarmDetails& Details(int row) const { return m_details[static_cast<std::size_t>(row)]; }

private:
    void Build();
    void ClearShown();
    void AddRow(const AlarmRow& row);
    void SelectFirstRow();
    void ShowDetails(const QModelIndex& current);
    void OnSave();
    void OnInitializeLog();
    void OnOpenFile();
    // File mode: the file's texts in the property dialog, one per dialog.
    void OnProperty();
    bool WriteFile(const QString& path, QString* reason);
    // A failure of the read, shown over the controller window.
    void Report(rc::Result result, const QString& caption);

    Controller m_controller;
    bool m_fileMode = false;
    QString m_path;
    AlarmFileSections m_sections;
    std::vector<AlarmDetails> m_details = std::vector<AlarmDetails>(kMaxAlarmRows);

    QStandardItemModel* m_alarms = nullptr;
    QStandardItemModel* m_detailRows = nullptr;
    QTreeView* m_alarmList = nullptr;
    QTreeView* m_detailList = nullptr;
    QLineEdit* m_positions[6] = {};
    QLineEdit* m_armType = nullptr;
    QPushButton* m_reload = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_initialize = nullptr;
    QPushButton* m_openFile = nullptr;
    QPushButton* m_property = nullptr;
    QPointer<QWidget> m_propertyDialog;
};

// The project window's "Open Alarm History File...": brings the offline
// alarm history dialog (a child window of `holder`) to the front, or asks
// for a file and opens one for it. Returns the dialog, or null when the
// user cancelled.
CZanLogDialog* OpenAlarmHistoryFile(QWidget* holder);

// The filter of the alarm history file dialogs.
QString AlarmFileFilter();

}  // namespace gui::zan::dlg
