// In every language, the guidance of a wizard names a button the way the
// button itself reads.

#include "gui/app/languagelibrary.h"
#include "gui/zan/dlg/calibration/zancalibrationwizdlg.h"
#include "gui/zan/dlg/handwizard/zanhandwizard.h"
#include "gui/zan/dlg/shiftwizard/zanshiftwizard.h"
#include "gui/zan/dlg/stdcoord/zanstdcoordwizdlg.h"
#include "gui/zan/dlg/zanpalletwizard.h"
#include "tests/gui/wizards/wizardfixture.h"
#include "util/language.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTranslator>

#include <functional>
#include <memory>

namespace gui::zan::dlg {
namespace {

using common::dlg::WizardSheet;

// A button's name as guidance quotes it: without its accelerator ("&N",
// "(&N)") and its arrows.
QString ButtonName(QString text) {
    // The bracketed "(&N)" form goes first and as a whole, so that removing the lone '&'
    // afterwards cannot leave "(N)" behind. For example, a label "X(&N) >" becomes "X >" and then
    // "X", while "< &Back" becomes "Back".
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    text.remove(u'&');
    text.remove(u'>');
    text.remove(u'<');
    // Trimming drops the spaces that stood beside the removed arrows.
    return text.trimmed();
}

// Each wizard is built in each listed language, and every name quoted in square brackets in its
// guidance must equal the cleaned name of one of its buttons.
TEST(WizardLanguages, GuidanceNamesEachButtonAsTheButtonReads) {
    using Make = std::function<std::unique_ptr<WizardSheet>(const WizardContext&)>;
    // These are factories rather than ready-made sheets, so that each wizard is built after its
    // language's translator is loaded and gets that language's texts.
    const Make wizards[] = {
        [](const WizardContext& c) { return std::make_unique<CZanStdCoordWizDlg>(c, 1); },
        [](const WizardContext& c) { return std::make_unique<CZanCalibrationWizDlg>(c, 1); },
        [](const WizardContext& c) { return std::make_unique<CZanHandWizard>(c); },
        [](const WizardContext& c) { return std::make_unique<CZanShiftWizard>(c); },
        [](const WizardContext& c) { return std::make_unique<CZanPalletWizard>(c); },
    };
    // Captures the text between '[' and the next ']', with at least one character. For example,
    // "press [Next] now" yields "Next".
    const QRegularExpression quoted(QStringLiteral("\\[([^\\]]+)\\]"));
    for (const int language : {util::kLangJapanese, util::kLangChinese}) {
        SCOPED_TRACE(language);
        // The translator is removed and deleted at the end of each pass, so the next language
        // starts without this one.
        QTranslator* translator =
            app::LoadLanguageLibrary(language, QStringLiteral(ARMDECK_PROGRAM_DIR));
        ASSERT_NE(translator, nullptr);
        // Counts the quoted names checked in this language across all the wizards.
        int checked = 0;
        for (const Make& make : wizards) {
            testgui::WizardFixture f;
            const std::unique_ptr<WizardSheet> sheet = make(f.context);
            // The sheet is shown so that its first page is activated before the buttons and
            // guidance are collected.
            sheet->show();
            QStringList names;
            // Takes every button class under the sheet, not only push buttons, so a quoted name
            // may match any of them.
            for (const QAbstractButton* button : sheet->findChildren<QAbstractButton*>())
                names << ButtonName(button->text());
            // Every plain-text edit under the sheet is treated as guidance.
            for (const auto* guidance : sheet->findChildren<QPlainTextEdit*>()) {
                const QString text = guidance->toPlainText();
                for (const auto& match : quoted.globalMatch(text)) {
                    EXPECT_TRUE(names.contains(match.captured(1)))
                        << match.captured(1).toStdString() << " in " << text.toStdString();
                    ++checked;
                }
            }
        }
        // Guards against a language whose guidance quotes nothing, which would otherwise pass with
        // no check made.
        EXPECT_GT(checked, 0);
        // Removed before it is deleted, so the application does not go on holding a deleted
        // translator.
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

}  // namespace
}  // namespace gui::zan::dlg
