#pragma once

// The project window's view: holds the project tree, filling its area, with
// the tree's fixed items ("Target Tree" with its "Controller" and "File"
// branches) and passes the project window's notices on to the tree.

#include "platform/message.h"

#include <QWidget>

#include <memory>

class QTreeView;

namespace core {
class IFTargetDoc;
}
namespace gui::common::tree {
class CProducerTreeCtrl;
}

namespace gui::app {

class CProducerView : public QWidget {
    Q_OBJECT

public:
    explicit CProducerView(QWidget* parent = nullptr);

    QTreeView* Tree() const;
    common::tree::CProducerTreeCtrl* ProjectTreeCtrl() const { return m_tree; }

    // A document notice forwarded by the project window (0x9002 to 0x9008);
    // returns the tree's answer.
    platform::LRESULT OnTargetMessage(std::uint32_t message,
                                      const std::shared_ptr<core::IFTargetDoc>& document,
                                      platform::LPARAM lParam);
    // Arranges the enabled controller windows side by side over the screen's
    // available area, in tree order.
    void TileTargetWindows();

private:
    bool CreateTreeCtrl();

    common::tree::CProducerTreeCtrl* m_tree = nullptr;
};

}  // namespace gui::app
