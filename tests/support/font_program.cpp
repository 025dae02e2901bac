#include "support/font_program.h"

#include <map>

namespace lumvex::test {
namespace {

constexpr std::uint16_t kGlyphs = 3;  // .notdef, an empty glyph and a square
constexpr std::uint16_t kUnitsPerEm = 1000;
constexpr std::uint16_t kAdvance = 500;

/// Big-endian fields, as every sfnt table has them.
class Table {
public:
    Table& u16(std::uint16_t value) {
        bytes_ += static_cast<char>(value >> 8);
        bytes_ += static_cast<char>(value & 0xFF);
        return *this;
    }
    Table& u32(std::uint32_t value) { return u16(static_cast<std::uint16_t>(value >> 16)).u16(value & 0xFFFF); }
    Table& zeros(size_t count) {
        bytes_.append(count, '\0');
        return *this;
    }
    Table& byte(std::uint8_t value) {
        bytes_ += static_cast<char>(value);
        return *this;
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

std::string head() {
    return Table()
        .u32(0x00010000)
        .u32(0x00010000)
        .u32(0)
        .u32(0x5F0F3CF5)
        .u16(0)
        .u16(kUnitsPerEm)
        .zeros(16)  // created and modified
        .u16(0)
        .u16(0)
        .u16(kAdvance)
        .u16(kUnitsPerEm)
        .u16(0)  // mac style
        .u16(8)
        .u16(2)
        .u16(0)  // short offsets in loca
        .u16(0)
        .bytes();
}

std::string hhea() {
    return Table()
        .u32(0x00010000)
        .u16(800)
        .u16(static_cast<std::uint16_t>(-200))
        .u16(0)
        .u16(kAdvance)
        .zeros(6)
        .u16(1)  // upright caret
        .zeros(12)
        .u16(0)
        .u16(kGlyphs)
        .bytes();
}

std::string maxp() {
    return Table().u32(0x00010000).u16(kGlyphs).u16(4).u16(1).zeros(4).u16(2).zeros(16).bytes();
}

/// Glyph 2, a square on the baseline, as a simple glyph of one contour with four points on it.
std::string square() {
    Table table;
    table.u16(1).u16(50).u16(0).u16(450).u16(400);  // contours and bounds
    table.u16(3).u16(0);                            // the contour's last point; no instructions
    for (int point = 0; point < 4; ++point)
        table.byte(1);  // on the curve, two-byte deltas
    for (const int dx : {50, 400, 0, -400})
        table.u16(static_cast<std::uint16_t>(dx));
    for (const int dy : {0, 0, 400, 0})
        table.u16(static_cast<std::uint16_t>(dy));
    return table.bytes();
}

std::string loca() {
    return Table().u16(0).u16(0).u16(0).u16(static_cast<std::uint16_t>(square().size() / 2)).bytes();
}

std::string hmtx() {
    Table table;
    for (int glyph = 0; glyph < kGlyphs; ++glyph)
        table.u16(kAdvance).u16(0);
    return table.bytes();
}

std::string cmap() {
    Table table;
    table.u16(0).u16(1).u16(1).u16(0).u32(12);  // one subtable: Macintosh, Roman
    table.u16(0).u16(262).u16(0);
    table.byte(0);
    for (int code = 1; code < 256; ++code)
        table.byte(1);
    return table.bytes();
}

std::string os2(const FaceClass& face) {
    Table table;
    table.u16(1).u16(kAdvance).u16(400).u16(5).u16(0).zeros(20).u16(face.familyClass);
    for (const std::uint8_t digit : face.panose)
        table.byte(digit);
    table.zeros(16).zeros(4).u16(0x40).u16(0x20).u16(0x7E);
    table.u16(800).u16(static_cast<std::uint16_t>(-200)).u16(0).u16(800).u16(200).zeros(8);
    return table.bytes();
}

std::string post() {
    return Table().u32(0x00030000).zeros(28).bytes();
}

}  // namespace

std::string trueTypeProgram(const std::optional<FaceClass>& face) {
    std::map<std::string, std::string> tables{
        {"cmap", cmap()}, {"glyf", square()}, {"head", head()}, {"hhea", hhea()},
        {"hmtx", hmtx()}, {"loca", loca()},   {"maxp", maxp()}, {"post", post()},
    };
    if (face)
        tables.emplace("OS/2", os2(*face));

    const auto count = static_cast<std::uint16_t>(tables.size());
    Table font;
    font.u32(0x00010000).u16(count).u16(0).u16(0).u16(0);  // the search fields may stay 0 for FreeType
    std::uint32_t offset = 12 + 16 * count;
    std::string data;
    for (const auto& [tag, bytes] : tables) {
        for (const char c : tag)
            font.byte(static_cast<std::uint8_t>(c));
        font.u32(0).u32(offset).u32(static_cast<std::uint32_t>(bytes.size()));
        const std::string padded = bytes + std::string((4 - bytes.size() % 4) % 4, '\0');
        data += padded;
        offset += static_cast<std::uint32_t>(padded.size());
    }
    return font.bytes() + data;
}

std::string embeddedTrueTypeFont(PdfBuilder& builder, const std::string& name, const std::optional<FaceClass>& face,
                                 int flags) {
    const std::string program = builder.addStream("", trueTypeProgram(face));
    const std::string toUnicode = builder.addStream(
        "", "1 begincodespacerange <00> <FF> endcodespacerange 1 beginbfrange <41> <5A> <0041> endbfrange");
    std::string widths;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        widths += std::to_string(kAdvance) + ' ';
    return "<</Type/Font/Subtype/TrueType/BaseFont/" + name + "/FirstChar 65/LastChar 90/Widths[" + widths +
           "]/ToUnicode " + toUnicode + "/FontDescriptor<</Type/FontDescriptor/FontName/" + name + "/Flags " +
           std::to_string(flags) +
           "/FontBBox[0 -200 500 800]/ItalicAngle 0/Ascent 800/Descent -200/CapHeight 700/StemV 80/FontFile2 " +
           program + ">>>>";
}

namespace {

/// Type 1 encryption, with the key that starts the font program's private part or each of its glyphs, behind four
/// bytes that the reader drops.
std::string typeOneEncrypted(std::string_view plain, std::uint16_t key) {
    constexpr std::uint16_t kMultiplier = 52845;
    constexpr std::uint16_t kIncrement = 22719;
    std::string encrypted;
    for (const char byte : std::string(4, '\0') + std::string(plain)) {
        const auto cipher = static_cast<std::uint8_t>(static_cast<std::uint8_t>(byte) ^ (key >> 8));
        key = static_cast<std::uint16_t>((cipher + key) * kMultiplier + kIncrement);
        encrypted += static_cast<char>(cipher);
    }
    return encrypted;
}

/// A glyph program: "0 500 hsbw", then a square of 300 units for a letter, then "endchar".
std::string typeOneGlyph(bool square) {
    constexpr char kHsbw = 13, kEndchar = 14, kRmoveto = 21, kRlineto = 5, kClosepath = 9;
    const std::string zero(1, static_cast<char>(139));
    const std::string advance = {static_cast<char>(248), static_cast<char>(136)};  // 500
    const std::string side = {static_cast<char>(247), static_cast<char>(192)};     // 300
    const std::string back = {static_cast<char>(251), static_cast<char>(192)};     // -300
    std::string program = zero + advance + kHsbw;
    if (square) {
        program += std::string(1, static_cast<char>(239)) + zero + kRmoveto;  // 100 0
        program += side + zero + kRlineto + zero + side + kRlineto + back + zero + kRlineto + kClosepath;
    }
    return program + kEndchar;
}

}  // namespace

std::string embeddedTypeOneFont(PdfBuilder& builder, const std::string& name, const std::string& family,
                                const std::string& programName) {
    constexpr std::uint16_t kPrivateKey = 55665;
    constexpr std::uint16_t kGlyphKey = 4330;
    const std::string clear =
        "%!PS-AdobeFont-1.0: " + programName + "\n11 dict begin\n/FontInfo 2 dict dup begin\n/FamilyName (" + family +
        ") readonly def\n/FullName (" + family + ") readonly def\nend readonly def\n/FontName /" + programName +
        " def\n/Encoding StandardEncoding def\n/PaintType 0 def\n/FontType 1 def\n"
        "/FontMatrix [0.001 0 0 0.001 0 0] readonly def\n/FontBBox {0 0 500 700} readonly def\n"
        "currentdict end\ncurrentfile eexec\n";
    std::string glyphs;
    const auto addGlyph = [&](const std::string& glyph, bool square) {
        const std::string program = typeOneEncrypted(typeOneGlyph(square), kGlyphKey);
        glyphs += "/" + glyph + " " + std::to_string(program.size()) + " RD " + program + " ND\n";
    };
    addGlyph(".notdef", false);
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        addGlyph(std::string(1, letter), true);
    const std::string hidden =
        "dup /Private 8 dict dup begin\n/RD {string currentfile exch readstring pop} "
        "executeonly def\n/ND {noaccess def} executeonly def\n/NP {noaccess put} executeonly "
        "def\n/BlueValues [] def\n/MinFeature {16 16} def\n/password 5839 def\n"
        "2 index /CharStrings 27 dict dup begin\n" +
        glyphs +
        "end\nend\nreadonly put\nnoaccess put\ndup /FontName get exch definefont "
        "pop\nmark currentfile closefile\n";
    const std::string encrypted = typeOneEncrypted(hidden, kPrivateKey);
    const std::string program = builder.addStream(
        "/Length1 " + std::to_string(clear.size()) + "/Length2 " + std::to_string(encrypted.size()) + "/Length3 0",
        clear + encrypted);
    std::string widths;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        widths += std::to_string(kAdvance) + ' ';
    return "<</Type/Font/Subtype/Type1/BaseFont/" + name + "/FirstChar 65/LastChar 90/Widths[" + widths +
           "]/FontDescriptor<</Type/FontDescriptor/FontName/" + name +
           "/Flags 34/FontBBox[0 0 500 700]/ItalicAngle 0/Ascent 700/Descent 0/CapHeight 700/StemV 80/FontFile " +
           program + ">>>>";
}

std::string identityFont(PdfBuilder& builder, std::string_view toUnicode) {
    constexpr int kCids = 128;
    constexpr int kBlankCid = 0x20;
    Table glyphs;
    for (int cid = 0; cid < kCids; ++cid)
        glyphs.u16(cid == kBlankCid ? 1 : 2);
    const std::string program = builder.addStream("", trueTypeProgram(std::nullopt));
    const std::string map = builder.addStream("", glyphs.bytes());
    const std::string unicode =
        builder.addStream("", "1 begincodespacerange <0000> <FFFF> endcodespacerange " + std::string(toUnicode));
    return "<</Type/Font/Subtype/Type0/BaseFont/ABCDEF+Squares/Encoding/Identity-H/ToUnicode " + unicode +
           "/DescendantFonts[<</Type/Font/Subtype/CIDFontType2/BaseFont/ABCDEF+Squares"
           "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/DW " +
           std::to_string(kAdvance) + "/CIDToGIDMap " + map +
           "/FontDescriptor<</Type/FontDescriptor/FontName/ABCDEF+Squares/Flags 4/FontBBox[0 -200 500 800]"
           "/ItalicAngle 0/Ascent 800/Descent -200/CapHeight 700/StemV 80/FontFile2 " +
           program + ">>>>]>>";
}

}  // namespace lumvex::test
