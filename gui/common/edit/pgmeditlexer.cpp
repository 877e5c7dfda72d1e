/*
 * Colours program text with a colouring set. SetStyler turns the set into byte lookup tables and
 * styles one line at a time. CPgmEditLexer gives QScintilla the style colours and descriptions and
 * runs the styler over the lines Scintilla asks for. A block left open at a line's end is stored
 * in that line's Scintilla line state, so styling can resume in the middle of the document.
 */
#include "gui/common/edit/pgmeditlexer.h"

#include <Qsci/qsciscintilla.h>

namespace gui::common::edit {

void SetStyler::Reset(const ColouringSet& set) {
    m_delimiter.fill(false);
    m_blockFirst.fill(false);
    // Whitespace always separates words; set delimiters beyond ASCII are ignored because the table
    // is indexed by one byte.
    for (const char c : {' ', '\t', '\n', '\r'}) {
        m_delimiter[uchar(c)] = true;
    }
    for (const QChar c : set.wordDelimiters) {
        if (c.unicode() < 128) {
            m_delimiter[c.unicode()] = true;
        }
    }
    m_blocks.clear();
    for (const ColourBlock& block : set.blocks) {
        m_blocks.push_back({block.start.toUtf8(), block.end.toUtf8()});
        // The first byte of each block start lets BlockAt reject most positions with one lookup.
        m_blockFirst[uchar(m_blocks.back().start[0])] = true;
    }
    m_keywords.clear();
    m_keywordsNoCase.clear();
    m_groupCount = set.groups.size();
    // The first group that holds a word colours it.
    for (int g = int(set.groups.size()) - 1; g >= 0; --g) {
        for (const QString& word : set.groups[g].keywords) {
            if (set.groups[g].caseSensitive) {
                m_keywords.insert(word.toUtf8(), g);
            } else {
                m_keywordsNoCase.insert(word.toUpper().toUtf8(), g);
            }
        }
    }
}

// Returns the first block, in set order, whose start matches at `at`, which must lie inside the
// line.
int SetStyler::BlockAt(const QByteArray& line, int at) const {
    if (!m_blockFirst[uchar(line[at])]) {
        return -1;
    }
    for (int b = 0; b < int(m_blocks.size()); ++b) {
        if (QByteArrayView(line).sliced(at).startsWith(m_blocks[b].start)) {
            return b;
        }
    }
    return -1;
}

void SetStyler::StyleLine(const QByteArray& line, int& openBlock, std::vector<int>& styles) const {
    const int n = int(line.size());
    styles.assign(n, kDefaultStyle);
    int i = 0;
    auto runBlock = [&](int block, int from) {
        // Colours from `from` to the block's end (or the line's end).
        const Block& b = m_blocks[block];
        int stop = n;
        openBlock = -1;
        // With no end marker the block colours to the line's end and nothing carries over. If the
        // end marker is not found on this line, openBlock keeps the block for the next line.
        if (!b.end.isEmpty()) {
            const int at = int(line.indexOf(b.end, from));
            if (at < 0) {
                openBlock = block;
            } else {
                stop = at + int(b.end.size());
            }
        }
        std::fill(styles.begin() + i, styles.begin() + stop, BlockStyle(block));
        i = stop;
    };
    if (openBlock >= 0 && openBlock < int(m_blocks.size())) {
        runBlock(openBlock, 0);
    } else {
        openBlock = -1;
    }
    while (i < n && openBlock < 0) {
        const int block = BlockAt(line, i);
        if (block >= 0) {
            // The end is searched after the start marker, so a block whose start and end are both
            // a quote does not close on its own opener: in `A "x" B` the block covers bytes 2 to
            // 4.
            runBlock(block, i + int(m_blocks[block].start.size()));
            continue;
        }
        if (m_delimiter[uchar(line[i])]) {
            ++i;
            continue;
        }
        int end = i + 1;
        // A word ends at a delimiter or where a block starts, so a block start written right after
        // a word still opens.
        while (end < n && !m_delimiter[uchar(line[end])] && BlockAt(line, end) < 0) {
            ++end;
        }
        const QByteArray word = line.mid(i, end - i);
        // Case-sensitive keywords are looked up first; words in no group keep the default style.
        int group = m_keywords.value(word, -1);
        if (group < 0 && !m_keywordsNoCase.isEmpty()) {
            group = m_keywordsNoCase.value(word.toUpper(), -1);
        }
        if (group >= 0) {
            std::fill(styles.begin() + i, styles.begin() + end, GroupStyle(group));
        }
        i = end;
    }
}

CPgmEditLexer::CPgmEditLexer(QObject* parent) : QsciLexerCustom(parent) {
    setDefaultColor(Qt::black);
    setDefaultPaper(Qt::white);
    // Style -1 sets black on white for every style before the set's colours are applied.
    setColor(Qt::black, -1);
    setPaper(Qt::white, -1);
}

void CPgmEditLexer::SetColouringSet(const ColouringSet& set) {
    m_styler.Reset(set);
    m_descriptions = QStringList{QStringLiteral("Default")};
    for (int b = 0; b < int(set.blocks.size()); ++b) {
        setColor(set.blocks[b].color, m_styler.BlockStyle(b));
        m_descriptions << QStringLiteral("Block %1").arg(b);
    }
    for (int g = 0; g < int(set.groups.size()); ++g) {
        setColor(set.groups[g].color, m_styler.GroupStyle(g));
        m_descriptions << QStringLiteral("Keywords %1").arg(g);
    }
    if (editor()) {
        editor()->recolor();
    }
}

void CPgmEditLexer::SetEditorFont(const QFont& font) {
    setDefaultFont(font);
    setFont(font, -1);
}

QString CPgmEditLexer::description(int style) const {
    if (style == kProgramEndStyle) {
        return QStringLiteral("Program end");
    }
    return style >= 0 && style < m_descriptions.size() ? m_descriptions[style] : QString();
}

void CPgmEditLexer::styleText(int start, int end) {
    QsciScintilla* edit = editor();
    if (!edit || end <= start) {
        return;
    }
    const int firstLine = int(edit->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, start));
    const int lastLine = int(edit->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, end));
    const int length = int(edit->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
    // Line states hold the open block plus one, so the default state 0 means none; styling resumes
    // with the block left open by the line before.
    int open =
        firstLine > 0
            ? int(edit->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, firstLine - 1)) - 1
            : -1;
    int pos = int(edit->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, firstLine));
    startStyling(pos);
    std::vector<int> styles;
    for (int line = firstLine; line <= lastLine && pos < length; ++line) {
        int next = int(edit->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line + 1));
        // Past the last line the next position does not advance, so that line runs to the
        // document's end.
        if (next <= pos) {
            next = length;
        }
        QByteArray bytes = edit->bytes(pos, next);
        bytes.truncate(next - pos);  // without the terminating NUL
        m_styler.StyleLine(bytes, open, styles);
        // Neighbouring equal styles are merged into one setStyling run.
        for (size_t i = 0; i < styles.size();) {
            size_t run = i + 1;
            while (run < styles.size() && styles[run] == styles[i]) {
                ++run;
            }
            setStyling(int(run - i), styles[i]);
            i = run;
        }
        edit->SendScintilla(QsciScintillaBase::SCI_SETLINESTATE, line, open + 1);
        pos = next;
    }
    // Once styling has reached the document's end, a final newline gets the program end style.
    if (pos >= length && length > 0 &&
        edit->SendScintilla(QsciScintillaBase::SCI_GETCHARAT, length - 1) == '\n') {
        startStyling(length - 1);
        setStyling(1, kProgramEndStyle);
    }
}

}  // namespace gui::common::edit
