#include "gui/app/nodisplaywatch.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace gui::app {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// The watch's state; one watch at a time, on the thread that makes the
// application object.
QByteArray g_text;
std::vector<HeldMessage> g_held;
QtMessageHandler g_previous = nullptr;

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(g_text.constData(), stderr);
        // The application object is half made: nothing of it may run down.
        std::_Exit(NoDisplayWatch::kExitCode);
    }
    g_held.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

NoDisplayWatch::NoDisplayWatch(const QString& text) {
    g_text = text.toUtf8();
    g_held.clear();
    g_previous = qInstallMessageHandler(Hold);
}

NoDisplayWatch::~NoDisplayWatch() {
    qInstallMessageHandler(g_previous);
    for (const HeldMessage& held : g_held) {
        const QMessageLogContext context(held.file.constData(), held.line,
                                         held.function.constData(), held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    g_held.clear();
}

}  // namespace gui::app
