// The dressing room: the wardrobe's lists of hats, clothes and shoes for the current chef.
#pragma once

#include "engine/base/geometry.h"

#include <array>
#include <string>

namespace marevo {

class Chef;
class GXLayer;
class GXScrollLayer;
class GXSprite;
class Node;
struct GXTouchEvent;

/// Three lists of garment pictures for each chef, standing up in the wardrobe. A tap on a garment dresses the chef in
/// it; a garment dragged out to the right flies with the finger and dresses the chef when it is dropped on the chef,
/// else flies home. The garment the chef wears shows the cancel mark in its list; a tap on the mark takes it off.
/// Every change goes to the chef, which stores it.
class DressUp {
public:
    static constexpr int kParts = 3;
    static constexpr int kGirl = 0, kBoy = 1;
    static constexpr float kPressedScale = 1.05f;
    static constexpr float kPressSeconds = 0.1f;
    static constexpr float kLift = 30;
    static constexpr float kLiftSeconds = 0.1f;
    static constexpr int kCopyZ = 100;
    static constexpr float kFlySeconds = 0.3f;
    static constexpr float kShowAllSeconds = 1.5f;
    static constexpr float kShowAllStagger = 0.1f;
    static constexpr int kWorn = 1, kNotWorn = -1;

    /// Null when the wardrobe lacks its lists.
    static DressUp* create(GXLayer* wardrobe);
    bool init(GXLayer* wardrobe);

    void setDressUpModel(Chef* chef);
    Chef* getChef() const { return _chef; }
    /// The first opening of the wardrobe: each list shows its whole length once.
    void runShowAllAction();
    /// Marks the garment `index` of the list as worn; 0 marks none.
    void restoreScrolLayer(GXScrollLayer* list, int index);
    void changeCloth(GXScrollLayer* list, GXSprite* item, int index);

    /// The list of a gender (kGirl, kBoy) and part (0 hats, 1 clothes, 2 shoes).
    GXScrollLayer* getList(int gender, int part) const { return _lists[gender * kParts + part]; }
    int getShownGender() const { return _shownGender; }
    GXSprite* getCancelIcon() const { return _cancelIcon; }

    /// The garment index in a picture's file name: the two characters before ".png"; -1 without them.
    static int garmentIndexOf(const std::string& file);

private:
    bool onClothItemTouchBegin(Node* node, GXTouchEvent* event);
    bool onClothItemTouchMove(Node* node, GXTouchEvent* event);
    void onClothItemTouchEnd(Node* node, GXTouchEvent* event);
    void onClothItemTouchClick(Node* node, GXTouchEvent* event);
    void popIn(GXSprite* item);

    GXLayer* _wardrobe = nullptr;
    Chef* _chef = nullptr;
    bool _firstShow = true;
    GXLayer* _girlLists = nullptr;
    GXLayer* _boyLists = nullptr;
    std::array<GXScrollLayer*, 2 * kParts> _lists{};
    int _shownGender = kBoy;
    GXSprite* _cancelIcon = nullptr;
};

}  // namespace marevo
