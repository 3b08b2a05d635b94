/*
 * Builds a page from the layout its kind names and makes the "go" button load the next scene,
 * passing an integer datum in pointer form.
 */
#include "stand_in_page.h"

#include "core/loading.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/touch/gx_base.h"

namespace marevo {

Node* StandInPage::create(const Kind& kind, void* datum) {
    auto* page = new StandInPage(kind);
    page->setSceneData(datum);
    page->autorelease();
    page->init();
    return page;
}

bool StandInPage::init() {
    if (!PBase::init()) return false;
    initSceneJson(_kind.layout);
    // Without a layout the page still counts as built, only with no button.
    if (!_sceneJson) return true;
    if (GXBase* go = _sceneJson->getSubBase("go")) {
        // The handler reads the page's own copy of the kind at click time, so it relies on the
        // page being alive.
        go->setOnClick(
            [this](Node*, GXTouchEvent*) { Loading::gotoScene(_kind.next, reinterpret_cast<void*>(_kind.nextDatum)); });
    }
    return true;
}

}  // namespace marevo
