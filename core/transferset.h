#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <utility>

namespace core {

// What a data transfer moves, one record per target document: the sections
// and programs the transfer dialog chose on the source, and the data text the
// source composed for the destination.
struct TransferSet {
    QString text;
    // Section name without brackets ("PGM", "PNT", ...) to 1 when chosen.
    std::map<QString, int> sections;
    // Programs of the "PGM" section in the order they were chosen: index to
    // {program name, selected flag}.
    std::map<int, std::pair<QString, int>> programs;
    // The sections a write to a controller has had taken so far ("PGM",
    // "PNT", ...): what a failed write leaves written.
    QStringList written;

    void Clear() {
        written.clear();
        text.clear();
        sections.clear();
        programs.clear();
    }
};

}  // namespace core
