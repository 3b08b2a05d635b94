// The story talk: the speakers of a story come in one line at a time, each line typed out with its voice.
#pragma once

#include "core/game_types.h"
#include "framework/nodes/gx_layer.h"
#include "framework/touch/gx_touch_event.h"

#include <functional>
#include <string>
#include <vector>

namespace marevo {

class GXLayerJson;
class GXSkeletonAnimation;
class Label;
class Model;
struct StoryTemplate;

/// The kind of a talk: the story guest arrives and orders, or its story dish succeeded or failed.
enum eTalkType : int { kTalkArrival = 1, kTalkSuccess = 2, kTalkFailure = 3 };

/// A full-window panel over the restaurant ("game/json/p005_story.json"). Its story is the number of finished
/// stories x 10 + 14; its lines are the story table's rows "<story>-<type>:<n>" from n = 1 to the first gap. A line
/// comes in with the layout's "logIn", is typed a byte at a time (two in Chinese) every 0.05 s, and a tap shows the
/// rest at once; once complete, a tap takes the next line in, or ends the talk with "logOut", the end callback and
/// the panel's removal. The typed text never shows part of a character. It takes every touch while it is up.
class NpcTalk : public GXLayer {
public:
    /// The typing step in seconds.
    static constexpr float kTypingStep = 0.05f;

    /// Null for the dish -1.
    static NpcTalk* create(eGameType dish, eTalkType type);

    void setEndCallback(std::function<void()> callback) { _endCallback = std::move(callback); }
    void showBG();
    void hideBG();
    void showNextButton();
    void HideNextButton();
    void doNpcTalkEndCallBack() {}
    void changeTalk() {}

    void onEnterTransitionDidFinish() override;
    void update(float seconds) override;

    // ---- What a scene or a test may read ----
    int getStoryId() const { return _storyId; }
    eTalkType getTalkType() const { return _talkType; }
    const std::vector<const StoryTemplate*>& getLines() const { return _lines; }
    int getLineIndex() const { return _lineIndex; }
    const std::string& getShownText() const { return _shownText; }
    const std::string& getVoiceKey() const { return _voiceKey; }
    bool isTyping() const { return _typing; }
    bool canAdvance() const { return _canAdvance; }
    Model* getSpeaker() const { return _speaker; }
    GXLayerJson* getLayout() const { return _layout; }
    /// The first `bytes` bytes of a text, cut back to the last whole character.
    static std::string wholeCharacters(const std::string& text, size_t bytes);

private:
    bool init(eGameType dish, eTalkType type);
    void initLayer();
    void getTalkInfoFromGameType();
    void initBG();
    void resetData();
    void NpcAndFontsActionIn();
    void NpcAndFontsActionOut();
    void onClickGONext(Node* node, GXTouchEvent* event);
    void showText(const std::string& text);

    GXLayerJson* _layout = nullptr;
    int _storyId = -1;
    eTalkType _talkType = kTalkArrival;
    std::vector<const StoryTemplate*> _lines;
    int _lineIndex = 0;
    Model* _speaker = nullptr;
    GXLayer* _chefLayer = nullptr;
    Vec2 _boyPlace, _girlPlace;
    GXLayer* _figureLayer = nullptr;
    std::vector<Vec2> _figurePlaces;
    std::vector<GXLayer*> _figureMarks;
    std::string _fullText;
    float _step = kTypingStep;
    float _elapsed = 0;
    std::string _shownText;
    size_t _shownLength = 0;
    bool _typing = false;
    Label* _label = nullptr;
    std::string _voiceKey;
    std::function<void()> _endCallback;
    bool _canAdvance = false;
    GXSkeletonAnimation* _next = nullptr;
    GXLayer* _background = nullptr;
};

}  // namespace marevo
