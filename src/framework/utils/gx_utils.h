// GXUtils: the framework's static toolbox, and its one road to the device's host.
#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/io/image.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace marevo {

class FiniteTimeAction;
class GXHost;
class Node;
class ParticleSystem;
class RenderTexture;
class Scene;
class Texture;
class TransitionScene;

/// Receives the answer of the host that no dispatcher rule took: its value and its text.
using GXJavaCallback = std::function<void(int value, const char* text)>;

/// How a design coordinate becomes a device pixel for the host: 0 adds the viewport's origin, 1 leaves it out, 2
/// adds it twice.
enum GXAlignment { kGXAlignmentOrigin = 0, kGXAlignmentNone = 1, kGXAlignmentTwice = 2 };

/// One point of a drawn path: where it lies, and its Bezier handles into it and out of it.
struct GXBezierPoint {
    Vec2 anchor, in, out;
};

/// A drawn path as its file holds it: the points in file order, and the curves as numbers of points.
struct GXBezierPath {
    std::vector<GXBezierPoint> points;
    std::vector<std::vector<int>> curves;  // each number checked against the points
};

/// Static operations used by every room: the host's services by action number, time and chance, strings and file
/// names, files and folders, angles, node geometry, the last screenshot and drawn paths. Everything belongs to the
/// main thread. Each duty lives in a source file of its own.
class GXUtils {
public:
    GXUtils() = delete;

    // ---- The host (gx_utils_bridge.cpp) ----
    /// The host that calls go to; null makes every call a no-op and every question answer "". Not owned.
    static void setHost(GXHost* host);

    static void callaction_void(int action, const std::string& text);
    /// Registers `callback` as the one pending callback (dropping the previous one), then calls the host.
    static void callaction_void_callback(int action, int value, const std::string& text, GXJavaCallback callback);
    /// The host's answer; "" when it has no such method.
    static std::string callaction_retstr(int action, const char* text);
    static void clearActionCallback();
    static int getLastActionCallbackType();

    /// An answer or event of the host, on the main thread: acted on at once, deferred, or handed to the pending
    /// callback at the next frame.
    static void receiveAnswer(int value, const std::string& text, int action);
    /// The host's synchronous question; every action is answered with "".
    static std::string answerQuestion(int action);
    /// Acts on the last answer when it is one of the few that the bridge itself handles.
    static bool handleActionCallback();

    /// Runs `work` on the main thread after `delay` seconds.
    static void delayExecute(float delay, std::function<void(float)> work);

    static int design2RuntimeX(float x, int alignment);
    static int design2RuntimeY(float y, int alignment);
    static int design2RuntimeW(float w);
    static int design2RuntimeH(float h);
    static float runtime2DesignW(float w);
    static float runtime2DesignH(float h);

    // ---- Services of the host, by action (gx_utils_services.cpp) ----
    static void openURL(const std::string& link);
    static void sendEMail(const char* to, const char* subject, const char* body, const char* attachment);
    static void showMessageYesNo(const char* title, const std::string& text, int value, GXJavaCallback callback);
    static void showMessageYesNo(const std::string& text, int value, GXJavaCallback callback);
    static void showMessage(const std::string& text);
    static void showMessage(const char* title, const std::string& text);
    static void showMessage3Button(const char* title, const std::string& text, const std::string& button1,
                                   const char* button2, const char* button3, int value, GXJavaCallback callback);
    static void showMessage3Button(const std::string& text, const std::string& button1, int value,
                                   GXJavaCallback callback);
    static void sharePhoto(const std::string& path, const std::string& text, const char* applicationId);
    static void richSharePhoto(const std::string& path, const std::string& text);
    static void showMoreGameButton(float x, float y, float width, float height, const std::string& a,
                                   const std::string& b, int alignment, char flag);
    static void hideMoreGameButton();
    static void updateMoreGameData(const std::string& data, bool flag, const char* applicationId);
    static void checkRatingOnStartup(const char* title, const std::string& message, const std::string& link, bool flag);
    static void firstTimeRating(const char* title, const std::string& message, const std::string& link);
    static void promptForRating(const char* title, const std::string& message, const std::string& link, bool flag);
    static void setMoreGameFolder(const std::string& path);
    static void showMoreGameDialog(const std::string& a, const std::string& b);
    static void showAwardDialog(const std::string& a, const std::string& b);
    static void showARCamera(int value, const std::string& text, bool f1, bool f2, bool f3, bool f4,
                             GXJavaCallback callback, bool f5, const char* extra);
    static void selectPhotoFromDeviceAlbum(int value, GXJavaCallback callback, bool flag);
    static void selectPhotoFromDeviceCamera(int value, GXJavaCallback callback, bool flag);
    static bool backPressed();
    static void umengEvent0(const std::string& name);
    static void umengEvent1(const std::string& name, const std::string& value);
    /// The name and the further texts; a null ends the list.
    static void umengEvent(const char* name, ...);
    static void talkingStartRecord(float a, float b, float c, bool flag, float d, int value, GXJavaCallback callback);
    static void talkingStopRecord();
    static void talkingStartPlayLast(float speed, int value, GXJavaCallback callback);
    static void talkingStopPlaying(bool flag);
    static void clearAllLocalNotifications();
    static void addLocalNotification(const std::string& message, float seconds, bool repeat, const char* sound);
    static void showForParentDialog(const std::string& a, const std::string& b);
    static bool isNetworkAvailable();
    static bool isWifiNetworkAvailable();
    static std::string getPlatformStoreName();
    static std::string getBrumoChannel();
    static bool isMoreGameEnabled();
    static int getSystemUptime();
    static void setMoreGameDialogClickCallbackEnabled(bool on);
    static void setRateClickCallbackEnabled(bool on);
    static void setMoreGameEventCallbackEnabled();
    static std::string getDeviceOSFullname();
    static std::string getCompassBIStyleDeviceType();
    static void showVerificationDialog(int n);
    static std::string getLocalizedString(const std::string& key);
    static void playVibrateEffect();
    static void playUIImpactFeedback(int n);

