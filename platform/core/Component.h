#pragma once
// The component model: every screen object, dataset, data source, timer and report
// has an owner that frees it, a name its owner finds it by, a tag and a class name
// that code tests against, exactly or through its ancestry. A component without an
// owner (a unique_ptr member, a local) is freed by whoever holds it.
#include <QtCore/QString>
#include <cstdint>
#include <vector>

// Declares a class's place in the class chain: ClassName() gives the exact name,
// InheritsFrom() accepts it and every ancestor's name (case-insensitively, as the
// original run-time compared class names).
#define NF_CLASS(Name, Parent)                                                            \
public:                                                                                   \
    static const char* StaticClassName() { return #Name; }                                \
    QString ClassName() const override { return QStringLiteral(#Name); }                  \
    bool InheritsFrom(const QString& n) const override                                    \
    {                                                                                     \
        return n.compare(QLatin1String(#Name), Qt::CaseInsensitive) == 0 || Parent::InheritsFrom(n); \
    }                                                                                     \
                                                                                          \
private:

// NF_CLASS for a class that also answers to one older name in InheritsFrom (a
// dataset family renamed between library generations).
#define NF_CLASS_AKA(Name, Parent, Alias)                                                 \
public:                                                                                   \
    static const char* StaticClassName() { return #Name; }                                \
    QString ClassName() const override { return QStringLiteral(#Name); }                  \
    bool InheritsFrom(const QString& n) const override                                    \
    {                                                                                     \
        return n.compare(QLatin1String(#Name), Qt::CaseInsensitive) == 0                  \
            || n.compare(QLatin1String(Alias), Qt::CaseInsensitive) == 0 || Parent::InheritsFrom(n); \
    }                                                                                     \
                                                                                          \
private:

class TObject {
public:
    virtual ~TObject() = default;
    static const char* StaticClassName() { return "TObject"; }
    virtual QString ClassName() const { return QStringLiteral("TObject"); }
    virtual bool InheritsFrom(const QString& n) const
    {
        return n.compare(QLatin1String("TObject"), Qt::CaseInsensitive) == 0;
    }
    // ClassName() == n, case-insensitively (the "Sender.ClassName = 'TDBGrid'" test).
    bool ClassNameIs(const QString& n) const { return ClassName().compare(n, Qt::CaseInsensitive) == 0; }
    template <typename T> bool Is() const { return dynamic_cast<const T*>(this) != nullptr; }
};

class TComponent;

// Holds a component it does not own and must forget it when the component is freed.
class TComponentWatcher {
public:
    virtual void ComponentFreed(TComponent* c) = 0;

protected:
    ~TComponentWatcher() = default;
};

class TComponent : public TObject {
    NF_CLASS(TComponent, TObject)
public:
    explicit TComponent(TComponent* owner = nullptr);
    // Frees the owned components, last created first.
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    // Owned components in creation order; raises EListError out of range.
    TComponent* Components(int i) const;
    // Owned component by name (case-insensitive); nullptr when there is none.
    TComponent* FindComponent(const QString& name) const;
    template <typename T> T* Find(const QString& name) const { return dynamic_cast<T*>(FindComponent(name)); }
    // The owned components of class T, in creation order (a form's queries).
    template <typename T> std::vector<T*> ComponentsOf() const
    {
        std::vector<T*> r;
        for (TComponent* c : components_)
            if (auto* t = dynamic_cast<T*>(c)) r.push_back(t);
        return r;
    }
    // Moves the component to another owner (nullptr: nobody frees it).
    void ChangeOwner(TComponent* owner);
    void InsertComponent(TComponent* c);
    void RemoveComponent(TComponent* c);

    const QString& Name() const { return name_; }
    // Raises EInvalidOperation when another component of the owner has the name.
    virtual void Name(const QString& n);
    intptr_t Tag() const { return tag_; }
    void Tag(intptr_t t) { tag_ = t; }

    // Called when a component is being freed, for every component of its owner
    // chain that may hold a reference to it.
    virtual void Notification(TComponent* c, bool removing) {}
    // Runs before the component is freed, while every derived part is still alive
    // (a form's OnDestroy). Owners and Free() call it; a plain delete runs it late.
    virtual void BeforeDestruction() {}
    // Frees the component the way its owner would.
    void Free()
    {
        BeforeDestruction();
        delete this;
    }
    bool Destroying() const { return destroying_; }
    // Watchers hear once that the component is being freed.
    void AddFreeWatcher(TComponentWatcher* w);
    void RemoveFreeWatcher(TComponentWatcher* w);

protected:
    // Tells the watchers now (a form does it as its destruction begins, before its
    // controls go); the destructor does it for the components that did not.
    void NotifyFreeWatchers();
    // Frees the owned components now (a form does this before its window goes).
    void DestroyComponents();
    // Forgets the owned components without freeing them (at process exit, when
    // their windows can no longer be freed).
    void AbandonComponents();
    bool destroying_ = false;

private:
    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    std::vector<TComponentWatcher*> watchers_;
    QString name_;
    intptr_t tag_ = 0;
};

// Frees a component and clears the pointer (FreeAndNil).
template <typename T> void FreeAndNil(T*& p)
{
    T* q = p;
    p = nullptr;
    if (q) q->Free();
}

// The shared instance of a form or data module (the global F_X of a unit): reads and
// writes like the pointer, forgets the form when it is freed by whoever frees it,
// and is cleared by ResetAll (the test runner does it after every test).
class TSharedSlot : private TComponentWatcher {
public:
    TSharedSlot();
    ~TSharedSlot();
    TSharedSlot(const TSharedSlot&) = delete;
    TSharedSlot& operator=(const TSharedSlot&) = delete;
    // Forgets every slot's instance without freeing it.
    static void ResetAll();

protected:
    void Hold(TComponent* c);
    TComponent* held_ = nullptr;

private:
    void ComponentFreed(TComponent* c) override;
};

template <class T> class TFormSlot : public TSharedSlot {
public:
    TFormSlot() = default;
    TFormSlot& operator=(T* f)
    {
        Hold(f);
        return *this;
    }
    T* get() const { return static_cast<T*>(held_); }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
};

template <typename T> void FreeAndNil(TFormSlot<T>& slot)
{
    T* q = slot.get();
    slot = nullptr;
    if (q) q->Free();
}
