// The plain PNG reader against libpng: the same pixels for every file it takes, and for every file it does not take
// (other layouts, damage of every kind) the very verdict that libpng gives.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>

#include "engine/io/image.h"
#include "engine/io/image_codecs.h"
#include "support/paths.h"

namespace marevo {
namespace {

using Bytes = std::string;

// PNG stores its lengths, sizes and CRCs with the high byte first: 13 becomes 00 00 00 0d.
void putBigEndian(Bytes& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

// One chunk, framed with its length and CRC.
Bytes chunk(std::string_view type, std::string_view data) {
    // The length counts the data alone, while the CRC covers type and data, so an empty chunk
    // takes 12 bytes. Even empty data must come with a pointer that is not null: crc32 answers a
    // null pointer with its start value and would lose the CRC of the type.
    Bytes out;
    putBigEndian(out, static_cast<uint32_t>(data.size()));
    out.append(type).append(data);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type.data()), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
    putBigEndian(out, static_cast<uint32_t>(crc));
    return out;
}

// Gives the 13 bytes of an IHDR chunk without its frame. The two zeros are the compression and
// filter methods, the only values PNG defines for them.
Bytes header(uint32_t width, uint32_t height, int depth, int type, int interlace = 0) {
    Bytes data;
    putBigEndian(data, width);
    putBigEndian(data, height);
    data += {static_cast<char>(depth), static_cast<char>(type), 0, 0, static_cast<char>(interlace)};
    return data;
}

// compressBound gives room for the worst case; compress2 then stores the true size, to which the
// string is cut. The result is a zlib stream, so its last four bytes are the Adler-32 checksum of
// the raw rows.
Bytes deflated(std::string_view raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
              static_cast<uLong>(raw.size()), 9);
    out.resize(size);
    return out;
}

// An 8-bit picture whose rows hold random bytes behind filter bytes that go round all five filters (any bytes are
// valid filtered data), its compressed data cut into `parts` chunks, with a background chunk before it.
struct Plain {
    uint32_t width, height;
    int type;  // 2 RGB, 6 RGBA
    int parts = 1;
    bool palette = false;  // a suggested palette, allowed before the data of a true-colour picture
    unsigned seed = 1;

    // Returns one filter byte plus the samples for each row: 5 by 4 RGBA gives 4 * 21 = 84 bytes.
    // The generator is seeded afresh on every call, so repeated calls agree, and the damage test
    // relies on that when it combines these rows with file().
    Bytes filteredRows() const {
        std::mt19937 random(seed);
        const size_t row = width * (type == 6 ? 4 : 3);
        Bytes raw;
        for (uint32_t y = 0; y < height; ++y) {
            // The seed also chooses the filter of the first row: seed 1 starts with filter 1, seed
            // 5 with filter 0.
            raw.push_back(static_cast<char>((y + seed) % 5));
            for (size_t i = 0; i < row; ++i) raw.push_back(static_cast<char>(random()));
        }
        return raw;
    }

    // Takes the compressed data from outside so that the damage test can wrap faulty data in
    // chunks whose CRCs are right.
    Bytes file(const Bytes& compressed) const {
        Bytes out = "\x89PNG\r\n\x1a\n";
        out += chunk("IHDR", header(width, height, 8, type));
        if (palette) out += chunk("PLTE", Bytes(9, '\x40'));
        out += chunk("bKGD", Bytes(6, '\0'));
        // The added 1 keeps the step above zero and the number of chunks within `parts`: 100 bytes
        // in 3 parts give 34, 34 and 32. Very short data may need fewer chunks.
        const size_t step = compressed.size() / parts + 1;
        for (size_t at = 0; at < compressed.size(); at += step) out += chunk("IDAT", compressed.substr(at, step));
        return out + chunk("IEND", "");
    }

