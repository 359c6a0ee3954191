/*
 * Keeps both ends of an ownership link in step: a component's pointer to its owner and the owner's
 * list of components change together. Construction with an owner enters the list through
 * InsertComponent, and destruction first frees what the component owns, then takes it off its own
 * owner's list. The list holds raw pointers, so a component must sit in one list at a time or it
 * would be deleted twice.
 */
#include "toolkit/TComponent.h"

#include <algorithm>
#include <cctype>

namespace {

bool SameNameIgnoringCase(const AnsiString& a, const AnsiString& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        // tolower is undefined for negative values other than EOF, which a signed char above 127
        // would give.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

TComponent::TComponent(TComponent* owner)
{
    if (owner)
        owner->InsertComponent(this);
}

TComponent::~TComponent()
{
    m_destroying = true;
    DestroyComponents();
    if (m_owner)
        m_owner->RemoveComponent(this);
}

TComponent* TComponent::Components(int index) const
{
    if (index < 0 || index >= ComponentCount())
        return nullptr;
    return m_components[std::size_t(index)];
}

TComponent* TComponent::FindComponent(const AnsiString& name) const
{
    if (name.empty())
        return nullptr;
    for (TComponent* c : m_components) {
        if (SameNameIgnoringCase(c->Name(), name))
            return c;
    }
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component)
{
    if (!component || component->m_owner == this)
        return;
    if (component->m_owner)
        component->m_owner->RemoveComponent(component);
    component->m_owner = this;
    m_components.push_back(component);
}

void TComponent::RemoveComponent(TComponent* component)
{
    auto it = std::find(m_components.begin(), m_components.end(), component);
    if (it == m_components.end())
        return;
    m_components.erase(it);
    component->m_owner = nullptr;
}

void TComponent::DestroyComponents()
{
    // A component may free others it does not own while it goes, so take the last one
    // each time rather than walking a list that changes underneath.
    while (!m_components.empty()) {
        TComponent* last = m_components.back();
        m_components.pop_back();
        // With the owner cleared, the destructor of `last` skips RemoveComponent and leaves this
        // list alone.
        last->m_owner = nullptr;
        delete last;
    }
}
