/*
 * Lays out a CCustomGridCtrl on a paged device and paints it. MakeLayout picks a scale from screen
 * pixels to device pixels, measures the page in screen pixels and splits the rows into pages with
 * PageBreaks. PageCount and Print both build the same layout, so their page counts agree. Print
 * scales the painter for each page and calls PrintPage, which draws the header, the footer and the
 * column header, then each row through PrintRow. Texts, colours and check states all come from the
 * grid.
 */
#include "gui/common/grid/gridprinter.h"

#include "gui/common/grid/customgridctrl.h"

#include <QDate>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <numeric>

namespace gui::common::grid {

namespace {

constexpr double kScreenDpi = 96.0;
constexpr int kCellMargin = 3;

}  // namespace

std::vector<std::pair<int, int>> PageBreaks(int rowCount, int rowHeight, int bodyHeight) {
    std::vector<std::pair<int, int>> pages;
    // At least one row goes on each page, even when the body is shorter than a row or rowHeight is
    // 0. Example: body 500 and rowHeight 20 give 25 rows a page, so 60 rows break into (0,24),
    // (25,49) and (50,59).
    const int perPage = std::max(1, rowHeight > 0 ? bodyHeight / rowHeight : 1);
    for (int first = 0; first < rowCount; first += perPage)
        pages.emplace_back(first, std::min(first + perPage, rowCount) - 1);
    return pages;
}

// A row header width of 0 or less falls back to 30 screen pixels.
GridPrinter::GridPrinter(const CCustomGridCtrl& grid, const QFont& font,
                         std::vector<int> columnWidths, int rowHeaderWidth, int rowHeight)
    : m_grid(grid),
      m_font(font),
      m_columnWidths(std::move(columnWidths)),
      m_rowHeaderWidth(rowHeaderWidth > 0 ? rowHeaderWidth : 30),
      m_rowHeight(rowHeight) {
    // The font in screen pixels: the painter's scale takes it to the paper.
    m_font.setPixelSize(std::max(1, QFontMetrics(font).height() - 4));
}

GridPrinter::Layout GridPrinter::MakeLayout(QPagedPaintDevice& device) const {
    Layout layout;
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // Device pixels per screen pixel: a logical DPI of 600 gives 6.25.
    const double deviceScale = device.logicalDpiX() / kScreenDpi;
    const int tableWidth =
        m_rowHeaderWidth + std::accumulate(m_columnWidths.begin(), m_columnWidths.end(), 0);
    layout.scale = deviceScale;
    // Shrinks the table to fill the page width exactly. Example: a 800 px table at 6.25 needs 5000
    // device px; on a 4000 px page the scale becomes 4000 / 800 = 5.
    if (tableWidth * deviceScale > page.width())
        layout.scale = page.width() / static_cast<double>(tableWidth);
    // The page is measured in screen pixels, so the drawing code can use the grid's own sizes
    // under the painter's scale.
    layout.pageWidth = static_cast<int>(page.width() / layout.scale);
    layout.pageHeight = static_cast<int>(page.height() / layout.scale);
    const QFontMetrics metrics(m_font);
    layout.headerBand = metrics.height() * 3 / 2;
    layout.footerBand = metrics.height();
    // The column header row is subtracted because it is repeated on every page.
    const int body = layout.pageHeight - layout.headerBand - layout.footerBand - m_rowHeight;
    layout.pages = PageBreaks(m_grid.rowCount(), m_rowHeight, body);
    return layout;
}

int GridPrinter::PageCount(QPagedPaintDevice& device) const {
    return static_cast<int>(MakeLayout(device).pages.size());
}

bool GridPrinter::Print(QPagedPaintDevice& device) const {
    const Layout layout = MakeLayout(device);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (std::size_t page = 0; page < layout.pages.size(); ++page) {
        // The device already starts on a page, so newPage runs only before the second and later
        // pages.
        if (page > 0)
            device.newPage();
        // save and restore keep each page's scale from compounding on the one before.
        painter.save();
        painter.scale(layout.scale, layout.scale);
        painter.setFont(m_font);
        PrintPage(painter, layout, static_cast<int>(page));
        painter.restore();
    }
    // A failure reported by the painter is returned as false.
    return painter.end();
}

void GridPrinter::PrintPage(QPainter& painter, const Layout& layout, int page) const {
    const int width = layout.pageWidth;
    const QRect header(0, 0, width, layout.headerBand);
    painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     m_grid.PrintTitle());
    painter.drawText(header, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                     QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    const QRect footer(0, layout.pageHeight - layout.footerBand, width, layout.footerBand);
    painter.drawText(footer, Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("- %1 -").arg(page + 1));

    // Column header.
    int y = layout.headerBand;
    int x = m_rowHeaderWidth;
    painter.drawRect(0, y, m_rowHeaderWidth, m_rowHeight);
    for (int column = 0; column < static_cast<int>(m_columnWidths.size()); ++column) {
        const int w = m_columnWidths[column];
        // A hidden column (width 0) is skipped and does not advance x.
        if (w <= 0)
            continue;
        const QRect cell(x, y, w, m_rowHeight);
        painter.drawRect(cell);
        painter.drawText(cell.adjusted(kCellMargin, 0, -kCellMargin, 0), Qt::AlignCenter,
                         m_grid.ColumnName(column));
        x += w;
    }
    y += m_rowHeight;
    // Page indexes start at 0, while the footer shows page + 1.
    const auto [first, last] = layout.pages[page];
    for (int row = first; row <= last; ++row, y += m_rowHeight)
        PrintRow(painter, row, y);
}

void GridPrinter::PrintRow(QPainter& painter, int row, int y) const {
    const QRect label(0, y, m_rowHeaderWidth, m_rowHeight);
    painter.drawRect(label);
    // The label gets three times the cell margin on each side.
    painter.drawText(label.adjusted(3 * kCellMargin, 0, -3 * kCellMargin, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     m_grid.GetRowHeaderText(row));
    int x = m_rowHeaderWidth;
    for (int column = 0; column < static_cast<int>(m_columnWidths.size()); ++column) {
        const int w = m_columnWidths[column];
        if (w <= 0)
            continue;
        const QRect cell(x, y, w, m_rowHeight);
        const QModelIndex index = m_grid.index(row, column);
        const QVariant background = index.data(Qt::BackgroundRole);
        // The cell is filled only when the model gives a valid colour for it.
        if (background.canConvert<QColor>() && background.value<QColor>().isValid())
            painter.fillRect(cell, background.value<QColor>());
        painter.drawRect(cell);
        const QString text = m_grid.GetCellText(row, column);
        if (m_grid.CellKindOf(row, column) == CellKind::kCheck) {
            const int side = m_rowHeight - 2 * kCellMargin;
            const QRect box(cell.center().x() - side / 2, cell.center().y() - side / 2, side, side);
            painter.drawRect(box);
            const QStringList texts = m_grid.CheckTexts(row, column);
            // A cell counts as checked when its text equals the first check text, and the tick is
            // drawn as two lines inside the box.
            if (!texts.isEmpty() && text == texts[0]) {
                painter.drawLine(box.left() + 2, box.center().y(), box.center().x(),
                                 box.bottom() - 2);
                painter.drawLine(box.center().x(), box.bottom() - 2, box.right() - 2,
                                 box.top() + 2);
            }
        } else {
            painter.drawText(cell.adjusted(kCellMargin, 0, -kCellMargin, 0),
                             m_grid.ColumnAlignment(column) | Qt::AlignVCenter | Qt::TextSingleLine,
                             text);
        }
        x += w;
    }
}

}  // namespace gui::common::grid
