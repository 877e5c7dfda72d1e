/*
 * Drives the editor's completion popup, the Space tip and the hover tips. A trigger character
 * opens a CQvnPgmIntelliSenseWnd filled with the m_completion entries whose key matches the
 * completion key before the caret. CloseIntelliSense is the one path that takes the popup down.
 * Hover tips come from viewport ToolTip events caught in eventFilter: HoverTip finds the word
 * under the pointer, and GetTipText picks either its syntax tooltip or a variable value read after
 * a query command. The hover path and mouse moves share m_lastTippedWord, m_lastQueriedVariable
 * and m_lastShownTip, and moves clear them once the pointer leaves the tipped word.
 */
#include "gui/common/edit/qvnpgmeditctrl.h"

// The completion popup, the Space tip and the hover tips.

#include "core/conn/ifconnectioninfo.h"
#include "core/datakinds.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/edit/ifpgmedithost.h"
#include "gui/common/edit/pgmtipwindow.h"
#include "gui/common/edit/qvnpgmintellisensewnd.h"

#include <QHelpEvent>
#include <QToolTip>

namespace gui::common::edit {
namespace {

// Characters after which the completion list may open.
bool IsTriggerCharacter(QChar c) {
    // Only uppercase letters, underscore, comma and space qualify, so a lowercase letter never
    // opens the list.
    return (c >= u'A' && c <= u'Z') || c == u'_' || c == u',' || c == u' ';
}

}  // namespace

// ---- completion ----

void CQvnPgmEditCtrl::OnCharacterTyped(QChar c) {
    // Each trigger character runs InvokeIntelliSense again, which replaces any popup already open.
    if (m_intelliSense && IsTriggerCharacter(c)) {
        InvokeIntelliSense();
    }
}

bool CQvnPgmEditCtrl::InvokeIntelliSense() {
    if (!m_intelliSense || !m_completeWord) {
        return false;
    }
    const QString program = text();
    // The caret is clamped to the text length so program[caret - 1] stays in range; no list opens
    // at the very start of the text or of a line.
    const int caret = std::min(CaretOffset(), int(program.size()));
    if (caret <= 0 || program[caret - 1] == u'\n') {
        return false;
    }
    QString key;
    if (!GetCompletionKey(program, caret - 1, &key) || !IsCompletionKey(key)) {
        return false;
    }
    std::vector<CQvnPgmIntelliSenseData> rows;
    // Rows keep m_completion's order here, duplicates included; the list sorts them itself in
    // Fill.
    for (const CompletionEntry& entry : m_completion) {
        if (entry.key == key) {
            rows.push_back({entry.word, entry.image, key});
        }
    }
    if (rows.empty()) {
        return false;
    }
    // The old popup closes only once matching rows exist, so a key with no entries leaves an open
    // popup as it was.
    CloseIntelliSense();
    // The words line up with the word being completed.
    const int start = OffsetToPosition(CQvnPgmIntelliSenseLB::WordStartAt(program, caret, m_words));
    const QPoint point(int(SendScintilla(SCI_POINTXFROMPOSITION, 0, start)),
                       int(SendScintilla(SCI_POINTYFROMPOSITION, 0, start)));
    m_popup = new CQvnPgmIntelliSenseWnd(this);
    if (!m_popup->Create(rows, viewport()->mapToGlobal(point), LineHeightPixels(), font(),
                         m_completionImage)) {
        // A popup whose Create fails is deleted at once instead of through deleteLater.
        delete m_popup.data();
        return false;
    }
    return true;
}

void CQvnPgmEditCtrl::CloseIntelliSense() {
    if (m_popup) {
        CQvnPgmIntelliSenseWnd* popup = m_popup;
        // m_popup is cleared before Close, so anything reacting to the hide (hideEvent emits
        // Closed) already sees no popup. deleteLater lets this run from inside the popup's own
        // handlers, such as HandleKey or the double-click slot, which keep using the object
        // afterwards.
        m_popup = nullptr;
        popup->Close();
        popup->deleteLater();
    }
}

void CQvnPgmEditCtrl::focusOutEvent(QFocusEvent* event) {
    CloseIntelliSense();
    HideTips();
    QsciScintilla::focusOutEvent(event);
}

// ---- tips ----

void CQvnPgmEditCtrl::HideTips() {
    m_tip->HideTip();
}

void CQvnPgmEditCtrl::HideHoverTip() {
    m_hoverTip.clear();
    QToolTip::hideText();
}

void CQvnPgmEditCtrl::ShowSpaceTip() {
    const QString program = text();
    const int caret = CaretOffset();
    const int lineStart = LineStartOf(program, caret);
    int first = lineStart;
    // The tip is for the line's first word, not the word at the caret; leading blanks are skipped.
    // With only blanks before the caret, or inside a comment, nothing is shown.
    while (first < caret && (program[first] == u' ' || program[first] == u'\t')) {
        ++first;
    }
    if (first >= caret || IsInComment(caret)) {
        return;
    }
    const QString word = TipWordAt(program, first, m_words, m_twoWordFirsts, m_twoWordSeconds,
                                   [this](const QString& w) { return LookupTooltip(w, nullptr); });
    QString tip;
    if (!LookupTooltip(word, &tip)) {
        return;
    }
    const int position = OffsetToPosition(first);
    const int caretPosition = int(SendScintilla(SCI_GETCURRENTPOS));
    // The x of the line's first word and the y one line below the caret's row place the tip under
    // the statement's start.
    const QPoint below(
        int(SendScintilla(SCI_POINTXFROMPOSITION, 0, position)),
        int(SendScintilla(SCI_POINTYFROMPOSITION, 0, caretPosition)) + LineHeightPixels());
    m_tip->ShowTip(tip, viewport()->mapToGlobal(below));
}

bool CQvnPgmEditCtrl::GetTipText(int offset, QString* tip) {
    if (!m_intelliSense) {
        return false;
    }
    const QString program = text();
    const QString word = TipWordAt(program, offset, m_words, m_twoWordFirsts, m_twoWordSeconds,
                                   [this](const QString& w) { return LookupTooltip(w, nullptr); });
    // The syntax tip wins when m_syntaxTip is set and the word has one. The variable branch is
    // reached with m_syntaxTip set only when the word has no tooltip, so a variable value is tried
    // only for words without one. A word that has a tooltip while syntax tips are off shows
    // nothing.
    const bool hasTip = LookupTooltip(word, nullptr);
    if (m_syntaxTip && hasTip) {
        LookupTooltip(word, tip);
        // Forgetting the last variable makes the next hover over a variable send a fresh query.
        m_lastQueriedVariable.clear();
        return true;
    }
    if (m_variableTooltip && (m_syntaxTip || !hasTip)) {
        return GetVariableValueTip(VariableAt(program, offset), tip);
    }
    return false;
}

bool CQvnPgmEditCtrl::GetVariableValueTip(const QString& variable, QString* tip) {
    const auto document = m_host ? m_host->TargetDoc() : nullptr;
    // There is no value tip without a host document, or when the connection is a file.
    if (!m_intelliSense || !document || document->ConnectionKind() == core::kConnectionFile) {
        return false;
    }
    bool number = false;
    variable.toDouble(&number);
    // Numbers such as "3.5" are not variables. Text already holding '=' is shown as it stands.
    if (variable.isEmpty() || number) {
        return false;
    }
    if (variable.contains(u'=')) {
        *tip = variable;
        return true;
    }
    if (!IsQueryableVariable(variable)) {
        return false;
    }
    // A query is sent only when none is running and the name differs from the last one queried, so
    // hovering the same variable again reads the stored value. The busy flag blocks a second query
    // while ExecuteCommand runs, and the QPointer catches the editor being destroyed during that
    // call.
    if (!m_variableQueryBusy && variable != m_lastQueriedVariable) {
        m_lastQueriedVariable = variable;
        m_variableQueryBusy = true;
        QPointer<CQvnPgmEditCtrl> self(this);
        auto command = core::CreateCommand(kQueryVariable);
        command->Param(QStringLiteral("name")) = variable;
        document->ExecuteCommand(command);  // pumps; the stored value is shown either way
        if (!self) {
            return false;
        }
        m_variableQueryBusy = false;
    }
    // The value is read from the data manager whether or not a query just ran. An unknown name
    // gives no tip; a found one gives "name=value".
    core::CVars vars;
    document->DataManager()->GetVars(vars);
    const core::CVar* var = core::FindVarByName(variable, vars);
    if (!var) {
        return false;
    }
    *tip = variable + u'=' + var->value;
    return true;
}

void CQvnPgmEditCtrl::HoverTip(QHelpEvent* event) {
    if (!m_toolTips) {
        return;
    }
    const int position =
        int(SendScintilla(SCI_POSITIONFROMPOINTCLOSE, event->pos().x(), event->pos().y()));
    const QString program = text();
    const int offset = position < 0 ? -1 : PositionToOffset(position);
    const QString word =
        offset < 0 ? QString()
                   : TipWordAt(program, offset, m_words, m_twoWordFirsts, m_twoWordSeconds,
                               [this](const QString& w) { return LookupTooltip(w, nullptr); });
    if (word.trimmed().isEmpty()) {
        HideHoverTip();
        return;
    }
    if (IsInComment(offset)) {
        m_lastQueriedVariable.clear();
        m_lastShownTip.clear();
        HideHoverTip();
        return;
    }
    // The word is recorded before the lookup, so later mouse moves inside it keep the tip. The
    // guard is needed because GetTipText may run a variable query that outlives the editor.
    m_lastTippedWord = word;
    QPointer<CQvnPgmEditCtrl> self(this);
    QString tip;
    const bool ok = GetTipText(offset, &tip);
    if (!self) {
        return;
    }
    if (!ok) {
        m_lastQueriedVariable.clear();
        HideHoverTip();
        return;
    }
    m_lastShownTip = m_hoverTip = tip;
    QToolTip::showText(event->globalPos(), tip, viewport());
}

bool CQvnPgmEditCtrl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport()) {
        switch (event->type()) {
            case QEvent::ToolTip:
                HoverTip(static_cast<QHelpEvent*>(event));
                // The ToolTip event is consumed, so the base class shows no tip of its own.
                return true;
            case QEvent::MouseButtonPress:
                // A click closes the Space tip and the popup but still reaches the editor.
                HideTips();
                CloseIntelliSense();
                break;
            case QEvent::MouseMove: {
                const auto* move = static_cast<QMouseEvent*>(event);
                if (move->buttons() == Qt::NoButton && m_toolTips) {
                    const QPoint p = move->position().toPoint();
                    const int position =
                        int(SendScintilla(SCI_POSITIONFROMPOINTCLOSE, p.x(), p.y()));
                    const QString word =
                        position < 0 ? QString()
                                     : m_words.WordTextAt(text(), PositionToOffset(position));
                    // Only moves with no button held count. The tip hides when the word under the
                    // pointer is empty or is not a substring of the last tipped word, so a part of
                    // a tipped two-word phrase keeps it. An empty word also forgets the last shown
                    // tip.
                    if (word.isEmpty() || !m_lastTippedWord.contains(word)) {
                        m_lastQueriedVariable.clear();
                        m_lastTippedWord.clear();
                        HideHoverTip();
                        if (word.isEmpty()) {
                            m_lastShownTip.clear();
                        }
                    }
                }
                break;
            }
            default:
                break;
        }
    }
    return QsciScintilla::eventFilter(watched, event);
}

}  // namespace gui::common::edit
