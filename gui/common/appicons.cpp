#include "gui/common/appicons.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QPixmap>
#include <QStyle>

#include <array>

namespace gui::common {
namespace {

struct IconSource {
    int index;
    const char* themeName;  // nullptr: no standard icon fits
    const char* name;       // our own SVG
    QStyle::StandardPixmap lastResort;
};

// The entries filled today. The controller windows fill the remaining
// positions of the table with their own toolbar and pane icons.
constexpr IconSource kSources[] = {
    {icon::kConnect, nullptr, "connect", QStyle::SP_DriveNetIcon},
    {icon::kNewFile, "document-new", "file-new", QStyle::SP_FileIcon},
    {icon::kOpenFile, "document-open", "file-open", QStyle::SP_DialogOpenButton},
};

std::array<QIcon, kAppIconCount>& Table() {
    static std::array<QIcon, kAppIconCount> table;
    return table;
}

bool g_loaded = false;

QIcon StandardIcon(QStyle::StandardPixmap pixmap) {
    return QApplication::style() ? QApplication::style()->standardIcon(pixmap) : QIcon();
}

}  // namespace

void LoadAppIcons() {
    if (g_loaded)
        return;
    g_loaded = true;
    for (const IconSource& source : kSources)
        Table()[source.index] =
            ThemedIcon(source.themeName, source.name, StandardIcon(source.lastResort));
}

const QIcon& AppIcon(int index) {
    static const QIcon empty;
    if (index < 0 || index >= kAppIconCount)
        return empty;
    return Table()[index];
}

QIcon ImageIcon(const QString& path) {
    // One icon per image for the program's life: the pixmaps an icon draws
    // are cached under the icon's own key, so a fresh icon for every lamp or
    // button laid out or drawn again would fill the pixmap cache anew each
    // time.
    if (path.isEmpty())
        return {};
    static QHash<QString, QIcon> icons;
    if (const auto found = icons.constFind(path); found != icons.cend())
        return *found;
    QIcon icon(path);
    icons.insert(path, icon);
    return icon;
}

QIcon OwnIcon(const char* name) {
    static QHash<QString, QIcon> checked;
    const QString key = QLatin1String(name);
    if (const auto found = checked.constFind(key); found != checked.cend())
        return *found;
    const QString path = QStringLiteral(":/icons/%1.svg").arg(key);
    QIcon icon;
    if (QFile::exists(path)) {
        icon = ImageIcon(path);
        // Without the SVG icon engine the icon exists but draws nothing.
        if (icon.pixmap(QSize(kAppIconSizes[0], kAppIconSizes[0])).isNull())
            icon = QIcon();
    }
    checked.insert(key, icon);
    return icon;
}

QIcon ThemedIcon(const char* themeName, const char* name, const QIcon& lastResort) {
    if (themeName) {
        const QString theme = QLatin1String(themeName);
        if (QIcon::hasThemeIcon(theme))
            return QIcon::fromTheme(theme);
    }
    const QIcon own = OwnIcon(name);
    return own.isNull() ? lastResort : own;
}

QIcon ApplicationIcon() {
    const QIcon own = OwnIcon("armdeck");
    if (!own.isNull())
        return own;
    return QIcon::fromTheme(QStringLiteral("applications-engineering"),
                            StandardIcon(QStyle::SP_ComputerIcon));
}

}  // namespace gui::common
