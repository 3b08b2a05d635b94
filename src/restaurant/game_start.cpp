// Starts the game: the host makes its application here, and the pages that are not written yet stand in plainly.
#include "core/game_application.h"
#include "core/loading.h"
#include "core/p_base.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/touch/gx_base.h"

#include <cstdint>
#include <memory>

namespace marevo {
namespace {

/// A plain page for a number that no page has registered yet: its own ground and one big button that leads on,
/// inside the real page frame, so that start-up, the loading scene, the menus and the popup can be seen working.
class StandInPage final : public PBase {
public:
    struct Kind {
        GameNumber number;
        const char* layout;
        GameNumber next;
        intptr_t nextDatum;
    };

    static Node* create(const Kind& kind, void* datum) {
        auto* page = new StandInPage(kind);
        page->setSceneData(datum);
        page->autorelease();
        page->init();
        return page;
    }

    explicit StandInPage(const Kind& kind) : _kind(kind) {}

    GameNumber getGameNumber() override { return _kind.number; }

    bool init() override {
        if (!PBase::init()) return false;
        initSceneJson(_kind.layout);
        if (!_sceneJson) return true;
        if (GXBase* go = _sceneJson->getSubBase("go")) {
            go->setOnClick([this](Node*, GXTouchEvent*) {
                Loading::gotoScene(_kind.next, reinterpret_cast<void*>(_kind.nextDatum));
            });
        }
        if (_kind.number != kGameNumberIsland && _kind.number != kGameNumberOpening) initNextButton();
        return true;
    }

    void onEnterTransitionDidFinish() override {
        PBase::onEnterTransitionDidFinish();
        showNextButton();
    }

    void onNextButtonClick() override {
        PBase::onNextButtonClick();
        Loading::gotoScene(kGameNumberIsland, nullptr);
    }

private:
    Kind _kind;
};

constexpr StandInPage::Kind kIsland{kGameNumberIsland, "game/json/stand_in_island.json", kGameNumberSteak,
                                    kGameNumberSteak};
constexpr StandInPage::Kind kSteak{kGameNumberSteak, "game/json/stand_in_recipe.json", kGameNumberIsland, 0};

// Registered when the program starts, after every page's own entry: a real page of the number always wins.
void registerStandIns() {
    static const PLoader island(
        kIsland.number, [](void* datum) { return StandInPage::create(kIsland, datum); }, nullptr);
    static const PLoader steak(
        kSteak.number, [](void* datum) { return StandInPage::create(kSteak, datum); }, nullptr);
}

const bool registered = [] {
    Application::registerFactory([] {
        registerStandIns();
        return std::make_unique<GameApplication>();
    });
    return true;
}();

}  // namespace
}  // namespace marevo
