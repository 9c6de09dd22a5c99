/*
 * Checks for the tables before each update, so that plays started there find their sequences.
 */
#include "ui/agile/GrowAnimForScene.h"

#include "ui/agile/AgileManager.h"
#include "ui/agile/tables/AgileDB.h"

namespace ui {

REGISTER_COMPONENT(GrowAnimForScene);

void GrowAnimForScene::Update() {
    if (!AgileDB::Instance())
        AgileDB::Load();
    AgileManager::Update();
}

} // namespace ui