    /// The device model of the host, asked until an answer that is not empty has been kept.
    static std::string getDeviceType();
    static bool isSmallScreen();
    static bool isIPhone5();
    static bool isLowPerformanceDevice();
    static bool isIosLowPerformanceDevice();
    static bool isIosLowPerformanceDeviceIPad2();
    static bool isIosLowPerformanceDeviceIPad2Mini1();
    static int getDeviceOSVersion() { return 0; }
    static std::string getDeviceOrientation() { return "0"; }
    static std::string getStatusBarOrientation() { return "0"; }
    static bool isIosRetina() { return true; }
    static int getIOSDisplayScaleTimes() { return 1; }
    static std::string getSystemLanguage() { return "CN"; }

    // ---- The game's sounds (gx_utils_sound.cpp) ----
    /// Plays `file` looping as the one background music and answers its id; the music already playing or paused
    /// under that file goes on. While the music is muted it plays at the absolute volume 0.
    static int playBackgroundMusic(const std::string& file, float volume);
    static void stopBackgroundMusic();
    /// The music's own volume; heard at once unless the music is muted.
    static void setBackgroundMusicVolume(float volume);
    static float getBackgroundMusicVolume();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    /// The music's audio id, -1 when there is none.
    static int getBackgroundMusicId();

    /// The player's switches, read from the settings once and written through.
    static bool getIsBGMusicMute();
    static void setIsBGMusicMute(bool mute);
    static bool getIsEffectMute();
    static void setIsEffectMute(bool mute);
    /// Silences every sound, the music too, while the host needs the speaker.
    static void pauseGameSound();
    /// Brings back what the player's switches allow.
    static void resumeGameSound();
    /// Every sound of the audio engine, for the time the application is in the background.
    static void pauseSound3x();
    static void resumeSound();

    /// Registers an existing sound file under a key and decodes it ahead; a missing file is logged and left out.
    static void addEffect(const std::string& key, const std::string& path);
    /// The key is the file's name without folder and extension.
    static void addEffect(const std::string& path);
    static void addEffectOnce(const std::string& path);
    static std::string getEffectKeyByFileName(const std::string& path);
    /// The first entry of that key, -1 when none.
    static int getEffectIndexByKey(const std::string& key);
    static std::string getEffectFileNameByKey(const std::string& key);
    /// The audio id, or -1 for an unknown key. Muted effects play at master volume 0.
    static int playEffect(const std::string& key, bool loop, float volume);
    static int playEffectForce(const std::string& key, bool loop, float volume);
    static int playEffectByIndex(int index, bool loop, float volume);
    static int playEffectForceByIndex(int index, bool loop, float volume);
    static void stopEffect(int id);
    static void pauseEffect(int id);
    static void resumeEffect(int id);
    /// Every sound but the music.
    static void stopAllEffect();
    static void pauseAllEffect();
    static void resumeAllEffect();
    static void stopAllEffectExcept(const std::vector<int>& ids);
    /// The ids up to a 0, which ends the list.
    static void stopAllEffectExcept(int first, ...);
    static bool isEffectPlaying(int id);
    static bool isEffectPaused(int id);
    static bool isEffectPlayingOrPaused(int id);
    static void releaseEffect(const std::string& path);
    /// Unloads the key's file; the registry keeps the entry.
    static void releaseEffectByKey(const std::string& key);
    /// Unloads and forgets every registered file that the list does not name.
    static void clearAllEffectExcept(const std::vector<std::string>& keep);
    /// The paths up to a null.
    static void clearAllEffectExcept(const char* first, ...);
    static void clearEffect();
    static void clearAllEffect();

