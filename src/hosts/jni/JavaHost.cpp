/*
 * Sends the game's requests to Java as static calls. The three requests differ in the Java method,
 * its signature and the arguments; `call` does the rest: it attaches the thread, looks the method
 * up and clears whatever exception is left.
 */
#include "hosts/jni/JavaHost.h"

#include "engine/system/Log.h"
#include "hosts/jni/Jni.h"

namespace {

constexpr auto kHostClass = "zq/utils/ZQUtils";

} // namespace

template <class Invoke>
void JavaHost::call(const char* name, const char* signature, Invoke invoke)
{
    // For a thread that Java knows already, this only gives its environment.
    JNIEnv* java = nullptr;
    if (m_machine.AttachCurrentThread(reinterpret_cast<void**>(&java), nullptr) != JNI_OK)
        return;
    // Frees this call's strings and class reference at once. On a native thread that stays
    // attached, they would otherwise pile up, as it does not return to Java.
    const LocalFrame frame(*java);
    const jclass type = java->FindClass(kHostClass);
    // A failed lookup gives null and leaves an exception pending, so `invoke` is skipped and the
    // check below clears it.
    if (const jmethodID method = type ? java->GetStaticMethodID(type, name, signature) : nullptr)
        invoke(*java, type, method);
    if (clearException(*java))
        engine::log::debug("{}.{} is missing or has thrown", kHostClass, name);
}

void JavaHost::perform(HostAction action, std::string_view argument)
{
    call("cpp_actionvoid", "(ILjava/lang/String;)V", [&](JNIEnv& java, jclass type, jmethodID method) {
        java.CallStaticVoidMethod(type, method, static_cast<jint>(action), toJava(java, argument));
    });
}

void JavaHost::performWithCallback(HostAction action, int tag, std::string_view argument)
{
    call("cpp_actionvoid_callback", "(IILjava/lang/String;)V", [&](JNIEnv& java, jclass type, jmethodID method) {
        java.CallStaticVoidMethod(type, method, static_cast<jint>(action), tag, toJava(java, argument));
    });
}

std::string JavaHost::answer(HostAction action, std::string_view argument)
{
    std::string text;
    call("cpp_action_retstring", "(ILjava/lang/String;)Ljava/lang/String;",
         [&](JNIEnv& java, jclass type, jmethodID method) {
             const jobject result =
                 java.CallStaticObjectMethod(type, method, static_cast<jint>(action), toJava(java, argument));
             // After an exception the result must not be read, as `fromJava` would make further
             // JNI calls. The text stays empty, and `call` clears the exception.
             if (!java.ExceptionCheck())
                 text = fromJava(java, static_cast<jstring>(result));
         });
    return text;
}
