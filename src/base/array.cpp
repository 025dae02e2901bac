/*
 * Every array reaches its bytes through one shared block record, so a change made inside that
 * record shows in all copies, while replacing the record parts one array from the others. Growth
 * runs from setSize through reserve; whole-buffer replacement runs from assign through attach. The
 * element methods treat the same bytes as fixed-width slots.
 */
#include "base/array.h"

#include <utility>

namespace lumvex {

BGArray::BGArray(int size) {
    setSize(static_cast<std::size_t>(std::max(size, 0)));
}

bool BGArray::setSize(std::size_t size) {
    if (size == data_->length)
        return true;
    // Goes through assign so that the other copies keep their bytes; writing a zero length into
    // the shared record would empty them too.
    if (size == 0)
        return assign({});
    if (!reserve(size))
        return false;
    data_->length = size;
    return true;
}

bool BGArray::reserve(std::size_t size) {
    if (size <= data_->capacity)
        return true;
    // The max matters when adding the spare bytes wraps round: size itself is then used. Normally
    // a request for 40 gives 140, so growing on to 140 moves nothing.
    const std::size_t capacity = std::max(size, size + kSpareBytes);
    if (!resizeBlock(data_->bytes, capacity))
        return false;
    std::fill(ptrAt(data_->length), ptrAt(capacity), 0);
    data_->capacity = capacity;
    return true;
}

bool BGArray::setData(std::string_view bytes) {
    if (!setSize(bytes.size()))
        return false;
    memMove(getData(), bytes.data(), bytes.size());
    return true;
}

bool BGArray::assign(std::string_view bytes) {
    if (!isShared() && bytes.size() == data_->length)
        return setData(bytes);

    // The new block is filled before attach lets go of the old one, because bytes may be a view of
    // this very array, as in detach.
    MemBlock<char> block;
    if (!bytes.empty() && !resizeBlock(block, bytes.size()))
        return false;
    memMove(block.get(), bytes.data(), bytes.size());
    attach(std::move(block), bytes.size());
    return true;
}

bool BGArray::copy(const BGArray& other) {
    return (data_ == other.data_ && !isShared()) || assign(other.view());
}

void BGArray::attach(MemBlock<char> block, std::size_t size) {
    if (isShared())
        data_ = std::make_shared<BArrayData>();
    *data_ = {.bytes = std::move(block), .length = size, .capacity = size};
}

BGArray& BGArray::adopt(MemBlock<char> block, std::size_t size) {
    attach(std::move(block), size);
    return *this;
}

MemBlock<char> BGArray::forget(const char* block, std::size_t size) {
    if (block != getData() || size != getDataSize())
        return nullptr;
    // Empties the shared record itself, so all copies become empty along with this one.
    return std::exchange(*data_, {}).bytes;
}

int BGArray::find(std::string_view element, int start) const {
    if (start < 0)
        return -1;
    const std::size_t size = element.size();
    // Division drops a trailing partial element: 10 bytes of 4-byte elements give indexes 0 and 1.
    for (auto index = static_cast<std::size_t>(start); index < getDataSize() / size; ++index) {
        if (view().substr(index * size, size) == element)
            return static_cast<int>(index);
    }
    return -1;
}

int BGArray::count(std::string_view element) const {
    int found = 0;
    for (int index = find(element, 0); index >= 0; index = find(element, index + 1))
        ++found;
    return found;
}

bool BGArray::fill(std::string_view element, int count) {
    const std::size_t size = element.size();
    if (count >= 0 && !setSize(static_cast<std::size_t>(count) * size))
        return false;
    for (std::size_t offset = 0; offset + size <= getDataSize(); offset += size)
        element.copy(ptrAt(offset), size);
    return true;
}

bool BGArray::setAtGrow(int index, std::string_view element) {
    if (index < 0)
        return false;
    const std::size_t offset = static_cast<std::size_t>(index) * element.size();
    if (offset + element.size() > getDataSize() && !setSize(offset + element.size()))
        return false;
    element.copy(ptrAt(offset), element.size());
    return true;
}

}  // namespace lumvex
