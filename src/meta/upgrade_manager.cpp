#include "meta/upgrade_manager.h"

#include "core/not_built_yet.h"
#include "meta/upgrade_assets.h"

namespace VANTREL {

namespace {

constexpr const char* kNoPanel =
    "the upgrade panel: nothing can be bought between levels, and bought levels are not reset "
    "after a win";

}  // namespace

UpgradeManager::UpgradeManager(UpgradeAssets& upgrades) : upgrades_(&upgrades) {}

void UpgradeManager::Init() {
  upgrades_->time->Init();
  upgrades_->size->Init();
  upgrades_->power->Init();
  upgrades_->size->SetOffsetEndValue();
  NotBuiltYet(runtime(), kNoPanel);
}

void UpgradeManager::CloseUpgradePanel() {
  NotBuiltYet(runtime(), kNoPanel);
}

void UpgradeManager::OnGameFinish(bool /*state*/) {
  NotBuiltYet(runtime(), kNoPanel);
}

float UpgradeManager::GetCurrentMultiplier() const {
  return upgrades_->power->GetPowerMultiplier();
}

}  // namespace VANTREL
