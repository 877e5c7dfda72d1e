#pragma once

// A registry-like view of the settings table: keys opened and created by
// path, values written and read by name under the current key. Names are
// case-insensitive (stored in lower case).
//
// The first store made while the table is empty loads "Settings.bin"; a
// store that is destroyed while the table has unsaved changes saves it.

#include "util/settingstable.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace util {

class CSettingsStoreInFile {
public:
    // `languageId` < 0 uses the process's language.
    explicit CSettingsStoreInFile(SettingsTable& table = SettingsTable::Process(),
                                  int languageId = -1);
    virtual ~CSettingsStoreInFile();
    CSettingsStoreInFile(const CSettingsStoreInFile&) = delete;
    CSettingsStoreInFile& operator=(const CSettingsStoreInFile&) = delete;

    virtual bool CreateKey(const QString& path);
    virtual bool Open(const QString& path);
    virtual void Close();
    virtual bool DeleteValue(const QString& name);
    virtual bool DeleteKey(const QString& path, bool admin = false);

    virtual bool Write(const QString& name, std::uint32_t value);
    virtual bool Write(const QString& name, const QString& text);
    virtual bool Write(const QString& name, const QByteArray& bytes);
    virtual bool Read(const QString& name, std::uint32_t& value);
    virtual bool Read(const QString& name, QString& text);
    virtual bool Read(const QString& name, QByteArray& bytes);

    QString CurrentKey() const { return m_currentKey; }

private:
    static bool NameOk(const QString& name);
    // The table entry of `name` under the current key, when its name fits.
    bool EntryName(const QString& name, QString& entry) const;
    bool Put(const QString& name, const QByteArray& value);
    const QByteArray* Find(const QString& name) const;

    SettingsTable& m_table;
    int m_languageId;
    QString m_currentKey;
};

}  // namespace util
