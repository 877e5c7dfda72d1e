/*
 * Turns syntax-check findings into list rows, and rows back into navigation. MakeSyntaxCheckRow
 * builds the place, number and error texts of one finding. ShowResults writes the summary line and
 * one row per finding, and stores the finding's kind as row data. OpenRow later reads the place
 * text, the number text and that kind to go to the I/O name entry, point or program line. The
 * formats that MakeSyntaxCheckRow writes and OpenRow parses must stay in step.
 */
#include "gui/zan/pane/zansyntaxcheckpane.h"

#include "gui/common/frame/windowports.h"
#include "gui/common/list/customlistctrl.h"
#include "gui/common/resultmessage.h"
#include "gui/zan/frame/zanports.h"
#include "gui/zan/pane/panehooks.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace gui::zan::pane {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("gui::zan::pane::CZanSyntaxCheckPane", text);
}

// Maps the four I/O-name kinds to untranslated labels; null marks every other kind, which the
// caller then places another way.
const char* IONameKind(int kind) {
    switch (kind) {
        case kGrammexKindDONM:
            return QT_TRANSLATE_NOOP("gui::zan::pane::CZanSyntaxCheckPane", "DO Name");
        case kGrammexKindSONM:
            return QT_TRANSLATE_NOOP("gui::zan::pane::CZanSyntaxCheckPane", "SO Name");
        case kGrammexKindDINM:
            return QT_TRANSLATE_NOOP("gui::zan::pane::CZanSyntaxCheckPane", "DI Name");
        case kGrammexKindSINM:
            return QT_TRANSLATE_NOOP("gui::zan::pane::CZanSyntaxCheckPane", "SI Name");
        default:
            return nullptr;
    }
}

QString ProgramPlace(int number, const QString& name) {
    return Tr(QT_TRANSLATE_NOOP("gui::zan::pane::CZanSyntaxCheckPane", "Program[%1:%2]"))
        .arg(number)
        .arg(name);
}

}  // namespace

SyntaxCheckRow MakeSyntaxCheckRow(const GrammexResult& result,
                                  const std::optional<SyntaxCheckProgram>& program) {
    SyntaxCheckRow row;
    // A finding with group 3 and code 12 gives "NG=3.12".
    row.error = QStringLiteral("NG=%1.%2").arg(result.group).arg(result.code);
    const auto number = static_cast<std::uint32_t>(result.number);
    if (const char* kind = IONameKind(result.kind)) {
        row.place = Tr(kind);
        // I/O names show port and bit in octal. For number 83, 83/8 = 10 is written "12" and 83%8
        // = 3, so the text is "12(3)".
        row.number = QStringLiteral("%1(%2)").arg(number / 8, 0, 8).arg(number % 8, 0, 8);
    } else if (result.kind == kGrammexKindPointName) {
        row.place = Tr(QT_TRANSLATE_NOOP("gui::zan::pane::CZanSyntaxCheckPane", "Point Name"));
        row.number = QString::number(number);
    } else if (program && result.kind == kGrammexKindProgramLine) {
        row.place = ProgramPlace(program->programNumber, program->programName);
        row.number = QString::number(number);
    } else if (program && result.kind == kGrammexKindCommonLine) {
        // The common part is named "COMMON", and OpenRow reads this name back as the program to
        // open.
        row.place = ProgramPlace(program->commonNumber, QStringLiteral("COMMON"));
        row.number = QString::number(number);
    }
    return row;
}

CZanSyntaxCheckPane::CZanSyntaxCheckPane(const QString& title, QWidget* parent)
    : CSyntaxCheckPane(title, parent) {
    // The list starts empty, with a zero total on the no-error colour.
    SetHeaderLine(tr("Total Error : %1").arg(0), kNoErrorBackground);
    connect(List(), &QTableWidget::cellDoubleClicked, this,
            [this] { OpenRow(List()->FirstSelectedRow()); });
}

void CZanSyntaxCheckPane::ShowResults(std::span<const GrammexResult> results,
                                      const std::optional<SyntaxCheckProgram>& program,
                                      bool stopped) {
    const int count = static_cast<int>(results.size());
    // A full list may hold every error there was: only a check that stopped
    // with more to report was interrupted.
    if (stopped || count > kMaxFindings)
        SetHeaderLine(tr("Number of errors has exceeded 100. Syntax check has been interrupted."),
                      kErrorBackground);
    else
        SetHeaderLine(tr("Total Error : %1").arg(count),
                      count == 0 ? kNoErrorBackground : kErrorBackground);

    auto* list = List();
    list->DeleteAllItems();
    // At most kMaxFindings rows are written, even when more findings are passed in.
    for (const GrammexResult& result : results.first(std::min(count, kMaxFindings))) {
        const SyntaxCheckRow texts = MakeSyntaxCheckRow(result, program);
        const int row = list->InsertItem(list->rowCount(), QString());
        // The kind is kept as row data because OpenRow switches on it rather than on the
        // translated place text.
        list->SetItemData(row, result.kind);
        list->SetItemText(row, 0, texts.place);
        list->SetItemText(row, 1, texts.number);
        // The error column shows the "NG=" code after it has passed through FormatControllerError.
        list->SetItemText(row, 2, common::FormatControllerError(this, texts.error));
    }
}

void CZanSyntaxCheckPane::OpenRow(int row) {
    auto* list = List();
    if (row < 0 || row >= list->rowCount())
        return;
    const QString place = list->GetItemText(row, 0);
    const QString number = list->GetItemText(row, 1);
    // Rows that MakeSyntaxCheckRow left without a place or number cannot be followed.
    if (place.isEmpty() || number.isEmpty())
        return;
    auto* window = common::frame::FindPort<common::frame::IFDataHost>(this);
    auto* services = common::frame::PortOf<frame::IFZanDataServices>(window);
    if (!window || !services)
        return;
    const auto kind = static_cast<int>(list->GetItemData(row));
    switch (kind) {
        case kGrammexKindDONM:
        case kGrammexKindSONM:
        case kGrammexKindDINM:
        case kGrammexKindSINM: {
            // Parses the octal form back into a number: "12(3)" gives 10*8+3 = 83, the number the
            // row was built from.
            static const QRegularExpression portBit(QStringLiteral("^([0-7]+)\\(([0-7]+)\\)$"));
            const QRegularExpressionMatch match = portBit.match(number);
            if (match.hasMatch())
                services->ShowIONameEntry(kind, match.captured(1).toInt(nullptr, 8) * 8 +
                                                    match.captured(2).toInt(nullptr, 8));
            break;
        }
        case kGrammexKindPointName:
            window->ShowPoint(number.toInt());
            break;
        case kGrammexKindProgramLine:
        case kGrammexKindCommonLine: {
            // The program name lies between the colon and the closing bracket, so
            // "Program[5:MAIN]" opens "MAIN" at the row's line, column 0.
            const qsizetype colon = place.indexOf(QLatin1Char(':'));
            const qsizetype bracket = place.indexOf(QLatin1Char(']'));
            if (colon >= 0 && bracket > colon)
                window->OpenProgramAtLine(place.mid(colon + 1, bracket - colon - 1), number.toInt(),
                                          0);
            break;
        }
        default:
            break;
    }
}

}  // namespace gui::zan::pane
