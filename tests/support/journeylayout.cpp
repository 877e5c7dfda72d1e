#include "tests/support/journeylayout.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>

namespace testsupport {
namespace {

// The widest line of `text` in `metrics`.
int TextWidth(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString PathOf(const QWidget* widget) {
    QStringList names;
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName());
    return names.join(u'/');
}

class Checker {
public:
    QStringList faults;

    void Check(const QWidget* widget) {
        if (!widget->isVisible() || IsParkedDock(widget))
            return;
        if (!widget->isWindow())
            CheckInsideParent(widget);
        if (auto* label = qobject_cast<const QLabel*>(widget))
            CheckLabel(label);
        else if (auto* push = qobject_cast<const QPushButton*>(widget))
            CheckPushButton(push);
        else if (qobject_cast<const QCheckBox*>(widget) ||
                 qobject_cast<const QRadioButton*>(widget))
            CheckBySizeHint(widget, static_cast<const QAbstractButton*>(widget)->text());
        else if (auto* tool = qobject_cast<const QToolButton*>(widget))
            CheckToolButton(tool);
        else if (auto* combo = qobject_cast<const QComboBox*>(widget))
            CheckCombo(combo);
        else if (auto* edit = qobject_cast<const QLineEdit*>(widget))
            CheckLineEdit(edit);
        else if (auto* tabs = qobject_cast<const QTabBar*>(widget))
            CheckTabs(tabs);
        else if (auto* header = qobject_cast<const QHeaderView*>(widget))
            CheckHeader(header);
        for (const QObject* child : widget->children()) {
            if (auto* w = qobject_cast<const QWidget*>(child); w && !w->isWindow())
                Check(w);
        }
    }

private:
    void Fault(const QWidget* widget, const QString& text, int needs, int has) {
        faults << QStringLiteral("%1 \"%2\": needs %3, has %4")
                      .arg(PathOf(widget), text)
                      .arg(needs)
                      .arg(has);
    }

    // A main window parks the docks of a tab group that are not the
    // current tab wholly outside itself, where nobody sees them.
    static bool IsParkedDock(const QWidget* widget) {
        const QWidget* parent = widget->parentWidget();
        return qobject_cast<const QDockWidget*>(widget) && !widget->isWindow() &&
               qobject_cast<const QMainWindow*>(parent) &&
               !parent->rect().intersects(widget->geometry());
    }

    void CheckInsideParent(const QWidget* widget) {
        const QWidget* parent = widget->parentWidget();
        if (!parent || widget->width() <= 0 || widget->height() <= 0)
            return;
        // What a scroll area shows scrolls within its viewport.
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
            area && area->viewport() == parent)
            return;
        // A main window parks the tab bar of a dock group it no longer
        // shows wholly outside itself, where nobody sees it.
        if (qobject_cast<const QTabBar*>(widget) && qobject_cast<const QMainWindow*>(parent) &&
            !parent->rect().intersects(widget->geometry()))
            return;
        if (!parent->rect().contains(widget->geometry()))
            faults << QStringLiteral("%1: at (%2,%3 %4x%5) outside its parent (%6x%7)")
                          .arg(PathOf(widget))
                          .arg(widget->x())
                          .arg(widget->y())
                          .arg(widget->width())
                          .arg(widget->height())
                          .arg(parent->width())
                          .arg(parent->height());
    }

    void CheckLabel(const QLabel* label) {
        if (label->text().isEmpty() || label->hasScaledContents())
            return;
        const QSize hint = label->sizeHint();
        if (label->wordWrap()) {
            const int needs = label->heightForWidth(label->width());
            if (needs > label->height())
                Fault(label, label->text(), needs, label->height());
            return;
        }
        if (label->text().contains(QChar(0x2026)))
            Fault(label, label->text(), hint.width(), label->width());
        else if (hint.width() > label->width())
            Fault(label, label->text(), hint.width(), label->width());
        else if (hint.height() > label->height())
            Fault(label, label->text(), hint.height(), label->height());
    }

    void CheckPushButton(const QPushButton* button) {
        const QString text = ShownText(button->text());
        if (text.isEmpty())
            return;
        const QStyle* style = button->style();
        QStyleOptionButton option;
        option.initFrom(button);
        int needs = TextWidth(button->fontMetrics(), text) +
                    style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
                    2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        if (!button->icon().isNull())
            needs += button->iconSize().width() + 4;
        if (button->menu())
            needs += style->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
        if (needs > button->width())
            Fault(button, text, needs, button->width());
    }

