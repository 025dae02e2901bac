#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "base/file_handle.h"
#include "image/image_medium.h"
#include "image/rgb565_converter.h"

namespace lumvex {

/// The source of one picture's bytes. It also carries the dither state, so one loader serves one decode.
///
/// Positions count from the start of the file or block. The picture lies between the base and the end.
class CImageLoader : public Rgb565Converter {
public:
    virtual ~CImageLoader() = default;

    /// Returns the number of bytes read, which is smaller at the end of the data.
    virtual std::size_t read(std::span<std::uint8_t> buffer) = 0;
    virtual std::int64_t tell() const = 0;
    virtual ImageMedium sourceType() const = 0;
    /// The bytes at the base, or null when they are not in memory.
    virtual const std::uint8_t* dataPointer() const { return nullptr; }
    /// For a source that owns what it reads. A file or a block that stays the caller's is left as it is.
    virtual void close() {}

    /// Moves no further than to 0 or to the end, and returns the new position; 0 when the source cannot move.
    std::int64_t seek(std::int64_t offset, SeekOrigin origin);
    std::int64_t seekFromBase(std::int64_t offset) { return moveBy(offset, baseOffset_); }
    std::int64_t size() const { return endOffset_ - baseOffset_; }

    /// Whether these bytes come next. The position stays.
    bool compareBytes(std::string_view bytes);
    /// -1 when no byte is left; only then does this reach the end of the data.
    int readByte();
    /// Bytes beyond the end of the data read as zeros.
    std::uint16_t readWord();
    std::uint32_t readDword();

    /// The byte order of `readWord` and `readDword`.
    bool littleEndian = true;

    bool isEndOfData() const { return endOfData_; }
    void setEndOfData(bool reached) { endOfData_ = reached; }

protected:
    void setBounds(std::int64_t base, std::int64_t end);
    std::int64_t baseOffset() const { return baseOffset_; }
    std::int64_t endOffset() const { return endOffset_; }

private:
    /// `position` lies between 0 and the end.
    virtual bool moveTo(std::int64_t position) = 0;
    std::int64_t moveBy(std::int64_t offset, std::int64_t from);
    template <typename Number>
    Number readNumber();

    std::int64_t baseOffset_ = 0;
    std::int64_t endOffset_ = 0;
    bool endOfData_ = false;
};

/// Reads a block of memory that stays the caller's. The end of the data is reached with its last byte.
class CMemoryLoader final : public CImageLoader {
public:
    /// Starts at `base`. False when there is no block or the base lies outside it.
    bool attach(std::span<const std::uint8_t> data, std::int64_t base = 0);

    std::size_t read(std::span<std::uint8_t> buffer) override;
    std::int64_t tell() const override { return position_; }
    ImageMedium sourceType() const override { return ImageMedium::Memory; }
    const std::uint8_t* dataPointer() const override { return data_.data() + baseOffset(); }

private:
    bool moveTo(std::int64_t position) override;

    std::span<const std::uint8_t> data_;
    std::int64_t position_ = 0;
};

/// Reads a file that stays the caller's. The end of the data is reached by a read that gets nothing.
class CFileLoader final : public CImageLoader {
public:
    /// Moves the file to `base`, unless that is 0. False for a null handle, and when the file cannot move there.
    bool attach(const CFileHandle& file, std::int64_t base, std::int64_t end);

    std::size_t read(std::span<std::uint8_t> buffer) override;
    std::int64_t tell() const override { return file_ ? fileTell(*file_) : 0; }
    ImageMedium sourceType() const override { return ImageMedium::File; }

private:
    bool moveTo(std::int64_t position) override { return file_ && fileSeek(*file_, position, SeekOrigin::Start); }

    const CFileHandle* file_ = nullptr;
};

}  // namespace lumvex
