/*
 * Parses XML with libxml2 and runs XPath queries on the tree. The queries share `select`, which
 * takes a function that turns a matched node into a string. Each query makes a new XPath context,
 * and preparing it also changes the tree: elements lose their default namespace, which a later
 * query then finds already gone.
 */
#include "support/xml.h"

#include <stdexcept>

#include <libxml/parser.h>
#include <libxml/xpathInternals.h>

namespace lumvex::test {
namespace {

template <typename T, typename Free>
std::unique_ptr<T, Free> own(T* object, Free free) {
    return {object, free};
}

std::string toString(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// Makes the prefixes declared at and below `element` known, and takes elements out of their default namespace.
void adoptNamespaces(xmlNode* element, xmlXPathContext* context) {
    // A prefix declared again further down replaces the earlier one for the whole query.
    for (const xmlNs* declared = element->nsDef; declared; declared = declared->next) {
        if (declared->prefix)
            xmlXPathRegisterNs(context, declared->prefix, declared->href);
    }
    // XPath 1.0 takes a bare name as one in no namespace, so `//row` would otherwise miss the
    // elements of a default namespace.
    if (element->ns && !element->ns->prefix)
        element->ns = nullptr;
    for (xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child))
        adoptNamespaces(child, context);
}

std::vector<std::string> select(xmlDoc* document, const std::string& query, std::string (*describe)(xmlNode*)) {
    const auto context = own(xmlXPathNewContext(document), xmlXPathFreeContext);
    adoptNamespaces(xmlDocGetRootElement(document), context.get());
    const auto result = own(xmlXPathEval(BAD_CAST query.c_str(), context.get()), xmlXPathFreeObject);
    // A query that cannot be evaluated gives null, and `count(//row)` gives a number; both throw.
    // A node set without nodes is a valid, empty answer.
    if (!result || result->type != XPATH_NODESET)
        throw std::runtime_error("bad query: " + query);

    std::vector<std::string> found;
    for (int i = 0; i < xmlXPathNodeSetGetLength(result->nodesetval); ++i)
        found.push_back(describe(result->nodesetval->nodeTab[i]));
    return found;
}

}  // namespace

Xml::Xml(std::string_view text) {
    const auto parser = own(xmlNewParserCtxt(), xmlFreeParserCtxt);
    document_.reset(xmlCtxtReadMemory(parser.get(), text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                      XML_PARSE_NONET | XML_PARSE_HUGE),
                    xmlFreeDoc);
    // libxml2 can return a tree despite an undeclared prefix, which only `nsWellFormed` reveals.
    if (!document_ || !parser->nsWellFormed)
        throw std::runtime_error("ill-formed XML");
}

std::vector<std::string> Xml::all(const std::string& query) const {
    // libxml2 allocates the content; `own` frees it once `toString` has copied it.
    return select(document_.get(), query,
                  [](xmlNode* node) { return toString(own(xmlNodeGetContent(node), xmlFree).get()); });
}

std::vector<std::string> Xml::names(const std::string& query) const {
    return select(document_.get(), query, [](xmlNode* node) {
        return (node->ns ? toString(node->ns->prefix) + ':' : "") + toString(node->name);
    });
}

std::string Xml::text(const std::string& query) const {
    const auto found = all(query);
    if (found.empty())
        throw std::runtime_error("nothing matches " + query);
    return found.front();
}

}  // namespace lumvex::test
