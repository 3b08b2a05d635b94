// What the saved progress asks of a guest on the boat; the restaurant's guests answer it.
#pragma once

namespace marevo {

/// A guest of the current boat as the saved progress sees it. The restaurant's guest node implements it.
class BoatGuest {
public:
    virtual ~BoatGuest() = default;
    /// True once the guest has eaten and paid.
    virtual bool getIsEnd() const = 0;
    /// The guest's kind: one of the values of the unlocked-guest list.
    virtual int getModelNO() const = 0;
};

}  // namespace marevo
