// The native methods of zq.host.Probe.

#include "engine/memory/Shared.h"
#include "support/OffscreenContext.h"
#include "utils/ZQBridge.h"

#include <GLES2/gl2.h>
#include <jni.h>

#include <optional>
#include <vector>

namespace {

// Grows with each answer as tag:value; and is not cleared here, so answers 7:yes and 8:no read
// "7:yes;8:no;".
std::string s_answers;
// Static, because its address is handed out with each question and has to stay valid until the
// answer comes.
const ZQRequester s_requester([](int tag, const std::string& value) {
    s_answers += std::to_string(tag) + ":" + value + ";";
});

// Copies the raw bytes without decoding them, so zero bytes and text that is not valid UTF-8 pass
// unchanged; the region call copies, which leaves nothing to release.
std::string textOf(JNIEnv* java, jbyteArray bytes)
{
    std::string text(java->GetArrayLength(bytes), '\0');
    java->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    return text;
}

jbyteArray bytesOf(JNIEnv* java, const std::string& text)
{
    const auto length = static_cast<jsize>(text.size());
    const jbyteArray bytes = java->NewByteArray(length);
    java->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    return bytes;
}

} // namespace

extern "C" {

// Emplacing destroys the former context before the new one is built, so there is one at most.
JNIEXPORT void JNICALL Java_zq_host_Probe_newContext(JNIEnv*, jclass, jint width, jint height)
{
    // Never destroyed at exit, which happens on another thread.
    engine::shared<std::optional<OffscreenContext>>().emplace(width, height);
    // The new surface may have been given the old one's memory.
    glClear(GL_COLOR_BUFFER_BIT);
}

// Each jint takes the four bytes of one pixel, so on a little-endian machine red is the lowest
// byte. OpenGL delivers the bottom row first.
JNIEXPORT jintArray JNICALL Java_zq_host_Probe_readPixels(JNIEnv* java, jclass, jint width, jint height)
{
    std::vector<jint> pixels(width * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const jintArray result = java->NewIntArray(width * height);
    java->SetIntArrayRegion(result, 0, width * height, pixels.data());
    return result;
}

JNIEXPORT void JNICALL Java_zq_host_Probe_send(JNIEnv* java, jclass, jint action, jbyteArray argument)
{
    ZQBridge::callaction_void(HostAction{action}, textOf(java, argument));
}

JNIEXPORT jbyteArray JNICALL Java_zq_host_Probe_query(JNIEnv* java, jclass, jint action, jbyteArray argument)
{
    return bytesOf(java, ZQBridge::callaction_retstr(HostAction{action}, textOf(java, argument)));
}

// Returns nothing itself: the answer goes to s_requester under the given tag and is picked up
// through answers.
JNIEXPORT void JNICALL Java_zq_host_Probe_ask(JNIEnv* java, jclass, jint action, jint tag, jbyteArray argument)
{
    ZQBridge::callaction_void_callback(HostAction{action}, tag, textOf(java, argument), &s_requester);
}

JNIEXPORT jbyteArray JNICALL Java_zq_host_Probe_answers(JNIEnv* java, jclass)
{
    return bytesOf(java, s_answers);
}

} // extern "C"