    /// Fades a sound to `target` over `duration` seconds after `delay`, every frame on the utilities' timer; at the
    /// end it stops the sound when asked and calls `done`. Answers the fade's key. A fade of the id -1 touches no
    /// sound and only calls `done` at its end; a fade of the muted music keeps it silent.
    static std::string setEffectVolumeFadeTo(int id, float duration, float target, float delay, bool stopAtEnd,
                                             std::function<void()> done);
    static std::string stopEffectFadeOut(int id, float duration, float delay, std::function<void()> done);
    /// Ends a fade where it is, without its callback.
    static void breakEffectVolumeFade(const std::string& key);
    /// Makes framework buttons and actions play their sounds through the registry above.
    static void installEffectPlayer();

    // ---- Start and first run (gx_utils_start.cpp) ----
    static void start(const std::string& packageName, int number);
    static bool isStarted();
    static bool isFirstRunAfterInstall();
    static bool isInstallRun();
    static void onAppResume(bool) {}
    /// True when a click under this name comes more than `milliseconds` after the last accepted one.
    static bool canClick(const std::string& name, int64_t milliseconds);

    // ---- Time, chance and the log (gx_utils_time.cpp) ----
    static int64_t millisecond();
    static void randomize();
    /// From 0 to n - 1; 0, drawing nothing, when n is 0.
    static long randomInt(long n);
    /// A debug line under the framework's tag: "operation: message", or "operation: message number".
    static void log(const char* operation, const char* message);
    static void log(const char* operation, const char* message, int number);
    static std::string getSystemYMDHMS();
    static std::string getSystemYMD();

    // ---- Strings (gx_utils_strings.cpp) ----
    static bool equals(const std::string& a, const char* b);
    static bool equals(const char* a, const char* b);
    static bool startWith(const std::string& text, const std::string& prefix);
    static bool endWith(const std::string& text, const std::string& suffix);
    static bool replace(std::string& text, const std::string& from, const std::string& to);
    static std::string replace(const char* text, const std::string& from, const std::string& to);
    static void replaceAll(std::string& text, const std::string& from, const std::string& to);
    static std::string replaceAll(const char* text, const std::string& from, const std::string& to);
    static void stringAddInt(std::string& text, int n, int width);
    static std::string stringAddInt(const char* text, int n, int width);
    static void split(const std::string& text, const std::string& delimiters, std::vector<std::string>& out);
    static void parseIntString(const std::string& text, std::vector<int>& out);
    static void parsePositionCString(const char* text, float& x, float& y);
    static void parsePositionString(const std::string& text, float& x, float& y);
    static Color3 parseColorString(const std::string& text);

    // ---- File names, files and folders (gx_utils_files.cpp) ----
    static std::string getFilePath(const std::string& path);
    static std::string getFileName(const std::string& path);
    static int getFileNameNo(const std::string& path);
    static std::string removeFileSuffix(const std::string& path, const std::string& suffix);
    static std::string addFileSuffix(const std::string& path, const std::string& suffix, const std::string& extra);
    static std::string addFileSuffix(const std::string& path, const std::string& suffix, int n);
    static std::string createFileName(const std::string& prefix, int n, int width, const char* extension);
    static std::string createFileNameSuffix(const std::string& prefix, int a, int b, int width);
    /// `count` new texts; release them with `deleteFileList`.
    static char** createFileList(const std::string& prefix, int count, int first, int width);
    static void deleteFileList(char** list, int count);
    static bool fileExists(const std::string& path);
    static int deleteFile(const std::string& path);
    static bool copyFile(const std::string& from, const std::string& to);
    static std::string getWritableFolderPath(const char* sub);
    static std::string getCachesFolderPath(const char* sub);
    /// The host's folder for pictures of this run, ending in "/"; the system's temporary folder when the host
    /// names none.
    static std::string getTemporaryFolderPath();
    /// Appends the full paths of the files of `folder` whose names end with `suffix`; order 1 sorts them, 2
    /// reverses what was found.
    static void getFolderFiles(const std::string& folder, std::vector<std::string>& out, const std::string& suffix,
                               int order);

