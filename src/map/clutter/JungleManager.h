#pragma once

#include "core/base/SingletonClass.h"
#include "engine/util/OrderedSet.h"

#include <memory>
#include <string>

namespace map {

// Which clutter the missions have cleared, and which they have revealed.
class JungleManager : public core::SingletonClass<JungleManager> {
public:
    using Ids = engine::OrderedSet<int>;

    bool IsClear(int id) const { return m_clear->contains(id); }
    bool IsShow(int id) const { return m_show->contains(id) && !IsClear(id); }

    // These are true when that is news. A name is that of a mark on the loaded map.
    bool Clear(int id);
    bool Clear(const std::string& name);
    bool Show(int id);
    bool Show(const std::string& name);

    // The sets are shared with the caller from then on.
    void UpdateData(std::shared_ptr<Ids> showJungle, std::shared_ptr<Ids> clearJungle);
    void Reset();

private:
    std::shared_ptr<Ids> m_clear = std::make_shared<Ids>();
    std::shared_ptr<Ids> m_show = std::make_shared<Ids>();
};

} // namespace map
