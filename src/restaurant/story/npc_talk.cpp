/*
 * Plays a story conversation one line at a time. resetData loads the line at _lineIndex and places
 * its speaker; NpcAndFontsActionIn then runs the entrance, whose last frame starts the voice, the
 * typing in update and the taps. A tap goes to onClickGONext, which completes the text or, when
 * the next button is visible, moves on to the following line or to NpcAndFontsActionOut. That
 * button's visibility is thus the mark of a complete line, and _canAdvance keeps taps out while a
 * line is coming in or the panel is leaving.
 */
#include "restaurant/story/npc_talk.h"

#include "core/common.h"
#include "core/game_save_data.h"
#include "data/config_language_setting.h"
#include "data/story_template.h"
#include "engine/actions/color_actions.h"
#include "engine/nodes/label.h"
#include "framework/layout/gx_action_timeline.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "restaurant/people/chef.h"

#include <fmt/format.h>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/p005_story.json";
constexpr const char* kLineIn = "logIn";
constexpr const char* kLineOut = "logOut";
constexpr Size kPanel{1363, 768};
constexpr float kLayoutRaise = 120;
constexpr int kFigurePlaces = 8;
constexpr int kReefFishPlace = 8;  // the reef fish stands where the eighth figure would
constexpr float kChefScale = 0.5f;
constexpr float kBackgroundFade = 0.3f;
constexpr float kNextFade = 0.5f;
constexpr uint8_t kBackgroundStart = 1;
constexpr int kChinese = 1;
constexpr size_t kChineseBytesPerStep = 2;

// In UTF-8 the bytes after a character's first one have the form 10xxxxxx; the mask keeps the two
// top bits for the comparison.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

NpcTalk* NpcTalk::create(eGameType dish, eTalkType type) {
    NpcTalk* talk = make<NpcTalk>();
    return talk->init(dish, type) ? talk : nullptr;
}

std::string NpcTalk::wholeCharacters(const std::string& text, size_t bytes) {
    // Also keeps text[bytes] below inside the string, as the last typing step may ask for more
    // bytes than there are.
    if (bytes >= text.size()) return text;
    // A cut inside a character moves back to where that character begins.
    while (bytes > 0 && isContinuationByte(text[bytes])) --bytes;
    return text.substr(0, bytes);
}

bool NpcTalk::init(eGameType dish, eTalkType type) {
    if (!GXLayer::init()) return false;
    if (dish == -1) return false;
    // With three stories finished this gives 3 x 10 + 14 = 44.
    _storyId = GameSaveData::getInstance()->getFinishedNum() * 10 + 14;
    _talkType = type;
    // The layout comes first: the lines need its label, and placing the first speaker needs the
    // places and layers read from it.
    initLayer();
    if (!_layout) return false;
    getTalkInfoFromGameType();
    initBG();
    return true;
}

void NpcTalk::initLayer() {
    setContentSize(kPanel);
    noClickMoveEffect();
    setClickAble(true);
    setTouchSwallowsTouches(true);
    setCustomizeTouchRect(Rect(0, 0, kPanel.width, kPanel.height), true);
    setOnClick([this](Node* node, GXTouchEvent* event) { onClickGONext(node, event); });
    // What a scripted player looks for to know a story is being told.
    setName("talk");

    _layout = GXLayerJson::create(kLayoutFile);
    if (!_layout) return;
    addChild(_layout, 1);
    _layout->setPositionY(_layout->getPositionY() + kLayoutRaise);

    _next = _layout->getSubSkeleton("next");
    if (_next) _next->setVisible(false);
    _figureLayer = _layout->getSubLayer("npcLayer");
    // The marks npc_01 to npc_08 only lend their positions and are hidden. A missing mark still
    // adds an entry, so that index n - 1 stays the place of figure n.
    for (int n = 1; n <= kFigurePlaces; ++n) {
        GXLayer* mark = _layout->getSubLayer(fmt::format("npc_0{}", n));
        _figureMarks.push_back(mark);
        _figurePlaces.push_back(mark ? mark->getPosition() : Vec2());
        if (mark) mark->setVisible(false);
    }
    _chefLayer = _layout->getSubLayer("mcLayer");
    if (GXLayer* boy = _layout->getSubLayer("boy")) {
        _boyPlace = boy->getPosition();
        boy->setVisible(false);
    }
    if (GXLayer* girl = _layout->getSubLayer("girl")) {
        _girlPlace = girl->getPosition();
        girl->setVisible(false);
    }
}

void NpcTalk::getTalkInfoFromGameType() {
    _lines = storyTalk(_storyId, _talkType);
    _label = _layout->getSubLabel("text");
    resetData();
}

void NpcTalk::initBG() {
    _background = _layout->getSubLayer("bg");
    if (_background) _background->setOpacity(kBackgroundStart);
}

void NpcTalk::showBG() {
    if (_background) _background->runAction(FadeTo::create(kBackgroundFade, 255));
}

void NpcTalk::hideBG() {
    if (_background) _background->runAction(FadeTo::create(kBackgroundFade, 0));
}

void NpcTalk::showNextButton() {
    if (!_next) return;
    _next->setVisible(true);
    // Visible at once although it fades in from 0, so a tap during the fade already counts as one
    // on a complete line.
    _next->setOpacity(0);
    _next->runAction(FadeTo::create(kNextFade, 255));
}

