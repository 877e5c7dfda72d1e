#pragma once

// The find-result pane: the hits of a program search, one row per line
// found, under a header line with the text searched and the count. Find
// requests arrive from the find form as 0xA000; the base searches nothing
// (the newer generation's pane does), so every request ends in "Not Found".

#include "gui/common/panel/qvndockablepane.h"

class QLabel;

namespace gui::common::list {
class CFindResultListCtrl;
}

namespace gui::common::panel {

namespace msg {
// From the find form (wParam: the form, lParam: const FindRequest*).
constexpr std::uint32_t kFindRequest = 0xA000;
// From the search worker: the Find All search is complete.
constexpr std::uint32_t kFindAllDone = 0xA001;
}  // namespace msg

struct FindRequest {
    enum Kind { kFind = 0, kFindAll = 1, kReplace = 2, kReplaceAll = 3 };
    enum Scope { kCurrentDocument = 0, kAllOpenDocuments = 1, kAllControllerDocuments = 2 };
    enum Option { kMatchCase = 1, kWholeWord = 2 };

    int kind = kFind;
    QString findText;
    QString replaceText;
    int scope = kCurrentDocument;
    int options = 0;
    bool operator==(const FindRequest&) const = default;
};

class CFindResultPane : public CQvnDockablePane {
    Q_OBJECT

public:
    explicit CFindResultPane(const QString& title, QWidget* parent = nullptr);

    // Each returns how many hits or replacements there were; 0 shows "Not
    // Found". The base finds nothing.
    virtual int Find(const QString& findText, int scope, int options);
    virtual int FindAll(const QString& findText, int scope, int options);
    virtual int Replace(const QString& findText, const QString& replaceText, int scope,
                        int options);
    virtual int ReplaceAll(const QString& findText, const QString& replaceText, int scope,
                           int options);

    // Shows "Find Text:%s, Total:%d".
    void SetHeader(const QString& findText, int total);
    QString HeaderText() const;
    list::CFindResultListCtrl* List() const { return m_list; }

    // Set when programs must be scanned afresh (a new find text, programs
    // read again); the search of all controller programs clears it.
    void SetScanFlag(bool scan) { m_scan = scan; }
    bool ScanFlag() const { return m_scan; }

protected:
    // The document of the request being handled.
    const std::shared_ptr<core::IFTargetDoc>& RequestDocument() const { return m_document; }
    bool OnWindowMessage(platform::WindowMessage& message) override;

private:
    int HandleFindRequest(const FindRequest& request);

    list::CFindResultListCtrl* m_list;
    QLabel* m_header;
    std::shared_ptr<core::IFTargetDoc> m_document;
    bool m_scan = true;
};

}  // namespace gui::common::panel
