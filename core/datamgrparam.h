#pragma once

namespace core {

// Common base of every data collection of a store. Collections are held,
// copied and destroyed as their concrete class, never through this base, so
// the destructor is protected rather than virtual.
class DataMgrParam {
public:
    // The data kind id of the collection.
    virtual int Kind() const = 0;

    bool operator==(const DataMgrParam&) const = default;

protected:
    DataMgrParam() = default;
    DataMgrParam(const DataMgrParam&) = default;
    DataMgrParam& operator=(const DataMgrParam&) = default;
    ~DataMgrParam() = default;
};

}  // namespace core
