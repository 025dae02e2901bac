#pragma once

#include "base/pool.h"
#include "model/para_att.h"

namespace lumvex {

/// Distinct paragraph attributes in the order in which they came, for a list that stands apart from a document.
class CParaAttArray {
public:
    /// Returns the index of an equal record, which is appended first when there is none. Paragraphs tend to look like
    /// the one before them, so the last result is tried first.
    int findOrAdd(const CParaAtt& attributes) {
        if (records_.isEmpty() || records_[lastHit_] != attributes)
            lastHit_ = records_.findOrAdd(attributes);
        return lastHit_;
    }

    int getCount() const { return records_.size(); }
    /// The default attributes when there is no such record.
    const CParaAtt& getAt(int index) const {
        const CParaAtt* record = records_.getAt(index);
        return record ? *record : default_;
    }

private:
    Pool<CParaAtt> records_;
    int lastHit_ = 0;
    CParaAtt default_;
};

}  // namespace lumvex
