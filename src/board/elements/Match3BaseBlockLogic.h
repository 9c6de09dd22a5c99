#pragma once

#include "board/elements/ElementLogic.h"

#include <vector>

namespace board {

// An element logic together with its records, which are of type T.
template <class T>
class Match3BaseBlockLogic : public ElementLogic {
public:
    using ElementLogic::ElementLogic;

    void AddData(Position pos) override { AddRecord(pos); }
    int DataCount() const final { return static_cast<int>(datas.size()); }
    const std::vector<T>& Datas() const { return datas; }

protected:
    T& AddRecord(Position pos) {
        T& data = datas.emplace_back();
        data.runtimePos = pos;
        data.oriPos = pos;
        return data;
    }

    // The record of the element that covers a cell, or null.
    T* FindData(Position pos) {
        const int id = GetDataId(pos);
        return id < 0 ? nullptr : &datas[id];
    }

    const T& Data(int dataId) const final { return datas.at(dataId); }
    T& Data(int dataId) final { return datas.at(dataId); }
    void EraseData(int dataId) final { datas.erase(datas.begin() + (&datas.at(dataId) - datas.data())); }

    std::vector<T> datas;
};

// An element to which a blast, a bottle's shot and a match next to it are all the same.
template <class T>
class Match3UniformHitLogic : public Match3BaseBlockLogic<T> {
public:
    using Match3BaseBlockLogic<T>::Match3BaseBlockLogic;

    void OnHit(Position pos, bool /*isSpecial*/) final { SpecialHit(pos); }
    void OnBottleHit(Position pos) final { SpecialHit(pos); }
    void OnClearThingsAroundHit(Position pos) final { SpecialHit(pos); }

protected:
    virtual void SpecialHit(Position pos) { this->CommonHit(pos); }
};

} // namespace board
