#pragma once

#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"

#include <string_view>

/// Changes scenes through a window in the shape of a picture. The window closes on a still of the old scene or, in
/// `reverse`, opens on a still of the new one.
class CustomTransProgressInOut : public engine::Transition {
public:
    /// Null when `incoming` is. Without its picture there is no window, and the change only takes its time.
    static CustomTransProgressInOut* create(float duration, engine::Scene* incoming, std::string_view image,
                                            bool reverse);

    CustomTransProgressInOut(float duration, engine::Scene* incoming, std::string_view image, bool reverse);

protected:
    void onEnter() override;
    void draw(engine::Renderer& renderer, const engine::Affine& world) override;

private:
    void addWindow();

    engine::Ref<engine::Sprite> m_stencil;
    bool m_reverse;
};
