/*
 * Moves children of a tree out to work files and checks that they return unchanged, or that a
 * refused call leaves everything in place. A file is named after the child's indices below the
 * root at that moment, as in 1-0.xmltmp, and lands in the current folder, which the fixture points
 * at a temporary one. Until writing or swapInChild() brings it back, the child is absent from
 * lookups.
 */
#include <QDir>

#include <gmock/gmock.h>

#include "dom_text.h"
#include "support/files.h"

namespace lumvex {
namespace {

using test::flat;
using testing::ElementsAre;
using testing::IsEmpty;

class Swapping : public testing::Test {
protected:
    Swapping() { QDir::setCurrent(dir.path()); }
    // Runs before the members are destroyed, so the temporary folder is no longer the current one
    // when it goes.
    ~Swapping() override { QDir::setCurrent(previousFolder); }

    // Initialised before the constructor body changes the current folder.
    const QString previousFolder = QDir::currentPath();
    const test::TempDir dir;
    std::unique_ptr<CDomElement> root = test::tree("<r><a>one</a><b k='v'><c/><d>two</d></b></r>");
};

TEST_F(Swapping, WritingBringsEverythingBack) {
    const std::string before = flat(*root);
    EXPECT_TRUE(root->childAt(1)->swapOutChild(0));
    EXPECT_TRUE(root->swapOutChild(0));
    // Asking again for a child that is already out succeeds and changes nothing.
    EXPECT_TRUE(root->swapOutChild(0));
    EXPECT_THAT(dir.files(), ElementsAre("0.xmltmp", "1-0.xmltmp"));
    EXPECT_EQ(root->findChild("a"), nullptr);
    EXPECT_FALSE(root->isValid());

    EXPECT_EQ(flat(*root), before);
    EXPECT_TRUE(root->isValid());
    EXPECT_THAT(dir.files(), IsEmpty());
}

TEST_F(Swapping, ATreeComesBackAsItselfAfterItsSiblingsHaveMoved) {
    // None of these three values shows in the written XML, yet they must survive the swap.
    root->findByPath("b\\d")->setUserValue(42);
    root->childAt(1)->findAttribute("k")->setRemovalFlag(1);
    root->childAt(0)->textAt(0)->setPosition(5);
    ASSERT_TRUE(root->swapOutChild(0));
    ASSERT_TRUE(root->swapOutChild(1));
    root->moveChild(1, 0);
    root->insertChild(0, std::make_unique<CDomElement>("new"));
    // Indices and current folder have both changed by now, so neither can be used to work out
    // where the files are.
    QDir::setCurrent(previousFolder);

    EXPECT_EQ(flat(*root), "<r><new/><b k='v'><c/><d>two</d></b><a>one</a></r>");
    EXPECT_EQ(root->findByPath("b\\d")->getUserValue(), 42u);
    EXPECT_EQ(root->findChild("a")->textAt(0)->getPosition(), 5);
    EXPECT_EQ(root->removeFlaggedAttributes(true), 1);
}

TEST_F(Swapping, FilesGoWithTheirChildren) {
    ASSERT_TRUE(root->swapOutChild(0));
    ASSERT_TRUE(root->swapOutChild(1));
    root->removeChild(0);
    EXPECT_THAT(dir.files(), ElementsAre("1.xmltmp"));
    root.reset();
    EXPECT_THAT(dir.files(), IsEmpty());
}

TEST_F(Swapping, RefusesToOverwriteAFileOrToLoseText) {
    const QString existing = dir.write("0.xmltmp", "someone else's");
    // Reading trims text, so the outer spaces would be lost on the way back.
    root->childAt(1)->addText(" padded ", 0);
    EXPECT_FALSE(root->swapOutChild(0));
    EXPECT_FALSE(root->swapOutChild(1));
    EXPECT_TRUE(root->isValid());
    root.reset();
    EXPECT_EQ(test::readFile(existing), "someone else's");
}

TEST_F(Swapping, ADamagedFileFailsWhateverNeedsTheChild) {
    ASSERT_TRUE(root->swapOutChild(0));
    dir.write("0.xmltmp", "<a>");
    EXPECT_FALSE(root->swapInChild(0));
    EXPECT_FALSE(root->writeWithHeader(nullptr));
    EXPECT_EQ(root->duplicate(), nullptr);
    // A failed read must neither drop the child nor delete its file.
    EXPECT_EQ(root->detachChild(0), nullptr);
    EXPECT_EQ(root->childCount(), 2);
    EXPECT_THAT(dir.files(), ElementsAre("0.xmltmp"));
}

}  // namespace
}  // namespace lumvex
