#pragma once

// One controller command: id, named text arguments, the text that goes to the
// controller, the reply that comes back and the outcome. The object travels
// from the window through the target document, the command layer and the
// connection and back; its fields are the contract between those layers.

#include "util/resultcodes.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>

namespace core {

// Command families: bits 12 to 15 of the id.
namespace family {
constexpr std::uint32_t kMask = 0xF000;
constexpr std::uint32_t kQuery = 0x0000;
constexpr std::uint32_t kBehavior = 0x1000;
constexpr std::uint32_t kMotion = 0x2000;
constexpr std::uint32_t kUtility = 0x3000;
constexpr std::uint32_t kRead = 0x4000;
constexpr std::uint32_t kWrite = 0x5000;
constexpr std::uint32_t kSpcode = 0x6000;
}  // namespace family

// Special codes: one control character, sent at once without the command
// lock, even while another command waits for its reply.
namespace spcode {
constexpr std::uint32_t kStop = 0x6000;
constexpr std::uint32_t kJogKeep = 0x6001;
constexpr std::uint32_t kCancel = 0x6002;
}  // namespace spcode

constexpr std::uint32_t CommandFamily(std::uint32_t id) {
    return id & family::kMask;
}

// How the connection recognises the end of a reply.
namespace reply {
constexpr int kNone = 0;
constexpr int kList = 1;          // "\r\rEND\r": service lists, one pallet-definition step
constexpr int kRead = 2;          // "\r\rEND\r"
constexpr int kReadOne = 3;       // "END\r": one point, comment, name, hand or parameter
constexpr int kReadAll = 4;       // "]\rEND\r"
constexpr int kQuery = 5;         // "OK\r"
constexpr int kWrite = 6;         // "OK\r" after the payload that follows "READY\r"
constexpr int kBehavior = 7;      // "OK\r"
constexpr int kMotion = 8;        // "RUN\r", the end of the motion comes later
constexpr int kUtility = 9;       // "END\r"
constexpr int kSpecialCode = 10;  // nothing: sent at once, no reply awaited
}  // namespace reply

// The reply type the document stamps before building: by family (id AND
// 0xF000), kNone for families 7 to 15.
int DefaultReplyType(std::uint32_t id);

class IFCommand {
    struct Key {
        explicit Key() = default;
    };

public:
    using Arguments = std::map<QString, QString>;

    static constexpr std::uint32_t kDefaultTimeoutMs = 3000;

    // Only CreateCommand makes commands.
    IFCommand(Key, std::uint32_t commandId) : id(commandId) {}
    IFCommand(const IFCommand&) = delete;
    IFCommand& operator=(const IFCommand&) = delete;

    // The argument `name`, inserted with empty text when absent, so that it
    // counts as present afterwards.
    QString& Param(const QString& name) { return arguments[name]; }
    bool HasParam(const QString& name) const { return arguments.count(name) != 0; }

    // A shared pointer to this command; empty once no shared owner remains.
    std::shared_ptr<IFCommand> SharedFromThis() const { return m_self.lock(); }

    // All 32 bits are kept: an id above 0xFFFF belongs to no family and must
    // not pass for a 16-bit one.
    const std::uint32_t id;
    Arguments arguments;  // keys compared exactly, case-sensitively
    rc::Result result = rc::kOk;
    QString commandText;  // the line to send, without line end
    QString replyText;
    // When set, the reply is gathered at the end of this text of the
    // caller's instead (a transfer composing its text), which must outlive
    // the command's run: the reply is then written into memory once.
    // `replyStart` says where in it the reply starts; after a failure the
    // text is as it was.
    QString* replyTarget = nullptr;
    qsizetype replyStart = 0;
    // The lines the reply came in, once it is complete: how many elements a
    // parse of it may make room for at once.
    qsizetype replyLines = 0;
    std::uint32_t timeout = kDefaultTimeoutMs;  // milliseconds
    int replyType = reply::kNone;
    // The window told about the end of a motion. Resolve it only on that
    // window's own thread.
    QPointer<QObject> requesterWindow;
    std::uint32_t requesterMessage = 0;
    bool waitCursor = true;

private:
    friend std::shared_ptr<IFCommand> CreateCommand(std::uint32_t id);
    std::weak_ptr<IFCommand> m_self;
};

// A new command with the defaults above; empty when it cannot be allocated.
std::shared_ptr<IFCommand> CreateCommand(std::uint32_t id);

// The shared pointer of a command received as a raw message parameter. Valid
// only while the sender still holds the command.
std::shared_ptr<IFCommand> CommandFromPointer(const IFCommand* command);

}  // namespace core
