#pragma once

// One side of a transfer for the tests: a target document of one generation,
// connected to the fake controller over loopback TCP or holding a data file
// in a temporary folder.

#include "core/commandlayer.h"
#include "core/conn/connectioninfofactory.h"
#include "core/conn/datafilekind.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/datamanagerfactory.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "core/ruz2/ruz2dataconvert.h"
#include "core/transfer.h"
#include "core/transferset.h"
#include "core/zan/zandataconvert.h"
#include "tests/support/crlf.h"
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

// A target document of one generation and connection kind, with short names
// for what the tests use of it.
class Side {
public:
    Side(int generation, int connectionKind)
        : doc(CreateTargetDoc(generation, connectionKind)),
          store(doc->DataManager()),
          sections(doc->Transfer().sections),
          programs(doc->Transfer().programs),
          text(doc->Transfer().text) {}

    // A data-file document whose file is `path` (its extension names the kind).
    static std::unique_ptr<Side> File(int generation, const QString& path) {
        auto side = std::make_unique<Side>(generation, kConnectionFile);
        auto info = CreateConnectionInfo(kConnectionFile);
        EXPECT_EQ(info->Set(conninfo::kFilePath, path), rc::kOk);
        EXPECT_EQ(side->doc->SetConnectionInfo(info), rc::kOk);
        return side;
    }

    // A controller document connected to `fake` over loopback TCP. The fake
    // answers the probe of the connect; AfterProbe() leaves it out.
    static std::unique_ptr<Side> Controller(int generation, testsupport::FakeController& fake) {
        auto side = std::make_unique<Side>(generation, kConnectionEthernet);
        EXPECT_TRUE(fake.ListenTcp());
        auto info = CreateConnectionInfo(kConnectionEthernet);
        info->Set(conninfo::kEthAddress, QStringLiteral("127.0.0.1"));
        info->Set(conninfo::kEthPort, QString::number(fake.port()));
        EXPECT_EQ(side->doc->SetConnectionInfo(info), rc::kOk);
        fake.Expect("", "NG=0.0\r");
        EXPECT_EQ(side->doc->Connect(), rc::kOk);
        return side;
    }

    rc::Result LoadFile() { return doc->LoadFile(); }
    rc::Result LoadTransferList() { return doc->LoadTransferList(); }
    rc::Result ReadTransferData(bool skip) { return doc->ReadTransferData(skip); }
    rc::Result WriteTransferData(QString& written) { return doc->WriteTransferData(written); }

    void Choose(std::initializer_list<const char*> names) {
        for (const char* name : names)
            sections[QString::fromUtf8(name)] = 1;
    }
    void ChooseProgram(const QString& name) {
        sections[QStringLiteral("PGM")] = 1;
        programs[int(programs.size())] = {name, 1};
    }

    std::shared_ptr<IFTargetDoc> doc;
    std::shared_ptr<IFDataManager> store;
    transfer::Sections& sections;
    transfer::Programs& programs;
    QString& text;
};

// What a controller received after the probe of the connect.
inline QList<QByteArray> AfterProbe(const testsupport::FakeController& fake) {
    return fake.lines().mid(1);
}

using testsupport::Crlf;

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
