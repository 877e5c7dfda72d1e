#include "gui/common/edit/qvnpgmeditctrl.h"

// Display rows and drawing: a line longer than the row continues on the
// next row, the columns beyond the limit are shaded behind a dotted guide.

#include "gui/common/edit/pgmeditlexer.h"

#include <QPainter>
#include <QScrollBar>

namespace gui::common::edit {
namespace {

const QColor kShadingColor(255, 221, 221);
const QColor kGuideColor(255, 0, 0);

}  // namespace

// ---- display rows ----

int CQvnPgmEditCtrl::OffsetOfDisplayRow(int rows) const {
    if (rows <= 0) {
        return rows == 0 ? 0 : -1;
    }
    // The component wraps lines while idle: every line first.
    SendScintilla(SCI_ENSUREVISIBLE, std::max(0, lines() - 1));
    const int line = int(SendScintilla(SCI_DOCLINEFROMVISIBLE, rows));
    const int row = rows - int(SendScintilla(SCI_VISIBLEFROMDOCLINE, line));
    if (line >= lines() || row >= int(SendScintilla(SCI_WRAPCOUNT, line))) {
        return -1;
    }
    // The first position of the line whose row is `row`: rows grow with the
    // position, so halve the line's range.
    const int rowHeight = std::max(1, LineHeightPixels());
    const int top =
        int(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, SendScintilla(SCI_POSITIONFROMLINE, line)));
    const auto rowOf = [&](int position) {
        return (int(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, position)) - top) / rowHeight;
    };
    int low = int(SendScintilla(SCI_POSITIONFROMLINE, line));
    int high = int(SendScintilla(SCI_GETLINEENDPOSITION, line));
    while (low < high) {
        // The start of the character that holds the middle byte.
        const int at = int(SendScintilla(SCI_POSITIONBEFORE, low + (high - low) / 2 + 1));
        if (rowOf(at) < row) {
            low = int(SendScintilla(SCI_POSITIONAFTER, at));
        } else {
            high = at;
        }
    }
    return PositionToOffset(low);
}

int CQvnPgmEditCtrl::DisplayRowOfOffset(int offset) const {
    SendScintilla(SCI_ENSUREVISIBLE, std::max(0, lines() - 1));
    const int position = OffsetToPosition(offset);
    const int line = int(SendScintilla(SCI_LINEFROMPOSITION, position));
    const int rowHeight = std::max(1, LineHeightPixels());
    const int top =
        int(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, SendScintilla(SCI_POSITIONFROMLINE, line)));
    const int y = int(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, position));
    return int(SendScintilla(SCI_VISIBLEFROMDOCLINE, line)) + (y - top) / rowHeight;
}

// ---- drawing ----

int CQvnPgmEditCtrl::TextAreaLeft() const {
    int left = int(SendScintilla(SCI_GETMARGINLEFT));
    for (int margin = 0; margin < 5; ++margin) {
        left += int(SendScintilla(SCI_GETMARGINWIDTHN, margin));
    }
    return left;
}

int CQvnPgmEditCtrl::LineHeightPixels() const {
    return int(SendScintilla(SCI_TEXTHEIGHT, 0));
}

void CQvnPgmEditCtrl::paintEvent(QPaintEvent* event) {
    QsciScintilla::paintEvent(event);
    {
        QPainter ends(viewport());
        PaintLineEnds(ends);
    }
    // The columns beyond the limit are shaded; multiplying keeps the text.
    const int charWidth = int(SendScintilla(SCI_TEXTWIDTH, STYLE_DEFAULT, "X"));
    const int left = TextAreaLeft();
    const int limitX =
        left + (m_columnLimit - 1) * charWidth - int(SendScintilla(SCI_GETXOFFSET)) + 2;
    const int x = std::max(left, limitX);
    if (x >= viewport()->width()) {
        return;
    }
    QPainter painter(viewport());
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(QRect(x, 0, viewport()->width() - x, viewport()->height()), kShadingColor);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The guide stands only where it marks the limit, and with line numbers.
    if (limitX > left && marginWidth(kLineNumberMargin) > 0) {
        PaintColumnGuide(painter, limitX);
    }
}

