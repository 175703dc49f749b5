/*
 * Builds the page and keeps the account of its steps. init loads the layout, hangs the stains, the
 * cured layers, the arrow and the wraps on bones of the zebra, sets up the shower, the broken
 * bone, the x-ray window and the tool bar, and then starts update, which moves the riders after
 * their bones. Finished pieces of work are reported through removeSprite, which lowers the step's
 * count, and cureIsOK finishes the step when the count has run out. allCureIsOK starts the happy
 * animation, whose end completes the game.
 */
#include "games/P010_Heal/P010_Heal.h"

#include "core/content/StepNames.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Polygon.h"
#include "engine/scene/Sprite.h"
#include "framework/layout/ZQLayerJson.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kCloseUpZOrder = 103;
constexpr int kVeilZOrder = 101;
constexpr int kStripeBlotZOrder = 5;
constexpr int kLatherBlotZOrder = 6;
constexpr int kBodyLayerZOrder = 8;
constexpr int kClippingZOrder = 10;
constexpr float kToolBarDrop = 200;
constexpr float kToolBarSeconds = 0.5f;

struct Step {
    const char* name;
    // How many times removeSprite has to be called for the step before cureIsOK will finish it.
    int units;
};

// In the order the page keeps them.
constexpr Step kSteps[] = {{steps::kSoap, 1},
                           {steps::kRemovingArrow, 1},
                           {steps::kSutureWound, 1},
                           {steps::kBrushStripes, 3},
                           {steps::kXray, 1}};

// The hurt variant v bandages the leg of this bone; its layers are numbered v + 1.
constexpr const char* kGauzeBones[] = {"gauze03", "gauze02", "gauze01"};

/// Lets the layer's anchor count for its position, and keeps it where it was laid out.
void countAnchor(Node& layer)
{
    if (!layer.isIgnoreAnchorPointForPosition())
        return;
    layer.setIgnoreAnchorPointForPosition(false);
    // With the anchor ignored, the position is the lower left corner. A layer of 200 by 100 at 10,
    // 20 with its anchor in the middle moves to 110, 70 and looks the same.
    layer.setPosition(layer.getPosition() + layer.getAnchorPointInPoints());
}

} // namespace

P010_Heal::~P010_Heal() = default;

bool P010_Heal::init()
{
    setPageNumber(kPage);
    prefetchPictures(kLayout, {kZebra, ElephantShower::kSkeleton});
    if (!PBase::init() || !initSceneWithJson(kLayout))
        return false;

    LayoutParts parts(*m_jsonLayer);
    loadJsonLayer(parts);
    // The set-up below uses the zebra and the layers without testing them, so a missing part ends
    // it here.
    if (!parts.areAllThere())
        return false;
    initWashSkeleton(parts);
    initHurtLayer(parts);
    initMedicalRecord();
    initClippingZone(parts);
    initToolBar(parts);
    if (!parts.areAllThere())
        return false;
    // Comes last, so that update does not run over a half-filled list of riders.
    schedule(&P010_Heal::update);
    return true;
}

