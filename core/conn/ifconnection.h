#pragma once

// The connection of one target document to its controller: one command at a
// time over a serial line or Ethernet, or the whole-file operations of a data
// file. The document holds it through this interface.

#include "util/resultcodes.h"

#include <QString>

#include <memory>

namespace core {

class IFCommand;
class IFConnectionInfo;
class IFTargetDoc;

class IFConnection {
public:
    IFConnection(IFTargetDoc* document, int kind) : m_kind(kind), m_document(document) {}
    IFConnection(const IFConnection&) = delete;
    IFConnection& operator=(const IFConnection&) = delete;
    virtual ~IFConnection() = default;

    // Opens the transport and waits until it is usable (over Ethernet also
    // for the controller's greeting). 0, rc::kError while another open waits
    // further up the same thread, rc::kOpenFailed, or the transport's code.
    virtual rc::Result Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // Sends the command and waits for the end of its reply, keeping the
    // calling thread's messages flowing. The outcome is also stored in the
    // command, together with its reply text.
    virtual rc::Result Execute(const std::shared_ptr<IFCommand>& command) = 0;

    virtual rc::Result SetConnectionInfo(std::shared_ptr<IFConnectionInfo> info) = 0;
    virtual rc::Result ReadAll(QString& text) = 0;
    virtual rc::Result SaveText(const QString& path, const QString& text) = 0;
    virtual rc::Result WriteAll(const QString& text) = 0;

    // Discards the rest of the running reply (after the cancel code went
    // out); the command then ends when its reply ends.
    virtual void CancelReply() = 0;

    // errno of the transport's last failed open (ENOENT, EACCES, EBUSY), so
    // that the user can be told why; 0 when none was recorded.
    virtual int LastSystemError() const = 0;
    // "<path>: <reason>" of the last failed save or export of a whole file;
    // empty once one succeeded.
    virtual QString LastFileError() const = 0;

    int Kind() const { return m_kind; }
    IFTargetDoc* Document() const { return m_document; }

private:
    const int m_kind;
    IFTargetDoc* const m_document;
};

}  // namespace core
