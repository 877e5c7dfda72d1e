#include "core/conn/connectionbase.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/conn/ifiobase.h"
#include "core/conn/ioethernet.h"
#include "core/conn/iofile.h"
#include "core/conn/ioserial.h"
#include "core/firstread.h"
#include "core/ifcommand.h"
#include "core/utility/event.h"
#include "core/utility/reusablebuffer.h"
#include "platform/message.h"
#include "util/codec.h"

#include <algorithm>
#include <chrono>

namespace core::conn {

using namespace Qt::StringLiterals;

namespace {

// What the receiver's buffers keep of their memory between two blocks: the
// bytes taken at once from the transport, and the lines decoded at once.
constexpr qsizetype kKeptBytes = 1024 * 1024;
constexpr qsizetype kDecodeSlice = 64 * 1024;
constexpr qsizetype kKeptLines = 2 * kDecodeSlice;
// Where the data lines of a block may go straight into the reply, the lines
// before them (or the one that needed a closer look) decode in short slices.
constexpr qsizetype kDataStepSlice = 1024;

// Appends `bytes` but their LF bytes to `buffer`; false when nothing else
// was there.
bool AppendWithoutLf(QByteArrayView bytes, QByteArray& buffer) {
    const qsizetype before = buffer.size();
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype lf = bytes.indexOf('\n', at);
        if (lf < 0)
            lf = bytes.size();
        buffer.append(bytes.sliced(at, lf - at));
        at = lf + 1;
    }
    return buffer.size() > before;
}

Millis Now() {
    return static_cast<Millis>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

std::shared_ptr<IFIOBase> CreateTransport(int kind) {
    switch (kind) {
        case kConnectionSerial:
            return std::make_shared<IOSerial>();
        case kConnectionEthernet:
            return std::make_shared<IOEthernet>();
        case kConnectionFile:
            return std::make_shared<IOFile>();
        default:
            return nullptr;
    }
}

// The query of the empty line, which the controller refuses.
constexpr std::uint32_t kEmptyLineQuery = 0x0033;

// A second line inside a command would reach the controller as a command of
// its own.
bool HasControlCharacter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; });
}

}  // namespace

ConnectionBase::ConnectionBase(IFTargetDoc* document, int kind)
    : IFConnection(document, kind),
      m_transport(CreateTransport(kind)),
      m_sendReady(std::make_shared<utility::Event>()),
      m_sendDrained(std::make_shared<utility::Event>()) {
    if (!m_transport)
        return;
    m_transport->SetNotify(this, kIoNotifyMessage, kNotifyMask);
    // Replies are recognised on the transport's reader thread, as soon as
    // they are read: a thread of its own would cost a wake-up per reply.
    m_transport->SetReceiveHandler([this] { HandleReceived(); });
    m_transport->SetSendDoneEvent(m_sendDrained);
}

ConnectionBase::~ConnectionBase() {
    Close();
}

int ConnectionBase::PumpOneMessage() {
    const FirstReadScope::Outside outside;
    platform::PumpMessages();
    return 1;
}

bool ConnectionBase::IsOpen() const {
    return m_transport && m_transport->IsOpen();
}

