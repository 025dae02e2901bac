#pragma once

#include <QString>

#include "pdf/handles.h"

namespace lumvex {

/// Opens the file as a PDF, whatever its name. Throws `PdfError`.
DocumentHandle openPdf(fz_context* context, const QString& path);

/// An entry of the document's Info dictionary, such as "Title"; empty when it has none. Throws `PdfError`.
QString readInfoEntry(const DocumentHandle& document, const char* key);

/// The number of pages that load, from the first on, never below 0. The page tree is mended first, so that the lookup
/// of a page by its number finds every page that the tree holds and no other: each node is counted once and claims
/// the pages below it, and kids that hold no page for the lookup are cut (what is no dictionary, a node listed again,
/// as in a cycle, and a branch more than 64 levels down). A tree with more than a few levels, or a node with more than
/// a few hundred kids, is then replaced for the lookup by a shallow tree of the same pages, so that a page is found in
/// a few steps whatever its number or its depth. Should a page still not load, a few dozen loads at most find where the
/// pages that load end. Throws `PdfError`.
int countPages(const DocumentHandle& document);

/// Loads the page with this number, counted from 1. A page tree that is not mended, never or no longer since the engine
/// repaired the file and read it afresh, is mended first, so that the pages counted are the pages found. A page whose
/// /UserUnit is no positive number is taken at the unit of 1. Throws `PdfError`.
PageHandle loadPage(const DocumentHandle& document, int number);

/// The page's rectangle in points. Its origin is the top left corner of the page as shown, and y grows downwards.
fz_rect boundPage(const PageHandle& page);

/// Sends the page, annotations included, to the device and closes the device. Content that breaks off is kept as far
/// as it goes, as a viewer would show it. Throws `PdfError` when the device fails or memory runs out.
void runPage(const PageHandle& page, fz_device& device, const fz_matrix& matrix);

}  // namespace lumvex
