// ProgressMusic: the timing bar of the stir-frying and soup steps. Each ingredient is a segment that scrolls from
// the right into the action zone, stays in it for its length and leaves to the left; the game is told at both ends.
#pragma once

#include "engine/nodes/label.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"

#include <functional>
#include <vector>

namespace marevo {

/// One ingredient of the bar.
struct sProgressData {
    float start = 0;   // seconds from `beginMove` until it reaches the zone
    float length = 0;  // seconds it takes to pass through the zone
    GXSprite* icon = nullptr;
    // Filled by the bar: where the segment's left end stands on reaching and on leaving the zone.
    float zoneEntryX = 0;
    float zoneExitX = 0;
};

class ProgressMusic : public GXLayer {
public:
    using Callback = std::function<void()>;
    /// Units along the bar for one second of the timeline.
    static constexpr float kUnitsPerSecond = 517.0f / 8;

    static ProgressMusic* create(const std::vector<sProgressData>& entries);
    bool init(const std::vector<sProgressData>& entries);

    float getHeight() const;
    void setMoveInGreatCallback(Callback callback) { _onMoveInGreat = std::move(callback); }
    void setMoveOutGreatCallback(Callback callback) { _onMoveOutGreat = std::move(callback); }
    /// Starts every segment's scroll; nothing for an empty bar.
    void beginMove();
    /// The success feedback for the entry now due; false when every entry is done.
    bool niceOperate();
    /// Each answers the seconds its animation takes.
    float showNum(int number);
    float changeNum(int number);
    float hideNum();
    void hideProgress();
    void showProgress() {}
    void badOperate() {}
    /// The look between entries.
    void reset();

    int getCurrentIndex() const { return _currentIndex; }
    const std::vector<sProgressData>& getEntries() const { return _entries; }
    const std::vector<RefPtr<GXSprite>>& getSegments() const { return _segments; }
    Node* getCurrentPicture() const { return _currentPicture; }
    GXLayerJson* getLayout() const { return _layout; }

private:
    void moveIn();
    void moveOut();
    void showPicture(int index);

    std::vector<sProgressData> _entries;
    // The entries' pictures live as long as the bar, whoever made them.
    std::vector<RefPtr<GXSprite>> _icons;
    GXLayerJson* _layout = nullptr;
    GXLayer* _panel = nullptr;
    std::vector<RefPtr<GXSprite>> _segments;
    GXSprite* _iconIdle = nullptr;
    GXSprite* _iconInZone = nullptr;
    GXSprite* _item = nullptr;
    GXSprite* _done = nullptr;
    Node* _currentPicture = nullptr;
    int _currentIndex = 0;
    int _count = 0;
    Callback _onMoveInGreat;
    Callback _onMoveOutGreat;
    Label* _number = nullptr;
};

}  // namespace marevo