void P010_Heal::loadJsonLayer(LayoutParts& parts)
{
    m_toolBar = parts.node("layer_toolbar");
    m_xrayPicture = parts.node("layer_zebra");
    m_cured1 = parts.node("layer_cured1");
    m_cured2 = parts.node("layer_cured2");
    m_arrowLayer = parts.node("layer_arrow");
    m_boneLayer = parts.node("layer_xray");
    m_sutureLayer = parts.node("layer_suture");
    m_glovesOnJavelin1 = parts.sprite("img_shoutao2");
    m_glovesOnJavelin2 = parts.sprite("img_shoutao3");
    m_javelin = parts.sprite("img_javelin");
    m_wound1 = parts.sprite("img_wound1");
    m_wound2 = parts.sprite("img_wound2");
    m_sutureNeedle = parts.sprite("img_needle2");
    m_guide = parts.sprite("img_guide");
    for (int number = 1; number <= kStitches; ++number)
        m_lines[number - 1] = parts.sprite(ZQUtils::stringAddInt("img_line", number, 1));
    m_upperBone = parts.sprite("img_bone1");
    m_lowerBone = parts.sprite("img_bone2");
    // The node is not kept; the look-up makes sure that the placeholder is there for
    // replaceSubNode below.
    parts.node("img_zebra");
    m_zebra = parts.made(
        ZQSkeletonAnimation::createWithFile(fmt::format("{}.json", kZebra), fmt::format("{}.atlas", kZebra), 1));
    if (!parts.areAllThere())
        return;

    for (Node* layer : {m_toolBar, m_cured1, m_cured2, m_arrowLayer})
        countAnchor(*layer);
    for (Node* closeUp : {m_boneLayer.get(), m_sutureLayer.get()}) {
        countAnchor(*closeUp);
        closeUp->setVisible(false);
        // Taken out of the layout and added to the page itself, above the veil; the member's
        // reference keeps the layer alive between the two calls.
        closeUp->removeFromParent();
        addChild(closeUp, kCloseUpZOrder);
    }
    // Each grows over a veil of its own, which the needle and the pieces of bone come before.
    const CloseUp::Own closeUp{.zOrder = kCloseUpZOrder, .veilZOrder = kVeilZOrder, .growSeconds = 0.2f};
    m_boneCloseUp.adopt(*this, *m_boneLayer, closeUp);
    m_sutureCloseUp.adopt(*this, *m_sutureLayer, closeUp);

    m_zebra->setSlotsToSetupPose();
    m_zebra->setOnSkeletonCompleted(this, &P010_Heal::onAnimationCompleted);
    m_jsonLayer->replaceSubNode("img_zebra", m_zebra, true);
    m_zebra->playAnimation("aniIll", true, 0);

    // The stains wait outside the screen until the first update puts them on their bones.
    const Vec2 offScreen{m_visibleSize.width * 2, m_visibleSize.height * 2};
    for (int index = 0; index < kBlots; ++index) {
        for (auto [blots, variant, z] :
             {std::tuple{&m_latherBlots, 1, kLatherBlotZOrder}, std::tuple{&m_stripeBlots, 2, kStripeBlotZOrder}}) {
            ZQSprite* blot = parts.made(ZQSprite::create(fmt::format("game/P010/blot0{}_{}.png", index + 1, variant)));
            if (!blot)
                return;
            blot->setAnchorPoint({0.5f, 0.5f});
            blot->setPosition(offScreen);
            m_jsonLayer->addChild(blot, z);
            (*blots)[index] = blot;
        }
        // The lather stain and the stripe stain of one number share a bone: index 0 gives
        // blot01_1.png and blot01_2.png, both on blot01.
        const std::string bone = fmt::format("blot0{}", index + 1);
        for (auto* blots : {&m_latherBlots, &m_stripeBlots})
            m_riders.emplace_back(*(*blots)[index], *m_zebra, bone);
    }
    for (Node* layer : {m_cured1, m_cured2})
        m_riders.emplace_back(*layer, *m_zebra, "wound");
    // Kept apart from m_riders because update must let go of the arrow while the gloves hold it
    // and after it is out.
    m_arrowRider = BoneRider(*m_arrowLayer, *m_zebra, "wound");
    // A rider that found no bone hands null to parts.made, so that init's areAllThere can refuse
    // the page; the zebra merely stands for a pointer that is not null.
    parts.made(m_arrowRider.hasBone() ? m_zebra : nullptr);
    for (const BoneRider& rider : m_riders)
        parts.made(rider.hasBone() ? m_zebra : nullptr);

    m_halfJavelin = m_javelin->getPosition() * 0.5f;

    ZQSprite* dish = parts.made(ZQSprite::create("game/commond/dish02.png"));
    if (!dish)
        return;
    // Starts 200 left of the visible edge; sliding 300 to the right brings the dish 100 inside it.
    dish->setPosition({m_visibleOrigin.x - 200, m_visibleOrigin.y + 0.3f * m_visibleSize.height});
    dish->saveCurrentPosition();
    m_jsonLayer->addChild(dish, 0);
    m_dish = SlidingDish(dish, dish->getPosition() + Vec2{300, 0});

    m_sutureNeedle->moveAble = true;
    m_sutureNeedle->noClickMoveEffect();
    m_sutureNeedle->swallowTouches = false;
    m_sutureNeedle->setOnTouchAble([this] { onTouchSutureBegin(); });
    m_sutureNeedle->setOnWillMoveTo([this](ZQTouchEvent& event) { return onTouchSutureMoveing(event); });
    m_sutureNeedle->setOnTouchEnded([this] { onTouchSutureEnd(); });
    for (ZQSprite* line : m_lines)
        line->setVisible(false);

    // The targets are the rotations from the layout, so they have to be read before anything turns
    // the bones.
    m_upperBoneTarget = m_upperBone->getRotation();
    m_lowerBoneTarget = m_lowerBone->getRotation();
    registBoneTouchEvent(m_upperBone);
    registBoneTouchEvent(m_lowerBone);
}

