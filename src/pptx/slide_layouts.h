#pragma once

#include "model/document_base.h"
#include "ooxml/package.h"

namespace lumvex::pptx {

/// The standard layouts are numbered from 1 to this.
constexpr int kLayoutCount = 11;

/// The layout of every slide: the one that the document's layout template names, or else the blank one.
int slideLayoutNumber(const CDocumentBase& document);

void writeSlideLayouts(COgXmlPackage& package, const CDocumentBase& document);
void writeSlideLayoutRels(COgXmlPackage& package);

}  // namespace lumvex::pptx
