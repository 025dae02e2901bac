#pragma once

#include <optional>
#include <string>

#include "base/memory.h"
#include "lumvex/service.h"

// What a host can learn about a document without converting it. Poppler does this work.

namespace lumvex {

constexpr DocInfo kUnopenedDocument = {
    .ok = 0, .encrypted = 1, .canPrint = 0, .canCopy = 0, .canChange = 0, .canAddNotes = 0};

DocInfo readDocInfo(const std::string& path);

struct Passwords {
    std::string owner{};
    std::string user{};
};

struct Preview {
    int width = 0;
    int height = 0;
    MemBlock<unsigned char> pixels{};  ///< RGB rows without padding, for the host to release with `free`
};

/// The crop box of a page, counted from 1, at 150 dpi. Nothing when there is no such page or it cannot be drawn.
std::optional<Preview> renderPreview(const std::string& path, int page, const Passwords& passwords);

}  // namespace lumvex
