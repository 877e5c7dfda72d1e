#pragma once

// An edit for one IPv4 address in dotted form. The packed address has the
// first field in the highest byte; a blank edit reads as 0.0.0.0.
//
// Typing takes digits and dots as typed, so that nothing the user types is
// changed behind his back; an address is complete with exactly four numbers
// from 0 to 255. Leaving the field by Tab or a click with a text that is
// not blank and not complete says so and returns to the field; the dialogs
// check the field again on OK (CheckComplete) and send or keep nothing
// while it is incomplete.

#include <QLineEdit>

#include <cstdint>

namespace gui::common::widget {

class CIpAddressEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CIpAddressEdit(QWidget* parent = nullptr);

    std::uint32_t Address() const;
    void SetAddress(std::uint32_t address);
    // Shows a complete dotted address; any other text leaves the edit blank.
    void SetAddressText(const QString& text);
    // "%d.%d.%d.%d" of Address().
    QString AddressText() const;
    bool IsBlank() const { return text().trimmed().isEmpty(); }
    // Four numbers of one to three digits, each 0 to 255, joined by dots.
    bool IsComplete() const { return IsCompleteAddress(text().trimmed()); }

    // True when the text is a complete address or blank (which reads as
    // 0.0.0.0, or sends nothing where a blank field means "not read");
    // otherwise says what is wrong, puts the focus back into the field and
    // answers false.
    bool CheckComplete();

    static QString FormatAddress(std::uint32_t address);
    static bool IsCompleteAddress(const QString& text);
    // What the user is told about a text that is no complete address.
    static QString IncompleteText(const QString& text);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ReportIncomplete();
    // The text last reported as incomplete, so that leaving the field
    // and pressing OK in one click say it once.
    QString m_reported;
};

}  // namespace gui::common::widget
