#pragma once

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE
#include <stdexcept>

#include <jpeglib.h>
// The message codes depend on the settings that jpeglib.h defines.
#include <jerror.h>

namespace lumvex {

/// A failure of libjpeg, with its message.
class JpegError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The error manager of one compressor or decompressor, and the one place where libjpeg's errors become exceptions.
class JpegErrorManager : public jpeg_error_mgr {
public:
    JpegErrorManager();
    JpegErrorManager(const JpegErrorManager&) = delete;
    JpegErrorManager& operator=(const JpegErrorManager&) = delete;

    /// Runs `call` and throws `JpegError` when libjpeg gives up. The error is a jump, so `call` must hold no object
    /// with a destructor.
    template <typename Call>
    auto run(const Call& call) {
        if (setjmp(jump_) != 0)
            throwError();
        return call();
    }

private:
    [[noreturn]] static void jumpBack(j_common_ptr codec);
    [[noreturn]] void throwError() const;

    std::jmp_buf jump_{};
    j_common_ptr failedCodec_ = nullptr;
};

}  // namespace lumvex