void P010_Heal::initWashSkeleton(LayoutParts& parts)
{
    m_showerArea = parts.sprite("img_animation");
    if (!m_showerArea)
        return;
    m_showerArea->setOpacity(0);
    m_showerArea->saveCurrentPosition();
    m_showerArea->touchAble = true;
    m_showerArea->clickAble = true;
    m_showerArea->noClickMoveEffect();
    m_showerArea->touchPriority = -127;
    m_showerArea->swallowTouches = true;
    m_showerArea->setOnTouchAble([this] { onTouchSkeletonBegin(); });
    m_showerArea->setOnWillMoveTo([](ZQTouchEvent&) { return true; });
    m_showerArea->setOnTouchEnded([this] { onTouchSkeletonEnd(); });

    // The water starts where the trunk's end is while he showers, 290 left of him and 370 up at his scale of 0.6, and
    // falls to the left onto the zebra's back.
    const Vec2 area = m_showerArea->getPosition();
    const bool isBuilt = m_shower.build(*m_jsonLayer, {.position = area + Vec2{-100, 0},
                                                       .scale = 0.6f,
                                                       .facesLeft = false,
                                                       .trunkTip = area + Vec2{-390, 370},
                                                       .angle = 235,
                                                       .speed = 320,
                                                       .waterScale = 1,
                                                       .waterZOrder = 9});
    if (!parts.made(isBuilt ? m_shower.elephant() : nullptr))
        return;
    // His trunk reaches that far in this skin only.
    m_shower.elephant()->setSkin("far");
    m_shower.elephant()->setSlotsToSetupPose();
    m_shower.elephant()->saveCurrentPosition();
    m_shower.water()->setTag(99);

    Vec2 anchor, position;
    Size size;
    float rotation = 0;
    Slot* body = m_zebra->findSlot("body");
    if (!parts.made(body ? m_zebra : nullptr))
        return;
    // Takes anchor, position and size from the body slot as it is at this moment; the layer is not
    // put among the riders here, so later moves of the slot do not carry it along.
    getSlotInfo(m_zebra, body, anchor, position, size, rotation);
    ZQLayer* layer = ZQLayer::create();
    layer->setContentSize(size);
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setAnchorPoint(anchor);
    layer->setPosition(position);
    m_jsonLayer->addChild(layer, kBodyLayerZOrder);
    m_bodyLayer = layer;
}

