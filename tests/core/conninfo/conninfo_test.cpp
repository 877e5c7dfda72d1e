/*
 * Covers the connection settings made by CreateConnectionInfo for kinds 1, 2 and 3, which the
 * casts show to be serial, Ethernet and file settings. Each kind takes values through Set, which
 * either stores a normalised string returned later by Get or refuses it and keeps the old value.
 * The tests also cover cloning, the mapping between keys and project-file names, and how serial
 * ports are shown. The data-file kind tables are checked for parsing, naming and section lookup.
 * File settings link the path, base name, extension and name, so that setting one updates the
 * others.
 */
#include "core/conn/connectioninfofactory.h"
#include "core/conn/datafilekind.h"
#include "core/conn/ethernetinfo.h"
#include "core/conn/fileinfo.h"
#include "core/conn/serialinfo.h"

#include <gtest/gtest.h>

namespace {

using core::IFConnectionInfo;
namespace key = core::conninfo;

struct SetCase {
    int kind;
    int key;
    const char* value;
    rc::Result result;
    // A null pointer here means Get must still return what it returned before the refused Set.
    const char* stored;  // what Get returns afterwards; nullptr: the default stays
};

TEST(ConnectionInfo, SetValidatesAndStores) {
    // Lengths 25 and 26 sit on either side of the name limit for the serial and Ethernet kinds.
    const QString name25(25, u'n');
    const QString name26(26, u'n');
    // The line end accepts only CR LF, CR or LF. An unknown key is stored as given, and a serial
    // key on the Ethernet kind is treated as such a key. "COM" ports keep only their number, and
    // "MOC" stores an empty string. Serial values must match exactly, with no spaces and in the
    // right case, and are refused with kParameterError. Ethernet ports drop leading zeros, store
    // "0" when empty and refuse anything out of range, including overflow.
    const SetCase cases[] = {
        // Base rule, for every kind but the file name.
        {1, key::kLineEnd, "\r\n", 0, "\r\n"},
        {2, key::kLineEnd, "\r", 0, "\r"},
        {1, key::kLineEnd, "\n", 0, "\n"},
        {1, key::kLineEnd, "CRLF", rc::kInvalidParameter, nullptr},
        {1, key::kLineEnd, "1", rc::kInvalidParameter, nullptr},
        {2, key::kLineEnd, "\n\r", rc::kInvalidParameter, nullptr},
        {3, key::kLineEnd, "", rc::kInvalidParameter, nullptr},
        {1, 0x505, "12,34", 0, "12,34"},
        {2, key::kSerialBaudRate, "anything", 0, "anything"},  // not an Ethernet key
        // Serial.
        {1, key::kSerialPort, "COM10", 0, "10"},
        {1, key::kSerialPort, "com3", 0, "com3"},
        {1, key::kSerialPort, "MOC", 0, ""},
        {1, key::kSerialPort, "/dev/ttyUSB0", 0, "/dev/ttyUSB0"},
        {1, key::kSerialPort, "/dev/ttyACM", 0, "/dev/ttyACM"},
        {1, key::kSerialBaudRate, "115200", 0, "115200"},
        {1, key::kSerialBaudRate, "9600 ", rc::kParameterError, nullptr},
        {1, key::kSerialBaudRate, "9600.0", rc::kParameterError, nullptr},
        {1, key::kSerialDataBits, "7", 0, "7"},
        {1, key::kSerialDataBits, "6", rc::kParameterError, nullptr},
        {1, key::kSerialParity, "even", 0, "even"},
        {1, key::kSerialParity, "Even", rc::kParameterError, nullptr},
        {1, key::kSerialStopBits, "2", 0, "2"},
        {1, key::kSerialStopBits, "1.5", rc::kParameterError, nullptr},
        {1, key::kSerialFlowControl, "Xon/Xoff", 0, "Xon/Xoff"},
        {1, key::kSerialFlowControl, "xon/xoff", rc::kParameterError, nullptr},
        // Ethernet.
        {2, key::kEthAddress, "192.168.0.10", 0, "192.168.0.10"},
        {2, key::kEthAddress, "255.255.255.255", rc::kInvalidParameter, nullptr},
        {2, key::kEthAddress, "controller.local", rc::kInvalidParameter, nullptr},
        {2, key::kEthAddress, "", rc::kInvalidParameter, nullptr},
        {2, key::kEthPort, "65535", 0, "65535"},
        {2, key::kEthPort, "0023", 0, "23"},
        {2, key::kEthPort, "", 0, "0"},
        {2, key::kEthPort, "65536", rc::kInvalidParameter, nullptr},
        {2, key::kEthPort, "-1", rc::kInvalidParameter, nullptr},
        {2, key::kEthPort, "99999999999999999999999", rc::kInvalidParameter, nullptr},
        {2, key::kEthPassword, " secret ", 0, " secret "},
    };
    for (const auto& c : cases) {
        auto info = core::CreateConnectionInfo(c.kind);
        ASSERT_TRUE(info);
        // Snapshot for rows that expect the value not to change.
        const QString before = info->Get(c.key);
        EXPECT_EQ(info->Set(c.key, QString::fromUtf8(c.value)), c.result)
            << c.kind << " " << std::hex << c.key << " '" << c.value << "'";
        EXPECT_EQ(info->Get(c.key), c.stored ? QString::fromUtf8(c.stored) : before)
            << c.kind << " " << std::hex << c.key << " '" << c.value << "'";
    }

    // Both kinds refuse the 26-character name and keep the 25-character one.
    for (int kind : {1, 2}) {
        auto info = core::CreateConnectionInfo(kind);
        EXPECT_EQ(info->Set(key::kName, name25), rc::kOk);
        EXPECT_EQ(info->Set(key::kName, name26), rc::kInvalidParameter);
        EXPECT_EQ(info->Get(key::kName), name25);
    }
}

TEST(ConnectionInfo, FactoryMakesDefaultsOfEachKind) {
    for (int kind : {1, 2, 3}) {
        auto info = core::CreateConnectionInfo(kind);
        ASSERT_TRUE(info) << kind;
        EXPECT_EQ(info->Kind(), kind);
        // A new settings object of any kind holds exactly these two entries, an empty name and CR
        // LF, and an unknown key reads back as an empty string.
        const std::map<int, QString> defaults{{key::kName, ""}, {key::kLineEnd, "\r\n"}};
        EXPECT_EQ(info->Settings(), defaults);
        EXPECT_EQ(info->Get(0x999), QString());
    }
    EXPECT_TRUE(dynamic_cast<core::conn::SerialInfo*>(core::CreateConnectionInfo(1).get()));
    EXPECT_TRUE(dynamic_cast<core::conn::EthernetInfo*>(core::CreateConnectionInfo(2).get()));
    EXPECT_TRUE(dynamic_cast<core::conn::FileInfo*>(core::CreateConnectionInfo(3).get()));
    // Kinds outside 1 to 3 give no object.
    EXPECT_FALSE(core::CreateConnectionInfo(0));
    EXPECT_FALSE(core::CreateConnectionInfo(4));
}

TEST(ConnectionInfo, CloneIsAnIndependentCopyOfTheSameKind) {
    for (int kind : {1, 2, 3}) {
        auto info = core::CreateConnectionInfo(kind);
        // SetInt stores the number as its decimal text, "-42".
        ASSERT_EQ(info->SetInt(0x510, -42), rc::kOk);
        EXPECT_EQ(info->Get(0x510), "-42");
        auto clone = info->Clone();
        ASSERT_TRUE(clone);
        const auto& original = *info;
        const auto& copy = *clone;
        // The clone has the same dynamic type, not just the base interface.
        EXPECT_EQ(typeid(copy), typeid(original));
        EXPECT_EQ(clone->Settings(), info->Settings());
        // Changes to the clone must leave the original's values untouched.
        clone->Set(0x510, "7");
        clone->Set(key::kLineEnd, "\n");
        EXPECT_EQ(info->Get(0x510), "-42");
        EXPECT_EQ(info->Get(key::kLineEnd), "\r\n");
    }
    // The clone keeps the rules of its kind.
    auto serial = core::CreateConnectionInfo(1)->Clone();
    // 1200 is refused on the clone, while 115200 was accepted on a new serial object, so the
    // validation rules come along with the copy.
    EXPECT_EQ(serial->Set(key::kSerialBaudRate, "1200"), rc::kParameterError);
}

TEST(ConnectionInfo, ProjectFileNamesMapBothWays) {
    // Each key with a project-file name maps to that name and back; the lookup by name is
    // case-sensitive, so a lowercase name gives 0.
    const std::pair<int, const char*> cases[] = {
        {key::kName, "CONN_INFO_COMMON_NAME"},
        {key::kSerialPort, "CONN_INFO_SERIAL_COMPORT"},
        {key::kSerialFlowControl, "CONN_INFO_SERIAL_FLOWCONTROL"},
        {key::kEthAddress, "CONN_INFO_ETH_ADDR"},
        {key::kEthLoginRemember, "CONN_INFO_ETH_LOGIN_REMEMBER"},
        {key::kEthPassword, "CONN_INFO_ETH_PASSWORD"},
        {key::kFilePath, "CONN_INFO_FILE_PATH"},
    };
    for (const auto& [k, name] : cases) {
        EXPECT_STREQ(key::ProjectFileName(k), name);
        EXPECT_EQ(key::KeyOfProjectFileName(QString::fromLatin1(name)), k);
    }
    // The line end and the file extension have no project-file name.
    EXPECT_EQ(key::ProjectFileName(key::kLineEnd), nullptr);
    EXPECT_EQ(key::ProjectFileName(key::kFileExtension), nullptr);
    EXPECT_EQ(key::KeyOfProjectFileName(u"conn_info_eth_addr"), 0);
}

TEST(SerialInfo, PortsShowAsTheDeviceTheyOpen) {
    // A stored number n shows as /dev/ttyS(n-1), so "12" becomes /dev/ttyS11. Device paths, "0"
    // and the empty string show unchanged.
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{"1", "/dev/ttyS0"},
                 {"12", "/dev/ttyS11"},
                 {"/dev/ttyUSB0", "/dev/ttyUSB0"},
                 {"/dev/pts/4", "/dev/pts/4"},
                 {"0", "0"},
                 {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(core::conn::SerialPortDisplayName(QString::fromLatin1(c.stored)),
                  QString::fromLatin1(c.shown))
            << c.stored;
    // What the dialog stores for a typed "COM3" shows as that device too.
    core::conn::SerialInfo info;
    ASSERT_EQ(info.Set(key::kSerialPort, QStringLiteral("COM3")), rc::kOk);
    // "COM3" is stored as "3", as "COM10" became "10", and "3" shows as /dev/ttyS2.
    EXPECT_EQ(core::conn::SerialPortDisplayName(info.Get(key::kSerialPort)), "/dev/ttyS2");
}

TEST(DataFileKind, ParseDataKindIgnoresDotsAndCase) {
    // Dots at either end are stripped and case is ignored. A dot inside the text, a leading space,
    // only dots or an unknown extension all give 0. The valid kinds run from 1 to 15.
    const std::pair<const char*, int> cases[] = {
        {".all", 1}, {"ALL", 1},  {"All.", 1}, {"..pgm.", 2}, {"pst", 3},   {"PNT", 4},
        {"pcm", 5},  {"pnm", 6},  {"prm", 7},  {"sft", 8},    {"hnd", 9},   {"plt", 10},
        {"gep", 11}, {"ion", 12}, {"aco", 13}, {"clb", 14},   {".cnv", 15}, {"", 0},
        {"TXT", 0},  {"p.gm", 0}, {" pgm", 0}, {"...", 0},
    };
    for (const auto& [text, kind] : cases)
        EXPECT_EQ(core::ParseDataKind(QString::fromUtf8(text)), kind) << text;
    EXPECT_STREQ(core::DataKindName(7), "PRM");
    // Names exist only for kinds 1 to 15; 0 and 16 give null.
    EXPECT_EQ(core::DataKindName(0), nullptr);
    EXPECT_EQ(core::DataKindName(16), nullptr);
}

TEST(DataFileKind, EachSectionIsFoundByItsFileKindStoreKindAndExtension) {
    for (const core::DataFileSection& section : core::kDataFileSections) {
        SCOPED_TRACE(section.name);
        // Each section is found again through its kind, its store kind and its extension, and its
        // header is its name in brackets.
        EXPECT_EQ(core::FindDataFileSection(section.kind), &section);
        EXPECT_EQ(core::FindStoreSection(section.storeKind), &section);
        EXPECT_EQ(core::ParseDataKind(core::DataFileExtension(section.kind)), section.kind);
        EXPECT_EQ(QString::fromUtf16(section.header), u'[' + QLatin1String(section.name) + u']');
        // The write command id of each section is its read id plus 0x1001.
        EXPECT_EQ(section.writeId, section.readId + 0x1001);
    }
    EXPECT_EQ(core::DataFileExtension(core::kDataFilePst), ".pst");
    // The whole-data kind has no section of its own, and kind 0 has no extension.
    EXPECT_EQ(core::FindDataFileSection(core::kDataFileAll), nullptr);
    EXPECT_EQ(core::DataFileExtension(0), "");
}

TEST(DataFileKind, ReadingAKindWhole) {
    using Ids = std::vector<std::uint32_t>;
    EXPECT_EQ(core::ReadCommandsOf(core::kDataFilePgm), Ids{0x4000});
    // Reading the .pst kind takes three commands, while the whole data and an unknown kind such as
    // 99 both fall back to the single 0x402A.
    EXPECT_EQ(core::ReadCommandsOf(core::kDataFilePst), (Ids{0x4001, 0x4002, 0x4003}));
    EXPECT_EQ(core::ReadCommandsOf(core::kDataFileCnv), Ids{0x400C});
    EXPECT_EQ(core::ReadCommandsOf(core::kDataFileAll), Ids{0x402A});
    EXPECT_EQ(core::ReadCommandsOf(99), Ids{0x402A});
}

// One step of a file-settings story: set `key` to `value`, then expect the
// result and the four linked settings.
struct FileStep {
    int key;
    const char* value;
    rc::Result result;
    // Expected Get values after the step: the full path, the base name (Get of kFileName), the
    // extension and the name (Get of kName).
    const char* path;
    const char* base;
    const char* extension;
    const char* name;
};

TEST(FileInfo, PathNameAndExtensionStayInStep) {
    // In the first story, a name without an extension takes the current one ("other" becomes
    // other.pgm), and a name given as a path keeps the old directory and the extension's case.
    // Refused steps change nothing, and dots in directories do not count as an extension. In the
    // second story, an extension without a dot is joined as it stands ("pointspnt"). In the third
    // story, with no extension set, only a path carrying a valid one is accepted, and relative
    // paths are accepted too.
    const std::vector<std::vector<FileStep>> stories = {
        {
            {key::kFilePath, "/home/op/data/robot1.pgm", 0, "/home/op/data/robot1.pgm", "robot1",
             ".pgm", "robot1.pgm"},
            {key::kFileName, "robot2", 0, "/home/op/data/robot2.pgm", "robot2", ".pgm",
             "robot2.pgm"},
            {key::kFilePath, "/home/op/data/other", 0, "/home/op/data/other.pgm", "other", ".pgm",
             "other.pgm"},
            {key::kName, "/elsewhere/cell.ALL", 0, "/home/op/data/cell.ALL", "cell", ".ALL",
             "cell.ALL"},
            {key::kFilePath, "/home/op/data/notes.txt", rc::kInvalidParameter,
             "/home/op/data/cell.ALL", "cell", ".ALL", "cell.ALL"},
            {key::kFileName, "notes.txt", rc::kInvalidParameter, "/home/op/data/cell.ALL", "cell",
             ".ALL", "cell.ALL"},
            {key::kFileExtension, ".pnt", rc::kInvalidParameter, "/home/op/data/cell.ALL", "cell",
             ".ALL", "cell.ALL"},
            {key::kFilePath, "/home/op/v1.2/prog.prm", 0, "/home/op/v1.2/prog.prm", "prog", ".prm",
             "prog.prm"},
        },
        {
            // Without a path the name sets no path; an extension set first is
            // used by names and paths without one.
            {key::kFileExtension, "pnt", 0, "", "", "pnt", ""},
            {key::kFileName, "points", 0, "", "points", "pnt", "pointspnt"},
            {key::kFilePath, "/tmp/cell/points", 0, "/tmp/cell/pointspnt", "points", "pnt",
             "pointspnt"},
        },
        {
            {key::kFilePath, "/tmp/noext", rc::kInvalidParameter, "", "", "", ""},
            {key::kFileName, "noext", rc::kInvalidParameter, "", "", "", ""},
            {key::kFileExtension, ".txt", rc::kInvalidParameter, "", "", "", ""},
            {key::kFilePath, "relative/plan.sft", 0, "relative/plan.sft", "plan", ".sft",
             "plan.sft"},
        },
    };
    for (std::size_t s = 0; s < stories.size(); ++s) {
        // Each story starts from a new file-kind object, and all four linked values are checked
        // after every step.
        auto info = core::CreateConnectionInfo(3);
        for (std::size_t i = 0; i < stories[s].size(); ++i) {
            const auto& step = stories[s][i];
            SCOPED_TRACE(testing::Message() << "story " << s << " step " << i);
            EXPECT_EQ(info->Set(step.key, QString::fromUtf8(step.value)), step.result);
            EXPECT_EQ(info->Get(key::kFilePath), QString::fromUtf8(step.path));
            EXPECT_EQ(info->Get(key::kFileName), QString::fromUtf8(step.base));
            EXPECT_EQ(info->Get(key::kFileExtension), QString::fromUtf8(step.extension));
            EXPECT_EQ(info->Get(key::kName), QString::fromUtf8(step.name));
        }
    }
}

TEST(FileInfo, OverlongPathsAndNamesAreRefused) {
    auto info = core::CreateConnectionInfo(3);
    // 252 characters plus ".pgm" give 256; one character fewer, 255, is accepted.
    const QString longName = QString(252, u'a') + ".pgm";  // 256 characters
    EXPECT_EQ(info->Set(key::kFilePath, "/tmp/" + longName), rc::kInvalidParameter);
    EXPECT_EQ(info->Set(key::kFilePath, "/tmp/" + longName.mid(1)), rc::kOk);
    // A directory part of 4100 characters is refused even though the file name itself is short.
    const QString deep = "/" + QString(4100, u'd') + "/a.pgm";
    EXPECT_EQ(info->Set(key::kFilePath, deep), rc::kInvalidParameter);
    EXPECT_EQ(info->Set(key::kFileName, longName), rc::kInvalidParameter);
    // The refused name leaves the last accepted path in place.
    EXPECT_EQ(info->Get(key::kFilePath), "/tmp/" + longName.mid(1));
    // The file name has no 25-character limit.
    EXPECT_EQ(info->Set(key::kName, QString(40, u'b') + ".pgm"), rc::kOk);
}

}  // namespace
