// The names of the I/O bit form view: read from the controller, edited
// (kept to what a name may hold, marked while changed), written back,
// offered to the name check and guarded when the page would lose them.

#include "core/idatamanager.h"
#include "core/iftargetdoc.h"
#include "gui/common/resultmessage.h"
#include "gui/common/uiservices.h"
#include "gui/common/windowcommand.h"
#include "gui/zan/view/io/storedionames.h"
#include "gui/zan/view/io/zanioformview.h"
#include "gui/zan/view/viewrequest.h"
#include "util/codec.h"

#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>

#include <utility>
#include <vector>

namespace gui::zan::view {

namespace {

using Names = std::vector<std::pair<QString, QString>>;  // (label, name)

// Builds the kind's name table from the (label, name) pairs and writes it through the document.
template <int kind>
rc::Result WriteNamesOf(core::IFTargetDoc& document, const Names& names) {
    core::CIOnms<kind> table;
    for (const auto& [label, name] : names)
        table.Add({label, name});
    return document.WriteData(table, nullptr, false);
}

// Only these four name kinds can be written. Any other kind returns rc::kError, which WriteNames
// reports like any failed write and then restores its baseline.
rc::Result WriteNameTable(core::IFTargetDoc& document, int kind, const Names& names) {
    switch (kind) {
        case 16:
            return WriteNamesOf<16>(document, names);
        case 18:
            return WriteNamesOf<18>(document, names);
        case 20:
            return WriteNamesOf<20>(document, names);
        case 22:
            return WriteNamesOf<22>(document, names);
        default:
            return rc::kError;
    }
}

}  // namespace

// Entries below the named range, and entries out of range, never count as changed. The others
// compare against the text of the last load or successful write.
bool CZanIOFormView::IsNameChanged(int entry) const {
    return entry >= io::kFirstNamedEntry && entry < EntryCount() &&
           m_edits[std::size_t(entry)]->text() != m_baseline[std::size_t(entry)];
}

// Runs on every textChanged, so the mark follows typing, loads and reverts alike.
void CZanIOFormView::UpdateMark(int entry) {
    if (entry < io::kFirstNamedEntry)
        return;
    QLineEdit* edit = m_edits[std::size_t(entry)];
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base,
                     IsNameChanged(entry) ? QColor(kChangedColor) : QColor(Qt::white));
    edit->setPalette(palette);
}

// Rewrites the text only when KeepName altered it, so ordinary typing keeps its cursor. Any user
// edit marks the name check as pending.
void CZanIOFormView::OnNameEdited(int entry) {
    if (entry < io::kFirstNamedEntry)
        return;
    QLineEdit* edit = m_edits[std::size_t(entry)];
    const QString kept = io::KeepName(edit->text());
    if (kept != edit->text()) {
        edit->setText(kept);
        edit->setCursorPosition(int(kept.size()));
    }
    m_nameCheckDone = false;
}

void CZanIOFormView::LoadNames() {
    const auto document = ViewDocument(this);
    if (!document)
        return;
    // Only the very first call skips the read while disconnected; later calls try the read anyway.
    const bool first = std::exchange(m_firstLoad, false);
    if (first && !document->IsConnected())
        return;
    if (m_kind->nameRead == 0)
        return;
    // If the read fails, or the connection dropped during it, the edits keep their current names.
    if (!common::RunWindowCommand(*this, document, m_kind->nameRead).Ok() ||
        !document->IsConnected())
        return;
    // Everything is emptied first, so a name the controller no longer holds ends up empty and
    // unmarked.
    for (int entry = io::kFirstNamedEntry; entry < EntryCount(); ++entry) {
        m_baseline[std::size_t(entry)].clear();
        m_edits[std::size_t(entry)]->setText(QString());  // keeps no undo step
    }
    for (const auto& [label, name] : StoredIONames(*document->DataManager(), m_kind->nameKind)) {
        // Labels that map below the named range are skipped.
        const int entry = io::EntryOfNameLabel(*m_kind, label);
        if (entry < io::kFirstNamedEntry)
            continue;
        m_baseline[std::size_t(entry)] = name;
        m_edits[std::size_t(entry)]->setText(name);
        m_edits[std::size_t(entry)]->setCursorPosition(0);
    }
}

