/*
 * Holds the variable pane's rows as name and value pairs and links them to the controller's
 * polling options. Rows come in through the Append overloads and take stored values through
 * StoredValue. Refresh updates the visible rows and adds or removes their entries in the SGI and
 * SGR bit masks and in the map of named variables. Changes lists the rows whose value differs from
 * the store, ready to be written back.
 */
#include "gui/zan/pane/variablerows.h"

#include "gui/common/list/variablelistctrl.h"

namespace gui::zan::pane {

namespace {

QString InvalidSuffix() {
    return common::list::CVariableListCtrl::InvalidMark();
}

int MaskOf(const core::IFCyclicOpt::Options& options, const QString& key) {
    const auto it = options.find(key);
    // A missing key reads as mask 0, and so does a value that is not a number.
    return it == options.end() ? 0 : it->second.toInt();
}

// Sets or clears bit `number` of the mask option; true when it changed.
bool SetBit(core::IFCyclicOpt::Options& options, const QString& key, int number, bool on) {
    const int mask = MaskOf(options, key);
    const int bit = 1 << number;
    // With mask 5 and number 1, bit 2 is not set, so the option becomes "7" and true is returned.
    // Asking for bit 0 to be on leaves the option as it is and returns false.
    if (((mask & bit) != 0) == on)
        return false;
    options[key] = QString::number(on ? (mask | bit) : (mask & ~bit));
    return true;
}

}  // namespace

VariableRows::Kind VariableRows::ClassifyName(const QString& name, int* number) {
    for (const auto& [prefix, kind] : {std::pair{"SGI", kSgi}, std::pair{"SGR", kSgr}}) {
        if (!name.startsWith(QLatin1String(prefix)))
            continue;
        bool ok = false;
        const int n = name.mid(3).toInt(&ok);
        // The name must be in canonical form: "SGI5" is global 5, while "SGI05", "SGI+5", a bare
        // "SGI" and an out-of-range number all fall back to kNamed.
        if (ok && n >= 0 && n < kGlobalCount &&
            name == QLatin1String(prefix) + QString::number(n)) {
            if (number)
                *number = n;
            return kind;
        }
    }
    return kNamed;
}

QString VariableRows::InvalidName(const QString& name) {
    return name + InvalidSuffix();
}

bool VariableRows::IsInvalid(const QString& name) {
    return name.contains(InvalidSuffix());
}

QString VariableRows::OneLine(const QString& value) {
    QString line;
    for (QChar c : value) {
        // Drops null characters and control characters such as CR, LF and tab, so the value fits
        // on one line.
        if (!c.isNull() && c.category() != QChar::Other_Control)
            line += c;
    }
    return line;
}

// Rows take the name stored in each entry, not the map key, and are appended without any check for
// duplicates.
void VariableRows::Append(const core::CVars& vars) {
    for (const auto& [name, var] : vars)
        m_rows.push_back({var.name, var.value});
}

template <typename Globals>
void VariableRows::AppendGlobals(const QString& prefix, const Globals& values) {
    for (const auto& [number, value] : values)
        m_rows.push_back({prefix + QString::number(value.number), value.value});
}

void VariableRows::Append(const core::CSgis& values) {
    AppendGlobals(QStringLiteral("SGI"), values);
}

void VariableRows::Append(const core::CSgrs& values) {
    AppendGlobals(QStringLiteral("SGR"), values);
}

bool VariableRows::StoredValue(const Row& row, const VariableStoreCopy& store, QString& value) {
    int number = 0;
    switch (ClassifyName(row.name, &number)) {
        case kSgi:
            if (const auto* found = store.sgis.Find(number)) {
                value = found->value;
                return true;
            }
            return false;
        case kSgr:
            if (const auto* found = store.sgrs.Find(number)) {
                value = found->value;
                return true;
            }
            return false;
        case kNamed:
            if (const core::CVar* found = core::FindVarByName(row.name, store.vars)) {
                value = found->value;
                return true;
            }
            return false;
    }
    return false;
}

void VariableRows::TakeStoredValues(const VariableStoreCopy& store) {
    for (Row& row : m_rows) {
        QString value;
        if (StoredValue(row, store, value) && value != row.value)
            row.value = value;
    }
}

void VariableRows::Refresh(int first, int last, bool visible, bool autoUpdate, bool reloading,
                           const VariableStoreCopy& store, PollOptions& options) {
    for (int i = 0; i < Count(); ++i) {
        Row& row = m_rows[i];
        int number = 0;
        const Kind kind = ClassifyName(row.name, &number);
        // A row counts as on screen only when the list is visible and its index lies from first to
        // last, inclusive.
        const bool onScreen = visible && first <= i && i <= last;
        // Reloading takes priority over auto-update. Visible global rows are skipped, and named
        // rows take their stored value or get the invalid mark; neither case touches the poll
        // options.
        if (onScreen && reloading) {
            if (kind != kNamed)
                continue;
            if (const core::CVar* found = core::FindVarByName(row.name, store.vars)) {
                if (found->value != row.value)
                    row.value = found->value;
            } else if (!IsInvalid(row.name)) {
                // The IsInvalid check stops the mark from being added twice.
                row.name = InvalidName(row.name);
            }
            continue;
        }
        if (onScreen && autoUpdate) {
            if (kind != kNamed) {
                QString value;
                if (StoredValue(row, store, value) && value != row.value)
                    row.value = value;
                // A visible global row turns its bit on in the poll mask. The changed flags are
                // only ever OR-ed, so once a change sets them they stay true.
                if (kind == kSgi)
                    options.sgisChanged |= SetBit(options.sgis, kSgiOption, number, true);
                else
                    options.sgrsChanged |= SetBit(options.sgrs, kSgrOption, number, true);
            } else if (const core::CVar* found = core::FindVarByName(row.name, store.vars)) {
                if (found->value != row.value)
                    row.value = found->value;
                if (!options.vars.contains(row.name)) {
                    options.vars[row.name] = QString();
                    options.varsChanged = true;
                }
            } else if (!IsInvalid(row.name)) {
                // A visible named variable that the store no longer has is dropped from the poll
                // map and marked invalid.
                options.varsChanged |= options.vars.erase(row.name) != 0;
                row.name = InvalidName(row.name);
            }
            continue;
        }
        // Rows off screen, and visible rows when neither reloading nor auto-update is set, are
        // taken out of polling.
        if (kind == kSgi)
            options.sgisChanged |= SetBit(options.sgis, kSgiOption, number, false);
        else if (kind == kSgr)
            options.sgrsChanged |= SetBit(options.sgrs, kSgrOption, number, false);
        else
            options.varsChanged |= options.vars.erase(row.name) != 0;
    }
}

VariableChanges VariableRows::Changes(const VariableStoreCopy& store) const {
    VariableChanges changes;
    for (const Row& row : m_rows) {
        if (IsInvalid(row.name))
            continue;
        QString stored;
        const bool found = StoredValue(row, store, stored);
        // Rows missing from the store are listed as well, because found is false for them. A named
        // variable takes its kind from the store only when the store has it.
        if (found && stored == row.value)
            continue;
        int number = 0;
        switch (ClassifyName(row.name, &number)) {
            case kSgi:
                changes.sgis.Add({number, row.value});
                break;
            case kSgr:
                changes.sgrs.Add({number, row.value});
                break;
            case kNamed: {
                core::CVar var;
                var.name = row.name;
                var.value = row.value;
                if (const core::CVar* known = core::FindVarByName(row.name, store.vars))
                    var.kind = known->kind;
                changes.vars.Add(var);
                break;
            }
        }
    }
    return changes;
}

}  // namespace gui::zan::pane
