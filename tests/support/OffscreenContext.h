#pragma once

#include <memory>

/// A real GL ES 2 context with a stencil, drawing into memory. It is current for as long as it lives.
class OffscreenContext {
public:
    /// Throws when the machine has no such context to give.
    OffscreenContext(int width, int height);
    ~OffscreenContext();

private:
    struct Handles;
    std::unique_ptr<Handles> m_handles;
};
