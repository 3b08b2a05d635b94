/*
 * Turns atlas text into pages with loaded textures and named regions with texture coordinates.
 * Atlas::load reads the file and hands its text to Atlas::parse, which takes it line by line from
 * a Reader and fills one page and one region at a time. A page's picture is asked of the page
 * loader only when the next page or the end of the text is reached, and texture coordinates are
 * worked out last, since they divide by the final page sizes. The atlas uses the loader again in
 * its destructor, so the loader must outlive it.
 */
#include "engine/skeleton/atlas.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/base/log.h"
#include "engine/io/files.h"

namespace marevo {

namespace {

template <class T>
struct Named {
    std::string_view name;
    T value;
};

constexpr std::array<Named<AtlasFormat>, 7> kFormats{{{"Alpha", AtlasFormat::Alpha},
                                                      {"Intensity", AtlasFormat::Intensity},
                                                      {"LuminanceAlpha", AtlasFormat::LuminanceAlpha},
                                                      {"RGB565", AtlasFormat::RGB565},
                                                      {"RGBA4444", AtlasFormat::RGBA4444},
                                                      {"RGB888", AtlasFormat::RGB888},
                                                      {"RGBA8888", AtlasFormat::RGBA8888}}};
constexpr std::array<Named<AtlasFilter>, 7> kFilters{{{"Nearest", AtlasFilter::Nearest},
                                                      {"Linear", AtlasFilter::Linear},
                                                      {"MipMap", AtlasFilter::MipMap},
                                                      {"MipMapNearestNearest", AtlasFilter::MipMapNearestNearest},
                                                      {"MipMapLinearNearest", AtlasFilter::MipMapLinearNearest},
                                                      {"MipMapNearestLinear", AtlasFilter::MipMapNearestLinear},
                                                      {"MipMapLinearLinear", AtlasFilter::MipMapLinearLinear}}};
constexpr std::array<Named<AtlasRepeat>, 4> kRepeats{
    {{"none", AtlasRepeat::None}, {"x", AtlasRepeat::X}, {"y", AtlasRepeat::Y}, {"xy", AtlasRepeat::XY}}};

// The result is a view into the same text and holds only as long as that text does. A blank string
// comes out empty, which parse uses to find empty lines.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Compares whole names, case included, so "linear" does not find "Linear". An unknown name gives
// nullopt, which parse reports as an error instead of keeping a default.
template <class T, size_t N>
std::optional<T> lookUp(const std::array<Named<T>, N>& table, std::string_view name) {
    for (const auto& row : table)
        if (row.name == name) return row.value;
    return std::nullopt;
}

/// Numbers separated by commas; they may carry a fraction, and are rounded to whole pixels.
template <size_t N>
std::optional<std::array<int, N>> readInts(std::string_view text) {
    std::array<int, N> out{};
    for (size_t i = 0; i < N; ++i) {
        const size_t comma = text.find(',');
        // A comma must follow each number but the last. For a pair, "10" fails in the first round
        // because no comma is found, and "10,20,30" fails in the second because one is.
        if ((comma == std::string_view::npos) != (i == N - 1)) return std::nullopt;
        const std::string_view part = trim(text.substr(0, comma));
        double value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The whole part must be used up, so "12px" and an empty part are refused. from_chars also
        // reads "inf" and "nan", hence the check for a finite value. The limit keeps the rounded
        // number inside int, with room for parse to add a position and a size.
        if (error != std::errc() || end != part.data() + part.size() || !std::isfinite(value) || std::abs(value) > 1e7)
            return std::nullopt;
        out[i] = static_cast<int>(std::lround(value));
        if (comma != std::string_view::npos) text.remove_prefix(comma + 1);
    }
    return out;
}

/// One line "key: value", split; nothing when the line has no colon.
std::optional<std::pair<std::string_view, std::string_view>> keyValue(std::string_view line) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    return std::pair{trim(line.substr(0, colon)), trim(line.substr(colon + 1))};
}

bool isPageKey(std::string_view key) { return key == "size" || key == "format" || key == "filter" || key == "repeat"; }

// Hands out lines and counts them, so that fail can name the line read last. It copies neither the
// text nor the file name; both must stay alive while it is in use.
class Reader {
public:
    Reader(std::string_view text, const std::string& fileName) : _text(text), _fileName(fileName) {}