    Bytes file() const { return file(deflated(filteredRows())); }
};

// Drops the error text, since the callers compare only the outcome and the pixels.
std::optional<Image> throughLibpng(const Bytes& bytes) {
    std::string error;
    return codecs::decodePngThroughLibpng(bytes, error);
}

// Requires that the plain reader takes the file at all, not just that the two agree. A failing
// ASSERT leaves this helper but not the loop that called it, so the remaining pictures are still
// compared.
void expectSameAsLibpng(const Bytes& bytes, const std::string& what) {
    const auto plain = codecs::decodePlainPng(bytes);
    const auto reference = throughLibpng(bytes);
    ASSERT_TRUE(plain) << what;
    ASSERT_TRUE(reference) << what;
    EXPECT_EQ(plain->width, reference->width) << what;
    EXPECT_EQ(plain->height, reference->height) << what;
    EXPECT_EQ(plain->pixels.size(), size_t(plain->width) * plain->height * 4) << what;
    // Compared inside EXPECT_TRUE so that a mismatch does not print whole pixel buffers.
    EXPECT_TRUE(plain->pixels == reference->pixels) << what;
}

TEST(PngReader, EveryFilterAndSizeGivesLibpngsPixels) {
    for (int type : {2, 6}) {
        for (uint32_t width : {1u, 2u, 3u, 4u, 5u, 17u, 33u}) {
            for (uint32_t height : {1u, 2u, 7u}) {
                for (int parts : {1, 3}) {
                    // The seed varies the filter of the first row, which has no row above to
                    // predict from. At height 1 the widths 1 to 5 give seeds 8, 15, 22, 29 and 36,
                    // hence filters 3, 0, 2, 4 and 1.
                    const Plain picture{width, height, type, parts, parts == 3 && type == 2, width * 7 + height};
                    expectSameAsLibpng(picture.file(), "type " + std::to_string(type) + ", " + std::to_string(width) +
                                                           " x " + std::to_string(height) + " in " +
                                                           std::to_string(parts));
                }
            }
        }
    }
}

TEST(PngReader, ThePacksPicturesOfEveryColourTypeGiveLibpngsPixels) {
    // The first few files of each colour type found in the baked pack.
    std::map<int, int> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::assetsFolder())) {
        if (entry.path().extension() != ".png") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const Bytes file = bytes.str();
        // Guards the read of byte 25 below, which is the colour type: 8 bytes of signature, 8 of
        // chunk length and name, 8 of width and height, then the depth.
        ASSERT_GT(file.size(), 26u);
        const int type = static_cast<unsigned char>(file[25]);
        // Four files of each type bound the running time; which four depends on the order in which
        // the directory is walked. Those compared must be in a layout that the plain reader takes.
        if (found[type] >= 4) continue;
        ++found[type];
        expectSameAsLibpng(file, entry.path().string());
    }
    // Without these counts an empty folder would pass, because the loop would compare nothing.
    EXPECT_EQ(found[2], 4) << "the pack holds RGB pictures";
    EXPECT_EQ(found[6], 4) << "the pack holds RGBA pictures";
}

TEST(PngReader, OtherLayoutsAreLeftToLibpng) {
    // One filter byte and 8 bytes of samples, the full row of two 8-bit RGBA pixels or one 16-bit
    // RGBA pixel. The narrower layouts get more data than their row needs.
    const Bytes raw(1 + 2 * 4, '\0');
    const struct {
        const char* layout;
        Bytes header;
        Bytes extra;
    } cases[] = {
        {"grey", header(2, 1, 8, 0), ""},
        {"grey and alpha", header(2, 1, 8, 4), ""},
        {"palette", header(2, 1, 8, 3), chunk("PLTE", Bytes(3, '\x10'))},
        {"16-bit RGBA", header(1, 1, 16, 6), ""},
        {"interlaced RGBA", header(2, 1, 8, 6, 1), ""},
        {"RGB with a colour key", header(2, 1, 8, 2), chunk("tRNS", Bytes(6, '\0'))},
    };
    for (const auto& [layout, ihdr, extra] : cases) {
        const Bytes file =
            "\x89PNG\r\n\x1a\n" + chunk("IHDR", ihdr) + extra + chunk("IDAT", deflated(raw)) + chunk("IEND", "");
        // The plain reader has to decline, and decodePng must then still end where libpng does.
        EXPECT_FALSE(codecs::decodePlainPng(file)) << layout;
        std::string error;
        const auto decoded = codecs::decodePng(file, error);
        const auto reference = throughLibpng(file);
        // Only agreement is asked for; the pixels are compared when both decoded.
        EXPECT_EQ(bool(decoded), bool(reference)) << layout;
        if (decoded && reference) {
            EXPECT_TRUE(decoded->pixels == reference->pixels) << layout;
        }
    }
}

