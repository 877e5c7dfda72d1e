#pragma once

// Item data of the trees. Every tree item may own one object derived from
// CLParamObj; a tree tells its item kinds apart by `kind`, never by run-time
// type. CPLPTarget and CPLPAction are the project tree's kinds.

#include "gui/common/windowdisposal.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace core {
class IFTargetDoc;
}

namespace gui::common::tree {

class CNonCopyable {
public:
    CNonCopyable() = default;
    CNonCopyable(const CNonCopyable&) = delete;
    CNonCopyable& operator=(const CNonCopyable&) = delete;
    virtual ~CNonCopyable() = default;
};

class CLParamObj : public CNonCopyable {
public:
    int kind = 0;
};

class CPLParam : public CLParamObj {};

// A controller or data file of the project. The item shares the document
// with the project; the window is only watched: it belongs to the project
// tree's open/close operations.
class CPLPTarget : public CPLParam {
public:
    static constexpr int kKind = 1;

    CPLPTarget(std::shared_ptr<core::IFTargetDoc> document, QWidget* frame)
        : doc(std::move(document)), window(frame) {
        kind = kKind;
    }
    // A window still open when its item goes is closed with it; it is deleted
    // later because it may be in the middle of its own event handling.
    ~CPLPTarget() override { DisposeWindow(window); }

    std::shared_ptr<core::IFTargetDoc> doc;
    QPointer<QWidget> window;
};

// A fixed item that runs an operation when activated ("Connect New
// Controller", "New File", "Open File").
class CPLPAction : public CPLParam {
public:
    static constexpr int kKind = 2;

    CPLPAction() { kind = kKind; }

    void SetAction(std::function<void()> action) {
        callback = std::make_unique<std::function<void()>>(std::move(action));
    }
    void Run() const {
        if (callback && *callback)
            (*callback)();
    }

    std::unique_ptr<std::function<void()>> callback;
};

}  // namespace gui::common::tree
