/*
 * Shows the sixteen words of one kind, SOW or SIW, as labelled line edits on a page inside a
 * scroll area, with Hex and Dec radios that switch both how values are shown and how typed text is
 * checked. RefreshValues reads the kind's words from the document's data manager and fills only
 * the subscribed edits. UpdateSubscriptions turns each word's cyclic mask bit on or off as its
 * edit enters or leaves the viewport. Only writable output edits act through the event filter:
 * focus-in records the text, focus-out writes a valid changed value through WriteWord, and Enter
 * moves the focus on or reports an invalid value. The fields m_focused, m_pending and
 * m_messageOpen stop a refresh from overwriting text the user is working on.
 */
#include "gui/zan/view/io/zansiowformview.h"

#include "core/idatamanager.h"
#include "core/iftargetdoc.h"
#include "gui/common/resultmessage.h"
#include "gui/zan/view/io/iolayout.h"
#include "gui/zan/view/viewrequest.h"
#include "util/resultcodes.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace gui::zan::view {

namespace {

// These are the cyclic item numbers passed to SetCyclicMaskBit, picked by CyclicItem for output
// and input words.
constexpr int kSowItem = 16;
constexpr int kSiwItem = 19;
// Words 0 and 1 stay read-only even for SOW. IsWritable also requires the output kind, so every
// SIW edit is read-only.
constexpr int kFirstWritableWord = 2;
// This is the decimal upper bound, 65535, the same range as the four hex digits allowed after
// "&H".
constexpr int kMaxWordValue = 0xFFFF;

}  // namespace

// m_output is true only for the exact kind "SOW". Any other string gives the read-only input form.
CZanSIOWFormView::CZanSIOWFormView(const QString& kind, QWidget* parent)
    : QScrollArea(parent),
      m_kind(kind),
      m_output(kind == QLatin1String("SOW")),
      m_page(new QWidget) {
    setObjectName(QStringLiteral("517"));
    setFrameShape(QFrame::NoFrame);
    // LayoutWords sizes m_page itself to the computed area, so the scroll area must not stretch
    // it.
    setWidgetResizable(false);
    setWidget(m_page);
    auto* unit = new QLabel(tr("Display Unit :"), m_page);
    unit->move(0, 5);
    unit->adjustSize();
    // The radios follow the label, however long the texts are.
    m_hex = new QRadioButton(tr("Hex"), m_page);
    m_hex->setObjectName(QString::number(kHexId));
    m_hex->adjustSize();
    // For example, a 60-pixel label puts Hex at the floor of 75, and a 90-pixel label puts it at
    // 96.
    m_hex->move(std::max(75, unit->width() + 6), 0);
    m_dec = new QRadioButton(tr("Dec"), m_page);
    m_dec->setObjectName(QString::number(kDecId));
    m_dec->adjustSize();
    m_dec->move(std::max(135, m_hex->x() + m_hex->width() + 10), 0);
    // Hex is checked before the toggled signal is connected, so construction triggers no refresh.
    // SetEditMode is called explicitly below instead.
    m_hex->setChecked(true);
    // Only Hex's toggled signal is connected. The radios share a parent and are auto-exclusive, so
    // choosing Dec also untoggles Hex and runs this.
    connect(m_hex, &QRadioButton::toggled, this, [this] {
        SetEditMode();
        RefreshValues();
    });
    // Labels are named by kind and index, for example "SOW7". Word 3's edit is named kFirstEditId
    // + 3, that is "1625".
    for (int word = 0; word < kWords; ++word) {
        auto* label = new QLabel(QStringLiteral("%1%2").arg(kind).arg(word), m_page);
        label->resize(io::kWordLabelWidth, io::kRowHeight);
        m_labels[std::size_t(word)] = label;
        auto* edit = new QLineEdit(m_page);
        edit->setObjectName(QString::number(kFirstEditId + word));
        edit->resize(io::kWordEditWidth, io::kRowHeight);
        edit->setReadOnly(!IsWritable(word));
        // Every edit gets the filter, but eventFilter acts only on writable words.
        edit->installEventFilter(this);
        // Letters are typed upper case.
        connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
            // setText moves the cursor to the end, so its position is saved and restored.
            // Upper-casing turns "&h1a" into "&H1A", which the upper-case hex pattern in
            // IsValidWordText requires.
            if (text != text.toUpper()) {
                const int at = edit->cursorPosition();
                edit->setText(text.toUpper());
                edit->setCursorPosition(at);
            }
        });
        m_edits[std::size_t(word)] = edit;
    }
    SetEditMode();
    LayoutWords();
}

