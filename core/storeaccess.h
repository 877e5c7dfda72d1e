#pragma once

// Store operations of a document that work on any collection or group:
// whole-collection copies for code that holds a collection only through its
// base (the class of the collection decides the kind; a collection of the
// other generation's classes matches nothing), and the group clears.

#include "util/resultcodes.h"

#include <QString>
#include <QStringList>

namespace core {

class DataMgrParam;
class IFDataManager;

// Makes `out` a copy of the stored collection of its class. False when the
// store holds no collection of that class.
bool GetStoredCollection(const IFDataManager& store, DataMgrParam& out);
// Replaces the stored collection of the class of `in` by a copy of it.
bool SetStoredCollection(IFDataManager& store, const DataMgrParam& in);

// Empties groups of collections, each group under the store lock once:
// 0 program, system and status data; 1 program data; 2 system and status
// data; 3 system data; 4 status data; 5 the monitored robot state. Another
// selector empties nothing and gives rc::kIllegalArgument.
rc::Result ClearStoreData(IFDataManager& store, int selector);

// Appends the pieces of `text` between occurrences of `separator` (not
// empty) to `pieces`: leading and adjacent separators give empty pieces, a
// trailing one gives no empty last piece, and an empty text gives nothing.
void SplitString(const QString& text, const QString& separator, QStringList& pieces);

}  // namespace core
