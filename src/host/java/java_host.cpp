/*
 * Calls a static Java method chosen by name and signature, and gives its answer as text. `invoke`
 * gets the environment of the current thread and opens a frame for local references. Inside it,
 * `callHelper` looks up the method and makes the call in the form that the signature asks for.
 * Failures on either level end as no answer.
 */
#include "host/java/java_host.h"

#include "engine/core/log.h"
#include "host/java/java_text.h"

namespace host {
namespace {

constexpr const char* kHelperClass = "lunasworkshop/platform/PlatformHelper";
/// The class, and an argument or an answer.
constexpr jint kLocalReferences = 2;

/// May leave an exception pending.
std::optional<std::string> callHelper(JNIEnv& java, const std::string& name, const std::string& signature,
                                      std::string_view argument) {
    const jclass helper = java.FindClass(kHelperClass);
    const jmethodID method =
        helper ? java.GetStaticMethodID(helper, name.c_str(), signature.c_str()) : nullptr;
    if (!method) return std::nullopt;

    jobject answer = nullptr;
    if (signature == engine::Host::kAnswersText) {
        answer = java.CallStaticObjectMethod(helper, method);
    } else if (signature == engine::Host::kPlain) {
        java.CallStaticVoidMethod(helper, method);
    } else if (const jstring text = toJava(java, argument)) {
        java.CallStaticVoidMethod(helper, method, text);
    }

    // Must come before the answer is read, since most JNI functions may not be called while an
    // exception is pending.
    if (java.ExceptionCheck()) {
        engine::logWarning("PlatformHelper.%s threw an exception", name.c_str());
        return std::nullopt;
    }
    // A method that answers nothing leaves this null, which gives an empty text. The caller can so
    // tell a call that went through from one that did not, which gives `nullopt`.
    return fromJava(java, static_cast<jstring>(answer));
}

}  // namespace

std::optional<std::string> JavaHost::invoke(std::string_view method, std::string_view signature,
                                            std::string_view argument) {
    void* environment = nullptr;
    if (machine_.GetEnv(&environment, JNI_VERSION_1_6) != JNI_OK) return std::nullopt;
    JNIEnv& java = *static_cast<JNIEnv*>(environment);

    std::optional<std::string> answer;
    if (java.PushLocalFrame(kLocalReferences) == JNI_OK) {
        answer = callHelper(java, std::string(method), std::string(signature), argument);
        java.PopLocalFrame(nullptr);
    }
    // Clears what a failed lookup, a throwing call or a frame that could not be pushed has left
    // behind.
    java.ExceptionClear();
    return answer;
}

}  // namespace host
