/*
 * Carries the game's numbered actions to static methods of one Java class and passes Java's own
 * calls back into the game. An outgoing call builds a JavaCall, which finds the class and method,
 * holds the local references and releases them when it goes out of scope; if the lookup fails,
 * nothing is called. Text crosses in both directions through the two string converters, by way of
 * UTF-16. JNI_OnLoad makes the one host and hands it to GXUtils when the library is loaded, so the
 * outgoing path is ready before the game asks for it.
 */
#include "jni/jni_host.h"

#include "engine/base/log.h"
#include "framework/utils/gx_utils.h"
#include "jni/utf16.h"

namespace marevo {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

constexpr const char* kVoid = "cpp_actionvoid";
constexpr const char* kVoidSignature = "(ILjava/lang/String;)V";
constexpr const char* kCallback = "cpp_actionvoid_callback";
constexpr const char* kCallbackSignature = "(IILjava/lang/String;)V";
constexpr const char* kRetString = "cpp_action_retstring";
constexpr const char* kRetStringSignature = "(ILjava/lang/String;)Ljava/lang/String;";

// The class and one of its static methods, with the local references of one call, all released at its end.
class JavaCall {
public:
    JavaCall(JNIEnv* env, const char* method, const char* signature) : _env(env) {
        // With a null env both handles stay null, so the object tests false and the destructor
        // never touches _env.
        if (!env) return;
        _class = env->FindClass(JniHost::kClass);
        if (_class) _method = env->GetStaticMethodID(_class, method, signature);
        // A missing class or method is no error of the game: the call is simply not made.
        if (env->ExceptionCheck()) env->ExceptionClear();
    }
    ~JavaCall() {
        // Local references otherwise last until native code returns to Java, so many calls from
        // one long-running native frame would fill the reference table.
        for (jobject local : {static_cast<jobject>(_argument), static_cast<jobject>(_class)}) {
            if (local) _env->DeleteLocalRef(local);
        }
    }
    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;

    // The method is looked up only in a class that was found, so true means that both handles are
    // set.
    explicit operator bool() const { return _method != nullptr; }
    jclass type() const { return _class; }
    jmethodID method() const { return _method; }
    // Keeps the reference for the destructor. Call it once per object: a second call would
    // overwrite the first reference and leave that one unreleased.
    jstring argument(const std::string& text) { return _argument = newJavaString(_env, text); }

    // An exception that the Java layer lets out must not stay pending over the next JNI call.
    bool thrown(int action) const {
        if (!_env->ExceptionCheck()) return false;
        _env->ExceptionClear();
        logError("the Java layer failed in action {}", action);
        return true;
    }

private:
    JNIEnv* _env;
    jclass _class = nullptr;
    jmethodID _method = nullptr;
    jstring _argument = nullptr;
};

JniHost* host = nullptr;  // made when the library is loaded, and kept while the process lives

}  // namespace

jstring newJavaString(JNIEnv* env, const std::string& text) {
    const std::u16string wide = utf8ToUtf16(text);
    // NewString takes UTF-16 units and a count, so zero characters and characters above U+FFFF get
    // through; NewStringUTF would expect Java's modified UTF-8.
    return env->NewString(reinterpret_cast<const jchar*>(wide.data()), static_cast<jsize>(wide.size()));
}

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    // The length counts UTF-16 units, not characters. The text is copied into this buffer, so
    // there are no pinned characters to release afterwards.
    std::u16string wide(static_cast<size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(wide.data()));
    return utf16ToUtf8(wide);
}

JNIEnv* JniHost::env() const {
    JNIEnv* env = nullptr;
    // An env belongs to one thread, so it is asked for anew each time instead of being stored; a
    // thread unknown to the VM is attached first.
    if (_vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) == JNI_EDETACHED) {
        _vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
    }
    return env;
}

void JniHost::actionVoid(int action, const std::string& text) {
    JavaCall call(env(), kVoid, kVoidSignature);
    if (!call) return;
    jvalue args[2];
    args[0].i = action;
    args[1].l = call.argument(text);
    env()->CallStaticVoidMethodA(call.type(), call.method(), args);
    call.thrown(action);
}

void JniHost::actionVoidCallback(int action, int value, const std::string& text) {
    JavaCall call(env(), kCallback, kCallbackSignature);
    if (!call) return;
    // The array must follow the order and types of the signature: int, int, string. The call reads
    // the union members by signature and does not check them.
    jvalue args[3];
    args[0].i = action;
    args[1].i = value;
    args[2].l = call.argument(text);
    env()->CallStaticVoidMethodA(call.type(), call.method(), args);
    call.thrown(action);
}

std::optional<std::string> JniHost::actionRetString(int action, const std::string& text) {
    JNIEnv* jni = env();
    JavaCall call(jni, kRetString, kRetStringSignature);
    // The caller can tell two outcomes apart: no such method gives nullopt, while a method that
    // threw or answered null gives an empty string.
    if (!call) return std::nullopt;
    jvalue args[2];
    args[0].i = action;
    args[1].l = call.argument(text);
    auto answer = static_cast<jstring>(jni->CallStaticObjectMethodA(call.type(), call.method(), args));
    // This comes before any use of the answer, because the result of a call that threw has no
    // meaning and most JNI calls are forbidden while an exception is pending.
    if (call.thrown(action)) return std::string();
    std::string result = fromJavaString(jni, answer);
    // JavaCall does not know of this reference, so it is released by hand.
    if (answer) jni->DeleteLocalRef(answer);
    return result;
}

}  // namespace marevo

using marevo::GXUtils;

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    if (!marevo::host) marevo::host = new marevo::JniHost(vm);
    GXUtils::setHost(marevo::host);
    return marevo::kJniVersion;
}

// The VM finds this function by its name, which spells out the Java package, class and method;
// renaming either side breaks the link.
extern "C" JNIEXPORT void JNICALL Java_gx_utils_GXUtils_cppcallback(JNIEnv* env, jclass, jint value, jstring text,
                                                                    jint action) {
    GXUtils::receiveAnswer(value, marevo::fromJavaString(env, text), action);
}

extern "C" JNIEXPORT jstring JNICALL Java_gx_utils_GXUtils_javaActionRetString(JNIEnv* env, jclass, jint action) {
    return marevo::newJavaString(env, GXUtils::answerQuestion(action));
}
