# The libraries we call. scripts/packages.txt names the Debian packages that hold them.

find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui)
find_package(Fontconfig REQUIRED)
find_package(Freetype REQUIRED)
find_package(GIF REQUIRED)
find_package(JPEG REQUIRED)
find_package(TIFF REQUIRED)
find_package(ZLIB REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(LibZip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Poppler REQUIRED IMPORTED_TARGET poppler-cpp)

# MuPDF comes as a static library whose pkg-config file leaves out most of what it needs. Its fonts are FreeType faces,
# whose tables we read too.
find_library(MUPDF_LIBRARY mupdf REQUIRED)
add_library(MuPDF::MuPDF INTERFACE IMPORTED)
target_link_libraries(MuPDF::MuPDF INTERFACE
    ${MUPDF_LIBRARY} mupdf-third mujs gumbo openjp2 jbig2dec JPEG::JPEG ZLIB::ZLIB m Freetype::Freetype harfbuzz)