int CZanSIOWFormView::CyclicItem() const {
    return m_output ? kSowItem : kSiwItem;
}

QString CZanSIOWFormView::MaskKey() const {
    return m_output ? QStringLiteral("CORE_ZAN_CYCLIC_OPT_SOW_NO")
                    : QStringLiteral("CORE_ZAN_CYCLIC_OPT_SIW_NO");
}

bool CZanSIOWFormView::IsHex() const {
    return m_hex->isChecked();
}

void CZanSIOWFormView::SetHex(bool hex) {
    (hex ? m_hex : m_dec)->setChecked(true);
}

bool CZanSIOWFormView::IsWritable(int word) const {
    return m_output && word >= kFirstWritableWord;
}

// Hex allows 6 characters, "&H" plus four digits, and is checked only on leave or Enter. Dec
// allows 5 characters, enough for 65535, and its validator blocks non-digits while typing.
void CZanSIOWFormView::SetEditMode() {
    const bool hex = IsHex();
    for (QLineEdit* edit : m_edits) {
        edit->setMaxLength(hex ? 6 : 5);
        if (hex) {
            edit->setValidator(nullptr);
        } else {
            edit->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9]*")), edit));
        }
    }
}

void CZanSIOWFormView::LayoutWords() {
    // The positions depend on the viewport size. Each edit sits directly right of its label, at
    // the label's y.
    const io::WordLayout layout = io::LayoutWords(viewport()->size());
    for (int word = 0; word < kWords; ++word) {
        const QPoint at = layout.labels[std::size_t(word)];
        m_labels[std::size_t(word)]->move(at);
        m_edits[std::size_t(word)]->move(at.x() + io::kWordLabelWidth, at.y());
    }
    m_page->resize(layout.area);
}

void CZanSIOWFormView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    LayoutWords();
}

// Nothing is refreshed while the invalid-value message is open. Only the container for this view's
// kind gets filled.
void CZanSIOWFormView::RefreshValues() {
    const auto document = ViewDocument(this);
    if (m_messageOpen || !document || !document->DataManager())
        return;
    core::CIOs<26> sows;
    core::CIOs<27> siws;
    if (m_output)
        document->DataManager()->GetSows(sows);
    else
        document->DataManager()->GetSiws(siws);
    const bool hex = IsHex();
    for (int word = 0; word < kWords; ++word) {
        if (!m_subscribed[std::size_t(word)])
            continue;
        // The focused output word is skipped so typed text survives. The word WriteWord is sending
        // is skipped for the whole WriteData call.
        if (m_output && (word == m_focused || word == m_pending))
            continue;
        const core::CIO* value = m_output ? sows.Find(word) : siws.Find(word);
        if (!value)
            continue;
        QString text = value->value;
        // Dec is derived from the stored hex text. For example, "&H00FF" becomes "00FF" after
        // mid(2), parses as 255 and is shown as "255".
        if (!hex)
            text = QString::number(value->value.mid(2).toUpper().toUInt(nullptr, 16));
        QLineEdit* edit = m_edits[std::size_t(word)];
        // The text is set only when it differs, so an unchanged value keeps the edit's cursor and
        // selection.
        if (edit->text() != text)
            edit->setText(text);
    }
}

