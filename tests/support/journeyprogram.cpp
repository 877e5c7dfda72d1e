/*
 * Drives a program window the way a user does and reads back what it shows. OpenMain calls
 * OpenControllerAndProgram, which calls OpenProgram: the fake's read reply is scripted, the
 * program is double-clicked in the window tree, and the new MDI window is resolved into its frame
 * and editor by ProgramWindowOf. ClickProgramButton then works on that frame's tool bars.
 * ExpectProgramWrite must be scripted before a write starts, and ProgramWritten cuts that write
 * out of the fake's received lines afterwards. PreviewPages repaints each print preview page onto
 * a recording device to collect the texts it draws.
 */
#include "tests/support/journeyprogram.h"

#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/view/pgmeditview.h"
#include "tests/support/journeylayout.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QStyleOptionGraphicsItem>
#include <QToolBar>

#include <algorithm>

namespace testsupport::program {
namespace {

// A paint engine that keeps the texts drawn on it, where they are drawn.
class TextRecorder : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating any of them on this engine, so text
    // reaches drawTextItem instead of arriving as paths.
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}

    // There is nothing to open or flush, so painting always proceeds.
    bool begin(QPaintDevice* /*device*/) override { return true; }
    bool end() override { return true; }
    // Only the transform is kept, because it is the only state the recorded positions and heights
    // need.
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }
    // Pixmaps, paths and polygons are drawn into nothing; only text is recorded.
    void drawPixmap(const QRectF& /*r*/, const QPixmap& /*pm*/, const QRectF& /*sr*/) override {}
    void drawPath(const QPainterPath& /*path*/) override {}
    void drawPolygon(const QPointF* /*points*/, int /*count*/, PolygonDrawMode /*mode*/) override {}
    // The baseline point is mapped through the current transform into device units, and the font
    // height is ascent plus descent scaled by the vertical scale m22. For example, ascent 8,
    // descent 2 and m22 0.5 give a height of 5.
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        texts.append({m_transform.map(at), item.text(),
                      (item.ascent() + item.descent()) * m_transform.m22()});
    }
    Type type() const override { return QPaintEngine::User; }

    // Public so that TextRecording::Texts can hand it out.
    QList<PrintedText> texts;

private:
    // This is identity until the first DirtyTransform update arrives.
    QTransform m_transform;
};

class TextRecording : public QPaintDevice {
public:
    // paintEngine() is const but returns a non-const engine, which is why m_engine is mutable.
    QPaintEngine* paintEngine() const override { return &m_engine; }
    QList<PrintedText>& Texts() { return m_engine.texts; }

protected:
    // The sizes agree with each other. At 254 dpi there are 10 units per millimetre, so 100000
    // units match 10000 mm. The large page keeps anything a preview page draws inside the device.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
            case PdmHeight:
                return 100000;
            case PdmWidthMM:
            case PdmHeightMM:
                return 10000;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 254;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return INT_MAX;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
        }
        // Any metric not listed above reads as 0.
        return 0;
    }

private:
    mutable TextRecorder m_engine;
};

// The preview's pages, top to bottom as its view lays them out.
QList<QGraphicsItem*> PageItems(QPrintPreviewWidget* preview) {
    // Without a preview, a view or a scene, the result is an empty list.
    auto* view = preview ? preview->findChild<QGraphicsView*>() : nullptr;
    if (!view || !view->scene())
        return {};
    QList<QGraphicsItem*> pages;
    // Only items with no parent are taken as pages.
    for (QGraphicsItem* item : view->scene()->items()) {
        if (!item->parentItem())
            pages.append(item);
    }
    // The scene lists its items in stacking order, not layout order, so the pages are sorted by
    // their vertical scene position.
    std::sort(pages.begin(), pages.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
        return a->scenePos().y() < b->scenePos().y();
    });
    return pages;
}

}  // namespace

// Each page is painted on its own fresh recording. The outer list follows PageItems' top-to-bottom
// order and is empty when the preview has no view.
QList<QList<PrintedText>> PreviewPages(QPrintPreviewWidget* preview) {
    QList<QList<PrintedText>> pages;
    for (QGraphicsItem* page : PageItems(preview)) {
        // The page drawn again, as the view draws it, on a recording.
        TextRecording recording;
        QPainter painter(&recording);
        QStyleOptionGraphicsItem option;
        // Exposing the whole bounding rect makes the page paint all of itself.
        option.exposedRect = page->boundingRect();
        // No widget is passed, because the page is painted outside any view.
        page->paint(&painter, &option, nullptr);
        painter.end();
        // The texts are copied out, since the recording that holds them is destroyed at the end of
        // the loop body.
        pages.append(recording.Texts());
    }
    return pages;
}

// The result is 1-based: with three pages and the viewport's centre inside the second, it is 2. It
// is 0 without a view, or when the centre falls between or outside the pages.
int PageInView(QPrintPreviewWidget* preview) {
    auto* view = preview ? preview->findChild<QGraphicsView*>() : nullptr;
    if (!view)
        return 0;
    const QPointF middle = view->mapToScene(view->viewport()->rect().center());
    const QList<QGraphicsItem*> pages = PageItems(preview);
    for (int page = 0; page < pages.size(); ++page) {
        if (pages[page]->sceneBoundingRect().contains(middle))
            return page + 1;
    }
    return 0;
}