    void CheckBySizeHint(const QWidget* widget, const QString& text) {
        if (text.isEmpty())
            return;
        const QSize hint = widget->sizeHint();
        if (hint.width() > widget->width())
            Fault(widget, ShownText(text), hint.width(), widget->width());
    }

    void CheckToolButton(const QToolButton* button) {
        if (button->toolButtonStyle() == Qt::ToolButtonIconOnly && !button->icon().isNull())
            return;
        CheckBySizeHint(button, button->text());
    }

    void CheckCombo(const QComboBox* combo) {
        const QString text = combo->currentText();
        if (text.isEmpty())
            return;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.currentText = text;
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        int needs = TextWidth(combo->fontMetrics(), text);
        if (!combo->itemIcon(combo->currentIndex()).isNull())
            needs += combo->iconSize().width() + 4;
        if (needs > field.width())
            Fault(combo, text, needs, field.width());
    }

    void CheckLineEdit(const QLineEdit* edit) {
        // A combo box's or spin box's own edit is theirs.
        if (qobject_cast<const QComboBox*>(edit->parentWidget()) ||
            qobject_cast<const QAbstractSpinBox*>(edit->parentWidget()))
            return;
        const QString text = edit->displayText();
        if (text.isEmpty())
            return;
        constexpr int kEditMargins = 2 * 2;  // the edit's own margin around its text
        const QMargins margins = edit->textMargins();
        const int frame = edit->hasFrame() ? 2 * edit->style()->pixelMetric(
                                                     QStyle::PM_DefaultFrameWidth, nullptr, edit)
                                           : 0;
        const int has =
            edit->contentsRect().width() - margins.left() - margins.right() - frame - kEditMargins;
        const int needs = TextWidth(edit->fontMetrics(), text);
        if (needs > has)
            Fault(edit, text, needs, has);
    }

    void CheckTabs(const QTabBar* tabs) {
        const bool vertical =
            tabs->shape() == QTabBar::RoundedWest || tabs->shape() == QTabBar::RoundedEast ||
            tabs->shape() == QTabBar::TriangularWest || tabs->shape() == QTabBar::TriangularEast;
        const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect rect = tabs->tabRect(i);
            if (!tabs->isTabVisible(i) || !rect.intersects(tabs->rect()))
                continue;
            const QString text = ShownText(tabs->tabText(i));
            if (text.isEmpty())
                continue;
            int needs = TextWidth(tabs->fontMetrics(), text) + space;
            if (!tabs->tabIcon(i).isNull())
                needs += tabs->iconSize().width() + 4;
            for (auto side : {QTabBar::LeftSide, QTabBar::RightSide}) {
                if (const QWidget* button = tabs->tabButton(i, side))
                    needs += button->sizeHint().width();
            }
            const int has = vertical ? rect.height() : rect.width();
            if (needs > has)
                Fault(tabs, text, needs, has);
        }
    }

    void CheckHeader(const QHeaderView* header) {
        const QAbstractItemModel* model = header->model();
        if (!model)
            return;
        const Qt::Orientation orientation = header->orientation();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const int sortMark =
            header->isSortIndicatorShown()
                ? header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header)
                : 0;
        const int length = orientation == Qt::Horizontal ? header->viewport()->width()
                                                         : header->viewport()->height();
        for (int visual = 0; visual < header->count(); ++visual) {
            const int section = header->logicalIndex(visual);
            if (header->isSectionHidden(section) || header->sectionSize(section) <= 0)
                continue;
            const int at = header->sectionViewportPosition(section);
            if (at >= length || at + header->sectionSize(section) <= 0)
                continue;  // scrolled out of sight
            const QString text =
                model->headerData(section, orientation, Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            QFont font = header->font();
            const QVariant sectionFont = model->headerData(section, orientation, Qt::FontRole);
            if (sectionFont.canConvert<QFont>())
                font = qvariant_cast<QFont>(sectionFont);
            const QFontMetrics metrics(font);
            if (orientation == Qt::Horizontal) {
                const int needs = TextWidth(metrics, text) + 2 * margin +
                                  (header->sortIndicatorSection() == section ? sortMark : 0);
                if (needs > header->sectionSize(section))
                    Fault(header, text, needs, header->sectionSize(section));
            } else {
                const int needs = TextWidth(metrics, text) + 2 * margin;
                if (needs > header->width())
                    Fault(header, text, needs, header->width());
            }
        }
    }
};

}  // namespace

QString ShownText(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

QStringList LayoutFaults(const QWidget* window) {
    Checker checker;
    if (window)
        checker.Check(window);
    return checker.faults;
}

}  // namespace testsupport
