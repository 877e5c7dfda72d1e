#pragma once

// The controller's version, configuration, option, robot and gripper texts
// in five lists, read from the controller or taken from an alarm history
// file. A modeless dialog that deletes itself when closed.

#include "gui/zan/dlg/maintenance/alarmhistoryfile.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTreeView;

namespace core {
class IFTargetDoc;
}

namespace gui::zan::dlg {

// The rows a property text shows: its lines, separated by CR or LF, without
// the empty ones.
QStringList PropertyLines(const QString& text);

class CZanSystemPropertyDialog : public QDialog {
    Q_OBJECT
public:
    // Controller mode: reads the texts at once. `window`: the controller
    // window failures are shown over; `gripperBoard`: whether the
    // controller has a gripper board.
    CZanSystemPropertyDialog(std::shared_ptr<core::IFTargetDoc> document, QWidget* window,
                             std::function<bool()> gripperBoard, QWidget* parent);
    // File mode: shows the texts of an alarm history file; no Reload.
    CZanSystemPropertyDialog(const AlarmFileSections& texts, QWidget* parent);

    void OnReload();

private:
    enum List { kVersion, kConfigure, kOption, kRobot, kGripper, kListCount };

    void Build();
    void FillLists();
    void Layout();

    std::shared_ptr<core::IFTargetDoc> m_document;
    QPointer<QWidget> m_window;
    std::function<bool()> m_gripperBoard;
    QString m_texts[kListCount];
    QStandardItemModel* m_models[kListCount] = {};
    QTreeView* m_lists[kListCount] = {};
    QLabel* m_gripperLabel = nullptr;
    QPushButton* m_reload = nullptr;
    bool m_fileMode = false;
    bool m_gripper = false;
};

}  // namespace gui::zan::dlg
