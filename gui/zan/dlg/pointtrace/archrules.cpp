/*
 * Applies the arch panel's check-box rules for each axis and keeps the values that go out. Each
 * axis holds the typed text of its position and two distances, a checked/enabled Box for each
 * field, and the three values that are sent. FieldChanged and BoxClicked each take one event,
 * store it, and then cascade. A box becomes enabled only when its text is non-empty, and a text
 * becomes a sent value only while its box is checked. The distance boxes depend on the position
 * box, and in most paths the distance-2 check is set together with distance 1. EnableFields,
 * DisableFields and the two Restore methods recompute whole axes, and Values and Checks read the
 * state back out.
 */
#include "gui/zan/dlg/pointtrace/archrules.h"

namespace gui::zan::dlg {

// With no distance-1 text the box keeps its state. Otherwise the box becomes enabled, and the text
// is sent only if the box was already checked. The check itself is never changed here.
void ArchRules::Distance1Rule(Axis& axis) {
    if (axis.text[kDistance1].isEmpty())
        return;
    axis.box[kDistance1].enabled = true;
    if (axis.box[kDistance1].checked)
        axis.distance1 = axis.text[kDistance1];
}

// Same rule for distance 2. The callers in this file run it only once the distance-1 box is
// checked.
void ArchRules::Distance2Rule(Axis& axis) {
    if (axis.text[kDistance2].isEmpty())
        return;
    axis.box[kDistance2].enabled = true;
    if (axis.box[kDistance2].checked)
        axis.distance2 = axis.text[kDistance2];
}

// Copies each distance text whose box is checked. An unchecked box keeps the earlier sent value;
// it is not cleared here.
void ArchRules::StoreDistances(Axis& axis) {
    if (axis.box[kDistance1].checked)
        axis.distance1 = axis.text[kDistance1];
    if (axis.box[kDistance2].checked)
        axis.distance2 = axis.text[kDistance2];
}

void ArchRules::FieldChanged(int index, Field field, const QString& text) {
    // The index goes unchecked into the fixed-size array, so callers must pass 0 to kTraceAxes-1.
    Axis& axis = m_axes[static_cast<std::size_t>(index)];
    // The new text is stored first so that the rules run below see it.
    axis.text[field] = text;
    Box& position = axis.box[kPosition];
    Box& first = axis.box[kDistance1];
    Box& second = axis.box[kDistance2];
    switch (field) {
        case kPosition:
            if (text.isEmpty()) {
                // An empty position resets its box to unchecked and disabled and disables both
                // distance boxes while keeping their checks. It also withdraws all three sent
                // values.
                position = {};
                first.enabled = false;
                second.enabled = false;
                axis.position.clear();
                axis.distance1.clear();
                axis.distance2.clear();
                return;
            }
            // A position that reappears after being empty gets its box enabled and checked, and
            // the distance boxes are then re-enabled from their own texts. For example, typing
            // "10" into an empty position field checks the box and sends "10".
            if (!position.enabled) {
                position = {true, true};
                Distance1Rule(axis);
                if (first.checked)
                    Distance2Rule(axis);
            }
            // Once the box already exists, the text goes out only while the user leaves it
            // checked.
            if (position.checked)
                axis.position = text;
            return;
        case kDistance1:
            if (text.isEmpty()) {
                // Clearing distance 1 unchecks and disables its box and disables the distance-2
                // box.
                first = {};
                second.enabled = false;
                axis.distance1.clear();
                return;
            }
            // When the second text is already there, both boxes become enabled and take the
            // position box's check. For example, with distance 2 holding "5" and position checked,
            // typing "3" enables and checks both boxes, and StoreDistances then sends "3" and "5".
            if (!first.enabled && !axis.text[kDistance2].isEmpty()) {
                first = second = {true, position.checked};
            }
            // Runs whether or not the boxes changed, so editing a checked field updates its sent
            // value.
            StoreDistances(axis);
            return;
        case kDistance2:
            // Without a second distance the first one is not sent either:
            // both boxes go off together.
            if (text.isEmpty()) {
                first = second = {};
                axis.distance1.clear();
                axis.distance2.clear();
                return;
            }
            // Mirror of the distance-1 case: both boxes open together only when both texts exist.
            if (!first.enabled && !axis.text[kDistance1].isEmpty()) {
                first = second = {true, position.checked};
            }
            StoreDistances(axis);
            return;
    }
}

void ArchRules::BoxClicked(int index, Field field, bool checked) {
    Axis& axis = m_axes[static_cast<std::size_t>(index)];
    // The clicked box's check is stored before the cascade below reads it.
    axis.box[field].checked = checked;
    switch (field) {
        case kPosition:
            if (checked) {
                // Re-checking re-sends the current text, and Distance1Rule and Distance2Rule then
                // bring back distances whose boxes were still checked.
                axis.position = axis.text[kPosition];
                axis.fieldsEnabled = true;
                Distance1Rule(axis);
                if (axis.box[kDistance1].checked)
                    Distance2Rule(axis);
            } else {
                // Unchecking position withdraws all three values and disables both distance boxes.
                // Their checks are kept so that a later re-check can restore them.
                axis.position.clear();
                axis.distance1.clear();
                axis.distance2.clear();
                axis.box[kDistance1].enabled = false;
                axis.box[kDistance2].enabled = false;
            }
            return;
        case kDistance1:
            // The hidden distance-2 box goes with it.
            axis.box[kDistance2].checked = checked;
            if (checked) {
                axis.distance1 = axis.text[kDistance1];
                // The distance-2 check was set just above, so Distance2Rule both enables that box
                // and sends its text when distance 2 is non-empty.
                Distance2Rule(axis);
            } else {
                axis.distance1.clear();
                axis.distance2.clear();
                axis.box[kDistance2].enabled = false;
            }
            return;
        case kDistance2:
            if (checked)
                axis.distance2 = axis.text[kDistance2];
            else
                axis.distance2.clear();
            return;
    }
}

// The position box is usable whenever its text is non-empty. The distance boxes are usable only
// when position is checked and both distance texts exist. Checks and sent values are left as they
// are.
void ArchRules::EnableFields() {
    for (Axis& axis : m_axes) {
        axis.fieldsEnabled = true;
        axis.box[kPosition].enabled = !axis.text[kPosition].isEmpty();
        const bool distances = axis.box[kPosition].checked && !axis.text[kDistance1].isEmpty() &&
                               !axis.text[kDistance2].isEmpty();
        axis.box[kDistance1].enabled = distances;
        axis.box[kDistance2].enabled = distances;
    }
}

// Disables every box on every axis, but checks and sent values stay.
void ArchRules::DisableFields() {
    for (Axis& axis : m_axes) {
        axis.fieldsEnabled = false;
        for (Box& box : axis.box)
            box.enabled = false;
    }
}

// Must run after the texts are restored, because enabling reads them.
void ArchRules::RestorePositionChecks(const AxisFlags& checks) {
    for (int i = 0; i < kTraceAxes; ++i) {
        Axis& axis = m_axes[static_cast<std::size_t>(i)];
        Box& box = axis.box[kPosition];
        box.checked = checks[i];
        box.enabled = !axis.text[kPosition].isEmpty();
        // A saved check with an empty text leaves the box checked but disabled, and nothing is
        // sent. For example, check on and text "" gives checked=true, enabled=false and an empty
        // position.
        if (!box.enabled || !box.checked)
            axis.position.clear();
        else
            axis.position = axis.text[kPosition];
    }
}

void ArchRules::RestoreDistanceChecks(const AxisFlags& checks) {
    for (int i = 0; i < kTraceAxes; ++i) {
        Axis& axis = m_axes[static_cast<std::size_t>(i)];
        Box& first = axis.box[kDistance1];
        Box& second = axis.box[kDistance2];
        // One saved flag covers both distance boxes.
        first.checked = second.checked = checks[i];
        // Reads the position box's check, so the saved position checks must already be applied for
        // the distances to follow them.
        const bool usable = !axis.text[kDistance1].isEmpty() && axis.box[kPosition].checked;
        first.enabled = usable && !axis.text[kDistance2].isEmpty();
        second.enabled = first.enabled;
        if (!first.enabled || !first.checked) {
            axis.distance1.clear();
            axis.distance2.clear();
        } else {
            StoreDistances(axis);
        }
    }
}

// Copies the sent values axis by axis. Fields whose values were cleared come out as empty strings.
ArchValues ArchRules::Values() const {
    ArchValues values;
    for (int i = 0; i < kTraceAxes; ++i) {
        const Axis& axis = m_axes[static_cast<std::size_t>(i)];
        values.position[i] = axis.position;
        values.distance1[i] = axis.distance1;
        values.distance2[i] = axis.distance2;
    }
    return values;
}

// One flag per axis, taken from the given field's box.
AxisFlags ArchRules::Checks(Field field) const {
    AxisFlags checks{};
    for (int i = 0; i < kTraceAxes; ++i)
        checks[i] = m_axes[static_cast<std::size_t>(i)].box[field].checked;
    return checks;
}

}  // namespace gui::zan::dlg
