/*
 * Checks the memory stream, and the data stream that works on memory or on a file. Writes and
 * reads share one position, which seek moves, and the tests rely on where each call leaves it. The
 * file tests work in a temporary folder, or on /dev/full, the Linux device that can be opened but
 * refuses data. Write errors may surface as late as close, so the result of close matters.
 */
#include <array>

#include <gtest/gtest.h>

#include "base/byte_order.h"
#include "base/data_stream.h"
#include "support/files.h"

namespace lumvex {
namespace {

using test::readFile;
using test::TempDir;

TEST(MemoryStream, GrowsInStepsThatDouble) {
    const std::string bytes(40, 'x');
    CMemoryStream stream;
    EXPECT_FALSE(stream.seek(1));
    stream.write(bytes.data(), 10);
    EXPECT_EQ(stream.allocated(), 16u);
    stream.write(bytes.data(), 40);
    EXPECT_EQ(stream.allocated(), 80u);
    stream.write(bytes.data(), 30);
    // The data has grown to 10, 50 and now 80 bytes. Those 80 would just fill the 80 allocated,
    // yet the stream grows by another 64, so a full buffer already counts as too small.
    EXPECT_EQ(stream.allocated(), 144u);

    // Going past the end works here, though it failed on the empty stream. Bytes 80 and 81, which
    // were skipped, read as zeros.
    EXPECT_TRUE(stream.seek(82));
    stream.writeByte('y');
    // The length is given because the literal holds zero bytes, at which the text would otherwise
    // end.
    EXPECT_EQ(stream.view(), std::string(80, 'x') + std::string("\0\0y", 3));
}

TEST(MemoryStream, ReadsBytesAndLinesUpToTheEnd) {
    BCharArray bytes;
    bytes.assign("one\ntwo\xFF!");
    CMemoryStream stream(bytes);
    EXPECT_EQ(stream.unget('x'), -1);
    EXPECT_EQ(stream.readLine(), "one\n");
    EXPECT_EQ(stream.readLine(3), "two");
    // The byte comes back unsigned, so 0xFF is 255 and cannot be mistaken for the -1 that marks a
    // failure.
    EXPECT_EQ(stream.readByte(), 0xFF);
    EXPECT_EQ(stream.unget('x'), 'x');

    std::array<char, 20> buffer{};
    // A short read returns what there is, the byte put back and "!". Only the next read, with
    // nothing left, returns -1.
    EXPECT_EQ(stream.read(buffer.data(), buffer.size()), 2);
    EXPECT_EQ(stream.read(buffer.data(), buffer.size()), -1);
}

TEST(MemoryStream, OpensToAppendOrToTruncate) {
    CMemoryStream stream;
    stream.write("abc", 3);
    EXPECT_TRUE(stream.open(CMemoryStream::kAppend));
    EXPECT_EQ(stream.getPosition(), 3u);
    // While the stream is open, both a second open and new data are refused.
    EXPECT_FALSE(stream.open(0));
    EXPECT_FALSE(stream.setData({}));

    stream.close();
    // Closing keeps the data and puts the position back at the start.
    EXPECT_EQ(stream.unread(), "abc");
    EXPECT_TRUE(stream.open(CMemoryStream::kTruncate));
    EXPECT_EQ(stream.getSize(), 0u);
    EXPECT_EQ(stream.allocated(), 0u);
}

TEST(DataStream, BehavesAlikeInMemoryAndInAFile) {
    const TempDir dir;
    CDataStream memory;
    CDataStream file(dir.path("file"), "wb+");
    for (CDataStream* stream : {&memory, &file}) {
        stream->write("abcd");
        writeU16ToStream(*stream, 0x0201);
        writeZeros(*stream, 2);
        EXPECT_TRUE(stream->seek(1));
        EXPECT_TRUE(stream->writeByte('B'));
        EXPECT_EQ(stream->size(), 8);
        EXPECT_EQ(stream->tell(), 2);

        std::string rest(10, '-');
        EXPECT_EQ(stream->read(rest.data(), rest.size()), 6u);
        // The six bytes read are "cd", 1, 2, 0, 0. The four after "cd" give 0x0201, with the low
        // byte first.
        EXPECT_EQ(readU32LE(rest.substr(2)), 0x0201u);
        EXPECT_EQ(stream->readByte(), 255);
        EXPECT_TRUE(stream->close());
    }
    EXPECT_EQ(memory.view(), std::string("aBcd\1\2\0\0", 8));
    // The file is compared only after close, when its buffered bytes have been written out.
    EXPECT_EQ(readFile(dir.path("file")), memory.view());
}

TEST(DataStream, CopiesExactlyWhatIsAskedFor) {
    const TempDir dir;
    const std::string bytes = std::string(150'000, 'a') + "bc";
    CDataStream file(dir.write("file", bytes), "rb");
    CDataStream memory;
    EXPECT_TRUE(memory.copyFrom(file, 150'001));
    // The first copy moved the file on, so one byte is left of 150,002 and a request for two
    // fails.
    EXPECT_FALSE(memory.copyFrom(file, 2));

    CDataStream target;
    memory.seek(149'999);
    EXPECT_FALSE(target.copyFrom(memory, 4));
    EXPECT_TRUE(target.copyFrom(memory, 2));
    EXPECT_EQ(target.view(), "ab");
    // A memory source keeps its position when copied from, unlike the file above. The copy that
    // failed also left nothing in the target, or its view would not be just "ab".
    EXPECT_EQ(memory.tell(), 149'999);
}

TEST(DataStream, RemembersEveryKindOfFailure) {
    const TempDir dir;
    EXPECT_FALSE(CDataStream(dir.path("missing/file"), "wb").close());

    // A small write fails only when the buffer is flushed, a large one at once.
    for (const std::size_t size : {1u, 1'000'000u}) {
        CDataStream full("/dev/full", "wb");
        writeZeros(full, size);
        EXPECT_FALSE(full.close()) << size;

        CFileStream file;
        ASSERT_TRUE(file.open("/dev/full", "wb"));
        file.write(std::string(size, 'x'));
        EXPECT_FALSE(file.close()) << size;
    }

    CFileStream closed;
    CDataStream stream;
    stream.setFile(&closed);
    // Setting a file that is not open is no failure yet. The first write is, and from then on seek
    // fails too.
    EXPECT_FALSE(stream.failed());
    EXPECT_EQ(stream.write("x"), 0u);
    EXPECT_TRUE(stream.failed());
    EXPECT_FALSE(stream.seek(0));
}

}  // namespace
}  // namespace lumvex
