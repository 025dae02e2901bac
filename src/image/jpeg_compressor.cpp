#include "image/jpeg_compressor.h"

#include <algorithm>
#include <limits>

namespace lumvex {
namespace {

constexpr UINT8 kDotsPerInch = 1;

UINT16 toDensity(int dpi) {
    return static_cast<UINT16>(std::min<int>(dpi, std::numeric_limits<UINT16>::max()));
}

}  // namespace

JpegCompressor::DestinationManager::DestinationManager(CImageSaver& saver) : jpeg_destination_mgr{}, saver(saver) {
    init_destination = offerBuffer;
    empty_output_buffer = [](j_compress_ptr codec) -> boolean {
        save(codec, kBufferBytes);
        offerBuffer(codec);
        return TRUE;
    };
    term_destination = [](j_compress_ptr codec) { save(codec, kBufferBytes - codec->dest->free_in_buffer); };
}

void JpegCompressor::DestinationManager::offerBuffer(j_compress_ptr codec) {
    auto& self = *static_cast<DestinationManager*>(codec->dest);
    self.next_output_byte = self.buffer.data();
    self.free_in_buffer = kBufferBytes;
}

void JpegCompressor::DestinationManager::save(j_compress_ptr codec, std::size_t count) {
    auto& self = *static_cast<DestinationManager*>(codec->dest);
    if (count > 0 && self.saver.write({self.buffer.data(), count}) != count)
        ERREXIT(codec, JERR_FILE_WRITE);
}

JpegCompressor::JpegCompressor(CImageSaver& saver) : destination_(saver) {
    codec_.err = &errors_;
    errors_.run([this] { jpeg_create_compress(&codec_); });
    codec_.dest = &destination_;
}

JpegCompressor::~JpegCompressor() {
    jpeg_destroy_compress(&codec_);
}

void JpegCompressor::start(const JpegSettings& settings) {
    codec_.image_width = settings.width;
    codec_.image_height = settings.height;
    codec_.input_components = settings.pixelBytes;
    codec_.in_color_space = settings.pixelBytes == JpegSettings::kRgbBytes ? JCS_RGB : JCS_EXT_RGBX;
    errors_.run([&] {
        jpeg_set_defaults(&codec_);
        jpeg_set_quality(&codec_, settings.quality, TRUE);
        if (settings.xDpi > 0 && settings.yDpi > 0) {
            codec_.density_unit = kDotsPerInch;
            codec_.X_density = toDensity(settings.xDpi);
            codec_.Y_density = toDensity(settings.yDpi);
        }
        jpeg_start_compress(&codec_, TRUE);
    });
}

void JpegCompressor::writeRow(const std::uint8_t* row) {
    auto* samples = const_cast<JSAMPROW>(row);  // libjpeg only reads it
    // The destination never suspends, so a row that is not taken is lost.
    if (errors_.run([&] { return jpeg_write_scanlines(&codec_, &samples, 1); }) != 1)
        throw JpegError("libjpeg did not take a row");
}

void JpegCompressor::finish() {
    errors_.run([this] { jpeg_finish_compress(&codec_); });
}

}  // namespace lumvex