    bool next(std::string_view& line) {
        if (_position >= _text.size()) return false;
        // Without a further line feed, find gives npos and min turns that into the end of the
        // text. After a closing line feed the position equals the size, so no extra empty line
        // comes out.
        const size_t end = std::min(_text.find('\n', _position), _text.size());
        line = _text.substr(_position, end - _position);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        _position = end + 1;
        ++_lineNumber;
        return true;
    }
    bool fail(std::string_view what) const {
        logError("Atlas {} line {}: {}", _fileName, _lineNumber, what);
        return false;
    }

private:
    std::string_view _text;
    const std::string& _fileName;
    size_t _position = 0;
    int _lineNumber = 0;
};

}  // namespace

// The file is tried only when the name gave no handle, and a function that was not set is skipped.
// On failure the page stays untouched. A size of 0 is passed on, and parse then falls back on the
// written one.
bool NamedTextureLoader::load(AtlasPage& page, const std::string& path) {
    Texture texture;
    if (_functions.named) texture = _functions.named(page.name);
    if (!texture.handle && _functions.fromFile) texture = _functions.fromFile(path);
    if (!texture.handle) return false;
    page.texture = texture.handle;
    page.width = texture.width;
    page.height = texture.height;
    return true;
}

// Clearing the handle makes a second call for the same page release nothing.
void NamedTextureLoader::unload(AtlasPage& page) {
    if (page.texture && _functions.release) _functions.release(page.texture);
    page.texture = nullptr;
}

std::shared_ptr<Atlas> Atlas::load(const std::string& path, AtlasPageLoader& loader) {
    const std::optional<std::string> text = Files::instance().read(path);
    if (!text) {
        logError("Atlas {} cannot be read", path);
        return nullptr;
    }
    // The slash stays in the folder, so a page name can be appended directly: "ui/hero.atlas"
    // gives "ui/", and a path without a slash gives an empty folder.
    const size_t slash = path.rfind('/');
    return parse(*text, slash == std::string::npos ? "" : path.substr(0, slash + 1), loader, path);
}

