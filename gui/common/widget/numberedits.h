#pragma once

// Edit fields that filter what is typed: natural numbers, numbers with the
// user's decimal separator and negative sign, length-limited texts, and the
// clamping number field of the dialogs. Only typed characters are filtered;
// CNumberEdit2 also repairs pasted text and clamps its value when it loses
// the focus.

#include <QLineEdit>

namespace gui::common::widget {

class CNaturalNumberEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class CNumberEdit : public QLineEdit {
    Q_OBJECT

public:
    enum Mode { kReal = 0, kInteger = 1, kOctal = 2 };
    static constexpr int kMaxDigits = 10;

    explicit CNumberEdit(QWidget* parent = nullptr);
    void SetMode(Mode mode) { m_mode = mode; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ToggleSign();

    Mode m_mode = kReal;
};

class CLimitStringEdit : public QLineEdit {
    Q_OBJECT

public:
    // 0 any character, 1 ASCII letters, digits and "_", 2 half-width only.
    enum Mode { kAny = 0, kIdentifier = 1, kHalfWidth = 2 };
    // Bytes in the 8-bit code page.
    static constexpr int kMaxLength = 16;

    explicit CLimitStringEdit(Mode mode, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Mode m_mode;
};

class CNumberEdit2 : public QLineEdit {
    Q_OBJECT

public:
    explicit CNumberEdit2(QWidget* parent = nullptr);

    void SetIntegerMode(bool integer);
    bool IsIntegerMode() const { return m_integer; }
    void SetIntRange(int low, int high);
    void SetIntWidth(int width);
    void SetRealRange(double low, double high);
    void SetRealFormat(int width, int precision);

    // Shows the value clamped to the range.
    void SetInt(int value);
    void SetReal(double value);
    // Shows the text's value clamped, in the field's mode.
    void Normalize();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void OnTextChanged(const QString& text);

    bool m_integer = false;
    int m_intLow = -999999999;
    int m_intHigh = 999999999;
    int m_intWidth = 8;
    double m_realLow = -9999.0;
    double m_realHigh = 9999.0;
    int m_realWidth = 4;
    int m_realPrecision = 2;
    QString m_previous;
};

}  // namespace gui::common::widget
