#pragma once

// The document of one controller: the one object through which windows,
// panes, dialogs and the cyclic monitor reach it. It runs commands, keeps the
// controller's data in its data store, moves data files and drives the cyclic
// monitor. ZanTargetDoc and Ruz2TargetDoc implement it for the two controller
// generations; tests of windows use a recording fake.
//
// Documents are made by CreateTargetDoc and held by shared pointers. Every
// operation runs on the user-interface thread, except IsConnected and
// TryExecuteCyclic, which the cyclic monitor thread calls too.

#include "core/documentcommandlock.h"
#include "core/targetregistry.h"
#include "core/transferset.h"
#include "util/resultcodes.h"

#include <QPointer>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class QObject;

namespace core {

class DataMgrParam;
class IFCommand;
class IFConnection;
class IFConnectionInfo;
class IFCyclicOpt;
class IFDataManager;

// Controller types of a document: the generation numbers of the factories.
inline constexpr int kZanController = 1;
inline constexpr int kRuz2Controller = 2;

class IFTargetDoc {
public:
    // Commands in a row that may time out before the document suspends itself.
    static constexpr int kTimeoutLimit = 3;

    IFTargetDoc(const IFTargetDoc&) = delete;
    IFTargetDoc& operator=(const IFTargetDoc&) = delete;
    virtual ~IFTargetDoc();

    // Hands new settings to the connection; on 0 the document works with the
    // very object given. A refused setting keeps the old object.
    virtual rc::Result SetConnectionInfo(std::shared_ptr<IFConnectionInfo> info) = 0;
    // Opens the connection and probes the controller. 0 when connected.
    virtual rc::Result Connect() = 0;
    virtual rc::Result Disconnect() = 0;
    // Connection open and the document not suspended, so it may be polled.
    virtual bool IsConnected() const = 0;
    // Runs one command and returns its result (also left in the command). A
    // special code goes out at once; every other command waits for the
    // document command lock while window messages keep flowing.
    virtual rc::Result ExecuteCommand(const std::shared_ptr<IFCommand>& command) = 0;
    // Cancels the command in progress: the cancel code goes out at once and
    // the connection drops the rest of the pending reply, so that the
    // waiting command returns. Its result is not examined.
    void CancelCommand();

    // The cyclic monitor: the wait between passes, subscriptions to the items
    // 0 to 39, the pause flag (set in a new document) and each item's options.
    virtual void SetCyclicPeriod(int periodMs) = 0;
    virtual int GetCyclicPeriod() const = 0;
    // 0, or rc::kParameterError for a number that names no item.
    virtual rc::Result StartCyclic(int item) = 0;
    virtual rc::Result StopCyclic(int item) = 0;
    virtual void SetCyclicPause(bool pause) = 0;
    // A copy of the item's options; empty for a number that names no item.
    virtual std::shared_ptr<IFCyclicOpt> GetCyclicOption(int item) const = 0;
    // The item keeps the given object. rc::kParameterError for a number that
    // names no item or options without a key the item needs.
    virtual rc::Result SetCyclicOption(int item, std::shared_ptr<IFCyclicOpt> option) = 0;

    // One collection of controller data to or from the controller. `reply`,
    // when given, receives the command's reply text, also on failure. With
    // `saveAs` the store takes the collection and nothing is sent.
    virtual rc::Result WriteData(const DataMgrParam& collection, QString* reply, bool saveAs) = 0;
    // On success the collection receives the stored data of its kind.
    virtual rc::Result ReadData(DataMgrParam& collection, QString* reply) = 0;
    // Stored data of the kind the path's extension names, as a data file.
    virtual rc::Result ExportDataFile(const QString& path) = 0;
    // The data file of a file document, written from or read into the store.
    virtual rc::Result SaveFile() = 0;
    virtual rc::Result LoadFile() = 0;
    // Empties groups of the store: 0 program, system and status data, 1
    // program data, 2 system and status data, 3 system data, 4 status data,
    // 5 monitored robot state.
    virtual rc::Result ClearData(int selector) = 0;

    // Data transfers between controllers and data files (see TransferSet).
    virtual rc::Result LoadTransferList() = 0;
    virtual rc::Result ComposeTransferData(const std::shared_ptr<IFTargetDoc>& destination) = 0;
    virtual rc::Result ReadTransferData(bool skip) = 0;
    virtual rc::Result WriteTransferData(QString& text) = 0;

