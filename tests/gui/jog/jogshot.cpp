// Shows a controller window with the jog view and the gripper jog view side
// by side, for a look at them on a real display:  jogshot [en|ja|zh] [seconds]
// (the speed shows changed; the window stays up until it is closed or for
// the seconds given).

#include "core/idatamanager.h"
#include "tests/gui/jog/jogframe.h"
#include "tests/support/fakedocument.h"
#include "tests/support/lookondisplay.h"

#include <QApplication>
#include <QComboBox>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testsupport::LoadLookLanguage(argc, argv, QStringLiteral(ARMDECK_PROGRAM_DIR));

    auto document = testsupport::FakeDocument::Create();
    document->SetConnected(true);
    document->DataManager()->ModifyQueryGMSpeeds([](core::CQueryGMSpeeds& speeds) {
        speeds.Add({0, "20"});
    });
    document->DataManager()->ModifyQueryGIdists([](core::CQueryGIdists& distances) {
        distances.Add({0, "1500"});
    });

    testgui::JogFrame window(document, {true, false, true, false});
    window.resize(900, 700);
    window.show();
    auto* jog = window.JogView();
    jog->findChild<QComboBox*>(QStringLiteral("1147"))->setCurrentIndex(1);
    jog->findChild<QComboBox*>(QStringLiteral("1675"))->setEditText(QStringLiteral("80"));

    return testsupport::RunLook(app, argc, argv);
}
