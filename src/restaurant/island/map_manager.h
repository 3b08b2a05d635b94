// The restaurant's coordinator: which guests and dishes each boat brings, and the overlays that the island, the
// kitchen, the menu, the book and the result screen open for one another.
#pragma once

#include "core/game_types.h"
#include "engine/base/geometry.h"

#include <functional>
#include <vector>

namespace marevo {

class Book;
class FoodMenu;
class GXLayer;
class GXLayerJson;
class GXSkeletonAnimation;
class NpcTalk;
class Page;
class Pig;
class PigLevelUp;

/// The one restaurant manager, made on first use and destroyed with the restaurant scene, so every entry into the
/// restaurant starts with a fresh one. `init` binds it to the restaurant scene's layer and builds the shared overlays
/// there; the manager only points at them, the layer owns them. The boat's guests live in the saved progress.
///
/// Guest kinds are model numbers (1 to 7 and 10; 4 and 10 always come together), dish families 1 Steak, 2 Rice,
/// 3 Pasta, 4 BBQ, 5 Salad, 6 Soup, 7 Drink. A boat is a story visit when the next-story countdown is 0: its guests
/// and its story dish follow the number of finished stories; any other boat is drawn at random, never bringing the
/// last pair again nor the families of the last two visits while others are left.
class MapManager {
public:
    static MapManager* getInstance();
    /// Forgets the overlays' owner and deletes the manager; the restaurant scene's destructor calls it.
    static void destroyInstance();

    /// Z orders of the overlays on the restaurant layer.
    static constexpr int kMenuZ = 910;
    static constexpr int kBookZ = 950;
    static constexpr int kPageZ = 1000;
    static constexpr int kBookButtonZ = 949;
    static constexpr int kScrollZ = 1100;
    static constexpr int kTalkZ = 100000;
    static constexpr int kPigZ = 900;
    static constexpr int kFinishZ = 1000;
    static constexpr int kLevelUpZ = 1100;
    /// The action on the current guest that gives it back its touches after the menu has closed.
    static constexpr int kGuestWakeTag = 1664;
    static constexpr int kBookBumpTag = 6121354;

    void init(GXLayer* layer);
    GXLayer* getLayer() const { return _layer; }

    // ---- Overlays ----
    void setEnable(bool enabled);
    void setFoodMenuHideCallBack(std::function<void()> callback) { _menuHideCallback = std::move(callback); }
    void setPigLevelUpEndCallBack(std::function<void()> callback) { _levelUpEndCallback = std::move(callback); }
    void setBookHideCallBack(std::function<void()> callback) { _bookHideCallback = std::move(callback); }
    /// Called by the level-up layer when it closes.
    void pigLevelUpEnd();
    /// Called by the book when it has moved out.
    void hideBook();
    void pigLevelUp() {}
    void showPig();
    void hidePig();
    void updatePig();
    /// The middle of the piggy bank, in world space: where the coins fly.
    Vec2 getPigPostion() const;
    void showPigLevelUp();
    /// The story talk of a dish, over everything, and what follows its end; none for dish -1.
    NpcTalk* showNpcTalk(eGameType dish, int type, std::function<void()> onEnd = {});
    /// The result screen of the dish cooked last, with what the island does at its four moments.
    void showFinish(std::function<void()> finishBegin, std::function<void()> beginProgress,
                    std::function<void()> endProgress, std::function<void()> moveOutEnd);

    /// The page of a dish chosen in the guest menu (`fromMenu`, with its start button) or in the book.
    void showPage(int family, int index, bool withStart, bool fromMenu);
    void showBook();

    // ---- The guest menu ----
    /// Opens the menu of a dish family; nothing while it is open.
    void showMenu(int family);
    void hideMenu();
    /// The menu has closed: the current guest, when it still waits, takes touches again after a moment.
    void hideMenuEnd();
    bool isMenuOpen() const { return _menuOpen; }
    FoodMenu* getFoodMenu() const { return _foodMenu; }

    // ---- Guests and orders ----
    bool isWillShowStory() const;
    /// The story dish of the boat chosen last, -1 for a free visit.
    eGameType getStoryGameType() const { return _storyDish; }
    /// The next boat's two guest kinds and the families they order; guest A is boat guest 0.
    void getGuestIndex(int& guestA, int& guestB, int& familyA, int& familyB);

    // ---- The book button and the scrolls that fly into it ----
    void showBookbutton();
    void hideBookbutton();
    /// Where a scroll lands: above the book, in the restaurant layer's space.
    Vec2 getBookPosition() const;
    /// Copies of the skeletons fly into the book one after another; the seconds the caller waits.
    float moveBook(const std::vector<GXSkeletonAnimation*>& scrolls);
    static float moveBookSeconds(int count);
    GXLayerJson* getBookButton() const { return _bookButton; }
    Book* getBook() const { return _book; }
    Page* getPage() const { return _page; }
    Pig* getPig() const { return _pig; }
    PigLevelUp* getPigLevelUp() const { return _levelUp; }

private:
    MapManager() = default;
    void getGuestIndexByStory(int& guestA, int& guestB, int& familyA, int& familyB);
    void getGuestIndexUnStory(int& guestA, int& guestB, int& familyA, int& familyB);
    void bumpBook();
    void initPig();

    std::function<void()> _menuHideCallback;
    std::function<void()> _levelUpEndCallback;
    bool _menuOpen = false;
    std::function<void()> _bookHideCallback;
    GXLayer* _layer = nullptr;
    GXLayerJson* _bookButton = nullptr;
    GXSkeletonAnimation* _bookSkeleton = nullptr;
    eGameType _storyDish = -1;
    FoodMenu* _foodMenu = nullptr;
    Page* _page = nullptr;
    Pig* _pig = nullptr;
    PigLevelUp* _levelUp = nullptr;
    NpcTalk* _talk = nullptr;
    Book* _book = nullptr;
};

}  // namespace marevo
