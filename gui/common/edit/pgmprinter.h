#pragma once

// The printer of a program: each page gets a header (the controller, the
// program and today's date) and a centred page number at the bottom, half an
// inch of margin, line numbers, and long lines continued on the next row.

#include <Qsci/qsciprinter.h>

namespace gui::common::edit {

class PgmPrinter : public QsciPrinter {
public:
    explicit PgmPrinter(QString header, PrinterMode mode = ScreenResolution);

    void formatPage(QPainter& painter, bool drawing, QRect& area, int pageNumber) override;

    const QString& Header() const { return m_header; }

private:
    QString m_header;
};

}  // namespace gui::common::edit
