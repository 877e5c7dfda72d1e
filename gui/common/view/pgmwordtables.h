#pragma once

// The program editor's word tables, read from two text tables: table 401
// gives the syntax tips and the two-word keywords, table 402 the completion
// words. A language library may carry its own copies (the placeholder names
// are user text): the lookup tries the loaded language's copy, then the
// program's.
//
// Line format: only a line's first character decides its kind ("@", "~",
// "*"; anything else, such as "//" remarks and switched-off entries, is
// skipped); the marks are stripped (repeated marks too) and the rest trimmed.

#include "gui/common/edit/qvnpgmeditctrl.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace gui::common::view {

inline constexpr int kSyntaxTipTable = 401;
inline constexpr int kCompletionWordTable = 402;

struct SyntaxTips {
    QHash<QString, QString> tips;  // keyword -> its "~" forms and its "*" form
    QStringList firstWords;        // of the two-word keywords
    QStringList secondWords;       // at the same index
};

// Table 401: "@" names the keyword, "~" adds a form and a line end, "*"
// adds the last form and stores the tip.
SyntaxTips ParseSyntaxTips(const QString& table);
// Table 402: "@" names the group, "~" adds a word of it.
std::vector<edit::CQvnPgmEditCtrl::CompletionEntry> ParseCompletionWords(const QString& table);

// The text of table `id` (UTF-8): the language's copy when the loaded
// language library registered one, else the program's; empty when neither.
QString LoadWordTable(int id);
// Where the tables lie among the resources.
QString WordTablePath(int id, bool language);

}  // namespace gui::common::view