    // The cyclic monitor's way to send a query: runs the command only when
    // the document command lock is free at once and no user command waits
    // for it, else rc::kCriticalSectionLock without touching the command or
    // the time-out count.
    virtual rc::Result TryExecuteCyclic(const std::shared_ptr<IFCommand>& command) = 0;

    // kZanController or kRuz2Controller.
    int ControllerType() const { return m_controllerType; }
    // errno of the connection's last failed open (ENOENT, EACCES, EBUSY),
    // for the message of a failed Connect; 0 without a connection.
    int LastConnectError() const;
    // "<path>: <reason>" of the last save or export of a file that failed,
    // for the message that reports it; empty once one succeeded.
    QString LastFileError() const;
    // The connection kind of the settings (1 serial, 2 Ethernet, 3 file); 0
    // without settings.
    int ConnectionKind() const;
    // A copy of the settings: changing it changes nothing until it is handed
    // back with SetConnectionInfo. Empty without settings.
    std::shared_ptr<IFConnectionInfo> GetConnectionInfo() const;
    // The settings the document works with, to read.
    std::shared_ptr<const IFConnectionInfo> ConnectionInfo() const;
    // The connection itself, for the core's own transfers; windows go
    // through the operations above.
    const std::shared_ptr<IFConnection>& Connection() const { return m_connection; }
    const std::shared_ptr<IFDataManager>& DataManager() const { return m_dataManager; }
    TransferSet& Transfer() { return m_transfer; }

    // The window told (message, document address, rc::kDisconnected) when
    // the document suspends itself after kTimeoutLimit time-outs in a row.
    // Call on the window's own thread.
    void SetNotify(QObject* window, std::uint32_t message);

    // Counts a command that has just ended towards the time-out limit: a
    // time-out adds one, busy and not-connected leave the count alone,
    // anything else resets it. Any thread.
    void CountTimeout(const std::shared_ptr<IFCommand>& command);
    int TimeoutCount() const { return m_timeoutCount.load(); }
    bool IsSuspended() const { return m_suspended.load(); }

    // Taken by every command but a special code for its whole run; re-entrant.
    // Two cyclic items take it themselves for a whole pass. A user command
    // waiting for it goes before any further cyclic query.
    DocumentCommandLock& CommandLock() { return m_commandLock; }

    // A shared pointer to this document; empty once no shared owner remains
    // or when the document was not made by MakeTargetDoc.
    std::shared_ptr<IFTargetDoc> SharedFromThis() const { return m_self.lock(); }

    // Makes a document of class T, points its weak self reference at it and
    // only then registers it: a look-up from another thread never meets a
    // document whose construction or self reference is still being written.
    template <class T, class... Args>
    static std::shared_ptr<T> MakeTargetDoc(Args&&... args) {
        auto document = std::make_shared<T>(std::forward<Args>(args)...);
        document->m_self = document;
        RegisterTargetDoc(document.get());
        return document;
    }

protected:
    explicit IFTargetDoc(int controllerType);

    void SetSuspended(bool suspended) { m_suspended.store(suspended); }
    void ResetTimeoutCount() { m_timeoutCount.store(0); }
    // The settings may be replaced while the cyclic monitor thread reads them.
    void ReplaceConnectionInfo(std::shared_ptr<IFConnectionInfo> info);

    std::shared_ptr<IFConnection> m_connection;
    std::shared_ptr<IFDataManager> m_dataManager;

private:
    const int m_controllerType;
    mutable std::mutex m_infoMutex;
    std::shared_ptr<IFConnectionInfo> m_connectionInfo;
    mutable std::mutex m_notifyMutex;
    QPointer<QObject> m_notifyWindow;  // resolved only on the window's thread
    std::uint32_t m_notifyMessage = 0;
    std::atomic<int> m_timeoutCount{0};
    std::weak_ptr<IFTargetDoc> m_self;
    TransferSet m_transfer;
    std::atomic<bool> m_suspended{false};
    DocumentCommandLock m_commandLock;
};

// A document of a controller generation (kZanController, kRuz2Controller) for
// a connection kind; empty for any other generation or when construction
// fails.
std::shared_ptr<IFTargetDoc> CreateTargetDoc(int generation, int connectionKind);

// The live document at an address carried by a message or a list item: empty
// when no live document has that address or its last owner let go of it. The
// address is only compared, never followed, unless it is registered.
std::shared_ptr<IFTargetDoc> FindTargetDoc(const IFTargetDoc* document);
// Removes a document from the list; nothing when it is absent. The base
// destructor calls it.
void UnregisterTargetDoc(const IFTargetDoc* document);

}  // namespace core
