#pragma once

// The variable pane's rows apart from any widget: named variables and the
// global integers SGI0-SGI31 and reals SGR0-SGR31, each a name and a value
// text; the rule that decides, row by row, what the cyclic monitor polls
// (named variables by option, SGI and SGR by bit masks); and the changed
// rows that Set writes back.

#include "core/datakinds.h"
#include "core/ifcyclicopt.h"

#include <QString>

#include <vector>

namespace gui::zan::pane {

struct VariableStoreCopy {
    core::CVars vars;
    core::CSgis sgis;
    core::CSgrs sgrs;
};

// What Set writes: the rows whose value differs from the stored one.
struct VariableChanges {
    core::CVars vars;
    core::CSgis sgis;
    core::CSgrs sgrs;
};

class VariableRows {
public:
    enum Kind { kNamed, kSgi, kSgr };
    static constexpr int kGlobalCount = 32;
    // The cyclic items: named variables, SGI, SGR.
    static constexpr int kCyclicVar = 20;
    static constexpr int kCyclicSgi = 21;
    static constexpr int kCyclicSgr = 22;
    static inline const QString kSgiOption = QStringLiteral("CORE_ZAN_CYCLIC_OPT_SGI_NO");
    static inline const QString kSgrOption = QStringLiteral("CORE_ZAN_CYCLIC_OPT_SGR_NO");

    struct Row {
        QString name;
        QString value;
        bool operator==(const Row&) const = default;
    };
    // The options of items 20, 21 and 22, and which of them changed.
    struct PollOptions {
        core::IFCyclicOpt::Options vars;
        core::IFCyclicOpt::Options sgis;
        core::IFCyclicOpt::Options sgrs;
        bool varsChanged = false;
        bool sgisChanged = false;
        bool sgrsChanged = false;
    };

    // "SGI%d" or "SGR%d" exactly, 0 to 31; anything else is a named variable.
    static Kind ClassifyName(const QString& name, int* number = nullptr);
    // The name a variable unknown to the controller is shown with.
    static QString InvalidName(const QString& name);
    static bool IsInvalid(const QString& name);
    // A value as one line: control characters dropped.
    static QString OneLine(const QString& value);

    std::vector<Row>& Rows() { return m_rows; }
    const std::vector<Row>& Rows() const { return m_rows; }
    int Count() const { return static_cast<int>(m_rows.size()); }

    // Rows of every stored variable, then SGI, then SGR.
    void Append(const core::CVars& vars);
    void Append(const core::CSgis& values);
    void Append(const core::CSgrs& values);
    // Takes the stored values of the listed rows.
    void TakeStoredValues(const VariableStoreCopy& store);
    // One refresh of rows `first` to `last` (the rows on screen): polled
    // rows show the stored values; the options follow what is polled.
    void Refresh(int first, int last, bool visible, bool autoUpdate, bool reloading,
                 const VariableStoreCopy& store, PollOptions& options);
    VariableChanges Changes(const VariableStoreCopy& store) const;

private:
    template <typename Globals>
    void AppendGlobals(const QString& prefix, const Globals& values);
    // The stored text of a row; false when the store has none.
    static bool StoredValue(const Row& row, const VariableStoreCopy& store, QString& value);

    std::vector<Row> m_rows;
};

}  // namespace gui::zan::pane
