#pragma once

// Which motor driver each axis of robots 1 to 4 uses: the drivers the
// controller reports, the assignments it holds, and the changed ones sent.

#include "gui/zan/dlg/generation/generationtext.h"
#include "util/resultcodes.h"

#include <QDialog>

#include <array>
#include <map>
#include <memory>

class QComboBox;
class QPushButton;

namespace core {
class IFTargetDoc;
}

namespace gui::zan::dlg::generation {

class CZanGenAssignDriverDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kLists = kRobots * kAxes;

    struct Controls {
        std::array<QComboBox*, kLists> drivers;  // robot 1 A1 first
        QPushButton* assign;
        QPushButton* resetAll;
        QPushButton* reload;
        QPushButton* close;
    };

    CZanGenAssignDriverDialog(QWidget* parent, std::shared_ptr<core::IFTargetDoc> document);

    // The driver list, the assignments and their display, each whatever the
    // one before did.
    void Reload();
    const Controls& Widgets() const { return m_ui; }

private:
    void LoadDriverList();
    void LoadAssignments();
    void ShowAssignments();
    void SendAssignments();
    void OnResetAll();
    rc::Result Assign(const std::map<QString, QString>& arguments);

    std::shared_ptr<core::IFTargetDoc> m_document;
    Controls m_ui{};
    std::array<int, kLists> m_values{};
};

}  // namespace gui::zan::dlg::generation
