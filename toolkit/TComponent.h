#pragma once

#include "toolkit/TObject.h"

#include <vector>

/// Something with a name, a tag and an owner. An owner frees what it owns, last-owned
/// first, when it is destroyed; a component destroyed earlier leaves its owner's list.
class TComponent : public TObject {
public:
    /// `owner` (may be null) takes ownership: it will delete this component.
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    TComponent* Owner() const { return m_owner; }

    const AnsiString& Name() const { return m_name; }
    virtual void SetName(const AnsiString& name) { m_name = name; }
    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

    /// The components this one owns, in the order they were given to it.
    int ComponentCount() const { return int(m_components.size()); }
    /// Null for an index out of range.
    TComponent* Components(int index) const;
    /// The owned component with this name (case-insensitive ASCII), or null. Not recursive.
    TComponent* FindComponent(const AnsiString& name) const;

    /// Moves ownership of `component` to this one (from its previous owner, if any).
    void InsertComponent(TComponent* component);
    /// Releases ownership: the caller then owns `component`.
    void RemoveComponent(TComponent* component);

    /// True while the destructor runs (owned components are being freed).
    bool Destroying() const { return m_destroying; }

protected:
    /// Frees every owned component, last first. Derived destructors call this early so
    /// owned components go while the owner is still whole.
    void DestroyComponents();
    void SetDestroying() { m_destroying = true; }

private:
    TComponent* m_owner { nullptr };
    AnsiString m_name;
    int m_tag { 0 };
    std::vector<TComponent*> m_components;
    bool m_destroying { false };
};
