#pragma once

// The newer generation's syntax-check pane. The program check, the point-name
// check and the I/O-name check each hand it the library's findings: it shows
// a coloured summary and one row per finding, and a double-click takes the
// engineer to the I/O name, point or program line concerned.

#include "gui/common/panel/syntaxcheckpane.h"

#include "grammex/grammex.h"
#include "gui/zan/pane/syntaxcheckprogram.h"

#include <optional>
#include <span>

namespace gui::zan::pane {

// The texts of one finding's row; place and number are empty for a kind
// the pane does not place (and for a program line without program).
struct SyntaxCheckRow {
    QString place;
    QString number;
    QString error;  // "NG=<major>.<minor>", before the controller's text is added
};
SyntaxCheckRow MakeSyntaxCheckRow(const GrammexResult& result,
                                  const std::optional<SyntaxCheckProgram>& program);

class CZanSyntaxCheckPane : public common::panel::CSyntaxCheckPane {
    Q_OBJECT

public:
    // The library stores at most this many findings.
    static constexpr int kMaxFindings = 100;
    static constexpr std::uint32_t kNoErrorBackground = 0xEED7BB;
    static constexpr std::uint32_t kErrorBackground = 0x8080FF;

    explicit CZanSyntaxCheckPane(const QString& title, QWidget* parent = nullptr);

    // Replaces the rows by the findings (at most kMaxFindings of them).
    // `stopped`: the check ended early, with more findings than it stored.
    void ShowResults(std::span<const GrammexResult> results,
                     const std::optional<SyntaxCheckProgram>& program = std::nullopt,
                     bool stopped = false);

    // Goes to the I/O name, point or program line of a row.
    void OpenRow(int row);
};

}  // namespace gui::zan::pane
