// The registry of live documents, the counting of time-outs that suspends a
// document, and the small text helpers of documents.

#include "core/conn/ifconnectioninfo.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "core/storeaccess.h"
#include "core/targetdoc.h"
#include "platform/message.h"
#include "tests/support/fakedocument.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>

#include <atomic>
#include <thread>
#include <vector>

using namespace core;
using testsupport::FakeDocument;
using testsupport::WaitUntil;

namespace {

// Message number handed to SetNotify; the time-out tests expect every notice that reaches the
// window to carry exactly this number.
constexpr std::uint32_t kProjectNotice = 0x9002;

// Records each platform::WindowMessage posted to it. The vector fills only as the event loop
// delivers those posts, so tests read it after WaitUntil or Drain.
class NoticeWindow : public QObject {
public:
    struct Notice {
        std::uint32_t message;
        platform::WPARAM wParam;
        platform::LPARAM lParam;
    };
    std::vector<Notice> notices;

protected:
    // Any other event type goes on to QObject::event; a window message is recorded and marked as
    // handled by returning true.
    bool event(QEvent* event) override {
        if (event->type() != platform::WindowMessage::Type())
            return QObject::event(event);
        auto& message = static_cast<platform::WindowMessage&>(*event);
        notices.push_back({message.message(), message.wParam(), message.lParam()});
        return true;
    }
};

// Runs three rounds of processEvents rather than one, so that a message posted while an earlier
// round ran is also delivered before the test counts notices.
void Drain() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Generations 0 and 3 give no document. For each supported generation, the document is found by
// its own address only while a shared owner keeps it alive.
TEST(TargetRegistry, FindsLiveDocumentsOnly) {
    EXPECT_EQ(CreateTargetDoc(0, kConnectionEthernet), nullptr);
    EXPECT_EQ(CreateTargetDoc(3, kConnectionEthernet), nullptr);

    for (int generation : {kZanController, kRuz2Controller}) {
        auto document = CreateTargetDoc(generation, kConnectionEthernet);
        ASSERT_TRUE(document);
        EXPECT_EQ(document->ControllerType(), generation);
        EXPECT_FALSE(document->IsConnected());
        EXPECT_EQ(FindTargetDoc(document.get()), document);

        // The raw address is kept before the reset so that the lookup after destruction asks about
        // an address the registry once held. The test only compares it and never dereferences it.
        const IFTargetDoc* gone = document.get();
        document.reset();
        EXPECT_EQ(FindTargetDoc(gone), nullptr);
    }
    int notADocument = 0;
    // An address that never belonged to a document must also give null.
    EXPECT_EQ(FindTargetDoc(reinterpret_cast<const IFTargetDoc*>(&notADocument)), nullptr);

    // A document without a shared owner is never registered.
    FakeDocument onStack;
    EXPECT_FALSE(IsTargetDocRegistered(&onStack));
    EXPECT_EQ(FindTargetDoc(&onStack), nullptr);
}

// A document whose constructor is still running is not in the list yet, so
// no look-up from another thread can read its self reference while it is
// being set; it is in the list once made.
class WatchedDocument : public FakeDocument {
public:
    // Evaluated in the member initializer, that is, while this constructor is still running and
    // before MakeTargetDoc returns.
    WatchedDocument() : registeredWhileBuilt(IsTargetDocRegistered(this)) {}
    const bool registeredWhileBuilt;
};

TEST(TargetRegistry, DocumentsAreRegisteredOnlyWhenComplete) {
    auto document = IFTargetDoc::MakeTargetDoc<WatchedDocument>();
    EXPECT_FALSE(document->registeredWhileBuilt);
    EXPECT_TRUE(IsTargetDocRegistered(document.get()));
    EXPECT_EQ(FindTargetDoc(document.get()), document);
}

// Lookups come from messages other threads post while documents come and go.
TEST(TargetRegistry, LookupsFromAnotherThreadWhileDocumentsComeAndGo) {
    std::atomic<const IFTargetDoc*> latest{nullptr};
    std::atomic<bool> done{false};
    std::atomic<int> wrong{0};
    // Spins on whatever document was made last and accepts null, since that document may already
    // be gone. It counts as wrong only a found document that is not the one asked for.
    std::thread looker([&] {
        while (!done.load()) {
            const IFTargetDoc* wanted = latest.load();
            auto found = FindTargetDoc(wanted);
            if (found && found.get() != wanted)
                ++wrong;
        }
    });
    // Each document is destroyed at the end of its own iteration, so the looker keeps racing
    // against construction and destruction.
    for (int i = 0; i < 200; ++i) {
        auto document = FakeDocument::Create();
        latest = document.get();
    }
    done = true;
    looker.join();
    EXPECT_EQ(wrong.load(), 0);
}

// Changing the copy from GetConnectionInfo must leave the document's own connection info
// untouched, and the copy must be a distinct object.
TEST(TargetDocument, SettingsAreHandedOutAsCopies) {
    auto document = CreateTargetDoc(kZanController, kConnectionEthernet);
    ASSERT_TRUE(document);
    auto copy = document->GetConnectionInfo();
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->Set(conninfo::kEthAddress, QStringLiteral("10.1.2.3")), rc::kOk);
    EXPECT_NE(document->ConnectionInfo()->Get(conninfo::kEthAddress), QStringLiteral("10.1.2.3"));
    EXPECT_NE(copy, document->ConnectionInfo());
}