template <typename Done>
bool ConnectionBase::WaitWhileOpening(Millis timeoutMs, Done done) {
    const Millis deadline = Now() + timeoutMs;
    while (!done()) {
        if (Now() > deadline || m_openCancel)
            return false;
        PumpOneMessage();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

rc::Result ConnectionBase::Open() {
    if (!m_transport)
        return rc::kConnectionTypeError;
    if (IsOpen())
        return rc::kOk;
    if (m_opening)
        return rc::kError;  // an open further up this thread is still waiting
    m_opening = true;
    m_openCancel = false;
    const rc::Result result = OpenAndWait();
    m_opening = false;
    m_openCancel = false;
    // A connection that did not open completely is closed again, so that a
    // later open starts afresh instead of reporting a silent line as open.
    if (result != rc::kOk)
        Close();
    return result;
}

rc::Result ConnectionBase::OpenAndWait() {
    m_greeting = Kind() != kConnectionEthernet;
    m_resyncNeeded = false;
    m_emptyLineRefused = false;
    ClearPendingCommand(rc::kNotConnected);
    CreateIfNeeded();
    // What the previous line reported and is still queued (its loss above
    // all) must not close this one.
    m_transport->NextNotifyGeneration();
    if (const rc::Result result = m_transport->Open(); result != rc::kOk)
        return result;
    if (!StartThreads())
        return rc::kOpenFailed;
    if (!WaitWhileOpening(kOpenTimeoutMs, [this] { return IsOpen(); }))
        return rc::kOpenFailed;
    if (!WaitWhileOpening(kGreetingTimeoutMs, [this] { return m_greeting.load(); }))
        return rc::kOpenFailed;
    return rc::kOk;
}

void ConnectionBase::Close() {
    // An open waiting further up this thread gives up at once.
    if (m_opening)
        m_openCancel = true;
    if (m_transport)
        m_transport->Close();
    DestroyWindow();
    StopThreads();
    ClearPendingCommand(rc::kNotConnected);
    AbandonMotion(rc::kNotConnected);
}

bool ConnectionBase::StartThreads() {
    m_senderStop = false;
    m_sender.Bind([this] { SendLoop(); });
    return m_sender.Start();
}

void ConnectionBase::StopThreads() {
    m_senderStop = true;
    m_sendReady->Set();
    m_sendDrained->Set();
    // The sender waits only for its events and, briefly, the pending lock,
    // which no waiting thread holds: the join ends promptly. The transport's
    // reader, which handles the received lines, was joined when it closed.
    m_sender.Join();
    m_sendReady->Clear();
    m_sendDrained->Clear();
    m_received.clear();
    m_receivedPos = 0;
    m_receiveBuffer.clear();
    m_lines.clear();
    m_linePos = 0;
}

void ConnectionBase::ClearPendingCommand(rc::Result result) {
    {
        std::scoped_lock lock(m_pendingMutex);
        if (auto dropped = m_exchange.Clear())
            dropped->result = result;
    }
    m_pendingChanged.notify_all();
}

void ConnectionBase::AbandonMotion(rc::Result result) {
    std::shared_ptr<IFCommand> motion;
    {
        std::scoped_lock lock(m_motionMutex);
        motion = std::exchange(m_motionCommand, nullptr);
        m_motionFlag = false;
    }
    if (motion)
        OnCommandDone(motion, result);
}

ExchangeState ConnectionBase::PendingState() const {
    std::scoped_lock lock(m_pendingMutex);
    return m_exchange.State();
}

bool ConnectionBase::IsMotionPending() const {
    std::scoped_lock lock(m_motionMutex);
    return m_motionCommand && m_motionFlag;
}

rc::Result ConnectionBase::SetConnectionInfo(std::shared_ptr<IFConnectionInfo> info) {
    return m_transport ? m_transport->SetConnectionInfo(std::move(info)) : rc::kConnectionTypeError;
}

rc::Result ConnectionBase::ReadAll(QString& text) {
    return m_transport ? m_transport->ReadAll(text) : rc::kConnectionTypeError;
}

rc::Result ConnectionBase::SaveText(const QString& path, const QString& text) {
    return m_transport ? m_transport->SaveText(path, text) : rc::kConnectionTypeError;
}

rc::Result ConnectionBase::WriteAll(const QString& text) {
    return m_transport ? m_transport->WriteAll(text) : rc::kConnectionTypeError;
}

int ConnectionBase::LastSystemError() const {
    return m_transport ? m_transport->LastSystemError() : 0;
}

QString ConnectionBase::LastFileError() const {
    return m_transport ? m_transport->LastFileError() : QString();
}

void ConnectionBase::CancelReply() {
    // A running motion is stopped with its own code, not by dropping replies.
    if (!IsMotionPending())
        m_cancel = true;
}

rc::Result ConnectionBase::Execute(const std::shared_ptr<IFCommand>& command) {
    if (!command)
        return rc::kIllegalArgument;
    if (!IsOpen())
        return command->result = rc::kNotConnected;
    const int type = command->replyType;
    if (type == reply::kSpecialCode) {
        // Goes out at once, even in the middle of another command; blocking
        // the transport afterwards drops the payload lines still to go.
        std::scoped_lock lock(m_pendingMutex);
        m_transport->SetSendBlocked(false);
        m_transport->Send(command->commandText);
        m_transport->SetSendBlocked(true);
        return command->result = rc::kOk;
    }
    if (FirstReadScope* read = CurrentFirstRead(); read && !WaitForLine(*read))
        return command->result = rc::kCommCommandError;  // as a cancelled reply ends
    if (m_resyncNeeded) {
        if (const rc::Result synced = Resynchronise(); synced != rc::kOk)
            return command->result = synced;
    }
    const rc::Result begun = Exchange(command, [&](Millis now) {
        // Checked again under the pending lock: a close clears the pending
        // command after the line has gone, so a command that begins later
        // would wait for a reply that never comes.
        if (!IsOpen())
            return rc::kNotConnected;
        if (type == reply::kMotion && IsMotionPending())
            return rc::kCommandBusy;
        if (type < reply::kList || type > reply::kSpecialCode)
            return rc::kCommandTypeError;
        if (HasControlCharacter(command->commandText))
            return rc::kCommandArgumentError;
        if (type == reply::kWrite && Kind() == kConnectionEthernet)
            command->timeout = std::max(command->timeout, kEthernetWriteTimeoutMs);
        if (type == reply::kMotion) {
            std::scoped_lock motionLock(m_motionMutex);
            m_motionCommand = command;
            m_motionFlag = true;
        }
        m_exchange.Begin(command, now);
        return rc::kOk;
    });
    if (begun == rc::kCommandTypeError)
        return begun;  // the command keeps its result
    if (begun != rc::kOk)
        return command->result = begun;

    if (type == reply::kMotion && command->result != rc::kOk) {
        std::scoped_lock lock(m_motionMutex);
        if (m_motionCommand == command) {
            m_motionCommand.reset();
            m_motionFlag = false;
        }
    }
    if (command->commandText.isEmpty() && type == reply::kQuery && rc::IsRefusal(command->result))
        m_emptyLineRefused = true;
    return command->result;
}

template <typename Begin>
rc::Result ConnectionBase::Exchange(const std::shared_ptr<IFCommand>& command, Begin begin) {
    {
        std::scoped_lock lock(m_pendingMutex);
        if (m_exchange.IsPending())
            return rc::kCommandBusy;
        if (const rc::Result begun = begin(Now()); begun != rc::kOk)
            return begun;
        // A cancel meant for an earlier reply must not cut this one short.
        m_cancel = false;
        // The command line goes to the transport from here: waking the
        // sender for it would cost a thread switch on every command.
        SendPendingLocked();
    }

    // Wakes as soon as the reply is complete, and keeps this thread's
    // messages flowing at least every millisecond meanwhile.
    for (;;) {
        {
            std::unique_lock lock(m_pendingMutex);
            const auto finished = [&] { return !m_exchange.IsPending(command.get()); };
            if (finished())
                break;
            if (m_exchange.Expire(Now())) {
                // The controller may still answer it.
                if (command->result == rc::kTimeout)
                    m_resyncNeeded = true;
                break;
            }
            if (m_pendingChanged.wait_for(lock, std::chrono::milliseconds(1), finished))
                break;
        }
        PumpOneMessage();
    }
    return rc::kOk;
}

bool ConnectionBase::WaitForLine(FirstReadScope& read) {
    const FirstReadScope::Wait waiting(read);
    for (;;) {
        // Cancelled before or while it waited: the read sends nothing more.
        if (read.Cancelled())
            return false;
        {
            std::unique_lock lock(m_pendingMutex);
            const auto free = [&] { return !m_exchange.IsPending(); };
            if (free())
                return true;
            const bool refusedWrite = m_exchange.State() == ExchangeState::kRefusedWrite;
            if (m_exchange.Expire(Now())) {
                // As the command's own wait would: the controller may still
                // answer it.
                if (!refusedWrite)
                    m_resyncNeeded = true;
                return true;
            }
            if (m_pendingChanged.wait_for(lock, std::chrono::milliseconds(1), free))
                return true;
        }
        PumpOneMessage();
    }
}

rc::Result ConnectionBase::Resynchronise() {
    if (!m_emptyLineRefused) {
        // Nothing marks the end of the earlier replies on such a controller.
        m_resyncNeeded = false;
        return rc::kOk;
    }
    const auto probe = CreateCommand(kEmptyLineQuery);
    if (!probe)
        return rc::kBadAlloc;
    probe->replyType = reply::kQuery;
    const rc::Result begun = Exchange(probe, [&](Millis now) {
        m_exchange.BeginResync(probe, now);
        return rc::kOk;
    });
    if (begun != rc::kOk)
        return begun;
    if (rc::IsRefusal(probe->result)) {
        m_resyncNeeded = false;
        return rc::kOk;
    }
    // A line that stays out of step counts as one more time-out.
    if (probe->result == rc::kNotConnected || probe->result == rc::kCommCommandError)
        return probe->result;
    return rc::kTimeout;
}

void ConnectionBase::SendLoop() {
    while (!m_senderStop) {
        m_sendReady->Wait();
        // A write's payload, a line at a time, each once the line before
        // has left.
        while (!m_senderStop) {
            {
                std::scoped_lock lock(m_pendingMutex);
                if (!SendPendingLocked())
                    break;
            }
            m_sendDrained->Wait();
        }
    }
}

bool ConnectionBase::SendPendingLocked() {
    m_exchange.RestartReplyDeadline(Now());
    const auto piece = m_exchange.NextPiece();
    if (!piece)
        return false;
    if (piece->unblock)
        m_transport->SetSendBlocked(false);
    // Only the drain of this piece counts; a blocked line takes nothing and
    // never drains.
    m_sendDrained->Clear();
    return m_transport->Send(piece->text) == rc::kOk;
}

void ConnectionBase::HandleReceived() {
    while (TakeReceivedLines())
        HandleLines();
}

bool ConnectionBase::TakeReceivedLines() {
    if (m_receivedPos >= m_received.size()) {
        utility::EmptyForReuse(m_received, kKeptBytes);
        m_receivedPos = 0;
        m_transport->TakeReceived(m_received);
    }
    QByteArrayView rest = QByteArrayView(m_received).sliced(m_receivedPos);
    // CR stays a CR whatever byte comes before it in every code page, so the
    // complete lines decode as one text, and a character split between two
    // blocks waits for its rest.
    if (!m_receiveBuffer.isEmpty()) {
        // The line begun in the blocks before ends first, on its own, so that
        // the lines behind it may go straight into the reply.
        const qsizetype cr = rest.indexOf('\r');
        if (cr >= 0) {
            m_receivedPos += cr + 1;
            AppendWithoutLf(rest.first(cr + 1), m_receiveBuffer);
            util::AppendLinesFromLocal8Bit(m_receiveBuffer, m_lines);
            utility::EmptyForReuse(m_receiveBuffer, kKeptBytes);
            return m_linePos < m_lines.size();
        }
    }
    bool dataBlock = false;
    if (m_receiveBuffer.isEmpty() && m_linePos >= m_lines.size()) {
        const qsizetype taken = TakeDataBytes(rest, dataBlock);
        m_receivedPos += taken;
        rest = rest.sliced(taken);
    }
    // A slice at a time, so that the decoded lines stay few however much
    // arrived at once; a short one where the data lines behind it may go
    // straight into the reply. LF bytes carry no meaning in a reply: they go
    // as the lines are decoded.
    const qsizetype slice = dataBlock ? kDataStepSlice : kDecodeSlice;
    qsizetype lastCr = rest.first(std::min(rest.size(), slice)).lastIndexOf('\r');
    if (lastCr < 0)
        lastCr = rest.indexOf('\r', slice);
    if (lastCr < 0) {
        if (AppendWithoutLf(rest, m_receiveBuffer)) {
            // Part of a line: activity all the same.
            std::scoped_lock lock(m_pendingMutex);
            m_exchange.RestartReplyDeadline(Now());
        }
        m_receivedPos = m_received.size();
        return m_linePos < m_lines.size();
    }
    m_receivedPos += lastCr + 1;
    util::AppendLinesFromLocal8Bit(rest.first(lastCr + 1), m_lines);
    return m_linePos < m_lines.size();
}

qsizetype ConnectionBase::TakeDataBytes(QByteArrayView bytes, bool& dataBlock) {
    const qsizetype lastCr = bytes.lastIndexOf('\r');
    if (lastCr < 0 || !util::CodePageKeepsAscii())
        return 0;
    std::scoped_lock lock(m_pendingMutex, m_motionMutex);
    if (!m_greeting || (m_motionCommand && m_motionFlag) || m_cancel)
        return 0;
    const qsizetype taken = m_exchange.AddDataBytes(bytes.first(lastCr + 1));
    if (taken > 0)
        m_exchange.RestartReplyDeadline(Now());
    dataBlock = m_exchange.AwaitsDataBlock();
    return taken;
}

void ConnectionBase::HandleLines() {
    // The lines of one block arrived together.
    const Millis now = Now();
    LineEffects effects;
    {
        std::scoped_lock lock(m_pendingMutex, m_motionMutex);
        m_exchange.RestartReplyDeadline(now);
        while (m_linePos < m_lines.size()) {
            // The data lines of a reply go in runs; any other line on its own.
            if (m_greeting && !(m_motionCommand && m_motionFlag) && !m_cancel) {
                m_linePos += m_exchange.AddDataLines(QStringView(m_lines).sliced(m_linePos));
                if (m_linePos >= m_lines.size())
                    break;
            }
            // Every decoded line ends with its CR.
            const qsizetype end = m_lines.indexOf(u'\r', m_linePos) + 1;
            const QStringView line = QStringView(m_lines).sliced(m_linePos, end - m_linePos);
            m_linePos = end;
            HandleLine(line, now, effects);
        }
    }
    utility::EmptyForReuse(m_lines, kKeptLines);
    m_linePos = 0;
    if (effects.payload)
        m_sendReady->Set();
    // Only an ended command concerns its waiting thread.
    if (effects.ended)
        m_pendingChanged.notify_all();
}

void ConnectionBase::HandleLine(QStringView line, Millis now, LineEffects& effects) {
    // Over Ethernet nothing counts before the controller's greeting.
    if (!m_greeting) {
        if (line.contains(kGreeting))
            m_greeting = true;
        return;
    }

    if (m_motionCommand && m_motionFlag) {
        if (const std::optional<std::uint32_t> motionEnd = MatchMotionEnd(line)) {
            m_motionFlag = false;
            // The command travels with the message, so that a motion started
            // in the meantime is never mistaken for this one.
            platform::PostMessage(this, kCommandDoneMessage, *motionEnd, 0, m_motionCommand);
            return;
        }
    }

    if (m_cancel && HandleCancelledLine(line, now)) {
        effects.ended = true;
        return;
    }

    // A cancelled reply whose end came in pieces ends here, still as
    // cancelled.
    const bool cancelled = m_cancel;
    const bool wasPending = m_exchange.IsPending();
    if (m_exchange.AddLine(line, now, cancelled))
        effects.payload = true;
    if (wasPending && !m_exchange.IsPending())
        effects.ended = true;
    if (cancelled && !m_exchange.IsPending())
        m_cancel = false;
}

bool ConnectionBase::HandleCancelledLine(QStringView line, Millis now) {
    if (!m_exchange.IsPending()) {
        m_cancel = false;
        return false;
    }
    // The line and every complete line behind it: the end of the cancelled
    // reply may already be among them.
    const QString gathered = line.toString().append(QStringView(m_lines).sliced(m_linePos));
    const qsizetype end = m_exchange.MatchCancelled(gathered, now);
    if (end < 0)
        return false;
    // Drop the lines behind this one up to that end.
    m_linePos += end + 1 - line.size();
    m_cancel = false;
    return true;
}

bool ConnectionBase::OnWindowMessage(platform::WindowMessage& message) {
    switch (message.message()) {
        case kIoNotifyMessage:
            if (m_transport &&
                static_cast<std::uint32_t>(message.lParam()) == m_transport->NotifyGeneration())
                OnIoNotify(static_cast<std::uint32_t>(message.wParam()));
            message.setResult(0);
            return true;
        case kCommandDoneMessage: {
            // wParam: 0, or the numbers of the refusal that ended the motion.
            const auto ng = static_cast<std::uint32_t>(message.wParam());
            const auto command = message.command();
            {
                std::scoped_lock lock(m_motionMutex);
                if (command && m_motionCommand == command)
                    m_motionCommand.reset();
            }
            if (command)
                OnCommandDone(command, ng == 0 ? rc::kOk : RefusalFromNgCode(ng));
            message.setResult(0);
            return true;
        }
        default:
            return false;
    }
}

void ConnectionBase::OnIoNotify(std::uint32_t code) {
    switch (code) {
        case notify::kClosed:
        case notify::kError:
            // Either way the line is gone; an open that waits gives up.
            Close();
            break;
        case notify::kDrained:
            m_sendReady->Set();
            break;
        default:
            break;
    }
}

void ConnectionBase::OnCommandDone(const std::shared_ptr<IFCommand>& command, rc::Result result) {
    // The motion lock is free here: the requester may start its next motion
    // at once.
    command->result = result;
    QObject* requester = command->requesterWindow;
    if (requester && command->requesterMessage != 0) {
        platform::SendMessage(requester, command->requesterMessage,
                              reinterpret_cast<platform::WPARAM>(command.get()), 0, command);
    }
}

}  // namespace core::conn
