/*
 * Gives the step and tool names as C string constants. The text is what counts, not the constant's
 * name: some values differ from each other, or from their constant, only in case or by a letter or
 * two. constexpr gives each constant internal linkage, so any number of source files may include
 * the header. These are plain pointers, so compare them by content, for instance through
 * std::string_view, since == on two of them compares addresses.
 */
#pragma once

#include "core/content/Design.h"

/// The names under which the games register their steps and the tools that serve them.
namespace steps {

constexpr const char* kSoap = "Soap";
constexpr const char* kSutureWound = "SutureWound";
constexpr const char* kXray = "Xray";
constexpr const char* kRemovingArrow = "RemovingArrow";
constexpr const char* kBrushStripes = "BrushStripes";
constexpr const char* kMatchingBone = "MatchingBone";
constexpr const char* kResetBone = "ResetBone";
constexpr const char* kStomach = "Stomach";
constexpr const char* kVertebra = "Vertebra";
constexpr const char* kExpellingBees = "ExpellingBees";
constexpr const char* kRemovingBladder = "RemovingBladder";
constexpr const char* kReducingLump = "ReducingLump";
constexpr const char* kCleaningBlots = "CleaningBlots";
// Not the same step as kSutureWound: the "Of" in the text makes the two unequal.
constexpr const char* kSutureOfWound = "SutureOfWound";
constexpr const char* kInjectorLayer = "injectorLayer";
constexpr const char* kLaserLayer = "laserLayer";
constexpr const char* kUnguentLayer = "unguentLayer";
constexpr const char* kBatteryLayer = "batteryLayer";
constexpr const char* kOpenLock = "OpenLock";
constexpr const char* kExpellingChain = "ExpellingChain";
constexpr const char* kCutNurse = "CutNurse";
// Singular, and therefore unequal to kCleaningBlots above.
constexpr const char* kCleaningBlot = "CleaningBlot";
constexpr const char* kFood1 = "Food1";
constexpr const char* kFood2 = "Food2";
constexpr const char* kSawLine = "SawLine";
constexpr const char* kCutNet = "CutNet";
constexpr const char* kCutNet2 = "CutNet2";
constexpr const char* kForceps = "Forceps";
constexpr const char* kForceps2 = "Forceps2";
constexpr const char* kLaser = "Laser";
constexpr const char* kUnguent = "Unguent";
// The value has a capital M, so "Ointment" would not match it.
constexpr const char* kOintment = "OintMent";
// Differs from kForceps only in its lower-case f; a comparison that ignores case would mix the two
// up.
constexpr const char* kToothForceps = "forceps";
constexpr const char* kFillingTool = "fillingtool";
constexpr const char* kToothbrushB = "toothbrushb";
constexpr const char* kToothbrush = "toothbrush";
constexpr const char* kTweezers = "tweezers";
constexpr const char* kExtinguish = "extinguish";
constexpr const char* kShovel = "shovel";
constexpr const char* kPlanting = "planting";
constexpr const char* kWater = "water";
// The value does not follow the constant's name. Whatever is matched against it must hold exactly
// "guowUp".
constexpr const char* kGrowUp = "guowUp";
constexpr const char* kSterilizing = "Sterilizing";
constexpr const char* kKillingInsects = "KillingInsects";
constexpr const char* kApplyMedicine = "ApplyMedicine";
constexpr const char* kInflammation = "Inflammation";
constexpr const char* kCleaning = "Cleaning";
constexpr const char* kRemoveWax = "RemoveWax";
constexpr const char* kStunFish = "StunFish";
constexpr const char* kClampFish = "ClampFish";
constexpr const char* kPullOutTooth = "PullOutTooth";
constexpr const char* kTreatingWound = "TreatingWound";
constexpr const char* kEyeDrops = "EyeDrops";
constexpr const char* kAirDrying = "AirDrying";
constexpr const char* kBandaging = "Bandaging";
constexpr const char* kRemovingBranch = "RemovingBranch";
constexpr const char* kPreening = "Preening";

} // namespace steps