    // ---- Angles and rectangles (gx_utils_geometry.cpp) ----
    static float radianToDegree(float r);
    static float degreeToRadian(float d);
    static float twoPointRadian(Vec2 p, Vec2 q);
    static float twoPointRadianNormal(Vec2 p, Vec2 q);
    static float twoPointDegreeNormal(Vec2 p, Vec2 q);
    static float subDegree(float a, float b);
    static void zoomRect(Rect& rect, float factor);
    static std::vector<Vec2*>* cloneCcpArray(const std::vector<Vec2*>& list);
    static void clearCcpArray(std::vector<Vec2*>& list);
    static void releaseCcpArray(std::vector<Vec2*>* list);

    // ---- Nodes (gx_utils_nodes.cpp) ----
    static Rect calculateAABBInWorld(Node* node);
    static void combineAABBInWorld(Rect& rect, Node* node);
    /// The world box of the nodes given, up to a null.
    static Rect combineAABBInWorld(Node* node, ...);
    static void setNodeAnchorPoint(Node* node, Vec2 anchor);
    static void setNodeAnchorPoint2(Node* node, Vec2 anchor);
    static bool isVisibleInParent(Node* node);
    static Node* findChildByTag(Node* node, int tag);
    static Node* findChildByNameStartWith(Node* node, const std::string& prefix);
    /// A node's scale in the world: its own times every ancestor's, per axis; (1, 1) for no node.
    static Vec2 getNodeToWorldScale(const Node* node);
    static float getNodeToWorldRotation(const Node* node);
    /// The sums of the node's own and its ancestors' two rotation skews.
    static Vec2 getNodeToWorldRotationXY(const Node* node);
    static void showScene(Scene* scene, float duration);
    static void showScene(TransitionScene* transition);
    /// A particle system from a property-list file, added to `parent` at `z` under the file's name: at `position`,
    /// or with `atCentre` at the centre of the parent's content. Null when the file cannot be used.
    static ParticleSystem* playParticle(const std::string& file, Node* parent, int z, bool autoRemove, bool atCentre,
                                        Vec2 position, float scale, float rotation);

    // ---- The last screenshot (gx_utils_capture.cpp) ----
    /// Renders the node into the last screenshot; an empty rectangle means the visible area.
    static Texture* captureScreen(Node* node, Rect rect, bool deviceResolution);
    static Texture* captureScreen(Node* node, bool deviceResolution);
    static Texture* captureScreenFromRender(RenderTexture* render);
    static Texture* captureScreenFromFile(const std::string& path);
    static Texture* getLastScreenShotTexture();
    static const Image* getLastScreenShotImage();
    static void releaseLastScreenShot();
    static bool saveLastScreenShot(const std::string& path, bool jpg, bool unpremultiply);
    /// The path written in the temporary folder, or "".
    static std::string saveLastScreenShot(bool jpg, bool unpremultiply);
    static void saveLastScreenShotToSystemAlbum(const std::string& album, bool jpg, bool unpremultiply);

    /// Read by clipping layers, so that they clip to the same area of the picture while a capture renders.
    static bool s_isCaptureScreen;
    static bool s_isCaptureScreenFrameSize;
    static Vec2 s_isCaptureScreenOffset;

    // ---- Drawn paths (gx_utils_bezier.cpp) ----
    static std::vector<std::vector<GXBezierPoint>> preReadBezierPlist(const std::string& file);
    /// The path of a file; nothing (and an error line) when it is missing or malformed.
    static std::optional<GXBezierPath> readBezierPath(const std::string& file);
    /// For each curve: a placement at its first anchor, then one Bezier move per further point; with `closed` the
    /// last move goes back to point 0 instead.
    static std::vector<std::vector<FiniteTimeAction*>> bezierActions(const GXBezierPath& path, float duration,
                                                                     bool closed);
    static std::vector<std::vector<FiniteTimeAction*>> readBezierActionPlist(const std::string& file, float duration,
                                                                             bool closed);
    static std::vector<std::vector<Vec2>> readBezierPonitsFromPlist(const std::string& file, float spacing,
                                                                    int samples);
    /// Appends points of the cubic Bezier from p0 to p3, `spacing` apart along it.
    static void getPointVector(std::vector<Vec2>& out, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float spacing, int samples);
};

}  // namespace marevo