std::shared_ptr<Atlas> Atlas::parse(std::string_view text, const std::string& folder, AtlasPageLoader& loader,
                                    const std::string& fileName) {
    // The private constructor is out of make_shared's reach. From here on an early return drops
    // the atlas, and its destructor unloads the pages loaded so far.
    std::shared_ptr<Atlas> atlas(new Atlas(loader));
    Reader reader(text, fileName);
    // Every line ends in a line feed, so a file cut off in the middle of a number is told from a whole one.
    if (text.empty() || text.back() != '\n') return reader.fail("is cut off (no closing line feed)"), nullptr;
    // The page and region being filled. Regions lie in a vector that grows, so the region pointer
    // is set anew after each push_back; pages are held by unique_ptr and do not move, so regions
    // can point at them.
    AtlasPage* page = nullptr;
    AtlasRegion* region = nullptr;
    // True from a page's name to its first region. Only in that stretch does an unindented "size"
    // or "filter" line count as a setting.
    bool pageSettings = false;
    bool sawXy = false, sawSize = false;  // of the region being read

    auto finishRegion = [&]() {
        if (region && !(sawXy && sawSize)) return reader.fail("region " + region->name + " lacks xy or size");
        return true;
    };
    auto finishPage = [&]() {
        if (!page) return true;
        const int width = page->width, height = page->height;
        // Zeroed so that any size found after the load is known to come from the loader.
        page->width = page->height = 0;
        if (!loader.load(*page, folder + page->name)) return reader.fail("picture " + page->name + " cannot be loaded");
        // The loaded picture's pixel size counts; the written one stands in for a loader that knows none.
        if (page->width <= 0 || page->height <= 0) page->width = width, page->height = height;
        if (page->width <= 0 || page->height <= 0) return reader.fail("picture " + page->name + " has no size");
        return true;
    };

    std::string_view line;
    bool sawEmpty = true;  // the text starts as though after an empty line
    while (reader.next(line)) {
        if (trim(line).empty()) {
            sawEmpty = true;
            continue;
        }
        // The first line after an empty one is a page's name, whatever it looks like, so an empty
        // line before a region would turn that region's name into a page.
        if (sawEmpty || !page) {
            sawEmpty = false;
            if (!finishRegion() || !finishPage()) return nullptr;
            atlas->_pages.push_back(std::make_unique<AtlasPage>());
            page = atlas->_pages.back().get();
            page->name = std::string(trim(line));
            region = nullptr;
            pageSettings = true;
            continue;
        }
        const bool indented = line.front() == ' ' || line.front() == '\t';
        const auto pair = keyValue(line);
        if (!indented && pageSettings && pair && isPageKey(pair->first)) {
            const auto [key, value] = *pair;
            if (key == "size") {
                const auto size = readInts<2>(value);
                if (!size) return reader.fail("bad page size"), nullptr;
                page->width = (*size)[0], page->height = (*size)[1];
            } else if (key == "format") {
                const auto format = lookUp(kFormats, value);
                if (!format) return reader.fail("unknown format " + std::string(value)), nullptr;
                page->format = *format;
            } else if (key == "filter") {
                const size_t comma = value.find(',');
                const auto min = lookUp(kFilters, trim(value.substr(0, comma)));
                // A single name serves both filters: "Linear" alone sets minFilter and magFilter.
                const auto mag =
                    comma == std::string_view::npos ? min : lookUp(kFilters, trim(value.substr(comma + 1)));
                if (!min || !mag) return reader.fail("unknown filter " + std::string(value)), nullptr;
                page->minFilter = *min, page->magFilter = *mag;
            } else {
                const auto repeat = lookUp(kRepeats, value);
                if (!repeat) return reader.fail("unknown repeat " + std::string(value)), nullptr;
                page->repeat = *repeat;
            }
            continue;
        }
        // An unindented line that was no setting names a region, colon or not: "arm:left" is kept
        // whole.
        if (!indented) {
            if (!finishRegion()) return nullptr;
            pageSettings = false;
            AtlasRegion fresh;
            fresh.name = std::string(trim(line));
            fresh.page = page;
            atlas->_regions.push_back(fresh);
            region = &atlas->_regions.back();
            sawXy = sawSize = false;
            continue;
        }
        // The code below uses both without asking again: an indented line before the page's first
        // region, or one without a colon, ends the parse here.
        if (!region || !pair) return reader.fail("a region's field where none belongs"), nullptr;
        const auto [key, value] = *pair;
        if (key == "rotate") {
            if (value != "true" && value != "false") return reader.fail("bad rotate " + std::string(value)), nullptr;
            region->rotate = value == "true";
            continue;
        }
        if (key == "index") {
            const auto index = readInts<1>(value);
            if (!index) return reader.fail("bad index"), nullptr;
            region->index = (*index)[0];
            continue;
        }
        const auto pairOfInts = readInts<2>(value);
        if (!pairOfInts) return reader.fail("bad " + std::string(key) + " of region " + region->name), nullptr;
        const auto [first, second] = *pairOfInts;
        if (key == "xy") {
            region->x = first, region->y = second;
            sawXy = true;
        } else if (key == "size") {
            if (first < 0 || second < 0) return reader.fail("negative size of region " + region->name), nullptr;
            region->width = first, region->height = second;
            sawSize = true;
        } else if (key == "orig") {
            region->originalWidth = first, region->originalHeight = second;
        } else if (key == "offset") {
            region->offsetX = first, region->offsetY = second;
        }
        // Other fields (such as a nine-patch's "split") do not concern skeletons and are passed over.
    }
    // The last region and page have no successor to close them, so it is done here.
    if (!finishRegion() || !finishPage()) return nullptr;
    if (!page) return reader.fail("no page"), nullptr;

    for (AtlasRegion& r : atlas->_regions) {
        // Without an "orig" line the region counts as untrimmed.
        if (r.originalWidth == 0 && r.originalHeight == 0) r.originalWidth = r.width, r.originalHeight = r.height;
        const float pageWidth = static_cast<float>(r.page->width), pageHeight = static_cast<float>(r.page->height);
        // A turned region takes its width and height swapped on the page. On a 256 by 128 page, a
        // turned region at 64, 32 with width 64 and height 32 covers 32 across and 64 down: u
        // 0.25, v 0.25, u2 0.375, v2 0.75.
        const int across = r.rotate ? r.height : r.width, down = r.rotate ? r.width : r.height;
        r.u = r.x / pageWidth;
        r.v = r.y / pageHeight;
        r.u2 = (r.x + across) / pageWidth;
        r.v2 = (r.y + down) / pageHeight;
    }
    return atlas;
}

Atlas::~Atlas() {
    for (auto& page : _pages)
        if (page->texture) _loader.unload(*page);
}

// The pointer aims into the atlas and is valid only while the atlas lives.
const AtlasRegion* Atlas::findRegion(std::string_view name) const {
    for (const AtlasRegion& region : _regions)
        if (region.name == name) return &region;
    return nullptr;
}

}  // namespace marevo
