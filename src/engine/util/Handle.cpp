#include "engine/util/Handle.h"

namespace engine {

namespace {

// These last as long as the process, so that a handle kept from an earlier run can never match a new object.
std::vector<uint32_t> freeSlots;
uint32_t lastGeneration = 0;

} // namespace

std::vector<uint32_t> Object::s_generations;

Object::Object() : m_slot(s_generations.size()), m_generation(++lastGeneration) {
    if (freeSlots.empty()) {
        s_generations.push_back(m_generation);
    } else {
        m_slot = freeSlots.back();
        freeSlots.pop_back();
        s_generations[m_slot] = m_generation;
    }
}

Object::~Object() {
    Expire();
    freeSlots.push_back(m_slot);
}

void Object::Expire() {
    s_generations[m_slot] = 0;
}

} // namespace engine
