#pragma once

#include "framework/layout/ZQLayerJson.h"
#include "services/ui/VDModalDialog.h"

#include <optional>

/// The close-up that a game showed last: a layout in a modal dialog over the page. Load it, wire its nodes, show it.
///
///     if (!m_closeUp.load("game/json/P001_TeethJson.json"))
///         return;
///     m_closeUp.setOnCloseButton([this] { onCloseButtonClick(); });
///     m_closeUp.show(*this);
///
/// A closed one stays in the page, hidden, so its nodes may be borrowed and its actions run to their end.
///
/// Or the game's own close-up, a node that it made or that lies in its page already, on a veil that darkens the window
/// at once. The game's back key closes it as the game says.
///
///     m_closeUp.adopt(*this, *stomach, {.zOrder = 102, .closing = CloseUp::Closing::FadesAway});
///     m_closeUp.show(*this);
class CloseUp {
public:
    /// How the game's own close-up goes.
    enum class Closing {
        Shrinks,   ///< To nothing in `closeSeconds`, after the wait that `close` is given; then it and its veil hide.
        FadesAway, ///< It fades as it shrinks by half in `closeSeconds`, and leaves the page with its veil.
    };
    /// What the game says of a close-up of its own as it adopts it.
    struct Own {
        int zOrder = 0; ///< Where `show` adds it to the page, when it is in none.
        /// The veil's touch priority: the close-up's pieces come before it, the page after.
        int veilPriority = -100000;
        /// The veil lies in the page at this z order, shown while the close-up is open; without one, it is the
        /// close-up's child beneath all others, and goes as the close-up goes.
        std::optional<int> veilZOrder;
        float growSeconds = 0; ///< It opens growing from nothing in this time; 0 opens it as it is.
        Closing closing = Closing::Shrinks;
        float closeSeconds = 0.3f;
    };

    /// What a node inside needs to be touched before the dialog's content swallows the touch.
    static constexpr int kTouchPriority = VDModalDialog::kContentPriority - 1;

    /// Takes the place of the one before, shown at the window's scale or at the one given. False, with a logged error,
    /// for a bad file.
    bool load(const std::string& layoutFile, std::optional<float> scale = std::nullopt);
    /// The game's own close-up, in place of the one before, which closes. Its veil, when it lies in the page, is added
    /// now. Opened with "general:open" and closed with "general:close"; `setOnClick` and the like are a layout's.
    void adopt(engine::Node& page, engine::Node& closeUp, const Own& own);
    /// Null before the first load.
    ZQLayerJson* layout() const { return m_layout; }
    VDModalDialog* dialog() const { return m_dialog.get(); }

    /// Makes the node clickable. The handler runs only while the close-up is open, never while it fades.
    void setOnClick(engine::Node* node, std::function<void()> handler);
    /// The same for the button "close", which the back key presses too. The handler does the closing.
    void setOnCloseButton(std::function<void()> handler);
    /// For a close-up without a close button: what the back key does while it is open. The handler closes it the way
    /// the game does, leaving what the child has done; one that does nothing keeps it open.
    void setOnBackKey(std::function<void()> handler);

    /// Adds it to the page and opens it, with "general:open"; one that was closed opens again as it was left.
    void show(engine::Node& page);
    /// A loaded layout's, without a sound.
    void showSilently(engine::Node& page);
    /// Adds a loaded layout's to the page now, closed, at that z order rather than the usual one: what runs inside it,
    /// such as a creature that roams there, goes on before it is first shown.
    void addTo(engine::Node& page, int zOrder);
    /// A loaded layout's silently, the game's own as it says; nothing unless it is open.
    void close();
    /// The game's own close-up, after `wait` seconds where it `Shrinks`.
    void close(float wait);
    /// From `show` to `close`. Unlike the dialog's own state, this does not change as tools fly home.
    bool isOpen() const { return m_isOpen; }

private:
    void take(ZQLayerJson& layout);
    void showOwn(engine::Node& page);

    engine::Ref<VDModalDialog> m_dialog;
    ZQLayerJson* m_layout = nullptr;
    bool m_isOpen = false;
    engine::Ref<engine::Node> m_own; ///< Null for a loaded layout.
    engine::Ref<engine::Node> m_veil;
    Own m_ownLook;
};
