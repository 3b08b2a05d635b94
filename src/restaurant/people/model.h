// The base of every skeletal character of the restaurant: the chefs, the guests and the figures of the story talk.
#pragma once

#include "framework/nodes/gx_layer.h"

#include <string>

namespace marevo {

class GXSkeletonAnimation;

/// Model numbers of the characters. 1 to 7 and 10 are guests (0 draws as 2), 8 and 9 the chefs.
enum ModelNumber : int {
    kModelSeagullAlias = 0,
    kModelFoodHunter = 1,
    kModelSeagull = 2,
    kModelHungryBoy = 3,
    kModelMermaid = 4,
    kModelGrandfather = 5,
    kModelYoungWoman = 6,
    kModelIslandSprite = 7,
    kModelGirlChef = 8,
    kModelBoyChef = 9,
    kModelReefFish = 10,
};

/// A layer holding one skeletal character chosen by its model number. A guest's front copy (the part that shows
/// over the table) is a model made from the character's second skeleton; the chefs have none. The skeleton is a child
/// at z 0; the chefs wear the skin "boy" or "girl" of their shared skeleton.
class Model : public GXLayer {
public:
    /// Null when the number is unknown or its skeleton cannot be loaded.
    static Model* create(int number, bool front);
    /// The character's skeleton file, without ".json": the normal one or the front copy's ("" when it has none).
    static std::string skeletonPath(int number, bool front);

    virtual int getModelNO() const { return _modelNumber; }
    virtual void setModelNO(int number) { _modelNumber = number; }
    virtual const char* getModelName() const { return _modelName.c_str(); }
    virtual void setModelName(const char* name) { _modelName = name ? name : ""; }
    virtual GXSkeletonAnimation* getSkeleton() const { return _skeleton; }
    virtual void setSkeleton(GXSkeletonAnimation* skeleton) { _skeleton = skeleton; }

    /// "aniIdle" looping, when the skeleton has it.
    void playSkeletonAniIdle();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;

protected:
    using GXLayer::init;
    bool init(int number, bool front);

private:
    int _modelNumber = -1;
    std::string _modelName;  // the normal skeleton's path
    GXSkeletonAnimation* _skeleton = nullptr;
};

}  // namespace marevo
