#include "engine/skeleton/atlas.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/skeleton/attachments.h"
#include "engine/skeleton/skeleton_json.h"
#include "fixture.h"
#include "support/paths.h"

namespace marevo::test {
namespace {

TEST(Atlas, ReadsPagesAndRegionsWithTheirTextureCoordinates) {
    FakePageLoader pages;
    // The fake looks up the whole path, which is the folder passed to parse followed by the page's
    // name.
    pages.sizes["pics/chef.png"] = {256, 128};
    {
        const auto atlas = Atlas::parse(kAtlas, "pics/", pages, "chef.atlas");
        ASSERT_TRUE(atlas);
        ASSERT_EQ(atlas->pages().size(), 1u);
        const AtlasPage& page = *atlas->pages()[0];
        EXPECT_EQ(page.name, "chef.png");
        EXPECT_EQ(page.minFilter, AtlasFilter::Linear);
        EXPECT_EQ(page.repeat, AtlasRepeat::None);
        EXPECT_EQ(page.texture, &pages);

        const AtlasRegion* arm = atlas->findRegion("arm");
        ASSERT_TRUE(arm);
        EXPECT_FLOAT_EQ(arm->u2, 64 / 256.f);
        EXPECT_FLOAT_EQ(arm->v2, 32 / 128.f);

        // Turned: 16 pixels across and 32 down in the page.
        const AtlasRegion* hand = atlas->findRegion("hand");
        ASSERT_TRUE(hand);
        EXPECT_TRUE(hand->rotate);
        EXPECT_EQ(hand->originalWidth, 40);
        EXPECT_EQ(hand->offsetX, 4);
        EXPECT_FLOAT_EQ(hand->u, 64 / 256.f);
        EXPECT_FLOAT_EQ(hand->u2, 80 / 256.f);
        EXPECT_FLOAT_EQ(hand->v2, 32 / 128.f);

        // The picture's top-left corner lies at the stored rectangle's top-right one.
        RegionAttachment attachment("hand", "hand");
        // The size is the untrimmed 40 x 20, so one unit equals one picture pixel. Size and region
        // both come before updateOffset, which works out the corners from them.
        attachment.width = 40, attachment.height = 20;
        attachment.setRegion(hand);
        attachment.updateOffset();
        const auto& uvs = attachment.uvs();  // bottom-left, top-left, top-right, bottom-right
        EXPECT_EQ(uvs[1], Vec2(hand->u2, hand->v));
        EXPECT_EQ(uvs[0], Vec2(hand->u, hand->v));
        EXPECT_EQ(uvs[2], Vec2(hand->u2, hand->v2));
        // Trimmed: the 32 x 16 picture sits 4 right and 2 up inside the 40 x 20 original centred on the bone.
        EXPECT_EQ(attachment.corners()[0], Vec2(-16, -8));
        // Left is -20 + 4 = -16 and bottom is -10 + 2 = -8; adding the stored 32 and 16 gives the
        // right and top edges.
        EXPECT_EQ(attachment.corners()[2], Vec2(16, 8));
    }
    // Checked after the block because the pages are unloaded when the atlas goes. The fake notes
    // the page's name, so the folder is absent here.
    EXPECT_EQ(pages.unloaded, std::vector<std::string>{"chef.png"});
}

/// The text that a node writes to show a picture in a slot, numbers printed with "%f".
std::string replacementText(const char* name, float w, float h, bool flip) {
    // No page size is written, so it has to come from the loader. The format turns 50 into
    // "50.000000", so the parser must accept whole values with decimals.
    std::string text = fmt::format(
        "\n{}\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\ngxattachment\n  rotate: false\n  xy: 0, 0\n"
        "  size: {:f}, {:f}\n",
        name, w, h);
    // With h = 30 the original height and the offset are both -30. The scale is 30 / -30 = -1,
    // which puts the bottom at -15 + 30 = 15 and the top at 15 - 30 = -15.
    if (flip) return text + fmt::format("  orig: {:f}, {:f}\n  offset: 0, {:f}\n  index: -1\n", w, -h, -h);
    return text + fmt::format("  orig: {:f}, {:f}\n  offset: 0, 0\n  index: -1\n", w, h);
}

TEST(Atlas, TheReplacementTextTakesANamedTextureAndMayFlipThePicture) {
    int released = 0;
    int marker = 0;
    NamedTextureLoader loader({
        .named =
            [&](const std::string& name) {
                return name == "_slotTextureKey_" ? NamedTextureLoader::Texture{&marker, 50, 30}
                                                  : NamedTextureLoader::Texture{};
            },
        .fromFile = [](const std::string&) { return NamedTextureLoader::Texture{}; },
        .release = [&](void* handle) { released += handle == &marker; },
    });
    for (const bool flip : {false, true}) {
        const auto atlas = Atlas::parse(replacementText("_slotTextureKey_", 50, 30, flip), "", loader, "slot");
        ASSERT_TRUE(atlas);
        const AtlasPage& page = *atlas->pages()[0];
        EXPECT_EQ(page.texture, &marker);
        EXPECT_EQ(page.width, 50);  // the page's size is the texture's
        const AtlasRegion* region = atlas->findRegion("gxattachment");
        ASSERT_TRUE(region);
        EXPECT_FLOAT_EQ(region->u2, 1);
        EXPECT_FLOAT_EQ(region->v2, 1);

        AtlasAttachmentLoader attachments(atlas);
        const auto attachment = attachments.newRegionAttachment("gxattachment", "gxattachment");
        ASSERT_TRUE(attachment);
        attachment->width = 50, attachment->height = 30;
        attachment->updateOffset();
        const float bottom = attachment->corners()[0].y, top = attachment->corners()[1].y;
        EXPECT_FLOAT_EQ(bottom, flip ? 15 : -15);  // flipped: the picture's bottom edge is drawn on top
        EXPECT_FLOAT_EQ(top, flip ? -15 : 15);
    }
    // One release per pass: the atlas dies with its loop body and gives its texture back.
    EXPECT_EQ(released, 2);

    // A name that is not in the map is loaded from the file beside the atlas.
    std::string asked;
    // The loader must cope with an empty release, since the atlas parsed below is dropped within
    // its own statement.
    NamedTextureLoader files({.named = [](const std::string&) { return NamedTextureLoader::Texture{}; },
                              .fromFile =
                                  [&](const std::string& path) {
                                      asked = path;
                                      return NamedTextureLoader::Texture{&marker, 8, 8};
                                  },
                              .release = {}});
    EXPECT_TRUE(Atlas::parse(replacementText("tomato.png", 8, 8, false), "game/", files, "slot"));
    EXPECT_EQ(asked, "game/tomato.png");
}

TEST(Atlas, FilesAreReadWithTheirPicturesBesideThem) {
    TempFolder folder;
    const std::string atlasPath = folder.write("chef/chef.atlas", kAtlas);
    const std::string skeletonPath = folder.write("chef/chef.json", kSkeleton);
    FakePageLoader pages;
    // No picture is written here. The fake only compares strings, so this must be spelled the way
    // Atlas::load joins the atlas's folder and the page name.
    const std::string picture = (folder.path() / "chef/chef.png").string();
    pages.sizes[picture] = {256, 128};
    const auto atlas = Atlas::load(atlasPath, pages);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(pages.loaded, std::vector<std::string>{picture});
    AtlasAttachmentLoader attachments(atlas);
    EXPECT_TRUE(SkeletonJson(attachments).readFile(skeletonPath));

    ErrorLines errors;
    EXPECT_FALSE(Atlas::load(folder.write("chef/empty.atlas", ""), pages));
    EXPECT_FALSE(Atlas::load((folder.path() / "none.atlas").string(), pages));
    EXPECT_EQ(errors.lines.size(), 2u);
}

TEST(Atlas, RefusesGarbledTextWithOneErrorLine) {
    const std::string good = kAtlas;
    const std::pair<const char*, const char*> cases[] = {
        {"  xy: 0, 0\n", "  xy: 0\n"},
        {"  size: 64, 32\n", ""},
        {"format: RGBA8888", "format: RGBA9999"},
        {"filter: Linear,Linear", "filter: Blurry"},
        {"  rotate: true", "  rotate: maybe"},
        {"  offset: 4, 2", "  offset: four, 2"},
        {"chef.png", "missing.png"},
        {"repeat: none\n", "repeat: none\n  xy: 1, 1\n"},
    };
    FakePageLoader pages;
    pages.sizes["chef.png"] = {256, 128};
    for (const auto& [from, to] : cases) {
        std::string text = good;
        // Only the first match changes. A piece that is not in kAtlas makes replace throw
        // std::out_of_range, so the table and the fixture text are edited together.
        text.replace(text.find(from), std::string(from).size(), to);
        ErrorLines errors;
        EXPECT_FALSE(Atlas::parse(text, "", pages, "chef.atlas")) << to;
        ASSERT_EQ(errors.lines.size(), 1u) << to;
        EXPECT_NE(errors.lines[0].find("chef.atlas"), std::string::npos);
    }
    // Starts at 1 because the empty text is tried as a file above, and ends before the cut that
    // would take nothing but the final line end.
    for (size_t length = 1; length + 1 < good.size(); ++length) {
        ErrorLines errors;
        const auto atlas = Atlas::parse(good.substr(0, length), "", pages, "chef.atlas");
        // A cut inside a line is always told; one after a whole line may leave a shorter atlas that is whole.
        if (good[length - 1] != '\n') {
            // Even a line that reads well, such as "  offset: 0, 0", is refused without its line
            // end, because a number cut short would look just the same.
            EXPECT_FALSE(atlas) << length;
        }
        EXPECT_EQ(errors.lines.size(), atlas ? 0u : 1u) << length;
    }
}

}  // namespace
}  // namespace marevo::test
