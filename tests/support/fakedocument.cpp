/*
 * Fakes a target document for tests: instead of talking to a controller, it records every command,
 * cyclic call and operation under m_mutex and answers from a script. A command takes the front of
 * its id's queue, or else that id's default step, or else a default-constructed Step. Motion
 * commands that succeed wait in m_motions until EndMotion finishes one and sends the result to its
 * requester. Named operations go through Record, which logs them, takes a scripted result from
 * m_results and runs a hook outside the lock. Data reads and writes go to a data manager built for
 * the generation, so stored collections can be read back.
 */
#include "tests/support/fakedocument.h"

#include "core/conn/connectioninfofactory.h"
#include "core/datamanagerfactory.h"
#include "core/datamgrparam.h"
#include "core/idatamanager.h"
#include "core/ifcyclicopt.h"
#include "core/storeaccess.h"
#include "platform/message.h"

namespace testsupport {

FakeDocument::FakeDocument(int generation, int connectionKind) : IFTargetDoc(generation) {
    m_dataManager = core::CreateDataManager(generation);
    ReplaceConnectionInfo(core::CreateConnectionInfo(connectionKind));
}

std::shared_ptr<FakeDocument> FakeDocument::Create(int generation, int connectionKind) {
    return MakeTargetDoc<FakeDocument>(generation, connectionKind);
}

void FakeDocument::Script(std::uint32_t id, Step step) {
    std::scoped_lock lock(m_mutex);
    // Steps for an id queue up, and each is used once, in the order scripted.
    m_script[id].push_back(std::move(step));
}

void FakeDocument::SetDefault(std::uint32_t id, Step step) {
    std::scoped_lock lock(m_mutex);
    // A default answers an id every time its queue is empty. A later call replaces it.
    m_defaults[id] = std::move(step);
}

void FakeDocument::SetJournal(std::shared_ptr<QStringList> journal, QString name) {
    std::scoped_lock lock(m_mutex);
    // The journal is a shared_ptr, so several fakes can share one. Each entry is prefixed with the
    // name, which keeps interleaved calls from several documents apart.
    m_journal = std::move(journal);
    m_journalName = std::move(name);
}

void FakeDocument::SetResult(const QString& operation, rc::Result result) {
    std::scoped_lock lock(m_mutex);
    // Record returns this result for the operation name from now on. Names never set return kOk.
    m_results[operation] = result;
}

std::vector<std::shared_ptr<core::IFCommand>> FakeDocument::RunningMotions() const {
    std::scoped_lock lock(m_mutex);
    // Oldest first, the order in which EndMotion finishes them.
    return {m_motions.begin(), m_motions.end()};
}

bool FakeDocument::EndMotion(rc::Result result) {
    std::shared_ptr<core::IFCommand> motion;
    {
        std::scoped_lock lock(m_mutex);
        // With no motion running it returns false and sends nothing.
        if (m_motions.empty())
            return false;
        motion = m_motions.front();
        m_motions.pop_front();
    }
    // The command pointer goes as the WPARAM and the shared_ptr as the last argument. Nothing is
    // sent when the requester window is gone.
    motion->result = result;
    // Sent without our lock: the requester may start its next motion at once.
    if (QObject* window = motion->requesterWindow.data())
        platform::SendMessage(window, motion->requesterMessage,
                              reinterpret_cast<platform::WPARAM>(motion.get()), 0, motion);
    return true;
}

std::vector<FakeDocument::RecordedCommand> FakeDocument::Commands() const {
    std::scoped_lock lock(m_mutex);
    return m_commands;
}

std::vector<FakeDocument::RecordedCommand> FakeDocument::CommandsWithId(std::uint32_t id) const {
    std::scoped_lock lock(m_mutex);
    std::vector<RecordedCommand> found;
    // A linear filter over the whole record, in recorded order.
    for (const RecordedCommand& command : m_commands)
        if (command.id == id)
            found.push_back(command);
    return found;
}

std::vector<FakeDocument::CyclicCall> FakeDocument::CyclicCalls() const {
    std::scoped_lock lock(m_mutex);
    return m_cyclicCalls;
}

std::vector<FakeDocument::RecordedOperation> FakeDocument::Operations() const {
    std::scoped_lock lock(m_mutex);
    return m_operations;
}

void FakeDocument::ClearRecords() {
    std::scoped_lock lock(m_mutex);
    m_commands.clear();
    m_cyclicCalls.clear();
    m_operations.clear();
}

int FakeDocument::Subscribers(int item) const {
    std::scoped_lock lock(m_mutex);
    // An out-of-range item reads as 0.
    return item >= 0 && item < kItems ? m_subscribers[item] : 0;
}

bool FakeDocument::CyclicPaused() const {
    std::scoped_lock lock(m_mutex);
    return m_paused;
}

rc::Result FakeDocument::Run(const std::shared_ptr<core::IFCommand>& command, bool cyclic) {
    Step step;
    {
        std::scoped_lock lock(m_mutex);
        m_commands.push_back({command->id, command->arguments, command->timeout, cyclic});
        // The id is written in hex: a name "A" with id 0x1f gives "A:0x1f".
        if (m_journal)
            m_journal->append(QStringLiteral("%1:0x%2").arg(m_journalName).arg(command->id, 0, 16));
        auto queued = m_script.find(command->id);
        if (queued != m_script.end() && !queued->second.empty()) {
            step = std::move(queued->second.front());
            queued->second.pop_front();
        } else if (auto fallback = m_defaults.find(command->id); fallback != m_defaults.end()) {
            step = fallback->second;
        }
        command->result = step.result;
        command->replyText = step.reply;
        // Only motion-family commands that succeed are kept as running, so a failed motion never
        // needs EndMotion.
        if (step.result == rc::kOk && core::CommandFamily(command->id) == core::family::kMotion)
            m_motions.push_back(command);
    }
    // The action and endMotion run after the lock is released, so an action can call back into the
    // fake. endMotion ends the oldest running motion, which is this command only if no motion was
    // running before it.
    if (step.action)
        step.action(*command, *m_dataManager);
    if (step.endMotion)
        EndMotion(step.motionResult);
    return command->result;
}

rc::Result FakeDocument::Record(QString name, int kind, QString text, bool flag) {
    std::function<void()> action;
    rc::Result result = rc::kOk;
    {
        std::scoped_lock lock(m_mutex);
        const auto scripted = m_results.find(name);
        if (scripted != m_results.end())
            result = scripted->second;
        // The hook is copied out and run after unlocking, so it can call the fake's setters.
        // Operations without a scripted result return kOk.
        const auto hook = m_operationActions.find(name);
        if (hook != m_operationActions.end())
            action = hook->second;
        if (m_journal)
            m_journal->append(m_journalName + u':' + name);
        m_operations.push_back({std::move(name), kind, std::move(text), flag});
    }
    if (action)
        action();
    return result;
}

void FakeDocument::SetOperationAction(const QString& operation, std::function<void()> action) {
    std::scoped_lock lock(m_mutex);
    m_operationActions[operation] = std::move(action);
}

rc::Result FakeDocument::SetConnectionInfo(std::shared_ptr<core::IFConnectionInfo> info) {
    const rc::Result result = Record(QStringLiteral("SetConnectionInfo"));
    // The info is replaced only on kOk, so a scripted failure leaves the old info in place.
    if (result == rc::kOk)
        ReplaceConnectionInfo(std::move(info));
    return result;
}

rc::Result FakeDocument::Connect() {
    const rc::Result result = Record(QStringLiteral("Connect"));
    // m_connected follows the scripted result. Disconnect clears it whatever its own result.
    m_connected = result == rc::kOk;
    return result;
}

rc::Result FakeDocument::Disconnect() {
    m_connected = false;
    return Record(QStringLiteral("Disconnect"));
}

rc::Result FakeDocument::ExecuteCommand(const std::shared_ptr<core::IFCommand>& command) {
    // Special-code commands skip CommandLock and run even while another command holds it. All
    // other commands are serialized on it.
    if (core::CommandFamily(command->id) == core::family::kSpcode)
        return Run(command, false);
    std::scoped_lock lock(CommandLock());
    return Run(command, false);
}

rc::Result FakeDocument::TryExecuteCyclic(const std::shared_ptr<core::IFCommand>& command) {
    std::unique_lock lock(CommandLock(), std::try_to_lock);
    // A cyclic command never waits. While CommandLock is held it gets kCriticalSectionLock and is
    // not recorded.
    if (!lock.owns_lock())
        return rc::kCriticalSectionLock;
    return Run(command, true);
}

void FakeDocument::SetCyclicPeriod(int periodMs) {
    std::scoped_lock lock(m_mutex);
    m_period = periodMs;
    m_cyclicCalls.push_back({CyclicOp::kPeriod, periodMs});
}

int FakeDocument::GetCyclicPeriod() const {
    std::scoped_lock lock(m_mutex);
    return m_period;
}

rc::Result FakeDocument::StartCyclic(int item) {
    std::scoped_lock lock(m_mutex);
    // The call is recorded even when the item is out of range and rejected with kParameterError.
    m_cyclicCalls.push_back({CyclicOp::kStart, item});
    if (item < 0 || item >= kItems)
        return rc::kParameterError;
    ++m_subscribers[item];
    return rc::kOk;
}

rc::Result FakeDocument::StopCyclic(int item) {
    std::scoped_lock lock(m_mutex);
    m_cyclicCalls.push_back({CyclicOp::kStop, item});
    // The count never drops below zero, and the call returns kOk even for an unknown item.
    if (item >= 0 && item < kItems && m_subscribers[item] > 0)
        --m_subscribers[item];
    return rc::kOk;
}

void FakeDocument::SetCyclicPause(bool pause) {
    std::scoped_lock lock(m_mutex);
    m_paused = pause;
    m_cyclicCalls.push_back({CyclicOp::kPause, pause ? 1 : 0});
}

std::shared_ptr<core::IFCyclicOpt> FakeDocument::GetCyclicOption(int item) const {
    std::scoped_lock lock(m_mutex);
    if (item < 0 || item >= kItems)
        return nullptr;
    auto found = m_options.find(item);
    // Returns Clone() of the stored option. An item never set gets a fresh option, and an
    // out-of-range item gets nullptr.
    return found == m_options.end() ? core::CreateCyclicOpt() : found->second->Clone();
}

rc::Result FakeDocument::SetCyclicOption(int item, std::shared_ptr<core::IFCyclicOpt> option) {
    std::scoped_lock lock(m_mutex);
    // Recorded before the checks. A scripted non-kOk result for SetCyclicOption rejects the option
    // without storing it. This call does not go through Record, so it never appears in
    // Operations().
    m_cyclicCalls.push_back({CyclicOp::kSetOption, item});
    if (item < 0 || item >= kItems || !option)
        return rc::kParameterError;
    auto result = m_results.find(QStringLiteral("SetCyclicOption"));
    if (result != m_results.end() && result->second != rc::kOk)
        return result->second;
    m_options[item] = std::move(option);
    return rc::kOk;
}

rc::Result FakeDocument::WriteData(const core::DataMgrParam& collection, QString* reply,
                                   bool saveAs) {
    // saveAs is recorded as the operation's flag. The collection reaches the data manager only on
    // kOk.
    const rc::Result result =
        Record(QStringLiteral("WriteData"), collection.Kind(), QString(), saveAs);
    if (reply)
        reply->clear();
    if (result == rc::kOk)
        core::SetStoredCollection(*m_dataManager, collection);
    return result;
}

rc::Result FakeDocument::ReadData(core::DataMgrParam& collection, QString* reply) {
    const rc::Result result = Record(QStringLiteral("ReadData"), collection.Kind());
    if (reply)
        reply->clear();
    // On kOk the collection is filled from the data manager, so it reads back what WriteData
    // stored.
    if (result == rc::kOk)
        core::GetStoredCollection(*m_dataManager, collection);
    return result;
}

rc::Result FakeDocument::ExportDataFile(const QString& path) {
    return Record(QStringLiteral("ExportDataFile"), -1, path);
}

rc::Result FakeDocument::SaveFile() {
    return Record(QStringLiteral("SaveFile"));
}

rc::Result FakeDocument::LoadFile() {
    return Record(QStringLiteral("LoadFile"));
}

rc::Result FakeDocument::ClearData(int selector) {
    const rc::Result result = Record(QStringLiteral("ClearData"), selector);
    // A scripted failure is returned as it is; otherwise the data manager's own result is
    // returned.
    return result != rc::kOk ? result : core::ClearStoreData(*m_dataManager, selector);
}

rc::Result FakeDocument::LoadTransferList() {
    return Record(QStringLiteral("LoadTransferList"));
}

rc::Result FakeDocument::ComposeTransferData(const std::shared_ptr<core::IFTargetDoc>&) {
    return Record(QStringLiteral("ComposeTransferData"));
}

rc::Result FakeDocument::ReadTransferData(bool skip) {
    return Record(QStringLiteral("ReadTransferData"), -1, QString(), skip);
}

rc::Result FakeDocument::WriteTransferData(QString& text) {
    // The text is recorded and left unchanged.
    return Record(QStringLiteral("WriteTransferData"), -1, text);
}

}  // namespace testsupport
