#pragma once

// A client window of the communication manager, as a program would attach
// it: records every notification together with the texts the manager
// offered at that moment, and every message box.

#include "wirehub/commmanager.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace wirehubtest {

using Clock = std::chrono::steady_clock;

struct Notice {
    int code = 0;   // low word of lParam
    int error = 0;  // high word
    QByteArray lastRead;
    QByteArray lastSent;
    std::int32_t mayWrite = 0;  // the record's flag as the notice came
    Clock::time_point at;
};

struct Box {
    QString text;
    QString caption;
};

class CommClient : public QObject {
public:
    explicit CommClient(CCommManager& manager);

    std::vector<Notice> notices;
    std::vector<Box> boxes;

    int Count(int code) const;
    bool WaitFor(int code, int count = 1);
    // The texts of the reads and of the writes that sent something.
    QByteArray Received() const;
    std::vector<QByteArray> Writes() const;

protected:
    bool event(QEvent* e) override;

private:
    CCommManager& m_manager;
};

// Dispatches events until done() holds; false after a generous time-out.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 10000);

}  // namespace wirehubtest
