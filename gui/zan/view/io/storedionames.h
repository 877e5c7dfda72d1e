#pragma once

// The I/O name tables of the data store as the I/O views and the name check
// read them.

#include <QString>

#include <utility>
#include <vector>

namespace core {
class IFDataManager;
}

namespace gui::zan::view {

struct IONameLabelled {
    QString label;  // "DONM2(0)"
    QString name;
};

// The stored name table of data kind `nameKind` (16 DO, 18 DI, 20 SO,
// 22 SI); empty for any other kind.
std::vector<IONameLabelled> StoredIONames(const core::IFDataManager& store, int nameKind);

// The name check's lines of the names the store holds for the I/O kind
// `kind` ("DI", "DO", "SI", "SO"), one "DONM%o(%o)=name\r\n" per named
// entry of its page: the lines its pane gives once it has loaded them.
QString StoredIONameText(const core::IFDataManager& store, const QString& kind);

}  // namespace gui::zan::view
