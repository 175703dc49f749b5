#pragma once

#include "framework/touch/ZQLayer.h"

/// A page indicator: a row of dots, one of which gives way to a marker. Its position is its centre. The dots are its
/// children tagged from 0, so no other child may use those tags.
class ZQTrackBar : public ZQLayer {
public:
    static ZQTrackBar* create() { return engine::create<ZQTrackBar>(); }
    bool init() override;

    /// Without a marker's picture the bar shows only dots.
    void setSpriteFile(std::string_view normalFile, std::string_view selectedFile, float dotScale, float dotSpacing);
    /// Also selects the second dot. Nothing for less than one.
    void setCount(int count);
    /// Nothing for a dot that is not there.
    void setSelectIndex(int index);
    int getSelectedIndex() const { return m_selectedIndex; }
    /// Leaves the marker hidden until the next selection.
    void recreateSprites();

    /// Always with the handlers.
    ZQTrackBar* clone(bool copyEvents, bool deep) override;

private:
    engine::Node* addDot(std::string_view file, int zOrder, int tag);

    int m_selectedIndex = -1;
    int m_count = 0;
    std::string m_normalFile;
    std::string m_selectedFile;
    float m_dotScale = 1.f;
    float m_dotSpacing = 0.f;
    engine::Ref<engine::Node> m_marker;
};
