#pragma once

// The properties pane below the project tree: the connection settings of the
// selected controller, editable while it is neither connected nor open. Each
// change goes into the controller's document at once, and the pane then
// shows the value the settings kept, so a refused value snaps back.

#include <QDockWidget>
#include <QTreeWidget>

#include <memory>

namespace core {
class IFTargetDoc;
}
namespace gui::common {
class CommandTable;
}
namespace gui::common::tree {
class CProducerTreeCtrl;
}

namespace gui::common::panel {

class CProducerPropertiesPanel;

// One row of the grid: a setting of one controller, held as text.
class CProducerPropertyGridProperty : public QTreeWidgetItem {
public:
    CProducerPropertyGridProperty(const QString& name, const QString& value, int key,
                                  std::weak_ptr<core::IFTargetDoc> document);

    int Key() const { return m_key; }
    std::shared_ptr<core::IFTargetDoc> Document() const { return m_document.lock(); }
    QString Value() const { return text(1); }
    // A value too long for the pane shows whole in its tool tip.
    void SetValue(const QString& value) {
        setText(1, value);
        setToolTip(1, value);
    }
    // The choices a value is picked from; empty for free text.
    QStringList options;
    // A value may be typed; without options and without this it is fixed.
    bool allowEdit = false;

private:
    int m_key;
    std::weak_ptr<core::IFTargetDoc> m_document;
};

class CProducerPropertiesGridCtrl : public QTreeWidget {
    Q_OBJECT
public:
    explicit CProducerPropertiesGridCtrl(CProducerPropertiesPanel* pane);

    // The write-back of a value the user changed.
    void OnPropertyChanged(CProducerPropertyGridProperty* property);
    CProducerPropertyGridProperty* FindProperty(const QString& name) const;

private:
    CProducerPropertiesPanel* m_pane;
};

class CProducerPropertiesPanel : public QDockWidget {
    Q_OBJECT
public:
    // Commands of the pane, without button or menu item.
    static constexpr int kSortCommand = 32794;  // alphabetical / categorized
    static constexpr int kNoCommand1 = 32795;
    static constexpr int kNoCommand2 = 32796;
    static constexpr int kExpandAllCommand = 32797;

    explicit CProducerPropertiesPanel(QWidget* parent = nullptr);
    ~CProducerPropertiesPanel() override;

    // Fills the grid for the document's connection kind; other kinds leave
    // it as it is.
    void ShowProperties(const std::shared_ptr<core::IFTargetDoc>& document);
    void Clear();
    CProducerPropertiesGridCtrl* Grid() const { return m_grid; }
    void SetTree(tree::CProducerTreeCtrl* tree) { m_tree = tree; }
    tree::CProducerTreeCtrl* Tree() const { return m_tree; }

    // The model name of a controller type.
    static QString ModelName(int controllerType);

    CommandTable& Commands() const { return *m_commands; }
    // Properties in one list sorted by name rather than under their groups.
    bool IsAlphabetic() const { return m_alphabetic; }
    void SetAlphabetic(bool alphabetic);

private:
    CProducerPropertyGridProperty* Add(QTreeWidgetItem* group, const QString& name,
                                       const QString& value, int key,
                                       const std::shared_ptr<core::IFTargetDoc>& document,
                                       bool editable, const QStringList& options = {});
    bool CanEdit(const std::shared_ptr<core::IFTargetDoc>& document) const;
    // Lifts the properties out of their groups and sorts them by name.
    void FlattenSorted();

    CProducerPropertiesGridCtrl* m_grid;
    tree::CProducerTreeCtrl* m_tree = nullptr;
    CommandTable* m_commands;
    std::weak_ptr<core::IFTargetDoc> m_shown;
    bool m_alphabetic = false;
};

}  // namespace gui::common::panel
