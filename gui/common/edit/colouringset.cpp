/*
 * Reads a colouring set from XML into delimiters, keyword groups and colour blocks, and tells
 * which group holds a word. Parse walks SETTINGS with nested start-element loops and skips any
 * element it does not know, so unknown tags are ignored; only malformed XML or a wrong root
 * empties the set. Load reads the embedded resource of an id and hands it to Parse.
 */
#include "gui/common/edit/colouringset.h"

#include <QFile>
#include <QXmlStreamReader>

namespace gui::common::edit {
namespace {

// A quoted value is a colour name; otherwise it must be exactly six hex digits, "FF8000" giving
// red 255, green 128, blue 0. Anything else gives an invalid colour.
QColor ParseColor(QString text) {
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"')) {
        return QColor(text.mid(1, text.size() - 2));  // a colour name
    }
    bool ok = false;
    const uint rgb = text.toUInt(&ok, 16);
    return ok && text.size() == 6 ? QColor::fromRgb(QRgb(rgb)) : QColor();
}

}  // namespace

// Scans left to right, and each escape consumes its whole length: "a\tb" becomes a, tab, b, and
// "xLTy" becomes "x<y". The advance inside the branch plus the loop's ++i skips the rest of the
// group.
QString DecodeSetString(QString text) {
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"')) {
        text = text.mid(1, text.size() - 2);
    }
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        const QStringView rest = QStringView(text).mid(i);
        if (rest.startsWith(u"\\t")) {
            out += u'\t';
            ++i;
        } else if (rest.startsWith(u"\\n")) {
            out += u'\n';
            ++i;
        } else if (rest.startsWith(u"\\\"")) {
            out += u'"';
            ++i;
        } else if (rest.startsWith(u"AMP")) {
            out += u'&';
            i += 2;
        } else if (rest.startsWith(u"LT")) {
            out += u'<';
            ++i;
        } else if (rest.startsWith(u"GT")) {
            out += u'>';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool ColouringSet::Parse(const QByteArray& xml) {
    *this = ColouringSet();
    QXmlStreamReader reader(xml);
    // The root must be SETTINGS, else false with the set still empty.
    if (!reader.readNextStartElement() || reader.name() != u"SETTINGS") {
        return false;
    }
    {
        while (reader.readNextStartElement()) {
            if (reader.name() == u"OPTIONS") {
                while (reader.readNextStartElement()) {
                    if (reader.name() == u"WordDelimeters") {
                        wordDelimiters = DecodeSetString(reader.readElementText());
                    } else if (reader.name() == u"SpecialDelimiters") {
                        specialDelimiters = DecodeSetString(reader.readElementText());
                    } else {
                        reader.skipCurrentElement();
                    }
                }
            } else if (reader.name() == u"COLOR_DATA") {
                while (reader.readNextStartElement()) {
                    if (reader.name() == u"KEYWORDS") {
                        KeywordGroup group;
                        while (reader.readNextStartElement()) {
                            if (reader.name() == u"Color") {
                                group.color = ParseColor(reader.readElementText());
                            } else if (reader.name() == u"CaseSensitive") {
                                // Any text but "false" in any case, even empty text, keeps the
                                // group case-sensitive.
                                group.caseSensitive = reader.readElementText().trimmed().compare(
                                                          u"false", Qt::CaseInsensitive) != 0;
                            } else if (reader.name() == u"Keyword") {
                                group.keywords << reader.readElementText();
                            } else {
                                reader.skipCurrentElement();
                            }
                        }
                        // A group is kept even with no keywords or colour.
                        groups.push_back(group);
                    } else if (reader.name() == u"BLOCKS") {
                        while (reader.readNextStartElement()) {
                            if (reader.name() != u"BLOCK") {
                                reader.skipCurrentElement();
                                continue;
                            }
                            ColourBlock block;
                            while (reader.readNextStartElement()) {
                                if (reader.name() == u"Start") {
                                    block.start = DecodeSetString(reader.readElementText());
                                } else if (reader.name() == u"End") {
                                    block.end = DecodeSetString(reader.readElementText());
                                } else if (reader.name() == u"Color") {
                                    block.color = ParseColor(reader.readElementText());
                                } else {
                                    reader.skipCurrentElement();
                                }
                            }
                            // Blocks without a start are dropped, so each kept block has a first
                            // character the styler can index.
                            if (!block.start.isEmpty()) {
                                blocks.push_back(block);
                            }
                        }
                    } else {
                        reader.skipCurrentElement();
                    }
                }
            } else {
                reader.skipCurrentElement();
            }
        }
    }
    // After the loop the reader must sit on the end tag of SETTINGS; truncated text or an XML
    // error empties the set again.
    if (reader.hasError() || !reader.isEndElement()) {
        *this = ColouringSet();
        return false;
    }
    return true;
}

bool ColouringSet::Load(int id) {
    // Example: id 372 opens ":/edit/set372.xml"; a missing resource also leaves the set empty.
    QFile file(QStringLiteral(":/edit/set%1.xml").arg(id));
    if (!file.open(QIODevice::ReadOnly)) {
        *this = ColouringSet();
        return false;
    }
    return Parse(file.readAll());
}

// Groups are tried in order, each with its own case rule, so the lowest index wins when a word is
// in several.
int ColouringSet::GroupOf(const QString& word) const {
    for (int i = 0; i < int(groups.size()); ++i) {
        const auto cs = groups[i].caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
        if (groups[i].keywords.contains(word, cs)) {
            return i;
        }
    }
    return -1;
}

}  // namespace gui::common::edit
