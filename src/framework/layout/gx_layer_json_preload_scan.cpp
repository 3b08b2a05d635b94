// What the preloader finds in a layout file without building it: pictures, skeletons and nested layouts.
#include "engine/io/files.h"
#include "framework/layout/gx_layer_json_1x.h"
#include "framework/layout/gx_layer_json_2x.h"
#include "framework/layout/gx_layer_json_preload.h"
#include "framework/layout/gx_layout_values.h"

namespace marevo {

namespace {

// Reading the atlas registers its page pictures, then the pair is recorded under the skeleton's
// file name. A second node with the same file overwrites the atlas noted by the first.
void addSkeleton(const std::string& file, const std::string& atlas, PreloadJsonResourceInfo* info) {
    GXLayerJsonPreload::parseAtlasFile(atlas, info);
    info->skeletons[file] = atlas;
}

// Goes through the tree depth first: the kind of a node decides which of its fields name files,
// then the same is done for its children. Everything found goes into the one `info` that the whole
// walk shares.
void scan2x(const JsonValue& node, PreloadJsonResourceInfo* info) {
    const int type = GXLayerJson2x::jsonNodeType(node["ctype"].asString());
    const bool skipped =
        GXLayerJson::Json_getBool(node, "EditorOnly", false) || GXLayerJson::Json_getBool(node, "LayoutOnly", false);
    // Returning here, ahead of the child loop, leaves out the whole subtree of a skipped sprite or
    // skeleton. Nodes of other kinds are scanned even with these flags set.
    if ((type == kJsonNodeSprite || type == kJsonNodeSkeleton) && skipped) return;
    switch (type) {
        case kJsonNodeLayer:
        case kJsonNodeSprite:
        case kJsonNodeImageView: info->addImage(readLayoutFile(node["FileData"])); break;
        case kJsonNodeButton:
            for (const char* key : {"NormalFileData", "PressedFileData", "DisabledFileData"}) {
                info->addImage(readLayoutFile(node[key]));
            }
            break;
        case kJsonNodeSkeleton: {
            const std::string file = readLayoutFile(node["JsonFile"]);
            // The node names no atlas, so its name is derived: "hero/a.json" gives "hero/a.atlas".
            if (!file.empty()) addSkeleton(file, replaceFirst(file, ".json", ".atlas"), info);
            break;
        }
        case kJsonNodeBMFont: {
            const std::string font = readLayoutFile(node["LabelBMFontFile_CNB"]);
            // The font's picture is taken to lie beside it under the same name: "ui/num.fnt" gives
            // "ui/num.png". If there is no such file, addImage drops the guess.
            if (!font.empty()) info->addImage(replaceFirst(font, ".fnt", ".png"));
            break;
        }
        case kJsonNodeLayerJson: {
            const std::string nested = readLayoutFile(node["FileData"]);
            // The name is only noted and the nested file is not opened, so a layout that includes
            // itself cannot send this walk round in a circle.
            if (!nested.empty()) info->nestedLayouts.insert(nested);
            break;
        }
        default: break;
    }
    // Runs for every kind that gets past the switch, the default case included, so pictures below
    // a plain container are found too.
    const JsonValue children = node["Children"];
    for (size_t i = 0; i < children.size(); ++i) scan2x(children.at(i), info);
}

// The walk for the 1.x format. With `images` false the pictures were already taken from the list
// at the root, and only skeletons are gathered; the flag passes down unchanged.
void scan1x(const JsonValue& node, bool images, PreloadJsonResourceInfo* info) {
    const JsonValue options = node["options"];
    switch (GXLayerJson1x::jsonNodeType(node["classname"].asString())) {
        case kJsonNodeSprite:
            if (images) info->addImage(options["fileNameData"]["path"].asString());
            break;
        case kJsonNodeBMFont:
            if (images) info->addImage(replaceFirst(options["fileNameData"]["path"].asString(), ".fnt", ".png"));
            break;
        case kJsonNodeButton:
            if (!images) break;
            for (const char* key : {"normalData", "pressedData", "disabledData"}) {
                info->addImage(options[key]["path"].asString());
            }
            break;
        case kJsonNodeSkeleton: {
            // The property is a string that holds a JSON document of its own, hence the second
            // parse. If it does not parse, the skeleton is left out, but the break ends only the
            // switch and the children are still scanned.
            auto custom = JsonDocument::parse(options["customProperty"].asString());
            if (!custom) break;
            const std::string file = custom->root()["JsonFile"].asString();
            const std::string atlas = custom->root()["AtlasFile"].asString();
            // Both names must be given here; unlike in scan2x, the atlas is not derived from the
            // skeleton's name.
            if (!file.empty() && !atlas.empty()) addSkeleton(file, atlas, info);
            break;
        }
        default: break;
    }
    const JsonValue children = node["children"];
    for (size_t i = 0; i < children.size(); ++i) scan1x(children.at(i), images, info);
}

}  // namespace

// Empty paths and files that do not exist are dropped here, which lets the scanners pass on absent
// fields and derived names without checking them first.
void PreloadJsonResourceInfo::addImage(const std::string& path) {
    if (!path.empty() && Files::instance().exists(path)) images.insert(path);
}

void GXLayerJson2x::parseJsonPreloadRoot(const JsonValue& root, PreloadJsonResourceInfo* info) {
    const JsonValue content = root["Content"]["Content"];
    scan2x(content["ObjectData"], info);
    // An animation can swap in textures that no node of the tree names, so the timelines are
    // searched as well.
    const JsonValue timelines = content["Animation"]["Timelines"];
    for (size_t i = 0; i < timelines.size(); ++i) {
        const JsonValue timeline = timelines.at(i);
        // Of the timelines, just those that animate "FileData" are read for a texture in each
        // frame.
        if (timeline["Property"].asString() != "FileData") continue;
        const JsonValue frames = timeline["Frames"];
        for (size_t k = 0; k < frames.size(); ++k) info->addImage(frames.at(k)["TextureFile"]["Path"].asString());
    }
}

void GXLayerJson1x::parseJsonPreloadRoot(const JsonValue& root, const std::string& file,
                                         PreloadJsonResourceInfo* info) {
    const JsonValue sheets = root["textures"];
    const JsonValue pictures = root["texturesPng"];
    // The list at the root counts only if sheets and pictures match in number. With 3 and 3 the
    // listed pictures are taken and the nodes' own are ignored; with 3 and 2, or none at all, each
    // node's own path is used.
    const bool withSheets = sheets.size() > 0 && sheets.size() == pictures.size();
    if (withSheets) {
        const std::string folder = folderOf(file);
        // Listed names are relative to the layout's folder: "a.png" in "ui/main.json" becomes
        // "ui/a.png". Paths inside nodes are used as they stand.
        for (size_t i = 0; i < pictures.size(); ++i) info->addImage(folder + pictures.at(i).asString());
    }
    scan1x(root["widgetTree"], !withSheets, info);
}

// Takes as a page each non-empty line that follows an empty one. In "\nhero.png\nsize: 8,8\n" the
// first line is empty, so "hero.png" is added with the atlas's folder in front, and the size line
// after it is passed over.
bool GXLayerJsonPreload::parseAtlasFile(const std::string& atlasFile, PreloadJsonResourceInfo* info) {
    const auto text = Files::instance().readRequired(atlasFile);
    // An atlas that cannot be read adds no pictures and still gives true. addSkeleton ignores the
    // result and records the skeleton either way.
    if (!text) return true;
    const std::string folder = folderOf(atlasFile);
    bool afterEmpty = false;  // the first line of the file is never a page
    size_t start = 0;
    for (size_t end = text->find('\n'); end != std::string::npos; end = text->find('\n', start)) {
        std::string line = text->substr(start, end - start);
        // With Windows line ends an empty line would otherwise hold a "\r" and not count as empty,
        // and page names would end in that character.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && afterEmpty) info->addImage(folder + line);
        afterEmpty = line.empty();
        start = end + 1;
    }
    return true;
}

}  // namespace marevo
