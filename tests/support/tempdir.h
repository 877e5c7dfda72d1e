#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A temporary folder removed with the test.
class TempDir {
public:
    TempDir() = default;
    bool valid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

}  // namespace testsupport
