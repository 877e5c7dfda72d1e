/*
 * Shows the Caps, Num and Scroll lock states as three sunken labels, read through a Source
 * function that defaults to QueryLockKeyStates. On the xcb platform that function loads the X
 * library at run time and opens its own display connection once, kept in a static. It then asks
 * XKB for the named indicators; on any other platform, or after a failed setup, it answers
 * nothing. The widget reads the states on construction and on every show. It polls every 300 ms
 * while shown and answering, and stops when hidden or when a read comes back empty.
 */
#include "gui/common/widget/lockindicators.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLibrary>
#include <QStatusBar>

namespace gui::common::widget {

namespace {

// The lock keys are polled at this interval; nothing here subscribes to their changes.
constexpr int kPollMs = 300;

// The few calls of the X library the indicators need, found at run time so
// that the program neither links nor needs it off X11.
struct XLibrary {
    using Display = void;
    using Atom = unsigned long;
    using OpenDisplay = Display* (*)(const char*);
    using InternAtom = Atom (*)(Display*, const char*, int);
    using QueryExtension = int (*)(Display*, int*, int*, int*, int*, int*);
    using GetNamedIndicator = int (*)(Display*, Atom, int*, int*, void*, int*);

    // Set only after every setup step has succeeded; while it is null, Read answers nothing.
    Display* display = nullptr;
    GetNamedIndicator getNamedIndicator = nullptr;
    // Atoms for the three indicators, in the order of LockKeyStates; a zero atom is skipped.
    Atom names[3] = {};

    XLibrary() {
        // Loaded for the life of the program: the display stays open.
        static QLibrary library(QStringLiteral("X11"), 6);
        // Each early return leaves display null, so every later Read reports that nothing is
        // known.
        if (!library.load())
            return;
        auto open = reinterpret_cast<OpenDisplay>(library.resolve("XOpenDisplay"));
        auto intern = reinterpret_cast<InternAtom>(library.resolve("XInternAtom"));
        auto query = reinterpret_cast<QueryExtension>(library.resolve("XkbQueryExtension"));
        getNamedIndicator =
            reinterpret_cast<GetNamedIndicator>(library.resolve("XkbGetNamedIndicator"));
        if (!open || !intern || !query || !getNamedIndicator)
            return;
        // A connection of our own: the program's is Qt's.
        Display* opened = open(nullptr);
        // major and minor pass in the XKB version that is asked for; the call may overwrite them.
        int opcode = 0, event = 0, error = 0, major = 1, minor = 0;
        if (!opened || !query(opened, &opcode, &event, &error, &major, &minor))
            return;
        const char* indicators[] = {"Caps Lock", "Num Lock", "Scroll Lock"};
        for (int i = 0; i < 3; ++i)
            names[i] = intern(opened, indicators[i], 0);
        // Published last, so Read never sees a half-initialised connection.
        display = opened;
    }

    std::optional<LockKeyStates> Read() const {
        if (!display)
            return std::nullopt;
        bool on[3] = {};
        for (int i = 0; i < 3; ++i) {
            int state = 0;
            // Only the state output is wanted. An indicator the server does not report stays off.
            if (names[i] && getNamedIndicator(display, names[i], nullptr, &state, nullptr, nullptr))
                on[i] = state != 0;
        }
        return LockKeyStates{on[0], on[1], on[2]};
    }
};

QLabel* Indicator(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // As wide as its text, shown or not.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 12);
    // The text is kept in a property because the label's own text is emptied while the key is off.
    label->setProperty("indicatorText", text);
    return label;
}

void Show(QLabel& label, bool on) {
    // An off indicator shows an empty panel of unchanged width.
    label.setText(on ? label.property("indicatorText").toString() : QString());
}

}  // namespace

std::optional<LockKeyStates> QueryLockKeyStates() {
    // Checked before the static is built, so off X11 the library is never loaded.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    // Built on the first call and shared by all later ones; C++ makes its initialisation
    // thread-safe.
    static const XLibrary x;
    return x.Read();
}

CLockIndicators::CLockIndicators(QWidget* parent, Source source)
    : QWidget(parent),
      m_source(source ? std::move(source) : Source(QueryLockKeyStates)),
      m_caps(Indicator(tr("CAP"), "CapsLock", this)),
      m_num(Indicator(tr("NUM"), "NumLock", this)),
      m_scroll(Indicator(tr("SCRL"), "ScrollLock", this)) {
    setObjectName(QStringLiteral("LockIndicators"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(m_caps);
    row->addWidget(m_num);
    row->addWidget(m_scroll);
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &CLockIndicators::Update);
    // The labels hold the current states even before the first show.
    Update();
}

CLockIndicators* CLockIndicators::AddTo(QStatusBar& bar) {
    auto* indicators = new CLockIndicators(&bar);
    // Permanent widgets sit at the right end and are not covered by temporary status messages.
    bar.addPermanentWidget(indicators);
    return indicators;
}

void CLockIndicators::Update() {
    const std::optional<LockKeyStates> states = m_source();
    // When the answer is missing, all three show as off.
    Show(*m_caps, states && states->caps);
    Show(*m_num, states && states->num);
    Show(*m_scroll, states && states->scroll);
    // Where nothing is known there is nothing to follow.
    if (!states)
        m_poll.stop();
}

void CLockIndicators::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Update();
    // The source is asked again to decide whether to poll. When it answers nothing, the timer
    // stays stopped.
    if (m_source())
        m_poll.start();
}

void CLockIndicators::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // No polling while hidden; the next show reads the states at once.
    m_poll.stop();
}

}  // namespace gui::common::widget
