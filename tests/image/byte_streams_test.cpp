/*
 * Checks the loaders and savers that give the image code one interface over files and memory. The
 * loader tests run twice over the same bytes, once for each medium, and expect the same results.
 * The saver tests write, seek back and overwrite, then compare the whole output. What a seek
 * returns and where it stops differs between the classes.
 */
#include <array>
#include <limits>

#include <gtest/gtest.h>

#include "image/image_loader.h"
#include "image/image_saver.h"
#include "pictures.h"
#include "support/files.h"

namespace lumvex {
namespace {

using test::bytesOf;

constexpr std::string_view kBytes = "..\x12\x34\x12\x34\xFE\x01\x02\x03z";

/// A loader of either kind over `kBytes`, with its base after the two dots.
class Loader : public testing::TestWithParam<ImageMedium> {
protected:
    void SetUp() override {
        ASSERT_TRUE(memoryLoader.attach(bytesOf(kBytes), 2));
        ASSERT_TRUE(fileLoader.attach(file, 2, kBytes.size()));
    }

    const test::TempDir folder;
    // Members are initialised in the order of their declaration: the folder must exist before the
    // file in it, and both loaders before the reference that picks one of them.
    const CFileHandle file = fileOpen(folder.write("bytes", kBytes), "rb");
    CMemoryLoader memoryLoader;
    CFileLoader fileLoader;
    CImageLoader& loader = GetParam() == ImageMedium::File ? static_cast<CImageLoader&>(fileLoader) : memoryLoader;
};

// compareBytes does not move the position: after three calls the first word still comes from 12
// 34. The third call asks for one byte more than the data holds.
TEST_P(Loader, ReadsNumbersInEitherByteOrderUpToTheEnd) {
    EXPECT_TRUE(loader.compareBytes(kBytes.substr(2)));
    EXPECT_FALSE(loader.compareBytes("\x12\x35"));
    EXPECT_FALSE(loader.compareBytes(std::string(kBytes.substr(2)) + '\0'));

    EXPECT_EQ(loader.readWord(), 0x3412);
    loader.littleEndian = false;
    EXPECT_EQ(loader.readWord(), 0x1234);
    EXPECT_EQ(loader.readDword(), 0xFE010203);
    EXPECT_EQ(loader.readByte(), 'z');
    // Reading the last byte does not yet signal the end; the failed read after it does.
    EXPECT_FALSE(loader.isEndOfData());
    EXPECT_EQ(loader.readByte(), -1);
    EXPECT_TRUE(loader.isEndOfData());
}

// Positions count from the start of the data, not from the base of 2, so the first seek gives 2 +
// 3 = 5. Seeks stop at 0 and 11, and the largest offset must not overflow when added.
TEST_P(Loader, SeeksNoFurtherThanItsEnds) {
    EXPECT_EQ(loader.seek(3, SeekOrigin::Current), 5);
    EXPECT_EQ(loader.seek(-1, SeekOrigin::End), 10);
    EXPECT_EQ(loader.seek(std::numeric_limits<std::int64_t>::max(), SeekOrigin::Current), 11);
    EXPECT_EQ(loader.seek(-1, SeekOrigin::Start), 0);
    EXPECT_EQ(loader.seekFromBase(1), 3);
    EXPECT_EQ(loader.seekFromBase(-100), 0);
    EXPECT_EQ(loader.seekFromBase(100), 11);
    EXPECT_EQ(loader.readByte(), -1);
}

INSTANTIATE_TEST_SUITE_P(Both, Loader, testing::Values(ImageMedium::File, ImageMedium::Memory),
                         [](const auto& info) { return info.param == ImageMedium::File ? "File" : "Memory"; });

// 5000 bytes outgrow 4096 and double it to 8192, while 200'001 bytes add just 65'536 to 200'000.
// Detaching hands the buffer over once.
TEST(MemorySaver, DoublesItsCapacityByAtMost64Kilobytes) {
    const struct {
        int initial, written, capacity;
    } cases[] = {{100, 4096, 4096}, {100, 5000, 8192}, {100, 20'000, 32'768}, {200'000, 200'001, 265'536}};
    for (const auto& [initial, written, capacity] : cases) {
        const std::string bytes(written, 'x');
        CMemorySaver saver;
        ASSERT_TRUE(saver.open(initial));
        EXPECT_EQ(saver.write(bytesOf(bytes)), bytes.size());
        EXPECT_EQ(saver.capacity(), capacity);
        EXPECT_EQ(saver.detachBuffer()->toStdString(), bytes);
        EXPECT_FALSE(saver.detachBuffer());
    }
}

TEST(Savers, OverwriteAfterASeekAndKeepWhatFollows) {
    CMemorySaver memory;
    ASSERT_TRUE(memory.open(0, 2));
    EXPECT_FALSE(memory.open(0));
    memory.write(bytesOf("abcd"));
    EXPECT_EQ(memory.seek(-3, SeekOrigin::End), 3);
    memory.write(bytesOf("X"));
    // This seek stops at the capacity, beyond the six bytes written, yet the detached buffer is
    // not lengthened by it.
    EXPECT_EQ(memory.seek(1'000'000, SeekOrigin::Current), memory.capacity());
    EXPECT_EQ(memory.detachBuffer(), QByteArray("\0\0aXcd", 6));

    const test::TempDir folder;
    CFileHandle file = fileOpen(folder.path("out"), "wb");
    fileWrite(file, "..", 2);
    CFileSaver saver;
    ASSERT_TRUE(saver.attach(file));
    saver.write(bytesOf("abcd"));
    // A file saver counts from its base, here the file's position when attached, so 1 is the b
    // after the two dots.
    EXPECT_EQ(saver.seek(1, SeekOrigin::Start), 1);
    saver.write(bytesOf("X"));
    // Closes the file, so that buffered bytes are on disk before it is read.
    file.reset();
    EXPECT_EQ(test::readFile(folder.path("out")), "..aXcd");
}

// After ab the position is 2, so the three seeks aim at -1, -1 and -3 relative to the base. All
// stop at 0, where X replaces the a and leaves the dots alone.
TEST(FileSaver, StopsAtItsBaseRatherThanMoveBeforeIt) {
    const test::TempDir folder;
    for (const auto& [offset, origin] :
         {std::pair{-1, SeekOrigin::Start}, {-3, SeekOrigin::Current}, {-5, SeekOrigin::End}}) {
        CFileHandle file = fileOpen(folder.path("out"), "wb");
        fileWrite(file, "....", 4);
        CFileSaver saver;
        ASSERT_TRUE(saver.attach(file, 2));
        saver.write(bytesOf("ab"));
        EXPECT_EQ(saver.seek(offset, origin), 0) << offset;
        saver.write(bytesOf("X"));
        file.reset();
        EXPECT_EQ(test::readFile(folder.path("out")), "..Xb") << offset;
    }
}

}  // namespace
}  // namespace lumvex
