// What a transfer lists and chooses: the rows of a tag list, the tree's
// check propagation and the selection the checked rows make.

#include "gui/common/dlg/transfer/transferselection.h"
#include "gui/common/dlg/transfer/datatransfertree.h"
#include "tests/support/tempdir.h"
#include "util/paths.h"
#include "util/splittext.h"

#include <QFile>

#include <gtest/gtest.h>

namespace gui::common::dlg::transfer {
namespace {

using namespace Qt::StringLiterals;

// Numbers the entries 1, 2, 3 and so on in the order given, so each tag has its own number.
core::CTags Tags(std::initializer_list<const char*> texts) {
    core::CTags tags;
    int number = 0;
    for (const char* text : texts)
        tags.Add({++number, QString::fromLatin1(text)});
    return tags;
}

// Searches every level for an exact label and returns the first hit, or null when none matches.
QTreeWidgetItem* FindItem(CDataTransferTree& tree, const QString& text) {
    const auto found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Builds the selection the way a transfer does: each checked row is folded into one TransferSet.
core::TransferSet SelectionOf(const CDataTransferTree& tree) {
    core::TransferSet set;
    for (const TransferRow& row : tree.CheckedRows())
        AddRowToTransferSet(row, set);
    return set;
}

TEST(TransferRows, SectionsAndProgramsOfATagList) {
    const auto rows = ListTransferRows(
        Tags({"[PGM]", "NAME=A", "NAME=B=C", "NAME=", "[PRM]", "[CNV]", "[XYZ]", "PNT"}));
    // Of the eight entries only [PGM], NAME=A, NAME=B=C, [PRM] and PNT make rows; "NAME=", [CNV]
    // and [XYZ] are dropped.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].keyword, u"PGM"_s);
    EXPECT_TRUE(rows[1].program);
    EXPECT_EQ(rows[1].name, u"A"_s);
    EXPECT_TRUE(rows[1].underSection);
    // "NAME=A=B" lists "A"; a name-less entry and unknown sections add nothing.
    EXPECT_EQ(rows[2].name, u"B"_s);
    EXPECT_EQ(rows[3].keyword, u"PRM"_s);
    EXPECT_EQ(rows[4].keyword, u"PNT"_s);

    // A program with no section before it is still listed, only not marked as under one.
    const auto orphan = ListTransferRows(Tags({"NAME=LOST"}));
    ASSERT_EQ(orphan.size(), 1u);
    EXPECT_FALSE(orphan[0].underSection);
}

TEST(TransferTree, ChecksPropagateAndMakeTheSelection) {
    CDataTransferTree tree;
    tree.SetRows(ListTransferRows(Tags({"[PGM]", "NAME=A", "NAME=B", "[PRM]", "[CNV]"})));
    EXPECT_EQ(tree.topLevelItemCount(), 2);  // CNV is never offered
    QTreeWidgetItem* program = FindItem(tree, u"Program"_s);
    ASSERT_TRUE(program);
    EXPECT_TRUE(program->isExpanded());
    EXPECT_EQ(program->childCount(), 2);

    // The parent's check follows its children: it stays checked while any child is checked, clears
    // when the last one clears, and checking it checks every child again.
    FindItem(tree, u"A"_s)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(program->checkState(0), Qt::Checked);
    FindItem(tree, u"B"_s)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(program->checkState(0), Qt::Unchecked);
    program->setCheckState(0, Qt::Checked);
    EXPECT_EQ(FindItem(tree, u"A"_s)->checkState(0), Qt::Checked);

    // Only "Parameter": the section and no program.
    tree.UncheckAllItems();
    EXPECT_FALSE(tree.AnyItemChecked());
    FindItem(tree, u"Parameter"_s)->setCheckState(0, Qt::Checked);
    auto set = SelectionOf(tree);
    // Each chosen section maps to 1 under its keyword.
    EXPECT_EQ(set.sections, (std::map<QString, int>{{u"PRM"_s, 1}}));
    EXPECT_TRUE(set.programs.empty());

    // Only "B": the program section through its program, at index 0.
    tree.UncheckAllItems();
    FindItem(tree, u"B"_s)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(program->checkState(0), Qt::Checked);
    set = SelectionOf(tree);
    EXPECT_EQ(set.sections, (std::map<QString, int>{{u"PGM"_s, 1}}));
    // The key counts chosen programs, not listed ones: B, second in the list, is the only one
    // chosen and gets 0.
    EXPECT_EQ(set.programs, (std::map<int, std::pair<QString, int>>{{0, {u"B"_s, 1}}}));
}

TEST(TransferTree, ProgramsNamedLikeTheSectionAreTransferred) {
    CDataTransferTree tree;
    // Rows start checked, so with no clicks both programs are chosen; a program named like its
    // section's keyword or label is still taken as a program.
    tree.SetRows(ListTransferRows(Tags({"[PGM]", "NAME=PGM", "NAME=Program"})));
    const auto set = SelectionOf(tree);
    EXPECT_EQ(set.programs,
              (std::map<int, std::pair<QString, int>>{{0, {u"PGM"_s, 1}}, {1, {u"Program"_s, 1}}}));
}

TEST(TransferText, ErrorTextsAndExtensions) {
    // Only the first code counts as a controller refusal, and its text starts with a numbered
    // prefix followed by more text; the second still has a text of its own.
    const QString refusal = TransferErrorText(0xF0010002);
    EXPECT_TRUE(refusal.startsWith(u"1.2:"_s)) << refusal.toStdString();
    EXPECT_GT(refusal.size(), 4);
    EXPECT_TRUE(IsControllerRefusal(0xF0010002));
    EXPECT_FALSE(IsControllerRefusal(0x9000000E));
    EXPECT_FALSE(TransferErrorText(0x9000000E).isEmpty());

    // The dot is required, case does not matter, and the list is closed: other extensions and the
    // empty string are refused.
    for (const char* extension :
         {".all", ".PGM", ".pst", ".pnt", ".pnm", ".pcm", ".prm", ".sft", ".hnd", ".Plt"})
        EXPECT_TRUE(IsDataFileExtension(QString::fromLatin1(extension))) << extension;
    for (const char* extension : {"all", ".gep", ".cnv", ".txt", ""})
        EXPECT_FALSE(IsDataFileExtension(QString::fromLatin1(extension))) << extension;
}

TEST(TransferText, SplitTextDropsEmptyPieces) {
    QStringList pieces;
    // Any character of the second argument splits; empty pieces at either end or between
    // separators are dropped.
    util::SplitText(u",a,,b;c,"_s, u",;"_s, pieces);
    EXPECT_EQ(pieces, (QStringList{u"a"_s, u"b"_s, u"c"_s}));
}

TEST(TransferFiles, AnExistingFileIsARegularFile) {
    testsupport::TempDir dir;
    const QString path = dir.file(u"backup.all"_s);
    // True only for an existing regular file: a path not yet created, a directory and an empty
    // path all give false.
    EXPECT_FALSE(util::IsExistingFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(util::IsExistingFile(path));
    EXPECT_FALSE(util::IsExistingFile(dir.path()));
    EXPECT_FALSE(util::IsExistingFile(QString()));
}

}  // namespace
}  // namespace gui::common::dlg::transfer
