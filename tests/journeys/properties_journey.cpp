// The properties pane of the selected controller as the user edits it: its
// address, port and name typed over, an address that is none refused with a
// message and the value kept, and what was kept in the project file at once
// and after the end.

#include "core/conn/ifconnectioninfo.h"
#include "gui/common/panel/producerpropertiespanel.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeywindows.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDockWidget>
#include <QLineEdit>
#include <QSettings>

namespace {

using gui::common::panel::CProducerPropertiesGridCtrl;
using testsupport::Journey;

const QString kLine1 = QStringLiteral("Line1");

// The pane's grid once Line1 is selected by a click in the project tree.
CProducerPropertiesGridCtrl* SelectLine1(Journey& journey) {
    QAbstractItemView* tree = journey.ProjectTree();
    testsupport::Click(tree, testsupport::FindItem(tree, kLine1));
    auto* grid = testsupport::Find<CProducerPropertiesGridCtrl>(journey.ProjectWindow(),
                                                                QStringLiteral("PropertiesGrid"));
    if (!grid || !testsupport::WaitUntil([&] { return grid->topLevelItemCount() > 0; }))
        return nullptr;
    return grid;
}

// Types `text` over the value of the property `name`: a double-click on the
// value opens its editor, Return ends it.
bool TypeValue(CProducerPropertiesGridCtrl* grid, const QString& name, const QString& text) {
    auto* property = grid->FindProperty(name);
    if (!property)
        return false;
    const QModelIndex value = grid->model()->index(grid->indexFromItem(property).row(), 1,
                                                   grid->indexFromItem(property).parent());
    testsupport::DoubleClick(grid, value);
    auto* editor = qobject_cast<QLineEdit*>(testsupport::OpenEditor(grid));
    if (!editor)
        return false;
    testsupport::Key(Qt::Key_A, Qt::ControlModifier, editor);
    testsupport::Type(text, editor);
    testsupport::Key(Qt::Key_Return, Qt::NoModifier, editor);
    return true;
}

QString ValueOf(CProducerPropertiesGridCtrl* grid, const QString& name) {
    auto* property = grid->FindProperty(name);
    return property ? property->Value() : QStringLiteral("<none>");
}

TEST(PropertiesPane, AddressPortAndNameTypedOverAreKeptAndABadAddressIsRefused) {
    Journey journey;
    journey.AddEthernetController(kLine1);
    ASSERT_TRUE(journey.Start());
    CProducerPropertiesGridCtrl* grid = SelectLine1(journey);
    ASSERT_TRUE(grid);
    const QString port = ValueOf(grid, "Port Number");

    struct Edit {
        const char* property;
        const char* typed;
        const char* kept;
        const char* box;    // "" when none
        const char* saved;  // the project file's line, there at once
    };
    const Edit edits[] = {
        {"IP Address", "10.1.2.3", "10.1.2.3", "", "CONN_INFO_ETH_ADDR=10.1.2.3\r\n"},
        {"IP Address", "10.1.2.300", "10.1.2.3", "10.1.2.300", "CONN_INFO_ETH_ADDR=10.1.2.3\r\n"},
        {"IP Address", "10.1", "10.1.2.3", "10.1", "CONN_INFO_ETH_ADDR=10.1.2.3\r\n"},
        {"Port Number", "2323", "2323", "", "CONN_INFO_ETH_PORT=2323\r\n"},
        {"Name", "Cell 9", "Cell 9", "", "CONN_INFO_COMMON_NAME=Cell 9\r\n"},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(std::string(edit.property) + " " + edit.typed);
        journey.Boxes().ClearShown();
        if (*edit.box)
            journey.Boxes().Answer(QString::fromUtf8(edit.box), QMessageBox::Ok);
        ASSERT_TRUE(TypeValue(grid, edit.property, edit.typed));
        ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
        EXPECT_EQ(ValueOf(grid, edit.property), edit.kept);
        EXPECT_EQ(journey.Boxes().All().size(), *edit.box ? 1u : 0u);
        EXPECT_TRUE(testsupport::FileBytes(journey.ProjectPath()).contains(edit.saved));
    }
    // The tree shows the new name; the project keeps what the pane kept.
    EXPECT_TRUE(testsupport::FindItem(journey.ProjectTree(), "Cell 9").isValid());
    ASSERT_TRUE(journey.Exit());
    QSettings saved(journey.ProjectPath(), QSettings::IniFormat);
    EXPECT_EQ(saved.value("TARGET0/CONN_INFO_COMMON_NAME").toString(), "Cell 9");
    EXPECT_EQ(saved.value("TARGET0/CONN_INFO_ETH_ADDR").toString(), "10.1.2.3");
    EXPECT_EQ(saved.value("TARGET0/CONN_INFO_ETH_PORT").toString(), "2323");
    EXPECT_NE(port, "2323");
}

// The pane whole in each language.
class PropertiesLayout : public ::testing::TestWithParam<int> {};

TEST_P(PropertiesLayout, ThePaneShowsItsTextsWhole) {
    Journey journey(GetParam());
    journey.AddEthernetController(kLine1);
    ASSERT_TRUE(journey.Start());
    CProducerPropertiesGridCtrl* grid = SelectLine1(journey);
    ASSERT_TRUE(grid);
    QWidget* pane = grid;
    while (pane && !qobject_cast<QDockWidget*>(pane))
        pane = pane->parentWidget();
    ASSERT_TRUE(pane);
    EXPECT_EQ(testsupport::FaultsOf(pane), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, PropertiesLayout, testsupport::BothLanguages(),
                         testsupport::LanguageName);

}  // namespace
