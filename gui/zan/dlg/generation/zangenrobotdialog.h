#pragma once

// "Generation Robot, Axis": one page per robot. On first show it reads the
// controller's robot type catalogues, its driver list and six parameter
// sections, keeps the replies and fills the pages from them; the pages send
// the generation commands and call back here to read and show the result.

#include "gui/zan/dlg/generation/generationtext.h"
#include "util/resultcodes.h"

#include <QDialog>

#include <array>
#include <map>
#include <memory>

class QPushButton;
class QTabWidget;

namespace core {
class IFCommand;
class IFTargetDoc;
}  // namespace core

namespace gui::zan::dlg::generation {

class CZanGenRobotTabDialog;

class CZanGenRobotDialog : public QDialog {
    Q_OBJECT

public:
    struct Controls {
        QTabWidget* tabs;
        std::array<CZanGenRobotTabDialog*, kRobots> pages;
        QPushButton* resetGeneration;
        QPushButton* restore;
        QPushButton* close;
    };

    CZanGenRobotDialog(QWidget* parent, std::shared_ptr<core::IFTargetDoc> document);

    // Reads everything the pages show and fills them; the first show does it.
    void LoadFromController();
    // The pages as the stored replies make them (Restore).
    void ApplyLoadedData();

    // The stored catalogue of a selector; empty for an unknown one.
    QString StoredTypeList(const QString& selector) const;
    void ReloadRobotNumbers();
    void ReloadAxisNumbers();
    void ReloadAxisSettings();
    void FillAxisTypes(int robot, int axis);
    void ApplyAxisNumber(int robot, int axis, const QString& axisNumbers);

    // Reads a parameter section ("/AXSNUM/"); its reply, or failure shown.
    bool ReadSection(const QString& name, QString& reply);

    const Controls& Widgets() const { return m_ui; }
    CZanGenRobotTabDialog& Page(int robot) const { return *m_ui.pages[robot - 1]; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ResetCategories();
    void FillRobotTypes();
    void ShowDriverAssignments(const QString& text);
    void ApplyRobotNumbers(const QString& text);
    void ApplyAxisNumbers(const QString& text);
    void ApplyAttributes(const QString& text);
    void ApplyCoordAt(const QString& text);
    void ApplyStack(const QString& text);
    void OnResetGeneration();

    std::shared_ptr<core::IFTargetDoc> m_document;
    Controls m_ui{};
    // Replies read on first show, by selector or section name.
    std::map<QString, QString> m_stored;
    bool m_loaded = false;
};

}  // namespace gui::zan::dlg::generation
