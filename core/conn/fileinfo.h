#pragma once

#include "core/conn/ifconnectioninfo.h"

namespace core::conn {

// Settings of a controller kept as one data file. The path (0x401), base
// name (0x402), extension (0x403) and file name (0x101) are kept in step:
// setting one of them updates the others. The extension must name a data-file
// kind; a path or name without one keeps the extension already set.
class FileInfo : public IFConnectionInfo {
public:
    FileInfo() : IFConnectionInfo(kConnectionFile) {}

    rc::Result Set(int key, const QString& value) override;
    std::shared_ptr<IFConnectionInfo> Clone() const override;

private:
    rc::Result SetPath(const QString& path);
    rc::Result SetFileName(const QString& name);
    rc::Result SetExtension(const QString& extension);
};

}  // namespace core::conn
