/*
 * Builds the robot texts and the choice helpers the grids share. Each option is given in English
 * and translated in a context, and a typed text is matched against both forms. OptionText writes
 * an index past the options as its bare number, which OptionIndexOrNumber reads back, so an
 * untouched value of the data survives a round trip.
 */
#include "gui/common/grid/tablegridtexts.h"

#include "gui/common/grid/gridtext.h"

namespace gui::common::grid {

QString GridTexts::Robot(int robot) {
    return tr("Robot %1").arg(robot);
}

QString GridTexts::Invalid() {
    return tr("INVALID");
}

int GridTexts::ParseRobot(const QString& text, int fallback) {
    // Robot(0) minus its last character, the "0", gives the translated prefix (such as "Robot ");
    // the English prefix is tried after it.
    for (const QString& prefix : {Robot(0).chopped(1), QStringLiteral("Robot ")}) {
        if (!prefix.isEmpty() && text.startsWith(prefix)) {
            const QString rest = text.mid(prefix.size()).trimmed();
            // A rest not starting with a digit, as in "Robot x", gives the fallback.
            if (!rest.isEmpty() && rest[0].isDigit())
                return ReadTypedInt(rest);
        }
    }
    return fallback;
}

QStringList GridTexts::RobotChoices(bool withInvalid) {
    // Row zero of every list is the empty option.
    QStringList list{QString()};
    if (withInvalid)
        list << Invalid();
    for (int robot = 1; robot <= 4; ++robot)
        list << Robot(robot);
    return list;
}

int OptionIndex(const QString& text, std::span<const char* const> options, const char* context,
                int fallback) {
    for (std::size_t i = 0; i < options.size(); ++i) {
        // The first option whose English or translated text equals `text` wins.
        if (text == QLatin1String(options[i]) ||
            text == QCoreApplication::translate(context, options[i]))
            return static_cast<int>(i);
    }
    return fallback;
}

int OptionIndexOrNumber(const QString& text, std::span<const char* const> options,
                        const char* context, int fallback) {
    // -1 means no match, since an option index is never negative.
    const int index = OptionIndex(text, options, context, -1);
    if (index >= 0)
        return index;
    bool isNumber = false;
    // For example "7" gives 7 even with only four options; "abc" gives `fallback`.
    const int number = text.toInt(&isNumber);
    return isNumber ? number : fallback;
}

QString OptionText(int index, std::span<const char* const> options, const char* context) {
    if (index < 0 || index >= static_cast<int>(options.size()))
        return QString::number(index);
    return QCoreApplication::translate(context, options[index]);
}

QStringList OptionList(std::span<const char* const> options, const char* context) {
    QStringList list{QString()};
    for (const char* option : options)
        list << QCoreApplication::translate(context, option);
    return list;
}

QString ClampedInt(const QString& text, int low, int high) {
    return QString::number(Clamp(ReadTypedInt(text), low, high));
}

QString ClampedReal(const QString& text, double low, double high, int decimals) {
    return FormatReal(Clamp(ReadTypedReal(text), low, high), decimals, true);
}

}  // namespace gui::common::grid
