#pragma once

// The re-entry guard of project operations. A controller command keeps
// window messages flowing while it waits, so a second menu command, a drop
// or a tree double-click could start a nested project operation; a guarded
// operation runs only while no other one does. The project window refuses
// to close while the count is not 0.

#include <functional>

namespace gui::common {

// Project operations running now (user-interface thread only).
int ProjectBusyCount();

class ProjectBusyGuard {
public:
    ProjectBusyGuard();
    ~ProjectBusyGuard();
    ProjectBusyGuard(const ProjectBusyGuard&) = delete;
    ProjectBusyGuard& operator=(const ProjectBusyGuard&) = delete;
};

// Runs `operation` under the guard unless another guarded operation runs.
// Returns whether it ran.
bool RunGuarded(const std::function<void()>& operation);

}  // namespace gui::common