// Busy and not-connected results neither count nor reset, while a refusal or a success resets. For
// example, T, T, busy, T counts 1, 2, 2, 3: the document suspends, one notice goes out, and the
// count returns to 0. In the reset cases the final T leaves the count at 1.
TEST(TimeoutCount, ThreeInARowSuspendWithOneNotice) {
    constexpr rc::Result T = rc::kTimeout;
    struct Case {
        const char* name;
        std::vector<rc::Result> results;
        bool suspended;
        std::size_t notices;
        int count;
    };
    const Case cases[] = {
        {"three time-outs", {T, T, T}, true, 1, 0},
        {"busy between does not reset", {T, T, rc::kCommandBusy, T}, true, 1, 0},
        {"not connected between does not reset", {T, T, rc::kNotConnected, T}, true, 1, 0},
        {"a refusal resets", {T, T, rc::MakeRefusal(3, 1), T}, false, 0, 1},
        {"a success resets", {T, T, rc::kOk, T}, false, 0, 1},
        {"six in a row notify twice", {T, T, T, T, T, T}, true, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoticeWindow window;
        auto document = FakeDocument::Create();
        document->SetNotify(&window, kProjectNotice);
        for (rc::Result result : c.results) {
            auto command = CreateCommand(0x0034);
            // The result is set directly, so CountTimeout judges the command only by this field
            // and nothing is sent.
            command->result = result;
            document->CountTimeout(command);
        }
        // The test waits only when a notice is expected. The Drain afterwards lets any extra
        // notice arrive, so that the exact-size check below can catch it.
        if (c.notices > 0) {
            EXPECT_TRUE(WaitUntil([&] { return window.notices.size() >= c.notices; }));
        }
        Drain();
        EXPECT_EQ(document->IsSuspended(), c.suspended);
        EXPECT_EQ(document->TimeoutCount(), c.count);
        ASSERT_EQ(window.notices.size(), c.notices);
        for (const auto& notice : window.notices) {
            EXPECT_EQ(notice.message, kProjectNotice);
            // The notice names the document by its address in wParam and gives kDisconnected in
            // lParam.
            EXPECT_EQ(notice.wParam, reinterpret_cast<platform::WPARAM>(document.get()));
            EXPECT_EQ(notice.lParam, platform::LPARAM(rc::kDisconnected));
        }
    }
}

// Without SetNotify, three time-outs still suspend the document. The second part destroys the
// window after the count but before Drain delivers the notice, and the document still ends
// suspended.
TEST(TimeoutCount, WithoutWindowSuspendsSilentlyAndAGoneWindowIsSkipped) {
    auto document = FakeDocument::Create();
    auto timedOut = CreateCommand(0x0034);
    timedOut->result = rc::kTimeout;
    for (int i = 0; i < 3; ++i)
        document->CountTimeout(timedOut);
    EXPECT_TRUE(document->IsSuspended());

    // The window goes away between the count and the delivery.
    auto window = std::make_unique<NoticeWindow>();
    auto other = FakeDocument::Create();
    other->SetNotify(window.get(), kProjectNotice);
    for (int i = 0; i < 3; ++i)
        other->CountTimeout(timedOut);
    window.reset();
    Drain();
    EXPECT_TRUE(other->IsSuspended());
}

TEST(TimeoutCount, CountedFromTheCyclicThreadToo) {
    NoticeWindow window;
    auto document = FakeDocument::Create();
    document->SetNotify(&window, kProjectNotice);
    // Counting happens on a worker that is joined before the wait, yet the notice must still reach
    // the window on this thread, exactly once.
    std::thread worker([&] {
        auto command = CreateCommand(0x0034);
        command->result = rc::kTimeout;
        for (int i = 0; i < 3; ++i)
            document->CountTimeout(command);
    });
    worker.join();
    EXPECT_TRUE(WaitUntil([&] { return window.notices.size() == 1; }));
}

// CRLF stays as it is and a lone CR becomes CRLF. A lone LF is dropped, so "A\nB\n" gives "AB" and
// "A\n\rB" gives "A\r\nB".
TEST(DocumentText, NormalizeCrLf) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"A\r\nB\r\n", "A\r\nB\r\n"},
        {"A\rB\r", "A\r\nB\r\n"},
        {"A\n\rB", "A\r\nB"},
        {"A\nB\n", "AB"},
        {"", ""},
        {"\r\r", "\r\n\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalizeCrLf(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST(DocumentText, SplitString) {
    struct Case {
        const char* text;
        const char* separator;
        QStringList pieces;
    };
    const Case cases[] = {
        {"192.168.0.10", ".", {"192", "168", "0", "10"}},
        {"a..b", ".", {"a", "", "b"}},
        {"a.", ".", {"a"}},
        {".a", ".", {"", "a"}},
        {"", ".", {}},
        {"a\r\nb\r\n", "\r\n", {"a", "b"}},
        {"abc", ".", {"abc"}},
    };
    for (const Case& c : cases) {
        // SplitString appends to the list it is given, so the pre-filled "kept" has to survive. A
        // trailing empty piece is dropped, leading and inner empty pieces are kept, and empty text
        // adds nothing.
        QStringList pieces{"kept"};
        SplitString(QString::fromLatin1(c.text), QString::fromLatin1(c.separator), pieces);
        EXPECT_EQ(pieces, QStringList{"kept"} + c.pieces) << c.text;
    }
}

}  // namespace
