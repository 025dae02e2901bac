/*
 * Edits small trees parsed from text and compares the results, mostly through flat(), which writes
 * a tree on one line with single quotes. A tree owns its children until one is detached, while a
 * borrowed child stays the caller's. Child positions count from zero; lookup paths separate names
 * with a backslash and leave out the root.
 */
#include <gtest/gtest.h>

#include "dom_text.h"
#include "xmldoc/document.h"

namespace lumvex {
namespace {

using test::flat;
using test::tree;

TEST(Editing, InsertsMovesAndRemovesChildren) {
    const auto root = tree("<r><a/><b/><c/></r>");
    EXPECT_EQ(root->moveChild(0, 2), root->findChild("a"));
    EXPECT_EQ(root->moveChild(0, 3), nullptr);
    EXPECT_EQ(flat(*root), "<r><b/><c/><a/></r>");

    std::unique_ptr<CDomElement> detached = root->detachChild(1);
    EXPECT_EQ(detached->getParent(), nullptr);
    root->insertChild(0, std::move(detached));
    // The result is the number of children left. Index 2 is then out of range, so the next call
    // removes nothing.
    EXPECT_EQ(root->removeChild(1), 2);
    EXPECT_EQ(root->removeChild(2), 2);
    EXPECT_EQ(&root->findOrAddChild("d", "<d k='1'>"), &root->findOrAddChild("d", "<d k='1'>"));
    EXPECT_EQ(flat(*root), "<r><c/><a/><d k='1'/></r>");
    EXPECT_TRUE(root->isValid());

    // A node must point back to its holder, so one wrong owner makes the whole tree invalid.
    root->childAt(2)->findAttribute("k")->setOwner(nullptr);
    EXPECT_FALSE(root->isValid());
}

TEST(Editing, ABorrowedChildIsWrittenButNeverDeleted) {
    // Declared before root so that it outlives it; a delete by the tree would hit an object on the
    // stack.
    CDomElement lent("lent");
    auto root = tree("<r><a/></r>");
    EXPECT_EQ(root->addBorrowedChild(lent, 9), 2);
    EXPECT_EQ(root->addBorrowedChild(lent, 0), 0);
    EXPECT_EQ(flat(*root), "<r><lent/><a/><lent/></r>");
    EXPECT_FALSE(root->swapOutChild(0));
    EXPECT_EQ(root->removeBorrowedChildren(), 2);
    EXPECT_EQ(flat(*root), "<r><a/></r>");

    // A borrowed child deeper down blocks the swap of its owned ancestor as well.
    root->childAt(0)->addChildByName("b").addBorrowedChild(lent, 0);
    EXPECT_FALSE(root->swapOutChild(0));
    root.reset();
    EXPECT_EQ(lent.getName(), "lent");
    EXPECT_EQ(lent.getParent(), nullptr);
}

TEST(Editing, PathsLeadToAnElementAndBack) {
    const auto root = tree("<r><a/><b><c/><d/></b></r>");
    const CDomElement* found = root->findByPath("b\\d");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getFullPath(), "r\\b\\d");
    // Child indices from below the root, each followed by a dash: b is child 1, and d is child 1
    // of b.
    EXPECT_EQ(found->getPathId(), "1-1-");
    EXPECT_EQ(found->depth(), 2);
    EXPECT_EQ(root->findByPath(""), root.get());
    EXPECT_EQ(root->findByPath("x\\d"), nullptr);
}

TEST(Editing, ACopyKeepsTheStoredBytes) {
    CDomDocument document;
    document.loadText("<!--h--><r k='&nbsp;&#65;'><a/>&amp;#1;<!--c--><![CDATA[d]]><b/></r>");
    document.getRoot()->addChild(std::make_unique<CDomElement>("raw name", DomElementOptions{.raw = true}));
    const CDomDocument copy = document;
    EXPECT_EQ(flat(*copy.getRoot()), flat(*document.getRoot()));
    EXPECT_TRUE(copy.isValid());
    EXPECT_FALSE(copy.differs(document));

    copy.getHeader()->addComment("more", CDomHeader::kAfterRoot);
    EXPECT_TRUE(copy.differs(document));
}

TEST(Editing, MergingAddsWhatIsMissing) {
    // Without overwrite the target's x stays 1; with it the source's stored bytes arrive
    // unresolved, as &#50;.
    for (const auto& [overwrite, value] : {std::pair{false, "1"}, {true, "&#50;"}}) {
        const auto root = tree("<r><a x='1'/></r>");
        EXPECT_TRUE(root->merge(*tree("<o k='v'><a x='&#50;' y='3'><n/></a><b>t</b></o>"), overwrite));
        EXPECT_EQ(flat(*root), "<r k='v'><a x='" + std::string(value) + "' y='3'><n/></a><b>t</b></r>");
    }
}

TEST(Editing, SortsByNameIgnoringCaseOrByAComparison) {
    const auto root = tree("<r b='1' A='2'><b/><A/><c/></r>");
    root->sortChildren();
    root->sortAttributes();
    EXPECT_EQ(flat(*root), "<r A='2' b='1'><A/><b/><c/></r>");

    // This comparison is case-sensitive and 'A' sorts below 'b', so descending order gives c, b,
    // A.
    root->sortChildren([](const auto& a, const auto& b) { return a.getName() > b.getName(); });
    root->sortAttributes([](const auto& a, const auto& b) { return a.getInt() < b.getInt(); });
    EXPECT_EQ(flat(*root), "<r b='1' A='2'><c/><b/><A/></r>");
}

TEST(Editing, FlaggedNodesGoFromTheRootAndOneLevelDown) {
    CDomDocument document;
    document.loadText("<r><a><b/></a></r>");
    for (const char* path : {"", "a", "a\\b"}) {
        document.findSection(path)->findOrAddChild("flagged", {}, 1);
        document.findSection(path)->findOrAddAttribute("flagged", {}, 1);
    }
    // A flag of 0x100 does not count for removal here, while 1 does, so a itself stays. The four
    // nodes removed are an element and an attribute in r and the same in a.
    document.findSection("a")->setRemovalFlag(0x100);
    EXPECT_EQ(document.removeFlagged(), 4);
    EXPECT_EQ(flat(*document.getRoot()), "<r><a><b flagged=''><flagged/></b></a></r>");
}

TEST(Editing, TreesDifferInAnyNodeOrItsOrder) {
    const char* texts[] = {"<r/>",
                           "<s/>",
                           "<r a='1' b='2'/>",
                           "<r b='2' a='1'/>",
                           "<r a='1' b='3'/>",
                           "<r>x</r>",
                           "<r>y</r>",
                           "<r><!--x--></r>",
                           "<r><![CDATA[x]]></r>",
                           "<r><x/></r>",
                           "<r><x><y/></x></r>"};
    for (const char* a : texts) {
        // Pointers from one array are equal only for the same entry, so equal ones compare two
        // separate parses of one text.
        for (const char* b : texts)
            EXPECT_EQ(tree(a)->differs(*tree(b)), a != b) << a << ' ' << b;
    }
}

TEST(Editing, TheSizeEstimateFollowsGrowthAndCompaction) {
    CDomElement element("<r key='value'>");
    // The name gives 1 and the attribute's key and value 8. The estimate falls from 393 here to
    // 291 after compact(), although five texts were added, because spare list capacity is gone.
    EXPECT_EQ(element.estimateSize(), 112u + 1 + (16 + 8) + 4 * 64);
    for (int count = 0; count < 5; ++count)
        element.addText("ab", 0);
    EXPECT_EQ(element.texts().capacity(), 8);
    element.compact();
    EXPECT_EQ(element.estimateSize(), 112u + 1 + (16 + 8) + 5 * (12 + 2) + 4 * (1 + 1 + 1 + 8 + 10));
}

}  // namespace
}  // namespace lumvex
