/*
 * Fills a new document with blank pages and its two templates; every page draws frame ids from the
 * one counter of the document.
 */
#include "model/document_base.h"

namespace lumvex {
namespace {

// Kept in order of `number`, because `getTemplatePage` looks up template n at index n - 1.
constexpr PageTemplateInfo kTemplates[] = {
    {.kind = PageKind::Master, .number = kMasterTemplate, .id = 0x80000000},
    {.kind = PageKind::Layout,
     .masterNumber = kMasterTemplate,
     .number = kLayoutTemplate,
     .id = 0x80000007,
     .layoutCode = kBlankLayoutCode},
};

}  // namespace

CDocumentBase::CDocumentBase(int pageCount) {
    for (int i = 0; i < pageCount; ++i)
        pages_.emplace(frameIds_);
    for (const PageTemplateInfo& info : kTemplates)
        templatePages_.emplace(frameIds_).templateInfo = info;
}

}  // namespace lumvex
