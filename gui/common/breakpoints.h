#pragma once

// Where a word-wrapped text may break within a word too wide for its line.
// A label wraps at word boundaries only: a path longer than its line (a
// folder name the line cannot hold, or a folder separator followed by
// digits, where no line may break) runs past the label's edge and is cut.
//
//   const QString shown = WithBreakPoints(text, metrics, LongestUnbrokenRun(metrics));
//   box.setText(shown);
//   CopyWithoutBreakPoints(box, shown);

#include <QString>

class QFontMetrics;
class QWidget;

namespace gui::common {

// The widest run of a text that is left without break points: as wide as
// forty average characters, which any message's line holds.
int LongestUnbrokenRun(const QFontMetrics& metrics);

// `text` with zero-width spaces where a line may break: in a word (a run
// without white space) wider than `width`, after each folder separator, and
// in a part between separators still wider than that, between any two
// characters. Text without such a word comes back as it is.
QString WithBreakPoints(const QString& text, const QFontMetrics& metrics, int width);

// `text` without the break points WithBreakPoints adds.
QString WithoutBreakPoints(QString text);

// While `owner` lives, a piece of `shown` (its text with break points) that
// the user copies from it, to the clipboard or as the selection, is put
// there without break points, as the user read it.
void CopyWithoutBreakPoints(QWidget& owner, const QString& shown);

}  // namespace gui::common
