/*
 * Builds and drives the widgets the origin dialogs share. NewOriginButton and NewLamp create
 * children of the given parent; ShowLamp sets a lamp's colour and lit state; OriginMotor turns the
 * motor type boxes into the origin command's "motor" argument.
 */
#include "gui/zan/dlg/origin/originwidgets.h"

#include "gui/common/appicons.h"
#include "gui/common/widget/circleledstatic.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QStyle>

namespace gui::zan::dlg {

QPushButton* NewOriginButton(OriginButton kind, const QString& objectName, QWidget* parent) {
    struct Look {
        const char* theme;
        const char* own;
        QStyle::StandardPixmap lastResort;
        const char* text;
    };
    // Indexed by the OriginButton value, so the rows must stay in the enum's order.
    static const Look kLooks[] = {
        {"media-playback-start", "origin-perform", QStyle::SP_MediaPlay,
         QT_TRANSLATE_NOOP("CZanOriginDialog", "Perform")},
        {"media-playback-stop", "origin-stop", QStyle::SP_MediaStop,
         QT_TRANSLATE_NOOP("CZanOriginDialog", "Stop")},
        {nullptr, "origin-adjust-minus", QStyle::SP_ArrowLeft, "-"},
        {nullptr, "origin-adjust-plus", QStyle::SP_ArrowRight, "+"},
    };
    const Look& look = kLooks[int(kind)];
    const bool adjust = kind == OriginButton::kMinus || kind == OriginButton::kPlus;
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    button->setIcon(common::ThemedIcon(look.theme, look.own,
                                       QApplication::style()->standardIcon(look.lastResort)));
    // The adjust buttons show only the icon, with "-" or "+" as an untranslated tool tip; Perform
    // and Stop get their text translated in the context it was marked under.
    if (adjust)
        button->setToolTip(QLatin1String(look.text));
    else
        button->setText(QApplication::translate("CZanOriginDialog", look.text));
    return button;
}

common::widget::CCircleLEDStatic* NewLamp(const QString& objectName, QWidget* parent) {
    auto* lamp = new common::widget::CCircleLEDStatic(parent);
    lamp->setObjectName(objectName);
    lamp->setFixedSize(18, 18);
    return lamp;
}

void ShowLamp(common::widget::CCircleLEDStatic* lamp, const QColor& colour, bool lit) {
    // Skips the repaint when the lamp already has that colour and its shown colour matches it
    // exactly when it is to be lit.
    if (lamp->LitColor() == colour && (lamp->ShownColor() == colour) == lit)
        return;
    lamp->SetColor(colour);
    lamp->SetLit(lit);
    lamp->update();
}

QString OriginMotor(const QCheckBox& absolute, const QCheckBox& incremental,
                    const QCheckBox& incomplete) {
    // The incomplete box wins over the type boxes, and both types checked give "0". Callers test
    // the null result, not an empty one.
    if (incomplete.isChecked())
        return QStringLiteral("9");
    if (absolute.isChecked() && incremental.isChecked())
        return QStringLiteral("0");
    if (absolute.isChecked())
        return QStringLiteral("2");
    if (incremental.isChecked())
        return QStringLiteral("1");
    return QString();
}

}  // namespace gui::zan::dlg
