/*
 * Inserts zero-width spaces into text so that long unbroken words can wrap, and strips them again
 * for copying. Only words wider than the given width are changed. A break point goes after each
 * slash or backslash first, then between every grapheme of any piece that is still too wide.
 */
#include "gui/common/breakpoints.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTextBoundaryFinder>
#include <QWidget>

namespace gui::common {
namespace {

constexpr QChar kBreakPoint = QChar(0x200b);  // ZERO WIDTH SPACE
constexpr int kUnbrokenCharacters = 40;

bool IsSeparator(QChar c) {
    return c == u'/' || c == u'\\';
}

// `part` with a break point between any two of its characters (as the
// user sees characters: a pair of surrogates or a letter with its accents
// stays whole).
QString BreakAnywhere(const QString& part) {
    QString broken;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, part);
    qsizetype from = 0;
    // toNextBoundary returns -1 at the end, which stops the loop, and no break point goes before
    // the first grapheme; "abc" becomes a, break, b, break, c.
    for (qsizetype to = graphemes.toNextBoundary(); to > 0; to = graphemes.toNextBoundary()) {
        if (from > 0)
            broken += kBreakPoint;
        broken += part.mid(from, to - from);
        from = to;
    }
    return broken;
}

QString BreakWord(const QString& word, const QFontMetrics& metrics, int width) {
    QString broken;
    QString part;
    const auto endPart = [&] {
        broken += metrics.horizontalAdvance(part) > width ? BreakAnywhere(part) : part;
        part.clear();
    };
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (!IsSeparator(word[i])) {
            part += word[i];
            continue;
        }
        endPart();
        broken += word[i];
        // No break point follows a trailing separator: "a/b/" gives "a/", break, "b/" and nothing
        // after it.
        if (i + 1 < word.size())
            broken += kBreakPoint;
    }
    endPart();
    return broken;
}

}  // namespace

int LongestUnbrokenRun(const QFontMetrics& metrics) {
    return kUnbrokenCharacters * metrics.averageCharWidth();
}

QString WithBreakPoints(const QString& text, const QFontMetrics& metrics, int width) {
    QString result;
    QString word;
    const auto endWord = [&] {
        // Whitespace splits words and is kept as it is; only a word wider than `width` is passed
        // to BreakWord.
        result += metrics.horizontalAdvance(word) > width ? BreakWord(word, metrics, width) : word;
        word.clear();
    };
    for (const QChar c : text) {
        if (c.isSpace()) {
            endWord();
            result += c;
        } else {
            word += c;
        }
    }
    endWord();
    return result;
}

QString WithoutBreakPoints(QString text) {
    return text.remove(kBreakPoint);
}

void CopyWithoutBreakPoints(QWidget& owner, const QString& shown) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::changed, &owner,
                     [clipboard, shown](QClipboard::Mode mode) {
                         // A piece of `shown` alone: what another program
                         // copied meanwhile stays as it is.
                         const QString text = clipboard->text(mode);
                         // Only a copy taken from `shown` is rewritten. Rewriting emits changed
                         // again, but the new text holds no break point, so it stops there. The
                         // connection ends when `owner` is destroyed.
                         if (text.contains(kBreakPoint) && shown.contains(text))
                             clipboard->setText(WithoutBreakPoints(text), mode);
                     });
}

}  // namespace gui::common