void P010_Heal::initHurtLayer(LayoutParts& parts)
{
    m_goodBone = parts.sprite("img_zebra_bone_good");
    std::array<Node*, 3> badBones{}, bandages{};
    for (int number = 1; number <= 3; ++number) {
        badBones[number - 1] = parts.node(ZQUtils::stringAddInt("layer_badbone", number, 1));
        bandages[number - 1] = parts.node(ZQUtils::stringAddInt("layer_bandage", number, 1));
    }
    // All three variants have to be in the layout though one is used, so a missing one shows at
    // every start and not by chance.
    if (!parts.areAllThere())
        return;
    m_goodBone->setVisible(false);

    ZQUtils::randomize();
    // Used as an index from 0 to 2: 0 means the bone gauze03 with the first bad bone and the first
    // bandage.
    const int variant = ZQUtils::randomInt(3);
    const char* gauzeBone = kGauzeBones[variant];
    Node* badBone = badBones[variant];
    m_bandageLayer = bandages[variant];
    countAnchor(*m_bandageLayer);
    for (Node* layer : {badBone, m_bandageLayer}) {
        for (const Ref<Node>& child : layer->getChildren()) {
            switch (child->getTag()) {
            case kMarkTag:
                m_mark = child.get();
                child->setVisible(true);
                break;
            case kFractureTag:
                m_fracture = child.get();
                child->setVisible(false);
                break;
            case kRollTag:
                m_roll = dynamic_cast<ZQSprite*>(child.get());
                child->setVisible(false);
                break;
            case kWrapTag:
                m_wraps.push_back(child.get());
                child->setVisible(false);
                break;
            default:
                break;
            }
        }
    }
    badBone->setVisible(true);
    if (!parts.made(m_mark) || !parts.made(m_fracture) || !parts.made(m_roll) ||
        !parts.made(m_wraps.size() >= kWraps ? m_roll : nullptr) || !parts.made(m_zebra->findBone(gauzeBone)))
        return;
    // The wraps lie on the bandaged bone, in the bandage's layer.
    for (Node* wrap : m_wraps)
        m_riders.emplace_back(*wrap, *m_zebra, gauzeBone, BoneSeat{.acrossParents = true});

    m_roll->moveAble = true;
    m_roll->noClickMoveEffect();
    m_roll->swallowTouches = false;
    m_roll->setOnTouchAble([this] { onTouchBangdageBegin(); });
    m_roll->setOnWillMoveTo([this](ZQTouchEvent& event) { return onTouchBangdageMoveing(event); });
    // The band is kept in world coordinates, from the roll's own origin to 150 right of it, so it
    // does not depend on the layer the roll lies in.
    m_bandStart = m_roll->convertToWorldSpace({0, 0});
    m_bandEnd = m_bandStart + Vec2{150, 0};
}

void P010_Heal::initMedicalRecord()
{
    for (const Step& step : kSteps)
        m_steps.add(step.name, step.units);
}

void P010_Heal::initClippingZone(LayoutParts& parts)
{
    Ref<Sprite> stencil = Sprite::create("game/P010/xray_2.png");
    if (!parts.made(stencil.get()) || !m_xrayPicture)
        return;
    m_clipping = ClippingNode::create();
    m_jsonLayer->addChild(m_clipping.get(), kClippingZOrder);
    const Size size = m_jsonLayer->getContentSize();
    // A black, opaque ground as large as the layout covers the page inside the window wherever the
    // picture leaves it open.
    m_clipping->addChild(
        Polygon::create({{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}}, {0, 0, 0, 255}));

    // The picture keeps its place on the screen as it moves into the window.
    const Ref<Node> picture(m_xrayPicture);
    // The world point has to be read before removeFromParent, while the old parent can still
    // convert it; the local reference keeps the node alive meanwhile.
    const Vec2 world = picture->getParent()->convertToWorldSpace(picture->getPosition());
    picture->removeFromParent();
    m_clipping->addChild(picture.get(), 10000);
    picture->setPosition(m_clipping->convertToNodeSpace(world));
    picture->setVisible(true);

    // Hidden and off the screen, the stencil opens no window at first.
    stencil->setPosition({m_winSize.width * 2, m_winSize.height * 2});
    stencil->setVisible(false);
    m_clipping->setStencil(stencil.get());
    // Parts of the stencil picture with hardly any alpha do not count, so the window takes the
    // picture's shape and not its rectangle.
    m_clipping->setAlphaThreshold(0.05f);
    m_stencil = stencil.get();
}

