#pragma once

// The generation menu: the controller configuration, the driver assignment
// and the robot and axis generation, each run from its button.

#include <QDialog>

#include <memory>

class QPushButton;

namespace core {
class IFTargetDoc;
}

namespace gui::zan::dlg::generation {

class CZanGenerationDialog : public QDialog {
    Q_OBJECT

public:
    struct Controls {
        QPushButton* buildConfig;
        QPushButton* assignDriver;
        QPushButton* generateRobot;
        QPushButton* close;
    };

    CZanGenerationDialog(QWidget* parent, std::shared_ptr<core::IFTargetDoc> document);
    const Controls& Widgets() const { return m_ui; }

private:
    std::shared_ptr<core::IFTargetDoc> m_document;
    Controls m_ui{};
};

}  // namespace gui::zan::dlg::generation
