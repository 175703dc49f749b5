#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <string_view>

namespace engine {

/// A button of a `Menu`, anchored at its centre and as large as its normal picture.
class MenuItem : public Node {
public:
    using Handler = std::function<void(MenuItem*)>;

    /// An item without pictures, to be given a content size.
    static MenuItem* create(Handler handler = {});

    /// An empty name, or a missing picture, leaves that look out; the normal picture then stands in for it.
    static MenuItem* create(std::string_view normal, std::string_view selected, std::string_view disabled,
                            Handler handler);

    explicit MenuItem(Handler handler);

    /// The pictures become children of the item.
    void setNormalImage(Sprite* image);
    void setSelectedImage(Sprite* image);
    void setDisabledImage(Sprite* image);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    /// Calls the handler, unless the item is disabled.
    void activate();

    /// These reach the pictures.
    void setOpacity(std::uint8_t opacity) override;
    void setColor(Color3 color) override;

private:
    void replaceImage(Ref<Sprite>& slot, Sprite* image);
    void refreshImages();

    Handler m_handler;
    Ref<Sprite> m_normal;
    Ref<Sprite> m_selectedImage;
    Ref<Sprite> m_disabledImage;
    bool m_enabled = true;
    bool m_selected = false;
};

/// A layer whose `MenuItem` children answer one finger at a time. It claims, and swallows, only a touch that begins on
/// a visible, enabled item, and activates the item on which that touch ends. It starts at (0, 0).
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    static Menu* create() { return autoreleased<Menu>(); }

    Menu();

    void setTouchPriority(int priority);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onExit() override;

private:
    bool isShown() const;
    MenuItem* itemAt(Vec2 location) const;
    void select(MenuItem* item);
    void stopTracking();

    Ref<MenuItem> m_selected;
    bool m_enabled = true;
    bool m_tracking = false;
};

} // namespace engine
