#include "ooxml/zip_archive.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include <zip.h>

#include "base/file_system.h"
#include "base/job_state.h"

namespace lumvex {
namespace {

constexpr zip_uint32_t kDeflateLevel = 6;  // libzip's own default, 9, takes several times as long

using ZipHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;

bool addMember(zip_t& archive, const COgXmlPartName& part) {
    zip_source_t* source = zip_source_file(&archive, nativePath(part.workFile).c_str(), 0, -1);
    if (!source)
        return false;
    const zip_int64_t index = zip_file_add(&archive, part.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    // Readers tell an EPUB book by the plain text of its first member.
    const bool stored = part.name == "mimetype";
    return zip_set_file_compression(&archive, static_cast<zip_uint64_t>(index), stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                    stored ? 0 : kDeflateLevel) == 0;
}

}  // namespace

bool saveToZip(const QString& archivePath, std::span<const COgXmlPartName> parts) {
    ZipHandle archive(zip_open(nativePath(archivePath).c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    if (!archive || !std::ranges::all_of(parts, [&](const auto& part) { return addMember(*archive, part); }))
        return false;
    const auto pollCancel = [](zip_t*, void*) { return isCancelled() ? 1 : 0; };
    zip_register_cancel_callback_with_state(archive.get(), pollCancel, nullptr, nullptr);

    // The work files are read only here. Closing frees the handle when it succeeds.
    if (zip_close(archive.get()) != 0)
        return false;
    std::ignore = archive.release();
    return true;
}

}  // namespace lumvex
