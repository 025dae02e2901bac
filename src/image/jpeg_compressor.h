#pragma once

#include <array>
#include <cstdint>

#include "image/image_saver.h"
#include "image/jpeg_error.h"

namespace lumvex {

struct JpegSettings {
    static constexpr int kRgbBytes = 3;
    static constexpr int kRgbxBytes = 4;  ///< red, green, blue and a byte that is ignored

    int width = 0;
    int height = 0;
    int pixelBytes = kRgbBytes;
    int quality = 75;
    int xDpi = 0;  ///< 0 for no density
    int yDpi = 0;
};

/// Writes one baseline JPEG into a saver, row by row. Every step throws `JpegError` when libjpeg gives up or the saver
/// does not take the bytes.
class JpegCompressor {
public:
    explicit JpegCompressor(CImageSaver& saver);
    ~JpegCompressor();

    void start(const JpegSettings& settings);
    void writeRow(const std::uint8_t* row);
    void finish();

private:
    struct DestinationManager : jpeg_destination_mgr {
        static constexpr std::size_t kBufferBytes = 4096;

        explicit DestinationManager(CImageSaver& saver);
        static void offerBuffer(j_compress_ptr codec);
        static void save(j_compress_ptr codec, std::size_t count);

        CImageSaver& saver;
        std::array<JOCTET, kBufferBytes> buffer{};
    };

    JpegErrorManager errors_;
    DestinationManager destination_;
    jpeg_compress_struct codec_{};
};

}  // namespace lumvex
