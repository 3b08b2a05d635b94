// M040: presenting the dish. The finished dish shows on its plate for half a second, is photographed into the
// temporary folder, and the step ends without a touch and without points.
#pragma once

#include "minigames/base/m_base.h"
#include "minigames/base/scene_hooks.h"

#include <string>

namespace marevo {

/// The last step of some rice and pasta dishes: the recipe scene reads the photograph's path when it has ended.
class M040 : public MBase, public DishCapture {
public:
    /// `node` is kept and has no effect; the scenes pass none.
    static M040* create(eGameType gameType, Node* node);
    explicit M040(eGameType gameType);

    bool init(Node* node);
    void beginGame() override;
    void nextSetp() override { raiseComplete(); }

    /// Empty until the picture has been taken, and set from then on even when it could not be saved.
    std::string getCaptureFullPath() override { return _captureFullPath; }
    Node* getShownDish() const { return _shown; }

private:
    void initJson();
    void showNode();
    void moduleFinish();

    Node* _node = nullptr;
    Node* _shown = nullptr;
    std::string _captureFullPath;
};

}  // namespace marevo
