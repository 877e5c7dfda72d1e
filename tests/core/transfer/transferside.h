#pragma once

// One side of a transfer for the tests: a data store, connection settings and
// a real connection of one generation, either to the fake controller over
// loopback TCP or to a data file in a temporary folder. Commands go through
// the command layer's builders and the connection, as a document sends them.

#include "core/commandlayer.h"
#include "core/conn/connectionbase.h"
#include "core/conn/connectioninfofactory.h"
#include "core/conn/datafilekind.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/datamanagerfactory.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/ruz2/ruz2connection.h"
#include "core/ruz2/ruz2dataconvert.h"
#include "core/transfer.h"
#include "core/zan/zanconnection.h"
#include "core/zan/zandataconvert.h"
#include "tests/support/fakecontroller.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <memory>

// Readable texts in failure messages, line ends shown.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"'
        << QString(text).replace(u"\r"_qs, u"\\r"_qs).replace(u"\n"_qs, u"\\n"_qs).toStdString()
        << '"';
}

namespace transfer_test {

using namespace core;

inline const QString kCrLf = QStringLiteral("\r\n");

// Calls f with a converter of the store's generation.
template <class F>
decltype(auto) WithConverter(IFDataManager& store, F&& f) {
    if (store.Generation() == kZanGeneration) {
        zan::ZanDataConvert convert(kCrLf, static_cast<zan::ZanDataManager&>(store));
        return f(convert);
    }
    ruz2::Ruz2DataConvert convert(kCrLf, static_cast<ruz2::Ruz2DataManager&>(store));
    return f(convert);
}

// Data text of a data-file kind into the store.
inline rc::Result Parse(IFDataManager& store, const QString& text, int kind = kDataFileAll) {
    return WithConverter(store, [&](auto& convert) { return convert.ParseDataText(text, kind); });
}

// The stored data of a data-file kind as data text.
inline QString Written(IFDataManager& store, int kind) {
    QString text;
    WithConverter(store, [&](auto& convert) { return convert.WriteDataText(text, kind, false); });
    return text;
}

class Side {
public:
    Side(int generation, int connectionKind)
        : generation(generation),
          store(CreateDataManager(generation)),
          settings(CreateConnectionInfo(connectionKind)) {
        if (generation == kZanGeneration)
            connection = std::make_unique<zan::ZanConnection>(nullptr, connectionKind);
        else
            connection = std::make_unique<ruz2::Ruz2Connection>(nullptr, connectionKind);
    }

    // A data-file side whose file is `path` (its extension names the kind).
    static std::unique_ptr<Side> File(int generation, const QString& path) {
        auto side = std::make_unique<Side>(generation, kConnectionFile);
        EXPECT_EQ(side->settings->Set(conninfo::kFilePath, path), rc::kOk);
        EXPECT_EQ(side->connection->SetConnectionInfo(side->settings), rc::kOk);
        return side;
    }

    // A controller side connected to `fake` over loopback TCP.
    static std::unique_ptr<Side> Controller(int generation, testsupport::FakeController& fake) {
        auto side = std::make_unique<Side>(generation, kConnectionEthernet);
        EXPECT_TRUE(fake.ListenTcp());
        side->settings->Set(conninfo::kEthAddress, QStringLiteral("127.0.0.1"));
        side->settings->Set(conninfo::kEthPort, QString::number(fake.port()));
        EXPECT_EQ(side->connection->SetConnectionInfo(side->settings), rc::kOk);
        EXPECT_EQ(side->connection->Open(), rc::kOk);
        return side;
    }

    QString Terminator() const { return transfer::LineTerminator(*settings); }

    transfer::CommandRunner Runner() {
        return [this](const std::shared_ptr<IFCommand>& command) {
            const auto gen = generation == kZanGeneration ? Generation::kZan : Generation::kRuz2;
            command->result = BuildCommandText(command, gen);
            if (command->result == rc::kOk)
                connection->Execute(command);
            return command->result;
        };
    }

    // Reads the data file into the store, replacing the program data.
    rc::Result LoadFile() {
        QString text;
        if (const rc::Result r = connection->ReadAll(text); r != rc::kOk)
            return r;
        store->ClearProgramData();
        return Parse(*store, text, ParseDataKind(settings->Get(conninfo::kFileExtension)));
    }

    rc::Result LoadTransferList() {
        return transfer::LoadTransferList(*settings, *store, [this] { return LoadFile(); });
    }

    rc::Result ReadTransferData(bool skip) {
        if (transfer::IsControllerConnection(settings->Kind()))
            return transfer::ReadFromController(sections, programs, Terminator(), skip, Runner(),
                                                text);
        text = transfer::ReadFromStore(sections, programs, *store, Terminator(), skip);
        return rc::kOk;
    }

    rc::Result WriteTransferData(QString& written) {
        if (transfer::IsControllerConnection(settings->Kind()))
            return transfer::WriteToController(written, Terminator(), *store, Runner());
        return transfer::WriteToFile(written, *settings, *connection);
    }

    void Choose(std::initializer_list<const char*> names) {
        for (const char* name : names)
            sections[QString::fromUtf8(name)] = 1;
    }
    void ChooseProgram(const QString& name) {
        sections[QStringLiteral("PGM")] = 1;
        programs[int(programs.size())] = {name, 1};
    }

    int generation;
    std::shared_ptr<IFDataManager> store;
    std::shared_ptr<IFConnectionInfo> settings;
    std::unique_ptr<conn::ConnectionBase> connection;
    transfer::Sections sections;
    transfer::Programs programs;
    QString text;
};

// Lines each ended by CR LF.
inline QString Crlf(std::initializer_list<const char*> lines) {
    QString text;
    for (const char* line : lines)
        text += QString::fromUtf8(line) + kCrLf;
    return text;
}

inline QByteArray ReadFileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline bool WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

}  // namespace transfer_test
