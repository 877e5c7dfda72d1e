#pragma once

// The console of the programs running on the newer controller: what they
// print (blue), the prompt of a program waiting for input with the answer
// to send (echoed red), Cancel and Clear of the pending input, saving the
// printed text, and the channel the programs' INPUT and PRINT use.

#include <QScrollArea>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QTextEdit;

namespace gui::zan::view {

class CZanInputOutputFormView : public QScrollArea {
    Q_OBJECT

public:
    // The output keeps at most this many lines.
    static constexpr int kMaxLines = 10000;
    static constexpr QRgb kPrintColor = qRgb(0, 0, 255);
    static constexpr QRgb kEchoColor = qRgb(255, 0, 0);

    explicit CZanInputOutputFormView(QWidget* parent = nullptr);

    // Takes the latest printed message and shows the current prompt; the
    // first call while connected reads the channel.
    void Refresh();
    void AppendOutput(const QString& text, QRgb color);
    void OnSetInput();
    void OnCancelInput();
    void OnClearInput();
    void OnSaveOutput();
    void OnClearOutput();
    void LoadChannel(bool showErrors);
    void OnSaveChannel();

    QTextEdit* Output() const { return m_output; }
    QLineEdit* Answer() const { return m_answer; }
    QLabel* Prompt() const { return m_prompt; }
    QComboBox* Channel() const { return m_channel; }

private:
    void SendInput(const QString& type, const QString& answer = QString());

    QTextEdit* m_output;
    QLabel* m_prompt;
    QLineEdit* m_answer;
    QComboBox* m_channel;
    QString m_promptText;
    bool m_channelRead = false;
};

}  // namespace gui::zan::view
