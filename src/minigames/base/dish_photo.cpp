/*
 * Poses copies of the dish's parts on the places of a display layer and captures that layer into a
 * picture file, showing the layer only for the duration of the call.
 */
#include "minigames/base/dish_photo.h"

#include "framework/nodes/gx_layer.h"
#include "framework/utils/gx_utils.h"

#include <fmt/format.h>

namespace marevo {

std::string photographOnPlate(GXLayer* display, const std::vector<Node*>& copies, eGameType dish) {
    if (!display) return {};
    display->setVisible(true);
    for (size_t i = 0; i < copies.size(); ++i) {
        Node* copy = copies[i];
        Node* place = display->getChildByName(fmt::format("f_food{:02d}", i + 1));
        // A missing copy or place skips only its own pair, so a place without a copy stays visible
        // in the picture.
        if (!copy || !place) continue;
        copy->setLocalZOrder(place->getLocalZOrder());
        copy->setScaleX(place->getScaleX());
        copy->setScaleY(place->getScaleY());
        copy->setRotation(place->getRotation());
        copy->setPosition(place->getPosition());
        place->setVisible(false);
    }
    const Size size = display->getContentSize();
    // Dish 57 gives family 5 and variant 8, so the file is P050_08.png.
    const int family = static_cast<int>(dish) / 10;
    const int variant = static_cast<int>(dish) % 10 + 1;
    std::string path = GXUtils::getTemporaryFolderPath() + fmt::format("P{:02d}0_{:02d}.png", family, variant);
    if (!GXUtils::captureScreen(display, Rect(0, 0, size.width, size.height), false) ||
        !GXUtils::saveLastScreenShot(path, false, true))
        path.clear();
    display->setVisible(false);
    return path;
}

}  // namespace marevo
