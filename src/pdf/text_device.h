#pragma once

#include <cstddef>

#include "pdf/text_page.h"

namespace lumvex {

/// A device that collects text with its colours into `page`, and its styles into `sheet`. Both must outlive it; when
/// they are null it records nothing. The last line reaches the page when the device is flushed or closed. Text that is
/// stroked right after it was filled counts once. Throws `PdfError`.
DeviceHandle fz_new_text_device(fz_context* context, fz_text_sheet* sheet, fz_text_page* page);

/// How many blocks and places of them the text devices of this thread have weighed while they looked for the block that
/// a line continues, for tests that count work.
std::size_t blockSearchStepsForTest();

}  // namespace lumvex
