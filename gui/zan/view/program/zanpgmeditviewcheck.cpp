// The program view's syntax check: the texts handed to the syntax-check
// library and its findings shown in the syntax-check pane.

#include "core/commandids.h"
#include "core/idatamanager.h"
#include "core/iftargetdoc.h"
#include "gui/common/commandwaitscope.h"
#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/windowports.h"
#include "gui/common/grammexlibrary.h"
#include "gui/common/windowcommand.h"
#include "gui/zan/frame/zanports.h"
#include "gui/zan/pane/syntaxcheckprogram.h"
#include "gui/zan/view/grid/zanpntgridview.h"
#include "gui/zan/view/program/pgmtext.h"
#include "gui/zan/view/program/zanpgmeditview.h"
#include "util/appinifile.h"
#include "util/codec.h"

namespace gui::zan::view {

namespace {
// Command id sent through RunWindowCommand just before the point names are taken from the data
// manager.
constexpr std::uint32_t kReadPointNames = 0x4003;
}  // namespace

// Returns COMMON's check text and writes COMMON's program number through commonNumber. An open
// COMMON editor wins over the stored copy, so unsaved COMMON edits are checked as they stand.
// Otherwise it uses a silent read command and then the stored program. The result is an empty
// array with number 0 when this view is COMMON itself, or when the read or the lookup fails.
QByteArray CZanPgmEditView::BuildCommonText(int* commonNumber) {
    *commonNumber = 0;
    const QString commonName = QString::fromUtf16(pgm::kCommonName);
    // When this view is COMMON, its text already goes in as the program text, so no separate
    // common text is built.
    if (m_programName == commonName)
        return QByteArray();
    if (const CZanPgmEditView* view = FindOpenView(commonName)) {
        *commonNumber = view->ProgramNumber();
        return pgm::CheckText(commonName, view->GetEditCtrl()->text());
    }
    // A failed read is silent, and the check goes on without any common text.
    if (!common::RunWindowCommand(*this, TargetDoc(), core::cmdid::kReadProgram,
                                  {{"name", commonName}}, common::Silently())
             .Ok())
        return QByteArray();
    core::CPgm common;
    if (!FindStoredProgram(commonName, &common))
        return QByteArray();
    *commonNumber = common.number;
    QString text = common.text;
    // The stored text gets LF line endings, as ToggleCommon and OnCommonChanged also do before
    // showing stored COMMON text.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return pgm::CheckText(commonName, text);
}

// Returns the point-name text for the check. The first open data window whose active view is a
// point grid supplies it. Failing that, a silent command runs and the names are then read from the
// data manager. The result is empty when there is no document or the command fails.
QByteArray CZanPgmEditView::BuildPointNameText() {
    // An open point window gives its names as edited, unsaved ones included.
    for (common::frame::CTargetChildFrame* child : OpenDataWindows()) {
        if (auto* points = dynamic_cast<const CZanPntGridView*>(child->ActiveView()))
            return points->GetPointNameText();
    }
    const auto document = TargetDoc();
    if (!document ||
        !common::RunWindowCommand(*this, document, kReadPointNames, {}, common::Silently()).Ok())
        return QByteArray();
    core::CPnms names;
    document->DataManager()->GetPnms(names);
    return pgm::PointNameText(names);
}

// Gathers the program, COMMON, point-name and I/O-name texts, runs the library, maps the findings'
// lines and shows them. The view and the data port are tested again after every step that runs
// commands, because either may be gone when the step returns.
void CZanPgmEditView::OnSyntaxCheck() {
    const QPointer<CZanPgmEditView> self(this);
    const common::frame::PortPointer<frame::IFZanDataServices> data = ZanData();
    QWidget* const owner = common::frame::WindowOf(data.get());
    if (!data)
        return;
    // Without the library or its entry the check leaves everything as it
    // was: the editor's text and the store alike.
    const common::GrammexLibrary library;
    if (!library.IsLoaded())
        return;
    common::GrammexTexts texts;
    int commonNumber = 0;
    {
        // The wait scope covers only the gathering of texts. It closes at the inner brace, before
        // the library runs.
        common::CommandWaitScope wait(owner, TargetDoc(), tr("Please wait..."), QString());
        common::edit::CQvnPgmEditCtrl* edit = GetEditCtrl();
        // An ini value of exactly 1 asks NormalizeText to replace empty lines; any other value
        // leaves them.
        const QString normalized = pgm::NormalizeText(
            edit->text(), util::CAppIniFile::GetInstance().GetReplaceEmptyLines() == 1);
        if (normalized != edit->text()) {
            // The editor shows what is checked; an edit, so it can be undone.
            edit->ReplaceRange(0, int(edit->text().size()), normalized);
        }
        // Built from the normalized text, which now equals the editor's text, so finding lines
        // refer to what the user sees.
        texts.program = pgm::CheckText(m_programName, normalized);
        texts.common = BuildCommonText(&commonNumber);
        if (!self || !data)
            return;
        texts.pointNames = BuildPointNameText();
        if (!self || !data)
            return;
        QString ioNames;
        data->GetIONamesText(ioNames);
        if (!self || !data)
            return;
        // The I/O names are converted to the local 8-bit encoding, while the other texts come from
        // pgm helpers.
        texts.ioNames = util::ToLocal8Bit(ioNames);
    }
    bool stopped = false;
    // stopped is filled by the library and handed on unchanged to ShowCheckResults.
    std::vector<GrammexResult> results = library.Run(texts, &stopped);
    if (!self || !data)
        return;
    // Receives the exact program and common texts that were checked, so the lines are mapped
    // against those texts and not against later edits.
    pgm::MapFindingLines(texts.program, texts.common, results);
    ShowCheckResults(results, commonNumber, stopped);
}

// Sends the findings to the syntax-check pane, tagged with COMMON's number and this program's
// number and name. It does nothing when the data services are gone.
void CZanPgmEditView::ShowCheckResults(const std::vector<GrammexResult>& results, int commonNumber,
                                       bool stopped) {
    if (frame::IFZanDataServices* data = ZanData())
        data->ShowSyntaxCheckResults(
            results, pane::SyntaxCheckProgram{commonNumber, m_programNumber, m_programName},
            stopped);
}

}  // namespace gui::zan::view