// Damage of every kind: the plain reader takes none of it, and decoding gives what libpng gives, refusal or pixels.
TEST(PngReader, DamagedFilesGetLibpngsVerdict) {
    // Two data chunks, no palette and the default seed 1, so the four rows use filters 1 to 4.
    const Plain picture{5, 4, 6, 2};
    const Bytes rows = picture.filteredRows();
    const Bytes good = picture.file();
    // Steps back from the chunk name to its length field. Signature, IHDR and bKGD take 8 + 25 +
    // 18 bytes, so this is 51 and the first compressed byte is at 59.
    const size_t dataAt = good.find("IDAT") - 4;
    // Changes one byte and leaves the stored CRC alone, so the two no longer match.
    const auto withByte = [&](size_t at, char value) {
        Bytes file = good;
        file[at] = value;
        return file;
    };
    const auto lengthOfFirstData = [&](uint32_t length) {
        Bytes file = good, encoded;
        putBigEndian(encoded, length);
        return file.replace(dataAt, 4, encoded);
    };
    Bytes badFilter = rows;
    // Filters are numbered 0 to 4, so 5 is the first that does not exist.
    badFilter[0] = 5;
    Bytes badChecksum = deflated(rows);
    // Alters the Adler-32 at the end of the stream. picture.file computes the chunk CRC
    // afterwards, so only the inner checksum is wrong.
    badChecksum.back() ^= 1;
    const Bytes signature = "\x89PNG\r\n\x1a\n";
    const Bytes ihdr = chunk("IHDR", header(5, 4, 8, 6)), idat = chunk("IDAT", deflated(rows)),
                iend = chunk("IEND", "");
    // Offsets count from the chunk layout: 8 + 8 + 13 is the first CRC byte of IHDR, and the bKGD
    // name plus 10 skips 4 letters and 6 data bytes to its CRC. The length 0x00ffffff is legal in
    // PNG but runs past this file, while 0xffffffff exceeds the format's limit of 2^31 - 1. Cases
    // built with chunk() have valid CRCs, so that their order or content is what is put to the
    // test.
    const std::pair<const char*, Bytes> cases[] = {
        {"a header CRC", withByte(8 + 8 + 13, good[8 + 8 + 13] ^ 1)},
        {"an ancillary chunk's CRC", withByte(good.find("bKGD") + 10, good[good.find("bKGD") + 10] ^ 1)},
        {"data changed under its CRC", withByte(dataAt + 8, good[dataAt + 8] ^ 0x40)},
        {"the end's CRC", withByte(good.size() - 1, good.back() ^ 1)},
        {"a length past the file", lengthOfFirstData(0x00ffffff)},
        {"a length past any chunk", lengthOfFirstData(0xffffffff)},
        {"a chunk name that is no name", withByte(dataAt + 5, '1')},
        {"a filter that does not exist", picture.file(deflated(badFilter))},
        {"rows missing", picture.file(deflated(rows.substr(0, rows.size() - 3)))},
        {"rows too many", picture.file(deflated(rows + Bytes(4, '\0')))},
        {"bytes after the compressed data", picture.file(deflated(rows) + "junk")},
        {"a wrong checksum of the compressed data", picture.file(badChecksum)},
        {"compressed data that is not", picture.file(Bytes(40, '\x33'))},
        {"no end", signature + ihdr + idat},
        {"an end with data", signature + ihdr + idat + chunk("IEND", "x")},
        {"no data", signature + ihdr + iend},
        {"the header not first", signature + chunk("bKGD", Bytes(6, '\0')) + ihdr + idat + iend},
        {"data in two runs", signature + ihdr + idat + chunk("tEXt", "a\0b") + idat + iend},
        {"an unknown critical chunk", signature + ihdr + chunk("ABCD", "") + idat + iend},
        {"a palette after the data", signature + ihdr + idat + chunk("PLTE", Bytes(3, '\0')) + iend},
        {"a palette of no whole colour", signature + ihdr + chunk("PLTE", Bytes(4, '\0')) + idat + iend},
        {"no width", signature + chunk("IHDR", header(0, 4, 8, 6)) + idat + iend},
        {"a side beyond any texture", signature + chunk("IHDR", header(Image::kMaxSide + 1, 1, 8, 6)) +
                                          chunk("IDAT", deflated(Bytes(1 + 4 * (Image::kMaxSide + 1), '\0'))) + iend},
        {"a header too short", signature + chunk("IHDR", header(5, 4, 8, 6).substr(0, 12)) + idat + iend},
    };
    for (const auto& [damage, file] : cases) {
        EXPECT_FALSE(codecs::decodePlainPng(file)) << damage;
        std::string error;
        const auto decoded = codecs::decodePng(file, error);
        const auto reference = throughLibpng(file);
        // libpng may put up with some of this damage, so the test does not demand a refusal but
        // the same outcome, and the same pixels if there are any.
        EXPECT_EQ(bool(decoded), bool(reference)) << damage;
        if (!decoded) {
            EXPECT_FALSE(error.empty()) << damage;
        } else if (reference) {
            EXPECT_TRUE(decoded->pixels == reference->pixels) << damage;
        }
    }
    // Goes through every length from 0 up to one byte short of the whole, so a cut falls inside
    // each field of each chunk.
    for (size_t length = 0; length < good.size(); ++length) {
        const Bytes cut = good.substr(0, length);
        EXPECT_FALSE(codecs::decodePlainPng(cut)) << "cut at " << length;
        std::string error;
        EXPECT_FALSE(codecs::decodePng(cut, error)) << "cut at " << length;
    }
    std::string error;
    // Removes exactly the 12 bytes of IEND. The pixel data is complete at that point, yet
    // Image::decode must refuse the file and say why.
    EXPECT_FALSE(Image::decode(good.substr(0, good.size() - 12), false, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace marevo
