/*
 * Parses the origin dialogs' reply texts by character position: state texts hold one field per
 * axis or gripper after the first blank, each one character and a comma, while parameter replies
 * list each robot's value after an "R<robot>" marker. OrderValue and MethodValue cut a robot's
 * value out of a reply; OriginOrder and OriginMethods turn that value into per-axis texts and
 * codes.
 */
#include "gui/zan/dlg/origin/originreplies.h"

namespace gui::zan::dlg {

// Example: for "xx 1,0,,1" and count 4 scanning starts at index 3 and gives lit, dim, absent, lit.
// Without a blank it starts at the end, so every lamp is absent.
std::vector<std::optional<bool>> OriginLamps(const QString& text, int count) {
    std::vector<std::optional<bool>> lamps;
    const qsizetype blank = text.indexOf(u' ');
    qsizetype position = blank < 0 ? text.size() : blank + 1;
    for (int lamp = 0; lamp < count; ++lamp) {
        if (position >= text.size() || text[position] == u',') {
            lamps.push_back(std::nullopt);
            ++position;
            continue;
        }
        lamps.push_back(text[position] >= u'1');
        position += 2;
    }
    return lamps;
}

OriginState ParseOriginState(const QString& text) {
    OriginState state;
    const qsizetype blank = text.indexOf(u' ');
    // Unlike OriginLamps, a text without a blank is scanned from its start, and allDone then stays
    // false.
    qsizetype position = blank < 0 ? 0 : blank + 1;
    state.allDone = blank > 0 && text[blank - 1] == u'1';
    for (AxisOrigin& axis : state.axes) {
        if (position >= text.size() || text[position] == u',') {
            axis = AxisOrigin::kAbsent;
            ++position;
            continue;
        }
        const QChar c = text[position];
        axis = c == u'0'   ? AxisOrigin::kNotDone
               : c == u'1' ? AxisOrigin::kDone
                           : AxisOrigin::kUnknown;
        position += 2;
    }
    return state;
}

namespace {

// The text after `marker` and one character more, up to the first of `ends`.
QString ValueAfter(const QString& reply, const QString& marker, const QString& ends) {
    const qsizetype found = reply.indexOf(marker);
    if (found < 0)
        return QString();
    // Null (marker not found) and empty (marker at the very end) stay distinct.
    const qsizetype start = found + marker.size() + 1;
    if (start > reply.size())
        return QStringLiteral("");
    qsizetype end = reply.size();
    for (QChar stop : ends) {
        const qsizetype at = reply.indexOf(stop, start);
        if (at >= 0 && at < end)
            end = at;
    }
    return reply.mid(start, end - start);
}

}  // namespace

QString OrderValue(const QString& reply, int robot) {
    return ValueAfter(reply, QStringLiteral("R%1").arg(robot), QStringLiteral("\r"));
}

QString MethodValue(const QString& reply, int robot) {
    if (!reply.contains(QStringLiteral("R%1").arg(robot)))
        return QString();
    // Example: "R1A=0123,,R2A=1" for robot 1 starts after "R1A=" and stops at the next "R", giving
    // "0123,,".
    return ValueAfter(reply, QStringLiteral("R%1A").arg(robot), QStringLiteral("R"));
}

std::optional<std::array<QString, 6>> OriginOrder(const QString& value) {
    bool number = false;
    const int order = value.trimmed().toInt(&number);
    // Rejects 0, negatives and longer numbers; digits 0, 7, 8 or 9 inside a number that passes set
    // no axis.
    if (!number || order < 1 || order > 654321)
        return std::nullopt;
    std::array<QString, 6> orders;
    const QString digits = value.trimmed();
    // A digit's position is that axis's order: "213456" makes axis 2 first ("1") and axis 1 second
    // ("2").
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const int axis = digits[i].digitValue();
        if (axis >= 1 && axis <= 6)
            orders[std::size_t(axis - 1)] = QString::number(i + 1);
    }
    return orders;
}

std::array<int, 6> OriginMethods(const QString& value) {
    std::array<int, 6> methods;
    methods.fill(9);
    QString text = value;
    while (!text.isEmpty() && (text.front() == u'\r' || text.front() == u'\n'))
        text.remove(0, 1);
    while (!text.isEmpty() && (text.back() == u'\r' || text.back() == u'\n'))
        text.chop(1);
    // Example: "1,0\r\n" gives 1, -2, 0, then 9 for the three axes beyond it; a digit above 3 also
    // gives 9.
    for (qsizetype axis = 0; axis < 6 && axis < text.size(); ++axis) {
        const QChar c = text[axis];
        if (c == u',') {
            methods[std::size_t(axis)] = kMethodUnchanged;
            continue;
        }
        // A character that is not a digit counts as 0, the mark method.
        const int method = c.isDigit() ? c.digitValue() : 0;
        methods[std::size_t(axis)] = method <= 3 ? method : 9;
    }
    return methods;
}

}  // namespace gui::zan::dlg
