#pragma once

// The page of one robot in the robot generation dialog: its robot type, the
// type of each of its six axes, and per axis Aux, Dual, Coord. At and
// Stack. Every change goes to the controller at once; after a Set the owner
// reads back what the controller now holds.

#include "gui/zan/dlg/generation/generationtext.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace core {
class IFTargetDoc;
}

namespace gui::zan::dlg::generation {

class CZanGenRobotDialog;

class CZanGenRobotTabDialog : public QWidget {
    Q_OBJECT

public:
    struct Axis {
        QLineEdit* driver;
        QComboBox* type;
        QPushButton* set;
        QCheckBox* aux;
        QCheckBox* dual;
        QComboBox* coordAt;
        QComboBox* stack;
    };
    struct Controls {
        QComboBox* category;
        QComboBox* robotType;
        QPushButton* setRobot;
        std::array<Axis, kAxes> axes;
    };

    CZanGenRobotTabDialog(int robot, std::shared_ptr<core::IFTargetDoc> document,
                          CZanGenRobotDialog& owner, QWidget* parent);

    int Robot() const { return m_robot; }
    const Controls& Widgets() const { return m_ui; }

    // The robot type list from the owner's catalogue ("genlstr", "genlstrx",
    // "genlstrs"), its first entry selected.
    void FillRobotTypeList(const QString& selector);
    // An axis type list (axis 1 to 6) from a catalogue reply, "0:no axis"
    // first; nothing selected.
    void FillAxisTypeList(int axis, const QString& reply);
    // Puts "0:no axis" first into the list unless an entry begins with it.
    void EnsureNoAxisEntry(int axis);
    // Aux, Dual, Coord. At and Stack of an axis usable or not; the Stack list
    // offers "0" to "6" when usable, "-" alone otherwise.
    void EnableAxisOptions(int axis, bool on);

    static QString NoAxisEntry() { return QStringLiteral("0:no axis"); }

private:
    void OnCategoryChange();
    void OnSetRobot();
    void OnSetAxis(int axis);
    void OnAttributeClicked(int axis, bool aux);
    void WriteAxisParameter(bool coordAt);

    int m_robot;
    std::shared_ptr<core::IFTargetDoc> m_document;
    CZanGenRobotDialog& m_owner;
    Controls m_ui{};
};

}  // namespace gui::zan::dlg::generation
