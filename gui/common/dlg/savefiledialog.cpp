#include "gui/common/dlg/savefiledialog.h"

#include <QCompleter>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>

namespace gui::common::dlg {

namespace {

// The patterns of a filter: those in its parentheses after a label, else
// the filter itself, separated by spaces.
QStringList Patterns(const QString& filter) {
    static const QRegularExpression labelled(QStringLiteral("^.*\\(([^()]*)\\)$"));
    const QRegularExpressionMatch match = labelled.match(filter.trimmed());
    const QString patterns = match.hasMatch() ? match.captured(1) : filter;
    return patterns.split(u' ', Qt::SkipEmptyParts);
}

// "prj" of "Project File(*.prj)"; empty when the filter names none.
QString FilterExtension(const QString& filter) {
    const QStringList patterns = Patterns(filter);
    if (patterns.size() != 1 || !patterns.front().startsWith(QLatin1String("*.")))
        return {};
    const QString extension = patterns.front().mid(2);
    static const QRegularExpression wildcard(QStringLiteral("[*?\\[\\]]"));
    if (extension.isEmpty() || extension.contains(wildcard))
        return {};
    return extension;
}

}  // namespace

QString MissingExtension(const QString& path, const QStringList& filters, const QString& selected,
                         UiServices::Extension rule) {
    const QString extension = FilterExtension(selected);
    if (extension.isEmpty())
        return {};
    const QString dotted = u'.' + extension;
    if (rule == UiServices::Extension::kUnlessPathHolds)
        return path.contains(dotted) ? QString() : dotted;
    // A name that already ends in a kind the dialog offers is that kind's.
    for (const QString& filter : filters + QStringList{selected}) {
        const QString offered = FilterExtension(filter);
        if (!offered.isEmpty() && path.endsWith(u'.' + offered, Qt::CaseInsensitive))
            return {};
    }
    return dotted;
}

SaveFileDialog::SaveFileDialog(QWidget* parent, const QString& caption, const QString& dir,
                               const QString& filter, UiServices::Extension extension)
    : QFileDialog(parent, caption, dir, filter), m_extension(extension) {
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setOption(QFileDialog::DontUseNativeDialog);
}

void SaveFileDialog::accept() {
    // QFileDialog::accept() takes the name from its name field ("fileNameEdit"
    // in Qt's own form) and asks about that file; the extension goes there
    // first, where the user sees it too. Quotes in the field name several
    // files, which a save does not take.
    const QPointer<QLineEdit> field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QFileInfo chosen(selectedFiles().value(0));
    if (field && !field->text().isEmpty() && !field->text().contains(u'"') &&
        !chosen.fileName().isEmpty() && !chosen.isDir()) {
        const QString missing =
            MissingExtension(chosen.filePath(), nameFilters(), selectedNameFilter(), m_extension);
        if (!missing.isEmpty())
            field->setText(field->text() + missing);
    }
    // The new name has the folder listed again, and the listing that comes
    // in would open the name's completion list over the question, where it
    // takes the user's first click: the field completes nothing meanwhile.
    const QPointer<QCompleter> completer = field ? field->completer() : nullptr;
    if (completer)
        field->setCompleter(nullptr);
    QFileDialog::accept();
    if (field && completer)
        field->setCompleter(completer);
}

}  // namespace gui::common::dlg
