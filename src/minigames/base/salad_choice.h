// What the salad scene lends the games it hosts: the ingredients the child chose for the bowl, and the picture of the
// tossed salad.
#pragma once

#include <string>
#include <vector>

namespace marevo {

/// A recipe scene that keeps the chosen salad ingredients, by their indexes 0 to 9, in the order chosen.
class SaladChoice {
public:
    virtual ~SaladChoice() = default;
    virtual std::vector<int> getM034FoodIdxVec() const = 0;
    /// The choosing game's answer when the child goes on.
    virtual void setM034FoodIdxVec(std::vector<int> chosen) = 0;
};

/// A recipe scene that keeps the picture of the tossed salad for the game that decorates it.
class SaladPicture {
public:
    virtual ~SaladPicture() = default;
    virtual std::string getM035SalaFileName() const = 0;
    virtual void setM035SalaFileName(std::string path) = 0;
};

}  // namespace marevo
