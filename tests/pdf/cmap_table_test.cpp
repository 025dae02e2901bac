#include <gtest/gtest.h>

#include "pdf/cmap_table.h"
#include "pdf/handles.h"
#include "support/files.h"

namespace lumvex::test {
namespace {

TEST(CMapTable, TakesWellNamedPluginsInTheOrderOfTheirNames) {
    const TempDir folder;
    for (const char* name : {"cmap_kr.so", "cmap_gb.dll", "cmapx.so", "other_cmap.so", "Cmap_a.so", "cmap_a.txt"})
        folder.write(name, readFile(NAMED_CMAP_PLUGIN));
    folder.write("cmap_broken.so", "not a library");

    addCMapPlugins(folder.path("missing"));
    addCMapPlugins(folder.path());
    addCMapPlugins(folder.path());

    ASSERT_TRUE(pdf_find_builtin_cmap("Shared"));
    EXPECT_STREQ(pdf_find_builtin_cmap("Shared")->cmap_name, "cmap_gb.dll");
    EXPECT_TRUE(pdf_find_builtin_cmap("cmap_kr.so"));
    for (const char* name : {"cmapx.so", "other_cmap.so", "Cmap_a.so", "cmap_a.txt"})
        EXPECT_FALSE(pdf_find_builtin_cmap(name)) << name;
}

TEST(CMapTable, IsAllThatMuPdfHasBesideTheIdentityMaps) {
    const ContextHandle context = newContext();
    EXPECT_THROW(callPdf(context.get(), pdf_load_system_cmap, "GBK-EUC-H"), PdfError);

    const auto vertical = Handle<pdf_cmap, pdf_drop_cmap>::from(context.get(), pdf_load_system_cmap, "Identity-V");
    EXPECT_EQ(vertical->wmode, 1);
    EXPECT_EQ(pdf_lookup_cmap(vertical.get(), 0x1234), 0x1234);
}

}  // namespace
}  // namespace lumvex::test
