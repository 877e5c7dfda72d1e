#pragma once

// The connection behaviour both controller generations share: it owns the
// transport, receives its notices on a hidden window, hands command lines to
// it (a write's payload on a sender thread), cuts the received bytes into
// reply lines on the transport's reader thread, and reports the end of a motion to the window that
// asked for it.

#include "core/conn/ifconnection.h"
#include "core/conn/replyrecognizer.h"
#include "core/utility/dummywnd.h"
#include "core/utility/ifthread.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

namespace core {
class FirstReadScope;
}

namespace core::utility {
class Event;
}

namespace core::conn {

class IFIOBase;

class ConnectionBase : public utility::DummyWnd, public IFConnection {
public:
    // Messages of the hidden window.
    static constexpr std::uint32_t kIoNotifyMessage = 0xB001;
    static constexpr std::uint32_t kCommandDoneMessage = 0xB002;
    // The transport notices that are posted: opened, closed, error. Data and
    // drained arrive through the two events.
    static constexpr std::uint32_t kNotifyMask = 0x13;

    static constexpr Millis kOpenTimeoutMs = 3000;
    static constexpr Millis kGreetingTimeoutMs = 3000;
    static constexpr std::uint32_t kEthernetWriteTimeoutMs = 5000;
    // The controller's first line over Ethernet.
    static constexpr QStringView kGreeting = u"Welcome to TVL500\r";

    ConnectionBase(IFTargetDoc* document, int kind);
    ~ConnectionBase() override;

    rc::Result Open() override;
    void Close() override;
    bool IsOpen() const override;
    rc::Result Execute(const std::shared_ptr<IFCommand>& command) override;
    rc::Result SetConnectionInfo(std::shared_ptr<IFConnectionInfo> info) override;
    rc::Result ReadAll(QString& text) override;
    rc::Result SaveText(const QString& path, const QString& text) override;
    rc::Result WriteAll(const QString& text) override;
    void CancelReply() override;
    int LastSystemError() const override;
    QString LastFileError() const override;

    // The state of the command in progress; kIdle when there is none.
    ExchangeState PendingState() const;
    // True while a motion's end is awaited.
    bool IsMotionPending() const;

    // The pump of every wait of the connection and its document: runs the
    // calling thread's pending messages. Always 1.
    static int PumpOneMessage();

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override;

private:
    void OnIoNotify(std::uint32_t code);
    // Tells the requester of a motion how it ended.
    void OnCommandDone(const std::shared_ptr<IFCommand>& command, rc::Result result);

    // Waits, pumping, until `done` holds; false after `timeoutMs` or when a
    // closed notice cancelled the open.
    template <typename Done>
    bool WaitWhileOpening(Millis timeoutMs, Done done);
    rc::Result OpenAndWait();
    // A first read's command waits, pumping, until no command holds the
    // line; false when the read is (or gets) cancelled, and then nothing of
    // it may go out. The command holding the line waits further down this
    // thread's stack and cannot watch its deadline meanwhile: its time-out
    // is seen here.
    bool WaitForLine(FirstReadScope& read);
    bool StartThreads();
    void StopThreads();
    // Hands the command to the exchange (BeginResync for the probe) and
    // waits, pumping, until it is no longer pending. rc::kCommandBusy when
    // another command is pending.
    template <typename Begin>
    rc::Result Exchange(const std::shared_ptr<IFCommand>& command, Begin begin);
    // Before the first command after a time-out: the empty line, and every
    // line dropped until the controller refuses it. 0 once resynchronised
    // (or when the controller is not known to refuse the empty line), else
    // the failure the next command reports in its place.
    rc::Result Resynchronise();
    // Drops the pending command; a command still waiting gets `result`.
    void ClearPendingCommand(rc::Result result);
    // Ends the awaited motion without its end from the controller.
    void AbandonMotion(rc::Result result);

    void SendLoop();
    // Hands the next piece of the pending command to the transport, under
    // the pending lock; false when none went out.
    bool SendPendingLocked();
    // On the transport's reader thread: handles what it has just received.
    void HandleReceived();
    // Takes what the transport received and decodes its complete lines;
    // false when no line waits to be handled.
    bool TakeReceivedLines();
    // Inside a data block: hands the run of plain data lines at the start of
    // `bytes` straight to the reply, under the locks; how many bytes went.
    // `dataBlock` says whether the reply awaited is a data block whose next
    // lines may go that way once the line before them is handled.
    qsizetype TakeDataBytes(QByteArrayView bytes, bool& dataBlock);
    // Handles the decoded lines under one taking of the locks, then wakes
    // whom they concern.
    void HandleLines();
    // What a line did, for the wake-ups after the block.
    struct LineEffects {
        bool ended = false;    // the pending command ended
        bool payload = false;  // a write's payload may start
    };
    // Both locks are held.
    void HandleLine(QStringView line, Millis now, LineEffects& effects);
    bool HandleCancelledLine(QStringView line, Millis now);

    std::shared_ptr<IFIOBase> m_transport;

    // The command in progress. The reader and sender change it only under
    // the lock; the executing thread waits on `m_pendingChanged`.
    mutable std::mutex m_pendingMutex;
    std::condition_variable m_pendingChanged;
    ReplyRecognizer m_exchange;

    // The motion whose end is awaited. Taken after m_pendingMutex where both
    // are held.
    mutable std::mutex m_motionMutex;
    std::shared_ptr<IFCommand> m_motionCommand;
    bool m_motionFlag = false;

    // The transport reader thread's alone while it runs: the bytes taken from the
    // transport (decoded up to `m_receivedPos`), those of a line not yet
    // complete, and the decoded complete lines from `m_linePos` on.
    QByteArray m_received;
    qsizetype m_receivedPos = 0;
    QByteArray m_receiveBuffer;
    QString m_lines;
    qsizetype m_linePos = 0;

    // Wakes the sender for a write's payload; the transport sets
    // `m_sendDrained` whenever it has handed every byte to the line.
    std::shared_ptr<utility::Event> m_sendReady;
    std::shared_ptr<utility::Event> m_sendDrained;
    std::atomic<bool> m_senderStop{true};
    utility::ThreadFunction m_sender;

    // A command timed out: its reply may still come and must not answer the
    // next one.
    std::atomic<bool> m_resyncNeeded{false};
    // The controller has refused the empty line since the line opened, so
    // its refusal can mark where the replies to earlier commands end.
    std::atomic<bool> m_emptyLineRefused{false};

    std::atomic<bool> m_greeting{false};
    bool m_opening = false;     // user-interface thread only
    bool m_openCancel = false;  // user-interface thread only
    std::atomic<bool> m_cancel{false};
};

}  // namespace core::conn
