#include "cloud/records/PerStageValues.h"

#include "core/config/CapsConfig.h"
#include "core/helpers/StringHelper.h"

namespace cloud {

std::vector<int> PerStageValues::Parse(std::string_view text) {
    return core::StringHelper::TransStringToIntArray(text, core::CapsConfig::Instance().TotalStageCount);
}

const std::vector<int>& PerStageValues::Read(const CloudDocument& document) const {
    if (!m_values)
        m_values = Parse(document.Get<std::string>(m_key));
    return *m_values;
}

void PerStageValues::Write(CloudDocument& document, std::vector<int> values) {
    document.Set(m_key, core::StringHelper::TransArrayIntToString(values));
    m_values = std::move(values);
}

} // namespace cloud
