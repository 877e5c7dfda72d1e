/*
 * Turns the task collections into the pane's sixteen rows and decides which task commands are
 * available. Update builds each row's six fields and returns only the rows whose joined text
 * changed since the last call. It also collects error reports for stopped tasks by comparing each
 * error with the window's last codes. IsCommandEnabled works on the translated state texts, so the
 * order of the kStates table is what the two sides share.
 */
#include "gui/zan/pane/taskrows.h"

#include "gui/common/panel/live/taskpane.h"

#include <QCoreApplication>

namespace gui::zan::pane {

namespace {

using Pane = common::panel::CTaskPane;

struct StateText {
    const char* state;
    const char* shown;
};

// Order matters: IsActive reads entries 3 and 4, the stop rule reads entry 1 and the load rule
// reads entry 0.
constexpr StateText kStates[] = {
    {"", QT_TRANSLATE_NOOP("CZanTaskPane", "NON-EXISTENT")},
    {"S", QT_TRANSLATE_NOOP("CZanTaskPane", "STOP")},
    {"U", QT_TRANSLATE_NOOP("CZanTaskPane", "SUSPENDED")},
    {"W", QT_TRANSLATE_NOOP("CZanTaskPane", "WAIT")},
    {"R", QT_TRANSLATE_NOOP("CZanTaskPane", "RUNNING")},
};

QString Shown(const char* text) {
    return QCoreApplication::translate("CZanTaskPane", text);
}

bool IsStopped(const QString& state) {
    return state == QLatin1String("S") || state == QLatin1String("U");
}

bool IsActive(const QString& shown) {
    return shown == Shown(kStates[4].shown) || shown == Shown(kStates[3].shown);
}

}  // namespace

QString TaskRows::ShownState(const QString& state) {
    for (const StateText& entry : kStates) {
        if (state == QLatin1String(entry.state))
            return Shown(entry.shown);
    }
    return state;
}

bool TaskRows::ParseErrorCode(const QString& code, std::uint32_t& lParam) {
    bool ok = false;
    const double value = code.toDouble(&ok);
    // The code must be a number of at least 2.0 and must split into two dot-separated parts.
    // "12.5" gives 12 << 16 | 5 = 786437, while "1.9" and "3" are refused. Each part is cut to 16
    // bits, and "12.05" reads the same as "12.5".
    if (!ok || value < 2.0)
        return false;
    const QStringList pieces = code.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return false;
    const auto major = static_cast<std::uint32_t>(pieces[0].toInt()) & 0xFFFFu;
    const auto minor = static_cast<std::uint32_t>(pieces[1].toInt()) & 0xFFFFu;
    lParam = major << 16 | minor;
    return true;
}

TaskRows::Refresh TaskRows::Update(const TaskStoreCopy& store,
                                   std::array<QString, kTaskCount>& lastErrors,
                                   const ErrorFormatter& format) {
    Refresh refresh;
    for (int task = 1; task <= kTaskCount; ++task) {
        const int row = task - 1;
        const core::CTskMon* monitor = store.monitors.Find(task);
        const core::CTskEcd* error = store.errors.Find(task);
        QString state, program, name, line, priority, errorText;
        // A task in the collection needs its monitor entry, and a stopped task also needs its
        // error entry; otherwise the row is skipped and keeps its old text. A task outside the
        // collection appears only when it has an error, with every other field empty.
        if (store.tasks.contains(task)) {
            if (!monitor)
                continue;
            state = monitor->text2;
            program = QString::number(monitor->value1);
            line = monitor->text1;
            priority = QString::number(monitor->value2);
            for (const auto& [number, dir] : store.directory) {
                if (dir.number == monitor->value1) {
                    name = dir.name;
                    break;
                }
            }
            if (IsStopped(state)) {
                if (!error)
                    continue;
                errorText = format(QStringLiteral("NG=%1").arg(error->text));
            }
        } else {
            if (!error)
                continue;
            errorText = format(QStringLiteral("NG=%1").arg(error->text));
        }

        const QString rawState = state;
        // Until a row first has a non-empty state, an empty state is shown as empty. After that,
        // an empty state always shows as NON-EXISTENT.
        if (m_noStateSeen[row] && !state.isEmpty())
            m_noStateSeen[row] = false;
        if (!m_noStateSeen[row])
            state = ShownState(state);

        const QStringList fields{state, program, name, line, priority, errorText};
        const QString text = fields.join(QLatin1Char(','));
        // Fields are compared through their comma-joined text, so only rows that differ from what
        // was last written are returned.
        if (text != m_rowTexts[row]) {
            m_rowTexts[row] = text;
            refresh.rows.push_back({row, fields});
        }

        if (!IsStopped(rawState) || !error)
            continue;
        QString& last = lastErrors[row];
        if (last == error->text)
            continue;
        // The first error seen for a task is recorded without a report. After that this loop never
        // writes last, so a code keeps being reported on each refresh until lastErrors holds it.
        if (last == kInitialError) {
            last = error->text;
            continue;
        }
        std::uint32_t code = 0;
        if (ParseErrorCode(error->text, code))
            refresh.reports.push_back({task, code});
    }
    return refresh;
}

bool TaskRows::IsCommandEnabled(int command, int selectedRow, const QString& selectedState,
                                const QString& selectedProgram, const QStringList& states) {
    const bool selected = selectedRow >= 0;
    bool anyActive = false;
    for (const QString& state : states)
        anyActive = anyActive || IsActive(state);
    switch (command) {
        case Pane::kStartCommand:
        case Pane::kResetCommand:
            return selected && !IsActive(selectedState);
        case Pane::kStopCommand:
            // Only a row shown as STOP is refused, so a suspended task can still be stopped.
            return selected && selectedState != Shown(kStates[1].shown);
        case Pane::kStartAllCommand:
        case Pane::kResetAllCommand:
            return !anyActive;
        case Pane::kStopAllCommand:
            return anyActive;
        case Pane::kLoadCommand:
            // An empty state is accepted along with NON-EXISTENT because a row shows an empty
            // state until it first receives one.
            return selected &&
                   (selectedState.isEmpty() || selectedState == Shown(kStates[0].shown));
        case Pane::kCutCommand:
        case Pane::kPriorityCommand:
            return selected && !selectedProgram.isEmpty();
        default:
            return false;
    }
}

}  // namespace gui::zan::pane