// Edit geometry is in m_page coordinates. Adding m_page->pos(), which is negative when scrolled,
// maps it into the viewport. An edit at y 400 scrolled by 300 tests at y 100. A hidden view
// unsubscribes every word. Only words whose state changed call SetCyclicMaskBit.
void CZanSIOWFormView::UpdateSubscriptions() {
    const auto document = ViewDocument(this);
    if (!document)
        return;
    const bool visible = isVisible();
    const QRect view = viewport()->rect();
    const QPoint offset = m_page->pos();
    for (int word = 0; word < kWords; ++word) {
        const bool onScreen =
            visible && m_edits[std::size_t(word)]->geometry().translated(offset).intersects(view);
        if (onScreen == m_subscribed[std::size_t(word)])
            continue;
        SetCyclicMaskBit(*document, CyclicItem(), MaskKey(), word, onScreen);
        m_subscribed[std::size_t(word)] = onScreen;
    }
}

// Hex text must be "&H" and one to four upper-case digits. Dec text must be digits only, so signs
// and spaces fail. Empty text is accepted. "70000" fails because it exceeds 65535.
bool CZanSIOWFormView::IsValidWordText(const QString& text) const {
    if (IsHex()) {
        // "&H" and one to four hexadecimal digits: a bare "&H" is no value.
        static const QRegularExpression hex(QStringLiteral("^&H[0-9A-F]{1,4}$"));
        return hex.match(text).hasMatch();
    }
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    bool number = false;
    const qulonglong value = text.toULongLong(&number);
    return text.isEmpty() || (number && value <= kMaxWordValue);
}

void CZanSIOWFormView::WriteWord(int word) {
    const auto document = ViewDocument(this);
    if (!document || !IsWritable(word))
        return;
    const QString typed = m_edits[std::size_t(word)]->text();
    // Hex text is sent as typed. Decimal "255" becomes "&H00FF". Empty decimal text, which passes
    // validation, is sent as "&H0000".
    const QString value =
        IsHex() ? typed
                : QStringLiteral("&H%1").arg(typed.toInt(), 4, 16, QLatin1Char('0')).toUpper();
    core::CIOs<26> words;
    words.Add({word, value});
    m_pending = word;
    // WriteData may outlive this view. If the view is gone, no member is touched afterwards.
    QPointer<CZanSIOWFormView> self(this);
    const rc::Result result = document->WriteData(words, nullptr, false);
    if (!self)
        return;
    m_pending = -1;
    if (result != rc::kOk)
        common::ShowResultMessage(this, result, *document);
}

void CZanSIOWFormView::OnFocusIn(int word) {
    m_focused = word;
    m_focusText = m_edits[std::size_t(word)]->text();
}

// m_focused is cleared first so later refreshes update this word again. Invalid or unchanged text
// writes nothing and stays in the edit.
void CZanSIOWFormView::OnFocusOut(int word) {
    m_focused = -1;
    const QString text = m_edits[std::size_t(word)]->text();
    if (IsValidWordText(text) && text != m_focusText)
        WriteWord(word);
}

// Valid text moves the focus on, and the resulting FocusOut does the write. Both branches return
// true, so the edit never receives the Enter key.
bool CZanSIOWFormView::OnEnter(int word) {
    if (IsValidWordText(m_edits[std::size_t(word)]->text())) {
        focusNextChild();
        return true;
    }
    // m_messageOpen pauses RefreshValues while the message is shown. It is reset only if the view
    // still exists.
    m_messageOpen = true;
    QPointer<CZanSIOWFormView> self(this);
    common::Ui().ShowMessage(this, tr("Invalid Value"), QMessageBox::Ok, QMessageBox::Critical,
                             QMessageBox::Ok, common::AppCaption());
    if (self)
        m_messageOpen = false;
    return true;
}

bool CZanSIOWFormView::eventFilter(QObject* watched, QEvent* event) {
    // The loop finds which edit the event came from. Read-only edits fall through unhandled, and
    // the loop stops at the first match.
    for (int word = 0; word < kWords; ++word) {
        if (watched != m_edits[std::size_t(word)] || !IsWritable(word))
            continue;
        switch (event->type()) {
            case QEvent::FocusIn:
                OnFocusIn(word);
                break;
            case QEvent::FocusOut:
                OnFocusOut(word);
                break;
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(event)->key();
                if (key == Qt::Key_Return || key == Qt::Key_Enter)
                    return OnEnter(word);
                break;
            }
            default:
                break;
        }
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

}  // namespace gui::zan::view
