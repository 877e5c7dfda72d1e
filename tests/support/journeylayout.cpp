#include "tests/support/journeylayout.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFocusFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtMath>
#include <QRubberBand>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSplitter>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace testsupport {
namespace {

// The largest inside of a dialog that shows whole on a laptop's 1366 x 768
// screen once a window manager has framed it (its title bar and borders:
// 26 pixels high and 2 wide in all, as openbox draws them).
constexpr QSize kLaptopInside(1366 - 2, 768 - 26);

// The lines of `text` that run wider than `width` when it is laid out in
// `font` as a word-wrapped label lays it out, each with the width it needs.
std::vector<std::pair<QString, int>> LinesWiderThan(QString text, const QFont& font, int width) {
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    std::vector<std::pair<QString, int>> wider;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const int needs = qCeil(line.naturalTextWidth());
        if (needs > width)
            wider.emplace_back(text.mid(line.textStart(), line.textLength()), needs);
    }
    layout.endLayout();
    return wider;
}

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
        else if (auto* box = qobject_cast<const QGroupBox*>(widget))
            CheckGroupBox(box);
        else if (auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
            CheckSpinBox(spin);
        if (auto* dock = qobject_cast<const QDockWidget*>(widget))
            CheckDockTitle(dock);
        if (auto* view = qobject_cast<const QAbstractItemView*>(widget);
            view && !qobject_cast<const QHeaderView*>(widget))
            CheckCells(view);
        if (auto* area = qobject_cast<const QScrollArea*>(widget))
            CheckScrollArea(area);
        if (widget->isWindow())
            CheckOnScreen(widget);
        CheckOverlaps(widget);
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
            // A line the label cannot break (a word wider than the label,
            // with no place in it where a line may break) runs past its
            // edge and is cut.
            if (Qt::mightBeRichText(label->text()))
                return;
            const int has = label->contentsRect().width() - 2 * label->margin() - label->indent();
            for (const auto& [line, needsLine] :
                 LinesWiderThan(ShownText(label->text()), label->font(), has))
                Fault(label, line, needsLine, has);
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
        // The toolkit's file dialog shortens the folder it looks in at the
        // middle; its list holds the whole path.
        if (text.isEmpty() || (qobject_cast<const QFileDialog*>(combo->window()) &&
                               combo->objectName() == QLatin1String("lookInCombo")))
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
        // A path scrolls in its field, which shows its end: its user needs
        // to see the file's name.
        const QString seen =
            QDir::isAbsolutePath(text) ? text.mid(text.lastIndexOf(u'/') + 1) : text;
        const int needs = TextWidth(edit->fontMetrics(), seen);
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

    // Two visible siblings over each other, where one hides part of the
    // other. Left alone: what stacks or floats by design (a stack's pages,
    // the windows of a multi-document area, the parts of a compound control
    // the toolkit lays out itself) and a widget over its own frame.
    void CheckOverlaps(const QWidget* parent) {
        if (qobject_cast<const QAbstractScrollArea*>(parent) ||
            qobject_cast<const QMainWindow*>(parent) ||
            qobject_cast<const QStackedWidget*>(parent) || qobject_cast<const QComboBox*>(parent) ||
            qobject_cast<const QAbstractSpinBox*>(parent) ||
            qobject_cast<const QToolBar*>(parent) || qobject_cast<const QTabBar*>(parent) ||
            qobject_cast<const QStatusBar*>(parent) || qobject_cast<const QMenuBar*>(parent) ||
            qobject_cast<const QSplitter*>(parent) || qobject_cast<const QDockWidget*>(parent) ||
            qobject_cast<const QLineEdit*>(parent) || qobject_cast<const QMdiSubWindow*>(parent) ||
            (parent->parentWidget() &&
             qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) &&
             static_cast<const QAbstractScrollArea*>(parent->parentWidget())->viewport() ==
                 parent &&
             !qobject_cast<const QScrollArea*>(parent->parentWidget())))
            return;
        if (auto* stack = qobject_cast<const QStackedLayout*>(parent->layout()); stack)
            return;
        QList<const QWidget*> shown;
        for (const QObject* child : parent->children()) {
            auto* w = qobject_cast<const QWidget*>(child);
            if (w && !w->isWindow() && w->isVisible() && !w->geometry().isEmpty() &&
                !qobject_cast<const QRubberBand*>(w) && !qobject_cast<const QSizeGrip*>(w) &&
                !qobject_cast<const QFocusFrame*>(w))
                shown << w;
        }
        for (qsizetype i = 0; i < shown.size(); ++i) {
            for (qsizetype j = i + 1; j < shown.size(); ++j) {
                const QRect a = shown[i]->geometry();
                const QRect b = shown[j]->geometry();
                if (!a.intersects(b) || IsFrameOf(shown[i], b) || IsFrameOf(shown[j], a))
                    continue;
                faults << QStringLiteral("%1 and %2 overlap at (%3,%4 %5x%6)")
                              .arg(PathOf(shown[i]), PathOf(shown[j]))
                              .arg(a.intersected(b).x())
                              .arg(a.intersected(b).y())
                              .arg(a.intersected(b).width())
                              .arg(a.intersected(b).height());
            }
        }
    }

    // A bare frame or group box drawn around a sibling.
    static bool IsFrameOf(const QWidget* frame, const QRect& other) {
        const QLatin1String name(frame->metaObject()->className());
        return (name == QLatin1String("QFrame") || name == QLatin1String("QGroupBox")) &&
               frame->geometry().contains(other);
    }

    // A pane's or dialog's form shows whole at the size it opens at: a page
    // that needs a scroll bar to be seen hides part of itself.
    void CheckScrollArea(const QScrollArea* area) {
        const QWidget* page = area->widget();
        if (!page || !page->isVisible())
            return;
        const QSize has = area->viewport()->size();
        const QSize needs = area->widgetResizable()
                                ? page->minimumSizeHint().expandedTo(page->minimumSize())
                                : page->size();
        // A docked pane's height is the user's to set with the splitter
        // beside it, and its rows then scroll like a list's; across, and in
        // a dialog or window both ways, what scrolls is cut.
        bool docked = false;
        for (const QWidget* w = area; w && !w->isWindow(); w = w->parentWidget())
            docked = docked || qobject_cast<const QDockWidget*>(w);
        if (needs.width() > has.width() || area->horizontalScrollBar()->isVisible() ||
            (!docked && (needs.height() > has.height() || area->verticalScrollBar()->isVisible())))
            faults << QStringLiteral("%1: its page needs %2x%3 and a scroll bar, has %4x%5")
                          .arg(PathOf(area))
                          .arg(needs.width())
                          .arg(needs.height())
                          .arg(has.width())
                          .arg(has.height());
    }

    // Every cell a view shows holds its text whole (the display text in the
    // view's font, with its icon and check mark).
    void CheckCells(const QAbstractItemView* view) {
        const QAbstractItemModel* model = view->model();
        const auto* list = qobject_cast<const QListView*>(view);
        // The toolkit's own file dialog is laid out by the toolkit.
        if (!model || (list && list->viewMode() == QListView::IconMode) ||
            qobject_cast<const QFileDialog*>(view->window()))
            return;
        const QRect shown = view->viewport()->rect();
        const auto* tree = qobject_cast<const QTreeView*>(view);
        // A tree's names are read in the width its view shows: a name that
        // reaches past the view's edge is cut there, or read only by
        // scrolling across, whatever the width of its column.
        // A tree that says its long texts are read by scrolling across
        // (the "scrollsAcross" property: a catalogue of code forms) is
        // checked cell by cell as other views are.
        const bool scrollsAcross = view->property("scrollsAcross").toBool();
        const int names = !tree || scrollsAcross      ? -1
                          : tree->treePosition() >= 0 ? tree->treePosition()
                                                      : tree->header()->logicalIndex(0);
        int checked = 0;
        std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
            for (int row = 0; row < model->rowCount(parent) && checked < 5000; ++row) {
                for (int column = 0; column < model->columnCount(parent); ++column) {
                    const QModelIndex index = model->index(row, column, parent);
                    ++checked;
                    const QRect rect = view->visualRect(index);
                    if (tree && tree->isFirstColumnSpanned(row, parent) && column > 0)
                        continue;
                    if (column == names) {
                        if (rect.isValid() && rect.bottom() >= shown.top() &&
                            rect.top() <= shown.bottom()) {
                            const int left = rect.left() + tree->header()->offset();
                            CheckCell(view, index, rect,
                                      std::min(rect.width(), shown.width() - left));
                        }
                        continue;
                    }
                    if (!rect.isValid() || !rect.intersects(shown))
                        continue;
                    CheckCell(view, index, rect, rect.width());
                }
                const QModelIndex first = model->index(row, 0, parent);
                if (tree && tree->isExpanded(first))
                    walk(first);
            }
        };
        walk(view->rootIndex());
    }

    // `has` is the width the cell's text can be seen in.
    void CheckCell(const QAbstractItemView* view, const QModelIndex& index, const QRect& rect,
                   int has) {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty() || view->indexWidget(index))
            return;
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.font = view->font();
        option.fontMetrics = QFontMetrics(option.font);
        option.decorationSize = view->iconSize().isValid()
                                    ? view->iconSize()
                                    : QSize(view->style()->pixelMetric(QStyle::PM_SmallIconSize),
                                            view->style()->pixelMetric(QStyle::PM_SmallIconSize));
        option.rect = rect;
        const QAbstractItemDelegate* delegate = view->itemDelegateForIndex(index);
        int needs = delegate ? delegate->sizeHint(option, index).width() : 0;
        // A combo box's open list draws its entries as menu items, whose
        // size hint grows from the place it is given: given its text's
        // width, it is what the entry needs.
        if (delegate && delegate->inherits("QComboMenuDelegate")) {
            option.rect.setWidth(TextWidth(option.fontMetrics, text));
            needs = delegate->sizeHint(option, index).width();
        }
        // Multi-line cells wrap where the view wraps them.
        if (needs > has && !text.contains(u'\n'))
            Fault(view, text, needs, has);
    }

    void CheckGroupBox(const QGroupBox* box) {
        if (box->title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (box->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        const int needs = TextWidth(box->fontMetrics(), ShownText(box->title()));
        if (label.left() < 0 || label.right() >= box->width())
            Fault(box, ShownText(box->title()), needs, std::min(label.width(), box->width()));
    }

    void CheckSpinBox(const QAbstractSpinBox* spin) {
        const QString text = spin->text();
        const auto* edit = spin->findChild<const QLineEdit*>();
        if (text.isEmpty() || !edit)
            return;
        constexpr int kEditMargins = 2 * 2;
        const int has = edit->contentsRect().width() - kEditMargins;
        const int needs = TextWidth(edit->fontMetrics(), text);
        if (needs > has)
            Fault(spin, text, needs, has);
    }

    // A dock's own title bar: its title beside the float and close buttons.
    void CheckDockTitle(const QDockWidget* dock) {
        if (dock->titleBarWidget() || dock->windowTitle().isEmpty())
            return;
        const QStyle* style = dock->style();
        int needs = TextWidth(dock->fontMetrics(), ShownText(dock->windowTitle())) +
                    2 * style->pixelMetric(QStyle::PM_DockWidgetTitleMargin, nullptr, dock) +
                    2 * style->pixelMetric(QStyle::PM_DockWidgetFrameWidth, nullptr, dock);
        for (const QAbstractButton* button :
             dock->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (button->isVisible())
                needs += button->width();
        }
        const bool vertical = dock->features() & QDockWidget::DockWidgetVerticalTitleBar;
        const int has = vertical ? dock->height() : dock->width();
        if (needs > has)
            Fault(dock, ShownText(dock->windowTitle()), needs, has);
    }

    // A window opens whole on its screen; a dialog would on a laptop's too.
    void CheckOnScreen(const QWidget* window) {
        const QScreen* screen = window->screen();
        if (!screen || (window->windowFlags() & Qt::Popup) == Qt::Popup)
            return;
        if (qobject_cast<const QDialog*>(window) &&
            (window->width() > kLaptopInside.width() || window->height() > kLaptopInside.height()))
            faults << QStringLiteral("%1: %2x%3, larger than a laptop's screen leaves (%4x%5)")
                          .arg(PathOf(window))
                          .arg(window->width())
                          .arg(window->height())
                          .arg(kLaptopInside.width())
                          .arg(kLaptopInside.height());
        const QRect room = screen->availableGeometry();
        const QRect frame = window->frameGeometry();
        if (!room.contains(frame))
            faults << QStringLiteral("%1: at (%2,%3 %4x%5), outside the screen (%6,%7 %8x%9)")
                          .arg(PathOf(window))
                          .arg(frame.x())
                          .arg(frame.y())
                          .arg(frame.width())
                          .arg(frame.height())
                          .arg(room.x())
                          .arg(room.y())
                          .arg(room.width())
                          .arg(room.height());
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
