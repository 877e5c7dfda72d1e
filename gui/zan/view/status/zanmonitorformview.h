#pragma once

// The status panel of a newer-generation controller: the current alarm
// with its message (blinking red and white while it stands) and its Reset
// button, and lamps for the connection, the operating mode, the emergency
// stop, the whole servo, the completed return to origin and a running
// sequence program. It reads only the data store; the host pane keeps the
// status current and calls Refresh every 100 ms.

#include <QScrollArea>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gui::zan::view {

class CZanMonitorFormView : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int kResetId = 1694;
    // Ticks of one blink: this many red, as many white.
    static constexpr int kBlinkHalf = 8;

    enum Lamp {
        kConnectionLamp,
        kModeLamp,
        kEmergencyLamp,
        kServoLamp,
        kOriginLamp,
        kSequenceLamp,
        kLampCount
    };
    // The lamp images: dark and lit green, dark and lit red, orange.
    enum LampImage { kGreenOff, kGreenOn, kRedOff, kRedOn, kOrange };

    explicit CZanMonitorFormView(QWidget* parent = nullptr);

    void Refresh();

    QLineEdit* AlarmBox() const { return m_alarm; }
    QPushButton* ResetButton() const { return m_reset; }
    QString ModeText() const;
    QString OperableText() const;
    LampImage LampShown(Lamp lamp) const { return m_lampImages[lamp]; }
    int BlinkCounter() const { return m_blink; }
    // Whether the alarm box shows red now.
    bool AlarmShowsRed() const { return m_blink >= 1 && m_blink <= kBlinkHalf; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetLamp(Lamp lamp, LampImage image);
    void ShowMode(const QString& mode);
    // Without a connection nothing is known: every lamp dark, no mode.
    void ShowDisconnected();
    void ApplyAlarmColours();
    void OnReset();
    // The alarm box's and the status group's width for the view's width.
    void FitBoxes();

    QWidget* m_page;
    QLineEdit* m_alarm;
    QPushButton* m_reset;
    QGroupBox* m_group;
    QLabel* m_mode;
    QLabel* m_operable;
    QLabel* m_lamps[kLampCount];
    LampImage m_lampImages[kLampCount];
    QString m_alarmText;
    QString m_modeText;
    QString m_emergencyText;
    QString m_servoText;
    QString m_originText;
    QString m_sequenceText;
    bool m_connected = false;
    bool m_seenConnection = false;
    int m_blink = 0;
};

}  // namespace gui::zan::view
