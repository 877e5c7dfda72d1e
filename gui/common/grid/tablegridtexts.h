#pragma once

// What the fixed-table grids share: the robot texts and the choice lists
// whose options are given in English and translated in a context.
//
// Choice texts are read back in the display language and in English, so a
// table pasted from a window in another language still reads.

#include <QCoreApplication>
#include <QStringList>

#include <span>

namespace gui::common::grid {

// Shared texts of the tables.
struct GridTexts {
    Q_DECLARE_TR_FUNCTIONS(GridTexts)
public:
    static QString Robot(int robot);
    static QString Invalid();
    // The robot number of a "Robot %d" text; `fallback` for any other text.
    static int ParseRobot(const QString& text, int fallback);
    // The empty option, then "Robot 1" to "Robot 4".
    static QStringList RobotChoices(bool withInvalid);
    // "%d" of an integer.
    static QString Int(long long value) { return QString::number(value); }
};

// The index of `text` among option texts, each given in English and
// translated in `context`; `fallback` when none matches.
int OptionIndex(const QString& text, std::span<const char* const> options, const char* context,
                int fallback);
// The index of a choice, or the number a cell shows for a value of the data
// that names no choice (OptionText writes it so), so that a value the user
// did not touch is written back as read.
int OptionIndexOrNumber(const QString& text, std::span<const char* const> options,
                        const char* context, int fallback);
// The option's translated text; the number itself for an index past the
// options.
QString OptionText(int index, std::span<const char* const> options, const char* context);
// The empty option, then every option translated.
QStringList OptionList(std::span<const char* const> options, const char* context);
// The typed number clamped to the range, as a cell shows it.
QString ClampedInt(const QString& text, int low, int high);
QString ClampedReal(const QString& text, double low, double high, int decimals);

}  // namespace gui::common::grid
