#pragma once

// The page of one I/O kind of the newer controller: a lamp per bit, for
// DI, DO, SI and SO each followed by an edit of the bit's name. Only the
// ports whose lamps are on screen are polled: the view keeps the kind's
// port mask to them. A click on a lamp of an output switches the bit; the
// lamp follows when the controller's state arrives. The names are read,
// edited (marked while they differ from what the controller holds),
// written and offered to the name check here; the host pane decides when.

#include "gui/zan/view/io/iolayout.h"

#include <QScrollArea>
#include <QString>

#include <array>
#include <vector>

class QLineEdit;
class QToolButton;

namespace gui::zan::view {

class CZanIOFormView : public QScrollArea {
    Q_OBJECT

public:
    // Background of a name that differs from the controller's.
    static constexpr QRgb kChangedColor = qRgb(250, 128, 114);

    // `kind`: "DI", "DO", "MO", "LO", "TO", "SI" or "SO".
    explicit CZanIOFormView(const QString& kind, QWidget* parent = nullptr);
    ~CZanIOFormView() override;

    const io::KindInfo& Kind() const { return *m_kind; }
    int EntryCount() const { return m_kind->entries; }
    QToolButton* Lamp(int entry) const;
    QLineEdit* NameEdit(int entry) const;
    int BitState(int entry) const { return m_states[std::size_t(entry)]; }
    bool IsPortSubscribed(int port) const { return m_subscribed[std::size_t(port)]; }
    bool NamesShown() const { return m_namesShown; }

    // False for MO, LO and TO, and when the controller's setting hides the
    // names (the pane then toggles them off); otherwise lays out, true.
    bool ApplyStoredNameVisibility();
    // Shows or hides the names; the setting keeps the choice.
    void ToggleNames();
    // The lamps of the polled ports from the stored port values.
    void RefreshStates();
    // Polls exactly the ports with a lamp on screen (none while hidden).
    void UpdateSubscriptions();
    // "/OPTENBL/": which option boards are enabled. A failure clears all.
    void ReadOptionEnable();
    // "@!READ OPT": whether an enabled DIO board holds DO 8 to 15 and
    // whether the dedicated functions apply; then the fixed names.
    void ReadOptionBoards();
    // A click on the lamp of `entry`.
    void OnBitClicked(int entry);

    // Reads the names from the controller into the edits.
    void LoadNames();
    // Writes the changed names; true when none changed or the write
    // succeeded.
    bool WriteNames();
    // The name lines for the check: the unchanged non-empty ones, then the
    // changed ones (emptied names too).
    void GetIONameText(QString& unchanged, QString& changed) const;
    QString GetIONameText() const;
    // Asks about changed names: true when the caller must not go on.
    bool ConfirmDiscardNames();
    // Brings an entry's edit into view and focuses it.
    void ShowEntry(int entry);
    bool NameCheckDone() const { return m_nameCheckDone; }
    void SetNameCheckDone(bool done) { m_nameCheckDone = done; }
    bool IsNameChanged(int entry) const;
    bool IsDedicated() const { return m_dedicated; }
    bool HasDioBoard() const { return m_dioBoard; }

    // Question 999: go on although the names were not checked? True on Yes.
    static bool ConfirmWithoutNameCheck(QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayoutEntries();
    // The lamps as wide as their widest label; the name edits as wide as the
    // widest fixed name.
    void FitLampWidths();
    void FitNameWidths();
    void SetFixedName(int entry);
    void OnNameEdited(int entry);
    void UpdateMark(int entry);
    void SetPortBit(int port, bool subscribed);
    void ApplyNameEditVisibility();
    void SetSwitchable(int entry, bool switchable);
    bool IsFlat(int entry) const;
    void SaveNameVisibility();

    const io::KindInfo* m_kind;
    QWidget* m_page;
    std::vector<QToolButton*> m_lamps;
    std::vector<QLineEdit*> m_edits;
    std::vector<QString> m_baseline;
    std::array<int, 256> m_states{};
    std::array<bool, 32> m_subscribed{};
    std::array<std::array<bool, 4>, 4> m_enabled{};
    bool m_namesShown = true;
    bool m_dedicated = false;
    bool m_dioBoard = false;
    bool m_firstLoad = true;
    bool m_nameCheckDone = true;
    io::EntryWidths m_widths;
};

}  // namespace gui::zan::view
