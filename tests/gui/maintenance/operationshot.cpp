// Shows the servo, origin, origin (all) and available-variables dialogs and
// the DI/DO form with sample states, in the language given ("en", "ja",
// "zh"), for a look at them on a real display:  operationshot ja [seconds]
// (then take a screenshot; the dialogs stay up until closed or for the
// seconds given).

#include "core/idatamanager.h"
#include "gui/common/dlg/diodialog.h"
#include "gui/common/dlg/servodialog.h"
#include "gui/common/frame/targetframe.h"
#include "gui/zan/dlg/maintenance/zanvariableavailabledlg.h"
#include "gui/zan/dlg/origin/zanoriginalldlg.h"
#include "gui/zan/dlg/origin/zanorigindialog.h"
#include "tests/support/fakedocument.h"
#include "tests/support/lookondisplay.h"

#include <QApplication>

namespace {

using testsupport::FakeDocument;

// Script fills in replies and stored data so that each dialog opens with sample states. SetDefault
// gives the same answer to a command id every time it is sent. The two Script calls for 0x4004
// line up an order text and then a method text, which the origin dialog test also scripts in that
// order.
void Script(FakeDocument& document) {
    document.SetConnected(true);
    document.SetDefault(0x10, {.reply = QStringLiteral("1")});
    document.SetDefault(0x11, {.reply = QStringLiteral("1 1,0,2,1,,")});
    document.SetDefault(0x2C, {.reply = QStringLiteral("1 1,0,,")});
    document.SetDefault(0x0D, {.reply = QStringLiteral("0 1,0,1,1,,")});
    document.Script(0x4004, {.reply = QStringLiteral("R1=2134\r")});
    document.Script(0x4004, {.reply = QStringLiteral("R1A=0123\r")});
    document.SetDefault(0x17, {.reply = QStringLiteral("12345")});
    document.SetDefault(0x18, {.reply = QStringLiteral("87")});
    // The action writes to the store in place of a text reply. It stores two variables, COUNT and
    // NAME$, both with empty values.
    document.SetDefault(0x4027, {.action = [](core::IFCommand&, core::IFDataManager& store) {
                            core::CVars variables;
                            variables.Add({.name = QStringLiteral("COUNT"), .value = {}});
                            variables.Add({.name = QStringLiteral("NAME$"), .value = {}});
                            store.SetVars(variables);
                        }});
    // Stores four integer entries, numbered 0 to 3, each with an empty value.
    document.SetDefault(0x4025, {.action = [](core::IFCommand&, core::IFDataManager& store) {
                            core::CSgis integers;
                            for (int n = 0; n < 4; ++n)
                                integers.Add({.number = n, .value = {}});
                            store.SetSgis(integers);
                        }});
    // The origin lamps read their states from the store, not from a reply. Robots 1 and 2 and
    // gripper 0 are therefore put there before any dialog opens.
    core::CQueryOrigins origins;
    origins.Add({1, QStringLiteral("0 1,0,1,1,,")});
    origins.Add({2, QStringLiteral("1 1,1,1,1,,")});
    document.DataManager()->SetQueryOrigins(origins);
    core::CQueryGOrigins grippers;
    grippers.Add({0, QStringLiteral("0 1,0,,")});
    document.DataManager()->SetQueryGOrigins(grippers);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Loads the translation named on the command line before any widget is built, so every dialog
    // below shows its texts in that language.
    testsupport::LoadLookLanguage(argc, argv, QStringLiteral(ARMDECK_PROGRAM_DIR));

    auto document = FakeDocument::Create();
    Script(*document);
    // The frame is the parent of every dialog except the DIO form, and each dialog is also handed
    // the frame as its window.
    gui::common::frame::CTargetFrame window(document);
    window.resize(200, 100);
    // Gripper numbers 1 and 2 count as present; 3 and above do not.
    auto gripper = [](int g) { return g <= 2; };

    auto* servo = new gui::common::dlg::CServoDialog(
        {.document = document, .window = &window, .robot = [] { return 1; }, .hasGripper = gripper},
        &window);
    // Qt::Window turns the child dialog into a top-level window that can be moved on its own,
    // instead of being drawn inside the 200 by 100 frame.
    servo->setWindowFlag(Qt::Window);
    servo->move(0, 0);
    servo->show();
    auto* all = new gui::zan::dlg::CZanOriginAllDlg(
        {.document = document,
         .window = &window,
         .axisCountText = [] { return QStringLiteral("R1A1,2,3,4\rR2A1,2,3,4\r"); },
         .hasGripper = gripper},
        &window);
    all->setWindowFlag(Qt::Window);
    // Paints the lamps from the stored origins at once, so the window shows sample states as soon
    // as it appears.
    all->UpdateLamps();
    // Each window is placed from the frame geometry of those already shown, so that none of them
    // overlap.
    all->move(0, servo->frameGeometry().bottom() + 10);
    all->show();
    auto* origin = new gui::zan::dlg::CZanOriginDialog(
        {.document = document, .window = &window, .robot = [] { return 1; }}, &window);
    origin->setWindowFlag(Qt::Window);
    // One tick reads the scripted order, method and state replies, as the first tick in the origin
    // dialog test does.
    origin->OnTimer();
    origin->move(all->frameGeometry().right() + 10, servo->frameGeometry().bottom() + 10);
    origin->show();
    auto* variables = new gui::zan::dlg::CZanVariableAvailableDlg(
        document, &window, {QStringLiteral("SGI1"), QStringLiteral("COUNT")}, &window);
    variables->setWindowFlag(Qt::Window);
    variables->move(servo->frameGeometry().right() + 10, 0);
    variables->show();
    // The DIO form has no parent, so it is not deleted with the frame and is deleted by hand after
    // the run. The other dialogs are children of window and go with it.
    auto* dio = new gui::common::dlg::CDIODialog;
    dio->setWindowTitle(QStringLiteral("DIO"));
    dio->resize(520, 260);
    dio->move(0, all->frameGeometry().bottom() + 10);
    dio->show();

    // The exit code of the look run is kept so that dio can be deleted before main returns.
    const int result = testsupport::RunLook(app, argc, argv);
    delete dio;
    return result;
}
