// What the steak scene carries from the game that made the food into the next one before that one comes in.
#include "core/game_utils.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "minigames/base/steak_food.h"
#include "restaurant/recipes/p010.h"

namespace marevo {
namespace {

constexpr int kUnderTheMeat = -10;
constexpr uint8_t kOpaque = 255;

// The first overlay's opacity onto the first, the second's onto the second.
void copyDoneness(std::pair<Node*, Node*> from, std::pair<Node*, Node*> to) {
    if (!from.first || !from.second) return;
    if (to.first) to.first->setOpacity(from.first->getOpacity());
    if (to.second) to.second->setOpacity(from.second->getOpacity());
}

}  // namespace

SteakFood* P010::food(int step) const { return dynamic_cast<SteakFood*>(getGame(step)); }

void P010::carryOver(int step, int from) {
    SteakFood* source = food(from);
    if (!source) return;
    SteakFood* seasoning = food(2);
    SteakFood* pan = food(3);
    SteakFood* pump = food(5);
    SteakFood* plate = food(6);
    const auto plateDoneness = [plate] { return plate ? plate->getDoneness() : std::pair<Node*, Node*>{}; };
    switch (step * 100 + from) {
        case 201: {  // the hammer's splashes under the meat on the seasoning board
            GXSprite* box = seasoning ? seasoning->getMeatBox() : nullptr;
            if (!box) return;
            if (Node* clone = cloneInto(source->getSplashLayer(), box->getParent(), kUnderTheMeat))
                clone->setPosition(box->getPosition());
            return;
        }
        case 239: {  // the cut marks on the seasoning board and in the pan
            if (GXSprite* box = seasoning ? seasoning->getMeatBox() : nullptr) {
                Node* clone = cloneInto(source->getCutMarkLayer(), box->getParent(), box->getLocalZOrder());
                GXLayerJson* layout = getGame(2)->getLayerJson();
                GXLayer* steakLayer = layout ? layout->getSubLayer("steak_layer") : nullptr;
                Node* steak = steakLayer ? steakLayer->getChildByName("steak") : nullptr;
                if (clone && steak) clone->setPosition(steak->getPosition());
            }
            if (GXSprite* box = pan ? pan->getMeatBox() : nullptr) {
                Node* clone = cloneInto(source->getCutMarkLayer(), box->getParent(), box->getLocalZOrder());
                if (!clone) return;
                clone->setPosition(box->getPosition());
                pan->setCarriedOverlay(dynamic_cast<GXBase*>(clone));
            }
            return;
        }
        case 302: {  // the seasoning marks onto the meat in the pan
            GXSprite* box = pan ? pan->getMeatBox() : nullptr;
            RVClippingNode* marks = source->getMarks();
            if (!box || !marks) return;
            pan->setCarriedMarks(marks->cloneToNode(box->getParent(), box, box->getLocalZOrder() + 1));
            return;
        }
        case 503:  // the pan's doneness onto the sauced food and the plate
            if (pump) copyDoneness(source->getDoneness(), pump->getDoneness());
            copyDoneness(source->getDoneness(), plateDoneness());
            return;
        case 605: {  // the chosen sauce under and over the food on the plate
            const auto [done, burnt] = plateDoneness();
            if (!done || !burnt) return;
            const auto place = [](GXBase* sauce, Node* parent, int z) {
                if (Node* clone = cloneInto(sauce, parent, z)) {
                    clone->setPosition(sauce->nodeInstance()->getPosition());
                    clone->setOpacity(kOpaque);
                }
            };
            if (GXBase* lower = source->getChosenSauce(false))
                place(lower, done->getParent(), done->getLocalZOrder() - 2);
            if (GXBase* upper = source->getChosenSauce(true))
                place(upper, burnt->getParent(), burnt->getLocalZOrder() + 1);
            return;
        }
        case 621: {  // the sauce over the food on the plate
            Node* done = plateDoneness().first;
            if (!done) return;
            if (Node* clone = cloneInto(source->getSauceLayer(), done->getParent(), done->getLocalZOrder() + 1))
                clone->setPosition(done->getPosition());
            return;
        }
        case 2104: {  // the fried food onto the sauce dish and the plate
            const auto place = [&](Node* at) {
                if (!at) return;
                if (Node* clone = cloneInto(source->getFoodLayer(), at->getParent(), at->getLocalZOrder())) {
                    clone->setPosition(at->getPosition());
                    clone->setRotation(0);
                }
            };
            SteakFood* sauce = food(21);
            place(sauce ? sauce->getDishNode() : nullptr);
            place(plateDoneness().first);
            return;
        }
        case 3102: {  // the seasoning marks onto the food to be coated
            SteakFood* coating = food(31);
            GXSprite* meat = coating ? coating->getFoodSprite() : nullptr;
            RVClippingNode* marks = source->getMarks();
            if (!meat || !marks) return;
            RVClippingNode* clone = marks->cloneToNode(meat->getParent(), meat, meat->getLocalZOrder() + 1);
            if (clone) clone->setPosition(meat->getPosition());
            coating->setCarriedMarks(clone);
            return;
        }
        case 4803: {  // the pan's doneness onto the meat to be sawn, before its slices are drawn
            SteakFood* sawing = food(48);
            if (!sawing) return;
            copyDoneness(source->getDoneness(), sawing->getDoneness());
            sawing->initRender();
            return;
        }
        default: return;
    }
}

void P010::laySlices() {
    SteakFood* sawing = food(48);
    Node* done = food(6) ? food(6)->getDoneness().first : nullptr;
    Node* meat = sawing ? sawing->getDoneness().first : nullptr;
    if (!done || !meat || !done->getParent()) return;
    Node* plate = done->getParent();
    done->setVisible(false);
    // Each slice lies as far from where the whole piece lay on the plate as it lay from the meat on the board, so
    // the cut piece rests on the plate whichever of the two games stands where during the slide.
    for (Node* slice : sawing->getSlices()) {
        if (!slice) continue;
        const Vec2 fromPiece = slice->getPosition() - meat->getPosition();
        slice->setVisible(true);
        GameUtils::layerChange(slice, plate, 0);
        slice->setPosition(done->getPosition() + fromPiece);
        slice->setLocalZOrder(done->getLocalZOrder());
    }
}

}  // namespace marevo
