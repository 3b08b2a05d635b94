// One of the two child chefs: the boy (model 9) or the girl (model 8), dressed in the stored hat, clothes and shoes.
#pragma once

#include "restaurant/people/model.h"

#include <array>
#include <string>

namespace marevo {

class GXSprite;

/// The parts of an outfit, as the saved progress numbers them.
enum ClothPart : int { kClothHat = 0, kClothClothes = 1, kClothShoes = 2 };

/// The chefs' skeleton "game/skeleton/MC/MC" with its skins "boy" and "girl". Every garment is a set of attachments of
/// the dressed slots, named "cloth/<folder>/<slot>/cloth<gender><NN>_<slot without a final C or D>", gender being ""
/// for the garments both chefs share (0, 1, 4, 7) and "boy" or "girl" for the others; each dressed slot also has
/// the attachment "cloth/<folder>/<slot>/cloth0", set before the garment's. Garment 0 of each part is the chef's own
/// outfit; the dressing room's garments use the same names. Animations run on track 0.
class Chef : public Model {
public:
    /// The number of garments of each part, 0 (the default) included.
    static constexpr int kGarmentCount = 8;
    /// The slots each part dresses.
    static constexpr std::array<const char*, 1> kHatSlots{"hat"};
    static constexpr std::array<const char*, 14> kClothSlots{"armL1C", "armL1D", "armL2C", "armL2D", "armR1C",
                                                             "armR1D", "armR2C", "armR2D", "body",   "bodyX",
                                                             "legLC",  "legLD",  "legRC",  "legRD"};
    static constexpr std::array<const char*, 4> kShoeSlots{"shoeLC", "shoeLD", "shoeRC", "shoeRD"};

    /// Null when the model cannot be made.
    static Chef* create(int model);

    bool isBoy() const { return getModelNO() == kModelBoyChef; }

    // ---- Clothes ----
    void changeHat(int index);
    void changeCloth(int index);
    void changeShoes(int index);
    int getHatIndex() const;
    int getClothIndex() const;
    int getShoesIndex() const;
    /// "" for the shared garments 0, 1, 4 and 7; else "boy" on the boy, "girl" on the girl, "" on any other model.
    std::string getGenderString(int index) const;
    /// Drops a final "C" or "D".
    static void cutStringCD(std::string& text);
    /// The attachment of garment `index` of a part on a slot, for a gender word.
    static std::string garmentAttachment(ClothPart part, const std::string& slot, const std::string& gender, int index);
    /// The attachment each dressed slot takes first: "cloth/<folder>/<slot>/cloth0".
    static std::string baseAttachment(ClothPart part, const std::string& slot);
    /// Does nothing; kept for the dressing room's callers.
    void saveCurrentCloth() {}

    // ---- Animations: each returns the length of what it starts ----
    float playAnimationIdle();
    float playAnimationRun();
    float playAnimationRun(float timeScale);
    void resetTimeScale();
    float playAnimationTrayIdle();
    float playAnimationTrayRun();
    float playAnimationTrayPut();
    float playAnimationHello();
    float playAnimationHappy();
    /// Nothing (0) while running; else one of the two dressing turns.
    float playAnimationCloth();
    float getAnimationDuration(const std::string& name) const;

    GXSprite* getShadow() const { return _shadow; }

private:
    bool initChef(int model);
    void dress(ClothPart part, int index);
    float playThenIdle(const std::string& once);
    const char* voiceGroup() const { return isBoy() ? "Boy:" : "Girl:"; }

    GXSprite* _shadow = nullptr;
};

}  // namespace marevo
