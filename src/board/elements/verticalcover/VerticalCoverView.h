#pragma once

#include "board/model/Position.h"

#include <memory>

namespace board {

// The picture of one vertical cover. Destroying it removes it from the scene.
class VerticalCoverView {
public:
    virtual ~VerticalCoverView() = default;

    virtual void Refresh(int length) = 0;
    virtual void SetHighLight() = 0;
    virtual void HideHighLight() = 0;
};

// Makes those pictures. Level play implements it.
class VerticalCoverViewFactory {
public:
    virtual ~VerticalCoverViewFactory() = default;

    virtual std::unique_ptr<VerticalCoverView> CreateVerticalCoverView(Position top, int length, float scaleX,
                                                                       float scaleY) = 0;
};

} // namespace board
