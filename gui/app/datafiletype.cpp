#include "gui/app/datafiletype.h"

#include "core/conn/datafilekind.h"

#include <algorithm>

namespace gui::app {
namespace {

// Index 0 is the project file; the others are these data files.
constexpr int kDataFileTypeKinds[kDataFileTypeCount - 1] = {
    core::kDataFileAll, core::kDataFilePgm, core::kDataFilePst, core::kDataFilePnt,
    core::kDataFilePnm, core::kDataFilePcm, core::kDataFilePrm, core::kDataFileSft,
    core::kDataFileHnd, core::kDataFilePlt};
constexpr int kMaxExtensionChars = 256;

}  // namespace

int FindDataFileType(QStringView extension) {
    QString text = extension.left(kMaxExtensionChars).toString().toLower();
    // The names and the dotted extensions of the table differ only by the dot.
    const bool dotted = text.startsWith(u'.');
    if (dotted)
        text.remove(0, 1);
    if (text == u"prj")
        return kProjectFileType;
    for (int i = 1; i < kDataFileTypeCount; ++i) {
        if (u'.' + text == core::DataFileExtension(kDataFileTypeKinds[i - 1]))
            return i;
    }
    return -1;
}

void AddRecentProject(std::deque<QString>& recent, const QString& path, int maxEntries) {
    recent.erase(std::remove(recent.begin(), recent.end(), path), recent.end());
    recent.push_front(path);
    while (int(recent.size()) > maxEntries)
        recent.pop_back();
}

}  // namespace gui::app
