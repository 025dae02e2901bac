#pragma once

namespace lumvex {

/// The empty root of the library's containers and streams.
class OgBase {};

/// The root of records that are deleted through a pointer to their base.
class BObject : public OgBase {
public:
    BObject() = default;
    BObject(const BObject&) = default;
    BObject& operator=(const BObject&) = default;
    virtual ~BObject() = default;
};

}  // namespace lumvex
