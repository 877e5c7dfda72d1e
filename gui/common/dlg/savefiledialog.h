#pragma once

// The save dialog: Qt's own (never the desktop's chooser, whose question
// about an existing file would miss an extension added afterwards), which
// puts the extension of the selected filter on the name typed before it
// asks whether to replace that file.

#include "gui/common/uiservices.h"

#include <QFileDialog>
#include <QStringList>

namespace gui::common::dlg {

// What the dialog adds to `path` (".prj", or nothing) when the filter
// `selected` of its `filters` is chosen. A filter names an extension by its
// one pattern ("Project File(*.prj)", "*.txt"); one of all files ("*",
// "*.*") or of several patterns names none.
QString MissingExtension(const QString& path, const QStringList& filters, const QString& selected,
                         UiServices::Extension rule);

// Without Q_OBJECT: it adds no signal, slot or property, and stays a
// QFileDialog by its class name.
class SaveFileDialog : public QFileDialog {
public:
    SaveFileDialog(QWidget* parent, const QString& caption, const QString& dir,
                   const QString& filter, UiServices::Extension extension);

    void accept() override;

private:
    UiServices::Extension m_extension;
};

}  // namespace gui::common::dlg
