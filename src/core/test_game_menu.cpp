/*
 * Shows a modal menu that jumps straight to a dish or page. init lays out a grid of the dishes,
 * family by family, then the island and opening pages, and a Back item below. A tap on an entry
 * goes through Loading with the page's number and datum, while Back closes the dialog that show
 * wrapped around the menu.
 */
#include "core/test_game_menu.h"

#include "core/common.h"
#include "core/loading.h"
#include "engine/nodes/label.h"
#include "engine/nodes/menu.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "framework/dialogs/kp_modal_dialog.h"

#include <fmt/core.h>

#include <cstdint>

namespace marevo {
namespace {

constexpr int kFamilies[] = {kGameNumberSteak, kGameNumberRice, kGameNumberPasta, kGameNumberBbq,
                             kGameNumberSalad, kGameNumberSoup, kGameNumberDrink};
constexpr int kVariants = 5;
constexpr float kMenuWidth = 1000;
constexpr float kLeftInset = 100;
constexpr float kTopInset = 100;
constexpr float kTitleAbove = 200;
constexpr float kItemsAbove = 120;
constexpr Color3 kPageColor{255, 0, 0};

// The number itself is stored in the pointer, which must be cast back and never dereferenced.
void* datumOf(int dish) { return reinterpret_cast<void*>(static_cast<intptr_t>(dish)); }

}  // namespace

void TestGameMenu::show() {
    TestGameMenu* menu = create();
    if (!menu) return;
    KPModalDialog* dialog = KPModalDialog::create(menu, true);
    Scene* scene = Director::instance().getRunningScene();
    if (!dialog || !scene) return;
    scene->addChild(dialog);
    dialog->show(kKPModalDialogEaseBack);
}

TestGameMenu* TestGameMenu::create() {
    auto* menu = new TestGameMenu();
    if (menu->init()) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

bool TestGameMenu::init() {
    if (!Layer::init()) return false;
    const Size window = Director::instance().getWinSize();
    const float left = (window.width - kMenuWidth) * 0.5f + kLeftInset;
    // With a window height of 640 this gives 640 - 540 / 2 = 370; the title and the first row are
    // placed above it.
    const float top = window.height - (window.height - kTopInset) * 0.5f;

    Label* title = Label::createWithSystemFont(kTitle, "", kTitleSize);
    title->setPosition(Vec2(window.width * 0.5f, top + kTitleAbove));
    addChild(title);

    Menu* menu = Menu::create();
    int k = 0;
    float lastY = top + kItemsAbove;
    const auto place = [&](MenuItem* item) {
        // Integer division gives the row and the remainder the column. k runs on through both
        // loops, so the pages follow the last dish, and lastY keeps the row of the latest item for
        // placing Back.
        lastY = top - static_cast<float>(k / kItemsPerRow) * kRowHeight + kItemsAbove;
        item->setPosition(Vec2(left + static_cast<float>(k % kItemsPerRow) * kColumnWidth, lastY));
        menu->addItem(item);
        ++k;
    };
    for (int family : kFamilies) {
        const auto number = static_cast<GameNumber>(family);
        // Variant v is the dish family + v, but its label counts from 1: the family's first dish
        // reads "_1".
        for (int v = 0; v < kVariants; ++v) {
            Label* text =
                Label::createWithSystemFont(fmt::format("{}_{}", Common::getGameName(number), v + 1), "", kItemSize);
            // The dish id travels as the datum's value, as the recipe scenes read it.
            void* datum = datumOf(family + v);
            place(
                MenuItemLabel::create(text, [number, datum](Ref* sender) { onMenuItemClick(sender, number, datum); }));
        }
    }
    for (GameNumber number : {kGameNumberIsland, kGameNumberOpening}) {
        Label* text = Label::createWithSystemFont(Common::getGameName(number), "", kItemSize);
        // These pages get a null datum, as they have no dish to carry.
        MenuItemLabel* item =
            MenuItemLabel::create(text, [number](Ref* sender) { onMenuItemClick(sender, number, nullptr); });
        item->setColor(kPageColor);
        place(item);
    }
    MenuItemLabel* back = MenuItemLabel::create(Label::createWithSystemFont("Back", "", kItemSize),
                                                [](Ref* sender) { onMenuItemBackClick(sender); });
    // One row below the last item placed, however many rows the grid fills.
    back->setPosition(Vec2(window.width * 0.5f, lastY - kRowHeight));
    menu->addItem(back);
    // With the menu at the origin, the item positions above count from this layer's own origin.
    menu->setPosition(Vec2(0, 0));
    addChild(menu);
    return true;
}

void TestGameMenu::onMenuItemClick(Ref*, GameNumber number, void* datum) {
    // A number without a registered loader is ignored, and the menu stays open.
    if (PLoader::getLoader(number)) Loading::gotoScene(number, datum);
}

void TestGameMenu::onMenuItemBackClick(Ref* sender) {
    // The handler is static and has only the tapped item, so it climbs the parents to the
    // enclosing dialog. A null sender, or a menu outside a dialog, ends the loop with nothing
    // closed.
    for (Node* up = dynamic_cast<Node*>(sender); up; up = up->getParent()) {
        if (auto* dialog = dynamic_cast<KPModalDialog*>(up)) {
            dialog->close(-1);
            return;
        }
    }
}

}  // namespace marevo
