#pragma once

#include "board/model/Grid.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace level {
class Match3GameMain;
class Match3Root;
} // namespace level

namespace devtools {

// A caption that stands at its object's place on the board, drawn on the developers' overlay each frame.
class EditCaption : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    std::string text;
    float size = 22;

private:
    void Update() override;
};

// The birth and exit flags of the running level's cells, shown while the editor is open.
class Match3LevelEditBirthFlag : public engine::Component {
public:
    // The one on the level's edit layer, made when missing.
    static Match3LevelEditBirthFlag& Find(level::Match3GameMain& blockArea);

    void ShowFlag(level::Match3GameMain& blockArea);
    void RefreshFlag(level::Match3GameMain& blockArea, int i, int j);
    void ShowFlag(level::Match3GameMain& blockArea, int i, int j);
    void AddFlag(level::Match3GameMain& blockArea, int x, int y, const std::string& spriteName);
    void CloseFlag();
    void ClearFlag(int i, int j);
    int FlagCount(int i, int j) const { return static_cast<int>(m_flags(i, j).size()); }

private:
    board::Grid<std::vector<engine::NodeHandle>> m_flags;
};

// The plane target value of every cell, a tenth of the score, for the panel's plane-score button.
class Match3LevelEditPlaneScore : public engine::Component {
public:
    static void Load(engine::Handle<level::Match3Root> match3Root, level::Match3GameMain& blockArea,
                     const board::Grid<int>& score);
    static Match3LevelEditPlaneScore* FindIn(engine::Handle<level::Match3Root> match3Root);
    static void ClearIn(engine::Handle<level::Match3Root> match3Root);

    void Show(level::Match3GameMain& blockArea, const board::Grid<int>& score);
    void Clear();
    engine::NodeHandle CreateText(level::Match3GameMain& blockArea, int i, int j);
    bool IsShown() const { return m_shown; }

    engine::NodeHandle baseLabel;
    std::vector<engine::NodeHandle> textObjects;

private:
    // The caption of each cell that has one.
    board::Grid<EditCaption*> planeScore;
    bool m_shown = false;
};

// The extra plane score that the level gives each cell.
class Match3LevelEditPlaneExtraScore : public engine::Component {
public:
    static void Refresh(level::Match3GameMain& blockArea, engine::Handle<level::Match3Root> match3Root);
    static void ClearIn(engine::Handle<level::Match3Root> match3Root);
    void Clear();

    engine::NodeHandle baseLabel;
    std::vector<engine::NodeHandle> textObjects;
};

} // namespace devtools
