#pragma once

#include <memory>

#include <mupdf/fitz.h>

#include "pdf/error.h"

namespace lumvex {

struct ContextDeleter {
    void operator()(fz_context* context) const { fz_drop_context(context); }
};
using ContextHandle = std::unique_ptr<fz_context, ContextDeleter>;

/// A context with a resource store of 256 MB, or null when none can be made. It must outlive every handle made in it.
ContextHandle newContext();

/// Owns one reference to an object of MuPDF.
template <typename T, auto drop>
class Handle {
public:
    Handle() = default;
    /// Takes over the reference that the caller holds.
    Handle(fz_context* context, T* object) : object_(object, Deleter{context}) {}

    /// Owns what a creating, loading or keeping function of MuPDF returns. Throws `PdfError`.
    ///
    ///     const auto page = PageHandle::from(context, fz_load_page, document, 0);
    template <typename Function, typename... Arguments>
    static Handle from(fz_context* context, Function function, Arguments... arguments) {
        return Handle(context, callPdf(context, function, arguments...));
    }

    T* get() const { return object_.get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return get() != nullptr; }
    fz_context* context() const { return object_.get_deleter().context; }

private:
    struct Deleter {
        Deleter() : context(nullptr) {}
        explicit Deleter(fz_context* owner) : context(owner) {}
        void operator()(T* object) const { drop(context, object); }
        fz_context* context;
    };
    std::unique_ptr<T, Deleter> object_;
};

/// Drops a device without the warning that MuPDF gives when a failure or a cancel has left it unclosed.
void dropDevice(fz_context* context, fz_device* device);

using ColorspaceHandle = Handle<fz_colorspace, fz_drop_colorspace>;
using DefaultColorspacesHandle = Handle<fz_default_colorspaces, fz_drop_default_colorspaces>;
using DeviceHandle = Handle<fz_device, dropDevice>;
using DocumentHandle = Handle<fz_document, fz_drop_document>;
using FontHandle = Handle<fz_font, fz_drop_font>;
using ImageHandle = Handle<fz_image, fz_drop_image>;
using LinkHandle = Handle<fz_link, fz_drop_link>;
using PageHandle = Handle<fz_page, fz_drop_page>;
using PathHandle = Handle<fz_path, fz_drop_path>;
using PixmapHandle = Handle<fz_pixmap, fz_drop_pixmap>;
using ShadeHandle = Handle<fz_shade, fz_drop_shade>;
using StrokeHandle = Handle<fz_stroke_state, fz_drop_stroke_state>;
using TextHandle = Handle<fz_text, fz_drop_text>;

}  // namespace lumvex
