#include "gui/app/datafiletype.h"

#include <algorithm>

namespace gui::app {
namespace {

constexpr const char16_t* kDataFileTypeName[kDataFileTypeCount] = {
    u"prj", u"all", u"pgm", u"pst", u"pnt", u"pnm", u"pcm", u"prm", u"sft", u"hnd", u"plt"};
constexpr int kMaxExtensionChars = 256;

}  // namespace

int FindDataFileType(QStringView extension) {
    QString text = extension.left(kMaxExtensionChars).toString().toLower();
    // The names and the dotted extensions of the table differ only by the dot.
    const bool dotted = text.startsWith(u'.');
    if (dotted)
        text.remove(0, 1);
    for (int i = 0; i < kDataFileTypeCount; ++i) {
        if (text == QStringView(kDataFileTypeName[i]))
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
