/*
 * Builds and drives the page of one I/O kind. The constructor puts a lamp button and a name edit
 * for each entry on a child page, fits their widths and lays them out, and every resize lays them
 * out again. UpdateSubscriptions checks each port's eight lamps against the viewport and sets or
 * clears that port's bit in the kind's cyclic mask through SetPortBit. RefreshStates then redraws
 * only the subscribed ports from the stored port values and caches each bit in m_states.
 * ReadOptionEnable fills m_enabled and must run before ReadOptionBoards, which uses it to set
 * m_dioBoard and m_dedicated and then rewrites the fixed names of entries 8 to 15.
 */
#include "gui/zan/view/io/zanioformview.h"

#include "core/commandids.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/idatamanager.h"
#include "core/iftargetdoc.h"
#include "core/storeaccess.h"
#include "gui/common/appicons.h"
#include "gui/common/windowcommand.h"
#include "gui/zan/view/viewrequest.h"

#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <map>

namespace gui::zan::view {

namespace {

// Bits per port: entry e is bit e % 8 of port e / 8, so entry 19 is bit 3 of port 2.
constexpr int kBits = 8;
constexpr int kLampSize = 13;
// A line edit's own margin on each side of its text.
constexpr int kEditTextMargin = 2;
constexpr std::uint32_t kReadParameter = core::cmdid::kReadParameter;
constexpr std::uint32_t kReadOptions = core::cmdid::kReadOptions;
constexpr int kOptionSlots = 4;

// RefreshStates picks the lit icon when a bit's cached state is nonzero.
QIcon LampIcon(bool lit) {
    return common::OwnIcon(lit ? "lamp-green-on" : "lamp-green-off");
}

// Copies each stored port's value into a map keyed by port number. The kind must be known at
// compile time, so StoredPorts maps each runtime kind onto one instantiation.
template <int kind>
std::map<int, QString> PortsOf(const core::IFDataManager& store) {
    core::CIOs<kind> ports;
    core::GetStoredCollection(store, ports);
    std::map<int, QString> values;
    for (const auto& [port, io] : ports)
        values.emplace(port, io.value);
    return values;
}

// The stored values of a kind's ports.
std::map<int, QString> StoredPorts(const core::IFDataManager& store, int kind) {
    // Only the listed kinds have a port collection. Any other kind yields an empty map, and
    // RefreshStates then leaves every lamp as it is.
    switch (kind) {
        case 15:
            return PortsOf<15>(store);
        case 17:
            return PortsOf<17>(store);
        case 19:
            return PortsOf<19>(store);
        case 21:
            return PortsOf<21>(store);
        case 23:
            return PortsOf<23>(store);
        case 24:
            return PortsOf<24>(store);
        case 25:
            return PortsOf<25>(store);
        default:
            return {};
    }
}

// The fixed system functions of entries 0 to 15.
struct FixedName {
    const char* kind;
    int entry;
    int dedicated;  // -1 either way, 0 general purpose, 1 dedicated
    const char* text;
};

// SetFixedName looks rows up by kind, entry and dedicated setting. An entry with no row, such as
// DI 0, gets an empty fixed name. The texts are marked for translation in this class's context, so
// tr() at lookup finds them.
constexpr FixedName kFixedNames[] = {
    {"DI", 1, -1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Servo ON input")},
    {"DI", 6, -1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Stop")},
    {"DI", 8, 1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Sequence control")},
    {"DI", 10, 1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Automatic operation start")},
    {"DI", 12, 1,
     QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Return-to-origin (for INC axis)")},
    {"DI", 13, 1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Program reset input")},
    {"DI", 14, 1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Alarm reset input")},
    {"DI", 15, 1,
     QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Return-to-origin (for ABS axis)")},
    {"DO", 1, -1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "CPU OK")},
    {"DO", 2, -1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Servo-on output")},
    {"DO", 3, -1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Alarm output")},
    {"DO", 8, 1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "AUTO mode output")},
    {"DO", 9, 1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Return-to-origin complete")},
    {"DO", 10, 1,
     QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Sequence program-in-progress")},
    {"DO", 11, 1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Robot program-in-progress")},
    {"DO", 12, 1,
     QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Program reset status output")},
    {"DO", 13, 1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Warning output")},
    {"SI", 0, -1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Emergency stop input")},
    {"SI", 1, -1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Servo ON input")},
    {"SI", 6, -1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Stop")},
    {"SI", 8, -1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Sequence control")},
    {"SI", 10, -1,
     QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Automatic operation start")},
    {"SI", 12, -1,
     QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Return-to-origin (for INC axis)")},
    {"SI", 13, -1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Program reset input")},
    {"SI", 14, -1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Alarm reset input")},
    {"SI", 15, -1,
     QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Return-to-origin (for ABS axis)")},
    {"SO", 1, -1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "CPU OK")},
    {"SO", 2, -1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Servo-on output")},
    {"SO", 3, -1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Alarm output")},
    {"SO", 8, -1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "AUTO mode output")},
    {"SO", 9, -1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Return-to-origin complete")},
    {"SO", 10, -1,
     QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Sequence program-in-progress")},
    {"SO", 11, -1,
     QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Robot program-in-progress")},
    {"SO", 12, -1,
     QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Program reset status output")},
    {"SO", 13, -1, QT_TRANSLATE_NOOP("gui::zan::view::CZanIOFormView", "Warning output")},
};

}  // namespace

// m_kind may come back null for an unknown kind. m_page has no parent until setWidget hands it to
// the scroll area.
CZanIOFormView::CZanIOFormView(const QString& kind, QWidget* parent)
    : QScrollArea(parent), m_kind(io::FindKind(kind)), m_page(new QWidget) {
    // An unknown kind falls back to the first known kind, so m_kind is never null afterwards, and
    // every other method dereferences it without a check.
    if (!m_kind)
        m_kind = &io::Kinds().front();
    setObjectName(QStringLiteral("299"));
    setFrameShape(QFrame::NoFrame);
    // The page keeps the size LayoutEntries gives it rather than following the viewport, so scroll
    // bars appear when the grid is larger than the view.
    setWidgetResizable(false);
    setWidget(m_page);
    const int entries = m_kind->entries;
    // Sized like m_lamps and m_edits so all three can be indexed by entry.
    m_baseline.resize(std::size_t(entries));
    QFont small = font();
    small.setPixelSize(12);
    QFont large = font();
    large.setPixelSize(13);
    for (int entry = 0; entry < entries; ++entry) {
        auto* lamp = new QToolButton(m_page);
        lamp->setObjectName(QString::number(2000 + entry));
        lamp->setText(io::EntryLabel(*m_kind, entry));
        lamp->setIcon(LampIcon(false));
        lamp->setIconSize(QSize(kLampSize, kLampSize));
        lamp->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        lamp->setFixedSize(io::kButtonWidth, io::kRowHeight);
        lamp->setFocusPolicy(Qt::NoFocus);
        // The entry is captured by value, so each lamp reports its own index.
        connect(lamp, &QToolButton::clicked, this, [this, entry] { OnBitClicked(entry); });
        m_lamps.push_back(lamp);

        auto* edit = new QLineEdit(m_page);
        // The edits' object names carry on after the lamps' names, so no lamp and edit share a
        // name.
        edit->setObjectName(QString::number(2000 + entries + entry));
        edit->setFixedSize(io::kNameWidth, io::kRowHeight);
        // Entries 0 to 15 get the 13-pixel font and the rest the 12-pixel one.
        edit->setFont(entry <= 15 ? large : small);
        edit->setTextMargins(0, 0, 0, 0);
        // textEdited fires only on user edits, so the filtering in OnNameEdited never runs for
        // setText from LoadNames or SetFixedName. textChanged fires for both kinds of change, so
        // the changed mark follows every change.
        connect(edit, &QLineEdit::textEdited, this, [this, entry] { OnNameEdited(entry); });
        connect(edit, &QLineEdit::textChanged, this, [this, entry] { UpdateMark(entry); });
        m_edits.push_back(edit);
        // This is the switchability with no DIO board; ReadOptionBoards may change it later for DO
        // 8 to 15.
        SetSwitchable(entry, io::IsSwitchable(*m_kind, entry, false));
    }
    // For kinds that have names, the entries below the named range show read-only fixed function
    // texts instead of user names.
    if (m_kind->nameCapacity > 0) {
        for (int entry = 0; entry < io::kFirstNamedEntry && entry < entries; ++entry) {
            m_edits[std::size_t(entry)]->setReadOnly(true);
            SetFixedName(entry);
        }
    }
    // Visibility and lamp widths are settled first because LayoutEntries uses both; the name
    // widths are fitted inside LayoutEntries.
    ApplyNameEditVisibility();
    FitLampWidths();
    LayoutEntries();
}

CZanIOFormView::~CZanIOFormView() = default;

// Lamps get the widest of kButtonWidth and every lamp's size hint. The value is stored in
// m_widths.button so that LayoutEntries places each edit directly right of its lamp.
void CZanIOFormView::FitLampWidths() {
    int width = io::kButtonWidth;
    for (const QToolButton* lamp : m_lamps)
        width = std::max(width, lamp->sizeHint().width());
    m_widths.button = width;
    for (QToolButton* lamp : m_lamps)
        lamp->setFixedWidth(width);
}

// Only read-only, non-empty fixed names can widen the edits. With no frame and zero text margins,
// room is 4, so a 150-pixel fixed name makes every edit 154 pixels wide when that exceeds
// kNameWidth.
void CZanIOFormView::FitNameWidths() {
    // Room beside a name's text: the edit's frame and its own margins.
    const auto room = [](const QLineEdit& edit) {
        const QMargins margins = edit.textMargins();
        const int frame = edit.hasFrame() ? 2 * edit.style()->pixelMetric(
                                                    QStyle::PM_DefaultFrameWidth, nullptr, &edit)
                                          : 0;
        return frame + margins.left() + margins.right() + 2 * kEditTextMargin;
    };
    int width = io::kNameWidth;
    for (int entry = 0; entry < io::kFirstNamedEntry && entry < EntryCount(); ++entry) {
        const QLineEdit& edit = *m_edits[std::size_t(entry)];
        if (edit.isReadOnly() && !edit.text().isEmpty())
            width = std::max(width, edit.fontMetrics().horizontalAdvance(edit.text()) + room(edit));
    }
    // Skips resizing every edit on each layout when nothing has changed. The width test on the
    // first edit catches edits that have not yet taken the stored width.
    if (m_edits.empty() || (width == m_widths.name && m_edits.front()->width() == width))
        return;
    m_widths.name = width;
    for (QLineEdit* edit : m_edits)
        edit->setFixedWidth(width);
}

// Returns nullptr outside 0 to EntryCount()-1, unlike BitState and IsPortSubscribed, which index
// without a check.
QToolButton* CZanIOFormView::Lamp(int entry) const {
    return entry >= 0 && entry < EntryCount() ? m_lamps[std::size_t(entry)] : nullptr;
}

QLineEdit* CZanIOFormView::NameEdit(int entry) const {
    return entry >= 0 && entry < EntryCount() ? m_edits[std::size_t(entry)] : nullptr;
}

void CZanIOFormView::SetSwitchable(int entry, bool switchable) {
    // A lamp that cannot switch its bit is drawn flat.
    m_lamps[std::size_t(entry)]->setAutoRaise(!switchable);
}

// autoRaise is the only record of whether an entry can switch; OnBitClicked reads it back here.
bool CZanIOFormView::IsFlat(int entry) const {
    return m_lamps[std::size_t(entry)]->autoRaise();
}

// An edit shows only while names are shown and its entry is below nameCapacity, so a kind with
// zero capacity hides every edit.
void CZanIOFormView::ApplyNameEditVisibility() {
    for (int entry = 0; entry < EntryCount(); ++entry)
        m_edits[std::size_t(entry)]->setVisible(m_namesShown && entry < m_kind->nameCapacity);
}

// Names count for the layout only when the kind has any. Repainting is held off while every widget
// moves, then done once.
void CZanIOFormView::LayoutEntries() {
    FitNameWidths();
    const io::PageLayout layout = io::LayoutEntries(
        *m_kind, viewport()->size(), m_namesShown && m_kind->nameCapacity > 0, m_widths);
    m_page->setUpdatesEnabled(false);
    for (int entry = 0; entry < EntryCount(); ++entry) {
        const QPoint at = layout.buttons[std::size_t(entry)];
        m_lamps[std::size_t(entry)]->move(at);
        // The edit sits right of its lamp, offset by the fitted lamp width.
        m_edits[std::size_t(entry)]->move(at.x() + m_widths.button, at.y());
    }
    m_page->resize(layout.area);
    m_page->setUpdatesEnabled(true);
    m_page->update();
}

// Lays out again so the grid reflows to the new viewport size.
void CZanIOFormView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    LayoutEntries();
}

// Returns false without changing anything when the kind has no names or the stored setting is "0".
// A missing document, connection info or key counts as shown. m_namesShown itself is left alone;
// the pane toggles it.
bool CZanIOFormView::ApplyStoredNameVisibility() {
    if (m_kind->nameCapacity == 0)
        return false;
    const auto document = ViewDocument(this);
    const auto info = document ? document->GetConnectionInfo() : nullptr;
    if (info && info->Has(m_kind->visibilityKey) &&
        info->Get(m_kind->visibilityKey) == QLatin1String("0"))
        return false;
    ApplyNameEditVisibility();
    LayoutEntries();
    return true;
}

// Flips the flag, lays out again, then stores the choice so that ApplyStoredNameVisibility finds
// it next time.
void CZanIOFormView::ToggleNames() {
    m_namesShown = !m_namesShown;
    ApplyNameEditVisibility();
    LayoutEntries();
    SaveNameVisibility();
}

// A key of 0 means the kind has no setting. The value is written as "1" or "0", the "0" that
// ApplyStoredNameVisibility tests for, and only when it differs from the stored one, so an
// unchanged choice causes no SetConnectionInfo.
void CZanIOFormView::SaveNameVisibility() {
    if (m_kind->visibilityKey == 0)
        return;
    const auto document = ViewDocument(this);
    const auto info = document ? document->GetConnectionInfo() : nullptr;
    if (!info)
        return;
    const QString value = QString::number(m_namesShown ? 1 : 0);
    if (info->Has(m_kind->visibilityKey) && info->Get(m_kind->visibilityKey) == value)
        return;
    info->Set(m_kind->visibilityKey, value);
    document->SetConnectionInfo(info);
}

// Returns before building the port map when no port is polled.
void CZanIOFormView::RefreshStates() {
    const auto document = ViewDocument(this);
    if (!document || !document->DataManager())
        return;
    if (std::none_of(m_subscribed.begin(), m_subscribed.end(), [](bool on) { return on; }))
        return;
    const std::map<int, QString> ports = StoredPorts(*document->DataManager(), m_kind->stateKind);
    // A kind with 64 entries has 8 ports. A port with a missing or empty stored value keeps its
    // lamps as they are.
    for (int port = 0; port < EntryCount() / kBits; ++port) {
        if (!m_subscribed[std::size_t(port)])
            continue;
        const auto it = ports.find(port);
        if (it == ports.end() || it->second.isEmpty())
            continue;
        for (int bit = 0; bit < kBits; ++bit) {
            const int entry = port * kBits + bit;
            // Only bits whose state differs from the cache get a new icon.
            const int state = io::BitOf(it->second, bit);
            if (state == m_states[std::size_t(entry)])
                continue;
            m_states[std::size_t(entry)] = state;
            m_lamps[std::size_t(entry)]->setIcon(LampIcon(state != 0));
        }
    }
}

// Changes the controller's mask first and the local flag after it. With no document neither
// changes, so the next UpdateSubscriptions still sees a difference and tries again.
void CZanIOFormView::SetPortBit(int port, bool subscribed) {
    const auto document = ViewDocument(this);
    if (!document)
        return;
    SetCyclicMaskBit(*document, m_kind->cyclicItem, QLatin1String(m_kind->maskKey), port,
                     subscribed);
    m_subscribed[std::size_t(port)] = subscribed;
}

// The page's position is negative when scrolled, so lamp geometry is moved into viewport
// coordinates. With the page at y -200, a 20-pixel lamp at y 210 lands at y 10 and counts as on
// screen. While hidden, the inner loop never runs, so every port is unsubscribed.
void CZanIOFormView::UpdateSubscriptions() {
    const bool visible = isVisible();
    const QRect view = viewport()->rect();
    const QPoint offset = m_page->pos();
    for (int port = 0; port < EntryCount() / kBits; ++port) {
        bool onScreen = false;
        for (int bit = 0; visible && bit < kBits && !onScreen; ++bit) {
            const QRect lamp = m_lamps[std::size_t(port * kBits + bit)]->geometry();
            onScreen = lamp.translated(offset).intersects(view);
        }
        // Only ports whose on-screen state changed touch the mask.
        if (onScreen != m_subscribed[std::size_t(port)])
            SetPortBit(port, onScreen);
    }
}

// Ignores entries out of range, kinds with no bit command, entries that cannot switch given the
// board, and flat lamps.
void CZanIOFormView::OnBitClicked(int entry) {
    if (entry < 0 || entry >= EntryCount() || m_kind->bitCommand == 0)
        return;
    if (!io::IsSwitchable(*m_kind, entry, m_dioBoard) || IsFlat(entry))
        return;
    // Entry 11 sends the label of port 1 and bit 3. The value is the inverse of the cached state:
    // a cached 0 sends "1".
    core::IFCommand::Arguments arguments = {
        {QStringLiteral("port"), QString::number(io::PortLabel(entry / kBits))},
        {QStringLiteral("bit"), QString::number(entry % kBits)},
        {QStringLiteral("value"),
         m_states[std::size_t(entry)] == 0 ? QStringLiteral("1") : QStringLiteral("0")}};
    const QLatin1String kind(m_kind->text);
    // Only outputs add a type argument.
    if (kind == QLatin1String("DO") || kind == QLatin1String("SO"))
        arguments[QStringLiteral("type")] = QStringLiteral("O");
    // The lamp is not changed here; it follows once RefreshStates sees the controller's new state.
    common::RunWindowCommand(*this, ViewDocument(this), m_kind->bitCommand, arguments);
}

// Runs silently. If the window died during the command, nothing is touched.
void CZanIOFormView::ReadOptionEnable() {
    const common::CommandOutcome read = common::RunWindowCommand(
        *this, ViewDocument(this), kReadParameter,
        {{QStringLiteral("name"), QStringLiteral("/OPTENBL/")}}, common::Silently());
    if (!read.windowAlive)
        return;
    // Cleared before the result is checked, so a failed read leaves every board disabled.
    for (auto& row : m_enabled)
        row.fill(false);
    if (read.result != rc::kOk)
        return;
    const QString& reply = read.reply;
    // Each position's flag follows the "CnO=" key at every second character. With "C2O=1,0,1,0" in
    // the reply, the key is 4 long, the flags sit at offsets 4, 6, 8 and 10, and positions 1 and 3
    // of slot 2 are enabled.
    for (int slot = 1; slot <= kOptionSlots; ++slot) {
        const QString key = QStringLiteral("C%1O=").arg(slot);
        const qsizetype at = reply.indexOf(key);
        if (at < 0)
            continue;
        for (int position = 1; position <= kOptionSlots; ++position) {
            // A flag past the end of the reply counts as disabled.
            const qsizetype flag = at + key.size() + 2 * (position - 1);
            m_enabled[std::size_t(slot - 1)][std::size_t(position - 1)] =
                flag < reply.size() && reply[flag] == u'1';
        }
    }
}

// m_dedicated is reset before the read. If the read fails, m_dioBoard keeps its earlier value.
void CZanIOFormView::ReadOptionBoards() {
    m_dedicated = false;
    bool noDio = true;
    const common::CommandOutcome read =
        common::RunWindowCommand(*this, ViewDocument(this), kReadOptions, {}, common::Silently());
    if (!read.windowAlive)
        return;
    const QString& reply = read.reply;
    // On failure the texts of entries 8 to 15 are emptied and the page is laid out again for the
    // narrower names.
    if (read.result != rc::kOk) {
        // setText, not clear: a clear is an edit the user could undo, and
        // each failed read would add one more to the edit's undo history.
        for (int entry = 8; entry <= 15 && entry < EntryCount(); ++entry)
            m_edits[std::size_t(entry)]->setText(QString());
        LayoutEntries();
        return;
    }
    // The search stops once both an enabled DIO board and a dedicated type are found. The six
    // characters after each "CsOp:" key give the board type. A DIO board counts only if m_enabled
    // marks its slot, so ReadOptionEnable must run first. Any six-character type ending in 'S'
    // sets dedicated, enabled or not.
    for (int slot = 1; slot <= kOptionSlots && (noDio || !m_dedicated); ++slot) {
        for (int position = 1; position <= kOptionSlots && (noDio || !m_dedicated); ++position) {
            const QString key = QStringLiteral("C%1O%2:").arg(slot).arg(position);
            const qsizetype at = reply.indexOf(key);
            if (at < 0)
                continue;
            const QString type = reply.mid(at + key.size(), 6);
            if ((type == QLatin1String("DIO_NS") || type == QLatin1String("DIO_PS")) &&
                m_enabled[std::size_t(slot - 1)][std::size_t(position - 1)])
                noDio = false;
            if (!m_dedicated && type.size() == 6 && type[5] == u'S')
                m_dedicated = true;
        }
    }
    m_dioBoard = !noDio;
    // For DO only, entries 8 to 15 can be switched only when there is no DIO board.
    if (QLatin1String(m_kind->text) == QLatin1String("DO")) {
        for (int entry = 8; entry <= 15; ++entry)
            SetSwitchable(entry, noDio);
    }
    // The fixed names are rewritten because m_dedicated may have changed, and the page is laid out
    // again because their widths may have too.
    for (int entry = 8; entry <= 15 && entry < EntryCount(); ++entry)
        SetFixedName(entry);
    LayoutEntries();
}

// Kinds without names and entries in the named range are left alone.
void CZanIOFormView::SetFixedName(int entry) {
    const QLatin1String kind(m_kind->text);
    if (m_kind->nameCapacity == 0 || entry >= io::kFirstNamedEntry)
        return;
    QString text;
    // For DO 9, a dedicated setup gets "Return-to-origin complete" from the table and otherwise
    // the general-purpose text. SI rows match either way, so SI 8 is always "Sequence control".
    const bool general =
        entry >= 8 && !m_dedicated && (kind == QLatin1String("DI") || kind == QLatin1String("DO"));
    if (general) {
        text = kind == QLatin1String("DI") ? tr("General-purpose input")
                                           : tr("General-purpose output");
    } else {
        for (const FixedName& fixed : kFixedNames) {
            if (kind == QLatin1String(fixed.kind) && fixed.entry == entry &&
                (fixed.dedicated < 0 || fixed.dedicated == (m_dedicated ? 1 : 0)))
                text = tr(fixed.text);
        }
    }
    // The cursor goes to 0 so a long fixed name shows its start. The baseline is set to the same
    // text.
    m_edits[std::size_t(entry)]->setText(text);
    m_edits[std::size_t(entry)]->setCursorPosition(0);
    m_baseline[std::size_t(entry)] = text;
}

}  // namespace gui::zan::view
