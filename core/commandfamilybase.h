#pragma once

// What every family class of the command layer has: the data store of the
// document that made it, for the family's reply step. The document makes one
// on its stack for each build or reply step; nothing keeps it.

namespace core {

class IFDataManager;

class CommandFamilyBase {
public:
    explicit CommandFamilyBase(IFDataManager* store) : m_store(store) {}
    virtual ~CommandFamilyBase() = default;

    IFDataManager* DataManager() const { return m_store; }

private:
    IFDataManager* m_store;  // not owned
};

}  // namespace core