void CQvnPgmEditCtrl::PaintLineEnds(QPainter& painter) {
    const int height = LineHeightPixels();
    const int width = int(SendScintilla(SCI_TEXTWIDTH, STYLE_CONTROLCHAR, " "));
    // The caret stands on the end's first pixel.
    const int caret = std::max(1, int(SendScintilla(SCI_GETCARETWIDTH)));
    const int first = int(SendScintilla(SCI_DOCLINEFROMVISIBLE, firstVisibleLine()));
    const int last =
        std::min(lines() - 1,
                 int(SendScintilla(SCI_DOCLINEFROMVISIBLE,
                                   firstVisibleLine() + int(SendScintilla(SCI_LINESONSCREEN)))));
    const long selectionStart = SendScintilla(SCI_GETSELECTIONSTART);
    const long selectionEnd = SendScintilla(SCI_GETSELECTIONEND);
    const QColor paper = m_lexer->defaultPaper();
    for (int line = first; line <= last; ++line) {
        const long end = SendScintilla(SCI_GETLINEENDPOSITION, line);
        const int x = int(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, end));
        const int y = int(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, end));
        QColor background = paper;
        const unsigned markers = markersAtLine(line);
        if (end >= selectionStart && end < selectionEnd) {
            background = palette().color(QPalette::Highlight);
        } else if (markers & (1u << kMarkerExecutionError)) {
            background = kExecutionErrorColor;
        } else if (markers & (1u << kMarkerExecution)) {
            background = kExecutionColor;
        }
        painter.fillRect(QRect(x + caret, y, width - caret, height), background);
    }
}

void CQvnPgmEditCtrl::PaintColumnGuide(QPainter& painter, int x) {
    // Every other pixel down the column; the dots keep their place on the
    // text while it scrolls.
    const int scrolled = firstVisibleLine() * LineHeightPixels();
    QImage dots(1, 2, QImage::Format_ARGB32);
    dots.fill(Qt::transparent);
    dots.setPixelColor(0, 0, kGuideColor);
    QBrush brush(dots);
    brush.setTransform(QTransform::fromTranslate(0, -(scrolled % 2)));
    painter.fillRect(QRect(x, 0, 1, viewport()->height()), brush);
}

void CQvnPgmEditCtrl::resizeEvent(QResizeEvent* event) {
    QsciScintilla::resizeEvent(event);
    UpdateRowWidth();
}

void CQvnPgmEditCtrl::UpdateRowWidth() {
    // The component's character wrap ends a row one character before the
    // first character that no longer fits: a text area of kRowColumns + 1
    // and a half characters holds rows of kRowColumns. It wraps only a line
    // wider than the area; the line end, shown one blank wide (and painted
    // over), makes a line of kRowColumns + 1 characters that wide, while a
    // line of kRowColumns with its end still fits. The program's last line
    // ends in the editor's own line break (see setText).
    const QByteArray row(kRowColumns + 1, 'X');
    const int wide = int(SendScintilla(SCI_TEXTWIDTH, 0UL, row.constData()));
    const int oneShorter =
        int(SendScintilla(SCI_TEXTWIDTH, 0UL, row.left(kRowColumns).constData()));
    const int character = std::max(1, wide - oneShorter);
    m_rowWidth = oneShorter;
    const int area = wide + character / 2;
    const int visible = viewport()->width() - TextAreaLeft();
    SendScintilla(SCI_SETMARGINRIGHT, 0UL, long(visible - area));
    UpdateHorizontalRange();
}

void CQvnPgmEditCtrl::UpdateHorizontalRange() {
    if (m_settingRange) {
        return;
    }
    m_settingRange = true;
    QScrollBar* bar = horizontalScrollBar();
    const int visible = std::max(1, viewport()->width() - TextAreaLeft());
    // The caret after a row's last character stays reachable.
    const int charWidth = int(SendScintilla(SCI_TEXTWIDTH, STYLE_DEFAULT, "X"));
    const int maximum = std::max(0, m_rowWidth + 2 * charWidth - visible);
    // Shown outright while a row is wider than the window: left to the
    // scroll area it went away whenever the component reset the range.
    setHorizontalScrollBarPolicy(maximum > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    bar->setRange(0, maximum);
    bar->setPageStep(visible);
    bar->setSingleStep(std::max(1, charWidth));
    if (int(SendScintilla(SCI_GETXOFFSET)) > maximum) {
        SendScintilla(SCI_SETXOFFSET, maximum);
    }
    m_settingRange = false;
}

void CQvnPgmEditCtrl::FollowCaretSideways() {
    const int position = int(SendScintilla(SCI_GETCURRENTPOS));
    const int x = int(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, position));
    const int left = TextAreaLeft();
    const int right = viewport()->width();
    const int charWidth = int(SendScintilla(SCI_TEXTWIDTH, STYLE_DEFAULT, "X"));
    const int offset = int(SendScintilla(SCI_GETXOFFSET));
    int wanted = offset;
    if (x < left) {
        wanted = offset - (left - x) - 4 * charWidth;
    } else if (x + charWidth > right) {
        wanted = offset + (x + charWidth - right) + 4 * charWidth;
    }
    wanted = std::clamp(wanted, 0, horizontalScrollBar()->maximum());
    if (wanted != offset) {
        SendScintilla(SCI_SETXOFFSET, wanted);
    }
}

}  // namespace gui::common::edit
