#pragma once

#include <string_view>

namespace lumvex {

// A query is a row of clauses, each a field, an operator and a value, with single blanks between them all:
//
//     id >= 3 ? == "row*"
//
// The field "?" is an element's name, "!" its full path, "~2" its third text, and any other word one of its attributes.
// A text or an attribute that is missing counts as empty.

/// Compares a field with the value of a clause. A value in double quotes is a pattern for "==" and "!=", matched
/// ignoring case. Otherwise both sides must be integers, for "==", "!=", "<", "<=", ">" and ">=". Any other operator
/// holds.
bool domCompareValue(std::string_view field, std::string_view operation, std::string_view value);

/// In `pattern`, "?" stands for any one character and "*" for any run of them. ASCII case is ignored, except with
/// `exactCase` before the first "*".
bool domWildcardMatch(std::string_view text, std::string_view pattern, bool exactCase = false);

}  // namespace lumvex
