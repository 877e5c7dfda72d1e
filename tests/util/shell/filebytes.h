#pragma once

// Whole-file reads and writes for tests that compare exact bytes.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace shelltest {

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

}  // namespace shelltest
