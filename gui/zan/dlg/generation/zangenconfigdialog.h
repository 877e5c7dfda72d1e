#pragma once

// The linked controllers the controller reports, and the build and reset
// of its configuration.

#include <QDialog>

#include <memory>

class QPushButton;
class QTreeWidget;

namespace core {
class IFTargetDoc;
}

namespace gui::zan::dlg::generation {

class CZanGenConfigDialog : public QDialog {
    Q_OBJECT

public:
    struct Controls {
        QTreeWidget* list;
        QPushButton* build;
        QPushButton* reset;
        QPushButton* close;
    };

    CZanGenConfigDialog(QWidget* parent, std::shared_ptr<core::IFTargetDoc> document);

    // Reads the linked controllers into the list.
    void LoadLinkedControllers();
    const Controls& Widgets() const { return m_ui; }

private:
    void RunConfig(bool reset);

    std::shared_ptr<core::IFTargetDoc> m_document;
    Controls m_ui{};
};

}  // namespace gui::zan::dlg::generation
