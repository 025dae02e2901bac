/*
 * Saves small packages and inspects the result, the target's bytes and the files left in the
 * fixture's two folders. The callback given to savePackage runs first and leaves its parts in the
 * work folder; the archive replaces the target once the callback has returned without a failure. A
 * size limit on files and the cancel flag bring on failures that a real run meets. Both are
 * process-wide, so they have to be undone before the next case or test.
 */
#include <QDir>
#include <csignal>
#include <random>

#include <sys/resource.h>

#include "save_fixture.h"

namespace lumvex::test {
namespace {

using Save = SaveFixture;

/// Lets no file grow beyond a size, as a full disk would.
class FileSizeLimit {
public:
    // Lowers the soft limit alone. The hard limit keeps its value, because an ordinary process
    // could not raise it again in the destructor.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes up before the old handler returns, so that the default action never meets
        // the small limit.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    // A write beyond the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error code instead. The initialiser runs before the
    // constructor's body, hence before the limit drops.
    decltype(SIG_IGN) handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

std::string incompressible(std::size_t size) {
    std::string bytes(size, '\0');
    // A default-constructed generator has a fixed seed, so the noise is the same in each run.
    std::ranges::generate(bytes, [random = std::mt19937()]() mutable { return static_cast<char>(random()); });
    return bytes;
}

TEST_F(Save, ZipsThePartsInOrderAndStoresOnlyTheMimetype) {
    const std::string picture = incompressible(5000);
    const Archive archive = save([&](COgXmlPackage& package) {
        package.writePart("mimetype", "application/epub+zip");
        package.writeXmlPart("z/_rels/.rels", "a:root", {xmlns::kA}, [](COgXmlElement& root) { root.addText("text"); });
        package.addFilePart("media/p.jpeg", workDir.write("anything", picture));
        package.writePart("empty", "");
        // Parts lie here under the last piece of their name, while the picture is used where it
        // was written.
        EXPECT_EQ(workDir.files(), (Strings{".rels", "anything", "empty", "mimetype"}));
    });

    EXPECT_EQ(archive.names(), (Strings{"mimetype", "z/_rels/.rels", "media/p.jpeg", "empty"}));
    EXPECT_EQ(archive.xml("z/_rels/.rels").text("/a:root"), "text");
    EXPECT_EQ(archive.bytes("media/p.jpeg"), picture);
    EXPECT_TRUE(archive.isCompressed("media/p.jpeg"));
    // A local zip header takes 30 bytes, then come the name (8) and the content (20). They touch
    // only if the entry has no extra field and is stored uncompressed.
    EXPECT_EQ(readFile(target).substr(30, 28), "mimetypeapplication/epub+zip");
}

TEST_F(Save, AnyFailureLeavesTheOldTargetAndNothingElse) {
    constexpr std::size_t kDiskSize = 1000;
    const auto xmlOf = [](std::size_t size) {
        return [size](COgXmlPackage& package) {
            package.writeXmlPart("big.xml", "r", {},
                                 [size](COgXmlElement& root) { root.addText(std::string(size, 'x')); });
        };
    };
    // With 1000 bytes per file, 100,000 characters fail while they are written. 1000 characters
    // plus the tags exceed the limit by so little that the error shows at the close. The noise
    // fits exactly as a part, but not with the zip headers around it.
    const std::pair<const char*, WriteParts> failures[] = {
        {"a part gives up", [](auto& package) { package.writeXmlPart("a", "r", {}, [](auto&) { return false; }); }},
        {"a part cannot be opened", [](auto& package) { package.writePart(std::string(300, 'n'), "x"); }},
        {"a part is left open", [](auto& package) { package.addPart("open"); }},
        {"a file is missing", [&](auto& package) { package.addFilePart("gone", workDir.path("gone")); }},
        {"a write fails", xmlOf(100 * kDiskSize)},
        {"only the close fails", xmlOf(kDiskSize)},
        {"the archive does not fit", [](auto& package) { package.writePart("noise", incompressible(kDiskSize)); }},
        {"the job is cancelled", [](auto&) { setCancelled(true); }},
    };
    for (const auto& [what, fail] : failures) {
        SCOPED_TRACE(what);
        resetJobState();
        const SaveResult result = [&] {
            const FileSizeLimit disk(kDiskSize);
            return savePackage(target, 0, [&](COgXmlPackage& package) {
                package.writePart("first", "sound");
                // The callback goes on after the failure, so a later part that succeeds must not
                // hide it.
                fail(package);
                package.addFilePart("last", workDir.write("last", "sound"));
            });
        }();
        EXPECT_EQ(result, SaveResult::Failed);
        EXPECT_EQ(readFile(target), "old");
        expectOnlyTheTarget();
    }
}

TEST_F(Save, AnExceptionLeavesNoWorkFile) {
    const auto writeParts = [](COgXmlPackage& package) {
        package.writeXmlPart("a", "r", {}, [](COgXmlElement&) { throw std::bad_alloc(); });
    };
    EXPECT_THROW(savePackage(target, 0, writeParts), std::bad_alloc);
    expectOnlyTheTarget();
}

TEST_F(Save, OnlyAnArchiveAboveTheFloorReplacesTheTarget) {
    const struct {
        std::size_t size;
        std::int64_t floor;
        int result;
    } cases[] = {
        {0, kOfficeSizeFloor, 238}, {3071, kOfficeSizeFloor, 239}, {141, kEpubSizeFloor, 239},
        {142, kEpubSizeFloor, 1},   {3072, kOfficeSizeFloor, 1},
    };
    // Failures come first, since they expect the "old" target that the first success overwrites.
    // The floor itself passes: 3071 bytes give 239, 3072 give 1.
    for (const auto& [size, floor, result] : cases) {
        SCOPED_TRACE(size);
        const std::string bytes(size, 'x');
        EXPECT_EQ(static_cast<int>(replaceTarget(outputDir.write("work", bytes), target, floor)), result);
        EXPECT_EQ(readFile(target), result == 1 ? bytes : "old");
        expectOnlyTheTarget();
    }
}

TEST_F(Save, ReportsATargetThatCannotBeReachedOrReplaced) {
    const auto writeParts = [](COgXmlPackage& package) { package.writePart("a", "b"); };
    ASSERT_TRUE(QDir().mkdir(outputDir.path("folder")));

    EXPECT_EQ(savePackage(outputDir.path("folder"), 0, writeParts), SaveResult::Rejected);
    EXPECT_EQ(savePackage(outputDir.path("missing/out"), 0, writeParts), SaveResult::Failed);
    expectOnlyTheTarget();
}

}  // namespace
}  // namespace lumvex::test
