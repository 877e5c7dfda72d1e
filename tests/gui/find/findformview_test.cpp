// The find form: which controls each mode shows, when its buttons work, the
// request it sends and to whom, its histories and the find-result pane's
// new-search flag.

#include "gui/common/view/findformview.h"
#include "gui/common/messagewindow.h"
#include "tests/gui/harness/scripteduiservices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace gui::common::view {
namespace {

using panel::FindRequest;

// A find-result pane that records the requests it is handed and whether
// the form's buttons were off meanwhile.
class RecordingResultPane : public panel::CFindResultPane {
public:
    RecordingResultPane() : CFindResultPane("Find Result") {}
    int Find(const QString& text, int scope, int options) override {
        return Record(FindRequest::kFind, text, {}, scope, options);
    }
    int FindAll(const QString& text, int scope, int options) override {
        return Record(FindRequest::kFindAll, text, {}, scope, options);
    }
    int Replace(const QString& text, const QString& with, int scope, int options) override {
        return Record(FindRequest::kReplace, text, with, scope, options);
    }
    int ReplaceAll(const QString& text, const QString& with, int scope, int options) override {
        return Record(FindRequest::kReplaceAll, text, with, scope, options);
    }

    std::vector<FindRequest> requests;
    std::vector<bool> buttonsOffDuring;
    CFindFormView* form = nullptr;

private:
    int Record(int kind, const QString& text, const QString& with, int scope, int options) {
        requests.push_back({kind, text, with, scope, options});
        if (form) {
            const auto& ui = form->Ui();
            buttonsOffDuring.push_back(!ui.find->isEnabled() && !ui.findAll->isEnabled() &&
                                       !ui.replace->isEnabled() && !ui.replaceAll->isEnabled());
        }
        return 1;
    }
};

// A point view: records the requests that reach it.
class RecordingPointView : public MessageWindow<QWidget> {
public:
    std::vector<FindRequest> requests;

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override {
        if (message.message() != panel::msg::kFindRequest)
            return false;
        requests.push_back(*reinterpret_cast<const FindRequest*>(message.lParam()));
        message.setResult(0);
        return true;
    }
};

QStringList Items(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

class FindForm : public ::testing::Test {
protected:
    void SetUp() override {
        pane.form = &form;
        form.SetResultPane(&pane);
        form.resize(300, 400);
    }
    const CFindFormView::Controls& ui() const { return form.Ui(); }
    void Type(const QString& text) { ui().findBox->setEditText(text); }

    testgui::ScopedUiServices services;
    RecordingResultPane pane;
    CFindFormView form;
};

TEST_F(FindForm, EachModeShowsItsOwnControls) {
    RecordingPointView points;
    // Starts in the program mode without the replace controls.
    EXPECT_EQ(form.Mode(), CFindFormView::kProgramMode);
    EXPECT_FALSE(ui().replaceBox->isVisibleTo(&form));
    EXPECT_FALSE(ui().replaceAll->isVisibleTo(&form));
    EXPECT_EQ(ui().scopeList->count(), 3);
    EXPECT_EQ(ui().scopeList->currentText(), "Current Document");

    form.SetTarget(panel::CFindPaneForm::kPointTarget, &points);
    EXPECT_EQ(form.Mode(), CFindFormView::kPointMode);
    EXPECT_EQ(form.PointView(), &points);
    EXPECT_TRUE(ui().targetGroup->isVisibleTo(&form));
    EXPECT_TRUE(ui().pointComment->isVisibleTo(&form));
    EXPECT_FALSE(ui().scopeList->isVisibleTo(&form));
    EXPECT_FALSE(ui().scopeLabel->isVisibleTo(&form));
    EXPECT_FALSE(ui().findAll->isVisibleTo(&form));

    // A program window or any other window: the scope and All Find.
    for (int kind : {panel::CFindPaneForm::kProgramTarget, panel::CFindPaneForm::kNoTarget}) {
        form.SetTarget(panel::CFindPaneForm::kPointTarget, &points);
        form.SetTarget(kind, &points);
        EXPECT_EQ(form.Mode(), CFindFormView::kProgramMode);
        EXPECT_EQ(form.PointView(), nullptr);
        EXPECT_TRUE(ui().scopeList->isVisibleTo(&form));
        EXPECT_TRUE(ui().findAll->isVisibleTo(&form));
        EXPECT_FALSE(ui().targetGroup->isVisibleTo(&form));
    }
}

TEST_F(FindForm, ButtonsFollowTheFindTextAndTheScope) {
    for (QPushButton* button : {ui().find, ui().findAll, ui().replace, ui().replaceAll})
        EXPECT_FALSE(button->isEnabled());
    Type("MOVE");
    for (QPushButton* button : {ui().find, ui().findAll, ui().replace, ui().replaceAll})
        EXPECT_TRUE(button->isEnabled());

    // One Find over every program of the controller is not offered.
    ui().scopeList->setCurrentIndex(FindRequest::kAllControllerDocuments);
    EXPECT_FALSE(ui().find->isEnabled());
    EXPECT_TRUE(ui().findAll->isEnabled());
    EXPECT_TRUE(ui().replaceAll->isEnabled());
    ui().find->click();
    EXPECT_TRUE(pane.requests.empty());
    // The point mode has no scope.
    RecordingPointView points;
    form.SetMode(CFindFormView::kPointMode, &points);
    EXPECT_TRUE(ui().find->isEnabled());
    form.SetMode(CFindFormView::kProgramMode, nullptr);
    ui().scopeList->setCurrentIndex(FindRequest::kAllOpenDocuments);
    EXPECT_TRUE(ui().find->isEnabled());

    Type("");
    EXPECT_FALSE(ui().findAll->isEnabled());
    EXPECT_FALSE(ui().find->isEnabled());
}

TEST_F(FindForm, EachButtonSendsItsRequestToTheResultPane) {
    form.ShowReplaceControls(true);
    Type("MOVE");
    ui().replaceBox->setEditText("DRIVE");
    ui().scopeList->setCurrentIndex(FindRequest::kAllOpenDocuments);
    ui().wholeWord->setChecked(true);
    ui().find->click();
    ui().findAll->click();
    ui().matchCase->setChecked(true);
    ui().replace->click();
    ui().replaceAll->click();
    // Enter in the find box is Find.
    QTest::keyClick(ui().findBox->lineEdit(), Qt::Key_Return);

    const std::vector<FindRequest> expected = {
        {FindRequest::kFind, "MOVE", "", 1, FindRequest::kWholeWord},
        {FindRequest::kFindAll, "MOVE", "", 1, FindRequest::kWholeWord},
        {FindRequest::kReplace, "MOVE", "DRIVE", 1, 3},
        {FindRequest::kReplaceAll, "MOVE", "DRIVE", 1, 3},
        {FindRequest::kFind, "MOVE", "", 1, 3},
    };
    EXPECT_EQ(pane.requests, expected);
    // The buttons are off while the receiver works, and on again after.
    EXPECT_EQ(pane.buttonsOffDuring, std::vector<bool>(5, true));
    EXPECT_TRUE(ui().find->isEnabled());
    // Something was found each time: no "Not Found".
    EXPECT_TRUE(services->Boxes().empty());
}

TEST_F(FindForm, ThePointModeSendsTheCheckedColumnsToItsView) {
    RecordingPointView points;
    form.SetTarget(panel::CFindPaneForm::kPointTarget, &points);
    Type("P1");
    ui().pointName->setChecked(true);
    ui().pointComment->setChecked(true);
    ui().find->click();
    ASSERT_EQ(points.requests.size(), 1u);
    EXPECT_EQ(points.requests[0], (FindRequest{FindRequest::kFind, "P1", "", 5, 0}));
    EXPECT_TRUE(pane.requests.empty());

    // Without a point view nothing is sent.
    form.SetMode(CFindFormView::kPointMode, nullptr);
    ui().find->click();
    EXPECT_EQ(points.requests.size(), 1u);
}

TEST_F(FindForm, HistoriesMoveAUsedTextToTheTop) {
    form.ShowReplaceControls(true);
    for (const char* text : {"A", "B", "C"}) {
        Type(text);
        ui().findAll->click();
    }
    EXPECT_EQ(Items(*ui().findBox), (QStringList{"C", "B", "A"}));
    // Equal without regard to case: the old entry goes.
    Type("a");
    ui().replaceBox->setEditText("X");
    ui().replace->click();
    EXPECT_EQ(Items(*ui().findBox), (QStringList{"a", "C", "B"}));
    EXPECT_EQ(ui().findBox->currentText(), "a");
    EXPECT_EQ(Items(*ui().replaceBox), (QStringList{"X"}));
    // Find and All Find leave the replace history alone.
    ui().find->click();
    EXPECT_EQ(Items(*ui().replaceBox), (QStringList{"X"}));
}

TEST_F(FindForm, OnlyAChangedFindTextAsksForANewSearch) {
    Type("MOVE");
    pane.SetScanFlag(false);
    ui().findAll->click();
    EXPECT_TRUE(pane.ScanFlag());

    pane.SetScanFlag(false);
    ui().findAll->click();
    EXPECT_FALSE(pane.ScanFlag());
    // Case counts.
    Type("move");
    ui().findAll->click();
    EXPECT_TRUE(pane.ScanFlag());
    // Whatever the mode.
    RecordingPointView points;
    form.SetMode(CFindFormView::kPointMode, &points);
    pane.SetScanFlag(false);
    Type("P1");
    ui().find->click();
    EXPECT_TRUE(pane.ScanFlag());
}

TEST_F(FindForm, TheContentEndsBelowTheLowestButton) {
    form.show();
    const int findHeight = form.GetContentHeight();
    EXPECT_EQ(findHeight, ui().findAll->geometry().bottom() + 1 + 8);
    form.ShowReplaceControls(true);
    EXPECT_EQ(form.GetContentHeight(), ui().replaceAll->geometry().bottom() + 1 + 8);
    EXPECT_GT(form.GetContentHeight(), findHeight);
    // Replace and All Replace keep to the right edge, Find to their left.
    EXPECT_EQ(ui().replace->geometry().right() + 1, form.width() - 10);
    EXPECT_LT(ui().find->geometry().right(), ui().replace->geometry().left());
    EXPECT_EQ(ui().find->geometry().top(), ui().replace->geometry().top());
    // The boxes span the form.
    EXPECT_EQ(ui().findBox->geometry().left(), 10);
    EXPECT_EQ(ui().findBox->geometry().right() + 1, form.width() - 10);
    form.ShowReplaceControls(false);
    EXPECT_EQ(ui().find->geometry().right() + 1, form.width() - 10);
}

}  // namespace
}  // namespace gui::common::view
