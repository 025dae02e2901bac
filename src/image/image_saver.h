#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "base/file_handle.h"
#include "image/image_medium.h"

namespace lumvex {

/// Where one picture's bytes go. Nothing here throws, so a C library may call it.
class CImageSaver {
public:
    virtual ~CImageSaver() = default;

    /// Returns the number of bytes when all were written, otherwise 0.
    virtual std::size_t write(std::span<const std::uint8_t> bytes) = 0;
    /// Returns the new position.
    virtual std::int64_t seek(std::int64_t offset, SeekOrigin origin) = 0;
    virtual std::int64_t tell() const = 0;
    virtual ImageMedium sinkType() const = 0;
};

/// Collects the bytes in a buffer of its own. Positions count from the start of the buffer and stay within its
/// capacity.
class CMemorySaver final : public CImageSaver {
public:
    /// The picture will follow `base` zero bytes. False when a buffer is held already or memory has run out.
    bool open(int initialCapacity, int base = 0);
    /// Gives up the buffer, cut after the last byte written. None when no buffer is held.
    std::optional<QByteArray> detachBuffer();

    /// From the base to the last byte written.
    std::int64_t length() const { return end_ - baseOffset_; }
    std::int64_t capacity() const { return buffer_.size(); }

    std::size_t write(std::span<const std::uint8_t> bytes) override;
    std::int64_t seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t tell() const override { return position_; }
    ImageMedium sinkType() const override { return ImageMedium::Memory; }

private:
    bool isOpen() const { return !buffer_.isEmpty(); }
    bool growTo(std::int64_t newCapacity);

    QByteArray buffer_;
    std::int64_t baseOffset_ = 0;
    std::int64_t position_ = 0;
    std::int64_t end_ = 0;
};

/// Writes into a file that stays the caller's. Positions count from the base, and a seek stops there rather than move
/// before it.
class CFileSaver final : public CImageSaver {
public:
    /// Moves the file to `base`; with 0, the base is where the file stands. False for a null handle, and when the file
    /// cannot move there.
    bool attach(const CFileHandle& file, std::int64_t base = 0);

    std::size_t write(std::span<const std::uint8_t> bytes) override;
    std::int64_t seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t tell() const override { return file_ ? fileTell(*file_) - baseOffset_ : 0; }
    ImageMedium sinkType() const override { return ImageMedium::File; }

private:
    const CFileHandle* file_ = nullptr;
    std::int64_t baseOffset_ = 0;
};

}  // namespace lumvex