// The baseline takes the new texts before the write and is restored from the backup if encoding or
// the write fails, so the marks come back.
bool CZanIOFormView::WriteNames() {
    const auto document = ViewDocument(this);
    if (!document)
        return false;
    Names changed;
    std::vector<QString> backup = m_baseline;
    for (int entry = io::kFirstNamedEntry; entry < EntryCount(); ++entry) {
        if (!IsNameChanged(entry))
            continue;
        const QString text = m_edits[std::size_t(entry)]->text();
        m_baseline[std::size_t(entry)] = text;
        changed.emplace_back(io::NameLabel(*m_kind, entry), text);
    }
    if (changed.empty())
        return true;
    // A name the code page cannot hold would be written with substitutes:
    // nothing is written and the edits stay.
    for (const auto& [label, name] : changed) {
        if (const util::Unencodable bad = util::FindUnencodable(name)) {
            m_baseline = std::move(backup);
            common::Ui().ShowMessage(
                this,
                tr("The name of %1 holds the character \"%2\", which the code page %3 cannot "
                   "hold.\nThe language setting chooses the code page.\nNothing was written.")
                    .arg(label, bad.character, QString::fromLatin1(util::CodePage())),
                QMessageBox::Ok, QMessageBox::Critical, QMessageBox::NoButton,
                common::AppCaption());
            return false;
        }
    }
    // Guards against the view being destroyed during the write; in that case the result is
    // returned without touching any member.
    QPointer<CZanIOFormView> self(this);
    const rc::Result result = WriteNameTable(*document, m_kind->nameKind, changed);
    if (!self)
        return result == rc::kOk;
    if (result != rc::kOk) {
        common::ShowResultMessage(this, result, *document);
        if (!self)
            return false;
        m_baseline = std::move(backup);
    }
    // After success the baselines equal the texts and the marks clear; after failure the restored
    // baselines mark them again.
    for (int entry = io::kFirstNamedEntry; entry < EntryCount(); ++entry)
        UpdateMark(entry);
    return result == rc::kOk;
}

// An emptied changed name still adds a line to changed; an empty unchanged name adds none.
void CZanIOFormView::GetIONameText(QString& unchanged, QString& changed) const {
    unchanged.clear();
    changed.clear();
    for (int entry = io::kFirstNamedEntry; entry < EntryCount(); ++entry) {
        const QString text = m_edits[std::size_t(entry)]->text();
        if (IsNameChanged(entry))
            changed += io::NameCheckLine(*m_kind, entry, text);
        else if (!text.isEmpty())
            unchanged += io::NameCheckLine(*m_kind, entry, text);
    }
}

QString CZanIOFormView::GetIONameText() const {
    QString unchanged;
    QString changed;
    GetIONameText(unchanged, changed);
    return unchanged + changed;
}

// Returns true when the caller must stop. With no changes it returns false without asking.
bool CZanIOFormView::ConfirmDiscardNames() {
    bool anyChanged = false;
    for (int entry = io::kFirstNamedEntry; entry < EntryCount() && !anyChanged; ++entry)
        anyChanged = IsNameChanged(entry);
    if (!anyChanged)
        return false;
    QPointer<CZanIOFormView> self(this);
    const auto answer = common::Ui().ShowMessage(
        this, tr("Data has been changed.\nWould you like to save the changes before closing?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question,
        QMessageBox::Yes, QLatin1String(m_kind->text));
    if (!self || answer == QMessageBox::Cancel)
        return true;
    if (answer == QMessageBox::Yes) {
        if (!m_nameCheckDone && !ConfirmWithoutNameCheck(this))
            return true;
        // Stops if the view died in the name-check question or the write failed.
        return !self || !WriteNames();
    }
    // No discards every change by putting back each baseline, the fixed names included.
    for (int entry = 0; entry < EntryCount(); ++entry)
        m_edits[std::size_t(entry)]->setText(m_baseline[std::size_t(entry)]);
    return false;
}

bool CZanIOFormView::ConfirmWithoutNameCheck(QWidget* parent) {
    return common::Ui().ShowMessage(
               parent,
               tr("Name check is not executed.\nIf there is name duplication, name only enabled "
                  "that was last edited and other duplicate name will delete.\nDo you want to "
                  "continue?"),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::Yes,
               QString()) == QMessageBox::Yes;
}

// Scrolls only when less than a full row of the edit is visible, then shows the edit 5 pixels
// below the top, scrolled fully left.
void CZanIOFormView::ShowEntry(int entry) {
    QLineEdit* edit = NameEdit(entry);
    if (!edit)
        return;
    edit->setFocus();
    const QRect shown =
        edit->geometry().translated(widget()->pos()).intersected(viewport()->rect());
    if (shown.height() >= io::kRowHeight)
        return;
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(edit->y() - 5);
}

}  // namespace gui::zan::view
