#pragma once

// The rules of the arch panel's check boxes, apart from its widgets: per
// axis an arch position and two arch distances, each a field with a check
// box, and the values that go into the arch option. The panel feeds every
// field change and box click in and shows the state out.

#include "gui/zan/dlg/pointtrace/pointtracetext.h"

namespace gui::zan::dlg {

class ArchRules {
public:
    struct Box {
        bool checked = false;
        bool enabled = false;
        bool operator==(const Box&) const = default;
    };
    enum Field { kPosition = 0, kDistance1 = 1, kDistance2 = 2 };
    struct Axis {
        std::array<QString, 3> text;  // by Field
        std::array<Box, 3> box;       // the distance-2 box follows the distance-1 box
        bool fieldsEnabled = true;
        QString position, distance1, distance2;  // the values sent
    };

    // A field's text changed (typed, restored or normalised).
    void FieldChanged(int axis, Field field, const QString& text);
    // A box was clicked into `checked`.
    void BoxClicked(int axis, Field field, bool checked);
    // Arch movement possible or not (absolute point-to-point only).
    void EnableFields();
    void DisableFields();
    // The saved check boxes applied after the fields were restored.
    void RestorePositionChecks(const AxisFlags& checks);
    void RestoreDistanceChecks(const AxisFlags& checks);

    const Axis& At(int axis) const { return m_axes[static_cast<std::size_t>(axis)]; }
    ArchValues Values() const;
    AxisFlags Checks(Field field) const;

private:
    void Distance1Rule(Axis& axis);
    void Distance2Rule(Axis& axis);
    void StoreDistances(Axis& axis);

    std::array<Axis, kTraceAxes> m_axes;
};

}  // namespace gui::zan::dlg