void NpcTalk::HideNextButton() {
    if (_next) _next->setVisible(false);
}

void NpcTalk::showText(const std::string& text) {
    if (_label) _label->setString(text);
}

void NpcTalk::resetData() {
    // A talk without lines keeps an empty _fullText: the next button comes up on the first update
    // after the entrance, and one tap then ends the talk.
    if (_lineIndex >= static_cast<int>(_lines.size())) return;
    const StoryTemplate& line = *_lines[_lineIndex];
    _fullText = line.text;
    _step = kTypingStep;
    _elapsed = 0;
    _shownLength = 0;
    _shownText = " ";
    _typing = false;
    showText(_shownText);

    const bool boy = GameSaveData::getInstance()->getCurChefIsBoy();
    _voiceKey = spokenVoiceKey(line, boy);
    int speaker = line.speaker;
    if (speaker == kSpeakerPlayersChef) speaker = boy ? kSpeakerBoy : kSpeakerGirl;

    if (_speaker) {
        _speaker->removeAllChildren();
        _speaker = nullptr;
    }
    if (speaker == kSpeakerBoy || speaker == kSpeakerGirl) {
        Chef* chef = Chef::create(speaker);
        if (chef && _chefLayer) {
            chef->setPosition(speaker == kSpeakerGirl ? _girlPlace : _boyPlace);
            chef->setScale(kChefScale);
            _chefLayer->addChild(chef);
            _speaker = chef;
        }
    } else {
        Model* figure = Model::create(speaker, false);
        // A figure's model number doubles as its place, apart from the reef fish. For a number
        // outside 1 to 8 no figure is added and _speaker stays null, which the entrance allows
        // for.
        const int place = speaker == kModelReefFish ? kReefFishPlace : speaker;
        if (figure && _figureLayer && place >= 1 && place <= kFigurePlaces) {
            figure->setPosition(_figurePlaces[place - 1]);
            figure->setScaleX(-1);
            _figureLayer->addChild(figure);
            _speaker = figure;
        }
    }
    HideNextButton();
}

void NpcTalk::onEnterTransitionDidFinish() {
    GXLayer::onEnterTransitionDidFinish();
    showBG();
    NpcAndFontsActionIn();
}

void NpcTalk::NpcAndFontsActionIn() {
    showText(" ");
    // Lets the last-frame callback notice that the talk was destroyed during the animation, before
    // it touches a member.
    const WeakRef<Node> self(this);
    _layout->playAnimation(kLineIn, true, false, nullptr, [this, self](GXActionTimeline* timeline) {
        timeline->setLastFrameCallFunc([this, self] {
            if (!self) return;
            _canAdvance = true;
            _typing = true;
            scheduleUpdate();
            if (_speaker) _speaker->playSkeletonAniIdle();
            if (!_voiceKey.empty()) Common::sound.play(_voiceKey);
        });
    });
}

void NpcTalk::update(float seconds) {
    GXLayer::update(seconds);
    // A tap that showed the whole line cleared _typing but left the update scheduled; it ends
    // here.
    if (!_typing) {
        unscheduleUpdate();
        return;
    }
    if (_shownLength < _fullText.size()) {
        _elapsed += seconds;
        // At most one step a frame, with the remainder carried over: at 0.04 s a frame the first
        // types nothing, the second reaches 0.08, types a step and leaves 0.03.
        if (_elapsed >= _step) {
            _elapsed -= _step;
            const bool chinese = ConfigLanguageSetting::instance()->getCurLanguage() == kChinese;
            // The count itself is not cut back, only the shown copy. With three-byte characters
            // the counts 2, 4 and 6 show 0, 1 and 2 characters; a count cut back from 2 to 0 would
            // never get past the first.
            _shownLength += chinese ? kChineseBytesPerStep : 1;
            _shownText = wholeCharacters(_fullText, _shownLength);
            showText(_shownText);
        }
        return;
    }
    showNextButton();
    unscheduleUpdate();
}

void NpcTalk::onClickGONext(Node*, GXTouchEvent*) {
    if (!_canAdvance) return;
    Common::sound.play("Common:000");
    if (_next && _next->isVisible()) {
        ++_lineIndex;
        // Taps stay off until the next entrance ends, or for good when the panel leaves; otherwise
        // a second tap during the exit would start it again.
        _canAdvance = false;
        if (!_voiceKey.empty()) Common::sound.stop(_voiceKey);
        if (_lineIndex >= static_cast<int>(_lines.size())) {
            NpcAndFontsActionOut();
        } else {
            resetData();
            NpcAndFontsActionIn();
        }
        return;
    }
    // The voice plays on here; it is stopped when the line is left.
    _typing = false;
    _shownLength = _fullText.size();
    _shownText = _fullText;
    showText(_fullText);
    showNextButton();
}

void NpcTalk::NpcAndFontsActionOut() {
    const WeakRef<Node> self(this);
    _layout->playAnimation(kLineOut, true, false, nullptr, [this, self](GXActionTimeline* timeline) {
        timeline->setLastFrameCallFunc([this, self] {
            if (!self) return;
            // The callback may hand the restaurant back its touches; the talk goes after it has run.
            const RefPtr<Node> keep(this);
            if (_endCallback) _endCallback();
            removeFromParent();
        });
    });
}

}  // namespace marevo
