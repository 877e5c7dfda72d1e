#pragma once

// Colouring of robot programs from a colouring set: comments and strings in
// their block colours, keywords in their group's colour, the rest in the
// default colour. Styling works on the editor's UTF-8 bytes line by line;
// a line's state tells whether it ends inside an open block (a string), so
// restyling from any line start continues it.

#include "gui/common/edit/colouringset.h"

#include <Qsci/qscilexercustom.h>

#include <QByteArray>
#include <QHash>

#include <array>
#include <vector>

namespace gui::common::edit {

// The styling rules of one set over bytes; usable without an editor.
class SetStyler {
public:
    static constexpr int kDefaultStyle = 0;

    void Reset(const ColouringSet& set);
    // Style of block `index` and of keyword group `index`.
    int BlockStyle(int index) const { return 1 + index; }
    int GroupStyle(int index) const { return 1 + int(m_blocks.size()) + index; }
    int StyleCount() const { return GroupStyle(int(m_groupCount)); }

    // Styles the bytes of one line (with its line feed) into `styles`;
    // `openBlock` is the block open at the line start (-1 none) and becomes
    // the one open at its end.
    void StyleLine(const QByteArray& line, int& openBlock, std::vector<int>& styles) const;

private:
    struct Block {
        QByteArray start;
        QByteArray end;
    };
    int BlockAt(const QByteArray& line, int at) const;

    std::array<bool, 256> m_delimiter{};
    std::array<bool, 256> m_blockFirst{};
    std::vector<Block> m_blocks;
    QHash<QByteArray, int> m_keywords;        // case-sensitive words
    QHash<QByteArray, int> m_keywordsNoCase;  // upper-cased words
    size_t m_groupCount = 0;
};

class CPgmEditLexer : public QsciLexerCustom {
    Q_OBJECT

public:
    // The style of a text's last line break: the editor's own, which no
    // edit changes (beyond every colouring set's styles).
    static constexpr int kProgramEndStyle = 31;

    explicit CPgmEditLexer(QObject* parent = nullptr);

    void SetColouringSet(const ColouringSet& set);
    // The font of every style.
    void SetEditorFont(const QFont& font);
    const SetStyler& Styler() const { return m_styler; }

    const char* language() const override { return "Robot program"; }
    QString description(int style) const override;
    void styleText(int start, int end) override;

private:
    SetStyler m_styler;
    QStringList m_descriptions;
};

}  // namespace gui::common::edit
