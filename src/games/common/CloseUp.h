#pragma once

#include "framework/layout/ZQLayerJson.h"
#include "services/ui/VDModalDialog.h"

/// The close-up that a game showed last: a layout in a modal dialog over the page. Load it, wire its nodes, show it.
///
///     if (!m_closeUp.load("game/json/P001_TeethJson.json"))
///         return;
///     m_closeUp.setOnCloseButton([this] { onCloseButtonClick(); });
///     m_closeUp.show(*this);
///
/// A closed one stays in the page, hidden, so its nodes may be borrowed and its actions run to their end.
class CloseUp {
public:
    /// What a node inside needs to be touched before the dialog's content swallows the touch.
    static constexpr int kTouchPriority = VDModalDialog::kContentPriority - 1;

    /// Takes the place of the one before. False, with a logged error, for a bad file.
    bool load(const std::string& layoutFile);
    /// The same, shown at that scale rather than the window's.
    bool load(const std::string& layoutFile, float scale);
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
    /// The same without a sound.
    void showSilently(engine::Node& page);
    /// Adds it to the page now, closed, at that z order rather than the usual one: what runs inside it, such as a
    /// creature that roams there, goes on before it is first shown.
    void addTo(engine::Node& page, int zOrder);
    /// Silent; nothing unless it is open.
    void close();
    /// From `show` to `close`. Unlike the dialog's own state, this does not change as tools fly home.
    bool isOpen() const { return m_isOpen; }

private:
    void take(ZQLayerJson& layout);

    engine::Ref<VDModalDialog> m_dialog;
    ZQLayerJson* m_layout = nullptr;
    bool m_isOpen = false;
};
