/*
 * Carries text across as byte arrays, which Java's own `String` encodes and decodes; a conversion
 * that throws gives null or an empty text, with the exception cleared.
 */
#include "hosts/jni/Jni.h"

namespace {

constexpr auto kEncoding = "UTF-8";

} // namespace

jstring toJava(JNIEnv& java, std::string_view text)
{
    const auto length = static_cast<jsize>(text.size());
    // No `LocalFrame` here, since it would delete the returned string too. The array, the class
    // and the encoding's name are left to the caller's frame.
    const jbyteArray bytes = java.NewByteArray(length);
    if (clearException(java))
        return nullptr;
    java.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    const jclass type = java.FindClass("java/lang/String");
    const jmethodID decode = java.GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    const jobject string = java.NewObject(type, decode, bytes, java.NewStringUTF(kEncoding));
    return clearException(java) ? nullptr : static_cast<jstring>(string);
}

std::string fromJava(JNIEnv& java, jstring text)
{
    if (!text)
        return {};
    const LocalFrame frame(java);
    const jmethodID encode = java.GetMethodID(java.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(java.CallObjectMethod(text, encode, java.NewStringUTF(kEncoding)));
    // `bytes` cannot be relied on after an exception, so its length must not be asked.
    if (clearException(java))
        return {};
    std::string result(java.GetArrayLength(bytes), '\0');
    java.GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(result.data()));
    return result;
}

bool clearException(JNIEnv& java)
{
    // Has to be read first, as clearing forgets it.
    const bool wasPending = java.ExceptionCheck();
    java.ExceptionClear();
    return wasPending;
}
