#pragma once

// Prints a grid: on every page a header band with the grid's print title at
// the left and today's date ("yyyy/MM/dd") at the right, the column header,
// the rows with their labels and cell colours, and "- n -" centred at the
// bottom. The table is laid out in screen pixels and scaled to the printer;
// a table wider than the page is shrunk to fit.

#include <QFont>

#include <utility>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace gui::common::grid {

class CCustomGridCtrl;

// The first and last row of each page when `rowCount` rows of `rowHeight`
// share pages whose list area is `bodyHeight` high (at least one row a
// page; no page for no row).
std::vector<std::pair<int, int>> PageBreaks(int rowCount, int rowHeight, int bodyHeight);

class GridPrinter {
public:
    // `columnWidths` in screen pixels, 0 for a hidden column.
    GridPrinter(const CCustomGridCtrl& grid, const QFont& font, std::vector<int> columnWidths,
                int rowHeaderWidth, int rowHeight);

    int PageCount(QPagedPaintDevice& device) const;
    // Prints every page; false when the device cannot be painted on.
    bool Print(QPagedPaintDevice& device) const;

private:
    struct Layout {
        double scale = 1;
        int pageWidth = 0;  // in screen pixels
        int pageHeight = 0;
        int headerBand = 0;
        int footerBand = 0;
        std::vector<std::pair<int, int>> pages;
    };
    Layout MakeLayout(QPagedPaintDevice& device) const;
    void PrintPage(QPainter& painter, const Layout& layout, int page) const;
    void PrintRow(QPainter& painter, int row, int y) const;

    const CCustomGridCtrl& m_grid;
    QFont m_font;
    std::vector<int> m_columnWidths;
    int m_rowHeaderWidth;
    int m_rowHeight;
};

}  // namespace gui::common::grid
