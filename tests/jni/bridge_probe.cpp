// The test's own natives: they make the game call the Java layer and step the main thread, as the game would.
#include <jni.h>

#include "engine/base/time_source.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "framework/utils/gx_utils.h"
#include "jni/jni_host.h"

#include <string>

using namespace marevo;

namespace {

std::string heard;  // what reached the game's callback: "value:text;" each

}  // namespace

extern "C" JNIEXPORT void JNICALL Java_BridgeProbe_callVoid(JNIEnv* env, jclass, jint action, jstring text) {
    GXUtils::callaction_void(action, fromJavaString(env, text));
}

extern "C" JNIEXPORT jstring JNICALL Java_BridgeProbe_callRetString(JNIEnv* env, jclass, jint action, jstring text) {
    const std::string sent = fromJavaString(env, text);
    return newJavaString(env, GXUtils::callaction_retstr(action, sent.c_str()));
}

extern "C" JNIEXPORT void JNICALL Java_BridgeProbe_callWithCallback(JNIEnv* env, jclass, jint action, jint value,
                                                                    jstring text) {
    GXUtils::callaction_void_callback(action, value, fromJavaString(env, text), [](int value, const char* text) {
        heard += std::to_string(value) + ":" + text + ";";
    });
}

extern "C" JNIEXPORT void JNICALL Java_BridgeProbe_step(JNIEnv*, jclass, jint steps) {
    for (int i = 0; i < steps; ++i) Director::instance().getScheduler().update(kStepSeconds);
}

extern "C" JNIEXPORT jstring JNICALL Java_BridgeProbe_heard(JNIEnv* env, jclass) { return newJavaString(env, heard); }
