#pragma once

#include <memory>

/// A real GL ES 2 context with a stencil, drawing into memory. It is current for as long as it lives.
class OffscreenContext {
public:
    /// Throws when the machine has no such context to give.
    OffscreenContext(int width, int height);
    ~OffscreenContext();

    /// Draws on a second surface of the same size while `spare` holds, with the same context and so the same GL
    /// objects; the first surface keeps what it had.
    void useSpareSurface(bool spare);

private:
    struct Handles;
    std::unique_ptr<Handles> m_handles;
};
