/*
 * Checks file operations on real files in a temporary folder, including the calls that must fail
 * and leave things as they were.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "base/file_system.h"
#include "support/files.h"

namespace lumvex {
namespace {

using test::readFile;
using test::TempDir;
using testing::ElementsAre;

TEST(FileSystem, RenamingSparesATargetThatReplacingOverwrites) {
    const TempDir dir;
    const QString source = dir.write("source", "new");
    const QString target = dir.write("target", "old");

    EXPECT_FALSE(sysRenameFile(source, target));
    // A missing source must not cost the target its content.
    EXPECT_FALSE(sysReplaceFile(dir.path("missing"), target));
    EXPECT_EQ(readFile(target), "old");

    EXPECT_TRUE(sysReplaceFile(source, target));
    EXPECT_TRUE(sysRenameFile(target, dir.path("moved")));
    EXPECT_THAT(dir.files(), ElementsAre("moved"));
    EXPECT_EQ(readFile(dir.path("moved")), "new");
}

TEST(FileSystem, TakesLongPathsWithBackslashesAndAnyScript) {
    const TempDir dir;
    QString folder = dir.path();
    // Eight levels of 201 characters make a path of over 1600, while each name stays below the
    // usual limit of 255 bytes.
    for (int level = 0; level < 8; ++level) {
        folder += '/' + QString(200, 'x');
        ASSERT_TRUE(makeFolder(folder));
    }
    // A folder that exists already counts as success, but a file at that path, as below, does not.
    EXPECT_TRUE(makeFolder(folder));

    const QString path = folder + "/a\\한😀";
    ASSERT_TRUE(writeWholeFile(path, "bytes"));
    EXPECT_FALSE(makeFolder(path));
    EXPECT_EQ(readWholeFile(path), "bytes");
    EXPECT_FALSE(readWholeFile(folder));
    EXPECT_TRUE(sysFileExists(path));
    EXPECT_TRUE(sysDeleteFile(path));
    EXPECT_FALSE(sysDeleteFile(path));
    EXPECT_FALSE(sysFileExists(path));
}

TEST(FileSystem, ReportsAndSetsStatus) {
    const TempDir dir;
    const QString path = dir.write("file", "12345");
    EXPECT_TRUE(fileSetTime(path, 0, 1'000'000));
    // A zero leaves that time alone, so the modification time of the call before survives.
    EXPECT_TRUE(fileSetTime(path, 5, 0));
    ::chmod(nativePath(path).c_str(), S_IRUSR);

    const FileStatus status = fileGetSizeAndTime(path).value();
    EXPECT_EQ(status.size, 5);
    EXPECT_EQ(status.modified, 1'000'000);
    EXPECT_TRUE(status.isReadOnly);
    EXPECT_TRUE(fileStat(dir.path()).value().isDirectory);
    EXPECT_FALSE(fileGetSizeAndTime(dir.path()));
    EXPECT_FALSE(fileStat(dir.path("missing")));
    // File times count 100-nanosecond steps from 1601, so one second before 1970 is 10,000,000
    // below 116,444,736,000,000,000.
    EXPECT_EQ(unixTimeToFileTime(-1), 116'444'735'990'000'000u);
}

TEST(FileSystem, NoticesAFullDisk) {
    // On Linux every write to this device fails for lack of space; with so few bytes the error may
    // show only when the buffer is flushed.
    EXPECT_FALSE(writeWholeFile("/dev/full", "bytes"));
}

}  // namespace
}  // namespace lumvex
