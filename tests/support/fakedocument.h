#pragma once

// A recording stand-in for a controller's document, for tests of windows,
// panes, dialogs and cyclic items. It sends nothing anywhere: every command
// and every cyclic call is recorded, commands end with scripted results and
// replies, a script step may fill the store or do anything else while its
// command "executes" (such as ending a motion), and the data store is a real
// one of the chosen generation.

#include "core/conn/ifconnectioninfo.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace testsupport {

class FakeDocument : public core::IFTargetDoc {
public:
    // How one execution of a command ends.
    struct Step {
        rc::Result result = rc::kOk;
        QString reply = QString();
        // Runs while the command executes, after result and reply are set and
        // before ExecuteCommand returns: fill the store, end a motion, ...
        std::function<void(core::IFCommand& command, core::IFDataManager& store)> action = {};
        // End the oldest motion still running, as its end arriving from the
        // controller in the middle of this command would.
        bool endMotion = false;
        rc::Result motionResult = rc::kOk;
    };

    struct RecordedCommand {
        std::uint32_t id = 0;
        core::IFCommand::Arguments arguments;
        std::uint32_t timeout = 0;
        bool cyclic = false;  // came through TryExecuteCyclic
    };

    enum class CyclicOp { kStart, kStop, kPause, kPeriod, kSetOption };
    struct CyclicCall {
        CyclicOp op;
        int value;  // item number, pause flag or period
    };

    // Data operations besides commands, by name ("WriteData", "ReadData",
    // "ExportDataFile", "SaveFile", "LoadFile", "ClearData",
    // "LoadTransferList", "ComposeTransferData", "ReadTransferData",
    // "WriteTransferData", "Connect", "Disconnect", "SetConnectionInfo").
    struct RecordedOperation {
        QString name;
        int kind = -1;  // collection kind, selector or -1
        QString text;   // path or data text where there is one
        bool flag = false;
    };

    explicit FakeDocument(int generation = core::kZanController,
                          int connectionKind = core::kConnectionEthernet);

    // A fake held by a shared pointer, so that FindTargetDoc finds it.
    static std::shared_ptr<FakeDocument> Create(int generation = core::kZanController,
                                                int connectionKind = core::kConnectionEthernet);

    // Queues a step for the next execution of a command id; executions with
    // no step queued use the id's default step, or success with no reply.
    void Script(std::uint32_t id, Step step);
    void SetDefault(std::uint32_t id, Step step);
    // Every command ("<name>:0x4029") and data operation ("<name>:LoadFile")
    // of this document is also appended to `journal`, which several fakes may
    // share to record their order.
    void SetJournal(std::shared_ptr<QStringList> journal, QString name);
    // Result of a data operation by name (see RecordedOperation); 0 unless set.
    void SetResult(const QString& operation, rc::Result result);
    // Runs while a data operation of that name executes (press a wait
    // dialog's Cancel, close a window, ...).
    void SetOperationAction(const QString& operation, std::function<void()> action);

    // The motions executed whose end has not been delivered, oldest first.
    std::vector<std::shared_ptr<core::IFCommand>> RunningMotions() const;
    // Delivers the end of the oldest running motion to its requester window,
    // as the connection does: result stored in the command, then the
    // requester message sent with the command's address. False when none runs.
    bool EndMotion(rc::Result result = rc::kOk);

    std::vector<RecordedCommand> Commands() const;
    std::vector<RecordedCommand> CommandsWithId(std::uint32_t id) const;
    std::vector<CyclicCall> CyclicCalls() const;
    std::vector<RecordedOperation> Operations() const;
    void ClearRecords();

    // Subscribers of a cyclic item as the calls so far leave them.
    int Subscribers(int item) const;
    bool CyclicPaused() const;

    void SetConnected(bool connected) { m_connected = connected; }

    // IFTargetDoc
    rc::Result SetConnectionInfo(std::shared_ptr<core::IFConnectionInfo> info) override;
    rc::Result Connect() override;
    rc::Result Disconnect() override;
    bool IsConnected() const override { return m_connected; }
    rc::Result ExecuteCommand(const std::shared_ptr<core::IFCommand>& command) override;
    void SetCyclicPeriod(int periodMs) override;
    int GetCyclicPeriod() const override;
    rc::Result StartCyclic(int item) override;
    rc::Result StopCyclic(int item) override;
    void SetCyclicPause(bool pause) override;
    std::shared_ptr<core::IFCyclicOpt> GetCyclicOption(int item) const override;
    rc::Result SetCyclicOption(int item, std::shared_ptr<core::IFCyclicOpt> option) override;
    rc::Result WriteData(const core::DataMgrParam& collection, QString* reply,
                         bool saveAs) override;
    rc::Result ReadData(core::DataMgrParam& collection, QString* reply) override;
    rc::Result ExportDataFile(const QString& path) override;
    rc::Result SaveFile() override;
    rc::Result LoadFile() override;
    rc::Result ClearData(int selector) override;
    rc::Result LoadTransferList() override;
    rc::Result ComposeTransferData(const std::shared_ptr<core::IFTargetDoc>& destination) override;
    rc::Result ReadTransferData(bool skip) override;
    rc::Result WriteTransferData(QString& text) override;
    rc::Result TryExecuteCyclic(const std::shared_ptr<core::IFCommand>& command) override;

private:
    rc::Result Run(const std::shared_ptr<core::IFCommand>& command, bool cyclic);
    rc::Result Record(QString name, int kind = -1, QString text = QString(), bool flag = false);

    static constexpr int kItems = 40;

    mutable std::recursive_mutex m_mutex;
    std::map<std::uint32_t, std::deque<Step>> m_script;
    std::map<std::uint32_t, Step> m_defaults;
    std::map<QString, rc::Result> m_results;
    std::map<QString, std::function<void()>> m_operationActions;
    std::vector<RecordedCommand> m_commands;
    std::vector<CyclicCall> m_cyclicCalls;
    std::vector<RecordedOperation> m_operations;
    std::deque<std::shared_ptr<core::IFCommand>> m_motions;
    std::map<int, std::shared_ptr<core::IFCyclicOpt>> m_options;
    int m_subscribers[kItems] = {};
    int m_period = 100;
    bool m_paused = true;
    std::atomic<bool> m_connected{false};
    std::shared_ptr<QStringList> m_journal;
    QString m_journalName;
};

}  // namespace testsupport
