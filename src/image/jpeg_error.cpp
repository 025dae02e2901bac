/*
 * Turns libjpeg's fatal errors into exceptions: error_exit jumps back into run, which then throws
 * from a C++ frame, so that no exception has to pass through libjpeg's C frames.
 */
#include "image/jpeg_error.h"

#include <array>

namespace lumvex {

JpegErrorManager::JpegErrorManager() : jpeg_error_mgr{} {
    // This fills in every handler, so error_exit must be replaced afterwards; the standard one
    // would end the process.
    jpeg_std_error(this);
    error_exit = jumpBack;
}

void JpegErrorManager::jumpBack(j_common_ptr codec) {
    // The codec's err must point to a JpegErrorManager, and the jump is valid only while run is
    // still active. Calls that can fail therefore go through run.
    auto& manager = *static_cast<JpegErrorManager*>(codec->err);
    manager.failedCodec_ = codec;
    std::longjmp(manager.jump_, 1);
}

void JpegErrorManager::throwError() const {
    std::array<char, JMSG_LENGTH_MAX> message{};
    format_message(failedCodec_, message.data());
    throw JpegError(message.data());
}

}  // namespace lumvex
