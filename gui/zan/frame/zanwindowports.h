#pragma once

// The newer generation's ports of a controller window, found from its data
// host port and held across pumps, for a dialog that keeps using them.

#include "gui/common/frame/windowports.h"
#include "gui/zan/frame/zanports.h"

#include <optional>

namespace gui::zan::frame {

struct ZanWindowPorts {
    common::frame::PortPointer<IFZanSelectors> selectors;
    common::frame::PortPointer<IFZanDataServices> services;

    // None for a window of the older generation, which has neither.
    static std::optional<ZanWindowPorts> Of(common::frame::IFDataHost& window) {
        ZanWindowPorts ports{common::frame::PortOf<IFZanSelectors>(&window),
                             common::frame::PortOf<IFZanDataServices>(&window)};
        if (!ports.selectors || !ports.services)
            return std::nullopt;
        return ports;
    }
};

}  // namespace gui::zan::frame
