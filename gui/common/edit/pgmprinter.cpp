/*
 * Prints a program page by page. The constructor sets word wrap and half-inch margins. The printer
 * calls formatPage for each page, which draws the header and the page-number footer in the system
 * fixed font and shrinks the area so the program text fits between them.
 */
#include "gui/common/edit/pgmprinter.h"

#include <QDate>
#include <QFontDatabase>
#include <QPainter>

namespace gui::common::edit {

PgmPrinter::PgmPrinter(QString header, PrinterMode mode)
    : QsciPrinter(mode), m_header(std::move(header)) {
    // Scintilla prints with word wrap or none; a word longer than the row
    // still breaks between characters.
    setWrapMode(QsciScintilla::WrapWord);
    constexpr double kHalfInchMm = 12.7;
    setPageMargins(QMarginsF(kHalfInchMm, kHalfInchMm, kHalfInchMm, kHalfInchMm),
                   QPageLayout::Millimeter);
}

void PgmPrinter::formatPage(QPainter& painter, bool drawing, QRect& area, int pageNumber) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    painter.setFont(font);
    // Header and footer each take two lines of the printer font.
    const int height = 2 * painter.fontMetrics().height();
    // Without drawing, nothing is painted, but the area still shrinks below, so every page is laid
    // out the same way.
    if (drawing) {
        painter.save();
        painter.setPen(Qt::black);
        const QRect header(area.left(), area.top(), area.width(), height);
        painter.drawText(header, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_header);
        painter.drawText(header, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                         QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
        // QRect's bottom is inclusive, hence the + 1 that puts the footer's last row on the area's
        // last row.
        const QRect footer(area.left(), area.bottom() - height + 1, area.width(), height);
        painter.drawText(footer, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine,
                         QStringLiteral("- %1 -").arg(pageNumber));
        painter.restore();
    }
    area.setTop(area.top() + height);
    area.setBottom(area.bottom() - height);
}

}  // namespace gui::common::edit
