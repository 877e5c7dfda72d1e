#pragma once

// The target document, written once for both controller generations. A
// generation supplies its store, data converter, connection and cyclic
// manager classes and the one rule in which its documents differ (whether
// the probe at connect decides); see ZanTargetDoc and Ruz2TargetDoc.

#include "core/generation.h"
#include "core/iftargetdoc.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace core {

// Data file text: every LF dropped and every CR made CR LF, so that lines
// ended by CR, CR LF or LF CR all end in CR LF.
QString NormalizeCrLf(const QString& text);

template <class Gen>
class TargetDoc : public IFTargetDoc {
public:
    using Store = typename Gen::Store;
    using Convert = typename Gen::Convert;

    explicit TargetDoc(int connectionKind);

    rc::Result SetConnectionInfo(std::shared_ptr<IFConnectionInfo> info) override;
    rc::Result Connect() override;
    rc::Result Disconnect() override;
    bool IsConnected() const override;
    rc::Result ExecuteCommand(const std::shared_ptr<IFCommand>& command) override;
    void SetCyclicPeriod(int periodMs) override;
    int GetCyclicPeriod() const override;
    rc::Result StartCyclic(int item) override;
    rc::Result StopCyclic(int item) override;
    void SetCyclicPause(bool pause) override;
    std::shared_ptr<IFCyclicOpt> GetCyclicOption(int item) const override;
    rc::Result SetCyclicOption(int item, std::shared_ptr<IFCyclicOpt> option) override;
    rc::Result WriteData(const DataMgrParam& collection, QString* reply, bool saveAs) override;
    rc::Result ReadData(DataMgrParam& collection, QString* reply) override;
    rc::Result ExportDataFile(const QString& path) override;
    rc::Result SaveFile() override;
    rc::Result LoadFile() override;
    rc::Result ClearData(int selector) override;
    rc::Result LoadTransferList() override;
    rc::Result ComposeTransferData(const std::shared_ptr<IFTargetDoc>& destination) override;
    rc::Result ReadTransferData(bool skip) override;
    rc::Result WriteTransferData(QString& text) override;
    rc::Result TryExecuteCyclic(const std::shared_ptr<IFCommand>& command) override;

    // The steps of one command: run it by the connection kind, build its
    // text, store its reply, clean up after a failure.
    rc::Result RunCommand(const std::shared_ptr<IFCommand>& command);
    rc::Result BuildCommandText(const std::shared_ptr<IFCommand>& command);
    rc::Result HandleReply(const std::shared_ptr<IFCommand>& command);
    void HandleError(const std::shared_ptr<IFCommand>& command);

    typename Gen::CyclicManager& CyclicMonitor() { return m_cyclic; }

protected:
    // Closes the connection and ends the cyclic monitor thread. The most
    // derived destructor calls it, so that the monitor thread never sees a
    // document partly destroyed.
    void Shutdown();

private:
    Store& TheStore() const { return static_cast<Store&>(*DataManager()); }
    QString Terminator() const;
    bool IsFileDocument() const { return ConnectionKind() == kConnectionFileKind; }
    // The data file's kind from setting 0x403; 0 when it names none.
    int DataFileKindOfSettings() const;
    // Writes a caller's collection as the text of its kind's write command;
    // rc::kIllegalArgument for a kind that is not written whole.
    rc::Result WriteGiven(Convert& convert, const DataMgrParam& collection, QString& text,
                          bool saveAs);
    // Read steps of a data-file document, which has no controller to ask.
    void RebuildDirectory();
    void SelectParameter(const QString& name);

    static constexpr int kConnectionFileKind = 3;

    typename Gen::CyclicManager m_cyclic;
};

}  // namespace core
