/*
 * Carries errors across the border between C++ exceptions and MuPDF's jumps: `runTrapped` rethrows
 * a caught jump as a `PdfError`, and `runGuarded` does the reverse.
 */
#include "pdf/error.h"

#include <array>
#include <cstdio>

namespace lumvex {

void printError(const QString& message) {
    std::fprintf(stderr, "error: %s\n", qUtf8Printable(message));
}

void raiseError(const QString& message) {
    printError(message);
    throw PdfError(message.toStdString());
}

void detail::runTrapped(fz_context* context, void (*call)(void*), void* argument) {
    fz_try(context) {
        call(argument);
    }
    fz_catch(context) {
        throw PdfError(fz_caught_message(context));
    }
}

void detail::runGuarded(fz_context* context, void (*body)(void*), void* argument) {
    // The jump must start outside the handler, and nothing would free a string after it.
    std::array<char, sizeof context->error.message> message;
    try {
        return body(argument);
    } catch (const std::exception& error) {
        // Cuts a longer text to fit and still terminates it.
        fz_strlcpy(message.data(), error.what(), message.size());
    }
    // The fixed format keeps percent signs in the message from being read as conversions.
    fz_throw(context, FZ_ERROR_GENERIC, "%s", message.data());
}

}  // namespace lumvex
