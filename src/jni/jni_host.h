// The host of the Android build: the three static methods of the Java layer's class, reached over JNI.
#pragma once

#include "framework/bridge/gx_host.h"

#include <jni.h>

namespace marevo {

/// Looks each method up by name and signature on every call, so that a Java layer without one makes that call a
/// no-op. Calls are made on the thread that the game runs on, which the Java layer has attached.
class JniHost final : public GXHost {
public:
    static constexpr const char* kClass = "gx/utils/GXUtils";

    explicit JniHost(JavaVM* vm) : _vm(vm) {}

    void actionVoid(int action, const std::string& text) override;
    void actionVoidCallback(int action, int value, const std::string& text) override;
    std::optional<std::string> actionRetString(int action, const std::string& text) override;

private:
    JNIEnv* env() const;
    JavaVM* _vm;
};

/// Texts as Java strings and back; a null Java string is the empty text.
jstring newJavaString(JNIEnv* env, const std::string& text);
std::string fromJavaString(JNIEnv* env, jstring text);

}  // namespace marevo
