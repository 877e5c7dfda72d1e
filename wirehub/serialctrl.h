#pragma once

// The manager's transport for a serial port: a terminal device on termios,
// non-blocking, with a read thread that asks for reads (kNotifyRead) and a
// write thread that asks for writes (kNotifyWrite). Reads and writes run on
// the manager's thread; a write may be paced one character or one line at a
// time with a pause after each.

#include "util/signal.h"
#include "wirehub/delaytimer.h"
#include "wirehub/writerequester.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>

struct CommLink;
struct commsettag;

class CSerialCtrl {
public:
    explicit CSerialCtrl(CommLink& link);
    virtual ~CSerialCtrl();
    CSerialCtrl(const CSerialCtrl&) = delete;
    CSerialCtrl& operator=(const CSerialCtrl&) = delete;

    bool Open();
    void Configure();
    void Start();
    void Read();
    void Write();

    // The device a port setting names: /dev/ttyS<N-1> for the number N, or
    // the path when one is given. Empty when the setting names no device.
    static QString DevicePath(int comPort, const QString& path);
    // Opens a terminal device for this process alone; -1 (errno set) when it
    // is missing, busy or not a terminal.
    static int OpenDevice(const QString& device);

private:
    struct Pace {
        int count = 0;
        int pauseMs = 0;
    };

    void ReadThread();
    // The end of a pause after a paced write: writing is allowed again.
    void DelayTimerProc();
    Pace PaceWrite(int count) const;
    int WriteWithin(const char* data, int size, int timeoutMs);
    QByteArray Decode(QByteArrayView raw, bool* lineError);
    void Shut();

    CommLink& m_link;
    commsettag& m_set;
    int m_fd = -1;
    int m_wakeFd = -1;
    std::unique_ptr<WriteRequester> m_writer;
    std::thread m_readThread;
    std::atomic<bool> m_readRunning{false};
    util::CSignal m_readEnd;  // "ReadEnd": auto reset
    WriteRequester::Clock::time_point m_resumeAt;
    bool m_markParity = false;
    QByteArray m_markTail;  // a parity mark cut off at the end of the last read
    DelayTimer m_delayTimer{[this] { DelayTimerProc(); }};
};
