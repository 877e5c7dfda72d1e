#pragma once

// The sixteen serial I/O words of the newer controller, input words (SIW)
// or output words (SOW), in hexadecimal or decimal. Only the words whose
// edits are on screen are polled: the view keeps the kind's word mask to
// them. Output words 2 to 15 are written when an edited, valid value loses
// the focus (Enter moves it on); a refresh never overwrites the word being
// edited or one whose write is under way.

#include <QScrollArea>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace gui::zan::view {

class CZanSIOWFormView : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int kHexId = 1620;
    static constexpr int kDecId = 1621;
    static constexpr int kFirstEditId = 1622;
    static constexpr int kWords = 16;

    // `kind`: "SIW" or "SOW".
    explicit CZanSIOWFormView(const QString& kind, QWidget* parent = nullptr);

    bool IsOutput() const { return m_output; }
    int CyclicItem() const;
    QString MaskKey() const;
    QLineEdit* WordEdit(int word) const { return m_edits[std::size_t(word)]; }
    bool IsWordSubscribed(int word) const { return m_subscribed[std::size_t(word)]; }
    bool IsHex() const;
    void SetHex(bool hex);

    void RefreshValues();
    void UpdateSubscriptions();
    bool IsValidWordText(const QString& text) const;
    // Writes word `word` from its edit.
    void WriteWord(int word);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetEditMode();
    void LayoutWords();
    bool IsWritable(int word) const;
    void OnFocusIn(int word);
    void OnFocusOut(int word);
    bool OnEnter(int word);

    QString m_kind;
    bool m_output;
    QWidget* m_page;
    QRadioButton* m_hex;
    QRadioButton* m_dec;
    std::array<QLabel*, kWords> m_labels{};
    std::array<QLineEdit*, kWords> m_edits{};
    std::array<bool, kWords> m_subscribed{};
    int m_focused = -1;
    QString m_focusText;
    int m_pending = -1;
    bool m_messageOpen = false;
};

}  // namespace gui::zan::view
