// Items that poll nothing, standing in for each generation's items until
// those exist: they keep their numbers, options and subscriber counts, so the
// manager and the documents work unchanged.

#include "core/cyclicprocfactory.h"
#include "core/ifcyclicproc.h"

namespace core {

namespace {

class IdleCyclicProc final : public IFCyclicProc {
public:
    IdleCyclicProc(int kind, IFTargetDoc* document, CyclicManager* manager)
        : IFCyclicProc(document, manager), m_kind(kind) {}
    int Kind() const override { return m_kind; }
    rc::Result Execute() override { return rc::kOk; }

private:
    const int m_kind;
};

}  // namespace

namespace zan {
std::shared_ptr<IFCyclicProc> CreateCyclicProc(int kind, IFTargetDoc* document,
                                               CyclicManager* manager) {
    return std::make_shared<IdleCyclicProc>(kind, document, manager);
}
}  // namespace zan

namespace ruz2 {
std::shared_ptr<IFCyclicProc> CreateCyclicProc(int kind, IFTargetDoc* document,
                                               CyclicManager* manager) {
    return std::make_shared<IdleCyclicProc>(kind, document, manager);
}
}  // namespace ruz2

}  // namespace core
