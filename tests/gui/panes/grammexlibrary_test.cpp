// The run-time binding of the syntax-check library.

#include "gui/common/grammexlibrary.h"

#include <gtest/gtest.h>

namespace {

using gui::common::GrammexTexts;
using gui::common::RunGrammexCheck;
using gui::common::SetGrammexLibraryFolder;

// Texts with only the I/O-name part set, the only part these checks use.
GrammexTexts IONames(const char* text) {
    GrammexTexts texts;
    texts.ioNames = text;
    return texts;
}

class GrammexLibrary : public testing::Test {
protected:
    // Clears the library folder so a later test does not inherit this one's folder.
    void TearDown() override { SetGrammexLibraryFolder({}); }
};

// Both a folder with no library and an entry the library lacks give an empty result, not an empty
// list.
TEST_F(GrammexLibrary, AMissingLibraryOrEntryChecksNothing) {
    SetGrammexLibraryFolder(QStringLiteral("/nonexistent-folder"));
    EXPECT_FALSE(RunGrammexCheck(IONames("DONM2(0)=START\r\n")));

    SetGrammexLibraryFolder(QStringLiteral(ARMDECK_PROGRAM_DIR));
    EXPECT_FALSE(RunGrammexCheck(IONames("DONM2(0)=START\r\n"), "NoSuchEntry"));
}

TEST_F(GrammexLibrary, TheProgramsFolderLibraryChecksIONames) {
    // ARMDECK_PROGRAM_DIR is set by the build and names the folder holding the library.
    SetGrammexLibraryFolder(QStringLiteral(ARMDECK_PROGRAM_DIR));
    // A reserved word is no I/O name; a longer name that starts with one is.
    const auto reserved =
        RunGrammexCheck(IONames("DONM2(0)=START\r\n"), gui::common::kGrammexIONameEntry);
    ASSERT_TRUE(reserved);
    ASSERT_EQ(reserved->size(), 1u);
    // One finding for the reserved name, reported as kind kGrammexKindDONM with number 16.
    EXPECT_EQ(reserved->front().kind, kGrammexKindDONM);
    EXPECT_EQ(reserved->front().number, 16);

    // Called without an entry name it still runs and returns a list. That list is empty, because
    // STARTUP is only a longer name that starts with a reserved word.
    const auto plain = RunGrammexCheck(IONames("DONM2(0)=STARTUP\r\n"));
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->empty());
}

}  // namespace
