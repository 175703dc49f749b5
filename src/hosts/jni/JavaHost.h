#pragma once

#include "utils/Host.h"

#include <jni.h>

/// Passes the game's requests to the static methods of the Java class zq.utils.ZQUtils. A method that is missing, or
/// that throws, counts as having done nothing and answered nothing.
class JavaHost : public Host {
public:
    static constexpr jint kJniVersion = JNI_VERSION_1_4;

    explicit JavaHost(JavaVM& machine) : m_machine(machine) {}

    void perform(HostAction action, std::string_view argument) override;
    void performWithCallback(HostAction action, int tag, std::string_view argument) override;
    std::string answer(HostAction action, std::string_view argument) override;

private:
    /// Finds the method and gives it to `invoke`.
    template <class Invoke>
    void call(const char* name, const char* signature, Invoke invoke);

    JavaVM& m_machine;
};
