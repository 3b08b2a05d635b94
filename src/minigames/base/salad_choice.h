// What the salad scene lends the games it hosts: the ingredients the child chose for the bowl.
#pragma once

#include <vector>

namespace marevo {

/// A recipe scene that keeps the chosen salad ingredients, by their indexes 0 to 9, in the order chosen.
class SaladChoice {
public:
    virtual ~SaladChoice() = default;
    virtual std::vector<int> getM034FoodIdxVec() const = 0;
};

}  // namespace marevo
