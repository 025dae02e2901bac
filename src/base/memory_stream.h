#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/array.h"
#include "base/object.h"

namespace lumvex {

/// Bytes in memory with a position. The room grows by a step that doubles each time.
/// Reading and writing work whether or not the stream is open.
class CMemoryStream : public OgBase {
public:
    static constexpr std::uint32_t kAppend = 4;    ///< Open flag: start at the end of the data.
    static constexpr std::uint32_t kTruncate = 8;  ///< Open flag: drop the data.
    static constexpr std::uint32_t kStateOpen = 0x1000;

    CMemoryStream() = default;
    /// Shares the buffer of `bytes`.
    explicit CMemoryStream(const BArray<char>& bytes) { setData(bytes); }
    CMemoryStream(const CMemoryStream&) = delete;
    CMemoryStream& operator=(const CMemoryStream&) = delete;

    /// Shares the buffer of `bytes` and goes to its start. False when the stream is open.
    bool setData(const BArray<char>& bytes);

    /// False when the stream is open already.
    bool open(std::uint32_t flags);
    /// Goes back to the start; the data stays.
    void close();
    bool isOpen() const { return getState() == kStateOpen; }

    std::uint32_t getState() const { return mode_ & kStateBits; }
    void setMode(std::uint32_t mode) { mode_ = mode; }
    void setOpenFlags(std::uint32_t flags) { mode_ = (mode_ & ~kFlagBits) | (flags & kFlagBits); }
    void setState(std::uint32_t state) { mode_ = (mode_ & ~kStateBits) | (state & kStateBits); }

    /// Gives `size`, or -1 when the buffer cannot grow.
    std::int64_t write(const void* data, std::size_t size);
    /// Writes the low byte and gives `value`, or -1.
    int writeByte(int value);

    /// Gives the number of bytes read, or -1 when some were asked for at the end of the data.
    std::int64_t read(void* buffer, std::size_t size);
    /// 0 to 255, or -1 at the end of the data.
    int readByte();
    /// Reads up to and including a line feed, but no more than `maxSize` bytes.
    std::string readLine(std::size_t maxSize = std::string::npos);
    /// Steps back by one and gives `character`; gives -1 at the start, or when `character` is -1.
    int unget(int character);

    /// Any position within the allocated room is allowed, also beyond the data.
    bool seek(std::size_t position);
    std::size_t getPosition() const { return position_; }
    std::size_t getSize() const { return buffer_.getDataSize(); }
    std::size_t allocated() const { return allocated_; }

    // These are valid until the next write.
    std::string_view view() const { return buffer_.view(); }
    std::string_view unread() const { return view().substr(std::min(position_, getSize())); }
    const char* currentPointer() const { return buffer_.getData() + position_; }

private:
    static constexpr std::uint32_t kFlagBits = 0xFF;
    static constexpr std::uint32_t kStateBits = 0xF000;
    static constexpr std::uint32_t kClosedMode = 0x100;
    static constexpr std::size_t kFirstGrowStep = 16;

    bool reserve(std::size_t end);

    BCharArray buffer_;
    std::uint32_t mode_ = kClosedMode;
    std::size_t position_ = 0;
    std::size_t allocated_ = 0;
    std::size_t growStep_ = kFirstGrowStep;
};

}  // namespace lumvex