void ExpectProgramWindowPolling(FakeController& fake) {
    operation::ExpectWindowPolling(fake);
    // Added on top of the window polling, TASKS repeats with no task listed.
    fake.Expect({.expect = "@?TASKS", .reply = "OK\r", .repeat = true});
}

ProgramWindow ProgramWindowOf(gui::common::frame::CTargetFrame* window, QMdiSubWindow* sub) {
    ProgramWindow program;
    program.window = window;
    // frame stays null when sub is not a program edit frame, and edit stays null unless the
    // frame's active view is a CPgmEditView.
    program.frame = qobject_cast<gui::common::frame::CTargetPgmEditFrame*>(sub);
    auto* view = program.frame
                     ? dynamic_cast<gui::common::view::CPgmEditView*>(program.frame->ActiveView())
                     : nullptr;
    program.edit = view ? view->GetEditCtrl() : nullptr;
    return program;
}

ProgramWindow OpenProgram(Journey& journey, FakeController& fake, const QString& name,
                          const QByteArray& lines) {
    // A missing controller window, tree or data window area gives an empty ProgramWindow.
    auto* window = qobject_cast<gui::common::frame::CTargetFrame*>(
        journey.ControllerWindow(QStringLiteral("Line1")));
    auto* tree = window ? Find<QAbstractItemView>(window, "WindowTreeCtrl") : nullptr;
    auto* area = window ? Find<QMdiArea>(window, "DataWindows") : nullptr;
    if (!tree || !area)
        return {};
    // This snapshot lets the wait below recognise the window the double-click opens.
    const QList<QMdiSubWindow*> open = area->subWindowList();
    // This is scripted before the double-click that triggers the read. With name MAIN and lines
    // "A\rB", the reply is "NAME=MAIN\rA\rB\rEND\r".
    fake.Expect("@!READ <" + name.toLatin1() + ">",
                "NAME=" + name.toLatin1() + "\r" + lines + "\rEND\r");
    Activate(window);
    DoubleClick(tree, FindItem(tree, name));
    QMdiSubWindow* sub = nullptr;
    // The last sub window not in the snapshot is kept. If none appears before the wait ends, the
    // result is empty.
    if (!WaitUntil([&] {
            for (QMdiSubWindow* each : area->subWindowList()) {
                if (!open.contains(each))
                    sub = each;
            }
            return sub != nullptr;
        }))
        return {};
    const ProgramWindow program = ProgramWindowOf(window, sub);
    WaitUntil([&] { return LayoutFaults(program.frame).isEmpty(); });
    // Faults that outlast the wait are recorded as a test failure, but the program window is still
    // returned.
    EXPECT_EQ(LayoutFaults(program.frame).join(u'\n').toStdString(), "");
    return program;
}

ProgramWindow OpenControllerAndProgram(Journey& journey, FakeController& fake, const QString& name,
                                       const QByteArray& lines) {
    if (!journey.OpenController(QStringLiteral("Line1")))
        return {};
    return OpenProgram(journey, fake, name, lines);
}

ProgramWindow OpenMain(Journey& journey, FakeController& fake, const QByteArray& lines) {
    return OpenControllerAndProgram(journey, fake, QStringLiteral("MAIN"), lines);
}

// program.frame must not be null. The first action whose data equals id decides the result: false
// when it has no button or the button never becomes enabled.
bool ClickProgramButton(const ProgramWindow& program, int id) {
    for (QToolBar* bar : program.frame->findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (action->data().toInt() != id)
                continue;
            QWidget* button = bar->widgetForAction(action);
            if (!button || !WaitUntil([&] { return button->isEnabled(); }))
                return false;
            return Click(button);
        }
    }
    ADD_FAILURE() << "no button " << id;
    return false;
}

void ExpectProgramWrite(FakeController& fake, const QByteArray& name, int number,
                        const QList<QByteArray>& written, const QByteArray& directory) {
    // The expectations follow the order in which the write sends its lines.
    fake.Expect("@WRITE PGM", "READY\r");
    fake.Expect("NAME=" + name, "");
    fake.Expect("PGN=" + QByteArray::number(number), "");
    for (const QByteArray& line : written)
        fake.Expect(line, "");
    // The empty line that closes the program is the one line that gets OK.
    fake.Expect({.expect = "", .reply = "OK\r"});
    fake.Expect("@!READ DIR", directory + "\rEND\r");
    fake.Expect("@BREAK <" + name + ">(0),0", "OK\r");
}

// The result starts at the first "@WRITE PGM" at or after `from` and ends at the first empty line
// after it, both included; without an empty line, it runs to the end. For example, [x, "@WRITE
// PGM", "NAME=A", "PGN=1", "L", ""] gives the last five lines.
QList<QByteArray> ProgramWritten(const FakeController& fake, qsizetype from) {
    const QList<QByteArray> lines = fake.lines();
    const qsizetype start = lines.indexOf("@WRITE PGM", from);
    if (start < 0)
        return {};
    const qsizetype end = lines.indexOf("", start);
    return lines.mid(start, end < 0 ? -1 : end - start + 1);
}

}  // namespace testsupport::program
