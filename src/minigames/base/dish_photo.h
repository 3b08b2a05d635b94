// photographOnPlate: the finished dish laid out on its display layer and saved as the dish's picture.
#pragma once

#include "core/game_types.h"

#include <string>
#include <vector>

namespace marevo {

class GXLayer;
class Node;

/// Lays the copies on the display layer, the first at its place "f_food01", the next at "f_food02" and so on (a
/// place gives its z order, scale, turn and position and hides), and saves the whole layer in the temporary folder
/// as "P040_02.png" for dish 41. The layer is hidden again. The picture's path, or empty when it was not saved.
std::string photographOnPlate(GXLayer* display, const std::vector<Node*>& copies, eGameType dish);

}  // namespace marevo
