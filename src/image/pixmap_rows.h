#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

struct fz_context;
struct fz_pixmap;

namespace lumvex {

/// The samples of a pixmap, as the writers read them. The pixmap must outlive it.
struct PixmapRows {
    static constexpr int kRgbSamples = 3;
    static constexpr int kRgbaSamples = 4;

    PixmapRows(fz_context* context, const fz_pixmap* pixmap);

    int colorSamples() const { return pixelSamples - (hasAlpha ? 1 : 0); }
    const std::uint8_t* row(int y) const { return samples + y * stride; }

    /// Raises an error that names `format` unless the pixmap is RGB.
    void requireRgb(const char* format) const;
    /// Copies a row of an RGB pixmap as red, green, blue and alpha. Without alpha it is opaque.
    void copyRgbaRow(int y, std::span<std::uint8_t> rgba) const;

    int width;
    int height;
    int pixelSamples;  ///< alpha included
    bool hasAlpha;
    std::ptrdiff_t stride;
    const std::uint8_t* samples;
};

}  // namespace lumvex
