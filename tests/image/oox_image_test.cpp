/*
 * Checks how images compare with each other, that an image removes its work file when it goes, and
 * that brush patterns are found again from the bytes of their bitmaps. Each test builds its own
 * images and shares no state.
 */
#include <gmock/gmock.h>

#include "image/brush_patterns.h"
#include "image/oox_image.h"
#include "support/files.h"

namespace lumvex {
namespace {

TEST(Image, EqualsOnlyTheSameBytesOrItsOwnBitmap) {
    COOXImage first;
    COOXImage second;
    first.setScaledBitmap(std::make_unique<PackedBitmap>());
    EXPECT_EQ(first.getKind(), ImageKind::ScaledBitmap);
    // A scaled bitmap equals nothing, not even the image that holds it, so a true result may not
    // be assumed for an image compared with itself.
    EXPECT_FALSE(first.isEqual(first));
    EXPECT_FALSE(second.isEqual(second));

    first.setBitmap(std::make_unique<PackedBitmap>());
    second.setBitmap(std::make_unique<PackedBitmap>());
    EXPECT_TRUE(first.isEqual(first));
    EXPECT_FALSE(first.isEqual(second));

    first.setData("abc");
    EXPECT_EQ(first.getKind(), ImageKind::Encoded);
    EXPECT_FALSE(first.isEqual(second));
    second.takeData("abd");
    EXPECT_FALSE(first.isEqual(second));
    second.takeData("abc");
    EXPECT_TRUE(first.isEqual(second));
}

TEST(Image, TakesItsWorkFileWithIt) {
    const test::TempDir folder;
    // The temporary image is destroyed at the end of this statement, so the folder must already be
    // empty on the next line.
    COOXImage().workFile = folder.write("picture.jpeg", "bytes");
    EXPECT_THAT(folder.files(), testing::IsEmpty());
}

TEST(BrushPatterns, AreRecognisedByTheirLowestIndex) {
    // Pattern 8 comes back as 3: where two patterns have the same rows, the lower index is the
    // answer.
    for (const auto& [made, found] : {std::pair{0, 0}, {8, 3}, {47, 47}, {48, -1}, {58, -1}, {59, -1}, {-1, -1}})
        EXPECT_EQ(matchPatternRows(makePatternImage(made).get()), found) << made;

    EXPECT_EQ(makePatternImage(9)->getEncodedData()->toHex(),
              "28000000080000000800000001000100" + QByteArray(48, '0') + "ffffff0000000000" +
                  QByteArray("ff000000ff0000000000000000000000").repeated(2));

    COOXImage bottomUp;
    // 48 bytes and 8 rows of one byte make 56; rows padded to four bytes would need 48 + 32 = 80.
    bottomUp.setData(QByteArray(48, '\0') + QByteArray::fromHex("007f7f7f7f7f7f7f"));
    EXPECT_EQ(matchPatternBytes(&bottomUp), 30);
    EXPECT_EQ(matchPatternRows(&bottomUp), -1);  // too short for padded rows
}

}  // namespace
}  // namespace lumvex