void P010_Heal::update(float /*seconds*/)
{
    // follow places each rider anew at every update, so moving one of these nodes by hand does not
    // last.
    for (const BoneRider& rider : m_riders)
        rider.follow();
    if (!m_areGlovesGripping && !m_isArrowOut)
        m_arrowRider.follow();
}

// Takes no node out of the scene: it books one unit of the step's work as done. An unknown step
// changes nothing.
void P010_Heal::removeSprite(Node* /*node*/, std::string_view step)
{
    if (MedicalRecord* record = m_steps.record(step))
        --record->count;
}

void P010_Heal::removeSpriteAndPlayParticleEffect(Node* node, std::string_view step)
{
    addParticleEffect("particles/magic.plist", node->getPosition(), nullptr);
    removeSprite(node, step);
}

void P010_Heal::cureIsOK(std::string_view step)
{
    MedicalRecord* record = step.empty() ? nullptr : m_steps.record(step);
    if (!record)
        return;
    // With units left the step is open again: after two of the three units for the stripes the
    // count is 1, after the third it is 0 and the step is finished.
    if (record->count >= 1) {
        record->state = heal_state::NotBegun;
        return;
    }
    // Each step counts once, however often its tool comes home.
    const std::vector<Tool*> tools = m_tools.all();
    const auto tool = std::ranges::find_if(tools, [&](const Tool* each) { return each->record().name == step; });
    if (tool != tools.end())
        m_tools.finish(**tool);
    else
        m_steps.finish(step);
}

void P010_Heal::toolLanded(Tool& tool)
{
    ZQSprite& sprite = tool.sprite();
    sprite.loadSpriteTextureRemoveSuffix("_", false);
    Common::sound.play("general:sfx_04");
    enableAfterToolRestored(&sprite);
    cureIsOK(tool.record().name);
}

// Points the guide at the first stain not yet tagged as treated; when all are treated, nothing
// starts. A step other than the two named here keeps the stains chosen before, and with none
// chosen the call does nothing.
void P010_Heal::getHealPosAndBeginListen(std::string_view step)
{
    if (step == steps::kSoap)
        m_hintBlots = &m_latherBlots;
    else if (step == steps::kBrushStripes)
        m_hintBlots = &m_stripeBlots;
    if (!m_hintBlots)
        return;
    for (const Ref<ZQSprite>& blot : *m_hintBlots) {
        if (blot->getUserTag() != kTreatedTag) {
            m_healGloveFlag = true;
            beginHealGuideLisiteningWithPosition(blot->getPosition());
            return;
        }
    }
}

void P010_Heal::stopHealGlove()
{
    // The flag is set where the guide is started for a stain, so a call without such a guide, or a
    // second call, stops nothing.
    if (std::exchange(m_healGloveFlag, false))
        stopHealSpriteGuide();
}

void P010_Heal::freezeZebra(bool frozen)
{
    // m_isZebraFrozenForBones has the last word: freezeZebra(false) leaves the zebra still while
    // it is set.
    m_zebra->setTimeScale(frozen || m_isZebraFrozenForBones ? 0.f : 1.f);
}

void P010_Heal::lowerToolBar(bool lowered)
{
    // The move is relative, so each lowering needs one raising; two lowerings in a row would leave
    // the bar 400 down.
    m_toolBar->runAction(moveBy(kToolBarSeconds, {0, lowered ? -kToolBarDrop : kToolBarDrop}));
}

void P010_Heal::allCureIsOK()
{
    m_healState = HealZebraState::Cured;
    // Played once and not looped, because onAnimationCompleted waits for its end.
    m_zebra->playAnimation("aniHappy", false, 0);
}

void P010_Heal::onAnimationCompleted(Node* /*skeleton*/, int track)
{
    // Other animations report here too, such as the looping aniIll; without this test they would
    // complete the game too early.
    if (m_zebra->getAnimationName(track) != "aniHappy")
        return;
    m_zebra->playAnimation("aniIdle", true, 0);
    completeGame();
}
