#pragma once

// The filters of the save dialogs for controller data files. A filter is
// written as entries "Label(*.ext)|*.ext|" followed by one more "|"; the
// dialogs take it through ToDialogFilter. The first entry is the one the
// dialog starts with: its extension goes on a name typed without it.

#include <QString>

namespace gui::common::frame {

struct DataFileFilter {
    QString filter;  // empty: nothing may be saved
};

// File Export: an online window offers every kind; an offline one the kinds
// its file's kind may be written as (`extension` with its dot, or empty).
DataFileFilter ExportFilter(bool online, const QString& extension);
// The All File entry alone.
DataFileFilter AllDataFilter();
// The first save of a new data file of this extension (with its dot).
DataFileFilter SaveAsFilter(const QString& extension);
// "Label(*.ext);;Label(*.ext)" for the file dialogs.
QString ToDialogFilter(const QString& filter);

}  // namespace gui::common::frame
