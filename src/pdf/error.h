#pragma once

#include <QString>
#include <stdexcept>
#include <type_traits>

#include <mupdf/fitz.h>

// MuPDF reports errors with longjmp, which skips destructors. `callPdf` and `guardCallback` are the only two places
// where an error crosses between its world and ours.

namespace lumvex {

/// An error of MuPDF or one from `raiseError`. Its "error: ..." line is already on standard error.
class PdfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Prints "error: <message>" to standard error, as MuPDF does for its own errors.
void printError(const QString& message);

/// Prints the message and throws it as a `PdfError`.
[[noreturn]] void raiseError(const QString& message);

namespace detail {

void runTrapped(fz_context* context, void (*call)(void*), void* argument);
void runGuarded(fz_context* context, void (*body)(void*), void* argument);

/// Lets `runner` call `function`, and returns what the function gave.
template <typename Function>
auto runWith(decltype(runTrapped) runner, fz_context* context, Function function) {
    using Result = decltype(function());
    if constexpr (std::is_void_v<Result>) {
        runner(
            context, [](void* erased) { (*static_cast<Function*>(erased))(); }, &function);
    } else {
        static_assert(std::is_trivially_destructible_v<Result>);
        Result result{};
        runWith(runner, context, [&] { result = function(); });
        return result;
    }
}

}  // namespace detail

/// Returns `function(context, arguments...)`, a call into MuPDF, and turns its error into a `PdfError`:
///
///     const int pages = callPdf(context, fz_count_pages, document);
template <typename Function, typename... Arguments>
auto callPdf(fz_context* context, Function function, Arguments... arguments) {
    return detail::runWith(detail::runTrapped, context, [&] { return function(context, arguments...); });
}

/// Returns `body()` inside a function that MuPDF has called, and turns an exception into an error of MuPDF. That
/// function must hold no object with a destructor outside `body`.
template <typename Body>
auto guardCallback(fz_context* context, Body body) {
    static_assert(std::is_trivially_destructible_v<Body>);
    return detail::runWith(detail::runGuarded, context, body);
}

}  // namespace lumvex
