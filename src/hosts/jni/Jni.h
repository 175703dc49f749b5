#pragma once

#include <jni.h>

#include <string>
#include <string_view>

/// Texts cross as standard UTF-8, converted by Java itself. JNI's own string functions use a dialect that garbles
/// characters beyond U+FFFF and cannot take malformed input.

/// A new local reference.
jstring toJava(JNIEnv& java, std::string_view text);

/// Null reads as empty.
std::string fromJava(JNIEnv& java, jstring text);

/// Deletes all local references that were made during its life.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& java) : m_java(java) { m_java.PushLocalFrame(kCapacity); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() { m_java.PopLocalFrame(nullptr); }

private:
    static constexpr jint kCapacity = 16;

    JNIEnv& m_java;
};

/// Clears a pending exception; true when there was one.
bool clearException(JNIEnv& java);
