#include <gtest/gtest.h>

#include "files/FileDialogMemory.h"

namespace wavetrak {
namespace {

TEST(FileDialogMemory, EachKindKeepsItsLastFolderAndFormat) {
    FileDialogMemory memory;
    EXPECT_FALSE(memory.Last("picture"));
    memory.FileChosen("picture", "/home/u/shots/a.svg", 1);
    memory.FileChosen("data", "/home/u/frames/b.DSO");
    ASSERT_TRUE(memory.Last("picture"));
    EXPECT_EQ(memory.Last("picture")->folder, "/home/u/shots");
    EXPECT_EQ(memory.Last("picture")->filter, 1);
    EXPECT_EQ(memory.Last("data")->folder, "/home/u/frames");
    EXPECT_FALSE(memory.Last("data")->filter);

    // A later choice replaces the folder; a format not known (-1) keeps the last one.
    memory.FileChosen("picture", "/tmp/c.png", -1);
    EXPECT_EQ(memory.Last("picture")->folder, "/tmp");
    EXPECT_EQ(memory.Last("picture")->filter, 1);
    memory.FolderChosen("export", "/srv/history");
    EXPECT_EQ(memory.Last("export")->folder, "/srv/history");

    // A bare name has no folder to remember.
    memory.FileChosen("notes", "x.txt");
    memory.FolderChosen("notes", "");
    EXPECT_FALSE(memory.Last("notes"));
}

}  // namespace
}  // namespace wavetrak
